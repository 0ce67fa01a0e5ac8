#pragma once
// The launcher's work without windows: Start.inf, the address check, the swap of a new
// program version and the start of the PC's program by its computer name.
#include "foundation/versionen.h"   // DateiSha256

#include <QString>
#include <QStringList>
#include <functional>

struct TStartinf {
    QString IPMaske = QStringLiteral("127.0.0.1");
    int Port = 8888;
    int Timer = 5;
    QString Monitorprogramm = QStringLiteral("Monitor");   // [Programm] Monitorprogramm
    QString Anzeigeprogramm = QStringLiteral("Anzeige");   // [Programm] Anzeigeprogramm
};

class TStarter {
public:
    // Starts a program file in a folder; false when it could not be started.
    using Startfunktion = std::function<bool(const QString &datei, const QString &ordner)>;
    // Brings the window with the title to the front; empty when done or none was found, else
    // why windows cannot be reached (said once a run).
    using Hebefunktion = std::function<QString(const QString &titel)>;
    // The window manager's activation of the window by its title (platform/fenster).
    static QString FensterHeben(const QString &titel);

    TStarter(const QString &programmordner, const QString &computername);

    // Reads IPMaske, Port and Timer (and the program names) and writes ComputerName, Port and
    // Timer back. False when Start.inf cannot be written (the launcher goes on all the same).
    bool FormCreate();

    // True when the first three parts of the address equal those of IPMaske.
    bool AdressePasst(const QString &adresse) const;

    // One check: with the first address that matches, writes [Tcp] IPAdresse, swaps in and
    // starts the programs of the PC's role and returns true (the launcher ends); else false
    // (retry). What went wrong on the way is in meldungen() afterwards.
    bool TimerStartGo(const QStringList &adressen, const Startfunktion &starten);
    // Notices of the last start: a refused new version, a missing program, a failed start, a
    // host name that names no role.
    const QStringList &meldungen() const { return m_meldungen; }

    // Replaces `programm` by `programm`_Neu when that exists and its SHA-256 matches the one
    // in `programm`_Neu.sha256. True when swapped.
    bool NeueVersionUebernehmen(const QString &programm);
    // Why the last swap was refused (empty when none was).
    QString ablehnung() const { return m_ablehnung; }

    // After a start the window titled as the program comes to the front.
    Hebefunktion heben = FensterHeben;

    const TStartinf &werte() const { return m_werte; }
    QString startinfPfad() const { return m_startinf; }
    QString computername() const { return m_computername; }

private:
    void rolleStarten(const QString &programm, const QString &titel, const Startfunktion &starten);

    QString m_ordner;
    QString m_startinf;
    QString m_computername;
    TStartinf m_werte;
    QString m_ablehnung;
    QStringList m_meldungen;
};

// The addresses the launcher checks: the PC's network addresses, then the loopback address
// 127.0.0.1 that the default mask names (a PC whose programs talk only among themselves).
QStringList StartAdressen();
