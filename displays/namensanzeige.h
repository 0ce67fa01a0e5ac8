#pragma once
// Name displays on the lane bus: one text line per lane, sent in six-character chunks to the
// name-display identifier. The line builders are shared with the team displays. The feed
// object decides which text a lane shows and alternates texts on its timer; the plain routines
// switch the name displays for the current competition.
#include "engine/live/lanehilfe.h"
#include "foundation/array1.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>
#include <functional>

struct TWettkDef;
struct TSpielerDef;

namespace Bahnanzeige {
constexpr int ZeilenLaenge = 30;
constexpr std::uint8_t Text = 234, Ein = 236, Aus = 237, Aufbau = 238, Helligkeit = 239;

// A configured width as the line buffers allow it: 0..30.
int BreiteBegrenzt(int breite);
// The 30-byte line: zero bytes, then `text` cut at or padded with blanks up to `breite`.
QByteArray Zeile(const QByteArray &text, int breite);
// The [234] chunks of a line for display unit `einheit`: for offset 0, 6, 12, … below
// `breite`, [234, (einheit·16 | (offset + start)) & 0xFF, zeile[offset .. offset + 5]].
QList<QByteArray> Textstuecke(int einheit, const QByteArray &zeile, int breite, int start = 1);

// The open slot n, else nullptr.
using Live::Slot;
// Lanes of the installation, 0..16.
int Bahnenanzahl();
// First character of the home or guest mark, and the practice text (defaults "H", "G", "PROBE").
QString Kennung(bool heim);
QString Probetext();

// Texts of the name display at `breite` characters (CP1252 bytes, not padded).
QByteArray Umlautfrei(const QString &text, int breite);   // Ä -> AE, ß -> ss …
// Team result: in a points game MaP "2.0" + two blanks + total pins, else throws + one blank
// + total pins. With the mark: mark + blank + the value padded to breite - 2; plain: the value
// with one blank between the numbers.
QByteArray Mannschaftsergebnis(const TWettkDef &w, const TSpielerDef &s, int breite, bool mitKennung);
} // namespace Bahnanzeige

// The feed of the name displays.
class TNamenanzeige {
public:
    TNamenanzeige();
    TNamenanzeige(const TNamenanzeige &) = delete;
    TNamenanzeige &operator=(const TNamenanzeige &) = delete;

    // Lane n shows the competition in slot Wettk[n]; 0 none.
    Array1<int, 16> Wettk{};
    // The name displays have been switched on with [236]; stays set for the run.
    bool Aktiv = false;
    QTimer TimerWechsel;   // 2500 ms
    // The name-display adverts of a slot; not installed: no adverts.
    std::function<bool(int slot)> WerbungStarten;
    std::function<bool(int slot)> WerbungLaden;
    QTimer TimerWerbung;

    void BahnAktualisieren(int bahn);
    void BahnLeeren(int bahn);
    void NameSenden(int bahn);
    void ProbeSenden(int bahn);
    void SatzpunkteSenden(int bahn);
    void MannschaftSenden(int bahn);
    void StopSenden(int bahn);
    void VornameWechseln(int bahn);
    void SatzpunkteWechseln(int bahn);
    void MannschaftWechseln(int bahn);
    void TimerWechselGo();

    int Stoppzaehler(int bahn) const { return bahn >= 1 && bahn <= 16 ? m_stopp[bahn] : 0; }
    bool Wechselphase() const { return m_phase; }
    // The lane's slot when it is bound and its name display is on, else nullptr.
    TWettkDef *Gebunden(int bahn) const;

private:
    void zeileSenden(int bahn, const QByteArray &text);
    TSpielerDef *spieler(int bahn) const;
    void textSenden(int bahn, const QString &text);
    void teamnameSenden(int bahn);
    void ergebnisSenden(int bahn, bool mitKennung);

    bool m_phase = false;
    int m_summe = 0;
    Array1<int, 16> m_stopp{};
};

// Created when the name displays are enabled (settings read, options, wizard); true when this
// call created it.
bool NamenanzeigeErstellen();
void NamenanzeigeFreigeben();
TNamenanzeige *Namenanzeige();

// Blanks every lane of the slot's range that shows this slot.
void NamenanzeigeLeeren(int slot);
// The lane's refresh while the name displays are switched on.
void NamenanzeigeBahnAktualisieren(int bahn);
// Switches the name displays for the slot (0: the current competition).
void NamenanzeigeSchalten(int slot = 0);
