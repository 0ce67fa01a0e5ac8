/*
 * Takes frames from the CAN adapter, finds the lane they belong to and turns them into changes of
 * Bahnen[], calls to the slot's engine and replies to the lane. CanEmpfangen reads one frame and
 * passes it to BahnNachrichtVerarbeiten, which picks the evaluation for a bound or a free lane;
 * both then inform the registered views. A throw is only stored there with WurfDa set;
 * BahnWuerfeUeberwachen later hands it to the engine. The remaining functions switch lanes on and
 * off or announce a start, partly by setting masks and starting Timer9.
 */
#include "lanes/bus/bahnempfang.h"

#include "foundation/bahnzustand.h"
#include "foundation/cp1252.h"
#include "foundation/state.h"
#include "foundation/zeitspur.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/anlagentest.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/bus/timermodul.h"

#include <QString>

namespace {

// Gives 0 outside team matches, 1 for a home player and 2 otherwise. In a team match a lane
// without a player (sp null) therefore also sends 2.
std::uint8_t seitenbyte(const TBahnSpielDaten &d, const TBahnSpielerDaten *sp)
{
    if (d.Art != WettkArtMannschaft)
        return 0;
    return sp && sp->Heimspieler ? 1 : 2;
}

// Gives exactly `breite` digits by wrapping the value, so the lane's fixed-width field never
// overflows: with width 3, 7 becomes "007", 1234 becomes "234" and -5 becomes "995".
QString ziffern(int wert, int breite)
{
    int modul = 1;
    for (int i = 0; i < breite; ++i)
        modul *= 10;
    // The second modulo is needed because % keeps the sign of a negative value in C++.
    const int v = ((wert % modul) + modul) % modul;
    return QString::number(v).rightJustified(breite, QLatin1Char('0'));
}

void starttimerEin()
{
    if (TimerModul)
        TimerModul->Timer9.start();
}

// Common last step for a frame of a bound lane. A pending reset is carried out first, so the views
// show the lane after its results were deleted.
void nachbearbeiten(int bahn)
{
    TBahnZustand &b = Bahnen[bahn];
    if (b.Ruecksetzen)
        BahnErgebnisLoeschen(bahn);
    // Read once before the views run, so each view gets the same decision even if one of them
    // changes the flag.
    const bool neuZeichnen = b.Aktualisieren;
    BahnAnsichten([&](IBahnAnsicht &a) {
        a.BahnNachrichtVerarbeitet(bahn);
        if (neuZeichnen)
            a.BahnAktualisieren(bahn);
        a.StatusAnzeigen();
    });
}

// The set-up of a lane for its player, as sent to a lane asking for it and after practice.
void aufbauSenden(int bahn, const TBahnSpielDaten &d, const TBahnSpielerDaten *sp, bool mitWurfwahl)
{
    BahnNachrichtSenden6(bahn, 34, BefehlAufbau, static_cast<std::uint8_t>(d.Wurf[1]),
                         static_cast<std::uint8_t>(d.Wurf[2]), static_cast<std::uint8_t>(d.Wurfzeit),
                         seitenbyte(d, sp));
    IBahnSpiel *spiel = BahnSpielVonArt(d.Art);
    // Only training also sends the pin picture, and it follows the set-up.
    if (d.Art == WettkArtTraining && spiel)
        spiel->KegelbildSenden(bahn);
    // Callers pass false when they choose the throw type themselves or do not send it; the value
    // sent here is the one for the first part.
    if (mitWurfwahl && !BahnEinst.classic(bahn) && spiel)
        spiel->TrainingswurfartSenden(bahn, d.Wurfwahl[1]);
}

} // namespace

// Sends the lane everything it needs to continue where the stored state stands: game id, set-up,
// options, counters and remaining throws. It sends nothing when the lane has no valid slot, and
// leaves out player-specific parts when no player is found.
void BahnSpielvorgabeSenden(int bahn)
{
    TBahnSpielDaten d;
    if (!BahnSpielDaten(bahn, d))
        return;
    TBahnSpielerDaten spDaten;
    const TBahnSpielerDaten *sp = BahnSpielerDaten(bahn, spDaten) ? &spDaten : nullptr;
    TBahnZustand &b = Bahnen[bahn];
    IBahnSpiel *spiel = BahnSpielVonArt(d.Art);
    const std::uint8_t f = seitenbyte(d, sp);

    BahnNachrichtSenden2(bahn, 3, d.Spielkennung);
    // During practice only the practice limit is sent. A throw limit takes precedence; the minutes
    // are used when ProbeWuerfe is 0 or less. The game set-up follows later, when practice ends.
    if (b.Probe) {
        if (d.ProbeWuerfe > 0)
            BahnNachrichtSenden4(bahn, 34, BefehlProbeWuerfe, static_cast<std::uint8_t>(d.ProbeWuerfe), f);
        else
            BahnNachrichtSenden4(bahn, 34, BefehlProbeZeit, static_cast<std::uint8_t>(d.ProbeMinuten), f);
        return;
    }
    aufbauSenden(bahn, d, sp, false);
    if (d.Uebertritt)
        BahnNachrichtSenden2(bahn, 34, BefehlUebertritt);
    if (d.Durchlaeufer)
        BahnNachrichtSenden2(bahn, 34, BefehlDurchlaeufer);
    // High byte first: a throw time of 300 goes out as 1 and 44.
    if (BahnEinst.WurfzeitBahn)
        BahnNachrichtSenden4(bahn, 34, BefehlWurfzeit, static_cast<std::uint8_t>((b.Wurfzeit >> 8) & 0xFF),
                             static_cast<std::uint8_t>(b.Wurfzeit & 0xFF));
    BahnWertSenden(bahn, 225, ziffern(b.Wurfnummer, 3));
    BahnWertSenden(bahn, 226, ziffern(b.Gesamt, 3));
    BahnWertSenden(bahn, 227, ziffern(b.Total, 4));
    // The remaining throws count to the end of the current part. With 15 + 15 planned, throw
    // number 10 gives 15 - 10 = 5, and throw number 20 gives 30 - 20 = 10. At exactly 15 the
    // second part applies and gives 15.
    const bool teil1 = b.Wurfnummer < d.Wurf[1];
    const int rest = teil1 ? d.Wurf[1] - b.Wurfnummer : d.Wurf[1] + d.Wurf[2] - b.Wurfnummer;
    BahnWertSenden(bahn, 228, ziffern(rest, 3));
    if (!BahnEinst.classic(bahn) && spiel)
        spiel->TrainingswurfartSenden(bahn, teil1 ? d.Wurfwahl[1] : d.Wurfwahl[2]);
    // With WurffehlerBahnwechsel set and a player known, the errors come from the player's record,
    // otherwise from the lane's own counter.
    const int fehler = d.WurffehlerBahnwechsel && sp ? sp->FehlerMitErsetzten : b.Fehler;
    BahnWertSenden(bahn, 229, ziffern(fehler, 3));
    if (sp && sp->Verwarnungen > 0)
        BahnNachrichtSenden2(bahn, 34, BefehlVerwarnung);
    // Sent only after at least one throw of the second part, since at equality that part has no
    // throw yet. The low byte goes first here, unlike the throw time above.
    if (d.Wurf[1] < b.Wurfnummer && sp)
        BahnNachrichtSenden4(bahn, 13, 176, static_cast<std::uint8_t>(sp->StehendeKegel & 0xFF),
                             static_cast<std::uint8_t>(sp->StehendeKegel >> 8));
}

// The result tells whether a frame was consumed, not whether it was used: frames with flags,
// without data or without a known lane also give true, so a caller can go on reading.
bool CanEmpfangen()
{
    // While WurfWirdVerarbeitet is set nothing is read, so later frames cannot overwrite the lane
    // state of the throw in progress. wurfAufnehmen sets it for a running game.
    if (!CanVerbunden || WurfWirdVerarbeitet)
        return false;
    ICanAdapter *adapter = CanAdapterAktiv();
    if (!adapter || CanZustand.CanBusKarte == CanKarteKeine)
        return false;
    TBahnNachricht r;
    // An exception from the adapter counts as "no frame", so it does not leave the receive path.
    try {
        if (!adapter->Lesen(r))
            return false;
    } catch (...) {
        return false;
    }
    if (r.Flags != 0)
        return true;
    const int laenge = std::min<int>(r.Laenge, 8);
    if (laenge <= 0)
        return true;
    // Bytes beyond the length are cleared because the relay, the log and the evaluation read fixed
    // positions, and old contents must not look like data.
    for (int i = laenge; i < 8; ++i)
        r.Daten[static_cast<std::size_t>(i)] = 0;
    r.Laenge = static_cast<std::uint8_t>(laenge);
    // With the relay active the frame is passed on and not evaluated here, so neither the lane
    // state nor the log changes.
    if (BahnbusHaken.Relais && BahnbusHaken.Relais->BahnSeiteAktiv()) {
        BahnbusHaken.Relais->Weitergeben(r);
        return true;
    }
    const int bahn = BahnAusKennung(r.Kennung);
    if (bahn == 0)
        return true;
    // The trace value holds lane and message code: lane 3 with code 10 gives 3 * 256 + 10 = 778.
    Zeitspur("varnix_gelesen", bahn * 256 + r.Daten[0]);
    const TBahnEinstellungen &e = BahnEinst;
    // Throws (code 1) are logged under CANWuerfe and other codes under CANBahnsteuerung;
    // recording, the inbound direction and the lane itself must be enabled as well.
    if (BahnbusHaken.Protokoll && e.CANAufzeichnen && e.CANIn && e.CANUnit[bahn]
        && (r.Daten[0] == 1 ? e.CANWuerfe : e.CANBahnsteuerung))
        BahnbusHaken.Protokoll->NachrichtProtokollieren(BahnLogText(true, bahn), r);
    BahnNachrichtVerarbeiten(bahn, laenge, r.Daten);
    return true;
}

// Entry for a frame whose lane is already known. It clears the unused bytes itself, so callers
// other than CanEmpfangen need not do so.
void BahnNachrichtVerarbeiten(int bahn, int laenge, const TBahnDaten &daten)
{
    if (bahn < 1 || bahn > BahnenMax || laenge <= 0)
        return;
    TBahnDaten d = daten;
    for (int i = std::min(laenge, 8); i < 8; ++i)
        d[static_cast<std::size_t>(i)] = 0;
    // the versions come as worded lines once complete
    if (AnlagentestAktiv && d[0] != 14)
        AnlagentestAnzeige->Antwort(bahn, std::min(laenge, 8), d);
    // Filled here only to test that the slot still exists; the bound evaluation fetches the data
    // again.
    TBahnSpielDaten spiel;
    // A binding whose slot is gone counts as a free lane.
    if (Bahnen[bahn].Wettk != 0 && BahnSpielDaten(bahn, spiel))
        BahnNachrichtAuswerten(bahn, laenge, d);
    else
        BahnNachrichtAuswertenFrei(bahn, laenge, d);
}

namespace {

// Stores a throw in the lane state and interprets the flag byte d[3]. It does not score: WurfDa
// stays set only for a throw that BahnWuerfeUeberwachen is to hand on. For a free lane `spiel`
// holds only defaults.
void wurfAufnehmen(int bahn, int laenge, const TBahnDaten &d, bool gebunden, const TBahnSpielDaten &spiel)
{
    TBahnZustand &b = Bahnen[bahn];
    // Only a bound lane touches the two shared flags. A new throw lifts WertEchoSperre, so keyed
    // values for codes 225 to 227 are accepted again by wertAuswerten.
    if (gebunden) {
        if (spiel.Laeuft)
            WurfWirdVerarbeitet = true;
        WertEchoSperre = false;
    }
    b.ZeitGestoppt = false;
    // A free lane decodes the pin picture as control variant 0, whatever variant is configured.
    const std::uint16_t w = gebunden ? WurfbildAusBytes(BahnEinst.Steuerung, d[1], d[2])
                                     : WurfbildAusBytes(0, d[1], d[2]);
    const std::uint8_t f = d[3];
    b.Holz = static_cast<std::uint8_t>(KegelAusBild(w));
    b.Kegelbild = static_cast<std::int16_t>(w);
    // The low byte holds the flags as received; 0x100 adds the lane's own mark and 0x200, set
    // below, marks a foul.
    b.Wurfflags = static_cast<std::int16_t>(f | (b.Wurfmarke100 ? 0x100 : 0));
    // The throw time occupies d[4] and d[5], so at least six bytes are needed; a shorter frame
    // keeps the previous time instead of setting it to 0.
    if (BahnEinst.WurfzeitBahn && laenge > 5)
        b.Wurfzeit = d[4] * 256 + d[5];
    // Bits 0 and 1 together mean a foul. Bit 0 alone also sets the pins to 0, but leaves Foul
    // unchanged; Kegelbild keeps the reported picture in both cases.
    if ((f & 0x03) == 0x03) {
        b.Wurfflags = static_cast<std::int16_t>(b.Wurfflags | 0x200);
        b.Foul = true;
        b.Holz = 0;
    }
    if (f & 0x01)
        b.Holz = 0;
    b.WurfDa = true;
    // With 0x20 the picture and pins are stored, but no throw is left pending for the engine.
    if (f & 0x20) {
        b.KeinNeuerWurf = true;
        b.WurfDa = false;
    }
    // With 0x10 the frame corrects an earlier throw: together with 0x40 that throw becomes an
    // error, without it the throw is restored. Clearing WurfDa keeps the correction from being
    // counted as a further throw.
    if (f & 0x10) {
        b.WurfDa = false;
        if (gebunden && BahnHatSpieler(bahn)) {
            if (IBahnSpiel *s = BahnSpielVonArt(spiel.Art)) {
                if (f & 0x40)
                    s->WurfAlsFehler(bahn, 1);
                else
                    s->WurfWiederherstellen(bahn);
            }
        }
    }
}

// Decodes the status by control variant: 1 and 2 send a bit word, 0 sends lamp bits. Other
// variants change nothing but still request a redraw.
void statusAuswerten(int bahn, const TBahnDaten &d)
{
    TBahnZustand &b = Bahnen[bahn];
    const int v = BahnEinst.Steuerung;
    if (v == 1 || v == 2) {
        // The word has its high byte in d[1]. For d[1] = 0x09 and d[2] = 0x04 it is 0x0904: Probe
        // is set by 0x100, StatusA becomes 1 by 0x4 and StatusB becomes 2 by 0x800.
        const int wort = d[1] * 256 + d[2];
        b.Statuswort = static_cast<std::int16_t>(wort);
        b.Probe = (wort & 0x100) != 0;
        b.StatusA = 0;
        // The order of the tests sets the priority: the highest bit present decides, so 0x8
        // together with 0x1 gives 2.
        if (wort & 0x8)
            b.StatusA = 2;
        else if (wort & 0x4)
            b.StatusA = 1;
        else if (wort & 0x2)
            b.StatusA = 2;
        else if (wort & 0x1)
            b.StatusA = 1;
        b.StatusB = (wort & 0x800) ? 2 : ((wort & 0x400) ? 1 : 0);
        b.Gestoppt = (wort & 0x4000) != 0;
    } else if (v == 0) {
        // Each table maps bit i of its data byte to an index in Lampen: bit 3 of d[1] goes to
        // Lampen[7]. The bits of d[4] need no table and go to 20 to 27.
        static const int lampenD1[8] = {18, 5, 10, 7, 12, 13, 8, 9};
        static const int lampenD2[8] = {16, 17, 19, 14, 1, 2, 3, 4};
        static const int lampenD3[3] = {28, 15, 11};
        for (int i = 0; i < 8; ++i) {
            b.Lampen[lampenD1[i]] = (d[1] >> i) & 1;
            b.Lampen[lampenD2[i]] = (d[2] >> i) & 1;
            b.Lampen[20 + i] = (d[4] >> i) & 1;
        }
        for (int i = 0; i < 3; ++i)
            b.Lampen[lampenD3[i]] = (d[3] >> i) & 1;
        const bool gestoppt = (d[1] & 0x08) != 0;
        if (gestoppt != b.Gestoppt && BahnEinst.NamenAnzeige) {
            // Set before the views are called so that they already read the new state; they are
            // called only on a change, not for each status frame.
            b.Gestoppt = gestoppt;
            BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeAktualisieren(bahn); });
        }
        b.Gestoppt = gestoppt;
    }
    b.Aktualisieren = true;
}

void kundennummerAuswerten(int laenge, const TBahnDaten &d)
{
    // Code byte plus five characters; a shorter frame would store the zero padding as part of the
    // number.
    if (laenge < 6)
        return;
    BahnKundennummer = QByteArray(reinterpret_cast<const char *>(d.data() + 1), 5);
}

// Joins a 12-character text from two frames of six characters. Parts 1 and 2 fill Steuerung, parts
// 3 and 4 Kommunikation; part 4, for example, writes characters 6 to 11.
void versionAuswerten(int bahn, const TBahnDaten &d)
{
    const int teil = d[1];
    if (teil < 1 || teil > 4)
        return;
    TBahnVersion &v = BahnVersionen[bahn];
    QByteArray &ziel = teil <= 2 ? v.Steuerung : v.Kommunikation;
    // Prepared with blanks on first use, so a half that has not arrived shows as spaces and the
    // indexing below stays within the array.
    if (ziel.size() != 12)
        ziel = QByteArray(12, ' ');
    const int start = (teil == 1 || teil == 3) ? 0 : 6;
    for (int i = 0; i < 6; ++i)
        ziel[start + i] = static_cast<char>(d[static_cast<std::size_t>(2 + i)]);
    // The second half triggers the output line; the first half is not waited for.
    if (teil == 2 || teil == 4) {
        const QString text = teil == 2 ? QStringLiteral("   Steuerung ") : QStringLiteral("   Kommunikation ");
        const QString zeile = QStringLiteral("Bahn ") + QString::number(bahn) + text
                              + cp1252::decode(ziel);
        if (AnlagentestAktiv)
            AnlagentestAnzeige->Zeile(zeile);
    }
}

// Records whether a lane's printer is on and spreads the report to lanes sharing that printer.
// `ein` is true for code 76 and false for 77.
void bahndruckerMeldung(int bahn, bool ein, const TBahnSpielDaten *spiel)
{
    if (!BahnEinst.DrStatus)
        return;
    BahndruckerEin[bahn] = ein;
    // An answer from a lane in the status mask sets its wait back to 5 ticks.
    if (DruckerStatusMaske & BahnBit(bahn))
        DruckerWartetakte[bahn] = 5;
    if (spiel && spiel->DrWurfblatt) {
        if (spiel->DrZweiBahnen) {
            // Lanes are paired odd with the following even one: 3 gives 4, and 4 gives 3.
            const int partner = (bahn % 2 == 1) ? bahn + 1 : bahn - 1;
            if (partner >= 1 && partner <= 16)
                BahndruckerEin[partner] = ein;
        }
        // With a central printer only the report of the game's first lane counts for the whole
        // lane range, which is limited to 1..16.
        if (spiel->DrZentral && bahn == spiel->ErsteBahn)
            for (int n = std::max(1, spiel->ErsteBahn); n <= std::min(16, spiel->LetzteBahn); ++n)
                BahndruckerEin[n] = ein;
    }
}

// Carries out a key press reported by a bound lane; d[1] is the key. Actions on a throw or player
// need both an engine and a player, while flags such as Ruecksetzen are set without them.
void tasteAuswerten(int bahn, const TBahnDaten &d, const TBahnSpielDaten &spiel)
{
    TBahnZustand &b = Bahnen[bahn];
    IBahnSpiel *s = BahnSpielVonArt(spiel.Art);
    IBahnWettkaempfe *w = &*BahnWettkaempfe;
    TBahnSpielerDaten sp;
    const bool hatSpieler = BahnSpielerDaten(bahn, sp);
    // A kind routine of the slot's engine for the lane's player; the lane is redrawn either way.
    auto rufen = [&](auto routine) {
        if (s && hatSpieler)
            routine(*s);
        b.Aktualisieren = true;
    };
    switch (d[1]) {
    case TasteAuswechslung: {
        if (!s || !hatSpieler)
            break;
        if (spiel.Art == WettkArtMannschaft) {
            // The substitutes' places start at 7 for the home side and 17 for the guests. If the
            // first one has already come on, the next is taken: for guests 18 instead of 17.
            const int erster = sp.Heimspieler ? 7 : 17;
            TBahnSpielerDaten kandidat;
            int neu = erster;
            if (w->Spieler(b.Wettk, erster, kandidat) && kandidat.Eingewechselt)
                neu = erster + 1;
            s->AuswechslungSpieler(bahn, neu);
            b.Aktualisieren = true;
        } else if (spiel.Art == WettkArtEinzel && sp.HatMannschaft) {
            // In a single event the first member who is neither ready to start nor already brought
            // on is substituted; the break keeps it to one change per key press.
            for (int m : sp.Mitglieder) {
                TBahnSpielerDaten kandidat;
                if (m > 0 && w->Spieler(b.Wettk, m, kandidat) && !kandidat.Startbereit && !kandidat.Eingewechselt) {
                    s->AuswechslungSpieler(bahn, m);
                    b.Aktualisieren = true;
                    break;
                }
            }
        }
        break;
    }
    case TasteWurfzeit:
        if (BahnEinst.WurfzeitBahn) {
            // High byte first. The time is kept in the lane and, if there is a player, also in the
            // player's record.
            b.Wurfzeit = d[2] * 256 + d[3];
            if (b.Spieler > 0)
                w->SpielerWurfzeitSetzen(b.Wettk, b.Spieler, b.Wurfzeit);
            b.Aktualisieren = true;
            BahnAnsichten([&](IBahnAnsicht &a) { a.WurfzeitEingabe(b.Wurfzeit); });
        }
        break;
    case TasteZeitGestoppt:
        // The time can only be stopped or resumed above state 1, that is, when the lane reported a
        // non-zero game id.
        if (b.Zustand > 1)
            b.ZeitGestoppt = true;
        break;
    case TasteZeitLaeuft:
        if (b.Zustand > 1)
            b.ZeitGestoppt = false;
        break;
    case TasteRuecksetzen:
        b.Ruecksetzen = true;
        break;
    case TasteProbeEnde: {
        // Cleared before the search below, which includes this lane and would otherwise find
        // practice still going on.
        b.Probe = false;
        const int von = std::max(1, spiel.ErsteBahn);
        const int bis = std::min(16, spiel.LetzteBahn);
        bool nochProbe = false;
        for (int n = von; n <= bis; ++n)
            if ((spiel.BahnAktiv & BahnBit(n)) && Bahnen[n].Probe)
                nochProbe = true;
        // Only the last active lane of the game to finish practice starts the change of phase;
        // until then the others just lose their own practice flag.
        if (!nochProbe) {
            w->PhaseSetzen(b.Wettk, 16);
            const int v = BahnEinst.Steuerung;
            if (v == 0) {
                // Variant 0 sets up all active lanes of the game at once, not only the one whose
                // key was pressed.
                for (int n = von; n <= bis; ++n) {
                    if (!(spiel.BahnAktiv & BahnBit(n)))
                        continue;
                    // Such a lane continues its interrupted set through the engine, so it must not
                    // get a fresh set-up.
                    if (Bahnen[n].FortsetzenNachProbe) {
                        if (s)
                            s->BahnSatzFortsetzen(n, false);
                        continue;
                    }
                    TBahnSpielerDaten eigener;
                    const bool hat = BahnSpielerDaten(n, eigener);
                    aufbauSenden(n, spiel, hat ? &eigener : nullptr, true);
                    if (spiel.DrOn)
                        BahnNachrichtSenden1(n, 75);
                }
            } else if (v == 1) {
                // In variants 1 and 2 only the lane that pressed the key receives a message.
                BahnNachrichtSenden1(bahn, spiel.DrOn ? 196 : 197);
            } else if (v == 2) {
                aufbauSenden(bahn, spiel, hatSpieler ? &sp : nullptr, false);
                BahnNachrichtSenden2(bahn, 34, BefehlLaeuft);
            }
            if (spiel.Art == WettkArtMannschaft)
                BahnAnsichten([&](IBahnAnsicht &a) { a.MannschaftsanzeigenNachProbe(b.Wettk); });
        }
        w->PanelAktualisieren(b.Wettk);
        BahnAnsichten([&](IBahnAnsicht &a) {
            if (BahnEinst.NamenAnzeige)
                a.NamenanzeigeAktualisieren(bahn);
            a.MonitorStatusSenden(bahn);
        });
        b.Aktualisieren = true;
        break;
    }
    case TasteVerwarnung:
        rufen([&](IBahnSpiel &e) { e.VerwarnungSpieler(bahn, true); });
        break;
    case TasteVerwarnungZurueck:
        rufen([&](IBahnSpiel &e) { e.VerwarnungZuruecknehmen(bahn); });
        break;
    case TasteFehler:
        rufen([&](IBahnSpiel &e) { e.WurfAlsFehler(bahn, 0); });
        break;
    case TasteUngueltig:
        rufen([&](IBahnSpiel &e) { e.WurfLoeschen(bahn); });
        break;
    case TasteWurfZurueck:
        rufen([&](IBahnSpiel &e) { e.WurfWiederherstellen(bahn); });
        break;
    case TasteAbbruch:
        b.Probe = false;
        b.SatzLaeuft = false;
        break;
    case TasteWiederherstellen:
        // Restoring needs a running game, a lane that reported no game id (state 1) and planned
        // throws still open.
        if (spiel.Laeuft && b.Zustand == 1 && b.Wurfnummer < spiel.Wurf[1] + spiel.Wurf[2] && s && hatSpieler) {
            s->BahnWiederherstellen(bahn);
            b.Aktualisieren = true;
            BahnAnsichten([&](IBahnAnsicht &a) { a.MonitorStatusSenden(bahn); });
        }
        break;
    default:
        break;
    }
}

// Takes over values keyed in at the lane. Variant 1 delivers total, game sum and throw count in
// one message, variant 0 one value per message with its own subcode.
void wertAuswerten(int bahn, const TBahnDaten &d, const TBahnSpielDaten &spiel)
{
    TBahnZustand &b = Bahnen[bahn];
    // Keyed values belong to the lane's player; without one the engine is not asked.
    IBahnSpiel *s = BahnHatSpieler(bahn) ? BahnSpielVonArt(spiel.Art) : nullptr;
    const int v = BahnEinst.Steuerung;
    const TBahnMeldungWerte m = BahnMeldungZerlegen(TBahnNachricht{0, 0, 8, d}, v);
    if (v == 1) {
        // The engine of the slot's own kind takes the keyed values.
        if (s) {
            s->TotalUebernehmen(bahn, m.Total);
            s->GesamtUebernehmen(bahn, m.Gesamt);
            s->WurfzahlUebernehmen(bahn, m.Wert);
        }
    } else if (v == 0) {
        const int wert = m.Wert;
        switch (m.Untercode) {
        case 225:
            // While the lock is set, values for 225 to 227 are ignored, so that the lane's echo of
            // values sent to it is not taken as input.
            if (!WertEchoSperre && s)
                s->WurfzahlUebernehmen(bahn, wert);
            break;
        case 226:
            if (!WertEchoSperre && s)
                s->GesamtUebernehmen(bahn, wert);
            break;
        case 227:
            if (!WertEchoSperre && s)
                s->TotalUebernehmen(bahn, wert);
            break;
        case 228:
            if (spiel.Laeuft) {
                bool gesetzt = false;
                // In the first part the throws of the second are added: with 15 + 15 planned, a
                // keyed 5 gives 20. A value above the planned count of the part is ignored and the
                // display text stays as it was.
                if (b.Wurfnummer < spiel.Wurf[1]) {
                    if (wert <= spiel.Wurf[1]) {
                        b.Restwuerfe = static_cast<std::uint8_t>(wert + spiel.Wurf[2]);
                        gesetzt = true;
                    }
                } else if (wert <= spiel.Wurf[2]) {
                    b.Restwuerfe = static_cast<std::uint8_t>(wert + spiel.Wurf[1]);
                    gesetzt = true;
                }
                if (gesetzt)
                    b.RestwuerfeText.setText(QString::number(b.Restwuerfe).rightJustified(3, QLatin1Char(' ')));
            }
            break;
        case 229:
            if (s)
                s->FehlerUebernehmen(bahn, wert);
            break;
        case 230: {
            // d[3] comes first: d[2] = 4 and d[3] = 7 give "74". The modulo keeps each character a
            // decimal digit.
            char z[2] = {static_cast<char>('0' + d[3] % 10), static_cast<char>('0' + d[2] % 10)};
            b.Ziffern230.bytes = {z[0], z[1]};
            break;
        }
        default:
            break;
        }
    }
    b.Aktualisieren = true;
}

// Sends a lane of control variant 2 its complete state again: it is switched on first, then gets
// game id, player, sums, counters and plan, and 2/27 comes last.
void zustandWiederholen(int bahn, const TBahnSpielDaten &spiel)
{
    TBahnZustand &b = Bahnen[bahn];
    TBahnSpielerDaten sp;
    // Without a player the record has its default values, so the sequence of messages stays
    // complete.
    const TBahnSpielerDaten s = BahnSpielerDaten(bahn, sp) ? sp : TBahnSpielerDaten{};
    const std::uint8_t p = static_cast<std::uint8_t>(b.Spielerindex & 0xFF);
    auto byte = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    // [op, hi, lo] and [op, hi, lo, p]
    auto wort = [&](std::uint8_t op, int v) { BahnNachrichtSenden3(bahn, op, byte(v >> 8), byte(v)); };
    auto wortSpieler = [&](std::uint8_t op, int v) { BahnNachrichtSenden4(bahn, op, byte(v >> 8), byte(v), p); };
    BahnEinschalten(bahn);
    BahnNachrichtSenden2(bahn, 12, spiel.Spielkennung);
    BahnNachrichtSenden2(bahn, 230, p);
    wortSpieler(49, s.SatzVolle);
    wort(50, b.Volle);
    wortSpieler(51, s.SatzAbr);
    wort(52, b.Abr);
    BahnNachrichtSenden3(bahn, 53, byte(s.SatzFehler), p);
    BahnNachrichtSenden2(bahn, 54, b.Fehler);
    wort(55, b.Gesamt);
    wortSpieler(56, s.SatzGesamt);
    wort(57, b.Total);
    BahnNachrichtSenden3(bahn, 58, byte(s.Verwarnungen), p);
    BahnNachrichtSenden2(bahn, 59, byte(s.Verwarnungen));
    BahnNachrichtSenden3(bahn, 60, byte(s.SatzWuerfe), p);
    BahnNachrichtSenden2(bahn, 61, b.Wurfnummer);
    if (spiel.Wurf[1] < b.Wurfnummer)
        wort(65, s.StehendeKegel);
    const bool probe = b.Probe;
    // Outside practice both practice limits are sent as 0.
    BahnNachrichtSenden6(bahn, 30, probe ? byte(spiel.ProbeMinuten) : 0, probe ? byte(spiel.ProbeWuerfe) : 0,
                         byte(spiel.Wurf[1]), byte(spiel.Wurf[2]), byte(spiel.Wurfzeit));
    BahnNachrichtSenden5(bahn, 67, byte(spiel.Ersatz[0]), byte(spiel.Ersatz[1]), byte(spiel.Ersatz[2]),
                         byte(spiel.Ersatz[3]));
    BahnNachrichtSenden2(bahn, 2, 27);
}

} // namespace

// Evaluates a frame of a lane with a slot by its code d[0]. Cases that break go on to
// nachbearbeiten and the views, even unknown codes; those that return leave the views untouched.
void BahnNachrichtAuswerten(int bahn, int laenge, const TBahnDaten &d)
{
    TBahnSpielDaten spiel;
    if (!BahnSpielDaten(bahn, spiel)) {
        BahnNachrichtAuswertenFrei(bahn, laenge, d);
        return;
    }
    TBahnZustand &b = Bahnen[bahn];
    IBahnWettkaempfe *w = &*BahnWettkaempfe;
    switch (d[0]) {
    case 1:
        // Throws during practice are dropped before they touch the lane state.
        if (b.Probe)
            return;
        wurfAufnehmen(bahn, laenge, d, true, spiel);
        break;
    case 3:
        if (w->LaufWettk() != 0)
            w->UebernommenesSpielLaeuft(d[1]);
        break;
    case 10:
        b.Einheitkennung = d[1];
        // A reported id gives state 2 only if it is the id of this running, unfinished game;
        // another id gives 3. Id 0 gives 0 after the game has ended, otherwise 1.
        if (d[1] != 0)
            b.Zustand = (spiel.Laeuft && !spiel.Beendet && spiel.Spielkennung == d[1]) ? 2 : 3;
        else
            b.Zustand = spiel.Beendet ? 0 : 1;
        break;
    case 13:
        if (!spiel.Laeuft)
            return;
        if (d[1] == 218)
            BahnSpielvorgabeSenden(bahn);
        break;
    case 11:
        kundennummerAuswerten(laenge, d);
        break;
    case 14:
        versionAuswerten(bahn, d);
        break;
    case 34:
        tasteAuswerten(bahn, d, spiel);
        break;
    case 35:
        wertAuswerten(bahn, d, spiel);
        break;
    case 36:
        BahnNachrichtSenden2(bahn, 36, static_cast<std::uint8_t>(BahnEinst.pcEinheit()));
        // After answering with the PC unit, a lane of a running game is marked on and told so,
        // which brings it back into the game.
        if (spiel.Laeuft && !spiel.Beendet) {
            b.Ein = true;
            BahnNachrichtSenden1(bahn, 38);
        }
        break;
    case 38:
        b.Ein = true;
        break;
    case 39:
        b.Ein = false;
        break;
    case 41:
        w->SpielUebernehmen();
        break;
    case 42:
        statusAuswerten(bahn, d);
        break;
    case 45:
        if (BahnEinst.Steuerung == 2 && spiel.Laeuft)
            zustandWiederholen(bahn, spiel);
        break;
    case 74:
        if (BahnEinst.DrStatus) {
            DruckerFehlerMaske |= BahnBit(bahn);
            starttimerEin();
        }
        break;
    case 76:
    case 77:
        bahndruckerMeldung(bahn, d[0] == 76, &spiel);
        break;
    case 230:
        if (w->LaufWettk() != 0)
            if (IBahnSpiel *s = BahnSpielVonArt(WettkArtMannschaft))
                s->Nachricht230Ignorieren(d[1], d[2], d[3], d[4]);
        break;
    default:
        break;
    }
    nachbearbeiten(bahn);
}

// Evaluates a frame of a lane without a usable slot: only the lane's own state changes and no
// engine is called. Unlike the bound case, an unknown code returns without informing the views.
void BahnNachrichtAuswertenFrei(int bahn, int laenge, const TBahnDaten &d)
{
    TBahnZustand &b = Bahnen[bahn];
    const TBahnSpielDaten keinSpiel;
    switch (d[0]) {
    case 1:
        if (b.Probe)
            return;
        wurfAufnehmen(bahn, laenge, d, false, keinSpiel);
        break;
    case 10:
        b.Einheitkennung = d[1];
        // With no game to compare, a non-zero id is always state 3.
        b.Zustand = d[1] != 0 ? 3 : 1;
        break;
    case 11:
        kundennummerAuswerten(laenge, d);
        break;
    case 14:
        versionAuswerten(bahn, d);
        break;
    case 38:
        b.Ein = true;
        break;
    case 39:
        b.Ein = false;
        break;
    case 42:
        statusAuswerten(bahn, d);
        break;
    case 36:
        BahnNachrichtSenden2(bahn, 36, static_cast<std::uint8_t>(BahnEinst.pcEinheit()));
        break;
    case 34:
        switch (d[1]) {
        case TasteWurfzeit:
            if (BahnEinst.WurfzeitBahn) {
                b.Wurfzeit = d[2] * 256 + d[3];
                b.Aktualisieren = true;
                BahnAnsichten([&](IBahnAnsicht &a) { a.WurfzeitEingabe(b.Wurfzeit); });
            }
            break;
        case TasteRuecksetzen: b.Ruecksetzen = true; break;
        case TasteProbeEnde: b.Probe = false; break;
        case TasteAbbruch:
            b.Probe = false;
            b.SatzLaeuft = false;
            break;
        default: break;
        }
        break;
    default:
        return;
    }
    if (b.Ruecksetzen)
        BahnErgebnisLoeschen(bahn);
    BahnAnsichten([&](IBahnAnsicht &a) {
        a.BahnNachrichtVerarbeitet(bahn);
        a.StatusAnzeigen();
        a.MonitorWurfSenden(bahn);
    });
}

// Goes through the configured lanes and gives each pending throw to the engine of its slot. Lanes
// that are not playing, or whose slot or engine is not found, are skipped.
void BahnWuerfeUeberwachen()
{
    const int anzahl = BahnEinst.bahnenAnzahl();
    for (int n = 1; n <= anzahl; ++n) {
        TBahnZustand &b = Bahnen[n];
        if (!b.Spielt)
            continue;
        TBahnSpielDaten spiel;
        if (!BahnSpielDaten(n, spiel))
            continue;
        IBahnSpiel *s = BahnSpielVonArt(spiel.Art);
        if (!s)
            continue;
        // The end of the set is reported only when no throw is pending, so the last throw is still
        // handled before the set closes.
        if (!b.SatzLaeuft && !b.WurfDa) {
            s->SatzendeBahn(n);
            continue;
        }
        // On a stopped lane the throw stays pending and is taken once Gestoppt is cleared.
        if (!b.WurfDa || b.Gestoppt)
            continue;
        b.Probe = false;
        // Beyond the planned count, or no player to take it: the throw is discarded.
        if (b.Wurfnummer >= spiel.Wurf[1] + spiel.Wurf[2] || !BahnHatSpieler(n)) {
            // Acknowledged without calling the engine, so it changes no score.
            BahnWurfmeldungQuittieren(n);
            continue;
        }
        if (b.Wurfnummer == 0) {
            b.Satzteil = 1;
            b.Abraeumzaehler = 0;
        }
        // The pending throw is the last of the first part: with 15 planned, Wurfnummer is still
        // 14. The throw type for the second part is sent now so that the lane has it before the
        // next throw.
        if (spiel.Wurf[1] == b.Wurfnummer + 1 && !BahnEinst.classic(n) && BahnEinst.Steuerung == 0)
            s->TrainingswurfartSenden(n, spiel.Wurfwahl[2]);
        // Wurfnummer counts the throws before this one, so equality means this is the first throw
        // of the second part.
        if (b.Wurfnummer == spiel.Wurf[1]) {
            b.Satzteil = 2;
            b.Abraeumzaehler = 0;
        }
        Zeitspur("varnix_wurf_erfassen", n);
        s->WurfErfassen(n);
        Zeitspur("varnix_wurf_erfasst", n);
    }
}

// Requests switching on. Ein stays false until the lane answers with 38; the mask bit and Timer9
// keep the request open meanwhile.
void BahnEinschalten(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        return;
    TBahnZustand &b = Bahnen[bahn];
    b.Ein = false;
    b.Wartetakte = 1;
    EinschaltenMaske |= BahnBit(bahn);
    BahnNachrichtSenden2(bahn, 36, static_cast<std::uint8_t>(BahnEinst.pcEinheit()));
    BahnNachrichtSenden1(bahn, 38);
    if (BahnEinst.Steuerung == 0)
        BahnNachrichtSenden2(bahn, 43, BahnEinst.schere(bahn) ? 1 : 2);
    starttimerEin();
}

// Only notes the start in both masks and leaves the work to Timer9; Bereit is cleared so that an
// earlier ready state does not count for this start.
void BahnSpielstartAnmelden(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        return;
    Bahnen[bahn].Bereit = false;
    StartMaske |= BahnBit(bahn);
    SatzbeginnMaske |= BahnBit(bahn);
    starttimerEin();
}

// Does nothing for a lane that is not on, so repeated calls send no further messages.
void BahnAusschalten(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax || !Bahnen[bahn].Ein)
        return;
    // An open request to switch on is withdrawn first, so it does not work against the switching
    // off.
    BahnBitLoeschen(EinschaltenMaske, bahn);
    Bahnen[bahn].Ein = false;
    BahnNachrichtSenden2(bahn, 34, BefehlDurchgangEnde);
    BahnNachrichtSenden1(bahn, 4);
    if (BahnEinst.Steuerung == 0)
        BahnNachrichtSenden8(bahn, 234, 1, 0, 0, 0, 0, 0, 0);
    BahnNachrichtSenden1(bahn, 39);
    if (BahnEinst.NamenAnzeige)
        BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeAktualisieren(bahn); });
}
