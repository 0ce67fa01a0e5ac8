// The start's heap reserve on huge pages, and the usual small steps after the start.
#include "app/main/startspeicher.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

bool grosseSeitenAufAnfrage()
{
    QFile f(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray t = f.readAll();
    return t.contains("[madvise]") || t.contains("[always]");
}

// Bytes of the heap's mappings marked for huge pages.
long long markierteHalde()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long long summe = 0;
    bool halde = false;
    unsigned long long anfang = 0, ende = 0;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        if (zeile.contains('-') && zeile.contains(" rw") && !zeile.startsWith("VmFlags")) {
            halde = zeile.endsWith("[heap]");
            const QList<QByteArray> teile = zeile.split(' ').first().split('-');
            if (teile.size() == 2) {
                anfang = teile[0].toULongLong(nullptr, 16);
                ende = teile[1].toULongLong(nullptr, 16);
            }
        } else if (halde && zeile.startsWith("VmFlags:") && zeile.contains(" hg")) {
            summe += static_cast<long long>(ende - anfang);
        }
    }
    return summe;
}

TEST(Startspeicher, ReserveAufGrossenSeitenUndDanachWiederKleineSchritte)
{
    if (!grosseSeitenAufAnfrage())
        GTEST_SKIP() << "der Kern gibt keine großen Seiten auf Anfrage";
    StartspeicherVorbereiten();
    EXPECT_GE(markierteHalde(), 16ll << 20);

    // the reserve serves the start's blocks without further growth of the heap
    char *vorher = static_cast<char *>(sbrk(0));
    std::vector<void *> bloecke;
    for (int i = 0; i < 100; ++i)
        bloecke.push_back(std::malloc(64 * 1024));
    EXPECT_EQ(static_cast<char *>(sbrk(0)), vorher);
    for (void *b : bloecke)
        std::free(b);

    // after the start the free top of the heap goes back to the system
    StartspeicherFreigeben();
    EXPECT_LT(static_cast<char *>(sbrk(0)), vorher - (8 << 20));
}

} // namespace
