#pragma once
// A desktop's secret store of its own for a test: a private session bus (dbus-daemon) and the
// GNOME keyring's secret service on it, its keyring in a temporary folder, unlocked with a test
// password. The bus alone when asked. While it lives, DBUS_SESSION_BUS_ADDRESS names its bus.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TSchluesselbundDienst {
public:
    // mitDienst false: the bus alone, with the system's service files (a call that starts
    // services would start the keyring there).
    explicit TSchluesselbundDienst(bool mitDienst = true);
    ~TSchluesselbundDienst();
    TSchluesselbundDienst(const TSchluesselbundDienst &) = delete;
    TSchluesselbundDienst &operator=(const TSchluesselbundDienst &) = delete;

    // Empty when bus and service run; else what failed.
    QString Fehler() const { return m_fehler; }
    QString Busadresse() const { return m_adresse; }
    // The environment of a child program on this bus (the system's, with the bus and the folders).
    QProcessEnvironment Umgebung() const;
    // Locks the default collection (as the desktop does on a timeout); true when it answered.
    bool Sperren();
    // True when a service owns the name of the secret service on the bus (asks without starting one).
    bool DienstDa() const;

private:
    QString busRuf(const QStringList &argumente) const;

    QTemporaryDir m_ordner;
    QProcess m_bus, m_schluesselbund;
    QString m_adresse, m_fehler;
    QByteArray m_vorher;
    bool m_hatte = false;
};
