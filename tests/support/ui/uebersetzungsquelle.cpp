/*
 * Serves translation rows from a plain list, searched from front to back by key.
 */
#include "support/ui/uebersetzungsquelle.h"

#include <stdexcept>

bool FakeQuelle::TabelleVorhanden()
{
    ++gefragt;
    return tabelle;
}

QList<TUebersetzungZeile> FakeQuelle::Zeilen(const QString &s)
{
    // Throws before counting, so gelesen holds successful reads only.
    if (fehler)
        throw std::runtime_error("db");
    ++gelesen;
    QList<TUebersetzungZeile> r;
    for (auto &z : zeilen)
        if (z.first == s)
            r << z.second;
    return r;
}

void FakeQuelle::Schreiben(const QString &s, const TUebersetzungZeile &z)
{
    // Key, Gruppe and Bezeichnung together identify a row: a match is replaced in place and keeps
    // its position, else the row is appended.
    for (auto &e : zeilen)
        if (e.first == s && e.second.Gruppe == z.Gruppe && e.second.Bezeichnung == z.Bezeichnung) {
            e.second = z;
            return;
        }
    zeilen.append({s, z});
}

void FakeQuelle::SubstAlleGruppen(const QString &s, const QString &t, const QString &n)
{
    // Changes the matching rows in every Gruppe; without a match nothing happens.
    for (auto &e : zeilen)
        if (e.first == s && e.second.Bezeichnung == t)
            e.second.Subst = n;
}
