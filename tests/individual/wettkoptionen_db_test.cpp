// The competition options reach the stored parameter list: typed into the dialog, confirmed
// with OK, then "Wettkampf in Datenbank".
#include "competitions/common/zeilenliste.h"
#include "competitions/individual/wettkspeicher.h"
#include "competitions/options/wettkoptionen.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QSqlQuery>

namespace {

class WettkoptionenDbTest : public DatenbankTest {
protected:
    void TearDown() override
    {
        Zuruecksetzen(WettkDaten(1));
        AktWettkNr = 0;
        DatenbankTest::TearDown();
    }
};

TEST_F(WettkoptionenDbTest, OptionenLandenInDerParameterliste)
{
    TWettkDef &w = WettkDaten(1);
    Zuruecksetzen(w);
    w.Art = TWettkArt::Einzelwettbewerb;
    w.Kurzname = QStringLiteral("Sprint");
    w.Spielnummer = QStringLiteral("3");
    w.Bezeichnung = QStringLiteral("Sprintpokal");
    w.MannschaftAnzahl = 2;
    AktWettkNr = 1;
    TWettkoptionen d;
    // the association goes into the club team's column, whose width it takes
    EXPECT_EQ(d.EVerband->maxLength(), 20);
    d.FormActivate();
    d.EWurfzeit->clear();
    d.CBDirekterWettk->click();
    d.BtnOk->click();
    ASSERT_EQ(w.Wertungsart, TWertungsart::DirekterVergleich);
    EXPECT_EQ(w.MannschaftAnzahl, 0);

    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa);
    ASSERT_TRUE(WettkampfInDatenbankSpeichern(db(), 1));
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ALLGEMEIN FROM WETTKAMPF WHERE KURZNAME = 'Sprint'")));
    ASSERT_TRUE(q.next());
    const QStringList zeilen = zeilenliste::Teilen(q.value(0).toString());
    // list indexes 5 (throw time) and 10 (scoring text)
    ASSERT_GE(zeilen.size(), 11);
    EXPECT_EQ(zeilen[5], QStringLiteral("20"));
    EXPECT_EQ(zeilen[10], QStringLiteral("direkter Vergleich"));
}

} // namespace
