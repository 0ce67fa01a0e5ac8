/*
 * Plays the part of the lane units on the bus: it takes the frames the PC sends, keeps a state per
 * lane, and answers through the send function given to the constructor. Once throw pictures are
 * loaded it also plays practice and sets by itself. Received set-ups then fill the set state of a
 * lane, and every tick moves each running lane on by one step, sending throws, keys and requests.
 * The control variant decides how pins are packed and how a set gets started, so it has to match
 * what the PC expects.
 */
#include "lanes/simulator/bahnsimulator.h"

#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"

#include <algorithm>

TBahnSimulator::TBahnSimulator(std::function<void(const TBahnNachricht &)> senden, int steuerung)
    : Steuerung(steuerung), m_senden(std::move(senden))
{
}

void TBahnSimulator::senden(int bahn, const TBahnNachricht &rahmen)
{
    // Works on a copy, because the identifier is overwritten with that of the lane. Without a send
    // function the frame is dropped.
    TBahnNachricht r = rahmen;
    r.Kennung = KennungVonBahn(bahn);
    if (m_senden)
        m_senden(r);
}

void TBahnSimulator::Empfangen(const TBahnNachricht &r)
{
    // PC unit u to lane n: 0x608 + 8(n-1) + (u-1).
    const int versatz = r.Kennung - 0x608;
    // Each lane owns eight identifiers, of which the first four belong to PC units. For example
    // 0x61A is offset 18, so lane 3 and unit 3. Frames outside this pattern are kept in
    // `Sonstige`.
    if (versatz < 0 || versatz >= 16 * 8 || (versatz % 8) > 3) {
        Sonstige.push_back(r);
        return;
    }
    const int bahn = versatz / 8 + 1;
    if (bahn > Bahnen)
        return;   // no unit on this lane
    TEinheit &e = m_einheiten[bahn];
    // Logged before it is evaluated, so commands without a reply are recorded too.
    e.Empfangen.push_back(r);
    switch (r.Daten[0]) {
    case 36:
        e.PcEinheit = r.Daten[1];
        if (e.Ein)
            senden(bahn, Meldung::Ein());
        break;
    case 38:
        // A unit set not to answer stays off and silent, which lets a missing lane be simulated.
        if (e.Antwortet) {
            e.Ein = true;
            senden(bahn, Meldung::Ein());
        }
        break;
    case 39:
        e.Ein = false;
        senden(bahn, Meldung::Aus());
        break;
    case 10:
        senden(bahn, Meldung::Spielkennung(e.Spielkennung));
        break;
    case 3:
        e.Spielkennung = r.Daten[1];
        break;
    case 42:
        StatusMelden(bahn);
        break;
    case 14:
        // A version travels in two frames of six characters each; characters after the twelfth are
        // cut off.
        senden(bahn, Meldung::Version(1, e.Steuerversion.left(6)));
        senden(bahn, Meldung::Version(2, e.Steuerversion.mid(6, 6)));
        senden(bahn, Meldung::Version(3, e.Kommversion.left(6)));
        senden(bahn, Meldung::Version(4, e.Kommversion.mid(6, 6)));
        break;
    default:
        break;
    }
    if (!Satzbilder.empty())
        spielen(bahn, r);
}

void TBahnSimulator::Wurf(int bahn, std::uint16_t kegel, std::uint8_t flags)
{
    // Variants 1 and 2 carry seven pins in the first byte, the others eight. All nine pins, 0x1FF,
    // become 0x7F and 0x03 in the first case, 0xFF and 0x01 in the second.
    if (Steuerung == 1 || Steuerung == 2)
        senden(bahn, Meldung::Wurf(kegel & 0x7F, (kegel >> 7) & 0x7F, flags));
    else
        senden(bahn, Meldung::Wurf(kegel & 0xFF, kegel >> 8, flags));
}

void TBahnSimulator::WurfMitZeit(int bahn, std::uint16_t kegel, std::uint8_t flags, std::uint16_t zehntel)
{
    // The pin split must stay the same as in Wurf; the frame just carries the time as well.
    if (Steuerung == 1 || Steuerung == 2)
        senden(bahn, Meldung::Wurf(kegel & 0x7F, (kegel >> 7) & 0x7F, flags, zehntel));
    else
        senden(bahn, Meldung::Wurf(kegel & 0xFF, kegel >> 8, flags, zehntel));
}

void TBahnSimulator::SpielvorgabeAnfordern(int bahn) { senden(bahn, Meldung::Einstellanfrage()); }
void TBahnSimulator::EinheitFragen(int bahn) { senden(bahn, Meldung::Einheitfrage()); }
void TBahnSimulator::Taste(int bahn, std::uint8_t c) { senden(bahn, Meldung::Taste(c)); }
void TBahnSimulator::Wert(int bahn, std::uint8_t code, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3,
                          std::uint8_t d4)
{
    senden(bahn, Meldung::Wert(code, d1, d2, d3, d4));
}
void TBahnSimulator::StatusMelden(int bahn)
{
    const auto &s = m_einheiten[bahn].Status;
    senden(bahn, Meldung::Status(s[0], s[1], s[2], s[3]));
}
void TBahnSimulator::ZustandAnfordern(int bahn) { senden(bahn, Meldung::Zustandsfrage()); }
// The identifier of the given frame is replaced by that of the lane; the data goes out as it is.
void TBahnSimulator::Roh(int bahn, const TBahnNachricht &rahmen) { senden(bahn, rahmen); }

// ---------------------------------------------------------------- playing sets

namespace {
void satzBeginnen(TBahnSimulator::TSatzlauf &l, int wuerfe)
{
    // Negative counts become 0. The hold, the block and the practice fields are left alone, while
    // the switched-on mark is cleared, so in variant 1 the next printer state needs a new
    // switch-on first.
    l.Wuerfe = std::max(wuerfe, 0);
    l.Nummer = 0;
    l.Ende = false;
    l.Anlauf = 0;
    l.Weiter = false;
    l.Eingeschaltet = false;
    l.Vorgemerkt = false;
}
} // namespace

bool TBahnSimulator::Spielt(int bahn) const
{
    const TSatzlauf &l = m_saetze[bahn];
    // `Ende` counts as playing: it covers the tick between the last throw and the key that reports
    // the end.
    return l.Probe > 0 || l.ProbeTakte > 0 || l.Wuerfe > 0 || l.Ende;
}

void TBahnSimulator::probeBeginnen(TSatzlauf &l, int wuerfe, int minuten)
{
    // Clears the old set, so no throws of it are left when the practice ends.
    satzBeginnen(l, 0);
    l.Probe = std::max(wuerfe, 0);
    // a practice minute lasts a second
    l.ProbeTakte = l.Probe == 0 && minuten > 0 ? minuten * takte(1000) : 0;
}

// Rounds down but gives at least one tick, so short times do not vanish; 3000 ms at 700 ms per
// tick is 4.
int TBahnSimulator::takte(int ms) const { return std::max(ms / std::max(TaktMs, 1), 1); }

// A set-up or command of the PC to a lane.
void TBahnSimulator::spielen(int bahn, const TBahnNachricht &r)
{
    TSatzlauf &l = m_saetze[bahn];
    // Bytes beyond the frame length read as 0, so a short frame cannot pick up stale data.
    const auto d = [&](int i) { return i < r.Laenge ? static_cast<int>(r.Daten[static_cast<std::size_t>(i)]) : 0; };
    switch (r.Daten[0]) {
    case 34:
        switch (d(1)) {
        // With 10 throws played, a new set-up of 15 + 15 leaves 20. If it arrives between the last
        // throw and the end key, the added throws are played first.
        case 'a':
            // a set-up for the set the lane plays keeps the throws already thrown
            if (l.Wuerfe > 0 || l.Ende)
                l.Wuerfe = std::max(d(2) + d(3) - l.Nummer, 0);
            else
                satzBeginnen(l, d(2) + d(3));
            break;
        case 91: probeBeginnen(l, d(2), 0); break;
        case 92: probeBeginnen(l, 0, d(2)); break;
        // A held lane keeps its counters; Takt passes over it until 'm' arrives.
        case 'n': l.Gehalten = true; break;
        case 'm':
            l.Gehalten = false;
            // variant 1: the lane runs again after its set, the next player steps up
            if (Steuerung == 1 && !Spielt(bahn))
                l.Weiter = true;
            break;
        // The block number survives the reset, so the lane can still find the parameters of its
        // block.
        case 'Y': l = TSatzlauf{.Block = l.Block}; break;
        default: break;
        }
        break;
    case 30:   // variant 2: practice and set in one set-up; the set follows the practice
        if (Steuerung != 2)
            break;
        // Byte 1 holds the minutes and byte 2 the throws, the reverse of the parameter order of
        // probeBeginnen.
        if (d(1) > 0 || d(2) > 0) {
            probeBeginnen(l, d(2), d(1));
            l.NachProbe = d(3) + d(4);
        } else if (!Spielt(bahn)) {
            satzBeginnen(l, d(3) + d(4));
        }
        break;
    case 38:
        l.Eingeschaltet = true;
        break;
    case 10:
        // The lanes that get no set-up of their own (variants 3 and 4, variant 1 after the
        // lane change) ask for it once the player has stepped up.
        if (m_einheiten[bahn].Ein && !Spielt(bahn) && (Steuerung == 3 || Steuerung == 4 || (Steuerung == 1 && l.Weiter)))
            l.Anlauf = takte(3000);
        break;
    case 39:
        l = TSatzlauf{.Block = l.Block};
        break;
    case 4:
        // A closed block is discarded, while parameters still being collected for the next one are
        // kept.
        if (Steuerung == 1 && m_bloecke[bahn].Gesetzt)
            m_bloecke[bahn] = TBlockvorgabe{};
        l = TSatzlauf{};
        break;
    default:
        if (Steuerung == 1)
            morvakSpielen(bahn, r);
        break;
    }
}

// Variant 1: the block's parameters go to its first lane and are closed by the game code;
// a lane's set begins with its printer state [196] / [197] once the lane was switched on.
void TBahnSimulator::morvakSpielen(int bahn, const TBahnNachricht &r)
{
    const auto d = [&](int i) { return i < r.Laenge ? static_cast<int>(r.Daten[static_cast<std::size_t>(i)]) : 0; };
    TBlockvorgabe &b = m_bloecke[bahn];
    switch (r.Daten[0]) {
    case 44:
        // The first parameter after a closed block starts a new one, so no old values are carried
        // over.
        if (b.Gesetzt)
            b = TBlockvorgabe{};
        switch (d(1)) {
        // Practice runs either by throws or by minutes; setting one clears the other.
        case 91: b.ProbeWuerfe = d(2); b.ProbeMinuten = 0; break;
        case 92: b.ProbeMinuten = d(2); b.ProbeWuerfe = 0; break;
        case 178: b.Wurf1 = d(2); break;
        case 179: b.Wurf2 = d(2); break;
        case 181: b.Bahnen = std::max(d(2), 1); break;
        default: break;
        }
        break;
    case 3:
        // Closes the block once: repeated game codes do not restart it, and one without any throws
        // set is ignored.
        if (!b.Gesetzt && b.Wurf1 + b.Wurf2 > 0) {
            b.Gesetzt = true;
            blockBeginnen(bahn);
        }
        break;
    case 196:
    case 197: {
        TSatzlauf &l = m_saetze[bahn];
        if (Spielt(bahn) || !l.Eingeschaltet)
            break;   // the set-up of the set that runs (after practice)
        // The printer state may come before the block is closed. It is then remembered, and
        // blockBeginnen starts the set later.
        if (l.Block > 0 && m_bloecke[l.Block].Gesetzt)
            blockSatz(bahn);
        else
            l.Vorgemerkt = true;
        break;
    }
    default:
        break;
    }
}

void TBahnSimulator::blockBeginnen(int erste)
{
    const TBlockvorgabe &b = m_bloecke[erste];
    // A block of 4 lanes from lane 3 covers 3 to 6, cut off at the number of lanes present and at
    // 16.
    for (int n = erste; n < erste + b.Bahnen && n <= std::min(Bahnen, 16); ++n) {
        TSatzlauf &l = m_saetze[n];
        // Assigned even to lanes that are off, so they can join with their own printer state once
        // switched on.
        l.Block = erste;
        if (!m_einheiten[n].Ein)
            continue;
        if (b.ProbeWuerfe > 0 || b.ProbeMinuten > 0)
            probeBeginnen(l, b.ProbeWuerfe, b.ProbeMinuten);
        else if (l.Vorgemerkt)
            blockSatz(n);
    }
}

void TBahnSimulator::blockSatz(int bahn)
{
    // Relies on `Block` being set; both callers make sure of that first.
    const TBlockvorgabe &b = m_bloecke[m_saetze[bahn].Block];
    satzBeginnen(m_saetze[bahn], b.Wurf1 + b.Wurf2);
}

void TBahnSimulator::Takt()
{
    if (Satzbilder.empty())
        return;
    for (int bahn = 1; bahn <= std::min(Bahnen, 16); ++bahn) {
        TSatzlauf &l = m_saetze[bahn];
        if (l.Gehalten || !m_einheiten[bahn].Ein)
            continue;
        // The remembered throw count is cleared at the end, otherwise a later practice would start
        // a set from it again.
        const auto probeEnde = [&] {
            Taste(bahn, 95);
            // variant 2 goes on with the set of its set-up; 1, 3 and 4 ask for theirs
            if (l.NachProbe > 0)
                satzBeginnen(l, l.NachProbe);
            else if (Steuerung != 0 && Steuerung != 2)
                SpielvorgabeAnfordern(bahn);
            l.NachProbe = 0;
        };
        // The branches exclude each other, so a lane does one thing per tick: wait for the player,
        // practise, throw, then report the end.
        if (l.Anlauf > 0) {
            if (--l.Anlauf == 0)
                SpielvorgabeAnfordern(bahn);
        } else if (l.Probe > 0) {
            // Practice throws knock down all nine pins and do not advance the throw number of the
            // set.
            Wurf(bahn, 0x1FF);
            if (--l.Probe == 0)
                probeEnde();
        } else if (l.ProbeTakte > 0) {
            if (--l.ProbeTakte == 0)
                probeEnde();
        } else if (l.Wuerfe > 0) {
            // The pictures repeat when the set is longer than the list: with 3 pictures, throw 4
            // uses the first again.
            Wurf(bahn, Satzbilder[static_cast<std::size_t>(l.Nummer) % Satzbilder.size()]);
            ++l.Nummer;
            l.Ende = --l.Wuerfe == 0;
        } else if (l.Ende) {
            // Cleared before the key is sent, so a reply arriving during the call already finds
            // the lane free.
            l.Ende = false;
            Taste(bahn, 116);   // the set is over on the lane
        }
    }
}
