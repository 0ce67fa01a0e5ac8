#pragma once
// Base of the club list dialogs: a list of entries from one table (TListenTabelle) with an edit
// panel, new / change / delete / delete selected, cut, copy and paste of one entry, import from
// a separated text file and "Übernehmen" for a caller that picks an entry, modally or as the
// drop-down of its field.
#include "competitions/common/listentabelle.h"
#include "foundation/port.h"
#include "foundation/ui/datenliste.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTableWidget;
class QWidget;
class QAction;
class QMenu;

// The outside services the field buttons use. Until one is installed the button says so in a
// German notice.
class IBriefschreiben {
public:
    virtual ~IBriefschreiben() = default;
    virtual void Schreiben(const QString &titel) = 0;   // "Brief" or "Fax" on BriefAdresse
};
class TBriefschreibenFehlt : public IBriefschreiben {
public:
    void Schreiben(const QString &titel) override;
};
inline TPort<IBriefschreiben, TBriefschreibenFehlt> Briefschreiben{"Briefschreiben"};

class ITelefonwahl {
public:
    virtual ~ITelefonwahl() = default;
    virtual void Waehlen(const QString &nummer) = 0;    // dial, or hang up a call that is up
};
class TTelefonwahlFehlt : public ITelefonwahl {
public:
    void Waehlen(const QString &nummer) override;
};
inline TPort<ITelefonwahl, TTelefonwahlFehlt> Telefonwahl{"Telefonwahl"};

class IEmailAuftrag {
public:
    virtual ~IEmailAuftrag() = default;
    virtual void Senden(const QString &adresse) = 0;    // the mail job to that address
};
class TEmailAuftragFehlt : public IEmailAuftrag {
public:
    void Senden(const QString &adresse) override;
};
inline TPort<IEmailAuftrag, TEmailAuftragFehlt> EmailAuftrag{"EmailAuftrag"};

// The background colour both club list dialogs share (settings key ColorSchiedsr of section
// Color, read on first use; default the button face colour).
qint32 &ListenFarbe();

class TListenDialog : public QDialog {
    Q_OBJECT
public:
    // `eintragWort` names one entry in the delete question ("Schiedsrichter").
    TListenDialog(const QString &titel, const QString &eintragWort, TListenTabelle tabelle, QWidget *parent = nullptr);

    void DatenbankSetzen(TDatenbank *db) { m_db = db; }
    // Pick mode: "Übernehmen" visible.
    void AuswahlmodusSetzen(bool auswahl);
    // Activation: height (lower with a name target), list rebuilt from the table and sorted by
    // its first column, edit panel and column editing off. Showing runs it unless the caller
    // has already run it for this opening (drop-down callers do).
    void FormActivate();
    // Drop-down use: ZielName := `feld`, "aktuell:" := its text, pick mode, activation, then
    // the list opens below the field, modal until "Übernehmen", "Schließen", a double click or
    // Escape closes it. Targets of a subclass are set before. Returns the dialog's result.
    int AlsDropDownZeigen(QLineEdit *feld);
    // Rebuilds the list from the table.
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
    // The chosen entry into the caller's targets, then the dialog closes; nothing without a
    // selected focused row.
    void UebernehmenClick();
    void SchliessenClick();
    void ExportierenClick();
    // Header click: unsorted -> ascending -> descending -> unsorted, shown in the status bar.
    void KopfKlick(int spalte);
    // "Spalten bearbeiten" ticked: columns may be moved, hidden and resized; unticked: the
    // layout is stored for the user ADMINISTRATOR only.
    void SpaltenBearbeitenClick(bool an);
    // Every column visible, in tag order.
    void SpaltenEinblendenClick();
    void HintergrundfarbeClick();
    // The edit panel into BriefAdresse, then the letter (fax: `fax`) through the services.
    void BriefadresseSetzen();
    void BriefClick(bool fax);
    void TelefonClick(int tag);
    void EmailClick();
    void AnredeWerteClick();
    void PopupListePopup();

    // The focused entry (empty texts when none).
    TListenEintrag FokusEintrag() const;
    // Whether the focused row is also selected (an entry to take over).
    bool EintragGewaehlt() const;

    // The caller's name field (a drop-down edit) that "Übernehmen" fills with "Vorname Name";
    // none in list mode. Callers set it before every opening.
    QPointer<QLineEdit> ZielName;

    QTableWidget *Liste;
    QWidget *Panel;
    std::vector<QLineEdit *> Felder;   // by tag
    QLabel *LStatus, *LSortierung;
    QPushButton *BtnUebernehmen, *BtnSchliessen;
    QLineEdit *EAktuell;   // "aktuell:", the caller's current value
    class QComboBox *CBAnrede = nullptr;   // the "Anrede" field (its line edit is in Felder)
    QMenu *PopupListe;
    QAction *MNeu, *MAendern, *MLoeschen, *MAllesLoeschen, *MAusschneiden, *MKopieren, *MEinfuegen;
    QAction *MImportieren, *MExportieren, *MSpaltenBearbeiten, *MSpaltenEinblenden, *MHintergrundfarbe;

protected:
    // What "Übernehmen" does with the chosen entry.
    virtual void Uebernehmen(const TListenEintrag &e) = 0;
    const TListenTabelle &Tabelle() const { return m_tabelle; }
    // The stored column layout (number and settings prefix); applied at once.
    void LayoutSetzen(int nummer, const QString &prefix);
    // The association for the letter's country field (referee list only).
    virtual QString Land() const { return QString(); }
    // Whether a caller's name field receives the choice (the dialog is then lower).
    bool HatZiel() const { return !ZielName.isNull(); }

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void zeileSetzen(int zeile, const TListenEintrag &e);
    bool speichern(const TListenEintrag &e);
    bool loeschen(const QString &nummer);
    void panelSchliessen();
    void panelOeffnen();
    void sortierungAnzeigen(int spalte, TSortierung art);
    QString feldText(const char *spalte) const;
    int m_layout = -1;
    QString m_prefix;
    std::vector<TSortierung> m_sortierung;   // per column
    int m_folge = 0;                 // record order of the next row

    TListenTabelle m_tabelle;
    QString m_eintragWort;
    TDatenbank *m_db = nullptr;
    bool m_neueintrag = false;
    bool m_aktiviert = false;    // FormActivate ran for the coming showing
    TListenEintrag m_ablage;   // empty: nothing copied
};
