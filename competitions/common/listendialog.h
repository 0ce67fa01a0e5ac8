#pragma once
// Base of the club list dialogs: the list editor over one table keyed by NUMMER, with import
// from a separated text file, the field buttons (letter, fax, dialling, e-mail) and
// "Übernehmen" for a caller that picks an entry, modally or as the drop-down of its field.
#include "data/db/listentabelle.h"
#include "foundation/port.h"
#include "foundation/ui/listeneditor.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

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
    virtual void Auflegen() = 0;                        // hang up the call that is up
};
class TTelefonwahlFehlt : public ITelefonwahl {
public:
    void Waehlen(const QString &nummer) override;
    void Auflegen() override {}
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

class TListenDialog : public TListenEditor {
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

    // The import window with "undefiniert" and the column captions to choose from: its rows
    // "Von" to "Bis" by the captions given to the import columns; without "hinzufügen" the
    // list is replaced. All in one transaction.
    void ImportierenClick() override;
    // Imports the rows of a file (first row: captions). Without `hinzufuegen` the list is
    // replaced, after a question, in one transaction.
    bool Importieren(const QString &datei, bool hinzufuegen);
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

    // The focused entry (empty texts when none).
    TListenEintrag FokusEintrag() const { return FokusZeile(); }
    // Whether the focused row is also selected (an entry to take over).
    bool EintragGewaehlt() const;

    // The caller's name field (a drop-down edit) that "Übernehmen" fills with "Vorname Name";
    // none in list mode. Callers set it before every opening.
    QPointer<QLineEdit> ZielName;

    QLineEdit *EAktuell;   // "aktuell:", the caller's current value
    QComboBox *CBAnrede = nullptr;   // the "Anrede" field (its line edit is in Felder)
    QAction *MImportieren, *MExportieren, *MSpaltenBearbeiten, *MSpaltenEinblenden;

protected:
    const TListenTabelle &Tabelle() const { return m_tabelle; }
    // The association for the letter's country field (referee list only).
    virtual QString Land() const { return QString(); }
    // Whether a caller's name field receives the choice (the dialog is then lower).
    bool HatZiel() const { return !ZielName.isNull(); }

    bool SpeicherBereit() const override { return m_db != nullptr; }
    QList<QStringList> Lesen() override;
    void Schreiben(const QStringList &zeile) override;
    void Entfernen(const QString &nummer) override;
    int PanelPruefen(bool neu) override;
    bool UebernehmenMoeglich() const override { return EintragGewaehlt(); }
    void DialogDoppelklick() override { AendernClick(); }

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    QString feldText(const char *spalte) const;
    // Rows by the captions of their columns into the table; the list is reloaded.
    bool zeilenImportieren(const QStringList &titel, const QList<QStringList> &zeilen, bool hinzufuegen);

    TListenTabelle m_tabelle;
    TDatenbank *m_db = nullptr;
    bool m_aktiviert = false;    // FormActivate ran for the coming showing
};
