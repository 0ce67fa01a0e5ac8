/*
 * Talks to the update server and turns its signed list into a status, two version strings and a
 * downloaded installer. UpdateserverHolen does each transfer and blocks until it ends. InfoPruefen
 * sets the reachability flag that UpdatePruefen needs, and UpdatePruefen stores the list from
 * which InstallerLaden takes its checksum. The calls therefore belong in that order, with the
 * folder from PrivatenDownloadordnerAnlegen as a possible target for the installer.
 */
#include "comms/aktualisierung/updatepruefung.h"
#include "foundation/dateischreiben.h"

#include "displays/anzeigeprogramme.h"
#include "foundation/dialoghook.h"
#include "foundation/updatesignatur.h"
#include "foundation/versionen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// A version of three characters or fewer gives an empty line, since mid past the end returns no
// text.
QString VersionsLinie(const QString &version) { return version.mid(3, 2); }

QString NaechsteVersionsLinie(const QString &linie)
{
    // The width 2 is a minimum: "05" gives "06", but "99" gives "100". An empty line counts as 0
    // and gives "01".
    return QStringLiteral("%1").arg(linie.toInt() + 1, 2, 10, QLatin1Char('0'));
}

// With "41.05.0304" installed, an entry Update05 of "41.05.0310" gives status 2. If Update06 is
// listed as well, the status becomes 2 + 16 = 18.
TUpdateStand UpdateStandAus(const QByteArray &liste, const QString &programmversion)
{
    TUpdateStand s;
    const QString linie = VersionsLinie(programmversion);
    s.UpdateVersion = UpdatelisteWert(liste, QStringLiteral("Update") + linie);
    // Without a program version nothing can be compared, so the status stays 0 even if an entry
    // was found.
    if (!programmversion.isEmpty() && !s.UpdateVersion.isEmpty())
        s.Status = VersionVergleichen(s.UpdateVersion, programmversion) > 0 ? 2 : 1;
    s.UpgradeVersion = UpdatelisteWert(liste, QStringLiteral("Update") + NaechsteVersionsLinie(linie));
    if (!programmversion.isEmpty() && !s.UpgradeVersion.isEmpty())
        s.Status += UpgradeGelistet;
    return s;
}

TAbruf UpdateserverHolen(const QString &server, const QString &pfad, int timeoutMs)
{
    TAbruf a;
    const QUrl adresse = UpdateserverAdresse(server, pfad);
    // An empty address has two causes, told apart for the user: no server entered, or one that is
    // not reached by https.
    if (adresse.isEmpty()) {
        a.Fehler = TextNachGruppe(QStringLiteral("Hinweis"), server.trimmed().isEmpty()
                                                                 ? QStringLiteral("Es ist kein Updateserver eingetragen.")
                                                                 : UpdateserverOhneHttpsText());
        return a;
    }
    QNetworkAccessManager netz;
    QNetworkRequest anfrage(adresse);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Varnix"));
    // A stalled transfer is aborted after this time. The abort also emits finished, which is what
    // ends the wait below.
    anfrage.setTransferTimeout(timeoutMs);
    QNetworkReply *antwort = netz.get(anfrage);
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and the loop would then
    // never quit. User input is held back while waiting, but timers and other events still run, so
    // other code can be entered during the call.
    if (!antwort->isFinished())
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    // The attribute reads as 0 when the reply carries no HTTP status; that case is judged by the
    // transfer error alone.
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (antwort->error() != QNetworkReply::NoError)
        a.Fehler = antwort->errorString();
    else if (status != 0 && status != 200)
        a.Fehler = QStringLiteral("HTTP %1").arg(status);
    else {
        a.Ok = true;
        a.Daten = antwort->readAll();
    }
    delete antwort;
    return a;
}

TUpdatePruefung::TLabels TUpdatePruefung::InfoPruefen()
{
    TLabels l;
    const QString nichtDa = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Internet nicht verfügbar"));
    if (!InternetGewollt) {
        l.Info = nichtDa;
        return l;
    }
    // Set before the first request and taken back if the news page fails, because UpdatePruefen
    // returns 0 at once while the flag is false.
    InternetErreichbar = true;
    const TAbruf info = UpdateserverHolen(
        Server, QStringLiteral("Update/Info_Varnix_") + VersionsLinie(Programmversion) + QStringLiteral(".html"), TimeoutMs);
    const QString text = QString::fromUtf8(info.Daten).trimmed();
    // A page that holds only white space counts as unreachable too, and the update check is then
    // skipped.
    if (!info.Ok || text.isEmpty()) {
        l.Info = nichtDa;
        InternetErreichbar = false;
        return l;
    }
    l.Info = TextNachGruppe(QStringLiteral("Status"), QStringLiteral("Neue Info vom")) + QLatin1Char(' ') + text;
    const int status = UpdatePruefen();
    // The mask separates the update state from the upgrade flag. An update of the installed line
    // goes first: 18 shows the update text, while 17 (listed but not newer, plus upgrade) shows
    // the upgrade text.
    if ((status & 15) == 2)
        l.Update = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Neues Update verfügbar !"));
    else if (status & UpgradeGelistet)
        l.Update = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Neues Upgrade verfügbar !"));
    return l;
}

int TUpdatePruefung::UpdatePruefen(QString *fehler)
{
    if (!InternetErreichbar)
        return 0;
    const TAbruf a = UpdateserverHolen(Server, QStringLiteral("Update/Update_Varnix.html"), TimeoutMs);
    if (!a.Ok) {
        if (fehler)
            *fehler = a.Fehler;
        return 0;
    }
    // the list and the checksums in it count only with the release key's signature
    const TAbruf sig = UpdateserverHolen(Server, QStringLiteral("Update/Update_Varnix.html.sig"), TimeoutMs);
    QString grund;
    if (!sig.Ok || !UpdatelisteSigniert(a.Daten, sig.Daten, grund)) {
        // Emptying the list also blocks InstallerLaden, which finds no checksum in it and gives up
        // before downloading.
        Liste.clear();
        UpdateVersion.clear();
        UpgradeVersion.clear();
        if (fehler)
            *fehler = TextNachGruppe(QStringLiteral("Hinweis"), sig.Ok ? grund : QStringLiteral("Die Updateliste ist nicht signiert oder ihre Signatur stimmt nicht."));
        return 0;
    }
    Liste = a.Daten;
    const TUpdateStand s = UpdateStandAus(Liste, Programmversion);
    UpdateVersion = s.UpdateVersion;
    UpgradeVersion = s.UpgradeVersion;
    return s.Status;
}

// For "41.05.0310" the file is Update_Varnix_05.exe and its checksum entry Update05SHA256. The
// list must come from an earlier successful UpdatePruefen.
QString TUpdatePruefung::InstallerLaden(const QString &version, const QString &ordner, QString &fehler)
{
    const QString linie = VersionsLinie(version);
    const QString name = QStringLiteral("Update_Varnix_") + linie + QStringLiteral(".exe");
    // Lower case is needed because toHex writes lower-case digits and the comparison below is
    // exact.
    const QString soll = UpdatelisteWert(Liste, QStringLiteral("Update") + linie + QStringLiteral("SHA256")).toLower();
    const QString ungeprueft =
        TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Update konnte nicht geprüft werden und wird nicht geöffnet."));
    if (soll.isEmpty()) {
        fehler = ungeprueft;
        return {};
    }
    const TAbruf a = UpdateserverHolen(Server, QStringLiteral("Update/") + name, TimeoutMs);
    if (!a.Ok) {
        fehler = a.Fehler;
        return {};
    }
    // The hash is taken over the bytes in memory, and the same bytes are written below, so a file
    // that does not match never reaches the disk.
    if (QString::fromLatin1(QCryptographicHash::hash(a.Daten, QCryptographicHash::Sha256).toHex()) != soll) {
        fehler = ungeprueft;
        return {};
    }
    // into a folder of its own that only this user may enter, as a new file, never through a link
    const QString pfad = QDir(ordner).filePath(name);
    QString grund;
    if (!NeueDateiSchreiben(pfad, a.Daten, &grund)) {
        fehler = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Update konnte nicht gespeichert werden.")) + QLatin1Char(' ') + grund;
        return {};
    }
    return pfad;
}

QString PrivatenDownloadordnerAnlegen(QString &fehler)
{
    // The runtime folder is used only if the variable names an existing directory; otherwise the
    // temporary folder takes its place.
    QString basis = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (basis.isEmpty() || !QFileInfo(basis).isDir())
        basis = QDir::tempPath();
    // mkdtemp replaces the six X in place, so the template must be a writable buffer; afterwards
    // it holds the name of the created folder.
    QByteArray vorlage = QFile::encodeName(QDir(basis).filePath(QStringLiteral("varnix-update-XXXXXX")));
    if (!::mkdtemp(vorlage.data())) {
        fehler = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Update konnte nicht gespeichert werden.")) +
                 QLatin1Char(' ') + QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    return QFile::decodeName(vorlage);   // mode 0700, a name nobody had
}
