/*
 * Connects the lane switching port to one switching window, shared by the port's calls and the
 * free functions through a single static service. Fenster() creates the window on first demand and
 * then hands out the same one. Sending to a relay and showing the dialog go through it, while
 * refreshing the switches and BahnSchaltenFenster() only use a window that already exists.
 */
#include "app/main/bahnschaltungdienst.h"

#include "app/main/hauptfenster.h"
#include "app/main/zeitgeber.h"
#include "app/ports.h"
#include "club/bahnschalten.h"
#include "club/belegungsplan.h"
#include "club/relaisschnittstellen.h"
#include "data/db/datenbank.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"

#include <QPointer>

namespace {

class TBahnschaltungDienst : public IBahnschaltung {
public:
    void SchaltzeitenTag(const QDate &tag) override
    {
        if (Datenbank)
            ::SchaltzeitenTag(*Datenbank, tag, Schaltplan().Ein, Schaltplan().Aus);
    }
    void RelaisSenden(int port, const QString &muster) override { Fenster().RelaisSenden(port, muster); }
    void SchalterAnzeigen() override
    {
        if (m_fenster && m_fenster->isVisible())
            m_fenster->SchalterAnzeigen();
    }
    void SchnittstelleEinstellen(int port) override { m_ports.Einstellen(port); }
    void Zeigen() override
    {
        // the relay wiring as the options left it
        SchaltungEinstellungenUebernehmen(Schaltplan());
        TBahnSchalten &f = Fenster();
        BildschirmMitte(&f);
        ModalZeigen(&f);
    }

    TBahnSchalten &Fenster()
    {
        // The QPointer becomes null when the main window deletes the dialog, so no dangling
        // pointer is returned.
        if (!m_fenster) {
            // The constructor below is given the lanes of the plan, so the options must be in the
            // plan first.
            SchaltungEinstellungenUebernehmen(Schaltplan());
            m_fenster = new TBahnSchalten(Schaltplan().Bahnen, m_ports, Main);
        }
        return *m_fenster;
    }
    TBahnSchalten *Vorhanden() const { return m_fenster; }

private:
    TRelaisSchnittstellen m_ports;
    // belongs to the main window, which may go before this service
    QPointer<TBahnSchalten> m_fenster;
};

TBahnschaltungDienst &dienst()
{
    static TBahnschaltungDienst d;
    return d;
}

} // namespace

void BahnschaltungInstallieren()
{
    Bahnschaltung.Setzen(&dienst());
}

void BahnSchaltenAnlegen()
{
    dienst().Fenster();
}

TBahnSchalten *BahnSchaltenFenster()
{
    return dienst().Vorhanden();
}
