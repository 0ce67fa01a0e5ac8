#pragma once
// Login and logout of the main program, window-free: the login state every window reads, the
// login check against table ANMELDEDATEN of the global database, the club list and the club
// record of a login. The window TLogin (loginfenster.h) fills itself from here.
#include "foundation/records_programm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class TDatenbank;

struct TAngemeldeterBenutzer {
    QString Name;            // "Administrator" or the name as typed; empty while nobody is logged in
    bool Angemeldet = false;
};
extern TAngemeldeterBenutzer AngemeldeterBenutzer;

// The password field takes as many characters as the logins editor stores.
inline constexpr int KennwortLaenge = 20;

struct TAnmeldeZeile {
    QString Name;
    QString Club;
    QString Passwort;        // stored form: PBKDF2 hash (older rows: scrambled text)
    std::optional<bool> NeedPassw;
};

// Where the login data lives; the data module's implementation is TAnmeldeQuelleDb.
class TAnmeldeQuelle {
public:
    virtual ~TAnmeldeQuelle() = default;
    virtual bool GlobaleDatenbank() = 0;           // "Club.gdb" present and connected
    virtual bool TabelleVorhanden(const QString &tabelle) = 0;
    virtual QStringList Clubs() = 0;               // KURZNAME in NUMMER order
    virtual QList<TAnmeldeZeile> Logins(const QString &club) = 0;   // rows with CLUB = club, by NAME
    // The CLUB row of a short name; false when none.
    virtual bool ClubLesen(const QString &kurzname, TClubDef &club, QByteArray &logo) = 0;
};

class TAnmeldeQuelleDb : public TAnmeldeQuelle {
public:
    explicit TAnmeldeQuelleDb(TDatenbank &db) : m_db(db) {}
    bool GlobaleDatenbank() override;
    bool TabelleVorhanden(const QString &tabelle) override;
    QStringList Clubs() override;
    QList<TAnmeldeZeile> Logins(const QString &club) override;
    bool ClubLesen(const QString &kurzname, TClubDef &club, QByteArray &logo) override;

private:
    TDatenbank &m_db;
};

// The stored password matches: a PBKDF2 hash is checked as such, an older scrambled entry is
// unscrambled and compared exactly (case and length).
bool GespeichertesKennwortPasst(const QString &eingabe, const QString &gespeichert);

// TLogin.AnmeldungPruefen: on success the result is the user name to keep ("Administrator"
// for the administrator, else the name as typed). `adminKennwort` is the database
// administrator's password in use.
std::optional<QString> AnmeldungPruefen(TAnmeldeQuelle &q, const QString &benutzer, const QString &kennwort,
                                        const QString &club, const QString &adminKennwort);

// TLogin.BenutzerLaden: "Administrator", then the login names of the club.
QStringList BenutzerListe(TAnmeldeQuelle &q, const QString &club);

// TLogin.ClubnummerLesen: the NUMMER of the club; empty without the global database, the
// table or the row. `logo` receives the club's logo when it has one.
QString ClubnummerLesen(TAnmeldeQuelle &q, const QString &kurzname, QByteArray *logo = nullptr);

// TLogin.ClubdatenLaden: AktClub, the default association and club name, the mail sender.
void ClubdatenLaden(TAnmeldeQuelle &q, const QString &kurzname);
extern QString VorgabeVerband;
extern QString VorgabeClub;
// The town and the name of this lane installation, as prints, exports, mails and web posts
// give them: the logged-in club's town and the installation name of the options.
QString Anlagenort();
QString Anlagenname();
extern QString EmailAbsenderName;
extern QString EmailAbsenderAdresse;

// The status text of the main window after a login: club + " / " + user.
inline QString AnmeldeStatusText(const QString &club, const QString &benutzer)
{
    return club + QStringLiteral(" / ") + benutzer;
}
