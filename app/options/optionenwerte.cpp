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

namespace {

// One page's rows in the loading direction: no controls are touched.
template <class S>
void laden(TFeldtabelle &t, TOptionenWerte &w)
{
    typename S::Felderart ohneFenster;
    S::Felder(t, ohneFenster, w);
}

}  // namespace

QString ZeichenOderVorgabe(const QString &text, const QString &vorgabe)
{
    return text.isEmpty() ? vorgabe : text.left(1);
}

TOptionenWerte OptionenWerteLaden()
{
    TOptionenWerte w;
    TFeldtabelle t(ERichtung::Laden);
    laden<TSeiteAllgemein>(t, w);
    laden<TSeiteAnsicht>(t, w);
    laden<TSeiteVorwahl>(t, w);
    laden<TSeiteAnzeige>(t, w);
    laden<TSeiteBahnsteuerung>(t, w);
    laden<TSeiteBahnverbindung>(t, w);
    laden<TSeiteErgebnisdrucker>(t, w);
    laden<TSeiteSystem>(t, w);
    laden<TSeiteProgramme>(t, w);
    laden<TSeiteFormulare>(t, w);
    laden<TSeiteInternet>(t, w);
    laden<TSeiteZeit>(t, w);
    laden<TSeiteEmail>(t, w);
    laden<TSeiteTelefon>(t, w);
    laden<TSeiteBluetooth>(t, w);
    laden<TSeiteInternational>(t, w);
    laden<TSeiteServer>(t, w);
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
