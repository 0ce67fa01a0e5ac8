/*
 * Turns a team game or an individual competition into the lines of a text file and back. The
 * layout functions describe which field sits on which line; TFelder carries the line list and the
 * direction, so the same description writes and reads. Saving works on a copy of the slot. Loading
 * reads the file into a spare record first and takes a slot only when that succeeded; a bad line
 * throws TDateiFehler. Numbers, totals and points that the file lacks are computed again after
 * reading. Positions are fixed, so a field must never move to another line.
 */
#include "engine/files/wettkampfdatei.h"
#include "foundation/dateischreiben.h"

#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "engine/scoring/startfolge.h"
#include "engine/scoring/wurf.h"
#include "engine/slots/mannschaften.h"
#include "engine/slots/wettkampf.h"
#include "foundation/bahnzustand.h"
#include "foundation/clock.h"
#include "foundation/cp1252.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/germanformat.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/wertebereiche.h"
#include "data/settings/einstellungen.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace wkf {
namespace {

// Shared by the bounds checks of TFelder and by EinzelwettbewerbPruefen.
const QString Unvollstaendig = QStringLiteral("Die Wettkampfdatei ist unvollständig.");

// A text written on one line: every line break becomes one blank.
QString einzeilig(QString t)
{
    // The pair must go first, else "\r\n" would become two blanks. A break left in a text would
    // shift the lines after it when the file is read.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString dezimalText(float f)
{
    // Fifteen digits with a decimal comma: 2.5 becomes "2,5", and a float returns unchanged when
    // read back.
    return QString::number(static_cast<double>(f), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Both directions of the value forms over one line list: the layouts below are described once
// and either written from the slot or read into it.
class TFelder {
public:
    // Writing includes the results and is never a final start, whatever the options say; these
    // count for reading alone.
    TFelder(QStringList &zeilen, bool schreiben, const TLadeoptionen &o)
        : z(zeilen), schreiben(schreiben), erg(schreiben || o.mitErgebnissen),
          endstart(!schreiben && o.endstart) {}

    // The caller's own list, which must outlive this object. It cannot be const because of the
    // writing direction, so the readers pass a copy.
    QStringList &z;
    const bool schreiben;
    const bool erg;        // the result lines are written / to be read
    const bool endstart;   // reading for the final start

    const QString &zeile(int i) const
    {
        // Each read passes this test, so a file that is too short ends in an error and not in an
        // access beyond the list.
        if (i < 0 || i >= z.size())
            throw TDateiFehler{Unvollstaendig};
        return z[i];
    }
    [[noreturn]] void ungueltig(int i) const
    {
        throw TDateiFehler{QStringLiteral("Zeile %1 der Wettkampfdatei enthält keinen gültigen Wert: \"%2\"")
                               .arg(i + 1).arg(zeile(i))};
    }
    void setzen(int i, const QString &t)
    {
        // The list has its full size before writing starts; setzen fills lines and does not append
        // any.
        if (i >= z.size())
            throw TDateiFehler{Unvollstaendig};
        z[i] = t;
    }
    qint64 ganz(int i) const
    {
        bool ok = false;
        const int v = germanformat::parseInteger(zeile(i), &ok);
        if (!ok)
            ungueltig(i);
        return v;
    }
    // A line that is no integer reads as 0; a number outside the range is refused.
    qint64 ganzOderNull(int i, TWertebereich bereich = Wertebereich::Ganzzahl) const
    {
        // "abc" or an empty line gives 0, while a readable number outside the range is still an
        // error.
        bool ok = false;
        const int v = germanformat::parseInteger(zeile(i), &ok);
        if (ok && !bereich.enthaelt(v))
            ungueltig(i);
        return ok ? v : 0;
    }

    void text(int i, QString &f)
    {
        if (schreiben)
            setzen(i, einzeilig(f));
        else
            f = zeile(i);
    }
    template <std::size_t N>
    void fix(int i, FixText<N> &f, int n)
    {
        // Cut to n characters in both directions, so a file with longer texts cannot overfill the
        // field.
        if (schreiben)
            setzen(i, einzeilig(f.text().left(n)));
        else
            f.setText(zeile(i).left(n));
    }
    // An integer within the field's range (by default its width: a byte 0 to 255 ...).
    template <typename T>
    void zahl(int i, T &f, TWertebereich bereich = Wertebereich::Breite<T>())
    {
        if (schreiben) {
            // The cast gives bytes, words and longs one common way into text. The range is not
            // tested when writing.
            setzen(i, QString::number(static_cast<qint64>(f)));
            return;
        }
        const qint64 v = ganz(i);
        // Tested before the cast: 256 for a byte field would otherwise silently become 0.
        if (!bereich.enthaelt(v))
            ungueltig(i);
        f = static_cast<T>(v);
    }
    template <typename T>
    void flag(int i, T &f)
    {
        if (schreiben)
            setzen(i, BoolNachText(f != 0));
        else
            f = TextNachBool(zeile(i)) ? 1 : 0;
    }
    // Written from one field, read into another.
    void flagAnders(int i, quint8 &quelle, quint8 &ziel)
    {
        if (schreiben)
            flag(i, quelle);
        else
            flag(i, ziel);
    }
    void dezimal(int i, float &f)
    {
        if (schreiben) {
            setzen(i, dezimalText(f));
            return;
        }
        bool ok = false;
        const double v = germanformat::parseDecimal(zeile(i), &ok);
        // Checked as double, before narrowing to float could hide a value that is too large.
        if (!ok || !Wertebereich::RealErlaubt(v))
            ungueltig(i);
        f = static_cast<float>(v);
    }
    // A date or time; read as a date, a time or both (`nurZeit`: a time of day only).
    void zeitpunkt(int i, double &f, bool alsDatum, bool nurZeit = false)
    {
        if (schreiben) {
            // Just one half is written, the date or the time of day; the other half is not in the
            // file.
            setzen(i, alsDatum ? germanformat::formatDate(delphitime::toDate(f))
                               : germanformat::formatTime(delphitime::toTime(f)));
            return;
        }
        const QString &t = zeile(i);
        // The time is tried first, as it is the one form allowed with `nurZeit`; there a date is
        // refused.
        const QTime zeit = germanformat::parseTime(t);
        if (zeit.isValid()) {
            f = delphitime::fromTime(zeit);
            return;
        }
        if (!nurZeit) {
            const QDateTime dt = germanformat::parseDateTime(t);
            if (dt.isValid()) {
                f = dt.time() == QTime(0, 0) ? delphitime::fromDate(dt.date()) : delphitime::fromDateTime(dt);
                return;
            }
        }
        ungueltig(i);
    }
    // Passwords are never written; those of older files are still read. An empty line keeps
    // the password the new slot took from the club's defaults.
    void kennwort(int i, QString &f)
    {
        if (schreiben)
            setzen(i, QString());
        else if (!zeile(i).isEmpty())
            f = KennwortEntschleiern(zeile(i));
    }
    // Keeps the place of an unused line so that those after it stay at their index; when reading,
    // its content is ignored.
    void leer(int i)
    {
        if (schreiben)
            setzen(i, QString());
    }
    // A list of integers, each within its range.
    void zahlen(int i, std::initializer_list<std::pair<qint32 *, TWertebereich>> felder)
    {
        if (schreiben) {
            QStringList t;
            for (const auto &[f, bereich] : felder)
                t << QString::number(*f);
            setzen(i, t.join(QLatin1Char(',')));
            return;
        }
        const QStringList teile = zeile(i).split(QLatin1Char(','));
        int n = 0;
        for (const auto &[f, bereich] : felder) {
            // A shorter line leaves the remaining fields as they are, and surplus parts are
            // ignored.
            if (n >= teile.size())
                break;
            bool ok = false;
            const int v = germanformat::parseInteger(teile[n++], &ok);
            // Fields before the bad part already hold their new values when this throws, one
            // reason why a file is first read into a spare record.
            if (!ok || !bereich.enthaelt(v))
                ungueltig(i);
            *f = v;
        }
    }
    void flags(int i, std::initializer_list<quint8 *> felder)
    {
        if (schreiben) {
            QStringList t;
            for (quint8 *f : felder)
                t << BoolNachText(*f != 0);
            setzen(i, t.join(QLatin1Char(',')));
            return;
        }
        const QStringList teile = zeile(i).split(QLatin1Char(','));
        int n = 0;
        for (quint8 *f : felder) {
            // As in zahlen, switches without a part keep their value.
            if (n >= teile.size())
                break;
            *f = TextNachBool(teile[n++]) ? 1 : 0;
        }
    }
    void wurfliste(int i, TSatzDef &satz, int anzahl)
    {
        // The number of throws limits only the written text; reading takes what the line holds.
        if (schreiben)
            setzen(i, WurflisteText(satz, anzahl));
        else
            WurflisteLesen(satz, zeile(i));
    }
    void spalten(int i, TGridAnzeigeDef &g)
    {
        if (schreiben)
            setzen(i, GridAnzeigeNachText(g));
        else
            TextNachGridAnzeige(zeile(i), g);
    }
    void startfolge(int i, Array1<quint8, 4> &f)
    {
        if (schreiben) {
            // The slot's array counts from 1, TStartfolge from 0, hence the k - 1 below.
            setzen(i, StartfolgeText({f[1], f[2], f[3], f[4]}));
            return;
        }
        const TStartfolge s = StartfolgeLesen(zeile(i));
        for (int k = 1; k <= 4; ++k)
            f[k] = s[static_cast<std::size_t>(k - 1)];
    }
    // Four remark lines.
    void bemerkungen(int i, QStringList &t)
    {
        // Filled up to four, since the loop accesses t[0] to t[3]; remarks beyond the fourth are
        // not written.
        while (t.size() < 4)
            t << QString();
        for (int k = 0; k < 4; ++k)
            text(i + k, t[k]);
    }
    // A counted list from line i; returns the line after it.
    int liste(int i, QStringList &l)
    {
        if (schreiben) {
            setzen(i, QString::number(l.size()));
            for (int k = 0; k < l.size(); ++k)
                text(i + 1 + k, l[k]);
            return i + 1 + static_cast<int>(l.size());
        }
        // A negative or unreadable count is taken as an empty list.
        const qint64 c = std::max<qint64>(0, ganzOderNull(i));
        // Tested before the loop and in 64 bits, so a huge count can neither overflow the sum nor
        // start a long run; the old list is still intact here.
        if (i + 1 + c > z.size())
            throw TDateiFehler{Unvollstaendig};
        l.clear();
        for (int k = 0; k < c; ++k)
            l << zeile(i + 1 + k);
        return i + 1 + static_cast<int>(c);
    }
};

// Throws per set for the written throw lists, for example 15 + 15 = 30; the limit keeps odd
// settings within 0 to 100.
int wurfAnzahl(const TWettkDef &w) { return std::clamp(w.Wurf1 + w.Wurf2, 0, 100); }

// --- shared blocks

void ergebnisblock(TFelder &f, int b, TErgebnisDef &e, int wuerfe)
{
    // Takes 35 lines: seven for the whole result, then seven for each of the four sets. Set 2
    // starts at b + 14, and the throw list of set 4 is b + 34.
    f.fix(b, e.VolleText, 3);
    f.fix(b + 1, e.AbrText, 3);
    f.fix(b + 2, e.FehlerText, 3);
    f.fix(b + 3, e.WurfText, 3);
    f.fix(b + 4, e.BonusText, 2);
    f.dezimal(b + 5, e.SaP);
    f.dezimal(b + 6, e.MaP);
    for (int s = 1; s <= 4; ++s) {
        const int l = b + 7 + 7 * (s - 1);
        TSatzDef &satz = e.Satz[s];
        f.zahl(l, satz.Bahn, Wertebereich::Bahn);
        f.fix(l + 1, satz.VolleText, 3);
        f.fix(l + 2, satz.AbrText, 3);
        f.fix(l + 3, satz.FehlerText, 3);
        f.fix(l + 4, satz.WurfText, 3);
        f.dezimal(l + 5, satz.SaP);
        f.wurfliste(l + 6, satz, wuerfe);
    }
}

// Personal data d = 0..17 of a player or starter block.
void personalien(TFelder &f, int b, const TWettkDef &w, TSpielerDef &s)
{
    // Three name lines and the fifteen fields of the array below make 18 lines; the order of the
    // array is the order in the file.
    f.text(b, s.Anrede);
    f.text(b + 1, s.Vorname);
    f.text(b + 2, s.Name);
    // The composed name is not stored, so it is built as soon as its parts are read.
    if (!f.schreiben)
        SpielernameBilden(w, s);
    QString *felder[] = {&s.Strasse, &s.Plz, &s.Ort, &s.Land, &s.Tel, &s.Mobil, &s.Fax, &s.Email,
                         &s.Nation, &s.Gruppe, &s.MannschaftName, &s.Verein, &s.Verband, &s.Passnr,
                         &s.Gebdatum};
    int d = 3;
    for (QString *t : felder)
        f.text(b + d++, *t);
}

// The run lines of a player or starter (team game d = 20..28, starter d = 25..33).
void spielstand(TFelder &f, int b, TSpielerDef &s)
{
    f.fix(b, s.Startfolgetext, 2);
    f.flag(b + 1, s.Eingewechselt);
    f.flag(b + 2, s.Fertig);
    f.zahl(b + 3, s.Ersatz, Wertebereich::Starterindex);
    f.zahl(b + 4, s.Ersetzt, Wertebereich::Starterindex);
    f.flag(b + 5, s.Wertung);
    f.zahl(b + 6, s.AktSatzNr);
    // When writing, this is not the slot's own value: the callers have put the remaining throw
    // time from restzeit into their copy.
    f.zahl(b + 7, s.Zustand);
    f.zahl(b + 8, s.Stammspieler, Wertebereich::Starterindex);
}

void infozeilen(TFelder &f, int b, TWettkDef &w)
{
    for (int k = 1; k <= 14; ++k)
        f.text(b + k - 1, w.Infozeilen[k]);
}

void schiedsrichter(TFelder &f, int b, TWettkDef &w)
{
    f.text(b, w.Schiedsrichter.VornameName);
    f.text(b + 1, w.Schiedsrichter.Nummer);
    f.text(b + 2, w.Schiedsrichter.Landesverband);
}

void wurfwahl(TFelder &f, int b, TWettkDef &w)
{
    // One line with four numbers, such as "1,15,2,15" for 15 throws each; wurfAnzahl adds the
    // second and the fourth.
    f.zahlen(b, {{&w.Wurfwahl1, Wertebereich::Wurfwahl}, {&w.Wurf1, Wertebereich::Wuerfe},
                 {&w.Wurfwahl2, Wertebereich::Wurfwahl}, {&w.Wurf2, Wertebereich::Wuerfe}});
}

// Checks, game day, throws and sets (team game 22-29, competition 19-26).
void spielregeln(TFelder &f, int b, TWettkDef &w)
{
    f.flag(b, w.MitWurfzeit);
    f.flag(b + 1, w.Uebertragung);
    f.flag(b + 2, w.Durchlauf);
    f.text(b + 3, w.Spieltag);
    // Takes the single line b + 4, although it fills four fields.
    wurfwahl(f, b + 4, w);
    f.leer(b + 5);
    f.zahl(b + 6, w.Wurfzeit, Wertebereich::Wurfzeit);
    f.zahl(b + 7, w.SaetzeProWechsel, Wertebereich::SaetzeProWechsel);
}

void namenanzeige(TFelder &f, int b, TWettkDef &w)
{
    f.flag(b, w.NamenanzAktualisieren);
    f.flag(b + 1, w.NamenOn);
    f.text(b + 2, w.Namenanzeige.Werbetext);
    f.flag(b + 3, w.Namenanzeige.Werbung);
    // Nine switches share this line, so the block ends at b + 4; their order is part of the
    // format.
    f.flags(b + 4, {&w.NaProbeOn, &w.NaSaPOn, &w.NaMaNameOn, &w.NaMaErgOn, &w.NaVorWechsel, &w.NaSaPWechsel,
                    &w.NaMaNameWechsel, &w.NaMaErgWechsel, &w.MaNameErgWechsel});
}

// Mail, FTP, database and web lines from EmailVon on (team game 41-59, competition 47-65).
void versand(TFelder &f, int b, TWettkDef &w)
{
    f.text(b, w.EmailVon);
    f.text(b + 1, w.EmailAbsender);
    f.text(b + 2, w.EmailAn);
    f.text(b + 3, w.EmailListe);
    f.text(b + 4, w.FtpHost);
    f.zahl(b + 5, w.FtpPort, Wertebereich::Port);
    f.text(b + 6, w.FtpBenutzer);
    f.kennwort(b + 7, w.FtpPasswort);
    f.text(b + 8, w.MySQLHost);
    f.text(b + 9, w.MySQLDatenbank);
    f.text(b + 10, w.MySQLBenutzer);
    f.kennwort(b + 11, w.MySQLPasswort);
    f.text(b + 12, w.WebUpdatePfad);
    f.zahl(b + 13, w.WebUpdate, Wertebereich::Aktualisierung);
    f.zahl(b + 14, w.WebUpdateArt, Wertebereich::WebUpdateArt);
    f.text(b + 15, w.WebUpdateAdresse);
    f.text(b + 16, w.WebberichtPfad);
    f.zahl(b + 17, w.WebberichtArt, Wertebereich::WebberichtArt);
    f.text(b + 18, w.WebberichtDatei);
}

// The switches of the large display (from b), monitors and info display; `tabellen` adds
// the fonts and column lists of tables 3 to 5.
void anzeigeschalter(TFelder &f, int b, TWettkDef &w, bool tabellen);

void tabellen(TFelder &f, int b, TAnzeigeDef &a)
{
    // Seven lines: four for the fonts of table 3, then one column list for each of the tables 3 to
    // 5.
    TGridAnzeigeDef &t3 = a.Tabelle(3);
    f.text(b, t3.KopfSchrift.Name);
    f.zahl(b + 1, t3.KopfSchrift.Groesse, Wertebereich::Schriftgroesse);
    f.text(b + 2, t3.ZellSchrift.Name);
    f.zahl(b + 3, t3.ZellSchrift.Groesse, Wertebereich::Schriftgroesse);
    // The file holds the fonts once; tables 4 and 5 take them over when reading. What they had of
    // their own is not saved.
    if (!f.schreiben)
        for (int n = 4; n <= 5; ++n) {
            a.Tabelle(n).KopfSchrift.Name = t3.KopfSchrift.Name;
            a.Tabelle(n).KopfSchrift.Groesse = t3.KopfSchrift.Groesse;
            a.Tabelle(n).ZellSchrift.Name = t3.ZellSchrift.Name;
            a.Tabelle(n).ZellSchrift.Groesse = t3.ZellSchrift.Groesse;
        }
    for (int n = 3; n <= 5; ++n)
        f.spalten(b + 4 + n - 3, a.Tabelle(n));
}

void anzeigeschalter(TFelder &f, int b, TWettkDef &w, bool mitTabellen)
{
    const int t = mitTabellen ? 7 : 0;
    // The active state is saved, but loading sets the option and leaves the active field alone;
    // monitor and info display do the same.
    f.flagAnders(b, w.GrossanzAktiv, w.GrossanzOption);
    f.zahl(b + 1, w.Grossanzeige.Art, Wertebereich::Grossanzeigen);
    f.text(b + 2, w.Grossanzeige.Werbetext);
    f.flag(b + 3, w.Grossanzeige.Werbung);
    if (mitTabellen)
        tabellen(f, b + 4, w.Grossanzeige);
    const int m = b + 4 + t;
    f.flagAnders(m, w.MonitorAktiv, w.MonitorOption);
    f.text(m + 1, w.Monitoranzeige.Werbetext);
    f.flag(m + 2, w.Monitoranzeige.Werbung);
    f.flag(m + 3, w.Monitoranzeige.ErgebnisOn);
    const int i = m + 4;
    f.flagAnders(i, w.InfoanzAktiv, w.InfoanzOption);
    f.zahl(i + 1, w.Infoanzeige.Art, Wertebereich::Infoanzeigen);
    f.text(i + 2, w.Infoanzeige.Werbetext);
    f.flag(i + 3, w.Infoanzeige.Werbung);
    if (mitTabellen)
        tabellen(f, i + 4, w.Infoanzeige);
    const int d = i + 4 + t;
    f.flag(d, w.DrWurfblatt);
    f.flag(d + 1, w.DrZweiBahnen);
    f.flag(d + 2, w.DrZentral);
    f.flag(d + 3, w.DrSparmodus);
    f.flag(d + 4, w.DrKopf);
    f.flag(d + 5, w.DrFuss);
    f.flag(d + 6, w.Punkteanzeige);
    f.leer(d + 7);
    f.flag(d + 8, w.Satzergebnis);
    f.text(d + 9, w.Formulargruppe);
}

// --- team game

void spielKopf(TFelder &f, TWettkDef &w)
{
    f.text(1, w.Kurzname);
    f.text(2, w.Spielnummer);
    f.fix(3, w.Spielart, 20);
    f.text(4, w.Verband);
    f.text(5, w.Bezirk);
    f.text(6, w.Club);
    f.zeitpunkt(7, w.Datum, true);
    f.text(8, w.Klasse);
    f.text(9, w.Gruppe);
    f.text(10, w.Heim()->Name);
    f.text(11, w.Gast()->Name);
    schiedsrichter(f, 12, w);
    f.fix(15, w.Text1, 80);
    f.fix(16, w.Text2, 80);
    f.text(17, w.Wurfvorwahl);
    f.zahl(18, w.SpielerJeMannschaft, Wertebereich::SpielerJeMannschaft);
    f.text(19, w.Probe);
    f.text(20, w.Bahnen);
    f.zahl(21, w.Bahnwahl, Wertebereich::Bahnkoordination);
    spielregeln(f, 22, w);
    f.zahl(30, w.Saetze, Wertebereich::Satzart);
    f.flag(31, w.SatzpunkteOption2);
    f.flag(32, w.Satzpunkte);
    f.flag(33, w.SVictory1Spiel);
    f.flag(34, w.SVictory2Spiele);
    f.zahl(35, w.Zusatzwert1, Wertebereich::SuddenVictoryWuerfe);
    f.flag(36, w.AutomBahnw);
    f.zahl(37, w.TimeoutBahnw, Wertebereich::Bahnwechselwarten);
    f.flag(38, w.WurffehlerBahnw);
    f.text(39, w.FaxAn);
    f.text(40, w.Spielleiter.Kurzname);
    versand(f, 41, w);
    f.zahl(60, w.WebergebnisArt, Wertebereich::WebergebnisArt);
    f.text(61, w.WebergebnisAdresse);
    f.text(62, w.WebergebnisListe);
    f.text(63, w.WebergebnisSeite);
    f.zahl(64, w.WebspielArt, Wertebereich::WebspielArt);
    f.text(65, w.WebspielAdresse);
    f.text(66, w.WebspielListe);
    f.leer(67);
    f.leer(68);
    f.zahl(69, w.LivetickerUpdate, Wertebereich::Aktualisierung);
    f.zahl(70, w.LigawebUpdateMode);
    f.flag(71, w.MannschanzAktualisieren);
    f.flag(72, w.MannschZusch);
    namenanzeige(f, 73, w);
    f.flags(78, {&w.MaPErg, &w.MaPErgWechsel});
    anzeigeschalter(f, 79, w, false);
    f.text(101, w.Heim()->Mannschaftsfuehrer);
    f.text(102, w.Gast()->Mannschaftsfuehrer);
    // Reserved lines up to the results, which start at 115.
    for (int i = 103; i <= 114; ++i)
        f.leer(i);
}

void spielMannschaft(TFelder &f, int b, TMannschaftDef &m)
{
    // Seventeen lines per team: home from 118 to 134, guests from 135 to 151. The numbers are kept
    // as text here; mannschaftZahlen makes values of them later.
    f.fix(b, m.VolleText, 4);
    f.fix(b + 1, m.AbrText, 4);
    f.fix(b + 2, m.FehlerText, 4);
    f.fix(b + 3, m.TotalText, 4);
    f.fix(b + 4, m.WurfText, 4);
    f.fix(b + 5, m.VorTotal, 4);
    f.dezimal(b + 6, m.VorSaP);
    f.dezimal(b + 7, m.VorMaP);
    f.dezimal(b + 8, m.VorTaP);
    f.bemerkungen(b + 9, m.Texte);
    f.zahl(b + 13, m.Flags1);
    f.flag(b + 14, m.SchiedsrichterOk);
    // A stored 0 keeps the new slot's substitutes.
    qint32 e1 = m.Ersatz1, e2 = m.Ersatz2;
    f.zahl(b + 15, e1, Wertebereich::Starterindex);
    f.zahl(b + 16, e2, Wertebereich::Starterindex);
    if (e1 > 0)
        m.Ersatz1 = e1;
    if (e2 > 0)
        m.Ersatz2 = e2;
}

void spielErgebnisse(TFelder &f, TWettkDef &w)
{
    TMannschaftDef &heim = *w.Heim();
    TMannschaftDef &gast = *w.Gast();
    f.zeitpunkt(115, w.Spielbeginn, false);
    f.zeitpunkt(116, w.Spielende, false);
    f.flags(117, {&w.BahnenOk, &w.PaesseOk, &w.Verletzungen, &heim.Verwarnungen, &gast.Verwarnungen,
                  &heim.Protest, &gast.Protest, &w.Anlagen, &w.Sonstiges});
    spielMannschaft(f, 118, heim);
    spielMannschaft(f, 135, gast);
    f.zahl(152, w.Durchgang);
    f.flag(153, w.Endstart2);
    f.flag(154, w.ListenOption);
}

// Players count from k = 1, so 104 lies one block before the first player.
int spielerZeile(int k) { return 104 + SpielerBlock * k; }

void spielSpieler(TFelder &f, int k, TWettkDef &w, TSpielerDef &s)
{
    const int b = spielerZeile(k);
    personalien(f, b, w, s);
    f.text(b + 18, s.LetztesSpiel);
    f.zahl(b + 19, s.LetzterPlatz);
    // The personal data up to b + 19 are read in any case. Leaving early shifts nothing, since the
    // next player's position is computed from k.
    if (!f.erg)
        return;
    spielstand(f, b + 20, s);
    f.leer(b + 29);
    // A team player has one result in the file, that of the active block; a starter of a
    // competition has both.
    ergebnisblock(f, b + 30, s.AktiverBlock(), wurfAnzahl(w));
}

// --- recomputation after reading

QByteArray rechts(int wert, int breite)
{
    // 87 in width 4 becomes "  87"; 0 gives an empty text.
    return wert > 0 ? QByteArray::number(wert).rightJustified(breite, ' ') : QByteArray();
}

void blockNeuBerechnen(TErgebnisDef &e)
{
    // The file stores texts, so the numbers are taken from their digits. The total is not stored
    // for players: 95 + 44 gives 139 and the text " 139". The sets below work the same way with
    // width 3.
    e.Volle = NurZiffernNachZahl(e.VolleText.text());
    e.Abr = NurZiffernNachZahl(e.AbrText.text());
    e.Fehler = NurZiffernNachZahl(e.FehlerText.text());
    e.Wurf = NurZiffernNachZahl(e.WurfText.text());
    e.Bonus = NurZiffernNachZahl(e.BonusText.text());
    e.Total = static_cast<quint16>(e.Volle + e.Abr);
    e.TotalText.setText(QString::fromLatin1(rechts(e.Total, 4)));
    for (int n = 1; n <= 4; ++n) {
        TSatzDef &s = e.Satz[n];
        s.Volle = NurZiffernNachZahl(s.VolleText.text());
        s.Abr = NurZiffernNachZahl(s.AbrText.text());
        s.Fehler = NurZiffernNachZahl(s.FehlerText.text());
        s.Wurf = NurZiffernNachZahl(s.WurfText.text());
        s.Total = static_cast<quint16>(s.Volle + s.Abr);
        s.TotalText.setText(QString::fromLatin1(rechts(s.Total, 3)));
    }
}

// Other values become 0, so a set number from the file cannot point outside the four sets.
int gueltigerSatz(int satz) { return satz >= 1 && satz <= 4 ? satz : 0; }

void spielerNeuBerechnen(TSpielerDef &s)
{
    // Needs the text fields of ergebnisblock, so it runs after spielSpieler.
    blockNeuBerechnen(s.AktiverBlock());
    s.StartfolgeNr = static_cast<quint8>(VerwarnungenZaehlen(s.Startfolgetext.text()));
    (s.AktErgebnis == 2 ? s.AktSatz2 : s.AktSatz1) = gueltigerSatz(s.AktSatzNr);
    // Numbers 1 to 10 are the home team. The number belongs to the slot's record and is not read
    // from the file.
    s.Heimspieler = s.Nummer >= 1 && s.Nummer <= 10 ? 1 : 0;
}

void mannschaftZahlen(TMannschaftDef &m)
{
    m.Volle = NurZiffernNachZahl(m.VolleText.text());
    m.Abr = NurZiffernNachZahl(m.AbrText.text());
    m.Fehler = NurZiffernNachZahl(m.FehlerText.text());
    m.Total = NurZiffernNachZahl(m.TotalText.text());
    m.Wurf = NurZiffernNachZahl(m.WurfText.text());
}

void differenzSetzen(TMannschaftDef &vorn, TMannschaftDef &hinten, int d)
{
    // The team in front gets the difference, the other one 0: 3250 against 3210 gives 40 and 0.
    vorn.Wert4 = static_cast<quint16>(d);
    vorn.Wert4Text.setText(QString::fromLatin1(ZahlMitNullenPuffer(d, 4)));
    hinten.Wert4 = 0;
    hinten.Wert4Text.setText(QStringLiteral("0000"));
}

void mannschaftenNeuBerechnen(TWettkDef &w)
{
    TMannschaftDef &heim = *w.Heim();
    TMannschaftDef &gast = *w.Gast();
    // Both totals must be there before the difference is formed.
    mannschaftZahlen(heim);
    mannschaftZahlen(gast);
    const int d = heim.Total - gast.Total;
    // A tie takes the second branch with 0, so both teams get 0; the value passed on is never
    // negative.
    if (d > 0)
        differenzSetzen(heim, gast, d);
    else
        differenzSetzen(gast, heim, -d);
}

// Follow-ups of the club and the mail recipient.
void nachLesen(TWettkDef &w)
{
    // Runs after the head is read, because it needs Club and EmailAn from it.
    w.ClubKopie = w.Club;
    QString adressen, betreff;
    // A failed lookup may leave half a result, so both texts are emptied; the subject then falls
    // back to the default.
    if (!EnginePorts().upload->AdressbuchEintrag(w.EmailAn, adressen, betreff))
        adressen.clear(), betreff.clear();
    w.EmailAdresse = adressen;
    w.EmailBetreff = betreff.isEmpty() ? VorwEmailBetreff : betreff;
}

// --- individual competition

int starterZeile(int i) { return WettkampfKopfZeilen + StarterBlock * (i - 1); }
// The teams come after the n starters, so their place depends on the starter count in the head.
// Called with the number of teams plus one it gives the first line after them, where the name
// lists begin.
int mannschaftZeile(int n, int j) { return WettkampfKopfZeilen + StarterBlock * n + MannschaftBlock * (j - 1); }

TWertungsart wertungAusSpielart(const QString &spielart)
{
    // The kind of play is compared literally; a text not listed here counts as individual scoring.
    if (spielart == QStringLiteral("Paarkegeln"))
        return TWertungsart::Paarkegeln;
    if (spielart == QStringLiteral("Mannschaft"))
        return TWertungsart::Mannschaft;
    if (spielart == QStringLiteral("direkter Vergleich"))
        return TWertungsart::DirekterVergleich;
    return TWertungsart::Einzel;
}

void wettkampfKopf(TFelder &f, TWettkDef &w)
{
    f.text(1, w.Kurzname);
    f.text(2, w.Spielnummer);
    f.text(3, w.Bezeichnung);
    f.text(4, w.Verband);
    f.text(5, w.Bezirk);
    f.text(6, w.Club);
    if (f.erg)
        f.zeitpunkt(7, w.Datum, true);
    else
        w.Datum = delphitime::fromDate(Uhr::heute());
    f.text(8, w.Gruppe);
    f.fix(9, w.Spielart, 20);
    schiedsrichter(f, 10, w);
    f.fix(13, w.Text1, 80);
    f.fix(14, w.Text2, 80);
    f.text(15, w.Wurfvorwahl);
    f.zahl(16, w.Startart, Wertebereich::Startart);
    f.text(17, w.Probe);
    f.text(18, w.Bahnen);
    spielregeln(f, 19, w);
    f.flag(27, w.AutomBahnw);
    f.zahl(28, w.TimeoutBahnw, Wertebereich::Bahnwechselwarten);
    f.flag(29, w.WurffehlerBahnw);
    f.leer(30);
    f.leer(31);
    f.flag(32, w.Zusatzflag1);
    f.zahl(33, w.Zusatzwert2, Wertebereich::SuddenVictoryWuerfe);
    f.flag(34, w.SVictoryErgebnis);
    f.flag(35, w.Zusatzflag2);
    f.flag(36, w.Zusatzflag3);
    f.zahl(37, w.Zusatzwert3, Wertebereich::SuddenVictoryWuerfe);
    f.flag(38, w.Listenflag);
    f.zahl(39, w.QualiSpieler);
    f.zahl(40, w.QualiErgebnis);
    // For a final start the stored value is skipped; wettkampfLesen sets EndstartAktiv to 1
    // itself.
    if (f.erg && !f.endstart)
        f.flag(41, w.EndstartAktiv);
    f.zahl(42, w.StarterErsterSichtbar, Wertebereich::Starterindex);
    // This count and that of the teams decide where the blocks lie. EinzelwettbewerbPruefen checks
    // both before anything is read with them.
    f.zahl(43, w.StarterAnzahl, Wertebereich::Starterindex);
    f.zahl(44, w.MannschaftSpieler, Wertebereich::SpielerJeMannschaft);
    f.zahl(45, w.MannschaftAnzahl, TWertebereich{0, MaxMannschaften});
    f.text(46, w.FaxAn);
    versand(f, 47, w);
    f.zahl(66, w.LivetickerUpdate, Wertebereich::Aktualisierung);
    f.flag(67, w.MannschanzAktualisieren);
    f.flag(68, w.MannschZusch);
    namenanzeige(f, 69, w);
    anzeigeschalter(f, 74, w, true);
    f.text(110, w.Spielleiter.Kurzname);
    f.leer(111);
    // The state of the run is not taken over for a final start, which begins with the slot's fresh
    // values.
    if (f.erg && !f.endstart) {
        f.zeitpunkt(112, w.Spielbeginn, false);
        f.zeitpunkt(113, w.Spielende, false);
        f.zahl(114, w.StarterVon, Wertebereich::Starterindex);
        f.zahl(115, w.Durchgang);
        f.flag(116, w.Endstart2);
    }
}

void starterBlock(TFelder &f, int i, TWettkDef &w, TSpielerDef &s)
{
    const int b = starterZeile(i);
    // Personal data and start details, up to b + 22, are read without results too; the rest of the
    // block describes the run.
    personalien(f, b, w, s);
    f.startfolge(b + 18, s.Startfolge);
    f.flag(b + 19, s.Startbereit);
    f.flag(b + 20, s.Startgebuehr);
    f.flag(b + 21, s.StartzeitGeaendert);
    // A time of day only: a date on this line is refused.
    f.zeitpunkt(b + 22, s.Startzeit, false, true);
    if (!f.erg)
        return;
    f.flag(b + 23, s.Qualifiziert);
    f.zahl(b + 24, s.Platz, Wertebereich::Starterindex);
    spielstand(f, b + 25, s);
    // Each result block has 35 lines, so the second one starts at b + 69.
    ergebnisblock(f, b + 34, s.Ergebnis1, wurfAnzahl(w));
    ergebnisblock(f, b + 69, s.Ergebnis2, wurfAnzahl(w));
}

void mannschaftBlock(TFelder &f, int b, TMannschaftDef &m)
{
    f.zahl(b, m.Platz);
    f.text(b + 1, m.Name);
    // Text2 has no line of its own and follows the name when reading.
    if (!f.schreiben)
        m.Text2 = m.Name;
    f.text(b + 2, m.Gruppe);
    f.text(b + 3, m.Nation);
    if (f.schreiben)
        f.zahl(b + 4, m.Spieler);
    else
        m.Spieler = static_cast<qint32>(f.ganzOderNull(b + 4, Wertebereich::SpielerJeMannschaft));
    f.bemerkungen(b + 5, m.Texte);
    f.flag(b + 9, m.BahnenOk);
    f.flag(b + 10, m.PaesseOk);
    f.flag(b + 11, m.Verwarnungen);
    f.flag(b + 12, m.Verletzungen);
    f.flag(b + 13, m.Protest);
    f.flag(b + 14, m.Anlagen);
    f.flag(b + 15, m.Flags5);
    f.fix(b + 16, m.VolleText, 4);
    f.fix(b + 17, m.AbrText, 4);
    f.fix(b + 18, m.FehlerText, 4);
    f.fix(b + 19, m.TotalText, 4);
    f.fix(b + 20, m.WurfText, 4);
    f.zahl(b + 21, m.Flags1);
    f.zahl(b + 22, m.Ersatz1, Wertebereich::Starterindex);
    f.zahl(b + 23, m.Ersatz2, Wertebereich::Starterindex);
}

void startfolgeLeeren(TSpielerDef &s) { s.Startfolge.fill(0); }

void starterNachLesen(TFelder &f, TWettkDef &w, TSpielerDef &s)
{
    if (f.erg) {
        // Only after the whole starter block is read, since the numbers come from its texts.
        blockNeuBerechnen(s.Ergebnis1);
        blockNeuBerechnen(s.Ergebnis2);
        s.AktSatz1 = s.AktSatz2 = gueltigerSatz(s.AktSatzNr);
        s.StartfolgeNr = static_cast<quint8>(VerwarnungenZaehlen(s.Startfolgetext.text()));
    }
    s.AktErgebnis = 1;
    // Either the caller asks for the final, or the file was saved while the final was already
    // active.
    const bool endstartSpielen = f.endstart || (f.erg && w.EndstartAktiv);
    // Just a newly started final clears these marks; a saved one goes on with those of the file.
    if (f.endstart) {
        s.Eingewechselt = 0;
        s.Fertig = 0;
    }
    if (endstartSpielen) {
        s.AktErgebnis = 2;
        // In the final the qualification decides who may start; the others also lose their lane
        // order.
        s.Startbereit = s.Qualifiziert;
        if (!s.Startbereit)
            startfolgeLeeren(s);
    }
    // The place has one line per starter and is passed on to the block in use, so AktErgebnis is
    // settled before.
    if (f.erg)
        s.AktiverBlock().Platz = s.Platz;
}

// Reads everything of a team game into w (no window, no slot taken).
void spielLesen(TWettkDef &w, QStringList &zeilen, const TLadeoptionen &o)
{
    TFelder f(zeilen, false, o);
    // Touches the last line, so a short file fails before w is changed.
    f.zeile(SpielZeilen - 1);
    spielKopf(f, w);
    nachLesen(w);
    if (f.erg) {
        spielErgebnisse(f, w);
        // A game whose stored end mark is 0 comes back as stopped.
        if (!w.Endstart2)
            w.Gestoppt = 1;
        mannschaftenNeuBerechnen(w);
    }
    infozeilen(f, 155, w);
    for (int k = 1; k <= 20; ++k) {
        // The pointer is not tested: the list of w must name a record for positions 1 to 20, as a
        // new slot or pruefslot provides.
        TSpielerDef &s = *w.ListenSpieler(k);
        spielSpieler(f, k, w, s);
        if (f.erg)
            spielerNeuBerechnen(s);
    }
    // Set, team and table points are not taken from the file alone but computed anew, once the
    // results of both teams are complete.
    if (f.erg && w.Satzpunkte) {
        SatzpunkteBerechnen(w);
        MannschaftspunkteBerechnen(w);
        TabellenpunkteBerechnen(w);
    }
}

void wettkampfLesen(TWettkDef &w, QStringList &zeilen, const TLadeoptionen &o)
{
    TFelder f(zeilen, false, o);
    // Must come first: the counts, the kind of play and the final mark it reads steer the rest.
    wettkampfKopf(f, w);
    nachLesen(w);
    w.Wertungsart = wertungAusSpielart(w.Spielart.text());
    if (w.Wertungsart == TWertungsart::DirekterVergleich)
        w.Satzpunkte = 1;
    // Stands after the direct comparison on purpose: list mode or a qualification limit switches
    // the set points off again.
    if (w.Listenflag || w.QualiSpieler > 0 || w.QualiErgebnis > 0)
        w.Satzpunkte = 0;
    if (f.endstart)
        w.EndstartAktiv = 1;
    // A new final is neither running nor stopped. A saved run without the end mark is treated as
    // stopped, as in the team game.
    if (f.erg && f.endstart) {
        w.SpielLaeuft = 0;
        w.Gestoppt = 0;
        w.Endstart2 = 0;
    } else if (f.erg && !w.Endstart2) {
        w.Gestoppt = 1;
    }
    infozeilen(f, 117, w);
    // Fixed once for this read, because the block positions below are computed from them.
    const int n = w.StarterAnzahl;
    const int m = w.MannschaftAnzahl;
    for (int i = 1; i <= n; ++i) {
        TSpielerDef &s = *w.ListenSpieler(i);
        starterBlock(f, i, w, s);
        starterNachLesen(f, w, s);
    }
    for (int j = 1; j <= m; ++j)
        mannschaftBlock(f, mannschaftZeile(n, j), *w.ListenMannschaft(j));
    // The four lists have no fixed place; each one starts where the one before it ended, so their
    // order must match the writer's.
    int l = mannschaftZeile(n, m + 1);
    for (QStringList *liste : {&w.ListeGruppe, &w.ListeVerein, &w.ListeVerband, &w.ListeNation})
        l = f.liste(l, *liste);
    // A second pass, since the teams are read after the starters. The starter's team name is
    // searched in the team list; an unknown or missing name gives 0, no team.
    for (int i = 1; i <= n; ++i) {
        TSpielerDef &s = *w.ListenSpieler(i);
        const int pos = MannschaftSuchen(w, s.MannschaftName);
        s.Mannschaft = pos > 0 ? w.Mannschaftsliste[pos] : 0;
    }
    // Needs the assignment made just before.
    MannschaftssummenBerechnen(w);
}

// A slot record to read a file into for checking.
std::unique_ptr<TWettkDef> pruefslot()
{
    auto w = std::make_unique<TWettkDef>();
    // Position i points to record i, so ListenSpieler and ListenMannschaft find a record for each
    // valid position, as the readers expect.
    for (int i = 1; i <= MaxStarter; ++i)
        w->Spielerliste[i] = i;
    for (int j = 1; j <= MaxMannschaften; ++j)
        w->Mannschaftsliste[j] = j;
    return w;
}

// The remaining throw time of player k written with the team game.
qint32 restzeit(const TWettkDef &w, int spielerIndex)
{
    const TSpielerDef &s = w.Spieler[spielerIndex];
    // With throw time per lane, an unfinished player gets the time left on his lane; otherwise, or
    // if he is on no lane, the competition's setting applies.
    if (WurfzeitBahn && !s.Fertig && BahnenAnzahl > 0) {
        // Goes by the address, so the callers must pass the slot itself and not their working
        // copy.
        const int slot = SlotNummer(&w);
        for (int i = 1; i <= std::min<int>(BahnenAnzahl, BahnenMax); ++i)
            if (Bahnen[i].Spieler == spielerIndex && Bahnen[i].Wettk == slot && slot > 0)
                return Bahnen[i].Wurfzeit;
    }
    return w.Wurfzeit;
}

// Forces a count into 0 to max, so damaged counts cannot lead the writers beyond the arrays.
int grenze(int n, int max) { return std::clamp(n, 0, max); }

} // namespace

QStringList MannschaftsspielZeilen(const TWettkDef &w)
{
    // Written from a copy, so that nothing of the slot changes.
    auto k = std::make_unique<TWettkDef>(w);
    // An invalid entry is replaced in the copy, so both teams have a record to write from.
    for (int j = 1; j <= 2; ++j)
        if (k->Mannschaftsliste[j] < 1 || k->Mannschaftsliste[j] > MaxMannschaften)
            k->Mannschaftsliste[j] = j;
    for (int p = 1; p <= 20; ++p) {
        const int idx = k->Spielerliste[p];
        // Positions without a valid player are left out here and written as an empty record below.
        if (idx >= 1 && idx <= MaxStarter)
            k->Spieler[idx].Zustand = restzeit(w, idx);
    }
    QStringList z;
    // Creates the empty lines that setzen fills; a line no layout touches stays empty.
    z.resize(SpielZeilen);
    z[0] = KennungSpiel;
    TFelder f(z, true, {});
    spielKopf(f, *k);
    spielErgebnisse(f, *k);
    infozeilen(f, 155, *k);
    for (int p = 1; p <= 20; ++p) {
        TSpielerDef *s = k->ListenSpieler(p);
        // A missing player still gets his full block from a fresh record, so the file keeps its
        // fixed length.
        TSpielerDef leer;
        spielSpieler(f, p, *k, s ? *s : leer);
    }
    return z;
}

QStringList EinzelwettbewerbZeilen(const TWettkDef &w)
{
    auto k = std::make_unique<TWettkDef>(w);
    const int n = grenze(k->StarterAnzahl, MaxStarter);
    const int m = grenze(k->MannschaftAnzahl, MaxMannschaften);
    // The limited counts go back into the copy, so the numbers in the head agree with the blocks
    // that are written.
    k->StarterAnzahl = n;
    k->MannschaftAnzahl = m;
    for (int i = 1; i <= n; ++i)
        if (TSpielerDef *s = k->ListenSpieler(i)) {
            // Saved files thus carry the current qualification; here it is set in the copy, while
            // EinzelwettbewerbSpeichern does it for the slot.
            QualifikationPruefen(*k, *s);
            s->Zustand = restzeit(w, k->Spielerliste[i]);
        }
    const QStringList *listen[] = {&k->ListeGruppe, &k->ListeVerein, &k->ListeVerband, &k->ListeNation};
    // The lists add a count line each and their entries: with 2, 0, 1 and 3 names that is 4 + 6 =
    // 10 lines.
    int gesamt = mannschaftZeile(n, m + 1);
    for (const QStringList *l : listen)
        gesamt += 1 + static_cast<int>(l->size());
    QStringList z;
    z.resize(gesamt);
    z[0] = KennungWettkampf;
    TFelder f(z, true, {});
    wettkampfKopf(f, *k);
    infozeilen(f, 117, *k);
    for (int i = 1; i <= n; ++i) {
        TSpielerDef *s = k->ListenSpieler(i);
        // As in the team game, gaps are filled with fresh records so that the blocks stay in
        // place.
        TSpielerDef leer;
        starterBlock(f, i, *k, s ? *s : leer);
    }
    for (int j = 1; j <= m; ++j) {
        TMannschaftDef *t = k->ListenMannschaft(j);
        TMannschaftDef leer;
        mannschaftBlock(f, mannschaftZeile(n, j), t ? *t : leer);
    }
    int l = mannschaftZeile(n, m + 1);
    for (QStringList *liste : {&k->ListeGruppe, &k->ListeVerein, &k->ListeVerband, &k->ListeNation})
        l = f.liste(l, *liste);
    return z;
}

QString MannschaftsspielPruefen(const QStringList &zeilen, const TLadeoptionen &o)
{
    // Returns an empty text when the file can be read, else the message. This early test can name
    // how many lines are there; spielLesen could only say that some are missing.
    if (zeilen.size() < SpielZeilen)
        return QStringLiteral("Die Wettkampfdatei ist unvollständig: %1 von %2 Zeilen.")
            .arg(zeilen.size()).arg(SpielZeilen);
    // Reads with the same function as the real load, so both accept the same files; the record is
    // dropped afterwards.
    auto w = pruefslot();
    QStringList kopie = zeilen;
    try {
        spielLesen(*w, kopie, o);
    } catch (const TDateiFehler &e) {
        return e.meldung;
    }
    return QString();
}

QString EinzelwettbewerbPruefen(const QStringList &zeilen, const TLadeoptionen &o, int spielerMax)
{
    // The counts stand in the head, so the head must be complete before they can be used.
    if (zeilen.size() < WettkampfKopfZeilen)
        return Unvollstaendig;
    QStringList kopie = zeilen;
    TFelder f(kopie, false, o);
    auto w = pruefslot();
    try {
        // Read separately and checked before the full read, which uses them as loop limits for the
        // records.
        const qint64 n = f.ganz(43);
        const qint64 m = f.ganz(45);
        // The caller's limit for new slots, but never more than the record can hold.
        const int max = std::clamp(spielerMax, 0, MaxStarter);
        if (n < 0 || n > max)
            return QStringLiteral("Die Wettkampfdatei enthält %1 Starter, möglich sind höchstens %2.").arg(n).arg(max);
        if (m < 0 || m > MaxMannschaften)
            return QStringLiteral("Die Wettkampfdatei enthält %1 Mannschaften, möglich sind höchstens %2.")
                .arg(m).arg(MaxMannschaften);
        // Each of the four lists needs at least its count line. The entries are checked by liste,
        // which knows their number.
        if (mannschaftZeile(static_cast<int>(n), static_cast<int>(m) + 1) + 4 > zeilen.size())
            return Unvollstaendig;
        wettkampfLesen(*w, kopie, o);
    } catch (const TDateiFehler &e) {
        return e.meldung;
    }
    return QString();
}

namespace {
void spielleiterSuchen(TWettkDef &w)
{
    // Called by the two load functions but not by the checks, so a mere check does not start this
    // search.
    const QString nummer = w.Spielleiter.Kurzname;
    if (nummer.isEmpty())
        return;
    try {
        SpielleiterSuche->Suchen(nummer, w);
    } catch (const std::exception &) {
        // the number stays; the record keeps what the file gave
    }
}
} // namespace

void MannschaftsspielLesen(TWettkDef &w, const QStringList &zeilen, const TLadeoptionen &o)
{
    QStringList kopie = zeilen;
    // Throws TDateiFehler at a bad line and then leaves w partly filled, so the lines should have
    // passed MannschaftsspielPruefen with the same options.
    spielLesen(w, kopie, o);
    spielleiterSuchen(w);
}

void EinzelwettbewerbLesen(TWettkDef &w, const QStringList &zeilen, const TLadeoptionen &o)
{
    QStringList kopie = zeilen;
    // Has the same precondition with EinzelwettbewerbPruefen, which also limits the counts used
    // here.
    wettkampfLesen(w, kopie, o);
    spielleiterSuchen(w);
}

QStringList ZeilenDekodieren(const QByteArray &bytes)
{
    QStringList z;
    // Splits at CR, LF or both together. "A\r\nB" and "A\nB" give two lines, "A\n\nB" three with
    // an empty one between.
    const QString t = cp1252::decode(bytes);
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        z << t.mid(anfang, i - anfang);
        // The LF of a pair belongs to the same break and must not start an empty line.
        if (c == QLatin1Char('\r') && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    // Adds a last line without a break; after a closing break nothing follows, so no extra empty
    // line arises.
    if (anfang < t.size())
        z << t.mid(anfang);
    return z;
}

QByteArray ZeilenKodieren(const QStringList &zeilen)
{
    QByteArray b;
    for (const QString &z : zeilen) {
        b += cp1252::encode(z);
        // The last line gets its break too, so an empty last line is still counted when the file
        // is read back.
        b += "\r\n";
    }
    return b;
}

bool ZeilenLesen(const QString &datei, QStringList &zeilen, QString *fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        // The message is optional; on failure the caller's lines stay unchanged.
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(datei);
        return false;
    }
    zeilen = ZeilenDekodieren(f.readAll());
    return true;
}

bool ZeilenSchreiben(const QString &datei, const QStringList &zeilen, QString *fehler)
{
    // Replaced only once the whole file is written.
    return DateiSchreiben(datei, ZeilenKodieren(zeilen), fehler);
}

} // namespace wkf

QString WettkampfDateiArt(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // One line is enough to tell the kind. An empty file gives an empty text, the same answer as
    // one that cannot be opened.
    const QStringList z = wkf::ZeilenDekodieren(f.readLine());
    return z.value(0);
}

namespace {

bool speichern(const QString &datei, QStringList (*zeilen)(const TWettkDef &))
{
    // Works on the current competition; the function passed in chooses the layout. Without a
    // competition it returns false and shows nothing.
    const TWettkDef *w = AktWettk();
    if (!w)
        return false;
    QString fehler;
    if (!wkf::ZeilenSchreiben(datei, zeilen(*w), &fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    return true;
}

// Without a usable setting 100 starters are assumed; the result stays between 1 and MaxStarter.
int neueSpielerMax() { return std::clamp(SpielerMax > 0 ? SpielerMax : 100, 1, MaxStarter); }

// Reads, checks, and only then takes a slot and fills it.
bool laden(const QString &datei, const QString &kennung, const wkf::TLadeoptionen &o)
{
    // A missing file and, further down, a wrong first line return false without a notice; the
    // other failures up to the check show one.
    if (!QFileInfo::exists(datei))
        return false;
    QStringList zeilen;
    QString fehler;
    if (!wkf::ZeilenLesen(datei, zeilen, &fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    if (zeilen.value(0) != kennung)
        return false;
    const bool spiel = kennung == wkf::KennungSpiel;
    // Still without a slot, so a refused file leaves the running competitions alone.
    fehler = spiel ? wkf::MannschaftsspielPruefen(zeilen, o) : wkf::EinzelwettbewerbPruefen(zeilen, o, neueSpielerMax());
    if (!fehler.isEmpty()) {
        HinweisZeigen(QStringLiteral("Die Datei \"%1\" kann nicht geladen werden.").arg(QFileInfo(datei).fileName()),
                      fehler);
        return false;
    }
    if (!(spiel ? MannschaftsspielNeu() : EinzelwettbewerbNeu()))
        return false;
    // The defaults come before reading: lines that keep the old value, such as an empty password
    // or a substitute of 0, fall back on them.
    WettkampfVorgaben();
    TWettkDef &w = *AktWettk();
    try {
        if (spiel)
            wkf::MannschaftsspielLesen(w, zeilen, o);
        else
            wkf::EinzelwettbewerbLesen(w, zeilen, o);
    } catch (const wkf::TDateiFehler &e) {
        HinweisZeigen(e.meldung);
    }
    // Shown last, so the window opens with the values that were read.
    EnginePorts().ansicht->FensterZeigen(spiel ? TWettkArt::Mannschaftsspiel : TWettkArt::Einzelwettbewerb);
    return true;
}

} // namespace

bool MannschaftsspielSpeichern(const QString &datei) { return speichern(datei, wkf::MannschaftsspielZeilen); }
bool EinzelwettbewerbSpeichern(const QString &datei)
{
    // the qualification test of saving leaves its Qualifiziert and Gesamtplatz in the slot
    if (TWettkDef *w = AktWettk())
        for (int i = 1; i <= std::clamp(w->StarterAnzahl, 0, MaxStarter); ++i)
            if (TSpielerDef *s = w->ListenSpieler(i))
                QualifikationPruefen(*w, *s);
    return speichern(datei, wkf::EinzelwettbewerbZeilen);
}

bool MannschaftsspielLaden(const QString &datei, const wkf::TLadeoptionen &o)
{
    return laden(datei, wkf::KennungSpiel, o);
}

bool EinzelwettbewerbLaden(const QString &datei, const wkf::TLadeoptionen &o)
{
    return laden(datei, wkf::KennungWettkampf, o);
}
