// The team window on a club database: saving with the check and the overwrite question, loading
// from the data list, deleting the shown team, the player clipboard and the change flag.
#include "club/mannschaftsfenster.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielallgemein.h"
#include "foundation/helpers.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The data list on one table of the club database, its current row chosen by a test.
class TTestliste : public TDatenlisteFehlt {
public:
    explicit TTestliste(TDatenbank &db) : m_db(db) {}
    QString Tabelle() override { return tabelle; }
    void Zeigen(const TDatenlistenInhalt &i) override { tabelle = i.Tabelle; }
    QSqlRecord Gewaehlt() override
    {
        QSqlQuery q(m_db.DBClubdaten.Db());
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :w").arg(tabelle, feld));
        q.bindValue(QStringLiteral(":w"), wert);
        return q.exec() && q.next() ? q.record() : QSqlRecord();
    }
    void Aktualisieren() override { ++aktualisiert; }
    void waehlen(const QString &t, const QString &f, const QString &w)
    {
        tabelle = t;
        feld = f;
        wert = w;
    }
    QString tabelle, feld, wert;
    int aktualisiert = 0;

private:
    TDatenbank &m_db;
};

class MannschaftsfensterTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        FensterZustandZuruecksetzen();
        liste = std::make_unique<TTestliste>(db());
        ersatz = std::make_unique<TPortErsatz<decltype(Datenliste)>>(Datenliste, liste.get());
        f = std::make_unique<TMannschaft>(&db());
        f->AnsichtZeigen(1);
    }
    void TearDown() override
    {
        f.reset();
        ersatz.reset();
        FensterZustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    QString wert(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    }
    void eingeben(const QString &kurz, const QString &name, const QString &klasse, const QString &gruppe)
    {
        f->EKurzname->setText(kurz);
        f->EMannschaft->setText(name);
        f->CKlasse->setEditText(klasse);
        f->CGruppe->setEditText(gruppe);
    }
    void spieler(int anzahl)
    {
        for (int p = 1; p <= anzahl; ++p) {
            f->EName[p]->setText(QStringLiteral("P%1").arg(p));
            f->EVorname[p]->setText(QStringLiteral("V%1").arg(p));
        }
    }
    QString namen()
    {
        QStringList l;
        for (int p = 1; p <= 10; ++p)
            l << (f->EName[p]->text().isEmpty() ? QStringLiteral("-") : f->EName[p]->text());
        return l.join(' ');
    }

    std::unique_ptr<TTestliste> liste;
    std::unique_ptr<TPortErsatz<decltype(Datenliste)>> ersatz;
    std::unique_ptr<TMannschaft> f;
};

TEST_F(MannschaftsfensterTest, SpeichernPrueftFragtUndSchreibtZeileUndZehnPositionen)
{
    ScriptedDialogs dialoge;
    EXPECT_FALSE(f->Geaendert);   // a new window counts as unchanged
    EXPECT_EQ(liste->tabelle, "MANNSCHAFT");
    eingeben("ERSTE", "KSV Herren", "", "Herren");
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(dialoge.letzte().zeile1, "Klasse fehlt !");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHAFT"), "0");
    EXPECT_EQ(f->EMannschaft->text(), "KSV Herren");   // the input stays

    f->CKlasse->setEditText("Kreisliga");
    spieler(4);
    EXPECT_TRUE(f->Geaendert);
    f->ChildBefehl(cbDatensatzSpeichern, 0);
    EXPECT_FALSE(f->Geaendert);
    EXPECT_EQ(f->GeladenerKurzname, "ERSTE");
    EXPECT_EQ(liste->aktualisiert, 1);
    EXPECT_EQ(wert("SELECT NAME || '/' || KLASSE || '/' || GRUPPE FROM MANNSCHAFT WHERE KURZNAME = 'ERSTE'"),
              "KSV Herren/Kreisliga/Herren");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'"), "10");
    EXPECT_EQ(wert("SELECT VORNAME FROM MANNSCHSPIELER WHERE NUMMER = 4"), "V4");
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM MANNSCHAFT")).size(), MannschaftAllgemeinZeilen);

    // the short name exists: no keeps the stored team, yes replaces it
    f->EMannschaftsf->setText("Neu");
    dialoge.antworten(mrNein);
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(dialoge.letzte().zeile1, "ERSTE ist schon vorhanden !");
    EXPECT_EQ(dialoge.letzte().zeile2, "Überschreiben ?");
    EXPECT_EQ(wert("SELECT COALESCE(MFUEHRER, '') FROM MANNSCHAFT"), "");
    dialoge.antworten(mrJa);
    f->EName[2]->setText("Anders");
    EXPECT_TRUE(f->DatensatzSpeichern());
    EXPECT_EQ(wert("SELECT MFUEHRER FROM MANNSCHAFT"), "Neu");
    EXPECT_EQ(wert("SELECT NAME FROM MANNSCHSPIELER WHERE NUMMER = 2"), "Anders");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER"), "10");
}

TEST_F(MannschaftsfensterTest, LadenTraegtDieEinstellungenUnveraendertDurch)
{
    // a team stored with its settings list, as the team game writes it
    auto w = std::make_unique<TWettkDef>();
    w->FtpPasswort = "ftpgeheim";
    w->MySQLPasswort = "sqlgeheim";
    w->LivetickerPasswort = "tickergeheim";
    w->FaxAn = "Fax 1";
    const QString liste1 = zeilenliste::Verbinden(MannschaftAllgemeinSchreiben(*w));
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.prepare("INSERT INTO MANNSCHAFT (KURZNAME, NAME, GRUPPE, KLASSE, ALLGEMEIN) VALUES ('ZWEI', 'KSV', 'Damen', 'Bezirk', :a)"));
    q.bindValue(":a", liste1);
    ASSERT_TRUE(q.exec());
    dbs().Sql(TDbArt::Club, "INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, NAME, PASSNR) VALUES ('ZWEI', 3, 'Drei', '333')");
    dbs().Sql(TDbArt::Club, "INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, NAME) VALUES ('KSV', 1, 'fremd')");

    f->EName[1]->setText("getippt");
    ScriptedDialogs dialoge;
    dialoge.antworten(mrNein);   // "geänderte Daten speichern ?"
    liste->waehlen("MANNSCHAFT", "KURZNAME", "ZWEI");
    f->ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(f->EKurzname->text(), "ZWEI");
    EXPECT_EQ(f->CKlasse->currentText(), "Bezirk");
    EXPECT_EQ(f->EName[3]->text(), "Drei");
    EXPECT_EQ(f->EPassnr[3]->text(), "333");
    EXPECT_EQ(f->EName[1]->text(), "getippt");   // positions without a row keep what they hold
    EXPECT_FALSE(f->Geaendert);

    f->EName[1]->clear();
    dialoge.antworten(mrJa);   // "ZWEI ist schon vorhanden !"
    f->EName[5]->setText("Fuenf");
    EXPECT_TRUE(f->DatensatzSpeichern());
    const QString gespeichert = wert("SELECT ALLGEMEIN FROM MANNSCHAFT WHERE KURZNAME = 'ZWEI'");
    EXPECT_EQ(gespeichert, liste1);
    const QStringList zeilen = zeilenliste::Teilen(gespeichert);
    ASSERT_EQ(zeilen.size(), MannschaftAllgemeinZeilen);
    for (int n : {24, 28, 43})
        EXPECT_FALSE(zeilen[n].contains("geheim")) << n;
    EXPECT_EQ(zeilen[18], "Fax 1");
    EXPECT_EQ(wert("SELECT NAME FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'KSV'"), "fremd");
}

TEST_F(MannschaftsfensterTest, UebernommenerSpielleiterStehtInZeile54)
{
    ScriptedDialogs dialoge;
    eingeben("ERSTE", "KSV", "Kreisliga", "Herren");
    f->Geaendert = false;
    MannschaftSpielleiterDienst().Setzen("007");
    EXPECT_TRUE(f->Geaendert);
    ASSERT_TRUE(f->DatensatzSpeichern());
    const QStringList zeilen = zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM MANNSCHAFT"));
    ASSERT_EQ(zeilen.size(), MannschaftAllgemeinZeilen);
    EXPECT_EQ(zeilen[54], "007");
    // a new team clears it
    f->ChildBefehl(cbNeuerDatensatz, 0);
    eingeben("ZWEITE", "KSV", "Kreisliga", "Herren");
    ASSERT_TRUE(f->DatensatzSpeichern());
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM MANNSCHAFT WHERE KURZNAME = 'ZWEITE'")).value(54), "");
}

TEST_F(MannschaftsfensterTest, EntfernenDerGezeigtenMannschaftLeertDasFenster)
{
    ScriptedDialogs dialoge;
    for (const char *kurz : {"A", "B"}) {
        f->ChildBefehl(cbNeuerDatensatz, 0);
        eingeben(kurz, "KSV", "Kreisliga", "Herren");
        spieler(2);
        ASSERT_TRUE(f->DatensatzSpeichern());
    }
    liste->waehlen("MANNSCHAFT", "KURZNAME", "A");
    f->ChildBefehl(cbDatensatzEntfernt, 1);   // another team: the window keeps B
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'A'"), "0");
    EXPECT_EQ(f->EKurzname->text(), "B");
    liste->waehlen("MANNSCHAFT", "KURZNAME", "B");
    f->ChildBefehl(cbDatensatzEntfernt, 1);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER"), "0");
    EXPECT_TRUE(f->EKurzname->text().isEmpty());
    EXPECT_TRUE(f->EName[1]->text().isEmpty());
    EXPECT_TRUE(f->GeladenerKurzname.isEmpty());
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(MannschaftsfensterTest, NeueMannschaftAusDemMenueZaehltAlsGeaendert)
{
    ScriptedDialogs dialoge;
    f->MNeu->trigger();
    EXPECT_TRUE(f->Geaendert);
    EXPECT_TRUE(dialoge.anfragen().empty());
    dialoge.antworten(mrNein);
    f->EMannschaft->setText("x");
    f->ChildBefehl(cbNeuerDatensatz, 0);   // asks: the presets count as a change
    EXPECT_EQ(dialoge.letzte().zeile1, "Änderungen speichern ?");
    EXPECT_FALSE(f->Geaendert);
    EXPECT_TRUE(f->EMannschaft->text().isEmpty());
}

TEST_F(MannschaftsfensterTest, SpielerablageUeberDieFelder)
{
    spieler(10);
    f->Geaendert = false;
    f->SpielerAusschneiden();   // no position clicked yet: nothing
    EXPECT_EQ(namen(), "P1 P2 P3 P4 P5 P6 P7 P8 P9 P10");
    EXPECT_FALSE(f->Geaendert);

    f->PositionWaehlen(3);
    f->MSpAusschneiden->trigger();
    EXPECT_EQ(namen(), "P1 P2 P4 P5 P6 P7 P8 P9 P10 -");
    EXPECT_TRUE(f->EVorname[10]->text().isEmpty());
    f->PositionWaehlen(2);
    f->MSpEinfuegen->trigger();
    EXPECT_EQ(namen(), "P1 P3 P2 P4 P5 P6 P7 P8 P9 P10");
    EXPECT_EQ(f->EVorname[2]->text(), "V3");
    f->SpielerFallengelassen(2, 5);
    EXPECT_EQ(namen(), "P1 P2 P4 P5 P3 P6 P7 P8 P9 P10");
    f->PositionWaehlen(4);
    f->MInhaltLoeschen->trigger();
    EXPECT_EQ(namen(), "P1 P2 P4 - P3 P6 P7 P8 P9 P10");
    EXPECT_TRUE(f->Geaendert);
    // typing after the moves writes into the record now at that position
    f->EName[5]->setText("Neu5");
    EXPECT_EQ(f->Spieler.Spieler(5).Name, "Neu5");
    EXPECT_EQ(f->Spieler.Spieler(5).Vorname, "V3");
}

} // namespace
