/*
 * Answers the data list commands from plain public containers, so a test can fill the rows
 * beforehand and look at rows and log afterwards. Changes go straight into the row list: starting
 * a transaction copies that list, a rollback puts the copy back, and a commit merely logs. The two
 * free functions build a short row and read the names back in row order.
 */
#pragma once
// An in-memory table for the data list commands: rows as field maps, a transaction that keeps
// a copy, and an insert that can be made to fail.
#include "app/main/datenlistebefehle.h"

#include <stdexcept>

using Zeile = QMap<QString, QVariant>;

class TTestTabelle : public IDatenlisteTabelle {
public:
    QString Tabellenname = QStringLiteral("ADRESSEN");
    QStringList Felder{"NUMMER", "KURZNAME", "NAME", "VORNAME", "ADRESSGRUPPE", "ADRESSART", "PASSNR"};
    QList<Zeile> Zeilen;
    QMap<QString, QString> Gruppen{{"1", "Spieler"}, {"2", "Mitglied"}};
    int FehlerBeiEinfuegen = -1;   // raise at the n-th insert (0-based)
    int Einfuegungen = 0;
    QList<Zeile> Sicherung;
    QStringList Protokoll;

    QString Name() const override { return Tabellenname; }
    int Anzahl() const override { return Zeilen.size(); }
    void ZeileLoeschen(int z) override { Zeilen.removeAt(z); }
    bool FeldVorhanden(const QString &f) const override { return Felder.contains(f); }
    bool WertVorhanden(const QString &f, const QString &w) override
    {
        // An empty value never counts as present, so rows with an empty or missing field do not
        // clash with each other.
        for (const Zeile &z : Zeilen)
            if (z.value(f).toString() == w && !w.isEmpty())
                return true;
        return false;
    }
    bool PassnummerVorhanden(const QString &p) override { return WertVorhanden(QStringLiteral("PASSNR"), p); }
    QString NaechsteNummer(int stellen) override
    {
        int groesste = 0;
        for (const Zeile &z : Zeilen)
            groesste = std::max(groesste, z.value(QStringLiteral("NUMMER")).toInt());
        // A largest number of 41 with stellen = 5 gives "00042", and an empty table starts at 1.
        // Text that is no number counts as 0, and a number longer than stellen is not cut.
        return QString::number(groesste + 1).rightJustified(stellen, QLatin1Char('0'));
    }
    QString KurznameBilden(const QString &v, const QString &n) override
    {
        return n + QLatin1Char('|') + v;
    }
    QString GruppenAdressart(const QString &g) override { return Gruppen.value(g); }
    void Einfuegen(const Zeile &f) override
    {
        // The counter moves on even when the insert throws. With FehlerBeiEinfuegen = 1 the first
        // row is stored, the second is refused before it is added, and a third would pass; the
        // default -1 never matches.
        if (Einfuegungen++ == FehlerBeiEinfuegen)
            throw std::runtime_error("Schreibfehler");
        Zeilen << f;
    }
    void TransaktionStarten() override
    {
        // There is one copy only: a second start before the rollback would overwrite the state to
        // go back to.
        Sicherung = Zeilen;
        Protokoll << QStringLiteral("start");
    }
    void TransaktionCommit() override { Protokoll << QStringLiteral("commit"); }
    void TransaktionRollback() override
    {
        Zeilen = Sicherung;
        Protokoll << QStringLiteral("rollback");
    }
};

inline Zeile zeile(const QString &nummer, const QString &name)
{
    return Zeile{{QStringLiteral("NUMMER"), nummer}, {QStringLiteral("NAME"), name}};
}

inline QStringList namen(const TTestTabelle &t)
{
    QStringList n;
    for (const Zeile &z : t.Zeilen)
        n << z.value(QStringLiteral("NAME")).toString();
    return n;
}

