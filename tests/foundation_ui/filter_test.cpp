/*
 * Covers stored filters from the expression text through the database table to the dialog. A
 * filter set holds up to three conditions, which FilterAusdruck turns into an SQL condition using
 * the captions and field names of a grid layout. TFiltersatzSql keeps the sets under table and
 * name, and the dialog moves them between its controls, that store and the list being filtered.
 * The list is reached through the global port Listenfilter, which the tests replace with small
 * recorders.
 */
#include "foundation/ui/filterdialog.h"
#include "fbtestdb.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Captions and field names are paired by index, and the layout's arrays are filled from 1, not 0.
// Conditions name the caption, expressions the field.
TGridDef adressLayout()
{
    TGridDef g;
    g.Name = QStringLiteral("Adressen");
    g.Spaltenzahl = 3;
    const char *titel[] = {"Name", "Ort", "PLZ"};
    const char *feld[] = {"NAME", "ORT", "PLZ"};
    for (int i = 0; i < 3; ++i) {
        g.Titel[i + 1] = QString::fromLatin1(titel[i]);
        g.Feld[i + 1] = QString::fromLatin1(feld[i]);
    }
    return g;
}

// Conditions not given keep their default state, so satz({}) is an empty filter. The table name is
// fixed to match adressLayout.
TFiltersatz satz(std::initializer_list<TFilterBedingung> b)
{
    TFiltersatz s;
    s.Tabelle = QStringLiteral("Adressen");
    size_t i = 0;
    for (const auto &x : b)
        s.Bedingung[i++] = x;
    return s;
}

const char *const FilterDdl =
    "CREATE TABLE FILTERSATZ (TABELLE VARCHAR(20) NOT NULL, NAME VARCHAR(30) NOT NULL, CASESENS BOOLEAN,"
    " FELD1 VARCHAR(30), VERGLEICH1 INTEGER, WERT1 VARCHAR(50), VERBINDEN2 VARCHAR(5), FELD2 VARCHAR(30),"
    " VERGLEICH2 INTEGER, WERT2 VARCHAR(50), VERBINDEN3 VARCHAR(5), FELD3 VARCHAR(30), VERGLEICH3 INTEGER,"
    " WERT3 VARCHAR(50))";

} // namespace

TEST(Filterausdruck, DreiBedingungenUndSonderfaelle)
{
    const TGridDef g = adressLayout();
    const QString u = QStringLiteral("UND"), o = QStringLiteral("ODER");
    // The number in each condition picks the comparison: 0 LIKE, 1 =, 2 !=, 3 <, 4 <=, 5 >, 6 >=.
    // The joining word belongs to the condition it stands before, so the ODER of PLZ links it to
    // Ort. Wildcards * and ? become % and _ even for !=, and a quote inside a value is doubled.
    // The value True is compared with = and without quotes, also when LIKE was chosen.
    struct Fall {
        TFiltersatz s;
        const char *ausdruck;
    } faelle[] = {
        {satz({{"Name", 0, "Mü*", u}, {"Ort", 1, "O'Hara", u}, {"PLZ", 5, "80000", o}}),
         "(NAME LIKE 'Mü%') and (ORT = 'O''Hara') or (PLZ > '80000')"},
        {satz({{"Name", 0, "", u}, {"Ort", 2, "B?rlin", o}}), "(ORT != 'B_rlin')"},   // first empty: no joiner
        {satz({{"Name", 0, "False", u}, {"Ort", 3, "M", u}}), "(ORT < 'M')"},          // LIKE False adds nothing
        {satz({{"Name", 0, "True", u}}), "(NAME = True)"},
        {satz({{"Name", 1, "True", u}, {"PLZ", 6, "1", o}}), "(NAME = True) or (PLZ >= '1')"},
        {satz({{"Unbekannt", 4, "x", u}}), "( <= 'x')"},   // caption no longer in the layout
        {satz({}), ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(FilterAusdruck(f.s, g), QString::fromUtf8(f.ausdruck));
}

class FilterSqlTest : public ::testing::Test {
protected:
    // Declared before quelle, because quelle takes the connection name from it and has to be
    // destroyed first.
    FbTestDb db{QStringLiteral("fwin_filter")};
    TFiltersatzSql quelle{db.name()};
};

TEST_F(FilterSqlTest, SatzNurUnterGenauemNamen)
{
    // A database without the table must give a plain false, since the table is created only in the
    // next step.
    EXPECT_FALSE(quelle.TabelleVorhanden());
    db.sql(QString::fromLatin1(FilterDdl));
    ASSERT_TRUE(quelle.TabelleVorhanden());
    TFiltersatz s = satz({{"Name", 0, "Mü*", "UND"}, {"Ort", 1, "O'Hara", "UND"}, {"PLZ", 5, "80000", "ODER"}});
    s.Name = QStringLiteral("Meine");
    quelle.Speichern(s);
    // Same name under another table: the two sets must not overwrite each other.
    TFiltersatz andere = s;
    andere.Tabelle = QStringLiteral("Spielerdaten");
    andere.Bedingung[0].Wert = QStringLiteral("x");
    quelle.Speichern(andere);

    TFiltersatz gelesen;
    ASSERT_TRUE(quelle.Laden(QStringLiteral("Adressen"), QStringLiteral("Meine"), gelesen));
    EXPECT_EQ(gelesen, s);
    // Wrong case, a trailing blank and a mere prefix must all miss. The blank is the subtle one,
    // because an SQL comparison ignores trailing blanks and would find the set.
    for (const char *n : {"meine", "Meine ", "Mein"})
        EXPECT_FALSE(quelle.Laden(QStringLiteral("Adressen"), QString::fromLatin1(n), gelesen)) << n;

    s.Bedingung[2].Verbinden = QStringLiteral("UND");
    quelle.Speichern(s);   // same key: rewritten, not doubled
    // The two rows are Meine for Adressen and Meine for Spielerdaten.
    EXPECT_EQ(db.anzahl(QStringLiteral("SELECT COUNT(*) FROM FILTERSATZ")), 2);
    ASSERT_TRUE(quelle.Laden(QStringLiteral("Adressen"), QStringLiteral("Meine"), gelesen));
    EXPECT_EQ(gelesen.Bedingung[2].Verbinden, QStringLiteral("UND"));

    TFiltersatz zwei = s;
    zwei.Name = QStringLiteral("Alpha");
    quelle.Speichern(zwei);
    // Alpha was saved last and is listed first, so the names come sorted.
    EXPECT_EQ(quelle.Namen(QStringLiteral("Adressen")), (QStringList{"Alpha", "Meine"}));
    quelle.Loeschen(QStringLiteral("Adressen"), QStringLiteral("Meine "));   // not the exact name
    EXPECT_EQ(quelle.Namen(QStringLiteral("Adressen")).size(), 2);
    quelle.Loeschen(QStringLiteral("Adressen"), QStringLiteral("Meine"));
    EXPECT_EQ(quelle.Namen(QStringLiteral("Adressen")), (QStringList{"Alpha"}));
    // Deleting Meine for Adressen has to leave the set of the same name under the other table.
    EXPECT_EQ(quelle.Namen(QStringLiteral("Spielerdaten")), (QStringList{"Meine"}));
}

TEST_F(FilterSqlTest, DialogSpeichernAnwendenLoeschen)
{
    db.sql(QString::fromLatin1(FilterDdl));
    TGridDef layout = adressLayout();
    TFilterDialog d;
    // Source and layout are only pointed to, and both have to be set before FormActivate, which
    // fills the field lists from the layout.
    d.Quelle = &quelle;
    d.Layout = &layout;
    // Records what the dialog sends to the list: expression, on/off state and menu names.
    struct TListe : IListenfilter {
        QString ausdruck;
        bool an = false;
        QStringList menue;
        void FilterSetzen(const QString &a, bool x) override
        {
            ausdruck = a;
            an = x;
        }
        void FiltermenueSetzen(const QStringList &n) override { menue = n; }
    } liste;
    // Declared after liste, so it is destroyed first and the recorder outlives its use as the
    // port.
    TPortErsatz<decltype(Listenfilter), IListenfilter> ersatz(Listenfilter, &liste);
    QString &ausdruck = liste.ausdruck;
    bool &an = liste.an;
    QStringList &menue = liste.menue;
    ScriptedDialogs dialoge;

    d.FormActivate();
    // One entry for each column of the layout.
    EXPECT_EQ(d.CFeld[0]->count(), 3);
    // no name: a notice, nothing saved
    d.BtnSpeichernClick();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);

    d.CFilter->setEditText(QStringLiteral("Süden"));
    d.CFeld[0]->setCurrentIndex(0);
    d.EFiltertext[0]->setText(QStringLiteral("Mü*"));
    d.CFeld[1]->setCurrentIndex(1);
    d.CFilterart[1]->setCurrentIndex(1);
    d.EFiltertext[1]->setText(QStringLiteral("O'Hara"));
    d.CFeld[2]->setCurrentIndex(2);
    d.CFilterart[2]->setCurrentIndex(5);
    d.EFiltertext[2]->setText(QStringLiteral("80000"));
    // The two boxes of a row behave like radio buttons. Index 1 joins the second condition to the
    // first, and index 2 the third to the second.
    QTest::mouseClick(d.CBUnd[1], Qt::LeftButton);
    QTest::mouseClick(d.CBOder[2], Qt::LeftButton);
    QTest::mouseClick(d.CBOder[2], Qt::LeftButton);   // a second click keeps exactly "oder"
    EXPECT_TRUE(d.CBOder[2]->isChecked());
    EXPECT_FALSE(d.CBUnd[2]->isChecked());
    d.BtnSpeichernClick();
    EXPECT_EQ(menue, QStringList{QStringLiteral("Süden")});

    // the same name again: overwritten only on yes
    d.EFiltertext[0]->setText(QStringLiteral("Z*"));
    // The answer is queued before the click, because the question is asked inside
    // BtnSpeichernClick.
    dialoge.antworten(mrNein);
    d.BtnSpeichernClick();
    TFiltersatz s;
    ASSERT_TRUE(quelle.Laden(QStringLiteral("Adressen"), QStringLiteral("Süden"), s));
    EXPECT_EQ(s.Bedingung[0].Wert, QStringLiteral("Mü*"));
    // Only the control had changed, so it is set back to agree with the stored set.
    d.EFiltertext[0]->setText(QStringLiteral("Mü*"));

    // from the menu: exact name only
    d.FiltersatzAnwenden(QStringLiteral("Adressen"), QStringLiteral("süden"), true);
    // A name in the wrong case applies nothing: the expression stays empty and the layout
    // remembers no set.
    EXPECT_TRUE(ausdruck.isEmpty());
    EXPECT_TRUE(layout.Filtersatz.isEmpty());
    // The joined expression comes from the database here, not from the controls.
    d.FiltersatzAnwenden(QStringLiteral("Adressen"), QStringLiteral("Süden"), true);
    EXPECT_EQ(ausdruck, QStringLiteral("(NAME LIKE 'Mü%') and (ORT = 'O''Hara') or (PLZ > '80000')"));
    EXPECT_TRUE(an);
    EXPECT_EQ(layout.Filtersatz, QStringLiteral("Süden"));

    // OK applies the controls under the typed name
    d.EFiltertext[2]->clear();
    // With its value cleared the third condition drops out along with its "or". OK applies this
    // without saving, which the next activation shows.
    d.BtnOkClick();
    EXPECT_EQ(ausdruck, QStringLiteral("(NAME LIKE 'Mü%') and (ORT = 'O''Hara')"));

    // reopening loads the applied set; deleting asks and keeps the set unless yes
    d.FormActivate();
    // The value cleared before OK is back, since activation reads the stored set named in the
    // layout.
    EXPECT_EQ(d.EFiltertext[2]->text(), QStringLiteral("80000"));
    EXPECT_TRUE(d.CBOder[2]->isChecked());
    // Cancelling counts like no, so the set must still load afterwards.
    dialoge.antworten(mrAbbruch);
    d.BtnLoeschenClick();
    EXPECT_TRUE(quelle.Laden(QStringLiteral("Adressen"), QStringLiteral("Süden"), s));
    dialoge.antworten(mrJa);
    d.BtnLoeschenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Filter Süden wirklich löschen ?"));
    EXPECT_FALSE(quelle.Laden(QStringLiteral("Adressen"), QStringLiteral("Süden"), s));
    EXPECT_TRUE(d.EFiltertext[0]->text().isEmpty());   // last set gone: controls cleared
    // -1 stands for no current set.
    EXPECT_EQ(d.Position, -1);
    EXPECT_TRUE(menue.isEmpty());
}

TEST(FilterMenue, ZehnEintraegeUndOhneTabelleNichts)
{
    // Offers twelve names, more than the menu takes, and can pretend that the table is missing.
    struct Quelle : TFiltersatzQuelle {
        bool tabelle = true;
        bool TabelleVorhanden() override { return tabelle; }
        QStringList Namen(const QString &) override
        {
            QStringList n;
            // Padded to two digits, so the names run from F01 to F12 and the tenth is F10.
            for (int i = 1; i <= 12; ++i)
                n << QStringLiteral("F%1").arg(i, 2, 10, QChar(u'0'));
            return n;
        }
        bool Laden(const QString &, const QString &, TFiltersatz &) override { return false; }
        void Speichern(const TFiltersatz &) override {}
        void Loeschen(const QString &, const QString &) override {}
    } q;
    TFilterDialog d;
    d.Quelle = &q;
    // Overrides only the menu call and inherits the rest. The initial entry shows later whether
    // the menu was touched.
    struct TMenue : TListenfilterFehlt {
        QStringList menue{QStringLiteral("alt")};
        void FiltermenueSetzen(const QStringList &n) override { menue = n; }
    } liste;
    TPortErsatz<decltype(Listenfilter), IListenfilter> ersatz(Listenfilter, &liste);
    QStringList &menue = liste.menue;
    d.FiltermenueFuellen(QStringLiteral("Adressen"));
    EXPECT_EQ(menue.size(), 10);
    EXPECT_EQ(menue.last(), QStringLiteral("F10"));
    // Put back so that an unchanged list can be told from one that was emptied.
    menue = {QStringLiteral("alt")};
    // Without the table the dialog must not set the menu at all, not even to an empty list.
    q.tabelle = false;
    d.FiltermenueFuellen(QStringLiteral("Adressen"));
    EXPECT_EQ(menue, QStringList{QStringLiteral("alt")});
}
