#pragma once
// A simulated chip-card reader with a player's card inserted and read into the card buffer.
#include "lanes/cards/chipkarte.h"

#include <QByteArray>
#include <memory>

// Installs the reader; the card holds name, first name, pass number and birth date (ddmmyyyy).
// Returns the reader (owned by the card module) or nullptr when the card could not be read.
inline TSimulierterKartenleser *SpielerkarteEinlegen(const QByteArray &name, const QByteArray &vorname,
                                                    const QByteArray &passnr, const QByteArray &gebdatum)
{
    auto l = std::make_unique<TSimulierterKartenleser>();
    TSimulierterKartenleser *leser = l.get();
    KartenleserSetzen(std::move(l));
    const auto text = [leser](int pos, const QByteArray &t) {
        for (int i = 0; i <= t.size(); ++i)
            leser->Speicher[static_cast<std::size_t>(2 * (pos + i))] = i < t.size() ? static_cast<quint8>(t[i]) : 0;
    };
    text(0, "Skarte");
    text(10, name);
    text(41, vorname);
    text(72, passnr);
    text(79, gebdatum);
    return KarteAbfragen() ? leser : nullptr;
}
