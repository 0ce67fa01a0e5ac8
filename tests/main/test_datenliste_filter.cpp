// The data list table's filter on rows in memory: the expressions the filter dialog builds,
// the players' base filter and expressions that cannot be read.
#include "app/main/datenlistebefehle.h"
#include "foundation/ui/filterlogik.h"

#include <QDate>
#include <QMap>
#include <gtest/gtest.h>

TEST(Listenfilter, AusdrueckeAufEinerZeile)
{
    // ORT is in the row but holds an invalid QVariant, the shape of a column without a value: it
    // equals '' and yet does not match LIKE '%'.
    const QMap<QString, QVariant> zeile{{"NAME", "Müller"},        {"ADRESSART", "Aktiver Spieler"},
                                        {"NUMMER", 12},            {"GEBDATUM", QDate(1990, 5, 1)},
                                        {"AKTIV", true},           {"ORT", QVariant()}};
    // QMap::value gives an invalid QVariant for a name that is not in the row, so a misspelt field
    // would read like ORT instead of failing.
    const auto wert = [&](const QString &feld) { return zeile.value(feld); };
    struct Fall {
        const char *Ausdruck;
        bool Passt;
    };
    // Equality respects case while LIKE ignores it: 'müller' misses, 'mü%' fits. An underscore
    // takes exactly one character, so 'M_' is too short for Müller. '11,5' uses the decimal comma,
    // and dates are read day first: 1 May 1990 is before 02.05.1990. A doubled quote, as in
    // O''Brien, stays inside the text; ending there would make the expression unreadable.
    for (const Fall &f : {Fall{"", true},
                          Fall{"(NAME = 'Müller')", true},
                          Fall{"(NAME = 'müller')", false},
                          Fall{"(NAME LIKE 'mü%')", true},
                          Fall{"(NAME LIKE 'M_ller')", true},
                          Fall{"(NAME LIKE 'M_')", false},
                          Fall{"ADRESSART LIKE '%Spieler'", true},
                          Fall{"(NAME != 'Müller')", false},
                          Fall{"(NAME <> 'Meier')", true},
                          Fall{"(NUMMER > '9')", true},          // as numbers, not as texts
                          Fall{"(NUMMER <= '11,5')", false},
                          Fall{"(GEBDATUM < '01.01.2000')", true},
                          Fall{"(GEBDATUM >= '02.05.1990')", false},
                          Fall{"(AKTIV = True)", true},
                          Fall{"(AKTIV = False)", false},
                          Fall{"(ORT = '')", true},
                          Fall{"(ORT LIKE '%')", false},
                          Fall{"(NAME = 'X') or (NUMMER = '12') and (AKTIV = True)", true},
                          Fall{"((NAME = 'X') or (NUMMER = '12')) and (AKTIV = False)", false},
                          Fall{"(NAME = 'O''Brien') or (NAME = 'Müller')", true}}) {
        SCOPED_TRACE(f.Ausdruck);
        TListenfilter filter;
        QString fehler;
        ASSERT_TRUE(filter.Setzen(QString::fromUtf8(f.Ausdruck), fehler)) << fehler.toStdString();
        EXPECT_EQ(filter.Passt(wert), f.Passt);
    }
}

TEST(Listenfilter, UnlesbareAusdrueckeMitGrund)
{
    // In order: an open quote, an open parenthesis, no operator, no field, two conditions without
    // a link, a link with nothing after it, and a sign that is no operator.
    for (const char *a : {"(NAME = 'offen", "(NAME = 'a'", "NAME 'a'", "= 'a'", "(NAME = 'a') (ORT = 'b')",
                          "NAME = 'a' and", "NAME ; 'a'"}) {
        SCOPED_TRACE(a);
        TListenfilter filter;
        QString fehler;
        EXPECT_FALSE(filter.Setzen(QString::fromUtf8(a), fehler));
        EXPECT_FALSE(fehler.isEmpty());
        // A refused expression must leave no half-read condition behind.
        EXPECT_TRUE(filter.Leer());
    }
}

// A saved set joined to the players list's own condition: both hold, so the set narrows the
// players and never shows every address.
TEST(Listenfilter, GespeicherterSatzMitListenbedingung)
{
    TGridDef layout;
    layout.Titel[1] = QStringLiteral("Name");
    layout.Feld[1] = QStringLiteral("NAME");
    TFiltersatz satz;
    // The condition names its column by the caption; layout entry 1 leads from Name to the field
    // NAME, which the row lookup below answers.
    satz.Bedingung[0] = {QStringLiteral("Name"), 0, QStringLiteral("M*"), QStringLiteral("UND")};
    const QString ausdruck = FilterVerbinden(FilterAusdruck(satz, layout), QStringLiteral("ADRESSART LIKE '%Spieler'"));
    TListenfilter filter;
    QString fehler;
    ASSERT_TRUE(filter.Setzen(ausdruck, fehler)) << fehler.toStdString();
    // Only the first row meets both conditions. The second meets just the saved set and the third
    // just the list's condition, so a join by "or" would let them through.
    const struct {
        const char *name, *art;
        bool passt;
    } zeilen[] = {{"Meier", "Spieler", true}, {"Meier", "Kunde", false}, {"Schulz", "Spieler", false}};
    for (const auto &z : zeilen) {
        SCOPED_TRACE(z.name);
        EXPECT_EQ(filter.Passt([&](const QString &feld) {
            return QVariant(QString::fromUtf8(feld == u"NAME" ? z.name : z.art));
        }),
                  z.passt);
    }
}

// Nesting beyond the limit is refused with its reason instead of running out of stack; so is
// a chain of conditions deeper than the limit.
TEST(Listenfilter, VerschachtelungBegrenzt)
{
    const QString bedingung = QStringLiteral("(NAME = 'a')");
    // The condition brings its own pair, so FilterTiefeMax - 1 further pairs reach the limit
    // exactly.
    auto klammern = [&](int n) { return QString(n, u'(') + bedingung + QString(n, u')'); };
    auto kette = [&](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << bedingung;
        return l.join(QStringLiteral(" and "));
    };
    const struct {
        QString ausdruck;
        bool lesbar;
    } faelle[] = {{klammern(FilterTiefeMax - 1), true}, {klammern(100000), false},
                  {kette(FilterTiefeMax), true}, {kette(200000), false}};
    for (const auto &f : faelle) {
        // The length labels the case, because the text itself is too long to print: 100000 pairs
        // around 12 characters make 200012.
        SCOPED_TRACE(f.ausdruck.size());
        TListenfilter filter;
        QString fehler;
        EXPECT_EQ(filter.Setzen(f.ausdruck, fehler), f.lesbar);
        if (!f.lesbar)
            EXPECT_EQ(fehler, QStringLiteral("Der Filter ist zu tief verschachtelt."));
    }
}
