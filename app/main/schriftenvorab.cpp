#include "app/main/schriftenvorab.h"
#include "data/settings/ableitungen.h"
#include "foundation/state.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

struct TFaden {
    std::thread Faden;
    void abwarten()
    {
        if (Faden.joinable())
            Faden.join();
    }
    ~TFaden() { abwarten(); }
};

TFaden &faden()
{
    static TFaden f;
    return f;
}

} // namespace

void SchriftenVorabLaden()
{
    TFaden &f = faden();
    if (f.Faden.joinable())
        return;
    // FcInit loads the configuration once for the process; a later call returns at once.
    f.Faden = std::thread([] { FcInit(); });
}

void SchriftenVorabAbwarten()
{
    faden().abwarten();
}

void SchriftenDerEinstellungenLaden()
{
    for (const TFontDef *schrift : {&RegieFont, &TabelleFont, &MenuFont})
        if (!schrift->Name.isEmpty())
            QFontMetrics(SchriftNachQFont(*schrift)).height();
}
