// The relay that the program starts for the info display shows its window beside the main
// window: a game started afterwards leaves the main window active and on top of the relay's,
// under each window manager of the sessions. "Varlink anzeigen" in the relay's tray menu brings
// its window to the front.
#include "support/xsitzung/xsitzung.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// What the X tool prints, trimmed; empty when it failed.
QString xAusgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

QList<quint32> fensterliste(const QStringList &suche)
{
    QList<quint32> l;
    const QString a = xAusgabe(QStringLiteral("xdotool"), QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + suche);
    for (const QString &z : a.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        l << z.toUInt();
    return l;
}

// The window manager's stacking order of the managed windows, bottom first.
QList<quint32> stapel()
{
    QList<quint32> l;
    const QString a = xAusgabe(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const qsizetype anfang = a.indexOf(QLatin1Char('#'));
    if (anfang < 0)
        return l;
    for (const QString &t : a.mid(anfang + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << t.trimmed().toUInt(nullptr, 16);
    return l;
}

// The relay's shown main window: its window titled "Varlink" that the window manager manages
// (the tray icon and the menus bear the title too); 0 when none.
quint32 relaisfenster(qint64 relais)
{
    const QList<quint32> reihe = stapel();
    for (const quint32 f : fensterliste({QStringLiteral("--pid"), QString::number(relais), QStringLiteral("--name"), QStringLiteral("^Varlink$")}))
        if (reihe.contains(f))
            return f;
    return 0;
}

// The shown windows of the relay that the window manager does not manage: its tray icon, and
// its menu while that is open.
QList<quint32> freieFenster(qint64 relais)
{
    const QList<quint32> reihe = stapel();
    QList<quint32> l;
    for (const quint32 f : fensterliste({QStringLiteral("--pid"), QString::number(relais)}))
        if (!reihe.contains(f))
            l << f;
    return l;
}

QRect fensterlage(quint32 f)
{
    QRect r;
    const QString a = xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(f)});
    for (const QString &z : a.split(QLatin1Char('\n'))) {
        const QString wert = z.section(QLatin1Char('='), 1);
        if (z.startsWith(QLatin1String("X=")))
            r.moveLeft(wert.toInt());
        else if (z.startsWith(QLatin1String("Y=")))
            r.moveTop(wert.toInt());
        else if (z.startsWith(QLatin1String("WIDTH=")))
            r.setWidth(wert.toInt());
        else if (z.startsWith(QLatin1String("HEIGHT=")))
            r.setHeight(wert.toInt());
    }
    return r;
}

QString fenstername(quint32 f)
{
    return xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(f)});
}

// Moves the mouse to the point and clicks the button there.
bool klicken(const QPoint &p, int knopf)
{
    return TSitzung::klickenBei(p, {QString::number(knopf)});
}

// True once the window manager has mapped the window (its WM_STATE is NormalState): it has
// decided where the window goes and whether it takes the focus.
bool abgebildet(quint32 f)
{
    return xAusgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(f), QStringLiteral("WM_STATE")})
        .contains(QLatin1String("Normal"));
}

// With `relaisOben` false: a window of the program is active and the relay's window lies below
// it. With true: the relay's window is active and lies above every window of the program. Empty
// when so, else what is wrong.
QString aktivUndOben(qint64 programm, qint64 relais, bool relaisOben);

// aktivUndOben with `relaisOben` false once the program has written `staende` more states (it
// has handled what came meanwhile); a relay window not found while the window manager maps it
// anew is looked for again.
QString bleibtAktivUndOben(const TSitzung &s, qint64 programm, qint64 relais, int staende)
{
    s.neuerStand(s.standNummer() + staende - 1, 60000);
    QString f;
    XWarten([&] { return (f = aktivUndOben(programm, relais, false)) != QStringLiteral("das Fenster von Varlink ist nicht zu sehen"); }, 10000);
    return f;
}

QString aktivUndOben(qint64 programm, qint64 relais, bool relaisOben)
{
    const quint32 aktiv = xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).toUInt();
    const quint32 relaisF = relaisfenster(relais);
    if (relaisF == 0)
        return QStringLiteral("das Fenster von Varlink ist nicht zu sehen");
    const QList<quint32> reihe = stapel();
    if (!relaisOben) {
        if (xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::number(aktiv)}) != QString::number(programm))
            return QStringLiteral("aktiv ist \"%1\", nicht das Programm").arg(fenstername(aktiv));
        return reihe.indexOf(relaisF) > reihe.indexOf(aktiv) ? QStringLiteral("das Fenster von Varlink liegt über dem Hauptfenster")
                                                             : QString();
    }
    if (aktiv != relaisF)
        return QStringLiteral("aktiv ist \"%1\", nicht das Fenster von Varlink").arg(fenstername(aktiv));
    for (const quint32 f : fensterliste({QStringLiteral("--pid"), QString::number(programm)}))
        if (reihe.indexOf(f) > reihe.indexOf(relaisF))
            return QStringLiteral("\"%1\" liegt über dem Fenster von Varlink").arg(fenstername(f));
    return QString();
}

// A session under a window manager, with info display 1 switched on: the relay that this started.
struct TRelaisSitzung {
    TXLauf lauf;
    TWurzel w;
    TSitzung s;
    qint64 relais = 0;

    explicit TRelaisSitzung(const char *fenstermanager) : lauf(QString::fromLatin1(fenstermanager)), w(lauf.canUrl), s(lauf.standDatei) {}
    // Up to a running team game whose commands go to the relay; empty when there, else what failed.
    QString spielStarten(bool benachrichtigungsfeld);
    // The game stopped and closed, the program ended: the relay ends with it.
    void beenden();
};

QString TRelaisSitzung::spielStarten(bool benachrichtigungsfeld)
{
    if (w.wurzel.isEmpty())
        return QStringLiteral("keine Datenwurzel");
    // info display 1 in the address book and the relay's targets; no display PC answers
    const QString pcOrdner = lauf.arbeit.filePath(QStringLiteral("anzeigepc"));
    if (!QDir().mkpath(pcOrdner))
        return QStringLiteral("kein Ordner des Anzeige-PCs");
    QString f = w.infoanzeigeEintragen(pcOrdner, FreierPort());
    if (f.isEmpty())
        f = lauf.fenstermanager();
    if (f.isEmpty() && benachrichtigungsfeld)
        f = lauf.benachrichtigungsfeld();
    if (f.isEmpty())
        f = lauf.bahnsimulator(QStringLiteral(BAHNSIMULATOR_PROZESS));
    if (f.isEmpty())
        f = lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w);
    if (f.isEmpty())
        f = s.anmelden();
    if (f.isEmpty())
        f = s.mannschaftsspielNeu();
    // "Anzeige" > "Infoanzeige" > "Einschalten": the relay starts and shows its window
    if (f.isEmpty())
        f = s.menuepfad({QStringLiteral("MBtnAnzeige"), QStringLiteral("MInfoanz"), QStringLiteral("MInfoEinschalten")});
    if (!f.isEmpty())
        return f;
    QList<quint32> fenster;
    if (!XWarten([&] { return !(fenster = fensterliste({QStringLiteral("--name"), QStringLiteral("^Varlink$")})).isEmpty(); }, 20000))
        return QStringLiteral("das Fenster von Varlink erscheint nicht\n") + s.text();
    relais = xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::number(fenster[0])}).toLongLong();
    if (relais <= 0 || !XWarten([&] { const quint32 r = relaisfenster(relais); return r != 0 && abgebildet(r); }, 10000))
        return QStringLiteral("Varlink hat kein Fenster, das der Fenstermanager führt");
    if (const QString oben = bleibtAktivUndOben(s, lauf.varnix.processId(), relais, 8); !oben.isEmpty())
        return QStringLiteral("nach dem Einschalten: ") + oben;
    // the game starts from the main window with the wizard's presets; the relay gets its commands
    f = s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja"));
    if (!f.isEmpty())
        return f;
    // the relay takes the game's commands in the seconds after the start
    if (const QString oben = bleibtAktivUndOben(s, lauf.varnix.processId(), relais, 15); !oben.isEmpty())
        return QStringLiteral("nach dem Spielstart: ") + oben;
    return QString();
}

void TRelaisSitzung::beenden()
{
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkAbbrechen"), QStringLiteral("beenden ?"), QStringLiteral("Ja")));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    const bool relaisEndet = XWarten([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(relais)); }, 10000);
    if (!relaisEndet)
        ::kill(static_cast<pid_t>(relais), SIGKILL);
    EXPECT_TRUE(relaisEndet) << "Varlink läuft nach dem Programmende weiter";
}

} // namespace

// The window manager of the session.
class Relaisfenster : public testing::TestWithParam<const char *> {};

INSTANTIATE_TEST_SUITE_P(, Relaisfenster, testing::Values("openbox", "xfwm4"),
                         [](const testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

// Without a notification area: the relay works without its tray icon.
XSITZUNG_TEST_P(Relaisfenster, SpielstartLaesstDasHauptfensterAktivUndOben)
{
    TRelaisSitzung r(fall);
    OHNE_FEHLER(r.spielStarten(false));
    EXPECT_TRUE(freieFenster(r.relais).isEmpty()) << "ein Symbol von Varlink ohne Benachrichtigungsfeld";
    r.beenden();
}

// With a notification area: after the game start (the relay's window behind the main window)
// the tray icon's menu entry "Varlink anzeigen" makes the relay's window active and puts it on top.
XSITZUNG_TEST_P(Relaisfenster, VarlinkAnzeigenImBenachrichtigungsfeldHoltEsNachVorn)
{
    TRelaisSitzung r(fall);
    OHNE_FEHLER(r.spielStarten(true));

    QList<quint32> symbol;
    ASSERT_TRUE(XWarten([&] { return (symbol = freieFenster(r.relais)).size() == 1; }, 5000))
        << "Varlink hat kein Symbol im Benachrichtigungsfeld";
    ASSERT_TRUE(klicken(fensterlage(symbol[0]).center(), 3));
    // the menu: "Varlink anzeigen", "Varlink minimieren", a separator, "&Beenden"
    QList<quint32> menue;
    ASSERT_TRUE(XWarten([&] {
        menue = freieFenster(r.relais);
        menue.removeAll(symbol[0]);
        return menue.size() == 1;
    }, 5000)) << "das Menü des Symbols erscheint nicht";
    // its place once it has a size and has stopped moving
    QRect menueLage;
    ASSERT_TRUE(XWarten([&] {
        const QRect vorher = menueLage;
        menueLage = fensterlage(menue[0]);
        return menueLage.height() > 0 && menueLage == vorher;
    }, 5000));
    ASSERT_TRUE(klicken(QPoint(menueLage.center().x(), menueLage.top() + menueLage.height() / 6), 1));
    EXPECT_TRUE(XWarten([&] { return aktivUndOben(r.lauf.varnix.processId(), r.relais, true).isEmpty(); }, 5000))
        << "nach \"Varlink anzeigen\": " << aktivUndOben(r.lauf.varnix.processId(), r.relais, true).toStdString();

    r.beenden();
}
