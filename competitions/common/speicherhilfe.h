#pragma once
// Small steps the stores of games and competitions share: a statement with bound values, the
// typed columns of a row and the photo as it is stored.
#include <QByteArray>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <utility>

struct TSpielerDef;
struct TWettkDef;

class TDatenbank;

namespace speicherhilfe {

// Binds :name = wert for every pair and runs the statement; a failure raises TDatenbankFehler
// with `fehlertext`.
void Schreiben(TDatenbank &db, const QString &sql, const QList<std::pair<QString, QVariant>> &werte,
               const QString &fehlertext);
// The row keyed by KURZNAME updated or inserted; `tabelle` comes from a fixed list of the caller.
void ZeileSchreiben(TDatenbank &db, const QString &tabelle, const QList<std::pair<QString, QVariant>> &werte,
                    const QString &fehlertext);
QString Text(const QSqlRecord &r, const char *spalte);
int Zahl(const QSqlRecord &r, const char *spalte);             // NULL gives 0
bool Flag(const QSqlRecord &r, const char *spalte, bool leer);   // NULL gives `leer`
// JPEG bytes as they are, another readable picture converted, else nothing.
QByteArray FotoAlsJpeg(const QByteArray &bild);
// INFO and a readable PHOTO of an address or player row into a player.
void InfoUndFotoLesen(const QSqlRecord &r, TSpielerDef &s);
// The photo column's value: NULL for no photo.
QVariant FotoWert(const QByteArray &bild);

// Whether `tabelle` (a fixed name of the caller) holds a row with that KURZNAME, and the
// row's position among its rows ordered by KURZNAME (1-based; -1 when it is not there).
bool KurznameVorhanden(TDatenbank &db, const QString &tabelle, const QString &kurzname, const QString &fehlertext);
int KurznamePosition(TDatenbank &db, const QString &tabelle, const QString &kurzname, const QString &fehlertext);

// The SPIELER rows of one stored game, competition or training (WETTKART `art`, WETTKNAME
// `name`): deleted, or selected whole in NUMMER order (the statement already run).
void SpielerzeilenLoeschen(TDatenbank &db, const QString &art, const QString &name, const QString &fehlertext);
QSqlQuery SpielerzeilenLesen(TDatenbank &db, const QString &art, const QString &name, const QString &fehlertext);
// INSERT INTO SPIELER over WETTKART, WETTKNAME, NUMMER and `spalten`, each bound as :SPALTE.
QSqlQuery SpielerEinfuegenVorbereiten(TDatenbank &db, const QStringList &spalten);

// The personal columns of a starter row (no short name, title, class or club number) and
// the starter's fields in the same order; both the competition and the training store them.
inline constexpr std::array<const char *, 18> StarterSpalten = {
    "ANREDE", "VORNAME", "NAME", "STRASSE", "PLZ", "ORT", "LAND", "TEL", "MOBIL", "FAX",
    "EMAIL", "NATION", "GRUPPE", "MANNSCHAFT", "VEREIN", "VERBAND", "PASSNR", "GEBDATUM"};
std::array<QString *, 18> StarterTexte(TSpielerDef &s);
// The columns of a starter row after NUMMER: the personal ones, STARTFOLGE, INFO,
// ERGEBNISSE and PHOTO.
QStringList StarterzeilenSpalten();
void StarterTexteBinden(QSqlQuery &q, TSpielerDef &s);
void StarterTexteLesen(const QSqlRecord &r, TSpielerDef &s);

// The columns a stored game and a stored competition share: referee, director, print texts,
// throw preset, trial, lanes and the three checks.
QList<std::pair<QString, QVariant>> GemeinsameKopfspalten(const TWettkDef &w);

} // namespace speicherhilfe
