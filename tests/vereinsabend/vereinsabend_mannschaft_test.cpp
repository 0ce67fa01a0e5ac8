// A team game from two saved teams on simulated lanes: the teams taken from the team list bring
// their players' names into the game and the lanes window; the game is played, saved and its
// result list printed; the program ends and the saved game stays in the database.
#include "support/db/firebirdserver.h"
#include "support/xsitzung/xsitzung.h"
#include "foundation/inifile.h"
#include "report/pdfhilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>

namespace {

const TMitglied Heim[] = {{"Anna", "Berg"}, {"Bernd", "Dorn"}, {"Carla", "Eck"},
                          {"Dieter", "Falk"}, {"Emil", "Graf"}, {"Frida", "Horn"}};
const TMitglied Gast[] = {{"Gabi", "Iser"}, {"Hans", "Jung"}, {"Ida", "Kern"},
                          {"Jan", "Lutz"}, {"Karin", "Mohr"}, {"Lars", "Nowak"}};

// Clicks what `passt` finds once it is there; empty when done, else `was` with the screen's texts.
QString klickeAuf(const TSitzung &s, const std::function<bool(const TWidget &)> &passt, const QString &was)
{
    const auto w = s.warteAuf(passt);
    return w && TSitzung::klicken(*w) ? QString() : was + QLatin1Char('\n') + s.text();
}

// A page of the active window through its navigation entry.
QString seite(const TSitzung &s, const QString &text)
{
    return klickeAuf(s, [&](const TWidget &x) {
        return x.fenster == QLatin1String("Navigation") && x.art == QLatin1String("eintrag") && x.text == text;
    }, QStringLiteral("keine Seite ") + text);
}

// An enabled entry of the open menu by its caption.
QString menuepunkt(const TSitzung &s, const QString &text)
{
    return klickeAuf(s, [&](const TWidget &x) { return x.fenster == QLatin1String("Menue") && x.text == text && x.aktiv; },
                     QStringLiteral("kein Eintrag ") + text);
}

// An enabled button of the main window.
QString hauptknopf(const TSitzung &s, const QString &name)
{
    return klickeAuf(s, [&](const TWidget &x) {
        return x.fenster == QLatin1String("Main") && x.art == QLatin1String("knopf") && x.name == name && x.aktiv;
    }, QStringLiteral("kein Knopf ") + name);
}

} // namespace

XSITZUNG_TEST(Vereinsabend, MannschaftsspielAusGespeichertenMannschaften)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    const QString clubdaten = w.dbs.Db().DBClubdaten.Name();
    // the shipped result list in the catalogue, preset for team games
    const QStringList formulare{
        QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI) VALUES "
                       "('Liga Ergebnis Pdf', 'Liga', 'Ergebnisliste Mannschaft', 'Pdf', 'Ergebnisliste Mannschaft.lst')"),
        QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Formulargruppe', 0, 'Liga')"),
        QStringLiteral("INSERT INTO KONFIG (ART, NAME, WERT) VALUES ('Formulare', 'FormulargruppeMannsch', 'Liga')"),
        QStringLiteral("INSERT INTO KONFIG (ART, NAME, WERT) VALUES ('Formulare', 'FormularartMannsch', "
                       "'Ergebnisliste Mannschaft')")};
    const QString fehler = TFirebirdServer::IsqlDatei(
        clubdaten, (MannschaftZeilen("KSC1", "KSC Heim", {std::begin(Heim), std::end(Heim)})
                    + MannschaftZeilen("SVG1", "SV Gast", {std::begin(Gast), std::end(Gast)}) + formulare
                    << QStringLiteral("COMMIT")).join(QStringLiteral(";\n")));
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    // info display 1 on this PC: its address book entry, the relay's targets and a listener in
    // its place that keeps every line it gets
    const QString pcOrdner = lauf.arbeit.filePath(QStringLiteral("anzeigepc"));
    QDir().mkpath(pcOrdner);
    const QString empfangen = lauf.arbeit.filePath(QStringLiteral("anzeige.txt"));
    const quint16 anzeigePort = FreierPort();
    QProcess anzeigePc;
    anzeigePc.start(QStringLiteral("python3"),
                    {QStringLiteral("-c"),
                     QStringLiteral("import socket,sys\ns=socket.socket();s.setsockopt(socket.SOL_SOCKET,socket.SO_REUSEADDR,1)\n"
                                    "s.bind(('127.0.0.1',%1));s.listen(5)\nwhile True:\n c,_=s.accept()\n while True:\n"
                                    "  d=c.recv(65536)\n  if not d: break\n  open('%2','ab').write(d)\n")
                         .arg(anzeigePort)
                         .arg(empfangen)});
    ASSERT_TRUE(anzeigePc.waitForStarted(5000));
    const QString adresse = TFirebirdServer::IsqlDatei(
        w.dbs.Db().DBClub.Name(), QStringLiteral("INSERT INTO MONITORADRESSE (ANZEIGEART, MONITOR, VERZEICHNIS, ADRESSE, PORT) "
                                                 "VALUES (1, 1, '%1', '127.0.0.1', '%2');\nCOMMIT")
                                      .arg(pcOrdner)
                                      .arg(anzeigePort));
    ASSERT_TRUE(adresse.isEmpty()) << adresse.toStdString();
    {
        IniFile inf(w.inf());
        inf.writeBool(QStringLiteral("Anzeige"), QStringLiteral("InfoAnzeige"), true);
        ASSERT_TRUE(inf.save());
        IniFile varlink(QFileInfo(w.inf()).absolutePath() + QStringLiteral("/Varlink.inf"));
        varlink.writeInt(QStringLiteral("Optionen"), QStringLiteral("Sendetimer"), 1);
        varlink.writeString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Verzeichnis"), pcOrdner);
        varlink.writeString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Adresse"), QStringLiteral("127.0.0.1"));
        varlink.writeInt(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Port"), anzeigePort);
        ASSERT_TRUE(varlink.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // Wettkampf > neues Mannschaftsspiel, its team page
    OHNE_FEHLER(s.mannschaftsspielNeu());
    OHNE_FEHLER(seite(s, QStringLiteral("Mannschaftsdaten")));

    // each team field shows the team list; a double click on the team takes it with its players
    struct TTeam {
        const char *Feld, *Name, *Kurzname, *Frage;
        const TMitglied (&Mitglieder)[6];
        const char *Namensfeld;
    };
    for (const TTeam &t : {TTeam{"EHeimMannschBez", "KSC Heim", "KSC1", "Mannschaft mit Spieleinstellungen laden ?", Heim, "EHeimName1"},
                           TTeam{"EGastMannschBez", "SV Gast", "SVG1", "Mannschaft laden ?", Gast, "EGastName1"}}) {
        SCOPED_TRACE(t.Name);
        const auto feld = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QLatin1String(t.Feld));
        WIDGET_DA(feld, "kein Feld " << t.Feld);
        ASSERT_TRUE(TSitzung::klicken(*feld));
        const QString kurzname = QLatin1String(t.Kurzname);
        const auto zeile = s.warteAuf([&](const TWidget &x) {
            return x.fenster == QLatin1String("Liste") && x.art == QLatin1String("zeile") && x.text.contains(kurzname);
        });
        WIDGET_DA(zeile, "die Mannschaftsliste zeigt " << t.Name << " nicht");
        ASSERT_TRUE(TSitzung::doppelklicken(*zeile));
        OHNE_FEHLER(s.antworten(QLatin1String(t.Frage), QStringLiteral("Ja")));
        const QString erster = QLatin1String(t.Mitglieder[0].Name);
        const auto spieler = s.warteAuf([&](const TWidget &x) {
            return x.fenster == QLatin1String("Kind") && x.name == QLatin1String(t.Namensfeld) && x.text == erster;
        });
        WIDGET_DA(spieler, "die Spieler von " << t.Name << " fehlen");
    }

    // "Anzeige" > "Infoanzeige" > "Einschalten": the relay starts and the display gets the game
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("MBtnAnzeige")));
    const auto infoMenue = s.eintrag(QStringLiteral("MInfoanz"));
    WIDGET_DA(infoMenue, "kein Eintrag \"Infoanzeige\"");
    ASSERT_TRUE(TSitzung::klicken(*infoMenue));
    const auto einschalten = s.eintrag(QStringLiteral("MInfoEinschalten"));
    WIDGET_DA(einschalten, "kein Eintrag \"Einschalten\"");
    ASSERT_TRUE(TSitzung::klicken(*einschalten));
    const auto anzeigeZeilen = [&] {
        QFile f(empfangen);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    ASSERT_TRUE(XWarten([&] { return anzeigeZeilen().contains(QStringLiteral("|Anna Berg|")); }, 30000))
        << "die Infoanzeige bekommt die Spieler nicht\n" << anzeigeZeilen().toStdString() << s.text().toStdString();
    const qint64 relais = KindprozessVon(lauf.varnix.processId(), "Varlink");

    // the lanes window shows the players' names once the game plays
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.bahnenfensterZeigen());
    for (const QString &n : {QStringLiteral("Anna Berg"), QStringLiteral("Gabi Iser")}) {
        const auto name = s.warteAuf([&](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.text.contains(n); });
        WIDGET_DA(name, "das Bahnenfenster zeigt " << n.toStdString() << " nicht");
    }

    // back to the game window, its game page: "Aktuell" > "Wettkampf in Datenbank"
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("BtnWettkampf")));
    OHNE_FEHLER(seite(s, QStringLiteral("Spieldaten")));
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("MBtnAktuell")));
    OHNE_FEHLER(menuepunkt(s, QStringLiteral("Wettkampf in Datenbank")));
    OHNE_FEHLER(s.antworten(QStringLiteral("speichern"), QStringLiteral("Ja")));

    // stop and end the game, then "Programm beenden"
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkAbbrechen"), QStringLiteral("beenden ?"), QStringLiteral("Ja")));

    // the ended game: "Drucken" > "Pdf...", the preset result list into a PDF file
    const QString pdf = lauf.arbeit.filePath(QStringLiteral("ergebnis.pdf"));
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("BtnWettkampf")));
    OHNE_FEHLER(seite(s, QStringLiteral("Spieldaten")));
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("BtnDrucker")));
    OHNE_FEHLER(menuepunkt(s, QStringLiteral("Pdf...")));
    const auto ok = s.warteAuf([](const TWidget &x) {
        return x.art == QLatin1String("knopf") && x.text == QLatin1String("Ok") && x.aktiv && x.fenster != QLatin1String("Main");
    });
    WIDGET_DA(ok, "keine Formularwahl");
    // a click that reaches the box before it takes input: again while it is still there
    for (int i = 0; i < 6; ++i) {
        const auto noch = s.warteAuf([](const TWidget &x) {
            return x.fenster == QLatin1String("Formular und Drucker") && x.art == QLatin1String("knopf") && x.text == QLatin1String("Ok");
        }, i == 0 ? 2000 : 0);
        if (!noch)
            break;
        TSitzung::klicken(*noch);
        QThread::msleep(700);
    }
    const auto dateiname = s.warteAuf([](const TWidget &x) { return x.art == QLatin1String("feld") && x.name == QLatin1String("fileNameEdit"); });
    WIDGET_DA(dateiname, "kein Dateidialog");
    ASSERT_TRUE(TSitzung::eingeben(*dateiname, pdf));
    ASSERT_TRUE(TSitzung::taste(QStringLiteral("Return")));
    ASSERT_TRUE(XWarten([&] { return QFileInfo(pdf).size() > 0; }, 20000)) << "keine PDF-Datei\n" << s.text().toStdString();
    QThread::msleep(500);
    const QString liste = PdfText(pdf);
    for (const TMitglied &m : Heim)
        EXPECT_TRUE(liste.contains(QLatin1String(m.Name))) << m.Name << "\n" << liste.toStdString();
    for (const TMitglied &m : Gast)
        EXPECT_TRUE(liste.contains(QLatin1String(m.Name))) << m.Name << "\n" << liste.toStdString();

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.varnix.exitCode(), 0);

    // the display got the board: the mode, the header with both teams and every player
    const QString tafel = anzeigeZeilen();
    EXPECT_TRUE(tafel.contains(QStringLiteral("1|2|Ergebnisspiel"))) << tafel.toStdString();
    for (const TMitglied &m : Gast)
        EXPECT_TRUE(tafel.contains(QLatin1String(m.Vorname) + QLatin1Char(' ') + QLatin1String(m.Name))) << m.Name;
    anzeigePc.kill();
    anzeigePc.waitForFinished(3000);
    // the relay ends with the program
    const bool relaisEndet = relais == 0 || XWarten([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(relais)); }, 10000);
    if (!relaisEndet)
        ::kill(static_cast<pid_t>(relais), SIGKILL);
    EXPECT_TRUE(relaisEndet) << "Varlink läuft nach dem Programmende weiter";

    // the saved game as the database holds it
    const QString spiel = TFirebirdServer::IsqlDatei(
        clubdaten, QStringLiteral("SELECT HEIM || '/' || GAST || '/' || (SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Spiel' "
                                  "AND WETTKNAME = SPIEL.KURZNAME AND NAME = 'Berg') AS X FROM SPIEL"));
    EXPECT_TRUE(spiel.contains(QStringLiteral("KSC Heim/SV Gast/1"))) << spiel.toStdString();
}
