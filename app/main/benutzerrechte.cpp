/*
 * Turns the bit masks of a user's rights into what the main window shows. A rights key leads to
 * its mask, and bit i of the mask decides entry i of the matching list, so the order of the menu
 * catalogue is part of the stored rights. The administrator bypasses the masks in all three
 * evaluations.
 */
#include "app/main/benutzerrechte.h"
#include "app/main/hauptfensterregeln.h"
#include "data/settings/ableitungen.h"
#include "foundation/ui/uebersetzung.h"

// The key is compared with the field names without regard to case. The result points into `r` and
// is valid only as long as that object lives.
i32 *RechteMaskeZeiger(TBenutzerrechte &r, const QString &schluessel)
{
#define VARNIX_MASKE(x)                                                                          \
    if (schluessel.compare(QLatin1String(#x), Qt::CaseInsensitive) == 0)                        \
        return &r.x;
    VARNIX_MASKE(Schalter) VARNIX_MASKE(Hauptmenue) VARNIX_MASKE(MWettkampf) VARNIX_MASKE(MAnzeige)
    VARNIX_MASKE(MBahnen) VARNIX_MASKE(MErgebnisse) VARNIX_MASKE(MAdressen) VARNIX_MASKE(MAnsicht)
    VARNIX_MASKE(MDatenliste) VARNIX_MASKE(MProgramm) VARNIX_MASKE(MExtras) VARNIX_MASKE(MFenster)
    VARNIX_MASKE(MHilfe) VARNIX_MASKE(Kategorie) VARNIX_MASKE(KatVerwalten) VARNIX_MASKE(KatToDo)
    VARNIX_MASKE(KatAdressen) VARNIX_MASKE(KatMannschkegeln) VARNIX_MASKE(KatEinzelkegeln)
    VARNIX_MASKE(KatTraining) VARNIX_MASKE(KatBahnbelegung) VARNIX_MASKE(KatBahnanlage) VARNIX_MASKE(KatWeb)
#undef VARNIX_MASKE
    return nullptr;
}

i32 RechteMaske(const TBenutzerrechte &r, const QString &schluessel)
{
    // The const_cast only lets both functions share one lookup; the mask is read here and not
    // changed.
    const i32 *m = RechteMaskeZeiger(const_cast<TBenutzerrechte &>(r), schluessel);
    return m ? *m : 0;
}

namespace {
// Bit 31 is the sign bit and counts as clear, as does an index outside 0 to 30. A mask of 5 has
// bits 0 and 2 set, so it shows the first and third entry.
bool bit(i32 maske, int i) { return i >= 0 && i < 31 && ((maske >> i) & 1) != 0; }
} // namespace

std::map<QString, bool> RechteSichtbarkeit(const TBenutzerrechte &r, const QString &benutzer)
{
    std::map<QString, bool> s;
    const bool admin = IstAdministrator(benutzer);
    auto reihe = [&](const QString &schluessel, const auto &namen) {
        const i32 maske = RechteMaske(r, schluessel);
        const int anzahl = MaskeEintragAnzahl(schluessel);
        int i = 0;
        for (const QString &n : namen) {
            // Names beyond the governed count stay out of the map, so the result says nothing
            // about them.
            if (i >= anzahl)
                break;
            s[n] = admin || bit(maske, i);
            ++i;
        }
    };
    QStringList leiste;
    for (const TMenueleisteDef &m : Menueleiste())
        leiste << QString::fromLatin1(m.Name);
    reihe(QStringLiteral("Hauptmenue"), leiste);
    QStringList schalter;
    for (const TMenueEintragDef &b : Werkzeugschalter())
        schalter << QString::fromLatin1(b.Name);
    reihe(QStringLiteral("Schalter"), schalter);
    for (const TMenueDef &m : Menues()) {
        // A menu without a rights key is not governed and adds no names.
        if (!*m.Rechteschluessel)
            continue;
        QStringList namen;
        for (const TMenueEintragDef &e : m.Eintraege)
            namen << QString::fromLatin1(e.Name);
        reihe(QString::fromLatin1(m.Rechteschluessel), namen);
    }
    return s;
}

std::vector<TKategorieDef> KategorienNachRechten(const std::vector<TKategorieDef> &aktuell,
                                                 const TBenutzerrechte &r, const QString &benutzer)
{
    auto tr = [](const QString &t) { return TextUebersetzen(QStringLiteral("Main"), t); };
    if (IstAdministrator(benutzer)) {
        std::vector<TKategorieDef> neu;
        for (const TKategorieDef &k : AdministratorKategorien()) {
            TKategorieDef d{tr(k.Name), {}};
            for (const QString &e : k.Eintraege)
                d.Eintraege << tr(e);
            neu.push_back(d);
        }
        return neu;
    }
    // Bits only take away: a category already absent from `aktuell` does not come back when its
    // bit is set.
    std::vector<TKategorieDef> neu = aktuell;
    const QStringList &namen = RechteKategorien();
    for (int i = 0; i < namen.size(); ++i) {
        if (bit(r.Kategorie, i))
            continue;
        const QString caption = tr(namen[i]);
        for (auto it = neu.begin(); it != neu.end(); ++it)
            if (it->Name == caption) {
                // Erasing invalidates the iterator, so the search must end here.
                neu.erase(it);
                break;
            }
    }
    return neu;
}

QStringList KategorieEintraegeSichtbar(const TBenutzerrechte &r, const QString &benutzer, const QString &kategorie,
                                       const QStringList &eintraege)
{
    if (IstAdministrator(benutzer))
        return eintraege;
    const QString schluessel = KategorieMaskenschluessel(kategorie);
    // A category without a mask key lists nothing for an ordinary user.
    if (schluessel.isEmpty())
        return {};
    const i32 maske = RechteMaske(r, schluessel);
    // With the shift, entry 0 of "Bahnanlage" reads bit 1 and entry 1 reads bit 2. The loop ends
    // at bit 10, so this category can show ten entries and the others eleven.
    const int versatz = kategorie == QLatin1String("Bahnanlage") ? 1 : 0;
    QStringList sichtbar;
    for (int i = 0; i < eintraege.size() && i + versatz < 11; ++i)
        if (bit(maske, i + versatz))
            sichtbar << eintraege[i];
    return sichtbar;
}
