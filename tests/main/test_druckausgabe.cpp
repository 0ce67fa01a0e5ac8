// Printing reached through the main window: the data list's "Drucken..." without a list form,
// the form catalogue "Formulare..." and the preview "Vorschau" of a team game, and a throw list
// from a new team game's window through "Formulardruck...".
#include "app/main/anzeigebefehle.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/extrasbefehle.h"
#include "app/main/mannschaftdienste.h"
#include "app/main/portverdrahtung.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "datenbank_fixture.h"
#include "platform/report/berichtdruck.h"
#include "printing/druckformularfenster.h"
#include "printing/auswahlformular.h"
#include "printing/druckanbindung.h"
#include "club/mannschaftsfenster.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "lanes/results/einzelergebnis.h"
#include "foundation/ui/fensterdispatch.h"
#include "printing/druckvorschau.h"
#include "printing/lldrucken.h"
#include "report/pdfhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Puts printing on a PDF file in a temporary folder and lets a test swap the column layout of the
// main window for its own. The base fixture supplies the database and the window, so its SetUp
// runs first and its TearDown last.
class Druckausgabe : public DatenbankHauptfensterTest {
protected:
    void SetUp() override
    {
        DatenbankHauptfensterTest::SetUp();
        m_alt = AktSpaltenLayout;
    }
    void TearDown() override
    {
        // The list is released while its data set and m_layout still exist, and the global pointer
        // is put back because m_layout dies with the fixture.
        DatenlisteLoesen();
        AktSpaltenLayout = m_alt;
        DatenbankHauptfensterTest::TearDown();
    }
    QAction *aktion(const char *name) { return Main->Aktionen.at(QString::fromLatin1(name)); }
    // Every print goes into the PDF file.
    static void pdfDrucker(const QString &pdf)
    {
        // The path is captured by value because the function stays installed after this helper has
        // returned. Returning true lets the print go on with the printer set up here, so no
        // printer choice is needed.
        BerichtAusgabeSetzen([pdf](QPrinter &p, bool) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
    }
    // Team game 1 as the current slot, printing its throw lists with the shipped form `datei`.
    TWettkDef &wurflistenspiel(const char *datei)
    {
        // Group, kind and file of this row form the link to the slot: the slot below gets the same
        // pair 'Liga' and 'Wurfliste', from which the preview arrives at the file.
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                               " AUSGABEART, DATEI) VALUES ('Liga Wurfliste', 'Liga', 'Wurfliste',"
                                               " 'Drucker', '%1')").arg(QString::fromLatin1(datei)));
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        AktWettkNr = 1;
        w.Formulargruppe = QStringLiteral("Liga");
        w.Formularauswahl = QStringLiteral("Wurfliste");
        // Five throws, which the preview test finds again as five rows.
        w.Wurf1 = 5;
        return w;
    }
    TGridDef *m_alt = nullptr;
    TGridDef m_layout;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Druckausgabe, DatenlisteDruckenOhneListenformularInsPdf)
{
    DatenlisteBefehleRegistrieren();
    // %1 stands twice in the statement, so the first round inserts '001', 'K001' and 'Müller'.
    for (const auto &[n, name] : {std::pair{"001", "Müller"}, {"002", "Schmidt"}, {"003", "Weiß"}})
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME) VALUES ('%1', 'K%1', '%2')")
                                    .arg(QString::fromLatin1(n), QString::fromUtf8(name)));
    db().DataSetAdresse().Oeffnen();
    m_layout.Name = QStringLiteral("Adressen");
    for (int i = 1; i <= 3; ++i)
        m_layout.Wert[i] = 8000 + i;
    AktSpaltenLayout = &m_layout;
    // Captions and fields pair up by position, for instance 'Adressnr.' with NUMMER.
    DatenlisteBinden(db(), db().DataSetAdresse(), {"Adressnr.", "Kurzname", "Name"}, {"NUMMER", "KURZNAME", "NAME"});
    // This folder is never created, so the command finds no list form and has to print from the
    // bound columns.
    FormularDir = m_dir.filePath(QStringLiteral("Formulare"));
    const QString pdf = m_dir.filePath(QStringLiteral("adressen.pdf"));
    pdfDrucker(pdf);
    ScriptedDialogs dialoge;
    aktion("MListeDrucken")->trigger();
    EXPECT_TRUE(dialoge.anfragen().empty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The file's existence is asserted first, so that much is tested even where the tools to read
    // it are not installed.
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    for (const char *n : {"Müller", "Schmidt", "Weiß", "Adressnr."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(n))) << n << text.toStdString();
}

TEST_F(Druckausgabe, FormulareUndVorschauAusDemMenue)
{
    TPortErsatz<decltype(Formulare), IFormulare> ersatz(Formulare, &Formulardienst());
    ExtrasBefehleRegistrieren();
    AnzeigeBefehleRegistrieren();
    TWettkDef &w = wurflistenspiel("Wurfliste.lst");
    // Row 1 of the list refers to player 1; the name itself is kept under the player's number.
    w.Spielerliste[1] = 1;
    w.Spieler[1].Name = QStringLiteral("Kegler");
    Main->HauptfensterAktualisieren();
    QStringList gezeigt;
    int seiten = -1, zeilen = -1;
    // The function takes the place of showing a modal dialog: it notes the class, reads what the
    // dialog holds and hands back a result at once, so nothing waits for input. 0 is
    // QDialog::Rejected.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *v = qobject_cast<TDruckvorschau *>(d)) {
            seiten = v->Seiten();
            zeilen = static_cast<int>(v->Werte().Zeilen.size());
            EXPECT_EQ(v->Formulardatei, QStringLiteral("Wurfliste.lst"));
            EXPECT_EQ(v->Werte().Variablen.value(QStringLiteral("Spieler.Name")), QStringLiteral("Kegler"));
        }
        if (auto *k = qobject_cast<TDruckformularFenster *>(d)) {
            // The dialog is not shown here, so its activation is called by hand before rows and
            // group filter are read.
            k->FormActivate();
            zeilen = k->Modell->rowCount();
            EXPECT_EQ(k->Gruppenfilter, QStringLiteral("Liga"));
        }
        return 0;
    });
    ASSERT_TRUE(aktion("MVorschau")->isEnabled());
    aktion("MVorschau")->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TDruckvorschau")});
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(zeilen, 5);

    ASSERT_TRUE(aktion("MFormulare")->isEnabled());
    aktion("MFormulare")->trigger();
    // The list was not cleared, so the catalogue is the second entry. value(1) yields an empty
    // text if no second dialog came, where an index would run past the end.
    EXPECT_EQ(gezeigt.value(1), QStringLiteral("TDruckformularFenster"));
    // zeilen now counts catalogue rows and no longer the preview's five: the one form inserted
    // above.
    EXPECT_EQ(zeilen, 1);
}

// A slot without form group or kind: the preview asks once for the form (form box only), keeps
// the choice in the slot and shows the report; the next preview asks no more. Cancelled: no preview.
TEST_F(Druckausgabe, VorschauOhneFormularFragtEinmal)
{
    TPortErsatz<decltype(Formulare), IFormulare> ersatz(Formulare, &Formulardienst());
    AnzeigeBefehleRegistrieren();
    TWettkDef &w = wurflistenspiel("Wurfliste.lst");
    w.Spieler[1].Name = QStringLiteral("Kegler");
    w.Spielerliste[1] = 1;
    // The form stays in the catalogue, but the slot no longer names it, which is the case that has
    // to ask.
    w.Formulargruppe.clear();
    w.Formularauswahl.clear();
    Main->HauptfensterAktualisieren();
    QStringList gezeigt;
    bool abbrechen = true, nurFormular = false;
    QString datei;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *a = qobject_cast<TAuswahlFormular *>(d)) {
            // The first run leaves before touching a box, as a user would by cancelling.
            if (abbrechen)
                return static_cast<int>(mrAbbrechen);
            // isHidden tells what was hidden explicitly. isVisible would be false for both in a
            // dialog that is not shown and would prove nothing.
            nurFormular = a->EBtnFormular->isHidden() && a->GBDrucker->isHidden();
            // findText gives -1 for an unknown group, and setCurrentIndex(-1) would clear the
            // choice, so the group is added first.
            if (a->CFormulargruppe->findText(QStringLiteral("Liga")) < 0)
                a->CFormulargruppe->addItem(QStringLiteral("Liga"));
            a->CFormulargruppe->setCurrentIndex(a->CFormulargruppe->findText(QStringLiteral("Liga")));
            a->CFormularart->setCurrentIndex(a->CFormularart->findText(QStringLiteral("Wurfliste")));
            EXPECT_EQ(a->EFormular->currentText(), QStringLiteral("Wurfliste.lst"));
            // The OK handler sets the result, which is passed back as a modal run would have done.
            a->BtnOkClick();
            return a->result();
        }
        if (auto *v = qobject_cast<TDruckvorschau *>(d))
            datei = v->Formulardatei;
        return 0;
    });
    ASSERT_TRUE(aktion("MVorschau")->isEnabled());
    aktion("MVorschau")->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});
    // Cancelling must leave the slot as it was; otherwise the next run would not ask again.
    EXPECT_TRUE(w.Formulargruppe.isEmpty());
    abbrechen = false;
    gezeigt.clear();
    aktion("MVorschau")->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("TAuswahlFormular"), QStringLiteral("TDruckvorschau")}));
    EXPECT_TRUE(nurFormular);
    EXPECT_EQ(w.Formulargruppe, QStringLiteral("Liga"));
    EXPECT_EQ(w.Formularauswahl, QStringLiteral("Wurfliste"));
    EXPECT_EQ(datei, QStringLiteral("Wurfliste.lst"));
    gezeigt.clear();
    aktion("MVorschau")->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TDruckvorschau")});
}

TEST_F(Druckausgabe, VorschauDerWurflisteNenntDenErsetztenSpieler)
{
    TPortErsatz<decltype(Formulare), IFormulare> ersatz(Formulare, &Formulardienst());
    AnzeigeBefehleRegistrieren();
    TWettkDef &w = wurflistenspiel("Spieler.lst");
    // Row 1 holds player 7, and his Ersetzt names number 2. The preview therefore has to take
    // ErsetztName from Spieler[2], though player 2 stands in no row set here.
    w.Spielerliste[1] = 7;
    w.Spieler[2].Name = QStringLiteral("Brandt");
    w.Spieler[7].Name = QStringLiteral("Kegler");
    w.Spieler[7].Ersetzt = 2;
    AktSpielerSlot = 1;
    AktSpielerIndex = 7;
    Main->HauptfensterAktualisieren();
    // Filled inside the hook, because the preview and its values need not outlive the command.
    TBerichtFelder werte;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *v = qobject_cast<TDruckvorschau *>(d))
            werte = v->Werte().Variablen;
        return 0;
    });
    ASSERT_TRUE(aktion("MVorschau")->isEnabled());
    aktion("MVorschau")->trigger();
    EXPECT_EQ(werte.value(QStringLiteral("Spieler.Name")), QStringLiteral("Kegler"));
    EXPECT_EQ(werte.value(QStringLiteral("Spieler.Ersetzt")), QStringLiteral("2"));
    EXPECT_EQ(werte.value(QStringLiteral("Spieler.ErsetztName")), QStringLiteral("Brandt"));
    EXPECT_TRUE(werte.contains(QStringLiteral("Wettkampf.Infofeld14")));
}

// "neues Mannschaftsspiel" from the main menu, then in its window the throw list of a player
// who came in for player 2, and there "Formulardruck..." with the shipped "Spieler.lst" into a
// PDF printer: the page names the player he replaced.
TEST_F(Druckausgabe, NeuesSpielWurflisteDesErsatzspielersInsPdf)
{
    ScriptedDialogs dialoge;
    TWurflistenformularDruck formular;
    TPortErsatz<decltype(Wurflistenformular), IWurflistenformular> ersatz(Wurflistenformular, &formular);
    DruckdiensteAnmelden();
    SpieldatenRegistrieren(nullptr);
    AngemeldeterBenutzer.Angemeldet = true;
    VorwWurf = QStringLiteral("100 Wurf");
    VorwProbe = QStringLiteral("5 Wurf");
    Main->HauptfensterAktualisieren();
    ASSERT_TRUE(aktion("MSpielNeu")->isEnabled());
    aktion("MSpielNeu")->trigger();
    auto *fenster = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    // On failure the last dialog text is printed; letzte() is asked only if there was a dialog.
    ASSERT_TRUE(fenster) << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
    TWettkDef *w = AktWettk();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Art, TWettkArt::Mannschaftsspiel);

    // the substitution as the lanes record it: player 7 came in for player 2 (row 3)
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART,"
                                           " DATEI) VALUES ('Liga Spieler', 'Liga', 'Wurfliste', 'Drucker', 'Spieler.lst')"));
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    w->Formulargruppe = QStringLiteral("Liga");
    w->Wurf1 = 5;
    w->Spielerliste[2] = 2;
    w->Spielerliste[3] = 7;
    w->Spieler[2].Name = QStringLiteral("Brandt");
    w->Spieler[2].Vorname = QStringLiteral("Ute");
    w->Spieler[7].Name = QStringLiteral("Ersatz");
    w->Spieler[7].Vorname = QStringLiteral("Eva");
    w->Spieler[7].Ersetzt = 2;

    const QString pdf = m_dir.filePath(QStringLiteral("wurfliste.pdf"));
    pdfDrucker(pdf);
    QStringList gezeigt;
    // The hook runs nested: MFormulardruckClick opens the form selection from inside the first
    // call. Each call notes its class before going on, so the result window stands ahead of the
    // selection.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *e = qobject_cast<TEinzelergebnis *>(d))
            e->MFormulardruckClick();
        if (auto *a = qobject_cast<TAuswahlFormular *>(d)) {
            a->BtnOkClick();
            return a->result();
        }
        return 0;
    });
    // Selects the row, not the player: row 3 leads to player 7 through Spielerliste.
    fenster->ZeileWaehlen(3);
    fenster->MWurfliste->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("TEinzelergebnis"), QStringLiteral("TAuswahlFormular")}));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0) << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Ersatz"))) << text.toStdString();
    // First name and surname come from player 2, whom the printed player refers to by number
    // alone.
    EXPECT_TRUE(text.contains(QStringLiteral("ersetzt Ute Brandt"))) << text.toStdString();
}

// "Drucker..." of the team window's print menu prints the shipped "Mannschaft.crd" with the
// window's fields as they stand, in the running program's print binding.
TEST_F(Druckausgabe, MannschaftsfensterDrucktDieGezeigteMannschaft)
{
    ScriptedDialogs dialoge;
    // The registration below is program-wide, so the earlier state is kept and put back at the
    // end.
    const quint16 gebaut = GebauteKindarten();
    MannschaftdiensteInstallieren();
    MannschaftRegistrieren(&db());
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    MannschaftFensterZeigen(1);
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    // The texts go into the widgets only and nothing is saved, so finding them on the page shows
    // that the window was the source.
    f->EMannschaft->setText(QStringLiteral("KSV Herrenteam"));
    f->CKlasse->setEditText(QStringLiteral("Kreisliga"));
    f->EName[1]->setText(QStringLiteral("Brandtmann"));
    f->EPassnr[1]->setText(QStringLiteral("4711"));
    const QString pdf = m_dir.filePath(QStringLiteral("mannschaft.pdf"));
    pdfDrucker(pdf);
    // value(0) is null for an empty menu, which the assertion catches.
    QAction *drucker = f->PopupDruck->actions().value(0);
    ASSERT_TRUE(drucker);
    drucker->trigger();
    EXPECT_EQ(LLDrucken().Formularart, QStringLiteral("Mannschaft"));
    EXPECT_EQ(LLDrucken().Titel, QStringLiteral("drucke Mannschaft"));
    // Kind and title remain after printing, but the window pointer must be gone, since the window
    // is deleted next.
    EXPECT_EQ(LLDrucken().Mannschaftsfenster, nullptr);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0) << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
    // Window, factory and ports are cleared away before the checks on the file, as a failed
    // assertion or a skip leaves the function at once.
    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
    Mannschaftsdruck.Setzen(nullptr);
    MannschaftMail.Setzen(nullptr);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    for (const char *wert : {"KSV Herrenteam", "Kreisliga", "Brandtmann", "4711"})
        EXPECT_TRUE(text.contains(QLatin1String(wert))) << wert << "\n" << text.toStdString();
}
