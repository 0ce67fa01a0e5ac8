// The FTP browser against Debian's pyftpdlib.
#include "comms/web/ftpserver.h"
#include "support/comms/ftptestserver.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE needs a function returning void. On failure it leaves this helper only, and the
// calling test goes on.
void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Sorted, because the order of the children follows the server's listing and the tests compare
// whole lists.
QStringList kinder(const QTreeWidgetItem *k)
{
    QStringList l;
    for (int i = 0; i < k->childCount(); ++i)
        l << k->child(i)->text(0);
    l.sort();
    return l;
}

// Each test gets a fresh server folder with the same small tree. The window is driven through its
// own handlers, and the results are read back from the server's folder on disk, not just from the
// window's list.
class FtpBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
        QDir w(server.Wurzel());
        ASSERT_TRUE(w.mkpath(QStringLiteral("web/live/sub")));
        ASSERT_TRUE(w.mkpath(QStringLiteral("web/alt")));
        ASSERT_TRUE(w.mkpath(QStringLiteral("my site")));
        schreiben(w.filePath(QStringLiteral("web/live/a.txt")), "A");
        schreiben(w.filePath(QStringLiteral("web/live/b.txt")), "B");
        // A reference to the shared order from which the window takes host, account and start
        // folder. It outlives the fixture, so SetUp writes these fields anew for every test.
        TWebAuftrag &a = WebAuftrag();
        a.FtpHost = QStringLiteral("127.0.0.1");
        a.FtpPort = server.Port();
        a.FtpBenutzer = TFtpTestServer::Benutzer();
        a.FtpPasswort = TFtpTestServer::Kennwort();
        a.Pfad = QStringLiteral("web/live");
        FtpBeschaeftigt = false;
        f.Ziel = &ziel;
        // Replaces the file dialog for upload and download alike. The lambda reads gewaehlt when
        // it is called, so a test sets the path before the click.
        f.DateiWaehlen = [this](bool, const QString &) { return gewaehlt; };
    }
    // Closes the window while the server still runs, which also gives back the busy flag.
    void TearDown() override { f.done(0); }
    QString aufServer(const QString &pfad) const { return QDir(server.Wurzel()).filePath(pfad); }
    // Sets the selection to the rows with exactly these texts. A name without a row is passed over
    // silently, so a wrong name shows up only in the checks that follow.
    void waehlen(const QStringList &namen)
    {
        f.ListFile->clearSelection();
        for (int i = 0; i < f.ListFile->count(); ++i)
            if (namen.contains(f.ListFile->item(i)->text()))
                f.ListFile->item(i)->setSelected(true);
    }
    TFtpTestServer server;
    QTemporaryDir lokal;
    QString gewaehlt;
    QLineEdit ziel;
    ScriptedDialogs dialoge;
    // Declared last and therefore destroyed first, while the server, the target field and the
    // scripted dialogs it uses still exist.
    TFtpServer f;
};

} // namespace

TEST_F(FtpBrowser, StartFolderOpensTheTreeAlongItsPathAndIsHandedOver)
{
    f.FormShow();
    QStringList wurzel;
    for (int i = 0; i < f.TreeDirectory->topLevelItemCount(); ++i)
        wurzel << f.TreeDirectory->topLevelItem(i)->text(0);
    wurzel.sort();
    EXPECT_EQ(wurzel, (QStringList{"site", "web"}));   // a folder name with a blank is cut at it
    // Without the recursive flag findItems looks at the top level only; value(0) gives null when
    // nothing matches, which the next line catches.
    const QTreeWidgetItem *web = f.TreeDirectory->findItems(QStringLiteral("web"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->isExpanded());
    EXPECT_EQ(kinder(web), (QStringList{"alt", "live"}));
    EXPECT_EQ(f.TreeDirectory->currentItem()->text(0), QStringLiteral("live"));
    EXPECT_EQ(kinder(f.TreeDirectory->currentItem()), QStringList{"sub"});
    EXPECT_EQ(f.Eintraege().value(0), QStringLiteral("sub"));   // folders first
    // Only the folder's place at the front is fixed. The files behind it come in the server's
    // order and are sorted before comparing.
    QStringList dateien = f.Eintraege().mid(1);
    dateien.sort();
    EXPECT_EQ(dateien, (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(f.LPfadName->text(), QStringLiteral("127.0.0.1/web/live"));
    EXPECT_TRUE(f.BtnUebernehmen->isEnabled());
    // Nothing is selected yet; picking a file turns the button on.
    EXPECT_FALSE(f.MBtnDownload->isEnabled());

    f.EintragOeffnen(QStringLiteral(".."));
    // Going up from "web/live" removes the last part and leaves "web".
    EXPECT_EQ(FtpAktuellerPfad, QStringLiteral("web"));
    QStringList imWeb = f.Eintraege();
    imWeb.sort();
    EXPECT_EQ(imWeb, (QStringList{"alt", "live"}));
    f.EintragOeffnen(QStringLiteral("alt"));
    f.BtnUebernehmenClick();
    // The target field gets the path without the host, unlike the label above, which shows both.
    EXPECT_EQ(ziel.text(), QStringLiteral("web/alt"));
}

TEST_F(FtpBrowser, WithoutTargetFieldHandingOverStaysOff)
{
    f.Ziel = nullptr;
    f.FormShow();
    EXPECT_FALSE(f.Eintraege().isEmpty());
    EXPECT_FALSE(f.BtnUebernehmen->isEnabled());
    // no password: the window stays empty
    f.done(0);
    // The first window has to release the connection before the next one opens. Otherwise the
    // empty list could come from the busy flag and not from the missing password.
    EXPECT_FALSE(FtpBeschaeftigt);
    WebAuftrag().FtpPasswort.clear();
    TFtpServer leer;
    leer.FormShow();
    EXPECT_TRUE(leer.Eintraege().isEmpty());
    EXPECT_EQ(leer.TreeDirectory->topLevelItemCount(), 0);
}

TEST_F(FtpBrowser, FilesAreUploadedRenamedDownloadedAndDeleted)
{
    f.FormShow();
    // The same local path serves as the source of the upload and later as the target of the
    // download.
    gewaehlt = lokal.filePath(QStringLiteral("neu.txt"));
    schreiben(gewaehlt, "NEU");
    f.MBtnUploadClick();
    EXPECT_EQ(lesen(aufServer(QStringLiteral("web/live/neu.txt"))), "NEU");
    EXPECT_TRUE(f.Eintraege().contains(QStringLiteral("neu.txt")));

    waehlen({QStringLiteral("a.txt")});
    EXPECT_EQ(f.EFile->text(), QStringLiteral("a.txt"));
    EXPECT_TRUE(f.MBtnDownload->isEnabled());
    // The answer is laid down before the click, because the dialog runs inside the handler.
    dialoge.antworten(mrOk, QStringLiteral("c.txt"));
    f.BtnUmbenennenClick();
    EXPECT_TRUE(QFile::exists(aufServer(QStringLiteral("web/live/c.txt"))));
    EXPECT_FALSE(QFile::exists(aufServer(QStringLiteral("web/live/a.txt"))));

    // an existing local file is replaced only after yes
    waehlen({QStringLiteral("c.txt")});
    // Gives the local file a content that differs from the server's copy, which still holds "A"
    // from the time it was called a.txt. The two downloads can then be told apart: "ALT" stays
    // after no, "A" arrives after yes.
    schreiben(gewaehlt, "ALT");
    dialoge.antworten(mrNein);
    f.MBtnDownloadClick();
    EXPECT_EQ(lesen(gewaehlt), "ALT");
    dialoge.antworten(mrJa);
    f.MBtnDownloadClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Datei schon vorhanden"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Überschreiben ?"));
    EXPECT_EQ(lesen(gewaehlt), "A");

    dialoge.antworten(mrOk, QStringLiteral("ordner"));
    f.BtnNeuerOrdnerClick();
    EXPECT_TRUE(QDir(aufServer(QStringLiteral("web/live/ordner"))).exists());

    // A folder and two files go in one step, with one question for all of them.
    waehlen({QStringLiteral("sub"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    dialoge.antworten(mrJa);
    f.BtnLoeschenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die ausgewählten Einträge löschen ?"));
    for (const char *weg : {"web/live/sub", "web/live/b.txt", "web/live/c.txt"})
        EXPECT_FALSE(QFileInfo::exists(aufServer(QString::fromLatin1(weg)))) << weg;
    QStringList rest = f.Eintraege();
    rest.sort();
    // What remains is what this test added: the uploaded file and the new folder. The three
    // entries from SetUp are gone, with a.txt deleted under its new name.
    EXPECT_EQ(rest, (QStringList{"neu.txt", "ordner"}));
}

TEST_F(FtpBrowser, NamesEditedInTheListRenameFilesOnly)
{
    f.FormShow();
    // Searches afresh on every call, so no item pointer is held across a rename. Gives null when
    // no row has exactly this text.
    const auto eintrag = [this](const QString &name) {
        return f.ListFile->findItems(name, Qt::MatchExactly).value(0);
    };
    ASSERT_TRUE(eintrag(QStringLiteral("a.txt")));
    // Stands in for typing in the list, since QListWidget reports a changed text the same way in
    // both cases.
    eintrag(QStringLiteral("a.txt"))->setText(QStringLiteral("z.txt"));
    EXPECT_TRUE(QFile::exists(aufServer(QStringLiteral("web/live/z.txt"))));
    EXPECT_FALSE(QFile::exists(aufServer(QStringLiteral("web/live/a.txt"))));
    eintrag(QStringLiteral("sub"))->setText(QStringLiteral("neu"));
    // The row shows the old name again, in step with the folder that was not renamed on the
    // server.
    EXPECT_TRUE(eintrag(QStringLiteral("sub")));
    EXPECT_TRUE(QDir(aufServer(QStringLiteral("web/live/sub"))).exists());
    // a line break in a name is refused, nothing else reaches the server
    eintrag(QStringLiteral("b.txt"))->setText(QStringLiteral("x\r\nDELE z.txt"));
    EXPECT_TRUE(eintrag(QStringLiteral("b.txt")));
    // CR LF ends an FTP command, so an unchecked name would have sent DELE as a command of its own
    // and z.txt would be missing.
    EXPECT_TRUE(QFile::exists(aufServer(QStringLiteral("web/live/z.txt"))));
    // Counts over the whole test: the refused folder and the refused line break together raise one
    // hint.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
}
