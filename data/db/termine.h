#pragma once
// Appointments and tasks (TERMIN) and the match schedule (SPIELPLAN) of the club database.
// Every routine does nothing (and returns false or an empty list) when its table is missing;
// a database error raises TDatenbankFehler after rolling back what the routine began.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

class TDatenbank;

// The group name under which the window shows every group.
inline const QString TerminGruppeAlle = QStringLiteral("alle");

struct TTerminZeile {
    int Id = 0;   // 0: not stored yet
    QString Gruppe;
    QDate Datum;
    QTime Zeit;
    QString Beschreibung;
    QString Text;
    bool Aufgabe = false;
    bool Erinnerung = false;
    bool Sound = false;
    bool Erledigt = false;
    bool Erinnert = false;
};

// A row of the reminder list.
struct TErinnerungZeile {
    QTime Zeit;
    QString Beschreibung;
    QString Text;
};

// Rows whose group is like the pattern ("alle": every group), by date and time.
QList<TTerminZeile> TermineLaden(TDatenbank &db, const QString &gruppe);
// Inserts a row without Id (returning the new one) or updates the row of that Id in place,
// all columns; 0 when the table is missing.
int TerminSpeichern(TDatenbank &db, const TTerminZeile &zeile);
void TerminDatensatzLoeschen(TDatenbank &db, int id);
// True when the group ("alle": any group) holds the description exactly, other than row `ausser`.
bool TerminVorhanden(TDatenbank &db, const QString &gruppe, const QString &beschreibung, int ausser = 0);
// Deletes the done tasks (`erledigt`) and/or the rows dated before `heute` (`verstrichen`) stored
// under exactly that group; one commit.
void TermineBereinigen(TDatenbank &db, const QString &gruppe, bool verstrichen, bool erledigt, const QDate &heute);
// Deletes appointments and done tasks dated before `heute` − `tage`; open tasks stay.
void AlteTermineLoeschen(TDatenbank &db, int tage, const QDate &heute);
// The reminder check: rows to remind of dated today, not reminded yet, with a time in
// (jetzt − nach, jetzt + vor] minutes, a task only while open. They are marked reminded.
QList<TErinnerungZeile> ErinnerungenFaellig(TDatenbank &db, const QDateTime &jetzt, int vor, int nach);
// Today's rows to remind of, whatever their time or mark; a task only while open.
QList<TErinnerungZeile> TermineHeute(TDatenbank &db, const QDate &heute);

struct TSpielZeile {
    QDate Datum;
    QTime Zeit;
    QString Mannschaft;
    QString Gast;
    bool Heimspiel = false;
    bool Vorrunde = false;
};

// Matches of the teams like the name ("alle": every team), by date and time.
QList<TSpielZeile> SpielplanLaden(TDatenbank &db, const QString &mannschaft);
// True when the team (exactly) has a match on that day.
bool SpielplanEintragVorhanden(TDatenbank &db, const QString &mannschaft, const QDate &datum);
// Stores a match: the row of (alteMannschaft, altesDatum) is updated when it exists, else a new
// row goes in. False, storing nothing, when the match moves onto a day on which its team already
// has another match, or when the table is missing.
bool SpielplanEintragSpeichern(TDatenbank &db, const TSpielZeile &zeile, const QString &alteMannschaft,
                               const QDate &altesDatum);
void SpielplanEintragLoeschen(TDatenbank &db, const QString &mannschaft, const QDate &datum);

struct TSpielImportErgebnis {
    int Gespeichert = 0;
    int Uebersprungen = 0;   // without date, time or team, or on a day the team already plays
};
// Stores imported or pasted matches in one transaction. Without `hinzufuegen` the matches of
// `mannschaft` ("alle": every team) are replaced.
TSpielImportErgebnis SpielplanImportieren(TDatenbank &db, const QList<TSpielZeile> &zeilen, bool hinzufuegen,
                                          const QString &mannschaft);
