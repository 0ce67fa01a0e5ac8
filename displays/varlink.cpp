#include "displays/varlink.h"

#include "platform/link/varlinksender.h"

namespace {

TVarlinkSender &sender()
{
    // Lives to the end of the process: a socket must not be destroyed after the application.
    static TVarlinkSender *s = new TVarlinkSender;
    return *s;
}

} // namespace

bool VarlinkVorhanden()
{
    return sender().vorhanden();
}

void VarlinkAuftragSenden(QObject *absender, quint32 zielnummer, const QString &text)
{
    Q_UNUSED(absender);
    sender().senden(zielnummer, text);
}
