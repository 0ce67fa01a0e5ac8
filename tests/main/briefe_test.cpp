// The letters as the main window reaches them: "Brief..." without a word processor, the
// placeholder picker typing into the open letter, the club lists' letter button and the
// serial letters of the data list.
#include "app/main/briefdienste.h"
#include "app/main/extrasbefehle.h"
#include "comms/mail/mailwerkzeuge.h"
#include "competitions/common/listendialog.h"
#include "main_fixture.h"
#include "printing/briefe.h"
#include "printing/richtext.h"
#include "printing/lineal.h"
#include "printing/variablenauswahl.h"
#include "foundation/ui/uiumgebung.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

class BriefeHauptfenster : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_befehle = InstallierteBefehle();
        m_adresse = BriefAdresse;
        m_club = AktClub;
        BriefAdresse = TAdresseDef();
        BriefAdresse.Name = QStringLiteral("Maier");
        AktClub = TClubDef();
        AktClub.Tel = QStringLiteral("07141 2233");
        Briefvorlage = m_dir.filePath(QStringLiteral("brief.rvf"));
        Faxvorlage = m_dir.filePath(QStringLiteral("fax.rvf"));
        for (const QString &d : {Briefvorlage, Faxvorlage}) {
            QFile f(d);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<p>Lieber &lt;Adresse.Name&gt;, &lt;Adresse.Name&gt; ruft &lt;Absender.Mobil&gt; an.</p>");
        }
    }
    void TearDown() override
    {
        TRichtext &r = Richtext();
        r.Schliessen = TRichtext::TSchliessen::Keine;
        r.close();
        Variablenauswahl().hide();
        Variablenauswahl().setParent(nullptr, Variablenauswahl().windowFlags());
        Wordapp = false;
        Briefvorlage.clear();
        Faxvorlage.clear();
        BriefAdresse = m_adresse;
        AktClub = m_club;
        // the commands registered here do not reach the tests after this one
        for (const QString &b : InstallierteBefehle())
            if (!m_befehle.contains(b))
                BefehlRegistrieren(b, {});
        HauptfensterTest::TearDown();
    }
    QTemporaryDir m_dir;
    QStringList m_befehle;
    TAdresseDef m_adresse;
    TClubDef m_club;
};

} // namespace

// With a letter open in the editor, the picker opened for a subject edit box or for a mail body
// ("Formularfeld einfügen") puts its placeholder there and leaves the letter as it is.
TEST_F(BriefeHauptfenster, VariablenauswahlSchreibtInsFeldFuerDasSieGeoeffnetWurde)
{
    ScriptedDialogs dialoge;
    TBriefeDienst dienst;
    TPortErsatz ersatz(Briefe, &dienst);
    ExtrasBefehleRegistrieren();
    Main->HauptfensterAktualisieren();
    for (const bool word : {false, true}) {
        SCOPED_TRACE(word ? "Wordapp" : "Editor");
        Wordapp = word;
        Main->Aktionen.at(QStringLiteral("MBrief"))->trigger();
        TRichtext &r = Richtext();
        ASSERT_TRUE(r.isVisible());
        const QString brief = r.Editor->toPlainText();
        QLineEdit betreff(QStringLiteral("Spiel "));
        QTextEdit nachricht;
        TMailWerkzeuge werkzeuge(&nachricht);
        const std::function<void()> oeffnen[] = {[&] { VariablenauswahlFuerEdit(&betreff); },
                                                 [&] { werkzeuge.BtnFormularfeld->click(); }};
        for (const auto &o : oeffnen) {
            Variablenauswahl().hide();
            o();
            TVariablenauswahl &v = Variablenauswahl();
            ASSERT_TRUE(v.isVisible());
            QString fehler;
            ASSERT_TRUE(v.BaumLaden({QStringLiteral("Spiel"), QStringLiteral("\tSpielnr")}, fehler));
            v.TreeVariablen->setCurrentItem(v.TreeVariablen->topLevelItem(0)->child(0));
            v.BtnUebernehmenClick();
        }
        EXPECT_EQ(betreff.text(), QStringLiteral("Spiel <Spielnr>"));
        EXPECT_EQ(nachricht.toPlainText(), QStringLiteral("<Spielnr>"));
        EXPECT_EQ(r.Editor->toPlainText(), brief);
        Variablenauswahl().hide();
        // the letter is untouched: it closes without a question
        r.close();
        EXPECT_FALSE(r.isVisible());
    }
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
}

TEST_F(BriefeHauptfenster, BriefAusDemMenueOhneTextverarbeitung)
{
    ScriptedDialogs dialoge;
    TBriefeDienst dienst;
    TPortErsatz ersatz(Briefe, &dienst);
    ExtrasBefehleRegistrieren();
    Main->HauptfensterAktualisieren();
    ASSERT_TRUE(Main->Aktionen.at(QStringLiteral("MBrief"))->isEnabled());
    Wordapp = true;
    Main->Aktionen.at(QStringLiteral("MBrief"))->trigger();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
    TRichtext &r = Richtext();
    ASSERT_TRUE(r.isVisible());
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Lieber Maier, <Adresse.Name> ruft 07141 2233 an."));
    // the editor shows its ruler above the text
    EXPECT_TRUE(r.Lineal->isVisible());

    // the picker from the menu types into the open letter; the menu entry hides it again
    Main->Aktionen.at(QStringLiteral("MVariablenauswahl"))->trigger();
    TVariablenauswahl &v = Variablenauswahl();
    ASSERT_TRUE(v.isVisible());
    QString fehler;
    ASSERT_TRUE(v.BaumLaden({QStringLiteral("Brief"), QStringLiteral("\tAdresse"), QStringLiteral("\t\tOrt")}, fehler));
    v.TreeVariablen->setCurrentItem(v.TreeVariablen->topLevelItem(0)->child(0)->child(0));
    r.Editor->moveCursor(QTextCursor::End);
    v.BtnUebernehmenClick();
    EXPECT_TRUE(r.Editor->toPlainText().endsWith(QStringLiteral("an.<Adresse.Ort>")));
    Main->Aktionen.at(QStringLiteral("MVariablenauswahl"))->trigger();
    EXPECT_FALSE(v.isVisible());
    // closing the letter closes the picker that typed into it
    Main->Aktionen.at(QStringLiteral("MVariablenauswahl"))->trigger();
    ASSERT_TRUE(v.isVisible());
    dialoge.antworten(mrNein);
    r.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));

    // the fax of the club lists' button goes the same way, on the fax template
    Wordapp = false;
    TBriefschreibenVorlage listen;
    TPortErsatz<decltype(Briefschreiben), IBriefschreiben> listenErsatz(Briefschreiben, &listen);
    Briefschreiben->Schreiben(QStringLiteral("Fax"));
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Fax"));   // filled, nothing written into it yet
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Lieber Maier, <Adresse.Name> ruft <Absender.Mobil> an."));

    // the serial letters open on the data list's ticks (no list shown: none)
    QString titel, hinweis;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        titel = d->windowTitle();
        if (auto *s = qobject_cast<TSeriendruck *>(d))
            hinweis = s->LHinweis1->text();
        return int(mrAbbrechen);
    });
    EXPECT_TRUE(BefehlAusfuehren(QStringLiteral("TSeriendruck")));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(titel, QStringLiteral("Seriendruck"));
    EXPECT_EQ(hinweis, QStringLiteral("Kein Serienbrief soll gedruckt werden !"));
}
