#pragma once
// Control sequences of the throw-sheet printers (ESC/P) and the bounded output buffers of a
// printer record. The sequence builders are pure: they append to a byte array.
#include <QByteArray>
#include <QString>

struct TDruckerDef;

// Feed amount n (1/180 inch) in the printer's unit: emulation 0 n, 1 n*216/180, else 0.
int VorschubUmrechnen(const TDruckerDef &drucker, int n);

void DruckerEinrichten(const TDruckerDef &drucker, QByteArray &aus);
void SeitenlaengeSetzen(const TDruckerDef &drucker, QByteArray &aus);
void PapierVor(const TDruckerDef &drucker, QByteArray &aus, int n);
void PapierZurueck(const TDruckerDef &drucker, QByteArray &aus, int n);
void StartVorschub(const TDruckerDef &drucker, QByteArray &aus);
void EndVorschub(const TDruckerDef &drucker, QByteArray &aus);
// ESC L 34 0 and the 34 column bytes of a pin word (bit n-1 = pin n fallen).
void KegelbildGrafik(QByteArray &aus, int kegelbild);

// --- buffers of a printer record

bool VorspannLeer(const TDruckerDef &d);
bool PufferLeer(const TDruckerDef &d);
// Appends a whole section when it fits into the free rest; false (nothing written) otherwise.
bool VorspannAnhaengen(TDruckerDef &d, const QByteArray &abschnitt);
bool PufferAnhaengen(TDruckerDef &d, const QByteArray &abschnitt);
// The bytes still to send of the source the next output step takes (set-up first).
QByteArray AusstehendeBytes(const TDruckerDef &d, bool &ausVorspann);
// Marks `n` bytes of that source sent; a buffer that ran empty goes back to its start.
void BytesGesendet(TDruckerDef &d, bool ausVorspann, int n);
void PufferZuruecksetzen(TDruckerDef &d);
