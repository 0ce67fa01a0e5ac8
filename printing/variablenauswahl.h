#pragma once
// "Variablenauswahl": the template placeholders as a tree read from "Variablenauswahl.txt";
// "Übernehmen" puts the chosen one into the target the opener set.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TVariablenauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TVariablenauswahl(QWidget *parent = nullptr);

    // Reads the tree (the file's lines); false with the reason when a line lies more than one
    // level deeper than the one before (the nodes read so far stay).
    bool BaumLaden(const QStringList &zeilen, QString &fehler);
    // The program folder's file; a missing file leaves the tree empty.
    void FormCreate();
    // Leaves, groups, teams and players get their icons.
    void SymboleSetzen();

    // Targets, each empty when not in use; the first one set receives the placeholder, in this
    // order. ZielTabelle takes the identifier form (without "<" and ">"). With none set, the
    // document open in the built-in editor receives it (the main menu's picker).
    std::function<void(const QString &bezeichner)> ZielTabelle;
    // The editor of the text template the picker was shown for, while it is shown.
    QPointer<QTextEdit> ZielVorlage;
    // A spreadsheet template open on the desktop: the placeholder goes to the clipboard.
    bool ZielZwischenablage = false;
    QLineEdit *ZielEdit = nullptr;
    QTextEdit *ZielRichText = nullptr;
    void ZieleLoeschen();

    QString PlatzhalterBilden() const;
    void BtnUebernehmenClick();

    // Whenever the picker becomes active the template open in place of the word processor
    // comes up behind it; closing the picker activates that template.
    void FormActivate();
    void FormClose();

    // Shown for the template editing in `eltern`: when it was hidden, the targets are cleared
    // and the current parent window is kept; ElternZurueck gives that parent back and closes.
    void VorlageZeigen(QWidget *eltern);
    void ElternZurueck();

    QTreeWidget *TreeVariablen;
    QPushButton *BtnUebernehmen, *BtnSchliessen;

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void elternSetzen(QWidget *eltern);
    QPointer<QWidget> m_vorherigeEltern;
    bool m_elternGemerkt = false;
};

// The program-wide picker; the start-up creates it, which reads its tree.
TVariablenauswahl &Variablenauswahl();
// The picker when it exists and is shown, else null.
TVariablenauswahl *VariablenauswahlOffen();
// Shows the picker without blocking for a one-line edit box as its target.
void VariablenauswahlFuerEdit(QLineEdit *ziel);
