// The window "Website": scope, filling, the choice boxes, the password check and OK.
#include "support/ui/wertequelle.h"
#include "club/mannschaftsfenster.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "engine/live/liveupload.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "foundation/helpers.h"
#include "platform/report/berichtdesigner.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/feldzuordnungfenster.h"
#include "printing/lldrucken.h"
#include "support/db/tempdatenbank.h"
#include "support/ui/uebersetzungsquelle.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Drives the options window without showing it. FormActivate() picks the scope (current slot,
// active team window or whole program) and fills the pages from there; the tests then click and
// type, and BtnOkClick() writes the values back to the same place. The interval boxes share one
// code: 0 is off, a positive number is minutes, -1 stands for the "Satz" choice. Scope and values
// are read from globals at activation, so a test sets up its slot, team or database first. The
// minute timer for live uploads is shared by all slots, which is why SetUp clears every one of
// them.
class Weboptionen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All slots are emptied, since a timed code left in any occupied one would keep the upload
        // timer running.
        for (int n = 1; n <= AnzahlSlots; ++n) {
            WettkBelegt[n] = 0;
            WettkDaten(n) = TWettkDef{};
        }
        AktWettkNr = 0;
        LiveUploads().Zuruecksetzen();
        ::WebUpdate = 0;
        ::WebUpdateArt = 1;
        ::LivetickerUpdate = 0;
        ::WebergebnisArt = ::WebspielArt = 1;
        m_datei = Einstellungsdatei;
        // OK also writes the settings file, so it is redirected into the temporary directory for
        // the time of the test.
        Einstellungsdatei = dir.filePath(QStringLiteral("Varnix.inf"));
    }
    void TearDown() override
    {
        AktWettkNr = 0;
        // Freeing the slot is enough here, because SetUp resets the data of all slots before the
        // next test of this fixture.
        WettkBelegt[2] = 0;
        LiveUploads().Zuruecksetzen();
        Einstellungsdatei = m_datei;
    }
    // Slot 2 current: a team game with code 3 in MySQL mode.
    TWettkDef &slot()
    {
        // Calling this makes slot 2 occupied and current, which gives the window the slot scope.
        // The record is returned by reference, so a test can read from it what OK has stored.
        WettkBelegt[2] = 1;
        AktWettkNr = 2;
        TWettkDef &w = WettkDaten(2);
        w.Art = TWettkArt::Mannschaftsspiel;
        w.WebUpdate = 3;
        w.WebUpdateArt = 2;
        w.WebUpdateAdresse = QStringLiteral("verein.de/live");
        w.FtpHost = QStringLiteral("ftp.verein.de");
        w.FtpPort = 2121;
        return w;
    }
    QTemporaryDir dir;
    QString m_datei;
    ScriptedDialogs dialoge;
    // Built together with the fixture and thus before SetUp; it takes its values at
    // FormActivate(), so calling slot() first is still early enough.
    TWeboptionen f;
};

} // namespace

TEST_F(Weboptionen, SlotScopeFillsFromTheSlotAndStoresBack)
{
    TWettkDef &w = slot();
    f.FormActivate();
    EXPECT_EQ(f.Bereich, TWebBereich::Slot);
    EXPECT_EQ(f.Seiten->currentIndex(), 0);
    EXPECT_EQ(f.Webserver->EFtpHost->text(), QStringLiteral("ftp.verein.de"));
    EXPECT_EQ(f.Webserver->EFtpPort->text(), QStringLiteral("2121"));
    TSeiteWebsiteLive &s = *f.WebsiteLive;
    // Code 3 shows as switched on, timed, with 3 in the minutes field.
    EXPECT_TRUE(s.Intervall.Ein->isChecked());
    EXPECT_TRUE(s.Intervall.Zeit->isChecked());
    EXPECT_EQ(s.Intervall.Minuten->text(), QStringLiteral("3"));
    EXPECT_TRUE(s.CBWebUpdateMySQL->isChecked());
    EXPECT_FALSE(s.CBWebUpdateJava->isChecked());
    EXPECT_TRUE(s.EWebUpdateAdresse->isEnabled());
    // Mode 2 works with the address field; the layout field belongs to another mode and stays
    // disabled.
    EXPECT_FALSE(s.EWebUpdateLayout->isEnabled());
    EXPECT_TRUE(s.BtnUpdateSenden->isEnabled());

    // switching the live website off stores code 0 and keeps the mode
    s.Intervall.Ein->click();
    EXPECT_FALSE(s.CBWebUpdateMySQL->isChecked());
    EXPECT_FALSE(s.CBWebUpdateMySQL->isEnabled());
    // An empty port field is stored as 21, the standard FTP port, and not as 0.
    f.Webserver->EFtpPort->setText(QString());
    f.BtnOkClick();
    EXPECT_EQ(w.WebUpdate, 0);
    EXPECT_EQ(w.WebUpdateArt, 2);
    EXPECT_EQ(w.FtpPort, 21);
    EXPECT_EQ(f.result(), int(mrOk));
}

TEST_F(Weboptionen, IntervalThatIsNoNumberFallsBackByScope)
{
    // Text in the minutes field that is no number becomes 5 for a slot and 10 for the whole
    // program.
    const struct {
        bool slotBereich;
        qint32 erwartet;
    } faelle[] = {{true, 5}, {false, 10}};
    for (const auto &[slotBereich, erwartet] : faelle) {
        SCOPED_TRACE(slotBereich);
        if (slotBereich)
            slot();
        else
            AktWettkNr = 0;
        TWeboptionen g;
        g.FormActivate();
        TIntervallWahl &i = g.WebsiteLive->Intervall;
        // The slot's code 3 already shows as switched on, while the program's code 0 does not. A
        // blind click would switch the slot's interval off.
        if (!i.Ein->isChecked())
            i.Ein->click();
        i.Zeit->click();
        EXPECT_TRUE(i.Minuten->isEnabled());
        i.Minuten->setText(QStringLiteral("zehn"));
        g.Liveticker->Intervall.Ein->click();
        // "Satz" needs no minutes and is stored as -1, so the ticker shows that the fallback
        // applies to the timed choice alone.
        g.Liveticker->Intervall.Satz->click();
        g.BtnOkClick();
        // The scope decides the target: the slot's record in the first pass, the global of the
        // same name in the second.
        EXPECT_EQ(slotBereich ? WettkDaten(2).WebUpdate : ::WebUpdate, erwartet);
        EXPECT_EQ(slotBereich ? WettkDaten(2).LivetickerUpdate : ::LivetickerUpdate, -1);
    }
}

TEST_F(Weboptionen, ChoiceBoxesLeaveOneCheckedAndEnableTheirFields)
{
    slot();
    f.FormActivate();
    TSeiteWebsiteLive &s = *f.WebsiteLive;
    s.CBWebUpdateHtml->click();
    EXPECT_TRUE(s.CBWebUpdateHtml->isChecked());
    EXPECT_FALSE(s.CBWebUpdateMySQL->isChecked());
    EXPECT_TRUE(s.EWebUpdateLayout->isEnabled());
    EXPECT_FALSE(s.EWebUpdateAdresse->isEnabled());
    s.CBWebUpdateHtml->click();   // a click on the checked box keeps it
    EXPECT_TRUE(s.CBWebUpdateHtml->isChecked());
    // The minutes matter for the timed choice alone, so the field is disabled with it.
    s.Intervall.Satz->click();
    EXPECT_FALSE(s.Intervall.Zeit->isChecked());
    EXPECT_FALSE(s.Intervall.Minuten->isEnabled());

    TSeiteErgebnisdienst &e = *f.Ergebnisdienst;
    // Two clicks in a row: the second choice has to clear the first box and disable its list
    // field.
    e.CBWebergebnisPost->click();
    e.CBWebergebnisSeite->click();
    EXPECT_FALSE(e.CBWebergebnisPost->isChecked());
    EXPECT_TRUE(e.EWebergebnisSeite->isEnabled());
    EXPECT_FALSE(e.EWebergebnisListe->isEnabled());

    TSeiteLiveticker &t = *f.Liveticker;
    // The ticker's competition field is tied to the club "TOP". One more letter, as in "TOPS",
    // disables it and also empties it, so that no hidden "Pokal" is stored.
    t.ELivetickerClub->setText(QStringLiteral("TOP"));
    EXPECT_TRUE(t.ELivetickerWettk->isEnabled());
    t.ELivetickerWettk->setText(QStringLiteral("Pokal"));
    t.ELivetickerClub->setText(QStringLiteral("TOPS"));
    EXPECT_FALSE(t.ELivetickerWettk->isEnabled());
    EXPECT_TRUE(t.ELivetickerWettk->text().isEmpty());
    // The unit follows the number as it is typed: from 20 on it reads as seconds, up to 19 as
    // minutes.
    t.Intervall.Minuten->setText(QStringLiteral("20"));
    EXPECT_EQ(t.Intervall.Einheit->text(), QStringLiteral("Sekunden"));
    t.Intervall.Minuten->setText(QStringLiteral("19"));
    EXPECT_EQ(t.Intervall.Einheit->text(), QStringLiteral("Minuten"));

    TSeiteSpielbericht &b = *f.Spielbericht;
    b.CBPdf->click();
    b.EWebberichtDatei->setText(QStringLiteral("bericht"));
    b.DateiExit();
    EXPECT_EQ(b.EWebberichtDatei->text(), QStringLiteral("bericht.pdf"));
    // Leaving the field a second time must not give "bericht.pdf.pdf".
    b.DateiExit();
    EXPECT_EQ(b.EWebberichtDatei->text(), QStringLiteral("bericht.pdf"));
}

TEST_F(Weboptionen, PasswordWithOtherCharactersIsRefusedAndEmptied)
{
    f.FormActivate();
    for (QLineEdit *e : {f.Webserver->EFtpPasswort, f.Webserver->EMySQLPasswort, f.Liveticker->ELivetickerPasswort}) {
        SCOPED_TRACE(e->objectName().toStdString());
        // Emptied per field, so that the message checked below belongs to this field's refusal.
        dialoge.leeren();
        // The blank is what gets refused. The second password shows that letters, digits, "-", "."
        // and "_" pass and that the field then keeps its text.
        e->setText(QStringLiteral("a b"));
        EXPECT_FALSE(f.KennwortExit(e));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Passwort ist nicht korrekt !"));
        EXPECT_TRUE(e->text().isEmpty());
        e->setText(QStringLiteral("Ab-1._x"));
        EXPECT_TRUE(f.KennwortExit(e));
        EXPECT_EQ(e->text(), QStringLiteral("Ab-1._x"));
    }
}

TEST_F(Weboptionen, OkWhileTheSlotRunsSwitchesTheMinuteTimer)
{
    TWettkDef &w = slot();
    // The game counts as running, so OK has to switch the timer at once and not just store the
    // code.
    w.SpielLaeuft = 1;
    w.WebUpdate = 0;
    f.FormActivate();
    TIntervallWahl &i = f.WebsiteLive->Intervall;
    i.Ein->click();
    i.Zeit->click();
    i.Minuten->setText(QStringLiteral("3"));
    f.BtnOkClick();
    QTimer &t = LiveUploads().TimerWebUpdate;
    EXPECT_TRUE(t.isActive());
    // The timer ticks once a minute (60000 ms) although the code is 3; the interval chosen stays
    // in the slot's code.
    EXPECT_EQ(t.interval(), 60000);
    EXPECT_EQ(w.WebUpdate, 3);

    // a code below 1 stops it unless another slot has a timed code
    TWeboptionen g;
    g.FormActivate();
    // The slot now holds code 3, so this click switches the live website off and OK stores 0.
    g.WebsiteLive->Intervall.Ein->click();
    g.BtnOkClick();
    EXPECT_FALSE(t.isActive());
    WettkBelegt[5] = 1;
    // Slot 2 still has code 0. The code 2 in slot 5 alone makes OK start the timer again, even
    // though nothing was changed in the window.
    WettkDaten(5).WebUpdate = 2;
    TWeboptionen h;
    h.FormActivate();
    h.BtnOkClick();
    EXPECT_TRUE(t.isActive());
    // TearDown frees slot 2 only, so slot 5 is freed here.
    WettkBelegt[5] = 0;
}

TEST_F(Weboptionen, ProgramWideScopeStoresTheClubValues)
{
    TTempDatenbanken dbs;
    TDatenbank *alteDb = Datenbank;
    Datenbank = &dbs.Db();
    ::FtpHost = QStringLiteral("alt");
    ::WebergebnisArt = 1;
    // The timeout has no part in the clicks below; it shows that OK also writes the FTP settings
    // to the file, as "FtpTimeout=4000".
    FtpEinstellungen.Timeout = 4000;
    f.FormActivate();
    EXPECT_EQ(f.Bereich, TWebBereich::Programm);
    // Without a current slot there is no game to send, so the button stays disabled.
    EXPECT_FALSE(f.WebsiteLive->BtnUpdateSenden->isEnabled());
    f.Webserver->EFtpHost->setText(QStringLiteral("neu"));
    f.Webserver->EFtpPasswort->setText(QStringLiteral("geheim"));
    // The page choice is stored as 3 and the post choice as 2, each in the global and, for the
    // result service, in the database too.
    f.Ergebnisdienst->CBWebergebnisSeite->click();
    f.SpielHolen->CBWebspielPost->click();
    f.BtnOkClick();
    // Put back before the checks, because a failing ASSERT leaves the test at once and Datenbank
    // would go on pointing at the destroyed dbs.
    Datenbank = alteDb;
    EXPECT_EQ(::FtpHost, QStringLiteral("neu"));
    EXPECT_EQ(::WebergebnisArt, 3);
    EXPECT_EQ(::WebspielArt, 2);
    EXPECT_EQ(dbs.Db().KonfigLesen(QStringLiteral("Internet"), QStringLiteral("FtpHost"), QString()), QStringLiteral("neu"));
    EXPECT_EQ(dbs.Db().KonfigLesen(QStringLiteral("Internet"), QStringLiteral("WebergebnisArt"), QString()), QStringLiteral("3"));
    // The password is stored in veiled form: the text in the database differs from the one typed,
    // and KennwortEntschleiern() gives it back.
    const QString kennwort = dbs.Db().KonfigLesen(QStringLiteral("Internet"), QStringLiteral("FtpPasswort"), QString());
    EXPECT_NE(kennwort, QStringLiteral("geheim"));
    EXPECT_EQ(KennwortEntschleiern(kennwort), QStringLiteral("geheim"));
    QFile ini(dir.filePath(QStringLiteral("Varnix.inf")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("FtpTimeout=4000"));
    EXPECT_TRUE(dialoge.anfragen().empty());
}

// The field-name lists pick from the value lists "Ergebnisgruppe" and "Webdatengruppe".
TEST_F(Weboptionen, FieldNameListsPickFromTheValueLists)
{
    // Answers each request with two entries made from the name asked for, for example
    // "Ergebnisgruppe 1" and "Ergebnisgruppe 2", so the text picked also tells which list was
    // opened.
    TWerteFensterFest werte([](const QString &art) { return QStringList{art + QStringLiteral(" 1"), art + QStringLiteral(" 2")}; });
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *w = dynamic_cast<TWerte *>(d);
        EXPECT_TRUE(w);
        if (!w)
            return 0;
        // While a value is being picked the list cannot be edited.
        EXPECT_FALSE(w->BtnAendern->isEnabled());
        // Index 1 is the second entry, hence the texts ending in " 2" below.
        w->TreeAuswahl->setCurrentItem(w->Wurzel->child(1));
        w->BtnUebernehmenClick();
        return 1;
    });
    f.FormActivate();
    f.Ergebnisdienst->CBWebergebnisPost->click();
    f.Ergebnisdienst->BtnWebergebnisListe->click();
    f.SpielHolen->CBWebspielPost->click();
    f.SpielHolen->BtnWebspielListe->click();
    // the edit buttons open the field map on the group chosen
    QStringList karten;
    // Replaces the first hook: from here on a dialog is closed with 0, and the group a field map
    // was opened on is noted.
    ModalAusfuehrenSetzen([&karten](QDialog *d) {
        if (auto *k = dynamic_cast<TFeldzuordnungFenster *>(d))
            karten << k->Gruppe;
        return 0;
    });
    f.Ergebnisdienst->EBtnWebergebnisListe->click();
    f.SpielHolen->EBtnWebspielListe->click();
    // The hook holds a reference to the local karten and must not outlive it.
    ModalAusfuehrenSetzen(nullptr);
    // Just the first two requests are compared; they come from the two list buttons, in the order
    // of the clicks.
    EXPECT_EQ(werte.quelle.gefragt.mid(0, 2), (QStringList{"Ergebnisgruppe", "Webdatengruppe"}));
    EXPECT_EQ(f.Ergebnisdienst->EWebergebnisListe->text(), QStringLiteral("Ergebnisgruppe 2"));
    EXPECT_EQ(f.SpielHolen->EWebspielListe->text(), QStringLiteral("Webdatengruppe 2"));
    // (the map's group box lists the result groups; a fetch group outside that list shows none)
    ASSERT_EQ(karten.size(), 2);
    EXPECT_EQ(karten[0], QStringLiteral("Ergebnisgruppe 2"));
}

// Above 100 percent the four edit buttons keep their unscaled width; with translation on the
// page tree is translated too.
TEST_F(Weboptionen, ZoomUndUebersetzungDerSeiten)
{
    FakeQuelle quelle;
    quelle.zeilen.append({QStringLiteral("English"), {QStringLiteral("Internet"), QStringLiteral("Ergebnisdienst"),
                                                      QStringLiteral("Result service"), true}});
    Uebersetzung().QuelleSetzen(&quelle);
    // The cache is emptied after each change of source, so no text found with one source is handed
    // out under another.
    Uebersetzung().CacheLeeren();
    UiUmgebung().International = true;
    UiUmgebung().Sprache = QStringLiteral("English");
    UiUmgebung().DialogSize = 150;
    {
        TWeboptionen normal;   // zoom and translation are taken at creation
        // The measure is the natural width of a fresh button with the same caption; at 150 percent
        // a scaled limit would be larger.
        const int breite = QPushButton(QStringLiteral("Bearbeiten")).sizeHint().width();
        for (QPushButton *b : {normal.Spielbericht->EBtnWebberichtLayout, normal.Ergebnisdienst->EBtnWebergebnisListe,
                               normal.SpielHolen->EBtnWebspielListe, normal.WebsiteLive->EBtnWebUpdateLayout})
            EXPECT_EQ(b->maximumWidth(), breite) << b->objectName().toStdString();
        // The page's entry may sit below another one in the tree, so the search is recursive.
        EXPECT_EQ(normal.TreeSeiten->findItems(QStringLiteral("Result service"), Qt::MatchRecursive).size(), 1);
    }
    UiUmgebung().DialogSize = 100;
    UiUmgebung().International = false;
    UiUmgebung().Sprache = QStringLiteral("Standard");
    // The source is a local object and was handed over by pointer, so it is taken out before the
    // test ends.
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
}

// The layout field names the slot's web form, picked from the catalogue of the channel; its edit
// button opens the designer on that form.
TEST_F(Weboptionen, LayoutButtonOpensTheDesignerOnTheWebForm)
{
    TTempDatenbanken dbs;
    TDatenbank *alteDb = Datenbank;
    Datenbank = &dbs.Db();
    QTemporaryDir formulare;
    // The designer gets a copy under a name of its own, so the supplied form is not the file it
    // opens.
    QFile::copy(QStringLiteral(VARNIX_FORMULARE "/Spielbericht.crd"), formulare.filePath(QStringLiteral("Web.crd")));
    const QString alterOrdner = FormularDir;
    FormularDir = formulare.path();
    TDruckformular::FormularSpeichern(TDruckformular::ClubDb(),
                                      {QStringLiteral("Live-Seite"), QStringLiteral("Liga"), QStringLiteral("Spielbericht"),
                                       QStringLiteral("Website"), QStringLiteral("Web.crd")});
    // The slot's group has to match that of the catalogue row. slot() also sets mode 2, so mode 3,
    // which uses the layout, is set after it.
    slot().Formulargruppe = QStringLiteral("Liga");
    WettkDaten(2).WebUpdateArt = 3;
    QStringList gezeigt;
    // Notes what each window was opened with. In the catalogue it enters a file name in the target
    // field, as a pick would, and then closes it.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        if (auto *b = dynamic_cast<TBerichtDesigner *>(d))
            gezeigt << QFileInfo(b->Datei()).fileName();
        if (auto *k = dynamic_cast<TDruckformularFenster *>(d)) {
            gezeigt << k->Gruppenfilter + QLatin1Char('|') + k->Artfilter + QLatin1Char('|') + k->Ausgabefilter;
            k->Zielfeld->setText(QStringLiteral("Web.crd"));
        }
        return 0;
    });
    f.FormActivate();
    EXPECT_EQ(f.WebsiteLive->EWebUpdateLayout->text(), QStringLiteral("Live-Seite"));
    ASSERT_TRUE(f.WebsiteLive->EBtnWebUpdateLayout->isEnabled());
    f.WebsiteLive->EBtnWebUpdateLayout->click();
    // Emptied first, so that the text checked at the end can come only from the catalogue. The
    // pick names the file "Web.crd", and the field shows the description "Live-Seite" that belongs
    // to it.
    f.WebsiteLive->EWebUpdateLayout->clear();
    f.WebsiteLive->BtnWebUpdateLayout->click();
    ModalAusfuehrenSetzen(nullptr);
    FormularDir = alterOrdner;
    Datenbank = alteDb;
    // The catalogue comes up already narrowed to the slot's group, kind and channel.
    EXPECT_EQ(gezeigt, (QStringList{"Web.crd", "Liga|Spielbericht|Website"}));
    EXPECT_EQ(f.WebsiteLive->EWebUpdateLayout->text(), QStringLiteral("Live-Seite"));
}

// The layout edit button opens the designer on the row the layout field names: after another
// row of the channel was taken from the catalogue, on that row's form, kind and description.
TEST_F(Weboptionen, LayoutEditOpensTheRowTakenFromTheCatalogue)
{
    TTempDatenbanken dbs;
    TDatenbank *alteDb = Datenbank;
    Datenbank = &dbs.Db();
    QTemporaryDir formulare;
    for (const char *n : {"Web.crd", "Zweite.crd"})
        QFile::copy(QStringLiteral(VARNIX_FORMULARE "/Spielbericht.crd"), formulare.filePath(QString::fromLatin1(n)));
    const QString alterOrdner = FormularDir;
    FormularDir = formulare.path();
    // The two rows agree in group, kind and channel and differ in description and file, so only
    // the layout field can tell them apart.
    for (const auto &[bez, datei] : {std::pair{"Live-Seite", "Web.crd"}, std::pair{"Zweite Seite", "Zweite.crd"}})
        TDruckformular::FormularSpeichern(TDruckformular::ClubDb(),
                                          {QString::fromUtf8(bez), QStringLiteral("Liga"), QStringLiteral("Spielbericht"),
                                           QStringLiteral("Website"), QString::fromUtf8(datei)});
    slot().Formulargruppe = QStringLiteral("Liga");
    WettkDaten(2).WebUpdateArt = 3;
    QStringList designer;
    ModalAusfuehrenSetzen([&designer](QDialog *d) {
        // The kind and description are read from LLDrucken() while the designer is up, since they
        // tell which row it works on.
        if (auto *b = dynamic_cast<TBerichtDesigner *>(d))
            designer << QFileInfo(b->Datei()).fileName() + QLatin1Char('|') + LLDrucken().Formularart + QLatin1Char('|') +
                            LLDrucken().Bezeichnung;
        if (auto *k = dynamic_cast<TDruckformularFenster *>(d)) {
            // The hook runs in place of showing the window, so the activation is called by hand
            // before the rows are read.
            k->FormActivate();
            // Looks for the row by its description in column 1, so the test does not depend on how
            // the catalogue is sorted.
            for (int i = 0; i < k->Modell->rowCount(); ++i)
                if (k->Zeile(i).value(1) == QLatin1String("Zweite Seite")) {
                    k->Liste->setCurrentIndex(k->Modell->index(i, 0));
                    k->UebernehmenClick();
                }
        }
        return 0;
    });
    f.FormActivate();
    EXPECT_EQ(f.WebsiteLive->EWebUpdateLayout->text(), QStringLiteral("Live-Seite"));
    f.WebsiteLive->BtnWebUpdateLayout->click();
    EXPECT_EQ(f.WebsiteLive->EWebUpdateLayout->text(), QStringLiteral("Zweite Seite"));
    // The designer has to follow the field as it reads now, not the row found when the window was
    // activated.
    f.WebsiteLive->EBtnWebUpdateLayout->click();
    ModalAusfuehrenSetzen(nullptr);
    FormularDir = alterOrdner;
    Datenbank = alteDb;
    EXPECT_EQ(designer, QStringList{"Zweite.crd|Spielbericht|Zweite Seite"});
}

// With the team window active the window edits that team's copies, even with a slot current:
// the team's own result page, its association as ticker association, no ticker competition;
// OK stores into the team (not the slot), the FTP path program-wide, and marks the team changed.
TEST_F(Weboptionen, TeamScopeEditsTheTeamWindowsCopies)
{
    // A slot with its own host is current on purpose: it must be passed over for the team and come
    // out unchanged.
    slot();
    // OK stores the FTP path in the global even in this scope, so the old value is kept for the
    // end.
    const QString pfad = ::FtpPfad;
    TMannschaft team(nullptr);
    TWettkDef &t = team.Einstellungen();
    t.FtpHost = QStringLiteral("ftp.team.de");
    t.WebergebnisSeite = QStringLiteral("team.html");
    t.WebergebnisArt = 3;
    t.LivetickerUpdate = 4;
    team.EVerband->setText(QStringLiteral("BKV"));
    // Cleared after the setup, so that the flag found at the end was set by OK and not by the
    // lines above.
    team.Geaendert = false;
    // The active window is what selects the team scope; it has to be set before FormActivate()
    // reads it.
    AktivesFenster = faMannschaft;
    f.FormActivate();
    EXPECT_EQ(f.Bereich, TWebBereich::Mannschaft);
    EXPECT_EQ(f.Webserver->EFtpHost->text(), QStringLiteral("ftp.team.de"));
    EXPECT_EQ(f.Ergebnisdienst->EWebergebnisSeite->text(), QStringLiteral("team.html"));
    EXPECT_TRUE(f.Ergebnisdienst->CBWebergebnisSeite->isChecked());
    EXPECT_EQ(f.Liveticker->ELivetickerVerband->text(), QStringLiteral("BKV"));
    EXPECT_FALSE(f.Liveticker->ELivetickerWettk->isEnabled());
    EXPECT_FALSE(f.WebsiteLive->BtnUpdateSenden->isEnabled());

    f.Webserver->EFtpHost->setText(QStringLiteral("ftp.neu.de"));
    f.Webserver->EFtpPfad->setText(QStringLiteral("/team"));
    f.Liveticker->ELivetickerVerband->setText(QStringLiteral("anders"));
    f.BtnOkClick();
    EXPECT_EQ(f.result(), int(mrOk));
    EXPECT_EQ(t.FtpHost, QStringLiteral("ftp.neu.de"));
    // The ticker code was not touched in the window and has to come through filling and storing as
    // it was.
    EXPECT_EQ(t.LivetickerUpdate, 4);
    // The association shown for the ticker is taken from the team window; a change typed here is
    // not written to the team's settings.
    EXPECT_EQ(t.Verband, QString());
    EXPECT_EQ(WettkDaten(2).FtpHost, QStringLiteral("ftp.verein.de"));
    // Host and path part ways: the host went into the team's copy above, the path into the
    // program-wide value.
    EXPECT_EQ(::FtpPfad, QStringLiteral("/team"));
    EXPECT_TRUE(team.Geaendert);
    // Reset because team is about to be destroyed and later tests would otherwise open the window
    // in the team scope.
    AktivesFenster = 0;
    ::FtpPfad = pfad;
}
