#include "app/options/optionenwerte.h"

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

#include <tuple>

QString ZeichenOderVorgabe(const QString &text, const QString &vorgabe)
{
    return text.isEmpty() ? vorgabe : text.left(1);
}

TOptionenWerte OptionenWerteLaden()
{
    TOptionenWerte w;
    SeiteAbgleichen<TSeiteAllgemein>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteAnsicht>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteVorwahl>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteAnzeige>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteBahnsteuerung>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteBahnverbindung>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteErgebnisdrucker>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteSystem>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteProgramme>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteFormulare>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteInternet>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteZeit>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteEmail>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteTelefon>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteBluetooth>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteInternational>(ERichtung::Laden, w);
    SeiteAbgleichen<TSeiteServer>(ERichtung::Laden, w);
    return w;
}

bool BahnseitenGeaendert(const TOptionenWerte &a, const TOptionenWerte &b)
{
    auto bahn = [](const TOptionenWerte &w) {
        return std::tie(w.BahnenAnzahlIndex, w.Steuerung, w.PcVerbund, w.PcEinheitIndex, w.WurfzeitBahn,
                        w.Wurfzeit, w.WurfnrBahn, w.WurffehlerBahnw, w.AutomBahnw, w.AutomBahnwZeit,
                        w.TimeoutSpielende, w.Autotext);
    };
    auto can = [](const TOptionenWerte &w) {
        return std::tie(w.CanBusKarte, w.CanBusEinheit, w.CanBusTakt, w.Btr0, w.Btr1, w.Sendetimer,
                        w.Empfangstimer, w.Sendeart, w.Testmodus, w.TcpVerwenden, w.TcpBahnen);
    };
    auto drucker = [](const TOptionenWerte &w) {
        return std::tie(w.DrStatus, w.DrEinschalten, w.DrOn, w.DrWurfblatt, w.DrZweiBahnen, w.DrZentral,
                        w.DrSparmodus, w.DrKopf, w.DrFuss, w.DrBahndrucker, w.DrGrafik, w.Kopien);
    };
    return bahn(a) != bahn(b) || can(a) != can(b) || drucker(a) != drucker(b);
}
