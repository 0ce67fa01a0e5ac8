/*
 * Saves, loads and deletes the info lines of a game or competition, and the names of the info
 * fields, against a temporary club database. Lines are keyed by kind and name, field names by a
 * number for the kind. The tests count table rows as well as reading back, since duplicates would
 * not show in the loaded values.
 */
#include "engine/windows/infoblock.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

int zeilen(TDatenbank &db, const QString &art, const QString &name)
{
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKART = ? AND WETTKNAME = ?"));
    q.addBindValue(art);
    q.addBindValue(name);
    EXPECT_TRUE(q.exec());
    // A query without a result row gives -1, which no expected count can match.
    return q.next() ? q.value(0).toInt() : -1;
}

class Infoblock : public DatenbankTest {};

TEST_F(Infoblock, SpeichernErsetztLoeschenNachArt)
{
    TInfozeilen z;
    z[1] = QStringLiteral("Halle Süd");
    z[14] = QStringLiteral("letzte");
    InfoblockSpeichern(db(), QStringLiteral("Spiel"), QStringLiteral("Derby"), z);
    z[1] = QStringLiteral("Halle Nord");
    InfoblockSpeichern(db(), QStringLiteral("Spiel"), QStringLiteral("Derby"), z);
    InfoblockSpeichern(db(), QStringLiteral("Wettk"), QStringLiteral("Derby"), z);
    // Two saves leave 14 rows, not 28, and lines without text are stored too, as only two were
    // filled.
    EXPECT_EQ(zeilen(db(), QStringLiteral("Spiel"), QStringLiteral("Derby")), 14);

    // Row 15 lies past the last line, so loading has to skip it and still return exactly what was
    // saved.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO INFOBLOCK VALUES ('Spiel', 'Derby', 15, 'zu weit')"));
    TInfozeilen gelesen;
    InfoblockLaden(db(), QStringLiteral("Spiel"), QStringLiteral("Derby"), gelesen);
    EXPECT_EQ(gelesen, z);

    InfoblockLoeschen(db(), QStringLiteral("Spiel"), QStringLiteral("Derby"));
    EXPECT_EQ(zeilen(db(), QStringLiteral("Spiel"), QStringLiteral("Derby")), 0);
    EXPECT_EQ(zeilen(db(), QStringLiteral("Wettk"), QStringLiteral("Derby")), 14);
}

TEST_F(Infoblock, InfofeldNamenJeArt)
{
    TInfozeilen n;
    n[2] = QStringLiteral("Ort");
    InfofeldSpeichern(db(), 1, n);
    n[2] = QStringLiteral("Halle");
    InfofeldSpeichern(db(), 1, n);
    EXPECT_EQ(InfofeldLaden(db(), 1), n);
    // A kind without stored names loads as empty lines.
    EXPECT_EQ(InfofeldLaden(db(), 2), TInfozeilen{});
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM INFOFELD")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 14);
}

} // namespace
