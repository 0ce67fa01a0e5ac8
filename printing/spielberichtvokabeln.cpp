// The vocabulary of a team game (game report) and of a player's throw list.
#include "printing/vokabelhilfen.h"

#include "foundation/records.h"
#include "data/anmeldung.h"
#include "foundation/state.h"

#include <QSet>

using namespace vokabel;

namespace {

// A single shared empty team, so that mannschaft can return a reference that stays valid even when
// there is no team to refer to.
const TMannschaftDef &leereMannschaft()
{
    static const TMannschaftDef m;
    return m;
}

// The same fallback for players; spieler returns it for a number that names nobody.
const TSpielerDef &leererSpieler()
{
    static const TSpielerDef s;
    return s;
}

// Player n of the slot (1-based); an empty record for 0 or a number outside the slot.
const TSpielerDef &spieler(const TWettkDef *w, int n)
{
    // Numbers count through both teams: 1 to 10 belong to the home team and 11 to 20 to the
    // guests. The result refers into the slot and is not a copy, so the slot must outlive its use.
    return w && n > 0 && w->Spieler.valid(n) ? w->Spieler[n] : leererSpieler();
}

// ListenMannschaft cannot be called on a const slot, hence the cast; the team is handed out for
// reading only. A null slot or an unknown team gives the empty team.
const TMannschaftDef &mannschaft(const TWettkDef *w, int n)
{
    const TMannschaftDef *m = w ? const_cast<TWettkDef *>(w)->ListenMannschaft(n) : nullptr;
    return m ? *m : leereMannschaft();
}

// For a number that names nobody this reads the empty player's block instead of failing.
int wuerfe(const TWettkDef *w, int n) { return spieler(w, n).AktiverBlock().Wurf; }

// A substitute position: 7 to 10 of a team.
bool ersatzposition(int n) { return n > 0 && (n - 1) % 10 + 1 > 6; }

// The throw from which a substitute played: the replaced player's throws plus 1; when the
// replaced player was a substitute himself, the throws of the position's regular player first.
int ersetztAb(const TWettkDef *w, const TSpielerDef &ersatz, bool mitStammspieler)
{
    // If player 3 was replaced after 45 throws, the result is 46. If the replaced player is
    // substitute 7 with 20 throws and the regular player had 30 before him, it is 20 + 1 + 30 = 51
    // with mitStammspieler set, otherwise 21.
    const int r = ersatz.Ersetzt;
    // 0 means that nobody was replaced; without this exit the sum would claim a start at throw 1
    // or later.
    if (r == 0)
        return 0;
    int ab = wuerfe(w, r) + 1;
    if (mitStammspieler && ersatzposition(r))
        ab += wuerfe(w, ersatz.Stammspieler);
    return ab;
}

// One value of an official: the last part of its name, the member it is read from and its Muster
// text. The member pointer lets the same row serve the referee and the game leader, which share a
// type.
struct TAmtsfeld {
    const char *Teil;
    QString TSpielleiterDef::*Feld;
    const char *Muster;
};

// Two member pointers work together: amt picks the official within the slot, and Feld picks the
// text within the official. With the prefix "Wettkampf.Spielleiter." and the part "Ort" the name
// becomes "Wettkampf.Spielleiter.Ort".
void amt(TTabelle &t, const QString &praefix, const TWettkDef *w, TSpielleiterDef TWettkDef::*amt,
         std::initializer_list<TAmtsfeld> felder)
{
    for (const TAmtsfeld &f : felder) {
        // Copied out of the list element, because the lambda can outlive the initializer list that
        // f refers to.
        const auto feld = f.Feld;
        t.t(praefix + QLatin1String(f.Teil), QLatin1String(f.Muster), [w, amt, feld] { return (w->*amt).*feld; });
    }
}

// Rows shared by the header functions, which choose and order them per official. Landesverband is
// not among them, as its Muster text differs between the two headers that use it.
const TAmtsfeld Anrede{"Anrede", &TSpielleiterDef::Anrede, "Anrede"}, Name{"Name", &TSpielleiterDef::Name, "Name"},
    Vorname{"Vorname", &TSpielleiterDef::Vorname, "Vorname"},
    VornameName{"VornameName", &TSpielleiterDef::VornameName, "Vorname Name"},
    Anschrift{"Anschrift", &TSpielleiterDef::Anschrift, "Anschrift"}, Plz{"Plz", &TSpielleiterDef::Plz, "Plz"},
    Ort{"Ort", &TSpielleiterDef::Ort, "Ort"}, Tel{"Tel", &TSpielleiterDef::Tel, "Telefon"},
    Fax{"Fax", &TSpielleiterDef::Fax, "Fax"}, Email{"eMail", &TSpielleiterDef::Email, "eMail"},
    Nummer{"Nummer", &TSpielleiterDef::Nummer, "Nummer"};

// The lines are numbered from 1 to 14 in the name as well as in the index. n is captured by value,
// so each lambda keeps its own line.
void infofelder(TTabelle &t, const TWettkDef *w)
{
    for (int n = 1; n <= 14; ++n) {
        const QString name = QStringLiteral("Infofeld") + QString::number(n);
        t.t(QStringLiteral("Wettkampf.") + name, name, [w, n] { return w->Infozeilen[n]; });
    }
}

// The game header of a team game.
void spielkopf(TTabelle &t, const TWettkDef *w)
{
    // Most lambdas below read w directly, without the null check that spieler and mannschaft make,
    // so a slot must exist by the time they are called.
    const QString p = QStringLiteral("Wettkampf.");
    // Place and name of the lanes come from the installation and not from the slot, so these two
    // lambdas capture nothing.
    t.t(p + "Ort", "Ort", [] { return Anlagenort(); });
    t.t(p + "Bahnanlage", "Bahnanlage", [] { return Anlagenname(); });
    t.t(p + "Land", "Land", [w] { return w->Land; });
    t.t(p + "Bezirk", "Bezirk", [w] { return w->Bezirk; });
    t.t(p + "Club", "Club", [w] { return w->Club; });
    t.t(p + "Gruppe", "Gruppe", [w] { return w->Gruppe; });
    t.t(p + "Spielart", "Spielart", [w] { return w->Spielart.text(); });
    t.t(p + "Spielnummer", "000", [w] { return w->Spielnummer; });
    t.t(p + "Klasse", "Klasse", [w] { return w->Klasse; });
    amt(t, p + "Schiedsrichter.", w, &TWettkDef::Schiedsrichter,
        {Anrede, Name, Vorname, VornameName, Anschrift, Plz, Ort, Tel, Fax, Email, Nummer,
         {"Landesverband", &TSpielleiterDef::Landesverband, "Landesv."}});
    amt(t, p + "Spielleiter.", w, &TWettkDef::Spielleiter, {Anrede, Name, Vorname, Anschrift, Plz, Ort, Tel, Fax, Email});
    t.d(p + "Spieldatum", [w] { return datum(w->Datum); });
    t.t(p + "Spieltag", "Spieltag", [w] { return w->Spieltag; });
    // jetzt() is evaluated while the table is being built, whereas the lambda reads the slot's
    // time when it is called.
    t.t(p + "Spielbeginn", jetzt(), [w] { return zeit(w->Spielbeginn); });
    t.t(p + "Spielende", jetzt(), [w] { return zeit(w->Spielende); });
    t.b(p + "BahnenOk", "T", [w] { return tf(w->BahnenOk); });
    t.b(p + "PaesseOk", "T", [w] { return tf(w->PaesseOk); });
    t.b(p + "Verletzungen", "F", [w] { return tf(w->Verletzungen); });
    // Cautions, like the protest below, are kept per team. The header shows T as soon as one of
    // the two teams has any.
    t.b(p + "Verwarnungen", "F",
        [w] { return tf(mannschaft(w, 1).Verwarnungen || mannschaft(w, 2).Verwarnungen); });
    t.b(p + "Protest", "F", [w] { return tf(mannschaft(w, 1).Protest || mannschaft(w, 2).Protest); });
    t.b(p + "Sonstiges", "F", [w] { return tf(w->Sonstiges); });
    t.b(p + "Anlagen", "F", [w] { return tf(w->Anlagen); });
    t.b(p + "SVictory1Spiel", "F", [w] { return tf(w->SVictory1Spiel); });
    t.b(p + "SVictory2Spiele", "F", [w] { return tf(w->SVictory2Spiele); });
    t.n(p + "Spieler", "6", [w] { return zahl(w->SpielerJeMannschaft); });
    // The member is compared with 0: that value gives T and every other value F.
    t.b(p + "VornameName", "F", [w] { return tf(w->VornameName == 0); });
    infofelder(t, w);
}

// The header values of a team; `mitVerein` adds its club and club number.
void mannschaftskopf(TTabelle &t, const QString &x, const TWettkDef *w, int nr, bool mitVerein)
{
    // Looks the team up on every call, so the values follow the slot. The return type is spelled
    // out because the lambda would otherwise return a copy of the whole team.
    auto m = [w, nr]() -> const TMannschaftDef & { return mannschaft(w, nr); };
    t.t(x + ".Name", x, [m] { return m().Name; });
    t.n(x + ".Volle", "4000", [m] { return m().VolleText.text(); });
    t.n(x + ".Abr", "2000", [m] { return m().AbrText.text(); });
    t.n(x + ".Fehler", "100", [m] { return m().FehlerText.text(); });
    t.n(x + ".Total", "6000", [m] { return m().TotalText.text(); });
    t.n(x + ".SaP", "12", [m] { return punkte(m().SaP); });
    // Name and member differ here: PunkteMaP reads MaP, while ErgebnisMaP and TotalMaP are members
    // of their own.
    t.n(x + ".PunkteMaP", "2", [m] { return punkte(m().MaP); });
    t.n(x + ".ErgebnisMaP", "2", [m] { return punkte(m().ErgebnisMaP); });
    t.n(x + ".TotalMaP", "4", [m] { return punkte(m().TotalMaP); });
    t.n(x + ".TaP", "1", [m] { return punkte(m().TaP); });
    t.n(x + ".VorTotal", "6000", [m] { return m().VorTotal.text(); });
    t.n(x + ".VorSaP", "12", [m] { return punkte(m().VorSaP); });
    t.n(x + ".VorMaP", "4", [m] { return punkte(m().VorMaP); });
    t.n(x + ".VorTaP", "2", [m] { return punkte(m().VorTaP); });
    // The names run from Text1 to Text4, the index from 0 to 3. value() gives an empty text where
    // the team has fewer.
    for (int k = 0; k < 4; ++k)
        t.t(x + ".Text" + QString::number(k + 1), "Text", [m, k] { return m().Texte.value(k); });
    // The game report asks for these two; the throw list does without them.
    if (mitVerein) {
        t.t(x + ".Verein", "Verein", [m] { return m().Verein; });
        t.t(x + ".Vereinsnr", "Vereinsnr", [m] { return m().Vereinsnr; });
    }
    t.t(x + ".Mannschaftsfuehrer", Musterperson, [m] { return m().Mannschaftsfuehrer; });
    t.b(x + ".SchiedsrichterOk", "T", [m] { return tf(m().SchiedsrichterOk); });
    t.b(x + ".Verwarnungen", "F", [m] { return tf(m().Verwarnungen); });
    t.b(x + ".Protest", "F", [m] { return tf(m().Protest); });
}

// The two substitutes of a team and the players they replaced.
void mannschaftsersatz(TTabelle &t, const QString &x, const TWettkDef *w, int nr)
{
    // Returns the player number of the team's first or second substitute, read anew on each call.
    // 0 stands for no substitute, which is what the guards below test.
    auto ersatznr = [w, nr](int k) {
        const TMannschaftDef &m = mannschaft(w, nr);
        return k == 1 ? m.Ersatz1 : m.Ersatz2;
    };
    for (int k = 1; k <= 2; ++k) {
        const QString e = x + ".Ersatz" + QString::number(k) + ".";
        // the details of a missing substitute are empty, never the empty record's numbers
        auto wenn = [ersatznr, k](std::function<QString()> f) {
            // The check sits inside the returned lambda and not around the registration. The names
            // are therefore present in the vocabulary whether or not a substitute played, and a
            // later substitution shows up.
            return [ersatznr, k, f] { return ersatznr(k) ? f() : QString(); };
        };
        auto s = [w, ersatznr, k]() -> const TSpielerDef & { return spieler(w, ersatznr(k)); };
        // The two numbers are registered without the guard, so they go through zahl even when
        // there is no substitute.
        t.n(e + "Spieler", "0", [ersatznr, k] { return zahl(ersatznr(k)); });
        t.n(e + "Stammspieler", "0", [s] { return zahl(s().Stammspieler); });
        t.t(e + "Vorname", "Vorname", wenn([s] { return s().Vorname; }));
        t.t(e + "Name", "Name", wenn([s] { return s().Name; }));
        t.t(e + "Spielername", "Spielername", wenn([s] { return s().Spielername.text(); }));
        t.t(e + "Passnr", "Passnr", wenn([s] { return s().Passnr; }));
        t.d(e + "Gebdatum", wenn([s] { return s().Gebdatum; }));
        t.n(e + "Volle", "600", wenn([s] { return s().AktiverBlock().VolleText.text(); }));
        t.n(e + "Abr", "400", wenn([s] { return s().AktiverBlock().AbrText.text(); }));
        t.n(e + "Fehler", "20", wenn([s] { return s().AktiverBlock().FehlerText.text(); }));
        t.n(e + "Total", "1000", wenn([s] { return s().AktiverBlock().TotalText.text(); }));
    }
    // A second loop, so that the details of both substitutes come before those of the players they
    // replaced; the order of registration is the order of the vocabulary.
    for (int k = 1; k <= 2; ++k) {
        const QString e = x + ".Ersatz" + QString::number(k) + ".Ersetzt.";
        auto s = [w, ersatznr, k]() -> const TSpielerDef & { return spieler(w, ersatznr(k)); };
        // Follows two numbers: if Ersatz1 is 7 and player 7 has 3 in Ersetzt, this is player 3.
        // Without a substitute s gives the empty player, so the chain still ends in a valid
        // record.
        auto r = [w, s]() -> const TSpielerDef & { return spieler(w, s().Ersetzt); };
        // Unlike the guard in the first loop, this one tests whether the substitute replaced
        // somebody, not whether there is a substitute.
        auto wenn = [s](std::function<QString()> f) { return [s, f] { return s().Ersetzt ? f() : QString(); }; };
        t.n(e + "Spieler", "0", [s] { return zahl(s().Ersetzt); });
        t.t(e + "Vorname", "Vorname", wenn([r] { return r().Vorname; }));
        t.t(e + "Name", "Name", wenn([r] { return r().Name; }));
        t.t(e + "Spielername", "Spielername", wenn([r] { return r().Spielername.text(); }));
        t.t(e + "Passnr", "Passnr", wenn([r] { return r().Passnr; }));
        // The regular player's throws are counted in for the second substitute alone; for the
        // first, the result rests on the replaced player's own throws.
        t.n(e + "Wurf", "100", wenn([w, s, k] { return zahl(ersetztAb(w, s(), k == 2)); }));
    }
}

// The four sets of a player: lane and pins per set.
template <typename S>
void saetze(TTabelle &t, const QString &y, S s)
{
    // The sets are numbered from 1 in the name and in the index. S may be any callable, which lets
    // the player list pass its std::function and the throw list a plain lambda.
    for (int k = 1; k <= 4; ++k) {
        const QString d = y + ".Durchgang" + QString::number(k);
        // Hands on a reference into the player, so s must return a reference to a record that
        // outlives the call; a player returned by value would be gone before the set is read.
        auto satz = [s, k]() -> const TSatzDef & { return s().AktiverBlock().Satz[k]; };
        t.t(d + ".Bahn", "1", [satz] { return zahl(satz().Bahn); });
        t.n(d + ".Volle", "150", [satz] { return satz().VolleText.text(); });
        t.n(d + ".Abr", "100", [satz] { return satz().AbrText.text(); });
        t.n(d + ".Fehler", "5", [satz] { return satz().FehlerText.text(); });
        t.n(d + ".Total", "250", [satz] { return satz().TotalText.text(); });
    }
}

using TSpielerquelle = std::function<const TSpielerDef &()>;
using TFamilie = std::function<void(TTabelle &, const QString &y, int pos, int nr, const TSpielerquelle &s)>;

// The names of positions von..bis, each home name followed by the guest name of that position.
void heimUndGast(TTabelle &t, const TWettkDef *w, int von, int bis, const TFamilie &familie)
{
    // Each side is collected in a table of its own first and then merged. For position 3 the
    // family runs with number 3 as HeimSpieler3 and with 13 as GastSpieler3.
    for (int pos = von; pos <= bis; ++pos) {
        TTabelle einzeln[2];
        for (int g = 0; g < 2; ++g) {
            const int nr = pos + 10 * g;
            const QString y = (g ? QStringLiteral("GastSpieler") : QStringLiteral("HeimSpieler")) + QString::number(pos);
            familie(einzeln[g], y, pos, nr, [w, nr]() -> const TSpielerDef & { return spieler(w, nr); });
        }
        // Gives HeimSpieler1.Name, GastSpieler1.Name, HeimSpieler1.Vorname and so on. The pairing
        // is by index, so a family must register the same entries in the same order for both sides
        // and must not let nr decide whether one is added.
        for (int i = 0; i < einzeln[0].V.size(); ++i)
            t.V << einzeln[0].V[i] << einzeln[1].V[i];
    }
}

void spielerliste(TTabelle &t, const TWettkDef *w)
{
    // positions past the team size (4 or 5 players) print blank names and zero results
    auto leer = [w](int nr) {
        // Number 15 is position 5 of the guests. With 4 players per team positions 5 and 6 are
        // blank, with 5 players just position 6. Positions 7 to 10 are left out of this, since
        // substitutes exist in small teams too.
        const int pos = (nr - 1) % 10 + 1;
        return (w->SpielerJeMannschaft == 4 || w->SpielerJeMannschaft == 5) && pos > w->SpielerJeMannschaft &&
               pos <= 6;
    };
    heimUndGast(t, w, 1, 10, [leer](TTabelle &e, const QString &y, int pos, int nr, const TSpielerquelle &s) {
        const QString n = QString::number(pos);
        auto text = [leer, nr](std::function<QString()> f) { return [leer, nr, f] { return leer(nr) ? QString() : f(); }; };
        // The blank is a string literal, so the captured pointer stays valid. Pins and faults get
        // "000" and the total "0000".
        auto pins = [leer, nr](const char *blank, std::function<QString()> f) {
            return [leer, nr, blank, f] { return leer(nr) ? QString::fromLatin1(blank) : f(); };
        };
        e.t(y + ".Name", "Name " + n, text([s] { return s().Name; }));
        e.t(y + ".Vorname", "Vorname " + n, text([s] { return s().Vorname; }));
        e.t(y + ".Spielername", "Spielername " + n, text([s] { return s().Spielername.text(); }));
        e.t(y + ".Passnr", "000000", text([s] { return s().Passnr; }));
        e.t(y + ".Vereinsnr", "000000", text([s] { return s().Vereinsnr; }));
        // Date of birth, group, substitute number and the sets are read without the test for an
        // unused position.
        e.d(y + ".Gebdatum", [s] { return s().Gebdatum; });
        e.t(y + ".Gruppe", "Herren", [s] { return s().Gruppe; });
        e.n(y + ".Volle", "600", pins("000", [s] { return s().AktiverBlock().VolleText.text(); }));
        e.n(y + ".Abr", "400", pins("000", [s] { return s().AktiverBlock().AbrText.text(); }));
        e.n(y + ".Fehler", "20", pins("000", [s] { return s().AktiverBlock().FehlerText.text(); }));
        e.n(y + ".Total", "1000", pins("0000", [s] { return s().AktiverBlock().TotalText.text(); }));
        // 7 and 17 are the first substitute numbers of the home and the guest team.
        e.n(y + ".Ersatz", nr > 10 ? "17" : "7", [s] { return zahl(s().Ersatz); });
        saetze(e, y, s);
    });
    // Points and places are registered for the six regular positions and come after the whole
    // first group in the vocabulary, not next to the same player's names.
    heimUndGast(t, w, 1, 6, [](TTabelle &e, const QString &y, int, int, const TSpielerquelle &s) {
        e.n(y + ".MaP", "0.5", [s] { return punkte(s().AktiverBlock().MaP); });
        e.n(y + ".SaP", "0.5", [s] { return punkte(s().AktiverBlock().SaP); });
        e.n(y + ".Bonus", "30", [s] { return s().AktiverBlock().BonusText.text(); });
        e.n(y + ".Platz", "1", [s] { return zahl(s().Platz); });
        e.n(y + ".PlatzSpiel", "1", [s] { return zahl(s().PlatzSpiel); });
        e.n(y + ".LetzterPlatz", "1", [s] { return zahl(s().LetzterPlatz); });
        e.t(y + ".LetztesSpiel", "123", [s] { return s().LetztesSpiel; });
        // The set points are added here and not in saetze, because saetze also serves positions 7
        // to 10, which do not get them.
        for (int k = 1; k <= 4; ++k)
            e.n(y + ".Durchgang" + QString::number(k) + ".SaP", "0.5",
                [s, k] { return punkte(s().AktiverBlock().Satz[k].SaP); });
    });
    heimUndGast(t, w, 7, 10, [w](TTabelle &e, const QString &y, int, int, const TSpielerquelle &s) {
        e.n(y + ".Ersetzt", "0", [s] { return zahl(s().Ersetzt); });
        // Counts the regular player's throws in for each substitute position, while the team's
        // Ersatz1 entry leaves them out.
        e.n(y + ".ErsetztAb", "0", [w, s] { return zahl(ersetztAb(w, s(), true)); });
        e.n(y + ".Stammspieler", "0", [s] { return zahl(s().Stammspieler); });
    });
}

} // namespace

// The lambdas hold the pointer w and not its values, so the slot must stay alive as long as the
// vocabulary may be evaluated. The sequence of calls fixes the order of the names: header, both
// teams, then the players.
TVokabeln SpielberichtVokabeln(const TWettkDef *w)
{
    TTabelle t;
    spielkopf(t, w);
    for (int nr = 1; nr <= 2; ++nr) {
        const QString x = nr == 1 ? QStringLiteral("Heimmannschaft") : QStringLiteral("Gastmannschaft");
        mannschaftskopf(t, x, w, nr, true);
        mannschaftsersatz(t, x, w, nr);
    }
    spielerliste(t, w);
    return t.V;
}

TVokabeln WurflisteVokabeln(const TWettkDef *w, const TSpielerDef *sp)
{
    // The header names the throw list takes over, built once on the first call. The game leader is
    // missing altogether, as are the referee's first name, fax and mail and the entries for
    // cautions and protest.
    static const QSet<QString> kopfnamen = [] {
        QSet<QString> s;
        for (const char *n : {"Ort", "Bahnanlage", "Land", "Bezirk", "Club", "Gruppe", "Spielart", "Spielnummer",
                              "Klasse", "Schiedsrichter.Anrede", "Schiedsrichter.Name", "Schiedsrichter.Anschrift",
                              "Schiedsrichter.Plz", "Schiedsrichter.Ort", "Schiedsrichter.Tel",
                              "Schiedsrichter.Nummer", "Schiedsrichter.Landesverband", "Spieldatum", "Spieltag",
                              "Spielbeginn", "Spielende", "BahnenOk", "PaesseOk", "Verletzungen", "Sonstiges",
                              "Anlagen", "SVictory1Spiel", "SVictory2Spiele", "Spieler"})
            s.insert(QStringLiteral("Wettkampf.") + QLatin1String(n));
        // These names must match what infofelder builds, otherwise the lines drop out of the throw
        // list.
        for (int n = 1; n <= 14; ++n)
            s.insert(QStringLiteral("Wettkampf.Infofeld") + QString::number(n));
        return s;
    }();
    // The full header is built and then filtered, which keeps its order and its lambdas. A name
    // newly added to spielkopf reaches the throw list only once it is in kopfnamen too.
    TTabelle kopf;
    spielkopf(kopf, w);
    TTabelle t;
    for (const TVokabel &v : kopf.V)
        if (kopfnamen.contains(v.Name))
            t.V << v;
    t.n("Wettkampf.Spielart1", "0", [w] { return zahl(w->Wurfwahl1); });
    t.n("Wettkampf.Spielart2", "1", [w] { return zahl(w->Wurfwahl2); });
    mannschaftskopf(t, QStringLiteral("Heimmannschaft"), w, 1, false);
    mannschaftskopf(t, QStringLiteral("Gastmannschaft"), w, 2, false);

    // The player comes in directly and may be null, in which case the empty player supplies the
    // values. The slot is still needed below to look up whom he replaced.
    auto s = [sp]() -> const TSpielerDef & { return sp ? *sp : leererSpieler(); };
    // Asks for the active block on each call, so the values follow when another block becomes
    // active.
    auto e = [s]() -> const TErgebnisDef & { return s().AktiverBlock(); };
    const QString p = QStringLiteral("Spieler.");
    t.t(p + "Name", "Name", [s] { return s().Name; });
    t.t(p + "Vorname", "Vorname", [s] { return s().Vorname; });
    t.t(p + "Passnr", "000000", [s] { return s().Passnr; });
    t.d(p + "Gebdatum", [s] { return s().Gebdatum; });
    t.n(p + "Volle", "600", [e] { return e().VolleText.text(); });
    t.n(p + "Abr", "400", [e] { return e().AbrText.text(); });
    t.n(p + "Fehler", "20", [e] { return e().FehlerText.text(); });
    t.n(p + "Total", "1000", [e] { return e().TotalText.text(); });
    t.n(p + "Ersatz", "7", [s] { return zahl(s().Ersatz); });
    saetze(t, QStringLiteral("Spieler"), s);
    t.n(p + "MaP", "0.5", [e] { return punkte(e().MaP); });
    t.n(p + "SaP", "0.5", [e] { return punkte(e().SaP); });
    t.n(p + "Bonus", "30", [e] { return e().BonusText.text(); });
    // Taken from the active block here, while the game report reads Platz from the player himself.
    t.n(p + "Platz", "1", [e] { return zahl(e().Platz); });
    t.n(p + "LetzterPlatz", "1", [s] { return zahl(s().LetzterPlatz); });
    t.t(p + "LetztesSpiel", "123", [s] { return s().LetztesSpiel; });
    for (int k = 1; k <= 4; ++k)
        t.n(p + "Durchgang" + QString::number(k) + ".SaP", "0.5", [e, k] { return punkte(e().Satz[k].SaP); });
    t.n(p + "Ersetzt", "1", [s] { return zahl(s().Ersetzt); });
    // Ersetzt is a number within the slot. 0 gives an empty text without a lookup, and a number
    // outside the slot ends at the empty player.
    t.t(p + "ErsetztName", "Name", [w, s] { return s().Ersetzt ? spieler(w, s().Ersetzt).Name : QString(); });
    t.t(p + "ErsetztVorname", "Vorname", [w, s] { return s().Ersetzt ? spieler(w, s().Ersetzt).Vorname : QString(); });
    return t.V;
}

// The header shared by the individual competition lists and the team report.
TVokabeln WettkampfkopfVokabeln(const TWettkDef *w)
{
    TTabelle t;
    const QString p = QStringLiteral("Wettkampf.");
    t.t(p + "Spielnummer", "000", [w] { return w->Spielnummer; });
    // The competition's title is read from Bezeichnung; the game header of a team game has no such
    // entry.
    t.t(p + "Wettkampf", "Einzelmeisterschaft", [w] { return w->Bezeichnung; });
    t.t(p + "Club", "Clubname", [w] { return w->Club; });
    // The same name as in spielkopf but another source: Anzeigeauswahl here, the slot's Gruppe
    // there.
    t.t(p + "Gruppe", "Gruppe", [w] { return w->Anzeigeauswahl; });
    amt(t, p + "Schiedsrichter.", w, &TWettkDef::Schiedsrichter,
        {Anrede, Name, Vorname, VornameName, Anschrift, Plz, Ort, Tel, Nummer,
         {"Landesverband", &TSpielleiterDef::Landesverband, "Landesverb."}});
    // Fewer rows than in the game header: the leader's first name and mail are left out, and so
    // are the referee's fax and mail above.
    amt(t, p + "Spielleiter.", w, &TWettkDef::Spielleiter, {Anrede, Name, Anschrift, Plz, Ort, Tel, Fax});
    t.t(p + "Land", "Land", [w] { return w->Land; });
    t.t(p + "Bezirk", "Bezirk", [w] { return w->Bezirk; });
    t.t(p + "Ort", "Ort", [] { return Anlagenort(); });
    t.t(p + "Bahnanlage", "Bahnanlage", [] { return Anlagenname(); });
    t.d(p + "Spieldatum", [w] { return datum(w->Datum); });
    t.t(p + "Spieltag", "Spieltag", [w] { return w->Spieltag; });
    t.t(p + "Spielbeginn", jetzt(), [w] { return zeit(w->Spielbeginn); });
    t.t(p + "Spielende", jetzt(), [w] { return zeit(w->Spielende); });
    t.t(p + "Formularart", "Formularart", [w] { return w->Formularauswahl; });
    infofelder(t, w);
    return t.V;
}
