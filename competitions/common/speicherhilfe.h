#pragma once
// Small steps the stores of games and competitions share: a statement with bound values, the
// typed columns of a row and the photo as it is stored.
#include <QByteArray>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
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

// The columns a stored game and a stored competition share: referee, director, print texts,
// throw preset, trial, lanes and the three checks.
QList<std::pair<QString, QVariant>> GemeinsameKopfspalten(const TWettkDef &w);

} // namespace speicherhilfe
