#include "printing/feldzuordnung.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class Feldzuordnung : public DatenbankTest {
protected:
    QSqlDatabase club() { return db().DBClubdaten.Db(); }
    int zeilen(const QString &tabelle, const QString &gruppe)
    {
        QSqlQuery q(club());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GRUPPE = :g").arg(tabelle));
        q.bindValue(QStringLiteral(":g"), gruppe);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }
};

} // namespace

TEST_F(Feldzuordnung, SendefeldMitWertVorgabeOderLeer)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('Liga', 'Heimmannschaft.Name', 'heim', 'unbekannt')"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('Pokal', 'Spielnr', 'nr', '0')"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('O''Neil', 'Spielnr', 'num', '')"));
    const struct {
        const char *Gruppe, *Bezeichner, *Wert, *Ergebnis;
    } faelle[] = {
        {"Liga", "Heimmannschaft.Name", "KSV Nord", "heim=KSV Nord"},
        {"Liga", "Heimmannschaft.Name", "", "heim=unbekannt"},
        {"Liga", "heimmannschaft.name", "x", ""},   // exact and case-sensitive
        {"Liga", "Spielnr", "7", ""},              // only in another group
        {"", "Spielnr", "7", ""},
        {"Lig%", "Heimmannschaft.Name", "x", ""},   // no pattern
        {"O'Neil", "Spielnr", "12", "num=12"},      // a quote in the group is only a character
    };
    for (const auto &f : faelle)
        EXPECT_EQ(TFormularfeld::SendefeldBilden(club(), QString::fromUtf8(f.Gruppe), QString::fromUtf8(f.Bezeichner),
                                                 QString::fromUtf8(f.Wert)),
                  QString::fromUtf8(f.Ergebnis))
            << f.Gruppe << " / " << f.Bezeichner;
}

TEST_F(Feldzuordnung, NeuEinmalOderJedesMalUndGruppeLoeschen)
{
    for (int i = 0; i < 2; ++i) {
        feldzuordnung::NeuAnlegen(club(), QStringLiteral("FORMULARFELD"), QStringLiteral("Liga"), true);
        feldzuordnung::NeuAnlegen(club(), QStringLiteral("IMPORTFELD"), QStringLiteral("Liga"), false);
    }
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Liga")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("IMPORTFELD"), QStringLiteral("Liga")), 2);
    EXPECT_FALSE(feldzuordnung::NeuAnlegen(club(), QStringLiteral("FORMULARFELD"), QString(), true));

    feldzuordnung::NeuAnlegen(club(), QStringLiteral("FORMULARFELD"), QStringLiteral("Pokal"), true);
    TFormularfeld::GruppeLoeschen(club(), QStringLiteral("Liga"));
    TFormularfeld::GruppeLoeschen(club(), QString());
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Liga")), 0);
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Pokal")), 1);
}

TEST_F(Feldzuordnung, ZelleMitUndOhneTabelle)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD VALUES ('Liga', 'Spielnr', 'Kopf', 'B4')"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD (GRUPPE, BEZEICHNER, ZELLE) VALUES ('Liga', 'Spieltag', 'C2')"));
    QString tabelle = QStringLiteral("alt"), zelle = QStringLiteral("alt");
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spielnr"), tabelle, zelle);
    EXPECT_EQ(tabelle, QStringLiteral("Kopf"));
    EXPECT_EQ(zelle, QStringLiteral("B4"));
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spieltag"), tabelle, zelle);
    EXPECT_EQ(tabelle, QString());   // the sheet already bound
    EXPECT_EQ(zelle, QStringLiteral("C2"));
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Pokal"), QStringLiteral("Spielnr"), tabelle, zelle);
    EXPECT_TRUE(tabelle.isEmpty() && zelle.isEmpty());
}
