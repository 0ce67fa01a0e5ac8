/*
 * Builds the monitor settings dialog and moves its values between the controls, the program and
 * the monitors. Vorbereiten fills the six pages from the stored values, the current competition or
 * a team; Werte collects the controls into one TMonitorWerte. The update buttons distribute that
 * record and leave the dialog open, while OK distributes it and closes. The advertising, text and
 * picture pages call back into the window to show their content at once. Vorbereiten has to run
 * before the window is shown, because the constructor only creates the controls.
 */
#include "displays/monitoranzfenster.h"

#include "displays/anzeigefeld.h"
#include "displays/fensterhilfe.h"
#include "displays/fensterseiten.h"
#include "displays/monitoradresse.h"
#include "displays/monitoradressfenster.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorbefehle.h"
#include "displays/varlink.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Colours are stored with red in the lowest byte, then green, then blue. The value 0xFF8000 gives
// red 0, green 128 and blue 255, which is the style name #0080ff.
QColor farbeVon(qint32 wert) { return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF); }

// The button only displays the colour. The value itself is kept in Farben, so both have to be
// changed together.
void farbknopf(QPushButton *b, qint32 wert)
{
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeVon(wert).name()));
}

// The order is the index into Schriften, CSchrift and CGroesse; moving a label would attach it to
// another font setting.
const char *const schriftTexte[] = {"Header Mannschaft:", "Header Spieler:", "Header Bahn:", "Status:", "Bezeichnungen:",
                                    "Ergebnisse:"};

} // namespace

// Pages are added to Seiten in the order of the titles passed to the base class, so page numbers 1
// to 6 stand for the same page in both. A new page has to be inserted at the same position in both
// places.
TMonitoranzFenster::TMonitoranzFenster(QWidget *parent)
    : TAnzeigeSeitenDialog(parent, QStringLiteral("Monitoranzeige"),
                           {QStringLiteral("Steuerung"), QStringLiteral("Werbung"), QStringLiteral("Text"),
                            QStringLiteral("Bild"), QStringLiteral("Layout"), QStringLiteral("International")})
{
    // page 1
    auto *s1 = new QWidget(this);
    auto *l1 = new QVBoxLayout(s1);
    CBMonitorstatus = new QCheckBox(QStringLiteral("Monitorstatus anzeigen"), s1);
    CBVideoMax = new QCheckBox(QStringLiteral("Video bildschirmgroß anzeigen"), s1);
    CBErgebnisse = new QCheckBox(QStringLiteral("Ergebnisse anzeigen"), s1);
    CBErgebnistafel = new QCheckBox(QStringLiteral("Ergebnistafel"), s1);
    CBWurftafel = new QCheckBox(QStringLiteral("Wurftafel"), s1);
    CBWechsel = new QCheckBox(QStringLiteral("Wurf- und Ergebnistafel"), s1);
    CBSpielerinfo = new QCheckBox(QStringLiteral("Spielerinfo während der Probe"), s1);
    EWechselzeit1 = ZiffernFeld(s1, 5);
    EWechselzeit2 = ZiffernFeld(s1, 5);
    BtnMonitor = AnzeigeKnopf(s1, QStringLiteral("Monitor"), QStringLiteral("Monitoradressen"));
    for (QWidget *w : {static_cast<QWidget *>(CBMonitorstatus), static_cast<QWidget *>(CBVideoMax),
                       static_cast<QWidget *>(CBErgebnisse), static_cast<QWidget *>(CBErgebnistafel),
                       static_cast<QWidget *>(CBWurftafel)})
        l1->addWidget(w);
    auto *wechsel = new QHBoxLayout;
    wechsel->addWidget(CBWechsel);
    wechsel->addWidget(EWechselzeit1);
    wechsel->addWidget(new QLabel(QStringLiteral("Sek."), s1));
    wechsel->addWidget(EWechselzeit2);
    wechsel->addWidget(new QLabel(QStringLiteral("Sek."), s1));
    wechsel->addStretch();
    l1->addLayout(wechsel);
    l1->addWidget(CBSpielerinfo);
    l1->addStretch();
    l1->addWidget(BtnMonitor, 0, Qt::AlignLeft);
    Seiten->addWidget(s1);
    // The filter makes the three boards exclusive; see eventFilter for how a click is handled.
    for (QCheckBox *c : {CBErgebnistafel, CBWurftafel, CBWechsel})
        c->installEventFilter(this);

    // pages 2 to 4
    Werbung = new TWerbelistenSeite(WerbeartMonitor, this);
    Text = new TTextSeite(SeitenartMonitorText, true, this);
    Bild = new TBildSeite(SeitenartMonitorBild, this);
    Seiten->addWidget(Werbung);
    Seiten->addWidget(Text);
    Seiten->addWidget(Bild);

    // page 5
    auto *s5 = new QWidget(this);
    auto *l5 = new QGridLayout(s5);
    // Six font rows, but only the first five have a colour button; the arrays Farben and BtnFarbe
    // are used with indexes 0 to 4 only.
    for (int i = 0; i < 6; ++i) {
        l5->addWidget(new QLabel(QString::fromUtf8(schriftTexte[i]), s5), i, 0);
        CSchrift[static_cast<std::size_t>(i)] = new QFontComboBox(s5);
        l5->addWidget(CSchrift[static_cast<std::size_t>(i)], i, 1);
        auto *g = new QComboBox(s5);
        // The listed sizes are suggestions. Other values can be typed, limited to three
        // characters.
        g->setEditable(true);
        g->lineEdit()->setMaxLength(3);
        for (int n : {48, 56, 64, 68, 72, 80})
            g->addItem(QString::number(n));
        CGroesse[static_cast<std::size_t>(i)] = g;
        l5->addWidget(g, i, 2);
        if (i < 5) {
            auto *f = AnzeigeKnopf(s5, QString(), QStringLiteral("Farbe"));
            f->setFixedWidth(40);
            BtnFarbe[static_cast<std::size_t>(i)] = f;
            l5->addWidget(f, i, 3);
            // The row index is captured by value because the loop variable is gone when the button
            // is clicked.
            connect(f, &QPushButton::clicked, this, [this, i] { FarbeClick(i); });
        }
    }
    auto *k5 = new QHBoxLayout;
    BtnStandard = AnzeigeKnopf(s5, QStringLiteral("Standard"));
    BtnFarbeinstellung = AnzeigeKnopf(s5, QStringLiteral("Farbeinstellung"));
    BtnAktualisieren = AnzeigeKnopf(s5, QStringLiteral("Aktualisieren"), QStringLiteral("Konfiguration an die Monitore senden"));
    BtnAnzeigefelder = AnzeigeKnopf(s5, QStringLiteral("Anzeigefelder"));
    for (QPushButton *b : {BtnStandard, BtnFarbeinstellung, BtnAktualisieren, BtnAnzeigefelder})
        k5->addWidget(b);
    l5->addLayout(k5, 6, 0, 1, 4);
    l5->setRowStretch(7, 1);
    Seiten->addWidget(s5);

    // page 6
    auto *s6 = new QWidget(this);
    auto *l6 = new QVBoxLayout(s6);
    // One row for each of the 21 terms; BegriffeLaden and Werte rely on the same count.
    Modell = new QStandardItemModel(21, 2, this);
    Modell->setHorizontalHeaderLabels({QStringLiteral("Bezeichnung"), QStringLiteral("andere Sprache")});
    Begriffe = new QTableView(s6);
    Begriffe->setModel(Modell);
    Begriffe->horizontalHeader()->setStretchLastSection(true);
    l6->addWidget(Begriffe, 1);
    auto *k6 = new QHBoxLayout;
    BtnNeueListe = AnzeigeKnopf(s6, QStringLiteral("Neue Liste"));
    BtnBegriffeAktualisieren = AnzeigeKnopf(s6, QStringLiteral("Aktualisieren"), QStringLiteral("Konfiguration an die Monitore senden"));
    k6->addWidget(BtnNeueListe);
    k6->addWidget(BtnBegriffeAktualisieren);
    k6->addStretch();
    l6->addLayout(k6);
    Seiten->addWidget(s6);

    resize(900, 620);

    connect(Baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) {
        // The tree entry carries its page number. An entry without one yields 0 and leaves the
        // current page as it is.
        const int s = k->data(0, Qt::UserRole).toInt();
        if (s > 0) {
            SeiteZeigen(s);
            // The text page gets the focus in its editor so that typing can start right away.
            if (s == 3)
                Text->Editor->setFocus();
        }
    });
    connect(CBErgebnisse, &QCheckBox::toggled, this, [this] { TafelwahlAnpassen(); });
    // The two interval fields matter only for the alternating board, so they follow its check box,
    // also when the code clears it.
    connect(CBWechsel, &QCheckBox::toggled, this, [this](bool an) {
        EWechselzeit1->setEnabled(an);
        EWechselzeit2->setEnabled(an);
    });
    connect(BtnMonitor, &QPushButton::clicked, this, [this] { BtnMonitorClick(); });
    connect(BtnStandard, &QPushButton::clicked, this, [this] { StandardClick(); });
    FarbeinstellungAnbinden(BtnFarbeinstellung, 3);
    connect(BtnAktualisieren, &QPushButton::clicked, this, [this] { AktualisierenClick(); });
    // Both update buttons send the complete configuration, not just the page they are on.
    connect(BtnBegriffeAktualisieren, &QPushButton::clicked, this, [this] { AktualisierenClick(); });
    connect(BtnAnzeigefelder, &QPushButton::clicked, this, [this] { AnzeigefeldZeigen(this, 2); });
    connect(BtnNeueListe, &QPushButton::clicked, this, [this] { NeueListeClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    // The pages do not know where their content goes; the window supplies the action for their
    // show buttons.
    Werbung->AnzeigenAktion = [this] { WerbungAnzeigenClick(); };
    Text->AnzeigenAktion = [this] { TextAnzeigenClick(); };
    Bild->AnzeigenAktion = [this] { BildAnzeigenClick(); };
}

// Only enlargement needs adjusting; at 100 percent or less the layout stays as built.
void TMonitoranzFenster::ZoomAnpassen(int prozent)
{
    if (prozent <= 100)
        return;
    NamenwahlVerbreitern(this, prozent);
    // The colour buttons have a fixed size, so their height is matched to the size box in the same
    // row.
    for (std::size_t i = 0; i < BtnFarbe.size(); ++i)
        BtnFarbe[i]->setFixedHeight(CGroesse[i]->sizeHint().height());
}

// Numbers outside 1 to 6 are ignored. The change goes through SeiteWechseln with the advertising
// and text pages instead of setting the stack directly.
void TMonitoranzFenster::SeiteZeigen(int seite)
{
    if (seite >= 1 && seite <= 6)
        SeiteWechseln(*this, *Werbung, *Text, seite);
}

// Reloads everything the window shows, so entries left in the controls from before are replaced.
// It reads Mannschaft, which therefore has to be set beforehand when a team is edited.
void TMonitoranzFenster::Vorbereiten()
{
    HintergrundSetzen(this, ColorAnzeige);
    // The picture folder and the change mark of the text are reset before the two pages prepare
    // themselves below.
    Bild->Bilderordner.clear();
    Text->Geaendert = false;
    const TWettkDef *slot = AktWettk();
    // The address book can be opened only while there is no current competition.
    BtnMonitor->setEnabled(slot == nullptr);
    const TMonitorWerte w = MonitorWerteLesen();
    // The advertising comes from the most specific source: the team being edited, else the current
    // competition, else the program's settings. The remaining pages show the program's values in
    // all three cases.
    if (Mannschaft)
        Werbung->Vorbereiten(Mannschaft->Werbetext, Mannschaft->Werbung != 0);
    else if (slot)
        Werbung->Vorbereiten(slot->Monitoranzeige.Werbetext, slot->Monitoranzeige.Werbung != 0);
    else
        Werbung->Vorbereiten(w.Werbung, w.WerbungOn);
    WerteSetzen(w);
    Text->Vorbereiten();
    Bild->Vorbereiten();
    BegriffeLaden();
}

// Sets the controls of the first and the font page only. Advertising and terms are left alone,
// which StandardClick relies on to keep entries made there.
void TMonitoranzFenster::WerteSetzen(const TMonitorWerte &w)
{
    CBMonitorstatus->setChecked(w.MonitorStatus);
    CBVideoMax->setChecked(w.VideoMax);
    CBErgebnisse->setChecked(w.ErgebnisOn);
    CBErgebnistafel->setChecked(w.Ergebnistafel);
    CBWurftafel->setChecked(w.Wurftafel);
    CBWechsel->setChecked(w.Wechsel);
    CBSpielerinfo->setChecked(w.Spielerinfo);
    EWechselzeit1->setText(w.Wechselzeit1);
    EWechselzeit2->setText(w.Wechselzeit2);
    // Set directly because the toggled signal fires only on a change; if the box already had this
    // state, the fields would keep their old one.
    EWechselzeit1->setEnabled(w.Wechsel);
    EWechselzeit2->setEnabled(w.Wechsel);
    // Runs after the boards are set: with results switched off, boards stored as checked are
    // cleared again here.
    TafelwahlAnpassen();
    for (int i = 0; i < 6; ++i) {
        const TMonitorSchriftWert &s = w.Schriften[static_cast<std::size_t>(i)];
        CSchrift[static_cast<std::size_t>(i)]->setCurrentFont(QFont(s.Name));
        // The stored name is written as text as well, so it is shown and read back by Werte even
        // if that font is not installed on this PC.
        CSchrift[static_cast<std::size_t>(i)]->setEditText(s.Name);
        CGroesse[static_cast<std::size_t>(i)]->setEditText(s.Groesse);
        if (i < 5) {
            Farben[static_cast<std::size_t>(i)] = s.Farbe;
            farbknopf(BtnFarbe[static_cast<std::size_t>(i)], s.Farbe);
        }
    }
}

// Reads the current state of the controls, including changes not yet confirmed. Vorbereiten and
// WerteSetzen are the way in, this is the way out; a new setting needs a line on both sides.
TMonitorWerte TMonitoranzFenster::Werte() const
{
    TMonitorWerte w;
    w.MonitorStatus = CBMonitorstatus->isChecked();
    w.VideoMax = CBVideoMax->isChecked();
    w.ErgebnisOn = CBErgebnisse->isChecked();
    w.Ergebnistafel = CBErgebnistafel->isChecked();
    w.Wurftafel = CBWurftafel->isChecked();
    w.Wechsel = CBWechsel->isChecked();
    w.Spielerinfo = CBSpielerinfo->isChecked();
    w.Wechselzeit1 = EWechselzeit1->text();
    w.Wechselzeit2 = EWechselzeit2->text();
    w.Werbung = Werbung->Listenname();
    w.WerbungOn = Werbung->CBWerbungAnzeigen->isChecked();
    for (int i = 0; i < 6; ++i) {
        // The last font has no colour button and always gets colour 0.
        w.Schriften[static_cast<std::size_t>(i)] = {CSchrift[static_cast<std::size_t>(i)]->currentText(),
                                                    CGroesse[static_cast<std::size_t>(i)]->currentText(),
                                                    i < 5 ? Farben[static_cast<std::size_t>(i)] : 0};
    }
    for (int r = 0; r < 21; ++r) {
        // A table cell may have no item; it then counts as an empty term.
        const QStandardItem *it = r < Modell->rowCount() ? Modell->item(r, 1) : nullptr;
        w.Woerter[static_cast<std::size_t>(r)] = it ? it->text() : QString();
    }
    return w;
}

// The keys are counted from 0 and the terms from 1, so row 0 pairs the first key with
// MonitorWoerter[1] and row 20 the last with MonitorWoerter[21].
void TMonitoranzFenster::BegriffeLaden()
{
    Modell->setRowCount(21);
    for (int r = 0; r < 21; ++r) {
        auto *b = new QStandardItem(QString::fromUtf8(MonitorWortSchluessel[static_cast<std::size_t>(r)]));
        // Only the translation may be edited; Werte takes the terms by row and does not read the
        // key column.
        b->setFlags(b->flags() & ~Qt::ItemIsEditable);
        // The model takes ownership of the items and deletes those they replace, so loading again
        // does not leak.
        Modell->setItem(r, 0, b);
        Modell->setItem(r, 1, new QStandardItem(MonitorWoerter[r + 1]));
    }
}

// Boards make sense only with results shown. Switching results off also clears them, and clearing
// CBWechsel disables the interval fields through its signal. Switching results on again enables
// the boards but does not restore the earlier choice.
void TMonitoranzFenster::TafelwahlAnpassen()
{
    const bool an = CBErgebnisse->isChecked();
    for (QCheckBox *c : {CBErgebnistafel, CBWurftafel, CBWechsel}) {
        c->setEnabled(an);
        if (!an)
            c->setChecked(false);
    }
}

bool TMonitoranzFenster::eventFilter(QObject *o, QEvent *e)
{
    // a press on one of the three boards leaves exactly the clicked one checked
    if (e->type() == QEvent::MouseButtonPress && (o == CBErgebnistafel || o == CBWurftafel || o == CBWechsel))
        for (QCheckBox *c : {CBErgebnistafel, CBWurftafel, CBWechsel})
            c->setChecked(false);
    // The press must be passed on, because the box itself does the checking when the click
    // completes.
    return QDialog::eventFilter(o, e);
}

// Starts from the current entries rather than the stored ones, so resetting the fonts does not
// discard other unsaved changes.
void TMonitoranzFenster::StandardClick()
{
    TMonitorWerte w = Werte();
    MonitorSchriftenStandard(w);
    WerteSetzen(w);
}

// Empties only the translation column, after confirmation; the keys stay. The monitors learn of it
// when the values are next distributed.
void TMonitoranzFenster::NeueListeClick()
{
    if (FrageJaNein(QStringLiteral("Alle vorhandenen Daten löschen ?")) != mrJa)
        return;
    for (int r = 0; r < Modell->rowCount(); ++r)
        Modell->setItem(r, 1, new QStandardItem(QString()));
}

void TMonitoranzFenster::FarbeClick(int i)
{
    // The chooser works on a copy, so cancelling leaves both the stored value and the button
    // unchanged.
    qint32 f = Farben[static_cast<std::size_t>(i)];
    if (!EinzelfarbeWaehlen(f))
        return;
    Farben[static_cast<std::size_t>(i)] = f;
    farbknopf(BtnFarbe[static_cast<std::size_t>(i)], f);
}

void TMonitoranzFenster::BtnMonitorClick() { MonitoradresseZeigen(this, AnzeigeartMonitor); }

void TMonitoranzFenster::AktualisierenClick() { MonitorKonfigurationVerteilen(Werte(), WartenMs); }

// Writes the choice into the current competition at once, without waiting for OK. Without a
// current competition it does nothing.
void TMonitoranzFenster::WerbungAnzeigenClick()
{
    TWettkDef *slot = AktWettk();
    if (!slot)
        return;
    // An empty list name keeps the competition's previous advertising list.
    if (!Werbung->Listenname().isEmpty())
        slot->Monitoranzeige.Werbetext = Werbung->Listenname();
    slot->Monitoranzeige.Werbung = Werbung->CBWerbungAnzeigen->isChecked() ? 1 : 0;
    // The settings above are kept even when the monitors are off; only copying and sending are
    // skipped.
    if (!slot->MonitorAktiv)
        return;
    int erste = 0, letzte = 0;
    SlotBahnbereich(*slot, erste, letzte);
    TKopierbericht bericht;
    for (int n = erste; n <= letzte; ++n) {
        // A lane of another competition is skipped once its Zustand exceeds 1. With competition 2
        // current, a lane of competition 3 is left out at Zustand 2 but still served at 1. Lanes
        // without an address book entry are skipped as well.
        if ((Bahnen[n].Wettk != AktWettkNr && Bahnen[n].Zustand > 1) ||
            !Monitoradressen().EintragVorhanden(AnzeigeartMonitor, n))
            continue;
        // The files are copied before the command is sent, so the monitor can find them when it
        // starts the advertising. One report is shared by all lanes of the loop.
        MonitorWerbedateienKopieren(n, slot->Monitoranzeige.Werbetext, true, &bericht);
        VarlinkAuftragSenden(this, static_cast<quint32>(n), Monitorbefehl::Werbung(slot->Monitoranzeige.Werbung != 0));
    }
}

void TMonitoranzFenster::TextAnzeigenClick() { MonitorTextAnzeigen(*Text->Editor->document(), Text->Sekunden()); }

void TMonitoranzFenster::BildAnzeigenClick()
{
    // Without a loaded picture there is nothing to show, and the monitors keep their display.
    if (!Bild->Bilddaten.isNull())
        MonitorBildAnzeigen(Bild->Bilddaten, Bild->Sekunden());
}

void TMonitoranzFenster::BtnOkClick()
{
    // The question about unsaved list changes comes first, because Werte reads the list name right
    // after it.
    Werbung->AenderungSpeichernFragen();
    // Mannschaft is passed along so that the values can be applied to the team being edited; it is
    // null otherwise.
    MonitorOkVerteilen(Werte(), WartenMs, Mannschaft);
    accept();
}

// Deleting a null pointer has no effect, so this may be called when no window exists.
void MonitoranzeigeFreigeben() { delete AnzeigeFenster<TMonitoranzFenster>().data(); }

void MonitoranzeigeErstellen(QWidget *parent) { AnzeigeFensterErstellen<TMonitoranzFenster>(parent); }

void MonitoranzeigeZeigen(QWidget *parent, int seite)
{
    TMonitoranzFenster *fenster = AnzeigeFensterErstellen<TMonitoranzFenster>(parent);
    // The order matters: the controls are filled first, then the page is chosen, and only then
    // does the modal display begin.
    fenster->Vorbereiten();
    fenster->SeiteZeigen(seite);
    ModalZeigen(fenster);
}

bool MonitoranzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite)
{
    // With MonitorAnzeige off the result is false at once and no window is opened.
    return MonitorAnzeige && AnzeigeFensterMannschaftZeigen<TMonitoranzFenster>(parent, team, seite, 1);
}
