#pragma once
// A pick-list source in memory for tests: each list gives the values of `werte`; the lists
// asked for are noted in order.
#include "foundation/ui/werte.h"

#include <functional>

struct TWerteQuelleFest : TWerteQuelle {
    std::function<QStringList(const QString &art)> werte;
    QStringList gefragt;
    explicit TWerteQuelleFest(std::function<QStringList(const QString &)> w) : werte(std::move(w)) {}
    bool TabelleVorhanden() override { return true; }
    QStringList Werte(const QString &art) override
    {
        gefragt << art;
        return werte(art);
    }
    void Hinzufuegen(const QString &, const QString &) override {}
    void Speichern(const QString &, const QStringList &) override {}
};

// The pick-list window over such a source, the program's one (Werte) while this lives.
struct TWerteFensterFest {
    TWerteQuelleFest quelle;
    TWerte liste;
    TWerte *vorher = Werte;
    explicit TWerteFensterFest(std::function<QStringList(const QString &)> w) : quelle(std::move(w))
    {
        liste.Quelle = &quelle;
        Werte = &liste;
    }
    ~TWerteFensterFest() { Werte = vorher; }
    TWerteFensterFest(const TWerteFensterFest &) = delete;
    TWerteFensterFest &operator=(const TWerteFensterFest &) = delete;
};
