// The lane plan table of a training: rows, times with pauses, conflicts, highlights and the
// export as workbook or web page.
#include "data/settings/einstellungen.h"
#include "engine/scoring/durchgangsplan.h"
#include "foundation/delphitime.h"
#include "foundation/state.h"
#include "competitions/common/bahnbelegung.h"
#include "training/trainingspeicher.h"
#include "support/arbeitsmappe.h"
#include "trainingsslot.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// A plan of four lanes starting at 18:00, with rounds of 20 minutes. It has no starters and no
// round count yet; a test adds the starters with starter() and sets Durchgaenge itself.
class BahnbelegungTest : public TrainingsslotTest {
protected:
    void SetUp() override
    {
        TrainingsslotTest::SetUp();
        w->ErsteBahnPlan = 1;
        w->LetzteBahnPlan = 4;
        w->Wurfzeit = 20;          // minutes a round
        w->SaetzeProWechsel = 2;   // rounds between pauses
        w->ProbeWert2 = 5;         // trial minutes
        w->Startzeit = delphitime::fromTime(QTime(18, 0));
    }
    // Starter p named, playing `bahnen` from round `runde` on.
    void starter(int p, const QString &name, std::initializer_list<int> bahnen, int runde)
    {
        TSpielerDef &s = *w->ListenSpieler(p);
        s.Name = name;
        s.Spielername.setText(name);
        int k = 1;
        for (int b : bahnen) {
            s.Startfolge[k] = static_cast<quint8>(b);
            // Indexed by lane, then round. The k-th lane of the list is played in round runde + k
            // - 1, so a starter beginning in round 2 plays his third lane in round 4.
            qint32 &zelle = w->Bahnbelegung[b][runde + k - 1];
            // 0 means free and takes the starter's number. A second starter turns the cell into
            // -1, and it stays -1 for further ones, which the table shows as a conflict.
            zelle = zelle == 0 ? p : -1;
            ++k;
        }
        // The count can only grow here, so starters may be added in any order.
        w->StarterAnzahl = std::max(w->StarterAnzahl, p);
    }
};

} // namespace

TEST_F(BahnbelegungTest, PausenNachJedemZweitenDurchgang)
{
    starter(1, "Anna", {1, 2, 3, 4}, 1);
    w->Durchgaenge = 6;
    // A gap with a pause is 20 + 5 + 3 = 28 minutes, one without is 20. The pauses fall after
    // rounds 1, 3 and 5: 18:00, 18:28, 18:48, 19:16, 19:36, 20:04. Anna plays four rounds, but the
    // six rows follow Durchgaenge.
    const TBahnbelegungTabelle t = BahnbelegungTabelle(*w, 3);   // pause 5 + 3 minutes
    EXPECT_EQ(t.Spaltentitel(), (QStringList{"Startzeit", "Bahn 1", "Bahn 2", "Bahn 3", "Bahn 4"}));
    ASSERT_EQ(t.Zeilen.size(), 6);
    const QStringList zeiten{"18:00", "18:28", "18:48", "19:16", "19:36", "20:04"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(t.Zeilen[r].Startzeit, zeiten[r]) << r;
}

TEST_F(BahnbelegungTest, KonflikteUndBlockanfaenge)
{
    w->Durchgaenge = 5;
    starter(1, "Anna", {1, 2, 3, 4}, 1);
    starter(2, "Bert", {2, 2, 4, 1}, 1);   // lane 2 in round 2 meets Anna
    starter(3, "Carl", {3, 3, 3, 3}, 2);   // lane 3 in round 3 meets Anna
    const TBahnbelegungTabelle t = BahnbelegungTabelle(*w, 0);
    // Rounds and lanes count from 1 in the checks, the table's rows and cells from 0.
    const auto zelle = [&t](int runde, int bahn) { return t.Zeilen[runde - 1].Zellen[bahn - 1]; };
    EXPECT_EQ(zelle(1, 1).Text, "Anna");
    EXPECT_EQ(zelle(1, 1).Stil, TBelegungsstil::Hervorgehoben);
    EXPECT_EQ(zelle(1, 2).Stil, TBelegungsstil::Hervorgehoben);   // Bert starts on lane 2
    EXPECT_EQ(zelle(2, 2).Text, "mehrfach belegt");
    EXPECT_EQ(zelle(2, 2).Stil, TBelegungsstil::Fehler);
    EXPECT_EQ(zelle(2, 3).Stil, TBelegungsstil::Hervorgehoben);   // Carl's first cell
    EXPECT_EQ(zelle(3, 3).Text, "mehrfach belegt");
    EXPECT_EQ(zelle(3, 4).Text, "Bert");
    EXPECT_EQ(zelle(3, 4).Stil, TBelegungsstil::Inhalt);          // not Bert's first lane
    EXPECT_EQ(zelle(4, 3).Text, "Carl");
    // The cell above shows the conflict of round 3 instead of Carl's name, yet this is not a new
    // block, because he already had the lane in round 2.
    EXPECT_EQ(zelle(4, 3).Stil, TBelegungsstil::Inhalt);          // on lane 3 two rounds before
    EXPECT_EQ(zelle(4, 4).Stil, TBelegungsstil::Inhalt);          // Anna's last lane
    EXPECT_TRUE(zelle(5, 4).Text.isEmpty());
}

TEST_F(BahnbelegungTest, EineBahnOderKeineStarter)
{
    w->Durchgaenge = 3;
    // Without starters the table keeps its four lane columns but has no rows. With a plan of a
    // single lane, as below, both are empty even though a starter exists.
    TBahnbelegungTabelle t = BahnbelegungTabelle(*w, 0);
    EXPECT_EQ(t.Bahnen.size(), 4);
    EXPECT_TRUE(t.Zeilen.isEmpty());
    starter(1, "Anna", {1}, 1);
    w->LetzteBahnPlan = 1;
    t = BahnbelegungTabelle(*w, 0);
    EXPECT_TRUE(t.Bahnen.isEmpty());
    EXPECT_TRUE(t.Zeilen.isEmpty());
}

TEST_F(BahnbelegungTest, ExportAlsArbeitsmappeUndWebseite)
{
    w->Durchgaenge = 2;
    starter(1, "Anna", {1, 2}, 1);
    starter(2, "Bert", {3, 4}, 1);
    const TBahnbelegungTabelle t = BahnbelegungTabelle(*w, 0);
    QTemporaryDir dir;
    QString fehler;
    // The export may change the file extension, here from .xls to .xlsx, so the returned path is
    // the one to open, not the path passed in.
    const QString xlsx = BahnbelegungExportieren(t, dir.filePath("Bahnbelegung.xls"), fehler);
    ASSERT_EQ(xlsx, dir.filePath("Bahnbelegung.xlsx")) << fehler.toStdString();
    const QString zellen = ArbeitsmappeZellen(xlsx);
    EXPECT_TRUE(zellen.contains("Bahn 1")) << zellen.toStdString();
    EXPECT_TRUE(zellen.contains("Anna"));
    EXPECT_TRUE(zellen.contains("Bert"));

    // The web page is chosen by the extension in upper or lower case. Each file is read before the
    // next export, since both names mean the same file where the file system ignores case.
    for (const char *name : {"Plan.HTML", "plan.html"}) {
        const QString html = BahnbelegungExportieren(t, dir.filePath(name), fehler);
        ASSERT_FALSE(html.isEmpty());
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        EXPECT_TRUE(inhalt.contains("<table") || inhalt.contains("<TABLE")) << name;
        EXPECT_TRUE(inhalt.contains("Anna"));
    }
    // ".htm" is no web page: it becomes a workbook
    const QString htm = BahnbelegungExportieren(t, dir.filePath("plan.htm"), fehler);
    QFile f(htm);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A workbook in xlsx format is a ZIP archive, and those begin with the letters "PK".
    EXPECT_TRUE(f.read(2) == "PK");
}
