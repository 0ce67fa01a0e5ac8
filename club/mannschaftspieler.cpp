// The team window's player positions: the clipboard commands, moving a player, the pass-number
// lookup, storing players as addresses, and the print menus.
#include "club/mannschaftsfenster.h"

#include "club/spielerdaten.h"
#include "club/spielerkartenfelder.h"
#include "club/spielerspeichern.h"
#include "competitions/common/datenlistebindung.h"
#include "data/db/datenbank.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/hinweise.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"

#include <QLineEdit>
#include <QMenu>

namespace {

// Takes the wording from the text group "Hinweis", with the German text as the key.
QString hinweis(const QString &text) { return TextNachGruppe(QStringLiteral("Hinweis"), text); }

} // namespace

// --- the player clipboard

void TMannschaft::positionsbefehl(const std::function<void(int)> &befehl, bool allePositionen)
{
    // Shared frame for the clipboard commands that change the team: without a valid current
    // position nothing runs and the team is not marked as changed. The command runs before the
    // redraw, so the fields show the records as they are afterwards.
    if (!TMannschaftPositionen::Gueltig(AktSpielerPos))
        return;
    befehl(AktSpielerPos);
    // Commands that shift records need all positions redrawn; those that touch one record pass
    // false and redraw just that one.
    if (allePositionen)
        alleSpielerZeigen();
    else
        SpielerZeigen(AktSpielerPos);
    Geaendert = true;
}

void TMannschaft::SpielerAusschneiden()
{
    // SpielerAblage[1] is the clipboard slot that cut, copy, paste and drag share, so each of
    // these replaces or uses what the last one left there.
    positionsbefehl([this](int p) { Spieler.Ausschneiden(p, SpielerAblage[1]); }, true);
}

void TMannschaft::SpielerKopieren()
{
    // Goes past positionsbefehl because copying leaves the team untouched: no redraw and no change
    // mark. Kopieren checks the position itself.
    Spieler.Kopieren(AktSpielerPos, SpielerAblage[1]);
}

void TMannschaft::SpielerEinfuegen()
{
    positionsbefehl([this](int p) { Spieler.Einfuegen(p, SpielerAblage[1]); }, true);
}

void TMannschaft::SpielerLoeschen()
{
    positionsbefehl([this](int p) { Spieler.Loeschen(p); }, true);
}

void TMannschaft::InhaltEinfuegen()
{
    // Overwrites one record in place and moves nobody, hence false for the redraw.
    positionsbefehl([this](int p) { Spieler.InhaltEinfuegen(p, SpielerAblage[1]); }, false);
}

void TMannschaft::InhaltLoeschen()
{
    positionsbefehl([this](int p) { Spieler.InhaltLoeschen(p); }, false);
}

void TMannschaft::SpielerFallengelassen(int von, int nach)
{
    if (!TMannschaftPositionen::Gueltig(von) || !TMannschaftPositionen::Gueltig(nach))
        return;
    // The drag goes through the clipboard, so a player copied earlier is replaced there by the one
    // being moved.
    Spieler.Verschieben(von, nach, SpielerAblage[1]);
    // The selection follows the moved player, so the next command acts on him and not on whoever
    // closed up into his old place.
    AktSpielerPos = nach;
    alleSpielerZeigen();
    Geaendert = true;
}

void TMannschaft::SpielleiterSetzen(const QString &nummer)
{
    m_einstellungen->Spielleiter.Kurzname = nummer;
    Geaendert = true;
}

// --- lookups and the address book

void TMannschaft::PassnrSuchen(int p)
{
    if (!m_db || !TMannschaftPositionen::Gueltig(p))
        return;
    PositionWaehlen(p);
    // The record is both source and target: its name and first name feed the search, and a match
    // is copied into it. The pass number comes from the edit field instead.
    TSpielerDef &s = Spieler.Spieler(p);
    try {
        if (!clubmannschaft::MannschSpielerSuchen(*m_db, EPassnr[p]->text(), s.Name, s.Vorname, s))
            return;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
        return;
    }
    SpielerZeigen(p);
    Geaendert = true;
}

namespace {

// The save-player dialog for one record; false when it was cancelled.
bool spielerSpeichernZeigen(TDatenbank *db, TSpielerDef &s, const QString &mannschaft)
{
    TSpielerSpeichern *d = SpielerSpeichernDialog(db);
    // The dialog gets a pointer to the team's own record, not a copy, so the record has to stay
    // alive while the dialog is open. The fields are set before FormActivate runs.
    d->Spieler = &s;
    d->Mannschaftstext = mannschaft;
    d->Mannschaftsfenster = true;
    d->FormActivate();
    BildschirmMitte(d);
    return ModalZeigen(d) != mrAbbrechen;
}

} // namespace

void TMannschaft::SpielerInAdressenSpeichern()
{
    if (!m_db || !TMannschaftPositionen::Gueltig(AktSpielerPos))
        return;
    TSpielerDef &s = Spieler.Spieler(AktSpielerPos);
    try {
        // An empty pass number counts as not present, so a player without one still gets the
        // dialog.
        if (clubmannschaft::AdressePassnrVorhanden(*m_db, s.Passnr)) {
            HinweisZeigen(s.Vorname + QLatin1Char(' ') + s.Name + QLatin1Char(' ') + hinweis(QStringLiteral("ist schon vorhanden !")));
            return;
        }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
        return;
    }
    spielerSpeichernZeigen(m_db, s, EMannschaft->text());
}

void TMannschaft::SpielerInDatenbank()
{
    if (!m_db)
        return;
    // Positions without a name are skipped; a cancel ends the walk.
    for (int p = 1; p <= 8; ++p) {
        TSpielerDef &s = Spieler.Spieler(p);
        if (s.Name.trimmed().isEmpty())
            continue;
        try {
            // Players whose pass number is already in the address book are passed over without a
            // notice, unlike in the single command.
            if (clubmannschaft::AdressePassnrVorhanden(*m_db, s.Passnr))
                continue;
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(e.Text());
            return;
        }
        if (!spielerSpeichernZeigen(m_db, s, EMannschaft->text()))
            return;
    }
}

void TMannschaft::SpielerdatenZeigen(QWidget *feld)
{
    if (!TMannschaftPositionen::Gueltig(AktSpielerPos))
        return;
    const int p = AktSpielerPos;
    // A false result leaves the fields and the change mark as they are.
    if (!MannschaftsspielerZeigen(m_db, Spieler.Spieler(p), feld))
        return;
    SpielerZeigen(p);
    // the edited address is the team's until it is saved
    Geaendert = true;
}

// --- printing

// --- the chip card

void TMannschaft::SpielerkarteZeigen()
{
    if (!TMannschaftPositionen::Gueltig(AktSpielerPos))
        return;
    const TSpielerDef &s = Spieler.Spieler(AktSpielerPos);
    // The list goes by order: the empty string holds the twelfth place so that Gruppe stays the
    // thirteenth.
    SpielerkarteMitFeldern(window(), {s.Anrede, s.Titel, s.Vorname, s.Name, s.Strasse, s.Plz, s.Ort, s.Land, s.Gebdatum,
                                      s.Passnr, s.Verein, QString(), s.Gruppe});
}

void TMannschaft::KarteAbfragen(int p)
{
    // Waiting starts only with a valid position, card support switched on, a timer module and a
    // card reported present. The position is not stored; KarteUebernehmen takes the one current at
    // that time.
    if (!TMannschaftPositionen::Gueltig(p) || !ChipkarteOk || !TimerModul || !ChipkarteVorhanden())
        return;
    TimerModul->KarteWarten = true;
    TimerModul->Timer7.start();
}

bool TMannschaft::KarteUebernehmen()
{
    const int p = AktSpielerPos;
    if (!TMannschaftPositionen::Gueltig(p) || !m_spielerFokus)
        return false;
    // The card data go straight into the current record. False tells the caller that nothing was
    // taken over: no focus in a player field, no valid position, or a failed load.
    if (!SpielerKartendatenLaden(Kartenpuffer, Spieler.Spieler(p)))
        return false;
    SpielerZeigen(p);
    Geaendert = true;
    // Moves on to the next name field so that cards can be read one after another; at position 10
    // there is no next one and the focus stays.
    if (TMannschaftPositionen::Gueltig(p + 1))
        EName[static_cast<size_t>(p + 1)]->setFocus();
    if (TimerModul) {
        TimerModul->Timer71.start();
        TimerModul->KarteWarten = false;
    }
    return true;
}

void TMannschaft::druckmenuesBauen()
{
    PopupDruck = new QMenu(this);
    PopupVorschau = new QMenu(this);
    PopupFormular = new QMenu(this);
    const std::pair<QMenu *, TMannschaftAusgabe> menues[] = {{PopupDruck, TMannschaftAusgabe::Drucken},
                                                             {PopupVorschau, TMannschaftAusgabe::Vorschau},
                                                             {PopupFormular, TMannschaftAusgabe::Formular}};
    for (const auto &[menue, wie] : menues) {
        // The structured binding is copied into the lambda because C++17 cannot capture it
        // directly. Mannschaftsdruck is looked up when the entry is clicked, not when the menu is
        // built.
        menue->addAction(QStringLiteral("Drucker..."), this, [wie = wie] { Mannschaftsdruck->Ausgeben(wie); });
        menue->addAction(QStringLiteral("Label..."));
    }
}

void TMannschaftsdruckFehlt::Ausgeben(TMannschaftAusgabe)
{
    NichtVerfuegbar(QStringLiteral("Der Mannschaftsdruck"));
}
