/*
 * Sets up and tears down the surroundings the display tests run in, and supplies the byte lists
 * they compare. The constructor fills the settings, swaps in the recording bus and only then
 * creates the two feeds. The destructor undoes this, so neither bus nor settings leak into the
 * next test.
 */
#include "anzeigetest.h"

#include "displays/mannschaftsanzeige.h"
#include "displays/namensanzeige.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <cstring>

namespace {
// Switching off writes zeros and false; it does not bring back values that were set before.
void einstellungen(bool an)
{
    MannschAnzeige = an;
    MannschAnzeigeDig = an ? 12 : 0;
    MannschAnzeigeAnz = an ? 2 : 0;
    NamenAnzeige = an;
    NamenAnzeigeDig = an ? 11 : 0;
    AnzeigeHelligkeit = an ? 60 : 0;
    MaWechselIntervall = an ? 30000 : 0;
    NaWechselIntervall = an ? 30000 : 0;
    BahnenAnzahl = an ? 8 : 0;
    PcEinheit = an ? 1 : 0;
}
} // namespace

TAnzeigeUmgebung::TAnzeigeUmgebung() : w(Spiel.MannschaftsspielAnlegen())
{
    einstellungen(true);
    ZeichenHeim = QStringLiteral("H");
    ZeichenGast = QStringLiteral("G");
    ZeichenProbe = QStringLiteral("PROBE");
    m_vorher = EnginePorts();
    TEnginePorts p = m_vorher;
    p.bahnbus = &Bus;
    EnginePortsSetzen(p);
    MannschaftsanzeigeErstellen();
    NamenanzeigeErstellen();

    w.ErsteBahn = 5;
    w.LetzteBahn = 8;
    w.SpielLaeuft = 1;
    w.Phase = WettkPhase::Start;
    w.Mannschaften[1].Name = QStringLiteral("Kegelfreunde Süd");
    w.Mannschaften[2].Name = QStringLiteral("Gut Holz");
    for (int i = 1; i <= 20; ++i) {
        w.Spieler[i].Name = QStringLiteral("Name%1").arg(i);
        w.Spieler[i].Vorname = QStringLiteral("Vor%1").arg(i);
    }
}

TAnzeigeUmgebung::~TAnzeigeUmgebung()
{
    MannschaftsanzeigeFreigeben();
    NamenanzeigeFreigeben();
    // The ports hold a pointer to Bus, which dies with this object, so they must be put back here.
    EnginePortsSetzen(m_vorher);
    einstellungen(false);
}

void TAnzeigeUmgebung::Spieler(int bahn, int index)
{
    TBahnZustand &b = Bahnen[bahn];
    b.Wettk = 1;
    b.Spieler = index;
    b.Spielerindex = index;
    b.Spielt = true;
    w.BahnAktiv[bahn] = 1;
    w.Spieler[index].Eingewechselt = 1;
}

// The result has eight bytes whatever the text: Stueck(0x37, "34") gives 234, 55, '3', '4' and
// four zeros, while blanks in the text stay 32.
TBytes Stueck(int position, const char *text)
{
    TBytes v{234, position, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 6 && i < std::strlen(text); ++i)
        v[i + 2] = static_cast<quint8>(text[i]);
    return v;
}

std::vector<TBytes> AlsBytes(const QList<QByteArray> &l)
{
    std::vector<TBytes> aus;
    for (const QByteArray &n : l) {
        TBytes v;
        // Where char is signed, 234 would arrive as -22 without the cast.
        for (char c : n)
            v.push_back(static_cast<quint8>(c));
        aus.push_back(v);
    }
    return aus;
}

std::vector<TBytes> AnKennung(const std::vector<TBahnNachricht> &r, std::size_t ab, int kennung)
{
    std::vector<TBytes> aus;
    for (std::size_t i = ab; i < r.size(); ++i)
        if (r[i].Kennung == kennung)
            aus.push_back(Bytes(r[i]));
    return aus;
}
