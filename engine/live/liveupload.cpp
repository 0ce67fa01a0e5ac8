#include "engine/live/liveupload.h"

#include "data/settings/einstellungen.h"
#include "engine/live/lanehilfe.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"

#include <QCoreApplication>

namespace {

constexpr int MinuteMs = 60000;
constexpr int LigawebTaktMs = 1000;

// A slot whose game runs on the lanes.
TWettkDef *laufend(int slot)
{
    TWettkDef *w = Live::Slot(slot);
    return w && w->SpielLaeuft ? w : nullptr;
}

// Another running slot uploads by timer.
template <typename Wert>
bool andererMitTimer(int slot, Wert wert)
{
    for (int s = 1; s <= AnzahlSlots; ++s)
        if (TWettkDef *w = laufend(s); s != slot && w && wert(*w) > 0)
            return true;
    return false;
}

// One minute tick: a running slot with a timed value n sends its update every n + 1 ticks; its
// counter is reset only by its upload. False when an upload failed: the timer then stays off.
template <typename Wert, typename Senden>
bool minutenTakt(QTimer &t, int (&zaehler)[7], Wert wert, Senden senden)
{
    t.stop();
    for (int s = 1; s <= AnzahlSlots; ++s) {
        TWettkDef *w = laufend(s);
        if (!w || wert(*w) < 1)
            continue;
        if (zaehler[s] < wert(*w)) {
            ++zaehler[s];
            continue;
        }
        zaehler[s] = 0;
        if (!senden(s))
            return false;
    }
    t.start();
    return true;
}

bool gefragt(const char *frage)
{
    return FrageJaNein(Uebersetzt(QStringLiteral("Hinweis"), QString::fromUtf8(frage))) == mrJa;
}

// The question of one upload at the begin of play: yes starts its minute timer for a timed
// value and sends the whole game; a no or a failed upload switches it off for the slot.
template <typename Senden>
void einschalten(const char *frage, qint32 &wert, QTimer &timer, Senden senden)
{
    if (wert == 0)
        return;
    if (!gefragt(frage)) {
        wert = 0;
        return;
    }
    if (wert > 0)
        timer.start();
    if (!senden())
        wert = 0;
}

// The end of play of one upload: its timer stays on only for another running slot's timed
// value; the final upload follows.
template <typename Wert, typename Senden>
void ausschalten(int slot, qint32 wert, QTimer &timer, Wert andererWert, Senden senden)
{
    if (wert == 0)
        return;
    if (!andererMitTimer(slot, andererWert))
        timer.stop();
    senden();
}

// Uploaded after a set: -1 always, another negative value once the player has finished.
bool nachSatz(int wert, bool fertig) { return wert != 0 && ((fertig && wert < 0) || (!fertig && wert == -1)); }

} // namespace

TLiveUploads::TLiveUploads()
{
    TimerWebUpdate.setInterval(MinuteMs);
    TimerLiveticker.setInterval(MinuteMs);
    TimerLigaweb.setInterval(LigawebTaktMs);
    connect(&TimerWebUpdate, &QTimer::timeout, this, &TLiveUploads::TimerWebUpdateGo);
    connect(&TimerLiveticker, &QTimer::timeout, this, &TLiveUploads::TimerLivetickerGo);
    connect(&TimerLigaweb, &QTimer::timeout, this, &TLiveUploads::TimerLigawebGo);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TLiveUploads::Zuruecksetzen);
}

void TLiveUploads::TimerWebUpdateGo()
{
    // each slot in its own update mode; an upload that failed with an error (shown once) leaves
    // the timer off until it is switched on again, a skipped one waits for the next turn
    minutenTakt(TimerWebUpdate, WebUpdateZaehler, [](const TWettkDef &w) { return w.WebUpdate; }, [](int s) {
        bool fehler = false;
        EnginePorts().upload->WebSenden(s, false, WettkDaten(s).WebUpdateArt, &fehler);
        return !fehler;
    });
}

void TLiveUploads::TimerLivetickerGo()
{
    minutenTakt(TimerLiveticker, LivetickerZaehler, [](const TWettkDef &w) { return w.LivetickerUpdate; },
                [](int s) { return EnginePorts().upload->LivetickerSenden(s, false); });
}

void TLiveUploads::TimerLigawebGo()
{
    TimerLigaweb.stop();
    for (int s = 1; s <= AnzahlSlots; ++s) {
        TWettkDef *w = laufend(s);
        const int c = w ? w->LigawebUpdateMode : 0;
        if (c < 1)
            continue;
        // Small values are minutes, larger ones seconds.
        const int grenze = c < 20 ? c * 60 : c;
        if (w->LigawebZaehler < grenze) {
            ++w->LigawebZaehler;
        } else {
            EnginePorts().upload->LigawebSenden(s);   // a failure waits for the next turn
            w->LigawebZaehler = 0;
        }
    }
    TimerLigaweb.start();
}

void TLiveUploads::Zuruecksetzen()
{
    for (QTimer *t : {&TimerWebUpdate, &TimerLiveticker, &TimerLigaweb})
        t->stop();
    TimerWebUpdate.setInterval(MinuteMs);
    TimerLiveticker.setInterval(MinuteMs);
    TimerLigaweb.setInterval(LigawebTaktMs);
    for (int &z : WebUpdateZaehler)
        z = 0;
    for (int &z : LivetickerZaehler)
        z = 0;
}

TLiveUploads &LiveUploads()
{
    static TLiveUploads u;
    return u;
}

namespace Live {

void UploadsBeginn(TWettkDef &w, int slot)
{
    // a training's begin and round change upload nothing; its end goes as a competition's
    if (w.Art == TWettkArt::Training)
        return;
    TLiveUploads &u = LiveUploads();
    TUploadPort *port = EnginePorts().upload;
    const bool einzel = w.Art == TWettkArt::Einzelwettbewerb;
    einschalten("Website Live aktivieren ?", w.WebUpdate, u.TimerWebUpdate, [&] { return port->WebSenden(slot, true, ::WebUpdateArt); });
    einschalten("Liveticker aktivieren ?", w.LivetickerUpdate, u.TimerLiveticker,
                [&] { return port->LivetickerSenden(slot, true); });
    if (einzel || w.LigawebUpdateMode == 0)
        return;
    // One game at a time feeds the league system.
    for (int s = 1; s <= AnzahlSlots; ++s)
        if (TWettkDef *o = laufend(s); s != slot && o && o->LigawebUpdateMode != 0)
            w.LigawebUpdateMode = 0;
    if (w.LigawebUpdateMode > 0) {
        w.LigawebZaehler = 0;
        u.TimerLigaweb.start();
    }
}

void UploadsSatzende(TWettkDef &w, int slot, bool fertig)
{
    TUploadPort *port = EnginePorts().upload;
    if (nachSatz(w.WebUpdate, fertig))
        port->WebSenden(slot, false, ::WebUpdateArt);
    if (nachSatz(w.LivetickerUpdate, fertig))
        port->LivetickerSenden(slot, false);
    const int liga = w.LigawebUpdateMode;
    if (liga != 0 && (fertig || liga == -1 || liga > 0))
        port->LigawebSenden(slot);   // a failure is ignored
}

void UploadsDurchgang(TWettkDef &w, int slot, bool ersterFertig)
{
    if (w.Art == TWettkArt::Training)
        return;
    TUploadPort *port = EnginePorts().upload;
    if (w.WebUpdate != 0 && ((ersterFertig && w.WebUpdate < 0) || w.WebUpdate == -1))
        port->WebSenden(slot, false, ::WebUpdateArt);
    if (w.LivetickerUpdate != 0 && (ersterFertig || w.LivetickerUpdate == -1))
        port->LivetickerSenden(slot, true);
}

void UploadsEnde(TWettkDef &w, int slot)
{
    TLiveUploads &u = LiveUploads();
    TUploadPort *port = EnginePorts().upload;
    ausschalten(slot, w.WebUpdate, u.TimerWebUpdate, [](const TWettkDef &o) { return o.WebUpdate; },
                [&] { port->WebSenden(slot, true, ::WebUpdateArt); });
    ausschalten(slot, w.LivetickerUpdate, u.TimerLiveticker, [](const TWettkDef &o) { return o.LivetickerUpdate; },
                [&] { port->LivetickerSenden(slot, true); });
}

} // namespace Live
