// The appointments window, view 1: appointments and tasks of the club.
#include "club/aufgaben.h"
#include "club/aufgabenfelder.h"
#include "club/aufgabenlogik.h"
#include "club/feldbau.h"
#include "data/db/schema.h"

#include "data/db/termine.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Column numbers of GridTermin. Their order must match the heading list given to AufgabenListe in
// termineSeiteBauen, since termineAnzeigen fills the cells by these numbers: tsAufgabe is 4, the
// fifth heading.
enum TTerminSpalte { tsDatum, tsZeit, tsBeschreibung, tsText, tsAufgabe, tsErinnerung, tsSound, tsErledigt, tsErinnert };

} // namespace

// Builds the page from top to bottom: toolbar, drop-down panels, entry panel, grid. ScrollTermin
// must exist before the call. The signals are connected last, so building the page does not set
// off handlers whose widgets are not made yet.
void TAufgaben::termineSeiteBauen()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    l->addWidget(AufgabenKopfleiste(seite, QStringLiteral("Termine und Aufgaben")));

    auto *leiste = new QHBoxLayout;
    LDatumZeit = new QLabel(seite);
    LDatumZeit->setObjectName(QStringLiteral("LDatumZeit"));
    CGruppe = new QComboBox(seite);
    CGruppe->setObjectName(QStringLiteral("CGruppe"));
    CGruppe->setToolTip(QStringLiteral("meine Mannschaft"));
    CGruppe->setMinimumContentsLength(20);
    EGruppe = AufgabenKnopf(seite, "EGruppe", QStringLiteral("..."), QStringLiteral("Gruppen bzw. Mannschaften verwalten"));
    BtnTerminNeu = AufgabenKnopf(seite, "BtnTerminNeu", QStringLiteral("Neu"), QStringLiteral("neuer Termin"));
    BtnTerminLoeschen = AufgabenKnopf(seite, "BtnTerminLoeschen", QStringLiteral("Löschen"), QStringLiteral("Termin löschen"));
    BtnTermine = AufgabenKnopf(seite, "BtnTermine", QStringLiteral("Termine"), QStringLiteral("Termine anzeigen"));
    BtnAufgaben = AufgabenKnopf(seite, "BtnAufgaben", QStringLiteral("Aufgaben"), QStringLiteral("Aufgaben anzeigen"));
    LAnzeige = new QLabel(seite);
    LAnzeige->setObjectName(QStringLiteral("LAnzeige"));
    BtnKalender = AufgabenKnopf(seite, "BtnKalender", QStringLiteral("Kalender"), QStringLiteral("Kalender anzeigen"));
    BtnAufgabentext = AufgabenKnopf(seite, "BtnAufgabentext", QStringLiteral("Text"), QStringLiteral("Text zu einem Termin anzeigen"));
    BtnAlles = AufgabenKnopf(seite, "BtnAlles", QStringLiteral("Alles"), QStringLiteral("Alles anzeigen"));
    leiste->addWidget(LDatumZeit);
    leiste->addWidget(new QLabel(QStringLiteral("Gruppe:"), seite));
    for (QWidget *w : std::initializer_list<QWidget *>{CGruppe, EGruppe, BtnTerminNeu, BtnTerminLoeschen, BtnTermine,
                                                       BtnAufgaben, LAnzeige})
        leiste->addWidget(w);
    leiste->addStretch();
    for (QWidget *w : {BtnKalender, BtnAufgabentext, BtnAlles})
        leiste->addWidget(w);
    l->addLayout(leiste);

    // the drop-down panels under the toolbar, right-aligned
    auto *panels = new QHBoxLayout;
    panels->addStretch();
    PanelKalenderTermin = AufgabenPanel(seite, "PanelKalenderTermin", false);
    PanelAufgabentext = AufgabenPanel(seite, "PanelAufgabentext", true);
    auto *tl = new QVBoxLayout(PanelAufgabentext);
    LAufgabentextKopf = AufgabenKopfleiste(PanelAufgabentext, QStringLiteral("Aufgabe"));
    QLabel *textKopf = LAufgabentextKopf;
    tl->addWidget(textKopf);
    MAufgabentext = new QPlainTextEdit(PanelAufgabentext);
    MAufgabentext->setReadOnly(true);
    tl->addWidget(MAufgabentext);
    textKopf->installEventFilter(this);
    // A text edit gets its mouse events through its viewport, so the filter sits there; on the
    // edit itself it would miss them.
    MAufgabentext->viewport()->installEventFilter(this);
    panels->addWidget(PanelKalenderTermin);
    panels->addWidget(PanelAufgabentext);
    l->addLayout(panels);

    // entry panel
    PanelTermin = AufgabenPanel(seite, "PanelTermin", true);
    auto *g = new QGridLayout(PanelTermin);
    const TZeitfelder zeit = AufgabenZeitfelder(PanelTermin, QStringLiteral("Termin"));
    ETerminDatum = zeit.Datum;
    ETerminZeit = zeit.Zeit;
    BtnTerminZeitHoch = zeit.Hoch;
    BtnTerminZeitRunter = zeit.Runter;
    EBeschreibung = new QLineEdit(PanelTermin);
    EBeschreibung->setObjectName(QStringLiteral("EBeschreibung"));
    EBeschreibung->setMaxLength(50);
    MText = new QPlainTextEdit(PanelTermin);
    MText->setObjectName(QStringLiteral("MText"));
    feldbau::MemoBegrenzen(MText, Spaltenbreite(QStringLiteral("TERMIN"), QStringLiteral("TEXT")));
    CBAufgabe = new QCheckBox(QStringLiteral("Aufgabe"), PanelTermin);
    CBErinnerung = new QCheckBox(QStringLiteral("Erinnerung"), PanelTermin);
    CBSound = new QCheckBox(QStringLiteral("mit Sound"), PanelTermin);
    CBErledigt = new QCheckBox(QStringLiteral("Erledigt"), PanelTermin);
    AufgabenOkAbbrechen(PanelTermin, QStringLiteral("Termin"), BtnTerminOk, BtnTerminAbbrechen);
    g->addWidget(new QLabel(QStringLiteral("Datum:"), PanelTermin), 0, 0);
    g->addWidget(ETerminDatum, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zeit:"), PanelTermin), 0, 2);
    g->addLayout(zeit.Zeitleiste, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Beschreibung:"), PanelTermin), 1, 0);
    g->addWidget(EBeschreibung, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Text:"), PanelTermin), 2, 0);
    g->addWidget(MText, 2, 1, 1, 3);
    auto *unten = new QHBoxLayout;
    for (QCheckBox *c : {CBAufgabe, CBErinnerung, CBSound, CBErledigt})
        unten->addWidget(c);
    unten->addStretch();
    unten->addWidget(BtnTerminOk);
    unten->addWidget(BtnTerminAbbrechen);
    g->addLayout(unten, 3, 0, 1, 4);
    l->addWidget(PanelTermin);

    GridTermin = AufgabenListe(seite, "GridTerminView",
                               {QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Beschreibung"),
                                QStringLiteral("Text"), QStringLiteral("Aufgabe"), QStringLiteral("Erinnernung"),
                                QStringLiteral("Sound"), QStringLiteral("Erledigt"), QStringLiteral("Erinnert")});
    for (int s : {tsText, tsErinnerung, tsSound, tsErinnert})
        GridTermin->setColumnHidden(s, true);
    GridTermin->viewport()->installEventFilter(this);
    l->addWidget(GridTermin, 1);
    ScrollTermin->setWidget(seite);

    // menus
    PopupTermin = new QMenu(this);
    MNeu = PopupTermin->addAction(QStringLiteral("Neu"), this, &TAufgaben::TerminNeu);
    MNeu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    MNeu->setToolTip(QStringLiteral("neuer Eintrag"));
    MLoeschen = PopupTermin->addAction(QStringLiteral("Löschen"), this, &TAufgaben::TermineLoeschen);
    MLoeschen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    MAllesLoeschen = PopupTermin->addAction(QStringLiteral("Alles löschen"), this, &TAufgaben::TermineAllesLoeschen);
    MAendern = PopupTermin->addAction(QStringLiteral("Ändern"), this, &TAufgaben::TerminAendern);
    MErledigt = PopupTermin->addAction(QStringLiteral("Erledigt"), this, &TAufgaben::TerminErledigt);
    // An action that hangs only in a popup menu does not react to its shortcut. Adding the actions
    // to the grid too makes Ctrl+Ins and Ctrl+Del work while the menu is closed.
    for (QAction *a : PopupTermin->actions())
        GridTermin->addAction(a);
    PopupFilter = new QMenu(this);
    auto *termineMenue = new QMenu(this);
    auto *aufgabenMenue = new QMenu(this);
    // The number beside each text is the filter kind handed to TerminfilterWaehlen: 1 to 3 for
    // appointments, 11 to 13 for tasks. BtnAlles uses 0.
    const std::pair<const char *, int> termine[] = {{"kommende Termine", 3}, {"verstrichene Termine", 2}, {"alle Termine", 1}};
    const std::pair<const char *, int> aufgaben[] = {
        {"unerledigte Aufgaben", 13}, {"erledigte Aufgaben", 12}, {"alle Aufgaben", 11}};
    for (const auto &[text, art] : termine) {
        // A plain copy, since a structured binding cannot be captured by a lambda before C++20.
        const int a = art;
        QAction *e = termineMenue->addAction(QString::fromUtf8(text), this, [this, a] { TerminfilterWaehlen(a); });
        PopupFilter->addAction(e);
    }
    for (const auto &[text, art] : aufgaben) {
        const int a = art;
        QAction *e = aufgabenMenue->addAction(QString::fromUtf8(text), this, [this, a] { TerminfilterWaehlen(a); });
        PopupFilter->addAction(e);
    }
    BtnTermine->setMenu(termineMenue);
    BtnTermine->setPopupMode(QToolButton::InstantPopup);
    BtnAufgaben->setMenu(aufgabenMenue);
    BtnAufgaben->setPopupMode(QToolButton::InstantPopup);

    connect(GridTermin, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupTermin->popup(GridTermin->viewport()->mapToGlobal(p));
    });
    connect(GridTermin, &QTableWidget::cellDoubleClicked, this, [this] { TerminAendern(); });
    // Only the new row of the four signal arguments is taken. It is -1 when the grid has no
    // current cell, hence the range check before m_termine is read.
    connect(GridTermin, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        BtnAufgabentext->setEnabled(zeile >= 0 && zeile < m_termine.size() && !m_termine[zeile].Text.isEmpty());
    });
    connect(EGruppe, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Aufgabengruppe"), CGruppe); });
    connect(CGruppe, &QComboBox::currentIndexChanged, this, [this] {
        // the list follows the group shown
        m_termine.clear();
        // m_termine is emptied first, so a failed load leaves an empty grid and not the rows of
        // the group shown before.
        datenbankFehler([this] { m_termine = TermineLaden(*m_db, CGruppe->currentText()); });
        termineAnzeigen();
        TerminFilterSetzen(AnsichtDatumTermine, 0);
    });
    connect(BtnTerminNeu, &QToolButton::clicked, this, &TAufgaben::TerminNeu);
    connect(BtnTerminLoeschen, &QToolButton::clicked, this, &TAufgaben::TermineLoeschen);
    connect(BtnAlles, &QToolButton::clicked, this, [this] { TerminfilterWaehlen(0); });
    connect(BtnKalender, &QToolButton::clicked, this, &TAufgaben::KalenderUmschalten);
    connect(BtnAufgabentext, &QToolButton::clicked, this, &TAufgaben::TerminTextZeigen);
    connect(BtnTerminOk, &QPushButton::clicked, this, &TAufgaben::TerminOk);
    connect(BtnTerminAbbrechen, &QPushButton::clicked, this, &TAufgaben::TerminPanelSchliessen);
    connect(BtnTerminZeitHoch, &QToolButton::pressed, this, [this] { ZeitTasteGedrueckt(1); });
    connect(BtnTerminZeitRunter, &QToolButton::pressed, this, [this] { ZeitTasteGedrueckt(2); });
    for (QToolButton *b : {BtnTerminZeitHoch, BtnTerminZeitRunter})
        connect(b, &QToolButton::released, this, &TAufgaben::ZeitTasteLosgelassen);
}

// Sorts by date, then time. The sort is stable: rows with the same date and time keep their order.
// Rows may move, so an index such as m_zeile must not be kept across the call.
void TAufgaben::termineOrdnen()
{
    std::stable_sort(m_termine.begin(), m_termine.end(), [](const TTerminZeile &a, const TTerminZeile &b) {
        return a.Datum != b.Datum ? a.Datum < b.Datum : a.Zeit < b.Zeit;
    });
}

// Refills the grid from m_termine, after which grid row n shows m_termine[n]. The filter hides
// rows and does not leave them out, because the other methods use a grid row directly as list
// index. Needed after a change to the list.
void TAufgaben::termineAnzeigen()
{
    GridTermin->setRowCount(0);
    GridTermin->setRowCount(static_cast<int>(m_termine.size()));
    for (int n = 0; n < m_termine.size(); ++n) {
        const TTerminZeile &z = m_termine[n];
        GridTermin->setItem(n, tsDatum, AufgabenZelle(z.Datum.toString(QStringLiteral("dd.MM.yyyy"))));
        GridTermin->setItem(n, tsZeit, AufgabenZelle(z.Zeit.toString(QStringLiteral("hh:mm"))));
        GridTermin->setItem(n, tsBeschreibung, AufgabenZelle(z.Beschreibung));
        GridTermin->setItem(n, tsText, AufgabenZelle(z.Text));
        GridTermin->setItem(n, tsAufgabe, AufgabenHaken(z.Aufgabe));
        GridTermin->setItem(n, tsErinnerung, AufgabenHaken(z.Erinnerung));
        GridTermin->setItem(n, tsSound, AufgabenHaken(z.Sound));
        GridTermin->setItem(n, tsErledigt, AufgabenHaken(z.Erledigt));
        GridTermin->setItem(n, tsErinnert, AufgabenHaken(z.Erinnert));
    }
    filterAnwenden();
}

bool TAufgaben::TerminSichtbar(int zeile) const
{
    return zeile >= 0 && zeile < GridTermin->rowCount() && !GridTermin->isRowHidden(zeile);
}

// Shows or hides each row by the stored day and flags; with m_filterAn off every row shows. The
// clock is read once so that all rows are judged by the same moment.
void TAufgaben::filterAnwenden()
{
    const QDateTime jetzt = Uhr::jetzt();
    for (int n = 0; n < m_termine.size(); ++n) {
        // The leading :: picks the free function; without it the member of the same name, which
        // takes only a row, would be found and the call would not compile.
        const bool zeigen = !m_filterAn || ::TerminSichtbar(m_termine[n], m_filterTag, m_filterFlags, jetzt, TerminFolgend);
        GridTermin->setRowHidden(n, !zeigen);
    }
}

// Keeping the filter in members lets termineAnzeigen apply it again after each refill. Setting one
// also ends the unfiltered state that TerminNeu brings about.
void TAufgaben::TerminFilterSetzen(const QDate &tag, int flags)
{
    m_filterTag = tag;
    m_filterFlags = flags;
    m_filterAn = true;
    filterAnwenden();
}

// Turns a filter kind into what filterAnwenden needs: its flags and its day, which is today or,
// where the kind uses none, an invalid date. The toolbar label names the kind chosen.
void TAufgaben::TerminfilterWaehlen(int art)
{
    Terminfilterart = art;
    LAnzeige->setText(TextUebersetzen(QStringLiteral("Fenster"), TerminFilterName(art)));
    TerminFilterSetzen(TerminFilterMitTag(art) ? Uhr::heute() : QDate(), TerminFlags(art, false, AufgabeVerstrichen));
}

// Adds an empty row to the list and the grid and opens the entry panel on it. Nothing is stored
// until TerminOk; TerminPanelSchliessen takes the row out again if the entry is given up.
void TAufgaben::TerminNeu()
{
    if (!PanelTermin->isHidden())
        return;
    // With the filter on, the blank row could be hidden at once.
    m_filterAn = false;
    TTerminZeile z;
    z.Datum = AnsichtDatumTermine;
    z.Zeit = Uhr::jetzt().time();
    m_termine.append(z);
    termineAnzeigen();
    // The new row is the last one, because the list is not sorted until TerminOk. The current cell
    // is set after the refill, which drops it.
    m_zeile = static_cast<int>(m_termine.size()) - 1;
    GridTermin->setCurrentCell(m_zeile, tsDatum);
    NeueZeile = true;
    ETerminDatum->setDate(z.Datum);
    ETerminZeit->setTime(z.Zeit);
    EBeschreibung->clear();
    MText->clear();
    for (QCheckBox *c : {CBAufgabe, CBErinnerung, CBSound, CBErledigt})
        c->setChecked(false);
    PanelTermin->show();
    ETerminDatum->setFocus();
}

// Loads the focused row into the entry panel. NeueZeile stays false here, so TerminOk keeps a
// group the row already has, and a cancelled change leaves the list as it was.
void TAufgaben::TerminAendern()
{
    if (!PanelTermin->isHidden())
        return;
    const int zeile = fokusZeile(GridTermin);
    if (zeile < 0)
        return;
    m_zeile = zeile;
    const TTerminZeile &z = m_termine[zeile];
    // The field would ignore an invalid date or time and go on showing the previous entry's value,
    // so today and 00:00 take its place.
    ETerminDatum->setDate(z.Datum.isValid() ? z.Datum : Uhr::heute());
    ETerminZeit->setTime(z.Zeit.isValid() ? z.Zeit : QTime(0, 0));
    EBeschreibung->setText(z.Beschreibung);
    MText->setPlainText(z.Text);
    CBAufgabe->setChecked(z.Aufgabe);
    CBErinnerung->setChecked(z.Erinnerung);
    CBSound->setChecked(z.Sound);
    CBErledigt->setChecked(z.Erledigt);
    PanelTermin->show();
    ETerminDatum->setFocus();
}

// Checks the input, stores it and only then changes m_termine. A refused entry or a database
// failure leaves the panel open with what was typed and the list as it was.
void TAufgaben::TerminOk()
{
    if (m_zeile < 0 || m_zeile >= m_termine.size())
        return TerminPanelSchliessen();
    const auto verweigern = [this] {
        EBeschreibung->setFocus();
        EBeschreibung->selectAll();
    };
    const QString beschreibung = EBeschreibung->text().trimmed();
    if (!ETerminDatum->date().isValid() || beschreibung.isEmpty())
        return verweigern();
    TTerminZeile z = m_termine[m_zeile];
    // a new row goes under the group shown; a changed row keeps its own group and its key
    const QString gruppe = NeueZeile || z.Gruppe.isEmpty() ? CGruppe->currentText() : z.Gruppe;
    // the description names a row within its group: a second one is refused, also on a change
    bool vorhanden = false;
    // datenbankFehler returns true when the work went through, in spite of its name. On false,
    // vorhanden has no meaning, so the entry stops here.
    if (!datenbankFehler([&] {
            vorhanden = TerminVorhanden(*m_db, NeueZeile ? CGruppe->currentText() : gruppe, beschreibung, z.Id);
        }))
        return;
    if (vorhanden)
        return verweigern();
    z.Gruppe = gruppe;
    z.Datum = ETerminDatum->date();
    // Seconds are cut off: TerminNeu starts from the current time, so 14:37:52 is stored as
    // 14:37:00.
    z.Zeit = QTime(ETerminZeit->time().hour(), ETerminZeit->time().minute());
    z.Beschreibung = beschreibung;
    z.Text = MText->toPlainText();
    z.Aufgabe = CBAufgabe->isChecked();
    z.Erinnerung = CBErinnerung->isChecked();
    z.Sound = CBSound->isChecked();
    z.Erledigt = CBErledigt->isChecked();
    if (NeueZeile)
        z.Erinnert = false;
    int id = 0;
    // An id of 0 counts as a failed save, since 0 marks a row that is not in the database.
    if (!datenbankFehler([&] { id = TerminSpeichern(*m_db, z); }) || id == 0)
        return;   // the panel stays open with the input
    z.Id = id;
    m_termine[m_zeile] = z;
    // Cleared before closing, as TerminPanelSchliessen would otherwise take the row just stored
    // for an abandoned one and remove it.
    NeueZeile = false;
    TerminPanelSchliessen();
    // Sorting waits until the panel has closed and m_zeile is -1, because it moves rows. The
    // refill then applies the filter, so a saved row that does not match it disappears from view.
    termineOrdnen();
    m_filterAn = true;
    termineAnzeigen();
}

// Ends an entry, cancelled or stored, and does nothing if none is open. Only a row still marked
// NeueZeile is removed. The filter that TerminNeu switched off comes on again here.
void TAufgaben::TerminPanelSchliessen()
{
    if (PanelTermin->isHidden())
        return;
    PanelTermin->hide();
    m_zeitTimer.stop();
    if (NeueZeile && m_zeile >= 0 && m_zeile < m_termine.size()) {
        m_termine.removeAt(m_zeile);
        termineAnzeigen();
    }
    NeueZeile = false;
    m_zeile = -1;
    m_filterAn = true;
    filterAnwenden();
}

// Flips the done mark of the focused row without the entry panel. The changed copy goes into the
// list only after the save went through. A row with Id 0, such as one still being entered, is
// skipped.
void TAufgaben::TerminErledigt()
{
    const int zeile = fokusZeile(GridTermin);
    if (zeile < 0 || m_termine[zeile].Id == 0)
        return;
    TTerminZeile z = m_termine[zeile];
    z.Erledigt = !z.Erledigt;
    if (datenbankFehler([&] { TerminSpeichern(*m_db, z); })) {
        m_termine[zeile] = z;
        termineAnzeigen();
    }
}

// Deletes one row, whose index must be valid. A row with Id 0 exists only in memory and skips the
// database; if the database fails, the row stays. Later rows move up by one: after index 2 goes,
// old row 5 is row 4. The grid is left to the caller.
void TAufgaben::terminLoeschen(int zeile)
{
    if (m_termine[zeile].Id != 0 && !datenbankFehler([&] { TerminDatensatzLoeschen(*m_db, m_termine[zeile].Id); }))
        return;
    m_termine.removeAt(zeile);
}

// Gives zeilenLoeschen a question naming the row's description and the delete step. The grid is
// refilled afterwards because terminLoeschen touches only m_termine.
void TAufgaben::TermineLoeschen()
{
    zeilenLoeschen(
        GridTermin,
        [this](int zeile) {
            return TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Termin")) + QLatin1Char(' ')
                   + m_termine[zeile].Beschreibung + QLatin1Char(' ')
                   + TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("wirklich löschen ?"));
        },
        [this](int zeile) { terminLoeschen(zeile); }, QString());
    termineAnzeigen();
}

// Same path as TermineLoeschen, with one fixed question text in place of one built per row.
void TAufgaben::TermineAllesLoeschen()
{
    zeilenLoeschen(GridTermin, {}, [this](int zeile) { terminLoeschen(zeile); },
                   TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("ausgewählte Termine wirklich löschen ?")));
    termineAnzeigen();
}

// Works as a switch: an open panel closes, a closed one opens. The text is put in on opening; with
// no focused row the panel opens empty.
void TAufgaben::TerminTextZeigen()
{
    if (!PanelAufgabentext->isHidden()) {
        PanelAufgabentext->hide();
        return;
    }
    const int zeile = fokusZeile(GridTermin);
    MAufgabentext->setPlainText(zeile >= 0 ? m_termine[zeile].Text : QString());
    PanelAufgabentext->show();
}
