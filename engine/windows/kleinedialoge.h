#pragma once
// Small dialogs of the team game and competition windows: the info-block editor, the save
// choice, the pre-round values of a team and the rich-text info editor.
#include <QDialog>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTextEdit;
class TDatenbank;
struct TMannschaftDef;
struct TWettkDef;

class TInfoblock : public QDialog {
public:
    // `art`: 1 team game, 2 individual competition (the info-line names of INFOFELD).
    TInfoblock(TDatenbank &db, int art, QWidget *parent = nullptr);
    void Aktivieren();
    void NamenAendernUmschalten();
    // Ok: the lines into the current slot, changed names into INFOFELD.
    void Uebernehmen();
    // Ok is refused with the notice of InfozeilenPruefen while a line is too long.
    void accept() override;

    // Rows: name (editable while "Namen ändern" is on), spacer, content (editable).
    QTableView *Grid;
    QStandardItemModel *Modell;
    QAction *NamenAendern;

private:
    TDatenbank &m_db;
    int m_art;
    bool m_namenGeaendert = false;
};

class THinweisSpeichern : public QDialog {
public:
    explicit THinweisSpeichern(QWidget *parent = nullptr);
    void Aktivieren();
    void SpielWaehlen();
    void MannschaftWaehlen();
    bool SpielSpeichern() const;
    QString Kurzname() const;

    QCheckBox *CBSpiel;
    QCheckBox *CBMannschaft;
    QLineEdit *EKurzname;
};

class TMannschaftsdaten : public QDialog {
public:
    explicit TMannschaftsdaten(QWidget *parent = nullptr);
    // Shows the pre-round values of the team; changes go straight into it.
    void Binden(TMannschaftDef *m);

    QLineEdit *EVorErgebnis;
    QLineEdit *EVorSaP;
    QLineEdit *EVorMaP;
    QLineEdit *EVorTaP;

private:
    TMannschaftDef *m_m = nullptr;
    bool m_laden = false;
};

class TInfotext : public QDialog {
public:
    explicit TInfotext(QWidget *parent = nullptr);
    QTextEdit *REInfotext;
    static constexpr int MaxZeichen = 1000;
};
