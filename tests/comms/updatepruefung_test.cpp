// The update check against the update server: version lines, the update list's states, the
// info text and the checked installer download.
#include "comms/aktualisierung/updatepruefung.h"
#include "foundation/versionen.h"
#include "support/comms/dateitestserver.h"
#include "support/updateschluessel.h"
#include "support/comms/ftptestserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the update check on lists, news pages and installers and compares status, label texts and
// what a refusal leaves behind. The first test calls the list evaluation alone; the others share a
// fixture with a local server, a signing key and a TUpdatePruefung. The stages build on each
// other: InfoPruefen fetches the news page of the program's version line and sets
// InternetErreichbar, UpdatePruefen needs that flag and fills Liste from the signed list, and
// InstallerLaden finds the checksum in Liste. A test that enters at a later stage therefore sets
// the flag or the list by hand.
TEST(Updatepruefung, StandAusDerListe)
{
    struct Fall {
        const char *version;
        const char *liste;
        int status;
        const char *update;
        const char *upgrade;
    };
    // The middle group of the version is its line: 41.05.0304 looks at Update05 for updates and at
    // Update06 for an upgrade. Status 1 means the listed version equals the program's, 2 that it
    // is newer, and UpgradeGelistet is added when the next line is listed. Without an entry for
    // either line, or without a program version, it is 0.
    const Fall faelle[] = {
        {"41.05.0304", "Update05=41.05.0304\n", 1, "41.05.0304", ""},
        {"41.05.0304", "Update01=3.1\nUpdate05=41.05.0310\n", 2, "41.05.0310", ""},
        // numbers, not text: 304 is older than 0310
        {"41.05.0310", "Update05=41.05.304\n", 1, "41.05.304", ""},
        {"41.05.0304", "Update05=41.05.0310\r\nUpdate06=41.06.0001\r\n", 2 + UpgradeGelistet, "41.05.0310", "41.06.0001"},
        {"41.09.0100", "Update10=41.10.0001\n", UpgradeGelistet, "", "41.10.0001"},
        {"41.05.0304", "", 0, "", ""},
        {"", "Update05=41.05.0310\n", 0, "", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.version) + " / " + f.liste);
        const TUpdateStand s = UpdateStandAus(QByteArray(f.liste), QString::fromLatin1(f.version));
        EXPECT_EQ(s.Status, f.status);
        // Without a program version only the status is checked.
        if (*f.version) {
            EXPECT_EQ(s.UpdateVersion, QString::fromLatin1(f.update));
            EXPECT_EQ(s.UpgradeVersion, QString::fromLatin1(f.upgrade));
        }
    }
    EXPECT_EQ(VersionsLinie(QStringLiteral("41.05.0304")), QStringLiteral("05"));
    // The result keeps two digits and carries over from 09 to 10, as the list's keys need it.
    EXPECT_EQ(NaechsteVersionsLinie(QStringLiteral("09")), QStringLiteral("10"));
}

// Each test gets its own server, key and checker, so no file or flag carries over. If an ASSERT in
// SetUp fails, the test body is not run.
class UpdateServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(release.Da());
        ASSERT_TRUE(server.Starten());
        p.Server = server.Adresse();
        p.Programmversion = QStringLiteral("41.05.0304");
        // Without this wish InfoPruefen reports no internet even when the news page is there.
        p.InternetGewollt = true;
    }
    TTestUpdateschluessel release;
    TDateiTestServer server;
    TUpdatePruefung p;
};

TEST_F(UpdateServerTest, InfoUndUpdatelabel)
{
    server.Ablegen(QStringLiteral("Update/Info_Varnix_05.html"), "01.05.: neue Formulare\n");
    server.Ablegen(QStringLiteral("Update/Info_Varnix_06.html"), "falsche Linie");
    struct Fall {
        const char *liste;
        const char *update;
    };
    // The first list offers both an update and an upgrade, and the label names the update. The
    // upgrade shows only once the program's own line is up to date.
    const Fall faelle[] = {
        {"Update05=41.05.0310\nUpdate06=41.06.0001\n", "Neues Update verfügbar !"},
        {"Update05=41.05.0304\nUpdate06=41.06.0001\n", "Neues Upgrade verfügbar !"},
        {"Update05=41.05.0304\n", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.liste);
        server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"), f.liste, release);
        const TUpdatePruefung::TLabels l = p.InfoPruefen();
        EXPECT_EQ(l.Info, QStringLiteral("Neue Info vom 01.05.: neue Formulare"));
        EXPECT_EQ(l.Update, QString::fromUtf8(f.update));
        EXPECT_TRUE(p.InternetErreichbar);
    }
    // Left from the last list: the version is kept even when it equals the program's own.
    EXPECT_EQ(p.UpdateVersion, QStringLiteral("41.05.0304"));
}

TEST_F(UpdateServerTest, OhneInternetOderServerNichtVerfuegbar)
{
    server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"), "Update05=41.05.0310\n", release);
    // no news page for the line: not reachable, no update check
    TUpdatePruefung::TLabels l = p.InfoPruefen();
    EXPECT_EQ(l.Info, QStringLiteral("Internet nicht verfügbar"));
    EXPECT_TRUE(l.Update.isEmpty());
    EXPECT_FALSE(p.InternetErreichbar);
    // The signed list offers 0310, yet the result is 0, because the failed news page has cleared
    // InternetErreichbar.
    EXPECT_EQ(p.UpdatePruefen(), 0);

    server.Ablegen(QStringLiteral("Update/Info_Varnix_05.html"), "  \n");   // blank news
    EXPECT_EQ(p.InfoPruefen().Info, QStringLiteral("Internet nicht verfügbar"));
    EXPECT_FALSE(p.InternetErreichbar);

    TUpdatePruefung tot;
    tot.Programmversion = p.Programmversion;
    tot.InternetGewollt = true;
    tot.Server = QStringLiteral("http://127.0.0.1:%1").arg(TFtpTestServer::FreierPort());
    EXPECT_EQ(tot.InfoPruefen().Info, QStringLiteral("Internet nicht verfügbar"));
    EXPECT_FALSE(tot.InternetErreichbar);

    p.InternetGewollt = false;   // no request at all, even with the news there
    server.Ablegen(QStringLiteral("Update/Info_Varnix_05.html"), "Neu");
    EXPECT_EQ(p.InfoPruefen().Info, QStringLiteral("Internet nicht verfügbar"));
    EXPECT_FALSE(p.InternetErreichbar);
}

TEST_F(UpdateServerTest, NurEineSignierteListeUeberHttps)
{
    server.Ablegen(QStringLiteral("Update/Info_Varnix_05.html"), "Neu\n");
    const QByteArray liste = "Update05=41.05.0310\n";
    // The list stays the same in every case and only the signature changes. The last one is a
    // genuine signature by the right key, but for a list that differs in one digit.
    const struct {
        QByteArray signatur;
        const char *grund;
    } faelle[] = {
        {QByteArray(), "nicht signiert"},                            // an empty .sig
        {"AAAA\n", "nicht signiert"},                                 // not a signature
        {release.Signieren("Update05=41.05.0311\n"), "nicht signiert"},   // another list's
    };
    for (const auto &f : faelle) {
        server.Ablegen(QStringLiteral("Update/Update_Varnix.html"), liste);
        server.Ablegen(QStringLiteral("Update/Update_Varnix.html.sig"), f.signatur);
        // Set by hand, as InfoPruefen has not run; otherwise the 0 would come from the missing
        // connection and not from the signature.
        p.InternetErreichbar = true;
        QString fehler;
        EXPECT_EQ(p.UpdatePruefen(&fehler), 0);
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << fehler.toStdString();
        // A refused list must not stay behind, because InstallerLaden would take its checksum from
        // it.
        EXPECT_TRUE(p.Liste.isEmpty());
        EXPECT_TRUE(p.UpdateVersion.isEmpty());
    }
    server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"), liste, release);
    // The same bytes with their own signature are accepted, so the refusals above were due to the
    // signature alone.
    EXPECT_EQ(p.UpdatePruefen(), 2);
    // the same server named with plain http is not asked
    p.Server = QString(server.Adresse()).replace(QStringLiteral("https://"), QStringLiteral("http://"));
    QString fehler;
    EXPECT_EQ(p.UpdatePruefen(&fehler), 0);
    EXPECT_EQ(fehler, QStringLiteral("Der Updateserver wird nur über https erreicht."));
}

TEST_F(UpdateServerTest, InstallerNurMitPassenderPruefsummeAlsNeueDatei)
{
    const QByteArray installer("#!/bin/sh\necho update\n");
    const QByteArray sha = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    server.Ablegen(QStringLiteral("Update/Update_Varnix_06.exe"), installer);
    struct Fall {
        QByteArray liste;
        bool geladen;
    };
    // The first checksum is in capitals and must still match the lower-case hash. The second has
    // the right length but the wrong value, the third list has none; both must be refused.
    const Fall faelle[] = {
        {"Update06=41.06.0001\nUpdate06SHA256=" + sha.toUpper() + "\n", true},
        {"Update06=41.06.0001\nUpdate06SHA256=" + QByteArray(64, 'a') + "\n", false},
        {"Update06=41.06.0001\n", false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.liste.toStdString());
        QString fehler;
        // A new folder for each round, so that a file from the round before cannot affect the next
        // one.
        const QString ordner = PrivatenDownloadordnerAnlegen(fehler);
        ASSERT_FALSE(ordner.isEmpty()) << fehler.toStdString();
        EXPECT_EQ(QFileInfo(ordner).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                    | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
        // Filled directly, so this test covers the checksum without going through the list's
        // signature.
        p.Liste = f.liste;
        const QString pfad = p.InstallerLaden(QStringLiteral("41.06.0001"), ordner, fehler);
        EXPECT_EQ(!pfad.isEmpty(), f.geladen);
        // After a refusal the file must not be left in the folder, where it could still be
        // started.
        EXPECT_EQ(QFile::exists(QDir(ordner).filePath(QStringLiteral("Update_Varnix_06.exe"))), f.geladen);
        if (f.geladen) {
            EXPECT_TRUE(fehler.isEmpty());
            // Hashes the stored file again, so the check covers what is on disk and not just the
            // bytes received.
            EXPECT_EQ(DateiSha256(pfad).toLower().toLatin1(), sha);
        } else {
            EXPECT_EQ(fehler, QStringLiteral("Das Update konnte nicht geprüft werden und wird nicht geöffnet."));
        }
        QDir(ordner).removeRecursively();
    }
    QString fehler;
    QTemporaryDir ordner;
    // The checksum entry is well formed; only the file is missing, so the failure must come from
    // the download and still give a text.
    p.Liste = "Update07=41.07.0001\nUpdate07SHA256=" + sha + "\n";   // not on the server
    EXPECT_TRUE(p.InstallerLaden(QStringLiteral("41.07.0001"), ordner.path(), fehler).isEmpty());
    EXPECT_FALSE(fehler.isEmpty());
    // a name planted beforehand (a link to another file) is refused, its target left alone
    const QString fremd = ordner.filePath(QStringLiteral("fremd"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("fremd");
    f.close();
    ASSERT_TRUE(QFile::link(fremd, ordner.filePath(QStringLiteral("Update_Varnix_06.exe"))));
    // The list that worked above, so that the link is the only thing in the way.
    p.Liste = faelle[0].liste;
    fehler.clear();
    EXPECT_TRUE(p.InstallerLaden(QStringLiteral("41.06.0001"), ordner.path(), fehler).isEmpty());
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Das Update konnte nicht gespeichert werden."))) << fehler.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("fremd"));
}
