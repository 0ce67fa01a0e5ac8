// The booking window: construction, the views, the plan page and its calendar.
#include "club/belegung.h"

#include "club/feldbau.h"
#include "club/kalender.h"
#include "club/kindausgabe.h"
#include "competitions/common/datenlistebindung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/clock.h"
#include "foundation/constants.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int LayoutBelegungsplan = 11;

// Describes the booking table for the data list: table name, layout names, and the column titles
// with their fields.
TDatenlistenInhalt belegungsListe()
{
    TDatenlistenInhalt i;
    i.Tabelle = QStringLiteral("BAHNBELEGUNG");
    i.Stamm = QStringLiteral("Bahnbelegung");
    i.Layout = QStringLiteral("Bahnbelegung");
    // Title and field are paired by the same k, so the two column tables must stay in the same
    // order; both count from 1.
    for (int k = 1; k <= static_cast<int>(SpaltenBelegung.size()); ++k) {
        i.Titel << SpaltenBelegung.text(k);
        i.Felder << FelderBelegung.text(k);
    }
    return i;
}

} // namespace

void TBelegungsdruckFehlt::Fax(TAdressAusgabe, const QString &) { NichtVerfuegbar(QStringLiteral("Der Faxdruck")); }
void TBelegungsdruckFehlt::PlanFormular() { NichtVerfuegbar(QStringLiteral("Das Formular Spielplan")); }

QDate TagDerWoche(const QDate &tag, int wochentag)
{
    // From a Wednesday (3), Monday (1) is 1 - 3 = two days back. Weeks start on Monday, so from a
    // Sunday (7) it is six days back. An invalid date is returned as it came.
    return tag.isValid() ? tag.addDays(wochentag - tag.dayOfWeek()) : tag;
}

// The database may be null: the plan then shows empty time rows, and a double click on it does
// nothing.
TBelegung::TBelegung(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faBelegung, parent), m_db(db)
{
    setObjectName(QStringLiteral("Belegung"));
    KindFensterAnmelden(faBelegung, this);
    // Both pages are built first because the code below uses the grid, the lane boxes and the time
    // buttons without a null check.
    planSeiteBauen();
    editorSeiteBauen();
    m_zeitTimer.setInterval(300);
    // The lambda reads m_zeitTaste at each tick, so one timer serves all four time buttons,
    // repeating the step every 300 ms while it runs.
    connect(&m_zeitTimer, &QTimer::timeout, this, [this] { ZeitSchritt(m_zeitTaste); });
    menuesBauen();
    feldbau::ListenschriftSetzen(GridBahnbelegung, FormFont);   // the booking plan's own font
    // The stored layout has to be loaded before the lanes are hidden and the widths zoomed; loaded
    // later, it could undo both.
    SpaltenLaden(GridBahnbelegung, SpaltenLayouts(LayoutBelegungsplan));
    // lanes beyond the installation's are hidden whatever the stored layout says
    for (int k = 1; k <= BelegungBahnen; ++k) {
        if (k > BahnenAnzahl)
            GridBahnbelegung->setColumnHidden(k, true);
        // Lane k is grid column k, because column 0 holds the time, but entry k - 1 in the array
        // of boxes.
        Bahnen[static_cast<size_t>(k - 1)]->setVisible(k <= BahnenAnzahl);
    }
    FensterAnpassen(EVonBtnUp, {EVonBtnUp, EVonBtnDown, EBisBtnUp, EBisBtnDown});
    // the plan's columns widen with the zoom
    if (const int zoom = UiUmgebung().FormSize; zoom > 100)
        for (int s = 0; s < GridBahnbelegung->columnCount(); ++s)
            GridBahnbelegung->setColumnWidth(s, GridBahnbelegung->columnWidth(s) * zoom / 100);
    // Cleared last, so that nothing done while building the window counts as an edit.
    Geaendert = false;
}

TBelegung::~TBelegung() { FensterAbmelden(); }

// Creates the menus once, as children of the window; AnsichtZeigen hands them to the main frame.
// The print entries go through the ports when they are clicked, so they use whatever
// implementation is set at that moment.
void TBelegung::menuesBauen()
{
    PopupAktuell = new QMenu(this);
    PopupAktuell->addAction(QStringLiteral("neue Belegung"), this, [this] { BelegungNeu(); });
    PopupAktuell->addAction(QStringLiteral("Belegungsplan"), this, [] { BelegungFensterZeigen(1); });
    PopupAktuell->addAction(QStringLiteral("Belegungsliste"), this, [] { BelegungFensterZeigen(2); });
    PopupBearbeiten = BearbeitenMenueBauen();
    // "Drucker..." of print and preview has nothing to print
    using A = TAdressAusgabe;
    PopupDruck = new QMenu(this);
    PopupDruck->setObjectName(QStringLiteral("PopupDruck"));
    PopupDruck->addAction(QStringLiteral("Drucker..."));
    PopupDruck->addAction(QStringLiteral("Fax..."), this, [] { Belegungsdruck->Fax(A::Drucken, QStringLiteral("Fax an Adresse")); });
    PopupDruck->addAction(QStringLiteral("eMail..."), this, &TBelegung::EmailSenden);
    PopupDruck->addAction(QStringLiteral("Deckblatt..."), this, [] { Kindtexte->DeckblattBearbeiten(); });
    PopupDruck->addAction(QStringLiteral("Mailtext..."), this, [] { Kindtexte->MailtextBearbeiten(); });
    PopupVorschau = new QMenu(this);
    PopupVorschau->setObjectName(QStringLiteral("PopupVorschau"));
    PopupVorschau->addAction(QStringLiteral("Drucker..."));
    PopupVorschau->addAction(QStringLiteral("Fax..."), this,
                             [] { Belegungsdruck->Fax(A::Vorschau, QStringLiteral("Faxvorschau für Adresse...")); });
    PopupFormular = new QMenu(this);
    PopupFormular->setObjectName(QStringLiteral("PopupFormular"));
    PopupFormular->addAction(QStringLiteral("Drucker..."), this, [] { Belegungsdruck->PlanFormular(); });
    PopupFormular->addAction(QStringLiteral("Fax..."), this, [] { Belegungsdruck->Fax(A::Formular, QStringLiteral("Fax an Adresse")); });
}

// Builds view 1 from top to bottom and connects its controls. The grid starts without rows;
// planAnzeigen fills it on every PlanZeigen.
void TBelegung::planSeiteBauen()
{
    QScrollArea *scroll = SeiteHinzufuegen(QStringLiteral("Bahnbelegung - Belegungsplan"), QStringLiteral("Bahnbelegung"),
                                           QStringLiteral("Belegungsplan"), -1);
    scroll->setObjectName(QStringLiteral("ScrollBelegungsplan"));
    auto *seite = new QWidget;
    auto *v = new QVBoxLayout(seite);
    auto *titel = new QLabel(QStringLiteral("Belegungsplan"));
    v->addWidget(titel);
    auto *leiste = new QHBoxLayout;
    LBahnbelegungDatum = new QLabel(QStringLiteral("Datum und Zeit"));
    LBahnbelegungDatum->setObjectName(QStringLiteral("LBahnbelegungDatum"));
    BtnBelegungKalender = feldbau::Knopf("BtnBelegungKalender", "Kalender anzeigen");
    BtnBahnenSchalten = feldbau::Knopf("BtnBahnenSchalten", "Bahnen schalten");
    leiste->addWidget(LBahnbelegungDatum, 1);
    leiste->addWidget(BtnBelegungKalender);
    leiste->addWidget(BtnBahnenSchalten);
    v->addLayout(leiste);
    PanelBelegungKalender = new QFrame;
    PanelBelegungKalender->setObjectName(QStringLiteral("PanelBelegungKalender"));
    auto *kv = new QVBoxLayout(PanelBelegungKalender);
    Kalender = new TKalender(PanelBelegungKalender);
    kv->addWidget(Kalender);
    PanelBelegungKalender->hide();
    v->addWidget(PanelBelegungKalender, 0, Qt::AlignRight);
    // One column for the time and one for each possible lane, whatever the installation has; the
    // constructor hides the surplus ones so that column numbers stay equal to lane numbers.
    GridBahnbelegung = new QTableWidget(0, BelegungBahnen + 1);
    GridBahnbelegung->setObjectName(QStringLiteral("GridBahnbelegung"));
    QStringList titelzeile{QStringLiteral("Zeit")};
    for (int k = 1; k <= BelegungBahnen; ++k)
        titelzeile << QStringLiteral("Bahn %1").arg(k);
    GridBahnbelegung->setHorizontalHeaderLabels(titelzeile);
    // Cells only mirror m_plan, so typing into them would change nothing but the display; the
    // double click stays free for PlanDoppelklick.
    GridBahnbelegung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBahnbelegung->verticalHeader()->hide();
    GridBahnbelegung->horizontalHeader()->setSectionsMovable(false);
    // Grid row r must remain entry r of m_plan, since PlanDoppelklick uses the row as an index.
    // Sorting would break that.
    GridBahnbelegung->setSortingEnabled(false);
    GridBahnbelegung->setShowGrid(true);
    // Without this policy the grid does not emit customContextMenuRequested, and the popup
    // connected below would not appear.
    GridBahnbelegung->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(GridBahnbelegung, 1);
    BtnBelegungsliste = feldbau::Knopf("BtnBelegungsliste", "Belegungsliste");
    v->addWidget(BtnBelegungsliste, 0, Qt::AlignLeft);
    // The scroll area becomes the owner of the page and thereby of the widgets in its layouts.
    scroll->setWidget(seite);
    scroll->setWidgetResizable(true);

    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupBahnbelegung"));
    popup->addAction(QStringLiteral("Update"), this, [this] { PlanZeigen(Uhr::heute()); });
    popup->addAction(QStringLiteral("Spalten festlegen"), this, &TBelegung::SpaltenFestlegen);
    // For a scrolling widget the position arrives in viewport coordinates, so it is mapped from
    // the viewport; mapped from the grid it would be off by the header's height.
    connect(GridBahnbelegung, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &p) { popup->popup(GridBahnbelegung->viewport()->mapToGlobal(p)); });
    connect(GridBahnbelegung, &QTableWidget::cellDoubleClicked, this, &TBelegung::PlanDoppelklick);
    connect(BtnBelegungKalender, &QToolButton::clicked, this, &TBelegung::KalenderUmschalten);
    connect(BtnBahnenSchalten, &QToolButton::clicked, this, [] {
        // Looked up on each click, so a command registered after this window was built is still
        // found.
        const QString befehl = QString::fromLatin1(Befehl::MBahnenSchalten);
        if (BefehlVorhanden(befehl))
            BefehlAusfuehren(befehl);
        else
            NichtVerfuegbar(QStringLiteral("Die Bahnschaltung"));
    });
    connect(BtnBelegungsliste, &QToolButton::clicked, this, [] { BelegungFensterZeigen(2); });
    // One handler serves single and double click: either closes the calendar and rebuilds the plan
    // for that day.
    const auto gewaehlt = [this](const QDate &tag) {
        PanelBelegungKalender->hide();
        PlanZeigen(tag);
    };
    Kalender->TagGeklickt = gewaehlt;
    Kalender->TagDoppelklick = gewaehlt;
}

// Prepares the content of a view before the base class shows it, then adjusts the main frame. A
// page of 0 or less means the current one.
void TBelegung::AnsichtZeigen(int seite)
{
    const int neu = seite > 0 ? seite : Seite();
    // Remembered here and put back after the switch, so that filling the view neither raises the
    // changed flag nor loses one set by a real edit.
    const bool geaendertVorher = Geaendert;
    if (neu == 1)
        PlanZeigen(Uhr::heute());
    else if (neu == 2) {
        EinmaligGeaendert();
        listeOeffnen(m_kurzname);
    }
    TKindFensterBasis::AnsichtZeigen(seite);
    Geaendert = geaendertVorher;
    // Only the active booking window may touch the frame; otherwise it would replace the menus and
    // height of another window in front.
    if (IKindRahmen *r = KindRahmen(); r && AktivesFenster == faBelegung) {
        // the plan hides the data list; the booking list shows it below the editor, with the
        // list bar's save image
        r->FensterhoeheSetzen(Formhoehe(), Seite() == 1);
        r->HauptfensterAnordnen();
        r->MenuesEinhaengen(PopupDruck, PopupVorschau, PopupFormular, PopupBearbeiten, PopupAktuell);
    }
}

void TBelegung::listeOeffnen(const QString &kurzname)
{
    DatenlisteZeigen(belegungsListe(), QStringLiteral("KURZNAME"), kurzname);
}

// Commands that concern the data list end up here and are passed on to the editor's methods;
// unknown codes are ignored.
void TBelegung::ChildBefehl(int code, int)
{
    switch (code) {
    case cbDatensatzLaden:
        DatensatzLaden();
        break;
    case cbDatensatzEntfernt:
        // The editor is reset only if the removed row is the booking it shows. An empty m_kurzname
        // means no stored booking is shown, and without the first test it would match a row
        // lacking a short name.
        if (!m_kurzname.isEmpty() && Datenliste->Gewaehlt().value(QStringLiteral("KURZNAME")).toString() == m_kurzname)
            BelegungNeu();
        break;
    case cbDatensatzSpeichern:
        DatensatzSpeichern();
        break;
    case cbNeuerDatensatz:
        BelegungNeu();
        break;
    default:
        break;
    }
}

// Rebuilds m_plan and then the grid from it. The time rows are laid out first, and the bookings of
// the day are then entered into them.
void TBelegung::PlanZeigen(const QDate &tag)
{
    QString text = WochentagName(tag) + QLatin1Char(' ') + tag.toString(QStringLiteral("dd.MM.yyyy"));
    if (tag == Uhr::heute())
        text += QStringLiteral("  ") + Uhr::jetzt().time().toString(QStringLiteral("hh:mm"));
    LBahnbelegungDatum->setText(text);
    m_plan.clear();
    BelegungsplanZeilenAnlegen(m_plan, ZeitspanneBelegung);
    if (m_db) {
        try {
            BelegungsplanTag(*m_db, m_plan, tag);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"),
                                         QStringLiteral("Die Bahnbelegung konnte nicht gelesen werden.")),
                          e.Text());
        }
    }
    // Runs after a read error too: the grid then shows what the new plan holds, and not the
    // previous day under the new date.
    planAnzeigen();
}

void TBelegung::planAnzeigen()
{
    // Going through zero rows deletes the old items. Free lanes get no item below, so a name from
    // the day shown before would otherwise stay in its cell.
    GridBahnbelegung->setRowCount(0);
    GridBahnbelegung->setRowCount(static_cast<int>(m_plan.size()));
    // 9332574 is 0x8E675E; with blue in the high byte this gives red 0x5E, green 0x67 and blue
    // 0x8E.
    const QColor kopf(0x5E, 0x67, 0x8E);   // colour 9332574 (BGR)
    const QColor inhalt(0xDD, 0xEB, 0xF7);
    for (int r = 0; r < static_cast<int>(m_plan.size()); ++r) {
        const TBelegungsplanZeile &z = m_plan[static_cast<size_t>(r)];
        auto *zeit = new QTableWidgetItem(z.Zeit.toString(QStringLiteral("hh:mm")));
        zeit->setBackground(kopf);
        zeit->setForeground(Qt::white);
        GridBahnbelegung->setItem(r, 0, zeit);
        for (int k = 0; k < BelegungBahnen; ++k)
            if (!z.Bahn[static_cast<size_t>(k)].isEmpty()) {
                // a booked cell in the content style: the list's font on a light background
                auto *name = new QTableWidgetItem(z.Bahn[static_cast<size_t>(k)]);
                name->setBackground(inhalt);
                // The grid takes ownership of the item. Array index k is lane k + 1 and therefore
                // column k + 1.
                GridBahnbelegung->setItem(r, k + 1, name);
            }
    }
}

void TBelegung::KalenderUmschalten()
{
    // Set on every toggle, so the calendar opens on today and not on the day picked last; the date
    // has to be in place before FormActivate.
    Kalender->GewaehltesDatum = Uhr::heute();
    Kalender->FormActivate();
    PanelBelegungKalender->setVisible(!PanelBelegungKalender->isVisible());
}

void TBelegung::PlanDoppelklick(int zeile, int spalte)
{
    // Column 0 is the time and belongs to no lane. The row is checked against m_plan because it is
    // used as an index into it.
    if (spalte < 1 || zeile < 0 || zeile >= static_cast<int>(m_plan.size()))
        return;
    const QString kurzname = m_plan[static_cast<size_t>(zeile)].Bahn[static_cast<size_t>(spalte - 1)];
    if (kurzname.isEmpty() || !m_db)
        return;
    // View 2 comes first because showing it opens the booking list, in which the row is then
    // looked up.
    BelegungFensterZeigen(2);
    try {
        // The plan keeps just the short name, so the bookings are read again to get the full
        // record. The first match is taken; if the booking has gone since the plan was drawn, the
        // editor is left as view 2 showed it.
        for (const TBelegungZeile &b : BelegungenLaden(*m_db))
            if (b.Kurzname == kurzname) {
                DatenlistePositionieren(QStringLiteral("KURZNAME"), kurzname);
                BelegungLesen(b);
                // Filling the fields from a stored booking is not an edit.
                Geaendert = false;
                return;
            }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Belegung konnte nicht gelesen werden.")),
                      e.Text());
    }
}

void TBelegung::SpaltenFestlegen()
{
    // The user name is compared without regard to case, and the command works only while the plan
    // is the view shown.
    if (AngemeldeterBenutzer.Name.toUpper() != QLatin1String("ADMINISTRATOR") || Seite() != 1)
        return;
    // Must use the same layout number as the constructor, which loads these columns from it.
    SpaltenSpeichern(GridBahnbelegung, SpaltenLayouts(LayoutBelegungsplan), QStringLiteral("BelegungsplanSp"));
}

// Null when KindFenster yields no booking window, so callers have to check the result.
TBelegung *Belegungsfenster() { return dynamic_cast<TBelegung *>(KindFenster(faBelegung)); }

void BelegungRegistrieren(TDatenbank *db)
{
    // Only the pointer is captured: the database must outlive the factory and every window made by
    // it. The cast gives the lambda the base pointer as its return type.
    KindFabrikRegistrieren(faBelegung, [db] { return static_cast<TKindFenster *>(new TBelegung(db)); });
    // Adds this kind's bit to the set and leaves the other kinds in it untouched.
    GebauteKindarten() |= faBelegung;
}
