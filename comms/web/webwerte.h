#pragma once
// The values the web options edit, read from and written back to one of their sources: the
// current slot's copies or the program-wide settings of the club.
#include <QString>

struct TWettkDef;
class TDatenbank;

// Mannschaft: the copies a club team's settings list holds (the team window's).
enum class TWebBereich { Slot, Programm, Mannschaft };

struct TWebwerte {
    QString FtpHost;
    qint32 FtpPort = 21;
    QString FtpBenutzer;
    QString FtpPasswort;             // in clear in memory only
    QString FtpPfad;                 // always the program-wide one
    QString MySQLHost, MySQLDatenbank, MySQLBenutzer, MySQLPasswort;
    QString WebUpdatePfad;
    qint32 WebUpdate = 0;            // n >= 1 every n minutes, -1 after a set, -2 at a player change, 0 off
    QString WebUpdateAdresse;
    qint32 WebUpdateArt = 1;         // 1 JavaScript, 2 MySQL, 3 HTML
    QString WebberichtPfad;
    qint32 WebberichtArt = 1;        // 1 JPEG, 2 PDF
    QString WebberichtDatei;
    qint32 WebergebnisArt = 1;       // 2 form post, 3 web page
    QString WebergebnisAdresse, WebergebnisListe, WebergebnisSeite;
    qint32 WebspielArt = 1;          // 2 form post
    QString WebspielAdresse, WebspielListe;
    qint32 LivetickerUpdate = 0;     // coded like WebUpdate
    QString LivetickerPasswort;
    QString TickerVerband, TickerLand, TickerBezirk, TickerClub, TickerWettkampf;
};

// The live ticker's competition name: in memory only.
extern QString LivetickerWettkampf;

namespace Webwerte {

// The slot's or team's copies (with `slot`) or the program-wide values and defaults; a team
// shows the club's default ticker club.
TWebwerte Lesen(TWebBereich bereich, const TWettkDef *slot);

// Stores into the slot's copies, into the team's copies (not the ticker association and club;
// the FTP path is the program-wide one), or into the program-wide values, the settings file's
// FTP connection options and the club's KONFIG rows (when `db` is given). Throws what the
// database or settings file throw.
void Schreiben(TWebBereich bereich, TWettkDef *slot, const TWebwerte &w, TDatenbank *db);

// An update or ticker code from the interval choice: minutes (no number gives `ersatz`),
// -1 after a set, -2 at a player change, else 0.
qint32 Code(bool zeitspanne, const QString &minuten, bool satz, bool wechsel, qint32 ersatz);

// After OK in the slot scope while its game runs: a code below 1 stops the minute timer
// unless another slot has a timed code, a code of 1 or more starts it; the tick stays a minute.
void TimerNachOk(int slot);

} // namespace Webwerte
