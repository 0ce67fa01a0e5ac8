// The "ToDo" window reached through the main window: its buttons and navigation open it, its
// match schedule and appointments are stored in the club database.
#include "main_fixture.h"

#include "app/main/clubdienste.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "club/aufgaben.h"
#include "club/erinnerung.h"
#include "club/kalender.h"
#include "club/kindausgabe.h"
#include "data/db/termine.h"
#include "comms/mail/emailauftrag.h"
#include "comms/mail/emailsenden.h"
#include "platform/rtf/rtfschreiber.h"
#include "platform/report/berichtdruck.h"
#include "printing/lldrucken.h"
#include "report/pdfhilfe.h"
#include "printing/richtext.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/ports.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/fixed_clock.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QLabel>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>

namespace {

class AufgabenFensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        // the registrations of the start-up, taken back after the test
        m_befehle = InstallierteBefehle();
        m_gebaut = GebauteKindarten();
        BefehleRegistrieren();
        UntersystemeVerbinden();
        ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        // the window goes before the main window whose child area hosts its pages
        delete dynamic_cast<TAufgaben *>(KindFenster(faAufgaben));
        for (const QString &b : InstallierteBefehle())
            if (!m_befehle.contains(b))
                BefehlRegistrieren(b, {});
        GebauteKindarten() = m_gebaut;
        HauptfensterTest::TearDown();
        Datenbank = m_alt;
        m_dbs.reset();
    }
    int zaehlen(const QString &sql)
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toInt();
    }
    TAufgaben *fenster() { return dynamic_cast<TAufgaben *>(KindFenster(faAufgaben)); }

    FixedClock uhr{QDateTime(QDate(2026, 3, 10), QTime(9, 30))};
    std::unique_ptr<TTempDatenbanken> m_dbs;
    TDatenbank *m_alt = nullptr;
    QStringList m_befehle;
    quint16 m_gebaut = 0;
    TTermineDienst m_termine;
    TPortErsatz<decltype(Termine), ITermine> m_termineErsatz{Termine, &m_termine};
};

class TImport : public IDatenImport {
public:
    TImportErgebnis Ergebnis;
    bool Importieren(const QStringList &, TImportErgebnis &ergebnis) override
    {
        ergebnis = Ergebnis;
        return true;
    }
};

TEST_F(AufgabenFensterTest, TermineOpensTheScheduleWhichStoresOneMatchADayAndImports)
{
    ScriptedDialogs dialoge;
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));
    TAufgaben *f = fenster();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Seite(), 1);
    EXPECT_EQ(AktiveSeite, 512);
    EXPECT_EQ(f->PScroll()->parentWidget(), Main->Kindbereich());

    NavigationAusfuehren(QStringLiteral("ToDo"), QStringLiteral("Spielplan"));
    ASSERT_EQ(f->Seite(), 2);
    EXPECT_FALSE(f->ScrollSpielplan->isHidden());
    EXPECT_TRUE(f->ScrollTermin->isHidden());

    const auto eingeben = [f] {
        f->BtnSpielplanNeu->click();
        f->ESpielMannschaft->setText(QStringLiteral("Herren 1"));
        f->ESpielDatum->setDate(QDate(2026, 3, 14));
        f->BtnSpielOk->click();
    };
    eingeben();
    EXPECT_TRUE(f->PanelSpielplan->isHidden());
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE MANNSCHAFT = 'Herren 1' AND DATUM = '2026-03-14'")), 1);
    // the second match of that day: the date field selected, no message, still one row
    eingeben();
    EXPECT_FALSE(f->PanelSpielplan->isHidden());
    EXPECT_TRUE(f->ESpielDatum->findChild<QLineEdit *>()->hasSelectedText());
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 1);
    f->BtnSpielAbbrechen->click();
    EXPECT_EQ(f->Spielzeilen().size(), 1);

    // three rows, one without a date, "hinzufügen" unticked: the two good rows replace the list
    TImport import;
    import.Ergebnis.Von = 1;
    import.Ergebnis.Bis = 3;
    import.Ergebnis.Spalten = {QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Mannschaft"),
                               QStringLiteral("Gast")};
    import.Ergebnis.Zeilen = {{"04.04.2026", "15:00", "Herren 1", "KSV"},
                              {"", "15:00", "Herren 1", "TSV"},
                              {"11.04.2026", "16:00", "Damen 1", "SKC"}};
    TPortErsatz<decltype(DatenImport), IDatenImport> ersatz(DatenImport, &import);
    f->MSpImportieren->trigger();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);   // the skipped row counted
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE DATUM = '2026-03-14'")), 0);
    EXPECT_EQ(f->Spielzeilen().size(), 2);

    // a row refused by the database leaves the old rows whole
    m_dbs->Sql(TDbArt::Club, QStringLiteral("CREATE EXCEPTION E_TEST 'Testfehler'"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("CREATE TRIGGER T_TEST FOR SPIELPLAN BEFORE INSERT AS BEGIN "
                                            "IF (NEW.GAST = 'SKC') THEN EXCEPTION E_TEST; END"));
    import.Ergebnis.Zeilen = {{"18.04.2026", "15:00", "Herren 1", "KSV"}, {"25.04.2026", "15:00", "Herren 1", "SKC"}};
    import.Ergebnis.Bis = 2;
    f->MSpImportieren->trigger();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE DATUM = '2026-04-18'")), 0);
}

// A new match and a pasted one take their place by date and time, not the end of the list or
// the selected row.
TEST_F(AufgabenFensterTest, TheScheduleStaysSortedByDateAndTime)
{
    ScriptedDialogs dialoge;
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));
    NavigationAusfuehren(QStringLiteral("ToDo"), QStringLiteral("Spielplan"));
    TAufgaben *f = fenster();
    ASSERT_TRUE(f);
    const auto eingeben = [f](const char *mannschaft, QDate datum, QTime zeit) {
        f->BtnSpielplanNeu->click();
        f->ESpielMannschaft->setText(QString::fromLatin1(mannschaft));
        f->ESpielDatum->setDate(datum);
        f->ESpielZeit->setTime(zeit);
        f->BtnSpielOk->click();
    };
    const auto folge = [f] {
        QStringList l;
        for (const TSpielZeile &z : f->Spielzeilen())
            l << z.Mannschaft + QLatin1Char(' ') + z.Datum.toString(QStringLiteral("dd.MM.")) + z.Zeit.toString(QStringLiteral(" hh:mm"));
        return l;
    };
    eingeben("Herren 1", QDate(2026, 3, 21), QTime(15, 0));
    eingeben("Damen 1", QDate(2026, 3, 14), QTime(16, 0));
    eingeben("Herren 2", QDate(2026, 3, 14), QTime(13, 0));
    EXPECT_EQ(folge(), (QStringList{"Herren 2 14.03. 13:00", "Damen 1 14.03. 16:00", "Herren 1 21.03. 15:00"}));

    // Damen 1 copied, its date changed in the store, pasted with the first row selected
    f->GridSpielplan->setCurrentCell(1, 0);
    f->MSpKopieren->trigger();
    f->SpielplanAblage.Zeile.Datum = QDate(2026, 3, 28);
    f->GridSpielplan->setCurrentCell(0, 0);
    f->GridSpielplan->selectRow(0);
    f->MSpEinfuegen->trigger();
    EXPECT_EQ(folge(), (QStringList{"Herren 2 14.03. 13:00", "Damen 1 14.03. 16:00", "Herren 1 21.03. 15:00",
                                    "Damen 1 28.03. 16:00"}));
    EXPECT_EQ(f->GridSpielplan->currentRow(), 3);
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}

TEST_F(AufgabenFensterTest, NotizblockOpensTheAppointmentsWhereAlleRefusesADescriptionInUse)
{
    TTerminZeile z;
    z.Gruppe = QStringLiteral("Vorstand");
    z.Beschreibung = QStringLiteral("Sitzung");
    z.Datum = QDate(2026, 3, 12);
    z.Zeit = QTime(19, 0);
    TerminSpeichern(*Datenbank, z);

    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnNotizblock)));
    TAufgaben *f = fenster();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Terminzeilen().size(), 1);
    EXPECT_EQ(Termine->AufgabenGruppe(), QStringLiteral("alle"));   // for the calendar options' clean-up

    f->BtnTerminNeu->click();
    f->EBeschreibung->setText(QStringLiteral("Sitzung"));
    f->BtnTerminOk->click();
    EXPECT_FALSE(f->PanelTermin->isHidden());
    EXPECT_TRUE(f->EBeschreibung->hasSelectedText());
    f->BtnTerminAbbrechen->click();
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 1);

    // an edited description updates its row
    f->GridTermin->setCurrentCell(0, 0);
    f->TerminAendern();
    f->EBeschreibung->setText(QStringLiteral("Jahressitzung"));
    f->BtnTerminOk->click();
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 1);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE BESCHREIBUNG = 'Jahressitzung'")), 1);

    // navigation "Termine" keeps the window; closing gives the start page back
    NavigationAusfuehren(QStringLiteral("ToDo"), QStringLiteral("Termine"));
    EXPECT_EQ(fenster(), f);
    EXPECT_TRUE(f->Schliessen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(KindFenster(faAufgaben), nullptr);
    EXPECT_TRUE(Termine->AufgabenGruppe().isEmpty());
}

// The print buttons carry the window's menus: the schedule goes to the report binding as kind
// "Spielplan", cover sheet and mail text open in the editor, the club's mail takes the mail text.
TEST_F(AufgabenFensterTest, PrintMenusReachTheReportTheEditorAndTheMail)
{
    ScriptedDialogs dialoge;
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));
    TAufgaben *f = fenster();
    ASSERT_TRUE(f);
    const auto menue = [](const char *knopf) { return Main->Knoepfe.at(QString::fromLatin1(knopf))->menu(); };
    EXPECT_EQ(menue("BtnDrucker"), f->PopupDruck);
    EXPECT_EQ(menue("BtnVorschau"), f->PopupVorschau);
    EXPECT_EQ(menue("BtnFormular"), f->PopupFormular);
    EXPECT_EQ(menue("MBtnBearbeiten"), f->PopupTermin);
    // at activation the standard edit menu, until the view hangs its list's menu
    f->NachVorne();
    EXPECT_EQ(menue("MBtnBearbeiten"), f->PopupBearbeiten);
    EXPECT_NE(f->PopupBearbeiten, f->PopupTermin);
    NavigationAusfuehren(QStringLiteral("ToDo"), QStringLiteral("Spielplan"));
    EXPECT_EQ(menue("MBtnBearbeiten"), f->PopupSpielplan);

    f->BtnSpielplanNeu->click();
    f->ESpielMannschaft->setText(QStringLiteral("Herren 1"));
    f->ESpielDatum->setDate(QDate(2026, 3, 14));
    f->BtnSpielOk->click();
    QTemporaryDir ordner;
    const QString formulare = FormularDir, daten = DatenDir;
    DatenDir = ordner.path();
    // without the project a notice names it
    FormularDir = ordner.filePath(QStringLiteral("Formulare"));
    f->MDruckDrucker->trigger();
    ASSERT_FALSE(dialoge.anfragen().empty());
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Spielplan.lst"));
    // the shipped project prints the match
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    const QString pdf = ordner.filePath(QStringLiteral("spielplan.pdf"));
    BerichtAusgabeSetzen([pdf](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    const int vorher = static_cast<int>(dialoge.anfragen().size());
    f->MDruckDrucker->trigger();
    BerichtAusgabeSetzen(nullptr);
    EXPECT_EQ(static_cast<int>(dialoge.anfragen().size()), vorher);
    EXPECT_EQ(LLDrucken().Formularart, QStringLiteral("Spielplan"));
    EXPECT_EQ(LLDrucken().Spielplan, nullptr);   // not kept after the run
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (PdfWerkzeugeDa()) {
        const QString gedruckt = PdfText(pdf);
        EXPECT_TRUE(gedruckt.contains(QStringLiteral("14.03.2026"))) << gedruckt.toStdString();
        EXPECT_TRUE(gedruckt.contains(QStringLiteral("Herren 1"))) << gedruckt.toStdString();
        EXPECT_TRUE(gedruckt.contains(QStringLiteral("Mannschaft: alle"))) << gedruckt.toStdString();
    }

    // the cover sheet as the editor's own format; the mail text in any format
    const QString deckblatt = ordner.filePath(QStringLiteral("fax.rvf"));
    {
        QFile d(deckblatt);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("<p>Deckblatt des Vereins</p>");
    }
    QTextDocument text;
    text.setPlainText(QStringLiteral("Liebe Mitglieder\nbis bald"));
    ASSERT_TRUE(RtfDateiSchreiben(text, ordner.filePath(QStringLiteral("gruss.rtf"))));
    const QString deckblattVorher = Deckblattdatei;
    Deckblattdatei = QStringLiteral("fax.rvf");   // relative: in the data folder
    EmailAuftragDaten().Mailtextdatei = QStringLiteral("gruss.rtf");
    TRichtext &r = Richtext();
    f->MDruckDeckblatt->trigger();
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.windowTitle(), QStringLiteral("fax.rvf"));   // a loaded document shows its file
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Deckblatt des Vereins"));
    EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Vorlage);
    f->MDruckMailtext->trigger();
    EXPECT_EQ(r.windowTitle(), QStringLiteral("gruss.rtf"));
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Liebe Mitglieder\nbis bald"));
    EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Mailtext);
    r.Schliessen = TRichtext::TSchliessen::Keine;
    r.close();

    // the club's mail: its own name and address, no recipient, the mail text as body
    const TClubDef club = AktClub;
    AktClub.Kurzname = QStringLiteral("KSV Ulm");
    AktClub.Email = QStringLiteral("info@ksv-ulm.example");
    EmailStandard = 0;
    bool formular = false;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        formular = formular || qobject_cast<TEmailSenden *>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    EmailAuftragDaten().An = QStringLiteral("alt@example.org");
    f->MDruckEmail->trigger();
    const TEmailAuftrag &a = EmailAuftragDaten();
    EXPECT_TRUE(formular);
    EXPECT_EQ(a.Absendername, QStringLiteral("KSV Ulm"));
    EXPECT_EQ(a.Absenderadresse, QStringLiteral("info@ksv-ulm.example"));
    EXPECT_TRUE(a.An.isEmpty());
    EXPECT_EQ(a.Nachricht, (QStringList{QStringLiteral("Liebe Mitglieder"), QStringLiteral("bis bald")}));
    delete &EmailSenden();
    AktClub = club;
    Deckblattdatei = deckblattVorher;
    EmailAuftragLeeren();
    FormularDir = formulare;
    DatenDir = daten;
}

// The main window's reminder tick at 09:30 with a window of 30 minutes ahead: today's 10:00
// appointment and 09:45 open task are shown and marked, the 09:30 and 10:01 rows and a done task
// are not; the next tick shows nothing, and the timer rests while the window shows.
TEST_F(AufgabenFensterTest, TheReminderTickShowsTheDueRowsOnce)
{
    const int vor = TerminVor, nach = TerminNach;
    TerminVor = 30;
    TerminNach = 0;
    const auto termin = [](const char *beschreibung, int h, int m, bool aufgabe, bool erledigt) {
        TTerminZeile z;
        z.Gruppe = QStringLiteral("Vorstand");
        z.Beschreibung = QString::fromUtf8(beschreibung);
        z.Datum = QDate(2026, 3, 10);
        z.Zeit = QTime(h, m);
        z.Aufgabe = aufgabe;
        z.Erinnerung = true;
        z.Erledigt = erledigt;
        TerminSpeichern(*Datenbank, z);
    };
    termin("Sitzung", 10, 0, false, false);
    termin("Kasse", 9, 45, true, false);
    termin("zu spät", 9, 30, false, false);
    termin("zu früh", 10, 1, false, false);
    termin("erledigt", 9, 50, true, true);
    ErinnerungAnlegen(Main);
    QList<QStringList> gezeigt;
    bool timerAn = true;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (d == Erinnerung) {
            timerAn = Main->TimerErinnerung.isActive();
            for (int n = 0; n < Erinnerung->Zeilen(); ++n)
                gezeigt << Erinnerung->Zeile(n);
        }
        return int(QDialog::Accepted);
    });
    Main->TimerErinnerungGo();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0].value(1), QStringLiteral("Kasse"));
    EXPECT_EQ(gezeigt[1].value(1), QStringLiteral("Sitzung"));
    EXPECT_FALSE(timerAn);
    EXPECT_TRUE(Main->TimerErinnerung.isActive());
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE ERINNERT")), 2);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE ERINNERT AND BESCHREIBUNG IN ('Sitzung', 'Kasse')")), 2);
    gezeigt.clear();
    Main->TimerErinnerungGo();
    EXPECT_TRUE(gezeigt.isEmpty());
    ErinnerungFreigeben();
    TerminVor = vor;
    TerminNach = nach;
}

// The calendar of the open ToDo window: March 2026 starts with six February days and ends with
// April 1-5; February 2027 fills the first four weeks with 1-28 and the last two with March 1-14.
TEST_F(AufgabenFensterTest, TheCalendarSheetsFillSixWeeksFromMonday)
{
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));
    TAufgaben *f = fenster();
    ASSERT_TRUE(f);
    f->BtnKalender->click();
    ASSERT_FALSE(f->PanelKalenderTermin->isHidden());
    TKalender *k = f->Kalender;
    const auto blatt = [k] {
        QStringList tage;
        for (int z = 1; z <= 6; ++z)
            for (int s = 0; s < 7; ++s)
                tage << k->Gitter->item(z, s)->text();
        return tage;
    };
    const auto folge = [](int von, int bis) {
        QStringList t;
        for (int n = von; n <= bis; ++n)
            t << QString::number(n);
        return t;
    };
    EXPECT_EQ(k->LMonat->text(), QStringLiteral("März 2026"));
    EXPECT_EQ(blatt(), folge(23, 28) + folge(1, 31) + folge(1, 5));
    for (int n = 0; n < 11; ++n)
        k->IVor->click();
    EXPECT_EQ(k->LMonat->text(), QStringLiteral("Februar 2027"));
    EXPECT_EQ(blatt(), folge(1, 28) + folge(1, 14));
}

// The time buttons of the open entry panel snap to the quarter hours and wrap at midnight.
TEST_F(AufgabenFensterTest, TimeButtonsOfTheEntryPanelSnapToQuarterHours)
{
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));
    TAufgaben *f = fenster();
    ASSERT_TRUE(f);
    f->BtnTerminNeu->click();
    ASSERT_FALSE(f->PanelTermin->isHidden());
    const struct {
        QTime von;
        bool hoch;
        QTime nach;
    } faelle[] = {{QTime(9, 50), true, QTime(10, 0)}, {QTime(23, 50), true, QTime(0, 0)},
                  {QTime(9, 45), false, QTime(9, 30)}};
    for (const auto &c : faelle) {
        f->ETerminZeit->setTime(c.von);
        (c.hoch ? f->BtnTerminZeitHoch : f->BtnTerminZeitRunter)->click();
        EXPECT_EQ(f->ETerminZeit->time(), c.nach) << c.von.toString().toStdString();
    }
    f->BtnTerminAbbrechen->click();
}

} // namespace
