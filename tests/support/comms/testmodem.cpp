/*
 * Sets up a pseudo-terminal through socat and talks to the script at its far end through files in
 * a temporary folder. The script's command log is read whole on each call of `Zeilen`, and
 * `ZeilenAbwarten` polls it. `Senden` goes the other way through a second file next to the log.
 */
#include "support/comms/testmodem.h"

#include "support/warten.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TTestmodem::TTestmodem(const QString &antworten, bool stimme)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MODEM_ANTWORTEN"), antworten);
    if (stimme)
        env.insert(QStringLiteral("MODEM_STIMME"), QStringLiteral("1"));
    // socat passes its environment on to the script it executes, so the settings reach the script
    // this way.
    m_socat.setProcessEnvironment(env);
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("pty,raw,echo=0,link=") + Geraet(),
                   QStringLiteral("EXEC:python3 -u " VARNIX_TESTMODEM " ") + m_ordner.filePath(QStringLiteral("log"))});
    if (!m_socat.waitForStarted())
        return;
    // A started socat has not necessarily made the terminal yet; the link appearing at `Geraet`
    // marks the device as ready to open.
    m_bereit = WartenBis([this] { return QFileInfo::exists(Geraet()); });
}

TTestmodem::~TTestmodem()
{
    m_socat.terminate();
    m_socat.waitForFinished();
}

QString TTestmodem::Geraet() const { return m_ordner.filePath(QStringLiteral("modem")); }

QStringList TTestmodem::Zeilen() const
{
    QFile f(m_ordner.filePath(QStringLiteral("log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TTestmodem::ZeilenAbwarten(int anzahl, int ms) const
{
    return WartenBis([this, anzahl] { return Zeilen().size() >= anzahl; }, ms);
}

void TTestmodem::Senden(const QStringList &zeilen)
{
    // QSaveFile renames the finished file into place on commit, so a reader does not meet
    // half-written lines.
    QSaveFile f(m_ordner.filePath(QStringLiteral("log.aus")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(zeilen.join(QLatin1Char('\n')).toLatin1() + '\n');
        f.commit();
    }
}
