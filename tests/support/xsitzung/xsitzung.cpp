/*
 * Plays a user at the program in an X session and checks what its windows show. TWurzel prepares
 * the club database and the ini files, and TXLauf starts the window manager, an optional lane
 * simulator and the program, in that order, and ends them. StandLesen turns a tab-separated state
 * file into widget records; TSitzung searches such records for a widget and sends clicks and keys
 * to its place through xdotool. Since the program reacts in its own time, steps poll the state
 * with XWarten instead of trusting a single look. Many steps return a text that is empty on
 * success and otherwise tells what was missing.
 */
#include "support/xsitzung/xsitzung.h"

#include "support/db/firebirdserver.h"
#include "support/db/freierport.h"
#include "app/main/programmstart.h"
#include "app/setup/assistentlogik.h"
#include "foundation/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>

namespace {

// Button texts carry the shortcut marker, so "&Ja" has to become "Ja" before dialogknopf can
// compare it with the wanted answer.
QString ohneKuerzel(QString t) { return t.remove(QLatin1Char('&')); }

// The window manager's check window on the root window; empty while none announces itself.
QString fenstermanagerKennung()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!p.waitForFinished(5000))
        return QString();
    const QString a = QString::fromLatin1(p.readAllStandardOutput());
    // xprop also prints a line when the property does not exist, so an answer counts only when it
    // names a window id.
    return a.contains(QLatin1String("window id")) ? a.trimmed() : QString();
}
// Starts the program until `bereit` holds within 30 s while it runs, at most three times (one
// that hangs on its way up on a loaded machine is killed and started again); empty when ready,
// else what each try did.
QString startenBisBereit(QProcess &p, const QString &programm, const QStringList &argumente, const std::function<bool()> &bereit)
{
    QString fehler;
    for (int versuch = 1; versuch <= 3; ++versuch) {
        p.start(programm, argumente);
        // A program that cannot be launched at all is not tried again; the three tries are for one
        // that launches and does not get ready.
        if (!p.waitForStarted(5000))
            return QStringLiteral("%1 startet nicht").arg(programm);
        if (XWarten([&] { return p.state() != QProcess::Running || bereit(); }, 30000) && p.state() == QProcess::Running)
            return QString();
        // The report is put together before the kill below, so state and error output are those of
        // the try itself and not of its forced end.
        fehler += QStringLiteral("%1 (Versuch %2): %3, Ende %4: %5\n")
                      .arg(programm)
                      .arg(versuch)
                      .arg(p.state() == QProcess::Running ? QStringLiteral("nicht bereit") : QStringLiteral("beendet"))
                      .arg(p.exitCode())
                      .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        // The same QProcess is used for the next try, and it can only start again once the old
        // process is gone.
        p.kill();
        p.waitForFinished(5000);
    }
    return fehler;
}
} // namespace

const QString XKennwort = QStringLiteral("plumbcrow");

// Fills the club database first, then creates the data root and writes the program's ini file. An
// empty canUrl leaves both CAN bus entries out of that file.
TWurzel::TWurzel(const QString &canUrl)
{
    TDatenbank &db = dbs.Db();
    ClubAnlegen(db);
    WurfvorwahlenAnlegen(db);
    BahnvorwahlenAnlegen(db);
    for (const char *art : {"Gruppe", "Klasse", "Spielart", "Probe"})
        WerteAnlegen(db, QString::fromLatin1(art), WerteVorgabe(QString::fromLatin1(art)));
    db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwWurf"), QStringLiteral("120 Wurf"));
    db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwProbe"), QStringLiteral("5 min."));
    // The same group and class that MannschaftZeilen gives to its teams.
    db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwGruppe"), QStringLiteral("Herren"));
    db.KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwKlasse"), QStringLiteral("Bundesliga"));
    // the schema level the wizard writes into a new club database
    if (!db.TabelleVorhanden(QStringLiteral("SETUP")))
        db.TabelleAnlegen(QStringLiteral("SETUP"));
    SetupVersionSchreiben(db, VarnixVersion);
    wurzel = dbs.ProgrammwurzelAnlegen();
    IniFile i(inf());
    if (!canUrl.isEmpty()) {
        i.writeInt(QStringLiteral("CanBus"), QStringLiteral("CanBusKarte"), 8);
        i.writeString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), canUrl);
    }
    i.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("BahnenAnzahl"), 4);
    for (const auto &[schluessel, wert] : LayoutVorgabeEintraege())
        i.writeInt(QStringLiteral("Anpassen"), schluessel, wert);
    i.save();
}

QString TWurzel::infoanzeigeEintragen(const QString &ordner, quint16 port)
{
    const QString adresse = TFirebirdServer::IsqlDatei(
        dbs.Db().DBClub.Name(), QStringLiteral("INSERT INTO MONITORADRESSE (ANZEIGEART, MONITOR, VERZEICHNIS, ADRESSE, PORT) "
                                               "VALUES (1, 1, '%1', '127.0.0.1', '%2');\nCOMMIT")
                                    .arg(ordner)
                                    .arg(port));
    if (!adresse.isEmpty())
        return adresse;
    IniFile i(inf());
    i.writeBool(QStringLiteral("Anzeige"), QStringLiteral("InfoAnzeige"), true);
    IniFile varlink(QFileInfo(inf()).absolutePath() + QStringLiteral("/Varlink.inf"));
    varlink.writeString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Verzeichnis"), ordner);
    varlink.writeString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Adresse"), QStringLiteral("127.0.0.1"));
    varlink.writeInt(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Port"), port);
    // Varlink.inf is saved only after the main file was saved, so the message names both.
    return i.save() && varlink.save() ? QString() : QStringLiteral("Varnix.inf oder Varlink.inf nicht geschrieben");
}

// Starts from the environment of the test process as it is now, so variables set there earlier
// with qputenv are passed on. The entries below change this copy only, not the test process.
QProcessEnvironment TWurzel::umgebung(const QString &plattform, const QString &stand) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    env.insert(QStringLiteral("VARNIX_WIDGETSTAND"), stand);
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    // Taken out so that the started program does not inherit it from the test process.
    env.remove(QString::fromLatin1(XSitzungInnenVariable));
    return env;
}

// A record is one line of nine fields: four texts, then x, y, width and height, then "1" for
// active. Fields ending in 10, 20, 100, 30, 1 give an active widget whose rectangle is 100 wide
// and starts at (10, 20). A file that cannot be opened gives an empty list, which callers see as a
// state without widgets.
QList<TWidget> StandLesen(const QString &datei)
{
    QList<TWidget> l;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    for (const QByteArray &z : f.readAll().split('\n')) {
        const QStringList t = QString::fromUtf8(z).split(QLatin1Char('\t'));
        // Drops the empty piece after the last newline and lines that are cut short. A text with a
        // tab in it would make ten fields, so its record would be dropped too.
        if (t.size() != 9)
            continue;
        l.push_back({t[0], t[1], t[2], t[3], QRect(t[4].toInt(), t[5].toInt(), t[6].toInt(), t[7].toInt()),
                     t[8] == QLatin1String("1")});
    }
    return l;
}

// Lists the records for failure messages, without the buttons and the areas.
QString StandText(const QList<TWidget> &l)
{
    QString s;
    for (const TWidget &w : l)
        if (w.art != QLatin1String("knopf") && w.art != QLatin1String("bereich"))
            s += QStringLiteral("  %1 %2 %3 \"%4\"\n").arg(w.fenster, w.art, w.name, w.text);
    return s;
}

// Sleeps between the checks and does not process Qt events, so a condition that waits for a
// QProcess has to pump it itself, for instance with waitForReadyRead. The condition is checked at
// least once, even with ms at 0; if that check takes less than a millisecond, a second one follows
// after the pause. Time is compared only between checks, so a slow condition can run past the
// limit.
bool XWarten(const std::function<bool()> &bedingung, int ms)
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

quint16 FreierPort() { return FreierTestport(); }

// A PDF ends with the marker %%EOF, so the file counts as written once its tail shows it. The file
// is opened anew for each check because it may still be growing or not exist yet.
bool PdfGeschrieben(const QString &pfad, int ms)
{
    return XWarten([&] {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly) || f.size() < 8)
            return false;
        // Only the last 32 bytes are read: 1000 bytes are read from 968 on, a file of 20 bytes
        // from the start. Trimming removes the line end that may follow the marker.
        f.seek(qMax<qint64>(0, f.size() - 32));
        return f.readAll().trimmed().endsWith("%%EOF");
    }, ms);
}

// Gives eleven statements, one for the team and ten for its player places. Places without a member
// get empty names, and members after the tenth are left out.
QStringList MannschaftZeilen(const char *kurzname, const char *name, const std::vector<TMitglied> &mitglieder)
{
    QStringList sql{QStringLiteral("INSERT INTO MANNSCHAFT (KURZNAME, NAME, GRUPPE, KLASSE) VALUES ('%1', '%2', "
                                   "'Herren', 'Bundesliga')").arg(QLatin1String(kurzname), QLatin1String(name))};
    for (int n = 1; n <= 10; ++n) {
        // With three members, n from 4 to 10 gives a null pointer here, which the arguments below
        // turn into empty strings.
        const TMitglied *m = n <= static_cast<int>(mitglieder.size()) ? &mitglieder[static_cast<size_t>(n - 1)] : nullptr;
        sql << QStringLiteral("INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, VORNAME, NAME) VALUES ('%1', %2, '%3', '%4')")
                   .arg(QLatin1String(kurzname))
                   .arg(n)
                   .arg(m ? QLatin1String(m->Vorname) : QLatin1String(""), m ? QLatin1String(m->Name) : QLatin1String(""));
    }
    return sql;
}

// Looks through /proc for a process with this name and parent and returns the first one found, or
// 0 if there is none. The name is the kernel's short one, which holds at most 15 characters, and
// it must not contain a space because the line is split at spaces.
qint64 KindprozessVon(qint64 eltern, const QByteArray &name)
{
    const QByteArray gesucht = '(' + name + ')';
    for (const QString &d : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const qint64 pid = d.toLongLong(&zahl);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // Folders such as /proc/sys are no processes and fail the number test. A process that
        // ended since the listing has no stat file any more and is passed over as well.
        if (!zahl || !stat.open(QIODevice::ReadOnly))
            continue;
        // The line starts with pid, name in brackets, state and parent: "42 (abc) S 17" matches
        // the name abc with the parent 17.
        const QList<QByteArray> f = stat.readAll().split(' ');
        if (f.size() > 3 && f[1] == gesucht && f[3].toLongLong() == eltern)
            return pid;
    }
    return 0;
}

// Reads the state once and returns a copy of the first match, so with several matches the order in
// the state decides.
std::optional<TWidget> TSitzung::finden(const std::function<bool(const TWidget &)> &passt) const
{
    for (const TWidget &w : stand())
        if (passt(w))
            return w;
    return std::nullopt;
}

std::optional<TWidget> TSitzung::warteAuf(const std::function<bool(const TWidget &)> &passt, int ms) const
{
    std::optional<TWidget> w;
    // The condition stores what it found, so w holds the match when the wait succeeds and stays
    // empty when the time runs out.
    XWarten([&] { return (w = finden(passt)).has_value(); }, ms);
    return w;
}

std::optional<TWidget> TSitzung::hauptknopf(const QString &name, int ms) const
{
    return widget(QStringLiteral("Main"), QStringLiteral("knopf"), name, ms);
}

// Only an active widget matches, so this also waits for a disabled one to become enabled. An empty
// window name matches any window, which eintrag uses for menu entries.
std::optional<TWidget> TSitzung::widget(const QString &fenster, const QString &art, const QString &name, int ms) const
{
    return warteAuf([&](const TWidget &w) {
        return (fenster.isEmpty() || w.fenster == fenster) && w.art == art && w.name == name && w.aktiv;
    }, ms);
}

std::optional<TWidget> TSitzung::eintrag(const QString &name, int ms) const
{
    return widget(QString(), QStringLiteral("eintrag"), name, ms);
}

// Looks for a text and an active button in the same window, so the answer belongs to the message.
// An empty textteil fits any text, which beenden uses for questions it does not know.
std::optional<TWidget> TSitzung::dialogknopf(const QString &textteil, const QString &knopf, int ms) const
{
    std::optional<TWidget> k;
    XWarten([&] {
        // Text and button are taken from one reading; with two readings the message could close or
        // change in between.
        const QList<TWidget> l = stand();
        for (const TWidget &t : l) {
            // The main and child windows are passed over, so that the same words shown there are
            // not taken for a message.
            if (t.art != QLatin1String("text") || !t.text.contains(textteil) || t.fenster == QLatin1String("Main")
                || t.fenster == QLatin1String("Kind"))
                continue;
            for (const TWidget &b : l)
                if (b.fenster == t.fenster && b.art == QLatin1String("knopf") && ohneKuerzel(b.text) == knopf && b.aktiv) {
                    k = b;
                    return true;
                }
        }
        return false;
    }, ms);
    return k;
}

// The program's state carries a running number in the name of its "stand" record. Without such a
// record the result is 0, so any positive number counts as newer.
qint64 TSitzung::standNummer() const
{
    const auto n = finden([](const TWidget &x) { return x.art == QLatin1String("stand"); });
    return n ? n->name.toLongLong() : 0;
}

bool TSitzung::neuerStand(qint64 nach, int ms) const
{
    return XWarten([&] { return standNummer() > nach; }, ms);
}

bool TSitzung::fensterAktiv(const QString &fenster, int ms) const
{
    return warteAuf([&](const TWidget &x) { return x.fenster == fenster && x.art == QLatin1String("fenster") && x.aktiv; }, ms)
        .has_value();
}

bool TSitzung::fokusAuf(const QString &name, int ms) const
{
    return warteAuf([&](const TWidget &x) { return x.art == QLatin1String("fokus") && x.name == name && x.aktiv; }, ms).has_value();
}

// A field without a name is recognised by its rectangle, which therefore has to be the same as
// when the field was looked up.
bool TSitzung::fokusAuf(const TWidget &feld, int ms) const
{
    return warteAuf([&](const TWidget &x) {
        return x.art == QLatin1String("fokus") && x.aktiv && x.name == feld.name && (!feld.name.isEmpty() || x.r == feld.r);
    }, ms).has_value();
}

// Clicks up to five times until knopf finds nothing more. Each round asks knopf again, so a button
// that has moved is clicked at its new place.
bool TSitzung::klickenBisWeg(const std::function<std::optional<TWidget>()> &knopf) const
{
    // The button has to be there at the start; otherwise a button that never appeared would count
    // as clicked away.
    std::optional<TWidget> k = knopf();
    if (!k)
        return false;
    // a box takes input once it is the active window
    fensterAktiv(k->fenster, 20000);
    for (int i = 0; i < 5 && k; ++i) {
        if (!klicken(*k))
            return false;
        // gone once a state written after the click no longer shows it; still there ten states
        // on (two seconds of the program's own time), the click came too early: again. No new
        // state at all: the program has ended (or hangs, which the next step shows).
        const qint64 nr = standNummer();
        if (!neuerStand(nr, 10000))
            return true;
        // With state 120 read after the click, this ends when the button is gone or from state 131
        // on. In the second case k still holds the button and the loop clicks again.
        XWarten([&] {
            const qint64 jetzt = standNummer();
            k = knopf();
            return !k || jetzt > nr + 10;
        }, 30000);
    }
    return !k;
}

QString TSitzung::antworten(const QString &textteil, const QString &antwort, int ms) const
{
    if (!dialogknopf(textteil, antwort, ms))
        return QStringLiteral("keine Meldung \"%1\" mit \"%2\"\n").arg(textteil, antwort) + text();
    // The first search had ms to wait for the message to appear. Here the time is 0, because a
    // button that is gone must be noticed quickly and not after another full wait.
    if (!klickenBisWeg([&] { return dialogknopf(textteil, antwort, 0); }))
        return QStringLiteral("die Meldung \"%1\" bleibt nach \"%2\"\n").arg(textteil, antwort) + text();
    return QString();
}

// Finds a field by the label to its left. The label's place is read once, so the window should no
// longer move, and each of the two searches may take up to ms.
std::optional<TWidget> TSitzung::feldNeben(const QString &fenster, const QString &beschriftung, int ms) const
{
    const auto l = warteAuf([&](const TWidget &x) { return x.fenster == fenster && x.art == QLatin1String("text") && x.text == beschriftung; }, ms);
    if (!l)
        return std::nullopt;
    return warteAuf([&](const TWidget &x) {
        // Same row means that the centres differ by less than 12 pixels: with the label's centre
        // at y 100, a field at 111 fits and one at 112 does not. If several fit, the first in the
        // state is taken, not the nearest.
        return x.fenster == fenster && x.art == QLatin1String("feld") && x.aktiv && x.r.x() > l->r.x()
               && qAbs(x.r.center().y() - l->r.center().y()) < 12;
    }, ms);
}

QString TSitzung::knopfUndAntwort(const QString &knopf, const QString &textteil, const QString &antwort) const
{
    const auto k = hauptknopf(knopf);
    if (!k || !klicken(*k))
        return QStringLiteral("kein Knopf %1\n").arg(knopf) + text();
    const QString f = antworten(textteil, antwort);
    return f.isEmpty() ? f : QStringLiteral("nach %1: ").arg(knopf) + f;
}

QString TSitzung::anmeldefensterAusfuellen(const QString &name, const QString &kennwort) const
{
    const auto feld = [&](const char *n) {
        return warteAuf([&](const TWidget &x) {
            return x.fenster == QLatin1String("Login") && x.art == QLatin1String("feld") && x.name == QLatin1String(n);
        }, 30000);
    };
    // a new name clears the password: the name first, the password after it, and both still
    // there before "Login"
    bool beide = false;
    // Each field was checked when it was filled, but filling one can change the other. Both are
    // therefore read again at the end of a round, and if one is wrong the next round starts over
    // with the name.
    for (int versuch = 0; versuch < 3 && !beide; ++versuch) {
        const auto n = feld("CAnmeldename");
        if (!n)
            return QStringLiteral("kein Anmeldefenster\n") + text();
        if (!eintragen(*n, name))
            return QStringLiteral("der Name kommt im Anmeldefenster nicht an\n") + text();
        const auto k = feld("EPasswort");
        if (!k)
            return QStringLiteral("kein Kennwortfeld\n") + text();
        if (!eintragen(*k, kennwort))
            return QStringLiteral("das Kennwort kommt im Anmeldefenster nicht an\n") + text();
        beide = feldZeigt(QStringLiteral("Login"), QStringLiteral("CAnmeldename"), name, 0)
                && feldZeigt(QStringLiteral("Login"), QStringLiteral("EPasswort"), kennwort, 0);
    }
    if (!beide)
        return QStringLiteral("Name und Kennwort stehen nicht zugleich im Anmeldefenster\n") + text();
    const auto login = warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Login") && x.name == QLatin1String("BtnLogin"); });
    if (!login || !klicken(*login))
        return QStringLiteral("kein Login-Knopf\n") + text();
    return QString();
}

QString TSitzung::anmelden(const QString &name, const QString &kennwort) const
{
    if (const QString f = anmeldefensterAusfuellen(name, kennwort); !f.isEmpty())
        return f;
    // Logged in takes two signs: the match button of the main window is active, and no record of
    // the login window is left in the state.
    if (!hauptknopf(QStringLiteral("MBtnWettkampf"))
        || !XWarten([&] { return !finden([](const TWidget &x) { return x.fenster == QLatin1String("Login"); }); }, 30000))
        return QStringLiteral("nicht angemeldet\n") + text();
    // clicks go where the state says only once the window manager has placed the main window
    fensterStehtStill(QStringLiteral("Main"));
    return QString();
}

bool TSitzung::fensterStehtStill(const QString &fenster) const
{
    // the same place in five new states of the program (a state read twice counts once)
    QRect zuletzt;
    // No state has the number -1, so the first one read is always looked at, even one without a
    // number, which counts as 0.
    qint64 nummer = -1;
    int gleich = 0;
    return XWarten([&] {
        const QList<TWidget> l = stand();
        qint64 n = 0;
        std::optional<TWidget> m;
        for (const TWidget &x : l) {
            if (x.art == QLatin1String("stand"))
                n = x.name.toLongLong();
            else if (x.fenster == fenster && x.art == QLatin1String("fenster"))
                m = x;
        }
        // The polling can be quicker than the program writes; a state already seen says nothing
        // about standing still.
        if (n == nummer)
            return false;
        // The first sighting differs from the empty rectangle and gives 0, and four equal ones
        // after it give 4, five states in all. A move or a missing window starts the count again.
        gleich = m && m->r == zuletzt ? gleich + 1 : 0;
        zuletzt = m ? m->r : QRect();
        nummer = n;
        return gleich >= 4;
    }, 20000);
}

// The first name is a button of the main window, the others are menu entries that appear one after
// another. The message gives the path up to the step that failed, such as "A > B" when B is
// missing.
QString TSitzung::menuepfad(const QStringList &namen) const
{
    for (int i = 0; i < namen.size(); ++i) {
        const auto k = i == 0 ? hauptknopf(namen[i]) : eintrag(namen[i]);
        if (!k || !klicken(*k))
            return QStringLiteral("nicht da: %1\n").arg(namen.mid(0, i + 1).join(QStringLiteral(" > "))) + text();
    }
    return QString();
}

QString TSitzung::mannschaftsspielNeu() const
{
    const auto wettkampf = hauptknopf(QStringLiteral("MBtnWettkampf"));
    if (!wettkampf || !klicken(*wettkampf))
        return QStringLiteral("nicht angemeldet\n") + text();
    const auto neu = eintrag(QStringLiteral("MSpielNeu"));
    if (!neu || !klicken(*neu))
        return QStringLiteral("kein Eintrag \"neues Mannschaftsspiel\"\n") + text();
    return QString();
}

// Clicks the team field, double-clicks the team in the list that opens and answers the question
// with "Ja". The row only has to contain kurzname and the first such row is taken, so short names
// should not be part of one another.
QString TSitzung::mannschaftLaden(const QString &feld, const QString &kurzname, const QString &frage,
                                  const QString &spielerfeld, const QString &spieler) const
{
    const auto f = widget(QStringLiteral("Kind"), QStringLiteral("feld"), feld);
    if (!f || !klicken(*f))
        return QStringLiteral("kein Feld ") + feld + QLatin1Char('\n') + text();
    const auto zeile = warteAuf([&](const TWidget &x) {
        return x.fenster == QLatin1String("Liste") && x.art == QLatin1String("zeile") && x.text.contains(kurzname);
    });
    if (!zeile || !doppelklicken(*zeile))
        return QStringLiteral("die Mannschaftsliste zeigt ") + kurzname + QStringLiteral(" nicht\n") + text();
    if (const QString a = antworten(frage, QStringLiteral("Ja")); !a.isEmpty())
        return a;
    // Without a player to look for, the load counts as done once the question has been answered.
    if (spielerfeld.isEmpty() || spieler.isEmpty())
        return QString();
    const auto name = warteAuf([&](const TWidget &x) {
        return x.fenster == QLatin1String("Kind") && x.name == spielerfeld && x.text == spieler;
    });
    return name ? QString() : QStringLiteral("die Spieler von ") + kurzname + QStringLiteral(" fehlen\n") + text();
}

// The guest team is loaded only after the home team is in. The two questions differ: only the one
// for the home team mentions the match settings.
QString TSitzung::mannschaftenLaden(const QString &heim, const QString &heimSpieler, const QString &gast,
                                    const QString &gastSpieler) const
{
    if (QString f = mannschaftLaden(QStringLiteral("EHeimMannschBez"), heim, QStringLiteral("Mannschaft mit Spieleinstellungen laden ?"),
                                    QStringLiteral("EHeimName1"), heimSpieler);
        !f.isEmpty())
        return f;
    return mannschaftLaden(QStringLiteral("EGastMannschBez"), gast, QStringLiteral("Mannschaft laden ?"), QStringLiteral("EGastName1"),
                           gastSpieler);
}

// The menu entry can still be disabled at first. The menu is therefore opened, looked at and
// closed again until the entry is active, for at most 60 seconds or until a message says that
// something is not switched on.
QString TSitzung::bahnenfensterZeigen() const
{
    std::optional<TWidget> e;
    const bool offen = XWarten([&] {
        if (finden([](const TWidget &x) { return x.art == QLatin1String("text") && x.text.contains(QStringLiteral("nicht eingeschaltet")); }))
            return true;   // fails below with the screen's texts
        const auto bahnenMenue = hauptknopf(QStringLiteral("MBtnBahnen"), 2000);
        if (!bahnenMenue || !klicken(*bahnenMenue))
            return false;
        // Uses warteAuf and not eintrag because a disabled entry has to be found as well: it shows
        // that the menu is open and has to be tried again later.
        e = warteAuf([](const TWidget &x) { return x.art == QLatin1String("eintrag") && x.name == QLatin1String("MBahnenAnzeigen"); }, 3000);
        if (e && e->aktiv)
            return true;
        // The menu must be gone from the state before the next round, which begins with a click on
        // the menu button.
        taste(QStringLiteral("Escape"));
        XWarten([&] { return !finden([](const TWidget &x) { return x.fenster == QLatin1String("Menue"); }); }, 3000);
        return false;
    }, 60000);
    if (!offen || !e || !e->aktiv || !klicken(*e))
        return QStringLiteral("Bahnen anzeigen nicht möglich\n") + text();
    return QString();
}

// One try without a look at the result; eintragen is the variant that checks and repeats. Ctrl+A
// selects the old content so that typing replaces it. An empty text has no keys to type, so
// BackSpace deletes the selection.
bool TSitzung::eingeben(const TWidget &feld, const QString &text)
{
    return klicken(feld) && xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}) && (text.isEmpty() ? taste(QStringLiteral("BackSpace")) : tippen(text));
}

bool TSitzung::feldZeigt(const QString &fenster, const QString &name, const QString &text, int ms) const
{
    return warteAuf([&](const TWidget &x) {
        return x.fenster == fenster && x.art == QLatin1String("feld") && x.name == name && x.text == text;
    }, ms).has_value();
}

bool TSitzung::feldZeigt(const TWidget &feld, const QString &text, int ms) const
{
    // a field without a name is known by its place
    return warteAuf([&](const TWidget &x) {
        return x.fenster == feld.fenster && x.art == feld.art && x.name == feld.name && (!feld.name.isEmpty() || x.r == feld.r)
               && x.text == text;
    }, ms).has_value();
}

// Clicks, waits for the focus, types and then waits until the field shows the wanted text, up to
// four times. A missing focus or a wrong content uses up a try, while a failing xdotool call ends
// the whole attempt.
bool TSitzung::eintragen(const TWidget &feld, const QString &text, const QString &erwartet) const
{
    // A null erwartet means that the field shows what was typed. An empty string that is not null
    // is a real expectation, a field that ends up empty.
    const QString soll = erwartet.isNull() ? text : erwartet;
    for (int versuch = 0; versuch < 4; ++versuch) {
        // where the field is now, once enabled (one without a name stays where it was); keys go
        // to it once it has the focus in the active window
        const TWidget f = feld.name.isEmpty() ? feld : widget(feld.fenster, feld.art, feld.name, 10000).value_or(feld);
        if (!klicken(f))
            return false;
        if (!fokusAuf(f, 10000))
            continue;
        if (!xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")})
            || !(text.isEmpty() ? taste(QStringLiteral("BackSpace")) : tippen(text)))
            return false;
        if (feldZeigt(f, soll, 10000))
            return true;
    }
    return false;
}

// False when the program is not installed, takes longer than ten seconds or reports failure.
// TXLauf also uses the exit code as an answer, for a search that finds no window.
bool TSitzung::xdotool(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

bool TSitzung::klickenBei(const QPoint &p, const QStringList &klick)
{
    // one connection: the server moves the pointer before the button goes down, and the program
    // gets the motion before the press (mousemove --sync would hang with the pointer already there)
    return xdotool(QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                               QStringLiteral("click")}
                   + klick);
}

bool TSitzung::klicken(const TWidget &w)
{
    // xdotool moves the pointer in screen coordinates, so the rectangles in the state have to be
    // screen coordinates too.
    return klickenBei(w.r.center(), {QStringLiteral("1")});
}

bool TSitzung::doppelklicken(const TWidget &w)
{
    // Options come before the button number: two clicks with button 1, sent by one call so that
    // they follow each other closely enough for a double click.
    return klickenBei(w.r.center(), {QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
}

bool TSitzung::tippen(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool TSitzung::taste(const QString &name)
{
    return xdotool({QStringLiteral("key"), name});
}

// The bus address gets its free port here, before anything runs, because the data root and the
// simulator have to be given the same one.
TXLauf::TXLauf(QString fenstermanagerName)
    : standDatei(arbeit.filePath(QStringLiteral("widgets.txt"))), bahnenProtokoll(arbeit.filePath(QStringLiteral("bahnen.txt"))),
      canUrl(QStringLiteral("tcp://127.0.0.1:%1/can0").arg(FreierPort())), m_fenstermanager(std::move(fenstermanagerName))
{
}

TXLauf::~TXLauf()
{
    // The program goes first and the session bus last, so each process ends before the ones it may
    // still be using.
    for (QProcess *p : {&varnix, &bahnen, &feld, &wm, &bus})
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
}

QString TXLauf::fenstermanager()
{
    // the window managers of the sessions, the first installed one by default; xfwm4 reads its
    // settings over a session bus
    static const struct {
        const char *name, *argument;
        bool bus;
    } bekannt[] = {{"openbox", "--sm-disable", false}, {"xfwm4", "--compositor=off", true}};
    QString programm, argument;
    bool mitBus = false;
    for (const auto &b : bekannt) {
        // With a name given, the other entries are skipped, and an unknown name leaves programm
        // empty. Without a name, xfwm4 is looked for only if openbox is not installed.
        if (!m_fenstermanager.isEmpty() && m_fenstermanager != QLatin1String(b.name))
            continue;
        programm = QStandardPaths::findExecutable(QLatin1String(b.name));
        argument = QLatin1String(b.argument);
        mitBus = b.bus;
        if (!programm.isEmpty())
            break;
    }
    if (programm.isEmpty())
        return QStringLiteral("kein Fenstermanager (%1): scripts/setup")
            .arg(m_fenstermanager.isEmpty() ? QStringLiteral("openbox, xfwm4") : m_fenstermanager);
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool fehlt: scripts/setup");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A settings folder inside the run's own working folder keeps the user's window manager
    // settings out of the session.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), arbeit.filePath(QStringLiteral("xdg")));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    if (mitBus) {
        // a bus of the session's own, ended with it (the settings service it starts ends with it)
        bus.setProcessEnvironment(env);
        // Without forking, the bus stays a child process that the destructor can end. The address
        // goes to standard output, where it is read below.
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray adresse;
        // The address may arrive in pieces, so the output is collected until the line end shows
        // that it is complete.
        if (!bus.waitForStarted(5000)
            || !XWarten([&] { bus.waitForReadyRead(100); adresse += bus.readAllStandardOutput(); return adresse.contains('\n'); }, 20000))
            return QStringLiteral("kein Sitzungsbus (dbus-daemon) für %1").arg(programm);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(adresse.trimmed()));
    }
    wm.setProcessEnvironment(env);
    // it runs once it announces itself on the root window
    const QString f = startenBisBereit(wm, programm, {argument}, [] { return !fenstermanagerKennung().isEmpty(); });
    return f.isEmpty() ? f : QStringLiteral("der Fenstermanager läuft nicht:\n") + f;
}

QString TXLauf::benachrichtigungsfeld()
{
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (trayer.isEmpty())
        return QStringLiteral("kein Benachrichtigungsfeld (trayer): scripts/setup");
    // its panel is shown once it owns the tray
    const QString f = startenBisBereit(
        feld, trayer,
        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("left"), QStringLiteral("--widthtype"),
         QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"), QStringLiteral("true"),
         QStringLiteral("--transparent"), QStringLiteral("false")},
        [&] {
            // The search fails until this process has a visible window. The process id is asked
            // for on each check because a second try runs under a new one.
            return TSitzung::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                      QString::number(feld.processId())});
        });
    return f.isEmpty() ? f : QStringLiteral("das Benachrichtigungsfeld erscheint nicht:\n") + f;
}

// Starts the simulator on the run's bus address and returns once it reports ready. Its log goes to
// the file that bahnrahmen reads.
QString TXLauf::bahnsimulator(const QString &programm, const QString &satzbilder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BAHNSIMULATOR_PROTOKOLL"), bahnenProtokoll);
    bahnen.setProcessEnvironment(env);
    // the lane units outlive the longest journey
    bahnen.start(programm, {canUrl, QStringLiteral("0"), QString(), QStringLiteral("280000"), satzbilder});
    if (!bahnen.waitForStarted(5000))
        return QStringLiteral("der Bahnsimulator startet nicht");
    if (!XWarten([&] { bahnen.waitForReadyRead(100); return bahnen.readAllStandardOutput().contains("bereit"); }, 30000))
        return QStringLiteral("der Bahnsimulator wird nicht bereit");
    return QString();
}

// The lines logged so far; a file that is missing and one that is still empty both give an empty
// list.
QStringList TXLauf::bahnrahmen() const
{
    QFile f(bahnenProtokoll);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       : QStringList();
}

QString TXLauf::programm(const QString &programm, const TWurzel &w)
{
    varnix.setProcessEnvironment(w.umgebung(QStringLiteral("xcb"), standDatei));
    // The program's output goes straight to that of the test, so nobody has to read a pipe, which
    // could fill up and block the program.
    varnix.setProcessChannelMode(QProcess::ForwardedChannels);
    varnix.start(programm, {});
    // Says only that the process exists. Its windows may come much later, so the next step has to
    // wait for a widget.
    return varnix.waitForStarted(10000) ? QString() : QStringLiteral("das Programm startet nicht");
}

QString TXLauf::starten(const TWurzel &w, const QString &programm, const QString &simulator, const QString &satzbilder)
{
    if (w.wurzel.isEmpty())
        return QStringLiteral("keine Datenwurzel");
    // Each step runs only if the one before it succeeded, and the first error is returned. An
    // empty simulator path leaves out the lanes.
    QString f = fenstermanager();
    if (f.isEmpty() && !simulator.isEmpty())
        f = bahnsimulator(simulator, satzbilder);
    // The parameter hides the method of the same name, hence the this pointer.
    return f.isEmpty() ? this->programm(programm, w) : f;
}

// Each round deals with one thing on the screen and then gives the program two seconds to end.
// Open messages come before the exit button. The question about ending must be tested before the
// general "Nein" case, which would otherwise refuse it and keep the program running.
bool TXLauf::beenden(const TSitzung &s, int ms)
{
    return XWarten([&] {
        if (const auto ok = s.dialogknopf(QStringLiteral("solange ein Wettkampf läuft"), QStringLiteral("Ok"), 200)) {
            TSitzung::klicken(*ok);
        } else if (const auto ja = s.dialogknopf(QStringLiteral("Programm wirklich beenden ?"), QStringLiteral("Ja"), 200)) {
            TSitzung::klicken(*ja);
        } else if (const auto nein = s.dialogknopf(QString(), QStringLiteral("Nein"), 200)) {
            // Printed because this branch answers a question that the test did not expect, and its
            // text would otherwise be lost.
            std::cout << "Frage beantwortet mit Nein:\n" << s.text().toStdString();
            TSitzung::klicken(*nein);
        } else if (const auto b = s.hauptknopf(QStringLiteral("BtnProgrammEnde"), 200)) {
            TSitzung::klicken(*b);
        }
        return varnix.waitForFinished(2000);
    }, ms);
}

