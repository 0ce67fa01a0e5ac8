/*
 * Checks for an iButton adapter through a replaceable probe, using a temporary TW1Sonde when none
 * is installed, and publishes the port found.
 */
#include "app/setup/ibutton.h"

#include <QDir>

bool TW1Sonde::StandardPortLesen(qint16 &typ, qint16 &nummer)
{
    const QStringList master = QDir(m_ordner).entryList({QStringLiteral("w1_bus_master*")},
                                                        QDir::Dirs | QDir::NoDotAndDotDot | QDir::System,
                                                        QDir::Name);
    if (master.isEmpty())
        return false;
    typ = 1;
    // "w1_bus_master" has 13 characters, so "w1_bus_master2" gives 2; a name without a number
    // gives 0.
    nummer = static_cast<qint16>(master.first().mid(13).toInt());
    return true;
}

namespace {
TIButtonSonde *installiert = nullptr;
}

TIButtonSonde *IButtonSondeSetzen(TIButtonSonde *sonde)
{
    TIButtonSonde *vorher = installiert;
    installiert = sonde;
    return vorher;
}

bool iButtonAdapterPruefen()
{
    TW1Sonde system;
    TIButtonSonde &s = installiert ? *installiert : system;
    qint16 typ = 0, nummer = 0;
    const bool da = s.StandardPortLesen(typ, nummer);
    // Both start at 0, so a TW1Sonde that finds nothing resets the stored port.
    iButtonPortTyp = typ;
    iButtonPortNummer = nummer;
    return da;
}
