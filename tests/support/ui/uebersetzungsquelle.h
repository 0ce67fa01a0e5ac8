/*
 * Implements the translation source interface over a list that a test fills and inspects directly.
 * Flags set what the calls report or whether reading throws, and counters show how often the code
 * under test asked.
 */
#pragma once
// A translation source in memory for tests; counts the reads.
#include "foundation/ui/uebersetzung.h"

struct FakeQuelle : TUebersetzungQuelle {
    // Pairs of key and row; Zeilen returns the matching rows in this order.
    QList<std::pair<QString, TUebersetzungZeile>> zeilen;
    bool tabelle = true;
    bool fehler = false;   // Zeilen throws
    int gelesen = 0;
    // Counts the TabelleVorhanden calls, whatever they return.
    int gefragt = 0;
    bool TabelleVorhanden() override;
    QStringList Sprachen() override { return {}; }
    QList<TUebersetzungZeile> Zeilen(const QString &s) override;
    void Schreiben(const QString &s, const TUebersetzungZeile &z) override;
    // Calls to the empty overrides leave zeilen unchanged and aren't counted.
    void Aendern(const QString &, const TUebersetzungZeile &, const TUebersetzungZeile &) override {}
    void Loeschen(const QString &, const QString &, const QString &) override {}
    void AlleLoeschen(const QString &) override {}
    void AktivAlleSetzen(const QString &, bool) override {}
    void InaktiveLoeschen(const QString &) override {}
    void SubstAlleGruppen(const QString &s, const QString &t, const QString &n) override;
};
