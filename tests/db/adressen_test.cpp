// Address rows: required fields, number padding, training preset lines, save and load with the
// photo, the searches, and the list filters and BCC distribution built from the window's values.
#include "data/db/adressen.h"
#include "data/db/datenbank.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>

namespace {

// Exercises the address functions at two levels: the plain TEST cases work on values in memory,
// while the AdressenTest cases go through the club database that the base fixture offers as db().
// There satz() builds a row carrying the four required columns, AdresseSpeichern stores it, and
// AdresseLaden, AdresseSuchen or a raw query through wert() reads it back. Rows saved earlier in a
// test are the input of its later steps, so the order of the saves matters.
class AdressenTest : public DatenbankTest {
protected:
    // The short name is joined from both names, so two people called "Kurz" still get different
    // ones ("Kurz Udo", "Kurz Ina"). The address group is fixed at "001" because a row without a
    // group counts as incomplete.
    TAdressSatz satz(const QString &nummer, const QString &name, const QString &vorname, const QString &passnr = {})
    {
        TAdressSatz s;
        s.Setzen(QStringLiteral("NUMMER"), nummer);
        s.Setzen(QStringLiteral("KURZNAME"), name + QLatin1Char(' ') + vorname);
        s.Setzen(QStringLiteral("ADRESSGRUPPE"), QStringLiteral("001"));
        s.Setzen(QStringLiteral("NAME"), name);
        s.Setzen(QStringLiteral("VORNAME"), vorname);
        s.Setzen(QStringLiteral("PASSNR"), passnr);
        return s;
    }
    // Reads the first column of the first row past the address functions, so a test sees what is
    // really stored, for instance NULL instead of an empty value. Without a row the result is an
    // invalid QVariant, which toInt() turns into 0.
    QVariant wert(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql));
        return q.next() ? q.value(0) : QVariant();
    }
};

TEST(Adressfelder, TheFirstMissingRequiredFieldIsReported)
{
    struct Fall {
        QStringList Gefuellt;
        const char *Meldung;
    };
    // The third row lacks both name and group and expects the name message, which fixes the name
    // check before the group check. An empty message stands for a complete record.
    const QList<Fall> faelle = {
        {{"KURZNAME", "ADRESSGRUPPE"}, "Adressnummer fehlt !"},   // number and name missing: only the number
        {{"NUMMER", "NAME", "ADRESSGRUPPE"}, "Kurzname fehlt !"},
        {{"NUMMER", "KURZNAME"}, "Name fehlt !"},
        {{"NUMMER", "KURZNAME", "NAME"}, "Adressgruppe fehlt !"},
        {{"NUMMER", "KURZNAME", "NAME", "ADRESSGRUPPE"}, ""},
    };
    for (const Fall &f : faelle) {
        // A new record per case keeps columns filled by the previous case from hiding a missing
        // one.
        TAdressSatz s;
        for (const QString &spalte : f.Gefuellt)
            s.Setzen(spalte, QStringLiteral("x"));
        EXPECT_EQ(AdresseFehlt(s), QString::fromUtf8(f.Meldung)) << f.Gefuellt.join(QLatin1Char(',')).toStdString();
    }
}

TEST(Adressfelder, TypedNumbersArePaddedAndTrainingPresetsNeedFourLines)
{
    // Padding only ever adds zeros: an empty input stays empty instead of becoming "000", and
    // "1234" is not cut to the width of 3.
    EXPECT_EQ(AdressnummerAuffuellen(QStringLiteral("7"), 3), QStringLiteral("007"));
    EXPECT_EQ(AdressnummerAuffuellen(QString(), 3), QString());
    EXPECT_EQ(AdressnummerAuffuellen(QStringLiteral("1234"), 3), QStringLiteral("1234"));

    TTrainingsvorwahl v;
    // The old value is put in first so that a refused text can be shown to leave the target
    // untouched.
    v.Programme[0] = QStringLiteral("alt");
    EXPECT_FALSE(TrainingsvorwahlLesen(QStringLiteral("a\r\nb\r\nc\r\n"), v));
    EXPECT_EQ(v.Programme[0], QStringLiteral("alt"));
    // An empty line keeps its place: the second program becomes empty and "C" stays third. Lines
    // five and six then go to the first two values, and the remaining six values are empty.
    ASSERT_TRUE(TrainingsvorwahlLesen(QStringLiteral("A\r\n\r\nC\r\nD\r\n5\r\n6\r\n"), v));
    EXPECT_EQ(v.Programme, (QStringList{QStringLiteral("A"), QString(), QStringLiteral("C"), QStringLiteral("D")}));
    EXPECT_EQ(v.Werte, (QStringList{QStringLiteral("5"), QStringLiteral("6"), {}, {}, {}, {}, {}, {}}));
    // Four programs and eight values give 12 line ends, because unfilled entries are written as
    // empty lines too.
    EXPECT_EQ(TrainingsvorwahlText(v).count(QLatin1String("\r\n")), 12);
}

TEST_F(AdressenTest, NumbersCountByValueAtThreeDigits)
{
    const QString t = QStringLiteral("ADRESSEN");
    // With no address stored, counting starts at 1, padded to the three digits asked for.
    EXPECT_EQ(db().NaechsteNummer(t, 3), QStringLiteral("001"));
    AdresseSpeichern(db(), satz(QStringLiteral("099"), QStringLiteral("A"), QStringLiteral("a")));
    EXPECT_EQ(db().NaechsteNummer(t, 3), QStringLiteral("100"));
    AdresseSpeichern(db(), satz(QStringLiteral("100"), QStringLiteral("B"), QStringLiteral("b")));
    AdresseSpeichern(db(), satz(QStringLiteral("99"), QStringLiteral("C"), QStringLiteral("c")));
    // "99" sorts after "100" as text: by value the next one is still free
    EXPECT_EQ(db().NaechsteNummer(t, 3), QStringLiteral("101"));
}

TEST_F(AdressenTest, SaveWritesTwelvePresetLinesAndNullPhotoAndUpdatesByNumber)
{
    TAdressSatz s = satz(QStringLiteral("001"), QStringLiteral("Huber"), QStringLiteral("Eva"));
    s.Setzen(QStringLiteral("IBAN"), QStringLiteral("DE00"));
    s.Training.Programme[1] = QStringLiteral("Abräumen");
    s.Favoriten = true;
    // Without a scope argument the bank field, the presets and the favourite mark are all written,
    // as the load below confirms.
    AdresseSpeichern(db(), s);
    // A record without a photo must be stored as NULL, not as an empty blob.
    EXPECT_TRUE(wert(QStringLiteral("SELECT PHOTO IS NULL FROM ADRESSEN")).toBool());
    const QString zeilen = wert(QStringLiteral("SELECT TRAININGVORW FROM ADRESSEN")).toString();
    EXPECT_EQ(zeilen.count(QLatin1String("\r\n")), 12);

    TAdressSatz gelesen;
    ASSERT_TRUE(AdresseLaden(db(), QStringLiteral("001"), gelesen));
    EXPECT_EQ(gelesen.Text(QStringLiteral("IBAN")), QStringLiteral("DE00"));   // bank fields kept
    EXPECT_EQ(gelesen.Training.Programme[1], QStringLiteral("Abräumen"));
    EXPECT_TRUE(gelesen.Favoriten);
    EXPECT_TRUE(gelesen.Foto.isEmpty());

    // a stored player writes its columns only: bank and presets stay, the photo is replaced
    TAdressSatz spieler = satz(QStringLiteral("001"), QStringLiteral("Huber"), QStringLiteral("Eva"), QStringLiteral("P9"));
    // The length is given explicitly: two marker bytes plus the four letters make 6.
    spieler.Foto = QByteArray("\xFF\xD8jpeg", 6);
    AdresseSpeichern(db(), spieler, TAdressUmfang::Spieler);
    ASSERT_TRUE(AdresseLaden(db(), QStringLiteral("001"), gelesen));
    // Still one row: the second save found number "001" and updated it instead of inserting.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN")).toInt(), 1);
    EXPECT_EQ(gelesen.Text(QStringLiteral("PASSNR")), QStringLiteral("P9"));
    EXPECT_EQ(gelesen.Text(QStringLiteral("IBAN")), QStringLiteral("DE00"));
    EXPECT_EQ(gelesen.Training.Programme[1], QStringLiteral("Abräumen"));
    EXPECT_EQ(gelesen.Foto, spieler.Foto);
}

TEST_F(AdressenTest, SearchByPassNumberDoesNotFallBackToTheName)
{
    AdresseSpeichern(db(), satz(QStringLiteral("001"), QStringLiteral("Kurz"), QStringLiteral("Udo"), QStringLiteral("11")));
    AdresseSpeichern(db(), satz(QStringLiteral("002"), QStringLiteral("Kurz"), QStringLiteral("Ina"), QStringLiteral("12")));
    struct Fall {
        const char *Pass, *Name, *Vorname, *Nummer;
    };
    // Pass number 12 wins although the name given belongs to 001, and the unknown 99 finds nothing
    // although the name would match. Without a pass number the surname alone yields 001, the
    // spelling "kurz" does not match, and a first name alone is not enough.
    const Fall faelle[] = {
        {"12", "Kurz", "Udo", "002"}, {"99", "Kurz", "Udo", ""}, {"", "Kurz", "Ina", "002"},
        {"", "Kurz", "", "001"},      {"", "kurz", "", ""},      {"", "", "Udo", ""},
    };
    for (const Fall &f : faelle) {
        TAdressSatz s;
        const bool gefunden = AdresseSuchen(db(), QString::fromLatin1(f.Pass), QString::fromLatin1(f.Name),
                                            QString::fromLatin1(f.Vorname), s);
        // The record is read only after a hit; a miss is compared as an empty number.
        EXPECT_EQ(gefunden ? s.Text(QStringLiteral("NUMMER")) : QString(), QString::fromLatin1(f.Nummer))
            << f.Pass << "/" << f.Name << "/" << f.Vorname;
    }
}

TEST(Adressfilter, FieldsBecomeListConditionsAndFavouritesOnlyWhenTicked)
{
    TAdressSatz f;
    // The user's wildcard * has to become the SQL wildcard %.
    f.Setzen(QStringLiteral("NAME"), QStringLiteral("M*er"));
    // The apostrophe must be doubled, or it would end the SQL string early.
    f.Setzen(QStringLiteral("EMAIL"), QStringLiteral("o'brien"));
    f.Setzen(QStringLiteral("PASSNR"), QStringLiteral("7"));   // player fields take no part
    EXPECT_EQ(AdressfilterAusFeldern(f, false), QStringLiteral("(NAME LIKE 'M%er') and (EMAIL LIKE 'o''brien')"));
    EXPECT_EQ(AdressfilterAusFeldern(f, true),
              QStringLiteral("(NAME LIKE 'M%er') and (FAVORITEN = True) and (EMAIL LIKE 'o''brien')"));
    // The kind is searched as a part of the column's text, hence % on both sides; an empty kind
    // gives no condition at all.
    EXPECT_EQ(AdressartFilter(QStringLiteral("Spieler")), QStringLiteral("(ADRESSART LIKE '%Spieler%')"));
    EXPECT_EQ(AdressartFilter(QString()), QString());
}

TEST(Adressfilter, BccHidesTheTickedAddressesFromEachOther)
{
    // The empty address in the list must be skipped, otherwise the result would contain a stray
    // ";;".
    const TBccVerteilung v = BccVerteilen(QStringLiteral("club@x.de"),
                                          {QStringLiteral("a@x.de"), QString(), QStringLiteral("b@x.de"), QStringLiteral("c@x.de")});
    EXPECT_EQ(v.An, QStringLiteral("club@x.de"));
    EXPECT_EQ(v.Bcc, QStringLiteral("a@x.de;b@x.de;c@x.de;"));
    EXPECT_TRUE(BccVerteilen(QStringLiteral("club@x.de"), {}).Bcc.isEmpty());
}

} // namespace
