/*
 * Passes an import request to the object behind the DatenImport port; the fallback shows a notice
 * and returns false, result untouched.
 */
#include "foundation/ui/datenimport.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/ports.h"

bool TDatenImportFehlt::Importieren(const QStringList &, TImportErgebnis &)
{
    HinweisZeigen(QStringLiteral("Der Datenimport ist in diesem Programm nicht verfügbar !"));
    return false;
}

bool DatenImportAusfuehren(const QStringList &auswahl, TImportErgebnis &ergebnis)
{
    return DatenImport->Importieren(auswahl, ergebnis);
}
