#pragma once
// Receive path of the lane bus: one frame per Timer3 tick from the adapter to the lane's
// state and the engine of the slot bound to the lane; Timer2 hands arrived throws on.
#include "foundation/array1.h"

#include <QByteArray>
#include <array>
#include <cstdint>

using TBahnDaten = std::array<std::uint8_t, 8>;

// Version texts reported by each lane ([14, part, …]).
struct TBahnVersion {
    QByteArray Steuerung;       // 12 characters
    QByteArray Kommunikation;
};
inline Array1<TBahnVersion, 16> BahnVersionen;
// The customer number the lane controls report ([11, five characters]); empty until then.
inline QByteArray BahnKundennummer;

// Reads and dispatches at most one frame; true when a frame was taken from the adapter.
bool CanEmpfangen();
// A frame of lane `bahn` (1..16): data bytes beyond `laenge` are zero.
void BahnNachrichtVerarbeiten(int bahn, int laenge, const TBahnDaten &daten);
void BahnNachrichtAuswerten(int bahn, int laenge, const TBahnDaten &daten);
void BahnNachrichtAuswertenFrei(int bahn, int laenge, const TBahnDaten &daten);
void BahnWuerfeUeberwachen();

void BahnEinschalten(int bahn);
void BahnSpielstartAnmelden(int bahn);
void BahnAusschalten(int bahn);

// The set-up reply to a lane's [13, 218] (also used after practice ends).
void BahnSpielvorgabeSenden(int bahn);
