// The individual competition window as the running program reaches it: a new competition from
// the main window, saved into the club database and loaded back, its starter list, teams, lane
// allocation, list filter and the restore of its automatic copy.
#include "main_fixture.h"

#include "app/main/anzeigebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/spielausgabedienst.h"
#include "app/main/portverdrahtung.h"
#include "app/main/startverbindungen.h"
#include "app/ports.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/individual/mannschaftendialog.h"
#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/individual/wettkmannschaften.h"
#include "competitions/teamgame/mannschaftsbericht.h"
#include "competitions/teamgame/spielausgabe.h"
#include "data/db/datenbank.h"
#include "engine/datenbankports.h"
#include "engine/ports.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "engine/windows/wettkampfliste.h"
#include "foundation/delphitime.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/results/einzelergebnis.h"
#include "platform/report/berichtdruck.h"
#include "printing/auswahlformular.h"
#include "printing/druckvorschau.h"
#include "report/pdfhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QMenu>

namespace {

// Fixture that puts temporary databases and known default settings in the place of the program's
// globals and restores them afterwards. The tests work on the real main window: neu() opens the
// competition window by its menu command, ausfuellen() fills it through its fields,
// belegungVorbereiten() writes the slot's data directly, and zaehlen() looks into the club tables
// past the window's own code.
class WettkampfdatenTest : public HauptfensterTest {
protected:
    // The temporary database, the throw defaults and the starter limit are all set before
    // UntersystemeVerbinden() runs, so the wiring never meets the values from outside the test.
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        Datenbank = &m_dbs.Db();
        m_wurf = VorwWurf;
        m_probe = VorwProbe;
        VorwWurf = QStringLiteral("120 Wurf");
        VorwProbe = QStringLiteral("5 Wurf");
        m_spielerMax = SpielerMax;
        // The scroll limits checked in ZeilenbefehleUndMenues follow from this number: with twelve
        // rows visible, the last possible first row is 100 - 11 = 89.
        SpielerMax = 100;
        UntersystemeVerbinden();
        // Copied only after the wiring, so TearDown() puts back the dialogs as the wiring left
        // them. Tests replace LadenBestaetigen with lambdas that refer to their own locals, which
        // must not stay behind.
        m_dialoge = WettkampfDateiDialoge();
    }
    // Undoes SetUp() with the window going first: it and the list are released while Datenbank
    // still points to the temporary databases. The member m_dbs itself lives until the fixture
    // object is destroyed, after this method.
    void TearDown() override
    {
        WettkampfDateiDialoge() = m_dialoge;
        // The cast gives null when a test has already closed the window, and deleting null does
        // nothing.
        delete dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
        DatenlisteLoesen();   // the list's data set belongs to this test's databases
        SpielerMax = m_spielerMax;
        VorwWurf = m_wurf;
        VorwProbe = m_probe;
        Datenbank = m_alt;
        HauptfensterTest::TearDown();
    }
    // Returns the first column of the first row, or -1 when there is no row. A COUNT query yields
    // a row even on an empty table, so -1 means the query failed and cannot be mistaken for
    // "nothing stored". A failed query is also reported with its SQL text.
    int zaehlen(const QString &sql)
    {
        QSqlQuery q(m_dbs.Db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Opens the window the way a user does and finds it again by its child window number. It can
    // return null after recording the failure, because a fatal assertion is not possible in a
    // function with a return value; callers therefore check the result before using it.
    TWettkampfdaten *neu()
    {
        Main->Ausfuehren(QStringLiteral("MWettkNeu"));
        auto *f = dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
        EXPECT_NE(f, nullptr) << "the command opens the competition window";
        return f;
    }
    // Header, three starters with team scoring and two teams, as typed into the window.
    void ausfuellen(TWettkampfdaten &f)
    {
        f.EWettknr->setText(QStringLiteral("7"));
        f.EKurzname->setText(QStringLiteral("Pokal"));
        f.EWettkampf->setText(QStringLiteral("Stadtpokal"));
        f.CBMannschaftswertung->setChecked(true);
        // The teams are created before the starters are typed, so the team names entered in the
        // rows below refer to teams that already exist.
        TMannschaften d(&f);
        d.FormActivate();
        for (const char *team : {"Blau", "Rot"}) {
            d.MannschaftNeuClick();
            d.CName->setCurrentText(QString::fromLatin1(team));
            d.BtnOk->click();
        }
        f.AnsichtZeigen(2);
        for (int r = 1; r <= 3; ++r) {
            // Key events are used instead of setText(), because a line edit emits textEdited only
            // for input by the user. The starter and team counts that the tests expect come from
            // this typing.
            QTest::keyClicks(f.EStarterName[r], QStringLiteral("N%1").arg(r));
            // Rows 1 and 2 go to "Blau" and row 3 to "Rot", so both teams have at least one
            // starter.
            QTest::keyClicks(f.EMannschaft[r], r == 3 ? QStringLiteral("Rot") : QStringLiteral("Blau"));
        }
        f.AnsichtZeigen(1);
    }
    // Lanes 1 and 2, four sets a change, 20 minutes a heat, no trial, from 09:00 on 1 May 2026;
    // `anzahl` ready starters S1, S2, ... on lane 1, then lane 2.
    static void belegungVorbereiten(TWettkDef &w, int anzahl)
    {
        w.ErsteBahnPlan = 1;
        w.LetzteBahnPlan = 2;
        w.SaetzeProWechsel = 4;
        w.Wurfzeit = 20;
        w.ProbeWert1 = w.ProbeWert2 = 0;
        // The full date matters as well as the time: StartzeitUndPauseUeberDieEingabe checks that
        // entering a new time keeps the day.
        w.Startzeit = delphitime::fromDateTime(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
        w.StarterAnzahl = anzahl;
        for (int k = 1; k <= anzahl; ++k) {
            TSpielerDef &s = w.Spieler[k];
            s.Name = QStringLiteral("S%1").arg(k);
            s.Spielername.setText(s.Name);
            s.Startbereit = 1;
            // Every starter gets the same order, lane 1 and then lane 2. With more than one
            // starter they meet on lane 1, so a test that wants a clean plan must change the order
            // of the others.
            s.Startfolge[1] = 1;
            s.Startfolge[2] = 2;
        }
    }
    TTempDatenbanken m_dbs;
    TDatenbank *m_alt = nullptr;
    QString m_wurf, m_probe;
    int m_spielerMax = 0;
    TDateiDialoge m_dialoge;
};

} // namespace

// Takes one slot through its whole life: created, filled, saved, emptied and loaded back. The
// reference w stays in use throughout, since both the new record and the loaded one go into the
// same slot.
TEST_F(WettkampfdatenTest, NeuSpeichernUndMitErgebnissenLaden)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    // the engine's run-state display of the new slot names it in the status bar
    EXPECT_EQ(Main->LStatus1->text(), AktWettk()->Bezeichnung.left(50));
    EXPECT_EQ(Datenliste->Tabelle(), QStringLiteral("WETTKAMPF"));
    // The navigation's "Einzelkegeln" entries show the window's pages.
    for (const auto &[eintrag, seite] : {std::pair{"Starterliste", 2}, std::pair{"Bahnbelegung", 3}, std::pair{"Wettkampfdaten", 1}}) {
        // "Wettkampfdaten" comes last, so every step has to change the page, and the window is
        // back on page 1 before it is filled in.
        Main->KategorieAusfuehren(QStringLiteral("Einzelkegeln"), QString::fromLatin1(eintrag));
        EXPECT_EQ(f->Seite(), seite) << eintrag;
    }
    EXPECT_TRUE(BefehlVorhanden(QString::fromLatin1(Befehl::MWettkRestore)));
    ausfuellen(*f);
    TWettkDef &w = *AktWettk();
    // The window writes through to the slot while fields are edited; the counts are right here
    // before anything has been saved.
    EXPECT_EQ(w.StarterAnzahl, 3);
    EXPECT_EQ(w.Wertungsart, TWertungsart::Mannschaft);
    EXPECT_EQ(w.MannschaftAnzahl, 2);
    EXPECT_EQ(w.Geaendert, 1);

    ScriptedDialogs d;
    // A single "yes" is queued for the question that the save command asks; its text is checked
    // afterwards.
    d.antworten(mrJa);
    f->MDatenbank->trigger();
    EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Wettkampf in die Datenbank speichern !"));
    // A save spreads over three tables: one competition row, three starter rows tied to it by kind
    // and short name, and two team rows.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM WETTKAMPF WHERE KURZNAME = 'Pokal'"), 1);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Wettk' AND WETTKNAME = 'Pokal'"), 3);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHDATEN WHERE WETTK = 'Pokal'"), 2);
    // Saving clears the slot's change mark, which the input had set to 1 above.
    EXPECT_EQ(w.Geaendert, 0);

    // A new competition, then the stored one taken over from the list with its results.
    KindBefehlSenden(cbNeuerDatensatz);
    // The slot and the fields must be empty at this point, otherwise the values found after
    // loading could simply be left over from the input instead of coming from the database.
    EXPECT_EQ(w.StarterAnzahl, 0);
    EXPECT_EQ(w.MannschaftAnzahl, 0);
    EXPECT_TRUE(f->EKurzname->text().isEmpty());
    EXPECT_TRUE(f->EWettknr->text().isEmpty());
    // The row was added after the list was first opened, so the list is refreshed before it is
    // searched for "Pokal".
    Datenliste->Aktualisieren();
    ASSERT_TRUE(Datenliste->Positionieren(QStringLiteral("KURZNAME"), QStringLiteral("Pokal")));
    QStringList gefragt;
    // Takes the place of the load options dialog: it ticks the results box, notes its caption and
    // confirms by returning true. The list gefragt also shows that the question came exactly once.
    WettkampfDateiDialoge().LadenBestaetigen = [&gefragt](THinweisLaden &h) {
        gefragt << h.CBErgebnisse->text();
        h.CBErgebnisse->setChecked(true);
        return true;
    };
    KindBefehlSenden(cbDatensatzLaden);
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("mit Ergebnissen laden")});
    EXPECT_EQ(w.Kurzname, QStringLiteral("Pokal"));
    EXPECT_EQ(w.StarterAnzahl, 3);
    EXPECT_EQ(w.MannschaftAnzahl, 2);
    EXPECT_EQ(WettkMannschaft(w, 1).Name, QStringLiteral("Blau"));
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Pokal"));
    // The third row proves that the starters reached the visible fields, not just the slot's data.
    EXPECT_EQ(f->EStarterName[3]->text(), QStringLiteral("N3"));
    EXPECT_TRUE(f->CBMannschaftswertung->isChecked());
}

// The starter list's column captions stand over their fields: each caption starts where its
// column's fields start and fits over them, also with the scroll bar beside the rows.
TEST_F(WettkampfdatenTest, SpaltenkoepfeStehenUeberIhrenFeldern)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    // Positions are only meaningful after the layout has run, so the window is shown, the page
    // chosen and the pending events processed before anything is measured.
    Main->showMaximized();
    f->AnsichtZeigen(2);
    QCoreApplication::processEvents();
    // The order must match Kopfzeile, as both are walked with the same index. The start number is
    // measured by its parent widget, which fills the column's cell; the other entries are the
    // fields themselves.
    const QWidget *felder[] = {f->EStartnr[1]->parentWidget(), f->EStarterName[1], f->EStarterVorname[1],
                               f->EStarterPassnr[1], f->CGruppeZeile[1], f->EMannschaft[1], f->EStartfolge[1]};
    ASSERT_EQ(f->Kopfzeile.size(), 7);
    for (int c = 0; c < 7; ++c) {
        auto *kopf = qobject_cast<QWidget *>(f->Kopfzeile[c]);
        ASSERT_TRUE(kopf);
        SCOPED_TRACE(kopf->property("text").toString().toStdString());
        // Caption and field have different parents, so their own coordinates cannot be compared.
        // Both left edges are mapped to the common top-level window first.
        const QPoint k = kopf->mapTo(f->PanelHeader->window(), QPoint(0, 0));
        const QPoint e = felder[c]->mapTo(f->PanelHeader->window(), QPoint(0, 0));
        EXPECT_EQ(k.x(), e.x());
        // The size hint is the width the caption needs, not the width it was given. A field 80
        // pixels wide that starts at the same x therefore allows a hint of up to 80.
        EXPECT_LE(k.x() + kopf->sizeHint().width(), e.x() + felder[c]->width());
        EXPECT_LT(k.y(), e.y());
    }
}

// Saving without a competition number is refused with a message, whether or not a short name is
// present, and leaves no row behind. The second pass, with both fields empty, shows that the
// number is the one complained about.
TEST_F(WettkampfdatenTest, OhneNummerWirdNichtsGeschrieben)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    for (const char *kurzname : {"Pokal", ""}) {
        // Created anew in each pass, so letzte() can only return a message from that pass.
        ScriptedDialogs d;
        f->EWettknr->clear();
        f->EKurzname->setText(QString::fromLatin1(kurzname));
        EXPECT_FALSE(f->WettkampfInDatenbankSpeichern());
        EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Wettkampfnummer fehlt !"));
    }
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM WETTKAMPF"), 0);
}

// Follows one lane plan through its outlets: the table on page 3, the start time lookup used for
// printing, a click on a cell, and the exported workbook. All are expected to agree on the same
// heats.
TEST_F(WettkampfdatenTest, BahnbelegungZeitenUndExport)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    belegungVorbereiten(w, 3);   // starters 1 and 2 both begin on lane 1
    // The pause is a program-wide default outside the slot, so it is kept here and put back at the
    // end of the test.
    const int pause = VorwPause;
    VorwPause = 10;
    f->AnsichtZeigen(3);
    QStandardItemModel *g = f->Modell;
    ASSERT_GE(g->rowCount(), 6);
    QStringList zeiten;
    for (int i = 0; i < 6; ++i)
        zeiten << g->item(i, 0)->text();
    // A heat takes 20 minutes, and the pause of 10 falls after the first and the fifth row: 09:00
    // + 20 + 10 = 09:30, then steps of 20 up to 10:30, then 10:30 + 20 + 10 = 11:00.
    EXPECT_EQ(zeiten, (QStringList{"09:00", "09:30", "09:50", "10:10", "10:30", "11:00"}));
    EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("mehrfach belegt"));
    // the lane booking rows of a print read the heats of the active window
    double start = 0;
    // The index counts from 0 like the table rows, so 1 means the second heat.
    EXPECT_TRUE(BelegungStartzeit(1, start));
    // The time comes back as a fraction of a day. 09:30 is 9.5 / 24, which times 86400000 gives
    // 34200000 milliseconds; rounding keeps a tiny floating-point error from ending up one
    // millisecond short.
    EXPECT_EQ(QTime::fromMSecsSinceStartOfDay(qRound(start * 86400000.0)), QTime(9, 30));
    // The number of rows is the first index past the end and must be refused.
    EXPECT_FALSE(BelegungStartzeit(int(f->Belegung.Zeilen.size()), start));
    f->BelegungZelleKlick(0, 1);
    EXPECT_EQ(AktSpielerNr, 0) << "a cell of two starters selects nobody";

    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Bahnbelegung.xlsx"));
    {
        ScriptedDialogs dialoge;
        // The file dialog is answered with a path in the temporary folder, while the name it
        // proposed is kept for the check below.
        dialoge.dateiAntworten(datei);
        ASSERT_TRUE(f->BahnbelegungExportierenClick());
        ASSERT_EQ(dialoge.dateiVorschlaege().size(), 1u);
        EXPECT_TRUE(dialoge.dateiVorschlaege()[0].endsWith(QStringLiteral("Bahnbelegung.xlsx")));
    }
    QProcess pr;
    // The workbook is read back with a separate library rather than the program's own code.
    // range(2,8) covers sheet rows 2 to 7, the six heats below the heading row, and joins their
    // first column with commas.
    pr.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
             {"-c", "import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active;"
                    "print(','.join(str(ws.cell(r,1).value) for r in range(2,8)))",
              datei});
    ASSERT_TRUE(pr.waitForFinished(30000));
    // trimmed() removes the line end that print adds; the list must equal the times shown in the
    // table.
    EXPECT_EQ(QString::fromUtf8(pr.readAllStandardOutput()).trimmed(),
              QStringLiteral("09:00,09:30,09:50,10:10,10:30,11:00"))
        << pr.readAllStandardError().toStdString();
    VorwPause = pause;
}

// In pair bowling the teams arise from the starter rows themselves: rows 1 and 2 form one pair,
// rows 3 and 4 the next, named after their players. The second half renames such a pair in the
// teams dialog.
TEST_F(WettkampfdatenTest, PaareUndUmbenennen)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    // The scoring kind is set before the names are typed, since the pairs are formed as the rows
    // are filled.
    w.Wertungsart = TWertungsart::Paarkegeln;
    w.VornameVorNachname = 0;
    f->AnsichtZeigen(2);
    QTest::keyClicks(f->EStarterName[1], QStringLiteral("N1"));
    QTest::keyClicks(f->EStarterName[2], QStringLiteral("N2"));
    QTest::keyClicks(f->EStarterName[3], QStringLiteral("N3"));
    QTest::keyClicks(f->EStarterName[4], QStringLiteral("N4"));
    ASSERT_EQ(w.MannschaftAnzahl, 2);
    EXPECT_EQ(WettkMannschaft(w, 2).Name, QStringLiteral("N3-N4"));
    EXPECT_EQ(WettkMannschaft(w, 2).Text2, QStringLiteral("N3  -  N4"));
    EXPECT_EQ(WettkMannschaft(w, 2).Spieler, 2);
    EXPECT_EQ(f->EMannschaft[3]->text(), QStringLiteral("N3-N4")) << "the partner's row is redrawn";

    // "Ändern" refuses the name of another team; the sorted list still changes the right team.
    TMannschaften d(f);
    d.FormActivate();
    d.KopfKlick(0);
    // The first click on the column sorts upwards and the second downwards, so the visible row
    // differs from the team number. Code that took the row for the number would rename team 1.
    d.KopfKlick(0);   // descending: row 0 is team 2
    ASSERT_EQ(d.Teamnummer(0), 2);
    d.Liste->setCurrentIndex(d.Modell->index(0, 0));
    d.AendernClick();
    // This name belongs to team 1, so the change must be refused and team 2 must keep its own.
    d.CName->setCurrentText(QStringLiteral("N1-N2"));
    d.BtnOk->click();
    EXPECT_TRUE(d.PanelOffen()) << "refused: the panel stays open";
    EXPECT_EQ(WettkMannschaft(w, 2).Name, QStringLiteral("N3-N4"));
    // The panel is still open after the refusal, so the second attempt needs no new call of
    // AendernClick().
    d.CName->setCurrentText(QStringLiteral("Paar 2"));
    d.BtnOk->click();
    EXPECT_EQ(WettkMannschaft(w, 2).Name, QStringLiteral("Paar 2"));
    EXPECT_EQ(WettkMannschaft(w, 1).Name, QStringLiteral("N1-N2"));
}

// The filter button works as a switch: the first click builds a condition from the filled fields
// and applies it, the next one removes it. The rows are inserted directly, so the expected counts
// are known: one for SVG, three without a filter.
TEST_F(WettkampfdatenTest, FilterNachClubUndAnfuehrungszeichen)
{
    for (const auto &[name, club] : {std::pair{"A", "KSC"}, std::pair{"B", "SVG"}, std::pair{"C", "KSC"}})
        m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO WETTKAMPF (KURZNAME, CLUB, GRUPPE) VALUES ('%1', '%2', 'G')")
                                    .arg(QString::fromLatin1(name), QString::fromLatin1(club)));
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    // Fields that may hold defaults of the new competition are emptied, because each filled one
    // could add a condition; only the club is to remain.
    f->EKurzname->clear();
    f->EWettkampf->clear();
    f->CGruppe->setCurrentText(QString());
    f->EClub->setText(QStringLiteral("SVG"));
    f->FilterKlick();
    EXPECT_EQ(f->EFilter->text(), QStringLiteral("(CLUB LIKE 'SVG')"));
    EXPECT_EQ(Main->GridSicht->rowCount(), 1);
    EXPECT_EQ(AktWettk()->Geaendert, 0) << "applying the filter clears the change mark";
    f->FilterKlick();
    EXPECT_EQ(Main->GridSicht->rowCount(), 3);
    f->EClub->clear();
    // An apostrophe would end the SQL text early, so the condition must double it: O'Neil becomes
    // 'O''Neil'. All three rows have the group G, hence no match and an empty list.
    f->CGruppe->setCurrentText(QStringLiteral("O'Neil"));
    f->FilterKlick();
    EXPECT_EQ(f->EFilter->text(), QStringLiteral("(GRUPPE LIKE 'O''Neil')"));
    EXPECT_EQ(Main->GridSicht->rowCount(), 0);
    // Counted in the table itself: the filter only narrows the view and removes nothing.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM WETTKAMPF"), 3);
    f->FilterKlick();
}

// Saves the automatic copy of a running competition and restores it from the list of copies into a
// different slot. The throw is written to the throw log after the copy, so it can only appear in
// the result if the restore replays that log.
TEST_F(WettkampfdatenTest, AutomatischeKopieUndWiederherstellen)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    ausfuellen(*f);
    TWettkDef &w = *AktWettk();
    // Group list and lanes are filled by hand, since ausfuellen() leaves them out; the group list
    // is compared after the restore.
    w.ListeGruppe = {QStringLiteral("Herren")};
    w.Bahnen = QStringLiteral("Bahn 1 bis 2");
    w.ErsteBahnPlan = 1;
    w.LetzteBahnPlan = 2;
    w.SaetzeProWechsel = 1;
    {
        ScriptedDialogs d;
        d.antworten(mrJa);
        ASSERT_TRUE(f->WettkampfInDatenbankSpeichern());
    }
    // Running: starter 1 plays his first set on lane 1; the engine saves the copy.
    TSpielerDef &s = w.Spieler[1];
    // The running state is written directly into the slot, without any lane taking part: starter 1
    // is on lane 1 in his first set of the first heat.
    s.Startbereit = 1;
    s.Startfolge[1] = 1;
    s.Eingewechselt = 1;
    s.AktSatzNr = 1;
    s.AktSatz1 = 1;
    w.Durchgang = 1;
    w.SpielLaeuft = 1;
    const bool vorher = WurfSichern;
    // The switch for saving throws is turned on just for this call and then returned to its
    // previous value.
    WurfSichern = true;
    EnginePorts().autoSicherung->Sichern(AktWettkNr);
    WurfSichern = vorher;
    // The copy carries the suffix "_Temp" and has a table of its own, so it does not touch the
    // competition stored above. The restored slot has the plain name again.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TEMPWETTK WHERE KURZNAME = 'Pokal_Temp'"), 1);
    // 0x1FF has nine bits set, which fits the total of 9 expected for this one throw at the end.
    m_dbs.Db().WurflisteSpeichern(1, 1, 0x1FF, 0);
    TDatenbankWurfliste wurfliste(&m_dbs.Db());
    TEnginePorts ports = EnginePorts();
    // Only the throw list is exchanged; the other ports stay as they are. The port holds a pointer
    // to a local object, so the original set is put back straight after the restore.
    TEnginePorts mitListe = ports;
    mitListe.wurfliste = &wurfliste;
    EnginePortsSetzen(mitListe);

    TWettkListe liste(m_dbs.Db(), true);
    ASSERT_EQ(liste.Modell->rowCount(), 1);
    // The restore works on the selected row, so the single copy is selected explicitly.
    liste.GridDBView->setCurrentIndex(liste.Modell->index(0, 0));
    const int alt = AktWettkNr;
    ASSERT_TRUE(liste.Wiederherstellen());
    EnginePortsSetzen(ports);
    ASSERT_NE(AktWettkNr, alt);
    // The restore switches to another slot, so the current one is fetched again; w still refers to
    // the slot that was copied.
    TWettkDef &r = *AktWettk();
    EXPECT_EQ(r.Kurzname, QStringLiteral("Pokal"));
    EXPECT_EQ(r.StarterAnzahl, 3);
    EXPECT_EQ(r.Spieler[2].Name, QStringLiteral("N2"));
    EXPECT_EQ(r.ListeGruppe, QStringList{QStringLiteral("Herren")});
    EXPECT_EQ(r.MannschaftAnzahl, 2);
    EXPECT_EQ(WettkMannschaft(r, 2).Name, QStringLiteral("Rot"));
    // The copy was taken while the game was running, but it comes back stopped.
    EXPECT_EQ(r.Gestoppt, 1);
    EXPECT_EQ(r.Spieler[1].Ergebnis1.Satz[1].Wurf, 1) << "the logged throw is replayed";
    EXPECT_EQ(r.Spieler[1].Ergebnis1.Total, 9);
}

// Checks the row commands in their order of dependence: nothing selected, a row selected, cut and
// undone, then scrolling, and last the competition commands in each run state. Enabling is
// computed in StatusAktualisieren(), so it is called after each change made past the user
// interface.
TEST_F(WettkampfdatenTest, ZeilenbefehleUndMenues)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    f->AnsichtZeigen(2);
    for (int r = 1; r <= 2; ++r)
        QTest::keyClicks(f->EStarterName[r], QStringLiteral("N%1").arg(r));
    // A page switch leaves no starter selected: only "Mannschaft löschen" of the row commands.
    f->AnsichtZeigen(2);
    EXPECT_FALSE(f->MAusschneiden->isEnabled());
    EXPECT_FALSE(f->MSpielerDatenbank->isEnabled());
    EXPECT_TRUE(f->MMannschaftLoeschen->isEnabled());
    f->ZeileWaehlen(1);
    f->StatusAktualisieren();
    EXPECT_TRUE(f->MAusschneiden->isEnabled());
    f->MAusschneiden->trigger();
    // Cutting closes the gap: the starter of row 2 moves up to row 1. The undo must put both back
    // in their places.
    EXPECT_EQ(f->EStarterName[1]->text(), QStringLiteral("N2"));
    EXPECT_TRUE(f->MRueckg->isEnabled());
    f->MRueckg->trigger();
    EXPECT_EQ(f->EStarterName[1]->text(), QStringLiteral("N1"));
    EXPECT_EQ(f->EStarterName[2]->text(), QStringLiteral("N2"));
    // The move timer scrolls the rows, not past the first or the last twelve.
    EXPECT_EQ(f->TimerMoveStarter.interval(), 100);
    f->MoveSchritt = 1;
    // The handler is called directly, so the test does not wait for the timer's 100 milliseconds.
    f->TimerMoveStarterTimer();
    EXPECT_EQ(AktWettk()->StarterErsterSichtbar, 2);
    // The field index counts visible rows, not starters. With the first visible starter at 2,
    // field 1 shows N2.
    EXPECT_EQ(f->EStarterName[1]->text(), QStringLiteral("N2"));
    f->MoveSchritt = -1;
    f->TimerMoveStarterTimer();
    // Two steps back from 2: the first reaches 1, the second must stay there.
    f->TimerMoveStarterTimer();
    EXPECT_EQ(AktWettk()->StarterErsterSichtbar, 1);
    f->Bildlauf(1000);
    // A target far beyond the end stops where the last twelve starters fill the page: 100 - 11 =
    // 89, showing 89 to 100.
    EXPECT_EQ(AktWettk()->StarterErsterSichtbar, SpielerMax - 11);
    f->Bildlauf(1);
    // Run states: "Wettkampf abbrechen" only when stopped, "schließen" when new or finished.
    TWettkDef &w = *AktWettk();
    // The state is set by hand, so the captions and enabled commands can be checked without
    // running a competition.
    w.Status = TWettkStatus::Angehalten;
    f->StatusAktualisieren();
    EXPECT_EQ(f->MWettkStart->text(), QStringLiteral("Wettkampf fortsetzen"));
    EXPECT_TRUE(f->MWettkExport->isEnabled());
    EXPECT_FALSE(f->MWettkSchliessen->isEnabled());
    w.Status = TWettkStatus::Gestoppt;
    f->StatusAktualisieren();
    EXPECT_TRUE(f->MWettkAbbrechen->isEnabled());
    w.Status = TWettkStatus::Neu;
    f->StatusAktualisieren();
}

// The window lends its output menus to the main window's buttons while it is open, and closing
// must take them away again from all three.
TEST_F(WettkampfdatenTest, AusgabemenuesHaengenNurWaehrendDasFensterOffenIst)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    QToolButton *drucker = Main->Knoepfe.at(QStringLiteral("BtnDrucker"));
    EXPECT_EQ(drucker->menu(), f->PopupDruck);
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnFormular"))->menu(), f->PopupFormular);
    QStringList druck;
    for (QAction *a : f->PopupDruck->actions())
        druck << a->text();
    // The order is part of the check: tests here trigger entries by position, 0 for the printer, 2
    // for mail with Jpg and 4 for mail with xls.
    EXPECT_EQ(druck, (QStringList{"Drucker...", "Fax...", "eMail mit Jpg...", "eMail mit Pdf...", "eMail mit xls...",
                                  "Webbericht...", "Deckblatt...", "Mailtext..."}));
    EXPECT_EQ(f->PopupVorschau->actions().size(), 6) << "no preview of the cover sheet and the mail text";
    {
        ScriptedDialogs d;
        f->PopupDruck->actions().at(4)->trigger();   // "eMail mit xls..." does nothing
        EXPECT_TRUE(d.anfragen().empty());
    }
    // With the window's change mark cleared, closing must succeed without a question, as no answer
    // is scripted here.
    f->Geaendert = false;
    ASSERT_TRUE(f->Schliessen());
    for (const char *knopf : {"BtnDrucker", "BtnVorschau", "BtnFormular"})
        EXPECT_EQ(Main->Knoepfe.at(QString::fromLatin1(knopf))->menu(), nullptr) << knopf;
    // Objects marked with deleteLater() normally wait for the event loop, which does not run here.
    // Sending these events now carries out the deletion before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Prints the starter list from the window's menu into a PDF file and reads its text back. The form
// is picked in a dialog that is answered by code, and the two copies chosen there must show up in
// the document.
TEST_F(WettkampfdatenTest, DruckerImAusgabemenueDrucktDieStarterliste)
{
    TPortErsatz<decltype(Wettkampfausgabe), IWettkampfausgabe> ersatz(Wettkampfausgabe, &Wettkampfausgabedienst());
    // The output service is put in its port before the commands are registered and the window is
    // opened.
    AnzeigeBefehleRegistrieren();
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    ausfuellen(*f);
    // Group and kind of this form row match the values set in the slot below, and its channel
    // matches the menu entry "Drucker...", so the selection has a form to offer.
    m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART,"
                                           " DATEI) VALUES ('E Start', 'Einzel', 'Starterliste', 'Drucker', 'Starterliste.lst')"));
    const QString formulare = FormularDir;
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    AktWettk()->Formulargruppe = QStringLiteral("Einzel");
    AktWettk()->Formularauswahl = QStringLiteral("Starterliste");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("starter.pdf"));
    // Replaces the choice of a printer: the job goes to a PDF file, and returning true lets it go
    // ahead. The path is captured by value, so the function does not depend on the local variable.
    BerichtAusgabeSetzen([pdf](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    QStringList gezeigt;
    // Stands in for running a dialog modally: each one is noted by class name, the form selection
    // gets two copies and is confirmed, and anything else ends at once with 0.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        auto *a = qobject_cast<TAuswahlFormular *>(d);
        if (!a)
            return 0;
        a->EKopien->setValue(2);
        a->BtnOkClick();
        return a->result();
    });
    {
        ScriptedDialogs d;
        f->PopupDruck->actions().at(0)->trigger();   // "Drucker..."
        EXPECT_TRUE(d.anfragen().empty()) << d.letzte().zeile1.toStdString();
    }
    // The hooks are removed before the checks, since a failed assertion leaves the test
    // immediately and the dialog hook refers to the local list gezeigt.
    BerichtAusgabeSetzen(nullptr);
    ModalAusfuehrenSetzen(nullptr);
    FormularDir = formulare;
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});
    ASSERT_TRUE(QFileInfo::exists(pdf));
    {
        // a mail channel asks for its form; cancelled, it ends without a message
        ScriptedDialogs d;
        gezeigt.clear();
        ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
            gezeigt << QString::fromLatin1(d->metaObject()->className());
            return static_cast<int>(mrAbbrechen);
        });
        f->PopupDruck->actions().at(2)->trigger();   // "eMail mit Jpg..."
        ModalAusfuehrenSetzen(nullptr);
        EXPECT_TRUE(d.anfragen().empty()) << d.letzte().zeile1.toStdString();
        EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});
    }
    f->Geaendert = false;
    // Only the checks below need the PDF tools. The skip comes this late so that everything before
    // it is still tested on a machine without them.
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    // The list fits on one page, so two copies make two pages, and each name and the title occur
    // twice in the text.
    EXPECT_EQ(PdfSeiten(pdf), 2);
    const QString text = PdfText(pdf);
    for (const char *n : {"N1", "N2", "N3", "Stadtpokal"})
        EXPECT_EQ(text.count(QString::fromLatin1(n)), 2) << n << text.toStdString();
}

// The preview entries of the competition window and of its team report each show the form of
// their own channel; the team report's previews show its own kind.
TEST_F(WettkampfdatenTest, VorschauJeEintragMitSeinemKanal)
{
    // Declared before the object that puts it into the port: locals are destroyed in reverse
    // order, so the service outlives its use there.
    TSpielausgabeDienst spielausgabe;
    TPortErsatz<decltype(Spielausgabe), ISpielausgabe> ausgabe(Spielausgabe, &spielausgabe);
    TPortErsatz<decltype(Formulare), IFormulare> formulare(Formulare, &Formulardienst());
    AnzeigeBefehleRegistrieren();
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    w.Formulargruppe = QStringLiteral("Einzel");
    w.Formularauswahl = QStringLiteral("Starterliste");
    // One team is entered directly into the slot, so the team report opened later has a team to
    // report on.
    w.MannschaftAnzahl = 1;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaften[1].Name = QStringLiteral("Blau");
    QStringList gezeigt;
    // A preview is noted with its channel and kind, any other dialog by its class name, so an
    // unexpected window shows up as a difference in the compared list.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        if (auto *v = qobject_cast<TDruckvorschau *>(d))
            gezeigt << v->Ausgabeart + QStringLiteral(" / ") + v->Art;
        else
            gezeigt << QString::fromLatin1(d->metaObject()->className());
        return 0;
    });
    // Triggers every entry of the menu that hangs on the preview button at that moment. The same
    // function therefore serves both windows, and each call starts with an empty list.
    const auto vorschauen = [&gezeigt] {
        gezeigt.clear();
        ScriptedDialogs d;   // the missing form files are reported
        for (QAction *a : Main->Knoepfe.at(QStringLiteral("BtnVorschau"))->menu()->actions())
            a->trigger();
        return gezeigt;
    };
    // The preview menu has six entries but five previews are expected: the one for mail with xls
    // opens none.
    EXPECT_EQ(vorschauen(), (QStringList{"Drucker / Starterliste", "Fax / Starterliste", "eMail mit Jpg / Starterliste",
                                         "eMail mit Pdf / Starterliste", "Webbericht / Starterliste"}));
    Main->KategorieAusfuehren(QStringLiteral("Einzelkegeln"), QStringLiteral("Mannschaften"));
    auto *bericht = dynamic_cast<TMannschaftsbericht *>(KindFenster(faMannschaftsbericht));
    ASSERT_TRUE(bericht);
    // Opening the team report has replaced the competition window's menu on the shared button.
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnVorschau"))->menu(), bericht->PopupVorschau);
    EXPECT_EQ(vorschauen(), (QStringList{"Drucker / Mannschaftsbericht", "Fax / Mannschaftsbericht",
                                         "eMail mit Jpg / Mannschaftsbericht", "eMail mit Pdf / Mannschaftsbericht",
                                         "Webbericht / Mannschaftsbericht"}));
    ModalAusfuehrenSetzen(nullptr);
    // TearDown() deletes only the competition window. The report is deleted here, while the
    // service objects local to this test still exist.
    delete bericht;
    f->Geaendert = false;
}

// "Startzeit..." and "Pausenzeit..." of the lane allocation ask in the input box at the current
// values; what is typed plans the heats.
TEST_F(WettkampfdatenTest, StartzeitUndPauseUeberDieEingabe)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    belegungVorbereiten(w, 2);
    // The second starter takes the lanes in the opposite order, so the two never meet on a lane in
    // the same heat.
    w.Spieler[2].Startfolge[1] = 2;   // the second starter begins on lane 2
    w.Spieler[2].Startfolge[2] = 1;
    const int pause = VorwPause;
    VorwPause = 10;
    f->AnsichtZeigen(3);
    // Reads the times from the table anew at each call, so it shows the plan after each input. The
    // limit of three rows also covers a shorter table.
    const auto zeiten = [f] {
        QStringList z;
        for (int i = 0; i < std::min(f->Modell->rowCount(), 3); ++i)
            z << f->Modell->item(i, 0)->text();
        return z;
    };
    ASSERT_EQ(zeiten(), (QStringList{"09:00", "09:30", "09:50"}));
    {
        ScriptedDialogs d;
        d.antworten(mrOk, QStringLiteral("10:15"));
        f->MStartzeit->trigger();
        ASSERT_EQ(d.anfragen().size(), 1u);
        EXPECT_EQ(d.letzte().art, DialogAnfrage::Eingabe);
        EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Startzeit:"));
        // The box opens with the current value as its default.
        EXPECT_EQ(d.letzte().zeile2, QStringLiteral("09:00"));
    }
    // The whole plan moves with the start: 10:15 + 20 + 10 = 10:45, then 10:45 + 20 = 11:05.
    EXPECT_EQ(zeiten(), (QStringList{"10:15", "10:45", "11:05"}));
    EXPECT_EQ(delphitime::toDateTime(w.Startzeit), QDateTime(QDate(2026, 5, 1), QTime(10, 15))) << "the day stays";
    {
        ScriptedDialogs d;
        d.antworten(mrOk, QStringLiteral("0"));
        f->MPausenzeit->trigger();
        ASSERT_EQ(d.anfragen().size(), 1u);
        EXPECT_EQ(d.letzte().art, DialogAnfrage::Eingabe);
        EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Pause:"));
        EXPECT_EQ(d.letzte().zeile2, QStringLiteral("10"));
    }
    EXPECT_EQ(VorwPause, 0);
    // Without a pause only the 20 minutes of a heat remain between rows. The start entered before
    // is kept.
    EXPECT_EQ(zeiten(), (QStringList{"10:15", "10:35", "10:55"}));
    {
        ScriptedDialogs d;
        // A cancelled box must leave the time alone; the check below compares the plan with the
        // last confirmed one.
        d.antworten(mrAbbrechen);
        f->MStartzeit->trigger();
    }
    EXPECT_EQ(zeiten().value(0), QStringLiteral("10:15")) << "cancelled, nothing changes";
    VorwPause = pause;
    f->Geaendert = false;
}

// A stored competition's game director, looked up by number on loading, has his full name as
// the name; a first name picked for an earlier competition does not stay in front of it.
TEST_F(WettkampfdatenTest, SpielleiterBeimLadenMitVollemNamen)
{
    m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO SPIELLEITER (NUMMER, VORNAME, NAME, ORT) VALUES ('7', 'Hans', 'Gruber', 'Au')"));
    // The competition stores only the director's number, 7, which leads to the row inserted above.
    m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO WETTKAMPF (KURZNAME, WETTKNR, WETTKNAME, SPIELLEITER)"
                                           " VALUES ('Pokal', '1', 'Stadtpokal', '7')"));
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    TWettkDef &w = *AktWettk();
    // Leaves a director from an earlier competition in the slot. If loading replaced just the
    // name, this first name would appear in front of the full one.
    w.Spielleiter.Vorname = QStringLiteral("Eva");
    w.Spielleiter.Name = QStringLiteral("Roth");
    Datenliste->Aktualisieren();
    ASSERT_TRUE(Datenliste->Positionieren(QStringLiteral("KURZNAME"), QStringLiteral("Pokal")));
    // Confirms the load without ticking the results, as the director has to arrive either way.
    WettkampfDateiDialoge().LadenBestaetigen = [](THinweisLaden &) { return true; };
    KindBefehlSenden(cbDatensatzLaden);
    EXPECT_EQ(w.Kurzname, QStringLiteral("Pokal"));
    EXPECT_EQ(w.Spielleiter.Name, QStringLiteral("Hans Gruber"));
    EXPECT_TRUE(w.Spielleiter.Vorname.isEmpty());
    EXPECT_EQ(w.Spielleiter.Ort, QStringLiteral("Au"));
    EXPECT_EQ(f->LSpielleiter->text(), QStringLiteral("Spielleiter ist Hans Gruber"));
    f->Geaendert = false;
    // The window and the slot each have their own change mark, so both are cleared.
    w.Geaendert = 0;
}

// The starter rows' menu carries "Wurfliste...": with a starter selected it opens his throw list.
TEST_F(WettkampfdatenTest, ZeilenmenueOeffnetDieWurfliste)
{
    TWettkampfdaten *f = neu();
    ASSERT_TRUE(f);
    f->AnsichtZeigen(2);
    QTest::keyClicks(f->EStarterName[1], QStringLiteral("N1"));
    QAction *wurfliste = nullptr;
    for (QAction *a : f->PopupSpieler->actions())
        if (a->text() == QStringLiteral("Wurfliste..."))
            wurfliste = a;
    ASSERT_TRUE(wurfliste);
    // Showing the page again drops the row selection left by the typing, which gives the state
    // without a starter.
    f->AnsichtZeigen(2);
    EXPECT_FALSE(wurfliste->isEnabled()) << "no starter selected";
    f->ZeileWaehlen(1);
    f->StatusAktualisieren();
    ASSERT_TRUE(wurfliste->isEnabled());
    QStringList gezeigt;
    // Notes the class of the dialog and ends it at once, so the test does not wait for input.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        return 0;
    });
    wurfliste->trigger();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TEinzelergebnis")});
    f->Geaendert = false;
    AktWettk()->Geaendert = 0;
}
