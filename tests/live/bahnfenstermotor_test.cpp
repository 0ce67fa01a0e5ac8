// The lanes window, the keypads and the correction window on the real lane runs.
#include "engine/live/bahnfenstermotor.h"
#include "engine/live/einzelwettbewerb.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/kindfenster.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/panels/bahnen.h"
#include "lanes/panels/bahnenlogik.h"
#include "lanes/panels/korrektur.h"
#include "lanes/panels/steuerung.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "livespiel.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class TWurflisteProtokoll : public TWurflisteFehlt {
public:
    QStringList Zeilen;
    void Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) override
    {
        Zeilen << QStringLiteral("%1 %2 %3 %4").arg(bahn).arg(wurfnr).arg(status, 0, 16).arg(wurfbild, 0, 16);
    }
};

class TAnsichtProtokoll : public IBahnAnsicht {
public:
    QStringList Aufrufe;
    void BahnAktualisieren(int bahn) override { Aufrufe << QStringLiteral("Bahn %1").arg(bahn); }
    void NamenanzeigeAktualisieren(int bahn) override { Aufrufe << QStringLiteral("Name %1").arg(bahn); }
};

class Fenstermotor : public ::testing::Test {
protected:
    TLiveSpiel s;
    TWettkDef &w = s.w;
    TLiveBahnfensterMotor &motor = LiveBahnfensterMotor();
    // The active child window records the commands it gets.
    struct TBefehlsfenster : TKindFensterBasis {
        TBefehlsfenster() : TKindFensterBasis(faMannschaft) {}
        void ChildBefehl(int code, int) override { Befehle << QString::number(code); }
        QStringList Befehle;
    } kind;
    QStringList &befehle = kind.Befehle;

    void SetUp() override
    {
        BahnfensterMotor.Setzen(&motor);
        AktivesFenster = faMannschaft;
        AktuellesFenster = &kind;
    }
    void TearDown() override
    {
        AktuellesFenster = nullptr;
        AktivesFenster = 0;
        BahnfensterMotor.Setzen(nullptr);
    }
    void ja(int anzahl = 1) { s.Umgebung.Dialoge.Antworten.assign(static_cast<std::size_t>(anzahl), mrJa); }
    QString letzteFrage() const
    {
        const auto &f = s.Umgebung.Dialoge.Fragen;
        return f.empty() ? QString() : f.back().zeile1;
    }
    void satz(int bahn, std::uint16_t a, std::uint16_t b, std::uint16_t c)
    {
        s.Wurf(bahn, a);
        s.Wurf(bahn, b);
        s.Wurf(bahn, c);
    }
};

// The keypad's game button starts, stops and continues the team game on the lanes and asks
// the current child window to show the run state each time.
TEST_F(Fenstermotor, TastaturStartetStopptUndSetztFort)
{
    s.MannschaftsspielAnlegen();
    TSteuerungBrandel k;
    k.BahnAnzeigen(1);
    ja();
    k.BtnSpielStartClick();
    s.Takt();
    EXPECT_EQ(letzteFrage(), QStringLiteral("Wettkampf starten ?"));
    EXPECT_EQ(w.SpielLaeuft, 1);
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 1}, {3, 0x11}, {34, 97, 2, 1, 5, 1}}));
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{230, 11}, {3, 0x11}, {34, 97, 2, 1, 5, 2}}));

    ja();
    k.BtnSpielStartClick();
    s.Takt(1);
    EXPECT_EQ(letzteFrage(), QStringLiteral("Wettkampf stoppen ?"));
    EXPECT_EQ(w.Status, TWettkStatus::Gestoppt);
    EXPECT_TRUE(Bahnen[1].Gestoppt);
    EXPECT_TRUE(Enthalten(s.Gesendet(2), {34, 110}));

    ja();
    k.BtnSpielStartClick();
    s.Takt(1);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(w.Gestoppt, 0);
    EXPECT_TRUE(Enthalten(s.Gesendet(1), {34, 109}));
    EXPECT_EQ(befehle, (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")}));

    // A no changes nothing.
    k.BtnSpielStartClick();
    EXPECT_EQ(letzteFrage(), QStringLiteral("Wettkampf stoppen ?"));
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
}

// The correction window's game button stops and continues the competition on its lane.
TEST_F(Fenstermotor, KorrekturStopptUndSetztFort)
{
    s.EinzelwettbewerbAnlegen();
    EinzelwettbewerbStarten(1);
    s.Takt();
    ASSERT_TRUE(Bahnen[1].Spielt);
    TKorrektur k;
    ASSERT_TRUE(k.BahnAnzeigen(1));
    ja();
    k.BtnSpielStartClick();
    EXPECT_EQ(letzteFrage(), QStringLiteral("Wettkampf stoppen ?"));
    EXPECT_EQ(w.Gestoppt, 1);
    ASSERT_TRUE(k.BahnAnzeigen(1));
    ja();
    k.BtnSpielStartClick();
    EXPECT_EQ(letzteFrage(), QStringLiteral("Wettkampf starten ?"));
    EXPECT_EQ(w.Gestoppt, 0);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
}

// The correction window's name drop-down opens the player data window bound to that field for
// the lane's player, and shows the lane again after it (a name changed there reaches the field).
TEST_F(Fenstermotor, KorrekturNamensfeldKlapptDieSpielerdatenAuf)
{
    struct TSpielerdatenProbe : TSpielerdatenFensterFehlt {
        QStringList Aufrufe;
        QWidget *Feld = nullptr;
        TWettkDef *Wettk = nullptr;
        void Zeigen(int slot, int spieler) override { Aufrufe << QStringLiteral("Zeigen %1 %2").arg(slot).arg(spieler); }
        void Aufklappen(int slot, int spieler, QWidget *feld) override
        {
            Aufrufe << QStringLiteral("Aufklappen %1 %2").arg(slot).arg(spieler);
            Feld = feld;
            Wettk->Spieler[spieler].Name = QStringLiteral("Roth-Berg");
        }
    } probe;
    probe.Wettk = &w;
    TPortErsatz<decltype(SpielerdatenFenster), ISpielerdatenFenster> ersatz(SpielerdatenFenster, &probe);
    s.EinzelwettbewerbAnlegen();
    EinzelwettbewerbStarten(1);
    s.Takt();
    ASSERT_TRUE(Bahnen[1].Spielt);
    TKorrektur k;
    ASSERT_TRUE(k.BahnAnzeigen(1));
    QAction *aufklappen = nullptr;
    for (QAction *a : k.EName->actions())
        if (a->toolTip() == QLatin1String("Spielerdaten"))
            aufklappen = a;
    ASSERT_TRUE(aufklappen);
    aufklappen->trigger();
    EXPECT_EQ(probe.Aufrufe, QStringList{QStringLiteral("Aufklappen %1 %2").arg(Bahnen[1].Wettk).arg(Bahnen[1].Spieler)});
    EXPECT_EQ(probe.Feld, k.EName);
    EXPECT_EQ(k.EName->text(), QStringLiteral("Roth-Berg"));
}

// A competition waiting for the operator at its round change: the keypad's button checks the
// set's Sudden Victory in duel mode, otherwise it changes the round.
class FenstermotorRunde : public Fenstermotor, public ::testing::WithParamInterface<bool> {};

TEST_P(FenstermotorRunde, BahnwechseltasteImWettkampf)
{
    const bool duell = GetParam();
    s.EinzelwettbewerbAnlegen();
    w.AutomBahnw = 0;
    if (!duell) {
        w.Wertungsart = TWertungsart::Einzel;
        w.Satzpunkte = 0;
    }
    EinzelwettbewerbStarten(1);
    s.Takt();
    for (int bahn : {1, 2}) {
        satz(bahn, 0x01FF, 0x001F, 0x0007);
        s.Satzende(bahn);
    }
    ASSERT_EQ(w.Status, TWettkStatus::Angehalten);
    ASSERT_TRUE(s.Umgebung.Dialoge.Fragen.empty());
    w.BahnwechselLaeuft = 2;
    ja();
    s.Verwerfen();
    TSteuerungBrandel k;
    k.BahnAnzeigen(1);
    k.BtnSpielStartClick();
    s.Takt();
    EXPECT_EQ(w.BahnwechselLaeuft, 1);
    if (duell) {
        EXPECT_EQ(letzteFrage(), QStringLiteral("Sudden Victory für Satz auf Bahn 1 und 2 durchführen ?"));
        EXPECT_EQ(w.Spieler[1].SuddenVictorySatz, 1);
        EXPECT_EQ(w.Durchgang, 1);
        EXPECT_TRUE(Enthalten(s.Gesendet(1), {34, 97, 2, 0, 5, 0}));
    } else {
        EXPECT_TRUE(s.Umgebung.Dialoge.Fragen.empty());
        EXPECT_EQ(w.Durchgang, 2);
        EXPECT_EQ(w.BahnStarter[1], 3);
        EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 3}, {34, 97, 2, 1, 5, 0}}));
    }
}
INSTANTIATE_TEST_SUITE_P(Live, FenstermotorRunde, ::testing::Bool());

// A tied points game whose Sudden Victory was declined at the last set end: the keypad's
// button during the lane-change wait asks again and starts it on the first lane's block.
TEST_F(Fenstermotor, BahnwechseltasteStartetSuddenVictory)
{
    s.MannschaftsspielAnlegen();
    w.Satzpunkte = 1;
    w.SVictory1Spiel = 1;
    w.Zusatzwert1 = 2;
    MannschaftsspielStarten(1);
    s.Takt();
    for (int runde = 1; runde <= 4; ++runde) {
        for (int bahn : {1, 2})
            satz(bahn, 0x01FF, 0x001F, 0x0007);
        s.Satzende(1);
        s.Satzende(2);
        if (runde < 4)
            s.Weiter();
    }
    ASSERT_EQ(letzteFrage(), QStringLiteral("Sudden Victory durchführen ?"));
    ASSERT_EQ(w.SatzpunkteOption3, 0);
    ASSERT_EQ(w.Ausgespielt, 1);
    w.BahnwechselLaeuft = 2;
    ja();
    s.Verwerfen();
    TSteuerungBrandel k;
    k.BahnAnzeigen(2);
    k.BtnSpielStartClick();
    s.Takt();
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), 2u);
    EXPECT_EQ(w.SatzpunkteOption3, 1);
    EXPECT_EQ(w.TafelIndex, 1);
    EXPECT_EQ(w.BahnwechselLaeuft, 0);
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{230, 14}, {34, 97, 2, 0, 5, 0}}));
}

// A corrected throw changes the team sums, the lead and the set points of the lane pair, is
// logged, and the closing window refreshes the lane's views.
TEST_F(Fenstermotor, KorrekturAendertMannschaftssummenUndSatzpunkte)
{
    s.MannschaftsspielAnlegen();
    w.Satzpunkte = 1;
    SaPWand = true;
    TWurflisteProtokoll log;
    TEnginePorts p = EnginePorts();
    p.wurfliste = &log;
    const TEnginePorts vorher = EnginePortsSetzen(p);
    TAnsichtProtokoll ansicht;
    BahnAnsichtAnmelden(&ansicht);
    MannschaftsspielStarten(1);
    s.Takt();
    s.Wurf(1, 0x01FF);   // 9
    s.Wurf(1, 0x001F);   // 5
    s.Wurf(2, 0x000F);   // 4
    s.Wurf(2, 0x0000);   // miss
    TMannschaftDef &heim = w.Mannschaften[1], &gast = w.Mannschaften[2];
    ASSERT_EQ(heim.Total, 14);
    ASSERT_EQ(gast.Fehler, 1);
    WurfSichern = true;
    s.Verwerfen();
    ansicht.Aufrufe.clear();

    TKorrektur k;
    ASSERT_TRUE(k.BahnAnzeigen(1));
    k.EVolle->setText(QStringLiteral("35"));
    k.EAusbessernButtonClick();
    s.Takt(1);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 8);
    EXPECT_EQ(heim.Total, 8);
    EXPECT_EQ(heim.Volle, 8);
    EXPECT_EQ(heim.Wurf, 2);
    EXPECT_EQ(heim.Wert4, 4);
    EXPECT_EQ(heim.Wert4Text.text(), QStringLiteral("   4"));
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.Satz[1].SaP, 1.0f);
    EXPECT_EQ(log.Zeilen.last(), QStringLiteral("1 2 10 6003"));
    EXPECT_TRUE(Enthalten(s.Gesendet(2), {35, 231, 0, 0}));
    EXPECT_TRUE(ansicht.Aufrufe.contains(QStringLiteral("Bahn 1")));
    EXPECT_TRUE(ansicht.Aufrufe.contains(QStringLiteral("Name 1")));

    // The guest's miss becomes 9 pins: the lead and the set change sides.
    ASSERT_TRUE(k.BahnAnzeigen(2));
    k.EVolle->setText(QStringLiteral("49"));
    k.EAusbessernButtonClick();
    s.Takt(1);
    EXPECT_EQ(gast.Total, 13);
    EXPECT_EQ(gast.Fehler, 0);
    EXPECT_EQ(gast.Wert4, 5);
    EXPECT_EQ(heim.Wert4, 0);
    EXPECT_FLOAT_EQ(w.Spieler[1].Ergebnis1.Satz[1].SaP, 0.0f);
    EXPECT_FLOAT_EQ(w.Spieler[11].Ergebnis1.Satz[1].SaP, 1.0f);
    EXPECT_TRUE(Enthalten(s.Gesendet(2), {35, 231, 1, 0}));

    BahnAnsichtAbmelden(&ansicht);
    EnginePortsSetzen(vorher);
}

// The keypad's printer button switches the lane's printer on through the lane printers.
TEST_F(Fenstermotor, BahndruckerEinschalten)
{
    IBahnDrucker *vorher = BahnbusHaken.Drucker;
    WurfblattdruckerAnmelden();
    DrEinschalten = true;
    s.MannschaftsspielAnlegen();
    MannschaftsspielStarten(1);
    s.Takt();
    s.Verwerfen();
    TSteuerungMorvak k;
    k.BahnAnzeigen(2);
    QPushButton *drucker = nullptr;
    for (QPushButton *b : k.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Drucker ein"))
            drucker = b;
    ASSERT_TRUE(drucker);
    drucker->click();
    s.Takt(1);
    EXPECT_TRUE(Enthalten(s.Gesendet(2), {76}));
    EXPECT_FALSE(Enthalten(s.Gesendet(1), {76}));
    DrEinschalten = false;
    BahnbusHaken.Drucker = vorher;
}

// The lanes window's "Spielerdaten..." opens the player data window for the lane's player;
// without one the operator is told so.
TEST_F(Fenstermotor, SpielerdatenDerBahn)
{
    s.MannschaftsspielAnlegen();
    MannschaftsspielStarten(1);
    s.Takt();
    TBahnen fenster;
    AktBahn = 2;
    fenster.MSpielerdatenClick();
    ASSERT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen[0].zeile1, QStringLiteral("Die Spielerdaten sind nicht verfügbar !"));
    struct TDatenfenster : TSpielerdatenFensterFehlt {
        QString gezeigt;
        void Zeigen(int slot, int spieler) override { gezeigt = QStringLiteral("%1/%2").arg(slot).arg(spieler); }
    } datenfenster;
    TPortErsatz<decltype(SpielerdatenFenster), ISpielerdatenFenster> ersatz(SpielerdatenFenster, &datenfenster);
    fenster.MSpielerdatenClick();
    EXPECT_EQ(datenfenster.gezeigt, QStringLiteral("1/11"));
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
    // A lane without a game shows nothing.
    AktBahn = 4;
    datenfenster.gezeigt.clear();
    fenster.MSpielerdatenClick();
    EXPECT_TRUE(datenfenster.gezeigt.isEmpty());
    EXPECT_EQ(s.Umgebung.Dialoge.Fragen.size(), 1u);
}

} // namespace
