#pragma once
// A local SMTP server for one mail: plain greeting, STARTTLS with a self-signed certificate
// for 127.0.0.1 made at start, AUTH LOGIN, one message. Runs on its own thread so a blocking
// client can talk to it; records what the client did.
#include <QString>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class TFakeSmtp {
public:
    TFakeSmtp();
    ~TFakeSmtp();

    int Port() const { return m_port; }
    // PEM file of the server certificate, for the client's trust store.
    QString ZertifikatDatei() const { return m_zertDatei; }

    struct TProtokoll {
        bool StartTls = false;
        bool AuthVorTls = false;     // a login was tried before TLS
        std::string Benutzer, Kennwort;
        std::string Von, An;
        std::string Daten;
        bool Fertig = false;
    };
    // Waits for the server thread to end and returns the record.
    TProtokoll Ergebnis();

private:
    void laufen();

    int m_lauscher = -1;
    int m_port = 0;
    QString m_zertDatei;
    void *m_ctx = nullptr;
    std::thread m_thread;
    TProtokoll m_prot;
};
