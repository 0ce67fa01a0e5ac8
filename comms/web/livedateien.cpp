/*
 * Turns a slot into JavaScript source whose functions fill named page elements with names, results
 * and points. Each generator collects lines in a TSkript, from the opening of the function to the
 * closing lines, and gets the result back as UTF-8 bytes. Live and blank files share the same
 * generators: the Leer flag set at the start makes the values empty. WriteDocument creates the
 * table cells, and the starter and table updates fill them, so both sides must build the same
 * element names from the same entry numbers.
 */
#include "comms/web/livedateien.h"

#include "comms/web/slotzugriff.h"
#include "foundation/delphitime.h"
#include "foundation/spieltexte.h"

#include <QLocale>

namespace Livedateien {

namespace {

// Collects the text of one script. Call anfang first and schluss last; Leer has to be set before
// the first wert, since it is looked at for each value as it is written.
class TSkript {
public:
    void zeile(const QString &text) { m_text += text + QStringLiteral("\r\n"); }
    // A blank file: every value empty.
    bool Leer = false;
    // Writes one assignment: element Club with value Adler gives this.Club.innerText = "Adler";
    // and with Leer the quotes stay empty. Both texts go into a single arg call, so a percent sign
    // with a digit inside a name isn't taken for a placeholder.
    void wert(const QString &element, const QString &w)
    {
        zeile(QStringLiteral("this.%1.innerText = \"%2\";").arg(element, Leer ? QString() : JsText(w)));
    }
    // The frame of a file with one function.
    void anfang(const char *funktion)
    {
        zeile(QStringLiteral("<!--"));
        zeile(QStringLiteral("function %1() {").arg(QString::fromLatin1(funktion)));
    }
    // Closes only the function opened last. A file with two functions has to write the closing
    // brace of the first one itself.
    QByteArray schluss()
    {
        zeile(QStringLiteral("}"));
        zeile(QStringLiteral("//-->"));
        return m_text.toUtf8();
    }

private:
    QString m_text;
};

// The text follows the system locale, so the same time can look different on another machine.
QString zeit(double t) { return QLocale::system().toString(delphitime::toTime(t), QLocale::LongFormat); }

// Writes the lines both team functions begin with. The prefix of the start and end time is part of
// the value, so in a blank file it disappears together with the time.
void kopf(TSkript &s, const TWettkDef &w)
{
    s.wert(QStringLiteral("Club"), w.Club);
    s.wert(QStringLiteral("Klasse"), w.Klasse);
    s.wert(QStringLiteral("Gruppe"), w.Gruppe);
    s.wert(QStringLiteral("Spieldatum"), QLocale::system().toString(delphitime::toDate(w.Datum), QLocale::ShortFormat));
    s.wert(QStringLiteral("Spielbeginn"), QStringLiteral("Spielbeginn ") + zeit(w.Spielbeginn));
    s.wert(QStringLiteral("Spielende"), QStringLiteral("Spielende ") + zeit(w.Spielende));
    const TMannschaftDef *heim = const_cast<TWettkDef &>(w).Heim();
    const TMannschaftDef *gast = const_cast<TWettkDef &>(w).Gast();
    // The placeholder names go through zeile because wert would empty them in a blank file. The
    // return keeps the real team names from being written after them.
    if (s.Leer) {
        s.zeile(QStringLiteral("this.Heim.innerText = \"Heimmannschaft\";"));
        s.zeile(QStringLiteral("this.Gast.innerText = \"Gastmannschaft\";"));
        return;
    }
    // A slot without a home or guest team gives an empty name instead of following a null pointer.
    s.wert(QStringLiteral("Heim"), heim ? heim->Name : QString());
    s.wert(QStringLiteral("Gast"), gast ? gast->Name : QString());
}

using Slotzugriff::Mannschaft;
using Slotzugriff::Spieler;

QString satz(const TSpielerDef &p, int k) { return p.AktiverBlock().Satz[k].TotalText.text(); }

// The ten players of a side (0 home, 1 guest): element stem, number, record.
template <typename F>
void jeSpieler(const TWettkDef &w, const QString &stamm, int seite, F f)
{
    // Entries 1 to 10 belong to the home side and 11 to 20 to the guests, while the element
    // numbers start at 1 on each side. For seite 1 and n 3 the record is entry 13 and the element
    // stem is Gastspieler3.
    for (int n = 1; n <= 10; ++n) {
        const TSpielerDef &p = Spieler(w, n + 10 * seite);
        f(QStringLiteral("%1spieler%2").arg(stamm).arg(n), n, p, p.AktiverBlock());
    }
}

QString seitenstamm(int seite) { return seite == 0 ? QStringLiteral("Heim") : QStringLiteral("Gast"); }

// Writes both sides of a game without set points: names, four sets and the sums from the active
// block, then the team's own totals.
void ergebnisspiel(TSkript &s, const TWettkDef &w)
{
    for (int seite = 0; seite < 2; ++seite) {
        const QString stamm = seitenstamm(seite);
        jeSpieler(w, stamm, seite, [&](const QString &name, int, const TSpielerDef &p, const TErgebnisDef &e) {
            s.wert(name + QStringLiteral("Name"), p.Spielername.text());
            for (int k = 1; k <= 4; ++k)
                s.wert(name + QStringLiteral("Satz%1").arg(k), satz(p, k));
            s.wert(name + QStringLiteral("Volle"), e.VolleText.text());
            s.wert(name + QStringLiteral("Abr"), e.AbrText.text());
            s.wert(name + QStringLiteral("Fehler"), e.FehlerText.text());
            s.wert(name + QStringLiteral("Total"), e.TotalText.text());
        });
        const TMannschaftDef &m = Mannschaft(w, seite + 1);
        // The blank file has no line for this element, so running it leaves the element's text as
        // it is.
        if (!s.Leer)
            s.wert(stamm + QStringLiteral("Wurf"), m.WurfText.text() + QStringLiteral(" Wurf"));
        s.wert(stamm + QStringLiteral("Volle"), m.VolleText.text());
        s.wert(stamm + QStringLiteral("Abr"), m.AbrText.text());
        s.wert(stamm + QStringLiteral("Fehler"), m.FehlerText.text());
        s.wert(stamm + QStringLiteral("Total"), m.TotalText.text());
    }
}

// The counterpart of ergebnisspiel for games with set and match points. Players get no Volle, Abr
// and Fehler here, but their points, and the team adds its match point totals.
void punktespiel(TSkript &s, const TWettkDef &w)
{
    for (int seite = 0; seite < 2; ++seite) {
        const QString stamm = seitenstamm(seite);
        jeSpieler(w, stamm, seite, [&](const QString &name, int n, const TSpielerDef &p, const TErgebnisDef &e) {
            s.wert(name + QStringLiteral("Name"), p.Spielername.text());
            s.wert(name + QStringLiteral("Total"), e.TotalText.text());
            // A live file writes points only for the first six players of a side. The blank file
            // writes them for all ten, which clears those elements too.
            if (n <= 6 || s.Leer) {
                s.wert(name + QStringLiteral("SaP"), PunkteText(e.SaP));
                s.wert(name + QStringLiteral("MaP"), PunkteText(e.MaP));
            }
            for (int k = 1; k <= 4; ++k)
                s.wert(name + QStringLiteral("Satz%1").arg(k), satz(p, k));
        });
        const TMannschaftDef &m = Mannschaft(w, seite + 1);
        if (!s.Leer)
            s.wert(stamm + QStringLiteral("Wurf"), m.WurfText.text() + QStringLiteral(" Wurf"));
        s.wert(stamm + QStringLiteral("Total"), m.TotalText.text());
        s.wert(stamm + QStringLiteral("SaP"), PunkteText(m.SaP));
        s.wert(stamm + QStringLiteral("PunkteMaP"), PunkteText(m.MaP));
        s.wert(stamm + QStringLiteral("TotalMaP"), PunkteText(m.TotalMaP));
    }
}

// Both end lanes count: 3 to 6 gives 4. A last lane below the first gives 0 at the least, so the
// loops over lanes don't run.
int bahnen(const TWettkDef &w) { return qMax(0, w.LetzteBahn - w.ErsteBahn + 1); }

// The entry numbers of the finished players.
QList<int> fertige(const TWettkDef &w)
{
    // Numbers come in ascending entry order, not by rank. The cap at MaxStarter keeps a larger
    // StarterAnzahl from reading past the last entry.
    QList<int> l;
    for (int n = 1; n <= qMin(w.StarterAnzahl, MaxStarter); ++n)
        if (Spieler(w, n).Fertig)
            l << n;
    return l;
}

QString vollerName(const TSpielerDef &p) { return p.Vorname + QLatin1Char(' ') + p.Name; }

// One table cell: the start of its element name, its width in pixels and whether its text is
// aligned right.
struct TZelle {
    const char *id;
    int breite;
    bool rechts;
};
// The order of the cells is bound to the value array in spielerWerte, which pairs them by index.
// Moving a cell here without moving its value there, or in the other table, puts values in wrong
// columns.
constexpr TZelle StarterZellen[] = {{"StarterName", 200, false},      {"StarterVerband", 200, false},
                                    {"StarterMannschaft", 150, false}, {"StarterVolle", 50, true},
                                    {"StarterAbr", 50, true},          {"StarterFehler", 50, true},
                                    {"StarterTotal", 50, true},        {"StarterBahn", 60, true}};
constexpr TZelle TabellenZellen[] = {{"Name", 200, false},      {"Verband", 200, false}, {"Mannschaft", 200, false},
                                     {"Volle", 50, true},       {"Abr", 50, true},       {"Fehler", 50, true},
                                     {"Total", 50, true},       {"Rang", 60, true}};

// Writes one document.write line per cell with an empty SPAN. Its ID is the cell's name plus n,
// for example StarterTotal3, which is the name spielerWerte fills later. Each arg call replaces
// the lowest placeholders left, so the order of the calls matters.
void zellen(TSkript &s, const TZelle (&liste)[8], int n, const char *spanStil)
{
    for (const TZelle &z : liste)
        s.zeile(QStringLiteral("document.write(\"<TD Style='padding: 1px; width: %1; background-color: rgb(65,75,114);'>"
                               "<P Style='text-align: %2; margin-top: 0px; margin-bottom: 0px; overflow: hidden; "
                               "max-height: 16px; display: block;'><SPAN ID='%3%4' %5='color: rgb(255,255,255);'>"
                               "</SPAN></P></TD>\");")
                    .arg(z.breite)
                    .arg(z.rechts ? QStringLiteral("right") : QStringLiteral("left"), QString::fromLatin1(z.id))
                    .arg(n)
                    .arg(QString::fromLatin1(spanStil)));
}

// The eight values of entry n under the cells' element names; the last one is given.
void spielerWerte(TSkript &s, const TWettkDef &w, const TZelle (&liste)[8], int n, const QString &letzter)
{
    const TSpielerDef &p = Spieler(w, n);
    const TErgebnisDef &e = p.AktiverBlock();
    // Same order as both cell tables. Only the last column differs between them, lane or rank, so
    // the caller passes it in.
    const QString werte[8] = {vollerName(p),        p.Verband,           p.MannschaftName,      e.VolleText.text(),
                              e.AbrText.text(),     e.FehlerText.text(), e.TotalText.text(),    letzter};
    for (int i = 0; i < 8; ++i)
        s.wert(QString::fromLatin1(liste[i].id) + QString::number(n), werte[i]);
}

} // namespace

// Puts a backslash before each backslash and double quote and copies every other character
// unchanged: the five characters a"b\c become a\"b\\c.
QString JsText(const QString &wert)
{
    QString t;
    t.reserve(wert.size());
    for (const QChar c : wert) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            t += QLatin1Char('\\');
        t += c;
    }
    return t;
}

namespace {

// One file holds two functions, UpdateSpiel with the plain results and UpdatePunktespiel with the
// points. Both are written whatever kind of game the slot holds, and each repeats the head.
QByteArray updateSpiel(const TWettkDef &w, bool leer)
{
    TSkript s;
    s.Leer = leer;
    s.anfang("UpdateSpiel");
    kopf(s, w);
    ergebnisspiel(s, w);
    // Ends the first function by hand; schluss closes the second.
    s.zeile(QStringLiteral("}"));
    s.zeile(QStringLiteral("function UpdatePunktespiel() {"));
    kopf(s, w);
    punktespiel(s, w);
    // Sets a property of the object itself, not the text of an element, so it can't go through
    // wert. It carries the guest side's match point total.
    if (!leer)
        s.zeile(QStringLiteral("this.InputUpdate = \"%1\";").arg(JsText(PunkteText(Mannschaft(w, 2).TotalMaP))));
    return s.schluss();
}

QByteArray updateStarter(const TWettkDef &w, bool leer)
{
    TSkript s;
    s.Leer = leer;
    s.anfang("UpdateStarter");
    // Here n is the entry number, not the lane number. Lanes 3 to 6 give entries 1 to 4, and the
    // last cell shows the lane stored with each player.
    for (int n = 1; n <= bahnen(w); ++n)
        spielerWerte(s, w, StarterZellen, n, QString::number(Spieler(w, n).Bahn));
    return s.schluss();
}

QByteArray updateTabelle(const TWettkDef &w, bool leer)
{
    TSkript s;
    s.Leer = leer;
    s.anfang("UpdateTabelle");
    s.wert(QStringLiteral("Wettkname"), w.Bezeichnung);
    s.wert(QStringLiteral("Datum"), QLocale::system().toString(delphitime::toDate(w.Datum), QLocale::ShortFormat));
    s.wert(QStringLiteral("Wettkart"), w.Spielart.text());
    s.wert(QStringLiteral("Bahnen"), w.Bahnen);
    s.wert(QStringLiteral("Gruppe"), w.Gruppe);
    // Rows keep their entry numbers: if entries 2 and 5 have finished, Name2 and Name5 are filled.
    // WriteDocument takes its rows from the same list, so a file made earlier lacks the cells of
    // players who finished since.
    for (int n : fertige(w))
        spielerWerte(s, w, TabellenZellen, n, QString::number(Spieler(w, n).Platz));
    return s.schluss();
}

} // namespace

QByteArray UpdateSpiel(const TWettkDef &w) { return updateSpiel(w, false); }
const TWettkDef &LeererSlot()
{
    // The slot is made at the first call and never deleted, so the reference stays valid until the
    // program ends.
    static const auto *leer = new TWettkDef();
    return *leer;
}

QByteArray UpdateSpielLeer() { return updateSpiel(LeererSlot(), true); }
QByteArray UpdateStarter(const TWettkDef &w) { return updateStarter(w, false); }
// The slot is needed even for a blank file, because its lanes decide how many blocks are written.
QByteArray UpdateStarterLeer(const TWettkDef &w) { return updateStarter(w, true); }
QByteArray UpdateTabelle(const TWettkDef &w) { return updateTabelle(w, false); }
QByteArray UpdateTabelleLeer(const TWettkDef &w) { return updateTabelle(w, true); }

} // namespace Livedateien

namespace Livedateien {

// Creates the cells that the update functions address by name. WriteStarter makes one group per
// lane and WriteTabelle one per finished player, with the same loops as updateStarter and
// updateTabelle; change them together.
QByteArray WriteDocument(const TWettkDef &w)
{
    TSkript s;
    s.anfang("WriteStarter");
    for (int n = 1; n <= bahnen(w); ++n)
        zellen(s, StarterZellen, n, "Style");
    s.zeile(QStringLiteral("}"));
    s.zeile(QStringLiteral("function WriteTabelle() {"));
    for (int n : fertige(w))
        zellen(s, TabellenZellen, n, "STYLE");
    return s.schluss();
}

} // namespace Livedateien
