/*
 * Registers a source that supplies the translation list with the texts of the display windows and
 * of their messages. The windows are built only when the source runs, live on the stack and are
 * gone again when it returns.
 */
#include "displays/konfigurationstexte.h"

#include "displays/anzeigefeld.h"
#include "displays/infoanzfenster.h"
#include "displays/mannschaftanz.h"
#include "displays/monitoranzfenster.h"
#include "displays/monitorservice.h"
#include "displays/namenanz.h"
#include "foundation/ui/uebersetzung.h"

void AnzeigekonfigurationTexteAnmelden()
{
    // The static is initialised once, so repeated calls of the function register the source a
    // single time.
    static const bool texte = [] {
        TexteQuelleRegistrieren([](TTextSammler &s) {
            TMonitoranzFenster m;
            s.FormTexteSammeln(&m, QStringLiteral("Anzeige"));
            TInfoanzFenster i;
            s.FormTexteSammeln(&i, QStringLiteral("Anzeige"));
            TNamenanz n;
            s.FormTexteSammeln(&n, QStringLiteral("Anzeige"));
            TMannschaftanz ma;
            s.FormTexteSammeln(&ma, QStringLiteral("Anzeige"));
            TAnzeigefeld a;
            s.FormTexteSammeln(&a, QStringLiteral("Allgemein"));
            TMonitorservice service;
            s.FormTexteSammeln(&service, QStringLiteral("Allgemein"));
            // Message texts are no part of a window and have to be listed by hand, spelled as in
            // the code that shows them. Questions with a name in the middle appear as pieces, such
            // as "Konfiguration für" and "löschen ?".
            for (const char *t : {"Monitore ausschalten ?", "Bitte tragen Sie eine Bezeichnung ein !",
                                  "Bitte einen Namen für diese Werbung eintragen !",
                                  "Vorhandene Konfiguration überschreiben !", "Konfiguration für", "speichern ?",
                                  "löschen ?", "wirklich löschen ?", "ausgewählte Datensätze wirklich löschen ?",
                                  "Alle vorhandenen Daten löschen ?", "Konfiguration auf Monitore laden ?",
                                  "Bitte tragen Sie eine Zahl von 0 bis 65535 ein !", "Fehler in der Namenanzeige !",
                                  "Werbung nicht vorhanden !"})
                s.Text(QStringLiteral("Hinweis"), QString::fromUtf8(t));
        });
        return true;
    }();
    (void)texte;
}
