#pragma once
// "Erinnerung": the modal list of appointments and tasks to remind the user of.
#include "data/db/termine.h"

#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TErinnerung : public QDialog {
    Q_OBJECT
public:
    explicit TErinnerung(QWidget *parent = nullptr);

    // Empties the list and fills it, sorted by time.
    void Fuellen(const QList<TErinnerungZeile> &zeilen);
    int Zeilen() const;
    // Zeit ("hh:mm"), Beschreibung and Text of a row.
    QStringList Zeile(int zeile) const;

    void ListeDoppelklick(int zeile);
    void PanelSchliessen();

    QLabel *LTitel;
    QTableView *Liste;
    QStandardItemModel *Modell;
    QFrame *PanelTermin;
    QPlainTextEdit *MText;
    QPushButton *BtnOk;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

// The program's reminder window, created at start-up.
extern TErinnerung *Erinnerung;
void ErinnerungAnlegen(QWidget *eltern);
void ErinnerungFreigeben();
