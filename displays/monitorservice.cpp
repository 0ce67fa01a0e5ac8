/*
 * Sends service commands for the display PCs through the relay and offers them in a dialog. Each
 * command first asks RelaisBereit and is dropped when the relay does not answer. The same code
 * serves monitors and info displays: a flag selects the relay target, the number of PCs and the
 * address records. The dialog gets that flag before FormActivate fills the chooser, and the chosen
 * position then supplies the PC number for the single commands.
 */
#include "displays/monitorservice.h"

#include "displays/anzeigeprogramme.h"
#include "displays/infoanzeige.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "engine/ports.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahneinstellungen.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace Monitorservice {

namespace {

const QString automatisch = QStringLiteral("Automatisch");

// Monitor n owns bit n - 1: n = 3 clears the bit with value 4 and leaves the others. n has to be 1
// to 16, as 0 would give a negative shift.
void monitorBitLoeschen(int n) { MonitorAktiv &= static_cast<std::uint16_t>(~(1u << (n - 1))); }

void senden(quint32 ziel, const QString &text) { VarlinkAuftragSenden(nullptr, ziel, text); }

int monitorAnzahl() { return BahnEinst.bahnenAnzahl(); }

} // namespace

// Starting the program still yields false, so the command that asked is not sent; it has to be
// given again once the relay answers.
bool RelaisBereit()
{
    if (VarlinkVorhanden())
        return true;
    const QString programm = RelaisProgramm();
    if (QFileInfo(programm).isFile())
        AnzeigeUmgebung().ProgrammStarten(programm);
    return false;
}

quint32 Ziel(bool monitore, int n) { return monitore ? static_cast<quint32>(n) : VarlinkInfoanzeige(n); }

QString AdresseAufloesen(const QString &verzeichnis, const QString &adresse, const QString &port)
{
    // Any other address is returned as typed, and Start.inf is then neither read nor written.
    if (adresse.trimmed() != automatisch || verzeichnis.trimmed().isEmpty())
        return adresse;
    const QString datei = QDir(verzeichnis).filePath(QStringLiteral("Start.inf"));
    // Without the file the text "Automatisch" stays in place, and no new Start.inf is created just
    // for the port.
    if (!QFileInfo(datei).isFile())
        return adresse;
    IniFile start(datei);
    const QString tcp = QStringLiteral("Tcp");
    // When the key is missing the default is returned, so the field goes on showing "Automatisch".
    const QString aufgeloest = start.readString(tcp, QStringLiteral("IPAdresse"), automatisch);
    start.writeString(tcp, QStringLiteral("Port"), QString::number(MonitoradressePort(port)));
    // The port only reaches the file through this save.
    start.save();
    return aufgeloest;
}

void Test(bool monitore, int n)
{
    if (!RelaisBereit())
        return;
    // No readiness test as in Senden: a monitor not marked ready still receives both texts.
    if (monitore)
        monitorBitLoeschen(n);
    else
        RelaisAbsenderEintragen(AnzeigeartDisplay, n);
    senden(Ziel(monitore, n), QStringLiteral("Init"));
    senden(Ziel(monitore, n), QStringLiteral("20|Test"));
}

void Senden(bool monitore, int n, const QString &text)
{
    if (!RelaisBereit())
        return;
    if (monitore) {
        // The range is tested first because n indexes the array; n = 17 ends here without a read.
        // Info displays skip this block and are sent to without a readiness test.
        if (n < 1 || n > 16 || !MonitorBereitJeBahn[n])
            return;
        monitorBitLoeschen(n);
    }
    senden(Ziel(monitore, n), text);
}

void Ausschalten(bool monitore)
{
    if (RelaisBereit()) {
        const QString aus = QStringLiteral("16|ShutDown|Down");
        TWettkDef *w = AktWettk();
        // Monitors are addressed only when ready, up to the configured lane count. The four info
        // displays have no such test and get the text in any case.
        if (monitore) {
            for (int n = 1; n <= monitorAnzahl(); ++n)
                if (MonitorBereitJeBahn[n]) {
                    monitorBitLoeschen(n);
                    senden(Ziel(true, n), aus);
                }
            // The current competition must no longer count its monitors as active once they have
            // been told to shut down.
            if (w)
                w->MonitorAktiv = 0;
        } else {
            for (int n = 1; n <= 4; ++n) {
                InfoanzeigeBelegung[n].Aktiv = false;
                senden(Ziel(false, n), aus);
            }
            if (w)
                w->InfoanzAktiv = 0;
        }
        // Applies to both kinds of display, and only without a current competition. It comes last
        // because the shutdown texts before it need the relay.
        if (!w)
            senden(VarlinkRelay, QStringLiteral("Ende"));
    }
    // Outside the relay test, so the main window is refreshed even when nothing could be sent.
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

} // namespace Monitorservice

TMonitorservice::TMonitorservice(QWidget *parent) : TAnzeigeDialog(parent)
{
    setWindowTitle(QStringLiteral("Service"));
    auto *haupt = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Anzeige:"), this), 0, 0);
    CMonitor = new QComboBox(this);
    g->addWidget(CMonitor, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), this), 1, 0);
    EVerzeichnis = new QLineEdit(this);
    EVerzeichnis->setToolTip(QStringLiteral("Verzeichnis des Programms am Monitor-PC"));
    g->addWidget(EVerzeichnis, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Adresse:"), this), 2, 0);
    EAdresse = new QComboBox(this);
    EAdresse->setEditable(true);
    EAdresse->addItem(QStringLiteral("Automatisch"));
    g->addWidget(EAdresse, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Port:"), this), 3, 0);
    EPort = new QLineEdit(this);
    // Accepts up to five digits and also an empty field, for which MonitoradressePort supplies the
    // port.
    EPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), EPort));
    g->addWidget(EPort, 3, 1);
    haupt->addLayout(g);

    BtnNeuStarten = AnzeigeWerkzeug(this, QStringLiteral("Service"), QStringLiteral("Service"));
    PopupService = new QMenu(BtnNeuStarten);
    MBeenden = PopupService->addAction(QStringLiteral("Programm beenden"));
    MNeuStarten = PopupService->addAction(QStringLiteral("Monitor neu starten"));
    MAusschalten = PopupService->addAction(QStringLiteral("Monitor ausschalten"));
    MAusschalten->setToolTip(QStringLiteral("Anwendung beenden"));
    MUpdate = PopupService->addAction(QStringLiteral("Monitor Update"));
    MTeamViewer = PopupService->addAction(QStringLiteral("Team Viewer starten"));
    BtnNeuStarten->setMenu(PopupService);
    // A plain click opens the menu; the button has no action of its own.
    BtnNeuStarten->setPopupMode(QToolButton::InstantPopup);
    BtnMonitorTest = AnzeigeKnopf(this, QStringLiteral("Monitor Test"), QStringLiteral("Monitor Version anzeigen"));
    BtnSchliessen = AnzeigeKnopf(this, QStringLiteral("Schließen"));
    auto *unten = new QHBoxLayout;
    unten->addWidget(BtnNeuStarten);
    unten->addWidget(BtnMonitorTest);
    unten->addStretch();
    unten->addWidget(BtnSchliessen);
    haupt->addLayout(unten);

    connect(CMonitor, &QComboBox::currentIndexChanged, this, [this] { CMonitorChange(); });
    connect(BtnMonitorTest, &QPushButton::clicked, this, [this] { TestClick(); });
    connect(MNeuStarten, &QAction::triggered, this, [this] { MNeustartClick(); });
    connect(MAusschalten, &QAction::triggered, this, [this] { MAusschaltenClick(); });
    connect(MTeamViewer, &QAction::triggered, this, [this] { MTeamViewerClick(); });
    connect(MBeenden, &QAction::triggered, this, [this] { MProgrammEndeClick(); });
    connect(MUpdate, &QAction::triggered, this, [this] { MUpdateClick(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
}

// Index 0 is PC 1. An empty chooser has index -1 and gives 0, which is no valid PC number.
int TMonitorservice::Nummer() const { return CMonitor->currentIndex() + 1; }

void TMonitorservice::FormActivate()
{
    HintergrundSetzen(this, UiUmgebung().ColorHinweis);
    // clear and addItem change the index and would load address fields for a half-filled chooser.
    // The blocker lasts to the end of the method, so CMonitorChange is called by hand below.
    const QSignalBlocker sperre(CMonitor);
    CMonitor->clear();
    const int anzahl = MonitorBetrieb ? 16 : 4;
    for (int n = 1; n <= anzahl; ++n)
        CMonitor->addItem((MonitorBetrieb ? QStringLiteral("Monitor %1") : QStringLiteral("Display %1")).arg(n));
    CMonitor->setCurrentIndex(0);
    CMonitorChange();
}

void TMonitorservice::CMonitorChange()
{
    const int art = MonitorBetrieb ? AnzeigeartMonitor : AnzeigeartDisplay;
    AnzeigeSicher([&] {
        EVerzeichnis->setText(Monitoradressen().FeldLesen(art, Nummer(), QStringLiteral("VERZEICHNIS")));
        EAdresse->setEditText(Monitoradressen().FeldLesen(art, Nummer(), QStringLiteral("ADRESSE")));
        EPort->setText(Monitoradressen().FeldLesen(art, Nummer(), QStringLiteral("PORT")));
    });
}

void TMonitorservice::TestClick()
{
    // The resolved address replaces "Automatisch" in the field, and the port is written to
    // Start.inf before the test. The test itself goes by PC number, not by this address.
    EAdresse->setEditText(Monitorservice::AdresseAufloesen(EVerzeichnis->text(), EAdresse->currentText(), EPort->text()));
    Monitorservice::Test(MonitorBetrieb, Nummer());
}

void TMonitorservice::MNeustartClick() { Monitorservice::Senden(MonitorBetrieb, Nummer(), QStringLiteral("16|ShutDown|Restart")); }

// Acts on all PCs of the kind shown, not just the chosen one, unlike the neighbouring menu
// entries.
void TMonitorservice::MAusschaltenClick() { Monitorservice::Ausschalten(MonitorBetrieb); }

void TMonitorservice::MTeamViewerClick() { Monitorservice::Senden(MonitorBetrieb, Nummer(), QStringLiteral("18|TeamViewer|Ein")); }

void TMonitorservice::MProgrammEndeClick() { Monitorservice::Senden(MonitorBetrieb, Nummer(), QStringLiteral("16|ShutDown|Beenden")); }

void TMonitorservice::MUpdateClick()
{
    AnzeigeSicher([&] { AnzeigeprogrammKopieren(MonitorBetrieb ? AnzeigeartMonitor : AnzeigeartDisplay, Nummer()); });
}

void MonitorserviceZeigen(QWidget *parent, bool monitore)
{
    TMonitorservice *f = AnzeigeFensterErstellen<TMonitorservice>(parent);
    // Must be set before FormActivate, which derives the number and names of the entries from it.
    f->MonitorBetrieb = monitore;
    f->FormActivate();
    ModalZeigen(f);
}
