/*
 * Builds a menu whose entries act on whichever line edit has the focus when they are triggered,
 * not on one fixed at build time.
 */
#include "foundation/ui/feldbearbeiten.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <functional>

QMenu *FeldBearbeitenMenue(QWidget *eltern)
{
    auto *menue = new QMenu(eltern);
    const std::pair<const char *, std::function<void(QLineEdit *)>> bearbeiten[] = {
        {"Rückgängig", [](QLineEdit *e) { e->undo(); }}, {"Ausschneiden", [](QLineEdit *e) { e->cut(); }},
        {"Kopieren", [](QLineEdit *e) { e->copy(); }},    {"Einfügen", [](QLineEdit *e) { e->paste(); }},
        {"Löschen", [](QLineEdit *e) { e->del(); }},      {"Alles markieren", [](QLineEdit *e) { e->selectAll(); }}};
    for (const auto &[text, aktion] : bearbeiten) {
        QAction *a = menue->addAction(QString::fromUtf8(text));
        // Copies aktion because the array ends with this function. A focus widget that is no
        // QLineEdit, or none at all, gives null and the entry does nothing.
        QObject::connect(a, &QAction::triggered, menue, [aktion = aktion] {
            if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                aktion(e);
        });
    }
    return menue;
}
