#include "foundation/ui/helpers_ui.h"

#include "foundation/dialoghook.h"
#include "foundation/prozessstart.h"
#include "foundation/state.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QUrl>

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

void HilfedateiOeffnen(const QString &datei)
{
    const QString pfad = QDir(Hilfeordner).filePath(datei);
    if (QFileInfo(pfad).isFile())
        DesktopOeffnen(QUrl::fromLocalFile(pfad));
    else
        HinweisZeigen(pfad, QStringLiteral("ist nicht vorhanden !"));
}
