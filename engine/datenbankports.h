#pragma once
// The engine's ports that the data module serves: the throw log of the global database and the
// auto-saved games. Each works on the data module it is given, or on the program's
// data module of the moment; without one it does nothing. A refused database step shows the
// database's message; nothing is retried.
#include "engine/ports.h"

#include <functional>

class TDatenbank;

class TDatenbankWurfliste : public TWurflistePort {
public:
    explicit TDatenbankWurfliste(TDatenbank *db = nullptr) : m_db(db) {}
    bool Vorhanden() override;
    void Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) override;
    void EintragLoeschen(int bahn, int wurfnr) override;
    void BahnLoeschen(int bahn) override;
    // The data module keeps no game: every row of the lane, with no set key.
    std::vector<TWurflisteZeile> Lesen(int bahn, const QString &kurzname) override;

private:
    TDatenbank *db() const;
    TDatenbank *m_db;
};

// The stored copies of running games: written through the data functions of the competition
// kind (installed at start-up; a kind without one is not saved), deleted here.
class TDatenbankAutoSicherung : public TAutoSicherungPort {
public:
    explicit TDatenbankAutoSicherung(TDatenbank *db = nullptr) : m_db(db) {}
    void TempLoeschen(TWettkArt art, const QString &name) override;
    void Sichern(int slot) override;

    std::function<void(TDatenbank &db, int slot)> SpielSichern;   // team games

private:
    TDatenbank *m_db;
};
