// Mail by SMTP to Debian's aiosmtpd on 127.0.0.1: copies, blind copies, attachments, the TLS rule.
#include "comms/mail/smtpversand.h"
#include "support/comms/smtpserver.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sends mails through SmtpSenden to a local test server, then reads that server's own record of
// the session, so the checks cover what arrived there as well as the return value. Each SmtpMail
// test starts a fresh server, takes a complete message from this helper (login, TLS, the server's
// certificate as CA) and changes just the fields its case is about. The record holds the events in
// order, the login under `konto` and the received mails; a refused send must leave the relevant
// ones missing or empty.
TSmtpNachricht nachricht(const TSmtpServer &s)
{
    TSmtpNachricht n;
    n.Host = QStringLiteral("127.0.0.1");
    n.Port = s.Port();
    n.Ssl = true;
    n.Authent = true;
    n.Benutzer = QStringLiteral("verein");
    n.Kennwort = QStringLiteral("ge heim");
    n.Absender = QStringLiteral("verein@example.org");
    n.Empfaenger = QStringLiteral("a@example.org");
    n.Betreff = QStringLiteral("Test");
    n.HtmlText = QStringLiteral("<p>Hallo</p>");
    n.CaDatei = s.ZertifikatDatei();
    n.TimeoutSekunden = 20;
    return n;
}

}  // namespace

TEST(SmtpAdressen, SemikolonListe)
{
    // The doubled semicolon and the one at the end yield empty pieces, and the line break sits in
    // front of `c@x`; after trimming and dropping the empties three addresses remain.
    EXPECT_EQ(SmtpAdressen(QStringLiteral("a@x; b@x;;\r\nc@x ;")), (QStringList{"a@x", "b@x", "c@x"}));
    EXPECT_TRUE(SmtpAdressen(QStringLiteral(" ; ")).isEmpty());
}

TEST(SmtpMail, KopienBlindkopieUndAnhangUeberStartTls)
{
    TSmtpServer server;
    ASSERT_TRUE(server.Laeuft());
    QTemporaryDir dir;
    QByteArray bytes;
    // 7 and 256 share no factor, so every byte value occurs within 256 steps, zero, CR and LF
    // included.
    for (int i = 0; i < 1000; ++i)
        bytes.append(static_cast<char>(i * 7 % 256));
    const QString anhang = dir.filePath(QStringLiteral("Bericht.bin"));
    {
        QFile f(anhang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TSmtpNachricht n = nachricht(server);
    n.Cc = QStringLiteral("c1@example.org; c2@example.org;");
    n.Bcc = QStringLiteral("geheim@example.org");
    n.Anhaenge = {anhang};
    QString fehler;
    ASSERT_TRUE(SmtpSenden(n, fehler)) << fehler.toStdString();

    const QJsonObject p = server.Protokoll();
    const QStringList ereignisse = TSmtpServer::Texte(p["ereignisse"]);
    ASSERT_GE(ereignisse.size(), 2);
    EXPECT_EQ(ereignisse[0], "STARTTLS");
    EXPECT_EQ(ereignisse[1], "AUTH TLS");
    EXPECT_EQ(TSmtpServer::Texte(p["konto"]), (QStringList{"verein", "ge heim"}));
    // One recipient, two copies and one blind copy; the semicolon at the end of Cc must not add a
    // fifth.
    EXPECT_EQ(ereignisse.filter(QStringLiteral("RCPT")).size(), 4);
    const QJsonArray mails = p["mails"].toArray();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails[0].toObject();
    EXPECT_EQ(TSmtpServer::Texte(m["an"]),
              (QStringList{"a@example.org", "c1@example.org", "c2@example.org", "geheim@example.org"}));
    const QString daten = m["daten"].toString();
    // The blind copy belongs to the envelope checked above; in the mail text every recipient could
    // read it.
    EXPECT_FALSE(daten.contains(QStringLiteral("geheim@example.org")));
    EXPECT_FALSE(daten.contains(QStringLiteral("\nBcc:"), Qt::CaseInsensitive));
    EXPECT_TRUE(daten.contains(QStringLiteral("Cc: <c1@example.org>, <c2@example.org>\r\n")));
    // the attachment's bytes survive the base64 part
    const qsizetype kopf = daten.indexOf(QStringLiteral("filename=\"Bericht.bin\"\r\n\r\n"));
    ASSERT_GE(kopf, 0);
    const qsizetype anfang = daten.indexOf(QStringLiteral("\r\n\r\n"), kopf) + 4;
    // The next boundary starts with two dashes, which base64 never contains, so the first match
    // ends the part.
    const qsizetype ende = daten.indexOf(QStringLiteral("\r\n--"), anfang);
    EXPECT_EQ(QByteArray::fromBase64(daten.mid(anfang, ende - anfang).toLatin1()), bytes);
}

TEST(SmtpMail, ServerOhneStartTlsBekommtKeineAnmeldung)
{
    TSmtpServer server(false);
    ASSERT_TRUE(server.Laeuft());
    TSmtpNachricht n = nachricht(server);
    n.Ssl = false;   // the login alone asks for TLS
    QString fehler;
    EXPECT_FALSE(SmtpSenden(n, fehler));
    const QJsonObject p = server.Protokoll();
    EXPECT_TRUE(p["mails"].toArray().isEmpty());
    EXPECT_FALSE(p.contains("konto"));
    EXPECT_TRUE(TSmtpServer::Texte(p["ereignisse"]).filter(QStringLiteral("AUTH")).isEmpty());
}

TEST(SmtpMail, FremdesZertifikatWirdAbgelehnt)
{
    TSmtpServer server, anderer;
    ASSERT_TRUE(server.Laeuft() && anderer.Laeuft());
    TSmtpNachricht n = nachricht(server);
    // Only the other server's certificate is trusted, so the send must stop before the login goes
    // out.
    n.CaDatei = anderer.ZertifikatDatei();
    QString fehler;
    EXPECT_FALSE(SmtpSenden(n, fehler));
    EXPECT_FALSE(server.Protokoll().contains("konto"));
}

TEST(SmtpMail, UnlesbarerAnhangSendetNichts)
{
    TSmtpServer server;
    ASSERT_TRUE(server.Laeuft());
    TSmtpNachricht n = nachricht(server);
    n.Anhaenge = {QStringLiteral("/gibt/es/nicht.pdf")};
    QString fehler;
    EXPECT_FALSE(SmtpSenden(n, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("/gibt/es/nicht.pdf")));
    // No event at all: the attachment has to be read before the session gets as far as STARTTLS.
    EXPECT_TRUE(server.Protokoll()["ereignisse"].toArray().isEmpty());
}
