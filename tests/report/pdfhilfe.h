#pragma once
// Reading back a printed PDF: its page count and text through the system's PDF tools.
#include <QProcess>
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

inline int PdfSeiten(const QString &datei)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {datei});
    p.waitForFinished(30000);
    for (const QString &z : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (z.startsWith(QLatin1String("Pages:")))
            return z.mid(6).trimmed().toInt();
    return -1;
}
