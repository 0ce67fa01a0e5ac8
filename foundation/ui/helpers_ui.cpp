/*
 * Sets the font of the labels and check boxes in a group box, and finds and opens files of the
 * help folder; opening goes through the path lookup, which shows the notice for a missing file.
 */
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
        // Changing a copy of the widget's own font keeps its bold, italic and other settings.
        f.setFamily(schriftname);
        if (groesse > 0)
            f.setPointSize(groesse);
        w->setFont(f);
    }
}

QString HilfedateiPfad(const QString &datei)
{
    const QString pfad = QDir(Hilfeordner).filePath(datei);
    // A folder of that name counts as missing too.
    if (QFileInfo(pfad).isFile())
        return pfad;
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Hilfedatei %1 ist nicht vorhanden !")).arg(datei),
                  QDir::toNativeSeparators(pfad));
    return {};
}

void HilfedateiOeffnen(const QString &datei)
{
    if (datei.isEmpty())
        return;
    const QString pfad = HilfedateiPfad(datei);
    if (!pfad.isEmpty())
        DesktopOeffnen(QUrl::fromLocalFile(pfad));
}
