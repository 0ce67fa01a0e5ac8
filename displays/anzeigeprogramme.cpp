/*
 * Fetches newer monitor and display programs from the update server and passes them on to the
 * folders of the display PCs. The download is a chain of single requests: holen() sends one,
 * beendet() checks its answer and weiter() picks the next, until ende() clears the list and
 * reports. m_schritt and m_listeDa tell beendet() what the arriving data is. Copying to a PC is a
 * separate, synchronous path that works with the stored program files and the versions in the
 * settings.
 */
#include "displays/anzeigeprogramme.h"
#include "foundation/updatesignatur.h"
#include "foundation/dateischreiben.h"

#include "displays/monitoradresse.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/versionen.h"
#include "platform/net/lokaleadresse.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

struct TProgramm {
    const char *Datei;       // on the update server below "Update/"
    const char *Name;        // in the folder "Monitor"
    const char *Schluessel;  // in the update list
    const char *Sektion;     // of the settings' version
    QString *Version;
};

// Index 0 is the monitor program, any other the display program. Version points at the global
// setting itself, so writing through it changes the version held.
TProgramm programm(int i)
{
    return i == 0 ? TProgramm{"Monitor.exe", "Monitor", "Update01", "Monitor", &MonitorVersion}
                  : TProgramm{"Anzeige.exe", "Anzeige", "Update02", "Anzeige", &AnzeigeVersion};
}

// Writes the file aside and renames it over the old one.
bool schreiben(const QString &pfad, const QByteArray &daten)
{
    return DateiSchreiben(pfad, daten);
}

// Gives lower-case hex digits, which is why the expected checksum is lowered before the
// comparison.
QString sha256(const QByteArray &daten) { return QString::fromLatin1(QCryptographicHash::hash(daten, QCryptographicHash::Sha256).toHex()); }


} // namespace

QString UpdatelisteWert(const QByteArray &seite, const QString &name)
{
    for (const QByteArray &roh : seite.split('\n')) {
        const QString zeile = QString::fromLatin1(roh).trimmed();
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        // Requires a name before the first "="; later ones stay in the value. The name is compared
        // without regard to case and the first match wins, so "update01 = 3.2" gives "3.2" for
        // "Update01".
        if (gleich > 0 && zeile.left(gleich).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return zeile.mid(gleich + 1).trimmed();
    }
    return {};
}

QUrl UpdateserverAdresse(const QString &server, const QString &pfad)
{
    QString s = server.trimmed();
    // Trailing slashes are removed so that exactly one stands between server and path; a setting
    // of nothing but slashes counts as empty.
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s.isEmpty())
        return {};
    if (!s.contains(QLatin1String("://")))
        s.prepend(QLatin1String("https://"));
    else if (!s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {};   // only over https
    const QUrl u(s + QLatin1Char('/') + pfad);
    return u.isValid() ? u : QUrl();
}

QString AnzeigeprogrammOrdner() { return QDir(Programmordner).filePath(QStringLiteral("Monitor")); }

TAnzeigeprogrammeLaden::TAnzeigeprogrammeLaden(QObject *parent)
    : QObject(parent), m_netz(new QNetworkAccessManager(this))
{
}

TAnzeigeprogrammeLaden::~TAnzeigeprogrammeLaden()
{
    if (m_antwort) {
        // abort() emits finished, which would call beendet() on an object being destroyed, so the
        // connection is cut first.
        m_antwort->disconnect(this);
        m_antwort->abort();
        m_antwort->deleteLater();
    }
}

bool TAnzeigeprogrammeLaden::Starten(const QString &server)
{
    // A pending reply marks a running transfer, and the address is tried with an empty path to
    // reject an unusable server before any state changes.
    if (m_antwort || UpdateserverAdresse(server, QString()).isEmpty())
        return false;
    m_server = server;
    m_schritt = 0;
    m_listeDa = false;
    holen(QStringLiteral("Update/Update_Varnix.html"));
    return m_antwort != nullptr;
}

void TAnzeigeprogrammeLaden::holen(const QString &pfad)
{
    QNetworkRequest anfrage(UpdateserverAdresse(m_server, pfad));
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Varnix"));
    // Without a limit, a stalled server would leave m_antwort set and block later runs.
    anfrage.setTransferTimeout(TimeoutMs);
    m_antwort = m_netz->get(anfrage);
    connect(m_antwort, &QNetworkReply::finished, this, [this] { beendet(); });
}

void TAnzeigeprogrammeLaden::beendet()
{
    QNetworkReply *a = m_antwort;
    // Cleared before anything else, since holen() below stores the next reply here and Starten()
    // takes a set pointer for a running one. The local pointer keeps the finished reply usable,
    // and deleteLater() frees it after this slot has returned.
    m_antwort = nullptr;
    if (!a)
        return;
    a->deleteLater();
    const int status = a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means that the reply carried no HTTP status; it passes if there was no transfer
    // error.
    if (a->error() != QNetworkReply::NoError || (status != 0 && status != 200)) {
        ende();   // a failed transfer ends the run; what was stored stays
        return;
    }
    const QByteArray daten = a->readAll();
    // Step 0 covers two answers: first the list, then, with m_listeDa set, its signature. The list
    // is kept as raw bytes because the signature is checked against them.
    if (m_schritt == 0 && !m_listeDa) {
        m_liste = daten;
        m_listeDa = true;
        holen(QStringLiteral("Update/Update_Varnix.html.sig"));
        return;
    }
    if (m_schritt == 0) {
        // the list counts only with the release key's signature; its checksums with it
        QString fehler;
        if (!UpdatelisteSigniert(m_liste, daten, fehler)) {
            qWarning("%s", qPrintable(fehler));
            ende();
            return;
        }
    } else {
        // the program replaces the held one only with the list's checksum matching
        const TProgramm p = programm((m_schritt - 1) / 2);
        // The key is the file name with "SHA256" appended, such as "Monitor.exeSHA256". A list
        // without that entry ends the run, just like a wrong checksum.
        const QString erwartet = UpdatelisteWert(m_liste, QString::fromLatin1(p.Datei) + QStringLiteral("SHA256")).toLower();
        if (erwartet.isEmpty() || erwartet != sha256(daten)) {
            ende();
            return;
        }
        QDir().mkpath(AnzeigeprogrammOrdner());
        const QString ziel = QDir(AnzeigeprogrammOrdner()).filePath(QString::fromLatin1(p.Name));
        // The version is raised only after the file is stored; if writing fails, the old version
        // stays and the next run offers the program again.
        if (!schreiben(ziel, daten)) {
            ende();
            return;
        }
        *p.Version = UpdatelisteWert(m_liste, QString::fromLatin1(p.Schluessel));
        EinstellungSchreiben(QString::fromLatin1(p.Sektion), QStringLiteral("Version"));
        ++m_schritt;   // steps 1, 2: monitor; 3, 4: display
    }
    weiter();
}

void TAnzeigeprogrammeLaden::weiter()
{
    // the next program whose version on the server is higher than the one held
    ++m_schritt;
    while (m_schritt <= 4) {
        const TProgramm p = programm((m_schritt - 1) / 2);
        const QString neu = UpdatelisteWert(m_liste, QString::fromLatin1(p.Schluessel));
        if (VersionVergleichen(neu, *p.Version) > 0) {
            holen(QStringLiteral("Update/") + QString::fromLatin1(p.Datei));
            return;
        }
        m_schritt += 2;
    }
    ende();
}

void TAnzeigeprogrammeLaden::ende()
{
    m_liste.clear();
    m_listeDa = false;
    m_programm.clear();
    // Called last, with the list cleared and no reply pending, so the callback may start a new
    // run.
    if (Fertig)
        Fertig();
}

bool RelaisAbsenderEintragen(int art, int n)
{
    if (art != AnzeigeartDisplay)
        return false;
    const QString ordner = Monitoradressen().FeldLesen(art, n, QStringLiteral("VERZEICHNIS"));
    const QString adressen = LokaleIPAdressen().join(QStringLiteral(", "));
    if (ordner.trimmed().isEmpty() || !QFileInfo(ordner).isDir() || adressen.isEmpty())
        return false;
    IniFile start(QDir(ordner).filePath(QStringLiteral("Start.inf")));
    // An unchanged entry counts as success and spares writing to the PC's folder.
    if (start.readString(QStringLiteral("Tcp"), QStringLiteral("Relais")) == adressen)
        return true;
    start.writeString(QStringLiteral("Tcp"), QStringLiteral("Relais"), adressen);
    if (start.save())
        return true;
    qWarning("Start.inf der Anzeige %d kann nicht geschrieben werden: %s", n, qPrintable(start.path()));
    return false;
}

bool AnzeigeprogrammKopieren(int art, int n)
{
    const QString ordner = Monitoradressen().FeldLesen(art, n, QStringLiteral("VERZEICHNIS"));
    if (ordner.trimmed().isEmpty() || !QFileInfo(ordner).isDir())
        return false;
    // Done before Start.inf is opened below, so that this function's own later save works on a
    // file that already has the relay entry. The result is not used, and a failure does not stop
    // the copy.
    RelaisAbsenderEintragen(art, n);
    const bool monitor = art == AnzeigeartMonitor;
    const QString &version = monitor ? MonitorVersion : AnzeigeVersion;
    if (version.trimmed().isEmpty())
        return false;   // no program held: nothing to copy or record
    const QDir pc(ordner);
    IniFile start(pc.filePath(QStringLiteral("Start.inf")));
    const QString programmSektion = QStringLiteral("Programm");
    // The PC's own Start.inf may rename its program; fileName() below drops folder parts, so
    // "bin/Anzeige" gives "Anzeige_Neu" in the PC's folder.
    const QString name = start.readString(programmSektion, monitor ? QStringLiteral("Monitorprogramm") : QStringLiteral("Anzeigeprogramm"),
                                          monitor ? QStringLiteral("Monitor") : QStringLiteral("Anzeige"));
    const int vergleich = VersionVergleichen(version, start.readString(programmSektion, QStringLiteral("Version")));
    bool kopiert = false;
    if (vergleich > 0) {
        QFile quelle(QDir(AnzeigeprogrammOrdner()).filePath(QString::fromLatin1(monitor ? "Monitor" : "Anzeige")));
        if (!quelle.open(QIODevice::ReadOnly))
            return false;
        const QByteArray daten = quelle.readAll();
        const QString neu = pc.filePath(QFileInfo(name).fileName() + QStringLiteral("_Neu"));
        // The checksum file goes first, and if it fails the program is not written, so a fresh
        // program does not arrive ahead of its checksum. The line has the layout of sha256sum:
        // digits, two spaces, file name.
        kopiert = schreiben(neu + QStringLiteral(".sha256"), sha256(daten).toLatin1() + "  " +
                                                                 QFileInfo(neu).fileName().toLocal8Bit() + '\n') &&
                  schreiben(neu, daten);
        if (!kopiert)
            return false;
    }
    // An equal version is recorded too, but the result stays false because nothing was copied. If
    // the PC has a higher version, its entry is left alone.
    if (kopiert || vergleich == 0) {
        start.writeString(programmSektion, QStringLiteral("Version"), version);
        start.save();
    }
    return kopiert;
}

TAnzeigeprogrammeLaden &Anzeigeprogrammlader()
{
    // Created on first use and never deleted, so its network manager is not destroyed during
    // static cleanup, after the application object is gone.
    static TAnzeigeprogrammeLaden *lader = new TAnzeigeprogrammeLaden;
    return *lader;
}

void AnzeigeprogrammeLadenStarten() { Anzeigeprogrammlader().Starten(Updateserver); }
