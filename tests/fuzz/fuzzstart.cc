// The shared part of every fuzz program: the registry (one target per program), a scratch
// folder, and for libFuzzer an offscreen application made before the first input.
#include "fuzzziel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {
TFuzzFunktion &ziel()
{
    static TFuzzFunktion z = nullptr;
    return z;
}
TSaatFunktion &saat()
{
    static TSaatFunktion s = nullptr;
    return s;
}
} // namespace

bool FuzzZielEintragen(TFuzzFunktion z)
{
    ziel() = z;
    return true;
}

bool FuzzSaatEintragen(TSaatFunktion s)
{
    saat() = s;
    return true;
}

TFuzzFunktion FuzzZiel() { return ziel(); }
TSaatFunktion FuzzSaat() { return saat(); }

void SaatSchreiben(const QString &ordner, const QString &name, const QByteArray &inhalt)
{
    QDir().mkpath(ordner);
    QFile f(QDir(ordner).filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

QString FuzzOrdner()
{
    static QTemporaryDir ordner;
    return ordner.path();
}

#ifdef VARNIX_LIBFUZZER
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(*argc, *argv);
    return 0;
}
#endif
