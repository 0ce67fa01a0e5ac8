/*
 * Turns the ticks of a window's check boxes, plus the box just changed, into corrected ticks and
 * the enabling that follows from them. The two rule functions work on plain values only; two
 * tables tie each box to its tick and its enabling, so one pair of templates reads and writes both
 * groups. A toggle reads all boxes afresh, runs the rules and writes back with signals blocked, so
 * a correction does not start another round. No state is kept between runs: the boxes themselves
 * hold it.
 */
#include "app/options/freigaberegeln.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <array>

TAnzeigeStandFrei AnzeigeRegeln(TAnzeigeHaken h, EAnzeigeSchalter geaendert, bool mehrereBildschirme)
{
    using S = EAnzeigeSchalter;
    // The tests go from the master switch downwards because each sees what the one before cleared.
    // Un-ticking Punkteanzeige clears SaPAnzeige, and the next test then finds it false and clears
    // SaPEigene and SaPWand too.
    if (geaendert == S::Punkteanzeige && !h.Punkteanzeige)
        h.SaPAnzeige = h.MaPMannsch = false;
    if ((geaendert == S::Punkteanzeige || geaendert == S::SaPAnzeige) && !h.SaPAnzeige)
        h.SaPEigene = h.SaPWand = false;
    // The box just ticked wins over its partner. The ticks alone could not tell which of the two
    // came last, so the decision needs `geaendert`.
    if (geaendert == S::SaPEigene && h.SaPEigene)
        h.SaPWand = false;
    if (geaendert == S::SaPWand && h.SaPWand)
        h.SaPEigene = false;

    TAnzeigeStandFrei s;
    s.Haken = h;
    // From here on the enabling is taken from the corrected ticks, not from those passed in.
    s.MannschAnzahl = s.MannschStellen = h.MannschAnzeige;
    s.NamenStellen = h.NamenAnzeige;
    s.SaPAnzeige = s.MaPMannsch = h.Punkteanzeige;
    s.SaPEigene = s.SaPWand = h.SaPAnzeige;
    s.SaPStellen = h.SaPEigene;
    // A tick already set keeps the box enabled on a single screen, so that the user can still take
    // it out.
    s.GrossAnzeige = mehrereBildschirme || h.GrossAnzeige;
    return s;
}

TWurfblattStandFrei WurfblattRegeln(TWurfblattHaken h, EWurfblattSchalter geaendert, bool imEinsatz)
{
    using S = EWurfblattSchalter;
    if (geaendert == S::DrEinschalten && !h.DrEinschalten)
        h.DrOn = false;
    // Without a printer this clears whatever box was changed, even with Keiner.
    if (!imEinsatz || (geaendert == S::DrWurfblatt && !h.DrWurfblatt))
        h.DrZweiBahnen = h.DrZentral = h.DrSparmodus = h.DrKopf = h.DrFuss = false;
    if (!imEinsatz)
        h.DrWurfblatt = false;
    if (geaendert == S::DrZweiBahnen && h.DrZweiBahnen)
        h.DrZentral = false;
    // The else branch is reached with both ticks set only if neither was the box just changed, as
    // with Keiner: true and true become DrZweiBahnen true, DrZentral false.
    if (geaendert == S::DrZentral && h.DrZentral)
        h.DrZweiBahnen = false;
    else if (h.DrZentral && h.DrZweiBahnen)
        h.DrZentral = false;   // both from the settings: two lanes per printer
    // Applies only when DrZentral itself was un-ticked by hand. If it gave way to DrZweiBahnen,
    // DrSparmodus keeps its tick and is just disabled below.
    if (geaendert == S::DrZentral && !h.DrZentral)
        h.DrSparmodus = false;

    TWurfblattStandFrei s;
    s.Haken = h;
    s.DrOn = h.DrEinschalten;
    s.DrWurfblatt = imEinsatz;
    s.DrZweiBahnen = s.DrZentral = s.DrKopf = s.DrFuss = imEinsatz && h.DrWurfblatt;
    // Needs s.DrZentral from the line above, which already contains `imEinsatz` and the
    // DrWurfblatt tick.
    s.DrSparmodus = s.DrZentral && h.DrZentral;
    return s;
}

namespace {

// One box of a window: its tick in the rules' input and output, and its enabling (none: always).
template <class B, class H, class S>
struct TBox {
    QCheckBox *B::*box;
    bool H::*haken;
    bool S::*frei;
};

template <class B, class H, class S, std::size_t N>
H hakenLesen(const B &b, const std::array<TBox<B, H, S>, N> &boxen)
{
    H h;
    // A box the window lacks counts as un-ticked, so what depends on it comes out disabled.
    for (const TBox<B, H, S> &x : boxen)
        h.*x.haken = b.*x.box && (b.*x.box)->isChecked();
    return h;
}

template <class B, class H, class S, std::size_t N>
void anwenden(const B &b, const std::array<TBox<B, H, S>, N> &boxen, const S &s)
{
    for (const TBox<B, H, S> &x : boxen) {
        QCheckBox *c = b.*x.box;
        if (!c)
            continue;
        if (c->isChecked() != s.Haken.*x.haken) {
            // Blocks just for the setChecked call. Without it toggled would run the rules again,
            // with the corrected box as the one changed.
            const QSignalBlocker sperre(c);
            c->setChecked(s.Haken.*x.haken);
        }
        c->setEnabled(!x.frei || s.*x.frei);
    }
}

using TA = TBox<TAnzeigeBoxen, TAnzeigeHaken, TAnzeigeStandFrei>;
// A box without a line here is neither read nor set. The order of the lines does not matter, since
// the rules get all ticks at once.
const std::array<TA, 8> anzeigeBoxen{{
    {&TAnzeigeBoxen::MannschAnzeige, &TAnzeigeHaken::MannschAnzeige, nullptr},
    {&TAnzeigeBoxen::NamenAnzeige, &TAnzeigeHaken::NamenAnzeige, nullptr},
    {&TAnzeigeBoxen::Punkteanzeige, &TAnzeigeHaken::Punkteanzeige, nullptr},
    {&TAnzeigeBoxen::SaPAnzeige, &TAnzeigeHaken::SaPAnzeige, &TAnzeigeStandFrei::SaPAnzeige},
    {&TAnzeigeBoxen::SaPEigene, &TAnzeigeHaken::SaPEigene, &TAnzeigeStandFrei::SaPEigene},
    {&TAnzeigeBoxen::SaPWand, &TAnzeigeHaken::SaPWand, &TAnzeigeStandFrei::SaPWand},
    {&TAnzeigeBoxen::MaPMannsch, &TAnzeigeHaken::MaPMannsch, &TAnzeigeStandFrei::MaPMannsch},
    {&TAnzeigeBoxen::GrossAnzeige, &TAnzeigeHaken::GrossAnzeige, &TAnzeigeStandFrei::GrossAnzeige},
}};

using TW = TBox<TWurfblattBoxen, TWurfblattHaken, TWurfblattStandFrei>;
const std::array<TW, 8> wurfblattBoxen{{
    {&TWurfblattBoxen::DrEinschalten, &TWurfblattHaken::DrEinschalten, nullptr},
    {&TWurfblattBoxen::DrOn, &TWurfblattHaken::DrOn, &TWurfblattStandFrei::DrOn},
    {&TWurfblattBoxen::DrWurfblatt, &TWurfblattHaken::DrWurfblatt, &TWurfblattStandFrei::DrWurfblatt},
    {&TWurfblattBoxen::DrZweiBahnen, &TWurfblattHaken::DrZweiBahnen, &TWurfblattStandFrei::DrZweiBahnen},
    {&TWurfblattBoxen::DrZentral, &TWurfblattHaken::DrZentral, &TWurfblattStandFrei::DrZentral},
    {&TWurfblattBoxen::DrSparmodus, &TWurfblattHaken::DrSparmodus, &TWurfblattStandFrei::DrSparmodus},
    {&TWurfblattBoxen::DrKopf, &TWurfblattHaken::DrKopf, &TWurfblattStandFrei::DrKopf},
    {&TWurfblattBoxen::DrFuss, &TWurfblattHaken::DrFuss, &TWurfblattStandFrei::DrFuss},
}};

void frei(QWidget *w, bool an)
{
    if (w)
        w->setEnabled(an);
}

template <class E>
void verbinden(QCheckBox *c, E schalter, const std::function<void(E)> &anwenden, const std::function<bool()> &ruhig)
{
    if (!c)
        return;
    // The box is sender and context, so the connection ends with it. The functions are captured by
    // copy, and `ruhig` is asked at each toggle, not when connecting.
    QObject::connect(c, &QCheckBox::toggled, c, [=] {
        if (!ruhig || !ruhig())
            anwenden(schalter);
    });
}

}  // namespace

void AnzeigeRegelnAnwenden(const TAnzeigeBoxen &b, EAnzeigeSchalter geaendert)
{
    // The screens are counted on every run, so a screen plugged in later takes effect with the
    // next change.
    const TAnzeigeStandFrei s =
        AnzeigeRegeln(hakenLesen(b, anzeigeBoxen), geaendert, QGuiApplication::screens().size() > 1);
    anwenden(b, anzeigeBoxen, s);
    frei(b.MannschAnzahl, s.MannschAnzahl);
    frei(b.MannschStellen, s.MannschStellen);
    frei(b.NamenStellen, s.NamenStellen);
    frei(b.SaPStellen, s.SaPStellen);
}

void WurfblattRegelnAnwenden(const TWurfblattBoxen &b, EWurfblattSchalter geaendert, bool imEinsatz)
{
    anwenden(b, wurfblattBoxen, WurfblattRegeln(hakenLesen(b, wurfblattBoxen), geaendert, imEinsatz));
}

void AnzeigeRegelnVerbinden(const TAnzeigeBoxen &b, std::function<bool()> ruhig)
{
    using S = EAnzeigeSchalter;
    // Copies the pointers, so the struct passed in may be a temporary; the boxes must live as long
    // as the connected ones.
    const std::function<void(S)> anwenden = [b](S s) { AnzeigeRegelnAnwenden(b, s); };
    // MaPMannsch and GrossAnzeige are not connected, as no other tick depends on them.
    verbinden(b.MannschAnzeige, S::MannschAnzeige, anwenden, ruhig);
    verbinden(b.NamenAnzeige, S::NamenAnzeige, anwenden, ruhig);
    verbinden(b.Punkteanzeige, S::Punkteanzeige, anwenden, ruhig);
    verbinden(b.SaPAnzeige, S::SaPAnzeige, anwenden, ruhig);
    verbinden(b.SaPEigene, S::SaPEigene, anwenden, ruhig);
    verbinden(b.SaPWand, S::SaPWand, anwenden, ruhig);
}

void WurfblattRegelnVerbinden(const TWurfblattBoxen &b, std::function<bool()> imEinsatz, std::function<bool()> ruhig)
{
    using S = EWurfblattSchalter;
    // An empty `imEinsatz` counts as a printer in use. A change of printer is not noticed here; it
    // takes effect with the next toggle or a direct call of WurfblattRegelnAnwenden.
    const std::function<void(S)> anwenden = [b, imEinsatz](S s) { WurfblattRegelnAnwenden(b, s, !imEinsatz || imEinsatz()); };
    verbinden(b.DrEinschalten, S::DrEinschalten, anwenden, ruhig);
    verbinden(b.DrWurfblatt, S::DrWurfblatt, anwenden, ruhig);
    verbinden(b.DrZweiBahnen, S::DrZweiBahnen, anwenden, ruhig);
    verbinden(b.DrZentral, S::DrZentral, anwenden, ruhig);
}
