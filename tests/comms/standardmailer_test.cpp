// Handing a mail to the default mail program through xdg-email.
#include "comms/mail/standardmailer.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in for xdg-email that writes its arguments one a line and ends with `rc`.
QString programm(const QTemporaryDir &dir, int rc)
{
    const QString pfad = dir.filePath(QStringLiteral("xdg-email"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    // The first `arg` fills %1 with the output path, the second fills %2 with the exit code. The
    // redirection truncates the file, so it holds the arguments of the last run only.
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit %2\n")
                .arg(dir.filePath(QStringLiteral("args")))
                .arg(rc)
                .toUtf8());
    // Closing writes the buffered text out; Linux may also refuse to start a script that is still
    // open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pfad;
}

QStringList argumente(const QTemporaryDir &dir)
{
    QFile f(dir.filePath(QStringLiteral("args")));
    // No file means the script did not run, and reads as an empty list.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST(Standardmailer, UebergibtAlleTeile)
{
    QTemporaryDir dir;
    TStandardmail m{QStringLiteral("a@example.org"), QStringLiteral("c1@x; c2@x;"), QStringLiteral("b@x"),
                    QStringLiteral("Betreff ä"), QStringLiteral("Text"), {QStringLiteral("/tmp/Bericht.pdf")}};
    ScriptedDialogs dialoge;
    EXPECT_EQ(StandardmailerSenden(m, programm(dir, 0)), 1);
    EXPECT_EQ(argumente(dir), (QStringList{"--utf8", "--cc", "c1@x", "--cc", "c2@x", "--bcc", "b@x", "--subject",
                                           "Betreff ä", "--body", "Text", "--attach", "/tmp/Bericht.pdf",
                                           "a@example.org"}));
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST(Standardmailer, FehlerZuVieleKopienUndKeinProgramm)
{
    QTemporaryDir dir;
    ScriptedDialogs dialoge;
    TStandardmail m{QStringLiteral("a@example.org")};
    // The program starts but ends with 3, which is reported as 2; 0 stands for nothing handed
    // over.
    EXPECT_EQ(StandardmailerSenden(m, programm(dir, 3)), 2);

    QStringList viele;
    // 21 addresses are one too many; with the last one removed, the 20 left go through below.
    for (int i = 0; i < 21; ++i)
        viele << QStringLiteral("k%1@x").arg(i);
    m.Bcc = viele.join(';');
    // The run before left its arguments here; without removing them the empty check below would
    // fail.
    QFile::remove(dir.filePath(QStringLiteral("args")));
    EXPECT_EQ(StandardmailerSenden(m, programm(dir, 0)), 0);
    EXPECT_TRUE(argumente(dir).isEmpty());   // nothing handed over
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    viele.removeLast();
    m.Bcc = viele.join(';');
    EXPECT_EQ(StandardmailerSenden(m, programm(dir, 0)), 1);

    EXPECT_EQ(StandardmailerSenden(m, dir.filePath(QStringLiteral("fehlt"))), 0);
    // The count runs on from above: one dialog for too many copies, one for the missing program.
    EXPECT_EQ(dialoge.anfragen().size(), 2u);
}
