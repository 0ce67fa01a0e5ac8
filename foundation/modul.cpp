/*
 * Finds the folder of a module and looks up factory addresses in it, remembering each address by
 * path and factory name. One mutex guards the folder setting and the cache.
 */
#include "foundation/modul.h"

#include "foundation/bibliothek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <mutex>

namespace {

std::mutex g_sperre;
QString g_ordner;                            // set by the tests
std::map<QString, void *> g_fabriken;        // path + factory name -> address

} // namespace

QString Modulordner(const QString &datei)
{
    {
        // Released before the disk is checked. The mutex is not recursive, so ModulfunktionSuchen
        // must not call this while holding it.
        std::lock_guard<std::mutex> sperre(g_sperre);
        if (!g_ordner.isEmpty())
            return g_ordner;
    }
    const QString programm = QCoreApplication::applicationDirPath();
    if (!ModulErsatzordner.isEmpty() && !QFileInfo::exists(QDir(programm).filePath(datei)))
        return ModulErsatzordner;
    return programm;
}

void ModulordnerSetzen(const QString &ordner)
{
    std::lock_guard<std::mutex> sperre(g_sperre);
    g_ordner = ordner;
}

void *ModulfunktionSuchen(const QString &ordner, const QString &datei, const char *fabrik, QString *fehler)
{
    const QString pfad = QDir(ordner).filePath(datei);
    const QString schluessel = pfad + QLatin1Char('#') + QLatin1String(fabrik);
    // Held during loading too, so two threads asking for the same factory do not load it twice.
    std::lock_guard<std::mutex> sperre(g_sperre);
    if (auto it = g_fabriken.find(schluessel); it != g_fabriken.end())
        return it->second;
    void *adresse = nullptr;
    const QByteArray anzeigename = QFileInfo(datei).completeBaseName().toUtf8();
    // the module stays loaded: objects it made live until the program ends
    if (!BibliothekLaden(QFile::encodeName(pfad).constData(), anzeigename.constData(), {{fabrik, adresse}}, fehler))
        return nullptr;
    // Only successes are stored; after a failure the next call tries again.
    g_fabriken[schluessel] = adresse;
    return adresse;
}
