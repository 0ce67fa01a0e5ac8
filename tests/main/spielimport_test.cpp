// The team game window's imports in the main window: the line-up store of each team against a
// local HTTPS server, and the spreadsheet template read at the cells of the import field map.
#include "competitions/teamgame/aufstellung.h"
#include "competitions/teamgame/excelimport.h"
#include "competitions/teamgame/mannschaftsseite.h"
#include "printing/datenimportlogik.h"
#include "printing/spielmappe.h"
#include "spieldienste_fixture.h"
#include "support/comms/httpsformserver.h"
#include "support/comms/posttestserver.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <quazip.h>
#include <quazipfile.h>

namespace {

class Aufstellung : public Spielausgabemenue {
protected:
    void SetUp() override
    {
        Spielausgabemenue::SetUp();
        m_server = Aufstellungsserver;
        m_kunde = Kundennummer;
        ASSERT_TRUE(server.Starten());
        Aufstellungsserver = server.Host();
        Kundennummer = QStringLiteral("1234567");
        f = dynamic_cast<TSpieldaten *>(fenster(faSpieldaten));
        ASSERT_TRUE(f);
    }
    void TearDown() override
    {
        Aufstellungsserver = m_server;
        Kundennummer = m_kunde;
        Spielausgabemenue::TearDown();
    }
    // Chooses the item of the team's chooser as the user does.
    void waehlen(int team, int eintrag)
    {
        QComboBox *c = team == 1 ? f->CHeimWebListe : f->CGastWebListe;
        c->setCurrentIndex(eintrag);
        emit c->activated(eintrag);
        EXPECT_EQ(c->currentIndex(), -1);
    }
    QStringList skripte() const
    {
        QStringList l;
        for (const QJsonObject &p : server.Posts())
            l << THttpsFormServer::Skript(p);
        return l;
    }
    static QString name(TWettkDef &w, int zeile) { return w.ListenSpieler(zeile) ? w.ListenSpieler(zeile)->Name : QString(); }

    THttpsFormServer server;
    TSpieldaten *f = nullptr;
    QString m_server, m_kunde;
};

} // namespace

// A team without a password loads at once; the stored row 3 lands in row 3 of the home team and
// row 13 of the guest team; empty lines and rows outside 1-10 are skipped, a line without a row
// number ends the reading with a notice and keeps the rows before it.
TEST_F(Aufstellung, HolenFuelltDieZeilenDerMannschaft)
{
    TWettkDef &w = WettkDaten(1);
    struct TFall {
        int Team;
        const char *Name;
        int Zeile;
    };
    for (const TFall fall : {TFall{1, "Heimkegler", 3}, TFall{2, "Gastkegler", 13}}) {
        SCOPED_TRACE(fall.Team);
        server.Antworten({{"Mannschaft_Load.php", QStringLiteral("Kopf\n%1\n\n").arg(QLatin1String(fall.Name))},
                          {"Spieler_Load.php", "3,Name,Vorname,12345,01.01.1990\r\n \n\n11,Elf,Zu,9,\n5,Kurz\n"}});
        ScriptedDialogs dialoge;
        waehlen(fall.Team, 0);
        EXPECT_TRUE(dialoge.anfragen().empty());
        const TSpielerDef *s = w.ListenSpieler(fall.Zeile);
        ASSERT_TRUE(s);
        EXPECT_EQ(QStringList({s->Name, s->Vorname, s->Passnr, s->Gebdatum}),
                  QStringList({"Name", "Vorname", "12345", "01.01.1990"}));
        EXPECT_EQ(name(w, fall.Zeile + 2), QStringLiteral("Kurz"));
        EXPECT_EQ(w.ListenSpieler(fall.Zeile + 2)->Vorname, QString());
        EXPECT_EQ(f->Mannschaftsseite->Feld(fall.Zeile, TSpielerFeld::Passnr)->text(), QStringLiteral("12345"));
    }
    for (int zeile : {1, 11})
        EXPECT_NE(name(w, zeile), QStringLiteral("Elf"));   // row number 11 went nowhere
    EXPECT_EQ(skripte(), (QStringList{"Mannschaft_Load.php", "Spieler_Load.php", "Mannschaft_Load.php", "Spieler_Load.php"}));
    for (const QJsonObject &p : server.Posts())
        EXPECT_EQ(TPostTestServer::Namen(p), QStringList{"Mannschaft"});
    EXPECT_EQ(TPostTestServer::Wert(server.Posts().at(2), "Mannschaft"), QStringLiteral("Gastkegler"));

    server.Antworten({{"Mannschaft_Load.php", "Kopf\nHeimkegler\n\n"}, {"Spieler_Load.php", "1,Erster,,,\nx,Kaputt\n2,Zweiter\n"}});
    ScriptedDialogs dialoge;
    waehlen(1, 0);
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("x,Kaputt"));
    EXPECT_EQ(name(w, 1), QStringLiteral("Erster"));
    EXPECT_NE(name(w, 2), QStringLiteral("Zweiter"));
}

// A stored password is asked for masked and only compared: a wrong or cancelled entry loads
// nothing and says nothing; the right one loads. Another team's answer and a short answer load
// nothing either.
TEST_F(Aufstellung, KennwortUndFremdeMannschaft)
{
    TWettkDef &w = WettkDaten(1);
    const QMap<QString, QString> mitKennwort{{"Mannschaft_Load.php", "Kopf\nHeimkegler\ngeheim7!\nRest\n"},
                                             {"Spieler_Load.php", "4,Vier,Vorname,1,\n"}};
    server.Antworten(mitKennwort);
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrOk, QStringLiteral("falsch")).antworten(mrAbbrechen, QStringLiteral("geheim7"));
        waehlen(1, 0);
        waehlen(1, 0);
        ASSERT_EQ(dialoge.anfragen().size(), 2u);
        EXPECT_EQ(dialoge.letzte().art, DialogAnfrage::Kennwort);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Geben Sie bitte das Kennwort ein !"));
        EXPECT_TRUE(dialoge.letzte().maskiert);
        EXPECT_EQ(skripte(), (QStringList{"Mannschaft_Load.php", "Mannschaft_Load.php"}));
        EXPECT_EQ(name(w, 4), QString());
    }
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrOk, QStringLiteral("geheim7"));
        waehlen(1, 0);
        EXPECT_EQ(name(w, 4), QStringLiteral("Vier"));
        for (const DialogAnfrage &a : dialoge.anfragen())
            EXPECT_FALSE((a.zeile1 + a.zeile2).contains(QStringLiteral("geheim")));
    }
    const std::pair<const char *, int> faelle[] = {{"Kopf\nAndere\n\n", 1}, {"Kopf\nHeimkegler\n", 0}, {"Kopf\nheimkegler\n\n", 1}};
    for (const auto &[antwort, hinweise] : faelle) {
        SCOPED_TRACE(antwort);
        server.Antworten({{"Mannschaft_Load.php", QString::fromLatin1(antwort)}, {"Spieler_Load.php", "4,Fremd,,,\n"}});
        ScriptedDialogs dialoge;
        waehlen(1, 0);
        ASSERT_EQ(dialoge.anfragen().size(), static_cast<size_t>(hinweise));
        if (hinweise)
            EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Mannschaft nicht vorhanden !"));
        EXPECT_EQ(name(w, 4), QStringLiteral("Vier"));
    }
}

// The save asks for the password, checks the team and sends the ten rows of that team; the
// password travels in the body only. A test answer of 5 lines stops it silently, a save
// answered "Fehler" is reported.
TEST_F(Aufstellung, SpeichernSendetZeilenUndMeldetFehler)
{
    TWettkDef &w = WettkDaten(1);
    for (int k : {12, 20})
        w.Spielerliste[k] = k;
    SpielerFeldSetzen(w, 12, TSpielerFeld::Name, QStringLiteral("Gast2"));
    SpielerFeldSetzen(w, 12, TSpielerFeld::Gebdatum, QStringLiteral("02.03.1980"));
    SpielerFeldSetzen(w, 20, TSpielerFeld::Passnr, QStringLiteral("P10"));
    server.Antworten({{"Mannschaft_Test.php", "1\n2\n"}, {"Mannschaft_Save.php", "Fehler\n"}});
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrAbbrechen, QStringLiteral("x"));
        waehlen(2, 1);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Möchen Sie die Spielerdaten speichern ?"));
        EXPECT_TRUE(dialoge.letzte().maskiert);
        EXPECT_TRUE(server.Posts().isEmpty());
    }
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrOk, QStringLiteral("Pass&Wort=1"));
        waehlen(2, 1);
        ASSERT_EQ(dialoge.anfragen().size(), 2u);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Mannschaft konnte nicht übertragen werden !"));
    }
    const QList<QJsonObject> posts = server.Posts();
    ASSERT_EQ(skripte(), (QStringList{"Mannschaft_Test.php", "Mannschaft_Save.php"}));
    EXPECT_EQ(TPostTestServer::Namen(posts[0]), (QStringList{"Mannschaft", "Kundennr"}));
    EXPECT_EQ(TPostTestServer::Wert(posts[0], "Kundennr"), QStringLiteral("123456"));
    const QJsonObject &save = posts[1];
    EXPECT_EQ(TPostTestServer::Wert(save, "Mannschaft"), QStringLiteral("Gastkegler"));
    EXPECT_EQ(TPostTestServer::Wert(save, "Kennwort"), QStringLiteral("Pass&Wort=1"));
    EXPECT_EQ(TPostTestServer::Wert(save, "Spieler1"), QStringLiteral(",,,"));
    EXPECT_EQ(TPostTestServer::Wert(save, "Spieler2"), QStringLiteral("Gast2,,,02.03.1980"));
    EXPECT_EQ(TPostTestServer::Wert(save, "Spieler10"), QStringLiteral(",,P10,"));
    EXPECT_EQ(TPostTestServer::Namen(save).size(), 13);
    for (const QJsonObject &p : posts) {
        EXPECT_TRUE(p.value("zeile").toString().startsWith("POST /Sport/Programm/Mannschaften/"));
        EXPECT_FALSE(p.value("zeile").toString().contains("Wort"));
        EXPECT_FALSE(p.value("kopf").toString().contains("Wort"));
    }

    server.Antworten({{"Mannschaft_Test.php", "1\n2\n3\n4\n5\n"}, {"Mannschaft_Save.php", "ok\n"}});
    ScriptedDialogs dialoge;
    dialoge.antworten(mrOk, QStringLiteral("k"));
    waehlen(1, 1);
    EXPECT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(skripte().size(), 3);
}

// A failed request (an unknown script, a server that never answers) is reported and writes
// nothing; the address is always HTTPS below the store's path.
TEST_F(Aufstellung, FehlerUndAdresse)
{
    TWettkDef &w = WettkDaten(1);
    server.Antworten({{"Mannschaft_Load.php", "Kopf\nHeimkegler\n\n"}});
    {
        ScriptedDialogs dialoge;
        waehlen(1, 0);
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Mannschaftsaufstellung konnte nicht übertragen werden."));
        EXPECT_FALSE(dialoge.letzte().zeile2.isEmpty());
    }
    QTcpServer stumm;
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost));
    TAufstellungsspeicher s;
    s.Server = QStringLiteral("127.0.0.1:%1").arg(stumm.serverPort());
    s.TimeoutMs = 300;
    {
        ScriptedDialogs dialoge;
        EXPECT_FALSE(s.Holen(w, 1, QStringLiteral("Heimkegler")));
        EXPECT_EQ(dialoge.anfragen().size(), 1u);
        s.Server = QStringLiteral("  ");
        EXPECT_FALSE(s.Holen(w, 1, QStringLiteral("Heimkegler")));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Es ist kein Server für die Mannschaftsaufstellung eingetragen."));
    }
    const std::pair<const char *, const char *> adressen[] = {
        {"dienst.example.org", "https://dienst.example.org/Sport/Programm/Mannschaften/Spieler_Load.php"},
        {"http://dienst.example.org:8080/", "https://dienst.example.org:8080/Sport/Programm/Mannschaften/Spieler_Load.php"},
        {"https://dienst.example.org/web?a=1", "https://dienst.example.org/web/Sport/Programm/Mannschaften/Spieler_Load.php"},
        {"", ""},
    };
    for (const auto &[host, url] : adressen)
        EXPECT_EQ(TAufstellungsspeicher::Adresse(QString::fromLatin1(host), QStringLiteral("Spieler_Load.php")).toString(),
                  QString::fromLatin1(url));
}

namespace {

// A workbook of named sheets, each given as cells {"B3", text}; a text of digits is stored as
// a number cell, "s<n>:<number>" as a number cell of style n: 1 the built-in date format 14,
// 2 "dd/mm/yyyy", 3 a number with a quoted "d", 4 the built-in time format 20.
QString mappeSchreiben(const QString &datei, const QList<std::pair<QString, QList<std::pair<QString, QString>>>> &blaetter)
{
    QuaZip zip(datei);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    auto teil = [&zip](const QString &name, const QByteArray &inhalt) {
        QuaZipFile f(&zip);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        f.write(inhalt);
    };
    QByteArray mappe = "<workbook xmlns:r=\"r\"><sheets>", bezuege = "<Relationships>";
    for (int i = 0; i < blaetter.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        mappe += "<sheet name=\"" + blaetter[i].first.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        bezuege += "<Relationship Id=\"rId" + n + "\" Target=\"worksheets/blatt" + n + ".xml\"/>";
        QByteArray blatt = "<worksheet><sheetData>";
        for (const auto &[ref, text] : blaetter[i].second) {
            bool zahl = false;
            text.toInt(&zahl);
            const bool gestaltet = text.size() > 3 && text[0] == u's' && text[2] == u':';
            blatt += "<row><c r=\"" + ref.toLatin1() + "\""
                     + (gestaltet ? " s=\"" + text.mid(1, 1).toLatin1() + "\"><v>" + text.mid(3).toLatin1() + "</v>"
                        : zahl    ? "><v>" + text.toUtf8() + "</v>"
                                  : " t=\"inlineStr\"><is><t>" + text.toUtf8() + "</t></is>")
                     + "</c></row>";
        }
        teil(QStringLiteral("xl/worksheets/blatt%1.xml").arg(i + 1), blatt + "</sheetData></worksheet>");
    }
    teil(QStringLiteral("xl/styles.xml"),
         "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
         "<numFmt numFmtId=\"165\" formatCode=\"0&quot; d&quot;\"/></numFmts><cellXfs><xf numFmtId=\"0\"/>"
         "<xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"20\"/></cellXfs></styleSheet>");
    teil(QStringLiteral("xl/workbook.xml"), mappe + "</sheets></workbook>");
    teil(QStringLiteral("xl/_rels/workbook.xml.rels"), bezuege + "</Relationships>");
    zip.close();
    return datei;
}

class Excelimport : public Spielausgabemenue {
protected:
    void SetUp() override
    {
        Spielausgabemenue::SetUp();
        FormularDir = m_dir.path();
        f = dynamic_cast<TSpieldaten *>(fenster(faSpieldaten));
        ASSERT_TRUE(f);
        f->DatenbankSetzen(&db());
    }
    void feld(const char *gruppe, const char *bezeichner, const char *tabelle, const char *zelle)
    {
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD (GRUPPE, BEZEICHNER, TABELLE, ZELLE) VALUES ('%1', '%2', '%3', '%4')")
                                    .arg(QLatin1String(gruppe), QLatin1String(bezeichner), QLatin1String(tabelle), QLatin1String(zelle)));
    }
    void vorlage(const char *datei)
    {
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI)"
                                               " VALUES ('Liste', 'Liga', 'Spielerliste', 'Excel Import', '%1')")
                                    .arg(QLatin1String(datei)));
    }
    TSpieldaten *f = nullptr;
    TSpielmappeDienst dienst;
};

} // namespace

// "Import" ▸ "Excel": each mapped identifier is read from its sheet and cell (a cell without a
// sheet, or with a sheet the workbook lacks, from the sheet chosen last); unmapped identifiers
// and another group's map change nothing.
TEST_F(Excelimport, LiestDieZellenDerImportfelder)
{
    TPortErsatz e(Spielmappe, &dienst);
    mappeSchreiben(QDir(m_dir.path()).filePath("spieler.xlsx"),
                   {{"Kopf", {{"B1", "Excelheim"}, {"B2", "Excelgast"}, {"B3", "412"}}},
                    {"Heim", {{"A2", "Huber"}, {"B2", "Anna"}, {"C2", "12345"}, {"D2", "s1:32874"}, {"A11", "Zehn"}}},
                    {"Gast", {{"B3", "Gerd"}, {"C9", "Falsch"}}}});
    vorlage("spieler.xlsx");
    const char *const felder[][4] = {
        {"Liga", "Heimmannschaft.Name", "Kopf", "B1"}, {"Liga", "Gastmannschaft.Name", "Kopf", "$B$2"},
        {"Liga", "Spielnr", "Kopf", "B3"}, {"Liga", "Heimmannschaft.Spieler1.Name", "Heim", "A2"},
        {"Liga", "Heimmannschaft.Spieler1.Vorname", "", "B2"}, {"Liga", "Heimmannschaft.Spieler1.Passnr", "Heim", "C2"},
        {"Liga", "Heimmannschaft.Spieler1.Gebdatum", "Heim", "D2"}, {"Liga", "Heimmannschaft.Spieler10.Name", "Heim", "A11"},
        {"Liga", "Gastmannschaft.Spieler2.Vorname", "Gast", "B3"}, {"Andere", "Gastmannschaft.Spieler2.Name", "Gast", "C9"},
        {"Liga", "Gastmannschaft.Spieler3.Name", "Fehlt", "C9"},
    };
    for (const auto &z : felder)
        feld(z[0], z[1], z[2], z[3]);
    TWettkDef &w = WettkDaten(1);
    w.Spieltag = QStringLiteral("5");
    ScriptedDialogs dialoge;
    ASSERT_TRUE(f->BtnImport->menu() && f->BtnImport->menu()->actions().contains(f->MImportExcel));
    EXPECT_EQ(f->MImportExcel->text(), QStringLiteral("Excel"));
    f->MImportExcel->trigger();
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_EQ(f->EHeim->text(), QStringLiteral("Excelheim"));
    EXPECT_EQ(SpielMannschaft(w, 2).Name, QStringLiteral("Excelgast"));
    EXPECT_EQ(w.Spielnummer, QStringLiteral("412"));
    EXPECT_EQ(w.Spieltag, QStringLiteral("5"));
    const TSpielerDef *s = w.ListenSpieler(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(QStringList({s->Name, s->Vorname, s->Passnr, s->Gebdatum}), QStringList({"Huber", "Anna", "12345", "01.01.1990"}));
    EXPECT_EQ(w.ListenSpieler(10)->Name, QStringLiteral("Zehn"));
    EXPECT_EQ(w.ListenSpieler(12)->Vorname, QStringLiteral("Gerd"));
    EXPECT_TRUE(!w.ListenSpieler(12) || w.ListenSpieler(12)->Name.isEmpty());
    // a sheet the workbook lacks leaves the one chosen last
    EXPECT_EQ(w.ListenSpieler(13)->Name, QStringLiteral("Falsch"));
    EXPECT_EQ(f->Mannschaftsseite->Feld(12, TSpielerFeld::Vorname)->text(), QStringLiteral("Gerd"));
}

// Without a map for the game's group nothing changes and nothing is said; a missing catalogue
// entry, a missing file and an old .xls template are reported.
TEST_F(Excelimport, OhneFelderOderVorlage)
{
    TPortErsatz e(Spielmappe, &dienst);
    TWettkDef &w = WettkDaten(1);
    {
        ScriptedDialogs dialoge;
        f->MImportExcel->trigger();
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Es ist keine Excel-Vorlage \"Spielerliste\" eingetragen."));
    }
    vorlage("spieler.xlsx");
    {
        ScriptedDialogs dialoge;
        f->MImportExcel->trigger();
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QStringLiteral("Die Excel-Vorlage kann nicht gelesen werden:")));
    }
    mappeSchreiben(QDir(m_dir.path()).filePath("spieler.xlsx"), {{"Kopf", {{"B1", "Excelheim"}}}});
    feld("Andere", "Heimmannschaft.Name", "Kopf", "B1");
    ScriptedDialogs dialoge;
    f->MImportExcel->trigger();
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_EQ(SpielMannschaft(w, 1).Name, QStringLiteral("Heimkegler"));
    EXPECT_EQ(f->EHeim->text(), QStringLiteral("Heimkegler"));

    // an old workbook is read from the office suite's copy; without the office suite it is refused
    QFile alt(QDir(m_dir.path()).filePath("alt.xls"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("\xD0\xCF\x11\xE0");
    alt.close();
    dbs().Sql(TDbArt::Club, QStringLiteral("UPDATE FORMULAR SET DATEI = 'alt.xls'"));
    f->MImportExcel->trigger();
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Nur Arbeitsmappen im Format .xlsx können gelesen werden."));
}

// A number cell shows as the sheet shows it: a date format (built-in or with day or year in its
// code) as day.month.year, other formats as the number.
TEST(Arbeitsmappe, DatumszellenAlsDatum)
{
    QTemporaryDir ordner;
    const QString datei = mappeSchreiben(QDir(ordner.path()).filePath("d.xlsx"),
                                         {{"Blatt", {{"A1", "s1:32874"}, {"A2", "s2:45291"}, {"A3", "s3:12"}, {"A4", "s4:0.5"},
                                                     {"A5", "s1:32874.75"}, {"A6", "32874"}}}});
    TImportTabelle t;
    QString fehler;
    ASSERT_TRUE(XlsxLesen(datei, t, fehler)) << fehler.toStdString();
    QStringList spalte;
    for (const QStringList &z : t.Zeilen)
        spalte << z.value(0);
    EXPECT_EQ(spalte, (QStringList{"01.01.1990", "31.12.2023", "12", "0,5", "01.01.1990", "32874"}));
}
