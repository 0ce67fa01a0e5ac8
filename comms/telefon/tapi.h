#pragma once
// Telephony on an AT modem at a serial port. The lines are the modem device of [Telefon] Modem
// (when set) and then the system's serial ports; "TapiPort" picks one by index. Dialling sends
// "ATD<number>;" (a voice call), hanging up "ATH"; the modem's answers drive the connected flag
// that the phone buttons read. A voice modem (AT+FCLASS=8 among its classes) is the line's phone:
// its analogue connections (AT+VLS) give the handset, headset and speaker with their hook-switch
// modes, its receive and transmit gain (AT+VGR, AT+VGT) the volume and gain. A modem without the
// voice commands has no phone; the reason is kept for the capabilities text.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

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
    // -1 for index -1 or a line that does not open, else the phone's hook-switch devices (0
    // without a phone). The options open the line so: it dials before their OK stores the switch.
    int LeitungOeffnen(int index);
    QString FaehigkeitenText() const;
    int TelefonstatusLesen(int geraet);
    void TelefonstatusSetzen(int geraet, int status);

    // Volume and gain of the line's phone as track-bar positions 0..65535; false when the modem
    // has no such control or refused it.
    bool LautstaerkeSetzen(int position);
    bool VerstaerkungSetzen(int position);
    // The current positions as the modem reports them; -1 without.
    int Lautstaerke();
    int Verstaerkung();
    // The phone of the bound line: hook-switch devices (1 handset, 2 speaker, 4 headset), 0 none.
    int Telefongeraete() const { return m_telefon.Geraete; }
    // Why the bound line has no phone (German), empty with one.
    QString OhneTelefonGrund() const { return m_telefon.Grund; }

    // The AT+VLS value of a device (0 handset, 1 headset, 2 speaker) in a state (0..3).
    static int VlsWert(int geraet, int status);

    bool Initialisiert() const { return m_initialisiert; }
    bool Verbunden() const { return m_verbunden; }
    bool AnrufVorhanden() const { return m_anruf; }
    // The device of the bound line, empty without one.
    QString Leitung() const;

signals:
    // An incoming call with its caller number ("NMBR = …"), only with "AnrufMelden".
    void AnrufAngeboten(const QString &nummer);
    // Each command sent and each line the modem answers, for the options' status memo.
    void Protokoll(const QString &zeile);

private:
    // Binds the line; a line that does not open is reported, `nachsatz` as the second line.
    int binden(int index, const QString &nachsatz);
    void lesen();
    void antwort(const QByteArray &zeile);
    bool senden(const QByteArray &befehl);
    void freigeben();
    // Sends a command and waits for its final answer; the lines before it in `zeilen`. False on
    // ERROR or when no answer came in time.
    bool abfragen(const QByteArray &befehl, QStringList *zeilen = nullptr, int ms = 1500);
    // Asks a freshly bound modem for its voice commands.
    void telefonErkennen();
    int stufeSetzen(const QByteArray &befehl, int position, int min, int max);

    struct TTelefon {
        int Geraete = 0;
        QString Name, Grund;
        std::vector<int> Vls;   // the AT+VLS values the modem offers
        int VgrMin = -1, VgrMax = -1, VgtMin = -1, VgtMax = -1;
    };
    TTelefon m_telefon;
    QStringList m_abfrageZeilen;
    bool m_abfrageFertig = false, m_abfrageOk = false;

    QSerialPort *m_port = nullptr;
    QString m_geraet;
    QByteArray m_puffer;
    bool m_initialisiert = false;
    bool m_verbunden = false;
    bool m_anruf = false;
    bool m_dialogleitung = false;
    // The commands sent and not answered yet, oldest first: each final answer belongs to the
    // oldest.
    enum class TWarten { Nichts, Einrichten, Waehlen, Auflegen, Abfrage };
    std::deque<TWarten> m_offen;
};

// The one instance of the run.
TTapi &Tapi();
