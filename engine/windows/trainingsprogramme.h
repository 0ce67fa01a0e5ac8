#pragma once
// Training programmes of the club database (table TRAININGSPROG, one row per throw, by exact
// name) and the window "Trainingsarten" that edits them.
#include "foundation/records.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TDatenbank;

constexpr int TrainingWuerfeMax = 50;

// One throw row of a programme as the window shows it.
struct TTrainingswurf {
    QString Wurfart;      // "Volle", "Abräumen", "Abräumen Folgewurf"
    QString Wurfzahl;     // series length as text; empty when not set
    QString Kegelbild;    // "1-2-5"; empty when none
    bool operator==(const TTrainingswurf &) const = default;
};

// The nine pin buttons of a throw panel (children of `eltern`, 24 pixels square) into
// `raster` as the diamond: pin 9 at the back, pin 1 at the front.
void KegelbildBauen(QGridLayout *raster, QWidget *eltern, QPushButton *(&kegel)[10]);

// Fills the record from the rows of its Name, in throw order; at most 50 throws are taken.
void TrainingsprogrammLaden(TDatenbank &db, TTrainingVorwDef &p);
QStringList Trainingsnamen(TDatenbank &db);
bool ProgrammVorhanden(TDatenbank &db, const QString &name);
// The rows of the programme and its throw time (that of the last row).
QList<TTrainingswurf> ProgrammLesen(TDatenbank &db, const QString &name, int *wurfzeit = nullptr);
void ProgrammSpeichern(TDatenbank &db, const QString &name, int wurfzeit, const QList<TTrainingswurf> &wuerfe);
void ProgrammLoeschen(TDatenbank &db, const QString &name);

class TTrainingAuswahl : public QDialog {
public:
    explicit TTrainingAuswahl(TDatenbank &db, QWidget *parent = nullptr);
    void Binden(QComboBox *combo, QLineEdit *popupEdit);
    void Aktivieren();

    void NameGewaehlt();
    // "Wurf pro Satz" validated: rows removed or appended to that count (at most 50).
    void WurfanzahlGeaendert();
    // Opens the throw editor for the row; false for a follow-up throw of a series.
    bool EditorOeffnen(int zeile);
    void KegelKlicken(int kegel);   // 1..9
    void EditorOk();
    void EditorAbbrechen();
    void Speichern();
    void Loeschen();
    void Uebernehmen();

    QList<TTrainingswurf> Zeilen() const;

    QComboBox *CTrainingsname;
    QLineEdit *EWurf;
    QLineEdit *EWurfzeit;
    // Throw number, kind, series length, pin picture; a row without a picture is not set yet.
    QTableView *GridView;
    QStandardItemModel *Modell;
    QFrame *PanelWurf;
    QComboBox *CWurfart;
    QLineEdit *EWurfzahl;
    QPushButton *Kegel[10] = {};    // 1..9
    QPushButton *BtnUebernehmen, *BtnSpeichern, *BtnLoeschen, *BtnSchliessen;

private:
    void zeileSetzen(int r, const TTrainingswurf &w);
    void kegelFarbe(int k);
    void wurfartGeaendert();
    void namenFuellen();
    TDatenbank &m_db;
    QComboBox *m_combo = nullptr;
    QLineEdit *m_popup = nullptr;
    int m_editorZeile = -1;
    bool m_kegelRot[10] = {};
};
