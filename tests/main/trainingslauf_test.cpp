// A training run on the lanes through the main window: "Trainingsprogramm" opens the window,
// its "Training Start" entry runs the training on the lane simulator, the entry follows the
// run state, and with "WurfSichern" the throws and the training land in the club database.
#include "main_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "foundation/ui/befehlsnamen.h"
#include "engine/ports.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/timermodul.h"
#include "support/db/tempdatenbank.h"
#include "support/lanes/bahntest.h"
#include "training/trainingfenster.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QSqlQuery>
#include <map>
#include <utility>

namespace {

// Runs whole trainings through the main window against a simulated pair of lanes and a temporary
// club database. SetUp puts the database, the lanes and an own view port in place of the global
// ones, and TearDown puts the old ones back. A test calls anlegen to fill the current slot,
// triggers MStart, feeds throws and key presses with wurf and satzende, and turns the bus with
// takt so that they reach the program. The results are then read from the slot, the window's texts
// and the database tables.
class TrainingslaufTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        // Datenbank is a bare pointer into m_dbs, so TearDown must point it back at m_alt before
        // m_dbs is destroyed.
        Datenbank = &m_dbs->Db();
        m_bahnen = std::make_unique<TBahnUmgebung>(0, 1);
        BefehleRegistrieren();
        UntersystemeVerbinden();
        m_wurfSichern = WurfSichern;
        TEnginePorts p = EnginePorts();
        m_ansichtAlt = p.ansicht;
        // The ports are copied, changed in one field and set again as a whole, so the ones that
        // the wiring above installed stay.
        p.ansicht = &m_ansicht;
        EnginePortsSetzen(p);
    }
    void TearDown() override
    {
        WurfSichern = m_wurfSichern;
        TEnginePorts p = EnginePorts();
        p.ansicht = m_ansichtAlt;
        EnginePortsSetzen(p);
        // The cast gives null when no training window is open, and deleting null does nothing, so
        // a test may stop before opening it.
        delete dynamic_cast<TTraining *>(KindFenster(faTraining));
        DatenlisteLoesen();   // the list's data set belongs to this test's databases
        m_bahnen.reset();
        HauptfensterTest::TearDown();
        Datenbank = m_alt;
        m_dbs.reset();
    }
    // The window with two ready starters on lanes 1 and 2, 2 + 1 throws, no practice.
    TTraining *anlegen()
    {
        EXPECT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTraining)));
        auto *f = dynamic_cast<TTraining *>(KindFenster(faTraining));
        TWettkDef *w = AktWettk();
        // A fatal assertion is not possible in a function that returns a value; null is passed on
        // and the caller's ASSERT_TRUE stops the test.
        if (!f || !w)
            return nullptr;
        w->Kurzname = QStringLiteral("Abend");
        w->Bezeichnung = QStringLiteral("Training am Abend");
        w->ErsteBahnPlan = 1;
        w->LetzteBahnPlan = 2;
        w->SaetzeProWechsel = 1;
        // The start frame checked in TrainingStartBisFertig carries 2, 1 and the 5 of Wurfzeit in
        // this order.
        w->Wurf1 = 2;
        w->Wurf2 = 1;
        w->Wurfzeit = 5;
        w->ProbeWert1 = w->ProbeWert2 = 0;
        w->AutomBahnw = 0;
        w->StarterVon = 1;
        w->StarterAnzahl = 2;
        for (int i = 1; i <= 2; ++i) {
            w->Spielerliste[i] = i;
            TSpielerDef &s = w->Spieler[i];
            s.Nummer = i;
            s.Startbereit = 1;
            // Positions count from 1, and starter i begins on lane i.
            s.Startfolge[1] = static_cast<quint8>(i);
            s.Spielername.setText(QStringLiteral("Starter %1").arg(i));
            s.AktErgebnis = 1;
        }
        f->StatusAktualisieren();
        return f;
    }
    void takt(int runden = 20) { m_bahnen->Takten(runden); }
    // Frames sent to the lane since the last call.
    std::vector<std::vector<int>> gesendet(int bahn)
    {
        // One batch holds the frames of both lanes. The lane follows from the identifier in steps
        // of 8: 0x608 gives 1, 0x610 gives 2. Frames of the other lane wait in m_rahmen until they
        // are asked for.
        for (const TBahnNachricht &r : m_bahnen->Abholen())
            if (r.Kennung >= 0x608)
                m_rahmen[(r.Kennung - 0x608) / 8 + 1].push_back(Bytes(r));
        return std::exchange(m_rahmen[bahn], {});
    }
    void wurf(int bahn, std::uint16_t kegel)
    {
        // Each set bit of kegel is a fallen pin, so 0x01FF counts 9.
        m_bahnen->Simulator->Wurf(bahn, kegel);
        takt(2);
    }
    void satzende(int bahn)
    {
        m_bahnen->Simulator->Taste(bahn, 116);
        takt(2);
    }
    int zaehlen(TVerbindung &v, const QString &sql)
    {
        QSqlQuery q(v.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        // A query without a row gives -1, which cannot be mistaken for a count of 0.
        return q.next() ? q.value(0).toInt() : -1;
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    std::unique_ptr<TBahnUmgebung> m_bahnen;
    TDatenbank *m_alt = nullptr;
    bool m_wurfSichern = false;
    std::map<int, std::vector<std::vector<int>>> m_rahmen;
    // The run state reaches the training window as in the program.
    struct TAnsicht : TAnsichtFehlt {
        // The state passed in is not used; the window is told to show the current one itself.
        void StatusAnzeigen(int) override { TrainingStatusAnzeigen(); }
    } m_ansicht;
    TAnsichtPort *m_ansichtAlt = nullptr;
};

} // namespace

TEST_F(TrainingslaufTest, TrainingStartBisFertig)
{
    TTraining *f = anlegen();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    m_bahnen->Dialoge.Antworten = {mrJa, mrNein};
    f->MStart->trigger();
    ASSERT_FALSE(m_bahnen->Dialoge.Fragen.empty());
    EXPECT_EQ(m_bahnen->Dialoge.Fragen[0].zeile1, QStringLiteral("Training starten ?"));
    takt();
    for (int bahn : {1, 2})
        EXPECT_TRUE(FolgeEnthalten(gesendet(bahn), {{230, bahn}, {3, w.Spielkennung}, {34, 97, 2, 1, 5, 0}})) << bahn;
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_TRUE(f->MStart->text().startsWith(QStringLiteral("Training Stop")));

    for (int bahn : {1, 2}) {
        // The three throws count 9, 5 and 3, which makes the total of 17 checked at the end.
        wurf(bahn, 0x01FF);
        wurf(bahn, 0x001F);
        wurf(bahn, 0x0007);
    }
    satzende(1);
    satzende(2);
    EXPECT_EQ(w.Status, TWettkStatus::Angehalten);
    EXPECT_EQ(f->LTrainingStatus1->text(), QStringLiteral("angehalten"));
    EXPECT_EQ(f->MStart->text(), QStringLiteral("Training fortsetzen"));

    // Nobody plays the next round: the end timer ends the training.
    m_bahnen->Dialoge.Antworten = {mrJa};
    f->MStart->trigger();
    takt(2);
    EXPECT_EQ(w.InfoanzWert, 1);
    // The timer's handler is called directly instead of waiting. The limit of 5 turns a countdown
    // that never ends into a failed check, not a hang.
    for (int i = 0; i < 5 && w.InfoanzWert != 0; ++i)
        m_bahnen->Timer->TimerWettkEndeGo();
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
    EXPECT_EQ(f->LTrainingStatus1->text(), QStringLiteral("fertig"));
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 17);
}

TEST_F(TrainingslaufTest, WurfSichernSpeichertWuerfeUndTraining)
{
    TTraining *f = anlegen();
    ASSERT_TRUE(f);
    // Must be on before the start, because the training's row is expected before the first throw.
    WurfSichern = true;
    m_bahnen->Dialoge.Antworten = {mrJa, mrNein};
    f->MStart->trigger();
    takt();
    EXPECT_EQ(zaehlen(m_dbs->Db().DBClubdaten, QStringLiteral("SELECT COUNT(*) FROM TRAINING WHERE KURZNAME = 'Abend'")), 1);
    wurf(1, 0x01FF);
    wurf(1, 0x0003);
    EXPECT_EQ(zaehlen(m_dbs->Db().DBClub, QStringLiteral("SELECT COUNT(*) FROM WURFLISTE WHERE BAHN = 1")), 2);
}

// After a round each finished starter is ranked within his group.
TEST_F(TrainingslaufTest, RangNachDerRundeJeGruppe)
{
    TTraining *f = anlegen();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    w.Spieler[1].Gruppe = QStringLiteral("Damen");
    w.Spieler[2].Gruppe = QStringLiteral("Herren");
    m_bahnen->Dialoge.Antworten = {mrJa, mrNein};
    f->MStart->trigger();
    takt();
    for (std::uint16_t kegel : {0x01FF, 0x001F, 0x0007})
        wurf(1, kegel);
    // Starter 2 gets 1 + 1 + 1 = 3 against 17. Ranked together he would be second, so place 1 for
    // both shows that the groups are ranked apart.
    for (std::uint16_t kegel : {0x0001, 0x0001, 0x0001})
        wurf(2, kegel);
    satzende(1);
    satzende(2);
    ASSERT_EQ(w.Status, TWettkStatus::Angehalten);
    m_bahnen->Dialoge.Antworten = {mrJa};
    f->MStart->trigger();
    takt(2);
    ASSERT_EQ(w.Spieler[2].Ergebnis1.Total, 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(w.Spieler[i].Fertig, 1) << i;
        EXPECT_EQ(w.Spieler[i].Ergebnis1.Platz, 1) << "first of his group: " << i;
    }
}

// "Trainingsoptionen" of the navigation (a user other than the administrator has it) opens the
// competition options of the training's slot, centred on the screen and modal.
TEST_F(TrainingslaufTest, TrainingsoptionenOeffnenDieWettkampfoptionen)
{
    ASSERT_TRUE(anlegen());
    AngemeldeterBenutzer = {QStringLiteral("Trainer"), true};
    QStringList gezeigt;
    bool mittig = false;
    // The hook runs in place of the modal loop, which would block the test. It holds references to
    // locals and is therefore removed before they end.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << d->windowTitle();
        const QRect bildschirm = d->screen()->availableGeometry();
        // Halving odd sizes in whole pixels can shift the centre, hence the tolerance of 2.
        mittig = (d->pos() + QPoint(d->width() / 2, d->height() / 2) - bildschirm.center()).manhattanLength() <= 2;
        return int(QDialog::Rejected);
    });
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Trainingsoptionen"));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Wettkampfoptionen")});
    EXPECT_TRUE(mittig);
}
