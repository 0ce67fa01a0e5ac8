#include "app/main/clubdienste.h"

#include "app/main/adressdienste.h"
#include "app/main/aufgabendienste.h"
#include "app/main/hauptfenster.h"
#include "club/adressgruppe.h"
#include "club/aufgaben.h"
#include "club/clubdaten.h"
#include "club/erinnerung.h"
#include "club/vereine.h"
#include "data/db/datenbank.h"
#include "data/db/termine.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/lldrucken.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Shows the reminder window with the rows; the main window's reminder timer rests meanwhile
// and runs again afterwards when a reminder window around the time is set.
void erinnerungZeigen(const QList<TErinnerungZeile> &zeilen)
{
    if (zeilen.isEmpty() || !Erinnerung)
        return;
    Erinnerung->Fuellen(zeilen);
    if (Main)
        Main->TimerErinnerung.stop();
    ModalZeigen(Erinnerung);
    if (Main && (TerminVor > 0 || TerminNach > 0))
        Main->TimerErinnerung.start();
}

// The club prints: the binding reads the club window's fields and logo as they stand.
class TClubdruckBericht : public IClubdruck {
public:
    void Ausgeben(const QString &projekt, TAdressAusgabe wie, const QString &titel) override
    {
        TClubfensterDaten daten;
        if (const TClubdaten *f = Clubfenster()) {
            daten.Club = f->ClubSchreiben().Club;
            daten.Logo = f->Logo();
        }
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = QStringLiteral("Club");
        ll.Clubfenster = Clubfenster() ? &daten : nullptr;
        KarteAusgeben(projekt, wie, titel);
        ll.Clubfenster = nullptr;
    }
};

} // namespace

// A failing check runs on the timer: its message goes to the status line, not into a box each minute.
void TTermineDienst::ErinnerungenPruefen()
{
    if (!Datenbank)
        return;
    QList<TErinnerungZeile> zeilen;
    try {
        zeilen = ErinnerungenFaellig(*Datenbank, Uhr::jetzt(), TerminVor, TerminNach);
    } catch (const TDatenbankFehler &e) {
        if (Main)
            Main->StatusTextSetzen(e.Text());
        return;
    }
    erinnerungZeigen(zeilen);
}

void TTermineDienst::AlteTermineLoeschen(int tage)
{
    if (Datenbank)
        ::AlteTermineLoeschen(*Datenbank, tage, Uhr::heute());
}

void TTermineDienst::TermineHeuteZeigen()
{
    if (Datenbank)
        erinnerungZeigen(TermineHeute(*Datenbank, Uhr::heute()));
}

void TTermineDienst::TermineBereinigen(const QString &gruppe, bool verstrichen, bool erledigt)
{
    if (Datenbank)
        ::TermineBereinigen(*Datenbank, gruppe, verstrichen, erledigt, Uhr::heute());
}

QString TTermineDienst::AufgabenGruppe() { return AufgabenGruppeAnzeigen(); }

// The menu shows the lists as plain editors, centred and modal, without a caller's targets.
void TStammlistenDienst::AdressgruppenZeigen()
{
    AdressgruppeAnlegen(Main);
    Adressgruppe->Zielfeld = nullptr;
    Adressgruppe->NameLabel = nullptr;
    Adressgruppe->ArtLabel = nullptr;
    Adressgruppe->Zielliste = nullptr;
    Adressgruppe->UebernehmenZeigen(false);
    Adressgruppe->FormActivate();
    ModalZeigen(Adressgruppe);
}

void TStammlistenDienst::VereineZeigen()
{
    VereineAnlegen(Main);
    Vereine->Zielfeld = nullptr;
    Vereine->NummerEdit = nullptr;
    Vereine->Zielliste = nullptr;
    Vereine->UebernehmenZeigen(false);
    Vereine->FormActivate();
    ModalZeigen(Vereine);
}

void ClubdiensteInstallieren()
{
    static TTermineDienst termine;
    Termine.Setzen(&termine);
    static TStammlistenDienst stammlisten;
    Stammlisten.Setzen(&stammlisten);
    static TClubdruckBericht clubdruck;
    Clubdruck.Setzen(&clubdruck);
    ClubdatenRegistrieren(Datenbank);
}
