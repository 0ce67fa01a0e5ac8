#pragma once
// "Individualtraining": the programme of one set of one starter, throw by throw (kind, count,
// pin picture on a clickable nine-pin diamond), started from the working programme of the
// starter programme dialog or from a stored programme; "Übernehmen" hands it back as
// "Individual". It never writes TRAININGSPROG.
#include "foundation/records.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TDatenbank;

class TTrainingIndividual : public QDialog {
public:
    explicit TTrainingIndividual(TDatenbank *db, QWidget *parent = nullptr);
    void DatenbankSetzen(TDatenbank *db) { m_db = db; }

    // The set field and set combo of the starter programme dialog, the set number 1-4, its
    // working programme, the slot (throw preset) and the starter's display name.
    void Binden(QLineEdit *satzfeld, QComboBox *satzauswahl, int satz, TTrainingVorwDef *programm,
                const TWettkDef *slot, const QString &spielername);
    // Fills and presets the editor from the binding.
    void Aktivieren();

    // A stored programme by name into the grid.
    void ProgrammLaden(const QString &name);
    // The throw panel of grid row r (0-based) opened and filled.
    void ZeileOeffnen(int r);
    void WurfartGeaendert();
    void KegelKlicken(int kegel);   // 1..9
    void PanelOk();
    void PanelAbbrechen();
    // "Wurf pro Satz:" validated: rows dropped or appended to the count (at most 50).
    void WurfanzahlGeaendert();
    void Uebernehmen();

    bool Geaendert() const { return m_geaendert; }
    bool KegelRot(int kegel) const { return kegel >= 1 && kegel <= 9 && m_rot[kegel]; }

    QComboBox *CTrainingsname;
    QLineEdit *EWurf, *EWurfzeit;
    QLabel *LName;
    QTableView *GridView;
    QStandardItemModel *Modell;
    QFrame *PanelWurf;
    QComboBox *CWurfart;
    QLineEdit *EWurfzahl;
    QPushButton *Kegel[10] = {};   // 1..9
    QPushButton *BtnOk, *BtnAbbrechen, *BtnUebernehmen, *BtnSchliessen;

private:
    void zeileSetzen(int r, int wurf, const QString &art, int zahl, const QString &bild);
    void kegelZeigen(int k);
    TDatenbank *m_db;
    QLineEdit *m_satzfeld = nullptr;
    QComboBox *m_satzauswahl = nullptr;
    int m_satz = 0;
    TTrainingVorwDef *m_programm = nullptr;
    const TWettkDef *m_slot = nullptr;
    QString m_name;
    int m_zeile = -1;
    bool m_rot[10] = {};
    bool m_geaendert = false;
    bool m_laden = false;
};
