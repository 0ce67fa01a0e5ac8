#pragma once
// "Ausgabeformulare": the catalogue of output forms in the list editor, stand-alone or as the
// drop-down of another dialog's form field.
#include "foundation/ui/listeneditor.h"

#include <QSqlDatabase>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class TDruckformularFenster : public TListenEditor {
    Q_OBJECT
public:
    explicit TDruckformularFenster(QWidget *parent = nullptr);

    // Set by the caller before activation; empty: all.
    QString Gruppenfilter, Artfilter, Ausgabefilter;
    // The caller's form field; "Übernehmen" writes the chosen file into it and keeps the row's
    // description here.
    QLineEdit *Zielfeld = nullptr;
    QString Bezeichnung;
    // The club database (empty: the data module's).
    QSqlDatabase Db;

    void UebernehmenZeigen(bool an);
    void FormActivate();
    // A new form gets description + "." + the kind's extension when its file field is entered empty.
    void DateiVorschlagen();
    void DateiWaehlenClick();
    void FormularBearbeitenClick();
    void GruppenClick();
    void SpaltenFestlegenClick();

    QComboBox *CFormulargruppe, *CFormularart, *CAusgabeart;
    QLineEdit *EBezeichnung, *EFormular;
    QPushButton *EFormulargruppe, *BtnDatei, *BtnBearbeiten;
    QAction *MSpaltenFestlegen;

    // The open dialog (tests replace it): start folder and name, filter -> chosen path or empty.
    std::function<QString(const QString &start, const QString &filter)> DateiDialog;

protected:
    bool SpeicherBereit() const override;
    QList<QStringList> Lesen() override;
    void Schreiben(const QStringList &zeile) override;
    void Entfernen(const QString &schluessel) override;
    void NeuVorbereiten() override;
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;
    void DialogDoppelklick() override { AendernClick(); }
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QSqlDatabase db() const;
    void listeVorwaehlen(QComboBox *box, const QString &wert);
};

// The pick list "Formulargruppe" with "Übernehmen" into the box, modal.
void FormulargruppenZeigen(QComboBox *ziel);

// Stand-alone from the main window: the catalogue of the group, modal.
void FormulareZeigen(const QString &formulargruppe, QWidget *eltern = nullptr);
