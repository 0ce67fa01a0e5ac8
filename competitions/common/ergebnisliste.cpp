/*
 * Converts a starter's state and results to a list of text lines and back. Two layouts, one for
 * games and one for competitions, list the fields as entries that both read and write, so the
 * order of the entries is the format itself. Writing works on a copy of the starter, into which
 * the remaining throw time is put first. Reading fills the stored texts, then derives numbers and
 * totals from them, and finally sets the current set and result block.
 */
#include "competitions/common/ergebnisliste.h"

#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "engine/scoring/wurf.h"
#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "lanes/bus/timermodul.h"
#include "foundation/wertebereiche.h"

using namespace zeilenliste;
using S = TSpielerDef;
using Z = Zeile<S>;

// Appends six entries for one set: four texts, the set points and the throw list. The selector is
// captured by value because the entries outlive this call.
void SatzZeilen(std::vector<Z> &l, std::function<TSatzDef &(S &)> satzVon)
{
    // The order of these member pointers fixes the order of the lines.
    for (FixText<4> TErgebniswerte::*text : {&TErgebniswerte::VolleText, &TErgebniswerte::AbrText, &TErgebniswerte::FehlerText,
                                              &TErgebniswerte::WurfText})
        l.push_back(Text<S>([satzVon, text](S &s) -> FixText<4> & { return satzVon(s).*text; }, 4));
    l.push_back(Dezimal<S>([satzVon](S &s) -> float & { return satzVon(s).SaP; }));
    Z wuerfe;
    wuerfe.art = Art::Text;
    // The selector wants a mutable starter, so the const is cast away, but the set is only read
    // here. The list holds at most 100 throws even when the count is higher.
    wuerfe.aus = [satzVon](const S &s) {
        const TSatzDef &x = satzVon(const_cast<S &>(s));
        return QStringList{WurflisteText(x, qMin<int>(x.Wurf, 100))};
    };
    wuerfe.ein = [satzVon](S &s, const QStringList &t) { WurflisteLesen(satzVon(s), t.value(0)); };
    l.push_back(std::move(wuerfe));
}

// Appends 35 entries: seven for the block as a whole, then seven for each of the four sets, namely
// the throw count and the six of SatzZeilen.
void ErgebnisblockZeilen(std::vector<Z> &l, std::function<TErgebnisDef &(S &)> block)
{
    // Chains block and field selector. The result has to stay a reference, or reading would write
    // into a temporary instead of the starter.
    auto b = [block](auto feld) { return [block, feld](S &s) -> auto & { return feld(block(s)); }; };
    l.push_back(Text<S>(b([](TErgebnisDef &x) -> auto & { return x.VolleText; }), 4));
    l.push_back(Text<S>(b([](TErgebnisDef &x) -> auto & { return x.AbrText; }), 4));
    l.push_back(Text<S>(b([](TErgebnisDef &x) -> auto & { return x.FehlerText; }), 4));
    l.push_back(Text<S>(b([](TErgebnisDef &x) -> auto & { return x.WurfText; }), 4));
    l.push_back(Text<S>(b([](TErgebnisDef &x) -> auto & { return x.BonusText; }), 3));
    l.push_back(Dezimal<S>(b([](TErgebnisDef &x) -> auto & { return x.SaP; })));
    l.push_back(Dezimal<S>(b([](TErgebnisDef &x) -> auto & { return x.MaP; })));
    for (int n = 1; n <= 4; ++n) {
        auto satz = [block, n](auto feld) { return [block, n, feld](S &s) -> auto & { return feld(block(s).Satz[n]); }; };
        // The throw count of a set is its Wurf number (also the last position played).
        Z anzahl = Zahl<S>(satz([](TSatzDef &x) -> auto & { return x.Wurf; }));
        // Replaces the reader of the entry to limit the count: 300 becomes 255, while a negative,
        // missing or unreadable value becomes 0.
        anzahl.ein = [block, n](S &s, const QStringList &t) { block(s).Satz[n].Wurf = static_cast<quint16>(qBound(0, t.value(0).toInt(), 255)); };
        l.push_back(std::move(anzahl));
        SatzZeilen(l, [block, n](S &s) -> TSatzDef & { return block(s).Satz[n]; });
    }
}

namespace {

QString summeText(quint16 total, int breite)
{
    // A total of 0 is shown as empty text, not as a right-aligned zero.
    return total == 0 ? QString() : QString::fromLatin1(ZahlRechtsbuendig(total, breite));
}

// Warning mark, play state, current set and remaining throw time: team lines 0 to 7.
void spielstandZeilen(std::vector<Z> &l)
{
    // These eight entries stand in both layouts, at 0 to 7 for games and at 6 to 13 for
    // competitions. Inserting one here shifts the lines after it in both formats.
    l.push_back(Text<S>([](S &s) -> auto & { return s.Startfolgetext; }, 3));
    l.push_back(Flag<S>([](S &s) -> auto & { return s.Eingewechselt; }));
    l.push_back(Flag<S>([](S &s) -> auto & { return s.Fertig; }));
    l.push_back(Zahl<S>([](S &s) -> auto & { return s.Bahn; }, Wertebereich::Bahn));
    l.push_back(Zahl<S>([](S &s) -> auto & { return s.Ersetzt; }, Wertebereich::Starterindex));
    l.push_back(Flag<S>([](S &s) -> auto & { return s.Wertung; }));
    l.push_back(Zahl<S>([](S &s) -> auto & { return s.AktSatzNr; }));
    // On writing, Zustand holds the remaining throw time that the two write functions put into
    // their copy.
    l.push_back(Zahl<S>([](S &s) -> auto & { return s.Zustand; }));
}

const std::vector<Z> &spielLayout()
{
    static const std::vector<Z> l = [] {
        std::vector<Z> l;
        spielstandZeilen(l);
        // The block is looked up at each access, so reading fills whichever block is active in the
        // starter at that moment.
        ErgebnisblockZeilen(l, [](S &s) -> TErgebnisDef & { return s.AktiverBlock(); });
        l.push_back(Zahl<S>([](S &s) -> auto & { return s.Ersatz; }, Wertebereich::Starterindex));
        return l;
    }();
    return l;
}

const std::vector<Z> &wettkLayout()
{
    // Built once at the first call and shared afterwards. The order is six start entries, eight
    // state entries, the substitute and then both result blocks, 85 in all.
    static const std::vector<Z> l = [] {
        std::vector<Z> l;
        l.push_back(Flag<S>([](S &s) -> auto & { return s.Startbereit; }));
        l.push_back(Flag<S>([](S &s) -> auto & { return s.Startgebuehr; }));
        l.push_back(Flag<S>([](S &s) -> auto & { return s.StartzeitGeaendert; }));
        l.push_back(Zeit<S>([](S &s) -> auto & { return s.Startzeit; }));
        l.push_back(Flag<S>([](S &s) -> auto & { return s.Qualifiziert; }));
        l.push_back(Zahl<S>([](S &s) -> auto & { return s.Platz; }, Wertebereich::Starterindex));
        spielstandZeilen(l);
        l.push_back(Zahl<S>([](S &s) -> auto & { return s.Ersatz; }, Wertebereich::Starterindex));
        ErgebnisblockZeilen(l, [](S &s) -> TErgebnisDef & { return s.Ergebnis1; });
        ErgebnisblockZeilen(l, [](S &s) -> TErgebnisDef & { return s.Ergebnis2; });
        return l;
    }();
    return l;
}

} // namespace

// While lanes are running, an unfinished starter gets the time left on the lane that carries both
// his slot and his index. In the other cases, also when no lane holds him, the slot's full throw
// time is converted instead.
qint32 Restwurfzeit(const TWettkDef &w, int slotNr, int index)
{
    const S &s = w.Spieler[index];
    if (Bahnbetrieb && !s.Fertig) {
        for (const TBahnZustand &b : Bahnen) {
            if (b.Wettk == slotNr && b.Spieler == index)
                return b.Wurfzeit;
        }
    }
    return Wertebereich::Zehntelminuten(w.Wurfzeit);
}

namespace {

// Sets run from 1 to 4; a stored number outside that range, such as 5, becomes 0 for no set.
int gueltigerSatz(int nr) { return nr >= 1 && nr <= 4 ? nr : 0; }

} // namespace

// Rebuilds the numbers from the texts, which are what the lines store. Totals are not stored but
// added up: 120 and 45 give 165, set in 4 places for the block and in 3 for a set. Call it after
// the texts have been read, or the old numbers remain.
void ErgebnisblockAbleiten(TErgebnisDef &b)
{
    auto werte = [](TErgebniswerte &e, int breite) {
        e.Volle = NurZiffernNachZahl(e.VolleText.text());
        e.Abr = NurZiffernNachZahl(e.AbrText.text());
        e.Fehler = NurZiffernNachZahl(e.FehlerText.text());
        e.Wurf = NurZiffernNachZahl(e.WurfText.text());
        e.Total = static_cast<quint16>(e.Volle + e.Abr);
        e.TotalText.setText(summeText(e.Total, breite));
    };
    werte(b, 4);
    b.Bonus = NurZiffernNachZahl(b.BonusText.text());
    for (TSatzDef &satz : b.Satz)
        werte(satz, 3);
}

QStringList SpielErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index)
{
    // A copy, so that the time put into Zustand does not reach the slot.
    S s = w.Spieler[index];
    s.Zustand = Restwurfzeit(w, slotNr, index);
    return Schreiben(spielLayout(), s);
}

void SpielErgebnisseLesen(TSpielerDef &s, int index, const QStringList &zeilen)
{
    Lesen(spielLayout(), s, zeilen);
    TErgebnisDef &b = s.AktiverBlock();
    ErgebnisblockAbleiten(b);
    // The number of warnings is not stored on its own but counted from the warning text just read.
    s.StartfolgeNr = static_cast<quint8>(VerwarnungenZaehlen(s.Startfolgetext.text()));
    (s.AktErgebnis == 2 ? s.AktSatz2 : s.AktSatz1) = gueltigerSatz(s.AktSatzNr);
    // Derived from the position alone: 10 gives 1, 11 gives 0.
    s.Heimspieler = index >= 1 && index <= 10 ? 1 : 0;
}

QStringList WettkErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index)
{
    S s = w.Spieler[index];
    s.Zustand = Restwurfzeit(w, slotNr, index);
    // Only reads the slot's qualification settings; sets Qualifiziert and Platz of the copy.
    QualifikationPruefen(const_cast<TWettkDef &>(w), s);
    return Schreiben(wettkLayout(), s);
}

// Reads in two parts: the start entries in every case, the rest when results are wanted. Without
// results the starter's existing texts and numbers stay, but the result block is still reset.
void WettkErgebnisseLesen(TWettkDef &w, TSpielerDef &s, const QStringList &zeilen, bool mitErgebnissen, bool endstart)
{
    const auto &l = wettkLayout();
    Lesen(l, s, zeilen, 0, WettkStartZeilen);
    if (mitErgebnissen) {
        Lesen(l, s, zeilen, WettkStartZeilen);
        ErgebnisblockAbleiten(s.Ergebnis1);
        ErgebnisblockAbleiten(s.Ergebnis2);
        s.StartfolgeNr = static_cast<quint8>(VerwarnungenZaehlen(s.Startfolgetext.text()));
        // The format holds a single set number, so both result blocks receive the same one.
        s.AktSatz1 = s.AktSatz2 = gueltigerSatz(s.AktSatzNr);
    }
    // The first block is the default; the final start below may move it to the second, so this has
    // to come before.
    s.AktErgebnis = 1;
    // Marks the whole slot, not just this starter: later reads with results then take the branch
    // below even without endstart. Clearing the two flags lets the starter play again.
    if (endstart) {
        w.EndstartAktiv = 1;
        s.Eingewechselt = 0;
        s.Fertig = 0;
    }
    // An active final start alone is not enough; without results and without endstart the first
    // block stays in use. Starters who did not qualify are not ready and lose their lane order.
    if (endstart || (mitErgebnissen && w.EndstartAktiv)) {
        s.AktErgebnis = 2;
        s.Startbereit = s.Qualifiziert;
        if (!s.Qualifiziert)
            s.Startfolge.fill(0);
    }
    // The stored place goes to the block in use from now on, so that the qualification
    // evaluated at the next save starts from it.
    if (mitErgebnissen && zeilen.size() > 5)
        s.AktiverBlock().Platz = s.Platz;
}
