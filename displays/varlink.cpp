/*
 * Passes commands to one TVarlinkSender for the whole process, created on first use. Functions set
 * by VarlinkUmleiten are tested first and take over a call completely, so a redirected command
 * reaches neither the sender nor the time trace. Each of the two functions can be set without the
 * other.
 */
#include "displays/varlink.h"

#include "foundation/zeitspur.h"
#include "platform/link/varlinksender.h"

namespace {

TVarlinkSender &sender()
{
    // Lives to the end of the process: a socket must not be destroyed after the application.
    static TVarlinkSender *s = new TVarlinkSender;
    return *s;
}

std::function<void(quint32, const QString &)> umleitungSenden;
std::function<bool()> umleitungVorhanden;

} // namespace

bool VarlinkVorhanden()
{
    if (umleitungVorhanden)
        return umleitungVorhanden();
    return sender().vorhanden();
}

void VarlinkAuftragSenden(QObject *absender, quint32 zielnummer, const QString &text)
{
    Q_UNUSED(absender);
    if (umleitungSenden) {
        umleitungSenden(zielnummer, text);
        return;
    }
    TVarlinkSender &s = sender();
    static int gemeldet = 0;
    s.senden(zielnummer, text);
    Zeitspur("varnix_varlink", static_cast<long>(zielnummer));
    // abgelehnt() is compared with the count last reported, so each refusal is logged once: after
    // 3, a count of 5 warns about 2.
    if (s.abgelehnt() > gemeldet) {
        qWarning("Varlink: %d Befehle abgewiesen, die Sendewarteschlange des Relais ist voll", s.abgelehnt() - gemeldet);
        gemeldet = s.abgelehnt();
    }
}

void VarlinkUmleiten(std::function<void(quint32, const QString &)> senden, std::function<bool()> vorhanden)
{
    umleitungSenden = std::move(senden);
    umleitungVorhanden = std::move(vorhanden);
}
