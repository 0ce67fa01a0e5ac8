// The competition options: what OK stores from the typed values, the interlocks of the dialog,
// and the final start of an individual competition.
#include "competitions/options/wettkoptionen.h"
#include "data/settings/einstellungen.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "support/db/portersatz.h"
#include "support/ui/uebersetzungsquelle.h"
#include "lanes/printers/druckersteuerung.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WettkoptionenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Art = TWettkArt::Einzelwettbewerb;
        AktWettkNr = 1;
        SpielerMax = 100;
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        Zuruecksetzen(*w);
        AktWettkNr = 0;
        SpielerMax = 0;
        AktClub = {};
    }
    // Opens the dialog on the slot, lets `eingeben` type, then presses OK.
    template <typename F>
    void mitOk(F &&eingeben)
    {
        TWettkoptionen d;
        d.FormActivate();
        eingeben(d);
        d.BtnOk->click();
    }
    void starter(int n, int total, int platz)
    {
        w->Spielerliste[n] = n;
        TSpielerDef &s = w->Spieler[n];
        s.Ergebnis1.Total = static_cast<quint16>(total);
        s.Ergebnis1.Platz = platz;
        s.AktErgebnis = 1;
        s.Fertig = 1;
        s.Eingewechselt = 1;
        for (int k = 1; k <= 4; ++k)
            s.Startfolge[k] = static_cast<quint8>(k);
    }
    TWettkDef *w = nullptr;
};

TEST_F(WettkoptionenTest, EingabenWerdenBegrenztUndVorbelegt)
{
    struct Fall {
        QLineEdit *TWettkoptionen::*feld;
        const char *text;
        int TWettkDef::*wert;
        int erwartet;
    };
    const Fall faelle[] = {
        {&TWettkoptionen::EWurf1, "80", &TWettkDef::Wurf1, 50},
        {&TWettkoptionen::EWurf1, "12", &TWettkDef::Wurf1, 12},
        {&TWettkoptionen::EWurfzeit, "", &TWettkDef::Wurfzeit, 20},
        {&TWettkoptionen::EPause, "", &TWettkDef::Wechselpause, 20},
        {&TWettkoptionen::ESpielerAnz, "5", &TWettkDef::StarterAnzahl, 12},
        {&TWettkoptionen::ESpielerAnz, "250", &TWettkDef::StarterAnzahl, 100},
        {&TWettkoptionen::ESpielerAnz, "40", &TWettkDef::StarterAnzahl, 40},
    };
    for (const Fall &f : faelle) {
        mitOk([&](TWettkoptionen &d) { (d.*f.feld)->setText(QString::fromLatin1(f.text)); });
        EXPECT_EQ(w->*f.wert, f.erwartet) << f.text;
    }
    // automatic lane change on with no wait: 10 seconds
    mitOk([](TWettkoptionen &d) {
        d.CBAutomBahnw->setChecked(true);
        d.EAutomBahnw->clear();
    });
    EXPECT_EQ(w->TimeoutBahnw, 10);
    EXPECT_TRUE(w->AutomBahnw);
}

TEST_F(WettkoptionenTest, LeererVerbandZeigtDenDesClubsUndOkSpeichertIhn)
{
    AktClub.Verband = QStringLiteral("DKBC");
    struct TAdressbuch : TWettkoptionenDiensteFehlt {
        QString MailadresseLesen(const QString &n) override
        {
            return n == QLatin1String("Kasse") ? QStringLiteral("kasse@club.de") : QString();
        }
    } adressbuch;
    TPortErsatz ersatz(WettkoptionenDienste, &adressbuch);
    TWettkoptionen d;
    d.FormActivate();
    EXPECT_EQ(d.EVerband->text(), QStringLiteral("DKBC"));
    d.EEmailAn->setText(QStringLiteral("Unbekannt"));
    d.BtnOk->click();
    EXPECT_EQ(w->Verband, QStringLiteral("DKBC"));
    EXPECT_TRUE(w->EmailAdresse.isEmpty());
    d.FormActivate();
    d.EEmailAn->setText(QStringLiteral("Kasse"));
    d.BtnOk->click();
    EXPECT_EQ(w->EmailAdresse, QStringLiteral("kasse@club.de"));
}

TEST_F(WettkoptionenTest, FormularDerGruppeNachWettkampfart)
{
    struct TFormulare : TWettkoptionenDiensteFehlt {
        QString FormularBezeichnung(const QString &g, const QString &art) override { return g + "/" + art; }
    } formulare;
    TPortErsatz ersatz(WettkoptionenDienste, &formulare);
    w->Formulargruppe = QStringLiteral("Liga");
    TWettkoptionen d;
    d.FormActivate();
    EXPECT_EQ(d.EFormular->text(), QStringLiteral("Liga/Ergebnisliste Summe"));
    w->Art = TWettkArt::Mannschaftsspiel;
    d.FormActivate();
    EXPECT_EQ(d.EFormular->text(), QStringLiteral("Liga/Spielbericht"));
    d.CFormulargruppe->setCurrentText(QStringLiteral("Pokal"));
    d.BtnOk->click();
    EXPECT_EQ(w->Formulargruppe, QStringLiteral("Pokal"));
}

// The drop-downs of the form and mail pages hand their fields to the services; the dialog does
// not close while the web upload's FTP connection is open.
TEST_F(WettkoptionenTest, AuswahlenUndFtpSperre)
{
    struct TDienste : TWettkoptionenDiensteFehlt {
        QStringList aufrufe;
        bool ftp = false;
        void FormularAuswahl(const QString &g, QLineEdit *ziel) override
        {
            aufrufe << "Formular " + g;
            ziel->setText(QStringLiteral("Liste A"));
        }
        void FormularGestalten(const QString &g, const QString &b) override { aufrufe << "Designer " + g + "/" + b; }
        void AdressbuchAuswahl(QLineEdit *ziel) override { ziel->setText(QStringLiteral("Kasse")); }
        void ListenAuswahl(QLineEdit *ziel) override { aufrufe << "Liste " + ziel->text(); ziel->setText("Vorstand"); }
        bool FtpVerbunden() override { return ftp; }
    } dienste;
    TPortErsatz ersatz(WettkoptionenDienste, &dienste);
    TWerte werte;
    TWerte *vorher = Werte;
    Werte = &werte;
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *p = qobject_cast<TWerte *>(d);
        if (!p || !p->ZielEdit || p->Art != QLatin1String("Betreff"))
            return 0;
        p->ZielEdit->TextSetzen(QStringLiteral("Ergebnis"));
        return 1;
    });
    w->Formulargruppe = QStringLiteral("Liga");
    w->EmailListe = QStringLiteral("Alt");
    TWettkoptionen d;
    d.FormActivate();
    d.EFormular->clear();
    d.EBtnFormular->click();   // no form: no designer
    d.BtnFormular->click();
    d.EBtnFormular->click();
    d.BtnEmailAn->click();
    d.BtnEmailListe->click();
    d.BtnEmailBetreff->click();
    Werte = vorher;
    EXPECT_EQ(dienste.aufrufe, (QStringList{"Formular Liga", "Designer Liga/Liste A", "Liste Alt"}));
    EXPECT_EQ(d.EEmailBetreff->text(), QStringLiteral("Ergebnis"));
    d.BtnOk->click();
    EXPECT_EQ(w->EmailAn, QStringLiteral("Kasse"));
    EXPECT_EQ(w->EmailListe, QStringLiteral("Vorstand"));
    EXPECT_EQ(w->EmailBetreff, QStringLiteral("Ergebnis"));

    // function keys go to the main window, buttons click
    struct THauptfenster : IFunktionstasten {
        QList<int> tasten;
        bool Taste(QKeyEvent *e) override
        {
            tasten << e->key();
            return true;
        }
    } hauptfenster;
    TPortErsatz<decltype(Funktionstasten), IFunktionstasten> tastenErsatz(Funktionstasten, &hauptfenster);
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(&d, &f7);
    EXPECT_EQ(hauptfenster.tasten, QList<int>{Qt::Key_F7});
    TKlangZaehler klang;
    UiUmgebung().ClickSoundAktiv = true;
    Q_EMIT d.BtnNameAktualisieren->pressed();
    Q_EMIT d.BtnFax->pressed();
    UiUmgebung().ClickSoundAktiv = false;
    EXPECT_EQ(klang.Klicks, 2);

    d.show();
    dienste.ftp = true;
    d.reject();
    EXPECT_TRUE(d.isVisible());
    dienste.ftp = false;
    d.reject();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(WettkoptionenTest, UebersetzteSeitenUndAuswahllisten)
{
    FakeQuelle quelle;
    for (const auto &[von, nach] : {std::pair{"Vorname", "First name"}, {"Name", "Surname"}, {"nach Rang", "by rank"},
                                    {"Formulare", "Forms"}})
        quelle.zeilen.append({QStringLiteral("English"), {QStringLiteral("Optionen"), von, nach, true}});
    Uebersetzung().QuelleSetzen(&quelle);
    Uebersetzung().CacheLeeren();
    UiUmgebung().International = true;
    UiUmgebung().Sprache = QStringLiteral("English");
    {
        TWettkoptionen d;
        EXPECT_EQ(d.CSpielernamen->itemText(0), QStringLiteral("First name Surname"));
        EXPECT_EQ(d.CSpielernamen->itemText(2), QStringLiteral("Surname, First name"));
        EXPECT_EQ(d.CMannschSort->itemText(1), QStringLiteral("by rank"));
        EXPECT_EQ(d.Baum->findItems(QStringLiteral("Forms"), Qt::MatchRecursive).size(), 1);
        // the stored choice is the position, not the text
        w->VornameName = 2;
        d.FormActivate();
        d.BtnOk->click();
        EXPECT_EQ(w->VornameName, 2);
    }
    UiUmgebung().International = false;
    UiUmgebung().Sprache = QStringLiteral("Standard");
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
}

TEST_F(WettkoptionenTest, SpielstatusSetztDenLaufzustand)
{
    struct Fall {
        TWettkStatus vorher;
        int wahl;
        TWettkStatus nachher;
        quint8 fertig;
    };
    for (const Fall &f : {Fall{TWettkStatus::Fertig, 0, TWettkStatus::Neu, 0},
                          Fall{TWettkStatus::Gestartet, 0, TWettkStatus::Gestartet, 0},
                          Fall{TWettkStatus::Gestoppt, 1, TWettkStatus::Fertig, 1}}) {
        w->Status = f.vorher;
        w->Endstart2 = f.vorher == TWettkStatus::Fertig;
        mitOk([&](TWettkoptionen &d) { d.CSpielstatus->setCurrentIndex(f.wahl); });
        EXPECT_EQ(w->Status, f.nachher) << int(f.vorher);
        EXPECT_EQ(w->Endstart2, f.fertig);
    }
}

TEST_F(WettkoptionenTest, WertungsartNachDemAngehaktenFeld)
{
    w->MannschaftAnzahl = 5;
    mitOk([](TWettkoptionen &d) { d.CBDirekterWettk->click(); });
    EXPECT_EQ(w->Wertungsart, TWertungsart::DirekterVergleich);
    EXPECT_EQ(w->Spielart.text(), QStringLiteral("direkter Vergleich"));
    EXPECT_TRUE(w->Satzpunkte);
    EXPECT_EQ(w->MannschaftAnzahl, 0);

    w->MannschaftAnzahl = 5;
    mitOk([](TWettkoptionen &d) {
        EXPECT_TRUE(d.CBDirekterWettk->isChecked());
        d.CBErgebniswettk->click();
        EXPECT_FALSE(d.CBDirekterWettk->isChecked());
        d.CBMannschaftswertung->click();
    });
    EXPECT_EQ(w->Wertungsart, TWertungsart::Mannschaft);
    EXPECT_EQ(w->MannschaftAnzahl, 5);
    EXPECT_FALSE(w->Satzpunkte);

    mitOk([](TWettkoptionen &d) {
        d.CBQuali->click();
        EXPECT_TRUE(d.CBAlle->isChecked());
        d.CBQualiSpieler->click();
        EXPECT_FALSE(d.CBAlle->isChecked());
        d.EQualiSpieler->setText("8");
    });
    EXPECT_EQ(w->QualiSpieler, 8);
    EXPECT_EQ(w->QualiErgebnis, 0);
    EXPECT_TRUE(w->Listenflag);
    EXPECT_FALSE(w->Satzpunkte);
}

TEST_F(WettkoptionenTest, SuddenVictoryOhneWurfzahlBleibtAus)
{
    w->Art = TWettkArt::Mannschaftsspiel;
    mitOk([](TWettkoptionen &d) {
        d.CBPunktespiel->click();
        EXPECT_TRUE(d.CBSVictory1Spiel->isEnabled());
        EXPECT_TRUE(d.CBPunkteanzeige->isChecked());
        d.CBSVictory1Spiel->click();
        d.ESVictory1Spiel->clear();
    });
    EXPECT_TRUE(w->Satzpunkte);
    EXPECT_FALSE(w->SVictory1Spiel);
    EXPECT_TRUE(w->MaPMannsch);
    mitOk([](TWettkoptionen &d) {
        d.CBSVictory2Spiele->click();
        d.ESVictory2Spiele->setText("3");
    });
    EXPECT_TRUE(w->SVictory2Spiele);
    EXPECT_EQ(w->Zusatzwert1, 3);
}

TEST_F(WettkoptionenTest, AbbrechenBehaeltNurDenPunktestand)
{
    w->Wurf1 = 7;
    TWettkoptionen d;
    d.FormActivate();
    d.EWurf1->setText("30");
    d.CBPunkteanzeige->click();
    d.BtnAbbrechen->click();
    EXPECT_EQ(w->Wurf1, 7);
    EXPECT_TRUE(w->MaPMannsch);
}

TEST_F(WettkoptionenTest, OhneWurfblattdruckerSindDieSchalterAus)
{
    for (int p = 1; p <= 4; ++p)
        DruckerDaten[p].Schnittstelle = 0;
    WinDrucker = false;
    w->DrWurfblatt = w->DrZentral = w->DrKopf = 1;
    TWettkoptionen d;
    d.FormActivate();
    EXPECT_FALSE(d.CBDrWurfblatt->isEnabled());
    EXPECT_FALSE(d.CBDrWurfblatt->isChecked());
    EXPECT_FALSE(d.CBDrZentral->isEnabled());
    // what lane 2's printer still holds is dropped with OK
    w->ErsteBahn = 1;
    w->LetzteBahn = 2;
    BahnDrucker[2] = 3;
    ASSERT_TRUE(PufferAnhaengen(DruckerDaten[3], QByteArray("Wurfblatt")));
    d.BtnOk->click();
    BahnDrucker[2] = 0;
    EXPECT_TRUE(PufferLeer(DruckerDaten[3]));
    EXPECT_FALSE(w->DrWurfblatt);
    EXPECT_FALSE(w->DrZentral);
    EXPECT_FALSE(w->DrKopf);
    EXPECT_TRUE(w->DrAktiv);
}

TEST_F(WettkoptionenTest, EndstartNurAusserhalbDesSpiels)
{
    w->StarterAnzahl = 3;
    starter(1, 300, 1);
    starter(2, 250, 2);
    starter(3, 200, 3);
    w->Listenflag = 1;
    w->QualiSpieler = 2;
    w->SpielLaeuft = 1;
    w->Status = TWettkStatus::Gestartet;
    TWettkoptionen d;
    d.FormActivate();
    d.LEndstart->click();
    EXPECT_FALSE(d.CBEndstart->isChecked());
    EXPECT_EQ(w->Spieler[3].AktErgebnis, 1);
    EXPECT_EQ(w->Status, TWettkStatus::Gestartet);

    w->Endstart2 = 1;   // the first start has finished
    d.FormActivate();
    d.LEndstart->click();
    EXPECT_TRUE(d.CBEndstart->isChecked());
    EXPECT_EQ(w->Status, TWettkStatus::Neu);
    EXPECT_FALSE(w->SpielLaeuft);
    for (int n = 1; n <= 3; ++n) {
        const TSpielerDef &s = w->Spieler[n];
        EXPECT_EQ(s.AktErgebnis, 2) << n;
        EXPECT_FALSE(s.Fertig);
        EXPECT_EQ(s.Wertung, n <= 2 ? 1 : 0) << n;
        EXPECT_EQ(s.Startfolge[1], n <= 2 ? 1 : 0) << n;
    }
    // a second click does nothing
    w->Spieler[1].Fertig = 1;
    d.LEndstart->click();
    EXPECT_TRUE(w->Spieler[1].Fertig);
    d.BtnOk->click();
    EXPECT_TRUE(w->EndstartAktiv);
    EXPECT_EQ(w->Status, TWettkStatus::Neu);
    EXPECT_FALSE(w->Endstart2);
}

TEST_F(WettkoptionenTest, PaarnamenAusBeidenStartern)
{
    w->Wertungsart = TWertungsart::Paarkegeln;
    w->StarterAnzahl = 2;
    w->Mannschaftsliste[1] = 1;
    for (int n : {1, 2}) {
        w->Spielerliste[n] = n;
        w->Spieler[n].Mannschaft = 1;
        w->Spieler[n].Vorname = n == 1 ? QStringLiteral("Anna") : QStringLiteral("Bert");
        w->Spieler[n].Name = n == 1 ? QStringLiteral("Alt") : QStringLiteral("Berg");
    }
    TWettkoptionen d;
    d.FormActivate();
    ASSERT_TRUE(d.BtnNameAktualisieren->isEnabled());
    d.BtnNameAktualisieren->click();
    EXPECT_EQ(w->Mannschaften[1].Text2, QStringLiteral("Alt-Berg"));
    d.CBVorNachname->setChecked(true);
    d.BtnNameAktualisieren->click();
    EXPECT_EQ(w->Mannschaften[1].Text2, QStringLiteral("Anna Alt-Bert Berg"));
}

TEST_F(WettkoptionenTest, QualifikationNeuNachDenGespeichertenRegeln)
{
    w->StarterAnzahl = 2;
    starter(1, 300, 1);
    starter(2, 250, 2);
    w->Listenflag = 1;
    w->QualiSpieler = 1;
    TWettkoptionen d;
    d.FormActivate();
    d.EQualiSpieler->setText("2");   // typed, not confirmed
    d.LQualiNeu->click();
    EXPECT_EQ(w->Spieler[1].Qualifiziert, 1);
    EXPECT_EQ(w->Spieler[2].Qualifiziert, 0);
}

} // namespace
