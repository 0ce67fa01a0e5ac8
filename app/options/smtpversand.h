#pragma once
// One mail by SMTP (libcurl): implicit TLS on port 465, STARTTLS otherwise whenever TLS is
// asked for or the server needs a login, so an account's password never travels in clear.
#include <QString>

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
    QString Empfaenger;
    QString Betreff;
    QString HtmlText;
    QString CaDatei;            // certificate authorities; empty: those of the system
    int TimeoutSekunden = 30;
};

enum class TSmtpTls { Keine, Implizit, StartTls };
TSmtpTls SmtpTlsArt(int port, bool ssl, bool authent);

// Header and body as sent; CR and LF are taken out of every header value.
QByteArray SmtpNachrichtText(const TSmtpNachricht &n);

// Sends the mail; false with the reason in `fehler` (German where the reason is ours).
bool SmtpSenden(const TSmtpNachricht &n, QString &fehler);
