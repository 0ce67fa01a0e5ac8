#pragma once
// "Spieler speichern ?": one player of a game, competition or training stored as an address of
// ADRESSEN, the address fields completed in the dialog; or all players, all home or all guest
// players of the game in one go, each with a fresh number and short name.
#include "data/db/adressen.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatenbank;
struct TSpielerDef;
struct TWettkDef;

// What the dialog hands over besides the player's own fields: number, short name, group, kind.
struct TSpielerAdresse {
    QString Nummer, Kurzname, Gruppe, Art;
};
// The player's columns of ADRESSEN; an empty kind is stored as "Spieler".
TAdressSatz AdresseAusSpieler(const TSpielerDef &s, const TSpielerAdresse &a);

// The fields a bulk save takes from the dialog for every player.
struct TSpielerVorgaben {
    QString Gruppe, Art, Nation, Mannschaft, Spielergruppe, Klasse, Verein, Vereinsnr, Verband;
};
// Players von..bis of the slot: those with name and first name whose pass number is not stored
// get the presets, a built short name and the next number, and are saved one by one. Returns
// how many were saved.
int SpielerMassenSpeichern(TDatenbank &db, TWettkDef &w, int von, int bis, const TSpielerVorgaben &v);

class TSpielerSpeichern : public QDialog {
    Q_OBJECT
public:
    explicit TSpielerSpeichern(TDatenbank *db, QWidget *parent = nullptr);

    // Set by the caller before each showing.
    TSpielerDef *Spieler = nullptr;
    QString Mannschaftstext;
    // The team window is the active child: no bulk button.
    bool Mannschaftsfenster = false;

    void DatenbankSetzen(TDatenbank *db) { m_db = db; }
    void FormActivate();
    void BtnOkClick();
    void AlleSpeichernClick();
    void HeimspielerSpeichernClick();
    void GastspielerSpeichernClick();
    void EAdressnrButtonClick();
    void EKurznameButtonClick();

    QLineEdit *EAdressnr, *EKurzname, *EAdressgruppe, *ETitel, *EVorname, *EName, *EStrasse, *EPlz, *EOrt, *ETel,
        *EMobil, *EFax, *EEmail, *ENation, *EVereinsnr, *EPassnr, *EGebdatum;
    QComboBox *CAnrede, *CGruppe, *CKlasse, *CMannschaft, *CVerein, *CVerband;
    QLabel *LAdressart;
    QToolButton *BtnAdressnr, *BtnKurzname, *BtnAdressgruppe;
    QPushButton *BtnOk, *BtnAbbrechen, *BtnSpielerSpeichern;

private:
    void bulk(int von, int bis, const char *frage);
    TSpielerVorgaben vorgaben() const;

    TDatenbank *m_db;
    enum { Keine, Alle, Heim, Gast } m_bulk = Keine;
};

// The dialog of the program, created on first use.
TSpielerSpeichern *SpielerSpeichernDialog(TDatenbank *db);
// "Spieler in Datenbank" of a slot: every player with name and first name whose pass number
// is not stored gets the dialog, one after the other, until one is cancelled or a bulk save ran.
void SlotSpielerSpeichern(TDatenbank &db, int slot);
