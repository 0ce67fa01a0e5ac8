/*
 * Edits the mail address book, copies a chosen entry into the caller's fields, and registers the
 * translation texts of the mail windows. One shared window serves all the openers here: each sets
 * the targets and the take-over button, then activates the window and shows it modally.
 * Uebernehmen writes the chosen row into those targets and sets Uebernommen, which
 * AdressbuchNameWaehlen returns. Since the window keeps its state between openings, an opener must
 * reset what an earlier one left.
 */
#include "comms/mail/emailadressen.h"
#include "comms/mail/mailadressbuch.h"

#include "comms/mail/emailliste.h"
#include "comms/mail/emailsenden.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/variablenauswahl.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

// These numbers index the edit fields, the columns of MailadressenTabelle and the values of a row
// alike, so all three must keep the same order.
enum { TagName = 0, TagAdresse = 1, TagBetreff = 2, TagMailtext = 3 };

}  // namespace

QString MailtextFilter() { return QStringLiteral("RVF-Text (*.rvf);;Mailtext (*.rtf)"); }

TListenTabelle MailadressenTabelle()
{
    return TListenTabelle(QStringLiteral("MAILADRESSE"), QStringLiteral("NAME"),
                          {{QStringLiteral("Name"), QStringLiteral("NAME"), 50},
                           {QStringLiteral("Mailadresse"), QStringLiteral("ADRESSE"), 100},
                           {QStringLiteral("Betreff"), QStringLiteral("BETREFF"), 150},
                           {QStringLiteral("Mailtext"), QStringLiteral("MAILTEXT"), 100}});
}

TEmailAdressen::TEmailAdressen(QWidget *parent)
    : TAuswahlliste(AdresslistenArt(QStringLiteral("eMail Adressen"), 22, QStringLiteral("EmailAdressenSp"), 250, 280),
                    MailadressenTabelle(), parent)
{
    // The named pointers are only shorter ways to the editors in Felder, which the base class has
    // already created.
    EName = Felder[TagName];
    EAdresse = Felder[TagAdresse];
    EBetreff = Felder[TagBetreff];
    EMailtext = Felder[TagMailtext];
    BtnName = FeldKnopf(TagName, QStringLiteral("..."), QStringLiteral("Name prüfen"));
    connect(BtnName, &QToolButton::clicked, this, &TEmailAdressen::NameClick);
    BtnBetreff = FeldKnopf(TagBetreff, QStringLiteral("<>"), QStringLiteral("Platzhalter einfügen"));
    BtnMailtextWaehlen = FeldKnopf(TagMailtext, QStringLiteral("..."), QStringLiteral("Mailtext auswählen"));
    BtnMailtextBearbeiten = FeldKnopf(TagMailtext, QStringLiteral("Bearbeiten"), QStringLiteral("Mailtext bearbeiten"));
    connect(BtnBetreff, &QToolButton::clicked, this, &TEmailAdressen::BetreffPlatzhalterClick);
    connect(BtnMailtextWaehlen, &QToolButton::clicked, this, &TEmailAdressen::MailtextWaehlenClick);
    connect(BtnMailtextBearbeiten, &QToolButton::clicked, this, &TEmailAdressen::MailtextBearbeitenClick);
}

QString TEmailAdressen::AdresseLesen(const QString &name) const
{
    QString r;
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
              [&](TDatenbank &db) { r = Tabelle().FeldLesen(db, name, QStringLiteral("ADRESSE")); });
    return r;
}

// The stored subject is put into an otherwise empty entry, so that AdressbuchBetreff can apply the
// fallback to VorwEmailBetreff.
QString TEmailAdressen::BetreffLesen(const QString &name) const
{
    QString r;
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
              [&](TDatenbank &db) { r = Tabelle().FeldLesen(db, name, QStringLiteral("BETREFF")); });
    TAdressbucheintrag e;
    e.Betreff = r;
    return AdressbuchBetreff(e, VorwEmailBetreff);
}

QString TEmailAdressen::MailtextLesen(const QString &name) const
{
    QString r;
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
              [&](TDatenbank &db) { r = Tabelle().FeldLesen(db, name, QStringLiteral("MAILTEXT")); });
    return r;
}

// Returns the index of the field that needs correcting, or -1 when the entry can be stored. The
// name is tested before the address: a filled name with a blank address gives 1, two blank fields
// give 0.
int TEmailAdressen::PanelPruefen(bool neu)
{
    if (EName->text().trimmed().isEmpty() || EAdresse->text().trimmed().isEmpty())
        return EName->text().trimmed().isEmpty() ? TagName : TagAdresse;
    bool doppelt = false;
    // Only a new entry is tested for a duplicate name. A failed read is reported like a duplicate,
    // because the name could not be shown to be free.
    if (neu && !Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
                          [&](TDatenbank &db) { doppelt = Tabelle().SchluesselVorhanden(db, EName->text()); }))
        return TagName;
    return doppelt ? TagName : -1;
}

void TEmailAdressen::Uebernehmen(const QStringList &zeile)
{
    GewaehlterName = zeile.value(TagName);
    GewaehlterMailtext = zeile.value(TagMailtext);
    // The subject has its own target and is written whether or not Zielfeld is set. Both are
    // QPointers, so a field destroyed in the meantime is skipped.
    if (Betreffziel)
        Betreffziel->setText(zeile.value(TagBetreff));
    if (Zielfeld) {
        const QString adresse = zeile.value(TagAdresse);
        switch (Modus) {
        case TModus::Name:
            Zielfeld->setText(GewaehlterName);
            break;
        case TModus::Anhaengen: {
            // Exactly one ";" ends up between the addresses: "a" and "a;" both become "a;b" when b
            // is added, and an empty field becomes "b".
            QString text = Zielfeld->text();
            if (!text.isEmpty() && !text.endsWith(QLatin1Char(';')))
                text += QLatin1Char(';');
            Zielfeld->setText(text + adresse);
            break;
        }
        case TModus::Adresse:
            Zielfeld->setText(adresse);
            break;
        }
    }
    Uebernommen = true;
}

void TEmailAdressen::MailtextWaehlenClick()
{
    DateiFuerFeldWaehlen(EMailtext, QStringLiteral("Mailtext"), MailtextFilter());
}

void TEmailAdressen::MailtextBearbeitenClick()
{
    DokumentBearbeitung->Bearbeiten(EMailtext, false, QStringLiteral("Mailtext"));
}

void TEmailAdressen::BetreffPlatzhalterClick() { VariablenauswahlFuerEdit(EBetreff); }

// The field is emptied only when the read succeeded and found the name; after a failed read the
// typed text stays.
void TEmailAdressen::NameClick()
{
    bool da = false;
    if (Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
                  [&](TDatenbank &db) { da = Tabelle().SchluesselVorhanden(db, EName->text()); }) && da)
        EName->clear();
}

void TEmailAdressen::hideEvent(QHideEvent *e)
{
    // The picker is opened for this window's subject field, so it must not stay open once the
    // window is hidden.
    PlatzhalterauswahlSchliessen();
    TAuswahlliste::hideEvent(e);
}

void PlatzhalterauswahlSchliessen()
{
    if (TVariablenauswahl *v = VariablenauswahlOffen())
        v->close();
}

TEmailAdressen &EmailAdressen()
{
    // The QPointer becomes null when the window is deleted, so the next call builds a new one
    // instead of returning a dangling reference.
    static QPointer<TEmailAdressen> fenster;
    if (!fenster)
        fenster = new TEmailAdressen;
    return *fenster;
}

void MailTexteAnmelden()
{
    // The static is initialised once, so repeated calls do not register the source again.
    static const bool texte = [] {
        TexteQuelleRegistrieren([](TTextSammler &s) {
            // These windows exist only to have their texts collected, and they are destroyed when
            // the callback ends. The shared window of EmailAdressen is not touched.
            TEmailAdressen a;
            s.FormTexteSammeln(&a, QStringLiteral("Allgemein"));
            TEmailListe l;
            s.FormTexteSammeln(&l, QStringLiteral("Allgemein"));
            TEmailSenden m(nullptr);
            s.FormTexteSammeln(&m, QStringLiteral("Allgemein"));
            // Messages put together at run time are on no form and must be listed by hand. The
            // group and the wording have to match the look-up, as with "Liste für" in the mailing
            // list window.
            for (const char *t : {"Adresse", "Liste für", "wirklich löschen ?", "Vorhandene Liste überschreiben !",
                                  "Bitte tragen Sie Ihre eMail-Adresse ein !", "Bitte tragen Sie eine eMail-Adresse ein !",
                                  "Alles korrekt übertragen !", "Fehler bei der Übertragung !", "eMail zu senden",
                                  "Datensätze zu senden", "Adressnummer", "wird gesendet", "Datei überschreiben ?",
                                  "ausgewählte Datensätze wirklich löschen ?", "Eintrag", "löschen ?"})
                s.Text(QStringLiteral("Hinweis"), QString::fromUtf8(t));
            for (const char *t : {"gespeicherte Mails", "Adressdaten", "Mailtext speichern", "drucke eMail", "drucke Liste"})
                s.Text(QStringLiteral("Laufzeit"), QString::fromUtf8(t));
        });
        return true;
    }();
    (void)texte;
}

void EmailAdressenZeigen()
{
    TEmailAdressen &f = EmailAdressen();
    // Targets left from an earlier opening would otherwise still be written to. Modus can stay as
    // it is, since it matters only with a Zielfeld.
    f.Zielfeld = nullptr;
    f.Betreffziel = nullptr;
    f.UebernehmenZeigen(false);
    f.FormActivate();
    ModalZeigen(&f);
}

bool AdressbuchNameWaehlen(QLineEdit *ziel)
{
    TEmailAdressen &b = EmailAdressen();
    b.Zielfeld = ziel;
    b.Betreffziel = nullptr;
    b.Modus = TEmailAdressen::TModus::Name;
    // Without this reset, closing the window without a choice would return the true of an earlier
    // take-over.
    b.Uebernommen = false;
    b.UebernehmenZeigen(true);
    b.FormActivate();
    ModalZeigen(&b);
    b.Zielfeld = nullptr;
    return b.Uebernommen;
}
