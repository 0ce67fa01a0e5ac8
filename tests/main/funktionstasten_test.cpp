// Function keys: key numbers, matching, the functions 7 to 13 in the main window and in the
// dialogs, the game-time command and the Return navigation.
#include "app/main/funktionstasten.h"
#include "main_fixture.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fills entry n of the global Funktionstastentabelle, where n is the number of the function, not
// of the key. A shift of 0 means the key without modifiers; it is compared as a whole byte.
void taste(int n, int code, int shift = 0)
{
    Funktionstastentabelle[n].Taste = static_cast<u16>(code);
    Funktionstastentabelle[n].Shift = static_cast<u8>(shift);
}

// The tests write global program state such as AktWettkNr, LaufWettkNr and Bahnen, so it is reset
// on both sides of each test.
class Funktionstasten : public ::testing::Test {
protected:
    void SetUp() override { ProgrammzustandZuruecksetzen(); }
    void TearDown() override { ProgrammzustandZuruecksetzen(); }
    // the engine's start of the current slot, as its run port sees it
    int starts() const { return ports.protokoll.anzahl(QStringLiteral("Starten")); }
    // As members, both helpers are built before SetUp and destroyed after TearDown, so they exist
    // during both resets.
    TAufzeichnendePorts ports;
    TBahnbusOffen bahnbus;
};

} // namespace

TEST(Tastennummern, QtTastenAufWindowsNummern)
{
    // Several Qt keys may share one number: Return and Enter both give 13, Play and the play/pause
    // toggle both give 179. An unknown key gives 0.
    const std::pair<int, int> faelle[] = {
        {Qt::Key_F1, 112},        {Qt::Key_F2, 113},       {Qt::Key_F12, 123},         {Qt::Key_F24, 135},
        {Qt::Key_MediaNext, 176}, {Qt::Key_MediaPrevious, 177}, {Qt::Key_MediaPlay, 179},
        {Qt::Key_MediaTogglePlayPause, 179}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27},
        {Qt::Key_A, 65},          {Qt::Key_5, 53},         {Qt::Key_Delete, 46},       {Qt::Key_unknown, 0},
    };
    for (const auto &[qt, windows] : faelle)
        EXPECT_EQ(WindowsTastennummer(qt), windows) << std::hex << qt;
    // The three modifiers add up as bits to 7, while the key number stays that of the bare key: F1
    // is 112, so F5 is 116.
    const TTastendruck t = TastendruckAus(Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.Taste, 116);
    EXPECT_EQ(t.Shift, 7);
}

TEST_F(Funktionstasten, TreffenNurMitGanzemShiftByteUndNieMitCodeNull)
{
    taste(1, 116, 4);   // Strg+F5
    taste(2, 116);
    taste(3, 116);
    EXPECT_EQ(PassendeFunktionstasten({116, 4}), std::vector<int>{1});
    EXPECT_EQ(PassendeFunktionstasten({116, 0}), (std::vector<int>{2, 3}));   // every match, in order
    // 5 contains the bit 4 of entry 1 plus one more. The shift byte is compared for equality, so
    // an extra modifier prevents the match.
    EXPECT_TRUE(PassendeFunktionstasten({116, 5}).empty());
    // Unknown Qt keys arrive with number 0, so such a press must match no entry, whatever the
    // unassigned entries hold.
    EXPECT_TRUE(PassendeFunktionstasten({0, 0}).empty());
}

TEST_F(Funktionstasten, HauptfensterStartetOhneFrageDialogeFragen)
{
    taste(7, 119);   // F8
    ScriptedDialogs dialoge;
    // ProgrammTasteAusfuehren is the main window's way in and starts at once;
    // FunktionstasteAusfuehren below is the way of the dialogs and asks first.
    ProgrammTasteAusfuehren({119, 0});
    EXPECT_EQ(starts(), 0);   // no current slot
    SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    AktWettkNr = 1;
    ProgrammTasteAusfuehren({119, 0});
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
    // The answer has to be laid down before the key is handled, because the question is asked
    // inside that call. With No the count of starts stays at 1.
    dialoge.antworten(mrNein);
    FunktionstasteAusfuehren({119, 0});
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Wettkampf starten ?"));
    EXPECT_EQ(starts(), 1);
}

TEST_F(Funktionstasten, SpielzeitGleicheTastenSchaltenUm)
{
    // Functions 8 and 9 on the same key turn it into a toggle: the first press stops the game
    // time, the second lets it run again.
    taste(8, 120);   // F9
    taste(9, 120);
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    w.ErsteBahn = 1;
    w.LetzteBahn = 2;
    // Lane 1 is in state 2 and takes part in the switching; lane 2 belongs to the same slot but is
    // left out because of its state.
    Bahnen[1].Zustand = 2;
    Bahnen[2].Zustand = 1;   // no game on that lane: not switched
    LaufWettkNr = 1;
    ::Steuerung = 1;
    ProgrammTasteAusfuehren({120, 0});
    EXPECT_EQ(w.SpielzeitGestoppt, 1);
    EXPECT_TRUE(Bahnen[1].ZeitGestoppt);
    ProgrammTasteAusfuehren({120, 0});
    EXPECT_EQ(w.SpielzeitGestoppt, 0);
    // The bus of lane 1 got one message for each press, the one ending in 88 when stopping and the
    // one ending in 87 when resuming.
    EXPECT_EQ(TBahnbusOffen::Nachrichten(1), (std::vector<std::vector<int>>{{34, 88}, {34, 87}}));
    EXPECT_TRUE(TBahnbusOffen::Nachrichten(2).empty());

    // lane control kind 3 sends nothing but keeps the flags
    ::Steuerung = 3;
    // Drops the messages of the two key presses, so that the empty list below speaks for the next
    // call alone.
    BahnbusZuruecksetzen();
    SpielzeitStartStop(2);
    EXPECT_TRUE(TBahnbusOffen::Nachrichten(1).empty());
    EXPECT_EQ(w.SpielzeitGestoppt, 1);
    // not started: nothing
    w.Status = TWettkStatus::Gestoppt;
    // The flag is still 1 from the call before. That it stays 1 shows that a slot which is not
    // started is left untouched.
    SpielzeitStartStop(1);
    EXPECT_EQ(w.SpielzeitGestoppt, 1);
}

TEST_F(Funktionstasten, DreiOffeneSlotsSperrenAchtBisElfInDialogen)
{
    taste(8, 120);
    taste(9, 121);
    // Each slot is started and has one lane in state 2, so the number of open slots is what holds
    // the dialog key back and not a missing game.
    for (int n = 1; n <= 3; ++n) {
        TWettkDef &w = SlotBelegen(n, TWettkArt::Einzelwettbewerb, TWettkStatus::Gestartet);
        w.ErsteBahn = w.LetzteBahn = static_cast<quint8>(n);
        Bahnen[n].Zustand = 2;
    }
    AktWettkNr = 1;
    LaufWettkNr = 1;
    FunktionstasteAusfuehren({120, 0});
    EXPECT_EQ(WettkDaten(1).SpielzeitGestoppt, 0);
    ProgrammTasteAusfuehren({120, 0});   // the main window stops whatever the number of slots
    EXPECT_EQ(WettkDaten(1).SpielzeitGestoppt, 1);
}

TEST_F(Funktionstasten, LinkesUndRechtesSpielWechselnDenTastenslot)
{
    // Slot 1 plays from lane 1 and slot 2 from lane 5, so function 10 leads from slot 2 to slot 1
    // and function 11 back again.
    taste(10, 113);
    taste(11, 114);
    TWettkDef &a = SlotBelegen(1, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    a.ErsteBahn = 1;
    a.SpielLaeuft = 1;
    TWettkDef &b2 = SlotBelegen(2, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    b2.ErsteBahn = 5;
    b2.SpielLaeuft = 1;
    AktWettkNr = 2;
    LaufWettkNr = 2;
    ProgrammTasteAusfuehren({113, 0});
    EXPECT_EQ(LaufWettkNr, 1);
    ProgrammTasteAusfuehren({114, 0});
    EXPECT_EQ(LaufWettkNr, 2);
    ProgrammTasteAusfuehren({114, 0});   // nothing higher
    EXPECT_EQ(LaufWettkNr, 2);
}

TEST_F(Funktionstasten, AutomatischerBahnwechselAusUndEinMitStart)
{
    taste(12, 176);
    taste(13, 179);
    TWettkDef &w = SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    AktWettkNr = 1;
    TMain fenster;
    // Function 13 looks at the start button of the window behind Main, so the pointer has to be
    // set before the key is handled.
    Main = &fenster;
    QToolButton *start = fenster.Knoepfe.at(QStringLiteral("BtnWettkStart"));
    start->setEnabled(false);
    // With the start button disabled the key just switches the automatic lane change on; with it
    // enabled the same key also starts the slot.
    ProgrammTasteAusfuehren({179, 0});
    EXPECT_EQ(w.AutomBahnw, 1);
    EXPECT_EQ(starts(), 0);
    start->setEnabled(true);
    ProgrammTasteAusfuehren({179, 0});   // without asking
    EXPECT_EQ(starts(), 1);
    ProgrammTasteAusfuehren({176, 0});
    EXPECT_EQ(w.AutomBahnw, 0);
    // The window is a local object and dies before TearDown runs, so the global pointer is cleared
    // first.
    Main = nullptr;
}

TEST_F(Funktionstasten, ReturnNavigationMitUmlaufUndOhneKnoepfe)
{
    QWidget seite;
    auto *l = new QVBoxLayout(&seite);
    auto *e1 = new QLineEdit(&seite);
    auto *knopf = new QPushButton(QStringLiteral("Ok"), &seite);
    auto *e2 = new QLineEdit(&seite);
    auto *gesperrt = new QLineEdit(&seite);
    // The disabled field is last in the layout. The step from e2 must therefore pass over it and
    // wrap round to e1, just as the step from e1 passes over the button.
    gesperrt->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(e1), static_cast<QWidget *>(knopf), static_cast<QWidget *>(e2),
                       static_cast<QWidget *>(gesperrt)})
        l->addWidget(w);
    seite.show();
    // focusWidget() names the child that last asked for the focus within the page, so the checks
    // do not depend on the page being the active window.
    e1->setFocus();
    NaechstesFeld(&seite, true);
    EXPECT_EQ(seite.focusWidget(), e1) << "ReturnTaste off: the focus stays";
    ReturnTaste = true;
    NaechstesFeld(&seite, true);
    EXPECT_EQ(seite.focusWidget(), e2);
    NaechstesFeld(&seite, true);
    EXPECT_EQ(seite.focusWidget(), e1);   // past the last field back to the first
    NaechstesFeld(&seite, false);
    EXPECT_EQ(seite.focusWidget(), e2);   // from the first back to the last
}
