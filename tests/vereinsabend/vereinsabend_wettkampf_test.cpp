// An individual competition of four starters and a training of two, entered through their
// windows in the real program, their lane allocation shown, started and played on lane units
// of the lane simulator, and saved; every starter's total in the result board, the printed
// list and the database.
#include "foundation/inifile.h"
#include "competitions/common/ergebnisliste.h"
#include "competitions/common/zeilenliste.h"
#include "engine/slots/wettkampf.h"
#include "training/trainingslisten.h"
#include "report/pdfhilfe.h"
#include "support/db/firebirdserver.h"
#include "support/xsitzung/xsitzung.h"

#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <memory>

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A widget of the active child window's page by kind and caption, once enabled.
std::optional<TWidget> kindknopf(const TSitzung &s, const QString &text, int ms = 20000)
{
    return s.warteAuf([&](const TWidget &w) {
        return w.fenster == QLatin1String("Kind") && w.art == QLatin1String("knopf") && w.text == text && w.aktiv;
    }, ms);
}

// A menu entry by caption, once enabled.
std::optional<TWidget> menueeintrag(const TSitzung &s, const QString &text, int ms = 20000)
{
    return s.warteAuf([&](const TWidget &w) {
        return w.fenster == QLatin1String("Menue") && w.art == QLatin1String("eintrag") && w.text.trimmed() == text && w.aktiv;
    }, ms);
}

// The rows of the child window's table, as the widget file lists them.
QStringList tabellenzeilen(const TSitzung &s)
{
    QStringList l;
    for (const TWidget &w : s.stand())
        if (w.fenster == QLatin1String("Kind") && w.art == QLatin1String("zeile"))
            l << w.text;
    return l;
}

// Clicks the widget and types the text until it shows it; empty when done.
QString eingeben(const TSitzung &s, const QString &name, const QString &text)
{
    const auto f = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), name);
    if (!f)
        return QStringLiteral("kein Feld %1\n").arg(name) + s.text();
    if (!s.eintragen(*f, text))
        return QStringLiteral("das Feld %1 zeigt \"%2\" nicht\n").arg(name, text) + s.text();
    return QString();
}

QString klicken(const std::optional<TWidget> &w, const TSitzung &s, const QString &was)
{
    if (!w || !TSitzung::klicken(*w))
        return QStringLiteral("nicht da: %1\n").arg(was) + s.text();
    return QString();
}

// A navigation item by caption.
std::optional<TWidget> navigation(const TSitzung &s, const QString &text, int ms = 20000)
{
    return s.warteAuf([&](const TWidget &w) {
        return w.fenster == QLatin1String("Navigation") && w.art == QLatin1String("eintrag") && w.text == text && w.aktiv;
    }, ms);
}

// Waits until a text of the child window's page reads `text`.
bool seitentext(const TSitzung &s, const QString &name, const QString &text, int ms = 20000)
{
    return s.warteAuf([&](const TWidget &w) { return w.fenster == QLatin1String("Kind") && w.name == name && w.text == text; }, ms)
        .has_value();
}

} // namespace

XSITZUNG_TEST(Vereinsabend, EinzelwettbewerbUndTrainingAufDenBahnen)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    // the shipped result list of a competition in the catalogue, preset for competitions
    const QString sql = QStringLiteral(
        "INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI) VALUES "
        "('Einzel Ergebnis', 'Einzel', 'Ergebnisliste Summe', 'Drucker', 'Ergebnisliste Summe.lst');\n"
        "INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Formulargruppe', 0, 'Einzel');\n"
        "INSERT INTO KONFIG (ART, NAME, WERT) VALUES ('Formulare', 'FormulargruppeEinzel', 'Einzel');\n"
        // a short game: four sets of one full and one clearing throw
        "INSERT INTO WURFVORW (BEZEICHNUNG, WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, WURFABR2, WURFZEIT, SAETZE, "
        "BAHNWAHL) VALUES ('8 Wurf', 0, 1, 0, 3, 1, 0, 12, '3', 'Bahn 1 bis 4');\n"
        "INSERT INTO BAHNVORW (WURFVORW, ZEILE, BEZEICHNUNG) VALUES ('8 Wurf', 9, 'Bahn 1 bis 4');\n"
        "UPDATE KONFIG SET WERT = '8 Wurf' WHERE ART = 'Vorwahl' AND NAME = 'VorwWurf';\n"
        "COMMIT");
    const QString fehler = TFirebirdServer::IsqlDatei(w.dbs.Db().DBClubdaten.Name(), sql);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    {
        // the lanes change two seconds after a round
        IniFile inf(w.inf());
        inf.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("TimeoutBahnw"), 2);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.fenstermanager());
    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // Wettkampf > neuer Einzelwettbewerb
    OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("MBtnWettkampf")), s, "Wettkampf"));
    OHNE_FEHLER(klicken(s.eintrag(QStringLiteral("MWettkNeu")), s, "neuer Einzelwettbewerb"));
    // the date field (its line edit) shows today
    const auto datum = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("qt_spinbox_lineedit"));
    WIDGET_DA(datum, "kein Datumsfeld");
    EXPECT_EQ(datum->text, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    OHNE_FEHLER(eingeben(s, QStringLiteral("EWettknr"), QStringLiteral("7")));
    OHNE_FEHLER(eingeben(s, QStringLiteral("EKurzname"), QStringLiteral("Abendpokal")));
    OHNE_FEHLER(eingeben(s, QStringLiteral("CProbe"), QStringLiteral("keine Probe")));

    // four starters, ready, with their lanes typed in ("frei definiert")
    OHNE_FEHLER(klicken(kindknopf(s, QStringLiteral("Starterliste")), s, "Starterliste"));
    const QStringList folgen{"01-02-04-03", "02-01-03-04", "03-04-02-01", "04-03-01-02"};
    for (int r = 1; r <= 4; ++r) {
        OHNE_FEHLER(eingeben(s, QStringLiteral("EStarterName%1").arg(r), QStringLiteral("Kegler%1").arg(r)));
        OHNE_FEHLER(klicken(s.widget(QStringLiteral("Kind"), QStringLiteral("knopf"), QStringLiteral("BNichtStartbereit%1").arg(r)),
                            s, QStringLiteral("nicht startbereit %1").arg(r)));
        OHNE_FEHLER(eingeben(s, QStringLiteral("EStartfolge%1").arg(r), folgen[r - 1]));
    }
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(s.warteAuf([&](const TWidget &x) { return x.name == QStringLiteral("EStartfolge%1").arg(r) && x.text == folgen[r - 1]; }, 5000))
            << r << "\n" << s.text().toStdString();

    // the lane allocation: four heats on lanes 1 to 4
    OHNE_FEHLER(klicken(kindknopf(s, QStringLiteral("Bahnbelegung")), s, "Bahnbelegung"));
    ASSERT_TRUE(XWarten([&] { return tabellenzeilen(s).size() == 4; }, 10000)) << s.text().toStdString();
    EXPECT_EQ(tabellenzeilen(s).value(0), QStringLiteral("00:00 | Kegler1 | Kegler2 | Kegler3 | Kegler4"));
    EXPECT_EQ(tabellenzeilen(s).value(3), QStringLiteral("00:36 | Kegler3 | Kegler4 | Kegler1 | Kegler2"));

    // started on the lanes of the simulator
    OHNE_FEHLER(lauf.bahnsimulator(QStringLiteral(BAHNSIMULATOR_PROZESS), QStringLiteral("0x1FF,0x007")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    EXPECT_TRUE(seitentext(s, QStringLiteral("LWettkStatus3"), QStringLiteral("gestartet"), 30000)) << s.text().toStdString();
    OHNE_FEHLER(klicken(navigation(s, QStringLiteral("Ergebnistafel")), s, "Ergebnistafel"));
    ASSERT_TRUE(s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.text == QLatin1String("Ergebnisse"); }))
        << s.text().toStdString();
    // the lanes play every round: each starter four sets of 9 + 3 pins, 48 in all, and the
    // competition ends after its last round
    const auto ergebnisse = [&] {
        QMap<QString, QStringList> m;   // starter -> the cells of his row
        for (const QString &z : tabellenzeilen(s)) {
            const QStringList zellen = z.split(QStringLiteral(" | "));
            if (zellen.size() > 14)
                m.insert(zellen[1], zellen);
        }
        return m;
    };
    const bool gespielt = XWarten([&] {
        const auto m = ergebnisse();
        return m.size() == 4 && std::all_of(m.begin(), m.end(), [](const QStringList &z) { return z[14] == QLatin1String("48"); });
    }, 90000);
    EXPECT_TRUE(gespielt) << s.text().toStdString();
    for (int r = 1; r <= 4; ++r) {
        const QStringList z = ergebnisse().value(QStringLiteral("Kegler%1").arg(r));
        ASSERT_GT(z.size(), 14) << r << "\n" << s.text().toStdString();
        EXPECT_EQ(z.mid(7, 4), (QStringList{"12", "12", "12", "12"})) << r;   // the four sets
        EXPECT_EQ(z[14], QStringLiteral("48")) << r;
    }
    // every lane got the set-up of its control variant (0: [34, 'a', full, clearing, time, 0]),
    // none of the name or date messages of the other variants
    const QStringList rahmen = lauf.bahnrahmen();
    for (int bahn = 1; bahn <= 4; ++bahn)
        EXPECT_TRUE(rahmen.contains(QStringLiteral("%1: 34 97 1 1 12 0").arg(bahn))) << bahn << "\n" << rahmen.join(QLatin1Char('\n')).toStdString();
    for (const QString &z : rahmen) {
        const int op = z.section(QLatin1Char(' '), 1, 1).toInt();
        EXPECT_FALSE((op >= 170 && op <= 175) || op == 196 || op == 197 || op == 44 || op == 30) << z.toStdString();
    }
    OHNE_FEHLER(klicken(navigation(s, QStringLiteral("Wettkampfdaten")), s, "Wettkampfdaten"));
    EXPECT_TRUE(seitentext(s, QStringLiteral("LWettkStatus1"), QStringLiteral("fertig"), 30000)) << s.text().toStdString();
    // saved into the club database
    OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("MBtnAktuell")), s, "Aktuell"));
    OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Wettkampf in Datenbank")), s, "Wettkampf in Datenbank"));
    OHNE_FEHLER(s.antworten(QStringLiteral("Wettkampf in die Datenbank speichern !"), QStringLiteral("Ja")));

    // the result list printed: "Drucken" > "Drucker...", the preset form, into a PDF file
    const QString pdf = lauf.arbeit.filePath(QStringLiteral("einzel.pdf"));
    const auto drucken = s.hauptknopf(QStringLiteral("BtnDrucker"), 10000);
    OHNE_FEHLER(klicken(drucken, s, "Drucken"));
    OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Drucker...")), s, "Drucker..."));
    const auto ok = s.warteAuf([](const TWidget &x) {
        return x.art == QLatin1String("knopf") && x.text == QLatin1String("Ok") && x.aktiv && x.fenster != QLatin1String("Main");
    });
    WIDGET_DA(ok, "keine Formularwahl");
    ASSERT_TRUE(TSitzung::klicken(*ok));
    const auto datei = s.warteAuf([](const TWidget &x) { return x.art == QLatin1String("feld") && x.name == QLatin1String("filename"); });
    WIDGET_DA(datei, "kein Druckdialog mit Ausgabedatei");
    ASSERT_TRUE(s.eintragen(*datei, pdf)) << s.text().toStdString();
    ASSERT_TRUE(TSitzung::taste(QStringLiteral("Return")));
    // a key that reaches the dialog before it takes input: again while the dialog is still there
    ASSERT_TRUE(XWarten([&] {
        if (PdfGeschrieben(pdf, 5000))
            return true;
        if (const auto noch = s.finden([](const TWidget &x) { return x.art == QLatin1String("feld") && x.name == QLatin1String("filename"); }))
            s.eintragen(*noch, pdf) && TSitzung::taste(QStringLiteral("Return"));
        return false;
    }, 30000)) << "keine PDF-Datei\n" << s.text().toStdString();
    const QString liste = PdfText(pdf);
    for (int r = 1; r <= 4; ++r) {
        const QString name = QStringLiteral("Kegler%1").arg(r);
        const QStringList zeilen = liste.split(QLatin1Char('\n')).filter(name);
        ASSERT_EQ(zeilen.size(), 1) << r << "\n" << liste.toStdString();
        EXPECT_TRUE(zeilen[0].split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QStringLiteral("48"))) << zeilen[0].toStdString();
    }

    // a training of two: "Classic 4 Bahnen Start", the start orders filled on entering the fields
    OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("BtnTraining")), s, "Training"));
    const auto startart = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("CStartart"));
    WIDGET_DA(startart, "keine Startart");
    ASSERT_TRUE(TSitzung::klicken(*startart));
    ASSERT_TRUE(s.fokusAuf(QStringLiteral("CStartart"))) << s.text().toStdString();
    ASSERT_TRUE(TSitzung::taste(QStringLiteral("Down")) && TSitzung::taste(QStringLiteral("Return")));
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("CStartart") && x.text == QLatin1String("Classic 4 Bahnen Start"); }, 5000))
        << s.text().toStdString();
    OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("MBtnAktuell")), s, "Aktuell"));
    OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Startliste")), s, "Startliste"));
    for (int r = 1; r <= 2; ++r) {
        OHNE_FEHLER(eingeben(s, QStringLiteral("EStarterName%1").arg(r), QStringLiteral("Trainer%1").arg(r)));
        OHNE_FEHLER(klicken(s.widget(QStringLiteral("Kind"), QStringLiteral("knopf"), QStringLiteral("BNichtStartbereit%1").arg(r)),
                            s, QStringLiteral("nicht startbereit %1").arg(r)));
        OHNE_FEHLER(klicken(s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("EStartfolge%1").arg(r)), s,
                            QStringLiteral("Startfolge %1").arg(r)));
    }
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("EStartfolge2") && x.text == QLatin1String("02-01-03-04"); }, 5000))
        << s.text().toStdString();
    OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("MBtnAktuell")), s, "Aktuell"));
    OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Bahnbelegung")), s, "Bahnbelegung"));
    ASSERT_TRUE(XWarten([&] { return tabellenzeilen(s).size() == 4; }, 10000)) << s.text().toStdString();
    EXPECT_TRUE(tabellenzeilen(s).value(0).endsWith(QStringLiteral(" | Trainer1 | Trainer2 |  | "))) << s.text().toStdString();

    // started from the main window's start button, lanes 3 and 4 left free
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("Training starten ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.antworten(QStringLiteral("Es fehlen Bahnbelegungen !"), QStringLiteral("Ja")));
    EXPECT_TRUE(seitentext(s, QStringLiteral("LTrainingStatus3"), QStringLiteral("gestartet"), 30000)) << s.text().toStdString();
    // the lanes play the practice and every round: the training ends by itself
    const bool trainingFertig = seitentext(s, QStringLiteral("LTrainingStatus3"), QStringLiteral("fertig"), 120000);
    EXPECT_TRUE(trainingFertig) << s.text().toStdString();
    if (!trainingFertig) {
        OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
        OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("MBtnAktuell")), s, "Aktuell"));
        OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Training abbrechen")), s, "Training abbrechen"));
        OHNE_FEHLER(s.antworten(QStringLiteral("Training beenden ?"), QStringLiteral("Ja")));
    }
    EXPECT_TRUE(seitentext(s, QStringLiteral("LTrainingStatus3"), QStringLiteral("fertig"), 30000)) << s.text().toStdString();
    // closed with its save question: stored in the club database
    OHNE_FEHLER(klicken(s.hauptknopf(QStringLiteral("MBtnAktuell")), s, "Aktuell"));
    OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Training schließen")), s, "Training schließen"));
    OHNE_FEHLER(s.antworten(QStringLiteral("speichern ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.antworten(QStringLiteral("Training in die Datenbank speichern !"), QStringLiteral("Ja")));

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);

    // the saved competition and its starters, read back
    TDatenbank &db = w.dbs.Db();
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    QSqlQuery q(db.DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM WETTKAMPF WHERE KURZNAME = 'Abendpokal'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    // every starter with his total, as the program reads its results back
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NAME, ERGEBNISSE FROM SPIELER WHERE WETTKART = 'Wettk' AND WETTKNAME = 'Abendpokal' "
                                      "ORDER BY NAME")));
    QStringList namen;
    auto wettk = std::make_unique<TWettkDef>();
    while (q.next()) {
        namen << q.value(0).toString();
        TSpielerDef sp;
        WettkErgebnisseLesen(*wettk, sp, zeilenliste::Teilen(q.value(1).toString()), true, false);
        EXPECT_EQ(sp.AktiverBlock().Total, 48) << namen.last().toStdString();
    }
    EXPECT_EQ(namen, (QStringList{"Kegler1", "Kegler2", "Kegler3", "Kegler4"}));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NAME, ERGEBNISSE FROM SPIELER WHERE WETTKART = 'Training' ORDER BY NAME")));
    QStringList trainer;
    while (q.next()) {
        trainer << q.value(0).toString();
        TSpielerDef sp;
        TrainingErgebnisseLesen(sp, zeilenliste::Teilen(q.value(1).toString()), true);
        EXPECT_EQ(sp.AktiverBlock().Total, 48) << trainer.last().toStdString() << "\n" << q.value(1).toString().toStdString();
    }
    EXPECT_EQ(trainer, (QStringList{"Trainer1", "Trainer2"}));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM TRAINING WHERE KURZNAME = 'Training 2'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// The monitors' address book offers its folder choice as a picture button; the lane allocation's
// "Startzeit..." from its row menu opens the time input at the competition's start and the grid
// takes the new time.
XSITZUNG_TEST(Vereinsabend, StartzeitDerBahnbelegungUndOrdnerDerMonitoradressen)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    {
        IniFile inf(w.inf());
        inf.writeBool(QStringLiteral("Monitor"), QStringLiteral("MonitorAnzeige"), true);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // before any competition (the button is off while one is open): Anzeige > Monitore >
    // Steuerung..., "Monitor": a new entry of the display PCs' address book offers its folder
    // choice as a picture button with its hint, no "…"
    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnAnzeige"), QStringLiteral("MMonitoranz"), QStringLiteral("MMonitorKonfig")}));
    const auto knopf = [&](const char *fenster, const QString &text) {
        return s.warteAuf([&](const TWidget &x) {
            return x.fenster == QLatin1String(fenster) && x.art == QLatin1String("knopf") && x.text == text && x.aktiv;
        });
    };
    OHNE_FEHLER(klicken(knopf("Monitoranzeige", QStringLiteral("Monitor")), s, "Monitor"));
    OHNE_FEHLER(klicken(knopf("Monitoradresse", QStringLiteral("Neu")), s, "Neu"));
    const auto ordner = knopf("Monitoradresse", QStringLiteral("Verzeichnis suchen"));
    WIDGET_DA(ordner, "kein Knopf \"Verzeichnis suchen\"");
    EXPECT_FALSE(s.finden([](const TWidget &x) { return x.art == QLatin1String("knopf") && x.text == QStringLiteral("…"); }))
        << s.text().toStdString();
    OHNE_FEHLER(klicken(knopf("Monitoradresse", QStringLiteral("Abbrechen")), s, "Abbrechen"));
    OHNE_FEHLER(klicken(knopf("Monitoradresse", QStringLiteral("Schließen")), s, "Schließen"));
    OHNE_FEHLER(klicken(knopf("Monitoranzeige", QStringLiteral("Abbrechen")), s, "Abbrechen"));

    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnWettkampf"), QStringLiteral("MWettkNeu")}));
    OHNE_FEHLER(eingeben(s, QStringLiteral("EWettknr"), QStringLiteral("8")));
    OHNE_FEHLER(eingeben(s, QStringLiteral("EKurzname"), QStringLiteral("Nachtpokal")));
    OHNE_FEHLER(klicken(kindknopf(s, QStringLiteral("Starterliste")), s, "Starterliste"));
    OHNE_FEHLER(eingeben(s, QStringLiteral("EStarterName1"), QStringLiteral("Kegler1")));
    OHNE_FEHLER(klicken(s.widget(QStringLiteral("Kind"), QStringLiteral("knopf"), QStringLiteral("BNichtStartbereit1")), s,
                        "nicht startbereit 1"));
    OHNE_FEHLER(eingeben(s, QStringLiteral("EStartfolge1"), QStringLiteral("01-02-03-04")));
    OHNE_FEHLER(klicken(kindknopf(s, QStringLiteral("Bahnbelegung")), s, "Bahnbelegung"));
    ASSERT_TRUE(XWarten([&] { return tabellenzeilen(s).value(0).startsWith(QStringLiteral("00:00 | Kegler1")); }, 10000))
        << s.text().toStdString();

    // the row menu's "Startzeit...": the time input with the start, not the password box
    const auto zeile = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.art == QLatin1String("zeile"); });
    WIDGET_DA(zeile, "keine Zeile der Bahnbelegung");
    const QPoint m = zeile->r.center();
    ASSERT_TRUE(TSitzung::xdotool({QStringLiteral("mousemove"), QString::number(m.x()), QString::number(m.y())}));
    ASSERT_TRUE(TSitzung::xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    OHNE_FEHLER(klicken(menueeintrag(s, QStringLiteral("Startzeit...")), s, "Startzeit..."));
    const auto zeitfeld = [](const TWidget &x) {
        return x.fenster == QLatin1String("Eingabefenster") && x.art == QLatin1String("feld") && x.aktiv;
    };
    // the click must land in the minutes: once the window manager has placed and activated the
    // window (its activation selects the hours)
    ASSERT_TRUE(s.fensterStehtStill(QStringLiteral("Eingabefenster"))) << s.text().toStdString();
    ASSERT_TRUE(s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Eingabefenster") && x.art == QLatin1String("fenster") && x.aktiv;
    })) << s.text().toStdString();
    const auto zeit = s.warteAuf(zeitfeld);
    WIDGET_DA(zeit, "keine Zeiteingabe");
    EXPECT_EQ(zeit->text, QStringLiteral("00:00"));
    EXPECT_TRUE(s.finden([](const TWidget &x) { return x.fenster == QLatin1String("Eingabefenster") && x.text == QLatin1String("Startzeit:"); }))
        << s.text().toStdString();
    EXPECT_FALSE(s.finden([](const TWidget &x) { return x.text.contains(QStringLiteral("Kennwort")); })) << s.text().toStdString();
    // a minute up (the minutes chosen), then typed
    ASSERT_TRUE(TSitzung::klicken(*zeit) && TSitzung::taste(QStringLiteral("Up")) && TSitzung::tippen(QStringLiteral("30")));
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Eingabefenster") && x.text == QLatin1String("00:30"); }, 5000))
        << s.text().toStdString();
    OHNE_FEHLER(s.antworten(QStringLiteral("Startzeit:"), QStringLiteral("Ok")));
    EXPECT_TRUE(XWarten([&] { return tabellenzeilen(s).value(0).startsWith(QStringLiteral("00:30 | Kegler1")); }, 10000))
        << s.text().toStdString();

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}
