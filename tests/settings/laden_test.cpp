// Folder rules and the start-up read with its hooks.
#include "einstellungen_fixture.h"
#include "data/anmeldung.h"

#include "foundation/bahnzustand.h"
#include "foundation/delphitime.h"
#include "support/fixed_clock.h"
#include "support/umgebung.h"
#include "data/settings/ordner.h"
#include "foundation/datenwurzel.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

// Runs the start-up read against real files in the temporary folder and checks the global
// variables it leaves behind. Most tests point the data root at a folder there with Datenwurzel,
// write a settings file below it with programmdatei, and then call EinstellungenLadenAus with the
// program folder. Calls that would reach the database, displays, printers or card readers go
// through ports, which a test replaces with its own recording object before the load. Further
// tests cover the folder rules without a data root and the early look for the global database,
// which must leave the variables alone.
class LadenTest : public EinstellungenTest {
protected:
    void SetUp() override
    {
        // The base must run first: it resets the global state, and both paths below are built from
        // its temporary folder.
        EinstellungenTest::SetUp();
        m_programm = pfad(QStringLiteral("programm"));
        // This folder is named but not created, so that the first test can show that the load
        // itself creates it.
        m_wurzel = pfad(QStringLiteral("wurzel/lib"));
        ASSERT_TRUE(QDir().mkpath(m_programm));
    }
    // The settings file in the data root's folder.
    void programmdatei(const QByteArray &inhalt)
    {
        // Opening a file for writing does not create its folder. mkpath creates all missing
        // parents and also succeeds if the folder is already there.
        QDir().mkpath(m_wurzel + QStringLiteral("/Varnix"));
        // dateiSchreiben writes to whatever path this global holds, so it has to be redirected
        // first. The path must equal the one the load derives from the data root, or the load
        // would read another file.
        Einstellungsdatei = m_wurzel + QStringLiteral("/Varnix/Varnix.inf");
        dateiSchreiben(inhalt);
    }
    QString m_programm;
    QString m_wurzel;
};

} // namespace

TEST_F(LadenTest, DieDatenwurzelHaeltEinstellungenUndDatenNieDerProgrammordner)
{
    // The root is given with a trailing slash on purpose: the paths expected below contain a
    // single slash, so "lib/" and "lib" must give the same folders.
    Datenwurzel w(m_wurzel + "/");
    // a settings file in the program folder is not read: that folder may be read-only
    QFile alt(m_programm + "/Varnix.inf");
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("[Allgemein]\nStellenNummer=9\n");
    // Closing flushes the text to disk. Without it the load could find an empty file, and the
    // check against 9 would pass for the wrong reason.
    alt.close();
    EinstellungenLadenAus(m_programm);
    EXPECT_TRUE(QFileInfo(m_wurzel + "/Varnix").isDir());   // created
    EXPECT_EQ(Datenordner, m_wurzel + "/Varnix");
    EXPECT_EQ(Einstellungsdatei, m_wurzel + "/Varnix/Varnix.inf");
    EXPECT_EQ(DatenDir, m_wurzel + "/Varnix/Daten");
    EXPECT_EQ(ExportDir, m_wurzel + "/Varnix/Export");
    EXPECT_EQ(TempDir, m_wurzel + "/Varnix/Temp");
    EXPECT_EQ(WettkampfdateiOrdner, DatenDir);
    EXPECT_NE(StellenNummer, 9);
    // what ships with the program stays in the program folder
    EXPECT_EQ(FormularDir, m_programm + "/Formulare");
    EXPECT_EQ(Hilfeordner, m_programm + "/Hilfe");
    EXPECT_EQ(ClickSound, m_programm + "/Click.wav");
    EXPECT_EQ(AktBildordner, m_programm + "/Bitmaps");

    // The counterpart to the check against 9: the same key in the data root's file does take
    // effect, so the key itself is readable.
    programmdatei("[Allgemein]\nStellenNummer=6\n");
    EinstellungenLadenAus(m_programm);
    EXPECT_EQ(StellenNummer, 6);
}

TEST_F(LadenTest, OhneDatenwurzelGeltenDieXdgOrdner)
{
    // An empty root means that no data root is set, which switches the folder rules to the XDG
    // variables.
    Datenwurzel w(QString{});
    const QString home = pfad(QStringLiteral("home"));
    // HOME is redirected as well, so that the fallback paths, and the folders created there, stay
    // inside the temporary folder.
    Umgebung h("HOME", home);
    {
        // The inner block ends the life of these two objects before the same variables are set to
        // other values below.
        Umgebung d("XDG_DATA_HOME", pfad(QStringLiteral("xdg/daten")));
        Umgebung c("XDG_CONFIG_HOME", pfad(QStringLiteral("xdg/konfig")));
        OrdnerVariablenSetzen(m_programm);
        EXPECT_EQ(Datenordner, pfad(QStringLiteral("xdg/daten/Varnix")));
        EXPECT_EQ(DatenDir, pfad(QStringLiteral("xdg/daten/Varnix/Daten")));
        EXPECT_EQ(Einstellungsdatei, pfad(QStringLiteral("xdg/konfig/Varnix/Varnix.inf")));
        EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("xdg/konfig/Varnix"))).isDir());
    }
    // unset (or relative, which the XDG rules ignore): below the home folder
    Umgebung d("XDG_DATA_HOME", QString{});
    Umgebung c("XDG_CONFIG_HOME", QStringLiteral("relativ/konfig"));
    OrdnerVariablenSetzen(m_programm);
    EXPECT_EQ(Datenordner, home + "/.local/share/Varnix");
    EXPECT_EQ(Einstellungsdatei, home + "/.config/Varnix/Varnix.inf");
    EXPECT_EQ(VarnixDatenordner(), Datenordner);
    EXPECT_EQ(VarnixEinstellungsordner(), home + "/.config/Varnix");
}

TEST_F(LadenTest, SchritteUndHaken)
{
    Datenwurzel w(m_wurzel);
    const QString db = pfad(QStringLiteral("db"));
    ASSERT_TRUE(QDir().mkpath(db));
    // An empty file is enough: the load connects to the database only if Club.gdb exists in the
    // configured folder. The temporary QFile closes at the end of the statement.
    QFile(db + "/Club.gdb").open(QIODevice::WriteOnly);
    // The keys choose which hooks run: Chipkarte=0 keeps the chip card call out of the record,
    // iButton=1 brings its check in. GrossAnzeige and NamenAnzeige are both on, yet only one
    // display is expected, because the large display is switched off with one screen.
    programmdatei("[Server]\nDatenbankpfad=" + db.toLocal8Bit()
                  + "\n[Sicherheit]\nAdminPasswort=\n[Anzeige]\nGrossAnzeige=1\nNamenAnzeige=1\n"
                    "[Bahnbelegung]\nAutoSchalten=1\n[System]\nChipkarte=0\niButton=1\n");
    // The ports of the read record their calls in order.
    struct TAblauf : IProgrammEinstellungen, IAnzeigenStart, IKartenleserStart {
        QStringList ablauf;
        void FunktionstastenAnwenden() override { ablauf << "tasten"; }
        void DatenbankVerbinden() override { ablauf << "datenbank"; }
        void SchaltzeitenStarten() override
        {
            ablauf << "schalten";
            // Thrown after the call is recorded. The expected list goes on with "anzeige1", so a
            // failure in this step must not stop the rest of the load.
            throw std::runtime_error("keine Buchungen");
        }
        void Erstellen(EAnzeigeArt a) override { ablauf << QString("anzeige%1").arg(int(a)); }
        void Zuruecksetzen() override { ablauf << "anzeigen"; }
        bool ChipkarteInitialisieren(int, int) override
        {
            ablauf << "chipkarte";
            return false;
        }
        bool IButtonPruefen() override
        {
            ablauf << "ibutton";
            // This result is what makes KartenleserBereit true at the end.
            return true;
        }
    } a;
    // All three ports lead to the same object, so calls through different interfaces land in one
    // list and their order can be compared. The object is declared before the replacements and
    // therefore outlives them.
    TPortErsatz<decltype(ProgrammEinstellungen), IProgrammEinstellungen> programm(ProgrammEinstellungen, &a);
    TPortErsatz<decltype(AnzeigenStart), IAnzeigenStart> anzeigen(AnzeigenStart, &a);
    TPortErsatz<decltype(KartenleserStart), IKartenleserStart> karten(KartenleserStart, &a);
    // A logged-in user is planted here, so that the checks below can show that the load logs him
    // out.
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    EinstellungenLadenAus(m_programm);

    EXPECT_EQ(a.ablauf, (QStringList{"tasten", "datenbank", "schalten", "anzeige1", "anzeigen", "ibutton"}));
    EXPECT_FALSE(AngemeldeterBenutzer.Angemeldet);
    EXPECT_TRUE(AngemeldeterBenutzer.Name.isEmpty());
    // AdminPasswort is empty in the file, so the built-in user and password apply.
    EXPECT_EQ(DatenbankBenutzer, "SYSDBA");
    EXPECT_EQ(DatenbankPasswort, "plumbcrow");
    EXPECT_FALSE(GrossAnzeige);   // one screen
    EXPECT_EQ(Chipkartenstatus, "Chipkarte nicht vorhanden !");
    EXPECT_TRUE(KartenleserBereit);
}

TEST_F(LadenTest, PasswortUndStandardAusDerDatei)
{
    Datenwurzel w(m_wurzel);
    // The password is veiled and then encoded as Windows-1252, the form it has in the file; the
    // load has to undo both.
    programmdatei("[Sicherheit]\nServerPasswort=" + cp1252::encode(KennwortVerschleiern("andere")) + "\n");
    EinstellungenLadenAus(m_programm);
    EXPECT_EQ(DatenbankPasswort, "andere");

    // The file is truncated on writing, so ServerPasswort is gone and AdminPasswort alone supplies
    // the database password.
    programmdatei("[Sicherheit]\nAdminPasswort=" + cp1252::encode(KennwortVerschleiern("meins")) + "\n");
    struct TVerbinden : TProgrammEinstellungenFehlt {
        bool verbunden = false;
        void DatenbankVerbinden() override { verbunden = true; }
    } programm;
    TPortErsatz<decltype(ProgrammEinstellungen), IProgrammEinstellungen> ersatz(ProgrammEinstellungen, &programm);
    EinstellungenLadenAus(m_programm);
    EXPECT_EQ(DatenbankPasswort, "meins");
    EXPECT_FALSE(programm.verbunden);   // no Club.gdb
}

// The monitor terms are read with the settings at start (a term the file lacks stays empty).
TEST_F(LadenTest, MonitorbegriffeBeimStart)
{
    Datenwurzel w(m_wurzel);
    programmdatei("[International]\nWurf=Throw\nSpielende=End of game\n");
    EinstellungenLadenAus(m_programm);
    EXPECT_EQ(MonitorWoerter[1], "Throw");
    EXPECT_EQ(MonitorWoerter[2], "");
    EXPECT_EQ(MonitorWoerter[21], "End of game");
}

TEST_F(LadenTest, DruckerbereicheNachDemLesen)
{
    Datenwurzel w(m_wurzel);
    // Printer 1 has an upper lane of 0, which the load replaces by the lane count 6. Printer 2 has
    // no key and keeps its default of 4.
    programmdatei("[Bahnsteuerung]\nBahnenAnzahl=6\nDrZweiBahnen=1\n"
                  "[Drucker]\nSchnittstelle1=1\nDrBahnVon1=1\nDrBahnBis1=0\n");
    struct TDrucker : TBahndruckerLaufzeitFehlt {
        // Starts with every lane unmarked, so a missing call of Markieren would show at lanes 1 to
        // 6.
        Array1<bool, 16> markiert{};
        void Markieren(const Array1<bool, 16> &m) override { markiert = m; }
    } drucker;
    TPortErsatz<decltype(BahndruckerLaufzeit), IBahndruckerLaufzeit> ersatz(BahndruckerLaufzeit, &drucker);
    Array1<bool, 16> &markiert = drucker.markiert;
    EinstellungenLadenAus(m_programm);
    EXPECT_EQ(DruckerDaten[1].BahnBis, 6);
    EXPECT_EQ(DruckerDaten[2].BahnBis, 4);
    for (int b = 1; b <= 16; ++b) {
        EXPECT_EQ(markiert[b], b <= 6) << b;
        EXPECT_EQ(Bahnen[b].Bahn, b);
    }
}

TEST_F(LadenTest, FehlendeDateiGibtVorgabenUndDerErsteSchreiberLegtSieAn)
{
    Datenwurzel w(m_wurzel);
    // The default of ZeitUpdateValue is the current time; a fixed clock makes it comparable.
    FixedClock uhr(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    EinstellungenLadenAus(m_programm);
    // Reading must not create the file. Only the write at the end of the test does.
    EXPECT_FALSE(QFileInfo::exists(Einstellungsdatei));
    EXPECT_EQ(EmailPort, 25);
    EXPECT_EQ(Sprache, "Standard");
    EXPECT_EQ(Protokoll, "Local");
    EXPECT_EQ(BahnenAnzahl, 4);
    EXPECT_DOUBLE_EQ(ZeitUpdateValue, delphitime::fromDateTime(uhr.jetzt()));
    EXPECT_EQ(Formatvorgaben.Datumstrenner, QLatin1Char('.'));
    ASSERT_TRUE(EinstellungSchreiben(QStringLiteral("Ansicht"), QStringLiteral("Logo")));
    EXPECT_TRUE(QFileInfo::exists(Einstellungsdatei));
}

TEST_F(LadenTest, GlobaleDatenbankVorabNurFuerEineVorhandeneLokaleDatei)
{
    Datenwurzel w(m_wurzel);
    const QString db = pfad(QStringLiteral("db"));
    ASSERT_TRUE(QDir().mkpath(db));
    QFile(db + "/Club.gdb").open(QIODevice::WriteOnly);
    const QByteArray ordner = db.toLocal8Bit();
    // A path is expected only if the protocol is Local, empty or absent and Club.gdb exists in the
    // folder. TCP and SPX give an empty result although the file is there, and a trailing slash on
    // the folder does not double.
    const struct {
        QByteArray inhalt;
        QString erwartet;
    } faelle[] = {
        {"[Server]\nDatenbankpfad=" + ordner + "\n", db + "/Club.gdb"},   // the default protocol is Local
        {"[Server]\nProtokoll=Local\nDatenbankpfad=" + ordner + "/\n", db + "/Club.gdb"},
        {"[Server]\nProtokoll=\nDatenbankpfad=" + ordner + "\n", db + "/Club.gdb"},
        {"[Server]\nProtokoll=TCP\nServer=kegelhalle\nDatenbankpfad=" + ordner + "\n", QString()},
        {"[Server]\nProtokoll=SPX\nDatenbankpfad=" + ordner + "\n", QString()},
        {"[Server]\nDatenbankpfad=" + ordner + "/fehlt\n", QString()},
        {"[Server]\nDatenbankpfad=\n", QString()},
        {"[Allgemein]\nStellenNummer=6\n", QString()},
    };
    // A marker no case would produce, so any write to the global during the loop is noticed.
    Datenbankpfad = QStringLiteral("unberuehrt");
    for (const auto &f : faelle) {
        programmdatei(f.inhalt);
        EXPECT_EQ(GlobaleDatenbankVorab(m_programm), f.erwartet) << f.inhalt.constData();
    }
    EXPECT_EQ(Datenbankpfad, "unberuehrt");   // the read sets nothing
}
