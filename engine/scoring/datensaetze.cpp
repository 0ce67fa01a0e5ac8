/*
 * Copies and clears starter, official and team records, and derives a slot's number, its code and
 * a starter's display name. The starter functions share helpers that treat a result block as a
 * head of totals with their texts plus the sets 1 to 4. The work is done field by field, so a
 * field newly added to a record stays untouched until it is entered here as well. Slot records are
 * recognised by their address, not by their content.
 */
#include "engine/scoring/datensaetze.h"

#include "foundation/state.h"
#include "data/settings/einstellungen.h"

namespace {
// Empties the per-throw arrays of one set. Copying a starter leaves these arrays out, so clearing
// is the only thing done to them here.
void wuerfeLoeschen(TWuerfeDef &w)
{
    w.Wurfbild.fill(0);
    w.Wurfstatus.fill(0);
    w.Ausgewertet.fill(0);
    w.Fehlwurf.fill(0);
    w.Ungueltig.fill(0);
}

// With bahnAuch false the set keeps its lane: a result can then be wiped while the lanes already
// assigned to the sets stay in place.
void satzLoeschen(TSatzDef &s, bool bahnAuch)
{
    if (bahnAuch)
        s.Bahn = 0;
    s.VolleText.clear();
    s.Volle = 0;
    s.AbrText.clear();
    s.Abr = 0;
    s.FehlerText.clear();
    s.Fehler = 0;
    s.TotalText.clear();
    s.Total = 0;
    s.WurfText.clear();
    s.Wurf = 0;
    s.Holz = 0;
    s.SaP = 0;
    wuerfeLoeschen(s.Wuerfe);
}

// Resets the totals of the block itself; the four sets are left to the caller, who runs
// satzLoeschen on each.
void blockkopfLoeschen(TErgebnisDef &e)
{
    e.VolleText.clear();
    e.Volle = 0;
    e.AbrText.clear();
    e.Abr = 0;
    e.FehlerText.clear();
    e.Fehler = 0;
    e.TotalText.clear();
    e.Total = 0;
    e.WurfText.clear();
    e.Wurf = 0;
    e.BonusText.clear();
    e.Bonus = 0;
    e.SaP = 0;
    e.MaP = 0;
    e.Platz = 0;
}

// Unlike blockkopfLoeschen this includes the sets 1 to 4 with their lanes, but not their Wuerfe:
// the target keeps whatever throws it held before.
void blockkopfKopieren(TErgebnisDef &z, const TErgebnisDef &q)
{
    z.VolleText = q.VolleText;
    z.Volle = q.Volle;
    z.AbrText = q.AbrText;
    z.Abr = q.Abr;
    z.FehlerText = q.FehlerText;
    z.Fehler = q.Fehler;
    z.TotalText = q.TotalText;
    z.Total = q.Total;
    z.WurfText = q.WurfText;
    z.Wurf = q.Wurf;
    z.BonusText = q.BonusText;
    z.Bonus = q.Bonus;
    z.SaP = q.SaP;
    z.MaP = q.MaP;
    z.Platz = q.Platz;
    for (int i = 1; i <= 4; ++i) {
        TSatzDef &zs = z.Satz[i];
        const TSatzDef &qs = q.Satz[i];
        zs.Bahn = qs.Bahn;
        zs.VolleText = qs.VolleText;
        zs.Volle = qs.Volle;
        zs.AbrText = qs.AbrText;
        zs.Abr = qs.Abr;
        zs.FehlerText = qs.FehlerText;
        zs.Fehler = qs.Fehler;
        zs.TotalText = qs.TotalText;
        zs.Total = qs.Total;
        zs.WurfText = qs.WurfText;
        zs.Wurf = qs.Wurf;
        zs.Holz = qs.Holz;
        zs.SaP = qs.SaP;
    }
}
} // namespace

// The target keeps its own Nummer, Mannschaft, Startfolge, Wertung and Spielername. As the name
// parts do change, SpielernameBilden has to run afterwards if the display name is to follow them.
void SpielerKopieren(TSpielerDef &z, const TSpielerDef &q)
{
    z.Startbereit = q.Startbereit;
    z.Anrede = q.Anrede;
    z.Titel = q.Titel;
    z.Vorname = q.Vorname;
    z.Name = q.Name;
    z.Passnr = q.Passnr;
    z.Gebdatum = q.Gebdatum;
    z.Gruppe = q.Gruppe;
    z.MannschaftName = q.MannschaftName;
    z.Nation = q.Nation;
    z.Plz = q.Plz;
    z.Ort = q.Ort;
    z.Strasse = q.Strasse;
    z.Tel = q.Tel;
    z.Fax = q.Fax;
    z.Email = q.Email;
    z.LetztesSpiel = q.LetztesSpiel;
    z.Info = q.Info;
    z.Text4 = q.Text4;
    z.LetzterPlatz = q.LetzterPlatz;
    z.Platz = q.Platz;
    z.Startfolgetext = q.Startfolgetext;
    z.StartfolgeNr = q.StartfolgeNr;
    z.Heimspieler = q.Heimspieler;
    z.Eingewechselt = q.Eingewechselt;
    z.Fertig = q.Fertig;
    z.Ersatz = q.Ersatz;
    blockkopfKopieren(z.Ergebnis1, q.Ergebnis1);
    blockkopfKopieren(z.Ergebnis2, q.Ergebnis2);
    // A source without a photo does not erase the one the target already has.
    if (!q.Foto.isEmpty())
        z.Foto = q.Foto;
}

// Clears the person, the replacement links, the Sudden Victory values and both result blocks. The
// training programmes are not touched; they have their own reset.
void SpielerLoeschen(TSpielerDef &s)
{
    s.Mannschaft = 0;
    s.Text1.clear();
    s.Kurzname.clear();
    s.Text2.clear();
    s.Text3.clear();
    s.Anrede.clear();
    s.Titel.clear();
    s.Vorname.clear();
    s.Name.clear();
    s.Strasse.clear();
    s.Plz.clear();
    s.Ort.clear();
    s.Text4.clear();
    s.Passnr.clear();
    s.Gebdatum.clear();
    s.Tel.clear();
    s.Fax.clear();
    s.Email.clear();
    s.Nation.clear();
    s.Gruppe.clear();
    s.MannschaftName.clear();
    s.LetztesSpiel.clear();
    s.Info.clear();
    s.Nummer = 0;
    s.LetzterPlatz = 0;
    s.Platz = 0;
    s.Mannschaftsplatz = 0;
    s.AktSatzNr = 0;
    s.Ersatz = 0;
    s.Ersetzt = 0;
    s.Stammspieler = 0;
    s.Spielername.clear();
    s.Foto.clear();
    s.Startbereit = 0;
    s.Startgebuehr = 0;
    s.Eingewechselt = 0;
    s.Fertig = 0;
    // The one number that does not go to 0: a cleared starter counts for the team, since the team
    // sums skip players whose Wertung is 0.
    s.Wertung = 1;
    s.Startfolgetext.clear();
    s.StartfolgeNr = 0;
    s.SVVerwarnung.clear();
    s.SVVerwarnungen = 0;
    s.SuddenVictoryTotal = 0;
    s.Startfolge.fill(0);
    // Both blocks are emptied whichever is active, and the lanes of the sets go too.
    for (TErgebnisDef *e : {&s.Ergebnis1, &s.Ergebnis2}) {
        blockkopfLoeschen(*e);
        for (int i = 1; i <= 4; ++i)
            satzLoeschen(e->Satz[i], true);
    }
}

// Wipes only the active block, so the result of the other start survives. The person and the lanes
// of the sets stay, which lets the starter play again on the same lanes.
void SpielerErgebnisLoeschen(TSpielerDef &s)
{
    s.Startfolgetext.clear();
    s.StartfolgeNr = 0;
    TErgebnisDef &e = s.AktiverBlock();
    blockkopfLoeschen(e);
    for (int i = 1; i <= 4; ++i)
        satzLoeschen(e.Satz[i], false);
}

// Copies the four programmes with their 50 throw entries each. Entry 4 of the values and of the
// texts is left out on purpose of the loops, so the target keeps its own there.
void TrainingsprogrammeKopieren(TSpielerDef &z, const TSpielerDef &q)
{
    for (int p = 1; p <= 4; ++p) {
        TTrainingSatzDef &zs = z.Training.Programme[p];
        const TTrainingSatzDef &qs = q.Training.Programme[p];
        zs.Programm.Name = qs.Programm.Name;
        zs.Programm.Wuerfe = qs.Programm.Wuerfe;
        zs.Programm.Wurfzeit = qs.Programm.Wurfzeit;
        for (int w = 1; w <= 50; ++w) {
            zs.Programm.Wurfart[w] = qs.Programm.Wurfart[w];
            zs.Programm.Wurfzahl[w] = qs.Programm.Wurfzahl[w];
            zs.Programm.Kegelbild[w] = qs.Programm.Kegelbild[w];
        }
        for (int v = 1; v <= 8; ++v)
            if (v != 4)
                zs.Werte[v] = qs.Werte[v];
    }
    for (int t = 1; t <= 8; ++t)
        if (t != 4)
            z.Training.Programmtexte[t] = q.Training.Programmtexte[t];
}

// Sets the programmes to an empty "Standard" one. Value 4 is spared as in the copy, and the
// programme texts stay as they are.
void TrainingsprogrammeZuruecksetzen(TSpielerDef &s)
{
    for (int p = 1; p <= 4; ++p) {
        TTrainingSatzDef &ts = s.Training.Programme[p];
        ts.Programm.Name = QStringLiteral("Standard");
        ts.Programm.Wuerfe = 0;
        ts.Programm.Wurfzeit = 0;
        ts.Programm.Wurfart.fill(0);
        ts.Programm.Wurfzahl.fill(0);
        ts.Programm.Kegelbild.fill(0);
        for (int v = 1; v <= 8; ++v)
            if (v != 4)
                ts.Werte[v] = 0;
    }
}

void SpielleiterLoeschen(TSpielleiterDef &s)
{
    s.Kurzname.clear();
    s.Anrede.clear();
    s.Name.clear();
    s.VornameName.clear();
    s.Nummer.clear();
    s.Landesverband.clear();
    s.Anschrift.clear();
    s.Plz.clear();
    s.Ort.clear();
    s.Tel.clear();
    s.Fax.clear();
}

// Brings a team to its starting state, members included. Numbers and display texts are separate
// fields and have to be reset together, or the display would go on showing old results.
void MannschaftLoeschen(TMannschaftDef &m)
{
    m.Name.clear();
    m.Text2.clear();
    m.Gruppe.clear();
    m.Nation.clear();
    m.Vereinsnr.clear();
    m.Mannschaftsfuehrer.clear();
    m.Fest = 0;
    m.Mitglieder.fill(0);
    // Two forms of zero: the texts set to four digits match the padded form that
    // MannschaftsdifferenzBerechnen writes later, the others its unpadded form.
    const QString vierNullen = QStringLiteral("0000");
    const QString null = QStringLiteral("0");
    m.WurfText.setText(vierNullen);
    m.TotalText.setText(vierNullen);
    m.Wert4Text.setText(vierNullen);
    m.Wert3Text.setText(vierNullen);
    m.VolleText.setText(null);
    m.AbrText.setText(null);
    m.FehlerText.setText(null);
    m.Wurf = m.Total = m.Wert4 = m.Wert3 = m.Volle = m.Abr = m.Fehler = 0;
    m.SaP = m.MaP = m.ErgebnisMaP = m.TotalMaP = m.TaP = 0;
    // Four empty entries rather than an empty list, so indexes 0 to 3 exist.
    m.Texte = QStringList{QString(), QString(), QString(), QString()};
    // These three start as confirmed, while the report marks below start at 0.
    m.BahnenOk = m.PaesseOk = m.SchiedsrichterOk = 1;
    m.Verletzungen = m.Verwarnungen = m.Protest = m.Sonstiges = m.Anlagen = 0;
    m.Flags2 = m.Flags3 = m.Flags4 = m.Flags5 = 0;
}

void SuddenVictoryZuruecksetzen(TWettkDef &w)
{
    w.SatzpunkteOption3 = 0;
    w.SVictoryWert1 = 0;
    w.SVictoryWert2 = 0;
    // Record numbers run from 1 to 10, the same limit as SuddenVictoryMax; the two have to be
    // changed together.
    for (int p = 1; p <= MaxSlotBahnen; ++p)
        for (int n = 1; n <= 10; ++n)
            Zuruecksetzen(w.Bahntafeln[p][n]);
    w.TafelIndex = 0;
}

// Compares addresses, so a copy of a slot record yields 0 even if its content is equal.
int SlotNummer(const TWettkDef *w)
{
    if (!w)
        return 0;
    for (int n = 1; n <= AnzahlSlots; ++n)
        if (&WettkDaten(n) == w)
            return n;
    return 0;
}

// Packs both numbers into one byte: slot 3 on unit 2 gives 3 | (2 << 4) = 35. A record outside the
// slots gives 0, which no real slot can produce because its number is at least 1.
quint8 WettkampfKennung(const TWettkDef *w)
{
    const int n = SlotNummer(w);
    if (n == 0)
        return 0;
    // A unit number outside 1 to 4 counts as unit 1, which keeps the upper bits within range.
    const int einheit = (PcEinheit >= 1 && PcEinheit <= 4) ? PcEinheit : 1;
    return static_cast<quint8>(n | (einheit << 4));
}

// Format 1 gives "first, last", format 2 "last, first", any other value "first last" with a blank.
// The comma appears only when both parts are filled, so a single name stands alone.
QString SpielernameText(int format, const QString &vorname, const QString &name)
{
    QString t;
    switch (format) {
    case 1:
        t = vorname.isEmpty() ? name : !name.isEmpty() ? vorname + QStringLiteral(", ") + name : vorname;
        break;
    case 2:
        t = name.isEmpty() ? vorname : !vorname.isEmpty() ? name + QStringLiteral(", ") + vorname : name;
        break;
    default:
        t = !vorname.isEmpty() ? vorname + QLatin1Char(' ') + name : name;
        break;
    }
    // The cut comes last and counts the separator too.
    return t.left(30);
}

// Has to be called again after a change of Vorname, Name or the slot's name format, as the stored
// text does not follow by itself.
void SpielernameBilden(const TWettkDef &w, TSpielerDef &s)
{
    s.Spielername.setText(SpielernameText(w.VornameName, s.Vorname, s.Name));
}
