// A team game from two saved teams on simulated lanes: the teams taken from the team list bring
// their players' names into the game and the lanes window; the game is played, saved and its
// result list printed; the program ends and the saved game stays in the database.
#include "support/db/firebirdserver.h"
#include "support/xsitzung/xsitzung.h"
#include "competitions/common/ergebnisliste.h"
#include "competitions/common/zeilenliste.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "report/pdfhilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>
#include <iostream>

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

// The teams KSC Heim and SV Gast and the short game "8 Wurf" (four sets of one full and one
// clearing throw on lanes 1 to 4) in the club data, with further statements; empty when done.
// The form choice "Formular und Drucker" that "Drucken" > "Pdf..." opened: its "Ok" until the box
// is gone, then the PDF file's name in the file dialog; empty once the file is written.
QString PdfAusDerFormularwahl(const TSitzung &s, const QString &pdf)
{
    const bool weg = s.klickenBisWeg([&] {
        return s.warteAuf([](const TWidget &x) {
            return x.fenster == QLatin1String("Formular und Drucker") && x.art == QLatin1String("knopf") && x.text == QLatin1String("Ok");
        }, 0);
    });
    if (!weg)
        return QStringLiteral("die Formularwahl bleibt\n") + s.text();
    const auto dateiname = s.warteAuf([](const TWidget &x) { return x.art == QLatin1String("feld") && x.name == QLatin1String("fileNameEdit"); });
    if (!dateiname)
        return QStringLiteral("kein Dateidialog\n") + s.text();
    if (!s.eintragen(*dateiname, pdf) || !TSitzung::taste(QStringLiteral("Return")))
        return QStringLiteral("der Dateiname kommt nicht an\n") + s.text();
    if (!PdfGeschrieben(pdf))
        return QStringLiteral("keine PDF-Datei\n") + s.text();
    return QString();
}

QString MannschaftenUndKurzesSpiel(TWurzel &w, const QStringList &weitere = {})
{
    if (w.wurzel.isEmpty())
        return QStringLiteral("keine Datenwurzel");
    const QStringList spiel{
        QStringLiteral("INSERT INTO WURFVORW (BEZEICHNUNG, WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, WURFABR2, WURFZEIT, "
                       "SAETZE, BAHNWAHL) VALUES ('8 Wurf', 0, 1, 0, 3, 1, 0, 12, '3', 'Bahn 1 bis 4')"),
        QStringLiteral("INSERT INTO BAHNVORW (WURFVORW, ZEILE, BEZEICHNUNG) VALUES ('8 Wurf', 9, 'Bahn 1 bis 4')"),
        QStringLiteral("UPDATE KONFIG SET WERT = '8 Wurf' WHERE ART = 'Vorwahl' AND NAME = 'VorwWurf'")};
    return TFirebirdServer::IsqlDatei(
        w.dbs.Db().DBClubdaten.Name(), (MannschaftZeilen("KSC1", "KSC Heim", {std::begin(Heim), std::end(Heim)})
                    + MannschaftZeilen("SVG1", "SV Gast", {std::begin(Gast), std::end(Gast)}) + spiel + weitere
                    << QStringLiteral("COMMIT")).join(QStringLiteral(";\n")));
}

// On the team page of a new team game: KSC Heim and SV Gast taken from the team list with their
// players; empty when both are in.
QString MannschaftenLaden(const TSitzung &s)
{
    return s.mannschaftenLaden(QStringLiteral("KSC1"), QLatin1String(Heim[0].Name), QStringLiteral("SVG1"), QLatin1String(Gast[0].Name));
}

// The game page of the game window until the game has ended: every player four sets of 9 + 3 pins,
// 48 each, 288 a team; empty when so.
QString SpielGespielt(const TSitzung &s)
{
    if (QString f = hauptknopf(s, QStringLiteral("BtnWettkampf")); !f.isEmpty())
        return f;
    if (QString f = seite(s, QStringLiteral("Spieldaten")); !f.isEmpty())
        return f;
    if (!s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("LWettkStatus1") && x.text == QLatin1String("fertig"); },
                    150000))
        return QStringLiteral("das Spiel endet nicht\n") + s.text();
    if (!s.finden([](const TWidget &x) { return x.name == QLatin1String("LWettk1Ergebnis") && x.text == QLatin1String(" 288 :  288"); }))
        return QStringLiteral("das Ergebnis ist nicht 288 : 288\n") + s.text();
    return QString();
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
    OHNE_FEHLER(MannschaftenUndKurzesSpiel(w, formulare));
    // info display 1: the display program in a folder of its own (its display PC), listening on a
    // port of this PC; its address book entry and the relay's targets
    const QString pcOrdner = lauf.arbeit.filePath(QStringLiteral("anzeigepc"));
    QDir().mkpath(pcOrdner);
    const QString anzeigeProgramm = pcOrdner + QStringLiteral("/Anzeige");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ANZEIGE_PROGRAMM), anzeigeProgramm));
    QFile(anzeigeProgramm).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const quint16 anzeigePort = FreierPort();
    {
        IniFile start(pcOrdner + QStringLiteral("/Start.inf"));
        start.writeInt(QStringLiteral("Tcp"), QStringLiteral("Port"), anzeigePort);
        ASSERT_TRUE(start.save());
    }
    const QString anzeigeStand = lauf.arbeit.filePath(QStringLiteral("anzeige.txt"));
    QProcess anzeigePc;
    anzeigePc.setProcessEnvironment(w.umgebung(QStringLiteral("xcb"), anzeigeStand));
    anzeigePc.setProcessChannelMode(QProcess::ForwardedChannels);
    anzeigePc.start(anzeigeProgramm, {});
    ASSERT_TRUE(anzeigePc.waitForStarted(5000));
    // the texts the display program shows
    const auto tafelTexte = [&] {
        QStringList t;
        for (const TWidget &x : StandLesen(anzeigeStand))
            if (x.art == QLatin1String("text"))
                t << x.text;
        return t;
    };
    OHNE_FEHLER(w.infoanzeigeEintragen(pcOrdner, anzeigePort));
    {
        IniFile varlink(QFileInfo(w.inf()).absolutePath() + QStringLiteral("/Varlink.inf"));
        varlink.writeInt(QStringLiteral("Optionen"), QStringLiteral("Sendetimer"), 1);
        ASSERT_TRUE(varlink.save());
    }
    {
        // the lanes change two seconds after a round
        IniFile inf(w.inf());
        inf.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("TimeoutBahnw"), 2);
        ASSERT_TRUE(inf.save());
    }
    // every set on the lanes: a full rack of 9, then a clearing throw of 3
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS),
                             QStringLiteral("0x1FF,0x007")));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // Wettkampf > neues Mannschaftsspiel, its team page
    OHNE_FEHLER(s.mannschaftsspielNeu());
    OHNE_FEHLER(seite(s, QStringLiteral("Mannschaftsdaten")));

    OHNE_FEHLER(MannschaftenLaden(s));

    // "Anzeige" > "Infoanzeige" > "Einschalten": the relay starts and the display gets the game
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("MBtnAnzeige")));
    const auto infoMenue = s.eintrag(QStringLiteral("MInfoanz"));
    WIDGET_DA(infoMenue, "kein Eintrag \"Infoanzeige\"");
    ASSERT_TRUE(TSitzung::klicken(*infoMenue));
    const auto einschalten = s.eintrag(QStringLiteral("MInfoEinschalten"));
    WIDGET_DA(einschalten, "kein Eintrag \"Einschalten\"");
    ASSERT_TRUE(TSitzung::klicken(*einschalten));
    ASSERT_TRUE(XWarten([&] { return tafelTexte().join(QLatin1Char('\n')).contains(QStringLiteral("Berg")); }, 30000))
        << "die Anzeige zeigt die Spieler nicht\n" << tafelTexte().join(QLatin1Char('\n')).toStdString() << s.text().toStdString();
    const qint64 relais = KindprozessVon(lauf.varnix.processId(), "Varlink");

    // the lanes window shows the players' names once the game plays
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.bahnenfensterZeigen());
    for (const QString &n : {QStringLiteral("Anna Berg"), QStringLiteral("Gabi Iser")}) {
        const auto name = s.warteAuf([&](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.text.contains(n); });
        WIDGET_DA(name, "das Bahnenfenster zeigt " << n.toStdString() << " nicht");
    }

    // back to the game window, its game page; the lanes play the game to its end
    EXPECT_EQ(SpielGespielt(s), QString());
    // the display program shows the board: both teams, every player with his total
    const auto tafelVoll = [&] {
        const QStringList t = tafelTexte();
        const auto anzahl = [&t](const char *wert) {
            return std::count_if(t.begin(), t.end(), [wert](const QString &x) { return x.trimmed() == QLatin1String(wert); });
        };
        bool alle = t.contains(QStringLiteral("KSC Heim")) && t.contains(QStringLiteral("SV Gast"));
        for (const TMitglied &m : Heim)
            alle = alle && t.contains(QLatin1String(m.Vorname) + QLatin1Char(' ') + QLatin1String(m.Name));
        for (const TMitglied &m : Gast)
            alle = alle && t.contains(QLatin1String(m.Vorname) + QLatin1Char(' ') + QLatin1String(m.Name));
        return alle && anzahl("48") >= 12 && anzahl("288") >= 2;
    };
    EXPECT_TRUE(XWarten(tafelVoll, 20000)) << tafelTexte().join(QLatin1Char('|')).toStdString();

    // "Aktuell" > "Wettkampf in Datenbank"
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("MBtnAktuell")));
    OHNE_FEHLER(menuepunkt(s, QStringLiteral("Wettkampf in Datenbank")));
    OHNE_FEHLER(s.antworten(QStringLiteral("speichern"), QStringLiteral("Ja")));
    // the data list under the game shows the saved game at once
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Liste") && x.art == QLatin1String("zeile") && x.text.contains(QStringLiteral("KSC Heim"));
    }, 15000)) << "die Datenliste zeigt das gespeicherte Spiel nicht\n" << s.text().toStdString();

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
    OHNE_FEHLER(PdfAusDerFormularwahl(s, pdf));
    // every player's row with his name and total
    const QStringList liste = PdfText(pdf).split(QLatin1Char('\n'));
    for (const TMitglied *team : {Heim, Gast})
        for (int i = 0; i < 6; ++i) {
            const QStringList zeilen = liste.filter(QLatin1String(team[i].Name));
            ASSERT_EQ(zeilen.size(), 1) << team[i].Name << "\n" << liste.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(zeilen[0].split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("48"))) << zeilen[0].toStdString();
        }

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.varnix.exitCode(), 0);

    anzeigePc.kill();
    anzeigePc.waitForFinished(3000);
    // the relay ends with the program
    const bool relaisEndet = relais == 0 || XWarten([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(relais)); }, 10000);
    if (!relaisEndet)
        ::kill(static_cast<pid_t>(relais), SIGKILL);
    EXPECT_TRUE(relaisEndet) << "Varlink läuft nach dem Programmende weiter";

    // the saved game as the database holds it: both teams, every player with his total as the
    // program reads it back
    const QString spiel = TFirebirdServer::IsqlDatei(clubdaten, QStringLiteral("SELECT HEIM || '/' || GAST AS X FROM SPIEL"));
    EXPECT_TRUE(spiel.contains(QStringLiteral("KSC Heim/SV Gast"))) << spiel.toStdString();
    TDatenbank &db = w.dbs.Db();
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    QSqlQuery q(db.DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NAME, NUMMER, ERGEBNISSE FROM SPIELER WHERE WETTKART = 'Spiel' ORDER BY NAME")));
    QStringList namen;
    while (q.next()) {
        if (q.value(0).toString().isEmpty())
            continue;
        namen << q.value(0).toString();
        TSpielerDef sp;
        SpielErgebnisseLesen(sp, q.value(1).toInt(), zeilenliste::Teilen(q.value(2).toString()));
        EXPECT_EQ(sp.AktiverBlock().Total, 48) << namen.last().toStdString();
    }
    QStringList erwartet;
    for (const TMitglied *team : {Heim, Gast})
        for (int i = 0; i < 6; ++i)
            erwartet << QLatin1String(team[i].Name);
    erwartet.sort();
    EXPECT_EQ(namen, erwartet);
}

namespace {

// A fenced block of the README's section "Without lanes" (```sh, ```ini), line by line.
QStringList ReadmeBlock(const QString &sprache)
{
    QFile readme(QStringLiteral(VARNIX_QUELLE "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype anfang = text.indexOf(QStringLiteral("\n## Without lanes\n"));
    if (anfang < 0)
        return {};
    const QString abschnitt = text.mid(anfang, text.indexOf(QStringLiteral("\n## "), anfang + 1) - anfang);
    const QString kopf = QStringLiteral("```") + sprache + QLatin1Char('\n');
    const qsizetype a = abschnitt.indexOf(kopf);
    if (a < 0)
        return {};
    const qsizetype b = abschnitt.indexOf(QStringLiteral("```"), a + kopf.size());
    QStringList zeilen;
    for (const QString &z : abschnitt.mid(a + kopf.size(), b - a - kopf.size()).split(QLatin1Char('\n')))
        if (!z.trimmed().isEmpty())
            zeilen << z.trimmed();
    return zeilen;
}

// The README's simulator command without the program's path; empty when it is not the one
// command of the section.
QStringList ReadmeSimulatorArgumente()
{
    const QStringList befehl = ReadmeBlock(QStringLiteral("sh"));
    QStringList argumente = befehl.size() == 1 ? befehl[0].split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    if (argumente.isEmpty() || argumente.takeFirst() != QLatin1String("build/bin/Bahnsimulator"))
        return {};
    return argumente;
}

// The README's settings block written into the settings file.
void ReadmeEinstellungenSchreiben(IniFile &inf, const QStringList &einstellungen)
{
    QString gruppe;
    for (const QString &z : einstellungen) {
        if (z.startsWith(QLatin1Char('[')))
            gruppe = z.mid(1, z.size() - 2);
        else
            inf.writeString(gruppe, z.section(QLatin1Char('='), 0, 0), z.section(QLatin1Char('='), 1));
    }
}

// Logged in, a new team game of the two saved teams, started; empty when done.
QString MannschaftsspielStarten(const TSitzung &s)
{
    for (const auto &schritt : std::initializer_list<std::function<QString()>>{
             [&] { return s.anmelden(); }, [&] { return s.mannschaftsspielNeu(); },
             [&] { return seite(s, QStringLiteral("Mannschaftsdaten")); }, [&] { return MannschaftenLaden(s); },
             [&] { return s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")); }})
        if (QString f = schritt(); !f.isEmpty())
            return f;
    return QString();
}

} // namespace

// The README's "Without lanes": the simulator started with its command, the program set to the
// virtual bus with its settings block; a team game is played on the simulated lanes to its end,
// and the simulator, stopped with SIGTERM, ends cleanly.
XSITZUNG_TEST(Vereinsabend, MannschaftsspielOhneBahnenWieImReadme)
{
    QStringList argumente = ReadmeSimulatorArgumente();
    const QStringList einstellungen = ReadmeBlock(QStringLiteral("ini"));
    ASSERT_FALSE(argumente.isEmpty()) << ReadmeBlock(QStringLiteral("sh")).join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(einstellungen.isEmpty());

    TXLauf lauf;
    TWurzel w{QString()};
    OHNE_FEHLER(MannschaftenUndKurzesSpiel(w));
    {
        IniFile inf(w.inf());
        ReadmeEinstellungenSchreiben(inf, einstellungen);
        ASSERT_EQ(inf.readInt(QStringLiteral("CanBus"), QStringLiteral("CanBusKarte"), 0), 8);
        ASSERT_EQ(inf.readString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), QString()), QStringLiteral("can0"));
        // can0 is the bus on port 35468 of this PC; the test takes a free port, for both sides
        inf.writeString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), lauf.canUrl);
        inf.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("TimeoutBahnw"), 2);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.fenstermanager());
    QProcess simulator;
    // the simulator finds the program's settings file as the program does
    QProcessEnvironment simUmgebung = QProcessEnvironment::systemEnvironment();
    simUmgebung.insert(QStringLiteral("VARNIX_DATA_ROOT"), w.wurzel);
    simulator.setProcessEnvironment(simUmgebung);
    simulator.start(QStringLiteral(BAHNSIMULATOR_PROGRAMM), argumente << QStringLiteral("--bus") << lauf.canUrl);
    ASSERT_TRUE(simulator.waitForStarted(5000));
    QByteArray ausgabe;
    const QByteArray bereit = "Bahnsimulator: Bahnen 1 bis 4 am Bus " + lauf.canUrl.toUtf8() + " bereit (beenden mit Strg+C)";
    ASSERT_TRUE(XWarten([&] {
        simulator.waitForReadyRead(100);
        ausgabe += simulator.readAllStandardOutput();
        return ausgabe.contains(bereit);
    }, 10000)) << ausgabe.toStdString() << simulator.readAllStandardError().toStdString();

    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(MannschaftsspielStarten(s));
    // the simulator's pictures are 9, then 3 pins
    EXPECT_EQ(SpielGespielt(s), QString());
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();

    // the simulator serves until it is stopped, and ends cleanly then
    EXPECT_EQ(simulator.state(), QProcess::Running);
    simulator.terminate();
    ASSERT_TRUE(simulator.waitForFinished(5000));
    ausgabe += simulator.readAllStandardOutput();
    EXPECT_EQ(simulator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(simulator.exitCode(), 0);
    EXPECT_TRUE(ausgabe.contains("Bahnsimulator beendet")) << ausgabe.toStdString();
}

// A settings file naming a CAN adapter that is not there: the game's start says once that the
// lane link is not available, instead of waiting for each lane and asking for each.
XSITZUNG_TEST(Vereinsabend, OhneCanAdapterSagtDerStartEinmalDassDieBahnenFehlen)
{
    TXLauf lauf;
    TWurzel w{QString()};
    OHNE_FEHLER(MannschaftenUndKurzesSpiel(w));
    {
        IniFile inf(w.inf());
        inf.writeInt(QStringLiteral("CanBus"), QStringLiteral("CanBusKarte"), 1);
        inf.writeString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), QStringLiteral("keincan7"));
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(MannschaftsspielStarten(s));
    // at once, not after the lanes' wait
    OHNE_FEHLER(s.antworten(QStringLiteral("Die Verbindung zu den Bahnen ist nicht verfügbar !"), QStringLiteral("Ok"), 10000));
    // no box per lane follows, past the time the lanes used to get
    const auto jeBahn = [](const TWidget &x) {
        return x.art == QLatin1String("text")
               && (x.text.contains(QStringLiteral("ist nicht eingeschaltet")) || x.text.contains(QStringLiteral("ist nicht bereit"))
                   || x.text.contains(QStringLiteral("Keine Bahn ist eingeschaltet"))
                   || x.text.contains(QStringLiteral("Die Verbindung zu den Bahnen")));
    };
    EXPECT_FALSE(s.warteAuf(jeBahn, 28000).has_value()) << s.text().toStdString();
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}

namespace {

// A button or box of the set-up wizard by its caption, once enabled.
std::optional<TWidget> assistentKnopf(const TSitzung &s, const QString &text, int ms = 20000)
{
    return s.warteAuf([&](const TWidget &x) {
        return x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("knopf") && x.text == text && x.aktiv;
    }, ms);
}

// A check box is ticked on its box, at the left edge of its row.
bool ankreuzen(const TWidget &w)
{
    return TSitzung::klickenBei(QPoint(w.r.left() + 8, w.r.center().y()), {QStringLiteral("1")});
}

// The texts of the wizard's page in front.
QString assistentSeite(const TSitzung &s)
{
    QString t;
    for (const TWidget &x : s.stand())
        if (x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("text"))
            t += x.text + QLatin1Char('\n');
    return t;
}

// The first login of a new installation opens the set-up wizard: its pages with their defaults,
// a local database with its tables and the administrator's password; empty when it is through.
QString AssistentDurchlaufen(const TSitzung &s, const QString &kennwort)
{
    const auto feld = [&](const char *n) {
        return s.warteAuf([&](const TWidget &x) { return x.fenster == QLatin1String("Login") && x.name == QLatin1String(n); }, 30000);
    };
    if (const QString f = s.anmeldefensterAusfuellen(QStringLiteral("Administrator"), XKennwort); !f.isEmpty())
        return f;
    if (!s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("fenster"); }, 30000))
        return QStringLiteral("kein Assistent\n") + s.text();
    s.fensterStehtStill(QStringLiteral("TAssistent"));
    for (int i = 0; i < 20; ++i) {
        if (assistentKnopf(s, QStringLiteral("Ausführen"), 0))
            break;
        const QString vorher = assistentSeite(s);
        if (vorher.contains(QStringLiteral("Administratorkennwort:"))) {
            // the database page: a local database with its tables
            for (const char *box : {"Datenbank installieren", "Tabellen erzeugen"}) {
                const auto b = assistentKnopf(s, QString::fromUtf8(box));
                if (!b || !ankreuzen(*b))
                    return QStringLiteral("kein Kästchen ") + QString::fromUtf8(box) + QLatin1Char('\n') + s.text();
                // taken once the program has written a state after the click
                s.neuerStand(s.standNummer() + 1);
            }
            for (const char *beschriftung : {"Administratorkennwort:", "wiederholen:"}) {
                const auto f = s.feldNeben(QStringLiteral("TAssistent"), QString::fromUtf8(beschriftung), 10000);
                if (!f)
                    return QStringLiteral("kein Kennwortfeld ") + QString::fromUtf8(beschriftung) + QLatin1Char('\n') + s.text();
                if (!s.eintragen(*f, kennwort))
                    return QStringLiteral("Kennwort nicht getippt\n") + s.text();
            }
        }
        const auto weiter = assistentKnopf(s, QStringLiteral("Weiter"));
        if (!weiter || !TSitzung::klicken(*weiter))
            return QStringLiteral("kein Weiter\n") + s.text();
        if (!XWarten([&] { return assistentSeite(s) != vorher; }, 5000))
            return QStringLiteral("die Seite bleibt\n") + s.text();
    }
    const auto ausfuehren = assistentKnopf(s, QStringLiteral("Ausführen"));
    if (!ausfuehren || !TSitzung::klicken(*ausfuehren))
        return QStringLiteral("kein Ausführen\n") + s.text();
    return s.antworten(QStringLiteral("Die Programmeinrichtung ist abgeschlossen !"), QStringLiteral("Ok"), 90000);
}

} // namespace

// The first evening of a new installation as the README tells it: the set-up wizard with its
// defaults on an empty data root, the program ended, then "Without lanes": the simulator started
// with the README's command and the settings block written; a team game of two teams typed into
// the team page is played to its end on the lanes of the control the wizard chose; with a second
// game open the program ends, both games saved in the database.
XSITZUNG_TEST(Vereinsabend, ErsterAbendVomAssistentenBisZumProgrammende)
{
    QStringList argumente = ReadmeSimulatorArgumente();
    const QStringList einstellungen = ReadmeBlock(QStringLiteral("ini"));
    ASSERT_FALSE(argumente.isEmpty()) << ReadmeBlock(QStringLiteral("sh")).join(QLatin1Char('\n')).toStdString();

    TXLauf lauf;
    const QString wurzel = lauf.arbeit.filePath(QStringLiteral("wurzel"));
    ASSERT_TRUE(QDir().mkpath(wurzel));
    QTemporaryDir tmp;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    umgebung.insert(QStringLiteral("VARNIX_WIDGETSTAND"), lauf.standDatei);
    umgebung.insert(QStringLiteral("TMPDIR"), tmp.path());
    umgebung.remove(QStringLiteral("VARNIX_XSITZUNG_INNEN"));
    const auto programm = [&] {
        lauf.varnix.setProcessEnvironment(umgebung);
        lauf.varnix.setProcessChannelMode(QProcess::ForwardedChannels);
        lauf.varnix.start(QStringLiteral(VARNIX_PROGRAMM), {});
        return lauf.varnix.waitForStarted(10000);
    };
    OHNE_FEHLER(lauf.fenstermanager());
    ASSERT_TRUE(programm());
    TSitzung s(lauf.standDatei);
    const QString kennwort = QStringLiteral("Abend2026");
    OHNE_FEHLER(AssistentDurchlaufen(s, kennwort));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);

    // "Without lanes": the settings block, on the test's own bus
    const QString inf = wurzel + QStringLiteral("/Varnix/Varnix.inf");
    {
        IniFile i(inf);
        ASSERT_TRUE(i.exists());
        // the wizard's lane control: KX7100 - Morvak
        EXPECT_EQ(i.readInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("Steuerung"), -1), 1);
        ReadmeEinstellungenSchreiben(i, einstellungen);
        i.writeString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), lauf.canUrl);
        i.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("TimeoutBahnw"), 2);
        ASSERT_TRUE(i.save());
    }
    QProcess simulator;
    simulator.setProcessEnvironment(umgebung);
    simulator.start(QStringLiteral(BAHNSIMULATOR_PROGRAMM), argumente << QStringLiteral("--bus") << lauf.canUrl);
    ASSERT_TRUE(simulator.waitForStarted(5000));
    QByteArray ausgabe;
    ASSERT_TRUE(XWarten([&] {
        simulator.waitForReadyRead(100);
        ausgabe += simulator.readAllStandardOutput();
        return ausgabe.contains("bereit (beenden mit Strg+C)");
    }, 10000)) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("Bahnsimulator: Bahnsteuerung 1 aus " + inf.toUtf8())) << ausgabe.toStdString();

    ASSERT_TRUE(programm());
    OHNE_FEHLER(s.anmelden(QStringLiteral("Administrator"), kennwort));
    OHNE_FEHLER(s.mannschaftsspielNeu());
    // a short game: the wizard's shortest throw preset, four players a team
    const auto waehlen = [&](const QString &name, const QString &text) {
        const auto c = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), name);
        if (!c || !TSitzung::klicken(*c))
            return QStringLiteral("keine Liste ") + name + QLatin1Char('\n') + s.text();
        if (!s.fokusAuf(name))
            return QStringLiteral("die Liste ") + name + QStringLiteral(" nimmt keine Tasten\n") + s.text();
        TSitzung::tippen(text);
        TSitzung::taste(QStringLiteral("Return"));
        return s.warteAuf([&](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.name == name && x.text == text; }, 5000)
                   ? QString()
                   : QStringLiteral("die Liste ") + name + QStringLiteral(" zeigt nicht ") + text + QLatin1Char('\n') + s.text();
    };
    OHNE_FEHLER(waehlen(QStringLiteral("CWurf"), QStringLiteral("100 Wurf")));
    OHNE_FEHLER(waehlen(QStringLiteral("CSpieler"), QStringLiteral("4 Spieler")));
    // the team page, once its fields are there (a click while the list is rebuilt is lost)
    const auto mannschaftsseite = [&] {
        for (int i = 0; i < 3; ++i) {
            if (QString f = seite(s, QStringLiteral("Mannschaftsdaten")); !f.isEmpty())
                return f;
            if (s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("EHeimMannschBez"), 5000))
                return QString();
        }
        return QStringLiteral("keine Mannschaftsseite\n") + s.text();
    };
    OHNE_FEHLER(mannschaftsseite());
    const auto tippen = [&](const QString &name, const QString &text) {
        const auto f = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), name);
        return f && s.eintragen(*f, text) && TSitzung::taste(QStringLiteral("Tab"))
                   ? QString()
                   : QStringLiteral("kein Feld ") + name + QLatin1Char('\n') + s.text();
    };
    OHNE_FEHLER(tippen(QStringLiteral("EHeimMannschBez"), QStringLiteral("KSC Heim")));
    OHNE_FEHLER(tippen(QStringLiteral("EGastMannschBez"), QStringLiteral("SV Gast")));
    for (int i = 0; i < 4; ++i) {
        OHNE_FEHLER(tippen(QStringLiteral("EHeimName%1").arg(i + 1), QLatin1String(Heim[i].Name)));
        OHNE_FEHLER(tippen(QStringLiteral("EGastName%1").arg(i + 1), QLatin1String(Gast[i].Name)));
    }
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    // the lanes play: both teams' pins grow in the control centre
    const auto beideSpielen = [&] {
        const auto e = s.finden([](const TWidget &x) { return x.name == QLatin1String("LWettk1Ergebnis"); });
        if (!e)
            return false;
        const QStringList t = e->text.split(QLatin1Char(':'));
        return t.size() == 2 && t[0].trimmed().toInt() >= 24 && t[1].trimmed().toInt() >= 24;
    };
    ASSERT_TRUE(XWarten(beideSpielen, 90000)) << "die Bahnen spielen nicht\n" << s.text().toStdString();
    // played to its end: 100 throws of 9 and 3 pins, 600 each, 2400 a team
    ASSERT_TRUE(s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("LWettk1Status") && x.text == QLatin1String("Fertig"); },
                           180000)) << "das Spiel endet nicht\n" << s.text().toStdString();
    EXPECT_TRUE(s.finden([](const TWidget &x) { return x.name == QLatin1String("LWettk1Ergebnis") && x.text == QLatin1String("2400 : 2400"); }))
        << s.text().toStdString();

    // the result list into a PDF file: "Drucken" > "Pdf...", the kind chosen in the form choice
    // from the catalogue the wizard made
    const QString pdf = lauf.arbeit.filePath(QStringLiteral("ergebnis.pdf"));
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("BtnWettkampf")));
    OHNE_FEHLER(seite(s, QStringLiteral("Spieldaten")));
    OHNE_FEHLER(hauptknopf(s, QStringLiteral("BtnDrucker")));
    OHNE_FEHLER(menuepunkt(s, QStringLiteral("Pdf...")));
    const auto formularwahl = [](const QString &text) {
        return [text](const TWidget &x) {
            return x.fenster == QLatin1String("Formular und Drucker") && x.art == QLatin1String("feld") && x.text == text;
        };
    };
    const auto formularart = s.warteAuf(formularwahl(QStringLiteral("Spielbericht")));
    WIDGET_DA(formularart, "keine Formularwahl");
    // the click opens the box's list: typed and taken once the program has drawn two states after it
    bool gewaehlt = false;
    for (int versuch = 0; versuch < 4 && !gewaehlt; ++versuch) {
        const qint64 vorher = s.standNummer();
        ASSERT_TRUE(TSitzung::klicken(*formularart));
        ASSERT_TRUE(s.neuerStand(vorher) && s.neuerStand(vorher + 1)) << s.text().toStdString();
        TSitzung::tippen(QStringLiteral("Ergebnisliste Mannschaft"));
        TSitzung::taste(QStringLiteral("Return"));
        gewaehlt = s.feldZeigt(*formularart, QStringLiteral("Ergebnisliste Mannschaft"));
    }
    ASSERT_TRUE(gewaehlt) << s.text().toStdString();
    OHNE_FEHLER(PdfAusDerFormularwahl(s, pdf));
    ASSERT_TRUE(XWarten([&] { return PdfText(pdf).contains(QLatin1String(Gast[3].Name)); }, 10000)) << PdfText(pdf).toStdString();
    // every player's row with his name and his total of 100 throws
    const QStringList liste = PdfText(pdf).split(QLatin1Char('\n'));
    for (const TMitglied *team : {Heim, Gast})
        for (int i = 0; i < 4; ++i) {
            const QStringList zeilen = liste.filter(QLatin1String(team[i].Name));
            ASSERT_EQ(zeilen.size(), 1) << team[i].Name << "\n" << liste.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(zeilen[0].split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("600"))) << zeilen[0].toStdString();
        }

    // a second game with its home team typed on its first page; "Programm beenden" and "Ja" to every question:
    // each game is saved and the program ends
    OHNE_FEHLER(s.mannschaftsspielNeu());
    OHNE_FEHLER(tippen(QStringLiteral("EHeim"), QStringLiteral("KSC Zwei")));
    QStringList fragen;
    const bool beendet = XWarten([&] {
        if (const auto ja = s.dialogknopf(QString(), QStringLiteral("Ja"), 200)) {
            QString frage;
            for (const TWidget &x : s.stand())
                if (x.fenster == ja->fenster && x.art == QLatin1String("text")) {
                    if (frage.isEmpty())
                        frage = x.text;
                    if (!fragen.contains(x.text))
                        fragen << x.text;
                }
            s.klickenBisWeg([&] { return s.dialogknopf(frage, QStringLiteral("Ja"), 0); });
        } else if (const auto b = s.hauptknopf(QStringLiteral("BtnProgrammEnde"), 200)) {
            TSitzung::klicken(*b);
        }
        return lauf.varnix.waitForFinished(1000);
    }, 90000);
    ASSERT_TRUE(beendet) << "das Programm endete nicht\n" << fragen.join(QLatin1Char('|')).toStdString() << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
    EXPECT_TRUE(fragen.filter(QStringLiteral(" speichern ?")).size() == 2) << fragen.join(QLatin1Char('|')).toStdString();
    const QString spiele = TFirebirdServer::IsqlDatei(wurzel + QStringLiteral("/Varnix/Datenbank/Club001/Clubdaten.gdb"),
                                                      QStringLiteral("SELECT KURZNAME || '/' || HEIM AS X FROM SPIEL"));
    EXPECT_TRUE(spiele.contains(QStringLiteral("/KSC Heim")) && spiele.contains(QStringLiteral("/KSC Zwei"))) << spiele.toStdString();
    simulator.terminate();
    simulator.waitForFinished(5000);
}
