#pragma once
// The list editor of the small club lists: rows of texts in a table view with an edit panel
// for one row, new, change, delete, cut / copy / paste, export, the sort cycle of the column
// headers and the stored column layout. A subclass supplies the storage and "Übernehmen".
#include "foundation/ui/datenliste.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

struct TListenSpalte {
    QString Titel;           // caption; the panel label is the caption with ":"
    QString Spalte;          // table column of the storage
    int Breite = 0;          // characters
    bool Verborgen = false;
};

// Rows of texts, one per column, each with its record order (the order they were loaded or
// added in).
class TListenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TListenModell(QStringList titel, QObject *parent = nullptr);

    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    // Stable text order; current and selected rows move with their rows.
    void sort(int spalte, Qt::SortOrder folge = Qt::AscendingOrder) override;

    void TitelSetzen(int spalte, const QString &titel);
    QString Titel(int spalte) const;
    // The row's texts; empty texts outside the model.
    QStringList Zeile(int zeile) const;
    void Setzen(const QList<QStringList> &zeilen);
    void ZeileSetzen(int zeile, const QStringList &werte);
    void Einfuegen(int zeile, const QStringList &werte);   // takes the next record order
    void Entfernen(int zeile);
    void InSatzfolge();                                     // back to the record order
    // Stable order by the comparison (`vor`: a goes before b), rows keeping their record order.
    void Ordnen(const std::function<bool(const QStringList &a, const QStringList &b)> &vor);
    QList<QStringList> ZeilenInSatzfolge() const;

private:
    struct TZeile {
        QStringList Werte;
        int Folge = 0;
    };
    QStringList aufgefuellt(const QStringList &werte) const;
    template <class Vor> void umordnen(Vor vor);
    QStringList m_titel;
    QList<TZeile> m_zeilen;
    int m_folge = 0;
};

// What differs between the lists on the editor.
struct TListenEditorArt {
    QString Titel;                        // caption
    QString Loeschwort;                   // first word of the delete question
    std::vector<TListenSpalte> Spalten;
    int SchluesselTag = 0;                // the key column, read-only when a row is changed
    bool NeuAlsZeile = false;             // a new entry gets its row at once, at the first selected row
    bool PanelUnterZeile = false;         // the panel opens below the row's first cell, else over the row
    bool Satzfolge = false;               // "unsorted" and the export follow the record order
    bool EigenerExport = false;           // always the editor's own export window
    bool SortiertLaden = false;           // loading sorts ascending by the first column
    bool Ortsueblich = false;             // sorting compares by the locale, else by the characters
};

class TListenEditor : public QDialog {
    Q_OBJECT
public:
    explicit TListenEditor(TListenEditorArt art, QWidget *parent = nullptr);

    // Rows from the storage (sorted when the list says so).
    void ListeLaden();
    // The number of rows and the sort order below the list (a list may show them elsewhere).
    virtual void StatusZeigen();
    // Header click: unsorted -> ascending -> descending -> unsorted, shown in the status bar.
    void KopfKlick(int spalte);

    void NeuClick();
    void AendernClick();
    void OkClick();
    void AbbrechenClick();
    // Asks for each selected row, last first: yes deletes, no keeps it (unselected), cancel stops.
    void LoeschenClick();
    void AllesLoeschenClick();
    void KopierenClick();
    void AusschneidenClick();
    void EinfuegenClick();
    virtual void ExportierenClick();
    virtual void ImportierenClick() {}
    // The focused row to the caller, then the dialog closes; nothing without one.
    void UebernehmenClick();
    virtual void SchliessenClick();
    void PopupListePopup();   // enabling of the list's menu entries
    void DoppelKlick();

    bool NeuModus() const { return m_neu; }
    bool AblageGefuellt() const { return m_ablageVoll; }
    bool PanelOffen() const;
    bool Popupmodus() const;
    // The focused row's values, or of a row (empty texts outside the list).
    QStringList Zeile(int zeile) const;
    QStringList FokusZeile() const;
    int FokusZeilennummer() const;

    QTableView *Liste;
    TListenModell *Modell;
    QFrame *Panel;
    std::vector<QLineEdit *> Felder;   // by tag
    QPushButton *BtnOk, *BtnAbbrechen;
    QPushButton *BtnNeu, *BtnAendern, *BtnLoeschen, *BtnImportieren, *BtnExportieren, *BtnUebernehmen,
        *BtnSchliessen;
    QLabel *LStatus, *LSortierung;
    QMenu *PopupListe;
    QAction *MNeu, *MAendern, *MAusschneiden, *MKopieren, *MEinfuegen, *MLoeschen, *MAllesLoeschen,
        *MHintergrundfarbe;

protected:
    const TListenEditorArt &EditorArt() const { return m_art; }
    // The panel row of a field, where a list adds its buttons beside it.
    QHBoxLayout *FeldReihe(int tag) const { return m_reihen.at(static_cast<std::size_t>(tag)); }
    // Puts `ersatz` in place of the field's line edit; `feld` (inside it) becomes the field.
    void FeldErsetzen(int tag, QWidget *ersatz, QLineEdit *feld);
    // A menu entry of the list with its handler and key (active in the whole dialog).
    QAction *Menueeintrag(const QString &text, const std::function<void()> &handler, const char *taste = nullptr);
    // The list menu's editing entries in their usual order (new, change; cut, copy, paste;
    // delete, delete all), and a press outside the data cells clearing the selection.
    void BearbeitenMenueAufbauen();
    // The stored column layout (number and settings prefix); applied at once, -1 when unknown.
    void LayoutSetzen(int nummer, const QString &prefix);
    int Layout() const { return m_layout; }
    // Stores the column layout, for the user ADMINISTRATOR only.
    void LayoutSpeichern();
    void AblageLeeren();
    void SortierungZuruecksetzen();
    // Orders reloaded rows as the list's sort order says.
    void SortierungAnwenden();

    // The storage: raise TDatenbankFehler; nothing to do without a connection.
    virtual bool SpeicherBereit() const = 0;
    virtual QList<QStringList> Lesen() = 0;
    virtual void Schreiben(const QStringList &zeile) = 0;
    virtual void Entfernen(const QString &schluessel) = 0;
    // The panel of a new row (the fields are already empty).
    virtual void NeuVorbereiten() {}
    // The panel shows a row's values and gives the values to store: by default one field per
    // column; a list whose panel edits a value in other controls does it here.
    virtual void PanelFuellen(const QStringList &zeile);
    virtual QStringList PanelLesen() const;
    // The control that has the focus when the panel opens.
    virtual QWidget *PanelFokus() const;
    // The tag whose field is missing or refused, -1 when the panel may be stored.
    virtual int PanelPruefen(bool neu) = 0;
    // What "Übernehmen" writes into the caller's controls.
    virtual void Uebernehmen(const QStringList &zeile) = 0;
    // Whether "Übernehmen" has a row: the focused one.
    virtual bool UebernehmenMoeglich() const;
    // A double click outside pick mode: nothing unless a list says so.
    virtual void DialogDoppelklick() {}

    // Focuses the refused field of a tag and selects its text.
    virtual void feldMarkieren(int tag);

    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    bool speicherAufruf(const QString &fehlertext, const std::function<void()> &arbeit);
    bool zeileLoeschen(const QString &schluessel);
    void panelOeffnen(bool schluesselSchreibbar);
    void panelSchliessen();
    void neueZeile();
    void sortierungZeigen(int spalte, TSortierung s);
    void sortieren(int spalte, Qt::SortOrder folge);
    QList<int> markierteZeilen() const;

    TListenEditorArt m_art;
    int m_layout = -1;
    QString m_prefix;
    bool m_neu = false;
    bool m_ablageVoll = false;
    QStringList m_ablage;
    std::vector<TSortierung> m_sortierung;
    std::vector<QHBoxLayout *> m_reihen;
};

// Rows of a separated text file (";", tab or ","; the first row holds the captions), read as
// UTF-8 when valid, else Windows-1252. Empty when the file cannot be read.
QList<QStringList> TrenntextLesen(const QString &datei);
