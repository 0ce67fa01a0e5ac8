/*
 * Builds the player row panels for home and guest, optionally inside team boxes, and keeps their
 * edits in step with the current slot in both directions. Rows are numbered 1 to 20 throughout,
 * with the guest team at 11 to 20. Input arrives through signals or the event filter, goes through
 * a handler that writes into the slot, and is then reported by geaendert. The selected row m_zeile
 * steers the menu commands, so a row must be entered before a command runs. While m_anzeigen is
 * set, the edits are being filled from the slot and the change handlers do nothing.
 */
#include "competitions/teamgame/mannschaftsseite.h"

#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielspeicher.h"
#include "engine/scoring/datensaetze.h"
#include "engine/windows/kopfanzeige.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The order must match the TSpielerFeld values 0 to 3, because the loop index is used both for
// these tables and, cast, as the field.
const char *const kFeldnamen[] = {"Name", "Vorname", "Passnr", "Gebdatum"};
// Left edges and widths are pixels at 100 percent and are scaled where the edits are placed.
constexpr int kSpalteLinks[] = {8, 164, 320, 416};
constexpr int kSpalteBreite[] = {150, 150, 90, 80};

// Scale in percent. A FormSize of zero or less falls back to 100, as the edits would otherwise
// shrink to nothing.
int zoom() { return FormSize > 0 ? FormSize : 100; }

// Design tops of the rows inside a team's row panel (rows 7 and 8 are placed by the header).
int zeileOben(int n)
{
    // Index 0 is a filler because rows count from 1. Rows lie 28 apart except between 6 and 7,
    // where 46 leaves room for the "Ersatz:" label at 215. At 150 percent row 2 lands at 150 * 76
    // / 100 = 114. The table ends at row 10, so callers pass the row within the team, not 11 to
    // 20.
    static constexpr int oben[] = {0, 48, 76, 104, 132, 160, 188, 234, 262, 290, 318};
    return zoom() * oben[n] / 100;
}

bool istZeile(const QMimeData *m) { return m && m->hasFormat(QLatin1String(SpielerzeileMime)); }
// Text that is no number gives 0, which is not a valid row.
int zeileAus(const QMimeData *m) { return m->data(QLatin1String(SpielerzeileMime)).toInt(); }

} // namespace

// The row panels come first because either layout takes them over. Without team fields the four
// team edits stay null until a window announces its captain fields, which is why the display code
// tests them. The window's callbacks are looked up when an action fires, so they may be set after
// construction.
TMannschaftsSeite::TMannschaftsSeite(QWidget *parent, bool mitMannschaftsfeldern) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScrollMannschaft"));
    HeimZeilen = zeilenBauen(1);
    GastZeilen = zeilenBauen(2);
    auto *l = new QHBoxLayout(this);
    if (mitMannschaftsfeldern) {
        GBHeim = teamBauen(1, HeimZeilen);
        GBGast = teamBauen(2, GastZeilen);
        l->addWidget(GBHeim);
        l->addWidget(GBGast);
    } else {
        l->addWidget(HeimZeilen);
        l->addWidget(GastZeilen);
    }
    l->addStretch();

    PopupSpieler = new QMenu(this);
    const auto eintrag = [this](const char *titel, const char *name, const char *hinweis) {
        QAction *a = PopupSpieler->addAction(QString::fromUtf8(titel));
        a->setObjectName(QString::fromLatin1(name));
        if (hinweis)
            a->setToolTip(QString::fromUtf8(hinweis));
        return a;
    };
    MRueckg = eintrag("Rückgängig", "MRueckg", "Letzte Aktion rückgängig machen");
    MRueckg->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    PopupSpieler->addSeparator();
    MSpielerAusschneiden = eintrag("Spieler ausschneiden", "MSpielerAusschneiden", nullptr);
    MSpielerKopieren = eintrag("Spieler kopieren", "MSpielerKopieren", nullptr);
    MSpielerEinfuegen = eintrag("Spieler einfügen", "MSpielerEinfuegen", nullptr);
    MSpielerLoeschen = eintrag("Spieler löschen", "MSpielerLoeschen", nullptr);
    PopupSpieler->addSeparator();
    MInhaltEinfuegen = eintrag("Spielerdaten einfügen", "MInhaltEinfuegen", "Spielerdatensatz überschreiben");
    MInhaltLoeschen = eintrag("Spielerdaten löschen", "MInhaltLoeschen", "Datensatzinhalt löschen");
    PopupSpieler->addSeparator();
    MBearbeitenWurfliste = eintrag("Wurfliste...", "MBearbeitenWurfliste", nullptr);
    connect(MRueckg, &QAction::triggered, this, &TMannschaftsSeite::RueckgaengigClick);
    // All row commands share one signature, so a single handler, ZeilenBefehl, can run them and do
    // the redrawing.
    const std::pair<QAction *, bool (*)(TWettkDef &, int)> befehle[] = {
        {MSpielerAusschneiden, SpielerAusschneiden}, {MSpielerKopieren, SpielerKopieren},
        {MSpielerEinfuegen, SpielerEinfuegen},       {MSpielerLoeschen, SpielerZeileLoeschen},
        {MInhaltEinfuegen, SpielerdatenEinfuegen},   {MInhaltLoeschen, SpielerdatenLoeschen}};
    // The function pointer is copied into the lambda since this table is gone once the constructor
    // returns.
    for (const auto &[a, b] : befehle)
        connect(a, &QAction::triggered, this, [this, b = b] { ZeilenBefehl(b); });
    connect(MBearbeitenWurfliste, &QAction::triggered, this, [this] {
        if (m_zeile > 0 && WurflisteOeffnen)
            WurflisteOeffnen(m_zeile);
    });
    connect(PopupSpieler, &QMenu::aboutToShow, this, &TMannschaftsSeite::PopupSpielerPopup);
}

// Wraps a finished row panel into a box with team name and captain edits above it. The captain
// edit is registered through the same method an outside window uses, so drops work alike in both
// set-ups.
QGroupBox *TMannschaftsSeite::teamBauen(int team, QWidget *zeilen)
{
    const QString seite = team == 1 ? QStringLiteral("Heim") : QStringLiteral("Gast");
    auto *gb = new QGroupBox(seite);
    gb->setObjectName(QStringLiteral("GB") + seite);
    auto *v = new QVBoxLayout(gb);
    const auto teamfeld = [&](const char *titel, const QString &name) {
        auto *e = new QLineEdit;
        e->setObjectName(name);
        e->setMaxLength(50);
        auto *h = new QHBoxLayout;
        auto *lbl = new QLabel(QString::fromUtf8(titel));
        lbl->setMinimumWidth(120);
        h->addWidget(lbl);
        h->addWidget(e);
        v->addLayout(h);
        return e;
    };
    QLineEdit *bez = teamfeld("Mannschaft:", QStringLiteral("E") + seite + QStringLiteral("MannschBez"));
    QLineEdit *mf = teamfeld("Mannschaftsführer:", QStringLiteral("E") + seite + QStringLiteral("Mannschaftsf"));
    (team == 1 ? EHeimMannschBez : EGastMannschBez) = bez;
    // textEdited fires for typing only, not for setText, so showing a slot does not write back
    // into it.
    connect(bez, &QLineEdit::textEdited, this, [this, team](const QString &t) { EMannschBezChange(team, t); });
    connect(mf, &QLineEdit::textEdited, this, [this, team](const QString &t) { EMannschaftsfChange(team, t); });
    bez->installEventFilter(this);
    MannschaftsfuehrerfeldAnmelden(team, mf);
    v->addWidget(zeilen);
    v->addStretch();
    return gb;
}

// Keeps a plain pointer without taking ownership, so the field must live as long as the page uses
// it. A null field or a team other than 1 or 2 is ignored. The event filter is what makes player
// rows droppable there.
void TMannschaftsSeite::MannschaftsfuehrerfeldAnmelden(int team, QLineEdit *feld)
{
    if (!feld || (team != 1 && team != 2))
        return;
    (team == 1 ? EHeimMannschaftsf : EGastMannschaftsf) = feld;
    feld->installEventFilter(this);
    feld->setAcceptDrops(true);
}

// Creates the ten rows of one team as free-standing children of a panel and stores each edit in
// m_felder. Feld and the display methods rely on that table being complete, so both teams must be
// built before anything is shown.
QWidget *TMannschaftsSeite::zeilenBauen(int team)
{
    const QString seite = team == 1 ? QStringLiteral("Heim") : QStringLiteral("Gast");
    // The rows sit at fixed tops so that rows 7 and 8 can follow the player count.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel") + seite + QStringLiteral("Zeilen"));
    // Without a layout the panel reports no size of its own and needs this minimum. It covers the
    // last column, 416 + 80 = 496, and the last row, 318 + 24 = 342.
    panel->setMinimumSize(zoom() * 505 / 100, zoom() * 346 / 100);
    const auto label = [&](const char *text, int x, int y, const QString &name = QString()) {
        auto *l = new QLabel(QString::fromUtf8(text), panel);
        l->setObjectName(name);
        l->move(x, y);
        return l;
    };
    label("Spieler:", kSpalteLinks[0], zoom() * 4 / 100);
    const char *titel[] = {"Name:", "Vorname:", "Passnr.:", "Gebdatum:"};
    for (int f = 0; f < 4; ++f)
        label(titel[f], zoom() * kSpalteLinks[f] / 100, zoom() * 26 / 100);
    QLabel *ersatz = label("Ersatz:", kSpalteLinks[0], zoom() * 215 / 100, QStringLiteral("L") + seite + QStringLiteral("Ersatz"));
    (team == 1 ? LHeimErsatz : LGastErsatz) = ersatz;

    for (int n = 1; n <= 10; ++n) {
        // Guest row 3 becomes 13 here, while its object names keep the 3, as in EGastPassnr3.
        const int zeile = (team == 2 ? 10 : 0) + n;
        for (int f = 0; f < 4; ++f) {
            const auto art = static_cast<TSpielerFeld>(f);
            auto *e = new QLineEdit(panel);
            e->setObjectName(QStringLiteral("E") + seite + QLatin1String(kFeldnamen[f]) + QString::number(n));
            // zeileVon reads this property back, which is how the event filter tells row edits
            // from other widgets.
            e->setProperty("zeile", zeile);
            e->setMaxLength(SpielerFeldBreite(art));
            e->setGeometry(zoom() * kSpalteLinks[f] / 100, zeileOben(n), zoom() * kSpalteBreite[f] / 100, zoom() * 24 / 100);
            e->setContextMenuPolicy(Qt::CustomContextMenu);
            e->installEventFilter(this);
            connect(e, &QLineEdit::textEdited, this, [this, zeile, art](const QString &t) { FeldGeaendert(zeile, art, t); });
            // Replaces the edit's own context menu. The row is selected first because the commands
            // act on m_zeile, not on the edit clicked.
            connect(e, &QWidget::customContextMenuRequested, this, [this, e, zeile](const QPoint &p) {
                ESpielerEnter(zeile);
                PopupSpieler->exec(e->mapToGlobal(p));
            });
            m_felder[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(f)] = e;
        }
        QLineEdit *name = m_felder[static_cast<std::size_t>(zeile)][0];
        name->setToolTip(QStringLiteral("Spielerdaten"));
        name->setAcceptDrops(true);
        QAction *liste = name->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        liste->setToolTip(QStringLiteral("Spielerdaten"));
        connect(liste, &QAction::triggered, this, [this, zeile, name] {
            ESpielerEnter(zeile);
            if (SpielerdatenOeffnen)
                SpielerdatenOeffnen(zeile, name);
        });
        QLineEdit *pass = m_felder[static_cast<std::size_t>(zeile)][2];
        QAction *suchen = pass->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        suchen->setToolTip(QStringLiteral("Spieler in Datenbank suchen"));
        connect(suchen, &QAction::triggered, this, [this, zeile] { EPassnrButtonClick(zeile); });
        QLineEdit *geb = m_felder[static_cast<std::size_t>(zeile)][3];
        // editingFinished comes with Return or loss of focus, so a half-typed date is not checked
        // at each key.
        connect(geb, &QLineEdit::editingFinished, this, [this, zeile] { EGebdatumValidate(zeile); });
    }
    return panel;
}

QLineEdit *TMannschaftsSeite::Feld(int zeile, TSpielerFeld feld) const
{
    if (zeile < 1 || zeile > 20)
        return nullptr;
    return m_felder[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(feld)];
}

// Returns 0 for null and for objects without the property, such as the team fields.
int TMannschaftsSeite::zeileVon(QObject *o) const
{
    const QVariant v = o ? o->property("zeile") : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

// Sets the slot's flag before the callback, so a listener already finds the slot marked as
// changed.
void TMannschaftsSeite::geaendert()
{
    if (TWettkDef *w = AktWettk())
        w->Geaendert = 1;
    if (Geaendert)
        Geaendert();
}

void TMannschaftsSeite::ZeileAnzeigen(int zeile)
{
    TWettkDef *w = AktWettk();
    if (!w || zeile < 1 || zeile > 20)
        return;
    TWidgetKopfAnsicht a(this);
    // The former state is restored instead of false, because ZeilenAnzeigen calls this in a loop
    // and needs its own guard to hold until the last row.
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    SpielerzeileFuellen(a, *w, zeile);
    m_anzeigen = vorher;
}

// Fills everything from the slot and does nothing unless the slot holds a Mannschaftsspiel. The
// rows are arranged after filling, still under the guard.
void TMannschaftsSeite::ZeilenAnzeigen()
{
    TWettkDef *w = AktWettk();
    if (!w || w->Art != TWettkArt::Mannschaftsspiel)
        return;
    m_anzeigen = true;
    for (int team : {1, 2}) {
        const TMannschaftDef &m = SpielMannschaft(*w, team);
        if (QLineEdit *bez = team == 1 ? EHeimMannschBez : EGastMannschBez)
            bez->setText(m.Name.left(50));
        if (QLineEdit *mf = team == 1 ? EHeimMannschaftsf : EGastMannschaftsf)
            mf->setText(m.Mannschaftsfuehrer);
    }
    for (int r = 1; r <= 20; ++r)
        ZeileAnzeigen(r);
    ZeilenAnordnen();
    m_anzeigen = false;
}

void TMannschaftsSeite::ZeilenAnordnen()
{
    TWettkDef *w = AktWettk();
    if (!w || w->Art != TWettkArt::Mannschaftsspiel)
        return;
    TWidgetKopfAnsicht a(this);
    SpielerzeilenAnordnen(a, *w, zoom());
}

// clear() does not emit textEdited, so FeldGeaendert is called by hand to carry the empty text
// into the slot. Edits that are already empty are skipped and cause no change.
void TMannschaftsSeite::ZeilenLeeren()
{
    for (int r = 1; r <= 20; ++r)
        for (int f = 0; f < 4; ++f) {
            QLineEdit *e = m_felder[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)];
            if (e->text().isEmpty())
                continue;
            e->clear();
            FeldGeaendert(r, static_cast<TSpielerFeld>(f), QString());
        }
}

void TMannschaftsSeite::ESpielerEnter(int zeile)
{
    if (zeile < 1 || zeile > 20)
        return;
    // Set before the callback, so GewaehlteZeile already returns the new row inside it.
    m_zeile = zeile;
    SpielerListeAnzeigen();
    if (ZeileGewaehlt)
        ZeileGewaehlt(zeile);
}

void TMannschaftsSeite::FeldGeaendert(int zeile, TSpielerFeld feld, const QString &text)
{
    TWettkDef *w = AktWettk();
    if (m_anzeigen || !w)
        return;
    // The slot is marked only if SpielerFeldSetzen reports success.
    if (SpielerFeldSetzen(*w, zeile, feld, text))
        geaendert();
}

// Lets SpielerGebdatumPruefen work on the slot's value with today's date and shows the text it
// returns. Only a text that differs from the edit counts as a change, so leaving an untouched
// field does not mark the slot.
void TMannschaftsSeite::EGebdatumValidate(int zeile)
{
    TWettkDef *w = AktWettk();
    QLineEdit *e = Feld(zeile, TSpielerFeld::Gebdatum);
    if (!w || !e)
        return;
    const QString t = SpielerGebdatumPruefen(*w, zeile, Uhr::heute());
    if (e->text() != t) {
        geaendert();
        m_anzeigen = true;
        e->setText(t);
        m_anzeigen = false;
    }
}

// Selects the row, then searches with the pass number and names held in the slot, not with the
// edit texts. Without a database, or for a player with Eingewechselt set, nothing is searched.
// After a hit the combined name is rebuilt before the row is redrawn.
void TMannschaftsSeite::EPassnrButtonClick(int zeile)
{
    TWettkDef *w = AktWettk();
    if (!w || !m_db || zeile < 1 || zeile > 20)
        return;
    ESpielerEnter(zeile);
    TSpielerDef *s = w->ListenSpieler(zeile);
    if (!s || s->Eingewechselt)
        return;
    // Called from a Qt signal, so an exception must end here as a message and not travel through
    // the event loop.
    try {
        if (SpielerAdresseSuchen(*m_db, s->Passnr, s->Name, s->Vorname, *s)) {
            SpielernameBilden(*w, *s);
            geaendert();
            ZeileAnzeigen(zeile);
        }
    } catch (const std::exception &f) {
        HinweisZeigen(QStringLiteral("Der Spieler konnte nicht gesucht werden."), QString::fromUtf8(f.what()));
    }
}

void TMannschaftsSeite::ENameClick(int zeile)
{
    ESpielerEnter(zeile);
    // The order matters: TimerModul must be known to exist before it is used below, and
    // ChipkarteVorhanden is asked only when the reader is in use.
    if (!ChipkarteOk || !TimerModul || !ChipkarteVorhanden())
        return;
    TimerModul->KarteWarten = true;
    TimerModul->Timer7.start();
}

// Ends the drag even when the move is refused. On success the selection follows the player to the
// target row, and the callback comes last so that it sees the redrawn page.
bool TMannschaftsSeite::ZeileAblegen(int von, int nach)
{
    TWettkDef *w = AktWettk();
    m_ziehZeile = 0;
    if (!w || !SpielerVerschieben(*w, von, nach))
        return false;
    geaendert();
    m_zeile = nach;
    ZeilenAnzeigen();
    if (ZeileGewaehlt)
        ZeileGewaehlt(nach);
    return true;
}

// Accepts a record only while the main list shows the ADRESSEN table and the target row is not
// locked. The range is tested before the lock, so SpielerZeileGesperrt gets rows 1 to 20 only.
bool TMannschaftsSeite::ListeAblegen(int nach)
{
    TWettkDef *w = AktWettk();
    IDatenliste &l = *Datenliste;
    if (!w || nach < 1 || nach > 20 || SpielerZeileGesperrt(*w, nach)
        || l.Tabelle() != QLatin1String("ADRESSEN"))
        return false;
    ESpielerEnter(nach);
    TSpielerDef *s = w->ListenSpieler(nach);
    if (!s)
        return false;
    AdresseNachSpieler(l.Gewaehlt(), *s);
    SpielernameBilden(*w, *s);
    geaendert();
    ZeileAnzeigen(nach);
    return true;
}

bool TMannschaftsSeite::MannschaftsfuehrerAblegen(int team, int von)
{
    TWettkDef *w = AktWettk();
    // One null test below thus covers a missing slot, a row outside 1 to 20 and a row without a
    // player.
    const TSpielerDef *s = w && von >= 1 && von <= 20 ? w->ListenSpieler(von) : nullptr;
    if (!s || (team != 1 && team != 2))
        return false;
    // The name is stored as text, so later edits of the player's row do not change the captain.
    const QString name = s->Spielername.text();
    SpielMannschaft(*w, team).Mannschaftsfuehrer = name;
    geaendert();
    m_anzeigen = true;
    if (QLineEdit *mf = team == 1 ? EHeimMannschaftsf : EGastMannschaftsf)
        mf->setText(name);
    m_anzeigen = false;
    m_ziehZeile = 0;
    return true;
}

void TMannschaftsSeite::EMannschEnter(int team)
{
    if (TWettkDef *w = AktWettk())
        MannschaftListeAnzeigen(SpielMannschaft(*w, team).Name);
}

void TMannschaftsSeite::EMannschBezChange(int team, const QString &text)
{
    TWettkDef *w = AktWettk();
    if (m_anzeigen || !w)
        return;
    // A window that sets this callback takes over the whole change, including the slot's changed
    // mark; the page writes the name itself only without it.
    if (MannschaftsnameGeaendert) {
        MannschaftsnameGeaendert(team, text);
    } else {
        SpielMannschaft(*w, team).Name = text;
        geaendert();
    }
}

void TMannschaftsSeite::EMannschaftsfChange(int team, const QString &text)
{
    TWettkDef *w = AktWettk();
    if (m_anzeigen || !w)
        return;
    SpielMannschaft(*w, team).Mannschaftsfuehrer = text;
    geaendert();
}

// Runs the command only with a slot and a selected row. Success redraws all rows, not just the
// selected one. The menu state is refreshed after a failure too.
bool TMannschaftsSeite::ZeilenBefehl(bool (*befehl)(TWettkDef &, int))
{
    TWettkDef *w = AktWettk();
    const bool ok = w && m_zeile > 0 && befehl(*w, m_zeile);
    if (ok) {
        geaendert();
        ZeilenAnzeigen();
    }
    PopupSpielerPopup();
    return ok;
}

void TMannschaftsSeite::RueckgaengigClick()
{
    TWettkDef *w = AktWettk();
    if (w && SpielerRueckgaengig(*w)) {
        geaendert();
        ZeilenAnzeigen();
    }
    PopupSpielerPopup();
}

// Cutting, deleting and pasting need an unlocked row, whereas copying is allowed on a locked one.
// Pasting also needs AblagePosition above 0, and undo a code from 1 to 3999. It ends by calling
// ZeileGewaehlt, so that callback must not call this method again or the two would recurse without
// end.
void TMannschaftsSeite::PopupSpielerPopup()
{
    TWettkDef *w = AktWettk();
    const bool frei = w && m_zeile > 0 && !SpielerZeileGesperrt(*w, m_zeile);
    MRueckg->setEnabled(w && Rueckgaengigcode > 0 && Rueckgaengigcode < 4000);
    for (QAction *a : {MSpielerAusschneiden, MSpielerLoeschen, MInhaltLoeschen})
        a->setEnabled(frei);
    MSpielerKopieren->setEnabled(w && m_zeile > 0);
    for (QAction *a : {MSpielerEinfuegen, MInhaltEinfuegen})
        a->setEnabled(frei && AblagePosition > 0);
    MBearbeitenWurfliste->setEnabled(w && m_zeile > 0);
    if (ZeileGewaehlt && m_zeile > 0)
        ZeileGewaehlt(m_zeile);
}

// Sorts the watched object into row edit, captain field or team name and dispatches from there.
// Most events are passed on so the edit still behaves normally; only drag and drop handling and
// the start of a drag are swallowed.
bool TMannschaftsSeite::eventFilter(QObject *o, QEvent *e)
{
    const int zeile = zeileVon(o);
    const int team = o && o == EHeimMannschaftsf ? 1 : o && o == EGastMannschaftsf ? 2 : 0;
    const bool bez = o && (o == EHeimMannschBez || o == EGastMannschBez);
    auto *edit = qobject_cast<QLineEdit *>(o);
    const bool name = edit && zeile > 0 && edit == Feld(zeile, TSpielerFeld::Name);
    switch (e->type()) {
    case QEvent::FocusIn:
        if (zeile > 0)
            ESpielerEnter(zeile);
        else if (bez)
            EMannschEnter(o == EHeimMannschBez ? 1 : 2);
        break;
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (name && m->button() == Qt::LeftButton) {
            ENameClick(zeile);
            TWettkDef *w = AktWettk();
            // A press merely arms the drag, and only on an unlocked row; the movement below
            // decides whether it becomes one.
            if (w && !SpielerZeileGesperrt(*w, zeile)) {
                m_ziehZeile = zeile;
                m_ziehStart = m->position().toPoint();
            }
        } else if (name && m->button() == Qt::RightButton) {
            PopupSpielerPopup();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_ziehZeile = 0;
        break;
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        // The distance is horizontal plus vertical travel: 6 and 4 pixels start a drag, 5 and 4 do
        // not, so a slightly shaky click remains a click.
        if (name && m_ziehZeile == zeile && (m->buttons() & Qt::LeftButton)
            && (m->position().toPoint() - m_ziehStart).manhattanLength() >= 10) {
            auto *drag = new QDrag(edit);
            auto *daten = new QMimeData;
            daten->setData(QLatin1String(SpielerzeileMime), QByteArray::number(zeile));
            drag->setMimeData(daten);
            // Disarmed before exec, which runs its own event loop until the drop, so further moves
            // cannot start a second drag.
            m_ziehZeile = 0;
            drag->exec(Qt::MoveAction);
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Both event types derive from QDropEvent, so one cast serves enter and move.
        auto *d = static_cast<QDropEvent *>(e);
        TWettkDef *w = AktWettk();
        bool annehmen = false;
        // A player row is welcome on any unlocked name except its own. Other drags must start
        // inside this application, since source() is null for foreign ones.
        if (name && w && !SpielerZeileGesperrt(*w, zeile))
            annehmen = istZeile(d->mimeData()) ? zeileAus(d->mimeData()) != zeile : d->source() != nullptr;
        else if (team > 0)
            annehmen = istZeile(d->mimeData()) || (d->source() && d->source() != o);
        if (annehmen)
            d->acceptProposedAction();
        else
            d->ignore();
        // Returned for refusals as well, so edits such as first name or team name do not fall back
        // to taking dropped text.
        return true;
    }
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        bool ok = false;
        // The row's mime format separates the two sources: with it a player is moved, without it
        // the main list's selected record is taken and the dragged content itself is ignored.
        if (name)
            ok = istZeile(d->mimeData()) ? ZeileAblegen(zeileAus(d->mimeData()), zeile) : ListeAblegen(zeile);
        else if (team > 0 && istZeile(d->mimeData()))
            ok = MannschaftsfuehrerAblegen(team, zeileAus(d->mimeData()));
        else if (team > 0)
            return QWidget::eventFilter(o, e);   // the edit takes the dragged text
        if (ok)
            d->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}
