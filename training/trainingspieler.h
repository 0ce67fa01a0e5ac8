#pragma once
// "Training Spieler": the four set programmes of one starter: a stored programme by name,
// "Normal" (from the throw preset), the training's presets ("Standard") or the programmes kept
// with the starter's address ("Individual"); a set is refined in "Individualtraining". "Ok"
// writes the programmes into the starter (memory only) and shows his training kind in the
// field that opened the dialog; "Abbrechen" leaves him unchanged.
#include "foundation/array1.h"
#include "foundation/records.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatenbank;
class TTrainingIndividual;

class TTrainingSpieler : public QDialog {
public:
    explicit TTrainingSpieler(TDatenbank *db, QWidget *parent = nullptr);

    // The slot, the starter and the field of the training window (may be nullptr).
    void Binden(TWettkDef *slot, TSpielerDef *starter, QLineEdit *feld);
    void Aktivieren();
    void SatzGeaendert(int satz);
    // The set field's drop-down: the individual programme dialog bound to set k, shown modally.
    void SatzBearbeiten(int satz);
    void StandardClick();
    void NormalClick();
    void IndividualClick();
    void OkClick();

    const TTrainingVorwDef &Arbeitsprogramm(int satz) const { return m_arbeit[satz]; }

    Array1<QComboBox *, 4> CTrainingSatz;
    Array1<QLineEdit *, 4> ETrainingSatz;
    Array1<QToolButton *, 4> BtnSatz;
    QLabel *LName;
    QPushButton *BtnStandard, *BtnNormal, *BtnIndividual, *BtnOk, *BtnAbbrechen;
    TTrainingIndividual *Individual;

private:
    void auswaehlen(int satz, const QString &name);
    TDatenbank *m_db;
    TWettkDef *m_slot = nullptr;
    TSpielerDef *m_starter = nullptr;
    QLineEdit *m_feld = nullptr;
    Array1<TTrainingVorwDef, 4> m_arbeit;
    bool m_fuellen = false;
};
