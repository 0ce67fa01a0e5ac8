#pragma once
// The six pages of the web options, each with its controls; the interval and mode boxes act
// as a choice of one, and each box enables what depends on it.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A page with its heading; controls go into its form.
class TWebSeite : public QWidget {
public:
    TWebSeite(const QString &name, const QString &ueberschrift);

protected:
    class QVBoxLayout *m_spalte;
    class QFormLayout *gruppe(const QString &titel);
};

// The interval choice of an update code: "nach einer Zeitspanne von" with its minutes,
// "nach einem Satz", "bei Spielerwechsel".
struct TIntervallWahl {
    QCheckBox *Ein = nullptr, *Zeit = nullptr, *Satz = nullptr, *Wechsel = nullptr;
    QLineEdit *Minuten = nullptr;
    QLabel *Einheit = nullptr;

    // Checked boxes and the minutes field for code c.
    void Zeigen(qint32 c);
    // The code; minutes that are no number give `ersatz`.
    qint32 Code(qint32 ersatz) const;
    // The main box enables or (unchecked) clears the three; the minutes follow their box.
    void Abhaengige(const QList<QWidget *> &weitere = {});
};

class TSeiteWebserver : public TWebSeite {
public:
    TSeiteWebserver();
    QLineEdit *EFtpHost, *EFtpPort, *EFtpKennung, *EFtpPasswort, *EFtpPfad;
    QPushButton *BtnFtpStandard, *BtnFtpEinstellungen, *BtnFtpServer, *EBtnFtpPfad;
    QLineEdit *EMySQLHost, *EMySQLDatenbank, *EMySQLBenutzer, *EMySQLPasswort;
};

class TSeiteWebsiteLive : public TWebSeite {
public:
    TSeiteWebsiteLive();
    TIntervallWahl Intervall;
    QCheckBox *CBWebUpdateJava, *CBWebUpdateMySQL, *CBWebUpdateHtml;
    QLineEdit *EWebUpdateLayout, *EWebUpdateAdresse, *EWebUpdatePfad;
    QPushButton *BtnWebUpdateLayout, *EBtnWebUpdateLayout, *EBtnWebUpdateAdresse, *EBtnWebUpdatePfad, *BtnSiteErstellen, *BtnUpdateSenden, *BtnWebseiteBetrachten, *BtnHilfe;

    // Mode 1-3 checked when the code is not 0.
    void ModusZeigen(qint32 c, qint32 modus);
    // The last checked box's mode, else `bisher`.
    qint32 Modus(qint32 bisher) const;
    // Address with MySQL, layout with HTML.
    void ModusAbhaengige();
};

class TSeiteLiveticker : public TWebSeite {
public:
    TSeiteLiveticker();
    QLineEdit *ELivetickerVerband, *ELivetickerLand, *ELivetickerBezirk, *ELivetickerClub, *ELivetickerWettk,
        *ELivetickerPasswort;
    TIntervallWahl Intervall;
    QPushButton *BtnLivetickerSenden, *BtnLivetickerAufnehmen, *BtnLivetickerBetrachten, *BtnLivetickerLoeschen;
    // Enabled only while the club reads "TOP"; emptied when disabled.
    void ClubChange();
    // The unit label: "Sekunden" from 20 on, else "Minuten".
    void IntervChange();
};

class TSeiteErgebnisdienst : public TWebSeite {
public:
    TSeiteErgebnisdienst();
    QCheckBox *CBWebergebnisPost, *CBWebergebnisSeite;
    QLineEdit *EWebergebnisListe, *EWebergebnisAdresse, *EWebergebnisSeite;
    QPushButton *BtnWebergebnisListe;   // the pick list "Ergebnisgruppe"
    QPushButton *EBtnWebergebnisListe;  // the field map of that group
    QPushButton *EBtnWebergebnisSeite, *BtnWebergebnisSenden, *BtnDumpSpeichern;
    // The post box enables the field list, "Webseite aufrufen" the page field.
    void Abhaengige();
};

class TSeiteSpielbericht : public TWebSeite {
public:
    TSeiteSpielbericht();
    QLineEdit *EWebberichtLayout, *EWebberichtPfad, *EWebberichtDatei;
    QCheckBox *CBJpeg, *CBPdf;
    QPushButton *BtnWebberichtLayout, *EBtnWebberichtLayout, *EBtnWebberichtPfad, *BtnBerichtSenden;
    // ".jpg" or ".pdf" by the checked box when the file name has no extension.
    void DateiExit();
};

class TSeiteSpielHolen : public TWebSeite {
public:
    TSeiteSpielHolen();
    QCheckBox *CBWebspielPost;
    QLineEdit *EWebspielListe, *EWebspielAdresse;
    QPushButton *BtnWebspielListe;      // the pick list "Webdatengruppe"
    QPushButton *EBtnWebspielListe;     // the field map of that group
    QPushButton *BtnWebspielHolen;
};

// Check boxes that act as a choice of one: a click leaves only the clicked box checked.
void EinerAusGruppe(const QList<QCheckBox *> &gruppe);
