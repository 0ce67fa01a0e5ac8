/*
 * Keeps the throws of the lanes in the table WURFLISTE and reads them back. The writing calls take
 * game and set from the slot bound to the lane and do nothing when there is none; reading gets the
 * game's name from the caller, so it needs no bound slot. All statements go through ausfuehren,
 * which joins a running transaction or opens its own and turns a database failure into a hint.
 */
#include "engine/live/wurflog.h"

#include "engine/live/lanehilfe.h"
#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "data/db/datenbank.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString Tabelle = QStringLiteral("WURFLISTE");

struct TSpielSchluessel {
    QString kurzname;
    int satz = 0;
    bool ok = false;
};

// Writing and reading cut the name alike, so that one of more than 30 characters still finds its
// rows.
QString gespeicherterName(const QString &kurzname) { return kurzname.left(30); }

// The game and set the lane plays; a team game's Sudden Victory has a key of its own.
TSpielSchluessel schluessel(int bahn)
{
    TSpielSchluessel k;
    TWettkDef *w = Live::SlotVonBahn(bahn);
    if (!w)
        return k;
    k.kurzname = gespeicherterName(w->Kurzname);
    // With TafelIndex 2 and Spielerindex 5 the key is 205, clear of the sets 1-4.
    if (w->Art == TWettkArt::Mannschaftsspiel && w->SatzpunkteOption3)
        k.satz = WurflisteSatzschluessel(w->TafelIndex, Bahnen[bahn].Spielerindex);
    else if (TSpielerDef *s = ListenSpielerSicher(*w, Bahnen[bahn].Spieler))
        k.satz = s->AktSatzNr;
    // Also reached when the lane has no player; satz then stays 0.
    k.ok = true;
    return k;
}

TDatenbank *db()
{
    return Datenbank && Datenbank->DBClub.Verbunden() && Datenbank->TabelleVorhanden(Tabelle) ? Datenbank : nullptr;
}

// Runs the statements in one transaction of the global database; a failure is reported and
// rolled back, the run goes on.
template <typename F>
bool ausfuehren(const QString &fehlertext, F arbeit)
{
    TDatenbank *d = db();
    if (!d)
        return false;
    TVerbindung &v = d->DBClub;
    // Only a transaction begun here is committed or rolled back; one already running is left to
    // its owner.
    const bool eigene = !v.TransaktionAktiv();
    try {
        if (eigene)
            v.TransaktionStarten();
        QSqlQuery q(v.Db());
        if (!arbeit(q))
            throw TDatenbankFehler(q.lastError().text());
        if (eigene)
            v.TransaktionCommit();
        return true;
    } catch (const TDatenbankFehler &) {
        // Asked again because the failure may have come before a transaction was running.
        if (eigene && v.TransaktionAktiv())
            v.TransaktionRollback();
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), fehlertext));
        return false;
    }
}

// Removes the row of one throw of the lane's game and set.
bool eintragLoeschen(QSqlQuery &q, int bahn, int wurfnr, const TSpielSchluessel &k)
{
    q.prepare(QStringLiteral("DELETE FROM WURFLISTE WHERE BAHN = ? AND WURFNR = ? AND KURZNAME = ? AND SATZ = ?"));
    q.addBindValue(bahn);
    q.addBindValue(wurfnr);
    q.addBindValue(k.kurzname);
    q.addBindValue(k.satz);
    return q.exec();
}

const QString Speicherfehler = QStringLiteral("Die Wurfliste konnte nicht gespeichert werden !");

} // namespace

bool TLiveWurfliste::Vorhanden() { return db() != nullptr; }

// Deletes before inserting, so that a throw number saved again replaces its row. In a transaction
// of its own, a failed insert is rolled back together with the delete and the old row stays.
void TLiveWurfliste::Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild)
{
    const TSpielSchluessel k = schluessel(bahn);
    if (!k.ok)
        return;
    ausfuehren(Speicherfehler, [&](QSqlQuery &q) {
        if (!eintragLoeschen(q, bahn, wurfnr, k))
            return false;
        q.prepare(QStringLiteral("INSERT INTO WURFLISTE (BAHN, WURFNR, WURFBILD, WURFSTATUS, KURZNAME, SATZ) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(bahn);
        q.addBindValue(wurfnr);
        // Stored as a signed 16-bit value: 0x8001 goes in as -32767, and the cast in Lesen turns
        // it back into 0x8001.
        q.addBindValue(static_cast<int>(static_cast<qint16>(wurfbild)));
        // Only the low byte is kept: 0x1A3 becomes 0xA3.
        q.addBindValue(status & 0xFF);
        q.addBindValue(k.kurzname);
        q.addBindValue(k.satz);
        return q.exec();
    });
}

void TLiveWurfliste::EintragLoeschen(int bahn, int wurfnr)
{
    const TSpielSchluessel k = schluessel(bahn);
    if (!k.ok)
        return;
    ausfuehren(Speicherfehler, [&](QSqlQuery &q) {
        return eintragLoeschen(q, bahn, wurfnr, k);
    });
}

void TLiveWurfliste::BahnLoeschen(int bahn)
{
    const TSpielSchluessel k = schluessel(bahn);
    if (!k.ok)
        return;
    // Rows of other games on this lane stay: their restore still needs them.
    ausfuehren(Speicherfehler, [&](QSqlQuery &q) {
        // No condition on SATZ: the game's rows of all sets and of Sudden Victory go.
        q.prepare(QStringLiteral("DELETE FROM WURFLISTE WHERE BAHN = ? AND KURZNAME = ?"));
        q.addBindValue(bahn);
        q.addBindValue(k.kurzname);
        return q.exec();
    });
}

// Sudden Victory rows follow the sets, as key 101 sorts after 4. Without a database or after a
// failed query the list is empty, just as for a game without rows.
std::vector<TWurflisteZeile> TLiveWurfliste::Lesen(int bahn, const QString &kurzname)
{
    std::vector<TWurflisteZeile> zeilen;
    ausfuehren(QStringLiteral("Die Wurfliste konnte nicht gelesen werden !"), [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("SELECT WURFNR, WURFBILD, WURFSTATUS, SATZ FROM WURFLISTE "
                                 "WHERE BAHN = ? AND KURZNAME = ? ORDER BY SATZ, WURFNR"));
        q.addBindValue(bahn);
        q.addBindValue(gespeicherterName(kurzname));
        if (!q.exec())
            return false;
        while (q.next())
            zeilen.push_back({q.value(0).toInt(), static_cast<std::uint16_t>(q.value(1).toInt()),
                              static_cast<std::uint16_t>(q.value(2).toInt()), q.value(3).toInt()});
        return true;
    });
    return zeilen;
}
