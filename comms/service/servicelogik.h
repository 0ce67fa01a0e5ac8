#pragma once
// The work of the service page without its window: the hand-made lane-bus message, the
// installation test requests, the recording settings with the record file, the markers and the
// test report by mail.
#include "foundation/array1.h"

#include <QString>
#include <array>
#include <cstdint>

// Targets of a hand-made message: lanes 1 to 16 are 0 to 15.
inline constexpr int ZielMannschaftsanzeige = 16;
inline constexpr int ZielNamenanzeige = 17;

using THandFelder = std::array<QString, 8>;

struct THandNachricht {
    int Laenge = 0;                          // filled fields up to the first empty one; 0: none
    std::array<std::uint8_t, 8> Daten{};     // all eight fields, empty or unreadable ones 0
};
THandNachricht HandNachrichtLesen(const THandFelder &felder);
// Queues the message for the target; false when nothing was queued (no target, first field
// empty, the lane bus off or refusing).
bool HandNachrichtSenden(int ziel, const THandFelder &felder);

// The test requests [11], [14] and [13, 192] to every lane of the installation, in this order.
void AnlagentestAnfragen();

// The recording settings as the page's boxes hold them.
struct TAufzeichnungsWahl {
    bool Aufzeichnen = false, Protokoll = false, Datei = false;
    Array1<bool, 16> Unit{};
    bool In = false, Out = false, Wuerfe = false, Bahnsteuerung = false, Mannschaftanz = false, Namenanz = false;

    static TAufzeichnungsWahl Aktuell();
};
// "im Protokoll" checked: recording, the log window and the filters take effect at once; the
// file switch and the record file stay.
void AufzeichnungSofort(const TAufzeichnungsWahl &w);
// OK: the settings take the values, the record file is created (a new name) or closed, the
// sections "Service" and "Fernwartung" are written. False with a German reason when the
// record file cannot be created; the settings are taken all the same.
bool AufzeichnungUebernehmen(const TAufzeichnungsWahl &w, const QString &fernwartung, QString &fehler);

// "Marker": the text into the open record file (with "in Datei") and the log window (with
// "im Protokoll"). False with a German reason on a write error.
bool TextmarkeSetzen(const QString &text, QString &fehler);
// "Löschen": the open record file emptied (with "in Datei"), the log window's rows removed
// (with "im Protokoll").
bool AufzeichnungLoeschen(QString &fehler);
// "eMail": only with an open record file; it is closed, mailed as the only attachment and
// opened again for appending. False when no mail was made; `fehler` is set when the file
// could not be opened again.
bool TestberichtSenden(QString &fehler);
