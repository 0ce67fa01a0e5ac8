/*
 * Presents the modal options dialog over the kernel it holds by reference. Each show event copies
 * the settings into the fields, and only the save and Ok handlers hand field text back to be
 * stored. The selected entry of CMonitor decides which target the directory, address and port
 * fields belong to. Test, service and free lines go out through zeileSenden with those fields as
 * they stand, saved or not. Accepting and rejecting both end in done, which calls the owner's
 * callback.
 */
#include "relay/optionen.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "relay/varlinkkern.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TOptionen::TOptionen(TVarlinkKern &kern, QWidget *parent)
    : QDialog(parent), CBMinimieren(QStringLiteral(" minimieren bei Programmstart")),
      BtnMonitorTest(QStringLiteral("Monitor Test")), BtnSenden(QStringLiteral("Senden")),
      BtnSpeichern(QStringLiteral("Speichern")), BtnOk(QStringLiteral("&Ok")),
      BtnAbbrechen(QStringLiteral("&Abbrechen")), m_kern(kern)
{
    setWindowTitle(QStringLiteral("Optionen"));
    setModal(true);

    // Limits typing to digits. Zero to five of them pass, so an empty field is accepted and
    // reaches the kernel as empty text.
    auto *ziffern5 = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), this);
    ESendetimer.setValidator(ziffern5);
    ETimeout.setValidator(ziffern5);
    EPort.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), this));
    ESendedaten.setMaxLength(30);

    // The fields are members that the layouts reparent into these pages. Members are destroyed in
    // reverse order, so Seiten, declared first among the widgets, goes last, after the fields have
    // left its pages. Declared after them, it would delete fields that are still to be destroyed
    // as members.
    auto *allgemein = new QWidget;
    auto *fa = new QFormLayout(allgemein);
    fa->addRow(&CBMinimieren);
    fa->addRow(QStringLiteral("Sendetimer:"), &ESendetimer);
    fa->addRow(QStringLiteral("Timeout beim Senden:"), &ETimeout);
    Seiten.addTab(allgemein, QStringLiteral("Allgemein"));

    auto *ziele = new QWidget;
    auto *fz = new QFormLayout(ziele);
    // The order of the entries is the target index used with the kernel: 0 to 15 are the monitors,
    // 16 to 19 the displays. "Display 2", for example, is index 17.
    for (int i = 1; i <= 16; ++i)
        CMonitor.addItem(QStringLiteral("Monitor %1").arg(i));
    for (int i = 1; i <= 4; ++i)
        CMonitor.addItem(QStringLiteral("Display %1").arg(i));
    fz->addRow(QStringLiteral("Ziel:"), &CMonitor);
    auto *verz = new QHBoxLayout;
    BtnVerzeichnis.setText(QStringLiteral("..."));
    verz->addWidget(&EVerzeichnis);
    verz->addWidget(&BtnVerzeichnis);
    fz->addRow(QStringLiteral("Verzeichnis:"), verz);
    // Must come before lineEdit() below, which returns null for a box that is not editable.
    CAdresse.setEditable(true);
    CAdresse.addItem(Automatisch());
    CAdresse.lineEdit()->setMaxLength(30);
    fz->addRow(QStringLiteral("Adresse:"), &CAdresse);
    fz->addRow(QStringLiteral("Port:"), &EPort);
    fz->addRow(QStringLiteral("Sendedaten:"), &ESendedaten);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(&BtnMonitorTest);
    knoepfe->addWidget(&BtnSenden);
    BtnService.setText(QStringLiteral("Service"));
    BtnService.setPopupMode(QToolButton::InstantPopup);
    BtnService.setMenu(&PopupService);
    knoepfe->addWidget(&BtnService);
    knoepfe->addWidget(&BtnSpeichern);
    fz->addRow(knoepfe);
    Seiten.addTab(ziele, QStringLiteral("Verbindungen"));

    PopupService.addAction(QStringLiteral("Programm beenden"), this, [this] { PopupServiceClick(1); });
    PopupService.addAction(QStringLiteral("Monitor neu starten"), this, [this] { PopupServiceClick(2); });
    PopupService.addAction(QStringLiteral("Monitor ausschalten"), this, [this] { PopupServiceClick(3); });
    PopupService.addAction(QStringLiteral("Team Viewer starten"), this, &TOptionen::TeamViewerClick);

    auto *l = new QVBoxLayout(this);
    l->addWidget(&Seiten);
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(&BtnOk);
    unten->addWidget(&BtnAbbrechen);
    l->addLayout(unten);
    BtnOk.setDefault(true);

    // Connected only now: adding the first entry above made index 0 current, and with the
    // connection in place that would already have loaded a target.
    connect(&CMonitor, &QComboBox::currentIndexChanged, this, [this] { CMonitorChange(); });
    connect(&BtnVerzeichnis, &QToolButton::clicked, this, &TOptionen::EVerzeichnisButtonClick);
    connect(&BtnSpeichern, &QPushButton::clicked, this, &TOptionen::BtnSpeichernClick);
    connect(&BtnOk, &QPushButton::clicked, this, &TOptionen::BtnOkClick);
    connect(&BtnAbbrechen, &QPushButton::clicked, this, &TOptionen::BtnAbbrechenClick);
    connect(&BtnMonitorTest, &QPushButton::clicked, this, &TOptionen::BtnMonitorTestClick);
    connect(&BtnSenden, &QPushButton::clicked, this, &TOptionen::BtnSendenClick);
}

// Fills the fields before the base class handles the event, so reopening the same dialog object
// starts from the stored settings and not from edits left over from last time.
void TOptionen::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TOptionen::FormActivate()
{
    const TVarlinkEinstellungen &e = m_kern.einstellungen();
    // BtnOkClick switches the button off and leaves it off, so a reused dialog needs it back here.
    BtnOk.setEnabled(true);
    Seiten.setCurrentIndex(0);
    CBMinimieren.setChecked(e.Minimieren);
    ESendetimer.setText(QString::number(e.Sendetimer));
    ETimeout.setText(QString::number(e.Timeout));
    // Setting an index that is already current emits no signal. At index 0 the fields are
    // therefore loaded directly; from index 5, say, the change to 0 triggers CMonitorChange
    // through the connection.
    if (CMonitor.currentIndex() == 0)
        CMonitorChange();
    else
        CMonitor.setCurrentIndex(0);
}

// Loads the three connection fields of the selected target from the kernel. This overwrites what
// was typed for the previous target, so such text is kept only if it was saved first.
void TOptionen::CMonitorChange()
{
    // The index is -1 when nothing is selected.
    const int p = CMonitor.currentIndex();
    if (p < 0 || p >= ZielAnzahl)
        return;
    const TZielverbindung &v = m_kern.ziel(p);
    EVerzeichnis.setText(v.Verzeichnis);
    CAdresse.setEditText(v.Adresse);
    EPort.setText(QString::number(v.Port));
}

void TOptionen::EVerzeichnisButtonClick()
{
    // An empty field starts the search in the general folder of the settings.
    const QString start = EVerzeichnis.text().isEmpty() ? m_kern.einstellungen().Ordner : EVerzeichnis.text();
    const QString ordner = QFileDialog::getExistingDirectory(this, QStringLiteral("Verzeichnis suchen"), start);
    // Cancelling the directory dialog yields an empty string; the old entry then stays.
    if (!ordner.isEmpty())
        EVerzeichnis.setText(ordner);
}

// Stores the selected target only. Timers and the check box wait for Ok, and the dialog stays
// open.
void TOptionen::BtnSpeichernClick()
{
    if (!m_kern.ZielSpeichern(CMonitor.currentIndex(), EVerzeichnis.text(), CAdresse.currentText(), EPort.text()))
        HinweisZeigen(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden !"),
                      m_kern.einstellungen().Pfad);
}

void TOptionen::BtnOkClick()
{
    // Blocks a second click while the settings are being stored.
    BtnOk.setEnabled(false);
    // Hands over the general page together with the selected target, so Ok needs no earlier click
    // on the save button for that target.
    const bool ok = m_kern.OptionenUebernehmen(CBMinimieren.isChecked(), ESendetimer.text(), ETimeout.text(),
                                               CMonitor.currentIndex(), EVerzeichnis.text(),
                                               CAdresse.currentText(), EPort.text());
    if (!ok)
        HinweisZeigen(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden !"),
                      m_kern.einstellungen().Pfad);
    // The dialog closes even if storing failed; the message above is then the only sign of it.
    accept();
}

void TOptionen::BtnAbbrechenClick()
{
    reject();
}

// Common path of all buttons and menu entries that send. The kernel may report an address back
// through the last argument; it replaces the text in the box only if it is not empty and differs.
void TOptionen::zeileSenden(const QByteArray &zeile, bool test)
{
    QString adresse;
    m_kern.OptionenZeileSenden(CMonitor.currentIndex(), EVerzeichnis.text(), CAdresse.currentText(),
                               EPort.text(), zeile, test, &adresse);
    if (!adresse.isEmpty() && adresse != CAdresse.currentText())
        CAdresse.setEditText(adresse);
}

void TOptionen::BtnMonitorTestClick()
{
    zeileSenden(QByteArrayLiteral("20|Test"), true);
}

void TOptionen::BtnSendenClick()
{
    // Free text is encoded to Windows-1252 here; the fixed lines of the other handlers are plain
    // ASCII and need no conversion.
    zeileSenden(cp1252::encode(ESendedaten.text()), false);
}

void TOptionen::TeamViewerClick()
{
    zeileSenden(QByteArrayLiteral("18|TeamViewer|Ein"), false);
}

void TOptionen::PopupServiceClick(int tag)
{
    // The tags come from the menu entries set up in the constructor; an unknown tag sends nothing.
    switch (tag) {
    case 1: zeileSenden(QByteArrayLiteral("16|ShutDown|Beenden"), false); break;
    case 2: zeileSenden(QByteArrayLiteral("16|ShutDown|Restart"), false); break;
    case 3: zeileSenden(QByteArrayLiteral("16|ShutDown|Down"), false); break;
    default: break;
    }
}

void TOptionen::closeEvent(QCloseEvent *e)
{
    // The base class turns closing a visible dialog into reject, so this way also reaches done and
    // stores nothing.
    QDialog::closeEvent(e);
}

void TOptionen::done(int r)
{
    // The base class hides the dialog and sets the result first, so the callback finds it already
    // closed. The callback is optional, and calling an empty std::function would throw.
    QDialog::done(r);
    if (beimSchliessen)
        beimSchliessen();
}
