#pragma once
// "Faxadressen": the fax address list (table FAXADRESSE) with its cover sheets; the drop-down of
// the fax fields of other windows.
#include "club/auswahlliste.h"

#include <QPointer>

class QComboBox;
class QToolButton;

// The cover-sheet file stored for a fax address (exact match); empty when the table is missing,
// the database is not connected or the address is not stored.
QString FaxDeckblattSuchen(TDatenbank &db, const QString &adresse);

class TFaxAdresse : public TAuswahlliste {
    Q_OBJECT
public:
    explicit TFaxAdresse(QWidget *parent = nullptr);

    // Popup targets, each possibly empty: the field that takes the address, an address edit
    // and a list that takes every fax number with the chosen one as its text.
    QPointer<QLineEdit> Zielfeld;
    QPointer<QLineEdit> AdressEdit;
    QPointer<QComboBox> Zielliste;

    QString DeckblattSuchen(const QString &adresse) const;

    // The two buttons of "Deckblatt:": choose a file, edit the cover sheet.
    void DeckblattWaehlenClick();
    void DeckblattBearbeitenClick();

    QLineEdit *EAdresse, *EFaxnr, *EAbsender, *EDeckblatt;
    QToolButton *BtnDeckblattWaehlen, *BtnDeckblattBearbeiten;

protected:
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;
};

// The program's fax address list, created at start-up.
extern TFaxAdresse *FaxAdresse;
void FaxAdresseAnlegen(QWidget *eltern);
void FaxAdresseFreigeben();
// Shows the list as the drop-down of the field, whose text becomes the chosen address.
void FaxAdresseAufklappen(QLineEdit *ziel);
// Installs the drop-down behind the options' fax field.
void FaxAdresseAnmelden();
