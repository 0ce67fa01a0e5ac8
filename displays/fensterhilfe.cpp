/*
 * Supplies shared building blocks for the display dialogs: buttons with a click sound, number and
 * time fields, a button row, and a base dialog with a tree beside a stack of pages. The time
 * helpers belong together: AnzeigezeitZeile builds the field and AnzeigezeitSekunden reads it, and
 * both use 20 as the default. Translation is a separate step, run on a window whose trees and
 * menus are already filled.
 */
#include "displays/fensterhilfe.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A time box that a double click sets to 20.
class TZeitFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick)
            if (auto *l = qobject_cast<QLineEdit *>(o))
                l->setText(QStringLiteral("20"));
        // Returning false lets the field handle the double click as usual afterwards.
        return false;
    }
};

} // namespace

QPushButton *AnzeigeKnopf(QWidget *parent, const QString &text, const QString &hinweis)
{
    auto *b = new QPushButton(text, parent);
    b->setToolTip(hinweis);
    // Without this, a push button in a dialog can be triggered by the Enter key while another
    // field has the focus.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::pressed, [] { KlickSpielen(); });
    return b;
}

QToolButton *AnzeigeWerkzeug(QWidget *parent, const QString &text, const QString &hinweis)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hinweis);
    QObject::connect(b, &QToolButton::pressed, [] { KlickSpielen(); });
    return b;
}

QLineEdit *ZiffernFeld(QWidget *parent, int stellen)
{
    auto *e = new QLineEdit(parent);
    // The pattern limits the number of digits and also accepts an empty field: with stellen = 3 it
    // allows nothing up to 999. The field owns the validator.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(stellen)), e));
    e->setMaximumWidth(60);
    return e;
}

QLineEdit *AnzeigezeitZeile(QWidget *parent, QBoxLayout *zeile)
{
    zeile->addWidget(new QLabel(QStringLiteral("Anzeigezeit:"), parent));
    QLineEdit *e = ZiffernFeld(parent);
    // The field is also the filter's parent, so both are deleted together.
    e->installEventFilter(new TZeitFilter(e));
    zeile->addWidget(e);
    zeile->addWidget(new QLabel(QStringLiteral("Sek."), parent));
    return e;
}

QString AnzeigezeitSekunden(QLineEdit *zeit)
{
    // The default is written back into the field, so the user sees the time that is actually used.
    if (zeit->text().trimmed().isEmpty())
        zeit->setText(QStringLiteral("20"));
    return zeit->text().trimmed();
}

void AnzeigeFehlerZeigen(const std::exception &e) { HinweisZeigen(QString::fromUtf8(e.what())); }

void TAnzeigeDialog::keyPressEvent(QKeyEvent *e)
{
    // Function keys are offered to the shared handler first; QDialog sees only the keys it did not
    // take.
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// Builds the frame: tree on the left, an empty page stack beside it, and the buttons at the bottom
// right. Cancel is connected here; the pages and the action behind Ok are left to the code that
// uses the dialog.
TAnzeigeSeitenDialog::TAnzeigeSeitenDialog(QWidget *parent, const QString &titel, const QStringList &seiten)
    : TAnzeigeDialog(parent)
{
    setWindowTitle(titel);
    auto *haupt = new QVBoxLayout(this);
    auto *mitte = new QHBoxLayout;
    Baum = new QTreeWidget(this);
    Baum->setHeaderHidden(true);
    Baum->setMaximumWidth(190);
    // Each entry carries its page number counted from 1, the same count that Seite returns.
    for (int i = 0; i < seiten.size(); ++i)
        (new QTreeWidgetItem(Baum, {seiten[i]}))->setData(0, Qt::UserRole, i + 1);
    mitte->addWidget(Baum);
    Seiten = new QStackedWidget(this);
    mitte->addWidget(Seiten, 1);
    haupt->addLayout(mitte, 1);
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    BtnOk = AnzeigeKnopf(this, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnAbbrechen = AnzeigeKnopf(this, QStringLiteral("Abbrechen"));
    unten->addWidget(BtnOk);
    unten->addWidget(BtnAbbrechen);
    haupt->addLayout(unten);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Does nothing unless the program runs in international mode. The text currently shown is the one
// looked up, so items and menu actions must exist before the call.
void AnzeigeGruppenUebersetzen(QWidget *fenster)
{
    if (!fenster || !UiUmgebung().International)
        return;
    for (QTreeWidget *b : fenster->findChildren<QTreeWidget *>())
        for (QTreeWidgetItemIterator i(b); *i; ++i)
            (*i)->setText(0, TextUebersetzen(QStringLiteral("Anzeige"), (*i)->text(0)));
    for (QMenu *m : fenster->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            if (!a->isSeparator())
                a->setText(TextUebersetzen(QStringLiteral("Menue"), a->text()));
}

// A stack without pages has the current index -1, so the result is then 0.
int TAnzeigeSeitenDialog::Seite() const { return Seiten->currentIndex() + 1; }

// The stretch at the end keeps the buttons to the left. The layout has no parent yet, so the
// caller has to insert it into one.
QBoxLayout *Knopfzeile(const QList<QPushButton *> &knoepfe)
{
    auto *l = new QHBoxLayout;
    for (QPushButton *b : knoepfe)
        l->addWidget(b);
    l->addStretch();
    return l;
}
