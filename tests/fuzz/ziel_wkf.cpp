// Competition files: any bytes as a .wkf file go through the load check; a file the check
// takes is read into a slot, written again, and what was written must pass the check and read
// back to the same lines (read, save, re-read).
#include "fuzzziel.h"

#include "engine/files/wettkampfdatei.h"
#include "foundation/records.h"
#include "foundation/state.h"

#include "engine/slot_hilfe.h"

#include <QFile>
#include <memory>

namespace {

// Reads checked lines, writes them; the written lines pass the check.
QStringList lesenUndSchreiben(const QStringList &zeilen, bool spiel, const wkf::TLadeoptionen &o)
{
    auto w = LeererSlot();
    if (spiel) {
        w->Art = TWettkArt::Mannschaftsspiel;
        wkf::MannschaftsspielLesen(*w, zeilen, o);
        const QStringList neu = wkf::MannschaftsspielZeilen(*w);
        FUZZ_PRUEFEN(neu.size() == wkf::SpielZeilen);
        FUZZ_PRUEFEN(wkf::MannschaftsspielPruefen(neu, {true, false}).isEmpty());
        return neu;
    }
    w->Art = TWettkArt::Einzelwettbewerb;
    wkf::EinzelwettbewerbLesen(*w, zeilen, o);
    const QStringList neu = wkf::EinzelwettbewerbZeilen(*w);
    FUZZ_PRUEFEN(wkf::EinzelwettbewerbPruefen(neu, {true, false}, MaxStarter).isEmpty());
    return neu;
}

} // namespace

FUZZ_ZIEL(wkf)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    const QStringList zeilen = wkf::ZeilenDekodieren(bytes);
    if (zeilen.isEmpty())
        return 0;
    const bool spiel = zeilen[0] == wkf::KennungSpiel;
    if (!spiel && zeilen[0] != wkf::KennungWettkampf)
        return 0;
    // the load options from the last byte
    const std::uint8_t wahl = groesse ? daten[groesse - 1] : 0;
    const wkf::TLadeoptionen o{(wahl & 1) != 0, !spiel && (wahl & 2) != 0};
    const QString fehler = spiel ? wkf::MannschaftsspielPruefen(zeilen, o) : wkf::EinzelwettbewerbPruefen(zeilen, o, MaxStarter);
    if (!fehler.isEmpty())
        return 0;
    const QStringList geschrieben = lesenUndSchreiben(zeilen, spiel, o);
    // the lines survive their encoding, and a written file reads back to itself
    FUZZ_PRUEFEN(wkf::ZeilenDekodieren(wkf::ZeilenKodieren(geschrieben)) == geschrieben);
    FUZZ_PRUEFEN(lesenUndSchreiben(geschrieben, spiel, {true, false}) == geschrieben);
    return 0;
}

FUZZ_SAAT(wkf)
{
    QFile spiel(QStringLiteral(FUZZ_QUELLEN "/../wkf/daten/spiel.wkf"));
    if (spiel.open(QIODevice::ReadOnly))
        SaatSchreiben(ordner, QStringLiteral("spiel.wkf"), spiel.readAll());
    // an individual competition of three starters in two teams, with results
    auto w = LeererSlot();
    w->Art = TWettkArt::Einzelwettbewerb;
    w->Kurzname = QStringLiteral("Kreismeisterschaft");
    w->Spielart.setText(QStringLiteral("Mannschaft"));
    w->Wurf1 = w->Wurf2 = 25;
    w->Wurfzeit = 20;
    w->SaetzeProWechsel = 4;
    w->Saetze = 3;
    w->StarterAnzahl = 3;
    w->MannschaftAnzahl = 2;
    w->MannschaftSpieler = 2;
    for (int j = 1; j <= 2; ++j) {
        w->Mannschaften[j].Name = QStringLiteral("Team %1").arg(j);
        w->Mannschaften[j].Texte = QStringList{QStringLiteral("x"), QString(), QString(), QString()};
    }
    for (int i = 1; i <= 3; ++i) {
        TSpielerDef &s = *w->ListenSpieler(i);
        s.Name = QStringLiteral("Böhm %1").arg(i);
        s.MannschaftName = QStringLiteral("Team %1").arg(1 + i % 2);
        s.Startfolge[1] = static_cast<quint8>(i);
        s.Startfolge[2] = 3;
        s.Startbereit = 1;
        s.Ergebnis1.VolleText.setText(QString::number(300 + i));
        s.Ergebnis1.Satz[1].Bahn = 1;
        s.Ergebnis1.Satz[1].Wuerfe.Wurfbild[1] = 0x4011;
        s.Fertig = 1;
    }
    w->ListeVerein = QStringList{QStringLiteral("SKC"), QStringLiteral("KSV")};
    w->ListeNation = QStringList{QStringLiteral("GER")};
    QByteArray bytes = wkf::ZeilenKodieren(wkf::EinzelwettbewerbZeilen(*w));
    SaatSchreiben(ordner, QStringLiteral("wettkampf.wkf"), bytes + "\x01");
    // and an empty one
    auto leer = LeererSlot();
    leer->Art = TWettkArt::Einzelwettbewerb;
    SaatSchreiben(ordner, QStringLiteral("leer.wkf"), wkf::ZeilenKodieren(wkf::EinzelwettbewerbZeilen(*leer)));
}
