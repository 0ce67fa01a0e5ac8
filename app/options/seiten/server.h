/*
 * Declares the page and its field set, whose pointers start as null so that Felder can also run
 * without a window.
 */
#pragma once
// Page 20 "Server": the database server and the database folder.
#include "app/options/seiten/seite.h"

class QPushButton;

struct TServerFelder {
    QComboBox *CProtokoll = nullptr;
    QLineEdit *EServer = nullptr, *EDatenbankpfad = nullptr, *EDBKonsole = nullptr;
    QPushButton *BtnDatenbankErstellen = nullptr;
};

class TSeiteServer : public TFelderSeite<TSeiteServer, TServerFelder> {
public:
    TSeiteServer(TServerFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TServerFelder &ui, TOptionenWerte &w);

    void BtnDatenbankErstellenClick();
};
