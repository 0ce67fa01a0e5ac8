#pragma once
// The incoming-call window "Anruf": the caller's number with "0" in front and the name of the
// address that has that number as phone or mobile number. "Aufrufen" (OK) is for opening that
// address. The window opens where it was last closed ([Anruf] Left/Top of the settings file).
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

struct TAnrufer {
    QString Nummer;         // as shown: "0" + the number the modem reported
    QString Adressnummer;   // empty: no address has it
    QString Name;
};
// The caller of a reported number: the first address (by number) whose TEL or MOBIL is it.
TAnrufer AnruferSuchen(const QString &gemeldet);

class TAnruf : public QDialog {
    Q_OBJECT
public:
    explicit TAnruf(const TAnrufer &anrufer, QWidget *eltern = nullptr);
    void done(int ergebnis) override;

    QLineEdit *ENummer, *EName;
    QPushButton *BtnAufrufen, *BtnAbbrechen;
};
