/*
 * Describes the tables the data list can show and drives the list through the Datenliste port. A
 * description names table, layout, captions and fields; showing one first checks whether its table
 * is already open, then binds it, moves to the wanted row and applies the stored height. Errors
 * thrown while showing or positioning end here as false, so callers need no handling of their own.
 * The layout of the list in use is shared through AktSpaltenLayout.
 */
#include "competitions/common/datenlistebindung.h"

#include "foundation/constants.h"
#include "foundation/records_programm.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"

#include <QAction>
#include <QLineEdit>

#include <stdexcept>

namespace {

// The column tables count from 1, hence the loop from 1 up to and including size().
template <typename T>
QStringList texte(const T &tabelle)
{
    QStringList l;
    for (int i = 1; i <= static_cast<int>(tabelle.size()); ++i)
        l << tabelle.text(i);
    return l;
}

// Captions and fields are copied in table order, so the two column tables must list their columns
// in the same order.
template <typename T, typename F>
TDatenlistenInhalt inhalt(const char *tabelle, const char *stamm, const char *layout, const T &titel, const F &felder)
{
    TDatenlistenInhalt i;
    i.Tabelle = QString::fromLatin1(tabelle);
    i.Stamm = QString::fromLatin1(stamm);
    i.Layout = QString::fromLatin1(layout);
    i.Titel = texte(titel);
    i.Felder = texte(felder);
    return i;
}

} // namespace

TDatenlistenInhalt ClubListe() { return inhalt("CLUB", "Club", "Clubdaten", SpaltenClub, FelderClub); }

TDatenlistenInhalt SpielListe() { return inhalt("SPIEL", "Spiel", "Spieldaten", SpaltenSpiel, FelderSpiel); }

TDatenlistenInhalt WettkampfListe()
{
    return inhalt("WETTKAMPF", "Wettk", "Wettkampfdaten", SpaltenWettkampf, FelderWettkampf);
}

TDatenlistenInhalt MannschaftListe()
{
    return inhalt("MANNSCHAFT", "Mannschaft", "Mannschaften", SpaltenMannschaft, FelderMannschaft);
}

TDatenlistenInhalt SpielerListe()
{
    TDatenlistenInhalt i = inhalt("ADRESSEN", "Adresse", "Spielerdaten", SpaltenAdresse, FelderAdresse);
    // The pattern matches values that end in "Spieler", whatever stands before it.
    i.Filter = QStringLiteral("ADRESSART LIKE '%Spieler'");
    i.Filtersatz = true;
    return i;
}

bool DatenlistePositionieren(const QString &feld, const QString &wert)
{
    try {
        return Datenliste->Positionieren(feld, wert);
    } catch (const std::exception &) {
        return false;
    }
}

bool DatenlisteZeigen(const TDatenlistenInhalt &inhalt, const QString &feld, const QString &wert)
{
    if (!Datenliste.Installiert())
        return false;
    // Compares the table name alone: a different filter or layout for the same table is not
    // applied, and feld and wert are ignored. Callers that need the row moved in an open list use
    // DatenlistePositionieren.
    if (Datenliste->Tabelle() == inhalt.Tabelle) {
        ListenhoeheAnwenden();
        return false;
    }
    try {
        Datenliste->Zeigen(inhalt);
    } catch (const std::exception &) {
        return false;   // the list stays as it is
    }
    // A row that is not found does not change the result; the table was still shown.
    if (!wert.isEmpty())
        DatenlistePositionieren(feld, wert);
    ListenhoeheAnwenden();
    return true;
}

void ListenhoeheAnwenden()
{
    IKindRahmen *r = KindRahmen();
    // Needs a frame, a layout with a stored height and an active window; AktivesFenster is used as
    // a window kind below, so 0 must not get that far.
    if (!r || !AktSpaltenLayout || AktSpaltenLayout->Hoehe <= 0 || AktivesFenster == 0)
        return;
    const auto *fenster = dynamic_cast<const TKindFensterBasis *>(AktuellesFenster);
    // A window of the base class may convert the stored height to its own; without one the cast
    // yields null and the stored height is used as it is.
    const int hoehe = fenster ? fenster->Bereichshoehe(AktSpaltenLayout->Hoehe) : AktSpaltenLayout->Hoehe;
    r->FensterhoeheSetzen(hoehe, KindArtWerte(static_cast<TFensterArt>(AktivesFenster)).ListeAusgeblendet);
    r->HauptfensterAnordnen();
}

void SpielListeAnzeigen(const QString &kurzname) { DatenlisteZeigen(SpielListe(), QStringLiteral("KURZNAME"), kurzname); }
void SpielListePositionieren(const QString &kurzname) { DatenlistePositionieren(QStringLiteral("KURZNAME"), kurzname); }
void SpielerListeAnzeigen() { DatenlisteZeigen(SpielerListe()); }
void MannschaftListeAnzeigen(const QString &name) { DatenlisteZeigen(MannschaftListe(), QStringLiteral("NAME"), name); }
void MannschaftListePositionieren(const QString &name) { DatenlistePositionieren(QStringLiteral("NAME"), name); }

bool ListenfilterUmschalten(bool an, QLineEdit *feld, QAction *anwenden, const QString &filter)
{
    const QString hinweis = QStringLiteral("Hinweis");
    // Here `an` is the state before the switch: true means the filter is on and is now being
    // lifted, so the apply button comes back and the field is emptied.
    anwenden->setVisible(an);
    feld->setToolTip(TextUebersetzen(hinweis, an ? QStringLiteral("Filter anwenden") : QStringLiteral("Filter aufheben")));
    if (an)
        feld->clear();
    else
        feld->setText(filter);
    // Lifting passes an empty filter with false, setting passes the text with true; the layout's
    // mark below has to follow the same state.
    Datenliste->FilterSetzen(an ? QString() : filter, !an);
    if (AktSpaltenLayout)
        AktSpaltenLayout->FilterAktiv = an ? 0 : 1;
    return !an;
}
