#pragma once
// A modem for the tests: socat makes a pseudo-terminal whose far end is tests/support/comms/
// testmodem.py. The program opens Geraet() as its serial device; the script records the command
// lines and answers "OK" or the answers given.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TTestmodem {
public:
    // `antworten`: "ATD=OK|BUSY;ATH=ERROR", see the script; `stimme`: a voice modem.
    explicit TTestmodem(const QString &antworten = QString(), bool stimme = false);
    ~TTestmodem();
    TTestmodem(const TTestmodem &) = delete;
    TTestmodem &operator=(const TTestmodem &) = delete;

    bool Bereit() const { return m_bereit; }
    QString Geraet() const;
    QStringList Zeilen() const;
    // Processes events until `anzahl` command lines arrived.
    bool ZeilenAbwarten(int anzahl, int ms = 5000) const;
    // Sends the lines unasked.
    void Senden(const QStringList &zeilen);

private:
    QTemporaryDir m_ordner;
    QProcess m_socat;
    bool m_bereit = false;
};
