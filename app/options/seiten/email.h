#pragma once
// Page 13 "eMail": the mailer, the mail server, the sender and the default address.
#include "app/options/seiten/seite.h"

class QFrame;
class QListWidget;
class QPushButton;

struct TEmailFelder {
    QCheckBox *CBDirekt = nullptr, *CBDirektMapi = nullptr, *CBMapi = nullptr, *CBEmailSave = nullptr,
              *CBEmailAuthent = nullptr, *CBEmailSSLVerschl = nullptr;
    QLineEdit *EEmailHost = nullptr, *EEmailPort = nullptr, *EEmailKontoname = nullptr, *EEmailKennung = nullptr,
              *EEmailVon = nullptr, *EEmailAbsender = nullptr, *EEmailAn = nullptr, *EEmailBetreff = nullptr;
    QPushButton *LEmailStandard = nullptr, *BtnTestnachricht = nullptr, *BtnEmailBetreffVariablen = nullptr;
    QFrame *EmailAdressPopup = nullptr;
    QListWidget *EmailAdressListe = nullptr;
    QPushButton *BtnEmailUebernehmen = nullptr;
};

class TSeiteEmail : public TFelderSeite<TSeiteEmail, TEmailFelder> {
public:
    TSeiteEmail(TEmailFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TEmailFelder &ui, TOptionenWerte &w);
    void Freigeben() override;
    void Schliessen() override;

    void BtnTestnachrichtClick();
    // Drop-down of EEmailAn: the names of the mail address book; "Übernehmen" takes one.
    void EEmailAdresseInitPopup();
    void EmailAdresseUebernehmen();
};
