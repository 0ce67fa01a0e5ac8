/*
 * Reads the launcher's settings, picks the PC's own address and starts the programs its computer
 * name calls for. FormCreate fills m_werte, which AdressePasst and TimerStartGo then use, so it
 * comes first. TimerStartGo hands each role to rolleStarten, which takes over a waiting new
 * version, starts the program and raises its window. Problems on that way are collected in
 * m_meldungen and do not make the check fail.
 */
#include "launcher/starter.h"

#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "platform/fenster/fremdfenster.h"
#include "platform/net/lokaleadresse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

const QString kTcp = QStringLiteral("Tcp");
const QString kProgramm = QStringLiteral("Programm");

// An index past the end gives an empty text, so an address with too few parts can be compared
// without a range check.
QString teil(const QStringList &teile, int i)
{
    return i < teile.size() ? teile.at(i) : QString();
}

} // namespace

TStarter::TStarter(const QString &programmordner, const QString &computername)
    : m_ordner(programmordner), m_startinf(QDir(programmordner).filePath(QStringLiteral("Start.inf"))),
      m_computername(computername)
{
}

bool TStarter::FormCreate()
{
    IniFile ini(m_startinf);
    m_werte.IPMaske = ini.readString(kTcp, QStringLiteral("IPMaske"), QStringLiteral("127.0.0.1"));
    m_werte.Port = ini.readInt(kTcp, QStringLiteral("Port"), 8888);
    m_werte.Timer = ini.readInt(kProgramm, QStringLiteral("Timer"), 5);
    m_werte.Monitorprogramm = ini.readString(kProgramm, QStringLiteral("Monitorprogramm"), QStringLiteral("Monitor"));
    m_werte.Anzeigeprogramm = ini.readString(kProgramm, QStringLiteral("Anzeigeprogramm"), QStringLiteral("Anzeige"));
    // Writing the values back puts the defaults into a Start.inf that lacked them. The two program
    // names are only read, so their defaults do not appear in the file.
    ini.writeString(kTcp, QStringLiteral("IPMaske"), m_werte.IPMaske);
    ini.writeString(kTcp, QStringLiteral("ComputerName"), m_computername);
    ini.writeInt(kTcp, QStringLiteral("Port"), m_werte.Port);
    ini.writeInt(kProgramm, QStringLiteral("Timer"), m_werte.Timer);
    return ini.save();
}

bool TStarter::AdressePasst(const QString &adresse) const
{
    const QStringList eigen = TextTeilen(adresse, QLatin1Char('.'));
    const QStringList maske = TextTeilen(m_werte.IPMaske, QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        if (teil(eigen, i) != teil(maske, i))
            return false;
    }
    return true;
}

bool TStarter::TimerStartGo(const QStringList &adressen, const Startfunktion &starten)
{
    m_meldungen.clear();
    QString eigene;
    for (const QString &a : adressen)
        if (AdressePasst(a)) {
            eigene = a;
            break;
        }
    // Without a match Start.inf stays untouched and nothing is started, so the caller can simply
    // try again.
    if (eigene.isEmpty())
        return false;
    IniFile ini(m_startinf);
    ini.writeString(kTcp, QStringLiteral("IPAdresse"), eigene);
    ini.save();
    // Upper case makes the role test independent of spelling: "Halle-Monitor2" counts as a monitor
    // PC. A name that contains both words starts both programs.
    const QString name = m_computername.toUpper();
    const bool monitor = name.contains(QStringLiteral("MONITOR")), anzeige = name.contains(QStringLiteral("ANZEIGE"));
    if (monitor)
        rolleStarten(m_werte.Monitorprogramm, QStringLiteral("Varsight"), starten);
    if (anzeige)
        rolleStarten(m_werte.Anzeigeprogramm, QStringLiteral("Varscreen"), starten);
    // the host name gives the role: without one nothing is started, and that is said
    if (!monitor && !anzeige)
        m_meldungen << QStringLiteral("Der Rechnername \u201E%1\u201C enthält weder \u201EANZEIGE\u201C noch \u201EMONITOR\u201C: "
                                      "kein Programm wird gestartet !")
                           .arg(m_computername);
    return true;
}

// False with an empty m_ablehnung means that there was no new file or that the rename failed; a
// missing or wrong checksum leaves its reason there.
bool TStarter::NeueVersionUebernehmen(const QString &programm)
{
    m_ablehnung.clear();
    const QDir ordner(m_ordner);
    const QString alt = ordner.filePath(programm);
    const QString neu = ordner.filePath(programm + QStringLiteral("_Neu"));
    const QString pruefsumme = neu + QStringLiteral(".sha256");
    if (!QFileInfo(neu).isFile())
        return false;
    QFile f(pruefsumme);
    QString erwartet;
    // Takes the text before the first blank, so a line of checksum, blanks and file name works as
    // well as a bare checksum. Lower case prepares it for the comparison with DateiSha256.
    if (f.open(QIODevice::ReadOnly))
        erwartet = QString::fromLatin1(f.read(256)).section(QLatin1Char(' '), 0, 0).trimmed().toLower();
    if (erwartet.isEmpty()) {
        m_ablehnung = QStringLiteral("Zu %1 fehlt die Prüfsumme; die neue Version wird nicht übernommen !").arg(neu);
        return false;
    }
    if (DateiSha256(neu) != erwartet) {
        m_ablehnung = QStringLiteral("Die Prüfsumme von %1 stimmt nicht; die neue Version wird nicht übernommen !").arg(neu);
        return false;
    }
    // One rename replaces the old file: either the old or the new program is there afterwards.
    if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(alt).constData()) != 0)
        return false;
    // The new file may have arrived without execute rights, and the program could not be started
    // then.
    QFile::setPermissions(alt, QFile::permissions(alt) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // Removed only after the swap, so a failed rename leaves the pair complete for another
    // attempt.
    QFile::remove(pruefsumme);
    return true;
}

QString TStarter::FensterHeben(const QString &titel)
{
    if (const auto fenster = FensterSuchen(titel, false)) {
        FensterAktivieren(fenster->Id);
        return {};
    }
    return FensterzugangHinweisEinmal();
}

void TStarter::rolleStarten(const QString &programm, const QString &titel, const Startfunktion &starten)
{
    // A refused version is only reported; the program already in place is started all the same.
    if (!NeueVersionUebernehmen(programm) && !m_ablehnung.isEmpty())
        m_meldungen << m_ablehnung;
    const QString datei = QDir(m_ordner).filePath(programm);
    // Checked after the swap, because the swap can also put a program in place that was not there
    // before.
    if (!QFileInfo(datei).isFile()) {
        m_meldungen << QStringLiteral("Das Programm %1 fehlt im Ordner %2 !").arg(programm, m_ordner);
        return;
    }
    if (starten && !starten(datei, m_ordner)) {
        m_meldungen << QStringLiteral("Das Programm %1 konnte nicht gestartet werden !").arg(datei);
        return;
    }
    if (!heben)
        return;
    if (const QString hinweis = heben(titel); !hinweis.isEmpty())
        m_meldungen << hinweis;
}

QStringList StartAdressen()
{
    // The loopback address comes last because TimerStartGo takes the first match: a network
    // address that fits the mask wins over it.
    QStringList adressen = LokaleIPAdressen();
    adressen << QStringLiteral("127.0.0.1");
    return adressen;
}
