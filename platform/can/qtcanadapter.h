#pragma once
// Adapter over a QtSerialBus device: "socketcan" for real interfaces (can0 …), "virtualcan"
// for a simulated bus between processes (interface "can0" or "tcp://host:port/can0").
#include "platform/can/canadapter.h"

#include <QString>
#include <memory>

class QCanBusDevice;

class TQtCanAdapter : public ICanAdapter {
public:
    TQtCanAdapter(QString plugin, QString schnittstelle);
    ~TQtCanAdapter() override;

    // Whether QtSerialBus offers the plugin at all (the "driver library" of this kind).
    static bool PluginVorhanden(const QString &plugin);

    bool Oeffnen(const TCanOeffnung &timing) override;
    bool Schreiben(const TBahnNachricht &rahmen) override;
    bool Lesen(TBahnNachricht &rahmen) override;
    TCanBusLage Lage() const override;
    void Schliessen() override;
    bool Offen() const override;
    QString Kartenname() const override;
    QString Fehlertext() const override;

    // Failure kinds of the last Oeffnen, so the caller can pick its status text.
    enum class Fehlschlag { Keiner, KeinPlugin, KeinGeraet, Verbindung };
    Fehlschlag LetzterFehlschlag() const { return m_fehlschlag; }

    // Milliseconds Oeffnen waits for a device that connects asynchronously (virtualcan).
    static constexpr int VerbindenWartezeitMs = 3000;

private:
    QString m_plugin;
    QString m_schnittstelle;
    std::unique_ptr<QCanBusDevice> m_geraet;
    QString m_fehler;
    Fehlschlag m_fehlschlag = Fehlschlag::Keiner;
};
