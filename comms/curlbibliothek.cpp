#include "comms/curlbibliothek.h"

#include <dlfcn.h>
#include <mutex>

namespace {

TCurlBibliothek g_curl;
bool g_geladen = false;
std::mutex g_sperre;

template <typename F>
bool holen(void *bib, const char *name, F &ziel, QString &fehlt)
{
    ziel = reinterpret_cast<F>(dlsym(bib, name));
    if (!ziel)
        fehlt = QString::fromLatin1(name);
    return ziel != nullptr;
}

} // namespace

bool CurlLaden(QString *fehler)
{
    std::lock_guard<std::mutex> sperre(g_sperre);
    if (g_geladen)
        return true;
    void *bib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!bib) {
        if (fehler)
            *fehler = QStringLiteral("Die Bibliothek libcurl lässt sich nicht laden: %1").arg(QString::fromLocal8Bit(dlerror()));
        return false;
    }
    CURLcode (*global_init)(long) = nullptr;
    QString fehlt;
    TCurlBibliothek c;
    const bool alle = holen(bib, "curl_global_init", global_init, fehlt) && holen(bib, "curl_easy_init", c.easy_init, fehlt)
                      && holen(bib, "curl_easy_setopt", c.easy_setopt, fehlt)
                      && holen(bib, "curl_easy_perform", c.easy_perform, fehlt)
                      && holen(bib, "curl_easy_cleanup", c.easy_cleanup, fehlt)
                      && holen(bib, "curl_easy_strerror", c.easy_strerror, fehlt)
                      && holen(bib, "curl_slist_append", c.slist_append, fehlt)
                      && holen(bib, "curl_slist_free_all", c.slist_free_all, fehlt);
    if (!alle || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        if (fehler)
            *fehler = alle ? QStringLiteral("Die Bibliothek libcurl lässt sich nicht einrichten !")
                           : QStringLiteral("Der Bibliothek libcurl fehlt die Funktion %1 !").arg(fehlt);
        dlclose(bib);
        return false;
    }
    g_curl = c;
    g_geladen = true;   // stays loaded for the run
    return true;
}

const TCurlBibliothek &CurlFunktionen() { return g_curl; }
