#pragma once
// Display-layout and training records: members of a competition slot and of the machine defaults.
#include <array>
#include <cstddef>
#include <QString>
#include <QtGlobal>
#include "foundation/array1.h"

// A fixed 0-based array (for the records whose element 0 is part of the data): operator[]
// refuses an index outside 0..N-1 with std::out_of_range, like at().
template <typename T, std::size_t N>
struct Array0 : std::array<T, N> {
    T &operator[](int i) { return this->at(static_cast<std::size_t>(i)); }
    const T &operator[](int i) const { return this->at(static_cast<std::size_t>(i)); }
};

// Font style bits.
enum : quint8 { SchriftFett = 1, SchriftKursiv = 2 };

struct TFontDef {
    QString Name;        // font face
    quint8 Stil = 0;     // SchriftFett | SchriftKursiv
    qint32 Groesse = 0;  // point size
    qint32 Farbe = 0;    // colour value 0x00BBGGRR or 0xFF0000nn
    bool operator==(const TFontDef &) const = default;
};

// The advert entry of a display layout that is being shown.
struct TEintragDef {
    QString Text;                // advert text or file
    qint32 Anzeigedauer = 0;     // seconds shown
    qint32 Pausendauer = 0;      // seconds of pause after it
    quint16 Ereignismaske = 0;   // events on which the entry shows
    bool operator==(const TEintragDef &) const = default;
};

// One grid look of a display board: 21 columns.
struct TGridAnzeigeDef {
    TFontDef KopfSchrift;
    TFontDef ZellSchrift;
    Array1<quint8, 21> Sichtbar;
    Array1<qint32, 21> Breite;
    bool operator==(const TGridAnzeigeDef &) const = default;
};

// Layout and options of one display kind (name displays, large display, lane monitors,
// info displays).
struct TAnzeigeDef {
    quint16 Art = 0;                 // screen or display mask: bit n-1 = screen/display n
    // display switches
    Array1<quint8, 5> AufTafel;      // bound to board / info display n
    quint8 ErgebnisOn = 0;           // results shown (monitor layout)
    Array1<quint8, 12> Werte;        // further display switches
    quint8 Werbung = 0;              // advertising on
    QString Werbetext;               // advert list name, text or file
    // advert cycle
    quint8 Sortierung = 0;           // 0 Rang, 1 Startnummer, 2 Name, 3 Gruppe, 4 Mannschaft
    qint32 Eintraganzahl = 0;
    qint32 Eintragnummer = 0;        // next entry
    quint8 WerbungZeigt = 0;
    quint8 WerbungGeladen = 0;
    TEintragDef Eintrag;
    qint32 Sekunden = 0;             // seconds elapsed of the entry shown
    quint8 Laufschrift = 0;          // ticker running
    qint32 LaufschriftPosition = 0;
    // switching and looks
    quint8 Wechsel = 0;
    qint32 WechselZeit = 0;          // ms
    TFontDef Kopf;
    TFontDef Spalte;
    TFontDef Spieler;
    TFontDef Ergebnis;
    TFontDef Total;
    quint8 Spielbahnen = 0;
    quint8 Manuell = 0;
    TGridAnzeigeDef Ergebnistafel;
    TGridAnzeigeDef Satztafel;
    TGridAnzeigeDef Startertafel;
    TGridAnzeigeDef Spielertafel;
    TGridAnzeigeDef Mannschaftstafel;
    quint8 ListeWechsel = 0;
    qint32 ListeWechselZeit = 0;     // ms
    quint8 TafelWechsel = 0;
    qint32 TafelWechselZeit = 0;     // ms

    // The five board grids by number 1..5 in the order above.
    TGridAnzeigeDef &Tabelle(int n);
    const TGridAnzeigeDef &Tabelle(int n) const;

    bool operator==(const TAnzeigeDef &) const = default;
};

// A training programme of up to 50 throws; element 0 of the per-throw arrays carries no throw.
struct TTrainingVorwDef {
    QString Name;                    // TRAININGSPROG.BEZEICHNUNG
    qint32 Wuerfe = 0;               // throws per set, 1..50
    qint32 Wurfzeit = 0;             // minutes
    Array0<quint16, 51> Wurfart{};   // 0 Volle, 1 Abräumen, 2 Abräumen Folgewurf
    Array0<quint16, 51> Wurfzahl{};  // throws of the clearing series starting there
    Array0<quint16, 51> Kegelbild{}; // 9-bit mask of the pins to set up
    bool operator==(const TTrainingVorwDef &) const = default;
};

struct TTrainingSatzDef {
    TTrainingVorwDef Programm;
    quint16 Reserve = 0;
    Array1<qint32, 8> Werte;
    bool operator==(const TTrainingSatzDef &) const = default;
};

struct TTrainingSpielerDef {
    Array1<TTrainingSatzDef, 4> Programme;
    Array1<QString, 8> Programmtexte;
    bool operator==(const TTrainingSpielerDef &) const = default;
};
