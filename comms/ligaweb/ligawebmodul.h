#pragma once
// The league-results system's library "libInterface.so", loaded at run time from a folder. Its
// 27 functions are looked up by name (C calls, 32-bit arguments, 8-bit zero-terminated texts);
// a missing one keeps an empty address, and a call of it gives an empty result.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int LigawebFunktionenAnzahl = 27;

class TLigawebModul {
public:
    // The names in the order of the look-up.
    enum Funktion {
        GetHost, SetClient, GetSpielNr, GetSpieltagNr, GetSpielCount, GetGG, GetG, GetIdGG, GetIdG,
        GetPassnummerGG, GetPassnummerG, GetVornameGG, GetVornameG, GetNachnameGG, GetNachnameG,
        SetVolleGG, SetVolleG, SetAbrGG, SetAbrG, SetFehlerGG, SetFehlerG,
        GetVolleGG, GetVolleG, GetAbrGG, GetAbrG, GetFehlerGG, GetFehlerG,
    };
    static const std::array<const char *, LigawebFunktionenAnzahl> &Namen();
    // "libInterface.so" in the folder.
    static QString Dateipfad(const QString &ordner);

    TLigawebModul() = default;
    ~TLigawebModul();
    TLigawebModul(const TLigawebModul &) = delete;
    TLigawebModul &operator=(const TLigawebModul &) = delete;

    // Loads the library of the folder and looks the functions up; false when the file is
    // missing or cannot be loaded.
    bool Laden(const QString &ordner);
    void Entladen();
    bool Geladen() const { return m_handle != nullptr; }
    bool Vorhanden(Funktion f) const { return m_fn[static_cast<std::size_t>(f)] != nullptr; }

    QString Host();
    void ClientSetzen(const QByteArray &schluessel);
    int Zahl(Funktion f);                 // GetSpielNr, GetSpieltagNr, GetSpielCount
    // GetGG, GetG, or with a player index one of the player functions; false without a text.
    bool Text(Funktion f, QString &text, int spieler = -1);
    // SetVolle…, SetAbr…, SetFehler…
    void Setzen(Funktion f, int spieler, int satz, int wert);

private:
    void *m_handle = nullptr;
    std::array<void *, LigawebFunktionenAnzahl> m_fn{};
};
