/*
 * Runs the advert cycle of the name displays. TimerWerbungGo ticks every two seconds and counts
 * each competition's pause and show time. When a pause is over it loads the entry, has
 * WerbungAnzeigen spread the words over the lanes, and later hands the lanes back through the
 * feed's BahnAktualisieren. Ticker entries are moved on by TimerLaufschriftGo. The cycle state is
 * kept per competition, but the word buffers and both timers are shared by all slots.
 */
#include "displays/namenwerbung.h"

#include "displays/namensanzeige.h"
#include "engine/ports.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// Fixes the list kind, so the cycle code passes just a list name and can work with any other
// IWerbequelle.
class TNamenDatenbankquelle : public IWerbequelle {
public:
    bool Vorhanden() override { return Werbelisten().Vorhanden(); }
    QList<TWerbezeile> Laden(const QString &name) override { return Werbelisten().Laden(WerbeartNamen, name); }
};

int breite() { return Bahnanzeige::BreiteBegrenzt(NamenAnzeigeDig); }

// Text that is empty, not a number, zero or negative yields the default: "15" gives 15, while "0"
// with default 30 gives 30.
int sekunden(const QString &text, int standard)
{
    bool ok = false;
    const int s = text.trimmed().toInt(&ok);
    return ok && s > 0 ? s : standard;
}

TWettkDef *slotDaten(int slot) { return Bahnanzeige::Slot(slot); }

int ersteBahn(const TWettkDef &w) { return std::max<int>(w.ErsteBahn, 1); }
int letzteBahn(const TWettkDef &w) { return std::min<int>(w.LetzteBahn, BahnenMax); }

// Phase values serve as bits in the mask, so an entry can name several phases; a mask of 0 matches
// none.
bool phaseTrifft(const TAnzeigeDef &a, const TWettkDef &w)
{
    return (static_cast<int>(a.Eintrag.Ereignismaske) & static_cast<int>(w.Phase)) != 0;
}

std::unique_ptr<TNamenWerbung> &instanz()
{
    static std::unique_ptr<TNamenWerbung> w;
    return w;
}

} // namespace

IWerbequelle &NamenWerbequelle()
{
    static TNamenDatenbankquelle q;
    return q;
}

TNamenWerbung::TNamenWerbung(TNamenanzeige &feed, IWerbequelle &quelle) : m_feed(feed), m_quelle(quelle)
{
    TimerLaufschrift.setInterval(500);
    m_feed.TimerWerbung.setInterval(2000);
    QObject::connect(&TimerLaufschrift, &QTimer::timeout, [this] { TimerLaufschriftGo(); });
    // The feed owns this timer and may outlive the adverts. Using TimerLaufschrift as context ends
    // the connection together with this object, so no tick reaches a destroyed instance.
    QObject::connect(&m_feed.TimerWerbung, &QTimer::timeout, &TimerLaufschrift, [this] { TimerWerbungGo(); });
}

QByteArray TNamenWerbung::Puffer(int k) const
{
    return k >= 1 && k <= 16 ? m_puffer[static_cast<std::size_t>(k - 1)] : QByteArray();
}

// When the list source is not available, the previous count stays.
void TNamenWerbung::EintraegeZaehlen(int slot)
{
    TWettkDef *w = slotDaten(slot);
    if (!w || !m_quelle.Vorhanden())
        return;
    w->Namenanzeige.Eintraganzahl = static_cast<qint32>(m_quelle.Laden(w->Namenanzeige.Werbetext).size());
}

// Sekunden is not reset, so pause time already counted still applies. On false,
// NamenanzeigeSchalten does not start the advert timer.
bool TNamenWerbung::WerbungStarten(int slot)
{
    TWettkDef *w = slotDaten(slot);
    if (!w || !m_quelle.Vorhanden())
        return false;
    EintraegeZaehlen(slot);
    TAnzeigeDef &a = w->Namenanzeige;
    if (a.Eintraganzahl <= 0)
        return false;
    a.Eintragnummer = 0;
    a.WerbungZeigt = 0;
    return true;
}

// Reads the list anew on each call, so edits show up without a restart. Mode supplies both the
// phase bits and the ticker bit.
void TNamenWerbung::EintragLaden(int slot, int index)
{
    TWettkDef *w = slotDaten(slot);
    if (!w || !m_quelle.Vorhanden())
        return;
    const QList<TWerbezeile> l = m_quelle.Laden(w->Namenanzeige.Werbetext);
    if (index < 0 || index >= l.size())
        return;
    const TWerbezeile &z = l[index];
    TEintragDef &e = w->Namenanzeige.Eintrag;
    e.Text = z.Pfad;
    e.Anzeigedauer = sekunden(z.Werbezeit, 20);
    e.Pausendauer = sekunden(z.Werbepause, 30);
    e.Ereignismaske = static_cast<quint16>(z.Mode);
}

void TNamenWerbung::BahnpufferLoeschen(int slot)
{
    const TWettkDef *w = slotDaten(slot);
    if (!w)
        return;
    for (int b = ersteBahn(*w); b <= letzteBahn(*w); ++b) {
        // Buffers are numbered by position in the range: with lanes 5 to 8, lane 7 uses buffer 3.
        const int k = b - ersteBahn(*w) + 1;
        if (m_feed.Wettk[b] == slot && k <= 16)
            m_puffer[static_cast<std::size_t>(k - 1)].fill('\0', breite());
    }
}

// Rewrites all 16 buffers. Three words fill buffers 1 to 3, leave 4 to 16 blank and return 3;
// words beyond the 16th are dropped.
int TNamenWerbung::aufteilen(const QString &text)
{
    const QList<QByteArray> worte = WoerterAufteilen(text, breite());
    const int n = static_cast<int>(std::min<qsizetype>(worte.size(), 16));
    for (int k = 0; k < 16; ++k)
        m_puffer[static_cast<std::size_t>(k)] = k < n ? worte[k].left(breite()) : QByteArray(breite(), ' ');
    return n;
}

void TNamenWerbung::pufferSenden(int bahn, int k)
{
    const QByteArray zeile = Bahnanzeige::Zeile(Puffer(k), breite());
    for (const QByteArray &n : Bahnanzeige::Textstuecke(bahn, zeile, breite()))
        EnginePorts().bahnbus->AnzeigeSenden(false, n);
}

bool TNamenWerbung::WerbungAnzeigen(int slot)
{
    TWettkDef *w = slotDaten(slot);
    if (!w || !w->NamenanzAktualisieren)
        return false;
    // Started ahead of the checks, so the cycle goes on even when this entry is refused.
    m_feed.TimerWerbung.start();
    const int erste = ersteBahn(*w), letzte = letzteBahn(*w);
    if (!w->SpielLaeuft)
        for (int b = erste; b <= letzte; ++b)
            if (Bahnen[b].Zustand != 0)
                return false;
    TAnzeigeDef &a = w->Namenanzeige;
    if (!a.Werbung || !phaseTrifft(a, *w) || a.Eintrag.Text.isEmpty())
        return false;
    BahnpufferLoeschen(slot);
    aufteilen(a.Eintrag.Text);
    for (int b = erste; b <= letzte; ++b)
        pufferSenden(b, b - erste + 1);
    a.Laufschrift = (a.Eintrag.Ereignismaske & WerbemodeLaufschrift) != 0 ? 1 : 0;
    // The ticker timer serves all slots and the caller has just stopped it, so it must start again
    // if any other competition still has a ticker entry.
    for (int s = 1; s <= AnzahlSlots; ++s)
        if (const TWettkDef *v = slotDaten(s); v && v->NamenanzAktualisieren && v->Namenanzeige.Laufschrift) {
            TimerLaufschrift.start();
            break;
        }
    a.LaufschriftPosition = 0;
    return true;
}

void TNamenWerbung::TimerWerbungGo()
{
    m_feed.TimerWerbung.stop();
    std::vector<int> behandelt;
    try {
        int vorher = 0;
        for (int bahn = 1; bahn <= Bahnanzeige::Bahnenanzahl(); ++bahn) {
            const int slot = m_feed.Wettk[bahn];
            TWettkDef *w = slotDaten(slot);
            // Neighbouring lanes of one slot are handled once, or its seconds would advance once
            // per lane. A stopped lane is passed over without being remembered, so the slot's next
            // lane that is not stopped still drives the cycle.
            if (!w || slot == vorher || (Bahnen[bahn].Gestoppt && !w->Endstart2))
                continue;
            vorher = slot;
            behandelt.push_back(slot);
            TAnzeigeDef &a = w->Namenanzeige;
            if (!w->NamenanzAktualisieren || !a.Werbung)
                continue;
            // Matches the 2000 ms timer interval; changing one requires changing the other. A show
            // time of 20 thus ends on the tenth tick.
            a.Sekunden += 2;
            if (a.WerbungZeigt) {
                if (a.Sekunden >= a.Eintrag.Anzeigedauer) {
                    TimerLaufschrift.stop();
                    a.WerbungZeigt = 0;
                    a.Sekunden = 0;
                    if (w->SpielLaeuft)
                        for (int b = ersteBahn(*w); b <= letzteBahn(*w); ++b)
                            m_feed.BahnAktualisieren(b);
                }
            } else {
                // Loaded before the test because phase mask and pause belong to the entry itself.
                // While the phase does not match, the seconds keep growing, so the entry can
                // appear on the first tick of a matching phase.
                EintragLaden(slot, a.Eintragnummer);
                if (phaseTrifft(a, *w) && a.Sekunden >= a.Eintrag.Pausendauer) {
                    TimerLaufschrift.stop();
                    a.WerbungZeigt = 1;
                    a.Sekunden = 0;
                    // The result is ignored: a refused entry still uses up its show time and its
                    // turn. With three entries the index runs 0, 1, 2, 0, unless WerbungStarten
                    // rewinds it earlier.
                    WerbungAnzeigen(slot);
                    if (++a.Eintragnummer >= a.Eintraganzahl)
                        a.Eintragnummer = 0;
                }
            }
        }
    } catch (const std::exception &) {
        HinweisZeigen(QStringLiteral("Fehler in der Namenanzeige !"), QStringLiteral("Werbung nicht vorhanden !"));
        // Leaves the timer stopped, so the message does not come back every two seconds.
        return;
    }
    for (int slot : behandelt) {
        const TWettkDef *w = slotDaten(slot);
        if (!w || w->Namenanzeige.Eintraganzahl <= 0)
            continue;
        const bool an = w->Namenanzeige.Werbung != 0;
        if (an)
            m_feed.TimerWerbung.start();
        else
            m_feed.TimerWerbung.stop();
        if (TimerLaufschrift.isActive() && !an)
            TimerLaufschrift.stop();
    }
}

void TNamenWerbung::TimerLaufschriftGo()
{
    TimerLaufschrift.stop();
    for (int slot = 1; slot <= AnzahlSlots; ++slot) {
        TWettkDef *w = slotDaten(slot);
        if (!w || !w->NamenanzAktualisieren || !w->Namenanzeige.Laufschrift)
            continue;
        TAnzeigeDef &a = w->Namenanzeige;
        const int erste = ersteBahn(*w), letzte = letzteBahn(*w);
        // Split again on each step because the buffers are shared and another slot's text may have
        // replaced the words.
        const int n = aufteilen(a.Eintrag.Text);
        // With lanes 1 to 4 and two words the limit is 3 + 2 + 1 = 6, so positions run from 1 to
        // 5.
        if (++a.LaufschriftPosition == (letzte - erste) + n + 1)
            a.LaufschriftPosition = 1;
        // `d` is the lane of the first word. In that example position 1 puts word 1 on lane 4,
        // position 2 puts words 1 and 2 on lanes 3 and 4, and position 5 gives d = 0, leaving word
        // 2 on lane 1.
        const int d = letzte - a.LaufschriftPosition + 1;
        for (int b = erste; b <= letzte; ++b) {
            if (b >= d && b < d + n)
                pufferSenden(b, b - d + 1);
            else
                m_feed.BahnLeeren(b);
        }
    }
    TimerLaufschrift.start();
}

// The hooks hold a plain pointer to the new instance, so they must not be called after
// NamenwerbungFreigeben until this has run again.
void NamenwerbungAnmelden(TNamenanzeige &feed)
{
    instanz() = std::make_unique<TNamenWerbung>(feed, NamenWerbequelle());
    TNamenWerbung *w = instanz().get();
    feed.WerbungStarten = [w](int slot) { return w->WerbungStarten(slot); };
    feed.WerbungLaden = feed.WerbungStarten;
}

void NamenwerbungFreigeben() { instanz().reset(); }

TNamenWerbung *Namenwerbung() { return instanz().get(); }
