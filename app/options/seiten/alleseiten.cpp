// The one list of the pages' tables without a window: loading and the club's settings.
#include "app/options/seiten/allgemein.h"
#include "app/options/seiten/ansicht.h"
#include "app/options/seiten/anzeige.h"
#include "app/options/seiten/bahnsteuerung.h"
#include "app/options/seiten/bahnverbindung.h"
#include "app/options/seiten/email.h"
#include "app/options/seiten/ergebnisdrucker.h"
#include "app/options/seiten/formulare.h"
#include "app/options/seiten/international.h"
#include "app/options/seiten/internet.h"
#include "app/options/seiten/programme.h"
#include "app/options/seiten/server.h"
#include "app/options/seiten/system.h"
#include "app/options/seiten/telefon.h"
#include "app/options/seiten/vorwahl.h"
#include "app/options/seiten/zeit.h"

// Runs the field table of each page through t, whose direction decides what happens to the fields.
// A page left out here is neither loaded nor gets its club keys written; the takeover on OK goes
// through separate calls in OptionsCommit, so a new page needs both.
void AlleSeitenAbgleichen(TFeldtabelle &t, TOptionenWerte &w)
{
    SeiteAbgleichen<TSeiteAllgemein>(t, w);
    SeiteAbgleichen<TSeiteAnsicht>(t, w);
    SeiteAbgleichen<TSeiteVorwahl>(t, w);
    SeiteAbgleichen<TSeiteAnzeige>(t, w);
    SeiteAbgleichen<TSeiteBahnsteuerung>(t, w);
    SeiteAbgleichen<TSeiteBahnverbindung>(t, w);
    SeiteAbgleichen<TSeiteErgebnisdrucker>(t, w);
    SeiteAbgleichen<TSeiteSystem>(t, w);
    SeiteAbgleichen<TSeiteProgramme>(t, w);
    SeiteAbgleichen<TSeiteFormulare>(t, w);
    SeiteAbgleichen<TSeiteInternet>(t, w);
    SeiteAbgleichen<TSeiteZeit>(t, w);
    SeiteAbgleichen<TSeiteEmail>(t, w);
    SeiteAbgleichen<TSeiteTelefon>(t, w);
    SeiteAbgleichen<TSeiteBluetooth>(t, w);
    SeiteAbgleichen<TSeiteInternational>(t, w);
    SeiteAbgleichen<TSeiteServer>(t, w);
}

// The set starts with the defaults of TOptionenWerte, and a field with no setting behind it, such
// as InfLoeschen, keeps its default.
TOptionenWerte OptionenWerteLaden()
{
    TOptionenWerte w;
    TFeldtabelle t(ERichtung::Laden);
    AlleSeitenAbgleichen(t, w);
    return w;
}

// Meant for a direction that works from the settings alone: the tables need a value set, so a
// default one is passed and dropped afterwards.
void AlleSeitenAbgleichen(TFeldtabelle &t)
{
    TOptionenWerte ohneDialog;
    AlleSeitenAbgleichen(t, ohneDialog);
}
