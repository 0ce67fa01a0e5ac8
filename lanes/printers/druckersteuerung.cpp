/*
 * Builds ESC/P commands as byte sequences and runs the two output buffers of a printer record. The
 * buffers are linear, with a read and a write index: sections are appended whole at the write
 * index, AusstehendeBytes offers the unsent rest, and BytesGesendet moves the read index on. The
 * set-up buffer goes out before the print buffer, so the flag from AusstehendeBytes has to come
 * back in the matching BytesGesendet call.
 */
#include "lanes/printers/druckersteuerung.h"

#include "foundation/records_programm.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char ESC = 27;

void zufuegen(QByteArray &aus, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        aus.append(static_cast<char>(b & 0xFF));
}

// The sign of the amount picks the direction. The command carries its amount in one byte, so a
// long feed is split: 600 in emulation 0 goes out as 255, 255 and 90.
void vorschubSchleife(const TDruckerDef &drucker, QByteArray &aus, int betrag)
{
    if (betrag == 0)
        return;
    const char befehl = betrag > 0 ? 'J' : 'j';
    int b = VorschubUmrechnen(drucker, betrag > 0 ? betrag : -betrag);
    while (b > 0) {
        zufuegen(aus, {ESC, befehl, std::min(b, 255)});
        b = b <= 255 ? 0 : b - 255;
    }
}

bool anhaengen(quint8 *puffer, int groesse, qint32 &schreiben, const QByteArray &abschnitt)
{
    // Only the space behind the write index counts; bytes already sent free no room until
    // BytesGesendet resets the indices. Refusing the whole section keeps a control sequence from
    // being cut in two.
    if (abschnitt.size() > groesse - schreiben)
        return false;
    std::memcpy(puffer + schreiben, abschnitt.constData(), static_cast<std::size_t>(abschnitt.size()));
    schreiben += static_cast<qint32>(abschnitt.size());
    return true;
}

} // namespace

int VorschubUmrechnen(const TDruckerDef &drucker, int n)
{
    switch (drucker.Emulation) {
    case 0: return n;
    // Multiplying first keeps the precision: 50 gives 60, and 7 gives 8 with the remainder
    // dropped.
    case 1: return n * 216 / 180;
    default: return 0;
    }
}

void DruckerEinrichten(const TDruckerDef &drucker, QByteArray &aus)
{
    // ESC @ resets the printer, so it must come before the other settings.
    zufuegen(aus, {ESC, '@', ESC, 'M', ESC, 'R', 2});
    if (drucker.PageLength > 0)
        SeitenlaengeSetzen(drucker, aus);
    zufuegen(aus, {13});
}

void SeitenlaengeSetzen(const TDruckerDef &drucker, QByteArray &aus)
{
    const int l = drucker.PageLength;
    // Emulation 0 takes the length as low and high byte (4320 is 224, 16), emulation 1 in whole
    // inches (4320 / 360 = 12).
    if (drucker.Emulation == 0)
        zufuegen(aus, {ESC, '(', 'C', 2, 0, l & 0xFF, (l / 256) & 0xFF});
    else if (drucker.Emulation == 1)
        zufuegen(aus, {ESC, 'C', 0, l / 360});
}

void PapierVor(const TDruckerDef &drucker, QByteArray &aus, int n)
{
    // A single command, so the converted amount must fit one byte: n up to 255 in emulation 0, up
    // to 213 in emulation 1. Callers split longer feeds.
    zufuegen(aus, {ESC, 'J', VorschubUmrechnen(drucker, n)});
}

void PapierZurueck(const TDruckerDef &drucker, QByteArray &aus, int n)
{
    zufuegen(aus, {ESC, 'j', VorschubUmrechnen(drucker, n)});
}

void StartVorschub(const TDruckerDef &drucker, QByteArray &aus)
{
    vorschubSchleife(drucker, aus, drucker.StartFeed);
}

void EndVorschub(const TDruckerDef &drucker, QByteArray &aus)
{
    vorschubSchleife(drucker, aus, drucker.EndFeed);
    if (drucker.FormFeed)
        zufuegen(aus, {12});
}

void KegelbildGrafik(QByteArray &aus, int kegelbild)
{
    // per group: (pin, dot value)
    struct Kegel { int pin, wert; };
    static const std::initializer_list<Kegel> gruppen[5] = {
        {{4, 8}}, {{2, 2}, {7, 32}}, {{1, 1}, {5, 8}, {9, 64}}, {{3, 2}, {8, 32}}, {{6, 8}}};
    // The 34 announced columns are five groups of 6 plus 4 gaps; with another count the printer
    // would take text for graphics or the reverse.
    zufuegen(aus, {ESC, 'L', 34, 0});
    for (int g = 0; g < 5; ++g) {
        int spalte[6] = {};
        for (const Kegel &k : gruppen[g]) {
            // A fallen pin becomes a flat dash across all six columns, a standing one a block two
            // dots wide and two high, since 3 * wert sets two neighbouring bits.
            if (kegelbild & (1 << (k.pin - 1))) {
                for (int &s : spalte)
                    s += k.wert;
            } else {
                spalte[2] += 3 * k.wert;
                spalte[3] += 3 * k.wert;
            }
        }
        if (g > 0)
            aus.append('\0');
        for (int s : spalte)
            aus.append(static_cast<char>(s));
    }
}

bool VorspannLeer(const TDruckerDef &d) { return d.VorspannLesen >= d.VorspannSchreiben; }
bool PufferLeer(const TDruckerDef &d) { return d.PufferLesen >= d.PufferSchreiben; }

bool VorspannAnhaengen(TDruckerDef &d, const QByteArray &abschnitt)
{
    return anhaengen(d.Vorspann.data(), TDruckerDef::VorspannGroesse, d.VorspannSchreiben, abschnitt);
}

bool PufferAnhaengen(TDruckerDef &d, const QByteArray &abschnitt)
{
    return anhaengen(d.Puffer.data(), TDruckerDef::PufferGroesse, d.PufferSchreiben, abschnitt);
}

QByteArray AusstehendeBytes(const TDruckerDef &d, bool &ausVorspann)
{
    // Only reads: until BytesGesendet is called, the same bytes are offered again.
    ausVorspann = !VorspannLeer(d);
    if (ausVorspann)
        return QByteArray(reinterpret_cast<const char *>(d.Vorspann.data()) + d.VorspannLesen, d.VorspannSchreiben - d.VorspannLesen);
    if (PufferLeer(d))
        return {};
    return QByteArray(reinterpret_cast<const char *>(d.Puffer.data()) + d.PufferLesen, d.PufferSchreiben - d.PufferLesen);
}

void BytesGesendet(TDruckerDef &d, bool ausVorspann, int n)
{
    qint32 &lesen = ausVorspann ? d.VorspannLesen : d.PufferLesen;
    qint32 &schreiben = ausVorspann ? d.VorspannSchreiben : d.PufferSchreiben;
    // A negative n counts as 0, and the read index cannot pass the write index.
    lesen = std::min(lesen + std::max(n, 0), schreiben);
    if (lesen >= schreiben)
        lesen = schreiben = 0;
}

void PufferZuruecksetzen(TDruckerDef &d)
{
    d.VorspannLesen = d.VorspannSchreiben = 0;
    d.PufferLesen = d.PufferSchreiben = 0;
}
