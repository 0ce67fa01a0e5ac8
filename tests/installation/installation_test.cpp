// cmake --install puts the five programs with their modules, forms, templates and help pages in one
// program folder with launchers, desktop entries and icons; the installed Varnix starts from a
// read-only program folder and writes nothing there.
#include "comms/web/sitepost.h"
#include "foundation/modul.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "support/comms/posttestserver.h"
#include "support/db/tempdatenbank.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>

namespace {

// Path, size and time of every file below `ordner`.
QStringList bestand(const QString &ordner)
{
    QStringList l;
    // Hidden files are listed too, so a dot file left behind by the program shows up as a
    // difference.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        l << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two lists are equal only if their entries stand in the
    // same order.
    l.sort();
    return l;
}

// Takes the write bits from the folder and what the iterator finds below it, or gives the owner's
// bit back. Mode 0755 becomes 0555 and then 0755 again; 0775 also ends as 0755, since the group's
// bit is not restored.
void schreibschutz(const QString &ordner, bool an)
{
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The iterator does not return the folder itself, so it is put in by hand; without it new
    // files could still be created at the top level.
    QStringList pfade{ordner};
    while (it.hasNext())
        pfade << it.next();
    for (const QString &p : pfade) {
        // lstat looks at the link itself, whereas chmod would follow it and change the target,
        // which may lie outside the folder. Links and entries that cannot be read are left as they
        // are.
        struct stat s {};
        if (lstat(p.toLocal8Bit().constData(), &s) != 0 || S_ISLNK(s.st_mode))
            continue;
        chmod(p.toLocal8Bit().constData(), an ? (s.st_mode & ~mode_t(0222)) : (s.st_mode | S_IWUSR));
    }
}

// The installation runs once for the whole suite, and the tests share its folder through the
// static members. A failed install does not stop the suite by itself, so each test first asserts
// s_ok and prints the collected output. Tests may leave the program folder write-protected, so
// none may rely on being able to write there.
class Installation : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_ziel = new QTemporaryDir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the prefix, so files meant for /usr land in the temporary
        // folder under /usr and the system stays untouched. pfad() builds its paths the same way.
        env.insert(QStringLiteral("DESTDIR"), s_ziel->path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(VARNIX_CMAKE), {QStringLiteral("--install"), QStringLiteral(VARNIX_BUILDORDNER),
                                               QStringLiteral("--prefix"), QStringLiteral("/usr")});
        // All three must hold: finished within 120 seconds, no crash, exit code 0. The output is
        // read afterwards, with errors mixed in, for the message of a failing test.
        s_ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        s_ausgabe = new QString(QString::fromLocal8Bit(p.readAll()));
    }
    static void TearDownTestSuite()
    {
        // Entries of a folder without write permission cannot be deleted, so the owner's bit has
        // to come back before the QTemporaryDir removes the tree.
        schreibschutz(s_ziel->path(), false);
        delete s_ziel;
        delete s_ausgabe;
    }
    static QString pfad(const QString &p) { return s_ziel->path() + p; }
    static QString programmordner() { return pfad(QStringLiteral("/usr/lib/varnix")); }

    static QTemporaryDir *s_ziel;
    static QString *s_ausgabe;
    static bool s_ok;
};
QTemporaryDir *Installation::s_ziel = nullptr;
QString *Installation::s_ausgabe = nullptr;
bool Installation::s_ok = false;

// Every help file the code names: the file names in the statements of the sources (tests left
// out) that call a help routine or use the help folder.
QStringList hilfedateienDesCodes()
{
    // The first pattern picks the statements that deal with help, the second the quoted file names
    // in them. HilfedateiPfad("Mannschaft.pdf") thus yields Mannschaft.pdf, while the same name in
    // a statement without a help routine or the help folder is passed over. A name with a blank or
    // a path in front does not match.
    static const QRegularExpression hilfe(QStringLiteral(R"(\b(HilfedateiOeffnen|HilfedateiPfad|RtfHilfeZeigen)\s*\(|\bHilfeordner\b)"));
    static const QRegularExpression name(QStringLiteral(R"re("([A-Za-z0-9_]+\.(pdf|rtf|html))")re"));
    static const QRegularExpression grenze(QStringLiteral("[;{}]"));
    const QDir quelle(QStringLiteral(VARNIX_QUELLORDNER));
    QStringList namen;
    QDirIterator it(quelle.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = quelle.relativeFilePath(pfad);
        // Tests name help files as expected values, and build folders may hold generated sources;
        // neither says what the program opens. The paths are relative to the source folder, so
        // only its top level is compared.
        if (relativ.startsWith(QLatin1String("tests/")) || relativ.startsWith(QLatin1String("build")) || relativ.startsWith(QLatin1Char('.')))
            continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Cutting at semicolons and braces is a plain text split that keeps a call together over
        // several lines, which reading line by line would not.
        for (const QString &anweisung : QString::fromUtf8(f.readAll()).split(grenze)) {
            if (!hilfe.match(anweisung).hasMatch())
                continue;
            // One statement can name several files, for instance in a choice between two, so each
            // match is taken; repeated names are entered once.
            for (auto m = name.globalMatch(anweisung); m.hasNext();) {
                const QString n = m.next().captured(1);
                if (!namen.contains(n))
                    namen << n;
            }
        }
    }
    namen.sort();
    return namen;
}

// Restores the program folder and the temp folder of the process.
struct TOrdnerZurueck {
    // The values are taken when the object is created, so it must stand before the first change to
    // the two globals. The destructor puts them back even when a failed ASSERT leaves the test
    // early.
    QString programm = Programmordner, temp = TempDir;
    ~TOrdnerZurueck()
    {
        Programmordner = programm;
        TempDir = temp;
    }
};

} // namespace

TEST_F(Installation, LegtProgrammeModuleDatenStarterUndDesktopEintraegeAb)
{
    ASSERT_TRUE(s_ok) << s_ausgabe->toStdString();
    const QString p = programmordner();
    // EXPECT lets the loop go on, so one run reports each missing file by name.
    for (const char *datei : {"Varnix", "Anzeige", "Varlink", "Start", "Update", "Bahnsimulator", "libvarnix_medien.so",
                              "libvarnix_canbus.so", "libvarnix_webansicht.so", "Variablenauswahl.txt", "Distributoren.inf",
                              "Hilfe/Hauptfenster.pdf", "Hilfe/Mannschaft.pdf", "Hilfe/Hilfe_Filter.pdf",
                              "Hilfe/Hilfe_Datenbank.html", "Internet/gemeinsam.inc"})
        EXPECT_TRUE(QFileInfo::exists(QDir(p).filePath(QString::fromLatin1(datei)))) << datei;
    EXPECT_FALSE(QDir(QDir(p).filePath(QStringLiteral("Formulare"))).entryList(QDir::Files).isEmpty());
    using TPaar = std::pair<const char *, const char *>;
    const TPaar starterliste[] = {{"varnix", "Varnix"}, {"varnix-anzeige", "Anzeige"}, {"varnix-varlink", "Varlink"},
                                  {"varnix-start", "Start"}, {"varnix-update", "Update"},
                                  {"varnix-bahnsimulator", "Bahnsimulator"}};
    for (const auto &[starter, programm] : starterliste) {
        const QFileInfo s(pfad(QStringLiteral("/usr/bin/")) + QString::fromLatin1(starter));
        EXPECT_TRUE(s.isSymLink()) << starter;
        // Both sides are resolved to real paths. This also checks that the link stays inside the
        // installed tree: one holding the absolute path /usr/lib/varnix would lead out of the
        // temporary folder and not match.
        EXPECT_EQ(s.canonicalFilePath(), QFileInfo(QDir(p).filePath(QString::fromLatin1(programm))).canonicalFilePath()) << starter;
    }
    for (const char *eintrag : {"varnix", "varnix-anzeige", "varnix-varlink", "varnix-start", "varnix-update"}) {
        const QString name = QString::fromLatin1(eintrag);
        EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("/usr/share/applications/%1.desktop").arg(name)))) << eintrag;
        EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/%1.svg").arg(name)))) << eintrag;
    }
    // the lane simulator is for trying the program, not an entry of the desktop's menus
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("/usr/share/applications/varnix-bahnsimulator.desktop"))));
}

TEST_F(Installation, ModuleLassenSichAusDemProgrammordnerLaden)
{
    ASSERT_TRUE(s_ok) << s_ausgabe->toStdString();
    using TPaar = std::pair<const char *, const char *>;
    // Each library is paired with the name of the function it must export. The test only looks the
    // function up and does not call it.
    const TPaar module[] = {{"libvarnix_medien.so", "VarnixMedienModul"}, {"libvarnix_canbus.so", "VarnixCanBusModul"},
                            {"libvarnix_geheim.so", "VarnixGeheimModul"}, {"libvarnix_office.so", "VarnixOfficeModul"},
                            {"libvarnix_bluetooth.so", "VarnixBluetoothModul"}};
    for (const auto &[datei, fabrik] : module) {
        QString fehler;
        // The lookup fills the error text before the message is put together, so a failure shows
        // the reason for this module.
        EXPECT_NE(ModulfunktionSuchen(programmordner(), QString::fromLatin1(datei), fabrik, &fehler), nullptr)
            << datei << ": " << fehler.toStdString();
    }
    // the web view module pulls in the browser engine: its libraries resolve
    QProcess ldd;
    // ldd lists the libraries a file needs and writes "not found" beside those the loader cannot
    // resolve, so the check needs no loading of the browser engine into the test process.
    ldd.start(QStringLiteral("ldd"), {QDir(programmordner()).filePath(QStringLiteral("libvarnix_webansicht.so"))});
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QString l = QString::fromLocal8Bit(ldd.readAll());
    EXPECT_FALSE(l.contains(QStringLiteral("not found"))) << l.toStdString();
}

TEST_F(Installation, VarnixStartetAusDemSchreibgeschuetztenProgrammordner)
{
    ASSERT_TRUE(s_ok) << s_ausgabe->toStdString();
    TTempDatenbanken dbs;
    // The program gets a data root of its own outside the installation, because the program folder
    // is about to lose its write bits.
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    ASSERT_FALSE(wurzel.isEmpty());
    schreibschutz(programmordner(), true);
    // The list is taken right before the start, so a later difference comes from the run.
    const QStringList vorher = bestand(programmordner());

    QTemporaryDir tmp;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform needs no display, so the test also runs on a machine without a
    // desktop.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    env.insert(QStringLiteral("VARNIX_BEENDEN_NACH_ZEICHNEN"), QStringLiteral("1"));
    // Temporary files are sent to a folder of their own, which goes away with the test.
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(pfad(QStringLiteral("/usr/bin/varnix")), {});
    // The program has to end by itself within 60 seconds; the test never closes it.
    ASSERT_TRUE(p.waitForFinished(60000)) << "no first paint";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    // Path, size and time are compared, so a new, missing or rewritten file is noticed. For root
    // the write bits are no barrier, and then this comparison alone shows a write.
    EXPECT_EQ(bestand(programmordner()), vorher);
}

// The full post of the site's database mode from the installed program: the game name file is
// written into the temp folder, the read-only program folder stays as it was.
TEST_F(Installation, DatenbankPostAusDemSchreibgeschuetztenProgrammordner)
{
    ASSERT_TRUE(s_ok) << s_ausgabe->toStdString();
    schreibschutz(programmordner(), true);
    const QStringList vorher = bestand(programmordner());
    TOrdnerZurueck zurueck;
    QTemporaryDir temp;
    // Here the post runs inside the test process, not in a started program, so the two globals are
    // pointed at the installed folder and at an empty temp folder.
    Programmordner = programmordner();
    TempDir = temp.path();
    TPostTestServer server;
    ASSERT_TRUE(server.Starten(QStringLiteral("Upload Ok"))) << "HTTP-Testserver startet nicht";
    TWettkDef w;
    w.Kurzname = QStringLiteral("Derby");
    w.Spielart.setText(QStringLiteral("Liga"));
    // The port is known only once the server runs, so the address is built after Starten.
    w.WebUpdateAdresse = QStringLiteral("127.0.0.1:%1/site").arg(server.Port());
    TSitePost post;
    post.TimeoutMs = 10000;
    // Starting from false, the result counts as success only if the call returned true and did not
    // throw.
    bool ok = false;
    EXPECT_NO_THROW(ok = post.SpielMySQLSenden(w, true));
    EXPECT_TRUE(ok);
    const QList<QJsonObject> p = server.Posts();
    // ASSERT stops here on a wrong count, because the lines below read entries 0 and 1. Their
    // order matters as well: the game name goes out before the full update.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielname.php"));
    EXPECT_EQ(p[1][QStringLiteral("pfad")].toString(), QStringLiteral("/site/spielupdatealles.php"));
    EXPECT_EQ(TPostTestServer::Wert(p[1], QStringLiteral("Kurzname")), QStringLiteral("Derby"));
    EXPECT_TRUE(QFileInfo::exists(temp.filePath(QStringLiteral("spielname.inc"))));
    EXPECT_EQ(bestand(programmordner()), vorher);
}

// Every help file the code opens lies in the help folder of the build and of the installation.
TEST_F(Installation, JedeHilfedateiDesCodesIstMitgeliefert)
{
    ASSERT_TRUE(s_ok) << s_ausgabe->toStdString();
    // If the help routines were renamed, the search would find nothing and the loops over the
    // names would pass without checking a file. The known names below guard against that.
    const QStringList namen = hilfedateienDesCodes();
    // the reading of the sources still finds the help buttons
    for (const char *n : {"Hauptfenster.pdf", "Einzelergebnisse.pdf", "SpielberichtFormular.pdf", "Hilfe_Mailliste.rtf",
                          "Hilfe_Startbeleg.rtf", "Hilfe_Datenbank.rtf", "Hilfe_Datenbank.html", "Wurfvorwahl.pdf"})
        EXPECT_TRUE(namen.contains(QString::fromLatin1(n))) << n << " not found in " << namen.join(u' ').toStdString();
    // Build folder and installation are checked apart, so a file that was built but left out of
    // the install rules is reported with its installed path.
    for (const QString &ordner : {QStringLiteral(VARNIX_BUILDORDNER "/bin/Hilfe"), QDir(programmordner()).filePath(QStringLiteral("Hilfe"))})
        for (const QString &n : namen) {
            const QFileInfo f(QDir(ordner).filePath(n));
            // The size limit catches empty files and bare stubs, which a check for existence would
            // let through.
            EXPECT_TRUE(f.isFile() && f.size() > 200) << f.filePath().toStdString();
        }
}
