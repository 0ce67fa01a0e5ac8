// The display, lane and result menu commands of the main window.
#include "app/main/anzeigebefehle.h"
#include "lanes/panels/bahnenlogik.h"
#include "main_fixture.h"

#include <QAction>

namespace {

class AnzeigeBefehleTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_vorher = AnzeigeBefehlDienste();
        AnzeigeBefehlDienste() = TAnzeigeBefehlDienste{};
        MannschAnzeige = NamenAnzeige = GrossAnzeige = MonitorAnzeige = InfoAnzeige = true;
        AktBahn = 0;
    }
    void TearDown() override
    {
        AnzeigeBefehlDienste() = m_vorher;
        MannschAnzeige = NamenAnzeige = GrossAnzeige = MonitorAnzeige = InfoAnzeige = false;
        AktBahn = 0;
        BahnenAnsicht = 0;
        for (int n = 1; n <= BahnenMax; ++n)
            Bahnen[n].Wettk = 0;
        HauptfensterTest::TearDown();
    }
    // Installs every function as a recorder and registers the entries.
    void allesInstallieren()
    {
        TAnzeigeBefehlDienste &d = AnzeigeBefehlDienste();
        auto rec = [this](QString t) { aufrufe << t; };
        d.MannschanzZuordnen = [=](int a, int b) { rec(QStringLiteral("Zuordnen %1-%2").arg(a).arg(b)); };
        d.MannschanzBesitzer = [this](int) { return besitzer; };
        d.MannschanzBesitzerSetzen = [=](int b, int s) { rec(QStringLiteral("Besitzer %1=%2").arg(b).arg(s)); };
        d.MannschaftsanzeigeSchalten = [=] { rec(QStringLiteral("MannschaftsanzeigeSchalten")); };
        d.NamenanzeigeSchalten = [=] { rec(QStringLiteral("NamenanzeigeSchalten")); };
        auto schalten = [=](const char *n) {
            return [=](TWettkDef *w, bool ein) {
                rec(QStringLiteral("%1 %2 %3").arg(QLatin1String(n), w ? QStringLiteral("Slot") : QStringLiteral("ohne"),
                                                    ein ? QStringLiteral("ein") : QStringLiteral("aus")));
            };
        };
        d.GrossanzeigeSchalten = schalten("Gross");
        d.MonitoranzeigeSchalten = schalten("Monitor");
        d.InfoanzeigeSchalten = schalten("Info");
        d.GrossanzeigeAktualisieren = [=](TWettkDef &) { rec(QStringLiteral("GrossanzeigeAktualisieren")); };
        d.MonitoranzeigeSpielSenden = [=](TWettkDef &) { rec(QStringLiteral("MonitoranzeigeSpielSenden")); };
        d.InfoanzeigeSpielSenden = [=](TWettkDef &, bool kopf) {
            rec(QStringLiteral("InfoanzeigeSpielSenden %1").arg(kopf));
        };
        d.InfoanzeigenZugeordnet = [this](const TWettkDef &) { return infoMaske; };
        d.KonfigurationZeigen = [=](TAnzeigeArt a, int s) {
            rec(QStringLiteral("Konfig %1 %2").arg(static_cast<int>(a)).arg(s));
        };
        d.ServiceZeigen = [=](int z) { rec(QStringLiteral("Service %1").arg(z)); };
        d.WebSenden = [=](const QString &r, TWettkDef &) { rec(r); };
        d.Ausgabe = [=](const QString &r, TWettkDef &) { rec(r); };
        d.MailElternSetzen = [=](QWidget *f) { rec(f == Main ? QStringLiteral("Eltern Main") : QStringLiteral("?")); };
        d.Formular = [=](TWettkDef &, const QString &k) { rec(QStringLiteral("Formular ") + k); };
        d.Vorschau = [=](const QString &g, const QString &a, const QString &k) {
            rec(QStringLiteral("Vorschau %1|%2|%3").arg(g, a, k));
        };
        d.TastaturZeigen = [=](int b) { rec(QStringLiteral("Tastatur %1").arg(b)); };
        d.KorrekturZeigen = [=](int b) { rec(QStringLiteral("Korrektur %1").arg(b)); };
        d.BahnenZeigen = [=](int s) { rec(QStringLiteral("Bahnen %1").arg(s)); };
        d.SpielberichtZeigen = [=](int s) { rec(QStringLiteral("Spielbericht %1").arg(s)); };
        d.MannschaftsberichtZeigen = [=](int s) { rec(QStringLiteral("Mannschaftsbericht %1").arg(s)); };
        AnzeigeBefehleRegistrieren();
    }
    QStringList ausfuehren(const char *eintrag)
    {
        aufrufe.clear();
        BefehlAusfuehren(QString::fromLatin1(eintrag));
        return aufrufe;
    }
    TWettkDef &aktuell(TWettkArt art, TWettkStatus st = TWettkStatus::Neu)
    {
        TWettkDef &w = SlotBelegen(2, art, st);
        w.ErsteBahn = 3;
        w.LetzteBahn = 4;
        AktWettkNr = 2;
        return w;
    }

    QStringList aufrufe;
    int besitzer = 0;
    bool infoMaske = true;
    TAnzeigeBefehlDienste m_vorher;
};

} // namespace

TEST_F(AnzeigeBefehleTest, OhneDiensteBleibenDieEintraegeDeaktiviert)
{
    AnzeigeBefehleRegistrieren();
    for (const char *n : {"MMannschanzEinschalten", "MGrossanzLayout", "MMonitorService", "MInternetUpdate", "MDrucken",
                          "MFormularFax", "MVorschau", "MDeckblatt", "MBahnenSchalten", "MBahnsteuerung", "MBearbeiten"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(BefehlVorhanden(QString::fromLatin1(n)));
    }
    THauptfensterEingabe e;
    e.Verfuegbar = VerfuegbareBefehle(InstallierteBefehle(), 0);
    const THauptfensterStand s = HauptfensterRegeln(e);
    EXPECT_FALSE(*s.at(QStringLiteral("MDrucken")).Aktiv);
    EXPECT_FALSE(*s.at(QStringLiteral("MDeckblatt")).Aktiv);
    EXPECT_FALSE(*s.at(QStringLiteral("MBahnenSchalten")).Aktiv);
    // the lane openers are there by default
    AnzeigeBefehlDienste() = m_vorher;
    AnzeigeBefehleRegistrieren();
    for (const char *n : {"MBahnsteuerung", "MBahnenAnzeigen", "BtnBahnen", "MKorrektur", "MBearbeiten", "BtnSpielbericht"})
        EXPECT_TRUE(BefehlVorhanden(QString::fromLatin1(n))) << n;
    EXPECT_FALSE(BefehlVorhanden(QStringLiteral("MBahnprotokoll")));
}

TEST_F(AnzeigeBefehleTest, MannschaftsanzeigeEinschalten)
{
    allesInstallieren();
    struct Fall {
        TWettkArt Art;
        quint8 Vorher;
        int Besitzer;
        quint8 Nachher;
        QStringList Aufrufe;
    };
    const QString zu = QStringLiteral("Zuordnen 3-4"), s = QStringLiteral("MannschaftsanzeigeSchalten");
    for (const Fall &f : {Fall{TWettkArt::Mannschaftsspiel, 0, 0, 1, {zu, QStringLiteral("Besitzer 3=2"), s}},
                          Fall{TWettkArt::Mannschaftsspiel, 0, 2, 1, {zu, s}},
                          Fall{TWettkArt::Mannschaftsspiel, 0, 5, 0, {zu, s}},   // another game owns it
                          Fall{TWettkArt::Mannschaftsspiel, 1, 0, 0, {s}},
                          Fall{TWettkArt::Einzelwettbewerb, 0, 0, 0, {s}},
                          Fall{TWettkArt::Einzelwettbewerb, 1, 0, 0, {s}}}) {
        SCOPED_TRACE(static_cast<int>(f.Art) * 100 + f.Vorher * 10 + f.Besitzer);
        ProgrammzustandZuruecksetzen();
        allesInstallieren();
        TWettkDef &w = aktuell(f.Art);
        w.MannschanzAktualisieren = f.Vorher;
        besitzer = f.Besitzer;
        EXPECT_EQ(ausfuehren("MMannschanzEinschalten"), f.Aufrufe);
        EXPECT_EQ(w.MannschanzAktualisieren, f.Nachher);
    }
    // setting off or no slot: nothing
    MannschAnzeige = false;
    EXPECT_TRUE(ausfuehren("MMannschanzEinschalten").isEmpty());
    MannschAnzeige = true;
    AktWettkNr = 0;
    EXPECT_TRUE(ausfuehren("MMannschanzEinschalten").isEmpty());
}

TEST_F(AnzeigeBefehleTest, SchaltenUndAktualisieren)
{
    struct Fall {
        const char *Eintrag;
        int Slot;          // 0 none, 1 team game, 2 individual competition
        bool Schalter;     // the slot's switch / the mark without a slot, before
        bool Maske;        // large-display screens / info mask
        QStringList Aufrufe;
    };
    const QString sp = QStringLiteral("Slot");
    for (const Fall &f : {
             Fall{"MNamenanzEinschalten", 1, false, true, {"NamenanzeigeSchalten"}},
             Fall{"MNamenanzEinschalten", 0, false, true, {}},
             Fall{"MNamenanzUpdate", 1, false, true, {"NamenanzeigeSchalten"}},
             Fall{"MGrossanzEinschalten", 1, false, true, {"Gross Slot ein"}},
             Fall{"MGrossanzEinschalten", 1, true, true, {"Gross Slot aus"}},
             Fall{"MGrossanzEinschalten", 1, false, false, {}},
             Fall{"MGrossanzEinschalten", 0, false, true, {}},
             Fall{"MGrossanzUpdate", 1, false, true, {"GrossanzeigeAktualisieren"}},
             Fall{"MGrossanzUpdate", 1, false, false, {}},
             Fall{"MMonitorEinschalten", 1, false, true, {"Monitor Slot ein"}},
             Fall{"MMonitorEinschalten", 1, true, true, {"Monitor Slot aus"}},
             Fall{"MMonitorEinschalten", 0, true, true, {"Monitor ohne aus"}},
             Fall{"MMonitorEinschalten", 0, false, true, {"Monitor ohne ein"}},
             Fall{"MMonitorUpdate", 1, true, true, {"MonitoranzeigeSpielSenden"}},
             Fall{"MMonitorUpdate", 1, false, true, {}},
             Fall{"MInfoEinschalten", 0, true, true, {"Info ohne aus"}},
             Fall{"MInfoEinschalten", 2, false, true, {"Info Slot ein"}},
             Fall{"MInfoEinschalten", 2, true, true, {"Info Slot aus"}},
             Fall{"MInfoEinschalten", 2, false, false, {}},
             Fall{"MInfoUpdate", 2, false, true, {"InfoanzeigeSpielSenden 1"}},
             Fall{"MInfoUpdate", 0, false, true, {}},
             Fall{"MMonitorService", 0, false, true, {"Service 1"}},
             Fall{"MInfoService", 0, false, true, {"Service 0"}},
         }) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(f.Eintrag)).arg(f.Slot).arg(f.Schalter).arg(f.Maske).toStdString());
        ProgrammzustandZuruecksetzen();
        allesInstallieren();
        TAnzeigeStand st;
        st.GrossanzSchirme = f.Maske;
        st.Grossanz = st.MonitorOhneSlot = st.InfoOhneSlot = f.Schalter;
        HauptfensterDienste().AnzeigeStand = [st] { return st; };
        infoMaske = f.Maske;
        if (f.Slot) {
            TWettkDef &w = aktuell(f.Slot == 1 ? TWettkArt::Mannschaftsspiel : TWettkArt::Einzelwettbewerb);
            w.NamenanzAktualisieren = w.MonitorAktiv = w.InfoanzAktiv = f.Schalter ? 1 : 0;
        }
        EXPECT_EQ(ausfuehren(f.Eintrag), f.Aufrufe);
    }
    // the name display flips, its update sets it on; the large and info updates set their flags
    TWettkDef &w = aktuell(TWettkArt::Mannschaftsspiel);
    ausfuehren("MNamenanzEinschalten");
    EXPECT_EQ(w.NamenanzAktualisieren, 1);
    ausfuehren("MNamenanzEinschalten");
    EXPECT_EQ(w.NamenanzAktualisieren, 0);
    ausfuehren("MNamenanzUpdate");
    ausfuehren("MInfoUpdate");
    EXPECT_EQ(w.NamenanzAktualisieren, 1);
    EXPECT_EQ(w.InfoanzAktiv, 1);
    // display kind not in use
    MonitorAnzeige = InfoAnzeige = NamenAnzeige = false;
    for (const char *n : {"MMonitorEinschalten", "MInfoEinschalten", "MNamenanzEinschalten", "MMonitorKonfig"})
        EXPECT_TRUE(ausfuehren(n).isEmpty()) << n;
}

TEST_F(AnzeigeBefehleTest, KonfigurationsSeiten)
{
    struct Fall {
        const char *Eintrag;
        TWettkArt Art;
        int Seite;
    };
    const TWettkArt K = TWettkArt::Keine, M = TWettkArt::Mannschaftsspiel, E = TWettkArt::Einzelwettbewerb,
                    T = TWettkArt::Training;
    for (const Fall &f : {Fall{"MMannschanzKonfig", K, 0}, Fall{"MNamenanzKonfig", K, 1}, Fall{"MNamenanzWerbung", K, 2},
                          Fall{"MGrossanzKonfig", M, 1}, Fall{"MGrossanzWerbung", M, 2}, Fall{"MGrossanzLaufschrift", M, 5},
                          Fall{"MGrossanzLayout", K, 6}, Fall{"MGrossanzLayout", M, 6}, Fall{"MGrossanzLayout", T, 7},
                          Fall{"MGrossanzLayout", E, 7}, Fall{"MMonitorKonfig", E, 1}, Fall{"MMonitorWerbung", E, 2},
                          Fall{"MMonitorLayout", E, 5}, Fall{"MInfoKonfig", K, 1}, Fall{"MInfoWerbung", K, 2},
                          Fall{"MInfoLaufschrift", K, 5}, Fall{"MInfoLayout", K, 6}, Fall{"MInfoLayout", E, 7},
                          Fall{"MDrucken", K, -1}}) {
        SCOPED_TRACE(f.Eintrag);
        EXPECT_EQ(KonfigurationSeite(QString::fromLatin1(f.Eintrag), f.Art), f.Seite);
    }
    allesInstallieren();
    aktuell(TWettkArt::Training);
    EXPECT_EQ(ausfuehren("MGrossanzLayout"), QStringList{QStringLiteral("Konfig 2 7")});
    GrossAnzeige = false;
    EXPECT_TRUE(ausfuehren("MGrossanzLayout").isEmpty());
}

TEST_F(AnzeigeBefehleTest, InternetAktualisieren)
{
    struct Fall {
        TWettkArt Art;
        int Modus;
        const char *Routine;
    };
    const TWettkArt M = TWettkArt::Mannschaftsspiel, E = TWettkArt::Einzelwettbewerb;
    for (const Fall &f : {Fall{E, 1, "WettkJavaScriptSenden"}, Fall{E, 2, "WettkMySQLSenden"}, Fall{E, 3, "WettkHtmlSenden"},
                          Fall{M, 1, "SpielJavaScriptSenden"}, Fall{M, 2, "SpielMySQLSenden"}, Fall{M, 3, "SpielHtmlSenden"},
                          Fall{M, 0, ""}, Fall{E, 4, ""}, Fall{TWettkArt::Training, 1, ""}}) {
        SCOPED_TRACE(static_cast<int>(f.Art) * 10 + f.Modus);
        ProgrammzustandZuruecksetzen();
        allesInstallieren();
        aktuell(f.Art).WebUpdateArt = f.Modus;
        const QString r = QString::fromLatin1(f.Routine);
        EXPECT_EQ(WebRoutine(f.Art, f.Modus), r);
        EXPECT_EQ(ausfuehren("MInternetUpdate"), r.isEmpty() ? QStringList{} : QStringList{r});
    }
}

TEST_F(AnzeigeBefehleTest, BahnBefehle)
{
    allesInstallieren();
    EXPECT_EQ(ausfuehren("MBahnsteuerung"), QStringList{QStringLiteral("Tastatur 1")});
    TWettkDef &w = aktuell(TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    EXPECT_EQ(ausfuehren("MBahnsteuerung"), QStringList{QStringLiteral("Tastatur 3")});
    for (int ansicht : {4, 6}) {
        BahnenAnsicht = ansicht;
        const QStringList erwartet{QStringLiteral("Bahnen %1").arg(ansicht == 4 ? 1 : 2)};
        EXPECT_EQ(ausfuehren("MBahnenAnzeigen"), erwartet);
        EXPECT_EQ(ausfuehren("BtnBahnen"), erwartet);
    }
    Bahnen[3].Wettk = Bahnen[4].Wettk = 2;   // lane 9 stays unbound
    struct Fall {
        int Bahn;
        TWettkStatus Status;
        quint8 Zustand;
        bool Offen;
    };
    for (const Fall &f : {Fall{3, TWettkStatus::Gestartet, 2, true}, Fall{4, TWettkStatus::Gestartet, 0, true},
                          Fall{3, TWettkStatus::Gestartet, 1, false}, Fall{3, TWettkStatus::Gestoppt, 2, false},
                          Fall{3, TWettkStatus::Neu, 2, false}, Fall{0, TWettkStatus::Gestartet, 2, false},
                          Fall{9, TWettkStatus::Gestartet, 2, false}}) {
        SCOPED_TRACE(f.Bahn * 100 + static_cast<int>(f.Status) * 10 + f.Zustand);
        w.Status = f.Status;
        AktBahn = f.Bahn;
        if (f.Bahn >= 1)
            Bahnen[f.Bahn].Zustand = f.Zustand;
        EXPECT_EQ(ausfuehren("MKorrektur"),
                  f.Offen ? QStringList{QStringLiteral("Korrektur %1").arg(f.Bahn)} : QStringList{});
    }
}

TEST_F(AnzeigeBefehleTest, ErgebnisBefehle)
{
    allesInstallieren();
    struct Fall {
        TWettkArt Art;
        QStringList Aufrufe;
    };
    for (const Fall &f : {Fall{TWettkArt::Mannschaftsspiel, {"Spielbericht 1"}},
                          Fall{TWettkArt::Einzelwettbewerb, {"Mannschaftsbericht 1"}}, Fall{TWettkArt::Training, {}},
                          Fall{TWettkArt::Keine, {}}}) {
        ProgrammzustandZuruecksetzen();
        allesInstallieren();
        if (f.Art != TWettkArt::Keine)
            aktuell(f.Art);
        EXPECT_EQ(ausfuehren("MBearbeiten"), f.Aufrufe);
        EXPECT_EQ(ausfuehren("BtnSpielbericht"), f.Aufrufe);
    }
    TWettkDef &w = aktuell(TWettkArt::Mannschaftsspiel);
    w.Formulargruppe = QStringLiteral("Liga");
    w.Formularauswahl = QStringLiteral("Spielbericht");
    struct Ausgabe {
        const char *Eintrag;
        QStringList Aufrufe;
    };
    for (const Ausgabe &a : {Ausgabe{"MVorschau", {"Vorschau Liga|Spielbericht|Drucker"}},
                             Ausgabe{"MDrucken", {"WettkampfDrucken"}}, Ausgabe{"MFax", {"WettkampfFaxen"}},
                             Ausgabe{"MEmail", {"Eltern Main", "WettkampfEmailJpg"}},
                             Ausgabe{"MEmailPdf", {"Eltern Main", "WettkampfEmailPdf"}},
                             Ausgabe{"MEmailXls", {"Eltern Main", "WettkampfEmailXls"}},
                             Ausgabe{"MFormularDrucken", {"Formular Drucker"}}, Ausgabe{"MFormularFax", {"Formular Fax"}},
                             Ausgabe{"MFormularEmail", {"Formular eMail"}},
                             Ausgabe{"MFormularEmailPdf", {"Formular eMail mit Pdf"}},
                             Ausgabe{"MFormularWebbericht", {"Formular Webbericht"}}}) {
        SCOPED_TRACE(a.Eintrag);
        EXPECT_EQ(ausfuehren(a.Eintrag), a.Aufrufe);
    }
    AktWettkNr = 0;
    for (const char *n : {"MDrucken", "MFormularFax", "MVorschau"})
        EXPECT_TRUE(ausfuehren(n).isEmpty()) << n;
}
