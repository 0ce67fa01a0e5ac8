#include "foundation/ui/datenimport.h"
#include "foundation/dialoghook.h"

namespace {
TDatenImport &hook()
{
    static TDatenImport f;
    return f;
}
} // namespace

void DatenImportSetzen(TDatenImport f)
{
    hook() = std::move(f);
}

bool DatenImportAusfuehren(const QStringList &auswahl, TImportErgebnis &ergebnis)
{
    if (!hook()) {
        HinweisZeigen(QStringLiteral("Der Datenimport ist in diesem Programm nicht verfügbar !"));
        return false;
    }
    return hook()(auswahl, ergebnis);
}
