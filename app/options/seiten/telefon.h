#pragma once
// Pages 14 (telephone) and 15 (Bluetooth). Telephony runs on a modem line (comms/telefon/tapi.h),
// which has no phone device: the phone kind, state, volume and gain are shown locked and written
// back as loaded. Bluetooth is not available: its page is locked too.
#include "app/options/seiten/seite.h"

class QSlider;

struct TTelefonFelder {
    QCheckBox *CBTapiVerwenden = nullptr, *CBAnrufMelden = nullptr, *CBPCTel = nullptr;
    QComboBox *CTapiPort = nullptr, *CTelefonart = nullptr, *CTelefonstatus = nullptr;
    QSlider *TBVolume = nullptr, *TBGain = nullptr;
    QLineEdit *ETelLand = nullptr, *ETelOrt = nullptr, *ETelAmt = nullptr, *ECallByCall = nullptr;
};

class TSeiteTelefon : public TFelderSeite<TSeiteTelefon, TTelefonFelder> {
public:
    TSeiteTelefon(TTelefonFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TTelefonFelder &ui, TOptionenWerte &w);

protected:
    void nachZeigen(const TOptionenWerte &w) override;

private:
    // The lines in the list while telephony is on, `port` chosen; empty while it is off.
    static void leitungenZeigen(TTelefonFelder &felder, bool an, int port);
    void leitungenZeigen(bool an, int port);
};

struct TBluetoothFelder {
    QCheckBox *CBBtVerwenden = nullptr;
};

class TSeiteBluetooth : public TFelderSeite<TSeiteBluetooth, TBluetoothFelder> {
public:
    TSeiteBluetooth(TBluetoothFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TBluetoothFelder &ui, TOptionenWerte &w);

protected:
    void nachZeigen(const TOptionenWerte &w) override;
};
