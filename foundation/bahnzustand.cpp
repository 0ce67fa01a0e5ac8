/*
 * Derives pin counts and resets the shared lane records in Bahnen. The resets widen in scope:
 * acknowledging a throw, clearing one lane's result, which includes that acknowledgement, and
 * restoring all lanes with their masks and flags. Lanes count from 1, and an index outside 1..16
 * throws std::out_of_range.
 */
#include "foundation/bahnzustand.h"

#include <bit>

// A keyed value such as 0x2007 gives 7 directly. Otherwise each of the low nine bits is one pin:
// 0x105 has three bits set and gives 3.
int KegelAusBild(int wurfbild)
{
    if (wurfbild & 0x2000)
        return wurfbild & 0x0F;
    return std::popcount(static_cast<unsigned>(wurfbild & 0x1FF));
}

void BahnWurfmeldungQuittieren(int bahn)
{
    TBahnZustand &b = Bahnen[bahn];
    b.Foul = false;
    b.Wurfmarke1 = false;
    b.Wurfmarke100 = false;
    b.WurfDa = false;
    b.Wurfmarke2 = false;
}

namespace {
// A number right-aligned in three positions.
QString rechts3(int v)
{
    return QString::number(v).rightJustified(3, QLatin1Char(' '));
}
} // namespace

void BahnErgebnisLoeschen(int bahn)
{
    TBahnZustand &b = Bahnen[bahn];
    const int breiten[3] = {10, 10, 5};
    // The rows are blanked with spaces to widths 10, 10 and 5, not emptied; z counts from 1,
    // breiten from 0.
    for (int z = 1; z <= 3; ++z) {
        b.VolleZeilen[z].setText(QString(breiten[z - 1], QLatin1Char(' ')));
        b.AbrZeilen[z].setText(QString(breiten[z - 1], QLatin1Char(' ')));
        b.Zeilensummen[z].Text.setText(QStringLiteral("  "));
        b.Zeilensummen[z].Summe = 0;
    }
    b.Wurfnummertext.setText(QStringLiteral(" 0"));
    b.VolleWuerfe.clear();
    b.AbrWuerfe.clear();
    b.Volle = b.Abr = b.Gesamt = 0;
    b.Fehler = 0;
    b.VolleText.setText(rechts3(0));
    b.AbrText.setText(rechts3(0));
    b.FehlerText.setText(rechts3(0));
    b.GesamtText.setText(rechts3(0));
    b.Wurfnummer = 0;
    BahnWurfmeldungQuittieren(bahn);
    b.Ruecksetzen = false;
    b.Wurfmarke1 = false;
    b.KeinNeuerWurf = false;
    b.Wurfzeit = 0;
}

void BahnenZuruecksetzen()
{
    for (int n = 1; n <= BahnenMax; ++n) {
        // The fresh record has lane number 0, so the number must be set again afterwards.
        Bahnen[n] = TBahnZustand{};
        Bahnen[n].Bahn = static_cast<std::uint8_t>(n);
    }
    EinschaltenMaske = StartMaske = SatzbeginnMaske = 0;
    DruckerFehlerMaske = DruckerPruefMaske = DruckerStatusMaske = 0;
    BahnWartezeit.fill(0);
    DruckerWartetakte.fill(0);
    BahndruckerEin.fill(0);
    WurfWirdVerarbeitet = false;
    WertEchoSperre = false;
}
