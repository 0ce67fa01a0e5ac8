/*
 * Feeds the team displays, each with an upper line for the home team and a lower one for the
 * guests. AnzeigenZuordnen maps lanes to displays in JeBahn, and the sending methods find their
 * displays through that map, so it must be filled before they are called. The free functions take
 * a competition slot or a lane, check that the single instance exists and choose names, practice
 * text or result by phase. Besitzer records which slot holds a display, and
 * MannschanzAktualisieren tells whether a competition may write to it. Without a team display the
 * totals go to the competition's first lane instead.
 */
#include "displays/mannschaftsanzeige.h"

#include "displays/namensanzeige.h"
#include "engine/ports.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

int anzahl() { return std::clamp<int>(MannschAnzeigeAnz, 0, MannschaftsanzeigenMax); }
int breite() { return Bahnanzeige::BreiteBegrenzt(MannschAnzeigeDig); }
bool installiert() { return MannschAnzeige && anzahl() > 0; }
int bahnBegrenzt(int b) { return std::clamp(b, 1, BahnenMax); }

using Bahnanzeige::Slot;

TBahnbusPort *bus() { return EnginePorts().bahnbus; }
// Keeps the low eight bits of each number, so larger values must be split by the caller.
QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray n;
    for (int x : b)
        n.append(static_cast<char>(x & 0xFF));
    return n;
}

// Holds the single instance; it is empty until MannschaftsanzeigeErstellen and again after
// MannschaftsanzeigeFreigeben.
std::unique_ptr<TMannschaftsanzeige> &instanz()
{
    static std::unique_ptr<TMannschaftsanzeige> m;
    return m;
}

} // namespace

QByteArray MannschaftsanzeigeErgebnistext(const TWettkDef &w, const TMannschaftDef &m, bool wechselPunkte)
{
    const QString punkte = PunkteText(m.MaP);
    const QString ergebnis = m.TotalText.text();
    const QString wuerfe = m.WurfText.text() + QLatin1Char(' ') + ergebnis;
    QString t;
    if (w.Punkteanzeige) {
        // The order sets the priority: MaPErg wins over MaPErgWechsel, and that over MaPMannsch.
        // In the alternation the result is present in both states, and only the part before it
        // changes between points and throws.
        if (w.MaPErg)
            t = punkte + QLatin1Char(' ') + ergebnis;
        else if (w.MaPErgWechsel)
            t = wechselPunkte ? punkte + QLatin1Char(' ') + ergebnis : wuerfe;
        else if (w.MaPMannsch)
            t = punkte;
        else
            t = wuerfe;
    } else {
        t = w.DifferenzErg ? m.Wert4Text.text() + QLatin1Char(' ') + ergebnis : wuerfe;
    }
    // Windows-1252 uses one byte per character, so later widths in bytes equal display columns.
    return cp1252::encode(t);
}

TMannschaftsanzeige::TMannschaftsanzeige()
{
    // Must match the 5000 that TimerWechselGo adds per tick.
    TimerWechsel.setInterval(5000);
    QObject::connect(&TimerWechsel, &QTimer::timeout, [this] { TimerWechselGo(); });
}

void TMannschaftsanzeige::AnzeigenZuordnen(int erste, int letzte)
{
    if (!installiert())
        return;
    erste = bahnBegrenzt(erste);
    letzte = bahnBegrenzt(letzte);
    const int n = anzahl();
    // more displays than lanes: one lane per display
    const int jeAnzeige = std::max(Bahnanzeige::Bahnenanzahl() / n, 1);
    // With 12 lanes and 3 displays each display has 4 lanes, so a range from lane 5 gets (5 - 1) /
    // 4 + 1 = 2. With 8 lanes and 3 displays the share is 2, and lane 7 would give 4, which the
    // limit brings down to 3.
    const int d = std::min((erste - 1) / jeAnzeige + 1, n);
    for (int b = erste; b <= letzte; ++b)
        JeBahn[b] = d;
    // A range that ends at the last lane gets the last display, whatever the division gave.
    if (letzte == Bahnanzeige::Bahnenanzahl())
        for (int b = erste; b <= letzte; ++b)
            JeBahn[b] = n;
    // Checked after the last lane, so a competition across all lanes ends up on display 1.
    if (erste == 1)
        for (int b = erste; b <= letzte; ++b)
            JeBahn[b] = 1;
    // Moves only the last lane on by one display, so Anzeigen returns two for the range. It has to
    // follow the loops above, which would overwrite it.
    if (const TWettkDef *w = AktWettk(); w && w->MannschZusch && JeBahn[letzte] < n)
        ++JeBahn[letzte];
}

std::vector<int> TMannschaftsanzeige::Anzeigen(int erste, int letzte) const
{
    std::vector<int> aus;
    if (erste < 1 || letzte > BahnenMax || erste > letzte)
        return aus;
    // Runs from the display of the first lane to that of the last: 2 and 3 give both, 2 and 2 just
    // one. Entries outside the valid display numbers are dropped.
    for (int d = JeBahn[erste]; d <= JeBahn[letzte]; ++d)
        if (d >= 1 && d <= MannschaftsanzeigenMax)
            aus.push_back(d);
    return aus;
}

void TMannschaftsanzeige::zeilenSenden(int erste, int letzte, const QByteArray &oben, const QByteArray &unten)
{
    const int w = breite();
    for (int d : Anzeigen(erste, letzte)) {
        const QList<QByteArray> o = Bahnanzeige::Textstuecke(2 * d - 1, Bahnanzeige::Zeile(oben, w), w);
        const QList<QByteArray> u = Bahnanzeige::Textstuecke(2 * d, Bahnanzeige::Zeile(unten, w), w);
        for (int i = 0; i < o.size(); ++i) {
            bus()->AnzeigeSenden(true, o[i]);
            bus()->AnzeigeSenden(true, u[i]);
        }
    }
}

void TMannschaftsanzeige::AnzeigenLeeren(int erste, int letzte)
{
    if (installiert())
        zeilenSenden(erste, letzte, QByteArray(), QByteArray());
}

void TMannschaftsanzeige::KennungenSenden(int erste, int letzte)
{
    if (!installiert() || breite() < 10)
        return;
    zeilenSenden(erste, letzte, cp1252::encode(Bahnanzeige::Kennung(true)), cp1252::encode(Bahnanzeige::Kennung(false)));
}

void TMannschaftsanzeige::ProbeZeigen(int bahn)
{
    if (!installiert() || bahn < 1 || bahn > BahnenMax)
        return;
    // The lane only serves to find the competition; the text goes to both lines of all its
    // displays.
    const TWettkDef *w = Slot(Bahnen[bahn].Wettk);
    if (!w)
        return;
    const QByteArray probe = Bahnanzeige::Umlautfrei(Bahnanzeige::Probetext(), breite());
    zeilenSenden(w->ErsteBahn, w->LetzteBahn, probe, probe);
}

void TMannschaftsanzeige::ErgebnisZeigen(int bahn)
{
    if (!installiert() || bahn < 1 || bahn > BahnenMax)
        return;
    TWettkDef *w = Slot(Bahnen[bahn].Wettk);
    if (!w || w->Phase == WettkPhase::Probe)
        return;
    // Set before the player is looked up, so the timer follows the option even when the lane has
    // no player. A start also restarts a running countdown.
    if (w->MaPErgWechsel)
        TimerWechsel.start();
    else
        TimerWechsel.stop();
    const TSpielerDef *s = ListenSpielerSicher(*w, Bahnen[bahn].Spieler);
    if (!s)
        return;
    const bool heim = s->Heimspieler != 0;
    const TMannschaftDef *m = heim ? w->Heim() : w->Gast();
    if (!m)
        return;
    const int voll = breite();
    // Above 10 columns the first two stay free of the result: width 16 leaves 14 columns from
    // column 3, while width 8 is used in full from column 1.
    const int textBreite = voll > 10 ? voll - 2 : voll;
    const int start = voll > 10 ? 3 : 1;
    const QByteArray zeile = Bahnanzeige::Zeile(MannschaftsanzeigeErgebnistext(*w, *m, WechselPunkte), textBreite);
    for (int d : Anzeigen(w->ErsteBahn, w->LetzteBahn))
        for (const QByteArray &n : Bahnanzeige::Textstuecke(heim ? 2 * d - 1 : 2 * d, zeile, voll, start))
            bus()->AnzeigeSenden(true, n);
}

void TMannschaftsanzeige::TimerWechselGo()
{
    TimerWechsel.stop();
    // Time is counted in ticks, so the interval is rounded up to the next 5 seconds: 12000 is
    // reached at 15000, 30000 at the sixth tick.
    WechselZeit += 5000;
    if (WechselZeit >= MaWechselIntervall)
        WechselZeit = 0;
    bool qualifiziert = false;
    const TWettkDef *vorige = nullptr;
    for (int b = 1; b <= Bahnanzeige::Bahnenanzahl(); ++b) {
        TWettkDef *w = Slot(Bahnen[b].Wettk);
        if (!w || !w->MannschanzAktualisieren || !w->SpielLaeuft || w->Endstart2 || !w->MaPMannsch || !w->MaPErgWechsel)
            continue;
        qualifiziert = true;
        // Neighbouring lanes share a competition; comparing with the previous one keeps the state
        // from flipping once per lane.
        if (w != vorige && WechselZeit == 0) {
            WechselPunkte = !WechselPunkte;
            ErgebnisZeigen(w->ErsteBahn);
            ErgebnisZeigen(w->ErsteBahn + 1);
        }
        vorige = w;
    }
    // Decided after the loop because ErgebnisZeigen starts or stops the timer itself. It keeps
    // running through ticks that switch nothing, or the time would stop adding up.
    if (qualifiziert)
        TimerWechsel.start();
    else
        TimerWechsel.stop();
}

int MannschaftsanzeigeBreite()
{
    // Also sets the count to 0 when there is no team display. Callers read a result of 0 as a sign
    // to use the lane instead.
    if (!MannschAnzeige)
        MannschAnzeigeAnz = 0;
    return MannschAnzeigeAnz == 0 ? 0 : breite();
}

bool MannschaftsanzeigeErstellen()
{
    if (instanz())
        return false;
    instanz() = std::make_unique<TMannschaftsanzeige>();
    return true;
}

void MannschaftsanzeigeFreigeben() { instanz().reset(); }

// Null while no instance exists, so callers have to check the result.
TMannschaftsanzeige *Mannschaftsanzeige() { return instanz().get(); }

void MannschaftsanzeigeLeeren(int slot)
{
    const TWettkDef *w = Slot(slot);
    if (TMannschaftsanzeige *m = Mannschaftsanzeige(); m && w)
        m->AnzeigenLeeren(w->ErsteBahn, w->LetzteBahn);
}

void MannschaftsanzeigeNamenSenden(int slot)
{
    const TWettkDef *w = Slot(slot);
    if (TMannschaftsanzeige *m = Mannschaftsanzeige(); m && w && w->MannschanzAktualisieren && w->Phase != WettkPhase::Probe)
        m->KennungenSenden(w->ErsteBahn, w->LetzteBahn);
}

void MannschaftsanzeigeBahnAktualisieren(int bahn)
{
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    if (!m || bahn < 1 || bahn > BahnenMax)
        return;
    const TWettkDef *w = Slot(Bahnen[bahn].Wettk);
    if (!w || !w->MannschanzAktualisieren)
        return;
    if (w->Phase == WettkPhase::Probe)
        m->ProbeZeigen(bahn);
    else
        m->ErgebnisZeigen(bahn);
}

void MannschaftsanzeigeAktualisieren(int slot)
{
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    TWettkDef *w = Slot(slot);
    if (!m || !w || !w->MannschanzAktualisieren)
        return;
    if (MannschaftsanzeigeBreite() > 0) {
        // Names go out before the result; in phases other than Probe and Start they are all that
        // is sent.
        MannschaftsanzeigeNamenSenden(slot);
        if (w->Phase == WettkPhase::Probe) {
            m->ProbeZeigen(w->ErsteBahn);
        } else if (w->Phase == WettkPhase::Start) {
            m->ErgebnisZeigen(w->ErsteBahn);
            m->ErgebnisZeigen(w->ErsteBahn + 1);
        }
        return;
    }
    if (w->ErsteBahn < 1 || w->ErsteBahn > BahnenMax)
        return;
    const TMannschaftDef *heim = w->Heim(), *gast = w->Gast();
    const int h = heim ? heim->Total : 0, g = gast ? gast->Total : 0;
    // Each total travels as high and low byte: 5321 becomes 20 and 201. 211 introduces the home
    // total, 212 that of the guests, and a missing team counts as 0.
    bus()->BahnSenden(w->ErsteBahn, bytes({211, h >> 8, h}));
    bus()->BahnSenden(w->ErsteBahn, bytes({212, g >> 8, g}));
}

void MannschaftsanzeigeSchalten(int slot)
{
    if (slot == 0)
        slot = AktWettkNr;
    // Called before the setup message, since it may set MannschAnzeigeAnz, which that message
    // carries, to 0.
    const int w0 = MannschaftsanzeigeBreite();
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    TWettkDef *w = Slot(slot);
    if (m && w) {
        const int erste = w->ErsteBahn;
        if (w->MannschanzAktualisieren) {
            bus()->AnzeigeSenden(true, bytes({Bahnanzeige::Aufbau, MannschAnzeigeAnz, w0}));
            bus()->AnzeigeSenden(false, bytes({Bahnanzeige::Aufbau, Bahnanzeige::Bahnenanzahl(), Bahnanzeige::BreiteBegrenzt(NamenAnzeigeDig)}));
            bus()->AnzeigeSenden(true, bytes({Bahnanzeige::Helligkeit, std::clamp<int>(AnzeigeHelligkeit, 0, 127)}));
            if (w0 > 0) {
                // The switch-on message is sent once; while Aktiv is set, further calls only
                // refresh setup, brightness and content.
                if (!m->Aktiv)
                    bus()->AnzeigeSenden(true, bytes({Bahnanzeige::Ein, PcEinheit}));
                m->Aktiv = true;
                MannschaftsanzeigeAktualisieren(slot);
            } else if (!m->Aktiv && erste >= 1 && erste <= BahnenMax) {
                // Lanes outside the competition stay 0: for lanes 3 and 4 the message carries 0, 0
                // and the two player indexes.
                std::array<int, 4> p{};
                for (int b = 1; b <= 4; ++b)
                    if (b >= w->ErsteBahn && b <= w->LetzteBahn)
                        p[static_cast<std::size_t>(b - 1)] = Bahnen[b].Spielerindex & 0xFF;
                bus()->BahnSenden(erste, bytes({Bahnanzeige::Ein, p[0], p[1], p[2], p[3]}));
            }
        } else if (w0 > 0) {
            // Clears this competition's own displays first, then looks for another one that still
            // feeds some. The switch-off goes out only when none is left, as it would darken the
            // others too.
            MannschaftsanzeigeLeeren(slot);
            bool belegt = false;
            for (int b = 1; b <= BahnenMax; ++b)
                if (const TWettkDef *o = Slot(Bahnen[b].Wettk); o && o->MannschanzAktualisieren)
                    belegt = true;
            m->Aktiv = belegt;
            if (!belegt)
                bus()->AnzeigeSenden(true, bytes({Bahnanzeige::Aus, PcEinheit}));
        } else if (erste >= 1 && erste <= BahnenMax) {
            bus()->BahnSenden(erste, bytes({Bahnanzeige::Aus}));
        }
    }
    // Reached on every path, also without an instance or a competition.
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

void MannschaftsanzeigeSpielbeginn(int slot)
{
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    TWettkDef *w = Slot(slot);
    if (!m || !w || !MannschAnzeige || w->Art != TWettkArt::Mannschaftsspiel)
        return;
    // Must come first, because the owner is looked up through the lane's display in JeBahn.
    m->AnzeigenZuordnen(w->ErsteBahn, w->LetzteBahn);
    const int besitzer = MannschaftsanzeigeBesitzer(w->ErsteBahn);
    // A display held by another existing competition is left to it, and this one stays silent. An
    // owner whose slot no longer yields a competition is replaced.
    if (besitzer != 0 && besitzer != slot && Slot(besitzer)) {
        w->MannschanzAktualisieren = 0;
        return;
    }
    MannschaftsanzeigeBesitzerSetzen(w->ErsteBahn, slot);
    // Set before the call below, which switches on or off by this flag.
    w->MannschanzAktualisieren = 1;
    MannschaftsanzeigeSchalten(slot);
}

int MannschaftsanzeigeBesitzer(int bahn)
{
    const TMannschaftsanzeige *m = Mannschaftsanzeige();
    if (!m || bahn < 1 || bahn > BahnenMax)
        return 0;
    const int d = m->JeBahn[bahn];
    // 0 means that the display is free or the lane has none.
    return d >= 1 && d <= MannschaftsanzeigenMax ? m->Besitzer[d] : 0;
}

void MannschaftsanzeigeBesitzerSetzen(int bahn, int slot)
{
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    if (!m || bahn < 1 || bahn > BahnenMax)
        return;
    if (const int d = m->JeBahn[bahn]; d >= 1 && d <= MannschaftsanzeigenMax)
        m->Besitzer[d] = slot;
}

void MannschaftsanzeigeFreigebenFuer(int slot)
{
    // Goes through the displays rather than the lanes, so it does not depend on the current
    // assignment in JeBahn.
    if (TMannschaftsanzeige *m = Mannschaftsanzeige())
        for (int d = 1; d <= MannschaftsanzeigenMax; ++d)
            if (m->Besitzer[d] == slot)
                m->Besitzer[d] = 0;
}
