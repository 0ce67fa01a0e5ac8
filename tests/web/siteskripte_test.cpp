// The site's own scripts under php-cli's built-in server: a posted file is read as text and
// never run, and every script that takes data demands the site's key.
#include "comms/web/sitebau.h"
#include "comms/web/sitepost.h"
#include "comms/web/webauftrag.h"
#include "foundation/records_wettk.h"
#include "support/comms/posttestserver.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the site's PHP scripts under a local PHP server and checks how they answer posted forms.
// SetUp copies the templates into a temporary web root, writes a new key to token.inc there and
// only then starts the server. Tests send forms with posten and look at the status, the answer and
// the files left in the root. The program's own sender takes its key from the store behind
// Sitebau, which TearDown empties again.
class SiteSkripte : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString &d : QDir(QStringLiteral(WEB_VORLAGEN)).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::copy(QStringLiteral(WEB_VORLAGEN "/") + d, wurzel.filePath(d)));
        // The scripts compare with the key in the file; a test that uses the program's sender also
        // has to hand it to TokenSpeichern.
        token = Sitebau::TokenZiehen();
        QFile t(wurzel.filePath(QStringLiteral("token.inc")));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write(Sitebau::Tokendatei(token));
        // Closing flushes the key to disk before PHP can read it.
        t.close();
        ASSERT_TRUE(php.Starten(wurzel.path())) << "php-cli (scripts/setup)";
    }
    void TearDown() override { Sitebau::TokenSpeichern(QString()); }
    struct TAntwort {
        // Stays 0 if no HTTP answer came, because a missing attribute converts to 0.
        int Status = 0;
        QByteArray Text;
    };
    // A multipart post of plain fields and, with `datei`, a file field "Datei".
    TAntwort posten(const QString &skript, const TFormfelder &felder, const QByteArray &datei = QByteArray())
    {
        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        for (const auto &[name, wert] : felder) {
            QHttpPart teil;
            teil.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
            teil.setBody(wert.toUtf8());
            form.append(teil);
        }
        // Null, not empty, means no file: an empty but non-null array still sends the field.
        if (!datei.isNull()) {
            QHttpPart teil;
            // The filename makes PHP treat this part as an uploaded file and not as a plain field.
            teil.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"Datei\"; filename=\"spielname.inc\""));
            teil.setBody(datei);
            form.append(teil);
        }
        QNetworkAccessManager netz;
        QNetworkReply *r = netz.post(QNetworkRequest(QUrl(php.Adresse() + skript)), &form);
        QEventLoop schleife;
        QObject::connect(r, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
        // Waits for the finished signal, which turns the asynchronous request into a blocking
        // call. The form lives on the stack and must outlast the request.
        schleife.exec();
        TAntwort a{r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), r->readAll()};
        // Status and text are copied out above, since the reply is gone after this line.
        delete r;
        return a;
    }
    // Reads the values the script stored. A missing or unreadable file gives an empty object,
    // whose fields compare as empty strings.
    QJsonObject spielname() const
    {
        QFile f(wurzel.filePath(QStringLiteral("spielname.json")));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    // Declared before php, so it is destroyed after it: the server goes first, then the folder it
    // serves.
    QTemporaryDir wurzel;
    TPhpTestServer php;
    QString token;
};

} // namespace

// Code in the uploaded game name file is never run: the two values are taken as text.
TEST_F(SiteSkripte, GameNameFileIsReadAsTextOnly)
{
    // If PHP ran this text, its first statement would create the file marker in the web root. The
    // name is escaped as the program does it: Li\"ga\$1 must be read back as Li"ga$1.
    const QByteArray boese = "<?php\r\nfile_put_contents(__DIR__ . '/marker', 'x');\r\n$Kurzname=\"Li\\\"ga\\$1\";\r\n"
                             "$spielart=\"Pokal\";\r\n?>";
    const TAntwort a = posten(QStringLiteral("spielname.php"),
                              {{QStringLiteral("MAX_FILE_SIZE"), QStringLiteral("10000")}, {QStringLiteral("Token"), token}}, boese);
    EXPECT_EQ(a.Status, 200);
    EXPECT_EQ(a.Text, QByteArray("Upload Ok"));
    EXPECT_FALSE(QFile::exists(wurzel.filePath(QStringLiteral("marker"))));
    EXPECT_EQ(spielname()[QStringLiteral("Kurzname")].toString(), QStringLiteral("Li\"ga$1"));
    EXPECT_EQ(spielname()[QStringLiteral("Spielart")].toString(), QStringLiteral("Pokal"));
    const QStringList dateien = QDir(wurzel.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(dateien.contains(QStringLiteral("spielname.inc"))) << "the posted file is not kept";

    // the program's own post with the slot's key
    TWettkDef w;
    // In a PHP string $a would be a variable, so the name returns unchanged only if it is escaped
    // on sending and unescaped on reading.
    w.Kurzname = QStringLiteral("Heim $a");
    w.Spielart.setText(QStringLiteral("Liga"));
    Sitebau::TokenSpeichern(token);
    QTemporaryDir internet;
    TSitePost post;
    post.Arbeitsordner = internet.path();
    post.TimeoutMs = 5000;
    EXPECT_TRUE(post.SpielnameSenden(w, php.Adresse() + QStringLiteral("spielname.php")));
    EXPECT_EQ(spielname()[QStringLiteral("Kurzname")].toString(), QStringLiteral("Heim $a"));
    // Right in form but not the site's key. The script answers 403, which the sender turns into an
    // exception, whereas a refusal in the answer text returns false.
    Sitebau::TokenSpeichern(QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_THROW(post.SpielnameSenden(w, php.Adresse() + QStringLiteral("spielname.php")), TWebFehler);
}

// Without the site's key, or with another one, every data script answers 403 and stores nothing.
TEST_F(SiteSkripte, DataScriptsRefusePostsWithoutTheKey)
{
    const QString fremd = QStringLiteral("0123456789abcdef0123456789abcdef");
    for (const char *skript : {"spielupdate.php", "spielupdatealles.php", "wettkupdate.php", "wettkupdatealles.php",
                               "spielname.php", "loeschen.php", "spieleinfuegen.php", "spielaendern.php",
                               "wettkloeschen.php", "spieleraendern.php", "spielerloeschen.php"}) {
        const QString s = QString::fromLatin1(skript);
        // Three cases for each script: no key field, another key, and an empty one.
        EXPECT_EQ(posten(s, {{QStringLiteral("Kurzname"), QStringLiteral("A")}}).Status, 403) << skript;
        EXPECT_EQ(posten(s, {{QStringLiteral("Kurzname"), QStringLiteral("A")}, {QStringLiteral("Token"), fremd}}).Status,
                  403)
            << skript;
        EXPECT_EQ(posten(s, {{QStringLiteral("Token"), QString()}}).Status, 403) << skript;
    }
    // with the key the script goes on to the database (there is none here)
    EXPECT_NE(posten(QStringLiteral("spielupdate.php"),
                     {{QStringLiteral("Kurzname"), QStringLiteral("A")}, {QStringLiteral("Token"), token}})
                  .Status,
              403);
    // The server keeps running, so the script must notice the missing file on the next request.
    QFile::remove(wurzel.filePath(QStringLiteral("token.inc")));
    // An empty posted key must not count as equal to a key that does not exist.
    EXPECT_EQ(posten(QStringLiteral("spielupdate.php"), {{QStringLiteral("Token"), QString()}}).Status, 403)
        << "a site without a key file takes nothing";
}
