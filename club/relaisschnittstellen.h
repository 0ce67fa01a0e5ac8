#pragma once
// The four relay ports of the lane switching: each set up from its settings of section
// Schalter on the serial device of COMp, opened by its first transmission and kept open.
#include "platform/printer/rohdrucker.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class TRelaisSchnittstellen {
public:
    using TFabrik = std::function<std::unique_ptr<IRohdrucker>(const TSerielleEinstellung &)>;
    // `fabrik` empty: the real serial ports.
    explicit TRelaisSchnittstellen(TFabrik fabrik = {});

    // The settings of port p (1-4) as the next transmission uses them; the port is closed.
    static TSerielleEinstellung Einstellung(int port);
    void Einstellen(int port);
    // Writes the pattern byte by byte, no terminator. With hardware handshake each byte waits for
    // nothing: at the first byte with CTS off the rest is dropped. Port 0 (or outside 1-4) sends
    // nothing. False with the German reason in `fehler` when the port does not open.
    bool Senden(int port, const QString &muster, QString *fehler = nullptr);

private:
    TFabrik m_fabrik;
    std::array<std::unique_ptr<IRohdrucker>, 4> m_ports{};
    std::array<bool, 4> m_handshake{};
};
