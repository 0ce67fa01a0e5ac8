/*
 * Turns SIGTERM and SIGINT into an orderly end of the program. The handler puts the signal number
 * into a pipe, the notifier wakes the event loop, and lesen emits Empfangen for each byte read.
 * ProgrammNachSignalBeenden does the actual shutdown outside the handler, where saving games and
 * closing databases is allowed.
 */
#include "app/main/signalende.h"

#include "app/main/hauptfenster.h"
#include "data/db/datenbank.h"
#include "engine/ports.h"
#include "foundation/state.h"
#include "platform/firebird/firebird.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Read end, then write end; -1 means no pipe, which also lets the constructor detect that another
// object already holds it.
int g_pipe[2] = {-1, -1};

extern "C" void signalSchreiben(int signal)
{
    // The handler can interrupt code between a system call and its look at errno, so the value is
    // put back.
    const int alt = errno;
    const unsigned char b = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &b, 1);
    errno = alt;
}

bool handlerSetzen(int signal, void (*handler)(int))
{
    struct sigaction a {};
    a.sa_handler = handler;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    return ::sigaction(signal, &a, nullptr) == 0;
}

} // namespace

TSignalEnde::TSignalEnde(QObject *parent) : QObject(parent)
{
    // The pipe must exist before the handlers, which may write at once.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (!handlerSetzen(SIGTERM, signalSchreiben) || !handlerSetzen(SIGINT, signalSchreiben)) {
        handlerSetzen(SIGTERM, SIG_DFL);
        handlerSetzen(SIGINT, SIG_DFL);
        return;
    }
    // The database client's own reaction to these signals (shutting its engine down under the
    // running program) is turned off: the program ends itself.
    FbSignalabschaltungAbweisen();
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TSignalEnde::lesen);
}

TSignalEnde::~TSignalEnde()
{
    // An object without a notifier does not own the pipe in use and must leave it alone.
    if (!m_notifier)
        return;
    // The default action returns before the pipe closes, so no handler writes to a closed
    // descriptor.
    handlerSetzen(SIGTERM, SIG_DFL);
    handlerSetzen(SIGINT, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TSignalEnde::lesen()
{
    unsigned char b = 0;
    // The read end does not block: an empty pipe ends the loop.
    while (::read(g_pipe[0], &b, 1) == 1)
        emit Empfangen(b);
}

void ProgrammNachSignalBeenden(int signal)
{
    static bool laeuft = false;
    if (laeuft)
        return;
    // A second signal during the shutdown finds this set and does nothing.
    laeuft = true;
    qWarning("Varnix: Signal %d, das Programm wird beendet.", signal);
    for (int n = 1; n <= AnzahlSlots; ++n) {
        if (!WettkBelegt[n])
            continue;
        const TWettkDef &w = WettkDaten(n);
        if (w.SpielLaeuft || (w.Status >= TWettkStatus::Starten && w.Status <= TWettkStatus::Fortsetzen))
            EnginePorts().autoSicherung->Sichern(n);
    }
    // Games are saved first, while the main window's operation and the databases are still up.
    if (Main)
        Main->ProgrammDestroy();
    if (TDatenbank *db = Datenbank) {
// Expands to one Schliessen call for each data set in the list, ahead of the two connections.
#define VARNIX_SCHLIESSEN(s) db->DataSet##s().Schliessen();
        VARNIX_DB_OBJEKTE(VARNIX_SCHLIESSEN)
#undef VARNIX_SCHLIESSEN
        db->DBClubdaten.Trennen();
        db->DBClub.Trennen();
    }
    QCoreApplication::exit(0);
}
