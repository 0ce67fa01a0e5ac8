// The club window on the global database: the number and short-name fields, saving with its
// questions, deleting a club's database, "Standard" behind a login, the logo, and the buttons
// and prints handed to the installed services.
#include "club/clubdaten.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/listendialog.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "foundation/inifile.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QUrl>

namespace {

// The data list on table CLUB of the global database, its current row chosen by number.
class TClubliste : public TDatenlisteFehlt {
public:
    explicit TClubliste(TDatenbank &db) : m_db(db) {}
    // Returns the table last handed to Zeigen; the other contents of the list are not kept.
    QString Tabelle() override { return tabelle; }
    void Zeigen(const TDatenlistenInhalt &i) override { tabelle = i.Tabelle; }
    // The column name is ignored, the search always goes by NUMMER. An unknown number returns
    // false and leaves the current row as it was.
    bool Positionieren(const QString &, const QString &wert) override
    {
        QSqlQuery q(m_db.DBClub.Db());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM CLUB WHERE NUMMER = :n"));
        q.bindValue(QStringLiteral(":n"), wert);
        if (!q.exec() || !q.next() || q.value(0).toInt() == 0)
            return false;
        nummer = wert;
        return true;
    }
    // Reads the row anew on each call, so a reload sees what was saved in between. If no row has
    // the number, the record is empty.
    QSqlRecord Gewaehlt() override
    {
        QSqlQuery q(m_db.DBClub.Db());
        q.prepare(QStringLiteral("SELECT * FROM CLUB WHERE NUMMER = :n"));
        q.bindValue(QStringLiteral(":n"), nummer);
        return q.exec() && q.next() ? q.record() : QSqlRecord();
    }
    void Aktualisieren() override { ++aktualisiert; }
    QString tabelle, nummer;
    int aktualisiert = 0;

private:
    // Only a reference: the database must outlive the list.
    TDatenbank &m_db;
};

// One object stands in for four services and writes into one list, so a test can also check the
// order of calls across them.
struct TDienste : IBriefschreiben, ITelefonwahl, IAdressMail, IClubdruck {
    QStringList Aufrufe;
    // The addressee is not a parameter; it is read from the global BriefAdresse at the moment of
    // the call.
    void Schreiben(const QString &titel) override { Aufrufe << titel + QLatin1Char(':') + BriefAdresse.Name; }
    void Waehlen(const QString &nummer) override { Aufrufe << QStringLiteral("wählt ") + nummer; }
    void Auflegen() override { Aufrufe << QStringLiteral("legt auf"); }
    void Senden(const TAdressMail &m) override { Aufrufe << m.Absendername + QLatin1Char('<') + m.Absenderadresse + QStringLiteral("> an ") + m.An; }
    void Ausgeben(const QString &projekt, TAdressAusgabe wie, const QString &titel) override
    {
        // The kind of output is recorded as its number: the test below expects 0 for printing, 1
        // for the preview and 2 for the form.
        Aufrufe << projekt + QLatin1Char('|') + QString::number(int(wie)) + QLatin1Char('|') + titel;
    }
};

// Sets up a club window on a temporary database with club 001 as the one logged in. The window
// works on global state, so SetUp keeps the old values and TearDown puts them back; a global
// changed by a new test has to join both.
class ClubfensterTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        FensterZustandZuruecksetzen();
        m_aktClub = AktClub;
        m_club = Club;
        m_adressnr = ClubAdressnr;
        m_datei = Einstellungsdatei;
        m_passwort = DatenbankPasswort;
        m_verband = VorgabeVerband;
        // Points the settings at the temporary folder, because choosing "Standard" writes to this
        // file.
        Einstellungsdatei = QDir(dbs().Ordner()).filePath(QStringLiteral("Varnix.inf"));
        DatenbankPasswort = QStringLiteral("geheim");
        AktClub = {};
        // Number and short name must match the row inserted below, as the window treats this club
        // as the current one.
        AktClub.Nummer = QStringLiteral("001");
        AktClub.Kurzname = QStringLiteral("KSV");
        club("001", "KSV", "Kegelsportverein");
        liste = std::make_unique<TClubliste>(db());
        // Installs the list in the global port before the window is built, so the window finds it
        // from the start.
        ersatz = std::make_unique<TPortErsatz<decltype(Datenliste)>>(Datenliste, liste.get());
        f = std::make_unique<TClubdaten>(&db());
    }
    void TearDown() override
    {
        // Taken down in reverse: the window goes while the list is still installed, and the port
        // is restored while the list still exists.
        f.reset();
        ersatz.reset();
        FensterZustandZuruecksetzen();
        AktClub = m_aktClub;
        Club = m_club;
        ClubAdressnr = m_adressnr;
        Einstellungsdatei = m_datei;
        DatenbankPasswort = m_passwort;
        VorgabeVerband = m_verband;
        DatenbankTest::TearDown();
    }
    // The values are put into the SQL text as they are, so they must not contain a quote. Each
    // club gets the association BKV.
    void club(const char *nummer, const char *kurz, const char *name)
    {
        dbs().Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME, NAME1, VERBAND) VALUES ('%1', '%2', '%3', 'BKV')")
                                      .arg(QLatin1String(nummer), QLatin1String(kurz), QLatin1String(name)));
    }
    // Returns the first column of the first row. The special text for no row keeps a missing row
    // apart from an empty or NULL value.
    QString wert(const QString &sql)
    {
        QSqlQuery q(db().DBClub.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    }
    // Imitates typing and leaving the field. setText alone emits no textEdited and resets the
    // modified mark, so the mark is set after it and both signals are sent by hand.
    void tippen(QLineEdit *e, const QString &text)
    {
        e->setText(text);
        e->setModified(true);
        emit e->textEdited(text);
        emit e->editingFinished();
    }
    // Only works out the path; the file need not exist, which the tests use to check that none was
    // created.
    QString datei(const char *nummer) { return ClubdatenbankDatei(db().Einstellungen(), QLatin1String(nummer)); }

    std::unique_ptr<TClubliste> liste;
    std::unique_ptr<TPortErsatz<decltype(Datenliste)>> ersatz;
    std::unique_ptr<TClubdaten> f;
    // Answers are used up in the order they were queued, and the record of questions grows until
    // leeren is called.
    ScriptedDialogs dialoge;
    TClubDef m_aktClub;
    QString m_club, m_adressnr, m_datei, m_passwort, m_verband;
};

TEST_F(ClubfensterTest, NummerUndKurznameBeimVerlassen)
{
    f->AnsichtZeigen(1);
    ASSERT_EQ(f->EAdressnr->text(), QStringLiteral("001"));
    EXPECT_TRUE(f->CBStandard->isChecked());
    // Filling the fields from the record must not count as a change by the user.
    EXPECT_FALSE(f->Geaendert);

    tippen(f->EAdressnr, QStringLiteral("12"));
    // The number is padded to three digits on leaving the field. 012 is not the current club, so
    // "Standard" loses its tick.
    EXPECT_EQ(f->EAdressnr->text(), QStringLiteral("012"));
    EXPECT_FALSE(f->CBStandard->isChecked());
    EXPECT_TRUE(f->Geaendert);

    // name 1 fills an empty short name only
    f->EKurzname->clear();
    // The first name fills the cleared short name; the second finds it filled and leaves it alone.
    tippen(f->EName1, QStringLiteral("Kegelfreunde Nord"));
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Kegelfreunde Nord"));
    tippen(f->EName1, QStringLiteral("Anders"));
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Kegelfreunde Nord"));
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(ClubfensterTest, SpeichernFragtJeNachNummer)
{
    f->AnsichtZeigen(1);
    // an existing number: only the overwrite question; no keeps the row
    f->EName1->setText(QStringLiteral("Umbenannt"));
    dialoge.antworten(mrNein);
    EXPECT_FALSE(f->DatensatzSpeichern());
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Datensatz KSV ist schon vorhanden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Überschreiben ?"));
    EXPECT_EQ(wert(QStringLiteral("SELECT NAME1 FROM CLUB WHERE NUMMER = '001'")), QStringLiteral("Kegelsportverein"));
    dialoge.antworten(mrJa);
    EXPECT_TRUE(f->DatensatzSpeichern());
    EXPECT_EQ(wert(QStringLiteral("SELECT NAME1 FROM CLUB WHERE NUMMER = '001'")), QStringLiteral("Umbenannt"));
    // One question for each of the two saves: an existing number never leads to the database
    // questions.
    EXPECT_EQ(dialoge.anfragen().size(), 2u);

    // a new number asks both database questions, each on its own; no and no: just the row
    dialoge.leeren();
    f->MClubNeuClick();
    tippen(f->EAdressnr, QStringLiteral("5"));
    f->EKurzname->setText(QStringLiteral("Nord"));
    f->EName1->setText(QStringLiteral("Kegelfreunde Nord"));
    // The first no answers the creation of the database, the second the copying of data.
    dialoge.antworten(mrNein).antworten(mrNein);
    EXPECT_TRUE(f->DatensatzSpeichern());
    ASSERT_EQ(dialoge.anfragen().size(), 2u);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Datenbank erstellen ?"));
    EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Daten vom Standardclub übernehmen ?"));
    EXPECT_EQ(wert(QStringLiteral("SELECT KURZNAME FROM CLUB WHERE NUMMER = '005'")), QStringLiteral("Nord"));
    EXPECT_FALSE(QFileInfo::exists(datei("005")));
    // After saving, the window stands on the new row, so number and change mark are those of a
    // freshly loaded record.
    EXPECT_EQ(f->GeladeneNummer, QStringLiteral("005"));
    EXPECT_FALSE(f->Geaendert);

    // a missing field stops before any question
    dialoge.leeren();
    f->MClubNeuClick();
    // Name 1 is left empty on purpose. The single dialog is the notice, so no database question
    // came first.
    tippen(f->EAdressnr, QStringLiteral("6"));
    f->EKurzname->setText(QStringLiteral("Sued"));
    EXPECT_FALSE(f->DatensatzSpeichern());
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Name fehlt !"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM CLUB WHERE NUMMER = '006'")), QStringLiteral("0"));
}

TEST_F(ClubfensterTest, SpeichernUndWeiterGehtZurNaechstenMarkiertenZeile)
{
    struct TRahmen : IAdressbuchRahmen {
        bool weiter = true;
        int naechste = 0;
        bool SpeichernWeiter() override { return weiter; }
        void SpeichernWeiterSetzen(bool an) override { weiter = an; }
        // True on the first call only, as if exactly one more ticked row followed the current one.
        bool NaechsteMarkierung() override { return ++naechste == 1; }
    } rahmen;
    // The cast makes the template deduce the interface type of the port instead of the local
    // struct.
    TPortErsatz r(AdressbuchRahmen, static_cast<IAdressbuchRahmen *>(&rahmen));
    f->AnsichtZeigen(1);
    // The first save moves on to the next row; the second finds none left and switches the entry
    // off. The number exists both times, so each save needs a yes to overwriting.
    for (int n = 1; n <= 2; ++n) {
        dialoge.antworten(mrJa);
        EXPECT_TRUE(f->DatensatzSpeichern());
        EXPECT_EQ(rahmen.naechste, n);
    }
    // the last ticked row was saved: the entry unticks, the list was never read again
    EXPECT_FALSE(rahmen.weiter);
    EXPECT_EQ(liste->aktualisiert, 0);
}

TEST_F(ClubfensterTest, LoeschenFragtNachDerDatenbankUndSchuetztDieDesAngemeldetenClubs)
{
    club("007", "Sieben", "Club Sieben");
    // Creates real files, so that the deletion below has something to remove or to leave.
    ClubdatenbankAnlegen(db(), QStringLiteral("007"), QStringLiteral("001"));
    ASSERT_TRUE(QFileInfo(datei("007")).isFile());
    f->AnsichtZeigen(1);
    ASSERT_TRUE(liste->Positionieren(QString(), QStringLiteral("007")));
    f->DatensatzLaden();
    ASSERT_EQ(f->GeladeneNummer, QStringLiteral("007"));

    // no: the database stays, the shown club is blanked all the same
    dialoge.antworten(mrNein);
    f->ChildBefehl(cbDatensatzEntfernt, 0);
    EXPECT_TRUE(QFileInfo(datei("007")).isFile());
    EXPECT_TRUE(f->EAdressnr->text().isEmpty());
    EXPECT_TRUE(f->GeladeneNummer.isEmpty());

    // The window is blank by now, so the number cannot come from its fields; the list still stands
    // on 007.
    dialoge.antworten(mrJa);
    f->ChildBefehl(cbDatensatzEntfernt, 0);
    // Checks the folder of the database, which has to go together with the file.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(datei("007")).path()));

    // the club logged in: refused, its database still answers
    ASSERT_TRUE(liste->Positionieren(QString(), QStringLiteral("001")));
    dialoge.leeren();
    dialoge.antworten(mrJa);
    f->ChildBefehl(cbDatensatzEntfernt, 0);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Datenbank des angemeldeten Clubs kann nicht gelöscht werden !"));
    // The open connection has to keep working, so the refusal must come before anything is closed
    // or removed.
    QSqlQuery q(db().DBClubdaten.Db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN")) && q.next());
}

TEST_F(ClubfensterTest, StandardErstNachErfolgreicherAnmeldung)
{
    club("002", "West", "Kegler West");
    // The successful login at the end connects to this database, so it must exist.
    ClubdatenbankAnlegen(db(), QStringLiteral("002"), QStringLiteral("001"));
    Club = QStringLiteral("KSV");
    VorgabeVerband = QStringLiteral("BKV");
    f->AnsichtZeigen(1);
    ASSERT_TRUE(liste->Positionieren(QString(), QStringLiteral("002")));
    f->DatensatzLaden();
    // Changed in the field but not saved; the row still says BKV. The NKV expected in AktClub
    // below shows that the values are taken from the window.
    f->EVerband->setText(QStringLiteral("NKV"));
    const QString standardDb = db().DBClubdaten.Name();

    // The three ways to fail: cancelling the user name, cancelling the password, and a wrong
    // password.
    const struct {
        int benutzer, kennwort;
        const char *passwort;
    } abgelehnt[] = {{mrAbbrechen, mrOk, ""}, {mrOk, mrAbbrechen, ""}, {mrOk, mrOk, "falsch"}};
    for (const auto &a : abgelehnt) {
        dialoge.leeren();
        dialoge.antworten(a.benutzer, QStringLiteral("Administrator"));
        // After a cancelled user name no password is asked for, so a second answer would be left
        // over in the queue.
        if (a.benutzer == mrOk)
            dialoge.antworten(a.kennwort, QLatin1String(a.passwort));
        // The click ticks the box by itself before the login runs, so the window has to take the
        // tick back after a failure.
        f->CBStandard->click();
        EXPECT_FALSE(f->CBStandard->isChecked()) << a.passwort;
        EXPECT_EQ(Club, QStringLiteral("KSV"));
        EXPECT_EQ(AktClub.Nummer, QStringLiteral("001"));
        EXPECT_EQ(db().DBClubdaten.Name(), standardDb);
    }

    dialoge.leeren();
    dialoge.antworten(mrOk, QStringLiteral("Administrator")).antworten(mrOk, QStringLiteral("geheim"));
    f->CBStandard->click();
    EXPECT_TRUE(f->CBStandard->isChecked());
    EXPECT_EQ(AktClub.Kurzname, QStringLiteral("West"));
    EXPECT_EQ(AktClub.Verband, QStringLiteral("NKV"));
    // the association that presets new teams stays the one of the login
    EXPECT_EQ(VorgabeVerband, QStringLiteral("BKV"));
    // Opened only now, so it reads what the window has written to the redirected settings file.
    IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Club"), QStringLiteral("Club"), QString()), QStringLiteral("West"));
    EXPECT_EQ(ini.readString(QStringLiteral("Club"), QStringLiteral("ClubAdressnr"), QString()), QStringLiteral("002"));
    // The club database has moved from that of 001 to that of 002 and is connected again.
    EXPECT_EQ(db().DBClubdaten.Name(), datei("002"));
    EXPECT_TRUE(db().DBClubdaten.Verbunden());

    // without a short name nothing is asked and nothing changes
    dialoge.leeren();
    f->MClubNeuClick();
    f->CBStandard->click();
    EXPECT_FALSE(f->CBStandard->isChecked());
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(ClubfensterTest, LogoWirdAlsJpegGespeichertUndGeloescht)
{
    // The source is a BMP, so the JPEG start bytes checked below can only come from a conversion.
    const QString bmp = QDir(dbs().Ordner()).filePath(QStringLiteral("logo.bmp"));
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(bmp, "BMP"));
    f->AnsichtZeigen(1);
    // Takes the place of the file dialog and returns the prepared path.
    f->LogoDateiWaehlen = [&](const QString &, const QString &, QString &) { return bmp; };
    f->LogoWaehlen();
    ASSERT_TRUE(f->Logo().startsWith("\xFF\xD8"));
    EXPECT_FALSE(f->Geaendert);   // a logo change alone marks nothing
    dialoge.antworten(mrJa);
    ASSERT_TRUE(f->DatensatzSpeichern());
    // Comparing the byte counts shows that the logo reached the column uncut.
    EXPECT_EQ(wert(QStringLiteral("SELECT OCTET_LENGTH(LOGO) FROM CLUB WHERE NUMMER = '001'")).toInt(), f->Logo().size());

    f->MClubNeuClick();
    EXPECT_TRUE(f->Logo().isEmpty());
    // The list still stands on 001, so loading brings back the logo that the new record had
    // cleared.
    f->DatensatzLaden();
    EXPECT_FALSE(f->Logo().isEmpty());
    f->LogoLoeschen();
    dialoge.antworten(mrJa);
    ASSERT_TRUE(f->DatensatzSpeichern());
    // A deleted logo must be stored as NULL; the text makes that distinct from an empty blob,
    // which wert would show alike.
    EXPECT_EQ(wert(QStringLiteral("SELECT TRIM(IIF(LOGO IS NULL, 'null', 'logo')) FROM CLUB WHERE NUMMER = '001'")),
              QStringLiteral("null"));
}

TEST_F(ClubfensterTest, BearbeitenWirktAufDasFeldMitDemFokus)
{
    QStringList eintraege;
    for (QAction *a : f->PopupBearbeiten->actions())
        if (!a->isSeparator())
            eintraege << a->text();
    EXPECT_EQ(eintraege, (QStringList{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles markieren"}));
    f->AnsichtZeigen(1);
    QWidget *seite = f->ScrollAnschrift;
    seite->window()->show();
    seite->window()->activateWindow();
    // The menu entries act on the widget with the focus, and Qt gives the focus only within an
    // active window. Where the platform grants none, the test is skipped.
    QApplication::setActiveWindow(seite->window());
    QCoreApplication::processEvents();
    if (!seite->window()->isActiveWindow())
        GTEST_SKIP() << "no active window on this platform";
    // Triggers an entry by its caption without opening the menu, so the focus stays in the field.
    const auto befehl = [this](const char *text) {
        for (QAction *a : f->PopupBearbeiten->actions())
            if (a->text() == QString::fromUtf8(text))
                a->trigger();
    };
    f->EName2->setText(QStringLiteral("Abteilung"));
    f->EName2->setFocus();
    befehl("Alles markieren");
    befehl("Ausschneiden");
    EXPECT_TRUE(f->EName2->text().isEmpty());
    // Cut and paste go through the clipboard, and the focus at the moment of the command decides
    // the target: EOrt receives the text, EName2 stays empty.
    f->EOrt->setFocus();
    befehl("Einfügen");
    EXPECT_EQ(f->EOrt->text(), QStringLiteral("Abteilung"));
    EXPECT_TRUE(f->EName2->text().isEmpty());
}

// QDesktopServices calls its handler as a slot by name, so this has to be a QObject with Q_OBJECT,
// and the moc file is included at the end.
class TUrlFaenger : public QObject {
    Q_OBJECT
public:
    QStringList Adressen;
public slots:
    // The name is passed as a string to setUrlHandler; after a renaming the compiler would not
    // notice the mismatch.
    void oeffnen(const QUrl &u) { Adressen << u.toString(); }
};

TEST_F(ClubfensterTest, KnoepfeUndDruckeGehenAnDieDienste)
{
    TDienste d;
    // The four replacements are declared after the recorder and so end before it, which leaves no
    // port pointing at a destroyed object.
    TPortErsatz a(Briefschreiben, static_cast<IBriefschreiben *>(&d));
    TPortErsatz b(Telefonwahl, static_cast<ITelefonwahl *>(&d));
    TPortErsatz c(AdressMail, static_cast<IAdressMail *>(&d));
    TPortErsatz e(Clubdruck, static_cast<IClubdruck *>(&d));
    TUrlFaenger faenger;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &faenger, "oeffnen");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &faenger, "oeffnen");
    AktClub.Email = QStringLiteral("info@ksv.de");
    f->AnsichtZeigen(1);
    f->EVorstName->setText(QStringLiteral("Brandt"));
    f->EVorstEmail->setText(QStringLiteral("vorstand@ksv.de"));

    // the dial button of an empty field does nothing
    f->BtnWaehlen[2]->click();
    f->EVorstMobil->setText(QStringLiteral("0171-555"));
    // Place 3 of the dial buttons belongs to EVorstMobil. The recorded number shows that the
    // hyphen is dropped before dialling.
    f->BtnWaehlen[3]->click();
    // isHidden asks for the button's own state and does not depend on whether the window around it
    // is shown.
    EXPECT_TRUE(f->BtnWaehlen[3]->isHidden());
    EXPECT_FALSE(f->BtnAuflegen[3]->isHidden());
    f->BtnAuflegen[3]->click();
    EXPECT_FALSE(f->BtnWaehlen[3]->isHidden());
    f->BtnBrief->click();
    f->BtnVorstFax->click();
    // The sender comes from AktClub, its short name and mail address, and the receiver from the
    // field beside the button.
    f->BtnVorstEmail->click();
    // Three menus with two entries each give the last six records, in the order of the menus.
    for (QMenu *m : {f->PopupDruck, f->PopupVorschau, f->PopupFormular})
        for (QAction *x : m->actions())
            x->trigger();
    // The list is compared as a whole, so an extra call also fails, such as one from the empty
    // dial field.
    EXPECT_EQ(d.Aufrufe, (QStringList{QStringLiteral("wählt 0171555"), QStringLiteral("legt auf"),
                                      QStringLiteral("Brief:Brandt"), QStringLiteral("Fax:Brandt"),
                                      QStringLiteral("KSV<info@ksv.de> an vorstand@ksv.de"),
                                      QStringLiteral("Club.crd|0|drucke Clubdaten"),
                                      QStringLiteral("Clublabel.lbl|0|drucke Clublabel"),
                                      QStringLiteral("Club.crd|1|Vorschau Clubdaten"),
                                      QStringLiteral("Clublabel.lbl|1|Vorschau Clublabel"),
                                      QStringLiteral("Club.crd|2|Clubdaten"), QStringLiteral("Clublabel.lbl|2|Clublabel")}));

    // the web field opens web addresses only
    const std::pair<const char *, const char *> web[] = {
        {"www.ksv-nord.de", "http://www.ksv-nord.de"}, {"https://ksv.de/x", "https://ksv.de/x"},
        {"/usr/bin/xterm", nullptr}, {"file:///etc/passwd", nullptr}, {"javascript:alert(1)", nullptr}};
    for (const auto &[text, url] : web) {
        faenger.Adressen.clear();
        dialoge.leeren();
        f->EWeb->setText(QString::fromLatin1(text));
        f->BtnWeb->click();
        EXPECT_EQ(faenger.Adressen, url ? QStringList{QString::fromLatin1(url)} : QStringList()) << text;
        EXPECT_EQ(dialoge.anfragen().size(), url ? 0u : 1u) << text;
    }
    // The handlers point to a local object, so they must be removed before it is destroyed at the
    // end of the test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

} // namespace

#include "clubdaten_test.moc"
