/*
 * Shows a tree of placeholders and writes the chosen one into whichever target is current.
 * FormCreate reads the text file, BaumLaden builds the tree from its indentation, and
 * SymboleSetzen then picks icons by position and name. On a click, PlatzhalterBilden spells the
 * path of the selected leaf and BtnUebernehmenClick walks a fixed ranking of targets. One shared
 * dialog serves all openers, so an opener clears the old targets before setting its own, and
 * VorlageZeigen and ElternZurueck lend it to another parent window and take it back.
 */
#include "printing/variablenauswahl.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/office/office.h"
#include "printing/richtext.h"
#include "printing/tabellenmappe.h"
#include "printing/wordtext.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

TVariablenauswahl::TVariablenauswahl(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Variablenauswahl"));
    setModal(false);
    resize(320, 500);
    auto *l = new QVBoxLayout(this);
    TreeVariablen = new QTreeWidget;
    TreeVariablen->setHeaderHidden(true);
    l->addWidget(TreeVariablen);
    auto *k = new QHBoxLayout;
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"));
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"));
    k->addWidget(BtnUebernehmen);
    k->addWidget(BtnSchliessen);
    l->addLayout(k);
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    connect(TreeVariablen, &QTreeWidget::itemDoubleClicked, this, [this] { BtnUebernehmenClick(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { close(); });
}

// Each leading tab or space counts as one level. Blank lines are skipped and do not change the
// open path.
bool TVariablenauswahl::BaumLaden(const QStringList &zeilen, QString &fehler)
{
    TreeVariablen->clear();
    QList<QTreeWidgetItem *> pfad;   // the open node of each level
    bool erste = true;
    for (const QString &zeile : zeilen) {
        if (zeile.trimmed().isEmpty())
            continue;
        int tiefe = 0;
        while (tiefe < zeile.size() && (zeile[tiefe] == QLatin1Char('\t') || zeile[tiefe] == QLatin1Char(' ')))
            ++tiefe;
        const QString text = zeile.mid(tiefe).trimmed();
        // The first entry is put at the top level whatever its indentation, since there is no node
        // it could hang under.
        if (erste)
            tiefe = 0;
        erste = false;
        // The path holds one node per open level. After a line at depth 1 it has 2 entries, so
        // depth 2 is accepted as a child and depth 3 is refused.
        if (tiefe > pfad.size()) {
            fehler = QStringLiteral("Fehler in Variablenauswahl.txt: Ebene %1 bei \"%2\" !").arg(tiefe).arg(text);
            return false;
        }
        // Cuts the path back to the ancestors of the new node. With depths 0, 1, 2, 1 the path has
        // 3 entries before the fourth line, is cut to 1, and the new node becomes a second child
        // of the first.
        pfad = pfad.mid(0, tiefe);
        auto *item = pfad.isEmpty() ? new QTreeWidgetItem(TreeVariablen, {text}) : new QTreeWidgetItem(pfad.last(), {text});
        pfad.append(item);
    }
    return true;
}

void TVariablenauswahl::FormCreate()
{
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    QFile f(QDir(Programmordner).filePath(QStringLiteral("Variablenauswahl.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString text = cp1252::decodeUtf8OrCp1252(f.readAll());
    QString fehler;
    const bool ok = BaumLaden(text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))), fehler);
    // Runs even after a loading error, so the nodes read up to the bad line have their icons
    // before the message appears.
    SymboleSetzen();
    if (!ok)
        HinweisZeigen(fehler);
}

void TVariablenauswahl::SymboleSetzen()
{
    QStyle *st = style();
    for (QTreeWidgetItemIterator it(TreeVariablen); *it; ++it) {
        QTreeWidgetItem *i = *it;
        const QString t = i->text(0);
        QStyle::StandardPixmap p = QStyle::SP_FileIcon;
        // Only nodes with children are judged by name; a leaf keeps the file icon. The tree must
        // therefore be complete before this runs.
        if (i->childCount() > 0)
            p = t == QLatin1String("Heimmannschaft") || t == QLatin1String("Gastmannschaft") ? QStyle::SP_DirHomeIcon
                : t.contains(QLatin1String("Spieler"))                                        ? QStyle::SP_FileDialogContentsView
                                                                                               : QStyle::SP_DirIcon;
        i->setIcon(0, st->standardIcon(p));
    }
}

// Must run before a new target is set: a leftover one of higher rank would otherwise receive the
// placeholder.
void TVariablenauswahl::ZieleLoeschen()
{
    ZielTabelle = nullptr;
    ZielVorlage = nullptr;
    ZielEdit = nullptr;
    ZielRichText = nullptr;
    ZielZwischenablage = false;
}

// Gives an empty string when nothing is selected or the selected node has children.
QString TVariablenauswahl::PlatzhalterBilden() const
{
    const QTreeWidgetItem *i = TreeVariablen->currentItem();
    if (!i || i->childCount() > 0)
        return QString();
    const bool tabelle = static_cast<bool>(ZielTabelle);
    QString t = i->text(0) + (tabelle ? QString() : QStringLiteral(">"));
    // Puts the ancestors in front but stops before the top-level node, which is only a heading.
    // Leaf C under B under top-level A gives "<B.C>", or "B.C" for ZielTabelle; a leaf directly
    // under A gives "<C>".
    for (const QTreeWidgetItem *p = i->parent(); p && p->parent(); p = p->parent())
        t = p->text(0) + QLatin1Char('.') + t;
    return tabelle ? t : QLatin1Char('<') + t;
}

void TVariablenauswahl::BtnUebernehmenClick()
{
    const QTreeWidgetItem *i = TreeVariablen->currentItem();
    // A top-level entry is refused even when it has no children, although PlatzhalterBilden would
    // spell it.
    if (!i || !i->parent())
        return;
    const QString t = PlatzhalterBilden();
    // an inner node spells no placeholder: nothing is put in (it would only erase the selection)
    if (t.isEmpty())
        return;
    const auto eintippen = [&t](QTextEdit *e) {
        e->textCursor().insertText(t);
        e->window()->activateWindow();
    };
    // The first match wins and the rest are skipped. A document open in the office suite therefore
    // goes before ZielEdit, and a ZielVorlage that is hidden lets the later targets have their
    // turn.
    if (ZielTabelle)
        ZielTabelle(t);
    else if (Wordtext().ImOffice())
        Wordtext().Tippen(t);
    else if (Tabellenmappe().Aktiv())
        Tabellenmappe().Tippen(t);
    else if (ZielVorlage && ZielVorlage->isVisible())
        eintippen(ZielVorlage);
    else if (ZielZwischenablage)
        QGuiApplication::clipboard()->setText(t);
    else if (ZielEdit)
        ZielEdit->insert(t);
    else if (ZielRichText)
        ZielRichText->textCursor().insertText(t);
    else if (TRichtext *r = RichtextOffen())
        eintippen(r->Editor);
}

namespace {
// The template open in place of the word processor, when shown.
TRichtext *wordVorlage()
{
    TRichtext *r = RichtextOffen();
    return r && r->WordDokument ? r : nullptr;
}
} // namespace

// The order matters: the template is raised first and the picker last, so the picker ends up on
// top.
void TVariablenauswahl::FormActivate()
{
    if (TRichtext *r = wordVorlage())
        r->raise();
    raise();
}

void TVariablenauswahl::FormClose()
{
    // the document in the office suite comes back to the front
    if (Wordtext().ImOffice())
        Office().Zeigen(Wordtext().Dokument(), true);
    else if (Tabellenmappe().Aktiv())
        Office().Zeigen(Tabellenmappe().Dokument(), true);
    if (TRichtext *r = wordVorlage()) {
        r->raise();
        r->activateWindow();
    }
}

void TVariablenauswahl::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The event arrives on losing activation as well; the isActiveWindow check keeps FormActivate
    // to the gaining side.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TVariablenauswahl::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    FormClose();
}

void TVariablenauswahl::elternSetzen(QWidget *eltern)
{
    // Qt hides a widget when its parent is set, so an unchanged parent is left alone. After a real
    // change the dialog needs a show(), which VorlageZeigen calls.
    if (parentWidget() == eltern)
        return;
    // a parented dialog keeps floating above its parent window
    setParent(eltern, windowFlags() | Qt::Dialog);
}

void TVariablenauswahl::VorlageZeigen(QWidget *eltern)
{
    // A picker already on screen keeps its targets and parent and only comes to the front.
    // Otherwise a second call would remember the borrowed parent as the one to restore.
    if (!isVisible()) {
        ZieleLoeschen();
        m_vorherigeEltern = parentWidget();
        // A separate flag is needed because the remembered parent can be null: the shared picker
        // is created without one.
        m_elternGemerkt = true;
        if (eltern)
            elternSetzen(eltern);
    }
    show();
    raise();
    activateWindow();
}

void TVariablenauswahl::ElternZurueck()
{
    if (m_elternGemerkt) {
        // Cleared first so that a second call only closes the dialog and does not set the parent
        // again.
        m_elternGemerkt = false;
        elternSetzen(m_vorherigeEltern);
    }
    close();
}

namespace {
// The QPointer turns null when the dialog is destroyed, for instance together with a borrowed
// parent window; Variablenauswahl then builds a new one and reads the tree again.
QPointer<TVariablenauswahl> &auswahlInstanz()
{
    static QPointer<TVariablenauswahl> v;
    return v;
}
} // namespace

// Does not create the picker, so it can be asked at any time without loading the tree.
TVariablenauswahl *VariablenauswahlOffen()
{
    TVariablenauswahl *v = auswahlInstanz();
    return v && v->isVisible() ? v : nullptr;
}

TVariablenauswahl &Variablenauswahl()
{
    QPointer<TVariablenauswahl> &v = auswahlInstanz();
    if (!v) {
        v = new TVariablenauswahl;
        // Closing only hides the dialog, so the loaded tree is there for the next opener.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->FormCreate();
    }
    return *v;
}

void VariablenauswahlFuerEdit(QLineEdit *ziel)
{
    TVariablenauswahl &v = Variablenauswahl();
    // Without this a ZielTabelle or ZielVorlage from an earlier opener would be served before the
    // edit box.
    v.ZieleLoeschen();
    v.ZielEdit = ziel;
    v.show();
    v.raise();
    v.activateWindow();
}
