/*
 * Carries the shared steps of a running game into the slot record, the lane state in Bahnen and
 * the messages on the bus. A lane leads through its Wettk to an open slot, and a player leads
 * along his chain of replaced players, over which totals and misses are summed. The set helpers
 * first write the lane's state and texts from those numbers, then send messages whose form depends
 * on the control variant from steuerung(). The pointers and references handed out lead to the live
 * records, so a write through them changes the running game.
 */
#include "engine/live/lanehilfe.h"

#include "engine/live/liveupload.h"
#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "engine/ports.h"
#include "engine/scoring/wurf.h"
#include "engine/slots/wettkampf.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "data/settings/einstellungen.h"
#include "lanes/log/protokoll.h"
#include "lanes/panels/korrektur.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahnspiel.h"

namespace Live {

// In the set messages below, variants 0 and 2 get set-up, keys and values, while variant 1 gets
// just the printer state.
int steuerung() { return BahnEinst.Steuerung; }

TWettkDef *Slot(int slot)
{
    // Slots count from 1. The range test has to stand first, because WettkBelegt is indexed with
    // the number right after it.
    if (slot < 1 || slot > AnzahlSlots || !WettkBelegt[slot])
        return nullptr;
    return &WettkDaten(slot);
}

TWettkDef *SlotVonBahn(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        return nullptr;
    // A lane whose Wettk is 0 belongs to no slot; Slot() turns the 0 into nullptr.
    return Slot(Bahnen[bahn].Wettk);
}

std::optional<TBahnLauf> BahnLauf(int bahn)
{
    TWettkDef *w = SlotVonBahn(bahn);
    if (!w)
        return std::nullopt;
    // The struct holds references to the slot and the lane state, so writing through it reaches
    // both.
    return TBahnLauf{*w, Bahnen[bahn].Wettk, Bahnen[bahn]};
}

void BahnStarten(int slot, int bahn)
{
    // A negative waiting time is raised to 0; a positive one stays as it is.
    BahnWartezeit[bahn] = std::max(BahnWartezeit[bahn], 0);
    // From here on SlotVonBahn finds the slot, so the switching on and the announcement below
    // already run with the lane bound.
    Bahnen[bahn].Wettk = slot;
    BahnEinschalten(bahn);
    BahnSpielstartAnmelden(bahn);
    EnginePorts().blattdrucker->DruckerEinschalten(bahn);
}

// Pads but does not cut: 7 gives two blanks and the digit, 1234 keeps its four characters.
QString Zahl3(int v) { return QString::number(v).rightJustified(3, QLatin1Char(' ')); }
QString Zahl4(int v) { return QString::number(v).rightJustified(4, QLatin1Char(' ')); }
// The clamp keeps the text at exactly three characters: 7 gives 007, 1200 gives 999 and -5 gives
// 000.
QString Ziffern3(int v) { return QString::number(std::clamp(v, 0, 999)).rightJustified(3, QLatin1Char('0')); }
QString Ziffern4(int v) { return QString::number(std::clamp(v, 0, 9999)).rightJustified(4, QLatin1Char('0')); }

namespace {
// Calls f for the player and along his Ersetzt links. KettenAnfang depends on the player himself
// coming first and the earliest one last.
template <typename F>
void kette(TWettkDef &w, TSpielerDef &s, F f)
{
    KetteDurchlaufen(w, &s, Kettenglied::Ersetzt, f);
}

void zeichenSetzen(FixText<51> &t, int p, char c)
{
    if (p < 1 || p > 50)
        return;
    // Empty bytes before the position become blanks, since a zero byte there would end the text
    // early. Position 3 in an empty text gives two blanks and then the character.
    for (int i = 0; i < p - 1; ++i)
        if (t.bytes[static_cast<std::size_t>(i)] == 0)
            t.bytes[static_cast<std::size_t>(i)] = ' ';
    t.bytes[static_cast<std::size_t>(p - 1)] = c;
}

void zeileSetzen(Array1<FixText<11>, 3> &zeilen, int p, char c)
{
    if (p < 1 || p > 30)
        return;
    FixText<11> &z = zeilen[(p - 1) / 10 + 1];
    const auto i = static_cast<std::size_t>((p - 1) % 10);
    for (std::size_t k = 0; k < i; ++k)
        if (z.bytes[k] == 0)
            z.bytes[k] = ' ';
    z.bytes[i] = c;
}

// Takes the difference in pins, not the new value. With a sum of 27, a throw corrected from 7 to 4
// arrives as -3 and leaves 24.
void summeAendern(TBahnZustand &b, int p, int d)
{
    if (p < 1 || p > 30 || d == 0)
        return;
    TZeilensumme &s = b.Zeilensummen[(p - 1) / 10 + 1];
    // The sum is kept in an unsigned byte, so it is held at 0 before the cast; a negative value
    // would wrap to a large one.
    s.Summe = static_cast<std::uint8_t>(std::max(0, s.Summe + d));
    s.Text.setText(QString::number(s.Summe).rightJustified(2, QLatin1Char('0')));
}
} // namespace

int KettenTotal(TWettkDef &w, TSpielerDef &s)
{
    int t = 0;
    // Each chain member adds the total of his own active block: a substitute with 120 who came in
    // for a player with 85 gives 205.
    kette(w, s, [&](TSpielerDef &x) { t += x.AktiverBlock().Total; });
    return t;
}

int KettenFehler(TWettkDef &w, TSpielerDef &s)
{
    int f = 0;
    kette(w, s, [&](TSpielerDef &x) { f += x.AktiverBlock().Fehler; });
    return f;
}

TSpielerDef &KettenAnfang(TWettkDef &w, TSpielerDef &s)
{
    TSpielerDef *erster = &s;
    // Every visit overwrites the pointer, so the last player visited remains. For someone who
    // replaced nobody that is the player himself.
    kette(w, s, [&](TSpielerDef &x) { erster = &x; });
    return *erster;
}

TSuddenVictoryDef *Tafel(TWettkDef &w, int bahn)
{
    // Positions count from the first lane of the block: with ErsteBahn 5, lane 6 has position 2.
    // Both indexes start at 1 and are checked before the table is read.
    const int pos = bahn - w.ErsteBahn + 1;
    if (pos < 1 || pos > MaxSlotBahnen || w.TafelIndex < 1 || w.TafelIndex > 10)
        return nullptr;
    return &w.Bahntafeln[pos][w.TafelIndex];
}

// Texts do not follow the numbers by themselves; call this after changing them, or the views keep
// showing the old values.
void BahnTexteSetzen(int bahn)
{
    TBahnZustand &b = Bahnen[bahn];
    b.VolleText.setText(Zahl3(b.Volle));
    b.AbrText.setText(Zahl3(b.Abr));
    b.FehlerText.setText(Zahl3(b.Fehler));
    b.GesamtText.setText(Zahl3(b.Gesamt));
    b.TotalText.setText(Zahl4(b.Total));
    b.Wurfnummertext.setText(QString::number(b.Wurfnummer).rightJustified(2, QLatin1Char(' ')));
}

// As with the lane's texts, the numbers have to be final before the call.
void ErgebnisTexteSetzen(TErgebniswerte &e)
{
    e.VolleText.setText(Zahl3(e.Volle));
    e.AbrText.setText(Zahl3(e.Abr));
    e.FehlerText.setText(Zahl3(e.Fehler));
    e.TotalText.setText(Zahl4(e.Total));
    e.WurfText.setText(Zahl3(e.Wurf));
}

void WurfzeichenSetzen(int bahn, int p, int wurf1, int holz, char zeilenzeichen)
{
    // A new throw is a change from 0 pins, so the partial sum gains all of `holz`. The pins must
    // lie in 0 to 9 for the character to be a digit.
    WurfzeichenAendern(bahn, p, wurf1, static_cast<char>('0' + holz), zeilenzeichen, 0, holz);
}

void WurfzeichenAendern(int bahn, int p, int wurf1, char zeichen, char zeilenzeichen, int alt, int neu)
{
    TBahnZustand &b = Bahnen[bahn];
    // Positions above `wurf1` belong to part 2 and count from 1 again: with `wurf1` 15, position
    // 18 is character 3 of AbrWuerfe. Part 2 keeps no partial sums.
    if (p > wurf1) {
        zeichenSetzen(b.AbrWuerfe, p - wurf1, zeichen);
        zeileSetzen(b.AbrZeilen, p - wurf1, zeilenzeichen);
    } else {
        zeichenSetzen(b.VolleWuerfe, p, zeichen);
        zeileSetzen(b.VolleZeilen, p, zeilenzeichen);
        summeAendern(b, p, neu - alt);
    }
}

char Wurfzeichen(int bahn, int p, int wurf1)
{
    const TBahnZustand &b = Bahnen[bahn];
    const int i = p > wurf1 ? p - wurf1 : p;
    if (i < 1 || i > 50)
        return 0;
    const char c = (p > wurf1 ? b.AbrWuerfe : b.VolleWuerfe).bytes[static_cast<std::size_t>(i - 1)];
    // A blank is the filler zeichenSetzen puts before a later position, so it counts as empty just
    // like a zero byte.
    return c == ' ' ? 0 : c;
}

namespace {
// Every active lane of the block has the state `gilt` asks for.
template <typename F>
bool alleAktiven(const TWettkDef &w, F gilt)
{
    // Starts out true, so a block without an active lane passes the test.
    bool alle = true;
    BlockBahnen(w, [&](int l) {
        if (w.BahnAktiv[l] && !gilt(Bahnen[l]))
            alle = false;
    });
    return alle;
}
} // namespace

bool AlleAktivenSpielen(const TWettkDef &w)
{
    return alleAktiven(w, [](const TBahnZustand &b) { return b.Spielt; });
}

bool AlleSatzBeendet(const TWettkDef &w)
{
    return alleAktiven(w, [](const TBahnZustand &b) { return b.SatzBeendet; });
}

void SatzLaeuft(TWettkDef &w, int slot, TBahnZustand &b)
{
    b.Gestoppt = false;
    b.SatzLaeuft = true;
    // Must be set before the test below, which includes this lane; otherwise the last lane to
    // begin could not start the slot.
    b.Spielt = true;
    if (AlleAktivenSpielen(w)) {
        WettkampfStatusSetzen(&w, TWettkStatus::Gestartet);
        if (WurfSichern)
            EnginePorts().autoSicherung->Sichern(slot);
    }
}

void WechselSatzSenden(TWettkDef &w, int bahn, TSpielerDef &s, std::uint8_t seite, const std::function<void()> &punkte)
{
    TBahnZustand &b = Bahnen[bahn];
    // A lane that is switched off gets no message, and `punkte` is not called for it.
    if (!b.Ein)
        return;
    const int v = steuerung();
    const auto w1 = static_cast<std::uint8_t>(w.Wurf1), w2 = static_cast<std::uint8_t>(w.Wurf2),
               wz = static_cast<std::uint8_t>(w.Wurfzeit);
    if (v == 0) {
        BahnNachrichtSenden6(bahn, 34, BefehlAufbau, w1, w2, wz, seite);
        if (!BahnEinst.classic(bahn)) {
            BahnWertSenden(bahn, 227, Ziffern4(b.Total));
            TrainingswurfartSenden(bahn, w.Wurfwahl1);
        }
    } else if (v == 2) {
        BahnRahmenSenden(bahn, Botschaft::Aufbau30(0, 0, w1, w2, wz));
    }
    if (v == 0 || v == 2) {
        Tasten(w, bahn);
        BahnWertSenden(bahn, 227, Ziffern4(b.Total));
        // The misses include those of the replaced players, in line with the chain total in
        // b.Total.
        if (w.WurffehlerBahnw)
            BahnWertSenden(bahn, 229, Ziffern3(KettenFehler(w, s)));
        // StartfolgeNr serves as the number of warnings; TLiveWettkaempfe::Spieler hands it on as
        // Verwarnungen. One message goes out however high the number is.
        if (s.StartfolgeNr > 0)
            BahnNachrichtSenden2(bahn, 34, BefehlVerwarnung);
        punkte();
        Druckertaste(w, bahn);
    }
    // Outside the branches because it is meant for variant 1, which gets nothing else here; for
    // the other variants the call does nothing.
    Druckerstatus(w, bahn);
}

void ErsterSatzSenden(TWettkDef &w, int bahn, bool probe, std::uint8_t seite, void (*bild)(int))
{
    if (!Bahnen[bahn].Ein)
        return;
    const int v = steuerung();
    if (probe) {
        // Practice sends its own set-up and returns below, so neither pin picture nor printer
        // messages go out before the game's own set.
        ProbeVorgabeSenden(w, bahn, seite);
        if (v == 0 && !BahnEinst.classic(bahn))
            TrainingswurfartSenden(bahn, 0);
        if (v == 0 || v == 2)
            Tasten(w, bahn);
        return;
    }
    const auto w1 = static_cast<std::uint8_t>(w.Wurf1), w2 = static_cast<std::uint8_t>(w.Wurf2),
               wz = static_cast<std::uint8_t>(w.Wurfzeit);
    if (v == 0) {
        BahnNachrichtSenden6(bahn, 34, BefehlAufbau, w1, w2, wz, seite);
        if (!BahnEinst.classic(bahn))
            TrainingswurfartSenden(bahn, w.Wurfwahl1);
    } else if (v == 2) {
        // Here the side travels as the last byte; WechselSatzSenden does not pass it on in its
        // variant 2 set-up.
        BahnNachrichtSenden7(bahn, 30, 0, 0, w1, w2, wz, seite);
    }
    if (v == 0 || v == 2) {
        // The pin picture follows the set-up message and precedes the keys.
        if (bild)
            bild(bahn);
        Tasten(w, bahn);
        Druckertaste(w, bahn);
    }
    Druckerstatus(w, bahn);
}

void KennungSenden(int bahn, bool neu, std::uint8_t kennung, int spielerindex)
{
    if (neu)
        BahnNachrichtSenden2(bahn, 12, kennung);
    else
        BahnNachrichtSenden1(bahn, 29);
    // The player's number travels in a single byte, so it has to stay within 0 to 255.
    BahnNachrichtSenden2(bahn, 230, static_cast<std::uint8_t>(spielerindex));
}

void SpielBeenden(TWettkDef &w, const std::function<void()> &werten)
{
    // The flags change before `werten` runs, so the scoring already sees an ended game. The
    // finished status comes last, once points, end time and phase are in place.
    w.SpielLaeuft = 0;
    w.Endstart2 = 1;
    w.InfoanzWert = 0;
    werten();
    w.Spielende = delphitime::fromTime(Uhr::jetzt().time());
    w.Phase = WettkPhase::Fertig;
    WettkampfStatusSetzen(&w, TWettkStatus::Fertig);
}

void BahnBeenden(TWettkDef &w, int bahn)
{
    TBahnZustand &b = Bahnen[bahn];
    b.Zustand = 0;
    b.Spielt = false;
    b.Gestoppt = false;
    b.SatzBeendet = true;
    // A lane without a valid player is stopped all the same; just the player's mark is left out.
    if (TSpielerDef *s = ListenSpielerSicher(w, b.Spieler))
        s->Fertig = 1;
    KorrekturSchliessen(bahn);
}

TSpielerDef *BahnBereitBinden(TWettkDef &w, int bahn, int index)
{
    TBahnZustand &b = Bahnen[bahn];
    BahnErgebnisLoeschen(bahn);
    b.Bereit = true;
    w.BahnAktiv[bahn] = 1;
    // Follows the substitutes to the one now playing: if 3 was replaced by 9, the lane gets player
    // 9, and his Stammspieler is 3.
    const int nr = KettenEnde(w, index, Kettenglied::Ersatz);
    TSpielerDef *s = ListenSpielerSicher(w, nr);
    // Without a player the lane is still ready and active and b.Spieler keeps its value, so
    // callers have to check for nullptr.
    if (s) {
        b.Spieler = nr;
        s->Stammspieler = index;
        s->Bahn = static_cast<quint8>(bahn);
    }
    return s;
}

TSpielerDef *SatzBeginnen(TWettkDef &w, int bahn, bool probe, void (*fortsetzen)(int, bool))
{
    TBahnZustand &b = Bahnen[bahn];
    b.Zustand = 2;
    b.WurfGedruckt.fill(false);
    // After practice `fortsetzen` does the whole job. The nullptr then tells the caller to set up
    // nothing more, the same answer as for a lane without a player.
    if (b.FortsetzenNachProbe) {
        fortsetzen(bahn, probe);
        return nullptr;
    }
    TSpielerDef *s = ListenSpielerSicher(w, b.Spieler);
    if (!s)
        return nullptr;
    b.SatzBeendet = false;
    // The lane goes on counting from the chain's total, so a substitute does not start at 0. The
    // texts are written after it.
    b.Total = static_cast<std::int16_t>(KettenTotal(w, *s));
    BahnTexteSetzen(bahn);
    return s;
}

void SpielBeginnen(int slot, bool mannschaftsanzeige, const std::function<void(TWettkDef &)> &art)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    TEnginePorts &ports = EnginePorts();
    // Times, run flags and phase are set before the displays are switched on, so these can already
    // read a running game.
    w.Spielbeginn = delphitime::fromTime(Uhr::jetzt().time());
    w.Spielende = 0;
    w.BahnwechselLaeuft = 0;
    w.Gestoppt = 0;
    w.InfoanzWert = 0;
    w.SpielLaeuft = 1;
    w.Phase = WettkPhase::BahnenBereit;
    if (mannschaftsanzeige)
        ports.anzeige->MannschaftsanzeigeEinschalten(slot);
    ports.anzeige->NamenanzeigeEinschalten(slot);
    ports.anzeige->GrossanzeigeEinschalten(slot);
    ports.anzeige->MonitoranzeigeEinschalten(slot);
    ports.anzeige->InfoanzeigeEinschalten(slot);
    ports.ansicht->PanelAktualisieren(slot);
    art(w);
    UploadsBeginn(w, slot);
    // The question waits for an answer; standing last, it holds up none of the steps above.
    WurfblattFragen(w);
}

void ProtokollBahn(const char *text, int bahn)
{
    BahnProtokoll().EreignisProtokollieren(QString::fromLatin1(text) + QString::number(bahn));
}

void KorrekturSchliessen(int bahn)
{
    TKorrektur *k = Korrektur();
    // Lane 0 closes the window whichever lane it shows; any other number leaves a correction of a
    // different lane open.
    if (k && k->isVisible() && (bahn == 0 || k->Bahn() == bahn))
        k->reject();
}

void AnsichtenBahn(int bahn)
{
    BahnAnsichten([&](IBahnAnsicht &a) {
        a.BahnAktualisieren(bahn);
        a.NamenanzeigeAktualisieren(bahn);
    });
    EnginePorts().anzeige->MonitorAktualisieren(bahn);
}

void Tasten(const TWettkDef &w, int bahn)
{
    // A message goes out just for a check that is switched on; nothing is sent for one that is
    // off.
    if (w.Uebertragung)
        BahnNachrichtSenden2(bahn, 34, BefehlUebertritt);
    if (w.Durchlauf)
        BahnNachrichtSenden2(bahn, 34, BefehlDurchlaeufer);
}

void Druckertaste(const TWettkDef &w, int bahn)
{
    if (steuerung() == 0 && w.DrOn)
        BahnNachrichtSenden1(bahn, 75);
}

void Druckerstatus(const TWettkDef &w, int bahn)
{
    // Unlike the printer key, the state is sent in both cases: 196 for on, 197 for off.
    if (steuerung() == 1)
        BahnNachrichtSenden1(bahn, w.DrOn ? 196 : 197);
}

void SatzWaehlen(TSpielerDef &s, int nr)
{
    // The number is kept twice, in AktSatzNr and in the field of the active result block. Change
    // them together, or they name different sets.
    s.AktSatzNr = static_cast<quint8>(nr);
    (s.AktErgebnis == 2 ? s.AktSatz2 : s.AktSatz1) = nr;
}

void LaufWettkWeitergeben(int slot)
{
    // Nothing to pass on unless the ending slot holds the keys.
    if (LaufWettkNr != slot)
        return;
    LaufWettkNr = 0;
    // Counts down, so with slots 2 and 5 running slot 5 gets the keys. The ending slot is left out
    // whatever its flags say; without a candidate the number stays 0.
    for (int s = AnzahlSlots; s >= 1; --s)
        if (s != slot && WettkBelegt[s] && WettkDaten(s).SpielLaeuft && !WettkDaten(s).Endstart2) {
            LaufWettkNr = static_cast<quint8>(s);
            break;
        }
}

void WurfblattFragen(TWettkDef &w)
{
    // Any answer but yes, a closed dialog included, switches the sheets off. With the sheets
    // already off, no question appears.
    if (w.DrWurfblatt
        && FrageJaNein(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Wurfblattdruck einschalten ?"))) != mrJa)
        w.DrWurfblatt = 0;
}

void DatumUhrzeitSenden(const TWettkDef &w, int ziel)
{
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight. A game without a date gets today's.
    const QDateTime jetzt = Uhr::jetzt();
    const QDate datum = w.Datum != 0 ? delphitime::toDateTime(w.Datum).date() : jetzt.date();
    BahnWertSenden(ziel, 238, datum.toString(QStringLiteral("dd.MM.yyyy")));
    BahnWertSenden(ziel, 239, jetzt.time().toString(QStringLiteral("hh:mm:ss")));
}

void ProbeVorgabeSenden(const TWettkDef &w, int bahn, int seite)
{
    const int v = steuerung();
    const auto sd = static_cast<std::uint8_t>(seite);
    if (v == 0) {
        // A number of throws takes precedence; the minutes count when it is 0. Variant 2 below
        // carries both values and no side.
        if (w.ProbeWert1 > 0)
            BahnNachrichtSenden4(bahn, 34, BefehlProbeWuerfe, w.ProbeWert1, sd);
        else
            BahnNachrichtSenden4(bahn, 34, BefehlProbeZeit, w.ProbeWert2, sd);
    } else if (v == 2) {
        BahnRahmenSenden(bahn, Botschaft::Aufbau30(w.ProbeWert2, w.ProbeWert1, static_cast<std::uint8_t>(w.Wurf1),
                                                   static_cast<std::uint8_t>(w.Wurf2), static_cast<std::uint8_t>(w.Wurfzeit)));
    }
}

std::uint16_t StehendesBild(const TSatzDef *satz, int von, int wurf1)
{
    std::uint16_t bild = 0;
    if (!satz)
        return 0;
    // Stays within the set's 100 throws and ends above `wurf1`, so a set still in part 1 yields 0.
    for (int p = std::min(von, 100); p > wurf1 && p >= 1; --p) {
        // Tested before the pins are added, so the clearing throw contributes nothing. With
        // `wurf1` 15, throw 16 clearing, 17 with 0x0003 and 18 with 0x0011, the picture from 18 is
        // 0x0013.
        if (satz->Wuerfe.Wurfstatus[p] & 0x0004)
            break;
        bild = static_cast<std::uint16_t>(bild | (satz->Wuerfe.Wurfbild[p] & 0x01FF));
    }
    return bild;
}

int ZeichenHolz(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

} // namespace Live
