// The lane bookings: storage, which bookings apply to a date, the day's plan and its switching
// times.
#include "club/belegungsplan.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>

namespace {

// Tests lane bookings from the pure rules up to the stored table. The first tests decide whether a
// booking applies on a date, lay out the rows of a day plan and fill its cells. The database tests
// then save bookings and read them back as single rows, as a day's plan and as tables of switching
// times. Nearly all dates are counted from this Monday, so an offset of 7 or 14 days reads
// directly as one or two weeks.
const QDate montag(2026, 3, 2);

// A booking from 10:00 to 12:00 on lanes 1 and 2, as Bahn is a bit mask and 3 sets its two lowest
// bits. A zeitspanne of n repeats every n + 1 weeks, and -1 means no repetition. In these tests
// wochentag is 1 for Monday and 4 for Wednesday.
TBelegungZeile woechentlich(const QString &nummer, int zeitspanne, QDate ab = montag, int wochentag = 1)
{
    TBelegungZeile b;
    b.Nummer = nummer;
    b.Kurzname = QStringLiteral("Beleg") + nummer;
    b.Texte.insert(QStringLiteral("NAME"), QStringLiteral("Huber"));
    b.Bahn = 3;
    b.Von = QTime(10, 0);
    b.Bis = QTime(12, 0);
    b.Wochentag = wochentag;
    b.Zeitspanne = zeitspanne;
    b.Ab = ab;
    b.AutoSchalten = true;
    return b;
}

// Start date and weekday of the weekly booking are cleared, so only Datum can make this one apply.
TBelegungZeile einmalig(const QString &nummer, QDate datum, QTime von, QTime bis, quint16 bahn = 1)
{
    TBelegungZeile b = woechentlich(nummer, -1);
    b.Datum = datum;
    b.Ab = QDate();
    b.Wochentag = 0;
    b.Von = von;
    b.Bis = bis;
    b.Bahn = bahn;
    return b;
}

// With a step of one hour the row index equals the hour, which zelle relies on.
TBelegungsplan stuendlich()
{
    TBelegungsplan p;
    BelegungsplanZeilenAnlegen(p, 1.0 / 24);
    return p;
}

QString zelle(const TBelegungsplan &p, int stunde, int bahn) { return p.at(static_cast<size_t>(stunde)).Bahn[bahn - 1]; }

} // namespace

TEST(Belegungsregel, WiederholungAbStartdatumImIntervall)
{
    struct Fall {
        int zeitspanne;
        int tage;   // from the start date
        bool gilt;
    };
    // Zeitspanne 2 applies after 21 days but not after 14, and 3 after 28 but not after 21. A date
    // before the start never matches, even a whole number of weeks away. With -1 and no date of
    // its own a booking applies on no day.
    for (const Fall &f : {Fall{0, 0, true}, Fall{0, 7, true}, Fall{0, -7, false}, Fall{1, 0, true}, Fall{1, 7, false},
                          Fall{1, 14, true}, Fall{1, 28, true}, Fall{2, 14, false}, Fall{2, 21, true},
                          Fall{3, 21, false}, Fall{3, 28, true}, Fall{-1, 0, false}, Fall{-1, 7, false}}) {
        const TBelegungZeile b = woechentlich(QStringLiteral("001"), f.zeitspanne);
        EXPECT_EQ(BelegungGiltAm(b, montag.addDays(f.tage)), f.gilt) << f.zeitspanne << " " << f.tage;
    }
    // A repeating booking without a start date has nothing to count its weeks from and does not
    // apply.
    TBelegungZeile ohneAb = woechentlich(QStringLiteral("001"), 0, QDate());
    EXPECT_FALSE(BelegungGiltAm(ohneAb, montag));
    // a one-off booking on its own date only, whatever its weekday
    const TBelegungZeile e = einmalig(QStringLiteral("002"), montag, QTime(10, 0), QTime(11, 0));
    EXPECT_TRUE(BelegungGiltAm(e, montag));
    EXPECT_FALSE(BelegungGiltAm(e, montag.addDays(7)));
}

TEST(Belegungsplan, ZeilenJeSchritt)
{
    struct Fall {
        int minuten;
        size_t zeilen;
        QTime letzte;
    };
    // The row count is 1440 minutes divided by the step: 45 gives 32 rows, the last at 31 * 45 =
    // 1395 minutes, which is 23:15. A step of 0 falls back to hourly rows.
    for (const Fall &f : {Fall{60, 24, QTime(23, 0)}, Fall{30, 48, QTime(23, 30)}, Fall{15, 96, QTime(23, 45)},
                          Fall{45, 32, QTime(23, 15)}, Fall{0, 24, QTime(23, 0)}}) {
        TBelegungsplan p;
        BelegungsplanZeilenAnlegen(p, f.minuten / 1440.0);
        ASSERT_EQ(p.size(), f.zeilen) << f.minuten;
        EXPECT_EQ(p.front().Zeit, QTime(0, 0));
        EXPECT_EQ(p.back().Zeit, f.letzte) << f.minuten;
    }
}

TEST(Belegungsplan, ZellenVonBisEineMinuteFrueher)
{
    struct Fall {
        QTime von, bis;
        std::vector<int> stunden;
    };
    // A row is taken when its time lies between the start and one minute before the end. From
    // 10:30 to 11:30 that leaves only the 11:00 row. An end at 00:00 becomes 23:59 and fills 22
    // and 23, while an end at 01:00 lies before the start and fills nothing.
    for (const Fall &f : {Fall{QTime(10, 0), QTime(12, 0), {10, 11}}, Fall{QTime(10, 30), QTime(11, 30), {11}},
                          Fall{QTime(22, 0), QTime(1, 0), {}}, Fall{QTime(22, 0), QTime(0, 0), {22, 23}},
                          Fall{QTime(0, 0), QTime(2, 0), {0, 1}}}) {
        TBelegungsplan p = stuendlich();
        // The mask 0x8001 books lanes 1 and 16, the two ends of the range, so both must fill alike
        // and lane 2 must stay empty.
        BelegungEintragen(p, einmalig(QStringLiteral("001"), montag, f.von, f.bis, 0x8001));
        std::vector<int> belegt;
        for (int h = 0; h < 24; ++h) {
            EXPECT_EQ(zelle(p, h, 1), zelle(p, h, 16));
            EXPECT_TRUE(zelle(p, h, 2).isEmpty());
            if (!zelle(p, h, 1).isEmpty())
                belegt.push_back(h);
        }
        EXPECT_EQ(belegt, f.stunden) << f.von.toString().toStdString() << "-" << f.bis.toString().toStdString();
    }
}

using Belegungen = DatenbankTest;

TEST_F(Belegungen, SpeichernUndLadenMitAllenSpalten)
{
    TBelegungZeile b = woechentlich(QStringLiteral("007"), 1);
    b.Bahn = 0x8003;   // lane 16 lies beyond a signed 16-bit column
    b.Texte.insert(QStringLiteral("BEMERKUNG"), QStringLiteral("Geburtstag 'Meier'"));
    BelegungSpeichern(db(), b);
    std::optional<TBelegungZeile> z = BelegungLaden(db(), QStringLiteral("007"));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Bahn, 0x8003);
    EXPECT_EQ(z->Kurzname, b.Kurzname);
    EXPECT_EQ(z->Text(QStringLiteral("BEMERKUNG")), QStringLiteral("Geburtstag 'Meier'"));
    EXPECT_EQ(z->Von, QTime(10, 0));
    EXPECT_EQ(z->Ab, montag);
    // A weekly booking has no date of its own; it must come back invalid, not as some default day.
    EXPECT_FALSE(z->Datum.isValid());
    EXPECT_EQ(z->Zeitspanne, 1);
    EXPECT_TRUE(z->AutoSchalten);

    // saving the number again changes the row in place
    b.Kurzname = QStringLiteral("Neu");
    BelegungSpeichern(db(), b);
    EXPECT_EQ(BelegungenLaden(db()).size(), 1);
    EXPECT_EQ(BelegungLaden(db(), QStringLiteral("007"))->Kurzname, QStringLiteral("Neu"));
    EXPECT_FALSE(BelegungLaden(db(), QStringLiteral("008")));
}

TEST_F(Belegungen, PlanDesTagesZweiwoechentlichUndUeberlappend)
{
    BelegungSpeichern(db(), woechentlich(QStringLiteral("001"), 1));
    // a later number over the same lane and hour wins; a Wednesday booking stays out
    BelegungSpeichern(db(), einmalig(QStringLiteral("002"), montag, QTime(11, 0), QTime(12, 0), 2));
    BelegungSpeichern(db(), woechentlich(QStringLiteral("003"), 0, montag.addDays(-5), 4));
    struct Fall {
        QDate tag;
        QString b1h10, b2h11;
    };
    // On the first Monday the one-off booking covers lane 2 at 11. A week later the fortnightly
    // booking pauses and the one-off is over. After 14 days the fortnightly booking has both cells
    // to itself.
    for (const Fall &f : {Fall{montag, "Beleg001", "Beleg002"}, Fall{montag.addDays(7), "", ""},
                          Fall{montag.addDays(14), "Beleg001", "Beleg001"}}) {
        TBelegungsplan p = stuendlich();
        BelegungsplanTag(db(), p, f.tag);
        EXPECT_EQ(zelle(p, 10, 1), f.b1h10) << f.tag.toString().toStdString();
        EXPECT_EQ(zelle(p, 11, 2), f.b2h11) << f.tag.toString().toStdString();
        EXPECT_TRUE(zelle(p, 10, 3).isEmpty());
    }
    // Booking 003 started on Wednesday 25 February and repeats weekly, so it applies on 4 March.
    TBelegungsplan mittwoch = stuendlich();
    BelegungsplanTag(db(), mittwoch, montag.addDays(2));
    EXPECT_EQ(zelle(mittwoch, 10, 1), QStringLiteral("Beleg003"));

    // Reads the raw columns: the lanes are stored as the mask 3, and the missing date as NULL.
    QSqlQuery q(db().DBClub.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT BAHN, WOCHENTAG, ZEITSPANNE, DATUM FROM BAHNBELEGUNG WHERE NUMMER = '001'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_TRUE(q.value(3).isNull());
}

TEST_F(Belegungen, SchaltzeitenNachKandidatenplatz)
{
    // five candidates of the Monday: the first four do not switch automatically or do not apply
    TBelegungZeile aus = einmalig(QStringLiteral("001"), montag, QTime(8, 0), QTime(9, 0));
    aus.AutoSchalten = false;
    BelegungSpeichern(db(), aus);
    BelegungSpeichern(db(), woechentlich(QStringLiteral("002"), 0, montag.addDays(7)));   // starts later
    BelegungSpeichern(db(), woechentlich(QStringLiteral("003"), 1, montag.addDays(-7)));  // off week
    // Belongs to the Monday by its weekday, but with -1 and no date it never applies. It still
    // uses up a place.
    BelegungSpeichern(db(), woechentlich(QStringLiteral("004"), -1));
    // The fifth candidate, so its times land in place 4 of lanes 1 and 2, the rows 0 and 1 of the
    // tables.
    BelegungSpeichern(db(), woechentlich(QStringLiteral("005"), 1));
    // Mask 4 is lane 3, row 2 of the tables, and this candidate takes place 5.
    BelegungSpeichern(db(), einmalig(QStringLiteral("006"), montag, QTime(0, 0), QTime(0, 0), 4));

    TSchaltzeitTabelle ein{}, aus_{};
    aus_[0][40] = 0.5;   // what no candidate writes stays
    SchaltzeitenTag(db(), montag, ein, aus_);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(ein[0][n], 0.0) << n;
        EXPECT_EQ(aus_[0][n], 0.0) << n;
    }
    EXPECT_DOUBLE_EQ(ein[0][4], 10.0 / 24);
    EXPECT_DOUBLE_EQ(aus_[0][4], 12.0 / 24);
    EXPECT_DOUBLE_EQ(ein[1][4], 10.0 / 24);
    EXPECT_EQ(ein[2][4], 0.0);
    EXPECT_EQ(aus_[0][40], 0.5);
    // a start at 00:00 is not an empty entry; an end at 00:00 is the day's end
    EXPECT_GT(ein[2][5], 0.0);
    // 0.0 marks an empty entry, so a start at midnight is stored as a value above 0 but below one
    // minute.
    EXPECT_LT(ein[2][5], 1.0 / 1440);
    EXPECT_EQ(aus_[2][5], 1.0);

    // another day: the Monday bookings are no candidates
    TSchaltzeitTabelle ein2{}, aus2{};
    SchaltzeitenTag(db(), montag.addDays(1), ein2, aus2);
    EXPECT_EQ(ein2, TSchaltzeitTabelle{});
}

TEST_F(Belegungen, OhneTabelleBleibtAllesLeer)
{
    dbs().Sql(TDbArt::Global, QStringLiteral("DROP TABLE BAHNBELEGUNG"));
    // The table was dropped by direct SQL, so what the database object remembers of its tables is
    // discarded before the calls below.
    db().KatalogVergessen(TDbArt::Global);
    TBelegungsplan p = stuendlich();
    BelegungsplanTag(db(), p, montag);
    // The rows laid out beforehand survive; only their cells have nothing to show.
    EXPECT_EQ(p.size(), 24u);
    TSchaltzeitTabelle ein{}, aus{};
    SchaltzeitenTag(db(), montag, ein, aus);
    EXPECT_EQ(ein, TSchaltzeitTabelle{});
    EXPECT_TRUE(BelegungenLaden(db()).isEmpty());
}

TEST(Belegungsplan, FilterAusDenFeldernInFesterFolge)
{
    TBelegungZeile b;
    EXPECT_TRUE(BelegungsfilterAusFeldern(b).isEmpty());
    // The fields are set in another order than they appear in the filter, which shows that the
    // order of assignment does not matter.
    b.Kurzname = QStringLiteral("Kegel*");
    b.Nummer = QStringLiteral("007");
    b.Texte.insert(QStringLiteral("EMAIL"), QStringLiteral("o'neil@x.de"));
    b.Texte.insert(QStringLiteral("ADRESSNR"), QStringLiteral("101"));
    b.Texte.insert(QStringLiteral("VORNAME"), QString());
    // The star becomes the SQL wildcard %, the quote inside the text is doubled, and the empty
    // VORNAME adds no condition.
    EXPECT_EQ(BelegungsfilterAusFeldern(b),
              QStringLiteral("(NUMMER LIKE '007') and (KURZNAME LIKE 'Kegel%') and (ADRESSNR LIKE '101') and "
                             "(EMAIL LIKE 'o''neil@x.de')"));
}
