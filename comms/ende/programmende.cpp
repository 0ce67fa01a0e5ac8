/*
 * Shuts the program down in two phases. ProgrammBeenden logs out, sends the end messages and
 * starts TimerEnde; TimerEndeGo then polls AusgabeAnstehend and ends the application once nothing
 * more is worth waiting for.
 */
#include "comms/ende/programmende.h"

#include "displays/programmende.h"
#include "foundation/dialoghook.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <QCoreApplication>

void TProgrammendeHakenFehlt::Beenden() { QCoreApplication::exit(0); }

TProgende::TProgende(QObject *parent) : QObject(parent)
{
    TimerEnde.setInterval(200);
    connect(&TimerEnde, &QTimer::timeout, this, &TProgende::TimerEndeGo);
}

bool TProgende::Fragen()
{
    return FrageJaNein(TextNachGruppe(QStringLiteral("Allgemein"), QStringLiteral("Programm wirklich beenden ?"))) == mrJa;
}

bool TProgende::ProgrammBeenden()
{
    try {
        // An exception in the logout must not stop the shutdown.
        ProgrammendeHaken->Abmelden();
    } catch (...) {
    }
    // Asked after the logout and before anything is switched off, so a refusal leaves displays,
    // lanes and timers as they were.
    if (ProgrammendeHaken->NochOffen())
        return false;
    AnzeigenBeiProgrammende();
    const auto pc = static_cast<std::uint8_t>(BahnEinst.pcEinheit());
    for (int n = 1; n <= BahnEinst.bahnenAnzahl(); ++n)
        BahnNachrichtSenden2(n, 37, pc);
    if (BahnEinst.MannschAnzeige)
        CanNachrichtSenden2(Bahnbus.KennungMannschaftsanzeige, 237, pc);
    if (BahnEinst.NamenAnzeige)
        CanNachrichtSenden2(Bahnbus.KennungNamenanzeige, 237, pc);
    // Timer8 keeps running, since AusgabeAnstehend relies on it to drain the queues.
    if (TimerModul) {
        TimerModul->Timer2.stop();
        TimerModul->Timer3.stop();
    }
    TimerEnde.start();
    return true;
}

bool TProgende::AusgabeAnstehend()
{
    // without a running transmit timer nothing drains the queues
    if (!CanVerbunden || !TimerModul || !TimerModul->Timer8.isActive())
        return false;
    const TBahnbusGlobals &g = Bahnbus;
    bool anstehend = g.CanLeseIndex != g.CanSchreibIndex || CanDruckerMaske != 0;
    // A status other than 1 ends the wait even with messages queued, so a bus that does not accept
    // output cannot hold up the exit.
    if (g.CanSendeStatus != 1)
        return false;
    for (int n = 1; n <= 16; ++n) {
        if (g.BahnSendeStatus[n] != 1 || DruckerSendeStatus[n] != 1)
            return false;
        if (g.BahnLeseIndex[n] != g.BahnSchreibIndex[n])
            anstehend = true;
    }
    return anstehend;
}

void TProgende::TimerEndeGo()
{
    // The timer keeps ticking, so the check repeats after another 200 ms.
    if (AusgabeAnstehend())
        return;
    TimerEnde.stop();
    ProgrammendeHaken->Beenden();
}
