// The first hour of a new installation as a user walks it: what the wizard's pages propose, its
// files, the next start's read, the login and the options.
#include "setup_fixture.h"

#include "app/main/loginfenster.h"
#include "app/options/optionen.h"
#include "app/setup/assistent.h"
#include "printing/druckformular.h"
#include "foundation/inifile.h"
#include "support/umgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// The program's data module while this lives.
struct TDatenmodulGesetzt {
    explicit TDatenmodulGesetzt(TDatenbank *db) { Datenbank = db; }
    ~TDatenmodulGesetzt() { Datenbank = nullptr; }
};

// Weiter until page s is in front.
void bis(TAssistent &a, TAssistentSeite s)
{
    for (int i = 0; i < 20 && a.Seite() != s; ++i)
        a.BtnWeiterClick();
    ASSERT_EQ(a.Seite(), s);
}

QStringList texte(std::initializer_list<QComboBox *> listen)
{
    QStringList t;
    for (QComboBox *c : listen)
        t << c->currentText();
    return t;
}

TEST_F(SetupTest, AssistentVorschlaegeBisZurAnmeldungUndDenOptionen)
{
    const TDatenmodulGesetzt modul(&db());
    const Datenwurzel wurzel(m_daten.path());
    const QString programm = m_daten.filePath(QStringLiteral("programm"));
    ASSERT_TRUE(QDir().mkpath(programm));
    EinstellungenLadenAus(programm);   // first start: no settings file
    ASSERT_FALSE(QFileInfo::exists(Einstellungsdatei));
    const QString kennwort = DatenbankPasswort;

    TAssistent a;
    a.FormActivate();
    // what the pages propose before anything is touched
    EXPECT_EQ(a.CDistributor->currentIndex(), 0);
    a.BtnWeiterClick();
    EXPECT_FALSE(a.CBDatenbank->isChecked());
    EXPECT_FALSE(a.EDatenbankpfad->isEnabled());
    a.CBDatenbank->click();   // "Datenbank installieren": local, with its tables
    EXPECT_TRUE(a.CBLokaleDatenbank->isChecked());
    a.CBTabellen->click();
    EXPECT_TRUE(a.CBTabellen->isChecked());
    EXPECT_TRUE(a.EDatenbankpfad->isEnabled());
    a.EDatenbankpfad->setText(D());
    a.EAdminKennwort->setText(kennwort);
    a.EAdminWiederholen->setText(kennwort);
    a.BtnWeiterClick();
    ASSERT_EQ(a.Seite(), TAssistentSeite::Clubdaten);
    a.EName->setText(QStringLiteral("KSV Gut Holz"));
    a.EBahnanlage->setText(QStringLiteral("Kegelcenter Nord"));
    a.EOrt->setText(QStringLiteral("Lübeck"));
    bis(a, TAssistentSeite::Bahnverbindung);
    a.CBCanBus->click();
    a.BtnWeiterClick();
    ASSERT_EQ(a.Seite(), TAssistentSeite::Canbus);
    EXPECT_EQ(texte({a.CCanBusKarte, a.CCanBusTakt, a.CCanBusEinheit}), (QStringList{"keine Karte", "1 MBaud (23)", "1"}));
    a.BtnWeiterClick();
    ASSERT_EQ(a.Seite(), TAssistentSeite::Drucker);
    EXPECT_TRUE(a.CBDrEinschalten->isChecked());
    a.CBDrWurfblatt->click();
    a.BtnWeiterClick();
    ASSERT_EQ(a.Seite(), TAssistentSeite::Wurfblatt);
    EXPECT_EQ(texte({a.CAnzahlDrucker, a.CDrucker, a.CSchnittstelle}), (QStringList{"1", "Drucker 1", "keine"}));
    a.CSchnittstelle->setCurrentIndex(1);   // LPT1: the printer's lanes and command set show
    EXPECT_EQ(texte({a.CDrBahnVon, a.CDrBahnBis, a.CEmulation}), (QStringList{"Bahn 1", "Bahn 4", "Epson FX 850"}));
    bis(a, TAssistentSeite::Vorwahl);
    for (QCheckBox *c : {a.CBWurfvorw, a.CBGruppen, a.CBKlassen, a.CBSpielarten, a.CBProbe, a.CBFormulare}) {
        EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
        EXPECT_TRUE(c->isEnabled()) << c->text().toStdString();
    }
    {
        ScriptedDialogs dialoge;
        a.BtnAusfuehrenClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Programmeinrichtung ist abgeschlossen !"));
        EXPECT_EQ(dialoge.letzte().titel, QStringLiteral("Assistent"));
    }

    // the pick lists the presets fill, each with its first row
    {
        QSqlQuery q(db().DBClubdaten.Db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT ART, WERT FROM WERTE WHERE ZEILE = 1 ORDER BY ART")));
        QStringList erste;
        while (q.next())
            erste << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        EXPECT_EQ(erste, (QStringList{"Formulargruppe=Punktespiel", "Gruppe=Damen", "Klasse=Bundesliga",
                                      "Probe=keine Probe", "Spielart=Clubspiel"}));
    }

    // the files
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Allgemein"), QStringLiteral("Distributor")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("Drucker"), QStringLiteral("Schnittstelle1")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Drucker"), QStringLiteral("DrBahnBis1")), QStringLiteral("4"));
    EXPECT_EQ(ini.readString(QStringLiteral("Drucker"), QStringLiteral("Emulation1")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("CanBus"), QStringLiteral("CanBusEinheit")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Club"), QStringLiteral("Club")), QStringLiteral("KSV Gut Holz"));
    ASSERT_TRUE(QFileInfo(QDir(D()).filePath(QStringLiteral("Club001/Clubdaten.gdb"))).isFile());

    // the next start and its login: the club of the wizard is chosen
    ZustandZuruecksetzen();
    RegisterVorgabenSetzen();
    EinstellungenLadenAus(programm);
    DatenbankPasswort = kennwort;
    EXPECT_EQ(Club, QStringLiteral("KSV Gut Holz"));
    {
        TLogin login;
        login.FormActivate();
        EXPECT_EQ(login.CClubname->currentText(), QStringLiteral("KSV Gut Holz"));
        login.CAnmeldename->setEditText(QStringLiteral("Administrator"));
        login.EPasswort->setText(kennwort);
        ScriptedDialogs dialoge;
        ASSERT_TRUE(login.BtnLoginClick());
    }
    // the first evening's print finds its form: both form groups name the catalogue's group
    EXPECT_EQ(FormulargruppeMannsch, QStringLiteral("Punktespiel"));
    EXPECT_EQ(FormulargruppeEinzel, QStringLiteral("Punktespiel"));
    EXPECT_FALSE(TDruckformular::DateiSuchen(db().DBClubdaten.Db(), FormulargruppeMannsch, QStringLiteral("Spielbericht"),
                                             QStringLiteral("Drucker")).isEmpty());
    // the lane site's data and the competitions' club on the first options page
    TOptionen o;
    o.SeiteZeigen(1);
    o.FormActivate();
    EXPECT_EQ(o.EVorgabeBahnanlage->text(), QStringLiteral("Kegelcenter Nord"));
    EXPECT_EQ(o.EVorgabeOrt->text(), QStringLiteral("Lübeck"));
    EXPECT_EQ(o.EVorgabeClub->text(), QStringLiteral("Kegelcenter Nord"));
}

} // namespace
