/*
 * Fills a competition slot with made-up but predictable data. EinzelwettbewerbFuellen numbers
 * teams and starters from 1 and calls ErgebnisFuellen for each starter's result, whose values
 * depend on the starter's number. Numbers and their display texts are written side by side, so
 * both must be changed together.
 */
#include "support/engine/einzelwettbewerb.h"

#include "foundation/delphitime.h"

#include <QTime>

void ErgebnisFuellen(TErgebnisDef &e, int volle, int abr, int fehler)
{
    e.VolleText.setText(QString::number(volle));
    e.AbrText.setText(QString::number(abr));
    e.FehlerText.setText(QString::number(fehler));
    e.WurfText.setText(QStringLiteral("100"));
    e.Volle = static_cast<quint16>(volle);
    e.Abr = static_cast<quint16>(abr);
    e.Fehler = static_cast<quint16>(fehler);
    e.Wurf = 100;
    e.Total = static_cast<quint16>(volle + abr);
    // The text is padded to four places: 301 and 100 make 401, stored as " 401". The set totals
    // below are padded to three.
    e.TotalText.setText(QString::number(e.Total).rightJustified(4, QLatin1Char(' ')));
    e.SaP = 1.5f;
    e.MaP = 0.1f;
    for (int s = 1; s <= 4; ++s) {
        TSatzDef &satz = e.Satz[s];
        satz.Bahn = static_cast<quint8>(s);
        // Integer division: 301 gives 75 for each set, and the remainder of 1 appears in no set.
        const int v = volle / 4, a = abr / 4;
        satz.VolleText.setText(QString::number(v));
        satz.AbrText.setText(QString::number(a));
        satz.FehlerText.setText(QStringLiteral("1"));
        satz.WurfText.setText(QStringLiteral("25"));
        satz.Volle = static_cast<quint16>(v);
        satz.Abr = static_cast<quint16>(a);
        satz.Fehler = 1;
        // Four sets of 25 throws match the 100 of the whole result.
        satz.Wurf = 25;
        satz.Total = static_cast<quint16>(v + a);
        satz.TotalText.setText(QString::number(satz.Total).rightJustified(3, QLatin1Char(' ')));
        satz.SaP = s % 2 ? 0.5f : 1.0f;
    }
    e.Satz[1].Wuerfe.Wurfbild[1] = 0x4011;
    e.Satz[1].Wuerfe.Wurfbild[2] = 0x41FF;
    e.Satz[1].Wuerfe.Wurfstatus[2] = 4;
}

void EinzelwettbewerbFuellen(TWettkDef &w, int starter, int mannschaften)
{
    w.Kurzname = QStringLiteral("Kreismeisterschaft");
    w.Spielart.setText(QStringLiteral("Einzel"));
    w.StarterAnzahl = starter;
    w.MannschaftAnzahl = mannschaften;
    for (int j = 1; j <= mannschaften; ++j) {
        // The list maps a position to an index, here each to itself; position 0 is not filled.
        w.Mannschaftsliste[j] = j;
        w.Mannschaften[j].Name = QStringLiteral("Team %1").arg(j);
        w.Mannschaften[j].Texte = QStringList{QStringLiteral("x"), QString(), QString(), QString()};
    }
    for (int i = 1; i <= starter; ++i) {
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        s.Name = QStringLiteral("Böhm %1").arg(i);
        // With 3 teams the starters 1, 2, 3 and 4 go to teams 2, 3, 1 and 2. The check for zero
        // teams also avoids a division by zero.
        s.MannschaftName = mannschaften ? QStringLiteral("Team %1").arg(1 + i % mannschaften) : QString();
        s.Startfolge[1] = static_cast<quint8>(i);
        s.Startfolge[2] = 3;
        s.Startbereit = 1;
        s.Startzeit = delphitime::fromTime(QTime(10, 0, 0));
        ErgebnisFuellen(s.Ergebnis1, 300 + i, 100, 2);
        s.Fertig = 1;
    }
    w.ListeVerein = QStringList{QStringLiteral("SKC"), QStringLiteral("KSV")};
    w.ListeNation = QStringList{QStringLiteral("GER")};
}
