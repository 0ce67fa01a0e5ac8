// The live ticker's posts behind the engine's upload port.
#include "comms/web/liveticker.h"
#include "comms/web/webupload.h"

#include "engine/live/lanehilfe.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/ui/sqlhilfe.h"

// Posts a slot's state to the outside ticker service and returns whether it went through.
// LivetickerSenden picks the competition or the team game by the slot's Art, the chosen method
// builds full or update fields, and tickerSenden posts them to the matching script. A full post
// shows the reply in the web status, an update only clears it. A TWebFehler from either step ends
// as a notice and false.
void TWebUpload::tickerSenden(bool voll, const QString &skript, const TFormfelder &felder)
{
    WebstatusMelden(QString());
    sqlhilfe::WarteCursor warten;
    QString basis = LivetickerAdresse;
    // A base ending in one or more slashes still gives a single "/" before "Eingabe".
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    const QByteArray antwort =
        Post.posten(basis + QStringLiteral("/Eingabe/") + skript + (voll ? QStringLiteral("updatealles.php") : QStringLiteral("update.php")),
                    felder);
    if (voll)
        WebstatusMelden(Uebersetzt(QStringLiteral("Laufzeit"), QString::fromUtf8(antwort)));
}

void TWebUpload::LivetickerSpielSenden(const TWettkDef &w, bool voll)
{
    tickerSenden(voll, QStringLiteral("spiel"), voll ? Liveticker::SpielVoll(w) : Liveticker::SpielUpdate(w));
}

void TWebUpload::LivetickerWettkSenden(const TWettkDef &w, bool voll)
{
    tickerSenden(voll, QStringLiteral("wettk"), voll ? Liveticker::WettkVoll(w) : Liveticker::WettkUpdate(w));
}

bool TWebUpload::LivetickerSenden(int slot, bool voll)
{
    const TWettkDef *w = Live::Slot(slot);
    if (!w)
        return false;
    try {
        if (w->Art == TWettkArt::Einzelwettbewerb)
            LivetickerWettkSenden(*w, voll);
        else
            LivetickerSpielSenden(*w, voll);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
        return false;
    }
    return true;
}
