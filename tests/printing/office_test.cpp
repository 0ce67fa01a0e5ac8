// Letters, serial letters, text templates and workbooks in the office suite, which runs
// headless with a private profile, one process for the whole test program.
#include "data/settings/einstellungen.h"
#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "platform/office/office.h"
#include "printing/briefe.h"
#include "printing/richtext.h"
#include "printing/seriendruck.h"
#include "printing/spielmappe.h"
#include "printing/tabellenmappe.h"
#include "printing/variablenauswahl.h"
#include "printing/vorlagenfuellen.h"
#include "printing/wordtext.h"
#include "support/office.h"
#include "support/scripted_dialogs.h"
#include "support/warten.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class OfficeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OFFICE_ODER_UEBERSPRINGEN();
        QString fehler;
        ASSERT_TRUE(Office().Bereit(&fehler)) << fehler.toStdString();
        m_adresse = BriefAdresse;
        m_club = AktClub;
        BriefAdresse = TAdresseDef();
        BriefAdresse.Name = QStringLiteral("Maier");
        AktClub = TClubDef();
        AktClub.Tel = QStringLiteral("07141 2233");
        Datenordner = dir.path();
        FormularDir = dir.path();
        Wordapp = true;
        RichtextSpeicherdialogSetzen([this](const QString &, const QString &, const QString &) { return m_speichern; });
    }
    void TearDown() override
    {
        if (Wordtext().ImOffice())
            Wordtext().DokumentSchliessen();
        RichtextSpeicherdialogSetzen(nullptr);
        Wordapp = false;
        Datenordner.clear();
        FormularDir.clear();
        BriefAdresse = m_adresse;
        AktClub = m_club;
    }

    // A document written by the office itself with `text`, saved under `name`.
    QString dokument(const QString &name, const QString &text)
    {
        const QString datei = dir.filePath(name);
        const int dok = Office().Oeffnen(QString(), QString(), false);
        EXPECT_NE(dok, 0) << Office().LetzterFehler().toStdString();
        EXPECT_TRUE(Office().Aendern(dok, text));
        EXPECT_TRUE(Office().Speichern(dok, datei, true)) << Office().LetzterFehler().toStdString();
        Office().Schliessen(dok);
        return datei;
    }
    // A file of `name` holding exactly these bytes.
    QString rohdatei(const QString &name, const QByteArray &inhalt)
    {
        const QString datei = dir.filePath(name);
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return datei;
    }
    static QByteArray roh(const QString &datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The text of a file as the office reads it.
    QString lesen(const QString &datei)
    {
        const int dok = Office().Oeffnen(datei, QString(), false);
        const QString t = Office().Text(dok);
        Office().Schliessen(dok);
        return t;
    }
    // Closed as by the user; waits until the program has handled it.
    void vomBenutzerGeschlossen()
    {
        ASSERT_TRUE(Office().Schliessen(Wordtext().Dokument(), true)) << Office().LetzterFehler().toStdString();
        ASSERT_TRUE(WartenBis([] { return !Wordtext().Aktiv(); }, 60000));
    }

    OfficeUmgebung office;
    QTemporaryDir dir;
    QString m_speichern;
    TAdresseDef m_adresse;
    TClubDef m_club;
};

} // namespace

// A letter template filled in the word processor: "<Adresse.Name>" only at its first occurrence,
// "<Absender.Mobil>" with the club's phone, an empty value deletes its placeholder; the letter
// saved in every format and read back.
TEST_F(OfficeTest, BriefGefuelltUndInAllenFormatenGespeichert)
{
    ScriptedDialogs dialoge;
    const QString vorlage = dokument(QStringLiteral("brief.docx"),
                                     QStringLiteral("Lieber <Adresse.Name>,<Adresse.Titel> <Adresse.Name> ruft <Absender.Mobil> an. Grüße"));
    BriefSchreiben(vorlage, QStringLiteral("Brief"));
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    ASSERT_TRUE(Wordtext().ImOffice());
    const QString gefuellt = QStringLiteral("Lieber Maier, <Adresse.Name> ruft 07141 2233 an. Grüße");
    EXPECT_EQ(Office().Text(Wordtext().Dokument()), gefuellt) << Office().Text(Wordtext().Dokument()).toStdString();
    // one document at a time
    EXPECT_FALSE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Brief")));

    for (const char *endung : {"docx", "odt", "doc", "dot", "dotx", "rtf"}) {
        SCOPED_TRACE(endung);
        const QString datei = dir.filePath(QStringLiteral("aus.") + QLatin1String(endung));
        ASSERT_TRUE(Office().Speichern(Wordtext().Dokument(), datei, true)) << Office().LetzterFehler().toStdString();
        EXPECT_EQ(lesen(datei), gefuellt);
    }
    // DOS text: Windows-1252, lines ended by CR LF
    const QString txt = dir.filePath(QStringLiteral("aus.txt"));
    ASSERT_TRUE(Office().Speichern(Wordtext().Dokument(), txt, true));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cp1252::encode(gefuellt) + "\r\n");
}

// The user closes the letter: unchanged it goes without a question; changed, "Vorlage übernehmen ?"
// keeps it under the name chosen in the dialog, which the target field receives.
TEST_F(OfficeTest, BriefSchliessenFragtNurNachAenderungen)
{
    ScriptedDialogs dialoge;
    const QString vorlage = dokument(QStringLiteral("v.odt"), QStringLiteral("Hallo"));
    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Vorlage")));
    Wordtext().VorlageSchliessen();
    vomBenutzerGeschlossen();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);

    QLineEdit feld;
    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Vorlage")));
    Wordtext().VorlageSchliessen();
    Wordtext().ZielSetzen(&feld);
    // the picker types into the letter, even when it was opened for an edit box
    QLineEdit betreff;
    VariablenauswahlFuerEdit(&betreff);
    TVariablenauswahl &v = Variablenauswahl();
    QString fehler;
    ASSERT_TRUE(v.BaumLaden({QStringLiteral("Brief"), QStringLiteral("\tDatum")}, fehler));
    v.TreeVariablen->setCurrentItem(v.TreeVariablen->topLevelItem(0)->child(0));
    v.BtnUebernehmenClick();
    v.hide();
    EXPECT_EQ(betreff.text(), QString());
    EXPECT_EQ(Office().Text(Wordtext().Dokument()), QStringLiteral("<Datum>Hallo"));
    ASSERT_TRUE(Office().Aendern(Wordtext().Dokument(), QStringLiteral(" Welt")));
    m_speichern = dir.filePath(QStringLiteral("behalten.docx"));
    dialoge.antworten(mrJa);
    vomBenutzerGeschlossen();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
    EXPECT_EQ(feld.text(), m_speichern);
    EXPECT_EQ(lesen(m_speichern), QStringLiteral("<Datum>Hallo Welt"));

    // the answer no keeps nothing
    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Vorlage")));
    Wordtext().MailtextSchliessen();
    ASSERT_TRUE(Office().Aendern(Wordtext().Dokument(), QStringLiteral("!")));
    m_speichern = dir.filePath(QStringLiteral("nein.rtf"));
    dialoge.antworten(mrNein);
    vomBenutzerGeschlossen();
    EXPECT_FALSE(QFile::exists(m_speichern));
}

// A text template (caption "Exportvorlage") changed and kept: DOS text under the ".csv" name
// chosen in the forms folder; a serial letter kept without a target field becomes the
// program's serial letter file.
TEST_F(OfficeTest, TextvorlageUndSerienbriefBehalten)
{
    ScriptedDialogs dialoge;
    const QString csv = rohdatei(QStringLiteral("export.csv"), "<Heimmannschaft.Name>;Sp\xe4tschicht\r\n");
    VorlageBearbeiten(csv);
    ASSERT_TRUE(Wordtext().ImOffice());
    EXPECT_EQ(Office().Text(Wordtext().Dokument()), QString::fromUtf8("<Heimmannschaft.Name>;Spätschicht"));
    ASSERT_TRUE(Office().Aendern(Wordtext().Dokument(), QStringLiteral(";<Datum>")));
    m_speichern = dir.filePath(QStringLiteral("neu.csv"));
    dialoge.antworten(mrJa);
    vomBenutzerGeschlossen();
    QFile f(m_speichern);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<Heimmannschaft.Name>;Sp\xe4tschicht;<Datum>\r\n"));
    Variablenauswahl().hide();

    Serienbrief.clear();
    ASSERT_TRUE(Wordtext().WordOeffnen(QString(), QStringLiteral("Serienbrief")));
    Wordtext().SerienbriefSchliessen();
    ASSERT_TRUE(Office().Aendern(Wordtext().Dokument(), QStringLiteral("Lieber <Adresse.Name>")));
    m_speichern = dir.filePath(QStringLiteral("serie.doc"));
    QString eingestellt;
    SerienbriefEinstellungSetzen([&](const QString &d) { eingestellt = d; });
    dialoge.antworten(mrJa);
    vomBenutzerGeschlossen();
    SerienbriefEinstellungSetzen(nullptr);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Serienbrief übernehmen ?"));
    EXPECT_EQ(eingestellt, m_speichern);
    EXPECT_EQ(Serienbrief, m_speichern);
    EXPECT_EQ(lesen(m_speichern), QStringLiteral("Lieber <Adresse.Name>"));
    Serienbrief.clear();
}

// The user saves the open text template under a new name in the office suite and goes on
// writing: the document's name follows the save, so the question on closing offers that name,
// the changes land in that file, the target field receives it and the file the template came
// from stays as it was.
TEST_F(OfficeTest, TextvorlageVomBenutzerUmbenanntGespeichert)
{
    ScriptedDialogs dialoge;
    const QString csv = rohdatei(QStringLiteral("export.csv"), "<Datum>\r\n");
    QLineEdit feld;
    ASSERT_TRUE(Wordtext().WordOeffnen(csv, QStringLiteral("Exportvorlage")));
    Wordtext().ZielSetzen(&feld);
    const int dok = Wordtext().Dokument();
    ASSERT_TRUE(Office().Aendern(dok, QStringLiteral(";<Heimmannschaft.Name>")));
    // the office's own "save as" (the event a save from its menu gives)
    const QString neu = dir.filePath(QStringLiteral("gesichert.csv"));
    ASSERT_TRUE(Office().Speichern(dok, neu, false)) << Office().LetzterFehler().toStdString();
    ASSERT_TRUE(WartenBis([&] { return Wordtext().Datei() == neu; }, 60000)) << Wordtext().Datei().toStdString();
    ASSERT_TRUE(Office().Aendern(dok, QStringLiteral(";Bahn")));

    QString vorschlag;
    RichtextSpeicherdialogSetzen([&](const QString &, const QString &start, const QString &) {
        vorschlag = start;
        return start;   // the user takes the offered name
    });
    dialoge.antworten(mrJa);
    vomBenutzerGeschlossen();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
    EXPECT_EQ(vorschlag, neu);
    EXPECT_EQ(feld.text(), neu);
    EXPECT_EQ(roh(neu), QByteArray("<Datum>;<Heimmannschaft.Name>;Bahn\r\n"));
    EXPECT_EQ(roh(csv), QByteArray("<Datum>\r\n"));
}

namespace {
// Ten rows of the data list; the ticked ones are given.
class Liste : public ISerienbriefListe {
public:
    explicit Liste(QList<int> markiert) : m_markiert(std::move(markiert)) {}
    int Anzahl() override { return 10; }
    bool Markiert(int z) override { return m_markiert.contains(z); }
    QSqlRecord Satz(int z) override
    {
        QSqlRecord r;
        for (const char *n : {"NUMMER", "NAME"})
            r.append(QSqlField(QString::fromLatin1(n), QMetaType(QMetaType::QString)));
        r.setValue(QStringLiteral("NUMMER"), QString::number(100 + z));
        r.setValue(QStringLiteral("NAME"), QStringLiteral("Name%1").arg(z));
        return r;
    }
    void Fokussieren(int) override {}
    QList<int> m_markiert;
};
} // namespace

// Three ticked addresses of ten: three letters, each filled from its address in a fresh copy of
// the serial letter (first occurrence only) and printed with the copies asked; progress 100.
TEST_F(OfficeTest, SeriendruckDreiAdressen)
{
    ScriptedDialogs dialoge;
    Serienbrief = dokument(QStringLiteral("serie.odt"), QStringLiteral("An <Adresse.Name> (<Adresse.Adressnr>) <Adresse.Name>"));
    QStringList briefe;
    Wordtext().VorDemDrucken = [&briefe](int dok, int kopien) {
        briefe << Office().Text(dok) + QStringLiteral(" x") + QString::number(kopien);
    };
    Liste liste({1, 4, 8});
    {
        TSeriendruck d(liste);
        d.FormActivate();
        EXPECT_EQ(d.LHinweis1->text(), QStringLiteral("3 Serienbriefe sollen gedruckt werden !"));
        d.EKopien->setValue(2);
        d.BtnOkClick();
        ASSERT_TRUE(Wordtext().ImOffice());
        // a tick per letter, and one that ends the run
        for (int i = 0; i < 4; ++i)
            d.TimerPrintTimer();
        EXPECT_EQ(d.ProgressBar->value(), 100);
        EXPECT_EQ(d.Gedruckt(), 3);
    }
    Wordtext().VorDemDrucken = nullptr;
    EXPECT_EQ(briefe, (QStringList{QStringLiteral("An Name1 (101) <Adresse.Name> x2"), QStringLiteral("An Name4 (104) <Adresse.Name> x2"),
                                   QStringLiteral("An Name8 (108) <Adresse.Name> x2")}));
    EXPECT_FALSE(Wordtext().Aktiv());
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
    Serienbrief.clear();
}

// An old binary workbook (.xls, written by the office suite here) is filled on its first four
// sheets, not refused; the fifth keeps its placeholder.
TEST_F(OfficeTest, AlteXlsVorlageGefuellt)
{
    ScriptedDialogs dialoge;
    const QString xls = dir.filePath(QStringLiteral("spiel.xls"));
    const int dok = Office().Oeffnen(QString(), QString(), false, true);
    ASSERT_NE(dok, 0);
    for (int blatt = 0; blatt < 5; ++blatt)
        ASSERT_TRUE(Office().Aendern(dok, QStringLiteral("Heim: <Heimmannschaft.Name> / <Gastmannschaft.Name>"), 1, 2, blatt));
    ASSERT_TRUE(Office().Speichern(dok, xls, true)) << Office().LetzterFehler().toStdString();
    Office().Schliessen(dok);

    TWettkDef &w = WettkDaten(3);
    Zuruecksetzen(w);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.MannschaftAnzahl = 2;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.Mannschaften[1].Name = QStringLiteral("KSV Nord");
    w.Mannschaften[2].Name = QStringLiteral("SG Süd");
    const QString ziel = dir.filePath(QStringLiteral("aus.xls"));
    ASSERT_TRUE(VorlageFuellen(w, xls, ziel));
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    const int aus = Office().Oeffnen(ziel, QString(), false, true);
    const QStringList blaetter = Office().Blaetter(aus);
    Office().Schliessen(aus);
    ASSERT_EQ(blaetter.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(blaetter[i], i < 4 ? QStringLiteral("\t\n\t\n\tHeim: KSV Nord / SG Süd")
                                     : QStringLiteral("\t\n\t\n\tHeim: <Heimmannschaft.Name> / <Gastmannschaft.Name>"))
            << i;
    Zuruecksetzen(w);
}

// The team game's import template as an old .xls: read through the office suite's copy of it,
// sheet by sheet and cell by cell.
TEST_F(OfficeTest, AlteXlsSpielerlisteGelesen)
{
    const QString xls = dir.filePath(QStringLiteral("spielerliste.xls"));
    const int dok = Office().Oeffnen(QString(), QString(), false, true);
    ASSERT_TRUE(Office().Aendern(dok, QStringLiteral("KSV Nord"), 1, 0, 0));   // B1
    ASSERT_TRUE(Office().Aendern(dok, QStringLiteral("Anna Kapitän"), 2, 4, 1));   // C5 of sheet 2
    ASSERT_TRUE(Office().Speichern(dok, xls, true));
    Office().Schliessen(dok);
    QString fehler;
    const std::unique_ptr<ISpielmappe> m = SpielmappeOeffnen(xls, fehler);
    ASSERT_NE(m, nullptr) << fehler.toStdString();
    EXPECT_EQ(m->Zelle(QStringLiteral("B1")), QStringLiteral("KSV Nord"));
    m->ArbeitsblattWaehlen(QStringLiteral("Blatt2"));
    EXPECT_EQ(m->Zelle(QStringLiteral("C5")), QStringLiteral("Anna Kapitän"));
    EXPECT_EQ(m->Zelle(QStringLiteral("B1")), QString());
}

// A workbook template open for editing: the picker writes its placeholder into the active cell;
// closed with the change, "Vorlage übernehmen ?" keeps it under the chosen name.
TEST_F(OfficeTest, VariablenauswahlSchreibtInDieAktiveZelle)
{
    ScriptedDialogs dialoge;
    const QString vorlage = dir.filePath(QStringLiteral("bericht.xlsx"));
    {
        const int dok = Office().Oeffnen(QString(), QString(), false, true);
        ASSERT_TRUE(Office().Speichern(dok, vorlage, true));
        Office().Schliessen(dok);
    }
    VorlageBearbeiten(vorlage);
    TTabellenmappe &m = Tabellenmappe();
    ASSERT_TRUE(m.Aktiv());
    EXPECT_TRUE(m.Vorlagenmodus());
    EXPECT_EQ(m.Blattanzahl(), 1);
    ASSERT_TRUE(Office().ZelleWaehlen(m.Dokument(), 0, 1, 2));   // B3
    TVariablenauswahl &v = Variablenauswahl();
    ASSERT_TRUE(v.isVisible());
    QString fehler;
    ASSERT_TRUE(v.BaumLaden({QStringLiteral("Spiel"), QStringLiteral(" Heimmannschaft"), QStringLiteral("  Name")}, fehler));
    v.TreeVariablen->setCurrentItem(v.TreeVariablen->topLevelItem(0)->child(0)->child(0));
    v.BtnUebernehmenClick();
    EXPECT_EQ(Office().Blaetter(m.Dokument()).value(0), QStringLiteral("\t\n\t\n\t<Heimmannschaft.Name>"));

    m_speichern = dir.filePath(QStringLiteral("neu.xls"));
    dialoge.antworten(mrJa);
    ASSERT_TRUE(Office().Schliessen(m.Dokument(), true));
    ASSERT_TRUE(WartenBis([&m] { return !m.Aktiv(); }, 60000));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
    const int dok = Office().Oeffnen(m_speichern, QString(), false, true);
    EXPECT_EQ(Office().Blaetter(dok).value(0), QStringLiteral("\t\n\t\n\t<Heimmannschaft.Name>"));
    Office().Schliessen(dok);
    v.hide();
}

// A filled workbook shown after the export: the office's own save goes through the program's
// dialog "Vorlage speichern"; closed with later changes, "Exceltabelle speichern ?" keeps them.
TEST_F(OfficeTest, ExportmappeSpeichernUeberDasProgramm)
{
    ScriptedDialogs dialoge;
    QString titel;
    RichtextSpeicherdialogSetzen([&](const QString &t, const QString &, const QString &) {
        titel = t;
        return m_speichern;
    });
    const QString datei = dir.filePath(QStringLiteral("export.xlsx"));
    {
        const int dok = Office().Oeffnen(QString(), QString(), false, true);
        ASSERT_TRUE(Office().Aendern(dok, QStringLiteral("3012")));
        ASSERT_TRUE(Office().Speichern(dok, datei, true));
        Office().Schliessen(dok);
    }
    TTabellenmappe &m = Tabellenmappe();
    ASSERT_TRUE(m.ExcelOeffnen(datei, QStringLiteral("Export"), true));
    EXPECT_FALSE(m.Vorlagenmodus());
    // a second workbook is refused without a message
    EXPECT_FALSE(m.ExcelOeffnen(datei, QStringLiteral("Exportvorlage"), true));
    m_speichern = dir.filePath(QStringLiteral("kopie.xls"));
    ASSERT_TRUE(Office().Ausfuehren(m.Dokument(), QStringLiteral(".uno:Save")));
    ASSERT_TRUE(WartenBis([&] { return QFile::exists(m_speichern); }, 60000));
    EXPECT_EQ(titel, QStringLiteral("Vorlage speichern"));

    ASSERT_TRUE(Office().Aendern(m.Dokument(), QStringLiteral("3013")));
    m_speichern = dir.filePath(QStringLiteral("Spielbericht.xlsx"));
    dialoge.antworten(mrJa);
    ASSERT_TRUE(Office().Schliessen(m.Dokument(), true));
    ASSERT_TRUE(WartenBis([&m] { return !m.Aktiv(); }, 60000));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Exceltabelle speichern ?"));
    EXPECT_EQ(titel, QStringLiteral("Tabelle speichern"));
    const int dok = Office().Oeffnen(m_speichern, QString(), false, true);
    EXPECT_EQ(Office().Blaetter(dok).value(0), QStringLiteral("3013"));
    Office().Schliessen(dok);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 1);
}

// Without the office suite the letter goes to the built-in editor after the notice, and an old
// workbook is refused with its notice.
TEST(OfficeFehlt, HinweisUndEingebauterEditor)
{
    Office().Beenden();
    Umgebung fehlt("VARNIX_OFFICE", QStringLiteral("/nonexistent/soffice"));
    ScriptedDialogs dialoge;
    Wordapp = true;
    BriefAdresse = TAdresseDef();
    BriefAdresse.Name = QStringLiteral("Maier");
    BriefSchreiben(QString(), QStringLiteral("Brief"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
    EXPECT_FALSE(Wordtext().ImOffice());
    TRichtext &r = Richtext();
    EXPECT_TRUE(r.isVisible());
    EXPECT_TRUE(r.Editor->toPlainText().contains(QStringLiteral("Maier")));
    r.Schliessen = TRichtext::TSchliessen::Keine;
    r.close();
    Wordapp = false;
    BriefAdresse = TAdresseDef();
}
