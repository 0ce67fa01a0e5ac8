// The appointments window on a club database: entries stored and refused, rows deleted after
// asking, the time buttons, the calendar, and the match schedule's clipboard and import.
#include "club/aufgaben.h"
#include "club/aufgabenlogik.h"
#include "data/anmeldung.h"
#include "data/db/termine.h"
#include "foundation/state.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/ports.h"
#include "support/db/tempdatenbank.h"
#include "support/fixed_clock.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// The time the fixed clock is set to. Tests that depend on "now" place their entries before, at
// and after 9:30 on this day.
const QDateTime jetzt(QDate(2026, 3, 14), QTime(9, 30));

// The window works on the test's own database and opens in view 1, the appointments. Tests drive
// it through the same methods its menus and buttons use, then compare its lists with what the
// tables hold.
class AufgabenTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // Window state outlives a single window, so it is reset before the window is built and
        // again after it is gone. Otherwise one test could see the filter or view left by another.
        FensterZustandZuruecksetzen();
        f = std::make_unique<TAufgaben>(&db());
        f->AnsichtZeigen(1);
    }
    void TearDown() override
    {
        f.reset();
        FensterZustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    int zahl(const QString &sql)
    {
        // The count is read from the database directly, not from the window's lists, so a change
        // that reached just the grid is noticed. If the query fails, the SQL text is reported and
        // the result is 0, since an invalid value converts to 0.
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toInt();
    }
    void termin(const QString &gruppe, const QString &beschreibung)
    {
        // Stores the row past the window, which does not learn of it. A test has to call
        // AnsichtZeigen afterwards to get it into the list.
        TTerminZeile z;
        z.Gruppe = gruppe;
        z.Beschreibung = beschreibung;
        z.Datum = jetzt.date();
        z.Zeit = QTime(10, 0);
        TerminSpeichern(db(), z);
    }
    // A new appointment typed into the panel and confirmed.
    void neuerTermin(const QString &beschreibung)
    {
        // If the entry is refused, the panel is left open with its new row; the caller then closes
        // it with TerminPanelSchliessen before going on.
        f->TerminNeu();
        f->EBeschreibung->setText(beschreibung);
        f->TerminOk();
    }
    int zeileMit(const QString &beschreibung)
    {
        // The index found here doubles as the row number in GridTermin. Without a match the result
        // is -1, which must not be passed on as a row.
        for (int n = 0; n < f->Terminzeilen().size(); ++n)
            if (f->Terminzeilen()[n].Beschreibung == beschreibung)
                return n;
        return -1;
    }
    void spielEingeben(const QString &mannschaft, const QDate &datum)
    {
        // As with neuerTermin, a refused match leaves the panel open and nothing is stored.
        f->SpielNeu();
        f->ESpielMannschaft->setText(mannschaft);
        f->ESpielDatum->setDate(datum);
        f->SpielOk();
    }

    FixedClock uhr{jetzt};
    std::unique_ptr<TAufgaben> f;
};

TEST_F(AufgabenTest, NewAppointmentIsStoredUnderTheGroupAndADescriptionInUseIsRefused)
{
    termin(QStringLiteral("Vorstand"), QStringLiteral("Sitzung"));
    f->AnsichtZeigen(1);
    // The refusal below rests on this choice: with "alle" selected, the description is compared
    // across groups.
    ASSERT_EQ(f->CGruppe->currentText(), QStringLiteral("alle"));

    // "alle": a description of any group is refused; the panel stays open, no row is added
    neuerTermin(QStringLiteral("Sitzung"));
    EXPECT_FALSE(f->PanelTermin->isHidden());
    // The panel still belongs to a row that was added for the new entry and has not been stored.
    EXPECT_TRUE(f->NeueZeile);
    f->TerminPanelSchliessen();
    EXPECT_EQ(f->Terminzeilen().size(), 1);   // the empty new row went with the panel

    // an empty description is refused as well
    neuerTermin(QString());
    EXPECT_FALSE(f->PanelTermin->isHidden());
    f->TerminPanelSchliessen();

    // a group without that description takes it
    f->CGruppe->addItem(QStringLiteral("Jugend"));
    // The chosen group becomes the group of the new entry, and the check for a used description is
    // confined to it. The item is added first because a combo box that is not editable ignores
    // setCurrentText for a text it does not list.
    f->CGruppe->setCurrentText(QStringLiteral("Jugend"));
    neuerTermin(QStringLiteral("Sitzung"));
    EXPECT_TRUE(f->PanelTermin->isHidden());
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE GRUPPE = 'Jugend' AND BESCHREIBUNG = 'Sitzung'")), 1);
    // Two rows in total, "Sitzung" once for Vorstand and once for Jugend; the two refused attempts
    // left nothing behind.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 2);
}

TEST_F(AufgabenTest, AChangeUpdatesItsRowInPlace)
{
    termin(QStringLiteral("Vorstand"), QStringLiteral("Sitzung"));
    termin(QStringLiteral("Vorstand"), QStringLiteral("Kasse"));
    f->AnsichtZeigen(1);
    // The row is looked up by its text, so the test does not depend on how the list orders the two
    // entries.
    const int zeile = zeileMit(QStringLiteral("Sitzung"));
    ASSERT_GE(zeile, 0);
    f->GridTermin->setCurrentCell(zeile, 0);
    f->TerminAendern();
    ASSERT_FALSE(f->PanelTermin->isHidden());
    EXPECT_EQ(f->EBeschreibung->text(), QStringLiteral("Sitzung"));

    // onto the description of another row of its group: refused
    f->EBeschreibung->setText(QStringLiteral("Kasse"));
    f->TerminOk();
    EXPECT_FALSE(f->PanelTermin->isHidden());

    // The panel is still open after the refusal, so this corrects the same edit and needs no
    // second TerminAendern.
    f->EBeschreibung->setText(QStringLiteral("Jahressitzung"));
    f->CBAufgabe->setChecked(true);
    f->TerminOk();
    EXPECT_TRUE(f->PanelTermin->isHidden());
    // Still two rows: the change has replaced the stored entry, not added another. The zero count
    // for the old text below confirms it.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE BESCHREIBUNG = 'Jahressitzung' AND AUFGABE "
                                  "AND GRUPPE = 'Vorstand'")),
              1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE BESCHREIBUNG = 'Sitzung'")), 0);

    // "Erledigt" flips the stored row
    f->GridTermin->setCurrentCell(zeileMit(QStringLiteral("Jahressitzung")), 0);
    f->TerminErledigt();
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE ERLEDIGT")), 1);
}

TEST_F(AufgabenTest, DeletingAsksPerRowAndCancelStops)
{
    for (const char *b : {"A", "B", "C"})
        termin(QStringLiteral("Vorstand"), QString::fromLatin1(b));
    f->AnsichtZeigen(1);
    // With three rows selected there would be three questions; the cancel on the first one ends
    // the run, so one message is counted and three rows stay.
    f->GridTermin->selectAll();
    {
        // Each run gets its own scripted dialogs in a block, so answers and counts do not carry
        // over to the next run.
        ScriptedDialogs d;
        d.antworten(mrAbbruch);
        f->TermineLoeschen();
        EXPECT_EQ(d.anzahl(DialogAnfrage::Meldung), 1);
    }
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 3);
    f->GridTermin->selectAll();
    {
        ScriptedDialogs d;
        // The answers are used up in order, one per row: yes, no, yes deletes two of the three and
        // keeps the middle one asked about.
        d.antworten(mrJa).antworten(mrNein).antworten(mrJa);
        f->TermineLoeschen();
        EXPECT_TRUE(d.letzte().zeile1.startsWith(QStringLiteral("Termin ")));
    }
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 1);
    EXPECT_EQ(f->Terminzeilen().size(), 1);
    f->GridTermin->selectAll();
    {
        ScriptedDialogs d;
        d.antworten(mrJa);
        // Deleting everything asks through the yes/no question and not through the per-row message
        // used above.
        f->TermineAllesLoeschen();
        EXPECT_EQ(d.anzahl(DialogAnfrage::FrageJaNein), 1);
    }
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 0);
}

TEST_F(AufgabenTest, TimeButtonsSnapToQuarterHoursAndRepeatWhileHeld)
{
    f->TerminNeu();
    struct Fall {
        QTime von;
        int taste;
        QTime nach;
    };
    // Button 1 moves to the next quarter hour, button 2 to the previous one. A time between
    // quarters goes to the nearest boundary in that direction, 9:50 to 10:00 or 9:45; a time on a
    // boundary moves a full quarter, 9:45 to 10:00 or 9:30. Past midnight the time wraps, from
    // 23:50 to 0:00 and from 0:00 back to 23:45.
    const Fall faelle[] = {
        {QTime(9, 50), 1, QTime(10, 0)}, {QTime(9, 45), 1, QTime(10, 0)}, {QTime(23, 50), 1, QTime(0, 0)},
        {QTime(9, 50), 2, QTime(9, 45)}, {QTime(9, 45), 2, QTime(9, 30)}, {QTime(0, 5), 2, QTime(0, 0)},
        {QTime(0, 0), 2, QTime(23, 45)},
    };
    for (const Fall &c : faelle) {
        f->ETerminZeit->setTime(c.von);
        // The step is made on the press itself. Releasing right away stops the repeat before it
        // can add another.
        f->ZeitTasteGedrueckt(c.taste);
        f->ZeitTasteLosgelassen();
        EXPECT_EQ(f->ETerminZeit->time(), c.nach) << c.von.toString().toStdString() << ' ' << c.taste;
    }
    // held: every tick of the repeat timer moves another quarter hour
    f->ETerminZeit->setTime(QTime(9, 50));
    f->ZeitTasteGedrueckt(1);
    EXPECT_EQ(f->ETerminZeit->time(), QTime(10, 0));
    // Runs the event loop so the repeat timer can fire, until the time has passed 10:00 or three
    // seconds are over.
    QTRY_VERIFY_WITH_TIMEOUT(f->ETerminZeit->time() > QTime(10, 0), 3000);
    f->ZeitTasteLosgelassen();
    const QTime stand = f->ETerminZeit->time();
    // How many repeats came in depends on the machine, so the check asks for a quarter boundary
    // and not for an exact time.
    EXPECT_EQ(stand.minute() % 15, 0);
    QTest::qWait(300);
    EXPECT_EQ(f->ETerminZeit->time(), stand);   // released: no further steps
}

TEST_F(AufgabenTest, FilterKindsFromTheMenuAndTheCalendar)
{
    // Stores an entry directly, with date, time and both flags free to choose, which the fixture's
    // termin does not offer.
    auto zeile = [this](const char *b, QDate d, QTime t, bool aufgabe, bool erledigt) {
        TTerminZeile z;
        z.Gruppe = QStringLiteral("Vorstand");
        z.Beschreibung = QString::fromLatin1(b);
        z.Datum = d;
        z.Zeit = t;
        z.Aufgabe = aufgabe;
        z.Erledigt = erledigt;
        TerminSpeichern(db(), z);
    };
    // Four plain entries lie around the clock's 9:30: one earlier, one at that very minute, one
    // later, one tomorrow. Two tasks, one open and one done, lie two days back.
    const QDate h = jetzt.date();
    zeile("frueh", h, QTime(8, 0), false, false);
    zeile("jetzt", h, QTime(9, 30), false, false);
    zeile("spaet", h, QTime(11, 0), false, false);
    zeile("morgen", h.addDays(1), QTime(11, 0), false, false);
    zeile("offen", h.addDays(-2), QTime(8, 0), true, false);
    zeile("fertig", h.addDays(-2), QTime(8, 0), true, true);
    f->AnsichtZeigen(1);
    // A filter hides rows but leaves them in Terminzeilen, so the list has to be asked row by row
    // which ones are visible.
    auto gezeigt = [this] {
        QStringList l;
        for (int n = 0; n < f->Terminzeilen().size(); ++n)
            if (f->TerminSichtbar(n))
                l << f->Terminzeilen()[n].Beschreibung;
        return l;
    };
    EXPECT_EQ(gezeigt().size(), 6);
    f->TerminfilterWaehlen(3);
    // Kind 3 keeps what is still to come on the shown day. "jetzt" at exactly 9:30 is not counted
    // as coming, and "morgen" belongs to another day.
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("spaet")});
    EXPECT_EQ(f->LAnzeige->text(), QStringLiteral("kommende Termine"));
    f->TerminfilterWaehlen(2);
    // Kind 2 is the counterpart, the part of the day already past. The 9:30 entry is missing here
    // too, so both comparisons are strict.
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("frueh")});
    f->TerminfilterWaehlen(13);
    // Kind 13 keeps open tasks regardless of the day: "offen" is two days old and still shown,
    // "fertig" is dropped because it is done.
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("offen")});
    // a day picked in the calendar re-applies the kind for that day
    f->TerminfilterWaehlen(3);
    f->KalenderDatumUebernehmen(h.addDays(1));
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("morgen")});
    EXPECT_EQ(f->AnsichtDatumTermine, h.addDays(1));
    EXPECT_EQ(f->LDatumZeit->text(), QStringLiteral("15.03.2026"));
    f->TerminfilterWaehlen(0);
    // Kind 0 lifts the filter altogether, so the day picked before no longer matters and the six
    // entries are back.
    EXPECT_EQ(gezeigt().size(), 6);
    // a double click on a day opens a new entry of that day
    f->KalenderNeuerTermin(h.addDays(5));
    EXPECT_FALSE(f->PanelTermin->isHidden());
    EXPECT_EQ(f->ETerminDatum->date(), h.addDays(5));
}

TEST_F(AufgabenTest, AMatchOnADayTheTeamPlaysIsRefusedNewAndChanged)
{
    f->AnsichtZeigen(2);
    const QString h1 = QStringLiteral("Herren 1");
    spielEingeben(h1, QDate(2026, 3, 14));
    EXPECT_TRUE(f->PanelSpielplan->isHidden());
    // Team and day together identify a match. The same pair again is refused, while the 21st for
    // the same team is accepted below.
    spielEingeben(h1, QDate(2026, 3, 14));
    EXPECT_FALSE(f->PanelSpielplan->isHidden());   // refused, the panel stays
    f->SpielPanelSchliessen();
    spielEingeben(h1, QDate(2026, 3, 21));
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    EXPECT_EQ(f->Spielzeilen().size(), 2);

    // the second match moved onto the first one's day: refused, the stored rows stay
    f->GridSpielplan->setCurrentCell(1, 0);
    // Opens the match of the 21st, which stands in the second row, for changing.
    f->SpielAendern();
    f->ESpielDatum->setDate(QDate(2026, 3, 14));
    f->SpielOk();
    EXPECT_FALSE(f->PanelSpielplan->isHidden());
    // The panel stayed open after the refusal, so a free day can be set in the same edit, along
    // with a new time.
    f->ESpielDatum->setDate(QDate(2026, 3, 28));
    f->ESpielZeit->setTime(QTime(19, 0));
    f->SpielOk();
    EXPECT_TRUE(f->PanelSpielplan->isHidden());
    // The match of the 21st has moved to the 28th; a third row would mean the change was stored as
    // a new match.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE DATUM = '2026-03-28' AND ZEIT = '19:00'")), 1);
}

TEST_F(AufgabenTest, ClipboardMovesAndStoresMatches)
{
    f->AnsichtZeigen(2);
    f->PopupSpielplanAktualisieren();
    // Nothing has been copied or cut yet, so there is nothing to paste.
    EXPECT_FALSE(f->MSpEinfuegen->isEnabled());
    spielEingeben(QStringLiteral("Herren 1"), QDate(2026, 3, 14));
    // The same day as the match before, but another team, so this is no clash.
    spielEingeben(QStringLiteral("Damen 1"), QDate(2026, 3, 14));
    f->GridSpielplan->selectAll();
    f->PopupSpielplanAktualisieren();
    EXPECT_TRUE(f->MSpAllesLoeschen->isEnabled());

    // The earlier selectAll would make the copy take both matches; from here on just the first row
    // is selected.
    f->GridSpielplan->clearSelection();
    f->GridSpielplan->setCurrentCell(0, 0);
    f->SpielKopieren();
    {
        // a copy pasted onto the same team and day is refused with a notice
        ScriptedDialogs d;
        f->SpielEinfuegen();
        EXPECT_EQ(d.anzahl(DialogAnfrage::Hinweis), 1);
    }
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    // Cutting takes the match out of the table as well as the list. The team's day is free again,
    // so the paste that was refused above now goes through.
    f->SpielAusschneiden();
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 1);
    EXPECT_EQ(f->Spielzeilen().size(), 1);
    f->SpielEinfuegen();
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    // Reads the list again from the database, so a match that had been pasted into the grid alone
    // would be missing.
    f->AnsichtZeigen(2);
    EXPECT_EQ(f->Spielzeilen().size(), 2);   // the pasted match was stored
}

// Stands in for the import dialog. A test fills Ergebnis with the rows the user would have picked,
// and Auswahl keeps the column names the window offered.
class TImportAttrappe : public IDatenImport {
public:
    TImportErgebnis Ergebnis;
    QStringList Auswahl;
    bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) override
    {
        Auswahl = auswahl;
        ergebnis = Ergebnis;
        // Returns true, as if the user had confirmed the import.
        return true;
    }
};

TEST_F(AufgabenTest, ImportStoresTheCompleteRowsInOneTransaction)
{
    const QString h1 = QStringLiteral("Herren 1");
    // A match already stored for the team. The import runs with Hinzufuegen off, so this one is
    // expected to give way to the imported rows.
    SpielplanEintragSpeichern(db(), TSpielZeile{QDate(2026, 1, 10), QTime(15, 0), h1, QStringLiteral("KSV"), true, true},
                              QString(), QDate());
    // Three rows, numbered from 1 to 3, with columns in an order of their own that the names in
    // Spalten explain. The second row has no date and therefore cannot be stored.
    TImportAttrappe import;
    import.Ergebnis.Hinzufuegen = false;
    import.Ergebnis.Von = 1;
    import.Ergebnis.Bis = 3;
    import.Ergebnis.Spalten = {QStringLiteral("Mannschaft"), QStringLiteral("Datum"), QStringLiteral("Zeit"),
                               QStringLiteral("Gast"), QStringLiteral("undefiniert")};
    import.Ergebnis.Zeilen = {{h1, QStringLiteral("04.04.2026"), QStringLiteral("15:00"), QStringLiteral("KSV"), QString()},
                              {h1, QString(), QStringLiteral("15:00"), QStringLiteral("TSV"), QString()},
                              {h1, QStringLiteral("11.04.2026"), QStringLiteral("16:30"), QStringLiteral("SKC"), QString()}};
    TPortErsatz<decltype(DatenImport), IDatenImport> ersatz(DatenImport, &import);
    f->AnsichtZeigen(2);
    f->CMannschaft->addItem(h1);
    f->CMannschaft->setCurrentText(h1);
    {
        ScriptedDialogs d;
        f->SpielplanImportierenClick();
        EXPECT_EQ(d.anzahl(DialogAnfrage::Hinweis), 1);   // one row skipped
    }
    EXPECT_EQ(import.Auswahl.first(), QStringLiteral("undefiniert"));
    // Two rows: the January match is gone and the two complete ones are in. Had the import added
    // to the schedule, there would be three.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE DATUM = '2026-04-11' AND GAST = 'SKC'")), 1);
    EXPECT_EQ(f->Spielzeilen().size(), 2);

    // a row the database refuses: a message, the stored rows stay whole
    dbs().Sql(TDbArt::Club, QStringLiteral("CREATE EXCEPTION NEIN 'nein'"));
    // The trigger refuses the match against SKC, the last of the two usable rows, so the failure
    // comes after the KSV row has had its turn.
    dbs().Sql(TDbArt::Club, QStringLiteral("CREATE TRIGGER SPIELPLAN_NEIN FOR SPIELPLAN BEFORE INSERT AS BEGIN "
                                           "IF (NEW.GAST = 'SKC') THEN EXCEPTION NEIN; END"));
    {
        ScriptedDialogs d;
        f->SpielplanImportierenClick();
        EXPECT_EQ(d.anzahl(DialogAnfrage::Hinweis), 1);
    }
    // The import replaces the schedule, so a half-finished run would show as a different count:
    // with the old rows removed and just KSV stored, one would be left.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
}

TEST_F(AufgabenTest, ExportWritesTheListAsWebPage)
{
    f->AnsichtZeigen(2);
    spielEingeben(QStringLiteral("Herren 1"), QDate(2026, 3, 14));
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("plan.html"));
    ScriptedDialogs dialoge;
    // Answers the file dialog with a path in the temporary directory, which is removed together
    // with its contents at the end of the test.
    dialoge.dateiAntworten(datei);
    ASSERT_TRUE(f->SpielplanExportieren());
    QFile html(datei);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Herren 1")));
    // The page shows the date in the German form of the lists, not in the form the database uses.
    EXPECT_TRUE(inhalt.contains(QStringLiteral("14.03.2026")));
}

} // namespace

namespace {

TEST_F(AufgabenTest, OnlyTheAdministratorStoresTheColumnLayout)
{
    // A reference into the shared layouts, not a copy, so the lines below change the layout the
    // program uses. The copy in vorher is written back at the end.
    TGridDef &layout = SpaltenLayouts(13);
    const TGridDef vorher = layout;
    for (int n = 1; n <= 31; ++n)
        layout.Wert[n] = -1;   // nothing stored: the columns as designed
    // The window from SetUp was built before the layout was emptied; a new one is needed that
    // starts with the columns as designed.
    f = std::make_unique<TAufgaben>(&db());
    f->AnsichtZeigen(1);
    f->GridTermin->setColumnWidth(2, 222);
    // Both users carry the same second value, true, so the name alone decides whether the layout
    // is stored.
    AngemeldeterBenutzer = {QStringLiteral("Kassierer"), true};
    f->SpaltenFestlegen();
    EXPECT_EQ(layout.Wert[3], -1);
    AngemeldeterBenutzer = {QStringLiteral("administrator"), true};
    f->SpaltenFestlegen();
    // The entry for a column stands one place further on, column 2 in Wert[3]. It packs width and
    // position into one number: 222 * 100 + 2 gives 22202.
    EXPECT_EQ(layout.Wert[3], 222 * 100 + 2);
    // Column 3 is hidden and counts with width 0, so 0 * 100 + 3 leaves 3.
    EXPECT_EQ(layout.Wert[4], 3);   // the hidden text column keeps only its place
    AngemeldeterBenutzer = {};
    layout = vorher;
}

// What the print menus hand to the print layer and the texts of the club.
class TAusgabeProtokoll : public IAufgabendruck, public IKindtexte {
public:
    // One text per logged call, in the order of the calls, with the kind of output as its number.
    // A test can thus compare a whole call as a single string.
    QStringList Aufrufe;
    // The matches handed over with the last schedule, kept apart because the text in Aufrufe does
    // not show them.
    QList<TSpielZeile> Zeilen;
    void Adresskarte(const QString &projekt, TAdressAusgabe wie, const QString &titel) override
    {
        Aufrufe << QStringLiteral("Karte %1 %2 %3").arg(projekt).arg(int(wie)).arg(titel);
    }
    void Spielplan(const QList<TSpielZeile> &zeilen, const QString &mannschaft, TAdressAusgabe wie,
                   const QString &titel) override
    {
        Zeilen = zeilen;
        Aufrufe << QStringLiteral("Spielplan %1 %2 %3").arg(mannschaft).arg(int(wie)).arg(titel);
    }
    void DeckblattBearbeiten() override { Aufrufe << QStringLiteral("Deckblatt"); }
    void MailtextBearbeiten() override { Aufrufe << QStringLiteral("Mailtext"); }
    void ClubMail() override { Aufrufe << QStringLiteral("Mail"); }
    // The interface demands these two methods; they leave no entry in the log.
    void SerienbriefDialog() override {}
    void SerienbriefVorlage() override {}
};

TEST_F(AufgabenTest, PrintMenusPrintTheCardInViewOneAndTheScheduleInViewTwo)
{
    TAusgabeProtokoll p;
    // The log implements two interfaces and is put at two ports. The casts pick the matching
    // interface pointer, from which the template arguments are deduced.
    TPortErsatz druck(Aufgabendruck, static_cast<IAufgabendruck *>(&p));
    TPortErsatz texte(Kindtexte, static_cast<IKindtexte *>(&p));
    const auto menue = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(menue(f->PopupDruck), (QStringList{"Drucker...", "Fax...", "eMail...", "Deckblatt...", "Mailtext..."}));
    EXPECT_EQ(menue(f->PopupVorschau), (QStringList{"Drucker...", "Fax..."}));
    EXPECT_EQ(menue(f->PopupFormular), (QStringList{"Drucker...", "Fax..."}));

    // (kind of output 0 print, 1 preview, 2 designer)
    const struct {
        // In view 2 the printer entries for print and preview bring out the schedule, but the fax
        // entries and the designer still work on the address card.
        int ansicht;
        QAction *aktion;
        // The expected log entry, read as UTF-8 because some titles contain an umlaut.
        const char *aufruf;
    } faelle[] = {
        {1, f->MDruckDrucker, "Karte Adresse.crd 0 drucke Adresse"},
        {1, f->MVorschauDrucker, "Karte Adresse.crd 1 Vorschau für Adresse..."},
        {2, f->MDruckDrucker, "Spielplan alle 0 Drucke Spielplan"},
        {2, f->MVorschauDrucker, "Spielplan alle 1 Vorschau Spielplan"},
        {2, f->MDruckFax, "Karte AdresseFax.crd 0 Fax an Adresse"},
        {2, f->MVorschauFax, "Karte AdresseFax.crd 1 Faxvorschau für Adresse..."},
        {2, f->MFormularDrucker, "Karte Adresse.crd 2 Formular Adresse"},
        {1, f->MFormularFax, "Karte AdresseFax.crd 2 Fax an Adresse"},
        {2, f->MDruckEmail, "Mail"},
        {1, f->MDruckDeckblatt, "Deckblatt"},
        {2, f->MDruckMailtext, "Mailtext"},
    };
    // The later match is entered first, so the order of entry differs from the order by date when
    // the rows are compared at the end.
    spielEingeben(QStringLiteral("Herren 1"), QDate(2026, 3, 21));
    spielEingeben(QStringLiteral("Herren 1"), QDate(2026, 3, 7));
    for (const auto &c : faelle) {
        f->AnsichtZeigen(c.ansicht);
        // The log is emptied before each trigger. Comparing it as a whole then also shows that the
        // entry made exactly one call.
        p.Aufrufe.clear();
        c.aktion->trigger();
        EXPECT_EQ(p.Aufrufe, QStringList{QString::fromUtf8(c.aufruf)}) << c.aufruf;
    }
    // the schedule goes out as the list holds it
    f->AnsichtZeigen(2);
    f->MDruckDrucker->trigger();
    // The loop below indexes both lists with the same number, so unequal sizes have to end the
    // test here.
    ASSERT_EQ(p.Zeilen.size(), f->Spielzeilen().size());
    for (int n = 0; n < p.Zeilen.size(); ++n)
        EXPECT_EQ(p.Zeilen[n].Datum, f->Spielzeilen()[n].Datum);
}

TEST_F(AufgabenTest, TheListsTakeTheProgramListFont)
{
    const TFontDef vorher = TabelleFont;
    TabelleFont = {QStringLiteral("Tahoma"), 0, 13, 0};
    // The font is read while the window is built, so a new window is made with the changed global.
    // The old value can go back right after, before anything is checked.
    f = std::make_unique<TAufgaben>(&db());
    TabelleFont = vorher;
    for (QTableWidget *g : {f->GridTermin, f->GridSpielplan}) {
        EXPECT_EQ(g->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(g->font().pointSize(), 13);
        // The header has a font of its own and has to follow the list.
        EXPECT_EQ(g->horizontalHeader()->font().pointSize(), 13);
    }
    // the match list's running numbers start at 1 and follow the selection
    f->GridSpielplan->setRowCount(2);
    // The rows have no header items, so this number comes from the model's default, which is the
    // row index plus one.
    EXPECT_EQ(f->GridSpielplan->model()->headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_TRUE(f->GridSpielplan->verticalHeader()->highlightSections());
}

} // namespace
