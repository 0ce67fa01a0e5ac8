/*
 * Moves club teams between the tables MANNSCHAFT and MANNSCHSPIELER and the home or guest half of
 * a team game. Reading comes in two independent steps, MannschaftLesen for the team row and
 * MannschSpielerLesen for the members. Storing starts in MannschaftInDatenbank, which asks before
 * overwriting and then calls MannschaftSpeichern, whose transaction also covers the member rows.
 * Both directions find a player through MannschaftMitglied and walk the same column list, so they
 * touch the same slots and fields. A team row is looked up by its name, while the member rows hang
 * on its short name.
 */
#include "competitions/teamgame/spielmannschaft.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "engine/scoring/datensaetze.h"
#include "engine/windows/kopfanzeige.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/werte.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QSqlQuery vorbereiten(TDatenbank &db, const QString &sql) { return SqlVorbereiten(db, sql); }

// One error text serves all statements here, including those that only read.
void ausfuehren(QSqlQuery &q) { SqlAusfuehren(q, QStringLiteral("Die Mannschaft konnte nicht gespeichert werden")); }

// Paired by index with mitgliedTexte, and also the source of the placeholder names in the member
// insert. A new column needs an entry at the same position in both lists and a larger array size
// there.
const char *const kMitgliedSpalten[] = {"KURZNAME", "ANREDE", "TITEL", "VORNAME", "NAME", "STRASSE", "PLZ",
                                        "ORT", "LAND", "TEL", "MOBIL", "FAX", "EMAIL", "PASSNR", "GEBDATUM"};

// The pointers lead into `s` itself, so the same list serves for filling a member and for storing
// it. They are valid only as long as that player record is.
std::array<QString *, 15> mitgliedTexte(TSpielerDef &s)
{
    return {&s.Kurzname, &s.Anrede, &s.Titel, &s.Vorname, &s.Name, &s.Strasse, &s.Plz, &s.Ort,
            &s.Land, &s.Tel, &s.Mobil, &s.Fax, &s.Email, &s.Passnr, &s.Gebdatum};
}

// Both callers run this inside their transaction, so the old rows come back if a later insert
// fails.
void mitgliederLoeschen(TDatenbank &db, const QString &kurzname)
{
    QSqlQuery q = vorbereiten(db, QStringLiteral("DELETE FROM MANNSCHSPIELER WHERE MANNSCHAFT = :m"));
    q.bindValue(":m", kurzname);
    ausfuehren(q);
}

} // namespace

// `n` must be 1-10. A positive member link wins; otherwise the fixed position counts. Team 2,
// member 3 with link 0 gives Spieler[13], with link 15 it gives Spieler[15]; team 1, member 3
// without a link gives Spieler[3].
TSpielerDef &MannschaftMitglied(TWettkDef &w, int team, int n)
{
    const int idx = SpielMannschaft(w, team).Mitglieder[n];
    return w.Spieler[idx > 0 ? idx : (team == 2 ? 10 : 0) + n];
}

void MannschaftLesen(TDatenbank &db, const QSqlRecord &r, TWettkDef &w, int team, bool mitEinstellungen)
{
    TMannschaftDef &m = SpielMannschaft(w, team);
    m.Text0 = r.value(QStringLiteral("KURZNAME")).toString();
    m.Name = r.value(QStringLiteral("NAME")).toString();
    m.Mannschaftsfuehrer = r.value(QStringLiteral("MFUEHRER")).toString();
    m.Verein = r.value(QStringLiteral("VEREIN")).toString();
    m.Vereinsnr = r.value(QStringLiteral("VEREINSNR")).toString();
    // The fields below belong to the whole game, not to one team. Without settings they keep their
    // values, so a second team can be read without replacing what the first one brought.
    if (!mitEinstellungen)
        return;
    w.Verband = r.value(QStringLiteral("VERBAND")).toString();
    w.Gruppe = r.value(QStringLiteral("GRUPPE")).toString();
    w.Klasse = r.value(QStringLiteral("KLASSE")).toString();
    // The settings list goes straight into `w`; what comes back is the director's number. When it
    // is empty the lookup is skipped and the director already in the game stays.
    const QString nummer = MannschaftAllgemeinLesen(w, zeilenliste::Teilen(r.value(QStringLiteral("ALLGEMEIN")).toString()));
    if (!nummer.isEmpty())
        SpielleiterLesen(db, nummer, &w);
}

void MannschaftSpeichern(TDatenbank &db, TWettkDef &w, int team, const QString &kurzname)
{
    const TMannschaftDef &m = SpielMannschaft(w, team);
    InTransaktion(db, [&] {
        // The search goes by name because the short name may be the very thing that changes. The
        // first hit supplies the old short name, which the UPDATE then uses as its key.
        QSqlQuery such = vorbereiten(db, QStringLiteral("SELECT KURZNAME FROM MANNSCHAFT WHERE NAME = :n"));
        such.bindValue(":n", m.Name);
        ausfuehren(such);
        const bool vorhanden = such.next();
        const QString alt = vorhanden ? such.value(0).toString() : QString();
        QSqlQuery q = vorbereiten(db, vorhanden
            ? QStringLiteral("UPDATE MANNSCHAFT SET KURZNAME = :k, NAME = :n, MFUEHRER = :mf, VERBAND = :vb, GRUPPE = :g,"
                             " KLASSE = :kl, VEREIN = :v, VEREINSNR = :vn, ALLGEMEIN = :a WHERE KURZNAME = :alt")
            : QStringLiteral("INSERT INTO MANNSCHAFT (KURZNAME, NAME, MFUEHRER, VERBAND, GRUPPE, KLASSE, VEREIN, VEREINSNR,"
                             " ALLGEMEIN) VALUES (:k, :n, :mf, :vb, :g, :kl, :v, :vn, :a)"));
        q.bindValue(":k", kurzname);
        q.bindValue(":n", m.Name);
        q.bindValue(":mf", m.Mannschaftsfuehrer);
        q.bindValue(":vb", w.Verband);
        q.bindValue(":g", w.Gruppe);
        q.bindValue(":kl", w.Klasse);
        q.bindValue(":v", m.Verein);
        q.bindValue(":vn", m.Vereinsnr);
        q.bindValue(":a", zeilenliste::Verbinden(MannschaftAllgemeinSchreiben(w)));
        // Only the UPDATE text contains this placeholder; the INSERT has nothing to bind it to.
        if (vorhanden)
            q.bindValue(":alt", alt);
        ausfuehren(q);
        // the members of a team whose short name changes go with it
        if (vorhanden && alt != kurzname)
            mitgliederLoeschen(db, alt);
        // Writes under the new short name after the old rows are gone. A team stored as "ADL" and
        // saved as "ADL1" keeps its MANNSCHAFT row, now renamed, loses the member rows of "ADL"
        // and gets ten rows under "ADL1".
        MannschSpielerSpeichern(db, w, team, kurzname);
    });
}

void MannschSpielerLesen(TDatenbank &db, const QString &kurzname, TWettkDef &w, int team)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHSPIELER")))
        return;
    TWarteCursor cursor;
    QSqlQuery q = vorbereiten(db, QStringLiteral("SELECT * FROM MANNSCHSPIELER WHERE MANNSCHAFT = :m ORDER BY NUMMER"));
    q.bindValue(":m", kurzname);
    ausfuehren(q);
    while (q.next()) {
        const int n = q.value(QStringLiteral("NUMMER")).toInt();
        // The number indexes the member links in MannschaftMitglied, so a row outside 1-10 is
        // skipped.
        if (n < 1 || n > 10)
            continue;
        TSpielerDef &s = MannschaftMitglied(w, team, n);
        const auto texte = mitgliedTexte(s);
        for (std::size_t i = 0; i < texte.size(); ++i)
            *texte[i] = q.value(QLatin1String(kMitgliedSpalten[i])).toString();
        // The display name is not among the stored columns and has to be rebuilt from the texts
        // just read.
        SpielernameBilden(w, s);
        // Only the current game is on display; a team read into another slot must not refresh it.
        // The pointer difference gives the 1-based row: Spieler[13] lies 12 behind Spieler[1], so
        // row 13 is shown.
        if (AktWettk() == &w)
            SpieldatenSpielerAnzeigen(static_cast<int>(&s - &w.Spieler[1]) + 1);
    }
}

void MannschSpielerSpeichern(TDatenbank &db, TWettkDef &w, int team, const QString &kurzname)
{
    InTransaktion(db, [&] {
        // Clearing first lets plain inserts follow, without leftovers or doubled numbers from an
        // earlier save.
        mitgliederLoeschen(db, kurzname);
        // Each placeholder is its column name with a colon, such as ":PASSNR" for PASSNR, which
        // lets the loop below bind by the same list.
        QStringList spalten{"MANNSCHAFT", "NUMMER"}, marken{":MANNSCHAFT", ":NUMMER"};
        for (const char *s : kMitgliedSpalten) {
            spalten << QLatin1String(s);
            marken << QLatin1Char(':') + QLatin1String(s);
        }
        QSqlQuery q = vorbereiten(db, QStringLiteral("INSERT INTO MANNSCHSPIELER (%1) VALUES (%2)")
                                          .arg(spalten.join(','), marken.join(',')));
        // The statement is prepared once and every placeholder is bound anew in each pass. All ten
        // members are written, blank ones too, so reading the team back also clears slots that
        // were blank when it was stored.
        for (int n = 1; n <= 10; ++n) {
            q.bindValue(":MANNSCHAFT", kurzname);
            q.bindValue(":NUMMER", n);
            const auto texte = mitgliedTexte(MannschaftMitglied(w, team, n));
            for (std::size_t i = 0; i < texte.size(); ++i)
                q.bindValue(QLatin1Char(':') + QLatin1String(kMitgliedSpalten[i]), *texte[i]);
            ausfuehren(q);
        }
    });
}

bool MannschaftVorhanden(TDatenbank &db, const QString &name)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHAFT")))
        return false;
    QSqlQuery q = vorbereiten(db, QStringLiteral("SELECT COUNT(*) FROM MANNSCHAFT WHERE NAME = :n"));
    q.bindValue(":n", name);
    ausfuehren(q);
    return q.next() && q.value(0).toInt() > 0;
}

bool MannschaftInDatenbank(TDatenbank &db, TWettkDef &w, int team, const QString &kurzname)
{
    const QString name = SpielMannschaft(w, team).Name;
    const QString gruppe = QStringLiteral("Hinweis");
    // The question appears only for a name already stored, and any answer but mrJa leaves before
    // anything has been written.
    if (MannschaftVorhanden(db, name)
        && FrageJaNein(TextUebersetzen(gruppe, QStringLiteral("Mannschaft")) + QLatin1Char(' ') + name + QLatin1Char(' ')
                           + TextUebersetzen(gruppe, QStringLiteral("ist schon vorhanden !")),
                       TextUebersetzen(gruppe, QStringLiteral("Überschreiben ?"))) != mrJa)
        return false;
    // The pick list may not exist yet, and an empty name is not offered in it.
    if (Werte && !name.isEmpty())
        Werte->WertHinzufuegen(QStringLiteral("Mannschaft"), name);
    MannschaftSpeichern(db, w, team, kurzname);
    // Comes after the save so that the list reads the new rows.
    Datenliste->Aktualisieren();
    return true;
}
