/*
 * Builds a pair of embedded databases in a folder of its own and runs queries on them for tests.
 * The constructor prepares the Firebird environment first, then creates the data module with its
 * settings, and on request the files and after them the tables, which need the connections that
 * DateienAnlegen opens. The process id in the folder's name lets a later test recognise what a
 * killed one left behind.
 */
#include "support/db/tempdatenbank.h"

#include "platform/firebird/firebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <cerrno>
#include <csignal>

namespace {

// A test that was killed leaves its folders behind: they carry its process id, and the next
// test removes those of processes that are gone.
void verwaisteEntfernen(const QString &ordner, const QString &name)
{
    const QStringList reste = QDir(ordner).entryList({name + QStringLiteral("-p*-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &r : reste) {
        bool ok = false;
        // For the name "varnix-db" the folder "varnix-db-p4711-Ab3dEf" is cut after 9 + 2
        // characters, and the part up to the next hyphen gives 4711.
        const qint64 pid = r.mid(name.size() + 2).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH proves it
        // gone; a refusal for lack of rights means it lives, and its folder stays.
        if (ok && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            QDir(QDir(ordner).filePath(r)).removeRecursively();
    }
}

} // namespace

QString DatenbankOrdnerVorlage(const QString &name)
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString ordner = shm.isDir() && shm.isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    verwaisteEntfernen(ordner, name);
    return QStringLiteral("%1/%2-p%3-XXXXXX").arg(ordner, name).arg(QCoreApplication::applicationPid());
}

TTempDatenbanken::TTempDatenbanken(bool anlegen) : m_ordner(DatenbankOrdnerVorlage(QStringLiteral("varnix-db")))
{
    FirebirdUmgebungVorbereiten();
    m_db = std::make_unique<TDatenbank>();
    m_db->EinstellungenSetzen(Einstellungen());
    if (anlegen) {
        DateienAnlegen();
        TabellenAnlegen();
    }
}

TTempDatenbanken::~TTempDatenbanken()
{
    // The data module goes before m_ordner, whose destructor deletes the database files.
    m_db.reset();
}

TServerEinstellungen TTempDatenbanken::Einstellungen() const
{
    TServerEinstellungen e;
    e.Protokoll = QStringLiteral("Local");
    e.Datenbankpfad = m_ordner.path();
    e.Benutzer = QStringLiteral("SYSDBA");
    e.Kennwort = QStringLiteral("test");   // the embedded engine checks no password
    return e;
}

void TTempDatenbanken::DateienAnlegen()
{
    m_db->DatenbankenAnlegen(m_ordner.path(), QStringLiteral("001"));
    m_db->DatenbankVerbinden(QString());
    m_db->DatenbankVerbinden(QStringLiteral("001"));
    // The calls above are not checked one by one; the state of both connections decides.
    if (!m_db->DBClub.Verbunden() || !m_db->DBClubdaten.Verbunden())
        throw TDatenbankFehler(QStringLiteral("Testdatenbanken nicht verbunden: ") + m_db->LetzterFehler());
}

void TTempDatenbanken::TabellenAnlegen()
{
    if (!m_db->TabellenAnlegen(TDbArt::Global) || !m_db->TabellenAnlegen(TDbArt::Club))
        throw TDatenbankFehler(QStringLiteral("Testtabellen konnten nicht angelegt werden."));
}

void TTempDatenbanken::Sql(TDbArt art, const QString &sql)
{
    (art == TDbArt::Global ? m_db->DoSQLClub : m_db->DoSQL).Ausfuehren(sql);
}

QString TTempDatenbanken::ProgrammwurzelAnlegen()
{
    const QString wurzel = Ordner() + QStringLiteral("/daten");
    QDir().mkpath(wurzel + QStringLiteral("/Varnix"));
    QFile inf(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
    if (!inf.open(QIODevice::WriteOnly))
        return QString();
    inf.write(QStringLiteral("[Server]\r\nProtokoll=Local\r\nDatenbankpfad=%1\r\n[Club]\r\nClub=001\r\n")
                  .arg(Ordner())
                  .toUtf8());
    inf.close();
    m_db->DBClub.Trennen();
    m_db->DBClubdaten.Trennen();
    return wurzel;
}

int DatenbankTest::zaehlen(const QString &sql)
{
    QSqlQuery q(db().DBClubdaten.Db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    // EXPECT_TRUE records a failure but does not stop, so a failed query also arrives here and
    // gives -1.
    return q.next() ? q.value(0).toInt() : -1;
}

QString DatenbankTest::wert(const QString &sql)
{
    QSqlQuery q(db().DBClubdaten.Db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    return q.next() ? q.value(0).toString() : QString();
}
