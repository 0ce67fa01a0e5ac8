#pragma once
// The team line-up store of the web service: a club keeps the line-up of a team (its rows 1-10)
// under a password and loads it again on any installation. Each action is a few multipart form
// posts below "/Sport/Programm/Mannschaften/" on the service's host, always over HTTPS; the
// answers are read as text lines.
#include "platform/net/formfelder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

struct TWettkDef;

using TAufstellungFelder = TFormfelder;

class TAufstellungsspeicher {
public:
    // Host (and port) of the service; a scheme given with it is replaced by https.
    QString Server;
    // The installation's customer number; only its first six characters are sent.
    QString Kundennr;
    int TimeoutMs = 20000;

    // The address of a script; empty without a host.
    static QUrl Adresse(const QString &server, const QString &skript);
    // Row n (1-10) of team 1 or 2 as the save sends it: name, first name, pass number and birth
    // date separated by ",".
    static QString Spielerfeld(TWettkDef &w, int team, int n);

    // "Aufstellung holen": asks for the team's password when it has one and writes the stored
    // rows into the rows of the team. True when the rows were read.
    bool Holen(TWettkDef &w, int team, const QString &mannschaft);
    // "Aufstellung speichern": asks for the password to store the rows under. True when the
    // service took them.
    bool Speichern(TWettkDef &w, int team, const QString &mannschaft);

private:
    // One post; false after the notice of a failed request.
    bool posten(const QString &skript, const TAufstellungFelder &felder, QStringList &zeilen) const;
};
