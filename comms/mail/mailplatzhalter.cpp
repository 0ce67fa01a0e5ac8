/*
 * Builds lists of placeholder and value pairs and fills mail bodies and subjects with them.
 * AktuelleMailQuelle gathers the program's current values into a TMailQuelle; MailTextPlatzhalter
 * and MailBetreffPlatzhalter turn that into pairs, and the two replacing functions work through
 * the pairs in list order. A pair with an empty value removes its placeholder, while a placeholder
 * without a pair stays readable in the mail. That difference decides whether a field is appended
 * empty or left out. Body and subject have separate lists, so a field wanted in both must be added
 * to both.
 */
#include "comms/mail/mailplatzhalter.h"

#include "data/anmeldung.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/records_wettk.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Pads to two digits: 7 gives "07", 12 stays "12".
QString zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString kurzesDatum(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
QString flag(int f) { return f ? QStringLiteral("1") : QStringLiteral("0"); }
QString komma(double w) { return PunkteTextKomma(w); }

// Unlike datumZeit it does not drop midnight: a valid 0:00 gives "00:00:00", and only an invalid
// time gives an empty text.
QString langeZeit(double wert)
{
    const QTime t = delphitime::toTime(wert);
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Date, and the time when it is not midnight.
QString datumZeit(double wert)
{
    const QDateTime dt = delphitime::toDateTime(wert);
    if (!dt.isValid())
        return {};
    // A start at 14:30 adds " 14:30:00" to the date; a value of exactly midnight is taken as a
    // date without a time.
    if (dt.time() == QTime(0, 0))
        return kurzesDatum(dt.date());
    return kurzesDatum(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

// The prefix "Spieldatum." gives the placeholder Spieldatum.Tag, an empty prefix plain Tag. An
// invalid date still adds all three parts, with empty values, so that their placeholders vanish
// from the mail.
void datumsteile(TPlatzhalterListe &l, const QString &praefix, const QDate &d)
{
    l.append({"<" + praefix + "Tag>", d.isValid() ? zweistellig(d.day()) : QString()});
    l.append({"<" + praefix + "Monat>", d.isValid() ? zweistellig(d.month()) : QString()});
    l.append({"<" + praefix + "Jahr>", d.isValid() ? QString::number(d.year()) : QString()});
}

void spieldatum(TPlatzhalterListe &l, const TWettkDef &w)
{
    l.append({"<Spieldatum>", datumZeit(w.Datum)});
    const QDate d = delphitime::toDate(w.Datum);
    datumsteile(l, QStringLiteral("Spieldatum."), d);
}

// The home (1) or guest (2) team of the slot; an empty record when none is bound.
const TMannschaftDef &listenMannschaft(const TWettkDef &w, int n)
{
    // Static because a reference to it is handed out.
    static const TMannschaftDef leer;
    const int idx = w.Mannschaftsliste[n];
    // Mannschaftsliste holds 1-based indexes into Mannschaften; 0 or a number above
    // MaxMannschaften means no team and must not reach the array.
    return idx >= 1 && idx <= MaxMannschaften ? w.Mannschaften[idx] : leer;
}

// Adds one side's team figures, then ten players with four sets each. The values of an unbound
// team come from the empty record, yet the players are read from fixed places in w.Spieler and do
// not depend on that binding.
void mannschaft(TPlatzhalterListe &l, const TWettkDef &w, bool heim)
{
    const QString t = heim ? QStringLiteral("<Heimmannschaft.") : QStringLiteral("<Gastmannschaft.");
    const TMannschaftDef &m = listenMannschaft(w, heim ? 1 : 2);
    const auto feld = [&](const char *name, const QString &wert) { l.append({t + QLatin1String(name) + ">", wert}); };
    feld("Name", m.Name);
    feld("Volle", m.VolleText.text());
    feld("Abr", m.AbrText.text());
    feld("Fehler", m.FehlerText.text());
    feld("Gesamt", m.TotalText.text());
    feld("VorstartSaP", komma(m.VorSaP));
    feld("VorstartMaP", komma(m.VorMaP));
    feld("VorstartTaP", komma(m.VorTaP));
    feld("VorstartGesamt", m.VorTotal.text());
    feld("SaP", komma(m.SaP));
    feld("MaP", komma(m.MaP));
    feld("ErgebnisMaP", komma(m.ErgebnisMaP));
    feld("TotalMaP", komma(m.TotalMaP));
    feld("TaP", komma(m.TaP));
    // Several remarks become several paragraphs in the body, since QTextCursor::insertText starts
    // a new block at each line feed.
    feld("Bemerkung", m.Texte.join(QLatin1Char('\n')));
    feld("SchiedsrOk", flag(m.SchiedsrichterOk));
    feld("Mannschaftsführer", m.Mannschaftsfuehrer);
    for (int n = 1; n <= 10; ++n) {
        // Home players sit at 1 to 10, guests at 11 to 20: guest player 3 is Spieler[13].
        const TSpielerDef &s = w.Spieler[heim ? n : n + 10];
        const TErgebnisDef &e = s.AktiverBlock();
        const QString p = t + QStringLiteral("Spieler%1.").arg(n);
        const auto sf = [&](const QString &name, const QString &wert) { l.append({p + name + ">", wert}); };
        // Only players 1 to 6 get points, place and last game. For 7 to 10 no such pair exists, so
        // Spieler7.SaP written in a mail stays there unreplaced.
        const bool stamm = n <= 6;
        sf("Spielername", s.Spielername.text());
        sf("Name", s.Name);
        sf("Vorname", s.Vorname);
        sf("Passnr", s.Passnr);
        sf("Gebdatum", s.Gebdatum);
        sf("Volle", e.VolleText.text());
        sf("Abr", e.AbrText.text());
        sf("Fehler", e.FehlerText.text());
        sf("Gesamt", e.TotalText.text());
        if (stamm) {
            sf("SaP", komma(e.SaP));
            sf("MaP", komma(e.MaP));
            sf("Platz", QString::number(s.PlatzSpiel));
            sf("LetztSpiel", s.LetztesSpiel);
            sf("LetztPlatz", QString::number(s.LetzterPlatz));
        }
        for (int k = 1; k <= 4; ++k) {
            const TSatzDef &satz = e.Satz[k];
            // Guest player 3, set 2 makes names such as Gastmannschaft.Spieler3.Satz2.Volle.
            const QString sp = QStringLiteral("Satz%1.").arg(k);
            sf(sp + "Volle", satz.VolleText.text());
            sf(sp + "Abr", satz.AbrText.text());
            sf(sp + "Fehler", satz.FehlerText.text());
            sf(sp + "Gesamt", satz.TotalText.text());
            if (stamm)
                sf(sp + "SaP", komma(satz.SaP));
        }
    }
}

}  // namespace

// Everything is copied except the game: Wettk only points at the current slot, so the source must
// not outlive that slot, and the lists take its values at the time they are built.
TMailQuelle AktuelleMailQuelle(const QString &mailname)
{
    TMailQuelle q;
    q.Heute = Uhr::heute();
    q.Mailname = mailname;
    q.Adresse = BriefAdresse;
    q.Absender = AktClub;
    q.Wettk = AktWettk();
    q.Anlagenort = Anlagenort();
    q.Anlagenname = Anlagenname();
    return q;
}

TPlatzhalterListe MailTextPlatzhalter(const TMailQuelle &q)
{
    TPlatzhalterListe l;
    l.append({"<Datum>", kurzesDatum(q.Heute)});
    l.append({"<Tag>", zweistellig(q.Heute.day())});
    l.append({"<Monat>", zweistellig(q.Heute.month())});
    l.append({"<Jahr>", QString::number(q.Heute.year())});
    l.append({"<Mailname>", q.Mailname});
    const TAdresseDef &a = q.Adresse;
    l.append({"<Adresse.Adressnr>", a.Adressnr});
    l.append({"<Adresse.Anrede>", a.Anrede});
    l.append({"<Adresse.Titel>", a.Titel});
    l.append({"<Adresse.Vorname>", a.Vorname});
    l.append({"<Adresse.Name>", a.Name});
    l.append({"<Adresse.Strasse>", a.Strasse});
    l.append({"<Adresse.Plz>", a.Plz});
    l.append({"<Adresse.Ort>", a.Ort});
    l.append({"<Adresse.Postfach>", a.Postfach});
    l.append({"<Adresse.Land>", a.Land});
    l.append({"<Adresse.Tel>", a.Tel});
    l.append({"<Adresse.Mobil>", a.Mobil});
    l.append({"<Adresse.Fax>", a.Fax});
    l.append({"<Adresse.Email>", a.Email});
    l.append({"<Adresse.Mailname>", q.Mailname});
    const TClubDef &c = q.Absender;
    l.append({"<Absender.Name1>", c.Name1});
    l.append({"<Absender.Name2>", c.Name2});
    l.append({"<Absender.Strasse>", c.Strasse});
    l.append({"<Absender.Plz>", c.Plz});
    l.append({"<Absender.Ort>", c.Ort});
    l.append({"<Absender.Postfach>", c.Postfach});
    l.append({"<Absender.Land>", c.Land});
    l.append({"<Absender.Tel>", c.Tel});
    l.append({"<Absender.Fax>", c.Fax});
    l.append({"<Absender.Email>", c.Email});
    // The second pair reaches a second use of this placeholder, because each pair replaces one
    // occurrence.
    l.append({"<Adresse.Mailname>", q.Mailname});
    l.append({"<Absender.Web>", c.Web});
    // Without a slot the list ends here, and game placeholders in the text are left standing.
    if (!q.Wettk)
        return l;
    const TWettkDef &w = *q.Wettk;
    l.append({"<Spielort>", q.Anlagenort});
    l.append({"<Bahnanlage>", q.Anlagenname});
    l.append({"<Bezirk>", w.Bezirk});
    l.append({"<Club>", w.Club});
    spieldatum(l, w);
    l.append({"<Spielnr>", w.Spielnummer});
    l.append({"<Spieltag>", w.Spieltag});
    l.append({"<Spielart>", w.Spielart.text()});
    l.append({"<Wettkampf>", w.Bezeichnung});
    l.append({"<Klasse>", w.Klasse});
    l.append({"<Gruppe>", w.Gruppe});
    l.append({"<Formularart>", w.Formularauswahl});
    l.append({"<Spielbeginn>", langeZeit(w.Spielbeginn)});
    l.append({"<Spielende>", langeZeit(w.Spielende)});
    l.append({"<Schiedsrichter.Name>", w.Schiedsrichter.Name});
    l.append({"<Schiedsrichter.Nummer>", w.Schiedsrichter.Nummer});
    l.append({"<Schiedsrichter.Landesverband>", w.Schiedsrichter.Landesverband});
    l.append({"<BahnenOk>", flag(w.BahnenOk)});
    l.append({"<PaesseOk>", flag(w.PaesseOk)});
    l.append({"<Verletzungen>", flag(w.Verletzungen)});
    // warnings and protest are marked per team: either team's mark counts, as on the printed report
    const TMannschaftDef &heim = listenMannschaft(w, 1), &gast = listenMannschaft(w, 2);
    l.append({"<Verwarnungen>", flag(heim.Verwarnungen || gast.Verwarnungen)});
    l.append({"<Protest>", flag(heim.Protest || gast.Protest)});
    l.append({"<Anlagen>", flag(w.Anlagen)});
    mannschaft(l, w, true);
    mannschaft(l, w, false);
    return l;
}

TPlatzhalterListe MailBetreffPlatzhalter(const TMailQuelle &q)
{
    TPlatzhalterListe l;
    l.append({"<Datum>", kurzesDatum(q.Heute)});
    datumsteile(l, QString(), q.Heute);
    l.append({"<Absender.Name1>", q.Absender.Name1});
    l.append({"<Absender.Name2>", q.Absender.Name2});
    if (!q.Wettk)
        return l;
    const TWettkDef &w = *q.Wettk;
    spieldatum(l, w);
    l.append({"<Spieltag>", w.Spieltag});
    l.append({"<Spielnr>", w.Spielnummer});
    l.append({"<Spielart>", w.Spielart.text()});
    l.append({"<Wettkampf>", w.Bezeichnung});
    l.append({"<Klasse>", w.Klasse});
    l.append({"<Gruppe>", w.Gruppe});
    // The same range check as in listenMannschaft, giving an empty name for an unbound team.
    const auto name = [&](int i) {
        const int idx = w.Mannschaftsliste[i];
        return idx >= 1 && idx <= MaxMannschaften ? w.Mannschaften[idx].Name : QString();
    };
    l.append({"<Heimmannschaft.Name>", name(1)});
    l.append({"<Gastmannschaft.Name>", name(2)});
    l.append({"<Formularart>", w.Formularauswahl});
    return l;
}

void PlatzhalterErsetzen(QTextDocument &dokument, const QString &platzhalter, const QString &wert)
{
    if (dokument.isEmpty() || platzhalter.isEmpty())
        return;
    // The search runs within single paragraphs, so a placeholder broken over two is not found;
    // differing formats inside it do not matter.
    QTextCursor c = dokument.find(platzhalter, 0, QTextDocument::FindCaseSensitively);
    if (c.isNull())
        return;
    // The cursor stands behind the match, so this is the format of the closing bracket. insertText
    // then replaces the selected match.
    const QTextCharFormat format = c.charFormat();
    c.insertText(wert, format);
}

void NachrichtPlatzhalterErsetzen(QTextDocument &dokument, const TMailQuelle &q)
{
    for (const auto &[platzhalter, wert] : MailTextPlatzhalter(q))
        PlatzhalterErsetzen(dokument, platzhalter, wert);
}

QString BetreffPlatzhalterErsetzen(const QString &betreff, const TMailQuelle &q)
{
    QString s = betreff;
    // The angle brackets belong to the search text, so the pair Tag cannot hit inside Spieltag or
    // Spieldatum.Tag.
    for (const auto &[platzhalter, wert] : MailBetreffPlatzhalter(q)) {
        const qsizetype i = s.indexOf(platzhalter);
        if (i >= 0)
            s.replace(i, platzhalter.size(), wert);
    }
    return s;
}
