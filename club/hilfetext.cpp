/*
 * Reads a help file into a window that lives just for the call and shows it modally; without a
 * path, or when the rich text cannot be read, no window appears.
 */
#include "club/hilfetext.h"

#include "foundation/state.h"
#include "foundation/ui/helpers_ui.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/rtf/rtfleser.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>

void RtfHilfeZeigen(QWidget *eltern, const QString &name, bool bildschirmMitte)
{
    const QString datei = HilfedateiPfad(name);
    if (datei.isEmpty())
        return;
    THilfe h(eltern);
    h.Einrichten();
    if (!RtfDateiLesen(datei, *h.Text->document()).ok)
        return;
    if (bildschirmMitte)
        BildschirmMitte(&h);
    ModalZeigen(&h);
}
