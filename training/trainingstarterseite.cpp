// View 2 of the training window: twelve starter rows over the slot's starter list.
#include "training/trainingfenster.h"

#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "engine/ports.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/kleinedialoge.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/startfolgen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "training/starterliste.h"
#include "training/trainingspeicher.h"
#include "training/trainingspieler.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The row number completes the object name, so "EStartnr" and 3 give "EStartnr3". A limit of 0
// keeps Qt's own maximum length. The custom menu policy replaces Qt's edit menu with a signal,
// which starterfelderVerbinden answers with the starter menus. The field has no parent until the
// grid layout takes it in.
QLineEdit *zeilenfeld(const QString &name, int k, int grenze, bool nurLesen)
{
    auto *e = new QLineEdit;
    e->setObjectName(name + QString::number(k));
    if (grenze > 0)
        e->setMaxLength(grenze);
    e->setReadOnly(nurLesen);
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    return e;
}

// An empty name leaves the button without an object name, as used for the "..." buttons.
QToolButton *zeilenknopf(const QString &name, int k, const QString &text, const char *hinweis)
{
    auto *b = new QToolButton;
    b->setObjectName(name.isEmpty() ? QString() : name + QString::number(k));
    b->setText(text);
    b->setToolTip(QString::fromUtf8(hinweis));
    return b;
}

} // namespace

// Builds the page once: title in grid row 0, captions in row 1, starter row k in grid row k + 1 (2
// to 13), the lower panel in row 14. The fields hold no starter of their own; they show twelve
// positions of the slot's list beginning at StarterErsterSichtbar. ScrollStarterliste has to exist
// already, as it takes over the finished page at the end.
void TTraining::starterseiteBauen()
{
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    LStarterlisteBez = new QLabel;
    LStarterlisteBez->setObjectName(QStringLiteral("LStarterlisteBez"));
    LTrainingStatus2 = new QLabel;
    LTrainingStatus2->setObjectName(QStringLiteral("LTrainingStatus2"));
    PanelHeader = new QFrame;
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    PanelBottom = new QFrame;
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    // Both panels accept drops and hand their events to this window's event filter, so a drag can
    // be noticed just above and just below the twelve rows.
    PanelHeader->setAcceptDrops(true);
    PanelBottom->setAcceptDrops(true);
    PanelHeader->installEventFilter(this);
    PanelBottom->installEventFilter(this);
    const char *titel[] = {"Startnr.:", "", "Name:", "Vorname:", "Passnr.:", "", "Trainingsgruppe:", "Trainingsprogramm:", "",
                           "Startfolge:"};
    g->addWidget(LStarterlisteBez, 0, 0, 1, 6);
    g->addWidget(LTrainingStatus2, 0, 6, 1, 4);
    g->addWidget(PanelHeader, 1, 0, 1, 11);
    // the captions in the rows' columns, over the header panel, which still takes the drags
    for (int c = 0; c < 10; ++c) {
        auto *k = new QLabel(QString::fromUtf8(titel[c]));
        k->setAttribute(Qt::WA_TransparentForMouseEvents);
        g->addWidget(k, 1, c);
    }
    for (int k = 1; k <= 12; ++k) {
        TStarterzeile &z = Zeilen[k];
        z.EStartnr = zeilenfeld(QStringLiteral("EStartnr"), k, 3, true);
        z.BStartbereit = zeilenknopf(QStringLiteral("BStartbereit"), k, QStringLiteral("+"), "startbereit");
        z.BNichtStartbereit = zeilenknopf(QStringLiteral("BNichtStartbereit"), k, QStringLiteral("-"), "nicht startbereit");
        z.EStarterName = zeilenfeld(QStringLiteral("EStarterName"), k, 30, false);
        z.EStarterName->setToolTip(QStringLiteral("Spielerdaten"));
        z.EStarterName->setAcceptDrops(true);
        z.EStarterVorname = zeilenfeld(QStringLiteral("EStarterVorname"), k, 30, false);
        z.EStarterPassnr = zeilenfeld(QStringLiteral("EStarterPassnr"), k, 10, false);
        z.BPassnr = zeilenknopf(QString(), k, QStringLiteral("..."), "Spieler in Datenbank suchen");
        z.CStarterGruppe = new QComboBox;
        z.CStarterGruppe->setObjectName(QStringLiteral("CStarterGruppe%1").arg(k));
        // Has to come before lineEdit(), which returns null for a combo box that is not editable;
        // starterfelderVerbinden relies on that inner field too.
        z.CStarterGruppe->setEditable(true);
        z.CStarterGruppe->lineEdit()->setMaxLength(20);
        z.EStarterProgramm = zeilenfeld(QStringLiteral("EStarterProgramm"), k, 0, true);
        z.EStarterProgramm->setToolTip(QStringLiteral("Trainingsprogramm bearbeiten"));
        z.BProgramm = zeilenknopf(QString(), k, QStringLiteral("..."), "Trainingsprogramm bearbeiten");
        z.EStartfolge = zeilenfeld(QStringLiteral("EStartfolge"), k, 11, true);
        z.EStartfolge->setToolTip(QStringLiteral("Bahnen für den Spieler definieren"));
        z.BStartfolge = zeilenknopf(QString(), k, QStringLiteral("..."), "Bahnen für den Spieler definieren");
        QWidget *spalten[] = {z.EStartnr, z.BStartbereit, z.BNichtStartbereit, z.EStarterName, z.EStarterVorname, z.EStarterPassnr,
                              z.BPassnr, z.CStarterGruppe, z.EStarterProgramm, z.BProgramm, z.EStartfolge, z.BStartfolge};
        // Counts grid columns, not array entries: the "-" button is placed in column 1 without
        // advancing it. The twelve widgets thus fill columns 0 to 10, with the name in 2 and the
        // start sequence in 9, matching the captions, and column 11 stays free for the scroll bar.
        int c = 0;
        for (QWidget *w : spalten) {
            if (w == z.BNichtStartbereit) {
                g->addWidget(w, k + 1, 1);   // shares the column with "startbereit"
                continue;
            }
            g->addWidget(w, k + 1, c++);
        }
        starterfelderVerbinden(k);
    }
    ScrollBar = new QScrollBar(Qt::Vertical);
    ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    ScrollBar->setPageStep(12);
    // The value is the list position shown in the first row, which counts from 1.
    ScrollBar->setMinimum(1);
    g->addWidget(ScrollBar, 2, 11, 12, 1);
    g->addWidget(PanelBottom, 14, 0, 1, 11);
    PanelBottom->setMinimumHeight(8);
    g->setRowStretch(15, 1);
    ScrollStarterliste->setWidget(seite);
    ScrollStarterliste->viewport()->installEventFilter(this);
    // Ignores changes made while the list is being displayed, and values equal to the current
    // first position, so that showing the list and moving the bar cannot call each other
    // endlessly.
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int v) {
        TWettkDef *w = slot();
        if (!w || m_anzeigen || std::max(v, 1) == w->StarterErsterSichtbar)
            return;
        w->StarterErsterSichtbar = std::max(v, 1);
        StarterlisteAnzeigen();
    });

    PopupSpieler = new QMenu(this);
    MRueckgaengig = PopupSpieler->addAction(QStringLiteral("Rückgängig"));
    MRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MAusschneiden = PopupSpieler->addAction(QStringLiteral("Spieler ausschneiden"));
    MAusschneiden->setToolTip(QStringLiteral("gesamten Spielerdatensatz ausschneiden"));
    MKopieren = PopupSpieler->addAction(QStringLiteral("Spieler kopieren"));
    MKopieren->setToolTip(QStringLiteral("gesamten Spielerdatensatz kopieren"));
    MEinfuegen = PopupSpieler->addAction(QStringLiteral("Spieler einfügen"));
    MEinfuegen->setToolTip(QStringLiteral("Spielerdatensatz aus der Zwischenablage einfügen"));
    MLoeschen = PopupSpieler->addAction(QStringLiteral("Spieler löschen"));
    MLoeschen->setToolTip(QStringLiteral("Spielerdatensatz löschen"));
    MDatenEinfuegen = PopupSpieler->addAction(QStringLiteral("Spielerdaten einfügen"));
    MDatenEinfuegen->setToolTip(QStringLiteral("Spielerdatensatz überschreiben"));
    MDatenLoeschen = PopupSpieler->addAction(QStringLiteral("Spielerdaten löschen"));
    MDatenLoeschen->setToolTip(QStringLiteral("Datensatzinhalt löschen"));
    PopupSpieler->addSeparator();
    MWurfliste2 = PopupSpieler->addAction(QStringLiteral("Wurfliste..."));
    // These seven share one handler, which tells them apart by the action pointer; a new clipboard
    // entry needs both a place here and a branch in KlemmbrettBefehl.
    for (QAction *a : {MRueckgaengig, MAusschneiden, MKopieren, MEinfuegen, MLoeschen, MDatenEinfuegen, MDatenLoeschen})
        connect(a, &QAction::triggered, this, [this, a] { KlemmbrettBefehl(a); });
    connect(MWurfliste2, &QAction::triggered, this, [this] { WurflisteClick(); });
    connect(PopupSpieler, &QMenu::aboutToShow, this, [this] { StatusAktualisieren(); });

    PopupStarterliste = new QMenu(this);
    MAlleStartbereit = PopupStarterliste->addAction(QStringLiteral("alle Spieler startbereit"));
    MAbPositionStartbereit = PopupStarterliste->addAction(QStringLiteral("ab Position startbereit"));
    MBereinigen = PopupStarterliste->addAction(QStringLiteral("Startliste bereinigen"));
    // Both connections below copy this lambda, so it may outlive this method; it captures only the
    // window. Start position 1 covers the whole list, while the second action starts at the
    // selected starter and does nothing when none is selected.
    const auto bereit = [this](int ab) {
        TWettkDef *w = slot();
        if (!w)
            return;
        starterliste::AbPositionStartbereit(*w, ab);
        StarterlisteAnzeigen();
        StatusAktualisieren();
    };
    connect(MAlleStartbereit, &QAction::triggered, this, [bereit] { bereit(1); });
    connect(MAbPositionStartbereit, &QAction::triggered, this, [bereit] {
        if (AktSpielerNr > 0)
            bereit(AktSpielerNr);
    });
    connect(MBereinigen, &QAction::triggered, this, [this] { BereinigenClick(); });
    ScrollStarterliste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ScrollStarterliste, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupStarterliste->popup(ScrollStarterliste->mapToGlobal(p)); });

    PopupStartfolge = new QMenu(this);
    MDefinieren = PopupStartfolge->addAction(QStringLiteral("Definieren ..."));
    MBerechnen = PopupStartfolge->addAction(QStringLiteral("Berechnen ab Position"));
    connect(MDefinieren, &QAction::triggered, this, [this] { StartfolgeDefinieren(); });
    connect(MBerechnen, &QAction::triggered, this, [this] {
        TWettkDef *w = slot();
        if (!w || AktSpielerNr < 1)
            return;
        starterliste::StartfolgenBerechnen(*w, AktSpielerNr);
        StarterlisteAnzeigen();
    });
}

// Expects the widgets of row k to exist. The handlers keep the row number rather than a starter,
// and work out the position only when they run, because scrolling puts other starters into the
// same row.
void TTraining::starterfelderVerbinden(int k)
{
    TStarterzeile &z = Zeilen[k];
    // The element type is spelled out because the list mixes line edits and a combo box, from
    // which no common type can be deduced.
    for (QWidget *f : std::initializer_list<QWidget *>{z.EStartnr, z.EStarterName, z.EStarterVorname, z.EStarterPassnr,
                                                       z.CStarterGruppe, z.EStarterProgramm, z.EStartfolge})
        f->installEventFilter(this);
    // Typing and clicks in an editable combo box go to its inner line edit, so a filter on the
    // combo alone would not see them.
    z.CStarterGruppe->lineEdit()->installEventFilter(this);
    // Wraps a setter into a slot for text changes. The m_anzeigen test separates typing from
    // display: without it, text put into the fields by StarterlisteAnzeigen would be written back
    // into the list and start another display. After a real change the list is shown again, since
    // the setter may affect more than this field.
    const auto text = [this, k](auto setzen) {
        return [this, k, setzen](const QString &t) {
            TWettkDef *w = slot();
            if (!w || m_anzeigen)
                return;
            setzen(*w, ZeilePosition(k), t);
            StarterlisteAnzeigen();
        };
    };
    connect(z.EStarterName, &QLineEdit::textChanged, this, text([](TWettkDef &w, int p, const QString &t) { starterliste::NameSetzen(w, p, t); }));
    connect(z.EStarterVorname, &QLineEdit::textChanged, this,
            text([](TWettkDef &w, int p, const QString &t) { starterliste::VornameSetzen(w, p, t); }));
    connect(z.EStarterPassnr, &QLineEdit::textChanged, this, text([](TWettkDef &w, int p, const QString &t) {
                if (TSpielerDef *s = starterliste::Starter(w, p)) {
                    s->Passnr = t.left(10);
                    w.Geaendert = 1;
                }
            }));
    connect(z.CStarterGruppe, &QComboBox::currentTextChanged, this, text([](TWettkDef &w, int p, const QString &t) {
                if (TSpielerDef *s = starterliste::Starter(w, p)) {
                    s->Gruppe = t.left(20);
                    w.Geaendert = 1;
                }
            }));
    QAction *daten = z.EStarterName->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    daten->setToolTip(QStringLiteral("Spielerdaten"));
    connect(daten, &QAction::triggered, this, [this, k, e = z.EStarterName] {
        ZeileWaehlen(k);
        SpielerdatenClick(e);
    });
    // Both buttons call the same toggle; the starter's present state decides the direction, not
    // the button pressed.
    connect(z.BStartbereit, &QToolButton::clicked, this, [this, k] { StartbereitKlick(k); });
    connect(z.BNichtStartbereit, &QToolButton::clicked, this, [this, k] { StartbereitKlick(k); });
    connect(z.BPassnr, &QToolButton::clicked, this, [this, k] { PassnrKlick(k); });
    connect(z.BProgramm, &QToolButton::clicked, this, [this, k] { ProgrammKlick(k); });
    connect(z.BStartfolge, &QToolButton::clicked, this, [this, k] { StartfolgeKlick(k); });
    // The row is selected before the menu opens, because the menu commands act on AktSpielerNr and
    // would otherwise hit the previously selected starter. The start sequence field has a menu of
    // its own.
    for (QLineEdit *e : {z.EStartnr, z.EStarterName, z.EStarterVorname, z.EStarterPassnr, z.EStarterProgramm})
        connect(e, &QWidget::customContextMenuRequested, this, [this, k, e](const QPoint &p) {
            ZeileWaehlen(k);
            PopupSpieler->popup(e->mapToGlobal(p));
        });
    connect(z.EStartfolge, &QWidget::customContextMenuRequested, this, [this, k, e = z.EStartfolge](const QPoint &p) {
        ZeileWaehlen(k);
        PopupStartfolge->popup(e->mapToGlobal(p));
    });
}

// Turns a row 1..12 into a list position: with position 13 in the first row, row 4 gives 13 + 4 -
// 1 = 16. The result is not checked against the end of the list, so callers must be ready for
// Starter to return null. Without a slot the row number itself comes back.
int TTraining::ZeilePosition(int zeile) const
{
    const TWettkDef *w = AktWettk();
    return w ? w->StarterErsterSichtbar + zeile - 1 : zeile;
}

void TTraining::ZeileWaehlen(int zeile)
{
    if (TWettkDef *w = slot()) {
        starterliste::Waehlen(*w, AktWettkNr, ZeilePosition(zeile));
        StatusAktualisieren();
    }
}

void TTraining::StarterlisteAnzeigen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // The former value is restored rather than false, so that a call nested in another display
    // does not lift the guard too early. The guard must be up before the group combos are cleared:
    // clearing an editable combo empties its text, and the change handler would then erase the
    // starters' groups.
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    for (int k = 1; k <= 12; ++k) {
        Zeilen[k].CStarterGruppe->clear();
        Zeilen[k].CStarterGruppe->addItems(w->ListeGruppe);
    }
    TrainingStarterlisteAnzeigen();
    LStarterlisteBez->setText(w->Bezeichnung);
    m_anzeigen = vorher;
}

// Selects the row and returns its starter if he may be edited. Null means there is no slot, no
// starter at that position, he has already started, or readiness was demanded and he is not ready.
// The selection moves even when the answer is null. A non-null result also proves that slot() is
// set, which the callers rely on.
TSpielerDef *TTraining::zeileNehmen(int zeile, bool nurStartbereit)
{
    TWettkDef *w = slot();
    if (!w)
        return nullptr;
    ZeileWaehlen(zeile);
    const int p = ZeilePosition(zeile);
    TSpielerDef *s = starterliste::Starter(*w, p);
    if (!s || starterliste::Gestartet(*w, p) || (nurStartbereit && !s->Startbereit))
        return nullptr;
    return s;
}

void TTraining::StartbereitKlick(int zeile)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ZeileWaehlen(zeile);
    if (starterliste::StartbereitUmschalten(*w, ZeilePosition(zeile)))
        StarterlisteAnzeigen();
}

void TTraining::PassnrKlick(int zeile)
{
    TWettkDef *w = slot();
    TSpielerDef *s = zeileNehmen(zeile, false);
    if (!s || !m_db)
        return;
    const int p = ZeilePosition(zeile);
    try {
        const QString passnr = Zeilen[zeile].EStarterPassnr->text();
        // The name serves as search key only when the pass number field is empty. Finding no
        // address, or a database error, ends the click before the slot is marked as changed.
        if (!TrainingAdresseSuchen(*m_db, passnr, passnr.isEmpty() ? s->Name : QString(), *s))
            return;
    } catch (const std::exception &) {
        return;
    }
    SpielernameBilden(*w, *s);
    s->MannschaftName.clear();
    // Extends the count to this position but never lowers it: with 5 starters, filling position 8
    // gives 8, filling position 3 leaves 5. An empty name contributes 0.
    w->StarterAnzahl = std::max(w->StarterAnzahl, s->Name.isEmpty() ? 0 : p);
    w->Geaendert = 1;
    StarterlisteAnzeigen();
}

void TTraining::ProgrammKlick(int zeile)
{
    TSpielerDef *s = zeileNehmen(zeile, true);
    if (!s)
        return;
    // The dialog has to be bound before Aktivieren, which returns without effect when slot or
    // starter is missing. Its outcome is not tested here, because OkClick itself writes the
    // starter and marks the slot as changed; the list is simply shown again.
    TrainingSpieler->Binden(slot(), s, Zeilen[zeile].EStarterProgramm);
    TrainingSpieler->Aktivieren();
    ModalZeigen(TrainingSpieler);
    StarterlisteAnzeigen();
}

void TTraining::StartfolgeKlick(int zeile)
{
    TSpielerDef *s = zeileNehmen(zeile, true);
    if (!s)
        return;
    startfolgeBearbeiten(Zeilen[zeile].EStartfolge, *s);
    Zeilen[zeile].EStartfolge->setFocus();
}

void TTraining::StartfolgeDefinieren()
{
    TWettkDef *w = slot();
    if (TSpielerDef *s = w ? starterliste::Starter(*w, AktSpielerNr) : nullptr)
        startfolgeBearbeiten(nullptr, *s);
}

// Shared by the row button and the menu. Both callers obtained the starter from the slot, so the
// slot exists here. From the menu there is no field to place the editor by, and it is centred on
// the screen instead. The editor redraws the list through its callback while it is open.
void TTraining::startfolgeBearbeiten(QLineEdit *feld, TSpielerDef &s)
{
    TWettkDef *w = slot();
    TStartfolgeEditor d(this);
    d.ZeileAnzeigen = [this](const TSpielerDef &) { StarterlisteAnzeigen(); };
    d.Binden(feld, &s, w->ErsteBahnPlan, w->LetzteBahnPlan, w->SaetzeProWechsel);
    d.Aktivieren();
    if (!feld)
        BildschirmMitte(&d);
    ModalZeigen(&d);
    w->Geaendert = 1;
}

void TTraining::StartfolgeDoppelklick(int zeile)
{
    TWettkDef *w = slot();
    TSpielerDef *s = zeileNehmen(zeile, false);
    if (!s)
        return;
    const int p = ZeilePosition(zeile);
    QLineEdit *e = Zeilen[zeile].EStartfolge;
    // The default sequence is filled in only for a ready starter and a start mode other than
    // StartartFrei; otherwise the text already in the field is kept. Either way the starter is set
    // from the field, whose length limit of 11 applies to inserted text as well.
    if (w->Startart != StartartFrei && s->Startbereit)
        e->setText(starterliste::StandardStartfolge(*w, p));
    e->selectAll();
    StartfolgeSetzen(*s, e->text());
    w->Geaendert = 1;
}

// Takes two visible rows, which share the same scroll offset. With position 1 in the first row,
// dropping row 2 on row 5 moves that starter to position 5, and the former 3 to 5 close up to 2 to
// 4. The selection follows him. If Verschieben refuses, false is returned and nothing is redrawn.
bool TTraining::StarterAblegen(int von, int nach)
{
    TWettkDef *w = slot();
    if (!w)
        return false;
    const int quelle = ZeilePosition(von);
    const int ziel = ZeilePosition(nach);
    // the target counted in the list after the cut
    if (!starterliste::Verschieben(*w, quelle, ziel))
        return false;
    starterliste::Waehlen(*w, AktWettkNr, ziel);
    w->Geaendert = 1;
    StarterlisteAnzeigen();
    StatusAktualisieren();
    return true;
}

void TTraining::Rollen(int schritte)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // The last first position that still fills twelve rows: 30 starters give 19, showing 19 to 30,
    // and twelve or fewer give 1. From position 18 a step of +3 would reach 21 and is held at 19.
    // Once the limit is reached, the early return saves the redraw.
    const int grenze = std::max(1, std::max(w->StarterZaehler, 12) - 11);
    const int neu = std::clamp(w->StarterErsterSichtbar + schritte, 1, grenze);
    if (neu == w->StarterErsterSichtbar)
        return;
    w->StarterErsterSichtbar = neu;
    StarterlisteAnzeigen();
}

// Each tick scrolls by MoveSchritt, whose sign gives the direction; at either end of the list the
// ticks have no effect.
void TTraining::TimerMoveStarterTimer() { Rollen(MoveSchritt); }

void TTraining::KlemmbrettBefehl(QAction *a)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const int p = AktSpielerNr;
    bool ok = false;
    if (a == MRueckgaengig)
        ok = starterliste::Rueckgaengig(*w);
    else if (a == MAusschneiden)
        ok = starterliste::Ausschneiden(*w, p);
    else if (a == MKopieren)
        ok = starterliste::Kopieren(*w, p);
    else if (a == MEinfuegen)
        ok = starterliste::Einfuegen(*w, p);
    else if (a == MLoeschen)
        ok = starterliste::Loeschen(*w, p);
    else if (a == MDatenEinfuegen)
        ok = starterliste::DatenEinfuegen(*w, p);
    else if (a == MDatenLoeschen)
        ok = starterliste::DatenLoeschen(*w, p);
    // Copying leaves the list as it was, so it alone does not mark the slot as changed when it
    // succeeds. Display and status are refreshed even after a refused command.
    if (ok && a != MKopieren)
        w->Geaendert = 1;
    StarterlisteAnzeigen();
    StatusAktualisieren();
}

void TTraining::BereinigenClick()
{
    TWettkDef *w = slot();
    const QString g = QStringLiteral("Hinweis");
    // Without a slot the question is not asked at all; an answer other than mrJa leaves the list
    // alone.
    if (!w || FrageJaNein(TextUebersetzen(g, QStringLiteral("Alle nicht startbereiten Spieler werden gelöscht !")),
                          TextUebersetzen(g, QStringLiteral("Fortfahren ?"))) != mrJa)
        return;
    starterliste::Bereinigen(*w);
    StarterlisteAnzeigen();
    StatusAktualisieren();
}

// The text is loaded and saved without reference to a starter, so all starters share it; the
// selected one only supplies the window title and the lane to send to. Cancelling neither saves
// nor sends.
void TTraining::SpielerinfoClick()
{
    TWettkDef *w = slot();
    TSpielerDef *s = w ? starterliste::Starter(*w, AktSpielerNr) : nullptr;
    if (!s)
        return;
    TInfotext d(this);
    d.setWindowTitle(QStringLiteral("Spielerinfo für Spieler ") + s->Vorname + QLatin1Char(' ') + s->Name);
    d.REInfotext->setPlainText(SpielerinfoLaden().join(QLatin1Char('\n')));
    BildschirmMitte(&d);
    if (ModalZeigen(&d) != QDialog::Accepted)
        return;
    const QStringList zeilen = d.REInfotext->toPlainText().split(QLatin1Char('\n'));
    if (!SpielerinfoSpeichern(zeilen))
        HinweisZeigen(QStringLiteral("Die Datei Spielerinfo.dat konnte nicht gespeichert werden."));
    // Only a starter with Eingewechselt set, not yet Fertig and on a lane above 0 gets the text
    // sent. It goes out in pieces, each led by the byte 6, and also after a failed save, since the
    // notice does not end the method.
    if (s->Eingewechselt && !s->Fertig && s->Bahn > 0)
        for (const QByteArray &stueck : SpielerinfoStuecke(zeilen))
            EnginePorts().bahnbus->BahnSenden(s->Bahn, char(6) + stueck);
}
