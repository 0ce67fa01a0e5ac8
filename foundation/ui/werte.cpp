/*
 * Keeps named lists of values, lets the user edit one of them in a tree window and hands a chosen
 * value to a combo box or an edit field. WerteAuswahlZeigen sets the target in the shared window,
 * FormActivate fills the tree from the caller's list or from the database, and the edits then live
 * in the tree alone. Geaendert records that they differ from the source; the accept and close
 * buttons write them back through Speichern. The targets are borrowed pointers and are reset as
 * soon as the modal run ends.
 */
#include "foundation/ui/werte.h"
#include "foundation/dialoghook.h"
#include "foundation/port.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QLineEdit>
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <memory>

// Text cut or copied in this window, separate from the system clipboard. FormActivate leaves it
// alone, so a value cut from one list can be pasted into another.
QString WerteZwischenablage;
TWerte *Werte = nullptr;

using sqlhilfe::WarteCursor;

// ---------------------------------------------------------------- table binding

bool TWerteSql::TabelleVorhanden()
{
    return sqlhilfe::TabelleVorhanden(m_verbindung, QStringLiteral("WERTE"));
}

QStringList TWerteSql::Werte(const QString &art)
{
    QSqlQuery q = sqlhilfe::Vorbereiten(m_verbindung,
                                        QStringLiteral("SELECT WERT, ART FROM WERTE WHERE ART = ? ORDER BY ZEILE"));
    q.addBindValue(art);
    sqlhilfe::Ausfuehren(q);
    QStringList r;
    while (q.next())
        if (q.value(1).toString() == art)
            r << q.value(0).toString();
    return r;
}

void TWerteSql::Hinzufuegen(const QString &art, const QString &wert)
{
    QSqlQuery p = sqlhilfe::Vorbereiten(m_verbindung, QStringLiteral("SELECT ART, WERT FROM WERTE WHERE ART = ? AND WERT = ?"));
    p.addBindValue(art);
    p.addBindValue(wert);
    sqlhilfe::Ausfuehren(p);
    while (p.next())
        if (p.value(0).toString() == art && p.value(1).toString() == wert)
            return;   // exactly this value is there (case and blanks count)
    QSqlQuery n = sqlhilfe::Vorbereiten(m_verbindung, QStringLiteral("SELECT COUNT(*) FROM WERTE"));
    sqlhilfe::Ausfuehren(n);
    // Counted over the whole table, not over one list: with 40 rows in all the new value gets
    // ZEILE 41, even if its own list has three entries. ZEILE serves for sorting, so gaps within a
    // list do no harm, and Speichern numbers the list from 1 again.
    const int zeilen = n.next() ? n.value(0).toInt() : 0;
    QSqlQuery i = sqlhilfe::Vorbereiten(m_verbindung, QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES (?, ?, ?)"));
    i.addBindValue(art);
    i.addBindValue(zeilen + 1);
    i.addBindValue(wert);
    sqlhilfe::Ausfuehren(i);
}

void TWerteSql::Speichern(const QString &art, const QStringList &werte)
{
    // Deleting and inserting belong together: the old rows are removed first, and an exception
    // before Commit must not leave the list half written.
    sqlhilfe::Transaktion t(m_verbindung);
    QSqlQuery d = sqlhilfe::Vorbereiten(m_verbindung, QStringLiteral("DELETE FROM WERTE WHERE ") + sqlhilfe::Genau("ART", 20));
    sqlhilfe::GenauBinden(d, art);
    sqlhilfe::Ausfuehren(d);
    QSqlQuery i = sqlhilfe::Vorbereiten(m_verbindung, QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES (?, ?, ?)"));
    for (int n = 0; n < werte.size(); ++n) {
        // Binding by position lets one prepared statement serve the whole loop. The index in the
        // list becomes the stored order, so the first value gets ZEILE 1.
        i.bindValue(0, art);
        i.bindValue(1, n + 1);
        i.bindValue(2, werte[n]);
        sqlhilfe::Ausfuehren(i);
    }
    t.Commit();
}

// ---------------------------------------------------------------- tree

TWerteBaum::TWerteBaum(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(30);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    // Double click is left out of the edit triggers because TWerte uses it to accept the value.
    // Editing starts with the edit key or a click on an entry already selected.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TWerteBaum::Verschieben(int von, QTreeWidgetItem *ziel)
{
    // Values are children of the single top-level item, and von is an index among them. An index
    // out of range or a value dropped on itself changes nothing and emits no signal.
    QTreeWidgetItem *wurzel = topLevelItem(0);
    if (!wurzel || von < 0 || von >= wurzel->childCount())
        return;
    QTreeWidgetItem *wert = wurzel->child(von);
    if (ziel == wert)
        return;
    // Taken out before the target position is worked out, so the indexes below no longer count the
    // moved value. With A B C D, moving A onto C leaves B C D; C then has index 1, A goes to 2 and
    // the result is B C A D. The top-level item as target means first place, and empty space or
    // the last value means the end.
    wurzel->takeChild(von);
    int pos;
    if (ziel == wurzel)
        pos = 0;
    else if (!ziel || wurzel->indexOfChild(ziel) < 0 || wurzel->indexOfChild(ziel) == wurzel->childCount() - 1)
        pos = wurzel->childCount();
    else
        pos = wurzel->indexOfChild(ziel) + 1;
    wurzel->insertChild(pos, wert);
    setCurrentItem(wert);
    emit Verschoben();
}

void TWerteBaum::dropEvent(QDropEvent *e)
{
    QTreeWidgetItem *wurzel = topLevelItem(0);
    // Several rows can be selected, but just the current one is moved. The top-level item has to
    // stay where it is.
    QTreeWidgetItem *quelle = currentItem();
    if (!wurzel || !quelle || quelle == wurzel) {
        e->ignore();
        return;
    }
    Verschieben(wurzel->indexOfChild(quelle), itemAt(e->position().toPoint()));
    // With a move action the view would remove the dragged rows itself when the drag ends, and the
    // value just inserted would be lost.
    e->setDropAction(Qt::IgnoreAction);   // moved here, not by the view
    e->accept();
}

// ---------------------------------------------------------------- window

TWerte::TWerte(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Werte"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    TreeAuswahl = new TWerteBaum(this);
    TreeAuswahl->setContextMenuPolicy(Qt::CustomContextMenu);
    BtnNeu = new QPushButton(QStringLiteral("Neu"), this);
    BtnNeu->setToolTip(QStringLiteral("neuer Eintrag"));
    BtnAendern = new QPushButton(QStringLiteral("Ändern"), this);
    BtnLoeschen = new QPushButton(QStringLiteral("Löschen"), this);
    BtnImportieren = new QPushButton(QStringLiteral("Importieren"), this);
    BtnImportieren->setToolTip(QStringLiteral("Werte importieren"));
    BtnExportieren = new QPushButton(QStringLiteral("Exportieren"), this);
    BtnExportieren->setToolTip(QStringLiteral("Werte exportieren"));
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnUebernehmen->setToolTip(QStringLiteral("Eintrag übernehmen"));
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    BtnSchliessen->setToolTip(QStringLiteral("Tabelle schließen"));
    BtnSchliessen->setDefault(true);
    auto *knoepfe = new QVBoxLayout;
    for (QPushButton *b : {BtnNeu, BtnAendern, BtnLoeschen, BtnImportieren, BtnExportieren}) {
        // A focused auto-default button takes the Enter key in a QDialog. Switching that off keeps
        // Enter from adding, deleting or importing something by accident.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch();
    knoepfe->addWidget(BtnUebernehmen);
    knoepfe->addWidget(BtnSchliessen);
    auto *haupt = new QHBoxLayout(this);
    haupt->addWidget(TreeAuswahl, 1);
    haupt->addLayout(knoepfe);
    resize(320, 260);

    PopupBearbeiten = new QMenu(this);
    auto aktion = [this](const QString &text, const QKeySequence &k, const QString &tipp) {
        QAction *a = new QAction(text, this);
        if (!k.isEmpty()) {
            a->setShortcut(k);
            // Adding the action to the dialog makes the shortcut work without the menu being open,
            // and this context limits it to the dialog and its children. Actions without a key are
            // reached through the menu alone.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        a->setToolTip(tipp);
        return a;
    };
    MNeu = aktion(QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N), QStringLiteral("neuer Eintrag"));
    MAusschneiden = aktion(QStringLiteral("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X),
                           QStringLiteral("Ausschneiden|Markiertes Objekt in die Zwischenablage verschieben"));
    MKopieren = aktion(QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       QStringLiteral("Markiertes Objekt in die Zwischenablage kopieren"));
    MEinfuegen = aktion(QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V),
                        QStringLiteral("aus der Zwischenablage holen"));
    MLoeschen = aktion(QStringLiteral("Löschen"), QKeySequence(Qt::Key_Delete), QString());
    MAendern = aktion(QStringLiteral("Ändern"), QKeySequence(), QString());
    MColorGround = new QAction(QStringLiteral("Hintergrundfarbe..."), this);
    PopupBearbeiten->addAction(MNeu);
    PopupBearbeiten->addSeparator();
    PopupBearbeiten->addActions({MAusschneiden, MKopieren, MEinfuegen, MLoeschen});
    PopupBearbeiten->addSeparator();
    PopupBearbeiten->addAction(MAendern);
    PopupBearbeiten->addSeparator();
    PopupBearbeiten->addAction(MColorGround);

    connect(BtnNeu, &QPushButton::clicked, this, &TWerte::BtnNeuClick);
    connect(MNeu, &QAction::triggered, this, &TWerte::BtnNeuClick);
    connect(BtnAendern, &QPushButton::clicked, this, &TWerte::BtnAendernClick);
    connect(MAendern, &QAction::triggered, this, &TWerte::BtnAendernClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TWerte::BtnLoeschenClick);
    connect(MLoeschen, &QAction::triggered, this, &TWerte::BtnLoeschenClick);
    connect(MAusschneiden, &QAction::triggered, this, &TWerte::MAusschneidenClick);
    connect(MKopieren, &QAction::triggered, this, &TWerte::MKopierenClick);
    connect(MEinfuegen, &QAction::triggered, this, &TWerte::MEinfuegenClick);
    connect(MColorGround, &QAction::triggered, this, &TWerte::MColorGroundClick);
    connect(BtnImportieren, &QPushButton::clicked, this, &TWerte::BtnImportierenClick);
    connect(BtnExportieren, &QPushButton::clicked, this, &TWerte::BtnExportierenClick);
    connect(BtnUebernehmen, &QPushButton::clicked, this, &TWerte::BtnUebernehmenClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &TWerte::BtnSchliessenClick);
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    // Reports edits made in place. Inserting, deleting and moving rows do not emit itemChanged, so
    // those paths set Geaendert themselves or through Verschoben.
    connect(TreeAuswahl, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *it) {
        if (it != Wurzel)
            Geaendert = true;
    });
    connect(TreeAuswahl, &TWerteBaum::Verschoben, this, [this] { Geaendert = true; });
    connect(TreeAuswahl, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *, int) {
        if (BtnUebernehmen->isVisible())
            BtnUebernehmenClick();
    });
    connect(TreeAuswahl, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The menu actions work on the current item, so the entry under the pointer has to become
        // current first. A click on empty space keeps the previous one.
        if (QTreeWidgetItem *it = TreeAuswahl->itemAt(p))
            TreeAuswahl->setCurrentItem(it);
        MAendern->setEnabled(BtnAendern->isEnabled());
        MNeu->setEnabled(BtnNeu->isEnabled());
        PopupBearbeiten->popup(TreeAuswahl->viewport()->mapToGlobal(p));
    });
}

// Meant to run once per window: scaling starts from the present size, so a second run at 150
// percent would end at 225, and texts already translated would be looked up again.
void TWerte::Einrichten()
{
    HintergrundSetzen(this, UiUmgebung().ColorFestwerte);
    WerteZwischenablage.clear();
    FensterSkalieren(this, UiUmgebung().DialogSize);
    if (UiUmgebung().International) {
        for (QPushButton *b : findChildren<QPushButton *>())
            b->setText(TextUebersetzen(QStringLiteral("Allgemein"), b->text()));
        for (QAction *a : PopupBearbeiten->actions())
            if (!a->isSeparator())
                a->setText(TextUebersetzen(QStringLiteral("Menue"), a->text()));
    }
}

void TWerte::fehler(const std::exception &e)
{
    HinweisZeigen(QStringLiteral("Fehler beim Zugriff auf die Werteliste !"), QString::fromUtf8(e.what()));
}

void TWerte::ComboBoxFuellen(const QString &art, QComboBox *combo)
{
    if (!combo)
        return;
    combo->clear();
    QStringList l;
    ListeFuellen(art, l);
    const QString text = combo->currentText();
    combo->addItems(l);
    if (combo->isEditable())
        combo->setEditText(text);
}

void TWerte::ListeFuellen(const QString &art, QStringList &liste)
{
    // Emptied first, so the caller gets an empty list and no old values when there is no source,
    // no table or a database error. Exceptions end here with a message and do not reach the
    // caller.
    liste.clear();
    if (!Quelle)
        return;
    try {
        WarteCursor wc;
        if (Quelle->TabelleVorhanden())
            liste = Quelle->Werte(art);
    } catch (const std::exception &e) {
        fehler(e);
    }
}

void TWerte::WertHinzufuegen(const QString &art, const QString &wert)
{
    if (!Quelle)
        return;
    try {
        WarteCursor wc;
        if (Quelle->TabelleVorhanden())
            Quelle->Hinzufuegen(art, wert);
    } catch (const std::exception &e) {
        fehler(e);
    }
}

void TWerte::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A caller with a ZielEdit has already filled the tree before showing the window. Without one,
    // each show event builds the tree anew.
    if (!ZielEdit)
        FormActivate();
}

void TWerte::keyPressEvent(QKeyEvent *e)
{
    // Escape, Enter and F2 have a meaning inside the dialog or its tree and are not offered to the
    // main window. Other keys reach the dialog just when the main window did not take them.
    if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter
        && e->key() != Qt::Key_F2 && FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

void TWerte::FormActivate()
{
    setWindowTitle(TextUebersetzen(QStringLiteral("Laufzeit"), Art));
    // Sizes below 100 count as 100, in line with FensterSkalieren. At 150 percent the fixed height
    // is 345 with a ZielEdit and 390 without.
    const int zoom = qMax(100, UiUmgebung().DialogSize);
    setFixedHeight(zoom * (ZielEdit ? 230 : 260) / 100);
    QStringList werte;
    // A list given by the caller takes precedence over the database. Speichern tests in the same
    // order, so the edits go back to where the values came from.
    if (Liste) {
        werte = *Liste;
    } else if (Quelle) {
        try {
            WarteCursor wc;
            if (Quelle->TabelleVorhanden())
                werte = Quelle->Werte(Art);
        } catch (const std::exception &e) {
            fehler(e);
        }
    }
    TreeAuswahl->setUpdatesEnabled(false);
    // Setting flags on items already in the tree emits itemChanged, which would mark the list as
    // changed while it is merely being loaded. The clear also destroys the old Wurzel, so no
    // handler should compare against it before the new one is set.
    QSignalBlocker sperre(TreeAuswahl);
    TreeAuswahl->clear();
    Wurzel = new QTreeWidgetItem(TreeAuswahl, {TextUebersetzen(QStringLiteral("Laufzeit"), Art)});
    // The heading can be neither edited nor dragged, but it accepts drops: a value dropped on it
    // moves to first place.
    Wurzel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled);
    for (const QString &w : werte)
        if (!w.isEmpty()) {
            auto *it = new QTreeWidgetItem(Wurzel, {w});
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                         | Qt::ItemIsDropEnabled);
        }
    TreeAuswahl->setUpdatesEnabled(true);
    Wurzel->setExpanded(true);
    TreeAuswahl->setCurrentItem(Wurzel);
    neuFreigeben();
    // What was just loaded is the state that later edits are measured against.
    Geaendert = false;
}

void TWerte::neuFreigeben()
{
    // Has to be called after each change in the number of rows. The limit applies to new entries
    // through the button and its menu action; at MaxWerte both go grey, and deleting one row frees
    // them again.
    const bool frei = Wurzel && Wurzel->childCount() < MaxWerte;
    BtnNeu->setEnabled(frei);
    MNeu->setEnabled(frei);
}

QStringList TWerte::Werteliste() const
{
    QStringList r;
    if (Wurzel)
        for (int i = 0; i < Wurzel->childCount(); ++i)
            r << Wurzel->child(i)->text(0);
    return r;
}

void TWerte::Speichern()
{
    const QStringList werte = Werteliste();
    if (Liste) {
        // The caller's own list object is refilled in place, and the database is not touched in
        // this case.
        Liste->clear();
        *Liste << werte;
        return;
    }
    if (!Quelle)
        return;
    try {
        WarteCursor wc;
        if (Quelle->TabelleVorhanden())
            Quelle->Speichern(Art, werte);
    } catch (const std::exception &e) {
        fehler(e);   // the rows stay as they were (one transaction)
    }
}

QTreeWidgetItem *TWerte::wertEinfuegen(const QString &text, bool editieren)
{
    if (!Wurzel)
        return nullptr;
    QTreeWidgetItem *cur = TreeAuswahl->currentItem();
    // A new value goes in front of the current one: with A B C and B current the result is A, new,
    // B, C. With the heading or nothing current it goes to the end.
    const int pos = (!cur || cur == Wurzel) ? Wurzel->childCount() : Wurzel->indexOfChild(cur);
    auto *it = new QTreeWidgetItem({text});
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                 | Qt::ItemIsDropEnabled);
    Wurzel->insertChild(pos, it);
    Wurzel->setExpanded(true);
    TreeAuswahl->setCurrentItem(it);
    Geaendert = true;
    neuFreigeben();
    if (editieren)
        TreeAuswahl->editItem(it);
    return it;
}

void TWerte::BtnNeuClick()
{
    if (!Wurzel || Wurzel->childCount() >= MaxWerte)
        return;
    wertEinfuegen(QStringLiteral("Neu"), true);
}

void TWerte::BtnAendernClick()
{
    QTreeWidgetItem *cur = TreeAuswahl->currentItem();
    // MAendern gets its enabled state when the context menu opens, so the state of the button is
    // asked here as the deciding one.
    if (cur && cur != Wurzel && BtnAendern->isEnabled())
        TreeAuswahl->editItem(cur);
}


void TWerte::BtnLoeschenClick()
{
    QTreeWidgetItem *cur = TreeAuswahl->currentItem();
    if (!cur || cur == Wurzel)
        return;
    const QString frage = TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Eintrag")) + u' ' + cur->text(0)
                          + u' ' + TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("wirklich löschen ?"));
    if (FrageJaNein(frage) != mrJa)
        return;
    // Copied before the item is deleted, because the port below still needs the text. Deleting the
    // item also removes it from its parent.
    const QString wert = cur->text(0);
    delete cur;
    Geaendert = true;
    neuFreigeben();
    // The port hears of the removal at once, while the list itself is not written until Speichern
    // runs.
    WertGeloescht->Geloescht(Art, wert);
}

void TWerte::MAusschneidenClick()
{
    QTreeWidgetItem *cur = TreeAuswahl->currentItem();
    if (!cur || cur == Wurzel)
        return;
    // Cutting asks no question, unlike deleting, since the text remains available for pasting. It
    // takes the current item alone, even when more rows are selected.
    WerteZwischenablage = cur->text(0);
    delete cur;
    Geaendert = true;
    neuFreigeben();
    WertGeloescht->Geloescht(Art, WerteZwischenablage);
}

void TWerte::MKopierenClick()
{
    QTreeWidgetItem *cur = TreeAuswahl->currentItem();
    if (cur && cur != Wurzel)
        WerteZwischenablage = cur->text(0);
}

void TWerte::MEinfuegenClick()
{
    wertEinfuegen(WerteZwischenablage, false);   // not bound by the limit
}

void TWerte::BtnImportierenClick()
{
    TImportErgebnis e;
    // The import offers two meanings for a column, undefined or this list. Cancelling leaves the
    // tree as it is.
    if (!DatenImportAusfuehren({QStringLiteral("undefiniert"), Art}, e) || !Wurzel)
        return;
    if (!e.Hinzufuegen)
        qDeleteAll(Wurzel->takeChildren());
    for (int s = 0; s < e.Spalten.size(); ++s) {
        if (e.Spalten[s] != Art)
            continue;
        // Von and Bis count rows from 1 and include both ends, cut to the rows present: 0 to 50
        // with 20 rows reads 1 to 20, which are indexes 0 to 19. If several columns are assigned
        // to the list, their values follow one another.
        for (int z = qMax(1, e.Von); z <= qMin(e.Bis, static_cast<int>(e.Zeilen.size())); ++z) {
            const QStringList &zeile = e.Zeilen[z - 1];
            // Rows too short for this column and empty cells are passed over. Once MaxWerte is
            // reached, the remaining values are skipped too.
            if (s >= zeile.size() || zeile[s].isEmpty() || Wurzel->childCount() >= MaxWerte)
                continue;
            auto *it = new QTreeWidgetItem(Wurzel, {zeile[s]});
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                         | Qt::ItemIsDropEnabled);
        }
    }
    Geaendert = true;
    Wurzel->setExpanded(true);
    TreeAuswahl->setCurrentItem(Wurzel);
    neuFreigeben();
}

void TWerte::BtnExportierenClick()
{
    QList<QVariantList> zeilen;
    // Taken from the tree and not from the source, so edits not yet saved are exported as well.
    for (const QString &w : Werteliste())
        zeilen.append({w});
    ListeExportieren({{Art, 200, true}}, zeilen);
}

void TWerte::comboAuffuellen()
{
    if (!ZielCombo)
        return;
    // The entry "alle" belongs to the combo box and not to the list, so its presence and the
    // present text must be noted before clear removes both.
    const bool alle = ZielCombo->findText(QStringLiteral("alle"), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    const QString text = ZielCombo->currentText();
    ZielCombo->clear();
    if (alle)
        ZielCombo->addItem(QStringLiteral("alle"));
    ZielCombo->addItems(Werteliste());
    if (ZielCombo->isEditable())
        ZielCombo->setEditText(text);
    else
        ZielCombo->setCurrentIndex(ZielCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TWerte::BtnUebernehmenClick()
{
    // Saving comes first, then the combo box is refilled, which restores its old text, and after
    // that the chosen value replaces it. In the reverse order the refill would clear the choice.
    // With the heading current the old text stays.
    if (Geaendert)
        Speichern();
    QTreeWidgetItem *cur = TreeAuswahl->currentItem();
    const bool wert = cur && cur != Wurzel;
    if (ZielCombo) {
        comboAuffuellen();
        if (wert) {
            if (ZielCombo->isEditable())
                ZielCombo->setEditText(cur->text(0));
            else
                ZielCombo->setCurrentIndex(ZielCombo->findText(cur->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    Geaendert = false;
    if (ZielEdit) {
        // The text is handed over before closing, because closing ends the selection. With no
        // value chosen the field keeps its text and the window just closes.
        if (wert)
            ZielEdit->TextSetzen(cur->text(0));
        ZielEdit->DropDownSchliessen();
    } else if (isModal()) {
        done(mrOk);
    }
}

void TWerte::BtnSchliessenClick()
{
    // Closing also keeps the edits; compared with accepting, it just leaves out handing over the
    // current value.
    if (Geaendert)
        Speichern();
    comboAuffuellen();
    Geaendert = false;
    if (ZielEdit)
        ZielEdit->DropDownSchliessen();
    else
        done(mrAbbrechen);
}

void TWerte::MColorGroundClick()
{
    HintergrundfarbeWaehlen(this, UiUmgebung().ColorFestwerte, QStringLiteral("ColorFestwerte"));
}

bool WerteAuswahlZeigen(const QString &art, QComboBox *ziel, QStringList *liste)
{
    if (!Werte) {
        NichtVerfuegbar(QStringLiteral("Auswahllisten"));
        return false;
    }
    // The target fields have to be set before FormActivate, which reads Art, Liste and ZielEdit.
    Werte->Art = art;
    Werte->Liste = liste;
    Werte->ZielCombo = ziel;
    Werte->ZielEdit = nullptr;
    Werte->BtnUebernehmen->setVisible(true);
    // Filled here as well as on showing, because a runner set through ModalAusfuehrenSetzen may
    // answer without the window ever being shown.
    Werte->FormActivate();
    ModalZeigen(Werte);
    // Both pointers belong to the caller and may be gone after the return, so the shared window
    // must not keep them.
    Werte->ZielCombo = nullptr;
    Werte->Liste = nullptr;
    return true;
}

bool WerteAuswahlZeigen(const QString &art, QLineEdit *ziel, bool aendern)
{
    if (!Werte) {
        NichtVerfuegbar(QStringLiteral("Auswahllisten"));
        return false;
    }
    // Makes a plain line edit usable as a ZielEdit. The object lives on the stack and the window
    // points to it while ModalZeigen runs, so ZielEdit has to be reset before this function
    // returns.
    struct TFeldZiel : TPopupEdit {
        QLineEdit *e;
        explicit TFeldZiel(QLineEdit *e) : e(e) {}
        void TextSetzen(const QString &text) override { e->setText(text); }
        void DropDownSchliessen() override
        {
            // Accepting ends the modal run started below; a window that is not showing has nothing
            // to end.
            if (Werte->isVisible())
                Werte->accept();
        }
    } feldZiel(ziel);
    Werte->Art = art;
    Werte->Liste = nullptr;
    Werte->ZielCombo = nullptr;
    Werte->ZielEdit = &feldZiel;
    Werte->BtnUebernehmen->setVisible(true);
    Werte->FormActivate();
    if (!aendern)
        Werte->BtnAendern->setEnabled(false);
    ModalZeigen(Werte);
    Werte->ZielEdit = nullptr;
    return true;
}
