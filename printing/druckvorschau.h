#pragma once
// "Druckvorschau": the current competition's form on one output channel, with channel, form,
// print group, sort order and the range of rows to choose, printing and the catalogue.
#include "platform/report/berichtdruck.h"

#include <QDialog>
#include <QSqlDatabase>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;
struct TWettkDef;

class TDruckvorschau : public QDialog {
    Q_OBJECT
public:
    explicit TDruckvorschau(QWidget *parent = nullptr);
    ~TDruckvorschau() override;

    // Presets of the caller.
    QString Gruppe, Art, Ausgabeart;
    QSqlDatabase Db;   // the club database (empty: the data module's)

    // The form file found for group, kind and channel; the highest row of the range.
    QString Formulardatei;
    int HoechsteZeile = 0;

    void FormShow();
    void Zeilenbereich();
    // Builds the preview of the form; no pages when the file is missing or a list's range ends at 0.
    void VorschauAufbauen();
    void AktualisierenClick();
    void FormularBoxGeschlossen();
    void DruckgruppeGeschlossen();
    void SortierungGeschlossen();
    void KanalClick(int tag);
    void DruckenClick();
    void FormularClick();
    // Pages the preview shows.
    int Seiten() const { return m_seiten; }
    const TBerichtWerte &Werte() const { return m_werte; }

    QToolButton *BtnDrucker, *BtnFax, *BtnEmail, *BtnEmailPdf, *BtnWebbericht, *BtnDrucken, *BtnFormular, *BtnSchliessen;
    QComboBox *CFormulargruppe, *CFormularart, *CGruppe, *CSortierung;
    QSpinBox *EVon, *EBis;
    QLabel *LAktualisieren;
    QScrollArea *ScrollBox;
    QPrintPreviewWidget *LLViewer;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QSqlDatabase db() const;
    QString deutsch() const;   // the kind untranslated
    bool liste() const;
    void sortierungFuellen();
    void dateiSuchen();
    void zeichnen(QPrinter *p);
    // The team of a team report (asked for when none is shown); false: no team, nothing to show.
    bool mannschaftBinden();
    TWettkDef *m_w = nullptr;
    QPrinter *m_drucker;
    TBerichtProjekt m_projekt;
    TBerichtWerte m_werte;
    int m_seiten = 0;
    bool m_fuellen = false;
};

// Opens the preview of the current competition modally; afterwards the slot keeps the
// preview's group.
void WettkampfVorschauZeigen(const QString &gruppe, const QString &art, const QString &kanal, QWidget *eltern = nullptr);
