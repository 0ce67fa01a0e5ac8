// Letters, text templates and serial letters: the placeholder rules, the letter fields in the
// opened document, the word-processor stand-in, and a serial print run into a PDF printer.
#include "data/settings/einstellungen.h"
#include "foundation/cp1252.h"
#include "foundation/state.h"
#include "platform/rtf/rtfleser.h"
#include "printing/briefe.h"
#include "printing/faxsenden.h"
#include "printing/platzhalter.h"
#include "printing/richtext.h"
#include "printing/seriendruck.h"
#include "printing/variablenauswahl.h"
#include "printing/wordtext.h"
#include "engine/windows/kleinedialoge.h"
#include "foundation/ui/uiumgebung.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QPrinter>
#include <QSqlField>
#include <gtest/gtest.h>

namespace {

// Expected values call this at run time, because the text depends on the day and on the system's
// locale. A short date may hold slashes, which is why the file name check passes it through
// DateinameWert first.
QString heute() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

// True only when the file opened and every byte was taken. WriteOnly empties a file that is
// already there, and the QFile closes on return, so the editor can open the path right after the
// call.
bool schreiben(const QString &datei, const QByteArray &inhalt)
{
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so a check against
// known content fails in both cases.
QByteArray lesen(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The editor closed without a close step, so the next test starts from a hidden editor.
void editorSchliessen()
{
    TRichtext &r = Richtext();
    // Cleared before close(): a letter or template opened by a test leaves its own step here, and
    // with changed text that step would ask whether to keep it.
    r.Schliessen = TRichtext::TSchliessen::Keine;
    r.close();
}

// The tests share the one editor behind Richtext() and several global settings. The fixture saves
// or clears them around each test and gives each its own temporary folder for templates and
// output.
class Briefe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Address, club and forms folder are copied before they are overwritten, so TearDown can
        // put back exactly what was there.
        m_adresse = BriefAdresse;
        m_club = AktClub;
        BriefAdresse = TAdresseDef();
        BriefAdresse.Adressnr = QStringLiteral("17");
        BriefAdresse.Name = QStringLiteral("Maier");
        // The title stays empty on purpose: a letter must drop the placeholder of an empty field,
        // so "<Adresse.Titel>Ende" becomes "Ende".
        BriefAdresse.Titel = QString();
        AktClub = TClubDef();
        AktClub.Name1 = QStringLiteral("KSV Neudorf");
        // Only the telephone is filled, not the mobile. The word-processor field set then shows
        // this number for <Absender.Mobil> too, which tells it apart from the editor's own set.
        AktClub.Tel = QStringLiteral("07141 2233");
        m_formulare = FormularDir;
        FormularDir = m_dir.path();
    }
    void TearDown() override
    {
        // The editor closes first, while the folder and the settings of the test are still in
        // place.
        editorSchliessen();
        // The save dialog functions set by the tests capture their local variables by reference.
        // Those are gone by now, so the function must not stay installed.
        RichtextSpeicherdialogSetzen(nullptr);
        BriefAdresse = m_adresse;
        AktClub = m_club;
        FormularDir = m_formulare;
        // These three are reset to fixed values instead of being restored, so each following test
        // starts without a word processor and without a template.
        Wordapp = false;
        Serienbrief.clear();
        Briefvorlage.clear();
    }
    // Only builds the path; nothing is created. The folder and its files go when the fixture
    // object is destroyed, after TearDown.
    QString datei(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
    TAdresseDef m_adresse;
    TClubDef m_club;
    QString m_formulare;
};

} // namespace

// Two rules side by side: one function replaces every occurrence of one placeholder, the other
// takes a list of values and replaces just the first occurrence of each.
TEST(Platzhalter, TextDateinameUndBetreff)
{
    // text templates: every occurrence; an empty value removes it
    EXPECT_EQ(PlatzhalterAlleErsetzen(QStringLiteral("<Ort>;<Ort>\n<Ort>x"), QStringLiteral("<Ort>"), QStringLiteral("Au")),
              QStringLiteral("Au;Au\nAux"));
    // The comparison is case-sensitive: <Ort> goes, <ort> stays.
    EXPECT_EQ(PlatzhalterAlleErsetzen(QStringLiteral("a<Ort>b<ort>"), QStringLiteral("<Ort>"), QString()), QStringLiteral("ab<ort>"));

    // file names and subjects: the first occurrence of each, in the list's order
    const QList<TPlatzhalterWert> werte = {{QStringLiteral("<Tag>"), QStringLiteral("05")},
                                           {QStringLiteral("<Wettkampf>"), QStringLiteral("Kreis/Pokal")},
                                           {QStringLiteral("<Datum>"), heute()}};
    // The second <Tag> stays although its value is known, since each list entry is used once.
    EXPECT_EQ(PlatzhalterErsteErsetzen(QStringLiteral("<Tag>-<Tag>"), werte, TErsetzungsziel::Dateiname), QStringLiteral("05-<Tag>"));
    EXPECT_EQ(PlatzhalterErsteErsetzen(QStringLiteral("<Wettkampf>_<Datum>"), werte, TErsetzungsziel::Dateiname),
              QStringLiteral("Kreis_Pokal_") + DateinameWert(heute()));
    // The target decides about the value: "Kreis/Pokal" keeps its slash in a subject, while the
    // file name above turned it into "Kreis_Pokal".
    EXPECT_EQ(PlatzhalterErsteErsetzen(QStringLiteral("Ergebnis <Wettkampf>"), werte, TErsetzungsziel::Betreff),
              QStringLiteral("Ergebnis Kreis/Pokal"));
    EXPECT_TRUE(PlatzhalterErsteErsetzen(QString(), werte, TErsetzungsziel::Dateiname).isEmpty());

    // Eleven characters become an underscore here: the nine that Windows forbids in file names,
    // the TAB and the control character 1. The dot, the blank and the umlaut stay.
    EXPECT_EQ(DateinameWert(QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk\x01l.m ö")), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l.m ö"));
}

TEST(Platzhalter, BriefFelderImDokument)
{
    // This test runs without the fixture, so it saves the two globals itself and puts them back at
    // the end.
    TAdresseDef a = BriefAdresse;
    TClubDef c = AktClub;
    BriefAdresse = TAdresseDef();
    BriefAdresse.Name = QStringLiteral("Maier");
    AktClub = TClubDef();
    AktClub.Tel = QStringLiteral("07141 2233");
    // The name stands twice to show that only the first is filled. The first name is empty, so its
    // brackets end up as "[]".
    const QString vorlage = QStringLiteral("<Datum> <Adresse.Name>/<Adresse.Name> [<Adresse.Vorname>] <Absender.Mobil> <Absender.Tel> "
                                           "<Absender.Steuernr> <Absender.IBAN>");
    // The two field sets differ in one place: with true, the empty mobile falls back to the
    // telephone number; with false, <Absender.Mobil> is not replaced. The tax number and IBAN
    // placeholders stay as text in both.
    struct {
        bool word;
        QString erwartet;
    } faelle[] = {
        {true, heute() + QStringLiteral(" Maier/<Adresse.Name> [] 07141 2233 07141 2233 <Absender.Steuernr> <Absender.IBAN>")},
        {false, heute() + QStringLiteral(" Maier/<Adresse.Name> [] <Absender.Mobil> 07141 2233 <Absender.Steuernr> <Absender.IBAN>")},
    };
    for (const auto &f : faelle) {
        QTextDocument d;
        // Each case needs a fresh document, because the replacement changes the document itself
        // and would leave nothing for the second case.
        d.setPlainText(vorlage);
        DokumentBriefFelderErsetzen(d, f.word);
        EXPECT_EQ(d.toPlainText(), f.erwartet) << f.word;
    }
    BriefAdresse = a;
    AktClub = c;
}

TEST(Variablenauswahl, MitgelieferteDateiGibtNurGueltigePlatzhalter)
{
    // The picker reads its file from Programmordner in FormCreate, so the folder is switched just
    // for that call. The same is done for the faulty file further down.
    const QString vorher = Programmordner;
    Programmordner = QStringLiteral(VARIABLENAUSWAHL_ORDNER);
    ScriptedDialogs dialoge;
    TVariablenauswahl v;
    v.FormCreate();
    Programmordner = vorher;
    // A faulty line would have brought up a message, so no request means the file was read to its
    // end.
    EXPECT_EQ(dialoge.anfragen().size(), 0u);

    // One or more parts joined by single dots, without blanks or inner angle brackets.
    // "<Gruppe.U18/U14>" fits, as a slash is allowed; "<Adresse..Name>" would not.
    const QRegularExpression form(QStringLiteral("^<[^<>.\\s]+(\\.[^<>.\\s]+)*>$"));
    QSet<QString> platzhalter;
    for (QTreeWidgetItemIterator it(v.TreeVariablen); *it; ++it) {
        // Only leaves below a heading stand for a placeholder. Nodes with children are just steps
        // on the path, and a top-level entry without children is a bare heading.
        if ((*it)->childCount() > 0 || !(*it)->parent())
            continue;
        // PlatzhalterBilden works on the current item, so each leaf has to be made current before
        // the call.
        v.TreeVariablen->setCurrentItem(*it);
        const QString p = v.PlatzhalterBilden();
        EXPECT_TRUE(form.match(p).hasMatch()) << p.toStdString();
        platzhalter.insert(p);
    }
    // Samples from one to four parts, so a branch lost while loading or a wrongly joined path
    // shows up even though every built text has the right form.
    for (const char *p : {"<Datum>", "<Adresse.Name>", "<Absender.Mobil>", "<Absender.BIC>", "<Adresse.Mailname>",
                          "<Gruppe.U18/U14>", "<Heimmannschaft.Spieler3.Ersatzspieler1.AbWurf>",
                          "<Gastmannschaft.Ersatzspieler2.Ersetzt.Wurf>", "<Heimmannschaft.Ersatzspieler1.Ersetzt>",
                          "<Heimmannschaft.Spieler6.Ersatzspieler.Gesamt>", "<Gastmannschaft.Spieler8.Satz4.Gesamt>"})
        EXPECT_TRUE(platzhalter.contains(QString::fromUtf8(p))) << p;

    // a line two levels deeper stops the loading with a message; what came before stays
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Variablenauswahl.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "Kopf" has depth 0 and "Datum" depth 1. "Tief" jumps to depth 3, where 2 is the deepest that
    // could follow. "Tag" would be valid again but comes after the stop.
    f.write("Kopf\r\n\tDatum\r\n\t\t\tTief\r\n\tTag\r\n");
    f.close();
    Programmordner = dir.path();
    TVariablenauswahl fehlerhaft;
    fehlerhaft.FormCreate();
    Programmordner = vorher;
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Fehler in Variablenauswahl.txt: Ebene 3 bei \"Tief\" !"));
    ASSERT_EQ(fehlerhaft.TreeVariablen->topLevelItemCount(), 1);
    // The one child is "Datum". A second one would mean that loading went on to "Tag" after the
    // error.
    EXPECT_EQ(fehlerhaft.TreeVariablen->topLevelItem(0)->childCount(), 1);

    // blanks and TABs count alike: two blanks and TAB + blank are both depth 2
    QString fehler;
    // Loading again replaces the tree filled above, so item 0 is this "Kopf". "A" has depth 1, and
    // "B" and "C" both hang below it.
    ASSERT_TRUE(v.BaumLaden({QStringLiteral("Kopf"), QStringLiteral(" A"), QStringLiteral("  B"), QStringLiteral("\t C")}, fehler));
    const QTreeWidgetItem *a = v.TreeVariablen->topLevelItem(0)->child(0);
    ASSERT_EQ(a->childCount(), 2);
    EXPECT_EQ(a->child(1)->text(0), QStringLiteral("C"));
}

TEST_F(Briefe, WordOhneTextverarbeitungSchreibtImEditor)
{
    ScriptedDialogs dialoge;
    const QString vorlage = datei("brief.rvf");
    // The placeholders are written as entities, because the HTML reader would take a bare
    // <Adresse.Name> for a tag and drop it. The first one is bold, so the replacement also has to
    // work inside formatted text.
    ASSERT_TRUE(schreiben(vorlage, "<html><body><p>An <b>&lt;Adresse.Name&gt;</b>, &lt;Adresse.Name&gt;</p>"
                                   "<p>Tel. &lt;Absender.Mobil&gt; &lt;Adresse.Titel&gt;Ende</p></body></html>"));
    Wordapp = true;
    BriefSchreiben(vorlage, QStringLiteral("Brief"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
    TRichtext &r = Richtext();
    ASSERT_TRUE(r.isVisible());
    EXPECT_EQ(r.windowTitle().left(5), QStringLiteral("Brief"));
    // The letter opens in the editor but is filled with the word-processor set: the mobile
    // placeholder shows the telephone number, the second name placeholder stays, and the empty
    // title vanishes.
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("An Maier, <Adresse.Name>\nTel. 07141 2233 Ende"));
    EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Vorlage);

    // one document at a time: a second opening gives false without a word
    EXPECT_FALSE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Fax")));
    // Still the one message about the missing word processor; the refused opening added none.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);

    // keeping a letter written into asks for a name: the template stays as it was
    r.Editor->moveCursor(QTextCursor::End);
    // Typing marks the document as changed, which makes closing ask whether to keep it.
    r.Editor->insertPlainText(QStringLiteral(" Gruß"));
    const QByteArray alt = lesen(vorlage);
    // The name comes back without a suffix. The editor adds ".rvf", as the file read back below
    // shows.
    RichtextSpeicherdialogSetzen([&](const QString &, const QString &, const QString &) { return datei("maier"); });
    // Answers are queued before the call that asks, since close() puts its question and saves
    // before it returns.
    dialoge.antworten(mrJa);
    r.close();
    EXPECT_EQ(lesen(vorlage), alt);
    // A second editor reads the saved file, so the text checked comes from disk and not from what
    // the shared editor still holds.
    TRichtext wieder;
    wieder.TextOeffnen(datei("maier.rvf"), QString());
    EXPECT_TRUE(wieder.Editor->toPlainText().startsWith(QStringLiteral("An Maier, ")));

    // the built-in editor's set leaves the sender's mobile as it stands
    Wordapp = false;
    BriefSchreiben(vorlage, QStringLiteral("Brief"));
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("An Maier, <Adresse.Name>\nTel. <Absender.Mobil> Ende"));
    // The count has not moved: with Wordapp off, the missing word processor is not reported.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
}

// An export template is edited as plain text: Windows-1252 with CRLF on disk, simple line ends in
// the editor. Its placeholders are kept, as they are filled only when exporting.
TEST_F(Briefe, ExportvorlageAlsText)
{
    ScriptedDialogs dialoge;
    const QString vorlage = datei("export.csv");
    ASSERT_TRUE(schreiben(vorlage, cp1252::encode(QStringLiteral("Name;Ort\r\nMüller;<Spielort>\r\n"))));
    QLineEdit ziel;
    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Exportvorlage")));
    TRichtext &r = Richtext();
    r.Ziel = &ziel;
    // Each CRLF reads as one line end, and the last one leaves an empty line at the bottom of the
    // text.
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Name;Ort\nMüller;<Spielort>\n"));
    // unchanged: closes without a question
    r.close();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);

    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Exportvorlage")));
    // Set again for the second opening, so the name of the saved file has a field to go to.
    r.Ziel = &ziel;
    QString ordner, filter;
    RichtextSpeicherdialogSetzen([&](const QString &, const QString &o, const QString &f) {
        ordner = o;
        filter = f;
        return datei("neu");
    });
    // The cursor goes to the empty last line, so the inserted text becomes the third line of the
    // file.
    r.Editor->moveCursor(QTextCursor::End);
    r.Editor->insertPlainText(QStringLiteral("Weiß;<Bahnanlage>"));
    dialoge.antworten(mrJa);
    r.close();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
    // The dialog is given the full path of the open template as its starting place, not just the
    // folder.
    EXPECT_EQ(ordner, vorlage);
    EXPECT_EQ(filter, QStringLiteral("csv-Datei (*.csv);;Textdatei (*.txt)"));
    // The name chosen was "neu" without a suffix; the csv suffix is added before the path goes to
    // the target field.
    EXPECT_EQ(ziel.text(), datei("neu.csv"));
    // The line ends are CRLF again and the umlauts single bytes. No line end is added after the
    // last line, because none was typed.
    EXPECT_EQ(lesen(datei("neu.csv")), cp1252::encode(QStringLiteral("Name;Ort\r\nMüller;<Spielort>\r\nWeiß;<Bahnanlage>")));
}

// The picker shown for a template in place of the word processor floats above it, gives the
// template the focus when it closes, and gets its earlier parent back when the template closes.
TEST_F(Briefe, VariablenauswahlBeiDerVorlageUndZurueck)
{
    ScriptedDialogs dialoge;
    const QString vorlage = datei("export.csv");
    ASSERT_TRUE(schreiben(vorlage, QByteArray("Name;<Spielort>\r\n")));
    QWidget vorher;
    TVariablenauswahl &v = Variablenauswahl();
    // The flags are passed along because setParent() with the parent alone would clear the window
    // flags and turn the picker into an embedded child.
    v.setParent(&vorher, v.windowFlags());
    QLineEdit feld;
    // A field is set as target so that the check below can see the picker let go of it when it is
    // shown for a template.
    v.ZielEdit = &feld;
    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Exportvorlage")));
    TRichtext &r = Richtext();
    v.VorlageZeigen(&r);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.parentWidget(), &r);
    EXPECT_EQ(v.ZielEdit, nullptr);

    // shown again while visible: the parent kept is still the earlier one
    v.VorlageZeigen(nullptr);
    // Had this call stored the current parent as the earlier one, closing the template would leave
    // the picker under the editor and not under "vorher".
    EXPECT_EQ(v.parentWidget(), &r);

    r.close();
    EXPECT_FALSE(r.isVisible());
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.parentWidget(), &vorher);

    // "Schließen" of the picker hands the focus to the template
    ASSERT_TRUE(Wordtext().WordOeffnen(vorlage, QStringLiteral("Exportvorlage")));
    v.VorlageZeigen(&r);
    v.BtnSchliessen->click();
    EXPECT_FALSE(v.isVisible());
    // The window system activates a window with a delay, so the loop lets events run for up to 50
    // times 20 ms, one second in all, and ends early once the template is active.
    for (int i = 0; i < 50 && QApplication::activeWindow() != &r; ++i)
        QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &r);
    r.close();
    // The picker is shared and outlives this test. Left as a child of the local widget, it would
    // be deleted together with it.
    v.setParent(nullptr, v.windowFlags());
}

TEST_F(Briefe, MailtextWirdRtf)
{
    ScriptedDialogs dialoge;
    ASSERT_TRUE(Wordtext().WordOeffnen(QString(), QStringLiteral("Mailtext")));
    Wordtext().MailtextSchliessen();
    TRichtext &r = Richtext();
    QLineEdit ziel;
    r.Ziel = &ziel;
    r.Editor->setHtml(QStringLiteral("<p>Hallo <b>&lt;Adresse.Vorname&gt;</b></p>"));
    // Setting the whole content of a QTextEdit leaves the document marked as unchanged. The flag
    // is set by hand to stand for typed text, otherwise there would be nothing to ask about on
    // closing.
    r.Editor->document()->setModified(true);
    RichtextSpeicherdialogSetzen([&](const QString &, const QString &, const QString &f) {
        EXPECT_EQ(f, QStringLiteral("Mailtext (*.rtf)"));
        return datei("mail");
    });
    dialoge.antworten(mrJa);
    r.close();
    EXPECT_EQ(ziel.text(), datei("mail.rtf"));
    // RTF files begin with this group, so the text was converted and not written as HTML or plain
    // text.
    EXPECT_TRUE(lesen(datei("mail.rtf")).startsWith("{\\rtf"));
    // and opens again with its text
    ASSERT_TRUE(Wordtext().WordOeffnen(datei("mail.rtf"), QStringLiteral("Mailtext")));
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Hallo <Adresse.Vorname>"));
}

namespace {

// Ten addresses, three of them ticked.
class TZehnAdressen : public ISerienbriefListe {
public:
    // Collects the rows in the order in which the print run focuses them.
    QList<int> Fokus;
    int Anzahl() override { return 10; }
    // Rows count from 0. The gaps between 1, 4 and 8 show that unticked rows are passed over and
    // not printed.
    bool Markiert(int z) override { return z == 1 || z == 4 || z == 8; }
    QSqlRecord Satz(int z) override
    {
        QSqlRecord r;
        for (const char *f : {"NUMMER", "NAME", "ORT"}) {
            QSqlField feld(QString::fromLatin1(f));
            r.append(feld);
        }
        // The number differs from the row, 104 for row 4, so a mix-up of the two shows in the hint
        // and on the page.
        r.setValue(0, 100 + z);
        r.setValue(1, QStringLiteral("Name%1").arg(z));
        r.setValue(2, QStringLiteral("Ort"));
        return r;
    }
    void Fokussieren(int z) override { Fokus << z; }
};

// Text of a PDF, one entry per page, read with the pdftotext program. If that cannot be started or
// takes longer than 20 seconds, the list is empty and the page count checks fail.
QStringList pdfSeiten(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so six pages split into seven pieces. Only the
    // empty last piece is dropped; a blank page in the middle still counts.
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

} // namespace

TEST_F(Briefe, SeriendruckInDenPdfDrucker)
{
    ScriptedDialogs dialoge;
    Briefvorlage = datei("serie.rvf");   // "Serienbrief" is empty: the letter template is used
    ASSERT_TRUE(schreiben(Briefvorlage, "<p>Brief an &lt;Adresse.Name&gt; &lt;Adresse.Name&gt; Nr &lt;Adresse.Adressnr&gt;</p>"));
    TZehnAdressen liste;
    TSeriendruck d(liste);
    d.Drucker->setOutputFormat(QPrinter::PdfFormat);
    d.Drucker->setOutputFileName(datei("serie.pdf"));
    d.FormActivate();
    EXPECT_EQ(d.LHinweis1->text(), QStringLiteral("3 Serienbriefe sollen gedruckt werden !"));
    d.EKopien->setValue(2);
    // With sorting off, both copies of a letter follow each other, which gives the page order 1,
    // 1, 4, 4, 8, 8 checked below.
    d.CBSortieren->setChecked(false);
    d.BtnOkClick();
    EXPECT_FALSE(d.BtnOk->isEnabled());
    ASSERT_TRUE(d.TimerPrint->isActive());
    EXPECT_EQ(d.TimerPrint->interval(), 500);

    QList<int> fortschritt;
    QStringList hinweise;
    // The tick is called directly, so the test need not wait 500 ms for each letter. The limit of
    // ten keeps a run that does not stop from hanging the test.
    for (int i = 0; i < 10 && d.TimerPrint->isActive(); ++i) {
        d.TimerPrintTimer();
        // Three ticks print one letter each and leave the timer running. The fourth finds no
        // further address and stops it, so it adds no entry.
        if (d.TimerPrint->isActive()) {
            fortschritt << d.ProgressBar->value();
            hinweise << d.LHinweis2->text();
        }
    }
    // Letters done out of three, rounded: 1 of 3 gives 33, 2 of 3 gives 67, 3 of 3 gives 100.
    EXPECT_EQ(fortschritt, (QList<int>{33, 67, 100}));
    EXPECT_EQ(hinweise, (QStringList{"Adressnummer 101 wird gedruckt", "Adressnummer 104 wird gedruckt",
                                     "Adressnummer 108 wird gedruckt"}));
    // Each ticked row is focused once, however many copies are printed.
    EXPECT_EQ(liste.Fokus, (QList<int>{1, 4, 8}));
    EXPECT_FALSE(d.TimerPrint->isActive());
    // the visible document keeps its placeholders
    EXPECT_TRUE(Richtext().Editor->toPlainText().contains(QStringLiteral("<Adresse.Name> <Adresse.Name>")));

    const QStringList seiten = pdfSeiten(datei("serie.pdf"));
    ASSERT_EQ(seiten.size(), 6);
    const int nummern[] = {1, 1, 4, 4, 8, 8};
    for (int s = 0; s < 6; ++s) {
        const QString name = QStringLiteral("Name%1").arg(nummern[s]);
        EXPECT_EQ(seiten[s].count(name), 1) << s;
        // For row 4 the page must read "Brief an Name4 <Adresse.Name> Nr 104": the first name
        // placeholder filled, the second left, and the number taken from the NUMMER field.
        EXPECT_TRUE(seiten[s].contains(QStringLiteral("Brief an ") + name + QStringLiteral(" <Adresse.Name> Nr 10%1").arg(nummern[s])))
            << seiten[s].toStdString();
    }
}

TEST_F(Briefe, SeriendruckOhneVorlageUndAbbruch)
{
    ScriptedDialogs dialoge;
    TZehnAdressen liste;
    TSeriendruck d(liste);
    d.Drucker->setOutputFormat(QPrinter::PdfFormat);
    d.Drucker->setOutputFileName(datei("nichts.pdf"));
    // The path is valid but no such file exists. The run must then not start and must leave no PDF
    // behind.
    Briefvorlage = datei("fehlt.rvf");
    d.FormActivate();
    d.BtnOkClick();
    EXPECT_FALSE(d.TimerPrint->isActive());
    EXPECT_FALSE(d.BtnOk->isEnabled());
    EXPECT_FALSE(QFile::exists(datei("nichts.pdf")));

    // cancelled after the first letter: the next tick ends the run
    Serienbrief = datei("serie.rvf");
    // "Serienbrief" now names a file and goes before "Briefvorlage", which still points to the
    // missing one.
    ASSERT_TRUE(schreiben(Serienbrief, "<p>&lt;Adresse.Name&gt;</p>"));
    d.Drucker->setOutputFileName(datei("abbruch.pdf"));
    d.FormActivate();
    d.BtnOkClick();
    d.TimerPrintTimer();
    d.BtnAbbrechenClick();
    d.TimerPrintTimer();
    EXPECT_FALSE(d.TimerPrint->isActive());
    // The tick after the cancel prints nothing, so one of the three letters is counted.
    EXPECT_EQ(d.Gedruckt(), 1);
    // The PDF can be read, so the print job was properly ended by the cancelled run.
    EXPECT_EQ(pdfSeiten(datei("abbruch.pdf")).size(), 1);
}

TEST(Infotext, RtfHinUndZurueck)
{
    QByteArray text = "{\\rtf1\\ansi Alter Text}";
    QString gesehen;
    // Takes the place of showing a modal dialog: the function gets the finished dialog, acts as
    // the user and returns the result code. The cast holds because InfotextBearbeiten opens a
    // TInfotext.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *t = static_cast<TInfotext *>(d);
        gesehen = d->windowTitle() + QLatin1Char('|') + t->REInfotext->toPlainText();
        t->REInfotext->setPlainText(QStringLiteral("Neuer Text ä"));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(InfotextBearbeiten(QStringLiteral("Mitgliederinfo"), text));
    EXPECT_EQ(gesehen, QStringLiteral("Mitgliederinfo|Alter Text"));
    EXPECT_TRUE(text.startsWith("{\\rtf"));
    QTextDocument d;
    // The new text is read back through the RTF reader, because the exact RTF commands do not
    // matter, only the text and its umlaut.
    ASSERT_TRUE(RtfLesen(text, d).ok);
    EXPECT_EQ(d.toPlainText(), QStringLiteral("Neuer Text ä"));

    // cancelled: the text stays
    ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Rejected); });
    const QByteArray vorher = text;
    EXPECT_FALSE(InfotextBearbeiten(QStringLiteral("Mitgliederinfo"), text));
    EXPECT_EQ(text, vorher);
    // The function is global, so it is taken out again before other tests open dialogs.
    ModalAusfuehrenSetzen(nullptr);
}

TEST(FaxSenden, FelderUndTexte)
{
    TFaxSenden f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fax senden ?"));
    // The limits apply while typing and also to text set by code, since QLineEdit cuts longer text
    // to its maximum length.
    EXPECT_EQ(f.EFax->maxLength(), 20);
    EXPECT_EQ(f.EAbsender->maxLength(), 50);
    EXPECT_EQ(f.EDeckblatt->maxLength(), 100);
    EXPECT_EQ(f.EAbsender->toolTip(), QStringLiteral("Faxempfänger eintragen"));
    EXPECT_EQ(f.BtnOk->toolTip(), QStringLiteral("Änderungen speichern"));
}
