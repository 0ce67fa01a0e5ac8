// The "ToDo" window reached through the main window: its buttons and navigation open it, its
// match schedule and appointments are stored in the club database.
#include "main_fixture.h"

#include "app/main/clubdienste.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "club/aufgaben.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTableWidget>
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

} // namespace
