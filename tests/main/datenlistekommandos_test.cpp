// The data list commands through the main window: marks in the check column, the question,
// ChildBefehl 5 to the active child window and the grid rows that go.
#include "app/main/datenlistekommandos.h"
#include "foundation/inifile.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/kindfenster.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"
#include "testtabelle.h"

#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The address child window of these tests. It enters itself under faAdressen, has one page, and
// notes the positions it is told about, so a test can compare them with the rows that went.
class TListenKind : public TKindFensterBasis {
public:
    explicit TListenKind() : TKindFensterBasis(faAdressen)
    {
        KindFensterAnmelden(faAdressen, this);
        SeiteHinzufuegen(QStringLiteral("Adressen - Anschrift"), QStringLiteral("Adressen"),
                         QStringLiteral("Anschrift"), 32);
    }
    // Other codes are ignored. The parameter is the row's position at the moment of its removal.
    void ChildBefehl(int code, int parameter) override
    {
        if (code == cbDatensatzEntfernt)
            entfernt << parameter;
    }
    QList<int> entfernt;
};

// Keeps the table and the main window's grid on the same six rows, Z1 to Z6 in the same order. A
// mark's index stands for both, so a test that changes one side must change the other too.
class DatenlisteKommandosTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        DatenlisteBefehleRegistrieren();
        // The factory must be known before the address window is asked for, as showing it is what
        // creates the child and fills m_kind. The ASSERT stops the test if that did not happen.
        KindFabrikRegistrieren(faAdressen, [this] { return m_kind = new TListenKind; });
        AdressenFensterZeigen(1);
        ASSERT_TRUE(m_kind);
        for (int i = 1; i <= 6; ++i) {
            m_tabelle.Zeilen << zeile(QString::number(i), QStringLiteral("Z%1").arg(i));
            auto *mark = new QStandardItem;
            mark->setCheckable(true);
            // Column 0 holds the tick, column 1 the name. The row is appended with its tick alone,
            // and the name is then set at i - 1, since the names count from 1 and the model's rows
            // from 0.
            Main->GridModell->appendRow({mark});
            Main->GridModell->setItem(i - 1, 1, new QStandardItem(QStringLiteral("Z%1").arg(i)));
        }
        DatenlisteTabelle = &m_tabelle;
    }
    void TearDown() override
    {
        // The global points to a member of this fixture, so it is cleared before anything is
        // closed. The factory captures this and is replaced by an empty one for the same reason.
        DatenlisteTabelle = nullptr;
        if (m_kind)
            m_kind->Schliessen();
        KindFabrikRegistrieren(faAdressen, {});
        HauptfensterTest::TearDown();
    }
    QStringList gridNamen() const
    {
        QStringList n;
        for (int r = 0; r < Main->GridModell->rowCount(); ++r)
            n << Main->GridModell->item(r, 1)->text();
        return n;
    }
    TTestTabelle m_tabelle;
    TListenKind *m_kind = nullptr;
};

} // namespace

TEST_F(DatenlisteKommandosTest, LoeschtDieMarkiertenZeilenNachDerFrage)
{
    // The click takes positions from 0: 1, 2 and 4 are Z2, Z3 and Z5.
    for (int zeile : {1, 2, 4})   // rows 2, 3 and 5
        Main->GridCheckKlick(zeile, false);
    ScriptedDialogs dialoge;
    // No leaves the rows and also the marks: the second call below deletes without a new click.
    dialoge.antworten(mrNein);
    Main->Ausfuehren(QStringLiteral("MListeLoeschen"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("markierte Datensätze löschen ?"));
    EXPECT_EQ(m_tabelle.Zeilen.size(), 6);

    dialoge.antworten(mrJa);
    Main->Ausfuehren(QStringLiteral("MListeLoeschen"));
    // The child hears the positions as the list shrinks: Z2 at 1, Z3 moved up to 1, Z5 moved up
    // from 4 to 2.
    EXPECT_EQ(m_kind->entfernt, (QList<int>{1, 1, 2}));
    EXPECT_EQ(namen(m_tabelle), (QStringList{"Z1", "Z4", "Z6"}));
    EXPECT_EQ(gridNamen(), (QStringList{"Z1", "Z4", "Z6"}));
    EXPECT_FALSE(Main->Markierung.Marken.contains(true));

    // nothing marked: no question
    Main->Ausfuehren(QStringLiteral("MListeLoeschen"));
    // One question was answered with no and one with yes; the third call added none.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 2);
}

TEST_F(DatenlisteKommandosTest, MarkierenGewaehlteOderAlleSichtbarenUndAufheben)
{
    // No filter is set yet, so row 3 of the view is also row 3 of the model.
    Main->Grid->selectionModel()->select(Main->GridSicht->index(3, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Main->Ausfuehren(QStringLiteral("MMarkieren"));
    EXPECT_EQ(Main->Markierung.Marken, (QList<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(Main->GridModell->item(3, 0)->checkState(), Qt::Checked);

    // With nothing selected the command takes the rows the filter lets through, here Z5 at model
    // row 4. The new mark is added to the one on row 3, which the filter hides.
    Main->Grid->clearSelection();
    Main->GridSicht->setFilterKeyColumn(1);
    Main->GridSicht->setFilterFixedString(QStringLiteral("Z5"));
    Main->Ausfuehren(QStringLiteral("MMarkieren"));
    EXPECT_EQ(Main->Markierung.Marken, (QList<bool>{false, false, false, true, true, false}));

    // Clearing goes beyond the visible rows: the filter still shows Z5 alone, yet the mark on row
    // 3 goes too.
    Main->Ausfuehren(QStringLiteral("MMarkierungLoeschen"));
    EXPECT_FALSE(Main->Markierung.Marken.contains(true));
    EXPECT_EQ(Main->GridModell->item(4, 0)->checkState(), Qt::Unchecked);
}

TEST_F(DatenlisteKommandosTest, TabellenhoeheNurFuerDenAdministratorInDieDatei)
{
    QTemporaryDir ordner;
    const QString alteDatei = Einstellungsdatei;
    Einstellungsdatei = ordner.filePath(QStringLiteral("Varnix.inf"));
    TGridDef *alt = AktSpaltenLayout;
    // A reference, because AktSpaltenLayout is to point at the stored layout itself. The copy
    // below saves its whole content, and it must be assigned back to this same object at the end.
    TGridDef &adressen = SpaltenLayouts(2);
    const TGridDef vorher = adressen;
    adressen.Name = QStringLiteral("Adressen");
    AktSpaltenLayout = &adressen;

    // The two users differ in name alone, so it is the name Administrator that opens the way to
    // the file. The other user's height of 333 reaches just the layout in memory.
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    Main->Fensterhoehe = 333;
    Main->Ausfuehren(QStringLiteral("IFestlegen"));
    EXPECT_EQ(adressen.Hoehe, 333);
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));   // for the rest of the run only

    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->Fensterhoehe = 300;
    Main->Ausfuehren(QStringLiteral("IFestlegen"));
    EXPECT_EQ(IniFile(Einstellungsdatei).readInt(QStringLiteral("Anpassen"), QStringLiteral("SplitterAdresse")), 300);

    adressen = vorher;
    AktSpaltenLayout = alt;
    Einstellungsdatei = alteDatei;
}

TEST_F(DatenlisteKommandosTest, SpeichernUndWeiterZeigtBeideHaken)
{
    // Both commands switch one flag, and the tick must follow whichever of them was used: the
    // second call, by the other name, clears the flag and the tick set by the first. The test
    // counts on the flag being off at the start.
    Main->Ausfuehren(QStringLiteral("MSpeichernWeiter1"));
    EXPECT_TRUE(SpeichernWeiter);
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MSpeichernWeiter1"))->isChecked());
    Main->Ausfuehren(QStringLiteral("MSpeichernWeiter"));
    EXPECT_FALSE(SpeichernWeiter);
    EXPECT_FALSE(Main->Aktionen.at(QStringLiteral("MSpeichernWeiter1"))->isChecked());
}

TEST_F(DatenlisteKommandosTest, ExportNachDerEndung)
{
    QTemporaryDir ordner;
    Main->GridModell->setHorizontalHeaderLabels({QString(), QStringLiteral("Name")});
    Main->Grid->setColumnHidden(0, false);
    // a workbook's name takes ".xlsx", and the user is told when that changed the name
    struct Fall {
        const char *Datei;
        const char *Geschrieben;
        bool Html;
    };
    // The ending is compared without regard to case, but it must be the full ".html": "liste.htm"
    // counts as a workbook name and becomes "liste.xlsx". The last case then writes to that same
    // file.
    for (const Fall &f : {Fall{"liste.html", "liste.html", true}, Fall{"LISTE.HTML", "LISTE.HTML", true},
                          Fall{"liste.htm", "liste.xlsx", false}, Fall{"liste.xlsx", "liste.xlsx", false}}) {
        SCOPED_TRACE(f.Datei);
        const QString datei = ordner.filePath(QString::fromLatin1(f.Datei));
        // New for each case, so that the counts of suggestions and notices start at zero.
        ScriptedDialogs hinweise;
        hinweise.dateiAntworten(datei);
        Main->Ausfuehren(QStringLiteral("MListeExportieren"));
        ASSERT_EQ(hinweise.dateiVorschlaege().size(), 1u);
        EXPECT_TRUE(hinweise.dateiVorschlaege()[0].endsWith(QStringLiteral("ADRESSEN.xlsx")));
        // qstrcmp gives 0 for equal names. Only "liste.htm" ends up under another name, so it
        // alone brings a notice.
        EXPECT_EQ(hinweise.anzahl(DialogAnfrage::Hinweis), qstrcmp(f.Datei, f.Geschrieben) != 0 ? 1 : 0);
        QFile d(ordner.filePath(QString::fromLatin1(f.Geschrieben)));
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        const QByteArray inhalt = d.readAll();
        EXPECT_EQ(inhalt.startsWith("PK"), !f.Html);   // a workbook is a zip archive
        if (f.Html) {
            EXPECT_TRUE(inhalt.contains("Z5"));
            EXPECT_TRUE(inhalt.contains("Name"));
        }
    }
    // cancelled: nothing written, no notice
    ScriptedDialogs dialoge;
    dialoge.dateiAntworten(QString());
    Main->Ausfuehren(QStringLiteral("MListeExportieren"));
    EXPECT_TRUE(dialoge.anfragen().empty());
}
