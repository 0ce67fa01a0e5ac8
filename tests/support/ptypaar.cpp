/*
 * Has socat link two pseudo-terminals in a temporary folder, "com" for the program under test and
 * "board" for the test, and polls the second without blocking. Check Bereit before use: a failed
 * start or open leaves it false.
 */
#include "support/ptypaar.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <fcntl.h>

TPtyPaar::TPtyPaar()
{
    const QString board = m_ordner.filePath(QStringLiteral("board"));
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + Geraet(),
                                            QStringLiteral("pty,raw,echo=0,link=") + board});
    if (!m_socat.waitForStarted())
        return;
    QElapsedTimer t;
    t.start();
    // socat makes the links only some time after its start; if they don't appear within 5 s, the
    // open below decides.
    while (!(QFileInfo::exists(Geraet()) && QFileInfo::exists(board)) && t.elapsed() < 5000)
        QThread::msleep(20);
    m_board.setFileName(board);
    if (!m_board.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    ::fcntl(m_board.handle(), F_SETFL, O_NONBLOCK);
    m_bereit = true;
}

TPtyPaar::~TPtyPaar()
{
    m_board.close();
    m_socat.terminate();
    m_socat.waitForFinished();
}

QString TPtyPaar::Geraet() const { return m_ordner.filePath(QStringLiteral("com")); }

QByteArray TPtyPaar::Lesen(int anzahl, int ms)
{
    QByteArray empfangen;
    QElapsedTimer t;
    t.start();
    while (empfangen.size() < anzahl && t.elapsed() < ms) {
        empfangen += m_board.read(64);
        QThread::msleep(10);
    }
    // The extra read lets a test notice surplus bytes, so the result can be longer than anzahl.
    QThread::msleep(100);
    empfangen += m_board.read(64);
    return empfangen;
}
