/*
 * Lets the user put together up to three conditions on a list's columns, apply them and keep them
 * as named sets. The owner sets Quelle and Layout first; each show event then refills the controls
 * through FormActivate. Ok gathers the controls into Zustand, and FiltersatzAnwenden turns that
 * into an expression for Listenfilter. Saving and deleting go through Quelle and afterwards
 * refresh the main window's filter menu. Position tracks the chosen set apart from the editable
 * name, and exceptions from Quelle end in a notice.
 */
#include "foundation/ui/filterdialog.h"
#include "foundation/ui/helpers_ui.h"
#include "foundation/prozessstart.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TFilterDialog *FilterDialog = nullptr;

using sqlhilfe::WarteCursor;

TFilterDialog::TFilterDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Filterdialog"));
    auto *haupt = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), this));
    CFilter = new QComboBox(this);
    CFilter->setEditable(true);
    // Without this, Return in the edit line would add the typed name to the list although no set
    // was saved under it.
    CFilter->setInsertPolicy(QComboBox::NoInsert);
    CFilter->lineEdit()->setMaxLength(30);
    CFilter->setMinimumWidth(200);
    kopf->addWidget(CFilter, 1);
    BtnSpeichern = new QToolButton(this);
    BtnSpeichern->setText(QStringLiteral("+"));
    BtnSpeichern->setToolTip(QStringLiteral("neue Konfigurationsdatei"));
    BtnLoeschen = new QToolButton(this);
    BtnLoeschen->setText(QStringLiteral("–"));
    BtnLoeschen->setToolTip(QStringLiteral("Konfigurationsdatei löschen"));
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("EFilter"));
    strip->setToolTip(QStringLiteral("Filterschema ändern"));
    auto *sl = new QHBoxLayout(strip);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(BtnSpeichern);
    sl->addWidget(BtnLoeschen);
    kopf->addWidget(strip);
    haupt->addLayout(kopf);

    auto *tab = new QHBoxLayout;
    tab->addWidget(new QLabel(QStringLiteral("Tabelle:"), this));
    LTabelleName = new QLabel(this);
    tab->addWidget(LTabelleName, 1);
    haupt->addLayout(tab);

    auto *g = new QGridLayout;
    // Condition n sits in grid row 2n and its und/oder pair in the row above, 2n - 1: condition 2
    // takes row 4, its pair row 3. Condition 0 has nothing to be joined to, so its two boxes stay
    // null.
    for (int n = 0; n < 3; ++n) {
        CBUnd[n] = nullptr;
        CBOder[n] = nullptr;
        if (n > 0) {
            CBUnd[n] = new QCheckBox(QStringLiteral("und"), this);
            CBOder[n] = new QCheckBox(QStringLiteral("oder"), this);
            // The filter sees the mouse press before the box does, which is how eventFilter keeps
            // the pair exclusive.
            CBUnd[n]->installEventFilter(this);
            CBOder[n]->installEventFilter(this);
            auto *v = new QHBoxLayout;
            v->addWidget(CBUnd[n]);
            v->addWidget(CBOder[n]);
            v->addStretch();
            g->addLayout(v, n * 2 - 1, 0, 1, 3);
        }
        CFeld[n] = new QComboBox(this);
        CFeld[n]->setMinimumWidth(160);
        CFilterart[n] = new QComboBox(this);
        CFilterart[n]->addItems(Vergleichstexte());
        CFilterart[n]->setToolTip(QStringLiteral("Filterart"));
        EFiltertext[n] = new QLineEdit(this);
        EFiltertext[n]->setToolTip(QStringLiteral("Filterwert"));
        g->addWidget(CFeld[n], n * 2, 0);
        g->addWidget(CFilterart[n], n * 2, 1);
        g->addWidget(EFiltertext[n], n * 2, 2);
    }
    haupt->addLayout(g);

    auto *kn = new QHBoxLayout;
    BtnHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    BtnHilfe->setToolTip(QStringLiteral("Hilfe für diese Seite"));
    // Push buttons in a dialog are auto-default; switching it off here and for Abbrechen keeps
    // Return on Ok.
    BtnHilfe->setAutoDefault(false);
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setToolTip(QStringLiteral("Filter übernehmen"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    BtnAbbrechen->setAutoDefault(false);
    kn->addWidget(BtnHilfe);
    kn->addStretch();
    kn->addWidget(BtnOk);
    kn->addWidget(BtnAbbrechen);
    haupt->addLayout(kn);

    // activated comes only from a choice by the user, so the setCurrentIndex calls in this class
    // do not reload a set over the controls.
    connect(CFilter, &QComboBox::activated, this, &TFilterDialog::CFilterSelect);
    connect(BtnSpeichern, &QToolButton::clicked, this, &TFilterDialog::BtnSpeichernClick);
    connect(BtnLoeschen, &QToolButton::clicked, this, &TFilterDialog::BtnLoeschenClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFilterDialog::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHilfe, &QPushButton::clicked, this, &TFilterDialog::BtnHilfeClick);
}

// Neither the constructor nor showing the dialog calls this; whoever creates the dialog has to.
void TFilterDialog::Einrichten()
{
    FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TFilterDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

bool TFilterDialog::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress)
        for (int n = 1; n < 3; ++n)
            if (o == CBUnd[n] || o == CBOder[n]) {
                // both unchecked, so the click leaves exactly the pressed box checked
                CBUnd[n]->setChecked(false);
                CBOder[n]->setChecked(false);
            }
    // The press is passed on, not swallowed: the box must still receive it to toggle itself on.
    return QDialog::eventFilter(o, e);
}

QString TFilterDialog::listenname() const
{
    // Empty while no layout is bound; FiltermenueFuellen returns at once for an empty name.
    return Layout ? Layout->Name : QString();
}

void TFilterDialog::fehler(const std::exception &e)
{
    HinweisZeigen(QStringLiteral("Fehler beim Zugriff auf die Filtersätze !"), QString::fromUtf8(e.what()));
}

// With laden the conditions come from the stored set; without it Zustand must already hold them,
// as BtnOkClick arranges. Without Quelle or Layout nothing happens.
void TFilterDialog::FiltersatzAnwenden(const QString &liste, const QString &satzname, bool laden)
{
    if (!Quelle || !Layout)
        return;
    try {
        // Lives only inside the try block, so it has ended before the catch shows its notice.
        WarteCursor wc;
        if (!Quelle->TabelleVorhanden())
            return;
        if (laden) {
            // Loaded into a local first, so a missing set or an exception leaves Zustand and the
            // running filter as they were.
            TFiltersatz s;
            if (!Quelle->Laden(liste, satzname, s))
                return;   // no such set: nothing changes
            Zustand = s;
        }
    } catch (const std::exception &e) {
        fehler(e);
        return;
    }
    // The old filter is switched off first. If the conditions give an empty expression, the list
    // therefore stays unfiltered.
    Listenfilter->FilterSetzen(QString(), false);
    const QString ausdruck = FilterAusdruck(Zustand, *Layout);
    if (!ausdruck.isEmpty())
        Listenfilter->FilterSetzen(ausdruck, true);
    // FormActivate reads this name to select the same set when the dialog is shown again.
    Layout->Filtersatz = satzname;
}

void TFilterDialog::FiltermenueFuellen(const QString &liste)
{
    if (!Quelle || liste.isEmpty())
        return;
    try {
        WarteCursor wc;
        if (!Quelle->TabelleVorhanden())
            return;
        // At most ten names, in the order Quelle returns them: of twelve the last two are left
        // out.
        const QStringList namen = Quelle->Namen(liste).mid(0, 10);
        Listenfilter->FiltermenueSetzen(namen);
    } catch (const std::exception &e) {
        fehler(e);
    }
}

void TFilterDialog::steuerelementeLeeren()
{
    for (int n = 0; n < 3; ++n) {
        CFeld[n]->setCurrentIndex(-1);
        CFilterart[n]->setCurrentIndex(0);
        EFiltertext[n]->clear();
    }
}

// Rebuilds everything from Layout and Quelle: column titles, empty conditions, the name list, and
// last the set in use. Without Quelle it stops after clearing the controls and the name list.
void TFilterDialog::FormActivate()
{
    LTabelleName->setText(listenname());
    for (int n = 0; n < 3; ++n) {
        CFeld[n]->clear();
        // Titles count from 1 and at most 31 are offered: a layout of 40 columns fills 31 entries,
        // with Titel[1] at index 0.
        if (Layout)
            for (int i = 1; i <= qMin(31, Layout->Spaltenzahl); ++i)
                CFeld[n]->addItem(Layout->Titel[i]);
        CFeld[n]->setCurrentIndex(-1);
        CFilterart[n]->setCurrentIndex(0);
        EFiltertext[n]->clear();
    }
    CFilter->clear();
    Position = -1;
    if (!Quelle)
        return;
    try {
        WarteCursor wc;
        if (Quelle->TabelleVorhanden()) {
            QStringList namen = Quelle->Namen(listenname());
            // The same QString comparison as in BtnSpeichernClick, so that a name inserted there
            // lands in the right place. It is case-sensitive: "Zug" comes before "alt".
            std::sort(namen.begin(), namen.end());
            CFilter->addItems(namen);
        }
    } catch (const std::exception &e) {
        fehler(e);
    }
    // Filling an empty combo box selects its first entry. This undoes that, so no set looks chosen
    // unless the layout names one.
    CFilter->setCurrentIndex(-1);
    CFilter->setEditText(QString());
    if (Layout && !Layout->Filtersatz.isEmpty()) {
        const int i = CFilter->findText(Layout->Filtersatz, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) {
            CFilter->setCurrentIndex(i);
            Position = i;
        }
        SatzInSteuerelemente(Layout->Filtersatz);
    }
}

// Reads the set completely before touching the controls; if it is missing or reading fails, they
// keep their contents.
void TFilterDialog::SatzInSteuerelemente(const QString &name)
{
    if (!Quelle)
        return;
    TFiltersatz s;
    try {
        WarteCursor wc;
        if (!Quelle->TabelleVorhanden() || !Quelle->Laden(listenname(), name, s))
            return;
    } catch (const std::exception &e) {
        fehler(e);
        return;
    }
    for (int n = 0; n < 3; ++n) {
        const TFilterBedingung &b = s.Bedingung[static_cast<size_t>(n)];
        // A column title that the layout no longer has gives -1 and leaves the field empty.
        CFeld[n]->setCurrentIndex(CFeld[n]->findText(b.Feld, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // Keeps a stored value inside 0 to 6: 9 becomes 6 and -1 becomes 0.
        CFilterart[n]->setCurrentIndex(qBound(0, b.Vergleich, 6));
        EFiltertext[n]->setText(b.Wert);
        if (n > 0) {
            // Only the exact text ODER ticks "oder"; anything else, an empty text included, counts
            // as "und".
            const bool oder = b.Verbinden == u"ODER";
            CBUnd[n]->setChecked(!oder);
            CBOder[n]->setChecked(oder);
        }
    }
}

void TFilterDialog::CFilterSelect()
{
    // Remembered separately because the name can be typed over afterwards; deleting works on this
    // index, not on the typed text.
    Position = CFilter->currentIndex();
    SatzInSteuerelemente(CFilter->currentText());
}

TFiltersatz TFilterDialog::AusSteuerelementen() const
{
    TFiltersatz s;
    s.Tabelle = listenname();
    s.Name = CFilter->currentText();
    for (int n = 0; n < 3; ++n) {
        TFilterBedingung &b = s.Bedingung[static_cast<size_t>(n)];
        b.Feld = CFeld[n]->currentText();
        // No selection is index -1 and is stored as comparison 0.
        b.Vergleich = qMax(0, CFilterart[n]->currentIndex());
        b.Wert = EFiltertext[n]->text();
        // The first condition has no boxes (null pointers), so n > 0 must be tested before
        // CBOder[n] is read; it is stored as UND.
        b.Verbinden = n > 0 && CBOder[n]->isChecked() ? QStringLiteral("ODER") : QStringLiteral("UND");
    }
    return s;
}

// Stores the controls under the name in the edit line, after asking if that name is already in the
// list.
void TFilterDialog::BtnSpeichernClick()
{
    const QString name = CFilter->currentText();
    if (name.isEmpty()) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Bitte einen Namen für diesen Filter eintragen !")));
        CFilter->setFocus();
        return;
    }
    if (!Quelle)
        return;
    try {
        WarteCursor wc;
        if (!Quelle->TabelleVorhanden())
            return;
        const int i = CFilter->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) {
            // Lifts the wait cursor for the question and sets it again before the early return, so
            // wc finds the cursor stack as it left it.
            QGuiApplication::restoreOverrideCursor();
            const int antwort = FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Vorhandene Konfiguration überschreiben !")));
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            if (antwort != mrJa)
                return;
            CFilter->setCurrentIndex(i);
        } else {
            // sorted name list
            int pos = 0;
            // Stops at the first entry not smaller than the name: with "A" and "C" in the list,
            // "B" goes to index 1; a name larger than all goes to the end.
            while (pos < CFilter->count() && CFilter->itemText(pos) < name)
                ++pos;
            CFilter->insertItem(pos, name);
            CFilter->setCurrentIndex(pos);
        }
        // The name must be selected by now, because AusSteuerelementen takes it from CFilter.
        Quelle->Speichern(AusSteuerelementen());
        Position = CFilter->currentIndex();
    } catch (const std::exception &e) {
        fehler(e);
        return;
    }
    FiltermenueFuellen(listenname());
}

void TFilterDialog::BtnLoeschenClick()
{
    // Only a set chosen from the list or just saved can be deleted; a name that was merely typed
    // leaves Position at -1.
    if (!Quelle || Position < 0 || Position >= CFilter->count())
        return;
    const QString name = CFilter->itemText(Position);
    const QString frage = TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Filter")) + u' ' + name + u' '
                          + TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("wirklich löschen ?"));
    // Only a clear yes deletes: closing the question through its title bar keeps the set.
    if (FrageJaNein(frage) != mrJa)
        return;
    try {
        WarteCursor wc;
        if (!Quelle->TabelleVorhanden())
            return;
        // The table comes first: if this throws, the entry stays in the list and Position still
        // fits it.
        Quelle->Loeschen(listenname(), name);
    } catch (const std::exception &e) {
        fehler(e);
        return;
    }
    CFilter->removeItem(Position);
    // The first remaining set moves up and its conditions are loaded; with none left, name,
    // conditions and Position go back to empty.
    if (CFilter->count() > 0) {
        CFilter->setCurrentIndex(0);
        Position = 0;
        SatzInSteuerelemente(CFilter->itemText(0));
    } else {
        Position = -1;
        CFilter->setCurrentIndex(-1);
        CFilter->setEditText(QString());
        steuerelementeLeeren();
    }
    FiltermenueFuellen(listenname());
}

void TFilterDialog::BtnOkClick()
{
    // Must come before the call, which with laden = false takes the conditions from Zustand. The
    // set is applied without being saved, so changed conditions work under an old name or none.
    Zustand = AusSteuerelementen();
    FiltersatzAnwenden(listenname(), CFilter->currentText(), false);
    accept();
}

void TFilterDialog::BtnHilfeClick()
{
    HilfedateiOeffnen(QStringLiteral("Hilfe_Filter.pdf"));
}
