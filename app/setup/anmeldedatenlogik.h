#pragma once
// The user logins of table ANMELDEDATEN, window-free: reading, the name check over all clubs
// (without regard to letter case), saving with the password as a salted hash, deleting, and the
// checks of the edit panel's save.
#include <QList>
#include <QString>
#include <QStringList>

class TDatenbank;

struct TLoginZeile {
    QString Name;
    QString Club;
    QString Passwort;          // the stored form (hash); the password itself is never kept
    bool NeedPassw = true;     // a missing value counts as true
    bool operator==(const TLoginZeile &) const = default;
};

class TAnmeldedatenSpeicher {
public:
    explicit TAnmeldedatenSpeicher(TDatenbank &db) : m_db(db) {}

    bool Vorhanden();                          // table ANMELDEDATEN exists (its database connected)
    QList<TLoginZeile> ListeLaden();           // every club, by NAME
    QStringList ClubsLaden();                  // KURZNAME of CLUB by NUMMER
    // A login of that name exists in any club, letter case ignored.
    bool NameVorhanden(const QString &name);
    // Changes the row of that exact name or appends it. `kennwort` is the typed password: it is
    // stored as a hash; an empty one is stored empty. Raises TDatenbankFehler.
    void LoginSpeichern(const TLoginZeile &zeile, const QString &kennwort);
    void LoginLoeschen(const QString &name);

private:
    TDatenbank &m_db;
};

// The checks of the panel's save, in their order; the field to focus when one fails.
enum class TLoginFehler { Keiner, NameLeer, NameVorhanden, KennwortLeer, WiederholungFalsch };
TLoginFehler LoginPruefen(bool neu, const QString &name, bool nameVorhanden, bool needPassw,
                          const QString &kennwort, const QString &wiederholung);
