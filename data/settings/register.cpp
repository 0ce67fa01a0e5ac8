/*
 * Moves values between the settings file and the program's variables, driven by the registry
 * table: an entry names its section, key, kind, default and target pointers, and the code here
 * picks parse, store and format rules by kind. Reading goes from file text through the kind's rule
 * into all targets of the entry, with the default where the key is missing or the text doesn't
 * fit; writing turns the first target back into text inside an IniFile in memory. Selections
 * narrow both directions to sections or keys. Nothing reaches the disk until
 * EinstellungenSchreiben saves.
 */
#include "data/settings/register.h"
#include "data/settings/geheimnisse.h"

#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/germanformat.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"

namespace {

// Joins several lambdas into one callable for std::visit, which demands a match for each
// alternative of EinstZiel. A type added to the variant therefore stops zahlSetzen and zahlHolen
// from compiling until they handle it, while the get_if helpers below would skip it silently.
template <typename... F>
struct Besucher : F... {
    using F::operator()...;
};
template <typename... F>
Besucher(F...) -> Besucher<F...>;

// Puts an integer into a variable of any width; narrow variables keep the low bits.
void zahlSetzen(const EinstZiel &z, std::int64_t v)
{
    // 300 put into a uint8 target arrives as 44 and -1 into a uint16 target as 65535, so a file
    // value outside the variable's width comes back changed at the next write. A grid target has
    // no number form and stays untouched.
    std::visit(Besucher{
                   [&](std::int32_t *p) { *p = static_cast<std::int32_t>(v); },
                   [&](std::uint8_t *p) { *p = static_cast<std::uint8_t>(v); },
                   [&](std::uint16_t *p) { *p = static_cast<std::uint16_t>(v); },
                   [&](bool *p) { *p = v != 0; },
                   [&](double *p) { *p = static_cast<double>(v); },
                   [&](QString *p) { *p = QString::number(v); },
                   [&](TGridAnzeigeDef *) {},
               },
               z);
}

std::int64_t zahlHolen(const EinstZiel &z)
{
    return std::visit(Besucher{
                          [](std::int32_t *p) -> std::int64_t { return *p; },
                          [](std::uint8_t *p) -> std::int64_t { return *p; },
                          [](std::uint16_t *p) -> std::int64_t { return *p; },
                          [](bool *p) -> std::int64_t { return *p ? 1 : 0; },
                          [](double *p) -> std::int64_t { return static_cast<std::int64_t>(*p); },
                          [](QString *p) -> std::int64_t { return p->toLongLong(); },
                          [](TGridAnzeigeDef *) -> std::int64_t { return 0; },
                      },
                      z);
}

void textSetzen(const EinstZiel &z, const QString &t)
{
    if (auto p = std::get_if<QString *>(&z))
        **p = t;
}

QString textHolen(const EinstZiel &z)
{
    if (auto p = std::get_if<QString *>(&z))
        return **p;
    return QString();
}

void zeitSetzen(const EinstZiel &z, double d)
{
    if (auto p = std::get_if<double *>(&z))
        **p = d;
}

double zeitHolen(const EinstZiel &z)
{
    if (auto p = std::get_if<double *>(&z))
        return **p;
    return 0.0;
}

void listeSetzen(const EinstZiel &z, const QString &t)
{
    if (auto p = std::get_if<TGridAnzeigeDef *>(&z))
        TextNachGridAnzeige(t, **p);
}

QString listeHolen(const EinstZiel &z)
{
    if (auto p = std::get_if<TGridAnzeigeDef *>(&z))
        return GridAnzeigeNachText(**p);
    return QString();
}

bool istZahlArt(EinstArt a)
{
    return a == EinstArt::Zahl || a == EinstArt::Bool || a == EinstArt::Farbe || a == EinstArt::Maske
        || a == EinstArt::HexByte;
}

void vorgabeSetzen(const EinstellungsEintrag &e, const std::vector<EinstZiel> &ziele)
{
    for (const EinstZiel &z : ziele) {
        // The number kinds share Vorgabe.Zahl. A list default runs through the same text
        // conversion as a value from the file, and a VorgabeJetzt entry takes the clock at this
        // call, not when the registry is built.
        if (istZahlArt(e.Art))
            zahlSetzen(z, e.Vorgabe.Zahl);
        else if (e.Art == EinstArt::Zeit)
            zeitSetzen(z, e.VorgabeJetzt ? delphitime::fromDateTime(Uhr::jetzt()) : e.Vorgabe.Zeit);
        else if (e.Art == EinstArt::Liste)
            listeSetzen(z, e.Vorgabe.Text);
        else
            textSetzen(z, e.Vorgabe.Text);
    }
}

// Calls `tun(n)` for every index of the entry (0 for a plain key).
template <typename F>
void jederIndex(const EinstellungsEintrag &e, F tun)
{
    // A plain key has Von 0 and Bis -1, so the loop below would not run for it; the explicit call
    // with 0 makes it reach `tun` once.
    if (!e.istMuster()) {
        tun(0);
        return;
    }
    for (int n = e.Von; n <= e.Bis; ++n)
        tun(n);
}

// Calls `tun` for each entry of the selection with the index to handle, or -1 for all of it.
// A whole section takes the keys read on demand only with `bedarfsKeys`: their variables are
// empty until a dialog reads them, so writing them unnamed would wipe the stored values.
void auswahlDurchlaufen(const EinstellungsAuswahl &auswahl, bool bedarfsKeys,
                        const std::function<void(const EinstellungsEintrag &, int)> &tun)
{
    // The walk covers the whole registry instead of stopping at the end of a section block,
    // because "Anzeige" and "Monitor" each occur as two separate blocks.
    for (const EinstellungsEintrag &e : EinstellungsRegister()) {
        if (e.Sektion.compare(auswahl.Sektion, Qt::CaseInsensitive) != 0)
            continue;
        if (auswahl.Schluessel.isEmpty()) {
            if (e.BeimStartLesen || bedarfsKeys)
                tun(e, -1);
            continue;
        }
        // A pattern named by itself, such as "ComBaud%1", yields one call with -1; "ComBaud3"
        // yields one call with 3. A name listed twice is handled twice, and AuswahlSchreiben
        // counts it twice.
        for (const QString &name : auswahl.Schluessel) {
            if (e.istMuster() && e.Schluessel.compare(name, Qt::CaseInsensitive) == 0) {
                tun(e, -1);
                continue;
            }
            const int n = e.indexVon(name);
            if (n >= 0)
                tun(e, n);
        }
    }
}

} // namespace

QString EinstellungsEintrag::schluessel(int n) const
{
    if (!istMuster())
        return Schluessel;
    if (NameVon)
        return NameVon(n);
    return QString(Schluessel).replace(QStringLiteral("%1"), QString::number(n));
}

QStringList EinstellungsEintrag::alleSchluessel() const
{
    QStringList l;
    jederIndex(*this, [&](int n) { l << schluessel(n); });
    return l;
}

int EinstellungsEintrag::indexVon(const QString &name) const
{
    int gefunden = -1;
    // The walk can't be left early, so the first hit is kept. Names are built with plain numbers:
    // "ComBaud3" gives 3, but "ComBaud03" and "ComBaud5" give -1, the latter because the range
    // ends at 4.
    jederIndex(*this, [&](int n) {
        if (gefunden < 0 && name.compare(schluessel(n), Qt::CaseInsensitive) == 0)
            gefunden = n;
    });
    return gefunden;
}

const EinstellungsEintrag *EinstellungSuchen(const QString &sektion, const QString &schluessel, int *index)
{
    for (const EinstellungsEintrag &e : EinstellungsRegister()) {
        if (e.Sektion.compare(sektion, Qt::CaseInsensitive) != 0)
            continue;
        const int n = e.indexVon(schluessel);
        // A pattern name is found too, but leaves n at -1, so a caller that needs a concrete key
        // has to check the index as well as the pointer. Without a hit `index` isn't touched.
        if (n >= 0 || (e.istMuster() && e.Schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)) {
            if (index)
                *index = n;
            return &e;
        }
    }
    return nullptr;
}

std::int32_t EinstZahlLesen(const QString &text, bool *ok)
{
    return germanformat::parseInteger(text, ok);
}

QString EinstZeitText(double tage)
{
    return germanformat::formatDecimal(tage);
}

void EintragLesen(const IniFile &ini, const EinstellungsEintrag &e, int n)
{
    const std::vector<EinstZiel> ziele = e.Ziel(n);
    const QString key = e.schluessel(n);
    if (!ini.hasKey(e.Sektion, key)) {
        vorgabeSetzen(e, ziele);
        return;
    }
    const QString text = ini.readString(e.Sektion, key);
    switch (e.Art) {
    case EinstArt::Text:
        for (const EinstZiel &z : ziele)
            textSetzen(z, text);
        return;
    case EinstArt::Zeichen:
        if (text.isEmpty())
            vorgabeSetzen(e, ziele);
        else
            for (const EinstZiel &z : ziele)
                textSetzen(z, text.left(1));
        return;
    case EinstArt::Verschleiert:
        for (const EinstZiel &z : ziele)
            textSetzen(z, KennwortEntschleiern(text));
        return;
    case EinstArt::Kennwort:
        KennwortLesen(ini, e, n, text);
        return;
    case EinstArt::Liste:
        for (const EinstZiel &z : ziele)
            listeSetzen(z, text);
        return;
    case EinstArt::Zeit: {
        bool ok = false;
        const double d = germanformat::parseDecimal(text, &ok);
        if (!ok) {
            vorgabeSetzen(e, ziele);
            return;
        }
        for (const EinstZiel &z : ziele)
            zeitSetzen(z, d);
        return;
    }
    case EinstArt::Zahl:
    case EinstArt::Bool:
    case EinstArt::Farbe:
    case EinstArt::Maske:
    case EinstArt::HexByte: {
        bool ok = false;
        const std::int32_t v = EinstZahlLesen(text, &ok);
        if (!ok) {
            vorgabeSetzen(e, ziele);
            return;
        }
        // Masking comes before the store: "$11C" gives 284 and then 28, which EintragSchreiben
        // puts back as "$1C".
        for (const EinstZiel &z : ziele)
            zahlSetzen(z, e.Art == EinstArt::HexByte ? (v & 0xFF) : v);
        return;
    }
    }
}

void EintragLesen(const IniFile &ini, const EinstellungsEintrag &e)
{
    jederIndex(e, [&](int n) { EintragLesen(ini, e, n); });
}

void EintragSchreiben(IniFile &ini, const EinstellungsEintrag &e, int n)
{
    const std::vector<EinstZiel> ziele = e.Ziel(n);
    if (ziele.empty())
        return;
    // Only the first target is written. For a key with several fields, such as
    // "GrossanzTabFontName", a change made just to the other fields doesn't reach the file.
    const EinstZiel &z = ziele.front();
    const QString key = e.schluessel(n);
    QString text;
    switch (e.Art) {
    case EinstArt::Text:
    case EinstArt::Zeichen:
        text = textHolen(z);
        break;
    case EinstArt::Verschleiert:
        text = KennwortVerschleiern(textHolen(z));
        break;
    case EinstArt::Kennwort:
        text = KennwortSchreibtext(ini, e, n, textHolen(z));
        break;
    case EinstArt::Liste:
        text = listeHolen(z);
        break;
    case EinstArt::Zeit:
        text = EinstZeitText(zeitHolen(z));
        break;
    case EinstArt::Bool:
        text = zahlHolen(z) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    case EinstArt::HexByte:
        // Padded to two digits: 5 becomes "$05" and 28 becomes "$1C".
        text = QStringLiteral("$%1").arg(zahlHolen(z) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        break;
    case EinstArt::Zahl:
    case EinstArt::Farbe:
    case EinstArt::Maske:
        text = QString::number(zahlHolen(z));
        break;
    }
    ini.writeString(e.Sektion, key, text);
}

void EintragSchreiben(IniFile &ini, const EinstellungsEintrag &e)
{
    jederIndex(e, [&](int n) { EintragSchreiben(ini, e, n); });
}

void EintragVorgabeSetzen(const EinstellungsEintrag &e)
{
    jederIndex(e, [&](int n) { vorgabeSetzen(e, e.Ziel(n)); });
}

void RegisterLesen(const IniFile &ini)
{
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        if (e.BeimStartLesen)
            EintragLesen(ini, e);
}

void RegisterVorgabenSetzen()
{
    // Unlike RegisterLesen this includes the entries with BeimStartLesen false, so the keys read
    // on demand get their defaults as well.
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        EintragVorgabeSetzen(e);
}

int AuswahlSchreiben(IniFile &ini, const EinstellungsAuswahl &auswahl)
{
    int anzahl = 0;
    auswahlDurchlaufen(auswahl, false, [&](const EinstellungsEintrag &e, int n) {
        if (n < 0) {
            EintragSchreiben(ini, e);
            anzahl += e.istMuster() ? e.Bis - e.Von + 1 : 1;
        } else {
            EintragSchreiben(ini, e, n);
            ++anzahl;
        }
    });
    return anzahl;
}

void AuswahlLesen(const IniFile &ini, const EinstellungsAuswahl &auswahl)
{
    // Reading can't wipe stored values, so a whole section brings in the on-demand keys here,
    // which AuswahlSchreiben leaves out.
    auswahlDurchlaufen(auswahl, true, [&](const EinstellungsEintrag &e, int n) {
        if (n < 0)
            EintragLesen(ini, e);
        else
            EintragLesen(ini, e, n);
    });
}

bool EinstellungenSchreiben(const QList<EinstellungsAuswahl> &auswahl)
{
    const QString pfad = Einstellungsdatei;
    IniFile ini(pfad);
    // All selections go into one file object before the single save, so they reach the disk
    // together or not at all. The variables keep their new values even when the save fails.
    for (const EinstellungsAuswahl &a : auswahl)
        AuswahlSchreiben(ini, a);
    QString fehler;
    if (ini.save(&fehler))
        return true;
    HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gespeichert werden:"), fehler);
    return false;
}

bool EinstellungenSchreiben(const QString &sektion, const QStringList &schluessel)
{
    return EinstellungenSchreiben(QList<EinstellungsAuswahl>{{sektion, schluessel}});
}

bool EinstellungSchreiben(const QString &sektion, const QString &schluessel)
{
    return EinstellungenSchreiben(QList<EinstellungsAuswahl>{{sektion, QStringList{schluessel}}});
}

bool AlleEinstellungenSchreiben()
{
    QList<EinstellungsAuswahl> alle;
    QStringList gesehen;
    for (const EinstellungsEintrag &e : EinstellungsRegister()) {
        // Sections that return later in the registry would otherwise be written twice; the empty
        // key list selects the whole section, which already covers both blocks.
        if (gesehen.contains(e.Sektion, Qt::CaseInsensitive))
            continue;
        gesehen << e.Sektion;
        alle.append({e.Sektion, {}});
    }
    return EinstellungenSchreiben(alle);
}

void EinstellungenNeuLesen(const QList<EinstellungsAuswahl> &auswahl)
{
    const IniFile ini(Einstellungsdatei);
    for (const EinstellungsAuswahl &a : auswahl)
        AuswahlLesen(ini, a);
    if (GeheimnisseOffen())
        GeheimnisseNachladen();
}
