#pragma once
// The adverts of the name displays: the entries of a competition's list are shown one word
// per lane between the player texts, each in the phases its mask names, for its show time
// after its pause; a ticker entry runs its words from the last lane towards the first. The
// cycle state lives in the competition's name display layout; the steps are window-free and
// public so tests tick them.
#include "displays/werbezyklus.h"

#include <QByteArray>
#include <QTimer>
#include <array>

class TNamenanzeige;

constexpr int WerbeartNamen = WerbeartText;
constexpr int WerbemodeLaufschrift = WerbemodeText;

// The club database's lists of kind 1.
IWerbequelle &NamenWerbequelle();

class TNamenWerbung {
public:
    TNamenWerbung(TNamenanzeige &feed, IWerbequelle &quelle);
    TNamenWerbung(const TNamenWerbung &) = delete;
    TNamenWerbung &operator=(const TNamenWerbung &) = delete;

    QTimer TimerLaufschrift;   // 500 ms

    // Counts the slot's list; with entries: index 0, nothing showing, true.
    bool WerbungStarten(int slot);
    void EintraegeZaehlen(int slot);
    // The entry of the list at `index` into the slot's current entry (show time 0 → 20 s,
    // pause 0 → 30 s); without such an entry the current one stays.
    void EintragLaden(int slot, int index);
    // Shows the current entry on the slot's lanes now; false when it may not be shown.
    bool WerbungAnzeigen(int slot);
    void BahnpufferLoeschen(int slot);
    void TimerWerbungGo();      // every 2000 ms
    void TimerLaufschriftGo();  // every 500 ms

    // Word buffer k (1..16) as sent to the k-th lane of a range.
    QByteArray Puffer(int k) const;

private:
    // Splits the text into the buffers; the number of words placed.
    int aufteilen(const QString &text);
    void pufferSenden(int bahn, int k);

    TNamenanzeige &m_feed;
    IWerbequelle &m_quelle;
    std::array<QByteArray, 16> m_puffer;
};

// Bound to the name display feed when it is created and released with it.
void NamenwerbungAnmelden(TNamenanzeige &feed);
void NamenwerbungFreigeben();
TNamenWerbung *Namenwerbung();
