#pragma once
// The calendar options, window-free: the working copies of the lane relays and relay ports, the
// time step of the booking plan, and taking the values into the program and the settings file.
#include "foundation/array1.h"

#include <QString>

struct TKalenderWerte {
    // page "Termine"; a number field holds the text typed
    bool TerminLoeschenAn = false;
    QString TerminLoeschen;
    bool AufgabeVerstrichen = false, TerminFolgend = false, TerminProgrammstart = false;
    QString TerminSound;
    bool TerminVorAn = false, TerminNachAn = false;
    QString TerminVor, TerminNach;
    // page "Bahnbelegung"
    QString Stellen;
    bool AutoKurzname = false;
    double Zeitspanne = 0.0;            // day fraction
    bool AutoSchalten = false;
    // page "Bahnschaltung"
    struct TBahnRelais {
        int Port = 0;                    // 0 none, 1-4 COM1-COM4
        int Relais = 0;
    };
    struct TPort {
        int Baud = 9600, Datenbit = 8, Stopbit = 1, Parity = 0, Mode = 0;
    };
    Array1<TBahnRelais, 16> Bahnen{};
    Array1<TPort, 4> Ports{};
};

// The values of the program's settings (the dialog's opening).
TKalenderWerte KalenderWerteLesen();

// One step of the booking-plan time: direction 1 adds, 2 subtracts 15 minutes; the result stays
// within 00:15 and 01:00.
double ZeitspanneSchritt(double tage, int richtung);

// OK: the values into the program-wide settings, the side effects (reminder timer, relay ports,
// the switching timer with today's schedule), the settings file (sections Kalender, Schalter,
// Bahnbelegung). False when the file could not be written.
bool KalenderWerteUebernehmen(const TKalenderWerte &w);
