/*
 * Builds the text lines for the lane name displays and decides which text each lane shows.
 * NamenanzeigeSchalten configures the bus, switches the displays on and binds lanes to a
 * competition slot through Wettk. From then on BahnAktualisieren picks the texts from the
 * competition's phase, the lane state and the display flags, and they go out in six-character
 * chunks, usually through zeileSenden. Where two texts alternate, TimerWechselGo swaps them using
 * one phase flag shared by all lanes. NamenanzeigeBahnAktualisieren has no effect until the feed
 * exists and is marked Aktiv.
 */
#include "displays/namensanzeige.h"

#include "displays/mannschaftsanzeige.h"
#include "displays/namenwerbung.h"
#include "engine/ports.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <algorithm>
#include <memory>

namespace Bahnanzeige {

int BreiteBegrenzt(int breite) { return std::clamp(breite, 0, ZeilenLaenge); }

// A two-letter text at width 10 gives 2 letters, 8 blanks and 20 zero bytes. The blanks matter
// because they overwrite what a longer earlier text left on the display.
QByteArray Zeile(const QByteArray &text, int breite)
{
    breite = BreiteBegrenzt(breite);
    QByteArray z(ZeilenLaenge, '\0');
    const QByteArray t = text.left(breite);
    std::copy(t.begin(), t.end(), z.begin());
    std::fill(z.begin() + t.size(), z.begin() + breite, ' ');
    return z;
}

// At width 12 a line becomes two messages. For unit 3 and start 1 their second bytes are 48 | 1 =
// 49 and 48 | 7 = 55. Unit 16 gives 256, which the mask reduces to a high nibble of 0. Positions
// past the end of `zeile` stay zero.
QList<QByteArray> Textstuecke(int einheit, const QByteArray &zeile, int breite, int start)
{
    QList<QByteArray> aus;
    breite = BreiteBegrenzt(breite);
    for (int o = 0; o < breite; o += 6) {
        QByteArray n(8, '\0');
        n[0] = static_cast<char>(Text);
        n[1] = static_cast<char>(((einheit * 16) | (o + start)) & 0xFF);
        for (int i = 0; i < 6 && o + i < zeile.size(); ++i)
            n[2 + i] = zeile[o + i];
        aus << n;
    }
    return aus;
}

// The clamp keeps loops over the result within the lane arrays, whatever the setting holds.
int Bahnenanzahl() { return std::clamp(static_cast<int>(BahnenAnzahl), 0, BahnenMax); }

QString Kennung(bool heim)
{
    const QString &z = heim ? ZeichenHeim : ZeichenGast;
    return z.isEmpty() ? QString(QLatin1Char(heim ? 'H' : 'G')) : z.left(1);
}

QString Probetext() { return ZeichenProbe.isEmpty() ? QStringLiteral("PROBE") : ZeichenProbe; }

QByteArray Umlautfrei(const QString &text, int breite) { return UmlauteErsetzen(text, BreiteBegrenzt(breite)); }

// Returns an empty array when the player's team number lies outside 1..MaxMannschaften, so no team
// entry is read out of range.
QByteArray Mannschaftsergebnis(const TWettkDef &w, const TSpielerDef &s, int breite, bool mitKennung)
{
    const TMannschaftDef *m = s.Mannschaft >= 1 && s.Mannschaft <= MaxMannschaften ? &w.Mannschaften[s.Mannschaft] : nullptr;
    if (!m)
        return {};
    const QString gesamt = m->TotalText.text();
    QString wert;
    if (w.Satzpunkte)
        wert = PunkteText(m->MaP) + (mitKennung ? QStringLiteral("  ") : QStringLiteral(" ")) + gesamt;
    else
        wert = m->WurfText.text() + QLatin1Char(' ') + gesamt;
    if (!mitKennung)
        return TextAuffuellen(wert, BreiteBegrenzt(breite));
    const QString kennung = Kennung(s.Heimspieler != 0) + QLatin1Char(' ');
    // The mark and its blank take two characters, so width 10 leaves 8 for the value. The lower
    // bound of 0 keeps the padding width from going negative at width 0 or 1, and the final cut
    // then trims the mark itself to fit.
    return (cp1252::encode(kennung) + TextAuffuellen(wert, std::max(BreiteBegrenzt(breite) - 2, 0)))
        .left(BreiteBegrenzt(breite));
}

} // namespace Bahnanzeige

namespace {

using Bahnanzeige::Slot;
// Read again for each line, so a changed width setting applies from the next text sent.
int breite() { return Bahnanzeige::BreiteBegrenzt(NamenAnzeigeDig); }

void senden(const QByteArray &n) { EnginePorts().bahnbus->AnzeigeSenden(false, n); }

std::unique_ptr<TNamenanzeige> &instanz()
{
    static std::unique_ptr<TNamenanzeige> n;
    return n;
}

} // namespace

TNamenanzeige::TNamenanzeige()
{
    TimerWechsel.setInterval(2500);
    QObject::connect(&TimerWechsel, &QTimer::timeout, [this] { TimerWechselGo(); });
}

// Lanes are bound by NamenanzeigeSchalten. Clearing NamenanzAktualisieren makes this return
// nullptr while the binding stays, which silences the text routines without touching Wettk.
TWettkDef *TNamenanzeige::Gebunden(int bahn) const
{
    if (bahn < 1 || bahn > BahnenMax)
        return nullptr;
    TWettkDef *w = Slot(Wettk[bahn]);
    return w && w->NamenanzAktualisieren ? w : nullptr;
}

// The lane must also be in use by the bound competition, because the lane's player number is
// looked up in that competition's list. A non-null result implies that Gebunden(bahn) is non-null
// too, and callers rely on this when they use w after testing only s.
TSpielerDef *TNamenanzeige::spieler(int bahn) const
{
    TWettkDef *w = Gebunden(bahn);
    if (!w || Bahnen[bahn].Wettk != Wettk[bahn])
        return nullptr;
    return ListenSpielerSicher(*w, Bahnen[bahn].Spieler);
}

void TNamenanzeige::zeileSenden(int bahn, const QByteArray &text)
{
    for (const QByteArray &n : Bahnanzeige::Textstuecke(bahn, Bahnanzeige::Zeile(text, breite()), breite()))
        senden(n);
}

void TNamenanzeige::textSenden(int bahn, const QString &text) { zeileSenden(bahn, Bahnanzeige::Umlautfrei(text, breite())); }

// Does not ask Gebunden, so a lane can still be blanked after its competition's name display was
// switched off.
void TNamenanzeige::BahnLeeren(int bahn)
{
    if (bahn >= 1 && bahn <= BahnenMax)
        zeileSenden(bahn, QByteArray());
}

void TNamenanzeige::NameSenden(int bahn)
{
    TWettkDef *w = Gebunden(bahn);
    if (TSpielerDef *s = spieler(bahn); s && w->NamenOn)
        textSenden(bahn, s->Name);
}

// Needs no player on the lane, unlike the name and points texts.
void TNamenanzeige::ProbeSenden(int bahn)
{
    if (TWettkDef *w = Gebunden(bahn); w && w->NaProbeOn)
        textSenden(bahn, Bahnanzeige::Probetext());
}

void TNamenanzeige::SatzpunkteSenden(int bahn)
{
    TWettkDef *w = Gebunden(bahn);
    TSpielerDef *s = spieler(bahn);
    if (!s || !w->Punkteanzeige)
        return;
    // With Stammspieler set, the points come from the entry that number refers to instead of the
    // player's own. If that entry is not found, nothing is sent and the lane keeps its previous
    // text.
    const TSpielerDef *p = s->Stammspieler > 0 ? ListenSpielerSicher(*w, s->Stammspieler) : s;
    if (!p)
        return;
    zeileSenden(bahn, TextAuffuellen(PunkteText(p->AktiverBlock().SaP), breite()));
}

void TNamenanzeige::teamnameSenden(int bahn)
{
    TWettkDef *w = Gebunden(bahn);
    TSpielerDef *s = spieler(bahn);
    if (!s)
        return;
    if (const TMannschaftDef *m = w->MannschaftVon(*s))
        textSenden(bahn, m->Name);
}

void TNamenanzeige::ergebnisSenden(int bahn, bool mitKennung)
{
    TWettkDef *w = Gebunden(bahn);
    TSpielerDef *s = spieler(bahn);
    if (s && w->MannschaftVon(*s))
        zeileSenden(bahn, Bahnanzeige::Mannschaftsergebnis(*w, *s, breite(), mitKennung));
}

// The team name takes precedence when both flags are set; the result is then not sent.
void TNamenanzeige::MannschaftSenden(int bahn)
{
    TWettkDef *w = Gebunden(bahn);
    if (!w)
        return;
    if (w->NaMaNameOn)
        teamnameSenden(bahn);
    else if (w->NaMaErgOn)
        ergebnisSenden(bahn, true);
}

// Shows the word for the current counter and then advances it, so 1 sends STOP and leaves 2, and 2
// sends BAHN and leaves 1. Each call therefore moves the alternation on by one step.
void TNamenanzeige::StopSenden(int bahn)
{
    if (!Gebunden(bahn))
        return;
    int &z = m_stopp[bahn];
    if (z == 1)
        zeileSenden(bahn, QByteArrayLiteral("STOP"));
    else if (z == 2)
        zeileSenden(bahn, QByteArrayLiteral("BAHN"));
    else {
        // a counter never set shows an empty line of zero bytes
        for (const QByteArray &n : Bahnanzeige::Textstuecke(bahn, QByteArray(Bahnanzeige::ZeilenLaenge, '\0'), breite()))
            senden(n);
    }
    z = z == 1 ? 2 : 1;
}

void TNamenanzeige::VornameWechseln(int bahn)
{
    TSpielerDef *s = spieler(bahn);
    if (s)
        textSenden(bahn, m_phase ? s->Name : s->Vorname);
}

// In the points phase SatzpunkteSenden may send nothing, for example without Punkteanzeige; the
// name then simply stays on the lane.
void TNamenanzeige::SatzpunkteWechseln(int bahn)
{
    TSpielerDef *s = spieler(bahn);
    if (!s)
        return;
    if (m_phase)
        textSenden(bahn, s->Name);
    else
        SatzpunkteSenden(bahn);
}

// With m_phase set, MaNameErgWechsel shows the team name and the other modes the player name. With
// it clear, NaMaNameWechsel shows the team name and the other two modes the result without the
// home or guest mark.
void TNamenanzeige::MannschaftWechseln(int bahn)
{
    TWettkDef *w = Gebunden(bahn);
    TSpielerDef *s = spieler(bahn);
    if (!s)
        return;
    if (m_phase) {
        if (w->MaNameErgWechsel)
            teamnameSenden(bahn);
        else
            textSenden(bahn, s->Name);
    } else if (w->NaMaNameWechsel) {
        teamnameSenden(bahn);
    } else if (w->NaMaErgWechsel || w->MaNameErgWechsel) {
        ergebnisSenden(bahn, false);
    }
}

void TNamenanzeige::BahnAktualisieren(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        return;
    const int nr = Wettk[bahn];
    if (nr == 0) {
        // An unbound lane is blanked only while its Einheitkennung is 0; otherwise its display is
        // left alone.
        if (Bahnen[bahn].Einheitkennung == 0)
            BahnLeeren(bahn);
        return;
    }
    TWettkDef *w = Slot(nr);
    if (!w)
        return;
    // Rewinds the advert cycle of the whole slot, not just of this lane: the entry index returns
    // to 0 and no advert counts as showing.
    if (WerbungStarten)
        WerbungStarten(nr);
    const TBahnZustand &z = Bahnen[bahn];
    const auto gestoppt = [&] {
        // Starting from 1 makes a newly stopped lane begin with STOP; the timer then brings BAHN.
        m_stopp[bahn] = 1;
        StopSenden(bahn);
        TimerWechsel.start();
    };
    switch (w->Phase) {
    case WettkPhase::Vorbereitung:
    case WettkPhase::BahnenBereit:
    case WettkPhase::Satzende:
    case WettkPhase::Bahnwechsel:
    case WettkPhase::Fertig:
        BahnLeeren(bahn);
        break;
    case WettkPhase::Probe:
        if (!w->BahnAktiv[bahn])
            BahnLeeren(bahn);
        else if (z.Gestoppt)
            gestoppt();
        else if (z.Probe) {
            if (w->NaProbeOn)
                ProbeSenden(bahn);
            if (w->NaVorWechsel)
                TimerWechsel.start();
        } else {
            // Each text fills the full width, so if several flags are set the one sent last
            // remains visible. The order of these calls thus decides which wins.
            if (w->NamenOn)
                NameSenden(bahn);
            if (w->NaMaNameOn)
                MannschaftSenden(bahn);
        }
        break;
    case WettkPhase::Start:
        if (!w->BahnAktiv[bahn])
            BahnLeeren(bahn);
        else if (z.Gestoppt)
            gestoppt();
        else {
            if (w->NamenOn)
                NameSenden(bahn);
            if (w->NaSaPOn)
                SatzpunkteSenden(bahn);
            // A team's result can change through a throw on another lane, so one lane's refresh
            // resends the team text to all active lanes of the competition.
            if (w->NaMaNameOn || w->NaMaErgOn)
                for (int l = std::max<int>(w->ErsteBahn, 1); l <= std::min<int>(w->LetzteBahn, BahnenMax); ++l)
                    if (w->BahnAktiv[l])
                        MannschaftSenden(l);
            if (w->NaSaPWechsel || w->NaMaNameWechsel || w->NaMaErgWechsel || w->MaNameErgWechsel)
                TimerWechsel.start();
        }
        break;
    default:
        break;
    }
}

void TNamenanzeige::TimerWechselGo()
{
    // The sum grows by 10000 per tick. With NaWechselIntervall at 30000 the first two ticks return
    // early and the third performs the change.
    m_summe += 10000;
    if (m_summe < NaWechselIntervall)
        return;
    m_summe = 0;
    TimerWechsel.stop();
    bool weiter = false;
    bool gewechselt = false;
    // Flips the phase at most once per run, however many lanes ask for it. Without the guard, two
    // alternating lanes would flip it twice and show different halves of the cycle.
    const auto wechseln = [&] {
        if (!gewechselt)
            m_phase = !m_phase;
        gewechselt = true;
    };
    for (int bahn = 1; bahn <= Bahnanzeige::Bahnenanzahl(); ++bahn) {
        const TBahnZustand &z = Bahnen[bahn];
        const TWettkDef *lauf = Slot(z.Wettk);
        TWettkDef *w = Slot(Wettk[bahn]);
        // The competition playing on the lane and the one bound to its display are looked up
        // separately, and both must be open.
        if (!lauf || !lauf->SpielLaeuft || lauf->Endstart2 || !w)
            continue;
        if (z.Gestoppt) {
            StopSenden(bahn);
            weiter = true;
        } else if (z.Probe) {
            if (w->NaVorWechsel) {
                wechseln();
                VornameWechseln(bahn);
                weiter = true;
            } else if (w->NaProbeOn) {
                // A fixed practice text or name is sent again but does not ask for another timer
                // run.
                ProbeSenden(bahn);
            } else if (w->NamenOn) {
                NameSenden(bahn);
            }
        } else {
            wechseln();
            weiter = true;
            if (w->NaSaPWechsel)
                SatzpunkteWechseln(bahn);
            else if (w->NaMaNameWechsel || w->NaMaErgWechsel || w->MaNameErgWechsel)
                MannschaftWechseln(bahn);
            else {
                BahnAktualisieren(bahn);
                weiter = false;
            }
        }
    }
    if (weiter)
        TimerWechsel.start();
}

bool NamenanzeigeErstellen()
{
    if (instanz())
        return false;
    instanz() = std::make_unique<TNamenanzeige>();
    NamenwerbungAnmelden(*instanz());
    return true;
}

// The adverts go first because they hold a reference to the feed. The feed's hooks still point at
// the released adverts for a moment, so nothing may call them between these two statements.
void NamenanzeigeFreigeben()
{
    NamenwerbungFreigeben();
    instanz().reset();
}

TNamenanzeige *Namenanzeige() { return instanz().get(); }

// Lanes in the range that are bound to another slot are left alone.
void NamenanzeigeLeeren(int slot)
{
    TNamenanzeige *n = Namenanzeige();
    TWettkDef *w = Slot(slot);
    if (!n || !w)
        return;
    for (int b = std::max<int>(w->ErsteBahn, 1); b <= std::min<int>(w->LetzteBahn, BahnenMax); ++b)
        if (n->Wettk[b] == slot)
            n->BahnLeeren(b);
}

void NamenanzeigeBahnAktualisieren(int bahn)
{
    if (TNamenanzeige *n = Namenanzeige(); n && n->Aktiv)
        n->BahnAktualisieren(bahn);
}

void NamenanzeigeSchalten(int slot)
{
    if (slot == 0)
        slot = AktWettkNr;
    const int mBreite = MannschaftsanzeigeBreite();
    TBahnbusPort *bus = EnginePorts().bahnbus;
    const auto n3 = [](int a, int b, int c) {
        return QByteArray{} + char(a) + char(b) + char(c);
    };
    // The layout and brightness messages go out even without a feed or an open slot. Brightness is
    // limited to 0..127 so that it fits a signed byte.
    bus->AnzeigeSenden(true, n3(Bahnanzeige::Aufbau, MannschAnzeigeAnz, mBreite));
    bus->AnzeigeSenden(false, n3(Bahnanzeige::Aufbau, Bahnanzeige::Bahnenanzahl(), breite()));
    bus->AnzeigeSenden(false, QByteArray{} + char(Bahnanzeige::Helligkeit) + char(std::clamp<int>(AnzeigeHelligkeit, 0, 127)));

    TNamenanzeige *n = Namenanzeige();
    TWettkDef *w = Slot(slot);
    if (n && w && w->NamenanzAktualisieren) {
        // The switch-on message is sent once per feed, ahead of the first lane text. Aktiv must be
        // set before the refresh below, which is ignored without it.
        if (!n->Aktiv)
            bus->AnzeigeSenden(false, QByteArray{} + char(Bahnanzeige::Ein) + char(PcEinheit));
        n->Aktiv = true;
        const int erste = std::max<int>(w->ErsteBahn, 1), letzte = std::min<int>(w->LetzteBahn, BahnenMax);
        // An inactive lane that already belongs to another slot keeps its binding; active and
        // unbound lanes are taken over.
        for (int b = erste; b <= letzte; ++b)
            if (w->BahnAktiv[b] || n->Wettk[b] == 0)
                n->Wettk[b] = slot;
        if (n->WerbungLaden && n->WerbungLaden(slot))
            n->TimerWerbung.start();
        if (w->SpielLaeuft)
            for (int b = erste; b <= letzte; ++b) {
                if (!w->BahnAktiv[b] || Bahnen[b].Wettk != slot)
                    continue;
                const TSpielerDef *s = ListenSpielerSicher(*w, Bahnen[b].Spieler);
                if (s && s->Eingewechselt && !s->Fertig)
                    NamenanzeigeBahnAktualisieren(b);
            }
    } else if (w && !w->NamenanzAktualisieren) {
        NamenanzeigeLeeren(slot);
    }
    EnginePorts().ansicht->HauptfensterAktualisieren();
}
