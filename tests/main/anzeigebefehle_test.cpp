// The display, lane and result menu commands of the main window: the lanes and the display
// feeds in the program, the configuration windows, large displays, web and output through
// their ports.
#include "app/main/anzeigebefehle.h"
#include "displays/infoanzeige.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/monitoranzeige.h"
#include "lanes/bus/timermodul.h"
#include "lanes/panels/bahnenlogik.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "lanes/panels/korrektur.h"
#include "lanes/panels/steuerung.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"
#include "support/db/tempdatenbank.h"
#include "displays/monitoradresse.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

// The ports of the subsystems not in the program, recording their calls as text; the display
// state they report is set by the test.
struct TPortdoubles {
    // The body is empty because the nested doubles are built by their member initialisers, in
    // declaration order. That is why the list and the display state stand above the doubles that
    // take references to them.
    explicit TPortdoubles(QStringList &a) : aufrufe(a) {}
    // A copy's doubles would need references to its own members, and the replacements below hold
    // pointers into this very object, so copying and assigning are ruled out.
    TPortdoubles(const TPortdoubles &) = delete;
    TPortdoubles &operator=(const TPortdoubles &) = delete;
    // Refers to the fixture's list, which must outlive this object. All doubles append to it, so
    // it shows the order of calls across different ports.
    QStringList &aufrufe;
    // Read through a reference at each query, so a test may change it after the doubles are
    // installed and the next command sees the new values.
    TAnzeigeStand stand;

    // Records the opening of a configuration or service window; releasing and loading display
    // programs are accepted without a trace.
    class TKonfig : public IAnzeigekonfiguration {
    public:
        explicit TKonfig(QStringList &a) : m_a(a) {}
        void Zeigen(TAnzeigeArt art, int seite) override
        {
            // The display kind goes in as its number, so kind 2 with page 7 is logged as "Konfig 2
            // 7".
            m_a << QStringLiteral("Konfig %1 %2").arg(static_cast<int>(art)).arg(seite);
        }
        void Freigeben(EAnzeigeArt) override {}
        void ServiceZeigen(int ziel) override { m_a << QStringLiteral("Service %1").arg(ziel); }
        void AnzeigeprogrammeLaden() override {}
    private:
        QStringList &m_a;
    } konfig{aufrufe};
    class TStand : public IAnzeigestand {
    public:
        explicit TStand(TAnzeigeStand &s) : m_s(s) {}
        TAnzeigeStand Stand() override { return m_s; }
    private:
        TAnzeigeStand &m_s;
    } standPort{stand};
    class TGross : public IGrossanzeige {
    public:
        explicit TGross(QStringList &a) : m_a(a) {}
        void Schalten(TWettkDef *slot, bool ein) override
        {
            // A null slot is allowed here and logged as "ohne", which lets a test tell a call for
            // a competition from one without.
            m_a << QStringLiteral("Gross %1 %2").arg(slot ? QStringLiteral("Slot") : QStringLiteral("ohne"),
                                                     ein ? QStringLiteral("ein") : QStringLiteral("aus"));
        }
        void Aktualisieren(TWettkDef &) override { m_a << QStringLiteral("GrossanzeigeAktualisieren"); }
    private:
        QStringList &m_a;
    } gross{aufrufe};
    class TWeb : public TWeboptionenFehlt {
    public:
        explicit TWeb(QStringList &a) : m_a(a) {}
        // The routine name itself is the log entry, so a test can compare it directly with the
        // result of WebRoutine.
        void Senden(const QString &routine, TWettkDef &) override { m_a << routine; }
    private:
        QStringList &m_a;
    } web{aufrufe};
    class TVorschau : public TFormulareFehlt {
    public:
        explicit TVorschau(QStringList &a) : m_a(a) {}
        void Vorschau(const QString &g, const QString &d, const QString &k) override
        {
            // The three parts are joined with bars, for example "Vorschau
            // Liga|Spielbericht|Drucker", so a swapped argument shows up in the comparison.
            m_a << QStringLiteral("Vorschau %1|%2|%3").arg(g, d, k);
        }
    private:
        QStringList &m_a;
    } vorschau{aufrufe};
    class TAusgabe : public IWettkampfausgabe {
    public:
        explicit TAusgabe(QStringList &a) : m_a(a) {}
        void Ausgabe(const QString &routine, TWettkDef &) override { m_a << routine; }
        // Any parent other than the main window is logged as "?", which makes the comparison in
        // the test fail.
        void MailElternSetzen(QWidget *f) override { m_a << (f == Main ? QStringLiteral("Eltern Main") : QStringLiteral("?")); }
        void Formular(TWettkDef &, const QString &kanal) override { m_a << QStringLiteral("Formular ") + kanal; }
        void ImportfelderZeigen(const QString &) override {}
    private:
        QStringList &m_a;
    } ausgabe{aufrufe};

    // The replacements come after the doubles on purpose: members are built in declaration order
    // and destroyed in reverse, so a port is never pointed at a double that is not yet built, and
    // each replacement ends before its double does.
    TPortErsatz<decltype(Anzeigekonfiguration)> e1{Anzeigekonfiguration, &konfig};
    TPortErsatz<decltype(Anzeigestand)> e2{Anzeigestand, &standPort};
    TPortErsatz<decltype(Grossanzeige)> e3{Grossanzeige, &gross};
    TPortErsatz<decltype(Weboptionen)> e4{Weboptionen, &web};
    TPortErsatz<decltype(Formulare)> e5{Formulare, &vorschau};
    TPortErsatz<decltype(Wettkampfausgabe)> e6{Wettkampfausgabe, &ausgabe};
};

// Every test starts with the entries registered without doubles; a test that needs the ports calls
// allesInstallieren first. The commands work on global program state, so whatever a test changes
// there has to be put back in TearDown or by the test itself.
class AnzeigeBefehleTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // All five display kinds are in use by default, so a command that does nothing in a test
        // does so for the reason under test and not because its kind is switched off.
        MannschAnzeige = NamenAnzeige = GrossAnzeige = MonitorAnzeige = InfoAnzeige = true;
        AktBahn = 0;
        // Kept because relaisVorhanden points the global folder at a temporary directory that
        // disappears with the fixture.
        m_programmordner = Programmordner;
        AnzeigeBefehleRegistrieren();
    }
    void TearDown() override
    {
        // The doubles go first and the entries are registered afterwards, because which entries
        // exist depends on the ports installed at the time of registration.
        m_ports.reset();
        AnzeigeBefehleRegistrieren();
        MannschAnzeige = NamenAnzeige = GrossAnzeige = MonitorAnzeige = InfoAnzeige = false;
        AktBahn = 0;
        BahnenAnsicht = 0;
        // Lanes are counted from 1 up to and including BahnenMax; index 0 stands for no lane and
        // is left alone.
        for (int n = 1; n <= BahnenMax; ++n)
            Bahnen[n].Wettk = 0;
        Programmordner = m_programmordner;
        // A start order left pending here would be seen by the next test that looks at the order
        // bits.
        RelaisStartLaeuft = false;
        MonitorStartAuftraege = 0;
        HauptfensterTest::TearDown();
    }
    // Installs the doubles of the ports and registers the entries again.
    void allesInstallieren()
    {
        // Without this reset the new doubles would be built while the old ones still exist, since
        // the assignment frees the old object last. Two sets of replacements would then overlap on
        // the same ports, with the older set ending after the newer one had begun.
        m_ports.reset();
        m_ports = std::make_unique<TPortdoubles>(aufrufe);
        AnzeigeBefehleRegistrieren();
    }
    // Clears the log before running the entry, so the returned copy holds the calls of this one
    // command. With no doubles installed it stays empty.
    QStringList ausfuehren(const char *eintrag)
    {
        aufrufe.clear();
        BefehlAusfuehren(QString::fromLatin1(eintrag));
        return aufrufe;
    }
    // Occupies slot 2 with lanes 3 to 4 and makes it the current competition. The result refers to
    // the slot itself, so a test can change fields through it before running a command. After a
    // reset of the program state it has to be called again.
    TWettkDef &aktuell(TWettkArt art, TWettkStatus st = TWettkStatus::Neu)
    {
        TWettkDef &w = SlotBelegen(2, art, st);
        w.ErsteBahn = 3;
        w.LetzteBahn = 4;
        AktWettkNr = 2;
        return w;
    }
    // The relay program is there but does not answer yet: a switch-on asks for its start.
    void relaisVorhanden()
    {
        // The folder must be set before RelaisProgramm() is asked for the path, so that the file
        // is created in the temporary directory. An empty file is enough, as the test needs the
        // program to be present and not to run. A failed ASSERT leaves this helper but not the
        // calling test.
        Programmordner = m_ordner.path();
        QFile f(RelaisProgramm());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The orders are a bit mask and the argument is a bit position, not a mask: position 1 tests
    // the value 2.
    static bool startAuftrag(int bit) { return MonitorStartAuftraege & (1u << bit); }

    // Declared before m_ports because the doubles keep a reference to it; in reverse destruction
    // they are gone before the list is.
    QStringList aufrufe;
    std::unique_ptr<TPortdoubles> m_ports;
    QTemporaryDir m_ordner;
    QString m_programmordner;
};

} // namespace

TEST_F(AnzeigeBefehleTest, OhnePortsBleibenDieEintraegeDeaktiviert)
{
    for (const char *n : {"MGrossanzEinschalten", "MGrossanzLayout", "MMonitorService", "MInternetUpdate", "MDrucken",
                          "MFormularFax", "MVorschau", "MDeckblatt", "MBahnenSchalten", "MWebbericht"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(BefehlVorhanden(QString::fromLatin1(n)));
    }
    THauptfensterEingabe e;
    // Registration alone is not what the user sees, so the installed commands are also passed
    // through the rules of the main window, which must report the entries as inactive.
    e.Verfuegbar = VerfuegbareBefehle(InstallierteBefehle(), 0);
    const THauptfensterStand s = HauptfensterRegeln(e);
    EXPECT_FALSE(*s.at(QStringLiteral("MDrucken")).Aktiv);
    EXPECT_FALSE(*s.at(QStringLiteral("MDeckblatt")).Aktiv);
    EXPECT_FALSE(*s.at(QStringLiteral("MBahnenSchalten")).Aktiv);
    // the lanes and the display feeds are in the program
    for (const char *n : {"MMannschanzEinschalten", "MNamenanzUpdate", "MMonitorEinschalten", "MInfoUpdate",
                          "MBahnsteuerung", "MBahnenAnzeigen", "BtnBahnen", "MKorrektur", "MBearbeiten",
                          "BtnSpielbericht", "TWeboptionen"})
        EXPECT_TRUE(BefehlVorhanden(QString::fromLatin1(n))) << n;
    EXPECT_FALSE(BefehlVorhanden(QStringLiteral("MBahnprotokoll")));
    // called by name, the web options say that they are missing
    ScriptedDialogs dialoge;
    // This entry exists although its port is missing. Running it has to end in a notice whose
    // first line names the missing part.
    BefehlAusfuehren(QStringLiteral("TWeboptionen"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Weboptionen"));
}

TEST_F(AnzeigeBefehleTest, MannschaftsanzeigeEinschalten)
{
    // The number of displays is a global setting that the fixture does not restore, so the test
    // keeps it and writes it back at its end.
    const i32 anzahl = MannschAnzeigeAnz;
    MannschAnzeigeAnz = 2;
    struct Fall {
        TWettkArt Art;
        quint8 Vorher;
        int Besitzer;        // of the display of lanes 3-4 before, 0 none
        quint8 Nachher;
        int BesitzerNachher;
    };
    // A team game that is off takes the display of its lanes if it is free or already its own, so
    // owners 0 and 2 both lead to owner 2. Owner 5 blocks it and the switch stays at 0. A slot
    // that was on is switched off and owns nothing. An individual competition ends at 0 from
    // either starting value.
    for (const Fall &f : {Fall{TWettkArt::Mannschaftsspiel, 0, 0, 1, 2}, Fall{TWettkArt::Mannschaftsspiel, 0, 2, 1, 2},
                          Fall{TWettkArt::Mannschaftsspiel, 0, 5, 0, 5},   // another game owns it
                          Fall{TWettkArt::Mannschaftsspiel, 1, 0, 0, 0}, Fall{TWettkArt::Einzelwettbewerb, 0, 0, 0, 0},
                          Fall{TWettkArt::Einzelwettbewerb, 1, 0, 0, 0}}) {
        // The three values occupy separate digits, so each case has its own number: a first digit
        // for the kind, then the switch, then the owner.
        SCOPED_TRACE(static_cast<int>(f.Art) * 100 + f.Vorher * 10 + f.Besitzer);
        ProgrammzustandZuruecksetzen();
        // Freeing and creating the display again drops the owners of the previous case, which
        // would otherwise decide the outcome of this one.
        MannschaftsanzeigeFreigeben();
        MannschaftsanzeigeErstellen();
        TWettkDef &w = aktuell(f.Art);
        w.MannschanzAktualisieren = f.Vorher;
        if (f.Besitzer) {
            // The lanes are joined to one display before the owner is set, so setting it through
            // lane 3 covers the display of lanes 3 to 4.
            Mannschaftsanzeige()->AnzeigenZuordnen(3, 4);
            MannschaftsanzeigeBesitzerSetzen(3, f.Besitzer);
        }
        // Created after the preparation, so the log counts what the command does and not the
        // setup.
        TAufzeichnendePorts ports;
        BefehlAusfuehren(QStringLiteral("MMannschanzEinschalten"));
        EXPECT_EQ(w.MannschanzAktualisieren, f.Nachher);
        EXPECT_EQ(MannschaftsanzeigeBesitzer(3), f.BesitzerNachher);
        // Expected in all cases, also where the switch was refused or the competition is of the
        // wrong kind.
        EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("Hauptfenster")), 1);   // the displays were switched
    }
    // setting off or no slot: nothing
    for (bool ohneSlot : {false, true}) {
        // One flag drives both conditions so that exactly one is missing in each pass: first the
        // setting is off with slot 2 current, then the setting is on with no current slot.
        MannschAnzeige = ohneSlot;
        AktWettkNr = ohneSlot ? 0 : 2;
        TAufzeichnendePorts ports;
        BefehlAusfuehren(QStringLiteral("MMannschanzEinschalten"));
        EXPECT_TRUE(ports.protokoll.zeilen.isEmpty()) << ohneSlot;
    }
    MannschaftsanzeigeFreigeben();
    MannschAnzeigeAnz = anzahl;
}

TEST_F(AnzeigeBefehleTest, NamenUndGrossanzeigeSchaltenUndAktualisieren)
{
    allesInstallieren();
    // the name display flips, its update sets it on; nothing without a slot
    TWettkDef &w = aktuell(TWettkArt::Mannschaftsspiel);
    // The four runs share one slot and build on each other: 0 flips to 1, back to 0, then the
    // update sets 1 and a second update leaves it at 1. Their order must be kept.
    for (const auto &[eintrag, nachher] : {std::pair{"MNamenanzEinschalten", 1}, std::pair{"MNamenanzEinschalten", 0},
                                           std::pair{"MNamenanzUpdate", 1}, std::pair{"MNamenanzUpdate", 1}}) {
        TAufzeichnendePorts ports;
        ausfuehren(eintrag);
        EXPECT_EQ(w.NamenanzAktualisieren, nachher) << eintrag;
        EXPECT_GT(ports.protokoll.anzahl(QStringLiteral("Namensanzeige")), 0) << eintrag;
    }
    AktWettkNr = 0;
    {
        TAufzeichnendePorts ports;
        ausfuehren("MNamenanzEinschalten");
        EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("Namensanzeige")), 0);
    }

    struct Fall {
        const char *Eintrag;
        bool Slot;
        bool Ein;          // the slot's large display is on
        bool Schirme;      // the slot has screens
        QStringList Aufrufe;
    };
    // Switching passes the opposite of the present state to the port, so a display that is off
    // gives "ein". Without screens or without a slot the port is not called at all, for the update
    // as well.
    for (const Fall &f : {Fall{"MGrossanzEinschalten", true, false, true, {"Gross Slot ein"}},
                          Fall{"MGrossanzEinschalten", true, true, true, {"Gross Slot aus"}},
                          Fall{"MGrossanzEinschalten", true, false, false, {}},
                          Fall{"MGrossanzEinschalten", false, false, true, {}},
                          Fall{"MGrossanzUpdate", true, false, true, {"GrossanzeigeAktualisieren"}},
                          Fall{"MGrossanzUpdate", true, false, false, {}}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(f.Eintrag)).arg(f.Slot).arg(f.Ein).arg(f.Schirme).toStdString());
        ProgrammzustandZuruecksetzen();
        // Resetting the whole state first keeps a value of the previous case from leaking in; the
        // installed double picks up the change by reference.
        m_ports->stand = {};
        m_ports->stand.GrossanzSchirme = f.Schirme;
        m_ports->stand.Grossanz = f.Ein;
        if (f.Slot)
            aktuell(TWettkArt::Einzelwettbewerb);
        EXPECT_EQ(ausfuehren(f.Eintrag), f.Aufrufe);
    }
    // The last case was an update without screens, which must not have marked the slot. The same
    // update with screens sets the mark to 1.
    EXPECT_EQ(WettkDaten(2).GrossanzAktiv, 0);
    m_ports->stand.GrossanzSchirme = true;
    aktuell(TWettkArt::Einzelwettbewerb);
    ausfuehren("MGrossanzUpdate");
    EXPECT_EQ(WettkDaten(2).GrossanzAktiv, 1);
}

TEST_F(AnzeigeBefehleTest, MonitoreUndInfoanzeigenSchalten)
{
    allesInstallieren();
    relaisVorhanden();
    // display 1 of the info displays has address and folder
    TTempDatenbanken dbs;
    TDatenbank *altDb = Datenbank;
    // The display addresses are stored in a temporary database for this test. The global pointer
    // is put back further down, before that database goes out of scope.
    Datenbank = &dbs.Db();
    // The folder is really created, so that display 1 has a complete entry and counts as usable.
    QDir().mkpath(dbs.Ordner() + QStringLiteral("/pc"));
    Monitoradressen().EintragSpeichern(AnzeigeartDisplay, {1, dbs.Ordner() + QStringLiteral("/pc"),
                                                           QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
    ScriptedDialogs dialoge;
    struct Fall {
        const char *Eintrag;
        int Slot;          // 0 none, 2 individual competition
        bool An;           // switched on before (the slot's switch, or the mark without a slot)
        bool Maske;        // the slot's info mask
        bool Startauftrag; // a switch-on waits for the relay; a switch-off turns the slot's switch off
    };
    // With a slot, the slot's own switch decides between on and off; without one, the mark in the
    // reported state does. The case with no mask set expects no start order although the display
    // was off, because no display has been chosen.
    for (const Fall &f : {Fall{"MMonitorEinschalten", 2, false, true, true}, Fall{"MMonitorEinschalten", 2, true, true, false},
                          Fall{"MMonitorEinschalten", 0, true, true, false}, Fall{"MMonitorEinschalten", 0, false, true, true},
                          Fall{"MInfoEinschalten", 2, false, true, true}, Fall{"MInfoEinschalten", 2, true, true, false},
                          Fall{"MInfoEinschalten", 2, false, false, false},   // no display chosen: said
                          Fall{"MInfoEinschalten", 0, true, true, false}, Fall{"MInfoEinschalten", 0, false, true, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(f.Eintrag)).arg(f.Slot).arg(f.An).arg(f.Maske).toStdString());
        ProgrammzustandZuruecksetzen();
        RelaisStartLaeuft = false;
        // Cleared for each case, since an order bit left by the case before would look like a
        // result of this one.
        MonitorStartAuftraege = 0;
        m_ports->stand = {};
        m_ports->stand.MonitorOhneSlot = m_ports->stand.InfoOhneSlot = f.An;
        if (f.Slot) {
            TWettkDef &w = aktuell(TWettkArt::Einzelwettbewerb);
            w.MonitorAktiv = w.InfoanzAktiv = f.An ? 1 : 0;
            // Art is a bit mask of the chosen displays: the value 1 selects display 1, the one
            // with a full entry.
            w.Infoanzeige.Art = f.Maske ? 1 : 0;
        }
        ausfuehren(f.Eintrag);
        // The second letter tells the entries apart: "MMonitor..." has an M there, "MInfo..." an
        // I.
        const int bit = f.Eintrag[1] == 'M' ? RelaisauftragMonitore : RelaisauftragInfoanzeigen;
        EXPECT_EQ(startAuftrag(bit), f.Startauftrag);
        if (f.Slot) {
            const TWettkDef &w = WettkDaten(2);
            // Zero is right in both directions. A switch-off clears the switch, and a switch-on
            // leaves it clear as long as the relay has not answered; until then the order bit is
            // all there is.
            EXPECT_EQ(f.Eintrag[1] == 'M' ? w.MonitorAktiv : w.InfoanzAktiv, 0);
        }
    }
    // the info update sets the slot's switch on
    TWettkDef &w = aktuell(TWettkArt::Einzelwettbewerb);
    w.InfoanzAktiv = 0;
    // Unlike switching on, the update sets the switch at once, without waiting for the relay.
    ausfuehren("MInfoUpdate");
    EXPECT_EQ(w.InfoanzAktiv, 1);
    EXPECT_EQ(ausfuehren("MMonitorService"), QStringList{QStringLiteral("Service 1")});
    EXPECT_EQ(ausfuehren("MInfoService"), QStringList{QStringLiteral("Service 0")});

    // a missing setting that keeps the info displays dark is said; with no usable display
    // nothing is switched on
    Monitoradressen().EintragSpeichern(AnzeigeartDisplay, {3, QString(), QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
    struct TMangel {
        // Bit n-1 stands for display n, so 0b10 is display 2, 0b100 is display 3 and 0b101 is
        // displays 1 and 3.
        int Maske;
        const char *Zeile1, *Zeile2;
        bool Startauftrag;
    };
    // Display 2 has no entry and so no address; display 3 has an address but an empty folder. In
    // the last case display 1 is usable, so the notice speaks of some displays only and the start
    // is still ordered.
    for (const TMangel &m : {TMangel{0, "Die Infoanzeige bekommt keine Daten !", "Für den Wettkampf ist kein Display gewählt", false},
                             TMangel{0b10, "Die Infoanzeige bekommt keine Daten !", "Display 2 hat keine Adresse", false},
                             TMangel{0b100, "Die Infoanzeige bekommt keine Daten !",
                                     "Display 3 hat kein Verzeichnis des Display-PCs", false},
                             TMangel{0b101, "Nicht jedes Display der Infoanzeige bekommt Daten !",
                                     "Display 3 hat kein Verzeichnis des Display-PCs", true}}) {
        SCOPED_TRACE(m.Maske);
        RelaisStartLaeuft = false;
        MonitorStartAuftraege = 0;
        // Emptied so that the count of one notice below refers to this case alone.
        dialoge.leeren();
        TWettkDef &s = aktuell(TWettkArt::Einzelwettbewerb);
        s.InfoanzAktiv = 0;
        s.Infoanzeige.Art = static_cast<quint16>(m.Maske);
        ausfuehren("MInfoEinschalten");
        ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(m.Zeile1));
        // Compared by its beginning, because the second line may carry further text after the
        // reason.
        EXPECT_TRUE(dialoge.letzte().zeile2.startsWith(QString::fromUtf8(m.Zeile2))) << dialoge.letzte().zeile2.toStdString();
        EXPECT_EQ(startAuftrag(RelaisauftragInfoanzeigen), m.Startauftrag);
    }
    Datenbank = altDb;

    // display kind not in use
    MonitorAnzeige = InfoAnzeige = NamenAnzeige = false;
    // The last case above left a start order behind, so the relay state is cleared before checking
    // that none arises.
    RelaisStartLaeuft = false;
    MonitorStartAuftraege = 0;
    w.InfoanzAktiv = w.MonitorAktiv = 0;
    for (const char *n : {"MMonitorEinschalten", "MInfoEinschalten", "MNamenanzEinschalten", "MMonitorKonfig"})
        EXPECT_TRUE(ausfuehren(n).isEmpty()) << n;
    EXPECT_EQ(MonitorStartAuftraege, 0u);
    EXPECT_EQ(w.NamenanzAktualisieren, 0);
}

// Checks the mapping from entry and competition kind to a page first as a plain function, then
// once through the command itself.
TEST_F(AnzeigeBefehleTest, KonfigurationsSeiten)
{
    struct Fall {
        const char *Eintrag;
        TWettkArt Art;
        int Seite;
    };
    const TWettkArt K = TWettkArt::Keine, M = TWettkArt::Mannschaftsspiel, E = TWettkArt::Einzelwettbewerb,
                    T = TWettkArt::Training;
    // The kind matters for the layout entries of the large and info displays: 6 for a team game or
    // no competition, 7 for training and individual competitions. An entry that opens no
    // configuration page, such as "MDrucken", yields -1.
    for (const Fall &f : {Fall{"MMannschanzKonfig", K, 0}, Fall{"MNamenanzKonfig", K, 1}, Fall{"MNamenanzWerbung", K, 2},
                          Fall{"MGrossanzKonfig", M, 1}, Fall{"MGrossanzWerbung", M, 2}, Fall{"MGrossanzLaufschrift", M, 5},
                          Fall{"MGrossanzLayout", K, 6}, Fall{"MGrossanzLayout", M, 6}, Fall{"MGrossanzLayout", T, 7},
                          Fall{"MGrossanzLayout", E, 7}, Fall{"MMonitorKonfig", E, 1}, Fall{"MMonitorWerbung", E, 2},
                          Fall{"MMonitorLayout", E, 5}, Fall{"MInfoKonfig", K, 1}, Fall{"MInfoWerbung", K, 2},
                          Fall{"MInfoLaufschrift", K, 5}, Fall{"MInfoLayout", K, 6}, Fall{"MInfoLayout", E, 7},
                          Fall{"MDrucken", K, -1}}) {
        SCOPED_TRACE(f.Eintrag);
        EXPECT_EQ(KonfigurationSeite(QString::fromLatin1(f.Eintrag), f.Art), f.Seite);
    }
    allesInstallieren();
    aktuell(TWettkArt::Training);
    EXPECT_EQ(ausfuehren("MGrossanzLayout"), QStringList{QStringLiteral("Konfig 2 7")});
    // With the display kind not in use, the command must not reach the port although a competition
    // is current.
    GrossAnzeige = false;
    EXPECT_TRUE(ausfuehren("MGrossanzLayout").isEmpty());
}

TEST_F(AnzeigeBefehleTest, InternetAktualisieren)
{
    struct Fall {
        TWettkArt Art;
        int Modus;
        const char *Routine;
    };
    const TWettkArt M = TWettkArt::Mannschaftsspiel, E = TWettkArt::Einzelwettbewerb;
    allesInstallieren();
    // The kind chooses the first part of the routine name and the mode the second: an individual
    // competition with mode 2 gives "WettkMySQLSenden", a team game "SpielMySQLSenden". Modes 0
    // and 4 and a training give an empty name.
    for (const Fall &f : {Fall{E, 1, "WettkJavaScriptSenden"}, Fall{E, 2, "WettkMySQLSenden"}, Fall{E, 3, "WettkHtmlSenden"},
                          Fall{M, 1, "SpielJavaScriptSenden"}, Fall{M, 2, "SpielMySQLSenden"}, Fall{M, 3, "SpielHtmlSenden"},
                          Fall{M, 0, ""}, Fall{E, 4, ""}, Fall{TWettkArt::Training, 1, ""}}) {
        SCOPED_TRACE(static_cast<int>(f.Art) * 10 + f.Modus);
        ProgrammzustandZuruecksetzen();
        aktuell(f.Art).WebUpdateArt = f.Modus;
        const QString r = QString::fromLatin1(f.Routine);
        EXPECT_EQ(WebRoutine(f.Art, f.Modus), r);
        // An empty routine name means that nothing is sent, so the log must be empty and not hold
        // an empty string.
        EXPECT_EQ(ausfuehren("MInternetUpdate"), r.isEmpty() ? QStringList{} : QStringList{r});
    }
}

TEST_F(AnzeigeBefehleTest, BahnBefehle)
{
    BahnwerkzeugeAnlegen(Main, Main->Kindbereich());
    auto *korrektur = Main->findChild<TKorrektur *>();
    ASSERT_TRUE(korrektur);
    EXPECT_EQ(Main->findChild<TSteuerungBasis *>(), nullptr);   // the keypad comes at its first showing
    QStringList gezeigt;
    // Takes the place of the modal execution of dialogs, so the test does not wait for input. The
    // handler keeps a reference to the local list and therefore has to be removed before the test
    // ends.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        if (qobject_cast<TSteuerungBasis *>(d))
            gezeigt << QStringLiteral("Tastatur %1").arg(SteuerungBahn);
        return 0;
    });
    // Run once without a competition, where the keypad opens on lane 1, and once with one, where
    // it opens on the competition's first lane, 3.
    ausfuehren("MBahnsteuerung");
    TWettkDef &w = aktuell(TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    ausfuehren("MBahnsteuerung");
    EXPECT_EQ(gezeigt, (QStringList{"Tastatur 1", "Tastatur 3"}));
    EXPECT_EQ(Main->findChildren<TSteuerungBasis *>().size(), 1);   // built once, a child of the main window
    // A view of 4 leads to page 1 of the lane window and a view of 6 to page 2; the menu entry and
    // the button must agree.
    for (int ansicht : {4, 6}) {
        BahnenAnsicht = ansicht;
        for (const char *n : {"MBahnenAnzeigen", "BtnBahnen"}) {
            ausfuehren(n);
            ASSERT_TRUE(KindFenster(faBahnen)) << n;
            EXPECT_EQ(KindFenster(faBahnen)->Seite(), ansicht == 4 ? 1 : 2) << n;
        }
    }
    Bahnen[3].Wettk = Bahnen[4].Wettk = 2;   // lane 9 stays unbound
    struct Fall {
        int Bahn;
        TWettkStatus Status;
        quint8 Zustand;
        bool Offen;
    };
    // The correction opens for a lane bound to a started competition when the lane's state is 0 or
    // 2. State 1, a stopped or new competition, lane 0 and the unbound lane 9 all keep it closed.
    for (const Fall &f : {Fall{3, TWettkStatus::Gestartet, 2, true}, Fall{4, TWettkStatus::Gestartet, 0, true},
                          Fall{3, TWettkStatus::Gestartet, 1, false}, Fall{3, TWettkStatus::Gestoppt, 2, false},
                          Fall{3, TWettkStatus::Neu, 2, false}, Fall{0, TWettkStatus::Gestartet, 2, false},
                          Fall{9, TWettkStatus::Gestartet, 2, false}}) {
        SCOPED_TRACE(f.Bahn * 100 + static_cast<int>(f.Status) * 10 + f.Zustand);
        w.Status = f.Status;
        AktBahn = f.Bahn;
        // Lane 0 means no lane is selected, so no entry of the lane table is written for it.
        if (f.Bahn >= 1)
            Bahnen[f.Bahn].Zustand = f.Zustand;
        // The title serves as a marker: if the command does not take the lane, "vorher" is still
        // there afterwards.
        korrektur->setWindowTitle(QStringLiteral("vorher"));
        ausfuehren("MKorrektur");
        // the correction window took the lane
        EXPECT_EQ(korrektur->windowTitle(), f.Offen ? KorrekturTitel(f.Bahn) : QStringLiteral("vorher"));
    }
    ModalAusfuehrenSetzen(nullptr);
    // Released only after the modal handler is gone, which pairs with the creation at the start of
    // the test.
    BahnwerkzeugeFreigeben();
}

TEST_F(AnzeigeBefehleTest, ErgebnisBefehle)
{
    // the game report and the team report are not in the program: their notice
    struct Fall {
        TWettkArt Art;
        const char *Fenster;
    };
    // A null window name means that no notice may appear, which holds for a training and when no
    // competition is current.
    for (const Fall &f : {Fall{TWettkArt::Mannschaftsspiel, "Das Fenster Spielbericht"},
                          Fall{TWettkArt::Einzelwettbewerb, "Das Fenster Mannschaftsbericht"}, Fall{TWettkArt::Training, nullptr},
                          Fall{TWettkArt::Keine, nullptr}}) {
        ProgrammzustandZuruecksetzen();
        if (f.Art != TWettkArt::Keine)
            aktuell(f.Art);
        for (const char *n : {"MBearbeiten", "BtnSpielbericht"}) {
            // Created anew for each entry, so the count starts at zero and one entry's notice is
            // not credited to the other.
            ScriptedDialogs dialoge;
            ausfuehren(n);
            ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), f.Fenster ? 1 : 0) << n;
            if (f.Fenster)
                EXPECT_EQ(dialoge.letzte().zeile1, QString::fromLatin1(f.Fenster)) << n;
        }
    }
    allesInstallieren();
    TWettkDef &w = aktuell(TWettkArt::Mannschaftsspiel);
    w.Formulargruppe = QStringLiteral("Liga");
    w.Formularauswahl = QStringLiteral("Spielbericht");
    struct Ausgabe {
        const char *Eintrag;
        QStringList Aufrufe;
    };
    // The three direct mail entries must set the parent window before sending, and the order in
    // the list checks that. The form entries make a single call and differ in the channel text
    // they pass.
    for (const Ausgabe &a : {Ausgabe{"MVorschau", {"Vorschau Liga|Spielbericht|Drucker"}},
                             Ausgabe{"MDrucken", {"WettkampfDrucken"}}, Ausgabe{"MFax", {"WettkampfFaxen"}},
                             Ausgabe{"MEmail", {"Eltern Main", "WettkampfEmailJpg"}},
                             Ausgabe{"MEmailPdf", {"Eltern Main", "WettkampfEmailPdf"}},
                             Ausgabe{"MEmailXls", {"Eltern Main", "WettkampfEmailXls"}},
                             Ausgabe{"MFormularDrucken", {"Formular Drucker"}}, Ausgabe{"MFormularFax", {"Formular Fax"}},
                             Ausgabe{"MFormularEmail", {"Formular eMail mit Jpg"}},
                             Ausgabe{"MFormularEmailPdf", {"Formular eMail mit Pdf"}},
                             Ausgabe{"MFormularWebbericht", {"Formular Webbericht"}}}) {
        SCOPED_TRACE(a.Eintrag);
        EXPECT_EQ(ausfuehren(a.Eintrag), a.Aufrufe);
    }
    // The doubles are still installed here, so an empty log shows that the commands stop for lack
    // of a competition and not for lack of a port.
    AktWettkNr = 0;
    for (const char *n : {"MDrucken", "MFormularFax", "MVorschau"})
        EXPECT_TRUE(ausfuehren(n).isEmpty()) << n;
}

// Info displays switched on without a competition, then a competition made current: the entry
// offers "Einschalten" again, and its hint says it is about that competition, which is off.
TEST_F(AnzeigeBefehleTest, InfoanzeigeEintragSagtFuerWelchenWettkampfEsGilt)
{
    allesInstallieren();
    // This mark stays set to the end of the test. Once a competition is current, the text must
    // follow that competition's own state instead.
    m_ports->stand.InfoOhneSlot = true;
    Main->HauptfensterAktualisieren();
    // The same action object is checked after each refresh, so the refresh has to change its text
    // and hint in place.
    QAction *a = Main->Aktionen.at(QStringLiteral("MInfoEinschalten"));
    EXPECT_EQ(a->text(), QStringLiteral("Ausschalten"));
    EXPECT_TRUE(a->statusTip().startsWith(QStringLiteral("Infoanzeige ist ein"))) << a->statusTip().toStdString();

    aktuell(TWettkArt::Mannschaftsspiel).Kurzname = QStringLiteral("Pokal");
    for (const bool an : {false, true}) {
        m_ports->stand.Info = an;
        Main->HauptfensterAktualisieren();
        EXPECT_EQ(a->text(), an ? QStringLiteral("Ausschalten") : QStringLiteral("Einschalten"));
        EXPECT_EQ(a->statusTip(), QStringLiteral("Infoanzeige für \u201EPokal\u201C ist ") + (an ? "ein" : "aus"));
    }
}
