/*
 * Covers how training sets are built, how the starter list is shown and how a player card is taken
 * into a team game. The training tests work on plain records, while the starter list and the cards
 * go through the header views, which find edits by object name. For the cards a simulated reader
 * holds the memory that a test writes, KarteAbfragen reads it in, and SpielerkarteUebernehmen puts
 * the data into the player whose name edit has the focus, then moves the focus on.
 */
#include "engine/slots/wettkampf.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/cards/chipkarte.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"
#include "wkf_hilfe.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Trainingssatz, NormalAusDerWurfvorwahl)
{
    auto w = std::make_unique<TWettkDef>();
    w->Wurf1 = w->Wurf2 = 5;
    w->Wurfwahl1 = 0;
    w->Wurfwahl2 = 3;
    w->Wurfzeit = 12;
    TTrainingVorwDef p;
    // A leftover beyond the set's length, to prove further down that the unused entries are
    // cleared.
    p.Kegelbild[20] = 7;
    TrainingssatzNormal(*w, p);
    EXPECT_EQ(p.Wuerfe, 10);
    EXPECT_EQ(p.Wurfzeit, 12);
    // Wurf1 and Wurf2 give 5 throws each, 10 in all. Choice 0 fills the first half with 0, and
    // choice 3 gives the second half a 1 on its first throw and 2 on the rest.
    const int arten[] = {0, 0, 0, 0, 0, 1, 2, 2, 2, 2};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(p.Wurfart[i], arten[i - 1]) << i;
        EXPECT_EQ(p.Kegelbild[i], 511);
    }
    EXPECT_EQ(p.Kegelbild[11], 0);
    EXPECT_EQ(p.Kegelbild[20], 0);

    w->Wurf1 = w->Wurf2 = 30;
    TrainingssatzNormal(*w, p);
    EXPECT_EQ(p.Wuerfe, 50) << "at most 50 throws";
    // 30 and 30 would make 60 and are cut to 50, but the second half still begins at throw 31.
    EXPECT_EQ(p.Wurfart[31], 1);

    w->Trainingsvorwahlen[2].Wuerfe = 3;
    w->Trainingsvorwahlen[2].Wurfart[2] = 1;
    TTrainingVorwDef s;
    s.Name = QStringLiteral("Standard");
    // The slot's stored set 2 is copied only because this one is named "Standard"; a set under
    // another name is left as it is, with 0 throws.
    TrainingssatzStandard(*w, s, 2);
    EXPECT_EQ(s.Wuerfe, 3);
    EXPECT_EQ(s.Wurfart[2], 1);
    TTrainingVorwDef anders;
    anders.Name = QStringLiteral("Eigen");
    TrainingssatzStandard(*w, anders, 2);
    EXPECT_EQ(anders.Wuerfe, 0);
}

TEST(Trainingssatz, ArtDesStarters)
{
    TSpielerDef s;
    EXPECT_EQ(TrainingsartText(s), QStringLiteral("Standard"));
    EXPECT_EQ(s.Training.Programme[3].Programm.Name, QStringLiteral("Standard"));
    // The starter is called "Normal" when all four programs bear that name; one differing name, as
    // in program 4 below, makes it "Individual".
    for (int p = 1; p <= 4; ++p)
        s.Training.Programme[p].Programm.Name = QStringLiteral("Normal");
    EXPECT_EQ(TrainingsartText(s), QStringLiteral("Normal"));
    s.Training.Programme[4].Programm.Name = QStringLiteral("Kranz");
    EXPECT_EQ(TrainingsartText(s), QStringLiteral("Individual"));
}

TEST(Starterzeilen, ZeilenUndBildlauf)
{
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    ZustandZuruecksetzen();
    BahnenZuruecksetzen();
    SpielerMax = 100;
    ASSERT_TRUE(EinzelwettbewerbNeu());
    TWettkDef &w = *AktWettk();
    // One starter is in use, so row 3 stays disabled even though its player has a name.
    w.StarterErsterSichtbar = 1;
    w.StarterAnzahl = 1;
    w.ListenSpieler(1)->Name = QStringLiteral("Erste");
    w.ListenSpieler(1)->Startbereit = 1;
    w.ListenSpieler(1)->Startfolge[1] = 2;
    w.ListenSpieler(3)->Name = QStringLiteral("Ausser");
    QWidget f;
    auto feld = [&f](const QString &n) {
        auto *e = new QLineEdit(&f);
        e->setObjectName(n);
        return e;
    };
    QLineEdit *nr1 = feld("EStartnr1"), *nr3 = feld("EStartnr3"), *folge1 = feld("EStartfolge1");
    auto *bild = new QScrollBar(&f);
    bild->setObjectName("ScrollBar");
    TWidgetKopfAnsicht a(&f);
    KopfAnsichten() = {nullptr, &a, nullptr};
    StarterlisteAnzeigen();
    // Start numbers are padded to three digits and the start order to two.
    EXPECT_EQ(nr1->text(), QStringLiteral("001"));
    EXPECT_TRUE(nr1->isEnabled());
    EXPECT_FALSE(nr3->isEnabled()) << "beyond the starters in use";
    EXPECT_EQ(folge1->text(), QStringLiteral("02"));
    EXPECT_TRUE(folge1->isEnabled());
    EXPECT_EQ(bild->maximum(), 89);
    KopfAnsichten() = {};
    ZustandZuruecksetzen();
}

// The team game window's focus as a test sets it; texts go to the edits that exist.
class TFokusAnsicht : public TWidgetKopfAnsicht {
public:
    using TWidgetKopfAnsicht::TWidgetKopfAnsicht;
    // Stands for the window's real focus: a test presets it, HatFokus compares against it, and
    // FokusSetzen leaves the field name here to be read back.
    QString fokus;
    // Edits named here count as invisible, which decides where the focus goes next.
    QSet<QString> versteckt;
    bool HatFokus(const QString &f) const override { return f == fokus; }
    bool IstSichtbar(const QString &f) const override { return !versteckt.contains(f); }
    void FokusSetzen(const QString &f) override { fokus = f; }
};

class Kartenuebernahme : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    QWidget fenster;
    TFokusAnsicht ansicht{&fenster};
    // Borrowed pointer: the reader itself is handed to KartenleserSetzen in SetUp, and this one is
    // kept to write into its memory.
    TSimulierterKartenleser *leser = nullptr;

    void SetUp() override
    {
        SlotUmgebungSetzen(ports);
        ASSERT_TRUE(MannschaftsspielNeu());
        auto l = std::make_unique<TSimulierterKartenleser>();
        // Fetched before the move, after which l no longer holds the reader.
        leser = l.get();
        KartenleserSetzen(std::move(l));
        karte("Skarte", "Kranz", "Erna", "123456", "01021980");
        KopfAnsichten() = {&ansicht, nullptr, nullptr};
    }
    void TearDown() override
    {
        KopfAnsichten() = {};
        ChipkarteSchliessen();
        ZustandZuruecksetzen();
    }
    void text(int position, const QByteArray &t)
    {
        // Each character takes every second byte, and the loop runs one step past the text to
        // write a closing zero. For "Kranz" at position 10 the K goes to byte 20 and the zero to
        // byte 30, which also ends the text if a longer one was there before.
        for (int i = 0; i <= t.size(); ++i)
            leser->Speicher[static_cast<std::size_t>(2 * (position + i))] = i < t.size() ? static_cast<quint8>(t[i]) : 0;
    }
    // Writes the fields at their fixed positions and reads the card in. A text must leave room for
    // its zero before the next field: "123456" at 72 ends with its zero at 78, just ahead of the
    // birth date at 79.
    void karte(const char *art, const char *name, const char *vorname, const char *pass, const char *geb)
    {
        text(0, art);
        text(10, name);
        text(41, vorname);
        text(72, pass);
        text(79, geb);
        ASSERT_TRUE(KarteAbfragen());
    }
    QLineEdit *feld(const QString &name)
    {
        auto *e = new QLineEdit(&fenster);
        e->setObjectName(name);
        return e;
    }
};

TEST_F(Kartenuebernahme, FokussierteZeileUndNaechsterFokus)
{
    struct Fall {
        const char *fokus;
        int spieler;           // 0: no player takes the card
        const char *danach;
        const char *versteckt;
    };
    // Home players are 1 to 10 and guests 11 to 20, so "EGastName3" is player 13. From home edit 4
    // or 5 the focus jumps to 7 if the next edit is hidden, even where only 5 is hidden and 6 is
    // not. After home 10 comes guest 1, and after guest 10 the focus stays.
    const Fall faelle[] = {
        {"EGastName3", 13, "EGastName4", ""},
        {"EHeimName4", 4, "EHeimName7", "EHeimName5"},
        {"EHeimName5", 5, "EHeimName7", "EHeimName6"},
        {"EHeimName5", 5, "EHeimName6", ""},
        {"EHeimName10", 10, "EGastName1", ""},
        {"EGastName10", 20, "EGastName10", ""},
        {"", 0, "", ""},
    };
    // Edits exist for this one row only; in the other cases the card still reaches the player's
    // data.
    QLineEdit *gastName3 = feld("EGastName3");
    QLineEdit *gastPass3 = feld("EGastPassnr3");
    for (const Fall &f : faelle) {
        // Names from the previous case are cleared, so the check below can demand that exactly one
        // player, or none, got the card.
        for (int i = 1; i <= 20; ++i)
            AktWettk()->ListenSpieler(i)->Name.clear();
        ansicht.fokus = QString::fromLatin1(f.fokus);
        ansicht.versteckt = {QString::fromLatin1(f.versteckt)};
        EXPECT_EQ(SpielerkarteUebernehmen(), f.spieler != 0) << f.fokus;
        EXPECT_EQ(ansicht.fokus, QString::fromLatin1(f.danach)) << f.fokus;
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(AktWettk()->ListenSpieler(i)->Name, i == f.spieler ? QStringLiteral("Kranz") : QString())
                << f.fokus << " player " << i;
    }
    // The last case had no focus and left all names empty, so player 13 is filled afresh here
    // before its fields and edits are compared.
    ansicht.fokus = QStringLiteral("EGastName3");
    SpielerkarteUebernehmen();
    const TSpielerDef &s = *AktWettk()->ListenSpieler(13);
    EXPECT_EQ(s.Vorname, QStringLiteral("Erna"));
    EXPECT_EQ(s.Spielername.text(), QStringLiteral("Erna Kranz"));
    EXPECT_EQ(s.Gebdatum, QStringLiteral("01021980"));
    EXPECT_EQ(gastName3->text(), QStringLiteral("Kranz"));
    EXPECT_EQ(gastPass3->text(), QStringLiteral("123456"));
}

TEST_F(Kartenuebernahme, GestarteterSpielerOderFremdeKarteBleibenUnveraendert)
{
    // A player marked as substituted in no longer takes a card, and the focus does not move on
    // either.
    AktWettk()->ListenSpieler(2)->Eingewechselt = true;
    ansicht.fokus = QStringLiteral("EHeimName2");
    EXPECT_FALSE(SpielerkarteUebernehmen());
    EXPECT_TRUE(AktWettk()->ListenSpieler(2)->Name.isEmpty());
    EXPECT_EQ(ansicht.fokus, QStringLiteral("EHeimName2"));

    // The card is read without an error, as karte() asserts, so it is the takeover that turns down
    // a kind other than "Skarte".
    karte("Mitarbei", "Kranz", "Erna", "1", "01021980");
    ansicht.fokus = QStringLiteral("EHeimName3");
    EXPECT_FALSE(SpielerkarteUebernehmen());
    EXPECT_EQ(ansicht.fokus, QStringLiteral("EHeimName3"));
}

} // namespace
