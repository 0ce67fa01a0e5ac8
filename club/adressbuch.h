#pragma once
// The address book window: one address of ADRESSEN in the views "Anschrift" and "Spielerdaten"
// (the bank fields are held and written but never shown), the whole table in the main window's
// data list below, filtered by kind or by the window's fields; new, load, save with its checks,
// the training presets and photo of a player, and mail to the shown or the ticked addresses.
#include "club/kindausgabe.h"
#include "data/db/adressen.h"
#include "foundation/array1.h"
#include "foundation/port.h"
#include "foundation/ui/kindfenster.h"

#include <QByteArray>
#include <QMap>
#include <QPoint>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TDatenbank;

// What the window needs of the main window's data list beyond the list itself.
class IAdressbuchRahmen {
public:
    virtual ~IAdressbuchRahmen() = default;
    // The main window's "Speichern und weiter" entry.
    virtual bool SpeichernWeiter() = 0;
    virtual void SpeichernWeiterSetzen(bool an) = 0;
    // The list moves to the next ticked row and lets the window load it; false at the end.
    virtual bool NaechsteMarkierung() = 0;
};
class TAdressbuchRahmenFehlt : public IAdressbuchRahmen {
public:
    bool SpeichernWeiter() override { return false; }
    void SpeichernWeiterSetzen(bool) override {}
    bool NaechsteMarkierung() override { return false; }
};
inline TPort<IAdressbuchRahmen, TAdressbuchRahmenFehlt> AdressbuchRahmen{"AdressbuchRahmen"};

// A mail job of the address window for the installed mail services.
struct TAdressMail {
    QString Absendername, Absenderadresse;
    QString An, Bcc;
    bool Serienmail = false;   // one mail to each ticked row of the data list
    bool Mailtext = false;     // the current mail text file becomes the body
};
class IAdressMail {
public:
    virtual ~IAdressMail() = default;
    virtual void Senden(const TAdressMail &auftrag) = 0;
};
class TAdressMailFehlt : public IAdressMail {
public:
    void Senden(const TAdressMail &auftrag) override;
};
inline TPort<IAdressMail, TAdressMailFehlt> AdressMail{"AdressMail"};

// Card, label and serial prints of the address window through the report layer.
class IAdressdruck {
public:
    virtual ~IAdressdruck() = default;
    // `formularart` "Adresse", "Adresslabel", "AlleAdresslabel" or "AlleAdressen"; `projekt` a
    // file of the forms folder; the values come from the address window (Adressfenster()) and,
    // for the serial kinds, from the ticked rows of the data list.
    virtual void Ausgeben(const QString &formularart, const QString &projekt, TAdressAusgabe wie,
                          const QString &titel) = 0;
};
class TAdressdruckFehlt : public IAdressdruck {
public:
    void Ausgeben(const QString &, const QString &, TAdressAusgabe, const QString &) override;
};
inline TPort<IAdressdruck, TAdressdruckFehlt> Adressdruck{"Adressdruck"};

class TAdressen : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TAdressen(TDatenbank *db, QWidget *parent = nullptr);
    ~TAdressen() override;

    // TKindFensterBasis
    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    void AdressfelderLeeren();
    void AdressartFiltern(const QString &adressart);
    void AdresseNeu();
    // The data list's current row into the window (asks first when there are unsaved changes).
    void DatensatzLaden();
    // Numbering, short name, checks, overwrite question, save; true when the row was written.
    bool DatensatzSpeichern();
    void FilterKlick();
    void KurznameErzeugen();
    // The search buttons of number, short name and pass number.
    void NummerSuchen();
    void KurznameSuchen();
    void SpielerSuchen();
    void SatzWaehlen(int satz);
    // "Spielerfoto...": the chosen picture becomes the photo (a bitmap as JPEG); a missing file
    // changes nothing.
    void FotoWaehlen();
    // Replaces the picture dialog (tests): start folder, filters, chosen filter in/out -> file.
    std::function<QString(const QString &ordner, const QString &filter, QString &gewaehlt)> FotoDateiWaehlen;
    void FotoLoeschen();
    // BriefAdresse from the shown address; the letter ("Brief") or fax ("Fax") template on it.
    void BriefAdresseSetzen();
    void BriefSchreiben(const QString &titel);
    void EmailSenden();
    // The dial and hang-up buttons of the phone (1) and mobile (2) fields swap on each click;
    // an empty field leaves them as they are.
    void Waehlen(int k);
    void Auflegen(int k);
    // "eMail..." of the print menu: the club as sender without presets, the mail text as body.
    void EmailMitMailtext();
    void EmailMitBcc();
    void Serienmail();

    // The window's fields as a row, and a row into the fields.
    TAdressSatz Felder() const;
    void FelderSetzen(const TAdressSatz &s);
    QString Adressnummer() const { return m_nummer; }   // of the address shown, empty: new
    const QByteArray &Foto() const { return m_foto; }

    QScrollArea *ScrollAdresse, *ScrollSpieler;
    // Anschrift
    QLineEdit *EAdressnr, *EKurzname, *EAdressgruppe, *ETitel, *EVorname, *EName, *EStrasse, *EPlz, *EOrt, *ELand,
        *ETel, *EMobil, *EFax, *EEmail, *EFilter;
    QToolButton *BtnAdressnrSuchen, *BtnKurznameSuchen, *BtnKurzname, *BtnAdressgruppe, *BtnBrief, *BtnFax, *BtnEmail,
        *BtnFilter;
    QLabel *LGruppenname, *LAdressart;
    // the captions "Adressgruppe:", "Telefon:", "Mobil:", "Fax:", "eMail:": rows of the data list
    // dropped on them load
    QLabel *LAdressgruppe, *LTel, *LMobil, *LFax, *LEmail;
    QCheckBox *CBFavoriten;
    QComboBox *CAnrede;
    QPlainTextEdit *MemoBemerkung;
    QPushButton *BtnLabel, *BtnSpielerdaten;
    Array1<QToolButton *, 2> BtnWaehlen, BtnAuflegen;
    // Spielerdaten
    QLabel *LSpielername, *ImageSpieler;
    QLineEdit *ENation, *EVereinsnr, *EVerband, *EPassnr, *EGebdatum, *EKey;
    QComboBox *CGruppe, *CKlasse, *CMannschaft, *CVerein, *CTrainingvorw;
    QToolButton *BtnPassnrSuchen, *BtnVerein, *BtnGruppe, *BtnKlasse, *BtnMannschaft;
    QToolButton *BtnAnrede;
    QPushButton *BtnSpielerkarte, *BtnMitgliederkarte;
    QToolButton *BtnTrainingvorw;   // the programme editor on CTrainingvorw
    void SpielerkarteZeigen();
    // The pick-list editor for a box of the window ("Anrede", "Gruppe", ...), "Übernehmen" shown.
    void WerteZeigen(const QString &art, QComboBox *ziel);
    QPlainTextEdit *MemoSpieler;
    Array1<QPushButton *, 4> PanelSatz;
    QPushButton *BtnAdressdaten;
    // Bankverbindung (held, never shown)
    QLineEdit *EBank, *EBlz, *EKonto, *EIban, *EBic;

    QAction *MAdresseNeu, *MAdresseSpeichern, *MAnschrift, *MSpielerdaten, *MFoto, *MFotoLoeschen;
    QAction *MEmail, *MSerienmail, *MEmailBcc, *MDeckblatt, *MMailtext, *MSerienbrief, *MSerienbriefVorlage;

    int AktSatz = 1;
    TTrainingsvorwahl Trainingsvorwahl;

protected:
    bool Speichern() override { return DatensatzSpeichern(); }
    // The number field is dragged into the data list (the list stores the address); a click on
    // the photo chooses one.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void anschriftBauen();
    void spielerseiteBauen();
    void menuesBauen();
    void trainingsvorwahlZeigen();
    void gruppeGewaehlt();
    void listeOeffnen(const QString &nummer);
    bool gesucht(const QString &spalte, const QString &wert);
    TAdressMail absender(bool mitVorgaben) const;
    QStringList angehakteAdressen() const;

    TDatenbank *m_db;
    void adresseLeeren();   // a new empty address with the next number
    QString m_nummer;
    QByteArray m_foto;
    bool m_fuellen = false;   // fields being filled by the program: no changed flag
    bool m_filterAn = false;
    QPoint m_nummerDruck;          // where the left button went down on the number field
    bool m_nummerZiehen = false;   // it is still held
    QMap<QString, QLineEdit *> m_zeilen;
    QMap<QString, QComboBox *> m_auswahl;
};

// The address table as the data list shows it (layout "Adressen").
struct TDatenlistenInhalt;
TDatenlistenInhalt AdressenListe();

// The factory of the address kind of the main window's child area.
void AdressenRegistrieren(TDatenbank *db);
// The open address window, nullptr while none.
TAdressen *Adressfenster();
