/*
 * Adapters between the program's ports and the address, booking and player windows, the mail job
 * and the report printing. AdressdiensteInstallieren puts static adapter objects into the ports,
 * so callers reach these services through interfaces. The adapters hold no data: they look up the
 * open window, the database or the current slot when a call arrives. Record prints go through the
 * shared object from LLDrucken(), whose form kind and data source have to be set before
 * KarteAusgeben runs.
 */
#include "app/main/adressdienste.h"

#include "app/main/aufgabendienste.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfenster.h"
#include "app/ports.h"
#include "club/adressbuch.h"
#include "club/belegung.h"
#include "club/kindausgabe.h"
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
#include <QFile>

namespace {

// The window is looked up anew for each call instead of being kept as a pointer; while
// Adressfenster() gives null, the calls do nothing.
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
    // The "::" reaches the global flag, because inside the class the plain name means this method.
    bool SpeichernWeiter() override { return ::SpeichernWeiter; }
    void SpeichernWeiterSetzen(bool an) override
    {
        ::SpeichernWeiter = an;
        // The flag is set even without a main window. With one, both actions are brought in line
        // with it, and a name that is not registered is skipped.
        if (Main)
            for (const char *n : {"MSpeichernWeiter", "MSpeichernWeiter1"})
                if (auto a = Main->Aktionen.find(QString::fromLatin1(n)); a != Main->Aktionen.end()) {
                    // Checkable comes first, since a QAction shows a check mark only when it is
                    // checkable.
                    a->second->setCheckable(true);
                    a->second->setChecked(an);
                }
    }
    // Without "::" the method would call itself without end.
    bool NaechsteMarkierung() override { return ::NaechsteMarkierung(); }
};

class TAdressMailDienst : public IAdressMail {
public:
    void Senden(const TAdressMail &m) override
    {
        // The file name is copied before the job is emptied, so that it survives
        // EmailAuftragLeeren and can be put back when m.Mailtext asks for it.
        const QString mailtext = EmailAuftragDaten().Mailtextdatei;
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
        if (m.Mailtext) {
            a.Mailtextdatei = mailtext;
            a.Nachricht = MailtextZeilen(mailtext);
        }
        a.Serienmail = m.Serienmail;
        // A serial mail goes to the form even when EmailStandard is 2; the mail program is used
        // for single mails alone.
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
        // Without a database the call returns and nothing is stored.
        if (Datenbank)
            SlotSpielerSpeichern(*Datenbank, slot);
    }
};

// A record print of kind `art` whose values come from `felder`: print, preview or designer.
void adressformAusgeben(const QString &art, const QString &projekt, TAdressAusgabe wie, const QString &titel,
                        TAdressfelder felder)
{
    // This is the shared print object, so form kind and field source stay set after the call until
    // the next print replaces them.
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = art;
    ll.Adressfenster = std::move(felder);
    KarteAusgeben(projekt, wie, titel, art == QLatin1String("AlleAdressen"));
}

// The address prints: the report binding reads the shown address from the window.
class TAdressdruckBericht : public IAdressdruck {
public:
    void Ausgeben(const QString &art, const QString &projekt, TAdressAusgabe wie, const QString &titel) override
    {
        // The lambda captures nothing and asks for the window at each column, so it stays valid
        // inside the shared print object after this call; with the window closed it yields empty
        // text.
        adressformAusgeben(art, projekt, wie, titel, [](const QString &spalte) {
            const TAdressen *f = Adressfenster();
            return f ? f->Felder().Text(spalte) : QString();
        });
    }
};

// The booking window's prints: the fax card on the booking's contact data, the plan's list
// project in the designer with a report that declares nothing.
class TBelegungsdruckBericht : public IBelegungsdruck {
public:
    void Fax(TAdressAusgabe wie, const QString &titel) override
    {
        // Same form kind as an address card, but the columns are answered by the booking window,
        // again looked up per read.
        adressformAusgeben(QStringLiteral("Adresse"), QStringLiteral("AdresseFax.crd"), wie, titel,
                           [](const QString &spalte) {
                               const TBelegung *f = Belegungsfenster();
                               return f ? f->Adressfeld(spalte) : QString();
                           });
    }
    void PlanFormular() override
    {
        // The folder is created before the designer gets a path in it. An empty FormularDir
        // creates nothing, and QDir then stands for the current directory.
        if (!FormularDir.isEmpty())
            QDir().mkpath(FormularDir);
        // A local print object keeps the form kind and data of the shared one out of this designer
        // call.
        TLLDrucken eigene;
        const QString projekt = QStringLiteral("Spielplan.lst");
        eigene.Gestalten(QDir(FormularDir).filePath(projekt), ProjektartAusDatei(projekt),
                         QStringLiteral("Formular Spielplan"), Main);
    }
};

// The start receipt of the popup's player.
class TStartbelegBericht : public IStartbeleg {
public:
    void Drucken(int slot, int spieler, QWidget *eltern) override
    {
        // The range test stands first because the slot is the index into WettkBelegt; slots count
        // from 1.
        if (slot < 1 || slot > AnzahlSlots || !WettkBelegt[slot])
            return;
        TWettkDef &w = WettkDaten(slot);
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = QStringLiteral("Startbeleg");
        ll.Wettk = &w;
        ll.Spieler = &w.Spieler[spieler];
        KarteAusgeben(QStringLiteral("Startbeleg.crd"), TAdressAusgabe::Drucken, QStringLiteral("drucke Startbeleg"), false,
                      eltern);
        // Both pointers lead into the slot's data, so they are taken back once the card is out and
        // the shared object does not hold them any longer.
        ll.Spieler = nullptr;
        ll.Wettk = nullptr;
    }
    void Formular(QWidget *eltern) override
    {
        // Designing sets the form kind but neither competition nor player.
        LLDrucken().Formularart = QStringLiteral("Startbeleg");
        KarteAusgeben(QStringLiteral("Startbeleg.crd"), TAdressAusgabe::Formular, QStringLiteral("Startbeleg"), false,
                      eltern);
    }
};

// The player data popup of a slot's player (list position), and of a row of the current slot's
// window: a competition's row goes through its starter list. With a name field it is that
// field's drop-down.
class TSpielerdatenPopup : public ISpielerdatenFenster, public ISpielerdatenFormular {
public:
    void Zeigen(int slot, int spieler) override { SpielerdatenZeigen(Datenbank, slot, spieler); }
    void Aufklappen(int slot, int spieler, QWidget *feld) override { SpielerdatenZeigen(Datenbank, slot, spieler, feld); }
    bool Zeigen(int zeile) override { return Aufklappen(zeile, nullptr); }
    bool Aufklappen(int zeile, QWidget *feld) override
    {
        TWettkDef *w = AktWettk();
        if (!w || zeile < 1 || zeile > MaxStarter)
            return false;
        int spieler = zeile;
        // Example: in an Einzelwettbewerb, row 3 with Spielerliste[3] = 12 opens player 12. An
        // entry outside 1 to MaxStarter leaves the row number 3 as the player.
        if (w->Art == TWettkArt::Einzelwettbewerb && w->Spielerliste[zeile] >= 1 && w->Spielerliste[zeile] <= MaxStarter)
            spieler = w->Spielerliste[zeile];
        return SpielerdatenZeigen(Datenbank, AktWettkNr, spieler, feld);
    }
};

} // namespace

// The adapters are static because the ports receive their addresses and use them long after this
// function has returned. One popup object serves two ports, as it implements both interfaces.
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
    static TBelegungsdruckBericht belegungsdruck;
    Belegungsdruck.Setzen(&belegungsdruck);
    static TStartbelegBericht startbeleg;
    Startbeleg.Setzen(&startbeleg);
    static TSpielerdatenPopup popup;
    SpielerdatenFenster.Setzen(&popup);
    SpielerdatenFormular.Setzen(&popup);
    AdressenRegistrieren(Datenbank);
}
