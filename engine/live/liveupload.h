#pragma once
// The uploads of a slot on the lanes: the live website, the live ticker and the league-results
// system. A slot's value above 0 uploads by timer (every n + 1 minute ticks), -1 after every set, any
// other negative value after every set whose player has finished, 0 never. The timers live
// here; the uploads themselves go through the engine's upload port.
#include <QObject>
#include <QTimer>

struct TWettkDef;

class TLiveUploads : public QObject {
public:
    TLiveUploads();

    // Live website and live ticker: one upload of every running slot with a timed value per tick.
    QTimer TimerWebUpdate, TimerLiveticker;
    // League link: ticks every second; a slot uploads when its own count reaches its interval.
    QTimer TimerLigaweb;
    // Minute ticks each slot's website update and ticker update have waited.
    int WebUpdateZaehler[7] = {};
    int LivetickerZaehler[7] = {};

    void TimerWebUpdateGo();
    void TimerLivetickerGo();
    void TimerLigawebGo();

    // All timers off, intervals and counters back to their start values.
    void Zuruecksetzen();
};

TLiveUploads &LiveUploads();

namespace Live {

// Begin of play: "Website Live aktivieren ?", "Liveticker aktivieren ?" and, in a team game,
// the league link; a no or a failed first upload switches the upload off for the slot.
void UploadsBeginn(TWettkDef &w, int slot);
// A team game's set end on all lanes; `fertig`: the last lane's player has finished.
void UploadsSatzende(TWettkDef &w, int slot, bool fertig);
// A competition's round change; `ersterFertig`: the starter of the first lane has finished.
void UploadsDurchgang(TWettkDef &w, int slot, bool ersterFertig);
// End of play: the final uploads; a timer stays on only while another running slot needs it.
void UploadsEnde(TWettkDef &w, int slot);

} // namespace Live
