#pragma once
// Page 30 "Sicherheit": the administrator password with its memory question.
#include "app/options/seiten/seite.h"

class QLabel;
class QPushButton;

struct TSicherheitFelder {
    QLineEdit *EPasswort = nullptr, *EWiederholen = nullptr, *EFrage = nullptr, *EAntwort = nullptr;
    QPushButton *BtnKennwortSpeichern = nullptr, *BtnKennwortLesen = nullptr;
    QLabel *LKennwort = nullptr, *LPassHint = nullptr;
};

class TSeiteSicherheit : public TFelderSeite<TSeiteSicherheit, TSicherheitFelder> {
public:
    TSeiteSicherheit(TSicherheitFelder &ui, IOptionenRahmen &rahmen);
    // The password is kept apart from the settings the dialog writes.
    static void Felder(TFeldtabelle &, TSicherheitFelder &, TOptionenWerte &) {}
    void Aktivieren() override;
    void Gezeigt() override;

    void BtnKennwortSpeichernClick();
    void BtnKennwortLesenClick();
};
