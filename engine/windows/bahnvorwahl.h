#pragma once
// "Bahnen definieren": edits the lane ranges ("Bahn 1 bis 4", "Bahn 1 und 2") of a bound
// combo box. The caller stores the list.
#include <QDialog>
#include <QString>

class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The range text of two lanes; empty when von is not below bis.
QString BahnbereichText(int von, int bis);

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

    QTableWidget *GridView;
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
