// What Varnix.inf holds is what the user sees after a start: the real program started offscreen
// on a data root whose settings carry non-default values, its widget report (VARNIX_WIDGETSTAND)
// read once the login window shows, and compared with a start on the defaults. Every key with a
// visible consumer at start has a row in the table below.
#include "support/db/tempdatenbank.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>

namespace {

// One line of the widget report. What `aktiv` means depends on the kind: for "bereich" it is read
// as shown or hidden, for the "Senden"-like kinds it is only carried along. A "stand" line carries
// the number of the report in `name`.
struct TZeile {
    QString fenster, art, name, text;
    QRect r;
    bool aktiv = false;
};

// The report of one start: lines by "window/kind/name".
class TStart {
public:
    QMap<QString, TZeile> zeilen;
    // Empty when the start went through. The test asserts on it before it looks at `zeilen`, which
    // may be empty or incomplete otherwise.
    QString fehler;

    // The pointer leads into `zeilen`, so it holds only while this TStart lives and its map is not
    // replaced; `starten` replaces the map at each poll. A line that is not in the report gives
    // nullptr, which the callers must expect.
    const TZeile *finden(const QString &fenster, const QString &art, const QString &name) const
    {
        const auto it = zeilen.constFind(fenster + u'/' + art + u'/' + name);
        return it == zeilen.constEnd() ? nullptr : &*it;
    }
    // The top-level window of the login.
    const TZeile *login() const { return finden(QStringLiteral("Login"), QStringLiteral("fenster"), QStringLiteral("Login")); }
};

// A file that cannot be opened gives an empty map, the same as a report without usable lines. So
// the caller can poll from the moment the program starts, before a report exists.
QMap<QString, TZeile> lesen(const QString &datei)
{
    QMap<QString, TZeile> m;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &z : f.readAll().split('\n')) {
        const QStringList t = QString::fromUtf8(z).split(QLatin1Char('\t'));
        // A whole line has nine fields: window, kind, name, text, left, top, width, height and the
        // flag. The empty piece after the last line break and a line cut short by reading during a
        // write have fewer and are dropped.
        if (t.size() != 9)
            continue;
        m.insert(t[0] + u'/' + t[1] + u'/' + t[2],
                 {t[0], t[1], t[2], t[3], QRect(t[4].toInt(), t[5].toInt(), t[6].toInt(), t[7].toInt()), t[8] == QLatin1String("1")});
    }
    return m;
}

// Starts the program with `inf` appended to the settings of a fresh data root (with English
// captions for the menu bar in the translation table), reads its report once the login window
// shows, and ends it with SIGTERM.
TStart starten(const QByteArray &inf)
{
    TStart s;
    TTempDatenbanken dbs;
    {
        QSqlQuery q(dbs.Db().DBClub.Db());
        q.prepare(QStringLiteral("INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG, SUBST, AKTIV) VALUES (?, ?, ?, ?, ?)"));
        for (const auto &[de, en] : {std::pair{"Wettkampf", "Competition"}, {"Hilfe", "Help"}}) {
            // The values are bound by position, so their order must follow the column list, e.g.
            // English, Main, Wettkampf, Competition, 1. The rows go into the default start as
            // well, so they are not what sets the starts apart.
            for (const QVariant &v : {QVariant(QStringLiteral("English")), QVariant(QStringLiteral("Main")),
                                      QVariant(QString::fromLatin1(de)), QVariant(QString::fromLatin1(en)), QVariant(1)})
                q.addBindValue(v);
            if (!q.exec()) {
                s.fehler = QStringLiteral("Übersetzung nicht angelegt");
                return s;
            }
        }
    }
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    QFile f(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
    // An empty root is tested first, because the path would then be /Varnix/Varnix.inf at the top
    // of the file system. Append keeps the settings already in the file.
    if (wurzel.isEmpty() || !f.open(QIODevice::Append)) {
        s.fehler = QStringLiteral("Varnix.inf nicht geschrieben");
        return s;
    }
    f.write(inf);
    // Closing writes out the buffer, so the program finds the whole text when it reads its
    // settings.
    f.close();

    const QString datei = dbs.Ordner() + QStringLiteral("/widgets.txt");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    env.insert(QStringLiteral("TMPDIR"), wurzel);   // a single instance of its own
    env.insert(QStringLiteral("VARNIX_WIDGETSTAND"), datei);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    if (!p.waitForStarted(10000)) {
        s.fehler = QStringLiteral("das Programm startete nicht");
        return s;
    }
    QElapsedTimer uhr;
    uhr.start();
    // The 60 seconds cover this loop and the next one together, as `uhr` is not restarted.
    while (uhr.elapsed() < 60000) {
        s.zeilen = lesen(datei);
        if (s.login() && s.finden(QStringLiteral("Main"), QStringLiteral("klang"), QStringLiteral("LetzterKlang")))
            break;
        QThread::msleep(200);
    }
    // one more report: the login window has been laid out (the program numbers its reports)
    const auto nummer = [&] {
        // The number is part of the key of its line, so the line cannot be looked up and is
        // searched by kind. Without one the result is 0, which keeps the loop below waiting when
        // it meets an empty or half-written report.
        for (const TZeile &z : s.zeilen)
            if (z.art == QLatin1String("stand"))
                return z.name.toLongLong();
        return 0LL;
    };
    const qint64 gelesen = nummer();
    // With report 7 at hand, 8 does not end the wait yet; 9 or a later one does.
    while (uhr.elapsed() < 60000 && nummer() <= gelesen + 1) {
        QThread::msleep(100);
        s.zeilen = lesen(datei);
    }
    // This judges the last report read, not the one that ended the first loop. The error does not
    // return at once, so the program is still ended below.
    if (!s.login())
        s.fehler = QStringLiteral("kein Anmeldefenster");
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // The program gets 15 seconds to follow SIGTERM before it is killed. Waiting again afterwards
    // lets it be gone before `p` and then `dbs` are destroyed.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return s;
}

// One key with the value to write and the check for it. The expected result stands in `pruefen`
// and is not derived from `wert`, so a change to one needs a change to the other.
struct TWirkung {
    const char *sektion, *schluessel, *wert;
    // what the program showed, and whether it is what the value asks for (`vorgabe` is the start
    // on the defaults)
    std::function<std::pair<QString, bool>(const TStart &s, const TStart &vorgabe)> pruefen;
};

QString groesse(const TZeile *z) { return z ? QStringLiteral("%1x%2").arg(z->r.width()).arg(z->r.height()) : QStringLiteral("-"); }

// The report gives a font as "family|size" and the whole text is compared. The rows for a font's
// name and for its size therefore share one expectation, and a wrong size fails both.
std::pair<QString, bool> schrift(const TStart &s, const char *widget, const QString &erwartet)
{
    const TZeile *z = s.finden(QStringLiteral("Main"), QStringLiteral("schrift"), QString::fromLatin1(widget));
    return {z ? z->text : QStringLiteral("-"), z && z->text == erwartet};
}

// A missing line fails whichever state is expected, so an area that is not reported does not pass
// as hidden.
std::pair<QString, bool> bereich(const TStart &s, const char *name, bool sichtbar)
{
    const TZeile *z = s.finden(QStringLiteral("Main"), QStringLiteral("bereich"), QString::fromLatin1(name));
    return {z ? (z->aktiv ? QStringLiteral("sichtbar") : QStringLiteral("verborgen")) : QStringLiteral("-"),
            z && z->aktiv == sichtbar};
}

// Keys with a visible consumer at start. A key added later with one gets its row here.
const std::vector<TWirkung> &Wirkungen()
{
    // The values of one start act together, and a check may rest on several rows. The status bar
    // is expected at 18 because StatusFontSize 12 is scaled by StatusSize 150: 12 * 150 / 100.
    static const std::vector<TWirkung> w{
        {"Anpassen", "SchalterSize", "150",
         [](const TStart &s, const TStart &v) {
             const TZeile *k = s.finden(QStringLiteral("Main"), QStringLiteral("knopf"), QStringLiteral("BtnHilfe"));
             const TZeile *b = v.finden(QStringLiteral("Main"), QStringLiteral("knopf"), QStringLiteral("BtnHilfe"));
             // Whole-number division rounds down: a default width of 25 asks for 75 / 2 = 37.
             return std::pair{groesse(k) + QStringLiteral(" statt ") + groesse(b),
                              k && b && k->r.width() == b->r.width() * 3 / 2 && k->r.height() == b->r.height() * 3 / 2};
         }},
        {"Anpassen", "DialogSize", "150",
         [](const TStart &s, const TStart &v) {
             // the login window's font and size, scaled by half again
             const TZeile *l = s.finden(QStringLiteral("Login"), QStringLiteral("schrift"), QStringLiteral("Login"));
             const TZeile *b = v.finden(QStringLiteral("Login"), QStringLiteral("schrift"), QStringLiteral("Login"));
             // The size is what follows the bar in "family|size". A missing line counts as 0, and
             // `pb > 0` below keeps 0 against 0 from passing as a match.
             const double pl = l ? l->text.section(u'|', 1).toDouble() : 0, pb = b ? b->text.section(u'|', 1).toDouble() : 0;
             // A default of 9 pt asks for 13.5 pt, with 0.01 left for the rounding of the text.
             // The window only has to be higher than before, not by exactly half.
             return std::pair{QStringLiteral("Anmeldung %1 pt, %2 statt %3 pt, %4")
                                  .arg(pl).arg(groesse(s.login())).arg(pb).arg(groesse(v.login())),
                              pb > 0 && qAbs(pl - pb * 1.5) < 0.01 && s.login() && v.login()
                                  && s.login()->r.height() > v.login()->r.height()};
         }},
        {"Anpassen", "TabelleFontName", "DejaVu Serif", [](const TStart &s, const TStart &) { return schrift(s, "Grid", QStringLiteral("DejaVu Serif|10")); }},
        {"Anpassen", "TabelleFontSize", "10", [](const TStart &s, const TStart &) { return schrift(s, "Grid", QStringLiteral("DejaVu Serif|10")); }},
        {"Anpassen", "RegieFontName", "DejaVu Sans Mono", [](const TStart &s, const TStart &) { return schrift(s, "ListViewButton", QStringLiteral("DejaVu Sans Mono|11")); }},
        {"Anpassen", "RegieFontSize", "11", [](const TStart &s, const TStart &) { return schrift(s, "ListViewButton", QStringLiteral("DejaVu Sans Mono|11")); }},
        {"Anpassen", "MenuFontName", "DejaVu Sans", [](const TStart &s, const TStart &) { return schrift(s, "MBtnWettkampf", QStringLiteral("DejaVu Sans|13")); }},
        {"Anpassen", "MenuFontSize", "13", [](const TStart &s, const TStart &) { return schrift(s, "MBtnWettkampf", QStringLiteral("DejaVu Sans|13")); }},
        {"Anpassen", "StatusFontName", "DejaVu Serif", [](const TStart &s, const TStart &) { return schrift(s, "StatusBar", QStringLiteral("DejaVu Serif|18")); }},
        {"Anpassen", "StatusFontSize", "12", [](const TStart &s, const TStart &) { return schrift(s, "StatusBar", QStringLiteral("DejaVu Serif|18")); }},
        {"Anpassen", "StatusSize", "150", [](const TStart &s, const TStart &) { return schrift(s, "StatusBar", QStringLiteral("DejaVu Serif|18")); }},
        {"Allgemein", "International", "1",
         [](const TStart &s, const TStart &) {
             // The caption comes from the translation row that `starten` inserted. It needs the
             // row for Sprache too, since the inserted rows are for English.
             const TZeile *k = s.finden(QStringLiteral("Main"), QStringLiteral("knopf"), QStringLiteral("MBtnWettkampf"));
             return std::pair{k ? k->text : QStringLiteral("-"), k && k->text == QLatin1String("Competition")};
         }},
        {"Allgemein", "Sprache", "English",
         [](const TStart &s, const TStart &) {
             const TZeile *k = s.finden(QStringLiteral("Main"), QStringLiteral("knopf"), QStringLiteral("MBtnHilfe"));
             return std::pair{k ? k->text : QStringLiteral("-"), k && k->text == QLatin1String("Help")};
         }},
        {"Color", "ColorMain", "255",
         [](const TStart &s, const TStart &) {
             // The red part sits in the lowest byte of the number, so 255 shows as #ff0000 and not
             // as blue.
             const TZeile *z = s.finden(QStringLiteral("Main"), QStringLiteral("eigenschaft"), QStringLiteral("ColorMain"));
             return std::pair{z ? z->text : QStringLiteral("-"), z && z->text == QLatin1String("#ff0000")};
         }},
        // the second start: the bars off and the window fixed
        {"Ansicht", "Statusleiste", "0", [](const TStart &s, const TStart &) { return bereich(s, "PStatusBar", false); }},
        {"Ansicht", "Schalter", "0", [](const TStart &s, const TStart &) { return bereich(s, "PSchalter", false); }},
        {"Ansicht", "Verschiebbar", "0",
         [](const TStart &s, const TStart &) {
             const TZeile *z = s.finden(QStringLiteral("Main"), QStringLiteral("eigenschaft"), QStringLiteral("Verschiebbar"));
             return std::pair{z ? z->text : QStringLiteral("-"), z && z->text == QLatin1String("0")};
         }},
    };
    return w;
}

// Gives the settings for one of the two changed starts: the "Ansicht" rows for the second, the
// other rows for the first. The first start thus keeps the default bars while its fonts and
// buttons are checked.
QByteArray infText(bool zweiterStart)
{
    // Collecting by section first writes each heading once, even if the rows of a section are not
    // next to each other in the table.
    QMap<QString, QStringList> sektionen;
    for (const TWirkung &w : Wirkungen()) {
        const bool ansicht = qstrcmp(w.sektion, "Ansicht") == 0;
        if (ansicht == zweiterStart)
            sektionen[QString::fromLatin1(w.sektion)] << QString::fromLatin1(w.schluessel) + u'=' + QString::fromUtf8(w.wert);
    }
    QByteArray t;
    // For the first start this gives, among others, "[Allgemein]", "International=1" and
    // "Sprache=English", each ended by CR LF.
    for (auto it = sektionen.begin(); it != sektionen.end(); ++it)
        t += ("[" + it.key() + "]\r\n" + it.value().join(QStringLiteral("\r\n")) + "\r\n").toUtf8();
    return t;
}

// Three starts, each on a data root of its own: defaults, changed values, then bars off and window
// fixed. A start that failed ends the test, as the checks would have nothing to compare.
TEST(Einstellungswirkung, WasVarnixInfHaeltZeigtDasProgrammNachDemStart)
{
    const TStart vorgabe = starten(QByteArray());
    ASSERT_TRUE(vorgabe.fehler.isEmpty()) << vorgabe.fehler.toStdString();
    const TStart erster = starten(infText(false));
    ASSERT_TRUE(erster.fehler.isEmpty()) << erster.fehler.toStdString();
    const TStart zweiter = starten(infText(true));
    ASSERT_TRUE(zweiter.fehler.isEmpty()) << zweiter.fehler.toStdString();

    // the defaults show what the values change
    EXPECT_EQ(bereich(vorgabe, "PStatusBar", true).second, true);
    EXPECT_EQ(bereich(vorgabe, "PSchalter", true).second, true);

    std::cout << "Schlüssel | Wert | gezeigt\n";
    for (const TWirkung &w : Wirkungen()) {
        // This must split the rows as `infText` does, otherwise a row is checked against a start
        // that never got its value.
        const TStart &s = qstrcmp(w.sektion, "Ansicht") == 0 ? zweiter : erster;
        const auto [gezeigt, ok] = w.pruefen(s, vorgabe);
        std::cout << w.sektion << "/" << w.schluessel << " | " << w.wert << " | " << gezeigt.toStdString() << "\n";
        // An expectation rather than an assertion, so one wrong key does not keep the rest of the
        // table from being checked and printed.
        EXPECT_TRUE(ok) << w.sektion << "/" << w.schluessel << "=" << w.wert << " zeigte " << gezeigt.toStdString();
    }
}

} // namespace
