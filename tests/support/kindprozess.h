#pragma once
// Looking at a started process from outside: where its descriptors point, found by a mark in
// its environment.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The targets of the descriptors of a process (/proc/<pid>/fd).
QStringList Deskriptoren(qint64 pid);
// The process (after its exec) of the program file named `exe` whose environment holds the
// entry `eintrag` ("NAME=wert"); 0 when there is none.
qint64 ProzessMitUmgebung(const QString &exe, const QByteArray &eintrag);
// The targets among them that lie in the folder or the database engine's lock folder.
QStringList DatenbankDeskriptoren(qint64 pid, const QString &datenbankordner);
