// The bridge process and its JSON lines.
#include "platform/office/officemodul.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <deque>

namespace {

// Talks to a Python bridge process in JSON lines: a command goes out with a number, and the line
// that returns with the same number is its answer. lesen() sorts incoming lines into answers and
// events; Aufruf() waits for its answer, and ausliefern() hands the events to the handler set with
// EreignisseAn(), but not while a call is waiting.
class TOfficeModul final : public IOfficeModul {
public:
    // at the program's end the bridge sees its input close and quits the office itself
    ~TOfficeModul() override = default;

    // The start counts only once the bridge has answered the command "starten" with ok; after a
    // failure no bridge is left running and the next call begins afresh.
    bool Starten(const QString &skript, QString &fehler) override
    {
        if (Laeuft())
            return true;
        const QString python = qEnvironmentVariable("VARNIX_PYTHON", QStringLiteral("/usr/bin/python3"));
        if (!QFileInfo(python).isExecutable() || !QFileInfo(skript).isFile()) {
            fehler = QStringLiteral("Python 3 (%1) oder das Skript %2 fehlt").arg(python, skript);
            return false;
        }
        // the office program: VARNIX_OFFICE, else soffice on the path or in the suite's folder
        QString office = qEnvironmentVariable("VARNIX_OFFICE");
        if (office.isEmpty()) {
            office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
            if (office.isEmpty() && QFileInfo(QStringLiteral("/usr/lib/libreoffice/program/soffice")).isExecutable())
                office = QStringLiteral("/usr/lib/libreoffice/program/soffice");
        } else if (!QFileInfo(office).isAbsolute()) {
            // A bare name is searched on the path; not found gives an empty string, which the next
            // check refuses.
            office = QStandardPaths::findExecutable(office);
        }
        if (office.isEmpty() || !QFileInfo(office).isExecutable()) {
            fehler = QStringLiteral("LibreOffice ist nicht installiert");
            return false;
        }
        delete m_prozess;
        m_prozess = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNIX_OFFICE"), office);
        m_prozess->setProcessEnvironment(env);
        // Error output must stay out of the JSON lines that lesen() parses.
        m_prozess->setProcessChannelMode(QProcess::SeparateChannels);
        m_prozess->setProgram(python);
        m_prozess->setArguments({skript});
        QObject::connect(m_prozess, &QProcess::readyReadStandardOutput, m_prozess, [this] {
            lesen();
            // waiting for an answer reads as well: its events follow that call
            if (!m_imAufruf)
                ausliefern();
        });
        // what the bridge writes as errors is kept for the message
        QObject::connect(m_prozess, &QProcess::readyReadStandardError, m_prozess,
                         [this] { m_fehlertext = (m_fehlertext + QString::fromUtf8(m_prozess->readAllStandardError())).right(2000); });
        m_prozess->start();
        if (!m_prozess->waitForStarted(30000)) {
            fehler = QStringLiteral("Python 3 lässt sich nicht starten: %1").arg(m_prozess->errorString());
            delete m_prozess;
            m_prozess = nullptr;
            return false;
        }
        const QJsonObject a = Aufruf(QJsonObject{{QStringLiteral("befehl"), QStringLiteral("starten")}});
        if (!a.value(QStringLiteral("ok")).toBool()) {
            fehler = a.value(QStringLiteral("fehler")).toString();
            // Without a text in the answer, the last line of the error output is used: "Traceback"
            // followed by "ImportError: x" gives "ImportError: x".
            if (fehler.isEmpty())
                fehler = m_fehlertext.trimmed().section(QLatin1Char('\n'), -1);
            Beenden();
            return false;
        }
        return true;
    }

    bool Laeuft() const override { return m_prozess && m_prozess->state() == QProcess::Running; }

    QJsonObject Aufruf(const QJsonObject &auftrag) override
    {
        const auto fehlschlag = [](const QString &t) {
            return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("fehler"), t}};
        };
        if (!Laeuft())
            return fehlschlag(QStringLiteral("Das Office-Programm läuft nicht"));
        // an answer to an older number is a late one
        std::erase_if(m_antworten, [this](const QJsonObject &o) { return o.value(QStringLiteral("id")).toInt() <= m_nummer; });
        QJsonObject a = auftrag;
        // The number goes on growing through restarts. If call 7 ran out of time, its late answer
        // still carries 7 and cannot be taken for the answer to call 8.
        const int nr = ++m_nummer;
        a.insert(QStringLiteral("id"), nr);
        // Compact JSON holds no raw line breaks, those inside strings being escaped, so the
        // newline ends exactly one message.
        m_prozess->write(QJsonDocument(a).toJson(QJsonDocument::Compact) + '\n');
        m_imAufruf = true;
        // Runs on each way out. Events that came in meanwhile are delivered from the event loop,
        // after the caller has its answer; the process is the timer's context, so deleting it
        // cancels the delivery.
        const auto ende = qScopeGuard([this] {
            m_imAufruf = false;
            if (!m_ereignisse.empty() && m_prozess)
                QTimer::singleShot(0, m_prozess, [this] { ausliefern(); });
        });
        // the office answers each call; a bridge that ended gives no answer, a hung one is given
        // two minutes (a late answer is dropped: its number is not asked for again)
        QDeadlineTimer frist(120000);
        for (;;) {
            for (auto i = m_antworten.begin(); i != m_antworten.end(); ++i)
                if (i->value(QStringLiteral("id")).toInt() == nr) {
                    const QJsonObject r = *i;
                    m_antworten.erase(i);
                    return r;
                }
            if (!Laeuft())
                return fehlschlag(QStringLiteral("Das Office-Programm hat sich beendet"));
            if (frist.hasExpired())
                return fehlschlag(QStringLiteral("Das Office-Programm antwortet nicht"));
            // Waiting in steps of one second lets the loop notice the end of the process and the
            // time limit. readyRead fires in here too, so its slot may already have sorted the
            // lines before lesen() below.
            if (!m_prozess->waitForReadyRead(1000) && m_prozess->state() != QProcess::Running)
                continue;
            lesen();
        }
    }

    void EreignisseAn(std::function<void(const QJsonObject &)> f) override { m_ereignis = std::move(f); }

    // Asks the bridge to end, closes its input and kills it if it is still there after 60 seconds.
    // Answers and events not yet fetched are discarded.
    void Beenden() override
    {
        if (!m_prozess)
            return;
        if (Laeuft()) {
            m_prozess->write("{\"befehl\":\"beenden\",\"id\":0}\n");
            m_prozess->closeWriteChannel();
            if (!m_prozess->waitForFinished(60000))
                m_prozess->kill();
        }
        m_prozess->waitForFinished(5000);
        // The member is cleared first so that Laeuft() is false at once. deleteLater() is needed
        // because an event handler may call this from inside one of the process's own signals.
        QProcess *p = m_prozess;
        m_prozess = nullptr;
        p->deleteLater();
        m_antworten.clear();
        m_ereignisse.clear();
    }

private:
    // An incomplete line stays in the process's buffer until its rest arrives. Broken JSON gives
    // an empty object and is dropped.
    void lesen()
    {
        while (m_prozess && m_prozess->canReadLine()) {
            const QJsonObject o = QJsonDocument::fromJson(m_prozess->readLine()).object();
            if (o.contains(QStringLiteral("ereignis")))
                m_ereignisse.push_back(o);
            else if (!o.isEmpty())
                m_antworten.push_back(o);
        }
    }
    void ausliefern()
    {
        // one event at a time: a handler may call the office again
        while (!m_ereignisse.empty() && !m_imAusliefern) {
            // Copied and taken out before the handler runs, since the handler may call Beenden(),
            // which clears the queue. A nested ausliefern() does nothing; this loop takes the
            // events added meanwhile.
            const QJsonObject e = m_ereignisse.front();
            m_ereignisse.pop_front();
            m_imAusliefern = true;
            if (m_ereignis)
                m_ereignis(e);
            m_imAusliefern = false;
        }
    }

    QProcess *m_prozess = nullptr;
    int m_nummer = 0;
    std::deque<QJsonObject> m_antworten, m_ereignisse;
    std::function<void(const QJsonObject &)> m_ereignis;
    QString m_fehlertext;
    bool m_imAusliefern = false, m_imAufruf = false;
};

} // namespace

// Unmangled, so that it can be looked up by name; each call returns the same object.
extern "C" __attribute__((visibility("default"))) IOfficeModul *VarnixOfficeModul()
{
    static TOfficeModul m;
    return &m;
}
