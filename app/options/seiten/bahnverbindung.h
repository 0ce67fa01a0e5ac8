/*
 * Holds the widgets and the working copy of the lanes' addresses in one struct, and declares the
 * page that switches two edits between the lanes. TcpBahn and TcpBahnen belong together: typing
 * goes to the entry that TcpBahn names, so it has to stay within 1 to 16.
 */
#pragma once
// Page 6 "Bahnverbindung": the lane-bus adapter and the lanes' TCP link.
#include "app/options/seiten/seite.h"

#include "foundation/array1.h"
#include "foundation/records_programm.h"

class QLabel;
class QPushButton;

struct TBahnverbindungFelder {
    QComboBox *CCanBusKarte = nullptr, *CCanBusEinheit = nullptr, *CCanBusTakt = nullptr, *CCanSendeart = nullptr,
              *CBahn = nullptr;
    QPushButton *BtnTiming = nullptr, *BtnSuchen = nullptr;
    QLabel *LStateKarte = nullptr, *LCanBusState = nullptr;
    QLineEdit *ECanSendetimer = nullptr, *ECanEmpfangstimer = nullptr, *EAdresse = nullptr, *EPort = nullptr;
    QCheckBox *CBCanTestmodus = nullptr, *CBTcpVerwenden = nullptr;
    Array1<TTcp, 16> TcpBahnen;   // address and port of each lane as typed
    int TcpBahn = 1;              // the lane shown
};

class TSeiteBahnverbindung : public TFelderSeite<TSeiteBahnverbindung, TBahnverbindungFelder> {
public:
    TSeiteBahnverbindung(TBahnverbindungFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TBahnverbindungFelder &ui, TOptionenWerte &w);
    void Freigeben() override;
    void Uebersetzen() override;

    void CCanBusKarteChange();
    void CCanBusTaktChange();
    void BtnSuchenClick();
    void BtnTimingClick();
    // Loads the selected lane's address and port into the edits and makes it the target of typing.
    void CBahnChange();

protected:
    void nachZeigen(const TOptionenWerte &w) override;
};
