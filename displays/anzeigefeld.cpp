/*
 * Stores the field widths of the result screens in table ANZEIGE and lets the user edit them in a
 * grid. TAnzeigefelder does the database work, and the window creates one for each access and
 * keeps no copy of the data besides the grid. After an edit, a creation or a deletion, laden()
 * reads the rows again, so the grid shows what is stored. The flag m_laedt separates changes made
 * by the program from those of the user. Modus has to be set before the window is shown, since
 * showEvent() fills the chooser from it.
 */
#include "displays/anzeigefeld.h"

#include "displays/fensterhilfe.h"

#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

bool TAnzeigefelder::Vorhanden() const
{
    // The order matters: the pointer is tested before it is used, and the table is looked up only
    // on an open connection.
    return m_db && m_db->DBClub.Verbunden() && m_db->TabelleVorhanden(QStringLiteral("ANZEIGE"));
}

// Adds one row without looking for an existing one; that check lies in FelderAnlegen(). Both names
// are cut to 30 characters, which the longest entry of AnzeigeFeldnamen, with 17, does not reach.
void TAnzeigefelder::FeldAnlegen(const QString &bildschirm, const QString &feldname)
{
    if (!Vorhanden() || bildschirm.isEmpty())
        return;
    InTransaktion(m_db->DBClub, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("INSERT INTO ANZEIGE (BILDSCHIRM, FELDNAME) VALUES (?, ?)"));
        q.addBindValue(bildschirm.left(30));
        q.addBindValue(feldname.left(30));
        SqlAusfuehren(q, QStringLiteral("Das Anzeigefeld konnte nicht angelegt werden"));
    });
}

void TAnzeigefelder::FelderAnlegen(const QString &bildschirm)
{
    // One existing row is enough to stop here, so a partly filled screen is not completed.
    if (!Vorhanden() || bildschirm.isEmpty() || !Felder(bildschirm).isEmpty())
        return;
    // The outer transaction encloses the fifteen calls of FeldAnlegen(), each of which enters
    // InTransaktion() itself.
    InTransaktion(m_db->DBClub, [&] {
        for (const char *f : AnzeigeFeldnamen)
            FeldAnlegen(bildschirm, QString::fromLatin1(f));
    });
}

void TAnzeigefelder::FelderLoeschen(const QString &bildschirm)
{
    if (!Vorhanden() || bildschirm.isEmpty())
        return;
    InTransaktion(m_db->DBClub, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("DELETE FROM ANZEIGE WHERE BILDSCHIRM = ?"));
        q.addBindValue(bildschirm);
        SqlAusfuehren(q, QStringLiteral("Die Anzeigefelder konnten nicht gelöscht werden"));
    });
}

// A missing table and a failed query both give an empty list, which callers cannot tell from a
// screen without rows.
QList<TAnzeigefeldZeile> TAnzeigefelder::Felder(const QString &bildschirm) const
{
    QList<TAnzeigefeldZeile> l;
    if (!Vorhanden())
        return l;
    QSqlQuery q(m_db->DBClub.Db());
    q.prepare(QStringLiteral("SELECT BILDSCHIRM, FELDNAME, WERT FROM ANZEIGE WHERE BILDSCHIRM = ?"));
    q.addBindValue(bildschirm);
    if (!q.exec())
        return l;
    while (q.next())
        if (q.value(0).toString() == bildschirm)
            l << TAnzeigefeldZeile{q.value(1).toString(), q.value(2)};
    // in the order the fields are created
    std::stable_sort(l.begin(), l.end(), [](const TAnzeigefeldZeile &a, const TAnzeigefeldZeile &b) {
        auto pos = [](const QString &n) {
            for (std::size_t i = 0; i < AnzeigeFeldnamen.size(); ++i)
                if (n == QLatin1String(AnzeigeFeldnamen[i]))
                    return static_cast<int>(i);
            // Unknown names get position 15, behind the known ones at 0 to 14, and the stable sort
            // leaves them in query order. "Satz1.Width" (2) thus comes before "Bahn.Width" (10).
            return static_cast<int>(AnzeigeFeldnamen.size());
        };
        return pos(a.Feldname) < pos(b.Feldname);
    });
    return l;
}

bool TAnzeigefelder::WertSetzen(const QString &bildschirm, const QString &feldname, const QString &wert)
{
    if (!Vorhanden())
        return false;
    // A typed but null QVariant is bound as SQL NULL, so empty input clears the width instead of
    // storing 0. " 120 " is stored as 120, while "-1", "70000" and "abc" return false before the
    // database is touched.
    QVariant v(QMetaType::fromType<int>());
    if (!wert.trimmed().isEmpty()) {
        bool ok = false;
        const int n = wert.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > 65535)
            return false;
        v = n;
    }
    InTransaktion(m_db->DBClub, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("UPDATE ANZEIGE SET WERT = ? WHERE BILDSCHIRM = ? AND FELDNAME = ?"));
        q.addBindValue(v);
        q.addBindValue(bildschirm);
        q.addBindValue(feldname);
        SqlAusfuehren(q, QStringLiteral("Der Wert konnte nicht gespeichert werden"));
    });
    return true;
}

// The texts are also the keys in column BILDSCHIRM, so changing them would cut the link to stored
// rows. A mode other than 1 or 3 gives the sixteen monitors.
QStringList AnzeigefeldBildschirme(int modus)
{
    QStringList l;
    const bool displays = modus == 1 || modus == 3;
    for (int i = 1; i <= (displays ? 4 : 16); ++i)
        l << (displays ? QStringLiteral("Display %1") : QStringLiteral("Monitor %1")).arg(i);
    return l;
}

int AnzeigefeldVorauswahl(int modus)
{
    const TWettkDef *w = AktWettk();
    if (!w || (modus != 1 && modus != 3))
        return 0;
    const quint16 maske = modus == 1 ? w->Grossanzeige.Art : w->Infoanzeige.Art;
    // Bit i belongs to list index i: mask 6 has bits 1 and 2 set, so the result is 1, "Display 2".
    for (int i = 0; i < 4; ++i)
        if ((maske >> i) & 1u)
            return i;
    return 0;
}

// ---------------------------------------------------------------- window

namespace {

TAnzeigefelder felder() { return TAnzeigefelder(Datenbank); }

} // namespace

TAnzeigefeld::TAnzeigefeld(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Anzeigefelder"));
    auto *haupt = new QVBoxLayout(this);
    auto *oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QStringLiteral("Anzeige:"), this));
    CAnzeige = new QComboBox(this);
    CAnzeige->setToolTip(QStringLiteral("Anzeige auswählen"));
    oben->addWidget(CAnzeige, 1);
    haupt->addLayout(oben);
    Modell = new QStandardItemModel(0, 3, this);
    Modell->setHorizontalHeaderLabels({QStringLiteral("Bildschirm"), QStringLiteral("Feldname"), QStringLiteral("Wert")});
    Grid = new QTableView(this);
    Grid->setModel(Modell);
    // The hidden column carries the screen name, which the itemChanged handler below needs as part
    // of the key.
    Grid->setColumnHidden(0, true);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    haupt->addWidget(Grid, 1);
    auto *unten = new QHBoxLayout;
    BtnNeu = AnzeigeKnopf(this, QStringLiteral("Neu"), QStringLiteral("neue Anzeigetabelle"));
    BtnLoeschen = AnzeigeKnopf(this, QStringLiteral("Löschen"), QStringLiteral("Anzeigentabelle löschen"));
    BtnSchliessen = AnzeigeKnopf(this, QStringLiteral("Schließen"), QString());
    unten->addWidget(BtnNeu);
    unten->addWidget(BtnLoeschen);
    unten->addStretch();
    unten->addWidget(BtnSchliessen);
    haupt->addLayout(unten);
    auto *mNeu = new QAction(QStringLiteral("Neu"), Grid);
    mNeu->setShortcut(Qt::Key_Insert);
    auto *mLoeschen = new QAction(QStringLiteral("Löschen"), Grid);
    mLoeschen->setShortcut(Qt::Key_Delete);
    Grid->addAction(mNeu);
    Grid->addAction(mLoeschen);
    resize(420, 480);

    connect(CAnzeige, &QComboBox::currentIndexChanged, this, [this] { AnzeigeChange(); });
    connect(BtnNeu, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(mNeu, &QAction::triggered, this, [this] { BtnNeuClick(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { BtnLoeschenClick(); });
    connect(mLoeschen, &QAction::triggered, this, [this] { BtnLoeschenClick(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(Modell, &QStandardItemModel::itemChanged, this, [this](QStandardItem *it) {
        // Only edits of the value column by the user go on to the database, not the changes
        // laden() makes.
        if (m_laedt || it->column() != 2)
            return;
        const QString bildschirm = Modell->item(it->row(), 0)->text();
        const QString feld = Modell->item(it->row(), 1)->text();
        AnzeigeSicher([&] {
            if (!felder().WertSetzen(bildschirm, feld, it->text()))
                HinweisZeigen(QStringLiteral("Bitte tragen Sie eine Zahl von 0 bis 65535 ein !"));
        });
        // Also runs after refused input and so brings the stored value back. The item must not be
        // used after this call, because laden() removes the rows and their items with them.
        laden();
    });
}

bool TAnzeigefeld::FormActivate()
{
    if (!felder().Vorhanden())
        return false;
    // Clearing, filling and selecting each can emit currentIndexChanged; the flag holds back those
    // loads, and a single laden() follows once the selection is final.
    m_laedt = true;
    CAnzeige->clear();
    CAnzeige->addItems(AnzeigefeldBildschirme(Modus));
    CAnzeige->setCurrentIndex(AnzeigefeldVorauswahl(Modus));
    m_laedt = false;
    laden();
    return true;
}

void TAnzeigefeld::AnzeigeChange()
{
    if (!m_laedt)
        laden();
}

void TAnzeigefeld::laden()
{
    m_laedt = true;
    Modell->removeRows(0, Modell->rowCount());
    const QString bildschirm = CAnzeige->currentText();
    for (const TAnzeigefeldZeile &z : felder().Felder(bildschirm)) {
        auto *b = new QStandardItem(bildschirm);
        auto *f = new QStandardItem(z.Feldname);
        f->setEditable(false);
        // NULL becomes an empty cell, so it stays distinct from a stored 0.
        auto *w = new QStandardItem(z.Wert.isNull() ? QString() : QString::number(z.Wert.toInt()));
        Modell->appendRow({b, f, w});
    }
    m_laedt = false;
}

// Serves both the button and the Insert key. On a screen that already has rows nothing is added
// and the grid is just reloaded.
void TAnzeigefeld::BtnNeuClick()
{
    AnzeigeSicher([&] { felder().FelderAnlegen(CAnzeige->currentText()); });
    laden();
}

void TAnzeigefeld::BtnLoeschenClick()
{
    // Read once, so that the question and the deletion name the same screen.
    const QString bildschirm = CAnzeige->currentText();
    if (FrageJaNein(bildschirm + QStringLiteral(" wirklich löschen ?")) != mrJa)
        return;
    AnzeigeSicher([&] { felder().FelderLoeschen(bildschirm); });
    laden();
}

void TAnzeigefeld::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    HintergrundSetzen(this, ColorAnzeige);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
    // The queued call lets the show event finish first; reject() then runs from the event loop.
    if (!FormActivate())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TAnzeigefeld::keyPressEvent(QKeyEvent *e)
{
    // A key taken by FunktionstasteWeitergeben() ends here; others reach QDialog, which handles
    // Escape and Enter.
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// The table is checked first, so that no window flashes up without it. The dialog lives on the
// stack, so ModalZeigen() must not return before it is closed.
void AnzeigefeldZeigen(QWidget *parent, int modus)
{
    TAnzeigefeld f(parent);
    f.Modus = modus;
    if (!TAnzeigefelder(Datenbank).Vorhanden())
        return;
    FensterSkalieren(&f, UiUmgebung().DialogSize);
    ModalZeigen(&f);
}
