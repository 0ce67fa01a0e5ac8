/*
 * Converts between player or competition records and their database rows. Statements use named
 * placeholders derived from the column names, so the column list, the placeholders and the bound
 * values come from the same names. For starter rows, StarterSpalten and StarterTexte run in
 * parallel, and writing and reading both walk them by index. Reading helpers turn NULL into plain
 * defaults, and photos pass through FotoWert on the way in and InfoUndFotoLesen on the way out.
 */
#include "competitions/common/speicherhilfe.h"

#include "data/db/sqlausfuehren.h"
#include "foundation/records.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QStringList>

namespace speicherhilfe {

namespace {

// Columns A and B give ":A,:B", the names under which the values are bound later.
QString marken(const QStringList &spalten)
{
    QStringList m;
    for (const QString &s : spalten)
        m << QLatin1Char(':') + s;
    return m.join(QLatin1Char(','));
}

// `vergleich` becomes part of the SQL text, so it must be a fixed operator such as the "=" and
// "<=" used below.
QString zaehlenSql(const QString &tabelle, const char *vergleich)
{
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KURZNAME %2 :k").arg(tabelle, QLatin1String(vergleich));
}

// COUNT(*) of the rows whose KURZNAME compares to `kurzname`; -1 when no row comes back.
int zaehlen(TDatenbank &db, const QString &tabelle, const char *vergleich, const QString &kurzname,
            const QString &fehlertext)
{
    QSqlQuery q = SqlVorbereiten(db, zaehlenSql(tabelle, vergleich));
    q.bindValue(":k", kurzname);
    SqlAusfuehren(q, fehlertext);
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// The names in `werte` come without the colon, which is added here.
void Schreiben(TDatenbank &db, const QString &sql, const QList<std::pair<QString, QVariant>> &werte,
               const QString &fehlertext)
{
    QSqlQuery q = SqlVorbereiten(db, sql);
    for (const auto &[name, wert] : werte)
        q.bindValue(QLatin1Char(':') + name, wert);
    SqlAusfuehren(q, fehlertext);
}

// `werte` must contain KURZNAME, because MATCHING looks for the existing row by it. On an update,
// columns not listed in `werte` keep their stored content.
void ZeileSchreiben(TDatenbank &db, const QString &tabelle, const QList<std::pair<QString, QVariant>> &werte,
                    const QString &fehlertext)
{
    QStringList spalten;
    for (const auto &p : werte)
        spalten << p.first;
    // Every value is bound; the column names are the caller's fixed ones.
    Schreiben(db, QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (KURZNAME)")
                      .arg(tabelle, spalten.join(QLatin1Char(',')), marken(spalten)),
              werte, fehlertext);
}

bool KurznameVorhanden(TDatenbank &db, const QString &tabelle, const QString &kurzname, const QString &fehlertext)
{
    // The -1 for a missing result row also counts as not present.
    return zaehlen(db, tabelle, "=", kurzname, fehlertext) > 0;
}

int KurznamePosition(TDatenbank &db, const QString &tabelle, const QString &kurzname, const QString &fehlertext)
{
    // Counting with "<=" gives a number for absent names too. With A, B and D stored, D gives 3,
    // but C would give 2 without this check.
    if (!KurznameVorhanden(db, tabelle, kurzname, fehlertext))
        return -1;
    return zaehlen(db, tabelle, "<=", kurzname, fehlertext);
}

void SpielerzeilenLoeschen(TDatenbank &db, const QString &art, const QString &name, const QString &fehlertext)
{
    Schreiben(db, QStringLiteral("DELETE FROM SPIELER WHERE WETTKART = :a AND WETTKNAME = :n"), {{"a", art}, {"n", name}},
              fehlertext);
}

// The returned query stands before the first row, so the caller has to call next() before reading.
QSqlQuery SpielerzeilenLesen(TDatenbank &db, const QString &art, const QString &name, const QString &fehlertext)
{
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM SPIELER WHERE WETTKART = :a AND WETTKNAME = :n ORDER BY NUMMER"));
    q.bindValue(":a", art);
    q.bindValue(":n", name);
    SqlAusfuehren(q, fehlertext);
    return q;
}

// Only prepares: the caller binds the three key columns and `spalten`, then executes, and can
// repeat that for each row. `spalten` must not name the key columns again.
QSqlQuery SpielerEinfuegenVorbereiten(TDatenbank &db, const QStringList &spalten)
{
    const QStringList alle = QStringList{"WETTKART", "WETTKNAME", "NUMMER"} + spalten;
    return SqlVorbereiten(db, QStringLiteral("INSERT INTO SPIELER (%1) VALUES (%2)").arg(alle.join(QLatin1Char(',')), marken(alle)));
}

// The order must match StarterSpalten exactly; index 13, for example, pairs MannschaftName with
// MANNSCHAFT. Swapping two entries still compiles but moves texts into the wrong columns. The
// pointers lead into `s` and are valid only while it lives.
std::array<QString *, 18> StarterTexte(TSpielerDef &s)
{
    return {&s.Anrede, &s.Vorname, &s.Name, &s.Strasse, &s.Plz, &s.Ort, &s.Land, &s.Tel, &s.Mobil, &s.Fax,
            &s.Email, &s.Nation, &s.Gruppe, &s.MannschaftName, &s.Verein, &s.Verband, &s.Passnr, &s.Gebdatum};
}

QStringList StarterzeilenSpalten()
{
    QStringList spalten;
    for (const char *s : StarterSpalten)
        spalten << QLatin1String(s);
    // These four are not covered by StarterTexteBinden, so the caller binds them itself.
    return spalten << "STARTFOLGE" << "INFO" << "ERGEBNISSE" << "PHOTO";
}

void StarterTexteBinden(QSqlQuery &q, TSpielerDef &s)
{
    const auto texte = StarterTexte(s);
    for (std::size_t i = 0; i < texte.size(); ++i)
        q.bindValue(QLatin1Char(':') + QLatin1String(StarterSpalten[i]), *texte[i]);
}

// Overwrites all the paired fields; a NULL column empties its field.
void StarterTexteLesen(const QSqlRecord &r, TSpielerDef &s)
{
    const auto texte = StarterTexte(s);
    for (std::size_t i = 0; i < texte.size(); ++i)
        *texte[i] = Text(r, StarterSpalten[i]);
}

// KURZNAME is not in this list, so a caller passing it to ZeileSchreiben has to add that pair.
QList<std::pair<QString, QVariant>> GemeinsameKopfspalten(const TWettkDef &w)
{
    return {
        {"SCHIEDSRNAME", w.Schiedsrichter.VornameName},
        {"SCHIEDSRNR", w.Schiedsrichter.Nummer},
        {"SCHIEDSRLV", w.Schiedsrichter.Landesverband},
        {"SPIELLEITER", w.Spielleiter.Kurzname},
        {"TEXT1", w.Text1.text()},
        {"TEXT2", w.Text2.text()},
        {"WURFVORW", w.Wurfvorwahl},
        {"PROBE", w.Probe},
        {"BAHNEN", w.Bahnen},
        {"WURFZEIT", w.MitWurfzeit != 0},
        {"UEBERTR", w.Uebertragung != 0},
        {"DURCHL", w.Durchlauf != 0},
    };
}

QString Text(const QSqlRecord &r, const char *spalte) { return r.value(QLatin1String(spalte)).toString(); }

int Zahl(const QSqlRecord &r, const char *spalte)
{
    const QVariant v = r.value(QLatin1String(spalte));
    return v.isNull() ? 0 : v.toInt();
}

// A column absent from the record gives an invalid value, which counts as null and so also returns
// `leer`.
bool Flag(const QSqlRecord &r, const char *spalte, bool leer)
{
    const QVariant v = r.value(QLatin1String(spalte));
    return v.isNull() ? leer : v.toBool();
}

QByteArray FotoAlsJpeg(const QByteArray &bild)
{
    if (bild.isEmpty())
        return {};
    // Data starting with the JPEG marker is returned untouched, which avoids the loss of encoding
    // it again.
    if (bild.startsWith("\xFF\xD8"))
        return bild;
    QImage img;
    if (!img.loadFromData(bild))
        return {};
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    img.save(&puffer, "JPEG", 90);
    return jpeg;
}

void InfoUndFotoLesen(const QSqlRecord &r, TSpielerDef &s)
{
    s.Info = Text(r, "INFO");
    const QByteArray foto = r.value(QStringLiteral("PHOTO")).toByteArray();
    // The picture is decoded only as a test; the stored bytes themselves are kept. If the test
    // fails, s.Foto stays as it was.
    if (!foto.isEmpty() && !QImage::fromData(foto).isNull())
        s.Foto = foto;
}

QVariant FotoWert(const QByteArray &bild)
{
    const QByteArray foto = FotoAlsJpeg(bild);
    // The typed null variant is bound as SQL NULL. A picture that cannot be read ends up there
    // too, since FotoAlsJpeg returns nothing for it.
    return foto.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(foto);
}

} // namespace speicherhilfe
