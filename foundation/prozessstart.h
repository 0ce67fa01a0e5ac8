#pragma once
// Starting other programs. A child gets the three standard descriptors and none of this
// process's own: the database engine keeps its files and lock files open in the program, and a
// child holding them (the relay, a display program, an outside program, xdg-open) would keep
// them after the program let go. Every start of the five programs goes through here.
#include <QString>
#include <QStringList>

class QProcess;
class QUrl;

// Marks every descriptor of this process from 3 up close-on-exec (the engine opens its files
// without that flag).
void DeskriptorenNichtVererben();
// A QProcess the caller starts and waits on: the child closes every descriptor from 3 up at exec.
void ProzessAbschirmen(QProcess &p);
// Starts a program of its own (not a child waited on); false when it could not be started.
bool ProgrammLosgeloestStarten(const QString &programm, const QStringList &argumente, const QString &ordner,
                               qint64 *pid = nullptr);
// Opens an address or a file with the desktop's program for it.
bool DesktopOeffnen(const QUrl &adresse);
