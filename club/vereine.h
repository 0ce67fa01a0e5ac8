#pragma once
// "Vereine": the list of clubs (table VEREIN); the drop-down of the club fields of other windows.
#include "club/auswahlliste.h"

#include <QPointer>

class QComboBox;

class TVereine : public TAuswahlliste {
    Q_OBJECT
public:
    explicit TVereine(QWidget *parent = nullptr);

    // Popup targets, each possibly empty: the field that takes the name, an edit that takes the
    // club number and a list that takes every name with the chosen one as its text.
    QPointer<QLineEdit> Zielfeld;
    QPointer<QLineEdit> NummerEdit;
    QPointer<QComboBox> Zielliste;

    QLineEdit *EVerein, *EVereinsnr;

protected:
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;
};

// The program's club list, created at start-up.
extern TVereine *Vereine;
void VereineAnlegen(QWidget *eltern);
