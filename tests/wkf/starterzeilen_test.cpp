#include "engine/slots/wettkampf.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "frame/settings/einstellungen.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QScrollBar>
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
    p.Kegelbild[20] = 7;
    TrainingssatzNormal(*w, p);
    EXPECT_EQ(p.Wuerfe, 10);
    EXPECT_EQ(p.Wurfzeit, 12);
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
    EXPECT_EQ(p.Wurfart[31], 1);

    w->Trainingsvorwahlen[2].Wuerfe = 3;
    w->Trainingsvorwahlen[2].Wurfart[2] = 1;
    TTrainingVorwDef s;
    s.Name = QStringLiteral("Standard");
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
    w.StarterErsterSichtbar = 0;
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
    EXPECT_EQ(nr1->text(), QStringLiteral("001"));
    EXPECT_TRUE(nr1->isEnabled());
    EXPECT_FALSE(nr3->isEnabled()) << "beyond the starters in use";
    EXPECT_EQ(folge1->text(), QStringLiteral("02"));
    EXPECT_TRUE(folge1->isEnabled());
    EXPECT_EQ(bild->maximum(), 89);
    KopfAnsichten() = {};
    ZustandZuruecksetzen();
}

} // namespace
