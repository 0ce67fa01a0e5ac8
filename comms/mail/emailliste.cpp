/*
 * Edits named mailing lists and passes the addresses of a chosen list to the caller's copy and
 * blind copy fields. The combo box holds the name of the current list, and reading, saving,
 * deleting and importing all go by that name. Changes to an entry are stored by rebuilding the
 * whole list from the rows of the model, with the edited line put in place of the focused one. The
 * send kind is a number in storage, "CC", "BCC" or empty text in the rows, and two check boxes in
 * the panel. The window is shared, so its openers reset the targets first.
 */
#include "comms/mail/emailliste.h"

#include "club/hilfetext.h"
#include "comms/mail/emailadressen.h"
#include "comms/mail/mailliste.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/variablenauswahl.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The order must equal the columns of listenTabelle and the values built in Lesen, since rows are
// read by these indexes.
enum { TagName = 0, TagAdresse = 1, TagBetreff = 2, TagMailtext = 3, TagArt = 4 };

TListenTabelle listenTabelle()
{
    return TListenTabelle(QStringLiteral("MAILLISTE"), QStringLiteral("NAME"),
                          {{QStringLiteral("Name"), QStringLiteral("NAME"), 100},
                           {QStringLiteral("Mailadresse"), QStringLiteral("ADRESSE"), 100},
                           {QStringLiteral("Betreff"), QStringLiteral("BETREFF"), 150},
                           {QStringLiteral("Mailtext"), QStringLiteral("MAILTEXT"), 100},
                           {QStringLiteral("Versandart"), QStringLiteral("ART"), 5}});
}

// The two functions undo each other for 0, 1 and 2: 1 becomes "CC" and then 1 again. Another
// number, such as 3, becomes an empty text and comes back as 0.
QString artText(int art) { return art == 1 ? QStringLiteral("CC") : art == 2 ? QStringLiteral("BCC") : QString(); }
int artAusText(const QString &t) { return t == QLatin1String("CC") ? 1 : t == QLatin1String("BCC") ? 2 : 0; }

QString hinweis(const QString &t) { return TextUebersetzen(QStringLiteral("Hinweis"), t); }

}  // namespace

TEmailListe::TEmailListe(QWidget *parent)
    : TAuswahlliste(AdresslistenArt(QStringLiteral("Mailinglisten"), 23, QStringLiteral("EmailListeSp"), 280, 310),
                    listenTabelle(), parent)
{
    EName = Felder[TagName];
    EAdresse = Felder[TagAdresse];
    EBetreff = Felder[TagBetreff];
    EMailtext = Felder[TagMailtext];
    // the send kind is edited by two exclusive check boxes
    auto *art = new QWidget;
    auto *al = new QHBoxLayout(art);
    al->setContentsMargins(0, 0, 0, 0);
    CBCC = new QCheckBox(QStringLiteral("CC"));
    CBBCC = new QCheckBox(QStringLiteral("BCC"));
    al->addWidget(CBCC);
    al->addWidget(CBBCC);
    al->addStretch();
    // A box clears the other only when it is switched on, so the clearing itself triggers nothing
    // further. Both may be off, which is kind 0.
    connect(CBCC, &QCheckBox::toggled, this, [this](bool an) { if (an) CBBCC->setChecked(false); });
    connect(CBBCC, &QCheckBox::toggled, this, [this](bool an) { if (an) CBCC->setChecked(false); });
    // The edit is hidden but stays in Felder, so the field indexes still match the columns; the
    // check boxes take its place in the row.
    Felder[TagArt]->hide();
    FeldReihe(TagArt)->addWidget(art);

    BtnBetreff = FeldKnopf(TagBetreff, QStringLiteral("<>"), QStringLiteral("Platzhalter einfügen"));
    BtnMailtextWaehlen = FeldKnopf(TagMailtext, QStringLiteral("..."), QStringLiteral("Mailtext auswählen"));
    BtnMailtextBearbeiten = FeldKnopf(TagMailtext, QStringLiteral("Bearbeiten"), QStringLiteral("Mailtext bearbeiten"));
    connect(BtnBetreff, &QToolButton::clicked, this, [this] { VariablenauswahlFuerEdit(EBetreff); });
    connect(BtnMailtextWaehlen, &QToolButton::clicked, this, &TEmailListe::MailtextWaehlenClick);
    connect(BtnMailtextBearbeiten, &QToolButton::clicked, this, &TEmailListe::MailtextBearbeitenClick);

    CBListe = new QComboBox;
    CBListe->setEditable(true);
    // A typed name must not enter the box by itself, because findText is used below to tell a
    // stored list from a new one.
    CBListe->setInsertPolicy(QComboBox::NoInsert);
    CBListe->lineEdit()->setMaxLength(30);
    BtnListeSpeichern = new QPushButton(QStringLiteral("Speichern"));
    BtnListeSpeichern->setToolTip(hinweis(QStringLiteral("Liste speichern")));
    BtnListeLoeschen = new QPushButton(QStringLiteral("Löschen"));
    BtnListeLoeschen->setToolTip(hinweis(QStringLiteral("Liste löschen")));
    BtnHilfe = new QPushButton(QStringLiteral("Hilfe"));
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(CBListe, 1);
    for (QPushButton *b : {BtnListeSpeichern, BtnListeLoeschen, BtnHilfe}) {
        kopf->addWidget(b);
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    }
    if (auto *l = qobject_cast<QBoxLayout *>(layout()))
        l->insertLayout(0, kopf);
    // The signal activated comes only from a choice by the user. Code that sets the index must
    // therefore call ListeLaden itself, as ListeZeigen does.
    connect(CBListe, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { ListeZeigen(CBListe->itemText(i)); });
    connect(BtnListeSpeichern, &QPushButton::clicked, this, &TEmailListe::ListeSpeichernClick);
    connect(BtnListeLoeschen, &QPushButton::clicked, this, &TEmailListe::ListeLoeschenClick);
    connect(BtnHilfe, &QPushButton::clicked, this, &TEmailListe::HilfeClick);
}

void TEmailListe::hideEvent(QHideEvent *e)
{
    PlatzhalterauswahlSchliessen();
    TAuswahlliste::hideEvent(e);
}

QString TEmailListe::AngezeigteListe() const { return CBListe->currentText().trimmed(); }

// Refills the box and selects the given name, but does not load the entries of that list. If
// reading fails, the box ends up empty.
void TEmailListe::ListennamenLaden(const QString &waehlen)
{
    QStringList namen;
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."), [&](TDatenbank &db) { namen = MaillistenNamen(db); });
    CBListe->clear();
    CBListe->addItems(namen);
    // Filling an empty box makes its first item current, so the index is set afterwards. An
    // unknown name gives -1, and the text is then cleared too, leaving no list selected.
    CBListe->setCurrentIndex(static_cast<int>(namen.indexOf(waehlen)));
    if (CBListe->currentIndex() < 0)
        CBListe->setEditText(QString());
}

void TEmailListe::ListeZeigen(const QString &liste)
{
    const int i = CBListe->findText(liste);
    if (i >= 0)
        CBListe->setCurrentIndex(i);
    else
        CBListe->setEditText(liste);
    ListeLaden();
    StatusZeigen();
}

// Lesen, Schreiben and Entfernen dereference Db() directly, so they need this to be true.
bool TEmailListe::SpeicherBereit() const { return Db() != nullptr; }

QList<QStringList> TEmailListe::Lesen()
{
    QList<QStringList> r;
    const QString liste = AngezeigteListe();
    if (liste.isEmpty())
        return r;
    for (const TListeneintrag &e : MaillisteLesen(*Db(), liste))
        r << QStringList{e.Name, e.Adresse, e.Betreff, e.Mailtext, artText(e.Art)};
    return r;
}

// Turns the shown rows into entries, with `ersetzt` taking the place of the focused row: for rows
// A, B, C with the focus on B, the result is A, X, C. With null the rows are taken as they stand.
QList<TListeneintrag> TEmailListe::eintraege(const QStringList *ersetzt) const
{
    QList<TListeneintrag> l;
    const int fokus = FokusZeilennummer();
    for (int r = 0; r < Modell->rowCount(); ++r) {
        const QStringList z = ersetzt && r == fokus ? *ersetzt : Zeile(r);
        l.append({z.value(TagName), z.value(TagAdresse), z.value(TagBetreff), z.value(TagMailtext),
                  artAusText(z.value(TagArt))});
    }
    return l;
}

void TEmailListe::Schreiben(const QStringList &zeile)
{
    // the whole shown list is stored; without a list name the panel only closes
    const QString liste = AngezeigteListe();
    if (liste.isEmpty())
        return;
    // The line from the panel reaches storage through the focused row, so the focus must still be
    // on the row being edited.
    MaillisteSpeichern(*Db(), liste, eintraege(&zeile));
    if (CBListe->findText(liste) < 0)
        ListennamenLaden(liste);   // a list typed into the box is stored now
}

// An entry is deleted by its name within the shown list, which is why PanelPruefen refuses a
// second entry of the same name.
void TEmailListe::Entfernen(const QString &schluessel) { MaillisteEintragLoeschen(*Db(), AngezeigteListe(), schluessel); }

void TEmailListe::NeuVorbereiten()
{
    // A new entry starts as kind 0 and does not inherit the boxes of the entry edited before.
    CBCC->setChecked(false);
    CBBCC->setChecked(false);
}

void TEmailListe::PanelFuellen(const QStringList &zeile)
{
    TAuswahlliste::PanelFuellen(zeile);
    const int art = artAusText(zeile.value(TagArt));
    CBCC->setChecked(art == 1);
    CBBCC->setChecked(art == 2);
}

QStringList TEmailListe::PanelLesen() const
{
    QStringList w = TAuswahlliste::PanelLesen();
    // The hidden edit does not follow the check boxes, so its value is replaced by the text for
    // their state.
    w[TagArt] = artText(CBCC->isChecked() ? 1 : CBBCC->isChecked() ? 2 : 0);
    return w;
}

// Returns the index of the field to correct, or -1 when the entry is complete. Blank fields are
// refused for changed entries as well, duplicates only for new ones.
int TEmailListe::PanelPruefen(bool neu)
{
    if (EName->text().trimmed().isEmpty())
        return TagName;
    if (EAdresse->text().trimmed().isEmpty())
        return TagAdresse;
    if (neu) {
        // a new name must not be in the shown list yet
        const int fokus = FokusZeilennummer();
        // The shown rows are searched, not the database, because the list is stored from these
        // rows. The focused row is left out, as the panel's line replaces it.
        for (int r = 0; r < Modell->rowCount(); ++r)
            if (r != fokus && Zeile(r).value(TagName) == EName->text())
                return TagName;
    }
    return -1;
}

// The chosen row is ignored, because the whole list is taken over. With A and C marked "CC" and B
// unmarked, the copy field gets "A;C" and B goes into neither field. A kind without entries
// empties its target.
void TEmailListe::Uebernehmen(const QStringList &)
{
    const auto adressen = [this](const QString &art) {
        QStringList a;
        for (int r = 0; r < Modell->rowCount(); ++r)
            if (Zeile(r).value(TagArt) == art)
                a << Zeile(r).value(TagAdresse);
        return a.join(QLatin1Char(';'));
    };
    if (Kopieziel)
        Kopieziel->setText(adressen(QStringLiteral("CC")));
    if (Blindziel)
        Blindziel->setText(adressen(QStringLiteral("BCC")));
    // the caller gets the list shown, also when the current slot names another one
    GemerkteListe = AngezeigteListe();
    if (Listenziel)
        Listenziel->setText(GemerkteListe);
    Uebernommen = true;
}

void TEmailListe::ListeSpeichernClick()
{
    const QString liste = AngezeigteListe();
    // An empty list is not stored, and without a name there is nothing to store it under.
    if (Modell->rowCount() == 0 || liste.isEmpty())
        return;
    // The question comes only when the name is already in the box; any answer but yes leaves the
    // stored list as it is.
    if (CBListe->findText(liste) >= 0 && FrageJaNein(hinweis(QStringLiteral("Vorhandene Liste überschreiben !"))) != mrJa)
        return;
    if (!Versuchen(QStringLiteral("Die Liste konnte nicht gespeichert werden."),
                   [&](TDatenbank &db) { MaillisteSpeichern(db, liste, eintraege(nullptr)); }))
        return;
    // Reached only after a successful save, so the box then offers the new name and has it
    // selected.
    ListennamenLaden(liste);
}

void TEmailListe::ListeLoeschenClick()
{
    const QString liste = AngezeigteListe();
    // A name that was only typed has nothing stored to delete.
    if (CBListe->findText(liste) < 0)
        return;
    if (MeldungZeigen(hinweis(QStringLiteral("Liste für")) + QLatin1Char(' ') + liste + QLatin1Char(' ') +
                      hinweis(QStringLiteral("wirklich löschen ?"))) == mrNein)
        return;
    if (!Versuchen(QStringLiteral("Die Liste konnte nicht gelöscht werden."),
                   [&](TDatenbank &db) { MaillisteLoeschen(db, liste); }))
        return;
    ListennamenLaden(QString());
    // Moves on to the first remaining list. Setting the index does not load it, hence the calls
    // below; with no list left the name is empty and Lesen returns no rows.
    if (CBListe->count() > 0)
        CBListe->setCurrentIndex(0);
    ListeLaden();
    StatusZeigen();
}

void TEmailListe::HilfeClick()
{
    RtfHilfeZeigen(this, QStringLiteral("Hilfe_Mailliste.rtf"));
}

void TEmailListe::MailtextWaehlenClick()
{
    DateiFuerFeldWaehlen(EMailtext, QStringLiteral("Mailtext"), MailtextFilter());
}

void TEmailListe::MailtextBearbeitenClick()
{
    DokumentBearbeitung->Bearbeiten(EMailtext, Wordapp, QStringLiteral("Mailtext"));
}

void TEmailListe::ImportierenClick()
{
    const QString liste = AngezeigteListe();
    if (!Db() || liste.isEmpty())
        return;
    QList<QStringList> gelesen;
    bool hinzufuegen = false;
    if (!ImportZeilenLesen(gelesen, hinzufuegen))
        return;
    // When adding, the shown rows come first and the imported ones follow; otherwise the imported
    // rows replace the list. Missing columns read as empty text, so a line without a send kind
    // gets 0.
    QList<TListeneintrag> l = hinzufuegen ? eintraege(nullptr) : QList<TListeneintrag>();
    for (const QStringList &z : gelesen)
        l.append({z.value(TagName), z.value(TagAdresse), z.value(TagBetreff), z.value(TagMailtext),
                  artAusText(z.value(TagArt))});
    Versuchen(QStringLiteral("Der Import ist fehlgeschlagen, die Liste ist unverändert."),
              [&](TDatenbank &db) { MaillisteSpeichern(db, liste, l); });
    // The list is read again after a failure too, so the window shows what is actually stored.
    ListeLaden();
    StatusZeigen();
}

TEmailListe &EmailListe()
{
    static QPointer<TEmailListe> fenster;
    if (!fenster)
        fenster = new TEmailListe;
    return *fenster;
}

void EmailListeZeigen()
{
    TEmailListe &f = EmailListe();
    // The window is shared, so targets left by an earlier caller are dropped before it opens
    // without a take-over.
    f.Listenziel = f.Kopieziel = f.Blindziel = nullptr;
    f.UebernehmenZeigen(false);
    f.ListennamenLaden(QString());
    f.FormActivate();
    ModalZeigen(&f);
}

QString MaillisteWaehlen(QLineEdit *ziel)
{
    TEmailListe &l = EmailListe();
    l.Listenziel = ziel;
    l.Kopieziel = l.Blindziel = nullptr;
    l.Uebernommen = false;
    // The text already in the caller's field selects the list to start with; a null `ziel` or an
    // unknown name starts with none.
    l.ListennamenLaden(ziel ? ziel->text() : QString());
    l.UebernehmenZeigen(true);
    l.FormActivate();
    ModalZeigen(&l);
    l.Listenziel = nullptr;
    // GemerkteListe may still hold the name from an earlier take-over, so it counts only when
    // Uebernommen was set this time. Closing without a take-over gives an empty name.
    return l.Uebernommen ? l.GemerkteListe : QString();
}
