#pragma once
// "Schreiben": the built-in rich-text editor for letters, templates and serial letters. Its
// ".rvf" documents are rich text of our own (HTML); RTF content is read as well.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/records_programm.h"

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QFontComboBox;
class QLineEdit;
class QPainter;
class QPrinter;
class QRectF;
class QTextDocument;
class QTextEdit;
class TLineal;

// A web address (with `mailadressen` also a mail address) just before the caret becomes a link;
// false when there is none or it is one already.
bool AdresseVerlinken(QTextEdit *editor, bool mailadressen);

class TRichtext : public QMainWindow {
    Q_OBJECT
public:
    // Mailtext keeps the document as RTF; Exportvorlage is a text template (".csv"/".txt")
    // kept in the forms folder.
    enum class TSchliessen { Keine, Vorlage, Serienbrief, Mailtext, Exportvorlage };

    explicit TRichtext(QWidget *parent = nullptr);
    ~TRichtext() override;

    // Shows the window with the caption and loads the file when it is ".rvf" or ".html";
    // any other or a missing file gives an empty document. Target and close step are cleared.
    void TextOeffnen(const QString &datei, const QString &titel);
    // Set by the caller after opening.
    QPointer<QLineEdit> Ziel;
    TSchliessen Schliessen = TSchliessen::Keine;
    // Opened in place of the word processor (cleared by every opening).
    bool WordDokument = false;
    // The address a letter is written to (cleared by every opening): its fields are filled
    // wherever they stand when the letter is printed.
    std::optional<TAdresseDef> Empfaenger;
    // What printing and the preview put on paper: the document, with the letter's fields filled.
    std::unique_ptr<QTextDocument> Druckfassung() const;

    // The close steps ("Vorlage übernehmen ?" / "Serienbrief übernehmen ?"); false when the
    // document was to be kept and could not be saved.
    bool VorlageSchliessen();
    bool SerienbriefSchliessen();
    bool MailtextSchliessen();
    bool ExportvorlageSchliessen();

    // A text template as Windows-1252 plain text; the document keeps the file's name.
    bool TextvorlageLaden(const QString &datei);
    // A letter filled from its template is a document of its own: saving asks for a name.
    void VorlageLoesen();

    // Serial letters: the file is loaded once, every letter is a filled copy of it, all letters
    // of a run go into one print job. Vorbereiten is false when the file cannot be read.
    bool SerienbriefVorbereiten(const QString &datei);
    void BriefFelderErsetzen();   // the letter fields in the print copy; nothing without one
    bool SerienbriefDrucken(QPrinter &drucker, int kopien, bool sortieren);
    void SerienbriefBeenden();
    QTextDocument *Druckkopie() const { return m_kopie; }

    bool DokumentLaden(const QString &datei);
    bool DokumentSpeichern(const QString &datei);
    void PlatzhalterEinfuegen(const QString &platzhalter);

    // A web address before the caret becomes a link (typed Tab, Enter, blank, "," or ";").
    bool LinkBilden();
    // The link target of the selection (or the word at the caret) read and written; an empty
    // target removes the link.
    bool LinkBearbeiten();
    // A font name from the list and a whole size are applied; anything else beeps.
    bool SchriftUebernehmen(const QString &name);
    bool GroesseUebernehmen(const QString &groesse);
    int Pieptoene = 0;
    void TabelleEinfuegen(int zeilen, int spalten);
    // An unreadable picture gives a notice.
    bool BildEinfuegen(const QString &datei);

    QTextEdit *Editor;
    TLineal *Lineal;
    // The ruler's margins from the page set-up (millimetres / 10).
    void LinealAusSeite();
    QAction *ASpeichern = nullptr, *ASpeichernUnter = nullptr;
    QFontComboBox *CSchrift;
    QComboBox *CGroesse;
    QString HtmlDatei;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void titelSetzen();
    void werkzeugeAnlegen(QMenu *einfuegen, QToolBar *leiste);
    void piepen();
    QPrinter *seite();
    QPrinter *m_seite = nullptr;
    // "Vorlage übernehmen ?", then the save dialog (or, zielDirekt, the target field's file).
    bool vorlageUebernehmen(bool zielDirekt, const QString &ordner, const QString &filter, const QString &vorschlag);
    void seiteDrucken(QPainter &p, QTextDocument &d, int seite, const QRectF &flaeche);
    QString m_titel, m_datei;
    QTextDocument *m_kopie = nullptr;
    QByteArray m_serienbrief;   // the serial letter as the editor holds it (HTML)
    QPainter *m_druck = nullptr;
    bool m_bereit = false;
    int m_gedruckt = 0;
};

// The editor when it exists and is shown (the placeholder picker types into it), else null.
TRichtext *RichtextOffen();

// The program-wide editor, created on first use.
TRichtext &Richtext();

// The save dialog of the close steps (title, folder, filter) → file or empty. Tests install
// their own; empty = the system's dialog.
using SpeicherdialogFunktion = std::function<QString(const QString &titel, const QString &ordner, const QString &filter)>;
// The first extension of the filter is appended to a name without one.
void RichtextSpeicherdialogSetzen(SpeicherdialogFunktion f);

// Where a serial letter saved without a target field is recorded ([Formulare] "Serienbrief").
void SerienbriefEinstellungSetzen(std::function<void(const QString &datei)> f);
// The close steps' save dialog (title translated, group "Laufzeit"; `vorschlag`'s name in
// `ordner`) → file or empty; a name without extension gets the filter's first one.
QString SpeicherdialogZeigen(const QString &titel, const QString &ordner, const QString &filter, const QString &vorschlag = QString());
// A serial letter kept without a target field becomes the program's serial letter file.
void SerienbriefDateiSetzen(const QString &datei);
