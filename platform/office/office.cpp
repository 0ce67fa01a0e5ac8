/*
 * Turns calls on office documents into JSON requests to a module loaded at run time, and reads the
 * return values out of its answers. Bereit loads and starts the module and has to come first;
 * until it has loaded one, the document calls fail in aufruf. Oeffnen hands out the document
 * number that the other document calls take. The requests all pass through aufruf, which also
 * keeps the error text of the latest one in m_fehler. In the other direction, the module's events
 * arrive in ereignis and leave as Qt signals.
 */
#include "platform/office/office.h"

#include "foundation/modul.h"
#include "platform/office/officemodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>

// Loading and starting are separate steps, and a step already done is skipped: a loaded module
// that no longer runs is started again without being loaded anew. `fehler` is written only on
// failure, with the reason of the step that failed.
bool TOffice::Bereit(QString *fehler)
{
    QString f;
    if (!m_modul) {
        m_modul = ModulLaden<IOfficeModul>(OfficeModuldatei, OfficeModulFabrik, &f);
        if (m_modul) {
            // Registered before Starten below, so that events are received from the start. The
            // lambda holds `this`, so the object must outlive the module's use of it; the one from
            // Office() is not destroyed.
            m_modul->EreignisseAn([this](const QJsonObject &e) { ereignis(e); });
            // the office quits with the program
            if (QCoreApplication *app = QCoreApplication::instance())
                connect(app, &QCoreApplication::aboutToQuit, this, &TOffice::Beenden, Qt::UniqueConnection);
        }
    }
    if (m_modul && !m_modul->Laeuft())
        m_modul->Starten(QDir(Modulordner(OfficeModuldatei)).filePath(OfficeSkriptdatei), f);
    // Laeuft decides, not the result of Starten, so a module that was running before this call and
    // one just started are judged alike.
    const bool ok = m_modul && m_modul->Laeuft();
    if (!ok && fehler)
        *fehler = f;
    return ok;
}

bool TOffice::Laeuft() const { return m_modul && m_modul->Laeuft(); }

void TOffice::Beenden()
{
    // The pointer is kept, so a later Bereit finds the module loaded and only has to start it.
    if (m_modul)
        m_modul->Beenden();
}

// `argumente` is taken by value because the command name is added to it under "befehl"; the
// callers therefore must not use that key for an argument of their own.
QJsonObject TOffice::aufruf(const QString &befehl, QJsonObject argumente)
{
    // Reached when Bereit was not called or could not load the module. The made-up answer has the
    // form of a real failure, so the callers need no second check.
    if (!m_modul) {
        m_fehler = QStringLiteral("Das Office-Programm läuft nicht");
        return QJsonObject{{QStringLiteral("ok"), false}};
    }
    argumente.insert(QStringLiteral("befehl"), befehl);
    QJsonObject a = m_modul->Aufruf(argumente);
    // Overwritten by each answer: one without "fehler" clears the text, so LetzterFehler speaks
    // only of the latest call.
    m_fehler = a.value(QStringLiteral("fehler")).toString();
    return a;
}

// An answer without "ok", or with something other than a boolean there, counts as failed.
static bool ok(const QJsonObject &a) { return a.value(QStringLiteral("ok")).toBool(); }

int TOffice::Oeffnen(const QString &datei, const QString &titel, bool sichtbar, bool tabelle, bool speichernAbfangen,
                     int *blaetter)
{
    // A relative path is completed here because the bridge is a process of its own: with /tmp as
    // working directory, "a/../b.odt" goes out as "/tmp/b.odt". An empty name stays empty, since
    // absoluteFilePath would make the working directory of it.
    const QJsonObject a = aufruf(QStringLiteral("oeffnen"),
                                 {{QStringLiteral("datei"), datei.isEmpty() ? QString() : QDir::cleanPath(QDir().absoluteFilePath(datei))},
                                  {QStringLiteral("titel"), titel},
                                  {QStringLiteral("sichtbar"), sichtbar},
                                  {QStringLiteral("art"), tabelle ? QStringLiteral("tabelle") : QStringLiteral("text")},
                                  {QStringLiteral("abfangen"), speichernAbfangen}});
    if (!ok(a))
        return 0;
    // An answer that names no sheet count gives 1. After a failure `blaetter` keeps the caller's
    // value.
    if (blaetter)
        *blaetter = a.value(QStringLiteral("blaetter")).toInt(1);
    return a.value(QStringLiteral("dok")).toInt();
}

bool TOffice::Ersetzen(int dok, const QString &platzhalter, const QString &wert)
{
    const QJsonObject a = aufruf(QStringLiteral("ersetzen"),
                                 {{QStringLiteral("dok"), dok}, {QStringLiteral("platzhalter"), platzhalter}, {QStringLiteral("wert"), wert}});
    // The request can succeed and still find nothing; both cases come back as false.
    return ok(a) && a.value(QStringLiteral("gefunden")).toBool();
}

int TOffice::TabelleErsetzen(int dok, const QString &platzhalter, const QString &wert, int blaetter)
{
    const QJsonObject a = aufruf(QStringLiteral("tabelleErsetzen"), {{QStringLiteral("dok"), dok},
                                                                     {QStringLiteral("platzhalter"), platzhalter},
                                                                     {QStringLiteral("wert"), wert},
                                                                     {QStringLiteral("blaetter"), blaetter}});
    return ok(a) ? a.value(QStringLiteral("anzahl")).toInt() : 0;
}

// Uses the same command as TabelleErsetzen, but sends "paare" in place of a single placeholder and
// value. The pairs go out as two-element arrays, such as [["A","1"],["B","2"]], which keeps their
// order and allows duplicates, as an object's keys would not.
int TOffice::TabelleErsetzenListe(int dok, const QList<QPair<QString, QString>> &paare, int blaetter)
{
    QJsonArray liste;
    for (const auto &p : paare)
        liste.append(QJsonArray{p.first, p.second});
    const QJsonObject a = aufruf(QStringLiteral("tabelleErsetzen"),
                                 {{QStringLiteral("dok"), dok}, {QStringLiteral("paare"), liste}, {QStringLiteral("blaetter"), blaetter}});
    return ok(a) ? a.value(QStringLiteral("anzahl")).toInt() : 0;
}

bool TOffice::Speichern(int dok, const QString &datei, bool kopie, QString *fehler)
{
    const bool r = ok(aufruf(QStringLiteral("speichern"), {{QStringLiteral("dok"), dok},
                                                           {QStringLiteral("datei"), QDir().absoluteFilePath(datei)},
                                                           {QStringLiteral("kopie"), kopie}}));
    // m_fehler still belongs to the request just made, as nothing else was sent in between.
    if (!r && fehler)
        *fehler = m_fehler;
    return r;
}

bool TOffice::Umwandeln(const QString &quelle, const QString &ziel, QString *fehler)
{
    // Needs no document number: the request names both files, and the target goes under "datei" as
    // in Speichern.
    const bool r = ok(aufruf(QStringLiteral("umwandeln"), {{QStringLiteral("quelle"), QDir().absoluteFilePath(quelle)},
                                                           {QStringLiteral("datei"), QDir().absoluteFilePath(ziel)}}));
    if (!r && fehler)
        *fehler = m_fehler;
    return r;
}

bool TOffice::Drucken(int dok, int kopien, bool sortieren)
{
    return ok(aufruf(QStringLiteral("drucken"),
                     {{QStringLiteral("dok"), dok}, {QStringLiteral("kopien"), kopien}, {QStringLiteral("sortieren"), sortieren}}));
}

// A failed request gives an empty text, just like an empty document; LetzterFehler tells them
// apart when the answer carried a reason.
QString TOffice::Text(int dok) { return aufruf(QStringLiteral("text"), {{QStringLiteral("dok"), dok}}).value(QStringLiteral("text")).toString(); }

// Sends the same "text" command as Text but reads the "blaetter" field of the answer, one string
// per sheet. The list is empty when that field is missing.
QStringList TOffice::Blaetter(int dok)
{
    QStringList l;
    for (const auto &v : aufruf(QStringLiteral("text"), {{QStringLiteral("dok"), dok}}).value(QStringLiteral("blaetter")).toArray())
        l << v.toString();
    return l;
}

bool TOffice::Tippen(int dok, const QString &text)
{
    return ok(aufruf(QStringLiteral("tippen"), {{QStringLiteral("dok"), dok}, {QStringLiteral("text"), text}}));
}

bool TOffice::ZelleWaehlen(int dok, int blatt, int spalte, int zeile)
{
    return ok(aufruf(QStringLiteral("zelleWaehlen"), {{QStringLiteral("dok"), dok},
                                                      {QStringLiteral("blatt"), blatt},
                                                      {QStringLiteral("spalte"), spalte},
                                                      {QStringLiteral("zeile"), zeile}}));
}

bool TOffice::Aendern(int dok, const QString &text, int spalte, int zeile, int blatt)
{
    return ok(aufruf(QStringLiteral("aendern"), {{QStringLiteral("dok"), dok},
                                                 {QStringLiteral("blatt"), blatt},
                                                 {QStringLiteral("text"), text},
                                                 {QStringLiteral("spalte"), spalte},
                                                 {QStringLiteral("zeile"), zeile}}));
}

bool TOffice::Zeigen(int dok, bool sichtbar)
{
    return ok(aufruf(QStringLiteral("aktivieren"), {{QStringLiteral("dok"), dok}, {QStringLiteral("sichtbar"), sichtbar}}));
}

bool TOffice::Ausfuehren(int dok, const QString &kommando)
{
    return ok(aufruf(QStringLiteral("ausfuehren"), {{QStringLiteral("dok"), dok}, {QStringLiteral("kommando"), kommando}}));
}

bool TOffice::Schliessen(int dok, bool wieBenutzer)
{
    return ok(aufruf(QStringLiteral("schliessen"), {{QStringLiteral("dok"), dok}, {QStringLiteral("benutzer"), wieBenutzer}}));
}

// Picks the signal by the event's name; an unknown name is ignored. Missing fields become 0, false
// or an empty string. The signals are emitted from within the module's callback, so directly
// connected slots run before it returns.
void TOffice::ereignis(const QJsonObject &e)
{
    const QString art = e.value(QStringLiteral("ereignis")).toString();
    const int dok = e.value(QStringLiteral("dok")).toInt();
    if (art == QLatin1String("gespeichert"))
        emit Gespeichert(dok, e.value(QStringLiteral("datei")).toString());
    else if (art == QLatin1String("schliesst"))
        emit Schliesst(dok, e.value(QStringLiteral("geaendert")).toBool(), e.value(QStringLiteral("kopie")).toString());
    else if (art == QLatin1String("geschlossen"))
        emit Geschlossen(dok);
    else if (art == QLatin1String("speichernGewuenscht"))
        emit SpeichernGewuenscht(dok);
}

TOffice &Office()
{
    static TOffice *o = new TOffice;   // kept to the end: the module's bridge outlives static destruction order
    return *o;
}
