/*
 * Builds one MIME mail in memory and hands it to libcurl for delivery by SMTP. SmtpSenden checks
 * host and recipients, picks the TLS mode and lets SmtpNachrichtText write headers, body and
 * attachments into one buffer, which lesen then feeds to libcurl piece by piece. Message values
 * that go into a header pass through einzeilig first; body and attachments travel as base64. Each
 * send makes its own handle, buffer and recipient list and releases them before it returns.
 */
#include "comms/mail/smtpversand.h"
#include "comms/curlbibliothek.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// A line break left inside a value would end that header and turn the rest of the value into a
// header of its own.
QString einzeilig(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.trimmed();
}

// Plain ASCII goes out as it is, anything else as one base64 encoded word: "Grüße" becomes
// "=?UTF-8?B?R3LDvMOfZQ==?=".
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

// Read callback for libcurl: copies at most groesse * anzahl bytes and moves pos on. At the end of
// the data it returns 0, which tells libcurl that the mail is complete.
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

// The port only decides how TLS starts, not whether it is used: a login on port 25 without ssl
// still gives StartTls, while neither ssl nor authent gives Keine on every port.
TSmtpTls SmtpTlsArt(int port, bool ssl, bool authent)
{
    if (!ssl && !authent)
        return TSmtpTls::Keine;
    return port == 465 ? TSmtpTls::Implizit : TSmtpTls::StartTls;
}

QStringList SmtpAdressen(const QString &liste)
{
    QStringList r;
    for (const QString &teil : liste.split(QLatin1Char(';'))) {
        const QString a = einzeilig(teil);
        if (!a.isEmpty())
            r << a;
    }
    return r;
}

namespace {

QByteArray adressliste(const QStringList &l)
{
    QByteArrayList r;
    for (const QString &a : l)
        r << adresse(a);
    return r.join(", ");
}

// Existing CR LF pairs are reduced to LF first; otherwise the second replacement would turn them
// into CR CR LF.
QByteArray zeilenCrLf(QByteArray b)
{
    b.replace("\r\n", "\n");
    b.replace("\n", "\r\n");
    return b;
}

// Cuts the base64 text into lines of 76 characters, the MIME limit. 100 bytes give 136 characters,
// so one line of 76 and one of 60; empty data gives no line at all.
QByteArray base64Zeilen(const QByteArray &daten)
{
    const QByteArray b = daten.toBase64();
    QByteArray r;
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

// A file name as a quoted MIME parameter (RFC 2231 form when it is not plain ASCII).
QByteArray dateiParameter(const char *name, const QString &datei)
{
    QString n = einzeilig(datei);
    // A quote or backslash would end or escape the quoted form, so both are dropped.
    n.remove(QLatin1Char('"'));
    n.remove(QLatin1Char('\\'));
    // Control characters also count as not plain here, so a tab in the name leads to the
    // percent-encoded form.
    bool ascii = true;
    for (const QChar c : n)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    if (ascii)
        return QByteArray(name) + "=\"" + n.toLatin1() + "\"";
    // "Übersicht.pdf" becomes filename*=UTF-8''%C3%9Cbersicht.pdf.
    return QByteArray(name) + "*=UTF-8''" + n.toUtf8().toPercentEncoding();
}

}  // namespace

bool SmtpNachrichtText(const TSmtpNachricht &n, QByteArray &t, QString &fehler)
{
    t.clear();
    const QByteArray name = kopfwort(n.AbsenderName);
    t += "From: " + (name.isEmpty() ? QByteArray() : name + " ") + adresse(n.Absender) + "\r\n";
    if (!n.Antwort.isEmpty())
        t += "Reply-To: " + adresse(n.Antwort) + "\r\n";
    t += "To: " + adressliste(SmtpAdressen(n.Empfaenger)) + "\r\n";
    const QStringList cc = SmtpAdressen(n.Cc);
    if (!cc.isEmpty())
        t += "Cc: " + adressliste(cc) + "\r\n";
    t += "Subject: " + kopfwort(n.Betreff) + "\r\n";
    // The C locale keeps day and month names English, as the mail format demands, whatever the
    // user's language.
    t += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t")).toLatin1() + "\r\n";
    t += "MIME-Version: 1.0\r\n";
    QByteArray typ = einzeilig(n.Inhaltstyp).toLatin1();
    if (typ.isEmpty())
        typ = "text/html";
    const QByteArray koerper = zeilenCrLf(n.HtmlText.toUtf8());
    // This part brings its own Content-Type and the blank line after it. Without attachments it
    // completes the mail header directly; with attachments it becomes the first multipart section.
    const QByteArray textTeil = "Content-Type: " + typ + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                                + base64Zeilen(koerper);
    if (n.Anhaenge.isEmpty()) {
        t += textTeil;
        return true;
    }
    // Every part is base64, whose alphabet has no underscore, so the boundary cannot turn up
    // inside the content.
    const QByteArray grenze = "=_Teil_" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "_"
                              + QByteArray::number(qHash(koerper), 36);
    t += "Content-Type: multipart/mixed; boundary=\"" + grenze + "\"\r\n\r\n";
    t += "--" + grenze + "\r\n" + textTeil;
    for (const QString &pfad : n.Anhaenge) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            fehler = QStringLiteral("Der Anhang %1 kann nicht gelesen werden !").arg(pfad);
            // No half-built mail is left behind: after a failure the buffer is empty.
            t.clear();
            return false;
        }
        const QString datei = QFileInfo(pfad).fileName();
        t += "--" + grenze + "\r\n";
        t += "Content-Type: application/octet-stream; " + dateiParameter("name", datei) + "\r\n";
        t += "Content-Transfer-Encoding: base64\r\n";
        t += "Content-Disposition: attachment; " + dateiParameter("filename", datei) + "\r\n\r\n";
        t += base64Zeilen(f.readAll());
    }
    t += "--" + grenze + "--\r\n";
    return true;
}

// Drops the reason for a failure; an unreadable attachment shows only as an empty result.
QByteArray SmtpNachrichtText(const TSmtpNachricht &n)
{
    QByteArray t;
    QString fehler;
    SmtpNachrichtText(n, t, fehler);
    return t;
}

// Host and recipient are checked before libcurl is loaded, and the whole message is built before
// any connection is opened, so a missing attachment never reaches the server.
bool SmtpSenden(const TSmtpNachricht &n, QString &fehler)
{
    if (einzeilig(n.Host).isEmpty()) {
        fehler = QStringLiteral("Kein Mailserver eingetragen !");
        return false;
    }
    // The envelope covers To, Cc and Bcc alike, but at least one To address is required: copies
    // alone are refused.
    const QStringList alle = SmtpAdressen(n.Empfaenger) + SmtpAdressen(n.Cc) + SmtpAdressen(n.Bcc);
    if (SmtpAdressen(n.Empfaenger).isEmpty()) {
        fehler = QStringLiteral("Kein Empfänger für die Nachricht !");
        return false;
    }
    if (!CurlLaden(&fehler))
        return false;
    CURL *c = CurlFunktionen().easy_init();
    if (!c) {
        fehler = QStringLiteral("Der Mailversand ist nicht verfügbar !");
        return false;
    }
    const TSmtpTls tls = SmtpTlsArt(n.Port, n.Ssl, n.Authent);
    const QByteArray url = (tls == TSmtpTls::Implizit ? "smtps://" : "smtp://") + einzeilig(n.Host).toUtf8() + ":"
                           + QByteArray::number(n.Port);
    const QByteArray von = adresse(n.Absender);
    const QByteArray benutzer = n.Benutzer.toUtf8();
    const QByteArray kennwort = n.Kennwort.toUtf8();
    const QByteArray ca = n.CaDatei.toLocal8Bit();
    TLeser leser;
    // The recipient list does not exist yet, so the handle is all there is to release on this way
    // out.
    if (!SmtpNachrichtText(n, leser.daten, fehler)) {
        CurlFunktionen().easy_cleanup(c);
        return false;
    }
    // libcurl does not copy this list; it has to live until easy_perform is through.
    curl_slist *empfaenger = nullptr;
    for (const QString &a : alle)
        empfaenger = CurlFunktionen().slist_append(empfaenger, adresse(a).constData());
    // Zeroed so that the first character tells later whether libcurl wrote a message of its own.
    char puffer[CURL_ERROR_SIZE] = {};

    CurlFunktionen().easy_setopt(c, CURLOPT_URL, url.constData());
    CurlFunktionen().easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
    CurlFunktionen().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    CurlFunktionen().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    // Limits the whole transfer including attachments, not just a wait for an answer; libcurl
    // takes 0 as no limit.
    CurlFunktionen().easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(n.TimeoutSekunden));
    CurlFunktionen().easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    CurlFunktionen().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    CurlFunktionen().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS, instead of going
    // on in clear and sending the login that way.
    CurlFunktionen().easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(tls == TSmtpTls::Keine ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    if (!ca.isEmpty())
        CurlFunktionen().easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    if (n.Authent) {
        CurlFunktionen().easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
        CurlFunktionen().easy_setopt(c, CURLOPT_PASSWORD, kennwort.constData());
        CurlFunktionen().easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    CurlFunktionen().easy_setopt(c, CURLOPT_MAIL_FROM, von.constData());
    CurlFunktionen().easy_setopt(c, CURLOPT_MAIL_RCPT, empfaenger);
    CurlFunktionen().easy_setopt(c, CURLOPT_READFUNCTION, lesen);
    CurlFunktionen().easy_setopt(c, CURLOPT_READDATA, &leser);
    // Upload mode is what makes libcurl send a mail from the read callback.
    CurlFunktionen().easy_setopt(c, CURLOPT_UPLOAD, 1L);

    const CURLcode rc = CurlFunktionen().easy_perform(c);
    // The error buffer has the more exact text; the general one for the code stands in when it
    // stayed empty.
    if (rc != CURLE_OK)
        fehler = QString::fromUtf8(puffer[0] ? puffer : CurlFunktionen().easy_strerror(rc));
    CurlFunktionen().slist_free_all(empfaenger);
    CurlFunktionen().easy_cleanup(c);
    return rc == CURLE_OK;
}
