/*
 * Passes game results to the league library and reads team and player data from it. Laden brings
 * the module up and counts it as usable only if it names a host. ErgebnisseSenden loads it on
 * demand, adds up each position with its substitutes and hands over the sums. SchnittstelleTesten
 * goes through the same steps one by one and reports them as text, and Freigeben unloads the
 * module. The module and the ClientGesetzt flag are shared state behind the single object from
 * LigawebLink.
 */
#include "comms/ligaweb/ligaweblink.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

// The length exposes stray blanks and empty answers: "Adler" becomes "Adler mit 5 Zeichen".
QString mitLaenge(const QString &text)
{
    return text + QStringLiteral(" mit ") + QString::number(text.size()) + QStringLiteral(" Zeichen");
}

struct TWerte {
    int Volle = 0, Abr = 0, Fehler = 0;
    void dazu(const TErgebniswerte &e)
    {
        Volle += e.Volle;
        Abr += e.Abr;
        Fehler += e.Fehler;
    }
};

// The player record, its substitute and the substitute's own; no further level.
std::vector<const TSpielerDef *> position(const TWettkDef &w, int nr)
{
    std::vector<const TSpielerDef *> v;
    // Player numbers start at 1, so a substitute number of 0 ends the chain. If player 3 has
    // substitute 12 and player 12 has 14, the result is 3, 12, 14.
    const auto gueltig = [](int n) { return n >= 1 && n <= MaxStarter; };
    if (!gueltig(nr))
        return v;
    v.push_back(&w.Spieler[nr]);
    const int e1 = w.Spieler[nr].Ersatz;
    if (gueltig(e1)) {
        v.push_back(&w.Spieler[e1]);
        const int e2 = w.Spieler[e1].Ersatz;
        if (gueltig(e2))
            v.push_back(&w.Spieler[e2]);
    }
    return v;
}

// Adds the records of one position. Set 0 takes the overall result, any other number that single
// set. A player with 60 Volle and a substitute with 35 give 95; an empty list gives zeros.
TWerte summe(const std::vector<const TSpielerDef *> &p, int satz)
{
    TWerte s;
    for (const TSpielerDef *sp : p)
        s.dazu(satz == 0 ? static_cast<const TErgebniswerte &>(sp->Ergebnis1) : sp->Ergebnis1.Satz[satz]);
    return s;
}

} // namespace

bool TLigawebLink::Laden()
{
    // A loaded module is kept, even if LigawebVerzeichnis has changed since; a new folder takes
    // effect only after Freigeben.
    if (Modul.Geladen())
        return true;
    if (!Modul.Laden(LigawebVerzeichnis))
        return false;
    ClientGesetzt = false;
    try {
        Modul.ClientSetzen(LigawebClient.toLatin1());
        // Reached only if the call did not throw, so the flag tells Freigeben whether there is an
        // identifier to withdraw.
        ClientGesetzt = true;
    } catch (...) {
    }
    // The host decides whether the module is usable. Without one it is unloaded again, so that the
    // next call starts from the beginning.
    if (Modul.Host().isEmpty()) {
        Modul.Entladen();
        ClientGesetzt = false;
        return false;
    }
    return true;
}

// Sends the three values of one position as separate calls with the same indexes, which count from
// 0 here. The functions ending in GG take the home team, those ending in G the guests.
void TLigawebLink::funktionenSenden(bool heim, int k, int satz, int volle, int abr, int fehler)
{
    using M = TLigawebModul;
    Modul.Setzen(heim ? M::SetVolleGG : M::SetVolleG, k, satz, volle);
    Modul.Setzen(heim ? M::SetAbrGG : M::SetAbrG, k, satz, abr);
    Modul.Setzen(heim ? M::SetFehlerGG : M::SetFehlerG, k, satz, fehler);
}

bool TLigawebLink::ErgebnisseSenden(TWettkDef &w)
{
    if (!Laden()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Ligaweb ist nicht bereit !")),
                      TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Bitte manuell übertragen !")));
        // A second attempt follows the notice. If that fails too, the upload is switched off for
        // this game, so that mode 0 is what the next check finds.
        if (!Laden()) {
            w.LigawebUpdateMode = 0;
            return false;
        }
    }
    // At most 10, because home players sit at 1 to 10 and guests at 11 to 20; a larger count would
    // run into the guests' records.
    const int n = std::clamp<int>(w.SpielerJeMannschaft, 0, 10);
    for (int k = 1; k <= n; ++k) {
        const auto heim = position(w, k);
        const auto gast = position(w, 10 + k);
        // With set points each of the four sets is sent on its own, otherwise one total under set
        // index 0. For k = 2 and s = 3 the guest record is 12, and the module gets position 1 and
        // set 2.
        if (w.Satzpunkte) {
            for (int s = 1; s <= 4; ++s) {
                const TWerte h = summe(heim, s);
                funktionenSenden(true, k - 1, s - 1, h.Volle, h.Abr, h.Fehler);
            }
            for (int s = 1; s <= 4; ++s) {
                const TWerte g = summe(gast, s);
                funktionenSenden(false, k - 1, s - 1, g.Volle, g.Abr, g.Fehler);
            }
        } else {
            const TWerte h = summe(heim, 0);
            funktionenSenden(true, k - 1, 0, h.Volle, h.Abr, h.Fehler);
            const TWerte g = summe(gast, 0);
            funktionenSenden(false, k - 1, 0, g.Volle, g.Abr, g.Fehler);
        }
    }
    return true;
}

QString TLigawebLink::SchluesselMaskiert(const QString &schluessel)
{
    // never in clear: only its length shows
    return QString(schluessel.size(), QLatin1Char('*'));
}

QStringList TLigawebLink::SchnittstelleTesten(const QString &ordner)
{
    QStringList z;
    // An empty folder is enough here, since only the file name is used for the messages.
    const QString datei = QFileInfo(TLigawebModul::Dateipfad(QString())).fileName();
    if (Modul.Geladen()) {
        // With a module already loaded the given folder is not tried, so the line names the stored
        // one.
        z << datei + QStringLiteral(" geladen von ") + LigawebVerzeichnis;
    } else {
        z << datei + QStringLiteral(" gesucht in ") + ordner;
        // Looking for the file first separates a missing library from one that exists but does not
        // load.
        if (QFileInfo(TLigawebModul::Dateipfad(ordner)).isFile()) {
            if (Modul.Laden(ordner))
                z << datei + QStringLiteral(" geladen");
        } else {
            z << datei + QStringLiteral(" nicht gefunden !");
        }
    }
    if (!Modul.Geladen()) {
        z << datei + QStringLiteral(" nicht geladen !");
        return z;
    }
    // Declared outside the try block, so that an exception while asking for the host leaves it
    // empty and ends in the failure branch below.
    QString host;
    try {
        host = Modul.Host();
        Modul.ClientSetzen(LigawebClient.toLatin1());
    } catch (...) {
    }
    if (host.isEmpty()) {
        z << QStringLiteral("Interface_GetHost fehlgeschlagen !") << datei + QStringLiteral(" entfernt");
        Modul.Entladen();
        return z;
    }
    // An exception in one of the queries ends the test but keeps the lines gathered so far. The
    // module stays loaded afterwards.
    try {
        using M = TLigawebModul;
        z << QStringLiteral("Interface_GetHost liefert ") + host;
        z << QStringLiteral("Interface_SetClient erhält ") + SchluesselMaskiert(LigawebClient);
        z << QStringLiteral("Spielnummer liefert ") + QString::number(Modul.Zahl(M::GetSpielNr));
        z << QStringLiteral("Spieltag liefert ") + QString::number(Modul.Zahl(M::GetSpieltagNr));
        z << QStringLiteral("Anzahl Spieler liefert ") + QString::number(Modul.Zahl(M::GetSpielCount));
        QString t;
        Modul.Text(M::GetGG, t);
        z << QStringLiteral("Heimmannschaft liefert ") + mitLaenge(t);
        t.clear();
        Modul.Text(M::GetG, t);
        z << QStringLiteral("Gastmannschaft liefert ") + mitLaenge(t);
        const std::pair<M::Funktion, const char *> spieler[] = {
            {M::GetVornameGG, "Heimspieler1.Vorname liefert "},
            {M::GetNachnameGG, "Heimspieler1.Name liefert "},
            {M::GetPassnummerGG, "Heimspieler1.Passnr liefert "},
        };
        // Index 0 is the first home player; a query that returns false adds no line.
        for (const auto &[f, text] : spieler)
            if (Modul.Text(f, t, 0))
                z << QString::fromUtf8(text) + mitLaenge(t);
    } catch (...) {
    }
    return z;
}

void TLigawebLink::Freigeben(bool mitLeererKennung)
{
    if (!Modul.Geladen())
        return;
    // The empty identifier is sent only if one was set before. If that call throws, the module is
    // unloaded all the same.
    if (mitLeererKennung && ClientGesetzt) {
        try {
            Modul.ClientSetzen(QByteArray(""));
        } catch (...) {
        }
    }
    Modul.Entladen();
    ClientGesetzt = false;
}

// The text stays empty if the module supplies none. The player getters below work the same way and
// pass their index on unchanged, counted from 0.
QString TLigawebLink::Mannschaft(bool heim)
{
    QString t;
    Modul.Text(heim ? TLigawebModul::GetGG : TLigawebModul::GetG, t);
    return t;
}

QString TLigawebLink::Vorname(bool heim, int i)
{
    QString t;
    Modul.Text(heim ? TLigawebModul::GetVornameGG : TLigawebModul::GetVornameG, t, i);
    return t;
}

QString TLigawebLink::Nachname(bool heim, int i)
{
    QString t;
    Modul.Text(heim ? TLigawebModul::GetNachnameGG : TLigawebModul::GetNachnameG, t, i);
    return t;
}

QString TLigawebLink::Passnummer(bool heim, int i)
{
    QString t;
    Modul.Text(heim ? TLigawebModul::GetPassnummerGG : TLigawebModul::GetPassnummerG, t, i);
    return t;
}

TLigawebLink &LigawebLink()
{
    // Created at the first call and shared by all callers, so they see the same load state.
    static TLigawebLink l;
    return l;
}
