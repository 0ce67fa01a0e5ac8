/*
 * Shows the stored mails in a grid and works on them through the functions of the mail archive.
 * Laden fills the grid, and a hidden column carries each row's key, which showing, opening and
 * deleting use to find the mail in the table. Because the key travels with its row, sorting does
 * not break that link. The text of a clicked mail goes into the editor passed in by the owner, and
 * the prints take their text from the same editor. Database errors are caught here and shown as a
 * message.
 */
#include "comms/mail/mailarchivansicht.h"

#include "comms/mail/mailarchiv.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "foundation/clock.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/datenliste.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdesigner.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The grid's column numbers. They must agree with the header labels, the seven entries of
// m_sortierung and the cells filled in Laden.
enum { SpAnhang = 0, SpAn = 1, SpBetreff = 2, SpSchluessel = 3, SpGesendet = 4, SpCc = 5, SpBcc = 6 };

QString hinweis(const QString &t) { return TextNachGruppe(QStringLiteral("Hinweis"), t); }

// The report's names with their design samples.
QList<QPair<QString, QString>> druckNamen()
{
    // The names must match those that MailWerte and ListenWerte deliver, or a field placed in the
    // designer finds no value when printing.
    return {{"Gesendet", Uhr::heute().toString(QStringLiteral("dd.MM.yyyy"))},
            {"Absender.Von", "Name"},
            {"Absender.eMail", "eMail Absender"},
            {"Adresse.eMail", "eMail Adresse"},
            {"Adresse.CC", "eMail CC"},
            {"Adresse.BCC", "eMail BCC"},
            {"Betreff", "Betreff"},
            {"Anhang", "Anhang"},
            {"Text", "eMail Text"}};
}

}  // namespace

// The database may be null, in which case the view stays empty and its actions do nothing. Editor
// and status bar are used without a check and must outlive this view.
TMailArchivAnsicht::TMailArchivAnsicht(TDatenbank *db, QTextEdit *editor, QStatusBar *status, QWidget *parent)
    : QWidget(parent), m_db(db), m_editor(editor), m_status(status), m_sortierung(7, TSortierung::Keine)
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    GridMailliste = new QTableWidget(0, 7);
    GridMailliste->setHorizontalHeaderLabels(
        {"Anhang", "An", "Betreff", "Gesendet", "Gesendet", "CC", "BCC"});
    GridMailliste->setColumnHidden(SpSchluessel, true);
    GridMailliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMailliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMailliste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridMailliste->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(GridMailliste, 1);
    auto *knoepfe = new QHBoxLayout;
    BtnEmail = new QPushButton(QStringLiteral("eMail schreiben"));
    BtnLoeschen = new QPushButton(QStringLiteral("Datensatz löschen als Administrator"));
    BtnDrucken = new QPushButton(QStringLiteral("Liste drucken"));
    BtnForm = new QPushButton(QStringLiteral("Formular erstellen"));
    for (QPushButton *b : {BtnEmail, BtnLoeschen, BtnDrucken, BtnForm}) {
        knoepfe->addWidget(b);
        // The sound is tied to pressing, while the actions hang on the completed click.
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    }
    knoepfe->addStretch();
    l->addLayout(knoepfe);

    PopupDrucken = new QMenu(this);
    PopupForm = new QMenu(this);
    PopupGrid = new QMenu(this);
    QAction *loeschen = PopupGrid->addAction(QStringLiteral("Löschen"), this, &TMailArchivAnsicht::LoeschenClick);
    loeschen->setShortcut(QKeySequence::Delete);
    // Del works while this view or one of its children has the focus. The action is added to the
    // view itself as well, so the key does not depend on the context menu being open.
    loeschen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(loeschen);
    PopupGrid->addAction(QStringLiteral("Alles löschen"), this, &TMailArchivAnsicht::AllesLoeschenClick);
    PopupGrid->addAction(QStringLiteral("Spalten festlegen"), this, &TMailArchivAnsicht::SpaltenFestlegenClick);
    // the stored column layout; one never stored leaves the columns as built
    const TGridDef &layout = SpaltenLayouts(ArchivLayout);
    bool gelesen = false;
    // The layout's values count from 1, the grid's columns from 0. One value other than 0 is
    // enough for the layout to count as stored.
    for (int c = 1; c <= GridMailliste->columnCount(); ++c)
        gelesen = gelesen || layout.Wert[c] != 0;
    if (gelesen)
        SpaltenLaden(GridMailliste, layout);
    // Hidden a second time, so that a loaded layout cannot leave the key column visible.
    GridMailliste->setColumnHidden(SpSchluessel, true);

    connect(BtnLoeschen, &QPushButton::clicked, this, &TMailArchivAnsicht::LoeschenClick);
    connect(BtnDrucken, &QPushButton::clicked, this,
            [this] { PopupDrucken->popup(BtnDrucken->mapToGlobal(QPoint(0, BtnDrucken->height()))); });
    connect(BtnForm, &QPushButton::clicked, this,
            [this] { PopupForm->popup(BtnForm->mapToGlobal(QPoint(0, BtnForm->height()))); });
    PopupForm->addAction(QStringLiteral("Formular Liste"), this, &TMailArchivAnsicht::FormularListe);
    PopupForm->addAction(QStringLiteral("Formular Mail"), this, &TMailArchivAnsicht::FormularMail);
    connect(GridMailliste, &QTableWidget::cellClicked, this, [this](int r, int) { ZeileZeigen(r); });
    connect(GridMailliste, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c == SpAnhang)
            AnhangOeffnen(r);
    });
    connect(GridMailliste->horizontalHeader(), &QHeaderView::sectionClicked, this, &TMailArchivAnsicht::KopfKlick);
    connect(GridMailliste, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupGrid->popup(GridMailliste->viewport()->mapToGlobal(p)); });
}

bool TMailArchivAnsicht::administrator() const
{
    // The name is compared without regard to case, so "Administrator" matches too.
    return AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR");
}

void TMailArchivAnsicht::SpaltenFestlegenClick()
{
    if (administrator())
        SpaltenSpeichern(GridMailliste, SpaltenLayouts(ArchivLayout), QStringLiteral("EmailSendenSp"));
}

// The key comes from the item's data and not from its text. A row without that item gives an
// invalid time, which belongs to no grid entry.
QDateTime TMailArchivAnsicht::Schluessel(int zeile) const
{
    const QTableWidgetItem *i = GridMailliste->item(zeile, SpSchluessel);
    return i ? i->data(Qt::UserRole).toDateTime() : QDateTime();
}

void TMailArchivAnsicht::anzahlZeigen()
{
    // Singular below 2, so an empty grid reads "0 Eintrag" and two rows read "2 Einträge".
    const int n = GridMailliste->rowCount();
    m_status->showMessage(QString::number(n) + QLatin1Char(' ') +
                          TextNachGruppe(QStringLiteral("Status"), n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge")));
}

void TMailArchivAnsicht::Laden()
{
    GridMailliste->setRowCount(0);
    // The new rows arrive in the order of storing, so the sort state and arrow of an earlier
    // header click must go.
    std::fill(m_sortierung.begin(), m_sortierung.end(), TSortierung::Keine);
    GridMailliste->horizontalHeader()->setSortIndicatorShown(false);
    QList<TArchivZeile> zeilen;
    if (m_db) {
        try {
            zeilen = MailArchivLesen(*m_db);
        } catch (const TDatenbankFehler &e) {
            // The list stays empty after an error, so the grid ends up with no rows and the status
            // bar shows 0.
            HinweisZeigen(e.Text());
        }
    }
    // With sorting on, setItem could move a row while it is being filled, and the following cells
    // would land in another mail's row.
    GridMailliste->setSortingEnabled(false);
    GridMailliste->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r) {
        const TArchivZeile &z = zeilen[r];
        const auto zelle = [&](int c, const QString &t) { GridMailliste->setItem(r, c, new QTableWidgetItem(t)); };
        zelle(SpAnhang, z.Anhangname);
        zelle(SpAn, z.An);
        zelle(SpBetreff, z.Betreff);
        // the hidden key keeps the milliseconds; its text sorts by time
        zelle(SpSchluessel, z.Gesendet.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        // The real time value that Schluessel hands back to the archive; the cell's text serves
        // only for sorting.
        GridMailliste->item(r, SpSchluessel)->setData(Qt::UserRole, z.Gesendet);
        // a mail the desktop's mail program took over was not sent from here
        zelle(SpGesendet, z.Gesendet.toString(QStringLiteral("dd.MM.yyyy   HH:mm")) +
                              (z.Uebergeben ? QStringLiteral("   übergeben") : QString()));
        if (z.Uebergeben)
            GridMailliste->item(r, SpGesendet)->setToolTip(QStringLiteral("an das Mailprogramm übergeben, nicht gesendet"));
        zelle(SpCc, z.Cc);
        zelle(SpBcc, z.Bcc);
    }
    anzahlZeigen();
}

void TMailArchivAnsicht::ZeileZeigen(int zeile)
{
    if (!m_db || zeile < 0 || zeile >= GridMailliste->rowCount())
        return;
    try {
        // Read before the editor is cleared, so a failed read leaves the shown text in place.
        const QByteArray text = MailTextLesen(*m_db, Schluessel(zeile));
        m_editor->clear();
        m_editor->setHtml(QString::fromUtf8(text));
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
    }
}

void TMailArchivAnsicht::AnhangOeffnen(int zeile)
{
    if (!m_db || zeile < 0 || zeile >= GridMailliste->rowCount())
        return;
    QString pfad;
    try {
        // Without a configured temp folder the system's is used. The restored file is not removed
        // here after opening.
        pfad = MailAnhangWiederherstellen(*m_db, Schluessel(zeile), TempDir.isEmpty() ? QDir::tempPath() : TempDir);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
        return;
    }
    // An empty path means there was no attachment or it could not be written; the double click
    // then has no effect.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    if (DateiOeffnen)
        DateiOeffnen(pfad);
    else
        ProgrammStarten(pfad, QFileInfo(pfad).absolutePath(), QString(), 1);
}

// Needs m_db, which both callers check. The table comes first: if the delete throws, the row stays
// in the grid. Rows below the removed one move up by one.
void TMailArchivAnsicht::zeileLoeschen(int zeile)
{
    MailLoeschen(*m_db, Schluessel(zeile));
    GridMailliste->removeRow(zeile);
    anzahlZeigen();
    m_editor->clear();
}

void TMailArchivAnsicht::LoeschenClick()
{
    if (!administrator() || !m_db)
        return;
    QList<int> zeilen;
    for (const QModelIndex &i : GridMailliste->selectionModel()->selectedRows())
        zeilen << i.row();
    // Works from the bottom up, so the row numbers still to come stay valid. For rows 2 and 5,
    // removing 2 first would turn 5 into 4 and the next delete would hit the wrong mail.
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    for (int r : zeilen) {
        const QTableWidgetItem *an = GridMailliste->item(r, SpAn);
        // Asks for each selected mail. Yes deletes it, No drops it from the selection and goes on
        // to the next, and any other answer ends the run. Mails already deleted by then stay
        // deleted.
        const int a = MeldungZeigen(QStringLiteral("eMail ") + (an ? an->text() : QString()) + QLatin1Char(' ') +
                                    hinweis(QStringLiteral("wirklich löschen ?")));
        if (a == mrJa) {
            try {
                zeileLoeschen(r);
            } catch (const TDatenbankFehler &e) {
                HinweisZeigen(e.Text());
                return;
            }
        } else if (a == mrNein) {
            GridMailliste->selectionModel()->select(GridMailliste->model()->index(r, 0),
                                                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        } else {
            return;
        }
    }
}

void TMailArchivAnsicht::AllesLoeschenClick()
{
    if (!administrator() || !m_db)
        return;
    QList<int> zeilen;
    for (const QModelIndex &i : GridMailliste->selectionModel()->selectedRows())
        zeilen << i.row();
    // One question covers the whole selection, in contrast to LoeschenClick. Despite the menu
    // text, only selected rows are deleted, and with none selected the question is not asked.
    if (zeilen.isEmpty() || FrageJaNein(hinweis(QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != mrJa)
        return;
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    try {
        // An error leaves the loop: rows before it are gone from the grid, the failing one and
        // those after it remain.
        for (int r : zeilen)
            zeileLoeschen(r);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
    }
}

// Moves the clicked column on to its next sort state. Only one column is sorted at a time, so the
// others start from unsorted again at their next click.
void TMailArchivAnsicht::KopfKlick(int spalte)
{
    if (spalte < 0 || spalte >= static_cast<int>(m_sortierung.size()))
        return;
    const TSortierung neu = NaechsteSortierung(m_sortierung[static_cast<std::size_t>(spalte)]);
    // The new state was worked out beforehand, because this also wipes the clicked column's old
    // one.
    std::fill(m_sortierung.begin(), m_sortierung.end(), TSortierung::Keine);
    m_sortierung[static_cast<std::size_t>(spalte)] = neu;
    // "Gesendet" sorts by its key; unsorted is the order of storing
    const int nach = neu == TSortierung::Keine || spalte == SpGesendet ? SpSchluessel : spalte;
    // The visible date text would put 02.01.2024 before 31.12.2023, so a click on column 4 sorts
    // column 3 instead. Unsorted also uses column 3, ascending, which brings back the order Laden
    // produced.
    GridMailliste->sortItems(nach, neu == TSortierung::Absteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
    GridMailliste->horizontalHeader()->setSortIndicatorShown(neu != TSortierung::Keine);
    // The arrow goes on the clicked column, even where the hidden key column did the sorting.
    if (neu != TSortierung::Keine)
        GridMailliste->horizontalHeader()->setSortIndicator(
            spalte, neu == TSortierung::Absteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The text shown so far is dropped; a click on a cell brings a mail's text back.
    m_editor->clear();
    m_editor->setFocus();
}

namespace {

// Loads the form from the forms folder and prints it with the given variables. A missing and an
// unreadable form each give their own message and false, so callers need not report anything.
bool drucken(const QString &name, const QString &titel, const TBerichtFelder &variablen, QWidget *eltern)
{
    const QString datei = QDir(FormularDir).filePath(name);
    TBerichtProjekt projekt;
    QString fehler;
    if (!QFileInfo::exists(datei)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Formular ist nicht vorhanden !")), name);
        return false;
    }
    if (!BerichtLaden(datei, projekt, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    TBerichtWerte werte;
    werte.Variablen = variablen;
    return BerichtDrucken(projekt, werte, TextNachGruppe(QStringLiteral("Laufzeit"), titel), eltern);
}

// The designer gets the sample values of druckNamen() and not those of a real mail. The dialog
// appears only if the form could be opened.
void gestalten(const QString &name, int art, const QString &titel, QWidget *eltern)
{
    TBerichtDesigner d(druckNamen(), eltern);
    if (d.Oeffnen(QDir(FormularDir).filePath(name), art, titel))
        ModalZeigen(&d);
}

}  // namespace

// Everything but the date and the text comes from the compose fields. The date is today's, since
// this mail has no stored key to take it from.
TBerichtFelder TMailArchivAnsicht::MailWerte(const TMailDruckfelder &f) const
{
    return {{"Gesendet", Uhr::heute().toString(QStringLiteral("dd.MM.yyyy"))},
            {"Absender.Von", f.Von},
            {"Absender.eMail", f.Absender},
            {"Adresse.eMail", f.Adresse},
            {"Adresse.CC", f.Cc},
            {"Adresse.BCC", f.Bcc},
            {"Betreff", f.Betreff},
            {"Anhang", f.Anhang},
            {"Text", m_editor->toPlainText()}};
}

TBerichtFelder TMailArchivAnsicht::ListenWerte(const TMailDruckfelder &f) const
{
    // Uses the focused row and not the selection; without one the empty result leaves the report
    // without variables.
    const int r = GridMailliste->currentRow();
    if (r < 0 || r >= GridMailliste->rowCount())
        return {};
    const auto text = [&](int c) {
        const QTableWidgetItem *i = GridMailliste->item(r, c);
        return i ? i->text() : QString();
    };
    // Recipients, subject and attachment come from the row and the date from its key. The archive
    // stores no sender, so both sender values are those of the compose view, and the text is
    // whatever the editor holds at the moment.
    return {{"Gesendet", Schluessel(r).toString(QStringLiteral("dd.MM.yyyy"))},
            {"Absender.Von", f.Von},
            {"Absender.eMail", f.Absender},
            {"Adresse.eMail", text(SpAn)},
            {"Adresse.CC", text(SpCc)},
            {"Adresse.BCC", text(SpBcc)},
            {"Betreff", text(SpBetreff)},
            {"Anhang", text(SpAnhang)},
            {"Text", m_editor->toPlainText()}};
}

void TMailArchivAnsicht::MailDrucken(const TMailDruckfelder &f)
{
    // The form name must be the one FormularMail opens, so that the print uses the designed form.
    // The same holds for ListeDrucken and FormularListe.
    drucken(QStringLiteral("Email.crd"), QStringLiteral("drucke eMail"), MailWerte(f), window());
}

void TMailArchivAnsicht::ListeDrucken(const TMailDruckfelder &f)
{
    drucken(QStringLiteral("Email.lst"), QStringLiteral("drucke Liste"), ListenWerte(f), window());
}

void TMailArchivAnsicht::FormularMail()
{
    // Opened as a card project, whereas the list form is opened as a list project; the kind has to
    // suit the file that is named here.
    gestalten(QStringLiteral("Email.crd"), ProjektKarte, QStringLiteral("Formular eMail"), window());
}

void TMailArchivAnsicht::FormularListe()
{
    gestalten(QStringLiteral("Email.lst"), ProjektListe, QStringLiteral("Formular Liste"), window());
}
