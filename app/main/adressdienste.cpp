#include "app/main/adressdienste.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfenster.h"
#include "app/ports.h"
#include "club/adressbuch.h"
#include "club/spielerdaten.h"
#include "club/spielerspeichern.h"
#include "engine/live/bahnfenstermotor.h"
#include "foundation/state.h"
#include "platform/report/berichtprojekt.h"
#include "printing/lldrucken.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "comms/mail/emailauftrag.h"
#include "comms/mail/emailsenden.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"

#include <QAction>
#include <QDir>

namespace {

class TAdressbuchFenster : public IAdressbuch {
public:
    void FelderLeeren() override
    {
        if (TAdressen *f = Adressfenster())
            f->AdressfelderLeeren();
    }
    void ArtFiltern(const QString &adressart) override
    {
        if (TAdressen *f = Adressfenster())
            f->AdressartFiltern(adressart);
    }
    void AdresseNeu() override
    {
        if (TAdressen *f = Adressfenster())
            f->AdresseNeu();
    }
};

class TAdressbuchRahmenHaupt : public IAdressbuchRahmen {
public:
    bool SpeichernWeiter() override { return ::SpeichernWeiter; }
    void SpeichernWeiterSetzen(bool an) override
    {
        ::SpeichernWeiter = an;
        if (Main)
            for (const char *n : {"MSpeichernWeiter", "MSpeichernWeiter1"})
                if (auto a = Main->Aktionen.find(QString::fromLatin1(n)); a != Main->Aktionen.end()) {
                    a->second->setCheckable(true);
                    a->second->setChecked(an);
                }
    }
    bool NaechsteMarkierung() override { return ::NaechsteMarkierung(); }
};

class TAdressMailDienst : public IAdressMail {
public:
    void Senden(const TAdressMail &m) override
    {
        EmailAuftragLeeren();
        TEmailAuftrag &a = EmailAuftragDaten();
        a.Absendername = m.Absendername;
        a.Absenderadresse = m.Absenderadresse;
        a.An = m.An;
        a.CC.clear();
        a.BCC = m.Bcc;
        a.Betreff.clear();
        a.Anhaenge.clear();
        a.Nachricht.clear();
        a.Serienmail = m.Serienmail;
        if (EmailStandard == 2 && !m.Serienmail) {
            a.Elternfenster = Main;
            EmailProgrammSenden();
        } else {
            EmailFormularZeigen(m.An);
        }
    }
};

class TSpielerSpeichernDienst : public ISpielerSpeichern {
public:
    void Speichern(int slot) override
    {
        if (Datenbank)
            SlotSpielerSpeichern(*Datenbank, slot);
    }
};

// The address prints: the report binding reads the shown address from the window.
class TAdressdruckBericht : public IAdressdruck {
public:
    void Ausgeben(const QString &art, const QString &projekt, TAdressAusgabe wie, const QString &titel) override
    {
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = art;
        ll.Titel = titel;
        ll.Bezeichnung.clear();
        ll.Adressfenster = [](const QString &spalte) {
            const TAdressen *f = Adressfenster();
            return f ? f->Felder().Text(spalte) : QString();
        };
        DatensatzdruckAusgeben(ll, projekt, wie, titel, art == QLatin1String("AlleAdressen"));
    }
};

// The player data popup of a slot's player (list position), and of a row of the current slot's
// window: a competition's row goes through its starter list.
class TSpielerdatenPopup : public ISpielerdatenFenster, public ISpielerdatenFormular {
public:
    void Zeigen(int slot, int spieler) override { SpielerdatenZeigen(Datenbank, slot, spieler); }
    bool Zeigen(int zeile) override
    {
        TWettkDef *w = AktWettk();
        if (!w || zeile < 1 || zeile > MaxStarter)
            return false;
        int spieler = zeile;
        if (w->Art == TWettkArt::Einzelwettbewerb && w->Spielerliste[zeile] >= 1 && w->Spielerliste[zeile] <= MaxStarter)
            spieler = w->Spielerliste[zeile];
        return SpielerdatenZeigen(Datenbank, AktWettkNr, spieler);
    }
};

} // namespace

void DatensatzdruckAusgeben(TLLDrucken &ll, const QString &projekt, TAdressAusgabe wie, const QString &titel, bool serie)
{
    if (wie == TAdressAusgabe::Formular) {
        if (!FormularDir.isEmpty())
            QDir().mkpath(FormularDir);
        ll.Gestalten(QDir(FormularDir).filePath(projekt), ProjektartAusDatei(projekt), titel, Main);
    } else {
        ll.Einzeldruck(projekt, wie == TAdressAusgabe::Vorschau ? TDruckziel::Vorschau : TDruckziel::Drucker, 1,
                       QString(), Main, serie);
    }
}

void AdressdiensteInstallieren()
{
    static TAdressbuchFenster adressbuch;
    Adressbuch.Setzen(&adressbuch);
    static TAdressbuchRahmenHaupt rahmen;
    AdressbuchRahmen.Setzen(&rahmen);
    static TAdressMailDienst mail;
    AdressMail.Setzen(&mail);
    static TSpielerSpeichernDienst spielerSpeichern;
    SpielerSpeichern.Setzen(&spielerSpeichern);
    static TAdressdruckBericht druck;
    Adressdruck.Setzen(&druck);
    static TSpielerdatenPopup popup;
    SpielerdatenFenster.Setzen(&popup);
    SpielerdatenFormular.Setzen(&popup);
    AdressenRegistrieren(Datenbank);
}
