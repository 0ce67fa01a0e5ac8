/*
 * Runs a local HTTPS form server as a child process that shares a temporary folder with the test.
 * `Starten` makes the certificate and the answer file before the launch, since both paths go in as
 * arguments. From then on only files connect the two sides: `Antworten` rewrites the answers and
 * `Posts` reads the record.
 */
#include "support/comms/httpsformserver.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/posttestserver.h"
#include "support/zertifikat.h"

#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>

bool THttpsFormServer::Starten()
{
    if (!m_zertifikat.Erzeugen(m_dir.path()))
        return false;
    const QString zert = m_zertifikat.Zertifikat, schluessel = m_zertifikat.Schluessel;
    // Writes an empty object, so the answer file exists before the server is launched with its
    // path.
    Antworten({});
    return PythonServerStarten(
        m_prozess,
        [&](int port) {
            return QStringList{QStringLiteral(VARNIX_HTTPSFORMSERVER), QString::number(port), zert, schluessel,
                               m_dir.filePath(QStringLiteral("posts.jsonl")), m_dir.filePath(QStringLiteral("antworten.json"))};
        },
        m_port);
}

THttpsFormServer::~THttpsFormServer()
{
    m_prozess.kill();
    m_prozess.waitForFinished(3000);
}

QString THttpsFormServer::Host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

void THttpsFormServer::Antworten(const QMap<QString, QString> &texte)
{
    QJsonObject o;
    for (auto it = texte.begin(); it != texte.end(); ++it)
        o.insert(it.key(), it.value());
    QFile f(m_dir.filePath(QStringLiteral("antworten.json")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QJsonDocument(o).toJson());
}

QList<QJsonObject> THttpsFormServer::Posts() const { return JsonZeilenLesen(m_dir.filePath(QStringLiteral("posts.jsonl"))); }

QString THttpsFormServer::Skript(const QJsonObject &post)
{
    // "POST /x/Mannschaft_Load.php HTTP/1.1" splits into three parts; part 1 cut at its last slash
    // gives "Mannschaft_Load.php". A missing request line yields an empty text.
    const QStringList teile = post.value(QStringLiteral("zeile")).toString().split(u' ');
    return teile.value(1).section(u'/', -1);
}
