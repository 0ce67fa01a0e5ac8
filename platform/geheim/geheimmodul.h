#pragma once
// The desktop's secret store (Secret Service over the session bus) lives in the module
// libvarnix_geheim.so beside the program: libsecret and the GLib libraries under it are mapped
// at the first secret the program keeps there, not at every start. Both sides see only this
// interface.
#include <QString>

// The outcome of a call of the store.
enum class TGeheimErgebnis {
    Ok,
    Fehlt,          // the store runs and holds no such secret
    KeinSpeicher,   // no session bus or no Secret Service on it (none is started)
    Gesperrt,       // the collection or the item is locked; nothing was asked on the screen
    Abgelehnt,      // the store answered with an error
};

// Where a secret belongs: the settings file and its section and key.
struct TGeheimOrt {
    QString Datei, Sektion, Schluessel;
};

class IGeheimModul {
public:
    virtual ~IGeheimModul() = default;
    // True when a Secret Service owns its name on the session bus now. The bus is taken only from
    // DBUS_SESSION_BUS_ADDRESS or $XDG_RUNTIME_DIR/bus, and the service is never activated.
    virtual bool Verfuegbar() = 0;
    virtual TGeheimErgebnis Speichern(const TGeheimOrt &ort, const QString &wert, QString *fehler) = 0;
    virtual TGeheimErgebnis Lesen(const TGeheimOrt &ort, QString *wert, QString *fehler) = 0;
    virtual TGeheimErgebnis Loeschen(const TGeheimOrt &ort, QString *fehler) = 0;
};

inline const QString GeheimModuldatei = QStringLiteral("libvarnix_geheim.so");
inline constexpr const char *GeheimModulFabrik = "VarnixGeheimModul";
