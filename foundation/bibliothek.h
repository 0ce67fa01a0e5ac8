#pragma once
// Shared libraries that only a few features use are loaded at the first use of such a
// feature: the program's start does not map them and everything they pull in.
#include <QString>

#include <cstring>
#include <initializer_list>
#include <mutex>

// One function of a library and the pointer it is stored in.
struct TBibliotheksfunktion {
    template <typename F>
    TBibliotheksfunktion(const char *name, F &ziel) : Name(name), Ziel(&ziel)
    {
        static_assert(sizeof(F) == sizeof(void *), "a function pointer");
    }
    const char *Name;
    void *Ziel;
};

// Opens `datei` and looks up every function; on success the library stays loaded and its
// handle is returned. On failure nothing is stored, the library is closed again and `fehler`
// names the reason with `anzeigename` ("Die Bibliothek libcups lässt sich nicht laden: …").
void *BibliothekLaden(const char *datei, const char *anzeigename, std::initializer_list<TBibliotheksfunktion> funktionen,
                      QString *fehler);
void BibliothekSchliessen(void *bibliothek);

// A library loaded once for the run: `laden` loads it and says whether that worked. A failure is
// not remembered, the next call tries again.
class TEinmalGeladen {
public:
    template <typename F> bool Laden(F &&laden)
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        if (!m_geladen)
            m_geladen = laden();
        return m_geladen;
    }

private:
    std::mutex m_sperre;
    bool m_geladen = false;
};
