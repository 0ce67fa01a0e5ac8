/*
 * Holds the program's two Firebird connections, the global database and one club database, and the
 * table objects, schema operations and catalogue caches built on them. A connection goes through
 * naming, opening and closing in TVerbindung, which also tracks its single transaction; TAnweisung
 * runs one statement in a transaction of its own. TDatenbank derives names and local test paths
 * from the server settings, connects or creates the files, and creates or drops tables by the
 * schema list. Each opening and closing gives the connection a new state number, by which the
 * caches notice that their answers are out of date.
 */
#include "data/db/datenbank.h"
#include "foundation/dateischreiben.h"
#include "foundation/ui/sqlhilfe.h"

#include "platform/firebird/firebird.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

TDatenbank *Datenbank = nullptr;

namespace {

// Makes the Qt connection names unique per TDatenbank. The initialiser of DBClub raises the
// counter and that of DBClubdaten reads it, so the first instance uses 1 for both; members are
// initialised in declaration order, so DBClub has to stay declared first.
std::atomic<int> instanzZaehler{0};
// Shared by all connections, so a state number is not used twice, not even by two different
// connections.
std::atomic<quint64> verbindungsStand{0};

const QString kLocal = QStringLiteral("Local");
const QString kNetBEUI = QStringLiteral("NetBEUI");
const QString kSPX = QStringLiteral("SPX");
const QString kTCP = QStringLiteral("TCP");

// "/daten" and "/daten/" both give "/daten/Club.gdb"; without a folder the bare name remains.
QString verbinden(const QString &ordner, const QString &name)
{
    if (ordner.isEmpty())
        return name;
    if (ordner.endsWith(QLatin1Char('/')))
        return ordner + name;
    return ordner + QLatin1Char('/') + name;
}

// An empty number stands for the global database: "" gives "Club.gdb", "007" gives
// "Club007/Clubdaten.gdb".
QString dateiname(const QString &clubnummer)
{
    return clubnummer.isEmpty() ? QStringLiteral("Club.gdb")
                                : QStringLiteral("Club") + clubnummer + QStringLiteral("/Clubdaten.gdb");
}

QString nichtUnterstuetzt(const QString &protokoll)
{
    return QStringLiteral("Das Netzwerkprotokoll %1 wird unter Linux nicht unterstützt. "
                          "Bitte in den Servereinstellungen \"Local\" oder \"TCP\" wählen !").arg(protokoll);
}

// The protocol a `Datenbankort` is written in (Local when it is a plain path).
QString protokollVonOrt(const QString &ort)
{
    if (ort.startsWith(QStringLiteral("\\\\")))
        return kNetBEUI;
    // The part before the separator may hold no slash, colon or at sign, so the first of these
    // characters decides: "pc1:/daten" is TCP, "pc1@/daten" is SPX, and "/daten/a:b" stays Local.
    static const QRegularExpression spx(QStringLiteral("^[^/:@\\\\]+@"));
    static const QRegularExpression tcp(QStringLiteral("^[^/:@\\\\]+:"));
    if (spx.match(ort).hasMatch())
        return kSPX;
    if (tcp.match(ort).hasMatch())
        return kTCP;
    return kLocal;
}

// The path on this PC of a location: a TCP location gives its path part.
QString lokalerTeil(const QString &ort)
{
    // "pc1:/daten" gives "/daten", cut at the first colon; later colons stay in the path.
    if (protokollVonOrt(ort) == kTCP)
        return ort.mid(ort.indexOf(QLatin1Char(':')) + 1);
    return ort;
}

} // namespace

// ---- TVerbindung -------------------------------------------------------------------------------

TVerbindung::TVerbindung(const QString &qtName) : m_qtName(qtName)
{
    // The environment is prepared before addDatabase, which loads the driver.
    FirebirdUmgebungVorbereiten();
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_qtName);
}

TVerbindung::~TVerbindung()
{
    {
        // The inner block ends the life of this handle before removeDatabase; Qt warns about a
        // connection still in use as long as a copy exists.
        QSqlDatabase db = QSqlDatabase::database(m_qtName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_qtName);
}

// The name of an open connection cannot change: a different one is refused with false, so callers
// close first. Asking for the name already in use succeeds.
bool TVerbindung::NameSetzen(const QString &name)
{
    if (Verbunden())
        return name == m_name;
    m_name = name;
    return true;
}

// The false keeps Qt from opening the connection merely because its state is asked.
bool TVerbindung::Verbunden() const { return QSqlDatabase::database(m_qtName, false).isOpen(); }

QSqlDatabase TVerbindung::Db() const { return QSqlDatabase::database(m_qtName, false); }

void TVerbindung::Verbinden(const QString &benutzer, const QString &kennwort)
{
    FbVorwaermenBereit();
    // Connecting again drops the old connection first, and a transaction still open on it is
    // rolled back.
    Trennen();
    QSqlDatabase db = Db();
    if (!db.isValid())
        throw TDatenbankFehler(QStringLiteral("Der Datenbanktreiber QIBASE ist nicht installiert."));
    db.setDatabaseName(m_name);
    db.setHostName(QString());
    db.setUserName(benutzer);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    // A plain path is opened by the embedded engine, which asks for no password: without one the
    // client spares the password exchange for the server it tries first. A file only a database
    // server may open is asked for again with the password.
    const int doppelpunkt = m_name.indexOf(QLatin1Char(':'));
    // "pc1:/daten/Club.gdb" is a server path and gets the password at the first attempt;
    // "/daten/a:b/Club.gdb" begins with a slash and is tried without one despite its colon.
    const bool serverpfad = doppelpunkt > 0 && !m_name.startsWith(QLatin1Char('/'));
    bool offen = false;
    if (!serverpfad && !m_name.isEmpty()) {
        db.setPassword(QString());
        offen = db.open();
    }
    if (!offen) {
        db.setPassword(kennwort);
        offen = db.open();
    }
    if (!offen) {
        // The text is taken before the password is reset, so the message describes the last
        // attempt to open.
        const QString t = db.lastError().text().trimmed();
        db.setPassword(QString());
        throw TDatenbankFehler(QStringLiteral("Die Verbindung zur Datenbank \"%1\" ist fehlgeschlagen").arg(m_name)
                               + (t.isEmpty() ? QString() : QStringLiteral(":\n") + t));
    }
    // The registered connection does not keep the password after opening; a new connection gets it
    // again through the arguments of this method.
    db.setPassword(QString());
    m_stand = ++verbindungsStand;
}

void TVerbindung::Trennen()
{
    QSqlDatabase db = Db();
    if (db.isOpen()) {
        // Uncommitted changes are given up explicitly before the connection closes. The flag below
        // is cleared even when the connection was already closed, so a later start is not refused.
        if (m_transaktion)
            db.rollback();
        db.close();
        m_stand = ++verbindungsStand;
    }
    m_transaktion = false;
}

// There is one transaction per connection and no nesting: a second start raises. Code that may run
// inside another's transaction has to ask TransaktionAktiv first, as TabelleAnlegen does.
void TVerbindung::TransaktionStarten()
{
    if (m_transaktion)
        throw TDatenbankFehler(QStringLiteral("Die Transaktion ist bereits aktiv."));
    QSqlDatabase db = Db();
    if (!db.isOpen())
        throw TDatenbankFehler(QStringLiteral("Die Datenbank ist nicht verbunden."));
    if (!db.transaction())
        throw TDatenbankFehler(QStringLiteral("Die Transaktion konnte nicht gestartet werden:\n")
                               + db.lastError().text());
    m_transaktion = true;
}

void TVerbindung::TransaktionCommit()
{
    if (!m_transaktion)
        return;
    QSqlDatabase db = Db();
    // Cleared before the commit because the transaction is over either way: a failed commit is
    // rolled back right here, and a TransaktionRollback in the caller's error handling then does
    // nothing.
    m_transaktion = false;
    if (!db.commit()) {
        const QString t = db.lastError().text();
        db.rollback();
        throw TDatenbankFehler(QStringLiteral("Die Änderungen konnten nicht gespeichert werden:\n") + t);
    }
}

void TVerbindung::TransaktionRollback()
{
    if (!m_transaktion)
        return;
    m_transaktion = false;
    Db().rollback();
}

// ---- TAnweisung --------------------------------------------------------------------------------

void TAnweisung::Ausfuehren(const QString &sql)
{
    TVerbindung &v = m_db.Verbindung(m_art);
    if (!v.Verbunden())
        throw TDatenbankFehler(QStringLiteral("Die Datenbank ist nicht verbunden."));
    // The statement cannot join a running transaction; this call raises when one is active, before
    // anything has been executed.
    v.TransaktionStarten();
    QSqlQuery q(v.Db());
    if (!q.exec(sql)) {
        const QString t = q.lastError().text();
        // The query is cleared before the transaction ends, here and on the success path, so that
        // no open statement hangs on it.
        q.clear();
        v.TransaktionRollback();
        // The statement may have changed tables, so the cached catalogue is dropped on success and
        // on failure alike.
        m_db.KatalogVergessen(m_art);
        throw TDatenbankFehler(QStringLiteral("Die Datenbankanweisung ist fehlgeschlagen:\n") + t);
    }
    q.clear();
    try {
        v.TransaktionCommit();
    } catch (...) {
        m_db.KatalogVergessen(m_art);
        throw;
    }
    m_db.KatalogVergessen(m_art);
}

// ---- TDatenbank --------------------------------------------------------------------------------

TDatenbank::TDatenbank(QObject *parent)
    : QObject(parent),
      DBClub(QStringLiteral("Varnix-%1-DBClub").arg(++instanzZaehler)),
      DBClubdaten(QStringLiteral("Varnix-%1-DBClubdaten").arg(instanzZaehler.load())),
      TransClub(DBClub), TransClubdaten(DBClubdaten), TransClubTable(DBClub),
      TransClubdatenTable(DBClubdaten), TransModalTable(DBClubdaten),
      DoSQL(*this, TDbArt::Club), DoSQLClub(*this, TDbArt::Global),
      QuerySatz(this, TDbArt::Club)
{
    // Builds a table, a data set and a query object for every table of the schema, stored under
    // its Stamm. A null condition means no WHERE clause.
    for (const TTabellenSchema &t : Tabellenschema()) {
        TObjekte o;
        const QString name = QString::fromLatin1(t.Name);
        o.Tabelle = std::make_unique<TTabelle>(this, t);
        o.DataSet = std::make_unique<TDatenmenge>(
            this, t, t.DataSetBedingung ? QString::fromLatin1(t.DataSetBedingung) : QString(),
            QString::fromLatin1(t.Ordnung), QString::fromLatin1(t.Schluessel),
            t.LoeschSchluessel ? QString::fromLatin1(t.LoeschSchluessel) : QString());
        o.Query = std::make_unique<TAbfrage>(this, t.Datenbank, name);
        QString sql = QStringLiteral("SELECT * FROM ") + name;
        if (t.QueryBedingung)
            sql += QStringLiteral(" WHERE ") + QString::fromLatin1(t.QueryBedingung);
        // The order text is dereferenced, so the schema must give an empty string and not a null
        // pointer when no order is wanted.
        if (*t.QueryOrdnung)
            sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(t.QueryOrdnung);
        o.Query->SqlSetzen(sql);
        m_objekte.emplace(QString::fromLatin1(t.Stamm), std::move(o));
    }
    // Dereferenced without a test: TERMIN has to remain in the schema list. The two reminder
    // objects exist beside the regular ones for this table, with their own order and filter.
    const TTabellenSchema &termin = *SchemaTabelle(QStringLiteral("TERMIN"));
    m_erinnerung = std::make_unique<TDatenmenge>(this, termin, QString(), QStringLiteral("DATUM, ZEIT"),
                                                 QStringLiteral("ID"), QString());
    m_queryErinnerung = std::make_unique<TAbfrage>(this, TDbArt::Club, QStringLiteral("TERMIN"));
    m_queryErinnerung->SqlSetzen(QStringLiteral(
        "SELECT * FROM TERMIN WHERE GRUPPE LIKE :Gruppe AND ERINNERUNG = TRUE ORDER BY DATUM, ZEIT"));
}

TDatenbank::~TDatenbank()
{
    // The global pointer is cleared only when it points to this object; destroying a second
    // instance leaves it alone.
    if (Datenbank == this)
        Datenbank = nullptr;
}

// The key is the Stamm of the schema entry, not the table name; callers holding a table name look
// up the entry first. An unknown key raises instead of creating an empty entry.
TDatenbank::TObjekte &TDatenbank::objekte(const QString &stamm)
{
    auto it = m_objekte.find(stamm);
    if (it == m_objekte.end())
        throw TDatenbankFehler(QStringLiteral("Unbekannte Tabelle \"%1\".").arg(stamm));
    return it->second;
}

TTabelle &TDatenbank::Tabelle(const QString &stamm) { return *objekte(stamm).Tabelle; }
TDatenmenge &TDatenbank::DataSet(const QString &stamm) { return *objekte(stamm).DataSet; }
TAbfrage &TDatenbank::Query(const QString &stamm) { return *objekte(stamm).Query; }

const TTabellenSchema &TDatenbank::schemaOderFehler(const QString &tabelle) const
{
    const TTabellenSchema *t = SchemaTabelle(tabelle);
    if (!t)
        throw TDatenbankFehler(QStringLiteral("Unbekannte Tabelle \"%1\".").arg(tabelle));
    return *t;
}

// The signal goes out only when the text changes, so repeated identical failures notify once. An
// empty text clears the error and is announced as well.
void TDatenbank::fehlerSetzen(const QString &text)
{
    if (text == m_letzterFehler)
        return;
    m_letzterFehler = text;
    emit LetzterFehlerGeaendert(text);
}

// ---- names -------------------------------------------------------------------------------------

QString TDatenbank::Datenbankort(const QString &protokoll, const QString &server, const QString &ordner)
{
    // For server "pc1" and folder "/daten", TCP gives "pc1:/daten" and SPX "pc1@/daten". Local
    // ignores the server. protokollVonOrt reads these forms back, so the two must change together.
    if (protokoll == kLocal)
        return ordner;
    if (protokoll == kNetBEUI)
        return QStringLiteral("\\\\") + server + QLatin1Char('\\') + ordner;
    if (protokoll == kSPX)
        return server + QLatin1Char('@') + ordner;
    if (protokoll == kTCP)
        return server + QLatin1Char(':') + ordner;
    return QString();
}

QString TDatenbank::DatenbankName(const TServerEinstellungen &e, const QString &clubnummer)
{
    const QString ort = Datenbankort(e.Protokoll, e.Server, e.Datenbankpfad);
    // An empty location despite a folder means an unknown protocol; the empty name tells callers
    // to set none.
    if (ort.isEmpty() && !e.Datenbankpfad.isEmpty())
        return QString();
    return verbinden(ort, dateiname(clubnummer));
}

// Gives the path for a file test on this PC, without the server part even for TCP.
// DatenbankVerbinden therefore opens a TCP database only when its file is also visible under the
// same path here.
QString TDatenbank::DatenbankTestpfad(const TServerEinstellungen &e, const QString &clubnummer)
{
    if (e.Protokoll == kLocal || e.Protokoll == kTCP)
        return verbinden(e.Datenbankpfad, dateiname(clubnummer));
    return QString();   // NetBEUI and SPX do not exist here; any other text never exists
}

// ---- connecting and creating ---------------------------------------------------------------

void TDatenbank::DatenbankVerbinden(const QString &clubnummer)
{
    // DBClub is the global database and DBClubdaten the club's, whatever the names suggest. An
    // empty number selects the global one.
    TVerbindung &v = clubnummer.isEmpty() ? DBClub : DBClubdaten;
    const TDbArt art = clubnummer.isEmpty() ? TDbArt::Global : TDbArt::Club;
    // Closing comes before naming, because NameSetzen refuses a new name while the connection is
    // open.
    v.Trennen();
    KatalogVergessen(art);
    const QString name = DatenbankName(m_einst, clubnummer);
    if (!name.isEmpty())
        v.NameSetzen(name);
    if (m_einst.Protokoll == kNetBEUI || m_einst.Protokoll == kSPX) {
        fehlerSetzen(nichtUnterstuetzt(m_einst.Protokoll));
        return;
    }
    const QString test = DatenbankTestpfad(m_einst, clubnummer);
    // A missing file is not reported: the connection stays closed and the last error text stays as
    // it was. Callers find out through Verbunden.
    if (test.isEmpty() || !QFileInfo(test).isFile())
        return;
    try {
        v.Verbinden(m_einst.Benutzer, m_einst.Kennwort);
        fehlerSetzen(QString());
    } catch (const TDatenbankFehler &f) {
        // A failed connection does not raise here; it ends up as the last error text, which a
        // successful one clears.
        fehlerSetzen(f.Text());
    }
}

std::unique_ptr<TFbDienst> TDatenbank::Serverdienst() const
{
    if (m_einst.Protokoll == kNetBEUI || m_einst.Protokoll == kSPX)
        throw TDatenbankFehler(nichtUnterstuetzt(m_einst.Protokoll));
    // An empty server name stands for the service on this PC. The caller owns the returned object
    // and still has to connect it.
    const QString server = m_einst.Protokoll == kTCP ? m_einst.Server : QString();
    return std::make_unique<TFbDienst>(server, m_einst.Benutzer, m_einst.Kennwort);
}

// Tests for the global database file without opening it, and names the connection on the way. With
// NetBEUI or SPX the error is set and the test path is empty, so the result is false.
bool TDatenbank::DatenbankVorhanden()
{
    if (m_einst.Protokoll == kNetBEUI || m_einst.Protokoll == kSPX)
        fehlerSetzen(nichtUnterstuetzt(m_einst.Protokoll));
    const QString name = DatenbankName(m_einst, QString());
    if (!name.isEmpty())
        DBClub.NameSetzen(name);
    const QString test = DatenbankTestpfad(m_einst, QString());
    return !test.isEmpty() && QFileInfo(test).isFile();
}

void TDatenbank::DatenbankenAnlegen(const QString &ort, const QString &clubnummer)
{
    if (ort.isEmpty())
        return;
    const QString protokoll = protokollVonOrt(ort);
    if (protokoll == kNetBEUI || protokoll == kSPX)
        throw TDatenbankFehler(nichtUnterstuetzt(protokoll));
    // Folders and file tests use the local path, creation uses the full location. With
    // "pc1:/daten" and "007" the folder is "/daten/Club007", while the database is created as
    // "pc1:/daten/Club007/Clubdaten.gdb".
    const QString lokal = lokalerTeil(ort);
    OrdnerAnlegen(verbinden(lokal, QStringLiteral("Club") + clubnummer));

    const QString global = verbinden(ort, dateiname(QString()));
    // Existing files are left untouched, and so is their connection. Only after a file has been
    // created is the connection closed, its catalogue forgotten and the new name set, in this
    // order; it is not opened here.
    if (!QFileInfo::exists(verbinden(lokal, dateiname(QString())))) {
        FbDatenbankErstellen(global, m_einst.Benutzer, m_einst.Kennwort, 2048);
        DBClub.Trennen();
        KatalogVergessen(TDbArt::Global);
        DBClub.NameSetzen(global);
    }
    const QString club = verbinden(ort, dateiname(clubnummer));
    if (!QFileInfo::exists(verbinden(lokal, dateiname(clubnummer)))) {
        FbDatenbankErstellen(club, m_einst.Benutzer, m_einst.Kennwort, 2048);
        DBClubdaten.Trennen();
        KatalogVergessen(TDbArt::Club);
        DBClubdaten.NameSetzen(club);
    }
}

// ---- schema ------------------------------------------------------------------------------------

void TDatenbank::KatalogVergessen(TDbArt art)
{
    // The text widths are not kept per database, so forgetting one catalogue clears them for both.
    sqlhilfe::TextbreitenVergessen();
    m_vorhanden[static_cast<int>(art)].clear();
    m_textBlobs[static_cast<int>(art)].clear();
}

// Has to run before a cache is read: after a reconnect the same table name may belong to another
// club's database, and a changed state number empties the old answers.
void TDatenbank::katalogPruefen(TDbArt art)
{
    const quint64 stand = Verbindung(art).Stand();
    if (m_katalogStand[static_cast<int>(art)] != stand) {
        KatalogVergessen(art);
        m_katalogStand[static_cast<int>(art)] = stand;
    }
}

bool TDatenbank::TabelleVorhanden(const QString &tabelle)
{
    const TTabellenSchema *t = SchemaTabelle(tabelle);
    if (!t)
        return false;
    TVerbindung &v = Verbindung(t->Datenbank);
    if (!v.Verbunden())
        return false;
    katalogPruefen(t->Datenbank);
    auto &cache = m_vorhanden[static_cast<int>(t->Datenbank)];
    const auto it = cache.constFind(tabelle);
    if (it != cache.constEnd())
        return it.value();
    QSqlQuery q(v.Db());
    q.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"));
    q.addBindValue(tabelle);
    // A failed query answers false but is not cached, so the next call asks the database again.
    if (!q.exec())
        return false;
    const bool da = q.next();
    cache.insert(tabelle, da);
    return da;
}

bool TDatenbank::TabelleAnlegen(const QString &tabelle)
{
    const TTabellenSchema *t = SchemaTabelle(tabelle);
    if (!t)
        return false;
    TVerbindung &v = Verbindung(t->Datenbank);
    if (!v.Verbunden())
        return false;
    // The table object is closed before its table is examined or created, even when the table
    // turns out to exist.
    Tabelle(QString::fromLatin1(t->Stamm)).Schliessen();
    if (TabelleVorhanden(tabelle))
        return true;
    // A transaction already running is joined: its owner then commits or rolls back, also after a
    // failure here. Otherwise all statements of the table succeed or fail as one.
    const bool eigene = !v.TransaktionAktiv();
    try {
        if (eigene)
            v.TransaktionStarten();
        QSqlQuery q(v.Db());
        for (const QString &sql : SchemaAnweisungen(*t))
            if (!q.exec(sql))
                throw TDatenbankFehler(q.lastError().text());
        q.clear();
        if (eigene)
            v.TransaktionCommit();
    } catch (const TDatenbankFehler &) {
        if (eigene)
            v.TransaktionRollback();
        KatalogVergessen(t->Datenbank);
        return false;
    }
    KatalogVergessen(t->Datenbank);
    // Entered after the cache was cleared, so the next TabelleVorhanden is answered without a
    // query.
    m_vorhanden[static_cast<int>(t->Datenbank)].insert(tabelle, true);
    return true;
}

// `fehler` is filled only when the DROP itself fails; an unknown table returns false and leaves it
// untouched. An active transaction on that database counts as such a failure, because Ausfuehren
// starts its own.
bool TDatenbank::TabelleEntfernen(const QString &tabelle, QString *fehler)
{
    const TTabellenSchema *t = SchemaTabelle(tabelle);
    if (!t)
        return false;
    Tabelle(QString::fromLatin1(t->Stamm)).Schliessen();
    try {
        (t->Datenbank == TDbArt::Global ? DoSQLClub : DoSQL)
            .Ausfuehren(QStringLiteral("DROP TABLE ") + QString::fromLatin1(t->Name));
    } catch (const TDatenbankFehler &f) {
        if (fehler)
            *fehler = f.Text();
        return false;
    }
    // Must follow Ausfuehren, which empties the cache; set earlier, the entry would be lost.
    m_vorhanden[static_cast<int>(t->Datenbank)].insert(tabelle, false);
    return true;
}

bool TDatenbank::TabellenAnlegen(TDbArt art)
{
    // One failure does not stop the loop: the remaining tables are still created, and the result
    // only tells whether all of them are there.
    bool alle = true;
    for (const TTabellenSchema &t : Tabellenschema())
        if (t.Datenbank == art && !TabelleAnlegen(QString::fromLatin1(t.Name)))
            alle = false;
    return alle;
}

QStringList TDatenbank::Spaltenliste(const QString &tabelle)
{
    QStringList spalten;
    const TTabellenSchema *t = SchemaTabelle(tabelle);
    if (!t)
        return spalten;
    TVerbindung &v = Verbindung(t->Datenbank);
    if (!v.Verbunden())
        return spalten;
    QSqlQuery q(v.Db());
    // System tables pad names with blanks, so without TRIM a comparison with a plain column name
    // would fail. The list comes back in table order and is empty on failure.
    q.prepare(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                             "WHERE RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION"));
    q.addBindValue(tabelle);
    if (q.exec())
        while (q.next())
            spalten << q.value(0).toString();
    return spalten;
}

QSet<QString> TDatenbank::TextBlobSpalten(const QString &tabelle)
{
    const TTabellenSchema *t = SchemaTabelle(tabelle);
    if (!t)
        return {};
    katalogPruefen(t->Datenbank);
    auto &cache = m_textBlobs[static_cast<int>(t->Datenbank)];
    // The cache may be read before the connection test, because disconnecting changes the state
    // number and katalogPruefen has emptied it by then.
    const auto it = cache.constFind(tabelle);
    if (it != cache.constEnd())
        return it.value();
    QSet<QString> spalten;
    TVerbindung &v = Verbindung(t->Datenbank);
    if (!v.Verbunden())
        return spalten;
    QSqlQuery q(v.Db());
    q.prepare(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$FIELD_TYPE = 261 AND F.RDB$FIELD_SUB_TYPE = 1"));
    q.addBindValue(tabelle);
    if (q.exec()) {
        while (q.next())
            spalten.insert(q.value(0).toString());
        // Only a successful answer is kept, even an empty set; a closed connection or a failed
        // query is asked again next time.
        cache.insert(tabelle, spalten);
    }
    return spalten;
}
