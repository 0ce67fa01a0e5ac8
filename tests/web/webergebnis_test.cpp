// The result service: the vocabulary through the club's field map, the post and the report file.
#include "comms/web/sitepost.h"
#include "comms/web/webergebnis.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "printing/druckformular.h"
#include "support/comms/posttestserver.h"
#include "support/db/tempdatenbank.h"
#include "support/desktopoeffner.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how a slot's game becomes "name=value" lines. Vokabular() turns the game into identifiers
// with values, and the rows of FORMULARFELD decide which of them go out, under which name and with
// which default. The fixture fills that map in a temporary database and puts a small game with one
// substitute into slot 1. The first test reads the lines directly; the other two go through the
// window's buttons and look at what the post server, the report file or the desktop opener
// received. The slot and the map have to be in place before FormActivate() or zeilen() is called.
class Ergebnisdienst : public ::testing::Test {
protected:
    void SetUp() override
    {
        alteDb = Datenbank;
        Datenbank = &dbs.Db();
        // The columns are group, identifier, name sent and default. The default is what goes out
        // for a starter without a substitute, as "keiner" for h1en.
        const char *karte[][4] = {
            {"Liga", "Datum", "datum", ""},
            {"Liga", "Heimmannschaft.Spieler1.SaP", "h1sap", ""},
            {"Liga", "Heimmannschaft.Spieler1.Ersatz", "h1e", ""},
            {"Liga", "Heimmannschaft.Spieler1.Ersatzspieler.Name", "h1en", "keiner"},
            {"Liga", "Heimmannschaft.Spieler1.Ersatzspieler.Gesamt", "h1eg", "0"},
            {"Liga", "Heimmannschaft.Spieler1.Total.Gesamt", "h1t", ""},
            {"Liga", "Heimmannschaft.Spieler2.Total.Gesamt", "h2t", ""},
            {"Liga", "Heimmannschaft.Spieler2.Satz1.Gesamt", "h2s1", ""},
            {"Liga", "Heimmannschaft.Spieler3.Satz1.Gesamt", "h3s1", ""},
            {"Liga", "Heimmannschaft.Spieler7.SaP", "h7sap", ""},
            {"Liga", "Gastmannschaft.Protest", "gp", ""},
            {"Liga", "Gastmannschaft.Name", "g n&m", ""},
            {"Holen", "Spielnr", "nr", ""},
            {"Anlage", "Spielort", "ort", ""},
            {"Anlage", "Bahnanlage", "anlage", ""},
        };
        QSqlQuery q(TDruckformular::ClubDb());
        for (const auto &z : karte) {
            // The loop below binds the four texts of a row in column order; here w is such a text,
            // not the slot.
            q.prepare(QStringLiteral("INSERT INTO FORMULARFELD (GRUPPE, BEZEICHNER, SENDENAME, VORGABE) VALUES (?, ?, ?, ?)"));
            for (const char *w : z)
                q.addBindValue(QString::fromUtf8(w));
            ASSERT_TRUE(q.exec());
        }
        WettkBelegt[1] = 1;
        AktWettkNr = 1;
        TWettkDef &w = WettkDaten(1);
        w = TWettkDef{};
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Spielnummer = QStringLiteral("4711");
        w.Endstart2 = 1;
        // List place and record number are the same here, so team 1 is the home side and team 2
        // the guest.
        for (int m = 1; m <= 2; ++m)
            w.Mannschaftsliste[m] = m;
        // The blank and the "&" are there for the encoding check on the raw post.
        w.Mannschaften[2].Name = QStringLiteral("Gast & Co");
        w.Mannschaften[2].Protest = 1;
        for (int n : {1, 2, 3, 7}) {
            w.Spielerliste[n] = n;
            w.Spieler[n].Name = QStringLiteral("S%1").arg(n);
        }
        w.Spieler[1].Ergebnis1.SaP = 3.5;
        // Player 7 stands in for player 2, so their results add up: 200 + 100 = 300 for h2t and 50
        // + 25 = 75 for h2s1. Player 3 has no substitute and sends its own 44.
        w.Spieler[2].Ersatz = 7;
        w.Spieler[2].Ergebnis1.Total = 200;
        w.Spieler[2].Ergebnis1.Satz[1].Total = 50;
        w.Spieler[3].Ergebnis1.Satz[1].Total = 44;
        w.Spieler[7].Ergebnis1.Total = 100;
        w.Spieler[7].Ergebnis1.Satz[1].Total = 25;
        post.TimeoutMs = 5000;
    }
    void TearDown() override
    {
        WettkDaten(1) = TWettkDef{};
        WettkBelegt[1] = 0;
        AktWettkNr = 0;
        Datenbank = alteDb;
        // The result values are global and would otherwise carry over into the next test.
        WebergebnisWerte() = TWebergebnisWerte{};
    }
    // Builds vocabulary and map anew on each call, so a change to the slot or to the club between
    // two calls shows up in the lines.
    QStringList zeilen(const QString &gruppe)
    {
        TSendefelderDb karte;
        return Webergebnis::Zeilen(Webergebnis::Vokabular(WettkDaten(1)), karte, gruppe);
    }
    TTempDatenbanken dbs;
    TDatenbank *alteDb = nullptr;
    TSitePost post;
    ScriptedDialogs dialoge;
};

} // namespace

// Only identifiers with a map row are sent, in the vocabulary's order; a starter without a
// substitute sends 0, its substitute's identifiers with the defaults and no total; a
// substitute adds its results; points have a decimal comma; "Spielort" and "Bahnanlage" are the
// installation's town and name.
TEST_F(Ergebnisdienst, LinesFollowTheMapAndTheSubstituteRules)
{
    const QStringList z = zeilen(QStringLiteral("Liga"));
    // The map has twelve rows for "Liga"; h1t and h7sap drop out, which leaves ten. The assertion
    // also guards the index access below.
    ASSERT_EQ(z.size(), 10);
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("datum=")));
    // "datum=" has 6 characters and the date 10, together 16.
    EXPECT_EQ(z[0].size(), 16) << "dd.mm.yyyy";
    // The guest's name comes before its protest although the map lists them the other way round,
    // which shows the vocabulary's order at work. Protest 1 is sent as "Ja", and 3.5 as "3,5".
    EXPECT_EQ(z.mid(1),
              (QStringList{"h1sap=3,5", "h1e=0", "h1en=keiner", "h1eg=0", "h2t=300", "h2s1=75", "h3s1=44", "g n&m=Gast & Co",
                           "gp=Ja"}));
    EXPECT_FALSE(z.join(QLatin1Char(' ')).contains(QStringLiteral("h1t"))) << "no total without a substitute";
    EXPECT_FALSE(z.join(QLatin1Char(' ')).contains(QStringLiteral("h7sap"))) << "players 7 and 8 have no points";
    EXPECT_EQ(zeilen(QStringLiteral("Holen")), QStringList{"nr=4711"});
    // the installation's town and name
    const QString ort = AktClub.Ort, anlage = VorgabeClub;
    AktClub.Ort = QStringLiteral("Hausen");
    VorgabeClub = QStringLiteral("Sporthalle Nord");
    EXPECT_EQ(zeilen(QStringLiteral("Anlage")), (QStringList{"ort=Hausen", "anlage=Sporthalle Nord"}));
    // TearDown does not touch these two globals, so the test puts them back itself.
    AktClub.Ort = ort;
    VorgabeClub = anlage;
    // A group without rows in the map gives no lines rather than an error.
    EXPECT_TRUE(zeilen(QStringLiteral("fehlt")).isEmpty());
}

// The report file holds exactly the lines the post sends; an empty address sends nothing; the
// fetch uses its own address and group.
TEST_F(Ergebnisdienst, ReportFileMatchesThePostAndEmptyAddressSendsNothing)
{
    TPostTestServer server;
    ASSERT_TRUE(server.Starten(QStringLiteral("ok")));
    TWeboptionen f;
    f.FormActivate();
    TSeiteErgebnisdienst &s = *f.Ergebnisdienst;
    EXPECT_TRUE(s.BtnWebergebnisSenden->isEnabled());
    s.CBWebergebnisPost->setChecked(true);
    s.EWebergebnisListe->setText(QStringLiteral("Liga"));
    // The post mode and the group are already set, so the missing address is the sole reason for
    // the refusal.
    s.EWebergebnisAdresse->setText(QString());
    s.BtnWebergebnisSenden->click();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Adresse vorhanden !"));
    EXPECT_TRUE(server.Posts().isEmpty());

    s.EWebergebnisAdresse->setText(QStringLiteral("http://127.0.0.1:%1/ergebnis.php").arg(server.Port()));
    s.BtnWebergebnisSenden->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Daten korrekt übertragen !"));
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Dump.txt"));
    QString vorschlag;
    // Takes the place of the file choice: it keeps the suggested name for the check and answers
    // with a path in the temporary directory.
    f.DumpDateiWaehlen = [&](const QString &v) {
        vorschlag = v;
        return datei;
    };
    s.BtnDumpSpeichern->click();
    EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("/Dump.txt")));
    ASSERT_EQ(server.Posts().size(), 1) << "the report file posts nothing";
    const QJsonObject p = server.Posts()[0];
    EXPECT_EQ(p[QStringLiteral("pfad")].toString(), QStringLiteral("/ergebnis.php"));
    // Rebuilds the file from the fields the server decoded: each as name, "=", value in UTF-8,
    // ended by CR LF. Comparing with the received post, not with a fixed text, ties the two
    // outputs together.
    QByteArray erwartet;
    for (const QJsonValue &feld : p[QStringLiteral("felder")].toArray())
        erwartet += (feld.toArray().at(0).toString() + QLatin1Char('=') + feld.toArray().at(1).toString()).toUtf8() + "\r\n";
    QFile dump(datei);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_EQ(dump.readAll(), erwartet);
    // In the raw body names and values are percent-encoded alike: a blank becomes %20 and "&"
    // becomes %26, so "&" in a value cannot split a field.
    EXPECT_TRUE(p[QStringLiteral("roh")].toString().contains(QStringLiteral("g%20n%26m=Gast%20%26%20Co")));

    f.SpielHolen->CBWebspielPost->setChecked(true);
    f.SpielHolen->EWebspielListe->setText(QStringLiteral("Holen"));
    f.SpielHolen->EWebspielAdresse->setText(QStringLiteral("http://127.0.0.1:%1/holen.php").arg(server.Port()));
    f.SpielHolen->BtnWebspielHolen->click();
    ASSERT_EQ(server.Posts().size(), 2);
    // The group "Holen" has one row, so the whole body is a single field without a separator.
    EXPECT_EQ(server.Posts()[1][QStringLiteral("roh")].toString(), QStringLiteral("nr=4711"));
}

// The result page's button opens the page as typed when it names its scheme, with "http://"
// in front otherwise.
TEST_F(Ergebnisdienst, ResultPageKeepsItsScheme)
{
    // Collects the addresses the button would open and has to exist before the first click.
    TDesktopOeffner oeffner;
    TWeboptionen f;
    f.FormActivate();
    TSeiteErgebnisdienst &s = *f.Ergebnisdienst;
    // Selects the page mode by a click, so that the box's click handling runs, and leaves a box
    // that is already checked alone.
    if (!s.CBWebergebnisSeite->isChecked())
        s.CBWebergebnisSeite->click();
    const QPair<QString, QString> faelle[] = {
        {"https://liga.example.org/ergebnis", "https://liga.example.org/ergebnis"},
        {"liga.example.org/ergebnis", "http://liga.example.org/ergebnis"},
        {"http://liga.example.org/", "http://liga.example.org/"},
    };
    QStringList erwartet;
    for (const auto &[ein, aus] : faelle) {
        s.EWebergebnisSeite->setText(ein);
        s.EBtnWebergebnisSeite->click();
        erwartet << aus;
    }
    // Compared as a whole list, which also shows that each click opened exactly one address and in
    // the order of the clicks.
    EXPECT_EQ(oeffner.Adressen, erwartet);
}
