#pragma once
// "Druckereinrichtung": the ports and settings of the four throw-sheet printers, section
// [Drucker] of the settings file. Opened by "Druckerport" in the options and the set-up wizard;
// OK writes the section, the caller reads it again.
#include "data/settings/druckerschluessel.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

class IniFile;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QTabWidget;
class QWidget;

// The choices of a key shown as a selection (port, baud rate, parity ...).
QList<QPair<int, QString>> DruckerAuswahl(const TDruckerSchluessel &k);

// The values of the section as the dialog edits them: key (concrete name) -> text of the number
// or the text; missing keys get the start-up reader's default.
using TDruckerWerte = std::map<QString, QString>;
TDruckerWerte DruckerWerteLesen(const IniFile &ini);
void DruckerWerteSchreiben(IniFile &ini, const TDruckerWerte &werte);

// The choices this PC offers: serial ports, parallel ports, USB line printers ("Gerät –
// vvvv:pppp", id) and print queues.
struct TDruckerAngebot {
    QStringList SeriellePorts, Parallelports, Warteschlangen;
    QList<QPair<QString, QPair<quint16, quint16>>> UsbDrucker;
};
TDruckerAngebot DruckerAngebotErmitteln();

// One printer's page.
class TDruckerSeite : public QWidget {
public:
    TDruckerSeite(int drucker, const TDruckerAngebot &angebot, QWidget *parent = nullptr);
    void Zeigen(const TDruckerWerte &w);
    void Lesen(TDruckerWerte &w) const;
    void CUsbDruckerChange();

    const int Drucker;
    std::map<QString, QWidget *> Felder;   // by key pattern
    QComboBox *CUsbDrucker = nullptr;
};

class TDruckereinrichtung : public QDialog {
public:
    explicit TDruckereinrichtung(QWidget *parent = nullptr);
    void FormShow();          // the values of the settings file (or the caller's)
    void BtnOkClick();        // writes them; a failed save keeps the dialog open

    QCheckBox *CBWinDrucker;
    QTabWidget *Seiten;
    std::array<TDruckerSeite *, 4> Druckerseiten{};
    std::map<QString, QComboBox *> Geraete;   // "LptGeraet1" … "ComGeraet4"

protected:
    void showEvent(QShowEvent *e) override;

private:
    TDruckerWerte *m_werte = nullptr;   // the caller's values instead of the file
};

// Registers the dialog as the printer set-up of "Druckerport".
void DruckereinrichtungRegistrieren();
// "Druckerport" of the set-up wizard: the dialog shows and edits `werte`, OK keeps the changes
// there and the settings file stays untouched. True when it closed with OK.
bool DruckereinrichtungMitWerten(TDruckerWerte &werte);
