/*
 * Builds two option pages, one for a modem line and one for a Bluetooth link. Each constructor
 * creates the widgets and wires their signals, Felder ties widgets to stored settings, and
 * nachZeigen sets what is enabled from the values the widgets then hold. Clicks act at once on two
 * long-lived objects, Tapi() and BluetoothPort(), whose signals come back as text for the status
 * memos. The pages therefore mix settings with live device state, and filling a widget must not be
 * mistaken for a user's action.
 */
#include "app/options/seiten/telefon.h"

#include "comms/telefon/tapi.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "platform/bluetooth/bluetoothport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace seitenbau;

namespace {

auto hakenZeigen(QCheckBox *c)
{
    return [c](bool an) { c->setChecked(an); };
}

}  // namespace

namespace {

// The drop-down panel of the dialling rules: tells when it closes.
class TWaehlregelnPanel : public QFrame {
public:
    explicit TWaehlregelnPanel(QWidget *eltern) : QFrame(eltern, Qt::Popup) { setFrameShape(QFrame::StyledPanel); }
    std::function<void()> Geschlossen;

protected:
    // Runs for the OK button's hide() and for a click outside the popup alike, so the callback
    // cannot tell them apart; m_waehlregelnBestaetigt does that.
    void hideEvent(QHideEvent *e) override
    {
        QFrame::hideEvent(e);
        // The callback is empty until the page sets it, and calling an empty std::function throws.
        if (Geschlossen)
            Geschlossen();
    }
};

} // namespace

// The tick boxes are wired to clicked and the combo boxes to activated, which Qt sends for the
// user's actions and not for setChecked or setCurrentIndex. Loading the stored values thus opens
// no line and sends nothing to the modem.
TSeiteTelefon::TSeiteTelefon(TTelefonFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(14, QStringLiteral("PanelTelefon"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Telefon mit TAPI");
    ui.CBTapiVerwenden = check(f, "TAPI verwenden");
    ui.CTapiPort = combo(f, "TAPI Port:", {});
    ui.BtnTelefonEinstellungen = new QPushButton(QStringLiteral("Einstellungen"));
    f->addRow(QString(), ui.BtnTelefonEinstellungen);
    ui.MTelefonStatus = new QPlainTextEdit;
    ui.MTelefonStatus->setReadOnly(true);
    ui.MTelefonStatus->setObjectName(QStringLiteral("MTelefonStatus"));
    f->addRow(ui.MTelefonStatus);
    ui.EWaehlen = edit(f, "Wählen:");
    ui.BtnWaehlen = ui.EWaehlen->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QLineEdit::TrailingPosition);
    ui.BtnWaehlen->setToolTip(QStringLiteral("Nummer wählen mit TAPI"));
    ui.BtnAuflegen = ui.EWaehlen->addAction(style()->standardIcon(QStyle::SP_BrowserStop), QLineEdit::TrailingPosition);
    ui.BtnAuflegen->setToolTip(QStringLiteral("Verbindung beenden"));
    // Hidden at first because nothing has been dialled; EWaehlenButtonClick swaps the two actions.
    ui.BtnAuflegen->setVisible(false);
    ui.EWaehlregeln = edit(f, "Wählregeln:");
    ui.EWaehlregeln->setReadOnly(true);
    ui.EWaehlregeln->setToolTip(QStringLiteral("Wählregeln festlegen"));
    ui.BtnWaehlregeln = ui.EWaehlregeln->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    ui.BtnWaehlregeln->setToolTip(QStringLiteral("Wählregeln festlegen"));
    auto *panel = new TWaehlregelnPanel(this);
    ui.PanelWaehlregeln = panel;
    auto *pf = new QFormLayout(panel);
    ui.ETelLand = edit(pf, "Land:");
    ui.ETelOrt = edit(pf, "Ort:");
    ui.ETelAmt = edit(pf, "Amt:");
    ui.ECallByCall = edit(pf, "Call by Call:");
    ui.BtnWaehlregelnOk = new QPushButton(QStringLiteral("OK"));
    pf->addRow(QString(), ui.BtnWaehlregelnOk);
    ui.CBAnrufMelden = check(f, "Anruf melden");
    ui.CBPCTel = check(f, "PC als Telefon");
    ui.CTelefonart = combo(f, "Telefonart:", {QStringLiteral("Tischtelefon"), QStringLiteral("Headset"), QStringLiteral("Lautsprecher")});
    ui.CTelefonstatus = combo(f, "Telefonstatus:", {QStringLiteral("Aus"), QStringLiteral("Mikrofon"), QStringLiteral("Lautsprecher"),
                                                    QStringLiteral("Lautsprecher und Mikro")});
    ui.TBVolume = new QSlider(Qt::Horizontal);
    ui.TBGain = new QSlider(Qt::Horizontal);
    // Both bars cover 0 to 65535. With page steps of 5000, thirteen steps from 0 reach 65000 and
    // the fourteenth stops at 65535.
    for (QSlider *s : {ui.TBVolume, ui.TBGain}) {
        s->setRange(0, 65535);
        s->setPageStep(5000);
    }
    // The two button pointers are references to fields of ui, so this helper fills them while it
    // lays out the row. It must run after the bars exist.
    auto reihe = [this, f](const QString &name, QSlider *s, QToolButton *&ab, QToolButton *&auf) {
        auto *h = new QHBoxLayout;
        ab = new QToolButton;
        auf = new QToolButton;
        ab->setArrowType(Qt::LeftArrow);
        auf->setArrowType(Qt::RightArrow);
        h->addWidget(ab);
        h->addWidget(s, 1);
        h->addWidget(auf);
        f->addRow(name, h);
        for (auto [knopf, schritt] : {std::pair{ab, QAbstractSlider::SliderPageStepSub}, std::pair{auf, QAbstractSlider::SliderPageStepAdd}}) {
            knopf->setAutoRepeat(true);
            // A plain copy for the lambda below, since structured bindings cannot be captured
            // portably before C++20.
            const QAbstractSlider::SliderAction aktion = schritt;
            connect(knopf, &QToolButton::clicked, this, [s, aktion] {
                // Locking a bar leaves its arrow buttons enabled, so the click has to check the
                // bar. triggerAction sends actionTriggered, which takes the arrow steps to the
                // modem by the same path as a drag.
                if (s->isEnabled())
                    s->triggerAction(aktion);
            });
        }
    };
    reihe(QStringLiteral("Volume:"), ui.TBVolume, ui.BtnVolumeDown, ui.BtnVolumeUp);
    reihe(QStringLiteral("Gain:"), ui.TBGain, ui.BtnGainDown, ui.BtnGainUp);
    l->addStretch();

    connect(ui.CBTapiVerwenden, &QCheckBox::clicked, this, &TSeiteTelefon::CBTapiVerwendenChange);
    connect(ui.CTapiPort, &QComboBox::activated, this, &TSeiteTelefon::CTapiPortChange);
    connect(ui.CBPCTel, &QCheckBox::clicked, this, &TSeiteTelefon::CBTelChange);
    connect(ui.CTelefonart, &QComboBox::activated, this, &TSeiteTelefon::CTelefonartClick);
    connect(ui.CTelefonstatus, &QComboBox::activated, this, &TSeiteTelefon::CTelefonstatusClick);
    connect(ui.BtnTelefonEinstellungen, &QPushButton::clicked, this, &TSeiteTelefon::BtnTelefonEinstellungenClick);
    connect(ui.BtnWaehlen, &QAction::triggered, this, [this] { EWaehlenButtonClick(0); });
    connect(ui.BtnAuflegen, &QAction::triggered, this, [this] { EWaehlenButtonClick(1); });
    connect(ui.BtnWaehlregeln, &QAction::triggered, this, &TSeiteTelefon::EWaehlregelnInitPopup);
    connect(ui.BtnWaehlregelnOk, &QPushButton::clicked, this, [this] {
        // Must be set before hide(): hiding runs the panel's hideEvent at once, and
        // EWaehlregelnCloseUp would otherwise put the old rules back.
        m_waehlregelnBestaetigt = true;
        ui.PanelWaehlregeln->hide();
    });
    panel->Geschlossen = [this] { EWaehlregelnCloseUp(); };
    for (QLineEdit *e : {ui.ETelLand, ui.ETelOrt, ui.ETelAmt, ui.ECallByCall})
        connect(e, &QLineEdit::textChanged, this, &TSeiteTelefon::waehlregelnText);
    // the user's steps of a track bar go to the modem once the bar has moved
    auto stufe = [this](QSlider *s, bool (TTapi::*setzen)(int)) {
        // actionTriggered is sent before value() changes. On a page step from 10000, reading at
        // once would give 10000; the zero timer reads 15000 after the event is done. setValue does
        // not send this signal, so levels read from the modem are not written back to it.
        connect(s, &QAbstractSlider::actionTriggered, this, [this, s, setzen] {
            QTimer::singleShot(0, this, [s, setzen] {
                if (s->isEnabled())
                    (Tapi().*setzen)(s->value());
            });
        });
    };
    stufe(ui.TBVolume, &TTapi::LautstaerkeSetzen);
    stufe(ui.TBGain, &TTapi::VerstaerkungSetzen);
    // Newest line first. The flag keeps the modem's lines out of the memo until telephony has been
    // switched on by a click in this dialog.
    connect(&Tapi(), &TTapi::Protokoll, this, [this](const QString &zeile) {
        if (m_protokollAktiv)
            ui.MTelefonStatus->setPlainText(zeile + QStringLiteral("\n") + ui.MTelefonStatus->toPlainText());
    });
}

// Locks everything that depends on a line first, then lets leitungZeigen unlock what the opened
// line supports. If no line is chosen, just the port list stays usable.
void TSeiteTelefon::CBTapiVerwendenChange(bool an)
{
    ui.CTapiPort->setEnabled(an);
    for (QWidget *x : std::initializer_list<QWidget *>{ui.BtnTelefonEinstellungen, ui.EWaehlen, ui.CTelefonart, ui.CTelefonstatus,
                                                       ui.CBPCTel, ui.TBVolume, ui.TBGain, ui.MTelefonStatus})
        x->setEnabled(false);
    // Cleared before Beenden, so log lines that arrive during the shutdown are not added to the
    // memo.
    m_protokollAktiv = false;
    if (!an) {
        Tapi().Beenden();
        return;
    }
    m_protokollAktiv = true;
    // Refilling clears the list's own choice, so the line is preselected from the global TapiPort.
    leitungenZeigen(an, TapiPort);
    // Selecting by code sends no activated signal, so the line has to be opened here. The index is
    // -1 when there are no lines or the stored one lies past the end.
    if (ui.CTapiPort->currentIndex() >= 0)
        leitungZeigen(Tapi().LeitungOeffnen(ui.CTapiPort->currentIndex()));
}

// While the log flag is off, a new choice is just a changed setting and no line is opened;
// switching telephony on by a click opens the line chosen then.
void TSeiteTelefon::CTapiPortChange(int index)
{
    if (m_protokollAktiv)
        leitungZeigen(Tapi().LeitungOeffnen(index));
}

// The result has three cases: below 0 no line is usable and dialling stays locked, 0 allows
// dialling alone, and above 0 the phone's tick box and settings button are enabled too. The memo
// is enabled in each case, so the text explains a failure as well.
void TSeiteTelefon::leitungZeigen(int ergebnis)
{
    // a modem line dials without a phone; the phone's controls need one
    ui.EWaehlen->setEnabled(ergebnis >= 0);
    ui.CBPCTel->setEnabled(ergebnis > 0);
    ui.BtnTelefonEinstellungen->setEnabled(ergebnis > 0);
    ui.MTelefonStatus->setEnabled(true);
    const QString alt = ui.MTelefonStatus->toPlainText();
    QString text = Tapi().FaehigkeitenText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The new text goes on top. An empty memo gets no extra line break at its end.
    ui.MTelefonStatus->setPlainText(alt.isEmpty() ? text : text + QStringLiteral("\n") + alt);
    telefonsteuerungSchalten();
    // A negative level means there is no reading, and the bar then keeps its position.
    if (ergebnis > 0) {
        if (const int v = Tapi().Lautstaerke(); v >= 0)
            ui.TBVolume->setValue(v);
        if (const int g = Tapi().Verstaerkung(); g >= 0)
            ui.TBGain->setValue(g);
    }
}

// The four phone controls need three things: telephony ticked, at least one phone device, and "PC
// als Telefon" ticked. With a phone present but that last box clear, they are locked without a
// tooltip, because the reason text is for a missing phone. The enabled state of the box itself is
// set by leitungZeigen and nachZeigen.
void TSeiteTelefon::telefonsteuerungSchalten()
{
    const bool telefon = ui.CBTapiVerwenden->isChecked() && Tapi().Telefongeraete() > 0;
    const QString grund = telefon ? QString() : Tapi().OhneTelefonGrund();
    for (QWidget *x : std::initializer_list<QWidget *>{ui.CTelefonart, ui.CTelefonstatus, ui.TBVolume, ui.TBGain}) {
        x->setEnabled(telefon && ui.CBPCTel->isChecked());
        x->setToolTip(grund);
    }
    ui.CBPCTel->setToolTip(grund);
}

void TSeiteTelefon::CBTelChange() { telefonsteuerungSchalten(); }

void TSeiteTelefon::CTelefonartClick()
{
    if (ui.CTelefonart->currentIndex() < 0 || !Tapi().Telefongeraete())
        return;
    const int status = Tapi().TelefonstatusLesen(ui.CTelefonart->currentIndex());
    // The state read counts from 1 and the list from 0: state 3 selects index 2, "Lautsprecher".
    // Zero or less leaves the selection alone. Selecting by code does not run CTelefonstatusClick,
    // so the state is not sent back.
    if (status > 0)
        ui.CTelefonstatus->setCurrentIndex(status - 1);
}

void TSeiteTelefon::CTelefonstatusClick()
{
    if (ui.CTelefonart->currentIndex() >= 0 && ui.CTelefonstatus->currentIndex() >= 0 && Tapi().Telefongeraete())
        Tapi().TelefonstatusSetzen(ui.CTelefonart->currentIndex(), ui.CTelefonstatus->currentIndex());
}

void TSeiteTelefon::BtnTelefonEinstellungenClick()
{
    // a modem has no configuration dialog of its own: what it offers is in the memo
    if (Tapi().Telefongeraete())
        HinweisZeigen(QStringLiteral("Das Modem %1 hat keinen eigenen Einstellungsdialog.").arg(Tapi().Leitung()),
                      QStringLiteral("Seine Telefonfunktionen stehen in der Statusanzeige."));
}

void TSeiteTelefon::EWaehlenButtonClick(int knopf)
{
    if (ui.EWaehlen->text().isEmpty())
        return;
    // The actions are swapped before the modem is called: after dialling (0) just the hang-up
    // action shows, after hanging up (1) just the dial action.
    ui.BtnWaehlen->setVisible(knopf == 1);
    ui.BtnAuflegen->setVisible(knopf == 0);
    if (knopf == 1) {
        Tapi().Auflegen();
        return;
    }
    // The rules are read straight from the edits, so they apply to the next call before the
    // options are stored. The text of ETelOrt is not part of the number.
    Tapi().Waehlen(Waehlnummer(ui.EWaehlen->text(), ui.ETelLand->text(), ui.ETelAmt->text(), ui.ECallByCall->text()));
}

void TSeiteTelefon::EWaehlregelnInitPopup()
{
    m_waehlregelnBestaetigt = false;
    // Kept for a close without OK. EWaehlregelnCloseUp reads these by position, so both lists must
    // keep the order Land, Ort, Amt, Call by Call.
    m_waehlregelnVorher = {ui.ETelLand->text(), ui.ETelOrt->text(), ui.ETelAmt->text(), ui.ECallByCall->text()};
    // A popup is a window of its own and needs screen coordinates; this puts it directly under the
    // field.
    ui.PanelWaehlregeln->move(ui.EWaehlregeln->mapToGlobal(QPoint(0, ui.EWaehlregeln->height())));
    ui.PanelWaehlregeln->show();
}

// The size check skips a hide that had no EWaehlregelnInitPopup before it, and clearing the list
// at the end makes a second hide do nothing. Restoring the edits fires textChanged, so the summary
// line goes back with them.
void TSeiteTelefon::EWaehlregelnCloseUp()
{
    // without the panel's OK the rules stay as they were
    if (!m_waehlregelnBestaetigt && m_waehlregelnVorher.size() == 4) {
        ui.ETelLand->setText(m_waehlregelnVorher[0]);
        ui.ETelOrt->setText(m_waehlregelnVorher[1]);
        ui.ETelAmt->setText(m_waehlregelnVorher[2]);
        ui.ECallByCall->setText(m_waehlregelnVorher[3]);
    }
    m_waehlregelnVorher.clear();
}

// Empty rules are left out: Land "49" and Amt "0" with the other two empty give "Land 49, Amt 0".
// The two-argument form of arg replaces both places at once, so a typed "%2" stays as text.
void TSeiteTelefon::waehlregelnText()
{
    QStringList teile;
    auto teil = [&teile](const char *name, const QLineEdit *e) {
        if (!e->text().isEmpty())
            teile << QStringLiteral("%1 %2").arg(QString::fromUtf8(name), e->text());
    };
    teil("Land", ui.ETelLand);
    teil("Ort", ui.ETelOrt);
    teil("Amt", ui.ETelAmt);
    teil("Call by Call", ui.ECallByCall);
    ui.EWaehlregeln->setText(teile.join(QStringLiteral(", ")));
}

// The entries keep references to ui, which must outlive the table. The port entry reads the tick
// box when it fills the list, so that box needs its value first.
void TSeiteTelefon::Felder(TFeldtabelle &t, TTelefonFelder &ui, TOptionenWerte &w)
{
    t.haken(ui.CBTapiVerwenden, w.TapiVerwenden, TapiVerwenden);
    // without telephony the list stays empty and the stored line is kept
    const int geladen = w.TapiPort;
    t.eigen(w.TapiPort, TapiPort, [&ui](int port) { leitungenZeigen(ui, ui.CBTapiVerwenden->isChecked(), port); },
            [&ui, geladen] { return ui.CTapiPort->count() > 0 ? ui.CTapiPort->currentIndex() : geladen; });
    t.haken(ui.CBAnrufMelden, w.AnrufMelden, AnrufMelden);
    t.haken(ui.CBPCTel, w.PCTel, PCTel);
    t.index(ui.CTelefonart, w.Telefonart, Telefonart);
    t.index(ui.CTelefonstatus, w.Telefonstatus, Telefonstatus);
    // the capabilities last read (TTapi::TelefonstatusLesen); the bars set the modem at once
    t.behalten(w.PhoneVolume, PhoneVolume, [&ui](int v) { ui.TBVolume->setValue(v); });
    t.behalten(w.PhoneGain, PhoneGain, [&ui](int v) { ui.TBGain->setValue(v); });
    t.text(ui.ETelLand, w.TelLand, TelLand);
    t.text(ui.ETelOrt, w.TelOrt, TelOrt);
    t.text(ui.ETelAmt, w.TelAmt, TelAmt);
    t.text(ui.ECallByCall, w.CallByCall, CallByCall);
}

// Static, because Felder has no page object and passes the fields itself. With two lines, port 1
// selects the second and port 2 selects nothing; an emptied list also ends at -1.
void TSeiteTelefon::leitungenZeigen(TTelefonFelder &felder, bool an, int port)
{
    felder.CTapiPort->clear();
    if (an)
        felder.CTapiPort->addItems(TTapi::Leitungen());
    felder.CTapiPort->setCurrentIndex(port < felder.CTapiPort->count() ? port : -1);
}

void TSeiteTelefon::leitungenZeigen(bool an, int port) { leitungenZeigen(ui, an, port); }

// Sets the page up without opening a line: what is enabled follows from the stored switch, the
// selected port and what Tapi() reports now. The memo is replaced here, whereas leitungZeigen adds
// to it.
void TSeiteTelefon::nachZeigen(const TOptionenWerte &w)
{
    m_protokollAktiv = false;
    ui.CTapiPort->setEnabled(w.TapiVerwenden);
    const bool leitung = w.TapiVerwenden && ui.CTapiPort->currentIndex() >= 0;
    ui.BtnTelefonEinstellungen->setEnabled(leitung && Tapi().Telefongeraete() > 0);
    ui.EWaehlen->setEnabled(leitung);
    ui.MTelefonStatus->setEnabled(leitung);
    ui.MTelefonStatus->setPlainText(leitung ? Tapi().FaehigkeitenText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
    ui.CBPCTel->setEnabled(leitung && Tapi().Telefongeraete() > 0);
    telefonsteuerungSchalten();
    waehlregelnText();
}

// Created on the first call and kept until the program ends. The pages connect with themselves as
// context object, so Qt drops their connections when they are destroyed while the port lives on.
TBluetoothPort &BluetoothPort()
{
    static TBluetoothPort port;
    return port;
}

TSeiteBluetooth::TSeiteBluetooth(TBluetoothFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(15, QStringLiteral("PanelBluetooth"), u, rahmen)
{
    auto *b = spalte(this);
    QFormLayout *f = gruppe(b, "Bluetooth");
    ui.CBBtVerwenden = check(f, "Bluetooth verwenden");
    ui.CBtDevice = combo(f, "Gerät:", {});
    ui.BtnBtEinstellungen = new QPushButton(QStringLiteral("Einstellungen"));
    ui.BtnBtTest = new QPushButton(QStringLiteral("Test"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ui.BtnBtEinstellungen);
    knoepfe->addWidget(ui.BtnBtTest);
    knoepfe->addStretch();
    f->addRow(knoepfe);
    ui.MBtStatus = new QPlainTextEdit;
    ui.MBtStatus->setReadOnly(true);
    ui.MBtStatus->setObjectName(QStringLiteral("MBtStatus"));
    f->addRow(ui.MBtStatus);
    ui.CBBtVerbinden = check(f, "Bluetooth verbinden");
    b->addStretch();

    connect(ui.CBBtVerwenden, &QCheckBox::clicked, this, &TSeiteBluetooth::CBBtVerwendenChange);
    // Unlike the telephone lists this signal also fires for changes made by code, which is why
    // geraeteZeigen blocks it while refilling.
    connect(ui.CBtDevice, &QComboBox::currentIndexChanged, this, &TSeiteBluetooth::CBtDeviceChange);
    connect(ui.CBBtVerbinden, &QCheckBox::clicked, this, &TSeiteBluetooth::CBBtVerbindenClick);
    connect(ui.BtnBtEinstellungen, &QPushButton::clicked, this, &TSeiteBluetooth::BtnBtEinstellungenClick);
    TBluetoothPort &port = BluetoothPort();
    connect(&port, &TBluetoothPort::GeraeteGeaendert, this, [this] { geraeteZeigen(); });
    connect(&port, &TBluetoothPort::Verbunden, this, [this] {
        ui.CBBtVerbinden->setChecked(true);
        StatusZeile(QStringLiteral("Verbunden mit %1.").arg(ui.CBtDevice->currentText()));
    });
    connect(&port, &TBluetoothPort::Getrennt, this, [this] { StatusZeile(QStringLiteral("Verbindung getrennt.")); });
    connect(&port, &TBluetoothPort::Fehler, this, [this](const QString &text) {
        // The click has already ticked the box, so after a failure it is set to the port's real
        // state. The message box appears just while the page is visible; the memo gets the text
        // either way.
        ui.CBBtVerbinden->setChecked(BluetoothPort().Aktiv());
        StatusZeile(text);
        if (isVisible())
            HinweisZeigen(text);
    });
}

// The tick box is the one stored setting of this page; the chosen device lives in the port's
// Geraeteindex.
void TSeiteBluetooth::Felder(TFeldtabelle &t, TBluetoothFelder &ui, TOptionenWerte &w)
{
    t.haken(ui.CBBtVerwenden, w.BtVerwenden, BtVerwenden);
}

void TSeiteBluetooth::StatusZeile(const QString &text)
{
    // left() cuts the oldest text at the end: a line of 20 characters above a memo of 990 makes
    // 1011 with the line break, and the last 11 go.
    ui.MBtStatus->setPlainText((text + QLatin1Char('\n') + ui.MBtStatus->toPlainText()).left(1000));
}

void TSeiteBluetooth::nachZeigen(const TOptionenWerte &)
{
    // Must be read before CBBtVerwendenChange runs below, since AdapterVorhanden tests this
    // string.
    m_adapter = TBluetoothPort::Adapter();
    ui.MBtStatus->clear();
    if (m_adapter.isEmpty())
        StatusZeile(QStringLiteral("Kein Bluetooth-Adapter gefunden: an diesem PC lassen sich keine Bluetooth-Geräte verbinden."));
    else
        StatusZeile(QStringLiteral("Adapter: %1. Bahnen über eine serielle Bluetooth-Verbindung: das Gerät mit »%2« binden "
                                   "und bei der Bahnverbindung »USB Dongle (Lawicell)« mit der Schnittstelle /dev/rfcomm0 wählen.")
                        .arg(m_adapter, TBluetoothPort::BindBefehl(QStringLiteral("<Adresse>"))));
    // Called by hand because setting the box by code sends no clicked signal.
    CBBtVerwendenChange(ui.CBBtVerwenden->isChecked());
}

void TSeiteBluetooth::CBBtVerwendenChange(bool an)
{
    const bool moeglich = an && AdapterVorhanden();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.CBtDevice, ui.BtnBtEinstellungen, ui.BtnBtTest})
        w->setEnabled(moeglich);
    ui.MBtStatus->setEnabled(an);
    // A search is started just while no link is active, and its result comes back through
    // GeraeteGeaendert to geraeteZeigen. In the other cases the list is rebuilt from what the port
    // already knows, or emptied.
    if (moeglich && !BluetoothPort().Aktiv())
        BluetoothPort().GeraeteSuchen();
    else
        geraeteZeigen();
}

void TSeiteBluetooth::geraeteZeigen()
{
    const TBluetoothPort &port = BluetoothPort();
    {
        // clear() and addItems() move the current index, and the slot would write each move into
        // port.Geraeteindex. A remembered 2 would be lost as -1 before the line that selects it
        // again. The block ends ahead of the single deliberate call below.
        const QSignalBlocker sperre(ui.CBtDevice);
        ui.CBtDevice->clear();
        if (ui.CBBtVerwenden->isChecked() && AdapterVorhanden())
            ui.CBtDevice->addItems(port.Geraete());
        ui.CBtDevice->setCurrentIndex(port.Geraeteindex < ui.CBtDevice->count() ? port.Geraeteindex : -1);
    }
    CBtDeviceChange(ui.CBtDevice->currentIndex());
}

void TSeiteBluetooth::CBtDeviceChange(int index)
{
    TBluetoothPort &port = BluetoothPort();
    // While a link is active the index stays on the connected device, whatever the list shows.
    if (!port.Aktiv())
        port.Geraeteindex = index;
    ui.CBBtVerbinden->setEnabled(ui.CBBtVerwenden->isChecked() && AdapterVorhanden() && port.Geraeteindex >= 0);
    ui.CBBtVerbinden->setChecked(port.Aktiv());
}

void TSeiteBluetooth::CBBtVerbindenClick(bool an)
{
    // Written before the port is told to connect, so the outcome, added on top, ends up above this
    // line.
    if (an)
        StatusZeile(QStringLiteral("Verbinde mit %1 ...").arg(ui.CBtDevice->currentText()));
    BluetoothPort().AktivSetzen(an);
}

void TSeiteBluetooth::BtnBtEinstellungenClick()
{
    const TBluetoothPort &port = BluetoothPort();
    const QString adresse = port.Adresse(port.Geraeteindex);
    // An empty address is taken as no device chosen, and no bind command is built from it.
    if (adresse.isEmpty()) {
        HinweisZeigen(QStringLiteral("Kein Bluetooth-Gerät gewählt."));
        return;
    }
    HinweisZeigen(ui.CBtDevice->currentText(),
                  QStringLiteral("Serielle Verbindung (RFCOMM) über das Profil für serielle Schnittstellen.\n"
                                 "Als Schnittstelle binden: %1")
                      .arg(TBluetoothPort::BindBefehl(adresse)));
}
