/*
 * Fills the two web ports: Weboptionen for the website window, live uploads and FTP browser, and
 * Liveweb for ticker, web report and result service. The implementations keep no data of their
 * own; they copy values from the current slot or from their arguments into the shared objects
 * behind WebAuftrag() and WebergebnisWerte(), and then start the sending or the window that works
 * on them. Those values therefore have to be in place before the call that follows. Without a
 * current slot the methods that need one return quietly.
 */
#include "app/main/webverdrahtung.h"

#include "app/main/anzeigebefehle.h"
#include "app/main/programmstart.h"
#include "app/ports.h"
#include "comms/web/ftpserver.h"
#include "data/settings/einstellungen.h"
#include "comms/web/webergebnis.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webupload.h"
#include "engine/live/liveupload.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"

namespace {

// A live-website routine by name with every flag on; `slotKonto` false sends from the job.
void routineSenden(const QString &routine, TWettkDef &w, bool slotKonto)
{
    TWebUpload &u = WebUpload();
    // The upload object is shared, so the receiver of its status messages is set again before each
    // sending.
    u.Post.Status = WebstatusMelden;
    try {
        // A name that matches none of the branches sends nothing and gives no message. The two
        // MySQL routines take no account flag, so slotKonto makes no difference to them.
        if (routine == QLatin1String("SpielJavaScriptSenden"))
            u.SpielJavaScriptSenden(w, slotKonto);
        else if (routine == QLatin1String("SpielMySQLSenden"))
            u.Post.SpielMySQLSenden(w, true);
        else if (routine == QLatin1String("SpielHtmlSenden"))
            u.SpielHtmlSenden(w, slotKonto);
        else if (routine == QLatin1String("WettkJavaScriptSenden"))
            u.WettkJavaScriptSenden(w, true, slotKonto);
        else if (routine == QLatin1String("WettkMySQLSenden"))
            u.Post.WettkMySQLSenden(w, true);
        else if (routine == QLatin1String("WettkHtmlSenden"))
            u.WettkHtmlSenden(w, slotKonto);
    } catch (const TWebFehler &f) {
        // A failed upload ends here as a notice, so callers of routineSenden need not catch
        // TWebFehler themselves.
        HinweisZeigen(f.Text);
    }
}

class TWeboptionenKomm : public IWeboptionen {
public:
    void Zeigen() override { WeboptionenZeigen(); }
    void Senden(const QString &routine, TWettkDef &slot) override { routineSenden(routine, slot, true); }
    void WebsiteLive() override
    {
        TWettkDef *w = AktWettk();
        if (!w)
            return;
        TWebAuftrag &a = WebAuftrag();
        // The job is filled before the sending, since the false passed below makes the routines
        // take their account from the job and not from the slot.
        KontoVomSlot(a, *w);
        a.Adresse = w->WebUpdateAdresse;
        a.Art = w->WebUpdateArt;
        routineSenden(WebRoutine(w->Art, a.Art), *w, false);
    }
    void FtpBrowser(const QString &host, int port, const QString &benutzer, const QString &kennwort,
                    const QString &pfad) override
    {
        // This test stands before the first assignment, so a busy FTP connection does not have
        // host, account and path changed under it.
        if (FtpBeschaeftigt)
            return;
        TWebAuftrag &a = WebAuftrag();
        a.FtpHost = host;
        a.FtpPort = port;
        a.FtpBenutzer = benutzer;
        a.FtpPasswort = kennwort;
        a.Pfad = pfad;
        FtpBrowserZeigen(nullptr);
    }
};

// The control centre's live ticker and web report and the report menus' "Webbericht...".
class TLivewebKomm : public ILiveweb {
public:
    void Liveticker() override
    {
        TWettkDef *w = AktWettk();
        if (!w || w->Verband.isEmpty() || w->ClubKopie.isEmpty() || w->LivetickerPasswort.isEmpty())
            return;
        QTimer &timer = LiveUploads().TimerLiveticker;
        // Starting a running QTimer again restarts its interval, so after a manual sending the
        // next automatic one is a full interval away. With the timer idle and LivetickerUpdate at
        // 0 this stays a single sending.
        if (timer.isActive() || w->LivetickerUpdate > 0)
            timer.start();
        WebUpload().LivetickerSenden(AktWettkNr, true);
    }
    void SpielberichtImWeb() override
    {
        if (TWettkDef *w = AktWettk(); w && !w->FtpHost.isEmpty())
            WebberichtVomSlot(*w);
    }
    void Ergebnisdienst() override
    {
        const TWettkDef *w = AktWettk();
        if (!w)
            return;
        TWebergebnisWerte &e = WebergebnisWerte();
        e.Adresse = w->WebergebnisAdresse;
        e.Gruppe = w->WebergebnisListe;
        e.Seite = w->WebergebnisSeite;
        // WebergebnisArt 3 opens the result page and 2 sends the results; with another value the
        // call ends here, with the three values above already stored.
        if (::WebergebnisArt == 3) {
            ErgebnisseiteOeffnen();
            return;
        }
        if (::WebergebnisArt != 2)
            return;
        TSendefelderDb karte;
        try {
            WebergebnisSenden(WebUpload().Post, karte, false);
        } catch (const TWebFehler &f) {
            HinweisZeigen(f.Text);
        }
    }
    void WebberichtSenden(TWettkDef &slot) override { WebberichtVomSlot(slot); }
};

} // namespace

IWeboptionen &WeboptionenKomm()
{
    static TWeboptionenKomm weboptionen;
    return weboptionen;
}

ILiveweb &LivewebKomm()
{
    static TLivewebKomm liveweb;
    return liveweb;
}

void WebPortsInstallieren()
{
    Weboptionen.Setzen(&WeboptionenKomm());
    Liveweb.Setzen(&LivewebKomm());
}

void WebStartobjekteRegistrieren()
{
    WebTexteAnmelden();
    StartobjektRegistrieren(QStringLiteral("TWeboptionen"), [] { WeboptionenFenster(); });
}
