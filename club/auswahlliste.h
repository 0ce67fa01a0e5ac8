#pragma once
// Pick lists of the club database: a grid over one table with an edit panel for one row, new,
// change, delete, cut / copy / paste, import, export and sortable columns. Used as a modal
// editor or as the drop-down of another window's field, where "Übernehmen" hands the chosen
// row to the caller's controls.
#include "foundation/port.h"

#include <QDialog>
#include <QString>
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
class QTableWidget;
class TDatenbank;

struct TAuswahlspalte {
    QString Titel;    // grid caption; the panel label is the caption with ":"
    QString Spalte;   // table column
    int Breite = 0;   // characters
};

// The rows of one table, keyed by one text column. Values are bound, names come from the
// fixed column list. A missing table reads empty and makes every write a no-operation.
// Database errors raise TDatenbankFehler.
class TAuswahltabelle {
public:
    TAuswahltabelle(QString tabelle, QString schluessel, std::vector<TAuswahlspalte> spalten);

    const QString &Tabelle() const { return m_tabelle; }
    const QString &Schluessel() const { return m_schluessel; }
    const std::vector<TAuswahlspalte> &Spalten() const { return m_spalten; }
    int Tag(const QString &spalte) const;   // -1 for a column outside the list

    QList<QStringList> Laden(TDatenbank &db) const;   // in key order, values by tag
    // Updates the row of the key (exact) or appends it; values are cut to the column widths.
    void Speichern(TDatenbank &db, const QStringList &zeile) const;
    void Loeschen(TDatenbank &db, const QString &schluessel) const;
    // True when a row holds exactly that text in the column.
    bool Vorhanden(TDatenbank &db, const QString &spalte, const QString &wert) const;
    // One column of the key's row; empty when the table, the column or the row is missing.
    QString FeldLesen(TDatenbank &db, const QString &schluessel, const QString &spalte) const;
    // Deletes the rows of `alteSchluessel` unless `hinzufuegen`, then stores `zeilen` (rows
    // without a key are skipped), all in one transaction. Returns the stored rows.
    int Ersetzen(TDatenbank &db, const QStringList &alteSchluessel, const QList<QStringList> &zeilen,
                 bool hinzufuegen) const;

private:
    void speichernOhneTransaktion(TDatenbank &db, const QStringList &zeile) const;
    QString m_tabelle, m_schluessel;
    std::vector<TAuswahlspalte> m_spalten;
};

// The document editor a pick list opens (printing). Not installed: the button says in a notice
// that the feature is not available.
class IDokumentBearbeitung {
public:
    virtual ~IDokumentBearbeitung() = default;
    // Opens the document named in the field for editing (Word or the built-in editor) with the
    // caption; the editor's close step writes the stored file name back into the field.
    virtual void Bearbeiten(QLineEdit *feld, bool word, const QString &titel) = 0;
};
class TDokumentBearbeitungFehlt : public IDokumentBearbeitung {
public:
    void Bearbeiten(QLineEdit *feld, bool word, const QString &titel) override;
};
inline TPort<IDokumentBearbeitung, TDokumentBearbeitungFehlt> DokumentBearbeitung{"DokumentBearbeitung"};

// The differences between the pick lists of the family.
struct TAuswahllistenArt {
    QString Titel;             // caption
    QString Loeschwort;        // first word of the delete question
    int Layout = -1;           // SpaltenLayouts number, -1 none
    QString LayoutPrefix;      // its settings prefix
    QString FarbSchluessel;    // key of section Color
    qint32 *Farbe = nullptr;   // its value in memory
    int HoehePopup = 250, HoeheDialog = 280;   // pixels at DialogSize 100
    bool Importieren = false;
};

class TAuswahlliste : public QDialog {
    Q_OBJECT
public:
    TAuswahlliste(TAuswahllistenArt art, TAuswahltabelle tabelle, QWidget *parent = nullptr);

    // The data module; the program's own unless a test sets another.
    void DatenbankSetzen(TDatenbank *db) { m_db = db; }
    TDatenbank *Db() const;

    // Popup mode while "Übernehmen" is shown.
    void UebernehmenZeigen(bool an);
    bool Popupmodus() const;

    void FormActivate();
    void ListeLaden();
    void StatusZeigen();
    void KopfKlick(int spalte);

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
    void ExportierenClick();
    void UebernehmenClick();
    void SchliessenClick();
    void SpaltenFestlegenClick();
    void HintergrundfarbeClick();
    void PopupListePopup();   // enabling of the grid's menu entries
    void DoppelKlick();

    bool NeuModus() const { return m_neu; }
    bool AblageGefuellt() const { return m_ablageVoll; }
    bool PanelOffen() const;
    // The focused row's values, or of a row (empty texts outside the grid).
    QStringList Zeile(int zeile) const;
    QStringList FokusZeile() const;

    QTableWidget *Liste;
    QFrame *Panel;
    std::vector<QLineEdit *> Felder;   // by tag
    QPushButton *BtnOk, *BtnAbbrechen;
    QPushButton *BtnNeu, *BtnAendern, *BtnLoeschen, *BtnImportieren, *BtnExportieren, *BtnUebernehmen,
        *BtnSchliessen;
    QLabel *LStatus, *LSortierung;
    QMenu *PopupListe;
    QAction *MNeu, *MAendern, *MAusschneiden, *MKopieren, *MEinfuegen, *MLoeschen, *MAllesLoeschen,
        *MSpaltenFestlegen, *MHintergrundfarbe;

protected:
    const TAuswahltabelle &Tabelle() const { return m_tabelle; }
    const TAuswahllistenArt &Art() const { return m_art; }
    // The panel row of a field, where a list adds its buttons beside it.
    QHBoxLayout *FeldReihe(int tag) const { return m_reihen.at(static_cast<std::size_t>(tag)); }
    // The panel of a new row (the fields are already empty).
    virtual void NeuVorbereiten() {}
    // The tag whose field is missing or refused, -1 when the panel may be stored.
    virtual int PanelPruefen(bool neu) = 0;
    // What "Übernehmen" writes into the caller's controls.
    virtual void Uebernehmen(const QStringList &zeile) = 0;
    // A double click in dialog mode: nothing unless a list says so.
    virtual void DialogDoppelklick() {}

    // Runs database work on the data module; false without one or after a failure, which is
    // shown as a notice with the text.
    bool Versuchen(const QString &fehlertext, const std::function<void(TDatenbank &)> &arbeit) const;
    void feldMarkieren(int tag);
    QStringList panelWerte() const;

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    enum class Sortierung { Keine, Auf, Ab };
    void zeileSetzen(int zeile, const QStringList &werte);
    bool zeileSpeichern(const QStringList &werte);
    bool zeileLoeschen(const QString &schluessel);
    void panelOeffnen(bool schluesselSchreibbar);
    void panelSchliessen();
    void neueZeile();
    void sortierungZeigen(int spalte, Sortierung s);

    TAuswahllistenArt m_art;
    TAuswahltabelle m_tabelle;
    TDatenbank *m_db = nullptr;
    bool m_neu = false;
    bool m_aktiviert = false;
    bool m_ablageVoll = false;
    QStringList m_ablage;
    std::vector<Sortierung> m_sortierung;
    std::vector<QHBoxLayout *> m_reihen;
};
