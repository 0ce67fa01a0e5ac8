/*
 * Queues outgoing frames and passes them on in timer ticks, to the relay if it is active and
 * otherwise to the CAN adapter. Callers append to a lane queue or to the common queue, which sets
 * a pending flag and starts the timer through its hook. BahnbusSendetakt then picks the queues to
 * serve, and the two transmit steps copy a frame into a separate send frame and offer it. The
 * status of that send frame links the ticks: 1 lets the next frame be loaded, another value offers
 * the same one again. The state lives in the global Bahnbus, without locking here.
 */
#include "lanes/bus/bahnbus.h"

#include "foundation/state.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahneinstellungen.h"
#include "foundation/bahnzustand.h"

#include <QStringList>

#include <exception>

namespace {

void sendetimerEin()
{
    if (BahnbusHaken.Sendetimer)
        BahnbusHaken.Sendetimer(true);
}

// Checked when queueing and again when transmitting, so frames queued before the link closed or
// test mode began stay in their queue.
bool sendenErlaubt()
{
    return CanVerbunden && !BahnEinst.CanTestmodus;
}

// Index 0 counts the common queue, 1 to 16 the lanes. The drop is counted even when no log is
// registered.
void verworfenMelden(int queue, const QString &ziel)
{
    ++Bahnbus.Verworfen[static_cast<std::size_t>(queue)];
    if (BahnbusHaken.Protokoll)
        BahnbusHaken.Protokoll->TextProtokollieren(ziel + QStringLiteral(": Sendewarteschlange voll, Nachricht verworfen"));
}

// Hands one frame to the relay or the adapter; returns the new status (1 = accepted).
std::int32_t rahmenAbgeben(const TBahnNachricht &rahmen, std::int32_t status, bool &abgegeben)
{
    // abgegeben tells the callers whether the returned status is the outcome of an attempt; while
    // it is false they leave counters, log and pending flags alone.
    abgegeben = false;
    // An active relay takes precedence over the adapter, and its frames count as accepted at once
    // because Weitergeben returns nothing.
    if (BahnbusHaken.Relais && BahnbusHaken.Relais->PcSeiteAktiv()) {
        BahnbusHaken.Relais->Weitergeben(rahmen);
        abgegeben = true;
        return 1;
    }
    ICanAdapter *adapter = CanAdapterAktiv();
    if (CanZustand.CanBusKarte == 0 || !adapter)
        return status;
    // Set before the call, so an adapter that throws still counts as an attempt.
    abgegeben = true;
    try {
        return adapter->Schreiben(rahmen) ? 1 : 0;
    } catch (...) {
        return status;
    }
}

// Counts refusals in a row; one accepted frame clears them. The count stops at 50 * 1000 = 50000,
// so a queue refused for days cannot overflow it.
void ablehnungZaehlen(int queue, std::int32_t status)
{
    int &n = Bahnbus.Ablehnungen[static_cast<std::size_t>(queue)];
    if (status == 1)
        n = 0;
    else if (n < SendeStoerungGrenze * 1000)
        ++n;
}

bool bahnProtokollieren(int bahn)
{
    const TBahnEinstellungen &e = BahnEinst;
    return BahnbusHaken.Protokoll && e.CANAufzeichnen && e.CANOut && e.CANBahnsteuerung && e.CANUnit[bahn];
}

bool gueltigeLaenge(std::size_t k)
{
    return k >= 1 && k <= 8;
}

} // namespace

QString BahnLogText(bool eingehend, int bahn)
{
    QString t = eingehend ? QStringLiteral("In  Bahn ") : QStringLiteral("Out Bahn ");
    if (bahn < 10)
        t += QLatin1Char(' ');
    return t + QString::number(bahn);
}

// Derives the identifiers from the PC unit and empties the queues by resetting their indexes.
// Frames still waiting are dropped without being counted in Verworfen. With unit 2, lane 3 gets
// 0x608 + 16 + 1 = 0x619 and the two displays get 0x309 and 0x311.
void CanKennungenSetzen()
{
    const int u = BahnEinst.pcEinheit();
    TBahnbusGlobals &g = Bahnbus;
    for (int n = 1; n <= 16; ++n) {
        g.BahnSendeRahmen[n].Kennung = KennungZuBahn(n, u);
        g.BahnSendeRahmen[n].Flags = 0;
        g.DruckerSendeRahmen[n].Kennung = KennungDrucker(n);
        g.DruckerSendeRahmen[n].Flags = 0;
        g.BahnLeseIndex[n] = 0;
        g.BahnSchreibIndex[n] = 0;
    }
    g.KennungMannschaftsanzeige = 0x308 + (u - 1);
    g.KennungNamenanzeige = 0x310 + (u - 1);
    g.CanSendeRahmen.Flags = 0;
    g.CanLeseIndex = g.CanSchreibIndex = 0;
    g.BahnSendeMaske = 0;
    g.CanSendeAnstehend = 0;
    g.Ablehnungen.fill(0);
}

void BahnbusZuruecksetzen()
{
    // Replaces the whole state, drop counters included, so the identifiers have to be set after
    // it. The hooks are kept in BahnbusHaken and survive.
    Bahnbus = TBahnbusGlobals{};
    Bahnbus.BahnSendeStatus.fill(1);
    Bahnbus.CanSendeStatus = 1;
    CanKennungenSetzen();
}

// Appends a frame of 1 to 8 bytes to the lane's queue. True means queued, not sent.
bool BahnNachrichtSenden(int bahn, std::initializer_list<std::uint8_t> daten)
{
    if (!sendenErlaubt() || bahn < 1 || bahn > 16 || !gueltigeLaenge(daten.size()))
        return false;
    TBahnbusGlobals &g = Bahnbus;
    int &i = g.BahnSchreibIndex[bahn];
    // The queue is no ring: the write index returns to 0 only once the queue has drained or is
    // reset. After 128 frames queued and 100 sent, the next one is still refused although only 28
    // wait.
    if (i >= BahnQueueGroesse) {
        verworfenMelden(bahn, QStringLiteral("Bahn ") + QString::number(bahn));
        return false;
    }
    TBahnNachricht &e = g.Bahnwarteschlange[bahn][static_cast<std::size_t>(i)];
    e.Laenge = static_cast<std::uint8_t>(daten.size());
    // Slots are reused, so bytes behind the new length would otherwise keep data of an earlier
    // frame. The identifier is not stored here; it sits in the lane's send frame.
    e.Daten.fill(0);
    std::size_t k = 0;
    for (std::uint8_t b : daten)
        e.Daten[k++] = b;
    ++i;
    // Bit n - 1 stands for lane n: lane 3 sets 0x0004, lane 16 sets 0x8000.
    g.BahnSendeMaske |= static_cast<std::uint16_t>(1u << (bahn - 1));
    sendetimerEin();
    return true;
}

// An initializer list has a length fixed at compile time, hence one case per length. Identifier
// and flags of the given frame are ignored.
bool BahnRahmenSenden(int bahn, const TBahnNachricht &rahmen)
{
    const int k = rahmen.Laenge;
    if (k < 1 || k > 8)
        return false;
    const auto &d = rahmen.Daten;
    switch (k) {
    case 1: return BahnNachrichtSenden(bahn, {d[0]});
    case 2: return BahnNachrichtSenden(bahn, {d[0], d[1]});
    case 3: return BahnNachrichtSenden(bahn, {d[0], d[1], d[2]});
    case 4: return BahnNachrichtSenden(bahn, {d[0], d[1], d[2], d[3]});
    case 5: return BahnNachrichtSenden(bahn, {d[0], d[1], d[2], d[3], d[4]});
    case 6: return BahnNachrichtSenden(bahn, {d[0], d[1], d[2], d[3], d[4], d[5]});
    case 7: return BahnNachrichtSenden(bahn, {d[0], d[1], d[2], d[3], d[4], d[5], d[6]});
    default: return BahnNachrichtSenden(bahn, {d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]});
    }
}

bool BahnNachrichtSenden1(int bahn, std::uint8_t b0) { return BahnNachrichtSenden(bahn, {b0}); }
bool BahnNachrichtSenden2(int bahn, std::uint8_t b0, std::uint8_t b1) { return BahnNachrichtSenden(bahn, {b0, b1}); }
bool BahnNachrichtSenden3(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    return BahnNachrichtSenden(bahn, {b0, b1, b2});
}
bool BahnNachrichtSenden4(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    return BahnNachrichtSenden(bahn, {b0, b1, b2, b3});
}
bool BahnNachrichtSenden5(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4)
{
    return BahnNachrichtSenden(bahn, {b0, b1, b2, b3, b4});
}
bool BahnNachrichtSenden6(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4, std::uint8_t b5)
{
    return BahnNachrichtSenden(bahn, {b0, b1, b2, b3, b4, b5});
}
bool BahnNachrichtSenden7(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4, std::uint8_t b5, std::uint8_t b6)
{
    return BahnNachrichtSenden(bahn, {b0, b1, b2, b3, b4, b5, b6});
}
bool BahnNachrichtSenden8(int bahn, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3,
                          std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7)
{
    return BahnNachrichtSenden(bahn, {b0, b1, b2, b3, b4, b5, b6, b7});
}

// Works like the lane queue, but stores the identifier with the frame, because this queue serves
// different receivers.
bool CanNachrichtSenden(std::int32_t kennung, std::initializer_list<std::uint8_t> daten)
{
    if (!sendenErlaubt() || !gueltigeLaenge(daten.size()))
        return false;
    TBahnbusGlobals &g = Bahnbus;
    if (g.CanSchreibIndex >= CanQueueGroesse) {
        verworfenMelden(0, QStringLiteral("Kennung 0x") + QString::number(kennung, 16).toUpper());
        return false;
    }
    TBahnNachricht &e = g.CanWarteschlange[static_cast<std::size_t>(g.CanSchreibIndex)];
    e.Kennung = kennung;
    e.Laenge = static_cast<std::uint8_t>(daten.size());
    e.Daten.fill(0);
    std::size_t k = 0;
    for (std::uint8_t b : daten)
        e.Daten[k++] = b;
    ++g.CanSchreibIndex;
    g.CanSendeAnstehend = 1;
    sendetimerEin();
    return true;
}

bool CanNachrichtSenden1(std::int32_t kennung, std::uint8_t b0) { return CanNachrichtSenden(kennung, {b0}); }
bool CanNachrichtSenden2(std::int32_t kennung, std::uint8_t b0, std::uint8_t b1)
{
    return CanNachrichtSenden(kennung, {b0, b1});
}
bool CanNachrichtSenden3(std::int32_t kennung, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    return CanNachrichtSenden(kennung, {b0, b1, b2});
}
bool CanNachrichtSenden8(std::int32_t kennung, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                         std::uint8_t b3, std::uint8_t b4, std::uint8_t b5, std::uint8_t b6, std::uint8_t b7)
{
    return CanNachrichtSenden(kennung, {b0, b1, b2, b3, b4, b5, b6, b7});
}

// Makes one attempt for the lane: loads the next frame if the last was accepted, else offers the
// refused one again, which keeps the order.
bool BahnWarteschlangeSenden(int bahn)
{
    if (!sendenErlaubt() || bahn < 1 || bahn > 16)
        return false;
    TBahnbusGlobals &g = Bahnbus;
    std::int32_t &status = g.BahnSendeStatus[bahn];
    TBahnNachricht &rahmen = g.BahnSendeRahmen[bahn];
    if (status == 1) {
        if (g.BahnLeseIndex[bahn] >= g.BahnSchreibIndex[bahn]) {
            // Nothing pending: the mask bit was stale.
            g.BahnSendeMaske &= static_cast<std::uint16_t>(~(1u << (bahn - 1)));
            g.BahnLeseIndex[bahn] = g.BahnSchreibIndex[bahn] = 0;
            return false;
        }
        const TBahnNachricht &e = g.Bahnwarteschlange[bahn][static_cast<std::size_t>(g.BahnLeseIndex[bahn])];
        rahmen.Laenge = e.Laenge;
        rahmen.Daten = e.Daten;
        // The index moves on at loading, not at acceptance; a refused frame lives on in the send
        // frame alone.
        ++g.BahnLeseIndex[bahn];
    }
    bool abgegeben = false;
    status = rahmenAbgeben(rahmen, status, abgegeben);
    if (!abgegeben)
        return false;
    ablehnungZaehlen(bahn, status);
    if (status == 1 && bahnProtokollieren(bahn))
        BahnbusHaken.Protokoll->NachrichtProtokollieren(BahnLogText(false, bahn), rahmen);
    // Equal indexes are not enough: after a refusal of the last frame they are equal too, and
    // clearing the mask bit then would end its retries.
    if (status == 1 && g.BahnLeseIndex[bahn] == g.BahnSchreibIndex[bahn]) {
        g.BahnSendeMaske &= static_cast<std::uint16_t>(~(1u << (bahn - 1)));
        g.BahnLeseIndex[bahn] = g.BahnSchreibIndex[bahn] = 0;
    }
    return status == 1;
}

bool CanWarteschlangeSenden()
{
    if (!sendenErlaubt())
        return false;
    TBahnbusGlobals &g = Bahnbus;
    if (g.CanSendeStatus == 1) {
        if (g.CanLeseIndex >= g.CanSchreibIndex) {
            g.CanSendeAnstehend = 0;
            g.CanLeseIndex = g.CanSchreibIndex = 0;
            return false;
        }
        const TBahnNachricht &e = g.CanWarteschlange[static_cast<std::size_t>(g.CanLeseIndex)];
        g.CanSendeRahmen.Kennung = e.Kennung;
        g.CanSendeRahmen.Laenge = e.Laenge;
        g.CanSendeRahmen.Daten = e.Daten;
        ++g.CanLeseIndex;
    }
    bool abgegeben = false;
    g.CanSendeStatus = rahmenAbgeben(g.CanSendeRahmen, g.CanSendeStatus, abgegeben);
    if (!abgegeben)
        return false;
    ablehnungZaehlen(0, g.CanSendeStatus);
    // Only accepted frames to the PC unit's own team or name display are logged, each under its
    // own setting; other identifiers leave no entry.
    if (g.CanSendeStatus == 1 && BahnbusHaken.Protokoll && BahnEinst.CANAufzeichnen && BahnEinst.CANOut) {
        if (g.CanSendeRahmen.Kennung == g.KennungMannschaftsanzeige && BahnEinst.CANMannschaftanz)
            BahnbusHaken.Protokoll->NachrichtProtokollieren(QStringLiteral("Out Mannsch"), g.CanSendeRahmen);
        else if (g.CanSendeRahmen.Kennung == g.KennungNamenanzeige && BahnEinst.CANNamenanz)
            BahnbusHaken.Protokoll->NachrichtProtokollieren(QStringLiteral("Out Namen"), g.CanSendeRahmen);
    }
    if (g.CanSendeStatus == 1 && g.CanLeseIndex == g.CanSchreibIndex) {
        g.CanSendeAnstehend = 0;
        g.CanLeseIndex = g.CanSchreibIndex = 0;
    }
    return g.CanSendeStatus == 1;
}

namespace {
// A disturbed queue whose frame was refused again does not use up the tick.
bool gestoert(int queue)
{
    return Bahnbus.Ablehnungen[static_cast<std::size_t>(queue)] >= SendeStoerungGrenze;
}
} // namespace

// Serves the common queue first, then the lanes in ascending order, starting at lane 1 in each
// tick. With CanSendeart 0 a tick normally ends after one queue, so with lanes 2 and 5 waiting,
// lane 2 drains first. Otherwise each waiting queue gets one attempt per tick.
bool BahnbusSendetakt()
{
    if (!sendenErlaubt())
        return false;   // nothing can leave; the next queued frame starts the timer again
    TBahnbusGlobals &g = Bahnbus;
    const bool einzeln = BahnEinst.CanSendeart == 0;
    bool gesendet = false;
    if (g.CanSendeAnstehend == 1) {
        const bool ok = CanWarteschlangeSenden();
        // A refusal below the limit also ends the tick, so the same frame is tried again next
        // time. From the 50th refusal on, the tick goes on to the other queues.
        if (einzeln && (ok || !gestoert(0)))
            return true;
        gesendet = true;
    }
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        if (g.BahnSendeMaske & (1u << (n - 1))) {
            const bool ok = BahnWarteschlangeSenden(n);
            if (einzeln && (ok || !gestoert(n)))
                return true;
            gesendet = true;
        }
        // In single mode the printer gets its turn only when the lane's own queue has not ended
        // the tick.
        if (BahndruckerEin[n] && BahnbusHaken.Drucker && BahnbusHaken.Drucker->CanDruckerAktiv(n)) {
            BahnbusHaken.Drucker->WurfblattCanSenden(n);
            if (einzeln)
                return true;
            gesendet = true;
        }
    }
    // A served queue still holding frames keeps the timer running.
    const std::uint16_t bedient = static_cast<std::uint16_t>((1u << anzahl) - 1u);
    // Covers frames added during the tick. Lanes above the configured count do not matter: with
    // four lanes bedient is 0x000F, and a frame for lane 5 alone does not keep the timer on.
    if (g.CanSendeAnstehend == 1 || (g.BahnSendeMaske & bedient) != 0)
        gesendet = true;
    return gesendet;
}

QString BahnbusStoerungstext()
{
    QStringList teile;
    ICanAdapter *adapter = CanAdapterAktiv();
    if (adapter && adapter->Lage() == TCanBusLage::BusAus)
        teile << QStringLiteral("Bus aus !");
    // The sum runs since the last BahnbusZuruecksetzen, so this part of the text stays after the
    // queues have drained, while a disturbed queue disappears with its next accepted frame.
    std::uint32_t verworfen = 0;
    for (std::uint32_t v : Bahnbus.Verworfen)
        verworfen += v;
    if (verworfen > 0)
        teile << QStringLiteral("%1 Nachrichten verworfen (Warteschlange voll)").arg(verworfen);
    if (gestoert(0))
        teile << QStringLiteral("Senden an Anzeigen gestört");
    for (int n = 1; n <= 16; ++n)
        if (gestoert(n))
            teile << QStringLiteral("Senden an Bahn %1 gestört").arg(n);
    return teile.join(QStringLiteral(", "));
}
