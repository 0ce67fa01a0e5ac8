// The appointments window: construction, the frame, the calendar and the time buttons.
#include "club/aufgaben.h"

#include "club/aufgabenlogik.h"
#include "club/feldbau.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// the stored column layouts of the two lists ("SpielplanSp", "TerminSp")
constexpr int LayoutSpielplan = 12;
// Both numbers serve loading in the constructor and storing in SpaltenFestlegen; the two places
// must agree.
constexpr int LayoutTermine = 13;
} // namespace

TAufgaben::TAufgaben(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faAufgaben, parent), m_db(db)
{
    setObjectName(QStringLiteral("Aufgaben"));
    KindFensterAnmelden(faAufgaben, this);
    AnsichtDatumTermine = AnsichtDatumSpielplan = Uhr::heute();
    if (IKindRahmen *r = KindRahmen())
        Hoehe = r->Vollhoehe();
    ScrollTermin = SeiteHinzufuegen(QStringLiteral("ToDo - Termine"), QStringLiteral("ToDo"), QStringLiteral("Termine"), 512);
    ScrollTermin->setObjectName(QStringLiteral("ScrollTermin"));
    ScrollSpielplan = SeiteHinzufuegen(QStringLiteral("ToDo - Spielplan"), QStringLiteral("ToDo"),
                                       QStringLiteral("Spielplan"), -1);
    ScrollSpielplan->setObjectName(QStringLiteral("ScrollSpielplan"));
    // Both views share this one calendar. It starts hidden, and KalenderUmschalten moves it into
    // the panel of the view shown.
    Kalender = new TKalender(this);
    Kalender->hide();
    // The view is looked up at the moment of the click, because the same calendar serves either
    // date.
    Kalender->TagGeklickt = [this](const QDate &tag) {
        if (Seite() == 2)
            SpielplanKalenderTag(tag);
        else
            KalenderDatumUebernehmen(tag);
    };
    Kalender->TagDoppelklick = [this](const QDate &tag) {
        if (Seite() == 1)
            KalenderNeuerTermin(tag);
    };
    // Both pages come before the rest: the grid and menu pointers have no initial value, and the
    // steps below use them.
    termineSeiteBauen();
    spielplanSeiteBauen();
    // While a time button is held, zeitSchritt runs five times a second at 15 minutes each, so the
    // time moves by 75 minutes per second.
    m_zeitTimer.setInterval(200);
    connect(&m_zeitTimer, &QTimer::timeout, this, &TAufgaben::zeitSchritt);
    // the standard edit menu until a view hangs its list's menu
    PopupBearbeiten = BearbeitenMenueBauen();
    PopupAktuell = PopupFilter;
    druckmenuesBauen();
    MSpalten = PopupTermin->addAction(QStringLiteral("Spalten festlegen"), this, &TAufgaben::SpaltenFestlegen);
    MSpSpalten = PopupSpielplan->addAction(QStringLiteral("Spalten festlegen"), this, &TAufgaben::SpaltenFestlegen);
    for (QTableWidget *g : {GridTermin, GridSpielplan})
        feldbau::ListenschriftSetzen(g);
    // the match list's running numbers in the header's look, those of selected rows highlighted
    GridSpielplan->verticalHeader()->setHighlightSections(true);
    GridSpielplan->verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { padding: 1px 2px; } QHeaderView::section:checked { font-weight: bold; }"));
    // Loaded before the zoom step below, which then works on the stored layout.
    SpaltenLaden(GridTermin, SpaltenLayouts(LayoutTermine));
    SpaltenLaden(GridSpielplan, SpaltenLayouts(LayoutSpielplan));
    FensterAnpassen(CGruppe, {EGruppe, EMannschaft, BtnTerminZeitHoch, BtnTerminZeitRunter, BtnSpielZeitHoch,
                              BtnSpielZeitRunter});
    // the list columns widen with the zoom
    for (QTableWidget *g : {GridTermin, GridSpielplan})
        SpaltenZoomen(g, UiUmgebung().FormSize);
    // The header text itself is the lookup key for its translation, so this must run once, on the
    // untranslated titles. Columns without a header item are skipped.
    if (UiUmgebung().International)
        for (QTableWidget *g : {GridTermin, GridSpielplan})
            for (int s = 0; s < g->columnCount(); ++s)
                if (QTableWidgetItem *k = g->horizontalHeaderItem(s))
                    k->setText(TextUebersetzen(QStringLiteral("Tabelle"), k->text()));
}

TAufgaben::~TAufgaben()
{
    FensterAbmelden();
}

void TAufgaben::AnsichtZeigen(int seite)
{
    // A positive page number switches the view; 0 or less keeps the current one and reloads it. In
    // either case open entry, calendar and text panels are closed first, since the rows they refer
    // to are about to be replaced.
    if (seite > 0)
        m_zeitTimer.stop();
    TerminPanelSchliessen();
    SpielPanelSchliessen();
    PanelKalenderTermin->hide();
    PanelKalenderSpielplan->hide();
    PanelAufgabentext->hide();
    // Settled before the base class switches the page at the end, so Seite() here still names the
    // old view.
    const int neu = seite > 0 ? seite : Seite();
    if (neu == 1) {
        datumZeitZeigen(LDatumZeit, Uhr::heute());
        AnsichtDatumTermine = Uhr::heute();
        // Refilling puts the choice back to TerminGruppeAlle, so the load below reads with that
        // entry and not with the group chosen before.
        gruppenFuellen();
        Terminfilterart = 0;
        LAnzeige->setText(TextUebersetzen(QStringLiteral("Fenster"), TerminFilterName(0)));
        // Emptied before loading, so that a failed read leaves an empty list and not the rows of
        // the previous one.
        m_termine.clear();
        datenbankFehler([this] { m_termine = TermineLaden(*m_db, CGruppe->currentText()); });
        termineAnzeigen();
        TerminFilterSetzen(QDate(), 0);
        // The rows are new, so no appointment is chosen yet whose text could be shown.
        BtnAufgabentext->setEnabled(false);
    } else if (neu == 2) {
        datumZeitZeigen(LSpielplanDatum, Uhr::heute());
        AnsichtDatumSpielplan = Uhr::heute();
        mannschaftenFuellen();
        SpielplanLadenZeigen();
    }
    TKindFensterBasis::AnsichtZeigen(seite);
    // the list's context menu serves as the main window's edit menu of the view
    if (IKindRahmen *r = KindRahmen(); r && AktivesFenster == faAufgaben)
        r->MenuesEinhaengen(PopupDruck, PopupVorschau, PopupFormular, neu == 2 ? PopupSpielplan : PopupTermin,
                            PopupAktuell);
}

void TAufgabendruckFehlt::Adresskarte(const QString &, TAdressAusgabe, const QString &)
{
    // Nothing is printed; the user is told that printing is not available.
    NichtVerfuegbar(QStringLiteral("Der Druck"));
}

void TAufgabendruckFehlt::Spielplan(const QList<TSpielZeile> &, const QString &, TAdressAusgabe, const QString &)
{
    NichtVerfuegbar(QStringLiteral("Der Druck"));
}

void TAufgaben::druckmenuesBauen()
{
    using A = TAdressAusgabe;
    PopupDruck = new QMenu(this);
    PopupVorschau = new QMenu(this);
    PopupFormular = new QMenu(this);
    // Builds an entry that prints a fixed card in either view. The lambda keeps plain char
    // pointers until the click, so just string literals may be passed. Titles are decoded as UTF-8
    // because of umlauts as in "für".
    const auto karte = [this](QMenu *m, const char *text, const char *projekt, A wie, const char *titel) {
        return m->addAction(QString::fromUtf8(text), this, [projekt, wie, titel] {
            Aufgabendruck->Adresskarte(QString::fromLatin1(projekt), wie, QString::fromUtf8(titel));
        });
    };
    // Goes through druckerAusgabe, unlike the fax entries, because what is printed depends on the
    // view open at the time of the click.
    MDruckDrucker = PopupDruck->addAction(QStringLiteral("Drucker..."), this, [this] { druckerAusgabe(A::Drucken); });
    MDruckFax = karte(PopupDruck, "Fax...", "AdresseFax.crd", A::Drucken, "Fax an Adresse");
    MDruckEmail = PopupDruck->addAction(QStringLiteral("eMail..."), this, [] { Kindtexte->ClubMail(); });
    MDruckDeckblatt = PopupDruck->addAction(QStringLiteral("Deckblatt..."), this, [] { Kindtexte->DeckblattBearbeiten(); });
    MDruckMailtext = PopupDruck->addAction(QStringLiteral("Mailtext..."), this, [] { Kindtexte->MailtextBearbeiten(); });
    MVorschauDrucker =
        PopupVorschau->addAction(QStringLiteral("Drucker..."), this, [this] { druckerAusgabe(A::Vorschau); });
    MVorschauFax = karte(PopupVorschau, "Fax...", "AdresseFax.crd", A::Vorschau, "Faxvorschau für Adresse...");
    MFormularDrucker = karte(PopupFormular, "Drucker...", "Adresse.crd", A::Formular, "Formular Adresse");
    MFormularFax = karte(PopupFormular, "Fax...", "AdresseFax.crd", A::Formular, "Fax an Adresse");
}

void TAufgaben::druckerAusgabe(TAdressAusgabe wie)
{
    const bool vorschau = wie == TAdressAusgabe::Vorschau;
    // The schedule is passed from m_spiele, not read from the table widget, together with the team
    // chosen in the box.
    if (Seite() == 2)
        Aufgabendruck->Spielplan(m_spiele, CMannschaft->currentText(), wie,
                                 vorschau ? QStringLiteral("Vorschau Spielplan") : QStringLiteral("Drucke Spielplan"));
    else
        Aufgabendruck->Adresskarte(QStringLiteral("Adresse.crd"), wie,
                                   vorschau ? QStringLiteral("Vorschau für Adresse...") : QStringLiteral("drucke Adresse"));
}

void TAufgaben::ChildBefehl(int, int)
{
    // the pages lay themselves out; no record commands
}

void TAufgaben::SpaltenFestlegen()
{
    // The comparison ignores case, so "Administrator" matches; for other users the command ends
    // without a message.
    if (AngemeldeterBenutzer.Name.toUpper() != QLatin1String("ADMINISTRATOR"))
        return;
    if (Seite() == 2)
        SpaltenSpeichern(GridSpielplan, SpaltenLayouts(LayoutSpielplan), QStringLiteral("SpielplanSp"));
    else
        SpaltenSpeichern(GridTermin, SpaltenLayouts(LayoutTermine), QStringLiteral("TerminSp"));
}

void TAufgaben::datumZeitZeigen(QLabel *label, const QDate &tag)
{
    const QDate heute = Uhr::heute();
    QString text = tag.toString(QStringLiteral("dd.MM.yyyy"));
    // The clock time is added for today's date alone. It is a snapshot and stays as it is until
    // the next call.
    if (tag == heute)
        text += QStringLiteral("  ") + Uhr::jetzt().time().toString(QStringLiteral("hh:mm"));
    label->setText(text);
}

void TAufgaben::auswahllisteZeigen(const QString &art, QComboBox *ziel)
{
    // When this returns false, the box is left untouched.
    if (!WerteAuswahlZeigen(art, ziel))
        return;
    // The entry for all groups must stand first. The test keeps it from being inserted twice when
    // the list already begins with it.
    if (ziel->count() == 0 || ziel->itemText(0) != TerminGruppeAlle)
        ziel->insertItem(0, TerminGruppeAlle);
}

void TAufgaben::gruppenFuellen()
{
    // Clearing, filling and selecting would each signal a change of choice and could start a
    // reload halfway through. AnsichtZeigen loads the rows itself afterwards. Without Werte the
    // box holds just the entry for all groups.
    CGruppe->blockSignals(true);
    CGruppe->clear();
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Aufgabengruppe"), CGruppe);
    CGruppe->insertItem(0, TerminGruppeAlle);
    CGruppe->setCurrentIndex(0);
    CGruppe->blockSignals(false);
}

void TAufgaben::mannschaftenFuellen()
{
    // Signals are held back for the same reason as in gruppenFuellen; the schedule is loaded after
    // this returns.
    CMannschaft->blockSignals(true);
    CMannschaft->clear();
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Mannschaft"), CMannschaft);
    CMannschaft->insertItem(0, TerminGruppeAlle);
    CMannschaft->setCurrentIndex(0);
    CMannschaft->blockSignals(false);
}

int TAufgaben::fokusZeile(QTableWidget *grid) const
{
    const int z = grid->currentRow();
    // Hiding a row through the filter does not take the current cell away from it, so a hidden row
    // is treated as no focus.
    return z >= 0 && !grid->isRowHidden(z) ? z : -1;
}

QList<int> TAufgaben::auswahl(QTableWidget *grid) const
{
    QList<int> zeilen;
    // Rows hidden by the filter are left out, so a command never touches an entry the user cannot
    // see. Prepending turns the order of the selection model round.
    for (const QModelIndex &i : grid->selectionModel()->selectedRows())
        if (!grid->isRowHidden(i.row()))
            zeilen.prepend(i.row());
    return zeilen;
}

void TAufgaben::zeilenLoeschen(QTableWidget *grid, const std::function<QString(int)> &frage,
                               const std::function<void(int)> &loeschen, const QString &frageAlle)
{
    // Rows are first collected and deleted after the questions, so the row numbers used in the
    // questions stay valid meanwhile.
    QList<int> weg;
    const QList<int> zeilen = auswahl(grid);
    if (!frageAlle.isEmpty()) {
        // With nothing selected the question is not asked at all.
        if (!zeilen.isEmpty() && FrageJaNein(frageAlle) == mrJa)
            weg = zeilen;
    } else {
        for (int zeile : zeilen) {
            const int a = MeldungZeigen(frage(zeile));
            // Cancel ends the questions, not the deletion: rows already answered with yes are
            // still deleted below.
            if (a == mrAbbruch)
                break;
            if (a == mrJa)
                weg << zeile;
        }
    }
    // Deleting from the bottom up keeps the remaining numbers right: of rows 2 and 5, removing 5
    // first leaves 2 in place, while the other order would move 5 to 4.
    std::sort(weg.begin(), weg.end(), std::greater<int>());
    for (int zeile : weg)
        loeschen(zeile);
    grid->clearSelection();
}

bool TAufgaben::datenbankFehler(const std::function<void()> &schritt)
{
    // Without a database the step is not run and no message appears; the caller sees this just by
    // the result false.
    if (!m_db)
        return false;
    try {
        schritt();
        return true;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
        return false;
    }
}

// --- time buttons

void TAufgaben::ZeitTasteGedrueckt(int taste)
{
    // Remembered for the timer, which has to know the field and the direction. Odd numbers go up,
    // even ones down; 1 and 2 belong to the appointment, 3 and 4 to the match.
    Zeittaste = taste;
    QTimeEdit *feld = taste <= 2 ? ETerminZeit : ESpielZeit;
    // The first step happens at once through ZeitSchritt, so a short click already has an effect;
    // the repeats come from the timer.
    feld->setTime(ZeitSchritt(feld->time(), taste % 2 == 1));
    m_zeitTimer.start();
}

void TAufgaben::ZeitTasteLosgelassen()
{
    m_zeitTimer.stop();
    Zeittaste = 0;
}

void TAufgaben::zeitSchritt()
{
    // A tick without a valid button, such as one after the release has set 0, ends the timer and
    // leaves the time alone.
    if (Zeittaste < 1 || Zeittaste > 4) {
        m_zeitTimer.stop();
        return;
    }
    QTimeEdit *feld = Zeittaste <= 2 ? ETerminZeit : ESpielZeit;
    // 900 seconds are a quarter of an hour. addSecs wraps at midnight, so 23:50 going up gives
    // 00:05.
    feld->setTime(feld->time().addSecs(Zeittaste % 2 == 1 ? 900 : -900));
}

// --- calendar

void TAufgaben::KalenderUmschalten()
{
    QFrame *panel = Seite() == 2 ? PanelKalenderSpielplan : PanelKalenderTermin;
    // isHidden asks for the panel's own state, whereas isVisible would also depend on the windows
    // around it.
    if (!panel->isHidden()) {
        panel->hide();
        return;
    }
    // The date has to be set before FormActivate, so that the calendar is activated with the day
    // of the current view.
    Kalender->GewaehltesDatum = Seite() == 2 ? AnsichtDatumSpielplan : AnsichtDatumTermine;
    // Changing the parent hides a widget in Qt, so show() is needed each time, even if the
    // calendar was visible in the other panel.
    Kalender->setParent(panel);
    panel->layout()->addWidget(Kalender);
    Kalender->show();
    Kalender->FormActivate();
    panel->show();
}

void TAufgaben::KalenderDatumUebernehmen(const QDate &tag)
{
    AnsichtDatumTermine = tag;
    datumZeitZeigen(LDatumZeit, tag);
    const int flags = TerminFlags(Terminfilterart, true, AufgabeVerstrichen);
    // With filter kinds 0 and 1 the list is not narrowed to the day: the date appears in the
    // label, and an invalid date is passed. The other kinds get the chosen day.
    TerminFilterSetzen(Terminfilterart == 0 || Terminfilterart == 1 ? QDate() : tag, flags);
    PanelKalenderTermin->hide();
}

void TAufgaben::KalenderNeuerTermin(const QDate &tag)
{
    AnsichtDatumTermine = tag;
    datumZeitZeigen(LDatumZeit, tag);
    PanelKalenderTermin->hide();
    // An entry panel that is already open stays as it is, so a half-typed appointment is not
    // replaced.
    if (PanelTermin->isHidden())
        TerminNeu();
}

void TAufgaben::SpielplanKalenderTag(const QDate &tag)
{
    // Changes the label and the day the calendar opens with; the matches listed stay the same.
    AnsichtDatumSpielplan = tag;
    datumZeitZeigen(LSpielplanDatum, tag);
    PanelKalenderSpielplan->hide();
}

void AufgabenRegistrieren(TDatenbank *db)
{
    // The pointer is captured and used when a window is created later, so the database object must
    // outlive this registration.
    KindFabrikRegistrieren(faAufgaben, [db] { return static_cast<TKindFenster *>(new TAufgaben(db)); });
    GebauteKindarten() |= faAufgaben;
}

QString AufgabenGruppeAnzeigen()
{
    // The cast yields null both for a closed window and for one of another type, and either gives
    // an empty string.
    auto *f = dynamic_cast<TAufgaben *>(KindFenster(faAufgaben));
    return f ? f->CGruppe->currentText() : QString();
}

bool TAufgaben::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // a click on the text panel closes it
        if (o == LAufgabentextKopf || o == MAufgabentext->viewport()) {
            PanelAufgabentext->hide();
            // The click is used up here and does not reach the text field.
            return true;
        }
        // a press beside the rows clears the selection
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        // Mouse events of a table arrive at its viewport, and indexAt expects that widget's
        // coordinates, so the position can be used unchanged.
        if (o == GridTermin->viewport() && !GridTermin->indexAt(p).isValid()) {
            GridTermin->clearSelection();
            // Clearing the selection leaves the current cell, so it is removed as well; otherwise
            // fokusZeile would still report a row.
            GridTermin->setCurrentCell(-1, -1);
            BtnAufgabentext->setEnabled(false);
        } else if (o == GridSpielplan->viewport() && !GridSpielplan->indexAt(p).isValid()) {
            GridSpielplan->clearSelection();
        }
    }
    // A press beside the rows is passed on too, so the table still handles it in its usual way.
    return TKindFensterBasis::eventFilter(o, e);
}
