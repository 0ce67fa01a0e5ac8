/*
 * Checks the window that edits short lists of values, together with the table that stores them.
 * The caller sets Art and, where wanted, a target or a list of its own; FormActivate then builds
 * the tree under Wurzel, and closing writes a changed list back. Test code calls the click methods
 * directly, while ScriptedDialogs answers the questions the window asks. Each stored list belongs
 * to one Art, and saving replaces that list as a whole.
 */
#include "foundation/ui/werte.h"
#include "foundation/ui/uiumgebung.h"
#include "fbtestdb.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class WerteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.sql(QStringLiteral("CREATE TABLE WERTE (ART VARCHAR(20) NOT NULL, ZEILE SMALLINT NOT NULL, WERT VARCHAR(100))"));
        w.Quelle = &quelle;
    }
    // Stores W1 to Wn, numbered from 1, so child(0) in the tree is W1.
    void fuellen(const QString &art, int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("W%1").arg(i);
        quelle.Speichern(art, l);
    }
    // The order of these members matters: quelle takes its name from db, and w is given a pointer
    // to quelle, so w has to be destroyed first.
    FbTestDb db{QStringLiteral("fwin_werte")};
    TWerteSql quelle{db.name()};
    TWerte w;
};

} // namespace

TEST_F(WerteTest, GrenzeVonFuenfzigUndEinfuegenDarueber)
{
    fuellen(QStringLiteral("Gruppe"), 50);
    w.Art = QStringLiteral("Gruppe");
    w.FormActivate();
    EXPECT_EQ(w.Wurzel->childCount(), 50);
    // At 50 values adding is locked, on the button and in the menu alike.
    EXPECT_FALSE(w.BtnNeu->isEnabled());
    EXPECT_FALSE(w.MNeu->isEnabled());
    w.TreeAuswahl->setCurrentItem(w.Wurzel->child(0));
    ScriptedDialogs dialoge;
    // The answer has to be queued before the click, because the click itself asks the question.
    dialoge.antworten(mrJa);
    w.BtnLoeschenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Eintrag W1 wirklich löschen ?"));
    EXPECT_TRUE(w.BtnNeu->isEnabled());
    w.BtnNeuClick();
    EXPECT_EQ(w.Wurzel->childCount(), 50);
    WerteZwischenablage = QStringLiteral("Extra");
    w.MEinfuegenClick();
    // Pasting is not held to the limit: the new entry brings the list back to 50 and the paste
    // makes it 51.
    EXPECT_EQ(w.Wurzel->childCount(), 51);
    EXPECT_TRUE(w.Geaendert);
}

TEST_F(WerteTest, LeererWertGespeichertAberNichtGezeigtUndLeereArtLoescht)
{
    quelle.Speichern(QStringLiteral("Anrede"), {QStringLiteral("Herr"), QStringLiteral("Frau")});
    quelle.Speichern(QStringLiteral("Klasse"), {QStringLiteral("A")});
    w.Art = QStringLiteral("Anrede");
    w.FormActivate();
    // Editing the item is enough to set Geaendert, and closing saves because of it.
    w.Wurzel->child(0)->setText(0, QString());   // edited in place to empty
    EXPECT_TRUE(w.Geaendert);
    w.BtnSchliessenClick();
    EXPECT_EQ(quelle.Werte(QStringLiteral("Anrede")), (QStringList{QString(), QStringLiteral("Frau")}));
    w.FormActivate();
    // The blank value is stored but left out of the tree, while a combo box filled from the same
    // list does show it, in first place.
    EXPECT_EQ(w.Werteliste(), QStringList{QStringLiteral("Frau")});
    QComboBox c;
    w.ComboBoxFuellen(QStringLiteral("Anrede"), &c);
    EXPECT_EQ(c.count(), 2);
    EXPECT_TRUE(c.itemText(0).isEmpty());

    // takeChildren hands the items over to the caller, so they are deleted here. Geaendert is then
    // set by hand, so that closing saves the empty list.
    qDeleteAll(w.Wurzel->takeChildren());
    w.Geaendert = true;
    w.BtnSchliessenClick();
    // Saving an empty list leaves no rows for that Art, and the rows of "Klasse" must survive it.
    EXPECT_EQ(db.anzahl(QStringLiteral("SELECT COUNT(*) FROM WERTE WHERE ART = 'Anrede'")), 0);
    EXPECT_EQ(quelle.Werte(QStringLiteral("Klasse")), QStringList{QStringLiteral("A")});
}

TEST_F(WerteTest, UebernehmenFuelltComboUndBehaeltAlle)
{
    quelle.Speichern(QStringLiteral("Gruppe"), {QStringLiteral("A"), QStringLiteral("B")});
    QComboBox c;
    c.setEditable(true);
    c.addItems({QStringLiteral("alle"), QStringLiteral("alt")});
    c.setEditText(QStringLiteral("Text"));
    w.Art = QStringLiteral("Gruppe");
    w.ZielCombo = &c;
    w.FormActivate();
    w.BtnUebernehmenClick();   // root focused: text stays
    // "alle" stays in front, "alt" goes, and A and B come in: three entries. The typed text has to
    // outlast the refill, since no value was chosen.
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.itemText(0), QStringLiteral("alle"));
    EXPECT_EQ(c.currentText(), QStringLiteral("Text"));
    w.TreeAuswahl->setCurrentItem(w.Wurzel->child(1));
    w.BtnUebernehmenClick();
    EXPECT_EQ(c.currentText(), QStringLiteral("B"));

    struct Edit : TPopupEdit {
        QString text = QStringLiteral("vorher");
        int zu = 0;
        void TextSetzen(const QString &t) override { text = t; }
        void DropDownSchliessen() override { ++zu; }
    } e;
    // The second kind of target is an edit field with a drop-down. With the root focused its text
    // stays too, but the drop-down is closed all the same.
    w.ZielEdit = &e;
    w.ZielCombo = nullptr;
    w.FormActivate();
    w.BtnUebernehmenClick();
    EXPECT_EQ(e.text, QStringLiteral("vorher"));
    EXPECT_EQ(e.zu, 1);
    // A DialogSize below 100 does not shrink the window: 80 still gives 230, while 150 gives 345.
    EXPECT_EQ(w.height(), 230 * qMax(100, UiUmgebung().DialogSize) / 100);
}

TEST_F(WerteTest, WertHinzufuegenGenauUndWettkampfliste)
{
    w.WertHinzufuegen(QStringLiteral("Mannschaft"), QStringLiteral("KSC"));
    w.WertHinzufuegen(QStringLiteral("Mannschaft"), QStringLiteral("KSC"));
    w.WertHinzufuegen(QStringLiteral("Mannschaft"), QStringLiteral("ksc"));
    // The repeated "KSC" is dropped, but "ksc" counts as another value because case matters.
    EXPECT_EQ(quelle.Werte(QStringLiteral("Mannschaft")), (QStringList{"KSC", "ksc"}));
    EXPECT_EQ(db.anzahl(QStringLiteral("SELECT MAX(ZEILE) FROM WERTE")), 2);

    quelle.Speichern(QStringLiteral("Gruppe"), {QStringLiteral("A")});
    QStringList slotliste{QStringLiteral("X"), QStringLiteral("Y")};
    w.Art = QStringLiteral("Gruppe");
    // With Liste set, the window shows and changes the caller's list in place of the stored one,
    // so "Gruppe" still holds just A at the end.
    w.Liste = &slotliste;
    w.FormActivate();
    EXPECT_EQ(w.Werteliste(), slotliste);
    // With the root focused a pasted value goes to the end.
    w.TreeAuswahl->setCurrentItem(w.Wurzel);
    WerteZwischenablage = QStringLiteral("Z");
    w.MEinfuegenClick();
    w.BtnSchliessenClick();
    EXPECT_EQ(slotliste, (QStringList{"X", "Y", "Z"}));
    EXPECT_EQ(quelle.Werte(QStringLiteral("Gruppe")), QStringList{QStringLiteral("A")});
}

TEST_F(WerteTest, ZiehenNachDenRegeln)
{
    QStringList l{"A", "B", "C", "D"};
    w.Art = QStringLiteral("Klasse");
    w.Liste = &l;
    w.FormActivate();
    struct Fall {
        int von;
        int ziel;   // -1 root, -2 empty space, else value index
        const char *ergebnis;
    } faelle[] = {
        {2, -1, "CABD"},   // onto the root: first
        {0, 3, "BCDA"},    // onto the last: end
        {0, 1, "BACD"},    // onto another: right after it
        {3, 1, "ABDC"},
        {1, -2, "ACDB"},   // empty space: end
    };
    for (const Fall &f : faelle) {
        // Rebuilds the tree from l, which no move writes to, so each case starts from ABCD again.
        w.FormActivate();
        QTreeWidgetItem *ziel = f.ziel == -1 ? w.Wurzel : f.ziel == -2 ? nullptr : w.Wurzel->child(f.ziel);
        // Moving D (3) onto B (1) gives ABDC: the value lands behind its target, whichever
        // direction it came from. The root puts it first and a null target last.
        w.TreeAuswahl->Verschieben(f.von, ziel);
        EXPECT_EQ(w.Werteliste().join(QString()), QString::fromLatin1(f.ergebnis)) << f.von << "->" << f.ziel;
        EXPECT_TRUE(w.Geaendert);
    }
}

TEST_F(WerteTest, FehlgeschlagenesSpeichernLaesstDieArtWieSieWar)
{
    quelle.Speichern(QStringLiteral("Anrede"), {QStringLiteral("Herr"), QStringLiteral("Frau")});
    // the second value is too long for the column: the insert fails after the delete
    EXPECT_THROW(quelle.Speichern(QStringLiteral("Anrede"), {QStringLiteral("Dr."), QString(300, u'x')}),
                 std::exception);
    EXPECT_EQ(quelle.Werte(QStringLiteral("Anrede")), (QStringList{QStringLiteral("Herr"), QStringLiteral("Frau")}));

    // through the window: a message, and the stored list is unchanged
    ScriptedDialogs dialoge;
    w.Art = QStringLiteral("Anrede");
    w.FormActivate();
    w.Wurzel->child(1)->setText(0, QString(300, u'y'));
    // The window must catch the error of the failed save and show it as a message; an exception
    // leaving this call would fail the test.
    w.BtnSchliessenClick();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(quelle.Werte(QStringLiteral("Anrede")), (QStringList{QStringLiteral("Herr"), QStringLiteral("Frau")}));
}

TEST_F(WerteTest, GeloeschteUndAusgeschnitteneWerteWerdenGemeldet)
{
    fuellen(QStringLiteral("Ergebnisgruppe"), 3);
    w.Art = QStringLiteral("Ergebnisgruppe");
    w.FormActivate();
    struct TMeldung : IWertGeloescht {
        QStringList gemeldet;
        void Geloescht(const QString &art, const QString &wert) override { gemeldet << art + QLatin1Char('/') + wert; }
    } meldung;
    QStringList &gemeldet = meldung.gemeldet;
    // Puts meldung in the place of WertGeloescht; it is declared after meldung, so it is gone
    // before the object it points to.
    TPortErsatz ersatz(WertGeloescht, static_cast<IWertGeloescht *>(&meldung));
    ScriptedDialogs dialoge;
    // Answers are used up in order: the first delete click gets "no", the second "yes".
    dialoge.antworten(mrNein).antworten(mrJa);
    w.TreeAuswahl->setCurrentItem(w.Wurzel->child(0));
    w.BtnLoeschenClick();   // "no": kept, nothing told
    w.BtnLoeschenClick();
    // W1 is gone by now, so child(0) is W2. Cutting reports the value just as deleting does, and
    // no answer is queued for it.
    w.TreeAuswahl->setCurrentItem(w.Wurzel->child(0));
    w.MAusschneidenClick();
    EXPECT_EQ(gemeldet, (QStringList{"Ergebnisgruppe/W1", "Ergebnisgruppe/W2"}));
}
