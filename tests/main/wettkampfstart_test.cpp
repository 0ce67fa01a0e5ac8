// An individual competition and a training started the way a user does it: opened from the main
// window, starters typed into their rows, made ready, the lane allocation shown and the start
// asked for through the window's menu, then played on the lane simulator.
#include "datenbank_fixture.h"

#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "app/setup/assistentlogik.h"
#include "app/main/datenlistekommandos.h"
#include "competitions/individual/wettkampfdatenfenster.h"
#include "engine/ports.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"
#include "lanes/bus/timermodul.h"
#include "support/db/tempdatenbank.h"
#include "support/fixed_clock.h"
#include "support/lanes/bahntest.h"
#include "support/scripted_dialogs.h"
#include "training/trainingfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <map>

namespace {

class WettkampfStartTest : public HauptfensterDatenbankTest {
protected:
    void SetUp() override
    {
        HauptfensterDatenbankTest::SetUp();
        // the presets the set-up wizard writes
        WurfvorwahlenAnlegen(m_dbs->Db());
        BahnvorwahlenAnlegen(m_dbs->Db());
        m_wurf = VorwWurf;
        m_probe = VorwProbe;
        VorwWurf = QStringLiteral("120 Wurf");
        VorwProbe = QStringLiteral("5 min.");
        m_bahnen = std::make_unique<TBahnUmgebung>(0, 1);
        BefehleRegistrieren();
        UntersystemeVerbinden();
        TEnginePorts p = EnginePorts();
        m_ansichtAlt = p.ansicht;
        p.ansicht = &m_ansicht;
        EnginePortsSetzen(p);
    }
    void TearDown() override
    {
        delete dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
        delete dynamic_cast<TTraining *>(KindFenster(faTraining));
        DatenlisteLoesen();   // the list's data set belongs to this test's databases
        TEnginePorts p = EnginePorts();
        p.ansicht = m_ansichtAlt;
        EnginePortsSetzen(p);
        m_bahnen.reset();
        VorwWurf = m_wurf;
        VorwProbe = m_probe;
        HauptfensterDatenbankTest::TearDown();
    }
    // The main window shown and active, as the program runs: fields take the focus.
    void zeigen()
    {
        Main->show();
        QApplication::setActiveWindow(Main);
    }
    void takt(int runden = 20) { m_bahnen->Takten(runden); }
    // Lane-bound frames since the last call, per lane.
    std::map<int, std::vector<std::vector<int>>> gesendet()
    {
        std::map<int, std::vector<std::vector<int>>> r;
        for (const TBahnNachricht &n : m_bahnen->Abholen())
            if (n.Kennung >= 0x608)
                r[(n.Kennung - 0x608) / 8 + 1].push_back(Bytes(n));
        return r;
    }
    FixedClock m_uhr{QDateTime(QDate(2026, 12, 27), QTime(19, 0))};
    std::unique_ptr<TBahnUmgebung> m_bahnen;
    QString m_wurf, m_probe;
    // The run state reaches the slot's window and the main window as in the program.
    struct TAnsicht : TAnsichtFehlt {
        void HauptfensterAktualisieren() override { Main->HauptfensterAktualisieren(); }
        void StatusAnzeigen(int slot) override
        {
            if (WettkDaten(slot).Art == TWettkArt::Training)
                TrainingStatusAnzeigen();
            else
                WettkampfdatenStatusAnzeigen();
        }
    } m_ansicht;
    TAnsichtPort *m_ansichtAlt = nullptr;
};

QStringList zellen(const QStandardItemModel &m, int zeile)
{
    QStringList l;
    for (int c = 0; c < m.columnCount(); ++c)
        l << (m.item(zeile, c) ? m.item(zeile, c)->text() : QString());
    return l;
}

// The notice the start gave: its two lines, empty when none.
QStringList hinweis(const ScriptedDialogs &d)
{
    for (const DialogAnfrage &a : d.anfragen())
        if (a.art == DialogAnfrage::Hinweis)
            return {a.zeile1, a.zeile2};
    return {};
}

} // namespace

// Four starters typed in, refused with the reason while nobody is ready and while the ready
// starters have no lanes, then started on lanes 1 to 4 and played.
TEST_F(WettkampfStartTest, EinzelwettbewerbMitVierStarternStartetAufDenBahnen)
{
    zeigen();
    Main->Ausfuehren(QStringLiteral("MWettkNeu"));
    auto *f = dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    EXPECT_EQ(f->EDatum->date(), QDate(2026, 12, 27)) << "the date field shows the competition's date";
    EXPECT_EQ(f->CBahnen->currentText(), QStringLiteral("Bahn 1 bis 4"));
    f->CStartart->setCurrentIndex(1);   // "Classic 4 Bahnen Start"
    f->CProbe->setCurrentText(QStringLiteral("keine Probe"));
    ASSERT_EQ(w.ProbeWert1 + w.ProbeWert2, 0);
    f->MStartliste->trigger();
    for (int r = 1; r <= 4; ++r)
        QTest::keyClicks(f->EStarterName[r], QStringLiteral("Name%1").arg(r));
    ASSERT_EQ(w.StarterAnzahl, 4);
    EXPECT_FALSE(f->EStartfolge[1]->isEnabled()) << "a starter who is not ready has no lanes";

    struct Fall {
        const char *schritt, *seite3, *hinweis1, *hinweis2;
    };
    const auto starten = [&](const Fall &fall) {
        f->MBahnbelegung->trigger();
        EXPECT_EQ(f->LBelegungHinweis->text(), QString::fromUtf8(fall.seite3)) << fall.schritt;
        ScriptedDialogs d;
        d.antworten(mrJa);
        f->MWettkStart->trigger();
        EXPECT_EQ(d.anfragen().front().zeile1, QStringLiteral("Wettkampf starten ?"));
        EXPECT_EQ(hinweis(d), (QStringList{QString::fromUtf8(fall.hinweis1), QString::fromUtf8(fall.hinweis2)})) << fall.schritt;
        EXPECT_EQ(w.Status, TWettkStatus::Neu) << fall.schritt;
        f->MStartliste->trigger();
    };
    starten({"nobody ready", "Kein Spieler ist startbereit.", "Kein Spieler ist startbereit !",
             "Spieler der Starterliste startbereit setzen (Knopf an der Startnummer oder \"alle Spieler startbereit\")."});
    f->MAlleStartbereit->trigger();
    starten({"ready without lanes", "Startnummer 1 (Name1) hat keine Bahn in der Startfolge.", "Bahnbelegung ist nicht korrekt !",
             "Startnummer 1 (Name1) hat keine Bahn in der Startfolge."});

    // Rows 1 and 2 take their lanes when their field is entered, 3 and 4 by "Berechnen ab Position".
    for (int r = 1; r <= 2; ++r) {
        ASSERT_TRUE(f->EStartfolge[r]->isEnabled());
        f->EStartfolge[r]->setFocus();
        QApplication::processEvents();
    }
    f->EStarterName[3]->setFocus();
    QApplication::processEvents();
    f->MBerechnen->trigger();
    QStringList folgen;
    for (int r = 1; r <= 4; ++r)
        folgen << f->EStartfolge[r]->text();
    EXPECT_EQ(folgen, (QStringList{"01-02-04-03", "02-01-03-04", "03-04-02-01", "04-03-01-02"}));

    f->MBahnbelegung->trigger();
    EXPECT_EQ(f->LBelegungHinweis->text(), QString());
    ASSERT_EQ(f->Modell->rowCount(), 4);
    EXPECT_EQ(zellen(*f->Modell, 0), (QStringList{"00:00", "Name1", "Name2", "Name3", "Name4"}));
    EXPECT_EQ(zellen(*f->Modell, 3), (QStringList{"00:36", "Name3", "Name4", "Name1", "Name2"}));

    ScriptedDialogs d;
    d.antworten(mrJa);
    f->MWettkStart->trigger();
    EXPECT_EQ(w.Status, TWettkStatus::Starten);
    EXPECT_TRUE(hinweis(d).isEmpty());
    takt();
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(f->LWettkStatus3->text(), QStringLiteral("gestartet"));
    const auto frames = gesendet();
    for (int bahn = 1; bahn <= 4; ++bahn)
        EXPECT_TRUE(Enthalten(frames.count(bahn) ? frames.at(bahn) : std::vector<std::vector<int>>{}, {230, bahn})) << bahn;
    // a throw of 9 on lane 3 counts for the third starter
    m_bahnen->Simulator->Wurf(3, 0x01FF);
    takt(2);
    EXPECT_EQ(w.Spieler[w.Spielerliste[3]].AktiverBlock().Total, 9);
}

// A training of two: its lane allocation says why it is empty, the main window's start button
// starts it once the starters are ready and have their lanes.
TEST_F(WettkampfStartTest, TrainingZweiStarterStartetUeberDenStartknopf)
{
    zeigen();
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTraining)));
    auto *f = dynamic_cast<TTraining *>(KindFenster(faTraining));
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    QToolButton *start = Main->Knoepfe.at(QStringLiteral("BtnWettkStart"));
    EXPECT_TRUE(start->isEnabled()) << "a new training can be started from the main window";
    f->CStartart->setCurrentIndex(1);
    f->MStartliste->trigger();
    for (int r = 1; r <= 2; ++r)
        QTest::keyClicks(f->Zeilen[r].EStarterName, QStringLiteral("Name%1").arg(r));
    f->MBahnbelegung->trigger();
    EXPECT_EQ(f->LBelegungHinweis->text(), QStringLiteral("Kein Spieler ist startbereit."));
    {
        ScriptedDialogs d;
        d.antworten(mrJa);
        start->click();
        EXPECT_EQ(d.anfragen().front().zeile1, QStringLiteral("Training starten ?"));
        EXPECT_EQ(hinweis(d).value(0), QStringLiteral("Kein Spieler ist startbereit !"));
    }
    f->MStartliste->trigger();
    f->MAlleStartbereit->trigger();
    for (int r = 1; r <= 2; ++r) {
        f->Zeilen[r].EStartfolge->setFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(f->Zeilen[2].EStartfolge->text(), QStringLiteral("02-01-03-04"));
    f->MBahnbelegung->trigger();
    EXPECT_EQ(f->LBelegungHinweis->text(), QString());
    ASSERT_EQ(f->Modell->rowCount(), 4);
    EXPECT_EQ(zellen(*f->Modell, 0), (QStringList{"19:00", "Name1", "Name2", "", ""}));

    ScriptedDialogs d;
    d.antworten(mrJa).antworten(mrJa);   // start, and start although lanes 3 and 4 stay free
    start->click();
    EXPECT_EQ(d.anfragen().back().zeile1, QStringLiteral("Es fehlen Bahnbelegungen !"));
    takt();
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(f->LTrainingStatus3->text(), QStringLiteral("gestartet"));
    EXPECT_FALSE(start->isEnabled()) << "a running training is stopped, not started";
    EXPECT_TRUE(Main->Knoepfe.at(QStringLiteral("BtnWettkStop"))->isEnabled());
}

// A lane range that the installation does not have, or none, is refused with its reason.
TEST_F(WettkampfStartTest, BahnenAusserhalbDerAnlageOderKeine)
{
    zeigen();
    Main->Ausfuehren(QStringLiteral("MWettkNeu"));
    auto *f = dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    const int anlage = BahnenAnzahl;
    struct Fall {
        int von, bis;
        const char *zeile1, *zeile2;
    } faelle[] = {
        {1, anlage + 1, "Die Bahnen liegen außerhalb der Anlage !", nullptr},
        {0, 0, "Keine Bahnen gewählt !", "Bitte Wurfvorwahl und Bahnen eintragen."},
    };
    for (const Fall &fall : faelle) {
        w.ErsteBahnPlan = static_cast<quint8>(fall.von);
        w.LetzteBahnPlan = static_cast<quint8>(fall.bis);
        ScriptedDialogs d;
        if (fall.von > 0)
            f->MWettkStart->trigger();
        else {
            d.antworten(mrJa);
            f->MWettkStart->trigger();
        }
        const QStringList h = hinweis(d);
        EXPECT_EQ(h.value(0), QString::fromUtf8(fall.zeile1));
        if (fall.zeile2)
            EXPECT_EQ(h.value(1), QString::fromUtf8(fall.zeile2));
        else
            EXPECT_EQ(h.value(1), QStringLiteral("Bahn 1 bis %1, die Anlage hat %2 Bahnen (Programmoptionen).").arg(anlage + 1).arg(anlage));
        EXPECT_EQ(w.Status, TWettkStatus::Neu);
    }
}
