/*
 * Turns bus frames and texts into log rows and recording lines, and converts row lists to and from
 * the saved file and into export tables. ProtokollRahmenzeile and ProtokollTextzeile build the
 * rows, ProtokollSpeichern and ProtokollLaden mirror each other field by field, and
 * ProtokollTabelle feeds both the text and the workbook export. The functions keep no state
 * between calls. A change to the fields of a row has to be carried through saving, loading and the
 * table together.
 */
#include "lanes/log/protokollzeilen.h"
#include "foundation/dateischreiben.h"

#include "foundation/cp1252.h"

#include <QFile>
#include <QStringList>

namespace {

// Written as the first line and demanded by ProtokollLaden; changing it makes files saved earlier
// unreadable.
const QByteArray Kopfzeile = QByteArrayLiteral("Varnix-Protokoll 1");
// Six leading fields, eight data bytes and the marker, so the marker has index 14.
constexpr int Felderzahl = 15;

// Uses the low eight bits only and always gives two digits: 10 becomes "0A".
QString hex2(int b)
{
    return QStringLiteral("%1").arg(b & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Tabs separate fields and line breaks separate rows in the saved file, so neither may appear raw
// in a text. The backslash is doubled so that a typed backslash followed by t is not read back as
// a tab.
QString maskieren(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        if (c == QLatin1Char('\\'))
            r += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            r += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            r += QStringLiteral("\\r");
        else
            r += c;
    }
    return r;
}

// Reverses maskieren. A lone backslash at the end or an unknown letter after one gives false, and
// r then holds only the part read so far.
bool demaskieren(const QString &t, QString &r)
{
    r.clear();
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c != QLatin1Char('\\')) {
            r += c;
            continue;
        }
        if (++i >= t.size())
            return false;
        switch (t[i].unicode()) {
        case '\\': r += QLatin1Char('\\'); break;
        case 't': r += QLatin1Char('\t'); break;
        case 'n': r += QLatin1Char('\n'); break;
        case 'r': r += QLatin1Char('\r'); break;
        default: return false;
        }
    }
    return true;
}

// Decimal only; empty text, stray characters or a number too large for int give false.
bool zahlLesen(const QString &t, int &wert)
{
    bool ok = false;
    wert = t.toInt(&ok);
    return ok;
}

} // namespace

QString ProtokollDateiname(const QDateTime &z)
{
    // The parts run from year to second with fixed widths, so sorting by name also sorts by time.
    return QStringLiteral("CAN ") + z.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")) + QStringLiteral(".dat");
}

QString ProtokollCode(const TBahnNachricht &r)
{
    QString c = QStringLiteral("%1").arg(r.Kennung & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char(' ');
    // The limit of 8 keeps the index inside the data even if Laenge is larger. Identifier 0x123
    // with the bytes 10 and 255 gives "0123  0A FF", with two blanks after the identifier.
    for (int i = 0; i < r.Laenge && i < 8; ++i)
        c += QLatin1Char(' ') + hex2(r.Daten[static_cast<std::size_t>(i)]);
    return c;
}

QByteArray ProtokollDateizeile(const QString &text, const TBahnNachricht &r, const QTime &zeit)
{
    // Pads short texts to 16 characters so the following columns line up; longer texts are kept
    // whole and push them to the right.
    QString z = text.leftJustified(16, QLatin1Char(' '));
    z += QString::number(r.Laenge) + QStringLiteral(" Bytes  ") + zeit.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ");
    for (int i = 0; i < r.Laenge && i < 8; ++i)
        z += QLatin1Char(' ') + hex2(r.Daten[static_cast<std::size_t>(i)]);
    return cp1252::encode(z) + "\r\n";
}

QByteArray ProtokollEreigniszeile(const QString &text)
{
    return cp1252::encode(text) + "\r\n";
}

TProtokollZeile ProtokollRahmenzeile(const QString &text, const TBahnNachricht &r, const QTime &zeit)
{
    TProtokollZeile z;
    z.Zeit = zeit;
    z.Text = text;
    z.Byte = r.Laenge;
    z.Code = ProtokollCode(r);
    z.Kennung = r.Kennung;
    // Bytes past Laenge are set to 0, so leftovers in the frame's buffer do not reach the row.
    for (int i = 0; i < 8; ++i)
        z.Daten[static_cast<std::size_t>(i)] = i < r.Laenge ? r.Daten[static_cast<std::size_t>(i)] : 0;
    return z;
}

// Code stays empty, and that is how the window and the export table recognise a row without a
// frame.
TProtokollZeile ProtokollTextzeile(const QString &text, const QTime &zeit)
{
    TProtokollZeile z;
    z.Zeit = zeit;
    z.Text = text;
    return z;
}

bool ProtokollSpeichern(const QList<TProtokollZeile> &zeilen, const QString &datei, QString &fehler)
{
    QByteArray inhalt = Kopfzeile + "\r\n";
    for (const TProtokollZeile &z : zeilen) {
        QStringList f;
        // Milliseconds are kept here, unlike in the window and the exports, so that the time
        // survives loading. An invalid time is stored as an empty field.
        f << (z.Zeit.isValid() ? z.Zeit.toString(QStringLiteral("HH:mm:ss.zzz")) : QString()) << maskieren(z.Text)
          << QString::number(z.Byte) << maskieren(z.Code) << maskieren(z.Bezeichnung) << QString::number(z.Kennung);
        for (int b : z.Daten)
            f << QString::number(b);
        f << QString::number(z.Marke);
        inhalt += cp1252::encode(f.join(QLatin1Char('\t'))) + "\r\n";
    }
    QString grund;
    if (!DateiSchreiben(datei, inhalt, &grund)) {
        fehler = QStringLiteral("Das Protokoll konnte nicht gespeichert werden: ") + grund;
        return false;
    }
    return true;
}

// Rows collect in a local list and reach the caller only at the end, so zeilen is unchanged after
// any failure.
bool ProtokollLaden(const QString &datei, QList<TProtokollZeile> &zeilen, QString &fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei kann nicht geöffnet werden: ") + datei;
        return false;
    }
    const QList<QByteArray> linien = f.readAll().split('\n');
    const auto ungueltig = [&](int zeile) {
        fehler = QStringLiteral("Die Datei ist kein gespeichertes Protokoll (Zeile %1): ").arg(zeile) + datei;
        return false;
    };
    if (linien.isEmpty() || linien.first().trimmed() != Kopfzeile)
        return ungueltig(1);
    QList<TProtokollZeile> neu;
    for (int n = 1; n < linien.size(); ++n) {
        QByteArray l = linien[n];
        if (l.endsWith('\r'))
            l.chop(1);
        // The CR LF after the last row leaves an empty piece behind the split, which is not a row.
        if (l.isEmpty())
            continue;
        const QStringList f = cp1252::decode(l).split(QLatin1Char('\t'));
        if (f.size() != Felderzahl)
            return ungueltig(n + 1);
        TProtokollZeile z;
        if (!f[0].isEmpty()) {
            z.Zeit = QTime::fromString(f[0], QStringLiteral("HH:mm:ss.zzz"));
            if (!z.Zeit.isValid())
                return ungueltig(n + 1);
        }
        // The chain stops at the first bad field, and the loop over the data bytes then does not
        // start.
        bool ok = demaskieren(f[1], z.Text) && zahlLesen(f[2], z.Byte) && demaskieren(f[3], z.Code)
                  && demaskieren(f[4], z.Bezeichnung) && zahlLesen(f[5], z.Kennung) && zahlLesen(f[14], z.Marke);
        for (int i = 0; i < 8 && ok; ++i)
            ok = zahlLesen(f[6 + i], z.Daten[static_cast<std::size_t>(i)]);
        if (!ok || z.Byte < 0 || z.Byte > 8)
            return ungueltig(n + 1);
        neu << z;
    }
    zeilen = neu;
    return true;
}

// The titles and the values below are listed separately and must keep the same order under the
// same mitText conditions. With text there are 14 columns, without it 13.
TExportTabelle ProtokollTabelle(const QList<TProtokollZeile> &zeilen, bool mitText)
{
    TExportTabelle t;
    const auto spalte = [&](const QString &titel, int breite, bool sichtbar) {
        TExportSpalte s;
        s.Titel = titel;
        s.Breite = breite;
        s.Sichtbar = sichtbar;
        t.Spalten << s;
    };
    spalte(QStringLiteral("Zeit"), 80, true);
    if (mitText)
        spalte(QStringLiteral("Text"), 120, true);
    spalte(QStringLiteral("Byte"), 40, true);
    spalte(QStringLiteral("Code"), 220, true);
    if (mitText)
        spalte(QStringLiteral("Bezeichnung"), 120, false);
    spalte(QStringLiteral("Kennung"), 60, false);
    for (int i = 1; i <= 8; ++i)
        spalte(QStringLiteral("Byte%1").arg(i), 40, false);
    if (!mitText)
        spalte(QStringLiteral("Marke"), 40, false);
    for (const TProtokollZeile &z : zeilen) {
        QVariantList w;
        w << (z.Zeit.isValid() ? z.Zeit.toString(QStringLiteral("HH:mm:ss")) : QString());
        if (mitText)
            w << z.Text;
        // A text row gets an empty cell; a frame without data still has a Code and shows 0.
        w << (z.Byte > 0 || z.Code.size() ? QVariant(z.Byte) : QVariant(QString())) << z.Code;
        if (mitText)
            w << z.Bezeichnung;
        w << z.Kennung;
        for (int b : z.Daten)
            w << b;
        if (!mitText)
            w << z.Marke;
        t.Zeilen << w;
    }
    return t;
}

QByteArray ProtokollTextdatei(const QList<TProtokollZeile> &zeilen, bool mitText)
{
    const TExportTabelle t = ProtokollTabelle(zeilen, mitText);
    return TextExport(t, QLatin1Char('\t'), 1, static_cast<int>(t.Zeilen.size()));
}

bool ProtokollXlsx(const QList<TProtokollZeile> &zeilen, const QString &datei, QString &fehler, bool mitText)
{
    const TExportTabelle t = ProtokollTabelle(zeilen, mitText);
    // Names the rows to export in their present order; three rows give 0, 1, 2.
    QList<int> reihe;
    for (int i = 0; i < t.Zeilen.size(); ++i)
        reihe << i;
    return XlsxExport(t, reihe, datei, fehler);
}
