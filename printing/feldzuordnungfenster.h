#pragma once
// The editing windows of the two field maps, "Formularfeld" (TFormularfeld: result service
// field names per result group) and "Tabellenfelder" (TImportfeld: worksheet and cell per form
// group): a grid of the current group's rows, new, change, delete, the placeholder picker and
// the import.
#include <QAbstractTableModel>
#include <QDialog>
#include <QSqlDatabase>
#include <QStringList>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

// The rows of the current group; an edit of a cell is stored at once.
class TFeldzuordnungModell : public QAbstractTableModel {
    Q_OBJECT
public:
    TFeldzuordnungModell(QString tabelle, QStringList titel, QObject *parent = nullptr);
    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    void Laden(const QSqlDatabase &db, const QString &gruppe);
    const QList<QStringList> &Zeilen() const { return m_zeilen; }
    bool BezeichnerAenderbar = false;

private:
    QString m_tabelle;
    QStringList m_titel;
    QSqlDatabase m_db;
    QList<QStringList> m_zeilen;
};

class TFeldzuordnungFenster : public QDialog {
    Q_OBJECT
public:
    enum class TArt { Formularfeld, Importfeld };
    explicit TFeldzuordnungFenster(TArt art, QWidget *parent = nullptr);
    ~TFeldzuordnungFenster() override;

    QString Gruppe;   // the current group, set by the opener and by the group field
    QSqlDatabase Db;  // the club database (empty: the data module's)

    void FormActivate();
    void GruppeGewaehlt();
    void NeuClick();
    void AendernClick();
    void LoeschenClick();
    void AllesLoeschenClick();
    void VariablenClick();
    void ImportierenClick();
    // "Tabellenfelder": the form of the group opened on the desktop.
    void FormularOeffnenClick();
    // The picker's identifier for the focused row (nothing when the group has it already).
    void BezeichnerUebernehmen(const QString &bezeichner);

    QComboBox *CGruppe;
    QLineEdit *EFormular = nullptr;
    QPushButton *EFormularKatalog = nullptr, *BtnFormularOeffnen = nullptr;
    QTableView *Grid;
    TFeldzuordnungModell *Modell;
    QPushButton *BtnNeu, *BtnLoeschen, *BtnVariablen, *BtnImportieren, *BtnSchliessen;
    QMenu *PopupGrid;
    QAction *MNeu, *MAendern, *MLoeschen, *MAllesLoeschen, *MVariablen, *MImportieren;

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QSqlDatabase db() const;
    QString tabelle() const;
    void neuLaden();
    QList<int> gewaehlteZeilen() const;
    void loeschen(const QList<int> &zeilen);
    TArt m_art;
};

// "Tabellenfelder" of a form group and "Formularfeld" of a result group, shown modally.
void ImportfelderZeigen(const QString &gruppe, QWidget *eltern = nullptr);
void FormularfelderZeigen(const QString &gruppe, QWidget *eltern = nullptr);
