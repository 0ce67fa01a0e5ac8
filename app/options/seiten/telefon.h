#pragma once
// Pages 14 (telephone) and 15 (Bluetooth) keep the settings of features this system does not
// have: they are shown locked and written back as loaded.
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
