// Varlink.inf: where it is found, what the options window writes.
#include "relay_fixture.h"

#include <QDir>
#include <QFile>

// Checks in which folder the relay looks for Varlink.inf, which values stand in for missing or
// unusable entries, and what reaches the file when a target or the options are taken over. The
// folder and loading tests call free functions on temporary folders. The RelayTest cases start the
// core and compare its memory with the file, read either through an IniFile or by a second start.
TEST(VarlinkEinstellungen, ProgrammordnerVorGemeinsamemOrdner)
{
    QTemporaryDir programm;
    QTemporaryDir gemeinsam;
    const auto anlegen = [](const QString &pfad) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Optionen]\r\nSendetimer=7\r\n");
    };
    // None anywhere: the program folder (defaults).
    EXPECT_EQ(EinstellungsordnerErmitteln(programm.path(), gemeinsam.path()), programm.path());
    // The shared folder gets its file first and the program folder second, so at the last check
    // both exist and only the precedence decides.
    anlegen(gemeinsam.filePath(QStringLiteral("Varlink.inf")));
    EXPECT_EQ(EinstellungsordnerErmitteln(programm.path(), gemeinsam.path()), gemeinsam.path());
    anlegen(programm.filePath(QStringLiteral("Varlink.inf")));
    EXPECT_EQ(EinstellungsordnerErmitteln(programm.path(), gemeinsam.path()), programm.path());
}

// The main program writes Varlink.inf beside its Varnix.inf; the relay looks there after its
// own folder.
TEST(VarlinkEinstellungen, GemeinsamerOrdnerIstDerOrdnerDerProgrammeinstellungen)
{
    QTemporaryDir xdg;
    // Both variables belong to the whole process, so they are saved for zurueck(), which takes a
    // null value as "was not set" and unsets the variable again.
    const QByteArray wurzel = qgetenv("VARNIX_DATA_ROOT"), konfig = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("VARNIX_DATA_ROOT");
    qputenv("XDG_CONFIG_HOME", xdg.path().toLocal8Bit());
    EXPECT_EQ(GemeinsamerVarnixOrdner(), xdg.filePath(QStringLiteral("Varnix")));
    // XDG_CONFIG_HOME stays set here, so this check also shows that VARNIX_DATA_ROOT wins over it.
    qputenv("VARNIX_DATA_ROOT", xdg.filePath(QStringLiteral("wurzel")).toLocal8Bit());
    EXPECT_EQ(GemeinsamerVarnixOrdner(), xdg.filePath(QStringLiteral("wurzel/Varnix")));
    const auto zurueck = [](const char *name, const QByteArray &wert) {
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, wert);
    };
    zurueck("VARNIX_DATA_ROOT", wurzel);
    zurueck("XDG_CONFIG_HOME", konfig);
}

TEST(VarlinkEinstellungen, FehlendeDateiGibtVorgabenUndAktiveZiele)
{
    QTemporaryDir ordner;
    TVarlinkEinstellungen e;
    e.Pfad = ordner.filePath(QStringLiteral("Varlink.inf"));
    // Set to 0 beforehand, so that the 2 expected below must come from loading and not from an
    // initial value.
    e.Ziele[3].Status = 0;
    EinstellungenLaden(e);
    EXPECT_FALSE(e.Minimieren);
    EXPECT_EQ(e.Sendetimer, 5);
    EXPECT_EQ(e.Timeout, 1000);
    EXPECT_EQ(e.Port, 8888);
    for (const TZielverbindung &v : e.Ziele) {
        EXPECT_EQ(v.Status, 2);
        EXPECT_EQ(v.Port, 8888);
        EXPECT_TRUE(v.Adresse.isEmpty());
    }
    // Target indexes count from 0, the keys from 1 within their group: index 11 is Monitor12,
    // while index 17 is already Anzeige2.
    EXPECT_EQ(ZielSchluessel(11, QStringLiteral("Adresse")), QStringLiteral("Monitor12Adresse"));
    EXPECT_EQ(ZielSchluessel(17, QStringLiteral("Port")), QStringLiteral("Anzeige2Port"));
}

TEST_F(RelayTest, SpeichernSchreibtNurDieDreiSchluesselDesZiels)
{
    starten();
    ASSERT_TRUE(kern->ZielSpeichern(17, QStringLiteral("/mnt/anzeige2"), QStringLiteral("10.0.0.2"), QStringLiteral("x")));
    IniFile ini(infPfad());
    EXPECT_EQ(ini.sections(), QStringList({QStringLiteral("Optionen"), QStringLiteral("Anzeige")}));
    EXPECT_EQ(ini.keys(QStringLiteral("Anzeige")),
              QStringList({QStringLiteral("Anzeige2Verzeichnis"), QStringLiteral("Anzeige2Adresse"),
                           QStringLiteral("Anzeige2Port")}));
    EXPECT_EQ(ini.readInt(QStringLiteral("Anzeige"), QStringLiteral("Anzeige2Port")), 8888);   // not a number
    EXPECT_EQ(kern->ziel(17).Status, 2);
}

TEST_F(RelayTest, OkBehaeltDasZielNurImSpeicher)
{
    zielSchreiben(0, QStringLiteral("10.0.0.1"), 8888);
    starten();
    // The options go to the file, the target's address and port only to memory; the restart below
    // tells the two apart.
    ASSERT_TRUE(kern->OptionenUebernehmen(true, QString(), QStringLiteral("abc"), 0, QString(),
                                          QStringLiteral("10.9.9.9"), QStringLiteral("7000")));
    EXPECT_EQ(kern->einstellungen().Sendetimer, 1);    // empty: 1 ms
    EXPECT_EQ(kern->einstellungen().Timeout, 1000);    // not a number
    EXPECT_EQ(kern->timerSenden().interval(), 1);
    EXPECT_EQ(kern->ziel(0).Adresse, QStringLiteral("10.9.9.9"));
    EXPECT_EQ(kern->ziel(0).Port, 7000);
    // A restart reads the file: the options are there, the target as it was.
    kern.reset();
    server.reset();
    starten();
    EXPECT_TRUE(kern->einstellungen().Minimieren);
    EXPECT_EQ(kern->einstellungen().Sendetimer, 1);
    EXPECT_EQ(kern->ziel(0).Adresse, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(kern->ziel(0).Port, 8888);
}
