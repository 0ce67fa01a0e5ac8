/*
 * Builds the command strings for the lane monitors from competition, player and lane records;
 * nothing is sent here and no record is changed. The row builders look up the player's team and
 * active results, turn the values into text with the field helpers and let BefehlText join them.
 * Fields carry no names, only a position, so a missing team or set is replaced by a default record
 * and a missing text by a blank, which keeps the later fields in place.
 */
#include "displays/monitorbefehle.h"

#include "foundation/bahnzustand.h"
#include "foundation/records.h"

#include <cmath>

// Replaces character for character, so a CR LF pair becomes two blanks. A "|" left in a value
// would split it into two fields and shift all that follow.
QString BefehlsfeldRoh(const QString &wert)
{
    QString t = wert;
    for (QChar &c : t)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('|'))
            c = QLatin1Char(' ');
    return t;
}

QString Befehlsfeld(const QString &wert)
{
    return wert.isEmpty() ? QStringLiteral(" ") : BefehlsfeldRoh(wert);
}

// Works on whole tenths and cuts the rest off: 2.59 becomes 25 and is sent as "2.5".
QString Punktefeld(double wert)
{
    // A float such as 0.7 is 0.69999…; the small lift keeps it from dropping a tenth.
    const long long v = static_cast<long long>(std::trunc(wert * 10.0 + (wert < 0 ? -1e-4 : 1e-4)));
    // The sign is taken off first because % keeps it: -25 would otherwise end up as "-2.-5". A
    // value such as -0.04 truncates to 0 and gets no minus.
    const long long a = v < 0 ? -v : v;
    QString t = QString::number(a / 10) + QLatin1Char('.') + QString::number(a % 10);
    if (v < 0)
        t.prepend(QLatin1Char('-'));
    return t;
}

// Joins the fields unchanged, so free text has to pass through Befehlsfeld or BefehlsfeldRoh
// before. Code 9 with "1" and "2" gives "9|1|2".
QString BefehlText(int code, const QStringList &felder)
{
    QString t = QString::number(code);
    for (const QString &f : felder)
        t += QLatin1Char('|') + f;
    return t;
}

const TSpielerDef *ListenSpielerVon(const TWettkDef &w, int n)
{
    if (n < 1 || n > MaxStarter)
        return nullptr;
    // The list entry is a player index. If it is outside 1 to MaxStarter, position n itself serves
    // as the index, so a valid n never gives nullptr.
    const int idx = w.Spielerliste[n];
    return idx >= 1 && idx <= MaxStarter ? &w.Spieler[idx] : &w.Spieler[n];
}

namespace Monitorbefehl {

namespace {

QString zahl(long long v) { return QString::number(v); }

// Gives nullptr for a player without a valid team number; callers must handle that before reading
// the team.
const TMannschaftDef *mannschaft(const TWettkDef &w, const TSpielerDef &p)
{
    if (p.Mannschaft < 1 || p.Mannschaft > MaxMannschaften)
        return nullptr;
    return &w.Mannschaften[p.Mannschaft];
}

const TSpielerDef *spieler(const TWettkDef &w, int index)
{
    if (index < 1 || index > MaxStarter)
        return nullptr;
    return &w.Spieler[index];
}

} // namespace

QString Modus(int code)
{
    // Codes 0 and 1 differ only in the word, as both send 0 in the second field. Codes 2 to 7 send
    // the code less one, so 7 gives "1|6|...".
    switch (code) {
    case 0: return QStringLiteral("1|0|Aus");
    case 1: return QStringLiteral("1|0|Ein");
    case 2: return QStringLiteral("1|1|Punktespiel");
    case 3: return QStringLiteral("1|2|Ergebnisspiel");
    case 4: return QStringLiteral("1|3|Einzelwertung");
    case 5: return QStringLiteral("1|4|direkter Vergleich");
    case 6: return QStringLiteral("1|5|Paarkegeln");
    case 7: return QStringLiteral("1|6|Mannschaftswertung");
    case 10: return QStringLiteral("10|Ein");
    case 11: return QStringLiteral("10|Aus");
    default: return {};
    }
}

QString Bahnstatus(int ereignis)
{
    // The events are single bits and are compared as whole values: a combination such as 4 + 8 =
    // 12 matches no case and gives an empty text.
    switch (ereignis) {
    case 1: return QStringLiteral("4|1|Laden");
    case 4: return QStringLiteral("4|2|Probe");
    case 16: return QStringLiteral("4|3| ");
    case 512: return QStringLiteral("4|4|Zeitstop");
    case 8: return QStringLiteral("4|5|Stop");
    case 256: return QStringLiteral("4|6|Sudden Victory");
    case 32: return QStringLiteral("4|7|Bahnwechsel");
    case 64: return QStringLiteral("4|8|Spielerwechsel");
    case 128: return QStringLiteral("4|9|Spielende");
    case 2048: return QStringLiteral("4|10|Programmstart");
    default: return {};
    }
}

int ModusVon(const TWettkDef &w)
{
    // Scoring matters only for an individual competition; for the other kinds the set points
    // switch alone decides.
    if (w.Art != TWettkArt::Einzelwettbewerb)
        return w.Satzpunkte ? 2 : 3;
    switch (w.Wertungsart) {
    case TWertungsart::Paarkegeln: return 6;
    case TWertungsart::Mannschaft: return 7;
    case TWertungsart::DirekterVergleich: return 5;
    default: return 4;
    }
}

QString Spielerinfo(const TWettkDef &w, const TSpielerDef &p, bool info)
{
    QStringList f;
    f << (info ? QStringLiteral("Info") : QStringLiteral(" "));
    const TMannschaftDef *m = mannschaft(w, p);
    f << Befehlsfeld(m ? m->Name : QString());
    QString name = p.Vorname + QLatin1Char(' ') + p.Name;
    if (p.Ersetzt > 0)
        name += QStringLiteral(" /Ersatz");
    f << Befehlsfeld(name) << Befehlsfeld(p.Verein) << Befehlsfeld(p.Nation);
    QString text = p.Info;
    // CR LF has to be reduced before the single CR, else one line break would turn into two and
    // leave an empty line between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList zeilen = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    // Always adds three fields: "A\nB" gives "A", "B" and a blank, while a fourth line is dropped.
    for (int i = 0; i < 3; ++i)
        f << Befehlsfeld(i < zeilen.size() ? zeilen[i] : QString());
    f << (p.Foto.isEmpty() ? QStringLiteral(" ") : QStringLiteral("Photo"));
    return BefehlText(5, f);
}

QString Mannschaftszeile(const TWettkDef &w, const TSpielerDef &p)
{
    long long wurf = 0, volle = 0, abr = 0, fehler = 0, total = 0;
    const TSpielerDef *letzter = &p;
    const TSpielerDef *s = &p;
    // Follows Ersetzt from player to player and adds up their blocks, so 60 and 40 throws are
    // shown as 100. The limit of three blocks also ends a chain that leads back to itself; an
    // index outside the table ends it early.
    for (int schritt = 0; s && schritt < 3; ++schritt) {
        const TErgebnisDef &e = s->AktiverBlock();
        wurf += e.Wurf;
        volle += e.Volle;
        abr += e.Abr;
        fehler += e.Fehler;
        total += e.Total;
        letzter = s;
        s = s->Ersetzt > 0 ? spieler(w, s->Ersetzt) : nullptr;
    }
    // The five counts are sums, but the set points come only from the last block visited in the
    // chain.
    QStringList f{zahl(wurf), zahl(volle), zahl(abr), zahl(fehler), zahl(total),
                  Punktefeld(letzter->AktiverBlock().SaP)};
    const TMannschaftDef leer;
    const TMannschaftDef *m = mannschaft(w, p);
    if (!m)
        m = &leer;
    f << zahl(m->Wurf) << zahl(m->Volle) << zahl(m->Abr) << zahl(m->Fehler) << zahl(m->Total)
      << zahl(m->Wert4) << Punktefeld(m->SaP) << Punktefeld(m->MaP);
    return BefehlText(6, f);
}

QString Einzelzeile(const TWettkDef &w, const TSpielerDef &p)
{
    const TErgebnisDef &e = p.AktiverBlock();
    QStringList f;
    // For pairs and team scoring the team's totals follow the player's; otherwise the current set
    // comes first and the player's totals after it.
    if (w.Wertungsart == TWertungsart::Paarkegeln || w.Wertungsart == TWertungsart::Mannschaft) {
        f << zahl(e.Wurf) << zahl(e.Volle) << zahl(e.Abr) << zahl(e.Fehler) << zahl(e.Total);
        const TMannschaftDef leer;
        const TMannschaftDef *m = mannschaft(w, p);
        if (!m)
            m = &leer;
        f << zahl(m->Wurf) << zahl(m->Volle) << zahl(m->Abr) << zahl(m->Fehler) << zahl(m->Total)
          << zahl(m->Wert4);
        return BefehlText(7, f);
    }
    const TSatzDef leer;
    // Without an active set a default one fills the seven set fields, so the row keeps its 13
    // fields.
    const TSatzDef *satz = p.AktiverSatz();
    if (!satz)
        satz = &leer;
    f << zahl(satz->Wurf) << zahl(satz->Volle) << zahl(satz->Abr) << zahl(satz->Fehler) << zahl(satz->Total)
      << zahl(satz->Holz) << Punktefeld(satz->SaP);
    f << zahl(e.Wurf) << zahl(e.Volle) << zahl(e.Abr) << zahl(e.Fehler) << zahl(e.Total) << Punktefeld(e.SaP);
    return BefehlText(7, f);
}

QString Werbung(bool ein) { return ein ? QStringLiteral("8|Ein") : QStringLiteral("8|Aus"); }

// An empty value stays an empty last field here, "8|Textwerbung|", instead of a blank.
QString Textwerbung(const QString &sekunden) { return BefehlText(8, {QStringLiteral("Textwerbung"), BefehlsfeldRoh(sekunden)}); }

QString Bildwerbung(const QString &sekunden) { return BefehlText(8, {QStringLiteral("Bildwerbung"), BefehlsfeldRoh(sekunden)}); }

QString Neuladen() { return QStringLiteral("3|Reload"); }

QString ShutDown(EShutDown art)
{
    switch (art) {
    case EShutDown::Down:
        return QStringLiteral("16|ShutDown|Down");
    case EShutDown::Restart:
        return QStringLiteral("16|ShutDown|Restart");
    // Leaves the switch for the common return below, so a value outside the enumeration also gives
    // "Beenden".
    case EShutDown::Beenden:
        break;
    }
    return QStringLiteral("16|ShutDown|Beenden");
}

QString Fernwartung() { return QStringLiteral("18|TeamViewer|Ein"); }

QString Test() { return QStringLiteral("20|Test"); }

QString Wurfarten(const TWettkDef &w)
{
    return BefehlText(9, {zahl(w.Wurfwahl1), zahl(w.Wurfwahl2)});
}

QString Wurfbild(const TBahnZustand &b)
{
    // The casts send both words as unsigned 16-bit numbers: with all bits set the text is 65535,
    // not -1.
    return BefehlText(12, {zahl(static_cast<quint16>(b.Kegelbild)), zahl(static_cast<quint16>(b.Wurfflags)),
                           zahl(b.Wurfzeit)});
}

} // namespace Monitorbefehl
