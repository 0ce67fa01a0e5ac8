/*
 * Binds the media module's file and factory names to the shared loader.
 */
#include "platform/medien/medien.h"

#include "foundation/modul.h"

IMedienModul *MedienModul(QString *fehler)
{
    return ModulLaden<IMedienModul>(MedienModuldatei, MedienModulFabrik, fehler);
}
