/*
 * Turns a signed list into file changes, with the paths of all entries checked before the first
 * file is written. FormCreate must run before Installieren: it keeps the raw bytes, which the
 * signature check needs, and the parsed list, which steers the rest. Delete and copy paths go
 * through ZielImOrdner, which yields an absolute path inside the given folder or an empty string.
 * Maps keyed by entry number carry the resolved paths from the checks to the copying and deleting.
 * Installieren returns the end text and leaves further detail in m_grund where it has set one.
 */
#include "updater/installation.h"

#include "foundation/dateischreiben.h"
#include "foundation/datenwurzel.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/cp1252.h"
#include "foundation/updatesignatur.h"
#include "foundation/versionen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QString appPaths(const QString &programm)
{
    return QStringLiteral("App Paths\\") + programm;
}

QString herstellerSchluessel(const QString &name)
{
    return QStringLiteral("SOFTWARE\\Kordanek\\") + name;
}

// Deepest existing folder of a path, resolved; empty when none can be resolved.
QString vorhandenerOrdner(QString pfad)
{
    // Climbs one folder at a time until something exists; a file found on the way counts as its
    // containing folder. At the root absolutePath() returns the path itself, which ends the loop.
    while (!pfad.isEmpty()) {
        const QFileInfo fi(pfad);
        if (fi.exists())
            return fi.isDir() ? fi.canonicalFilePath() : QFileInfo(fi.absolutePath()).canonicalFilePath();
        const QString oben = fi.absolutePath();
        if (oben == pfad)
            break;
        pfad = oben;
    }
    return {};
}

bool innerhalb(const QString &pfad, const QString &ordner)
{
    // The separator is part of the comparison, so "/opt/prog2" does not count as inside
    // "/opt/prog". The root "/" already ends with one and gets no second.
    return pfad == ordner || pfad.startsWith(ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/'));
}

// Replaces the target by a complete copy of the source (its folder made first); a new file
// takes the source's rights, so a program stays executable.
bool dateiKopieren(const QString &quelle, const QString &ziel)
{
    // The result is not looked at here: without the folder the copy below fails and reports it.
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    return DateiKopieren(quelle, ziel);
}

} // namespace

QString StandardRegisterPfad()
{
    return VarnixDatenordner() + QStringLiteral("/Register.inf");
}

TInstallation::TInstallation(const QString &startordner, const QString &registerPfad)
    : m_start(startordner), m_register(registerPfad)
{
}

void TInstallation::FormCreate()
{
    const QString datei = QDir(m_start).filePath(QStringLiteral("Update.inf"));
    m_listeDa = QFileInfo(datei).isFile();
    QFile f(datei);
    // The bytes are kept undecoded because the signature covers the file as stored; decoding and
    // encoding again could change them. The list is parsed from the same bytes, so what is
    // verified is also what is used.
    m_roh = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    m_liste = UpdatelisteLesen(cp1252::decodeUtf8OrCp1252(m_roh));
}

QString TInstallation::ListeFehltText() const
{
    return QStringLiteral("Keine Update.inf im Ordner %1 !").arg(QDir::toNativeSeparators(m_start));
}

QString TInstallation::ZielImOrdner(const QString &installordner, const QString &eintrag)
{
    // cleanPath resolves ".." as text, without touching the disk. With the folder "/opt/prog", the
    // entry "../x" becomes "/opt/x" and is refused, "bin/../a.dll" becomes "/opt/prog/a.dll" and
    // passes, and "." gives the folder itself, which is refused too.
    const QString basis = QDir::cleanPath(QFileInfo(installordner).absoluteFilePath());
    const QString ziel = QDir::cleanPath(basis + QLatin1Char('/') + eintrag);
    if (!innerhalb(ziel, basis) || ziel == basis)
        return {};
    // Through a link inside the folder a path can still lead out of it.
    const QString echteBasis = QFileInfo(basis).canonicalFilePath();
    // The target and its folders may not exist yet, so the nearest existing folder above it is
    // resolved instead. For "/opt/prog/neu/a.dll" without "neu" that is "/opt/prog". An install
    // folder that does not exist makes echteBasis empty and refuses the entry.
    const QString echtesZiel = vorhandenerOrdner(QFileInfo(ziel).absolutePath());
    if (echteBasis.isEmpty() || echtesZiel.isEmpty() || !innerhalb(echtesZiel, echteBasis))
        return {};
    // A link as the last part is itself deleted or replaced, never followed.
    return ziel;
}

QString TInstallation::Installieren(const std::function<void(int)> &fortschritt)
{
    const QString nicht = QString::fromUtf8(TextNichtInstalliert);
    // Keeps a reason from an earlier run from appearing beside this run's end text.
    m_grund.clear();
    // 0. Without a list there is nothing to install.
    if (!m_listeDa) {
        m_grund = ListeFehltText();
        return nicht;
    }
    {
        QFile sig(QDir(m_start).filePath(QStringLiteral("Update.inf.sig")));
        QString fehler;
        // The signature is checked before any field of the list is used to find or change files.
        // At most 4096 bytes of the signature file are read.
        if (!sig.open(QIODevice::ReadOnly) || !UpdatelisteSigniert(m_roh, sig.read(4096), fehler)) {
            m_grund = QStringLiteral("Update.inf ist nicht signiert oder ihre Signatur stimmt nicht !");
            return nicht;
        }
    }
    if (m_liste.Programm.isEmpty()) {
        m_grund = QStringLiteral("In Update.inf fehlt der Eintrag Programm !");
        return nicht;
    }
    // 1. Install folder and installed version from the register.
    IniFile reg(m_register);
    QString ordner;
    QString installiert;
    const QString app = appPaths(m_liste.Programm);
    if (!m_liste.Programm.isEmpty() && reg.hasSection(app))
        ordner = reg.readString(app, QStringLiteral("Path"));
    // The "App Paths" section takes precedence; the second section is consulted only when the
    // first gives no path, and it supplies the installed version along with the folder.
    if (ordner.isEmpty()) {
        const QString h = herstellerSchluessel(m_liste.ProgrammName);
        if (!m_liste.ProgrammName.isEmpty() && reg.hasSection(h)) {
            ordner = reg.readString(h, QStringLiteral("Path"));
            installiert = reg.readString(h, QStringLiteral("Update"));
        }
    }
    // 2. Version check.
    if (!m_liste.ohneVersion() && VersionVergleichen(installiert, m_liste.Version) >= 0) {
        if (FrageJaNein(QStringLiteral("Neuere Version bereits installiert !"), QStringLiteral("Trotzdem installieren ?"))
            != mrJa) {
            m_grund = QStringLiteral("Installiert ist bereits Version %1.").arg(installiert.isEmpty() ? QStringLiteral("0.0.0") : installiert);
            return QString::fromUtf8(TextKeineInstallation);
        }
    }
    // 3. Ask for the folder when the register has none.
    if (ordner.isEmpty()) {
        QString eingabe;
        if (KennwortEingeben(QStringLiteral("Bitte geben Sie den Programmpfad an:"), false, eingabe) != mrOk) {
            m_grund = QStringLiteral("Kein Programmordner angegeben.");
            return nicht;
        }
        ordner = eingabe.trimmed();
    }
    // 4. The program file must be there.
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    // Finding the program file here confirms that the folder, whether registered or typed in,
    // really holds the installation.
    if (!QFileInfo(ordner + m_liste.Programm).isFile()) {
        m_grund = QStringLiteral("%1 nicht gefunden !").arg(ordner + m_liste.Programm);
        return nicht;
    }

    // Every path must stay inside the install folder; otherwise nothing is done at all.
    QMap<int, QString> loeschen;
    // Both maps use the entry number as key, so a copy finds its checksum again, and QMap's key
    // order makes the copies run in the order of their numbers.
    QMap<int, QPair<QString, QString>> kopieren;
    QMap<int, QString> summen;
    for (int n = 1; n <= m_liste.LoeschAnzahl; ++n) {
        const QString e = m_liste.Loeschen.value(n);
        if (e.isEmpty())
            continue;
        const QString ziel = ZielImOrdner(ordner, e);
        if (ziel.isEmpty()) {
            HinweisZeigen(QStringLiteral("Ungültiger Eintrag Delete%1 in Update.inf:").arg(n),
                          QStringLiteral("\"%1\" liegt nicht im Programmordner !").arg(e));
            return nicht;
        }
        loeschen.insert(n, ziel);
    }
    for (int n = 1; n <= m_liste.KopierAnzahl; ++n) {
        // An entry can exist with a checksum alone, when the list has "Copy3SHA256" but no
        // "Copy3"; its source is then empty and it is skipped.
        if (!m_liste.Kopieren.contains(n) || m_liste.Kopieren.value(n).Quelle.isEmpty())
            continue;
        const TKopierEintrag e = m_liste.Kopieren.value(n);
        // only files of the start folder, each with its checksum in the signed list
        const QString quelle = ZielImOrdner(m_start, e.Quelle);
        // ZielImOrdner joins the entry to the folder, which would turn "/a.dll" into a path inside
        // it, so absolute sources need a test of their own.
        if (quelle.isEmpty() || QDir::isAbsolutePath(e.Quelle)) {
            HinweisZeigen(QStringLiteral("Ungültiger Eintrag Copy%1 in Update.inf:").arg(n),
                          QStringLiteral("\"%1\" liegt nicht im Updateordner !").arg(e.Quelle));
            return nicht;
        }
        // A SHA-256 value is 32 bytes, hence 64 hex digits. Only the length is tested here; wrong
        // digits show up when the copy is hashed.
        if (e.Sha256.size() != 64) {
            m_grund = QStringLiteral("In Update.inf fehlt die Prüfsumme Copy%1SHA256 !").arg(n);
            return nicht;
        }
        // A target that names a folder (or none) takes the source's file name.
        QString zielEintrag = e.Ziel;
        // With the source "neu/a.dll", the targets "bin/" and an existing folder "bin" both become
        // "bin/a.dll", and an empty target becomes "a.dll". The containment check follows
        // afterwards, on the completed path.
        if (zielEintrag.isEmpty() || zielEintrag.endsWith(QLatin1Char('/'))
            || QFileInfo(ordner + zielEintrag).isDir())
            zielEintrag = (zielEintrag.isEmpty() || zielEintrag.endsWith(QLatin1Char('/')) ? zielEintrag
                                                                                         : zielEintrag + QLatin1Char('/'))
                          + QFileInfo(quelle).fileName();
        const QString ziel = ZielImOrdner(ordner, zielEintrag);
        if (ziel.isEmpty()) {
            HinweisZeigen(QStringLiteral("Ungültiger Eintrag Copy%1 in Update.inf:").arg(n),
                          QStringLiteral("\"%1\" liegt nicht im Programmordner !").arg(e.Ziel));
            return nicht;
        }
        kopieren.insert(n, {quelle, ziel});
        summen.insert(n, e.Sha256);
    }

    // 5. Each new file beside its target, checked; on any failure nothing is changed.
    const QString neuEndung = QStringLiteral(".varnix-neu"), altEndung = QStringLiteral(".varnix-alt");
    // Can be called at any stage, since removing a file that was never copied or is already
    // renamed merely fails.
    auto bereitgestellteEntfernen = [&] {
        for (const auto &k : std::as_const(kopieren))
            QFile::remove(k.second + neuEndung);
    };
    if (fortschritt)
        fortschritt(0);
    QStringList fehler;
    for (auto it = kopieren.cbegin(); it != kopieren.cend(); ++it) {
        // Lying in the target's own folder, the copy can later take its place by a rename instead
        // of a second copy.
        const QString neu = it.value().second + neuEndung;
        // A failed copy is only noted, so that one notice can name all such files, while a wrong
        // checksum ends the run at once. The hash is taken from the copy, not the source, so it
        // covers the very bytes that go into place.
        if (!dateiKopieren(it.value().first, neu))
            fehler << it.value().second;
        else if (DateiSha256(neu).toLower() != summen.value(it.key())) {
            bereitgestellteEntfernen();
            m_grund = QStringLiteral("%1 stimmt nicht mit seiner Prüfsumme in Update.inf überein !").arg(it.value().first);
            return nicht;
        }
        // Entry 3 with KopierAnzahl 4 reports 75. Entry numbers were collected only up to
        // KopierAnzahl, so the value stays within 100 and the divisor is not 0.
        if (fortschritt)
            fortschritt(100 * it.key() / m_liste.KopierAnzahl);
    }
    if (!fehler.isEmpty()) {
        bereitgestellteEntfernen();
        HinweisZeigen(QStringLiteral("Folgende Dateien konnten nicht installiert werden:"), fehler.join(QLatin1Char('\n')));
        return nicht;
    }
    // 6. Into place; the old files are kept aside until all new ones are in.
    QList<QPair<QString, bool>> gesetzt;   // target, old file kept aside
    bool ok = true;
    for (const auto &k : std::as_const(kopieren)) {
        const QString &ziel = k.second;
        // exists() follows links and is false for one whose destination is gone; isSymLink()
        // catches that case, so such a link is kept aside as well.
        const bool alt = QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink();
        // On POSIX systems rename() replaces an existing file, such as a ".varnix-alt" left from
        // an earlier run, where QFile::rename would refuse.
        if (alt && ::rename(QFile::encodeName(ziel).constData(), QFile::encodeName(ziel + altEndung).constData()) != 0) {
            fehler << ziel;
            ok = false;
            break;
        }
        if (::rename(QFile::encodeName(ziel + neuEndung).constData(), QFile::encodeName(ziel).constData()) != 0) {
            // This target is not in gesetzt yet, so the rollback below would pass it over; its old
            // file goes back here.
            if (alt)
                ::rename(QFile::encodeName(ziel + altEndung).constData(), QFile::encodeName(ziel).constData());
            fehler << ziel;
            ok = false;
            break;
        }
        gesetzt << qMakePair(ziel, alt);
    }
    if (!ok) {
        // Undoes the finished targets, last one first: a kept file is renamed back over the new
        // one, and a file that had no predecessor is removed.
        for (auto it = gesetzt.crbegin(); it != gesetzt.crend(); ++it) {
            if (it->second)
                ::rename(QFile::encodeName(it->first + altEndung).constData(), QFile::encodeName(it->first).constData());
            else
                QFile::remove(it->first);
        }
        bereitgestellteEntfernen();
        HinweisZeigen(QStringLiteral("Folgende Dateien konnten nicht installiert werden:"), fehler.join(QLatin1Char('\n')));
        return nicht;
    }
    for (const auto &g : std::as_const(gesetzt))
        if (g.second)
            QFile::remove(g.first + altEndung);
    // 7. Delete (to the trash where there is one); a file just put in place stays.
    if (fortschritt)
        fortschritt(0);
    for (auto it = loeschen.cbegin(); it != loeschen.cend(); ++it) {
        bool neuGesetzt = false;
        // Both paths come from ZielImOrdner with the same folder, so comparing text is enough. A
        // list with "Delete1=a.dll" and "Copy1=neu/a.dll,a.dll" therefore keeps the new a.dll.
        for (const auto &k : std::as_const(kopieren))
            neuGesetzt = neuGesetzt || k.second == it.value();
        // A file that is already gone is no error; a link without a destination still counts as
        // present.
        if (!neuGesetzt && (QFileInfo::exists(it.value()) || QFileInfo(it.value()).isSymLink())) {
            if (!QFile::moveToTrash(it.value()) && !QFile::remove(it.value()))
                fehler << it.value();
            if (fortschritt)
                fortschritt(100 * it.key() / m_liste.LoeschAnzahl);
        }
    }
    if (!fehler.isEmpty()) {
        HinweisZeigen(QStringLiteral("Folgende Dateien konnten nicht gelöscht werden:"), fehler.join(QLatin1Char('\n')));
        return nicht;
    }
    // 8. The new version into the register.
    if (!m_liste.ohneVersion()) {
        IniFile schreiben(m_register);
        schreiben.writeString(herstellerSchluessel(m_liste.ProgrammName), QStringLiteral("Update"), m_liste.Version);
        // The register's folder may not exist yet and has to be there before save() writes into
        // it.
        QDir().mkpath(QFileInfo(m_register).absolutePath());
        if (!schreiben.save())
            return QStringLiteral("Die Version kann nicht eingetragen werden: %1 ist nicht beschreibbar !").arg(m_register);
    }
    return QString::fromUtf8(TextInstalliert);
}
