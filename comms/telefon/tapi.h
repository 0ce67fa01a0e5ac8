#pragma once
// Telephony on an AT modem at a serial port. The lines are the modem device of [Telefon] Modem
// (when set) and then the system's serial ports; "TapiPort" picks one by index. Dialling sends
// "ATD<number>;" (a voice call), hanging up "ATH"; the modem's answers drive the connected flag
// that the phone buttons read. A modem has no phone device, so the phone status functions
// report none.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>

class QSerialPort;

class TTapi : public QObject {
    Q_OBJECT
public:
    explicit TTapi(QObject *eltern = nullptr);
    ~TTapi() override;

    static QStringList Leitungen();
    // What of a number goes to the modem: digits, "+", "*", "#" and ",", so that typed text
    // cannot add modem commands.
    static QString Waehlziffern(const QString &nummer);

    // Start-up: with telephony on, binds the line of "TapiPort"; a line that does not open
    // switches telephony off for the rest of the run.
    void Erzeugen();
    // Program end: the line is closed.
    void Beenden();

    void Waehlen(const QString &nummer);
    void Auflegen();
    // -1 for index -1 or a line that does not open, else 0 (no phone on a modem line).
    int LeitungOeffnen(int index);
    QString FaehigkeitenText() const;
    int TelefonstatusLesen(int geraet);
    void TelefonstatusSetzen(int geraet, int status);

    bool Initialisiert() const { return m_initialisiert; }
    bool Verbunden() const { return m_verbunden; }
    bool AnrufVorhanden() const { return m_anruf; }
    // The device of the bound line, empty without one.
    QString Leitung() const;

signals:
    // An incoming call with its caller number ("NMBR = …"), only with "AnrufMelden".
    void AnrufAngeboten(const QString &nummer);

private:
    // Binds the line; a line that does not open is reported, `nachsatz` as the second line.
    int binden(int index, const QString &nachsatz);
    void lesen();
    void antwort(const QByteArray &zeile);
    bool senden(const QByteArray &befehl);
    void freigeben();

    QSerialPort *m_port = nullptr;
    QString m_geraet;
    QByteArray m_puffer;
    bool m_initialisiert = false;
    bool m_verbunden = false;
    bool m_anruf = false;
    // The commands sent and not answered yet, oldest first: each final answer belongs to the
    // oldest.
    enum class TWarten { Nichts, Einrichten, Waehlen, Auflegen };
    std::deque<TWarten> m_offen;
};

// The one instance of the run.
TTapi &Tapi();
