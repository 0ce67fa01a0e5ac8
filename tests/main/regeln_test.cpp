// The refresh rules of the main window as a table from program state to entry states.
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/fensterdispatch.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules that turn a description of the program state into the state of each menu entry
// and button, without opening a window. A test fills a THauptfensterEingabe, usually starting from
// a logged-in user with a database, and passes it to HauptfensterRegeln. The result maps entry
// names to an enabled state, a text and a visibility, of which some can be unset. An optional
// second argument carries the states of the last refresh, which remain where no rule applies. Most
// checks read the map through aktiv(), which also reports entries that have no enabled state.
THauptfensterEingabe angemeldetMitDb(int offeneSlots = 0)
{
    THauptfensterEingabe e;
    e.Angemeldet = true;
    e.DbVerbunden = true;
    e.Benutzer = QStringLiteral("Hans");
    e.OffeneSlots = offeneSlots;
    return e;
}

bool aktiv(const THauptfensterStand &s, const char *name)
{
    const auto it = s.find(QString::fromLatin1(name));
    // A missing entry or an unset state counts as a failure of its own. Without this, a misspelt
    // name would return false and satisfy every EXPECT_FALSE.
    EXPECT_TRUE(it != s.end() && it->second.Aktiv) << name << " has no enabled state";
    return it != s.end() && it->second.Aktiv.value_or(false);
}

// The same slot-opening actions appear under several names, and all of them must change state
// together when the limit is reached.
const char *const kSlotOeffner[] = {"MSpielNeu", "MWettkNeu", "MLaden", "MUebernehmen", "MWettkImport",
                                    "MMainSpielNeu", "MMainWettkNeu", "MMainLaden", "MMainUebernehmen",
                                    "MMainWettkImport", "BtnWettkampfNeu"};

} // namespace

TEST(HauptfensterRegeln, NeueSlotsNurUnterSechsOffenen)
{
    // The limit lies between 5 and 6: with five slots open a sixth may still be opened, with six
    // no more. Writing out std::pair once fixes the type for the other two.
    for (const auto &[offen, erwartet] : {std::pair{0, true}, {5, true}, {6, false}}) {
        const THauptfensterStand s = HauptfensterRegeln(angemeldetMitDb(offen));
        for (const char *n : kSlotOeffner)
            EXPECT_EQ(aktiv(s, n), erwartet) << n << " with " << offen << " open slots";
    }
}

TEST(HauptfensterRegeln, OhneGlobaleDatenbankNurWasKeineBraucht)
{
    THauptfensterEingabe e = angemeldetMitDb();
    // Still logged in, so only the missing database can account for the disabled entries below.
    e.DbVerbunden = false;
    const THauptfensterStand s = HauptfensterRegeln(e);
    for (const char *n : {"MBtnExtras", "MClublogo", "MService", "BtnNotizblock"})
        EXPECT_TRUE(aktiv(s, n)) << n;
    for (const char *n : {"MBtnWettkampf", "MBtnAnzeige", "MBtnBahnen", "MBtnAdressen", "MBtnAnsicht",
                          "MSpielNeu", "BtnAdressen", "MAnpassen"})
        EXPECT_FALSE(aktiv(s, n)) << n;
    // not logged in: the setup context menu, nothing of the logged-in entries
    const THauptfensterStand vorher = HauptfensterRegeln(THauptfensterEingabe{});
    // For this entry the text is the name of the popup to open, not a caption.
    EXPECT_EQ(vorher.at(QStringLiteral("Kontextmenue")).Text, QStringLiteral("PopupSetup"));
    // MBtnExtras works without a database, as checked above, but not without a login.
    EXPECT_FALSE(aktiv(vorher, "MBtnExtras"));
    EXPECT_EQ(s.at(QStringLiteral("Kontextmenue")).Text, QStringLiteral("PopupMain"));
}

TEST(HauptfensterRegeln, AdministratorEintraege)
{
    THauptfensterEingabe e = angemeldetMitDb();
    // The same input is used before and after, so the user name alone unlocks the entries.
    EXPECT_FALSE(aktiv(HauptfensterRegeln(e), "MOptionen"));
    e.Benutzer = QStringLiteral("administrator");
    const THauptfensterStand s = HauptfensterRegeln(e);
    for (const char *n : {"MOptionen", "MAnpassen", "MAnmeldedaten", "MInternational", "MSpaltenBearbeiten"})
        EXPECT_TRUE(aktiv(s, n)) << n;
}

TEST(HauptfensterRegeln, SpielberichtBeiEinzelwettbewerbNurMitMannschaftswertung)
{
    struct Fall {
        TWettkArt art;
        TWertungsart wertung;
        bool erwartet;
    };
    // Only the individual competition with individual scoring has no match report. The last case
    // shows that the same scoring does not disable the button for a team game.
    for (const Fall &f : {Fall{TWettkArt::Einzelwettbewerb, TWertungsart::Einzel, false},
                          Fall{TWettkArt::Einzelwettbewerb, TWertungsart::Mannschaft, true},
                          Fall{TWettkArt::Einzelwettbewerb, TWertungsart::Paarkegeln, true},
                          Fall{TWettkArt::Mannschaftsspiel, TWertungsart::Einzel, true}}) {
        THauptfensterEingabe e = angemeldetMitDb(1);
        e.SlotAktuell = true;
        e.SlotArt = f.art;
        e.SlotWertung = f.wertung;
        EXPECT_EQ(aktiv(HauptfensterRegeln(e), "BtnSpielbericht"), f.erwartet) << static_cast<int>(f.wertung);
    }
}

TEST(HauptfensterRegeln, WettkampfknoepfeNachLaufzustand)
{
    struct Fall {
        TWettkStatus status;
        bool start, stop, abbrechen, zeit;
    };
    // Start is offered when new, stopped or paused, stop and the time buttons only while running,
    // abort only after a stop. A finished competition offers none of them.
    for (const Fall &f : {Fall{TWettkStatus::Neu, true, false, false, false},
                          Fall{TWettkStatus::Gestartet, false, true, false, true},
                          Fall{TWettkStatus::Gestoppt, true, false, true, false},
                          Fall{TWettkStatus::Angehalten, true, false, false, false},
                          Fall{TWettkStatus::Fertig, false, false, false, false}}) {
        // the lanes window as the active child leaves the slot's buttons usable, not its output
        for (const quint16 fenster : {quint16(faWettkampfdaten), quint16(faBahnen)}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(f.status) << " " << fenster);
            THauptfensterEingabe e = angemeldetMitDb(1);
            e.AktivesFenster = fenster;
            e.SlotAktuell = true;
            e.SlotArt = TWettkArt::Einzelwettbewerb;
            e.SlotStatus = f.status;
            const THauptfensterStand s = HauptfensterRegeln(e);
            EXPECT_EQ(aktiv(s, "BtnWettkStart"), f.start);
            EXPECT_EQ(aktiv(s, "BtnWettkStop"), f.stop);
            EXPECT_EQ(aktiv(s, "BtnWettkAbbrechen"), f.abbrechen);
            EXPECT_EQ(aktiv(s, "BtnZeitStart"), f.zeit);
            EXPECT_EQ(aktiv(s, "BtnZeitStop"), f.zeit);
            // Printing depends on the window in front: possible from the competition window, not
            // from the lanes window, whatever the running state.
            EXPECT_EQ(aktiv(s, "BtnDrucker"), fenster != faBahnen);
        }
    }
    // a competition window without a current slot keeps the states of the last refresh
    THauptfensterEingabe e = angemeldetMitDb(1);
    // SlotAktuell stays false here, so the rules have no slot to derive button states from.
    e.AktivesFenster = faSpieldaten;
    THauptfensterStand vorher;
    // Only this one button gets an earlier state, so that a kept state can be told from one newly
    // set.
    vorher[QStringLiteral("BtnWettkStop")].Aktiv = true;
    const THauptfensterStand s = HauptfensterRegeln(e, vorher);
    EXPECT_TRUE(aktiv(s, "BtnWettkStop"));
    // Counted directly because aktiv() would report a failure for an entry without a state. The
    // rules must not invent one for a button the last refresh did not know.
    EXPECT_EQ(s.count(QStringLiteral("BtnWettkStart")), 0u);
    // no child window: all nine off
    e.AktivesFenster = 0;
    // The earlier state still says enabled, so without a child window the rules must overwrite it
    // instead of keeping it.
    EXPECT_FALSE(aktiv(HauptfensterRegeln(e, vorher), "BtnWettkStop"));
}

TEST(HauptfensterRegeln, AnzeigeschalterOhneUndMitSlot)
{
    THauptfensterEingabe e = angemeldetMitDb();
    // While the start is running, the monitor entry is locked.
    e.Anzeige.VarlinkStartLaeuft = true;
    e.Anzeige.InfoOhneSlot = true;
    THauptfensterStand s = HauptfensterRegeln(e);
    EXPECT_FALSE(aktiv(s, "MMonitorEinschalten"));
    EXPECT_TRUE(aktiv(s, "MInfoEinschalten"));   // always, without a slot
    // The text names what the next click does, so a display that is on reads "Ausschalten".
    EXPECT_EQ(s.at(QStringLiteral("MInfoEinschalten")).Text, QStringLiteral("Ausschalten"));
    EXPECT_FALSE(aktiv(s, "MGrossanzEinschalten"));

    e.SlotAktuell = true;
    // Drops both flags set above, so the second half depends only on the large-display fields.
    e.Anzeige = {};
    e.Anzeige.GrossanzSchirme = true;
    e.Anzeige.GrossanzFrei = false;
    s = HauptfensterRegeln(e);
    EXPECT_FALSE(aktiv(s, "MGrossanzEinschalten"));   // every assigned screen is in use
    EXPECT_EQ(s.at(QStringLiteral("MGrossanzEinschalten")).Text, QStringLiteral("Einschalten"));
    // No screen is free, but the large display is now on. The entry has to stay usable, or the
    // display could not be switched off again.
    e.Anzeige.Grossanz = true;
    s = HauptfensterRegeln(e);
    EXPECT_TRUE(aktiv(s, "MGrossanzEinschalten"));
    EXPECT_EQ(s.at(QStringLiteral("MGrossanzEinschalten")).Text, QStringLiteral("Ausschalten"));
    EXPECT_TRUE(aktiv(s, "MGrossanzUpdate"));
}

TEST(HauptfensterRegeln, EintraegeOhneBefehlBleibenGesperrtUndSichtbar)
{
    // Five open slots stay under the limit of six, so an entry disabled below is disabled for want
    // of a command and not by the slot rule.
    THauptfensterEingabe e = angemeldetMitDb(5);
    // The first argument lists the installed commands, the second the window kind that is built.
    // The earlier tests leave Verfuegbar unset, and then no entry is locked for lack of a command.
    e.Verfuegbar = VerfuegbareBefehle({QStringLiteral("MLaden")}, faSpieldaten);
    const THauptfensterStand s = HauptfensterRegeln(e);
    EXPECT_TRUE(aktiv(s, "MLaden"));          // its command is installed
    EXPECT_TRUE(aktiv(s, "MSpielNeu"));       // own command, its window kind is built
    EXPECT_FALSE(aktiv(s, "MWettkNeu"));      // the competition window is not built
    EXPECT_FALSE(aktiv(s, "MWettkImport"));   // no command installed
    EXPECT_FALSE(aktiv(s, "MLigaweb"));       // "always enabled", but nothing carries it out
    EXPECT_FALSE(aktiv(s, "MBahnprotokoll")); // no rule, no command
    EXPECT_TRUE(aktiv(s, "MBtnWettkampf"));   // menu-bar buttons open their menus
    EXPECT_TRUE(aktiv(s, "BtnRegie"));
    for (const char *n : {"MWettkNeu", "MWettkImport", "MLigaweb"})
        EXPECT_FALSE(s.at(QString::fromLatin1(n)).Sichtbar.has_value()) << n << " keeps its visibility";
    // with six slots the installed command is disabled by its rule
    e.OffeneSlots = 6;
    // Being available does not override the rules; an entry needs both.
    EXPECT_FALSE(aktiv(HauptfensterRegeln(e), "MLaden"));
}

// The print, preview and form buttons carry the active game window's menus: usable in the
// program as their rules say, not disabled for want of a command of their own.
TEST(HauptfensterRegeln, AusgabeknoepfeOeffnenDasMenueDesSpielfensters)
{
    THauptfensterEingabe e = angemeldetMitDb(5);
    // With no command installed at all, the buttons below can only be enabled through the game
    // window.
    e.Verfuegbar = VerfuegbareBefehle({}, faSpieldaten);
    e.SlotAktuell = true;
    // Only the active window changes between the two runs: with the game window in front the
    // buttons work, with the lanes window they do not.
    for (const auto &[fenster, an] : {std::pair{faSpieldaten, true}, std::pair{faBahnen, false}}) {
        e.AktivesFenster = fenster;
        const THauptfensterStand s = HauptfensterRegeln(e);
        for (const char *n : {"BtnDrucker", "BtnVorschau", "BtnFormular"})
            EXPECT_EQ(aktiv(s, n), an) << n << " " << fenster;
    }
}
