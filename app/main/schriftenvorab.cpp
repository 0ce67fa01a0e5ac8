#include "app/main/schriftenvorab.h"
#include "data/settings/ableitungen.h"
#include "foundation/state.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>

#include <fontconfig/fontconfig.h>
#include <thread>
#include <utility>

namespace {

// A start-up thread, joined when it is waited for and at the program's end.
struct TFaden {
    std::thread Faden;
    template <typename F> void starten(F &&arbeit)
    {
        if (!Faden.joinable())
            Faden = std::thread(std::forward<F>(arbeit));
    }
    void abwarten()
    {
        if (Faden.joinable())
            Faden.join();
    }
    ~TFaden() { abwarten(); }
};

TFaden g_schriften;
TFaden g_bildformate;

} // namespace

void SchriftenVorabLaden()
{
    // FcInit loads the configuration once for the process; a later call returns at once.
    g_schriften.starten([] { FcInit(); });
}

void SchriftenVorabAbwarten()
{
    g_schriften.abwarten();
}

void BildformateVorabLaden()
{
    g_bildformate.starten([] {
        // a picture of one pixel without a format name: every module is asked for it
        static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
                                  "\0\0\0\nIDATx\x9c\x63\0\x01\0\0\x05\0\x01\r\n\x2d\xb4\0\0\0\0IEND\xae\x42\x60\x82";
        QByteArray daten = QByteArray::fromRawData(png, sizeof png - 1);
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader(&puffer).read();
    });
}

void BildformateVorabAbwarten()
{
    g_bildformate.abwarten();
}

void SchriftenDerEinstellungenLaden()
{
    for (const TFontDef *schrift : {&RegieFont, &TabelleFont, &MenuFont})
        if (!schrift->Name.isEmpty())
            QFontMetrics(SchriftNachQFont(*schrift)).height();
}
