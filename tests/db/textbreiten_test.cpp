// Texts against column widths: every text column of both databases, walked from the schema,
// takes a text of its width, refuses one character more with the message naming the field and
// its limit, and takes it cut inside a cutting scope. No write fails with the engine's own error.
#include "data/db/datensaetze.h"
#include "data/db/schema.h"
#include "foundation/ui/sqlhilfe.h"
#include "support/db/tempdatenbank.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <iostream>
#include <optional>

namespace {

// Writes texts of exactly the column's width and of one character more into the text columns of
// the tables that Tabellenschema() lists, through sqlhilfe::Ausfuehren. The columns are read from
// the database's own system tables, so the schema in code is compared with what was really
// created. Each probe is one INSERT in its own transaction, read back and then rolled back, so the
// probes do not see one another's rows. Counters collect the outcomes and are compared at the end.
// A second test sends other statement forms and a TDatenmenge through the same check and expects
// the same message.
struct Spalte {
    QString Name;
    int Typ = 0;
    // Width in characters, not bytes; 0 for types that have no character length.
    int Breite = 0;
    // Set for NOT NULL columns, which an INSERT has to fill even when another column is under
    // test.
    bool Pflicht = false;
};

// An unknown table yields an empty list and no error, so callers have to check for that.
QVector<Spalte> spalten(const QSqlDatabase &db, const QString &tabelle)
{
    QSqlQuery q(db);
    // The system tables pad names with blanks. Without TRIM they would not equal the names used in
    // the code.
    q.prepare(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
    q.addBindValue(tabelle);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QVector<Spalte> l;
    // The null flag is 1 for NOT NULL and otherwise usually NULL, which toInt() turns into 0. The
    // values are filled by position and must follow the member order of Spalte.
    while (q.next())
        l.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() == 1});
    return l;
}

// 14 is CHAR and 37 VARCHAR in Firebird's system tables. Blobs are left out, as they have no width
// to test.
bool istText(const Spalte &s) { return s.Typ == 14 || s.Typ == 37; }

// A value the column takes: `text` for the text under test, else the smallest of its type.
QVariant pflichtwert(const Spalte &s, int n)
{
    // Texts are cut to the column, so "k12" becomes "k" in a column of width 1 and a filler never
    // causes the refusal under test. A type missing here yields a null value; the INSERT then
    // fails on the NOT NULL column and is counted as raw.
    switch (s.Typ) {
    case 14: case 37: return QStringLiteral("k%1").arg(n).left(s.Breite);
    case 7: case 8: case 16: return n;
    case 10: case 27: return 1.5;
    case 12: return QDate(2026, 12, 17);
    case 13: return QTime(14, 30);
    case 35: return QDateTime(QDate(2026, 12, 17), QTime(14, 30));
    case 23: return true;
    case 261: return QByteArray("x");
    default: return QVariant();
    }
}

// geprueft counts columns, the others count probes. A column gets four probes, two texts with and
// without cutting, of which one should be refused and one cut; hence all but roh must end up
// equal.
struct Ergebnis {
    int geprueft = 0, abgelehnt = 0, gekuerzt = 0, roh = 0;
};

} // namespace

class Textbreiten : public DatenbankTest {};

TEST_F(Textbreiten, JedeTextspalteNimmtIhreBreiteUndLehntMehrMitMeldungAbOderKuerzt)
{
    Ergebnis e;
    int n = 0;
    for (const TTabellenSchema &t : Tabellenschema()) {
        const QString tabelle = QString::fromLatin1(t.Name);
        QSqlDatabase sdb = db().Verbindung(t.Datenbank).Db();
        const QVector<Spalte> alle = spalten(sdb, tabelle);
        // A table that the code lists but the database lacks would have no columns, and the loop
        // below would pass without testing anything.
        ASSERT_FALSE(alle.isEmpty()) << t.Name;
        for (const Spalte &ziel : alle) {
            if (!istText(ziel))
                continue;
            ++e.geprueft;
            // The schema in code, the database and the statement routine agree on the width.
            EXPECT_EQ(Spaltenbreite(tabelle, ziel.Name), ziel.Breite) << t.Name << "." << ziel.Name.toStdString();
            EXPECT_EQ(sqlhilfe::Textbreite(sdb, tabelle, ziel.Name), ziel.Breite) << t.Name << "." << ziel.Name.toStdString();
            // In UTF-8 the letter takes two bytes, so a width of 30 makes 60 bytes. A check that
            // counts bytes would refuse this text.
            const QString genau = QString(ziel.Breite, QChar(0x00FC));   // ü: characters, not bytes
            const QString zuLang = genau + QLatin1Char('x');
            for (const QString &text : {genau, zuLang}) {
                for (const bool kuerzen : {false, true}) {
                    QStringList namen, marken;
                    QVariantList werte;
                    ++n;
                    // Only the tested column and the NOT NULL ones are written, so a failure can
                    // be traced to the one long text.
                    for (const Spalte &s : alle) {
                        if (s.Name != ziel.Name && !s.Pflicht)
                            continue;
                        namen << s.Name;
                        // The size is taken after the name was appended, so the markers start at
                        // :p1 and stay in step with the names and values.
                        marken << QStringLiteral(":p%1").arg(namen.size());
                        werte << (s.Name == ziel.Name ? QVariant(text) : pflichtwert(s, n));
                    }
                    ASSERT_TRUE(sdb.transaction());
                    QSqlQuery q(sdb);
                    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(tabelle, namen.join(QStringLiteral(", ")), marken.join(QStringLiteral(", ")))));
                    for (int i = 0; i < werte.size(); ++i)
                        q.bindValue(marken[i], werte[i]);
                    // Cutting lasts as long as this object lives. The optional creates it for half
                    // of the probes and destroys it at the end of the pass, so the next probe
                    // starts without it.
                    std::optional<sqlhilfe::TexteKuerzen> k;
                    if (kuerzen)
                        k.emplace();
                    QString fehler;
                    try {
                        sqlhilfe::Ausfuehren(q, QStringLiteral("Nicht gespeichert"));
                    } catch (const TDatenbankFehler &f) {
                        fehler = f.Text();
                    }
                    // Reads in the same transaction, where the uncommitted row is visible. There
                    // is no WHERE, so the first row must be the one just written.
                    QSqlQuery zurueck(sdb);
                    const bool gelesen = fehler.isEmpty() &&
                                         zurueck.exec(QStringLiteral("SELECT %1 FROM %2").arg(ziel.Name, tabelle)) &&
                                         zurueck.next();
                    const QString gespeichert = gelesen ? zurueck.value(0).toString() : QString();
                    // Both statements are released before the rollback, because an active query
                    // can keep a transaction from ending.
                    zurueck.clear();
                    q.clear();
                    sdb.rollback();
                    const std::string wo = std::string(t.Name) + "." + ziel.Name.toStdString();
                    if (text == genau || kuerzen) {
                        EXPECT_TRUE(fehler.isEmpty()) << wo << ": " << fehler.toStdString();
                        // trimmed() removes the blanks that pad a CHAR column. The cut text is
                        // compared with genau as well, since cutting it takes off just the final
                        // x.
                        EXPECT_EQ(gespeichert.trimmed(), genau) << wo;
                        if (text != genau && fehler.isEmpty())
                            ++e.gekuerzt;
                    } else if (fehler.contains(sqlhilfe::ZuLangText(tabelle, ziel.Name, ziel.Breite))) {
                        ++e.abgelehnt;
                        EXPECT_TRUE(fehler.contains(QString::number(ziel.Breite))) << wo;
                    } else {
                        // Also reached when the long text was accepted without an error, because
                        // an empty message does not contain the expected one.
                        ++e.roh;
                        ADD_FAILURE() << wo << " failed raw: " << fehler.toStdString();
                    }
                }
            }
        }
    }
    std::cout << "text columns checked: " << e.geprueft << ", refused with the message: " << e.abgelehnt
              << ", cut in the copy scope: " << e.gekuerzt << ", failing raw: " << e.roh << std::endl;
    // Guards the equalities below, which would also hold if no column had been checked and all
    // counters were 0.
    EXPECT_GT(e.geprueft, 300);
    EXPECT_EQ(e.abgelehnt, e.geprueft);
    EXPECT_EQ(e.gekuerzt, e.geprueft);
    EXPECT_EQ(e.roh, 0);
}

// Positional and named placeholders, UPDATE OR INSERT, UPDATE ... SET with a WHERE, literals and
// expressions beside the placeholders, and the data sets of the data module.
TEST_F(Textbreiten, AnweisungsformenWerdenGeprueft)
{
    QSqlDatabase sdb = db().DBClubdaten.Db();
    // One character more than the 30 that WERT takes.
    const QString lang(31, QLatin1Char('x'));
    struct Fall {
        const char *sql;
        QVariantList werte;   // positional when the statement uses "?", else bound as :a, :b, ...
    };
    // The long text sits at a different place in each statement, so the check has to assign
    // placeholders to columns correctly. In the second, :b is the second placeholder but the
    // fourth column; in the fourth, the first placeholder is inside COALESCE; the last one has
    // quoted names.
    const Fall faelle[] = {
        {"INSERT INTO INFOBLOCK (WETTKART, WETTKNAME, ZEILE, WERT) VALUES (?, ?, ?, ?)", {"Spiel", "L", 1, lang}},
        {"INSERT INTO INFOBLOCK (WETTKART, WETTKNAME, ZEILE, WERT) VALUES ('Spiel', :a, 1, :b)", {"L", lang}},
        {"UPDATE OR INSERT INTO INFOBLOCK (WETTKART, WETTKNAME, ZEILE, WERT) VALUES (?, ?, ?, ?) MATCHING (WETTKART)",
         {"Spiel", "L", 1, lang}},
        {"UPDATE INFOBLOCK SET ZEILE = COALESCE(?, 2), WERT = ? WHERE WETTKART = ?", {1, lang, "Spiel"}},
        {"UPDATE \"INFOBLOCK\" SET \"WERT\" = :a WHERE WETTKNAME = :b", {lang, "L"}},
    };
    for (const Fall &f : faelle) {
        QSqlQuery q(sdb);
        ASSERT_TRUE(q.prepare(QString::fromLatin1(f.sql))) << f.sql;
        const bool positional = QString::fromLatin1(f.sql).contains(QLatin1Char('?'));
        // Named placeholders follow the alphabet: value 0 goes to :a, value 1 to :b.
        for (int i = 0; i < f.werte.size(); ++i) {
            if (positional)
                q.bindValue(i, f.werte[i]);
            else
                q.bindValue(QStringLiteral(":%1").arg(QLatin1Char(char('a' + i))), f.werte[i]);
        }
        try {
            sqlhilfe::Ausfuehren(q);
            ADD_FAILURE() << "not refused: " << f.sql;
        } catch (const TDatenbankFehler &e) {
            EXPECT_EQ(e.Text(), sqlhilfe::ZuLangText(QStringLiteral("INFOBLOCK"), QStringLiteral("WERT"), 30)) << f.sql;
        }
    }
    // A text in the WHERE part is no column written: "x = ?" after WHERE is not checked.
    QSqlQuery d(sdb);
    ASSERT_TRUE(d.prepare(QStringLiteral("UPDATE INFOBLOCK SET WERT = ? WHERE WETTKNAME <> ?")));
    d.addBindValue(QStringLiteral("kurz"));
    // At 40 characters this is longer than WERT allows, so it would be refused if it were counted
    // as a value for that column.
    d.addBindValue(QString(40, QLatin1Char('y')));
    EXPECT_NO_THROW(sqlhilfe::Ausfuehren(d));

    // The data module's data set holds to the same rule.
    TDatenmenge m(&db(), *SchemaTabelle(QStringLiteral("INFOBLOCK")), QString(), QString(),
                  QStringLiteral("WETTKART, WETTKNAME, ZEILE"), QString());
    m.Oeffnen();
    m.Anfuegen();
    m.FeldSetzen(QStringLiteral("WETTKART"), QStringLiteral("Spiel"));
    m.FeldSetzen(QStringLiteral("WETTKNAME"), QStringLiteral("L"));
    m.FeldSetzen(QStringLiteral("ZEILE"), 1);
    // Setting the field accepts the long text; the refusal comes from Speichern.
    m.FeldSetzen(QStringLiteral("WERT"), lang);
    try {
        m.Speichern();
        ADD_FAILURE() << "data set not refused";
    } catch (const TDatenbankFehler &e) {
        EXPECT_EQ(e.Text(), sqlhilfe::ZuLangText(QStringLiteral("INFOBLOCK"), QStringLiteral("WERT"), 30));
    }
    // Neither the refused statements nor the refused data set left a row.
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM INFOBLOCK")), 0);
}
