#pragma once
// The programs of the display PCs: after the login the newest monitor and display programs
// come from the update server into the program's folder "Monitor" (each with its SHA-256 from
// the signed update list checked before it replaces the one held), and a PC made ready gets a
// newer one on its share as "<program>_Neu" with "<program>_Neu.sha256", which its launcher
// swaps in.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The value of a "name=value" line of the update list page; empty when the name is missing.
QString UpdatelisteWert(const QByteArray &seite, const QString &name);
// A file below the update server ("https://" when the setting names no scheme); empty
// without a server or with another scheme than https.
QUrl UpdateserverAdresse(const QString &server, const QString &pfad);
// The program folder's "Monitor" folder, where the downloads are held.
QString AnzeigeprogrammOrdner();

class TAnzeigeprogrammeLaden : public QObject {
public:
    explicit TAnzeigeprogrammeLaden(QObject *parent = nullptr);
    ~TAnzeigeprogrammeLaden() override;

    int TimeoutMs = 15000;
    // Called once at the end of each started run.
    std::function<void()> Fertig;

    // Fetches the update list and its signature, then each program whose version there is
    // higher than the one of the settings, checked against the list's "<file>SHA256"; false when
    // no server is set or a run is going on.
    bool Starten(const QString &server);
    bool Laeuft() const { return m_antwort != nullptr; }

private:
    void holen(const QString &pfad);
    void beendet();
    void weiter();
    void ende();

    QNetworkAccessManager *m_netz;
    QNetworkReply *m_antwort = nullptr;
    QString m_server;
    int m_schritt = 0;
    bool m_listeDa = false;
    QByteArray m_liste, m_programm;
};

// Copies the held program of a kind (1 info display, 2 monitor) to PC n when the settings'
// version is higher than the one in the PC's "Start.inf" [Programm] Version. The version is
// recorded there when the copy succeeded or the PC already had it; without a version held
// nothing happens. True when copied. An info display's sender is entered first (below).
bool AnzeigeprogrammKopieren(int art, int n);
// Writes this PC's addresses, from which the relay sends, into info display n's "Start.inf" as
// [Tcp] Relais: the display takes commands only from there and from its own PC. False when
// the PC's folder is missing or the file cannot be written.
bool RelaisAbsenderEintragen(int art, int n);

// The download after the login; one run at a time.
void AnzeigeprogrammeLadenStarten();
TAnzeigeprogrammeLaden &Anzeigeprogrammlader();
