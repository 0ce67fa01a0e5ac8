#pragma once
// The address book of the display PCs: table MONITORADRESSE of the global database, one row
// per lane monitor (kind 2, number 1-16) or info display (kind 1, number 1-4) with the
// folder of its program (a mounted path of the PC's share), its address and its port.
#include <QList>
#include <QString>

class TDatenbank;

constexpr int AnzeigeartDisplay = 1;
constexpr int AnzeigeartMonitor = 2;
constexpr int MonitoradresseStandardport = 8888;

struct TMonitoradresseZeile {
    int Nummer = 0;
    QString Verzeichnis;
    QString Adresse;
    QString Port;
    bool operator==(const TMonitoradresseZeile &) const = default;
};

class TMonitoradressen {
public:
    explicit TMonitoradressen(TDatenbank *db) : m_db(db) {}

    bool Vorhanden() const;
    // VERZEICHNIS, ADRESSE or PORT of the row; empty when there is no row (or another column).
    QString FeldLesen(int art, int nummer, const QString &spalte) const;
    bool EintragVorhanden(int art, int nummer) const;
    // The rows of a kind by number.
    QList<TMonitoradresseZeile> EintraegeLaden(int art) const;
    // Edits the row (art, number) or appends it; false when nothing was written.
    bool EintragSpeichern(int art, const TMonitoradresseZeile &z);
    bool EintragLoeschen(int art, int nummer);
    // Writes folder, address and port of displays 1-4 and monitors 1..bahnen into Varlink.inf
    // at `pfad`, keeping the relay's other keys. False when the file could not be written.
    bool VarlinkInfSchreiben(const QString &pfad, int bahnen) const;

private:
    TDatenbank *m_db;
};

// The book of the program's data module (answers nothing while there is none).
TMonitoradressen &Monitoradressen();
// A port text as a number: 8888 when empty or not a port.
int MonitoradressePort(const QString &text);
// Varlink.inf in the folder of the settings file.
QString VarlinkInfPfad();
