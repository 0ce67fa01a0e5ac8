#pragma once
// "Schreiben": the built-in rich-text editor for letters, templates and serial letters. Its
// ".rvf" documents are rich text of our own (HTML); RTF content is read as well.
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QComboBox;
class QFontComboBox;
class QLineEdit;
class QTextEdit;

class TRichtext : public QMainWindow {
    Q_OBJECT
public:
    enum class TSchliessen { Keine, Vorlage, Serienbrief };

    explicit TRichtext(QWidget *parent = nullptr);

    // Shows the window with the caption and loads the file when it is ".rvf" or ".html";
    // any other or a missing file gives an empty document. Target and close step are cleared.
    void TextOeffnen(const QString &datei, const QString &titel);
    // Set by the caller after opening.
    QPointer<QLineEdit> Ziel;
    TSchliessen Schliessen = TSchliessen::Keine;

    // The close steps ("Vorlage übernehmen ?" / "Serienbrief übernehmen ?"); false when the
    // document was to be kept and could not be saved.
    bool VorlageSchliessen();
    bool SerienbriefSchliessen();

    bool DokumentLaden(const QString &datei);
    bool DokumentSpeichern(const QString &datei);
    void PlatzhalterEinfuegen(const QString &platzhalter);

    QTextEdit *Editor;
    QFontComboBox *CSchrift;
    QComboBox *CGroesse;
    QString HtmlDatei;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void titelSetzen();
    QString m_titel, m_datei;
};

// The program-wide editor, created on first use.
TRichtext &Richtext();

// The save dialog of the close steps (title, folder, filter) → file or empty. Tests install
// their own; empty = the system's dialog.
using SpeicherdialogFunktion = std::function<QString(const QString &titel, const QString &ordner, const QString &filter)>;
void RichtextSpeicherdialogSetzen(SpeicherdialogFunktion f);

// Where a serial letter saved without a target field is recorded ([Formulare] "Serienbrief").
void SerienbriefEinstellungSetzen(std::function<void(const QString &datei)> f);
