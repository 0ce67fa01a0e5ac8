#pragma once
// Page 9 "Programme": the outside programs of the tools menu.
#include "app/options/seiten/seite.h"

struct TProgrammeFelder {
    QLineEdit *EProgramm[4] = {}, *EProgrammName[4] = {};
};

class TSeiteProgramme : public TFelderSeite<TSeiteProgramme, TProgrammeFelder> {
public:
    TSeiteProgramme(TProgrammeFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TProgrammeFelder &ui, TOptionenWerte &w);
};
