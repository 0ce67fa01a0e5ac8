#pragma once
// A release key of the tests' own (Ed25519, made with the openssl program): while it lives the
// programs of this process check update lists against it, and it signs lists as the project's
// signing script does.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TTestUpdateschluessel {
public:
    TTestUpdateschluessel();
    ~TTestUpdateschluessel();
    bool Da() const { return m_da; }
    // The content of the list's ".sig" file; empty when signing failed.
    QByteArray Signieren(const QByteArray &liste) const;
    QString Datei() const { return m_dir.filePath(QStringLiteral("release.pem")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_vorher;
    bool m_da = false;
};
