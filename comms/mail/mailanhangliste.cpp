/*
 * Replaces the combo box's own list with a popup frame holding a tree of the request's
 * attachments. The tree is rebuilt from EmailAuftragDaten() at each opening, so it holds no state
 * of its own; removal changes both the request's list and the tree, then calls Geaendert if it is
 * set.
 */
#include "comms/mail/mailanhangliste.h"

#include "comms/mail/emailauftrag.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TMailAnhangliste::TMailAnhangliste(QWidget *parent) : QComboBox(parent)
{
    Popup = new QFrame(this, Qt::Popup);
    Popup->setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(Popup);
    l->setContentsMargins(0, 0, 0, 0);
    Baum = new QTreeWidget;
    Baum->setHeaderHidden(true);
    l->addWidget(Baum);
    // The open tree receives the key presses, so Del is caught there by eventFilter.
    Baum->installEventFilter(this);
    connect(Baum, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *k) { Doppelklick(k); });
}

void TMailAnhangliste::Aufbauen()
{
    Baum->clear();
    auto *wurzel = new QTreeWidgetItem(Baum, QStringList{QStringLiteral("Anhang")});
    for (const QString &pfad : EmailAuftragDaten().Anhaenge)
        new QTreeWidgetItem(wurzel, QStringList{pfad});
    wurzel->setExpanded(true);
    Baum->setCurrentItem(wurzel);
}

void TMailAnhangliste::showPopup()
{
    Aufbauen();
    Popup->resize(std::max(width(), 300), 160);
    Popup->move(mapToGlobal(QPoint(0, height())));
    Popup->show();
}

void TMailAnhangliste::hidePopup() { Popup->hide(); }

void TMailAnhangliste::Doppelklick(QTreeWidgetItem *knoten)
{
    // The root "Anhang" has no parent and is no path, so it can be neither opened nor deleted.
    if (!knoten || !knoten->parent())
        return;
    const QString pfad = knoten->text(0);
    if (!QFileInfo(pfad).isFile())
        return;
    ProgrammStarten(pfad, QFileInfo(pfad).absolutePath(), QString(), 1);
    hidePopup();
}

void TMailAnhangliste::Loeschen(QTreeWidgetItem *knoten)
{
    if (!knoten || !knoten->parent())
        return;
    const QString pfad = knoten->text(0);
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Eintrag")) + QLatin1Char(' ') + pfad +
                    QLatin1Char(' ') + TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("löschen ?"))) != mrJa)
        return;
    // removeOne takes out a single match, so a path attached twice keeps its other entry, just as
    // the tree does. The path was copied from the node before the node is deleted.
    EmailAuftragDaten().Anhaenge.removeOne(pfad);
    delete knoten;
    if (Geaendert)
        Geaendert();
}

bool TMailAnhangliste::eventFilter(QObject *o, QEvent *e)
{
    if (o == Baum && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        Loeschen(Baum->currentItem());
        // Del counts as handled even when the root is selected or the question was declined, so
        // the tree does not see it.
        return true;
    }
    return QComboBox::eventFilter(o, e);
}
