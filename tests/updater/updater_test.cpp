// The updater: Update.inf, the version rule and the installation into the install folder.
#include "foundation/inifile.h"
#include "support/scripted_dialogs.h"
#include "support/updateschluessel.h"
#include "support/vollesdateisystem.h"
#include "updater/fenster.h"
#include "updater/installation.h"
#include "updater/updateliste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

// Exercises the updater from Update.inf to the installed files: reading the list, comparing
// versions and whole runs of TInstallation, alone or behind the TMain window. The fixture builds
// an install folder, a start folder with new parts and a register path inside one temporary
// folder. A test records the installation with registerSetzen, writes and signs the list with
// liste, runs the installation and then looks at the files, the register and the recorded dialogs.
// Source files must be in place before liste is called, because it takes their checksums.
void dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    // QFile creates a file but not the folders above it.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // ASSERT_TRUE leaves only this helper, not the test that called it, and it needs a function
    // returning void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray dateiLesen(const QString &pfad)
{
    QFile f(pfad);
    // A missing file and an empty one both give an empty array, so the tests compare with contents
    // that are not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An install folder with its program, a start folder with the new parts and a register; the
// trash of this test lies in its own folder.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wurzel.isValid());
        ASSERT_TRUE(release.Da());
        // The environment belongs to the whole process, so the old values are kept for TearDown.
        m_home = qgetenv("HOME");
        m_daten = qgetenv("XDG_DATA_HOME");
        // Both variables must point into the temporary folder before anything is installed, since
        // the trash is found through them.
        qputenv("HOME", wurzel.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", wurzel.filePath(QStringLiteral("home/daten")).toLocal8Bit());
        QDir().mkpath(wurzel.filePath(QStringLiteral("home/daten")));
        installiert = wurzel.filePath(QStringLiteral("Programme/Varnix"));
        start = wurzel.filePath(QStringLiteral("Update"));
        registerPfad = wurzel.filePath(QStringLiteral("etc/Register.inf"));
        dateiSchreiben(installiert + QStringLiteral("/Varnix"), "programm");
        dateiSchreiben(installiert + QStringLiteral("/Daten/a.dat"), "alt a");
        dateiSchreiben(installiert + QStringLiteral("/Daten/weg.dat"), "weg");
        dateiSchreiben(start + QStringLiteral("/Daten/a.dat"), "neu a");
        dateiSchreiben(start + QStringLiteral("/b.dat"), "neu b");
        // This file lies beside the install folder, not in it. The paths that lead out of the
        // folder aim at it, and it must keep its contents.
        dateiSchreiben(wurzel.filePath(QStringLiteral("Programme/x")), "draussen");
    }
    void TearDown() override
    {
        qputenv("HOME", m_home);
        // qgetenv gives an empty value for an unset variable, so it is unset again and not left
        // behind as an empty one.
        if (m_daten.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_daten);
    }
    // Update.inf as the release keeper signs it: each Copy entry with its source's checksum
    // (a missing source with a made-up one).
    void liste(const QByteArray &text, bool summen = true)
    {
        QByteArray inhalt = text;
        // The updater's own reader finds the Copy entries, so the checksum lines follow the same
        // numbers: Copy2 gets Copy2SHA256.
        const TUpdateListe l = UpdatelisteLesen(QString::fromLatin1(text));
        // With summen false the loop does not run, and the list is signed without checksums.
        for (auto it = l.Kopieren.cbegin(); summen && it != l.Kopieren.cend(); ++it) {
            // filePath returns an absolute source unchanged, so a file outside the start folder
            // gets its real checksum too.
            QFile f(QDir(start).filePath(it.value().Quelle));
            // 64 digits is the length of a SHA-256 value in hex, so the made-up sum has the right
            // form but does not match.
            const QByteArray sha = f.open(QIODevice::ReadOnly)
                                       ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()
                                       : QByteArray(64, '0');
            inhalt += "Copy" + QByteArray::number(it.key()) + "SHA256=" + sha + "\r\n";
        }
        // The file and its signature are made from the same bytes. A change to Update.inf after
        // this call breaks the signature.
        dateiSchreiben(start + QStringLiteral("/Update.inf"), inhalt);
        dateiSchreiben(start + QStringLiteral("/Update.inf.sig"), release.Signieren(inhalt));
    }
    void registerSetzen(const QString &sektion, const QString &pfad, const QString &version = QString())
    {
        QDir().mkpath(QFileInfo(registerPfad).absolutePath());
        IniFile reg(registerPfad);
        reg.writeString(sektion, QStringLiteral("Path"), pfad);
        // Without a version the register holds only the path, and eingetragen then gives an empty
        // text.
        if (!version.isEmpty())
            reg.writeString(sektion, QStringLiteral("Update"), version);
        ASSERT_TRUE(reg.save());
    }
    QString installieren()
    {
        // Each call starts with a new TInstallation, so a second run in the same test sees a
        // changed list or register.
        TInstallation inst(start, registerPfad);
        inst.FormCreate();
        return inst.Installieren();
    }
    QString eingetragen() const
    {
        return IniFile(registerPfad).readString(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), QStringLiteral("Update"));
    }

    TTestUpdateschluessel release;
    QTemporaryDir wurzel;
    QString installiert;
    QString start;
    QString registerPfad;

private:
    QByteArray m_home;
    QByteArray m_daten;
};

} // namespace

TEST(Updateliste, SchluesselUndEintraege)
{
    // The entries differ in case and in the blanks around the equals sign, one has no equals sign
    // at all, and the last line is a key without a value.
    const TUpdateListe l = UpdatelisteLesen(QStringLiteral(
        "[Update]\r\n"
        "Update=Varnix Update 3\r\n"
        "programm   Varnix\r\n"
        "ProgrammName=Varnix\r\n"
        "Version = 3.1.0\r\n"
        "Copy1=Daten\\a.dat,Daten\\a.dat\r\n"
        "copy2 = Daten\\a.dat,Daten\\a.dat\r\n"
        "Copy4=b.dat,b.dat\r\n"
        "Delete1=alt.dat\r\n"
        "Delete1=neu.dat\r\n"
        "Delete99=zu.dat\r\n"
        "Leer\r\n"));
    EXPECT_EQ(l.Update, QStringLiteral("Varnix Update 3"));
    EXPECT_EQ(l.Programm, QStringLiteral("Varnix"));
    EXPECT_EQ(l.Version, QStringLiteral("3.1.0"));
    // The entries 1, 2 and 4 give 3: this is how many there are, not the highest number.
    EXPECT_EQ(l.KopierAnzahl, 3);
    EXPECT_EQ(l.Kopieren.value(1).Quelle, l.Kopieren.value(2).Quelle);
    EXPECT_EQ(l.Kopieren.value(1).Ziel, l.Kopieren.value(2).Ziel);
    // Backslashes in the list become slashes.
    EXPECT_EQ(l.Kopieren.value(1).Ziel, QStringLiteral("Daten/a.dat"));
    // A repeated key overwrites its entry and still counts.
    EXPECT_EQ(l.LoeschAnzahl, 2);
    // The two Delete1 lines alone make up the count of 2, so Delete99 was not counted.
    EXPECT_EQ(l.Loeschen.value(1), QStringLiteral("neu.dat"));
    EXPECT_FALSE(l.Loeschen.contains(2));
    // A list that cannot be read comes back empty, and the caller sees no other sign of it here.
    EXPECT_TRUE(UpdatelisteLaden(QStringLiteral("/gibt/es/nicht/Update.inf")).Version.isEmpty());
}

TEST(Updateliste, VersionenVergleichen)
{
    struct Fall {
        const char *installiert;
        const char *neu;
        // 1 means the installed version is newer, -1 that the new one is, and 0 that they are
        // equal.
        int ergebnis;
    };
    // Missing parts count as 0, so "1.5" equals "1.5.0" and an empty version equals "0.0.0". Parts
    // compare as numbers: 10 is more than 9, although as text "1.10.0" would come before "1.9.9".
    // A fourth part is ignored.
    const Fall faelle[] = {
        {"2.0.0", "1.5.0", 1}, {"1.5.3", "1.5.3", 0}, {"1.5.3", "1.6.0", -1}, {"", "0.0.0", 0},
        {"1.5", "1.5.0", 0},   {"1.10.0", "1.9.9", 1}, {"", "1.0.0", -1},     {"1.2.3.9", "1.2.3.1", 0},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(VersionVergleichen(QString::fromLatin1(f.installiert), QString::fromLatin1(f.neu)), f.ergebnis)
            << f.installiert << " / " << f.neu;
}

TEST_F(UpdaterTest, InstalliertUeberDenHerstellerschluessel)
{
    registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.5.3"));
    // Delete2 names a file that does not exist, which must not make the run fail. Copy2 goes to a
    // folder that has to be created first.
    liste("Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.6.0\r\n"
          "Delete1=Daten\\weg.dat\r\nDelete2=gibtsnicht.dat\r\n"
          "Copy1=Daten\\a.dat,Daten\\a.dat\r\nCopy2=b.dat,Neu\\b.dat\r\nCopy4=b.dat,c.dat\r\n");
    ScriptedDialogs dialoge;   // 1.5.3 -> 1.6.0: no question
    EXPECT_EQ(installieren(), QString::fromUtf8(TextInstalliert));
    EXPECT_FALSE(QFile::exists(installiert + QStringLiteral("/Daten/weg.dat")));
    EXPECT_EQ(dateiLesen(installiert + QStringLiteral("/Daten/a.dat")), QByteArray("neu a"));
    EXPECT_EQ(dateiLesen(installiert + QStringLiteral("/Neu/b.dat")), QByteArray("neu b"));
    // The numbers 1, 2 and 4 give a count of 3, so 4 lies beyond it.
    EXPECT_FALSE(QFile::exists(installiert + QStringLiteral("/c.dat")));   // entry 4 is never reached
    EXPECT_EQ(eingetragen(), QStringLiteral("1.6.0"));
    EXPECT_TRUE(dialoge.anfragen().empty());
    // The deleted file went to the trash, not away for good.
    EXPECT_TRUE(QFile::exists(wurzel.filePath(QStringLiteral("home/daten/Trash/files/weg.dat"))));
}

// A new program is installed executable, a replaced one stays so; on a full disk the old files
// stay whole and the failed ones are named.
TEST_F(UpdaterTest, ProgrammeBleibenAusfuehrbarUndEinVollerDatentraegerBehaeltDieAltenDateien)
{
    registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.0.0"));
    const QByteArray text = "Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.1.0\r\n"
                            "Copy1=Varnix,Varnix\r\nCopy2=Werkzeug,bin\\Werkzeug\r\nCopy3=Daten\\a.dat,Daten\\a.dat\r\n";
    // Owner and group may execute, others may do nothing. The check further down looks at the
    // owner's right only.
    const auto ausfuehrbar = QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ExeGroup;
    for (const char *n : {"Varnix", "Werkzeug"}) {
        const QString pfad = start + QLatin1Char('/') + QLatin1String(n);
        dateiSchreiben(pfad, QByteArray(4096, 'p'));
        ASSERT_TRUE(QFile::setPermissions(pfad, ausfuehrbar));
    }
    // The list is written after the two programs, so that their checksums are those of the files
    // just made.
    liste(text);
    // dateiSchreiben created the installed program without the right to execute, so it is given
    // here before the update replaces the file.
    ASSERT_TRUE(QFile::setPermissions(installiert + QStringLiteral("/Varnix"), ausfuehrbar));

    ScriptedDialogs dialoge;
    EXPECT_EQ(installieren(), QString::fromUtf8(TextInstalliert));
    for (const char *n : {"Varnix", "bin/Werkzeug"}) {
        const QString pfad = installiert + QLatin1Char('/') + QLatin1String(n);
        EXPECT_EQ(dateiLesen(pfad), QByteArray(4096, 'p')) << n;
        EXPECT_TRUE(QFileInfo(pfad).permissions() & QFile::ExeOwner) << n;
    }

    // The first run entered 1.1.0. That equals the version in the list, and an equal version
    // brings up the question, so the register goes back to 1.0.0.
    registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.0.0"));
    dateiSchreiben(start + QStringLiteral("/Daten/a.dat"), QByteArray(4096, 'a'));
    // Daten/a.dat has new contents, so the list needs a new checksum and a new signature.
    liste(text);
    // The first function lays out the old files, the second runs the update and reports. Only a
    // text comes back, so everything to be checked is packed into it.
    const TVollBericht voll = AufVollemDatentraeger(
        installiert,
        [&] {
            dateiSchreiben(installiert + QStringLiteral("/Varnix"), "programm");
            dateiSchreiben(installiert + QStringLiteral("/Daten/a.dat"), "alt a");
        },
        [&] {
            ScriptedDialogs d;
            const QString ende = installieren();
            QStringList rest;
            // The three folders are those the list copies into, so a temporary file left beside a
            // target would appear here.
            for (const QString &n : {QStringLiteral("."), QStringLiteral("Daten"), QStringLiteral("bin")})
                rest << QDir(QDir(installiert).filePath(n)).entryList(QDir::Files);
            // This file is not one of the updater's, so it is left out of the comparison.
            rest.removeAll(QStringLiteral("fuellung"));
            return QStringList{ende, d.letzte().zeile1, d.letzte().zeile2, QString::fromLatin1(dateiLesen(installiert + QStringLiteral("/Varnix"))),
                               QString::fromLatin1(dateiLesen(installiert + QStringLiteral("/Daten/a.dat"))), rest.join(u',')}
                .join(u'|');
        });
    const QStringList teile = voll.Text.split(u'|');
    // The parts are the end text, the two lines of the last notice, the contents of both old files
    // and the names left over. The count is checked first because the indexes below rely on it.
    ASSERT_EQ(teile.size(), 6) << voll.Text.toStdString();
    EXPECT_EQ(teile[0], QString::fromUtf8(TextNichtInstalliert));
    EXPECT_EQ(teile[1], QStringLiteral("Folgende Dateien konnten nicht installiert werden:"));
    EXPECT_TRUE(teile[2].contains(QStringLiteral("Daten/a.dat"))) << teile[2].toStdString();
    EXPECT_EQ(teile[3], QStringLiteral("programm"));
    EXPECT_EQ(teile[4], QStringLiteral("alt a"));
    EXPECT_EQ(teile[5], QStringLiteral("Varnix,a.dat"));   // no temporary file left
}

TEST_F(UpdaterTest, NeuereVersionFragtVorher)
{
    registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("2.0.0"));
    liste("Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.5.0\r\nCopy1=b.dat,b.dat\r\n");
    {
        // The block ends the first set of scripted answers before the second one is set up.
        ScriptedDialogs dialoge;
        // The answer has to be laid down before the run that asks for it.
        dialoge.antworten(mrNein);
        EXPECT_EQ(installieren(), QString::fromUtf8(TextKeineInstallation));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Neuere Version bereits installiert !"));
        EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Trotzdem installieren ?"));
    }
    EXPECT_FALSE(QFile::exists(installiert + QStringLiteral("/b.dat")));
    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa);
    EXPECT_EQ(installieren(), QString::fromUtf8(TextInstalliert));
    EXPECT_TRUE(QFile::exists(installiert + QStringLiteral("/b.dat")));
    // The older version replaces 2.0.0 in the register, which thus names what was installed last.
    EXPECT_EQ(eingetragen(), QStringLiteral("1.5.0"));
}

TEST_F(UpdaterTest, AppPathsOhneFrageUndSternOhneEintrag)
{
    // This entry has a path but no version.
    registerSetzen(QStringLiteral("App Paths\\Varnix"), installiert);
    liste("Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=*\r\nCopy1=b.dat,b.dat\r\n");
    ScriptedDialogs dialoge;
    EXPECT_EQ(installieren(), QString::fromUtf8(TextInstalliert));
    EXPECT_TRUE(dialoge.anfragen().empty());
    // The version "*" is installed without a question and is not entered.
    EXPECT_TRUE(eingetragen().isEmpty());
    // Through App Paths the installed version counts as 0: only 0.0.0 asks.
    liste("Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=0.0.0\r\n");
    // 0 and 0.0.0 are equal, and that is enough for the question. Answering no ends the run with
    // its own text and not with that of a failure.
    dialoge.antworten(mrNein);
    EXPECT_EQ(installieren(), QString::fromUtf8(TextKeineInstallation));
}

TEST_F(UpdaterTest, OrdnerVonHandOhneProgrammdatei)
{
    // No register is written here, so each of the three runs has to ask for the folder.
    liste("Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.0.0\r\nCopy1=b.dat,b.dat\r\n");
    ScriptedDialogs dialoge;
    dialoge.antworten(mrOk, start);   // a folder without the program file
    EXPECT_EQ(installieren(), QString::fromUtf8(TextNichtInstalliert));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte geben Sie den Programmpfad an:"));
    // Cancelling ends like a wrong folder does.
    dialoge.antworten(mrAbbrechen);
    EXPECT_EQ(installieren(), QString::fromUtf8(TextNichtInstalliert));
    // This folder holds the file Varnix, so the run goes through.
    dialoge.antworten(mrOk, installiert);
    EXPECT_EQ(installieren(), QString::fromUtf8(TextInstalliert));
    EXPECT_EQ(dateiLesen(installiert + QStringLiteral("/b.dat")), QByteArray("neu b"));
}

TEST_F(UpdaterTest, PfadAusserhalbDesProgrammordnersWirdAbgewiesen)
{
    registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.0.0"));
    // The link lies in the install folder but leads to its parent, so link\x gets outside without
    // any "..".
    QFile::link(wurzel.filePath(QStringLiteral("Programme")), installiert + QStringLiteral("/link"));
    // Each list starts with a deletion that is allowed by itself. That weg.dat is still there at
    // the end shows that the whole list is refused before the first step.
    const QByteArray kopf = "Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=2.0.0\r\nDelete1=Daten\\weg.dat\r\n";
    // From Daten the third path goes up through Varnix and Programme to the temporary folder and
    // would create y there. The link would put its y into Programme, so both places are checked.
    for (const QByteArray &boese : {QByteArray("Delete2=..\\x\r\n"), QByteArray("Copy1=b.dat,..\\x\r\n"),
                                    QByteArray("Copy1=b.dat,Daten\\..\\..\\..\\y\r\n"),
                                    QByteArray("Delete2=link\\x\r\n"), QByteArray("Copy1=b.dat,link\\y\r\n")}) {
        liste(kopf + boese);
        // A new recorder for each list starts the count of notices at zero.
        ScriptedDialogs dialoge;
        EXPECT_EQ(installieren(), QString::fromUtf8(TextNichtInstalliert)) << boese.constData();
        EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1) << boese.constData();
        // Nothing changed, outside the folder nor inside it.
        EXPECT_EQ(dateiLesen(wurzel.filePath(QStringLiteral("Programme/x"))), QByteArray("draussen"));
        EXPECT_FALSE(QFile::exists(wurzel.filePath(QStringLiteral("Programme/y"))));
        EXPECT_FALSE(QFile::exists(wurzel.filePath(QStringLiteral("y"))));
        // The folder is not rebuilt between the lists, so each one must leave it whole for the
        // next.
        EXPECT_TRUE(QFile::exists(installiert + QStringLiteral("/Daten/weg.dat")));
        EXPECT_EQ(eingetragen(), QStringLiteral("1.0.0"));
    }
}

TEST_F(UpdaterTest, FensterZeigtListeUndEndet)
{
    registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.0.0"));
    // fehlt.dat does not exist, so it gets the made-up checksum and cannot be copied.
    liste("Update=Varnix Teile\r\nProgramm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.1.0\r\nCopy1=fehlt.dat,f.dat\r\n");
    TInstallation inst(start, registerPfad);
    TMain fenster(inst);
    // The labels are filled here, before the button is clicked.
    fenster.FormCreate();
    EXPECT_EQ(fenster.LTitel.text(), QStringLiteral("Varnix Teile"));
    EXPECT_EQ(fenster.LVersion.text(), QStringLiteral("Version 1.1.0"));
    int beendet = 0;
    // The window must ask to be closed once, also after a run that failed.
    QObject::connect(&fenster, &TMain::beenden, [&] { ++beendet; });
    ScriptedDialogs dialoge;
    fenster.BtnInstallierenClick();
    // A file that could not be copied is named; the end notice does not claim success.
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    // The first notice names the file, the second is the end notice. The count above must hold
    // before the first one is read by its index.
    EXPECT_TRUE(dialoge.anfragen()[0].zeile2.contains(QStringLiteral("f.dat")));
    EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(TextNichtInstalliert));
    EXPECT_FALSE(fenster.BtnInstallieren.isEnabled());
    EXPECT_EQ(beendet, 1);
    // A failed run leaves the old version in the register.
    EXPECT_EQ(eingetragen(), QStringLiteral("1.0.0"));
}

TEST_F(UpdaterTest, JederFehlschlagNenntSeinenGrund)
{
    struct Fall {
        const char *liste;          // nullptr: no Update.inf
        // With false there is no register, and the run asks for the folder.
        bool imRegister;
        // The answers in the order they are asked for, each a result with the text entered.
        std::vector<std::pair<int, QString>> antworten;
        QString ende, grund;
    };
    const QString nicht = QString::fromUtf8(TextNichtInstalliert);
    // In order: no list, a list without Programm, the folder question cancelled, a folder without
    // the program file, and a newer version kept. Only the last is the user's decision about the
    // version, so it has a different end text.
    const Fall faelle[] = {
        {nullptr, true, {}, nicht, QStringLiteral("Keine Update.inf im Ordner %1 !").arg(start)},
        {"Version=1.0.0\r\n", true, {}, nicht, QStringLiteral("In Update.inf fehlt der Eintrag Programm !")},
        {"Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.0.0\r\n", false, {{mrAbbrechen, QString()}}, nicht,
         QStringLiteral("Kein Programmordner angegeben.")},
        {"Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=1.0.0\r\n", false, {{mrOk, start}}, nicht,
         start + QStringLiteral("/Varnix nicht gefunden !")},
        {"Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=0.5.0\r\n", true, {{mrNein, QString()}},
         QString::fromUtf8(TextKeineInstallation), QStringLiteral("Installiert ist bereits Version 1.0.0.")},
    };
    for (const Fall &f : faelle) {
        // Both files go first, so that no case finds the list or the register of the one before.
        QFile::remove(start + QStringLiteral("/Update.inf"));
        QFile::remove(registerPfad);
        if (f.liste)
            liste(f.liste);
        if (f.imRegister)
            registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.0.0"));
        ScriptedDialogs dialoge;
        for (const auto &[ergebnis, text] : f.antworten)
            dialoge.antworten(ergebnis, text);
        TInstallation inst(start, registerPfad);
        TMain fenster(inst);
        fenster.FormCreate();
        if (!f.liste)
            EXPECT_EQ(fenster.LVersion.text(), f.grund);   // said before anything is tried
        fenster.BtnInstallierenClick();
        ASSERT_GE(dialoge.anzahl(DialogAnfrage::Hinweis), 1) << f.grund.toStdString();
        EXPECT_EQ(dialoge.letzte().zeile1, f.ende) << f.grund.toStdString();
        // The end notice carries the outcome in its first line and the reason in its second.
        EXPECT_EQ(dialoge.letzte().zeile2, f.grund);
    }
}

TEST(Updateregister, LiegtImDatenordnerNichtInEtc)
{
    const QByteArray vorher = qgetenv("VARNIX_DATA_ROOT");
    // The value ends with a slash, and the path must still have a single one there.
    qputenv("VARNIX_DATA_ROOT", "/srv/varnix/");
    EXPECT_EQ(StandardRegisterPfad(), QStringLiteral("/srv/varnix/Varnix/Register.inf"));
    // A null value means the variable was not set, so it is removed again. One that was set but
    // empty is put back as such.
    if (vorher.isNull())
        qunsetenv("VARNIX_DATA_ROOT");
    else
        qputenv("VARNIX_DATA_ROOT", vorher);
}

// Only what the release keeper signed is installed, each file as listed; a refused or failed
// update leaves the installed program as it was.
TEST_F(UpdaterTest, NurSigniertGeprueftUndAllesOderNichts)
{
    const QByteArray kopf = "Programm=Varnix\r\nProgrammName=Varnix\r\nVersion=2.0.0\r\n";
    const QString nicht = QString::fromUtf8(TextNichtInstalliert);
    struct Fall {
        std::function<void()> vorbereiten;
        QString grund;   // m_grund; empty: a notice names the entry
    };
    // Each case breaks one thing. The last two name the same existing file outside the start
    // folder, once by its full path and once through "..". liste gives both the right checksum and
    // a valid signature, so only the place of the file can be the reason.
    const Fall faelle[] = {
        {[&] { liste(kopf + "Copy1=b.dat,b.dat\r\n"); QFile::remove(start + QStringLiteral("/Update.inf.sig")); },
         QStringLiteral("Update.inf ist nicht signiert oder ihre Signatur stimmt nicht !")},
        {[&] {   // changed after signing
             liste(kopf + "Copy1=b.dat,b.dat\r\n");
             // The line is appended after signing, so the signature no longer fits the bytes of
             // the list.
             QFile f(start + QStringLiteral("/Update.inf"));
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("Copy2=/etc/passwd,p\r\n");
         },
         QStringLiteral("Update.inf ist nicht signiert oder ihre Signatur stimmt nicht !")},
        {[&] { liste(kopf + "Copy1=b.dat,b.dat\r\n", false); }, QStringLiteral("In Update.inf fehlt die Prüfsumme Copy1SHA256 !")},
        {[&] {   // the file swapped after the list was signed
             // Copy1 is in order and only Copy2 fails. Since a.dat must keep its old contents, the
             // checksums have to be compared before the first file is replaced.
             liste(kopf + "Copy1=Daten\\a.dat,Daten\\a.dat\r\nCopy2=b.dat,b.dat\r\n");
             dateiSchreiben(start + QStringLiteral("/b.dat"), "fremd");
         },
         start + QStringLiteral("/b.dat stimmt nicht mit seiner Prüfsumme in Update.inf überein !")},
        {[&] { liste(kopf + "Copy1=" + QFile::encodeName(wurzel.filePath(QStringLiteral("Programme/x"))) + ",x\r\n"); },
         QString()},
        {[&] { liste(kopf + "Copy1=..\\Programme\\x,x\r\n"); }, QString()},
    };
    for (const Fall &f : faelle) {
        registerSetzen(QStringLiteral("SOFTWARE\\Kordanek\\Varnix"), installiert, QStringLiteral("1.0.0"));
        // An earlier case leaves other contents in b.dat. They are put right before the list is
        // made, because liste takes the checksum from the file.
        dateiSchreiben(start + QStringLiteral("/b.dat"), "neu b");
        f.vorbereiten();
        ScriptedDialogs dialoge;
        TInstallation inst(start, registerPfad);
        inst.FormCreate();
        EXPECT_EQ(inst.Installieren(), nicht);
        // For the last two cases the reason is looked for in the notice, which names the entry.
        if (f.grund.isEmpty())
            EXPECT_TRUE(dialoge.letzte().zeile2.contains(QStringLiteral("liegt nicht im Updateordner"))) << dialoge.letzte().zeile2.toStdString();
        else
            EXPECT_EQ(inst.grund(), f.grund);
        EXPECT_EQ(dateiLesen(installiert + QStringLiteral("/Daten/a.dat")), QByteArray("alt a"));
        EXPECT_FALSE(QFile::exists(installiert + QStringLiteral("/b.dat")));
        EXPECT_FALSE(QFile::exists(installiert + QStringLiteral("/x")));
        EXPECT_TRUE(QFile::exists(installiert + QStringLiteral("/Daten/weg.dat")));
        // The full listing of the folder would also show a temporary file that was left behind.
        EXPECT_EQ(QDir(installiert + QStringLiteral("/Daten")).entryList(QDir::Files), (QStringList{"a.dat", "weg.dat"}));
        EXPECT_EQ(eingetragen(), QStringLiteral("1.0.0"));
    }
}
