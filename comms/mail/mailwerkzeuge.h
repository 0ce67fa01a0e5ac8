#pragma once
// The mail editor's tools: font name and size applied to the selection (the boxes follow the
// style at the caret), "Speichern Unter..." of the document in the editor's format and
// "Hintergrundfarbe..." of the mail window; typed web and mail addresses become links.
#include <QWidget>
#include <functional>

class QComboBox;
class QFontComboBox;
class QTextEdit;
class QToolButton;

class TMailWerkzeuge : public QWidget {
    Q_OBJECT
public:
    explicit TMailWerkzeuge(QTextEdit *editor, QWidget *parent = nullptr);

    // An unknown font name or a size that is no number of one to three digits beeps and
    // changes nothing.
    bool SchriftUebernehmen(const QString &name);
    bool GroesseUebernehmen(const QString &groesse);
    // The boxes show the style at the caret.
    void StilFolgen();
    // "Mailtext speichern" into the forms folder; an existing file only after "Datei überschreiben ?".
    bool SpeichernUnterClick();
    void HintergrundfarbeClick();
    // "Formularfeld einfügen": the placeholder picker aimed at the editor.
    void FormularfeldClick();
    int Pieptoene = 0;
    // Opens a clicked link (tests replace it); empty: the desktop's program.
    std::function<void(const QString &ziel)> LinkOeffnen;
    // The save dialog (tests replace it): title, start, filter -> file or empty.
    std::function<QString(const QString &titel, const QString &start, const QString &filter)> DateiWaehlen;

    QFontComboBox *CSchrift;
    QComboBox *CGroesse;
    QToolButton *BtnFormularfeld, *BtnSpeichernUnter, *BtnHintergrund, *BtnEmailDrucken, *BtnSeiteEinrichten;

protected:
    // Tab, Enter, blank, "," or ";" after a web or mail address make it a link; a click on a
    // link follows it.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void piepen();
    QTextEdit *m_editor;
};
