// View 1 of the training window: the training data and their presets.
#include "training/trainingfenster.h"

#include "competitions/common/bahnauswahl.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "engine/ports.h"
#include "engine/scoring/datensaetze.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/vorgaben.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/trainingsprogramme.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "foundation/ui/werteauswahl.h"
#include "training/trainingspeicher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Builds the training data page, writes each edit straight into the current slot and shows a
// slot's values in the fields. datenseiteBauen() creates the widgets, and datenfelderVerbinden()
// needs them in place to connect their signals. datenAnzeigen() fills the choices with m_anzeigen
// set, which keeps the window's own filling from being written back as if it were typed.
// m_bahnenFuellen does the same for the lane box alone, and AktSatz tells which of the four
// training presets the preset box stands for.
QLineEdit *zeile(const char *name, int grenze, const char *hinweis = nullptr)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    if (grenze > 0)
        e->setMaxLength(grenze);
    if (hinweis)
        e->setToolTip(QString::fromUtf8(hinweis));
    return e;
}

QComboBox *auswahl(const char *name, int grenze, bool editierbar, const char *hinweis = nullptr)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editierbar);
    // Only an editable box has a line edit; for the others lineEdit() is nullptr. The limit is
    // thus ignored for a plain choice, such as the 30 given for CTrainingvorw.
    if (editierbar && grenze > 0)
        c->lineEdit()->setMaxLength(grenze);
    if (hinweis)
        c->setToolTip(QString::fromUtf8(hinweis));
    return c;
}

QToolButton *knopf(const char *name, const char *hinweis = nullptr)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    if (hinweis)
        b->setToolTip(QString::fromUtf8(hinweis));
    return b;
}

QLabel *label(const char *name)
{
    auto *l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// Creates the widgets first, then places them row by row, and last connects the buttons. The
// fields' own writes into the slot are connected separately in datenfelderVerbinden().
void TTraining::datenseiteBauen()
{
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    EKurzname = zeile("EKurzname", 30, "eindeutiger Speichername");
    ETraining = zeile("ETraining", 50, "Bezeichnung eintragen");   // TRAININGSNAME holds 50
    EDatum = zeile("EDatum", 10, "Trainingsdatum eintragen");
    EStartzeit = zeile("EStartzeit", 5);
    EStartzeit->setReadOnly(true);   // set through "Startzeit..." of the lane plan
    CGruppe = auswahl("CGruppe", 20, true, "Spielergruppe auswählen");
    EGruppe = knopf("EGruppe");
    CTrainingvorw = auswahl("CTrainingvorw", 30, false);
    ETrainingvorw = knopf("ETrainingvorw");
    ETrainingsleiter = zeile("ETrainingsleiter", 50);
    auto *BtnTrainingsleiter = knopf("BtnTrainingsleiter");
    CWurf = auswahl("CWurf", 0, false);
    CStartart = auswahl("CStartart", 0, false, "Startfolge vorwählen");
    // The slot stores the index of the entry, from 0 for "frei definiert" to 5 for "Reihenstart".
    // Reordering these texts would change the meaning of stored values.
    CStartart->addItems({QStringLiteral("frei definiert"), QStringLiteral("Classic 4 Bahnen Start"),
                         QStringLiteral("Classic 6 Bahnen Start"), QStringLiteral("zirkulärer Start"),
                         QStringLiteral("zirkulärer 4 Bahnen Start"), QStringLiteral("Reihenstart")});
    CProbe = auswahl("CProbe", 20, true, "Probewurf oder Probezeit");
    EProbe = knopf("EProbe");
    CBahnen = auswahl("CBahnen", 0, false, "Bahnvorwahl");
    EBahnen = knopf("EBahnen");
    CBWurfzeit = new QCheckBox(QStringLiteral("Wurfzeit einschalten"));
    CBWurfzeit->setObjectName(QStringLiteral("CBWurfzeit"));
    CBUebertritt = new QCheckBox(QStringLiteral("Übertritt einschalten"));
    CBUebertritt->setObjectName(QStringLiteral("CBUebertritt"));
    CBDurchl = new QCheckBox(QStringLiteral("Durchläufer einschalten"));
    CBDurchl->setObjectName(QStringLiteral("CBDurchl"));
    EFilter = zeile("EFilter", 0, "Filter anwenden");
    EFilter->setReadOnly(true);
    BtnFilter = new QToolButton;
    BtnFilter->setObjectName(QStringLiteral("BtnFilter"));
    BtnFilter->setText(QStringLiteral("Filter anwenden"));
    BtnTeilnehmer = new QPushButton(QStringLiteral("neuer Teilnehmer"));
    BtnTeilnehmer->setToolTip(QStringLiteral("Ansicht wechseln"));
    auto *btnStarter = knopf("BtnStarterliste", "Starterliste");
    auto *btnBelegung = knopf("BtnBahnbelegung", "Bahnbelegung");
    LWettkBez = label("LWettkBez");
    LTrainingStatus1 = label("LTrainingStatus1");

    auto *saetze = new QHBoxLayout;
    for (int k = 1; k <= 4; ++k) {
        // Index 0 stays unused, so that k is at once the caption, the argument of satzWaehlen()
        // and the index into Trainingsvorwahlen.
        PanelSatz[k] = new QPushButton(QString::number(k));
        PanelSatz[k]->setObjectName(QStringLiteral("PanelSatz%1").arg(k));
        // satzWaehlen() marks the chosen set through the palette's button colour.
        PanelSatz[k]->setAutoFillBackground(true);
        saetze->addWidget(PanelSatz[k]);
        connect(PanelSatz[k], &QPushButton::clicked, this, [this, k] { satzWaehlen(k); });
    }

    int r = 0;
    g->addWidget(LWettkBez, r, 0, 1, 2);
    g->addWidget(LTrainingStatus1, r++, 2, 1, 2);
    // Adds one labelled row and moves r on, which it captures by reference. Without an extra
    // button the field spans columns 1 and 2, as EKurzname does; with one it keeps to column 1 and
    // the button takes column 2, as with CGruppe and EGruppe.
    const auto zeileHinzu = [&](const char *text, QWidget *feld, QWidget *extra = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(text)), r, 0);
        g->addWidget(feld, r, 1, 1, extra ? 1 : 2);
        if (extra)
            g->addWidget(extra, r, 2);
        ++r;
    };
    zeileHinzu("Kurzname:", EKurzname);
    zeileHinzu("Training:", ETraining);
    zeileHinzu("Trainingstag:", EDatum);
    zeileHinzu("Startzeit:", EStartzeit);
    zeileHinzu("Gruppe:", CGruppe, EGruppe);
    g->addLayout(saetze, r++, 1, 1, 2);
    zeileHinzu("Trainingsvorwahl:", CTrainingvorw, ETrainingvorw);
    zeileHinzu("Trainingsleiter:", ETrainingsleiter, BtnTrainingsleiter);
    zeileHinzu("Wurfvorwahl:", CWurf);
    zeileHinzu("Startart:", CStartart);
    zeileHinzu("Probe:", CProbe, EProbe);
    zeileHinzu("Bahnen:", CBahnen, EBahnen);
    g->addWidget(CBWurfzeit, r++, 1, 1, 2);
    g->addWidget(CBUebertritt, r++, 1, 1, 2);
    g->addWidget(CBDurchl, r++, 1, 1, 2);
    zeileHinzu("Filter:", EFilter, BtnFilter);
    g->addWidget(BtnTeilnehmer, r, 1);
    g->addWidget(btnStarter, r, 2);
    // r moves on only with the last of the three buttons, so they share a row and the stretch
    // below falls on the empty row after them.
    g->addWidget(btnBelegung, r++, 3);
    g->setRowStretch(r, 1);
    ScrollTraining->setWidget(seite);

    connect(EGruppe, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Gruppe"), CGruppe); });
    connect(EProbe, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Probe"), CProbe); });
    connect(EBahnen, &QToolButton::clicked, this, [this] { bahnvorwahlZeigen(); });
    connect(ETrainingvorw, &QToolButton::clicked, this, [this] {
        // The dialog takes the database by reference, so a null m_db has to be caught here.
        if (!m_db || !slot())
            return;
        TTrainingAuswahl d(*m_db, this);
        d.Binden(CTrainingvorw, nullptr);
        d.Aktivieren();
        ModalZeigen(&d);
    });
    connect(BtnTrainingsleiter, &QToolButton::clicked, this, [this] {
        if (!slot())
            return;
        TSpielleiter d(this);
        d.DatenbankSetzen(m_db);
        // The dialog gets the field itself as its target. Text that arrives in ETrainingsleiter
        // reaches the slot through the field's textChanged connection.
        d.ZielName = ETrainingsleiter;
        d.AuswahlmodusSetzen(true);
        d.EAktuell->setText(ETrainingsleiter->text());
        BildschirmMitte(&d);
        ModalZeigen(&d);
    });
    connect(BtnFilter, &QToolButton::clicked, this, [this] { FilterKlick(); });
    connect(BtnTeilnehmer, &QPushButton::clicked, this, [] { TrainingFensterZeigen(2); });
    connect(btnStarter, &QToolButton::clicked, this, [] { TrainingFensterZeigen(2); });
    connect(btnBelegung, &QToolButton::clicked, this, [] { TrainingFensterZeigen(3); });
    EKurzname->setAcceptDrops(true);
    // eventFilter() handles the double click, the dragging and the drops on the short name, and
    // the double click on the date.
    EKurzname->installEventFilter(this);
    EDatum->installEventFilter(this);
}

void TTraining::datenfelderVerbinden()
{
    // Each field writes its slot field at once; a fill by the window itself writes nothing.
    const auto feld = [this]<class Q, class O, class... A, class F>(Q *quelle, void (O::*signal)(A...), F schreiben) {
        // The slot is looked up on each signal and not captured, so one connection serves
        // whichever slot is current when the user types. schreiben gets the slot and the signal's
        // values, and geaendert() follows the write.
        connect(quelle, signal, this, [this, schreiben](A... werte) {
            TWettkDef *w = slot();
            if (!w || m_anzeigen)
                return;
            schreiben(*w, werte...);
            geaendert();
        });
    };
    feld(EKurzname, &QLineEdit::textChanged, [this](TWettkDef &w, const QString &t) {
        w.Kurzname = t;
        namenSetzen();
    });
    feld(ETraining, &QLineEdit::textChanged, [this](TWettkDef &w, const QString &t) {
        w.Bezeichnung = t;
        namenSetzen();
    });
    feld(EDatum, &QLineEdit::textChanged, [](TWettkDef &w, const QString &t) {
        // Typing passes through incomplete dates. "12.03." does not parse and leaves the stored
        // date alone; "12.03.2024" does and replaces it.
        const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        if (d.isValid())
            w.Datum = delphitime::fromDate(d);
    });
    feld(CGruppe, &QComboBox::currentTextChanged, [](TWettkDef &w, const QString &t) { w.Gruppe = t.left(20); });
    feld(CTrainingvorw, &QComboBox::currentTextChanged, [this](TWettkDef &w, const QString &t) {
        // p refers into the slot, so the programme read from the database lands directly in the
        // preset of the chosen set. The name is stored first, because the read gets nothing but p
        // to go by.
        TTrainingVorwDef &p = w.Trainingsvorwahlen[AktSatz];
        p.Name = t;
        if (m_db) {
            try {
                TrainingsprogrammLesen(*m_db, p);
            } catch (const std::exception &) {
                // the preset keeps its throws
            }
        }
    });
    feld(ETrainingsleiter, &QLineEdit::textChanged, [](TWettkDef &w, const QString &t) { w.Spielleiter.VornameName = t; });
    feld(CWurf, &QComboBox::currentTextChanged, [this](TWettkDef &w, const QString &t) { wurfvorwahlGewaehlt(w, t); });
    // An empty choice has index -1 and is stored as 0, the same as "frei definiert".
    feld(CStartart, &QComboBox::currentIndexChanged, [](TWettkDef &w, int i) { w.Startart = std::max(i, 0); });
    feld(CProbe, &QComboBox::currentTextChanged, [](TWettkDef &w, const QString &t) {
        w.Probe = t.left(20);
        ProbevorwahlLesen(w);
    });
    feld(CBahnen, &QComboBox::currentTextChanged, [this](TWettkDef &w, const QString &t) {
        // bahnenFuellen() changes the text of the box while it rebuilds the entries; those interim
        // texts must not become the slot's lane range.
        if (m_bahnenFuellen)
            return;
        bahnbereichSetzen(w, t);
        // With the lane plan as the current page, the new range has to show there at once.
        if (Seite() == 3)
            BahnbelegungAnzeigen();
    });
    feld(CBWurfzeit, &QCheckBox::toggled, [](TWettkDef &w, bool an) { w.MitWurfzeit = an; });
    feld(CBUebertritt, &QCheckBox::toggled, [](TWettkDef &w, bool an) { w.Uebertragung = an; });
    feld(CBDurchl, &QCheckBox::toggled, [](TWettkDef &w, bool an) { w.Durchlauf = an; });
}

// Spreads the names to the titles of all three pages and to the surrounding frame. The frame's
// slot caption prefers the short name and falls back on the description when it is empty.
void TTraining::namenSetzen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    for (QLabel *l : {LWettkBez, LStarterlisteBez, LBahnbelegungBez})
        l->setText(w->Bezeichnung);
    // Without a frame around the window only the labels are set.
    if (IKindRahmen *r = KindRahmen()) {
        r->SlotBeschriftungSetzen(AktWettkNr, w->Kurzname.isEmpty() ? w->Bezeichnung : w->Kurzname, w->Bezeichnung);
        r->StatusTextSetzen(w->Bezeichnung.left(50));
    }
}

void TTraining::satzWaehlen(int satz)
{
    TWettkDef *w = slot();
    // An invalid set number changes nothing, so AktSatz stays a valid index into PanelSatz and
    // Trainingsvorwahlen.
    if (!w || satz < 1 || satz > 4)
        return;
    AktSatz = satz;
    for (int k = 1; k <= 4; ++k) {
        QPalette p = PanelSatz[k]->palette();
        p.setColor(QPalette::Button, k == satz ? QColor(0x64, 0x7C, 0xB5) : QColor(0xDE, 0xE2, 0xEF));
        PanelSatz[k]->setPalette(p);
    }
    // The old flag is restored instead of being set to false, because datenAnzeigen() calls this
    // while its own fill is still muted.
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    // Unmuted, the new index would count as a user's choice: the name would be written back, the
    // programme read again and the slot marked as changed. A name missing from the list gives -1,
    // which empties the box while the slot keeps its name.
    CTrainingvorw->setCurrentIndex(CTrainingvorw->findText(w->Trainingsvorwahlen[satz].Name));
    m_anzeigen = vorher;
}

void TTraining::bahnbereichSetzen(TWettkDef &w, const QString &text) { BahnbereichUebernehmen(w, text); }

// Rebuilds the lane choices without touching the slot's lane range. The flag is saved and
// restored, so nested calls stay muted.
void TTraining::bahnenFuellen(TWettkDef &w)
{
    const bool vorher = m_bahnenFuellen;
    m_bahnenFuellen = true;
    BahnvorwahlenFuellen(*CBahnen, w);
    m_bahnenFuellen = vorher;
}

void TTraining::wurfvorwahlGewaehlt(TWettkDef &w, const QString &name)
{
    WurfvorwahlUebernehmen(w, name);
    // The fill is muted and stores nothing. The entry it leaves selected is therefore applied
    // explicitly below; without a selection the lane range stays as it is.
    bahnenFuellen(w);
    if (CBahnen->currentIndex() >= 0)
        bahnbereichSetzen(w, CBahnen->currentText());
}

void TTraining::auswahllisteZeigen(const QString &art, QComboBox *ziel)
{
    if (!slot())
        return;
    // The list gets the box as its target, so a choice reaches the slot through the box's own text
    // signal. A false result means that the list could not be shown.
    if (!WerteAuswahlZeigen(art, ziel)) {
        NichtVerfuegbar(QStringLiteral("Auswahllisten"));
        return;
    }
    ziel->setFocus();
}

void TTraining::bahnvorwahlZeigen()
{
    if (TWettkDef *w = slot())
        BahnvorwahlBearbeiten(this, *CBahnen, CWurf->currentText(), *w);
}

void TTraining::datenAnzeigen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const bool vorher = m_anzeigen;
    // clear() and addItems() change the current text. Without the flag the empty interim text
    // would overwrite the slot's throw preset.
    m_anzeigen = true;
    CWurf->clear();
    CWurf->addItems(WurfvorwahlNamen());
    // The choices are loaded once, while the box is still empty, and stay for later slots.
    if (Werte && CProbe->count() == 0)
        Werte->ComboBoxFuellen(QStringLiteral("Probe"), CProbe);
    CTrainingvorw->clear();
    if (m_db) {
        try {
            CTrainingvorw->addItems(Trainingsnamen(*m_db));
        } catch (const std::exception &) {
            // no programmes to offer
        }
    }
    bahnenFuellen(*w);
    AktSatz = 1;
    TrainingKopfAnzeigen();
    // Runs after the programme names are loaded, because it looks up the preset's name among them.
    satzWaehlen(1);
    m_anzeigen = vorher;
    // The name fields' handlers were muted during the fill, so titles and frame are brought up to
    // date here.
    namenSetzen();
}

// Empties the fields with m_anzeigen left alone, so that their signals do the clearing in the
// slot. The starter records are then reset directly, since the page shows just a few of them at a
// time.
void TTraining::felderLeeren()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // Each cleared field passes its emptiness into the slot.
    for (QScrollArea *s : {ScrollTraining, ScrollStarterliste}) {
        for (QLineEdit *e : s->findChildren<QLineEdit *>())
            if (!e->isReadOnly())
                e->clear();
        for (QComboBox *c : s->findChildren<QComboBox *>()) {
            // A box that is not editable ignores a text missing from its list, so it is emptied
            // through index -1.
            if (c->isEditable())
                c->setCurrentText(QString());
            else
                c->setCurrentIndex(-1);
        }
        for (QCheckBox *c : s->findChildren<QCheckBox *>())
            c->setChecked(false);
    }
    EStartzeit->clear();
    // Goes through every list position, not just the visible rows, and skips those without a
    // record. Each start number falls back to its position, so position 7 gets number 7.
    for (int p = 1; p <= MaxStarter; ++p)
        if (TSpielerDef *s = w->ListenSpieler(p)) {
            const quint16 nr = static_cast<quint16>(p);
            s->Name.clear();
            s->Vorname.clear();
            s->Spielername.clear();
            s->Startbereit = 0;
            s->Startnr = nr;
        }
    // The names were cleared directly in the records, past the code that makes the count follow
    // them, so it is set to 0 by hand.
    w->StarterAnzahl = 0;
}
