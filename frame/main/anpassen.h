#pragma once
// The customisation dialog "Anpassen": which menu entries, menu-bar controls, tool buttons and
// control-centre categories the users other than ADMINISTRATOR see, and the function keys.
// The dialog works on copies; OK takes them over, writes the settings file and applies them.
#include "frame/settings/einstellungen.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Sets or clears bit i; the other bits (also those beyond the entry count) stay.
void RechteBitSetzen(i32 &maske, int i, bool an);
// A key choice taken over: the text, shift 4 for "Strg" and 2 for "Alt"; a text without a key
// name keeps the previous key code.
TFunktionstaste FunktionstasteNeu(const TFunktionstaste &alt, const QString &text);
// The choices of function key n (1..13).
QStringList FunktionstastenAuswahl(int n);
// The rows of a menu or category page: entry captions (separators "---", menu-bar dividers "|").
QStringList RechteZeilen(const QString &schluessel);

class TAnpassen : public QDialog {
public:
    explicit TAnpassen(QWidget *parent = nullptr);

    void FormActivate();
    // Shows the page of a tree node.
    void KnotenGewaehlt(QTreeWidgetItem *knoten);
    // The menu or category page of a rights key ("MAdressen", "Kategorie", "KatWeb", …).
    void RechteSeiteZeigen(const QString &schluessel);
    void BtnOkClick();
    QTreeWidgetItem *Knoten(const QString &text) const;   // first node with that caption

    QTreeWidget *TreeView;
    QStackedWidget *Seiten;
    QWidget *PanelHinweis, *PanelMenue, *PanelSchalter, *PanelTasten;
    QPlainTextEdit *MHinweis;
    QLabel *LMenueHeader, *LMenue;
    QListWidget *CBMenue, *CBSchalter;
    std::array<QComboBox *, 14> CTaste{};   // 1..13
    std::array<QLabel *, 14> LTaste{};
    QPushButton *BtnOk, *BtnAbbrechen;

    const TBenutzerrechte &Arbeitskopie() const { return m_rechte; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void hinweisZeigen(const QStringList &zeilen);
    void menueZeileGeaendert(QListWidgetItem *zeile);
    TBenutzerrechte m_rechte;
    QString m_schluessel;   // key the menu page is bound to
    bool m_fuellen = false;
    bool m_aktiviert = false;
};

// Registers the dialog with the dispatch (AnpassenDialogZeigen) and the command "MAnpassen",
// which opens it only for ADMINISTRATOR.
void AnpassenRegistrieren();
