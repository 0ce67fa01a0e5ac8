#pragma once
// "Mannschaften": the teams of the current individual competition in the list editor. Row i
// keeps the number of team i + 1 while the dialog is open, so a sorted list acts on the right
// team. A caller that picks a team sets its targets before every opening.
#include "foundation/ui/listeneditor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
struct TWettkDef;

class TMannschaften : public TListenEditor {
    Q_OBJECT
public:
    explicit TMannschaften(QWidget *parent = nullptr);

    // Activation: the pick lists, the list from the slot, "Neu" only below 64 teams.
    void FormActivate();
    // Pick mode: "Übernehmen" visible.
    void AuswahlmodusSetzen(bool auswahl);
    void MannschaftNeuClick();
    void MannschaftEinfuegenClick();
    void MannschaftLoeschenClick();
    void MannschaftenLoeschenClick();
    void MannschaftAusschneidenClick();
    // Team number of a list row; 0 outside.
    int Teamnummer(int zeile) const;

    QPointer<QLineEdit> ZielName;     // the caller's team field
    QPointer<QComboBox> ZielAuswahl;  // a caller's choice of team names
    int ZielStarter = 0;              // starter (record index) put into the chosen team; 0 none
    // Redraws a starter whose team name was cleared (by list position).
    std::function<void(int)> StarterAnzeigen;

    QComboBox *CName, *CNation, *CGruppe;
    QCheckBox *CBWertung;

protected:
    bool SpeicherBereit() const override;
    QList<QStringList> Lesen() override;
    void Schreiben(const QStringList &zeile) override;
    void Entfernen(const QString &schluessel) override;
    void NeuVorbereiten() override;
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;
    void showEvent(QShowEvent *e) override;

private:
    TWettkDef *slot() const;
    int MannschaftSpieler_() const;   // the competition's counting players
    // Removes the team of list row r (asking about members); renumbers the rows behind it.
    bool zeileEntfernen(int r);
    bool m_aktiviert = false;
};
