/*
 * Builds the form fields of the live ticker posts from a slot, as an ordered list of name and
 * value pairs; sending them is left to the caller. Team games and individual competitions each
 * have a full post and an update. The full post carries the descriptive data and the current
 * state, while the update repeats the login and short name and then gives mainly the state. Small
 * helpers append shared groups of fields, and numbered stems such as Spieler7 or Mannschaft2 tie
 * the fields of one entry together.
 */
#include "comms/web/liveticker.h"

#include "data/anmeldung.h"
#include "comms/web/slotzugriff.h"
#include "comms/web/webwerte.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"
#include "foundation/spieltexte.h"

QString LivetickerAdresse = QStringLiteral("https://www.varnix-liveticker.de");

namespace Liveticker {

namespace {

using Slotzugriff::Mannschaft;
using Slotzugriff::Spieler;

// Appends without looking for an equal name, so a field added twice is posted twice. The order of
// the calls is the order in the post.
void feld(TFormfelder &f, const QString &name, const QString &wert) { f << qMakePair(name, wert); }

// Association, ticker club and password: the head of every post.
void anmeldung(TFormfelder &f, const TWettkDef &w)
{
    feld(f, QStringLiteral("Verband"), w.Verband);
    feld(f, QStringLiteral("Club"), w.ClubKopie);
    feld(f, QStringLiteral("Passwort"), w.LivetickerPasswort);
}

// The head of both updates.
void updateKopf(TFormfelder &f, const TWettkDef &w)
{
    anmeldung(f, w);
    feld(f, QStringLiteral("Kurzname"), w.Kurzname);
}

// The head of both full posts up to the competition name.
void kopf(TFormfelder &f, const TWettkDef &w)
{
    anmeldung(f, w);
    // An update interval below 1 counts as not set and is posted as 5.
    feld(f, QStringLiteral("Timeout"), w.LivetickerUpdate >= 1 ? QString::number(w.LivetickerUpdate) : QStringLiteral("5"));
    feld(f, QStringLiteral("Kurzname"), w.Kurzname);
    feld(f, QStringLiteral("Ort"), Anlagenort());
    feld(f, QStringLiteral("Bahnanlage"), Anlagenname());
    // A competition name set for the ticker takes precedence over the slot's own.
    feld(f, QStringLiteral("Wettkname"), LivetickerWettkampf.isEmpty() ? w.Bezeichnung : LivetickerWettkampf);
}

// Only the date part of the stored value is used; the times are posted as fields of their own.
QString datum(const TWettkDef &w) { return DatumSortierbar(delphitime::toDate(w.Datum)); }

// Volle1, Abr1, Fehler1 … Fehler4 of the block in play.
void saetze(TFormfelder &f, const QString &s, const TSpielerDef &p)
{
    const TErgebnisDef &e = p.AktiverBlock();
    // Sets are numbered from 1, in the array as in the field names. With the stem Spieler7 the
    // first field is Spieler7Volle1. All four sets are posted, including those not yet played.
    for (int k = 1; k <= 4; ++k) {
        feld(f, s + QStringLiteral("Volle%1").arg(k), e.Satz[k].VolleText.text());
        feld(f, s + QStringLiteral("Abr%1").arg(k), e.Satz[k].AbrText.text());
        feld(f, s + QStringLiteral("Fehler%1").arg(k), e.Satz[k].FehlerText.text());
    }
}

// Lane, throws, set, set and match points and the set texts of a team game's player.
void spielerStand(TFormfelder &f, const QString &s, const TSpielerDef &p)
{
    // Throws, points and sets come from the block in play, while the lane and the current set
    // number belong to the player.
    const TErgebnisDef &e = p.AktiverBlock();
    feld(f, s + QStringLiteral("Spielbahn"), QString::number(p.Bahn));
    feld(f, s + QStringLiteral("Wurf"), e.WurfText.text());
    feld(f, s + QStringLiteral("Satz"), QString::number(p.AktSatzNr));
    feld(f, s + QStringLiteral("SaP"), PunkteText(e.SaP));
    feld(f, s + QStringLiteral("MaP"), PunkteText(e.MaP));
    saetze(f, s, p);
}

// A player has been on a lane once the engine began a set with it.
bool gespielt(const TSpielerDef &p) { return p.Fertig != 0 || p.Eingewechselt != 0; }

// Wurf, Satz, Total (both runs, four digits) and SaP of a starter, then its set texts.
void starterStand(TFormfelder &f, const QString &s, const TSpielerDef &p)
{
    // Throws, points and sets cover only the block in play, but the total adds both runs: 431 and
    // 455 are posted as 0886.
    const TErgebnisDef &e = p.AktiverBlock();
    feld(f, s + QStringLiteral("Wurf"), e.WurfText.text());
    feld(f, s + QStringLiteral("Satz"), QString::number(p.AktSatzNr));
    feld(f, s + QStringLiteral("Total"), ZahlMitNullen(p.Ergebnis1.Total + p.Ergebnis2.Total, 4));
    feld(f, s + QStringLiteral("SaP"), PunkteText(e.SaP));
    saetze(f, s, p);
}

// Used by both competition posts, so a team's state has the same fields in each. The caller adds
// the name, and in the full post also group, nation and number of players.
void mannschaftStand(TFormfelder &f, const QString &s, const TMannschaftDef &m)
{
    feld(f, s + QStringLiteral("Wurf"), QString::number(m.Wurf));
    feld(f, s + QStringLiteral("Volle"), m.VolleText.text());
    feld(f, s + QStringLiteral("Abr"), m.AbrText.text());
    feld(f, s + QStringLiteral("Fehler"), m.FehlerText.text());
    feld(f, s + QStringLiteral("Total"), QString::number(m.Total));
    feld(f, s + QStringLiteral("Platz"), QString::number(m.Platz));
}

// The posted count and the loops over the entries both use this bounded number, so they agree. A
// negative count becomes 0, and one above MaxStarter is cut so that no entry past the last is
// read.
int starterzahl(const TWettkDef &w) { return qBound(0, w.StarterAnzahl, MaxStarter); }
int mannschaftszahl(const TWettkDef &w) { return qBound(0, w.MannschaftAnzahl, MaxMannschaften); }

QString stamm(const char *art, int n) { return QString::fromLatin1(art) + QString::number(n); }

} // namespace

// The full post of a team game. It holds all 20 entries with their personal data, whether they
// have played or not; SpielUpdate leaves out those who haven't.
TFormfelder SpielVoll(const TWettkDef &w)
{
    TFormfelder f;
    kopf(f, w);
    feld(f, QStringLiteral("Klasse"), w.Klasse);
    feld(f, QStringLiteral("Gruppe"), w.Gruppe);
    feld(f, QStringLiteral("Datum"), datum(w));
    // The game type is followed by the way of scoring, so Satzpunkte decides the second word of
    // the field.
    feld(f, QStringLiteral("Spielart"),
         w.Spielart.text() + (w.Satzpunkte ? QStringLiteral(" Punktespiel") : QStringLiteral(" Ergebnisspiel")));
    feld(f, QStringLiteral("Spielnr"), w.Spielnummer);
    feld(f, QStringLiteral("Spielbeginn"), Sitepost::Zeit(w.Spielbeginn));
    feld(f, QStringLiteral("Spielende"), Sitepost::Zeit(w.Spielende));
    feld(f, QStringLiteral("Spieler"), QString::number(w.SpielerJeMannschaft));
    feld(f, QStringLiteral("Heim"), Mannschaft(w, 1).Name);
    feld(f, QStringLiteral("Gast"), Mannschaft(w, 2).Name);
    Sitepost::TeamErgebnis(f, QStringLiteral("Heim"), Mannschaft(w, 1));
    Sitepost::TeamErgebnis(f, QStringLiteral("Gast"), Mannschaft(w, 2));
    for (int n = 1; n <= 20; ++n) {
        const TSpielerDef &p = Spieler(w, n);
        const QString s = stamm("Spieler", n);
        feld(f, s + QStringLiteral("Name"), p.Name);
        feld(f, s + QStringLiteral("Vorname"), p.Vorname);
        feld(f, s + QStringLiteral("Passnr"), p.Passnr);
        feld(f, s + QStringLiteral("Gebdatum"), p.Gebdatum);
        spielerStand(f, s, p);
    }
    return f;
}

// The short post during a team game: head, both team results and the state of those who have
// played, without names.
TFormfelder SpielUpdate(const TWettkDef &w)
{
    TFormfelder f;
    updateKopf(f, w);
    Sitepost::TeamErgebnis(f, QStringLiteral("Heim"), Mannschaft(w, 1));
    Sitepost::TeamErgebnis(f, QStringLiteral("Gast"), Mannschaft(w, 2));
    for (int n = 1; n <= 20; ++n)
        if (const TSpielerDef &p = Spieler(w, n); gespielt(p))
            spielerStand(f, stamm("Spieler", n), p);
    return f;
}

// The full post of an individual competition: head, then the starters with their personal data and
// state, then the teams.
TFormfelder WettkVoll(const TWettkDef &w)
{
    TFormfelder f;
    kopf(f, w);
    feld(f, QStringLiteral("Gruppe"), w.Gruppe);
    feld(f, QStringLiteral("Datum"), datum(w));
    feld(f, QStringLiteral("Spielbeginn"), Sitepost::Zeit(w.Spielbeginn));
    feld(f, QStringLiteral("Spielende"), Sitepost::Zeit(w.Spielende));
    feld(f, QStringLiteral("Wettknr"), w.Spielnummer);
    feld(f, QStringLiteral("Spieler"), QString::number(starterzahl(w)));
    feld(f, QStringLiteral("Mannschaften"), QString::number(mannschaftszahl(w)));
    feld(f, QStringLiteral("Wettkart"), w.Spielart.text());
    // Chooses which place a finished player is posted with: the overall one, or the one within the
    // active block.
    const bool summe = w.Anzeigestand == QLatin1String("Summe");
    for (int n = 1; n <= starterzahl(w); ++n) {
        const TSpielerDef &p = Spieler(w, n);
        // Entries that aren't ready to start are skipped, but the numbering doesn't close up. The
        // Spieler field above is therefore the upper limit of the numbers, not the number of
        // blocks that follow.
        if (!p.Startbereit)
            continue;
        const QString s = stamm("Spieler", n);
        for (const auto &[name, wert] : {qMakePair("Name", p.Name), qMakePair("Vorname", p.Vorname),
                                         qMakePair("Passnr", p.Passnr), qMakePair("Gebdatum", p.Gebdatum),
                                         qMakePair("Nation", p.Nation), qMakePair("Verband", p.Verband),
                                         qMakePair("Verein", p.Verein), qMakePair("Mannschaft", p.MannschaftName),
                                         qMakePair("Gruppe", p.Gruppe)})
            feld(f, s + QString::fromLatin1(name), wert);
        // Lane and place exclude each other. A finished player gets a place and lane 0, one who
        // has begun gets a lane and place 0, and one still waiting gets 0 for both. Fertig is
        // tested first because a finished player may still have Eingewechselt set.
        int bahn = 0, platz = 0;
        if (p.Fertig)
            platz = summe ? p.Platz : p.AktiverBlock().Platz;
        else if (p.Eingewechselt)
            bahn = p.Bahn;
        feld(f, s + QStringLiteral("Spielbahn"), QString::number(bahn));
        feld(f, s + QStringLiteral("Platz"), QString::number(platz));
        starterStand(f, s, p);
    }
    // Every team up to the bounded count is posted, with no check for empty ones.
    for (int m = 1; m <= mannschaftszahl(w); ++m) {
        const TMannschaftDef &t = Mannschaft(w, m);
        const QString s = stamm("Mannschaft", m);
        feld(f, s + QStringLiteral("Name"), t.Name);
        feld(f, s + QStringLiteral("Gruppe"), t.Gruppe);
        feld(f, s + QStringLiteral("Nation"), t.Nation);
        feld(f, s + QStringLiteral("Spieler"), QString::number(t.Spieler));
        mannschaftStand(f, s, t);
    }
    return f;
}

// The short post of an individual competition. Unlike SpielUpdate it has at least one field for
// each entry up to the posted count.
TFormfelder WettkUpdate(const TWettkDef &w)
{
    TFormfelder f;
    updateKopf(f, w);
    feld(f, QStringLiteral("Spieler"), QString::number(starterzahl(w)));
    feld(f, QStringLiteral("Mannschaften"), QString::number(mannschaftszahl(w)));
    for (int n = 1; n <= starterzahl(w); ++n) {
        const TSpielerDef &p = Spieler(w, n);
        const QString s = stamm("Spieler", n);
        // For an entry that hasn't played, Nummer 0 is the only field. One that has played sends
        // its own number there, so the two can be told apart.
        if (!gespielt(p)) {
            feld(f, s + QStringLiteral("Nummer"), QStringLiteral("0"));
            continue;
        }
        feld(f, s + QStringLiteral("Spielbahn"), QString::number(p.Bahn));
        // The update posts place 0 for every starter, finished or not; places of starters are sent
        // only by WettkVoll.
        feld(f, s + QStringLiteral("Platz"), QStringLiteral("0"));
        feld(f, s + QStringLiteral("Nummer"), QString::number(n));
        starterStand(f, s, p);
    }
    // Teams are posted in full number in the update too, but without group, nation and number of
    // players.
    for (int m = 1; m <= mannschaftszahl(w); ++m) {
        const TMannschaftDef &t = Mannschaft(w, m);
        const QString s = stamm("Mannschaft", m);
        feld(f, s + QStringLiteral("Name"), t.Name);
        mannschaftStand(f, s, t);
    }
    return f;
}

} // namespace Liveticker
