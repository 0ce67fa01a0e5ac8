#pragma once
// Start orders of starters and lane range texts.
#include <QString>
#include <array>
#include <cstdint>

// Start kinds (item index of the start-order choice).
enum TStartart : int {
    StartartFrei = 0,
    StartartClassic4 = 1,
    StartartClassic6 = 2,
    StartartZirkulaer = 3,
    StartartZirkulaer4 = 4,
    StartartReihe = 5,
};

struct TSpielerDef;

using TStartfolge = std::array<std::uint8_t, 4>;   // lane of sets 1-4; 0 = none

// "Bahn 1 bis 4" / "Bahn 1 und 2" → first and last lane; true when both lie in 1-16.
bool BahnbereichLesen(const QString &text, int &von, int &bis);

// Default start order of the starter at position n (from 1) among the ready starters.
// Empty when the kind gives none for this range and number of sets.
QString StartfolgeBilden(int n, int startart, int ersteBahn, int letzteBahn, int saetze);

QString StartfolgeText(const TStartfolge &bahnen);       // "05-03-01-07"
TStartfolge StartfolgeLesen(const QString &text);
// A starter's start order (its lanes of sets 1-4) as text, and a text read into it.
QString StartfolgeVon(const TSpielerDef &s);
void StartfolgeSetzen(TSpielerDef &s, const QString &text);
// The valid leading part of a typed start order ("dd-dd-dd-dd").
QString StartfolgeBereinigen(const QString &text);

// Minutes after the first round's begin at which round d begins.
struct TStartzeitVorgaben {
    int wurfzeit = 0;     // minutes per set
    int saetze = 0;       // rounds per group of starters
    int probeWuerfe = 0;
    int probeMinuten = 0;
    int pause = 0;
};
int StartminutenBerechnen(const TStartzeitVorgaben &v, int durchgang);
