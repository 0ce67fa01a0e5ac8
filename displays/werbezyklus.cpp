/*
 * Runs the advert cycle of the competitions on the boards and swaps the two competitions a board
 * holds. WerbungStarten counts the list and resets the state; after that TimerWerbungGo calls
 * schritt per board, which alternates between a pause, where eintragLaden fetches the next row,
 * and a showing, which WerbungAnzeigen hands to the board. This state lies in the slot's
 * Grossanzeige and the bindings in GrossanzeigeBelegung, not in the class. The timer is just a
 * flag here, which the owner must follow.
 */
#include "displays/werbezyklus.h"

#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"

#include <exception>

std::array<TTafelbelegung, AnzahlTafeln> GrossanzeigeBelegung{};

namespace {

class TDatenbankWerbequelle : public IWerbequelle {
public:
    bool Vorhanden() override { return Werbelisten().Vorhanden(); }
    QList<TWerbezeile> Laden(const QString &name) override { return Werbelisten().Laden(WerbeartGross, name); }
};

// Empty, unreadable or 0 gives the default: " 45 " becomes 45, "0" with the default 20 becomes 20.
int sekunden(const QString &text, int standard)
{
    bool ok = false;
    const int s = text.trimmed().toInt(&ok);
    return ok && s != 0 ? s : standard;
}

bool gueltig(int slot)
{
    return slot >= 1 && slot <= AnzahlSlots;
}

} // namespace

IWerbequelle &DatenbankWerbequelle()
{
    static TDatenbankWerbequelle q;
    return q;
}

// The lowest board index showing the slot, or -1. Whether that board's window exists is not asked
// here; WerbungAnzeigen tests that itself.
int TWerbezyklus::ersteTafel(int slot) const
{
    for (int i = 0; i < AnzahlTafeln; ++i)
        if (GrossanzeigeBelegung[i].Zeigt == slot)
            return i;
    return -1;
}

void TWerbezyklus::WerbungStarten(int slot)
{
    if (!gueltig(slot) || ersteTafel(slot) < 0 || !m_quelle.Vorhanden())
        return;
    TAnzeigeDef &a = WettkDaten(slot).Grossanzeige;
    a.Eintraganzahl = static_cast<qint32>(m_quelle.Laden(a.Werbetext).size());
    if (a.Eintraganzahl == 0)
        return;
    a.Eintragnummer = 0;
    a.WerbungZeigt = 0;
    // With 0 here the next pause tick fetches row 0.
    a.WerbungGeladen = 0;
    a.Sekunden = 0;
    WerbungTimerAn = true;
}

void TWerbezyklus::eintragLaden(int slot)
{
    if (!m_quelle.Vorhanden())
        return;
    TAnzeigeDef &a = WettkDaten(slot).Grossanzeige;
    // Read again for each entry, so rows edited meanwhile count from the next advert on.
    const QList<TWerbezeile> zeilen = m_quelle.Laden(a.Werbetext);
    // Set before the row test, so a row number beyond a shortened list is not looked up again on
    // each tick.
    a.WerbungGeladen = 1;
    if (a.Eintragnummer < 0 || a.Eintragnummer >= zeilen.size())
        return;   // no such row: the previous entry stays
    const TWerbezeile &z = zeilen[a.Eintragnummer];
    a.Eintrag.Text = z.Pfad;
    a.Eintrag.Anzeigedauer = sekunden(z.Werbezeit, 20);
    a.Eintrag.Pausendauer = sekunden(z.Werbepause, 30);
    a.Eintrag.Ereignismaske = static_cast<quint16>(z.Mode);
}

void TWerbezyklus::WerbungAnzeigen(int slot)
{
    if (!gueltig(slot))
        return;
    int tafel = -1;
    for (int i = 0; i < AnzahlTafeln && tafel < 0; ++i)
        if (GrossanzeigeBelegung[i].Zeigt == slot && m_tafeln.TafelVorhanden(i))
            tafel = i;
    if (tafel < 0)
        return;
    const TAnzeigeDef &a = WettkDaten(slot).Grossanzeige;
    if (!a.WerbungZeigt) {
        m_tafeln.WerbungVorne(tafel, false);
        return;
    }
    if (MedienartVon(a.Eintrag.Text) == TMedienart::Keine)
        return;   // a missing or unknown file leaves the panel as it is
    m_tafeln.WerbungVorne(tafel, true);
    m_tafeln.WerbungZeigen(tafel, a.Eintrag.Text);
}

void TWerbezyklus::schritt(int slot)
{
    TWettkDef &w = WettkDaten(slot);
    TAnzeigeDef &a = w.Grossanzeige;
    if (!w.GrossanzAktiv)
        return;
    if (a.Werbung) {
        // One tick counts as 2 seconds: a display time of 20 ends at the tenth tick.
        a.Sekunden += 2;
        if (a.WerbungZeigt) {
            const int tafel = ersteTafel(slot);
            // A running video holds the advert. The time is put at the full display time, so the
            // first tick after the video's end takes the advert away.
            if (tafel >= 0 && m_tafeln.VideoLaeuft(tafel))
                a.Sekunden = a.Eintrag.Anzeigedauer;
            else if (a.Sekunden >= a.Eintrag.Anzeigedauer) {
                a.WerbungZeigt = 0;
                a.WerbungGeladen = 0;
                a.Sekunden = 0;
                WerbungAnzeigen(slot);
            }
        } else {
            if (!a.WerbungGeladen)
                eintragLaden(slot);
            // The time runs on while the phase bit is missing from the mask; once the pause is
            // over, the first tick with a fitting phase shows the advert.
            if ((a.Eintrag.Ereignismaske & w.Phase) != 0 && a.Sekunden >= a.Eintrag.Pausendauer) {
                a.WerbungZeigt = 1;
                a.Sekunden = 0;
                WerbungAnzeigen(slot);
                if (++a.Eintragnummer >= a.Eintraganzahl)
                    a.Eintragnummer = 0;
            }
        }
    }
    if (a.Eintraganzahl > 0)
        WerbungTimerAn = a.Werbung != 0;
}

void TWerbezyklus::TimerWerbungGo()
{
    // Off until a step switches it on again, so the cycle ends by itself when no shown competition
    // asks for it.
    WerbungTimerAn = false;
    try {
        for (int i = 0; i < AnzahlTafeln; ++i) {
            const int slot = GrossanzeigeBelegung[i].Zeigt;
            if (gueltig(slot))
                schritt(slot);
        }
    } catch (const std::exception &) {
        WerbungTimerAn = false;
        HinweisZeigen(QStringLiteral("Fehler in der Großanzeige !"), QStringLiteral("Werbung nicht vorhanden."));
    }
}

void TWerbezyklus::TimerWechselGo()
{
    if (AnzahlSpiele + AnzahlWettkaempfe + AnzahlTrainings < 2)
        return;
    for (int i = 0; i < AnzahlTafeln; ++i) {
        if (!m_tafeln.TafelVorhanden(i))
            continue;
        TTafelbelegung &b = GrossanzeigeBelegung[i];
        int neu = 0;
        // With places 3 and 5 the board goes 3, 5, 3; with one place empty it stays as it is.
        if (b.Zeigt != 0 && b.Zeigt == b.Platz1 && b.Platz2 != 0)
            neu = b.Platz2;
        else if (b.Zeigt != 0 && b.Zeigt == b.Platz2 && b.Platz1 != 0)
            neu = b.Platz1;
        if (neu == 0)
            continue;
        b.Zeigt = neu;
        if (Aktualisieren)
            Aktualisieren(neu);
    }
}
