#pragma once
// Page 21 "Tabellen": the table groups of the databases with their state.
#include "app/options/seiten/seite.h"

class QListWidget;
class QPushButton;

struct TTabellenFelder {
    QListWidget *CBTabellen[4] = {};
    QPushButton *BtnTabellenErstellen = nullptr, *BtnTabellenLoeschen = nullptr, *BtnWurflisteLeeren = nullptr;
};

class TSeiteTabellen : public TFelderSeite<TSeiteTabellen, TTabellenFelder> {
public:
    TSeiteTabellen(TTabellenFelder &ui, IOptionenRahmen &rahmen);
    // No settings on this page.
    static void Felder(TFeldtabelle &, TTabellenFelder &, TOptionenWerte &) {}
    void Aktivieren() override { TabellenstatusAnzeigen(); }

    void TabellenstatusAnzeigen();
    void BtnTabellenErstellenClick();
    void BtnTabellenLoeschenClick();
    void BtnWurflisteLeerenClick();
    QList<int> GewaehlteGruppen() const;
};
