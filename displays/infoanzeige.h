#pragma once
// The info displays 1-4 (relay targets 21-24): each shows up to two competitions, one per
// block. TInfoanz sends the command texts to every display in use that shows the
// competition, with the block worked out per display; the plain routines bind competitions,
// switch the displays and feed them after lane events.
#include "foundation/array1.h"

#include <QStringList>
#include <cstdint>

struct TInfoanzeigeBelegungDef {
    bool Aktiv = false;           // the display is in use
    int Wettkampf1 = 0;           // slot shown as block 1; 0 free
    int Wettkampf2 = 0;           // slot shown as block 2
    int AktuellerWettkampf = 0;   // the slot bound last
};

inline Array1<TInfoanzeigeBelegungDef, 4> InfoanzeigeBelegung{};
inline std::uint16_t InfoanzeigeAktiv = 0;   // bit n-1: display n passed its readiness

class TInfoanz {
public:
    void InitSenden(int n);
    // slot 0: "1|0|Aus" to every display in use.
    void ModusSenden(int slot, int m);
    void KopfSenden(int slot, int m);
    void SpielerSenden(int slot, int i);
    void SpielerErgebnisSenden(int slot, int i);
    void MannschaftSenden(int slot, int t);
    void MannschaftErgebnisSenden(int slot, int t);
    void AktualisierenSenden(int slot, int art);
    void WerbungSchalten(int n, bool ein);
    // Block 1 or 2 of the slot on display n; 0 when the display does not show it.
    static int Block(int slot, int n);

private:
    void adressiert(int slot, int code, const QStringList &felder);
};
TInfoanz &Infoanz();

bool InfoanzeigeBereit(int n);
// What keeps the info displays of the slot (slot 0: every display) from being fed, one text per
// display: a slot without a display in its mask, a display without address or without the folder
// of its PC. `nutzbar` counts the displays that have both.
QStringList InfoanzeigeMaengel(int slot, int *nutzbar = nullptr);
// slot 0: no competition.
void InfoanzeigeEinschalten(int slot);
void InfoanzeigeAusschalten(int slot);
void InfoanzeigeSpielSenden(int slot, bool mitKopf);
void InfoanzeigeBahnSenden(int bahn);
void InfoanzeigeSpielerSenden(int slot, int i);
void InfoanzeigeZustandZuruecksetzen();
