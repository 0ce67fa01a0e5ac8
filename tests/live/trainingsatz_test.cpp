// A training's set begin by control variant and lane kind, its resumption on a continued
// start, and the corrections of the last throw.
#include "engine/live/lanehilfe.h"
#include "engine/live/training.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/kopfanzeige.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnspiel.h"
#include "livespiel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using TRahmen = std::vector<std::vector<int>>;

void starten(TLiveSpiel &s)
{
    s.Umgebung.Dialoge.Antworten = {mrJa};
    WettkampfStartStop(true);
    s.Takt();
}

bool mitKopf(const TRahmen &r, std::initializer_list<int> koepfe)
{
    for (const auto &f : r)
        for (int k : koepfe)
            if (!f.empty() && f[0] == k)
                return true;
    return false;
}

// The first set with trial throws or minutes practises first, by control variant.
TEST(Trainingssatz, ProbeVorDemErstenSatz)
{
    struct TFall {
        int steuerung, wuerfe, minuten;
        std::vector<int> vorgabe;
    };
    const TFall faelle[] = {
        {0, 3, 0, {34, 91, 3, 0}},
        {0, 0, 4, {34, 92, 4, 0}},
        {2, 3, 0, {30, 0, 3, 2, 1, 5}},
        {2, 0, 4, {30, 4, 0, 2, 1, 5}},
    };
    for (const TFall &f : faelle) {
        TLiveSpiel s(f.steuerung);
        TWettkDef &w = s.TrainingAnlegen();
        w.ProbeWert1 = static_cast<quint8>(f.wuerfe);
        w.ProbeWert2 = static_cast<quint8>(f.minuten);
        starten(s);
        const TRahmen r = s.Gesendet(1);
        EXPECT_TRUE(Enthalten(r, f.vorgabe)) << f.steuerung << " " << f.wuerfe;
        EXPECT_FALSE(Enthalten(r, {34, 97, 2, 1, 5, 0}) || Enthalten(r, {30, 0, 0, 2, 1, 5, 0})) << f.steuerung;
        EXPECT_TRUE(Bahnen[1].Probe);
        EXPECT_EQ(w.Phase, WettkPhase::Probe);
    }
}

// A saved training in round 1 with two throws of starter 1 on lane 1 (9 then 2 pins, the
// second inside the Abräumen part of 1 + 2 throws).
TWettkDef &fortgesetztAnlegen(TLiveSpiel &s)
{
    TWettkDef &w = s.TrainingAnlegen();
    w.Wurf1 = 1;
    w.Wurf2 = 2;
    w.Durchgang = 1;
    for (int i = 1; i <= 2; ++i) {
        TSpielerDef &sp = w.Spieler[i];
        sp.Eingewechselt = 1;
        sp.AktSatzNr = 1;
        sp.AktSatz1 = 1;
    }
    TErgebnisDef &e = w.Spieler[1].Ergebnis1;
    TSatzDef &satz = e.Satz[1];
    satz.Wuerfe.Wurfbild[1] = 0x41FF;
    satz.Wuerfe.Wurfbild[2] = 0x4003;
    satz.Wurf = 2;
    satz.Volle = 9;
    satz.Abr = 2;
    satz.Total = 11;
    e.Wurf = 2;
    e.Volle = 9;
    e.Abr = 2;
    e.Total = 11;
    return w;
}

// A continued start keeps the results and resumes the set: the lane code, the set-up, the
// counts so far and the pins already down in the Abräumen part.
TEST(Trainingssatz, FortgesetzterStartSetztDenSatzFort)
{
    TLiveSpiel s;
    TWettkDef &w = fortgesetztAnlegen(s);
    starten(s);
    EXPECT_EQ(w.Durchgang, 1);
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 11);
    EXPECT_EQ(Bahnen[1].Wurfnummer, 2);
    EXPECT_EQ(Bahnen[1].Gesamt, 11);
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(1), {{3, w.Spielkennung}, {34, 97, 1, 2, 5, 0}, {35, 225, 0, 0, 2},
                                               {35, 226, 0, 1, 1}, {13, 176, 3, 0}}));
    s.Wurf(1, 0x0004);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 12);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Satz[1].Abr, 3);
}

// With trial throws the continued start practises again before the set resumes.
TEST(Trainingssatz, FortgesetzterStartMitProbe)
{
    TLiveSpiel s;
    TWettkDef &w = fortgesetztAnlegen(s);
    w.ProbeWert1 = 2;
    starten(s);
    const TRahmen r = s.Gesendet(1);
    EXPECT_TRUE(Enthalten(r, {34, 91, 2, 0}));
    EXPECT_FALSE(Enthalten(r, {34, 97, 1, 2, 5, 0}));
    EXPECT_TRUE(Bahnen[1].Probe);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Total, 11);
}

// Control variant 1: names, date and time of both lanes go to the block's first lane, no
// starter number and no set-up, only the lane printer switch.
TEST(Trainingssatz, SteuerungEins)
{
    TLiveSpiel s(1);
    TWettkDef &w = s.TrainingAnlegen();
    starten(s);
    const TRahmen r1 = s.Gesendet(1), r2 = s.Gesendet(2);
    for (const TRahmen *r : {&r1, &r2}) {
        EXPECT_FALSE(mitKopf(*r, {230, 30}));
        EXPECT_FALSE(Enthalten(*r, {34, 97, 2, 1, 5, 0}));
        EXPECT_TRUE(Enthalten(*r, {197}));
    }
    int namen1 = 0;
    for (const auto &f : r1)
        if (f.size() >= 2 && f[0] == 170)
            namen1 |= 1 << f[1];
    EXPECT_EQ(namen1, (1 << 1) | (1 << 2));
    EXPECT_FALSE(mitKopf(r2, {170, 171, 172, 173, 35}));
    EXPECT_EQ(w.Status, TWettkStatus::Gestartet);
}

// A lane that is not "Classic" gets the Total and the throw kind of part 1 with the set-up;
// with "WurffehlerBahnw" a later set shows the starter's misses of all sets.
TEST(Trainingssatz, SpaetererSatzAufBohleMitWurffehlern)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    w.WurffehlerBahnw = 1;
    w.Wurfwahl1 = 1;
    BahnEinst.SektionBahn[2] = QStringLiteral("Bohle");
    starten(s);
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{34, 97, 2, 1, 5, 0}, {13, 199}, {13, 208, 1}}));
    EXPECT_FALSE(Enthalten(s.Gesendet(1), {13, 208, 1}));
    for (int bahn : {1, 2}) {
        s.Wurf(bahn, 0);
        s.Wurf(bahn, 0x0003);
        s.Wurf(bahn, 0);
        s.Satzende(bahn);
    }
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Fehler, 2);
    s.Verwerfen();
    starten(s);
    // Starter 1 now plays on lane 2.
    EXPECT_TRUE(FolgeEnthalten(s.Gesendet(2), {{34, 97, 2, 1, 5, 0}, {35, 227, 0, 0, 0, 2}, {13, 199}, {13, 208, 1},
                                               {35, 229, 0, 0, 2}}));
    EXPECT_EQ(w.Spieler[1].AktSatzNr, 2);
}

// Void, restore and remove of the last throw, with W1 = 1 and W2 = 2 after 9, 2 and 1 pins:
// the counts, and what the last key sends: the throw counter and the picture of the pins down
// (voiding gives variant 2 the standing pins, removing gives every variant the pins down).
TEST(Trainingssatz, LetztenWurfKorrigieren)
{
    struct TFall {
        int steuerung;
        std::vector<int> tasten;
        int total, fehler, wuerfe;
        char zeichen;   // of throw 3
        bool werte;     // the last key sends the lane's values
        std::vector<int> bild;
    };
    const TFall faelle[] = {
        {0, {113}, 11, 1, 3, '0', true, {13, 176, 3, 0}},
        {2, {113}, 11, 1, 3, '0', true, {13, 176, 0xFC, 1}},
        {0, {113, 129}, 12, 0, 3, '1', false, {}},
        {0, {114}, 11, 0, 2, 0, true, {13, 176, 3, 0}},
        {2, {114}, 11, 0, 2, 0, true, {13, 176, 3, 0}},
    };
    for (const TFall &f : faelle) {
        TLiveSpiel s(f.steuerung);
        TWettkDef &w = s.TrainingAnlegen();
        w.Wurf1 = 1;
        w.Wurf2 = 2;
        starten(s);
        s.Wurf(1, 0x01FF);
        s.Wurf(1, 0x0003);
        s.Wurf(1, 0x0004);
        for (int t : f.tasten) {
            s.Verwerfen();
            s.Umgebung.Simulator->Taste(1, static_cast<std::uint8_t>(t));
            s.Takt(2);
        }
        const TRahmen r = s.Gesendet(1);
        const TErgebnisDef &e = w.Spieler[1].Ergebnis1;
        const std::string fall = std::to_string(f.steuerung) + " " + std::to_string(f.tasten.back());
        EXPECT_EQ(e.Total, f.total) << fall;
        EXPECT_EQ(e.Satz[1].Total, f.total) << fall;
        EXPECT_EQ(e.Fehler, f.fehler) << fall;
        EXPECT_EQ(e.Wurf, f.wuerfe) << fall;
        EXPECT_EQ(Bahnen[1].Wurfnummer, f.wuerfe) << fall;
        EXPECT_EQ(Live::Wurfzeichen(1, 3, 1), f.zeichen) << fall;
        if (!f.werte) {
            EXPECT_FALSE(mitKopf(r, {13, 35})) << fall;
            continue;
        }
        // Variant 2 carries the throw counter under its own code.
        EXPECT_TRUE(Enthalten(r, {35, f.steuerung == 2 ? 161 : 225, 0, 0, f.wuerfe})) << fall;
        EXPECT_TRUE(Enthalten(r, f.bild)) << fall;
    }
}

// A view of the training window that keeps the texts it is given.
class TTexte : public TKopfAnsicht {
public:
    std::map<QString, QString> Text;
    void TextSetzen(const QString &feld, const QString &text) override { Text[feld] = text; }
    void HakenSetzen(const QString &, bool) override {}
    void Aktivieren(const QString &, bool) override {}
    void FarbeSetzen(const QString &, qint32) override {}
    void EintraegeSetzen(const QString &, const QStringList &) override {}
    QStringList Eintraege(const QString &) const override { return {}; }
    void IndexSetzen(const QString &, int) override {}
    void SichtbarSetzen(const QString &, bool) override {}
    void BereichSetzen(const QString &, int, int) override {}
};

// A set begin of the current training refreshes the starter's row of the training window (by
// the list's first visible position) and its header.
TEST(Trainingssatz, SatzbeginnErneuertStarterzeileUndKopf)
{
    TLiveSpiel s;
    TWettkDef &w = s.TrainingAnlegen();
    w.Spieler[1].Name = QStringLiteral("Erster");
    w.Spieler[2].Name = QStringLiteral("Zweiter");
    w.Bezeichnung = QStringLiteral("Dienstag");
    w.StarterErsterSichtbar = 2;
    TTexte fenster;
    KopfAnsichten().training = &fenster;
    starten(s);
    KopfAnsichten().training = nullptr;
    EXPECT_EQ(fenster.Text[QStringLiteral("EStarterName1")], QStringLiteral("Zweiter"));
    EXPECT_EQ(fenster.Text.count(QStringLiteral("EStarterName2")), 0u);
    EXPECT_EQ(fenster.Text[QStringLiteral("ETraining")], QStringLiteral("Dienstag"));
}

} // namespace
