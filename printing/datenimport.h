#pragma once
// "Daten importieren": reads a workbook or a separated text file into an editable grid, lets the
// user name its columns and choose the range of rows, and hands the result to its caller.
#include "foundation/ui/datenimport.h"
#include "foundation/ui/ports.h"
#include "printing/datenimportlogik.h"

#include <QDialog>
#include <QSet>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TDatenImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDatenImportDialog(QWidget *parent = nullptr);

    // Starts afresh for a caller: the captions it understands (first "undefiniert").
    void Vorbereiten(const QStringList &auswahl);
    // The grid as the caller reads it after OK.
    TImportErgebnis Ergebnis() const;

    // Reading behind the file button; false leaves the grid as it was.
    bool DateiLesen(const QString &datei);
    void TabelleZeigen(const TImportTabelle &t);
    QChar Trennzeichen() const;

    void BtnDateiClick();
    void CSpalteSelect(int index);
    void KopfKlick(int spalte, bool shift);
    void MarkierungAufheben();
    void MNeuClick();
    void MAusschneidenClick();
    void MKopierenClick();
    void MEinfuegenClick();
    void MLoeschenClick();
    // Pastes text lines as new rows at the focused row, fields split at TAB.
    void TextEinfuegen(const QString &text);
    int Zeilen() const;
    QString Spaltentitel(int spalte) const;
    const QSet<int> &MarkierteSpalten() const { return m_markiert; }

    // The open dialog (tests replace it): start folder -> file or empty.
    std::function<QString(const QString &ordner)> DateiWaehlen;

    QLineEdit *EDatei;
    QToolButton *BtnDatei;
    QLabel *LTrennzeichen;
    QComboBox *CTrennzeichen;
    QLineEdit *EVon, *EBis;
    QCheckBox *CBHinzufuegen;
    QComboBox *CSpalte;
    QTableView *Grid;
    QStandardItemModel *Modell;
    QMenu *PopupGrid;
    QPushButton *BtnOk, *BtnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void bisSetzen();
    void kopfZeigen();
    QString auswahlText() const;
    QSet<int> m_markiert;
    int m_anker = -1;
    bool m_eingerichtet = false;
};

// The dialog of the running program, created on first use and reused.
TDatenImportDialog *DatenImportDialog();
// The dialog behind the foundation's DatenImport port.
class TDatenImportFenster : public IDatenImport {
public:
    bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) override;
};
// The folder of the last chosen import file, for the run.
extern QString LetzterImportOrdner;
