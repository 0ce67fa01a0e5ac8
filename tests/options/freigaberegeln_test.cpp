// The enabling rules of the display and throw-sheet switches, shared by the wizard and the
// options, and both windows applying them alike.
#include "app/options/freigaberegeln.h"
#include "app/options/optionen.h"
#include "app/setup/assistent.h"

#include "optionen_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cstring>
#include <vector>

namespace {

using A = EAnzeigeSchalter;
using W = EWurfblattSchalter;

// A state as letters: the ticks, "/", the enabled boxes.
template <class H>
using TBuchstaben = std::vector<std::pair<char, bool H::*>>;

template <class H>
H haken(const char *text, const TBuchstaben<H> &b)
{
    H h;
    for (const auto &[c, m] : b)
        h.*m = std::strchr(text, c) != nullptr;
    return h;
}

template <class H, class S>
std::string alsText(const S &s, const TBuchstaben<H> &haken, const TBuchstaben<S> &frei)
{
    std::string t;
    for (const auto &[c, m] : haken)
        if (s.Haken.*m)
            t += c;
    t += '/';
    for (const auto &[c, m] : frei)
        if (s.*m)
            t += c;
    return t;
}

const TBuchstaben<TAnzeigeHaken> anzeigeHaken{
    {'M', &TAnzeigeHaken::MannschAnzeige}, {'N', &TAnzeigeHaken::NamenAnzeige}, {'P', &TAnzeigeHaken::Punkteanzeige},
    {'S', &TAnzeigeHaken::SaPAnzeige},     {'E', &TAnzeigeHaken::SaPEigene},    {'W', &TAnzeigeHaken::SaPWand},
    {'m', &TAnzeigeHaken::MaPMannsch},     {'G', &TAnzeigeHaken::GrossAnzeige}};
// enabled: M the team display's count and digits, N the name digits, D the set-point digits
const TBuchstaben<TAnzeigeStandFrei> anzeigeFrei{
    {'M', &TAnzeigeStandFrei::MannschStellen}, {'N', &TAnzeigeStandFrei::NamenStellen},
    {'S', &TAnzeigeStandFrei::SaPAnzeige},     {'m', &TAnzeigeStandFrei::MaPMannsch},
    {'E', &TAnzeigeStandFrei::SaPEigene},      {'W', &TAnzeigeStandFrei::SaPWand},
    {'D', &TAnzeigeStandFrei::SaPStellen},     {'G', &TAnzeigeStandFrei::GrossAnzeige}};
const TBuchstaben<TWurfblattHaken> wurfblattHaken{
    {'e', &TWurfblattHaken::DrEinschalten}, {'o', &TWurfblattHaken::DrOn},        {'B', &TWurfblattHaken::DrWurfblatt},
    {'Z', &TWurfblattHaken::DrZweiBahnen},  {'C', &TWurfblattHaken::DrZentral},   {'S', &TWurfblattHaken::DrSparmodus},
    {'K', &TWurfblattHaken::DrKopf},        {'F', &TWurfblattHaken::DrFuss}};
const TBuchstaben<TWurfblattStandFrei> wurfblattFrei{
    {'o', &TWurfblattStandFrei::DrOn},        {'B', &TWurfblattStandFrei::DrWurfblatt},
    {'Z', &TWurfblattStandFrei::DrZweiBahnen}, {'C', &TWurfblattStandFrei::DrZentral},
    {'S', &TWurfblattStandFrei::DrSparmodus}, {'K', &TWurfblattStandFrei::DrKopf},
    {'F', &TWurfblattStandFrei::DrFuss}};

}  // namespace

TEST(Freigaberegeln, Anzeigeschalter)
{
    struct Fall {
        const char *haken;
        A geaendert;
        bool mehrereBildschirme;
        const char *erwartet;   // ticks after / enabled
    };
    const Fall faelle[] = {
        // shown from the settings: nothing is cleared, greyed boxes keep their ticks
        {"SEWm", A::Keiner, false, "SEWm/EWD"},
        {"MN", A::Keiner, false, "MN/MN"},
        {"PSE", A::Keiner, false, "PSE/SmEWD"},
        // un-ticking the points display clears all four that depend on it
        {"SEWm", A::Punkteanzeige, false, "/"},
        // un-ticking the set-point display clears its two kinds, not the team points
        {"PEWm", A::SaPAnzeige, false, "Pm/Sm"},
        // the two kinds exclude each other; the digits follow the own display
        {"PSEW", A::SaPEigene, false, "PSE/SmEWD"},
        {"PSEW", A::SaPWand, false, "PSW/SmEW"},
        // the large display: more than one screen, or ticked so it can be switched off
        {"", A::Keiner, true, "/G"},
        {"G", A::Keiner, false, "G/G"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(alsText(AnzeigeRegeln(haken(f.haken, anzeigeHaken), f.geaendert, f.mehrereBildschirme),
                          anzeigeHaken, anzeigeFrei),
                  f.erwartet)
            << f.haken << " " << static_cast<int>(f.geaendert);
}

TEST(Freigaberegeln, Wurfblattschalter)
{
    struct Fall {
        const char *haken;
        W geaendert;
        bool imEinsatz;
        const char *erwartet;
    };
    const Fall faelle[] = {
        // no throw-sheet printer in use: the six are cleared and disabled
        {"eoBZSKF", W::Keiner, false, "eo/o"},
        // shown from the settings under an unticked master: kept, greyed
        {"ZKF", W::Keiner, true, "ZKF/B"},
        {"BCS", W::Keiner, true, "BCS/BZCSKF"},
        // both kinds from the settings: two lanes per printer
        {"BZC", W::Keiner, true, "BZ/BZCKF"},
        // un-ticking the master clears its five
        {"ZCSKF", W::DrWurfblatt, true, "/B"},
        // central after two-lane: only central, paper saving enabled
        {"BZC", W::DrZentral, true, "BC/BZCSKF"},
        {"BZC", W::DrZweiBahnen, true, "BZ/BZCKF"},
        // central off clears paper saving
        {"BS", W::DrZentral, true, "B/BZCKF"},
        // switching on off clears "Bahndrucker starten"; stored on under it stays
        {"o", W::DrEinschalten, true, "/B"},
        {"o", W::Keiner, true, "o/B"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(alsText(WurfblattRegeln(haken(f.haken, wurfblattHaken), f.geaendert, f.imEinsatz), wurfblattHaken,
                          wurfblattFrei),
                  f.erwartet)
            << f.haken << " " << static_cast<int>(f.geaendert);
}

// The wizard and the options apply the same rules to their boxes.
TEST_F(OptionenTest, AssistentUndOptionenFolgenDenselbenRegeln)
{
    TAssistent a;
    a.show();
    TOptionen o;
    o.Dienste = &dienste;
    o.SeiteZeigen(4);
    o.FormActivate();
    struct Paar {
        QCheckBox *assistent, *optionen;
    };
    const Paar punkte{a.CBPunkteanzeige, o.CBPunkteanzeige}, sap{a.CBSaPAnzeige, o.CBSaPAnzeige},
        eigene{a.CBSaPEigene, o.CBSaPEigene}, wand{a.CBSaPWand, o.CBSaPWand}, mannsch{a.CBMaPMannsch, o.CBMaPMannsch};
    for (auto [c, ed] : {std::pair{&Paar::assistent, a.ESaPStellen}, {&Paar::optionen, o.ESaPStellen}}) {
        (punkte.*c)->click();
        (sap.*c)->click();
        (mannsch.*c)->click();
        (eigene.*c)->click();
        EXPECT_TRUE(ed->isEnabled());
        (wand.*c)->click();
        EXPECT_FALSE((eigene.*c)->isChecked());
        EXPECT_FALSE(ed->isEnabled());
        (punkte.*c)->click();
        for (const Paar *p : {&sap, &wand, &mannsch}) {
            EXPECT_FALSE((p->*c)->isChecked());
            EXPECT_FALSE((p->*c)->isEnabled());
        }
    }
    a.CBDrWurfblatt->click();
    a.CBDrZweiBahnen->click();
    a.CBDrZentral->click();
    EXPECT_FALSE(a.CBDrZweiBahnen->isChecked());
    EXPECT_TRUE(a.CBDrSparmodus->isEnabled());
    a.CBDrWurfblatt->click();
    EXPECT_FALSE(a.CBDrZentral->isChecked());
    EXPECT_FALSE(a.CBDrSparmodus->isEnabled());
}
