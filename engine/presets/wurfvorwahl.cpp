/*
 * Brings stored throw presets into a competition slot. The two loading functions fetch a row by
 * name through the repository port, test its values and only then copy them, so a preset that is
 * missing or refused leaves the slot as it was. The free rotation and the lane choice can also be
 * read on their own, without that range test. The lane list passes straight to and from the
 * repository, and a database message on saving is shown from here.
 */
#include "engine/presets/wurfvorwahl.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahlrepository.h"
#include "foundation/dialoghook.h"
#include "foundation/wertebereiche.h"

namespace {
TWurfvorwahlRepository &repo() { return *EnginePorts().wurfvorwahl; }

// The set mode is stored as text: " 3 " gives 3, while text that is no whole number gives 0, for
// which SatzartText has no wording.
int satzart(const QString &saetze)
{
    bool ok = false;
    const int v = saetze.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void uebernehmen(TWettkDef &w, const TWurfvorwahlZeile &z)
{
    w.Wurfwahl1 = z.Wurfwahl1;
    w.Wurfwahl2 = z.Wurfwahl2;
    w.Wurf1 = z.Wurf1;
    w.Wurf2 = z.Wurf2;
    w.WurfAbr1 = z.WurfAbr1;
    w.WurfAbr2 = z.WurfAbr2;
    w.Wurfzeit = z.Wurfzeit;
    w.Saetze = satzart(z.Saetze);
    // Derived from the converted set mode, so it has to follow the assignment of Saetze.
    w.SaetzeProWechsel = SaetzeProWechselAusSaetze(w.Saetze);
}

// The first value of the preset outside its range (the ranges of the competition files), as
// "column = value"; empty when all are within.
QString ungueltigerWert(const TWurfvorwahlZeile &z)
{
    const std::pair<const char *, std::pair<qint64, TWertebereich>> werte[] = {
        {"WURFWAHL1", {z.Wurfwahl1, Wertebereich::Wurfwahl}}, {"WURF1", {z.Wurf1, Wertebereich::Wuerfe}},
        {"WURFABR1", {z.WurfAbr1, Wertebereich::WurfAbr}},    {"WURFWAHL2", {z.Wurfwahl2, Wertebereich::Wurfwahl}},
        {"WURF2", {z.Wurf2, Wertebereich::Wuerfe}},           {"WURFABR2", {z.WurfAbr2, Wertebereich::WurfAbr}},
        {"WURFZEIT", {z.Wurfzeit, Wertebereich::Wurfzeit}},   {"SAETZE", {satzart(z.Saetze), Wertebereich::Satzart}},
    };
    // The table order decides which value is named when several are out of range. SAETZE is tested
    // as the converted number but reported as the stored text, so the notice shows what the row
    // really holds.
    for (const auto &[spalte, wert] : werte)
        if (!wert.second.enthaelt(wert.first))
            return QStringLiteral("%1 = %2").arg(QLatin1String(spalte), spalte == QLatin1String("SAETZE") ? z.Saetze : QString::number(wert.first));
    return {};
}

// A preset with a value outside its range is not taken over: the notice names it.
bool gueltig(const TWurfvorwahlZeile &z)
{
    const QString wert = ungueltigerWert(z);
    if (wert.isEmpty())
        return true;
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Die Wurfvorwahl kann nicht übernommen werden !")),
                  QStringLiteral("Die Wurfvorwahl \"%1\" enthält keinen gültigen Wert: %2").arg(z.Bezeichnung, wert));
    return false;
}

// Digits of a run, every character taken as a digit (as the digit-text conversion does).
quint8 ziffernNachZahl(const QString &lauf)
{
    // "12" runs 1, then 1 * 10 + 2 = 12; an empty run gives 0. The result keeps the low eight
    // bits, so "300" ends as 44.
    quint16 v = 0;
    for (QChar c : lauf)
        v = static_cast<quint16>(v * 10 + (c.unicode() - u'0'));
    return static_cast<quint8>(v);
}
} // namespace

QString SatzartText(int s)
{
    switch (s) {
    case 1: return QStringLiteral("1 Satz");
    case 2: return QStringLiteral("2 Sätze");
    case 3: return QStringLiteral("4 Sätze Classic");
    case 4: return QStringLiteral("4 Sätze Reihe");
    case 5: return QStringLiteral("frei definiert");
    default: return {};
    }
}

QString WurfwahlText(int w)
{
    static const char16_t *const texte[9] = {u"Volle", u"Volle linke Gasse", u"Volle rechte Gasse",
                                             u"Abräumen", u"Abr. linke Gasse", u"Abr. rechte Gasse",
                                             u"Abr. Kranz", u"Abr. Kranz linke Gasse", u"Abr. Kranz rechte Gasse"};
    // The bound matches the nine entries of the table; the position in the table is the throw
    // kind.
    return (w >= 0 && w <= 8) ? QString::fromUtf16(texte[w]) : QString();
}

bool WurfvorwahlLaden(TWettkDef &w, const QString &name)
{
    if (name.isEmpty())
        return false;
    const auto z = repo().Suchen(name);
    if (!z || !gueltig(*z))
        return false;
    uebernehmen(w, *z);
    return true;
}

void WurfvorwahlBahnwahlLaden(TWettkDef &w, const QString &name)
{
    if (name.isEmpty())
        return;
    const auto z = repo().Suchen(name);
    if (!z || !gueltig(*z))
        return;
    uebernehmen(w, *z);
    w.Bahnen = z->Bahnwahl;
}

QString BahnwahlLesen(const QString &name)
{
    if (name.isEmpty())
        return {};
    const auto z = repo().Suchen(name);
    return z ? z->Bahnwahl : QString();
}

bool SpielerfolgeLesen(TWettkDef &w, const QString &name, int positionen)
{
    if (name.isEmpty())
        return false;
    const auto z = repo().Suchen(name);
    if (!z)
        return false;
    // A count of zero or less reads no position, yet the result is still true because the preset
    // exists.
    const int n = std::clamp(positionen, 0, MaxSlotBahnen);
    for (int k = 1; k <= n; ++k) {
        const QString &text = z->Startfolge[static_cast<std::size_t>(k - 1)];
        int anfang = 0;
        int nr = 0;
        for (int i = 0; i < text.size() && nr < 25; ++i) {
            // A number is stored only when its separator is reached: "3,1;" for position 1 sets
            // Startfolgen[1][1] = 3 and [1][2] = 1. Entries start at 1, stop at 25, and those
            // beyond the last separator keep their old content.
            if (text[i] == QLatin1Char(',') || text[i] == QLatin1Char(';')) {
                w.Startfolgen[k][++nr] = ziffernNachZahl(text.mid(anfang, i - anfang));
                anfang = i + 1;
            }
        }
    }
    return true;
}

bool BahnlisteSpeichern(const QString &name, const QStringList &bahnen)
{
    if (name.isEmpty())
        return false;
    // Stays empty when the repository declines without a database error, for example when the
    // table is missing; the caller then gets false and no notice appears.
    QString fehler;
    if (repo().BahnlisteErsetzen(name, bahnen, &fehler))
        return true;
    if (!fehler.isEmpty())
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Die Bahnliste konnte nicht gespeichert werden !")),
                      fehler);
    return false;
}

void BahnlisteLaden(const QString &name, QStringList &liste)
{
    liste.clear();
    liste = repo().Bahnliste(name);
}

// Says only that the row exists; WurfvorwahlLaden can still refuse it for a value out of range.
bool WurfvorwahlVorhanden(const QString &name)
{
    return !name.isEmpty() && repo().Suchen(name).has_value();
}

QStringList WurfvorwahlNamen() { return repo().Namen(); }
