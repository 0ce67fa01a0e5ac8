// A throw from the lane to the board in the hall, all real processes on this PC: lane units of
// the lane simulator on a virtualcan bus, the main program in an X session (a team game of two
// saved teams started through its windows, info display 1 switched on), the relay it starts,
// and the display program (offscreen) on a TCP port of its own. Lane 1 throws one picture every
// few hundred ms; every program writes its steps to the timing trace (VARNIX_ZEITSPUR), and
// the throw's latency runs from the simulator's write to the display's repaint after the
// throw's last command. The floor is the pacing the programs must keep: one receive interval,
// one throw-polling interval, one relay send interval and one display message interval per
// command the throw sends, plus one display refresh.
#include "foundation/inifile.h"
#include "support/db/firebirdserver.h"
#include "support/xsitzung/xsitzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int Wuerfe = 50;           // thrown on lane 1, one set; the first ones fall before the game plays
constexpr int AbstandMs = 443;       // between two throws; no multiple of a timer interval, so
                                     // each throw meets the polling timers at another phase
constexpr double EmpfangMs = 50;     // [CanBus] CanEmpfangstimer
constexpr double AbfrageMs = 20;     // Timer2, the throw hand-on
constexpr double RelaisMs = 5;       // Varlink [Optionen] Sendetimer
constexpr double AnzeigeMs = 50;     // Anzeige [Programm] Timer
constexpr double BildMs = 16.7;      // one display refresh

struct TEreignis {
    qint64 ns;
    QByteArray was;
    long wert;
};

std::vector<TEreignis> spurLesen(const QString &datei)
{
    std::vector<TEreignis> l;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return l;
    for (const QByteArray &z : f.readAll().split('\n')) {
        const QList<QByteArray> t = z.split(' ');
        if (t.size() == 4)
            l.push_back({t[0].toLongLong(), t[2], t[3].toLong()});
    }
    std::stable_sort(l.begin(), l.end(), [](const TEreignis &a, const TEreignis &b) { return a.ns < b.ns; });
    return l;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double p99(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(v.size())))];
}

// The hops of one throw, in ms, along the way to the last command's repaint.
struct TWeg {
    double bus = 0, lesen = 0, uebergabe = 0, engine = 0, relais = 0, anzeige = 0, malen = 0;
    double relaisWarten = 0, anzeigeWarten = 0;   // first line in to last line out, per program
    int befehle = 0;
    double gesamt() const { return bus + lesen + uebergabe + engine + relais + anzeige + malen; }
};

// Each throw of lane 1 with every step found before the next throw.
std::vector<TWeg> wegeAuswerten(const std::vector<TEreignis> &l, qint64 ab)
{
    std::vector<TWeg> wege;
    std::vector<size_t> wuerfe;
    // lines waiting in the display's buffer before each event: a throw counts only when its
    // first line finds the buffer empty (not behind the game's first listing)
    std::vector<int> wartend(l.size());
    int n = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        wartend[i] = n;
        n = std::max(0, n + (l[i].was == "anzeige_ein") - (l[i].was == "anzeige_befehl"));
        if (l[i].was == "sim_wurf" && l[i].ns >= ab)
            wuerfe.push_back(i);
    }
    for (size_t k = 0; k < wuerfe.size(); ++k) {
        const size_t von = wuerfe[k];
        const size_t bis = k + 1 < wuerfe.size() ? wuerfe[k + 1] : l.size();
        auto erstes = [&](size_t ab, const char *was, long wert = -1) {
            for (size_t i = ab; i < bis; ++i)
                if (l[i].was == was && (wert < 0 || l[i].wert == wert))
                    return i;
            return bis;
        };
        const size_t da = erstes(von, "varnix_can_da");
        const size_t gelesen = erstes(da, "varnix_gelesen", 1 * 256 + 1);
        const size_t erfassen = erstes(gelesen, "varnix_wurf_erfassen", 1);
        const size_t erfasst = erstes(erfassen, "varnix_wurf_erfasst", 1);
        if (erfasst >= bis)
            continue;
        // the commands the throw sent to info display 1 and their way through relay and display
        int befehle = 0;
        for (size_t i = erfassen; i < erfasst; ++i)
            befehle += l[i].was == "varnix_varlink" && l[i].wert == 21;
        if (befehle == 0)
            continue;
        const size_t relaisEin = erstes(erfassen, "varlink_ein", 21);
        size_t relaisAus = bis, anzeigeEin = bis, anzeigeBefehl = bis;
        n = 0;
        for (size_t i = relaisEin; i < bis && n < befehle; ++i)
            if (l[i].was == "varlink_gesendet" && ++n == befehle)
                relaisAus = i;
        n = 0;
        for (size_t i = erfassen; i < bis && n < befehle; ++i)
            if (l[i].was == "anzeige_befehl" && ++n == befehle)
                anzeigeBefehl = i;
        anzeigeEin = erstes(erfassen, "anzeige_ein");
        if (anzeigeEin >= bis || wartend[anzeigeEin] > 0)
            continue;
        const size_t gemalt = anzeigeBefehl < bis ? erstes(anzeigeBefehl, "anzeige_gemalt") : bis;
        if (relaisAus >= bis || gemalt >= bis || anzeigeEin >= bis)
            continue;
        const auto ms = [&](size_t a, size_t b) { return static_cast<double>(l[b].ns - l[a].ns) / 1e6; };
        TWeg w;
        w.bus = ms(von, da);
        w.lesen = ms(da, gelesen);
        w.uebergabe = ms(gelesen, erfassen);
        w.engine = ms(erfassen, erfasst);
        w.relais = std::max(0.0, ms(erfasst, relaisAus));
        w.anzeige = ms(erfasst, anzeigeBefehl) - w.relais;
        w.malen = ms(anzeigeBefehl, gemalt);
        w.relaisWarten = ms(relaisEin, relaisAus);
        w.anzeigeWarten = ms(anzeigeEin, anzeigeBefehl);
        w.befehle = befehle;
        wege.push_back(w);
    }
    return wege;
}

const TMitglied Heim[] = {{"Anna", "Berg"}, {"Bernd", "Dorn"}, {"Carla", "Eck"}, {"Dieter", "Falk"}};
const TMitglied Gast[] = {{"Gabi", "Iser"}, {"Hans", "Jung"}, {"Ida", "Kern"}, {"Jan", "Lutz"}};

// Clicks what `passt` finds once it is there; empty when done.
QString klickeAuf(const TSitzung &s, const std::function<bool(const TWidget &)> &passt, const QString &was)
{
    const auto w = s.warteAuf(passt);
    return w && TSitzung::klicken(*w) ? QString() : was + QLatin1Char('\n') + s.text();
}

// The team game of the two saved teams, ready to start; empty when done.
QString mannschaftsspielAnlegen(const TSitzung &s)
{
    QString f = s.mannschaftsspielNeu();
    if (f.isEmpty())
        f = klickeAuf(s, [](const TWidget &x) {
            return x.fenster == QLatin1String("Navigation") && x.art == QLatin1String("eintrag")
                   && x.text == QLatin1String("Mannschaftsdaten");
        }, QStringLiteral("keine Seite Mannschaftsdaten"));
    return f.isEmpty() ? s.mannschaftenLaden(QStringLiteral("KSC1"), QString(), QStringLiteral("SVG1"), QString()) : f;
}

// "Anzeige" > "Infoanzeige" > "Einschalten"; empty when done.
QString infoanzeigeEinschalten(const TSitzung &s)
{
    QString f = klickeAuf(s, [](const TWidget &x) {
        return x.fenster == QLatin1String("Main") && x.art == QLatin1String("knopf") && x.name == QLatin1String("MBtnAnzeige") && x.aktiv;
    }, QStringLiteral("kein Knopf Anzeige"));
    for (const char *name : {"MInfoanz", "MInfoEinschalten"}) {
        if (!f.isEmpty())
            return f;
        const auto e = s.eintrag(QLatin1String(name));
        if (!e || !TSitzung::klicken(*e))
            return QStringLiteral("kein Eintrag ") + QLatin1String(name);
    }
    return f;
}

// The display program in a folder of its own (it reads Start.inf beside itself), offscreen.
QString anzeigeStarten(QProcess &p, const QString &ordner, quint16 port)
{
    QDir().mkpath(ordner);
    const QString ziel = ordner + QStringLiteral("/Anzeige");
    if (!QFile::copy(QStringLiteral(ANZEIGE_PROGRAMM), ziel))
        return QStringLiteral("Anzeige nicht kopiert");
    QFile::setPermissions(ziel, QFile::permissions(QStringLiteral(ANZEIGE_PROGRAMM)));
    IniFile start(ordner + QStringLiteral("/Start.inf"));
    start.writeInt(QStringLiteral("Tcp"), QStringLiteral("Port"), port);
    if (!start.save())
        return QStringLiteral("Start.inf nicht geschrieben");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(ziel, {});
    return p.waitForStarted(10000) ? QString() : QStringLiteral("Anzeige startet nicht");
}

void beenden(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
}

void BM_WurfBisTafel(benchmark::State &state)
{
    // The work folder in memory: the widget file the X session reads is written durably every
    // 200 ms on the program's window thread, which on a busy disk held a throw up to 400 ms.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    // the trace file: the one the caller names (kept, emptied first), else one in the work folder
    QString spur = qEnvironmentVariable("VARNIX_ZEITSPUR");
    if (spur.isEmpty())
        spur = lauf.arbeit.filePath(QStringLiteral("zeitspur.txt"));
    QFile::remove(spur);
    qputenv("VARNIX_ZEITSPUR", QFile::encodeName(spur));
    const auto fehler = [&](const QString &f) {
        if (f.isEmpty())
            return false;
        std::fprintf(stderr, "%s\n", qPrintable(f));
        state.SkipWithError(qPrintable(f.section(QLatin1Char('\n'), 0, 0)));
        return true;
    };
    const QString anzeigeOrdner = lauf.arbeit.filePath(QStringLiteral("anzeigepc"));
    const quint16 port = FreierPort();
    // sets of 50 throws, so that lane 1 throws all of its pictures in its first set
    QStringList sql = MannschaftZeilen("KSC1", "KSC Heim", {std::begin(Heim), std::end(Heim)})
                      + MannschaftZeilen("SVG1", "SV Gast", {std::begin(Gast), std::end(Gast)});
    sql << QStringLiteral("UPDATE KONFIG SET WERT = '200 Wurf' WHERE ART = 'Vorwahl' AND NAME = 'VorwWurf'")
        << QStringLiteral("COMMIT");
    if (fehler(w.wurzel.isEmpty() ? QStringLiteral("keine Datenwurzel") : QString())
        || fehler(TFirebirdServer::IsqlDatei(w.dbs.Db().DBClubdaten.Name(), sql.join(QStringLiteral(";\n"))))
        || fehler(TFirebirdServer::IsqlDatei(w.dbs.Db().DBClub.Name(),
                                             QStringLiteral("INSERT INTO MONITORADRESSE (ANZEIGEART, MONITOR, VERZEICHNIS, ADRESSE, PORT) "
                                                            "VALUES (1, 1, '%1', '127.0.0.1', '%2');\nCOMMIT")
                                                 .arg(anzeigeOrdner)
                                                 .arg(port))))
        return;
    {
        IniFile inf(w.inf());
        inf.writeBool(QStringLiteral("Anzeige"), QStringLiteral("InfoAnzeige"), true);
        IniFile varlink(QFileInfo(w.inf()).absolutePath() + QStringLiteral("/Varlink.inf"));
        varlink.writeString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Verzeichnis"), anzeigeOrdner);
        varlink.writeString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Adresse"), QStringLiteral("127.0.0.1"));
        varlink.writeInt(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Port"), port);
        if (fehler(inf.save() && varlink.save() ? QString() : QStringLiteral("Einstellungen nicht geschrieben")))
            return;
    }
    QProcess anzeige;
    QStringList bilder;
    const char *const muster[] = {"0x01FF", "0x0013", "0x0000", "0x0007", "0x00F0", "0x0101"};
    for (int i = 0; i < Wuerfe; ++i)
        bilder << QLatin1String(muster[i % 6]);
    if (fehler(anzeigeStarten(anzeige, anzeigeOrdner, port)) || fehler(lauf.fenstermanager()))
        return;
    lauf.bahnen.start(QStringLiteral(BAHNSIMULATOR_PROZESS),
                      {lauf.canUrl, QStringLiteral("0"), bilder.join(QLatin1Char(',')), QStringLiteral("280000"),
                       QString(), QString::number(AbstandMs), QStringLiteral("1")});
    if (fehler(lauf.bahnen.waitForStarted(5000) && XWarten([&] {
                   lauf.bahnen.waitForReadyRead(100);
                   return lauf.bahnen.readAllStandardOutput().contains("bereit");
               }, 10000)
                   ? QString()
                   : QStringLiteral("der Bahnsimulator wird nicht bereit"))
        || fehler(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w)))
        return;
    TSitzung s(lauf.standDatei);
    qint64 relais = 0;
    const auto aufraeumen = [&] {
        if (!relais)
            relais = KindprozessVon(lauf.varnix.processId(), "Varlink");
        beenden(lauf.varnix);
        if (relais > 0)
            ::kill(static_cast<pid_t>(relais), SIGKILL);
        beenden(anzeige);
    };
    const auto zaehlen = [&](const char *was) {
        int n = 0;
        for (const TEreignis &e : spurLesen(spur))
            n += e.was == was;
        return n;
    };
    if (fehler(s.anmelden()) || fehler(mannschaftsspielAnlegen(s)) || fehler(infoanzeigeEinschalten(s))
        || fehler(XWarten([&] { return zaehlen("anzeige_befehl") > 0; }, 30000) ? QString()
                                                                                : QStringLiteral("die Anzeige bekommt nichts")
                                                                                      + s.text())) {
        aufraeumen();
        return;
    }
    relais = KindprozessVon(lauf.varnix.processId(), "Varlink");
    // the throws that count start once the game plays and the board has its players
    if (fehler(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")))) {
        aufraeumen();
        return;
    }
    for (auto _ : state) {
        XWarten([&] { return zaehlen("sim_wurf") >= Wuerfe; }, (Wuerfe + 20) * AbstandMs);
        QThread::msleep(2000);
    }
    aufraeumen();

    const std::vector<TEreignis> l = spurLesen(spur);
    // the first throw that reached the engine of a playing lane and sent to the display, then on
    qint64 ab = 0;
    for (const TEreignis &e : l)
        if (e.was == "varnix_wurf_erfasst") {
            ab = e.ns;
            break;
        }
    std::vector<TWeg> wege = wegeAuswerten(l, ab);
    if (wege.size() < 10) {
        state.SkipWithError("zu wenige Würfe erreichten die Tafel");
        return;
    }
    std::vector<double> gesamt, befehle;
    std::map<const char *, std::vector<double>> hop;
    for (const TWeg &x : wege) {
        gesamt.push_back(x.gesamt());
        befehle.push_back(x.befehle);
        hop["Bus"].push_back(x.bus);
        hop["Lesen"].push_back(x.lesen);
        hop["Uebergabe"].push_back(x.uebergabe);
        hop["Engine"].push_back(x.engine);
        hop["Relais"].push_back(x.relais);
        hop["Anzeige"].push_back(x.anzeige);
        hop["Malen"].push_back(x.malen);
        hop["RelaisWarten"].push_back(x.relaisWarten);
        hop["AnzeigeWarten"].push_back(x.anzeigeWarten);
    }
    const double k = median(befehle);
    const double boden = EmpfangMs + AbfrageMs + RelaisMs + k * AnzeigeMs + BildMs;
    const double m = median(gesamt);
    state.counters["Median_ms"] = m;
    state.counters["P99_ms"] = p99(gesamt);
    state.counters["Boden_ms"] = boden;
    state.counters["Verhaeltnis"] = m / boden;
    state.counters["Befehle"] = k;
    state.counters["Wuerfe"] = static_cast<double>(wege.size());
    // each hop's median share of the median throw, and the longest waits against their intervals
    for (const char *h : {"Bus", "Lesen", "Uebergabe", "Engine", "Relais", "Anzeige", "Malen"})
        state.counters[std::string("Anteil_") + h] = m > 0 ? median(hop[h]) / m : 0;
    const auto laengste = [&](const char *h) { return *std::max_element(hop[h].begin(), hop[h].end()); };
    state.counters["Lesen_max_ms"] = laengste("Lesen");
    state.counters["Uebergabe_max_ms"] = laengste("Uebergabe");
    state.counters["RelaisWarten_max_ms"] = laengste("RelaisWarten");
    state.counters["AnzeigeWarten_max_ms"] = laengste("AnzeigeWarten");
    std::printf("Intervalle: Lesen %.0f ms, Übergabe %.0f ms, Relais %.0f ms je Befehl, Anzeige %.0f ms je Befehl\n",
                EmpfangMs, AbfrageMs, RelaisMs, AnzeigeMs);
    for (const char *h : {"Bus", "Lesen", "Uebergabe", "Engine", "Relais", "Anzeige", "Malen", "RelaisWarten", "AnzeigeWarten"})
        std::printf("  %-14s Median %7.2f ms  P99 %7.2f ms  max %7.2f ms\n", h, median(hop[h]), p99(hop[h]), laengste(h));
    state.SetIterationTime(m / 1000);
}
BENCHMARK(BM_WurfBisTafel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the program's windows need an X session: run again inside xvfb-run
    if (!XSitzungInnen()) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty()) {
            std::fprintf(stderr, "xvfb-run fehlt (Debian-Paket xvfb, scripts/setup)\n");
            return 1;
        }
        QStringList argumente{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24 -nolisten tcp"),
                              QCoreApplication::applicationFilePath()};
        argumente << QCoreApplication::arguments().mid(1);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNIX_XSITZUNG_INNEN"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(xvfb, argumente);
        if (!p.waitForStarted(10000) || !p.waitForFinished(600000)) {
            p.kill();
            p.waitForFinished(5000);
            return 1;
        }
        return p.exitCode();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
