#pragma once
// Off-by-default timing trace across the programs on one PC: when VARNIX_ZEITSPUR names a
// file, every Zeitspur() call appends one line "<ns of CLOCK_MONOTONIC> <pid> <event> <value>"
// to it (one write each, so the programs and threads may share the file). Without the
// variable a call is one test of a cached descriptor.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zeitspur_detail {
inline int datei()
{
    static const int fd = [] {
        const char *pfad = std::getenv("VARNIX_ZEITSPUR");
        return pfad && *pfad ? ::open(pfad, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    return fd;
}
} // namespace zeitspur_detail

inline bool ZeitspurAn() { return zeitspur_detail::datei() >= 0; }

inline void Zeitspur(const char *ereignis, long wert = 0)
{
    const int fd = zeitspur_detail::datei();
    if (fd < 0)
        return;
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    char zeile[128];
    const int n = std::snprintf(zeile, sizeof zeile, "%lld %d %s %ld\n",
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec,
                                static_cast<int>(::getpid()), ereignis, wert);
    if (n > 0 && n < static_cast<int>(sizeof zeile))
        [[maybe_unused]] const auto geschrieben = ::write(fd, zeile, static_cast<size_t>(n));
}
