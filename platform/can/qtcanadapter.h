#pragma once
// Adapter over a QtSerialBus device: "socketcan" for real interfaces (can0 …), "virtualcan"
// for a simulated bus between processes (interface "can0" or "tcp://host:port/can0"). The device
// itself is made by the CAN bus module (canbusmodul.h), loaded when the first adapter is made;
// without the module every Oeffnen fails like a missing plugin, with the loader's reason.
#include "platform/can/canbusmodul.h"

#include <QString>
#include <memory>

class TQtCanAdapter : public ICanAdapter {
public:
    TQtCanAdapter(QString plugin, QString schnittstelle);
    ~TQtCanAdapter() override;

    // Whether QtSerialBus offers the plugin at all (the "driver library" of this kind); false
    // without the module.
    static bool PluginVorhanden(const QString &plugin);

    bool Oeffnen(const TCanOeffnung &timing) override;
    bool Schreiben(const TBahnNachricht &rahmen) override;
    bool Lesen(TBahnNachricht &rahmen) override;
    TCanBusLage Lage() const override;
    void Schliessen() override;
    bool Offen() const override;
    QString Kartenname() const override;
    QString Fehlertext() const override;

    using Fehlschlag = TCanFehlschlag;
    Fehlschlag LetzterFehlschlag() const;

    static constexpr int VerbindenWartezeitMs = CanVerbindenWartezeitMs;

private:
    QString m_plugin;
    QString m_schnittstelle;
    std::unique_ptr<ICanBusAdapter> m_geraet;   // from the module; null when it cannot be loaded
    QString m_modulfehler;
    Fehlschlag m_fehlschlag = Fehlschlag::Keiner;
};
