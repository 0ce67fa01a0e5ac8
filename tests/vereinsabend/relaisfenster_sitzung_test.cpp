// The relay that the program starts for the info display shows its window beside the main
// window: a game started afterwards leaves the main window active and on top of the relay's.
#include "support/xsitzung/xsitzung.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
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

// The shown windows titled "Varlink", as X window numbers.
QList<quint32> relaisfenster()
{
    QList<quint32> l;
    const QString a = xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                            QStringLiteral("^Varlink$")});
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

// The active window is one of the program's, the relay's window is shown and lies below it;
// empty when so, else what is wrong.
QString HauptfensterOben(qint64 programm)
{
    const QString aktiv = xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), aktiv}) != QString::number(programm))
        return QStringLiteral("aktiv ist \"%1\"").arg(xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), aktiv}));
    const QList<quint32> reihe = stapel();
    const QList<quint32> relais = relaisfenster();
    if (relais.isEmpty())
        return QStringLiteral("das Fenster von Varlink ist nicht zu sehen");
    for (const quint32 f : relais)
        if (reihe.indexOf(f) > reihe.indexOf(aktiv.toUInt()))
            return QStringLiteral("das Fenster von Varlink liegt über dem Hauptfenster");
    return QString();
}

} // namespace

XSITZUNG_TEST(Relaisfenster, SpielstartLaesstDasHauptfensterAktivUndOben)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    // info display 1 in the address book and the relay's targets; no display PC answers
    const QString pcOrdner = lauf.arbeit.filePath(QStringLiteral("anzeigepc"));
    ASSERT_TRUE(QDir().mkpath(pcOrdner));
    OHNE_FEHLER(w.infoanzeigeEintragen(pcOrdner, FreierPort()));
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.mannschaftsspielNeu());

    // "Anzeige" > "Infoanzeige" > "Einschalten": the relay starts and shows its window
    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnAnzeige"), QStringLiteral("MInfoanz"), QStringLiteral("MInfoEinschalten")}));
    QList<quint32> fenster;
    ASSERT_TRUE(XWarten([&] { return !(fenster = relaisfenster()).isEmpty(); }, 20000))
        << "das Fenster von Varlink erscheint nicht\n" << s.text().toStdString();
    const qint64 relais = xAusgabe(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::number(fenster[0])}).toLongLong();
    ASSERT_GT(relais, 0);

    QThread::msleep(1500);
    EXPECT_EQ(HauptfensterOben(lauf.varnix.processId()), QString()) << "nach dem Einschalten";

    // the game starts from the main window with the wizard's presets; the relay gets its commands
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    QThread::msleep(3000);
    EXPECT_EQ(HauptfensterOben(lauf.varnix.processId()), QString()) << "nach dem Spielstart";

    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkAbbrechen"), QStringLiteral("beenden ?"), QStringLiteral("Ja")));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    // the relay ends with the program
    const bool relaisEndet = XWarten([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(relais)); }, 10000);
    if (!relaisEndet)
        ::kill(static_cast<pid_t>(relais), SIGKILL);
    EXPECT_TRUE(relaisEndet) << "Varlink läuft nach dem Programmende weiter";
}
