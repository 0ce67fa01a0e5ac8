/*
 * Stands between the settings and the secret-store module: each call fetches the module through
 * modul() and hands its arguments on unchanged. Without a possible session bus or a loadable
 * module, the three secret calls return KeinSpeicher and Verfuegbar() gives false.
 */
#include "platform/geheim/geheimspeicher.h"

#include "foundation/modul.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Without a session bus the module is not even loaded.
bool busDenkbar()
{
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty())
        return true;
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The emptiness test comes first because QDir of an empty path is the current directory, where
    // a file named bus would count.
    return !laufzeit.isEmpty() && QFileInfo::exists(QDir(laufzeit).filePath(QStringLiteral("bus")));
}

} // namespace

IGeheimModul *TSchluesselbund::modul(QString *fehler)
{
    // Tested at each call, so a bus that appears later is noticed.
    if (!busDenkbar()) {
        if (fehler)
            *fehler = QStringLiteral("kein Sitzungsbus");
        return nullptr;
    }
    QString grund;
    IGeheimModul *m = ModulLaden<IGeheimModul>(GeheimModuldatei, GeheimModulFabrik, &grund);
    if (!m && fehler)
        *fehler = grund;
    return m;
}

bool TSchluesselbund::Verfuegbar()
{
    IGeheimModul *m = modul(nullptr);
    return m && m->Verfuegbar();
}

TGeheimErgebnis TSchluesselbund::Speichern(const TGeheimOrt &ort, const QString &wert, QString *fehler)
{
    IGeheimModul *m = modul(fehler);
    return m ? m->Speichern(ort, wert, fehler) : TGeheimErgebnis::KeinSpeicher;
}

TGeheimErgebnis TSchluesselbund::Lesen(const TGeheimOrt &ort, QString *wert, QString *fehler)
{
    IGeheimModul *m = modul(fehler);
    return m ? m->Lesen(ort, wert, fehler) : TGeheimErgebnis::KeinSpeicher;
}

TGeheimErgebnis TSchluesselbund::Loeschen(const TGeheimOrt &ort, QString *fehler)
{
    IGeheimModul *m = modul(fehler);
    return m ? m->Loeschen(ort, fehler) : TGeheimErgebnis::KeinSpeicher;
}
