#pragma once
// Command texts for the lane monitors: "|"-separated fields, the command number first. Pure
// builders over the records; every value has CR, LF and "|" replaced by a blank, an empty
// text field is sent as one blank.
#include <QString>
#include <QStringList>

struct TWettkDef;
struct TSpielerDef;
struct TBahnZustand;

// A value as a command field: CR, LF and "|" become blanks; empty gives " ".
QString Befehlsfeld(const QString &wert);
// The same, but an empty value stays empty.
QString BefehlsfeldRoh(const QString &wert);
// A points value with one digit after a point: 2.5 -> "2.5", 10 -> "10.0" (truncated to tenths).
QString Punktefeld(double wert);
// The command number and the fields joined by "|".
QString BefehlText(int code, const QStringList &felder);
// The player at position n of the slot's player list (a lane's player, a display's player
// number); nullptr outside the table.
const TSpielerDef *ListenSpielerVon(const TWettkDef &w, int n);

namespace Monitorbefehl {

// Mode codes 0-7, 10, 11; an undefined code gives an empty text.
QString Modus(int code);
// Lane events 1, 4, 8, 16, 32, 64, 128, 256, 512, 2048; any other value gives an empty text.
QString Bahnstatus(int ereignis);
// The mode of a competition on switching on: 2 points game, 3 result game (team game and
// training), 4-7 by scoring for an individual competition.
int ModusVon(const TWettkDef &w);

// 5: player info of `p`; `info` is the "Spielerinfo" setting.
QString Spielerinfo(const TWettkDef &w, const TSpielerDef &p, bool info);
// 6: team game row of the lane's player with the players he replaced (two steps at most).
QString Mannschaftszeile(const TWettkDef &w, const TSpielerDef &p);
// 7: competition row; 11 fields for pairs and team scoring, else 13.
QString Einzelzeile(const TWettkDef &w, const TSpielerDef &p);
// 8: adverts on or off.
QString Werbung(bool ein);
// 8: the text page "Werbung_Text.rtf" or the picture page "Werbung_Bild.jpg" for `sekunden`
// (sent as typed).
QString Textwerbung(const QString &sekunden);
QString Bildwerbung(const QString &sekunden);
// 3: read "Monitor.inf" again.
QString Neuladen();
// 16: shut the PC down, restart it or end the monitor program.
enum class EShutDown { Down, Restart, Beenden };
QString ShutDown(EShutDown art);
// 18: the remote support program.
QString Fernwartung();
// 20: the monitor's test picture.
QString Test();
// 9: the throw kinds of the competition.
QString Wurfarten(const TWettkDef &w);
// 12: the lane's pin word, flag word and throw time.
QString Wurfbild(const TBahnZustand &b);

inline const QString Init = QStringLiteral("Init");

} // namespace Monitorbefehl
