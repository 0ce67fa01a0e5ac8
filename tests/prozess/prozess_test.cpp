// The real program in a process of its own, on a temporary data root whose club database holds
// the set-up wizard's presets: it ends cleanly on SIGTERM, and in an X session (an Xvfb of its own with a
// window manager, mouse and keys through xdotool) it logs in, starts a team game on lane units
// of the lane simulator, opens the lanes window from its menu and ends through "Programm beenden"
// with "Ja" to the end question.
// The program writes where its widgets lie (VARNIX_WIDGETSTAND); the test clicks them.
#include "foundation/inifile.h"
#include "support/ptypaar.h"
#include "support/xsitzung/xsitzung.h"

#include <QProcess>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <iostream>

namespace {

// The throw sheet of lanes 1 and 2 at the start of a game on a printer of emulation 1: the
// set-up, the head of both halves (no club or team names in the wizard's presets) and the two
// player lines (no players yet).
QByteArray WurfblattErwartet(const QDate &tag)
{
    const auto pos = [](int v) { return QByteArray("\x1b$") + char(v & 0xff) + char(v >> 8); };
    const QByteArray leer19(19, ' ');
    const QByteArray club(20, ' ');
    const QByteArray datum = tag.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    QByteArray b("\x1b@\x1bM\x1bR\x02\r");                                    // set-up
    b += QByteArray("\x1bG\x0e  ") + club + "     " + club + "\n\n\r";           // head
    b += pos(166) + datum + "\r" + pos(416) + datum + "\n\r";
    b += pos(20) + leer19 + " - " + leer19 + "\r" + pos(270) + leer19 + " - " + leer19 + "\x1bH\r";
    for (int bahn : {1, 2}) {                                                    // player lines
        const int c = bahn == 1 ? 4 : 54;
        if (bahn == 2)
            b += "\x1bj\xae";   // back 145/180 inch to the first player line
        b += QByteArray("\x1bJ\x6c\x1bG") + pos(5 * c) + QByteArray(25, ' ') + "/" + QByteArray(6, ' ') + "\r";
        b += pos(5 * (c + 34)) + "/Bahn " + QByteArray::number(bahn) + "\x1bH\n\n\r";
    }
    return b;
}

} // namespace

TEST(Prozess, SigtermBeendetDasProgrammMitGeschlossenerDatenbank)
{
    QTemporaryDir arbeit;
    const QString standDatei = arbeit.filePath(QStringLiteral("widgets.txt"));
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    QProcess varnix;
    varnix.setProcessEnvironment(w.umgebung(QStringLiteral("offscreen"), standDatei));
    varnix.setProcessChannelMode(QProcess::ForwardedChannels);
    varnix.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(varnix.waitForStarted(10000));
    // up and connected: the login window shows
    ASSERT_TRUE(XWarten([&] {
        for (const TWidget &x : StandLesen(standDatei))
            if (x.fenster == QLatin1String("Login"))
                return true;
        return false;
    }, 30000));
    ::kill(static_cast<pid_t>(varnix.processId()), SIGTERM);
    ASSERT_TRUE(varnix.waitForFinished(15000)) << "SIGTERM beendete das Programm nicht";
    EXPECT_EQ(varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(varnix.exitCode(), 0);
    // the program let go of its databases: they open again at once
    TDatenbank &db = w.dbs.Db();
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    EXPECT_TRUE(db.DBClub.Verbunden());
    EXPECT_TRUE(db.DBClubdaten.Verbunden());
}

XSITZUNG_TEST(Prozess, XSitzungMitFenstermanagerAnmeldenBahnenfensterUndBeenden)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    // the data folder and the way to it open to all, as an older installation left it
    for (QString p = w.wurzel + QStringLiteral("/Varnix"); p.startsWith(QDir::tempPath() + QLatin1Char('/'));
         p = QFileInfo(p).absolutePath())
        ::chmod(QFile::encodeName(p).constData(), 0755);
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    // the main window's title as the window manager shows it: its caption alone
    QString titel;
    EXPECT_TRUE(XWarten(
        [&titel] {
            QProcess x;
            x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                QStringLiteral("^varnix"), QStringLiteral("getwindowname"), QStringLiteral("%@")});
            x.waitForFinished(10000);
            const QStringList namen = QString::fromUtf8(x.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            titel = namen.join(QLatin1Char('|'));
            return namen.contains(QStringLiteral("varnix"));
        },
        20000))
        << titel.toStdString();
    EXPECT_FALSE(titel.contains(QStringLiteral("varnix \u2014"))) << titel.toStdString();
    // the login rewrote the settings file, which keeps the scrambled passwords: its owner's only
    const QFileInfo inf(w.inf());
    EXPECT_EQ(inf.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    // the data folder, made open to all before the start, and everything below it are the user's alone
    const QString daten = w.wurzel + QStringLiteral("/Varnix");
    for (QDirIterator i(daten, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
         i.hasNext();) {
        const QFileInfo e(i.nextFileInfo());
        EXPECT_EQ(e.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions())
            << e.filePath().toStdString();
    }
    if (::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty()) {
        // a second local user is denied the folder
        QProcess fremd;
        fremd.start(QStringLiteral("runuser"), {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                                QStringLiteral("ls"), daten});
        ASSERT_TRUE(fremd.waitForFinished(10000));
        EXPECT_NE(fremd.exitCode(), 0);
    }

    // Wettkampf > neues Mannschaftsspiel
    OHNE_FEHLER(s.mannschaftsspielNeu());

    // start it with the wizard's presets on lanes 1 to 4
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    // Bahnen > Bahnen anzeigen, once the lanes play
    OHNE_FEHLER(s.bahnenfensterZeigen());

    // the lanes window fills the child-window area
    const auto box = s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("Scroll4Bahnen") && x.aktiv; });
    WIDGET_DA(box, "das Bahnenfenster zeigt keine vier Bahnen");
    const auto bereich = s.finden([](const TWidget &x) { return x.name == QLatin1String("Kindbereich"); });
    ASSERT_TRUE(bereich.has_value());
    EXPECT_GT(bereich->r.width(), 800);
    EXPECT_GT(bereich->r.height(), 400);
    EXPECT_EQ(box->r, bereich->r);

    // "Programm beenden" during the game says why it cannot end
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnProgrammEnde"), QStringLiteral("solange ein Wettkampf läuft"), QStringLiteral("Ok")));

    // stop and end the game while the lanes window is the active child, then "Programm beenden"
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkAbbrechen"), QStringLiteral("beenden ?"), QStringLiteral("Ja")));

    // until the slot has ended the program still refuses; the end question is answered "Ja",
    // questions on the way (saving the aborted game, changes at logout) "Nein"
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}

// Printer 1 of Varnix.inf serves lanes 1 and 2: the game started from the menus prints the
// set-up, the head and the players' lines of its first pair of lanes there.
XSITZUNG_TEST(Prozess, XSitzungMannschaftsspielDrucktWurfblatt)
{
    TPtyPaar drucker;
    ASSERT_TRUE(drucker.Bereit()) << "socat fehlt: scripts/setup";
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    {
        // the PC prints the throw sheets of two lanes with head and foot on a serial device
        IniFile inf(w.inf());
        for (const char *k : {"DrWurfblatt", "DrZweiBahnen", "DrKopf", "DrFuss"})
            inf.writeInt(QStringLiteral("Bahnsteuerung"), QString::fromLatin1(k), 1);
        const QString d = QStringLiteral("Drucker");
        inf.writeInt(d, QStringLiteral("DrVorhanden1"), 1);
        inf.writeInt(d, QStringLiteral("Schnittstelle1"), 5);
        inf.writeString(d, QStringLiteral("ComGeraet1"), drucker.Geraet());
        inf.writeInt(d, QStringLiteral("DrBahnVon1"), 1);
        inf.writeInt(d, QStringLiteral("DrBahnBis1"), 2);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    OHNE_FEHLER(s.mannschaftsspielNeu());

    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.antworten(QStringLiteral("Wurfblattdruck einschalten ?"), QStringLiteral("Ja")));
    const QDate beginn = QDate::currentDate();
    const QByteArray blatt = drucker.Lesen(WurfblattErwartet(beginn).size(), 60000);
    // a game started just before midnight may print the next day's date
    EXPECT_TRUE(blatt == WurfblattErwartet(beginn) || blatt == WurfblattErwartet(QDate::currentDate()))
        << blatt.toHex(' ').toStdString() << "\nerwartet\n" << WurfblattErwartet(beginn).toHex(' ').toStdString();

    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkAbbrechen"), QStringLiteral("beenden ?"), QStringLiteral("Ja")));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}

// A refused login shows the first notice of the run: with the sounds on and the notice size at
// 150 it plays the notice sound of the settings and its button is half again as wide.
XSITZUNG_TEST(Prozess, XSitzungErsterHinweisMitKlangUndGroesseDerEinstellungen)
{
    TXLauf lauf;
    const QString klang = lauf.arbeit.filePath(QStringLiteral("Achtung.wav"));
    {
        // a short silent wave file: 8 kHz, 8 bit, mono
        QFile f(klang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray daten(800, char(0x80));
        auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
        auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
        f.write("RIFF" + u32(36 + daten.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1)
                + u16(8) + "data" + u32(daten.size()) + daten);
    }
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    {
        IniFile inf(w.inf());
        inf.writeInt(QStringLiteral("System"), QStringLiteral("SoundAktiv"), 1);
        inf.writeString(QStringLiteral("System"), QStringLiteral("SoundHinweis"), klang);
        inf.writeInt(QStringLiteral("Anpassen"), QStringLiteral("HinweisSize"), 150);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);

    // a wrong password
    ASSERT_TRUE(s.widget(QStringLiteral("Login"), QStringLiteral("feld"), QStringLiteral("CAnmeldename"), 30000).has_value())
        << "kein Anmeldefenster\n" << s.text().toStdString();
    OHNE_FEHLER(s.anmeldefensterAusfuellen(QStringLiteral("Administrator"), QStringLiteral("falsch")));

    const auto ok = s.dialogknopf(QStringLiteral("Anmeldung fehlgeschlagen"), QStringLiteral("Ok"));
    WIDGET_DA(ok, "kein Hinweis \"Anmeldung fehlgeschlagen\"");
    const auto gespielt = s.finden([](const TWidget &x) { return x.art == QLatin1String("klang"); });
    const int knopfB = 80, knopfH = 25;   // the notice button at size 100
    std::cout << "Anpassen/HinweisSize | 150 | Ok-Knopf " << ok->r.width() << "x" << ok->r.height() << " (bei 100: "
              << knopfB << "x" << knopfH << ")\n"
              << "System/SoundAktiv+SoundHinweis | 1, " << klang.toStdString() << " | gespielt "
              << (gespielt ? gespielt->text.toStdString() : std::string("-")) << std::endl;
    EXPECT_EQ(ok->r.width(), knopfB * 150 / 100);
    EXPECT_EQ(ok->r.height(), knopfH * 150 / 100);
    ASSERT_TRUE(gespielt.has_value());
    EXPECT_EQ(gespielt->text, klang);
}

// One team display in Varnix.inf: its configuration, opened through "Anzeige > Mannschaftsanzeige
// > Steuerung...", offers no free display beside it; the brightness arrows are pictures whose
// hint is their text.
XSITZUNG_TEST(Prozess, XSitzungEineMannschaftsanzeigeOhneFreieAnzeige)
{
    TXLauf lauf;
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    {
        IniFile inf(w.inf());
        inf.writeBool(QStringLiteral("Anzeige"), QStringLiteral("MannschAnzeige"), true);
        inf.writeInt(QStringLiteral("Anzeige"), QStringLiteral("MannschAnzeigeAnz"), 1);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnAnzeige"), QStringLiteral("MMannschanz"), QStringLiteral("MMannschanzKonfig")}));
    const QString fenster = QStringLiteral("Mannschaftsanzeige - Konfiguration");
    const auto knopf = [&](const QString &text) {
        return s.warteAuf([&](const TWidget &x) { return x.fenster == fenster && x.art == QLatin1String("knopf") && x.text == text; });
    };
    const auto frei = knopf(QStringLiteral("freie Mannschaftsanzeige zuschalten"));
    WIDGET_DA(frei, "kein Kästchen \"freie Mannschaftsanzeige zuschalten\"");
    EXPECT_FALSE(frei->aktiv);
    const auto pfeil = knopf(QStringLiteral("Helligkeit vergrößern"));
    WIDGET_DA(pfeil, "kein Pfeil \"Helligkeit vergrößern\"");
    const auto abbrechen = knopf(QStringLiteral("Abbrechen"));
    WIDGET_DA(abbrechen, "kein \"Abbrechen\"");
    ASSERT_TRUE(TSitzung::klicken(*abbrechen));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}
