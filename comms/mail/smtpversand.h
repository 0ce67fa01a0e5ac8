#pragma once
// One mail by SMTP (libcurl): implicit TLS on port 465, STARTTLS otherwise whenever TLS is
// asked for or the server needs a login, so an account's password never travels in clear.
// TLS 1.2 or newer, certificate and host name checked, finite time-outs.
#include <QString>
#include <QStringList>

struct TSmtpNachricht {
    QString Host;
    int Port = 25;
    bool Ssl = false;           // "SSL Verschlüsselung"
    bool Authent = false;       // login with account name and password (AUTH LOGIN)
    QString Benutzer;
    QString Kennwort;
    QString Absender;           // address
    QString AbsenderName;
    QString Antwort;            // reply-to address
    QString Empfaenger;         // addresses joined by ";"
    QString Cc;                 // addresses joined by ";"
    QString Bcc;                // addresses joined by ";": recipients only, never a header
    QString Betreff;
    QString HtmlText;           // the body
    QString Inhaltstyp = QStringLiteral("text/html");
    QStringList Anhaenge;       // full paths, sent base64-encoded in this order
    QString CaDatei;            // certificate authorities; empty: those of the system
    int TimeoutSekunden = 30;
};

enum class TSmtpTls { Keine, Implizit, StartTls };
TSmtpTls SmtpTlsArt(int port, bool ssl, bool authent);

// The addresses of a ";"-joined list, trimmed, empty parts left out.
QStringList SmtpAdressen(const QString &liste);

// Header and body as sent; CR and LF are taken out of every header value. An attachment that
// cannot be read gives false with the reason in `fehler`.
bool SmtpNachrichtText(const TSmtpNachricht &n, QByteArray &text, QString &fehler);
QByteArray SmtpNachrichtText(const TSmtpNachricht &n);

// Sends the mail; false with the reason in `fehler` (German where the reason is ours).
bool SmtpSenden(const TSmtpNachricht &n, QString &fehler);
