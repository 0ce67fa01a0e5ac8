#pragma once
// A memory card in the virtual PC/SC reader of the vpcd driver (Debian vsmartcard-vpcd), and the
// PC/SC daemon that serves it.
//
// The driver talks to the card over TCP: every message is a two-byte length (network order) and
// its bytes. A message of one byte is a control byte: 0 power off, 1 power on, 2 reset, 4 the
// card's ATR (answered with the ATR, or with an empty message while no card is inserted). Every
// other message is a command APDU, answered with the response APDU. This card answers the
// storage-card commands READ BINARY (FF B0) and UPDATE BINARY (FF D6) from its memory image.
//
// The driver listens for the card (DEVICENAME /dev/null:port in the reader configuration; its
// second slot on port + 1, where no card comes). Inserting the card connects to it on
// 127.0.0.1, taking it out ends the connection.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <sys/types.h>
#include <thread>

class TVirtuelleKarte {
public:
    explicit TVirtuelleKarte(int groesse = 1024);
    ~TVirtuelleKarte();
    TVirtuelleKarte(const TVirtuelleKarte &) = delete;
    TVirtuelleKarte &operator=(const TVirtuelleKarte &) = delete;

    // A free pair of ports for the driver, and the card's thread; false when none was found.
    bool PortWaehlen();
    quint16 Port() const { return m_port; }

    void Einlegen(bool da);
    bool Eingelegt() const;
    QByteArray Speicher() const;
    void Beschreiben(int adresse, const QByteArray &bytes);
    void Leeren();
    // How many commands with this instruction byte the card got.
    int Befehle(quint8 ins) const;

private:
    void laufen();
    void wecken();
    QByteArray antwort(const QByteArray &apdu);

    mutable std::mutex m_mutex;
    QByteArray m_speicher;
    bool m_da = false;
    std::map<quint8, int> m_befehle;
    quint16 m_port = 0;
    bool m_schluss = false;
    int m_wecker[2] = {-1, -1};   // a pipe that wakes the thread
    std::thread m_thread;
};

// pcscd on the vpcd reader of the card, in a mount namespace of its own so that its socket
// (/run/pcscd/pcscd.comm inside) lies in a temporary folder; this process and the programs it
// starts find it through PCSCLITE_CSOCK_NAME, set for the whole test process before its tests run
// (the client library reads the socket's name once). One per test process.
class TPcscDienst {
public:
    // The daemon of this process, started at the first call; Fehler() says why it did not start.
    static TPcscDienst &Instanz();
    ~TPcscDienst();

    const QString &Fehler() const { return m_fehler; }
    TVirtuelleKarte &Karte() { return m_karte; }
    QString Socket() const { return m_ordner + QStringLiteral("/run/pcscd.comm"); }
    // The reader of the card's first slot as PC/SC names it.
    static QString LeserName() { return QStringLiteral("Virtual PCD 00 00"); }
    // Waits until a reader of the process sees the card inserted or taken out (at most 10 s).
    static bool WarteAufKarte(bool da, const std::function<bool()> &karteDa);

private:
    TPcscDienst();
    QString starten();

    TVirtuelleKarte m_karte;
    QString m_ordner;   // the daemon's folder, named after this process
    pid_t m_pid = -1;
    QString m_fehler;
};
