#include "foundation/state.h"
#include "printing/auswahlformular.h"
#include "printing/druckformular.h"
#include "support/db/tempdatenbank.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

class Druckformular : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        const char *zeilen[][5] = {{"Bericht 2", "Liga", "Spielbericht", "Drucker", "b.crd"},
                                   {"Bericht 1", "Liga", "Spielbericht", "Drucker", "a.crd"},
                                   {"Wurf", "Liga", "Wurfliste", "Drucker", "Spieler.lst"},
                                   {"Klein", "Liga", "spielbericht", "Drucker", "klein.crd"},
                                   {"Pdf", "Liga", "Spielbericht", "Pdf", "p.crd"},
                                   {"Andere", "Pokal", "Spielbericht", "Drucker", "c.crd"}};
        for (const auto &z : zeilen)
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                                   " AUSGABEART, DATEI) VALUES ('%1', '%2', '%3', '%4', '%5')")
                                        .arg(QString::fromUtf8(z[0]), QString::fromUtf8(z[1]), QString::fromUtf8(z[2]),
                                             QString::fromUtf8(z[3]), QString::fromUtf8(z[4])));
    }
    QSqlDatabase club() { return db().DBClubdaten.Db(); }
};

} // namespace

TEST_F(Druckformular, DateiSuchenNimmtDieErsteNachBezeichnung)
{
    const struct {
        const char *gruppe, *art, *ausgabe, *datei, *bezeichnung;
    } faelle[] = {
        {"Liga", "Spielbericht", "Drucker", "a.crd", "Bericht 1"},
        {"Liga", "spielbericht", "Drucker", "klein.crd", "Klein"},   // kind compared exactly
        {"Liga", "Spielbericht", "Pdf", "p.crd", "Pdf"},
        {"Pokal", "Spielbericht", "Drucker", "c.crd", "Andere"},
        {"Liga", "Setzliste", "Drucker", "", ""},
        {"", "Spielbericht", "Drucker", "", ""},
        {"Liga", "Spielbericht", "", "", ""},
    };
    for (const auto &f : faelle) {
        const QString g = QString::fromUtf8(f.gruppe), a = QString::fromUtf8(f.art), o = QString::fromUtf8(f.ausgabe);
        EXPECT_EQ(TDruckformular::DateiSuchen(club(), g, a, o), QString::fromUtf8(f.datei)) << f.gruppe << f.art << f.ausgabe;
        EXPECT_EQ(TDruckformular::BezeichnungSuchen(club(), g, a, o), QString::fromUtf8(f.bezeichnung));
    }
    EXPECT_TRUE(TDruckformular::DateiAendern(club(), QStringLiteral("Bericht 1"), QStringLiteral("neu.crd")));
    EXPECT_EQ(TDruckformular::DateiSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spielbericht"), QStringLiteral("Drucker")),
              QStringLiteral("neu.crd"));
    EXPECT_FALSE(TDruckformular::DateiAendern(club(), QStringLiteral("Bericht"), QStringLiteral("x.crd")));
}

TEST_F(Druckformular, AuswahlZeigtDasFormularDerGruppeUndArt)
{
    TAuswahlFormular d;
    d.Db = club();
    d.Gruppe = QStringLiteral("Liga");
    d.Art = QStringLiteral("Wurfliste");
    d.Ausgabeart = QStringLiteral("Drucker");
    d.FormActivate();
    EXPECT_EQ(d.EFormular->currentText(), QStringLiteral("Spieler.lst"));
    d.CFormularart->setCurrentText(QStringLiteral("Spielbericht"));
    EXPECT_EQ(d.EFormular->currentText(), QStringLiteral("a.crd"));
    EXPECT_EQ(d.EFormular->count(), 2);   // a.crd, b.crd of the kind
    d.BtnOkClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.Formular, QStringLiteral("a.crd"));
    EXPECT_EQ(d.Bezeichnung, QStringLiteral("Bericht 1"));
    EXPECT_EQ(d.Kopien(), 1);
}
