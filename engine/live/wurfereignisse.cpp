// Throw events of a running team-game lane.
#include "engine/live/lanehilfe.h"
#include "engine/live/einzelwettbewerb.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/live/training.h"
#include "engine/live/wurfblattlauf.h"
#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "engine/scoring/wurf.h"
#include "foundation/bahnzustand.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnspiel.h"

using namespace Live;

// Declared ahead because einzelSvWurf calls it before its definition. It has to stand outside the
// unnamed namespace; inside, it would name a different function.
void einzelSvVerwarnung(TBahnZustand &b, TSpielerDef &s);

namespace {

// What a lane is playing right now. The pointers lead into the slot's own records and are not
// owned; each is set only when the one before it was found, so a valid satz implies valid s and w.
struct TLage {
    TWettkDef *w = nullptr;
    TSpielerDef *s = nullptr;
    TSatzDef *satz = nullptr;
    int slot = 0;
};

TLage lage(int bahn)
{
    TLage l;
    l.w = SlotVonBahn(bahn);
    if (!l.w)
        return l;
    // The slot number is kept beside the pointer because the automatic save and the panel are
    // addressed by number.
    l.slot = Bahnen[bahn].Wettk;
    l.s = ListenSpielerSicher(*l.w, Bahnen[bahn].Spieler);
    if (l.s)
        l.satz = l.s->AktiverSatz();
    return l;
}

// Gate for values keyed at the lane: they reach the player, set and team records only while the
// game runs and the lane's set has not ended.
bool laeuft(const TWettkDef &w, int bahn) { return w.SpielLaeuft && !w.Endstart2 && !Bahnen[bahn].SatzBeendet; }

// Held at the type's limits, so taking back more than was booked ends at 0 instead of wrapping
// round: 3 and -5 give 0, not 65534.
void u16add(quint16 &z, int d) { z = static_cast<quint16>(std::clamp(static_cast<int>(z) + d, 0, 0xFFFF)); }
// Not held at 0: the lane's signed counters can go negative after a correction.
void i16add(std::int16_t &z, int d) { z = static_cast<std::int16_t>(z + d); }
void u8add(std::uint8_t &z, int d) { z = static_cast<std::uint8_t>(std::clamp(static_cast<int>(z) + d, 0, 0xFF)); }

// Pins into the counters of the part: lane, player and set.
void holzBuchen(TBahnZustand &b, TSpielerDef &s, TSatzDef &satz, bool teil2, int holz)
{
    // A negative holz takes pins back, which is how corrections and removals use this. The team
    // sums are not touched here; callers pass the same change to MannschaftSummeWurf.
    TErgebnisDef &e = s.AktiverBlock();
    i16add(b.Gesamt, holz);
    i16add(b.Total, holz);
    u16add(e.Total, holz);
    u16add(satz.Total, holz);
    if (teil2) {
        i16add(b.Abr, holz);
        u16add(e.Abr, holz);
        u16add(satz.Abr, holz);
    } else {
        i16add(b.Volle, holz);
        u16add(e.Volle, holz);
        u16add(satz.Volle, holz);
    }
}

// Books d misses on lane, player and set, with -1 taking one back. As with the pins, the team's
// share goes separately through MannschaftSummeWurf.
void fehlerBuchen(TBahnZustand &b, TSpielerDef &s, TSatzDef &satz, int d)
{
    u8add(b.Fehler, d);
    u16add(s.AktiverBlock().Fehler, d);
    u16add(satz.Fehler, d);
}

// Rebuilds the digit texts from the counters, so it has to run after the last booking; callers
// refresh the views after it.
void texte(int bahn, TSpielerDef &s, TSatzDef &satz)
{
    BahnTexteSetzen(bahn);
    ErgebnisTexteSetzen(s.AktiverBlock());
    ErgebnisTexteSetzen(satz);
}

// Individual competitions and trainings refresh the name display and then their own views, and
// leave early. A team game takes the long way below; a lane without a slot takes it too, but skips
// the parts that need one.
void ansichten(int bahn)
{
    if (const TWettkDef *w = SlotVonBahn(bahn); w && w->Art == TWettkArt::Einzelwettbewerb) {
        BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeAktualisieren(bahn); });
        EinzelBahnAnsichtenAktualisieren(bahn, AnsichtWurf);
        return;
    }
    if (const TWettkDef *w = SlotVonBahn(bahn); w && w->Art == TWettkArt::Training) {
        BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeAktualisieren(bahn); });
        TrainingBahnAnsichtenAktualisieren(bahn, AnsichtWurf);
        return;
    }
    BahnAnsichten([&](IBahnAnsicht &a) {
        a.BahnAktualisieren(bahn);
        a.BahnNachrichtVerarbeitet(bahn);
        a.NamenanzeigeAktualisieren(bahn);
        a.MonitorWurfSenden(bahn);
    });
    // the lane's team display, in points play also its partner lane's
    TAnzeigePort *anzeige = EnginePorts().anzeige;
    anzeige->MannschaftsanzeigeBahnAktualisieren(bahn);
    if (const TWettkDef *w = SlotVonBahn(bahn); w && w->Satzpunkte) {
        const int q = PartnerBahn(*w, bahn);
        if (q >= 1 && q <= BahnenMax)
            anzeige->MannschaftsanzeigeBahnAktualisieren(q);
    }
    anzeige->MonitorAktualisieren(bahn);
    if (TWettkDef *w = SlotVonBahn(bahn)) {
        // the boards' and info displays' rows of the lane's player, in points play also of his
        // line-up position and of the partner lane's player and position
        const int slot = Bahnen[bahn].Wettk;
        auto spieler = [&](int position) {
            anzeige->GrossanzeigeZeileAktualisieren(slot, position);
            anzeige->InfoanzeigeSpielerSenden(slot, position);
        };
        // A substitute also refreshes the row of the line-up position he plays for, which he
        // carries in Stammspieler.
        auto stamm = [&](int position) {
            if (const TSpielerDef *s = ListenSpielerSicher(*w, position); s && s->Ersetzt > 0 && s->Stammspieler > 0)
                spieler(s->Stammspieler);
        };
        if (w->Satzpunkte) {
            stamm(Bahnen[bahn].Spieler);
            const int q = PartnerBahn(*w, bahn);
            // The partner lane must belong to the same slot, because its Spieler is looked up in
            // this slot's list.
            if (q >= 1 && q <= BahnenMax && Bahnen[q].Wettk == slot) {
                spieler(Bahnen[q].Spieler);
                stamm(Bahnen[q].Spieler);
            }
        }
        anzeige->GrossanzeigeZeileAktualisieren(slot, Bahnen[bahn].Spieler);
        anzeige->InfoanzeigeBahnSenden(bahn);
        anzeige->MonitoranzeigeErgebnisseSenden(slot);
    }
}

// Throws left in the current part. With 15+15 throws, n=10 gives 5, n=15 already gives the 15 of
// the second part, and n=20 gives 10.
int rest(const TWettkDef &w, int n) { return n < w.Wurf1 ? w.Wurf1 - n : w.Wurf1 + w.Wurf2 - n; }

// With WurffehlerBahnw the value is what KettenFehler finds for the player, otherwise the lane's
// own count.
int bahnFehler(TWettkDef &w, int bahn, TSpielerDef &s)
{
    return w.WurffehlerBahnw ? KettenFehler(w, s) : Bahnen[bahn].Fehler;
}

// The corrected values to the lane (variants 0 and 2); in part 2 the picture of the pins down
// from `bildVon`, with variant 2 as the standing pins unless `stehend` is false.
void werteSenden(TWettkDef &w, int bahn, TSpielerDef &s, const TSatzDef *satz, int bildVon, bool stehend = true)
{
    const int v = steuerung();
    TBahnZustand &b = Bahnen[bahn];
    if ((v != 0 && v != 2) || !b.Ein)
        return;
    const int n = b.Wurfnummer;
    // With 15+15 throws and n=20, 225 gets 20, while 232 (left in the set) and 228 (left in the
    // part) both get 10; at n=10 they get 10, 20 and 5.
    BahnWertSenden(bahn, 225, Ziffern3(n));
    BahnWertSenden(bahn, 232, Ziffern3(w.Wurf1 + w.Wurf2 - n));
    BahnWertSenden(bahn, 228, Ziffern3(rest(w, n)));
    BahnWertSenden(bahn, 226, Ziffern3(b.Gesamt));
    BahnWertSenden(bahn, 227, Ziffern4(b.Total));
    BahnWertSenden(bahn, 229, Ziffern3(bahnFehler(w, bahn, s)));
    // No picture goes out unless the throw it starts from lies in part 2: a correction at the
    // first throw of part 2 has no earlier one there to show.
    if (satz && n >= w.Wurf1 && bildVon > w.Wurf1) {
        const std::uint16_t bild = StehendesBild(satz, bildVon, w.Wurf1);
        // The mask keeps the nine pin bits after the inversion: pins down 0x0007 become standing
        // pins 0x01F8.
        BahnRahmenSenden(bahn, Botschaft::Kegelbild(v == 2 && stehend ? static_cast<std::uint16_t>(~bild & 0x01FF) : bild));
    }
}

// The values of a lane in a Sudden Victory (variants 0 and 2): its throws left count from the
// Sudden Victory's throws, the misses are the lane's own.
void svWerteSenden(const TWettkDef &w, int bahn)
{
    const int v = steuerung();
    const TBahnZustand &b = Bahnen[bahn];
    if ((v != 0 && v != 2) || !b.Ein)
        return;
    const int n = b.Wurfnummer;
    BahnWertSenden(bahn, 225, Ziffern3(n));
    // A Sudden Victory has no parts, so the throws left in the set and in the part are the same
    // number.
    BahnWertSenden(bahn, 232, Ziffern3(w.Zusatzwert1 - n));
    BahnWertSenden(bahn, 228, Ziffern3(w.Zusatzwert1 - n));
    BahnWertSenden(bahn, 226, Ziffern3(b.Gesamt));
    BahnWertSenden(bahn, 227, Ziffern4(b.Total));
    BahnWertSenden(bahn, 229, Ziffern3(b.Fehler));
}

void wurfLoggen(int bahn, int n, std::uint16_t flags, std::uint16_t bild)
{
    // Only the low byte of the flag word goes into the throw list; 0x0100 and 0x0200 are not kept
    // there.
    if (WurfSichern)
        EnginePorts().wurfliste->Speichern(bahn, n, flags & 0xFF, bild);
}

// A throw that is void: when it brings no pins it counts no miss and is shown as '0' instead of a
// miss character.
bool ungueltig(const TBahnZustand &b) { return b.Foul || (b.Wurfflags & 0x0200); }

// The sheet column of throw position p within its part: two columns in, one gap per ten.
void wurfspalteSetzen(TBahnZustand &b, int p)
{
    // Position 12 lands at Druckspalte + 15 (12, two in, one gap), position 25 at Druckspalte + 29
    // (two gaps).
    b.Wurfspalte = static_cast<std::int16_t>(b.Druckspalte + p + 2 + (p > 10 ? 1 : 0) + (p > 20 ? 1 : 0));
}

// The sheet character of the arrived throw ('X' for a miss) and its mark: 'U' for a foul,
// else 'Z' (flag 0x0100), 'K' (value keyed since the last throw), 'E' (substitution), none.
char blattZeichen(const TBahnZustand &b)
{
    const int holz = b.Holz;
    return holz > 0 ? char('0' + holz) : (ungueltig(b) ? '0' : 'X');
}
char blattMarke(const TBahnZustand &b, bool foul)
{
    if (foul)
        return 'U';
    if (b.Wurfflags & 0x0100)
        return 'Z';
    if (b.Wurfmarke1)
        return 'K';
    if (b.Wurfmarke2)
        return 'E';
    return 0;
}

// The record's digit texts after a change of its counts.
void svTexte(TSuddenVictoryDef &t)
{
    t.TotalText.setText(Zahl4(t.Total));
    t.FehlerText.setText(Zahl3(t.Fehler));
    t.WurfText.setText(Zahl3(t.Wurf));
}

// Books a team game's Sudden Victory throw into the lane's record and into the lane's Gesamt and
// Fehler. The player's block, his set and the team sums stay as they were.
void svWurf(TWettkDef &w, int bahn)
{
    TBahnZustand &b = Bahnen[bahn];
    TSuddenVictoryDef *t = Tafel(w, bahn);
    const int n = b.Wurfnummer;
    // The record holds positions 1 to 50. A throw beyond them, or on a lane without a record, is
    // dropped here, while the caller still acknowledges it.
    if (!t || t->Wurf >= SuddenVictoryWuerfeMax || n < 1 || n > SuddenVictoryWuerfeMax)
        return;
    ++t->Wurf;
    t->Wurfbild[n] = static_cast<quint16>(b.Kegelbild);
    t->Wurfstatus[n] = static_cast<quint16>(b.Wurfflags);
    const int holz = b.Holz;
    if (holz > 0) {
        i16add(b.Gesamt, holz);
        u16add(t->Total, holz);
    } else if (!ungueltig(b)) {
        u8add(b.Fehler, 1);
        u16add(t->Fehler, 1);
    }
    svTexte(*t);
    // Set throws pass Wurf1 as the part boundary; 100 lies above the highest Sudden Victory throw,
    // so these characters all fall into the first part.
    WurfzeichenSetzen(bahn, n, 100, holz, holz > 0 ? char('0' + holz) : (ungueltig(b) ? '0' : 'x'));
    SatzpunkteBahnpaarSenden(bahn);
}

// During a team game's Sudden Victory the lane's flag word goes to the record's last throw: the
// set's last throw keeps its own. False outside a Sudden Victory.
bool svFlagsSetzen(TWettkDef &w, int bahn)
{
    if (!w.SatzpunkteOption3 || w.Art != TWettkArt::Mannschaftsspiel)
        return false;
    if (TSuddenVictoryDef *t = Tafel(w, bahn); t && t->Wurf >= 1 && t->Wurf <= SuddenVictoryWuerfeMax)
        t->Wurfstatus[t->Wurf] = static_cast<quint16>(Bahnen[bahn].Wurfflags);
    // True also when no record could be written, so that callers leave the set alone in either
    // case.
    return true;
}

// Parts 1 and 2 split the pins into Volle and Abr; any other part, such as the 0 of a keyed throw
// count, changes neither. Negative amounts take back and stop at 0.
void teamSumme(TMannschaftDef &m, int teil, int wuerfe, int holz, int fehler)
{
    u16add(m.Wurf, wuerfe);
    u16add(m.Total, holz);
    if (teil == 1)
        u16add(m.Volle, holz);
    else if (teil == 2)
        u16add(m.Abr, holz);
    u16add(m.Fehler, fehler);
    m.WurfText.setText(Zahl4(m.Wurf));
    m.TotalText.setText(Zahl4(m.Total));
    m.VolleText.setText(Zahl4(m.Volle));
    m.AbrText.setText(Zahl4(m.Abr));
    m.FehlerText.setText(Zahl4(m.Fehler));
}

// Individual competition: the starter's competition team, when he counts for it, and the
// duel set points in points play.
void einzelSumme(int bahn, TWettkDef &w, TSpielerDef &s, int teil, int wuerfe, int holz, int fehler)
{
    if (TMannschaftDef *m = w.MannschaftVon(s)) {
        // Run before s.Wertung is read, so that the throw is judged by the starters who count now.
        MannschaftWertungBestimmen(w, *m);
        if (s.Wertung)
            teamSumme(*m, teil, wuerfe, holz, fehler);
    }
    if (w.Satzpunkte)
        EinzelSatzpunkteBahnpaarSenden(bahn);
}

// A Sudden Victory throw of a starter: into the Sudden Victory area of his set or of his total.
void einzelSvWurf(TWettkDef &w, int bahn, TSpielerDef &s, TSatzDef &satz)
{
    TBahnZustand &b = Bahnen[bahn];
    // SuddenVictoryTotal decides between the two areas: the one of his result when set, the one of
    // the current set otherwise.
    TSuddenVictoryDef &t = s.SuddenVictoryTotal ? s.AktiveSuddenVictory() : satz.Wuerfe.SuddenVictory;
    const int n = b.Wurfnummer;
    const int holz = b.Holz;
    i16add(b.Gesamt, holz);
    i16add(b.Total, holz);
    // The lane's own counters above have already grown; a full area or a throw number over 50 only
    // keeps the throw out of the area.
    if (n >= 1 && n <= SuddenVictoryWuerfeMax && t.Wurf < SuddenVictoryWuerfeMax) {
        ++t.Wurf;
        t.Wurfbild[n] = static_cast<quint16>(b.Kegelbild);
        t.Wurfstatus[n] = static_cast<quint16>(b.Wurfflags);
        u16add(t.Total, holz);
        t.TotalText.setText(Zahl4(t.Total));
        t.WurfText.setText(Zahl3(t.Wurf));
    }
    if (n <= w.Wurf1) {
        wurfspalteSetzen(b, n);
        WurfzeichenSetzen(bahn, n, w.Wurf1, holz, holz > 0 ? char('0' + holz) : (ungueltig(b) ? '0' : 'x'));
    }
    const bool foul = (b.Wurfflags & 0x0002) != 0;
    // The warning comes before the texts and the sheet entry. The entry still carries 'U' because
    // foul was read from the flag word beforehand.
    if (foul)
        einzelSvVerwarnung(b, s);
    BahnTexteSetzen(bahn);
    BlattWurf(w, bahn, blattZeichen(b), blattMarke(b, foul));
    EinzelSatzpunkteBahnpaarSenden(bahn);
}

} // namespace

// Entry for changes to the sums around a player, after his own counters are booked. Team games go
// to the home or guest team, individual competitions to einzelSumme. A throw added, corrected or
// removed passes through here, with negative amounts for what is taken back.
void MannschaftSummeWurf(int bahn, int teil, int wuerfe, int holz, int fehler)
{
    TLage l = lage(bahn);
    if (!l.w || !l.s)
        return;
    TWettkDef &w = *l.w;
    if (w.Art == TWettkArt::Training)
        return;   // a training keeps no team sums
    if (w.Art != TWettkArt::Mannschaftsspiel) {
        einzelSumme(bahn, w, *l.s, teil, wuerfe, holz, fehler);
        return;
    }
    TMannschaftDef *m = l.s->Heimspieler ? w.Heim() : w.Gast();
    if (!m)
        return;
    teamSumme(*m, teil, wuerfe, holz, fehler);
    TMannschaftDef *heim = w.Heim();
    TMannschaftDef *gast = w.Gast();
    if (heim && gast) {
        // The lead stands with the leading team only: 812 against 790 gives the home team 22 and
        // the guests 0, 790 against 812 gives 0 and 22, and a tie gives 0 on both sides.
        const int d = heim->Total - gast->Total;
        heim->Wert4 = static_cast<quint16>(d > 0 ? d : 0);
        gast->Wert4 = static_cast<quint16>(d > 0 ? 0 : -d);
        heim->Wert4Text.setText(Zahl4(heim->Wert4));
        gast->Wert4Text.setText(Zahl4(gast->Wert4));
    }
    SatzpunkteBahnpaarSenden(bahn);
    EnginePorts().ansicht->PanelAktualisieren(l.slot);
}

// Takes the throw the lane has just reported, which lies in its state as Holz, Kegelbild and
// Wurfflags, and books it on set, player and team, or into a Sudden Victory area. Every way out
// acknowledges the report to the lane, also when there is nobody to book it for.
void MannschaftWurfErfassen(int bahn)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    if (!l.w || !l.s || !l.satz) {
        BahnWurfmeldungQuittieren(bahn);
        return;
    }
    TWettkDef &w = *l.w;
    TSpielerDef &s = *l.s;
    TSatzDef &satz = *l.satz;
    TErgebnisDef &e = s.AktiverBlock();
    if (e.Wurf == 0) {
        e.VolleText.setText(QStringLiteral("  0"));
        e.AbrText.setText(QStringLiteral("  0"));
        e.FehlerText.setText(QStringLiteral("  0"));
    }
    // Counted up before the branches, so that in each of them n is the number of the throw being
    // booked.
    ++b.Wurfnummer;
    const int n = b.Wurfnummer;
    // Sudden Victory throws leave before the set is touched, so they never change the throw count,
    // pins or misses of the set or of the player's block.
    if (w.Art != TWettkArt::Mannschaftsspiel && (s.SuddenVictorySatz || s.SuddenVictoryTotal)) {
        einzelSvWurf(w, bahn, s, satz);
        ansichten(bahn);
        BahnWurfmeldungQuittieren(bahn);
        return;
    }
    if (w.SatzpunkteOption3 && w.Art == TWettkArt::Mannschaftsspiel) {
        svWurf(w, bahn);
        ansichten(bahn);
        wurfspalteSetzen(b, n);
        BlattWurf(w, bahn, blattZeichen(b), blattMarke(b, false));
        if (n <= SuddenVictoryWuerfeMax)
            wurfLoggen(bahn, n, static_cast<std::uint16_t>(b.Wurfflags), static_cast<std::uint16_t>(b.Kegelbild));
        BahnWurfmeldungQuittieren(bahn);
        return;
    }
    const int holz = b.Holz;
    // Zero pins alone are no miss: a foul or a throw with flag 0x0200 counts as thrown but adds no
    // miss.
    const bool fehlwurf = holz == 0 && !ungueltig(b);
    // With Wurf1 = 15, throw 15 still belongs to part 1 and throw 16 is the first of part 2.
    const bool teil2 = n > w.Wurf1;
    u16add(e.Wurf, 1);
    if (WurfzeitBahn)
        satz.Wuerfe.Wurfzeit = b.Wurfzeit;
    u16add(satz.Wurf, 1);
    // A set stores positions 1 to 100; a later throw still counts in the sums but leaves no
    // picture or status.
    if (n >= 1 && n <= 100) {
        satz.Wuerfe.Wurfbild[n] = static_cast<quint16>(b.Kegelbild);
        satz.Wuerfe.Wurfstatus[n] = static_cast<quint16>(b.Wurfflags);
        WurfAuswerten(satz, n);
    }
    if (holz > 0)
        holzBuchen(b, s, satz, teil2, holz);
    if (fehlwurf)
        fehlerBuchen(b, s, satz, 1);
    // After every k throws of the part the lane gets the full picture again. With k = 3 the
    // counter goes 1, 2, then back to 0 with the picture set; k = 0 switches this off.
    const int k = teil2 ? w.WurfAbr2 : w.WurfAbr1;
    if (k > 0) {
        ++b.Abraeumzaehler;
        if (b.Abraeumzaehler >= k) {
            b.Abraeumzaehler = 0;
            BahnVollesBildStellen(bahn);
        }
    }
    // The pins were set up anew with this throw, so counting to the next full picture starts over.
    if (b.Wurfflags & 0x0004)
        b.Abraeumzaehler = 0;
    const char zeile = holz > 0 ? char('0' + holz) : (fehlwurf ? 'x' : '0');
    // The sheet column counts within the part: throw 18 with Wurf1 = 15 is position 3.
    const int basis = teil2 ? n - w.Wurf1 : n;
    wurfspalteSetzen(b, basis);
    WurfzeichenSetzen(bahn, n, w.Wurf1, holz, zeile);
    texte(bahn, s, satz);
    // Character and mark are read before the warning below, which can put 0x0200 into the flag
    // word; read afterwards, a miss would be printed as '0' instead of 'X'.
    const char blatt = blattZeichen(b);
    const bool foul = teil2 && (b.Wurfflags & 0x0002);
    const char marke = blattMarke(b, foul);
    // A foul in part 2 also brings the player a warning. No separate 'V' is printed, since the
    // throw's own entry carries the 'U'.
    if (foul)
        MannschaftVerwarnungSpieler(bahn, false);
    MannschaftSummeWurf(bahn, teil2 ? 2 : 1, 1, holz, fehlwurf ? 1 : 0);
    ansichten(bahn);
    BlattWurf(w, bahn, blatt, marke);
    wurfLoggen(bahn, n, static_cast<std::uint16_t>(b.Wurfflags), static_cast<std::uint16_t>(b.Kegelbild));
    BahnWurfmeldungQuittieren(bahn);
    // Has to follow the storing of this throw: the picture is chosen for throw number n + 1, and
    // programme kind 2 looks at the status just written for throw n.
    if (w.Art == TWettkArt::Training)
        TrainingKegelbildSenden(bahn);
}

// Turns the lane's last throw into a miss. It stays counted as a throw; its pins are taken back on
// lane, set, player and team, and a miss is added if it had any. A throw of 7 thus means 7 pins
// fewer and one miss more.
void MannschaftWurfAlsFehler(int bahn)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    const int n = b.Wurfnummer;
    if (!l.w || !l.s || !l.satz || n < 1)
        return;
    TWettkDef &w = *l.w;
    TSpielerDef &s = *l.s;
    TSatzDef &satz = *l.satz;
    // A throw voided through the flag word, as by a second warning, is shown as '0' and not as
    // 'x'.
    const bool zeichenNull = (b.Wurfflags & 0x0200) != 0;
    if (w.SatzpunkteOption3) {
        TSuddenVictoryDef *t = Tafel(w, bahn);
        if (!t || n > SuddenVictoryWuerfeMax)
            return;
        t->Wurfbild[n] = 0;
        t->Wurfstatus[n] = static_cast<quint16>(b.Wurfflags | 0x0040);
        // The pins to take back come from the entry's character, not from the lane's Holz, so an
        // entry already at '0' takes nothing away and counts no second miss.
        const int h = ZeichenHolz(Wurfzeichen(bahn, n, 100));
        u16add(t->Total, -h);
        i16add(b.Gesamt, -h);
        if (h >= 1) {
            u8add(b.Fehler, 1);
            u16add(t->Fehler, 1);
        }
        svTexte(*t);
        WurfzeichenAendern(bahn, n, 100, '0', 'x', h, 0);
        SatzpunkteBahnpaarSenden(bahn);
        BahnTexteSetzen(bahn);
        ansichten(bahn);
        wurfLoggen(bahn, n, t->Wurfstatus[n], t->Wurfbild[n]);
        svWerteSenden(w, bahn);
        BlattMarke(w, bahn, n, 'X', 'X', 'K');
        return;
    }
    // For a throw the lane itself reported as a foul, the stored picture and status stay as they
    // are.
    if (!b.Foul && n <= 100) {
        satz.Wuerfe.Wurfbild[n] = 0;
        satz.Wuerfe.Wurfstatus[n] = static_cast<quint16>(b.Wurfflags | 0x0040);
        WurfAuswerten(satz, n);
    }
    const bool teil2 = n > w.Wurf1;
    const int h = ZeichenHolz(Wurfzeichen(bahn, n, w.Wurf1));
    holzBuchen(b, s, satz, teil2, -h);
    if (h >= 1)
        fehlerBuchen(b, s, satz, 1);
    WurfzeichenAendern(bahn, n, w.Wurf1, '0', zeichenNull ? '0' : 'x', h, 0);
    texte(bahn, s, satz);
    MannschaftSummeWurf(bahn, teil2 ? 2 : 1, 0, -h, h >= 1 ? 1 : 0);
    ansichten(bahn);
    if (n <= 100)
        wurfLoggen(bahn, n, satz.Wuerfe.Wurfstatus[n], satz.Wuerfe.Wurfbild[n]);
    // The pins of the cancelled throw stand again, so the picture goes back to the throw before
    // it; after a foul the throw's own picture still applies.
    werteSenden(w, bahn, s, &satz, b.Foul ? n : n - 1);
    BlattMarke(w, bahn, n, 'X', 'X', 'K');
}

// Undoes MannschaftWurfAlsFehler for the last throw. This works because the lane state still holds
// what was reported, in Holz and Kegelbild, even though the set's record was emptied. The throw
// count does not change.
void MannschaftWurfWiederherstellen(int bahn)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    const int n = b.Wurfnummer;
    if (!l.w || !l.s || !l.satz || n < 1)
        return;
    TWettkDef &w = *l.w;
    TSpielerDef &s = *l.s;
    TSatzDef &satz = *l.satz;
    // Cleared before the status is stored, so the throw is valid again. The 0x0040 of the
    // correction went only into the stored status and disappears when the lane's word overwrites
    // it.
    b.Wurfflags = static_cast<std::int16_t>(b.Wurfflags & ~0x0200);
    const int p = b.Holz;
    if (w.SatzpunkteOption3) {
        TSuddenVictoryDef *t = Tafel(w, bahn);
        if (!t || n > SuddenVictoryWuerfeMax)
            return;
        t->Wurfbild[n] = static_cast<quint16>(b.Kegelbild);
        t->Wurfstatus[n] = static_cast<quint16>(b.Wurfflags);
        if (p > 0) {
            i16add(b.Gesamt, p);
            i16add(b.Volle, p);
            u16add(t->Total, p);
            u16add(t->Fehler, -1);
        }
        svTexte(*t);
        wurfspalteSetzen(b, n);
        WurfzeichenAendern(bahn, n, 100, char('0' + p), char('0' + p), 0, p);
        SatzpunkteBahnpaarSenden(bahn);
        BahnTexteSetzen(bahn);
        ansichten(bahn);
        wurfLoggen(bahn, n, static_cast<std::uint16_t>(b.Wurfflags), static_cast<std::uint16_t>(b.Kegelbild));
        BlattMarke(w, bahn, n, char('0' + p), char('0' + p), 'K');
        return;
    }
    const bool teil2 = n > w.Wurf1;
    if (n <= 100) {
        satz.Wuerfe.Wurfbild[n] = static_cast<quint16>(b.Kegelbild);
        satz.Wuerfe.Wurfstatus[n] = static_cast<quint16>(b.Wurfflags);
        WurfAuswerten(satz, n);
    }
    // A throw of 7 brings back 7 pins and removes the miss booked for it. A throw that had no pins
    // gained no miss from the correction, so nothing is booked.
    if (p > 0) {
        holzBuchen(b, s, satz, teil2, p);
        fehlerBuchen(b, s, satz, -1);
    }
    WurfzeichenAendern(bahn, n, w.Wurf1, char('0' + p), char('0' + p), 0, p);
    texte(bahn, s, satz);
    MannschaftSummeWurf(bahn, teil2 ? 2 : 1, 0, p, p > 0 ? -1 : 0);
    ansichten(bahn);
    wurfLoggen(bahn, n, static_cast<std::uint16_t>(b.Wurfflags), static_cast<std::uint16_t>(b.Kegelbild));
    BlattMarke(w, bahn, n, char('0' + p), char('0' + p), 'K');
}

// Takes the lane's last throw back as if it had not been thrown: number, picture, pins, miss,
// sheet character and list entry. Lowering the throw count calls it once per throw, so each call
// has to leave a complete state behind.
void MannschaftWurfLoeschen(int bahn)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    if (!l.w || !l.s || !l.satz || b.Wurfnummer < 1)
        return;
    TWettkDef &w = *l.w;
    TSpielerDef &s = *l.s;
    TSatzDef &satz = *l.satz;
    const int alt = b.Wurfnummer;   // the removed throw
    --b.Wurfnummer;
    const int n = b.Wurfnummer;
    // The part is that of the removed throw, not of the new last one: when the first throw of part
    // 2 goes, WurfAbr2 still applies.
    const int k = alt > w.Wurf1 ? w.WurfAbr2 : w.WurfAbr1;
    if (k > 0 && b.Abraeumzaehler > 0)
        --b.Abraeumzaehler;
    if (w.SatzpunkteOption3) {
        TSuddenVictoryDef *t = Tafel(w, bahn);
        if (!t)
            return;
        u16add(t->Wurf, -1);
        const char c = Wurfzeichen(bahn, alt, 100);
        // Only a digit stands for booked pins or a zero. Other entries lower just the throw count.
        if (c >= '0' && c <= '9') {
            const int h = ZeichenHolz(c);
            u16add(t->Total, -h);
            i16add(b.Gesamt, -h);
            if (h == 0)
                u16add(t->Fehler, -1);
            WurfzeichenAendern(bahn, alt, 100, 0, 0, h, 0);
        }
        svTexte(*t);
        if (WurfSichern)
            EnginePorts().wurfliste->EintragLoeschen(bahn, alt);
        SatzpunkteBahnpaarSenden(bahn);
        BahnTexteSetzen(bahn);
        ansichten(bahn);
        svWerteSenden(w, bahn);
        return;
    }
    u16add(s.AktiverBlock().Wurf, -1);
    // The last stored position is the set's throw count before it is lowered: at 23, position 23
    // is emptied and evaluated, then the count becomes 22.
    const int letzte = std::min<int>(satz.Wurf, 100);
    if (letzte >= 1) {
        satz.Wuerfe.Wurfbild[letzte] = 0;
        satz.Wuerfe.Wurfstatus[letzte] = 0;
        WurfAuswerten(satz, letzte);
    }
    u16add(satz.Wurf, -1);
    const bool teil2 = alt > w.Wurf1;
    // The throw is taken off the team separately from its pins, because a position filled by
    // keying the throw count ('k') has neither pins nor a miss to give back.
    MannschaftSummeWurf(bahn, teil2 ? 2 : 1, -1, 0, 0);
    const char c = Wurfzeichen(bahn, alt, w.Wurf1);
    if (c >= '0' && c <= '9') {
        const int h = ZeichenHolz(c);
        holzBuchen(b, s, satz, teil2, -h);
        // A '0' is a miss or a voided throw; both counted a miss.
        if (h == 0)
            fehlerBuchen(b, s, satz, -1);
        MannschaftSummeWurf(bahn, teil2 ? 2 : 1, 0, -h, h == 0 ? -1 : 0);
    }
    // The character is deleted only now, after its pins have been read from it.
    WurfzeichenAendern(bahn, alt, w.Wurf1, 0, 0, ZeichenHolz(c), 0);
    texte(bahn, s, satz);
    if (WurfSichern)
        EnginePorts().wurfliste->EintragLoeschen(bahn, alt);
    // Removing the last throw of part 1 (throw 15 of 15+15) puts the lane back into that part, so
    // Wurfwahl1 is sent to it again.
    if (!BahnEinst.classic(bahn) && steuerung() == 0 && w.Wurf1 == alt)
        TrainingswurfartSenden(bahn, w.Wurfwahl1);
    // A training's removal gives the lane the pins down in every variant.
    werteSenden(w, bahn, s, &satz, n, w.Art != TWettkArt::Training);
    ansichten(bahn);
}

// A warning of a starter in a Sudden Victory on the total: its own count and mark, the flag
// word into the Sudden Victory area of his result; the competition is not saved.
void einzelSvVerwarnung(TBahnZustand &b, TSpielerDef &s)
{
    // The count stops at 2, however many warnings follow.
    s.SVVerwarnungen = static_cast<quint8>(std::min(s.SVVerwarnungen + 1, 2));
    s.SVVerwarnung.setText(VerwarnungText(s.SVVerwarnungen));
    b.Wurfflags = static_cast<std::int16_t>(b.Wurfflags | 0x0080);
    TSuddenVictoryDef &t = s.AktiveSuddenVictory();
    // Before the first Sudden Victory throw there is no entry that could carry the flag; the
    // lane's word keeps it all the same.
    if (t.Wurf >= 1 && t.Wurf <= SuddenVictoryWuerfeMax)
        t.Wurfstatus[t.Wurf] = static_cast<quint16>(b.Wurfflags);
}

// Takes back all Sudden Victory warnings at once; the warnings of the normal game, kept in
// StartfolgeNr, remain.
void einzelSvVerwarnungZurueck(TBahnZustand &b, TSpielerDef &s)
{
    s.SVVerwarnungen = 0;
    s.SVVerwarnung.setText(QStringLiteral(" "));
    b.Wurfflags = static_cast<std::int16_t>(b.Wurfflags & ~0x0080);
    TSuddenVictoryDef &t = s.AktiveSuddenVictory();
    if (t.Wurf >= 1 && t.Wurf <= SuddenVictoryWuerfeMax)
        t.Wurfstatus[t.Wurf] = static_cast<quint16>(b.Wurfflags);
}

// Gives the lane's player a warning: count and mark on the player, count and text line on his
// team, flag 0x0080 on the last throw. It is called for a keyed warning and, with drucken false,
// by MannschaftWurfErfassen for a foul.
void MannschaftVerwarnungSpieler(int bahn, bool drucken)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    if (!l.w || !l.s)
        return;
    TWettkDef &w = *l.w;
    TSpielerDef &s = *l.s;
    if (w.Art != TWettkArt::Mannschaftsspiel && s.SuddenVictoryTotal) {
        einzelSvVerwarnung(b, s);
        return;
    }
    // The player's warning count is held in StartfolgeNr and its mark in Startfolgetext; the count
    // stops at 2.
    s.StartfolgeNr = static_cast<quint8>(std::min(s.StartfolgeNr + 1, 2));
    s.Startfolgetext.setText(VerwarnungText(s.StartfolgeNr));
    const bool einzel = w.Art != TWettkArt::Mannschaftsspiel;
    // In an individual competition a team is looked up only when teams are scored, and it gets the
    // text line but no warning count.
    TMannschaftDef *m = einzel ? (w.Wertungsart == TWertungsart::Mannschaft ? w.MannschaftVon(s) : nullptr)
                               : (s.Heimspieler ? w.Heim() : w.Gast());
    if (m) {
        if (!einzel) {
            m->Verwarnungen = 1;
            m->Flags1 = static_cast<quint8>(std::min(m->Flags1 + 1, 255));
        }
        if (w.Autotext) {
            const QString gruppe = QStringLiteral("Laufzeit");
            const QString verw = Uebersetzt(gruppe, QStringLiteral("Verwarnung Spieler"));
            const QString wurf = Uebersetzt(gruppe, QStringLiteral("Wurf"));
            // Guests are numbered from 11 on, so index 13 appears as player 3.
            const int nummer = einzel || s.Heimspieler ? b.Spielerindex : b.Spielerindex - 10;
            const QString k = QString::number(s.AktiverBlock().Wurf);
            while (m->Texte.size() < 4)
                m->Texte << QString();
            // Goes through the four text lines from the top: one that already lists warnings and
            // is shorter than 50 characters is continued, an empty one is begun. Untranslated this
            // reads "Verwarnung Spieler 3 Wurf 27, 5 Wurf 40". When neither kind is found, the
            // warning gets no text.
            for (int i = 0; i < 4; ++i) {
                QString &z = m->Texte[i];
                if (z.contains(verw) && z.size() < 50) {
                    z += QStringLiteral(", ") + QString::number(nummer) + QLatin1Char(' ') + wurf + QLatin1Char(' ') + k;
                    break;
                }
                if (z.isEmpty()) {
                    z = verw + QLatin1Char(' ') + QString::number(nummer) + QLatin1Char(' ') + wurf + QLatin1Char(' ') + k;
                    break;
                }
            }
        }
    }
    const std::int16_t vorher = b.Wurfflags;
    b.Wurfflags = static_cast<std::int16_t>(b.Wurfflags | 0x0080);
    // With VorwNullwurf a second warning also cancels the throw. The flag word must hold 0x0200
    // before the call, because MannschaftWurfAlsFehler reads it to choose '0' over 'x'.
    if (VorwNullwurf && s.StartfolgeNr > 1) {
        b.Wurfflags = static_cast<std::int16_t>(vorher | 0x0280);
        MannschaftWurfAlsFehler(bahn);
    }
    // In a team game's Sudden Victory the word belongs to the record; otherwise it goes to the
    // set's last throw, which is then evaluated again.
    if (!svFlagsSetzen(w, bahn)) {
        if (TSatzDef *satz = s.AktiverSatz()) {
            const int k = satz->Wurf;
            if (k >= 1 && k <= 100) {
                satz->Wuerfe.Wurfstatus[k] = static_cast<quint16>(b.Wurfflags);
                WurfAuswerten(*satz, k);
            }
        }
    }
    if (WurfSichern)
        EnginePorts().autoSicherung->Sichern(l.slot);
    if (drucken)
        BlattMarke(w, bahn, b.Wurfnummer, 'V', ' ', 'V');
}

// Takes back all of the player's warnings, not just the latest. The team's text line stays, and a
// throw cancelled by a second warning stays cancelled until MannschaftWurfWiederherstellen.
void MannschaftVerwarnungZuruecknehmen(int bahn)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    if (!l.w || !l.s)
        return;
    TSpielerDef &s = *l.s;
    if (l.w->Art != TWettkArt::Mannschaftsspiel && s.SuddenVictoryTotal) {
        einzelSvVerwarnungZurueck(b, s);
        return;
    }
    // The team loses as many warnings as the player had, so this must come before his count is
    // cleared: a team at 3 whose player had 2 goes to 1.
    if (TMannschaftDef *m = l.w->Art == TWettkArt::Mannschaftsspiel ? (s.Heimspieler ? l.w->Heim() : l.w->Gast()) : nullptr)
        m->Flags1 = static_cast<quint8>(std::max(0, m->Flags1 - s.StartfolgeNr));
    s.StartfolgeNr = 0;
    s.Startfolgetext.setText(QStringLiteral(" "));
    b.Wurfflags = static_cast<std::int16_t>(b.Wurfflags & ~0x0080);
    if (!svFlagsSetzen(*l.w, bahn)) {
        if (TSatzDef *satz = s.AktiverSatz()) {
            const int k = satz->Wurf;
            if (k >= 1 && k <= 100)
                satz->Wuerfe.Wurfstatus[k] = static_cast<quint16>(b.Wurfflags);
        }
    }
    if (WurfSichern)
        EnginePorts().autoSicherung->Sichern(l.slot);
}

// Puts list position ersatz on the lane in place of its current player, who is marked finished
// with his results kept. The substitute enters the same set at the lane's current throw number.
// From the change of b.Spieler on, lage() finds the substitute, so everything about the old player
// is done before it.
void MannschaftAuswechslungSpieler(int bahn, int ersatz)
{
    TLage l = lage(bahn);
    TBahnZustand &b = Bahnen[bahn];
    if (!l.w || !l.s)
        return;
    TWettkDef &w = *l.w;
    TSpielerDef &p = *l.s;
    TSpielerDef *sp = ListenSpielerSicher(w, ersatz);
    // Nothing happens for an unknown list position, for the player himself, or for someone who has
    // already come in.
    if (!sp || sp == &p || sp->Eingewechselt)
        return;
    TSpielerDef &s = *sp;
    const int n = std::clamp<int>(p.AktSatzNr, 1, 4);
    p.Fertig = 1;
    const bool einzel = w.Art != TWettkArt::Mannschaftsspiel;
    if (TMannschaftDef *m = einzel ? w.MannschaftVon(p) : (p.Heimspieler ? w.Heim() : w.Gast())) {
        // A first substitute who really came in keeps his place and the new one becomes the
        // second; otherwise the first place is filled or overwritten.
        TSpielerDef *erster = ListenSpielerSicher(w, m->Ersatz1);
        if (erster && erster->Eingewechselt) {
            m->Ersatz2 = s.Nummer;
        } else {
            m->Ersatz1 = s.Nummer;
            if (!einzel && (s.Nummer == 8 || s.Nummer == 18))
                m->Ersatz2 = s.Nummer - 1;
        }
        if (w.Autotext && (!einzel || w.Wertungsart == TWertungsart::Mannschaft)) {
            const QString gruppe = QStringLiteral("Laufzeit");
            while (m->Texte.size() < 4)
                m->Texte << QString();
            for (int i = 0; i < 4; ++i) {
                if (m->Texte[i].isEmpty()) {
                    m->Texte[i] = Uebersetzt(gruppe, QStringLiteral("Auswechslung")) + QLatin1Char(' ') + p.Spielername.text()
                                  + QLatin1Char(' ') + Uebersetzt(gruppe, QStringLiteral("Wurf")) + QLatin1Char(' ')
                                  + QString::number(p.AktiverBlock().Wurf);
                    break;
                }
            }
        }
    }
    // Both players point to each other. Stammspieler is handed on along a chain: if 7 plays for
    // position 3 and is replaced by 8, then 8 has Ersetzt 7 but Stammspieler 3, which the displays
    // use to find the line-up row.
    p.Ersatz = s.Nummer;
    s.Ersetzt = p.Nummer;
    s.Stammspieler = p.Stammspieler;
    s.Heimspieler = p.Heimspieler;
    // The set number is entered, here and in the field of the active result, before AktiverSatz()
    // is asked for the substitute's set.
    s.AktSatzNr = static_cast<quint8>(n);
    (s.AktErgebnis == 2 ? s.AktSatz2 : s.AktSatz1) = n;
    if (TSatzDef *satz = s.AktiverSatz()) {
        satz->Bahn = static_cast<quint8>(bahn);
        // The substitute's set continues at the lane's next throw position.
        satz->Wurf = b.Wurfnummer;
    }
    s.Eingewechselt = 1;
    s.Bahn = static_cast<quint8>(bahn);
    b.Spieler = ersatz;
    b.Spielerindex = s.Nummer;
    if (b.Ein) {
        SpielernameSenden(bahn);
        BahnNachrichtSenden2(bahn, 66, static_cast<std::uint8_t>(b.Spielerindex));
        BahnNachrichtSenden2(bahn, 34, BefehlVerwarnungZurueck);
    }
    // blattMarke turns this into the 'E' of a sheet entry, unless a foul, flag 0x0100 or a keyed
    // value takes precedence.
    b.Wurfmarke2 = true;
    if (WurfSichern) {
        EnginePorts().autoSicherung->Sichern(l.slot);
        EnginePorts().wurfliste->BahnLoeschen(bahn);
    }
    ansichten(bahn);
}

// Sets the lane's throw count by hand. Raising it fills the gap with positions that have no pins;
// lowering it removes the last throws one by one. Without a slot only the lane's number changes.
void MannschaftWurfzahlUebernehmen(int bahn, int anzahl)
{
    TBahnZustand &b = Bahnen[bahn];
    TLage l = lage(bahn);
    if (!l.w) {
        b.Wurfnummer = static_cast<std::uint8_t>(std::clamp(anzahl, 0, 100));
        return;
    }
    TWettkDef &w = *l.w;
    if (!laeuft(w, bahn) || !l.s || !l.satz)
        return;
    // The lane can key no more than the preset's throws, and a set holds 100 positions.
    anzahl = std::clamp(anzahl, 0, std::min(w.Wurf1 + w.Wurf2, 100));
    // From 12 to 15 gives d = 3: positions 13 to 15 are filled and three throws are added to set,
    // block and team, without pins or misses.
    const int d = anzahl - b.Wurfnummer;
    TSatzDef &satz = *l.satz;
    if (d > 0) {
        b.Wurfnummer = static_cast<std::uint8_t>(anzahl);
        for (int p = 1; p <= anzahl; ++p) {
            // A miss can have an empty picture too, but it has a character; only positions without
            // either are filled.
            const bool leer = p <= 100 && satz.Wuerfe.Wurfbild[p] == 0 && Wurfzeichen(bahn, p, w.Wurf1) == 0;
            if (!leer)
                continue;
            satz.Wuerfe.Wurfbild[p] = 0x6000;
            satz.Wuerfe.Wurfstatus[p] = 0x0010;
            WurfAuswerten(satz, p);
            WurfzeichenAendern(bahn, p, w.Wurf1, 'k', 'k', 0, 0);
        }
        u16add(l.s->AktiverBlock().Wurf, d);
        u16add(satz.Wurf, d);
        MannschaftSummeWurf(bahn, 0, d, 0, 0);
    } else {
        // From 15 to 12 removes three throws, and their pins and misses go with them.
        for (int i = 0; i < -d; ++i)
            MannschaftWurfLoeschen(bahn);
    }
    BahnTexteSetzen(bahn);
    ansichten(bahn);
}

void MannschaftGesamtUebernehmen(int bahn, int holz)
{
    TBahnZustand &b = Bahnen[bahn];
    TLage l = lage(bahn);
    // The difference has to be taken before Gesamt is overwritten. Only the lane's counters follow
    // it, from 80 to 85 by 5 pins; player, set and team are corrected through
    // MannschaftTotalUebernehmen.
    const int d = holz - b.Gesamt;
    b.Gesamt = static_cast<std::int16_t>(holz);
    if (l.w && laeuft(*l.w, bahn)) {
        if (b.Wurfnummer > l.w->Wurf1)
            i16add(b.Abr, d);
        else
            i16add(b.Volle, d);
    }
    BahnTexteSetzen(bahn);
    b.Wurfmarke1 = true;
}

// Sets the lane's total by hand and passes the difference to player, set and team: from 310 to 317
// each gets 7 more. They go to the part of the last throw. When the game is not running, only the
// lane's own value changes.
void MannschaftTotalUebernehmen(int bahn, int holz)
{
    TBahnZustand &b = Bahnen[bahn];
    TLage l = lage(bahn);
    const int d = holz - b.Total;
    b.Total = static_cast<std::int16_t>(holz);
    if (l.w && laeuft(*l.w, bahn) && l.s && l.satz) {
        TErgebnisDef &e = l.s->AktiverBlock();
        u16add(e.Total, d);
        u16add(l.satz->Total, d);
        const bool teil2 = b.Wurfnummer > l.w->Wurf1;
        if (teil2) {
            u16add(e.Abr, d);
            u16add(l.satz->Abr, d);
        } else {
            u16add(e.Volle, d);
            u16add(l.satz->Volle, d);
        }
        texte(bahn, *l.s, *l.satz);
        MannschaftSummeWurf(bahn, teil2 ? 2 : 1, 0, d, 0);
        ansichten(bahn);
    }
    b.Wurfmarke1 = true;
}

void MannschaftFehlerUebernehmen(int bahn, int fehler)
{
    TBahnZustand &b = Bahnen[bahn];
    TLage l = lage(bahn);
    // The old count is needed for the team, which gets only the difference: from 3 to 5 adds 2.
    const int vorher = b.Fehler;
    b.Fehler = static_cast<std::uint8_t>(std::clamp(fehler, 0, 255));
    if (l.w && laeuft(*l.w, bahn) && l.s && l.satz) {
        // Player and set take the lane's count itself, not the difference, so afterwards all three
        // agree.
        l.s->AktiverBlock().Fehler = static_cast<quint16>(b.Fehler);
        l.satz->Fehler = static_cast<quint16>(b.Fehler);
        texte(bahn, *l.s, *l.satz);
        // The part has no effect here, as no pins are passed.
        MannschaftSummeWurf(bahn, 1, 0, 0, b.Fehler - vorher);
        ansichten(bahn);
    }
    b.Wurfmarke1 = true;
}

void MannschaftBahnAnsichtenAktualisieren(int bahn) { ansichten(bahn); }
