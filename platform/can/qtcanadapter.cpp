/*
 * Forwards each adapter call to an object made by the loaded CAN bus module. The constructor asks
 * for that object once; if the module cannot be loaded, the pointer stays null for good, calls
 * answer as closed or failed, and the loader's text takes the place of the device's error text.
 */
#include "platform/can/qtcanadapter.h"

#include "foundation/modul.h"

namespace {

ICanBusModul *modul(QString *fehler)
{
    return ModulLaden<ICanBusModul>(CanBusModuldatei, CanBusModulFabrik, fehler);
}

} // namespace

TQtCanAdapter::TQtCanAdapter(QString plugin, QString schnittstelle)
    : m_plugin(std::move(plugin)), m_schnittstelle(std::move(schnittstelle))
{
    if (ICanBusModul *m = modul(&m_modulfehler))
        m_geraet.reset(m->AdapterErzeugen(m_plugin, m_schnittstelle));
}

TQtCanAdapter::~TQtCanAdapter()
{
    Schliessen();
}

bool TQtCanAdapter::PluginVorhanden(const QString &plugin)
{
    // Only yes or no is wanted here, so the loader's reason is not collected.
    ICanBusModul *m = modul(nullptr);
    return m && m->PluginVorhanden(plugin);
}

bool TQtCanAdapter::Oeffnen(const TCanOeffnung &timing)
{
    if (!m_geraet) {
        m_fehlschlag = Fehlschlag::KeinPlugin;   // the module is the driver library of every kind
        return false;
    }
    return m_geraet->Oeffnen(timing);
}

bool TQtCanAdapter::Schreiben(const TBahnNachricht &rahmen)
{
    return m_geraet && m_geraet->Schreiben(rahmen);
}

bool TQtCanAdapter::Lesen(TBahnNachricht &rahmen)
{
    return m_geraet && m_geraet->Lesen(rahmen);
}

TCanBusLage TQtCanAdapter::Lage() const
{
    return m_geraet ? m_geraet->Lage() : TCanBusLage::Geschlossen;
}

void TQtCanAdapter::Schliessen()
{
    if (m_geraet)
        m_geraet->Schliessen();
}

bool TQtCanAdapter::Offen() const
{
    return m_geraet && m_geraet->Offen();
}

// Built from the adapter's own fields, so the name is available without the module too.
QString TQtCanAdapter::Kartenname() const
{
    return m_plugin + QLatin1Char(' ') + m_schnittstelle;
}

QString TQtCanAdapter::Fehlertext() const
{
    return m_geraet ? m_geraet->Fehlertext() : m_modulfehler;
}

TQtCanAdapter::Fehlschlag TQtCanAdapter::LetzterFehlschlag() const
{
    // Without a device this stays Keiner until the first Oeffnen sets KeinPlugin.
    return m_geraet ? m_geraet->LetzterFehlschlag() : m_fehlschlag;
}
