#pragma once
// The layout of the lane monitors: the values the monitor window edits, their place in the
// settings file (section "Monitor" and the monitor words of "International"), the layout file
// "Monitor.inf" that every monitor PC in use receives, and the passes that hand the file and
// the advert lists to the monitors.
#include "displays/werbelisten.h"

#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class QTextDocument;
struct TAnzeigeDef;

// The six board fonts in the order of the layout page.
enum EMonitorSchrift { SchriftMannschaft, SchriftSpieler, SchriftBahn, SchriftStatus, SchriftBezeichnung, SchriftErgebnis };

struct TMonitorSchriftWert {
    QString Name;
    QString Groesse;       // as typed
    qint32 Farbe = 0;      // not used for the results font
};

struct TMonitorWerte {
    bool MonitorStatus = false;
    bool VideoMax = false;
    bool ErgebnisOn = true;
    bool Ergebnistafel = true;
    bool Wurftafel = false;
    bool Wechsel = false;
    bool Spielerinfo = false;
    QString Wechselzeit1 = QStringLiteral("30");   // seconds as typed
    QString Wechselzeit2 = QStringLiteral("30");
    bool WerbungOn = false;
    QString Werbung;                               // advert list
    std::array<TMonitorSchriftWert, 6> Schriften;
    std::array<QString, 21> Woerter;               // the translations of MonitorWortSchluessel
};

// The program-wide values (advert list and switch of the settings).
TMonitorWerte MonitorWerteLesen();
// "Standard" of the layout page: fonts, sizes and colours.
void MonitorSchriftenStandard(TMonitorWerte &w);
// A change time: 30 when the text is no number.
int MonitorWechselzeit(const QString &text);
// A font size: 68 for team, player, lane and status, else 80, when the text is no number.
int MonitorSchriftgroesse(int schrift, const QString &text);

// Takes the values into the program-wide monitor settings; with `mitWerbung` also the advert
// list and switch.
void MonitorWerteUebernehmen(const TMonitorWerte &w, bool mitWerbung);
// Writes the section "Monitor" keys of the window and the monitor words into the settings file.
bool MonitorEinstellungenSpeichern();

// Writes the keys of "Monitor.inf" into the file at `pfad`, keeping its other keys.
bool MonitorInfSchreiben(const QString &pfad, const TMonitorWerte &w, QString *fehler = nullptr);
// "Monitor.inf" in the program's temporary folder.
QString MonitorInfLokal();

// Hands the layout to monitor n when it is in use: the local file, a copy into the monitor's
// folder that replaces the old file only when complete, a wait of `wartenMs` with events handled
// and "3|Reload". A failed copy goes into `bericht` (without one: its own notice), keeps the
// monitor's file and sends nothing. False (message shown, nothing sent) when the local file
// cannot be written.
bool MonitorKonfigurationSenden(int n, const TMonitorWerte &w, int wartenMs = 1000, TKopierbericht *bericht = nullptr);
// The lanes of "Aktualisieren" and of the text and picture pages: the current competition's
// running range (configured range until its play has begun), else 1 to the lane count.
void MonitorBahnbereich(int &erste, int &letzte);
// MonitorKonfigurationSenden for every lane of that range; stops at the first failure. The failed
// copies of the pass are told in one notice.
void MonitorKonfigurationVerteilen(const TMonitorWerte &w, int wartenMs = 1000);

// Copies an advert list with or without its media to monitor n's folder; nothing without a
// folder. Failed copies go into `bericht` when given.
bool MonitorWerbedateienKopieren(int n, const QString &liste, bool mitMedien, TKopierbericht *bericht = nullptr);

// "Anzeigen" of the text and picture pages for the ready monitors of MonitorBahnbereich; an
// empty `sekunden` counts as "20". The text pass ends silently at the first monitor it cannot
// write to, the picture pass with a message. Return the monitors served.
QList<int> MonitorTextAnzeigen(const QTextDocument &text, const QString &sekunden);
QList<int> MonitorBildAnzeigen(const QImage &bild, const QString &sekunden);

// The choice box "Konfiguration auf Monitore laden ?"; tests replace the question.
struct TLadeauswahl {
    bool Werbedateien = false;
    bool Konfiguration = false;
    bool KonfigurationAenderbar = true;
};
using LadeauswahlFrage = std::function<bool(TLadeauswahl &auswahl)>;
// Shows the box; true on "Ok" with the boxes' states in `auswahl`.
bool LadeauswahlFragen(TLadeauswahl &auswahl);
// Replaces the question (empty: the box again); returns the previous one.
LadeauswahlFrage LadeauswahlFrageSetzen(LadeauswahlFrage f);

// "Ok" of the monitor window after the values were taken: stores the competition's advert
// list or the settings file, then offers the distribution (see the window).
// With `team` (the team window's settings) the advert list and its switch go there and nowhere
// else; the rest as without it.
void MonitorOkVerteilen(const TMonitorWerte &w, int wartenMs = 1000, TAnzeigeDef *team = nullptr);
