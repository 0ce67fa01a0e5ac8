// The database mode's posts against a real HTTP server (Python's http.server).
#include "comms/web/sitepost.h"
#include "comms/web/webauftrag.h"
#include "foundation/records_wettk.h"
#include "ftptestserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class SitePost : public ::testing::Test {
protected:
    // The server answers "spielname.php" with `antwort`.
    void starten(const QString &antwort)
    {
        port = TFtpTestServer::FreierPort();
        server.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(WEB_TESTORDNER "/posttestserver.py"), QString::number(port), protokoll(), antwort});
        ASSERT_TRUE(server.waitForStarted(5000));
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 10000) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
            if (probe.waitForConnected(200))
                return;
            QThread::msleep(50);
        }
        FAIL() << "HTTP-Testserver startet nicht";
    }
    void SetUp() override
    {
        post.InternetOrdner = dir.filePath(QStringLiteral("Internet"));
        post.Status = [this](const QString &t) { status << t; };
        post.TimeoutMs = 5000;
        w.Kurzname = QStringLiteral("Sp\"iel$1");
        w.Spielart.setText(QStringLiteral("Liga"));
        w.WebUpdate = 3;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaften[1].Name = QStringLiteral("Heim");
        w.Spielerliste[1] = 1;
        w.Spieler[1].Name = QStringLiteral("Müller");
    }
    void TearDown() override
    {
        server.kill();
        server.waitForFinished(3000);
    }
    QString protokoll() const { return dir.filePath(QStringLiteral("posts.jsonl")); }
    QList<QJsonObject> posts() const
    {
        QList<QJsonObject> l;
        QFile f(protokoll());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &z : f.readAll().split('\n'))
                if (!z.isEmpty())
                    l << QJsonDocument::fromJson(z).object();
        return l;
    }
    static QStringList namen(const QJsonObject &post)
    {
        QStringList n;
        for (const QJsonValue &f : post[QStringLiteral("felder")].toArray())
            n << f.toArray().at(0).toString();
        return n;
    }
    static QString wert(const QJsonObject &post, const QString &name)
    {
        for (const QJsonValue &f : post[QStringLiteral("felder")].toArray())
            if (f.toArray().at(0).toString() == name)
                return f.toArray().at(1).toString();
        return QStringLiteral("<fehlt>");
    }
    QTemporaryDir dir;
    QProcess server;
    int port = 0;
    TSitePost post;
    TWettkDef w;
    QStringList status;
};

} // namespace

TEST(SitepostAdresse, BaseAddressGetsSchemeAndSlash)
{
    const QPair<QString, QString> faelle[] = {
        {"127.0.0.1:8080/site", "http://127.0.0.1:8080/site/"},
        {"http://verein.de/live/", "http://verein.de/live/"},
        {"www.verein.de/http://x", "www.verein.de/http://x/"},
        {"https://verein.de", "https://verein.de/"},
    };
    for (const auto &[ein, aus] : faelle)
        EXPECT_EQ(Sitepost::BasisAdresse(ein), aus) << ein.toStdString();
}

TEST_F(SitePost, FullPostSendsGameNameFileThenAllFieldsInOrder)
{
    starten(QStringLiteral("<b>Upload Ok</b>"));
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site").arg(port);
    ASSERT_TRUE(post.SpielMySQLSenden(w, true));
    const QList<QJsonObject> p = posts();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielname.php"));
    EXPECT_EQ(namen(p[0]), (QStringList{"MAX_FILE_SIZE", "Datei"}));
    EXPECT_EQ(wert(p[0], QStringLiteral("MAX_FILE_SIZE")), QStringLiteral("10000"));
    EXPECT_EQ(wert(p[0], QStringLiteral("Datei")),
              QStringLiteral("<?php\r\n$Kurzname=\"Sp\\\"iel\\$1\";\r\n$spielart=\"Liga\";\r\n?>"));
    EXPECT_EQ(p[0][QStringLiteral("felder")].toArray().at(1).toArray().at(2).toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(p[0][QStringLiteral("zeichensatz")].toString(), QStringLiteral("UTF-8"));
    EXPECT_TRUE(QFile::exists(post.InternetOrdner + QStringLiteral("/spielname.inc")));

    EXPECT_EQ(p[1][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielupdatealles.php"));
    const QStringList n = namen(p[1]);
    ASSERT_EQ(n.size(), 33 + 20 * 23);
    EXPECT_EQ(n.mid(0, 15), (QStringList{"Kurzname", "Timeout", "Ort", "Bahnanlage", "Club", "Klasse", "Gruppe", "Datum",
                                         "Spielart", "Spielnr", "Spielbeginn", "Spielende", "Spieler", "Heim", "HeimWurf"}));
    EXPECT_EQ(n.mid(22, 3), (QStringList{"HeimTotalMaP", "Gast", "GastWurf"}));
    EXPECT_EQ(n.mid(33, 23), (QStringList{"Spieler1Name", "Spieler1Vorname", "Spieler1Passnr", "Spieler1Gebdatum",
                                          "Spieler1Nation", "Spieler1Verband", "Spieler1Verein", "Spieler1Mannschaft",
                                          "Spieler1Gruppe", "Spieler1Platz", "Spieler1Spielbahn", "Spieler1Wurf",
                                          "Spieler1Volle", "Spieler1Abr", "Spieler1Fehler", "Spieler1Gesamt", "Spieler1SaP",
                                          "Spieler1MaP", "Spieler1Satz", "Spieler1Satz1", "Spieler1Satz2", "Spieler1Satz3",
                                          "Spieler1Satz4"}));
    EXPECT_EQ(n.last(), QStringLiteral("Spieler20Satz4"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Timeout")), QStringLiteral("3"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Spielart")), QStringLiteral("Liga Ergebnisspiel"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Spieler1Name")), QStringLiteral("Müller"));
    EXPECT_EQ(wert(p[1], QStringLiteral("Spieler1Verband")), QStringLiteral(" "));
    EXPECT_EQ(wert(p[1], QStringLiteral("HeimSaP")), QStringLiteral("0.0"));
    EXPECT_EQ(status.last(), QStringLiteral("ok"));
    EXPECT_EQ(WebAuftrag().Adresse, QStringLiteral("http://127.0.0.1:%1/site/").arg(port));
}

TEST_F(SitePost, RefusedGameNameFileStopsTheFullPost)
{
    starten(QStringLiteral("Fehler"));
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site/").arg(port);
    EXPECT_FALSE(post.SpielMySQLSenden(w, true));
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(status.last(), QStringLiteral("Übertragung gescheitert"));
}

TEST_F(SitePost, UpdatePostCarriesTheChangingFieldsOnly)
{
    starten(QStringLiteral("Upload Ok"));
    w.WebUpdateAdresse = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    ASSERT_TRUE(post.SpielMySQLSenden(w, false));
    const QList<QJsonObject> p = posts();
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/spielupdate.php"));
    const QStringList n = namen(p[0]);
    ASSERT_EQ(n.size(), 19 + 20 * 14);
    EXPECT_EQ(n.mid(0, 3), (QStringList{"Kurzname", "HeimWurf", "HeimVolle"}));
    EXPECT_EQ(n.mid(19, 2), (QStringList{"Spieler1Platz", "Spieler1Spielbahn"}));
}

TEST_F(SitePost, NothingPostedWithoutShortNameOrAddressAndErrorsThrow)
{
    w.WebUpdateAdresse.clear();
    EXPECT_FALSE(post.SpielMySQLSenden(w, true));
    w.WebUpdateAdresse = QStringLiteral("x");
    w.Kurzname.clear();
    EXPECT_FALSE(post.SpielMySQLSenden(w, true));
    EXPECT_FALSE(QFile::exists(post.InternetOrdner + QStringLiteral("/spielname.inc")));
    w.Kurzname = QStringLiteral("K");
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1").arg(TFtpTestServer::FreierPort());
    EXPECT_THROW(post.SpielMySQLSenden(w, false), TWebFehler);
}
