#pragma once
// Pick lists of the club database: the list editor over one table. Used as a modal editor or
// as the drop-down of another window's field, where "Übernehmen" hands the chosen row to the
// caller's controls.
#include "data/db/listentabelle.h"
#include "foundation/port.h"
#include "foundation/ui/listeneditor.h"

#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;
class TDatenbank;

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

// The address lists (fax addresses, mail addresses, mailing lists): delete word "Adresse", the
// group colour, import.
TAuswahllistenArt AdresslistenArt(const QString &titel, int layout, const QString &layoutPrefix, int hoehePopup,
                                  int hoeheDialog);

class TAuswahlliste : public TListenEditor {
    Q_OBJECT
public:
    TAuswahlliste(TAuswahllistenArt art, TListenTabelle tabelle, QWidget *parent = nullptr);

    // The data module; the program's own unless a test sets another.
    void DatenbankSetzen(TDatenbank *db) { m_db = db; }
    TDatenbank *Db() const;

    // Popup mode while "Übernehmen" is shown.
    void UebernehmenZeigen(bool an);

    void FormActivate();
    void ImportierenClick() override;
    void SpaltenFestlegenClick();
    void HintergrundfarbeClick();

    QAction *MSpaltenFestlegen;
    // The open dialog of the file fields (tests replace it): start name, filter -> file or empty.
    std::function<QString(const QString &start, const QString &filter)> DateiWaehlen;

protected:
    const TListenTabelle &Tabelle() const { return m_tabelle; }
    const TAuswahllistenArt &Art() const { return m_art; }

    // Runs database work on the data module; false without one or after a failure, which is
    // shown as a notice with the text.
    bool Versuchen(const QString &fehlertext, const std::function<void(TDatenbank &)> &arbeit) const;

    // Fills a caller's list with one column of every row and makes `text` its current text.
    void SpalteInListe(QComboBox *liste, int tag, const QString &text) const;

    // A tool button at the end of a panel field's row, with its hint and the click sound.
    QToolButton *FeldKnopf(int tag, const QString &text, const QString &hinweisText);
    // The file chosen for the field (dialog caption `titel`, starting at the field's text)
    // becomes its text; a cancelled choice leaves it.
    void DateiFuerFeldWaehlen(QLineEdit *feld, const QString &titel, const QString &filter);
    // Runs the import dialog over the list's column titles: the chosen rows in the list's
    // columns, and whether they are to be added to the rows there; false when cancelled.
    bool ImportZeilenLesen(QList<QStringList> &zeilen, bool &hinzufuegen) const;

    // The table rows are stored in and a list row in its columns; by default the list's own.
    virtual const TListenTabelle &Speichertabelle() const { return m_tabelle; }
    virtual TListenEintrag Speicherzeile(const QStringList &zeile) const { return zeile; }

    bool SpeicherBereit() const override { return Db() != nullptr; }
    QList<QStringList> Lesen() override;
    void Schreiben(const QStringList &zeile) override;
    void Entfernen(const QString &schluessel) override;

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    TAuswahllistenArt m_art;
    TListenTabelle m_tabelle;
    TDatenbank *m_db = nullptr;
    bool m_aktiviert = false;
};
