/*
 * Drives FTP over a single libcurl handle, which m_curl owns from FtpVerbinden until FtpTrennen;
 * keeping the handle lets the requests in between share one login. An operation builds its address
 * with ordnerUrl, which throws without a connection, sets its options, runs ausfuehren and then
 * undoes the options that would disturb the next request. Failures after the login travel as
 * TWebFehler, while a failed login only returns false. Einstellen has to come before FtpVerbinden,
 * because the connection options are applied only there.
 */
#include "comms/web/ftpklient.h"
#include "foundation/dateischreiben.h"
#include "comms/curlbibliothek.h"

#include "foundation/state.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>


// Shared by the whole program, not per client: raised by FtpVerbinden, lowered by FtpTrennen or a
// failed login, and tested by FtpHochladen before it starts.
bool FtpBeschaeftigt = false;

// Built on the first call and then shared, so a change made through the reference is seen by every
// later caller.
TWebAuftrag &WebAuftrag()
{
    static TWebAuftrag a;
    return a;
}

void UploaddateiSchreiben(const QString &pfad, const QByteArray &inhalt, bool geheim)
{
    // Turns the writer's false and error text into the exception that the upload code catches.
    QString fehler;
    if (!DateiSchreiben(pfad, inhalt, &fehler, geheim ? TDateiart::Geheim : TDateiart::Normal))
        throw TWebFehler{fehler};
}

namespace {

constexpr int StandardTimeoutMs = 30000;

CURL *handle(void *p) { return static_cast<CURL *>(p); }

size_t dateiLesen(char *ziel, size_t groesse, size_t anzahl, void *quelle)
{
    // QFile::read gives -1 on an error, which must become libcurl's abort code; cast to size_t it
    // would look like a huge count. A result of 0 tells libcurl that the upload data has ended.
    const qint64 n = static_cast<QFile *>(quelle)->read(ziel, static_cast<qint64>(groesse * anzahl));
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

QString fehlertext(CURLcode rc, const char *puffer)
{
    // libcurl fills the buffer only when it has details; an empty one falls back to the general
    // text for the code.
    return QStringLiteral("FTP-Fehler: %1").arg(QString::fromUtf8(puffer[0] ? puffer : CurlFunktionen().easy_strerror(rc)));
}

} // namespace

TFtpKlient::TFtpKlient() = default;

TFtpKlient::~TFtpKlient()
{
    if (m_curl)
        CurlFunktionen().easy_cleanup(handle(m_curl));
}

void TFtpKlient::Einstellen(const TFtpDef &def) { m_def = def; }

int TFtpKlient::TimeoutMs() const { return m_def.Timeout > 0 ? m_def.Timeout : StandardTimeoutMs; }

void TFtpKlient::melden(const QString &text) const
{
    if (Status)
        Status(text);
}

QStringList TFtpKlient::Pfadteile(const QString &ordner)
{
    // Both slash kinds separate and empty parts vanish, so "/a//b\c" gives a, b, c, and "" or "/"
    // gives no parts, meaning the login folder.
    return ordner.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
}

void TFtpKlient::grundeinstellungen()
{
    CURL *c = handle(m_curl);
    const long ms = TimeoutMs();
    // Rounded up, because these two options take whole seconds: 1500 ms gives (1500 + 999) / 1000
    // = 2, and even 1 ms gives 1 rather than 0, which would not set the wanted limit.
    const long sekunden = (ms + 999) / 1000;
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    CurlFunktionen().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    CurlFunktionen().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
    CurlFunktionen().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, sekunden);
    // Together with the next option this ends a stalled transfer: less than 1 byte per second for
    // the whole time-out. A slow but moving transfer may take as long as it needs.
    CurlFunktionen().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    CurlFunktionen().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, sekunden);
    // the login is sent in clear only when the user allows plain FTP (the program's setting)
    CurlFunktionen().easy_setopt(c, CURLOPT_USE_SSL,
                                 static_cast<long>(FtpEinstellungen.OhneTls ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // One CWD per path part, so the folders are entered step by step from the login folder.
    CurlFunktionen().easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_MULTICWD));
    // Passive mode is libcurl's default; "-" switches to active mode with the address of the
    // machine's own end of the connection.
    if (!m_def.Passiv)
        CurlFunktionen().easy_setopt(c, CURLOPT_FTPPORT, "-");
    if (m_def.Proxy && !m_def.ProxyHost.isEmpty()) {
        // Reached through an HTTP proxy tunnel.
        const QByteArray proxy = m_def.ProxyHost.toUtf8();
        // libcurl copies string options, so the local byte arrays here and in FtpVerbinden may end
        // with their block.
        CurlFunktionen().easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        CurlFunktionen().easy_setopt(c, CURLOPT_PROXYPORT, static_cast<long>(m_def.ProxyPort));
        CurlFunktionen().easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
        if (!m_def.ProxyBenutzer.isEmpty()) {
            const QByteArray u = m_def.ProxyBenutzer.toUtf8(), p = m_def.ProxyPasswort.toUtf8();
            CurlFunktionen().easy_setopt(c, CURLOPT_PROXYUSERNAME, u.constData());
            CurlFunktionen().easy_setopt(c, CURLOPT_PROXYPASSWORD, p.constData());
        }
    }
}

bool TFtpKlient::FtpVerbinden(const TWebAuftrag &a)
{
    // An open connection is left untouched: a second call returns false and does not log in again.
    if (a.FtpHost.isEmpty() || a.FtpBenutzer.isEmpty() || a.FtpPasswort.isEmpty() || m_curl)
        return false;
    QString fehler;
    if (!CurlLaden(&fehler)) {
        melden(fehler);
        return false;
    }
    m_curl = CurlFunktionen().easy_init();
    if (!m_curl)
        return false;
    FtpBeschaeftigt = true;
    CURL *c = handle(m_curl);
    // Works on m_curl, so it can run only after the handle has been stored.
    grundeinstellungen();
    const int port = a.FtpPort > 0 ? a.FtpPort : 21;
    m_basis = QStringLiteral("ftp://%1:%2/").arg(a.FtpHost).arg(port);
    const QByteArray url = m_basis.toUtf8(), benutzer = a.FtpBenutzer.toUtf8(), kennwort = a.FtpPasswort.toUtf8();
    char puffer[CURL_ERROR_SIZE] = {};
    // Unlike strings, this buffer is not copied: libcurl writes into it during the request. It has
    // to be detached before this method returns, or the kept handle would point to dead stack
    // memory.
    CurlFunktionen().easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
    CurlFunktionen().easy_setopt(c, CURLOPT_URL, url.constData());
    CurlFunktionen().easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
    CurlFunktionen().easy_setopt(c, CURLOPT_PASSWORD, kennwort.constData());
    // Without a body the request only connects and logs in. It is set back below, as later
    // listings and downloads need their data.
    CurlFunktionen().easy_setopt(c, CURLOPT_NOBODY, 1L);
    melden(QStringLiteral("User wird überprüft"));
    melden(QStringLiteral("Verbindung wird versucht"));
    const CURLcode rc = CurlFunktionen().easy_perform(c);
    CurlFunktionen().easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    CurlFunktionen().easy_setopt(c, CURLOPT_NOBODY, 0L);
    if (rc != CURLE_OK) {
        // Dropping the handle makes Verbunden() false again, so a later attempt can start afresh.
        CurlFunktionen().easy_cleanup(c);
        m_curl = nullptr;
        FtpBeschaeftigt = false;
        // This code appears when TLS is demanded and the server does not offer it; other login
        // errors give no status text.
        if (rc == CURLE_USE_SSL_FAILED)
            melden(OhneTlsText);
        return false;
    }
    melden(QStringLiteral("verbunden"));
    return true;
}

void TFtpKlient::FtpTrennen()
{
    // Without a connection nothing happens, so the dialog may call this both on closing and from
    // its destructor.
    if (!m_curl)
        return;
    CurlFunktionen().easy_cleanup(handle(m_curl));   // sends QUIT
    m_curl = nullptr;
    melden(QStringLiteral("Verbindung getrennt"));
    melden(QStringLiteral("Übertragung beendet"));
    // Lowered last: whoever receives the two status texts still sees the flag raised, though
    // Verbunden() is already false.
    FtpBeschaeftigt = false;
}

QString TFtpKlient::ausfuehren(const QByteArray &url)
{
    CURL *c = handle(m_curl);
    // Local to one request, so it is attached and detached here; the error text is built while the
    // buffer still exists.
    char puffer[CURL_ERROR_SIZE] = {};
    CurlFunktionen().easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
    CurlFunktionen().easy_setopt(c, CURLOPT_URL, url.constData());
    const CURLcode rc = CurlFunktionen().easy_perform(c);
    CurlFunktionen().easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    return rc == CURLE_OK ? QString() : fehlertext(rc, puffer);
}

QString TFtpKlient::ordnerUrl(const QString &ordner) const
{
    if (!m_curl)
        throw TWebFehler{QStringLiteral("FTP-Fehler: keine Verbindung")};
    QString pfad = m_basis;
    for (const QString &teil : Pfadteile(ordner))
        pfad += QString::fromLatin1(QUrl::toPercentEncoding(teil)) + QLatin1Char('/');
    return pfad;
}

QByteArray TFtpKlient::lesen(const QString &url, bool nurNamen)
{
    CURL *c = handle(m_curl);
    QByteArray inhalt;
    // 1 asks for bare names (NLST), 0 for the detailed lines (LIST).
    CurlFunktionen().easy_setopt(c, CURLOPT_DIRLISTONLY, nurNamen ? 1L : 0L);
    CurlFunktionen().easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char *p, size_t g, size_t n, void *ziel) {
        static_cast<QByteArray *>(ziel)->append(p, static_cast<qsizetype>(g * n));
        // Any other count than the one received would make libcurl abort the transfer.
        return g * n;
    });
    CurlFunktionen().easy_setopt(c, CURLOPT_WRITEDATA, &inhalt);
    const QString fehler = ausfuehren(url.toUtf8());
    CurlFunktionen().easy_setopt(c, CURLOPT_DIRLISTONLY, 0L);
    // Detached before the error is thrown, because inhalt ends with this call while the handle
    // lives on.
    CurlFunktionen().easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
    if (!fehler.isEmpty())
        throw TWebFehler{fehler};
    return inhalt;
}

TFtpListe TFtpKlient::Auflisten(const QString &ordner)
{
    const QString url = ordnerUrl(ordner);
    const auto zeilen = [](const QByteArray &b) {
        return QString::fromUtf8(b).split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
    };
    // Two transfers over the same login; the braces guarantee that LIST runs before NLST.
    return {zeilen(lesen(url, false)), zeilen(lesen(url, true))};
}

void TFtpKlient::Speichern(const QString &ordner, const QList<TDatei> &dateien)
{
    const QString pfad = ordnerUrl(ordner);
    CURL *c = handle(m_curl);
    // Stops at the first file that cannot be opened or sent; files stored before it stay on the
    // server.
    for (const TDatei &d : dateien) {
        QFile datei(d.Lokal);
        if (!datei.open(QIODevice::ReadOnly))
            throw TWebFehler{QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(d.Lokal)};
        melden(QStringLiteral("Bitte warten !"));
        CurlFunktionen().easy_setopt(c, CURLOPT_UPLOAD, 1L);
        CurlFunktionen().easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
        CurlFunktionen().easy_setopt(c, CURLOPT_READFUNCTION, dateiLesen);
        CurlFunktionen().easy_setopt(c, CURLOPT_READDATA, &datei);
        // Tells libcurl how many bytes to expect from dateiLesen.
        CurlFunktionen().easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(datei.size()));
        const QString fehler = ausfuehren((pfad + QString::fromLatin1(QUrl::toPercentEncoding(d.Name))).toUtf8());
        // Reset before a possible throw, or the next listing would run as an upload reading from a
        // closed file.
        CurlFunktionen().easy_setopt(c, CURLOPT_UPLOAD, 0L);
        CurlFunktionen().easy_setopt(c, CURLOPT_READDATA, nullptr);
        if (!fehler.isEmpty())
            throw TWebFehler{fehler};
    }
}

void TFtpKlient::Holen(const QString &ordner, const QString &name, const QString &lokal)
{
    const QString pfad = ordnerUrl(ordner);
    // kept in memory and written whole, so a broken transfer leaves the old local file
    QByteArray daten;
    CURL *c = handle(m_curl);
    melden(QStringLiteral("Bitte warten !"));
    // Binary transfer, so line ends and bytes arrive unchanged.
    CurlFunktionen().easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    CurlFunktionen().easy_setopt(c, CURLOPT_WRITEFUNCTION, +[](char *p, size_t g, size_t n, void *ziel) {
        static_cast<QByteArray *>(ziel)->append(p, static_cast<qsizetype>(g * n));
        return g * n;
    });
    CurlFunktionen().easy_setopt(c, CURLOPT_WRITEDATA, &daten);
    const QString fehler = ausfuehren((pfad + QString::fromLatin1(QUrl::toPercentEncoding(name))).toUtf8());
    CurlFunktionen().easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
    if (!fehler.isEmpty())
        throw TWebFehler{fehler};
    // Reached only after a complete transfer; a local write error is thrown in the same way as a
    // server error.
    QString schreibfehler;
    if (!DateiSchreiben(lokal, daten, &schreibfehler))
        throw TWebFehler{schreibfehler};
    melden(QStringLiteral("Datentransfer fertig"));
}

void TFtpKlient::Befehle(const QString &ordner, const QStringList &befehle)
{
    const QString pfad = ordnerUrl(ordner);
    CURL *c = handle(m_curl);
    QList<QByteArray> texte;
    curl_slist *liste = nullptr;
    for (const QString &b : befehle) {
        // a line break would smuggle in a further command
        if (b.contains(QLatin1Char('\r')) || b.contains(QLatin1Char('\n')))
            throw TWebFehler{QStringLiteral("FTP-Fehler: ungültiger Name")};
        texte << b.toUtf8();
        liste = CurlFunktionen().slist_append(liste, texte.last().constData());
    }
    // after the change into the folder, without a transfer
    CurlFunktionen().easy_setopt(c, CURLOPT_POSTQUOTE, liste);
    CurlFunktionen().easy_setopt(c, CURLOPT_NOBODY, 1L);
    const QString fehler = ausfuehren(pfad.toUtf8());
    CurlFunktionen().easy_setopt(c, CURLOPT_NOBODY, 0L);
    // The handle must let go of the list before it is freed.
    CurlFunktionen().easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
    CurlFunktionen().slist_free_all(liste);
    if (!fehler.isEmpty())
        throw TWebFehler{fehler};
}

bool FtpHochladen(TFtpKlient &klient, const TWebAuftrag &auftrag, const QList<TFtpKlient::TDatei> &dateien)
{
    // The flag is tested first, so a busy program does not even try to log in.
    if (FtpBeschaeftigt || !klient.FtpVerbinden(auftrag))
        return false;
    try {
        klient.Speichern(auftrag.Pfad, dateien);
    } catch (...) {
        // Disconnects before passing the error on; otherwise the busy flag would stay raised and
        // block later uploads.
        klient.FtpTrennen();
        throw;
    }
    klient.FtpTrennen();
    return true;
}
