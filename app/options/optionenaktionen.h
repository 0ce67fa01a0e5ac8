#pragma once
// The buttons of the options pages that act at once, window-free: administrator password and
// security answer, database creation, table groups with their creation and drop, the throw
// log, the PC clock through the system's time service.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IOptionenDienste;
class TDatenbank;
struct TOptionenWerte;
enum class TDbArt;

// Password characters of the FTP, mail and database passwords: every printable character
// the stored scrambling keeps (not the soft hyphen), no control character.
bool KennwortZeichenZulaessig(const QString &kennwort);

// The checks of "Kennwort speichern" in their order; the first failing notice, else empty.
QString AdminKennwortPruefen(const QString &passwort, const QString &wiederholen, const QString &frage,
                             const QString &antwort);

// Sets the administrator password: on the database server (`serverAendern`, raises on
// refusal), in memory and in section Sicherheit with question and answer. A refusal is shown
// and changes nothing. True when saved.
bool AdminKennwortSpeichern(const QString &passwort, const QString &frage, const QString &antwort,
                            const std::function<void(const QString &benutzer, const QString &kennwort)> &serverAendern);
// The server change of the data module's server service.
void ServerKennwortAendern(const QString &benutzer, const QString &kennwort);

// Reads question and answer of section Sicherheit; true when `antwort` is not empty and equals
// the stored answer exactly. `frage` receives the stored question.
bool SicherheitsantwortPruefen(const QString &antwort, QString &frage);

// ---- tables
struct TTabellengruppe {
    int Liste;              // 1 Clubdaten, 2 Adressdaten, 3 Wettkampfdaten, 4 Allgemein
    QString Text;
    QStringList Tabellen;   // the group's own tables, in creation order
};
const QList<TTabellengruppe> &Tabellengruppen();
QStringList TabellenlistenNamen();   // captions of the four lists

enum class TGruppenStatus { Fehlt, Teilweise, Vollstaendig, NichtVerbunden };
TGruppenStatus GruppenStatus(TDatenbank &db, const TTabellengruppe &g);
QString GruppenStatusText(TGruppenStatus s);

// Connects the club and club-data databases that are not connected yet; one that refuses stays
// without state.
void TabellenVerbinden(TDatenbank &db);
// Creates the missing tables of the chosen groups; returns the number created.
int TabellenErstellen(TDatenbank &db, const QList<int> &gruppen);
// Offers every existing own table of the chosen groups for dropping, one question per table;
// a table held by an open transaction asks first whether to close it. Returns the tables dropped.
QStringList TabellenLoeschen(TDatenbank &db, const QList<int> &gruppen);
// Asks, then empties the throw log; true when emptied.
bool WurflisteLeerenFragen(TDatenbank &db);

// "Erstellen" of the server page; false when nothing was created or it failed (reported).
bool DatenbankErstellen(TDatenbank &db, const QString &protokoll, const QString &server, const QString &ordner);
// Starts the configured database console itself, no shell in between; a failure is reported.
void KonsoleStarten(const QString &programm);

// ---- column layouts
// The column-layout keys of section Anpassen that a reset choice deletes.
QStringList SpaltenResetSchluessel(const QString &auswahl);
// Deletes them from the settings file; a file that cannot be saved is reported.
void SpaltenZuruecksetzen(const QString &auswahl);

// ---- lane bus
// "Suchen" of the options and the set-up wizard: opens adapter kind `karte` (0 switches the bus
// off) with the timing pair `btr0`/`btr1`, taken from rate `takt` while both are 0; the
// configured kind stays. True when the adapter started.
bool CanKarteSuchen(int karte, int takt, quint8 &btr0, quint8 &btr1, IOptionenDienste &dienste);

// ---- PC clock
// Runs a system command and returns its exit code; the error text goes to `fehler`.
using TBefehlAusfuehren = std::function<int(const QString &programm, const QStringList &argumente, QString &fehler)>;
void ZeitBefehlSetzen(TBefehlAusfuehren befehl);   // empty: QProcess
// Sets date and time through the system's time service (timedatectl); a refusal is reported
// with the service's text. True when set.
bool SystemzeitSetzen(const QDateTime &zeit, bool melden = true);
// The time of a TIME server (RFC 868) with half the round trip added; none when it does not
// answer, an invalid time when it answers zero. Blocks up to ten seconds: for a worker thread.
std::optional<QDateTime> ZeitserverAbfragen(const QString &host, int port);
// Queries the server on a worker thread and returns at once; back on the user-interface thread
// the PC clock is set and `fertig` learns whether it was. Without `melden` a failure is silent
// (the periodic update).
void ZeitAbgleichen(const QString &host, int port, bool melden = true, std::function<void(bool)> fertig = {});
// "Zeit aktualisieren": host and port become the time server settings, the clock is set from it
// (as above, `fertig` told) and the update time noted. A port that is no number is reported;
// false then and no query starts.
bool ZeitVomServerHolen(const QString &host, const QString &port, std::function<void(bool)> fertig = {});
// Seconds since 1900 of the TIME protocol as local time, with half the round trip of the
// query (ms) added.
QDateTime ZeitprotokollNachDatum(quint32 sekunden, qint64 rundlaufMs = 0);

// The first column of a fixed query on a table of the club database; empty when it is not
// connected or lacks the table.
QStringList ClubdatenListe(TDatenbank &db, const QString &tabelle, const QString &sql);

// ---- mail
// The test message of the mail page with the page's values: sender, reply-to and name from the
// page, the recipient from the mail address book entry named on the page, subject "Test".
bool TestnachrichtSenden(const TOptionenWerte &w, const QString &caDatei, QString &fehler);
