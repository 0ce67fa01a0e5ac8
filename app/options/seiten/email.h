#pragma once
// Page 13 "eMail": the mailer, the mail server, the sender and the default address.
#include "app/options/seiten/seite.h"

class QPushButton;

struct TEmailFelder {
    QCheckBox *CBDirekt = nullptr, *CBDirektMapi = nullptr, *CBMapi = nullptr, *CBEmailSave = nullptr,
              *CBEmailAuthent = nullptr, *CBEmailSSLVerschl = nullptr;
    QLineEdit *EEmailHost = nullptr, *EEmailPort = nullptr, *EEmailKontoname = nullptr, *EEmailKennung = nullptr,
              *EEmailVon = nullptr, *EEmailAbsender = nullptr, *EEmailAn = nullptr, *EEmailBetreff = nullptr;
    QPushButton *LEmailStandard = nullptr, *BtnTestnachricht = nullptr, *BtnEmailBetreffVariablen = nullptr;
};

class TSeiteEmail : public TFelderSeite<TSeiteEmail, TEmailFelder> {
public:
    TSeiteEmail(TEmailFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TEmailFelder &ui, TOptionenWerte &w);
    void Freigeben() override;

    void BtnTestnachrichtClick();
    // Drop-down of EEmailAn: the mail address book, whose "Übernehmen" gives the entry's name.
    void EEmailAdresseInitPopup();
};
