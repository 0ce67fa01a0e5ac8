#pragma once
// Pages 14 (telephone) and 15 (Bluetooth). Telephony runs on a modem line (comms/telefon/tapi.h):
// a voice modem is the line's phone, whose kind, state, volume and gain the page shows and sets; a
// modem without the voice commands keeps them locked, and the status memo says why. Bluetooth
// lists the paired devices of the PC's adapter and connects to one over RFCOMM; without an
// adapter the page says so.
#include "app/options/seiten/seite.h"

#include <functional>

class QAction;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QToolButton;

struct TTelefonFelder {
    QCheckBox *CBTapiVerwenden = nullptr, *CBAnrufMelden = nullptr, *CBPCTel = nullptr;
    QComboBox *CTapiPort = nullptr, *CTelefonart = nullptr, *CTelefonstatus = nullptr;
    QSlider *TBVolume = nullptr, *TBGain = nullptr;
    // step the bars by 5000, repeated while held
    QToolButton *BtnVolumeDown = nullptr, *BtnVolumeUp = nullptr, *BtnGainDown = nullptr, *BtnGainUp = nullptr;
    QPushButton *BtnTelefonEinstellungen = nullptr;
    QPlainTextEdit *MTelefonStatus = nullptr;
    // the number to dial; its buttons dial and hang up, one shown at a time
    QLineEdit *EWaehlen = nullptr;
    QAction *BtnWaehlen = nullptr, *BtnAuflegen = nullptr;
    // the dialling rules: a read-only summary whose drop-down panel holds the four edits
    QLineEdit *EWaehlregeln = nullptr;
    QAction *BtnWaehlregeln = nullptr;
    QFrame *PanelWaehlregeln = nullptr;
    QPushButton *BtnWaehlregelnOk = nullptr;
    QLineEdit *ETelLand = nullptr, *ETelOrt = nullptr, *ETelAmt = nullptr, *ECallByCall = nullptr;
};

class TSeiteTelefon : public TFelderSeite<TSeiteTelefon, TTelefonFelder> {
public:
    TSeiteTelefon(TTelefonFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TTelefonFelder &ui, TOptionenWerte &w);

    void CBTapiVerwendenChange(bool an);
    void CTapiPortChange(int index);
    void CBTelChange();
    void CTelefonartClick();
    void CTelefonstatusClick();
    void BtnTelefonEinstellungenClick();
    // button 0 dials, button 1 hangs up
    void EWaehlenButtonClick(int knopf);
    void EWaehlregelnInitPopup();
    void EWaehlregelnCloseUp();

protected:
    void nachZeigen(const TOptionenWerte &w) override;

private:
    // The lines in the list while telephony is on, `port` chosen; empty while it is off.
    static void leitungenZeigen(TTelefonFelder &felder, bool an, int port);
    void leitungenZeigen(bool an, int port);
    // Enables the controls for an opened line (`ergebnis` of LeitungOeffnen) and shows its
    // capabilities in front of the memo's text.
    void leitungZeigen(int ergebnis);
    void telefonsteuerungSchalten();
    void waehlregelnText();

    // the telephone was switched on in the dialog: the modem's lines go in front of the memo
    bool m_protokollAktiv = false;
    bool m_waehlregelnBestaetigt = false;
    QStringList m_waehlregelnVorher;
};

struct TBluetoothFelder {
    QCheckBox *CBBtVerwenden = nullptr, *CBBtVerbinden = nullptr;
    QComboBox *CBtDevice = nullptr;
    QPushButton *BtnBtEinstellungen = nullptr, *BtnBtTest = nullptr;
    QPlainTextEdit *MBtStatus = nullptr;
};

class TBluetoothPort;
// The program's Bluetooth port: a link made in the dialog stays after it closes.
TBluetoothPort &BluetoothPort();

class TSeiteBluetooth : public TFelderSeite<TSeiteBluetooth, TBluetoothFelder> {
public:
    TSeiteBluetooth(TBluetoothFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TBluetoothFelder &ui, TOptionenWerte &w);

    void CBBtVerwendenChange(bool an);
    void CBtDeviceChange(int index);
    void CBBtVerbindenClick(bool an);
    void BtnBtEinstellungenClick();
    // A line in front of the status memo (at most 1000 characters kept).
    void StatusZeile(const QString &text);
    bool AdapterVorhanden() const { return !m_adapter.isEmpty(); }

protected:
    void nachZeigen(const TOptionenWerte &w) override;

private:
    void geraeteZeigen();
    QString m_adapter;
};
