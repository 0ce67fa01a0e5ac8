#pragma once
// "Wettkampf exportieren": form group, export kind and format of the current slot's export,
// the form (template or report project) looked up in the catalogue under the format's channel,
// and for an individual competition the group and sort order of the list.
#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>

class QComboBox;
class QPushButton;

class TWettkExport : public QDialog {
    Q_OBJECT
public:
    explicit TWettkExport(QWidget *parent = nullptr);

    // Preset by the caller, stored by OK (kept between showings).
    QString Formulargruppe, Formularart, Bezeichnung, Formular;
    int Exportart = 0;
    QSqlDatabase Db;   // the club database (empty: the data module's)

    // Format index 0-6: item text, catalogue channel, default extension, report format, and the
    // save dialog's filter (Qt form).
    static QStringList Exportarten();
    static QString Ausgabeart(int exportart);
    static QString Endung(int exportart);
    static QString Berichtformat(int exportart);
    static QString Filter(int exportart);

    void FormShow();
    void AuswahlChange();
    void CExportartChange();
    void EBtnFormularClick();
    void KatalogClick();
    void BtnOkClick();

    QComboBox *CFormulargruppe, *CFormularart, *CExportart, *EFormular, *CGruppe, *CSortierung;
    QPushButton *EFormulargruppe, *EFormularKatalog, *EBtnFormular, *BtnOk, *BtnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QSqlDatabase db() const;
    QString art() const;
    void formularSuchen();
    bool m_fuellen = false;
};
