#include "platform/medien/medien.h"

#include "platform/nachladen/modul.h"

IMedienModul *MedienModul(QString *fehler)
{
    return ModulLaden<IMedienModul>(MedienModuldatei, MedienModulFabrik, fehler);
}
