/*
 * Loads a shared library at run time and fills the caller's function pointers. BibliothekLaden
 * returns the handle that BibliothekSchliessen later takes; once the library is closed, those
 * pointers must not be called.
 */
#include "foundation/bibliothek.h"

#include <dlfcn.h>
#include <vector>

void *BibliothekLaden(const char *datei, const char *anzeigename, std::initializer_list<TBibliotheksfunktion> funktionen,
                      QString *fehler)
{
    // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and
    // not in a later call.
    void *bib = dlopen(datei, RTLD_NOW | RTLD_LOCAL);
    if (!bib) {
        if (fehler)
            *fehler = QStringLiteral("Die Bibliothek %1 lässt sich nicht laden: %2")
                          .arg(QString::fromLatin1(anzeigename), QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    // all or nothing: the targets are written only when every function was found
    std::vector<void *> adressen;
    adressen.reserve(funktionen.size());
    for (const TBibliotheksfunktion &f : funktionen) {
        void *adresse = dlsym(bib, f.Name);
        if (!adresse) {
            if (fehler)
                *fehler = QStringLiteral("Der Bibliothek %1 fehlt die Funktion %2 !")
                              .arg(QString::fromLatin1(anzeigename), QString::fromLatin1(f.Name));
            dlclose(bib);
            return nullptr;
        }
        adressen.push_back(adresse);
    }
    std::size_t i = 0;
    // This second pass runs in the same order, so adressen[i] belongs to f. The bytes are copied
    // because Ziel points to a function pointer of unknown type.
    for (const TBibliotheksfunktion &f : funktionen)
        std::memcpy(f.Ziel, &adressen[i++], sizeof(void *));
    return bib;
}

void BibliothekSchliessen(void *bibliothek)
{
    if (bibliothek)
        dlclose(bibliothek);
}
