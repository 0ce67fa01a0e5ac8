// The rows of the list editor and the separated-text reader of its imports.
#include "foundation/ui/listeneditor.h"

#include "foundation/cp1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

TListenModell::TListenModell(QStringList titel, QObject *parent) : QAbstractTableModel(parent), m_titel(std::move(titel)) {}

int TListenModell::rowCount(const QModelIndex &eltern) const
{
    // A valid parent is a cell, and cells have no children, so it answers 0.
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int TListenModell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_titel.size());
}

QVariant TListenModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
        return QVariant();
    // value() answers an index past the rows or columns with an empty text instead of failing.
    return m_zeilen.value(index.row()).Werte.value(index.column());
}

QVariant TListenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return m_titel.value(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

void TListenModell::TitelSetzen(int spalte, const QString &titel)
{
    if (spalte < 0 || spalte >= m_titel.size())
        return;
    m_titel[spalte] = titel;
    emit headerDataChanged(Qt::Horizontal, spalte, spalte);
}

QString TListenModell::Titel(int spalte) const { return m_titel.value(spalte); }

// Brings a row to exactly one text per caption: with three columns, {"a"} becomes {"a", "", ""}
// and a fourth text is dropped. Setzen, ZeileSetzen and Einfuegen store rows only through it.
QStringList TListenModell::aufgefuellt(const QStringList &werte) const
{
    QStringList z;
    for (int c = 0; c < m_titel.size(); ++c)
        z << werte.value(c);
    return z;
}

QStringList TListenModell::Zeile(int zeile) const
{
    return aufgefuellt(zeile >= 0 && zeile < m_zeilen.size() ? m_zeilen[zeile].Werte : QStringList());
}

void TListenModell::Setzen(const QList<QStringList> &zeilen)
{
    beginResetModel();
    m_zeilen.clear();
    // Loaded rows are numbered from 0, and Einfuegen goes on counting from there.
    m_folge = 0;
    for (const QStringList &z : zeilen)
        m_zeilen.append({aufgefuellt(z), m_folge++});
    endResetModel();
}

void TListenModell::ZeileSetzen(int zeile, const QStringList &werte)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    m_zeilen[zeile].Werte = aufgefuellt(werte);
    emit dataChanged(index(zeile, 0), index(zeile, columnCount() - 1));
}

void TListenModell::Einfuegen(int zeile, const QStringList &werte)
{
    // Clamped before the insertion is announced, because the announced row must be the one really
    // inserted; a row past the end appends.
    zeile = std::clamp(zeile, 0, rowCount());
    beginInsertRows(QModelIndex(), zeile, zeile);
    // The record order is independent of the place: a row put at the top of three loaded rows gets
    // 3, so InSatzfolge moves it to the end.
    m_zeilen.insert(zeile, {aufgefuellt(werte), m_folge++});
    endInsertRows();
}

void TListenModell::Entfernen(int zeile)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    beginRemoveRows(QModelIndex(), zeile, zeile);
    m_zeilen.removeAt(zeile);
    endRemoveRows();
}

// The one path by which stored rows change places; sort, InSatzfolge and Ordnen differ only in the
// comparison they pass.
template <class Vor> void TListenModell::umordnen(Vor vor)
{
    // Must come before the rows move, so that views and selections can save their positions as
    // persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> alt(m_zeilen.size());
    for (int i = 0; i < alt.size(); ++i)
        alt[i] = i;
    // Sorts row numbers, not rows, to keep track of where each came from. Rows C, A, B ascending
    // give alt = {1, 2, 0} and the inverse ziel = {2, 0, 1}: old row 0 is now row 2.
    std::stable_sort(alt.begin(), alt.end(), [&](int a, int b) { return vor(m_zeilen[a], m_zeilen[b]); });
    QList<TZeile> neu;
    QList<int> ziel(m_zeilen.size());
    for (int i = 0; i < alt.size(); ++i) {
        neu.append(m_zeilen[alt[i]]);
        ziel[alt[i]] = i;
    }
    m_zeilen = std::move(neu);
    const QModelIndexList vorher = persistentIndexList();
    QModelIndexList nachher;
    // Each persistent index keeps its column and gets the new number of its row; without this the
    // selection would stay on the old row numbers.
    for (const QModelIndex &i : vorher)
        nachher << index(ziel.value(i.row()), i.column());
    changePersistentIndexList(vorher, nachher);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TListenModell::sort(int spalte, Qt::SortOrder folge)
{
    if (spalte < 0 || spalte >= columnCount())
        return;
    // Descending swaps the operands instead of negating the result, so equal texts still compare
    // as equal and keep their present order. Texts compare by character code: "10" comes before
    // "9".
    if (folge == Qt::AscendingOrder)
        umordnen([spalte](const TZeile &a, const TZeile &b) { return a.Werte.value(spalte) < b.Werte.value(spalte); });
    else
        umordnen([spalte](const TZeile &a, const TZeile &b) { return b.Werte.value(spalte) < a.Werte.value(spalte); });
}

void TListenModell::InSatzfolge()
{
    umordnen([](const TZeile &a, const TZeile &b) { return a.Folge < b.Folge; });
}

void TListenModell::Ordnen(const std::function<bool(const QStringList &, const QStringList &)> &vor)
{
    umordnen([&vor](const TZeile &a, const TZeile &b) { return vor(a.Werte, b.Werte); });
}

QList<QStringList> TListenModell::ZeilenInSatzfolge() const
{
    // Sorts a copy, so the order shown in the view stays as it is.
    QList<TZeile> z = m_zeilen;
    std::stable_sort(z.begin(), z.end(), [](const TZeile &a, const TZeile &b) { return a.Folge < b.Folge; });
    QList<QStringList> out;
    for (const TZeile &e : z)
        out << e.Werte;
    return out;
}

QList<QStringList> TrenntextLesen(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray roh = f.readAll();
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    QString text = utf8(roh);
    // The decoder knows of an error only after it has decoded, so this test must follow the
    // conversion above.
    if (utf8.hasError())
        text = cp1252::decode(roh.constData(), roh.size());
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    if (zeilen.isEmpty())
        return {};
    const QString &kopf = zeilen.first();
    // The caption row alone decides, ";" before tab before ",": "Name;Ort, Land" gives two cells.
    const QChar trenner = kopf.contains(QLatin1Char(';')) ? QLatin1Char(';')
                        : kopf.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    QList<QStringList> out;
    // Empty cells are kept, "a;;b" gives three, and rows may differ in length.
    for (const QString &z : zeilen)
        out << z.split(trenner);
    return out;
}
