#!/usr/bin/env python3
"""The texts the main program looks up, read from its sources.

Every string literal passed to a translation lookup (TextUebersetzen, TextNachGruppe,
Uebersetzt, a one-argument helper around one of them, the file's own or one of a header it
includes) goes into the list with the group of that call; literals passed straight to the dialog
functions (HinweisZeigen, FrageJaNein, ...) go in with group "Laufzeit", the group those
functions translate with.

    programmtexte.py <source root> <output .inc> [folder ...]

Writes one C++ initializer line {u"group", u"text"}, per text, sorted; the file is rewritten
only when its content changes.
"""
import os
import re
import sys

ORDNER = ["foundation", "platform", "data", "lanes", "engine", "competitions", "displays",
          "training", "club", "printing", "comms", "app"]
NACHSCHLAGEN = {"TextUebersetzen", "TextNachGruppe", "Uebersetzt"}
# dialog function -> indexes of its text arguments
DIALOGE = {"HinweisZeigen": (0, 1), "HinweisZeigenMitTitel": (0, 1, 2), "FrageJaNein": (0, 1),
           "MeldungZeigen": (0,), "FrageOkAbbrechen": (0, 1), "KennwortEingeben": (0,)}

LITERAL = re.compile(r'(?:\bu8|\bu|\bL|\bU)?"((?:[^"\\\n]|\\.)*)"')
BEZEICHNER = re.compile(r'[A-Za-z_]\w*')


def bereinigt(q):
    """The source with comments blanked out (strings and characters kept)."""
    aus, i, n = [], 0, len(q)
    while i < n:
        c = q[i]
        if q.startswith("//", i):
            j = q.find("\n", i)
            j = n if j < 0 else j
            aus.append(" " * (j - i))
            i = j
        elif q.startswith("/*", i):
            j = q.find("*/", i + 2)
            j = n if j < 0 else j + 2
            aus.append(re.sub(r"[^\n]", " ", q[i:j]))
            i = j
        elif c == '"' or c == "'":
            if c == '"' and i > 0 and q[i - 1] == "R":   # raw string: skipped as a whole
                m = re.match(r'R"([^(]*)\(', q[i - 1:])
                if m:
                    ende = q.find(")" + m.group(1) + '"', i)
                    ende = n if ende < 0 else ende + len(m.group(1)) + 2
                    aus.append(" " * (ende - i))
                    i = ende
                    continue
            j = i + 1
            while j < n and q[j] != c and q[j] != "\n":
                j += 2 if q[j] == "\\" else 1
            aus.append(q[i:j + 1])
            i = j + 1
        else:
            aus.append(c)
            i += 1
    return "".join(aus)


def entschluesselt(s):
    """A C literal's content as text."""
    r, i = [], 0
    b = bytearray()

    def fluss():
        if b:
            r.append(b.decode("utf-8", "replace"))
            b.clear()
    while i < len(s):
        c = s[i]
        if c != "\\":
            fluss()
            r.append(c)
            i += 1
            continue
        e = s[i + 1] if i + 1 < len(s) else ""
        if e == "x":
            m = re.match(r"[0-9A-Fa-f]{1,2}", s[i + 2:])
            b.append(int(m.group(0), 16))
            i += 2 + len(m.group(0))
            continue
        if e in "uU":
            laenge = 4 if e == "u" else 8
            fluss()
            r.append(chr(int(s[i + 2:i + 2 + laenge], 16)))
            i += 2 + laenge
            continue
        fluss()
        r.append({"n": "\n", "t": "\t", "r": "\r", "0": "\0"}.get(e, e))
        i += 2
    fluss()
    return "".join(r)


def klammer_ende(q, i):
    """Index of the ")" that closes the "(" at i, and the top-level argument texts."""
    tiefe, j, start, args = 0, i, i + 1, []
    while j < len(q):
        c = q[j]
        if c in "\"'":
            k = j + 1
            while k < len(q) and q[k] != c and q[k] != "\n":
                k += 2 if q[k] == "\\" else 1
            j = k + 1
            continue
        if c in "([{":
            tiefe += 1
        elif c in ")]}":
            tiefe -= 1
            if tiefe == 0:
                args.append(q[start:j])
                return j, args
        elif c == "," and tiefe == 1:
            args.append(q[start:j])
            start = j + 1
        j += 1
    return len(q), args


def literale(ausdruck, uebersetzer):
    """The literals of an expression outside nested lookups; adjacent literals joined."""
    ohne = ausdruck
    for m in list(re.finditer(r"\b(\w+)\s*\(", ausdruck))[::-1]:
        if m.group(1) in uebersetzer:
            ende, _ = klammer_ende(ausdruck, m.end() - 1)
            ohne = ohne[:m.start()] + " " * (ende + 1 - m.start()) + ohne[ende + 1:]
    texte, letzte_ende, teile = [], None, []
    for m in LITERAL.finditer(ohne):
        zwischen = ohne[letzte_ende:m.start()] if letzte_ende is not None else None
        if zwischen is not None and zwischen.strip() == "":
            teile.append(m.group(1))
        else:
            if teile:
                texte.append("".join(teile))
            teile = [m.group(1)]
        letzte_ende = m.end()
    if teile:
        texte.append("".join(teile))
    return [entschluesselt(t) for t in texte]


def konstanten(q):
    """Names bound to one literal: const QString kHinweis = QStringLiteral("Hinweis"); ..."""
    k = {}
    for m in re.finditer(r'\b(?:const|constexpr)\b[^;=(){}]*?\b([A-Za-z_]\w*)\s*(?:=|\{)\s*'
                         r'(?:QStringLiteral\(|QString::fromUtf8\(|QLatin1String\(|u8?)?\s*"([^"\\]*)"\s*\)?\s*[;}]', q):
        k[m.group(1)] = m.group(2)
    return k


HUELLE = re.compile(r'^(?:QString::fromUtf8|QString::fromLatin1|QLatin1String|QString|QStringLiteral)\s*\((.*)\)$', re.S)


def kern(ausdruck):
    """The expression without conversions around it: QString::fromUtf8(t) -> t."""
    a = ausdruck.strip()
    while True:
        m = HUELLE.match(a)
        if not m:
            return a
        a = m.group(1).strip()


def zuweisungen(q):
    """The literals each plain name is given in a file: phase = "Probe"; ..."""
    z = {}
    for m in re.finditer(r'(?<![\w.>:])(\w+)\s*=\s*(?:QStringLiteral\(|QString::fromUtf8\(|u8?)?"((?:[^"\\\n]|\\.)*)"', q):
        z.setdefault(m.group(1), []).append(entschluesselt(m.group(2)))
    return z


def wert(ausdruck, konst, uebersetzer, zugewiesen=None):
    """The texts an argument can be: its literals, the literal a constant stands for, or the
    literals the file assigns to the name."""
    k = kern(ausdruck)
    if BEZEICHNER.fullmatch(k):
        if k in konst:
            return [konst[k]]
        return list((zugewiesen or {}).get(k, []))
    return literale(ausdruck, uebersetzer)


def gruppe(ausdruck, konst):
    t = wert(ausdruck, konst, set())
    k = kern(ausdruck)
    if len(t) == 1 and (BEZEICHNER.fullmatch(k) or LITERAL.fullmatch(k)):
        return t[0]
    return None


# a translator: name -> [(text argument, group or ("param", index of the group argument))]
GRUNDLAGE = {n: [(1, ("param", 0))] for n in NACHSCHLAGEN}
GRUNDLAGE.update({n: [(i, "Laufzeit") for i in pos] for n, pos in DIALOGE.items()})

DEFINITION = re.compile(r'(?:\b(\w+)\s*(?:=\s*)?\[[^\]]*\]\s*|\b(\w+)\s*)\(([^()]*)\)\s*(?:const\s*)?'
                        r'(?:->\s*[\w:<>]+\s*)?\{')


def parameter(liste):
    namen = []
    for p in liste.split(","):
        p = p.split("=")[0].strip()
        m = re.search(r"(\w+)\s*$", p)
        namen.append(m.group(1) if m and re.search(r"[\s*&]", p) else None)
    return namen


def eigene_uebersetzer(q, konst, uebersetzer):
    """Functions and lambdas of a file that pass a parameter on to a lookup as its text."""
    neu = {}
    klammern = q.replace("{", "(").replace("}", ")")
    for m in DEFINITION.finditer(q):
        name = m.group(1) or m.group(2)
        if not name or name in ("if", "for", "while", "switch", "return", "catch") or name in GRUNDLAGE:
            continue
        params = parameter(m.group(3))
        if not any(params):
            continue
        ende, _ = klammer_ende(klammern, m.end() - 1)
        rumpf = q[m.end():ende]
        eintraege = []
        for c in re.finditer(r"(?<![\w.>:])(?:::)?(\w+)\s*\(", rumpf):
            if c.group(1) not in uebersetzer:
                continue
            _, args = klammer_ende(rumpf, c.end() - 1)
            for pos, g in uebersetzer[c.group(1)]:
                if pos >= len(args) or kern(args[pos]) not in params:
                    continue
                textpos = params.index(kern(args[pos]))
                if isinstance(g, tuple):
                    ga = args[g[1]] if g[1] < len(args) else ""
                    if kern(ga) in params:
                        g = ("param", params.index(kern(ga)))
                    else:
                        g = gruppe(ga, konst)
                if g is not None and (textpos, g) not in eintraege:
                    eintraege.append((textpos, g))
        if eintraege:
            neu[name] = eintraege
    return neu


def sammeln(wurzel, ordner):
    dateien = []
    for o in ordner:
        for verz, _, namen in os.walk(os.path.join(wurzel, o)):
            dateien += [os.path.join(verz, n) for n in sorted(namen) if n.endswith((".cpp", ".h"))]
    quellen = {}
    for d in sorted(dateien):
        with open(d, encoding="utf-8", errors="replace") as f:
            quellen[d] = bereinigt(f.read())
    alle_konst = {}
    for q in quellen.values():
        alle_konst.update(konstanten(q))

    def helfer(q, konst, uebersetzer):
        uebersetzer = dict(uebersetzer)
        for _ in range(3):   # helpers of helpers
            uebersetzer.update(eigene_uebersetzer(q, konst, uebersetzer))
        return uebersetzer

    # the helpers a header offers to the files that include it
    kopf_helfer = {}
    for d, q in quellen.items():
        if d.endswith(".h"):
            konst = dict(alle_konst)
            konst.update(konstanten(q))
            kopf_helfer[os.path.relpath(d, wurzel)] = {
                n: e for n, e in helfer(q, konst, GRUNDLAGE).items() if n not in GRUNDLAGE}
    ergebnis = set()
    for q in quellen.values():
        konst = dict(alle_konst)
        konst.update(konstanten(q))
        zugewiesen = zuweisungen(q)
        uebersetzer = dict(GRUNDLAGE)
        for kopf in re.findall(r'^\s*#\s*include\s*"([^"]+)"', q, re.M):
            uebersetzer.update(kopf_helfer.get(os.path.normpath(kopf), {}))
        uebersetzer = helfer(q, konst, uebersetzer)
        for m in re.finditer(r"(?<![\w.>:])(?:::)?(\w+)\s*\(", q):
            if m.group(1) not in uebersetzer:
                continue
            _, args = klammer_ende(q, m.end() - 1)
            for pos, g in uebersetzer[m.group(1)]:
                if pos >= len(args):
                    continue
                if isinstance(g, tuple):
                    g = gruppe(args[g[1]], konst) if g[1] < len(args) else None
                if g is not None:
                    ergebnis.update((g, t) for t in wert(args[pos], konst, uebersetzer, zugewiesen))
    return sorted((g, t) for g, t in ergebnis if t.strip())


def cpp(t):
    aus = []
    for c in t:
        if c in '"\\':
            aus.append("\\" + c)
        elif c == "\n":
            aus.append("\\n")
        elif c == "\t":
            aus.append("\\t")
        elif ord(c) < 32:
            aus.append("\\x%02x" % ord(c))
        else:
            aus.append(c)
    return "".join(aus)


def main():
    wurzel, ziel = sys.argv[1], sys.argv[2]
    ordner = sys.argv[3:] or ORDNER
    text = "".join('{u"%s", u"%s"},\n' % (cpp(g), cpp(t)) for g, t in sammeln(wurzel, ordner))
    alt = None
    if os.path.exists(ziel):
        with open(ziel, encoding="utf-8") as f:
            alt = f.read()
    if alt != text:
        os.makedirs(os.path.dirname(ziel) or ".", exist_ok=True)
        with open(ziel, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
