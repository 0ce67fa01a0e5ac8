#pragma once
// List export: an unbound table of columns and records that any list window fills, shown in an
// editable grid and written as separated text, spreadsheet (.xlsx), HTML page or XML file.
#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

struct TExportSpalte {
    QString Titel;
    int Breite = 100;
    bool Sichtbar = true;
};

// Columns and records in the order they were added (the text export follows this order).
struct TExportTabelle {
    QList<TExportSpalte> Spalten;
    QList<QVariantList> Zeilen;   // one value per column; missing values count as empty

    QString Zelltext(int zeile, int spalte) const;
    QList<int> SichtbareSpalten() const;
};

// Separated text: caption line, then records von..bis (1-based, insertion order, both
// included; clamped to the records present), visible columns only, CR LF after every line,
// Windows-1252. A field holding the separator, a quote or a line break stands in quotes (quotes
// doubled); a field a spreadsheet would take as a formula (first character "=", "+", "-" or "@",
// not a plain number) gets a leading "'".
QByteArray TextExport(const TExportTabelle &t, QChar trenner, int von, int bis);
// The two steps of one field of the text export.
QString TextfeldSchuetzen(const QString &feld);
QString TextfeldQuoten(const QString &feld, QChar trenner);
// "12", "-3", "+4,5", "0.25": a number, not a formula.
bool IstZahltext(QStringView s);
// The whole table in the given record order (the sorted view), visible columns only.
QByteArray HtmlExport(const TExportTabelle &t, const QList<int> &reihenfolge);
QByteArray XmlExport(const TExportTabelle &t, const QList<int> &reihenfolge);
// Writes an .xlsx workbook (one sheet "Liste"); false with a reason when the file cannot be
// written.
bool XlsxExport(const TExportTabelle &t, const QList<int> &reihenfolge, const QString &datei, QString &fehler);
// `datei` with the extension `endung` (no dot) in place of its own, unless it has that one in
// any letter case: "liste.xls" and "liste" become "liste.xlsx" for "xlsx".
QString DateiMitEndung(const QString &datei, const QString &endung);
// Tells the user the name a file was written under when it is not the one chosen.
void AnderenDateinamenMelden(const QString &gewaehlt, const QString &geschrieben);
// The export of a whole table into a file the user chose, in insertion order: an HTML page when
// the extension is "html" in any letter case, otherwise a workbook under the name with ".xlsx"
// (its format). The file written, empty with a reason in `fehler` when it could not be written.
QString TabelleExportieren(const TExportTabelle &t, const QString &datei, QString &fehler);
// "Exportieren...": the file to write, asked with `vorschlag` proposed (workbook or web page);
// empty when cancelled. The dialog hook answers it in tests.
QString ExportdateiWaehlen(QWidget *eltern, const QString &vorschlag);

// The grid's model over the table; edits change the table.
class TExportModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TExportModell(TExportTabelle &t, QObject *parent = nullptr) : QAbstractTableModel(parent), m_t(t) {}
    int rowCount(const QModelIndex &p = {}) const override;
    int columnCount(const QModelIndex &p = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    bool setData(const QModelIndex &i, const QVariant &v, int role) override;
    QVariant headerData(int s, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    bool insertRows(int row, int count, const QModelIndex &p = {}) override;
    bool removeRows(int row, int count, const QModelIndex &p = {}) override;
    void neuAufbauen();

private:
    TExportTabelle &m_t;
};

class TDatenExport : public QDialog {
    Q_OBJECT
public:
    explicit TDatenExport(QWidget *parent = nullptr);
    void Einrichten();   // colour, zoom, translation after construction

    // Call contract of the list windows.
    void Leeren();
    void SpalteHinzufuegen(const QString &titel, int breite);
    void ZeileHinzufuegen(const QVariantList &werte);
    TExportTabelle &Tabelle() { return m_tabelle; }

    void FormActivate();
    void CFormatChange();
    void BtnOkClick();
    // Writes the chosen format to a file; false (and a message) when it cannot be written.
    bool Exportieren(int format, const QString &datei);
    // The record order of the view (after a sort).
    QList<int> Ansichtsreihenfolge() const;

    void MNeuClick();
    void MAusschneidenClick();
    void MKopierenClick();
    void MEinfuegenClick();
    void MLoeschenClick();
    void MColorGroundClick();
    // Inserts the lines of a text as records at the focused row (tab-separated parts).
    void TextEinfuegen(const QString &text);

    // The save dialog (tests replace it): title, filter, start folder -> file name or empty.
    std::function<QString(const QString &, const QString &, const QString &)> DateiWaehlen;

    QTableView *GridExportView;
    QComboBox *CFormat;
    QLabel *LTrennzeichen;
    QComboBox *CTrennzeichen;
    QLineEdit *EVon;
    QLineEdit *EBis;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
    QMenu *PopupBearbeiten;

    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void bisSetzen();
    QList<int> markierteZeilen() const;
    TExportTabelle m_tabelle;
    TExportModell *m_modell;
    QSortFilterProxyModel *m_sortierung;
};

extern TDatenExport *DatenExport;

// The call contract of the list windows: the shared dialog (a dialog of its own while none is
// created) is centred, cleared, given the columns and rows and shown modally.
void ListeExportieren(const QList<TExportSpalte> &spalten, const QList<QVariantList> &zeilen);
