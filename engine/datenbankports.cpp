/*
 * Passes the engine's throw log and auto-save calls on to the data module. The methods wrap their
 * database step in a lambda and give it to schritt, which skips it without a data module and turns
 * a TDatenbankFehler into a notice. Auto-saving takes one more turn, through the installed port
 * that knows how to write the competition kind.
 */
#include "engine/datenbankports.h"
#include "foundation/ui/sqlhilfe.h"

#include "data/db/datenbank.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"

namespace {
void fehlerZeigen(const QString &was, const TDatenbankFehler &f)
{
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), was), f.Text());
}

// Runs a step of the data module; a refusal shows its message.
template <typename F>
void schritt(TDatenbank *db, const QString &was, F f)
{
    if (!db)
        return;
    // Only database errors end here; other exceptions pass on to the caller.
    try {
        f(*db);
    } catch (const TDatenbankFehler &e) {
        fehlerZeigen(was, e);
    }
}

const QString WurflisteFehler = QStringLiteral("Die Wurfliste konnte nicht gespeichert werden !");
} // namespace

// Looked up at each call, so a data module opened or closed later is noticed; one given to the
// constructor has precedence.
TDatenbank *TDatenbankWurfliste::db() const { return m_db ? m_db : Datenbank; }

bool TDatenbankWurfliste::Vorhanden()
{
    TDatenbank *d = db();
    return d && d->TabelleVorhanden(QStringLiteral("WURFLISTE"));
}

void TDatenbankWurfliste::Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild)
{
    // The table keeps the low byte of the flag word.
    schritt(db(), WurflisteFehler, [&](TDatenbank &d) {
        // A status of 0x0103 is stored as 0x03.
        d.WurflisteSpeichern(bahn, wurfnr, wurfbild, static_cast<quint8>(status & 0xFF));
    });
}

void TDatenbankWurfliste::EintragLoeschen(int bahn, int wurfnr)
{
    schritt(db(), WurflisteFehler, [&](TDatenbank &d) { d.WurflisteEintragLoeschen(bahn, wurfnr); });
}

void TDatenbankWurfliste::BahnLoeschen(int bahn)
{
    schritt(db(), WurflisteFehler, [&](TDatenbank &d) { d.WurflisteBahnLoeschen(bahn); });
}

std::vector<TWurflisteZeile> TDatenbankWurfliste::Lesen(int bahn, const QString &)
{
    std::vector<TWurflisteZeile> zeilen;
    schritt(db(), QStringLiteral("Die Wurfliste konnte nicht gelesen werden !"), [&](TDatenbank &d) {
        // The rows are fetched before the first is added, so a failed read returns an empty list.
        for (const TWurflisteEintrag &e : d.WurflisteLesen(bahn))
            zeilen.push_back({e.WurfNr, e.WurfBild, e.WurfStatus});
    });
    return zeilen;
}

void TDatenbankAutoSicherung::TempLoeschen(TWettkArt art, const QString &name)
{
    schritt(m_db ? m_db : Datenbank, QStringLiteral("Die automatische Sicherung konnte nicht gelöscht werden !"),
            [&](TDatenbank &d) {
                if (art == TWettkArt::Mannschaftsspiel)
                    d.TempSpielLoeschen(name);
                else
                    d.TempWettkLoeschen(name);
            });
}

void TDatenbankAutoSicherung::Sichern(int slot)
{
    // WettkDaten is asked for valid slot numbers only.
    if (slot < 1 || slot > AnzahlSlots)
        return;
    const TWettkArt art = WettkDaten(slot).Art;
    if (art != TWettkArt::Mannschaftsspiel && art != TWettkArt::Einzelwettbewerb && art != TWettkArt::Training)
        return;
    // the team game's port also writes the training
    const auto &port = art == TWettkArt::Einzelwettbewerb ? Wettkampfsicherung : Spielsicherung;
    // Without an installed port the save ends here, before the database is touched.
    if (!port.Installiert())
        return;
    // An automatic save never fails for a length: texts longer than their columns are cut.
    const sqlhilfe::TexteKuerzen kuerzen;
    schritt(m_db ? m_db : Datenbank, QStringLiteral("Die automatische Sicherung konnte nicht geschrieben werden !"),
            [&](TDatenbank &d) { port->Sichern(d, slot); });
}
