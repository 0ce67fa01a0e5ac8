/*
 * Turns a competition slot into an ordered table of placeholders and their texts. TFueller writes
 * the head data first, then the home and the guest team through one shared routine, and each pair
 * passes through TListe, which adds the angle brackets. Blank records stand in for a missing team
 * or player, so the full table has the same names for every slot and only the texts differ.
 * Building it also writes to the slot, because display names are rebuilt on the way. The smaller
 * table for file names is built separately and ends after the sender when there is no slot.
 */
#include "printing/exportvokabeln.h"

#include "data/anmeldung.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/delphitime.h"
#include "foundation/germanformat.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"

#include <QDate>
#include <cmath>

namespace {

QString zahl(qint64 n) { return QString::number(n); }
QString kreuz(bool b) { return BoolNachKreuz(b); }
QString punkte(double p) { return PunkteTextKomma(p); }

// 0 means that no date is set. Delphi counts its days from 30 December 1899, so without the test
// an unset date would come out as a real day.
QString datum(double tage) { return tage == 0 ? QString() : germanformat::formatDate(delphitime::toDate(tage)); }
// 0 again means not set, so midnight without a day part also gives an empty text; midnight with a
// day part, such as 45000.0, is still formatted.
QString zeit(double tage) { return tage == 0 ? QString() : germanformat::formatTime(delphitime::toTime(tage)); }
QString zweistellig(int n) { return ZahlMitNullen(n, 2); }

// Collects the replacements in order.
struct TListe {
    QList<TPlatzhalterWert> L;
    // Callers pass the bare name: "Datum" is stored as "<Datum>". Nothing here looks for a name
    // that is already in the list.
    void a(const QString &name, const QString &wert) { L.append({QLatin1Char('<') + name + QLatin1Char('>'), wert}); }
    // A mark and its opposite: "<xJa>" / "<xNein>".
    void jaNein(const QString &name, bool b)
    {
        // One of the two marks is set in either case, so a false value shows up as a set "Nein"
        // and not as two blanks.
        a(name + QLatin1String("Ja"), kreuz(b));
        a(name + QLatin1String("Nein"), kreuz(!b));
    }
};

// Keeps a reference to the slot, which must outlive the object, and collects into t. The list is
// not cleared between calls, so a second alles() on the same object would append the whole table
// again.
class TFueller {
public:
    explicit TFueller(TWettkDef &w) : w(w) {}

    QList<TPlatzhalterWert> alles()
    {
        kopf();
        mannschaft(QStringLiteral("Heimmannschaft"), 1, 0);
        mannschaft(QStringLiteral("Gastmannschaft"), 2, 10);
        return t.L;
    }

private:
    TWettkDef &w;
    TListe t;
    // These two take the place of a missing player or team, so that the block methods can read
    // fields without testing for null. Being static, they stay valid for the references that
    // oder() hands out.
    static inline const TSpielerDef leer{};
    static inline const TMannschaftDef leereMannschaft{};

    // Player n of the slot with his display name rebuilt; nullptr for none.
    TSpielerDef *spieler(int n)
    {
        // The substitute fields of players and teams hold such slot numbers too, so a 0 there ends
        // up here as "no player".
        if (n <= 0 || !w.Spieler.valid(n))
            return nullptr;
        TSpielerDef &s = w.Spieler[n];
        // Writes into the slot's own record. Spielername must be read after this call, which is
        // why players are fetched through this method and not straight from the slot.
        SpielernameBilden(w, s);
        return &s;
    }
    const TSpielerDef &oder(const TSpielerDef *s) const { return s ? *s : leer; }

    void kopf()
    {
        // Read once for all four entries, so that day, month and year cannot come from both sides
        // of midnight.
        const QDate heute = QDate::currentDate();
        t.a(QStringLiteral("Datum"), germanformat::formatDate(heute));
        t.a(QStringLiteral("Tag"), zweistellig(heute.day()));
        t.a(QStringLiteral("Monat"), zweistellig(heute.month()));
        t.a(QStringLiteral("Jahr"), zahl(heute.year()));
        t.a(QStringLiteral("Spielort"), Anlagenort());
        t.a(QStringLiteral("Bahnanlage"), Anlagenname());

        t.a(QStringLiteral("Club"), w.Club);
        t.a(QStringLiteral("Bezirk"), w.Bezirk);
        t.a(QStringLiteral("Land"), w.Land);
        // The info lines are used from index 1 to 14, and the number in the placeholder equals the
        // index.
        for (int n = 1; n <= 14; ++n)
            t.a(QStringLiteral("Infofeld") + zahl(n), w.Infozeilen[n]);
        // An invalid date stands for an unset one; the three part entries below test for it and
        // stay empty together with Spieldatum.
        const QDate spieltag = w.Datum == 0 ? QDate() : delphitime::toDate(w.Datum);
        t.a(QStringLiteral("Spieldatum"), datum(w.Datum));
        t.a(QStringLiteral("Spieldatum.Tag"), spieltag.isValid() ? zweistellig(spieltag.day()) : QString());
        t.a(QStringLiteral("Spieldatum.Monat"), spieltag.isValid() ? zweistellig(spieltag.month()) : QString());
        t.a(QStringLiteral("Spieldatum.Jahr"), spieltag.isValid() ? zahl(spieltag.year()) : QString());
        t.a(QStringLiteral("Spielnr"), w.Spielnummer);
        t.a(QStringLiteral("Spieltag"), w.Spieltag);
        const QString art = w.Spielart.text();
        t.a(QStringLiteral("Spielart"), art);
        // Both spellings set the same mark. A kind that matches none of the three comparisons
        // leaves all three marks unset.
        t.a(QStringLiteral("Spielart.Klubspiel"), kreuz(art == QLatin1String("Klubspiel") || art == QLatin1String("Clubspiel")));
        t.a(QStringLiteral("Spielart.Pokalspiel"), kreuz(art == QLatin1String("Pokalspiel")));
        // The umlaut needs QStringLiteral here; QLatin1String would take the UTF-8 bytes of the
        // source for single Latin-1 characters and never match.
        t.a(QStringLiteral("Spielart.Länderspiel"), kreuz(art == QStringLiteral("Länderspiel")));

        t.a(QStringLiteral("Wettkampf"), w.Bezeichnung);
        t.a(QStringLiteral("Klasse"), w.Klasse);
        t.a(QStringLiteral("Gruppe"), w.Gruppe);
        t.a(QStringLiteral("Formularart"), w.Formularauswahl);
        struct TGruppenmarke {
            const char *Name;
            std::initializer_list<const char *> Werte;
        };
        // Each mark lists the group names that set it: "Damen" sets Gruppe.Frauen. Names are
        // compared whole, so "U18/U14" sets its own mark but neither U18 nor U14, and a group not
        // listed sets none.
        for (const TGruppenmarke &g : {TGruppenmarke{"Senioren", {"Senioren"}}, TGruppenmarke{"Herren", {"Männer", "Herren"}},
                                       TGruppenmarke{"Frauen", {"Frauen", "Damen"}}, TGruppenmarke{"U23", {"U23"}},
                                       TGruppenmarke{"U18", {"U18", "Junioren"}}, TGruppenmarke{"U14", {"U14", "Jugend"}},
                                       TGruppenmarke{"U18/U14", {"U18/U14"}},
                                       TGruppenmarke{"Juniorinnen", {"Juniorinnen"}}}) {
            bool gleich = false;
            // The table holds UTF-8 bytes, so names such as "Männer" must be converted before they
            // are compared.
            for (const char *wert : g.Werte)
                gleich = gleich || w.Gruppe == QString::fromUtf8(wert);
            t.a(QStringLiteral("Gruppe.") + QString::fromUtf8(g.Name), kreuz(gleich));
        }

        t.a(QStringLiteral("Spielbeginn"), zeit(w.Spielbeginn));
        t.a(QStringLiteral("Spielende"), zeit(w.Spielende));
        t.a(QStringLiteral("Spielleiter.Name"), w.Spielleiter.Name);
        t.a(QStringLiteral("Spielleiter.Fax"), w.Spielleiter.Fax);
        t.a(QStringLiteral("Spielleiter.eMail"), w.Spielleiter.Email);
        t.a(QStringLiteral("Schiedsrichter.Name"), w.Schiedsrichter.Name);
        t.a(QStringLiteral("Schiedsrichter.Nummer"), w.Schiedsrichter.Nummer);
        t.a(QStringLiteral("Schiedsrichter.Landesverband"), w.Schiedsrichter.Landesverband);

        t.jaNein(QStringLiteral("BahnenOk"), w.BahnenOk);
        t.jaNein(QStringLiteral("PaesseOk"), w.PaesseOk);
        t.jaNein(QStringLiteral("Verletzung"), w.Verletzungen);
        t.jaNein(QStringLiteral("Sonstiges"), w.Sonstiges);
        // The head's protest and warning marks come from the home team alone; without a home team
        // the "Nein" marks are set. Each team's own marks follow in mannschaft().
        const TMannschaftDef *heim = w.Heim();
        t.jaNein(QStringLiteral("Protest"), heim && heim->Protest);
        t.jaNein(QStringLiteral("Verwarnung"), heim && heim->Verwarnungen);
        t.a(QStringLiteral("Anlagen"), kreuz(w.Anlagen));
    }

    void mannschaft(const QString &x, int nr, int versatz)
    {
        // Without a team the blank record is used and all entries are still written. The player
        // blocks below do not depend on it: they go by slot number.
        const TMannschaftDef *mz = w.ListenMannschaft(nr);
        const TMannschaftDef &m = mz ? *mz : leereMannschaft;
        const QString p = x + QLatin1Char('.');
        t.a(p + "Name", m.Name);
        t.a(p + "Vereinsnr", m.Vereinsnr);
        t.a(p + "Volle", m.VolleText.text());
        t.a(p + "Abr", m.AbrText.text());
        t.a(p + "Fehler", m.FehlerText.text());
        t.a(p + "Gesamt", m.TotalText.text());
        // The test avoids a division by zero and the cast keeps the fraction: 3301 pins over 6
        // players are 550.17 and not 550.
        t.a(p + "Schnitt", ZehntelText(w.SpielerJeMannschaft > 0 ? double(m.Total) / w.SpielerJeMannschaft : 0.0));
        t.a(p + "VorstartSaP", punkte(m.VorSaP));
        t.a(p + "VorstartMaP", punkte(m.VorMaP));
        t.a(p + "VorstartTaP", punkte(m.VorTaP));
        t.a(p + "VorstartGesamt", m.VorTotal.text());
        t.a(p + "SaP", punkte(m.SaP));
        t.a(p + "MaP", punkte(m.MaP));
        t.a(p + "ErgebnisMaP", punkte(m.ErgebnisMaP));
        t.a(p + "TotalMaP", punkte(m.TotalMaP));
        t.a(p + "TaP", punkte(m.TaP));
        // The texts count from 0 and the placeholders from 1, so text 0 fills Bemerkung1.
        for (int k = 0; k < 4; ++k)
            t.a(p + "Bemerkung" + zahl(k + 1), m.Texte.value(k));
        t.jaNein(p + "SchiedsrOk", m.SchiedsrichterOk);
        t.jaNein(p + "Protest", m.Protest);
        t.jaNein(p + "Verwarnung", m.Verwarnungen);
        t.a(p + "Mannschaftsführer", m.Mannschaftsfuehrer);
        // The placeholder counts within the team, the last argument within the slot: with the
        // guests' offset of 10, their Spieler3 is slot player 13.
        for (int n = 1; n <= 8; ++n)
            spielerBlock(p + "Spieler" + zahl(n), n, versatz + n);
        // Ersatz1 and Ersatz2 are slot numbers. The vocabulary is not the same for all four
        // blocks: the home team's first substitute gets the throw he took over at, and the guests'
        // second has no Ersatz entry.
        for (int k = 1; k <= 2; ++k)
            ersatzBlock(p + "Ersatzspieler" + zahl(k), k == 1 ? m.Ersatz1 : m.Ersatz2, nr == 1 && k == 1,
                        !(nr == 2 && k == 2));
    }

    // With da false the entries are still added, with empty texts, so the placeholders do not drop
    // out of the table.
    void namen(const QString &p, const TSpielerDef &s, bool da)
    {
        t.a(p + "Spielername", da ? s.Spielername.text() : QString());
        t.a(p + "Name", da ? s.Name : QString());
        t.a(p + "Vorname", da ? s.Vorname : QString());
        t.a(p + "Passnr", da ? s.Passnr : QString());
        t.a(p + "Gebdatum", da ? s.Gebdatum : QString());
    }
    void ergebnisse(const QString &p, const TErgebniswerte &e, bool da)
    {
        t.a(p + "Volle", da ? e.VolleText.text() : QString());
        t.a(p + "Abr", da ? e.AbrText.text() : QString());
        t.a(p + "Fehler", da ? e.FehlerText.text() : QString());
        t.a(p + "Gesamt", da ? e.TotalText.text() : QString());
    }
    // The substitute's throw count and results: empty without him.
    void ersatzErgebnis(const QString &p, const TSpielerDef *s)
    {
        // Without a substitute this refers to the blank player's block, which can be read but is
        // not shown: s serves as the da flag in the calls below.
        const TErgebnisDef &e = oder(s).AktiverBlock();
        namen(p, oder(s), s);
        t.a(p + "Wurf", s ? e.WurfText.text() : QString());
        ergebnisse(p, e, s);
    }

    // "<…SpielerN.…>": P = slot player i, S1 his substitute, S2 the substitute's substitute.
    void spielerBlock(const QString &x, int n, int i)
    {
        const TSpielerDef *pz = spieler(i);
        const TSpielerDef &p = oder(pz);
        // Only players 1 to 6 have substitutes, points, places and last-game entries. Players 7
        // and 8 get names, results and totals.
        const bool stamm = n <= 6;
        // Ersatz holds the slot number of the substitute, 0 for none. The chain is followed for
        // two steps; s1 stays null for players 7 and 8, so their totals are their own results.
        const TSpielerDef *s1 = stamm && p.Ersatz ? spieler(p.Ersatz) : nullptr;
        const TSpielerDef *s2 = s1 && s1->Ersatz ? spieler(s1->Ersatz) : nullptr;
        const TErgebnisDef &b = p.AktiverBlock();
        const QString y = x + QLatin1Char('.');
        namen(y, p, true);
        // The names appear in any case, the player's own results only once he is marked as brought
        // in.
        ergebnisse(y, b, p.Eingewechselt);
        if (stamm) {
            t.a(y + "SaP", punkte(b.SaP));
            t.a(y + "MaP", punkte(b.MaP));
            t.a(y + "Ersatz", zahl(p.Ersatz));
            t.a(y + "Platz", zahl(p.Platz));
            t.a(y + "PlatzSpiel", zahl(p.PlatzSpiel));
            t.a(y + "LetztSpiel", p.LetztesSpiel);
            t.a(y + "LetztPlatz", zahl(p.LetzterPlatz));
            // The substitute starts with the throw after the last one of the man he replaces: 45
            // throws by the player give 46. If the substitute then makes 30, the second one below
            // starts at 45 + 30 + 1 = 76.
            t.a(y + "Ersatzspieler1.AbWurf", s1 ? zahl(b.Wurf + 1) : QString());
            ersatzErgebnis(y + "Ersatzspieler1.", s1);
            t.a(y + "Ersatzspieler2.AbWurf", s2 ? zahl(b.Wurf + s1->AktiverBlock().Wurf + 1) : QString());
            ersatzErgebnis(y + "Ersatzspieler2.", s2);
        }
        // The totals below cover the position as a whole: the player and up to two substitutes,
        // with a null for each one who is missing.
        const TErgebnisDef *bloecke[] = {&b, s1 ? &s1->AktiverBlock() : nullptr, s2 ? &s2->AktiverBlock() : nullptr};
        // Adds one value over the blocks present, so 400 by the player and 120 by his substitute
        // give 520. The sum is 64 bits wide because the set fields have only 16.
        auto summe = [&bloecke](auto wert) {
            qint64 s = 0;
            for (const TErgebnisDef *e : bloecke)
                if (e)
                    s += wert(*e);
            return zahl(s);
        };
        t.a(y + "Total.Volle", summe([](const TErgebniswerte &e) { return e.Volle; }));
        t.a(y + "Total.Abr", summe([](const TErgebniswerte &e) { return e.Abr; }));
        t.a(y + "Total.Fehler", summe([](const TErgebniswerte &e) { return e.Fehler; }));
        t.a(y + "Total.Gesamt", summe([](const TErgebniswerte &e) { return e.Total; }));
        for (int k = 1; k <= 4; ++k) {
            const QString z = y + "Satz" + zahl(k) + QLatin1Char('.');
            // The member pointer picks the field, so one lambda serves all four set sums. The SaP
            // entry further down is not a sum: it takes the player's own block alone.
            auto satz = [&summe, k](quint16 TErgebniswerte::*feld) {
                return summe([k, feld](const TErgebnisDef &e) { return e.Satz[k].*feld; });
            };
            t.a(z + "Volle", satz(&TErgebniswerte::Volle));
            t.a(z + "Abr", satz(&TErgebniswerte::Abr));
            t.a(z + "Fehler", satz(&TErgebniswerte::Fehler));
            t.a(z + "Gesamt", satz(&TErgebniswerte::Total));
            if (stamm)
                t.a(z + "SaP", punkte(b.Satz[k].SaP));
        }
    }

    // "<…ErsatzspielerK.…>": E the team's substitute, R the player he replaced.
    void ersatzBlock(const QString &x, int nr, bool abWurf, bool mitErsatz)
    {
        const TSpielerDef &e = oder(spieler(nr));
        // A substitute counts as used once he has replaced someone. Until then his names are still
        // shown, while the other entries of the block stay empty.
        const bool da = e.Ersetzt > 0;
        const TSpielerDef &r = da ? oder(spieler(e.Ersetzt)) : leer;
        const TErgebnisDef &b = e.AktiverBlock();
        const QString y = x + QLatin1Char('.');
        namen(y, e, true);
        t.a(y + "Wurf", da ? b.WurfText.text() : QString());
        ergebnisse(y, b, da);
        // This is the slot number, not the number in the team: for the guests' third player it
        // reads 13.
        t.a(y + "Ersetzt", da ? zahl(e.Ersetzt) : QString());
        if (mitErsatz)
            t.a(y + "Ersatz", da ? zahl(e.Ersatz) : QString());
        for (int k = 1; k <= 4; ++k) {
            const QString z = y + "Satz" + zahl(k) + QLatin1Char('.');
            const TSatzDef &s = b.Satz[k];
            t.a(z + "Volle", da ? zahl(s.Volle) : QString());
            t.a(z + "Abr", da ? zahl(s.Abr) : QString());
            t.a(z + "Fehler", da ? zahl(s.Fehler) : QString());
            t.a(z + "Gesamt", da ? zahl(s.Total) : QString());
        }
        t.a(y + "Ersetzt.Spielernr", da ? zahl(e.Ersetzt) : QString());
        t.a(y + "Ersetzt.Spielername", da ? r.Spielername.text() : QString());
        t.a(y + "Ersetzt.Name", da ? r.Name : QString());
        t.a(y + "Ersetzt.Vorname", da ? r.Vorname : QString());
        t.a(y + "Ersetzt.Passnr", da ? r.Passnr : QString());
        const TErgebnisDef &rb = r.AktiverBlock();
        // With abWurf set this is the throw at which the substitute took over, so 45 throws by the
        // replaced player give 46; otherwise it is that player's own throw text.
        t.a(y + "Ersetzt.Wurf", !da ? QString() : abWurf ? zahl(rb.Wurf + 1) : rb.WurfText.text());
    }
};

} // namespace

QList<TPlatzhalterWert> ExportVokabeln(TWettkDef &w) { return TFueller(w).alles(); }

QList<TPlatzhalterWert> DateinamenVokabeln(const TWettkDef *w)
{
    TListe t;
    const QDate heute = QDate::currentDate();
    t.a(QStringLiteral("Datum"), germanformat::formatDate(heute));
    t.a(QStringLiteral("Tag"), zweistellig(heute.day()));
    t.a(QStringLiteral("Monat"), zweistellig(heute.month()));
    t.a(QStringLiteral("Jahr"), zahl(heute.year()));
    t.a(QStringLiteral("Absender.Name1"), AktClub.Name1);
    t.a(QStringLiteral("Absender.Name2"), AktClub.Name2);
    // Without a slot the entries below are missing from the table altogether, not present with
    // empty texts.
    if (!w)
        return t.L;
    const QDate tag = w->Datum == 0 ? QDate() : delphitime::toDate(w->Datum);
    // Unlike Spieldatum in the full table, this one may carry a time: 45000.75 gives the date
    // followed by the time for 18 hours, 45000 the date alone.
    QString spieldatum = datum(w->Datum);
    // the general form: the time of day only when the value has one
    if (!spieldatum.isEmpty() && w->Datum != std::floor(w->Datum))
        spieldatum += QLatin1Char(' ') + zeit(w->Datum);
    t.a(QStringLiteral("Spieldatum"), spieldatum);
    t.a(QStringLiteral("Spieldatum.Tag"), tag.isValid() ? zweistellig(tag.day()) : QString());
    t.a(QStringLiteral("Spieldatum.Monat"), tag.isValid() ? zweistellig(tag.month()) : QString());
    t.a(QStringLiteral("Spieldatum.Jahr"), tag.isValid() ? zahl(tag.year()) : QString());
    t.a(QStringLiteral("Spieltag"), w->Spieltag);
    t.a(QStringLiteral("Spielnr"), w->Spielnummer);
    t.a(QStringLiteral("Spielart"), w->Spielart.text());
    t.a(QStringLiteral("Wettkampf"), w->Bezeichnung);
    t.a(QStringLiteral("Klasse"), w->Klasse);
    t.a(QStringLiteral("Gruppe"), w->Gruppe);
    // The cast is there for the calls to Heim() and Gast(). Only names are read through it, and
    // that must stay so, since callers hand over a const slot.
    TWettkDef &slot = const_cast<TWettkDef &>(*w);
    t.a(QStringLiteral("Heimmannschaft.Name"), slot.Heim() ? slot.Heim()->Name : QString());
    t.a(QStringLiteral("Gastmannschaft.Name"), slot.Gast() ? slot.Gast()->Name : QString());
    t.a(QStringLiteral("Formularart"), w->Formularauswahl);
    return t.L;
}

QString DateinamePlatzhalterErsetzen(const QString &text, const TWettkDef *w, TErsetzungsziel ziel)
{
    if (text.isEmpty())
        return QString();
    // The table is built anew for each text, so Datum is the day of the call.
    return PlatzhalterErsteErsetzen(text, DateinamenVokabeln(w), ziel);
}
