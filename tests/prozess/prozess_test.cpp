// The real program in a process of its own, on a temporary data root whose club database holds
// the set-up wizard's presets: it ends cleanly on SIGTERM, and in an X session (xvfb-run with a
// window manager, mouse and keys through xdotool) it logs in, starts a team game on lane units
// of the lane simulator, opens the lanes window from its menu and ends through "Programm beenden"
// with "Ja" to the end question.
// The program writes where its widgets lie (VARNIX_WIDGETSTAND); the test clicks them.
#include "app/setup/assistentlogik.h"
#include "foundation/inifile.h"
#include "support/db/tempdatenbank.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <optional>

namespace {

const char *const Innen = "VARNIX_XSITZUNG_INNEN";
const QString Kennwort = QStringLiteral("plumbcrow");   // the default administrator password

// One line of the program's widget file.
struct TWidget {
    QString fenster, art, name, text;
    QRect r;
    bool aktiv = false;
};

// A data root with the wizard's presets in the club database, the lane bus on a virtualcan URL.
struct TWurzel {
    TTempDatenbanken dbs;
    QString wurzel;
    QTemporaryDir tmp;

    explicit TWurzel(const QString &canUrl)
    {
        TDatenbank &db = dbs.Db();
        ClubAnlegen(db);
        WurfvorwahlenAnlegen(db);
        BahnvorwahlenAnlegen(db);
        for (const char *art : {"Gruppe", "Klasse", "Spielart", "Probe"})
            WerteAnlegen(db, QString::fromLatin1(art), WerteVorgabe(QString::fromLatin1(art)));
        db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwWurf"), QStringLiteral("120 Wurf"));
        db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwProbe"), QStringLiteral("5 min."));
        db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwGruppe"), QStringLiteral("Herren"));
        db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwKlasse"), QStringLiteral("Bundesliga"));
        wurzel = dbs.ProgrammwurzelAnlegen();
        IniFile inf(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
        if (!canUrl.isEmpty()) {
            inf.writeInt(QStringLiteral("CanBus"), QStringLiteral("CanBusKarte"), 8);
            inf.writeString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), canUrl);
        }
        inf.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("BahnenAnzahl"), 4);
        inf.save();
    }

    QProcessEnvironment umgebung(const QString &plattform, const QString &stand) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
        env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
        env.insert(QStringLiteral("VARNIX_WIDGETSTAND"), stand);
        // the single-instance name lives in the temporary folder: no other run is met
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        env.remove(QString::fromLatin1(Innen));
        return env;
    }
};

QList<TWidget> standLesen(const QString &datei)
{
    QList<TWidget> l;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    for (const QByteArray &z : f.readAll().split('\n')) {
        const QStringList t = QString::fromUtf8(z).split(QLatin1Char('\t'));
        if (t.size() != 9)
            continue;
        l.push_back({t[0], t[1], t[2], t[3], QRect(t[4].toInt(), t[5].toInt(), t[6].toInt(), t[7].toInt()), t[8] == QLatin1String("1")});
    }
    return l;
}

QString standText(const QList<TWidget> &l)
{
    QString s;
    for (const TWidget &w : l)
        if (w.art == QLatin1String("fenster") || w.art == QLatin1String("text") || w.art == QLatin1String("eintrag"))
            s += QStringLiteral("  %1 %2 %3 \"%4\"\n").arg(w.fenster, w.art, w.name, w.text);
    return s;
}

bool warten(const std::function<bool()> &bedingung, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The X session inside xvfb-run.
class TSitzung {
public:
    explicit TSitzung(QString stand) : m_stand(std::move(stand)) {}

    QList<TWidget> stand() const { return standLesen(m_stand); }

    std::optional<TWidget> finden(const std::function<bool(const TWidget &)> &passt) const
    {
        for (const TWidget &w : stand())
            if (passt(w))
                return w;
        return std::nullopt;
    }
    std::optional<TWidget> warteAuf(const std::function<bool(const TWidget &)> &passt, int ms = 20000) const
    {
        std::optional<TWidget> w;
        warten([&] { return (w = finden(passt)).has_value(); }, ms);
        return w;
    }
    // A button of the main window by name, once enabled.
    std::optional<TWidget> hauptknopf(const QString &name, int ms = 20000) const
    {
        return warteAuf([&](const TWidget &w) { return w.fenster == QLatin1String("Main") && w.art == QLatin1String("knopf") && w.name == name && w.aktiv; }, ms);
    }
    // A message window showing a text, and its button with the given caption.
    std::optional<TWidget> dialogknopf(const QString &textteil, const QString &knopf, int ms = 20000) const
    {
        std::optional<TWidget> k;
        warten([&] {
            const QList<TWidget> l = stand();
            for (const TWidget &t : l) {
                if (t.art != QLatin1String("text") || !t.text.contains(textteil))
                    continue;
                for (const TWidget &b : l)
                    if (b.fenster == t.fenster && b.art == QLatin1String("knopf") && QString(b.text).remove(QLatin1Char('&')) == knopf && b.aktiv) {
                        k = b;
                        return true;
                    }
            }
            return false;
        }, ms);
        return k;
    }

    static bool xdotool(const QStringList &argumente)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), argumente);
        return p.waitForFinished(10000) && p.exitCode() == 0;
    }
    static bool klicken(const TWidget &w)
    {
        const QPoint m = w.r.center();
        return xdotool({QStringLiteral("mousemove"), QString::number(m.x()), QString::number(m.y())})
               && (QThread::msleep(150), xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    }
    static bool tippen(const QString &text)
    {
        return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }

private:
    QString m_stand;
};

#define WIDGET_DA(w, was) ASSERT_TRUE(w.has_value()) << was << "\n" << standText(s.stand()).toStdString()

void sitzungAusfuehren()
{
    QTemporaryDir arbeit;
    const QString standDatei = arbeit.filePath(QStringLiteral("widgets.txt"));
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(freierPort());
    TWurzel w(url);
    ASSERT_FALSE(w.wurzel.isEmpty());

    // a small window manager of the desktop
    QProcess wm;
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString xfwm = QStandardPaths::findExecutable(QStringLiteral("xfwm4"));
    ASSERT_FALSE(openbox.isEmpty() && xfwm.isEmpty()) << "kein Fenstermanager (openbox, xfwm4): scripts/setup";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool fehlt: scripts/setup";
    if (!openbox.isEmpty())
        wm.start(openbox, {QStringLiteral("--sm-disable")});
    else
        wm.start(xfwm, {QStringLiteral("--compositor=off")});
    ASSERT_TRUE(wm.waitForStarted(5000));
    QThread::msleep(1000);

    // the lane units, serving the bus
    QProcess bahnen;
    bahnen.start(QStringLiteral(BAHNSIMULATOR_PROZESS), {url, QStringLiteral("0"), QString()});
    ASSERT_TRUE(bahnen.waitForStarted(5000));
    ASSERT_TRUE(warten([&] { bahnen.waitForReadyRead(100); return bahnen.readAllStandardOutput().contains("bereit"); }, 10000));

    QProcess varnix;
    varnix.setProcessEnvironment(w.umgebung(QStringLiteral("xcb"), standDatei));
    varnix.setProcessChannelMode(QProcess::ForwardedChannels);
    varnix.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(varnix.waitForStarted(10000));
    TSitzung s(standDatei);
    const auto ende = qScopeGuard([&] {
        if (varnix.state() != QProcess::NotRunning) {
            varnix.kill();
            varnix.waitForFinished(5000);
        }
        bahnen.kill();
        bahnen.waitForFinished(5000);
        wm.kill();
        wm.waitForFinished(5000);
    });

    // login as the administrator with the default password
    const auto feld = [&](const char *name) {
        return s.warteAuf([&](const TWidget &x) { return x.fenster == QLatin1String("Login") && x.art == QLatin1String("feld") && x.name == QLatin1String(name); }, 30000);
    };
    const auto name = feld("CAnmeldename");
    WIDGET_DA(name, "kein Anmeldefenster");
    ASSERT_TRUE(TSitzung::klicken(*name));
    ASSERT_TRUE(TSitzung::tippen(QStringLiteral("Administrator")));
    const auto kennwort = feld("EPasswort");
    WIDGET_DA(kennwort, "kein Kennwortfeld");
    ASSERT_TRUE(TSitzung::klicken(*kennwort));
    ASSERT_TRUE(TSitzung::tippen(Kennwort));
    const auto login = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Login") && x.name == QLatin1String("BtnLogin"); });
    WIDGET_DA(login, "kein Login-Knopf");
    ASSERT_TRUE(TSitzung::klicken(*login));

    // Wettkampf > neues Mannschaftsspiel
    const auto wettkampf = s.hauptknopf(QStringLiteral("MBtnWettkampf"));
    WIDGET_DA(wettkampf, "nicht angemeldet");
    ASSERT_TRUE(warten([&] { return !s.finden([](const TWidget &x) { return x.fenster == QLatin1String("Login"); }); }, 10000));
    // the login rewrote the settings file, which keeps the scrambled passwords: its owner's only
    const QFileInfo inf(w.wurzel + QStringLiteral("/Varnix/Varnix.inf"));
    EXPECT_EQ(inf.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    ASSERT_TRUE(TSitzung::klicken(*wettkampf));
    const auto neu = s.warteAuf([](const TWidget &x) { return x.art == QLatin1String("eintrag") && x.name == QLatin1String("MSpielNeu") && x.aktiv; });
    WIDGET_DA(neu, "kein Eintrag \"neues Mannschaftsspiel\"");
    ASSERT_TRUE(TSitzung::klicken(*neu));

    // a button of the main window, then the button of the message that follows; empty when done
    const auto knopfUndAntwort = [&](const char *knopf, const char *textteil, const char *antwort) {
        const auto k = s.hauptknopf(QString::fromLatin1(knopf));
        if (!k || !TSitzung::klicken(*k))
            return QStringLiteral("kein Knopf %1\n").arg(QLatin1String(knopf)) + standText(s.stand());
        const auto a = s.dialogknopf(QString::fromUtf8(textteil), QString::fromUtf8(antwort));
        if (!a || !TSitzung::klicken(*a))
            return QStringLiteral("keine Meldung \"%1\" nach %2\n").arg(QString::fromUtf8(textteil), QLatin1String(knopf))
                   + standText(s.stand());
        // on a loaded machine a click can reach the box before it takes input: click again
        // while the box is still there (the stand is written every 200 ms, so look only after
        // it was written anew; an old one would send the click through to the window behind)
        for (int i = 0; i < 5; ++i) {
            QThread::msleep(700);
            const auto noch = s.dialogknopf(QString::fromUtf8(textteil), QString::fromUtf8(antwort), 0);
            if (!noch)
                break;
            TSitzung::klicken(*noch);
        }
        return QString();
    };

    // start it with the wizard's presets on lanes 1 to 4
    ASSERT_EQ(knopfUndAntwort("BtnWettkStart", "starten ?", "Ja"), QString());

    // Bahnen > Bahnen anzeigen, once the lanes play
    std::optional<TWidget> eintrag;
    const bool offen = warten([&] {
        if (s.finden([](const TWidget &x) { return x.art == QLatin1String("text") && x.text.contains(QStringLiteral("nicht eingeschaltet")); }))
            return true;   // fails below with the screen's texts
        const auto bahnenMenue = s.hauptknopf(QStringLiteral("MBtnBahnen"), 2000);
        if (!bahnenMenue || !TSitzung::klicken(*bahnenMenue))
            return false;
        eintrag = s.warteAuf([](const TWidget &x) { return x.art == QLatin1String("eintrag") && x.name == QLatin1String("MBahnenAnzeigen"); }, 3000);
        if (eintrag && eintrag->aktiv)
            return true;
        TSitzung::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QThread::msleep(1000);
        return false;
    }, 60000);
    ASSERT_TRUE(offen && eintrag && eintrag->aktiv) << "Bahnen anzeigen nicht möglich\n" << standText(s.stand()).toStdString();
    ASSERT_TRUE(TSitzung::klicken(*eintrag));

    // the lanes window fills the child-window area
    const auto box = s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("Scroll4Bahnen") && x.aktiv; });
    WIDGET_DA(box, "das Bahnenfenster zeigt keine vier Bahnen");
    const auto bereich = s.finden([](const TWidget &x) { return x.name == QLatin1String("Kindbereich"); });
    ASSERT_TRUE(bereich.has_value());
    EXPECT_GT(bereich->r.width(), 800);
    EXPECT_GT(bereich->r.height(), 400);
    EXPECT_EQ(box->r, bereich->r);

    // "Programm beenden" during the game says why it cannot end
    ASSERT_EQ(knopfUndAntwort("BtnProgrammEnde", "solange ein Wettkampf läuft", "Ok"), QString());

    // stop and end the game while the lanes window is the active child, then "Programm beenden"
    ASSERT_EQ(knopfUndAntwort("BtnWettkStop", "stoppen ?", "Ja"), QString());
    ASSERT_EQ(knopfUndAntwort("BtnWettkAbbrechen", "beenden ?", "Ja"), QString());

    // until the slot has ended the program still refuses; the end question is answered "Ja",
    // questions on the way (saving the aborted game, changes at logout) "Nein"
    ASSERT_TRUE(warten([&] {
        if (const auto ok = s.dialogknopf(QStringLiteral("solange ein Wettkampf läuft"), QStringLiteral("Ok"), 200)) {
            TSitzung::klicken(*ok);
        } else if (const auto ja = s.dialogknopf(QStringLiteral("Programm wirklich beenden ?"), QStringLiteral("Ja"), 200)) {
            TSitzung::klicken(*ja);
        } else if (const auto nein = s.dialogknopf(QString(), QStringLiteral("Nein"), 200)) {
            std::cout << "Frage beantwortet mit Nein:\n" << standText(s.stand()).toStdString();
            TSitzung::klicken(*nein);
        } else if (const auto b = s.hauptknopf(QStringLiteral("BtnProgrammEnde"), 200)) {
            TSitzung::klicken(*b);
        }
        return varnix.waitForFinished(2000);
    }, 90000)) << "das Programm endete nicht\n" << standText(s.stand()).toStdString();
    EXPECT_EQ(varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(varnix.exitCode(), 0);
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
    ASSERT_TRUE(warten([&] {
        for (const TWidget &x : standLesen(standDatei))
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

TEST(Prozess, XSitzungMitFenstermanagerAnmeldenBahnenfensterUndBeenden)
{
    if (qEnvironmentVariableIsSet(Innen)) {
        sitzungAusfuehren();
        return;
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run ist nicht installiert (Debian-Paket xvfb, scripts/setup installiert es)";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Innen), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24 -nolisten tcp"),
                   QCoreApplication::applicationFilePath(),
                   QStringLiteral("--gtest_filter=Prozess.XSitzungMitFenstermanagerAnmeldenBahnenfensterUndBeenden")});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool fertig = p.waitForFinished(240000);
    const QByteArray ausgabe = p.readAll();
    if (!fertig)
        p.kill();
    std::cout << ausgabe.toStdString();
    EXPECT_TRUE(fertig);
    EXPECT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
}
