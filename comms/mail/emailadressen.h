#pragma once
// "eMail Adressen": the mail address book (table MAILADRESSE) on the list editor of the club
// lists; opened from the main menu or as the drop-down of a mail field.
#include "club/auswahlliste.h"

#include <QPointer>

class QToolButton;

class TEmailAdressen : public TAuswahlliste {
    Q_OBJECT
public:
    explicit TEmailAdressen(QWidget *parent = nullptr);

    // What "Übernehmen" writes into the target: the address, the address appended with ";",
    // or the entry's name.
    enum class TModus { Adresse, Anhaengen, Name };
    QPointer<QLineEdit> Zielfeld;
    QPointer<QLineEdit> Betreffziel;   // receives the entry's subject when set
    TModus Modus = TModus::Adresse;
    // After a take-over: the chosen entry's name and mail text file.
    QString GewaehlterName, GewaehlterMailtext;
    bool Uebernommen = false;

    // Lookups by the entry's exact name; empty when the entry or the table is missing. The
    // subject falls back to "VorwEmailBetreff".
    QString AdresseLesen(const QString &name) const;
    QString BetreffLesen(const QString &name) const;
    QString MailtextLesen(const QString &name) const;

    // The two buttons of the mail text: choose a file, edit the text.
    void MailtextWaehlenClick();
    void MailtextBearbeitenClick();
    void BetreffPlatzhalterClick();
    // The name field's button: empties the field when the name is stored already.
    void NameClick();

    QLineEdit *EName, *EAdresse, *EBetreff, *EMailtext;
    QToolButton *BtnName, *BtnBetreff, *BtnMailtextWaehlen, *BtnMailtextBearbeiten;

protected:
    void hideEvent(QHideEvent *e) override;
    int PanelPruefen(bool neu) override;
    void Uebernehmen(const QStringList &zeile) override;
    void DialogDoppelklick() override { AendernClick(); }
};

// The file types a mail text is chosen from.
QString MailtextFilter();

// The table and its list columns (name is the key).
TListenTabelle MailadressenTabelle();
// The program's address book, created on first use.
TEmailAdressen &EmailAdressen();
// The address book as the drop-down of a field that takes an entry's name; true when one was taken.
bool AdressbuchNameWaehlen(QLineEdit *ziel);
// The address book on its own from the main window: no target, shown modally.
void EmailAdressenZeigen();
// The translation texts of the mail windows (address book, mailing lists, mail window).
void MailTexteAnmelden();
// Closes the placeholder picker when it is open.
void PlatzhalterauswahlSchliessen();
