// Bahnsimulator: lane units on a virtualcan bus, for trying the program without lanes. Runs until
// it is stopped (Ctrl+C, SIGTERM).
#include "apps/bahnsimulator/bahnenambus.h"

#include "foundation/datenwurzel.h"
#include "foundation/inifile.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected pair of sockets: the signal handler writes to [0], the event loop watches [1].
int g_signalFd[2] = {-1, -1};

// Runs in signal context, where Qt calls are not allowed but write is. The byte only wakes the
// event loop, which does the actual quitting; a failed write could not be handled here, so its
// result is dropped.
void signalEmpfangen(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFd[0], &c, 1);
}

const char *const Hilfe =
    "Aufruf: Bahnsimulator [Angaben]\n"
    "Simulierte Bahneinheiten an einem virtuellen CAN-Bus. Sie melden sich wie die Bahnen,\n"
    "spielen die Sätze, die Varnix vorgibt, und laufen, bis das Programm beendet wird (Strg+C).\n"
    "\n"
    "  --bus <Adresse>        der virtuelle CAN-Bus (Vorgabe: can0, das ist tcp://localhost:35468/can0)\n"
    "  --bahnen <Anzahl>      so viele Bahnen, 1 bis 16 (Vorgabe: 4)\n"
    "  --steuerung <Art>      Bahnsteuerung 0 bis 4 (Vorgabe: [Bahnsteuerung] Steuerung aus Varnix.inf,\n"
    "                         ohne die Datei 0)\n"
    "  --bilder <Kegel,…>     die Kegelbilder der Würfe eines Satzes der Reihe nach, als Bitmasken\n"
    "                         (Vorgabe: 0x1FF,0x007: erst alle neun, dann drei Kegel)\n"
    "  --takt <ms>            Zeit zwischen zwei Würfen (Vorgabe: 120)\n"
    "  --hilfe                dieser Text\n";

} // namespace

// Exit codes: 0 after a normal stop or the help text, 1 when the socket pair cannot be made, 2 for
// a bad argument or a bad setting in the file, 3 when the bus cannot be reached, 4 when the
// connection was lost while running.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // the bus plugin's own chatter stays out of the simulator's German messages
    QLoggingCategory::setFilterRules(QStringLiteral("qt.canbus*.debug=false\nqt.canbus*.info=false"));
    QTextStream aus(stdout);
    QTextStream err(stderr);
    TBahnenAmBusOptionen o;
    o.Bus = QStringLiteral("can0");
    o.Bahnen = 4;
    // Defaults go in before the arguments are read. A later --bilder replaces this list rather
    // than adding to it, since BilderLesen clears it first.
    BilderLesen(QStringLiteral("0x1FF,0x007"), o.Satzbilder);

    bool steuerungAngegeben = false;
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); ++i) {
        const QString &name = a[i];
        if (name == QLatin1String("--hilfe") || name == QLatin1String("-h") || name == QLatin1String("--help")) {
            aus << Hilfe;
            return 0;
        }
        const bool mitWert = name == QLatin1String("--bus") || name == QLatin1String("--bahnen")
                             || name == QLatin1String("--steuerung") || name == QLatin1String("--bilder")
                             || name == QLatin1String("--takt");
        // Unknown names are turned away before a value is taken, so the last branch of the chain
        // below can only be --takt.
        if (!mitWert) {
            err << "Bahnsimulator: unbekannte Angabe \"" << name << "\" (--hilfe zeigt die Angaben)\n";
            return 2;
        }
        if (i + 1 >= a.size()) {
            err << "Bahnsimulator: zu " << name << " fehlt der Wert\n";
            return 2;
        }
        // Takes the next argument as it stands, even one that looks like an option: "--bus --takt"
        // sets the bus to "--takt".
        const QString wert = a[++i];
        bool ok = true;
        if (name == QLatin1String("--bus")) {
            o.Bus = wert;
        } else if (name == QLatin1String("--bahnen")) {
            o.Bahnen = wert.toInt(&ok);
            // A count such as 17 is refused here with a message, whereas TBahnenAmBus would
            // quietly limit it to 16.
            ok = ok && o.Bahnen >= 1 && o.Bahnen <= 16;
        } else if (name == QLatin1String("--steuerung")) {
            o.Steuerung = wert.toInt(&ok);
            ok = ok && o.Steuerung >= 0 && o.Steuerung <= 4;
            // Keeps the settings file from being consulted further down, even when the given value
            // is 0.
            steuerungAngegeben = true;
        } else if (name == QLatin1String("--bilder")) {
            // A text such as "," reads without error but holds no picture, and without pictures no
            // throws would be made.
            ok = BilderLesen(wert, o.Satzbilder) && !o.Satzbilder.isEmpty();
        } else {
            o.Takt = wert.toInt(&ok);
            ok = ok && o.Takt >= 1;
        }
        if (!ok) {
            err << "Bahnsimulator: ungültiger Wert \"" << wert << "\" zu " << name << "\n";
            return 2;
        }
    }

    // the lanes speak the control variant the program was set up for
    if (!steuerungAngegeben) {
        const QString datei = VarnixEinstellungsordner() + QStringLiteral("/Varnix.inf");
        const IniFile ini(datei);
        // Without the file the variant stays 0, the default of the options; with the file but
        // without the entry, readInt returns the 0 passed as its default.
        if (ini.exists()) {
            const int v = ini.readInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("Steuerung"), 0);
            // The same range as for --steuerung, so a value from the file cannot get past the
            // check.
            if (v < 0 || v > 4) {
                err << "Bahnsimulator: ungültige Bahnsteuerung " << v << " in " << datei << "\n";
                return 2;
            }
            o.Steuerung = v;
            aus << "Bahnsimulator: Bahnsteuerung " << v << " aus " << datei << Qt::endl;
        }
    }

    // Ctrl+C and SIGTERM end the event loop, so the bus is left cleanly
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) != 0)
        return 1;
    QSocketNotifier signale(g_signalFd[1], QSocketNotifier::Read);
    // Runs as ordinary code in the event loop, so quit may be called. The byte has to be read,
    // otherwise the notifier would keep firing.
    QObject::connect(&signale, &QSocketNotifier::activated, &app, [&] {
        char c;
        [[maybe_unused]] const ssize_t n = ::read(g_signalFd[1], &c, 1);
        app.quit();
    });
    // Installed only after the sockets and the notifier exist: a signal that arrives from here on
    // finds a valid descriptor to write to.
    struct sigaction sa {};
    sa.sa_handler = signalEmpfangen;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are restarted where possible instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    // The options are copied, so o stays valid for the messages below.
    TBahnenAmBus bahnen(o);
    // Connected before Verbinden is called, because Bereit can already be emitted inside it.
    QObject::connect(&bahnen, &TBahnenAmBus::Bereit, &app, [&] {
        aus << "Bahnsimulator: Bahnen 1 bis " << o.Bahnen << " am Bus " << o.Bus << " bereit (beenden mit Strg+C)"
            << Qt::endl;
    });
    int ergebnis = 0;
    // The connection is kept so that it can be cut after the event loop has ended.
    const QMetaObject::Connection getrennt = QObject::connect(&bahnen, &TBahnenAmBus::Getrennt, &app, [&] {
        err << "Bahnsimulator: die Verbindung zum Bus " << o.Bus << " ist getrennt" << Qt::endl;
        ergebnis = 4;
        app.quit();
    });
    QString fehler;
    if (!bahnen.Verbinden(fehler)) {
        err << "Bahnsimulator: der Bus " << o.Bus << " ist nicht erreichbar: " << fehler << Qt::endl;
        return 3;
    }
    app.exec();
    // From here on a disconnect is intended and must neither print the error nor turn the exit
    // code into 4.
    QObject::disconnect(getrennt);
    bahnen.Trennen();
    aus << "Bahnsimulator beendet" << Qt::endl;
    return ergebnis;
}
