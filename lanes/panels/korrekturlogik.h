#pragma once
// The result correction of one lane, without a window: corrected and added throws of the set in
// play, the throw time and the lane actions of the correction window. It works on the lane
// state, the slot and the player bound to the lane and queues the lane messages itself.
#include <QString>

struct TSpielerDef;
struct TWettkDef;
struct TSatzDef;

class TKorrekturLogik {
public:
    explicit TKorrekturLogik(int bahn);

    // The lane has a slot with the player and a set in play; every action needs it.
    bool Gueltig() const;
    TWettkDef *Slot() const;
    TSpielerDef *Spieler() const;

    // The code byte of a throw correction [35, code, ...]: 169 for variants 1 and 2, else 233.
    static int KorrekturCode(int steuerung);
    // Misses the lane shows: the lane's, or with misses carried over the lane change those of
    // the player's block and of the players he replaced (at most two links).
    int Fehlerzahl() const;

    // Applies the edited throw texts of part 1 and part 2 (a blank or an unchanged character
    // is skipped; a part whose text is not edited is passed as it stands). `mitAbr`: the
    // part-2 edit is shown.
    void WuerfeKorrigieren(const QString &volle, const QString &abr, bool mitAbr);

    // The same during a Sudden Victory: the throws go into the Sudden Victory record (the
    // lane's record of a team game, the set's of an individual competition); true when the
    // lane is in one.
    bool SuddenVictory() const;
    void SuddenVictoryKorrigieren(const QString &volle);

    // Throw time: the request [34, 'H', 255, 255] before the input, then the entry in minutes
    // ("," or "."); true when a new time was sent.
    void WurfzeitAnfordern();
    bool WurfzeitUebernehmen(const QString &eingabe);

    // Lane actions of the window.
    void WurfNicht();
    void WurfNull();
    void Verwarnung();
    void VerwarnungLoeschen();
    void BahnStop();
    void DurchgangAbbrechen();           // after "Durchgang abbrechen ?" was answered yes
    void ZeitStartStop(bool start);

private:
    struct TTeil;
    void teilKorrigieren(const TTeil &t, const QString &neu, int &n, int &f);
    void wertSenden(int code, int wert, int breite);
    void korrekturSenden(int code, int position, int alt, int neu);
    void wurfAnhaengen(int code, int &n, int holz);
    int m_bahn;
};
