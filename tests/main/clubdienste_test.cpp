// Reminders from the main window's timer and after login, and the master-data pick lists of the
// Extras menu, through the club services installed in the ports.
#include "app/main/clubdienste.h"
#include "app/main/extrasbefehle.h"
#include "club/adressgruppe.h"
#include "club/erinnerung.h"
#include "club/vereine.h"
#include "data/db/termine.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"
#include "support/fixed_clock.h"

#include <QProcess>
#include <QTableView>

namespace {

const QDate tag(2026, 3, 20);

// Replaces what a running program would have: Datenbank points at temporary databases, and a hook
// takes the place of running modal dialogs. The hook notes what each dialog would have shown, and
// the tests compare these notes, so no window waits for a user.
class ErinnerungTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        m_vor = TerminVor;
        m_nach = TerminNach;
        ErinnerungAnlegen(Main);
        // Answers every modal dialog at once. The reminder window has its rows recorded and is
        // accepted; any other dialog leaves its title and, if it is a pick list, its row count,
        // and is rejected. The lambda uses members of this fixture, so TearDown has to unset it
        // first.
        ModalAusfuehrenSetzen([this](QDialog *d) {
            dialoge << d->windowTitle();
            if (d != Erinnerung) {
                if (auto *l = dynamic_cast<TAuswahlliste *>(d))
                    listenzeilen = l->Liste->model()->rowCount();
                return int(QDialog::Rejected);
            }
            // One inner list per showing, added even when there are no rows, so gezeigt.size()
            // counts how often the window came up.
            gezeigt << QStringList();
            // Joins the first two columns of a row, so a time and a description become "09:45
            // Anrufen".
            for (int i = 0; i < Erinnerung->Zeilen(); ++i)
                gezeigt.last() << Erinnerung->Zeile(i).mid(0, 2).join(QLatin1Char(' '));
            timerWaehrend << Main->TimerErinnerung.isActive();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        TerminVor = m_vor;
        TerminNach = m_nach;
        // The base class still finds the temporary databases here. Datenbank is turned back before
        // m_dbs is destroyed, so the global pointer never refers to a deleted object.
        HauptfensterTest::TearDown();
        Datenbank = m_alt;
        m_dbs.reset();
    }
    void termin(const QString &beschreibung, QTime zeit, bool aufgabe = false, bool erledigt = false)
    {
        TTerminZeile z;
        z.Gruppe = QStringLiteral("Vorstand");
        z.Beschreibung = beschreibung;
        z.Datum = tag;
        z.Zeit = zeit;
        z.Aufgabe = aufgabe;
        z.Erledigt = erledigt;
        z.Erinnerung = true;
        ASSERT_GT(TerminSpeichern(*Datenbank, z), 0);
    }
    // One statement through isql-fb on the club database file, the connection closed first.
    QString isql(const QString &sql)
    {
        const QString datei = m_dbs->Db().DBClubdaten.Name();
        m_dbs->Db().DBClubdaten.Trennen();
        QProcess p;
        p.start(TFirebirdServer::IsqlProgramm(), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), datei});
        // The closing semicolon is added here, so callers pass the bare statement. Closing the
        // write channel ends the input, which lets isql quit.
        p.write((sql + QStringLiteral(";\n")).toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(20000);
        // simplified() folds line breaks and padding into single blanks, so heading, rule and rows
        // can be compared as one line.
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).simplified();
    }

    TTermineDienst termine;
    TStammlistenDienst stammlisten;
    // Declared after the services they refer to: members are destroyed in reverse order, so these
    // go first.
    TPortErsatz<decltype(Termine)> termineErsatz{Termine, &termine};
    TPortErsatz<decltype(Stammlisten)> stammlistenErsatz{Stammlisten, &stammlisten};
    QStringList dialoge;
    // -1 means that no pick list has come by yet, which differs from an empty list with 0 rows.
    int listenzeilen = -1;
    QList<QStringList> gezeigt;
    QList<bool> timerWaehrend;
    std::unique_ptr<TTempDatenbanken> m_dbs;
    TDatenbank *m_alt = nullptr;
    int m_vor = 0, m_nach = 0;
};

TEST_F(ErinnerungTest, TheTimerRemindsOfDueRowsOnceAndRestsWhileTheWindowIsShown)
{
    if (TFirebirdServer::IsqlProgramm().isEmpty())
        GTEST_SKIP() << "isql-fb fehlt";
    FixedClock uhr(QDateTime(tag, QTime(9, 30)));
    TerminVor = 30;
    TerminNach = 0;
    // The rows probe the edges at 09:30 with TerminVor at 30: 10:00 is still in and 10:01 is out.
    // The row at 09:30 itself and the finished task at 09:50 stay out too.
    termin(QStringLiteral("Sitzung"), QTime(10, 0));
    termin(QStringLiteral("Anrufen"), QTime(9, 45), true);
    termin(QStringLiteral("Jetzt"), QTime(9, 30));
    termin(QStringLiteral("Spaeter"), QTime(10, 1));
    termin(QStringLiteral("Erledigt"), QTime(9, 50), true, true);

    Main->TimerErinnerung.start();
    Main->TimerErinnerungGo();
    ASSERT_EQ(gezeigt.size(), 1);
    // Sorted by time, not by insertion: "Sitzung" was saved first but comes second.
    EXPECT_EQ(gezeigt.first(), (QStringList{QStringLiteral("09:45 Anrufen"), QStringLiteral("10:00 Sitzung")}));
    EXPECT_EQ(timerWaehrend, QList<bool>{false});
    EXPECT_TRUE(Main->TimerErinnerung.isActive());

    Main->TimerErinnerungGo();
    EXPECT_EQ(gezeigt.size(), 1);

    // isql is a process of its own and sees committed data only, so this proves that ERINNERT was
    // stored, and just for the two rows shown.
    const QString aus = isql(QStringLiteral("SELECT TRIM(BESCHREIBUNG) FROM TERMIN WHERE ERINNERT ORDER BY BESCHREIBUNG"));
    EXPECT_TRUE(aus.startsWith(QStringLiteral("TRIM ===")) && aus.endsWith(QStringLiteral("= Anrufen Sitzung")))
        << aus.toStdString();
}

TEST_F(ErinnerungTest, TodaysListAtLoginShowsPastRowsAndLeavesTheTimerOffWithoutAWindow)
{
    FixedClock uhr(QDateTime(tag, QTime(15, 0)));
    TerminVor = 0;
    TerminNach = 0;
    termin(QStringLiteral("Frueh"), QTime(8, 0));
    termin(QStringLiteral("Erledigt"), QTime(9, 0), true, true);
    Termine->TermineHeuteZeigen();
    // Unlike the timer's reminder, today's list comes up again on a second call.
    Termine->TermineHeuteZeigen();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt.first(), QStringList{QStringLiteral("08:00 Frueh")});
    EXPECT_FALSE(Main->TimerErinnerung.isActive());
}

TEST_F(ErinnerungTest, TheExtrasMenuOpensTheClubAndAddressGroupLists)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO VEREIN (NAME, NUMMER) VALUES ('KSC Adler', '1')"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, BEZEICHNUNG, ADRESSART) "
                                            "VALUES ('001', 'Aktive', 'Spieler')"));
    ExtrasBefehleRegistrieren();
    Main->Ausfuehren(QStringLiteral("MVereine"));
    EXPECT_EQ(dialoge, QStringList{QStringLiteral("Vereine")});
    EXPECT_EQ(listenzeilen, 1);
    Main->Ausfuehren(QStringLiteral("MAdressgruppen"));
    // value(1) gives an empty string if no second dialog came, so the check fails without reading
    // past the end.
    EXPECT_EQ(dialoge.value(1), QStringLiteral("Adressgruppen"));
    EXPECT_EQ(listenzeilen, 1);
}

} // namespace
