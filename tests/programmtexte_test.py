#!/usr/bin/env python3
"""The texts the translation list takes from the sources: each form of lookup in a small source."""
import importlib.util
import os
import sys
import tempfile
import unittest

_pfad = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "programmtexte.py")
_spec = importlib.util.spec_from_file_location("programmtexte", _pfad)
programmtexte = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(programmtexte)

QUELLE = r'''
namespace {
const QString kHinweis = QStringLiteral("Hinweis");
const char *const ZeitText = "Spielzeit stoppen mit";
QString hinweis(const char *text) { return TextNachGruppe(kHinweis, QString::fromUtf8(text)); }
QString tr_(const char *gruppe, const QString &text)
{
    return TextUebersetzen(QString::fromLatin1(gruppe), text);
}
QString mitTaste(const char *text, const QString &taste) { return hinweis(text) + taste; }
} // namespace

void f(bool an, const QString &gruppe)
{
    HinweisZeigen(hinweis("Kurzname fehlt !"));            // helper of the file
    TextUebersetzen(QStringLiteral("Laufzeit"), an ? QStringLiteral("Einschalten") : QStringLiteral("Ausschalten"));
    tr_("Main", QStringLiteral("Liga und Klasse"));
    mitTaste("Spielzeit starten mit", QString());           // helper of a helper
    TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(ZeitText));   // a constant
    const char *phase = nullptr;
    phase = "Probe";
    TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromLatin1(phase));   // an assigned name
    FrageJaNein(QStringLiteral("Sprache ändern ?"), "Zeile " "zwei");           // dialog: "Laufzeit"
    TextUebersetzen(gruppe, QStringLiteral("Gruppe unbekannt"));               // no group: left out
    // TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Kommentar"));
    QString s = QStringLiteral("TextUebersetzen(\"Laufzeit\", \"in einem Text\")");
}
'''


class Programmtexte(unittest.TestCase):
    def test_jede_form_des_nachschlagens(self):
        with tempfile.TemporaryDirectory() as wurzel:
            os.makedirs(os.path.join(wurzel, "app"))
            with open(os.path.join(wurzel, "app", "a.cpp"), "w", encoding="utf-8") as f:
                f.write(QUELLE)
            texte = programmtexte.sammeln(wurzel, ["app"])
        self.assertEqual(sorted(texte), sorted([
            ("Hinweis", "Kurzname fehlt !"),
            ("Laufzeit", "Einschalten"),
            ("Laufzeit", "Ausschalten"),
            ("Main", "Liga und Klasse"),
            ("Hinweis", "Spielzeit starten mit"),
            ("Laufzeit", "Spielzeit stoppen mit"),
            ("Laufzeit", "Probe"),
            ("Laufzeit", "Sprache ändern ?"),
            ("Laufzeit", "Zeile zwei"),
        ]))

    def test_helfer_aus_einem_eingebundenen_kopf(self):
        kopf = 'inline QString laufzeit(const QString &text) { return TextUebersetzen(QStringLiteral("Laufzeit"), text); }\n'
        quellen = {
            "printing/texte.h": kopf,
            "printing/a.cpp": '#include "printing/texte.h"\nvoid f() { laufzeit("Mit Kopf"); }\n',
            # the same name without the header is no lookup
            "printing/b.cpp": 'void g() { laufzeit("Ohne Kopf"); }\n',
        }
        with tempfile.TemporaryDirectory() as wurzel:
            for name, inhalt in quellen.items():
                os.makedirs(os.path.join(wurzel, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(wurzel, name), "w", encoding="utf-8") as f:
                    f.write(inhalt)
            texte = programmtexte.sammeln(wurzel, ["printing"])
        self.assertEqual(texte, [("Laufzeit", "Mit Kopf")])

    def test_ausgabe_als_cpp(self):
        self.assertEqual(programmtexte.cpp('Die Datei "%1"\n'), 'Die Datei \\"%1\\"\\n')


if __name__ == "__main__":
    sys.exit(unittest.main())
