/*
 * Lets a test feed command lines to the display program's own parser without any screen. Each line
 * goes through Zeile() to the executor, which works on the state block and calls the actions;
 * tests then read the state and the few values the actions record.
 */
#pragma once
// The receiving end of the info display commands: the display program's parser over a block
// state, with actions that only count what they were asked.
#include "display_program/befehle.h"
#include "foundation/cp1252.h"

#include <QFile>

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
    // With a file set, the ticker reads its lines from it (Windows-1252, CR LF).
    QString LaufschriftDatei;
    QStringList Laufschriftzeilen;
    // Text and style of the latest LaufschriftEin call; a later call overwrites them.
    bool LaufschriftFett = false, LaufschriftKursiv = false;
    int LaufschriftAusAnzahl = 0;
    bool LaufschriftDateiLaden(QStringList &zeilen) override
    {
        QFile f(LaufschriftDatei);
        // Without a file name, or if it can't be opened, the list stays untouched and false
        // reports that nothing was loaded.
        if (LaufschriftDatei.isEmpty() || !f.open(QIODevice::ReadOnly))
            return false;
        // Empty parts are dropped, so the final CR LF adds no line: "a", a blank line and "b" give
        // two entries.
        zeilen = cp1252::decode(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return true;
    }
    bool TeamtafelSichtbar() const override { return true; }
    void LaufschriftEin(const QStringList &zeilen, const QString &, int, qint32, bool fett, bool kursiv, qint32) override
    {
        Laufschriftzeilen = zeilen;
        LaufschriftFett = fett;
        LaufschriftKursiv = kursiv;
    }
    void LaufschriftAus() override { ++LaufschriftAusAnzahl; }
    bool SystemAusschalten(bool) override { return false; }
    void ProgrammBeenden() override {}
    void FernwartungStarten() override {}
    void FernwartungBeenden() override {}
    void TestAnzeigen() override {}
};

struct TAnzeigeEmpfang {
    TAnzeigeZustand Zustand;
    TStilleAktionen Aktionen;
    // Built from the two members above, so it has to be declared after them.
    TBefehlsausfuehrung Ausfuehrung{Zustand, Aktionen};
    bool Zeile(const QString &z) { return Ausfuehrung.Ausfuehren(z); }
};
