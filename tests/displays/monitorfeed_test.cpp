/*
 * Checks which texts go to the lane monitors, the info display and the relay when they are
 * switched on or off, and which event code a lane yields. Each test fills the shared lane and
 * competition state, calls the switching functions and reads the recorded texts with An for one
 * target, or counts one text with Anzahl. A monitor's target is its lane number, the first info
 * display is 21 and the relay is 0. The last test covers a relay that is not running: the requests
 * are kept as bits and replayed once it answers.
 */
#include "anzeigefeed.h"
#include "displays/monitorport.h"

#include <QFile>

TEST_F(AnzeigeFeedTest, MonitoreEinesWettkampfsEinschalten)
{
    const QString ordner3 = Eintrag(AnzeigeartMonitor, 3);
    Eintrag(AnzeigeartMonitor, 4, false);
    Eintrag(AnzeigeartMonitor, 5);
    MonitorStatus = true;
    TWettkDef &w = Slot(1);
    w.ErsteBahnPlan = 3;
    w.LetzteBahnPlan = 6;
    w.Wurfwahl1 = 1;
    w.Wurfwahl2 = 2;
    // Player 1 plays on lane 3 (n - 2), so these six bytes must end up in the folder of monitor 3.
    // The length is given because the data is binary.
    w.Spieler[1].Foto = QByteArray("\xFF\xD8jpeg", 6);
    for (int n = 3; n <= 6; ++n) {
        Bahnen[n].Wettk = 1;
        Bahnen[n].Spieler = n - 2;
        Bahnen[n].Spielt = true;
    }
    MonitoranzeigeEinschalten(1);

    for (quint32 n : {3u, 5u}) {
        const auto l = An(n);
        ASSERT_GE(l.size(), 3u);
        EXPECT_EQ(l[0], QStringLiteral("Init"));
        EXPECT_EQ(l[1], QStringLiteral("9|1|2"));
        EXPECT_EQ(l[2], QStringLiteral("1|2|Ergebnisspiel"));
    }
    // Monitor 4 has an entry but is not ready, lane 6 has no entry at all. Only the first case
    // raises a message, hence exactly one below.
    EXPECT_TRUE(An(4).empty());
    EXPECT_TRUE(An(6).empty());
    // the whole state once per lane of the range: four times for lane 3, twice for lane 5
    EXPECT_EQ(Anzahl(3, QStringLiteral("8|Aus")), 4);
    // The counts fit a pass over lanes 3 to 6 in which a monitor takes part from its own turn on:
    // 3, 4, 5, 6 for monitor 3, but only 5 and 6 for monitor 5.
    EXPECT_EQ(Anzahl(5, QStringLiteral("8|Aus")), 2);
    EXPECT_EQ(Anzahl(3, QStringLiteral("5| |")), 4);
    EXPECT_EQ(Anzahl(3, QStringLiteral("6|")), 4);
    EXPECT_EQ(Anzahl(3, QStringLiteral("4|3| ")), 8);
    EXPECT_EQ(MonitorWettk[3], 1);
    // Lane n has bit n - 1, so lanes 3 and 5 give 4 + 16 = 20.
    EXPECT_EQ(MonitorAktiv, (1u << 2) | (1u << 4));
    ASSERT_EQ(Dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(Dialoge.letzte().zeile1, QStringLiteral("Monitor 4 ist nicht bereit !"));
    QFile foto(ordner3 + QStringLiteral("/Spieler/Photo.jpg"));
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    EXPECT_EQ(foto.readAll(), w.Spieler[1].Foto);

    // a lane showing another competition than its monitor gets no rows
    Bahnen[5].Wettk = 2;
    Slot(2);
    Gesendet.clear();
    Monitoranz().MannschaftszeileSenden(5);
    Monitoranz().SpielerinfoSenden(5, false);
    EXPECT_TRUE(Gesendet.empty());
    MonitorStatus = false;
}

TEST_F(AnzeigeFeedTest, AlleMonitoreAusSchicktEnde)
{
    Eintrag(AnzeigeartMonitor, 1);
    BahnEinst.BahnenAnzahl = 2;
    MonitoranzeigeEinschalten(0);
    EXPECT_EQ(An(1), (std::vector<QString>{"Init", "4|10|Programmstart", "8|Aus"}));
    // While an info display is still active the relay must stay, so the monitor gets its "Aus" but
    // target 0 gets no "Ende".
    InfoanzeigeAktiv = 1;
    MonitoranzeigeAusschalten(0);
    EXPECT_EQ(An(1).back(), QStringLiteral("1|0|Aus"));
    EXPECT_TRUE(An(0).empty());
    InfoanzeigeAktiv = 0;
    MonitoranzeigeAusschalten(0);
    EXPECT_EQ(An(0), std::vector<QString>{"Ende"});
}

TEST_F(AnzeigeFeedTest, BahnstatusNachTabelle)
{
    TWettkDef &w = Slot(1);
    w.MonitorAktiv = 1;
    MonitorBereitJeBahn[1] = true;
    TBahnZustand &b = Bahnen[1];
    b.Wettk = 1;
    b.Spieler = 2;
    TSpielerDef &s = w.Spieler[2];
    // The rows fix the precedence: most set flags of lower rank as well. The first has time stop,
    // stop and set change together and must give 512; the sixth has practice and sudden victory
    // and must give 4, not 256.
    const struct {
        bool zeitstop, stopp, wechsel, fertig, ende, probe, sv, spielt;
        int code;
    } faelle[] = {
        {true, true, true, false, false, true, true, true, 512},
        {false, true, true, false, false, false, false, true, 8},
        {false, false, true, false, false, true, false, true, 32},
        {false, false, true, true, false, false, false, false, 64},
        {false, false, true, true, true, false, false, false, 128},
        {false, false, false, false, false, true, true, true, 4},
        {false, false, false, false, false, false, true, true, 256},
        {false, false, false, false, false, false, false, true, 16},
        {false, false, false, false, false, false, false, false, 0},
    };
    for (const auto &f : faelle) {
        // The flags live in three places: the lane, its player and the competition. All eight are
        // written in each pass, so nothing carries over from the row before.
        b.ZeitGestoppt = f.zeitstop;
        b.Gestoppt = f.stopp;
        b.SatzBeendet = f.wechsel;
        s.Fertig = f.fertig;
        w.Endstart2 = f.ende;
        b.Probe = f.probe;
        s.SuddenVictorySatz = f.sv;
        b.Spielt = f.spielt;
        EXPECT_EQ(MonitorBahnereignis(1), f.code) << f.code;
    }
    w.MonitorAktiv = 0;
    EXPECT_EQ(MonitorBahnereignis(1), 0);

    // a free lane: "Laden" while a competition is current, else "Programmstart"
    b.Wettk = 0;
    AktWettkNr = 1;
    EXPECT_EQ(MonitorBahnereignis(1), 1);
    AktWettkNr = 0;
    EXPECT_EQ(MonitorBahnereignis(1), 2048);
    // The same free lane gave 2048 just before; Zustand 3 alone turns that into 0.
    b.Zustand = 3;
    EXPECT_EQ(MonitorBahnereignis(1), 0);
}

TEST_F(AnzeigeFeedTest, RelaisStartUndNachholen)
{
    Eintrag(AnzeigeartMonitor, 1);
    Eintrag(AnzeigeartDisplay, 1);
    RelaisLaeuft = false;
    Programmordner = m_ordner.path();
    MonitoranzeigeEinschalten(1);   // no relay program: nothing
    EXPECT_TRUE(Gestartet.isEmpty());
    EXPECT_FALSE(RelaisStartLaeuft);

    // An empty file is enough, since the start is only recorded in Gestartet.
    QFile f(RelaisProgramm());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TWettkDef &w = Slot(1);
    w.ErsteBahnPlan = 1;
    w.LetzteBahnPlan = 1;
    w.Infoanzeige.Art = 1;
    AktWettkNr = 1;
    MonitoranzeigeEinschalten(1);
    InfoanzeigeEinschalten(1);
    MonitorEinschalten(1);
    EXPECT_EQ(Gestartet, QStringList{RelaisProgramm()});
    EXPECT_TRUE(Hinweis);
    EXPECT_TRUE(RelaisStartLaeuft);
    // Three requests but one start: bit 30 is the monitor display, bit 31 the info display and bit
    // 0 the monitor of lane 1.
    EXPECT_EQ(MonitorStartAuftraege, (1u << 30) | (1u << 31) | 1u);
    EXPECT_EQ(Wartetimer, 3);
    EXPECT_TRUE(Gesendet.empty());

    // the relay answers: the timer's replay switches the current competition on
    RelaisLaeuft = true;
    TMonitorAnsicht ansicht;
    // The argument is the bit number of the kept request, not a lane: 30, 31 and 0 replay the
    // three calls above.
    ansicht.MonitorStart(30);
    EXPECT_FALSE(Hinweis);
    EXPECT_FALSE(RelaisStartLaeuft);
    EXPECT_EQ(An(1).front(), QStringLiteral("Init"));
    ansicht.MonitorStart(31);
    EXPECT_EQ(Anzahl(21, QStringLiteral("2|1|True")), 1);
    ansicht.MonitorStart(0);
    EXPECT_EQ(An(1).back(), QStringLiteral("10|Ein"));
    MonitorStartAuftraege = 0;
}
