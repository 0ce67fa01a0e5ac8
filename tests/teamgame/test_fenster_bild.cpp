// Pictures of a running team game: a new game as the menu opens it, two teams of six players
// typed into the window, started on lanes 1 and 2 whose units are simulated on a virtualcan
// bus; after a few throws the team game window and the lanes window are photographed.
//   VARNIX_BILDER=<folder>: the pictures go there (spielfenster.png, bahnenfenster.png).
#include "competitions/teamgame/mannschaftsseite.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "engine/live/live.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/slots/wettkampf.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "lanes/panels/bahnen.h"
#include "platform/can/qtcanadapter.h"
#include "support/lanes/bahntest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Types into the edit of player row `zeile` (1-20) on the team page.
void eintragen(TSpieldaten &f, int zeile, TSpielerFeld feld, const QString &text)
{
    QTest::keyClicks(f.Mannschaftsseite->Feld(zeile, feld), text);
}

TEST(SpieldatenBild, ZweiMannschaftenAufZweiSimuliertenBahnen)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    ZustandZuruecksetzen();
    TBahnUmgebung u;
    LiveSpieleRegistrieren();
    BahnWettkaempfe.Setzen(&LiveWettkaempfe());
    MannschaftsspielBahn.Setzen(&LiveMannschaftsspiel());
    EinzelwettbewerbBahn.Setzen(&LiveEinzelwettbewerb());
    WurfSichern = false;

    // The program's adapter and the lane units on one virtualcan bus.
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(freierPort());
    CanAdapterFabrikSetzen({});
    CanZustand.CanBusKarte = CanKarteVirtuell;
    CanZustand.CanInterface = url;
    ASSERT_TRUE(CanAdapterStarten()) << CanZustand.StatusText.toStdString();
    CanVerbunden = true;
    TQtCanAdapter bahnseite(QStringLiteral("virtualcan"), url);
    ASSERT_TRUE(bahnseite.Oeffnen({}));
    TBahnSimulator simulator([&](const TBahnNachricht &r) { bahnseite.Schreiben(r); });
    auto takt = [&](int runden) {
        for (int i = 0; i < runden; ++i) {
            u.Timer->Timer8Go();
            QTest::qWait(2);
            TBahnNachricht r;
            while (bahnseite.Lesen(r))
                simulator.Empfangen(r);
            CanEmpfangen();
            u.Timer->Timer3Go();
            u.Timer->Timer2Go();
            u.Timer->Timer9Go();
        }
    };

    // "Mannschaftsspiel neu" as the menu runs it, then the window.
    VorwWurf = QStringLiteral("120 Wurf");
    VorwProbe = QStringLiteral("5 Wurf");
    ASSERT_TRUE(MannschaftsspielNeu());
    TWettkDef &w = *AktWettk();
    TSpieldaten f(nullptr);
    f.resize(1000, 720);
    f.AnsichtZeigen(1);
    f.EKurzname->setText(QStringLiteral("Liga1"));
    f.EHeim->setText(QStringLiteral("KSC Heim"));
    f.EGast->setText(QStringLiteral("SV Gast"));
    f.CSpieler->setCurrentIndex(2);
    const char *vornamen[] = {"Anna", "Bernd", "Carla", "Dieter", "Eva", "Franz"};
    // The line-ups go into the row edits of the team page, as typed.
    f.AnsichtZeigen(2);
    for (int i = 1; i <= 6; ++i) {
        eintragen(f, i, TSpielerFeld::Name, QStringLiteral("Heimspieler%1").arg(i));
        eintragen(f, i, TSpielerFeld::Vorname, QString::fromLatin1(vornamen[i - 1]));
        eintragen(f, 10 + i, TSpielerFeld::Name, QStringLiteral("Gastspieler%1").arg(i));
        eintragen(f, 10 + i, TSpielerFeld::Vorname, QString::fromLatin1(vornamen[6 - i]));
    }
    ASSERT_EQ(w.SpielerJeMannschaft, 6);
    EXPECT_EQ(w.Spieler[6].Name, QStringLiteral("Heimspieler6"));
    EXPECT_EQ(w.Spieler[11].Vorname, QStringLiteral("Franz"));
    // Lanes 1 and 2, one set of 2 full throws and 1 clearing throw per player.
    w.ErsteBahnPlan = 1;
    w.LetzteBahnPlan = 2;
    w.Saetze = 1;
    w.SaetzeProWechsel = 1;
    w.Wurfwahl1 = 0;   // "Volle"
    w.Wurf1 = 2;
    w.Wurfwahl2 = 3;   // "Abr."
    w.Wurf2 = 1;
    w.Wurfzeit = 5;

    MannschaftsspielStarten(AktWettkNr);
    takt(40);
    ASSERT_EQ(w.Status, TWettkStatus::Gestartet);
    const std::uint16_t wuerfe[] = {0x01FF, 0x001F, 0x0007};
    for (std::uint16_t kegel : wuerfe)
        for (int bahn : {1, 2}) {
            simulator.Wurf(bahn, kegel);
            takt(10);
        }
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000 && (w.Spieler[1].Ergebnis1.Total == 0 || w.Spieler[11].Ergebnis1.Total == 0))
        takt(5);
    EXPECT_GT(w.Spieler[1].Ergebnis1.Total, 0);
    EXPECT_GT(w.Spieler[11].Ergebnis1.Total, 0);

    // One page shows at a time in the child area: each window is photographed as it comes up.
    // The team page as the game runs: the rows hold the players typed in.
    f.AnsichtZeigen(2);
    f.PScroll()->resize(1100, 720);
    f.PScroll()->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Mannschaftsseite->Feld(1, TSpielerFeld::Name)->text(), QStringLiteral("Heimspieler1"));
    EXPECT_EQ(f.Mannschaftsseite->Feld(16, TSpielerFeld::Vorname)->text(), QStringLiteral("Anna"));
    EXPECT_TRUE(f.Mannschaftsseite->Feld(6, TSpielerFeld::Name)->isVisibleTo(f.PScroll()));
    const QPixmap spiel = f.PScroll()->grab();
    TBahnen bahnen;
    bahnen.AnsichtWaehlen(1);
    bahnen.resize(1280, 760);
    bahnen.show();
    EXPECT_EQ(bahnen.Panel(1, 1)->EName->text(), w.Spieler[1].Spielername.text());
    EXPECT_EQ(bahnen.Panel(1, 1)->LVolle->text(), QStringLiteral("Volle:"));
    EXPECT_EQ(bahnen.Panel(1, 1)->LAbr->text(), QStringLiteral("Abr.:"));
    QCoreApplication::processEvents();
    const QPixmap lanes = bahnen.grab();
    bahnen.close();
    EXPECT_FALSE(spiel.isNull());
    EXPECT_FALSE(lanes.isNull());
    QTemporaryDir tmp;
    const QString ordner = qEnvironmentVariableIsSet("VARNIX_BILDER") ? qEnvironmentVariable("VARNIX_BILDER") : tmp.path();
    EXPECT_TRUE(spiel.save(QDir(ordner).filePath(QStringLiteral("spielfenster.png")), "PNG"));
    EXPECT_TRUE(lanes.save(QDir(ordner).filePath(QStringLiteral("bahnenfenster.png")), "PNG"));

    CanTreiberSchliessen();
    LiveSpieleAbmelden();
    ZustandZuruecksetzen();
}

} // namespace
