#pragma once
// The keys of section [Drucker] of "Varnix.inf": for each of the four throw-sheet printers its
// keys in the order the printer set-up shows them, with caption, kind, range, the start-up
// reader's default and the variable they fill; then the device of each port number. The
// settings registry, the printer set-up dialog and the set-up wizard all take them from here.
#include "data/settings/register.h"

#include <vector>

enum class EDruckerFeldArt { Auswahl, Zahl, Hex, Haken, Text };

struct TDruckerSchluessel {
    const char *Muster;                 // "%1" stands for the printer (or port) number 1..4
    const char *Beschriftung;           // caption in the printer set-up ("%1" for the port)
    EDruckerFeldArt Art;
    std::int64_t Vorgabe;               // default of a number or switch
    EinstZiel (*Ziel)(int n);           // the variable of number n
    int Von = 0, Bis = 0;               // range of a number
};

// The keys of one printer.
const std::vector<TDruckerSchluessel> &DruckerSchluessel();
// The device of each parallel and serial port number ("LptGeraet%1", "ComGeraet%1").
const std::vector<TDruckerSchluessel> &SchnittstellenSchluessel();
// The kind of value in the settings file.
EinstArt DruckerSchluesselArt(EDruckerFeldArt art);
