/*
 * Derives the results of single throws from their two stored words and converts the throws of a
 * set to and from one line of text. Reading fills only those two words, so Holz, Fehlwurf,
 * Ungueltig and Ereignis stay as they were until WurfAuswerten runs for the positions read.
 */
#include "foundation/satzwuerfe.h"

#include <QStringList>

void WurfAuswerten(TSatzDef &satz, int n)
{
    if (n < 1 || n > 100)
        return;
    TWuerfeDef &w = satz.Wuerfe;
    const TWurfwerte werte = WurfwerteBerechnen(w.Wurfbild[n], w.Wurfstatus[n]);
    w.Holz[n] = werte.Holz;
    w.Fehlwurf[n] = werte.Fehlwurf;
    w.Ungueltig[n] = werte.Ungueltig;
    w.Ereignis[n] = werte.Ereignis;
}

QString WurflisteText(const TSatzDef &satz, int anzahl)
{
    QStringList teile;
    // With anzahl 0 or below the loop does not run and the text is just ";".
    const int n = std::min(anzahl, 100);
    for (int i = 1; i <= n; ++i)
        teile << WurflisteEintrag(satz.Wuerfe.Wurfbild[i], satz.Wuerfe.Wurfstatus[i]);
    return teile.join(QLatin1Char(',')) + QLatin1Char(';');
}

namespace {
// Text that is no number, is negative or exceeds 65535 counts as 0 and raises no error.
quint16 wort(const QString &teil)
{
    bool ok = false;
    const uint v = teil.trimmed().toUInt(&ok);
    return (ok && v <= 0xFFFF) ? static_cast<quint16>(v) : 0;
}
} // namespace

void WurflisteLesen(TSatzDef &satz, const QString &text)
{
    int p = 0;
    for (int pos = 1; pos <= 100; ++pos) {
        const int punkt = text.indexOf(QLatin1Char('.'), p);
        // An item without a point ends the reading; positions already filled keep their new
        // values.
        if (punkt < 0)
            return;
        const QString bildteil = text.mid(p, punkt - p);
        int ende = punkt + 1;
        // In "5.3,7.1;" the first point is at 1 and the scan stops at the comma at 3, so the next
        // item starts at 4.
        while (ende < text.size() && text[ende] != QLatin1Char(',') && text[ende] != QLatin1Char(';'))
            ++ende;
        quint16 bild = wort(bildteil);
        // A thrown position carries the flag once, whatever the stored word held.
        if (bildteil != QStringLiteral(" "))
            bild |= Wurfbit::Geworfen;
        satz.Wuerfe.Wurfbild[pos] = bild;
        satz.Wuerfe.Wurfstatus[pos] = wort(text.mid(punkt + 1, ende - punkt - 1));
        if (ende >= text.size() || text[ende] == QLatin1Char(';'))
            return;
        p = ende + 1;
    }
}
