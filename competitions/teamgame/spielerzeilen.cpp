/*
 * Edits the players of a game as 20 rows, 1 to 10 for team 1 and 11 to 20 for team 2, and shifts
 * rows only within a team. SpielerAblage[1] holds the copied player and SpielerAblage[2] the one
 * needed for undo, while Rueckgaengigcode records the last operation and its row, so one step can
 * be taken back. Changes mark the game as changed. The rest cleans single player fields and loads,
 * saves and splits the player info text.
 */
#include "competitions/teamgame/spielerzeilen.h"
#include "foundation/dateischreiben.h"

#include "competitions/teamgame/spieldatenfenster.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/cp1252.h"
#include "foundation/state.h"

#include <QDir>
#include <QFile>

namespace {

// The last row of the team: row 4 gives 10, row 14 gives 20.
int letzteZeile(int zeile) { return zeile <= 10 ? 10 : 20; }

// The range is tested first because SpielerZeileGesperrt indexes the array without a check.
bool gueltig(const TWettkDef &w, int zeile) { return zeile >= 1 && zeile <= 20 && !SpielerZeileGesperrt(w, zeile); }

// Gives the record of a row its row number, home flag and team.
void zeileZuordnen(TWettkDef &w, int zeile)
{
    TSpielerDef &s = w.Spieler[zeile];
    s.Nummer = zeile;
    s.Stammspieler = zeile;
    s.Heimspieler = zeile <= 10 ? 1 : 0;
    const int team = zeile <= 10 ? 1 : 2;
    // Without a positive entry in Mannschaftsliste the team is simply 1 or 2.
    s.Mannschaft = w.Mannschaftsliste[team] > 0 ? w.Mannschaftsliste[team] : team;
}

void leeren(TWettkDef &w, int zeile)
{
    w.Spieler[zeile] = TSpielerDef();
    zeileZuordnen(w, zeile);
}

// Rows below `zeile` move up; the team's last row takes `letzte`.
void entfernen(TWettkDef &w, int zeile, const TSpielerDef &letzte)
{
    const int ende = letzteZeile(zeile);
    for (int i = zeile; i < ende; ++i) {
        w.Spieler[i] = w.Spieler[i + 1];
        // The copied record brings its old row number along, so it is assigned anew after each
        // move.
        zeileZuordnen(w, i);
    }
    w.Spieler[ende] = letzte;
    zeileZuordnen(w, ende);
}

// Rows from `zeile` move down (the last row drops out); `zeile` takes `neu`.
void einfuegen(TWettkDef &w, int zeile, const TSpielerDef &neu)
{
    // Runs from the end upwards so that no row is overwritten before it is copied: for row 8, 9
    // goes to 10, then 8 to 9.
    for (int i = letzteZeile(zeile); i > zeile; --i) {
        w.Spieler[i] = w.Spieler[i - 1];
        zeileZuordnen(w, i);
    }
    w.Spieler[zeile] = neu;
    zeileZuordnen(w, zeile);
}

void geaendert(TWettkDef &w) { w.Geaendert = 1; }

} // namespace

bool SpielerZeileGesperrt(const TWettkDef &w, int zeile) { return w.Spieler[zeile].Eingewechselt != 0; }

bool SpielerKopieren(TWettkDef &w, int zeile)
{
    if (zeile < 1 || zeile > 20)
        return false;
    SpielerAblage[1] = w.Spieler[zeile];
    AblagePosition = zeile;
    return true;
}

bool SpielerZeileLoeschen(TWettkDef &w, int zeile)
{
    if (!gueltig(w, zeile))
        return false;
    SpielerAblage[2] = w.Spieler[zeile];
    entfernen(w, zeile, TSpielerDef());
    // Thousands name the operation and the remainder the row, so removing row 7 gives 1007.
    Rueckgaengigcode = 1000 + zeile;
    geaendert(w);
    return true;
}

bool SpielerAusschneiden(TWettkDef &w, int zeile)
{
    // Copying must come first, since the removal overwrites the row.
    return gueltig(w, zeile) && SpielerKopieren(w, zeile) && SpielerZeileLoeschen(w, zeile);
}

bool SpielerEinfuegen(TWettkDef &w, int zeile)
{
    // An AblagePosition of 0 or less means nothing has been copied yet.
    if (!gueltig(w, zeile) || AblagePosition <= 0)
        return false;
    // The team's last row drops out of the list, so it is what undo has to bring back.
    SpielerAblage[2] = w.Spieler[letzteZeile(zeile)];
    einfuegen(w, zeile, SpielerAblage[1]);
    Rueckgaengigcode = zeile;
    geaendert(w);
    return true;
}

bool SpielerdatenEinfuegen(TWettkDef &w, int zeile)
{
    if (!gueltig(w, zeile) || AblagePosition <= 0)
        return false;
    SpielerAblage[2] = w.Spieler[zeile];
    w.Spieler[zeile] = SpielerAblage[1];
    zeileZuordnen(w, zeile);
    Rueckgaengigcode = 2000 + zeile;
    geaendert(w);
    return true;
}

bool SpielerdatenLoeschen(TWettkDef &w, int zeile)
{
    if (!gueltig(w, zeile))
        return false;
    SpielerAblage[2] = w.Spieler[zeile];
    leeren(w, zeile);
    Rueckgaengigcode = 3000 + zeile;
    geaendert(w);
    return true;
}

bool SpielerVerschieben(TWettkDef &w, int von, int nach)
{
    if (von == nach || !gueltig(w, von) || !gueltig(w, nach))
        return false;
    SpielerAusschneiden(w, von);
    SpielerEinfuegen(w, nach);
    // Code 0 yields row 0, which SpielerRueckgaengig rejects, so a move cannot be undone.
    Rueckgaengigcode = 0;
    return true;
}

bool SpielerRueckgaengig(TWettkDef &w)
{
    const int code = Rueckgaengigcode;
    // Code 2007 gives row 7 and case 2.
    const int zeile = code % 1000;
    if (zeile < 1 || zeile > 20 || code >= 4000)
        return false;
    const TSpielerDef kopie = SpielerAblage[2];
    switch (code / 1000) {
    case 0:   // an insert: remove the row again, the former last row comes back
        entfernen(w, zeile, kopie);
        break;
    case 1:   // a removal: the removed player comes back at its row
        einfuegen(w, zeile, kopie);
        break;
    default:  // overwritten or cleared: the row's former player comes back
        w.Spieler[zeile] = kopie;
        zeileZuordnen(w, zeile);
        break;
    }
    Rueckgaengigcode = 0;
    geaendert(w);
    return true;
}

int SpielerFeldBreite(TSpielerFeld feld)
{
    switch (feld) {
    case TSpielerFeld::Name:
    case TSpielerFeld::Vorname: return 30;
    case TSpielerFeld::Passnr:
    case TSpielerFeld::Gebdatum: return 10;
    }
    return 0;
}

bool SpielerFeldSetzen(TWettkDef &w, int zeile, TSpielerFeld feld, const QString &text)
{
    TSpielerDef *s = zeile >= 1 && zeile <= 20 ? w.ListenSpieler(zeile) : nullptr;
    if (!s)
        return false;
    const QString t = text.left(SpielerFeldBreite(feld));
    switch (feld) {
    case TSpielerFeld::Name: s->Name = t; break;
    case TSpielerFeld::Vorname: s->Vorname = t; break;
    case TSpielerFeld::Passnr: s->Passnr = t; break;
    case TSpielerFeld::Gebdatum: s->Gebdatum = t; break;
    }
    // Only these two fields go into the composed player name.
    if (feld == TSpielerFeld::Name || feld == TSpielerFeld::Vorname)
        SpielernameBilden(w, *s);
    geaendert(w);
    return true;
}

QString SpielerGebdatumPruefen(TWettkDef &w, int zeile, const QDate &heute)
{
    TSpielerDef *s = zeile >= 1 && zeile <= 20 ? w.ListenSpieler(zeile) : nullptr;
    if (!s || s->Gebdatum.isEmpty())
        return s ? s->Gebdatum : QString();
    const QString t = GebdatumAusEingabe(s->Gebdatum, heute).left(SpielerFeldBreite(TSpielerFeld::Gebdatum));
    // The game is marked only if the cleaned date differs from the stored one.
    if (t != s->Gebdatum) {
        s->Gebdatum = t;
        geaendert(w);
    }
    return t;
}

QString SpielerinfoDatei() { return QDir(Datenordner).filePath(QStringLiteral("Spielerinfo.dat")); }

QStringList SpielerinfoLaden()
{
    QFile f(SpielerinfoDatei());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = cp1252::decode(f.readAll());
    text.remove(QLatin1Char('\r'));
    // Drops the final line end, which would otherwise show up as an extra empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would give one empty line, not none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool SpielerinfoSpeichern(const QStringList &zeilen)
{
    QByteArray daten;
    for (const QString &z : zeilen)
        daten += cp1252::encode(z) + "\r\n";
    return DateiSchreiben(SpielerinfoDatei(), daten);
}

std::vector<QByteArray> SpielerinfoStuecke(const QStringList &zeilen)
{
    std::vector<QByteArray> stuecke;
    for (const QString &z : zeilen) {
        const QByteArray b = cp1252::encode(z);
        // Each piece is a length byte and up to 6 bytes of text: 14 bytes give pieces of 6, 6 and
        // 2. An empty line gives none.
        for (qsizetype i = 0; i < b.size(); i += 6) {
            const QByteArray teil = b.mid(i, 6);
            stuecke.push_back(char(teil.size()) + teil);
        }
    }
    return stuecke;
}
