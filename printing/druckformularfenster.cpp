/*
 * Lets the user maintain the catalogue of output forms, either alone or as a chooser for another
 * dialog. The list editor underneath asks the overrides here to read, check, write and delete
 * rows, and these pass the work to TDruckformular. A row travels as a string list in the order of
 * the Tag values. Filters, target field and database must be set before the window is shown,
 * because showing it runs FormActivate, which fills the boxes and loads the list. When a row is
 * taken over, the filter fields carry its values back to the caller.
 */
#include "printing/druckformularfenster.h"
#include "printing/vorlagenfuellen.h"

#include "data/anmeldung.h"
#include "foundation/dialoghook.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "platform/report/berichtprojekt.h"
#include "printing/druckformular.h"
#include "printing/lldrucken.h"
#include "printing/drucktexte.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Position of a field in the columns of art(), in Felder and in every row list. Lesen builds its
// lists in this order, so a change here needs the same change in art() and Lesen.
enum Tag { TagGruppe, TagBezeichnung, TagArt, TagAusgabe, TagDatei };

TListenEditorArt art()
{
    TListenEditorArt a;
    a.Titel = QStringLiteral("Ausgabeformulare");
    a.Loeschwort = QStringLiteral("Formular");
    a.Spalten = {{QStringLiteral("Gruppe"), QStringLiteral("FORMULARGRUPPE"), 30},
                 {QStringLiteral("Bezeichnung"), QStringLiteral("BEZEICHNUNG"), 50},
                 {QStringLiteral("Formularart"), QStringLiteral("FORMULARART"), 30},
                 {QStringLiteral("Ausgabeart"), QStringLiteral("AUSGABEART"), 20},
                 {QStringLiteral("Formular"), QStringLiteral("DATEI"), 100}};
    // The description is the key of a row: Entfernen receives it and deletes by it.
    a.SchluesselTag = TagBezeichnung;
    a.NeuAlsZeile = true;
    a.SortiertLaden = true;
    return a;
}

// A fixed list whose line edit is the list editor's field (its text is set from the list only).
QComboBox *liste(QLineEdit *&feld)
{
    // The box is editable only because an uneditable QComboBox has no line edit to hand out.
    // Read-only keeps the user from typing, so a value can come only from the entries or from
    // code. The line edit belongs to the box and must not be deleted separately.
    auto *c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    feld = c->lineEdit();
    feld->setReadOnly(true);
    return c;
}

using drucktexte::laufzeit;

} // namespace


// Replaces three plain text fields of the list editor by boxes and adds buttons to the file field.
// Each call of liste() overwrites f, so f has to be handed to FeldErsetzen before the next box is
// made. Description and file keep the editor's own fields, which are only given a second name
// here.
TDruckformularFenster::TDruckformularFenster(QWidget *parent) : TListenEditor(art(), parent)
{
    QLineEdit *f = nullptr;
    CFormulargruppe = liste(f);
    EFormulargruppe = new QPushButton(QStringLiteral("..."));
    EFormulargruppe->setToolTip(QStringLiteral("Formulargruppen verwalten"));
    auto *gruppe = new QWidget;
    auto *gl = new QHBoxLayout(gruppe);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(CFormulargruppe, 1);
    gl->addWidget(EFormulargruppe);
    FeldErsetzen(TagGruppe, gruppe, f);
    EBezeichnung = Felder[TagBezeichnung];
    CFormularart = liste(f);
    FeldErsetzen(TagArt, CFormularart, f);
    CAusgabeart = liste(f);
    FeldErsetzen(TagAusgabe, CAusgabeart, f);
    EFormular = Felder[TagDatei];
    BtnDatei = new QPushButton(QStringLiteral("..."));
    BtnDatei->setToolTip(QStringLiteral("Datei wählen"));
    BtnBearbeiten = new QPushButton(QStringLiteral("Bearbeiten"));
    BtnBearbeiten->setToolTip(QStringLiteral("Formular bearbeiten"));
    FeldReihe(TagDatei)->addWidget(BtnDatei);
    FeldReihe(TagDatei)->addWidget(BtnBearbeiten);
    // Needed for eventFilter to see the focus entering the file field, which triggers the proposed
    // name.
    EFormular->installEventFilter(this);
    // Without a description there is no name to propose, so the file field opens only once one is
    // entered.
    connect(EBezeichnung, &QLineEdit::textChanged, this, [this](const QString &t) { EFormular->setEnabled(!t.isEmpty()); });
    connect(EFormulargruppe, &QPushButton::clicked, this, [this] { GruppenClick(); });
    connect(BtnDatei, &QPushButton::clicked, this, [this] { DateiWaehlenClick(); });
    connect(BtnBearbeiten, &QPushButton::clicked, this, [this] { FormularBearbeitenClick(); });

    BtnImportieren->hide();
    BtnUebernehmen->hide();
    if (!DialogFont.Name.isEmpty())
        for (QLabel *l : Panel->findChildren<QLabel *>())
            l->setFont(SchriftNachQFont(DialogFont));
    BearbeitenMenueAufbauen();
    PopupListe->addSeparator();
    MSpaltenFestlegen = Menueeintrag(QStringLiteral("Spalten festlegen"), [this] { SpaltenFestlegenClick(); });
    PopupListe->addAction(MHintergrundfarbe);
    HintergrundSetzen(this, ColorDrucken);
    connect(MHintergrundfarbe, &QAction::triggered, this,
            [this] { HintergrundfarbeWaehlen(this, ColorDruckformular, QStringLiteral("ColorDruckformular")); });
    LayoutSetzen(21, QStringLiteral("DruckformularSp"));
    resize(640, 280);
    FensterSkalieren(this, DialogSize > 0 ? DialogSize : 100);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// Decided anew at each call, so a caller can still set Db after construction.
QSqlDatabase TDruckformularFenster::db() const { return Db.isValid() ? Db : TDruckformular::ClubDb(); }

void TDruckformularFenster::UebernehmenZeigen(bool an) { BtnUebernehmen->setVisible(an); }

void TDruckformularFenster::showEvent(QShowEvent *e)
{
    // Runs before the base class handles the event, so the boxes and the list are filled by then.
    // It runs again each time the window is shown.
    FormActivate();
    QDialog::showEvent(e);
}

void TDruckformularFenster::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        TListenEditor::keyPressEvent(e);
}

void TDruckformularFenster::FormActivate()
{
    const int zoom = DialogSize > 0 ? DialogSize : 100;
    // Only the height is reset, the width stays. The zoom is a percentage: at 120 the stand-alone
    // window becomes 120 * 280 / 100 = 336 high, as a chooser 300. Zero or less counts as 100.
    resize(width(), zoom * (Zielfeld ? 250 : 280) / 100);
    // An entry still being edited is dropped first, because its boxes are emptied below.
    if (PanelOffen())
        AbbrechenClick();
    CFormularart->clear();
    // The entries are the translated texts. Code that compares kinds or channels with fixed names
    // must therefore translate the box text back first.
    for (const QString &a : TDruckformular::Formulararten())
        CFormularart->addItem(laufzeit(a));
    CAusgabeart->clear();
    for (const QString &a : TDruckformular::Ausgabearten())
        CAusgabeart->addItem(laufzeit(a));
    CFormulargruppe->clear();
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Formulargruppe"), CFormulargruppe);
    ListeLaden();
    // A preset filter also locks its box, so a new row keeps the value that NeuVorbereiten selects
    // from the filter. The group button is locked along with the group box.
    CFormulargruppe->setEnabled(Gruppenfilter.isEmpty());
    EFormulargruppe->setEnabled(Gruppenfilter.isEmpty());
    CFormularart->setEnabled(Artfilter.isEmpty());
    CAusgabeart->setEnabled(Ausgabefilter.isEmpty());
    EFormular->setEnabled(!EBezeichnung->text().isEmpty());
}

bool TDruckformularFenster::SpeicherBereit() const { return TDruckformular::TabelleDa(db()); }

QList<QStringList> TDruckformularFenster::Lesen()
{
    sqlhilfe::WarteCursor warten;
    QList<QStringList> zeilen;
    // the kind filter does not restrict the rows
    const auto muster = [](const QString &f) { return f.isEmpty() ? QStringLiteral("%") : f; };
    // An empty filter becomes "%", which matches any text in a LIKE comparison. The struct fields
    // are put into Tag order here; Schreiben does the reverse, as the struct starts with the
    // description and the list with the group.
    for (const TFormularZeile &z : TDruckformular::FormulareLaden(db(), muster(Gruppenfilter), muster(Ausgabefilter)))
        zeilen << QStringList{z.Formulargruppe, z.Bezeichnung, z.Formularart, z.Ausgabeart, z.Datei};
    return zeilen;
}

void TDruckformularFenster::Schreiben(const QStringList &z)
{
    sqlhilfe::WarteCursor warten;
    TDruckformular::FormularSpeichern(db(), {z.value(TagBezeichnung), z.value(TagGruppe), z.value(TagArt),
                                             z.value(TagAusgabe), z.value(TagDatei)});
}

void TDruckformularFenster::Entfernen(const QString &schluessel)
{
    sqlhilfe::WarteCursor warten;
    TDruckformular::FormularLoeschen(db(), schluessel);
}

// Selects the entry with this text. Without a match findText gives -1, which selects nothing, and
// the text is emptied too, so that a new row does not start with a leftover value. An empty filter
// normally ends here as well.
void TDruckformularFenster::listeVorwaehlen(QComboBox *box, const QString &wert)
{
    const int i = box->findText(wert);
    box->setCurrentIndex(i);
    if (i < 0)
        box->setEditText(QString());
}

void TDruckformularFenster::NeuVorbereiten()
{
    listeVorwaehlen(CFormulargruppe, Gruppenfilter);
    listeVorwaehlen(CFormularart, Artfilter);
    listeVorwaehlen(CAusgabeart, Ausgabefilter);
    EBezeichnung->setEnabled(true);
}

// Returns -1 when the row may be saved, otherwise the tag of the field that stands in the way. An
// existing row needs only a description and a file. A new one is also compared with the first
// catalogue row of its group, kind and channel: if that row has a file and another description,
// the answer is TagArt, or TagBezeichnung when the kind box is locked and cannot be changed. If
// group, kind or channel is empty, both lookups come back empty and the row passes.
int TDruckformularFenster::PanelPruefen(bool neu)
{
    if (EFormular->text().isEmpty() || EBezeichnung->text().isEmpty())
        return TagDatei;
    if (!neu)
        return -1;
    const QString g = CFormulargruppe->currentText(), a = CFormularart->currentText(), k = CAusgabeart->currentText();
    const QString datei = TDruckformular::DateiSuchen(db(), g, a, k);
    const QString bez = TDruckformular::BezeichnungSuchen(db(), g, a, k);
    if (datei.isEmpty() && bez != EBezeichnung->text())
        return -1;
    // a row of the same group, kind and channel has a file already: not saved, no message
    if (bez != EBezeichnung->text() && CFormularart->isEnabled())
        return TagArt;
    return TagBezeichnung;
}

// The caller reads the result from the same fields it used as presets, so after this call they
// describe the chosen row and no longer the original filter. The target field is optional.
void TDruckformularFenster::Uebernehmen(const QStringList &z)
{
    if (Zielfeld)
        Zielfeld->setText(z.value(TagDatei));
    Bezeichnung = z.value(TagBezeichnung);
    Gruppenfilter = z.value(TagGruppe);
    Artfilter = z.value(TagArt);
    Ausgabefilter = z.value(TagAusgabe);
}

bool TDruckformularFenster::eventFilter(QObject *o, QEvent *e)
{
    if (o == EFormular && e->type() == QEvent::FocusIn)
        DateiVorschlagen();
    // The event is passed on in either case; the proposal only happens before the normal focus
    // handling.
    return TListenEditor::eventFilter(o, e);
}

void TDruckformularFenster::DateiVorschlagen()
{
    // Dateiendung works with the untranslated kind and channel, hence the way back through the
    // translation table. A name already entered is never replaced. With the description "Liste"
    // and the extension "lst" the field gets "Liste.lst".
    const QString art = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), CFormularart->currentText());
    if (!EFormular->text().isEmpty() || art.isEmpty() || EBezeichnung->text().isEmpty())
        return;
    const QString kanal = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), CAusgabeart->currentText());
    EFormular->setText(EBezeichnung->text() + QLatin1Char('.') + TDruckformular::Dateiendung(art, kanal));
}

void TDruckformularFenster::DateiWaehlenClick()
{
    const QString kanal = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), CAusgabeart->currentText());
    // filePath leaves an absolute name as it is, so the dialog also starts at a form stored
    // outside the forms folder.
    const QString start = QDir(FormularDir).filePath(EFormular->text());
    const QString filter = TDruckformular::DateiFilter(kanal);
    const QString gewaehlt = DateiDialog ? DateiDialog(start, filter)
                                         : QFileDialog::getOpenFileName(this, QStringLiteral("Formular wählen"), start, filter);
    if (gewaehlt.isEmpty())
        return;
    // The two folders are compared as text. With the folder /forms, /forms/a.lst is kept as a.lst,
    // while /forms/alt/a.lst keeps its full path because its own folder is /forms/alt.
    const QFileInfo f(gewaehlt);
    // a file in the forms folder is kept by its name, any other by its full path
    EFormular->setText(QDir(FormularDir).absolutePath() == f.absoluteDir().absolutePath() ? f.fileName()
                                                                                           : f.absoluteFilePath());
}

// Opens the form in the editor that suits its channel. The template channels go straight to
// VorlageBearbeiten without saving the row; the others save it and then open the report designer
// through Gestalten.
void TDruckformularFenster::FormularBearbeitenClick()
{
    const QString datei = EFormular->text();
    if (datei.isEmpty())
        return;
    const QString kanal = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), CAusgabeart->currentText());
    // Changes the working directory of the whole process, and it is not set back afterwards.
    // Relative file names resolve against the forms folder from here on.
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    const QString pfad = QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei);
    if (kanal == QLatin1String("Textexport") || kanal == QLatin1String("Excel Export") ||
        kanal == QLatin1String("eMail mit xls") || kanal == QLatin1String("Excel Import")) {
        VorlageBearbeiten(pfad);   // the template channels
        return;
    }
    // the row is saved first, as by "Ok"
    const QString bezeichnung = EBezeichnung->text();
    // Description and kind are read before OkClick, since the fields need not keep their contents
    // once the panel has closed.
    const QString art = CFormularart->currentText();
    OkClick();
    // A panel that is still open means the row was not accepted, so the designer is not started
    // for it.
    if (PanelOffen())
        return;
    repaint();
    TLLDrucken &ll = LLDrucken();
    // The print object gets the untranslated kind, whereas Gestalten below receives the text as
    // shown in the box.
    ll.Formularart = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), art);
    ll.Bezeichnung = bezeichnung;
    if (ll.Gestalten(pfad, ProjektartAusDatei(datei), art, nullptr))
        ListeLaden();
}

void TDruckformularFenster::GruppenClick() { FormulargruppenZeigen(CFormulargruppe); }

void FormulargruppenZeigen(QComboBox *ziel)
{
    // The value window is shared by several callers, so list and edit target are cleared and only
    // the box remains as the target. Without that window nothing happens.
    if (!Werte)
        return;
    Werte->Art = QStringLiteral("Formulargruppe");
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = ziel;
    Werte->BtnUebernehmen->show();
    ModalZeigen(Werte);
}

void TDruckformularFenster::SpaltenFestlegenClick()
{
    // Only this user may store the column layout; the upper-casing makes the spelling of the name
    // irrelevant. For others the menu entry has no effect.
    if (AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR"))
        LayoutSpeichern();
}

void FormulareZeigen(const QString &formulargruppe, QWidget *eltern)
{
    // The group has to be set before ModalZeigen, because the list is loaded while the window is
    // being shown. No target field is set, so the button for taking over a row is hidden.
    TDruckformularFenster f(eltern);
    f.Gruppenfilter = formulargruppe;
    f.UebernehmenZeigen(false);
    ModalZeigen(&f);
}
