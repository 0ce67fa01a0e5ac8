/*
 * Moves a club's row between the global table CLUB and a TClubSatz, and creates, copies and drops
 * the database file that belongs to the club. The column list of Clubspalten drives both
 * directions of the row transfer, so reading and writing cannot drift apart. The file operations
 * check the club number first, because it becomes part of a path. Creating and copying may close
 * the shared club connection; they note its state beforehand and open it again on the standard
 * club afterwards, on failure as well as on success.
 */
#include "data/db/clubsatz.h"
#include "foundation/dateischreiben.h"

#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "data/db/wiederoeffnen.h"
#include "platform/firebird/firebird.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFile>
#include <QUuid>

namespace {

const QString kNummer = QStringLiteral("NUMMER");
const QString kLogo = QStringLiteral("LOGO");

// For "/daten" and "007" this gives "/daten/Club007". TDatenbank::DatenbankName builds the same
// folder and file name on its own, so a change here has to be made there too.
QString clubordner(const TServerEinstellungen &e, const QString &nummer)
{
    return QDir(e.Datenbankpfad).filePath(QStringLiteral("Club") + nummer);
}

// Opens the club connection again on the standard club's database when it was connected; a
// failure leaves it closed (the status line shows the connection error).
void wiederVerbinden(TDatenbank &db, bool war, const QString &standardNummer)
{
    // The number must not be empty: DatenbankVerbinden takes an empty number for the global
    // database and would reopen that one instead. The file test leaves the connection closed when
    // the standard club has no database.
    if (war && !standardNummer.isEmpty() && QFileInfo(ClubdatenbankDatei(db.Einstellungen(), standardNummer)).isFile())
        db.DatenbankVerbinden(standardNummer);
}

// Guards the functions that build a folder from the number; separators and dots would lead to
// another place than the club's own folder.
void nummerPruefen(const QString &nummer)
{
    if (!ClubnummerGueltig(nummer))
        throw TDatenbankFehler(QStringLiteral("Die Clubnummer \"%1\" ist ungültig !").arg(nummer));
}

} // namespace

const std::array<TClubspalte, 25> &Clubspalten()
{
    using C = TClubDef;
    // Each entry pairs a column name with a pointer to the member that holds it. The size 25
    // stands here and in the header: a new column needs both raised, and an entry short would
    // leave null pointers that the loops over the list then use.
    static const std::array<TClubspalte, 25> s{{
        {"NUMMER", &C::Nummer},           {"KURZNAME", &C::Kurzname},         {"NAME1", &C::Name1},
        {"NAME2", &C::Name2},             {"STRASSE", &C::Strasse},           {"PLZ", &C::Plz},
        {"ORT", &C::Ort},                 {"POSTFACH", &C::Postfach},         {"LAND", &C::Land},
        {"BUNDESLAND", &C::Bundesland},   {"VERBAND", &C::Verband},           {"TEL", &C::Tel},
        {"FAX", &C::Fax},                 {"EMAIL", &C::Email},               {"WEB", &C::Web},
        {"VORSTANREDE", &C::VorstAnrede}, {"VORSTVORNAME", &C::VorstVorname}, {"VORSTNAME", &C::VorstName},
        {"VORSTSTRASSE", &C::VorstStrasse}, {"VORSTPLZ", &C::VorstPlz},       {"VORSTORT", &C::VorstOrt},
        {"VORSTTEL", &C::VorstTel},       {"VORSTMOBIL", &C::VorstMobil},     {"VORSTFAX", &C::VorstFax},
        {"VORSTEMAIL", &C::VorstEmail},
    }};
    return s;
}

// Only an empty text counts as missing; a field of blanks passes.
QString ClubFehlt(const TClubDef &c)
{
    if (c.Nummer.isEmpty())
        return QStringLiteral("Adressnummer fehlt !");
    if (c.Kurzname.isEmpty())
        return QStringLiteral("Kurzname fehlt !");
    if (c.Name1.isEmpty())
        return QStringLiteral("Name fehlt !");
    return QString();
}

// "7" becomes "007" and "12" becomes "012"; "1234" is returned unchanged.
QString ClubnummerAuffuellen(const QString &nummer)
{
    QString n = nummer;
    while (n.size() < 3)
        n.prepend(QLatin1Char('0'));
    return n;
}

bool ClubnummerGueltig(const QString &nummer)
{
    // At least one character is required, so an empty number is refused, as are umlauts, blanks
    // and path separators.
    static const QRegularExpression erlaubt(QStringLiteral("^[0-9A-Za-z]+$"));
    return erlaubt.match(nummer).hasMatch();
}

TClubSatz ClubAusZeile(const TDatensaetze &d)
{
    TClubSatz s;
    for (const TClubspalte &c : Clubspalten())
        s.Club.*c.Feld = d.FeldText(QLatin1String(c.Spalte));
    // A NULL logo leaves the array empty, which ClubInZeile turns back into NULL, so a row without
    // a logo survives loading and saving.
    const QVariant logo = d.Feld(kLogo);
    if (!logo.isNull())
        s.Logo = logo.toByteArray();
    return s;
}

void ClubInZeile(TDatenmenge &d, const TClubSatz &s)
{
    for (const TClubspalte &c : Clubspalten())
        d.FeldSetzen(QLatin1String(c.Spalte), s.Club.*c.Feld);
    // The NULL carries the byte array type, so the parameter keeps its type without a value.
    d.FeldSetzen(kLogo, s.Logo.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(s.Logo));
}

void ClubSpeichern(TDatenbank &db, const TClubSatz &s)
{
    if (!db.TabelleVorhanden(QStringLiteral("CLUB")))
        return;
    TWarteCursor cursor;
    TDatenmenge &d = db.DataSetClub();
    // the data list may show this data set: it is read again then, else closed
    TWiederOeffnen nachher{d};
    // Closing and opening reads the rows afresh, so the search decides between edit and insert on
    // the current table and not on what an open list still holds.
    d.Schliessen();
    d.Oeffnen();
    if (d.Suchen(kNummer, s.Club.Nummer))
        d.Bearbeiten();
    else
        d.Anfuegen();
    // A failed save must not leave the shared data set in edit or insert state; the commit is
    // skipped then and the caller gets the original error.
    try {
        ClubInZeile(d, s);
        d.Speichern();
    } catch (...) {
        d.Abbrechen();
        throw;
    }
    db.TransClub.Commit();
}

// `s` is written only when the row is found; on false the caller's record is unchanged.
bool ClubLaden(TDatenbank &db, const QString &nummer, TClubSatz &s)
{
    if (nummer.isEmpty() || !db.TabelleVorhanden(QStringLiteral("CLUB")))
        return false;
    TAbfrage &q = db.QueryClub();
    TSchliessen schliessen{q};
    q.Oeffnen();
    if (!q.Suchen(kNummer, nummer))
        return false;
    s = ClubAusZeile(q);
    return true;
}

QString ClubdatenbankDatei(const TServerEinstellungen &e, const QString &nummer)
{
    if (e.Datenbankpfad.isEmpty())
        return QString();
    return QDir(clubordner(e, nummer)).filePath(QStringLiteral("Clubdaten.gdb"));
}

void ClubdatenbankAnlegen(TDatenbank &db, const QString &nummer, const QString &standardNummer)
{
    const TServerEinstellungen &e = db.Einstellungen();
    if (e.Datenbankpfad.isEmpty())
        return;
    nummerPruefen(nummer);
    // DatenbankenAnlegen closes the club connection only when it creates a club file. The state is
    // therefore compared before and after: a connection that stayed open is left alone, and one
    // that was closed before stays closed.
    const bool verbunden = db.DBClubdaten.Verbunden();
    const QString ort = TDatenbank::Datenbankort(e.Protokoll, e.Server, e.Datenbankpfad);
    try {
        db.DatenbankenAnlegen(ort, nummer);
    } catch (...) {
        wiederVerbinden(db, verbunden && !db.DBClubdaten.Verbunden(), standardNummer);
        throw;
    }
    wiederVerbinden(db, verbunden && !db.DBClubdaten.Verbunden(), standardNummer);
}

void ClubdatenbankKopieren(TDatenbank &db, const QString &von, const QString &nach, const QString &standardNummer)
{
    nummerPruefen(von);
    nummerPruefen(nach);
    const TServerEinstellungen &e = db.Einstellungen();
    const QString quelle = ClubdatenbankDatei(e, von), ziel = ClubdatenbankDatei(e, nach);
    // Copying a club onto itself would restore over its own source, so equal numbers end here,
    // before the connection is touched.
    if (quelle.isEmpty() || von == nach)
        return;
    if (!QFileInfo(quelle).isFile())
        throw TDatenbankFehler(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden !").arg(quelle));
    TWarteCursor cursor;
    OrdnerAnlegen(clubordner(e, nach));
    // The random part of the name keeps the backup apart from other files in the folder.
    const QString sicherung =
        QDir(clubordner(e, nach)).filePath(QStringLiteral("Kopie-%1.fbk").arg(QUuid::createUuid().toString(QUuid::Id128)));
    // Must be read before Trennen, since afterwards the connection counts as closed in any case.
    const bool verbunden = db.DBClubdaten.Verbunden();
    // no connection of ours may hold the database that is replaced
    db.DBClubdaten.Trennen();
    db.KatalogVergessen(TDbArt::Club);
    try {
        std::unique_ptr<TFbDienst> d = db.Serverdienst();
        d->Verbinden();
        // Both steps get plain paths without a server prefix; the server was already chosen by
        // Serverdienst. The target is written only after the backup has succeeded.
        d->Sichern(quelle, sicherung);
        d->Wiederherstellen(sicherung, ziel, true);
    } catch (...) {
        QFile::remove(sicherung);
        wiederVerbinden(db, verbunden, standardNummer);
        throw;
    }
    QFile::remove(sicherung);
    wiederVerbinden(db, verbunden, standardNummer);
}

bool ClubdatenbankEntfernen(TDatenbank &db, const QString &nummer)
{
    nummerPruefen(nummer);
    const TServerEinstellungen &e = db.Einstellungen();
    const QString datei = ClubdatenbankDatei(e, nummer);
    if (datei.isEmpty() || !QFileInfo(datei).isFile())
        return false;
    // The plain path serves the file test, while this name carries the protocol, for example
    // "pc1:/daten/Club007/Clubdaten.gdb". DatenbankVerbinden names its connection by the same
    // function, which makes the comparison below meaningful.
    const QString name = TDatenbank::DatenbankName(e, nummer);
    if (db.DBClubdaten.Verbunden() && db.DBClubdaten.Name() == name)
        throw TDatenbankFehler(QStringLiteral("Die Datenbank des angemeldeten Clubs kann nicht gelöscht werden !"));
    TWarteCursor cursor;
    FbDatenbankEntfernen(name, e.Benutzer, e.Kennwort);
    QDir().rmdir(clubordner(e, nummer));   // only when empty
    return true;
}
