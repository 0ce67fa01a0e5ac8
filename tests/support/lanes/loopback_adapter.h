#pragma once
// In-process CAN adapter for tests: frames written by the program are kept (and handed to an
// attached lane simulator); frames fed in are read back one per call.
#include "platform/can/canadapter.h"

#include <deque>
#include <functional>
#include <vector>

class TLoopbackAdapter : public ICanAdapter {
public:
    bool Oeffnen(const TCanOeffnung &timing) override;
    bool Schreiben(const TBahnNachricht &rahmen) override;
    bool Lesen(TBahnNachricht &rahmen) override;
    TCanBusLage Lage() const override { return m_offen ? LageWert : TCanBusLage::Geschlossen; }
    void Schliessen() override { m_offen = false; }
    bool Offen() const override { return m_offen; }
    QString Kartenname() const override { return QStringLiteral("Loopback"); }
    QString Fehlertext() const override { return {}; }

    void Einspeisen(const TBahnNachricht &rahmen) { Eingang.push_back(rahmen); }

    std::vector<TBahnNachricht> Gesendet;      // every accepted frame, in order
    std::vector<TBahnNachricht> Versuche;      // every write attempt, accepted or not
    std::deque<TBahnNachricht> Eingang;
    int Ablehnen = 0;                          // refuse this many writes, then accept
    bool ImmerAblehnen = false;
    bool OeffnenGelingt = true;
    TCanBusLage LageWert = TCanBusLage::Aktiv;
    TCanOeffnung Timing;
    std::function<void(const TBahnNachricht &)> BeimSenden;   // e.g. the simulator

private:
    bool m_offen = false;
};
