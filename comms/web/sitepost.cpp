/*
 * Turns a team game or an individual competition into form fields and posts them to the live
 * site's scripts. The Sitepost functions only build the fields: full posts carry the head data and
 * every entry, updates a smaller set. TSitePost adds the site's key, chooses the script and waits
 * for each reply in a nested event loop, so its calls return with the result. A full post first
 * sends the game name file and goes on only when the site confirms it. Transport errors leave as
 * TWebFehler.
 */
#include "comms/web/sitepost.h"

#include "data/anmeldung.h"
#include "comms/web/sitebau.h"
#include "comms/web/slotzugriff.h"
#include "comms/web/webauftrag.h"
#include "comms/web/webupload.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Sitepost {

namespace {

using Slotzugriff::Mannschaft;
using Slotzugriff::Spieler;

} // namespace

void TeamErgebnis(TFormfelder &f, const QString &stamm, const TMannschaftDef &m)
{
    // The stem is put before each field name, so "Heim" gives "HeimWurf" up to "HeimTotalMaP".
    // Results go out as the texts the slot already holds; only the points are formatted here.
    f << qMakePair(stamm + QStringLiteral("Wurf"), m.WurfText.text())
      << qMakePair(stamm + QStringLiteral("Volle"), m.VolleText.text())
      << qMakePair(stamm + QStringLiteral("Abr"), m.AbrText.text())
      << qMakePair(stamm + QStringLiteral("Fehler"), m.FehlerText.text())
      << qMakePair(stamm + QStringLiteral("Total"), m.TotalText.text())
      << qMakePair(stamm + QStringLiteral("SaP"), PunkteText(m.SaP))
      << qMakePair(stamm + QStringLiteral("PunkteMaP"), PunkteText(m.MaP))
      << qMakePair(stamm + QStringLiteral("ErgMaP"), PunkteText(m.ErgebnisMaP))
      << qMakePair(stamm + QStringLiteral("TotalMaP"), PunkteText(m.TotalMaP));
}

QString Zeit(double t) { return QLocale::system().toString(delphitime::toTime(t), QLocale::LongFormat); }

namespace {

// Place, lane, results, points and sets of player entry n.
void spielerStand(TFormfelder &f, int n, const TSpielerDef &p)
{
    // The number becomes part of the field name: entry 3 sends "Spieler3Platz", "Spieler3Wurf" and
    // so on.
    const QString s = QStringLiteral("Spieler%1").arg(n);
    const TErgebnisDef &e = p.AktiverBlock();
    f << qMakePair(s + QStringLiteral("Platz"), QString::number(p.Platz))
      << qMakePair(s + QStringLiteral("Spielbahn"), QString::number(p.Bahn))
      << qMakePair(s + QStringLiteral("Wurf"), e.WurfText.text())
      << qMakePair(s + QStringLiteral("Volle"), e.VolleText.text())
      << qMakePair(s + QStringLiteral("Abr"), e.AbrText.text())
      << qMakePair(s + QStringLiteral("Fehler"), e.FehlerText.text())
      << qMakePair(s + QStringLiteral("Gesamt"), e.TotalText.text())
      << qMakePair(s + QStringLiteral("SaP"), PunkteText(e.SaP))
      << qMakePair(s + QStringLiteral("MaP"), PunkteText(e.MaP))
      << qMakePair(s + QStringLiteral("Satz"), QString::number(p.AktSatzNr));
    // Sets are counted from 1, so Satz[0] is not sent. All four fields go out whatever number of
    // sets has been played.
    for (int k = 1; k <= 4; ++k)
        f << qMakePair(s + QStringLiteral("Satz%1").arg(k), e.Satz[k].TotalText.text());
}

// The nine texts of a starter: name, first name, pass number, birth date, nation, association,
// club, team, group.
void starterTexte(TFormfelder &f, const QString &s, const TSpielerDef &p)
{
    f << qMakePair(s + QStringLiteral("Name"), p.Name) << qMakePair(s + QStringLiteral("Vorname"), p.Vorname)
      << qMakePair(s + QStringLiteral("Passnr"), p.Passnr) << qMakePair(s + QStringLiteral("Gebdatum"), p.Gebdatum)
      << qMakePair(s + QStringLiteral("Nation"), p.Nation) << qMakePair(s + QStringLiteral("Verband"), p.Verband)
      << qMakePair(s + QStringLiteral("Verein"), p.Verein) << qMakePair(s + QStringLiteral("Mannschaft"), p.MannschaftName)
      << qMakePair(s + QStringLiteral("Gruppe"), p.Gruppe);
}

// A starter has been bound to a lane once the engine began a set with it.
bool aufBahn(const TSpielerDef &p) { return p.Eingewechselt != 0; }

// Lane and place: finished "0" and the place, on a lane the lane and "0", else both "0".
void bahnUndPlatz(TFormfelder &f, const QString &s, const TSpielerDef &p)
{
    const bool fertig = p.Fertig != 0;
    // A lane entered in Bahn before the starter has begun is sent as "0". A starter with lane 3
    // and place 2 sends 3 and 0 while playing, 0 and 2 once finished.
    f << qMakePair(s + QStringLiteral("Spielbahn"), QString::number(!fertig && aufBahn(p) ? p.Bahn : 0))
      << qMakePair(s + QStringLiteral("Platz"), QString::number(fertig ? p.Platz : 0));
}

// Results, the total of first and final start, set points and sets of a starter.
void starterStand(TFormfelder &f, const QString &s, const TSpielerDef &p)
{
    const TErgebnisDef &e = p.AktiverBlock();
    // "Gesamt" is the total of the active block alone, "Total" the sum of both starts: 560 and 575
    // give 1135 there, while "Gesamt" shows just one of the two.
    f << qMakePair(s + QStringLiteral("Wurf"), e.WurfText.text())
      << qMakePair(s + QStringLiteral("Volle"), e.VolleText.text())
      << qMakePair(s + QStringLiteral("Abr"), e.AbrText.text())
      << qMakePair(s + QStringLiteral("Fehler"), e.FehlerText.text())
      << qMakePair(s + QStringLiteral("Gesamt"), e.TotalText.text())
      << qMakePair(s + QStringLiteral("Total"), ZahlMitNullen(p.Ergebnis1.Total + p.Ergebnis2.Total, 4))
      << qMakePair(s + QStringLiteral("SaP"), PunkteText(e.SaP))
      << qMakePair(s + QStringLiteral("Satz"), QString::number(p.AktSatzNr));
    for (int k = 1; k <= 4; ++k)
        f << qMakePair(s + QStringLiteral("Satz%1").arg(k), e.Satz[k].TotalText.text());
}

void mannschaftErgebnis(TFormfelder &f, const QString &s, const TMannschaftDef &m)
{
    // Unlike TeamErgebnis this sends the total as "Gesamt" and leaves out the points.
    f << qMakePair(s + QStringLiteral("Wurf"), m.WurfText.text())
      << qMakePair(s + QStringLiteral("Volle"), m.VolleText.text())
      << qMakePair(s + QStringLiteral("Abr"), m.AbrText.text())
      << qMakePair(s + QStringLiteral("Fehler"), m.FehlerText.text())
      << qMakePair(s + QStringLiteral("Gesamt"), m.TotalText.text());
}

// Both counts are held between 0 and the table size, so a negative count gives no entries and the
// loops below never ask for one past the end. The count fields use the same functions and so match
// the entries sent.
int starterzahl(const TWettkDef &w) { return qBound(0, w.StarterAnzahl, MaxStarter); }
int mannschaftszahl(const TWettkDef &w) { return qBound(0, w.MannschaftAnzahl, MaxMannschaften); }

// Short name, time-out, place and lane installation: the head of both full posts.
void kopf(TFormfelder &f, const TWettkDef &w)
{
    // A WebUpdate below 1 is sent as "5": 0 becomes "5", 10 stays "10".
    f << qMakePair(QStringLiteral("Kurzname"), w.Kurzname)
      << qMakePair(QStringLiteral("Timeout"), w.WebUpdate >= 1 ? QString::number(w.WebUpdate) : QStringLiteral("5"))
      << qMakePair(QStringLiteral("Ort"), Anlagenort()) << qMakePair(QStringLiteral("Bahnanlage"), Anlagenname());
}

} // namespace

QString MitSchema(const QString &adresse)
{
    // an address of a secure site keeps its own scheme
    if (adresse.contains(QStringLiteral("http://")) || adresse.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return adresse;
    return QStringLiteral("http://") + adresse;
}

QString BasisAdresse(const QString &adresse)
{
    QString a = MitSchema(adresse);
    // Script names are appended directly to the result, so the slash has to be there.
    if (!a.endsWith(QLatin1Char('/')))
        a += QLatin1Char('/');
    return a;
}

QString PhpText(const QString &wert)
{
    QString t;
    for (const QChar c : wert) {
        // The backslash must be escaped too, or one at the end of a value would cancel the closing
        // quote. The value a"b$c becomes a\"b\$c, which PHP reads back as the original text.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            t += QLatin1Char('\\');
        t += c;
    }
    return t;
}

QByteArray Spielname(const TWettkDef &w)
{
    // Both values are filled in by one arg call, so a short name holding "%2" stays as it is.
    return QStringLiteral("<?php\r\n$Kurzname=\"%1\";\r\n$spielart=\"%2\";\r\n?>")
        .arg(PhpText(w.Kurzname), PhpText(w.Spielart.text()))
        .toUtf8();
}

TFormfelder SpielVoll(const TWettkDef &w)
{
    TFormfelder f;
    kopf(f, w);
    // Satzpunkte decides the second word of "Spielart", so the site receives the kind of scoring
    // as part of the text.
    f << qMakePair(QStringLiteral("Club"), w.Club) << qMakePair(QStringLiteral("Klasse"), w.Klasse)
      << qMakePair(QStringLiteral("Gruppe"), w.Gruppe)
      << qMakePair(QStringLiteral("Datum"), DatumSortierbar(delphitime::toDate(w.Datum)))
      << qMakePair(QStringLiteral("Spielart"),
                   w.Spielart.text() + (w.Satzpunkte ? QStringLiteral(" Punktespiel") : QStringLiteral(" Ergebnisspiel")))
      << qMakePair(QStringLiteral("Spielnr"), w.Spielnummer)
      << qMakePair(QStringLiteral("Spielbeginn"), Zeit(w.Spielbeginn))
      << qMakePair(QStringLiteral("Spielende"), Zeit(w.Spielende))
      << qMakePair(QStringLiteral("Spieler"), QString::number(w.SpielerJeMannschaft));
    f << qMakePair(QStringLiteral("Heim"), Mannschaft(w, 1).Name);
    TeamErgebnis(f, QStringLiteral("Heim"), Mannschaft(w, 1));
    f << qMakePair(QStringLiteral("Gast"), Mannschaft(w, 2).Name);
    TeamErgebnis(f, QStringLiteral("Gast"), Mannschaft(w, 2));
    // Always 20 entries, whatever SpielerJeMannschaft says, so the set of field names is the same
    // for every game.
    for (int n = 1; n <= 20; ++n) {
        const TSpielerDef &p = Spieler(w, n);
        const QString s = QStringLiteral("Spieler%1").arg(n);
        f << qMakePair(s + QStringLiteral("Name"), p.Name) << qMakePair(s + QStringLiteral("Vorname"), p.Vorname)
          << qMakePair(s + QStringLiteral("Passnr"), p.Passnr) << qMakePair(s + QStringLiteral("Gebdatum"), p.Gebdatum);
        // A team game does not fill these five. Sending a blank gives each player the same nine
        // text fields that a competition's starter has in starterTexte.
        for (const char *leer : {"Nation", "Verband", "Verein", "Mannschaft", "Gruppe"})
            f << qMakePair(s + QString::fromLatin1(leer), QStringLiteral(" "));
        spielerStand(f, n, p);
    }
    return f;
}

TFormfelder SpielUpdate(const TWettkDef &w)
{
    TFormfelder f;
    // Only the short name tells the site which game is meant. Team and player names, date and
    // times are not repeated here; they come with the full post.
    f << qMakePair(QStringLiteral("Kurzname"), w.Kurzname);
    TeamErgebnis(f, QStringLiteral("Heim"), Mannschaft(w, 1));
    TeamErgebnis(f, QStringLiteral("Gast"), Mannschaft(w, 2));
    for (int n = 1; n <= 20; ++n)
        spielerStand(f, n, Spieler(w, n));
    return f;
}

TFormfelder WettkVoll(const TWettkDef &w)
{
    TFormfelder f;
    kopf(f, w);
    // The competition's scripts use field names of their own: the title goes out as "Wettkname",
    // the kind as "Wettkart" and the number as "Wettknr".
    f << qMakePair(QStringLiteral("Club"), w.Club) << qMakePair(QStringLiteral("Wettkname"), w.Bezeichnung)
      << qMakePair(QStringLiteral("Gruppe"), w.Gruppe)
      << qMakePair(QStringLiteral("Datum"), DatumSortierbar(delphitime::toDate(w.Datum)))
      << qMakePair(QStringLiteral("Spielbeginn"), Zeit(w.Spielbeginn))
      << qMakePair(QStringLiteral("Spielende"), Zeit(w.Spielende))
      << qMakePair(QStringLiteral("Wettkart"), w.Spielart.text()) << qMakePair(QStringLiteral("Wettknr"), w.Spielnummer)
      << qMakePair(QStringLiteral("Spieler"), QString::number(starterzahl(w)))
      << qMakePair(QStringLiteral("Mannschaften"), QString::number(mannschaftszahl(w)));
    // Every starter is sent in full, also those who have not begun; bahnUndPlatz gives these "0"
    // for both lane and place.
    for (int n = 1; n <= starterzahl(w); ++n) {
        const TSpielerDef &p = Spieler(w, n);
        const QString s = QStringLiteral("Spieler%1").arg(n);
        starterTexte(f, s, p);
        bahnUndPlatz(f, s, p);
        starterStand(f, s, p);
    }
    for (int m = 1; m <= mannschaftszahl(w); ++m) {
        const TMannschaftDef &t = Mannschaft(w, m);
        const QString s = QStringLiteral("Mannschaft%1").arg(m);
        f << qMakePair(s + QStringLiteral("Name"), t.Name) << qMakePair(s + QStringLiteral("Gruppe"), t.Gruppe)
          << qMakePair(s + QStringLiteral("Nation"), t.Nation)
          << qMakePair(s + QStringLiteral("Spieler"), QString::number(t.Spieler));
        mannschaftErgebnis(f, s, t);
        f << qMakePair(s + QStringLiteral("Platz"), QString::number(t.Platz));
    }
    return f;
}

TFormfelder WettkUpdate(const TWettkDef &w)
{
    TFormfelder f;
    f << qMakePair(QStringLiteral("Kurzname"), w.Kurzname)
      << qMakePair(QStringLiteral("Spieler"), QString::number(starterzahl(w)))
      << qMakePair(QStringLiteral("Mannschaften"), QString::number(mannschaftszahl(w)));
    for (int n = 1; n <= starterzahl(w); ++n) {
        const TSpielerDef &p = Spieler(w, n);
        const QString s = QStringLiteral("Spieler%1").arg(n);
        // A starter who is waiting sends just "Nummer" 0, and the entry numbers do not close up.
        // With three starters and only the second on a lane, the post holds Spieler1Nummer=0, all
        // fields of Spieler2 with Nummer=2, and Spieler3Nummer=0.
        if (!p.Fertig && !aufBahn(p)) {
            f << qMakePair(s + QStringLiteral("Nummer"), QStringLiteral("0"));
            continue;
        }
        starterTexte(f, s, p);
        bahnUndPlatz(f, s, p);
        f << qMakePair(s + QStringLiteral("Nummer"), QString::number(n));
        starterStand(f, s, p);
    }
    // Teams are not filtered as the starters are: each one is sent at every update, without the
    // group, nation and player count that the full post adds.
    for (int m = 1; m <= mannschaftszahl(w); ++m) {
        const TMannschaftDef &t = Mannschaft(w, m);
        const QString s = QStringLiteral("Mannschaft%1").arg(m);
        f << qMakePair(s + QStringLiteral("Name"), t.Name);
        mannschaftErgebnis(f, s, t);
        f << qMakePair(s + QStringLiteral("Platz"), QString::number(t.Platz));
    }
    return f;
}

} // namespace Sitepost

void TSitePost::melden(const QString &text) const
{
    // Status is optional, and calling an empty std::function would throw.
    if (Status)
        Status(text);
}

QByteArray TSitePost::posten(const QString &adresse, const TFormfelder &felder, const QString &dateifeld,
                             const QString &dateipfad)
{
    // The form may live on the stack because senden returns only after the reply has finished and
    // been deleted, so nothing reads it afterwards.
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    FormfelderAnhaengen(form, felder);
    // `dateipfad` counts only when `dateifeld` is given. An unreadable file throws before any
    // request has been made.
    if (!dateifeld.isEmpty()) {
        QFile datei(dateipfad);
        if (!datei.open(QIODevice::ReadOnly))
            throw TWebFehler{QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(dateipfad)};
        QHttpPart teil;
        teil.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        teil.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(dateifeld, QFileInfo(dateipfad).fileName()));
        // The whole content is read into the part, so the file can be closed at the end of this
        // block before the post starts.
        teil.setBody(datei.readAll());
        form.append(teil);
    }
    return senden(adresse, [&form](QNetworkAccessManager &netz, const QNetworkRequest &a) { return netz.post(a, &form); });
}

QByteArray TSitePost::FormularPosten(const QString &adresse, const QByteArray &inhalt)
{
    // The request is taken by value because senden passes a constant one and the content type
    // still has to be added.
    return senden(adresse, [&inhalt](QNetworkAccessManager &netz, QNetworkRequest a) {
        a.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        return netz.post(a, inhalt);
    });
}

QByteArray TSitePost::senden(const QString &adresse,
                             const std::function<QNetworkReply *(QNetworkAccessManager &, const QNetworkRequest &)> &anfragen)
{
    QNetworkRequest anfrage{QUrl(adresse)};
    anfrage.setTransferTimeout(TimeoutMs);
    // Redirects are followed, but not from https down to http.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setRawHeader("Accept-Charset", "UTF-8");
    // The pointer turns null by itself when the application deletes the manager. One manager
    // serves all posts of this object.
    if (!m_netz)
        m_netz = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply *antwort = anfragen(*m_netz, anfrage);
    // The nested loop goes on handling timers and input, so other code can run before this
    // returns. It is entered only if the reply is still open, since a signal already sent would
    // not come again.
    QEventLoop schleife;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    if (!antwort->isFinished())
        schleife.exec();
    // Body, error and text are copied out first because they are gone once the reply is deleted.
    const QByteArray inhalt = antwort->readAll();
    const QNetworkReply::NetworkError fehler = antwort->error();
    const QString text = antwort->errorString();
    delete antwort;
    // Qt also reports HTTP statuses such as 404 or 500 as errors, and an expired timeout likewise.
    // In these cases the body is dropped and the caller gets only the exception.
    if (fehler != QNetworkReply::NoError)
        throw TWebFehler{QStringLiteral("Übertragungsfehler: %1").arg(text)};
    return inhalt;
}

bool TSitePost::SpielnameSenden(const TWettkDef &w, const QString &adresse)
{
    const QString ordner = Arbeitsordner.isEmpty() ? Tempordner() : Arbeitsordner;
    // Creates the folder if it is missing, so a newly set Arbeitsordner needs no preparation.
    QDir().mkpath(ordner);
    const QString datei = QDir(ordner).filePath(QStringLiteral("spielname.inc"));
    UploaddateiSchreiben(datei, Sitepost::Spielname(w));
    // posten appends the file after the plain fields, which puts MAX_FILE_SIZE ahead of it as PHP
    // expects.
    const QByteArray antwort =
        posten(adresse,
               {qMakePair(QStringLiteral("MAX_FILE_SIZE"), QStringLiteral("10000")),
                qMakePair(QStringLiteral("Token"), Sitebau::Token())},
               QStringLiteral("Datei"), datei);
    // A reply without a transport error is not enough: the script has to say that it took the
    // file, anywhere in its text.
    return antwort.contains("Upload Ok");
}

bool TSitePost::senden(const TWettkDef &w, bool voll, const QString &skript, TFormfelder felder)
{
    // the site's scripts take only posts with its key
    felder << qMakePair(QStringLiteral("Token"), Sitebau::Token());
    melden(QString());
    // Without a short name or an address nothing is posted. The status has been cleared by then,
    // so no older text remains.
    if (w.Kurzname.isEmpty() || w.WebUpdateAdresse.isEmpty())
        return false;
    const QString basis = Sitepost::BasisAdresse(w.WebUpdateAdresse);
    // The shared job takes over the completed address, and a later site build finds it there when
    // it asks for the tables.
    WebAuftrag().Adresse = basis;
    // An update skips the name file and discards the reply; only a transport error tells the
    // caller that it failed.
    if (!voll) {
        posten(basis + skript + QStringLiteral("update.php"), felder);
        return true;
    }
    // The name file has to arrive first. If the site does not confirm it, the full post is not
    // sent at all.
    if (!SpielnameSenden(w, basis + QStringLiteral("spielname.php"))) {
        melden(QStringLiteral("Übertragung gescheitert"));
        return false;
    }
    // "spiel" gives "spielupdatealles.php". The script's answer is shown as it comes and not
    // judged, so true means that the post was delivered.
    const QByteArray antwort = posten(basis + skript + QStringLiteral("updatealles.php"), felder);
    melden(QString::fromUtf8(antwort));
    return true;
}

bool TSitePost::SpielMySQLSenden(const TWettkDef &w, bool voll)
{
    // The fields are built completely before anything is sent, so changes to the slot during the
    // wait do not reach this post.
    return senden(w, voll, QStringLiteral("spiel"), voll ? Sitepost::SpielVoll(w) : Sitepost::SpielUpdate(w));
}

bool TSitePost::WettkMySQLSenden(const TWettkDef &w, bool voll)
{
    return senden(w, voll, QStringLiteral("wettk"), voll ? Sitepost::WettkVoll(w) : Sitepost::WettkUpdate(w));
}
