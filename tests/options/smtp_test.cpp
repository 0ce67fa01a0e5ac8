// Mail by SMTP: the TLS rule and the test message of the mail page to a local server.
#include "optionen_fixture.h"

#include "app/options/optionenaktionen.h"
#include "comms/mail/smtpversand.h"
#include "app/ports.h"
#include "support/options/fakesmtp.h"

// Checks how outgoing mail chooses its encryption, how header fields are built from the message's
// texts, and how the options' test message reaches a server. The first two tests call a function
// directly and need no server. The other two load the option values, change fields in that local
// copy and hand it to TestnachrichtSenden, which answers with a bool and an error text. What a
// server received is read from the fake server's protocol after the send.
TEST(SmtpTls, PortUndSchalterWaehlenDieArt)
{
    struct Fall {
        int port;
        bool ssl, authent;
        TSmtpTls art;
    };
    // The port decides between the two kinds of TLS and the switches decide whether there is TLS
    // at all: 465 gives Implizit, 587 and 25 give StartTls, and 25 with both switches off gives
    // Keine. Either switch alone is enough.
    for (const Fall &f : {Fall{465, true, false, TSmtpTls::Implizit}, Fall{587, true, false, TSmtpTls::StartTls},
                          Fall{25, true, false, TSmtpTls::StartTls}, Fall{25, false, false, TSmtpTls::Keine},
                          Fall{587, false, true, TSmtpTls::StartTls},   // a login never goes out in clear
                          Fall{465, false, true, TSmtpTls::Implizit}})
        EXPECT_EQ(SmtpTlsArt(f.port, f.ssl, f.authent), f.art) << f.port << f.ssl << f.authent;
}

TEST(SmtpText, KopfzeilenOhneZeilenumbruch)
{
    TSmtpNachricht n;
    n.Absender = QStringLiteral("verein@example.org");
    n.AbsenderName = QStringLiteral("Kegelclub Süd");
    // CR LF ends a mail header field, so copied unchanged this text would start a Bcc field of its
    // own and add a recipient.
    n.Empfaenger = QStringLiteral("a@example.org\r\nBcc: b@example.org");
    n.Betreff = QStringLiteral("Test\r\nBcc: c@example.org");
    n.HtmlText = QStringLiteral("Test");
    const QByteArray t = SmtpNachrichtText(n);
    // The pattern begins with the line break, so the word Bcc may still stand inside the recipient
    // or subject value; only a new header line fails.
    EXPECT_FALSE(t.contains("\r\nBcc:"));
    // The ü in the sender's name is not ASCII, so the name has to go out as a Base64 encoded word.
    EXPECT_TRUE(t.contains("From: =?UTF-8?B?"));
    EXPECT_TRUE(t.contains("Content-Type: text/html; charset=UTF-8\r\n"));
}

TEST_F(OptionenTest, TestnachrichtUeberStartTlsMitAnmeldung)
{
    TFakeSmtp server;
    // the mail address book knows the board
    class TAdressbuch : public TMailFehlt {
    public:
        QString AdresseLesen(const QString &name) override
        {
            return name == QLatin1String("Vorstand") ? QStringLiteral("vorstand@example.org") : QString();
        }
    } adressbuch;
    // Declared after adressbuch and so destroyed before it: the replacement never outlives the
    // object it points to.
    TPortErsatz ersatz(Mail, &adressbuch);
    TOptionenWerte w = OptionenWerteLaden();
    w.EmailHost = QStringLiteral("127.0.0.1");
    w.EmailPort = QString::number(server.Port());
    w.EmailSSL = true;
    w.EmailAuthent = true;
    w.EmailKontoname = QStringLiteral("verein");
    w.EmailKennung = QStringLiteral("ge heim:ä");
    w.EmailAbsender = QStringLiteral("verein@example.org");
    w.EmailVon = QStringLiteral("Kegelverein");
    w.EmailAn = QStringLiteral("Vorstand");
    QString fehler;
    ASSERT_TRUE(TestnachrichtSenden(w, server.ZertifikatDatei(), fehler)) << fehler.toStdString();
    const TFakeSmtp::TProtokoll p = server.Ergebnis();
    EXPECT_TRUE(p.StartTls);
    EXPECT_FALSE(p.AuthVorTls);
    EXPECT_EQ(p.Benutzer, "verein");
    EXPECT_EQ(p.Kennwort, "ge heim:ä");
    EXPECT_EQ(p.Von, "<verein@example.org>");
    // EmailAn held only the name Vorstand; the envelope carries the address the book returned for
    // it.
    EXPECT_EQ(p.An, "<vorstand@example.org>");
    // The recorded data ends its lines with a bare newline, so a pattern with CR LF would not
    // match here.
    EXPECT_NE(p.Daten.find("Subject: Test\n"), std::string::npos);
    EXPECT_NE(p.Daten.find("Reply-To: <verein@example.org>"), std::string::npos);
}

TEST_F(OptionenTest, TestnachrichtOhneAdressbucheintragHatKeinenEmpfaenger)
{
    TOptionenWerte w = OptionenWerteLaden();
    w.EmailHost = QStringLiteral("127.0.0.1");
    w.EmailPort = QStringLiteral("25");
    // EmailAn is looked up as a name, so even a complete address counts as no recipient without an
    // entry. No server is started; the expected text concerns the recipient, not a connection.
    w.EmailAn = QStringLiteral("jemand@example.org");
    QString fehler;
    EXPECT_FALSE(TestnachrichtSenden(w, QString(), fehler));
    EXPECT_EQ(fehler, QStringLiteral("Kein Empfänger für die Nachricht !"));
}
