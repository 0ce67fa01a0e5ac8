#pragma once
// The link to the league-results system: its library loaded from `LigawebVerzeichnis`, the
// client key given to it, the upload of a team game's results, the test listing of the
// dialog's test page, and the next game's data for the team game's import.
#include "comms/ligaweb/ligawebmodul.h"
#include "competitions/teamgame/ligawebimport.h"

#include <QStringList>

struct TWettkDef;

class TLigawebLink : public ILigawebDaten {
public:
    TLigawebModul Modul;
    bool ClientGesetzt = false;   // the client key was passed to the loaded library

    // The library is ready: loaded (without asking again when it already is), the client key
    // passed, a non-empty host. An empty host unloads it; nothing is remembered on failure.
    bool Laden();
    // The results of the slot: every position with its substitute and the substitute's own;
    // points games per set, other team games as totals with set index 0. Without a ready
    // library the notice, one retry, then the slot's league upload is switched off (false).
    bool ErgebnisseSenden(TWettkDef &w);
    // The lines of the test page for the folder in the dialog's edit.
    QStringList SchnittstelleTesten(const QString &ordner);
    // Program end or the use box unchecked: the empty key first when it was set (`mitLeererKennung`).
    void Freigeben(bool mitLeererKennung);

    // The client key as the test page shows it.
    static QString SchluesselMaskiert(const QString &schluessel);

    // ILigawebDaten for the import
    int SpielNr() override { return Modul.Zahl(TLigawebModul::GetSpielNr); }
    int SpieltagNr() override { return Modul.Zahl(TLigawebModul::GetSpieltagNr); }
    int SpielCount() override { return Modul.Zahl(TLigawebModul::GetSpielCount); }
    QString Mannschaft(bool heim) override;
    QString Vorname(bool heim, int i) override;
    QString Nachname(bool heim, int i) override;
    QString Passnummer(bool heim, int i) override;

private:
    void funktionenSenden(bool heim, int k, int satz, int volle, int abr, int fehler);
};

// The program's link.
TLigawebLink &LigawebLink();
