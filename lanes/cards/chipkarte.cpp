/*
 * Turns card memory into player texts and back, through one shared reader object.
 * ChipkarteInitialisieren opens a reader and KartenleserSetzen installs it; later calls fetch it
 * through KartenleserObjekt, which gives nullptr while the handle Kartenleser is negative. A poll
 * fills the shared Kartenpuffer from the identity card, and the index form of
 * SpielerKartendatenLaden copies the player out of it, so the poll has to come first. For the
 * editor, KarteLesen overwrites the same Kartenpuffer, while KarteSchreiben builds its image in a
 * local one.
 */
#include "lanes/cards/chipkarte.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/timermodul.h"
#include "platform/pcsc/pcsc.h"

#include <cstring>

namespace {

// The function-local static owns the reader. Pointers handed out by KartenleserObjekt are borrowed
// and end with the next KartenleserSetzen.
std::unique_ptr<IKartenleser> &leserObjekt()
{
    static std::unique_ptr<IKartenleser> l;
    return l;
}

QString hinweis(const QString &t) { return TextNachGruppe(QStringLiteral("Hinweis"), t); }

// Every call guarded: a failing or throwing call counts as not done.
template <typename F>
bool sicher(F &&f)
{
    try {
        return f();
    } catch (...) {
        return false;
    }
}

void lampe(int zustand)
{
    if (IKartenleser *l = KartenleserObjekt())
        sicher([&] { l->Lampe(zustand); return true; });
}

bool speicherkarte(char typ, int modus, int adresse, int laenge, TSpielerkarteDaten &karte)
{
    // The reader gets a bare pointer and cannot know the size behind it, so a length above 526
    // positions (1052 bytes) is refused here. The data starts at the front of the image whatever
    // the card address is.
    IKartenleser *l = KartenleserObjekt();
    if (!l || laenge > KartenPositionen)
        return false;
    return sicher([&] { return l->Speicherkarte(typ, modus, adresse, laenge, karte.Bytes.data()); });
}

// Type probe of the editor: "4" when the card answers at address 8000, else "0".
char kartentypPruefen()
{
    // The lamp is left at 2 on return, so the caller has to set it back to 0 on each of its exits.
    lampe(2);
    IKartenleser *l = KartenleserObjekt();
    // 64 positions at two bytes each need exactly these 128 bytes. The content is dropped; just
    // the success of the read counts.
    std::array<quint8, 128> probe{};
    const bool ok = l && sicher([&] { return l->Speicherkarte('4', 0, 8000, 64, probe.data()); });
    return ok ? '4' : '0';
}

} // namespace

bool TSimulierterKartenleser::Speicherkarte(char typ, int modus, int adresse, int laenge, quint8 *puffer)
{
    // The probe fits the memory (8000 + 64 = 8064, below 8192), so it is the type comparison that
    // makes a "0" card refuse it.
    if (Fehler || !KarteDa || typ != Kartentyp || adresse < 0 || laenge < 0 || adresse + laenge > Positionen)
        return false;
    quint8 *ort = Speicher.data() + 2 * adresse;
    if (modus == 0)
        std::memcpy(puffer, ort, static_cast<std::size_t>(2 * laenge));
    else if (modus == 16)
        std::memcpy(ort, puffer, static_cast<std::size_t>(2 * laenge));
    else
        return false;
    return true;
}

bool TSimulierterKartenleser::Karte(bool &vorhanden)
{
    if (Fehler)
        return false;
    vorhanden = KarteDa;
    return true;
}

TPcscKartenleser::TPcscKartenleser(std::unique_ptr<pcsc::TLeser> leser) : m_leser(std::move(leser)) {}
TPcscKartenleser::~TPcscKartenleser() = default;

bool TPcscKartenleser::Speicherkarte(char, int modus, int adresse, int laenge, quint8 *puffer)
{
    if (laenge < 0)
        return false;
    // Packed form with one byte per position. Reading spreads "Sk" to S, 0, k, 0 in the image;
    // writing picks the even bytes again and drops the odd ones.
    QByteArray b(laenge, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(b.data());
    QString fehler;
    if (modus == 0) {
        if (!m_leser->Lesen(adresse, laenge, bytes, &fehler))
            return false;
        for (int i = 0; i < laenge; ++i) {
            puffer[2 * i] = bytes[i];
            puffer[2 * i + 1] = 0;
        }
        return true;
    }
    if (modus != 16)
        return false;
    for (int i = 0; i < laenge; ++i)
        bytes[i] = puffer[2 * i];
    return m_leser->Schreiben(adresse, laenge, bytes, &fehler);
}

bool TPcscKartenleser::Karte(bool &vorhanden)
{
    vorhanden = m_leser->KarteDa();
    return true;
}

void KartenleserSetzen(std::unique_ptr<IKartenleser> leser)
{
    // The old reader is released before the assignment destroys it. Through the guard, a throwing
    // Freigeben does not keep the new reader from being installed.
    if (leserObjekt())
        sicher([] { leserObjekt()->Freigeben(); return true; });
    leserObjekt() = std::move(leser);
    // The handle must follow the object, because KartenleserObjekt tests the handle before it
    // gives the object out.
    Kartenleser = leserObjekt() ? 1 : -1;
    ChipkarteOk = leserObjekt() != nullptr;
}

IKartenleser *KartenleserObjekt() { return Kartenleser >= 0 ? leserObjekt().get() : nullptr; }

int ChipkarteInitialisieren(int typ)
{
    // A type out of range leaves before any state is touched: an open reader and its status text
    // stay as they were.
    if (typ < 1 || typ > 4)
        return 0;
    if (leserObjekt()) {   // a reader installed by the program (simulation) stays
        Kartenleser = 1;
        ChipkarteOk = true;
        Chipkartenstatus = QStringLiteral("Chipkarte Ok !");
        return 1;
    }
    std::unique_ptr<IKartenleser> leser;
    if (ChipkarteLeser.compare(SimulierterLeserName, Qt::CaseInsensitive) == 0) {
        auto sim = std::make_unique<TSimulierterKartenleser>();
        leser = std::move(sim);
    } else {
        QString fehler;
        if (auto l = pcsc::TLeser::Oeffnen(ChipkarteLeser.trimmed(), &fehler))
            leser = std::make_unique<TPcscKartenleser>(std::move(l));
        else
            qWarning("Kartenleser: %s", qUtf8Printable(fehler));
    }
    if (!leser) {
        Kartenleser = -1;
        ChipkarteOk = false;
        Chipkartenstatus = QStringLiteral("Chipkarte nicht gefunden !");
        return 0;
    }
    KartenleserSetzen(std::move(leser));
    Chipkartenstatus = QStringLiteral("Chipkarte Ok !");
    return 1;
}

bool ChipkarteInitialisieren(int typ, int port)
{
    Q_UNUSED(port)
    return ChipkarteInitialisieren(typ) == 1;
}

void ChipkarteSchliessen() { KartenleserSetzen(nullptr); }

bool ChipkarteVorhanden()
{
    IKartenleser *l = KartenleserObjekt();
    if (!l)
        return false;
    bool da = false;
    return sicher([&] { return l->Karte(da); }) && da;
}

bool KartentextLesen(QString &ziel, const TSpielerkarteDaten &karte, int position, int n)
{
    QByteArray b;
    // Up to n + 1 positions are looked at, so a text of full width still finds its zero: a birth
    // date at 79 with width 8 is searched in 79 to 87. Without a zero, ziel still receives the
    // characters collected.
    for (int i = 0; i <= n && position + i < KartenPositionen; ++i) {
        const quint8 c = karte.Bytes[static_cast<std::size_t>(2 * (position + i))];
        if (c == 0) {
            ziel = cp1252::decode(b);
            return true;
        }
        b.append(static_cast<char>(c));
    }
    ziel = cp1252::decode(b);
    return false;
}

void KartentextSchreiben(TSpielerkarteDaten &karte, int position, const QString &quelle, int n)
{
    // The cut comes after encoding, so n counts bytes on the card. The last field, at 516 with
    // width 8, puts its zero at 524 at the latest, the final position of the 525 that are written.
    QByteArray b = cp1252::encode(quelle).left(n);
    b.append('\0');
    for (int i = 0; i < b.size() && position + i < KartenPositionen; ++i)
        karte.Bytes[static_cast<std::size_t>(2 * (position + i))] = static_cast<quint8>(b[i]);
}

// Without a card the reader is not asked (a PC/SC reader sees the card come and go itself).
bool KarteAbfragen() { return ChipkarteVorhanden() && speicherkarte('0', 0, 0, 100, Kartenpuffer); }

namespace {
class TKartenabfrage final : public IBahnKartenleser {
public:
    bool KarteLesen() override { return KarteAbfragen(); }
    bool SpielerkarteUebernehmen() override { return SpielerkartenUebernahme->Uebernehmen(); }
};
} // namespace

void ChipkartenAbfrageAnmelden()
{
    // Static because the timer module keeps the bare pointer. TimerModul has to exist at this
    // call, otherwise nothing is bound.
    static TKartenabfrage abfrage;
    if (TimerModul)
        TimerModul->KartenleserSetzen(&abfrage);
}

bool SpielerKartendatenLaden(const TSpielerkarteDaten &karte, TSpielerDef &spieler)
{
    QString art;
    if (!KartentextLesen(art, karte, 0, 8) || art != QStringLiteral("Skarte"))
        return false;
    QString name, vorname, pass, geb;
    bool ok = KartentextLesen(name, karte, 10, 30);
    // The call stands before "&& ok" so that the remaining fields are read even after one did not
    // end. The player is then filled although the result is false; a card of another kind leaves
    // the player untouched.
    ok = KartentextLesen(vorname, karte, 41, 30) && ok;
    ok = KartentextLesen(pass, karte, 72, 6) && ok;
    ok = KartentextLesen(geb, karte, 79, 8) && ok;
    spieler.Name = name.left(30);
    spieler.Vorname = vorname.left(30);
    spieler.Passnr = pass.left(6);
    spieler.Gebdatum = geb.left(8);
    return ok;
}

bool SpielerKartendatenLaden(int i)
{
    // The row i is first translated through Spielerliste into a player index, and both are checked
    // before use.
    TWettkDef *w = AktWettk();
    if (!w || !w->Spielerliste.valid(i) || !w->Spieler.valid(w->Spielerliste[i]))
        return false;
    return SpielerKartendatenLaden(Kartenpuffer, w->Spieler[w->Spielerliste[i]]);
}

QString &TKartendaten::feld(const char *name)
{
    return const_cast<QString &>(static_cast<const TKartendaten &>(*this).feld(name));
}

const QString &TKartendaten::feld(const char *name) const
{
    for (std::size_t i = 0; i < Kartenfelder.size(); ++i)
        if (std::strcmp(Kartenfelder[i].Name, name) == 0)
            return Felder[i];
    // A reference must name something real, so an unknown name throws instead of returning a
    // default.
    throw std::out_of_range(name);
}

EKartenergebnis KarteLesen(TKartendaten &daten)
{
    if (!ChipkarteVorhanden())
        return EKartenergebnis::KeineKarte;
    const char typ = kartentypPruefen();
    // The whole layout: its last fields lie beyond position 400.
    if (!speicherkarte(typ, 0, 0, MitarbeiterLaenge, Kartenpuffer)) {
        lampe(0);
        return EKartenergebnis::Fehler;
    }
    QString art;
    KartentextLesen(art, Kartenpuffer, 0, 18);
    if (art != QStringLiteral("Mitarbeiter")) {
        HinweisZeigen(hinweis(QStringLiteral("Im Leser befindet sich keine Mannschaftskarte !")));
        lampe(0);
        return EKartenergebnis::FalscheArt;
    }
    bool ok = true;
    // The texts go straight into daten, so a field without its zero gives Fehler with the texts
    // already replaced.
    for (std::size_t i = 0; i < Kartenfelder.size(); ++i)
        ok = KartentextLesen(daten.Felder[i], Kartenpuffer, Kartenfelder[i].Von, Kartenfelder[i].Breite) && ok;
    lampe(0);
    return ok ? EKartenergebnis::Ok : EKartenergebnis::Fehler;
}

EKartenergebnis KarteSchreiben(const TKartendaten &daten)
{
    if (!ChipkarteVorhanden())
        return EKartenergebnis::KeineKarte;
    const char typ = kartentypPruefen();
    // This read checks the kind of card and that it answers at all; a card that cannot be read is
    // not written.
    TSpielerkarteDaten karte;
    if (!speicherkarte(typ, 0, 0, 64, karte)) {
        lampe(0);
        return EKartenergebnis::Fehler;
    }
    QString art;
    KartentextLesen(art, karte, 0, 11);
    // A blank card gives an empty text and therefore also leads to the question. 6 is the answer
    // yes.
    if (art != QStringLiteral("Mitarbeiter")
        && FrageJaNein(hinweis(QStringLiteral("Im Leser befindet sich keine Spielerkarte !")),
                       hinweis(QStringLiteral("Soll die Karte im Leser überschrieben werden ?"))) != 6) {
        lampe(0);
        return EKartenergebnis::Abgebrochen;
    }
    lampe(1);
    // Starting again from zeros keeps remains of the old content from surviving behind shorter
    // texts or between the fields.
    karte = TSpielerkarteDaten();
    KartentextSchreiben(karte, 0, QStringLiteral("Mitarbeiter"), 11);
    for (std::size_t i = 0; i < Kartenfelder.size(); ++i)
        KartentextSchreiben(karte, Kartenfelder[i].Von, daten.Felder[i], Kartenfelder[i].Breite);
    const bool ok = speicherkarte(typ, 16, 0, MitarbeiterLaenge, karte);
    lampe(0);
    return ok ? EKartenergebnis::Ok : EKartenergebnis::Fehler;
}
