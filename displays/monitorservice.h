#pragma once
// The service dialog "Service" of the display PCs (lane monitors 1-16 or info displays 1-4):
// test, restart, power off, remote support, end of program and program update of one PC or
// of all, each sent through the relay. The commands are window-free functions.
#include "displays/fensterhilfe.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QMenu;
class QAction;
class QToolButton;

namespace Monitorservice {
// The relay answers; otherwise it is started (when its program is there) and false.
bool RelaisBereit();
// Relay target of PC n: n for a monitor, 20 + n for an info display.
quint32 Ziel(bool monitore, int n);
// "Automatisch": the address from [Tcp] IPAdresse of the PC's Start.inf, and [Tcp] Port
// written there from `port` (8888 when empty or no number). Returns the address to show.
QString AdresseAufloesen(const QString &verzeichnis, const QString &adresse, const QString &port);
// "Init" and "20|Test".
void Test(bool monitore, int n);
// One text to PC n; a monitor only when it is ready.
void Senden(bool monitore, int n, const QString &text);
// "16|ShutDown|Down" to every ready monitor or to the four info displays.
void Ausschalten(bool monitore);
} // namespace Monitorservice

class TMonitorservice : public TAnzeigeDialog {
public:
    explicit TMonitorservice(QWidget *parent = nullptr);

    bool MonitorBetrieb = true;
    QComboBox *CMonitor;
    QLineEdit *EVerzeichnis, *EPort;
    QComboBox *EAdresse;
    QToolButton *BtnNeuStarten;
    QMenu *PopupService;
    QAction *MBeenden, *MNeuStarten, *MAusschalten, *MUpdate, *MTeamViewer;
    QPushButton *BtnMonitorTest, *BtnSchliessen;

    // The PC at position n - 1 of the chooser.
    int Nummer() const;
    void FormActivate();
    void CMonitorChange();
    void TestClick();
    void MNeustartClick();
    void MAusschaltenClick();
    void MTeamViewerClick();
    void MProgrammEndeClick();
    void MUpdateClick();
};

// Shows the dialog for the monitors (true) or the info displays.
void MonitorserviceZeigen(QWidget *parent, bool monitore);
