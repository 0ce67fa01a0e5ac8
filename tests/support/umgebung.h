#pragma once
// Environment variables set for one test and restored afterwards.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Sets (or, with a null text, removes) a variable while it lives.
class Umgebung {
public:
    Umgebung(const char *name, const QString &wert) : m_name(name), m_hatte(qEnvironmentVariableIsSet(name)), m_vorher(qgetenv(name))
    {
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, wert.toLocal8Bit());
    }
    ~Umgebung()
    {
        if (m_hatte)
            qputenv(m_name, m_vorher);
        else
            qunsetenv(m_name);
    }
    Umgebung(const Umgebung &) = delete;
    Umgebung &operator=(const Umgebung &) = delete;

private:
    const char *m_name;
    bool m_hatte;
    QByteArray m_vorher;
};

// The data root VARNIX_DATA_ROOT of the suite's files.
class Datenwurzel : public Umgebung {
public:
    explicit Datenwurzel(const QString &pfad) : Umgebung("VARNIX_DATA_ROOT", pfad) {}
};
