/*
 * Builds the SQL for one list table from its configured columns and runs it, and turns separated
 * text files into rows that such a list can import. An entry is a plain string list whose index is
 * the column's position in m_spalten, so loading, saving, importing and Tag all depend on that one
 * order. The public database operations test first whether the table exists and do nothing when it
 * does not. Speichern and Importieren share one upsert helper.
 */
#include "competitions/common/listentabelle.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "foundation/cp1252.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QVariant>

namespace {

// Binds by position, so `werte` must follow the order of the "?" marks in `sql`.
QSqlQuery ausfuehren(TDatenbank &db, const QString &sql, const QVariantList &werte)
{
    QSqlQuery q = SqlVorbereiten(db, sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    SqlAusfuehren(q, QStringLiteral("Der Eintrag konnte nicht gespeichert werden"));
    return q;
}

} // namespace

// The order of `spalten` fixes the tags; NUMMER has to come first, because Importieren takes cell
// 0 as the key.
TListenTabelle::TListenTabelle(QString tabelle, std::vector<TListenSpalte> spalten)
    : m_tabelle(std::move(tabelle)), m_spalten(std::move(spalten))
{
}

int TListenTabelle::Tag(const QString &spalte) const
{
    for (std::size_t i = 0; i < m_spalten.size(); ++i)
        if (m_spalten[i].Spalte == spalte)
            return static_cast<int>(i);
    return -1;
}

QList<TListenEintrag> TListenTabelle::Laden(TDatenbank &db) const
{
    QList<TListenEintrag> liste;
    if (!db.TabelleVorhanden(m_tabelle))
        return liste;
    TWarteCursor cursor;
    QSqlQuery q = ausfuehren(db, QStringLiteral("SELECT * FROM %1 ORDER BY NUMMER").arg(m_tabelle), {});
    while (q.next()) {
        TListenEintrag e;
        for (const TListenSpalte &s : m_spalten)
            e << q.value(s.Spalte).toString();
        liste << e;
    }
    return liste;
}

// Opens no transaction itself, so that Importieren can call it for each row inside its own. NUMMER
// must be among the columns, since MATCHING refers to it.
void TListenTabelle::speichernOhneTransaktion(TDatenbank &db, const TListenEintrag &e) const
{
    QStringList spalten, marken;
    QVariantList werte;
    for (std::size_t i = 0; i < m_spalten.size(); ++i) {
        spalten << m_spalten[i].Spalte;
        marken << QStringLiteral("?");
        // A short entry yields empty text for its missing cells. Longer text is cut: with Breite
        // 5, "1234567" is stored as "12345", and a Breite left at 0 stores nothing.
        werte << e.value(static_cast<int>(i)).left(m_spalten[i].Breite);
    }
    ausfuehren(db, QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (NUMMER)")
                       .arg(m_tabelle, spalten.join(','), marken.join(',')),
               werte);
}

void TListenTabelle::Speichern(TDatenbank &db, const TListenEintrag &e) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return;
    TWarteCursor cursor;
    speichernOhneTransaktion(db, e);
}

void TListenTabelle::Loeschen(TDatenbank &db, const QString &nummer) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return;
    TWarteCursor cursor;
    ausfuehren(db, QStringLiteral("DELETE FROM %1 WHERE NUMMER = ?").arg(m_tabelle), {nummer});
}

bool TListenTabelle::NummerVorhanden(TDatenbank &db, const QString &nummer) const
{
    if (nummer.isEmpty() || !db.TabelleVorhanden(m_tabelle))
        return false;
    QSqlQuery q = ausfuehren(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUMMER = ?").arg(m_tabelle), {nummer});
    return q.next() && q.value(0).toInt() > 0;
}

int TListenTabelle::Importieren(TDatenbank &db, const QStringList &titel, const QList<QStringList> &zeilen,
                                bool ersetzen) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return 0;
    // For each list column, the index of its caption in `titel`, or -1. Columns A, B, C with
    // `titel` C, A give 1, -1, 0.
    std::vector<int> quelle(m_spalten.size(), -1);
    for (std::size_t i = 0; i < m_spalten.size(); ++i)
        quelle[i] = static_cast<int>(titel.indexOf(m_spalten[i].Titel));
    int anzahl = 0;
    // The delete shares the transaction with the inserts, so the list is not replaced piecemeal.
    InTransaktion(db, [&] {
        if (ersetzen)
            ausfuehren(db, QStringLiteral("DELETE FROM %1").arg(m_tabelle), {});
        for (const QStringList &z : zeilen) {
            TListenEintrag e;
            for (int q : quelle)
                e << (q >= 0 ? z.value(q).trimmed() : QString());
            if (e.value(0).isEmpty())
                continue;
            speichernOhneTransaktion(db, e);
            ++anzahl;
        }
    });
    return anzahl;
}

QList<QStringList> TrenntextLesen(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray roh = f.readAll();
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString text = utf8(roh);
    // Only the conversion to QString above runs the decoder, so the error state means something
    // only after it.
    if (utf8.hasError())
        text = cp1252::decode(roh.constData(), roh.size());
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    if (zeilen.isEmpty())
        return {};
    const QString &kopf = zeilen.first();
    // The caption row alone decides for the whole file, semicolon before tab before comma:
    // "Nr;Name, Ort" gives two cells.
    const QChar trenner = kopf.contains(QLatin1Char(';')) ? QLatin1Char(';')
                        : kopf.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    QList<QStringList> out;
    for (const QString &z : zeilen)
        out << z.split(trenner);
    return out;
}
