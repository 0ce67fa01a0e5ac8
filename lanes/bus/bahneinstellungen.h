#pragma once
// The settings the lane code reads, in one place with their defaults; filled from the
// program-wide settings by BahnEinstellungenUebernehmen, which the adapter start and the start
// of lane operation call. Nothing in the lane code reads the settings elsewhere; the adapter
// kind, rate, timing bytes and interface name are fields of CanZustand.
#include "foundation/array1.h"

#include <QString>
#include <cstdint>

struct TBahnEinstellungen {
    // [Bahnsteuerung]
    int Steuerung = 0;              // control variant 0..4
    int PcEinheit = 1;              // 1..4; anything else counts as 1
    int BahnenAnzahl = 4;
    bool WurfzeitBahn = true;
    Array1<QString, 16> SektionBahn = [] {
        Array1<QString, 16> a;
        a.fill(QStringLiteral("Classic"));
        return a;
    }();
    int TimeoutSpielende = 1;
    int TimeoutBahnw = 10;
    bool DrStatus = false;
    bool DrEinschalten = true;
    bool DrSingle = false;
    bool DrZweiBahnen = false;
    bool DrZentral = false;

    // [CanBus]
    int CanSendetimer = 10;         // ms; 0 becomes 10
    int CanEmpfangstimer = 50;      // ms; 0 becomes 10
    int CanSendeart = 0;            // 0: one frame per tick over all queues
    bool CanTestmodus = false;

    // [System], [Anzeige]
    bool SoundAktiv = false;
    bool MannschAnzeige = false;
    bool NamenAnzeige = false;

    // [Service]: lane log
    bool CANAufzeichnen = false;
    bool CANDatei = false;
    bool ImProtokoll = false;
    Array1<bool, 16> CANUnit{};
    bool CANIn = false;
    bool CANOut = false;
    bool CANWuerfe = false;
    bool CANBahnsteuerung = false;
    bool CANMannschaftanz = false;
    bool CANNamenanz = false;

    int pcEinheit() const { return PcEinheit >= 1 && PcEinheit <= 4 ? PcEinheit : 1; }
    int bahnenAnzahl() const { return BahnenAnzahl < 0 ? 0 : (BahnenAnzahl > 16 ? 16 : BahnenAnzahl); }
    bool classic(int bahn) const { return SektionBahn[bahn] == QLatin1String("Classic"); }
    bool schere(int bahn) const { return SektionBahn[bahn] == QLatin1String("Schere"); }
};

inline TBahnEinstellungen BahnEinst;

// Takes the lane settings from the program-wide settings (read at start-up, changed by the
// options dialog).
void BahnEinstellungenUebernehmen();
