#pragma once
// "Adressgruppen": the address groups (table ADRESSGRUPPE) with their kinds; the drop-down of
// the group fields of other windows.
#include "club/auswahlliste.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

// One column of a group by its number; empty when the table, the column or the group is missing.
QString AdressgruppeFeldLesen(TDatenbank &db, const QString &nummer, const QString &spalte);

class TAdressgruppe : public TAuswahlliste {
    Q_OBJECT
public:
    explicit TAdressgruppe(QWidget *parent = nullptr);

    // Only groups whose kind contains this text are listed ("Spieler", or empty for all).
    QString Artfilter;
    // Popup targets, each possibly empty: the field that takes the number, a label that takes
    // the name, a label that takes the kind and a list that takes every group name.
    QPointer<QLineEdit> Zielfeld;
    QPointer<QLabel> NameLabel;
    QPointer<QLabel> ArtLabel;
    QPointer<QComboBox> Zielliste;

    QString FeldLesen(const QString &nummer, const QString &spalte) const;

    QLineEdit *EGruppennr, *EBezeichnung;
    QCheckBox *CBClubmitglied, *CBSpieler;
    QToolButton *BtnSuchen;
    void SuchenClick();

protected:
    QList<QStringList> Lesen() override;
    const TListenTabelle &Speichertabelle() const override { return m_speicher; }
    TListenEintrag Speicherzeile(const QStringList &zeile) const override;
    void NeuVorbereiten() override;
    void PanelFuellen(const QStringList &zeile) override;
    QStringList PanelLesen() const override;
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;
    void DialogDoppelklick() override { AendernClick(); }

private:
    TListenTabelle m_speicher;
};

// The kind text of the two flags: "Clubmitglied", "Spieler", both joined by ", ", or one blank.
QString AdressartText(bool clubmitglied, bool spieler);

extern TAdressgruppe *Adressgruppe;
void AdressgruppeAnlegen(QWidget *eltern);
