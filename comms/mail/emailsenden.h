#pragma once
// "eMail": the mail window. Completes the mail request and sends it by SMTP ("direkt
// versenden") or hands it to the default mail program ("Standardmailer"); placeholders are
// filled in a hidden copy of the body, so the visible text keeps them.
#include "comms/mail/emailauftrag.h"
#include "comms/mail/mailliste.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QTextDocument;
class QTimer;
class TDatenbank;
class TMailAnhangliste;
class TMailArchivAnsicht;
class TMailVersand;
class TMailWerkzeuge;
struct TMailDruckfelder;

class TEmailSenden : public QDialog {
    Q_OBJECT
public:
    explicit TEmailSenden(TDatenbank *db, QWidget *parent = nullptr);
    ~TEmailSenden() override;

    // Preparation before showing (run result cleared, fields from the settings and the request).
    void Vorbereiten();
    void BtnSendenClick();
    // The request to the default mail program: 1 handed over (the program sends it, not this
    // window), 2 failed, 0 nothing handed over. A stored mail is marked as handed over.
    int MapiSenden();
    void MailSpeichern(const QByteArray &text, bool uebergeben = false);
    // List mode for the mailing list `liste`: counters, hints and the first entry's fields.
    void ListeVorbereiten(const QString &liste, const QString &hinweis);
    // One step of a list run (500 ms): the next mail, or the close when all are sent.
    void TimerSendGo();
    bool Listenmodus() const { return m_listenmodus; }
    bool Serienmodus() const { return m_serienmodus; }
    int Gesendet() const { return m_gesendet; }

    // Run result: 0 nothing, 1 sent (SMTP), 2 failed, ErgebnisUebergeben handed to the mail program.
    static constexpr int ErgebnisUebergeben = 3;
    inline static const QString UebergebenText = QStringLiteral("Die Mail wurde an das Mailprogramm übergeben !");
    int Ergebnis() const { return m_ergebnis; }
    bool SendetGerade() const;
    QString Mailname;

    QLineEdit *EEmailVon, *EEmailAbsender, *EEmailBetreff, *EEmailAnhang;
    QComboBox *EEmailAdresse, *EEmailCC, *EEmailBCC, *EEmailListe;
    TMailAnhangliste *EEmailAnhangListe;
    QCheckBox *CBDirekt, *CBMapi, *CBEmailSave;
    QLabel *LHinweis1, *LHinweis2;
    QProgressBar *ProgressBar;
    QTextEdit *RichViewEdit;
    QStatusBar *StatusBar;
    QPushButton *BtnSenden, *BtnAbbrechen, *BtnAnhang, *BtnMailliste;
    QLabel *LAdressdaten;
    TMailWerkzeuge *Werkzeuge;
    TMailArchivAnsicht *Archiv;
    // "gesendete eMails": the archive over the address part, the editor read-only;
    // "eMail schreiben": back, the editor keeps the text last shown.
    void BtnMaillisteClick();
    void BtnEmailClick();
    bool ArchivGezeigt() const;
    QTimer *TimerSend;
    // The file dialog of "Datei suchen" → full path or empty; empty function: the system's dialog.
    std::function<QString()> Dateiwahl;

protected:
    void closeEvent(QCloseEvent *e) override;
    // keys the window does not take go to the main window's function keys
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;

private:
    void anhangSuchen();
    void adressbuchLaden();
    void adresseGewaehlt(int index);
    void listenmodusBeenden();
    // After a recipient was taken over: mail name, subject (through the placeholders, with the
    // fallbacks), list mode ended, the entry's mail text in the editor.
    void empfaengerUebernommen(const QString &name, const QString &mailtext);
    // The address book or the mailing lists as the drop-down of a field.
    void adressbuchAufklappen(QComboBox *feld);
    void listenAufklappen();
    void kopieGewaehlt(QComboBox *feld, int index);
    void smtpFertig(bool ok, const QString &fehler);
    void listeneintragZeigen(int i);
    void mailtextLaden(const QString &datei);
    // The hidden copy filled and sent: by SMTP on the worker, else to the default mail program.
    void einzelnSenden(const QString &titel, bool smtp);
    void serienSchritt();
    void schliessen();
    void bilderLoeschen();
    void knoepfe(bool an);
    TMailDruckfelder druckfelder() const;

    QWidget *m_adressteil;
    TDatenbank *m_db;
    TMailVersand *m_versand;
    int m_ergebnis = 0;
    bool m_schliessenErlaubt = true;
    QStringList m_bilder;
    QByteArray m_gefuellt;   // the filled body of the send under way, for the archive
    bool m_listenmodus = false;
    QList<TListenmail> m_plan;
    int m_zuSenden = 0, m_gesendet = 0;
    bool m_serienmodus = false;
    int m_naechsteZeile = 0;
};

// The program-wide mail window, created on first use over the program's database.
TEmailSenden &EmailSenden();
// The window prepared and shown modally; it sends and closes itself. `adresse` non-empty: the
// recipient a caller's mail button names.
void EmailFormularZeigen(const QString &adresse = QString());
// Serial mail to the ticked rows of the main data list: the request's sender, no attachments,
// the window shown modally in serial mode.
void SerienmailZeigen(const QString &absendername, const QString &absenderadresse);
// The request to the default mail program without the window (EmailStandard 2); 1 handed over.
int EmailProgrammSenden();
