#pragma once
// Advert slideshow of "Daten/Werbung.dat": entry lines "file|show s|pause s|mask" and the
// step every two seconds that decides when a page shows and when it ends.
#include "foundation/records_anzeige.h"

#include <QString>
#include <QStringList>
#include <functional>

struct TWerbungDef {
    bool An = false;
    qint32 Anzahl = 0;
    qint32 Aktuell = 0;        // 0-based index of the next list line
    bool Zeigt = false;        // an advert page is on screen
    bool Geladen = false;
    TEintragDef Eintrag;
    qint32 Sekunden = 0;       // counted up by 2 per step
};

// One list line into an entry: show 0 or no number gives 20, pause 30, a missing mask 16.
TEintragDef WerbeeintragLesen(const QString &zeile);

// What one step asks of the window.
struct TWerbeschritt {
    bool PanelNachHinten = false;
    bool DateiZeigen = false;   // bring the advert panel to the front and show Datei
    QString Datei;
    bool Fehler = false;        // the step failed (empty list): the timer stays off
};

// The slideshow step (TimerWerbungGo) on the state; existiert tells whether a file exists.
TWerbeschritt WerbungSchritt(TWerbungDef &w, const QStringList &liste, quint16 werbemaske, bool videoLaeuft,
                             const std::function<bool(const QString &)> &existiert);

// A file's kind by its extension.
enum class TWerbedateiArt { Keine, Bild, Video, Text };
TWerbedateiArt WerbedateiArt(const QString &datei);

// True when the file starts like an AVI (RIFF ... AVI) or an MPEG program or video stream;
// other files are not handed to the media player.
bool VideodateiPlausibel(const QString &pfad);

// A list entry's path for this system: absolute paths stay, others count from the data folder;
// Windows separators become "/". A path in "C:\Anzeige\Daten\", the folder the main program
// writes into "Werbung.dat", names a file of the data folder.
QString WerbedateiPfad(const QString &datei, const QString &datenordner);
