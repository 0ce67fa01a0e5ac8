// The booking window reached through the main window: the plan of a day, the editor and its
// storage in the global database; the automatic lane switching from the bookings.
#include "main_fixture.h"

#include "app/main/bahnschaltungdienst.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "app/main/zeitgeber.h"
#include "club/bahnschalten.h"
#include "club/belegung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/kindfenster.h"
#include "support/db/tempdatenbank.h"
#include "support/fixed_clock.h"
#include "support/ptypaar.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QSqlQuery>
#include <QTableWidget>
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
        m_befehle = InstallierteBefehle();
        m_gebaut = GebauteKindarten();
        BefehleRegistrieren();
        UntersystemeVerbinden();
    }
    void TearDown() override
    {
        delete Belegungsfenster();
        for (const QString &b : InstallierteBefehle())
            if (!m_befehle.contains(b))
                BefehlRegistrieren(b, {});
        GebauteKindarten() = m_gebaut;
        BahnenAnzahl = m_bahnen;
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

TEST_F(BelegungFensterTest, WochentagUndEinmaligeBelegung)
{
    ScriptedDialogs dialoge;
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsliste"));
    TBelegung *f = Belegungsfenster();
    ASSERT_TRUE(f);
    KindBefehlSenden(cbNeuerDatensatz);
    zweiwoechentlichEingeben(f);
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

// The installed lane switching: the day's bookings give the switching times, the minute timer
// sends the relay pattern to the board on the other end of a pseudo-terminal.
TEST_F(BelegungFensterTest, AutomatischesSchaltenSendetDemBoardDasMuster)
{
    ScriptedDialogs dialoge;
    TPtyPaar pty;
    ASSERT_TRUE(pty.Bereit());
    relaisportEinrichten(pty.Geraet());

    TBelegungZeile b;
    b.Nummer = QStringLiteral("001");
    b.Kurzname = QStringLiteral("Kegelfreunde");
    b.Bahn = 1;
    b.Von = QTime(10, 0);
    b.Bis = QTime(12, 0);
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
