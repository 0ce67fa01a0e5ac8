/*
 * Exercises several small dialogs by driving their widgets directly, without showing them. The
 * first three tests need no database: a pair of exclusive check boxes, edits that write straight
 * into a bound team record, and a length limit on a text. The last one opens the info block window
 * on slot 1 and follows cell edits through accept into the slot and the database.
 */
#include "engine/windows/infoblock.h"
#include "engine/windows/kleinedialoge.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

TEST(HinweisSpeichern, KaestchenWieRadioknoepfe)
{
    THinweisSpeichern h;
    EXPECT_TRUE(h.SpielSpeichern());
    EXPECT_FALSE(h.EKurzname->isEnabled());
    // Clicks are used instead of setChecked so that the handlers run as they do for a user.
    h.CBMannschaft->click();
    EXPECT_FALSE(h.CBSpiel->isChecked());
    EXPECT_TRUE(h.EKurzname->isEnabled());
    h.CBSpiel->click();
    EXPECT_TRUE(h.SpielSpeichern());
    EXPECT_FALSE(h.CBMannschaft->isChecked());
    EXPECT_FALSE(h.EKurzname->isEnabled());
    h.CBSpiel->click();
    EXPECT_TRUE(h.CBSpiel->isChecked()) << "a second click keeps the choice";
}

TEST(Mannschaftsdaten, VorrundeInDieMannschaft)
{
    TMannschaftDef m;
    m.VorSaP = 2.5f;
    TMannschaftsdaten d;
    // Binding fills the edits from the record, and from then on each text change goes into it
    // without an OK step.
    d.Binden(&m);
    EXPECT_EQ(d.EVorSaP->text(), QStringLiteral("2.5"));
    d.EVorErgebnis->setText(QStringLiteral("1234"));
    // A decimal comma is accepted as well as the point the window itself shows.
    d.EVorMaP->setText(QStringLiteral("1,5"));
    d.EVorSaP->setText(QString());
    d.EVorTaP->setText(QStringLiteral("2"));
    EXPECT_EQ(m.VorTotal.text(), QStringLiteral("1234"));
    EXPECT_FLOAT_EQ(m.VorMaP, 1.5f);
    EXPECT_FLOAT_EQ(m.VorSaP, 2.5f) << "an empty text is ignored";
    EXPECT_FLOAT_EQ(m.VorTaP, 2.0f);
}

TEST(Infotext, HoechstensTausendZeichen)
{
    TInfotext t;
    // The text is set by program, not typed, so the limit also has to cut 1200 characters set at
    // once down to 1000.
    t.REInfotext->setPlainText(QString(1200, QLatin1Char('a')));
    EXPECT_EQ(t.REInfotext->toPlainText().size(), 1000);
}

class Infoblockfenster : public DatenbankTest {};

TEST_F(Infoblockfenster, OkUebernimmtZeilenUndNamen)
{
    ZustandZuruecksetzen();
    WettkBelegt[1] = 1;
    AktWettkNr = 1;
    WettkDaten(1).Infozeilen[2] = QStringLiteral("alt");
    TInfoblock f(db(), 1);
    f.Aktivieren();
    // Model rows count from 0 and info lines from 1, so row 1 shows Infozeilen[2]. Column 0 holds
    // the field name and column 2 the text.
    EXPECT_EQ(f.Modell->item(1, 2)->text(), QStringLiteral("alt"));
    EXPECT_FALSE(f.Modell->item(0, 0)->flags() & Qt::ItemIsEditable);
    // Field names are locked until this action is triggered, as they are stored per kind and not
    // per game.
    f.NamenAendern->trigger();
    EXPECT_TRUE(f.Modell->item(0, 0)->flags() & Qt::ItemIsEditable);
    f.Modell->item(0, 0)->setText(QStringLiteral("Halle"));
    f.Modell->item(1, 2)->setText(QStringLiteral("neu"));
    // the cell editors take at most the widths of the columns the cells are stored in
    for (const auto &[spalte, breite] : {std::pair{0, 100}, std::pair{2, 30}}) {
        QWidget *editor = f.Grid->itemDelegate()->createEditor(f.Grid->viewport(), QStyleOptionViewItem(),
                                                                f.Modell->index(1, spalte));
        auto *e = qobject_cast<QLineEdit *>(editor);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->maxLength(), breite) << spalte;
        // Nothing closes an editor made by hand, so it is deleted here instead of staying in the
        // viewport.
        delete editor;
    }
    f.accept();
    EXPECT_EQ(WettkDaten(1).Infozeilen[2], QStringLiteral("neu"));
    EXPECT_EQ(WettkDaten(1).Geaendert, 1);
    EXPECT_EQ(InfofeldLaden(db(), 1)[1], QStringLiteral("Halle"));
    ZustandZuruecksetzen();
}

} // namespace
