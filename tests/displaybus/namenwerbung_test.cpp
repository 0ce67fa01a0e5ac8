// The name display adverts: word per lane, the ticker, the show and pause times and the phase
// mask, ticked by hand over a list held in memory.
#include "anzeigetest.h"

#include "displays/namensanzeige.h"
#include "displays/namenwerbung.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class TListeImSpeicher : public IWerbequelle {
public:
    bool Vorhanden() override { return Da; }
    QList<TWerbezeile> Laden(const QString &name) override
    {
        if (Fehler)
            throw std::runtime_error("Datenbankfehler");
        return name == QLatin1String("Liste") ? Zeilen : QList<TWerbezeile>{};
    }
    bool Da = true, Fehler = false;
    QList<TWerbezeile> Zeilen;
};

std::vector<TBytes> zeile(int bahn, const QByteArray &text, int breite)
{
    return AlsBytes(Bahnanzeige::Textstuecke(bahn, Bahnanzeige::Zeile(text, breite), breite));
}

class Namenwerbung : public ::testing::Test {
protected:
    TAnzeigeUmgebung u;
    TNamenanzeige &feed = *::Namenanzeige();
    TListeImSpeicher liste;
    TNamenWerbung werbung{feed, liste};
    TAnzeigeDef &a = u.w.Namenanzeige;

    void SetUp() override
    {
        u.w.ErsteBahn = 1;
        u.w.LetzteBahn = 4;
        u.w.NamenanzAktualisieren = 1;
        u.w.Phase = WettkPhase::Start;
        a.Werbung = 1;
        a.Werbetext = QStringLiteral("Liste");
        for (int b = 1; b <= 4; ++b)
            feed.Wettk[b] = 1;
    }
    void eintrag(const QString &text, int mode, const QString &zeit = QStringLiteral("4"),
                 const QString &pause = QStringLiteral("2"))
    {
        liste.Zeilen << TWerbezeile{text, zeit, pause, mode};
    }
    // What lanes 1..4 were sent, as one text per lane ("" blank, "-" nothing).
    std::vector<std::string> bahnen(int breite = 11)
    {
        std::vector<std::string> aus;
        for (int b = 1; b <= 4; ++b) {
            std::string t = "-";
            for (const QByteArray &wort : {QByteArray("Gut"), QByteArray("Holz"), QByteArray("Verein"), QByteArray()}) {
                const std::vector<TBytes> z = zeile(b, wort, breite);
                if (std::search(u.Bus.Namen.begin(), u.Bus.Namen.end(), z.begin(), z.end()) != u.Bus.Namen.end())
                    t = wort.toStdString();
            }
            aus.push_back(t);
        }
        return aus;
    }
};

} // namespace

TEST_F(Namenwerbung, DreiWorteAufVierBahnenNachDerPause)
{
    eintrag(QStringLiteral("Gut Holz Verein"), 16);
    ASSERT_TRUE(werbung.WerbungStarten(1));
    EXPECT_EQ(a.Eintraganzahl, 1);
    werbung.TimerWerbungGo();   // 2 s = the pause: shown at once
    EXPECT_EQ(bahnen(), (std::vector<std::string>{"Gut", "Holz", "Verein", ""}));
    EXPECT_TRUE(a.WerbungZeigt);
    EXPECT_EQ(a.Eintragnummer, 0);   // one entry: back to the first
    EXPECT_TRUE(feed.TimerWerbung.isActive());
    EXPECT_FALSE(werbung.TimerLaufschrift.isActive());

    // after the show time of 4 s the running game refreshes its lanes
    u.Bus.Leeren();
    werbung.TimerWerbungGo();
    EXPECT_TRUE(a.WerbungZeigt);
    werbung.TimerWerbungGo();
    EXPECT_FALSE(a.WerbungZeigt);
    EXPECT_EQ(a.Sekunden, 0);
}

TEST_F(Namenwerbung, LaufschriftZweierWorteInFuenfSchritten)
{
    eintrag(QStringLiteral("Gut Holz"), 16 | WerbemodeLaufschrift);
    ASSERT_TRUE(werbung.WerbungStarten(1));
    werbung.TimerWerbungGo();
    EXPECT_TRUE(a.Laufschrift);
    EXPECT_TRUE(werbung.TimerLaufschrift.isActive());
    const std::vector<std::vector<std::string>> schritte{
        {"", "", "", "Gut"}, {"", "", "Gut", "Holz"}, {"", "Gut", "Holz", ""},
        {"Gut", "Holz", "", ""}, {"Holz", "", "", ""}, {"", "", "", "Gut"}};
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        u.Bus.Leeren();
        werbung.TimerLaufschriftGo();
        EXPECT_EQ(bahnen(), schritte[i]) << "Schritt " << i + 1;
    }
    EXPECT_EQ(a.LaufschriftPosition, 1);
}

TEST_F(Namenwerbung, WortbreiteUndHoechstensSechzehnWorte)
{
    NamenAnzeigeDig = 5;
    const struct {
        const char *text;
        QByteArray erstes;
        int worte;
    } faelle[] = {
        {"Müller", "Muell", 1},
        {"Ära", "AEra ", 1},
        {"xxxxÜ", "xxxxU", 1},   // the two-letter form is cut at the width
        {"a b c d e f g h i j k l m n o p q r", "a    ", 16},
    };
    for (const auto &f : faelle) {
        liste.Zeilen.clear();
        eintrag(QString::fromUtf8(f.text), 16);
        werbung.WerbungStarten(1);
        werbung.EintragLaden(1, 0);
        a.WerbungZeigt = 0;
        ASSERT_TRUE(werbung.WerbungAnzeigen(1)) << f.text;
        EXPECT_EQ(werbung.Puffer(1), f.erstes) << f.text;
        EXPECT_EQ(werbung.Puffer(f.worte).trimmed().isEmpty(), false) << f.text;
        if (f.worte < 16)
            EXPECT_EQ(werbung.Puffer(f.worte + 1), QByteArray(5, ' ')) << f.text;
        for (int k = 1; k <= 16; ++k)
            EXPECT_LE(werbung.Puffer(k).size(), 5);
    }
}

TEST_F(Namenwerbung, LeereZeitenUndPhasenmaske)
{
    // show time 0 or empty: 20 s, pause 0 or empty: 30 s
    eintrag(QStringLiteral("Fest"), 128, QStringLiteral("0"), QString());
    ASSERT_TRUE(werbung.WerbungStarten(1));
    werbung.EintragLaden(1, 0);
    EXPECT_EQ(a.Eintrag.Anzeigedauer, 20);
    EXPECT_EQ(a.Eintrag.Pausendauer, 30);
    // an index without an entry keeps the current one
    a.Eintrag.Text = QStringLiteral("bleibt");
    werbung.EintragLaden(1, 5);
    EXPECT_EQ(a.Eintrag.Text, QStringLiteral("bleibt"));

    // "nach Spielende" only: the pause passes while playing, the entry waits for phase 128
    for (int i = 0; i < 20; ++i)
        werbung.TimerWerbungGo();
    EXPECT_FALSE(a.WerbungZeigt);
    EXPECT_EQ(a.Sekunden, 40);
    u.w.Phase = WettkPhase::Fertig;
    werbung.TimerWerbungGo();
    EXPECT_TRUE(a.WerbungZeigt);
}

TEST_F(Namenwerbung, NichtsOhneListeVorSpielbeginnUndBeiFehler)
{
    // empty list: not started, timer stays off
    EXPECT_FALSE(werbung.WerbungStarten(1));
    EXPECT_EQ(a.Eintraganzahl, 0);
    werbung.TimerWerbungGo();
    EXPECT_FALSE(feed.TimerWerbung.isActive());
    liste.Da = false;
    eintrag(QStringLiteral("Gut"), 16);
    EXPECT_FALSE(werbung.WerbungStarten(1));

    // before play has begun a lane in a state other than 0 holds the advert back
    liste.Da = true;
    ASSERT_TRUE(werbung.WerbungStarten(1));
    werbung.EintragLaden(1, 0);
    u.w.SpielLaeuft = 0;
    Bahnen[3].Zustand = 2;
    u.Bus.Leeren();
    EXPECT_FALSE(werbung.WerbungAnzeigen(1));
    EXPECT_TRUE(u.Bus.Namen.empty());
    Bahnen[3].Zustand = 0;
    EXPECT_TRUE(werbung.WerbungAnzeigen(1));
    // the slot's name display off: nothing, and the advert timer is not touched
    feed.TimerWerbung.stop();
    u.w.NamenanzAktualisieren = 0;
    EXPECT_FALSE(werbung.WerbungAnzeigen(1));
    EXPECT_FALSE(feed.TimerWerbung.isActive());

    // a failing read ends the tick with the notice
    u.w.NamenanzAktualisieren = 1;
    a.WerbungZeigt = 0;
    liste.Fehler = true;
    ScriptedDialogs dialoge;
    werbung.TimerWerbungGo();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Fehler in der Namenanzeige !"));
}

TEST_F(Namenwerbung, AnDenFeedGebunden)
{
    // the feed's hooks are filled when it is created; without a database nothing starts
    ASSERT_NE(::Namenwerbung(), nullptr);
    ASSERT_TRUE(feed.WerbungStarten);
    ASSERT_TRUE(feed.WerbungLaden);
    EXPECT_FALSE(feed.WerbungStarten(1));
    EXPECT_EQ(feed.TimerWerbung.interval(), 2000);
    EXPECT_EQ(::Namenwerbung()->TimerLaufschrift.interval(), 500);
}
