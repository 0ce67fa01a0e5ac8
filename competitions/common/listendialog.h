#pragma once
// Base of the club list dialogs: a list of entries from one table (TListenTabelle) with an edit
// panel, new / change / delete / delete selected, cut, copy and paste of one entry, import from
// a separated text file and "Übernehmen" for a caller that picks an entry.
#include "competitions/common/listentabelle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTableWidget;
class QWidget;

class TListenDialog : public QDialog {
    Q_OBJECT
public:
    // `eintragWort` names one entry in the delete question ("Schiedsrichter").
    TListenDialog(const QString &titel, const QString &eintragWort, TListenTabelle tabelle, QWidget *parent = nullptr);

    void DatenbankSetzen(TDatenbank *db) { m_db = db; }
    // Pick mode: "Übernehmen" visible.
    void AuswahlmodusSetzen(bool auswahl);
    // Rebuilds the list from the table (each time the dialog is shown).
    void ListeLaden();
    void EintraegeAnzeigen();

    // Handlers (buttons and menu items).
    void NeuClick();
    void AendernClick();
    void OkClick();
    void AbbrechenClick();
    void LoeschenClick();
    void AllesLoeschenClick();
    void KopierenClick();
    void AusschneidenClick();
    void EinfuegenClick();
    void ImportierenClick();
    // Imports the rows of a file (first row: captions). Without `hinzufuegen` the list is
    // replaced, after a question, in one transaction.
    bool Importieren(const QString &datei, bool hinzufuegen);
    void UebernehmenClick();

    // The focused entry (empty texts when none).
    TListenEintrag FokusEintrag() const;

    QTableWidget *Liste;
    QWidget *Panel;
    std::vector<QLineEdit *> Felder;   // by tag
    QLabel *LStatus;
    QPushButton *BtnUebernehmen;

protected:
    // What "Übernehmen" does with the chosen entry.
    virtual void Uebernehmen(const TListenEintrag &e) = 0;
    const TListenTabelle &Tabelle() const { return m_tabelle; }

    void showEvent(QShowEvent *e) override;

private:
    void zeileSetzen(int zeile, const TListenEintrag &e);
    bool speichern(const TListenEintrag &e);
    bool loeschen(const QString &nummer);
    void panelSchliessen();

    TListenTabelle m_tabelle;
    QString m_eintragWort;
    TDatenbank *m_db = nullptr;
    bool m_neueintrag = false;
    TListenEintrag m_ablage;   // empty: nothing copied
};
