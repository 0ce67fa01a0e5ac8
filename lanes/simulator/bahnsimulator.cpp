#include "lanes/simulator/bahnsimulator.h"

#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"

TBahnSimulator::TBahnSimulator(std::function<void(const TBahnNachricht &)> senden, int steuerung)
    : Steuerung(steuerung), m_senden(std::move(senden))
{
}

void TBahnSimulator::senden(int bahn, const TBahnNachricht &rahmen)
{
    TBahnNachricht r = rahmen;
    r.Kennung = KennungVonBahn(bahn);
    if (m_senden)
        m_senden(r);
}

void TBahnSimulator::Empfangen(const TBahnNachricht &r)
{
    // PC unit u to lane n: 0x608 + 8(n-1) + (u-1).
    const int versatz = r.Kennung - 0x608;
    if (versatz < 0 || versatz >= 16 * 8 || (versatz % 8) > 3) {
        Sonstige.push_back(r);
        return;
    }
    const int bahn = versatz / 8 + 1;
    TEinheit &e = m_einheiten[bahn];
    e.Empfangen.push_back(r);
    switch (r.Daten[0]) {
    case 36:
        e.PcEinheit = r.Daten[1];
        if (e.Ein)
            senden(bahn, Meldung::Ein());
        break;
    case 38:
        if (e.Antwortet) {
            e.Ein = true;
            senden(bahn, Meldung::Ein());
        }
        break;
    case 39:
        e.Ein = false;
        senden(bahn, Meldung::Aus());
        break;
    case 10:
        senden(bahn, Meldung::Spielkennung(e.Spielkennung));
        break;
    case 3:
        e.Spielkennung = r.Daten[1];
        break;
    case 42:
        StatusMelden(bahn);
        break;
    case 14:
        senden(bahn, Meldung::Version(1, e.Steuerversion.left(6)));
        senden(bahn, Meldung::Version(2, e.Steuerversion.mid(6, 6)));
        senden(bahn, Meldung::Version(3, e.Kommversion.left(6)));
        senden(bahn, Meldung::Version(4, e.Kommversion.mid(6, 6)));
        break;
    default:
        break;
    }
}

void TBahnSimulator::Wurf(int bahn, std::uint16_t kegel, std::uint8_t flags)
{
    if (Steuerung == 1 || Steuerung == 2)
        senden(bahn, Meldung::Wurf(kegel & 0x7F, (kegel >> 7) & 0x7F, flags));
    else
        senden(bahn, Meldung::Wurf(kegel & 0xFF, kegel >> 8, flags));
}

void TBahnSimulator::WurfMitZeit(int bahn, std::uint16_t kegel, std::uint8_t flags, std::uint16_t zehntel)
{
    if (Steuerung == 1 || Steuerung == 2)
        senden(bahn, Meldung::Wurf(kegel & 0x7F, (kegel >> 7) & 0x7F, flags, zehntel));
    else
        senden(bahn, Meldung::Wurf(kegel & 0xFF, kegel >> 8, flags, zehntel));
}

void TBahnSimulator::SpielvorgabeAnfordern(int bahn) { senden(bahn, Meldung::Einstellanfrage()); }
void TBahnSimulator::EinheitFragen(int bahn) { senden(bahn, Meldung::Einheitfrage()); }
void TBahnSimulator::Taste(int bahn, std::uint8_t c) { senden(bahn, Meldung::Taste(c)); }
void TBahnSimulator::Wert(int bahn, std::uint8_t code, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3,
                          std::uint8_t d4)
{
    senden(bahn, Meldung::Wert(code, d1, d2, d3, d4));
}
void TBahnSimulator::StatusMelden(int bahn)
{
    const auto &s = m_einheiten[bahn].Status;
    senden(bahn, Meldung::Status(s[0], s[1], s[2], s[3]));
}
void TBahnSimulator::ZustandAnfordern(int bahn) { senden(bahn, Meldung::Zustandsfrage()); }
void TBahnSimulator::Roh(int bahn, const TBahnNachricht &rahmen) { senden(bahn, rahmen); }
