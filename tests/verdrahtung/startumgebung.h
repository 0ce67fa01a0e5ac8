// The real program's environment for a start on a data root that ends after the first paint.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

// Appends `inf` to the settings file of a data root; false when it cannot be written.
inline bool EinstellungenAnhaengen(const QString &wurzel, const QByteArray &inf)
{
    QFile f(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
    return !wurzel.isEmpty() && f.open(QIODevice::Append) && f.write(inf) == inf.size();
}

inline QProcessEnvironment Startumgebung(const QString &wurzel)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    // a program of its own: another test's program running beside it is no "other instance"
    env.insert(QStringLiteral("TMPDIR"), wurzel);
    env.insert(QStringLiteral("VARNIX_BEENDEN_NACH_ZEICHNEN"), QStringLiteral("1"));
    return env;
}
