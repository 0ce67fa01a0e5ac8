// The training window reached through the main window: "Trainingsprogramm" opens it, the list
// bar's "Datensatz speichern" stores it in the club database, the starter list and the lane plan.
#include "main_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/zeilenliste.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "lanes/cards/spielerkarte.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "training/starterliste.h"
#include "training/trainingfenster.h"

#include <QComboBox>
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QProcess>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// Lets the training window work against a temporary database that the global Datenbank points to
// while a test runs. The helpers take the user's way: they open the window through its menu entry,
// type names on the starter page and store through the list bar's command. The results are then
// checked in the database by SQL or in the active competition's data.
class TrainingFensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        BefehleRegistrieren();
        UntersystemeVerbinden();
        m_alterMax = SpielerMax;
        SpielerMax = 100;
        // Modal dialogs are accepted without being shown, so a test cannot hang on one. A test
        // that wants to look at the dialog sets its own handler over this one.
        ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Accepted); });
        // A copy of the whole set of callbacks. Tests overwrite single ones with lambdas that
        // refer to their own locals, so TearDown has to put the set back.
        m_dateiDialoge = WettkampfDateiDialoge();
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        WettkampfDateiDialoge() = m_dateiDialoge;
        SpielerMax = m_alterMax;
        // the window goes before the main window whose child area hosts its pages
        delete dynamic_cast<TTraining *>(KindFenster(faTraining));
        DatenlisteLoesen();   // the list's data set belongs to this test's database
        HauptfensterTest::TearDown();
        // The global leaves the temporary database before m_dbs destroys it, and after the window
        // and the list that used it are gone.
        Datenbank = m_alt;
        m_dbs.reset();
    }
    // Returns -1 when there is no row, which keeps a failed query apart from a count of 0.
    int zaehlen(const QString &sql)
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
    // A missing row and a NULL field both come back as an empty string.
    QString wert(const QString &sql)
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QString();
    }
    // "Trainingsprogramm": a new training in its window.
    TTraining *oeffnen()
    {
        // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result
        // may therefore be null, and the callers assert it before use.
        EXPECT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTraining)));
        auto *f = dynamic_cast<TTraining *>(KindFenster(faTraining));
        EXPECT_NE(f, nullptr);
        return f;
    }
    void starterEintragen(TTraining *f, const QStringList &namen)
    {
        // The starter page has to be open before its rows are filled. With an empty list this
        // helper merely changes to the page; names already entered stay.
        NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Starterliste"));
        EXPECT_EQ(f->Seite(), 2);
        // Rows count from 1 and the list from 0, hence k - 1.
        for (int k = 1; k <= namen.size(); ++k)
            f->Zeilen[k].EStarterName->setText(namen[k - 1]);
    }
    void speichern() { BefehlAusfuehren(QString::fromLatin1(Befehl::IAendern)); }
    // Reads the names from the competition's data, not from the visible rows, so moves and cuts
    // are checked where they are stored. Positions count from 1, and n must not go beyond the
    // existing ones, as the pointer is not checked.
    QStringList namen(int n)
    {
        QStringList l;
        for (int p = 1; p <= n; ++p)
            l << starterliste::Starter(*AktWettk(), p)->Name;
        return l;
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    TDatenbank *m_alt = nullptr;
    int m_alterMax = 0;
    TDateiDialoge m_dateiDialoge;
};

} // namespace

// The steps build on one another in the same window: first save, save over it, a refused save,
// then the competition file and the player popup.
TEST_F(TrainingFensterTest, TrainingsprogrammSpeichertInDieDatenbank)
{
    ScriptedDialogs dialoge;
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    EXPECT_EQ(AktiveSeite, 4);
    f->ETraining->setText("Training am Abend");
    f->EKurzname->setText("Abend");
    starterEintragen(f, {"Anna", "Bert", "Carl"});
    // The count follows the typing at once, before anything is saved.
    EXPECT_EQ(AktWettk()->StarterAnzahl, 3);
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Trainingsdaten"));
    EXPECT_EQ(Datenliste->Tabelle(), "TRAINING");

    // The answer is queued before the command, because the question is asked while speichern() is
    // still running.
    dialoge.antworten(mrJa);
    speichern();
    EXPECT_EQ(dialoge.letzte().zeile1, "Training in die Datenbank speichern !");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TRAINING"), 1);
    // Only the number of stored parts is compared here and for starter 3 below, so a change of the
    // stored layout shows up even when the contents look right.
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM TRAINING")).size(), 50);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Training' AND WETTKNAME = 'Abend'"), 3);
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ERGEBNISSE FROM SPIELER WHERE NUMMER = 3")).size(), 78);
    EXPECT_EQ(AktWettk()->Geaendert, 0);

    // starter 3 deleted (his name emptied), saved again over the stored training
    starterEintragen(f, {});
    // Row 3 is Carl; emptying the last name takes the count from 3 down to 2.
    f->Zeilen[3].EStarterName->clear();
    EXPECT_EQ(AktWettk()->StarterAnzahl, 2);
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Trainingsdaten"));
    dialoge.antworten(mrJa);
    speichern();
    EXPECT_EQ(dialoge.letzte().zeile1, "Training Abend ist schon vorhanden !");
    EXPECT_EQ(dialoge.letzte().zeile2, "Überschreiben ?");
    // Saving over the training replaces its starters: 2 rows remain, not the 3 old ones plus 2
    // new.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 2);

    // a starter row the database refuses: the previous save stays whole
    m_dbs->Sql(TDbArt::Club, "CREATE EXCEPTION E_TEST 'Testfehler'");
    // The trigger refuses starter 2 and lets starter 1 pass, so the save fails on one row while
    // the others are valid.
    m_dbs->Sql(TDbArt::Club, "CREATE TRIGGER T_TEST FOR SPIELER BEFORE INSERT AS BEGIN "
                             "IF (NEW.NUMMER = 2) THEN EXCEPTION E_TEST; END");
    // Changed on purpose: if part of the failed save stayed behind, the name read below would no
    // longer be the old one.
    f->ETraining->setText("Geändert");
    dialoge.antworten(mrJa);
    speichern();
    EXPECT_EQ(dialoge.letzte().zeile1, "Das Training konnte nicht gespeichert werden.");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 2);
    EXPECT_EQ(wert("SELECT TRAININGSNAME FROM TRAINING"), "Training am Abend");
    // After a failed save the training still counts as changed, so the edits are not taken for
    // stored.
    EXPECT_EQ(AktWettk()->Geaendert, 1);

    // "Training speichern...": the competition file of the training
    QTemporaryDir dir;
    QString titel;
    // Stands in for the file dialog and joins the proposed name to the temporary directory. The
    // check for "Abend.wkf" thereby also tests that the proposal comes from the short name.
    WettkampfDateiDialoge().SpeichernWaehlen = [&](const QString &t, const QString &, const QString &, const QString &vorschlag) {
        titel = t;
        return dir.filePath(vorschlag);
    };
    f->MSpeichern->trigger();
    EXPECT_EQ(titel, "Wettkampf speichern");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Abend.wkf")));

    // "Spielerdaten...": the player data popup of the selected starter
    starterEintragen(f, {});
    f->ZeileWaehlen(1);
    QString gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        // The class name is copied while the dialog exists; the dialog itself must not be used
        // after the handler has returned.
        gezeigt = QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    f->MSpielerdaten->trigger();
    EXPECT_EQ(gezeigt, "TSpielerdaten");
}

// The starter list's captions stand over their fields; a drag over a caption still reaches the
// header panel, which moves the list.
TEST_F(TrainingFensterTest, SpaltenkoepfeStehenUeberIhrenFeldern)
{
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    Main->showMaximized();
    starterEintragen(f, {});
    // Lets the pending layout and show events run, as the positions compared below are final only
    // after that.
    QCoreApplication::processEvents();
    const TStarterzeile &z = f->Zeilen[1];
    const std::pair<const char *, QWidget *> spalten[] = {
        {"Startnr.:", z.EStartnr},           {"Name:", z.EStarterName},
        {"Vorname:", z.EStarterVorname},     {"Passnr.:", z.EStarterPassnr},
        {"Trainingsgruppe:", static_cast<QWidget *>(z.CStarterGruppe)}, {"Trainingsprogramm:", z.EStarterProgramm},
        {"Startfolge:", z.EStartfolge}};
    // Captions and fields may sit in different parents, so their positions are mapped into this
    // common page before they are compared.
    QWidget *seite = f->PanelHeader->parentWidget();
    for (const auto &[text, feld] : spalten) {
        SCOPED_TRACE(text);
        QLabel *kopf = nullptr;
        for (QLabel *l : seite->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(text))
                kopf = l;
        ASSERT_TRUE(kopf);
        EXPECT_EQ(kopf->mapTo(seite, QPoint(0, 0)).x(), feld->mapTo(seite, QPoint(0, 0)).x());
        EXPECT_LT(kopf->mapTo(seite, QPoint(0, 0)).y(), feld->mapTo(seite, QPoint(0, 0)).y());
        // childAt() passes over widgets that are transparent to the mouse. Getting the header
        // panel at the caption's centre means that a drag started there reaches the panel.
        EXPECT_EQ(seite->childAt(kopf->geometry().center()), f->PanelHeader);
    }
}

TEST_F(TrainingFensterTest, OhneBezeichnungWirdNichtsGeschrieben)
{
    ScriptedDialogs dialoge;
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    f->ETraining->clear();
    f->EKurzname->setText("Abend");
    // No answer is queued, since a message is expected and not the question whether to save. The
    // short name alone is not enough, and neither table gets a row.
    speichern();
    EXPECT_EQ(dialoge.letzte().zeile1, "Trainingsbezeichnung fehlt !");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TRAINING"), 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 0);
}

TEST_F(TrainingFensterTest, KurznamenvorschlagUndLadenOhneErgebnisse)
{
    ScriptedDialogs dialoge;
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    f->ETraining->setText("Abend");
    f->EKurzname->setText("Abend");
    starterEintragen(f, {"Anna"});
    // A reference into the live competition, so the assignments below change the very data that is
    // saved.
    TSpielerDef &anna = *starterliste::Starter(*AktWettk(), 1);
    // A result and the finished mark are stored too, so that loading without results has something
    // to leave out.
    anna.Ergebnis1.VolleText.setText("0250");
    anna.Fertig = 1;
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Trainingsdaten"));
    dialoge.antworten(mrJa);
    speichern();
    // "Abend" is taken by the saved training and "Abend1" by this row, so the first free proposal
    // for the double click is "Abend2".
    m_dbs->Sql(TDbArt::Club, "INSERT INTO TRAINING (KURZNAME) VALUES ('Abend1')");

    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->EKurzname, &doppel);
    EXPECT_EQ(f->EKurzname->text(), "Abend2");

    // the stored training loaded back, without results, from the list's selected row
    struct TListe : TDatenlisteFehlt {
        QString Tabelle() override { return QStringLiteral("TRAINING"); }
        // The selected row carries nothing but the short name, so the rest of the training has to
        // come from the database.
        QSqlRecord Gewaehlt() override
        {
            QSqlRecord r;
            QSqlField f(QStringLiteral("KURZNAME"));
            f.setValue(QStringLiteral("Abend"));
            r.append(f);
            return r;
        }
    } liste;
    TPortErsatz ersatz(Datenliste, &liste);
    // Differs from the saved "0250": an empty field afterwards shows that neither the value in
    // memory nor the stored one survived.
    anna.Ergebnis1.VolleText.setText("0999");
    // Confirms without changing the passed structure; the load then comes without results.
    WettkampfDateiDialoge().LadenBestaetigen = [](THinweisLaden &) { return true; };
    KindBefehlSenden(cbDatensatzLaden);
    // Fetched anew instead of read through anna, so the check does not rely on the load keeping
    // that object in place.
    const TSpielerDef &geladen = *starterliste::Starter(*AktWettk(), 1);
    EXPECT_EQ(AktWettk()->Kurzname, "Abend");
    EXPECT_EQ(f->EKurzname->text(), "Abend");
    EXPECT_EQ(geladen.Name, "Anna");
    EXPECT_TRUE(geladen.Ergebnis1.VolleText.text().isEmpty());
    EXPECT_EQ(geladen.Fertig, 0);
    EXPECT_EQ(AktWettk()->Geaendert, 0);
}

TEST_F(TrainingFensterTest, StarterVerschiebenAusschneidenUndRueckgaengig)
{
    ScriptedDialogs dialoge;
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    starterEintragen(f, {"S1", "S2", "S3", "S4", "S5"});
    // Position 2 goes to position 4: S3 and S4 move up by one, S2 lands behind them and S5 stays
    // where it was.
    ASSERT_TRUE(f->StarterAblegen(2, 4));
    EXPECT_EQ(namen(6), (QStringList{"S1", "S3", "S4", "S2", "S5", ""}));
    // Five names but a count of 6: after the move an empty position follows the last starter and
    // is counted as well.
    EXPECT_EQ(AktWettk()->StarterAnzahl, 6);
    EXPECT_EQ(f->Zeilen[4].EStarterName->text(), "S2");

    // After the move row 3 holds S4, so cutting it leaves S1, S3, S2 at the front.
    f->ZeileWaehlen(3);
    f->MAusschneiden->trigger();
    EXPECT_EQ(namen(3), (QStringList{"S1", "S3", "S2"}));
    EXPECT_TRUE(f->MRueckgaengig->isEnabled());
    f->MRueckgaengig->trigger();
    // Undo brings back the whole order, the empty sixth position included. It holds a single step,
    // so its entry is disabled again afterwards.
    EXPECT_EQ(namen(6), (QStringList{"S1", "S3", "S4", "S2", "S5", ""}));
    EXPECT_FALSE(f->MRueckgaengig->isEnabled());

    // the wheel over the rows moves the first visible position by one
    QWheelEvent rad(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f->Zeilen[1].EStarterName, &rad);
    // One notch down makes the first row show position 2, which holds S3 after the undo; the start
    // number moves along and reads 002.
    EXPECT_EQ(f->Zeilen[1].EStarterName->text(), "S3");
    EXPECT_EQ(f->Zeilen[1].EStartnr->text(), "002");
}

TEST_F(TrainingFensterTest, BahnbelegungMitPausenUndExport)
{
    ScriptedDialogs dialoge;
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    starterEintragen(f, {"Anna", "Bert"});
    TWettkDef &w = *AktWettk();
    // The plan's values are written straight into the data before the page is opened, as opening
    // it builds the table from them.
    w.ErsteBahnPlan = 1;
    w.LetzteBahnPlan = 2;
    w.Startart = StartartFrei;
    w.Wurfzeit = 15;
    w.SaetzeProWechsel = 2;
    w.ProbeWert1 = 0;
    w.ProbeWert2 = 5;
    for (int p = 1; p <= 2; ++p) {
        TSpielerDef &s = *starterliste::Starter(w, p);
        s.Startbereit = 1;
        s.Startfolge[1] = static_cast<quint8>(p);
        // The second round swaps the lanes: starter 1 gets the order 1, 2 and starter 2 gets 3 - 1
        // = 2 replaced by 3 - 2 = 1, thus 2, 1.
        s.Startfolge[2] = static_cast<quint8>(3 - p);
    }
    w.Startzeit = 0.75;   // 18:00
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Bahnbelegung"));
    EXPECT_EQ(AktiveSeite, 16);
    // Column 0 holds the time and the lanes follow, so two lanes need at least three columns.
    ASSERT_GE(f->Modell->columnCount(), 3);
    EXPECT_EQ(f->Modell->horizontalHeaderItem(1)->text(), "Bahn 1");
    ASSERT_GE(f->Modell->rowCount(), 2);
    EXPECT_EQ(f->Modell->item(0, 1)->text(), "Anna");
    EXPECT_EQ(f->Modell->item(0, 0)->text(), "18:00");
    EXPECT_EQ(f->Modell->item(1, 0)->text(), "18:20");   // 15 minutes and the pause after row 0

    // six rounds, two between pauses: the pause follows rows 0, 2 and 4
    w.Durchgaenge = 6;
    // The data was changed behind the window's back, so the table has to be rebuilt by hand.
    f->BahnbelegungAnzeigen();
    // Steps of 20 minutes (15 and a pause of 5) alternate with steps of 15: 18:00 + 20 = 18:20, +
    // 15 = 18:35, + 20 = 18:55, + 15 = 19:10, + 20 = 19:30.
    const QStringList zeiten{"18:00", "18:20", "18:35", "18:55", "19:10", "19:30"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(f->Modell->item(r, 0)->text(), zeiten[r]) << r;

    // "Pausenzeit..." with a text that is no whole number keeps the pause
    dialoge.antworten(1, "zehn");
    f->MPausenzeit->trigger();
    // Had the text been read as 0, the second row would start at 18:15.
    EXPECT_EQ(f->Modell->item(1, 0)->text(), "18:20");

    QTemporaryDir dir;
    // The path is queued before the export asks for it. The proposal is compared only by its
    // ending, because its directory is not fixed.
    dialoge.dateiAntworten(dir.filePath("Bahnbelegung.xlsx"));
    f->MExportieren->trigger();
    ASSERT_FALSE(dialoge.dateiVorschlaege().empty());
    EXPECT_TRUE(dialoge.dateiVorschlaege().back().endsWith("/Bahnbelegung.xlsx")) << dialoge.dateiVorschlaege().back().toStdString();
    const QString xlsx = dir.filePath("Bahnbelegung.xlsx");
    ASSERT_TRUE(QFileInfo::exists(xlsx));
    QProcess p;
    // Reads the workbook back with a different library, so the test needs python3 in /usr/bin with
    // openpyxl. The script prints the filled cells joined by "|"; if it fails, the output lacks
    // the names and the checks below fail.
    p.start(QStandardPaths::findExecutable("python3", {"/usr/bin"}),
            {"-c", "import openpyxl,sys\nws = openpyxl.load_workbook(sys.argv[1]).active\n"
                   "print('|'.join(str(c.value) for r in ws.iter_rows() for c in r if c.value is not None))",
             xlsx});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString zellen = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(zellen.contains("Bahn 1")) << zellen.toStdString();
    EXPECT_TRUE(zellen.contains("Anna"));
    EXPECT_TRUE(zellen.contains("Bert"));
}

TEST_F(TrainingFensterTest, NeuerDatensatzUndLaufzustand)
{
    ScriptedDialogs dialoge;
    TTraining *f = oeffnen();
    ASSERT_TRUE(f);
    f->ETraining->setText("Abend");
    f->EKurzname->setText("Abend");
    EXPECT_EQ(AktWettk()->Geaendert, 1);
    // switching views keeps the changed flag
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Bahnbelegung"));
    NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Trainingsdaten"));
    EXPECT_EQ(AktWettk()->Geaendert, 1);

    // "neu": cancel keeps every field, no empties them without saving
    dialoge.antworten(mrAbbruch);
    KindBefehlSenden(cbNeuerDatensatz);
    EXPECT_EQ(dialoge.letzte().zeile1, "Training ´Abend´ speichern ?");
    EXPECT_EQ(f->EKurzname->text(), "Abend");
    dialoge.antworten(mrNein);
    KindBefehlSenden(cbNeuerDatensatz);
    EXPECT_TRUE(f->EKurzname->text().isEmpty());
    EXPECT_TRUE(AktWettk()->Kurzname.isEmpty());
    // Emptying the fields must not count as an edit, although typing into them does set the flag.
    EXPECT_EQ(AktWettk()->Geaendert, 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TRAINING"), 0);

    // the list filter from the fields: an empty name adds no condition
    f->EKurzname->setText("Ab*");
    EXPECT_TRUE(f->FilterAusFeldern().contains("KURZNAME"));
    EXPECT_FALSE(f->FilterAusFeldern().contains("TRAININGSNAME"));
    f->ETraining->setText("Abend");
    EXPECT_TRUE(f->FilterAusFeldern().contains("TRAININGSNAME"));

    // the run state drives the entries and texts
    const std::tuple<TWettkStatus, const char *, bool, bool, const char *> zustaende[] = {
        {TWettkStatus::Neu, "Training Start      ", true, true, ""},
        {TWettkStatus::Gestartet, "Training Stop      ", true, false, "gestartet"},
        {TWettkStatus::Gestoppt, "Training Start      ", true, false, "gestoppt"},
        {TWettkStatus::Angehalten, "Training fortsetzen", true, false, "angehalten"},
        {TWettkStatus::Beenden, "Training fortsetzen", false, false, "beenden"},
        {TWettkStatus::Fertig, "Training Start      ", false, true, "fertig"},
    };
    for (const auto &[zustand, text, start, schliessen, status] : zustaende) {
        // The state is set directly and the window told to refresh, so no training is really run.
        // The texts are compared with their trailing blanks.
        AktWettk()->Status = zustand;
        KindBefehlSenden(cbStatusAktualisieren);
        EXPECT_EQ(f->MStart->text(), QString::fromUtf8(text)) << int(zustand);
        EXPECT_EQ(f->MStart->isEnabled(), start) << int(zustand);
        EXPECT_EQ(f->MSchliessen->isEnabled(), schliessen) << int(zustand);
        // Not a column of the table, as cancelling is possible in just one of the six states,
        // Gestoppt.
        EXPECT_EQ(f->MAbbrechen->isEnabled(), zustand == TWettkStatus::Gestoppt) << int(zustand);
        EXPECT_EQ(f->LTrainingStatus1->text(), QString::fromUtf8(status)) << int(zustand);
    }
    // The loop ends with Fertig; the training goes back to Neu before TearDown deletes its window.
    AktWettk()->Status = TWettkStatus::Neu;
}

// "Spielerkarte..." of the training window opens the player card dialog.
TEST_F(TrainingFensterTest, SpielerkarteOeffnetDenKartendialog)
{
    TTraining *f = oeffnen();
    ASSERT_NE(f, nullptr);
    bool karte = false;
    // Only the type of the dialog is noted; it is not run, and 0 is returned as if it had been
    // rejected.
    DialogAusfuehrenSetzen([&](QDialog *d) {
        karte = dynamic_cast<TSpielerkarte *>(d) != nullptr;
        return 0;
    });
    // Enabled by hand, so the trigger does not depend on the window's state allowing the entry.
    f->MSpielerkarte->setEnabled(true);
    f->MSpielerkarte->trigger();
    // The handler refers to the local karte, so it is removed before the test ends.
    DialogAusfuehrenSetzen({});
    EXPECT_TRUE(karte);
}
