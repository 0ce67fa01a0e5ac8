#include "app/main/bahnschaltungdienst.h"

#include "app/main/zeitgeber.h"
#include "app/ports.h"
#include "club/belegungsplan.h"
#include "club/relaisschnittstellen.h"
#include "data/db/datenbank.h"
#include "foundation/dialoghook.h"

namespace {

class TBahnschaltungDienst : public IBahnschaltung {
public:
    void SchaltzeitenTag(const QDate &tag) override
    {
        if (Datenbank)
            ::SchaltzeitenTag(*Datenbank, tag, Schaltplan().Ein, Schaltplan().Aus);
    }
    void RelaisSenden(int port, const QString &muster) override
    {
        QString fehler;
        if (!m_ports.Senden(port, muster, &fehler))
            HinweisZeigen(fehler);
    }
    void SchalterAnzeigen() override {}
    void SchnittstelleEinstellen(int port) override { m_ports.Einstellen(port); }
    void Zeigen() override { NichtVerfuegbar(QStringLiteral("Das Fenster \"Bahnen schalten\"")); }

private:
    TRelaisSchnittstellen m_ports;
};

} // namespace

void BahnschaltungInstallieren()
{
    static TBahnschaltungDienst dienst;
    Bahnschaltung.Setzen(&dienst);
}
