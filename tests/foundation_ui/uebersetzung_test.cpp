/*
 * Checks the translation of program texts, first against a fake source in memory and then against
 * a real database table. A lookup goes from TextUebersetzen through the shared Uebersetzung()
 * object, which reads the rows of the current language from its source once and answers from its
 * cache after that. When nothing fits, the text itself comes back. The collecting half runs the
 * other way: texts of forms and registered sources are entered as new rows. The fixture sets
 * global state, so each test has to leave it as the next one expects.
 */
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "fbtestdb.h"
#include "support/ui/uebersetzungsquelle.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class UebersetzungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiUmgebung().International = true;
        UiUmgebung().Sprache = QStringLiteral("English");
        // The rows may be filled in after the source is handed over, because it is read at the
        // first lookup and not here.
        Uebersetzung().QuelleSetzen(&quelle);
        quelle.zeilen = {
            {"English", {"Allgemein", "Abbrechen", "Cancel", false}},
            {"English", {"Hinweis", "Abbrechen", "Abort", false}},
            {"English", {"Allgemein", "Leer", "", false}},
            {"Français", {"Allgemein", "Abbrechen", "Annuler", false}},
        };
    }
    void TearDown() override
    {
        // The shared object outlives the fixture, so it must let go of quelle before that member
        // is destroyed.
        Uebersetzung().QuelleSetzen(nullptr);
        UiUmgebung().International = false;
        UiUmgebung().Sprache = QStringLiteral("Standard");
    }
    FakeQuelle quelle;
};

} // namespace

TEST_F(UebersetzungTest, AusGeschaltetFragtNichts)
{
    UiUmgebung().International = false;
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    // With International off the lookup returns before it touches the source.
    EXPECT_EQ(quelle.gelesen, 0);
}

TEST_F(UebersetzungTest, GruppeSprachePlatzhalterUndLeereErsetzung)
{
    struct Fall {
        const char *gruppe, *text, *ergebnis;
    } faelle[] = {
        {"Allgemein", "Abbrechen", "Cancel"},
        {"Hinweis", "Abbrechen", "Abort"},
        {"Laufzeit", "Abbrechen", "Abbrechen"},
        {"Allgemein", "Leer", "Leer"},            // empty replacement: the German text
        {"Allgemein", "abbrechen", "abbrechen"},  // case-sensitive
        {"Allgemein", "Abbrechen ", "Abbrechen "},// trailing blank is another text
        {"Hin%", "Abbrechen", "Abort"},           // groups match like LIKE
        {"Allgeme_n", "Abbrechen", "Cancel"},
        {"Allgemein", "", ""},
    };
    // "Laufzeit" has no row, so the text comes back although other groups translate it: there is
    // no fallback from one group to another. In "Allgeme_n" the underscore stands for one
    // character, in "Hin%" the percent sign for the rest of the name.
    for (const Fall &f : faelle)
        EXPECT_EQ(TextUebersetzen(QString::fromUtf8(f.gruppe), QString::fromUtf8(f.text)), QString::fromUtf8(f.ergebnis))
            << f.gruppe << "/" << f.text;
    EXPECT_EQ(quelle.gelesen, 1);   // one query per language
    UiUmgebung().Sprache = QStringLiteral("Français");
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Abbrechen")), QStringLiteral("Annuler"));
    EXPECT_EQ(TextZurueckUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Annuler")), QStringLiteral("Abbrechen"));
    // The way back also looks in the current language alone: "Cancel" is an English replacement,
    // so under Français it is returned unchanged.
    EXPECT_EQ(TextZurueckUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Cancel")), QStringLiteral("Cancel"));
}

TEST_F(UebersetzungTest, EditorAenderungGiltBeimNaechstenAufruf)
{
    // This first lookup fills the cache; without it the checks below would not show that a change
    // reaches texts already loaded.
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Leer")), QStringLiteral("Leer"));
    // The replacement comes before the German text here, while SubstAlleGruppen takes the text
    // first.
    Uebersetzung().EintragSpeichern(QStringLiteral("English"), QStringLiteral("Allgemein"), QStringLiteral("Empty"),
                                    QStringLiteral("Leer"));
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Leer")), QStringLiteral("Empty"));
    Uebersetzung().SubstAlleGruppen(QStringLiteral("English"), QStringLiteral("Abbrechen"), QStringLiteral("Stop"));
    // The row in group Hinweis held "Abort"; the call names no group and so changes it as well.
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Abbrechen")), QStringLiteral("Stop"));
}

TEST_F(UebersetzungTest, OhneTabelleOderBeiFehlerDerText)
{
    quelle.tabelle = false;
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    quelle.tabelle = true;
    quelle.fehler = true;
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    // One question for each of the two lookups so far. The second finds the table but fails to
    // read it, and a failed read must not be kept as an empty language, or the lookups below would
    // go on returning the German text.
    EXPECT_EQ(quelle.gefragt, 2);   // a missing table is looked for again (the database may come later)
    quelle.fehler = false;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Abbrechen")), QStringLiteral("Cancel"));
    EXPECT_EQ(quelle.gefragt, 2);   // once found, not asked for on every lookup
    Uebersetzung().CacheLeeren();
    TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Abbrechen"));
    // Emptying the cache also forgets that the table was found, so the next lookup asks again.
    EXPECT_EQ(quelle.gefragt, 3);
}

TEST_F(UebersetzungTest, SammelnNormalUndBereinigen)
{
    const QString sp = QStringLiteral("English");
    TUebersetzung &u = Uebersetzung();
    u.BereinigenSetzen(false);
    u.TextEintragen(sp, QStringLiteral("Allgemein"), QStringLiteral("Neu"));
    u.TextEintragen(sp, QStringLiteral("Allgemein"), QStringLiteral("Abbrechen"));   // exists: unchanged
    u.TextEintragen(sp, QStringLiteral("Allgemein"), QString());
    // Four rows from SetUp plus "Neu"; the known text and the empty one add nothing.
    ASSERT_EQ(quelle.zeilen.size(), 5);
    EXPECT_EQ(quelle.zeilen.last().second, (TUebersetzungZeile{"Allgemein", "Neu", "", false}));
    EXPECT_EQ(quelle.zeilen[0].second.Subst, QStringLiteral("Cancel"));
    u.BereinigenSetzen(true);
    u.TextEintragen(sp, QStringLiteral("Allgemein"), QStringLiteral("Abbrechen"));
    // With Bereinigen on, entering a known text marks its row as still in use, so that rows left
    // unmarked can be told apart as out of date.
    EXPECT_TRUE(quelle.zeilen[0].second.Aktiv);
    EXPECT_EQ(quelle.zeilen[0].second.Subst, QStringLiteral("Cancel"));   // replacement kept
    // The flag sits in the shared object and TearDown does not reset it, so it is switched off
    // here.
    u.BereinigenSetzen(false);

    QWidget w;
    w.setWindowTitle(QStringLiteral("Fenster"));
    auto *b = new QPushButton(QStringLiteral("Knopf"), &w);
    b->setToolTip(QStringLiteral("Tipp"));
    new QLabel(QStringLiteral("Beschriftung"), &w);
    TTextSammler s(u, sp);
    // Title, button and label go under the group passed in, but a tooltip goes under "Hinweis"
    // whatever the form's group is.
    s.FormTexteSammeln(&w, QStringLiteral("Optionen"));
    QStringList eingetragen;
    for (auto &z : quelle.zeilen)
        eingetragen << z.second.Gruppe + u'/' + z.second.Bezeichnung;
    for (const char *e : {"Optionen/Fenster", "Optionen/Knopf", "Hinweis/Tipp", "Optionen/Beschriftung"})
        EXPECT_TRUE(eingetragen.contains(QString::fromUtf8(e))) << e;

    // while the list is collected every lookup is a text of the program, translation on or off;
    // a text longer than the table's column cannot be a key and is left out, the rest goes on
    const int vorher = static_cast<int>(quelle.zeilen.size());
    // The callback does not run here but during TexteSammeln. The x text is one character over the
    // limit and the y text exactly on it, so the edge itself counts as valid.
    TexteQuelleRegistrieren([](TTextSammler &t) {
        (void)TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Nachgeschlagen"));
        t.Text(QStringLiteral("Allgemein"), QString(UebersetzungTextBreite + 1, u'x'));
        t.Text(QStringLiteral("Allgemein"), QString(UebersetzungTextBreite, u'y'));
    });
    TexteSammeln(u, sp);
    (void)TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Danach"));
    QStringList neu;
    for (int i = vorher; i < quelle.zeilen.size(); ++i)
        neu << quelle.zeilen[i].second.Gruppe + u'/' + quelle.zeilen[i].second.Bezeichnung;
    // The exact list also shows that "Danach", looked up after collecting has ended, is not
    // entered.
    EXPECT_EQ(neu, (QStringList{QStringLiteral("Hinweis/Nachgeschlagen"),
                                QStringLiteral("Allgemein/") + QString(UebersetzungTextBreite, u'y')}));
}

TEST(UebersetzungSql, TabelleLesenUndSchreibenGenau)
{
    FbTestDb db(QStringLiteral("fwin_uebersetzung"));
    TUebersetzungSql q(db.name());
    // Asked before the table exists and again after, on the same object, so a "no" must not be
    // remembered.
    EXPECT_FALSE(q.TabelleVorhanden());
    db.sql(QStringLiteral("CREATE TABLE INTERNATIONAL (SPRACHE VARCHAR(10) NOT NULL, GRUPPE VARCHAR(30) NOT NULL,"
                          " BEZEICHNUNG VARCHAR(100) NOT NULL, SUBST VARCHAR(100), AKTIV BOOLEAN)"));
    ASSERT_TRUE(q.TabelleVorhanden());
    const QString sp = QStringLiteral("English");
    q.Schreiben(sp, {"Allgemein", "Größe", "Size", false});
    // An SQL comparison may pad the shorter text with blanks and take this for the same key as the
    // row above; it has to stay a row of its own.
    q.Schreiben(sp, {"Allgemein", "Größe ", "Size with blank", false});
    q.Schreiben(sp, {"Allgemein", "Größe", "Size 2", true});   // same key: updated
    q.Schreiben(sp, {"Hinweis", "O'Hara", "", false});
    q.Schreiben(QStringLiteral("Français"), {"Allgemein", "Größe", "Taille", false});
    auto z = q.Zeilen(sp);
    // Five writes, but one updates an existing row and one belongs to Français, which leaves three
    // for English.
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0], (TUebersetzungZeile{"Allgemein", "Größe", "Size 2", true}));
    EXPECT_EQ(z[1], (TUebersetzungZeile{"Allgemein", "Größe ", "Size with blank", false}));
    // The apostrophe would end a text literal if the value were pasted into the statement.
    q.SubstAlleGruppen(sp, QStringLiteral("O'Hara"), QStringLiteral("X"));
    q.Loeschen(sp, QStringLiteral("Allgemein"), QStringLiteral("Größe"));
    z = q.Zeilen(sp);
    ASSERT_EQ(z.size(), 2);
    // Deleting "Größe" must not take the row with the trailing blank along.
    EXPECT_EQ(z[0].Bezeichnung, QStringLiteral("Größe "));
    EXPECT_EQ(z[1].Subst, QStringLiteral("X"));
    q.AktivAlleSetzen(sp, false);
    // The old row finds the record and the new one replaces it. It is the one English row active
    // again, so InaktiveLoeschen removes "Größe " and keeps this one.
    q.Aendern(sp, z[1], {"Hinweis", "O'Hara", "Y", true});
    q.InaktiveLoeschen(sp);
    z = q.Zeilen(sp);
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0], (TUebersetzungZeile{"Hinweis", "O'Hara", "Y", true}));
    // Français is still listed although its row is inactive too: the clean-up keeps to the
    // language it is given.
    EXPECT_EQ(q.Sprachen(), (QStringList{"English", "Français"}));
    q.AlleLoeschen(sp);
    EXPECT_TRUE(q.Zeilen(sp).isEmpty());
    EXPECT_EQ(q.Zeilen(QStringLiteral("Français")).size(), 1);
}
