#!/usr/bin/env python3
"""Include check: every #include "..." of the tree may name only its own layer or a lower one.

Usage: includepruefung.py [root]   (exit code 1 and one line per offence: file:line: text)
"""
import os
import re
import sys

# The layers of the tree, lowest first (architecture.md, "Layout and layers"). A folder belongs
# to the longest prefix listed here.
SCHICHTEN = [
    ("foundation", 10),            # window-free records, helpers, codec, INI files
    ("foundation/ui", 12),         # the main program's window library
    ("platform", 20),
    ("data", 30),
    ("lanes", 40),
    ("engine", 50),
    ("competitions", 60),
    ("displays", 70),
    ("training", 80),
    ("club", 90),
    ("printing", 100),
    ("comms", 110),
    ("app", 120),
    ("apps", 130),
    ("bench", 130),
]

# The light dialog library (foundation_dialoge in foundation/CMakeLists.txt): the notice, question
# and input boxes, which the small programs link too. It stands between the window-free foundation
# and the window library.
DIALOGBIBLIOTHEK = ["foundation/ui/%s.%s" % (n, e) for n in ("hinweise", "uiumgebung", "uebersetzung", "sqlhilfe")
                    for e in ("h", "cpp")]

# The small programs stand beside the main program: they include their own folder and only the
# window-free foundation, its dialogs and these parts of the platform.
KLEINE_PROGRAMME = ["display_program", "relay", "launcher", "updater"]
# Parts of the platform that the small programs link: window-free like them.
FENSTERFREI = ["platform/rtf", "platform/link", "platform/net", "platform/fenster"]


def fuer_kleine_programme(ziel):
    """The window-free foundation (not its window library), its dialogs, the window-free platform."""
    s = schicht(ziel)
    return (s is not None and s[0] in ("foundation", "foundation/dialoge")) or passend(ziel, FENSTERFREI)

# Which layer or program a test folder tests; it may include that one and everything below.
TESTORDNER = {
    "foundation": "foundation", "foundation_ui": "foundation/ui", "platform": "platform",
    "report": "platform", "db": "data", "settings": "data", "lanes": "lanes",
    "lanewindows": "lanes", "sheets": "lanes", "engine": "engine", "live": "engine",
    "wkf": "engine", "teamgame": "competitions", "individual": "competitions", "displays": "displays",
    "displaybus": "displays", "training": "training", "club": "club", "printing": "printing", "main": "app",
    "options": "app", "setup": "app", "fuzz": "app", "verdrahtung": "app", "prozess": "app", "vereinsabend": "app",
    "installation": "comms",
    "comms": "comms",
    "display_program": "display_program", "relay": "relay", "launcher": "launcher",
    "updater": "updater", "grossanzeige": "app", "bildschirm": "app", "web": "comms",
    # fixtures: support/*.cpp need only the foundation, support/<area>/ that area's layer
    "support": "foundation", "support/db": "data", "support/lanes": "lanes",
    "support/engine": "engine", "support/competitions": "competitions", "support/options": "app", "support/comms": "comms",
    "support/ui": "foundation/ui", "support/xsitzung": "app", "support/karten": "platform",
}
# Tests that run a peer program against the main program's side compile that peer in; the
# window library's tests make their temporary databases with the platform's Firebird files.
TESTPARTNER = {
    "displays": ["display_program", "relay", "launcher"],
    "fuzz": ["display_program", "relay"],   # one fuzz program per target, each links one side
    "relay": ["displays/varlink.h"],
    "foundation_ui": ["platform/firebird"],
    "lanes": ["apps/bahnsimulator"],   # the lane helper process is the simulator's lanes on the bus
}
# Further include folders of a test folder (its CMakeLists.txt adds them).
SUCHPFADE = {"displaybus": ["tests/live"]}

AUSGELASSEN = {".git", "build", "docs"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def passend(pfad, liste):
    return any(pfad == p or pfad.startswith(p + "/") for p in liste)


def schicht(pfad):
    if pfad in DIALOGBIBLIOTHEK:
        return ("foundation/dialoge", 11)
    best = None
    for name, stufe in SCHICHTEN:
        if pfad == name or pfad.startswith(name + "/"):
            if best is None or len(name) > len(best[0]):
                best = (name, stufe)
    return best


def programm(pfad):
    for p in KLEINE_PROGRAMME:
        if passend(pfad, [p]):
            return p
    return None


def testordner(pfad):
    """The key of TESTORDNER of a path below tests/."""
    teile = pfad.split("/")
    ordner = teile[1] if len(teile) > 2 else ""
    if ordner == "support" and len(teile) > 3:
        ordner = "support/" + teile[2]
    return ordner


def erlaubt(datei, ziel):
    """None when `datei` may include `ziel` (both relative to the root), else the reason."""
    if ziel.startswith("tests/"):
        # a fixture or helper of a test folder counts as the layer that folder tests
        andere = testordner(ziel)
        if andere not in TESTORDNER:
            return "Testordner ohne Schicht: tests/%s" % andere
        if datei.startswith("tests/") and testordner(datei) == andere:
            return None
        ziel = TESTORDNER[andere] + "/x"
    if datei.startswith("tests/"):
        ordner = testordner(datei)
        if ordner not in TESTORDNER:
            return "Testordner ohne Schicht: tests/%s" % ordner
        if passend(ziel, TESTPARTNER.get(ordner, [])):
            return None
        return erlaubt(TESTORDNER[ordner] + "/x", ziel)
    eigenes = programm(datei)
    if eigenes:
        if passend(ziel, [eigenes]) or fuer_kleine_programme(ziel):
            return None
        return "%s darf nur die fensterfreie Grundlage, ihre Dialoge und %s einbinden" % (
            eigenes, ", ".join(FENSTERFREI))
    if programm(ziel):
        return "%s ist ein eigenes Programm" % programm(ziel)
    if passend(datei, FENSTERFREI) and not fuer_kleine_programme(ziel):
        return "%s ist fensterfrei und darf nur die fensterfreie Grundlage einbinden" % datei.rsplit("/", 1)[0]
    von, nach = schicht(datei), schicht(ziel)
    if von is None:
        return "Ordner ohne Schicht: %s" % datei
    if nach is None:
        return "Ziel ohne Schicht: %s" % ziel
    if nach[1] > von[1]:
        return "höhere Schicht %s (von %s)" % (nach[0], von[0])
    return None


def aufloesen(wurzel, datei, ziel):
    """The included file relative to the root: beside the file, in the tests' folder (tests and
    benchmarks include "support/..."), in a test folder's further include folders, else as named."""
    orte = [os.path.dirname(datei)]
    if datei.startswith(("tests/", "bench/")):
        orte.append("tests")
        orte += SUCHPFADE.get(testordner(datei), []) if datei.startswith("tests/") else []
    for ort in orte:
        if os.path.exists(os.path.join(wurzel, ort, ziel)):
            return os.path.normpath(os.path.join(ort, ziel)).replace(os.sep, "/")
    return ziel


def pruefen(wurzel):
    fehler = []
    for ordner, unter, dateien in os.walk(wurzel):
        rel = os.path.relpath(ordner, wurzel)
        if rel == ".":
            unter[:] = [u for u in unter if u not in AUSGELASSEN and not u.startswith("build")]
        for d in sorted(dateien):
            if not d.endswith((".cpp", ".h", ".cc")):
                continue
            datei = os.path.normpath(os.path.join(rel, d)).replace(os.sep, "/")
            with open(os.path.join(wurzel, datei), encoding="utf-8", errors="replace") as f:
                for nr, zeile in enumerate(f, 1):
                    m = INCLUDE.match(zeile)
                    # the meta-object code generated for the file itself
                    if not m or m.group(1) == os.path.splitext(d)[0] + ".moc":
                        continue
                    ziel = aufloesen(wurzel, datei, m.group(1))
                    grund = erlaubt(datei, ziel)
                    if grund:
                        fehler.append("%s:%d: #include \"%s\": %s" % (datei, nr, m.group(1), grund))
    return fehler


def main():
    wurzel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    fehler = pruefen(os.path.abspath(wurzel))
    for f in fehler:
        print(f)
    if fehler:
        print("%d Einbindung(en) gegen die Schichtenfolge" % len(fehler))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
