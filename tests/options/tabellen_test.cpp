// The table page over fresh embedded databases: status per group, creation of missing tables,
// drop with one question per table, the throw log.
#include "optionen_fixture.h"

#include "data/db/clubeinstellungen.h"
#include "app/options/optionen.h"
#include "app/options/optionenaktionen.h"
#include "app/main/programmablauf.h"
#include "comms/mail/emailadressen.h"
#include "foundation/ui/uiumgebung.h"
#include "app/setup/assistentlogik.h"
#include "foundation/ui/werte.h"
#include "support/db/tempdatenbank.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace {

// Runs the actions of the table page, the club settings and the options dialog against temporary
// databases that the fixture creates anew for each test. Answers to questions are queued in the
// scripted dialogs before the action that asks them, and the result is then read from the
// database, the recorded questions or the global settings. Tests that need the globals Datenbank
// and Werte point them at objects of their own and set them back to null before those objects go.
int gruppe(const char *text)
{
    for (int i = 0; i < Tabellengruppen().size(); ++i)
        if (Tabellengruppen()[i].Text == QString::fromUtf8(text))
            return i;
    // Not a valid index into Tabellengruppen(); the drop test stops on it with ASSERT_GE before it
    // indexes the list.
    return -1;
}

}  // namespace

class TabellenTest : public OptionenTest {
protected:
    void SetUp() override
    {
        OptionenTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
    }
    void TearDown() override
    {
        // The databases go while the base fixture is still set up; left to the destructor, they
        // would outlive its TearDown.
        m_dbs.reset();
        OptionenTest::TearDown();
    }
    TDatenbank &db() { return m_dbs->Db(); }
    std::unique_ptr<TTempDatenbanken> m_dbs;
};

TEST_F(TabellenTest, LoeschenFragtJeEigeneTabelle)
{
    const int spiele = gruppe("Mannschaftsspiele");
    ASSERT_GE(spiele, 0);
    // Answers are used in the order they are queued: No is for SPIEL, Yes is for TEMPSPIEL.
    dialoge.antworten(mrNein).antworten(mrJa);
    const QStringList weg = TabellenLoeschen(db(), {spiele});
    // The returned list names only the tables really dropped, so the refused SPIEL is missing from
    // it.
    EXPECT_EQ(weg, QStringList{QStringLiteral("TEMPSPIEL")});
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 2);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Tabelle SPIEL wirklich löschen ?"));
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("SPIEL")));
    EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("TEMPSPIEL")));
    // Shared tables of other groups stay.
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("SPIELER")));
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("INFOBLOCK")));
    // One of the group's tables is left and one is gone, which is neither Vollstaendig nor Fehlt.
    EXPECT_EQ(GruppenStatus(db(), Tabellengruppen()[spiele]), TGruppenStatus::Teilweise);

    // Creating the group brings back only the missing table.
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO SPIEL (KURZNAME) VALUES ('bleibt')"));
    // The result counts the tables created: 1 for TEMPSPIEL, while SPIEL is already there.
    EXPECT_EQ(TabellenErstellen(db(), {spiele}), 1);
    EXPECT_EQ(GruppenStatus(db(), Tabellengruppen()[spiele]), TGruppenStatus::Vollstaendig);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM SPIEL")) && q.next());
    // The row inserted before is still there; a SPIEL created anew would count 0.
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(TabellenTest, OffeneTransaktionWirdErstNachFrageGeschlossen)
{
    const int banken = gruppe("Banken");
    db().TransClubdaten.Starten();
    // One answer is enough here: refusing to close the connection ends the call before any
    // question about a table.
    dialoge.antworten(mrNein);
    EXPECT_TRUE(TabellenLoeschen(db(), {banken}).isEmpty());
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Verbindung zur Datenbank schließen ?"));
    EXPECT_TRUE(db().TransClubdaten.Aktiv());

    // The first Yes closes the connection and with it the open transaction, the second agrees to
    // drop BANKEN.
    dialoge.antworten(mrJa).antworten(mrJa);
    EXPECT_EQ(TabellenLoeschen(db(), {banken}), QStringList{QStringLiteral("BANKEN")});
    EXPECT_FALSE(db().TransClubdaten.Aktiv());
    EXPECT_EQ(GruppenStatus(db(), Tabellengruppen()[banken]), TGruppenStatus::Fehlt);
}

TEST_F(TabellenTest, WurflisteLeerenFragtVorher)
{
    // One entry stored under 3, so the read for 3 gives 1 after the refusal and nothing after the
    // consent.
    db().WurflisteSpeichern(3, 1, 0x1FF, 0);
    dialoge.antworten(mrNein);
    EXPECT_FALSE(WurflisteLeerenFragen(db()));
    EXPECT_EQ(db().WurflisteLesen(3).size(), 1);
    dialoge.antworten(mrJa);
    EXPECT_TRUE(WurflisteLeerenFragen(db()));
    EXPECT_TRUE(db().WurflisteLesen(3).isEmpty());
}

TEST_F(TabellenTest, ClubeinstellungenKommenWiederAn)
{
    Datenbank = &db();
    // The blank and the # check that the password comes back unchanged from its stored form.
    FtpPasswort = QStringLiteral("a b#c");
    VorwProbe = QStringLiteral("10 min.");
    Punktespiel = true;
    SpielerMax = 120;
    FormularartEinzel = QStringLiteral("Starterliste");
    Drucktext2 = QStringLiteral("Gut Holz");
    VorwEmailAn = QStringLiteral("Vorstand");
    OptionsCommit(StandardOptionenDienste()).KonfigSchreiben();
    StandardOptionenDienste().HauptfensterAktualisieren();

    // Without emptying the globals the checks below would pass on the values set above, even if
    // nothing had been stored or loaded.
    FtpPasswort.clear();
    VorwProbe.clear();
    Punktespiel = false;
    SpielerMax = 0;
    FormularartEinzel.clear();
    Drucktext2.clear();
    VorwEmailAn.clear();
    ClubEinstellungenLaden(db());
    Datenbank = nullptr;
    EXPECT_EQ(FtpPasswort, QStringLiteral("a b#c"));
    EXPECT_EQ(VorwProbe, QStringLiteral("10 min."));
    EXPECT_TRUE(Punktespiel);
    EXPECT_EQ(SpielerMax, 120);
    EXPECT_EQ(FormularartEinzel, QStringLiteral("Starterliste"));
    EXPECT_EQ(Drucktext2, QStringLiteral("Gut Holz"));
    EXPECT_EQ(VorwEmailAn, QStringLiteral("Vorstand"));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
}

TEST_F(TabellenTest, OkOhneAenderungBehaeltDieVorwahlenDesAssistenten)
{
    Datenbank = &db();
    WurfvorwahlenAnlegen(db());
    for (const char *art : {"Gruppe", "Klasse", "Probe"})
        WerteAnlegen(db(), QString::fromLatin1(art), WerteVorgabe(QString::fromLatin1(art)));
    // Each preset is stored straight in the database, the way the dialog finds it, and the same
    // table serves for the comparison after OK.
    const std::pair<const char *, QString> vorwahl[] = {{"VorwWurf", QStringLiteral("120 Wurf")},
                                                        {"VorwGruppe", QStringLiteral("Herren")},
                                                        {"VorwKlasse", QStringLiteral("Bundesliga")},
                                                        {"VorwProbe", QStringLiteral("5 min.")}};
    for (const auto &[name, wert] : vorwahl)
        db().KonfigSchreiben(QStringLiteral("Vorwahl"), QString::fromLatin1(name), wert);
    // The presets must be in the globals before the dialog is built and activated, since its boxes
    // are checked against them.
    ClubEinstellungenLaden(db());
    TWerte werte;
    Werte = &werte;
    WertelistenBinden();
    {
        // The inner block ends the dialog's life before Werte and Datenbank are set to null and
        // before the local werte is destroyed.
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(3);
        o.FormActivate();
        EXPECT_EQ(o.CWurfvorwahl->currentText(), QStringLiteral("120 Wurf"));
        EXPECT_EQ(o.CGruppe->currentText(), QStringLiteral("Herren"));
        EXPECT_EQ(o.CKlasse->currentText(), QStringLiteral("Bundesliga"));
        EXPECT_EQ(o.CProbe->currentText(), QStringLiteral("5 min."));
        QStringList proben;
        for (int i = 0; i < o.CProbe->count(); ++i)
            proben << o.CProbe->itemText(i);
        // The whole list is compared, so showing the stored "5 min." must not have added a second
        // entry or changed the order.
        EXPECT_EQ(proben, WerteVorgabe(QStringLiteral("Probe")));
        o.BtnOkClick();
    }
    Werte = nullptr;
    Datenbank = nullptr;
    for (const auto &[name, wert] : vorwahl)
        EXPECT_EQ(dienste.konfig[QStringLiteral("Vorwahl/") + QString::fromLatin1(name)], wert) << name;
    // a new team game needs both presets
    EXPECT_EQ(VorwWurf, QStringLiteral("120 Wurf"));
    EXPECT_EQ(VorwProbe, QStringLiteral("5 min."));
}

TEST_F(TabellenTest, EmailAdressbuchAlsDropdown)
{
    for (const char *name : {"Vorstand", "Kassierer"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE) VALUES ('%1', 'x@example.org')")
                                     .arg(QLatin1String(name)));
    Datenbank = &db();
    TOptionen o;
    o.Dienste = &dienste;
    o.SeiteZeigen(13);
    o.FormActivate();
    o.EEmailAn->setText(QStringLiteral("Vorstand"));
    // the address book drops down with "Übernehmen" and gives the taken entry's name, not its address
    int zeilen = -1;
    bool waehlen = true;
    // The handler runs in place of the modal loop. It holds references to zeilen and waehlen, so
    // it has to be removed before they go out of scope.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *b = qobject_cast<TEmailAdressen *>(d);
        EXPECT_NE(b, nullptr);
        if (!b)
            return 0;
        EXPECT_TRUE(b->Popupmodus());
        zeilen = b->Modell->rowCount();
        if (waehlen && zeilen > 0) {
            // Kassierer was inserted second but stands in row 0, so the list is not in the order
            // of insertion.
            EXPECT_EQ(b->Zeile(0).value(0), QStringLiteral("Kassierer"));
            b->Liste->setCurrentIndex(b->Modell->index(0, 0));
            b->UebernehmenClick();
        }
        // The value is 0 with and without a choice; the name reaches the field through
        // UebernehmenClick, not through this result.
        return 0;
    });
    o.EEmailAdresseInitPopup();
    // Since zeilen starts at -1, a 2 also proves that the drop-down was opened.
    EXPECT_EQ(zeilen, 2);
    EXPECT_EQ(o.EEmailAn->text(), QStringLiteral("Kassierer"));
    // closed without a choice: the field keeps its name
    waehlen = false;
    o.EEmailAdresseInitPopup();
    EXPECT_EQ(o.EEmailAn->text(), QStringLiteral("Kassierer"));

    // Without the address book the drop-down stays empty and takes nothing.
    db().TabelleEntfernen(QStringLiteral("MAILADRESSE"));
    waehlen = true;
    o.EEmailAdresseInitPopup();
    ModalAusfuehrenSetzen(nullptr);
    Datenbank = nullptr;
    // The handler ran again and overwrote the 2; with no rows it skips the choice even though
    // waehlen is true.
    EXPECT_EQ(zeilen, 0);
    EXPECT_EQ(o.EEmailAn->text(), QStringLiteral("Kassierer"));
    delete &EmailAdressen();
}

// A stored preset the club's pick list no longer holds is shown and kept by OK, not emptied.
TEST_F(TabellenTest, OkBehaeltEineVorwahlDieDieListeNichtMehrKennt)
{
    Datenbank = &db();
    // Fills the pick list with its defaults, which do not contain the "Senioren A" stored next.
    WerteAnlegen(db(), QStringLiteral("Gruppe"), WerteVorgabe(QStringLiteral("Gruppe")));
    db().KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("VorwGruppe"), QStringLiteral("Senioren A"));
    ClubEinstellungenLaden(db());
    TWerte werte;
    Werte = &werte;
    WertelistenBinden();
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(3);
        o.FormActivate();
        EXPECT_EQ(o.CGruppe->currentText(), QStringLiteral("Senioren A"));
        o.BtnOkClick();
    }
    Werte = nullptr;
    Datenbank = nullptr;
    // Both places count: the value OK hands to the services and the global the program goes on
    // using.
    EXPECT_EQ(dienste.konfig[QStringLiteral("Vorwahl/VorwGruppe")], QStringLiteral("Senioren A"));
    EXPECT_EQ(VorwGruppe, QStringLiteral("Senioren A"));
}
