#pragma once
// The club administration behind the main window: the appointment routines of the reminder
// timer, the login and the calendar options, and the pick lists of the master-data menu.
#include "app/ports.h"

class TTermineDienst : public ITermine {
public:
    void ErinnerungenPruefen() override;
    void AlteTermineLoeschen(int tage) override;
    void TermineHeuteZeigen() override;
    void TermineBereinigen(const QString &gruppe, bool verstrichen, bool erledigt) override;
    // The group of the appointments window; empty while it is not open.
    QString AufgabenGruppe() override;
};

class TStammlistenDienst : public IStammlisten {
public:
    void AdressgruppenZeigen() override;
    void VereineZeigen() override;
};

// Installs both ports, the club prints and the club window's kind.
void ClubdiensteInstallieren();
