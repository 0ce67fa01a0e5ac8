/*
 * Puts the ports Telefon and Telefonwahl on the one line object that Tapi() returns, and turns an
 * offered call into a dialog that can lead on to the caller's address. The two port objects hold
 * no state of their own; whether a call is up is asked of the line at each press.
 */
#include "app/main/telefonverdrahtung.h"

#include "app/main/hauptfenster.h"
#include "app/main/programmstart.h"
#include "app/ports.h"
#include "club/adressbuch.h"
#include "comms/telefon/anruf.h"
#include "comms/telefon/tapi.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/listendialog.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/uiumgebung.h"

namespace {

class TTelefonKomm : public ITelefon {
public:
    bool GespraechLaeuft() override { return Tapi().Verbunden(); }
    void Auflegen() override { Tapi().Auflegen(); }
    void Waehlen(const QString &nummer) override { Tapi().Waehlen(nummer); }
};

class TTelefonwahlKomm : public ITelefonwahl {
public:
    void Waehlen(const QString &nummer) override
    {
        // One button both dials and hangs up: while a call is up the number is ignored, so
        // dialling another one takes a second press.
        if (Tapi().Verbunden())
            Tapi().Auflegen();
        else
            Tapi().Waehlen(nummer);
    }
    void Auflegen() override { Tapi().Auflegen(); }
};

// An incoming call: "Aufrufen" opens the caller's address in the address window.
void anrufZeigen(const QString &nummer)
{
    const TAnrufer anrufer = AnruferSuchen(nummer);
    TAnruf fenster(anrufer, Main);
    if (ModalZeigen(&fenster) != QDialog::Accepted || anrufer.Adressnummer.isEmpty())
        return;
    // The address window must be open before the list can be positioned on the caller's NUMMER and
    // the record loaded.
    if (!BefehlAusfuehren(QString::fromLatin1(Befehl::MAdressenAllgemein)))
        return;
    DatenlistePositionieren(QStringLiteral("NUMMER"), anrufer.Adressnummer);
    if (TAdressen *f = Adressfenster())
        f->DatensatzLaden();
}

} // namespace

void TelefonPortsInstallieren()
{
    static TTelefonKomm telefon;
    static TTelefonwahlKomm telefonwahl;
    Telefon.Setzen(&telefon);
    Telefonwahl.Setzen(&telefonwahl);
    // The static initialiser runs once, so installing the ports again does not connect the signal
    // twice and show two dialogs for one call.
    static const bool anrufe = [] {
        QObject::connect(&Tapi(), &TTapi::AnrufAngeboten, &Tapi(), anrufZeigen);
        return true;
    }();
    (void)anrufe;
}

void TelefonStartobjektRegistrieren()
{
    StartobjektRegistrieren(QStringLiteral("TTapi"), [] { Tapi().Erzeugen(); });
}
