#pragma once
// The throw log of the lane runs: every row carries the short name of the lane's game and the
// set, so that a lane restores only the throws of the game and set it plays.
#include "engine/ports.h"

class TLiveWurfliste : public TWurflistePort {
public:
    bool Vorhanden() override;
    void Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) override;
    void EintragLoeschen(int bahn, int wurfnr) override;
    void BahnLoeschen(int bahn) override;
    std::vector<TWurflisteZeile> Lesen(int bahn, const QString &kurzname) override;
};
