/*
 * Runs the openssl program to make a throwaway Ed25519 key, announces its public half in an
 * environment variable and signs lists with the private half. The constructor must have succeeded
 * before Signieren can return anything, since both use the key file in the temporary folder. The
 * destructor puts the variable back, so objects of this class have to end in reverse order of
 * their creation.
 */
#include "updateschluessel.h"

#include <QFile>
#include <QProcess>

namespace {
bool openssl(const QStringList &argumente, QByteArray *ausgabe = nullptr)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("openssl"), argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (ausgabe)
        *ausgabe = p.readAllStandardOutput();
    return true;
}
} // namespace

TTestUpdateschluessel::TTestUpdateschluessel()
{
    m_vorher = qgetenv("VARNIX_UPDATESCHLUESSEL");
    QByteArray der;
    if (!openssl({"genpkey", "-algorithm", "ed25519", "-out", Datei()})
        || !openssl({"pkey", "-in", Datei(), "-pubout", "-outform", "DER"}, &der) || der.size() < 32)
        return;
    // The DER form ends with the 32 raw key bytes; what precedes them is dropped.
    qputenv("VARNIX_UPDATESCHLUESSEL", der.right(32).toBase64());
    m_da = true;
}

TTestUpdateschluessel::~TTestUpdateschluessel()
{
    // An earlier value that was empty and one that was unset look alike here; both end up unset.
    if (m_vorher.isEmpty())
        qunsetenv("VARNIX_UPDATESCHLUESSEL");
    else
        qputenv("VARNIX_UPDATESCHLUESSEL", m_vorher);
}

QByteArray TTestUpdateschluessel::Signieren(const QByteArray &liste) const
{
    const QString ein = m_dir.filePath(QStringLiteral("liste"));
    QFile f(ein);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(liste) != liste.size())
        return {};
    f.close();
    QByteArray sig;
    if (!openssl({"pkeyutl", "-sign", "-inkey", Datei(), "-rawin", "-in", ein}, &sig) || sig.size() != 64)
        return {};
    return sig.toBase64() + '\n';
}
