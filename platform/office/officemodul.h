#pragma once
// The office suite (word processor and spreadsheet) is driven from the module
// libvarnix_office.so beside the program: it starts the UNO bridge script varnix_office.py
// with the system's Python and speaks to it in JSON lines. Both sides see only this interface.
#include <QJsonObject>
#include <QString>
#include <functional>

class IOfficeModul {
public:
    virtual ~IOfficeModul() = default;
    // Starts the bridge `skript` and through it the office suite, once; false with the reason
    // (no Python bridge, no office program, no answer).
    virtual bool Starten(const QString &skript, QString &fehler) = 0;
    virtual bool Laeuft() const = 0;
    // One call; waits for its answer ("ok" false with "fehler" when it failed or the bridge
    // ended). Events that arrive meanwhile are handed on from the event loop afterwards.
    virtual QJsonObject Aufruf(const QJsonObject &auftrag) = 0;
    virtual void EreignisseAn(std::function<void(const QJsonObject &)> f) = 0;
    // Quits the office suite and the bridge.
    virtual void Beenden() = 0;
};

inline const QString OfficeModuldatei = QStringLiteral("libvarnix_office.so");
inline const QString OfficeSkriptdatei = QStringLiteral("varnix_office.py");
inline constexpr const char *OfficeModulFabrik = "VarnixOfficeModul";
