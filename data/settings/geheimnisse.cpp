/*
 * Moves passwords between the settings variables, the settings file and the desktop's secret
 * store. Reading sorts a key into one of two lists in a shared state: waiting for its value, or
 * found scrambled in the file. The later fetch works through the first list, then has the settings
 * writer rewrite the keys of the second. A fresh read of the settings starts with a reset of that
 * state.
 */
#include "data/settings/geheimnisse.h"

#include "data/settings/register.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "platform/geheim/geheimspeicher.h"

#include <QList>

namespace {

// Entries compare by address, so the entry must outlive the lists; numbers 1 and 2 of one entry
// are two separate keys.
struct TKennwortSchluessel {
    QString Datei;
    const EinstellungsEintrag *Eintrag;
    int Index;
    bool operator==(const TKennwortSchluessel &o) const
    {
        return Eintrag == o.Eintrag && Index == o.Index && Datei == o.Datei;
    }
};

struct TZustand {
    QList<TKennwortSchluessel> Offen;       // read as a reference, value not fetched
    QList<TKennwortSchluessel> InDerDatei;  // read scrambled from the file, not empty
    bool Gesagt = false;
};

TZustand &zustand()
{
    static TZustand z;
    return z;
}

TGeheimOrt ort(const TKennwortSchluessel &k)
{
    return {k.Datei, k.Eintrag->Sektion, k.Eintrag->schluessel(k.Index)};
}

// The store's trouble is said once per run.
bool sagen()
{
    TZustand &z = zustand();
    const bool erstes = !z.Gesagt;
    z.Gesagt = true;
    return erstes;
}

// One key may fill several variables; targets that are not texts are skipped.
void wertSetzen(const TKennwortSchluessel &k, const QString &wert)
{
    for (const EinstZiel &ziel : k.Eintrag->Ziel(k.Index))
        if (auto p = std::get_if<QString *>(&ziel))
            **p = wert;
}

} // namespace

void KennwortLesen(const IniFile &ini, const EinstellungsEintrag &e, int n, const QString &text)
{
    TZustand &z = zustand();
    const TKennwortSchluessel k{ini.path(), &e, n};
    // Leaving both lists first means a repeated read never enters a key twice or in both.
    z.Offen.removeAll(k);
    z.InDerDatei.removeAll(k);
    if (text == GeheimReferenz) {
        wertSetzen(k, QString());
        z.Offen << k;
        return;
    }
    const QString wert = KennwortEntschleiern(text);
    wertSetzen(k, wert);
    if (!wert.isEmpty())
        z.InDerDatei << k;
}

QString KennwortSchreibtext(const IniFile &ini, const EinstellungsEintrag &e, int n, const QString &wert)
{
    TZustand &z = zustand();
    const TKennwortSchluessel k{ini.path(), &e, n};
    // a password that could not be fetched stays in the store until one is entered
    if (wert.isEmpty() && z.Offen.contains(k))
        return GeheimReferenz;
    // From here the new value decides, so the key neither waits for a fetch nor counts as one to
    // move.
    z.Offen.removeAll(k);
    z.InDerDatei.removeAll(k);
    if (!Geheimspeicher->Verfuegbar())
        return KennwortVerschleiern(wert);
    QString fehler;
    if (wert.isEmpty()) {
        Geheimspeicher->Loeschen(ort(k), &fehler);
        return QString();
    }
    if (Geheimspeicher->Speichern(ort(k), wert, &fehler) == TGeheimErgebnis::Ok)
        return GeheimReferenz;
    if (sagen())
        HinweisZeigen(QStringLiteral("Der Schlüsselbund des Desktops nimmt das Kennwort nicht an (gesperrt oder "
                                     "abgelehnt); es bleibt verschleiert in der Einstellungsdatei."),
                      fehler);
    return KennwortVerschleiern(wert);
}

bool GeheimnisseOffen()
{
    return !zustand().Offen.isEmpty();
}

bool GeheimnisseNachladen()
{
    TZustand &z = zustand();
    bool geaendert = false;
    QString grund;
    bool fehlgeschlagen = false;
    // Runs over a copy because the loop removes keys from the list itself.
    for (const TKennwortSchluessel &k : QList<TKennwortSchluessel>(z.Offen)) {
        QString wert, fehler;
        const TGeheimErgebnis r = Geheimspeicher->Lesen(ort(k), &wert, &fehler);
        if (r == TGeheimErgebnis::Ok) {
            wertSetzen(k, wert);
            // An empty value is no change, as reading the reference had already emptied the
            // variables.
            geaendert = geaendert || !wert.isEmpty();
            z.Offen.removeAll(k);
            continue;
        }
        // After failures other than a missing password the key keeps waiting, so writing an empty
        // value still yields the reference.
        fehlgeschlagen = true;
        if (grund.isEmpty())
            grund = fehler;
        if (r == TGeheimErgebnis::Fehlt)
            z.Offen.removeAll(k);   // gone for good: the next write leaves the key empty
    }
    // The order matters: sagen() uses up the one message, which saving shares, so it may run only
    // after a failure.
    if (fehlgeschlagen && sagen())
        HinweisZeigen(QStringLiteral("Gespeicherte Kennwörter sind im Schlüsselbund des Desktops nicht lesbar "
                                     "(gesperrt, abgelehnt oder nicht vorhanden); bitte in den Programmoptionen "
                                     "neu eingeben."),
                      grund);

    // passwords still in the settings file move into the store
    QList<EinstellungsAuswahl> umzug;
    // Keys are gathered before writing because KennwortSchreibtext changes this list; those read
    // from another file stay where they are.
    for (const TKennwortSchluessel &k : z.InDerDatei)
        if (k.Datei == Einstellungsdatei)
            umzug.append({k.Eintrag->Sektion, {k.Eintrag->schluessel(k.Index)}});
    if (!umzug.isEmpty() && Geheimspeicher->Verfuegbar())
        EinstellungenSchreiben(umzug);
    return geaendert;
}

void GeheimnisseZuruecksetzen()
{
    zustand() = {};
}
