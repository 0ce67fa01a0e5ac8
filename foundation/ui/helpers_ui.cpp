#include "foundation/ui/helpers_ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

void GruppenSchriftSetzen(QGroupBox *gruppe, const QString &schriftname, int groesse)
{
    if (!gruppe)
        return;
    for (QWidget *w : gruppe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel *>(w) && !qobject_cast<QCheckBox *>(w))
            continue;
        QFont f = w->font();
        f.setFamily(schriftname);
        if (groesse > 0)
            f.setPointSize(groesse);
        w->setFont(f);
    }
}
