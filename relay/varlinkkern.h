#pragma once
// The relay's work without windows: receives the main program's commands, queues them and
// forwards one per tick of TimerSenden as a line to its monitor or display PC, counts failed
// sends, keeps the targets alive and ends on "Ende" or after the user's confirmation.
#include "relay/befehlsverbindung.h"
#include "relay/einstellungen.h"
#include "relay/sendeprotokoll.h"
#include "relay/sendewarteschlange.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <array>

class TVarlinkKern : public QObject {
    Q_OBJECT
public:
    // `einstellungen.Pfad` names Varlink.inf; the values are loaded by EinstellungenLaden().
    TVarlinkKern(const QString &einstellungsordner, const QString &eigeneAdresse, QObject *parent = nullptr);
    ~TVarlinkKern() override;

    // Reads Varlink.inf and applies time-out and send interval; starts the keep-alive timer and
    // watches the file for the main program's changes of the targets.
    void EinstellungenLaden();
    // Varlink.inf was written: every target whose entry differs from the one read last is read
    // again before its next entry, also one that was switched off.
    void VarlinkInfGeaendert();

    // A command of the main program (the link server's report).
    void AuftragEinreihen(quint32 zielnummer, const QByteArray &daten, quint32 laenge);
    // The link server closed a connection whose frame announced `laenge` bytes, more than a
    // frame may hold: a marker row in the send log (while it records) and a warning.
    void VerbindungAbgewiesen(quint32 laenge);
    static QString AbgewiesenText(quint32 laenge);

    // Timer handlers, public so that tests can tick them.
    void TimerSendenGo();
    void TimerBildschirmGo();
    void TimerEndeGo();

    // "&Ja" of the program-end question: end after the next entry, at the latest after 5 s.
    void BeendenBestaetigt();
    bool endet() const { return m_beenden; }
    bool beendet() const { return m_beendet; }
    // Closes the 20 target connections (the main window's end, the options' OK).
    void VerbindungenSchliessen();

    // The options window: takes the values (a field that is no number gets 1 / 1000 / 8888),
    // closes the 20 connections, applies the time-out, gives the selected target the fields
    // and status 2 in memory and writes the options to Varlink.inf. False: file not written.
    bool OptionenUebernehmen(bool minimieren, const QString &sendetimer, const QString &timeout,
                             int position, const QString &verzeichnis, const QString &adresse,
                             const QString &port);
    // "Speichern": the target takes the fields and status 2 and its keys go to Varlink.inf.
    bool ZielSpeichern(int position, const QString &verzeichnis, const QString &adresse, const QString &port);
    // A test or service line from the options window over its own connection. False when
    // nothing is sent (busy, no address, or the address is still "Automatisch"); the address
    // after resolving goes to *adresseNeu. A write error comes as optionenSchreibfehler().
    bool OptionenZeileSenden(int position, const QString &verzeichnis, const QString &adresse,
                             const QString &port, const QByteArray &zeile, bool test, QString *adresseNeu);
    // A row of the send log again to its target over the log's own connection.
    bool ProtokollzeileSenden(int monitor, int anzeige, const QByteArray &text);

    // State for the windows and tests.
    TVarlinkEinstellungen &einstellungen() { return m_e; }
    const TZielverbindung &ziel(int position) const { return m_e.Ziele[position]; }
    TZielverbindung &ziel(int position) { return m_e.Ziele[position]; }
    TSendeprotokoll &protokoll() { return m_protokoll; }
    const TSendeWarteschlange &warteschlange() const { return m_schlange; }
    quint32 besetzt() const { return m_besetzt; }
    QString eigeneAdresse() const { return m_eigeneAdresse; }
    QTimer &timerSenden() { return m_timerSenden; }
    QTimer &timerBildschirm() { return m_timerBildschirm; }
    QTimer &timerEnde() { return m_timerEnde; }

signals:
    // The relay ends now (once).
    void beenden();
    // A line of the options or log window reached its target, but writing it failed.
    void schreibfehler(const QString &text);
    // A command of the main program was refused: the queue holds only its reserve.
    void warteschlangeVoll();

private:
    void NachrichtSenden(int monitor, int anzeige, const QByteArray &text);
    void SendenErfolgreich();
    void SendenFehlgeschlagen();
    void TcpClientDisconnected();
    void zielBehandeln(int position, bool monitor, const QByteArray &text);
    bool zielNeuLaden(int position);
    void zielSenden(int position, const QByteArray &text);
    void verbindungsErgebnis(int position, bool ok);
    void vorruecken();
    void eigenenEinreihen(int position, const QByteArray &text);
    void senden();     // TimerSenden on
    void ende();

    TVarlinkEinstellungen m_e;
    QString m_eigeneAdresse;
    TSendeWarteschlange m_schlange;
    TSendeprotokoll m_protokoll;
    std::array<TBefehlsverbindung *, ZielAnzahl> m_verbindungen{};
    TZeilenSender m_optionenSender;
    TZeilenSender m_protokollSender;
    QTimer m_timerSenden;
    QTimer m_timerBildschirm;
    QTimer m_timerEnde;
    QFileSystemWatcher m_beobachter;
    QTimer m_dateiGeaendert;       // collects the change reports of one write
    TZieltabelle m_dateiStand;     // the targets' entries as read last
    quint32 m_besetzt = 0;
    int m_sendePosition = -1;      // target whose connect is under way
    QByteArray m_sendeText;
    QByteArray m_letzterText;
    bool m_beenden = false;
    bool m_beendet = false;
    bool m_vollGemeldet = false;   // the full queue is in the log until a command fits again
};

class TVarlinkServer;
// The link server's commands into the queue, and the queue's refusals back to their senders.
void RelayVerdrahten(TVarlinkServer &server, TVarlinkKern &kern);
