// The services of the team game windows in the main window: the output menus that the main
// window's "Drucken", "Vorschau" and "Druckformular" buttons carry (each item reaches its routine
// or channel, the preview prints the game into a PDF, cover sheet and mail text open in the
// editor) and the league import of the "Import" button.
#include "app/main/portverdrahtung.h"
#include "app/main/spielausgabedienst.h"
#include "competitions/teamgame/ligawebimport.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielausgabe.h"
#include "competitions/teamgame/spielbericht.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/db/datenbank.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "spieldienste_fixture.h"
#include "platform/report/berichtdruck.h"
#include "printing/druckanbindung.h"
#include "printing/druckvorschau.h"
#include "printing/auswahlformular.h"
#include "printing/wettkampfausgabe.h"
#include "printing/richtext.h"
#include "report/pdfhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/desktopoeffner.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Recording double for the output port. Its three logging methods append to a list shared with
// other doubles, so one comparison covers the routine or channel reached as well as the order of
// calls across ports.
class TAusgabeAufzeichnung : public IWettkampfausgabe {
public:
    explicit TAusgabeAufzeichnung(QStringList &log) : m_log(log) {}
    void Ausgabe(const QString &routine, TWettkDef &) override { m_log << QStringLiteral("Ausgabe ") + routine; }
    void MailElternSetzen(QWidget *fenster) override
    {
        // The log entry only says that a mail parent was set; the pointer is kept as well so that
        // a test can check it is the window whose menu was used.
        Eltern = fenster;
        m_log << QStringLiteral("Eltern");
    }
    void Formular(TWettkDef &, const QString &kanal) override { m_log << QStringLiteral("Formular ") + kanal; }
    void ImportfelderZeigen(const QString &) override {}
    QWidget *Eltern = nullptr;

private:
    QStringList &m_log;
};

// Recording double for the forms port. Group, form kind and channel are joined into one entry, so
// a single string such as "Vorschau Liga/Spielbericht/Pdf" checks all three arguments.
class TFormulareAufzeichnung : public IFormulare {
public:
    explicit TFormulareAufzeichnung(QStringList &log) : m_log(log) {}
    void FormulareZeigen(const QString &) override {}
    void Vorschau(const QString &gruppe, const QString &art, const QString &kanal) override
    {
        m_log << QStringLiteral("Vorschau %1/%2/%3").arg(gruppe, art, kanal);
    }

private:
    QStringList &m_log;
};

// Derives from TLivewebFehlt so that only the sending of the report has to be written here; the
// rest of the port keeps what that class does.
class TLivewebAufzeichnung : public TLivewebFehlt {
public:
    explicit TLivewebAufzeichnung(QStringList &log) : m_log(log) {}
    void WebberichtSenden(TWettkDef &) override { m_log << QStringLiteral("Webbericht"); }

private:
    QStringList &m_log;
};

// A league game of `Anzahl` players a team: "Vorname<i>", "Name<i>", "P<i>" (guest "G…").
class TLigaspiel : public ILigawebDaten, public ILigawebBibliothek {
public:
    // Returned by SpielCount as the number of players a team. The player methods number them from
    // 0, so 6 stands for the indexes 0 to 5.
    int Anzahl = 6;
    bool Geladen = true;
    // The object is library and game data in one and hands out itself. It lives on the test's
    // stack, so the pointer must not be deleted by whoever receives it. With Geladen false the
    // null pointer stands for a library that could not be loaded.
    ILigawebDaten *Laden() override { return Geladen ? this : nullptr; }
    int SpielNr() override { return 412; }
    int SpieltagNr() override { return 7; }
    int SpielCount() override { return Anzahl; }
    QString Mannschaft(bool heim) override { return heim ? QStringLiteral("Ligaheim") : QStringLiteral("Ligagast"); }
    QString Vorname(bool heim, int i) override { return praefix(heim) + QStringLiteral("Vorname%1").arg(i); }
    QString Nachname(bool heim, int i) override { return praefix(heim) + QStringLiteral("Name%1").arg(i); }
    QString Passnummer(bool heim, int i) override { return praefix(heim) + QStringLiteral("P%1").arg(i); }

private:
    // Only guest players get the "G", which keeps the two teams apart in the checks:
    // Passnummer(false, 2) gives "GP2", Passnummer(true, 2) gives "P2".
    static QString praefix(bool heim) { return heim ? QString() : QStringLiteral("G"); }
};

} // namespace

// Runs the real output service between the windows' menus and recording doubles. Each entry of the
// table is triggered in both team game windows, and the log must hold exactly the expected calls
// in their order.
TEST_F(Spielausgabemenue, JederEintragErreichtSeineRoutineOderSeinenKanal)
{
    // Declared before the doubles because they keep a reference to it; locals are destroyed in
    // reverse order, so the list outlives them.
    QStringList log;
    TAusgabeAufzeichnung ausgabe(log);
    TFormulareAufzeichnung formulare(log);
    TLivewebAufzeichnung web(log);
    TSpielausgabeDienst dienst;
    // The port replacements come after the objects they point to. They are therefore destroyed
    // first, and no replacement outlives its double.
    TPortErsatz e1(Wettkampfausgabe, &ausgabe);
    TPortErsatz e2(Formulare, &formulare);
    TPortErsatz e3(Liveweb, &web);
    TPortErsatz e4(Spielausgabe, &dienst);
    struct TFall {
        const char *Knopf, *Name;
        QStringList Erwartet;
    };
    // The mail entries expect two log lines, since the parent window has to be set before the mail
    // routine runs. The preview entries carry the form group and form kind that the fixture gave
    // the game, followed by the channel.
    const TFall faelle[] = {
        {"BtnDrucker", "MDrucker", {"Ausgabe WettkampfDrucken"}},
        {"BtnDrucker", "MFax", {"Ausgabe WettkampfFaxen"}},
        {"BtnDrucker", "MPdf", {"Ausgabe WettkampfPdf"}},
        {"BtnDrucker", "MEmail", {"Eltern", "Ausgabe WettkampfEmailJpg"}},
        {"BtnDrucker", "MEmailPdf", {"Eltern", "Ausgabe WettkampfEmailPdf"}},
        {"BtnDrucker", "MEmailXls", {"Eltern", "Ausgabe WettkampfEmailXls"}},
        {"BtnDrucker", "MWebbericht", {"Webbericht"}},
        {"BtnVorschau", "MVorschauDrucker", {"Vorschau Liga/Spielbericht/Drucker"}},
        {"BtnVorschau", "MVorschauPdf", {"Vorschau Liga/Spielbericht/Pdf"}},
        {"BtnVorschau", "MVorschauEmail", {"Vorschau Liga/Spielbericht/eMail mit Jpg"}},
        {"BtnVorschau", "MVorschauEmailXls", {"Vorschau Liga/Spielbericht/eMail mit xls"}},
        {"BtnVorschau", "MVorschauWebbericht", {"Vorschau Liga/Spielbericht/Webbericht"}},
        {"BtnFormular", "MFormularFax", {"Formular Fax"}},
        {"BtnFormular", "MFormularEmail", {"Formular eMail mit Jpg"}},
        {"BtnFormular", "MFormularEmailPdf", {"Formular eMail mit Pdf"}},
    };
    ScriptedDialogs dialoge;
    for (TFensterArt art : {faSpieldaten, faSpielbericht}) {
        TKindFensterBasis *f = fenster(art);
        ASSERT_TRUE(f) << art;
        // The main window's button must carry the popup of the window just opened. Otherwise the
        // lookups by name below could find the entries of another window.
        EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnDrucker"))->menu(), f->PopupDruck);
        for (const TFall &fall : faelle) {
            // The same 15 entries run once for each window, so a failure message needs both the
            // entry and the window to be traceable.
            SCOPED_TRACE(std::string(fall.Name) + (art == faSpieldaten ? " Spieldaten" : " Spielbericht"));
            QAction *a = eintrag(fall.Knopf, fall.Name);
            ASSERT_TRUE(a);
            // Log and parent are emptied before each trigger, so that the result of the previous
            // entry cannot satisfy the check of this one.
            log.clear();
            ausgabe.Eltern = nullptr;
            a->trigger();
            EXPECT_EQ(log, fall.Erwartet);
            if (log.contains(QStringLiteral("Eltern")))
                EXPECT_EQ(ausgabe.Eltern, f);
        }
        // cover sheet and mail text in the form menu: the team game window only
        EXPECT_EQ(eintrag("BtnFormular", "Deckblatt1") != nullptr, art == faSpieldaten);
        // The lookup gives null when the menu has no such entry. Comparing with nullptr turns this
        // into a yes or no, which has to be yes for faSpieldaten and no for faSpielbericht.
        EXPECT_EQ(eintrag("BtnFormular", "Mailtext1") != nullptr, art == faSpieldaten);
    }
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(Spielausgabemenue, DoppelklickAufDenSpielleiterSendetDenBerichtAnIhn)
{
    QStringList log;
    TAusgabeAufzeichnung ausgabe(log);
    TSpielausgabeDienst dienst;
    TPortErsatz e1(Wettkampfausgabe, &ausgabe);
    TPortErsatz e2(Spielausgabe, &dienst);
    auto *f = dynamic_cast<TSpieldaten *>(fenster(faSpieldaten));
    ASSERT_TRUE(f);
    // The event is built by hand and sent straight to the label, so no pointer has to be moved.
    // sendEvent returns only after the event was handled, which is why the log can be compared
    // right after it.
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->LSpielleiter, &doppel);
    EXPECT_EQ(log, (QStringList{"Eltern", "Ausgabe WettkampfEmailXlsSpielleiter"}));
    EXPECT_EQ(ausgabe.Eltern, f);
}

// "Vorschau" ▸ "Drucker..." with the shipped game report form, printed from the preview into a
// PDF printer.
TEST_F(Spielausgabemenue, VorschauDruckeDasSpielMitBeidenMannschaftenInsPdf)
{
    TSpielausgabeDienst dienst;
    TPortErsatz e1(Spielausgabe, &dienst);
    TPortErsatz<decltype(Formulare), IFormulare> e2(Formulare, &Formulardienst());
    DruckdiensteAnmelden();
    // The record has to match what the preview asks for: group "Liga" and kind "Spielbericht" come
    // from the fixture's game, channel "Drucker" from the menu entry.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART,"
                                           " DATEI) VALUES ('Liga Bericht', 'Liga', 'Spielbericht', 'Drucker',"
                                           " 'Spielbericht.crd')"));
    // The form record names a bare file, so the form directory must point to the shipped forms
    // before the preview is opened.
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    const QString pdf = m_dir.filePath(QStringLiteral("spiel.pdf"));
    // Takes the place of the printer choice and turns the printer into a PDF file. The path is
    // captured by value, so the stored function does not depend on the local variable.
    BerichtAusgabeSetzen([pdf](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    QStringList gezeigt;
    // Takes the place of the modal run, so nothing waits for a user. Every dialog is logged by
    // class name, but only the preview is operated; an unexpected dialog thus shows up in the
    // comparison below.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *v = qobject_cast<TDruckvorschau *>(d))
            v->DruckenClick();
        return 0;
    });
    ScriptedDialogs dialoge;
    ASSERT_TRUE(fenster(faSpieldaten));
    QAction *a = eintrag("BtnVorschau", "MVorschauDrucker");
    ASSERT_TRUE(a);
    a->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TDruckvorschau")});
    ASSERT_TRUE(QFileInfo::exists(pdf)) << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
    // The file itself has been checked by now. Only the look at its text needs the external PDF
    // tools, so without them the test is skipped at this point and not failed.
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Heimkegler - Gastkegler"))) << text.toStdString();
}


// "Drucken" > "Pdf..." of the team game window: the game report saved as a PDF where the save
// dialog says, then opened on the desktop; it names both teams.
TEST_F(Spielausgabemenue, PdfDesSpielberichtsMitBeidenMannschaften)
{
    TSpielausgabeDienst dienst;
    TPortErsatz e1(Spielausgabe, &dienst);
    TPortErsatz<decltype(Wettkampfausgabe), IWettkampfausgabe> e2(Wettkampfausgabe, &Wettkampfausgabedienst());
    TPortErsatz<decltype(Formulare), IFormulare> e3(Formulare, &Formulardienst());
    DruckdiensteAnmelden();
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART,"
                                           " DATEI) VALUES ('Liga Pdf', 'Liga', 'Spielbericht', 'Pdf',"
                                           " 'Spielbericht.crd')"));
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    const QString pdf = m_dir.filePath(QStringLiteral("spiel.pdf"));
    // Answers the save dialog with the fixed path, whatever it is given. The function is taken out
    // again after the trigger so that later tests do not inherit it.
    WettkampfSpeicherwahlSetzen([pdf](const QString &, const QString &, const QString &) { return pdf; });
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *a = qobject_cast<TAuswahlFormular *>(d);
        if (!a)
            return 0;
        // Confirms the form selection and passes on the dialog's own result, which BtnOkClick has
        // to set because no modal loop runs. Any other dialog gets 0.
        a->BtnOkClick();
        return a->result();
    });
    // Has to exist before the entry is triggered, because the check below reads from it which
    // files were opened on the desktop.
    TDesktopOeffner oeffner;
    ScriptedDialogs dialoge;
    ASSERT_TRUE(fenster(faSpieldaten));
    QAction *a = eintrag("BtnDrucker", "MPdf");
    ASSERT_TRUE(a);
    a->trigger();
    WettkampfSpeicherwahlSetzen(nullptr);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
    EXPECT_EQ(oeffner.Dateien, QStringList{pdf});
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Heimkegler")) && text.contains(QStringLiteral("Gastkegler"))) << text.toStdString();
}

TEST(Editordatei, NurEineVorhandeneRvfDateiWirdGeladen)
{
    QTemporaryDir dir;
    // These three files really exist, so the refusal of "c.doc" can only come from its name.
    // "fehlt.rvf" is never created and must be refused although its extension fits; "b.RVF" shows
    // that upper case is accepted.
    for (const char *n : {"a.rvf", "b.RVF", "c.doc"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::pair<const char *, bool> faelle[] = {{"a.rvf", true}, {"b.RVF", true}, {"c.doc", false}, {"fehlt.rvf", false}};
    for (const auto &[name, geladen] : faelle) {
        const QString datei = dir.filePath(QString::fromLatin1(name));
        // An accepted path comes back unchanged, a refused one as an empty string. QString
        // compares null and empty strings as equal, so either form passes.
        EXPECT_EQ(EditordateiWaehlen(datei), geladen ? datei : QString()) << name;
    }
    EXPECT_EQ(EditordateiWaehlen(QString()), QString());
}

// The fax recipient's ".doc" cover sheet opens an empty built-in document; without a mail
// recipient the mail text is empty; with the word-processor setting only the game report
// window's mail text goes the word module's way.
TEST_F(Spielausgabemenue, DeckblattUndMailtextImEditor)
{
    TSpielausgabeDienst dienst;
    TPortErsatz e1(Spielausgabe, &dienst);
    const QString doc = m_dir.filePath(QStringLiteral("deckblatt.doc"));
    {
        QFile f(doc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file has content, so an editor that is empty afterwards shows that the ".doc" was
        // not loaded, and not merely that it was blank.
        f.write("kein Text");
    }
    // The cover sheet hangs on the fax address. It is found because the game's FaxAn below holds
    // the same name as ADRESSE in this record.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FAXADRESSE (ADRESSE, FAXNR, DECKBLATT) VALUES ('Verband', '0123', '%1')")
                                .arg(doc));
    WettkDaten(1).FaxAn = QStringLiteral("Verband");
    ScriptedDialogs dialoge;
    ASSERT_TRUE(fenster(faSpieldaten));
    TRichtext &r = Richtext();
    // Marker text: the editor can only be empty after the trigger if the entry really replaced the
    // document.
    r.Editor->setPlainText(QStringLiteral("alt"));
    eintrag("BtnDrucker", "MDeckblatt")->trigger();
    EXPECT_TRUE(r.isVisible());
    EXPECT_TRUE(r.windowTitle().startsWith(QStringLiteral("Deckblatt"))) << r.windowTitle().toStdString();
    EXPECT_TRUE(r.Editor->toPlainText().isEmpty());
    EXPECT_FALSE(r.WordDokument);

    // The marker is set again because both entries use the same editor window, which the cover
    // sheet has just emptied.
    r.Editor->setPlainText(QStringLiteral("alt"));
    eintrag("BtnFormular", "Mailtext1")->trigger();
    EXPECT_TRUE(r.windowTitle().startsWith(QStringLiteral("Mailtext"))) << r.windowTitle().toStdString();
    EXPECT_TRUE(r.Editor->toPlainText().isEmpty());
    EXPECT_TRUE(dialoge.anfragen().empty());

    // Switches the word-processor setting on for the rest of the test; the fixture puts the former
    // value back in TearDown.
    Wordapp = true;
    eintrag("BtnDrucker", "MMailtext")->trigger();
    EXPECT_FALSE(r.WordDokument);
    EXPECT_TRUE(dialoge.anfragen().empty());
    // Showing the report window changes the menu behind the button. The same entry name below
    // therefore belongs to another window than in the trigger before.
    ASSERT_TRUE(fenster(faSpielbericht));
    eintrag("BtnDrucker", "MMailtext")->trigger();
    EXPECT_TRUE(r.WordDokument);
    ASSERT_FALSE(dialoge.anfragen().empty());
    // The notice proves that the word module was really called. The assertion before it makes sure
    // there is a last request to read.
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
}

// "Import" ▸ league: without the library a notice and nothing changes; a game of 6 players
// fills home rows 1-6 and guest rows 11-16, a player known by his pass number is completed
// from the addresses.
TEST_F(Spielausgabemenue, LigawebImportFuelltSpielUndZeilen)
{
    TLigaspiel liga;
    // The first run has no game data, so the notice and the untouched game can be checked before
    // the same entry is triggered with data.
    liga.Geladen = false;
    TLigawebImportDienst import;
    TPortErsatz e1(LigawebBibliothek, &liga);
    TPortErsatz e2(LigawebImport, &import);
    // "GP2" is the pass number of the guest player with index 2. He goes to row 11 + 2 = 13, where
    // the address names must replace those of the library.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, NAME, VORNAME, PASSNR)"
                                           " VALUES ('7', 'Adressname', 'Adressvorname', 'GP2')"));
    // Switched on before the window is opened, as the visibility of its import entry is checked
    // right after. The fixture switches it off again.
    LigawebVerwenden = true;
    ScriptedDialogs dialoge;
    auto *f = dynamic_cast<TSpieldaten *>(fenster(faSpieldaten));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->MImportLigaweb->isVisible());
    TWettkDef &w = WettkDaten(1);
    f->MImportLigaweb->trigger();
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Ligaweb ist nicht aktiv !"));
    EXPECT_EQ(w.Spielnummer, QString());
    EXPECT_EQ(SpielMannschaft(w, 1).Name, QStringLiteral("Heimkegler"));

    liga.Geladen = true;
    f->MImportLigaweb->trigger();
    // Still the one notice of the first run, so the successful import asked and reported nothing.
    EXPECT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(w.Spielnummer, QStringLiteral("412"));
    EXPECT_EQ(w.Spieltag, QStringLiteral("7"));
    EXPECT_EQ(w.SpielerJeMannschaft, 6);
    EXPECT_EQ(f->EHeim->text(), QStringLiteral("Ligaheim"));
    EXPECT_EQ(f->EGast->text(), QStringLiteral("Ligagast"));
    // The library counts players from 0, the rows start at 1 and 11. Index 0 fills rows 1 and 11,
    // index 5 fills rows 6 and 16.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.ListenSpieler(i + 1)->Name, QStringLiteral("Name%1").arg(i));
        EXPECT_EQ(w.ListenSpieler(i + 1)->Passnr, QStringLiteral("P%1").arg(i));
        // Guest index 2 is left out because his row 13 holds the address names, which are checked
        // after the loop.
        if (i != 2)
            EXPECT_EQ(w.ListenSpieler(i + 11)->Vorname, QStringLiteral("GVorname%1").arg(i));
    }
    EXPECT_EQ(w.ListenSpieler(13)->Name, QStringLiteral("Adressname"));
    EXPECT_EQ(w.ListenSpieler(13)->Vorname, QStringLiteral("Adressvorname"));
    EXPECT_EQ(w.ListenSpieler(13)->Spielername.text(), QStringLiteral("Adressvorname Adressname"));
    // Rows 7 and 17 are the first ones behind each team. A missing record and one without a name
    // both count as unfilled.
    EXPECT_TRUE(w.ListenSpieler(7) == nullptr || w.ListenSpieler(7)->Name.isEmpty());
    EXPECT_TRUE(w.ListenSpieler(17) == nullptr || w.ListenSpieler(17)->Name.isEmpty());
}

// "Webbericht...": the game's upload account is the web options' account when the report is sent.
TEST_F(Spielausgabemenue, WebberichtUebernimmtDasKontoDesSpiels)
{
    // Copies the web options while the report is being sent. Looking at them after the trigger
    // would not show which values were valid at that moment.
    struct TKonto : TLivewebFehlt {
        QStringList Gesehen;
        void WebberichtSenden(TWettkDef &) override
        {
            Gesehen = {FtpHost, QString::number(FtpPort), FtpBenutzer, FtpPasswort, WebberichtPfad, WebberichtDatei,
                       QString::number(WebberichtArt)};
        }
    } web;
    TSpielausgabeDienst dienst;
    TPortErsatz e1(Liveweb, &web);
    TPortErsatz e2(Spielausgabe, &dienst);
    // The web options are global, so they are saved here and written back at the end. The order of
    // this list fixes the indexes used there: 1 and 6 are numbers kept as text.
    const QStringList vorher{FtpHost, QString::number(FtpPort), FtpBenutzer, FtpPasswort, WebberichtPfad, WebberichtDatei,
                             QString::number(WebberichtArt)};
    TWettkDef &w = WettkDaten(1);
    w.FtpHost = QStringLiteral("ftp.example.org");
    w.FtpPort = 2121;
    w.FtpBenutzer = QStringLiteral("verein");
    w.FtpPasswort = QStringLiteral("geheim");
    w.WebberichtPfad = QStringLiteral("/berichte");
    w.WebberichtDatei = QStringLiteral("spiel");
    w.WebberichtArt = 2;
    ASSERT_TRUE(fenster(faSpieldaten));
    eintrag("BtnDrucker", "MWebbericht")->trigger();
    EXPECT_EQ(web.Gesehen, (QStringList{"ftp.example.org", "2121", "verein", "geheim", "/berichte", "spiel", "2"}));
    FtpHost = vorher[0];
    FtpPort = vorher[1].toInt();
    FtpBenutzer = vorher[2];
    FtpPasswort = vorher[3];
    WebberichtPfad = vorher[4];
    WebberichtDatei = vorher[5];
    WebberichtArt = vorher[6].toInt();
}

