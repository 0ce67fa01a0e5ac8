/*
 * Calls the Firebird C API directly to create, drop and inspect databases and to run server
 * services, turning failed status vectors into TDatenbankFehler with a German first line. The
 * database functions build a parameter block, attach, do one thing and detach. TFbDienst keeps one
 * service handle: an action fills a request block, starten attaches on demand and submits it, and
 * the reply is then read from the same handle. One background thread may hold an attachment to
 * warm the engine up; the public functions that attach end it first through FbVorwaermenAbwarten.
 */
#include "platform/firebird/firebird.h"
#include "foundation/dateischreiben.h"
#include "platform/firebird/icusuche.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <ibase.h>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <type_traits>
#include <sys/stat.h>
#include <unistd.h>

// The header stores the service handle as a plain unsigned int without including ibase.h, so the
// build must stop where the client's handle type differs.
static_assert(std::is_same_v<FB_API_HANDLE, unsigned int>, "64-bit client handles expected");

namespace {

// fb_interpret moves p forward through the status vector, one message per call, and returns 0 at
// the end. A vector without messages gives an empty string.
QString statusText(const ISC_STATUS *status)
{
    QStringList zeilen;
    const ISC_STATUS *p = status;
    char puffer[1024];
    while (fb_interpret(puffer, sizeof puffer, &p) > 0)
        zeilen << QString::fromLocal8Bit(puffer);
    return zeilen.join(QStringLiteral("\n"));
}

// Never returns, so a failure branch can end with it. The status must still hold the failed call's
// result, which is why cleanup calls elsewhere use a second array.
[[noreturn]] void fehler(const QString &was, const ISC_STATUS *status)
{
    const QString server = statusText(status);
    throw TDatenbankFehler(server.isEmpty() ? was : was + QStringLiteral(":\n") + server);
}

// Parameter blocks: a tag, a length (one byte in DPBs, two bytes in service requests) and bytes.
void kurz(QByteArray &b, char tag, const QByteArray &wert)
{
    b.append(tag);
    // Length byte and data are cut alike, so the block stays parseable: a value of 300 bytes is
    // written as length 255 and its first 255 bytes.
    b.append(static_cast<char>(qMin<qsizetype>(wert.size(), 255)));
    b.append(wert.left(255));
}

void lang(QByteArray &b, char tag, const QByteArray &wert)
{
    b.append(tag);
    // The length goes out low byte first: 300 is 0x012C and becomes 2C 01. Longer values are cut
    // at 65535 bytes, the most two bytes can express.
    const auto n = static_cast<quint16>(qMin<qsizetype>(wert.size(), 65535));
    b.append(static_cast<char>(n & 0xFF));
    b.append(static_cast<char>(n >> 8));
    b.append(wert.left(n));
}

// Four bytes, low byte first and without a length, as service requests expect: 4096 becomes 00 10
// 00 00. In a database parameter block use dpbZahl instead.
void zahl(QByteArray &b, char tag, quint32 wert)
{
    b.append(tag);
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

// A number in a database parameter block carries its length byte.
void dpbZahl(QByteArray &b, char tag, quint32 wert)
{
    b.append(tag);
    // The length is fixed at 4, so page size 8192 becomes the tag, 04, then 00 20 00 00.
    b.append(static_cast<char>(4));
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

QByteArray dpb(const QString &benutzer, const QString &kennwort)
{
    QByteArray b;
    // The version byte has to come first; callers may append further entries to the returned
    // block, in any number.
    b.append(static_cast<char>(isc_dpb_version1));
    kurz(b, isc_dpb_user_name, benutzer.toUtf8());
    kurz(b, isc_dpb_password, kennwort.toUtf8());
    return b;
}

// The caller owns the returned handle and must detach it or drop the database. On failure nothing
// is returned and `was` becomes the first line of the exception.
isc_db_handle anmelden(const QString &name, const QString &benutzer, const QString &kennwort, const QString &was)
{
    const QByteArray b = dpb(benutzer, kennwort);
    const QByteArray pfad = name.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, static_cast<short>(pfad.size()), pfad.constData(), &db,
                            static_cast<short>(b.size()), b.constData()))
        fehler(was, status);
    return db;
}

// Local part of a name: "host:path" gives path; a plain path gives itself.
QString ortsteil(const QString &name)
{
    // "srv:/data/a.fdb" gives "/data/a.fdb". A name starting with a slash stays whole even with a
    // colon in it, and so does one whose first character is the colon.
    const int i = name.indexOf(QLatin1Char(':'));
    if (i > 0 && !name.startsWith(QLatin1Char('/')))
        return name.mid(i + 1);
    return name;
}

// Guards checks on the local file system, which would say nothing about a path on another host.
bool istEntfernt(const QString &name) { return ortsteil(name) != name; }

// The warming thread. It holds its attachment until it is let go, so the next attachment
// finds the database open; joined before the program's own use of the engine and at exit.
struct TVorwaermen {
    // Guards both flags. The one condition variable serves both directions: the thread announces
    // Verbunden, beenden announces Loslassen.
    std::mutex Sperre;
    std::condition_variable Wechsel;
    std::thread Faden;
    bool Verbunden = false;   // the thread's attempt is over
    bool Loslassen = false;
    void beenden()
    {
        {
            // The lock must be released before the join: the thread needs it to wake from its
            // wait, so joining while holding it would deadlock.
            const std::lock_guard<std::mutex> g(Sperre);
            Loslassen = true;
        }
        Wechsel.notify_all();
        // Not joinable when no thread was started or it was joined already, which makes repeated
        // calls harmless.
        if (Faden.joinable())
            Faden.join();
    }
    // Destroying a std::thread that is still joinable terminates the program, so the join has to
    // happen here at the latest.
    ~TVorwaermen() { beenden(); }
};

TVorwaermen &vorwaermen()
{
    static TVorwaermen v;
    return v;
}

} // namespace

void FbVorwaermenStarten(const QString &datei)
{
    if (datei.isEmpty())
        return;
    // Assigning to a std::thread that is still joinable would terminate the program. With the old
    // thread gone, the flags below can also be reset without the lock.
    FbVorwaermenAbwarten();
    FirebirdUmgebungVorbereiten();   // sets the environment before the thread reads it
    QByteArray b;
    b.append(static_cast<char>(isc_dpb_version1));
    kurz(b, isc_dpb_user_name, QByteArrayLiteral("SYSDBA"));
    kurz(b, isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    // the embedded engine alone: no server, no network, no password exchange
    kurz(b, isc_dpb_config, QByteArrayLiteral("Providers = Engine12"));
    const QByteArray pfad = datei.toUtf8();
    TVorwaermen &v = vorwaermen();
    v.Verbunden = v.Loslassen = false;
    // The block and the path are captured by copy because the thread outlives this call; the
    // reference to v is good because it names the static object.
    v.Faden = std::thread([&v, b, pfad] {
        // Runs before the attachment so that the list of ICU names is already read when the engine
        // starts looking for its library.
        IcuSucheVorbereiten();
        ISC_STATUS_ARRAY status{};
        isc_db_handle db = 0;
        const bool ok = isc_attach_database(status, static_cast<short>(pfad.size()), pfad.constData(), &db,
                                            static_cast<short>(b.size()), b.constData()) == 0;
        std::unique_lock<std::mutex> g(v.Sperre);
        // Set after a failed attachment too; otherwise FbVorwaermenBereit would wait forever.
        v.Verbunden = true;
        v.Wechsel.notify_all();
        // The predicate is checked before sleeping, so a release requested while the attachment
        // was still being made is not lost.
        v.Wechsel.wait(g, [&v] { return v.Loslassen; });
        // Detaching happens without the lock, so the status functions are not blocked by it.
        // beenden still waits for it through the join.
        g.unlock();
        if (ok)
            isc_detach_database(status, &db);
    });
}

void FbVorwaermenBereit()
{
    TVorwaermen &v = vorwaermen();
    std::unique_lock<std::mutex> g(v.Sperre);
    // Without a thread nobody would ever set Verbunden, hence the check before waiting. The wait
    // gives the lock up, so the thread can set the flag.
    if (v.Faden.joinable())
        v.Wechsel.wait(g, [&v] { return v.Verbunden; });
}

bool FbVorwaermenLaeuft()
{
    TVorwaermen &v = vorwaermen();
    const std::lock_guard<std::mutex> g(v.Sperre);
    return v.Faden.joinable() && !v.Verbunden;
}

void FbVorwaermenAbwarten()
{
    vorwaermen().beenden();
}

void FirebirdUmgebungVorbereiten()
{
    // A value set by the user or by an earlier call is kept.
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    // The engine's default lock folder; it creates it itself when it may.
    const QFileInfo standard(QStringLiteral("/tmp/firebird"));
    // An existing path must be a folder this user can read, write and enter; one left by another
    // user may fail that. If it is missing, it is enough that /tmp lets the engine create it.
    if (standard.exists() ? (standard.isDir() && ::access("/tmp/firebird", R_OK | W_OK | X_OK) == 0)
                          : ::access("/tmp", W_OK | X_OK) == 0)
        return;
    QString basis = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (basis.isEmpty())
        basis = QDir::homePath();
    const QString ordner = basis + QStringLiteral("/firebird");
    QDir().mkpath(ordner);
    FbVorwaermenAbwarten();   // no thread of the engine reads the environment meanwhile
    qputenv("FIREBIRD_LOCK", QFile::encodeName(ordner));
}

void FbSignalabschaltungAbweisen()
{
    // Becomes true only when the registration succeeded, so a failed attempt is repeated at the
    // next call while a successful one is never registered twice.
    static bool angemeldet = false;
    if (angemeldet)
        return;
    FbVorwaermenAbwarten();
    ISC_STATUS_ARRAY status{};
    // A nonzero answer to fb_shut_confirmation refuses the shutdown. Only the signal reason is
    // refused; other shutdowns get 0 and go ahead.
    const FB_SHUTDOWN_CALLBACK abweisen = [](const int grund, const int, void *) -> int {
        return grund == fb_shutrsn_signal ? 1 : 0;
    };
    angemeldet = fb_shutdown_callback(status, abweisen, fb_shut_confirmation, nullptr) == 0;
}

void FbDatenbankErstellen(const QString &name, const QString &benutzer, const QString &kennwort,
                          int seitengroesse)
{
    FbVorwaermenAbwarten();
    FirebirdUmgebungVorbereiten();
    const QString was = QStringLiteral("Die Datenbank \"%1\" konnte nicht angelegt werden").arg(name);
    if (!istEntfernt(name) && QFileInfo::exists(name))
        throw TDatenbankFehler(was + QStringLiteral(":\nDie Datei ist bereits vorhanden."));
    QByteArray b = dpb(benutzer, kennwort);
    // Negative sizes become 0 first, since -1 cast to unsigned would ask for 4294967295 bytes.
    dpbZahl(b, isc_dpb_page_size, static_cast<quint32>(qMax(seitengroesse, 0)));
    dpbZahl(b, isc_dpb_sql_dialect, 3);
    kurz(b, isc_dpb_set_db_charset, QByteArrayLiteral("UTF8"));
    kurz(b, isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    const QByteArray pfad = name.toUtf8();
    if (isc_create_database(status, static_cast<short>(pfad.size()), pfad.constData(), &db,
                            static_cast<short>(b.size()), b.constData(), 0))
        fehler(was, status);
    // A failure to detach is ignored here: the database has been created by then.
    ISC_STATUS_ARRAY s2{};
    isc_detach_database(s2, &db);
    // the engine makes it readable for its group
    if (!istEntfernt(name) && ImPrivatenOrdner(name))
        (void)::chmod(QFile::encodeName(name).constData(), 0600);
}

void FbDatenbankEntfernen(const QString &name, const QString &benutzer, const QString &kennwort)
{
    FbVorwaermenAbwarten();
    FirebirdUmgebungVorbereiten();
    const QString was = QStringLiteral("Die Datenbank \"%1\" konnte nicht gelöscht werden").arg(name);
    isc_db_handle db = anmelden(name, benutzer, kennwort, was);
    ISC_STATUS_ARRAY status{};
    // A successful drop also ends the attachment, so only the failure branch detaches. It uses its
    // own status array to keep the drop's error for the message.
    if (isc_drop_database(status, &db)) {
        ISC_STATUS_ARRAY s2{};
        isc_detach_database(s2, &db);
        fehler(was, status);
    }
}

int FbSeitengroesse(const QString &name, const QString &benutzer, const QString &kennwort)
{
    FbVorwaermenAbwarten();
    FirebirdUmgebungVorbereiten();
    const QString was = QStringLiteral("Die Datenbank \"%1\" konnte nicht geöffnet werden").arg(name);
    isc_db_handle db = anmelden(name, benutzer, kennwort, was);
    ISC_STATUS_ARRAY status{};
    const char frage[] = {isc_info_page_size, isc_info_end};
    char antwort[64] = {};
    // Stays 0 when the query fails or answers with another item; only a failed attachment throws.
    int groesse = 0;
    if (isc_database_info(status, &db, sizeof frage, frage, sizeof antwort, antwort) == 0
        && antwort[0] == isc_info_page_size) {
        // The reply is the item byte, a two-byte length and the value, low byte first: length 04
        // 00 followed by 00 20 00 00 yields 8192.
        const int n = isc_vax_integer(antwort + 1, 2);
        groesse = isc_vax_integer(antwort + 3, static_cast<short>(n));
    }
    ISC_STATUS_ARRAY s2{};
    isc_detach_database(s2, &db);
    return groesse;
}

// --- services --------------------------------------------------------------------------------

TFbDienst::TFbDienst(const QString &server, const QString &benutzer, const QString &kennwort)
    : m_server(server), m_benutzer(benutzer), m_kennwort(kennwort)
{
}

// Trennen ignores the result of the detach, so no exception leaves the destructor.
TFbDienst::~TFbDienst() { Trennen(); }

void TFbDienst::Verbinden()
{
    // starten and infoText call this every time, so callers need not connect explicitly and an
    // open handle is reused.
    if (m_handle)
        return;
    FbVorwaermenAbwarten();
    FirebirdUmgebungVorbereiten();
    QByteArray b;
    b.append(static_cast<char>(isc_spb_version));
    b.append(static_cast<char>(isc_spb_current_version));
    kurz(b, isc_spb_user_name, m_benutzer.toUtf8());
    kurz(b, isc_spb_password, m_kennwort.toUtf8());
    // Server "srv" gives "srv:service_mgr"; an empty server name gives "service_mgr" alone.
    const QByteArray dienst = (m_server.isEmpty() ? QString() : m_server + QLatin1Char(':')).toUtf8()
                              + QByteArrayLiteral("service_mgr");
    ISC_STATUS_ARRAY status{};
    isc_svc_handle h = 0;
    if (isc_service_attach(status, static_cast<unsigned short>(dienst.size()), dienst.constData(), &h,
                           static_cast<unsigned short>(b.size()), b.constData()))
        fehler(QStringLiteral("Keine Verbindung zum Datenbankserver"), status);
    // Stored only after success, so Verbunden() stays false when the attachment failed.
    m_handle = h;
}

void TFbDienst::Trennen()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status{};
    isc_svc_handle h = m_handle;
    isc_service_detach(status, &h);
    // Cleared even if the detach failed, so the next Verbinden opens a new connection.
    m_handle = 0;
}

QString TFbDienst::infoText(char art)
{
    Verbinden();
    const char frage[] = {art};
    char antwort[1024] = {};
    ISC_STATUS_ARRAY status{};
    isc_svc_handle h = m_handle;
    if (isc_service_query(status, &h, nullptr, 0, nullptr, sizeof frage, frage, sizeof antwort, antwort))
        fehler(QStringLiteral("Die Servereigenschaften konnten nicht gelesen werden"), status);
    // A reply that does not begin with the requested item counts as no answer and gives an empty
    // string, not an error.
    if (antwort[0] != art)
        return QString();
    const int n = isc_vax_integer(antwort + 1, 2);
    // Three bytes of the buffer are item and length, so at most 1021 bytes of text can follow; the
    // bound keeps the read inside it.
    return QString::fromUtf8(antwort + 3, qBound(0, n, static_cast<int>(sizeof antwort) - 3));
}

QString TFbDienst::ServerVersion() { return infoText(isc_info_svc_server_version); }
QString TFbDienst::Implementierung() { return infoText(isc_info_svc_implementation); }

// Returns once the server has accepted the request, not when the task is done. The outcome must be
// read from the same handle afterwards.
void TFbDienst::starten(const QByteArray &spb, const QString &was)
{
    Verbinden();
    ISC_STATUS_ARRAY status{};
    isc_svc_handle h = m_handle;
    if (isc_service_start(status, &h, nullptr, static_cast<unsigned short>(spb.size()), spb.constData()))
        fehler(was, status);
}

// Reads the service's output lines until it has finished. The server reports a failure of the
// task in the status of a query, or only in the lines (a backup file that ends too soon: the
// restore stops without its closing line).
void TFbDienst::ausgabeAbwarten(const QString &was, const char *abschluss)
{
    QStringList zeilen;
    const char frage[] = {isc_info_svc_line};
    QByteArray antwort(16384, '\0');
    for (;;) {
        ISC_STATUS_ARRAY status{};
        isc_svc_handle h = m_handle;
        if (isc_service_query(status, &h, nullptr, 0, nullptr, sizeof frage, frage,
                              static_cast<unsigned short>(antwort.size()), antwort.data()))
            fehler(was, status);
        const char *p = antwort.constData();
        // Each query delivers one line. Another item or a line of length 0 marks the end of the
        // output.
        if (*p != isc_info_svc_line)
            break;
        const int n = qBound(0, static_cast<int>(isc_vax_integer(p + 1, 2)), static_cast<int>(antwort.size()) - 3);
        if (n == 0)
            break;
        zeilen << QString::fromUtf8(p + 3, n).trimmed();
    }
    // Without `abschluss` nothing is missed. The match is by substring, so text the server puts
    // around the closing words does not matter.
    const bool fehlt = abschluss && std::none_of(zeilen.cbegin(), zeilen.cend(), [abschluss](const QString &z) {
        return z.contains(QLatin1String(abschluss));
    });
    QStringList meldung;
    for (const QString &z : zeilen)
        if (z.contains(QLatin1String("ERROR:")))
            meldung << z;
    // Used only when no ERROR line explains the failure. Of ten lines the last three, from index
    // 7, are added; with fewer than three the start is negative and mid returns them all.
    if (fehlt && meldung.isEmpty())
        meldung << QStringLiteral("Der Server hat die Arbeit nicht abgeschlossen.") << zeilen.mid(zeilen.size() - 3);
    if (!meldung.isEmpty())
        throw TDatenbankFehler(was + QStringLiteral(":\n") + meldung.join(QLatin1Char('\n')));
}

void TFbDienst::Sichern(const QString &datenbank, const QString &datei)
{
    const QString was = QStringLiteral("Die Datensicherung von \"%1\" ist fehlgeschlagen").arg(datenbank);
    QByteArray b;
    b.append(static_cast<char>(isc_action_svc_backup));
    lang(b, isc_spb_dbname, datenbank.toUtf8());
    lang(b, isc_spb_bkp_file, datei.toUtf8());
    // Verbose makes the server send its progress lines. Without it the closing line would not
    // arrive and a good backup would be reported as failed.
    b.append(static_cast<char>(isc_spb_verbose));
    starten(b, was);
    ausgabeAbwarten(was, "closing file, committing, and finishing");
}

void TFbDienst::Wiederherstellen(const QString &datei, const QString &datenbank, bool ersetzen)
{
    const QString was = QStringLiteral("Die Wiederherstellung von \"%1\" ist fehlgeschlagen").arg(datenbank);
    QByteArray b;
    b.append(static_cast<char>(isc_action_svc_restore));
    lang(b, isc_spb_bkp_file, datei.toUtf8());
    lang(b, isc_spb_dbname, datenbank.toUtf8());
    // With the create option the server refuses a database that already exists; replace overwrites
    // it.
    zahl(b, isc_spb_options, ersetzen ? isc_spb_res_replace : isc_spb_res_create);
    b.append(static_cast<char>(isc_spb_verbose));
    starten(b, was);
    ausgabeAbwarten(was, "finishing, closing, and going home");
}

void TFbDienst::Herunterfahren(const QString &datenbank, int sekunden)
{
    const QString was = QStringLiteral("Die Datenbank \"%1\" konnte nicht heruntergefahren werden").arg(datenbank);
    QByteArray b;
    b.append(static_cast<char>(isc_action_svc_properties));
    lang(b, isc_spb_dbname, datenbank.toUtf8());
    // A negative waiting time is treated as 0, before the cast could turn it into a huge one.
    zahl(b, isc_spb_prp_shutdown_db, static_cast<quint32>(qMax(sekunden, 0)));
    starten(b, was);
    ausgabeAbwarten(was);
}

void TFbDienst::Online(const QString &datenbank)
{
    const QString was = QStringLiteral("Die Datenbank \"%1\" konnte nicht online geschaltet werden").arg(datenbank);
    QByteArray b;
    b.append(static_cast<char>(isc_action_svc_properties));
    lang(b, isc_spb_dbname, datenbank.toUtf8());
    zahl(b, isc_spb_options, isc_spb_prp_db_online);
    starten(b, was);
    ausgabeAbwarten(was);
}

QStringList TFbDienst::Benutzerliste()
{
    const QString was = QStringLiteral("Die Benutzer des Datenbankservers konnten nicht gelesen werden");
    QByteArray b;
    b.append(static_cast<char>(isc_action_svc_display_user));
    starten(b, was);
    QStringList namen;
    const char frage[] = {isc_info_svc_get_users};
    // 65535 is the largest buffer size the unsigned short parameter can carry. The list is taken
    // from this single reply.
    QByteArray antwort(65535, '\0');
    ISC_STATUS_ARRAY status{};
    isc_svc_handle h = m_handle;
    if (isc_service_query(status, &h, nullptr, 0, nullptr, sizeof frage, frage,
                          static_cast<unsigned short>(antwort.size()), antwort.data()))
        fehler(was, status);
    const char *p = antwort.constData();
    const char *ende = p + antwort.size();
    if (*p != isc_info_svc_get_users)
        return namen;
    const int gesamt = isc_vax_integer(p + 1, 2);
    p += 3;
    // The end is the smaller of the announced length and the buffer, so the loop does not run past
    // either.
    ende = qMin(ende, p + gesamt);
    while (p < ende) {
        const char tag = *p++;
        // These entries are four-byte numbers without a length. Reading their first two bytes as a
        // length would throw the walk off for the rest of the list.
        if (tag == isc_spb_sec_userid || tag == isc_spb_sec_groupid || tag == isc_spb_sec_admin) {
            p += 4;
            continue;
        }
        if (p + 2 > ende)
            break;
        const int n = isc_vax_integer(p, 2);
        p += 2;
        if (tag == isc_spb_sec_username)
            namen << QString::fromUtf8(p, qMin(n, static_cast<int>(ende - p)));
        // Other text entries are skipped by their length. For the name SYSDBA the walk advances 9
        // bytes: tag 1, length 2, text 6.
        p += n;
    }
    return namen;
}

void TFbDienst::KennwortAendern(const QString &benutzer, const QString &kennwort)
{
    const QString was = QStringLiteral("Das Kennwort des Benutzers \"%1\" konnte nicht geändert werden").arg(benutzer);
    QByteArray b;
    b.append(static_cast<char>(isc_action_svc_modify_user));
    lang(b, isc_spb_sec_username, benutzer.toUtf8());
    lang(b, isc_spb_sec_password, kennwort.toUtf8());
    starten(b, was);
    // starten only confirms that the request was accepted; a refusal by the user management can
    // still show up while the output is read.
    ausgabeAbwarten(was);
}
