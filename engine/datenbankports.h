#pragma once
// The engine's ports that the data module serves: the throw log of the global database and the
// auto-saved games. Each works on the data module it is given, or on the program's
// data module of the moment; without one it does nothing. A refused database step shows the
// database's message; nothing is retried.
#include "engine/ports.h"
#include "foundation/port.h"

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

// Writes the stored copy of a running team game (competition administration) or training.
class ISpielsicherung {
public:
    virtual ~ISpielsicherung() = default;
    virtual void Sichern(TDatenbank &db, int slot) = 0;
};

class TSpielsicherungFehlt : public ISpielsicherung {
public:
    void Sichern(TDatenbank &, int) override {}
};

inline TPort<ISpielsicherung, TSpielsicherungFehlt> Spielsicherung{"Spielsicherung"};
inline TPort<ISpielsicherung, TSpielsicherungFehlt> Wettkampfsicherung{"Wettkampfsicherung"};

// The stored copies of running games: written through the port of the competition kind (a
// kind without one is not saved), deleted here.
class TDatenbankAutoSicherung : public TAutoSicherungPort {
public:
    explicit TDatenbankAutoSicherung(TDatenbank *db = nullptr) : m_db(db) {}
    void TempLoeschen(TWettkArt art, const QString &name) override;
    void Sichern(int slot) override;

private:
    TDatenbank *m_db;
};
