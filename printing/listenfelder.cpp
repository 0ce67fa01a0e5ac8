// The row families of the list kinds and the throw list's variables.
#include "competitions/individual/wettkampfdatenfenster.h"
#include "printing/lldrucken.h"
#include "printing/vokabelhilfen.h"

#include "engine/scoring/startfolge.h"
#include "foundation/delphitime.h"
#include "foundation/germanformat.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "lanes/results/wurflistendruck.h"

#include <QDate>
#include <QTime>

namespace {

// points as the report variables write them ("0,5")
QString zahl(double v) { return vokabel::punkte(v); }
QString tf(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }
QString jetzt() { return germanformat::formatTime(QTime::currentTime()); }
QString zeit(double tage) { return germanformat::formatTime(delphitime::toTime(tage)); }
const QString Musterclub = QStringLiteral("KSV Musterstadt");

// Looks a player up by number and gives null for zero, negative or out-of-range numbers. The
// pointer leads into the competition's own array, so it is for immediate reading and not for
// keeping.
const TSpielerDef *spielerNr(const TWettkDef &w, int nr)
{
    return nr > 0 && w.Spieler.valid(nr) ? &w.Spieler[nr] : nullptr;
}

// The four set values of a player row: total, then sets 1 to 4.
struct TSatzwert {
    // Name is the last part of the field name, Summe the sample for the total and Satz the sample
    // for one set. Wert is applied both to the whole result block and to a single set, so one row
    // of the table serves five fields.
    const char *Name, *Summe, *Satz;
    QString (*Wert)(const TErgebniswerte &);
};
// The samples agree with each other: four sets of 150 give 600, four of 100 give 400, and 600 and
// 400 make the total of 1000. Sample and print routine both walk this table, so a value added here
// appears in both.
const TSatzwert Satzwerte[] = {
    {"Volle", "600", "150", [](const TErgebniswerte &e) { return e.VolleText.text(); }},
    {"Abr", "400", "100", [](const TErgebniswerte &e) { return e.AbrText.text(); }},
    {"Fehler", "20", "5", [](const TErgebniswerte &e) { return e.FehlerText.text(); }},
    {"Total", "1000", "250", [](const TErgebniswerte &e) { return e.TotalText.text(); }},
};

// Builds the name of a set's field: k = 2 with "Volle" gives "Spieler.Durchgang2.Volle".
QString satzName(int k, const char *wert)
{
    return QStringLiteral("Spieler.Durchgang") + QString::number(k) + QLatin1Char('.') + QLatin1String(wert);
}

} // namespace

// ---- player rows --------------------------------------------------------------------------------

void TLLDrucken::SpielerFelderBeispiel()
{
    // Clearing first keeps fields of a previously handled list kind out of this one. The names
    // defined below must match those in SpielerFelder, because the designer offers these and the
    // print fills those.
    FelderVergessen();
    const QString s = QStringLiteral("Spieler.");
    FeldDefinieren(s + QStringLiteral("Name"), QStringLiteral("Name"));
    FeldDefinieren(s + QStringLiteral("Vorname"), QStringLiteral("Vorname"));
    FeldDefinieren(s + QStringLiteral("Spielername"), QStringLiteral("Spielername"));
    FeldDefinieren(s + QStringLiteral("Passnr"), QStringLiteral("000000"));
    FeldDefinieren(s + QStringLiteral("Gebdatum"), germanformat::formatDate(QDate::currentDate()), TypDatum);
    FeldDefinieren(s + QStringLiteral("Gruppe"), QStringLiteral("Herren"));
    FeldDefinieren(s + QStringLiteral("Mannschaft"), Musterclub);
    FeldDefinieren(s + QStringLiteral("Verein"), Musterclub);
    FeldDefinieren(s + QStringLiteral("Nation"), QStringLiteral("Deutschland"));
    FeldDefinieren(s + QStringLiteral("Startzeit"), jetzt());
    FeldDefinieren(s + QStringLiteral("Startfolge"), QStringLiteral("01-02-04-03"));
    FeldDefinieren(s + QStringLiteral("Platz"), QStringLiteral("1"), TypZahl);
    FeldDefinieren(s + QStringLiteral("Wertung"), QStringLiteral("True"), TypBool);
    for (int k = 1; k <= 4; ++k)
        FeldDefinieren(satzName(k, "Bahn"), QStringLiteral("1"));
    for (const TSatzwert &v : Satzwerte) {
        FeldDefinieren(s + QLatin1String(v.Name), QLatin1String(v.Summe), TypZahl);
        for (int k = 1; k <= 4; ++k)
            FeldDefinieren(satzName(k, v.Name), QLatin1String(v.Satz), TypZahl);
    }
    FeldDefinieren(s + QStringLiteral("MaP"), QStringLiteral("0.5"), TypZahl);
    FeldDefinieren(s + QStringLiteral("SaP"), QStringLiteral("0.5"), TypZahl);
    for (int k = 1; k <= 4; ++k)
        FeldDefinieren(satzName(k, "SaP"), QStringLiteral("0.5"), TypZahl);
}

void TLLDrucken::SpielerFelder()
{
    // rows past the print list read nothing
    if (!Wettk || !Wettk->Rangliste.valid(DruckZeile))
        return;
    // Two steps lead to the player: the print list holds a player number at position DruckZeile,
    // and that number is the index into Spieler. If position 3 holds 17, the third printed row
    // shows player 17.
    const TSpielerDef *sp = spielerNr(*Wettk, Wettk->Rangliste[DruckZeile]);
    if (!sp)
        return;
    FelderVergessen();
    // All results come from the active block: the totals from e itself, the set values from
    // e.Satz[1] to e.Satz[4].
    const TErgebnisDef &e = sp->AktiverBlock();
    const QString s = QStringLiteral("Spieler.");
    FeldDefinieren(s + QStringLiteral("Name"), sp->Name);
    FeldDefinieren(s + QStringLiteral("Vorname"), sp->Vorname);
    FeldDefinieren(s + QStringLiteral("Spielername"), sp->Spielername.text());
    FeldDefinieren(s + QStringLiteral("Passnr"), sp->Passnr);
    FeldDefinieren(s + QStringLiteral("Gebdatum"), sp->Gebdatum, TypDatum);
    FeldDefinieren(s + QStringLiteral("Gruppe"), sp->Gruppe);
    // A team number of zero or less, or one outside the array, means no team, and m stays null.
    const TMannschaftDef *m = sp->Mannschaft > 0 && Wettk->Mannschaften.valid(sp->Mannschaft)
                                  ? &Wettk->Mannschaften[sp->Mannschaft]
                                  : nullptr;
    // The team name stored with the player comes first, then the name of the linked team; with
    // neither, the field is defined but empty.
    FeldDefinieren(s + QStringLiteral("Mannschaft"), !sp->MannschaftName.isEmpty() ? sp->MannschaftName : m ? m->Name : QString());
    FeldDefinieren(s + QStringLiteral("Verein"), sp->Verein);
    FeldDefinieren(s + QStringLiteral("Nation"), sp->Nation);
    FeldDefinieren(s + QStringLiteral("Startzeit"), zeit(sp->Startzeit));
    FeldDefinieren(s + QStringLiteral("Startfolge"),
                   StartfolgeText({sp->Startfolge[1], sp->Startfolge[2], sp->Startfolge[3], sp->Startfolge[4]}));
    FeldDefinieren(s + QStringLiteral("Platz"), QString::number(sp->Platz), TypZahl);
    FeldDefinieren(s + QStringLiteral("Wertung"), BoolNachText(sp->Wertung != 0), TypBool);
    for (int k = 1; k <= 4; ++k)
        FeldDefinieren(satzName(k, "Bahn"), QString::number(e.Satz[k].Bahn));
    // The same accessor reads the total from the block and then each set's value, in the table's
    // order.
    for (const TSatzwert &v : Satzwerte) {
        FeldDefinieren(s + QLatin1String(v.Name), v.Wert(e), TypZahl);
        for (int k = 1; k <= 4; ++k)
            FeldDefinieren(satzName(k, v.Name), v.Wert(e.Satz[k]), TypZahl);
    }
    FeldDefinieren(s + QStringLiteral("MaP"), zahl(e.MaP), TypZahl);
    FeldDefinieren(s + QStringLiteral("SaP"), zahl(e.SaP), TypZahl);
    for (int k = 1; k <= 4; ++k)
        FeldDefinieren(satzName(k, "SaP"), zahl(e.Satz[k].SaP), TypZahl);
}

// ---- throw rows ---------------------------------------------------------------------------------

void TLLDrucken::WurfFelderBeispiel()
{
    // Each row shows one throw number with the four sets side by side, so every field name carries
    // the set: "Spieler.Wurfliste.Startbahn1.Wurfbild.Kegel9" is the ninth pin in the first set.
    FelderVergessen();
    FeldDefinieren(QStringLiteral("Spieler.Wurfliste.Wurf"), QStringLiteral("1"), TypZahl);
    for (int k = 1; k <= 4; ++k) {
        const QString n = QStringLiteral("Spieler.Wurfliste.Startbahn") + QString::number(k);
        FeldDefinieren(n + QStringLiteral(".Holz"), QStringLiteral("9"), TypZahl);
        for (int i = 1; i <= 9; ++i)
            FeldDefinieren(n + QStringLiteral(".Wurfbild.Kegel") + QString::number(i), QStringLiteral("T"), TypBool);
        FeldDefinieren(n + QStringLiteral(".Ereignis"), QStringLiteral("FNV"));
        FeldDefinieren(n + QStringLiteral(".Fehler"), QStringLiteral("0"), TypZahl);
        FeldDefinieren(n + QStringLiteral(".Gesamt"), QStringLiteral("100"), TypZahl);
    }
}

// Fills the row of throw number DruckZeile. The running error count and pin total live in
// m_wurfzaehler between calls, so the rows must be requested one after the other starting at throw
// 1; a skipped or repeated row would falsify both columns.
void TLLDrucken::WurfFelder(const TSpielerDef *sp)
{
    const int t = DruckZeile;
    // throws beyond a set's record are not read
    if (!sp || t < 1 || t > 100)
        return;
    FelderVergessen();
    FeldDefinieren(QStringLiteral("Spieler.Wurfliste.Wurf"), QString::number(t), TypZahl);
    // Throw 1 starts a new count. This also covers further copies and the next player, whose rows
    // begin at 1 again.
    if (t == 1)
        m_wurfzaehler = {};
    for (int k = 1; k <= 4; ++k) {
        const QString n = QStringLiteral("Spieler.Wurfliste.Startbahn") + QString::number(k);
        const TWuerfeDef &wu = sp->AktiverBlock().Satz[k].Wuerfe;
        // Sets count from 1, the counters from 0, hence k - 1.
        auto &z = m_wurfzaehler[k - 1];
        if (wu.Fehlwurf[t])
            ++z[0];
        // Only a throw that is evaluated and neither a foul nor invalid adds its pins. With 7
        // pins, then a foul, then 9 pins, the rows show a total of 7, 7 and 16 and an error count
        // of 0, 1 and 1. The cast brings the int sum back to 16 bits.
        if (wu.Ausgewertet[t] && !wu.Fehlwurf[t] && !wu.Ungueltig[t])
            z[1] = static_cast<quint16>(z[1] + wu.Holz[t]);
        FeldDefinieren(n + QStringLiteral(".Holz"), QString::number(wu.Holz[t]), TypZahl);
        // Bit i - 1 stands for pin i. A value of 257 has bits 0 and 8 set, so Kegel1 and Kegel9
        // become "T" and the other seven "F".
        for (int i = 1; i <= 9; ++i)
            FeldDefinieren(n + QStringLiteral(".Wurfbild.Kegel") + QString::number(i), tf(wu.Wurfbild[t] & (1u << (i - 1))), TypBool);
        FeldDefinieren(n + QStringLiteral(".Ereignis"), WurfEreignisText(wu.Ereignis[t]));
        // Both counters were updated above, so the row already includes its own throw.
        FeldDefinieren(n + QStringLiteral(".Fehler"), QString::number(z[0]), TypZahl);
        FeldDefinieren(n + QStringLiteral(".Gesamt"), QString::number(z[1]), TypZahl);
    }
}

// ---- team rows ----------------------------------------------------------------------------------

void TLLDrucken::MannschaftFelderBeispiel()
{
    // The names here are the counterpart of MannschaftFelder; a field added to one routine needs
    // its twin in the other, or the designer and the print no longer agree.
    FelderVergessen();
    const QString m = QStringLiteral("Mannschaft.");
    FeldDefinieren(m + QStringLiteral("Name"), Musterclub);
    FeldDefinieren(m + QStringLiteral("Nation"), QStringLiteral("Deutschland"));
    FeldDefinieren(m + QStringLiteral("Gruppe"), QStringLiteral("Herren"));
    const std::pair<const char *, const char *> zahlen[] = {
        {"Volle", "4000"}, {"Abr", "2000"}, {"Fehler", "10"}, {"Total", "6000"}, {"Platz", "1"},
        {"SaP", "12"}, {"MaP", "2"}, {"ErgebnisMaP", "2"}, {"TotalMaP", "4"},
        {"VorTotal", "6000"}, {"VorSaP", "12"}, {"VorMaP", "4"}, {"VorTaP", "2"}};
    for (const auto &[n, b] : zahlen)
        FeldDefinieren(m + QLatin1String(n), QLatin1String(b), TypZahl);
    for (int i = 1; i <= 4; ++i)
        FeldDefinieren(m + QStringLiteral("Text") + QString::number(i), QStringLiteral("Text") + QString::number(i));
    FeldDefinieren(m + QStringLiteral("Mannschaftsfuehrer"), QStringLiteral("Max Mustermann"));
}

void TLLDrucken::MannschaftFelder()
{
    if (!Wettk || !Wettk->Mannschaftsrangliste.valid(DruckZeile))
        return;
    // The ranking gives a team number for the row, which then indexes Mannschaften. Numbers below
    // 1 are turned away separately, before the array's own range check.
    const int nr = Wettk->Mannschaftsrangliste[DruckZeile];
    if (nr < 1 || !Wettk->Mannschaften.valid(nr))
        return;
    const TMannschaftDef &t = Wettk->Mannschaften[nr];
    FelderVergessen();
    const QString m = QStringLiteral("Mannschaft.");
    FeldDefinieren(m + QStringLiteral("Name"), t.Name);
    FeldDefinieren(m + QStringLiteral("Nation"), t.Nation);
    FeldDefinieren(m + QStringLiteral("Gruppe"), t.Gruppe);
    // The result texts are taken over as they are stored, while the points pass through zahl and
    // so get the decimal comma of the report variables.
    const std::pair<const char *, QString> zahlen[] = {
        {"Volle", t.VolleText.text()}, {"Abr", t.AbrText.text()}, {"Fehler", t.FehlerText.text()},
        {"Total", t.TotalText.text()}, {"Platz", QString::number(t.Platz)}, {"SaP", zahl(t.SaP)},
        {"MaP", zahl(t.MaP)}, {"ErgebnisMaP", zahl(t.ErgebnisMaP)}, {"TotalMaP", zahl(t.TotalMaP)},
        {"VorTotal", t.VorTotal.text()}, {"VorSaP", zahl(t.VorSaP)}, {"VorMaP", zahl(t.VorMaP)},
        {"VorTaP", zahl(t.VorTaP)}};
    for (const auto &[n, v] : zahlen)
        FeldDefinieren(m + QLatin1String(n), v, TypZahl);
    // The field names count from 1 and the stored texts from 0: Text1 shows entry 0. With value()
    // a missing entry gives an empty field instead of an access past the end.
    for (int i = 1; i <= 4; ++i)
        FeldDefinieren(m + QStringLiteral("Text") + QString::number(i), t.Texte.value(i - 1));
    FeldDefinieren(m + QStringLiteral("Mannschaftsfuehrer"), t.Mannschaftsfuehrer);
}

// ---- lane booking rows --------------------------------------------------------------------------

namespace {
// Gives the lanes to show, with 1 <= von <= bis <= MaxBahnen. The second clamp starts at von, so a
// last lane before the first shrinks the range to one lane: first 3 and last 2 give 3 to 3.
// Without a competition only lane 1 remains.
void bahnbereich(const TWettkDef *w, int &von, int &bis)
{
    von = w ? std::clamp<int>(w->ErsteBahn, 1, MaxBahnen) : 1;
    bis = w ? std::clamp<int>(w->LetzteBahn, von, MaxBahnen) : 1;
}
} // namespace

void TLLDrucken::BelegungFelderBeispiel()
{
    FelderVergessen();
    FeldDefinieren(QStringLiteral("Bahnbelegung.Startzeit"), jetzt());
    FeldDefinieren(QStringLiteral("Bahnbelegung.Durchgang"), QStringLiteral("1"), TypZahl);
    int von = 1, bis = 1;
    // The sample uses the lanes of the loaded competition, so the designer offers the same lane
    // fields that BelegungFelder fills later.
    bahnbereich(Wettk, von, bis);
    for (int n = von; n <= bis; ++n) {
        const QString b = QStringLiteral("Bahnbelegung."), z = QString::number(n);
        FeldDefinieren(b + QStringLiteral("Bahn") + z, QStringLiteral("Bahn") + z, TypZahl);
        FeldDefinieren(b + QStringLiteral("Name") + z, QStringLiteral("Name") + z);
        FeldDefinieren(b + QStringLiteral("Vorname") + z, QStringLiteral("Vorname") + z);
        FeldDefinieren(b + QStringLiteral("Mannschaft") + z, QStringLiteral("Mannschaft") + z);
        FeldDefinieren(b + QStringLiteral("Spielerstart") + z, jetzt());
    }
}

void TLLDrucken::BelegungFelder()
{
    double startzeit = 0;
    if (!Wettk)
        return;
    // A grid function that has been set takes precedence over BelegungStartzeit. Both count rows
    // from 0 while DruckZeile starts at 1, hence the subtraction; a false result means there is no
    // such row.
    if (!(Belegungsraster ? Belegungsraster(DruckZeile - 1, startzeit) : BelegungStartzeit(DruckZeile - 1, startzeit)))
        return;
    FelderVergessen();
    FeldDefinieren(QStringLiteral("Bahnbelegung.Startzeit"), zeit(startzeit));
    FeldDefinieren(QStringLiteral("Bahnbelegung.Durchgang"), QString::number(DruckZeile), TypZahl);
    int von = 1, bis = 1;
    bahnbereich(Wettk, von, bis);
    for (int n = von; n <= bis; ++n) {
        // the plan holds positions in the starter list; a free lane (below 1) has no starter to read
        const int pos = Wettk->Bahnbelegung[n].valid(DruckZeile) ? Wettk->Bahnbelegung[n][DruckZeile] : 0;
        // The position leads through the starter list to a player number and from there to the
        // player. A break anywhere in this chain gives null, which is treated like a free lane.
        const TSpielerDef *sp = pos >= 1 && Wettk->Spielerliste.valid(pos) ? spielerNr(*Wettk, Wettk->Spielerliste[pos]) : nullptr;
        const QString b = QStringLiteral("Bahnbelegung."), z = QString::number(n);
        // A free lane still defines all its fields: the lane number is shown and the rest stays
        // empty, so no content of another row remains in these columns.
        FeldDefinieren(b + QStringLiteral("Bahn") + z, z, TypZahl);
        FeldDefinieren(b + QStringLiteral("Name") + z, sp ? sp->Name : QString());
        FeldDefinieren(b + QStringLiteral("Vorname") + z, sp ? sp->Vorname : QString());
        FeldDefinieren(b + QStringLiteral("Mannschaft") + z, sp ? sp->MannschaftName : QString());
        FeldDefinieren(b + QStringLiteral("Spielerstart") + z, sp ? zeit(sp->Startzeit) : QString());
    }
}

// ---- the throw list's variables -----------------------------------------------------------------

void TLLDrucken::WurflisteBeispiel() { VokabelnDefinieren(*this, WurflisteVokabeln(nullptr, nullptr), true); }

// Needs both a competition and a player. If either is missing nothing is defined, and the
// variables keep what they held before.
void TLLDrucken::WurflisteWerte()
{
    if (Wettk && Spieler)
        VokabelnDefinieren(*this, WurflisteVokabeln(Wettk, Spieler), false);
}
