/*
 * Copies the program-wide settings into BahnEinst, the one struct the lane code reads. It is a
 * one-way snapshot: a later change to a global reaches the lanes only when this function runs
 * again.
 */
#include "lanes/bus/bahneinstellungen.h"

#include "foundation/state.h"
#include "data/settings/einstellungen.h"

void BahnEinstellungenUebernehmen()
{
    TBahnEinstellungen &e = BahnEinst;
    e.Steuerung = Steuerung;
    e.PcEinheit = PcEinheit;
    e.BahnenAnzahl = BahnenAnzahl;
    e.WurfzeitBahn = WurfzeitBahn;
    // Lanes count from 1. An empty section becomes "Classic" because classic() compares the exact
    // text, so an empty string would be treated as a non-classic lane.
    for (int n = 1; n <= 16; ++n)
        e.SektionBahn[n] = SektionBahn[n].isEmpty() ? QStringLiteral("Classic") : SektionBahn[n];
    e.TimeoutSpielende = TimeoutSpielende;
    e.TimeoutBahnw = TimeoutBahnw;
    e.DrStatus = DrStatus;
    e.DrEinschalten = DrEinschalten;
    e.DrSingle = DrSingle;
    e.DrZweiBahnen = DrZweiBahnen;
    e.DrZentral = DrZentral;
    e.CanSendetimer = CanSendetimer;
    e.CanEmpfangstimer = CanEmpfangstimer;
    e.CanSendeart = CanSendeart;
    e.CanTestmodus = CanTestmodus;
    e.SoundAktiv = SoundAktiv;
    e.MannschAnzeige = MannschAnzeige;
    e.NamenAnzeige = NamenAnzeige;
    e.CANAufzeichnen = CANAufzeichnen;
    e.CANDatei = CANDatei;
    // This field has a different name from its source, CANProtokoll.
    e.ImProtokoll = CANProtokoll;
    for (int n = 1; n <= 16; ++n)
        e.CANUnit[n] = CANUnit[n];
    e.CANIn = CANIn;
    e.CANOut = CANOut;
    e.CANWuerfe = CANWuerfe;
    e.CANBahnsteuerung = CANBahnsteuerung;
    e.CANMannschaftanz = CANMannschaftanz;
    e.CANNamenanz = CANNamenanz;
}
