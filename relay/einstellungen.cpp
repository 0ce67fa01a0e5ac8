/*
 * Maps the options and the target table to the keys of Varlink.inf and exchanges address and port
 * with each target's Start.inf. A target is known by its position, from which section and key
 * names are derived, so reading and writing cannot drift apart. Loading is more than a read: it
 * fills the table first, then resolves automatic addresses and writes ports into the targets'
 * folders.
 */
#include "relay/einstellungen.h"

#include "foundation/datenwurzel.h"
#include "foundation/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kOptionen = QStringLiteral("Optionen");

// "/a" and "/a/" both give "/a/Start.inf". An empty folder gives the bare name, which would be
// looked up in the current directory; callers that must not search there test for empty first.
QString verbinden(const QString &ordner, const QString &name)
{
    if (ordner.isEmpty())
        return name;
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}

} // namespace

QString GemeinsamerVarnixOrdner() { return VarnixEinstellungsordner(); }

QString EinstellungsordnerErmitteln(const QString &programmordner, const QString &gemeinsam)
{
    const QString name = QStringLiteral("Varlink.inf");
    if (QFileInfo(verbinden(programmordner, name)).isFile())
        return programmordner;
    if (!gemeinsam.isEmpty() && QFileInfo(verbinden(gemeinsam, name)).isFile())
        return gemeinsam;
    return programmordner;
}

QString ZielSektion(int position)
{
    return position < MonitorAnzahl ? QStringLiteral("Monitor") : QStringLiteral("Anzeige");
}

// Numbers restart at 1 in each group: position 0 gives "Monitor1Port", position MonitorAnzahl
// gives "Anzeige1Port".
QString ZielSchluessel(int position, const QString &feld)
{
    const int n = position < MonitorAnzahl ? position + 1 : position - MonitorAnzahl + 1;
    return ZielSektion(position) + QString::number(n) + feld;
}

// Takes an open IniFile so that loading the whole table needs just one. Fehler, Status and Flag
// are left as they are.
static void zielAusDatei(const IniFile &ini, int position, TZielverbindung &v)
{
    const QString s = ZielSektion(position);
    v.Verzeichnis = ini.readString(s, ZielSchluessel(position, QStringLiteral("Verzeichnis")));
    v.Adresse = ini.readString(s, ZielSchluessel(position, QStringLiteral("Adresse")));
    v.Port = ini.readInt(s, ZielSchluessel(position, QStringLiteral("Port")), StandardPort);
}

void ZielLesen(const QString &pfad, int position, TZielverbindung &v)
{
    IniFile ini(pfad);
    zielAusDatei(ini, position, v);
}

// The address is stored as passed: a caller handing in a resolved address replaces "Automatisch"
// in the file.
bool ZielSchreiben(const QString &pfad, int position, const TZielverbindung &v)
{
    IniFile ini(pfad);
    const QString s = ZielSektion(position);
    ini.writeString(s, ZielSchluessel(position, QStringLiteral("Verzeichnis")), v.Verzeichnis);
    ini.writeString(s, ZielSchluessel(position, QStringLiteral("Adresse")), v.Adresse);
    ini.writeInt(s, ZielSchluessel(position, QStringLiteral("Port")), v.Port);
    return ini.save();
}

bool OptionenSchreiben(const TVarlinkEinstellungen &e)
{
    IniFile ini(e.Pfad);
    ini.writeBool(kOptionen, QStringLiteral("Minimieren"), e.Minimieren);
    ini.writeInt(kOptionen, QStringLiteral("Sendetimer"), e.Sendetimer);
    ini.writeInt(kOptionen, QStringLiteral("Timeout"), e.Timeout);
    return ini.save();
}

QString StartinfPfad(const QString &verzeichnis)
{
    return verbinden(verzeichnis, QStringLiteral("Start.inf"));
}

StartinfErgebnis StartinfAdresseLesen(const QString &verzeichnis, const QString &fehlt, QString &adresse)
{
    if (verzeichnis.isEmpty() || !QFileInfo(StartinfPfad(verzeichnis)).isFile())
        return StartinfErgebnis::KeineDatei;
    IniFile ini;
    if (!ini.load(StartinfPfad(verzeichnis)))
        return StartinfErgebnis::Fehler;
    // A key that is present but empty yields an empty address, not `fehlt`. On the two early
    // returns adresse stays untouched.
    adresse = ini.hasKey(QStringLiteral("Tcp"), QStringLiteral("IPAdresse"))
                  ? ini.readString(QStringLiteral("Tcp"), QStringLiteral("IPAdresse"))
                  : fehlt;
    return StartinfErgebnis::Gelesen;
}

bool StartinfPortSchreiben(const QString &verzeichnis, int port)
{
    IniFile ini;
    // Leaving on a failed load keeps an unreadable Start.inf from being saved over.
    if (!ini.load(StartinfPfad(verzeichnis)))
        return false;
    ini.writeInt(QStringLiteral("Tcp"), QStringLiteral("Port"), port);
    return ini.save();
}

// e.Pfad must be set before the call.
void EinstellungenLaden(TVarlinkEinstellungen &e)
{
    IniFile ini(e.Pfad);
    e.Minimieren = ini.readBool(kOptionen, QStringLiteral("Minimieren"), false);
    e.Sendetimer = ini.readInt(kOptionen, QStringLiteral("Sendetimer"), 5);
    e.Timeout = ini.readInt(kOptionen, QStringLiteral("Timeout"), 1000);
    e.Port = ini.readInt(QStringLiteral("Tcp"), QStringLiteral("Port"), StandardPort);
    for (int p = 0; p < ZielAnzahl; ++p) {
        TZielverbindung &v = e.Ziele[p];
        zielAusDatei(ini, p, v);
        // These fields are not in the file; every load resets them to their starting values.
        v.Fehler = 0;
        v.Status = 2;
        v.Flag = 0;
    }
    for (TZielverbindung &v : e.Ziele) {
        if (v.Adresse != Automatisch())
            continue;
        QString adresse;
        // Without a readable Start.inf the address stays "Automatisch". The same holds when its
        // key is missing, but then the port is still written.
        if (StartinfAdresseLesen(v.Verzeichnis, Automatisch(), adresse) != StartinfErgebnis::Gelesen)
            continue;
        v.Adresse = adresse;
        StartinfPortSchreiben(v.Verzeichnis, v.Port);
    }
}

// Blanks around the number are ignored. The range is not checked: "70000" comes back as 70000, and
// TBefehlsverbindung::verbinden then reports a failed connect.
int PortAusText(const QString &text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok ? port : StandardPort;
}
