/*
 * Opens libInterface.so from a given folder, looks its functions up by name into a table of
 * addresses, and makes calls by casting an entry to its C signature. Laden fills the table and
 * Entladen clears it, so calls between the two share one handle. An entry without an address turns
 * a call into nothing, 0 or an empty text, so callers need no check of their own. Texts are copied
 * into a QString before they are handed on.
 */
#include "comms/ligaweb/ligawebmodul.h"

#include "foundation/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

using TText = const char *(*)();
using TTextIndex = const char *(*)(std::int32_t);
using TSchluessel = void (*)(const char *);
using TZahl = std::int16_t (*)();
using TSetzen = void (*)(std::int32_t, std::int32_t, std::int32_t);

QString kopie(const char *t)
{
    // the text belongs to the library: copied at once
    return t ? cp1252::decode(QByteArray(t)) : QString();
}

} // namespace

// The order must match the enum Funktion, because Laden stores the address of name i in m_fn[i]:
// GetGG is 5, and the name at index 5 is "Interface_GetGG".
const std::array<const char *, LigawebFunktionenAnzahl> &TLigawebModul::Namen()
{
    static const std::array<const char *, LigawebFunktionenAnzahl> n = {
        "Interface_GetHost",         "Interface_SetClient",      "Interface_GetSpielNr",    "Interface_GetSpieltagNr",
        "Interface_GetSpielCount",   "Interface_GetGG",          "Interface_GetG",          "Interface_GetIdGG",
        "Interface_GetIdG",          "Interface_GetPassnummerGG", "Interface_GetPassnummerG", "Interface_GetVornameGG",
        "Interface_GetVornameG",     "Interface_GetNachnameGG",  "Interface_GetNachnameG",  "Interface_SetVolleGG",
        "Interface_SetVolleG",       "Interface_SetAbrGG",       "Interface_SetAbrG",       "Interface_SetFehlerGG",
        "Interface_SetFehlerG",      "Interface_GetVolleGG",     "Interface_GetVolleG",     "Interface_GetAbrGG",
        "Interface_GetAbrG",         "Interface_GetFehlerGG",    "Interface_GetFehlerG",
    };
    return n;
}

QString TLigawebModul::Dateipfad(const QString &ordner)
{
    return QDir(ordner).filePath(QStringLiteral("libInterface.so"));
}

TLigawebModul::~TLigawebModul() { Entladen(); }

bool TLigawebModul::Laden(const QString &ordner)
{
    // Unloading first means that a failed load leaves no library, rather than the previous one.
    Entladen();
    const QString pfad = Dateipfad(ordner);
    // only an absolute path: the loader must not search its own folders
    if (ordner.isEmpty() || !QFileInfo(pfad).isFile())
        return false;
    // RTLD_NOW makes unresolved functions fail here and not during a later call.
    m_handle = dlopen(QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        return false;
    for (std::size_t i = 0; i < m_fn.size(); ++i)
        m_fn[i] = dlsym(m_handle, Namen()[i]);
    return true;
}

void TLigawebModul::Entladen()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    // The old addresses point into the closed library and must not be called again.
    m_fn.fill(nullptr);
}

QString TLigawebModul::Host()
{
    auto f = reinterpret_cast<TText>(m_fn[GetHost]);
    return f ? kopie(f()) : QString();
}

void TLigawebModul::ClientSetzen(const QByteArray &schluessel)
{
    if (auto f = reinterpret_cast<TSchluessel>(m_fn[SetClient]))
        f(schluessel.constData());
}

int TLigawebModul::Zahl(Funktion f)
{
    auto z = reinterpret_cast<TZahl>(m_fn[static_cast<std::size_t>(f)]);
    return z ? z() : 0;
}

bool TLigawebModul::Text(Funktion f, QString &text, int spieler)
{
    void *p = m_fn[static_cast<std::size_t>(f)];
    if (!p)
        return false;
    // Index 0 is already a player, so only a negative value selects the call without an argument.
    const char *t = spieler < 0 ? reinterpret_cast<TText>(p)() : reinterpret_cast<TTextIndex>(p)(spieler);
    if (!t)
        return false;
    text = kopie(t);
    return true;
}

void TLigawebModul::Setzen(Funktion f, int spieler, int satz, int wert)
{
    if (auto s = reinterpret_cast<TSetzen>(m_fn[static_cast<std::size_t>(f)]))
        s(spieler, satz, wert);
}
