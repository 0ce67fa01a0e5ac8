/*
 * Keeps the catalogue of print forms in the table FORMULAR and answers which file belongs to a
 * group, kind and output channel. The description identifies a row: saving, deleting and changing
 * a file go by it, while the search by group and kind takes the first fitting row in order of
 * description. Functions without a database argument pass the club database to their namesakes.
 * When the database is closed or lacks the table, searches come back empty and writes do nothing.
 * Fixed lists of kinds, channels, extensions and file filters complete the catalogue, together
 * with the copying of supplied forms into the form folder.
 */
#include "printing/druckformular.h"
#include "foundation/dateischreiben.h"
#include "foundation/ui/sqlhilfe.h"

#include "data/db/datenbank.h"
#include "foundation/datenbankfehler.h"

#include "foundation/dialoghook.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>
#include <span>
#include <QVariant>

namespace {

bool tabelleDa(const QSqlDatabase &db) { return TDruckformular::TabelleDa(db); }

// The column order is bound to the indices 0 to 4 in zeileLesen and to the member order of
// TFormularZeile; change all three together.
const QString Spalten = QStringLiteral("SELECT BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI FROM FORMULAR");

TFormularZeile zeileLesen(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString()};
}

// Saving and deleting run through here. The reading functions test exec() themselves and turn a
// failure into an empty result.
void ausfuehren(QSqlQuery &q) { sqlhilfe::Ausfuehren(q); }

// A description as BEZEICHNUNG keeps it: its first 50 characters.
QString gespeichert(const QString &bezeichnung) { return bezeichnung.left(50); }

// The first row of group and channel whose kind equals `art`; none for an empty argument.
std::optional<TFormularZeile> erste(const QSqlDatabase &db, const QString &gruppe, const QString &art,
                                    const QString &ausgabe)
{
    // Without this check an empty kind would match a row whose kind is empty.
    if (gruppe.isEmpty() || art.isEmpty() || ausgabe.isEmpty())
        return std::nullopt;
    // Group and channel are matched by the query, the kind here, exactly and with regard to case.
    // If two rows fit, the one whose description sorts first wins.
    for (const TFormularZeile &z : TDruckformular::FormulareLaden(db, gruppe, ausgabe))
        if (z.Formularart == art)
            return z;
    return std::nullopt;
}

} // namespace

namespace TDruckformular {

bool TabelleDa(const QSqlDatabase &db)
{
    // A default QSqlDatabase, as ClubDb returns it without a connection, is not open and so fails
    // here. The name is compared without case because database systems differ in how they report
    // table names.
    return db.isOpen() && db.tables().contains(QStringLiteral("FORMULAR"), Qt::CaseInsensitive);
}

// Updates the row with this description or inserts a new one, so saving twice leaves one row. An
// empty description is not saved, as nothing could find the row again.
void FormularSpeichern(const QSqlDatabase &db, const TFormularZeile &z)
{
    // the row is found by the description as it is stored
    const QString bezeichnung = gespeichert(z.Bezeichnung);
    if (!tabelleDa(db) || bezeichnung.isEmpty())
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM FORMULAR WHERE BEZEICHNUNG = :b"));
    q.bindValue(QStringLiteral(":b"), bezeichnung);
    ausfuehren(q);
    const bool da = q.next() && q.value(0).toInt() > 0;
    QSqlQuery s(db);
    // Both statements use the same five placeholders, so the bindings below serve either one.
    s.prepare(da ? QStringLiteral("UPDATE FORMULAR SET FORMULARGRUPPE = :g, FORMULARART = :f, AUSGABEART = :a, DATEI = :d"
                                  " WHERE BEZEICHNUNG = :b")
                 : QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI)"
                                  " VALUES (:b, :g, :f, :a, :d)"));
    s.bindValue(QStringLiteral(":b"), bezeichnung);
    // Longer texts are cut, not refused: 30 characters for group and kind, 20 for the channel, 100
    // for the file.
    s.bindValue(QStringLiteral(":g"), z.Formulargruppe.left(30));
    s.bindValue(QStringLiteral(":f"), z.Formularart.left(30));
    s.bindValue(QStringLiteral(":a"), z.Ausgabeart.left(20));
    s.bindValue(QStringLiteral(":d"), z.Datei.left(100));
    ausfuehren(s);
}

void FormularLoeschen(const QSqlDatabase &db, const QString &bezeichnung)
{
    if (!tabelleDa(db))
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM FORMULAR WHERE BEZEICHNUNG = :b"));
    q.bindValue(QStringLiteral(":b"), bezeichnung);
    ausfuehren(q);
}

// Gives a group the printer and Pdf rows it lacks, for every kind in Formulararten, and returns
// how many were added: at most 26 (13 kinds, 2 channels), and 0 when the group is complete.
int FormulareErgaenzen(const QSqlDatabase &db, const QString &gruppe)
{
    if (!tabelleDa(db) || gruppe.isEmpty())
        return 0;
    QSet<QString> bezeichnungen;
    QSet<QString> belegt;
    // "%" fetches the rows of all groups, because a description must be new in the whole table;
    // kind and channel count as taken only within this group.
    for (const TFormularZeile &z : FormulareLaden(db, QStringLiteral("%"), QStringLiteral("%"))) {
        bezeichnungen.insert(z.Bezeichnung);
        if (z.Formulargruppe == gruppe)
            belegt.insert(z.Formularart + QLatin1Char('|') + z.Ausgabeart);
    }
    int neu = 0;
    for (const QString &art : Formulararten())
        for (const QString &kanal : {QStringLiteral("Drucker"), QStringLiteral("Pdf")}) {
            // For group "Liga" and kind "Setzliste" this gives "Liga Setzliste" and "Liga
            // Setzliste Pdf", both with the file "Setzliste.crd". The name is shortened as for
            // storing, so that it compares equal to what the table holds.
            const QString bez = gespeichert(gruppe + QLatin1Char(' ') + art + (kanal == QLatin1String("Pdf") ? QStringLiteral(" Pdf") : QString()));
            // A kind and channel already covered keeps its row, whatever its description. A
            // description in use must be skipped too, since FormularSpeichern would overwrite that
            // row instead of adding one.
            if (belegt.contains(art + QLatin1Char('|') + kanal) || bezeichnungen.contains(bez))
                continue;
            FormularSpeichern(db, {bez, gruppe, art, kanal, art + QLatin1Char('.') + Dateiendung(art, kanal)});
            ++neu;
        }
    return neu;
}

bool MitgelieferteFormulareKopieren(const QString &quelle, const QString &ziel, QString *fehler)
{
    if (ziel.isEmpty() || !QDir().mkpath(ziel)) {
        if (fehler)
            *fehler = QStringLiteral("Der Formularordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ziel));
        return false;
    }
    const QDir q(quelle), z(ziel);
    // When both are the same folder the forms are already in place.
    if (q.absolutePath() == z.absolutePath())
        return true;
    QStringList gescheitert;
    for (const QString &n : q.entryList(QDir::Files)) {
        QString grund;
        // A file that exists in the target is left alone, so forms changed by the user survive.
        // One failure does not stop the rest: if one of three files fails, the other two are still
        // copied and the result is false with that one reason.
        if (!z.exists(n) && !DateiKopieren(q.filePath(n), z.filePath(n), &grund))
            gescheitert << grund;
    }
    if (!gescheitert.isEmpty() && fehler)
        *fehler = gescheitert.join(QLatin1Char('\n'));
    return gescheitert.isEmpty();
}

// These words are stored in FORMULARART and also form the file names of added rows, so they stay
// German here; renaming one would cut off the rows already saved under it.
const QStringList &Formulararten()
{
    static const QStringList a = {"Setzliste", "Spielbericht", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft",
                                  "Wurfliste", "Starterliste", "Bahnbelegung", "Ergebnisliste Vorstart",
                                  "Ergebnisliste Endstart", "Ergebnisliste Summe", "Mannschaftsbericht",
                                  "Mannschaftsliste", "Startbeleg"};
    return a;
}

const QStringList &Ausgabearten()
{
    static const QStringList a = {"Drucker", "Fax", "Jpg", "Pdf", "eMail mit Jpg", "eMail mit Pdf", "eMail mit xls",
                                  "Website", "Webbericht", "Textexport", "Excel Export", "Export", "Excel Import"};
    return a;
}

// The channel is decided before the kind: "Setzliste" gives "csv" for Textexport, "xlsx" for Excel
// Export and "crd" otherwise. A kind that is not among the cards gives "lst".
QString Dateiendung(const QString &art, const QString &ausgabe)
{
    if (ausgabe == QLatin1String("Textexport"))
        return QStringLiteral("csv");
    if (ausgabe == QLatin1String("Excel Export"))
        return QStringLiteral("xlsx");
    static const QStringList karten = {"Setzliste", "Spielbericht", "Mannschaftsbericht", "Startbeleg"};
    return karten.contains(art) ? QStringLiteral("crd") : QStringLiteral("lst");
}

// The names come back translated for display; to search the catalogue with one, turn it back into
// German first, as FormularGestalten does.
QStringList Wettkampfarten(bool einzel)
{
    static const char *const Einzel[] = {"Starterliste", "Bahnbelegung", "Ergebnisliste Vorstart", "Ergebnisliste Endstart",
                                         "Ergebnisliste Summe", "Mannschaftsbericht", "Mannschaftsliste", "Wurfliste"};
    static const char *const Andere[] = {"Setzliste", "Spielbericht", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft",
                                         "Wurfliste"};
    QStringList a;
    // The two arrays have different lengths, 8 and 5, so the spans give both branches one common
    // type.
    for (const char *k : einzel ? std::span<const char *const>(Einzel) : std::span<const char *const>(Andere))
        a << TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(k));
    return a;
}

// The two fixed entries come first, so the caller's own groups start at index 2.
QStringList Druckgruppen(const QStringList &gruppen)
{
    return QStringList{TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("alle Spieler")),
                       TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("alle Gruppen"))} +
           gruppen;
}

// The double semicolon separates the choices in a Qt file dialog. For Excel output the workbook
// types come first and the report forms last; Excel Import offers workbooks only, and an unknown
// channel gets the report forms.
QString DateiFilter(const QString &ausgabe)
{
    const QString formulare = QStringLiteral("Formulare (*.lst *.crd *.lbl)");
    const QString excel = QStringLiteral("Excel Tabelle (*.xlsx);;Excel2000 Tabelle (*.xls);;Excel Vorlage (*.xltx);;"
                                         "Excel2000 Vorlage (*.xlt)");
    if (ausgabe == QLatin1String("Textexport"))
        return QStringLiteral("Textdatei (*.csv *.txt)");
    if (ausgabe == QLatin1String("Excel Export") || ausgabe == QLatin1String("eMail mit xls"))
        return excel + QStringLiteral(";;") + formulare;
    if (ausgabe == QLatin1String("Excel Import"))
        return excel;
    return formulare;
}

// Group and channel are LIKE patterns, so "%" takes any value. A failed query returns an empty
// list, which the caller cannot tell from an empty catalogue.
QList<TFormularZeile> FormulareLaden(const QSqlDatabase &db, const QString &gruppe, const QString &ausgabe)
{
    QList<TFormularZeile> zeilen;
    if (!tabelleDa(db))
        return zeilen;
    QSqlQuery q(db);
    q.prepare(Spalten + QStringLiteral(" WHERE FORMULARGRUPPE LIKE :g AND AUSGABEART LIKE :a ORDER BY BEZEICHNUNG"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    q.bindValue(QStringLiteral(":a"), ausgabe);
    if (!q.exec())
        return zeilen;
    while (q.next())
        zeilen.append(zeileLesen(q));
    return zeilen;
}

QString DateiSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &art, const QString &ausgabe)
{
    const auto z = erste(db, gruppe, art, ausgabe);
    return z ? z->Datei : QString();
}

// Uses the same search as DateiSuchen, so for equal arguments on an unchanged table, file and
// description belong to the same row.
QString BezeichnungSuchen(const QSqlDatabase &db, const QString &gruppe, const QString &art, const QString &ausgabe)
{
    const auto z = erste(db, gruppe, art, ausgabe);
    return z ? z->Bezeichnung : QString();
}

std::optional<TFormularZeile> FormularSuchen(const QSqlDatabase &db, const QString &bezeichnung)
{
    if (!tabelleDa(db) || bezeichnung.isEmpty())
        return std::nullopt;
    QSqlQuery q(db);
    q.prepare(Spalten + QStringLiteral(" WHERE BEZEICHNUNG = :b"));
    q.bindValue(QStringLiteral(":b"), bezeichnung);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return zeileLesen(q);
}

bool DateiAendern(const QSqlDatabase &db, const QString &bezeichnung, const QString &datei)
{
    if (!tabelleDa(db) || bezeichnung.isEmpty())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE FORMULAR SET DATEI = :d WHERE BEZEICHNUNG = :b"));
    q.bindValue(QStringLiteral(":d"), datei);
    q.bindValue(QStringLiteral(":b"), bezeichnung);
    // True only if a row was changed, so an unknown description gives false just like a failed
    // statement.
    return q.exec() && q.numRowsAffected() > 0;
}

// May be called before the database object exists or is connected; the closed default it then
// returns is turned away by TabelleDa.
QSqlDatabase ClubDb()
{
    return Datenbank && Datenbank->DBClubdaten.Verbunden() ? Datenbank->DBClubdaten.Db() : QSqlDatabase();
}

QString DateiSuchen(const QString &gruppe, const QString &art, const QString &ausgabe)
{
    return DateiSuchen(ClubDb(), gruppe, art, ausgabe);
}

QString BezeichnungSuchen(const QString &gruppe, const QString &art, const QString &ausgabe)
{
    return BezeichnungSuchen(ClubDb(), gruppe, art, ausgabe);
}

bool DateiAendern(const QString &bezeichnung, const QString &datei) { return DateiAendern(ClubDb(), bezeichnung, datei); }

std::optional<TFormularZeile> FormularSuchen(const QString &bezeichnung) { return FormularSuchen(ClubDb(), bezeichnung); }

} // namespace TDruckformular
