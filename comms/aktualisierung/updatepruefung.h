#pragma once
// The news and update check on the update server (https only): the news page of the installed
// version line, the signed update list with the newest version of this line and of the next
// one, and the download of an installer checked against the list's SHA-256.
#include <QByteArray>
#include <QString>

// The version line of a program version: its 4th and 5th characters ("41.05.0304": "05").
QString VersionsLinie(const QString &version);
// The line after it, two digits ("09": "10").
QString NaechsteVersionsLinie(const QString &linie);

// Result of the update check: low four bits 0 = no entry for the installed line, 1 = listed but
// not newer, 2 = listed and newer; plus UpgradeGelistet when the next line is listed.
inline constexpr int UpgradeGelistet = 16;
struct TUpdateStand {
    int Status = 0;
    QString UpdateVersion;
    QString UpgradeVersion;
};
// Reads the update list for the installed version; versions compare part by part as numbers.
TUpdateStand UpdateStandAus(const QByteArray &liste, const QString &programmversion);

// One GET below the update server, waiting on a local event loop at most `timeoutMs`.
struct TAbruf {
    bool Ok = false;
    QByteArray Daten;
    QString Fehler;   // the transfer's error text when not Ok
};
TAbruf UpdateserverHolen(const QString &server, const QString &pfad, int timeoutMs);

// The check of the running program: server, version and the reachability flag.
class TUpdatePruefung {
public:
    QString Server;
    QString Programmversion;
    bool InternetGewollt = false;   // setting "InternetVorhanden"
    int TimeoutMs = 10000;
    bool InternetErreichbar = false;
    QString UpdateVersion;
    QString UpgradeVersion;
    QByteArray Liste;   // the update list of the last check

    // The texts of the main window's info and update labels after the news and update check.
    struct TLabels {
        QString Info;
        QString Update;
    };
    TLabels InfoPruefen();
    // The update check; the state is 0 while the server is not reachable or the list's signature
    // ("Update/Update_Varnix.html.sig") does not match. `fehler` gets the reason.
    int UpdatePruefen(QString *fehler = nullptr);
    // Downloads the installer of a version line, checks it against the signed list's
    // "Update<vv>SHA256" and writes it into `ordner` as a new file; the file's path, or empty
    // with `fehler` set (German).
    QString InstallerLaden(const QString &version, const QString &ordner, QString &fehler);
};

// A new folder for a download that only this user may enter (below XDG_RUNTIME_DIR or the
// temporary folder); empty with `fehler` set when it cannot be made.
QString PrivatenDownloadordnerAnlegen(QString &fehler);
