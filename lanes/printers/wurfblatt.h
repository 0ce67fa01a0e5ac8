#pragma once
// Throw-sheet sections for the ESC/P printers at the PC: head, player line, throw, result,
// mark and foot, for a sheet shared by two lanes and for central printing in columns.
// The builders are pure over a byte array (and the sheet line of the printer record, the
// printed-throw flags of the lane); the lane functions below check the lane's printer, append
// to its buffer and start the output.
#include <QByteArray>
#include <QString>

struct TBahnZustand;
struct TDruckerDef;
struct TSpielerDef;
struct TWettkDef;

struct TWurfblattLage {
    int Bahn = 0;
    TBahnZustand &Zustand;
    const TWettkDef &Wettk;
    const TSpielerDef *Spieler = nullptr;   // the lane's current player; nullptr = none
    TDruckerDef &Drucker;
    QString Drucktext1;
    QString Drucktext2;
};

namespace wurfblatt {

void KopfZweiBahnen(const TWurfblattLage &l, QByteArray &aus);
void SpielerZweiBahnen(const TWurfblattLage &l, QByteArray &aus);
void WurfZweiBahnen(const TWurfblattLage &l, QByteArray &aus, char wert, char marke);
void ErgebnisZweiBahnen(const TWurfblattLage &l, QByteArray &aus);
void MarkeZweiBahnen(const TWurfblattLage &l, QByteArray &aus, int wurf, char marke);
void FussZweiBahnen(const TWurfblattLage &l, QByteArray &aus);

void KopfZentral(const TWurfblattLage &l, QByteArray &aus);
void Ruecklauf(const TWurfblattLage &l, QByteArray &aus);
void SpielerZentral(const TWurfblattLage &l, QByteArray &aus);
void WurfZentral(const TWurfblattLage &l, QByteArray &aus, char wert, char marke);
void ErgebnisZentral(const TWurfblattLage &l, QByteArray &aus);
void MarkeZentral(const TWurfblattLage &l, QByteArray &aus, int wurf, char wert, char marke);
void FussZentral(const TWurfblattLage &l, QByteArray &aus);

// Volle, Abr and Fehler of the player's block plus those of his substitute and the
// substitute's substitute.
struct TSummen { int Volle = 0, Abr = 0, Fehler = 0; };
TSummen SpielerSummen(const TWettkDef &w, const TSpielerDef &s);

} // namespace wurfblatt

// Lane operations. The Einzel members write nothing: the lane unit prints its own sheet.
inline void WurfblattKopfEinzel(int) {}
inline void WurfblattSpielerEinzel(int) {}
inline void WurfblattErgebnisEinzel(int) {}
inline void WurfblattWurfEinzel(int, char, char) {}
inline void WurfblattMarkeEinzel(int, int, char) {}

void WurfblattKopfZweiBahnen(int bahn);
void WurfblattSpielerZweiBahnen(int bahn);
void WurfblattWurfZweiBahnen(int bahn, char wert, char marke);
void WurfblattErgebnisZweiBahnen(int bahn);
void WurfblattMarkeZweiBahnen(int bahn, int wurf, char marke);
void WurfblattFussZweiBahnen(int bahn);
void WurfblattKopfZentral(int bahn);
void WurfblattSpielerZentral(int bahn);
void WurfblattWurfZentral(int bahn, char wert, char marke);
void WurfblattErgebnisZentral(int bahn);
void WurfblattMarkeZentral(int bahn, int wurf, char wert, char marke);
void WurfblattFussZentral(int bahn);
void WurfblattRuecklauf(int bahn);
