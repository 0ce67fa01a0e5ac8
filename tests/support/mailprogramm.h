#pragma once
// A stand-in for the default mail program (xdg-email) first on PATH while it lives: it writes
// the arguments it was called with, one a line.
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class TMailprogrammErsatz {
public:
    TMailprogrammErsatz();
    ~TMailprogrammErsatz();
    TMailprogrammErsatz(const TMailprogrammErsatz &) = delete;
    TMailprogrammErsatz &operator=(const TMailprogrammErsatz &) = delete;
    bool Aufgerufen() const;
    // The arguments of the last call (lines of a multi-line argument each on their own).
    QStringList Argumente() const;
    // Forgets the last call.
    void Vergessen();

private:
    QTemporaryDir m_ordner;
    QByteArray m_pfad;
};
