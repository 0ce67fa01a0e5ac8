/*
 * Tests the functions that write files, copy them and create folders, on a real temporary
 * directory. One test lets four writers run into a full disk and expects the old file, a reason
 * and no leftovers. The others read the permission bits back from the system: an ordinary file
 * keeps its mode on a rewrite, while secret files and whatever lies below a registered private
 * folder are cut down to their owner. Registration lasts beyond a single call, so later writes to
 * such a path follow it without being told.
 */
#include "foundation/dateischreiben.h"
#include "foundation/inifile.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Writes with plain QFile, so the starting state does not depend on the functions under test. An
// ASSERT in here leaves only this helper, not the test that called it.
void anlegen(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// Returns the nine permission bits, or -1 if the path cannot be queried. stat follows a link, so
// the result is the mode of its target.
int modus(const QString &pfad)
{
    struct stat s {};
    return ::stat(QFile::encodeName(pfad).constData(), &s) == 0 ? int(s.st_mode & 0777) : -1;
}

} // namespace

// A full disk: every writer keeps the old file and says why. The new content (4 kB) is smaller
// than a save file's buffer, so the write fails only at the last flush.
TEST(DateiSchreiben, VollerDatentraegerBehaeltDieAlteDatei)
{
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QByteArray alt = "[Allgemein]\r\nSprache=Standard\r\n" + QByteArray(4000, 'a') + "\r\n";
    const QByteArray neu(4096, 'n');

    // schreiben runs one writer on pfad and returns its result, with the reason for a refusal in
    // fehler.
    struct Fall {
        const char *name;
        const char *datei;
        std::function<bool(const QString &pfad, QString &fehler)> schreiben;
    };
    const std::vector<Fall> faelle = {
        {"DateiSchreiben", "Werbung.dat", [&](const QString &p, QString &f) { return DateiSchreiben(p, neu, &f); }},
        {"IniFile", "Varnix.inf",
         [&](const QString &p, QString &f) {
             IniFile ini(p);
             ini.writeString(QStringLiteral("Allgemein"), QStringLiteral("Lang"), QString(4000, u'x'));
             return ini.save(&f);
         }},
        {"DateiKopieren", "Anzeige_Neu.exe",
         [&](const QString &p, QString &f) {
             // The source has a folder of its own, so it does not turn up in the listing of the
             // target folder.
             QTemporaryDir quelle;
             const QString q = quelle.filePath(QStringLiteral("neu.exe"));
             anlegen(q, neu);
             return DateiKopieren(q, p, &f);
         }},
        {"BildSchreiben", "Werbung_Bild.bmp",
         [&](const QString &p, QString &f) {
             QImage bild(64, 64, QImage::Format_RGB32);
             bild.fill(Qt::red);
             return BildSchreiben(bild, p, "BMP", -1, &f);
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = QDir(ordner).filePath(QString::fromLatin1(fall.datei));
        // Packs the outcome into one text, "result|reason|old content|files", which comes back in
        // the report and is split again below.
        auto pruefen = [&]() -> QString {
            QString fehler;
            const bool ok = fall.schreiben(pfad, fehler);
            QStringList rest = QDir(ordner).entryList(QDir::Files);
            // This entry is not the target of any writer in the table, so it is taken out; only
            // the target itself may remain.
            rest.removeAll(QStringLiteral("fuellung"));
            return QStringLiteral("%1|%2|%3|%4").arg(ok ? "gespeichert" : "abgelehnt", fehler,
                                                      lesen(pfad) == alt ? "alt" : "verändert", rest.join(u','));
        };
        // The first function puts the old file in place, the second tries to overwrite it and
        // describes what is left.
        const TVollBericht bericht = AufVollemDatentraeger(ordner, [&] { anlegen(pfad, alt); }, pruefen);
        const QString grund = bericht.Grund();
        const QStringList teile = bericht.Text.split(u'|');
        // Fewer parts would make the indexes below run past the end, and a fifth would mean a
        // separator inside the reason or a file name.
        ASSERT_EQ(teile.size(), 4) << bericht.Text.toStdString();
        EXPECT_EQ(teile[0], "abgelehnt");
        EXPECT_TRUE(teile[1].contains(QString::fromLatin1(fall.datei)) && teile[1].endsWith(grund)) << teile[1].toStdString();
        EXPECT_EQ(teile[2], "alt");
        EXPECT_EQ(teile[3], QString::fromLatin1(fall.datei));   // no temporary file left
        // The folder is shared by the four cases, so the file has to go before the next listing.
        QFile::remove(pfad);
    }
}

TEST(DateiSchreiben, RechteUndZiele)
{
    QTemporaryDir dir;
    const QString normal = dir.filePath(QStringLiteral("Start.inf"));
    ASSERT_TRUE(DateiSchreiben(normal, "eins"));
    EXPECT_EQ(lesen(normal), "eins");
    // The group and other bits of a new file depend on the umask, so only the owner's read and
    // write bits are checked.
    const int neuModus = modus(normal);
    EXPECT_EQ(neuModus & 0600, 0600);
    // a rewrite keeps the mode the file was given
    ASSERT_TRUE(QFile::setPermissions(normal, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(DateiSchreiben(normal, "zwei"));
    // Owner read and write plus group read is 0640. The rewrite must carry it over instead of
    // falling back to the mode of a new file.
    EXPECT_EQ(modus(normal), 0640);

    // a secret is only for its owner, also when the file was open to all before
    const QString geheim = dir.filePath(QStringLiteral("token.inc"));
    anlegen(geheim, "alt");
    ASSERT_TRUE(QFile::setPermissions(geheim, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // The file starts as 0604. For a secret the old mode is not kept, and the result is 0600.
    ASSERT_TRUE(DateiSchreiben(geheim, "neu", nullptr, TDateiart::Geheim));
    EXPECT_EQ(modus(geheim), 0600);
    const QString eingetragen = dir.filePath(QStringLiteral("Varnix.inf"));
    GeheimeDateiEintragen(eingetragen);
    IniFile ini(eingetragen);
    ini.writeString(QStringLiteral("Sicherheit"), QStringLiteral("AdminPasswort"), QStringLiteral("x"));
    // save() is not told that the file is secret; the path registered above is enough.
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(modus(eingetragen), 0600);

    // The parent folder "a" does not exist yet and is created along the way.
    const QString ordner = dir.filePath(QStringLiteral("a/Varnix"));
    ASSERT_TRUE(GeheimenOrdnerAnlegen(ordner));
    EXPECT_EQ(modus(ordner), 0700);
    EXPECT_TRUE(GeheimenOrdnerAnlegen(ordner));   // already there

    // a link is followed: the target gets the text, the link stays a link
    const QString ziel = dir.filePath(QStringLiteral("ziel.dat"));
    const QString link = dir.filePath(QStringLiteral("link.dat"));
    anlegen(ziel, "alt");
    ASSERT_TRUE(QFile::link(ziel, link));
    // Putting a new file in place of the link would leave ziel.dat at "alt" and turn the link into
    // an ordinary file; the two checks below catch both.
    ASSERT_TRUE(DateiSchreiben(link, "neu"));
    EXPECT_EQ(lesen(ziel), "neu");
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // what cannot be written is refused with its reason
    QString fehler;
    // A missing folder is reported and not created on the fly.
    EXPECT_FALSE(DateiSchreiben(dir.filePath(QStringLiteral("fehlt/x.dat")), "x", &fehler));
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("Der Ordner fehlt."))) << fehler.toStdString();
    EXPECT_FALSE(DateiSchreiben(dir.path(), "x", &fehler));
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("Der Name gehört keiner Datei."))) << fehler.toStdString();
    EXPECT_FALSE(DateiKopieren(dir.filePath(QStringLiteral("keine.exe")), normal, &fehler));
    // The copy failed because its source does not exist, and the target must still hold its former
    // content.
    EXPECT_EQ(lesen(normal), "zwei");
}

TEST(DateiSchreiben, PrivaterOrdnerGehoertNurSeinemBenutzer)
{
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("Varnix"));
    ASSERT_TRUE(QDir().mkpath(daten + QStringLiteral("/Daten/Club1")));
    anlegen(daten + QStringLiteral("/Daten/spiel.wkf"), "x");
    anlegen(daten + QStringLiteral("/Club.gdb"), "x");
    anlegen(daten + QStringLiteral("/programm"), "x");
    const QString draussen = dir.filePath(QStringLiteral("draussen.csv"));
    anlegen(draussen, "x");
    ASSERT_TRUE(QFile::link(draussen, daten + QStringLiteral("/link.csv")));
    // The modes are set explicitly so that the starting point does not depend on the umask.
    for (const QString &p : {daten, daten + QStringLiteral("/Daten"), daten + QStringLiteral("/Daten/Club1")})
        ::chmod(QFile::encodeName(p).constData(), 0755);
    ::chmod(QFile::encodeName(daten + QStringLiteral("/Club.gdb")).constData(), 0660);
    ::chmod(QFile::encodeName(daten + QStringLiteral("/programm")).constData(), 0755);
    ::chmod(QFile::encodeName(draussen).constData(), 0644);

    PrivatenOrdnerEintragen(daten);
    // Registering covers what is written later; this walk corrects what already lies in the
    // folder.
    PrivatenOrdnerDurchgehen(daten);
    EXPECT_EQ(modus(daten), 0700);
    EXPECT_EQ(modus(daten + QStringLiteral("/Daten")), 0700);
    EXPECT_EQ(modus(daten + QStringLiteral("/Daten/Club1")), 0700);
    EXPECT_EQ(modus(daten + QStringLiteral("/Daten/spiel.wkf")), 0600);
    EXPECT_EQ(modus(daten + QStringLiteral("/Club.gdb")), 0600);
    // Only the group and other bits are taken away: 0755 becomes 0700, so the program stays
    // executable, and 0660 becomes 0600.
    EXPECT_EQ(modus(daten + QStringLiteral("/programm")), 0700);
    EXPECT_EQ(modus(draussen), 0644);   // a link's target outside is not touched

    // written below it: the user's alone, new or rewritten; outside as before
    const QString neu = daten + QStringLiteral("/Export/liste.csv");
    // Both missing levels are created, and each has to be 0700, not only the last one.
    ASSERT_TRUE(OrdnerAnlegen(daten + QStringLiteral("/Export/Club2")));
    EXPECT_EQ(modus(daten + QStringLiteral("/Export")), 0700);
    EXPECT_EQ(modus(daten + QStringLiteral("/Export/Club2")), 0700);
    ASSERT_TRUE(DateiSchreiben(neu, "a"));
    EXPECT_EQ(modus(neu), 0600);
    ::chmod(QFile::encodeName(neu).constData(), 0644);
    // The file was opened up to 0644 just before. Below a private folder a rewrite does not keep
    // that mode, unlike the ordinary file in the test above.
    ASSERT_TRUE(DateiSchreiben(neu, "b"));
    EXPECT_EQ(modus(neu), 0600);
    const QString aussen = dir.filePath(QStringLiteral("aussen.csv"));
    ASSERT_TRUE(DateiSchreiben(aussen, "a"));
    // At least one of the group and other read bits must be set, which shows that the private rule
    // stops at the folder.
    EXPECT_NE(modus(aussen) & 0044, 0);
    // Only the path is judged; x/y does not exist.
    EXPECT_TRUE(ImPrivatenOrdner(daten + QStringLiteral("/x/y")));
    // "Varnix2/x" begins with the same characters but lies in a neighbouring folder, so the
    // comparison has to respect the end of the folder name.
    EXPECT_FALSE(ImPrivatenOrdner(daten + QStringLiteral("2/x")));
    // The registration would outlast this test and change the modes expected by later ones.
    PrivateOrdnerVergessen();
}
