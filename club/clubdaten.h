#pragma once
// "Clubdaten - Anschrift": the clubs of the installation (table CLUB of the global database)
// with address, association, chairman and logo; saving creates a new club's database and can
// copy the standard club's database into it, deleting a club row can drop its database, and
// "Standard" makes the shown club the standard club after a login for it.
#include "club/adressbuch.h"
#include "club/feldbau.h"
#include "data/db/clubsatz.h"
#include "foundation/array1.h"
#include "foundation/port.h"
#include "foundation/ui/kindfenster.h"

#include <QPoint>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class TDatenbank;

// Card and label prints of the club window through the report layer ("Club.crd",
// "Clublabel.lbl"); the values come from the open club window (Clubfenster()).
class IClubdruck {
public:
    virtual ~IClubdruck() = default;
    virtual void Ausgeben(const QString &projekt, TAdressAusgabe wie, const QString &titel) = 0;
};
class TClubdruckFehlt : public IClubdruck {
public:
    void Ausgeben(const QString &, TAdressAusgabe, const QString &) override;
};
inline TPort<IClubdruck, TClubdruckFehlt> Clubdruck{"Clubdruck"};

class TClubdaten : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TClubdaten(TDatenbank *db, QWidget *parent = nullptr);
    ~TClubdaten() override;

    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    void ClubfelderLeeren();
    // The notice of the first missing one of number, short name and name 1; false then.
    bool ClubPruefen();
    // A stored row into the window, and the window's fields as a row.
    void ClubLesen(const TClubSatz &s);
    TClubSatz ClubSchreiben() const;
    // Check, overwrite question, for a new number the database questions, save; true when the
    // row was written.
    bool DatensatzSpeichern();
    // The data list's club row into the window (asks first when there are unsaved changes).
    void DatensatzLaden();
    // "neuer Club": asks to save changes first, then an empty window.
    void MClubNeuClick();
    // Asked for every club row the main window deletes.
    void ClubdatenbankLoeschen(const QString &nummer);
    // "Standard" ticked: after a login for the shown club it becomes the standard club;
    // otherwise the box unticks and nothing changes.
    void CBStandardClick();
    // The number field left after typing: "Standard" unticked, the number padded.
    void NummerVerlassen();
    void NummerSuchen();
    void KurznameSuchen();
    // "Clublogo...": the chosen picture becomes the logo (a bitmap as JPEG).
    void LogoWaehlen();
    feldbau::TFotoWahl LogoDateiWaehlen;   // replaces the picture dialog (tests)
    void LogoLoeschen();
    // BriefAdresse from the chairman's fields; the letter ("Brief") or fax ("Fax") template on it.
    void BriefAdresseSetzen();
    void BriefSchreiben(const QString &titel);
    // A mail to the address of the field, the standard club as sender.
    void EmailSenden(const QLineEdit *feld);
    // The dial and hang-up buttons of phone field k (1 phone, 2 chairman's phone, 3 mobile).
    void Waehlen(int k);
    void Auflegen(int k);
    // The web address in the desktop's browser (http and https only).
    void WebOeffnen();

    const QByteArray &Logo() const { return m_logo; }

    QString GeladeneNummer;
    QScrollArea *ScrollAnschrift;
    QLineEdit *EAdressnr, *EKurzname, *EName1, *EName2, *EStrasse, *EPlz, *EOrt, *EPostfach, *ELand, *EVerband, *ETel,
        *EFax, *EEmail, *EWeb;
    QLineEdit *EVorstVorname, *EVorstName, *EVorstStrasse, *EVorstPlz, *EVorstOrt, *EVorstTel, *EVorstMobil, *EVorstFax,
        *EVorstEmail;
    QComboBox *CBundesland, *CVorstAnrede;
    QCheckBox *CBStandard;
    QLabel *ImageClub;
    QToolButton *BtnAdressnr, *BtnKurzname, *BtnFax, *BtnEmail, *BtnWeb, *BtnBrief, *BtnVorstFax, *BtnVorstEmail;
    Array1<QToolButton *, 3> BtnWaehlen, BtnAuflegen;
    QAction *MClubNeu, *MClubSpeichern, *MClublogo, *MLogoLoeschen;

protected:
    bool Speichern() override { return DatensatzSpeichern(); }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void seiteBauen();
    void menuesBauen();
    void listeZeigen();
    bool gesucht(const QString &spalte, const QString &wert);
    bool anmeldungPruefen(const QString &kurzname);
    QLineEdit *telefonfeld(int k) const;

    TDatenbank *m_db;
    QByteArray m_logo;
    bool m_fuellen = false;   // fields being filled by the program: no changed flag
    QPoint m_druckPunkt;
    bool m_ziehBereit = false;
};

// The factory of the club kind of the main window's child area.
void ClubdatenRegistrieren(TDatenbank *db);
// The open club window, nullptr while none.
TClubdaten *Clubfenster();
