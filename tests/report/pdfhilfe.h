#pragma once
// Reading back a printed PDF: its page count and text through the system's PDF tools.
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStandardPaths>

inline bool PdfWerkzeugeDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString PdfText(const QString &datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    p.waitForFinished(30000);
    // ligatures back to their letters
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
}

// What pdfinfo says after "<schluessel>:", trimmed; empty when it says nothing of it.
inline QString PdfInfo(const QString &datei, const QString &schluessel)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {datei});
    p.waitForFinished(30000);
    for (const QString &z : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (z.startsWith(schluessel + QLatin1Char(':')))
            return z.mid(schluessel.size() + 1).trimmed();
    return QString();
}

inline int PdfSeiten(const QString &datei)
{
    bool ok = false;
    const int n = PdfInfo(datei, QStringLiteral("Pages")).toInt(&ok);
    return ok ? n : -1;
}

// Such as "595.276 x 419.528 pts (A5)".
inline QString PdfSeitengroesse(const QString &datei) { return PdfInfo(datei, QStringLiteral("Page size")); }

// The left and top edge (points from the page's top left corner) of the first word on page 1
// that equals `wort`; -1 when it is not there.
inline QPointF PdfWortLage(const QString &datei, const QString &wort)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), datei, QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression zeile(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = zeile.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3) == wort)
            return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return {-1, -1};
}
