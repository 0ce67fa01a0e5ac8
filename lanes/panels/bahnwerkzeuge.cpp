/*
 * Creates the correction and control windows and registers the lanes window; on release only the
 * first two are freed here.
 */
#include "lanes/panels/bahnwerkzeuge.h"

#include "lanes/panels/bahnen.h"
#include "lanes/panels/korrektur.h"
#include "lanes/panels/steuerung.h"

void BahnwerkzeugeAnlegen(QWidget *hauptfenster, QWidget *arbeitsbereich)
{
    KorrekturAnlegen(hauptfenster);
    SteuerungenAnlegen(hauptfenster);
    BahnenfensterRegistrieren(arbeitsbereich);
}

void BahnwerkzeugeFreigeben()
{
    KorrekturFreigeben();
    SteuerungenFreigeben();
}
