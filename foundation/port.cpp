/*
 * Keeps the list of living ports, which enter and leave it by constructor and destructor, and
 * saves or restores their installations through it.
 */
#include "foundation/port.h"

#include "foundation/dialoghook.h"

#include <algorithm>

namespace {
std::vector<const TPortBasis *> &ports()
{
    // Created inside the first port's constructor, whichever source file that is in, and therefore
    // destroyed after the static ports that still remove themselves from it.
    static std::vector<const TPortBasis *> p;
    return p;
}
} // namespace

TPortBasis::TPortBasis(const char *name) : m_name(name)
{
    ports().push_back(this);
}

TPortBasis::~TPortBasis()
{
    auto &p = ports();
    p.erase(std::remove(p.begin(), p.end(), this), p.end());
}

const std::vector<const TPortBasis *> &AllePorts()
{
    return ports();
}

const TPortBasis *PortNachName(const QString &name)
{
    for (const TPortBasis *p : ports())
        if (name == QLatin1String(p->Name()))
            return p;
    return nullptr;
}

TPortStand::TPortStand()
{
    for (const TPortBasis *p : ports())
        m_stand.emplace_back(const_cast<TPortBasis *>(p), p->InstallationRoh());
}

TPortStand::~TPortStand()
{
    // A port may have ended since the snapshot; its address is looked up before it is used.
    for (const auto &[port, impl] : m_stand)
        if (std::find(ports().begin(), ports().end(), port) != ports().end())
            port->InstallationRohSetzen(impl);
}

void NichtVerfuegbar(const QString &funktion)
{
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), funktion),
                  TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("ist in dieser Version nicht verfügbar !")));
}
