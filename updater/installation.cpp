#include "updater/installation.h"

#include "foundation/dateischreiben.h"
#include "foundation/datenwurzel.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    return pfad == ordner || pfad.startsWith(ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/'));
}

// Replaces the target by a complete copy of the source (its folder made first); a new file
// takes the source's rights, so a program stays executable.
bool dateiKopieren(const QString &quelle, const QString &ziel)
{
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
    m_liste = UpdatelisteLaden(datei);
}

QString TInstallation::ListeFehltText() const
{
    return QStringLiteral("Keine Update.inf im Ordner %1 !").arg(QDir::toNativeSeparators(m_start));
}

QString TInstallation::ZielImOrdner(const QString &installordner, const QString &eintrag)
{
    const QString basis = QDir::cleanPath(QFileInfo(installordner).absoluteFilePath());
    const QString ziel = QDir::cleanPath(basis + QLatin1Char('/') + eintrag);
    if (!innerhalb(ziel, basis) || ziel == basis)
        return {};
    // Through a link inside the folder a path can still lead out of it.
    const QString echteBasis = QFileInfo(basis).canonicalFilePath();
    const QString echtesZiel = vorhandenerOrdner(QFileInfo(ziel).absolutePath());
    if (echteBasis.isEmpty() || echtesZiel.isEmpty() || !innerhalb(echtesZiel, echteBasis))
        return {};
    // A link as the last part is itself deleted or replaced, never followed.
    return ziel;
}

QString TInstallation::Installieren(const std::function<void(int)> &fortschritt)
{
    const QString nicht = QString::fromUtf8(TextNichtInstalliert);
    m_grund.clear();
    // 0. Without a list there is nothing to install.
    if (!m_listeDa) {
        m_grund = ListeFehltText();
        return nicht;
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
    if (!QFileInfo(ordner + m_liste.Programm).isFile()) {
        m_grund = QStringLiteral("%1 nicht gefunden !").arg(ordner + m_liste.Programm);
        return nicht;
    }

    // Every path must stay inside the install folder; otherwise nothing is done at all.
    QMap<int, QString> loeschen;
    QMap<int, QPair<QString, QString>> kopieren;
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
        if (!m_liste.Kopieren.contains(n) || m_liste.Kopieren.value(n).Quelle.isEmpty())
            continue;
        const TKopierEintrag e = m_liste.Kopieren.value(n);
        const QString quelle = QDir(m_start).absoluteFilePath(e.Quelle);
        // A target that names a folder (or none) takes the source's file name.
        QString zielEintrag = e.Ziel;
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
    }

    // 5.-7. Delete (to the trash where there is one), then copy.
    if (fortschritt)
        fortschritt(0);
    QStringList fehler;
    for (auto it = loeschen.cbegin(); it != loeschen.cend(); ++it) {
        if (QFileInfo::exists(it.value()) || QFileInfo(it.value()).isSymLink()) {
            if (!QFile::moveToTrash(it.value()) && !QFile::remove(it.value()))
                fehler << it.value();
            if (fortschritt)
                fortschritt(100 * it.key() / m_liste.LoeschAnzahl);
        }
    }
    if (fortschritt)
        fortschritt(0);
    for (auto it = kopieren.cbegin(); it != kopieren.cend(); ++it) {
        if (!dateiKopieren(it.value().first, it.value().second))
            fehler << it.value().second;
        if (fortschritt)
            fortschritt(100 * it.key() / m_liste.KopierAnzahl);
    }
    if (!fehler.isEmpty()) {
        HinweisZeigen(QStringLiteral("Folgende Dateien konnten nicht installiert werden:"), fehler.join(QLatin1Char('\n')));
        return nicht;
    }
    // 8. The new version into the register.
    if (!m_liste.ohneVersion()) {
        IniFile schreiben(m_register);
        schreiben.writeString(herstellerSchluessel(m_liste.ProgrammName), QStringLiteral("Update"), m_liste.Version);
        QDir().mkpath(QFileInfo(m_register).absolutePath());
        if (!schreiben.save())
            return QStringLiteral("Die Version kann nicht eingetragen werden: %1 ist nicht beschreibbar !").arg(m_register);
    }
    return QString::fromUtf8(TextInstalliert);
}
