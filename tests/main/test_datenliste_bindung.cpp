// The data list bound to a data set of the data module: rows and layout, marks that survive a
// new read, the table's filter and the search, deleting and importing through the commands,
// column editing.
#include "foundation/inifile.h"
#include "support/db/portersatz.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/filterdialog.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "foundation/ui/kindfenster.h"
#include "data/settings/einstellungen.h"
#include "main_fixture.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Drives the address list through the main window's commands and compares what the grid shows with
// what the database holds. The fixture opens the address data set, sets up a layout and a filter
// dialog and binds the three to the grid. From then on a row passes from the data set through
// GridModell to the view GridSicht, where sorting and filtering apply. Column 0 of the grid holds
// the check marks, so a field's column is its index plus 1.
const QStringList titel{"Adressnr.", "Kurzname", "Name", "Vorname", "Adressgruppe", "Adressart"};
// Runs parallel to titel: the same position in both lists names the same column, so they must be
// changed together.
const QStringList felder{"NUMMER", "KURZNAME", "NAME", "VORNAME", "ADRESSGRUPPE", "ADRESSART"};

// Builds a main window of its own on top of the database fixture, with three addresses of which
// only 002 is a player. The order in SetUp matters: window, data, layout and filter dialog have to
// stand before the list is bound. TearDown releases the list first, while everything it uses still
// exists.
class DatenlisteBindungTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        ProgrammzustandZuruecksetzen();
        m_main = std::make_unique<TMain>();
        Main = m_main.get();
        Main->ProgrammCreate();
        DatenlisteBefehleRegistrieren();
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, ADRESSART) VALUES ('1', 'Spieler')"));
        // The third character decides the kind: 002 becomes "Spieler", 001 and 003 become "Kunde".
        // Filters on players therefore leave exactly one row.
        for (const char *n : {"001", "002", "003"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) VALUES "
                                                   "('%1', 'K%1', 'N%1', '%2')")
                                        .arg(QString::fromLatin1(n), n[2] == '2' ? "Spieler" : "Kunde"));
        // Opened after the inserts, so that the data set contains all three rows.
        db().DataSetAdresse().Oeffnen();
        m_alt = AktSpaltenLayout;
        m_layout.Name = QStringLiteral("Adressen");
        // The entries count from 1. Each joins a width and a position as width * 100 + position:
        // 8003 is 80 wide in third place. Entry 6, for ADRESSART, is left unset.
        for (int i = 1; i <= 5; ++i)
            m_layout.Wert[i] = 8000 + i;   // shown in this order; ADRESSART hidden
        AktSpaltenLayout = &m_layout;
        m_filterdialog = std::make_unique<TFilterDialog>();
        FilterDialog = m_filterdialog.get();
        DatenlisteBinden(db(), db().DataSetAdresse(), titel, felder);
    }
    void TearDown() override
    {
        DatenlisteLoesen();
        // The global pointer is cleared before the dialog it refers to is destroyed.
        FilterDialog = nullptr;
        m_filterdialog.reset();
        AktSpaltenLayout = m_alt;
        m_main.reset();
        Main = nullptr;
        ProgrammzustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    // Returns one field of the rows in the order and selection the user sees, because it reads the
    // view and not the model behind it.
    QStringList gezeigt(const QString &feld = QStringLiteral("NUMMER")) const
    {
        const int spalte = db().DataSetAdresse().FeldIndex(feld) + 1;
        QStringList n;
        for (int r = 0; r < Main->GridSicht->rowCount(); ++r)
            n << Main->GridSicht->index(r, spalte).data().toString();
        return n;
    }
    // Reads the table with a query of its own, untouched by the filter and state of the bound data
    // set. Each row becomes one string, for example "002/K002/Spieler".
    QStringList gespeichert()
    {
        TAbfrage q(&db(), TDbArt::Club, QStringLiteral("ADRESSEN"));
        // s is declared after q and is therefore destroyed first, while q still exists.
        TSchliessen s{q};
        q.SqlSetzen(QStringLiteral("SELECT NUMMER, KURZNAME, ADRESSART FROM ADRESSEN ORDER BY NUMMER"));
        q.Oeffnen();
        QStringList n;
        for (int i = 0; i < q.Anzahl(); ++i)
            n << q.Wert(i, 0).toString() + u'/' + q.Wert(i, 1).toString() + u'/' + q.Wert(i, 2).toString();
        return n;
    }
    bool haken(const char *name) { return Main->Aktionen[QString::fromLatin1(name)]->isChecked(); }
    TDatenbank &db() const { return m_dbs->Db(); }

    std::unique_ptr<TMain> m_main;
    std::unique_ptr<TFilterDialog> m_filterdialog;
    // the filter dialog reaches this list through its port
    TListenfilterDatenliste m_listenfilter;
    // Has to be declared after m_listenfilter, whose address it takes. Members are destroyed in
    // reverse order, so the port lets go of the object before that object ends.
    TPortErsatz<decltype(Listenfilter), IListenfilter> m_filterport{Listenfilter, &m_listenfilter};
    // A layout belonging to the fixture, so tests can rename it without touching the program's
    // own. AktSpaltenLayout points at it until TearDown puts m_alt back.
    TGridDef m_layout;
    TGridDef *m_alt = nullptr;
};

} // namespace

TEST_F(DatenlisteBindungTest, ZeilenLayoutMarkenUndFokus)
{
    EXPECT_EQ(DatenlisteTabelle, GebundeneDatenliste());
    EXPECT_EQ(gezeigt(), (QStringList{"001", "002", "003"}));
    const int art = db().DataSetAdresse().FeldIndex(QStringLiteral("ADRESSART")) + 1;
    const int nummer = db().DataSetAdresse().FeldIndex(QStringLiteral("NUMMER")) + 1;
    EXPECT_TRUE(Main->Grid->isColumnHidden(art));
    EXPECT_FALSE(Main->Grid->isColumnHidden(nummer));
    EXPECT_EQ(Main->GridSicht->headerData(nummer, Qt::Horizontal).toString(), QStringLiteral("Adressnr."));
    EXPECT_EQ(Main->LTabelle->text(), QStringLiteral("Adressen"));

    // a marked row takes the marked style and keeps its mark when the rows are read again
    Main->GridCheckKlick(1, false);
    EXPECT_TRUE(Main->GridModell->item(1, nummer)->data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(Main->GridModell->item(0, nummer)->data(Qt::BackgroundRole).isValid());
    // 000 sorts before the others and moves the marked 002 from row 1 to row 2. A mark remembered
    // by row number would now sit on 001.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME) VALUES ('000', 'K000')"));
    // The data set is opened again to pick up the new row, and only then is the grid filled from
    // it.
    db().DataSetAdresse().Schliessen();
    db().DataSetAdresse().Oeffnen();
    DatenlisteNeuLaden();
    EXPECT_EQ(gezeigt(), (QStringList{"000", "001", "002", "003"}));
    EXPECT_EQ(Main->Markierung.Marken, (QList<bool>{false, false, true, false}));
    EXPECT_EQ(Main->GridModell->item(2, 0)->checkState(), Qt::Checked);

    // the focused row is the data set's record; the next mark after it is focused
    Main->Grid->setCurrentIndex(Main->GridSicht->index(3, nummer));
    EXPECT_EQ(db().DataSetAdresse().FeldText(QStringLiteral("NUMMER")), QStringLiteral("003"));
    Main->Grid->setCurrentIndex(Main->GridSicht->index(0, nummer));
    // The search starts behind the current row: from row 0 it finds the mark in row 2. The second
    // call starts there, finds nothing further and returns false instead of beginning again at the
    // top.
    EXPECT_TRUE(NaechsteMarkierung());
    EXPECT_EQ(Main->Grid->currentIndex().row(), 2);
    EXPECT_FALSE(NaechsteMarkierung());
}

TEST_F(DatenlisteBindungTest, FilterSuchenUndAufheben)
{
    // a saved set applied from the filter menu
    TFiltersatz satz;
    satz.Tabelle = QStringLiteral("Adressen");
    satz.Name = QStringLiteral("Nur zwei");
    // The condition names the column by its title "Name", not by the database field NAME.
    satz.Bedingung[0] = {QStringLiteral("Name"), 1, QStringLiteral("N002"), QStringLiteral("UND")};
    ASSERT_TRUE(FilterDialog->Quelle);
    FilterDialog->Quelle->Speichern(satz);
    // The menu is filled for the table name the set was saved under. With one set stored, the
    // first entry appears under the set's name and the second stays hidden.
    FilterDialog->FiltermenueFuellen(QStringLiteral("Adressen"));
    QAction *eintrag = Main->Aktionen[QStringLiteral("MFilter1")];
    EXPECT_TRUE(eintrag->isVisible());
    EXPECT_EQ(eintrag->text(), QStringLiteral("Nur zwei"));
    EXPECT_FALSE(Main->Aktionen[QStringLiteral("MFilter2")]->isVisible());
    eintrag->trigger();
    EXPECT_EQ(gezeigt(), QStringList{"002"});
    EXPECT_TRUE(haken("MListeFiltern"));
    EXPECT_EQ(Main->Aktionen[QStringLiteral("MListeFiltern")]->text(), QStringLiteral("Filter aufheben"));

    // the search takes the filter's check mark off but leaves the table filtered
    Main->Ausfuehren(QStringLiteral("MListeSuchen"));
    EXPECT_TRUE(haken("MListeSuchen"));
    EXPECT_FALSE(haken("MListeFiltern"));
    EXPECT_EQ(gezeigt(), QStringList{"002"});
    // While searching, single cells are selected so that the current column counts. The second
    // call of the same command ends the search and brings back whole rows.
    EXPECT_EQ(Main->Grid->selectionBehavior(), QAbstractItemView::SelectItems);
    Main->Ausfuehren(QStringLiteral("MListeSuchen"));
    EXPECT_EQ(Main->Grid->selectionBehavior(), QAbstractItemView::SelectRows);

    Main->Ausfuehren(QStringLiteral("MFilterAufheben"));
    EXPECT_EQ(gezeigt(), (QStringList{"001", "002", "003"}));
    EXPECT_FALSE(GebundeneDatenliste()->Gefiltert());

    // the players list keeps its base filter
    m_layout.Name = QStringLiteral("Spielerdaten");
    // The same command that just removed the filter entirely now falls back to the players'
    // condition, because the layout is called "Spielerdaten". Only 002 is left and the list still
    // counts as filtered.
    Main->Ausfuehren(QStringLiteral("MFilterAufheben"));
    EXPECT_EQ(gezeigt(), QStringList{"002"});
    EXPECT_TRUE(GebundeneDatenliste()->Gefiltert());
    EXPECT_EQ(GebundeneDatenliste()->Filter(), QStringLiteral("ADRESSART LIKE '%Spieler'"));

    // the filter dialog: afterwards the check mark follows the table's filtered flag
    ModalAusfuehrenSetzen([](QDialog *) {
        // The hook acts as the dialog and sets the filter itself. A temporary object is enough, as
        // the filter is kept by the bound list.
        TListenfilterDatenliste().FilterSetzen(QStringLiteral("(NAME = 'N003')"), true);
        return int(QDialog::Accepted);
    });
    Main->Ausfuehren(QStringLiteral("MFilterdialog"));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_TRUE(haken("MListeFiltern"));
    // 003 is a customer, so the new filter has replaced the players' condition and was not added
    // to it.
    EXPECT_EQ(gezeigt(), QStringList{"003"});

    // an expression that cannot be read changes nothing and says why
    ScriptedDialogs dlg;
    // The closing bracket is missing. The filter in force must survive the failed attempt, so 003
    // is still shown and not 001.
    TListenfilterDatenliste().FilterSetzen(QStringLiteral("(NAME = 'N001'"), true);
    EXPECT_EQ(dlg.letzte().zeile1, QStringLiteral("Der Filter kann nicht angewendet werden !"));
    EXPECT_EQ(gezeigt(), QStringList{"003"});
}

TEST_F(DatenlisteBindungTest, MarkierteLoeschenUndImportieren)
{
    // Marks rows 0 and 2, that is 001 and 003, so that the rows to delete are not adjacent.
    Main->GridCheckKlick(0, false);
    Main->GridCheckKlick(2, false);
    {
        ScriptedDialogs dlg;
        // Deleting asks for confirmation first, and the answer is queued before the command runs.
        dlg.antworten(mrJa);
        Main->Ausfuehren(QStringLiteral("MListeLoeschen"));
    }
    EXPECT_EQ(gespeichert(), QStringList{"002/K002/Spieler"});
    EXPECT_EQ(gezeigt(), QStringList{"002"});
    EXPECT_FALSE(Main->Markierung.Marken.contains(true));

    // no "Adressgruppe" column: the two-line notice, nothing added
    TImportErgebnis blatt;
    blatt.Spalten = {"Name", "Vorname"};
    blatt.Zeilen = {{"Neu", "Nina"}};
    blatt.Von = 1;
    blatt.Bis = 1;
    blatt.Hinzufuegen = true;
    QStringList angeboten;
    TDatenImportErsatz importErsatz([&](const QStringList &auswahl, TImportErgebnis &e) {
        angeboten = auswahl;
        e = blatt;
        return true;
    });
    {
        ScriptedDialogs dlg;
        Main->Ausfuehren(QStringLiteral("MListeImportieren"));
        EXPECT_EQ(dlg.letzte().zeile1, QStringLiteral("Adressgruppe ist nicht vorhanden !"));
        EXPECT_EQ(dlg.letzte().zeile2, QStringLiteral("Daten werden nicht importiert !"));
    }
    // The choices offered for a column are "undefiniert" followed by the list's titles in their
    // order.
    EXPECT_EQ(angeboten, (QStringList{"undefiniert", "Adressnr.", "Kurzname", "Name", "Vorname", "Adressgruppe", "Adressart"}));
    EXPECT_EQ(gespeichert().size(), 1);

    // with the group: a row without one is skipped, numbers and short names are made
    blatt.Spalten = {"Name", "Vorname", "Adressgruppe", "undefiniert"};
    // Row 2 has no group and is left out, while the missing first name in row 3 does no harm. The
    // column marked "undefiniert" with x, y and z is not imported.
    blatt.Zeilen = {{"Berg", "Anna", "1", "x"}, {"Ohne", "Gruppe", QString(), "y"}, {"Tal", QString(), "1", "z"}};
    blatt.Bis = 3;
    const auto stellen = StellenAdressnr;
    // Three digits make the new numbers match the existing ones. Counting goes on from 002, the
    // only number left, to 003 and 004; the freed 001 is not used again.
    StellenAdressnr = 3;
    {
        ScriptedDialogs dlg;
        Main->Ausfuehren(QStringLiteral("MListeImportieren"));
        // The row without a group is skipped silently, no dialog appears.
        EXPECT_TRUE(dlg.anfragen().empty());
    }
    const QStringList neu = gespeichert();
    ASSERT_EQ(neu.size(), 3);
    EXPECT_EQ(neu[0], QStringLiteral("002/K002/Spieler"));
    EXPECT_TRUE(neu[1].startsWith(QStringLiteral("003/"))) << neu[1].toStdString();
    // The sheet has no column for the address kind. "Spieler" comes from address group 1, which
    // SetUp created with that kind.
    EXPECT_TRUE(neu[1].endsWith(QStringLiteral("/Spieler")));
    EXPECT_TRUE(neu[2].startsWith(QStringLiteral("004/")));
    EXPECT_FALSE(neu[1].section(u'/', 1, 1).isEmpty());
    EXPECT_EQ(gezeigt().size(), 3);
    StellenAdressnr = stellen;
}

TEST_F(DatenlisteBindungTest, SpaltenBearbeitenNurFuerDenAdministratorGespeichert)
{
    QTemporaryDir ordner;
    const QString alteDatei = Einstellungsdatei;
    // The settings file points into an empty folder, so its mere existence later shows whether
    // something was saved.
    Einstellungsdatei = ordner.filePath(QStringLiteral("Varnix.inf"));
    QHeaderView *kopf = Main->Grid->horizontalHeader();
    QAction *a = Main->Aktionen[QStringLiteral("MSpaltenBearbeiten")];

    // Any user may move columns in the grid. The first call starts editing and the second ends it,
    // but for this user no file is written.
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    MSpaltenBearbeitenClick();
    EXPECT_TRUE(kopf->sectionsMovable());
    EXPECT_EQ(a->text(), QStringLiteral("Spalten festlegen"));
    MSpaltenBearbeitenClick();
    EXPECT_FALSE(kopf->sectionsMovable());
    EXPECT_EQ(a->text(), QStringLiteral("Spalten bearbeiten"));
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));

    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    MSpaltenBearbeitenClick();
    const int name = db().DataSetAdresse().FeldIndex(QStringLiteral("NAME")) + 1;
    // The width changes between the two calls, so it is the second one that has to save it.
    kopf->resizeSection(name, 150);
    MSpaltenBearbeitenClick();
    // The division drops the last two digits, which hold the position, and leaves the width: a
    // stored 15003, for example, gives 150.
    EXPECT_EQ(IniFile(Einstellungsdatei).readInt(QStringLiteral("Anpassen"), QStringLiteral("AdresseSp2")) / 100, 150);
    Einstellungsdatei = alteDatei;
}

namespace {

// A small child window of the address kind with one page and an edit field. It notes each command
// it is sent, so a test can see whether saving was requested.
class TSeitenKind : public TKindFensterBasis {
public:
    TSeitenKind() : TKindFensterBasis(faAdressen)
    {
        KindFensterAnmelden(faAdressen, this);
        QScrollArea *seite = SeiteHinzufuegen(QStringLiteral("Adressen - Anschrift"), QStringLiteral("Adressen"),
                                              QStringLiteral("Anschrift"), 32);
        // The page is the parent and deletes the field together with itself.
        Feld = new QLineEdit(seite);
    }
    void ChildBefehl(int code, int) override { Befehle << code; }
    QLineEdit *Feld;
    QList<int> Befehle;
};

} // namespace

TEST_F(DatenlisteBindungTest, AblegenNurVonSeitenfeldernUndLetzteSpalte)
{
    TSeitenKind *kind = nullptr;
    // The factory writes to the local kind by reference, which is why it is replaced by an empty
    // one before the test ends.
    KindFabrikRegistrieren(faAdressen, [&] { return kind = new TSeitenKind; });
    AdressenFensterZeigen(1);
    ASSERT_TRUE(kind);
    QWidget *flaeche = Main->Grid->viewport();
    // without a running drag there is no source: nothing is stored
    QMimeData daten;
    // The event is built by hand and sent directly. Its source is null because no QDrag is running
    // in the program.
    QDropEvent fremd(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(flaeche, &fremd);
    EXPECT_FALSE(kind->Befehle.contains(cbDatensatzSpeichern));

    // a click in a header or a cell remembers its column for the search
    const int name = db().DataSetAdresse().FeldIndex(QStringLiteral("NAME")) + 1;
    // visualRect gives viewport coordinates, which suits the event because it is sent to the
    // viewport.
    const QRect zelle = Main->Grid->visualRect(Main->GridSicht->index(0, name));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(zelle.center()), flaeche->mapToGlobal(QPointF(zelle.center())),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(flaeche, &druck);
    // The remembered number is the grid column, with the check mark column counted in.
    EXPECT_EQ(DatenlisteLetzteSpalte, name);
    Main->Ausfuehren(QStringLiteral("MListeSuchen"));
    // Starting the search moves the current cell to the remembered column.
    EXPECT_EQ(Main->Grid->currentIndex().column(), name);
    kind->Schliessen();
    KindFabrikRegistrieren(faAdressen, {});
}
