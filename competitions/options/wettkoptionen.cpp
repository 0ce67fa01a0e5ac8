/*
 * Builds and runs the modal options dialog of the current competition or game, with seven pages
 * chosen in a tree. One instance is kept and reused: FormActivate fills the controls from the
 * current competition, the connections keep dependent boxes in step, and BtnOkClick writes the
 * entries back before it brings lane printers and heading into line. Cancelling skips that write,
 * but some controls act at once, such as the score display box, the name update, the qualification
 * and the printer start. Form, fax, mail and FTP matters go through WettkoptionenDienste.
 */
#include "competitions/options/wettkoptionen.h"

#include "data/db/schema.h"
#include "data/settings/einstellungen.h"
#include "foundation/bahnzustand.h"
#include "engine/ports.h"
#include "engine/windows/kopfanzeige.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "lanes/printers/druckersteuerung.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <QPointer>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so WettkoptionenZeigen then builds
// a new one instead of using a dangling pointer.
QPointer<TWettkoptionen> g_dialog;

// Edit for whole numbers from 0 up to the largest with that many digits: 3 gives 10^3 - 1 = 999.
// From nine digits on the limit stays at 999999999, because ten nines do not fit into an int.
QLineEdit *zahlfeld(int stellen)
{
    auto *e = new QLineEdit;
    e->setMaxLength(stellen);
    e->setValidator(new QIntValidator(0, stellen >= 9 ? 999999999 : static_cast<int>(std::pow(10, stellen)) - 1, e));
    return e;
}

QLineEdit *textfeld(int laenge = 0)
{
    auto *e = new QLineEdit;
    // A length of 0 sets no limit, so the default of QLineEdit applies.
    if (laenge > 0)
        e->setMaxLength(laenge);
    return e;
}

QComboBox *liste(const QStringList &eintraege)
{
    auto *c = new QComboBox;
    c->addItems(eintraege);
    return c;
}

// Both throw boxes are filled from this list, so the same position means the same kind of throw in
// each.
const QStringList Wurfarten = {QStringLiteral("Volle"), QStringLiteral("Volle linke Gasse"),
                               QStringLiteral("Volle rechte Gasse"), QStringLiteral("Abräumen"),
                               QStringLiteral("Abr. linke Gasse"), QStringLiteral("Abr. rechte Gasse")};

// Either WinDrucker or one of the four printer entries with an interface other than 0 is enough.
// FormActivate uses the answer to decide whether the sheet printing box can be used.
bool wurfblattdruckerDa()
{
    if (WinDrucker)
        return true;
    for (int p = 1; p <= 4; ++p)
        if (DruckerDaten[p].Schnittstelle != 0)
            return true;
    return false;
}

// Accepts null, so callers can pass AktWettk() straight in; without a competition the answer is
// false.
bool einzel(const TWettkDef *w) { return w && w->Art == TWettkArt::Einzelwettbewerb; }

} // namespace

// These versions of the services open nothing: each reports its feature as unavailable and leaves
// the edit it was given unchanged.
void TWettkoptionenDiensteFehlt::FaxAuswahl(QLineEdit *) { NichtVerfuegbar(QStringLiteral("Die Faxliste")); }
void TWettkoptionenDiensteFehlt::FormularAuswahl(const QString &, QLineEdit *)
{
    NichtVerfuegbar(QStringLiteral("Der Formularkatalog"));
}
void TWettkoptionenDiensteFehlt::FormularGestalten(const QString &, const QString &)
{
    NichtVerfuegbar(QStringLiteral("Der Formulardesigner"));
}
void TWettkoptionenDiensteFehlt::AdressbuchAuswahl(QLineEdit *) { NichtVerfuegbar(QStringLiteral("Das Adressbuch")); }
void TWettkoptionenDiensteFehlt::ListenAuswahl(QLineEdit *) { NichtVerfuegbar(QStringLiteral("Die Mailinglisten")); }

namespace {

// The pick-list window's drop-down host for a plain edit.
class TWertefeld : public TPopupEdit {
public:
    // Refers to the edit without owning it. The edit has to outlive this object, which
    // werteAufklappen keeps on its stack only while the pick list is open.
    explicit TWertefeld(QLineEdit *e) : m_e(e) {}
    void TextSetzen(const QString &text) override { m_e->setText(text); }
    // A plain edit has no drop-down, so there is nothing to close.
    void DropDownSchliessen() override {}

private:
    QLineEdit *m_e;
};

QToolButton *popupKnopf(const char *name, const QString &text = QStringLiteral("..."))
{
    auto *k = new QToolButton;
    k->setObjectName(QString::fromLatin1(name));
    k->setText(text);
    // Without a focus policy the button is left out of the Tab order, and a click does not take
    // the cursor out of the field beside it.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// Stretch 1 gives the field all spare width while the buttons keep their size. The layout has no
// parent yet; the form row it is added to takes it over.
QHBoxLayout *mitKnoepfen(QWidget *feld, std::initializer_list<QToolButton *> knoepfe)
{
    auto *h = new QHBoxLayout;
    h->addWidget(feld, 1);
    for (QToolButton *k : knoepfe)
        h->addWidget(k);
    return h;
}

} // namespace

// A pick list of the kind with "Übernehmen" into the box or the edit, modal.
static void werteAufklappen(const QString &art, QComboBox *combo, QLineEdit *edit)
{
    if (!Werte)
        return;
    // Built even when the target is a combo box and edit is null; ZielEdit then stays null, so
    // this wrapper is not used.
    TWertefeld feld(edit);
    Werte->Art = art;
    Werte->Liste = nullptr;
    Werte->ZielCombo = combo;
    Werte->ZielEdit = edit ? &feld : nullptr;
    Werte->BtnUebernehmen->setVisible(true);
    Werte->FormActivate();
    ModalZeigen(Werte);
    // The pick-list window outlives this call but feld does not, so both targets are cleared;
    // otherwise ZielEdit would point at a destroyed object.
    Werte->ZielCombo = nullptr;
    Werte->ZielEdit = nullptr;
}

// The window stays open while an FTP connection is up. The test is needed twice: closing from the
// title bar arrives here, while Abbrechen and Escape go to reject(). OK uses accept() and is not
// held back by either.
void TWettkoptionen::closeEvent(QCloseEvent *e)
{
    if (WettkoptionenDienste->FtpVerbunden()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TWettkoptionen::reject()
{
    if (!WettkoptionenDienste->FtpVerbunden())
        QDialog::reject();
}

// Function keys are offered to the program first; only a key that is not taken there reaches
// QDialog, which handles Escape and Enter.
void TWettkoptionen::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}

// Looks up the form belonging to the group, with the kind of form set by the kind of competition.
// It is tied to the text of the group box, so it runs while the user types as well as when code
// fills the box.
void TWettkoptionen::CFormulargruppeChange(const QString &gruppe)
{
    const QString art = einzel(AktWettk()) ? QStringLiteral("Ergebnisliste Summe") : QStringLiteral("Spielbericht");
    EFormular->setText(WettkoptionenDienste->FormularBezeichnung(gruppe, art));
}

// The order counts: the pages create the controls, the three connecting methods then rely on them,
// and scaling, click sounds and translation come last because they work on the finished child
// widgets.
TWettkoptionen::TWettkoptionen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWettkoptionen"));
    setWindowTitle(QStringLiteral("Wettkampfoptionen"));
    auto *haupt = new QVBoxLayout(this);
    auto *mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    Baum = new QTreeWidget;
    Baum->setHeaderHidden(true);
    Baum->setMaximumWidth(160);
    mitte->addWidget(Baum);
    m_seiten = new QStackedWidget;
    mitte->addWidget(m_seiten, 1);
    // The place in this table is the page number, starting at 1. SeiteZeigen relies on it, as it
    // takes 6 for "Steuerung" and uses the number minus 1 as index into the stack, so a new page
    // belongs at the end or that test must move too.
    const std::pair<const char *, QWidget *(TWettkoptionen::*)()> seiten[] = {
        {"Allgemein", &TWettkoptionen::seiteAllgemein}, {"Formulare", &TWettkoptionen::seiteFormulare},
        {"eMail", &TWettkoptionen::seiteEmail},         {"Drucken", &TWettkoptionen::seiteDrucken},
        {"Vorwahl", &TWettkoptionen::seiteVorwahl},     {"Steuerung", &TWettkoptionen::seiteSteuerung},
        {"Anzeige", &TWettkoptionen::seiteAnzeige}};
    int n = 0;
    for (const auto &[name, bauen] : seiten) {
        auto *k = new QTreeWidgetItem(Baum, {QString::fromUtf8(name)});
        // The number is kept apart from the label, so a click finds its page even after the label
        // has been translated.
        k->setData(0, Qt::UserRole, ++n);
        m_seiten->addWidget((this->*bauen)());
    }
    connect(Baum, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *k) { SeiteZeigen(k->data(0, Qt::UserRole).toInt()); });
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    BtnOk = new QPushButton(QStringLiteral("OK"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    haupt->addLayout(knoepfe);
    Status = new QStatusBar;
    haupt->addWidget(Status);
    // The entries are written while the dialog is still open; accept() then gives the result that
    // WettkoptionenZeigen reports as true.
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        BtnOkClick();
        accept();
    });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    druckerVerbinden();
    vorwahlVerbinden();
    steuerungVerbinden();
    HintergrundSetzen(this, ColorOptionen);
    // With this policy Qt builds the context menu from the widget's own actions, so adding the
    // action is all it takes for a right click to offer it.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *farbe = new QAction(QStringLiteral("Hintergrundfarbe..."), this);
    addAction(farbe);
    connect(farbe, &QAction::triggered, this,
            [this] { HintergrundfarbeWaehlen(this, ColorOptionen, QStringLiteral("ColorOptionen")); });
    // Dialogs are only ever enlarged here; a DialogSize of 100 or less leaves the size as built.
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    // Checkboxes are abstract buttons as well; the two casts leave them out, so only push and tool
    // buttons make the click sound.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b))
            connect(b, &QAbstractButton::pressed, this, [] { KlickSpielen(); });
    FensterUebersetzen(this, QStringLiteral("Optionen"));
    if (UiUmgebung().International) {
        const auto tr = [](const QString &s) { return TextUebersetzen(QStringLiteral("Optionen"), s); };
        for (QTreeWidgetItemIterator it(Baum); *it; ++it)
            (*it)->setText(0, tr((*it)->text(0)));
        // The entries go back in the order that seiteVorwahl gave them, so a position keeps its
        // meaning in every language.
        CMannschSort->clear();
        CMannschSort->addItems({tr(QStringLiteral("nach Startnummer")), tr(QStringLiteral("nach Rang"))});
        // Only the two words are translated and the three patterns are put together from them, in
        // the same order as in seiteAllgemein.
        const QString vorname = tr(QStringLiteral("Vorname")), name = tr(QStringLiteral("Name"));
        CSpielernamen->clear();
        CSpielernamen->addItems({vorname + QLatin1Char(' ') + name, vorname + QStringLiteral(", ") + name,
                                 name + QStringLiteral(", ") + vorname});
    }
}

QWidget *TWettkoptionen::seiteAllgemein()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("PanelAllgemein"));
    auto *f = new QFormLayout(p);
    // This limit is the width of the database column, so it follows the schema, while the lengths
    // of the fields below are fixed here.
    f->addRow(QStringLiteral("Verband:"), EVerband = textfeld(Spaltenbreite(QStringLiteral("MANNSCHAFT"), QStringLiteral("VERBAND"))));
    f->addRow(QStringLiteral("Land:"), ELand = textfeld(30));
    f->addRow(QStringLiteral("Bezirk:"), EBezirk = textfeld(50));
    f->addRow(QStringLiteral("Club:"), EClub = textfeld(30));
    f->addRow(QStringLiteral("Spielbeginn:"), ESpielbeginn = new QTimeEdit);
    f->addRow(QStringLiteral("Spielende:"), ESpielende = new QTimeEdit);
    ESpielbeginn->setDisplayFormat(QStringLiteral("HH:mm"));
    ESpielende->setDisplayFormat(QStringLiteral("HH:mm"));
    f->addRow(QStringLiteral("Wettkampftag:"), ESpieltag = textfeld());
    f->addRow(QStringLiteral("Spielernamen:"),
              CSpielernamen = liste({QStringLiteral("Vorname Name"), QStringLiteral("Vorname, Name"),
                                     QStringLiteral("Name, Vorname")}));
    f->addRow(CBAutotext = new QCheckBox(QStringLiteral("automatische Texte im Spielbericht")));
    return p;
}

QWidget *TWettkoptionen::seiteFormulare()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("PanelFormulare"));
    auto *f = new QFormLayout(p);
    CFormulargruppe = new QComboBox;
    CFormulargruppe->setEditable(true);
    CFormulargruppe->lineEdit()->setMaxLength(30);
    // The button member is assigned inside the argument list, which is why the connections further
    // down can already use it.
    f->addRow(QStringLiteral("Formulargruppe:"), mitKnoepfen(CFormulargruppe, {EFormulargruppe = popupKnopf("EFormulargruppe")}));
    EFormular = textfeld();
    // The text comes from CFormulargruppeChange or the form selection and cannot be typed.
    EFormular->setReadOnly(true);
    f->addRow(QStringLiteral("Formular:"), mitKnoepfen(EFormular, {BtnFormular = popupKnopf("BtnFormular"),
                                                                     EBtnFormular = popupKnopf("EBtnFormular", QStringLiteral("Designer"))}));
    connect(EFormulargruppe, &QToolButton::clicked, this,
            [this] { werteAufklappen(QStringLiteral("Formulargruppe"), CFormulargruppe, nullptr); });
    connect(BtnFormular, &QToolButton::clicked, this,
            [this] { WettkoptionenDienste->FormularAuswahl(CFormulargruppe->currentText(), EFormular); });
    // The designer needs a form to open, so with an empty field the click does nothing.
    connect(EBtnFormular, &QToolButton::clicked, this, [this] {
        if (!EFormular->text().isEmpty())
            WettkoptionenDienste->FormularGestalten(CFormulargruppe->currentText(), EFormular->text());
    });
    auto *fax = new QHBoxLayout;
    fax->addWidget(EFax = textfeld());
    fax->addWidget(BtnFax = new QToolButton);
    BtnFax->setText(QStringLiteral("..."));
    f->addRow(QStringLiteral("Fax:"), fax);
    connect(CFormulargruppe, &QComboBox::editTextChanged, this, &TWettkoptionen::CFormulargruppeChange);
    connect(BtnFax, &QToolButton::clicked, this, [this] { WettkoptionenDienste->FaxAuswahl(EFax); });
    return p;
}

QWidget *TWettkoptionen::seiteEmail()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("PanelEmail"));
    auto *f = new QFormLayout(p);
    f->addRow(QStringLiteral("Mailingliste:"), mitKnoepfen(EEmailListe = textfeld(), {BtnEmailListe = popupKnopf("BtnEmailListe")}));
    f->addRow(QStringLiteral("Name:"), EEmailVon = textfeld());
    f->addRow(QStringLiteral("Absender:"), EEmailAbsender = textfeld());
    f->addRow(QStringLiteral("Adresse:"), mitKnoepfen(EEmailAn = textfeld(), {BtnEmailAn = popupKnopf("BtnEmailAn")}));
    f->addRow(QStringLiteral("Betreff:"), mitKnoepfen(EEmailBetreff = textfeld(), {BtnEmailBetreff = popupKnopf("BtnEmailBetreff")}));
    connect(BtnEmailListe, &QToolButton::clicked, this, [this] { WettkoptionenDienste->ListenAuswahl(EEmailListe); });
    connect(BtnEmailAn, &QToolButton::clicked, this, [this] { WettkoptionenDienste->AdressbuchAuswahl(EEmailAn); });
    // The subject comes from the pick-list window and not from a service; passing null for the
    // combo makes the edit the target.
    connect(BtnEmailBetreff, &QToolButton::clicked, this,
            [this] { werteAufklappen(QStringLiteral("Betreff"), nullptr, EEmailBetreff); });
    return p;
}

QWidget *TWettkoptionen::seiteDrucken()
{
    auto *p = new QGroupBox(QStringLiteral("Wurfblattdruck"));
    p->setObjectName(QStringLiteral("PanelDrucken"));
    auto *l = new QVBoxLayout(p);
    // Each entry pairs the address of a member with its label, so the loop creates the box and
    // stores it in that member in one go. The labels contain umlauts and are therefore read as
    // UTF-8.
    for (auto [box, text] : {std::pair{&CBDruckerstatus, "Bahn sendet Druckerstatus"},
                             {&CBDrEinschalten, "PC kann Drucker einschalten"},
                             {&CBDrOn, "Bahndrucker einschalten"},
                             {&CBDrWurfblatt, "PC steuert Wurfblattdruck"},
                             {&CBDrZweiBahnen, "Wurfblattdruck für jeweils 2 Bahnen"},
                             {&CBDrZentral, "zentraler Wurfblattdruck"},
                             {&CBDrSparmodus, "bei 2 Bahnen Papier sparen"},
                             {&CBDrKopf, "Wurfblatt mit Kopf drucken"},
                             {&CBDrFuss, "Wurfblatt mit Fuß drucken"}}) {
        *box = new QCheckBox(QString::fromUtf8(text));
        l->addWidget(*box);
    }
    BtnInitialisieren = new QPushButton(QStringLiteral("Drucker starten"));
    l->addWidget(BtnInitialisieren);
    l->addStretch();
    connect(BtnInitialisieren, &QPushButton::clicked, this, &TWettkoptionen::BtnInitialisierenClick);
    return p;
}

QWidget *TWettkoptionen::seiteVorwahl()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("PanelVorwahl"));
    auto *f = new QFormLayout(p);
    auto *wurf = new QHBoxLayout;
    wurf->addWidget(CWurfwahl1 = liste(Wurfarten));
    wurf->addWidget(EWurf1 = zahlfeld(3));
    wurf->addWidget(CWurfwahl2 = liste(Wurfarten));
    wurf->addWidget(EWurf2 = zahlfeld(3));
    f->addRow(QStringLiteral("Wurfwahl:"), wurf);
    f->addRow(QStringLiteral("Wurfzeit:"), EWurfzeit = zahlfeld(2));
    f->addRow(QStringLiteral("Pause:"), EPause = zahlfeld(3));
    auto *bw = new QHBoxLayout;
    bw->addWidget(CBAutomBahnw = new QCheckBox(QStringLiteral("automatischer Bahnwechsel")));
    bw->addWidget(new QLabel(QStringLiteral("nach")));
    bw->addWidget(EAutomBahnw = zahlfeld(2));
    bw->addWidget(new QLabel(QStringLiteral("Sekunden")));
    f->addRow(bw);
    f->addRow(CBWurffehler = new QCheckBox(QStringLiteral("Bahnwechsel mit Wurffehler")));
    f->addRow(QStringLiteral("Spielstatus:"),
              CSpielstatus = liste({QStringLiteral("nicht fertig"), QStringLiteral("fertig")}));
    // FormActivate enables the three number fields of this group only for an individual
    // competition.
    auto *g = new QGroupBox(QStringLiteral("Einzelwettkampf"));
    auto *gf = new QFormLayout(g);
    gf->addRow(QStringLiteral("Anzahl Spieler:"), ESpielerAnz = zahlfeld(3));
    gf->addRow(QStringLiteral("Start ab Spieler:"), ESpielerStart = zahlfeld(3));
    auto *m = new QHBoxLayout;
    m->addWidget(EMannschSpieler = zahlfeld(2));
    m->addWidget(new QLabel(QStringLiteral("Spieler")));
    gf->addRow(QStringLiteral("Mannschaft:"), m);
    gf->addRow(QStringLiteral("Sortierung:"),
               CMannschSort = liste({QStringLiteral("nach Startnummer"), QStringLiteral("nach Rang")}));
    gf->addRow(LQualiNeu = new QPushButton(QStringLiteral("Qualifikation neu berechnen")));
    f->addRow(g);
    connect(LQualiNeu, &QPushButton::clicked, this, &TWettkoptionen::LQualiNeuClick);
    return p;
}

QWidget *TWettkoptionen::seiteAnzeige()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("PanelAnzeige"));
    auto *l = new QVBoxLayout(p);
    l->addWidget(CBPunkteanzeige = new QCheckBox(QStringLiteral("Punktestand aktivieren")));
    l->addWidget(CBSatzergebnis = new QCheckBox(QStringLiteral("Spielanzeige mit Satzergebnis")));
    auto *n = new QHBoxLayout;
    n->addWidget(CBVorNachname = new QCheckBox(QStringLiteral("Vor- und Nachname beim Paarkegeln")));
    n->addWidget(BtnNameAktualisieren = new QPushButton(QStringLiteral("Aktualisieren")));
    l->addLayout(n);
    BtnAnzeige = new QToolButton;
    BtnAnzeige->setText(QStringLiteral("Anzeige"));
    // A click opens the menu straight away, since the button has no action of its own.
    BtnAnzeige->setPopupMode(QToolButton::InstantPopup);
    auto *menue = new QMenu(BtnAnzeige);
    const std::pair<const char *, const char *> eintraege[] = {
        {"Großanzeige", Befehl::MGrossanzKonfig}, {"Monitoranzeige", Befehl::MMonitorKonfig},
        {"Infoanzeige", Befehl::MInfoKonfig}};
    for (const auto &[text, befehl] : eintraege) {
        const QString name = QString::fromLatin1(befehl);
        // The command name is copied into the lambda because the loop variable is gone by the time
        // the entry is chosen. A command that cannot be run leads to the notice.
        connect(menue->addAction(QString::fromUtf8(text)), &QAction::triggered, this, [name] {
            if (!BefehlAusfuehren(name))
                NichtVerfuegbar(QStringLiteral("Die Anzeigekonfiguration"));
        });
    }
    BtnAnzeige->setMenu(menue);
    l->addWidget(BtnAnzeige);
    l->addWidget(BtnFarbe = new QPushButton(QStringLiteral("Farbeinstellung")));
    l->addStretch();
    // Writes to the competition at once, so Abbrechen does not take it back. The signal is clicked
    // and not toggled, so filling the dialog from code does not trigger this write.
    connect(CBPunkteanzeige, &QCheckBox::clicked, this, [](bool an) {
        if (TWettkDef *w = AktWettk())
            w->MaPMannsch = an;
    });
    connect(BtnNameAktualisieren, &QPushButton::clicked, this, &TWettkoptionen::BtnNameAktualisierenClick);
    connect(BtnFarbe, &QPushButton::clicked, this, [] {
        if (!Farbe)
            return;
        Farbe->ModusSetzen(2);
        Farbe->BtnStandard->setVisible(true);
        BildschirmMitte(Farbe);
        ModalZeigen(Farbe);
    });
    return p;
}

void TWettkoptionen::druckerVerbinden()
{
    // Without the PC being able to switch printers on, the request to do so makes no sense, so
    // that box is disabled and loses its tick.
    connect(CBDrEinschalten, &QCheckBox::toggled, this, [this](bool an) {
        CBDrOn->setEnabled(an);
        if (!an)
            CBDrOn->setChecked(false);
    });
    connect(CBDrWurfblatt, &QCheckBox::toggled, this, [this] { wurfblattGeaendert(); });
    // Printing for two lanes and central printing exclude each other. Ticking this box while
    // central is on unticks central; the toggled handler of that box then runs wurfblattGeaendert,
    // which also disables and clears the paper-saving box.
    connect(CBDrZweiBahnen, &QCheckBox::clicked, this, [this](bool an) {
        if (an)
            CBDrZentral->setChecked(false);
    });
    // Reacts to toggled so that a change made by code, such as the untick above, also updates the
    // dependent boxes.
    connect(CBDrZentral, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            CBDrZweiBahnen->setChecked(false);
        wurfblattGeaendert();
    });
}

// Brings the sheet boxes into line with the main box. Four of them are only disabled and keep
// their ticks, so they return as they were; the paper-saving box also needs central printing and
// loses its tick as soon as it is disabled.
void TWettkoptionen::wurfblattGeaendert()
{
    // Without a printer the main box is disabled but may still show a stored tick, so the tick
    // alone is not enough.
    const bool an = CBDrWurfblatt->isEnabled() && CBDrWurfblatt->isChecked();
    for (QCheckBox *c : {CBDrZweiBahnen, CBDrZentral, CBDrKopf, CBDrFuss})
        c->setEnabled(an);
    CBDrSparmodus->setEnabled(an && CBDrZentral->isChecked());
    if (!CBDrSparmodus->isEnabled())
        CBDrSparmodus->setChecked(false);
}

void TWettkoptionen::vorwahlVerbinden()
{
    connect(CBAutomBahnw, &QCheckBox::toggled, EAutomBahnw, &QWidget::setEnabled);
    // The check waits until the field is left or Enter is pressed, so typing is not disturbed.
    // With SpielerMax = 60 an entry of 75 becomes 60; when SpielerMax is not set the limit is 100.
    // Smaller entries stay as typed.
    connect(ESpielerAnz, &QLineEdit::editingFinished, this, [this] {
        const int max = SpielerMax > 0 ? SpielerMax : 100;
        if (ESpielerAnz->text().toInt() > max)
            ESpielerAnz->setText(QString::number(max));
    });
}

void TWettkoptionen::SeiteZeigen(int seite)
{
    // Pages count from 1 to 7; any other number leaves the page shown as it is.
    if (seite < 1 || seite > 7)
        return;
    m_seite = seite;
    m_seiten->setCurrentIndex(seite - 1);
    // This page holds one panel for individual competitions and one for games. Choosing at display
    // time lets the same dialog serve both; without a current competition the game panel shows.
    if (seite == 6) {
        const bool e = einzel(AktWettk());
        PanelSteuerung->setVisible(e);
        PanelSpiel->setVisible(!e);
    }
    // Needed when code and not a click changes the page. Setting the current item does not send
    // itemClicked, so this does not call itself again.
    Baum->setCurrentItem(Baum->topLevelItem(seite - 1));
}

// Has to run before each showing, because the dialog is reused and may hold the entries of another
// competition or of a cancelled edit. Without a current competition nothing is touched.
void TWettkoptionen::FormActivate()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    BtnOk->setFocus();
    SeiteZeigen(1);
    const bool e = einzel(w);
    for (QWidget *x : {static_cast<QWidget *>(ESpielerAnz), static_cast<QWidget *>(ESpielerStart),
                       static_cast<QWidget *>(EMannschSpieler)})
        x->setEnabled(e);
    // Collects club, region and printer settings from the program's global state for
    // WettkOptionenLaden, so that function gets them as plain values.
    TWettkOptionenVorgaben v;
    v.Verband = AktClub.Verband;
    v.Land = VorgabeLand;
    v.Bezirk = VorgabeBezirk;
    v.Club = AktClub.Name1;
    v.Classic = Sektion.compare(QLatin1String("Classic"), Qt::CaseInsensitive) == 0;
    v.Wurfblattdrucker = wurfblattdruckerDa();
    v.Druckerstatus = DrStatus;
    v.DruckerEinschalten = DrEinschalten;
    v.SpielerMax = SpielerMax > 0 ? SpielerMax : 100;
    // In the Classic section the kinds of throw cannot be chosen, so both boxes are locked.
    CWurfwahl1->setEnabled(!v.Classic);
    CWurfwahl2->setEnabled(!v.Classic);
    // Refilled before WerteZeigen puts in the stored group; clearing the box afterwards would wipe
    // that group out again.
    CFormulargruppe->clear();
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Formulargruppe"), CFormulargruppe);
    // Keeps the state from before any edit, which BtnOkClick hands on together with the new
    // entries.
    m_punktespielBeimOeffnen = w->Satzpunkte;
    m_svGleichstand = w->SVictoryErgebnis;
    WerteZeigen(WettkOptionenLaden(*w, v));
    // Called directly as well, because the signal is silent when the group text does not change,
    // for instance when it was empty and stays empty.
    CFormulargruppeChange(CFormulargruppe->currentText());
    CBSatzergebnis->setEnabled(w->Art == TWettkArt::Mannschaftsspiel);
    const bool paar = w->Wertungsart == TWertungsart::Paarkegeln;
    CBVorNachname->setEnabled(paar);
    BtnNameAktualisieren->setEnabled(paar);
    // Set before wurfblattGeaendert, which reads whether this box is enabled.
    CBDrWurfblatt->setEnabled(v.Wurfblattdrucker);
    wurfblattGeaendert();
    // The toggled signals come only with a change, so a box that kept its state would leave its
    // dependent control wrong; the two are therefore set once by hand.
    CBDrOn->setEnabled(CBDrEinschalten->isChecked());
    EAutomBahnw->setEnabled(CBAutomBahnw->isChecked());
    Status->clearMessage();
}

void TWettkoptionen::BtnOkClick()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    TWettkOptionenSchreibung s;
    s.SpielerMax = SpielerMax > 0 ? SpielerMax : 100;
    s.PunktespielBeimOeffnen = m_punktespielBeimOeffnen;
    // The address lookup is passed in as a function, so the writing code does not have to know the
    // dialog's services.
    s.AdresseLesen = [](const QString &name) { return WettkoptionenDienste->MailadresseLesen(name); };
    const TWettkOptionenWerte o = Eingaben();
    WettkOptionenSchreiben(*w, o, s);
    // These two settings live outside the competition and so reach beyond the one being edited.
    DrStatus = o.Druckerstatus;
    DrEinschalten = o.DruckerEinschalten;
    // The conditions also cover lanes that are not set: a first lane of 0 ends the loop at once.
    // Lanes 3 to 6 with BahnenMax = 4 handle only 3 and 4.
    for (int b = w->ErsteBahn; b >= 1 && b <= w->LetzteBahn && b <= BahnenMax; ++b) {
        // Read after the entries were written, so this is the new choice and not the one from
        // opening.
        if (w->DrWurfblatt) {
            // A lane in the range can belong to another competition at the moment; its printer is
            // then left alone.
            if (Bahnen[b].Wettk != AktWettkNr)
                continue;
            BahndruckerEinschalten(b);
            WurfblattSpalteSetzen(b);
        } else if (b <= 16 && BahnDrucker[b] >= 1 && BahnDrucker[b] <= 4) {
            // the PC no longer drives the sheets: what the lane's printer still holds is dropped
            PufferZuruecksetzen(DruckerDaten[BahnDrucker[b]]);
        }
    }
    if (einzel(w))
        WettkampfdatenKopfAnzeigen();
    else
        SpieldatenKopfAnzeigen();
}

// Goes by the boxes as they stand on screen, so printers can be started before OK is pressed.
// Nothing happens unless the PC drives the sheet printing.
void TWettkoptionen::BtnInitialisierenClick()
{
    TWettkDef *w = AktWettk();
    if (!w || !CBDrWurfblatt->isChecked())
        return;
    for (int b = w->ErsteBahn; b >= 1 && b <= w->LetzteBahn && b <= BahnenMax; ++b) {
        if (Bahnen[b].Wettk != AktWettkNr)
            continue;
        // Two-lane printing is tested first. Central printing starts only for lanes whose
        // BahnDrucker entry is 0, and with neither box ticked no printer is started.
        if (CBDrZweiBahnen->isChecked())
            WurfblattdruckerZweiBahnenStarten(b);
        else if (CBDrZentral->isChecked() && BahnDrucker[b] == 0)
            WurfblattdruckerZentralStarten(b);
    }
}

// Writes the joined names of each pair into Text2 of the team. With the box ticked this reads
// "Vorname Name-Vorname Name", otherwise "Name-Name". The change goes straight into the
// competition without waiting for OK.
void TWettkoptionen::BtnNameAktualisierenClick()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    const bool beide = CBVorNachname->isChecked();
    auto name = [beide](const TSpielerDef &s) { return beide ? s.Vorname + QLatin1Char(' ') + s.Name : s.Name; };
    // Neighbours in the list form a pair: 1 with 2, 3 with 4. With 5 starters n takes the values 1
    // and 3, and the fifth has no partner and is left out.
    for (int n = 1; n + 1 <= std::min(w->StarterAnzahl, MaxStarter); n += 2) {
        TSpielerDef *a = w->ListenSpieler(n);
        TSpielerDef *b = w->ListenSpieler(n + 1);
        if (!a || !b)
            continue;
        const QString text = name(*a) + QLatin1Char('-') + name(*b);
        // Both partners are followed to their team. When it is the same one, the text is just
        // written twice; a partner without a team is skipped.
        for (TSpielerDef *s : {a, b})
            if (TMannschaftDef *m = w->MannschaftVon(*s))
                m->Text2 = text;
    }
    // The large display is refreshed only while this competition uses it.
    if (w->GrossanzAktiv)
        EnginePorts().anzeige->GrossanzeigeAktualisieren(AktWettkNr);
}

void TWettkoptionen::LQualiNeuClick()
{
    // einzel() also answers false for null, so the dereference below is reached only with a
    // competition.
    if (TWettkDef *w = AktWettk(); einzel(w))
        QualifikationNeuBerechnen(*w);
}

// Null until the dialog has been shown for the first time.
TWettkoptionen *Wettkoptionen() { return g_dialog; }

// True only when the dialog was closed with OK; cancelling and having no current competition both
// give false.
bool WettkoptionenZeigen()
{
    if (!AktWettk())
        return false;
    // Built on first use and kept afterwards, which is why the controls are filled again on every
    // call.
    if (!g_dialog)
        g_dialog = new TWettkoptionen;
    g_dialog->FormActivate();
    BildschirmMitte(g_dialog);
    return ModalZeigen(g_dialog) == QDialog::Accepted;
}
