#pragma once
// The receiving end of the info display commands: the display program's parser over a block
// state, with actions that only count what they were asked.
#include "display_program/befehle.h"

class TStilleAktionen : public TAnzeigeAktionen {
public:
    int Ergebnistafel = 0;
    void VideoBeenden() override {}
    void BildschirmTimerStoppen() override {}
    void BildschirmTimerStarten() override {}
    void BildschirmTimerNeustarten() override {}
    void TeamtafelNachVorne() override {}
    void EinzeltafelNachVorne() override {}
    void EinzeltafelLeeren() override {}
    void AnzeigeAus() override {}
    void WechselTimerSetzen(bool, int) override {}
    void AnzeigeEinstellungenLaden() override {}
    void EinzelergebnisAnzeigen() override {}
    void ErgebnistafelAnzeigen() override { ++Ergebnistafel; }
    void SpielerzeileAnzeigen(int) override {}
    void WerbungEin() override {}
    void WerbungAus() override {}
    void BildwerbungBefehl(int) override {}
    void TextwerbungBefehl(int) override {}
    void WebwerbungBefehl(int, int) override {}
    bool LaufschriftDateiLaden(QStringList &) override { return false; }
    bool TeamtafelSichtbar() const override { return true; }
    void LaufschriftEin(const QStringList &, const QString &, int, qint32, bool, bool, qint32) override {}
    void LaufschriftAus() override {}
    bool SystemAusschalten(bool) override { return false; }
    void ProgrammBeenden() override {}
    void FernwartungStarten() override {}
    void FernwartungBeenden() override {}
    void TestAnzeigen() override {}
};

struct TAnzeigeEmpfang {
    TAnzeigeZustand Zustand;
    TStilleAktionen Aktionen;
    TBefehlsausfuehrung Ausfuehrung{Zustand, Aktionen};
    bool Zeile(const QString &z) { return Ausfuehrung.Ausfuehren(z); }
};
