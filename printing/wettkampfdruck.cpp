/*
 * Prints a slot's forms and supplies the steps that the file and mail channels share with
 * printing. WettkampfDrucken shows the full order: choose the form, resolve its path, bind slot,
 * player and team to the global LLDrucken object, set up the printer, rank, arrange the rows,
 * print. AusgabeZeilen both counts the rows and leaves the slot's list in output order, so it has
 * to follow the ranking and come right before the output.
 */
#include "printing/wettkampfdruck.h"
#include "printing/mannschaftwahl.h"

#include "data/settings/register.h"
#include "engine/scoring/listen.h"
#include "engine/scoring/rang.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/auswahlformular.h"
#include "platform/report/berichtprojekt.h"
#include "printing/lldrucken.h"
#include "printing/drucktexte.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>

namespace {

using drucktexte::laufzeit;
using drucktexte::zurueck;
using drucktexte::hinweis;

// The player a throw list shows: the current one, else the first of the starter list.
const TSpielerDef *wurflistenSpieler(const TWettkDef &w)
{
    // Index 0 means no player, so a valid index is not enough; the same holds for the starter list
    // entry below.
    if (w.Spieler.valid(AktSpielerIndex) && AktSpielerIndex > 0)
        return &w.Spieler[AktSpielerIndex];
    if (w.Spielerliste.valid(1) && w.Spielerliste[1] > 0 && w.Spieler.valid(w.Spielerliste[1]))
        return &w.Spieler[w.Spielerliste[1]];
    // With neither a current player nor a first starter the binding carries a null player.
    return nullptr;
}

} // namespace

void AusgabeRangBerechnen(TWettkDef &w)
{
    if (w.Art == TWettkArt::Einzelwettbewerb) {
        // The upper bound is at least 1, so a slot without starters still passes the range 1 to 1
        // instead of 1 to 0.
        WettkampfRangBerechnen(w, 1, std::max<int>(w.StarterAnzahl, 1),
                               w.Anzeigeauswahl.isEmpty() ? AlleSpieler : w.Anzeigeauswahl);
    } else if (w.Endstart2) {
        // A team game is ranked only once Endstart2 is set; before that the slot's places stay as
        // they are.
        MannschaftsspielRangBerechnen(w);
        const int bahn = w.ErsteBahn;
        // The range check has to come first, as `bahn` is the index into SektionBahn.
        if (bahn >= 1 && bahn <= 16 && SektionBahn[bahn] == QLatin1String("Schere"))
            PlatzpunkteBerechnen(w);
    }
}

int AusgabeZeilen(TWettkDef &w, const QString &art, const QString &sortierung)
{
    if (art == QLatin1String("Wurfliste")) {
        // One row per throw, at most 100 in total. With 60 and 60 throws the second part is cut to
        // 40; with 120 in the first part it becomes 100 and the second 0.
        const int w1 = std::clamp<int>(w.Wurf1, 0, 100);
        return w1 + std::clamp<int>(w.Wurf2, 0, 100 - w1);
    }
    if (art == QLatin1String("Bahnbelegung"))
        return std::clamp<int>(w.Durchgaenge, 0, MaxDurchgaenge);
    // "alle Spieler" and "alle Gruppen" both leave no team and no player out
    const QString &g = w.Anzeigeauswahl;
    const bool alle = g.isEmpty() || g == AlleSpieler || g == QLatin1String("alle Gruppen");
    if (art == QLatin1String("Mannschaftsliste"))
        return MannschaftslisteSortieren(w, sortierung, alle ? QStringLiteral("alle Gruppen") : g, 1, w.MannschaftAnzahl);
    // a team game keeps its players in places 1 to 20, in team order; the other slots in 1 to the
    // starter count, in the chosen order
    const bool spiel = w.Art == TWettkArt::Mannschaftsspiel;
    // Sorting by "Ergebnis" passes the list's own kind as the order, so each kind is ranked by its
    // own result. A "Starterliste" has none and passes "Ergebnis" on unchanged.
    const QString ordnung = spiel ? QString()
                            : art != QLatin1String("Starterliste") && sortierung == QLatin1String("Ergebnis") ? art
                                                                                                        : sortierung;
    const int n = StarterlisteSortieren(w, ordnung, alle ? AlleSpieler : g, 1, spiel ? 20 : w.StarterAnzahl);
    if (!spiel)
        return n;
    // an empty place of a team game is no row
    int zeilen = 0;
    // Closes the gaps in place. `zeilen` never overtakes `r`, so no entry is overwritten before it
    // is read: players 4, 7, 2 with 7 unnamed become 4, 2 and the result is 2.
    for (int r = 1; r <= n; ++r) {
        const TSpielerDef &s = w.Spieler[w.Rangliste[r]];
        if (!s.Name.isEmpty() || !s.Vorname.isEmpty())
            w.Rangliste[++zeilen] = w.Rangliste[r];
    }
    // Clears the places behind the last row; in the example the third entry, still 2, becomes 0
    // and the player is not listed twice.
    for (int r = zeilen + 1; r <= n; ++r)
        w.Rangliste[r] = 0;
    return zeilen;
}

bool WettkampfFormularWaehlen(TWettkDef &w, const QString &kanal, TAuswahlFormular &d)
{
    const bool drucker = kanal == QLatin1String("Drucker") || kanal == QLatin1String("Fax");
    // The presets go in before FormActivate, which prepares the dialog from them.
    d.Gruppe = w.Formulargruppe;
    d.Art = (AktivesFenster & faMannschaftsbericht) ? laufzeit(QStringLiteral("Mannschaftsbericht")) : w.Formularauswahl;
    d.Ausgabeart = kanal;
    d.Design = false;
    d.GBFormular->setEnabled(true);
    d.EBtnFormular->show();
    d.GBDrucker->setVisible(drucker);
    d.FormActivate();
    // Set after FormActivate so that this has the last word: only the printer channel lets the
    // user choose a number of copies.
    d.EKopien->setEnabled(kanal == QLatin1String("Drucker"));
    if (ModalZeigen(&d) != mrOk)
        return false;
    if (d.Formular.isEmpty()) {
        HinweisZeigen(hinweis(QStringLiteral("Kein Formular gefunden !")),
                      d.Gruppe + QStringLiteral(" / ") + d.Art);
        return false;
    }
    return true;
}

QString FormularPfad(const QString &formular)
{
    // This changes the current directory of the whole program, so relative paths used afterwards
    // resolve against the forms folder.
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    return QFileInfo(formular).isAbsolute() ? formular : QDir(FormularDir).filePath(formular);
}

bool WettkampfBindungSetzen(TWettkDef &w, const QString &art, const QString &bezeichnung, const QString &titel)
{
    const TMannschaftDef *team = nullptr;
    // The team is settled before LLDrucken is touched, so a refusal here leaves its fields
    // unchanged. `team` may stay null for kinds that need none.
    if (!BerichtMannschaftBinden(w, art, team))
        return false;
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = art;
    ll.Bezeichnung = bezeichnung;
    ll.Titel = titel;
    // LLDrucken keeps plain pointers into the slot, so `w` must stay alive and its players in
    // place until the output is finished.
    ll.Wettk = &w;
    ll.Spieler = wurflistenSpieler(w);
    ll.Mannschaft = team;
    return true;
}

bool WettkampfDrucken(TWettkDef &w, const QString &kanal, QWidget *eltern)
{
    const bool fax = kanal == QLatin1String("Fax");
    TAuswahlFormular d(eltern);
    // Any channel other than "Fax" is handled as the printer.
    if (!WettkampfFormularWaehlen(w, fax ? QStringLiteral("Fax") : QStringLiteral("Drucker"), d))
        return false;
    const QString datei = FormularPfad(d.Formular);
    const QString art = zurueck(d.Art);
    if (!WettkampfBindungSetzen(w, art, d.Bezeichnung, d.Art))
        return false;
    sqlhilfe::WarteCursor warten;
    TLLDrucken &ll = LLDrucken();
    // A fax gets default settings instead of those from the dialog, whose printer box still shows
    // for this channel.
    ll.EinrichtungSetzen(datei, fax ? TDruckereinstellungen{} : d.Einrichtung);
    AusgabeRangBerechnen(w);
    const bool liste = ProjektartAusDatei(datei) != ProjektKarte;
    // A card prints without rows; the row count matters for list forms only.
    const int zeilen = liste ? AusgabeZeilen(w, art, zurueck(d.CSortierung->currentText())) : 0;
    // the copies are records of one job: each starts on a new page
    return ll.Drucken(datei, zeilen, false, d.Drucker, fax ? 1 : d.Kopien(), eltern);
}
