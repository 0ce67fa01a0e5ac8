/*
 * Connects the service page and the info window to the rest of the program through small adapter
 * objects. Each adapter implements a port interface and passes the call on to a window, the update
 * check or the lane bus; ServicePortsInstallieren hands the adapters' addresses to the ports. The
 * lane log and the remote-maintenance window are built here on first use and then kept, so the
 * service page and the remote-maintenance window toggle the same log window.
 */
#include "app/main/serviceverdrahtung.h"

#include "app/main/programmstart.h"
#include "app/ports.h"
#include "comms/service/service.h"
#include "foundation/bahnzustand.h"
#include "foundation/cp1252.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/info.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/anlagentest.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/cards/chipkarte.h"
#include "lanes/log/protokoll.h"
#include "lanes/remote/fernwartungsfenster.h"

namespace {

// Shows a hidden window and brings it to the front, or hides a visible one; visibility is read
// again after the change to tell the two cases apart.
QWidget *umschalten(QWidget *w)
{
    w->setVisible(!w->isVisible());
    if (w->isVisible())
        w->raise();
    return w;
}

TProtokoll &protokollfenster()
{
    // The static pointer is filled by the first call, so the window costs nothing until someone
    // asks for it and later calls get the same one.
    static TProtokoll *p = [] {
        auto *f = new TProtokoll(BahnProtokoll());
        f->setWindowFlag(Qt::Window);
        f->move(595, 180);
        return f;
    }();
    return *p;
}

TFernwartung &fernwartungsfenster()
{
    static TFernwartung *f = [] {
        auto *w = new TFernwartung(HttpTransportErzeugen());
        w->setWindowFlag(Qt::Window);
        // The remote-maintenance window gets its log toggle as a function, so the log is built
        // only when that function is first called.
        w->ProtokollfensterUmschalten = [] { umschalten(&protokollfenster()); };
        return w;
    }();
    return *f;
}

class TServiceKomm : public IService {
public:
    void Zeigen() override
    {
        TService &s = ServiceFenster();
        BildschirmMitte(&s);
        ModalZeigen(&s);
    }
};

class TServiceUmgebungKomm : public IServiceUmgebung {
public:
    void InfoPruefen() override { Aktualisierung->InfoPruefen(); }
    bool InternetErreichbar() override { return Aktualisierung->InternetErreichbar(); }
    void UpdateAnbieten() override { Aktualisierung->UpdateAnbieten(); }
    void ProtokollUmschalten() override
    {
        TProtokoll &p = protokollfenster();
        // A hidden log goes back to its starting position before it reappears, even if the user
        // had moved it; a visible one is about to be hidden and stays put.
        if (!p.isVisible())
            p.move(595, 180);
        umschalten(&p);
    }
    void FernwartungUmschalten() override { umschalten(&fernwartungsfenster()); }
};

// The lanes' answers go to the service page while its installation test runs.
class TAnlagentestKomm : public IAnlagentestAnzeige {
public:
    void Antwort(int bahn, int laenge, const TBahnDaten &daten) override { ServiceFenster().Antwort(bahn, laenge, daten); }
    void Zeile(const QString &zeile) override { ServiceFenster().Zeile(zeile); }
};

// The lane-bus, card and lane-control states of the info window.
class TInfoStatusKomm : public IInfoStatus {
public:
    TInfoStatus Status() override
    {
        TInfoStatus s;
        s.CanStatus = CanZustand.StatusText;
        s.KarteStatus = Chipkartenstatus;
        if (!BahnKundennummer.isEmpty())
            s.Kunde = cp1252::decode(BahnKundennummer).left(5);
        // The first lane with either version text supplies both fields. If lanes 1 and 2 are empty
        // and lane 3 has only a Steuerung text, Kommunikation stays empty and lane 4 is not looked
        // at.
        for (int n = 1; n <= 16; ++n) {
            const TBahnVersion &v = BahnVersionen[n];
            if (v.Steuerung.isEmpty() && v.Kommunikation.isEmpty())
                continue;
            s.Steuerung = cp1252::decode(v.Steuerung).trimmed().left(13);
            s.Kommunikation = cp1252::decode(v.Kommunikation).trimmed().left(13);
            break;
        }
        return s;
    }
    // [14] to the first switched-on lane: the lane controls report their versions
    void VersionAnfragen() override
    {
        // One request is enough, so the loop ends at the first hit; with no lane switched on
        // nothing is sent.
        for (int n = 1; n <= BahnEinst.bahnenAnzahl(); ++n)
            if (Bahnen[n].Ein) {
                BahnNachrichtSenden1(n, 14);
                return;
            }
    }
};

} // namespace

IService &ServiceKomm()
{
    static TServiceKomm komm;
    return komm;
}

void ServicePortsInstallieren()
{
    // The ports are given addresses, so the adapters are static and outlive this function.
    Service.Setzen(&ServiceKomm());
    static TServiceUmgebungKomm umgebung;
    ServiceUmgebung.Setzen(&umgebung);
    static TAnlagentestKomm anlagentest;
    AnlagentestAnzeige.Setzen(&anlagentest);
    static TInfoStatusKomm infostatus;
    InfoStatus.Setzen(&infostatus);
}

void ServiceStartobjekteRegistrieren()
{
    // Called for its effect alone: it has the window built in its place in the start order.
    StartobjektRegistrieren(QStringLiteral("TService"), [] { ServiceFenster(); });
}
