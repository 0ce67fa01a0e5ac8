/*
 * Turns the current slot's game into an ordered list of identifiers and values, has a field map
 * rename them to the receiving service's names, and either posts the resulting lines as a form or
 * writes them to a file. Vokabular builds the list through small helpers for people, results,
 * players and teams, Zeilen applies the map of one group, and Formular encodes the lines for the
 * post. WebergebnisSenden runs these steps in that order and takes groups and addresses from the
 * shared WebergebnisWerte, which callers must fill beforehand. Free places in the order still
 * yield their identifiers, with empty or zero values.
 */
#include "comms/web/webergebnis.h"
#include "foundation/dateischreiben.h"

#include "data/anmeldung.h"
#include "comms/web/sitepost.h"
#include "comms/web/slotzugriff.h"
#include "comms/web/webauftrag.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/cp1252.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records_wettk.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"
#include "engine/ports.h"
#include "printing/druckformular.h"
#include "printing/feldzuordnung.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QUrl>

QString TSendefelderDb::SendefeldBilden(const QString &gruppe, const QString &bezeichner, const QString &wert)
{
    // m_geladen is needed besides the group comparison: a first request for a group equal to the
    // initial m_gruppe would otherwise find no map loaded. The group is noted after loading, so if
    // loading throws, the old group and its map still belong together and the next call tries
    // again.
    if (!m_geladen || gruppe != m_gruppe) {
        m_felder = TFormularfeld::SendefelderLaden(TDruckformular::ClubDb(), gruppe);
        m_gruppe = gruppe;
        m_geladen = true;
    }
    return TFormularfeld::SendefeldBilden(m_felder, bezeichner, wert);
}

namespace Webergebnis {

namespace {

using Slotzugriff::Mannschaft;
using Slotzugriff::Spieler;

// Uses the computer's regional settings, so the same time can be sent in a different form from
// another machine.
QString zeit(double t) { return QLocale::system().toString(delphitime::toTime(t), QLocale::LongFormat); }
QString punkte(double p) { return PunkteTextKomma(p); }
QString flag(int f) { return BoolNachJaNein(f != 0); }
QString zahl(int n) { return QString::number(n); }

class TListe {
public:
    // Filled strictly in call order and never searched: the order of the wert calls is the order
    // of the lines, and an identifier added twice would be sent twice.
    TWerte Werte;
    void wert(const QString &id, const QString &w) { Werte << qMakePair(id, w); }
};

QString spielername(const TWettkDef &w, const TSpielerDef &p)
{
    // The name is built in a copy, because SpielernameBilden writes into the record it is given
    // and the slot is const here.
    TSpielerDef kopie = p;
    SpielernameBilden(w, kopie);
    return kopie.Spielername.text();
}

// Name, first name, pass number and birth date after the display name.
void person(TListe &l, const QString &s, const TWettkDef &w, const TSpielerDef *p)
{
    // Without a record all five identifiers are still written with empty values, which lets the
    // field map put its default in their place.
    l.wert(s + QStringLiteral("Spielername"), p ? spielername(w, *p) : QString());
    l.wert(s + QStringLiteral("Name"), p ? p->Name : QString());
    l.wert(s + QStringLiteral("Vorname"), p ? p->Vorname : QString());
    l.wert(s + QStringLiteral("Passnr"), p ? p->Passnr : QString());
    l.wert(s + QStringLiteral("Gebdatum"), p ? p->Gebdatum : QString());
}

void ergebnis(TListe &l, const QString &s, const TErgebniswerte *e)
{
    // As with a person, a null result gives four empty texts and not zeros, so "no result" stays
    // different from a result of 0.
    l.wert(s + QStringLiteral("Volle"), e ? e->VolleText.text() : QString());
    l.wert(s + QStringLiteral("Abr"), e ? e->AbrText.text() : QString());
    l.wert(s + QStringLiteral("Fehler"), e ? e->FehlerText.text() : QString());
    l.wert(s + QStringLiteral("Gesamt"), e ? e->TotalText.text() : QString());
}

// Adds up raw numbers, not the prepared texts of the records. The sums are 16 bits wide and would
// wrap above 65535.
struct TSumme {
    quint16 Volle = 0, Abr = 0, Fehler = 0, Gesamt = 0;
    void dazu(const TErgebniswerte &e)
    {
        Volle += e.Volle;
        Abr += e.Abr;
        Fehler += e.Fehler;
        Gesamt += e.Total;
    }
    void schreiben(TListe &l, const QString &s) const
    {
        l.wert(s + QStringLiteral("Volle"), zahl(Volle));
        l.wert(s + QStringLiteral("Abr"), zahl(Abr));
        l.wert(s + QStringLiteral("Fehler"), zahl(Fehler));
        l.wert(s + QStringLiteral("Gesamt"), zahl(Gesamt));
    }
};

// An order entry's record, nullptr for 0 or a free place.
const TSpielerDef *eintrag(const TWettkDef &w, int n)
{
    // The const_cast is there because ListenSpieler is not a const method; the record is handed on
    // as const.
    return n > 0 ? const_cast<TWettkDef &>(w).ListenSpieler(n) : nullptr;
}

// Player k of a side: the full block for 1-6 with its substitute, the short one for 7 and 8.
void spieler(TListe &l, const QString &s, const TWettkDef &w, int k, const TSpielerDef &p)
{
    const TErgebnisDef &e = p.AktiverBlock();
    person(l, s, w, &p);
    ergebnis(l, s, &e);
    // Stays null for players 7 and 8, so their chain below holds the player alone and they get no
    // "Total." block.
    const TSpielerDef *ersatz = nullptr;
    if (k <= 6) {
        l.wert(s + QStringLiteral("SaP"), punkte(e.SaP));
        l.wert(s + QStringLiteral("MaP"), punkte(e.MaP));
        l.wert(s + QStringLiteral("Platz"), zahl(p.Platz));
        l.wert(s + QStringLiteral("LetztSpiel"), p.LetztesSpiel);
        l.wert(s + QStringLiteral("LetztPlatz"), zahl(p.LetzterPlatz));
        l.wert(s + QStringLiteral("Ersatz"), zahl(p.Ersatz));
        ersatz = eintrag(w, p.Ersatz);
        const QString es = s + QStringLiteral("Ersatzspieler.");
        person(l, es, w, ersatz);
        ergebnis(l, es, ersatz ? &ersatz->AktiverBlock() : nullptr);
    }
    // the player, its substitute and that one's substitute
    const TSpielerDef *kette[3] = {&p, ersatz, ersatz ? eintrag(w, ersatz->Ersatz) : nullptr};
    // "Total." exists only for a replaced player. With 250 for the player, 180 for the substitute
    // and no third one, Total.Gesamt is 430, while the player's own Gesamt above stays 250.
    if (ersatz) {
        TSumme t;
        for (const TSpielerDef *x : kette)
            if (x)
                t.dazu(x->AktiverBlock());
        t.schreiben(l, s + QStringLiteral("Total."));
    }
    for (int n = 1; n <= 4; ++n) {
        // Unlike the total, the sets are summed for every player: without a substitute the sum is
        // just the player's own set. SaP comes from the player's record alone and is not added up
        // over the chain.
        const QString ss = s + QStringLiteral("Satz%1.").arg(n);
        if (k <= 6)
            l.wert(ss + QStringLiteral("SaP"), punkte(e.Satz[n].SaP));
        TSumme t;
        for (const TSpielerDef *x : kette)
            if (x)
                t.dazu(x->AktiverBlock().Satz[n]);
        t.schreiben(l, ss);
    }
}

// One of the team's two substitutes: its values once it has been on a lane.
void ersatzspieler(TListe &l, const QString &s, const TWettkDef &w, int nr)
{
    // A number of 0 or a free place gives null, and all identifiers then follow with empty values.
    // A substitute who is entered but not yet on a lane has his person data sent and his results
    // left empty.
    const TSpielerDef *p = eintrag(w, nr);
    person(l, s, w, p);
    const bool gespielt = p && p->Eingewechselt;
    const TErgebnisDef *e = gespielt ? &p->AktiverBlock() : nullptr;
    ergebnis(l, s, e);
    l.wert(s + QStringLiteral("Ersetzt"), gespielt ? zahl(p->Ersetzt) : QString());
    l.wert(s + QStringLiteral("Ersatz"), gespielt ? zahl(p->Ersatz) : QString());
    // Each set is passed as null as well while there is no result, so the number of lines does not
    // depend on whether the substitute has played.
    for (int n = 1; n <= 4; ++n)
        ergebnis(l, s + QStringLiteral("Satz%1.").arg(n), e ? &e->Satz[n] : nullptr);
}

void mannschaft(TListe &l, const QString &s, const TWettkDef &w, int seite)
{
    const TMannschaftDef &m = Mannschaft(w, seite);
    l.wert(s + QStringLiteral("Name"), m.Name);
    l.wert(s + QStringLiteral("Vereinsnr"), m.Vereinsnr);
    l.wert(s + QStringLiteral("Volle"), m.VolleText.text());
    l.wert(s + QStringLiteral("Abr"), m.AbrText.text());
    l.wert(s + QStringLiteral("Fehler"), m.FehlerText.text());
    l.wert(s + QStringLiteral("Gesamt"), m.TotalText.text());
    l.wert(s + QStringLiteral("VorstartSaP"), punkte(m.VorSaP));
    l.wert(s + QStringLiteral("VorstartMaP"), punkte(m.VorMaP));
    l.wert(s + QStringLiteral("VorstartTaP"), punkte(m.VorTaP));
    l.wert(s + QStringLiteral("VorstartGesamt"), m.VorTotal.text());
    l.wert(s + QStringLiteral("SaP"), punkte(m.SaP));
    l.wert(s + QStringLiteral("MaP"), punkte(m.MaP));
    l.wert(s + QStringLiteral("ErgebnisMaP"), punkte(m.ErgebnisMaP));
    l.wert(s + QStringLiteral("TotalMaP"), punkte(m.TotalMaP));
    l.wert(s + QStringLiteral("TaP"), punkte(m.TaP));
    // Identifiers count from 1, the list from 0; value() returns an empty text when the team has
    // fewer than four remarks.
    for (int i = 1; i <= 4; ++i)
        l.wert(s + QStringLiteral("Bemerkung%1").arg(i), m.Texte.value(i - 1));
    l.wert(s + QStringLiteral("SchiedsrOk"), flag(m.SchiedsrichterOk));
    l.wert(s + QStringLiteral("Protest"), flag(m.Protest));
    l.wert(s + QStringLiteral("Verwarnung"), flag(m.Verwarnungen));
    l.wert(s + QStringLiteral("Mannschaftsführer"), m.Mannschaftsfuehrer);
    // The order keeps the second side ten places further on: home players 1 to 8 are entries 1 to
    // 8, guest player 3 is entry 13. Places 9 and 10 are not read here; the two substitutes are
    // found by Ersatz1 and Ersatz2.
    const int versatz = seite == 1 ? 0 : 10;
    for (int k = 1; k <= 8; ++k)
        spieler(l, s + QStringLiteral("Spieler%1.").arg(k), w, k, Spieler(w, k + versatz));
    ersatzspieler(l, s + QStringLiteral("Ersatzspieler1."), w, m.Ersatz1);
    ersatzspieler(l, s + QStringLiteral("Ersatzspieler2."), w, m.Ersatz2);
}

} // namespace

TWerte Vokabular(const TWettkDef &w)
{
    TListe l;
    // Datum is the day of the call, put together in the fixed order day, month, year. Spieldatum
    // further down is the game's own date in the system's short format, so the two may look
    // different.
    const QDate heute = QDate::currentDate();
    l.wert(QStringLiteral("Datum"), QStringLiteral("%1.%2.%3").arg(ZahlMitNullen(heute.day(), 2), ZahlMitNullen(heute.month(), 2))
                                        .arg(heute.year()));
    l.wert(QStringLiteral("Spielort"), Anlagenort());
    l.wert(QStringLiteral("Bahnanlage"), Anlagenname());
    l.wert(QStringLiteral("Club"), w.Club);
    l.wert(QStringLiteral("Bezirk"), w.Bezirk);
    l.wert(QStringLiteral("Land"), w.Land);
    for (int i = 1; i <= 14; ++i)
        l.wert(QStringLiteral("Infofeld%1").arg(i), w.Infozeilen[i]);
    l.wert(QStringLiteral("Spieldatum"), QLocale::system().toString(delphitime::toDate(w.Datum), QLocale::ShortFormat));
    l.wert(QStringLiteral("Spielnr"), w.Spielnummer);
    l.wert(QStringLiteral("Spieltag"), w.Spieltag);
    l.wert(QStringLiteral("Spielart"), w.Spielart.text());
    l.wert(QStringLiteral("Wettkampf"), w.Bezeichnung);
    l.wert(QStringLiteral("Klasse"), w.Klasse);
    l.wert(QStringLiteral("Gruppe"), w.Gruppe);
    l.wert(QStringLiteral("Formularart"), w.Formularauswahl);
    l.wert(QStringLiteral("Spielbeginn"), zeit(w.Spielbeginn));
    l.wert(QStringLiteral("Spielende"), zeit(w.Spielende));
    l.wert(QStringLiteral("Schiedsrichter.Name"), w.Schiedsrichter.Name);
    l.wert(QStringLiteral("Schiedsrichter.Nummer"), w.Schiedsrichter.Nummer);
    l.wert(QStringLiteral("Schiedsrichter.Landesverband"), w.Schiedsrichter.Landesverband);
    l.wert(QStringLiteral("BahnenOk"), flag(w.BahnenOk));
    l.wert(QStringLiteral("PaesseOk"), flag(w.PaesseOk));
    l.wert(QStringLiteral("Verletzung"), flag(w.Verletzungen));
    l.wert(QStringLiteral("Sonstiges"), flag(w.Sonstiges));
    l.wert(QStringLiteral("Anlagen"), flag(w.Anlagen));
    mannschaft(l, QStringLiteral("Heimmannschaft."), w, 1);
    mannschaft(l, QStringLiteral("Gastmannschaft."), w, 2);
    return l.Werte;
}

QStringList Zeilen(const TWerte &werte, ISendefelder &karte, const QString &gruppe)
{
    // An identifier the group does not know comes back as an empty line. A line such as "NAME=" is
    // not empty and stays, so known fields without a value are still sent.
    QStringList z;
    for (const auto &[id, wert] : werte)
        z << karte.SendefeldBilden(gruppe, id, wert);
    // Runs from the end, because removing an entry moves the later ones down and a forward loop
    // would skip the next one.
    for (int i = z.size() - 1; i >= 0; --i)
        if (z[i].isEmpty())
            z.removeAt(i);
    return z;
}

QByteArray Formular(const QStringList &zeilen)
{
    QByteArrayList teile;
    for (const QString &z : zeilen) {
        // Only the first "=" separates: "Info=a=b" has the name "Info" and the value "a=b" and
        // becomes "Info=a%3Db". A line without "=" is sent as a name with an empty value.
        const int gleich = z.indexOf(QLatin1Char('='));
        const QString name = gleich < 0 ? z : z.left(gleich);
        const QString wert = gleich < 0 ? QString() : z.mid(gleich + 1);
        // Names are encoded as well as values, so an "&" or an umlaut in either cannot break up
        // the form. toPercentEncoding works on UTF-8 and writes a space as %20.
        teile << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(wert);
    }
    return teile.join('&');
}

} // namespace Webergebnis

TWebergebnisWerte &WebergebnisWerte()
{
    // One instance for the whole program: whatever was set last is used by the next send, whoever
    // starts it.
    static TWebergebnisWerte w;
    return w;
}

void WebergebnisSenden(TSitePost &post, ISendefelder &karte, bool holen, const QString &datei)
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return;
    const TWebergebnisWerte &e = WebergebnisWerte();
    const QStringList zeilen = Webergebnis::Zeilen(Webergebnis::Vokabular(*w), karte, holen ? e.HolGruppe : e.Gruppe);
    // Saving comes before the address check, so a file can be written without an address. The file
    // is encoded through cp1252, whereas the posted form is UTF-8.
    if (!datei.isEmpty()) {
        QByteArray inhalt;
        for (const QString &z : zeilen)
            inhalt += cp1252::encode(z) + "\r\n";
        QString fehler;
        if (!DateiSchreiben(datei, inhalt, &fehler))
            throw TWebFehler{fehler};
        return;
    }
    const QString adresse = holen ? e.HolAdresse : e.Adresse;
    if (adresse.isEmpty()) {
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Keine Adresse vorhanden !")));
        return;
    }
    // Throws on failure, so the success notice after it is not reached then.
    post.FormularPosten(adresse, Webergebnis::Formular(zeilen));
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Daten korrekt übertragen !")));
}

void ErgebnisseiteOeffnen()
{
    // Reads the shared working values, so the caller has to put the page there first.
    const QString seite = WebergebnisWerte().Seite;
    if (seite.isEmpty())
        return;
    ProgrammStarten(Sitepost::MitSchema(seite), QString(), QString(), 1);
}
