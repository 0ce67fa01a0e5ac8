#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielspeicher.h"
#include "foundation/state.h"
#include "frame/main/dienste.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>

namespace {

class SpieldatenFensterTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        TWettkDef &w = WettkDaten(1);
        w = TWettkDef();
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        AktWettkNr = 1;
        SpieldatenDatenbankSetzen(&db());
    }
    void TearDown() override
    {
        SpieldatenDatenbankSetzen(nullptr);
        AktWettkNr = 0;
        WettkDaten(1) = TWettkDef();
        DatenbankTest::TearDown();
    }
    static void eintragen(QTableWidget *g, int zeile, int spalte, const QString &text)
    {
        g->setItem(zeile, spalte, new QTableWidgetItem(text));
    }
};

TEST_F(SpieldatenFensterTest, ZweiMannschaftenEingebenUndSpeichern)
{
    TSpieldaten f;
    EXPECT_EQ(KindFenster(faSpieldaten), &f);
    f.EKurzname->setText("Liga1");
    f.EHeim->setText("KSC Heim");
    f.EGast->setText("SV Gast");
    f.CSpieler->setCurrentIndex(2);
    for (int i = 0; i < 6; ++i) {
        eintragen(f.GridHeim, i, 0, QStringLiteral("Heim%1").arg(i + 1));
        eintragen(f.GridHeim, i, 1, QStringLiteral("Vorname%1").arg(i + 1));
        eintragen(f.GridGast, i, 0, QStringLiteral("Gast%1").arg(i + 1));
    }
    eintragen(f.GridGast, 0, 2, QString(15, '9'));   // pass number: the column holds 10
    TWettkDef &w = WettkDaten(1);
    EXPECT_EQ(w.Kurzname, "Liga1");
    EXPECT_EQ(w.Mannschaften[2].Name, "SV Gast");
    EXPECT_EQ(w.SpielerJeMannschaft, 6);
    EXPECT_EQ(w.Spieler[6].Name, "Heim6");
    EXPECT_EQ(w.Spieler[11].Name, "Gast1");
    EXPECT_EQ(w.Spieler[11].Passnr.size(), 10);
    EXPECT_EQ(w.Geaendert, 1);
    // Edit limits follow the columns saved to.
    EXPECT_EQ(f.ESpielnr->maxLength(), 10);
    EXPECT_EQ(f.EKurzname->maxLength(), 30);

    ScriptedDialogs dialoge;
    dialoge.antworten(6);
    f.ChildBefehl(cbDatensatzSpeichern, 0);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Liga1'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 20);
    EXPECT_FALSE(f.Geaendert);

    f.AnsichtZeigen(2);
    f.PScroll()->resize(900, 720);
    f.PScroll()->show();
    const QImage bild = f.PScroll()->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    // Screenshot for the documentation: VARNIX_BILDER=<folder>.
    const QString ordner = qEnvironmentVariable("VARNIX_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(QDir(ordner).filePath("mannschaftsspiel.png")));
    }
}

TEST_F(SpieldatenFensterTest, NeuesSpielLeertFensterUndSlot)
{
    TSpieldaten f;
    f.EKurzname->setText("Liga2");
    f.CBWurfzeit->setChecked(true);
    eintragen(f.GridHeim, 0, 0, "Heim1");
    ScriptedDialogs dialoge;
    dialoge.antworten(mrAbbruch);
    f.ChildBefehl(cbNeuerDatensatz, 0);            // cancelled: nothing changes
    EXPECT_EQ(dialoge.letzte().zeile1, "Wettkampf Liga2 speichern ?");
    EXPECT_EQ(WettkDaten(1).Kurzname, "Liga2");
    dialoge.antworten(mrNein);
    f.ChildBefehl(cbNeuerDatensatz, 0);
    const TWettkDef &w = WettkDaten(1);
    EXPECT_EQ(w.Kurzname, "");
    EXPECT_EQ(w.MitWurfzeit, 0);
    EXPECT_EQ(w.Spieler[1].Name, "");
    EXPECT_EQ(w.Geaendert, 0);
    EXPECT_FALSE(f.Geaendert);
}

TEST_F(SpieldatenFensterTest, RegistrierungGibtDieMannschaftsspielBefehleFrei)
{
    HauptfensterDienste().Kindarten &= ~quint16(faSpieldaten);
    SpieldatenRegistrieren();
    EXPECT_TRUE(HauptfensterDienste().Kindarten & faSpieldaten);
    FensterZeigen(faSpieldaten, 1);
    TKindFenster *k = KindFenster(faSpieldaten);
    ASSERT_NE(k, nullptr);
    delete dynamic_cast<TSpieldaten *>(k);
    EXPECT_EQ(KindFenster(faSpieldaten), nullptr);
}

} // namespace
