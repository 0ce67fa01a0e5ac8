#pragma once
// Page 10 "Formulare": letter and fax templates, the result forms, the export file name.
#include "app/options/seiten/seite.h"

class QAction;
class QPushButton;

struct TFormulareFelder {
    QComboBox *CTextFormular = nullptr, *CFormularartMannsch = nullptr, *CFormularartEinzel = nullptr;
    QLineEdit *EBriefvorlage = nullptr, *EFaxvorlage = nullptr, *EFax = nullptr, *EFormulargruppeMannsch = nullptr,
              *EFormulargruppeEinzel = nullptr, *EExportdatei = nullptr;
    QPushButton *BtnFormularMannsch = nullptr, *BtnFormularEinzel = nullptr, *BtnExportdateiVariablen = nullptr;
    QAction *EFaxAufklappen = nullptr;
    QAction *EFormulargruppeMannschAufklappen = nullptr, *EFormulargruppeEinzelAufklappen = nullptr;
};

class TSeiteFormulare : public TFelderSeite<TSeiteFormulare, TFormulareFelder> {
public:
    TSeiteFormulare(TFormulareFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TFormulareFelder &ui, TOptionenWerte &w);
    void Uebersetzen() override;

    void CTextFormularChange();
    void EVorlageBearbeitenClick(QLineEdit *feld);   // template editing
    void EFormularMannschButtonClick();
    void EFormularEinzelButtonClick();
    // Drop-down of EFax: the fax address list, whose "Übernehmen" puts the address in.
    void EFaxInitPopup();
    // Drop-down of the two form-group edits: the pick list "Formulargruppe", whose "Übernehmen"
    // puts the group into the edit.
    void EFormulargruppeInitPopup(QLineEdit *feld);
};

// Which of a template file's names each template kind keeps: Word ".DOT"/".DOC", rich text ".RVF".
bool VorlageBehalten(const QString &datei, bool word);
