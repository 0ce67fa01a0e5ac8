/*
 * Builds and runs the main window: banner with menus, tool buttons, control centre, start page or
 * child-window area, data list and status bar. The constructor creates the widgets, ProgrammCreate
 * then applies settings, language and fonts, and ProgrammDestroy stops the operation once. User
 * actions arrive as signals or through eventFilter and mostly end in Ausfuehren with a command
 * name. What is enabled or visible is not decided at the place of a change:
 * HauptfensterAktualisieren collects the global state, lets the rules compute a Stand and applies
 * it by name to Aktionen and Knoepfe. Geometry likewise comes from one place,
 * HauptfensterAnordnen, which reads Regiebreite, Fensterhoehe and OffeneFenster.
 */
#include "app/main/hauptfenster.h"
#include "app/main/installationsdaten.h"
#include "app/main/extrasbefehle.h"
#include "foundation/prozessstart.h"
#include "app/main/programmbefehle.h"
#include "app/main/schalterbilder.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/bahnzustand.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/helpers_ui.h"
#include "foundation/ui/info.h"
#include "foundation/ui/international.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/webinfo.h"
#include "data/db/datenbank.h"
#include "data/anmeldung.h"
#include "app/main/benutzerrechte.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/funktionstasten.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/listenleiste.h"
#include "app/main/loginfenster.h"
#include "app/main/zeitgeber.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "data/settings/register.h"
#include "app/ports.h"
#include "displays/grossanzeige.h"
#include "displays/programmende.h"
#include "displays/varlink.h"
#include "engine/slots/wettkampf.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"
#include "platform/medien/medien.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QStatusTipEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The constructor does not set this pointer; the destructor clears it if it still points to the
// window being destroyed. Code outside the class therefore tests it for null.
TMain *Main = nullptr;

namespace {

QString tr_(const char *gruppe, const QString &text)
{
    return TextUebersetzen(QString::fromLatin1(gruppe), text);
}

QColor farbeAus(qint32 wert)
{
    // Stored colours carry blue in the high and red in the low byte: 14535878 is 0xDDCCC6 and
    // becomes red C6, green CC, blue DD. A value with anything in its top byte is not such a
    // colour and gets the palette's window colour.
    if (wert < 0 || (static_cast<quint32>(wert) & 0xFF000000u))
        return QApplication::palette().color(QPalette::Window);
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

void hintergrund(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // A plain child widget does not paint its Window colour by itself, so setting the palette
    // alone would show nothing.
    w->setAutoFillBackground(true);
}

// The menu buttons on the dark banner: white text on the banner's blue in every state. A style
// sheet with only a text colour leaves the background to the style, which draws a light panel
// for a hovered or pressed button (and keeps it after its menu closed). Set once on the menu
// panel for all its buttons, so it is parsed once.
const char MenueknopfStil[] =
    "QToolButton { color: white; background: transparent; border: none; padding: 2px 6px; }"
    "QToolButton:hover, QToolButton:pressed, QToolButton:checked, QToolButton:open"
    " { color: white; background: #2f5a8f; }"
    "QToolButton:disabled { color: #8894a8; background: transparent; }"
    "QToolButton::menu-indicator { image: none; width: 0px; }";

// The language pictures: the chosen language dark, the others light; set once on their panel.
const char SprachbildStil[] =
    "#ImageDeutsch, #ImageEngl, #ImageFrance { color: white; background: #2f5a8f; }"
    "#ImageDeutschHell, #ImageEnglHell, #ImageFranceHell { color: #1f3a5f; background: #c8d4e4; }";

// The constructor arguments are red, green, blue; the values behind them are the same colours in
// stored order, blue first.
const QColor kPanelAktuell(0xFF, 0xFF, 0xCC);    // $CCFFFF
const QColor kKategorie(0xC6, 0xCC, 0xDD);       // 14535878
const QColor kKategorieAktuell(0x5C, 0x6C, 0x9C);// 10251356

// Tool tips of the whole program show only while Ansicht/Hinweise is on.
class THinweisSperre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Returning true swallows the event before a widget sees it. The setting is read at each
        // event, so switching it takes effect at once without installing the filter again.
        return e->type() == QEvent::ToolTip && !Hinweise ? true : QObject::eventFilter(o, e);
    }
};

} // namespace

// Only computes texts and touches no widget. ErgebnisSetzen and StatusSetzen tell
// WettkPanelAktualisieren whether to write that label or to leave what it shows; a training slot,
// for example, never sets the result.
TSlotPanelText SlotPanelText(const TWettkDef &w)
{
    TSlotPanelText t;
    if (w.Art == TWettkArt::Training) {
        t.Art = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Training"));
    } else if (w.Art == TWettkArt::Einzelwettbewerb) {
        t.Art = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Einzelwettbewerb"));
        t.ErgebnisSetzen = true;
    } else {
        t.Art = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Mannschaftspiel"));
        // Heim() and Gast() are not const members, and the cast only makes them callable here. A
        // missing team leaves its side empty, so a game without a guest shows "812 : ".
        const TMannschaftDef *h = const_cast<TWettkDef &>(w).Heim();
        const TMannschaftDef *g = const_cast<TWettkDef &>(w).Gast();
        t.Ergebnis = (h ? h->TotalText.text() : QString()) + QStringLiteral(" : ") + (g ? g->TotalText.text() : QString());
        t.ErgebnisSetzen = true;
    }
    t.Name = w.Kurzname;
    const char *phase = nullptr;
    switch (w.Phase) {
    case WettkPhase::Vorbereitung: phase = "Vorbereitung"; break;
    case WettkPhase::Probe: phase = "Probe"; break;
    case WettkPhase::Start: phase = "Start"; break;
    case WettkPhase::Stop: phase = "Stop"; break;
    case WettkPhase::Fertig: phase = "Fertig"; break;
    // For a phase not listed here the panel keeps the status it showed last.
    default: break;
    }
    if (phase) {
        t.Status = TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromLatin1(phase));
        t.StatusSetzen = true;
    }
    t.Bahnen = w.Bahnen;
    return t;
}

// Creates the widgets with neutral sizes and German texts; ProgrammCreate has to follow before the
// window matches the settings. Object names matter, because eventFilter and the lookup by name
// rely on several of them.
TMain::TMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("varnix"));
    auto *zentral = new QWidget(this);
    setCentralWidget(zentral);
    auto *v = new QVBoxLayout(zentral);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // banner with the menu bar
    PBanner = new QWidget(zentral);
    PBanner->setObjectName(QStringLiteral("PBanner"));
    PBanner->setFixedHeight(100);
    hintergrund(PBanner, QColor(0x1F, 0x3A, 0x5F));
    auto *bv = new QVBoxLayout(PBanner);
    bv->setContentsMargins(8, 4, 8, 2);
    IBanner = new QLabel(QStringLiteral("Varnix"), PBanner);
    IBanner->setObjectName(QStringLiteral("IBanner"));
    QFont bf = IBanner->font();
    bf.setPointSize(22);
    bf.setBold(true);
    IBanner->setFont(bf);
    IBanner->setStyleSheet(QStringLiteral("color: white;"));
    LText = new QLabel(PBanner);
    LText->setObjectName(QStringLiteral("LText"));
    LText->setStyleSheet(QStringLiteral("color: white;"));
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(IBanner);
    kopf->addStretch();
    kopf->addWidget(LText);
    bv->addLayout(kopf);
    bv->addStretch();
    PanelMenu = new QWidget(PBanner);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    new QHBoxLayout(PanelMenu);
    PanelMenu->layout()->setContentsMargins(0, 0, 0, 0);
    PanelMenu->layout()->setSpacing(0);
    PanelInternational = new QWidget(PBanner);
    PanelInternational->setObjectName(QStringLiteral("PanelInternational"));
    PanelInternational->setStyleSheet(QString::fromLatin1(SprachbildStil));
    auto *sprachen = new QHBoxLayout(PanelInternational);
    sprachen->setContentsMargins(0, 0, 0, 0);
    const char *const sprachNamen[3][3] = {{"ImageDeutsch", "deutsch", "DE"},
                                           {"ImageEngl", "english", "EN"},
                                           {"ImageFrance", "français", "FR"}};
    QLabel **bilder[3] = {&ImageDeutsch, &ImageEngl, &ImageFrance};
    QLabel **hell[3] = {&ImageDeutschHell, &ImageEnglHell, &ImageFranceHell};
    // Each language gets two labels in the same place. The light one is created second and
    // therefore lies on top; hiding it uncovers the dark one, which marks the chosen language.
    for (int i = 0; i < 3; ++i) {
        auto *platz = new QWidget(PanelInternational);
        platz->setFixedSize(28, 18);
        auto *b = new QLabel(QString::fromLatin1(sprachNamen[i][2]), platz);
        b->setObjectName(QString::fromLatin1(sprachNamen[i][0]));
        b->setToolTip(QString::fromUtf8(sprachNamen[i][1]));
        b->setGeometry(0, 0, 28, 18);
        b->setAlignment(Qt::AlignCenter);
        auto *h = new QLabel(QString::fromLatin1(sprachNamen[i][2]), platz);
        h->setObjectName(b->objectName() + QStringLiteral("Hell"));
        h->setGeometry(0, 0, 28, 18);
        h->setAlignment(Qt::AlignCenter);
        for (QLabel *l : {b, h}) {
            // eventFilter recognises the pictures by this property and passes its value to
            // SpracheWaehlen as the language index.
            l->setProperty("sprache", i);
            l->installEventFilter(this);
        }
        *bilder[i] = b;
        *hell[i] = h;
        sprachen->addWidget(platz);
    }
    kopf->addWidget(PanelInternational);
    bv->addWidget(PanelMenu);
    v->addWidget(PBanner);

    // PanelMenu must exist before menuesBauen, which fills it. schalterBauen creates PSchalter, so
    // it has to run before the next line puts that panel into the layout.
    menuesBauen();
    schalterBauen();
    v->addWidget(PSchalter);

    // body: control centre, splitter, start page / child-window area, list bar, data list
    Flaeche = new QWidget(zentral);
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    Flaeche->installEventFilter(this);
    v->addWidget(Flaeche, 1);
    regieBauen();
    SplitterVert = new QWidget(Flaeche);
    SplitterVert->setObjectName(QStringLiteral("SplitterVert"));
    SplitterVert->setCursor(Qt::SplitHCursor);
    SplitterVert->installEventFilter(this);
    Panel = new QWidget(Flaeche);
    Panel->setObjectName(QStringLiteral("Panel"));
    hintergrund(Panel, Qt::white);
    ILogo = new QLabel(Panel);
    ILogo->setObjectName(QStringLiteral("ILogo"));
    ILogo->setAlignment(Qt::AlignCenter);
    IKordanek = new QLabel(QStringLiteral("Varnix"), Panel);
    IKordanek->setObjectName(QStringLiteral("IKordanek"));
    LTermine = new QLabel(QStringLiteral("Termine und Aufgaben"), Panel);
    LTermine->setObjectName(QStringLiteral("LTermine"));
    LUpdate = new QLabel(QStringLiteral("Update"), Panel);
    LUpdate->setObjectName(QStringLiteral("LUpdate"));
    LInfo = new QLabel(QStringLiteral("Info"), Panel);
    LInfo->setObjectName(QStringLiteral("LInfo"));
    for (QLabel *l : {LTermine, LUpdate, LInfo})
        l->setCursor(Qt::PointingHandCursor);
    for (QWidget *w : {static_cast<QWidget *>(LTermine), static_cast<QWidget *>(LUpdate),
                       static_cast<QWidget *>(LInfo), static_cast<QWidget *>(Panel)})
        w->installEventFilter(this);
    ScrollPanel = new QWidget(Flaeche);
    ScrollPanel->setObjectName(QStringLiteral("ScrollPanel"));
    ScrollPanel->setAutoFillBackground(true);
    Splitter = new QWidget(Flaeche);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setCursor(Qt::SplitVCursor);
    Splitter->installEventFilter(this);
    hintergrund(Splitter, QColor(0xDD, 0xCC, 0xC6));
    auto *sl = new QHBoxLayout(Splitter);
    sl->setContentsMargins(4, 0, 4, 0);
    LZeile = new QLabel(QStringLiteral(" Zeile"), Splitter);
    LZeile->setObjectName(QStringLiteral("Zeile"));
    IOben = new QLabel(QStringLiteral("▲"), Splitter);
    IOben->setObjectName(QStringLiteral("IOben"));
    IOben->setToolTip(QStringLiteral("zum vorhergehenden Datensatz"));
    IUnten = new QLabel(QStringLiteral("▼"), Splitter);
    IUnten->setObjectName(QStringLiteral("IUnten"));
    IUnten->setToolTip(QStringLiteral("zum nächsten Datensatz"));
    LTabelle = new QLabel(Splitter);
    LTabelle->setObjectName(QStringLiteral("LTabelle"));
    sl->addWidget(LZeile);
    sl->addSpacing(8);
    sl->addWidget(IOben);
    sl->addWidget(IUnten);
    sl->addSpacing(8);
    sl->addWidget(LTabelle);
    sl->addStretch();
    ListenleisteBilderBauen(*this, *sl);
    for (QLabel *l : {IOben, IUnten}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    GridPanel = new QWidget(Flaeche);
    GridPanel->setObjectName(QStringLiteral("GridPanel"));
    auto *gl = new QVBoxLayout(GridPanel);
    gl->setContentsMargins(0, 0, 0, 0);
    Grid = new QTableView(GridPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    GridModell = new QStandardItemModel(0, 1, Grid);
    GridModell->setHorizontalHeaderLabels({QString()});   // ColCheck, the row marks
    // The view shows the proxy, so its row numbers follow the sorting, while the row marks are
    // kept by rows of GridModell. Code that goes from a click to a mark has to map the row first.
    GridSicht = new QSortFilterProxyModel(Grid);
    GridSicht->setSourceModel(GridModell);
    Grid->setModel(GridSicht);
    // Keeps one mark per source row. Resizing to the new count adds unset marks at the end,
    // whereas a reset of the model drops all marks and the anchor row.
    connect(GridModell, &QAbstractItemModel::rowsInserted, this, [this] { Markierung.Marken.resize(GridModell->rowCount()); });
    connect(GridModell, &QAbstractItemModel::modelReset, this, [this] {
        Markierung.Marken = QList<bool>(GridModell->rowCount(), false);
        Markierung.LetzteZeile = -1;
    });
    connect(Grid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            GridCheckKlick(i.row(), QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TMain::GridKopfKlick);
    // This has to come after setModel, which gives the view a new selection model; a connection
    // made earlier would hang on the old one.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { GridZeileGewechselt(i.row()); });
    gl->addWidget(Grid);

    // status bar
    PStatusBar = new QWidget(zentral);
    PStatusBar->setObjectName(QStringLiteral("PStatusBar"));
    auto *st = new QHBoxLayout(PStatusBar);
    st->setContentsMargins(4, 2, 4, 2);
    StatusBar = new QLabel(PStatusBar);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    LStatus1 = new QLabel(PStatusBar);
    LStatus1->setObjectName(QStringLiteral("LStatus1"));
    LDatum = new QLabel(PStatusBar);
    LDatum->setObjectName(QStringLiteral("LDatum"));
    LStatus2 = new QLabel(PStatusBar);
    LStatus2->setObjectName(QStringLiteral("LStatus2"));
    PanelAnmeldename = new QLabel(PStatusBar);
    PanelAnmeldename->setObjectName(QStringLiteral("PanelAnmeldename"));
    st->addWidget(StatusBar, 1);
    st->addWidget(LStatus1);
    st->addSpacing(12);
    st->addWidget(LDatum);
    st->addSpacing(12);
    st->addWidget(LStatus2);
    st->addSpacing(12);
    st->addWidget(PanelAnmeldename);
    // a long text is cut at the window's edge instead of widening the window
    for (QLabel *l : {StatusBar, LStatus1, LStatus2, PanelAnmeldename})
        l->setMinimumWidth(1);
    v->addWidget(PStatusBar);
    LText->installEventFilter(this);
    LDatum->installEventFilter(this);

    // context menus: the window's own by the login state, PopupMain on the start page, the
    // data list and the banner picture
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // An unknown or empty menu name gives a null entry in the map, and then no menu opens.
        if (QMenu *m = Popups[m_kontextmenue])
            m->popup(mapToGlobal(p));
    });
    for (QWidget *w : {Panel, GridPanel, static_cast<QWidget *>(IBanner)}) {
        // With a policy of their own these widgets send the request themselves, so the window's
        // handler above does not open its menu there.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint &p) {
            Popups[QStringLiteral("PopupMain")]->popup(w->mapToGlobal(p));
        });
    }

    // timers, all disabled at creation
    TimerAnmelden.setInterval(100);
    TimerAutoSchalten.setInterval(60000);
    TimerErinnerung.setInterval(60000);
    // This timer repeats the row step while one of the arrows in the list bar is held down; the
    // others belong to login, lane switching and reminders.
    TimerTabelle.setInterval(200);
    connect(&TimerAnmelden, &QTimer::timeout, this, &TMain::TimerAnmeldenGo);
    connect(&TimerAutoSchalten, &QTimer::timeout, this, &TMain::TimerAutoSchaltenGo);
    connect(&TimerErinnerung, &QTimer::timeout, this, &TMain::TimerErinnerungGo);
    connect(&TimerTabelle, &QTimer::timeout, this, &TMain::TimerTabelleGo);
    // A double click in the mark column only toggles marks and must not load the record.
    connect(Grid, &QTableView::doubleClicked, this, [](const QModelIndex &i) {
        if (i.column() > 0)
            KindBefehlSenden(cbDatensatzLaden);
    });

    for (const TKategorieDef &k : StandardKategorien())
        Kategorien.push_back(k);
    // A first copy, so that the template is never empty; ProgrammCreate replaces it once the names
    // are translated.
    Kategorievorlage = Kategorien;
    kategorienZeigen();
    resize(1099, 749);
}

TMain::~TMain()
{
    // ProgrammDestroy may already have run at program end; its flag then makes this call return at
    // once. The global pointers are cleared only if they still name this window.
    ProgrammDestroy();
    if (KindRahmen() == this)
        KindRahmenSetzen(nullptr);
    if (Main == this)
        Main = nullptr;
}

void TMain::menuesBauen()
{
    PanelMenu->setStyleSheet(QString::fromLatin1(MenueknopfStil));
    // Goes through the menu table once to create menus and actions and then a second time over the
    // actions to attach submenus, because an entry may open a menu that comes later in the table.
    for (const TMenueDef &m : Menues()) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(m.Name));
        Popups[menu->objectName()] = menu;
        for (const TMenueEintragDef &e : m.Eintraege) {
            const QString name = QString::fromLatin1(e.Name);
            QAction *a = nullptr;
            if (name == QLatin1String("MFrei7"))
                continue;
            if (IstTrenner(e.Name) || name == QLatin1String("MLinieEintrag")) {
                a = menu->addSeparator();
            } else {
                a = menu->addAction(QString::fromUtf8(e.Text));
                // The command is captured by value: the table entry's loop variable is gone when
                // the action fires. Only the name travels, and Ausfuehren resolves it at that
                // moment.
                const QString befehl = BefehlVon(e);
                connect(a, &QAction::triggered, this, [this, befehl] { Ausfuehren(befehl); });
            }
            a->setObjectName(name);
            Aktionen[name] = a;
        }
    }
    // an entry that opens a submenu carries it
    for (auto &[name, a] : Aktionen)
        if (Untermenue(name))
            a->setMenu(Popups[name]);
    // Exactly one of the six slot entries is checked at a time, see WettkEintragMarkieren. The
    // menu table has to contain all of MEintrag1 to MEintrag6.
    for (int n = 1; n <= 6; ++n)
        Aktionen[QStringLiteral("MEintrag%1").arg(n)]->setCheckable(true);
    for (const TMenueleisteDef &b : Menueleiste()) {
        auto *k = new QToolButton(PanelMenu);
        const QString name = QString::fromLatin1(b.Name);
        k->setObjectName(name);
        k->setText(QString::fromUtf8(b.Text));
        k->setAutoRaise(true);
        // A bar button without a popup of its own has nothing to open yet, so it starts disabled.
        if (*b.Popup) {
            k->setMenu(Popups[QString::fromLatin1(b.Popup)]);
            k->setPopupMode(QToolButton::InstantPopup);
        } else {
            k->setEnabled(false);
        }
        PanelMenu->layout()->addWidget(k);
        Knoepfe[name] = k;
    }
    static_cast<QHBoxLayout *>(PanelMenu->layout())->addStretch();
}

void TMain::schalterBauen()
{
    PSchalter = new QWidget(centralWidget());
    PSchalter->setObjectName(QStringLiteral("PSchalter"));
    auto *h = new QHBoxLayout(PSchalter);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(1);
    int i = 0;
    // A tool button's object name is also its command and its key in Knoepfe, so the rules, the
    // rights and the click all find it under the same name.
    for (const TMenueEintragDef &b : Werkzeugschalter()) {
        auto *k = new QToolButton(PSchalter);
        const QString name = QString::fromLatin1(b.Name);
        k->setObjectName(name);
        k->setToolTip(QString::fromUtf8(b.Text));
        k->setStatusTip(k->toolTip());
        k->setText(QString::fromUtf8(b.Text));
        k->setIcon(SchalterBild(name));
        k->setIconSize(QSize(SchalterBildBasis, SchalterBildBasis));
        k->setToolButtonStyle(Qt::ToolButtonIconOnly);
        k->setAutoRaise(true);
        // The size at 100 per cent; SchalterGroesseAnwenden scales from the same constants later.
        k->setFixedSize(SchalterBasis, SchalterBasis);
        h->addWidget(k);
        connect(k, &QToolButton::clicked, this, [this, name] { Ausfuehren(name); });
        Knoepfe[name] = k;
        ++i;
    }
    h->addStretch();
    auto *anpassen = new QMenu(PSchalter);
    anpassen->setObjectName(QStringLiteral("PopupSchalter"));
    QAction *a = anpassen->addAction(QStringLiteral("Anpassen..."));
    a->setObjectName(QStringLiteral("PopupAnpassen"));
    connect(a, &QAction::triggered, this, [this] { Ausfuehren(QStringLiteral("MAnpassen")); });
    Popups[anpassen->objectName()] = anpassen;
    PSchalter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PSchalter, &QWidget::customContextMenuRequested, this,
            [this, anpassen](const QPoint &p) { anpassen->popup(PSchalter->mapToGlobal(p)); });
}

void TMain::regieBauen()
{
    PRegie = new QWidget(Flaeche);
    PRegie->setObjectName(QStringLiteral("PRegie"));
    auto *v = new QVBoxLayout(PRegie);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    PanelWettk = new QWidget(PRegie);
    PanelWettk->setObjectName(QStringLiteral("PanelWettk"));
    auto *pv = new QVBoxLayout(PanelWettk);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(2);
    static const char *const namen[] = {"Heim", "Gast", "Ergebnis", "Status", "Bahnen"};
    // Slots count from 1, the arrays from 0: slot 1 sits at index 0. The object name and the "tag"
    // property both matter, since eventFilter accepts a click only when the tag is set and the
    // name begins with PanelWettk.
    for (int n = 1; n <= 6; ++n) {
        auto *p = new QFrame(PanelWettk);
        p->setObjectName(QStringLiteral("PanelWettk%1").arg(n));
        p->setFrameShape(QFrame::Box);
        p->setProperty("tag", n);
        hintergrund(p, Qt::white);
        auto *lv = new QVBoxLayout(p);
        lv->setContentsMargins(3, 1, 3, 1);
        lv->setSpacing(0);
        for (int i = 0; i < 5; ++i) {
            auto *l = new QLabel(p);
            l->setObjectName(QStringLiteral("LWettk%1%2").arg(n).arg(QString::fromLatin1(namen[i])));
            l->setProperty("tag", n);
            lv->addWidget(l);
            LWettk[static_cast<size_t>(n - 1)][static_cast<size_t>(i)] = l;
        }
        // The panel alone needs the filter: a plain QLabel passes a mouse press on to its parent,
        // so clicks on the five texts arrive here as well.
        p->installEventFilter(this);
        p->hide();
        pv->addWidget(p);
        PanelWettkN[static_cast<size_t>(n - 1)] = p;
    }
    v->addWidget(PanelWettk);
    PanelStandard = new QWidget(PRegie);
    PanelStandard->setObjectName(QStringLiteral("PanelStandard"));
    auto *sv = new QVBoxLayout(PanelStandard);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(2);
    CatStandard = new QWidget(PanelStandard);
    CatStandard->setObjectName(QStringLiteral("CatStandard"));
    CatStandardLayout = new QVBoxLayout(CatStandard);
    CatStandardLayout->setContentsMargins(0, 0, 0, 0);
    CatStandardLayout->setSpacing(2);
    sv->addWidget(CatStandard);
    ListViewButton = new QListWidget(PanelStandard);
    ListViewButton->setObjectName(QStringLiteral("ListViewButton"));
    sv->addWidget(ListViewButton, 1);
    CatWettkampf = new QListWidget(PanelStandard);
    CatWettkampf->setObjectName(QStringLiteral("CatWettkampf"));
    CatWettkampf->setMaximumHeight(110);
    sv->addWidget(new QLabel(QStringLiteral("Wettkämpfe"), PanelStandard));
    sv->addWidget(CatWettkampf);
    v->addWidget(PanelStandard, 1);
    connect(ListViewButton, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
        // With no category marked, an entry has nothing to belong to and the click only clears the
        // selection.
        if (!AktKategorie.isEmpty() && i)
            KategorieAusfuehren(AktKategorie, i->text());
        ListViewButton->clearSelection();
    });
    connect(CatWettkampf, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
        // The slot number is read from the item, not from its row, because the list holds only
        // open slots: with slots 2 and 5 open, row 1 is slot 5.
        const int slot = i ? i->data(Qt::UserRole).toInt() : 0;
        if (slot >= 1 && slot <= 6)
            WettkampfAuswaehlen(slot);
    });
    // The navigation stays locked until NavigationAktivieren(true) is called.
    CatStandard->setEnabled(false);
    CatWettkampf->setEnabled(false);
    ListViewButton->setEnabled(false);
}

void TMain::kategorienZeigen()
{
    // A click on a category button comes here through its own signal (the category is marked,
    // the window opened marks its page), and Qt still works on the button afterwards: the
    // buttons stay as long as the categories do, and replaced ones go once their events are done.
    QStringList namen;
    // The object names serve as a fingerprint of what is shown. If they agree in number and order,
    // the buttons stay and only their colours are renewed below.
    for (const TKategorieDef &k : Kategorien)
        namen << QStringLiteral("Kat_") + k.Name;
    QStringList vorhanden;
    for (int i = 0; i < CatStandardLayout->count(); ++i)
        vorhanden << CatStandardLayout->itemAt(i)->widget()->objectName();
    if (vorhanden != namen) {
        while (QLayoutItem *it = CatStandardLayout->takeAt(0)) {
            if (QWidget *w = it->widget()) {
                w->hide();
                // The old button lives on until its events are done; without a name it cannot be
                // mistaken for its replacement when widgets are searched by name.
                w->setObjectName(QString());
                w->deleteLater();
            }
            // takeAt hands over the layout item only, so it is deleted here, while the widget goes
            // separately through deleteLater.
            delete it;
        }
        for (const TKategorieDef &k : Kategorien) {
            auto *b = new QToolButton(CatStandard);
            b->setText(k.Name);
            b->setObjectName(QStringLiteral("Kat_") + k.Name);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            const QString caption = k.Name;
            connect(b, &QToolButton::clicked, this, [this, caption] { CategoryClick(caption); });
            CatStandardLayout->addWidget(b);
        }
    }
    // After the step above, position i in the layout and in Kategorien is the same category, so
    // one index serves both.
    for (int i = 0; i < CatStandardLayout->count(); ++i)
        hintergrund(CatStandardLayout->itemAt(i)->widget(),
                    Kategorien[static_cast<size_t>(i)].Name == AktKategorie ? kKategorieAktuell : kKategorie);
    kategorienHoehe();
}

void TMain::kategorienHoehe()
{
    // categories × (header height + 2) + 6
    const int kopf = CatStandardLayout->count() ? CatStandardLayout->itemAt(0)->widget()->sizeHint().height() : 0;
    // Three buttons of 24 pixels need 3 * 26 + 6 = 84; without buttons 6 remain. The height is
    // fixed, so this has to run again whenever the buttons or their font change.
    CatStandard->setFixedHeight(CatStandardLayout->count() * (kopf + 2) + 6);
}

void TMain::AnsichtAnwenden()
{
    PStatusBar->setVisible(Statusleiste);
    PSchalter->setVisible(Schalter);
    const bool fest = !Verschiebbar;
    // Compared first, because changing a window flag makes Qt hide the window. One that was
    // visible is shown again, maximised; a hidden one stays hidden.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) != fest) {
        const bool sichtbar = isVisible();
        setWindowFlag(Qt::FramelessWindowHint, fest);
        if (sichtbar)
            showMaximized();
    }
}

void TMain::TabellenSchriftAnwenden()
{
    if (!TabelleFont.Name.isEmpty())
        Grid->setFont(SchriftNachQFont(TabelleFont));
}

void TMain::RegieSchriftAnwenden()
{
    if (RegieFont.Name.isEmpty())
        return;
    const QFont f = SchriftNachQFont(RegieFont);
    for (QWidget *w : {CatStandard, static_cast<QWidget *>(CatWettkampf), static_cast<QWidget *>(ListViewButton)})
        w->setFont(f);
    // Another font changes the height of the buttons, and the fixed height of their container
    // would otherwise cut them off.
    kategorienHoehe();
}

void TMain::MenueSchriftAnwenden()
{
    if (MenuFont.Name.isEmpty())
        return;
    const QFont mf = SchriftNachQFont(MenuFont);
    // Knoepfe also holds the tool buttons; the prefix picks out those of the menu bar.
    for (auto &[name, k] : Knoepfe)
        if (name.startsWith(QLatin1String("MBtn")))
            k->setFont(mf);
}

void TMain::StatusleisteAnwenden()
{
    // The base is the font of the bar, not of the labels, so repeated calls do not multiply the
    // enlargement.
    QFont f = StatusFont.Name.isEmpty() ? PStatusBar->font() : SchriftNachQFont(StatusFont);
    // Only enlarges: 150 turns 9 points into 13.5, while 100 or less changes nothing.
    if (StatusSize > 100)
        f.setPointSizeF(f.pointSizeF() * StatusSize / 100.0);
    for (QWidget *w : {static_cast<QWidget *>(StatusBar), static_cast<QWidget *>(LStatus1), static_cast<QWidget *>(LDatum),
                       static_cast<QWidget *>(LStatus2), static_cast<QWidget *>(PanelAnmeldename)})
        w->setFont(f);
}

namespace {
// Anything below 100 counts as 100, so the buttons do not shrink below their base size.
int schalterProzent() { return std::max(100, static_cast<int>(SchalterSize)); }
} // namespace

void TMain::SchalterGroesseAnwenden()
{
    const int p = schalterProzent();
    for (const TMenueEintragDef &b : Werkzeugschalter())
        if (auto it = Knoepfe.find(QString::fromLatin1(b.Name)); it != Knoepfe.end()) {
            // Multiplying before dividing keeps the integer result close: a base of 25 at 150 per
            // cent gives 3750 / 100 = 37, whereas 150 / 100 first would give 25.
            it->second->setFixedSize(SchalterBasis * p / 100, SchalterBasis * p / 100);
            it->second->setIconSize(QSize(SchalterBildBasis * p / 100, SchalterBildBasis * p / 100));
        }
}

void TMain::SchalterBilderVorladen()
{
    const int p = schalterProzent();
    // Has to be the same size that SchalterGroesseAnwenden gives the icons; otherwise a picture is
    // prepared that the buttons do not ask for. The returned pixmap itself is not needed.
    const QSize groesse(SchalterBildBasis * p / 100, SchalterBildBasis * p / 100);
    for (const TMenueEintragDef &b : Werkzeugschalter())
        if (auto it = Knoepfe.find(QString::fromLatin1(b.Name)); it != Knoepfe.end())
            it->second->icon().pixmap(groesse);
}

// Second stage of the construction, for when the settings are loaded. The order counts: texts are
// translated before button widths are measured and before the category template is copied, and the
// window is arranged once more at the end with the final fonts and widths.
void TMain::ProgrammCreate()
{
    KindRahmenSetzen(this);
    setGeometry(0, 0, 1024, 768);
    hintergrund(centralWidget(), farbeAus(ColorMain));
    AnsichtAnwenden();
    // One static filter serves the whole program; taking it off first keeps it installed just once
    // if this runs again.
    static THinweisSperre sperre;
    qApp->removeEventFilter(&sperre);
    qApp->installEventFilter(&sperre);
    Regiebreite = 145;
    PRegie->setFixedWidth(145);
    StatusBar->clear();
    datumZeigen();
    PanelAnmeldename->clear();
    HauptfensterAktualisieren();
    HauptfensterAnordnen();
    for (int n = 1; n <= 6; ++n) {
        PanelWettkN[static_cast<size_t>(n - 1)]->hide();
        Aktionen[QStringLiteral("MEintrag%1").arg(n)]->setVisible(false);
    }
    // Each text is translated from what the widget holds now, so this step expects the German
    // originals from the constructor. It also has to precede everything that compares category
    // names with translated ones.
    if (International) {
        for (auto &[name, k] : Knoepfe)
            if (name.startsWith(QLatin1String("MBtn")))
                k->setText(tr_("Main", k->text()));
            else
                k->setToolTip(tr_("Hinweis", k->toolTip()));
        for (auto &[name, a] : Aktionen)
            if (!a->isSeparator())
                a->setText(tr_("Menue", a->text()));
        for (TKategorieDef &k : Kategorien) {
            k.Name = tr_("Main", k.Name);
            for (QString &e : k.Eintraege)
                e = tr_("Main", e);
        }
    }
    TextAusschalten = tr_("Laufzeit", QStringLiteral("Ausschalten"));
    TextEinschalten = tr_("Laufzeit", QStringLiteral("Einschalten"));
    FunktionstastenAnwenden();
    SprachbilderZeigen();
    // Has to follow the translation, because the width depends on the text the button carries now.
    const QFontMetrics fm(LText->font());
    for (const TMenueleisteDef &b : Menueleiste())
        if (*b.Popup)
            Knoepfe[QString::fromLatin1(b.Name)]->setFixedWidth(fm.horizontalAdvance(Knoepfe[QString::fromLatin1(b.Name)]->text()) + 20);
    // Replaces the constructor's copy by the translated one, so a category list rebuilt from the
    // template is in the right language.
    Kategorievorlage = Kategorien;
    // With the leading :: this is the stored setting, without it the widget of this window. A
    // setting of 0 or less means the standard width of 145.
    Regiebreite = ::SplitterVert > 0 ? ::SplitterVert : 145;
    // 16 pixels at 100 per cent, and a FormSize of 0 counts as 100. 150 gives 24; 50 would give 8
    // and is raised to 12.
    const int listbar = std::max(12, (FormSize > 0 ? FormSize : 100) * 16 / 100);
    Splitter->setFixedHeight(listbar);
    ListenleisteBilderGroesse(*this, listbar);
    MenueSchriftAnwenden();
    TabellenSchriftAnwenden();
    StatusleisteAnwenden();
    SchalterGroesseAnwenden();
    kategorienZeigen();
    RegieSchriftAnwenden();
    // Needed a second time, because the width of the control centre and the height of the list bar
    // have changed since the first call.
    HauptfensterAnordnen();
}

void TMain::FunktionstastenAnwenden()
{
    // Row n - 1 belongs to function key n. The second column names a further action that gets the
    // same key; null where there is none.
    static const char *const eintraege[6][2] = {{"MSpielNeu", "MMainSpielNeu"}, {"MWettkNeu", "MMainWettkNeu"},
                                                 {"MAnzeigeWettk", nullptr},     {"MBahnenAnzeigen", nullptr},
                                                 {"MListeFiltern", nullptr},     {"MListeSuchen", nullptr}};
    for (int n = 1; n <= 6; ++n) {
        const QKeySequence k = FunktionstasteNachTastenfolge(Funktionstastentabelle[n]);
        for (const char *e : eintraege[n - 1])
            if (e)
                Aktionen[QString::fromLatin1(e)]->setShortcut(k);
    }
    // The hints are set here and not only at creation, because they are derived anew each time the
    // function keys are applied.
    Knoepfe[QStringLiteral("BtnZeitStop")]->setToolTip(SpielzeitStopHinweis());
    Knoepfe[QStringLiteral("BtnZeitStart")]->setToolTip(SpielzeitStartHinweis());
}

void TMain::datumZeigen()
{
    const QDateTime j = Uhr::jetzt();
    LDatum->setText(j.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("   ") + j.toString(QStringLiteral("HH:mm")));
}

int TMain::Vollhoehe() const
{
    return Flaeche->height();
}

// Computes the geometry of everything inside Flaeche from Regiebreite, Fensterhoehe,
// ListeAusgeblendet and OffeneFenster. Whoever changes one of these has to call this method, as
// nothing watches the values themselves.
void TMain::HauptfensterAnordnen()
{
    // Resize events can still arrive while the window is being torn down, when the services used
    // below have already been stopped.
    if (m_zerstoert)
        return;
    const bool admin = IstAdministrator(AngemeldeterBenutzer.Name);
    IFestlegen->setVisible(admin);
    // The limited value is written back, so the splitter and the stored setting continue from the
    // width really shown.
    if (Regiebreite > 250)
        Regiebreite = 250;
    if (Regiebreite < 0)
        Regiebreite = 0;
    const int breite = Flaeche->width();
    const int hoehe = Flaeche->height();
    const int sv = 4;
    PRegie->setGeometry(0, 0, Regiebreite, hoehe);
    PRegie->setFixedWidth(Regiebreite);
    SplitterVert->setGeometry(Regiebreite, 0, sv, hoehe);
    const int links = Regiebreite + sv;
    const int rest = std::max(0, breite - links);
    // Without a child window the start page fills the whole area; a height left over from the last
    // window is dropped, so the next one starts from 0.
    if (OffeneFenster == 0) {
        Fensterhoehe = 0;
        ScrollPanel->hide();
        Splitter->hide();
        GridPanel->hide();
        Panel->setGeometry(links, 0, rest, hoehe);
        Panel->show();
        ILogo->setGeometry(0, 0, rest, std::max(0, hoehe - 100));
        ILogo->show();
        IKordanek->adjustSize();
        IKordanek->move(rest - IKordanek->width() - 10, hoehe - IKordanek->height() - 10);
        IKordanek->show();
        LUpdate->move(40, hoehe - 80);
        LInfo->move(40, hoehe - 60);
        LTermine->move(40, 20);
        LUpdate->show();
        LInfo->show();
        LStatus1->clear();
        LStatus2->clear();
    } else {
        Panel->hide();
        ScrollPanel->show();
        int sp;
        // With the list hidden the child window gets the full height, whatever Fensterhoehe says;
        // that value is left untouched for when the list returns.
        if (ListeAusgeblendet) {
            Splitter->hide();
            GridPanel->hide();
            sp = hoehe;
        } else {
            if (Fensterhoehe > 600)
                Fensterhoehe = 600;
            Splitter->show();
            GridPanel->show();
            // The list bar always stays within the area: with a height of 500, a bar of 16 and a
            // Fensterhoehe of 600 the child area gets min(600, 484) = 484. Fensterhoehe keeps its
            // 600 and applies again once the window grows.
            sp = std::min(Fensterhoehe, std::max(0, hoehe - Splitter->height()));
        }
        ScrollPanel->setGeometry(links, 0, rest, sp);
        Splitter->setGeometry(links, sp, rest, Splitter->height());
        const int gtop = sp + Splitter->height();
        GridPanel->setGeometry(links, gtop, rest, std::max(0, hoehe - gtop));
    }
    ListViewButton->setMinimumWidth(0);
    // While the splitter is dragged this method runs at each mouse move, so the rules are left
    // out; the release clears the flag first and then arranges once more, refresh included.
    if (!SplitterZiehen)
        HauptfensterAktualisieren();
}

// Gathers the global state the rules depend on into one value, so HauptfensterRegeln is handed
// everything as arguments. A rule that needs a new condition gets its field here.
THauptfensterEingabe TMain::eingabe() const
{
    THauptfensterEingabe e;
    e.Angemeldet = AngemeldeterBenutzer.Angemeldet;
    e.DbVerbunden = Datenbank && Datenbank->DBClub.Verbunden();
    e.Benutzer = AngemeldeterBenutzer.Name;
    e.OffeneSlots = OffeneSlots();
    e.AktivesFenster = AktivesFenster;
    // Without a current slot the slot fields keep their initial values, and SlotAktuell tells the
    // rules so.
    if (const TWettkDef *w = AktWettk()) {
        e.SlotAktuell = true;
        e.SlotArt = w->Art;
        e.SlotStatus = w->Status;
        e.SlotWertung = w->Wertungsart;
        e.SlotName = w->Kurzname;
    }
    e.ListeHatTabelle = DatenlisteTabelle != nullptr;
    e.ListeHatZeilen = DatenlisteTabelle && DatenlisteTabelle->Anzahl() > 0;
    // The filter state lives in the check mark of the menu entry and counts only while that entry
    // is checkable.
    if (auto f = Aktionen.find(QStringLiteral("MListeFiltern")); f != Aktionen.end() && f->second)
        e.FilterMarkiert = f->second->isCheckable() && f->second->isChecked();
    for (int n = 1; n <= BahnenMax; ++n)
        if (Bahnen[n].Zustand >= 1)
            e.BahnAktiv = true;
    e.MannschAnzeige = MannschAnzeige;
    e.NamenAnzeige = NamenAnzeige;
    e.GrossAnzeige = GrossAnzeige;
    e.MonitorAnzeige = MonitorAnzeige;
    e.InfoAnzeige = InfoAnzeige;
    e.KartenleserBereit = KartenleserBereit;
    e.Fensterhoehe = Fensterhoehe;
    for (int i = 0; i < 3; ++i)
        e.ProgrammNamen[static_cast<size_t>(i)] = ProgrammName[i + 1];
    e.Anzeige = Anzeigestand->Stand();
    // The two texts are empty until ProgrammCreate has fetched their translations, but a refresh
    // may come earlier; the German words stand in.
    e.TextEinschalten = TextEinschalten.isEmpty() ? QStringLiteral("Einschalten") : TextEinschalten;
    e.TextAusschalten = TextAusschalten.isEmpty() ? QStringLiteral("Ausschalten") : TextAusschalten;
    e.TextFiltern = tr_("Laufzeit", QStringLiteral("Filtern"));
    e.TextFilterAufheben = tr_("Laufzeit", QStringLiteral("Filter aufheben"));
    e.Verfuegbar = VerfuegbareBefehle(InstallierteBefehle(), GebauteKindarten());
    return e;
}

void TMain::HauptfensterAktualisieren()
{
    if (m_zerstoert)
        return;
    // The previous Stand goes in as well, so the rules can build on what was decided before. It is
    // stored before it is applied.
    Stand = HauptfensterRegeln(eingabe(), Stand);
    standAnwenden(Stand);
}

void TMain::standAnwenden(const THauptfensterStand &s)
{
    // Only the fields a rule has set are written; the others leave the control as it is. A name
    // may stand for an action and a button at once, so both maps are searched.
    for (const auto &[name, st] : s) {
        // This entry is no control: it carries the name of the context menu the window opens next.
        if (name == QLatin1String("Kontextmenue")) {
            m_kontextmenue = st.Text.value_or(QString());
            continue;
        }
        if (auto it = Aktionen.find(name); it != Aktionen.end()) {
            QAction *a = it->second;
            // Separators take part only in showing and hiding; a text would turn them into
            // something like a caption.
            if (st.Aktiv && !a->isSeparator())
                a->setEnabled(*st.Aktiv);
            if (st.Sichtbar)
                a->setVisible(*st.Sichtbar);
            if (st.Text && !a->isSeparator())
                a->setText(*st.Text);
            if (st.Hinweis) {
                a->setStatusTip(*st.Hinweis);
                a->setToolTip(*st.Hinweis);
            }
        }
        if (auto it = Knoepfe.find(name); it != Knoepfe.end()) {
            if (st.Aktiv)
                it->second->setEnabled(*st.Aktiv);
            if (st.Sichtbar)
                it->second->setVisible(*st.Sichtbar);
        }
    }
    // Comes after the rules, so the lock wins even if they have just enabled the entry.
    if (m_internationalGesperrt)
        Aktionen[QStringLiteral("MInternational")]->setEnabled(false);
    // these buttons carry the active child window's menus; without one they do nothing
    for (const char *name : {"BtnDrucker", "BtnVorschau", "BtnFormular", "MBtnBearbeiten", "MBtnAktuell"})
        if (auto it = Knoepfe.find(QString::fromLatin1(name)); it != Knoepfe.end() && !it->second->menu())
            it->second->setEnabled(false);
}

void TMain::BenutzerrechteAnwenden()
{
    // An entry can exist as menu action, as button or as both, and the right has to hide every
    // form of it.
    for (const auto &[name, sichtbar] : RechteSichtbarkeit(Benutzerrechte, AngemeldeterBenutzer.Name)) {
        if (auto it = Aktionen.find(name); it != Aktionen.end())
            it->second->setVisible(sichtbar);
        if (auto it = Knoepfe.find(name); it != Knoepfe.end())
            it->second->setVisible(sichtbar);
    }
    // the rebuilt administrator list starts from the template of the creation
    Kategorien = KategorienNachRechten(Kategorien, Benutzerrechte, AngemeldeterBenutzer.Name);
    kategorienZeigen();
    CatStandard->show();
    // Runs last, so the enabled state is computed for the user whose rights have just been
    // applied.
    HauptfensterAktualisieren();
}

void TMain::AnmeldungAnzeigen(const QString &status)
{
    PanelAnmeldename->setText(status);
}

void TMain::NavigationAktivieren(bool an)
{
    CatStandard->setEnabled(an);
    CatWettkampf->setEnabled(an);
    ListViewButton->setEnabled(an);
    // The entries shown belong to the category of the last login and must not remain visible once
    // the navigation is locked.
    if (!an)
        ListViewButton->clear();
}

// --- control centre

void TMain::WettkEintragMarkieren(int n)
{
    // A number outside 1 to 6, such as 0, removes the check mark from all entries.
    for (int k = 1; k <= 6; ++k)
        Aktionen[QStringLiteral("MEintrag%1").arg(k)]->setChecked(k == n);
}

void TMain::WettkPanelAktualisieren(int slot)
{
    if (slot < 1 || slot > 6)
        return;
    // Updating a slot also makes it the highlighted one: its panel turns yellow, the others white,
    // and its row in the list is selected. AktWettkNr is not changed by this.
    const TSlotPanelText t = SlotPanelText(WettkDaten(slot));
    auto &l = LWettk[static_cast<size_t>(slot - 1)];
    l[0]->setText(t.Art);
    l[1]->setText(t.Name);
    if (t.ErgebnisSetzen)
        l[2]->setText(t.Ergebnis);
    if (t.StatusSetzen)
        l[3]->setText(t.Status);
    l[4]->setText(t.Bahnen);
    for (int n = 1; n <= 6; ++n)
        hintergrund(PanelWettkN[static_cast<size_t>(n - 1)], n == slot ? kPanelAktuell : QColor(Qt::white));
    // Selecting a row from code does not raise itemClicked, so this does not lead back into
    // WettkampfAuswaehlen.
    for (int i = 0; i < CatWettkampf->count(); ++i)
        if (CatWettkampf->item(i)->data(Qt::UserRole).toInt() == slot)
            CatWettkampf->setCurrentRow(i);
}

void TMain::WettkampfAuswaehlen(int n)
{
    if (n < 1 || n > 6)
        return;
    // Set before anything else, because the windows opened below are given no slot number and have
    // to find the new one here.
    AktWettkNr = static_cast<quint8>(n);
    WettkEintragMarkieren(n);
    WettkPanelAktualisieren(n);
    // While the lanes are in front they stay there and just switch to the new slot; the other
    // windows and the options are not touched on this path.
    if (AktivesFenster == faBahnen) {
        BahnenFensterZeigen(BahnenAnsicht == 4 ? 1 : 2);
        return;
    }
    const TWettkDef &w = WettkDaten(n);
    // Used for training and single contests: an open results window is closed when such a slot is
    // chosen, while a team game leaves it open.
    auto ergebnisseSchliessen = [] {
        if (auto *e = dynamic_cast<TKindFensterBasis *>(KindFenster(faErgebnisse)))
            e->Schliessen();
    };
    if (w.Art == TWettkArt::Training) {
        // Only a window that is already open follows the new slot; choosing a slot does not open
        // one.
        if (KindFenster(faTraining))
            TrainingFensterZeigen(0);
        ergebnisseSchliessen();
    } else if (w.Art == TWettkArt::Einzelwettbewerb) {
        if (KindFenster(faWettkampfdaten))
            WettkampfdatenFensterZeigen(0);
        ergebnisseSchliessen();
    } else if (KindFenster(faSpieldaten)) {
        SpieldatenFensterZeigen(0);
    }
    Wettkampfoptionen->WettkampfGewechselt(n);
}

void TMain::SlotEintragZeigen(int slot, const QString &bezeichnung)
{
    if (slot < 1 || slot > 6)
        return;
    QAction *a = Aktionen[QStringLiteral("MEintrag%1").arg(slot)];
    a->setText(bezeichnung);
    a->setVisible(true);
    PanelWettkN[static_cast<size_t>(slot - 1)]->show();
    // Each call appends a row, so call this once per opened slot; SlotEintragEntfernen is the
    // counterpart. The slot number in UserRole is what later searches go by, because the text can
    // change.
    auto *i = new QListWidgetItem(bezeichnung, CatWettkampf);
    i->setData(Qt::UserRole, slot);
    HauptfensterAktualisieren();
}

void TMain::SlotEintragEntfernen(int slot)
{
    if (slot < 1 || slot > 6)
        return;
    Aktionen[QStringLiteral("MEintrag%1").arg(slot)]->setVisible(false);
    PanelWettkN[static_cast<size_t>(slot - 1)]->hide();
    // Runs from the end, because removing a row moves the later ones up. takeItem hands over the
    // item, hence the delete.
    for (int i = CatWettkampf->count() - 1; i >= 0; --i)
        if (CatWettkampf->item(i)->data(Qt::UserRole).toInt() == slot)
            delete CatWettkampf->takeItem(i);
    HauptfensterAktualisieren();
}

void TMain::KategorieMarkieren(const QString &kategorie, const QString &eintrag)
{
    // Callers pass German names, while Kategorien holds translated ones, so both arguments are
    // translated before they are compared.
    const QString kat = tr_("Main", kategorie);
    const QString ein = tr_("Main", eintrag);
    AktKategorie.clear();
    ListViewButton->clear();
    for (const TKategorieDef &k : Kategorien) {
        // An empty category matches nothing: the mark and the entry list, cleared above, then stay
        // empty.
        if (kategorie.isEmpty() || k.Name != kat)
            continue;
        AktKategorie = k.Name;
        // The rights are asked with the German category name, so the stored caption has to be
        // translated back first.
        const QString deutsch = TextZurueckUebersetzen(QStringLiteral("Main"), k.Name);
        const QStringList sichtbar =
            KategorieEintraegeSichtbar(Benutzerrechte, AngemeldeterBenutzer.Name, deutsch, k.Eintraege);
        for (const QString &e : sichtbar) {
            auto *i = new QListWidgetItem(e, ListViewButton);
            QFont f = i->font();
            f.setBold(e == ein);
            i->setFont(f);
        }
    }
    // Renews the button colours for the new AktKategorie; usually the buttons themselves survive
    // this.
    kategorienZeigen();
    ListViewButton->clearSelection();
}

void TMain::CategoryClick(const QString &caption)
{
    AktKategorie = caption;
    // The button carries the translated caption, but the comparisons below use the German names.
    // If no slot of the clicked kind is open, a new one is started; otherwise the category is
    // marked and its navigation runs.
    const QString k = TextZurueckUebersetzen(QStringLiteral("Main"), caption);
    if (k == QLatin1String("Mannschaftskegeln") && AnzahlSpiele == 0)
        Ausfuehren(QStringLiteral("MSpielNeu"));
    else if (k == QLatin1String("Einzelkegeln") && AnzahlWettkaempfe == 0)
        Ausfuehren(QStringLiteral("MWettkNeu"));
    else if (k == QLatin1String("Training") && AnzahlTrainings == 0)
        BtnTrainingClick();
    else {
        KategorieMarkieren(k, QString());
        KategorieAusfuehren(caption, QString());
    }
}

void TMain::KategorieAusfuehren(const QString &kategorieText, const QString &eintragText)
{
    // The counterpart of KategorieMarkieren: here the texts come from the screen and go back to
    // German, which NavigationAusfuehren works with.
    NavigationAusfuehren(TextZurueckUebersetzen(QStringLiteral("Main"), kategorieText),
                         TextZurueckUebersetzen(QStringLiteral("Main"), eintragText));
    ListViewButton->clearSelection();
}

// --- timers

void TMain::TimerAnmeldenGo()
{
    // As long as the info window is visible the timer keeps running and tries again 100 ms later.
    // Only after that is it stopped, so the start-up below runs once per start of the timer.
    if (Info && Info->isVisible())
        return;
    TimerAnmelden.stop();
    if (Login && !Login->isVisible() && !AngemeldeterBenutzer.Angemeldet)
        LoginZeigen();
    // CanAktiv becomes true only if an adapter is set up and has started. Otherwise this block
    // runs again the next time the timer is started, for example to pick up an adapter configured
    // meanwhile.
    if (!CanAktiv) {
        CanTimingVorbereiten();
        if (CanZustand.AdapterInBetrieb != 0)
            CanAdapterStarten();
        CanAktiv = CanZustand.AdapterInBetrieb != 0 && CanGestartet;
        CanIntervalleVorgeben();
        WurfabfrageEin = true;
        CanEmpfangEin = true;
    }
    if (TimerModul)
        TimerModul->BahnbetriebStarten();
    // Asked again here, because the login state may have changed since the test above that led to
    // the login window.
    if (AngemeldeterBenutzer.Angemeldet) {
        CatStandard->setFocus();
        if (LigawebVerwenden)
            Ligaweb->Laden();
        if (MonitorAnzeige || InfoAnzeige)
            Anzeigekonfiguration->AnzeigeprogrammeLaden();
    }
}

void TMain::TimerAutoSchaltenGo()
{
    TSchaltplan &plan = Schaltplan();
    const QDate heute = Uhr::heute();
    SchaltungEinstellungenUebernehmen(plan);
    std::vector<TRelaisAuftrag> auftraege;
    // a new day brings its own schedule; what the old one left for its end (a booking up to
    // 00:00) is switched first
    if (plan.Tag != heute) {
        // 1.0 is the end of the day as a fraction, so everything still due in the old plan is
        // produced. On the first run there is no old day and nothing to finish.
        if (plan.Tag.isValid())
            auftraege = AutoSchaltenTick(plan, 1.0);
        SchaltplanTagBerechnen(heute);
    }
    const QTime t = Uhr::jetzt().time();
    // The time as a fraction of the day: 18:00 is 64800000 / 86400000 = 0.75.
    const double jetzt = t.msecsSinceStartOfDay() / 86400000.0;
    // the patterns carry the whole state of a port: the later ones replace the earlier
    if (std::vector<TRelaisAuftrag> neu = AutoSchaltenTick(plan, jetzt); !neu.empty())
        auftraege = std::move(neu);
    // In most minutes nothing is due; then neither the display nor the relays are touched.
    if (auftraege.empty())
        return;
    Bahnschaltung->SchalterAnzeigen();
    for (const TRelaisAuftrag &a : auftraege)
        Bahnschaltung->RelaisSenden(a.Port, a.Muster);
}

void TMain::TimerErinnerungGo()
{
    Termine->ErinnerungenPruefen();
}

void TMain::TimerTabelleGo()
{
    const QModelIndex i = Grid->currentIndex();
    // One step up or down in the order shown, sorted or not. Without a current row counting starts
    // from row 0, and at either end the range test below lets nothing happen.
    const int zeile = (i.isValid() ? i.row() : 0) + m_listeRichtung;
    if (zeile >= 0 && zeile < GridSicht->rowCount())
        Grid->setCurrentIndex(GridSicht->index(zeile, std::max(0, i.column())));
}

void TMain::GridCheckKlick(int zeile, bool shift)
{
    // The click names a row of the sorted view, but the marks are kept by source row. Mapped this
    // way, a mark stays with its record when the list is sorted differently.
    const int quelle = GridSicht->mapToSource(GridSicht->index(zeile, 0)).row();
    Markierung.Marken.resize(GridModell->rowCount());
    Markierung.CheckKlick(quelle, shift);
    // All rows are written, not just the clicked one, since a click with Shift can change a whole
    // range.
    for (int r = 0; r < GridModell->rowCount(); ++r)
        if (QStandardItem *it = GridModell->item(r, 0))
            it->setCheckState(Markierung.Marken[r] ? Qt::Checked : Qt::Unchecked);
}

void TMain::GridKopfKlick(int spalte)
{
    QHeaderView *kopf = Grid->horizontalHeader();
    // The header of the mark column does not sort; it clears every mark.
    if (spalte == 0) {
        Markierung.AlleLoeschen();
        for (int r = 0; r < GridModell->rowCount(); ++r)
            if (QStandardItem *it = GridModell->item(r, 0))
                it->setCheckState(Qt::Unchecked);
        return;
    }
    // The current state is read from the sort indicator. A column that does not carry it counts as
    // unsorted, so a click on another column starts its own cycle.
    GemerkteSortierung = kopf->isSortIndicatorShown() && kopf->sortIndicatorSection() == spalte
                             ? (kopf->sortIndicatorOrder() == Qt::AscendingOrder ? TSortierung::Aufsteigend
                                                                                 : TSortierung::Absteigend)
                             : TSortierung::Keine;
    const TSortierung neu = NaechsteSortierung(GemerkteSortierung);
    if (neu == TSortierung::Keine) {
        kopf->setSortIndicatorShown(false);
        // Sorting by column -1 gives the proxy back the order of the source model.
        GridSicht->sort(-1);
    } else {
        const Qt::SortOrder o = neu == TSortierung::Aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder;
        kopf->setSortIndicatorShown(true);
        kopf->setSortIndicator(spalte, o);
        GridSicht->sort(spalte, o);
    }
}

void TMain::GridZeileGewechselt(int zeile)
{
    // Rows count from 0 and are shown from 1; without a current row the index is -1 and the text
    // says 0.
    LZeile->setText(QStringLiteral(" ") + tr_("Laufzeit", QStringLiteral("Zeile")) + QStringLiteral(" ") +
                    QString::number(zeile + 1));
}

// --- keys

void TMain::ProgrammKeyDown(QKeyEvent *e)
{
    // Before the login the function keys do nothing.
    if (!AngemeldeterBenutzer.Angemeldet)
        return;
    ProgrammTasteAusfuehren(TastendruckAus(e->key(), e->modifiers()));
}

void TMain::FunktionstasteAusfuehren(int taste, int shift)
{
    ::FunktionstasteAusfuehren(TTastendruck{taste, shift});
}

void TMain::NaechstesFeld()
{
    ::NaechstesFeld(Arbeitsseite, true);
}

void TMain::VorigesFeld()
{
    ::NaechstesFeld(Arbeitsseite, false);
}

bool TMain::Funktionstaste(int qtTaste, Qt::KeyboardModifiers modifier)
{
    // a child page's keys run as the program's own key handler: 1 to 13, no question
    const TTastendruck t = TastendruckAus(qtTaste, modifier);
    // Tested separately, so the calling page learns whether the key belongs to an entry. True is
    // returned even if that entry then had nothing to do.
    if (PassendeFunktionstasten(t).empty())
        return false;
    ProgrammTasteAusfuehren(t);
    return true;
}

void TMain::FeldWechseln(bool vorwaerts)
{
    ::NaechstesFeld(Arbeitsseite, vorwaerts);
}

void TMain::keyPressEvent(QKeyEvent *e)
{
    // The key goes to the base class as well, so the standard handling still takes place.
    ProgrammKeyDown(e);
    QMainWindow::keyPressEvent(e);
}

// --- handlers

bool TMain::Verfuegbar(const QString &eintrag) const
{
    return VerfuegbareBefehle(InstallierteBefehle(), GebauteKindarten()).contains(eintrag);
}

void TMain::Ausfuehren(const QString &eintrag)
{
    EintragAusfuehren(eintrag);
}

void TMain::BtnWettkStartClick()
{
    WettkampfStartStop(true);
}

void TMain::BtnWettkAbbrechenClick()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    // Anything but an explicit yes leaves the contest running.
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Wettkampf beenden ?"))) != mrJa)
        return;
    WettkampfEndeAnfordern(AktWettkNr);
    WettkampfStatusSetzen(w, TWettkStatus::Beenden);
}

void TMain::MSchliessenClick()
{
    // These three windows stand for a slot, so closing one closes the contest through
    // WettkampfSchliessen. Any other child window just closes itself.
    if (AktivesFenster == faSpieldaten || AktivesFenster == faWettkampfdaten || AktivesFenster == faTraining) {
        WettkampfSchliessen();
        return;
    }
    if (auto *k = dynamic_cast<TKindFensterBasis *>(AktuellesFenster); k && AktivesFenster)
        k->Schliessen();
}

void TMain::BtnAdressenClick()
{
    // The button has two meanings: it opens the address window and, once that is in front, starts
    // a new address.
    if (AktivesFenster == faAdressen)
        BefehlAusfuehren(Befehl::MAdresseNeu);
    else
        AdressenFensterZeigen(1);
}

void TMain::MAnzeigeWettkClick()
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return;
    // A training slot has no branch here and opens nothing.
    if (w->Art == TWettkArt::Einzelwettbewerb)
        WettkampfdatenFensterZeigen(0);
    else if (w->Art == TWettkArt::Mannschaftsspiel)
        SpieldatenFensterZeigen(0);
}

void TMain::MAnzeigeErgebnistafelClick()
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return;
    // Each kind of slot has its own results page: 3 for training, 2 for a single contest, 1 for a
    // team game.
    ErgebnisseFensterZeigen(w->Art == TWettkArt::Training ? 3 : w->Art == TWettkArt::Einzelwettbewerb ? 2 : 1);
}

namespace {
// A new slot by the engine's opener; when it opened, its defaults and its window at page 1.
void slotOeffnen(bool (*neu)(), void (*zeigen)(int))
{
    if (!neu())
        return;
    WettkampfVorgaben();
    zeigen(1);
}
} // namespace

void TMain::MSpielNeuClick()
{
    slotOeffnen(MannschaftsspielNeu, SpieldatenFensterZeigen);
}

void TMain::MWettkNeuClick()
{
    slotOeffnen(EinzelwettbewerbNeu, WettkampfdatenFensterZeigen);
}

void TMain::MInfoClick()
{
    if (!Info)
        return;
    InfoDatenSetzen(*Info);
    Info->Einrichten();
    BildschirmMitte(Info);
    ModalZeigen(Info);
}

void TMain::MInternationalClick()
{
    TInternational *f = InternationalFensterHolen();
    BildschirmMitte(f);
    ModalZeigen(f);
}

void TMain::MClublogoClick()
{
    const QString datei = QFileDialog::getOpenFileName(this, QString(), Datenordner,
                                                       QStringLiteral("Bitmap (*.bmp);;Bilder (*.jpg)"));
    LogoUebernehmen(datei);
}

bool TMain::LogoUebernehmen(const QString &datei)
{
    // An empty name is what a cancelled file dialog returns. In this case, and for a picture that
    // cannot be read, both the logo and its setting stay as they were.
    if (datei.isEmpty() || !QFileInfo(datei).isFile())
        return false;
    QPixmap bild;
    if (!bild.load(datei))
        return false;
    ILogo->setPixmap(bild);
    Logo = datei;
    // Without an existing settings file nothing is written, and the new logo lives only in the
    // variable.
    if (QFileInfo::exists(Einstellungsdatei))
        EinstellungSchreiben(QStringLiteral("Ansicht"), QStringLiteral("Logo"));
    return true;
}

namespace {
// The language of the settings as picture index: 0 German (standard, translation off), 1 English,
// 2 French; -1 when none of the pictures stands for it.
int aktuelleSprache()
{
    if (Sprache == QLatin1String("English"))
        return 1;
    if (Sprache == QStringLiteral("Français"))
        return 2;
    if ((Sprache.isEmpty() || Sprache == QLatin1String("Standard")) && !International)
        return 0;
    return -1;
}
} // namespace

void TMain::SprachbilderZeigen()
{
    // A light picture covers the dark one, so the chosen language is the one whose light picture
    // is hidden. With -1 all three stay light.
    const int aktuell = aktuelleSprache();
    QLabel *hell[3] = {ImageDeutschHell, ImageEnglHell, ImageFranceHell};
    for (int i = 0; i < 3; ++i)
        hell[i]->setVisible(i != aktuell);
}

void TMain::SpracheWaehlen(int sprache)
{
    // Only an administrator may change the language; clicks of other users end here without a
    // message.
    if (!IstAdministrator(AngemeldeterBenutzer.Name) || sprache < 0 || sprache > 2)
        return;
    if (sprache == aktuelleSprache())
        return;
    static const char *const angezeigt[] = {"Standard", "English", "Français"};
    // Tested before the question, so nobody confirms a language that then turns out not to be
    // installed.
    if (!SpracheInstalliert(QString::fromUtf8(angezeigt[sprache]))) {
        HinweisZeigen(SpracheFehltZeile1(QString::fromUtf8(angezeigt[sprache])), SpracheFehltZeile2());
        return;
    }
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Sprache ändern ?"))) != mrJa)
        return;
    static const char *const namen[] = {"Standard", "English", "Français"};
    Sprache = QString::fromUtf8(namen[sprache]);
    // The translation switch goes together with the language: German, index 0, runs untranslated.
    // aktuelleSprache reads both values, so they have to be changed and stored together.
    International = sprache != 0;
    UiUmgebungFuellen();
    SprachbilderZeigen();
    if (QFileInfo::exists(Einstellungsdatei)) {
        EinstellungSchreiben(QStringLiteral("Allgemein"), QStringLiteral("Sprache"));
        EinstellungSchreiben(QStringLiteral("Allgemein"), QStringLiteral("International"));
    }
}

void TMain::LUpdateClick()
{
    Aktualisierung->UpdateAnbieten();
}

void TMain::LInfoClick()
{
    // Without a connection or without the web window the options dialog takes its place.
    if (Aktualisierung->InternetErreichbar() && Webinfo) {
        WebinfoZeigen(1);
    } else {
        OptionenDialogZeigen(11);
    }
}

void TMain::LDatumClick()
{
    if (AngemeldeterBenutzer.Angemeldet)
        OptionenDialogZeigen(12);
}

void TMain::BtnLoginClick()
{
    LoginZeigen();
}

void TMain::BtnRegieClick()
{
    PanelStandard->setVisible(!PanelStandard->isVisible());
}

void TMain::BtnBannerClick()
{
    // The height itself is the state: 24 is the collapsed banner, and everything else collapses
    // or, from 24, opens to 100. The picture is shown only at full height, so the next line asks
    // for the new value.
    PBanner->setFixedHeight(PBanner->height() == 24 ? 100 : 24);
    IBanner->setVisible(PBanner->height() == 100);
    HauptfensterAnordnen();
    // The child window arranges its own content and has to be told that its area has changed.
    KindBefehlSenden(cbNeuAnordnen);
}

void TMain::BtnNeuClick()
{
    KindBefehlSenden(cbNeuerDatensatz);
}

void TMain::BtnTrainingClick()
{
    slotOeffnen(TrainingNeu, TrainingFensterZeigen);
}

void TMain::BtnHilfeClick()
{
    // each page names its file in the call, so the list of help files can be read from the code
    switch (AktivesFenster) {
    case 0: HilfedateiOeffnen(QStringLiteral("Hauptfenster.pdf")); break;
    case faClubdaten: HilfedateiOeffnen(QStringLiteral("Clubdaten.pdf")); break;
    // A page without a help file of its own passes an empty name instead of being left out.
    case faSpieldaten: HilfedateiOeffnen(AktiveSeite == 1 ? QStringLiteral("Spiel.pdf") : AktiveSeite == 2 ? QStringLiteral("Mannschaft.pdf") : QString()); break;
    case faWettkampfdaten: HilfedateiOeffnen(AktiveSeite == 1 ? QStringLiteral("Wettkampf.pdf") : AktiveSeite == 8 ? QStringLiteral("Starter.pdf") : QString()); break;
    case faTraining: HilfedateiOeffnen(AktiveSeite == 4 ? QStringLiteral("Training.pdf") : AktiveSeite == 8 ? QStringLiteral("StarterTraining.pdf") : QString()); break;
    case faMannschaft: HilfedateiOeffnen(QStringLiteral("Mannschaften.pdf")); break;
    case faAdressen: HilfedateiOeffnen(AktiveSeite == 32 ? QStringLiteral("Adresse.pdf") : AktiveSeite == 64 ? QStringLiteral("AdresseSpieler.pdf") : QString()); break;
    case faBahnen: HilfedateiOeffnen(QStringLiteral("Bahnen.pdf")); break;
    case faSpielbericht: HilfedateiOeffnen(QStringLiteral("Spielbericht.pdf")); break;
    case faErgebnisse: HilfedateiOeffnen(AktiveSeite == 1024 ? QStringLiteral("Ergebnisse.pdf") : AktiveSeite == 2048 ? QStringLiteral("Einzelergebnisse.pdf") : QString()); break;
    default: break;
    }
}

// --- frame services for the child windows

namespace {
// The window background of a child-window kind by its key of section Color.
qint32 kindfarbe(const QString &k)
{
// The macro compares the key with the variable's own name, so the two cannot drift apart. A new
// colour needs only one more entry below; an unknown key gives 0.
#define VARNIX_FARBE(x) if (k == QLatin1String(#x)) return x;
    VARNIX_FARBE(ColorClubdaten) VARNIX_FARBE(ColorWettkdaten) VARNIX_FARBE(ColorSpieldaten)
    VARNIX_FARBE(ColorTraining) VARNIX_FARBE(ColorBahnen) VARNIX_FARBE(ColorSpielbericht)
    VARNIX_FARBE(ColorMannschaft) VARNIX_FARBE(ColorMannschaftsbericht) VARNIX_FARBE(ColorErgebnisse)
    VARNIX_FARBE(ColorAdressen) VARNIX_FARBE(ColorAufgaben)
#undef VARNIX_FARBE
    return 0;
}
} // namespace

void TMain::KindbereichFarbe(const QString &farbschluessel)
{
    hintergrund(ScrollPanel, farbeAus(kindfarbe(farbschluessel)));
}

void TMain::FensterhoeheSetzen(int h, bool listeAusgeblendet)
{
    // Only stores the values; they become visible with the next HauptfensterAnordnen.
    Fensterhoehe = h;
    ListeAusgeblendet = listeAusgeblendet;
}

void TMain::StatusTextSetzen(const QString &text) { LStatus1->setText(text); }
void TMain::ZustandstextSetzen(const QString &text) { LStatus2->setText(text); }

void TMain::SlotBeschriftungSetzen(int slot, const QString &zentrale, const QString &menue)
{
    if (slot < 1 || slot > 6)
        return;
    // An empty text means "leave as it is", so a caller can change one of the two captions alone.
    if (!zentrale.isEmpty())
        for (int i = 0; i < CatWettkampf->count(); ++i)
            if (CatWettkampf->item(i)->data(Qt::UserRole).toInt() == slot)
                CatWettkampf->item(i)->setText(zentrale);
    const auto a = Aktionen.find(QStringLiteral("MEintrag%1").arg(slot));
    if (a != Aktionen.end() && a->second && !menue.isEmpty())
        a->second->setText(menue);
}

void TMain::MenuesEinhaengen(QMenu *druck, QMenu *vorschau, QMenu *formular, QMenu *bearbeiten, QMenu *aktuell)
{
    // Every button takes the active window's menu or none: a menu of the window shown before
    // never stays on a button.
    const std::pair<const char *, QMenu *> menues[] = {{"BtnDrucker", druck},         {"BtnVorschau", vorschau},
                                                       {"BtnFormular", formular},     {"MBtnBearbeiten", bearbeiten},
                                                       {"MBtnAktuell", aktuell}};
    for (const auto &[name, m] : menues) {
        QToolButton *b = Knoepfe[QString::fromLatin1(name)];
        // The window does not take over the menu: it still belongs to the child window, which has
        // to withdraw it through MenuesZuruecknehmen before deleting it.
        b->setMenu(m);
        // Concerns the tool buttons only, as the two MBtn names begin with M. With a menu a click
        // opens it, without one the normal click behaviour returns; the bar buttons keep their
        // mode.
        if (name[0] == 'B')
            b->setPopupMode(m ? QToolButton::InstantPopup : QToolButton::DelayedPopup);
    }
    // Buttons left without a menu are disabled by standAnwenden, which this refresh leads to.
    HauptfensterAktualisieren();
}

void TMain::MenuesZuruecknehmen() { MenuesEinhaengen(nullptr, nullptr, nullptr, nullptr, nullptr); }

void TMain::AusgabemenueZeigen(const QString &knopf)
{
    const auto it = Knoepfe.find(knopf);
    // A disabled button must not open its menu by this way round either.
    if (it != Knoepfe.end() && it->second->menu() && it->second->isEnabled())
        it->second->showMenu();
}

void TMain::StartseiteBilder(bool sichtbar)
{
    ILogo->setVisible(sichtbar);
    IKordanek->setVisible(sichtbar);
    if (!sichtbar)
        Splitter->show();
}

void TMain::InternationalSperren(bool gesperrt)
{
    // Only remembered here: the entry is disabled at the next refresh, and after unlocking it is
    // up to the rules to enable it again.
    m_internationalGesperrt = gesperrt;
}

void TMain::DatenlisteSchliessen()
{
    if (DatenlisteTabelle || GebundeneDatenliste())
        DatenlisteLoesen();
}

// --- events

bool TMain::eventFilter(QObject *o, QEvent *e)
{
    // Handles clicks and drags for labels, panels and splitters, which have no click signal of
    // their own. Returning true ends the event here; what falls through goes to the base class at
    // the end.
    if (o == Flaeche && e->type() == QEvent::Resize) {
        HauptfensterAnordnen();
        KindBefehlSenden(cbNeuAnordnen);
    } else if (e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        const QVariant tag = o->property("tag");
        if (tag.isValid() && o->objectName().startsWith(QLatin1String("PanelWettk"))) {
            const int n = tag.toInt();
            // A click on the slot that is already current is swallowed without selecting it again,
            // which would refresh its windows for nothing.
            if (n != AktWettkNr)
                WettkampfAuswaehlen(n);
            return true;
        }
        if (o == LTermine) {
            Ausfuehren(QStringLiteral("BtnTermine"));
            return true;
        }
        // The first step is made at once by calling the timer's slot directly; the timer then
        // repeats it every 200 ms until the release. An empty list starts nothing.
        if ((o == IOben || o == IUnten) && GridSicht->rowCount() > 0) {
            Grid->clearSelection();
            m_listeRichtung = o == IOben ? -1 : 1;
            TimerTabelleGo();
            TimerTabelle.start();
            return true;
        }
        if (const QVariant sp = o->property("sprache"); sp.isValid()) {
            SpracheWaehlen(sp.toInt());
            return true;
        }
        if (o == LUpdate || o == LText) {
            LUpdateClick();
            return true;
        }
        if (o == LInfo) {
            LInfoClick();
            return true;
        }
        if (o == LDatum) {
            LDatumClick();
            return true;
        }
        if (o == Panel && AngemeldeterBenutzer.Angemeldet) {
            CatStandard->setFocus();
            // Returns false, so the start page still receives the press after the focus has moved.
            return false;
        }
        if (o == Splitter) {
            SplitterZiehen = true;
            // Screen coordinates, because the splitter moves under the pointer during the drag and
            // positions relative to it would jump.
            m_splitterStartY = static_cast<int>(m->globalPosition().y());
            return true;
        }
        if (o == SplitterVert) {
            m_splitterVertZiehen = true;
            m_splitterVertStartX = static_cast<int>(m->globalPosition().x());
            return true;
        }
    } else if (e->type() == QEvent::Enter && o->property("sprache").isValid() && o->objectName().endsWith(QLatin1String("Hell"))) {
        // The dark label underneath now gets the pointer; when it leaves that one, the next branch
        // restores the picture of the language in use.
        static_cast<QWidget *>(o)->hide();   // the pointer uncovers the picture
    } else if (e->type() == QEvent::Leave && o->property("sprache").isValid() && !o->objectName().endsWith(QLatin1String("Hell"))) {
        SprachbilderZeigen();
    } else if (e->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(e);
        if (o == Splitter && SplitterZiehen) {
            const int y = static_cast<int>(m->globalPosition().y()) - m_splitterStartY;
            // At least 80 pixels are left below the child area while dragging.
            const int grenze = Flaeche->height() - 80;
            // At either end a further move in the same direction is ignored, and the reference
            // point stays where it was.
            if ((Fensterhoehe > grenze && y > 0) || (Fensterhoehe == 0 && y < 0))
                return true;
            // Measures from the height really shown, not from Fensterhoehe, which may be larger
            // than the area allows. From 300 a move by 20 gives 320; the reference then advances
            // by the same 20, so the next event counts only its own distance.
            Fensterhoehe = std::clamp(ScrollPanel->height() + y, 0, std::max(0, grenze));
            m_splitterStartY += y;
            HauptfensterAnordnen();
            return true;
        }
        if (o == SplitterVert && m_splitterVertZiehen) {
            const int x = static_cast<int>(m->globalPosition().x()) - m_splitterVertStartX;
            // The same range as in HauptfensterAnordnen, 0 to 250; at 0 the control centre is
            // closed.
            Regiebreite = std::clamp(Regiebreite + x, 0, 250);
            m_splitterVertStartX += x;
            HauptfensterAnordnen();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // Qt sends the release to the widget that got the press, even if the pointer has left it,
        // so the repetition ends in that case too.
        if (o == IOben || o == IUnten) {
            TimerTabelle.stop();
            return true;
        }
        if (o == Splitter && SplitterZiehen) {
            // Cleared before the arranging below, which otherwise would leave out the refresh of
            // the rules.
            SplitterZiehen = false;
            // the list keeps the height the user gave it
            if (AktSpaltenLayout)
                AktSpaltenLayout->Hoehe = Splitter->y() - ScrollPanel->y();
            KindBefehlSenden(cbNeuAnordnen);
            HauptfensterAnordnen();
            return true;
        }
        if (o == SplitterVert && m_splitterVertZiehen) {
            m_splitterVertZiehen = false;
            HauptfensterAnordnen();
            // Other users can drag the width as well, but only an administrator's choice is
            // written to the settings.
            if (IstAdministrator(AngemeldeterBenutzer.Name)) {
                ::SplitterVert = Regiebreite;
                EinstellungSchreiben(QStringLiteral("Anpassen"), QStringLiteral("SplitterVert"));
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

bool TMain::event(QEvent *e)
{
    // hints of the controls under the pointer show in panel 0 of the status bar
    if (e->type() == QEvent::StatusTip) {
        StatusBar->setText(tr_("Hinweis", static_cast<QStatusTipEvent *>(e)->tip()));
        return true;
    }
    return QMainWindow::event(e);
}

void TMain::ClickSoundSpielen()
{
    if (ClickSoundAktiv)
        klangAbspielen(QDir(Programmordner).filePath(QStringLiteral("Click.wav")));
}

void TMain::SoundSpielen(const QString &datei)
{
    if (SoundAktiv)
        klangAbspielen(datei);
}

void TMain::klangAbspielen(const QString &datei)
{
    // A missing sound file is no error; the call just stays silent.
    if (!QFileInfo(datei).isFile())
        return;
    // Recorded before the player is created, so it names the requested file even when no media
    // module is there.
    LetzterKlang = datei;
    if (!m_klang) {
        // without the media module no sound, as without the file
        IMedienModul *modul = MedienModul();
        if (!modul)
            return;
        // The player is created at the first sound and used again for all later ones.
        m_klang = modul->KlangErzeugen(this);
    }
    m_klang->Abspielen(datei);
}

void TMain::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    HauptfensterAnordnen();
}

bool TMain::ProgrammCloseQuery()
{
    // Without an open slot the program may always end. Otherwise a lane in its start or a slot in
    // play holds it back, and the user is told what to do first.
    if (OffeneSlots() > 0) {
        bool imSpiel = BahnenImStart() != 0;
        for (int n = 1; n <= 6; ++n)
            if (WettkBelegt[n] && WettkDaten(n).SpielLaeuft)
                imSpiel = true;
        if (imSpiel) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"),
                                         QStringLiteral("Das Programm kann nicht beendet werden, solange ein Wettkampf läuft !")),
                          TextNachGruppe(QStringLiteral("Hinweis"),
                                         QStringLiteral("Bitte zuerst den Wettkampf beenden oder abbrechen.")));
            return false;
        }
    }
    return true;
}

void TMain::closeEvent(QCloseEvent *e)
{
    // The window never closes through this event: it stays open when something objects, and
    // otherwise the program ends through the dialog or quit().
    e->ignore();
    if (!ProgrammCloseQuery())
        return;
    // True means the dialog has taken over the decision, so nothing more is done here.
    if (Programmende->Zeigen(0))
        return;
    // without the program-end dialog: log out (closing the open work), then end
    if (Login && AngemeldeterBenutzer.Angemeldet && !Login->Abmelden())
        return;
    QCoreApplication::quit();
}

void TMain::ProgrammDestroy()
{
    if (m_zerstoert)
        return;
    // Set before the work starts, so a second call returns and the arranging and refreshing
    // methods do nothing from here on.
    m_zerstoert = true;
    // This also runs from the destructor, where an escaping exception would end the program at
    // once. If a step throws, the remaining ones of the block are skipped, but the timers below
    // are stopped all the same.
    try {
        if (TimerModul)
            TimerModul->BahnbetriebStoppen();
        if (KartenleserBereit)
            ChipkarteSchliessen();
        CanTreiberSchliessen();
        Ligaweb->Freigeben();
        // Left out when the end sequence has already run, so the displays are not sent their
        // closing state twice.
        if (!EndeAblaufGelaufen)
            AnzeigenBeiProgrammende();
        GrossanzeigeLauf().AlleSchliessen();
        if (VarlinkVorhanden())
            VarlinkAuftragSenden(this, VarlinkRelay, QStringLiteral("Ende"));
    } catch (...) {
    }
    // Outside the try block on purpose: no timer may fire into a window that has given up its
    // services.
    TimerAnmelden.stop();
    TimerAutoSchalten.stop();
    TimerErinnerung.stop();
    TimerTabelle.stop();
    if (m_klang)
        m_klang->Anhalten();
}
