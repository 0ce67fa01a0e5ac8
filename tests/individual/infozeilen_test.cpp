// One rule for the info lines of the team game, the competition and the info-block editor: a line
// longer than its column is refused with a message that names the line as the user sees it, and
// nothing of the save is kept; the automatic copy of a running game cuts it instead.
#include "competitions/individual/wettkspeicher.h"
#include "competitions/teamgame/spielspeicher.h"
#include "engine/windows/infoblock.h"
#include "engine/windows/kleinedialoge.h"
#include "foundation/datenbankfehler.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QSqlQuery>
#include <QStandardItemModel>
#include <functional>

namespace {

class Infozeilen : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        ZustandZuruecksetzen();
    }
    void TearDown() override
    {
        Zuruecksetzen(WettkDaten(1));
        ZustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    int anzahl(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QString zeile3(const QString &art, const QString &name)
    {
        TInfozeilen z;
        InfoblockLaden(db(), art, name, z);
        return z[3];
    }
};

const QString Lang = QString(31, QLatin1Char('x'));

TEST_F(Infozeilen, ZuLangeZeileWirdAbgewiesenUndDieKopieGekuerzt)
{
    struct TFall {
        const char *art, *tabelle;
        TWettkArt wettkart;
        std::function<void(bool)> speichern;
    };
    const TFall faelle[] = {
        {"Spiel", "SPIEL", TWettkArt::Mannschaftsspiel, [this](bool kopie) { SpieldatenSpeichern(db(), 1, kopie); }},
        {"Wettk", "WETTKAMPF", TWettkArt::Einzelwettbewerb, [this](bool kopie) { WettkampfdatenSpeichern(db(), 1, kopie); }},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.art);
        TWettkDef &w = WettkDaten(1);
        Zuruecksetzen(w);
        w.Art = f.wettkart;
        w.Kurzname = QStringLiteral("Derby");
        w.Infozeilen[3] = Lang;
        try {
            f.speichern(false);
            ADD_FAILURE() << "saved";
        } catch (const TDatenbankFehler &e) {
            EXPECT_TRUE(e.Text().contains(QStringLiteral("\"Infozeile 3\""))) << e.Text().toStdString();
            EXPECT_TRUE(e.Text().contains(QStringLiteral("30"))) << e.Text().toStdString();
            EXPECT_FALSE(e.Text().contains(QStringLiteral("WERT"))) << e.Text().toStdString();
        }
        EXPECT_EQ(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KURZNAME = 'Derby'").arg(QLatin1String(f.tabelle))), 0);
        EXPECT_EQ(anzahl(QStringLiteral("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKNAME = 'Derby'")), 0);

        f.speichern(true);
        EXPECT_EQ(zeile3(QString::fromLatin1(f.art), QStringLiteral("Derby_Temp")), Lang.left(30));
    }
}

// The editor refuses its Ok for a line that is too long (one that came from a file) with the same
// message and keeps the slot's lines.
TEST_F(Infozeilen, EditorWeistZuLangeZeileAb)
{
    WettkBelegt[1] = 1;
    AktWettkNr = 1;
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Infozeilen[3] = Lang;
    TInfoblock d(db(), 1);
    d.Aktivieren();
    d.Modell->item(0, 2)->setText(QStringLiteral("neu"));
    ScriptedDialogs dialoge;
    d.accept();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral("\"Infozeile 3\""))) << dialoge.letzte().zeile1.toStdString();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(w.Infozeilen[1].isEmpty());
    d.Modell->item(2, 2)->setText(Lang.left(30));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(w.Infozeilen[1], QStringLiteral("neu"));
}

} // namespace
