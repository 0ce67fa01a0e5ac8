#pragma once
// The keys of the two on-screen lane keypads without their windows: what each key queues for
// the lane, the states of the toggling keys and their captions, the display values and the
// digit mirror of the Brandel panel. Commands go out only while the lane is on, unless a
// routine says otherwise.
#include "foundation/bahnzustand.h"

#include <QString>
#include <array>

// Morvak make (control variants 1 and 2).
class TMorvakTasten {
public:
    explicit TMorvakTasten(int bahn) : m_bahn(bahn) {}
    int Bahn() const { return m_bahn; }

    // Pin lamps chosen with the pin keys (window state until the lane is shown again).
    std::array<bool, 9> Lampen{};

    void WurfUngueltig();     // [34, 'r']
    void WurfFehler();        // [34, 'q']
    void Volle();             // [34, 'Q']
    void Abr();               // [34, 'R']
    void Stop();              // [34, 'm'] when the lane is stopped, else [34, 'n']
    void Verwarnung();        // [34, 'e']
    void Stellen();           // [33, m, p9] of the lit lamps
    void BildLoeschen();
    void Kegel(int n);        // toggles lamp n (1..9)
    void Zeit();              // by StatusA: 'U', 'W', 'T'
    void Uebertritt();        // by StatusB: 'c', 'd', 'b'
    void Sport();             // game set-up, 'Y' or 'Z' by the status word
    // A display value typed into the field of `code` (227 Total, 225 Wurf, 226 Gesamt,
    // 229 Verwarnung): its digits, zero-padded to the width.
    void WertEingeben(int code, const QString &eingabe);

    static QString ZeitText(int statusA);
    static QString UebertrittText(int statusB);
    static QString SportText(int statuswort);
    // Width of the display value of a field code.
    static int Wertbreite(int code);

private:
    void taste(std::uint8_t c);
    int m_bahn;
};

// The digits of the Brandel panel as the lane state gives them.
struct TBrandelZiffern {
    QString Gesamt;   // 4 digits, thousands first
    QString Holz;     // 2
    QString Wurf;     // 3
    QString Vorwahl;  // 3; empty without slot
};
TBrandelZiffern BrandelZiffernBerechnen(const TBahnZustand &b, bool mitSlot, int wurf1, int wurf2);
// Into the lane state's digit mirror (one character per digit, units first).
void BrandelZiffernUebernehmen(TBahnZustand &b, const TBrandelZiffern &z);

// Brandel make (control variant 0): the 40 panel keys [13, code], codes 192-231.
class TBrandelTasten {
public:
    explicit TBrandelTasten(int bahn) : m_bahn(bahn) {}
    void Taste(int code);
    // The Gesamt input: new Gesamt and Total of the lane (and of the player's block while the
    // slot runs), then [35, 226, c1, c2, c3] with a blank sent as digit 0.
    void GesamtEingeben(const QString &eingabe, bool slotLaeuft, struct TErgebnisDef *ergebnis);

private:
    int m_bahn;
};
