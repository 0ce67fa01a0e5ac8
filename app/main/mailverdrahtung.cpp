/*
 * Connects the program's mail and clock ports to the mail functions. The senders share one mail
 * order, EmailAuftragDaten(): they empty it, fill in their fields and then pass it to the default
 * mail program or to the mail form. Installing sets the ports, while the start objects are only
 * registered, as functions to be called later.
 */
#include "app/main/mailverdrahtung.h"

#include "app/main/hauptfenster.h"
#include "app/options/optionenaktionen.h"
#include "app/ports.h"
#include "comms/mail/emailadressen.h"
#include "comms/mail/emailauftrag.h"
#include "comms/mail/emailliste.h"
#include "comms/mail/emailsenden.h"
#include "comms/mail/mailadressbuch.h"
#include "comms/mail/tcpmodul.h"
#include "competitions/common/listendialog.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "app/main/programmstart.h"
#include "foundation/state.h"
#include "lanes/log/protokoll.h"

#include <QApplication>
#include <QLabel>

namespace {

class TMailKomm : public IMail {
public:
    // An unknown name, a missing data module and a database error all give an empty address; other
    // exceptions pass through.
    QString AdresseLesen(const QString &name) override
    {
        TAdressbucheintrag e;
        try {
            if (Datenbank && AdressbuchLesen(*Datenbank, name, e))
                return e.Adresse;
        } catch (const TDatenbankFehler &) {
        }
        return {};
    }
    void AuftragLeeren() override { EmailAuftragLeeren(); }
    void FormularZeigen() override { EmailFormularZeigen(); }
    void ProgrammSenden(QWidget *eltern) override
    {
        // Set before sending, because the order carries the window that owns the mail program's
        // dialogs.
        EmailAuftragDaten().Elternfenster = eltern;
        EmailProgrammSenden();
    }
    void AdressenZeigen() override { EmailAdressenZeigen(); }
    void ListenZeigen() override { EmailListeZeigen(); }
};

class TListenMail : public IEmailAuftrag {
public:
    void Senden(const QString &adresse) override
    {
        // Emptied first, so that no text or attachment of an earlier mail goes along.
        EmailAuftragLeeren();
        TEmailAuftrag &a = EmailAuftragDaten();
        // from the logged-in club
        a.Absendername = AktClub.Kurzname;
        a.Absenderadresse = AktClub.Email;
        a.An = adresse;
        if (EmailStandard > 1) {
            // the list dialog that asked owns the mail program's dialogs
            a.Elternfenster = QApplication::activeModalWidget();
            EmailProgrammSenden();
        } else {
            EmailFormularZeigen(adresse);
        }
    }
};

class TProtokollMailKomm : public IProtokollMailer {
public:
    bool Senden(const TProtokollMail &mail, bool direkt) override
    {
        EmailAuftragLeeren();
        TEmailAuftrag &a = EmailAuftragDaten();
        a.Absendername = mail.Von;
        a.Absenderadresse = mail.Absender;
        // Several recipients become one field, such as "a;b" for a and b.
        a.An = mail.An.join(QLatin1Char(';'));
        a.Betreff = mail.Betreff;
        a.Nachricht = mail.Text;
        a.Anhaenge = mail.Anhaenge;
        // Only the result 1 counts as sent. On the other path true means that the form was opened,
        // not that a mail went out.
        if (direkt)
            return EmailProgrammSenden() == 1;
        EmailFormularZeigen(a.An);
        return true;
    }
};

class TUhrabgleichHaupt : public IUhrabgleich {
public:
    // The date is redrawn whether or not the update succeeded, as the callback ignores its
    // argument.
    void Abgleichen() override { ZeitAbgleichen(TimeHost, TimePort, false, [this](bool) { DatumAnzeigen(); }); }
    void DatumAnzeigen() override
    {
        if (Main && Main->LDatum)
            Main->LDatum->setText(DatumsanzeigeText(Uhr::jetzt()));
    }
};

class TZeitabgleichKomm : public IZeitabgleich {
public:
    TTcpModul Modul;
    void TimerSetzen(bool an, quint32 ms) override { Modul.TimerSetzen(an, ms); }
};

// The port and the start object must work on the same module, so both fetch it here.
TZeitabgleichKomm &zeitabgleich()
{
    static TZeitabgleichKomm z;
    return z;
}

}  // namespace

void MailPortsInstallieren()
{
    static TMailKomm mail;
    Mail.Setzen(&mail);
    static TListenMail listenMail;
    EmailAuftrag.Setzen(&listenMail);
    static TProtokollMailKomm protokoll;
    ProtokollMailer.Setzen(&protokoll);
    Zeitabgleich.Setzen(&zeitabgleich());
    static TUhrabgleichHaupt uhrabgleich;
    Uhrabgleich.Setzen(&uhrabgleich);
    MailTexteAnmelden();
}

void MailStartobjekteRegistrieren()
{
    StartobjektRegistrieren(QStringLiteral("TEmailSenden"), [] { EmailSenden(); });
    StartobjektRegistrieren(QStringLiteral("TTcpModul"), [] { zeitabgleich().Modul.FormCreate(); });
}
