#pragma once
// A pseudo-terminal pair made by socat: the program under test opens one end as its serial
// device, the test reads what arrives at the other end.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TPtyPaar {
public:
    TPtyPaar();
    ~TPtyPaar();
    TPtyPaar(const TPtyPaar &) = delete;
    TPtyPaar &operator=(const TPtyPaar &) = delete;

    bool Bereit() const { return m_bereit; }
    QString Geraet() const;
    // What arrived until `anzahl` bytes are there or `ms` passed, then what follows within 100 ms.
    QByteArray Lesen(int anzahl, int ms = 5000);

private:
    QTemporaryDir m_ordner;
    QProcess m_socat;
    QFile m_board;
    bool m_bereit = false;
};
