/*
 * Runs the referee and game director editors, which share a list dialog, on a temporary club
 * database, and checks how the main list is bound to its tables. The fixture stores three referees
 * and scripts the dialogs; a test then gives the editor its database, loads the list and calls the
 * click handlers directly. Services outside the editors are replaced by small local objects that
 * log their calls. Colours, layouts, the settings file and the logged-in user are global, so what
 * a test changes is put back either at its end or in TearDown.
 */
#include "competitions/common/datenlistebindung.h"
#include "support/competitions/datenliste_ersatz.h"
#include "support/db/portersatz.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "engine/files/wettkampfdatei.h"
#include "foundation/colors.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// The referee (0) or the game director (1) editor on a database.
std::unique_ptr<TListenDialog> amtstraeger(int art, TDatenbank &db)
{
    std::unique_ptr<TListenDialog> d;
    if (art == 0)
        d = std::make_unique<TSchiedsrichter>();
    else
        d = std::make_unique<TSpielleiter>();
    // The database is only assigned here. Callers that need rows have to load the list themselves.
    d->DatenbankSetzen(&db);
    return d;
}

class ListenTest : public DatenbankTest {
protected:
    ScriptedDialogs dialoge;
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // The rows go in as 2, 10, 1, so the insertion order matches neither the numeric nor the
        // text order. Only this row has an association and a telephone number, which the export
        // and the field buttons rely on.
        dbs().Sql(TDbArt::Club, "INSERT INTO SCHIEDSR (NUMMER, VORNAME, NAME, LANDESVERB, TEL) VALUES ('2', 'Eva', 'Roth', 'BKV', '0711')");
        dbs().Sql(TDbArt::Club, "INSERT INTO SCHIEDSR (NUMMER, VORNAME, NAME) VALUES ('10', 'Max', 'Alt')");
        dbs().Sql(TDbArt::Club, "INSERT INTO SCHIEDSR (NUMMER, VORNAME, NAME) VALUES ('1', 'Udo', 'Zorn')");
    }
    void TearDown() override
    {
        // The hooks may hold references to locals of the finished test and are removed before
        // anything else can open a dialog.
        ModalAusfuehrenSetzen(nullptr);
        FarbdialogAusfuehrenSetzen({});
        AngemeldeterBenutzer = {};
        AktivesFenster = 0;
        AktWettkNr = 0;
        DatenbankTest::TearDown();
    }
    // Reads a column through the model the view uses, so the result is in the order shown on
    // screen and not in the order of the records.
    static QStringList spalte(const QTableView *l, int c)
    {
        QStringList t;
        for (int r = 0; r < l->model()->rowCount(); ++r)
            t << l->model()->index(r, c).data().toString();
        return t;
    }
};

TEST_F(ListenTest, SortierungImKopfUndInDerStatuszeile)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    d.ListeLaden();
    EXPECT_EQ(d.LStatus->text(), QStringLiteral("3 Einträge"));
    EXPECT_EQ(d.LSortierung->text(), QStringLiteral("aufsteigend sortiert nach Nummer"));
    EXPECT_EQ(spalte(d.Liste, 0), QStringList({"1", "10", "2"}));   // text order
    struct Schritt {
        int spalte;
        const char *status;
        QStringList namen;
    };
    // The steps build on each other. The list starts ascending by number, so the first click on
    // that column turns it round and the second removes the sorting; a click on another column
    // starts ascending again.
    const Schritt schritte[] = {
        {0, "absteigend sortiert nach Nummer", {"Roth", "Alt", "Zorn"}},
        {0, "unsortiert", {"Zorn", "Alt", "Roth"}},   // record order as loaded
        {3, "aufsteigend sortiert nach Name", {"Alt", "Roth", "Zorn"}},
        {2, "aufsteigend sortiert nach Vorname", {"Roth", "Alt", "Zorn"}},
        {2, "absteigend sortiert nach Vorname", {"Zorn", "Alt", "Roth"}},
    };
    for (const Schritt &s : schritte) {
        d.KopfKlick(s.spalte);
        EXPECT_EQ(d.LSortierung->text(), QString::fromUtf8(s.status));
        EXPECT_EQ(spalte(d.Liste, 3), s.namen) << s.status;
    }
}

TEST_F(ListenTest, ExportInSatzfolgeMitVerborgenenSpalten)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    d.ListeLaden();
    // Sorting by name puts Alt first and Zorn last. If the export followed the view, its first row
    // would be Alt.
    d.KopfKlick(3);   // shown by name
    TExportTabelle tabelle;
    // The table is copied out while the export dialog is open; the test never touches the dialog
    // after this function has returned.
    ModalAusfuehrenSetzen([&](QDialog *dlg) {
        if (auto *e = qobject_cast<TDatenExport *>(dlg))
            tabelle = e->Tabelle();
        return 0;
    });
    d.ExportierenClick();
    ASSERT_EQ(tabelle.Spalten.size(), 13);
    EXPECT_EQ(tabelle.Spalten[1].Titel, QStringLiteral("Anrede"));   // hidden in the list
    EXPECT_EQ(tabelle.Spalten[1].Breite, 100);
    ASSERT_EQ(tabelle.Zeilen.size(), 3);
    EXPECT_EQ(tabelle.Zelltext(0, 3), QStringLiteral("Zorn"));       // as loaded, not as shown
    // Row 2 of the export is Roth, the last in text order of the numbers 1, 10, 2, and the only
    // referee with an association.
    EXPECT_EQ(tabelle.Zelltext(2, 7), QStringLiteral("BKV"));
}

TEST_F(ListenTest, SpaltenlayoutNurFuerAdministrator)
{
    const QString datei = dbs().Ordner() + QStringLiteral("/Varnix.inf");
    Einstellungsdatei = datei;
    // The same steps run for a guest and for the administrator. Each round starts with an empty
    // layout, so nothing stored for one user can pass for the result of the other.
    for (const char *benutzer : {"Gast", "administrator"}) {
        SpaltenLayouts(17) = TGridDef();
        AngemeldeterBenutzer.Name = QString::fromLatin1(benutzer);
        TSchiedsrichter d;
        d.MSpaltenBearbeiten->setChecked(true);
        d.SpaltenBearbeitenClick(true);
        EXPECT_EQ(d.MSpaltenBearbeiten->text(), QStringLiteral("Spalten festlegen"));
        EXPECT_TRUE(d.MSpaltenEinblenden->isEnabled());
        // Moves the name column from position 3 to 0, which gives the order 3, 0, 1, 2, 4. Column
        // 4 keeps its position and is then hidden.
        d.Liste->horizontalHeader()->moveSection(3, 0);   // "Name" first
        d.Liste->setColumnHidden(4, true);
        d.MSpaltenBearbeiten->setChecked(false);
        d.SpaltenBearbeitenClick(false);
        EXPECT_EQ(d.MSpaltenBearbeiten->text(), QStringLiteral("Spalten bearbeiten"));
        const bool admin = QByteArray(benutzer) == "administrator";
        EXPECT_EQ(SpaltenLayouts(17).Wert[4] % 100, admin ? 0 : 0) << benutzer;
        // The value for column 3 sits at index 4. Its last two digits are 0, the new position, so
        // only the part above them shows that something was stored. Hidden column 4 stores its
        // bare position 4.
        EXPECT_EQ(SpaltenLayouts(17).Wert[4] != 0, admin) << benutzer;
        // The default of -5 tells a missing key from a stored value: reading it back means that
        // nothing was written for this user.
        EXPECT_EQ(IniFile(datei).readInt("Anpassen", "SchiedsrichterSp3", -5) != -5, admin) << benutzer;
        if (admin) {
            EXPECT_EQ(SpaltenLayouts(17).Wert[5], 4);   // hidden: the position alone
            // A new dialog starts in the stored layout; showing all puts the tag order back.
            TSchiedsrichter neu;
            EXPECT_EQ(neu.Liste->horizontalHeader()->visualIndex(3), 0);
            EXPECT_TRUE(neu.Liste->isColumnHidden(4));
            neu.MSpaltenBearbeiten->setChecked(true);
            neu.SpaltenBearbeitenClick(true);
            neu.SpaltenEinblendenClick();
            EXPECT_EQ(neu.Liste->horizontalHeader()->visualIndex(3), 3);
            EXPECT_FALSE(neu.Liste->isColumnHidden(4));
            // Column 1 is hidden in the normal list, so showing all columns has to bring it out as
            // well.
            EXPECT_FALSE(neu.Liste->isColumnHidden(1));
        }
    }
    SpaltenLayouts(17) = TGridDef();
    Einstellungsdatei.clear();
}

TEST_F(ListenTest, RechtsklickAufDenKopfBlendetNurBeimBearbeitenAus)
{
    TSchiedsrichter d;
    QHeaderView *h = d.Liste->horizontalHeader();
    // Emits the header's signal with a point two pixels inside the wanted section. The dialog has
    // to find the column from that position, as it would for a real click.
    const auto rechtsklick = [&](int spalte) {
        emit h->customContextMenuRequested(QPoint(h->sectionViewportPosition(spalte) + 2, 2));
    };
    d.MSpaltenBearbeiten->setChecked(true);
    d.SpaltenBearbeitenClick(true);
    rechtsklick(4);
    EXPECT_TRUE(d.Liste->isColumnHidden(4));
    d.MSpaltenBearbeiten->setChecked(false);
    d.SpaltenBearbeitenClick(false);
    // The same click with editing switched off must leave the column alone.
    rechtsklick(5);
    EXPECT_FALSE(d.Liste->isColumnHidden(5));
}

TEST_F(ListenTest, HintergrundfarbeGiltFuerBeideListen)
{
    const QString datei = dbs().Ordner() + QStringLiteral("/Varnix.inf");
    Einstellungsdatei = datei;
    // Stands in for the colour dialog: it enters a colour and reports acceptance, without which
    // there would be no choice to take over.
    FarbdialogAusfuehrenSetzen([](TFarbe *f) {
        f->NeueFarbe = 0x123456;
        return int(QDialog::Accepted);
    });
    TSpielleiter d;
    d.HintergrundfarbeClick();
    EXPECT_EQ(ListenFarbe(), 0x123456);
    EXPECT_EQ(IniFile(datei).readInt("Color", "ColorSpielleiter"), 0x123456);
    // The referee editor is built after the change in the other editor and takes the shared
    // colour, although the settings key bears the director's name.
    TSchiedsrichter s;
    EXPECT_EQ(s.palette().color(s.backgroundRole()), colors::toQColor(0x123456));
    ListenFarbe() = colors::clBtnFace;
    Einstellungsdatei.clear();
}

TEST_F(ListenTest, FeldknoepfeUndAnrede)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    d.ListeLaden();
    // The numbers sort as text, so the last row is "2" and not "10".
    d.Liste->setCurrentIndex(d.Liste->model()->index(d.Liste->model()->rowCount() - 1, 0));   // "2" Roth
    d.AendernClick();
    ASSERT_NE(d.CBAnrede, nullptr);
    // The form of address is chosen in a combo box, and its inner line edit takes the place of
    // field 1. Code that goes through the fields by index therefore reaches it like the others.
    EXPECT_EQ(d.Felder[1], d.CBAnrede->lineEdit());
    d.CBAnrede->setEditText(QStringLiteral("Frau"));

    // Without the services the buttons say so.
    d.BriefClick(false);
    d.TelefonClick(9);
    d.EmailClick();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 3);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Senden von E-Mails ist auf diesem System nicht verfügbar."));

    struct TDienste : IBriefschreiben, ITelefonwahl {
        QStringList auftraege;
        // Logs the global address at the moment of the call, which shows that the editor fills it
        // before it calls the service.
        void Schreiben(const QString &t) override { auftraege << t + ':' + BriefAdresse.Anrede + ':' + BriefAdresse.Land; }
        void Waehlen(const QString &n) override { auftraege << n; }
        void Auflegen() override { auftraege << QStringLiteral("auflegen"); }
    } dienste;
    TPortErsatz<decltype(Briefschreiben), IBriefschreiben> brief(Briefschreiben, &dienste);
    TPortErsatz<decltype(Telefonwahl), ITelefonwahl> telefon(Telefonwahl, &dienste);
    const QStringList &auftraege = dienste.auftraege;
    d.BriefClick(true);
    d.TelefonClick(9);
    d.TelefonClick(10);   // empty mobile: nothing dialled
    // The letter carries "Frau", which was typed but not saved, so the address comes from the
    // input fields. The association takes the place of the country.
    EXPECT_EQ(auftraege, QStringList({"Fax:Frau:BKV", "0711"}));
    EXPECT_EQ(BriefAdresse.Name, QStringLiteral("Roth"));

    TSpielleiter l;
    l.NeuClick();
    l.Felder[3]->setText(QStringLiteral("Kurz"));
    l.BriefClick(false);
    EXPECT_EQ(auftraege.last(), QStringLiteral("Brief::"));   // a director has no association
    // The address is global and would otherwise carry this director into the next test.
    BriefAdresse = TAdresseDef();
}

TEST_F(ListenTest, SpielleiterAnVereinsmannschaftUndDateiSuche)
{
    dbs().Sql(TDbArt::Club, "INSERT INTO SPIELLEITER (NUMMER, VORNAME, NAME, ORT) VALUES ('7', 'Ina', 'Leit', 'Ulm')");
    TSpielleiter d;
    d.DatenbankSetzen(&db());
    d.ListeLaden();
    d.Liste->setCurrentIndex(d.Liste->model()->index(0, 0));
    struct TMannschaft : IMannschaftSpielleiter {
        QString nummer;
        void Setzen(const QString &n) override { nummer = n; }
    } mannschaft;
    TPortErsatz<decltype(MannschaftSpielleiter), IMannschaftSpielleiter> ersatz(MannschaftSpielleiter, &mannschaft);
    const QString &nummer = mannschaft.nummer;
    d.UebernehmenClick();
    EXPECT_EQ(nummer, QString());   // the club team window is not active
    // The number is handed over only while the matching window is the active one; the same click
    // before this line did nothing.
    AktivesFenster = 0x40;
    d.UebernehmenClick();
    EXPECT_EQ(nummer, QStringLiteral("7"));

    // The competition files look the director up in the club database.
    TWettkDef &w = WettkDaten(1);
    Zuruecksetzen(w);
    EXPECT_EQ(TSpielleiterSucheDb(&db()).Suchen(QStringLiteral("7"), w), QStringLiteral("Ina Leit"));
    EXPECT_EQ(w.Spielleiter.Ort, QStringLiteral("Ulm"));
    // Without a database the search returns an empty text instead of failing.
    EXPECT_EQ(TSpielleiterSucheDb(nullptr).Suchen(QStringLiteral("7"), w), QString());
    Zuruecksetzen(w);
}

TEST_F(ListenTest, HauptlisteBindenUndPositionieren)
{
    const TDatenlistenInhalt spieler = SpielerListe();
    EXPECT_EQ(spieler.Stamm, QStringLiteral("Adresse"));
    EXPECT_EQ(spieler.Titel.size(), 29);
    EXPECT_EQ(spieler.Felder.value(22), QStringLiteral("GEBDATUM"));
    EXPECT_EQ(spieler.Filter, QStringLiteral("ADRESSART LIKE '%Spieler'"));
    EXPECT_TRUE(spieler.Filtersatz);
    EXPECT_FALSE(SpielListe().Filtersatz);

    QString gezeigt = QStringLiteral("SPIEL");
    QStringList schritte;
    TDatenlisteErsatz s;
    s.tabelle = [&] { return gezeigt; };
    s.zeigen = [&](const TDatenlistenInhalt &i) {
        // Throws before anything is logged or switched, so a list that cannot be shown leaves no
        // trace in the steps or in the table name.
        if (i.Tabelle == QLatin1String("ADRESSEN"))
            throw std::runtime_error("kaputt");
        schritte << i.Tabelle + '/' + i.Layout + '/' + QString::number(i.Titel.size());
        gezeigt = i.Tabelle;
    };
    s.positionieren = [&](const QString &f, const QString &w) {
        schritte << f + '=' + w;
        return true;
    };
    SpielListeAnzeigen(QStringLiteral("Liga1"));     // already shown: nothing
    MannschaftListeAnzeigen(QStringLiteral("KSC"));
    MannschaftListePositionieren(QStringLiteral("SV"));
    SpielListeAnzeigen(QStringLiteral("Liga1"));
    SpielerListeAnzeigen();                          // fails: swallowed, the list stays
    // The first call adds nothing, not even a positioning, because the games were already shown.
    // Showing the teams logs two steps, positioning alone logs one, and going back to the games
    // logs two more.
    EXPECT_EQ(schritte, QStringList({"MANNSCHAFT/Mannschaften/7", "NAME=KSC", "NAME=SV", "SPIEL/Spieldaten/9",
                                     "KURZNAME=Liga1"}));
    EXPECT_EQ(gezeigt, QStringLiteral("SPIEL"));
}

TEST_F(ListenTest, FunktionstastenUndKlickgeraeusch)
{
    struct TTasten : IFunktionstasten {
        QStringList tasten;
        bool Taste(QKeyEvent *e) override
        {
            tasten << QKeySequence(e->key()).toString();
            // The return value says whether the key was used up. For any other key the dialog goes
            // on with its own handling.
            return e->key() == Qt::Key_F5;   // the main window takes its function keys only
        }
    } hauptfenster;
    TPortErsatz<decltype(Funktionstasten), IFunktionstasten> ersatz(Funktionstasten, &hauptfenster);
    QStringList &tasten = hauptfenster.tasten;
    TKlangZaehler klang;
    int &klicks = klang.Klicks;
    UiUmgebung().ClickSoundAktiv = true;
    for (int art : {0, 1}) {
        std::unique_ptr<TListenDialog> d = amtstraeger(art, db());
        d->ListeLaden();
        tasten.clear();
        klicks = 0;
        // The value -1 is neither accepted nor rejected, so a change made by one of the keys can
        // be seen.
        d->setResult(-1);
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(d.get(), &f5);
        EXPECT_EQ(d->result(), -1);   // F5 went to the main window only
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.get(), &esc);
        EXPECT_EQ(d->result(), QDialog::Rejected);   // a key it leaves keeps its own meaning
        // Both keys are in the log, so the main window is asked first even for Escape, which it
        // then leaves to the dialog.
        EXPECT_EQ(tasten, (QStringList{"F5", "Esc"})) << art;
        // A press on any button, list buttons and field buttons alike, plays the click.
        const auto knoepfe = d->findChildren<QAbstractButton *>();
        int erwartet = 0;
        for (QAbstractButton *b : knoepfe) {
            // The search also finds buttons of other kinds, such as check boxes. They are pressed
            // too but not counted, so a sound from one of them would break the comparison.
            const bool knopf = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
            erwartet += knopf ? 1 : 0;
            // Only the pressed signal is sent and not a click, so the sound is tested without
            // running what the buttons do.
            Q_EMIT b->pressed();
        }
        EXPECT_GT(erwartet, 8);
        EXPECT_EQ(klicks, erwartet) << art;
        UiUmgebung().ClickSoundAktiv = false;
        Q_EMIT d->BtnSchliessen->pressed();
        EXPECT_EQ(klicks, erwartet);   // click sound off: silent
        UiUmgebung().ClickSoundAktiv = true;
    }
    UiUmgebung().ClickSoundAktiv = false;
}

TEST_F(ListenTest, EingabefeldHatSeineKnoepfeImFenster)
{
    // the referee and game director editors, in the size they open with
    for (int art : {0, 1}) {
        SCOPED_TRACE(art);
        std::unique_ptr<TListenDialog> d = amtstraeger(art, db());
        d->AuswahlmodusSetzen(true);
        d->FormActivate();
        d->show();
        d->NeuClick();
        // The input area opens with the new record. Its layout has to be worked through before
        // positions are measured.
        QApplication::processEvents();
        for (QPushButton *b : {d->BtnOk, d->BtnAbbrechen}) {
            ASSERT_TRUE(b->isVisible());
            const QRect r(b->mapTo(d.get(), QPoint(0, 0)), b->size());
            // The button's rectangle is converted to dialog coordinates and must lie wholly
            // inside. A button cut off at the lower edge fails even though it counts as visible.
            EXPECT_TRUE(d->rect().contains(r)) << b->text().toStdString() << " bei " << r.y() << "+" << r.height()
                                               << ", Fenster " << d->height();
        }
        // Leaves the input mode before the dialog is destroyed at the end of the round.
        d->AbbrechenClick();
    }
}

} // namespace
