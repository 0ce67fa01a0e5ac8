/*
 * Decides who may log on for a club and loads that club's data as program-wide defaults.
 * TAnmeldeQuelleDb runs the queries on the global database, while the free functions work on a
 * TAnmeldeQuelle and hold the rules, so they can run on another source. They catch what the source
 * raises and turn it into a refusal, a shorter list or an empty number. ClubdatenLaden fills the
 * globals that Anlagenort and Anlagenname hand out.
 */
#include "data/anmeldung.h"

#include "foundation/helpers.h"
#include "foundation/state.h"
#include "data/db/clubsatz.h"
#include "data/db/datenbank.h"
#include "data/db/kennworthash.h"
#include "data/db/wartecursor.h"

TAngemeldeterBenutzer AngemeldeterBenutzer;
QString VorgabeVerband;
QString VorgabeClub;
QString EmailAbsenderName;
QString EmailAbsenderAdresse;

QString Anlagenort() { return AktClub.Ort; }
// Gives Name1 of the club last loaded by ClubdatenLaden, not its short name.
QString Anlagenname() { return VorgabeClub; }

bool TAnmeldeQuelleDb::GlobaleDatenbank()
{
    return m_db.DatenbankVorhanden() && m_db.DBClub.Verbunden();
}

// An error during the check counts as "not there", so callers need no handling of their own for
// it.
bool TAnmeldeQuelleDb::TabelleVorhanden(const QString &tabelle)
{
    try {
        return m_db.DBClub.Verbunden() && m_db.TabelleVorhanden(tabelle);
    } catch (...) {
        return false;
    }
}

QStringList TAnmeldeQuelleDb::Clubs()
{
    QStringList liste;
    TAbfrage q(&m_db, TDbArt::Global, QStringLiteral("CLUB"));
    q.SqlSetzen(QStringLiteral("SELECT KURZNAME FROM CLUB ORDER BY NUMMER"));
    q.Oeffnen();
    // Bound to the scope, so the query is closed however the function is left.
    TSchliessen s{q};
    for (q.Erster(); !q.Eof(); q.Naechster())
        liste << q.FeldText(QStringLiteral("KURZNAME"));
    return liste;
}

QList<TAnmeldeZeile> TAnmeldeQuelleDb::Logins(const QString &club)
{
    QList<TAnmeldeZeile> zeilen;
    TAbfrage q(&m_db, TDbArt::Global, QStringLiteral("ANMELDEDATEN"));
    q.SqlSetzen(QStringLiteral("SELECT NAME, CLUB, PASSWORT, NEEDPASSW FROM ANMELDEDATEN WHERE CLUB = :Club ORDER BY NAME"));
    q.ParameterSetzen(QStringLiteral("Club"), club);
    q.Oeffnen();
    TSchliessen s{q};
    for (q.Erster(); !q.Eof(); q.Naechster()) {
        TAnmeldeZeile z;
        z.Name = q.FeldText(QStringLiteral("NAME"));
        z.Club = q.FeldText(QStringLiteral("CLUB"));
        z.Passwort = q.FeldText(QStringLiteral("PASSWORT"));
        // A NULL leaves the optional unset, which keeps it distinct from a stored "no";
        // AnmeldungPruefen takes unset as "password needed".
        const QVariant n = q.Feld(QStringLiteral("NEEDPASSW"));
        if (!n.isNull())
            z.NeedPassw = n.toBool();
        zeilen << z;
    }
    return zeilen;
}

bool TAnmeldeQuelleDb::ClubLesen(const QString &kurzname, TClubDef &c, QByteArray &logo)
{
    TAbfrage q(&m_db, TDbArt::Global, QStringLiteral("CLUB"));
    q.SqlSetzen(QStringLiteral("SELECT * FROM CLUB WHERE KURZNAME = :Kurzname"));
    q.ParameterSetzen(QStringLiteral("Kurzname"), kurzname);
    q.Oeffnen();
    TSchliessen s{q};
    // Without a row, `c` and `logo` stay as the caller passed them.
    if (q.Leer())
        return false;
    q.Erster();
    const TClubSatz satz = ClubAusZeile(q);
    c = satz.Club;
    logo = satz.Logo;
    return true;
}

// Stored passwords come in two forms, and the stored text itself shows which one it is. The
// comparison is case-sensitive for the second form, unlike that of user names.
bool GespeichertesKennwortPasst(const QString &eingabe, const QString &gespeichert)
{
    if (IstKennwortHash(gespeichert))
        return KennwortHashPruefen(eingabe, gespeichert);
    return KennwortEntschleiern(gespeichert) == eingabe;
}

std::optional<QString> AnmeldungPruefen(TAnmeldeQuelle &q, const QString &benutzer, const QString &kennwort,
                                        const QString &club, const QString &adminKennwort)
{
    // This name is reserved in any spelling and settled before the database is asked, so it works
    // without one. An empty `adminKennwort` refuses it, and a table row of the same name is not
    // consulted.
    if (benutzer.toUpper() == QLatin1String("ADMINISTRATOR")) {
        if (!adminKennwort.isEmpty() && kennwort == adminKennwort)
            return QStringLiteral("Administrator");
        return std::nullopt;
    }
    if (benutzer.isEmpty())
        return std::nullopt;
    try {
        if (!q.TabelleVorhanden(QStringLiteral("ANMELDEDATEN")))
            return std::nullopt;
        for (const TAnmeldeZeile &z : q.Logins(club)) {
            if (z.Name.compare(benutzer, Qt::CaseInsensitive) != 0)
                continue;
            // An unset value requires the password. On success the name is returned as typed, not
            // as stored.
            if (!z.NeedPassw.value_or(true))
                return benutzer;
            if (GespeichertesKennwortPasst(kennwort, z.Passwort))
                return benutzer;
            // The first row with a matching name decides; a wrong password does not move on to a
            // further row.
            return std::nullopt;
        }
    } catch (...) {
    }
    // Reached when no name matches and also after a database error; both count as refused.
    return std::nullopt;
}

QStringList BenutzerListe(TAnmeldeQuelle &q, const QString &club)
{
    // Stands first in the list even if the database is missing or the query raises.
    QStringList liste{QStringLiteral("Administrator")};
    try {
        if (q.GlobaleDatenbank() && q.TabelleVorhanden(QStringLiteral("ANMELDEDATEN")))
            for (const TAnmeldeZeile &z : q.Logins(club))
                liste << z.Name;
    } catch (...) {
    }
    return liste;
}

QString ClubnummerLesen(TAnmeldeQuelle &q, const QString &kurzname, QByteArray *logo)
{
    try {
        if (!q.GlobaleDatenbank() || !q.TabelleVorhanden(QStringLiteral("CLUB")))
            return {};
        TClubDef c;
        QByteArray bild;
        if (!q.ClubLesen(kurzname, c, bild))
            return {};
        // The caller may pass null, and a club without a logo leaves the caller's picture as it
        // was.
        if (logo && !bild.isEmpty())
            *logo = bild;
        return c.Nummer;
    } catch (...) {
        return {};
    }
}

void ClubdatenLaden(TAnmeldeQuelle &q, const QString &kurzname)
{
    try {
        if (q.GlobaleDatenbank() && q.TabelleVorhanden(QStringLiteral("CLUB")) && !kurzname.isEmpty()) {
            TWarteCursor warten;
            TClubDef c;
            QByteArray logo;
            if (q.ClubLesen(kurzname, c, logo)) {
                // The globals change together and only after the row was read completely. An
                // unknown club or an error keeps the previous club.
                AktClub = c;
                VorgabeVerband = c.Verband;
                VorgabeClub = c.Name1;
            }
        }
    } catch (...) {
    }
    // Runs in every case, also after a failed load, and then works from the club still held in
    // AktClub. Name and address fall back separately: a club with a short name but no mail address
    // sends under its own name with the default address.
    EmailAbsenderName = AktClub.Kurzname.isEmpty() ? VorwEmailVon : AktClub.Kurzname;
    EmailAbsenderAdresse = AktClub.Email.isEmpty() ? VorwEmailAbsender : AktClub.Email;
}
