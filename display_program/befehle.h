#pragma once
// Execution of the display command lines: "|"-separated fields, field 0 the code. The data
// codes fill the competition blocks; everything visible goes through TAnzeigeAktionen.
#include "display_program/anzeigedaten.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// What the commands make the window do.
class TAnzeigeAktionen {
public:
    virtual ~TAnzeigeAktionen() = default;
    virtual void VideoBeenden() = 0;
    virtual void BildschirmTimerStoppen() = 0;
    virtual void BildschirmTimerStarten() = 0;
    virtual void BildschirmTimerNeustarten() = 0;
    virtual void TeamtafelNachVorne() = 0;
    virtual void EinzeltafelNachVorne() = 0;
    virtual void EinzeltafelLeeren() = 0;
    // Display mode 0: ticker off, adverts off, advert page ended, advert panel in front.
    virtual void AnzeigeAus() = 0;
    virtual void WechselTimerSetzen(bool an, int intervallMs) = 0;
    virtual void AnzeigeEinstellungenLaden() = 0;
    virtual void EinzelergebnisAnzeigen() = 0;
    virtual void ErgebnistafelAnzeigen() = 0;
    virtual void SpielerzeileAnzeigen(int spieler) = 0;
    // code 10
    virtual void WerbungEin() = 0;
    virtual void WerbungAus() = 0;
    virtual void BildwerbungBefehl(int sekunden) = 0;
    virtual void TextwerbungBefehl(int sekunden) = 0;
    virtual void WebwerbungBefehl(int art, int sekunden) = 0;
    // code 11; false when the ticker file is missing (the line stops there)
    virtual bool LaufschriftDateiLaden(QStringList &zeilen) = 0;
    virtual bool TeamtafelSichtbar() const = 0;
    virtual void LaufschriftEin(const QStringList &zeilen, const QString &schrift, int groesse,
                                qint32 farbe, bool fett, bool kursiv, qint32 hintergrund) = 0;
    virtual void LaufschriftAus() = 0;
    // code 16: "Down" or "Restart" ask the system; true when it accepted
    virtual bool SystemAusschalten(bool neustart) = 0;
    virtual void ProgrammBeenden() = 0;
    // code 18
    virtual void FernwartungStarten() = 0;
    virtual void FernwartungBeenden() = 0;
    // code 20
    virtual void TestAnzeigen() = 0;
};

// Display state that the commands set, besides the blocks.
struct TAnzeigeZustand {
    std::array<TAnzeigeDaten, 2> Bloecke;   // blocks 1 and 2 at [0] and [1]
    int AktBlock = 0;                       // 1 or 2; 0 = none yet
    qint32 Anzeigemodus = 0;
    bool Ergebnismodus = false;
    quint16 Werbemaske = 16;
    bool Wechsel = false;                   // the "Wechsel" switch of the settings
    int Intervall = 30000;                  // its interval

    TAnzeigeZustand();
    TAnzeigeDaten &block(int nr) { return Bloecke[static_cast<size_t>(nr - 1)]; }
    const TAnzeigeDaten &block(int nr) const { return Bloecke[static_cast<size_t>(nr - 1)]; }
    // The block the painters draw, or nullptr before the first data code.
    const TAnzeigeDaten *aktuell() const { return AktBlock == 1 || AktBlock == 2 ? &block(AktBlock) : nullptr; }
    void beideInaktiv();
};

// The 21 fields of a line (0 to 20); missing fields are empty.
std::array<QString, 21> BefehlsfelderTeilen(const QString &zeile);

class TBefehlsausfuehrung {
public:
    TBefehlsausfuehrung(TAnzeigeZustand &zustand, TAnzeigeAktionen &aktionen);
    // Executes one line. Returns false when the line was ignored or stopped part-way
    // (what it stored before stays).
    bool Ausfuehren(const QString &zeile);

    // Block alternation tick: chooses the next block by the shown flags; 0 when none.
    int WechselBlockWaehlen() const;

private:
    struct Abbruch {};
    float punkte(const QString &t) const;
    bool blockWaehlen(const QString &feld, bool nullErlaubt, int &nr);
    // Block of field 1 and record index of field 2 (1 to hoechsterIndex); nullptr ignores the line.
    TAnzeigeDaten *datensatzBlock(const std::array<QString, 21> &f, int hoechsterIndex, int &idx);

    void code1(const std::array<QString, 21> &f);
    void code2(const std::array<QString, 21> &f);
    void code4(const std::array<QString, 21> &f);
    void code5(const std::array<QString, 21> &f);
    void code6(const std::array<QString, 21> &f);
    void code7(const std::array<QString, 21> &f);
    void code9(const std::array<QString, 21> &f);
    void code10(const std::array<QString, 21> &f);
    void code11(const std::array<QString, 21> &f);
    void code16(const std::array<QString, 21> &f);
    void code18(const std::array<QString, 21> &f);

    TAnzeigeZustand &z;
    TAnzeigeAktionen &a;
    bool m_ignoriert = false;
};
