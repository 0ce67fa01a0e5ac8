/*
 * Shows the teams of the current individual competition on two pages: a report of one team with
 * editable sums, flags and remarks, and a sortable table of all teams. MannschaftAnzeigen loads a
 * team into the fields, and the fields' handlers write changes back into that same team; m_fuellen
 * marks the loading so that it isn't taken for input. The table is rebuilt from the slot, and each
 * listed team remembers its row in Listenzeile, which lets a single row be refreshed. Lane updates
 * come in through a registered lane view and redraw the active page.
 */
#include "competitions/teamgame/mannschaftsbericht.h"

#include "competitions/common/ausgabemenues.h"
#include "competitions/common/listenexport.h"
#include "competitions/individual/mannschaftendialog.h"
#include "competitions/teamgame/berichtmenue.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "engine/ports.h"
#include "competitions/individual/wettkmannschaften.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/rang.h"
#include "engine/slots/mannschaften.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/bahnzustand.h"
#include "foundation/colors.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahnspiel.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>


namespace {

// Loading in listeBauen and saving in SpaltenFestlegenClick must use the same number, or a saved
// layout would not come back.
constexpr int kListenLayout = 16;   // "MannschaftsergSp"

// Passes lane updates on to the window. It holds only a reference; the window owns it and signs it
// off in its destructor, so the reference stays valid while updates can arrive.
class TBerichtBahnAnsicht : public IBahnAnsicht {
public:
    explicit TBerichtBahnAnsicht(TMannschaftsbericht &f) : m_f(f) {}
    void BahnAktualisieren(int bahn) override
    {
        // The range test has to come before the access to Bahnen. Lanes that play for another slot
        // are ignored, and so is every lane while no slot is chosen (0).
        if (bahn < 1 || bahn > BahnenMax || AktWettkNr == 0 || Bahnen[bahn].Wettk != AktWettkNr)
            return;
        if (AktiveSeite == 0x2000)
            m_f.MannschaftslisteFuellen();
        else
            m_f.MannschaftAnzeigen(m_f.GezeigteMannschaft());
    }

private:
    TMannschaftsbericht &m_f;
};

QLineEdit *feld(int laenge, bool nurLesen = true)
{
    auto *e = new QLineEdit;
    e->setMaxLength(laenge);
    e->setReadOnly(nurLesen);
    return e;
}

QString wurfart(int art)
{
    QString t;
    TrainingswurfartText(art, t);
    return t + QLatin1Char(':');
}

// The value keeps its type, so whole numbers sort as numbers (9 before 10) and stand on the right.
// An invalid QVariant gives an empty cell. setItem deletes the item that was there before.
void setzen(QStandardItemModel *m, int z, int c, const QVariant &v)
{
    auto *item = new QStandardItem;
    item->setData(v, Qt::DisplayRole);
    if (v.typeId() == QMetaType::Int)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m->setItem(z, c, item);
}

} // namespace

TMannschaftsbericht::TMannschaftsbericht(TDatenbank *db, QWidget *parent)
    : TKindFensterBasis(faMannschaftsbericht, parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Mannschaftsbericht"));
    ScrollBericht = SeiteHinzufuegen(QStringLiteral("Einzelkegeln - Mannschaften"), QStringLiteral("Einzelkegeln"),
                                     QStringLiteral("Mannschaften"), 0x1000);
    ScrollListe = SeiteHinzufuegen(QStringLiteral("Einzelkegeln - Mannschaftsliste"), QStringLiteral("Einzelkegeln"),
                                   QStringLiteral("Mannschaftsliste"), 0x2000);
    // Both pages must be built before menueBauen, which attaches the context menu to GridErgebnis,
    // and before the scaling, which works on the finished contents.
    ScrollBericht->setWidget(berichtBauen());
    ScrollListe->setWidget(listeBauen());
    menueBauen();
    StrgReturnWeiter = true;
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Nation"), CNation);
    if (UiUmgebung().FormSize > 100)
        for (QScrollArea *s : {ScrollBericht, ScrollListe})
            FensterSkalieren(s, UiUmgebung().FormSize);
    FensterUebersetzen(this, QStringLiteral("Fenster"));
    KindFensterAnmelden(faMannschaftsbericht, this);
    // Registered last, so that no lane update reaches a window whose fields don't exist yet.
    m_ansicht = std::make_unique<TBerichtBahnAnsicht>(*this);
    BahnAnsichtAnmelden(m_ansicht.get());
}

TMannschaftsbericht::~TMannschaftsbericht()
{
    // Signed off while m_ansicht still exists; the members are destroyed only after this body.
    BahnAnsichtAbmelden(m_ansicht.get());
    FensterAbmelden();
}

TWettkDef *TMannschaftsbericht::slot() const { return AktWettk(TWettkArt::Einzelwettbewerb); }

// The team shown, or nullptr without a slot or when m_team lies outside the slot's teams: with
// team 5 shown and only 4 left the handlers get nullptr and write nothing. A result other than
// nullptr also means that slot() has one.
TMannschaftDef *TMannschaftsbericht::team() const
{
    TWettkDef *w = slot();
    return w && m_team >= 1 && m_team <= w->MannschaftAnzahl ? &WettkMannschaft(*w, m_team) : nullptr;
}

QWidget *TMannschaftsbericht::berichtBauen()
{
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    LTitel = new QLabel;
    g->addWidget(LTitel, 0, 0, 1, 5);
    // Creates a box with its "..." button in one grid cell. The members are passed by reference
    // because they are assigned here. The button takes no focus, so a click on it leaves the focus
    // where it was.
    const auto mitPopup = [this, g](QComboBox *&combo, QToolButton *&knopf, int spalte) {
        auto *h = new QHBoxLayout;
        h->setSpacing(0);
        h->addWidget(combo = new QComboBox, 1);
        h->addWidget(knopf = new QToolButton);
        knopf->setText(QStringLiteral("..."));
        knopf->setFocusPolicy(Qt::NoFocus);
        g->addLayout(h, 1, spalte);
    };
    mitPopup(CMannschaft, EMannschaft, 0);
    mitPopup(CNation, ENation, 1);
    mitPopup(CGruppe, EGruppe, 2);
    EMannschaft->setObjectName(QStringLiteral("EMannschaft"));
    ENation->setObjectName(QStringLiteral("ENation"));
    EGruppe->setObjectName(QStringLiteral("EGruppe"));
    connect(EMannschaft, &QToolButton::clicked, this, &TMannschaftsbericht::MannschaftPopup);
    connect(ENation, &QToolButton::clicked, this, [this] { WertePopup(QStringLiteral("Nation"), CNation); });
    connect(EGruppe, &QToolButton::clicked, this, [this] { WertePopup(QStringLiteral("Gruppe"), CGruppe); });
    CMannschaft->setObjectName(QStringLiteral("CMannschaft"));
    // Editable, so that setCurrentText can also show a nation or group that is not in the list.
    // CMannschaft stays a pure choice, since its index stands for the team number.
    for (QComboBox *c : {CNation, CGruppe})
        c->setEditable(true);
    g->addWidget(new QLabel(QStringLiteral("Platz")), 1, 3);
    g->addWidget(EPlatz = feld(3), 1, 4);
    for (int k = 1; k <= 10; ++k) {
        EName[k] = feld(30, k < 9);
        EName[k]->setObjectName(QStringLiteral("EName%1").arg(k));
        // QLineEdit has no click signal; the event filter catches the mouse press for NameGeklickt
        // instead.
        EName[k]->installEventFilter(this);
        if (k == 9)   // the ninth row can be typed into: a change selects its starter
            connect(EName[k], &QLineEdit::textChanged, this, [this] {
                // StarterWaehlen goes by the start number stored at the field, not by the typed
                // text. Without the guard, loading a team would already change the chosen player.
                if (!m_fuellen)
                    StarterWaehlen(9);
            });
        EVolle[k] = feld(3);
        EAbr[k] = feld(3);
        EFehler[k] = feld(3);
        ETotal[k] = feld(4);
        int s = 0;
        for (QLineEdit *e : {EName[k], EVolle[k], EAbr[k], EFehler[k], ETotal[k]})
            g->addWidget(e, 2 + k, s++);
    }
    LVolle = new QLabel;
    LAbr = new QLabel;
    g->addWidget(LVolle, 13, 1);
    g->addWidget(LAbr, 13, 2);
    g->addWidget(ESumVolle = feld(4), 14, 1);
    g->addWidget(ESumAbr = feld(4), 14, 2);
    g->addWidget(ESumFehler = feld(4), 14, 3);
    g->addWidget(ESumTotal = feld(5), 14, 4);
    for (int k = 1; k <= 4; ++k) {
        EBemerkung[k] = feld(80, false);
        g->addWidget(EBemerkung[k], 14 + k, 0, 1, 5);
        connect(EBemerkung[k], &QLineEdit::textChanged, this, [this] {
            TMannschaftDef *m = team();
            if (!m || m_fuellen)
                return;
            // All four remarks are written at once, empty ones too, so that entry i - 1 belongs to
            // box i when MannschaftAnzeigen reads them back.
            m->Texte.clear();
            for (int i = 1; i <= 4; ++i)
                m->Texte << EBemerkung[i]->text();
        });
    }
    const char *texte[] = {"Bahnen Ok", "Pässe Ok", "Verwarnungen", "Verletzungen", "Protest", "Sonstiges", "Anlagen",
                           "Zusatz", "Zusatz"};
    // Entry i - 1 belongs to CB[i]. The order must match the captions above and the list of values
    // in MannschaftAnzeigen, or a box would show one flag and set another.
    static constexpr quint8 TMannschaftDef::*marken[] = {
        &TMannschaftDef::BahnenOk, &TMannschaftDef::PaesseOk, &TMannschaftDef::Verwarnungen,
        &TMannschaftDef::Verletzungen, &TMannschaftDef::Protest, &TMannschaftDef::Sonstiges,
        &TMannschaftDef::Anlagen, &TMannschaftDef::Flags3, &TMannschaftDef::Flags4};
    auto *marke = new QHBoxLayout;
    for (int i = 1; i <= 9; ++i) {
        CB[i] = new QCheckBox(QString::fromUtf8(texte[i - 1]));
        // Boxes 8 and 9 stay out of sight but are loaded like the others, with Flags3 and Flags4.
        CB[i]->setHidden(i >= 8);
        marke->addWidget(CB[i]);
        connect(CB[i], &QCheckBox::toggled, this, [this, i](bool an) {
            if (TMannschaftDef *m = team(); m && !m_fuellen)
                m->*marken[i - 1] = an;
        });
    }
    g->addLayout(marke, 19, 0, 1, 5);
    // Common frame of the sum fields: `setzen` runs only for a team that exists and only for real
    // input, not while MannschaftAnzeigen fills the fields.
    auto zahlFeld = [this](QLineEdit *e, auto setzen) {
        connect(e, &QLineEdit::textChanged, this, [this, setzen](const QString &t) {
            if (TMannschaftDef *m = team(); m && !m_fuellen)
                setzen(*m, t);
        });
    };
    // Total follows from its two parts, 350 and 170 giving 520; a total of 0 leaves the text
    // empty. Only the team changes here, the field ESumTotal gets the value when the team is next
    // shown.
    auto summe = [](TMannschaftDef &m) {
        m.Total = static_cast<quint16>(m.Volle + m.Abr);
        m.TotalText.setText(m.Total ? ZahlMitNullen(m.Total, 4) : QString());
    };
    zahlFeld(ESumVolle, [summe](TMannschaftDef &m, const QString &t) {
        m.VolleText.setText(t);
        m.Volle = ZiffernNachZahl(t);
        summe(m);
    });
    zahlFeld(ESumAbr, [summe](TMannschaftDef &m, const QString &t) {
        m.AbrText.setText(t);
        m.Abr = ZiffernNachZahl(t);
        summe(m);
    });
    zahlFeld(ESumFehler, [](TMannschaftDef &m, const QString &t) {
        m.FehlerText.setText(t);
        m.Fehler = ZiffernNachZahl(t);
    });
    // A total typed in directly replaces the sum, until a change of Volle or Abr computes it
    // again.
    zahlFeld(ESumTotal, [](TMannschaftDef &m, const QString &t) {
        m.Total = ZiffernNachZahl(t);
        m.TotalText.setText(ZahlMitNullen(m.Total, 4));
    });
    // The group goes to the team, to the slot's Anzeigeauswahl and to every member in the first
    // ten places; places holding 0 are unoccupied and skipped. An empty group is passed on as
    // well, unlike an empty nation below.
    connect(CGruppe, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        TWettkDef *w = slot();
        TMannschaftDef *m = team();
        if (!m || m_fuellen)
            return;
        m->Gruppe = t;
        w->Anzeigeauswahl = t;
        for (int k = 1; k <= std::min(w->MannschaftSpieler, 10); ++k)
            if (m->Mitglieder[k] > 0)
                w->Spieler[m->Mitglieder[k]].Gruppe = t;
    });
    connect(CNation, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        TWettkDef *w = slot();
        TMannschaftDef *m = team();
        if (!m || m_fuellen)
            return;
        m->Nation = t;
        // Emptying the nation clears it for the team only; the members keep theirs.
        if (!t.isEmpty())
            for (int k = 1; k <= std::min(w->MannschaftSpieler, 10); ++k)
                if (m->Mitglieder[k] > 0)
                    w->Spieler[m->Mitglieder[k]].Nation = t;
    });
    // `activated` comes only from a choice by the user, not from setCurrentIndex in
    // MannschaftAnzeigen. Index 0 is team 1.
    connect(CMannschaft, &QComboBox::activated, this, [this](int i) {
        if (!m_fuellen && i >= 0)
            MannschaftAnzeigen(i + 1);
    });
    return seite;
}

QWidget *TMannschaftsbericht::listeBauen()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    LListenTitel = new QLabel;
    l->addWidget(LListenTitel);
    GridErgebnis = new QTableView;
    GridErgebnis->setObjectName(QStringLiteral("GridErgebnis"));
    Modell = new QStandardItemModel(0, mlAnzahl, GridErgebnis);
    // Sorting happens in the proxy alone. The rows of Modell stay in team order, so Listenzeile
    // remains right while the table is sorted.
    Sortiert = new QSortFilterProxyModel(GridErgebnis);
    Sortiert->setSourceModel(Modell);
    GridErgebnis->setModel(Sortiert);
    GridErgebnis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridErgebnis->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These widths are the default, the stored layout is laid over them, and the zoom comes last
    // because it works on the widths then in force. There must be one entry for each of the
    // mlAnzahl columns.
    const int breiten[] = {210, 136, 134, 60, 60, 60, 60, 60};
    for (int c = 0; c < mlAnzahl; ++c)
        GridErgebnis->setColumnWidth(c, breiten[c]);
    SpaltenLaden(GridErgebnis, SpaltenLayouts(kListenLayout));
    SpaltenZoomen(GridErgebnis, UiUmgebung().FormSize);
    RasterStilSetzen(GridErgebnis);
    l->addWidget(GridErgebnis);
    BtnAnzeigetafel = new QPushButton(QStringLiteral("Großanzeige aktualisieren"));
    BtnAnzeigetafel->setObjectName(QStringLiteral("BtnAnzeigetafel"));
    connect(BtnAnzeigetafel, &QPushButton::clicked, this, &TMannschaftsbericht::ListeAktualisierenClick);
    l->addWidget(BtnAnzeigetafel, 0, Qt::AlignLeft);
    connect(GridErgebnis->horizontalHeader(), &QHeaderView::sectionClicked, this, &TMannschaftsbericht::SpalteSortieren);
    connect(GridErgebnis, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        TWettkDef *w = slot();
        if (!w || !i.isValid())
            return;
        // The clicked index belongs to the sorted view and has to be mapped back before Modell is
        // asked. The team is then found by name; of several with the same name the first is
        // opened.
        const QString name = Modell->item(Sortiert->mapToSource(i).row(), mlName)->text();
        for (int k = 1; k <= w->MannschaftAnzahl; ++k)
            if (WettkMannschaft(*w, k).Name == name) {
                // AnsichtZeigen(1) itself shows the first team, so the wanted one must be shown
                // after it.
                AnsichtZeigen(1);
                MannschaftAnzeigen(k);
                return;
            }
    });
    return seite;
}

void TMannschaftsbericht::menueBauen()
{
    PopupAktuell = new QMenu(this);
    TBerichtmenueZiel ziel;
    ziel.SlotDa = [this] { return slot() != nullptr; };
    ziel.Spieler = [] { return AktSpielerNr; };
    // The index counts only within its slot; a player chosen in another slot gives 0, as if none
    // were chosen.
    ziel.SpielerIndex = [] { return AktSpielerSlot == AktWettkNr ? AktSpielerIndex : 0; };
    ziel.Aktualisieren = [this] { MannschaftAnzeigen(m_team); };
    Menue = BerichtmenueBauen(this, PopupAktuell, m_db, ziel);
    PopupListe = new QMenu(this);
    MExportieren = PopupListe->addAction(QStringLiteral("Exportieren..."));
    MAktualisieren = PopupListe->addAction(QStringLiteral("Aktualisieren"));
    MSpaltenFestlegen = PopupListe->addAction(QStringLiteral("Spalten festlegen"));
    connect(MExportieren, &QAction::triggered, this, &TMannschaftsbericht::ExportierenClick);
    connect(MAktualisieren, &QAction::triggered, this, &TMannschaftsbericht::ListeAktualisierenClick);
    connect(MSpaltenFestlegen, &QAction::triggered, this, &TMannschaftsbericht::SpaltenFestlegenClick);
    AusgabemenuesBauen(this, TAusgabemenueArt::Mannschaftsbericht, [this] { return slot(); });
    GridErgebnis->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal delivers the point in coordinates of the viewport, not of the table with its
    // header, so the viewport does the mapping.
    connect(GridErgebnis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupListe->popup(GridErgebnis->viewport()->mapToGlobal(p)); });
}

void TMannschaftsbericht::AnsichtZeigen(int seite)
{
    TWettkDef *w = slot();
    // Page 0 keeps the page that is open and only refreshes it.
    const int s = seite > 0 ? seite : Seite();
    if (w && s == 2) {
        // The list marks the team last shown in the report, found by the text of the box. The
        // ranks are computed here because MannschaftslisteFuellen only displays them.
        w->MarkierteMannschaft = 0;
        for (int k = 1; k <= w->MannschaftAnzahl; ++k)
            if (WettkMannschaft(*w, k).Name == CMannschaft->currentText())
                w->MarkierteMannschaft = k;
        MannschaftsrangBerechnen(*w);
    }
    TKindFensterBasis::AnsichtZeigen(s);
    if (w && s == 1) {
        m_fuellen = true;
        CMannschaft->clear();
        for (int k = 1; k <= w->MannschaftAnzahl; ++k)
            CMannschaft->addItem(WettkMannschaft(*w, k).Name);
        m_fuellen = false;
        // 0 is no team number, so MannschaftAnzeigen falls back to team 1.
        MannschaftAnzeigen(0);
    }
    if (w && s == 2) {
        MannschaftslisteFuellen();
        LListenTitel->setText(w->Bezeichnung);
    }
    StatusAktualisieren();
}

void TMannschaftsbericht::ChildBefehl(int, int) {}

// Makes the starter shown in report row `zeile` the chosen player and returns his row in the
// player list, or 0 if the report row is empty or he isn't listed. It relies on the "startnummer"
// property that MannschaftAnzeigen sets.
int TMannschaftsbericht::StarterWaehlen(int zeile)
{
    TWettkDef *w = slot();
    if (!w || !team() || zeile < 1 || zeile > 10)
        return 0;
    const QVariant startnr = EName[zeile]->property("startnummer");
    if (!startnr.isValid())
        return 0;
    for (int n = 1; n <= std::min(w->StarterAnzahl, MaxStarter); ++n) {
        // The list row and the starter's index differ: if Spielerliste[3] is 5 and Spieler[5] has
        // start number 17, a field with 17 gives AktSpielerIndex 5 and the result 3.
        const int i = w->Spielerliste[n];
        if (i < 1 || w->Spieler[i].Startnr != startnr.toInt())
            continue;
        // The slot is stored along with the index, so that other places can tell whether the
        // choice belongs to the current slot.
        AktSpielerSlot = AktWettkNr;
        AktSpielerIndex = i;
        AktSpielerNr = startnr.toInt();
        StatusAktualisieren();
        return n;
    }
    return 0;
}

void TMannschaftsbericht::NameGeklickt(int zeile)
{
    if (zeile < 1 || zeile > 10 || EName[zeile]->text().isEmpty())
        return;
    // The form takes the list row, not the starter's index. The team is reloaded only when Zeigen
    // returns true.
    if (const int n = StarterWaehlen(zeile); n > 0 && SpielerdatenFormular->Zeigen(n))
        MannschaftAnzeigen(m_team);
}

bool TMannschaftsbericht::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        for (int k = 1; k <= 10; ++k)
            if (o == EName[k])
                NameGeklickt(k);
    // The event goes on to the base class in any case, so a click still puts the cursor into the
    // field.
    return TKindFensterBasis::eventFilter(o, e);
}

// Empties the ten rows. The caller must have set m_fuellen, since clear() fires the handler of row
// 9. Without resetting the start number, a click on an empty row could still choose the previous
// team's starter.
void TMannschaftsbericht::SpielerzeilenLeeren()
{
    for (int k = 1; k <= 10; ++k)
        for (QLineEdit *e : {EName[k], EVolle[k], EAbr[k], EFehler[k], ETotal[k]}) {
            e->clear();
            e->setProperty("startnummer", QVariant());
            QPalette p = e->palette();
            p.setColor(QPalette::Base, Qt::white);
            e->setPalette(p);
        }
}

// Loads team k into the report and makes it the current team; a k out of range gives team 1.
// Nothing happens unless this window is the active one and the slot has teams.
void TMannschaftsbericht::MannschaftAnzeigen(int k)
{
    TWettkDef *w = slot();
    if (!w || AktivesFenster != faMannschaftsbericht || w->MannschaftAnzahl < 1)
        return;
    if (k < 1 || k > w->MannschaftAnzahl)
        k = 1;
    // Everything up to the reset below fires change signals; without the mark the handlers would
    // write half-loaded values into the team.
    m_fuellen = true;
    TMannschaftDef &m = WettkMannschaft(*w, k);
    CMannschaft->setCurrentIndex(k - 1);
    LVolle->setText(wurfart(w->Wurfwahl1));
    LAbr->setText(wurfart(w->Wurfwahl2));
    // The sums can be typed over only while SpielLaeuft is set.
    for (QLineEdit *e : {ESumVolle, ESumAbr, ESumFehler, ESumTotal})
        e->setReadOnly(!w->SpielLaeuft);
    LTitel->setText(w->Bezeichnung);
    m_team = k;
    AktMannschaftSlot = AktWettkNr;
    // The index comes from the team list if it has an entry: for k = 2 and an entry of 5 it is 5,
    // for an entry of 0 it stays 2.
    AktMannschaftIndex = w->Mannschaftsliste[k] > 0 ? w->Mannschaftsliste[k] : k;
    // Must come before the fields are filled, or place and sums would show the state before the
    // evaluation.
    MannschaftWertungBestimmen(*w, m);
    SpielerzeilenLeeren();
    // With 6 players a team, rows 1 to 6 follow Mannschaftsreihenfolge and rows 7 to 10 show the
    // member of the same number. At least four rows follow the order, even for smaller teams.
    const int geordnet = std::max(w->MannschaftSpieler, 4);
    for (int r = 1; r <= 10; ++r) {
        const int platz = r <= geordnet ? Mannschaftsreihenfolge[r] : r;
        // A place outside 1..10 or an unoccupied one leaves the row empty, as SpielerzeilenLeeren
        // left it.
        const int i = platz >= 1 && platz <= 10 ? m.Mitglieder[platz] : 0;
        if (i < 1 || i > MaxStarter)
            continue;
        const TSpielerDef &s = w->Spieler[i];
        EName[r]->setText(s.Name + QStringLiteral(", ") + s.Vorname);
        EName[r]->setProperty("startnummer", s.Startnr);
        // Until then the row shows the name alone.
        if (s.Eingewechselt || s.Fertig) {
            const TErgebnisDef &e = s.AktiverBlock();
            EVolle[r]->setText(e.VolleText.text());
            EAbr[r]->setText(e.AbrText.text());
            EFehler[r]->setText(e.FehlerText.text());
            ETotal[r]->setText(e.TotalText.text());
        }
        // Fertig goes before Eingewechselt when both are set. A colour setting of 0 counts as not
        // set and gives way to the fixed default.
        const QColor c = s.Fertig ? colors::toQColor(ColorFertig ? ColorFertig : 12357246)
                         : s.Eingewechselt ? colors::toQColor(ColorGestartet ? ColorGestartet : 15589596)
                                           : QColor(Qt::white);
        for (QLineEdit *e : {EName[r], EVolle[r], EAbr[r], EFehler[r], ETotal[r]}) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, c);
            e->setPalette(p);
        }
    }
    EPlatz->setText(m.Platz ? QString::number(m.Platz) : QStringLiteral(" "));
    CNation->setCurrentText(m.Nation);
    // Filling the emptied box selects its first entry and reports that as a change. m_fuellen
    // keeps this group from being written to the team and its members before the right one is set.
    CGruppe->clear();
    CGruppe->addItems(w->ListeGruppe);
    CGruppe->setCurrentText(m.Gruppe);
    for (int i = 1; i <= 4; ++i)
        EBemerkung[i]->setText(m.Texte.value(i - 1));
    const quint8 marken[] = {m.BahnenOk, m.PaesseOk, m.Verwarnungen, m.Verletzungen, m.Protest, m.Sonstiges, m.Anlagen,
                             m.Flags3, m.Flags4};
    for (int i = 1; i <= 9; ++i)
        CB[i]->setChecked(marken[i - 1]);
    ESumVolle->setText(m.VolleText.text());
    ESumAbr->setText(m.AbrText.text());
    ESumFehler->setText(m.FehlerText.text());
    ESumTotal->setText(m.TotalText.text());
    m_fuellen = false;
    // While the list page is hidden its row can wait, as AnsichtZeigen fills the whole table when
    // it opens.
    if (!ScrollListe->isHidden())
        ListenzeileAktualisieren(m);
}

// Rebuilds the table in team order. Teams without a name get no row, so the row can differ from
// the team number: if team 2 has no name, team 3 stands in row 2.
void TMannschaftsbericht::MannschaftslisteFuellen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    Modell->removeRows(0, Modell->rowCount());
    const QStringList titel = {QStringLiteral("Mannschaft"), QStringLiteral("Gruppe"), QStringLiteral("Nation"),
                               wurfart(w->Wurfwahl1), wurfart(w->Wurfwahl2), QStringLiteral("Fehler"),
                               QStringLiteral("Total"), QStringLiteral("Rang")};
    for (int c = 0; c < mlAnzahl; ++c)
        Modell->setHeaderData(c, Qt::Horizontal, TextUebersetzen(QStringLiteral("Tabelle"), titel[c]));
    for (int k = 1; k <= w->MannschaftAnzahl; ++k) {
        TMannschaftDef &m = WettkMannschaft(*w, k);
        if (m.Name.isEmpty())
            continue;
        const int z = Modell->rowCount();
        Modell->setRowCount(z + 1);
        setzen(Modell, z, mlName, m.Name);
        setzen(Modell, z, mlGruppe, m.Gruppe);
        setzen(Modell, z, mlNation, m.Nation);
        // Counted from 1 and set before the call below, which finds the row through it.
        m.Listenzeile = z + 1;
        ListenzeileAktualisieren(m);
    }
    if (Modell->rowCount() > 0 && w->MarkierteMannschaft >= 1 && w->MarkierteMannschaft <= w->MannschaftAnzahl) {
        const int z = WettkMannschaft(*w, w->MarkierteMannschaft).Listenzeile - 1;
        // The marked team's row is one of Modell; the selection needs its place in the view, which
        // may be sorted.
        if (z >= 0 && z < Modell->rowCount())
            GridErgebnis->setCurrentIndex(Sortiert->mapFromSource(Modell->index(z, 0)));
    }
}

void TMannschaftsbericht::ListenzeileAktualisieren(const TMannschaftDef &m)
{
    const int z = m.Listenzeile - 1;
    if (z < 0 || z >= Modell->rowCount())
        return;
    // A team with a total of 0 shows empty cells instead of zeros and a rank.
    const bool da = m.Total != 0;
    setzen(Modell, z, mlVolle, da ? QVariant(int(m.Volle)) : QVariant());
    setzen(Modell, z, mlAbr, da ? QVariant(int(m.Abr)) : QVariant());
    setzen(Modell, z, mlFehler, da ? QVariant(int(m.Fehler)) : QVariant());
    setzen(Modell, z, mlTotal, da ? QVariant(int(m.Total)) : QVariant());
    setzen(Modell, z, mlRang, da ? QVariant(ZahlDreistellig(m.Platz)) : QVariant());
}

void TMannschaftsbericht::SpalteSortieren(int spalte)
{
    // Clicks on one column go through ascending (1), descending (2) and unsorted (0); a click on
    // another column starts again at 1.
    m_sortStufe = m_sortSpalte == spalte ? (m_sortStufe + 1) % 3 : 1;
    m_sortSpalte = spalte;
    QHeaderView *h = GridErgebnis->horizontalHeader();
    if (m_sortStufe == 0) {
        h->setSortIndicatorShown(false);
        Sortiert->sort(-1);   // back to team order
        return;
    }
    const Qt::SortOrder o = m_sortStufe == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    h->setSortIndicatorShown(true);
    h->setSortIndicator(spalte, o);
    Sortiert->sort(spalte, o);
}

void TMannschaftsbericht::MannschaftPopup()
{
    if (!slot())
        return;
    TMannschaften d(this);
    d.ZielAuswahl = CMannschaft;
    d.ZielStarter = 0;
    d.AuswahlmodusSetzen(true);
    d.FormActivate();
    BildschirmMitte(&d);
    ModalZeigen(&d);
    // the dialog may have renamed, added or removed teams: the box holds the slot's teams again
    TWettkDef *w = slot();
    // Read after the dialog, which has the box as its target, and before clear(), which would lose
    // the name.
    const QString name = CMannschaft->currentText();
    m_fuellen = true;
    CMannschaft->clear();
    for (int k = 1; k <= w->MannschaftAnzahl; ++k)
        CMannschaft->addItem(WettkMannschaft(*w, k).Name);
    m_fuellen = false;
    // A name that is no longer found leads to team 1.
    if (!name.isEmpty())
        MannschaftAnzeigen(std::max(MannschaftSuchen(*w, name), 1));
}

void TMannschaftsbericht::WertePopup(const QString &art, QComboBox *ziel)
{
    TWettkDef *w = slot();
    if (!w || !team() || !Werte)
        return;
    Werte->Art = art;
    // Groups are edited in the slot's own list; other kinds get no list from here. Art, Liste and
    // ZielCombo must be set before FormActivate.
    Werte->Liste = art == QLatin1String("Gruppe") ? &w->ListeGruppe : nullptr;
    Werte->ZielCombo = ziel;
    Werte->BtnUebernehmen->setVisible(true);
    Werte->FormActivate();
    ModalZeigen(Werte);
    // The form outlives this call, so it must not keep pointers to this window's box or to the
    // slot's list.
    Werte->ZielCombo = nullptr;
    Werte->Liste = nullptr;
    ziel->setFocus();
}

void TMannschaftsbericht::ListeAktualisierenClick()
{
    MannschaftslisteFuellen();
    // The big display is refreshed only if the slot has it switched on; the table is refilled
    // either way.
    if (TWettkDef *w = slot(); w && w->GrossanzAktiv)
        EnginePorts().anzeige->GrossanzeigeAktualisieren(AktWettkNr);
}

void TMannschaftsbericht::StatusAktualisieren()
{
    // The menu counts a player as chosen only if the choice belongs to the current slot.
    BerichtmenueAktualisieren(Menue, AktSpielerSlot == AktWettkNr && AktSpielerIndex > 0);
    if (IKindRahmen *r = KindRahmen())
        r->HauptfensterAktualisieren();
}

bool TMannschaftsbericht::ExportierenClick()
{
    return slot() && GridExportieren(this, GridErgebnis, QStringLiteral("Ergebnisliste.xlsx"));
}

void TMannschaftsbericht::SpaltenFestlegenClick()
{
    // Only the user "Administrator", in any spelling of case, may store the columns, and only with
    // the list page open.
    if (AngemeldeterBenutzer.Name.toUpper() != QLatin1String("ADMINISTRATOR") || AktiveSeite != 0x2000)
        return;
    SpaltenSpeichern(GridErgebnis, SpaltenLayouts(kListenLayout), QStringLiteral("MannschaftsergSp"));
}

// Makes the window available to the child window factory and adds its kind to the set of built
// ones. The factory keeps the pointer `db`, so the database must exist whenever a window is
// created.
void MannschaftsberichtRegistrieren(TDatenbank *db)
{
    KindFabrikRegistrieren(faMannschaftsbericht,
                           [db] { return static_cast<TKindFenster *>(new TMannschaftsbericht(db)); });
    GebauteKindarten() |= faMannschaftsbericht;
}
