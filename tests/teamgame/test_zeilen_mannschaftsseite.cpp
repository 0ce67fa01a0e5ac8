#include "competitions/common/datenlistebindung.h"
#include "support/competitions/datenliste_ersatz.h"
#include "competitions/teamgame/mannschaftsseite.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielmannschaft.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "kartenhilfe.h"
#include "foundation/clock.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The window's header view over the page; the focus is what the test says.
class TFokusAnsicht : public TWidgetKopfAnsicht {
public:
    using TWidgetKopfAnsicht::TWidgetKopfAnsicht;
    QString fokus;
    bool HatFokus(const QString &f) const override { return f == fokus; }
    void FokusSetzen(const QString &f) override { fokus = f; }
};

class MannschaftsseiteTest : public DatenbankTest {
protected:
    QWidget fenster;
    TMannschaftsSeite *seite = new TMannschaftsSeite(&fenster);
    TFokusAnsicht ansicht{&fenster};
    ScriptedDialogs dialoge;

    void SetUp() override
    {
        DatenbankTest::SetUp();
        // Slot 1 as a team game of six players a side: rows 1-20 are players 1-20.
        AktWettkNr = 1;
        Zuruecksetzen(WettkDaten(1));
        w().Art = TWettkArt::Mannschaftsspiel;
        w().SpielerJeMannschaft = 6;
        for (int team : {1, 2})
            w().Mannschaftsliste[team] = team;
        for (int zeile = 1; zeile <= 20; ++zeile) {
            w().Spielerliste[zeile] = zeile;
            w().Spieler[zeile].Heimspieler = zeile <= 10;
        }
        AblagePosition = 0;
        Rueckgaengigcode = 0;
        FormSize = 100;
        seite->DatenbankSetzen(&db());
        KopfAnsichten().spiel = &ansicht;
        Uhr::setzen([] { return QDateTime(QDate(2026, 3, 14), QTime(10, 0)); });
    }
    void TearDown() override
    {
        Uhr::setzen({});
        KopfAnsichten() = {};
        ChipkarteSchliessen();
        AktWettkNr = 0;
        Zuruecksetzen(WettkDaten(1));
        FormSize = 0;
        DatenbankTest::TearDown();
    }
    TWettkDef &w() { return WettkDaten(1); }
    QLineEdit *edit(const char *name) { return fenster.findChild<QLineEdit *>(QString::fromLatin1(name)); }
    void tippen(const char *name, const QString &text) { Q_EMIT edit(name)->textEdited(text); }
};

TEST_F(MannschaftsseiteTest, ZeilenfelderSchreibenInDenSlot)
{
    for (const char *n : {"EHeimName1", "EHeimVorname10", "EGastPassnr1", "EGastGebdatum10", "EHeimMannschBez",
                          "EGastMannschaftsf"})
        EXPECT_NE(edit(n), nullptr) << n;
    EXPECT_EQ(edit("EHeimName1")->maxLength(), 30);
    EXPECT_EQ(edit("EHeimPassnr1")->maxLength(), 10);
    EXPECT_EQ(edit("EHeimMannschBez")->maxLength(), 50);

    tippen("EHeimName2", QStringLiteral("Kranz"));
    tippen("EHeimVorname2", QStringLiteral("Erna"));
    tippen("EGastPassnr3", QStringLiteral("4711"));
    EXPECT_EQ(w().Spieler[2].Name, QStringLiteral("Kranz"));
    EXPECT_EQ(w().Spieler[2].Spielername.text(), QStringLiteral("Erna Kranz"));
    EXPECT_EQ(w().Spieler[13].Passnr, QStringLiteral("4711"));
    EXPECT_TRUE(w().Geaendert);

    // A birth date is kept in its own form, else converted, else today.
    const std::pair<const char *, const char *> daten[] = {
        {"1.2.80", "1.2.80"}, {"31.12.1999", "31.12.1999"}, {"32.1.80", "14.03.2026"}, {"abc", "14.03.2026"}};
    for (const auto &[ein, aus] : daten) {
        tippen("EGastGebdatum4", QString::fromLatin1(ein));
        seite->EGebdatumValidate(14);
        EXPECT_EQ(w().Spieler[14].Gebdatum, QString::fromLatin1(aus)) << ein;
        EXPECT_EQ(edit("EGastGebdatum4")->text(), QString::fromLatin1(aus)) << ein;
    }

    // The team name goes to the window's field when it takes it, the captain into the team.
    QString mannschaft;
    seite->MannschaftsnameGeaendert = [&](int team, const QString &t) { mannschaft = QString::number(team) + t; };
    tippen("EGastMannschBez", QStringLiteral("SV Gast"));
    EXPECT_EQ(mannschaft, QStringLiteral("2SV Gast"));
    tippen("EHeimMannschaftsf", QStringLiteral("Roth"));
    EXPECT_EQ(SpielMannschaft(w(), 1).Mannschaftsfuehrer, QStringLiteral("Roth"));

    // Showing the rows changes nothing in the slot.
    w().Geaendert = 0;
    w().Spieler[5].Name = QStringLiteral("Fünf");
    seite->ZeilenAnzeigen();
    EXPECT_EQ(edit("EHeimName5")->text(), QStringLiteral("Fünf"));
    EXPECT_FALSE(w().Geaendert);
}

TEST_F(MannschaftsseiteTest, ZeilenFuenfUndSechsUndErsatzplaetze)
{
    struct Fall {
        int spieler, zoom;
        bool acht;
        bool fuenf, sechs;
        int oben7, oben8, ersatz;
    };
    // Rows 5 and 6 sit at 160 and 188 (zoom 100); eight players put 7 and 8 right after 6.
    const Fall faelle[] = {
        {4, 100, false, false, false, 234, 262, 215},
        {5, 100, false, true, false, 234, 262, 215},
        {6, 150, false, true, true, 351, 393, 322},
        {6, 100, true, true, true, 216, 244, 271},
    };
    for (const Fall &f : faelle) {
        FormSize = f.zoom;
        TMannschaftsSeite s(&fenster);
        w().SpielerJeMannschaft = f.spieler;
        w().SatzpunkteOption2 = f.acht;
        TWidgetKopfAnsicht a(&s);
        SpielerzeilenAnordnen(a, w(), f.zoom);
        for (const char *seite : {"Heim", "Gast"}) {
            const auto e = [&](const char *feld, int n) {
                return s.findChild<QLineEdit *>(QStringLiteral("E%1%2%3").arg(QLatin1String(seite), QLatin1String(feld)).arg(n));
            };
            EXPECT_EQ(e("Passnr", 5)->isVisibleTo(&s), f.fuenf) << f.spieler << seite;
            EXPECT_EQ(e("Name", 6)->isVisibleTo(&s), f.sechs) << f.spieler << seite;
            EXPECT_EQ(e("Gebdatum", 7)->y(), f.oben7) << f.spieler << seite;
            EXPECT_EQ(e("Vorname", 8)->y(), f.oben8) << f.spieler << seite;
            EXPECT_EQ(s.findChild<QLabel *>(QStringLiteral("L%1Ersatz").arg(QLatin1String(seite)))->y(), f.ersatz);
        }
    }
}

TEST_F(MannschaftsseiteTest, SpielerkarteKommtInDieFokussierteZeile)
{
    // The card poll's take-over finds the page's edits through the window's header view.
    TSimulierterKartenleser *leser = SpielerkarteEinlegen("Kranz", "Erna", "123456", "01021980");
    ASSERT_NE(leser, nullptr);

    ansicht.fokus = QStringLiteral("EGastName2");
    w().Spieler[12].Eingewechselt = 1;   // started: takes no card
    EXPECT_FALSE(SpielerkarteUebernehmen());
    w().Spieler[12].Eingewechselt = 0;
    EXPECT_TRUE(SpielerkarteUebernehmen());
    EXPECT_EQ(edit("EGastName2")->text(), QStringLiteral("Kranz"));
    EXPECT_EQ(edit("EGastVorname2")->text(), QStringLiteral("Erna"));
    EXPECT_EQ(edit("EGastPassnr2")->text(), QStringLiteral("123456"));
    EXPECT_EQ(edit("EGastGebdatum2")->text(), QStringLiteral("01021980"));
    EXPECT_EQ(ansicht.fokus, QStringLiteral("EGastName3"));

    // A click into a name field with a card inserted starts the card poll.
    TTimerModul timer;
    seite->ENameClick(4);
    EXPECT_TRUE(timer.Timer7.isActive());
    EXPECT_TRUE(timer.KarteWarten);
    timer.Timer7.stop();
    timer.KarteWarten = false;
    leser->KarteDa = false;
    seite->ENameClick(4);
    EXPECT_FALSE(timer.Timer7.isActive());
    EXPECT_EQ(seite->GewaehlteZeile(), 4);
}

TEST_F(MannschaftsseiteTest, ZiehenUndAblegen)
{
    w().Spieler[3].Name = QStringLiteral("Drei");
    w().Spieler[3].Vorname = QStringLiteral("Max");
    w().Spieler[3].Spielername.setText(QStringLiteral("Max Drei"));
    w().Spieler[1].Name = QStringLiteral("Eins");
    // A row dragged onto another row's name field moves the player there.
    const auto ablegen = [&](const char *ziel, int von) {
        QMimeData daten;
        daten.setData(QLatin1String(SpielerzeileMime), QByteArray::number(von));
        QDragEnterEvent betreten(QPoint(2, 2), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit(ziel), &betreten);
        if (!betreten.isAccepted())
            return false;
        QDropEvent e(QPointF(2, 2), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit(ziel), &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(ablegen("EHeimName1", 3));
    EXPECT_EQ(edit("EHeimName1")->text(), QStringLiteral("Drei"));
    EXPECT_EQ(edit("EHeimName2")->text(), QStringLiteral("Eins"));
    EXPECT_EQ(Rueckgaengigcode, 0);

    w().Spieler[2].Eingewechselt = 1;   // a started row takes no drop
    EXPECT_FALSE(ablegen("EHeimName2", 1));
    EXPECT_FALSE(seite->ZeileAblegen(1, 2));

    EXPECT_TRUE(ablegen("EGastMannschaftsf", 1));
    EXPECT_EQ(edit("EGastMannschaftsf")->text(), QStringLiteral("Max Drei"));
    EXPECT_EQ(SpielMannschaft(w(), 2).Mannschaftsfuehrer, QStringLiteral("Max Drei"));

    // Rows only: the window's own captain field takes the drop.
    QWidget anderes;
    TMannschaftsSeite zeilen(&anderes, false);
    EXPECT_EQ(anderes.findChild<QLineEdit *>(QStringLiteral("EHeimMannschBez")), nullptr);
    EXPECT_NE(zeilen.HeimZeilen->findChild<QLineEdit *>(QStringLiteral("EHeimName10")), nullptr);
    QLineEdit kapitaen;
    zeilen.MannschaftsfuehrerfeldAnmelden(1, &kapitaen);
    EXPECT_TRUE(zeilen.MannschaftsfuehrerAblegen(1, 1));
    EXPECT_EQ(kapitaen.text(), QStringLiteral("Max Drei"));

    // The main list's selected address onto a row.
    QSqlRecord adresse;
    for (const char *f : {"NAME", "VORNAME", "PASSNR"})
        adresse.append(QSqlField(QString::fromLatin1(f), QMetaType(QMetaType::QString)));
    adresse.setValue("NAME", "Roth");
    adresse.setValue("VORNAME", "Eva");
    adresse.setValue("PASSNR", "4711");
    EXPECT_FALSE(seite->ListeAblegen(15));   // no list installed
    QString tabelle = QStringLiteral("SPIEL");
    TDatenlisteErsatz liste;
    liste.tabelle = [&] { return tabelle; };
    liste.gewaehlt = [&] { return adresse; };
    EXPECT_FALSE(seite->ListeAblegen(15));   // the list shows games
    tabelle = QStringLiteral("ADRESSEN");
    EXPECT_TRUE(seite->ListeAblegen(15));
    EXPECT_EQ(edit("EGastName5")->text(), QStringLiteral("Roth"));
    EXPECT_EQ(w().Spieler[15].Spielername.text(), QStringLiteral("Eva Roth"));
}

TEST_F(MannschaftsseiteTest, ZeilenmenueUndRueckgaengig)
{
    w().Spieler[3].Name = QStringLiteral("Drei");
    seite->ESpielerEnter(3);
    seite->PopupSpielerPopup();
    EXPECT_FALSE(seite->MSpielerEinfuegen->isEnabled());   // nothing copied yet
    seite->MSpielerAusschneiden->trigger();
    EXPECT_EQ(edit("EHeimName3")->text(), QString());
    EXPECT_TRUE(seite->MRueckg->isEnabled());
    seite->MRueckg->trigger();
    EXPECT_EQ(edit("EHeimName3")->text(), QStringLiteral("Drei"));
    EXPECT_FALSE(seite->MRueckg->isEnabled());
    w().Spieler[3].Eingewechselt = 1;
    seite->PopupSpielerPopup();
    EXPECT_FALSE(seite->MSpielerLoeschen->isEnabled());
}

TEST_F(MannschaftsseiteTest, PassnummerSuchtInDenAdressen)
{
    dbs().Sql(TDbArt::Club, "INSERT INTO ADRESSEN (NUMMER, NAME, VORNAME, PASSNR, GEBDATUM) VALUES ('2', 'Roth', 'Eva', '4711', '3.4.81')");
    tippen("EHeimPassnr4", QStringLiteral("4711"));
    seite->EPassnrButtonClick(4);
    EXPECT_EQ(edit("EHeimName4")->text(), QStringLiteral("Roth"));
    EXPECT_EQ(edit("EHeimGebdatum4")->text(), QStringLiteral("3.4.81"));
    EXPECT_EQ(w().Spieler[4].Spielername.text(), QStringLiteral("Eva Roth"));
    tippen("EHeimPassnr5", QStringLiteral("0000"));   // unknown: the row stays
    seite->EPassnrButtonClick(5);
    EXPECT_EQ(edit("EHeimName5")->text(), QString());
}

TEST_F(MannschaftsseiteTest, MannschaftInDatenbankFragtVorDemUeberschreiben)
{
    SpielMannschaft(w(), 1).Name = QStringLiteral("KSC Heim");
    w().Spieler[1].Name = QStringLiteral("Eins");
    int aktualisiert = 0;
    TDatenlisteErsatz liste;
    liste.aktualisieren = [&] { ++aktualisiert; };
    EXPECT_TRUE(MannschaftInDatenbank(db(), w(), 1, QStringLiteral("KSC")));
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    w().Spieler[1].Name = QStringLiteral("Neu");
    dialoge.antworten(mrNein);
    EXPECT_FALSE(MannschaftInDatenbank(db(), w(), 1, QStringLiteral("KSC")));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Mannschaft KSC Heim ist schon vorhanden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Überschreiben ?"));
    dialoge.antworten(mrJa);
    EXPECT_TRUE(MannschaftInDatenbank(db(), w(), 1, QStringLiteral("KSC")));
    EXPECT_EQ(aktualisiert, 2);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec("SELECT NAME FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'KSC' AND NUMMER = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Neu"));
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM MANNSCHAFT"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

} // namespace
