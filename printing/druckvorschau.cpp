/*
 * Shows a print preview of a competition and prints it. Group, kind and channel select a form file
 * from the catalogue, Zeilenbereich derives the rows to print, VorschauAufbauen loads the form and
 * collects its values, and zeichnen paints them whenever the preview widget asks. The caller must
 * set Gruppe, Art and Ausgabeart and then call FormShow before the dialog is shown. The print
 * object from LLDrucken() is shared state: preview and printing both set it up before collecting
 * values.
 */
#include "printing/druckvorschau.h"
#include "printing/mannschaftwahl.h"

#include "data/settings/einstellungen.h"
#include "engine/scoring/listen.h"
#include "engine/scoring/rang.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/lldrucken.h"
#include "printing/wettkampfdruck.h"
#include "printing/drucktexte.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using drucktexte::laufzeit;
using drucktexte::zurueck;
// Indexed by button tag minus 1, so the order must match the tags given in the constructor. The
// button labelled "eMail" has tag 3 and stands for "eMail mit Jpg".
const char *const Kanaele[] = {"Drucker", "Fax", "eMail mit Jpg", "eMail mit Pdf", "Webbericht"};

QString pfad(const QString &datei) { return QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei); }
} // namespace

// The printer is created in the initialiser list because the preview widget made further down
// needs it. Buttons with a tag above 0 are checkable channels in one exclusive group, and their
// tag reaches KanalClick. Tag 0 marks plain commands, which are connected one by one.
TDruckvorschau::TDruckvorschau(QWidget *parent) : QDialog(parent), m_drucker(new QPrinter(QPrinter::HighResolution))
{
    setWindowTitle(QStringLiteral("Druckvorschau"));
    resize(900, 700);
    auto *l = new QVBoxLayout(this);
    auto *leiste = new QToolBar;
    auto *kanaele = new QButtonGroup(this);
    const auto knopf = [&](const char *text, int tag) {
        auto *b = new QToolButton;
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(text));
        leiste->addWidget(b);
        if (tag > 0) {
            b->setCheckable(true);
            kanaele->addButton(b, tag);
        }
        return b;
    };
    BtnDrucker = knopf("Drucker", 1);
    BtnFax = knopf("Fax", 2);
    BtnEmail = knopf("eMail", 3);
    BtnEmailPdf = knopf("eMail mit Pdf", 4);
    BtnWebbericht = knopf("Webbericht", 5);
    leiste->addSeparator();
    BtnDrucken = knopf("Drucken", 0);
    BtnFormular = knopf("Formular", 0);
    BtnSchliessen = knopf("Schließen", 0);
    l->addWidget(leiste);
    auto *boxen = new QHBoxLayout;
    const auto box = [&](const char *beschriftung) {
        boxen->addWidget(new QLabel(QString::fromUtf8(beschriftung)));
        auto *c = new QComboBox;
        boxen->addWidget(c);
        return c;
    };
    CFormulargruppe = box("Formulargruppe:");
    CFormularart = box("Formularart:");
    CGruppe = box("Gruppe:");
    CSortierung = box("Sortierung:");
    boxen->addWidget(new QLabel(QStringLiteral("ab Spieler")));
    EVon = new QSpinBox;
    boxen->addWidget(EVon);
    boxen->addWidget(new QLabel(QStringLiteral("bis")));
    EBis = new QSpinBox;
    boxen->addWidget(EBis);
    LAktualisieren = new QLabel(QStringLiteral("<a href=\"#\">aktualisieren</a>"));
    boxen->addWidget(LAktualisieren);
    boxen->addStretch();
    l->addLayout(boxen);
    ScrollBox = new QScrollArea;
    ScrollBox->setWidgetResizable(true);
    LLViewer = new QPrintPreviewWidget(m_drucker);
    ScrollBox->setWidget(LLViewer);
    l->addWidget(ScrollBox, 1);

    connect(LLViewer, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) { zeichnen(p); });
    connect(kanaele, &QButtonGroup::idClicked, this, [this](int tag) { KanalClick(tag); });
    connect(BtnDrucken, &QToolButton::clicked, this, [this] { DruckenClick(); });
    connect(BtnFormular, &QToolButton::clicked, this, [this] { FormularClick(); });
    connect(BtnSchliessen, &QToolButton::clicked, this, [this] { done(mrAbbrechen); });
    connect(LAktualisieren, &QLabel::linkActivated, this, [this] { AktualisierenClick(); });
    // The signal activated fires only when the user picks an entry, not when code changes the
    // index. FormShow and FormularClick can therefore set the boxes without starting a rebuild for
    // each of them.
    connect(CFormulargruppe, &QComboBox::activated, this, [this] { FormularBoxGeschlossen(); });
    connect(CFormularart, &QComboBox::activated, this, [this] { FormularBoxGeschlossen(); });
    connect(CGruppe, &QComboBox::activated, this, [this] { DruckgruppeGeschlossen(); });
    connect(CSortierung, &QComboBox::activated, this, [this] { SortierungGeschlossen(); });
    FensterSkalieren(this, DialogSize > 0 ? DialogSize : 100);
    FensterUebersetzen(this, QStringLiteral("Drucken"));
}

TDruckvorschau::~TDruckvorschau()
{
    // The viewer paints on the printer and has to go first. Left to the parent, it would be
    // destroyed only after this body, when the printer is already gone.
    delete LLViewer;
    delete m_drucker;
}

QSqlDatabase TDruckvorschau::db() const { return Db.isValid() ? Db : TDruckformular::ClubDb(); }

// Art holds the translated text, as shown in the box. Comparisons with fixed names and the report
// code use this untranslated form.
QString TDruckvorschau::deutsch() const { return zurueck(Art); }

// Decides by the file extension alone, in any case: "start.lst" is a list. With no form file the
// answer is false.
bool TDruckvorschau::liste() const { return QFileInfo(Formulardatei).suffix().toUpper() == QLatin1String("LST"); }

void TDruckvorschau::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // Leaves 110 pixels for the bars above: a height of 700 gives the preview at least 590. A very
    // small window gives 0 instead of a negative height.
    ScrollBox->setMinimumHeight(std::max(0, height() - 110));
}

void TDruckvorschau::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}

// Must follow each change of Gruppe, Art or Ausgabeart, otherwise the old form stays in use. The
// result is empty when the catalogue has no matching row, and the preview is then empty too.
void TDruckvorschau::dateiSuchen() { Formulardatei = TDruckformular::DateiSuchen(db(), Gruppe, Art, Ausgabeart); }

// A team list can be sorted by name or result only, other kinds have four orders. The first entry
// is selected each time, so an earlier choice of order is lost.
void TDruckvorschau::sortierungFuellen()
{
    CSortierung->clear();
    if (deutsch() == QLatin1String("Mannschaftsliste"))
        CSortierung->addItems({laufzeit("Name"), laufzeit("Ergebnis")});
    else
        CSortierung->addItems({laufzeit("Startnummer"), laufzeit("Name"), laufzeit("Mannschaft"), laufzeit("Ergebnis")});
    CSortierung->setCurrentIndex(0);
}

// Fills the boxes from the current competition and builds the first preview. The order matters:
// the print group is stored in the competition before the ranking uses it, and the ranking is done
// before rows are counted and values collected.
void TDruckvorschau::FormShow()
{
    m_fuellen = true;
    m_w = AktWettk();
    const bool einzel = m_w && m_w->Art == TWettkArt::Einzelwettbewerb;
    const int starter = m_w ? std::max<int>(0, m_w->StarterAnzahl) : 0;
    // A spin box cuts off values outside its range, and its default maximum is 99. The range is
    // therefore widened before any value is set: 120 starters give 0 to 10000, 12000 starters give
    // 0 to 12000.
    for (QSpinBox *s : {EVon, EBis})
        s->setRange(0, std::max(starter, 10000));
    // Print group, order and row range can be chosen only for an individual competition; otherwise
    // these controls are locked.
    for (QWidget *c : std::initializer_list<QWidget *>{CGruppe, CSortierung, EVon, EBis})
        c->setEnabled(einzel);
    CFormulargruppe->clear();
    if (::Werte)
        ::Werte->ComboBoxFuellen(QStringLiteral("Formulargruppe"), CFormulargruppe);
    // A preset group that the value list does not contain is added, so that it can be selected
    // below and is not lost when the box is read back.
    if (!Gruppe.isEmpty() && CFormulargruppe->findText(Gruppe) < 0)
        CFormulargruppe->addItem(Gruppe);
    CGruppe->clear();
    CFormularart->clear();
    if (einzel) {
        CGruppe->addItems(TDruckformular::Druckgruppen(m_w->ListeGruppe));
        CGruppe->setCurrentIndex(0);
        m_w->Anzeigeauswahl = zurueck(CGruppe->currentText());
    }
    CFormularart->addItems(TDruckformular::Wettkampfarten(einzel));
    // findText gives -1 for a text that is not offered, which leaves the box without a selection.
    CFormulargruppe->setCurrentIndex(CFormulargruppe->findText(Gruppe));
    CFormularart->setCurrentIndex(CFormularart->findText(Art));
    CSortierung->clear();
    CSortierung->addItems({laufzeit("Startnummer"), laufzeit("Name"), laufzeit("Mannschaft"), laufzeit("Ergebnis")});
    CSortierung->setCurrentIndex(0);
    // the button of the preset channel ("Pdf" has none)
    for (int tag = 1; tag <= 5; ++tag)
        if (QAbstractButton *b = findChild<QButtonGroup *>()->button(tag))
            b->setChecked(Ausgabeart == QLatin1String(Kanaele[tag - 1]));
    dateiSuchen();
    if (m_w && einzel)
        WettkampfRangBerechnen(*m_w, 1, std::max(1, starter), m_w->Anzeigeauswahl);
    else if (m_w && m_w->Endstart2)
        MannschaftsspielRangBerechnen(*m_w);
    // Without starters both ends are 0, and a list form then has no rows to show unless
    // Zeilenbereich finds some.
    EVon->setValue(starter > 0 ? 1 : 0);
    EBis->setValue(starter);
    m_fuellen = false;
    Zeilenbereich();
    VorschauAufbauen();
}

// Sets the upper end to the number of rows the list really has and remembers it as the limit for
// AktualisierenClick. Forms that are not lists keep the value already in the box.
void TDruckvorschau::Zeilenbereich()
{
    // the rows "Drucken" prints: every list kind fills the slot's print list for its rows
    if (m_w && liste())
        EBis->setValue(AusgabeZeilen(*m_w, deutsch(), zurueck(CSortierung->currentText())));
    HoechsteZeile = EBis->value();
}

// Called by the preview widget for each repaint, so it only uses the project and values
// VorschauAufbauen has stored. A project without bands paints nothing. The page settings kept for
// the form are read again each time and applied to the printer before drawing.
void TDruckvorschau::zeichnen(QPrinter *p)
{
    if (m_projekt.Baender.isEmpty())
        return;
    const TDruckereinstellungen e = LLDrucken().Einrichtung(pfad(Formulardatei));
    e.Anwenden(*p);
    m_seiten = BerichtZeichnen(e.AufSeite(m_projekt), m_werte, *p);
}

// Finds the team the form is about and gives it to the print object; false makes the caller stop.
// Without a competition the team is set to null, so none from an earlier print remains.
bool TDruckvorschau::mannschaftBinden()
{
    const TMannschaftDef *team = nullptr;
    if (m_w && !BerichtMannschaftBinden(*m_w, deutsch(), team, this))
        return false;
    LLDrucken().Mannschaft = team;
    return true;
}

// Everything is reset first, so whichever check fails below leaves an empty preview and not the
// previous form.
void TDruckvorschau::VorschauAufbauen()
{
    m_projekt = TBerichtProjekt();
    // The bands are emptied explicitly because zeichnen takes an empty band list as the sign that
    // there is nothing to draw.
    m_projekt.Baender.clear();
    m_werte = TBerichtWerte();
    m_seiten = 0;
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    const QString datei = pfad(Formulardatei);
    // Loaded into a local project, which becomes the shown one only when its values have been
    // collected. The team is bound last, so this happens only for a form that exists and could be
    // read.
    TBerichtProjekt p;
    QString fehler;
    // a missing form shows an empty preview
    if (!Formulardatei.isEmpty() && QFileInfo::exists(datei) && BerichtLaden(datei, p, fehler) && mannschaftBinden()) {
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = deutsch();
        ll.Titel = QStringLiteral("erstelle Formular ") + QFileInfo(datei).fileName();
        ll.Wettk = m_w;
        // The currently selected player is used if that index is valid, otherwise the first player
        // of the print list, otherwise none.
        ll.Spieler = m_w && m_w->Spieler.valid(AktSpielerIndex) ? &m_w->Spieler[AktSpielerIndex]
                     : m_w && m_w->Spielerliste.valid(1) && m_w->Spieler.valid(m_w->Spielerliste[1])
                         ? &m_w->Spieler[m_w->Spielerliste[1]]
                         : nullptr;
        // Here the type stored in the loaded form decides, not its extension. A list whose upper
        // end is 0 stays empty; other forms do not use the spin boxes and pass 1 and 0.
        const bool lst = p.Projektart == ProjektListe;
        if (!lst || EBis->value() > 0) {
            m_werte = ll.WerteSammeln(lst ? EVon->value() : 1, lst ? EBis->value() : 0);
            m_projekt = p;
        }
    }
    // Also needed after a failure, as the widget would otherwise keep showing the old pages.
    LLViewer->updatePreview();
}

// Brings a hand-typed range into order before rebuilding. With a limit of 20, the range 30 to 50
// first becomes 30 to 20 and then 1 to 20. The last check matters only when the upper end is 0: 5
// to 0 becomes 1 to 0 and then 1 to 1.
void TDruckvorschau::AktualisierenClick()
{
    if (EBis->value() > HoechsteZeile)
        EBis->setValue(HoechsteZeile);
    if (EBis->value() < EVon->value())
        EVon->setValue(1);
    if (EBis->value() < EVon->value())
        EBis->setValue(EVon->value());
    VorschauAufbauen();
}

void TDruckvorschau::FormularBoxGeschlossen()
{
    // Guards against a rebuild while FormShow is still filling the boxes.
    if (m_fuellen)
        return;
    Gruppe = CFormulargruppe->currentText();
    Art = CFormularart->currentText();
    dateiSuchen();
    if (liste() && (CGruppe->currentText().isEmpty() || CSortierung->currentText().isEmpty()) && CGruppe->isEnabled())
        return;
    // The order box is refilled before the rows are counted, because Zeilenbereich reads the
    // selected order.
    sortierungFuellen();
    Zeilenbereich();
    VorschauAufbauen();
}

void TDruckvorschau::DruckgruppeGeschlossen()
{
    const int starter = m_w ? std::max<int>(0, m_w->StarterAnzahl) : 0;
    if (CSortierung->currentIndex() < 0)
        CSortierung->setCurrentIndex(0);
    // The range goes back to all starters; for a list, Zeilenbereich then replaces the upper end
    // by the row count of the new group.
    EBis->setValue(starter);
    EVon->setValue(starter > 0 ? 1 : 0);
    if (Art.isEmpty() || (liste() && (CGruppe->currentText().isEmpty() || CSortierung->currentText().isEmpty())))
        return;
    // Has to be stored before Zeilenbereich, so that the competition already carries the new group
    // when its rows are determined.
    if (m_w)
        m_w->Anzeigeauswahl = zurueck(CGruppe->currentText());
    Zeilenbereich();
    VorschauAufbauen();
}

void TDruckvorschau::SortierungGeschlossen()
{
    const int starter = m_w ? std::max<int>(0, m_w->StarterAnzahl) : 0;
    EVon->setValue(starter > 0 ? 1 : 0);
    EBis->setValue(starter);
    if (Art.isEmpty())
        return;
    // A list needs both a group and an order; other forms are rebuilt without them.
    if (!liste() || (!CGruppe->currentText().isEmpty() && !CSortierung->currentText().isEmpty())) {
        Zeilenbereich();
        VorschauAufbauen();
    }
}

// Switches to the form of another channel, with group, kind and order unchanged. Tags outside 1 to
// 5 are ignored, as they would read past the ends of Kanaele.
void TDruckvorschau::KanalClick(int tag)
{
    if (tag < 1 || tag > 5)
        return;
    // the range stays
    Ausgabeart = QString::fromUtf8(Kanaele[tag - 1]);
    dateiSuchen();
    VorschauAufbauen();
}

// Collects the values again from the current spin boxes, so a range typed in but not yet refreshed
// is printed as well. Competition and player are not set here; they are those VorschauAufbauen
// gave to the print object.
void TDruckvorschau::DruckenClick()
{
    const QString datei = pfad(Formulardatei);
    if (Formulardatei.isEmpty() || !QFileInfo::exists(datei) || !mannschaftBinden())
        return;
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = deutsch();
    ll.Titel = QStringLiteral("drucke ") +
               TDruckformular::BezeichnungSuchen(db(), CFormulargruppe->currentText(), deutsch(), Ausgabeart);
    const bool lst = liste();
    // the preset printer without a printer choice, one copy, with the settings kept for the form
    ll.Ausgeben(datei, ll.WerteSammeln(lst ? EVon->value() : 1, lst ? EBis->value() : 0), TDruckziel::Drucker,
                PrinterSpielbericht.isEmpty() ? QPrinterInfo::defaultPrinterName() : PrinterSpielbericht, this);
}

// Opens the form catalogue with the current group, kind and channel as presets and takes over the
// chosen row. Cancelling leaves the form file and the preview as they were.
void TDruckvorschau::FormularClick()
{
    Gruppe = CFormulargruppe->currentText();
    Art = CFormularart->currentText();
    TDruckformularFenster k(this);
    k.Db = Db;
    k.Gruppenfilter = Gruppe;
    k.Artfilter = Art;
    k.Ausgabefilter = Ausgabeart;
    QLineEdit gewaehlt;
    k.Zielfeld = &gewaehlt;
    k.UebernehmenZeigen(true);
    if (ModalZeigen(&k) != mrOk)
        return;
    Gruppe = k.Gruppenfilter;
    CFormulargruppe->setCurrentIndex(CFormulargruppe->findText(Gruppe));
    // the row taken over is what "Drucken" prints from now on: its kind and its file
    const bool andereArt = !k.Artfilter.isEmpty() && k.Artfilter != Art;
    // The order box is refilled only for a different kind, so that otherwise the chosen order
    // survives.
    if (andereArt) {
        Art = k.Artfilter;
        CFormularart->setCurrentIndex(CFormularart->findText(Art));
        sortierungFuellen();
    }
    // The chosen file takes precedence over a lookup, which would return the first matching row
    // and not necessarily the one picked.
    if (gewaehlt.text().isEmpty())
        dateiSuchen();
    else
        Formulardatei = gewaehlt.text();
    if (!liste() || !CGruppe->isEnabled() || (!CGruppe->currentText().isEmpty() && !CSortierung->currentText().isEmpty())) {
        Zeilenbereich();
        VorschauAufbauen();
    }
}

void WettkampfVorschauZeigen(const QString &gruppe, const QString &art, const QString &kanal, QWidget *eltern)
{
    // The kind is translated because the dialog works with the displayed text, while the channel
    // is passed on as it is. After closing, by whichever button, the last group is stored in the
    // competition that is then current.
    TDruckvorschau v(eltern);
    v.Gruppe = gruppe;
    v.Art = laufzeit(art);
    v.Ausgabeart = kanal;
    v.FormShow();
    ModalZeigen(&v);
    if (TWettkDef *w = AktWettk())
        w->Formulargruppe = v.Gruppe;
}
