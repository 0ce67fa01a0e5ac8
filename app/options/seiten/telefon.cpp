#include "app/options/seiten/telefon.h"

#include "comms/telefon/tapi.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <QFormLayout>
#include <QSlider>
#include <QVBoxLayout>

using namespace seitenbau;

namespace {

auto hakenZeigen(QCheckBox *c)
{
    return [c](bool an) { c->setChecked(an); };
}

}  // namespace

TSeiteTelefon::TSeiteTelefon(TTelefonFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(14, QStringLiteral("PanelTelefon"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Telefon mit TAPI");
    ui.CBTapiVerwenden = check(f, "TAPI verwenden");
    ui.CTapiPort = combo(f, "TAPI Port:", {});
    ui.CBAnrufMelden = check(f, "Anruf melden");
    // switching telephony on lists the modem lines and opens the chosen one; the line stays open
    connect(ui.CBTapiVerwenden, &QCheckBox::clicked, this, [this](bool an) {
        ui.CTapiPort->setEnabled(an);
        leitungenZeigen(an, TapiPort);
        if (an && ui.CTapiPort->currentIndex() >= 0)
            Tapi().LeitungOeffnen(ui.CTapiPort->currentIndex());
    });
    connect(ui.CTapiPort, &QComboBox::activated, this, [this](int index) {
        if (ui.CBTapiVerwenden->isChecked())
            Tapi().LeitungOeffnen(index);
    });
    ui.CBPCTel = check(f, "PC als Telefon");
    ui.CTelefonart = combo(f, "Telefonart:", {QStringLiteral("Tischtelefon"), QStringLiteral("Headset"), QStringLiteral("Lautsprecher")});
    ui.CTelefonstatus = combo(f, "Telefonstatus:", {QStringLiteral("Aus"), QStringLiteral("Mikrofon"), QStringLiteral("Lautsprecher"),
                                                    QStringLiteral("Lautsprecher und Mikro")});
    ui.TBVolume = new QSlider(Qt::Horizontal);
    ui.TBGain = new QSlider(Qt::Horizontal);
    for (QSlider *s : {ui.TBVolume, ui.TBGain}) {
        s->setRange(0, 65535);
        s->setPageStep(5000);
    }
    f->addRow(QStringLiteral("Volume:"), ui.TBVolume);
    f->addRow(QStringLiteral("Gain:"), ui.TBGain);
    ui.ETelLand = edit(f, "Land:");
    ui.ETelOrt = edit(f, "Ort:");
    ui.ETelAmt = edit(f, "Amt:");
    ui.ECallByCall = edit(f, "Call by Call:");
    l->addStretch();
}

void TSeiteTelefon::Felder(TFeldtabelle &t, TTelefonFelder &ui, TOptionenWerte &w)
{
    t.haken(ui.CBTapiVerwenden, w.TapiVerwenden, TapiVerwenden);
    // without telephony the list stays empty and the stored line is kept
    const int geladen = w.TapiPort;
    t.eigen(w.TapiPort, TapiPort, [&ui](int port) { leitungenZeigen(ui, ui.CBTapiVerwenden->isChecked(), port); },
            [&ui, geladen] { return ui.CTapiPort->count() > 0 ? ui.CTapiPort->currentIndex() : geladen; });
    t.haken(ui.CBAnrufMelden, w.AnrufMelden, AnrufMelden);
    t.behalten(w.PCTel, PCTel, hakenZeigen(ui.CBPCTel));
    t.behalten(w.Telefonart, Telefonart, [&ui](int i) { ui.CTelefonart->setCurrentIndex(i); });
    t.behalten(w.Telefonstatus, Telefonstatus, [&ui](int i) { ui.CTelefonstatus->setCurrentIndex(i); });
    t.behalten(w.PhoneVolume, PhoneVolume, [&ui](int v) { ui.TBVolume->setValue(v); });
    t.behalten(w.PhoneGain, PhoneGain, [&ui](int v) { ui.TBGain->setValue(v); });
    t.text(ui.ETelLand, w.TelLand, TelLand);
    t.text(ui.ETelOrt, w.TelOrt, TelOrt);
    t.text(ui.ETelAmt, w.TelAmt, TelAmt);
    t.text(ui.ECallByCall, w.CallByCall, CallByCall);
}

void TSeiteTelefon::leitungenZeigen(TTelefonFelder &felder, bool an, int port)
{
    felder.CTapiPort->clear();
    if (an)
        felder.CTapiPort->addItems(TTapi::Leitungen());
    felder.CTapiPort->setCurrentIndex(port < felder.CTapiPort->count() ? port : -1);
}

void TSeiteTelefon::leitungenZeigen(bool an, int port) { leitungenZeigen(ui, an, port); }

void TSeiteTelefon::nachZeigen(const TOptionenWerte &w)
{
    ui.CTapiPort->setEnabled(w.TapiVerwenden);
    // a modem line has no phone device
    for (QWidget *x : std::initializer_list<QWidget *>{ui.CBPCTel, ui.CTelefonart, ui.CTelefonstatus, ui.TBVolume, ui.TBGain})
        x->setEnabled(false);
}

TSeiteBluetooth::TSeiteBluetooth(TBluetoothFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(15, QStringLiteral("PanelBluetooth"), u, rahmen)
{
    auto *b = spalte(this);
    QFormLayout *f = gruppe(b, "Bluetooth");
    hinweisNichtVerfuegbar(f);
    ui.CBBtVerwenden = check(f, "Bluetooth verwenden");
    b->addStretch();
}

void TSeiteBluetooth::Felder(TFeldtabelle &t, TBluetoothFelder &ui, TOptionenWerte &w)
{
    t.behalten(w.BtVerwenden, BtVerwenden, hakenZeigen(ui.CBBtVerwenden));
}

void TSeiteBluetooth::nachZeigen(const TOptionenWerte &)
{
    ui.CBBtVerwenden->setEnabled(false);
}
