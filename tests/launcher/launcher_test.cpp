// The launcher: Start.inf, the address check, the swap of a new version and the start by role.
#include "foundation/inifile.h"
#include "launcher/hauptfenster.h"
#include "launcher/starter.h"
#include "platform/fenster/fremdfenster.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE can only leave such a function. The file is closed when f goes
// out of scope, so the content is on disk before the caller goes on.
void dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// A missing file reads as empty, so callers that must tell the two apart check QFile::exists as
// well.
QByteArray dateiLesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder in the role of the program folder, with Start.inf and
// the program files in it. No real program runs: the start function is replaced by one that only
// notes the file name.
class StarterTest : public ::testing::Test {
protected:
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    // Has to run before the starter's FormCreate, which takes its settings from the file and fills
    // in defaults where there is none.
    void maske(const QString &m)
    {
        IniFile ini(pfad(QStringLiteral("Start.inf")));
        ini.writeString(QStringLiteral("Tcp"), QStringLiteral("IPMaske"), m);
        ASSERT_TRUE(ini.save());
    }
    // Records the starts instead of running anything.
    TStarter::Startfunktion aufzeichnen()
    {
        return [this](const QString &datei, const QString &ordnerName) {
            gestartet.append(QFileInfo(datei).fileName());
            // The second argument is the folder handed to the start; it must be the program
            // folder, whatever the file is called.
            EXPECT_EQ(ordnerName, ordner.path());
            return true;
        };
    }
    // No window comes to the front, nothing is said.
    static TStarter::Hebefunktion ohneFenster()
    {
        return [](const QString &) { return QString(); };
    }
    QTemporaryDir ordner;
    QStringList gestartet;
};

} // namespace

TEST_F(StarterTest, ErsterLaufSchreibtDieVorgaben)
{
    TStarter s(ordner.path(), QStringLiteral("Monitor3"));
    ASSERT_TRUE(s.FormCreate());
    // Read back from disk through a new object, so this checks what was saved and not just what
    // the starter holds.
    IniFile ini(pfad(QStringLiteral("Start.inf")));
    EXPECT_EQ(ini.readString(QStringLiteral("Tcp"), QStringLiteral("ComputerName")), QStringLiteral("Monitor3"));
    EXPECT_EQ(ini.readInt(QStringLiteral("Tcp"), QStringLiteral("Port")), 8888);
    EXPECT_EQ(ini.readInt(QStringLiteral("Programm"), QStringLiteral("Timer")), 5);
    EXPECT_EQ(ini.readString(QStringLiteral("Tcp"), QStringLiteral("IPMaske")), QStringLiteral("127.0.0.1"));
    // The address is no default. It is written only once one of the PC's addresses fits the mask,
    // as seen further down.
    EXPECT_FALSE(ini.hasKey(QStringLiteral("Tcp"), QStringLiteral("IPAdresse")));
    // The default mask matches no network address, only the loopback address.
    EXPECT_FALSE(s.TimerStartGo({QStringLiteral("192.168.1.37")}, aufzeichnen()));
    // A PC that has no address yet is treated like one that does not match: the launcher goes on
    // waiting.
    EXPECT_FALSE(s.TimerStartGo({}, aufzeichnen()));
    EXPECT_TRUE(gestartet.isEmpty());
    // All addresses are tried, not just the first. True means the waiting is over, not that
    // something was started: this folder holds no program at all.
    EXPECT_TRUE(s.TimerStartGo({QStringLiteral("192.168.1.37"), QStringLiteral("127.0.0.1")}, aufzeichnen()));
    EXPECT_EQ(IniFile(pfad(QStringLiteral("Start.inf"))).readString(QStringLiteral("Tcp"), QStringLiteral("IPAdresse")),
              QStringLiteral("127.0.0.1"));
    // Together with the default mask this lets a freshly installed PC pass the check without any
    // network.
    EXPECT_TRUE(StartAdressen().contains(QStringLiteral("127.0.0.1")));
}

TEST_F(StarterTest, MitDerVorgabemaskeStartetDasFensterBeimErstenTakt)
{
    dateiSchreiben(pfad(QStringLiteral("Anzeige")), "a");
    TStarter s(ordner.path(), QStringLiteral("Anzeige1"));
    // Replaced before the tick, since the start is followed at once by the search for the
    // program's window.
    s.heben = ohneFenster();
    TMain fenster(s);
    fenster.starten = aufzeichnen();   // the PC's own addresses are the real ones
    fenster.FormCreate();
    int fertig = 0;
    QObject::connect(&fenster, &TMain::fertig, [&] { ++fertig; });
    ScriptedDialogs dialoge;
    // The tick is called directly, so the test does not depend on the timer or an event loop.
    fenster.TimerStartGo();
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("Anzeige")});
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(StarterTest, FehlendesProgrammUndAbgelehnteVersionWerdenGesagt)
{
    maske(QStringLiteral("10.1.2.0"));
    // One row is a computer name, the files present, the answer of the start function and the one
    // message expected from it.
    struct Fall {
        const char *name;
        QList<QByteArray> dateien;   // files in the program folder
        bool startGelingt;
        QString meldung;
    };
    const QString o = ordner.path();
    // In order: the program is missing; a new version has no checksum while the old one still
    // starts; the start itself fails; the name contains no role. Each leads to exactly one notice.
    const Fall faelle[] = {
        {"Anzeige1", {}, true, QStringLiteral("Das Programm Anzeige fehlt im Ordner %1 !").arg(o)},
        {"Anzeige1", {"Anzeige", "Anzeige_Neu"}, true,
         QStringLiteral("Zu %1/Anzeige_Neu fehlt die Prüfsumme; die neue Version wird nicht übernommen !").arg(o)},
        {"Monitor2", {"Monitor"}, false, QStringLiteral("Das Programm %1/Monitor konnte nicht gestartet werden !").arg(o)},
        {"kasse", {"Anzeige", "Monitor"}, true,
         QStringLiteral("Der Rechnername \u201Ekasse\u201C enthält weder \u201EANZEIGE\u201C noch \u201EMONITOR\u201C: "
                        "kein Programm wird gestartet !")},
    };
    for (const Fall &f : faelle) {
        // The cases share one folder, so files left by the case before have to go first.
        for (const char *d : {"Anzeige", "Anzeige_Neu", "Monitor"})
            QFile::remove(pfad(QString::fromLatin1(d)));
        for (const QByteArray &d : f.dateien)
            dateiSchreiben(pfad(QString::fromLatin1(d)), "x");
        TStarter s(o, QString::fromLatin1(f.name));
        s.heben = ohneFenster();
        TMain fenster(s);
        fenster.adressen = [] { return QStringList{QStringLiteral("10.1.2.3")}; };
        const bool gelingt = f.startGelingt;
        fenster.starten = [gelingt](const QString &, const QString &) { return gelingt; };
        fenster.FormCreate();
        int fertig = 0;
        QObject::connect(&fenster, &TMain::fertig, [&] { ++fertig; });
        ScriptedDialogs dialoge;
        fenster.TimerStartGo();
        // The launcher finishes even after a failure, and does so once; it does not try again on
        // the next tick.
        EXPECT_EQ(fertig, 1) << f.meldung.toStdString();
        // Stops the test if no notice came, since the next line reads the last one.
        ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1) << f.meldung.toStdString();
        EXPECT_EQ(dialoge.letzte().zeile1, f.meldung);
        EXPECT_EQ(fenster.LHinweis.text(), f.meldung);
    }
}

TEST_F(StarterTest, AdresspruefungVergleichtDieErstenDreiTeileAlsText)
{
    maske(QStringLiteral("192.168.1.0"));
    TStarter s(ordner.path(), QStringLiteral("pc"));
    s.FormCreate();
    struct Fall {
        const char *adresse;
        bool passt;
    };
    // Whole parts are compared, so "192.168.10" fails although "192.168.1" is its beginning, and
    // "01" is not "1" because nothing is converted to a number. Three parts are enough, two are
    // too few.
    for (const Fall &f : {Fall{"192.168.1.37", true}, Fall{"192.168.10.37", false}, Fall{"192.168.01.5", false},
                          Fall{"192.168.1", true}, Fall{"192.168", false}, Fall{"", false}})
        EXPECT_EQ(s.AdressePasst(QString::fromLatin1(f.adresse)), f.passt) << f.adresse;
}

TEST_F(StarterTest, RolleNachComputername)
{
    maske(QStringLiteral("192.168.1.0"));
    dateiSchreiben(pfad(QStringLiteral("Monitor")), "m");
    dateiSchreiben(pfad(QStringLiteral("Anzeige")), "a");
    struct Fall {
        const char *name;
        QStringList erwartet;
    };
    // The role is found anywhere in the name and without regard to case. A name with both roles
    // starts both programs, Monitor first, whatever their order in the name.
    const Fall faelle[] = {
        {"anzeige-2", {QStringLiteral("Anzeige")}},
        {"Monitor3", {QStringLiteral("Monitor")}},
        {"MonitorAnzeige", {QStringLiteral("Monitor"), QStringLiteral("Anzeige")}},
        {"kasse", {}},
    };
    for (const Fall &f : faelle) {
        // The list belongs to the fixture and would otherwise still hold the starts of the case
        // before.
        gestartet.clear();
        TStarter s(ordner.path(), QString::fromLatin1(f.name));
        s.FormCreate();
        // Also true for "kasse", which starts nothing: only the address decides whether the
        // waiting ends.
        EXPECT_TRUE(s.TimerStartGo({QStringLiteral("192.168.1.37"), QStringLiteral("10.0.0.1")}, aufzeichnen()));
        EXPECT_EQ(gestartet, f.erwartet) << f.name;
    }
    // The address that fitted is stored, not the other one in the list.
    EXPECT_EQ(IniFile(pfad(QStringLiteral("Start.inf"))).readString(QStringLiteral("Tcp"), QStringLiteral("IPAdresse")),
              QStringLiteral("192.168.1.37"));
    // A missing program file starts nothing; the launcher ends all the same.
    QFile::remove(pfad(QStringLiteral("Anzeige")));
    gestartet.clear();
    TStarter s(ordner.path(), QStringLiteral("ANZEIGE1"));
    s.FormCreate();
    EXPECT_TRUE(s.TimerStartGo({QStringLiteral("192.168.1.2")}, aufzeichnen()));
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_F(StarterTest, NeueVersionNurMitPassenderPruefsumme)
{
    maske(QStringLiteral("10.1.2.0"));
    dateiSchreiben(pfad(QStringLiteral("Anzeige")), "alt");
    dateiSchreiben(pfad(QStringLiteral("Anzeige_Neu")), "neu");
    TStarter s(ordner.path(), QStringLiteral("Anzeige1"));
    s.FormCreate();

    // No checksum, then a wrong one: the new file is not taken and the old one is started.
    EXPECT_FALSE(s.NeueVersionUebernehmen(QStringLiteral("Anzeige")));
    EXPECT_TRUE(s.ablehnung().contains(QStringLiteral("Prüfsumme")));
    // The right length for SHA-256, 64 hex digits for 32 bytes, and the usual layout of checksum,
    // two blanks and file name. So it is the comparison that refuses it, not the format.
    dateiSchreiben(pfad(QStringLiteral("Anzeige_Neu.sha256")), QByteArray(64, '0') + "  Anzeige_Neu\n");
    EXPECT_TRUE(s.TimerStartGo({QStringLiteral("10.1.2.3")}, aufzeichnen()));
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("Anzeige")});
    EXPECT_EQ(dateiLesen(pfad(QStringLiteral("Anzeige"))), QByteArray("alt"));
    // The refused file is left where it is, so it can still be taken once a matching checksum
    // arrives, as happens next.
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("Anzeige_Neu"))));

    // The checksum the main program wrote beside it: swapped in, executable, the new file gone.
    dateiSchreiben(pfad(QStringLiteral("Anzeige_Neu.sha256")),
                   DateiSha256(pfad(QStringLiteral("Anzeige_Neu"))).toUpper().toLatin1() + "  Anzeige_Neu\n");
    gestartet.clear();
    // The same starter as before: the checksum file is read again on each start, and an earlier
    // refusal is not remembered. Its digits are in upper case here, so case must not matter in the
    // comparison.
    EXPECT_TRUE(s.TimerStartGo({QStringLiteral("10.1.2.3")}, aufzeichnen()));
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("Anzeige")});
    EXPECT_EQ(dateiLesen(pfad(QStringLiteral("Anzeige"))), QByteArray("neu"));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Anzeige_Neu"))));
    // The checksum goes with the file it belongs to, otherwise it would lie beside the next new
    // version.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Anzeige_Neu.sha256"))));
    // The test wrote the new file without any execute right, so the swap itself must have set it.
    EXPECT_TRUE(QFile::permissions(pfad(QStringLiteral("Anzeige"))) & QFileDevice::ExeOwner);
}

TEST_F(StarterTest, ProgrammnamenSindEinstellungen)
{
    {
        // The braces end this object before the starter opens the same file.
        IniFile ini(pfad(QStringLiteral("Start.inf")));
        ini.writeString(QStringLiteral("Tcp"), QStringLiteral("IPMaske"), QStringLiteral("10.0.0.0"));
        // Only the file to start changes; the role still comes from "monitor" in the computer
        // name.
        ini.writeString(QStringLiteral("Programm"), QStringLiteral("Monitorprogramm"), QStringLiteral("varsight.sh"));
        ini.writeInt(QStringLiteral("Programm"), QStringLiteral("Timer"), 40);
        ASSERT_TRUE(ini.save());
    }
    dateiSchreiben(pfad(QStringLiteral("varsight.sh")), "x");
    TStarter s(ordner.path(), QStringLiteral("monitor7"));
    s.FormCreate();
    EXPECT_EQ(s.werte().Timer, 40);
    EXPECT_TRUE(s.TimerStartGo({QStringLiteral("10.0.0.9")}, aufzeichnen()));
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("varsight.sh")});
    // Neither FormCreate nor the start may put the default of 5 back over a value set by hand.
    EXPECT_EQ(IniFile(pfad(QStringLiteral("Start.inf"))).readInt(QStringLiteral("Programm"), QStringLiteral("Timer")), 40);
}

TEST_F(StarterTest, FensterPrueftAlleFuenfSekundenBisEsPasst)
{
    maske(QStringLiteral("192.168.1.0"));
    // A name without a role, so the matching tick at the end runs no program and no start function
    // has to be replaced.
    TStarter s(ordner.path(), QStringLiteral("kasse"));
    TMain fenster(s);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Varsight"));
    fenster.FormCreate();
    QString adresse = QStringLiteral("192.168.10.37");
    // Holds adresse by reference, so the change further down is what the next tick sees, as when a
    // PC gets its address late.
    fenster.adressen = [&] { return QStringList{adresse}; };
    int fertig = 0;
    QObject::connect(&fenster, &TMain::fertig, [&] { ++fertig; });
    fenster.show();
    EXPECT_TRUE(fenster.TimerStart.isActive());
    // The default Timer value of 5 seconds, in milliseconds.
    EXPECT_EQ(fenster.TimerStart.interval(), 5000);
    fenster.TimerStartGo();
    EXPECT_TRUE(fenster.TimerStart.isActive());   // no match: again in 5 s
    EXPECT_EQ(fertig, 0);
    adresse = QStringLiteral("192.168.1.37");
    fenster.TimerStartGo();
    // The timer has to stop after the match, or a later tick would start the programs again.
    EXPECT_FALSE(fenster.TimerStart.isActive());
    EXPECT_EQ(fertig, 1);
}

TEST_F(StarterTest, NachDemStartKommtDasFensterDesProgrammsNachVorn)
{
    maske(QStringLiteral("10.0.0.0"));
    dateiSchreiben(pfad(QStringLiteral("Anzeige")), "a");
    dateiSchreiben(pfad(QStringLiteral("Monitor")), "m");
    TStarter s(ordner.path(), QStringLiteral("monitor-anzeige"));
    s.FormCreate();
    QStringList gehoben;
    // Stands in for the window search: it notes the title, gives a reason on the first call and
    // nothing on the second. Only the first may end up in the messages.
    s.heben = [&](const QString &titel) {
        gehoben << titel;
        return gehoben.size() == 1 ? QStringLiteral("Unter Wayland ...") : QString();
    };
    EXPECT_TRUE(s.TimerStartGo({QStringLiteral("10.0.0.9")}, aufzeichnen()));
    EXPECT_EQ(gestartet, (QStringList{QStringLiteral("Monitor"), QStringLiteral("Anzeige")}));
    // One search per started program and in the same order, by window title and not by file name.
    EXPECT_EQ(gehoben, (QStringList{QStringLiteral("Varsight"), QStringLiteral("Varscreen")}));
    // why no window could be reached is said, once
    EXPECT_EQ(s.meldungen(), QStringList{QStringLiteral("Unter Wayland ...")});

    // without an X display the real search says so once a run, then nothing
    const QByteArray anzeige = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // (an earlier start of this test program may have said it already)
    const QString erst = TStarter::FensterHeben(QStringLiteral("Varscreen"));
    EXPECT_TRUE(erst.isEmpty() || erst == FensterzugangGrund(TFensterzugang::KeinX11)) << erst.toStdString();
    EXPECT_TRUE(FensterzugangGrund(TFensterzugang::KeinX11).contains(QStringLiteral("weder gefunden noch nach vorn geholt")));
    // By now the reason has been given in any case, here or in an earlier test, so this call must
    // return nothing.
    EXPECT_EQ(TStarter::FensterHeben(QStringLiteral("Varscreen")), QString());
    qputenv("DISPLAY", anzeige);
}
