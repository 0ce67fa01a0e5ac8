// Page 2 (starter list) of the competition window, and its mouse and key handling.
#include "competitions/individual/wettkampfdatenfenster.h"

#include "competitions/common/datenlistebindung.h"
#include "competitions/individual/mannschaftendialog.h"
#include "competitions/individual/starterliste.h"
#include "competitions/individual/wettkmannschaften.h"
#include "competitions/individual/wettkspeicher.h"
#include "competitions/teamgame/kopffelder.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/mannschaften.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/startfolgen.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Marks a drag that began in a starter row. The payload is the visible row 1..12 as decimal text,
// or 0 when the drag began in the start-number field; the drop handler moves a starter only for a
// value above 0.
constexpr const char *StarterMime = "application/x-varnix-starter";

// A limit of 0 leaves the length limit of QLineEdit untouched. The field is created without a
// parent and gets one when its layout takes it in.
QLineEdit *feld(const QString &name, int grenze = 0)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    if (grenze > 0)
        e->setMaxLength(grenze);
    return e;
}

} // namespace

// Builds a fixed window of 12 widget rows, indexed 1..12; widget row r stands for list row
// StarterErsterSichtbar + r - 1, so scrolling changes the contents and never the widgets. The row
// fields get their edit handlers in zeilenVerbinden, which needs the widgets made here.
void TWettkampfdaten::seiteStarterBauen()
{
    auto *s = new QWidget;
    auto *v = new QVBoxLayout(s);
    LStarterlisteBez = new QLabel;
    LStarterlisteBez->setObjectName(QStringLiteral("LStarterlisteBez"));
    LStarterlisteBez->setStyleSheet(QStringLiteral("font-weight: bold"));
    v->addWidget(LStarterlisteBez);
    // the strip above the rows: dragging a starter onto it (or onto a column caption) scrolls up
    PanelHeader = new QWidget;
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    PanelHeader->setMinimumHeight(6);
    v->addWidget(PanelHeader);
    auto *zeilenBox = new QWidget;
    zeilenBox->setObjectName(QStringLiteral("ZeilenBox"));
    auto *h = new QHBoxLayout(zeilenBox);
    h->setContentsMargins(0, 0, 0, 0);
    auto *g = new QGridLayout;
    h->addLayout(g, 1);
    // the column captions in the rows' grid, so each stands over its fields
    int spalte = 0;
    // The captions accept drops and are collected in Kopfzeile, so that eventFilter can treat them
    // like PanelHeader and scroll upwards while a drag rests on them.
    for (const char *t : {"Startnr.", "Name", "Vorname", "Passnr.", "Gruppe", "Mannschaft", "Startfolge"}) {
        auto *k = new QLabel(QString::fromUtf8(t));
        k->setObjectName(QStringLiteral("LKopf%1").arg(spalte));
        k->setAcceptDrops(true);
        Kopfzeile << k;
        g->addWidget(k, 0, spalte++);
    }
    ScrollBar = new QScrollBar(Qt::Vertical);
    ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    // The bar's value is the number of the first visible list row, hence the minimum of 1; a page
    // step is the 12 rows shown. ListeAnzeigen sets the upper end.
    ScrollBar->setMinimum(1);
    ScrollBar->setPageStep(12);
    h->addWidget(ScrollBar);
    // Grid row 0 holds the captions, so widget row r is also grid row r.
    for (int r = 1; r <= 12; ++r) {
        const QString n = QString::number(r);
        EStartnr[r] = feld(QStringLiteral("EStartnr") + n);
        EStartnr[r]->setReadOnly(true);
        BNichtStartbereit[r] = new QToolButton;
        BNichtStartbereit[r]->setObjectName(QStringLiteral("BNichtStartbereit") + n);
        BNichtStartbereit[r]->setToolTip(QStringLiteral("nicht startbereit"));
        BNichtStartbereit[r]->setText(QStringLiteral("-"));
        BStartbereit[r] = new QToolButton;
        BStartbereit[r]->setObjectName(QStringLiteral("BStartbereit") + n);
        BStartbereit[r]->setToolTip(QStringLiteral("startbereit"));
        BStartbereit[r]->setText(QStringLiteral("+"));
        // Both buttons share one cell and lead to the same toggle, StartnrKlick; a new row begins
        // with the "not ready" button showing.
        BStartbereit[r]->hide();
        EStarterName[r] = feld(QStringLiteral("EStarterName") + n, 30);
        EStarterName[r]->setAcceptDrops(true);
        EStarterVorname[r] = feld(QStringLiteral("EStarterVorname") + n, 30);
        EStarterPassnr[r] = feld(QStringLiteral("EStarterPassnr") + n, 10);
        CGruppeZeile[r] = new QComboBox;
        // Has to come before the next line: a combo box has no line edit until it is editable, and
        // lineEdit() would return null.
        CGruppeZeile[r]->setEditable(true);
        CGruppeZeile[r]->lineEdit()->setMaxLength(20);
        CGruppeZeile[r]->setObjectName(QStringLiteral("CGruppe") + n);
        EMannschaft[r] = feld(QStringLiteral("EMannschaft") + n, 30);
        EStartfolge[r] = feld(QStringLiteral("EStartfolge") + n, 11);
        EStartfolge[r]->setToolTip(QStringLiteral("Bahnen für den Spieler definieren (für startbereite Spieler)"));
        // Start number and both buttons go into one container so that together they take up a
        // single grid column under "Startnr.".
        auto *nr = new QWidget;
        auto *nh = new QHBoxLayout(nr);
        nh->setContentsMargins(0, 0, 0, 0);
        nh->setSpacing(1);
        nh->addWidget(EStartnr[r], 1);
        nh->addWidget(BNichtStartbereit[r]);
        nh->addWidget(BStartbereit[r]);
        g->addWidget(nr, r, 0);
        g->addWidget(EStarterName[r], r, 1);
        g->addWidget(EStarterVorname[r], r, 2);
        g->addWidget(EStarterPassnr[r], r, 3);
        g->addWidget(CGruppeZeile[r], r, 4);
        g->addWidget(EMannschaft[r], r, 5);
        g->addWidget(EStartfolge[r], r, 6);
    }
    v->addWidget(zeilenBox);
    // Delivers the wheel events that the row fields let through. The filter is installed after the
    // row loop because eventFilter reads the widgets of all 12 rows for every event it looks at.
    zeilenBox->installEventFilter(this);
    zeilenBox->setContextMenuPolicy(Qt::CustomContextMenu);
    PanelBottom = new QWidget;
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setMinimumHeight(12);
    v->addWidget(PanelBottom);
    // The two strips are scroll zones for drags: their drag events reach eventFilter, which starts
    // and stops TimerMoveStarter.
    for (QWidget *p : {PanelHeader, PanelBottom}) {
        p->setAcceptDrops(true);
        p->installEventFilter(this);
    }
    for (QObject *k : Kopfzeile)
        k->installEventFilter(this);
    LWettkStatus2 = new QLabel;
    LWettkStatus2->setObjectName(QStringLiteral("LWettkStatus2"));
    BtnWettkdaten = new QPushButton(QStringLiteral("Wettkampfdaten"));
    BtnBahnbelegung = new QPushButton(QStringLiteral("Bahnbelegung"));
    auto *unten = new QHBoxLayout;
    unten->addWidget(BtnWettkdaten);
    unten->addWidget(BtnBahnbelegung);
    unten->addWidget(LWettkStatus2, 1);
    v->addLayout(unten);
    v->addStretch(1);
    ScrollStarterliste = SeiteHinzufuegen(QStringLiteral("Einzelkegeln - Starterliste"), QStringLiteral("Einzelkegeln"),
                                          QStringLiteral("Starterliste"), 0x8);
    ScrollStarterliste->setWidget(s);
    connect(BtnWettkdaten, &QPushButton::clicked, this, [this] { AnsichtZeigen(1); });
    connect(BtnBahnbelegung, &QPushButton::clicked, this, [this] { AnsichtZeigen(3); });
    // ListeAnzeigen sets range and value itself while m_anzeigen is raised; without this check
    // each redraw would come back here and start another one.
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_anzeigen)
            Bildlauf(v);
    });
    connect(zeilenBox, &QWidget::customContextMenuRequested, this,
            [this, zeilenBox](const QPoint &p) { PopupStarterliste->popup(zeilenBox->mapToGlobal(p)); });
}

// ---- page 2 ---------------------------------------------------------------------------------

void TWettkampfdaten::ZeileWaehlen(int r)
{
    TWettkDef *w = slot();
    if (!w || r < 1 || r > 12)
        return;
    const int k = w->StarterErsterSichtbar + r - 1;
    if (k >= 1 && k <= Listenlaenge(*w))
        starterWaehlen(*w, k);
}

// Keeps row and record apart: AktSpielerNr is the row, AktSpielerIndex the record linked to it.
// With Spielerliste[5] = 9, row 5 gives index 9; with no link (0) it gives 5, the row itself. A k
// of 0 clears both.
void TWettkampfdaten::starterWaehlen(TWettkDef &w, int k)
{
    AktSpielerNr = k;
    AktSpielerSlot = AktWettkNr;
    AktSpielerIndex = k > 0 ? (w.Spielerliste[k] > 0 ? w.Spielerliste[k] : k) : 0;
}

// Redraws list row k if it lies in the window: with the first visible row 25, k = 27 is drawn in
// widget row 3, while k = 40 would be row 16 and is skipped. Row 0 drops out the same way, so it
// serves as the callback of the list commands without a check by them.
void TWettkampfdaten::ZeileAnzeigen(int k)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const int r = k - w->StarterErsterSichtbar + 1;
    if (r < 1 || r > 12)
        return;
    // A counter and not a flag, because drawing can nest. While it is above 0, the edit handlers
    // and the scroll bar ignore what the drawing sets off.
    ++m_anzeigen;
    StarterzeileAnzeigen(r);
    const TSpielerDef &s = StarterInZeile(*w, k);
    // The name of a starter who has started can no longer be typed over.
    EStarterName[r]->setEnabled(!StarterGestartet(s));
    --m_anzeigen;
}

// Runs after the player form reported a change; the lane view is redrawn along with the row.
void TWettkampfdaten::StarterdatenUebernommen(int k)
{
    ZeileAnzeigen(k);
    BahnbelegungAnzeigen();
}

// Redraws all rows and brings the scroll bar in line. The first row is limited so that the window
// stays filled: 40 rows allow 1..29 (29 shows rows 29..40), and the shortest list of 12 allows
// only 1.
void TWettkampfdaten::ListeAnzeigen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ++m_anzeigen;
    w->StarterErsterSichtbar = std::clamp(w->StarterErsterSichtbar, 1, std::max(1, Listenlaenge(*w) - 11));
    StarterlisteAnzeigen();
    // Range before value: the bar cuts a value to its current range, so after the list has grown a
    // value set first could be lowered.
    ScrollBar->setRange(1, std::max(1, Listenlaenge(*w) - 11));
    ScrollBar->setValue(w->StarterErsterSichtbar);
    --m_anzeigen;
}

// Takes any starting row, also one below 1 or past the end; timer and wheel rely on this and
// simply add or subtract 1.
void TWettkampfdaten::Bildlauf(int anfang)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    w->StarterErsterSichtbar = std::clamp(anfang, 1, std::max(1, Listenlaenge(*w) - 11));
    ListeAnzeigen();
}

// One step per tick while a drag rests on a scroll zone; MoveSchritt is -1 above the rows and 1
// below them. At either end of the list the limit in Bildlauf makes the tick harmless.
void TWettkampfdaten::TimerMoveStarterTimer()
{
    if (TWettkDef *w = slot())
        Bildlauf(w->StarterErsterSichtbar + MoveSchritt);
}

// The common frame of the commands on the selected row: a command that returns false changed
// nothing and does not mark the competition as changed, but the status is refreshed in both cases.
void TWettkampfdaten::zeilenbefehl(const std::function<bool(TWettkDef &, int)> &befehl)
{
    TWettkDef *w = slot();
    const int n = AktSpielerZeile();
    if (!w || n < 1)
        return;
    if (befehl(*w, n))
        geaendert();
    StatusAktualisieren();
}

// The row is redrawn even when the toggle was refused, so that the buttons show the state of the
// record again.
void TWettkampfdaten::StartnrKlick(int r)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ZeileWaehlen(r);
    const int k = AktSpielerZeile();
    if (k > 0 && StartbereitUmschalten(*w, k))
        geaendert();
    ZeileAnzeigen(k);
    StatusAktualisieren();
}

// On entering the lane field, a ready starter with an empty field gets the computed order. Text
// already there is kept, and a competition with Startart 0 gets no proposal.
void TWettkampfdaten::startfolgeEintreten(int r)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ZeileWaehlen(r);
    TSpielerDef &s = StarterInZeile(*w, AktSpielerZeile());
    if (!s.Startbereit || !EStartfolge[r]->text().isEmpty() || w->Startart == 0)
        return;
    const QString text = StartfolgeVorschlag(*w, AktSpielerZeile());
    ++m_anzeigen;
    EStartfolge[r]->setText(text);
    --m_anzeigen;
    // Setting the text from code does not emit textEdited, so the handler in zeilenVerbinden does
    // not store it and this has to be done here.
    StartfolgeSetzen(s, text);
}

// Opens the lane editor on the record alone, with no input field bound (nullptr); the arrow in the
// lane field opens the same editor bound to that field. The row is fixed beforehand, so the
// callback redraws this row whatever is selected later.
void TWettkampfdaten::StartfolgeDefinieren()
{
    TWettkDef *w = slot();
    const int k = AktSpielerZeile();
    if (!w || k < 1)
        return;
    TStartfolgeEditor d(this);
    d.Binden(nullptr, &StarterInZeile(*w, k), w->ErsteBahnPlan, w->LetzteBahnPlan, SaetzeProWechselAusSaetze(w->SaetzeProWechsel));
    d.ZeileAnzeigen = [this, k](const TSpielerDef &) { ZeileAnzeigen(k); };
    d.Aktivieren();
    BildschirmMitte(&d);
    if (ModalZeigen(&d) == QDialog::Accepted)
        geaendert();
}

// Lets the user pick a team in a modal dialog. The dialog gets the name field as its target and
// the record index, not the row, as its starter.
void TWettkampfdaten::mannschaftPopup(int r)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ZeileWaehlen(r);
    const int k = AktSpielerZeile();
    if (k < 1)
        return;
    TMannschaften d(this);
    d.ZielName = EMannschaft[r];
    d.ZielStarter = AktSpielerIndex;
    d.AuswahlmodusSetzen(true);
    d.StarterAnzeigen = [this](int z) { ZeileAnzeigen(z); };
    d.FormActivate();
    ModalZeigen(&d);
    TSpielerDef &s = StarterInZeile(*w, k);
    // The field is read back however the dialog was closed; its text is what counts from here on.
    s.MannschaftName = EMannschaft[r]->text();
    if (const TMannschaftDef *m = w->MannschaftVon(s); m && m->Flag0)
        s.Gruppe = m->Gruppe;
    // A team that does not take the starter must not stay in the record as a name, so a failed
    // assignment clears it.
    if (!s.MannschaftName.isEmpty() && !SpielerMannschaftZuordnen(*w, AktSpielerIndex, s.MannschaftName))
        s.MannschaftName.clear();
    geaendert();
    // Pairs occupy rows 1 and 2, 3 and 4 and so on: an odd row has its partner below (5 and 6), an
    // even one above (6 and 5). The partner's row is redrawn as well.
    if (w->Wertungsart == TWertungsart::Paarkegeln)
        ZeileAnzeigen(k % 2 ? k + 1 : k - 1);
    ZeileAnzeigen(k);
}

// Detaches the starter by record index and then resets both name and number in the record, so that
// neither still points to the old team.
void TWettkampfdaten::MannschaftLoeschenClick()
{
    TWettkDef *w = slot();
    const int k = AktSpielerZeile();
    if (!w || k < 1)
        return;
    TSpielerDef &s = StarterInZeile(*w, k);
    SpielerMannschaftZuordnen(*w, AktSpielerIndex, QString());
    s.MannschaftName.clear();
    s.Mannschaft = 0;
    geaendert();
    ZeileAnzeigen(k);
}

void TWettkampfdaten::SpielerInDatenbank()
{
    if (slot())
        SpielerSpeichern->Speichern(AktWettkNr);
}

// Without a competition no question appears, and any answer but yes leaves the list alone. The
// whole list is redrawn at the end because a shorter list can also move the window and the scroll
// bar's range.
void TWettkampfdaten::StartlisteBereinigenClick()
{
    TWettkDef *w = slot();
    if (!w || FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Alle nicht startbereiten Spieler werden gelöscht !")),
                          TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Fortfahren ?")))
                   != mrJa)
        return;
    StartlisteBereinigen(*w, [this](int k) { ZeileAnzeigen(k); });
    geaendert();
    ListeAnzeigen();
    StatusAktualisieren();
}

// Connects the fields of the 12 rows to the records. Must run after seiteStarterBauen and just
// once, since a second run would make each edit act twice.
void TWettkampfdaten::zeilenVerbinden()
{
    for (int r = 1; r <= 12; ++r) {
        // Wraps a setter into the handler for widget row r: ignore edits while drawing, select the
        // row, store the text, mark the change. Only r is fixed at connection time; the list row
        // is worked out at each edit, because scrolling puts other starters behind the same field.
        auto aendern = [this, r](auto setzen) {
            return [this, r, setzen](const QString &t) {
                TWettkDef *w = slot();
                if (!w || m_anzeigen)
                    return;
                ZeileWaehlen(r);
                const int k = AktSpielerZeile();
                if (k < 1)
                    return;
                setzen(*w, k, t);
                geaendert();
            };
        };
        connect(EStarterName[r], &QLineEdit::textEdited, this, aendern([this](TWettkDef &w, int k, const QString &t) {
                    StarterNameSetzen(w, k, t, w.Gruppe, [this](int z) { ZeileAnzeigen(z); });
                }));
        // The first name is part of the display name, which is therefore rebuilt; in pair scoring
        // the pair follows, provided the row has a name.
        connect(EStarterVorname[r], &QLineEdit::textEdited, this, aendern([](TWettkDef &w, int k, const QString &t) {
                    TSpielerDef &s = StarterInZeile(w, k);
                    s.Vorname = t;
                    SpielernameBilden(w, s);
                    if (w.Wertungsart == TWertungsart::Paarkegeln && !s.Name.isEmpty())
                        PaarBilden(w, k);
                }));
        connect(EStarterPassnr[r], &QLineEdit::textEdited, this,
                aendern([](TWettkDef &w, int k, const QString &t) { StarterInZeile(w, k).Passnr = t; }));
        connect(CGruppeZeile[r]->lineEdit(), &QLineEdit::textEdited, this,
                aendern([](TWettkDef &w, int k, const QString &t) { StarterInZeile(w, k).Gruppe = t; }));
        // Picking an entry from the drop-down does not emit the line edit's textEdited, so the
        // choice is stored by this second route.
        connect(CGruppeZeile[r], &QComboBox::activated, this, [this, r](int) {
            aendernText(r, CGruppeZeile[r]->currentText());
        });
        // Typing stores only the name. The starter joins the team when the field loses focus, so
        // half-typed names are not matched against the teams.
        connect(EMannschaft[r], &QLineEdit::textEdited, this,
                aendern([](TWettkDef &w, int k, const QString &t) { StarterInZeile(w, k).MannschaftName = t; }));
        connect(EStartfolge[r], &QLineEdit::textEdited, this, aendern([](TWettkDef &w, int k, const QString &t) {
                    StartfolgeSetzen(StarterInZeile(w, k), StartfolgeBereinigen(t));
                }));
        for (QToolButton *b : {BStartbereit[r], BNichtStartbereit[r]})
            connect(b, &QToolButton::clicked, this, [this, r] { StartnrKlick(r); });
        QAction *suchen = EStarterPassnr[r]->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                                       QLineEdit::TrailingPosition);
        suchen->setToolTip(QStringLiteral("Spieler in Datenbank suchen"));
        // Looks the starter up by the pass number in the field and the name in the record; a hit
        // is written straight into the record.
        connect(suchen, &QAction::triggered, this, [this, r] {
            TWettkDef *w = slot();
            ZeileWaehlen(r);
            const int k = AktSpielerZeile();
            if (!w || !m_db || k < 1)
                return;
            TSpielerDef &s = StarterInZeile(*w, k);
            bool gefunden = false;
            try {
                // A failed read shows a message and leaves gefunden false, so the handler ends
                // without marking a change.
                gefunden = StarterAdresseSuchen(*m_db, EStarterPassnr[r]->text(), s.Name, s);
            } catch (const std::exception &e) {
                HinweisZeigen(QStringLiteral("Die Adressen konnten nicht gelesen werden."), QString::fromUtf8(e.what()));
            }
            if (!gefunden)
                return;
            SpielernameBilden(*w, s);
            // A hit in a row beyond the rows in use extends them: with StarterAnzahl 8, a hit in
            // row 10 raises it to 10.
            if (w->StarterAnzahl < k)
                w->StarterAnzahl = k;
            if (w->Wertungsart == TWertungsart::Mannschaft)
                StarterMannschaftPruefen(*w, k);
            geaendert();
            ZeileAnzeigen(k);
        });
        EStarterName[r]->setToolTip(QStringLiteral("Spielerdaten"));
        QAction *daten = EStarterName[r]->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        daten->setToolTip(QStringLiteral("Spielerdaten"));
        connect(daten, &QAction::triggered, this, [this, r] {
            ZeileWaehlen(r);
            StatusAktualisieren();
            const int k = AktSpielerZeile();
            if (slot() && k > 0 && SpielerdatenFormular->Aufklappen(k, EStarterName[r]))
                StarterdatenUebernommen(k);
        });
        QAction *liste = EMannschaft[r]->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        liste->setToolTip(QStringLiteral("Mannschaften"));
        connect(liste, &QAction::triggered, this, [this, r] { mannschaftPopup(r); });
        QAction *folge = EStartfolge[r]->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        folge->setToolTip(QStringLiteral("Startfolge"));
        connect(folge, &QAction::triggered, this, [this, r] {
            TWettkDef *w = slot();
            ZeileWaehlen(r);
            if (!w || AktSpielerZeile() < 1)
                return;
            TStartfolgeEditor d(this);
            d.Binden(EStartfolge[r], &StarterInZeile(*w, AktSpielerZeile()), w->ErsteBahnPlan, w->LetzteBahnPlan,
                     SaetzeProWechselAusSaetze(w->SaetzeProWechsel));
            const int k = AktSpielerZeile();
            d.ZeileAnzeigen = [this, k](const TSpielerDef &) { ZeileAnzeigen(k); };
            d.Aktivieren();
            if (ModalZeigen(&d) == QDialog::Accepted)
                geaendert();
            // Giving the focus back runs startfolgeEintreten through the event filter, so a field
            // left empty may be filled with the computed order again.
            EStartfolge[r]->setFocus();
        });
        // These are the same seven fields by which eventFilter recognises a row; a field added
        // here has to be added there too. For the group it is the inner line edit that receives
        // the focus, not the combo box.
        for (QWidget *f : std::initializer_list<QWidget *>{EStartnr[r], EStarterName[r], EStarterVorname[r], EStarterPassnr[r],
                                                           CGruppeZeile[r]->lineEdit(), EMannschaft[r], EStartfolge[r]})
            f->installEventFilter(this);
        // The row is selected before the menu opens, so that its commands act on the row clicked
        // and not on the one selected before.
        for (QWidget *f : {static_cast<QWidget *>(EStartnr[r]), static_cast<QWidget *>(EStarterName[r])}) {
            f->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(f, &QWidget::customContextMenuRequested, this, [this, r, f](const QPoint &p) {
                ZeileWaehlen(r);
                StatusAktualisieren();
                PopupSpieler->popup(f->mapToGlobal(p));
            });
        }
        EStartfolge[r]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(EStartfolge[r], &QWidget::customContextMenuRequested, this, [this, r](const QPoint &p) {
            ZeileWaehlen(r);
            PopupStartfolge->popup(EStartfolge[r]->mapToGlobal(p));
        });
    }
    connect(PopupSpieler, &QMenu::aboutToShow, this, &TWettkampfdaten::StatusAktualisieren);
}

// Stores a group that did not come from typing: one picked from the drop-down or one carried over
// from the last group field. It follows the same steps as the typed edits.
void TWettkampfdaten::aendernText(int r, const QString &gruppe)
{
    TWettkDef *w = slot();
    if (!w || m_anzeigen)
        return;
    ZeileWaehlen(r);
    if (AktSpielerZeile() < 1)
        return;
    StarterInZeile(*w, AktSpielerZeile()).Gruppe = gruppe;
    geaendert();
}

// ---- mouse and keys ---------------------------------------------------------------------------

bool TWettkampfdaten::eventFilter(QObject *o, QEvent *e)
{
    // r becomes the widget row the event belongs to and stays 0 for everything else, such as the
    // strips, the captions and EKurzname. In the cases below, returning true consumes the event;
    // the rest goes on to the base class.
    int r = 0;
    for (int i = 1; i <= 12 && !r; ++i)
        for (QObject *f : std::initializer_list<QObject *>{EStartnr[i], EStarterName[i], EStarterVorname[i], EStarterPassnr[i],
                                                           CGruppeZeile[i]->lineEdit(), EMannschaft[i], EStartfolge[i]})
            if (o == f)
                r = i;
    switch (e->type()) {
    case QEvent::FocusIn:
        if (r) {
            // Selection follows the focus, so moving through the fields by keyboard selects rows
            // just as a click does.
            ZeileWaehlen(r);
            if (o == EStartnr[r] || o == EStarterName[r] || o == EStarterVorname[r] || o == EStarterPassnr[r])
                StatusAktualisieren();
            if (o == EStartfolge[r])
                startfolgeEintreten(r);
            // An empty group field is filled with the group last left behind, so equal groups need
            // not be typed row by row. setEditText does not trigger the edit handler, hence the
            // explicit store.
            if (o == CGruppeZeile[r]->lineEdit() && CGruppeZeile[r]->currentText().isEmpty() && !m_letzteGruppe.isEmpty()) {
                CGruppeZeile[r]->setEditText(m_letzteGruppe);
                aendernText(r, m_letzteGruppe);
            }
        } else if (o == EKurzname && slot()) {
            DatenlisteZeigen(WettkampfListe(), QStringLiteral("KURZNAME"), slot()->Kurzname);
        }
        break;
    case QEvent::FocusOut:
        if (r && o == CGruppeZeile[r]->lineEdit()) {
            m_letzteGruppe = CGruppeZeile[r]->currentText();
            if (TWettkDef *w = slot(); w && AktSpielerZeile() > 0) {
                const TSpielerDef &s = StarterInZeile(*w, AktSpielerZeile());
                // Here k is a team number, not a row: a group entered for a starter is passed on
                // to the team he is named in, if that team exists.
                if (const int k = MannschaftSuchen(*w, s.MannschaftName); k > 0 && !s.MannschaftName.isEmpty())
                    WettkMannschaft(*w, k).Gruppe = s.Gruppe;
            }
        } else if (r && o == EMannschaft[r]) {
            if (TWettkDef *w = slot(); w && AktSpielerZeile() > 0) {
                const TSpielerDef &s = StarterInZeile(*w, AktSpielerZeile());
                // Only a name that matches an existing team leads to an assignment; an unknown
                // name stays in the record as typed.
                if (!s.MannschaftName.isEmpty() && MannschaftSuchen(*w, s.MannschaftName) > 0)
                    SpielerMannschaftZuordnen(*w, AktSpielerIndex, s.MannschaftName);
            }
            ZeileAnzeigen(AktSpielerZeile());
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (o == EKurzname) {
            KurznameVorschlagen();
            return true;
        }
        if (r && o == EStartfolge[r]) {
            TWettkDef *w = slot();
            ZeileWaehlen(r);
            const int k = AktSpielerZeile();
            if (!w || k < 1 || StarterGestartet(StarterInZeile(*w, k)))
                return true;
            TSpielerDef &s = StarterInZeile(*w, k);
            // Unlike entering the field, a double click replaces an order already there with a
            // fresh proposal. With Startart 0 or a starter who is not ready, the present text is
            // kept and stored again.
            if (w->Startart != 0 && s.Startbereit) {
                ++m_anzeigen;
                EStartfolge[r]->setText(StartfolgeVorschlag(*w, k));
                --m_anzeigen;
            }
            // The whole text is selected so that the next key replaces it.
            EStartfolge[r]->selectAll();
            StartfolgeSetzen(s, EStartfolge[r]->text());
            geaendert();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (o == EKurzname && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_ziehenBereit = true;
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
        }
        if (r && (o == EStarterName[r] || o == EStartnr[r]) && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            ZeileWaehlen(r);
            // A card in the reader goes to the starter clicked.
            if (o == EStarterName[r] && ChipkarteOk && TimerModul && ChipkarteVorhanden()) {
                TimerModul->KarteWarten = true;
                TimerModul->Timer7.start();
            }
            TWettkDef *w = slot();
            // A starter who has started cannot be dragged away from his row.
            m_ziehenBereit = w && AktSpielerZeile() > 0 && !StarterGestartet(StarterInZeile(*w, AktSpielerZeile()));
            m_ziehZeile = o == EStarterName[r] ? r : 0;
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_ziehenBereit = false;
        break;
    case QEvent::MouseMove:
        if (o == EKurzname && KurznameZiehen(EKurzname, m_druckPunkt, static_cast<QMouseEvent *>(e), m_ziehenBereit))
            return true;
        // A move event carries no single button, so the held button is read from buttons().
        if (r && m_ziehenBereit && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)) {
            auto *w = static_cast<QWidget *>(o);
            const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
            // The drag begins only once the pointer has left the field and is at least 10 pixels
            // from the press, so that marking text with the mouse still works. From (5,10) to
            // (8,30) is 3 + 20 = 23 and far enough, provided the point lies outside.
            if (!w->rect().contains(p) && (p - m_druckPunkt).manhattanLength() >= 10) {
                m_ziehenBereit = false;
                auto *drag = new QDrag(w);
                auto *daten = new QMimeData;
                daten->setData(QString::fromLatin1(StarterMime), QByteArray::number(m_ziehZeile));
                drag->setMimeData(daten);
                // Blocks until the drop; the drag and drop events of the target reach this same
                // filter in the meantime.
                drag->exec(Qt::MoveAction);
                // A drop on a scroll zone brings no DragLeave, so the scrolling is ended here at
                // the latest.
                TimerMoveStarter.stop();
                m_ziehZeile = 0;
                return true;
            }
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (o == PanelHeader || o == PanelBottom || Kopfzeile.contains(o)) {
            MoveSchritt = o == PanelBottom ? 1 : -1;
            // Move events keep coming while the pointer moves; restarting a running timer on each
            // would push its tick back again and again.
            if (!TimerMoveStarter.isActive())
                TimerMoveStarter.start();
            // The cast suits both cases because QDragEnterEvent derives from QDragMoveEvent.
            static_cast<QDragMoveEvent *>(e)->acceptProposedAction();
            return true;
        }
        if (r && o == EStarterName[r]) {
            TimerMoveStarter.stop();
            auto *d = static_cast<QDragMoveEvent *>(e);
            TWettkDef *w = slot();
            const int k = w ? w->StarterErsterSichtbar + r - 1 : 0;
            // Rows before StarterVon and rows whose starter has started are no targets.
            const bool frei = w && k >= w->StarterVon && !StarterGestartet(StarterInZeile(*w, k));
            if (frei && (d->mimeData()->hasFormat(QString::fromLatin1(StarterMime))
                         || d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime))))
                d->acceptProposedAction();
            else
                d->ignore();
            // Consumed even when refused; otherwise the line edit would handle the drag itself as
            // dropped text.
            return true;
        }
        if (o == EKurzname) {
            ListenzeileAnnehmen(static_cast<QDragMoveEvent *>(e));
            return true;
        }
        break;
    case QEvent::DragLeave:
        if (o == PanelHeader || o == PanelBottom || Kopfzeile.contains(o))
            TimerMoveStarter.stop();
        break;
    case QEvent::Drop:
        if (o == EKurzname) {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime))) {
                d->acceptProposedAction();
                ListeneintragUebernehmen();
            }
            return true;
        }
        if (r && o == EStarterName[r]) {
            auto *d = static_cast<QDropEvent *>(e);
            TWettkDef *w = slot();
            d->acceptProposedAction();
            if (!w)
                return true;
            if (d->mimeData()->hasFormat(QString::fromLatin1(StarterMime))) {
                // The source is the row selected by the mouse press, a list row, so it stays right
                // when the list scrolls during the drag. Pressed on widget row 3 with first row
                // 25, it is 27; dropped on widget row 2 after scrolling to 31, the target is 32.
                const int von = AktSpielerZeile();
                if (d->mimeData()->data(QString::fromLatin1(StarterMime)).toInt() > 0 && von > 0
                    && StarterVerschieben(*w, von, w->StarterErsterSichtbar + r - 1, [this](int k) { ZeileAnzeigen(k); }))
                    geaendert();
            } else {
                // ListeneintragUebernehmen is given no row, so the target row is selected first.
                ZeileWaehlen(r);
                ListeneintragUebernehmen();
            }
            StatusAktualisieren();
            return true;
        }
        break;
    case QEvent::Wheel: {
        const auto *rad = static_cast<QWheelEvent *>(e);
        // The box is recognised by its object name because seiteStarterBauen keeps no member for
        // it. Each wheel event moves the list by one row, however large the delta, and is consumed
        // so that the page does not scroll as well.
        if (o->objectName() == QLatin1String("ZeilenBox") && Seite() == 2) {
            const int delta = rad->angleDelta().y();
            if (TWettkDef *w = slot(); w && delta != 0)
                Bildlauf(w->StarterErsterSichtbar + (delta < 0 ? 1 : -1));
            return true;
        }
        // elsewhere on a page the frame scrolls the page
        break;
    }
    default:
        break;
    }
    return TKindFensterBasis::eventFilter(o, e);
}
