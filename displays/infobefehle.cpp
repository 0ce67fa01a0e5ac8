/*
 * Turns competition, player and team records into the texts sent to the info displays, with fields
 * separated by "|". Most functions return only a field list, which Text completes with the command
 * code and the block; Modus and the functions at the end return finished commands. Nothing is
 * stored here, so each result depends only on the arguments. Fields are recognised by position
 * alone, which is why a missing player or team yields a full list of default values instead of a
 * shorter one.
 */
#include "displays/infobefehle.h"

#include "displays/monitorbefehle.h"
#include "foundation/records.h"

namespace Infobefehl {

namespace {

QString wahr(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
QString zahl(long long v) { return QString::number(v); }

const TSpielerDef *spieler(const TWettkDef &w, int i) { return ListenSpielerVon(w, i); }

// Resolves list position t in two steps: with Mannschaftsliste[2] = 5, position 2 means
// Mannschaften[5]. Both numbers are checked against 1 to MaxMannschaften, so an unassigned entry
// of 0 gives nullptr. The pointer refers into w and is valid only as long as w is.
const TMannschaftDef *mannschaft(const TWettkDef &w, int t)
{
    if (t < 1 || t > MaxMannschaften)
        return nullptr;
    const int idx = w.Mannschaftsliste[t];
    return idx >= 1 && idx <= MaxMannschaften ? &w.Mannschaften[idx] : nullptr;
}

} // namespace

// Yields 1 to 6 for Modus and Kopf. Outside single competitions only Satzpunkte matters; within
// them Wertungsart decides, and values not listed count as 3. The values -1 and 0 do not come from
// here, callers have to pass them on their own.
int ModusVon(const TWettkDef &w)
{
    if (w.Art != TWettkArt::Einzelwettbewerb)
        return w.Satzpunkte ? 1 : 2;
    switch (w.Wertungsart) {
    case TWertungsart::Paarkegeln: return 5;
    case TWertungsart::Mannschaft: return 6;
    case TWertungsart::DirekterVergleich: return 4;
    default: return 3;
    }
}

// From 1 upwards the second field repeats the mode number, but -1 and 0 both send 0 and differ
// only in the word "Aus" or "Ein". Any other number gives an empty string.
QString Modus(int m)
{
    switch (m) {
    case -1: return QStringLiteral("1|0|Aus");
    case 0: return QStringLiteral("1|0|Ein");
    case 1: return QStringLiteral("1|1|Punktespiel");
    case 2: return QStringLiteral("1|2|Ergebnisspiel");
    case 3: return QStringLiteral("1|3|Einzelwertung");
    case 4: return QStringLiteral("1|4|direkter Vergleich");
    case 5: return QStringLiteral("1|5|Paarkegeln");
    case 6: return QStringLiteral("1|6|Mannschaftswertung");
    default: return {};
    }
}

// A negative mode shrinks the header to the single field "False"; otherwise twelve fields follow,
// led by "True".
QStringList Kopf(const TWettkDef &w, int m)
{
    if (m < 0)
        return {QStringLiteral("False")};
    // A competition counts as started while it is running or once Endstart2 is set. Until then the
    // planned lanes are sent: with lanes 1 to 4 planned, the last two fields are 1 and 4 whatever
    // ErsteBahn and LetzteBahn hold.
    const bool gestartet = w.SpielLaeuft != 0 || w.Endstart2 != 0;
    return {QStringLiteral("True"),
            BefehlsfeldRoh(w.Bezeichnung),
            zahl(w.SpielerJeMannschaft),
            zahl(w.StarterAnzahl),
            zahl(w.MannschaftAnzahl),
            wahr(gestartet),
            wahr(w.Endstart2 != 0),
            wahr(w.Satzpunkte != 0),
            wahr(w.Art == TWettkArt::Einzelwettbewerb),
            zahl(m),
            zahl(gestartet ? w.ErsteBahn : w.ErsteBahnPlan),
            zahl(gestartet ? w.LetzteBahn : w.LetzteBahnPlan)};
}

QStringList Spielerdaten(const TWettkDef &w, int i)
{
    // Stands in for a player not found at position i, so that all fifteen fields are still sent.
    // It must be declared outside the if, because p points to it until the list is built.
    const TSpielerDef leer;
    const TSpielerDef *p = spieler(w, i);
    if (!p)
        p = &leer;
    return {zahl(p->Nummer),
            Befehlsfeld(p->Spielername.text()),
            Befehlsfeld(p->Gruppe),
            Befehlsfeld(p->MannschaftName),
            Befehlsfeld(p->Verein),
            Befehlsfeld(p->Verband),
            Befehlsfeld(p->Nation),
            zahl(p->Bahn),
            wahr(p->Eingewechselt != 0),
            wahr(p->Fertig != 0),
            zahl(p->Platz),
            Befehlsfeld(p->Startfolgetext.text()),
            zahl(p->AktSatzNr),
            zahl(p->Ersetzt),
            zahl(p->Nummer)};
}

QStringList Spielerergebnis(const TWettkDef &w, int i)
{
    const TSpielerDef leer;
    const TSpielerDef *p = spieler(w, i);
    if (!p)
        p = &leer;
    // Refers into the player p points to, possibly the empty one, and is therefore used only
    // within this function.
    const TErgebnisDef &e = p->AktiverBlock();
    QStringList f{zahl(p->Nummer),
                  Befehlsfeld(e.WurfText.text()),
                  Befehlsfeld(e.VolleText.text()),
                  Befehlsfeld(e.AbrText.text()),
                  Befehlsfeld(e.FehlerText.text()),
                  Befehlsfeld(e.TotalText.text()),
                  Punktefeld(e.SaP),
                  Punktefeld(e.MaP)};
    // Adds total and points for sets 1 to 4, counted from 1. With the eight fields before it the
    // list always has sixteen, even when fewer sets were played.
    for (int k = 1; k <= 4; ++k)
        f << Befehlsfeld(e.Satz[k].TotalText.text()) << Punktefeld(e.Satz[k].SaP);
    return f;
}

// The first field is the list position t, not the index of the team in Mannschaften, and it is
// sent even when no team stands at that position.
QStringList Mannschaft(const TWettkDef &w, int t)
{
    const TMannschaftDef leer;
    const TMannschaftDef *m = mannschaft(w, t);
    if (!m)
        m = &leer;
    return {zahl(t),
            Befehlsfeld(m->Name),
            Befehlsfeld(m->Nation),
            Befehlsfeld(m->Gruppe),
            zahl(m->Platz),
            zahl(m->Ersatz1),
            zahl(m->Ersatz2),
            Befehlsfeld(m->Mannschaftsfuehrer)};
}

// Begins with the same position t as Mannschaft, so that names and results of a team can be
// matched; ten result fields follow.
QStringList Mannschaftsergebnis(const TWettkDef &w, int t)
{
    const TMannschaftDef leer;
    const TMannschaftDef *m = mannschaft(w, t);
    if (!m)
        m = &leer;
    return {zahl(t),
            Befehlsfeld(m->WurfText.text()),
            Befehlsfeld(m->VolleText.text()),
            Befehlsfeld(m->AbrText.text()),
            Befehlsfeld(m->FehlerText.text()),
            Befehlsfeld(m->TotalText.text()),
            Befehlsfeld(m->Wert4Text.text()),
            Punktefeld(m->SaP),
            Punktefeld(m->MaP),
            Punktefeld(m->ErgebnisMaP),
            Punktefeld(m->TotalMaP)};
}

// Only art 2 sets the last field to "1"; other values, such as the 0 passed by the configuration
// window, send "0".
QStringList Aktualisieren(const TWettkDef &w, int art)
{
    return {zahl(w.Phase),
            wahr(w.Satzergebnis != 0),
            wahr(w.Punkteanzeige != 0),
            wahr(w.SatzpunkteOption2 != 0),
            BefehlsfeldRoh(w.Anzeigeauswahl),
            art == 2 ? QStringLiteral("1") : QStringLiteral("0")};
}

// Code 5, block 2 and the fields "a" and "b" become "5|2|a|b"; an empty list leaves "5|2". The
// fields are joined unchanged, so their preparation with Befehlsfeld or its relatives has to be
// done before.
QString Text(int code, int block, const QStringList &felder)
{
    QString t = QString::number(code) + QLatin1Char('|') + QString::number(block);
    for (const QString &f : felder)
        t += QLatin1Char('|') + f;
    return t;
}

} // namespace Infobefehl

namespace Infobefehl {

QString Neuladen() { return QStringLiteral("3|Reload"); }

// The seconds arrive as text and are passed on as a field without being converted to a number or
// checked here.
QString Textwerbung(const QString &sekunden)
{
    return BefehlText(10, {QStringLiteral("Textwerbung"), BefehlsfeldRoh(sekunden)});
}

QString Bildwerbung(const QString &sekunden)
{
    return BefehlText(10, {QStringLiteral("Bildwerbung"), BefehlsfeldRoh(sekunden)});
}

// Both colours go out as signed decimal numbers, so a value of -1 appears as "-1". The argument
// order fixes the field order after "Ein"; LaufschriftAus uses the same code 11 without further
// fields.
QString LaufschriftEin(const QString &schrift, int groesse, qint32 farbe, const QString &stil, qint32 hintergrund)
{
    return BefehlText(11, {QStringLiteral("Ein"), BefehlsfeldRoh(schrift), QString::number(groesse),
                           QString::number(farbe), BefehlsfeldRoh(stil), QString::number(hintergrund)});
}

QString LaufschriftAus() { return QStringLiteral("11|Aus"); }

} // namespace Infobefehl
