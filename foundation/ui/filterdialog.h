#pragma once
// Filter dialog of the main window's data list: up to three conditions on the list's columns,
// applied to the list table and kept as named sets per list.
#include "foundation/port.h"
#include "foundation/ui/filterlogik.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The main window's data list that the dialog filters.
class IListenfilter {
public:
    virtual ~IListenfilter() = default;
    // The list table's filter (expression, on).
    virtual void FilterSetzen(const QString &ausdruck, bool an) = 0;
    // The main window's filter menu (first ten names).
    virtual void FiltermenueSetzen(const QStringList &namen) = 0;
};
class TListenfilterFehlt : public IListenfilter {
public:
    void FilterSetzen(const QString &, bool) override {}
    void FiltermenueSetzen(const QStringList &) override {}
};
inline TPort<IListenfilter, TListenfilterFehlt> Listenfilter{"Listenfilter"};

class TFilterDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFilterDialog(QWidget *parent = nullptr);
    void Einrichten();

    // Bindings set by the data list: the sets' table and the current layout (AktSpaltenLayout).
    TFiltersatzQuelle *Quelle = nullptr;
    TGridDef *Layout = nullptr;

    void FiltersatzAnwenden(const QString &liste, const QString &satzname, bool laden);
    void FiltermenueFuellen(const QString &liste);

    void FormActivate();
    void CFilterSelect();
    void SatzInSteuerelemente(const QString &name);
    void BtnSpeichernClick();
    void BtnLoeschenClick();
    void BtnOkClick();
    void BtnHilfeClick();
    // The conditions as the controls show them.
    TFiltersatz AusSteuerelementen() const;

    TFiltersatz Zustand;   // conditions last applied
    int Position = -1;     // of the selected set in the name list

    QComboBox *CFilter;
    QToolButton *BtnSpeichern;   // EFilter button 0
    QToolButton *BtnLoeschen;    // EFilter button 1
    QLabel *LTabelleName;
    QComboBox *CFeld[3];
    QComboBox *CFilterart[3];
    QLineEdit *EFiltertext[3];
    QCheckBox *CBUnd[3];    // [1], [2] used
    QCheckBox *CBOder[3];
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
    QPushButton *BtnHilfe;

    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QString listenname() const;
    void steuerelementeLeeren();
    void fehler(const std::exception &e);
};

extern TFilterDialog *FilterDialog;
