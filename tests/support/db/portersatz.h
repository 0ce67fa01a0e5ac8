#pragma once
// Test doubles of ports, each installed for its lifetime.
#include "foundation/port.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/ports.h"
#include "foundation/ui/uiumgebung.h"

#include <functional>

class TDatenImportErsatz : public IDatenImport {
public:
    using Funktion = std::function<bool(const QStringList &auswahl, TImportErgebnis &ergebnis)>;
    explicit TDatenImportErsatz(Funktion f) : m_f(std::move(f)) {}
    bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) override { return m_f(auswahl, ergebnis); }

private:
    Funktion m_f;
    TPortErsatz<decltype(DatenImport), IDatenImport> m_ersatz{DatenImport, this};
};

// Counts the sounds and clicks that reach the sound port.
class TKlangZaehler : public IKlang {
public:
    void Abspielen(const QString &datei) override { Gespielt << datei; }
    void Klick() override { ++Klicks; }
    QStringList Gespielt;
    int Klicks = 0;

private:
    TPortErsatz<decltype(Klang), IKlang> m_ersatz{Klang, this};
};
