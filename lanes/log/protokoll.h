#pragma once
// The lane log: the recording file of the run and the rows of the log window. The receive and
// transmit steps of the lane bus decide whether a frame is logged and hand it here; this side
// sends it to the file and the window as the settings say.
#include "lanes/bus/bahnbus.h"
#include "lanes/log/protokollzeilen.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include "foundation/port.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class TProtokollModell;

// A mail as the log hands it to the mail sender.
struct TProtokollMail {
    QString Von;
    QString Absender;
    QStringList An;
    QString Betreff;
    QStringList Text;
    QStringList Anhaenge;
};
// The program's mail sending; the log's send button stays disabled until one is installed.
class IProtokollMailer {
public:
    virtual ~IProtokollMailer() = default;
    // With `direkt` the mail goes out at once, otherwise the mail dialog is shown.
    virtual bool Senden(const TProtokollMail &mail, bool direkt) = 0;
};

class TProtokollMailerFehlt : public IProtokollMailer {
public:
    bool Senden(const TProtokollMail &mail, bool direkt) override;
};

inline TPort<IProtokollMailer, TProtokollMailerFehlt> ProtokollMailer{"ProtokollMailer"};

class TProtokollAufzeichnung : public IBahnProtokoll {
public:
    TProtokollAufzeichnung() = default;
    ~TProtokollAufzeichnung() override;

    // Creates "CAN yyyy_mm_dd_hh_nn_ss.dat" empty in the folder and keeps it open for appending
    // (each line written through at once);
    // false (with a German reason) when it cannot be created.
    bool DateiOeffnen(const QString &ordner, QString &fehler);
    void DateiSchliessen();
    bool DateiOffen() const { return m_datei != nullptr; }
    QString Dateipfad() const { return m_datei ? m_datei->fileName() : QString(); }
    // The open file emptied, still open for appending; false with a German reason.
    bool DateiLeeren(QString &fehler);
    // One text line (a marker) into the open file; false with a German reason.
    bool ZeileSchreiben(const QString &text, QString &fehler);
    // An existing file opened again for appending (after it was mailed).
    bool DateiWiederOeffnen(const QString &pfad, QString &fehler);

    // A failed append to the file is shown once, until the file is opened anew or emptied; the
    // lines written before stay.
    void NachrichtSchreiben(const QString &text, const TBahnNachricht &rahmen);   // file
    void NachrichtEintragen(const QString &text, const TBahnNachricht &rahmen);   // window
    void TextEintragen(const QString &text);                                      // window
    // An event line of the engines: to the file with CANAufzeichnen and CANDatei, to the
    // window with CANAufzeichnen and the window switch.
    void EreignisProtokollieren(const QString &text);

    // Called by the lane bus after its own checks.
    void NachrichtProtokollieren(const QString &text, const TBahnNachricht &rahmen) override;
    void TextProtokollieren(const QString &text) override;

    bool Gestoppt = false;
    QList<TProtokollZeile> Zeilen;
    std::function<void()> ZeileNeu;   // the window follows the rows

private:
    void zeileAnhaengen(const TProtokollZeile &z);
    void schreiben(const QByteArray &zeile);
    bool anhaengen(const QByteArray &zeile, QString &fehler);
    std::unique_ptr<QFile> m_datei;
    bool m_schreibfehler = false;   // said for this file
};

// The program's lane log; registered with the lane bus by ProtokollAnmelden.
TProtokollAufzeichnung &BahnProtokoll();
// Hooks the log into the lane bus; opens the recording file when CANAufzeichnen and CANDatei
// are set (the service dialog calls it at its creation; a failure is shown as a notice).
void ProtokollAnmelden();
void ProtokollAbmelden();

// The log window "Protokoll".
class TProtokoll : public QWidget {
    Q_OBJECT
public:
    explicit TProtokoll(TProtokollAufzeichnung &log, QWidget *parent = nullptr);
    ~TProtokoll() override;

    void Aktualisieren();   // rows and count after a change
    void BtnAufzeichnenClick();
    void BtnStoppenClick();
    void BtnLoeschenClick();
    void BtnSpeichernClick();
    void BtnLadenClick();
    void BtnExportClick();
    void BtnSendenClick();
    void BtnSchliessenClick();

    // File dialogs (tests replace them): title, filter, folder, proposed name -> file or empty.
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> SpeichernDialog;
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> OeffnenDialog;

    QTableView *Grid;
    QLabel *LAnzahl;
    QLabel *LAnzahlWert;
    QPushButton *BtnAufzeichnen;
    QPushButton *BtnStoppen;
    QPushButton *BtnLoeschen;
    QPushButton *BtnSpeichern;
    QPushButton *BtnLaden;
    QPushButton *BtnExport;
    QPushButton *BtnSenden;
    QPushButton *BtnSchliessen;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    TProtokollAufzeichnung &m_log;
    TProtokollModell *m_modell;
};

// The mail of "Protokoll versenden": attachments and body written into the temporary folder.
bool ProtokollMailVorbereiten(const QList<TProtokollZeile> &zeilen, const QString &tempOrdner,
                              const QString &installation, TProtokollMail &mail, QString &fehler);
