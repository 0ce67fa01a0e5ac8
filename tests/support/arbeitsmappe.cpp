/*
 * Runs small Python programs for the tests and returns what they print, trimmed; problems are
 * reported through EXPECT, so the calling test goes on.
 */
#include "arbeitsmappe.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

QString ArbeitsmappeZellen(const QString &datei)
{
    // Only /usr/bin is searched, so another python3 on the path, perhaps without openpyxl, is not
    // picked up.
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    EXPECT_FALSE(python.isEmpty());
    if (python.isEmpty())
        return {};
    QProcess p;
    // Formula cells yield the formula text, as load_workbook is called without data_only.
    p.start(python, {"-c", "import openpyxl,sys\n"
                           "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                           "print('|'.join(str(c.value) for r in ws.iter_rows() for c in r if c.value is not None))",
                     datei});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString PythonAusfuehren(const QString &programm, const QStringList &argumente)
{
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    EXPECT_FALSE(python.isEmpty());
    if (python.isEmpty())
        return {};
    QProcess p;
    p.start(python, QStringList{"-c", programm} + argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output of a failed program is dropped, so a partial result cannot pass for a whole one.
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
}
