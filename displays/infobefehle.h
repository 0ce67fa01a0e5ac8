#pragma once
// Command texts for the info displays. The competition commands carry the block (1 or 2) in
// field 1; the builders give the fields after it, built once and joined per display by
// Infobefehl::Text.
#include <QString>
#include <QStringList>

struct TWettkDef;

namespace Infobefehl {

// The mode number 1-6 of a competition.
int ModusVon(const TWettkDef &w);
// 1: -1 "1|0|Aus", 0 "1|0|Ein", 1-6 the named modes; anything else empty.
QString Modus(int m);

// The fields after the block of commands 2, 4, 5, 6, 7 and 9.
QStringList Kopf(const TWettkDef &w, int m);          // m < 0: "False" alone
QStringList Spielerdaten(const TWettkDef &w, int i);
QStringList Spielerergebnis(const TWettkDef &w, int i);
QStringList Mannschaft(const TWettkDef &w, int t);
QStringList Mannschaftsergebnis(const TWettkDef &w, int t);
QStringList Aktualisieren(const TWettkDef &w, int art);

// Code, block, then the fields, each led by "|".
QString Text(int code, int block, const QStringList &felder);

// 3: read "Anzeige.inf" again.
QString Neuladen();
// 10: the text page or the picture page for `sekunden` (sent as typed).
QString Textwerbung(const QString &sekunden);
QString Bildwerbung(const QString &sekunden);
// 11: the ticker of "Laufschrift.dat" in the given look; `stil` as SchriftstilNachText.
QString LaufschriftEin(const QString &schrift, int groesse, qint32 farbe, const QString &stil, qint32 hintergrund);
QString LaufschriftAus();

inline const QString Init = QStringLiteral("Init");

} // namespace Infobefehl
