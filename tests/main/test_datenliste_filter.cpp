// The data list table's filter on rows in memory: the expressions the filter dialog builds,
// the players' base filter and expressions that cannot be read.
#include "app/main/datenlistebefehle.h"

#include <QDate>
#include <QMap>
#include <gtest/gtest.h>

TEST(Listenfilter, AusdrueckeAufEinerZeile)
{
    const QMap<QString, QVariant> zeile{{"NAME", "Müller"},        {"ADRESSART", "Aktiver Spieler"},
                                        {"NUMMER", 12},            {"GEBDATUM", QDate(1990, 5, 1)},
                                        {"AKTIV", true},           {"ORT", QVariant()}};
    const auto wert = [&](const QString &feld) { return zeile.value(feld); };
    struct Fall {
        const char *Ausdruck;
        bool Passt;
    };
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
    for (const char *a : {"(NAME = 'offen", "(NAME = 'a'", "NAME 'a'", "= 'a'", "(NAME = 'a') (ORT = 'b')",
                          "NAME = 'a' and", "NAME ; 'a'"}) {
        SCOPED_TRACE(a);
        TListenfilter filter;
        QString fehler;
        EXPECT_FALSE(filter.Setzen(QString::fromUtf8(a), fehler));
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_TRUE(filter.Leer());
    }
}
