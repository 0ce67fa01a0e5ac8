#pragma once
// "Bahnen definieren": edits the lane ranges ("Bahn 1 bis 4", "Bahn 1 und 2") of a bound
// combo box. The caller stores the list.
#include "foundation/ui/listeneditor.h"

#include <QString>

class QComboBox;
class QLineEdit;

// The range text of two lanes; empty when von is not below bis.
QString BahnbereichText(int von, int bis);
// The translated captions and hints of a list editor's buttons in the engine's list windows.
void ListenKnoepfeBeschriften(TListenEditor &e);

// The list editor over the combo box's entries; the panel edits the range as two lanes.
class TBahnVorwahl : public TListenEditor {
public:
    explicit TBahnVorwahl(QWidget *parent = nullptr);
    // Binds the combo box (and, as popup of a lane field, its edit) and rebuilds the list.
    void Binden(QComboBox *combo, QLineEdit *popupEdit = nullptr);
    void Aktivieren();

    // Ok of the panel; false when the lanes are refused (the field "Bahn" is focused).
    bool EditorOk();
    // The list into the combo box, its entry kept.
    void SchliessenClick() override;
    QStringList Eintraege() const;

    QLineEdit *EVon;
    QLineEdit *EBis;

protected:
    bool SpeicherBereit() const override { return true; }
    // The combo box is the storage: it takes the list on "Übernehmen" and "Schließen".
    QList<QStringList> Lesen() override;
    void Schreiben(const QStringList &) override {}
    void Entfernen(const QString &) override {}
    void PanelFuellen(const QStringList &zeile) override;
    QStringList PanelLesen() const override;
    int PanelPruefen(bool neu) override;
    bool UebernehmenMoeglich() const override { return true; }
    void Uebernehmen(const QStringList &zeile) override;

private:
    void comboFuellen(const QString &eintrag);
    QComboBox *m_combo = nullptr;
    QLineEdit *m_popup = nullptr;
};
