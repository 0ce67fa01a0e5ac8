#pragma once
// "Bahnen definieren": edits the lane ranges ("Bahn 1 bis 4", "Bahn 1 und 2") of a bound
// combo box. The caller stores the list.
#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <functional>
#include <QString>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableView;
class TListenModell;

// The range text of two lanes; empty when von is not below bis.
QString BahnbereichText(int von, int bis);
// The selected rows of a list window's grid, ascending.
QList<int> MarkierteZeilen(QTableView *grid);

// The edit menu of the small list windows, in this order: Neu (Insert), Ausschneiden,
// Kopieren, Einfügen, Löschen (Del), Alles löschen, Ändern; the keys work on the grid.
struct TListenBefehle {
    std::function<void()> Neu, Ausschneiden, Kopieren, Einfuegen, Loeschen, AllesLoeschen, Aendern;
};
void ListenmenueAnlegen(QMenu *menue, QTableView *grid, const TListenBefehle &b);
// An entry added to that menu and its key to the grid.
QAction *ListenmenueEintrag(QMenu *menue, QTableView *grid, const QString &text, const QKeySequence &taste,
                            std::function<void()> befehl);
// Enables the entries by the grid's focused and selected rows and the clipboard flag.
void ListenmenueZustand(QMenu *menue, QTableView *grid, bool ablage);

class TBahnVorwahl : public QDialog {
public:
    explicit TBahnVorwahl(QWidget *parent = nullptr);
    // Binds the combo box (and, as popup of a lane field, its edit) and rebuilds the list.
    void Binden(QComboBox *combo, QLineEdit *popupEdit = nullptr);
    void Aktivieren();

    void Neu();
    void Aendern();
    // Ok of the editor; false when the lanes are refused (the field "Bahn" is focused).
    bool EditorOk();
    void EditorAbbrechen();
    void Loeschen();
    void AllesLoeschen();
    void Ausschneiden();
    void Kopieren();
    void Einfuegen();
    void Uebernehmen();
    void Schliessen();
    QStringList Eintraege() const;

    QTableView *GridView;
    TListenModell *Modell;
    QFrame *Editor;
    QLineEdit *EVon;
    QLineEdit *EBis;
    QPushButton *BtnNeu, *BtnAendern, *BtnLoeschen, *BtnUebernehmen, *BtnSchliessen;
    QMenu *Menue;

private:
    void editorOeffnen(const QString &text);
    void editorSchliessen();
    void menueZustand();
    QComboBox *m_combo = nullptr;
    QLineEdit *m_popup = nullptr;
    bool m_neu = false;
    bool m_ablage = false;
    QString m_ablageText;
};
