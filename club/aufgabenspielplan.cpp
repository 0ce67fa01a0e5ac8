// The appointments window, view 2: the match schedule of the club's teams.
#include "club/aufgaben.h"
#include "club/aufgabenfelder.h"
#include "club/aufgabenlogik.h"

#include "data/db/termine.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/uebersetzung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString hinweis(const char *text)
{
    // The literals contain umlauts, so they are decoded as UTF-8 before the translation lookup.
    return TextUebersetzen(QStringLiteral("Hinweis"), QString::fromUtf8(text));
}

} // namespace

// Builds the page from top to bottom: header bar, toolbar, calendar panel, edit panel, grid and
// context menu. The signals are connected last, when the widgets their handlers touch exist; a
// change of CMannschaft, for example, runs SpielplanLadenZeigen, which needs PanelSpielplan and
// GridSpielplan.
void TAufgaben::spielplanSeiteBauen()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    l->addWidget(AufgabenKopfleiste(seite, QStringLiteral("Spielplan")));

    auto *leiste = new QHBoxLayout;
    LSpielplanDatum = new QLabel(seite);
    LSpielplanDatum->setObjectName(QStringLiteral("LSpielplanDatum"));
    CMannschaft = new QComboBox(seite);
    CMannschaft->setObjectName(QStringLiteral("CMannschaft"));
    CMannschaft->setToolTip(QStringLiteral("Spielermannschaft auswählen"));
    CMannschaft->setMinimumContentsLength(20);
    EMannschaft = AufgabenKnopf(seite, "EMannschaft", QStringLiteral("..."), QString());
    BtnSpielplanNeu = AufgabenKnopf(seite, "BtnSpielplanNeu", QStringLiteral("Neu"), QStringLiteral("neuer Eintrag"));
    BtnSpielplanLoeschen = AufgabenKnopf(seite, "BtnSpielplanLoeschen", QStringLiteral("Löschen"), QStringLiteral("Eintrag löschen"));
    BtnSpielplanKalender = AufgabenKnopf(seite, "BtnSpielplanKalender", QStringLiteral("Kalender"), QStringLiteral("Kalender anzeigen"));
    leiste->addWidget(LSpielplanDatum);
    leiste->addWidget(new QLabel(QStringLiteral("Mannschaft:"), seite));
    // The list type is spelled out because the elements have different widget types, from which no
    // common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{CMannschaft, EMannschaft, BtnSpielplanNeu, BtnSpielplanLoeschen})
        leiste->addWidget(w);
    leiste->addStretch();
    leiste->addWidget(BtnSpielplanKalender);
    l->addLayout(leiste);

    auto *panels = new QHBoxLayout;
    panels->addStretch();
    PanelKalenderSpielplan = AufgabenPanel(seite, "PanelKalenderSpielplan", false);
    panels->addWidget(PanelKalenderSpielplan);
    l->addLayout(panels);

    PanelSpielplan = AufgabenPanel(seite, "PanelSpielplan", true);
    auto *g = new QGridLayout(PanelSpielplan);
    // The struct only carries the pointers over into the members. Its layout needs no member, as
    // the grid below takes it over.
    const TZeitfelder zeit = AufgabenZeitfelder(PanelSpielplan, QStringLiteral("Spiel"));
    ESpielDatum = zeit.Datum;
    ESpielZeit = zeit.Zeit;
    BtnSpielZeitHoch = zeit.Hoch;
    BtnSpielZeitRunter = zeit.Runter;
    ESpielMannschaft = new QLineEdit(PanelSpielplan);
    ESpielMannschaft->setObjectName(QStringLiteral("ESpielMannschaft"));
    // The same 50 characters to which SpielplanAusImport cuts team and guest.
    ESpielMannschaft->setMaxLength(50);
    ESpielGast = new QLineEdit(PanelSpielplan);
    ESpielGast->setObjectName(QStringLiteral("ESpielGast"));
    ESpielGast->setMaxLength(50);
    CBHeimspiel = new QCheckBox(QStringLiteral("Heimspiel"), PanelSpielplan);
    CBVorrunde = new QCheckBox(QStringLiteral("Vorrunde"), PanelSpielplan);
    AufgabenOkAbbrechen(PanelSpielplan, QStringLiteral("Spiel"), BtnSpielOk, BtnSpielAbbrechen);
    g->addWidget(new QLabel(QStringLiteral("Datum:"), PanelSpielplan), 0, 0);
    g->addWidget(ESpielDatum, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zeit:"), PanelSpielplan), 0, 2);
    g->addLayout(zeit.Zeitleiste, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Mannschaft:"), PanelSpielplan), 1, 0);
    g->addWidget(ESpielMannschaft, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Gast:"), PanelSpielplan), 1, 2);
    g->addWidget(ESpielGast, 1, 3);
    auto *unten = new QHBoxLayout;
    unten->addWidget(CBHeimspiel);
    unten->addWidget(CBVorrunde);
    unten->addStretch();
    unten->addWidget(BtnSpielOk);
    unten->addWidget(BtnSpielAbbrechen);
    g->addLayout(unten, 2, 0, 1, 4);
    l->addWidget(PanelSpielplan);

    GridSpielplan = AufgabenListe(seite, "GridSpielplanView", SpielplanSpalten());
    // Mouse events over the cells go to the viewport, not to the table itself, so the filter has
    // to sit there.
    GridSpielplan->viewport()->installEventFilter(this);
    l->addWidget(GridSpielplan, 1);
    // The page was created without a parent; the scroll area takes ownership of it here.
    ScrollSpielplan->setWidget(seite);

    PopupSpielplan = new QMenu(this);
    MSpNeu = PopupSpielplan->addAction(QStringLiteral("Neu"), this, &TAufgaben::SpielNeu);
    MSpNeu->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Insert));
    MSpNeu->setToolTip(QStringLiteral("neuer Eintrag"));
    MSpAendern = PopupSpielplan->addAction(QStringLiteral("Ändern"), this, &TAufgaben::SpielAendern);
    MSpAusschneiden = PopupSpielplan->addAction(QStringLiteral("Ausschneiden"), this, &TAufgaben::SpielAusschneiden);
    MSpAusschneiden->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    MSpAusschneiden->setToolTip(QStringLiteral("Ausschneiden|Markiertes Objekt in die Zwischenablage verschieben"));
    MSpKopieren = PopupSpielplan->addAction(QStringLiteral("Kopieren"), this, &TAufgaben::SpielKopieren);
    MSpKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    MSpKopieren->setToolTip(QStringLiteral("Markierung in die Zwischenablage kopieren"));
    MSpEinfuegen = PopupSpielplan->addAction(QStringLiteral("Einfügen"), this, &TAufgaben::SpielEinfuegen);
    MSpEinfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    MSpEinfuegen->setToolTip(QStringLiteral("aus der Zwischenablage holen"));
    MSpLoeschen = PopupSpielplan->addAction(QStringLiteral("Löschen"), this, &TAufgaben::SpieleLoeschen);
    MSpLoeschen->setShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Delete));
    MSpAllesLoeschen = PopupSpielplan->addAction(QStringLiteral("Alles löschen"), this, &TAufgaben::SpieleAllesLoeschen);
    MSpExportieren = PopupSpielplan->addAction(QStringLiteral("Exportieren..."), this, [this] { SpielplanExportieren(); });
    MSpImportieren = PopupSpielplan->addAction(QStringLiteral("Importieren..."), this, &TAufgaben::SpielplanImportierenClick);
    // The actions are added to the grid as well, because the shortcuts of a mere popup menu would
    // not fire. A shortcut reaches its handler without the menu opening, which is why the handlers
    // check the focused row or the clipboard themselves.
    for (QAction *a : PopupSpielplan->actions())
        GridSpielplan->addAction(a);
    connect(PopupSpielplan, &QMenu::aboutToShow, this, &TAufgaben::PopupSpielplanAktualisieren);
    connect(GridSpielplan, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        PopupSpielplan->popup(GridSpielplan->viewport()->mapToGlobal(p));
    });
    // The lambda drops the row and column of the signal; SpielAendern asks for the focused row,
    // which the double click has just set.
    connect(GridSpielplan, &QTableWidget::cellDoubleClicked, this, [this] { SpielAendern(); });
    connect(CMannschaft, &QComboBox::currentIndexChanged, this, &TAufgaben::SpielplanLadenZeigen);
    connect(EMannschaft, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Mannschaft"), CMannschaft); });
    connect(BtnSpielplanNeu, &QToolButton::clicked, this, &TAufgaben::SpielNeu);
    connect(BtnSpielplanLoeschen, &QToolButton::clicked, this, &TAufgaben::SpieleLoeschen);
    connect(BtnSpielplanKalender, &QToolButton::clicked, this, &TAufgaben::KalenderUmschalten);
    connect(BtnSpielOk, &QPushButton::clicked, this, &TAufgaben::SpielOk);
    connect(BtnSpielAbbrechen, &QPushButton::clicked, this, &TAufgaben::SpielPanelSchliessen);
    // Pressed and released are connected instead of clicked, so that holding a button down can be
    // told from letting go. The number tells the shared handler which button it was.
    connect(BtnSpielZeitHoch, &QToolButton::pressed, this, [this] { ZeitTasteGedrueckt(3); });
    connect(BtnSpielZeitRunter, &QToolButton::pressed, this, [this] { ZeitTasteGedrueckt(4); });
    for (QToolButton *b : {BtnSpielZeitHoch, BtnSpielZeitRunter})
        connect(b, &QToolButton::released, this, &TAufgaben::ZeitTasteLosgelassen);
}

// Rebuilds the grid so that grid row n shows m_spiele[n]. The other methods use a grid row
// directly as an index into m_spiele, so they call this after changing the list.
void TAufgaben::spieleAnzeigen()
{
    // Going through zero rows discards the old cells together with selection and current cell.
    // Callers that want a row focused have to set it again afterwards.
    GridSpielplan->setRowCount(0);
    GridSpielplan->setRowCount(static_cast<int>(m_spiele.size()));
    for (int n = 0; n < m_spiele.size(); ++n) {
        const TSpielZeile &z = m_spiele[n];
        GridSpielplan->setItem(n, 0, AufgabenZelle(z.Datum.toString(QStringLiteral("dd.MM.yyyy"))));
        GridSpielplan->setItem(n, 1, AufgabenZelle(z.Zeit.toString(QStringLiteral("hh:mm"))));
        GridSpielplan->setItem(n, 2, AufgabenZelle(z.Mannschaft));
        GridSpielplan->setItem(n, 3, AufgabenZelle(z.Gast));
        GridSpielplan->setItem(n, 4, AufgabenHaken(z.Heimspiel));
        GridSpielplan->setItem(n, 5, AufgabenHaken(z.Vorrunde));
    }
}

// Sorts by date, then time, and returns the first row of that team on that day, or -1. A match at
// 15:00 comes before one at 18:00 on the same day, and equal entries keep their order. The grid is
// not refreshed here, and row numbers taken before the call no longer hold.
int TAufgaben::spieleSortieren(const QString &mannschaft, const QDate &datum)
{
    std::stable_sort(m_spiele.begin(), m_spiele.end(), [](const TSpielZeile &a, const TSpielZeile &b) {
        return a.Datum != b.Datum ? a.Datum < b.Datum : a.Zeit < b.Zeit;
    });
    for (int n = 0; n < m_spiele.size(); ++n)
        if (m_spiele[n].Mannschaft == mannschaft && m_spiele[n].Datum == datum)
            return n;
    return -1;
}

void TAufgaben::SpielplanLadenZeigen()
{
    // Has to come before the list is replaced: closing removes an unsaved new row by its index,
    // which would hit a loaded match if the new list were already in place.
    SpielPanelSchliessen();
    m_spiele.clear();
    // The list was emptied beforehand, so a failed load shows an empty grid rather than the
    // matches of the previous team.
    datenbankFehler([this] { m_spiele = SpielplanLaden(*m_db, CMannschaft->currentText()); });
    spieleAnzeigen();
}

// Adds a draft row to the list and the grid and opens the panel on it. Nothing is stored yet:
// SpielOk writes the entry, and SpielPanelSchliessen takes the draft out again as long as
// NeueZeile is set.
void TAufgaben::SpielNeu()
{
    // While the panel is open, m_spielZeile and m_spielAlt belong to that edit, and a second one
    // would overwrite them.
    if (!PanelSpielplan->isHidden())
        return;
    TSpielZeile z;
    z.Datum = AnsichtDatumSpielplan;
    z.Zeit = Uhr::jetzt().time();
    // The entry for all teams is no team name, so the field starts empty and SpielOk insists on
    // one being typed.
    z.Mannschaft = CMannschaft->currentText() == TerminGruppeAlle ? QString() : CMannschaft->currentText();
    z.Heimspiel = z.Vorrunde = true;
    m_spiele.append(z);
    spieleAnzeigen();
    m_spielZeile = static_cast<int>(m_spiele.size()) - 1;
    GridSpielplan->setCurrentCell(m_spielZeile, 0);
    NeueZeile = true;
    // An empty old row means there is no stored entry to replace; SpielOk hands its team and date
    // to the save call.
    m_spielAlt = TSpielZeile{};
    ESpielDatum->setDate(z.Datum);
    ESpielZeit->setTime(z.Zeit);
    ESpielMannschaft->setText(z.Mannschaft);
    ESpielGast->clear();
    CBHeimspiel->setChecked(true);
    CBVorrunde->setChecked(true);
    PanelSpielplan->show();
    ESpielDatum->setFocus();
}

void TAufgaben::SpielAendern()
{
    if (!PanelSpielplan->isHidden())
        return;
    const int zeile = fokusZeile(GridSpielplan);
    if (zeile < 0)
        return;
    m_spielZeile = zeile;
    const TSpielZeile &z = m_spiele[zeile];
    // Team and date identify the stored entry and both can be edited, so the old values are kept
    // for SpielOk to find it again.
    m_spielAlt = z;
    // QDateEdit and QTimeEdit ignore invalid values, so without a substitute the panel would still
    // show what the previous edit left in it.
    ESpielDatum->setDate(z.Datum.isValid() ? z.Datum : Uhr::heute());
    ESpielZeit->setTime(z.Zeit.isValid() ? z.Zeit : QTime(0, 0));
    ESpielMannschaft->setText(z.Mannschaft);
    ESpielGast->setText(z.Gast);
    CBHeimspiel->setChecked(z.Heimspiel);
    CBVorrunde->setChecked(z.Vorrunde);
    PanelSpielplan->show();
    ESpielDatum->setFocus();
}

// Checks the input, stores it and only then changes the list. Whenever input or database refuse,
// the method returns with the panel still open, so the entry can be corrected or cancelled.
void TAufgaben::SpielOk()
{
    if (m_spielZeile < 0 || m_spielZeile >= m_spiele.size())
        return SpielPanelSchliessen();
    // Puts the cursor on the date, since for a day already taken the date is what has to change.
    const auto verweigern = [this] {
        ESpielDatum->setFocus();
        ESpielDatum->selectAll();
    };
    TSpielZeile z;
    z.Datum = ESpielDatum->date();
    // Rebuilt from hour and minute because the field shows no seconds but may hold them: SpielNeu
    // fills in the clock time, so 18:45:37 is stored as 18:45.
    z.Zeit = QTime(ESpielZeit->time().hour(), ESpielZeit->time().minute());
    z.Mannschaft = ESpielMannschaft->text().trimmed();
    z.Gast = ESpielGast->text().trimmed();
    z.Heimspiel = CBHeimspiel->isChecked();
    z.Vorrunde = CBVorrunde->isChecked();
    if (!z.Datum.isValid() || !ESpielZeit->time().isValid())
        return verweigern();
    if (z.Mannschaft.isEmpty()) {
        ESpielMannschaft->setFocus();
        return;
    }
    bool vorhanden = false;
    // datenbankFehler is true when the work went through, despite its name. Only a new entry is
    // looked up in advance; an edited one that keeps its day would find itself.
    if (NeueZeile && !datenbankFehler([&] { vorhanden = SpielplanEintragVorhanden(*m_db, z.Mannschaft, z.Datum); }))
        return;
    if (vorhanden)
        return verweigern();
    // a change onto a day its team already plays is refused as well
    bool gespeichert = false;
    if (!datenbankFehler([&] { gespeichert = SpielplanEintragSpeichern(*m_db, z, m_spielAlt.Mannschaft, m_spielAlt.Datum); }))
        return;
    if (!gespeichert)
        return verweigern();
    m_spiele[m_spielZeile] = z;
    // Must be cleared before closing, or SpielPanelSchliessen would take the row just saved for a
    // draft and remove it.
    NeueZeile = false;
    SpielPanelSchliessen();
    // Sorting waits until the panel is closed, because it moves rows and m_spielZeile would point
    // at another match. The returned row is focused after the rebuild, which drops the current
    // cell.
    const int platz = spieleSortieren(z.Mannschaft, z.Datum);
    spieleAnzeigen();
    if (platz >= 0)
        GridSpielplan->setCurrentCell(platz, 0);
}

// Serves both the cancel button and the end of a successful save; NeueZeile tells them apart for a
// new row. With the panel already hidden it does nothing, so SpielplanLadenZeigen can call it at
// any time.
void TAufgaben::SpielPanelSchliessen()
{
    // isHidden reports the panel's own state. isVisible would also be false while the window or
    // page around an open panel is not shown.
    if (PanelSpielplan->isHidden())
        return;
    PanelSpielplan->hide();
    // Keeps the timer from running on once the time buttons are hidden.
    m_zeitTimer.stop();
    if (NeueZeile && m_spielZeile >= 0 && m_spielZeile < m_spiele.size()) {
        m_spiele.removeAt(m_spielZeile);
        spieleAnzeigen();
    }
    NeueZeile = false;
    m_spielZeile = -1;
}

// Deletes from the database first and from the list only if that worked, so a failure leaves the
// row in place. The following rows move up by one: after row 2 is gone, the former row 5 is row 4.
// The index must be valid, and the caller refreshes the grid.
void TAufgaben::spielLoeschen(int zeile)
{
    const TSpielZeile &z = m_spiele[zeile];
    if (!datenbankFehler([&] { SpielplanEintragLoeschen(*m_db, z.Mannschaft, z.Datum); }))
        return;
    m_spiele.removeAt(zeile);
}

void TAufgaben::SpieleLoeschen()
{
    // Supplies a question for the single row and leaves the common question empty;
    // SpieleAllesLoeschen does the reverse. The grid is rebuilt once at the end, not after each
    // deletion.
    zeilenLoeschen(GridSpielplan, [](int) { return hinweis("Eintrag wirklich löschen ?"); },
                   [this](int zeile) { spielLoeschen(zeile); }, QString());
    spieleAnzeigen();
}

void TAufgaben::SpieleAllesLoeschen()
{
    // In spite of the method's name, the question speaks of the selected records, and the menu
    // offers this from two selected rows on.
    zeilenLoeschen(GridSpielplan, {}, [this](int zeile) { spielLoeschen(zeile); },
                   hinweis("ausgewählte Datensätze wirklich löschen ?"));
    spieleAnzeigen();
}

void TAufgaben::PopupSpielplanAktualisieren()
{
    // Cut and copy work on the focused row, the delete entries on the selected rows, so the two
    // are determined separately.
    const bool fokus = fokusZeile(GridSpielplan) >= 0;
    const auto markiert = auswahl(GridSpielplan).size();
    MSpAusschneiden->setEnabled(fokus);
    MSpKopieren->setEnabled(fokus);
    MSpEinfuegen->setEnabled(SpielplanAblage.Voll);
    MSpLoeschen->setEnabled(markiert >= 1);
    MSpAllesLoeschen->setEnabled(markiert >= 2);
}

void TAufgaben::SpielKopieren()
{
    const int zeile = fokusZeile(GridSpielplan);
    if (zeile < 0)
        return;
    // Copies the whole row into a member of this window, not into the system clipboard. Later
    // changes to the list leave the copy as it is.
    SpielplanAblage.Zeile = m_spiele[zeile];
    SpielplanAblage.Voll = true;
}

void TAufgaben::SpielAusschneiden()
{
    const int zeile = fokusZeile(GridSpielplan);
    if (zeile < 0)
        return;
    // Copying comes first, as the row is gone from the list after the deletion. If the database
    // refuses to delete, the row stays and the copy is kept all the same.
    SpielKopieren();
    spielLoeschen(zeile);
    spieleAnzeigen();
}

void TAufgaben::SpielEinfuegen()
{
    if (!SpielplanAblage.Voll)
        return;
    // a pasted match is stored; on a day its team already plays it is refused
    TSpielImportErgebnis e;
    // Pasting goes through the import routine with a list of one row, so a stored count of 0 means
    // that this row was refused.
    if (!datenbankFehler([&] { e = SpielplanImportieren(*m_db, {SpielplanAblage.Zeile}, true, CMannschaft->currentText()); }))
        return;
    if (e.Gespeichert == 0) {
        HinweisZeigen(hinweis("Die Mannschaft hat an diesem Tag schon ein Spiel !"),
                      SpielplanAblage.Zeile.Mannschaft + QStringLiteral(", ")
                          + SpielplanAblage.Zeile.Datum.toString(QStringLiteral("dd.MM.yyyy")));
        return;
    }
    m_spiele.append(SpielplanAblage.Zeile);
    // The row was appended just before, so the search finds a match and the result needs no check
    // for -1.
    const int platz = spieleSortieren(SpielplanAblage.Zeile.Mannschaft, SpielplanAblage.Zeile.Datum);
    spieleAnzeigen();
    GridSpielplan->setCurrentCell(platz, 0);
}

// Writes the listed matches in their current order and returns true only if a file was written;
// cancelling the file dialog and a write error both give false.
bool TAufgaben::SpielplanExportieren()
{
    const QString vorschlag = QDir(ExportDir.isEmpty() ? QDir::currentPath() : ExportDir).filePath(QStringLiteral("Spielplan.xlsx"));
    const QString datei = ExportdateiWaehlen(this, vorschlag);
    if (datei.isEmpty())
        return false;
    TExportTabelle t;
    for (const QString &s : SpielplanSpalten())
        t.Spalten << TExportSpalte{s, 100, true};
    for (const TSpielZeile &z : m_spiele) {
        // Date, time and "T" are written in forms that SpielplanAusImport reads, and the captions
        // are the same, so an exported table can be imported again. "F" reads as false, like any
        // text not listed there.
        t.Zeilen << QVariantList{z.Datum.toString(QStringLiteral("dd.MM.yyyy")), z.Zeit.toString(QStringLiteral("hh:mm")),
                                 z.Mannschaft, z.Gast, z.Heimspiel ? QStringLiteral("T") : QStringLiteral("F"),
                                 z.Vorrunde ? QStringLiteral("T") : QStringLiteral("F")};
    }
    QString fehler;
    const QString geschrieben = TabelleExportieren(t, datei, fehler);
    if (geschrieben.isEmpty()) {
        HinweisZeigen(hinweis("Die Datei konnte nicht geschrieben werden !"), fehler);
        return false;
    }
    // The export returns the name it really wrote to, which may differ from the chosen one.
    AnderenDateinamenMelden(datei, geschrieben);
    return true;
}

void TAufgaben::SpielplanImportierenClick()
{
    // The extra first choice matches no caption of the match list, so SpielplanAusImport ignores a
    // column that carries it.
    QStringList auswahlSpalten{QStringLiteral("undefiniert")};
    auswahlSpalten << SpielplanSpalten();
    TImportErgebnis import;
    if (!DatenImportAusfuehren(auswahlSpalten, import))
        return;
    const QList<TSpielZeile> zeilen = SpielplanAusImport(import);
    TSpielImportErgebnis e;
    // one transaction: a failing row leaves the stored schedule as it was
    if (!datenbankFehler([&] { e = SpielplanImportieren(*m_db, zeilen, import.Hinzufuegen, CMannschaft->currentText()); }))
        return;
    // Reads the schedule back from the database instead of adding the imported rows to the list,
    // since some may have been skipped.
    SpielplanLadenZeigen();
    // A message appears only if rows were skipped. With 3 skipped and 17 stored, its two texts
    // begin with "3 " and "17 ".
    if (e.Uebersprungen > 0)
        HinweisZeigen(QString::number(e.Uebersprungen) + QLatin1Char(' ')
                          + hinweis("Zeilen ohne Datum, Zeit oder Mannschaft oder an einem schon belegten Tag wurden übersprungen."),
                      QString::number(e.Gespeichert) + QLatin1Char(' ') + hinweis("Spiele wurden gespeichert."));
}
