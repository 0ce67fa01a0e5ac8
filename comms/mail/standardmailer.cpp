/*
 * Hands a prepared mail to the desktop's mail program by running xdg-email.
 * StandardmailerArgumente turns the mail into an argument list, and StandardmailerSenden finds the
 * program, starts it and waits for its end, so the calling thread is blocked meanwhile. Problems
 * before or at the start are shown as a notice; later ones only show in the result.
 */
#include "comms/mail/standardmailer.h"
#include "foundation/prozessstart.h"

#include "comms/mail/smtpversand.h"
#include "foundation/dialoghook.h"

#include <QProcess>
#include <QStandardPaths>

bool StandardmailerArgumente(const TStandardmail &m, QStringList &argumente, QString &fehler)
{
    // The limit counts addresses after splitting, so empty parts between semicolons do not use it
    // up.
    const QStringList cc = SmtpAdressen(m.Cc), bcc = SmtpAdressen(m.Bcc);
    if (cc.size() > StandardmailerMaxKopien || bcc.size() > StandardmailerMaxKopien) {
        // The single arg call fills both %1 places.
        fehler = QStringLiteral("Es können höchstens %1 Kopie- und %1 Blindkopie-Empfänger übergeben werden !")
                     .arg(StandardmailerMaxKopien);
        return false;
    }
    // Tells xdg-email that the arguments are UTF-8. Each value is a list element of its own, so no
    // shell quoting is needed.
    argumente = {QStringLiteral("--utf8")};
    for (const QString &a : cc)
        argumente << QStringLiteral("--cc") << a;
    for (const QString &a : bcc)
        argumente << QStringLiteral("--bcc") << a;
    argumente << QStringLiteral("--subject") << m.Betreff << QStringLiteral("--body") << m.Text;
    for (const QString &a : m.Anhaenge)
        argumente << QStringLiteral("--attach") << a;
    // the recipient last, so an address starting with "-" is no option
    const QStringList an = SmtpAdressen(m.An);
    for (const QString &a : an)
        argumente << (a.startsWith(QLatin1Char('-')) ? QStringLiteral("mailto:") + a : a);
    return true;
}

int StandardmailerSenden(const TStandardmail &m, const QString &programm)
{
    const QString prog = programm.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-email")) : programm;
    if (prog.isEmpty()) {
        HinweisZeigen(QStringLiteral("Das Standard-Mailprogramm ist nicht verfügbar !"),
                      QStringLiteral("xdg-email ist nicht installiert."));
        return 0;
    }
    QStringList argumente;
    QString fehler;
    if (!StandardmailerArgumente(m, argumente, fehler)) {
        HinweisZeigen(fehler);
        return 0;
    }
    QProcess p;
    ProzessAbschirmen(p);
    p.start(prog, argumente);
    if (!p.waitForStarted(10000)) {
        HinweisZeigen(QStringLiteral("Das Standard-Mailprogramm ist nicht verfügbar !"));
        return 0;
    }
    // The program did start, so a hang counts as 2 and not as 0. The short wait after kill lets
    // the process end before p is destroyed.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(3000);
        return 2;
    }
    // A crash counts like a non-zero exit code.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? 1 : 2;
}
