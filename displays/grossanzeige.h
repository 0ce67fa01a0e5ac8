#pragma once
// The large display at run time: the board windows of the extra screens behind the switching
// and the advert cycle, and the two timers that step the cycle (every 2 s) and switch a board
// between its two competitions.
#include "displays/grossanzeigeschaltung.h"
#include "displays/werbezyklus.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

class TAnzeige;

// The board windows, created and freed by the switching.
class TAnzeigetafeln : public IAnzeigetafeln, public ITafelWerbung {
public:
    ~TAnzeigetafeln() override;
    TAnzeige *Tafel(int tafel) const;

    bool Vorhanden(int tafel) override;
    bool Sichtbar(int tafel) override;
    void Erstellen(int tafel) override;
    void Zeigen(int tafel) override;
    void Freigeben(int tafel) override;
    void Zeichnen(int tafel, int slot) override;
    void SpielerzeileAktualisieren(int tafel, int starter) override;
    void StarterzeileAktualisieren(int tafel, int starter) override;
    void RanglistenzeileAktualisieren(int tafel, int starter) override;
    void MannschaftszeileAktualisieren(int tafel, int mannschaft) override;

    bool TafelVorhanden(int tafel) override { return Vorhanden(tafel); }
    bool VideoLaeuft(int tafel) override;
    void WerbungVorne(int tafel, bool vorne) override;
    void WerbungZeigen(int tafel, const QString &datei) override;

private:
    std::array<std::unique_ptr<TAnzeige>, AnzahlTafeln> m_fenster;
};

class TGrossanzeigeLauf : public QObject {
public:
    TGrossanzeigeLauf();

    TAnzeigetafeln Tafeln;
    TGrossanzeigeSchaltung Schaltung{Tafeln};
    TWerbezyklus Zyklus{Tafeln, DatenbankWerbequelle()};
    QTimer TimerWerbung;   // 2000 ms
    QTimer TimerWechsel;   // competition switching

    void WerbungStarten(int slot);
    void TimerWerbungGo();
    // The switching timer takes on/off and interval from a layout.
    void WechselSetzen(bool an, int intervallMs);
    // Hides and frees every board (program end); the competitions keep their flags.
    void AlleSchliessen();

private:
    void timerAbgleichen();
};

TGrossanzeigeLauf &GrossanzeigeLauf();
