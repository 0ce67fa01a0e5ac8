// The booking window reached through the main window: the plan of a day, the editor and its
// storage in the global database; the automatic lane switching from the bookings.
#include "main_fixture.h"

#include <QScrollArea>
#include <QScrollBar>

#include "app/main/bahnschaltungdienst.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "app/main/zeitgeber.h"
#include "app/options/optionen.h"
#include "club/adressgruppe.h"
#include "club/faxadresse.h"
#include "club/kindausgabe.h"
#include "club/bahnschalten.h"
#include "club/belegung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/kindfenster.h"
#include "support/db/tempdatenbank.h"
#include "support/fixed_clock.h"
#include "support/ptypaar.h"
#include "support/scripted_dialogs.h"
#include "printing/lldrucken.h"
#include "printing/richtext.h"
#include "platform/report/berichtdesigner.h"
#include "platform/report/berichtprojekt.h"
#include "foundation/ui/uebersetzung.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "comms/mail/emailauftrag.h"
#include "foundation/inifile.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/werte.h"
#include "competitions/common/datenlistebindung.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <array>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>

namespace {

const QDate montag(2026, 3, 2);

class BelegungFensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        m_bahnen = BahnenAnzahl;
        BahnenAnzahl = 8;
        // the plan's columns as designed, as the settings' default has them
        m_planspalten = SpaltenLayouts(11);
        for (int s = 1; s <= 17; ++s)
            SpaltenLayouts(11).Wert[s] = -1;
        m_befehle = InstallierteBefehle();
        m_gebaut = GebauteKindarten();
        BefehleRegistrieren();
        UntersystemeVerbinden();
    }
    void TearDown() override
    {
        delete Belegungsfenster();
        // the list must not outlive the test's database
        DatenlisteLoesen();
        for (const QString &b : InstallierteBefehle())
            if (!m_befehle.contains(b))
                BefehlRegistrieren(b, {});
        GebauteKindarten() = m_gebaut;
        BahnenAnzahl = m_bahnen;
        SpaltenLayouts(11) = m_planspalten;
        HauptfensterTest::TearDown();
        Datenbank = m_alt;
        m_dbs.reset();
    }
    QSqlQuery abfrage(const QString &sql)
    {
        QSqlQuery q(m_dbs->Db().DBClub.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q;
    }
    // A booking every second Monday from 02.03.2026, 10:00-12:00 on lanes 1 and 2.
    void zweiwoechentlichEingeben(TBelegung *f)
    {
        f->EKurzname->setText(QStringLiteral("Kegelfreunde"));
        f->EName->setText(QStringLiteral("Huber"));
        f->EAbDatum->setDate(montag);
        f->Wochentage[0]->click();
        f->CZeitspanne->setCurrentIndex(1);
        f->EVon->setTime(QTime(10, 0));
        f->EBis->setTime(QTime(12, 0));
        f->Bahnen[0]->setChecked(true);
        f->Bahnen[1]->setChecked(true);
        f->CBAutomatisch->setChecked(true);
    }

    // The booking list page with a new booking entered as above; null when the window is missing.
    TBelegung *neueZweiwoechentliche()
    {
        NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
        TBelegung *f = Belegungsfenster();
        if (f) {
            KindBefehlSenden(cbNeuerDatensatz);
            zweiwoechentlichEingeben(f);
        }
        return f;
    }
    // Booking "001" Kegelfreunde on lane 1 from `von` to `bis`, not stored yet.
    static TBelegungZeile kegelfreundeBahn1(QTime von, QTime bis)
    {
        TBelegungZeile b;
        b.Nummer = QStringLiteral("001");
        b.Kurzname = QStringLiteral("Kegelfreunde");
        b.Bahn = 1;
        b.Von = von;
        b.Bis = bis;
        return b;
    }
    // "001" Kegelfreunde and "002" Stammtisch, both of Huber.
    void zweiBelegungen()
    {
        for (const auto &[nummer, kurzname] : {std::pair{"001", "Kegelfreunde"}, std::pair{"002", "Stammtisch"}}) {
            TBelegungZeile b;
            b.Nummer = QString::fromLatin1(nummer);
            b.Kurzname = QString::fromLatin1(kurzname);
            b.Texte.insert(QStringLiteral("NAME"), QStringLiteral("Huber"));
            BelegungSpeichern(*Datenbank, b);
        }
    }
    // Lane 1 on relay 1 of relay port 1, the port on `geraet`, 9600 baud, no handshake.
    void relaisportEinrichten(const QString &geraet)
    {
        m_comGeraet = ComGeraet[1];
        ComGeraet[1] = geraet;
        SchalterRelais[1] = 1;
        SchalterComPort[1] = 1;
        SchalterComBaud[1] = 9600;
        SchalterComDatenbit[1] = 8;
        SchalterComStopbit[1] = 1;
        SchalterComMode[1] = 0;
        Bahnschaltung->SchnittstelleEinstellen(1);
    }
    void relaisportZuruecksetzen()
    {
        ComGeraet[1] = m_comGeraet;
        SchalterRelais[1] = 0;
        SchalterComPort[1] = 0;
        Bahnschaltung->SchnittstelleEinstellen(1);
    }

    FixedClock uhr{QDateTime(montag, QTime(9, 30))};
    QString m_comGeraet;
    TGridDef m_planspalten;
    std::unique_ptr<TTempDatenbanken> m_dbs;
    TDatenbank *m_alt = nullptr;
    QStringList m_befehle;
    quint16 m_gebaut = 0;
    int m_bahnen = 0;
};

} // namespace

TEST_F(BelegungFensterTest, ListeSpeichertUndPlanZeigtDieZweiwoechentlicheBelegung)
{
    ScriptedDialogs dialoge;
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Seite(), 2);
    EXPECT_EQ(f->PScroll()->parentWidget(), Main->Kindbereich());

    KindBefehlSenden(cbNeuerDatensatz);
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("001"));
    zweiwoechentlichEingeben(f);
    // without a name nothing is stored
    f->EName->clear();
    KindBefehlSenden(cbDatensatzSpeichern);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Name fehlt !"));
    QSqlQuery anzahl = abfrage(QStringLiteral("SELECT COUNT(*) FROM BAHNBELEGUNG"));
    ASSERT_TRUE(anzahl.next());
    EXPECT_EQ(anzahl.value(0).toInt(), 0);

    f->EName->setText(QStringLiteral("Huber"));
    KindBefehlSenden(cbDatensatzSpeichern);
    EXPECT_FALSE(f->Geaendert);
    QSqlQuery q = abfrage(QStringLiteral("SELECT BAHN, WOCHENTAG, ZEITSPANNE, DATUM, AB, AUTOSCHALTEN FROM BAHNBELEGUNG"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_EQ(q.value(4).toDate(), montag);
    EXPECT_TRUE(q.value(5).toBool());

    // the plan of today (the start date), then by the calendar of one and two weeks later
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
    ASSERT_EQ(f->Seite(), 1);
    EXPECT_EQ(f->LBahnbelegungDatum->text(), QStringLiteral("Montag 02.03.2026  09:30"));
    QTableWidget *g = f->GridBahnbelegung;
    ASSERT_EQ(g->rowCount(), 24);
    EXPECT_TRUE(g->isColumnHidden(9));
    EXPECT_FALSE(g->isColumnHidden(8));
    const auto zelle = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    for (int r : {10, 11})
        for (int c : {1, 2})
            EXPECT_EQ(zelle(r, c), QStringLiteral("Kegelfreunde")) << r << " " << c;
    EXPECT_TRUE(zelle(12, 1).isEmpty());
    EXPECT_TRUE(zelle(10, 3).isEmpty());
    f->PlanZeigen(montag.addDays(7));
    EXPECT_EQ(f->LBahnbelegungDatum->text(), QStringLiteral("Montag 09.03.2026"));
    EXPECT_TRUE(zelle(10, 1).isEmpty());
    f->PlanZeigen(montag.addDays(14));
    EXPECT_EQ(zelle(11, 2), QStringLiteral("Kegelfreunde"));

    // a double click on a booked cell opens the booking; on the time column nothing happens
    f->PlanDoppelklick(10, 0);
    EXPECT_EQ(f->Seite(), 1);
    f->BelegungLeeren();
    f->PlanDoppelklick(10, 1);
    EXPECT_EQ(f->Seite(), 2);
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("001"));
    EXPECT_TRUE(f->Bahnen[1]->isChecked());
    EXPECT_TRUE(f->Wochentage[0]->isChecked());
    EXPECT_EQ(f->CZeitspanne->currentIndex(), 1);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);

}

// A weekly booking without its weeks ("jede Woche" ...) is refused with the field named; with
// them it is stored and in the plan.
TEST_F(BelegungFensterTest, WoechentlicheBelegungOhneZeitspanneWirdAbgewiesen)
{
    ScriptedDialogs dialoge;
    TBelegung *f = neueZweiwoechentliche();
    ASSERT_TRUE(f);
    f->CZeitspanne->setCurrentIndex(-1);
    KindBefehlSenden(cbDatensatzSpeichern);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Zeitspanne fehlt !"));
    EXPECT_TRUE(dialoge.letzte().zeile2.contains(QStringLiteral("jede 2.Woche"))) << dialoge.letzte().zeile2.toStdString();
    EXPECT_FALSE(f->PanelBelegung->isHidden());
    QSqlQuery keine = abfrage(QStringLiteral("SELECT COUNT(*) FROM BAHNBELEGUNG"));
    ASSERT_TRUE(keine.next());
    EXPECT_EQ(keine.value(0).toInt(), 0);

    f->CZeitspanne->setCurrentIndex(0);
    KindBefehlSenden(cbDatensatzSpeichern);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
    f->PlanZeigen(montag.addDays(7));
    QTableWidgetItem *zelle = f->GridBahnbelegung->item(10, 1);
    ASSERT_TRUE(zelle);
    EXPECT_EQ(zelle->text(), QStringLiteral("Kegelfreunde"));
}

TEST_F(BelegungFensterTest, WochentagUndEinmaligeBelegung)
{
    ScriptedDialogs dialoge;
    TBelegung *f = neueZweiwoechentliche();
    ASSERT_TRUE(f);
    // Thursday replaces Monday; a Saturday start with Tuesday ticked becomes that week's Tuesday
    f->Wochentage[3]->click();
    EXPECT_FALSE(f->Wochentage[0]->isChecked());
    EXPECT_EQ(f->EAbDatum->date(), QDate(2026, 3, 5));
    f->Wochentage[1]->click();
    f->EAbDatum->setDate(QDate(2026, 3, 14));
    EXPECT_EQ(f->EAbDatum->date(), QDate(2026, 3, 10));

    // the time buttons move 15 minutes and wrap round the day
    f->EBis->setTime(QTime(23, 50));
    f->ZeitSchritt(3);
    EXPECT_EQ(f->EBis->time(), QTime(0, 5));
    f->ZeitSchritt(2);
    EXPECT_EQ(f->EVon->time(), QTime(9, 45));

    // one-off: weekday, interval and start date go
    f->EDatum->setDate(QDate(2026, 3, 6));
    f->CBEinmalig->setChecked(true);
    EXPECT_FALSE(f->Wochentage[1]->isChecked());
    EXPECT_EQ(f->CZeitspanne->currentIndex(), -1);
    KindBefehlSenden(cbDatensatzSpeichern);
    QSqlQuery q = abfrage(QStringLiteral("SELECT DATUM, AB, WOCHENTAG, ZEITSPANNE FROM BAHNBELEGUNG"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), QDate(2026, 3, 6));
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_EQ(q.value(3).toInt(), -1);

    // the same number again must be confirmed; no keeps the stored row
    f->EKurzname->setText(QStringLiteral("Andere"));
    dialoge.antworten(mrNein);
    KindBefehlSenden(cbDatensatzSpeichern);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("vorhandenen Datensatz überschreiben ?"));
    QSqlQuery k = abfrage(QStringLiteral("SELECT KURZNAME FROM BAHNBELEGUNG"));
    ASSERT_TRUE(k.next());
    EXPECT_EQ(k.value(0).toString(), QStringLiteral("Kegelfreunde"));

    // closing with changes: "yes" saves them
    f->Geaendert = true;
    dialoge.antworten(mrJa).antworten(mrJa);
    EXPECT_TRUE(f->Schliessen());
    QSqlQuery n = abfrage(QStringLiteral("SELECT KURZNAME FROM BAHNBELEGUNG"));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toString(), QStringLiteral("Andere"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Belegungsfenster(), nullptr);
}

// Digits typed into "von" and "bis" go over the digit at the cursor, wherever it stands, and the
// cursor moves on past the colon; a digit that makes no time is dropped.
TEST_F(BelegungFensterTest, ZeitfelderNehmenZiffernAnDerSchreibmarke)
{
    ScriptedDialogs dialoge;
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    struct Fall {
        int marke;
        const char *tasten;
        QTime danach;
    };
    const Fall faelle[] = {
        {0, "1430", QTime(14, 30)},   // from the start: the whole time
        {1, "9", QTime(19, 45)},      // the second hour digit
        {3, "05", QTime(15, 5)},      // the minutes
        {4, "2", QTime(15, 42)},      // the last digit
        {2, "3", QTime(15, 35)},      // on the colon: the first minute digit
        {0, "2", QTime(20, 45)},      // "25" is no hour: "20"
        {0, "9", QTime(15, 45)},      // no hour starts with 9: dropped
        {5, "1", QTime(15, 45)},      // behind the last digit: nothing to type over
    };
    f->PanelBelegung->show();
    for (QTimeEdit *feld : {f->EVon, f->EBis})
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(std::string(fall.tasten) + " at " + std::to_string(fall.marke));
            feld->setTime(QTime(15, 45));
            auto *zeile = feld->findChild<QLineEdit *>();
            ASSERT_TRUE(zeile);
            zeile->setCursorPosition(fall.marke);
            QTest::keyClicks(feld, QString::fromLatin1(fall.tasten));
            EXPECT_EQ(feld->time(), fall.danach);
        }
    f->EVon->setTime(QTime(8, 0));
    f->EVon->findChild<QLineEdit *>()->selectAll();   // a selection is typed over from its start
    QTest::keyClicks(f->EVon, QStringLiteral("1015"));
    EXPECT_EQ(f->EVon->time(), QTime(10, 15));
}

// The installed lane switching: the day's bookings give the switching times, the minute timer
// sends the relay pattern to the board on the other end of a pseudo-terminal.
TEST_F(BelegungFensterTest, AutomatischesSchaltenSendetDemBoardDasMuster)
{
    ScriptedDialogs dialoge;
    TPtyPaar pty;
    ASSERT_TRUE(pty.Bereit());
    relaisportEinrichten(pty.Geraet());

    TBelegungZeile b = kegelfreundeBahn1(QTime(10, 0), QTime(12, 0));
    b.Wochentag = 1;
    b.Zeitspanne = 1;
    b.Ab = montag;
    b.AutoSchalten = true;
    BelegungSpeichern(*Datenbank, b);

    struct Schritt {
        QDateTime zeit;
        QByteArray board;
    };
    Schaltplan() = {};
    for (const Schritt &s : {Schritt{QDateTime(montag, QTime(9, 59)), ""},
                             Schritt{QDateTime(montag, QTime(10, 0)), "10000000000000"},
                             Schritt{QDateTime(montag, QTime(11, 0)), ""},
                             Schritt{QDateTime(montag, QTime(12, 0)), "00000000000000"},
                             Schritt{QDateTime(montag.addDays(7), QTime(10, 0)), ""},
                             Schritt{QDateTime(montag.addDays(7), QTime(12, 0)), ""}}) {
        uhr.setzen(s.zeit);
        Main->TimerAutoSchaltenGo();
        EXPECT_EQ(pty.Lesen(s.board.size(), 2000), s.board) << s.zeit.toString().toStdString();
    }
    EXPECT_TRUE(dialoge.anfragen().empty());

    // a device that does not exist: the port's reason, the lane keeps its new state
    ComGeraet[1] = QStringLiteral("/dev/varnix-gibt-es-nicht");
    Bahnschaltung->SchnittstelleEinstellen(1);
    Schaltplan() = {};
    uhr.setzen(QDateTime(montag.addDays(14), QTime(10, 0)));
    Main->TimerAutoSchaltenGo();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(
        QStringLiteral("Die Schnittstelle /dev/varnix-gibt-es-nicht lässt sich nicht öffnen: ")));
    EXPECT_TRUE(Schaltplan().Bahnen[0].Ein);

    Schaltplan() = {};
    relaisportZuruecksetzen();
}

// "Bahnen schalten..." of the main window and the plan's button open the switching window; a
// lane switched by hand reaches the board at once, its run-down time switches it off.
TEST_F(BelegungFensterTest, BahnenSchaltenVomHauptfensterSchaltetDasBoard)
{
    ScriptedDialogs dialoge;
    TPtyPaar pty;
    ASSERT_TRUE(pty.Bereit());
    Schaltplan() = {};
    relaisportEinrichten(pty.Geraet());

    int gezeigt = 0;
    std::function<void(TBahnSchalten &)> bedienen;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        ++gezeigt;
        auto *f = qobject_cast<TBahnSchalten *>(d);
        EXPECT_TRUE(f);
        if (!f)
            return 0;
        f->show();
        if (bedienen)
            bedienen(*f);
        f->BtnSchliessen->click();
        return f->result();
    });
    bedienen = [&pty](TBahnSchalten &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Steuerung"));
        // the minute timer's switching shows in the open window
        Schaltplan().Tag = Uhr::heute();
        Schaltplan().Ein[0][0] = 9 / 24.0;
        Main->TimerAutoSchaltenGo();
        EXPECT_EQ(pty.Lesen(14, 2000), QByteArray("10000000000000"));
        EXPECT_EQ(f.EBahn[0]->text(), QStringLiteral("00:00"));
        EXPECT_TRUE(f.BtnEin[0]->isVisible());
        f.BtnEin[0]->click();
        EXPECT_EQ(pty.Lesen(14, 2000), QByteArray("00000000000000"));
        EXPECT_TRUE(f.EBahn[7]->isVisible());
        EXPECT_FALSE(f.EBahn[8]->isVisible());
        f.BtnAus[0]->click();
        EXPECT_EQ(pty.Lesen(14, 2000), QByteArray("10000000000000"));
        QLineEdit *e = f.EBahn[0];
        QApplication::setActiveWindow(&f);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("00:02"));
        e->clearFocus();
        f.TimerSchaltenGo();
        EXPECT_EQ(pty.Lesen(14, 300), QByteArray());
        EXPECT_EQ(e->text(), QStringLiteral("00:01"));
        f.TimerSchaltenGo();
        EXPECT_EQ(pty.Lesen(14, 2000), QByteArray("00000000000000"));
        EXPECT_TRUE(f.EBahn[0]->text().isEmpty());
    };
    Main->HauptfensterAktualisieren();
    QAction *eintrag = Main->Aktionen.at(QStringLiteral("MBahnenSchalten"));
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    ASSERT_EQ(gezeigt, 1);
    EXPECT_FALSE(Schaltplan().Bahnen[0].Ein);
    EXPECT_EQ(BahnSchaltenFenster()->result(), 3);

    // the plan's button shows the same window; a device that does not exist gives its reason
    ComGeraet[1] = QStringLiteral("/dev/varnix-gibt-es-nicht");
    Bahnschaltung->SchnittstelleEinstellen(1);
    TBahnSchalten *erstes = BahnSchaltenFenster();
    bedienen = [](TBahnSchalten &f) { f.BtnAus[0]->click(); };
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
    ASSERT_TRUE(Belegungsfenster());
    Belegungsfenster()->BtnBahnenSchalten->click();
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(BahnSchaltenFenster(), erstes);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(
        QStringLiteral("Die Schnittstelle /dev/varnix-gibt-es-nicht lässt sich nicht öffnen: ")));
    EXPECT_TRUE(Schaltplan().Bahnen[0].Ein);

    ModalAusfuehrenSetzen(nullptr);
    Schaltplan() = {};
    relaisportZuruecksetzen();
}

// The filter button filters the booking list by the editor's fields and lifts it again;
// entering the group field shows the addresses of that group, whose popup fills the field and
// the group's name; the prints reach the report binding with the booking's contact data.
TEST_F(BelegungFensterTest, FilterGruppeUndAusgaben)
{
    ScriptedDialogs dialoge;
    zweiBelegungen();
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, BEZEICHNUNG, ADRESSART) VALUES ('002', 'Aktive', 'Spieler')"));
    for (const char *zeile : {"('101', 'A', 'Maier', '002')", "('102', 'B', 'Bauer', '003')", "('103', 'C', 'Sepp', '002')"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSGRUPPE) VALUES ") +
                                     QString::fromLatin1(zeile));

    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    const auto zeilen = [] { return Datenliste->Sicht() ? Datenliste->Sicht()->rowCount() : -1; };
    ASSERT_EQ(Datenliste->Tabelle(), QStringLiteral("BAHNBELEGUNG"));
    EXPECT_EQ(zeilen(), 2);

    KindBefehlSenden(cbNeuerDatensatz);
    f->EBelegungsnr->clear();
    f->EKurzname->setText(QStringLiteral("Kegel*"));
    f->EName->setText(QStringLiteral("Huber"));
    f->Geaendert = true;
    f->EBelegungFilter->click();
    EXPECT_TRUE(f->FilterAn());
    EXPECT_EQ(f->EBelegungFilter->toolTip(), QStringLiteral("Filter aufheben"));
    EXPECT_EQ(zeilen(), 1);
    EXPECT_FALSE(f->Geaendert);
    f->EBelegungFilter->click();
    EXPECT_EQ(f->EBelegungFilter->toolTip(), QStringLiteral("Filter anwenden"));
    EXPECT_EQ(zeilen(), 2);

    // the group popup takes the chosen group; entering the field shows that group's addresses
    int gezeigt = 0;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        ++gezeigt;
        auto *g = qobject_cast<TAdressgruppe *>(d);
        EXPECT_TRUE(g);
        if (g) {
            EXPECT_EQ(g->Zielfeld, f->EAdressgruppe);
            g->Liste->setCurrentIndex(g->Liste->model()->index(0, 0));
            g->UebernehmenClick();
        }
        return 1;
    });
    f->Geaendert = false;
    f->BtnAdressgruppe->click();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(f->EAdressgruppe->text(), QStringLiteral("002"));
    EXPECT_EQ(f->LAdressgruppeBez->text(), QStringLiteral("Aktive"));
    EXPECT_TRUE(f->Geaendert);
    f->DatenlisteAdressgruppeOeffnen();
    ASSERT_EQ(Datenliste->Tabelle(), QStringLiteral("ADRESSEN"));
    EXPECT_EQ(zeilen(), 2);

    // the fax card reads the booking's contact data; "Drucker..." of the print menu does nothing
    QTemporaryDir formulare;
    const QString vorher = FormularDir;
    FormularDir = formulare.path();
    f->EAdressnr->setText(QStringLiteral("101"));
    const QList<QAction *> druck = f->PopupDruck->actions();
    ASSERT_EQ(druck.size(), 5);
    EXPECT_EQ(druck[1]->text(), QStringLiteral("Fax..."));
    dialoge.leeren();
    druck[0]->trigger();
    EXPECT_TRUE(dialoge.anfragen().empty());
    druck[1]->trigger();
    FormularDir = vorher;
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("AdresseFax.crd"));
    TLLDrucken &ll = LLDrucken();
    EXPECT_EQ(ll.Formularart, QStringLiteral("Adresse"));
    EXPECT_EQ(ll.Titel, QStringLiteral("Fax an Adresse"));
    ASSERT_TRUE(ll.Adressfenster);
    EXPECT_EQ(ll.Adressfenster(QStringLiteral("NAME")), QStringLiteral("Huber"));
    EXPECT_EQ(ll.Adressfenster(QStringLiteral("NUMMER")), QStringLiteral("101"));
    ll.Adressfenster = {};
}

// "Spalten festlegen" stores the plan's columns for the administrator only; "eMail..." goes
// from the club to nobody yet with the current mail text as its body.
TEST_F(BelegungFensterTest, SpaltenFestlegenUndEmailMitMailtext)
{
    ScriptedDialogs dialoge;
    QTemporaryDir ordner;
    const QString einstellungen = Einstellungsdatei, daten = DatenDir;
    Einstellungsdatei = ordner.filePath(QStringLiteral("Varnix.inf"));
    DatenDir = ordner.path();
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->GridBahnbelegung->isColumnHidden(0));
    f->GridBahnbelegung->setColumnWidth(1, 77);
    AngemeldeterBenutzer.Name = QStringLiteral("Kassier");
    f->SpaltenFestlegen();
    EXPECT_FALSE(QFileInfo::exists(Einstellungsdatei));
    AngemeldeterBenutzer.Name = QStringLiteral("Administrator");
    f->SpaltenFestlegen();
    EXPECT_EQ(SpaltenLayouts(11).Wert[2], 77 * 100 + 1);
    IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readInt(QStringLiteral("Anpassen"), QStringLiteral("BelegungsplanSp1"), 0), 77 * 100 + 1);
    EXPECT_EQ(ini.readInt(QStringLiteral("Anpassen"), QStringLiteral("BelegungsplanSp9"), 0), 9);   // hidden lane 9

    QFile text(ordner.filePath(QStringLiteral("Einladung.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Hallo,\nbis Montag\n");
    text.close();
    EmailAuftragDaten().Mailtextdatei = QStringLiteral("Einladung.txt");
    AktClub.Kurzname = QStringLiteral("KC Ulm");
    AktClub.Email = QStringLiteral("kc@ulm.de");
    const int standard = EmailStandard;
    EmailStandard = 0;
    int gezeigt = 0;
    ModalAusfuehrenSetzen([&](QDialog *) {
        ++gezeigt;
        return 0;
    });
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    QAction *mail = f->PopupDruck->actions().value(2);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->text(), QStringLiteral("eMail..."));
    mail->trigger();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, 1);
    const TEmailAuftrag &a = EmailAuftragDaten();
    EXPECT_EQ(a.Absendername, QStringLiteral("KC Ulm"));
    EXPECT_EQ(a.Absenderadresse, QStringLiteral("kc@ulm.de"));
    EXPECT_TRUE(a.An.isEmpty());
    EXPECT_EQ(a.Nachricht, (QStringList{QStringLiteral("Hallo,"), QStringLiteral("bis Montag")}));
    EXPECT_TRUE(a.Anhaenge.isEmpty());

    // "Mailtext..." opens the mail text in the built-in editor with the mail text's close step,
    // as the address window does: the file is loaded whatever its extension
    const bool word = Wordapp;
    Wordapp = false;
    EmailAuftragDaten().Mailtextdatei = QStringLiteral("Einladung.txt");
    QAction *mailtext = f->PopupDruck->actions().value(4);
    ASSERT_TRUE(mailtext);
    EXPECT_EQ(mailtext->text(), QStringLiteral("Mailtext..."));
    mailtext->trigger();
    EXPECT_EQ(Richtext().windowTitle(), QStringLiteral("Einladung.txt"));
    EXPECT_TRUE(Richtext().Editor->toPlainText().contains(QStringLiteral("bis Montag")));
    EXPECT_EQ(Richtext().Schliessen, TRichtext::TSchliessen::Mailtext);
    Richtext().Schliessen = TRichtext::TSchliessen::Keine;
    Richtext().hide();
    // in place of the word processor the mail text keeps its close step as well
    Wordapp = true;
    mailtext->trigger();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
    EXPECT_TRUE(Richtext().WordDokument);
    EXPECT_EQ(Richtext().Schliessen, TRichtext::TSchliessen::Mailtext);
    Richtext().Schliessen = TRichtext::TSchliessen::Keine;
    Richtext().hide();
    Wordapp = word;

    EmailStandard = standard;
    AktClub = {};
    EmailAuftragLeeren();
    AngemeldeterBenutzer = {};
    Einstellungsdatei = einstellungen;
    DatenDir = daten;
}

// The search buttons move the data list to the booking of the number or short name and load
// it; the short name is formed from the names; the salutation list opens on the box.
TEST_F(BelegungFensterTest, SuchenKurznameUndAnrede)
{
    ScriptedDialogs dialoge;
    zweiBelegungen();
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    KindBefehlSenden(cbNeuerDatensatz);
    f->EBelegungsnr->setText(QStringLiteral("2"));
    emit f->EBelegungsnr->editingFinished();
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("002"));
    EXPECT_TRUE(f->Geaendert);
    dialoge.antworten(mrNein);
    f->BtnBelegungsnrSuchen->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("geänderte Daten speichern ?"));
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Stammtisch"));
    f->EKurzname->setText(QStringLiteral("Kegelfreunde"));
    f->BtnKurznameSuchen->click();
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("001"));
    // a value the list does not have loads nothing
    f->EKurzname->setText(QStringLiteral("Niemand"));
    f->BtnKurznameSuchen->click();
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("001"));

    f->EVorname->setText(QStringLiteral("Eva"));
    f->EName->setText(QStringLiteral("Huber"));
    f->EKurznameErzeugen->click();
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Huber Eva"));

    TWerte werte;
    TWerte *alt = Werte;
    Werte = &werte;
    QString gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (d == &werte)
            gezeigt = werte.Art + QLatin1Char('|') + (werte.ZielCombo ? werte.ZielCombo->objectName() : QString());
        return 0;
    });
    f->EAnrede->click();
    ModalAusfuehrenSetzen(nullptr);
    Werte = alt;
    EXPECT_EQ(gezeigt, QStringLiteral("Anrede|CAnrede"));
}

// The fax address chosen in the options' fax field sets the cover sheet that "Deckblatt..." of
// the booking window opens; an address without a cover sheet opens an empty document.
TEST_F(BelegungFensterTest, DeckblattDerGewaehltenFaxadresse)
{
    ScriptedDialogs dialoge;
    QTemporaryDir ordner;
    const QString einstellungen = Einstellungsdatei, daten = DatenDir;
    const bool word = Wordapp;
    Einstellungsdatei = ordner.filePath(QStringLiteral("Varnix.inf"));
    DatenDir = ordner.path();
    Wordapp = false;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    TRichtext &r = Richtext();
    r.TextOeffnen(QString(), QStringLiteral("Vorbereitung"));
    r.Editor->setPlainText(QStringLiteral("An den Kreisverband"));
    ASSERT_TRUE(r.DokumentSpeichern(ordner.filePath(QStringLiteral("kreis.rvf"))));
    r.hide();
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO FAXADRESSE (ADRESSE, FAXNR, DECKBLATT) VALUES ('Kreisverband', '0711 1', 'kreis.rvf')"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO FAXADRESSE (ADRESSE, FAXNR) VALUES ('Bezirk', '0711 2')"));
    const bool eigeneListe = !FaxAdresse;
    FaxAdresseAnlegen(Main);
    ASSERT_TRUE(FaxAdresse);
    FaxAdresse->DatenbankSetzen(Datenbank);

    QString gesucht;
    ModalAusfuehrenSetzen([&gesucht](QDialog *d) {
        auto *f = qobject_cast<TFaxAdresse *>(d);
        if (!f)
            return int(QDialog::Rejected);
        for (int z = 0; z < f->Liste->model()->rowCount(); ++z)
            if (f->Zeile(z).value(0) == gesucht)
                f->Liste->setCurrentIndex(f->Liste->model()->index(z, 0));
        f->UebernehmenClick();
        return f->result();
    });
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *b = Belegungsfenster();
    ASSERT_TRUE(b);
    QAction *deckblatt = b->PopupDruck->actions().value(3);
    ASSERT_TRUE(deckblatt);
    EXPECT_EQ(deckblatt->text(), QStringLiteral("Deckblatt..."));

    // the editor's caption names the file it loaded
    struct Fall {
        const char *adresse, *text, *titel;
    };
    for (const Fall &fall : {Fall{"Kreisverband", "An den Kreisverband", "kreis.rvf"}, Fall{"Bezirk", "", "Deckblatt"}}) {
        gesucht = QString::fromUtf8(fall.adresse);
        {
            TOptionen o;
            o.EFaxAufklappen->trigger();
            EXPECT_EQ(o.EFax->text(), gesucht);
        }
        r.Editor->setPlainText(QStringLiteral("alt"));
        deckblatt->trigger();
        EXPECT_EQ(r.windowTitle(), QString::fromUtf8(fall.titel)) << fall.adresse;
        EXPECT_EQ(r.Editor->toPlainText(), QString::fromUtf8(fall.text)) << fall.adresse;
        EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Vorlage);
        r.Schliessen = TRichtext::TSchliessen::Keine;
        r.hide();
    }
    EXPECT_TRUE(dialoge.anfragen().empty());

    ModalAusfuehrenSetzen(nullptr);
    if (eigeneListe)
        FaxAdresseFreigeben();
    else
        FaxAdresse->DatenbankSetzen(nullptr);
    Deckblattdatei.clear();
    AngemeldeterBenutzer = {};
    Wordapp = word;
    Einstellungsdatei = einstellungen;
    DatenDir = daten;
}

// Rows of the data list dropped on the number fields load the booking or take the address
// over; other payloads are refused. The booking number left with the button held starts a drag
// of the number, a short move or a release first does not.
TEST_F(BelegungFensterTest, ZeilenAufDieNummernfelderUndNummerZiehen)
{
    ScriptedDialogs dialoge;
    zweiBelegungen();
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, VORNAME, NAME, ORT) "
                                            "VALUES ('101', 'Maier', 'Eva', 'Maier', 'Ulm')"));
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    const auto fallenlassen = Fallenlassen;

    KindBefehlSenden(cbNeuerDatensatz);
    ASSERT_TRUE(DatenlistePositionieren(QStringLiteral("NUMMER"), QStringLiteral("002")));
    EXPECT_FALSE(fallenlassen(f->EBelegungsnr, "text/plain"));
    EXPECT_TRUE(f->EKurzname->text().isEmpty());
    EXPECT_TRUE(fallenlassen(f->EBelegungsnr, DatenlisteMime));
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Stammtisch"));
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("002"));

    // an address row on the address number: its contact data, the booking keeps its number
    f->DatenlisteAdressgruppeOeffnen();
    ASSERT_EQ(Datenliste->Tabelle(), QStringLiteral("ADRESSEN"));
    ASSERT_TRUE(DatenlistePositionieren(QStringLiteral("NUMMER"), QStringLiteral("101")));
    EXPECT_TRUE(fallenlassen(f->EAdressnr, DatenlisteMime));
    EXPECT_EQ(f->EAdressnr->text(), QStringLiteral("101"));
    EXPECT_EQ(f->EVorname->text(), QStringLiteral("Eva"));
    EXPECT_EQ(f->EOrt->text(), QStringLiteral("Ulm"));
    EXPECT_EQ(f->EBelegungsnr->text(), QStringLiteral("002"));
    EXPECT_TRUE(dialoge.anfragen().empty());

    // pressed in the field, then moved: inside the field or less than 10 pixels away nothing,
    // after a release nothing, out of the field with the button held the number is dragged
    QLineEdit *nr = f->EBelegungsnr;
    const auto maus = [nr](QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe) {
        QMouseEvent e(art, QPointF(p), nr->mapToGlobal(QPointF(p)), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      knoepfe, Qt::NoModifier);
        QCoreApplication::sendEvent(nr, &e);
    };
    const auto gezogen = [nr] {
        QStringList l;
        for (QDrag *d : nr->findChildren<QDrag *>())
            l << QString::fromUtf8(d->mimeData()->data(QString::fromLatin1(KurznameMime)));
        return l;
    };
    const QPoint innen(3, nr->height() - 3), knapp(3, nr->height() + 2), weit(3, nr->height() + 20);
    maus(QEvent::MouseButtonPress, innen, Qt::LeftButton);
    maus(QEvent::MouseMove, QPoint(nr->width() - 2, 3), Qt::LeftButton);
    maus(QEvent::MouseMove, knapp, Qt::LeftButton);
    EXPECT_TRUE(gezogen().isEmpty());
    maus(QEvent::MouseButtonRelease, innen, Qt::NoButton);
    maus(QEvent::MouseMove, weit, Qt::LeftButton);
    EXPECT_TRUE(gezogen().isEmpty());
    maus(QEvent::MouseButtonPress, innen, Qt::LeftButton);
    maus(QEvent::MouseMove, weit, Qt::LeftButton);
    EXPECT_EQ(gezogen(), QStringList{QStringLiteral("002")});
}

// The plan in the booking grids' font (not the list font), booked cells in the content style and
// the time column in the header style; "Drucker..." of the form menu opens the designer on
// "Spielplan.lst".
TEST_F(BelegungFensterTest, PlanInDerListenschriftUndSpielplanFormular)
{
    ScriptedDialogs dialoge;
    const TFontDef schrift = FormFont, liste = TabelleFont;
    FormFont = {QStringLiteral("DejaVu Serif"), 0, 13, 0};
    TabelleFont = {QStringLiteral("DejaVu Sans Mono"), 0, 7, 0};
    TBelegungZeile b = kegelfreundeBahn1(QTime(10, 0), QTime(11, 0));
    b.Datum = montag;
    BelegungSpeichern(*Datenbank, b);
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    FormFont = schrift;
    TabelleFont = liste;
    QTableWidget *g = f->GridBahnbelegung;
    EXPECT_EQ(g->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(g->font().pointSize(), 13);
    EXPECT_EQ(g->horizontalHeader()->font().pointSize(), 13);
    ASSERT_TRUE(g->item(10, 1));
    EXPECT_EQ(g->item(10, 1)->text(), QStringLiteral("Kegelfreunde"));
    EXPECT_EQ(g->item(10, 1)->background().color(), QColor(0xDD, 0xEB, 0xF7));
    EXPECT_EQ(g->item(10, 0)->background().color(), QColor(0x5E, 0x67, 0x8E));
    EXPECT_EQ(g->item(10, 0)->foreground().color(), QColor(Qt::white));
    EXPECT_FALSE(g->item(9, 1));

    QTemporaryDir formulare;
    const QString vorher = FormularDir;
    FormularDir = formulare.filePath(QStringLiteral("Formulare"));
    QString entwurf;
    ModalAusfuehrenSetzen([&entwurf](QDialog *d) {
        if (auto *e = qobject_cast<TBerichtDesigner *>(d))
            entwurf = e->windowTitle() + u'|' + e->Datei() + u'|' + QString::number(e->Projekt().Projektart);
        return 0;
    });
    QAction *formular = f->PopupFormular->actions().value(0);
    ASSERT_TRUE(formular);
    EXPECT_EQ(formular->text(), QStringLiteral("Drucker..."));
    formular->trigger();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(entwurf, QStringLiteral("Formular Spielplan|") + QDir(FormularDir).filePath(QStringLiteral("Spielplan.lst")) +
                           QStringLiteral("|2"));
    FormularDir = vorher;
    EXPECT_TRUE(dialoge.anfragen().empty());
}

// Zoomed, the pages and the plan's columns grow while the time buttons keep their width; with
// translation on, labels, boxes, buttons' hints and menus show the table's texts.
TEST_F(BelegungFensterTest, ZoomUndUebersetzung)
{
    ScriptedDialogs dialoge;
    const auto messen = [] {
        NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
        TBelegung *f = Belegungsfenster();
        EXPECT_TRUE(f);
        // a button's width is fixed only when zoomed: compare with the unzoomed natural width
        const int knopf = UiUmgebung().FormSize > 100 ? f->EVonBtnUp->maximumWidth() : f->EVonBtnUp->sizeHint().width();
        const std::array<int, 3> m{f->GridBahnbelegung->columnWidth(1), knopf, f->CBEinmalig->font().pointSize()};
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m;
    };
    const std::array<int, 3> normal = messen();
    const int zoom = UiUmgebung().FormSize;
    UiUmgebung().FormSize = 150;
    const std::array<int, 3> gross = messen();
    UiUmgebung().FormSize = zoom;
    EXPECT_EQ(gross[0], normal[0] * 150 / 100);
    EXPECT_LE(gross[1], normal[1]);   // not widened with the zoom
    EXPECT_GE(gross[1], normal[1] * 3 / 4);
    EXPECT_GT(gross[2], normal[2]);

    const QString sprache = UiUmgebung().Sprache;
    const bool international = UiUmgebung().International;
    for (const char *zeile : {"('English', 'Fenster', 'Belegungsnr.:', 'Booking no.:', TRUE)",
                              "('English', 'Fenster', 'einmalige Belegung', 'one-off booking', TRUE)",
                              "('English', 'Hinweis', 'Filter anwenden', 'apply filter', TRUE)",
                              "('English', 'Menue', 'neue Belegung', 'new booking', TRUE)"})
        m_dbs->Sql(TDbArt::Global, QStringLiteral("INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG, SUBST, AKTIV) VALUES ") +
                                       QString::fromLatin1(zeile));
    TUebersetzungSql tabelle(m_dbs->Db().DBClub.Db().connectionName());
    Uebersetzung().QuelleSetzen(&tabelle);
    Uebersetzung().CacheLeeren();
    UiUmgebung().Sprache = QStringLiteral("English");
    UiUmgebung().International = true;
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    UiUmgebung().Sprache = sprache;
    UiUmgebung().International = international;
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
    ASSERT_TRUE(f);
    QStringList etiketten;
    // the pages live in the main window's child area
    for (QLabel *l : f->PScroll()->findChildren<QLabel *>())
        etiketten << l->text();
    EXPECT_TRUE(etiketten.contains(QStringLiteral("Booking no.:")));
    EXPECT_FALSE(etiketten.contains(QStringLiteral("Belegungsnr.:")));
    EXPECT_TRUE(etiketten.contains(QStringLiteral("Kurzname:")));   // no text in the table: as it was
    EXPECT_EQ(f->CBEinmalig->text(), QStringLiteral("one-off booking"));
    EXPECT_EQ(f->EBelegungFilter->toolTip(), QStringLiteral("apply filter"));
    EXPECT_EQ(f->PopupAktuell->actions().value(0)->text(), QStringLiteral("new booking"));
}

// The first layout (no list height stored) leaves the booking editor whole with its booking
// panel open: every field and button stands in the window's area, nothing scrolls.
TEST_F(BelegungFensterTest, ErsteAnordnungZeigtDenEditorMitBelegungGanz)
{
    ScriptedDialogs dialoge;
    Main->resize(1600, 1000);
    Main->show();
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Seite(), 2);
    QApplication::processEvents();
    f->BtnBelegung->click();
    ASSERT_TRUE(f->PanelBelegung->isVisible());
    QApplication::processEvents();
    QWidget *bereich = Main->Kindbereich();
    auto *scroll = Main->findChild<QScrollArea *>(QStringLiteral("ScrollBelegungsliste"));
    ASSERT_TRUE(scroll);
    // the list keeps room of its own below
    EXPECT_LE(Main->Fensterhoehe, 600);
    EXPECT_GE(Main->GridPanel->height(), 60);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    for (QWidget *w : {static_cast<QWidget *>(f->CBAutomatisch), static_cast<QWidget *>(f->Bahnen[BahnenAnzahl - 1]),
                       static_cast<QWidget *>(f->BtnBelegungsplan), static_cast<QWidget *>(f->MemoBemerkung)}) {
        const QRect r(w->mapTo(bereich, QPoint(0, 0)), w->size());
        EXPECT_TRUE(w->isVisible() && bereich->rect().contains(r)) << w->objectName().toStdString();
    }
}
