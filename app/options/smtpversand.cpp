/*
 * Builds an HTML mail as one byte string and sends it with libcurl, blocking the caller until the
 * transfer ends. SmtpSenden checks host and recipient, picks the kind of encryption, has
 * SmtpNachrichtText write header and body, and lets libcurl fetch the result piece by piece
 * through lesen. The helpers at the top keep header values on one line and encode them.
 */
#include "app/options/smtpversand.h"

#include <QDateTime>
#include <QLocale>
#include <curl/curl.h>
#include <mutex>

namespace {

// A line break in a value would end its header and begin another one. Each CR and LF becomes a
// space, so "a\nb" turns into "a b".
QString einzeilig(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.trimmed();
}

// Plain ASCII stays as it is; other text becomes a Base64 encoded word, "ü" for example
// "=?UTF-8?B?w7w=?=". Empty text stays empty, which SmtpNachrichtText uses to leave out the
// sender's name.
QByteArray kopfwort(const QString &text)
{
    const QString t = einzeilig(text);
    bool ascii = true;
    for (const QChar c : t)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        return t.toLatin1();
    return "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

QByteArray adresse(const QString &a) { return "<" + einzeilig(a).toUtf8() + ">"; }

struct TLeser {
    QByteArray daten;
    qsizetype pos = 0;
};

// libcurl calls this until it returns 0. With 100 bytes and a 64-byte buffer it returns 64, 36,
// then 0, which ends the mail.
size_t lesen(char *puffer, size_t groesse, size_t anzahl, void *ziel)
{
    auto *l = static_cast<TLeser *>(ziel);
    const qsizetype rest = l->daten.size() - l->pos;
    const qsizetype n = qMin<qsizetype>(rest, static_cast<qsizetype>(groesse * anzahl));
    memcpy(puffer, l->daten.constData() + l->pos, static_cast<size_t>(n));
    l->pos += n;
    return static_cast<size_t>(n);
}

}  // namespace

TSmtpTls SmtpTlsArt(int port, bool ssl, bool authent)
{
    if (!ssl && !authent)
        return TSmtpTls::Keine;
    // The port only chooses between the two kinds of TLS: a login on 587 gives StartTls, on 465
    // Implizit.
    return port == 465 ? TSmtpTls::Implizit : TSmtpTls::StartTls;
}

QByteArray SmtpNachrichtText(const TSmtpNachricht &n)
{
    QByteArray t;
    const QByteArray name = kopfwort(n.AbsenderName);
    t += "From: " + (name.isEmpty() ? QByteArray() : name + " ") + adresse(n.Absender) + "\r\n";
    if (!n.Antwort.isEmpty())
        t += "Reply-To: " + adresse(n.Antwort) + "\r\n";
    t += "To: " + adresse(n.Empfaenger) + "\r\n";
    t += "Subject: " + kopfwort(n.Betreff) + "\r\n";
    t += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() + "\r\n";
    t += "MIME-Version: 1.0\r\n";
    t += "Content-Type: text/html; charset=UTF-8\r\n";
    t += "Content-Transfer-Encoding: 8bit\r\n\r\n";
    QByteArray koerper = n.HtmlText.toUtf8();
    // First everything to LF, then to CRLF; replacing LF directly would turn an existing CRLF into
    // CR CR LF.
    koerper.replace("\r\n", "\n");
    koerper.replace("\n", "\r\n");
    t += koerper + "\r\n";
    return t;
}

bool SmtpSenden(const TSmtpNachricht &n, QString &fehler)
{
    if (einzeilig(n.Host).isEmpty()) {
        fehler = QStringLiteral("Kein Mailserver eingetragen !");
        return false;
    }
    if (einzeilig(n.Empfaenger).isEmpty()) {
        fehler = QStringLiteral("Kein Empfänger für die Nachricht !");
        return false;
    }
    // The global set-up must run once per process; call_once also covers simultaneous first calls.
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL *c = curl_easy_init();
    if (!c) {
        fehler = QStringLiteral("Der Mailversand ist nicht verfügbar !");
        return false;
    }
    const TSmtpTls tls = SmtpTlsArt(n.Port, n.Ssl, n.Authent);
    const QByteArray url = (tls == TSmtpTls::Implizit ? "smtps://" : "smtp://") + einzeilig(n.Host).toUtf8() + ":"
                           + QByteArray::number(n.Port);
    const QByteArray von = adresse(n.Absender);
    const QByteArray an = adresse(n.Empfaenger);
    const QByteArray benutzer = n.Benutzer.toUtf8();
    const QByteArray kennwort = n.Kennwort.toUtf8();
    const QByteArray ca = n.CaDatei.toLocal8Bit();
    // libcurl keeps only pointers to the reader, the recipient list and the error buffer, so all
    // three must outlive curl_easy_perform.
    TLeser leser{SmtpNachrichtText(n), 0};
    curl_slist *empfaenger = curl_slist_append(nullptr, an.constData());
    char puffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(n.TimeoutSekunden));
    // CURLUSESSL_ALL makes the transfer fail if the server offers no TLS, instead of going on
    // unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(tls == TSmtpTls::Keine ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    if (n.Authent) {
        curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, kennwort.constData());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, empfaenger);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, lesen);
    curl_easy_setopt(c, CURLOPT_READDATA, &leser);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);

    const CURLcode rc = curl_easy_perform(c);
    // The buffer holds the more exact reason, but can be empty; then the general text for the code
    // is used.
    if (rc != CURLE_OK)
        fehler = QString::fromUtf8(puffer[0] ? puffer : curl_easy_strerror(rc));
    curl_slist_free_all(empfaenger);
    curl_easy_cleanup(c);
    return rc == CURLE_OK;
}
