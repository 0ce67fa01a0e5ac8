// Record services of the data module and the per-club settings rows.
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kNummer = QStringLiteral("NUMMER");
const QString kKurzname = QStringLiteral("KURZNAME");

} // namespace

// The result tells what was found: 0 nothing, 1 the number, 2 the short name, 3 the number with
// that same short name in its row. A non-empty number decides alone: the short name is then
// compared only with the row the number led to, so an unknown number gives 0 even if another row
// has the short name. The short name is searched only when the number is empty.
int TDatenbank::NummerKurznamePruefen(TDatensaetze &daten, const QString &nummer, const QString &kurzname)
{
    TWarteCursor cursor;
    // Declared before Oeffnen so that the row set is closed on each way out, also when opening or
    // searching throws.
    TSchliessen schliessen{daten};
    int ergebnis = 0;
    daten.Oeffnen();
    if (!nummer.isEmpty()) {
        if (daten.Suchen(kNummer, nummer)) {
            ergebnis = 1;
            if (!kurzname.isEmpty() && daten.FeldText(kKurzname) == kurzname)
                ergebnis = 3;
        }
    } else if (daten.Suchen(kKurzname, kurzname)) {
        ergebnis = 2;
    }
    return ergebnis;
}

bool TDatenbank::PassnummerVorhanden(const QString &passnummer)
{
    // An empty pass number counts as not present, so rows without one do not match each other.
    if (passnummer.isEmpty() || !TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    TWarteCursor cursor;
    TAbfrage &q = QueryAdresse();
    TSchliessen schliessen{q};
    q.Oeffnen();
    return q.Suchen(QStringLiteral("PASSNR"), passnummer);
}

// Returns the record number from 1, or -1 when the table is missing or no row matches. The table
// object stays open afterwards with the found row as its current one. If it was open already, the
// search runs over the rows it holds in memory, without reading them again.
int TDatenbank::DatensatzSuchen(TTabelle &tabelle, const QString &spalte, const QVariant &wert)
{
    if (!tabelle.Vorhanden())
        return -1;
    TWarteCursor cursor;
    if (!tabelle.Offen())
        tabelle.Oeffnen();
    return tabelle.Suchen(spalte, wert) ? tabelle.Satznummer() : -1;
}

// The greatest number among the stored numbers + 1; numbers of any width count by value, so
// "0099", "0100" and "100" all compare as numbers. Texts that are not numbers are skipped.
QString TDatenbank::NaechsteNummer(const QString &tabelle, int stellen)
{
    const TTabellenSchema &t = schemaOderFehler(tabelle);
    TWarteCursor cursor;
    TAbfrage eigene(this, t.Datenbank, tabelle);
    // Club tables go through the shared QuerySatz, other tables through the local query.
    // KurznameBilden puts its own statement into the same QuerySatz, so the SQL has to be set
    // before each opening, and a caller must not be stepping through QuerySatz meanwhile.
    TAbfrage &q = t.Datenbank == TDbArt::Club ? QuerySatz : eigene;
    TSchliessen schliessen{q};
    q.SqlSetzen(QStringLiteral("SELECT NUMMER FROM %1 ORDER BY NUMMER").arg(QString::fromLatin1(t.Name)));
    q.Oeffnen();
    // At most 18 digits, so that toLongLong and the later + 1 stay within qint64. Longer digit
    // strings are skipped like other texts.
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,18}$"));
    qint64 groesste = 0;
    for (int i = 0; i < q.Anzahl(); ++i) {
        const QString s = q.Wert(i, 0).toString().trimmed();
        if (ziffern.match(s).hasMatch())
            groesste = qMax(groesste, s.toLongLong());
    }
    // Padding only fills up and does not cut: with four places an empty table gives "0001", a
    // greatest number of 100 gives "0101", and 9999 gives "10000", which is wider than asked for.
    return QString::number(groesste + 1).rightJustified(qMax(stellen, 0), QLatin1Char('0'));
}

QString TDatenbank::KurznameBilden(const QString &tabelle, const QString &vorname, const QString &name)
{
    const TTabellenSchema &t = schemaOderFehler(tabelle);
    QString basis = name.isEmpty() ? vorname : name + QLatin1Char(' ') + vorname;
    basis = basis.left(30);
    TAbfrage eigene(this, t.Datenbank, tabelle);
    TAbfrage &q = t.Datenbank == TDbArt::Club ? QuerySatz : eigene;
    TSchliessen schliessen{q};
    q.SqlSetzen(QStringLiteral("SELECT KURZNAME FROM %1 ORDER BY NUMMER").arg(QString::fromLatin1(t.Name)));
    q.Oeffnen();
    QSet<QString> vorhanden;
    // A null short name counts as an empty one, so an empty candidate is also taken when such a
    // row exists.
    for (int i = 0; i < q.Anzahl(); ++i)
        vorhanden.insert(q.Wert(i, 0).isNull() ? QString() : q.Wert(i, 0).toString());
    QString kandidat = basis;
    int n = 0;
    // Appends 1, 2, 3 and so on until the name is free, shortening the base so that the result
    // stays within 30 characters. If "Muster Max" is taken, "Muster Max1" is tried next. A base of
    // 30 characters is cut to 29 for "1" to "9" and to 28 from "10" on.
    while (vorhanden.contains(kandidat)) {
        ++n;
        const QString zahl = QString::number(n);
        if (basis.size() > 30 - zahl.size())
            basis = basis.left(30 - zahl.size());
        kandidat = basis + zahl;
    }
    return kandidat;
}

// ---- throw log ---------------------------------------------------------------------------------

void TDatenbank::WurflisteSpeichern(int bahn, int wurfnr, quint16 wurfbild, quint8 wurfstatus)
{
    if (!TabelleVorhanden(QStringLiteral("WURFLISTE")))
        return;
    TDatenmenge &d = DataSetWurfliste();
    TSchliessen schliessen{d};
    d.Oeffnen();
    // Lane and throw number together identify the entry: a repeated save overwrites its picture
    // and status instead of adding a second row.
    if (d.Suchen({QStringLiteral("BAHN"), QStringLiteral("WURFNR")}, {bahn, wurfnr})) {
        d.Bearbeiten();
    } else {
        d.Anfuegen();
        d.FeldSetzen(QStringLiteral("BAHN"), bahn);
        d.FeldSetzen(QStringLiteral("WURFNR"), wurfnr);
    }
    // The picture is stored as a signed 16-bit value: 0x8001 (32769) goes in as -32767.
    // WurflisteLesen casts it back to quint16 and gets 32769 again, so both casts must change
    // together.
    d.FeldSetzen(QStringLiteral("WURFBILD"), static_cast<int>(static_cast<qint16>(wurfbild)));
    d.FeldSetzen(QStringLiteral("WURFSTATUS"), static_cast<int>(wurfstatus));
    d.Speichern();
    TransClub.Commit();
}

void TDatenbank::WurflisteEintragLoeschen(int bahn, int wurfnr)
{
    if (!TabelleVorhanden(QStringLiteral("WURFLISTE")))
        return;
    TDatenmenge &d = DataSetWurfliste();
    TSchliessen schliessen{d};
    d.Oeffnen();
    if (d.Suchen({QStringLiteral("BAHN"), QStringLiteral("WURFNR")}, {bahn, wurfnr}))
        d.Loeschen();
    TransClub.Commit();
}

void TDatenbank::WurflisteBahnLoeschen(int bahn)
{
    if (!TabelleVorhanden(QStringLiteral("WURFLISTE")))
        return;
    TDatenmenge &d = DataSetWurfliste();
    TSchliessen schliessen{d};
    d.Oeffnen();
    // Suchen starts from the first row each time, so it does not matter where Loeschen leaves the
    // position. The loop ends because deleted rows also leave the rows in memory.
    while (d.Suchen(QStringLiteral("BAHN"), bahn))
        d.Loeschen();
    TransClub.Commit();
}

void TDatenbank::WurflisteLeeren()
{
    if (!TabelleVorhanden(QStringLiteral("WURFLISTE")))
        return;
    TWarteCursor cursor;
    TDatenmenge &d = DataSetWurfliste();
    TSchliessen schliessen{d};
    d.Oeffnen();
    while (!d.Leer()) {
        // Loeschen works on the current row, so the position is put on an existing one before each
        // delete.
        d.Erster();
        d.Loeschen();
    }
    TransClub.Commit();
}

QList<TWurflisteEintrag> TDatenbank::WurflisteLesen(int bahn)
{
    QList<TWurflisteEintrag> liste;
    if (!TabelleVorhanden(QStringLiteral("WURFLISTE")))
        return liste;
    TAbfrage &q = QueryWurfliste();
    TSchliessen schliessen{q};
    // The parameter has to be set before opening, because Oeffnen runs the select and reads the
    // rows.
    q.ParameterSetzen(QStringLiteral("Bahn"), bahn);
    q.Oeffnen();
    for (q.Erster(); !q.Eof(); q.Naechster()) {
        TWurflisteEintrag e;
        e.WurfNr = q.Feld(QStringLiteral("WURFNR")).toInt();
        e.WurfBild = static_cast<quint16>(q.Feld(QStringLiteral("WURFBILD")).toInt());
        e.WurfStatus = static_cast<quint8>(q.Feld(QStringLiteral("WURFSTATUS")).toInt());
        liste << e;
    }
    return liste;
}

// ---- automatic saves -----------------------------------------------------------------------

void TDatenbank::tempLoeschen(const QString &tabelle, const QString &kurzname, const QString &wettkart)
{
    // Without the header table the whole call does nothing; players and info block stay as well.
    if (!TabelleVorhanden(tabelle))
        return;
    // Holds the first failure while the remaining steps still run; it is thrown again at the end
    // and later ones are dropped. Each step commits by itself, so a failure in one does not take
    // back what the others have deleted.
    std::exception_ptr fehler;
    try {
        TWarteCursor cursor;
        TDatenmenge &d = DataSet(QString::fromLatin1(schemaOderFehler(tabelle).Stamm));
        TSchliessen schliessen{d};
        d.Oeffnen();
        if (d.Suchen(kKurzname, kurzname))
            d.Loeschen();
        TransClubdaten.Commit();
    } catch (...) {
        fehler = std::current_exception();
    }
    // Players and info block go also when the header could not be deleted.
    try {
        spielerLoeschen(wettkart, kurzname);
    } catch (...) {
        if (!fehler)
            fehler = std::current_exception();
    }
    try {
        InfoblockZeilenLoeschen(wettkart, kurzname);
    } catch (...) {
        if (!fehler)
            fehler = std::current_exception();
    }
    if (fehler)
        std::rethrow_exception(fehler);
}

void TDatenbank::TempSpielLoeschen(const QString &kurzname)
{
    // "Spiel" and "Wettk" are the WETTKART values that keep players and info blocks of equal short
    // names apart. They must match the stored text exactly, since the player search compares with
    // case.
    tempLoeschen(QStringLiteral("TEMPSPIEL"), kurzname, QStringLiteral("Spiel"));
}

void TDatenbank::TempWettkLoeschen(const QString &kurzname)
{
    tempLoeschen(QStringLiteral("TEMPWETTK"), kurzname, QStringLiteral("Wettk"));
}

void TDatenbank::spielerLoeschen(const QString &wettkart, const QString &kurzname)
{
    if (!TabelleVorhanden(QStringLiteral("SPIELER")))
        return;
    TDatenmenge &d = DataSetSpieler();
    TSchliessen schliessen{d};
    d.Oeffnen();
    // One pass may remove several rows, as Loeschen goes by the delete key. Searching anew after
    // each delete copes with that.
    while (d.Suchen({QStringLiteral("WETTKART"), QStringLiteral("WETTKNAME")}, {wettkart, kurzname}))
        d.Loeschen();
    TransClubdaten.Commit();
}

void TDatenbank::SpielSpielerLoeschen(const QString &kurzname) { spielerLoeschen(QStringLiteral("Spiel"), kurzname); }
void TDatenbank::WettkSpielerLoeschen(const QString &kurzname) { spielerLoeschen(QStringLiteral("Wettk"), kurzname); }

void TDatenbank::InfoblockZeilenLoeschen(const QString &wettkart, const QString &wettkname)
{
    if (!TabelleVorhanden(QStringLiteral("INFOBLOCK")))
        return;
    TWarteCursor cursor;
    QSqlQuery q(DBClubdaten.Db());
    // One direct statement removes the whole block without loading its rows. The placeholders are
    // filled by position, so the kind is bound before the name. Finding no row is not an error; a
    // failed statement throws before the commit.
    q.prepare(QStringLiteral("DELETE FROM INFOBLOCK WHERE WETTKART = ? AND WETTKNAME = ?"));
    q.addBindValue(wettkart);
    q.addBindValue(wettkname);
    if (!q.exec())
        throw TDatenbankFehler(QStringLiteral("Der Infoblock konnte nicht gelöscht werden:\n") + q.lastError().text());
    TransClubdaten.Commit();
}

// ---- per-club settings -----------------------------------------------------------------------

QString TDatenbank::KonfigLesen(const QString &art, const QString &name, const QString &vorgabe)
{
    if (!TabelleVorhanden(QStringLiteral("KONFIG")))
        return vorgabe;
    TWarteCursor cursor;
    TAbfrage &q = QueryKonfig();
    TSchliessen schliessen{q};
    q.ParameterSetzen(QStringLiteral("Art"), art);
    q.Oeffnen();
    const int iName = q.FeldIndex(QStringLiteral("NAME"));
    const int iWert = q.FeldIndex(QStringLiteral("WERT"));
    // The query already narrows the rows to one ART, so only the name is compared, with case. A
    // row whose WERT is null gives an empty text; the default is returned only when the row or the
    // table is missing.
    for (int z = 0; z < q.Anzahl(); ++z)
        if (q.Wert(z, iName).toString() == name)
            return q.Wert(z, iWert).isNull() ? QString() : q.Wert(z, iWert).toString();
    return vorgabe;
}

void TDatenbank::KonfigSchreiben(const QString &art, const QString &name, const QString &wert)
{
    if (!TabelleVorhanden(QStringLiteral("KONFIG")))
        return;
    TWarteCursor cursor;
    TDatenmenge &d = DataSetKonfig();
    TSchliessen schliessen{d};
    d.Oeffnen();
    if (d.Suchen({QStringLiteral("ART"), QStringLiteral("NAME")}, {art, name}))
        d.Bearbeiten();
    else
        d.Anfuegen();
    // Both key columns are set in either case: a new row starts with all columns null, and an
    // existing one just gets the same values again.
    d.FeldSetzen(QStringLiteral("ART"), art);
    d.FeldSetzen(QStringLiteral("NAME"), name);
    d.FeldSetzen(QStringLiteral("WERT"), wert);
    d.Speichern();
    TransClubdaten.Commit();
}
