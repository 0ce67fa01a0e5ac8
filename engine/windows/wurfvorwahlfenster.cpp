/*
 * Edits the throw presets in a list window with its own input panel. TListenEditor drives the
 * flow, and this class supplies the steps: Lesen fills the list, PanelFuellen and PanelLesen carry
 * one row into and out of the controls, PanelPruefen checks it, Schreiben and Entfernen change the
 * database. A preset travels as a row of WurfvorwahlSpalten text cells. Two things live beside the
 * visible fields: the six start sequences in m_startfolgen and the lane list in CBahnen, which is
 * stored separately under the preset's name. One window is reused, so Binden has to run before
 * each showing to set its targets and reload the list.
 */
#include "engine/windows/wurfvorwahlfenster.h"

#include "foundation/ui/helpers_ui.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/bahnvorwahl.h"
#include "engine/windows/startfolgen.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
const QString Hinweis = QStringLiteral("Hinweis");
const QString Laufzeit = QStringLiteral("Laufzeit");
constexpr int LayoutNummer = 27;   // "WurfvorwahlSp"

// Indexed by column number, so the order must match the Col constants. The choice text and the
// choice index of a part share one title.
const char16_t *const Spaltentitel[WurfvorwahlSpalten] = {
    u"Bezeichnung", u"Wurfwahl 1", u"Wurfwahl 1", u"Wurf 1", u"WurfAbr 1", u"Wurfwahl 2", u"Wurfwahl 2",
    u"Wurf 2", u"WurfAbr 2", u"Wurfzeit", u"Sätze", u"", u"", u"", u"", u"", u"", u"Bahnwahl"};

QString titel(int spalte) { return Uebersetzt(QStringLiteral("Tabelle"), QString::fromUtf16(Spaltentitel[spalte])); }

// Reads Sektion at each call, so a changed section takes effect the next time the window asks.
bool klassisch() { return Sektion == QStringLiteral("Classic"); }

// Text that is not a number gives 0, so callers that must tell an empty cell apart test for it
// first.
int zahl(const QString &t) { return t.trimmed().toInt(); }

// One digit allows 0..9, any other width 0..999. The validator belongs to the field and goes with
// it.
QLineEdit *zahlfeld(QWidget *eltern, int ziffern)
{
    auto *e = new QLineEdit(eltern);
    e->setMaxLength(ziffern);
    e->setValidator(new QIntValidator(0, ziffern == 1 ? 9 : 999, e));
    return e;
}

// A fault of the database layer ends the command with its message.
template <typename F>
bool geschuetzt(F f)
{
    // Catches only TDatenbankFehler; other exceptions pass through. The false result lets a caller
    // stop its loop.
    try {
        f();
        return true;
    } catch (const TDatenbankFehler &fehler) {
        HinweisZeigen(fehler.Text());
        return false;
    }
}
} // namespace

// --- window

namespace {
TListenEditorArt wurfvorwahlArt()
{
    TListenEditorArt a;
    a.Titel = Uebersetzt(Allgemein, QStringLiteral("Wurfvorwahl"));
    a.Loeschwort = QStringLiteral("Wurfvorwahl");
    for (int c = 0; c < WurfvorwahlSpalten; ++c) {
        // Hides the raw values behind each part, namely choice index, throw count and clearing
        // count, because the text column already sums them up. The start sequences are hidden too.
        const bool verborgen = (c >= ColWurfwahl1 && c <= ColWurfAbr1) || (c >= ColWurfwahl2 && c <= ColWurfAbr2)
                               || (c >= ColStartreihe1 && c <= ColStartreihe6);
        a.Spalten.push_back({QString::fromUtf16(Spaltentitel[c]), QString(), 30, verborgen});
    }
    a.SchluesselTag = -1;   // the name field is disabled while a row is changed
    a.NeuAlsZeile = true;
    a.Satzfolge = true;
    a.SortiertLaden = true;
    a.Ortsueblich = true;
    return a;
}
} // namespace

TWurfvorwahl::TWurfvorwahl(QWidget *parent) : TListenEditor(wurfvorwahlArt(), parent)
{
    Liste->horizontalHeader()->setSortIndicatorShown(true);
    LayoutSetzen(LayoutNummer, QStringLiteral("WurfvorwahlSp"));
    ListenKnoepfeBeschriften(*this);
    // Appears only when Binden names a target that can receive the chosen preset.
    BtnUebernehmen->hide();
    // Both labels are hidden but still in use: StatusZeigen copies their texts into the status
    // bar.
    LStatus->hide();
    LSortierung->hide();
    Status = new QStatusBar(this);
    Status->setSizeGripEnabled(false);
    layout()->addWidget(Status);

    // The panel edits a preset in its own controls: they take the place of the name field,
    // the other columns' rows stay hidden.
    QWidget *felder = panelBauen();
    // The whole panel widget takes the row of the name column, with EBezeichnung named as the
    // actual input field.
    FeldErsetzen(ColBezeichnung, felder, EBezeichnung);
    if (auto *form = qobject_cast<QFormLayout *>(Panel->layout())) {
        // The form's own label would stand beside the one panelBauen already puts in front of the
        // name.
        if (QWidget *titel = form->labelForField(FeldReihe(ColBezeichnung)))
            titel->hide();
        for (int c = ColBezeichnung + 1; c < WurfvorwahlSpalten; ++c)
            form->setRowVisible(c, false);
    }
    // Runs before the signals are connected, so filling the lists does not call wurfwahlGeaendert.
    wurfwahlListenFuellen();

    // Tests the typed name against the stored presets: one that is taken is cleared from the
    // field, a free one stays.
    connect(BtnSuchen, &QToolButton::clicked, this, [this] {
        if (WurfvorwahlVorhanden(EBezeichnung->text()))
            EBezeichnung->clear();
    });
    connect(EBahnen, &QToolButton::clicked, this, [this] { bahnenBearbeiten(); });
    connect(ESaetze, &QToolButton::clicked, this, [this] { rotationBearbeiten(); });
    connect(CWurfwahl1, &QComboBox::currentIndexChanged, this, [this] { wurfwahlGeaendert(CWurfwahl1, EWurfAbr1); });
    connect(CWurfwahl2, &QComboBox::currentIndexChanged, this, [this] { wurfwahlGeaendert(CWurfwahl2, EWurfAbr2); });
    connect(CSaetze, &QComboBox::currentIndexChanged, this, [this] { saetzeGeaendert(); });
    // Mouse presses on the cells reach the viewport of the table and not the table itself, so the
    // filter has to sit there.
    Liste->viewport()->installEventFilter(this);

    for (QAction *a : {MNeu, MAusschneiden, MKopieren, MEinfuegen, MLoeschen, MAllesLoeschen, MAendern})
        PopupListe->addAction(a);
    // "Spalten festlegen" works for the user "ADMINISTRATOR" only.
    Menueeintrag(QStringLiteral("Spalten festlegen"), [this] {
        // Tested at the click and in capitals, so the spelling of the logged-in name does not
        // matter.
        if (AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR"))
            LayoutSpeichern();
    });
    const QString M = QStringLiteral("Menue");
    PopupHintergrund = new QMenu(this);
    PopupHintergrund->addAction(Uebersetzt(M, QStringLiteral("Hintergrundfarbe...")), this, [this] {
        HintergrundfarbeWaehlen(this, ColorWurfvorwahl, QStringLiteral("ColorWurfvorwahl"));
    });
    PopupHintergrund->addAction(Uebersetzt(M, QStringLiteral("Hilfe")), this,
                                [] { HilfedateiOeffnen(QStringLiteral("Wurfvorwahl.pdf")); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupHintergrund->popup(mapToGlobal(p)); });

    HintergrundSetzen(this, ColorWurfvorwahl);
    const int prozent = UiUmgebung().DialogSize;
    if (prozent > 100) {
        FensterSkalieren(this, prozent);
        // The size hint has grown with the scaled window; this takes the two small buttons back.
        // At 150 percent a hint of 45 becomes 30.
        for (QToolButton *b : {EBahnen, ESaetze})
            b->setFixedWidth(b->sizeHint().width() * 100 / prozent);
    }
}

QWidget *TWurfvorwahl::panelBauen()
{
    // Created without a parent. The controls are its children, and the constructor hands the whole
    // widget to FeldErsetzen.
    auto *felder = new QWidget;
    auto *el = new QGridLayout(felder);
    el->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const char *t, int zeile, int spalte) {
        el->addWidget(new QLabel(Uebersetzt(Allgemein, QString::fromUtf8(t)), felder), zeile, spalte);
    };
    EBezeichnung = new QLineEdit(felder);
    BtnSuchen = new QToolButton(felder);
    BtnSuchen->setText(QStringLiteral("..."));
    BtnSuchen->setToolTip(Uebersetzt(Hinweis, QStringLiteral("Datensatz suchen")));
    CWurfwahl1 = new QComboBox(felder);
    CWurfwahl2 = new QComboBox(felder);
    EWurf1 = zahlfeld(felder, 3);
    EWurf2 = zahlfeld(felder, 3);
    EWurfAbr1 = zahlfeld(felder, 1);
    EWurfAbr2 = zahlfeld(felder, 1);
    EWurfzeit = zahlfeld(felder, 3);
    CBahnen = new QComboBox(felder);
    EBahnen = new QToolButton(felder);
    EBahnen->setText(QStringLiteral("..."));
    CSaetze = new QComboBox(felder);
    // The order of these entries matters: saetzeGeaendert recognises the one with editable
    // rotation by its index.
    CSaetze->addItems(WurfvorwahlSatzarten());
    ESaetze = new QToolButton(felder);
    ESaetze->setText(QStringLiteral("..."));
    label("Bezeichnung:", 0, 0);
    el->addWidget(EBezeichnung, 0, 1, 1, 4);
    el->addWidget(BtnSuchen, 0, 5);
    label("Wurfwahl:", 1, 0);
    // Both parts of a preset get the same row of controls; t + 1 skips grid row 0, which holds the
    // name.
    const std::array<std::array<QWidget *, 3>, 2> teile{{{CWurfwahl1, EWurf1, EWurfAbr1}, {CWurfwahl2, EWurf2, EWurfAbr2}}};
    for (int t = 0; t < 2; ++t) {
        const auto &[wahl, wurf, abr] = teile[static_cast<std::size_t>(t)];
        el->addWidget(wahl, t + 1, 1);
        label("Wurf", t + 1, 2);
        el->addWidget(wurf, t + 1, 3);
        label("Wurf Abr.", t + 1, 4);
        el->addWidget(abr, t + 1, 5);
    }
    label("Wurfzeit:", 3, 0);
    el->addWidget(EWurfzeit, 3, 1);
    label("min.", 3, 2);
    label("Bahnen:", 4, 0);
    el->addWidget(CBahnen, 4, 1);
    el->addWidget(EBahnen, 4, 2);
    label("Sätze:", 5, 0);
    el->addWidget(CSaetze, 5, 1);
    el->addWidget(ESaetze, 5, 2);
    return felder;
}

// The position of an entry is the number stored for the choice, so entries must keep the order of
// WurfwahlText. The international setting offers the first 6, otherwise there are 9.
void TWurfvorwahl::wurfwahlListenFuellen()
{
    CWurfwahl1->clear();
    CWurfwahl2->clear();
    const bool uebersetzt = UiUmgebung().International;
    const int n = uebersetzt ? 6 : 9;
    for (int i = 0; i < n; ++i) {
        CWurfwahl1->addItem(Uebersetzt(Laufzeit, WurfwahlText(i)));
        CWurfwahl2->addItem(Uebersetzt(Laufzeit, WurfwahlText(i)));
    }
    // Only the first list gets a blank entry, at index 9, after the nine choices 0..8.
    if (!uebersetzt)
        CWurfwahl1->addItem(QString());
}

// Keeps plain pointers to the caller's controls, which must live as long as the window may write
// to them. Either may be null. Opening the window again with other targets simply replaces them.
void TWurfvorwahl::Binden(QComboBox *combo, QLineEdit *popupEdit)
{
    m_combo = combo;
    m_popup = popupEdit;
    BtnUebernehmen->setVisible(combo || popupEdit);
    FormActivate();
}

void TWurfvorwahl::FormActivate()
{
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    // Only the width keeps a larger present value; the height is set anew. At 150 percent it is
    // 255 * 150 / 100 = 382 with a popup field and 427 without.
    resize(std::max(width(), 640), (m_popup ? 255 : 285) * prozent / 100);
    // An edit left open from the last showing is dropped before the list under it is reloaded.
    if (PanelOffen())
        AbbrechenClick();
    ListeLaden();
    AblageLeeren();
    classicSetzen();
}

// Classic fixes the two choices at the entries 0 and 3 and locks them. In other sections they are
// only unlocked and keep their values.
void TWurfvorwahl::classicSetzen()
{
    const bool c = klassisch();
    CWurfwahl1->setEnabled(!c);
    CWurfwahl2->setEnabled(!c);
    if (c) {
        CWurfwahl1->setCurrentIndex(0);
        CWurfwahl2->setCurrentIndex(3);
    }
}

QList<QStringList> TWurfvorwahl::Lesen()
{
    QList<QStringList> zeilen;
    for (const TWurfvorwahlZeile &z : WurfvorwahlTabelleLesen()) {
        const TWurfvorwahlZellen c = WurfvorwahlZellen(z);
        zeilen << QStringList(c.begin(), c.end());
    }
    return zeilen;
}

// QStringList::value gives an empty text past the end, so a short row yields blank cells instead
// of an invalid access.
TWurfvorwahlZellen TWurfvorwahl::Zeile(int r) const
{
    const QStringList z = Modell->Zeile(r);
    TWurfvorwahlZellen c;
    for (int s = 0; s < WurfvorwahlSpalten; ++s)
        c[static_cast<std::size_t>(s)] = z.value(s);
    return c;
}

// Goes by the load order, so sorting the list on screen does not reorder the names in the bound
// combo box.
QStringList TWurfvorwahl::NamenInLadefolge() const
{
    QStringList namen;
    for (const QStringList &z : Modell->ZeilenInSatzfolge())
        namen << z.value(ColBezeichnung);
    return namen;
}

// The base class has to write its labels first, since the status bar text is put together from
// them.
void TWurfvorwahl::StatusZeigen()
{
    TListenEditor::StatusZeigen();
    Status->showMessage(LStatus->text() + QStringLiteral("    ") + LSortierung->text());
}

void TWurfvorwahl::platzFuerPanel()
{
    // the panel opens over the list: the window gets room for it above the buttons
    const QMargins r = layout()->contentsMargins();
    const QSize panel = Panel->sizeHint();
    // Adds up what stands above and below each other: panel, list header, button row, status bar,
    // margins and two gaps. The window only grows and never shrinks here.
    const int hoehe = panel.height() + Liste->horizontalHeader()->height() + BtnNeu->height() + Status->height()
                      + r.top() + r.bottom() + 2 * layout()->spacing();
    resize(std::max(width(), panel.width() + r.left() + r.right()), std::max(height(), hoehe));
}

void TWurfvorwahl::PanelFuellen(const QStringList &zeile)
{
    platzFuerPanel();
    // The name is the key of the stored row and of its lane list, so it can be typed only for a
    // new preset.
    EBezeichnung->setEnabled(NeuModus());
    if (zeile.isEmpty()) {
        // a new preset: the throw kinds stay as "Classic" fixes them
        EBezeichnung->clear();
        if (!klassisch()) {
            CWurfwahl1->setCurrentIndex(-1);
            CWurfwahl2->setCurrentIndex(-1);
        }
        EWurf1->clear();
        EWurf2->clear();
        EWurfzeit->clear();
        CBahnen->clear();
        CSaetze->setCurrentIndex(-1);
        m_startfolgen = {};
    } else {
        TWurfvorwahlZellen c;
        for (int s = 0; s < WurfvorwahlSpalten; ++s)
            c[static_cast<std::size_t>(s)] = zeile.value(s);
        EBezeichnung->setText(c[ColBezeichnung]);
        // An empty cell means no choice and must not turn into 0, which is a real entry.
        const int w1 = c[ColWurfwahl1].isEmpty() ? -1 : zahl(c[ColWurfwahl1]);
        const int w2 = c[ColWurfwahl2].isEmpty() ? -1 : zahl(c[ColWurfwahl2]);
        // A number beyond the present list selects nothing: a stored 8 gives -1 when only the 6
        // international entries are there.
        CWurfwahl1->setCurrentIndex(w1 < CWurfwahl1->count() ? w1 : -1);
        CWurfwahl2->setCurrentIndex(w2 < CWurfwahl2->count() ? w2 : -1);
        // Called directly because a combo box sends no signal when its index does not change.
        // After the first filling it already stands at 0, so choosing 0 would leave the clearing
        // field as it was.
        wurfwahlGeaendert(CWurfwahl1, EWurfAbr1);
        wurfwahlGeaendert(CWurfwahl2, EWurfAbr2);
        EWurf1->setText(c[ColWurf1]);
        EWurfAbr1->setText(c[ColWurfAbr1]);
        EWurf2->setText(c[ColWurf2]);
        EWurfAbr2->setText(c[ColWurfAbr2]);
        EWurfzeit->setText(c[ColWurfzeit]);
        // A text that is not in the list gives -1 and so leaves the box without a choice.
        CSaetze->setCurrentIndex(CSaetze->findText(c[ColSaetze]));
        for (int k = 0; k < 6; ++k)
            m_startfolgen[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(ColStartreihe1 + k)];
        // Looks up the lanes by the text in EBezeichnung, so the name must already be set.
        comboFuellen(c[ColBahnwahl]);
    }
    // Needed in both branches, because an unchanged index sends no signal.
    saetzeGeaendert();
}

QStringList TWurfvorwahl::PanelLesen() const
{
    TWurfvorwahlZellen c;
    // Joins count and choice for the visible column, for instance "15" and "Volle" to "15 Wurf
    // Volle" when the word is not translated.
    const QString wurf = QLatin1Char(' ') + Uebersetzt(Allgemein, QStringLiteral("Wurf")) + QLatin1Char(' ');
    c[ColBezeichnung] = EBezeichnung->text();
    c[ColWurftext1] = EWurf1->text() + wurf + CWurfwahl1->currentText();
    // No choice is stored as "-1", which PanelFuellen reads back as no choice.
    c[ColWurfwahl1] = QString::number(CWurfwahl1->currentIndex());
    c[ColWurf1] = EWurf1->text();
    c[ColWurfAbr1] = EWurfAbr1->text();
    c[ColWurftext2] = EWurf2->text() + wurf + CWurfwahl2->currentText();
    c[ColWurfwahl2] = QString::number(CWurfwahl2->currentIndex());
    c[ColWurf2] = EWurf2->text();
    c[ColWurfAbr2] = EWurfAbr2->text();
    c[ColWurfzeit] = EWurfzeit->text();
    c[ColSaetze] = CSaetze->currentText();
    for (int k = 0; k < 6; ++k)
        c[static_cast<std::size_t>(ColStartreihe1 + k)] = m_startfolgen[static_cast<std::size_t>(k)];
    c[ColBahnwahl] = CBahnen->currentText();
    return QStringList(c.begin(), c.end());
}

QWidget *TWurfvorwahl::PanelFokus() const
{
    // A disabled field cannot take the focus, so changing an existing preset starts at the first
    // throw count.
    return EBezeichnung->isEnabled() ? static_cast<QWidget *>(EBezeichnung) : EWurf1;
}

// Returns the column of the first field that is not acceptable, or -1 when the panel may be
// stored. The duplicate test applies to new presets only, since a changed one finds its own name
// in the table.
int TWurfvorwahl::PanelPruefen(bool neu)
{
    if (klassisch()) {
        const QStringList erlaubt{Uebersetzt(Laufzeit, QStringLiteral("Volle")), Uebersetzt(Laufzeit, QStringLiteral("Abräumen"))};
        if (!erlaubt.contains(CWurfwahl1->currentText()))
            return ColWurftext1;
        if (!erlaubt.contains(CWurfwahl2->currentText()))
            return ColWurftext2;
    }
    const QString name = EBezeichnung->text();
    if (name.isEmpty() || (neu && WurfvorwahlVorhanden(name)))
        return ColBezeichnung;
    return -1;
}

void TWurfvorwahl::feldMarkieren(int tag)
{
    // The two text columns have no field of their own; the focus goes to the combo box their text
    // is made from.
    if (tag == ColWurftext1 || tag == ColWurftext2)
        (tag == ColWurftext1 ? CWurfwahl1 : CWurfwahl2)->setFocus();
    else
        TListenEditor::feldMarkieren(tag);
}

bool TWurfvorwahl::EditorOk()
{
    // OkClick gives no result here; a panel still open afterwards means that the input was not
    // taken over.
    OkClick();
    return !PanelOffen();
}

void TWurfvorwahl::Schreiben(const QStringList &zeile)
{
    TWurfvorwahlZellen c;
    for (int s = 0; s < WurfvorwahlSpalten; ++s)
        c[static_cast<std::size_t>(s)] = zeile.value(s);
    WurfvorwahlZeileSpeichern(WurfvorwahlAusZellen(c));
    // The row carries only the chosen lane. The full list comes from the panel's combo box, which
    // must therefore still hold the lanes of this preset.
    QStringList bahnen;
    for (int i = 0; i < CBahnen->count(); ++i)
        bahnen << CBahnen->itemText(i);
    BahnlisteSpeichern(c[ColBezeichnung], bahnen);
}

void TWurfvorwahl::Entfernen(const QString &name)
{
    // The lane list goes first: if that fails with an exception, the preset row is still there and
    // can be deleted again.
    WurfvorwahlBahnlisteLoeschen(name);
    WurfvorwahlZeileLoeschen(name);
}

void TWurfvorwahl::wurfwahlGeaendert(QComboBox *c, QLineEdit *abr)
{
    // Goes by the displayed text: "Abräumen" opens the field for the clearing throws, "Volle"
    // locks it.
    abr->setEnabled(c->currentText().contains(QStringLiteral("Abr")));
}

// Index 4, the fifth entry of WurfvorwahlSatzarten, is the one that lets the start sequences be
// edited; no choice is -1 and locks the button.
void TWurfvorwahl::saetzeGeaendert() { ESaetze->setEnabled(CSaetze->currentIndex() == 4); }

// Bahnliste of the name into the panel's lane list; the lane choice selected when listed.
void TWurfvorwahl::comboFuellen(const QString &bahnwahl)
{
    QStringList liste;
    BahnlisteLaden(EBezeichnung->text(), liste);
    CBahnen->clear();
    CBahnen->addItems(liste);
    CBahnen->setCurrentIndex(CBahnen->findText(bahnwahl));
}

// Imports row by row, writing each one to the database at once. The first failure stops the
// import, and rows written before it remain. At the end the list is read again from the database
// in either case.
void TWurfvorwahl::ImportierenClick()
{
    // The first entry stands for a source column that belongs to no field; it matches no title
    // below and is skipped.
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (int c = 0; c < WurfvorwahlSpalten; ++c)
        auswahl << titel(c);
    TImportErgebnis e;
    if (!DatenImportAusfuehren(auswahl, e))
        return;
    if (PanelOffen())
        AbbrechenClick();
    bool ok = true;
    // Replacing deletes the stored presets first. A row leaves the list only after its deletion
    // succeeded, and a failure also keeps the import loop from starting.
    if (!e.Hinzufuegen)
        while (ok && Modell->rowCount() > 0) {
            const QString name = Modell->Zeile(0).value(ColBezeichnung);
            ok = geschuetzt([&] { WurfvorwahlZeileLoeschen(name); });
            if (ok)
                Modell->Entfernen(0);
        }
    // One extra row at the end shows each imported record in turn; the reload afterwards removes
    // it.
    const int r = Modell->rowCount();
    Modell->Einfuegen(r, {});
    // Von and Bis count from 1 and are cut to the rows there are: 0 to 5 with three rows imports 1
    // to 3.
    for (int i = std::max(1, e.Von); ok && i <= e.Bis && i <= e.Zeilen.size(); ++i) {
        const QStringList &werte = e.Zeilen[i - 1];
        TWurfvorwahlZellen c;
        // Cells are matched by title. If two source columns are given the same title, the later
        // one wins.
        for (int s = 0; s < WurfvorwahlSpalten; ++s)
            for (int k = 0; k < e.Spalten.size() && k < werte.size(); ++k)
                if (e.Spalten[k] == titel(s))
                    c[static_cast<std::size_t>(s)] = werte[k];
        Modell->ZeileSetzen(r, QStringList(c.begin(), c.end()));
        Liste->setCurrentIndex(Modell->index(r, 0));
        ok = c[ColBezeichnung].isEmpty()
                 ? (HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Eine Wurfvorwahl ohne Bezeichnung kann nicht importiert werden !"))),
                    false)
                 : geschuetzt([&] { WurfvorwahlZeileSpeichern(WurfvorwahlAusZellen(c)); });
    }
    // the stored rows again, in the order the list shows
    geschuetzt([this] { Modell->Setzen(Lesen()); });
    SortierungAnwenden();
    StatusZeigen();
}

void TWurfvorwahl::ExportierenClick()
{
    QList<TExportSpalte> spalten;
    // Hidden columns are exported too, so the cells of Zeile line up with this list one to one.
    for (int c = 0; c < WurfvorwahlSpalten; ++c)
        spalten << TExportSpalte{titel(c), 100, true};
    QList<QVariantList> zeilen;
    for (int r = 0; r < Modell->rowCount(); ++r) {
        QVariantList z;
        for (const QString &t : Zeile(r))
            z << t;
        zeilen << z;
    }
    ListeExportieren(spalten, zeilen);
}

void TWurfvorwahl::Uebernehmen(const QStringList &zeile)
{
    // Without a focused row the combo box still gets the current names, but the popup field keeps
    // its text.
    const bool fokus = FokusZeilennummer() >= 0;
    const QString name = zeile.value(ColBezeichnung);
    if (m_combo) {
        m_combo->clear();
        m_combo->addItems(NamenInLadefolge());
        if (fokus)
            m_combo->setCurrentIndex(m_combo->findText(name));
    }
    if (m_popup && fokus)
        m_popup->setText(name);
}

void TWurfvorwahl::SchliessenClick()
{
    if (m_combo) {
        // The names may have changed while the window was open, so the list is renewed and the old
        // choice found again by its text. If that preset is gone, nothing is selected.
        const QString vorher = m_combo->currentText();
        m_combo->clear();
        m_combo->addItems(NamenInLadefolge());
        m_combo->setCurrentIndex(m_combo->findText(vorher));
    }
    TListenEditor::SchliessenClick();
}

void TWurfvorwahl::bahnenBearbeiten()
{
    TBahnVorwahl f(this);
    // The lane window works on the panel's own combo box; the result reaches the database only
    // when Schreiben runs.
    f.Binden(CBahnen);
    f.exec();
}

void TWurfvorwahl::rotationBearbeiten()
{
    int von = 0, bis = 0;
    // The start sequences refer to a lane range, so without a readable lane choice there is
    // nothing to edit.
    if (!BahnbereichLesen(CBahnen->currentText(), von, bis))
        return;
    // The editor counts from 1 and m_startfolgen from 0: texte[1] is m_startfolgen[0]. The texts
    // are copied back only when the editor was confirmed.
    TRotationstexte texte;
    for (int k = 1; k <= 6; ++k)
        texte[k] = m_startfolgen[static_cast<std::size_t>(k - 1)];
    if (SpielerfolgeBearbeiten(von, bis, texte, this))
        for (int k = 1; k <= 6; ++k)
            m_startfolgen[static_cast<std::size_t>(k - 1)] = texte[k];
}

bool TWurfvorwahl::eventFilter(QObject *o, QEvent *e)
{
    // A press beside the data cells clears the row selection.
    if (o == Liste->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        // An invalid index means the press hit the empty area. The event still goes on to the base
        // class, so normal handling is kept.
        if (!Liste->indexAt(m->position().toPoint()).isValid())
            Liste->clearSelection();
    }
    return TListenEditor::eventFilter(o, e);
}

TWurfvorwahl &Wurfvorwahl(QWidget *parent)
{
    // The pointer turns null by itself when the window is destroyed with its parent, and the next
    // call builds a new one. While the window exists, a different parent passed here has no
    // effect.
    static QPointer<TWurfvorwahl> fenster;
    if (!fenster)
        fenster = new TWurfvorwahl(parent);
    return *fenster;
}

bool WurfvorwahlOeffnen(QWidget *parent, QComboBox *combo, QLineEdit *popupEdit)
{
    TWurfvorwahl &f = Wurfvorwahl(parent);
    // Has to come before the showing: it sets the targets and reloads the list of the reused
    // window.
    f.Binden(combo, popupEdit);
    return ModalZeigen(&f) == QDialog::Accepted;
}
