#pragma once
// The customisation dialog "Anpassen": which menu entries, menu-bar controls, tool buttons and
// control-centre categories the users other than ADMINISTRATOR see, the list columns, the
// window colours, the function keys, the fonts and the object sizes.
// The dialog works on copies; OK takes them over, writes the settings file and applies them.
#include "foundation/records.h"
#include "data/settings/einstellungen.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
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

// The nine lists of the list pages: tree node, page label, key prefix, list layout.
struct TAnpassenListe {
    const char *Knoten, *Label, *Prefix;
    int Layout;   // index of SpaltenLayouts
};
const std::vector<TAnpassenListe> &AnpassenListen();
// The column captions of list l (index into AnpassenListen), untranslated.
QStringList AnpassenListenSpalten(int l);
// A column row ticked (0 becomes 1, a value stays) or unticked (0).
qint32 SpalteAnhaken(qint32 wert, bool an);
// "rechtsbündig" for a column: negative or positive; a hidden column stays 0.
qint32 SpalteRechtsbuendig(qint32 wert, bool rechts);
// Validated field values: an empty font size or one below 8 gives 8, an object size below 100
// gives 100.
int SchriftgroesseGueltig(const QString &text);
int ObjektgroesseGueltig(const QString &text);

// The window colours of the colour page, in its order.
struct TFensterfarbe {
    const char *Label, *Schluessel;
    i32 *Wert;
};
const std::vector<TFensterfarbe> &Fensterfarben();
// The seven fonts (Tabelle, DialogTab, Dialog, Regie, Menu, Form, Status) and six object sizes
// (Schalter, Dialog, Hinweis, Bahnen, Form, Status) with their key prefixes.
struct TAnpassenSchrift {
    const char *Prefix;
    TFontDef *Wert;
};
const std::vector<TAnpassenSchrift> &AnpassenSchriften();
struct TAnpassenGroesse {
    const char *Schluessel;
    i32 *Wert;
};
const std::vector<TAnpassenGroesse> &AnpassenGroessen();

class TAnpassen : public QDialog {
public:
    explicit TAnpassen(QWidget *parent = nullptr);

    void FormActivate();
    // Shows the page of a tree node; the values of a font or size page are taken first.
    void KnotenGewaehlt(QTreeWidgetItem *knoten);
    // The menu or category page of a rights key ("MAdressen", "Kategorie", "KatWeb", …).
    void RechteSeiteZeigen(const QString &schluessel);
    // The list page of list l.
    void ListenSeiteZeigen(int l);
    // Mouse-down on a list row: remembered, "rechtsbündig" shows its sign.
    void ListenZeileGewaehlt(int zeile);
    void CBRechtsbuendigClick(bool rechts);
    // A font page (schrift >= 0), a size page (groesse >= 0) or both.
    void GroesseSeiteZeigen(int schrift, int groesse);
    // Validates the font and size fields and takes them into the working copy.
    void GroesseUebernehmen();
    // Colour panels: a drop gives panel `nach` the colour of `von`; a double click picks one.
    void FarbeUebertragen(int von, int nach);
    void FarbeWaehlen(int panel);
    qint32 Panelfarbe(int panel) const;
    void BtnOkClick();
    QTreeWidgetItem *Knoten(const QString &text) const;   // first node with that caption
    QTreeWidgetItem *Knoten(const QString &oben, const QString &text) const;   // below a node

    QTreeWidget *TreeView;
    QStackedWidget *Seiten;
    QWidget *PanelHinweis, *PanelMenue, *PanelSchalter, *PanelListen, *PanelTasten, *PanelHintergrund,
        *PanelGroesse;
    QPlainTextEdit *MHinweis;
    QLabel *LMenueHeader, *LMenue, *LListen, *LGroesse;
    QListWidget *CBMenue, *CBSchalter, *CBListen;
    QCheckBox *CBRechtsbuendig;
    std::array<QComboBox *, 14> CTaste{};   // 1..13
    std::array<QLabel *, 14> LTaste{};
    std::vector<QFrame *> PColor;           // in the order of Fensterfarben()
    QComboBox *CFontName, *CFontSize;
    QLineEdit *EObjektgroesse;
    QPushButton *BtnOk, *BtnAbbrechen;

    const TBenutzerrechte &Arbeitskopie() const { return m_rechte; }
    qint32 Spaltenwert(int l, int spalte) const { return m_spalten[static_cast<size_t>(l)][static_cast<size_t>(spalte)]; }
    const TFontDef &Schrift(int i) const { return m_schriften[static_cast<size_t>(i)]; }
    i32 Groesse(int i) const { return m_groessen[static_cast<size_t>(i)]; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void hinweisZeigen(const QStringList &zeilen);
    void menueZeileGeaendert(QListWidgetItem *zeile);
    void listenZeileGeaendert(QListWidgetItem *zeile);
    void panelFarbeSetzen(int panel, qint32 farbe);
    void schriftenAnwenden(const std::vector<TFontDef> &alt);
    TBenutzerrechte m_rechte;
    std::vector<std::array<qint32, 32>> m_spalten;   // per list, columns 1..31
    std::vector<TFontDef> m_schriften;
    std::vector<i32> m_groessen;
    QString m_schluessel;   // key the menu page is bound to
    int m_liste = -1;       // list the list page is bound to
    int m_listenZeile = -1;
    int m_schrift = -1, m_groesse = -1;   // what the size page shows
    bool m_fuellen = false;
    bool m_aktiviert = false;
    QPoint m_druck;
    int m_ziehPanel = -1;
};

// Registers the dialog with the dispatch (AnpassenDialogZeigen) and the command "MAnpassen",
// which opens it only for ADMINISTRATOR.
void AnpassenRegistrieren();
