// The mail window's address fields: a recipient or copy picked from the address book (its own
// list or the address-book window as drop-down) and the mailing lists as the list field's drop-down.
#include "comms/mail/emailsenden.h"

#include "comms/mail/emailadressen.h"
#include "comms/mail/emailliste.h"
#include "comms/mail/mailadressbuch.h"
#include "comms/mail/mailplatzhalter.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

// The combo box has just put the entry's name into the edit line; it is replaced by the address
// from the item data. An entry that cannot be read gives an empty subject, which leads to the
// fallback.
void TEmailSenden::adresseGewaehlt(int index)
{
    if (index < 0)
        return;
    const QString name = EEmailAdresse->itemText(index);
    EEmailAdresse->setEditText(EEmailAdresse->itemData(index).toString());
    TAdressbucheintrag e;
    const bool da = m_db && AdressbuchLesen(*m_db, name, e);
    EEmailBetreff->setText(da ? e.Betreff : QString());
    empfaengerUebernommen(name, da ? e.Mailtext : QString());
}

// Reads the subject from the field, so the caller has to put the entry's subject there first. The
// editor is replaced as well: an entry without a mail text leaves it empty.
void TEmailSenden::empfaengerUebernommen(const QString &name, const QString &mailtext)
{
    // the entry's subject, else the slot's or the request's, each through the placeholders
    Mailname = name;
    const TMailQuelle q = AktuelleMailQuelle(Mailname);
    QString betreff = BetreffPlatzhalterErsetzen(EEmailBetreff->text(), q);
    if (betreff.isEmpty())
        betreff = BetreffPlatzhalterErsetzen(AktWettk() ? AktWettk()->EmailBetreff : EmailAuftragDaten().Betreff, q);
    EEmailBetreff->setText(betreff);
    listenmodusBeenden();
    mailtextLaden(mailtext);
}

// The address book is one shared window, so targets and flag are set before each showing and the
// targets are released after it. ModalZeigen() returns once the window is closed.
void TEmailSenden::adressbuchAufklappen(QComboBox *feld)
{
    // the recipient takes the address and the subject; the copy fields append the address
    TEmailAdressen &b = EmailAdressen();
    const bool empfaenger = feld == EEmailAdresse;
    b.Zielfeld = feld->lineEdit();
    b.Betreffziel = empfaenger ? EEmailBetreff : nullptr;
    b.Modus = empfaenger ? TEmailAdressen::TModus::Adresse : TEmailAdressen::TModus::Anhaengen;
    b.Uebernommen = false;
    b.UebernehmenZeigen(true);
    b.FormActivate();
    ModalZeigen(&b);
    b.Zielfeld = b.Betreffziel = nullptr;
    if (!b.Uebernommen)
        return;
    if (empfaenger)
        empfaengerUebernommen(b.GewaehlterName, b.GewaehlterMailtext);
    else
        feld->setProperty("liste", feld->currentText());
}

void TEmailSenden::listenAufklappen()
{
    TEmailListe &l = EmailListe();
    l.Listenziel = EEmailListe->lineEdit();
    l.Kopieziel = EEmailCC->lineEdit();
    l.Blindziel = EEmailBCC->lineEdit();
    l.Uebernommen = false;
    const TWettkDef *w = AktWettk();
    // Preselects the slot's list if a slot is current, otherwise the name now in the field.
    l.ListennamenLaden(w ? w->EmailListe : EEmailListe->currentText());
    l.UebernehmenZeigen(true);
    l.FormActivate();
    ModalZeigen(&l);
    l.Listenziel = l.Kopieziel = l.Blindziel = nullptr;
    // Without a taken list the current mode and fields stay as they are.
    if (l.Uebernommen && !l.GemerkteListe.isEmpty())
        ListeVorbereiten(l.GemerkteListe, QStringLiteral("eMail zu senden"));
}

// Leaving early outside list mode matters: a serial run uses the same hints and progress bar,
// which must not be hidden then.
void TEmailSenden::listenmodusBeenden()
{
    if (!m_listenmodus)
        return;
    m_listenmodus = false;
    m_plan.clear();
    EEmailListe->setEditText(QString());
    LHinweis1->hide();
    LHinweis2->hide();
    ProgressBar->hide();
}

// Works from "liste", because the pick has already overwritten the edit line with the entry's
// name. With "A" stored, picking B gives "A;B;", and picking C next gives "A;B;C;".
void TEmailSenden::kopieGewaehlt(QComboBox *feld, int index)
{
    if (index < 0)
        return;
    const QString adresse = feld->itemData(index).toString();
    QString text = feld->property("liste").toString();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(';');
    text += adresse + QLatin1Char(';');
    feld->setProperty("liste", text);
    feld->setEditText(text);
}
