// Appointments, reminders and the match schedule on the club database.
#include "data/db/termine.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>

namespace {

// Runs the appointment, reminder and match schedule functions on a club database that the
// fixture's base class supplies through db(). Rows go in through the fixture's helpers and come
// back either through the loading functions or through plain SQL, so a wrong return value and a
// wrong table show up separately. Counts and lists cover whole tables, so a test needs TERMIN and
// SPIELPLAN to be empty when it begins. The current day is handed to the functions as an argument,
// which keeps the expected dates independent of the clock.
const QDate heute(2026, 3, 20);

class TermineTest : public DatenbankTest {
protected:
    // Leaves z.Id at its default, which makes TerminSpeichern add a row and return its number. The
    // three flags are positional: (true, false) is an open task, (true, true) a done one, (false,
    // true) a done appointment that is no task.
    int termin(const QString &gruppe, const QString &beschreibung, QDate datum = heute, QTime zeit = QTime(10, 0),
               bool aufgabe = false, bool erledigt = false, bool erinnerung = true)
    {
        TTerminZeile z;
        z.Gruppe = gruppe;
        z.Beschreibung = beschreibung;
        z.Datum = datum;
        z.Zeit = zeit;
        z.Aufgabe = aufgabe;
        z.Erledigt = erledigt;
        z.Erinnerung = erinnerung;
        return TerminSpeichern(db(), z);
    }
    // Asks the table directly, past the functions under test. It uses EXPECT because ASSERT cannot
    // be used in a function that returns a value; a failed statement therefore records a failure
    // and still yields 0.
    int zahl(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toInt();
    }
    // Keeps the order in which TermineLaden delivers the rows, so comparing with a list checks the
    // sorting as well as the selection.
    QStringList beschreibungen(const QString &gruppe)
    {
        QStringList l;
        for (const TTerminZeile &z : TermineLaden(db(), gruppe))
            l << z.Beschreibung;
        return l;
    }
    // Guest and time are filler; a match is told apart by team and day, the pair that the schedule
    // functions take as its key.
    TSpielZeile spiel(const QString &mannschaft, QDate datum, QTime zeit = QTime(15, 0))
    {
        TSpielZeile s;
        s.Mannschaft = mannschaft;
        s.Datum = datum;
        s.Zeit = zeit;
        s.Gast = QStringLiteral("KSV");
        return s;
    }
};

TEST_F(TermineTest, RowsAreAddressedByTheirNumberAndEditedInPlace)
{
    const int a = termin(QStringLiteral("Vorstand"), QStringLiteral("Sitzung"));
    // Same group and same description on purpose: only the number can tell the two rows apart.
    const int b = termin(QStringLiteral("Vorstand"), QStringLiteral("Sitzung"), heute.addDays(1));
    ASSERT_GT(a, 0);
    EXPECT_NE(a, b);

    // Row a lies a day before row b, so it is the first one loaded.
    TTerminZeile z = TermineLaden(db(), QStringLiteral("Vorstand")).first();
    ASSERT_EQ(z.Id, a);
    z.Beschreibung = QStringLiteral("Jahressitzung");
    z.Gruppe = QStringLiteral("Sport");
    z.Text = QStringLiteral("im Vereinsheim");
    // With Id set, saving changes that row and returns its number again. The group changes as
    // well, so a lookup by group and description would miss the row and add a third.
    EXPECT_EQ(TerminSpeichern(db(), z), a);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 2);
    EXPECT_EQ(beschreibungen(QStringLiteral("Sport")), QStringList{QStringLiteral("Jahressitzung")});
    EXPECT_EQ(TermineLaden(db(), QStringLiteral("Sport")).first().Text, QStringLiteral("im Vereinsheim"));

    TerminDatensatzLoeschen(db(), b);
    // Deleting a number that does not exist must neither throw nor touch another row; the count
    // drops from 2 to 1 through b alone.
    TerminDatensatzLoeschen(db(), 9999);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN")), 1);
}

TEST_F(TermineTest, LoadingMatchesGroupPatternsAndAlleLoadsEveryGroup)
{
    termin(QStringLiteral("A_1"), QStringLiteral("spät"), heute, QTime(18, 0));
    // The underscore in A_1 is the LIKE wildcard for one character, so loading group "A_1" finds
    // AB1 too. The later time is stored first, which shows that the result is sorted by day and
    // time and not by insertion.
    termin(QStringLiteral("AB1"), QStringLiteral("früh"), heute, QTime(8, 0));
    termin(QStringLiteral("alle"), QStringLiteral("gestern"), heute.addDays(-1));
    EXPECT_EQ(beschreibungen(QStringLiteral("alle")),
              (QStringList{QStringLiteral("gestern"), QStringLiteral("früh"), QStringLiteral("spät")}));
    EXPECT_EQ(beschreibungen(QStringLiteral("A_1")), (QStringList{QStringLiteral("früh"), QStringLiteral("spät")}));
}

TEST_F(TermineTest, DescriptionInUseIsFoundInItsGroupOrAnyGroupForAlle)
{
    const int id = termin(QStringLiteral("Sport"), QStringLiteral("Training"));
    EXPECT_TRUE(TerminVorhanden(db(), QStringLiteral("Sport"), QStringLiteral("Training")));
    EXPECT_TRUE(TerminVorhanden(db(), QStringLiteral("alle"), QStringLiteral("Training")));
    EXPECT_FALSE(TerminVorhanden(db(), QStringLiteral("Vorstand"), QStringLiteral("Training")));
    EXPECT_FALSE(TerminVorhanden(db(), QStringLiteral("Sport"), QStringLiteral("training")));
    // SQL comparison with = can ignore trailing blanks, so this guards against "Training " being
    // taken for "Training", just as the line before guards the letter case.
    EXPECT_FALSE(TerminVorhanden(db(), QStringLiteral("Sport"), QStringLiteral("Training ")));
    // The row itself does not count when it is edited.
    EXPECT_FALSE(TerminVorhanden(db(), QStringLiteral("alle"), QStringLiteral("Training"), id));
}

TEST_F(TermineTest, CleaningUpTouchesOnlyTheExactGroup)
{
    termin(QStringLiteral("Sport"), QStringLiteral("alt"), heute.addDays(-1));
    termin(QStringLiteral("Sport"), QStringLiteral("erledigt"), heute.addDays(3), QTime(9, 0), true, true);
    termin(QStringLiteral("Sport"), QStringLiteral("offen"), heute.addDays(3), QTime(9, 0), true, false);
    termin(QStringLiteral("Vorstand"), QStringLiteral("alt V"), heute.addDays(-1));
    termin(QStringLiteral("alle"), QStringLiteral("alt A"), heute.addDays(-1));

    // The first flag removes past rows, the second done ones. Here only "erledigt" goes, and
    // yesterday's "alt" stays although it is over.
    TermineBereinigen(db(), QStringLiteral("Sport"), false, true, heute);
    EXPECT_EQ(beschreibungen(QStringLiteral("Sport")), (QStringList{QStringLiteral("alt"), QStringLiteral("offen")}));
    TermineBereinigen(db(), QStringLiteral("Sport"), true, false, heute);
    EXPECT_EQ(beschreibungen(QStringLiteral("Sport")), QStringList{QStringLiteral("offen")});
    // When cleaning up, "alle" is a group name like others and not a wildcard as it is when
    // loading: "alt A" goes and "alt V" of the Vorstand stays.
    TermineBereinigen(db(), QStringLiteral("alle"), true, false, heute);
    EXPECT_EQ(beschreibungen(QStringLiteral("alle")), (QStringList{QStringLiteral("alt V"), QStringLiteral("offen")}));
}

TEST_F(TermineTest, OldRowsGoExceptOpenTasks)
{
    termin(QStringLiteral("S"), QStringLiteral("13."), QDate(2026, 3, 13));
    termin(QStringLiteral("S"), QStringLiteral("12."), QDate(2026, 3, 12));
    termin(QStringLiteral("S"), QStringLiteral("offen"), QDate(2025, 3, 20), QTime(9, 0), true, false);
    termin(QStringLiteral("S"), QStringLiteral("erledigt"), QDate(2025, 3, 20), QTime(9, 0), true, true);
    // Seven days before 20 March is 13 March, and that day itself is kept; 12 March goes. The two
    // tasks from 2025 differ only in being done, so the open one stays and the done one goes.
    AlteTermineLoeschen(db(), 7, heute);
    EXPECT_EQ(beschreibungen(QStringLiteral("S")), (QStringList{QStringLiteral("offen"), QStringLiteral("13.")}));
}

TEST_F(TermineTest, DueRowsLieInsideTheWindowAndAreRemindedOnce)
{
    const QDateTime jetzt(heute, QTime(9, 30));
    termin(QStringLiteral("S"), QStringLiteral("10:00"), heute, QTime(10, 0));
    termin(QStringLiteral("S"), QStringLiteral("Aufgabe 09:45"), heute, QTime(9, 45), true, false);
    // This row lies exactly on the current time and is not due, while 10:00 at the far end is:
    // with 30 minutes ahead and 0 back the window runs from after 09:30 up to and including 10:00.
    termin(QStringLiteral("S"), QStringLiteral("09:30"), heute, QTime(9, 30));
    termin(QStringLiteral("S"), QStringLiteral("10:01"), heute, QTime(10, 1));
    termin(QStringLiteral("S"), QStringLiteral("erledigt 09:50"), heute, QTime(9, 50), true, true);
    // Being done silences tasks only. This appointment is marked done but is no task, so it is
    // still due.
    termin(QStringLiteral("S"), QStringLiteral("Termin erledigt 09:55"), heute, QTime(9, 55), false, true);
    termin(QStringLiteral("S"), QStringLiteral("ohne Erinnerung"), heute, QTime(9, 40), false, false, false);
    termin(QStringLiteral("S"), QStringLiteral("morgen"), heute.addDays(1), QTime(9, 40));
    termin(QStringLiteral("S"), QStringLiteral("gestern"), heute.addDays(-1), QTime(9, 40));

    QStringList faellig;
    for (const TErinnerungZeile &z : ErinnerungenFaellig(db(), jetzt, 30, 0))
        faellig << z.Beschreibung;
    EXPECT_EQ(faellig, (QStringList{QStringLiteral("Aufgabe 09:45"), QStringLiteral("Termin erledigt 09:55"),
                                    QStringLiteral("10:00")}));
    // ErinnerungenFaellig sets the mark itself while it collects the rows. Exactly the three
    // returned rows carry it, which is why the same call straight afterwards finds nothing.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE ERINNERT")), 3);
    EXPECT_TRUE(ErinnerungenFaellig(db(), jetzt, 30, 0).isEmpty());

    // Today's list ignores the window and the mark; a done task stays out.
    QStringList heuteListe;
    for (const TErinnerungZeile &z : TermineHeute(db(), heute))
        heuteListe << z.Beschreibung;
    // Seven of the nine rows are dated today. Five remain, so the list drops the done task and one
    // more, while the rows at 09:30 and 10:01, outside the window, no longer matter.
    EXPECT_EQ(heuteListe.size(), 5);
    EXPECT_FALSE(heuteListe.contains(QStringLiteral("erledigt 09:50")));
}

TEST_F(TermineTest, TheWindowAfterTheTimeReachesBackByTerminNach)
{
    termin(QStringLiteral("S"), QStringLiteral("09:10"), heute, QTime(9, 10));
    termin(QStringLiteral("S"), QStringLiteral("09:11"), heute, QTime(9, 11));
    // With 0 minutes ahead and 20 back the window reaches from after 09:10 up to 09:30. The early
    // end is excluded, so 09:11 is the first minute that counts.
    const auto l = ErinnerungenFaellig(db(), QDateTime(heute, QTime(9, 30)), 0, 20);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.first().Beschreibung, QStringLiteral("09:11"));
}

TEST_F(TermineTest, MissingTableChangesNothing)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE TERMIN"));
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE SPIELPLAN"));
    // The tables were dropped by direct SQL, so what db() remembers of the club catalogue has to
    // be discarded before the functions are called.
    db().KatalogVergessen(TDbArt::Club);
    // Without the tables the functions answer with 0, false or an empty list and do not throw, so
    // a caller needs no special handling for such a database.
    EXPECT_EQ(termin(QStringLiteral("S"), QStringLiteral("x")), 0);
    EXPECT_TRUE(TermineLaden(db(), QStringLiteral("alle")).isEmpty());
    EXPECT_FALSE(TerminVorhanden(db(), QStringLiteral("alle"), QStringLiteral("x")));
    EXPECT_TRUE(ErinnerungenFaellig(db(), QDateTime(heute, QTime(9, 0)), 30, 0).isEmpty());
    EXPECT_FALSE(SpielplanEintragSpeichern(db(), spiel(QStringLiteral("H"), heute), QString(), QDate()));
    EXPECT_EQ(SpielplanImportieren(db(), {spiel(QStringLiteral("H"), heute)}, false, QStringLiteral("H")).Gespeichert, 0);
}

TEST_F(TermineTest, AMatchOnADayTheTeamAlreadyPlaysIsRefused)
{
    const QString h1 = QStringLiteral("Herren 1");
    const QDate tag(2026, 3, 14);
    // The last two arguments are the match's old team and day. An empty team with a null date
    // means that the match is new.
    EXPECT_TRUE(SpielplanEintragSpeichern(db(), spiel(h1, tag), QString(), QDate()));
    EXPECT_TRUE(SpielplanEintragVorhanden(db(), h1, tag));
    // Another time of day does not help: the day is the limit, not the hour.
    EXPECT_FALSE(SpielplanEintragSpeichern(db(), spiel(h1, tag, QTime(18, 0)), QString(), QDate()));
    EXPECT_TRUE(SpielplanEintragSpeichern(db(), spiel(QStringLiteral("Damen 1"), tag), QString(), QDate()));
    EXPECT_TRUE(SpielplanEintragSpeichern(db(), spiel(h1, tag.addDays(7)), QString(), QDate()));
    // A changed time is stored in place; a move onto the other match's day is refused.
    EXPECT_TRUE(SpielplanEintragSpeichern(db(), spiel(h1, tag, QTime(19, 0)), h1, tag));
    // The old key is 14 March, the wanted day 21 March, where Herren 1 already has a match.
    EXPECT_FALSE(SpielplanEintragSpeichern(db(), spiel(h1, tag.addDays(7)), h1, tag));
    // A move onto a free day moves the row.
    EXPECT_TRUE(SpielplanEintragSpeichern(db(), spiel(h1, tag.addDays(1), QTime(19, 0)), h1, tag));
    // Left are Herren 1 on 15 and 21 March and Damen 1 on 14 March; the refused calls added
    // nothing and the move left no copy behind.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 3);
    const auto h = SpielplanLaden(db(), h1);
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h.first().Datum, tag.addDays(1));
    EXPECT_EQ(h.first().Zeit, QTime(19, 0));
    EXPECT_EQ(SpielplanLaden(db(), QStringLiteral("alle")).size(), 3);

    SpielplanEintragLoeschen(db(), h1, tag.addDays(1));
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 2);
}

TEST_F(TermineTest, ImportSkipsIncompleteRowsAndReplacesTheShownTeamInOneTransaction)
{
    const QString h1 = QStringLiteral("Herren 1");
    SpielplanEintragSpeichern(db(), spiel(h1, QDate(2026, 1, 10)), QString(), QDate());
    SpielplanEintragSpeichern(db(), spiel(QStringLiteral("Damen 1"), QDate(2026, 1, 10)), QString(), QDate());

    TSpielZeile ohneDatum = spiel(h1, QDate());
    // false asks for replacement: the stored rows of Herren 1 give way to the imported ones. The
    // row with the null date is counted as skipped and does not abort the import.
    const auto e = SpielplanImportieren(db(), {spiel(h1, QDate(2026, 4, 1)), ohneDatum, spiel(h1, QDate(2026, 4, 8))},
                                        false, h1);
    EXPECT_EQ(e.Gespeichert, 2);
    EXPECT_EQ(e.Uebersprungen, 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE MANNSCHAFT = 'Herren 1'")), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE MANNSCHAFT = 'Damen 1'")), 1);

    // A row the database refuses leaves the old rows whole.
    dbs().Sql(TDbArt::Club, QStringLiteral("CREATE EXCEPTION NEIN 'nein'"));
    // The trigger refuses one guest only, so the import's first row is accepted before the second
    // fails. That makes the test reach a half-finished import.
    dbs().Sql(TDbArt::Club, QStringLiteral("CREATE TRIGGER SPIELPLAN_NEIN FOR SPIELPLAN BEFORE INSERT AS BEGIN "
                                           "IF (NEW.GAST = 'Böse') THEN EXCEPTION NEIN; END"));
    TSpielZeile boese = spiel(h1, QDate(2026, 5, 1));
    boese.Gast = QStringLiteral("Böse");
    EXPECT_THROW(SpielplanImportieren(db(), {spiel(h1, QDate(2026, 4, 22)), boese}, false, h1), TDatenbankFehler);
    // The two rows are those of 1 and 8 April. Had the removal or the row of 22 April been kept,
    // the count would be different.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE MANNSCHAFT = 'Herren 1'")), 2);

    // Adding keeps the stored rows and skips a day already played.
    const auto dazu = SpielplanImportieren(db(), {spiel(h1, QDate(2026, 4, 1)), spiel(h1, QDate(2026, 4, 15))}, true, h1);
    EXPECT_EQ(dazu.Gespeichert, 1);
    EXPECT_EQ(dazu.Uebersprungen, 1);
    // Two April rows, the added 15 April and the untouched row of Damen 1 make four.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN")), 4);
}

} // namespace
