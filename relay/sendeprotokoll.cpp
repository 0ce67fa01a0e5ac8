/*
 * Keeps the log rows in one vector and offers them as a table model, a text file and a
 * spreadsheet. New rows pass through anhaengen, while clearing and loading exchange the contents
 * within a model reset; each of these ends with geaendert. The text file has a header line and
 * then one line per row with four fields separated by tabs, escaped so that row text cannot break
 * that structure. A target or byte count of -1 means "empty" in every form of output.
 */
#include "relay/sendeprotokoll.h"
#include "foundation/dateischreiben.h"

#include "foundation/clock.h"
#include "foundation/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <xlsxwriter.h>

namespace {

// laden compares the first line with this text, so changing it makes files saved earlier
// unreadable.
const QByteArray kKopf = QByteArrayLiteral("Varlink-Sendeprotokoll 1");

// Escapes tab, CR and LF, which separate fields and lines in the file. The backslash is doubled so
// that a typed backslash followed by t stays distinct from a tab.
QByteArray maskieren(const QString &text)
{
    QByteArray roh = cp1252::encode(text);
    QByteArray r;
    r.reserve(roh.size());
    for (char c : roh) {
        switch (c) {
        case '\\': r.append("\\\\"); break;
        case '\t': r.append("\\t"); break;
        case '\r': r.append("\\r"); break;
        case '\n': r.append("\\n"); break;
        default: r.append(c);
        }
    }
    return r;
}

// Reverses maskieren from left to right, taking each backslash together with the byte after it:
// two backslashes and a t give one backslash and a t, not a tab. text is set only on success.
bool demaskieren(const QByteArray &feld, QString &text)
{
    QByteArray r;
    for (qsizetype i = 0; i < feld.size(); ++i) {
        const char c = feld[i];
        if (c != '\\') {
            r.append(c);
            continue;
        }
        // A backslash at the end of the field has no partner, so the field is damaged.
        if (++i >= feld.size())
            return false;
        switch (feld[i]) {
        case '\\': r.append('\\'); break;
        case 't': r.append('\t'); break;
        case 'r': r.append('\r'); break;
        case 'n': r.append('\n'); break;
        default: return false;
        }
    }
    text = cp1252::decode(r);
    return true;
}

// Reads a target or byte count. An empty field becomes -1, the form speichern writes for it; a
// literal "-1" is refused, and 0 is valid.
bool zahlLesen(const QByteArray &feld, int &zahl)
{
    if (feld.isEmpty()) {
        zahl = -1;
        return true;
    }
    bool ok = false;
    zahl = feld.toInt(&ok);
    return ok && zahl >= 0;
}

} // namespace

TSendeprotokoll::TSendeprotokoll(QObject *parent) : QAbstractTableModel(parent)
{
    // All targets start switched on; without the fill the arrays would hold indeterminate values.
    m_monitor.fill(true);
    m_anzeige.fill(true);
}

void TSendeprotokoll::monitorFilterSetzen(int n, bool an)
{
    // Numbers count from 1, the array from 0; a number outside the range is ignored.
    if (n >= 1 && n <= MonitorAnzahl)
        m_monitor[n - 1] = an;
}

void TSendeprotokoll::anzeigeFilterSetzen(int n, bool an)
{
    if (n >= 1 && n <= AnzeigeAnzahl)
        m_anzeige[n - 1] = an;
}

void TSendeprotokoll::anhaengen(const TProtokollzeile &z)
{
    // The new row's index is the size before the append: with 3 rows, row 3 is announced. Views
    // rely on the append happening between the two calls.
    beginInsertRows(QModelIndex(), m_zeilen.size(), m_zeilen.size());
    m_zeilen.append(z);
    endInsertRows();
    emit geaendert();
}

void TSendeprotokoll::ZeileEintragen(int ziel, const QString &text, int bytes)
{
    // Only the stop flag is checked here, not m_modus.
    if (m_gestoppt)
        return;
    anhaengen({Uhr::jetzt().toString(QStringLiteral("HH:mm:ss")), ziel, text, bytes});
}

void TSendeprotokoll::MarkierungEintragen(const QString &text)
{
    if (m_gestoppt)
        return;
    anhaengen({Uhr::jetzt().toString(QStringLiteral("HH:mm:ss")), -1, text, -1});
}

void TSendeprotokoll::loeschen()
{
    beginResetModel();
    m_zeilen.clear();
    endResetModel();
    emit geaendert();
}

bool TSendeprotokoll::speichern(const QString &pfad, QString *fehler) const
{
    // The whole file is built in memory first and handed over in one call. Target 3 with the text
    // "20|Test" and 7 bytes gives time, 3, 20|Test and 7; a marker leaves the second and fourth
    // fields empty but keeps all three tabs.
    QByteArray inhalt = kKopf + "\r\n";
    for (const TProtokollzeile &z : m_zeilen) {
        inhalt += maskieren(z.Zeit) + '\t' + (z.Ziel < 0 ? QByteArray() : QByteArray::number(z.Ziel))
                  + '\t' + maskieren(z.Text) + '\t'
                  + (z.Byte < 0 ? QByteArray() : QByteArray::number(z.Byte)) + "\r\n";
    }
    return DateiSchreiben(pfad, inhalt, fehler);
}

bool TSendeprotokoll::laden(const QString &pfad, QString *fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 kann nicht geöffnet werden: %2").arg(pfad, f.errorString());
        return false;
    }
    const QByteArray inhalt = f.readAll();
    QList<QByteArray> zeilen = inhalt.split('\n');
    auto falsch = [&](int nr) {
        if (fehler)
            *fehler = nr == 0 ? QStringLiteral("Die Datei %1 ist kein gespeichertes Sendeprotokoll !").arg(pfad)
                              : QStringLiteral("Zeile %1 der Datei %2 ist beschädigt; das Protokoll wurde nicht geladen !")
                                    .arg(nr + 1)
                                    .arg(pfad);
        return false;
    };
    // trimmed drops the CR that splitting at LF leaves behind.
    if (zeilen.isEmpty() || zeilen[0].trimmed() != kKopf)
        return falsch(0);
    // Rows are collected aside, so that one damaged line rejects the file without touching the
    // current log.
    QVector<TProtokollzeile> neu;
    for (int i = 1; i < zeilen.size(); ++i) {
        QByteArray z = zeilen[i];
        if (z.endsWith('\r'))
            z.chop(1);
        // The line end after the last row leaves an empty piece, which is no row.
        if (z.isEmpty())
            continue;
        const QList<QByteArray> felder = z.split('\t');
        TProtokollzeile r;
        // The field count is tested first, as the indexes after it need all four fields.
        if (felder.size() != 4 || !demaskieren(felder[0], r.Zeit) || !zahlLesen(felder[1], r.Ziel)
            || !demaskieren(felder[2], r.Text) || !zahlLesen(felder[3], r.Byte))
            return falsch(i);
        neu.append(r);
    }
    beginResetModel();
    m_zeilen = neu;
    endResetModel();
    emit geaendert();
    return true;
}

bool TSendeprotokoll::exportieren(const QString &pfadEin, QString *fehler) const
{
    QString pfad = pfadEin;
    if (!pfad.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".xlsx");
    // The writer replaces the file only when it closes without error: write beside it first.
    const QString zwischen = pfad + QStringLiteral(".neu");
    const QByteArray name = QFile::encodeName(zwischen);
    lxw_workbook *mappe = workbook_new(name.constData());
    if (!mappe) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 kann nicht angelegt werden !").arg(pfad);
        return false;
    }
    lxw_worksheet *blatt = workbook_add_worksheet(mappe, "Sendeprotokoll");
    const char *kopf[] = {"Zeit", "Monitor", "Text", "Byte"};
    for (int c = 0; c < 4; ++c)
        worksheet_write_string(blatt, 0, static_cast<lxw_col_t>(c), kopf[c], nullptr);
    worksheet_set_column(blatt, 2, 2, 60, nullptr);
    // Row 0 holds the captions.
    lxw_row_t zeile = 1;
    for (const TProtokollzeile &z : m_zeilen) {
        worksheet_write_string(blatt, zeile, 0, z.Zeit.toUtf8().constData(), nullptr);
        // A cell is written only for a real value: 0 appears as a number, -1 leaves the cell
        // blank.
        if (z.Ziel >= 0)
            worksheet_write_number(blatt, zeile, 1, z.Ziel, nullptr);
        if (!z.Text.isEmpty())
            worksheet_write_string(blatt, zeile, 2, z.Text.toUtf8().constData(), nullptr);
        if (z.Byte >= 0)
            worksheet_write_number(blatt, zeile, 3, z.Byte, nullptr);
        ++zeile;
    }
    // Closing is what writes the file, so errors show up only here. It also frees the workbook,
    // even on failure; mappe must not be used afterwards.
    const lxw_error e = workbook_close(mappe);
    if (e != LXW_NO_ERROR) {
        QFile::remove(zwischen);
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                          .arg(pfad, QString::fromUtf8(lxw_strerror(e)));
        return false;
    }
    // QFile::rename does not overwrite an existing file, so the target has to go first. The result
    // is not checked, since a file that could not be removed makes the rename fail.
    QFile::remove(pfad);
    if (!QFile::rename(zwischen, pfad)) {
        QFile::remove(zwischen);
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 kann nicht ersetzt werden !").arg(pfad);
        return false;
    }
    return true;
}

int TSendeprotokoll::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : m_zeilen.size();
}

int TSendeprotokoll::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant TSendeprotokoll::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size() || role != Qt::DisplayRole)
        return {};
    const TProtokollzeile &z = m_zeilen[index.row()];
    switch (index.column()) {
    case 0: return z.Zeit;
    // An empty variant shows a blank cell instead of -1.
    case 1: return z.Ziel < 0 ? QVariant() : QVariant(z.Ziel);
    case 2: return z.Text;
    case 3: return z.Byte < 0 ? QVariant() : QVariant(z.Byte);
    }
    return {};
}

QVariant TSendeprotokoll::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings and other roles keep the default of the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return QStringLiteral("Zeit");
    case 1: return QStringLiteral("Monitor");
    case 2: return QStringLiteral("Text");
    case 3: return QStringLiteral("Byte");
    }
    return {};
}
