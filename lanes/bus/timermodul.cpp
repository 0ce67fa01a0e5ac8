/*
 * Drives the lanes from a set of Qt timers: polling for throws, receiving and sending on the bus,
 * reading player cards, and taking games through switch-on, start, lane change and end. The start
 * sequence runs on Timer9, which works through six phases over shared per-lane bit masks; a phase
 * that still has bits set holds back the ones after it until a later tick. Several timers stop
 * themselves at the top of their handler and restart only while work is left, so whoever queues
 * work must also start the timer. Slots and engines are reached through their ports, windows
 * through the registered views, and polling begins only with BahnbetriebStarten.
 */
#include "lanes/bus/timermodul.h"

#include "foundation/bahnzustand.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnspiel.h"

#include <QDateTime>
#include <array>

namespace {

// A setting of zero or less becomes 10 ms, because a QTimer with interval 0 fires on every pass of
// the event loop.
int intervall(int ms)
{
    return ms <= 0 ? 10 : ms;
}

// Installed as BahnbusHaken.Sendetimer, so the bus code can switch Timer8 without knowing this
// class. A running timer is left alone: start() would begin its interval again, and frequent
// requests would keep pushing the next send tick away.
void sendetimerSchalten(bool ein)
{
    if (!TimerModul)
        return;
    if (!ein)
        TimerModul->Timer8.stop();
    else if (!TimerModul->Timer8.isActive())
        TimerModul->Timer8.start();
}

// May be null while no printer is attached, so every caller tests the result before using it.
IBahnDrucker *drucker()
{
    return BahnbusHaken.Drucker;
}

// A free lane, or a slot kind without an engine, is passed over silently.
void bahnBereit(int bahn)
{
    TBahnSpielDaten d;
    if (!BahnSpielDaten(bahn, d))
        return;
    if (IBahnSpiel *s = BahnSpielVonArt(d.Art))
        s->BahnBereit(bahn);
}

// Lanes share a printer in pairs, odd with the following even one: 3 gives 4, and 4 gives 3.
int partnerBahn(int n)
{
    return n % 2 == 1 ? n + 1 : n - 1;
}

QString hinweis(const QString &text)
{
    return TextNachGruppe(QStringLiteral("Hinweis"), text);
}

// A slot all of whose lanes were given up at switch-on does not start on no lane: its lanes
// leave the start and are freed, the slot takes its start back and, with `melden`, the operator
// is told.
void startOhneBahnZuruecknehmen(int slot, bool melden = true)
{
    // Slot 0 stands for a lane that is bound to no game.
    if (slot == 0)
        return;
    const int anzahl = BahnEinst.bahnenAnzahl();
    // This runs for each lane the operator gives up, so the start is taken back only with the last
    // one. If lanes 1 and 2 belong to the slot and 1 is given up while 2 still has its switch-on
    // bit, nothing happens yet.
    for (int m = 1; m <= anzahl; ++m)
        if (Bahnen[m].Wettk == slot && (Bahnen[m].Ein || (EinschaltenMaske & BahnBit(m))))
            return;   // a lane is on or still being switched on
    for (int m = 1; m <= anzahl; ++m) {
        if (Bahnen[m].Wettk != slot || !(StartMaske & BahnBit(m)))
            continue;
        // All three bits go, otherwise later Timer9 phases would still start a set or a printer
        // for a lane that no longer has a slot.
        BahnBitLoeschen(StartMaske, m);
        BahnBitLoeschen(SatzbeginnMaske, m);
        BahnBitLoeschen(DruckerPruefMaske, m);
        Bahnen[m].Wettk = 0;
        Bahnen[m].Zustand = 0;
    }
    BahnWettkaempfe->StartZuruecknehmen(slot);
    if (melden)
        HinweisZeigen(hinweis(QStringLiteral("Keine Bahn ist eingeschaltet, der Wettkampf wurde nicht gestartet !")));
}

// Without the lane link no lane can answer: instead of waiting for each lane and asking for each,
// every lane being switched on is given up at once, their slots take their start back, and the
// operator is told once why.
void ohneBahnverbindungAufgeben()
{
    // Indexed by the slot number itself; place 0 stays unused.
    std::array<bool, WettkSlotsMax + 1> betroffen{};
    const int anzahl = BahnEinst.bahnenAnzahl();
    // Goes up to BahnenMax and not just to the configured lanes, so that no leftover bit keeps the
    // switch-on phase waiting. Only configured lanes can mark a slot as affected.
    for (int n = 1; n <= BahnenMax; ++n) {
        if (!(EinschaltenMaske & BahnBit(n)))
            continue;
        BahnBitLoeschen(EinschaltenMaske, n);
        TBahnZustand &b = Bahnen[n];
        b.Ein = false;
        b.Wartetakte = 0;
        if (n <= anzahl && b.Wettk >= 1 && b.Wettk <= WettkSlotsMax)
            betroffen[static_cast<std::size_t>(b.Wettk)] = true;
    }
    BahnAnsichten([](IBahnAnsicht &a) { a.StartHinweis(false); });
    bool zurueck = false;
    // A second pass, because startOhneBahnZuruecknehmen does nothing while any lane of the slot
    // still has its switch-on bit; all the bits have to be gone first.
    for (int slot = 1; slot <= WettkSlotsMax; ++slot) {
        if (!betroffen[static_cast<std::size_t>(slot)])
            continue;
        // No message per slot here; the single one at the end speaks for all of them.
        startOhneBahnZuruecknehmen(slot, false);
        zurueck = true;
    }
    const QString grund = CanStatusAnzeige();
    QString zeile2 = grund.isEmpty() ? hinweis(QStringLiteral("Es ist keine CAN-Karte eingestellt."))
                                     : hinweis(QStringLiteral("CAN-Bus:")) + QLatin1Char(' ') + grund;
    if (zurueck)
        zeile2 += QLatin1Char('\n') + hinweis(QStringLiteral("Der Wettkampf wurde nicht gestartet !"));
    HinweisZeigen(hinweis(QStringLiteral("Die Verbindung zu den Bahnen ist nicht verfügbar !")), zeile2);
}

// Milliseconds from t to just past the next full minute.
int bisMinutenwechsel(const QDateTime &t)
{
    // At 45.300 s past the minute this gives 60000 - 45300 + 20 = 14720 ms. The extra 20 ms put
    // the tick after the change, so the clock already reads the new minute.
    const QTime z = t.time();
    return 60000 - (z.second() * 1000 + z.msec()) + 20;
}

} // namespace

// Sets up all timers from one table but starts only Timer1; the others wait for BahnbetriebStarten
// or for the code that queues work for them.
TTimerModul::TTimerModul(QObject *parent) : QObject(parent)
{
    struct Eintrag {
        QTimer *timer;
        int ms;
        void (TTimerModul::*handler)();
    };
    // The values for Timer3 and Timer8 hold only until BahnbetriebStarten replaces them with the
    // configured ones.
    const Eintrag eintraege[] = {
        {&Timer1, 60000, &TTimerModul::Timer1Go},
        {&Timer2, 20, &TTimerModul::Timer2Go},
        {&Timer3, 50, &TTimerModul::Timer3Go},
        {&Timer7, 500, &TTimerModul::Timer7Go},
        {&Timer71, 20000, &TTimerModul::Timer71Go},
        {&Timer8, 10, &TTimerModul::Timer8Go},
        {&Timer81, 20, &TTimerModul::Timer81Go},
        {&Timer9, 1000, &TTimerModul::Timer9Go},
        {&TimerBahnWechsel, 1000, &TTimerModul::TimerBahnWechselGo},
        {&TimerWettkEnde, 1000, &TTimerModul::TimerWettkEndeGo},
        {&TimerMonitorStart, 2000, &TTimerModul::TimerMonitorStartGo},
    };
    for (const Eintrag &e : eintraege) {
        e.timer->setInterval(e.ms);
        // Copied for the lambda, since the table is gone once the constructor returns.
        auto h = e.handler;
        // No exception leaves a timer handler.
        connect(e.timer, &QTimer::timeout, this, [this, h] {
            try {
                (this->*h)();
            } catch (...) {
            }
        });
    }
    // The bus pacing keeps its interval to the ms (a coarse timer may be 5 % late).
    for (QTimer *t : {&Timer2, &Timer3, &Timer8})
        t->setTimerType(Qt::PreciseTimer);
    Timer1.start(bisMinutenwechsel(Uhr::jetzt()));
    // The first instance becomes the global one; a further instance leaves it in place.
    if (!TimerModul)
        TimerModul = this;
    BahnbusHaken.Sendetimer = &sendetimerSchalten;
}

TTimerModul::~TTimerModul()
{
    FormDestroy();
    // Only the registered instance withdraws the global pointer and the hook, so destroying
    // another one does not cut the bus code off from its send timer.
    if (TimerModul == this) {
        TimerModul = nullptr;
        BahnbusHaken.Sendetimer = nullptr;
    }
}

// Also called by the destructor, so it may run twice; stopping a stopped timer does nothing.
void TTimerModul::FormDestroy()
{
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    Timer8.stop();
    Timer9.stop();
}

void TTimerModul::BahnbetriebStarten()
{
    // Has to come first: the intervals and the lane count below are read from the settings it
    // takes over.
    BahnEinstellungenUebernehmen();
    Timer3.setInterval(intervall(BahnEinst.CanEmpfangstimer));
    Timer8.setInterval(intervall(BahnEinst.CanSendetimer));
    if (WurfabfrageEin)
        Timer2.start();
    if (CanEmpfangEin)
        Timer3.start();
    // Without the link neither the lanes are addressed nor the displays switched on, yet the
    // operation still counts as started.
    if (CanVerbunden) {
        const int anzahl = BahnEinst.bahnenAnzahl();
        for (int n = 1; n <= anzahl; ++n)
            BahnNachrichtSenden2(n, 36, static_cast<std::uint8_t>(BahnEinst.pcEinheit()));
        if (BahnEinst.MannschAnzeige || BahnEinst.NamenAnzeige)
            BahnAnsichten([](IBahnAnsicht &a) { a.AnzeigenEinschalten(BahnEinst.MannschAnzeige, BahnEinst.NamenAnzeige); });
    }
    Bahnbetrieb = true;
}

// Timer8 is not stopped here; it ends by itself once BahnbusSendetakt returns false.
void TTimerModul::BahnbetriebStoppen()
{
    Timer2.stop();
    Timer3.stop();
    Bahnbetrieb = false;
}

QString TTimerModul::UhrText(const QDateTime &t)
{
    return t.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("   ") + t.toString(QStringLiteral("HH:mm"));
}

void TTimerModul::Timer1Go()
{
    // One reading serves both the interval and the label, so the two cannot fall on different
    // sides of a minute change.
    const QDateTime jetzt = Uhr::jetzt();
    // the next tick right after the minute changes, so the label never lags behind the clock
    Timer1.setInterval(bisMinutenwechsel(jetzt));
    const QString text = UhrText(jetzt);
    BahnAnsichten([&](IBahnAnsicht &a) { a.Uhrzeit(text); });
}

void TTimerModul::Timer2Go()
{
    BahnWuerfeUeberwachen();
    // Cleared after the check, so BahnWuerfeUeberwachen still sees the value left since the last
    // tick.
    WurfWirdVerarbeitet = false;
}

void TTimerModul::Timer3Go()
{
    CanEmpfangen();
}

// Polls the card reader. KarteWarten means the reader has been seen empty, so the next card counts
// as a new one; a card left in after it was accepted is therefore not taken over again on every
// tick.
void TTimerModul::Timer7Go()
{
    if (!m_kartenleser) {
        Timer7.stop();
        return;
    }
    for (;;) {
        bool gelesen = false;
        try {
            gelesen = m_kartenleser->KarteLesen();
        } catch (...) {
            gelesen = false;   // an aborted read counts as a card taken out
        }
        if (!gelesen) {
            // An empty reader arms the takeover of the next card.
            KarteWarten = true;
            return;
        }
        if (!KarteWarten)
            return;
        if (m_kartenleser->SpielerkarteUebernehmen()) {
            // Stays false until a read fails, that is until the card has been taken out.
            KarteWarten = false;
            return;
        }
        // OK goes round the loop and reads again at once, while any other answer ends the polling.
        if (FrageOkAbbrechen(hinweis(QStringLiteral("Bitte Karte erneut einschieben !"))) != mrOk) {
            Timer7.stop();
            return;
        }
    }
}

// The time limit for the card polling: 20 seconds after Timer71 was started, both timers stop.
void TTimerModul::Timer71Go()
{
    Timer7.stop();
    Timer71.stop();
}

void TTimerModul::Timer8Go()
{
    // Stopped before sending, so the pause is counted from the end of one send step to the next,
    // however long the step takes.
    Timer8.stop();
    if (BahnbusSendetakt())
        Timer8.start();
}

// Serves each lane whose printer is on and whose port is active with one write per round, and
// keeps going only while at least one lane was served.
void TTimerModul::Timer81Go()
{
    Timer81.stop();
    IBahnDrucker *d = drucker();
    if (!d)
        return;
    bool bedient = false;
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (BahndruckerEin[n] && d->PortDruckerAktiv(n)) {
            d->WurfblattdruckerSchreiben(n);
            bedient = true;
        }
    }
    if (bedient)
        Timer81.start();
}

void TTimerModul::TimerMonitorStartGo()
{
    bool laeuft = false;
    // Once one view has reported the relay program as running, the remaining views are not asked.
    BahnAnsichten([&](IBahnAnsicht &a) { laeuft = laeuft || a.RelaisLaeuft(); });
    if (!laeuft)
        return;
    // Up to here the timer keeps running and the orders stay stored, so they are tried again every
    // 2 seconds until the relay program answers.
    TimerMonitorStart.stop();
    // Bits 30 and 31 are carried out before bits 0 to 15. Each bit is cleared before the views are
    // called, so an order placed anew during the call is not lost.
    for (int bit : {30, 31}) {
        if (MonitorStartAuftraege & (1u << bit)) {
            MonitorStartAuftraege &= ~(1u << bit);
            BahnAnsichten([&](IBahnAnsicht &a) { a.MonitorStart(bit); });
        }
    }
    for (int bit = 0; bit < 16; ++bit) {
        if (MonitorStartAuftraege & (1u << bit)) {
            MonitorStartAuftraege &= ~(1u << bit);
            BahnAnsichten([&](IBahnAnsicht &a) { a.MonitorStart(bit); });
        }
    }
}

// Counts down the end of each slot that has EndeAnstehend set. With a TimeoutSpielende of 5 and a
// start value of 1, four ticks raise it to 5 and the fifth calls WettkEnde. The timer goes on
// until a tick finds EndeAnstehend at 0 in all slots.
void TTimerModul::TimerWettkEndeGo()
{
    TimerWettkEnde.stop();
    IBahnWettkaempfe *w = &*BahnWettkaempfe;
    bool weiter = false;
    for (int slot = 1; slot <= WettkSlotsMax; ++slot) {
        TBahnSpielDaten d;
        if (!w->Spiel(slot, d) || d.EndeAnstehend == 0)
            continue;
        weiter = true;
        if (d.EndeAnstehend < BahnEinst.TimeoutSpielende) {
            w->EndeAnstehendSetzen(slot, d.EndeAnstehend + 1);
            continue;
        }
        // Training is ended through the engine of the single game, unlike the other calls here,
        // which take the engine of the slot's own kind.
        const bool einzel = d.Art == WettkArtEinzel || d.Art == WettkArtTraining;
        if (IBahnSpiel *s = BahnSpielVonArt(einzel ? WettkArtEinzel : WettkArtMannschaft))
            s->WettkEnde(slot);
    }
    if (weiter)
        TimerWettkEnde.start();
}

// Carries out a pending lane change for each running slot: wait for the timeout if it is
// automatic, wait or ask if lanes are still in use, then bind the lanes of the new round and free
// those no longer needed.
void TTimerModul::TimerBahnWechselGo()
{
    TimerBahnWechsel.stop();
    IBahnWettkaempfe *w = &*BahnWettkaempfe;
    bool warten = false;
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int slot = 1; slot <= WettkSlotsMax; ++slot) {
        TBahnSpielDaten d;
        if (!w->Spiel(slot, d) || !d.Laeuft || d.BahnwechselLaeuft == 0)
            continue;
        w->PhaseSetzen(slot, 32);
        const int zaehler = d.BahnwechselLaeuft + 1;
        w->BahnwechselLaeuftSetzen(slot, zaehler);
        // Only the automatic change waits. With a TimeoutBahnw of 10 and a counter starting at 1,
        // the ninth tick reaches 10 and goes on; a manual change goes on at the first tick.
        if (d.AutomBahnwechsel && zaehler < BahnEinst.TimeoutBahnw) {
            warten = true;
            continue;
        }
        bool belegt = false;
        for (int n = 1; n <= anzahl; ++n)
            if ((d.BahnSpielerMaske & BahnBit(n)) && Bahnen[n].Zustand > 1)
                belegt = true;
        if (belegt) {
            // Set back to the timeout, so that the next tick passes the waiting test straight away
            // and looks at the lanes again, without the counter growing. A manual change instead
            // tells the operator and asks for no further tick.
            w->BahnwechselLaeuftSetzen(slot, BahnEinst.TimeoutBahnw);
            if (d.AutomBahnwechsel) {
                warten = true;
            } else {
                HinweisZeigen(hinweis(QStringLiteral("Bahnen sind noch belegt !")));
                w->StatusSetzen(slot, 4);
            }
            continue;
        }
        BahnAnsichten([](IBahnAnsicht &a) { a.HinweisSchliessen(); });
        w->StatusSetzen(slot, 5);
        // With the counter at 0 the change is done, and later ticks pass this slot over.
        w->BahnwechselLaeuftSetzen(slot, 0);
        for (int n = 1; n <= anzahl; ++n) {
            TBahnZustand &b = Bahnen[n];
            if (d.BahnSpielerMaske & BahnBit(n)) {
                if (BahnEinst.Steuerung == 1)
                    BahnNachrichtSenden2(n, 34, 'm');
                b.Wettk = slot;
                if (d.NamenAnzeige)
                    BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeZuordnen(n, slot); });
                b.Zustand = 1;
                BahnEinschalten(n);
                BahnSpielstartAnmelden(n);
                if (IBahnDrucker *dr = drucker())
                    dr->Einschalten(n);
                continue;
            }
            bool aktivAnderswo = false;
            // The slot itself is included, so a lane it keeps active stays bound even if nobody
            // plays there in this round.
            for (int s = 1; s <= WettkSlotsMax; ++s) {
                TBahnSpielDaten o;
                if (w->Spiel(s, o) && o.Laeuft && !o.Beendet && (o.BahnAktiv & BahnBit(n)))
                    aktivAnderswo = true;
            }
            if (aktivAnderswo)
                continue;
            if (d.NamenAnzeige)
                BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeZuordnen(n, 0); });
            b.Zustand = 0;
            if (IBahnDrucker *dr = drucker())
                dr->Freigeben(n);
            // Lanes that were bound to no slot are not sent a switch-off.
            if (b.Wettk != 0) {
                b.Wettk = 0;
                BahnAusschalten(n);
            }
        }
    }
    if (warten)
        TimerBahnWechsel.start();
}

// The tag carries both the kind of fault and the lane: 3 is lane 3 not switched on, 103 lane 3 not
// ready, 803 its printer not ready. Whatever falls outside these ranges is read as 900 plus the
// lane.
QString TTimerModul::PruefenText(int tag)
{
    const QString bahn = hinweis(QStringLiteral("Bahn"));
    const QString drucker = hinweis(QStringLiteral("Drucker für Bahn"));
    auto text = [](const QString &vorn, int n, const char *hinten) {
        return vorn + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + hinweis(QString::fromUtf8(hinten));
    };
    if (tag >= 1 && tag <= 16)
        return text(bahn, tag, "ist nicht eingeschaltet !");
    if (tag >= 101 && tag <= 116)
        return text(bahn, tag - 100, "ist nicht bereit !");
    if (tag >= 801 && tag <= 816)
        return text(drucker, tag - 800, "ist nicht bereit !");
    return text(drucker, tag - 900, "ohne Verbindung !");
}

bool TTimerModul::PruefenZeigen(int tag)
{
    if (BahnEinst.SoundAktiv)
        Klang->Abspielen(tag <= 100 ? QStringLiteral("Nobahn.wav") : QStringLiteral("Nopaper.wav"));   // from 101 on the printer sound
    // Timer ticks can still arrive while the question is open; the phases test this flag so that
    // they do not open a second one on top.
    m_dialogOffen = true;
    const int r = FrageOkAbbrechen(PruefenText(tag), hinweis(QStringLiteral("Prüfen")));
    m_dialogOffen = false;
    // True means the operator wants another try, false that the lane or printer is given up.
    return r == mrOk;
}

// Waits until the lanes being switched on have answered, and returns true once none is left. A
// lane that stays silent is put to the operator, who can try again or give it up.
bool TTimerModul::phaseEinschalten()
{
    if (EinschaltenMaske != 0 && !CanVerbunden) {
        ohneBahnverbindungAufgeben();
        // The mask is empty now, so the following phases may run in this same tick.
        return true;
    }
    const bool hatte = EinschaltenMaske != 0;
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (!(EinschaltenMaske & BahnBit(n)))
            continue;
        TBahnZustand &b = Bahnen[n];
        BahnAnsichten([](IBahnAnsicht &a) {
            a.StartHinweis(true);
            a.HinweisSchliessen();
        });
        // Zero means the count is not running, so it has to be set going elsewhere; at 255 it
        // stops rising.
        if (b.Wartetakte != 0 && b.Wartetakte < 255)
            ++b.Wartetakte;
        // A start delay for each lane: with 3 the lane is passed over for two ticks and looked at
        // on the third. From then on the value stays at or below 0 and the lane is checked on
        // every tick.
        --BahnWartezeit[n];
        if (BahnWartezeit[n] > 0)
            continue;
        if (b.Ein) {
            BahnBitLoeschen(EinschaltenMaske, n);
            BahnAnsichten([](IBahnAnsicht &a) { a.StartHinweis(false); });
            b.Wartetakte = 0;
            // State 4 is what phaseStart then waits on.
            b.Zustand = 4;
            BahnNachrichtSenden1(n, 10);
        } else if (b.Wartetakte >= 24 && !m_dialogOffen) {
            BahnAnsichten([](IBahnAnsicht &a) { a.StartHinweis(false); });
            if (PruefenZeigen(n)) {
                // The bit stays set, so the lane goes on being watched after the new attempt.
                BahnEinschalten(n);
            } else {
                // The bit and Ein have to be cleared before the call below, which looks at both to
                // decide whether the slot still has a lane.
                BahnBitLoeschen(EinschaltenMaske, n);
                b.Ein = false;
                b.Wartetakte = 0;
                startOhneBahnZuruecknehmen(b.Wettk);
            }
        }
    }
    // Only the tick that empties the mask closes the notice, so idle passes do not call the views.
    if (hatte && EinschaltenMaske == 0)
        BahnAnsichten([](IBahnAnsicht &a) { a.StartHinweis(false); });
    return EinschaltenMaske == 0;
}

// Brings each lane marked for start to the point where its engine is told that it is ready. State
// 3 is a game already under way, state 4 a lane just switched on; a lane in a lower state, or one
// that is off, goes straight to bahnBereit.
bool TTimerModul::phaseStart()
{
    IBahnWettkaempfe *w = &*BahnWettkaempfe;
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (!(StartMaske & BahnBit(n)))
            continue;
        TBahnZustand &b = Bahnen[n];
        if (b.Wettk != 0)
            w->StatusSetzen(b.Wettk, 1);
        if (b.Wartetakte < 255)
            ++b.Wartetakte;
        if (b.Ein && b.Zustand > 2) {
            if (b.Zustand == 3) {
                if (b.SatzBeendet) {
                    // State 1 does not start the lane in this tick: its bit stays set, and the
                    // next tick reaches the last branch and reports it ready.
                    b.Zustand = 1;
                } else if (!m_dialogOffen) {
                    m_dialogOffen = true;
                    const int r = FrageJaNein(hinweis(QStringLiteral("Auf Bahn")) + QLatin1Char(' ') + QString::number(n)
                                                  + QLatin1Char(' ') + hinweis(QStringLiteral("ist bereits ein Spiel gestartet !")),
                                              hinweis(QStringLiteral("Trotzdem starten ?")));
                    m_dialogOffen = false;
                    if (r == mrJa) {
                        b.Zustand = 1;
                    } else {
                        BahnBitLoeschen(StartMaske, n);
                        // The set begin is dropped too, or phaseSatzbeginn would open a new set in
                        // the game that is to go on.
                        BahnBitLoeschen(SatzbeginnMaske, n);
                    }
                }
                BahnBitLoeschen(EinschaltenMaske, n);
            }
            // A lane that stays in state 4 for eight ticks is put to the operator. OK switches it
            // on again and keeps waiting, Cancel lets the start go on without it having left that
            // state.
            if (b.Wartetakte >= 8 && b.Zustand == 4 && !m_dialogOffen) {
                b.Wartetakte = 0;
                if (PruefenZeigen(100 + n)) {
                    BahnEinschalten(n);
                } else {
                    b.Wartetakte = 0;
                    BahnBitLoeschen(StartMaske, n);
                    bahnBereit(n);
                }
            }
        } else {
            b.Wartetakte = 0;
            BahnBitLoeschen(StartMaske, n);
            bahnBereit(n);
        }
    }
    return StartMaske == 0;
}

// Starts the shared printers of the marked lanes. Each lane is dealt with once and its bit cleared
// whatever the outcome, so this phase does not wait for an answer.
bool TTimerModul::phaseDruckerPruefen()
{
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (!(DruckerPruefMaske & BahnBit(n)))
            continue;
        TBahnSpielDaten d;
        if (BahndruckerEin[n] && BahnSpielDaten(n, d) && d.DrWurfblatt && drucker()) {
            if (d.DrZweiBahnen)
                drucker()->ZweiBahnenStarten(n);
            // Asked by slot, so that the first lane starts the central printer and the slot's
            // other lanes find it already started.
            if (d.DrZentral && !drucker()->ZentralGestartet(Bahnen[n].Wettk))
                drucker()->ZentralStarten(n);
        }
        BahnBitLoeschen(DruckerPruefMaske, n);
    }
    return DruckerPruefMaske == 0;
}

bool TTimerModul::phaseDruckerStatus()
{
    const TBahnEinstellungen &e = BahnEinst;
    const int anzahl = e.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (!(DruckerStatusMaske & BahnBit(n)))
            continue;
        // If the status query or the switching on is turned off there is nothing to wait for, so
        // the count jumps to 5 and the lane is decided in this tick; otherwise it takes five
        // ticks.
        if (!e.DrStatus || !e.DrEinschalten)
            DruckerWartetakte[n] = 5;
        else
            ++DruckerWartetakte[n];
        if (DruckerWartetakte[n] < 5)
            continue;
        if (BahndruckerEin[n]) {
            DruckerWartetakte[n] = 0;
            BahnBitLoeschen(DruckerStatusMaske, n);
            if (drucker())
                drucker()->AusgabeZuruecksetzen(n);
        } else if (e.DrSingle && e.DrStatus) {
            if (m_dialogOffen)
                continue;
            // After OK the bit stays set and the lane is checked again on the next tick; Cancel
            // switches the printer off and ends the waiting.
            if (PruefenZeigen(800 + n)) {
                if (drucker())
                    drucker()->Einschalten(n);
            } else {
                BahnBitLoeschen(DruckerStatusMaske, n);
                DruckerWartetakte[n] = 0;
                if (drucker())
                    drucker()->Ausschalten(n);
            }
        } else {
            BahnBitLoeschen(DruckerStatusMaske, n);
        }
    }
    return DruckerStatusMaske == 0;
}

bool TTimerModul::phaseSatzbeginn()
{
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (!(SatzbeginnMaske & BahnBit(n)))
            continue;
        // Cleared before the engine is called, so a set begin requested anew during the call stays
        // marked and brings another tick.
        BahnBitLoeschen(SatzbeginnMaske, n);
        TBahnSpielDaten d;
        if (BahnSpielDaten(n, d))
            if (IBahnSpiel *s = BahnSpielVonArt(d.Art))
                s->SatzbeginnBahn(n);
    }
    return SatzbeginnMaske == 0;
}

bool TTimerModul::phaseDruckerFehler()
{
    const TBahnEinstellungen &e = BahnEinst;
    const int anzahl = e.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (!(DruckerFehlerMaske & BahnBit(n)) || m_dialogOffen)
            continue;
        TBahnSpielDaten d;
        // Read before the question, so the lane range used afterwards is the one from when the
        // fault was found.
        const bool gebunden = BahnSpielDaten(n, d);
        if (PruefenZeigen(900 + n)) {
            if (e.DrZweiBahnen) {
                if (drucker())
                    drucker()->ZweiBahnenStarten(n);
                BahnBitLoeschen(DruckerFehlerMaske, n);
                // One restart serves both lanes of the pair, so the partner's fault is cleared as
                // well and the operator is not asked twice about one printer.
                const int p = partnerBahn(n);
                if (p >= 1 && p <= 16)
                    BahnBitLoeschen(DruckerFehlerMaske, p);
            } else if (e.DrZentral && gebunden) {
                if (drucker())
                    drucker()->ZentralStarten(n);
                // Limited to lanes 1 to 16, so a slot with ErsteBahn 0 begins at lane 1.
                for (int k = std::max(1, d.ErsteBahn); k <= std::min(16, d.LetzteBahn); ++k)
                    BahnBitLoeschen(DruckerFehlerMaske, k);
            }
            // Neither: nothing to reclaim; the prompt returns on the next tick.
        } else {
            if (drucker())
                drucker()->Ausschalten(n);
            // Finds out whether another lane still prints on the same device. If lane 3 is given
            // up while the printer of lane 4 is on, the buffer is kept, since emptying it would
            // lose the partner's output.
            bool geteiltEin = false;
            if (e.DrZweiBahnen) {
                const int p = partnerBahn(n);
                geteiltEin = p >= 1 && p <= 16 && BahndruckerEin[p];
            } else if (e.DrZentral && gebunden) {
                for (int k = std::max(1, d.ErsteBahn); k <= std::min(16, d.LetzteBahn); ++k)
                    geteiltEin = geteiltEin || (k != n && BahndruckerEin[k]);
            }
            if (!geteiltEin && drucker())
                drucker()->PufferLeeren(n);
            BahnBitLoeschen(DruckerFehlerMaske, n);
        }
    }
    return DruckerFehlerMaske == 0;
}

// The order of the phases is the order of a start: lanes on, game ready, printers, set begin, then
// printer faults. The first unfinished phase ends the tick, and the next tick begins again at the
// top, so a newly requested switch-on goes ahead of everything else. When all are finished the
// timer stays off until it is started again.
void TTimerModul::Timer9Go()
{
    Timer9.stop();
    bool (TTimerModul::*const phasen[])() = {
        &TTimerModul::phaseEinschalten, &TTimerModul::phaseStart,      &TTimerModul::phaseDruckerPruefen,
        &TTimerModul::phaseDruckerStatus, &TTimerModul::phaseSatzbeginn, &TTimerModul::phaseDruckerFehler,
    };
    for (auto phase : phasen) {
        if (!(this->*phase)()) {
            Timer9.start();
            return;
        }
    }
}

// Marks the slot and starts the countdown in TimerWettkEndeGo. A second request sets the count
// back to 1 and so lengthens the wait; without a TimerModul only the mark is set.
void WettkampfEndeAnfordern(int slot)
{
    BahnWettkaempfe->EndeAnstehendSetzen(slot, 1);
    if (TimerModul)
        TimerModul->TimerWettkEnde.start();
}
