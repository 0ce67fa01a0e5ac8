#pragma once
// The port to the desktop's secret store. The settings keep the passwords the program sends
// there when a store runs, else in the settings file (0600), scrambled.
#include "foundation/port.h"
#include "platform/geheim/geheimmodul.h"

class IGeheimspeicher {
public:
    virtual ~IGeheimspeicher() = default;
    // A store runs now and may be used (asks nothing on the screen, starts nothing).
    virtual bool Verfuegbar() = 0;
    virtual TGeheimErgebnis Speichern(const TGeheimOrt &ort, const QString &wert, QString *fehler) = 0;
    virtual TGeheimErgebnis Lesen(const TGeheimOrt &ort, QString *wert, QString *fehler) = 0;
    virtual TGeheimErgebnis Loeschen(const TGeheimOrt &ort, QString *fehler) = 0;
};

// No store: the settings file keeps every secret.
class TGeheimspeicherFehlt : public IGeheimspeicher {
public:
    bool Verfuegbar() override { return false; }
    TGeheimErgebnis Speichern(const TGeheimOrt &, const QString &, QString *) override { return TGeheimErgebnis::KeinSpeicher; }
    TGeheimErgebnis Lesen(const TGeheimOrt &, QString *, QString *) override { return TGeheimErgebnis::KeinSpeicher; }
    TGeheimErgebnis Loeschen(const TGeheimOrt &, QString *) override { return TGeheimErgebnis::KeinSpeicher; }
};

inline TPort<IGeheimspeicher, TGeheimspeicherFehlt> Geheimspeicher{"Geheimspeicher"};

// The Secret Service through the module, loaded at the first call. A module that cannot be
// loaded counts as no store (the reason in the error text of the calls).
class TSchluesselbund : public IGeheimspeicher {
public:
    bool Verfuegbar() override;
    TGeheimErgebnis Speichern(const TGeheimOrt &ort, const QString &wert, QString *fehler) override;
    TGeheimErgebnis Lesen(const TGeheimOrt &ort, QString *wert, QString *fehler) override;
    TGeheimErgebnis Loeschen(const TGeheimOrt &ort, QString *fehler) override;

private:
    IGeheimModul *modul(QString *fehler);
};
