// The name and team display configuration windows, offscreen: the brightness arrows and what
// they send, the box rules, storing into the competition or the settings file, and the name
// display's text advert lists.
#include "anzeige_umgebung.h"
#include "displays/anzeigeregler.h"
#include "displays/mannschaftanz.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/namenanz.h"
#include "displays/namensanzeige.h"
#include "displays/namenwerbung.h"
#include "displays/werbelisten.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "engine/ports.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/listeneditor.h"
#include "lanes/bus/bahnbus.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Takes the place of the lane bus and keeps what the displays send, in order and split by the
// mannschaft flag. Both branches of the conditional are lvalues of one type, so the bytes are
// appended to the member list itself and not to a copy.
class TBusAufzeichnung : public TBahnbusFehlt {
public:
    void AnzeigeSenden(bool mannschaft, const QByteArray &n) override { (mannschaft ? Mannschaft : Namen) << n; }
    QList<QByteArray> Mannschaft, Namen;
};

// Builds the expected brightness message: byte 239, then the value, so hell(70) is 239, 70. The
// empty QByteArray in front matters, because two chars added directly would give an int.
QByteArray hell(int wert) { return QByteArray{} + char(239) + char(wert); }

// Fixture for both configuration windows. It starts without a current competition, so the windows
// work on the general settings until a test calls wettkampf(); from then on they read and store
// the options of competition 1.
class AnzeigeKonfigTest : public AnzeigeTest {
protected:
    void SetUp() override
    {
        AnzeigeTest::SetUp();
        RegisterVorgabenSetzen();
        // The ports are kept whole for TearDown, and only the lane bus is swapped in the copy.
        m_ports = EnginePorts();
        TEnginePorts p = m_ports;
        p.bahnbus = &bus;
        EnginePortsSetzen(p);
        CanAktiv = true;
        NamenAnzeige = true;
    }
    void TearDown() override
    {
        // The displays go first, while the bus and the competition they work with are still in
        // place; a test may leave an advert timer running.
        NamenanzeigeFreigeben();
        MannschaftsanzeigeFreigeben();
        CanAktiv = false;
        NamenAnzeige = MannschAnzeige = false;
        WettkBelegt[1] = false;
        // A fresh value-initialised record wipes the options a test has set, so none reach the
        // next test. It is made on the heap, which keeps the temporary off the stack.
        WettkDaten(1) = *std::make_unique<TWettkDef>();
        Punkteanzeige = false;
        // The bus is a member of the fixture and dies with it, so the ports must not keep pointing
        // to it.
        EnginePortsSetzen(m_ports);
        AnzeigeTest::TearDown();
    }
    // Makes slot 1 the current competition, as a team game with team scoring. It returns a
    // reference, so changes reach the shared record, and it does not clear options set earlier.
    TWettkDef &wettkampf()
    {
        AktWettkNr = 1;
        WettkBelegt[1] = true;
        WettkDaten(1).Art = TWettkArt::Mannschaftsspiel;
        WettkDaten(1).Wertungsart = TWertungsart::Mannschaft;
        return WettkDaten(1);
    }
    // The pressed signal goes out while the box still has its old state; click() then flips the
    // box and sends its own signals. A box that is already ticked gets unticked by this.
    static void druecken(QCheckBox *c)
    {
        emit c->pressed();
        c->click();
    }
    TBusAufzeichnung bus;
    TEnginePorts m_ports;
};

} // namespace

TEST_F(AnzeigeKonfigTest, HelligkeitGehaltenSendetJedenSchritt)
{
    struct Fall {
        const char *fenster;
        bool mannschaft;
    };
    for (const Fall f : {Fall{"Namen", false}, Fall{"Mannschaft", true}}) {
        bus.Namen.clear();
        bus.Mannschaft.clear();
        // Both passes start from 60, because the pass before leaves the brightness changed.
        AnzeigeHelligkeit = 60;
        MannschAnzeige = f.mannschaft;
        std::unique_ptr<QDialog> d;
        TRegler *regler = nullptr;
        if (f.mannschaft) {
            // The raw pointer gives access to the members of the concrete window; d then owns it
            // and deletes it at the end of the pass, so regler is valid only until then.
            auto *m = new TMannschaftanz;
            m->FormActivate();
            regler = m->TBHelligkeit;
            d.reset(m);
        } else {
            auto *n = new TNamenanz;
            n->FormActivate();
            regler = n->TBHelligkeit;
            d.reset(n);
        }
        EXPECT_TRUE(bus.Namen.isEmpty()) << f.fenster;   // the filling sends nothing
        // held for 1.1 s: one step at once and five timer steps
        emit regler->BtnAuf->pressed();
        EXPECT_TRUE(regler->Timer.isActive());
        for (int i = 0; i < 5; ++i)
            regler->TimerGo();
        emit regler->BtnAuf->released();
        EXPECT_FALSE(regler->Timer.isActive());
        EXPECT_EQ(regler->Schieber->value(), 120) << f.fenster;
        // Six steps of 10 from 60: the press itself gives 70, and the five direct calls of TimerGo
        // give 80 to 120 without any waiting.
        const QList<QByteArray> erwartet{hell(70), hell(80), hell(90), hell(100), hell(110), hell(120)};
        EXPECT_EQ(bus.Namen, erwartet) << f.fenster;
        // The name displays get the brightness from either window, the team display only from its
        // own.
        EXPECT_EQ(bus.Mannschaft, f.mannschaft ? erwartet : QList<QByteArray>{}) << f.fenster;
        // clamped by the slider; nothing while the lane bus is closed
        for (int i = 0; i < 2; ++i)
            regler->Druecken(1);
        regler->Loslassen();
        // Two more steps from 120 would lead to 140; the slider's upper limit stops at 127.
        EXPECT_EQ(regler->Schieber->value(), 127);
        CanAktiv = false;
        bus.Namen.clear();
        regler->Druecken(-1);
        regler->Loslassen();
        EXPECT_TRUE(bus.Namen.isEmpty());
        // Opened again for the second pass, which would otherwise record nothing.
        CanAktiv = true;
    }
}

TEST_F(AnzeigeKonfigTest, NamenanzeigeKaestchenRegeln)
{
    TNamenanz f;
    NaWechselIntervall = 30000;
    f.FormActivate();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Namenanzeige - Konfiguration"));
    // The slider runs against the interval, the two adding up to 110000: 110000 - 30000 = 80000.
    // Further right means a shorter time and a faster change, as the two ends below show.
    EXPECT_EQ(f.TBWechsel->Schieber->value(), 80000);
    EXPECT_FALSE(f.TBWechsel->Schieber->isEnabled());   // no change box ticked

    // the eight boxes exclude each other
    f.CBNamenOn->setChecked(true);
    // CBNamenOn was ticked by setChecked, which sends neither pressed nor clicked. The press on
    // the second box therefore has to clear a box that was never clicked.
    druecken(f.CBSaPWechsel);
    for (QCheckBox *c : f.Ausschliessend())
        EXPECT_EQ(c->isChecked(), c == f.CBSaPWechsel) << c->text().toStdString();
    EXPECT_TRUE(f.TBWechsel->Schieber->isEnabled());

    // practice text and first/last name change exclude each other
    f.CBNaVorWechsel->setChecked(true);
    // setChecked sends only the state signals, so the rule between these two boxes must hang on
    // the change of state and not on a click.
    f.CBProbeOn->setChecked(true);
    EXPECT_FALSE(f.CBNaVorWechsel->isChecked());
    EXPECT_FALSE(f.CBNaVorWechsel->isEnabled());
    f.CBProbeOn->setChecked(false);
    f.CBNaVorWechsel->setChecked(true);
    EXPECT_FALSE(f.CBProbeOn->isEnabled());

    // the tempo slider at its ends
    f.TBWechsel->Schieber->setValue(f.TBWechsel->Schieber->maximum());
    EXPECT_EQ(NaWechselIntervall, 10000);
    f.TBWechsel->Schieber->setValue(f.TBWechsel->Schieber->minimum());
    EXPECT_EQ(NaWechselIntervall, 100000);

    // single scoring: the five team boxes off
    TWettkDef &w = wettkampf();
    // The option is stored as 1, yet with single scoring the box has to appear unticked and
    // locked.
    w.Wertungsart = TWertungsart::Einzel;
    w.NaMaNameOn = 1;
    f.FormActivate();
    EXPECT_FALSE(f.CBMaNameOn->isChecked());
    EXPECT_FALSE(f.CBMaNameOn->isEnabled());
    EXPECT_FALSE(f.CBMaNameErgWechsel->isEnabled());
    w.Wertungsart = TWertungsart::Mannschaft;
    f.FormActivate();
    // The tick comes back from the stored 1, so filling the window under single scoring must not
    // write the cleared box into the competition.
    EXPECT_TRUE(f.CBMaNameOn->isChecked());
}

TEST_F(AnzeigeKonfigTest, NamenanzeigeOkInDieEinstellungenOderDenWettkampf)
{
    ScriptedDialogs dialoge;
    {
        TNamenanz f;
        f.FormActivate();
        f.TBHelligkeit->Schieber->setValue(90);
        druecken(f.CBMaErgWechsel);
        f.CSpielername->setCurrentIndex(2);
        f.BtnOk->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    IniFile inf(Einstellungsdatei);
    EXPECT_EQ(inf.readInt(QStringLiteral("Anzeige"), QStringLiteral("AnzeigeHelligkeit")), 90);
    // The index of the combo box is what gets stored, not its text.
    EXPECT_EQ(inf.readString(QStringLiteral("Anzeige"), QStringLiteral("Spielername")), QStringLiteral("2"));
    EXPECT_TRUE(inf.readBool(QStringLiteral("Anzeige"), QStringLiteral("NaMaErgWechsel")));
    // This test never touched the interval: OK writes the values in force, not just the changed
    // ones.
    EXPECT_EQ(inf.readInt(QStringLiteral("Anzeige"), QStringLiteral("NaWechselIntervall")), 30000);
    EXPECT_TRUE(NaMaErgWechsel);

    // with a competition the file stays as it is
    QFile::remove(Einstellungsdatei);
    TWettkDef &w = wettkampf();
    TNamenanz f;
    f.FormActivate();
    druecken(f.CBNamenOn);
    f.CSpielername->setCurrentIndex(1);
    f.BtnOk->click();
    // The file was removed before this window opened, so its absence shows that OK wrote to the
    // competition alone.
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
    EXPECT_EQ(w.NamenOn, 1);
    EXPECT_EQ(w.NaMaErgWechsel, 0);
    EXPECT_EQ(w.NamenOption, 1);
    EXPECT_EQ(w.Namenanzeige.Werbung, 0);   // no list
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
}

TEST_F(AnzeigeKonfigTest, NamenanzeigeTextlisten)
{
    ScriptedDialogs dialoge;
    TNamenanz f;
    f.FormActivate();
    f.SeiteZeigen(2);
    EXPECT_EQ(f.Seite(), 2);
    TWerbelistenSeite &s = *f.Werbung;

    // "Neu" and saving need a name
    s.BtnNeu->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
    s.BtnListeNeu->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte einen Namen für diese Werbung eintragen !"));
    // One message for each of the two buttons; the count also shows that neither raised a second
    // one.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);

    // a new entry starts with 20 and 30; "Abbrechen" takes the new row away again
    EXPECT_FALSE(s.CBWerbungAnzeigen->isEnabled());
    s.CWerbeliste->setEditText(QStringLiteral("Fest"));
    EXPECT_TRUE(s.CBWerbungAnzeigen->isEnabled());
    s.BtnNeu->click();
    EXPECT_EQ(s.EWerbezeit->text(), QStringLiteral("20"));
    EXPECT_EQ(s.EWerbepause->text(), QStringLiteral("30"));
    EXPECT_EQ(s.Modell->rowCount(), 1);
    s.BtnEditorAbbrechen->click();
    EXPECT_EQ(s.Modell->rowCount(), 0);
    // an empty grid is not saved and nothing is asked
    s.BtnListeNeu->click();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
    EXPECT_TRUE(Werbelisten().NamenLaden(WerbeartNamen).isEmpty());

    s.BtnNeu->click();
    // Only the text and two boxes are filled in, so the time and pause read back below are the
    // defaults 20 and 30.
    s.EDatei->setText(QStringLiteral("Gut Holz"));
    s.CBLaufschrift->setChecked(true);
    s.CBMaske[3]->setChecked(true);   // "während des Spiels"
    s.BtnEditorOk->click();
    s.BtnListeNeu->click();
    // another list whose name only begins the same
    Werbelisten().Speichern(WerbeartNamen, QStringLiteral("Fest%"), {TWerbezeile{QStringLiteral("anders"), {}, {}, 1}});
    // A search by prefix would find two rows here, "Gut Holz" and "anders"; the name has to match
    // as a whole.
    const QList<TWerbezeile> l = NamenWerbequelle().Laden(QStringLiteral("Fest"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], (TWerbezeile{QStringLiteral("Gut Holz"), QStringLiteral("20"), QStringLiteral("30"), 16 | 512}));
    EXPECT_EQ(s.Modell->data(s.Modell->index(0, 0)).toString(), QStringLiteral("Gut Holz"));
    EXPECT_EQ(s.Modell->data(s.Modell->index(0, s.Modell->columnCount() - 1)).toString(), QStringLiteral("X"));

    // deleting asks with the text
    s.Grid->selectRow(0);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    dialoge.antworten(mrNein);
    s.BtnLoeschen->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Text Gut Holz wirklich löschen ?"));
    EXPECT_EQ(s.Modell->rowCount(), 1);

    // "Anzeigen" with a competition: its adverts take this list and start
    NamenanzeigeErstellen();
    // The competition becomes current only now, so the list above was edited and saved without
    // one; the button then has a competition to hand it to.
    TWettkDef &w = wettkampf();
    s.BtnAnzeigen->click();
    EXPECT_EQ(w.Namenanzeige.Werbung, 1);
    EXPECT_EQ(w.Namenanzeige.Werbetext, QStringLiteral("Fest"));
    EXPECT_EQ(w.NamenanzAktualisieren, 1);
    EXPECT_EQ(w.Namenanzeige.Eintraganzahl, 1);
    EXPECT_TRUE(Namenanzeige()->TimerWerbung.isActive());

    // yes deletes the selected row
    s.Grid->selectRow(0);
    dialoge.antworten(mrJa);
    s.BtnLoeschen->click();
    EXPECT_EQ(s.Modell->rowCount(), 0);
    // Deleting marks the page as changed.
    EXPECT_TRUE(s.Logik.Geaendert);
}

TEST_F(AnzeigeKonfigTest, MannschaftsanzeigeFuellenUndSpeichern)
{
    ScriptedDialogs dialoge;
    MannschAnzeige = true;
    {
        // without a competition: the seven keys; the slider at its right end gives 10000
        Punkteanzeige = true;
        TMannschaftanz f;
        f.FormActivate();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Mannschaftsanzeige - Konfiguration"));
        EXPECT_TRUE(f.CBMaPMannsch->isEnabled());
        EXPECT_TRUE(f.CBWurfErgebnis->isChecked());
        // The points boxes build on each other: CBMaPErg stays locked until CBMaPMannsch is
        // ticked.
        EXPECT_FALSE(f.CBMaPErg->isEnabled());
        f.CBMaPMannsch->click();
        EXPECT_TRUE(f.CBMaPErg->isEnabled());
        f.CBMaPErgWechsel->click();
        EXPECT_TRUE(f.TBWechsel->Schieber->isEnabled());
        // Ticking the fixed result takes the tick from the alternating one, and with it goes the
        // reason for a tempo, so the slider is locked again.
        f.CBMaPErg->click();
        EXPECT_FALSE(f.CBMaPErgWechsel->isChecked());
        EXPECT_FALSE(f.TBWechsel->Schieber->isEnabled());
        f.CBDifferenzErgebnis->click();
        EXPECT_FALSE(f.CBWurfErgebnis->isChecked());
        // The slider is disabled at this point, but that only blocks the user; setValue still
        // moves it and its signal still sets the interval.
        f.TBWechsel->Schieber->setValue(f.TBWechsel->Schieber->maximum());
        EXPECT_EQ(MaWechselIntervall, 10000);
        f.BtnOk->click();
    }
    IniFile inf(Einstellungsdatei);
    const QString a = QStringLiteral("Anzeige");
    // Brightness was not changed here and is written all the same, with its 60.
    EXPECT_EQ(inf.readInt(a, QStringLiteral("AnzeigeHelligkeit")), 60);
    EXPECT_EQ(inf.readInt(a, QStringLiteral("MaWechselIntervall")), 10000);
    EXPECT_TRUE(inf.readBool(a, QStringLiteral("MaPMannsch")));
    EXPECT_TRUE(inf.readBool(a, QStringLiteral("MaPErg")));
    EXPECT_FALSE(inf.readBool(a, QStringLiteral("MaPErgWechsel")));
    EXPECT_TRUE(inf.readBool(a, QStringLiteral("DifferenzErg")));
    EXPECT_TRUE(inf.readString(a, QStringLiteral("MannschZusch")).size() > 0);

    // a team game without the points display: "Punktespiel" off, throws or difference shown
    QFile::remove(Einstellungsdatei);
    TWettkDef &w = wettkampf();
    w.Punkteanzeige = 0;
    w.DifferenzErg = 1;
    // Stored as on although the points display is off: the window must show the box unticked, and
    // OK must put 0 in place of this 1.
    w.MaPMannsch = 1;
    MannschaftsanzeigeErstellen();
    TMannschaftanz f;
    f.FormActivate();
    EXPECT_FALSE(f.GBPunktespiel->isEnabled());
    EXPECT_TRUE(f.GBErgebnisspiel->isEnabled());
    EXPECT_TRUE(f.CBDifferenzErgebnis->isChecked());
    EXPECT_FALSE(f.CBWurfErgebnis->isChecked());
    EXPECT_FALSE(f.CBMaPMannsch->isChecked());
    // OK on a competition not started on its lanes: options stored, nothing sent, no file
    f.CBZuschalten->click();
    // Creating the display and filling the window may have sent something; from here only what OK
    // sends counts.
    bus.Mannschaft.clear();
    f.BtnOk->click();
    EXPECT_EQ(w.MannschZusch, 1);
    EXPECT_EQ(w.MaPMannsch, 0);
    EXPECT_TRUE(bus.Mannschaft.isEmpty());
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
}
