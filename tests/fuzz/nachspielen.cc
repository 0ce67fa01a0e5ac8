// The replay of a fuzz target as ordinary tests: every file of its seed corpus and of its
// regression inputs goes through the target once (the sanitizer build checks each run).
#include "fuzzziel.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TFuzzFunktion FuzzZiel();
TSaatFunktion FuzzSaat();

namespace {

// The files of a folder below tests/fuzz/<art>/<target>/, sorted by name; with FUZZ_NUR set
// only those whose name contains it (to measure one input: FUZZ_NUR=name /usr/bin/time -v ...).
QStringList dateien(const char *art)
{
    QStringList l;
    const QString nur = QString::fromLocal8Bit(qgetenv("FUZZ_NUR"));
    QDirIterator it(QStringLiteral(FUZZ_QUELLEN "/%1/" FUZZ_NAME).arg(QLatin1String(art)), QDir::Files);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (nur.isEmpty() || QFileInfo(pfad).fileName().contains(nur))
            l << pfad;
    }
    l.sort();
    return l;
}

void nachspielen(const QStringList &liste)
{
    ASSERT_TRUE(FuzzZiel());
    for (const QString &pfad : liste) {
        SCOPED_TRACE(pfad.toStdString());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(FuzzZiel()(reinterpret_cast<const std::uint8_t *>(d.constData()), static_cast<std::size_t>(d.size())), 0);
        ::testing::Test::RecordProperty(QFileInfo(pfad).fileName().toStdString(), static_cast<int>(t.elapsed()));
    }
}

} // namespace

// With KORPUS_SCHREIBEN set the seed corpus is written again first, into that folder or, for
// KORPUS_SCHREIBEN=1, into korpus/<target>/.
TEST(FuzzNachspielen, Korpus)
{
    const QByteArray schreiben = qgetenv("KORPUS_SCHREIBEN");
    if (!schreiben.isEmpty()) {
        ASSERT_TRUE(FuzzSaat());
        FuzzSaat()(schreiben == "1" ? QStringLiteral(FUZZ_QUELLEN "/korpus/" FUZZ_NAME) : QString::fromLocal8Bit(schreiben));
    }
    const QStringList l = dateien("korpus");
    EXPECT_TRUE(!l.isEmpty() || qEnvironmentVariableIsSet("FUZZ_NUR")) << "kein Korpus für " FUZZ_NAME;
    nachspielen(l);
}

TEST(FuzzNachspielen, Regression)
{
    nachspielen(dateien("regression"));
}
