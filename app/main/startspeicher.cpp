#include "app/main/startspeicher.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t Vorrat = std::size_t{32} << 20;
constexpr std::uintptr_t GrosseSeite = std::uintptr_t{2} << 20;
constexpr int UeblicherVorrat = 128 * 1024;

char *haldenende() { return static_cast<char *>(sbrk(0)); }

} // namespace

void StartspeicherVorbereiten()
{
    char *vorher = haldenende();
    if (vorher == reinterpret_cast<char *>(-1) || mallopt(M_TOP_PAD, static_cast<int>(Vorrat)) != 1)
        return;
    // blocks below the mapping threshold until the heap grows, by the reserve
    void *bloecke[64];
    int n = 0;
    while (n < 64 && haldenende() == vorher)
        bloecke[n++] = std::malloc(64 * 1024);
    while (n > 0)
        std::free(bloecke[--n]);
    const auto anfang = (reinterpret_cast<std::uintptr_t>(vorher) + GrosseSeite - 1) & ~(GrosseSeite - 1);
    const auto ende = reinterpret_cast<std::uintptr_t>(haldenende());
    // a kernel without huge pages refuses it: the heap stays as it is
    if (ende > anfang + GrosseSeite)
        madvise(reinterpret_cast<void *>(anfang), ende - anfang, MADV_HUGEPAGE);
}

void StartspeicherFreigeben()
{
    mallopt(M_TOP_PAD, UeblicherVorrat);
    malloc_trim(UeblicherVorrat);   // what the start left of the reserve goes back to the system
}
