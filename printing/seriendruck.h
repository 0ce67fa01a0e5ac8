#pragma once
// "Seriendruck": one serial letter for every ticked row of the main data list, one address
// per tick of a 500 ms timer so that the progress shows and the run can be cancelled.
#include <QDialog>
#include "foundation/records_programm.h"

#include <QSqlRecord>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// The rows the run walks: the main window's data list of addresses.
class ISerienbriefListe {
public:
    virtual ~ISerienbriefListe() = default;
    virtual int Anzahl() = 0;
    virtual bool Markiert(int zeile) = 0;
    virtual QSqlRecord Satz(int zeile) = 0;
    virtual void Fokussieren(int zeile) = 0;
};

class TSeriendruck : public QDialog {
    Q_OBJECT
public:
    explicit TSeriendruck(ISerienbriefListe &liste, QWidget *parent = nullptr);
    ~TSeriendruck() override;

    void FormActivate();
    void BtnOkClick();
    void BtnAbbrechenClick();
    void TimerPrintTimer();
    // The next ticked row from `zeile` on: focused, BriefAdresse filled, the progress shown;
    // the row after it, or -1 past the last row.
    int NaechsteAdresse(int zeile);

    QLabel *LHinweis1, *LHinweis2;
    QProgressBar *ProgressBar;
    QComboBox *CDrucker;
    QPushButton *EPrinterVorgang;
    QSpinBox *EKopien;
    QCheckBox *CBSortieren;
    QPushButton *BtnOk, *BtnAbbrechen;
    QTimer *TimerPrint;
    // The program's printer the letters go to (the set-up button changes it).
    QPrinter *Drucker;

    int Markierte() const { return m_markiert; }
    int Gedruckt() const { return m_gedruckt; }

private:
    // one letter of a run in the word processor
    void wordDrucken();
    ISerienbriefListe &m_liste;
    QString m_datei;
    bool m_word = false;
    int m_markiert = 0, m_naechste = -1, m_gedruckt = 0, m_kopien = 1;
    bool m_sortieren = true;
};

// The dialog on the list, modal and centred.
void SeriendruckZeigen(ISerienbriefListe &liste, QWidget *eltern);
// The letter address of a record of table ADRESSEN (NUMMER, ANREDE, … EMAIL); the PO box stays empty.
TAdresseDef SerienAdresse(const QSqlRecord &satz);
