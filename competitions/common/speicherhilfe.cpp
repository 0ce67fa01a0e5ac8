#include "competitions/common/speicherhilfe.h"

#include "data/db/sqlausfuehren.h"
#include "foundation/records.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QStringList>

namespace speicherhilfe {

void Schreiben(TDatenbank &db, const QString &sql, const QList<std::pair<QString, QVariant>> &werte,
               const QString &fehlertext)
{
    QSqlQuery q = SqlVorbereiten(db, sql);
    for (const auto &[name, wert] : werte)
        q.bindValue(QLatin1Char(':') + name, wert);
    SqlAusfuehren(q, fehlertext);
}

void ZeileSchreiben(TDatenbank &db, const QString &tabelle, const QList<std::pair<QString, QVariant>> &werte,
                    const QString &fehlertext)
{
    QStringList spalten, marken;
    for (const auto &p : werte) {
        spalten << p.first;
        marken << QLatin1Char(':') + p.first;
    }
    // Every value is bound; the column names are the caller's fixed ones.
    Schreiben(db, QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (KURZNAME)")
                      .arg(tabelle, spalten.join(QLatin1Char(',')), marken.join(QLatin1Char(','))),
              werte, fehlertext);
}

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

bool Flag(const QSqlRecord &r, const char *spalte, bool leer)
{
    const QVariant v = r.value(QLatin1String(spalte));
    return v.isNull() ? leer : v.toBool();
}

QByteArray FotoAlsJpeg(const QByteArray &bild)
{
    if (bild.isEmpty())
        return {};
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
    if (!foto.isEmpty() && !QImage::fromData(foto).isNull())
        s.Foto = foto;
}

QVariant FotoWert(const QByteArray &bild)
{
    const QByteArray foto = FotoAlsJpeg(bild);
    return foto.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(foto);
}

} // namespace speicherhilfe
