#pragma once
// The calendar options dialog TKalenderoptionen: appointments, bookings and lane switching, on
// three pages chosen in a tree.
#include "app/setup/kalenderoptionenlogik.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTimer;
class QTreeWidget;
class QWidget;

class TKalenderoptionen : public QDialog {
    Q_OBJECT
public:
    explicit TKalenderoptionen(QWidget *parent = nullptr);

    void FormActivate();
    void SeiteZeigen(int seite);
    int Seite() const { return m_seite; }
    void CBTerminClick();
    void ETerminSounddateiButtonClick(int knopf);
    void LBtnTerminErledigtClick();
    void LBtnTerminVerstrichenClick();
    // false when the relay field holds no number (the lane stays)
    bool CBahnChange();
    void CSchnittstelleChange();
    void ZeitSchritt(int richtung);
    void EBtnDown(int richtung);
    void EBtnUp();
    void TimerBtnTimer();
    void BtnOkClick();
    // the working copies with the fields of the shown lane and port
    TKalenderWerte Werte();

    QTreeWidget *TreeView;
    QWidget *PanelTermine, *PanelBahnbelegung, *PanelBahnschaltung;
    QCheckBox *CBTerminLoeschen, *CBAufgabeVerstrichen, *CBTerminFolgend, *CBTerminVor, *CBTerminNach,
        *CBTerminProgrammstart;
    QLineEdit *ETerminLoeschen, *ETerminSounddatei, *ETerminVor, *ETerminNach;
    QPushButton *BtnSoundSuchen, *BtnSoundHoeren, *LBtnTerminErledigt, *LBtnTerminVerstrichen;
    QLineEdit *EStellen;
    QCheckBox *CBAutoKurzname, *CBAutoSchalten;
    QTimeEdit *EZeitspanne;
    QPushButton *BtnZeitUp, *BtnZeitDown;
    QComboBox *CBahn, *CSchnittstelle, *CBaud, *CDatenbit, *CStopbit, *CParity, *CMode;
    QLineEdit *ERelais;
    QPushButton *BtnOk, *BtnAbbrechen;
    QTimer *TimerBtn;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void portSpeichern();
    TKalenderWerte m_werte;
    int m_bahn = 0;
    int m_port = 0;
    int m_seite = 0;
    int m_richtung = 1;
    bool m_fuellen = false;
};
