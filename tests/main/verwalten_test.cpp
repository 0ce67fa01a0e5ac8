// "Verwalten" ▸ "Mannschaften" in the main window opens the team window on the club database.
#include "app/main/hauptfensterbefehle.h"
#include "club/mannschaftsfenster.h"
#include "foundation/ui/kindfenster.h"
#include "main_fixture.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>

TEST_F(HauptfensterTest, VerwaltenMannschaftenOeffnetDasMannschaftsfenster)
{
    TTempDatenbanken dbs;
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->NavigationAktivieren(true);
    Main->KategorieMarkieren(QStringLiteral("Verwalten"), QString());
    const QList<QListWidgetItem *> eintrag = Main->ListViewButton->findItems(QStringLiteral("Mannschaften"), Qt::MatchExactly);
    ASSERT_EQ(eintrag.size(), 1);
    emit Main->ListViewButton->itemClicked(eintrag.front());

    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    EXPECT_EQ(AktivesFenster, faMannschaft);
    EXPECT_TRUE(dialoge.anfragen().empty());
    f->EKurzname->setText(QStringLiteral("ERSTE"));
    f->EMannschaft->setText(QStringLiteral("KSV Herren"));
    f->CKlasse->setEditText(QStringLiteral("Kreisliga"));
    f->CGruppe->setEditText(QStringLiteral("Herren"));
    f->EName[1]->setText(QStringLiteral("Eins"));
    EXPECT_TRUE(f->DatensatzSpeichern());
    QSqlQuery q(dbs.Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 10);
    EXPECT_TRUE(dialoge.anfragen().empty());

    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}
