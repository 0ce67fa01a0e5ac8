#pragma once
// Keep the registered child-window and dialog factories, the header routines and the commands
// of the main window and put them back when they end: a test that wires the subsystems leaves
// none behind for the next one.
#include <memory>

class TFensterFabrikStand {
public:
    TFensterFabrikStand();
    ~TFensterFabrikStand();
    TFensterFabrikStand(const TFensterFabrikStand &) = delete;
    TFensterFabrikStand &operator=(const TFensterFabrikStand &) = delete;

private:
    struct TStand;
    std::unique_ptr<TStand> m_stand;
};

class TBefehlsStand {
public:
    TBefehlsStand();
    ~TBefehlsStand();
    TBefehlsStand(const TBefehlsStand &) = delete;
    TBefehlsStand &operator=(const TBefehlsStand &) = delete;

private:
    struct TStand;
    std::unique_ptr<TStand> m_stand;
};
