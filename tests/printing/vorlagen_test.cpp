/*
 * Drives the variable picker, the rich-text editor and its ruler without a user and reads the
 * widgets and written files back. Scripted answers and replaceable hooks take the place of message
 * boxes, the save dialog and the page set-up. A template's path runs from a tree node to a
 * placeholder, into the editor's text, through the question asked on closing, to a file whose name
 * lands in a line edit or in the serial letter setting. The hooks are global, so an answer or hook
 * has to be in place before the action that needs it, and a test that installs a hook passes
 * nullptr before it ends.
 */
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "printing/druckanbindung.h"
#include "printing/richtext.h"
#include "printing/lineal.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/variablenauswahl.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QAction>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QImage>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Searches the whole tree and returns the first exact match, or nullptr if there is none. Without
// MatchRecursive only top-level nodes would be compared, and a node such as "Volle" would never be
// found.
QTreeWidgetItem *finden(QTreeWidget *t, const QString &text)
{
    const auto l = t->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
}

// Each leading blank or tab counts as one level, in any mixture: "\t \tVolle" has three, so it
// hangs below "  Ersatzspieler1" (two), " Heimmannschaft" (one) and "Mannschaft" (none).
const QStringList Baum = {QStringLiteral("Allgemein"), QStringLiteral("\tDatum"), QStringLiteral("Mannschaft"),
                          QStringLiteral(" Heimmannschaft"), QStringLiteral("  Ersatzspieler1"),
                          QStringLiteral("\t \tVolle"), QStringLiteral(" Gastmannschaft")};

} // namespace

TEST(Variablenauswahl, PlatzhalterAusDemBaumInsZielfeld)
{
    TVariablenauswahl v;
    QString fehler;
    ASSERT_TRUE(v.BaumLaden(Baum, fehler));
    QLineEdit ziel(QStringLiteral("Spiel__"));
    // Position 6 lies between the two underscores of "Spiel__", so the expected "Spiel_<Datum>_"
    // tells an insertion at the caret from one at either end.
    ziel.setCursorPosition(6);
    v.ZielEdit = &ziel;

    // A leaf yields its path joined by dots, without the top-level heading: "Volle" gives
    // Heimmannschaft.Ersatzspieler1.Volle. Nodes with children yield an empty text.
    // "Gastmannschaft" has no children in this tree and therefore counts as a leaf.
    const struct {
        const char *knoten, *platzhalter;
    } faelle[] = {{"Datum", "<Datum>"}, {"Volle", "<Heimmannschaft.Ersatzspieler1.Volle>"}, {"Heimmannschaft", ""},
                  {"Allgemein", ""}, {"Gastmannschaft", "<Gastmannschaft>"}};
    for (const auto &f : faelle) {
        v.TreeVariablen->setCurrentItem(finden(v.TreeVariablen, QString::fromUtf8(f.knoten)));
        EXPECT_EQ(v.PlatzhalterBilden(), QString::fromUtf8(f.platzhalter)) << f.knoten;
    }
    v.TreeVariablen->setCurrentItem(finden(v.TreeVariablen, QStringLiteral("Datum")));
    v.BtnUebernehmenClick();
    EXPECT_EQ(ziel.text(), QStringLiteral("Spiel_<Datum>_"));
    // a heading and an inner node put nothing in, and keep the selection
    ziel.selectAll();
    // The whole text is selected, and inserting even an empty string would delete a selection. The
    // unchanged field thus shows that no insertion took place at all.
    for (const char *k : {"Allgemein", "Heimmannschaft"}) {
        v.TreeVariablen->setCurrentItem(finden(v.TreeVariablen, QString::fromUtf8(k)));
        v.BtnUebernehmenClick();
        EXPECT_EQ(ziel.text(), QStringLiteral("Spiel_<Datum>_"));
    }
    // a field map takes the identifier form first
    QString bezeichner;
    // ZielEdit is still set at this point, so the check on the untouched field shows that the
    // callback has precedence. It receives the path without the angle brackets.
    v.ZielTabelle = [&](const QString &b) { bezeichner = b; };
    v.TreeVariablen->setCurrentItem(finden(v.TreeVariablen, QStringLiteral("Volle")));
    v.BtnUebernehmenClick();
    EXPECT_EQ(bezeichner, QStringLiteral("Heimmannschaft.Ersatzspieler1.Volle"));
    EXPECT_EQ(ziel.text(), QStringLiteral("Spiel_<Datum>_"));
}

TEST(Variablenauswahl, ZuTiefeZeileBeendetDasLaden)
{
    TVariablenauswahl v;
    QString fehler;
    // " A" is on level 1 and "   B" on level 3, so level 2 is skipped and loading stops there.
    // Nodes read before the faulty row remain in the tree; " C" is not read any more, although its
    // own level would fit.
    EXPECT_FALSE(v.BaumLaden({QStringLiteral("Kopf"), QStringLiteral(" A"), QStringLiteral("   B"), QStringLiteral(" C")}, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Ebene 3")));
    EXPECT_TRUE(fehler.contains(QStringLiteral("\"B\"")));
    EXPECT_NE(finden(v.TreeVariablen, QStringLiteral("A")), nullptr);
    EXPECT_EQ(finden(v.TreeVariablen, QStringLiteral("C")), nullptr);
}

TEST(Richtext, VorlageUebernehmenSpeichertUeberDenDialog)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    QString gefragt;
    // Takes the place of the file dialog and returns a name without an extension; the editor has
    // to add ".rvf". The recorded title also serves as a flag: while `gefragt` is empty, no save
    // dialog was asked for.
    RichtextSpeicherdialogSetzen([&](const QString &titel, const QString &, const QString &filter) {
        gefragt = titel + QLatin1Char('|') + filter;
        return dir.filePath(QStringLiteral("brief"));
    });
    TRichtext r;
    QLineEdit ziel;
    r.TextOeffnen(QString(), QStringLiteral("Vorlage"));
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Vorlage"));
    // Schliessen selects what closing does with the text, and Ziel is the line edit that receives
    // the file name. Both are set after TextOeffnen, here and when the file is opened again below.
    r.Schliessen = TRichtext::TSchliessen::Vorlage;
    r.Ziel = &ziel;
    r.Editor->setPlainText(QStringLiteral("Sehr geehrte "));
    r.Editor->moveCursor(QTextCursor::End);
    r.PlatzhalterEinfuegen(QStringLiteral("<Adresse.Name>"));

    // no: nothing saved
    dialoge.antworten(mrNein);
    r.close();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
    EXPECT_TRUE(ziel.text().isEmpty());
    EXPECT_TRUE(gefragt.isEmpty());

    // yes with an empty target: the save dialog names the file, the target receives it
    dialoge.antworten(mrJa);
    // Answering no hid the window but kept the text, so the same editor can be shown again and
    // closed with the other answer.
    r.show();
    r.close();
    EXPECT_EQ(gefragt, QStringLiteral("Vorlage speichern|RichView (*.rvf)"));
    const QString datei = dir.filePath(QStringLiteral("brief.rvf"));
    EXPECT_EQ(ziel.text(), datei);

    // opened again from the target, it shows the text; yes now writes there without a dialog
    gefragt.clear();
    r.TextOeffnen(datei, QStringLiteral("Vorlage"));
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Sehr geehrte <Adresse.Name>"));
    r.Schliessen = TRichtext::TSchliessen::Vorlage;
    r.Ziel = &ziel;
    // The text has to change here, because an unmodified document closes without asking and
    // nothing would be written.
    r.Editor->append(QStringLiteral("Gruß"));
    dialoge.antworten(mrJa);
    r.close();
    EXPECT_TRUE(gefragt.isEmpty());
    TRichtext wieder;
    // A second editor reads the file from disk, so the check cannot be met by text that is merely
    // still held in `r`.
    wieder.TextOeffnen(datei, QString());
    EXPECT_TRUE(wieder.Editor->toPlainText().endsWith(QStringLiteral("Gruß")));

    // other kinds of file open an empty document
    QFile txt(dir.filePath(QStringLiteral("x.txt")));
    ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
    txt.write("Text");
    txt.close();
    // `wieder` still shows the letter at this point. An empty result therefore means that the old
    // text was removed and the content of the .txt was not taken over.
    wieder.TextOeffnen(txt.fileName(), QStringLiteral("Vorlage"));
    EXPECT_TRUE(wieder.Editor->toPlainText().isEmpty());
    // The hook refers to local variables of this test and must be gone before they are, otherwise
    // a later save would call into a dead stack frame.
    RichtextSpeicherdialogSetzen(nullptr);
}

TEST(Richtext, SerienbriefOhneZielfeldGehtInDieEinstellung)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    RichtextSpeicherdialogSetzen([&](const QString &, const QString &, const QString &) {
        return dir.filePath(QStringLiteral("serie.rvf"));
    });
    QString gespeichert;
    SerienbriefEinstellungSetzen([&](const QString &d) { gespeichert = d; });
    TRichtext r;
    r.TextOeffnen(QString(), QStringLiteral("Serienbrief"));
    r.Schliessen = TRichtext::TSchliessen::Serienbrief;
    {
        // The field dies at the end of this block while the editor still has it as its target.
        // Closing must notice this and hand the file name to the setting instead of writing to a
        // destroyed widget.
        QLineEdit feld;
        r.Ziel = &feld;
    }   // the options dialog closed before the editor
    dialoge.antworten(mrJa);
    r.close();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Serienbrief übernehmen ?"));
    EXPECT_EQ(gespeichert, dir.filePath(QStringLiteral("serie.rvf")));
    EXPECT_EQ(Serienbrief, gespeichert);
    SerienbriefEinstellungSetzen(nullptr);
    RichtextSpeicherdialogSetzen(nullptr);
    // Closing also stored the name in the global Serienbrief; it is emptied so that a later test
    // does not start with this path.
    Serienbrief.clear();
}

TEST(Richtext, VorlageBearbeitenNachArt)
{
    ScriptedDialogs dialoge;
    QLineEdit feld(QStringLiteral("fehlt.rvf"));
    // no word processor: said so, then the same file in the editor with the serial letter's close step
    VorlageBearbeiten(&feld, true, true);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Word ist nicht installiert !"));
    // Richtext() hands out one shared editor: the reference taken here also shows the effects of
    // the second VorlageBearbeiten call below.
    TRichtext &r = Richtext();
    EXPECT_FALSE(r.isHidden());
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Serienbrief"));
    EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Serienbrief);
    EXPECT_EQ(r.Ziel.data(), &feld);
    // unchanged, it closes without a question
    r.close();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
    EXPECT_TRUE(r.isHidden());
    VorlageBearbeiten(&feld, false, false);
    EXPECT_FALSE(r.isHidden());
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Vorlage"));
    EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Vorlage);
    EXPECT_EQ(r.Ziel.data(), &feld);
    // `feld` ends with this test but the shared editor does not, so it is left hidden and without
    // a closing step.
    r.Schliessen = TRichtext::TSchliessen::Keine;
    r.close();
}

TEST(Richtext, LinksBeimTippenUndSchriftfelder)
{
    TRichtext r;
    r.TextOeffnen(QString(), QStringLiteral("Vorlage"));
    const struct {
        Qt::Key taste;
        bool link;
    } faelle[] = {{Qt::Key_Space, true}, {Qt::Key_Tab, true}, {Qt::Key_Return, true},
                  {Qt::Key_Comma, true}, {Qt::Key_Semicolon, true}, {Qt::Key_X, false}};
    for (const auto &f : faelle) {
        r.Editor->clear();
        // insertPlainText bypasses the key handling, so the address is still plain text until the
        // key arrives. Keys that end a word turn it into a link; "x" merely lengthens the word.
        r.Editor->insertPlainText(QStringLiteral("siehe www.kegeln.de"));
        QTest::keyClick(r.Editor, f.taste);
        QTextCursor c(r.Editor->document());
        // "siehe " takes positions 0 to 5 and the address starts at 6, so 10 to 11 is the "k" of
        // "kegeln", well inside the link.
        c.setPosition(10);
        c.setPosition(11, QTextCursor::KeepAnchor);
        EXPECT_EQ(c.charFormat().anchorHref(), f.link ? QStringLiteral("http://www.kegeln.de") : QString()) << f.taste;
        // the typed character after the link is no part of it
        r.Editor->insertPlainText(QStringLiteral("a"));
        EXPECT_FALSE(r.Editor->textCursor().charFormat().isAnchor()) << f.taste;
    }

    // the link target is read and written; an empty one removes the link
    ScriptedDialogs dialoge;
    r.Editor->clear();
    r.Editor->insertPlainText(QStringLiteral("Verein Startseite"));
    // The caret stands behind "Startseite" and nothing is selected. "Verein " is 7 characters
    // long, so the position 9 to 10 checked afterwards is a letter inside that second word.
    dialoge.antworten(mrOk, QStringLiteral("https://ksv.example"));
    EXPECT_TRUE(r.LinkBearbeiten());
    QTextCursor w(r.Editor->document());
    w.setPosition(9);
    w.setPosition(10, QTextCursor::KeepAnchor);
    EXPECT_EQ(w.charFormat().anchorHref(), QStringLiteral("https://ksv.example"));
    dialoge.antworten(mrOk, QString());
    EXPECT_TRUE(r.LinkBearbeiten());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Linkziel:"));
    w.setPosition(9);
    w.setPosition(10, QTextCursor::KeepAnchor);
    EXPECT_FALSE(w.charFormat().isAnchor());

    // a font not in the list and a size that is no number beep and change nothing
    r.Editor->clear();
    // Pieptoene counts the refusals: two after the unknown font and the word instead of a number,
    // and still two after the valid size 14.
    EXPECT_FALSE(r.SchriftUebernehmen(QStringLiteral("Gibt es nicht")));
    EXPECT_FALSE(r.GroesseUebernehmen(QStringLiteral("zwölf")));
    EXPECT_EQ(r.Pieptoene, 2);
    EXPECT_TRUE(r.GroesseUebernehmen(QStringLiteral("14")));
    EXPECT_EQ(r.Editor->currentCharFormat().fontPointSize(), 14);
    EXPECT_EQ(r.Pieptoene, 2);

    // an HTML text is not saved through "Speichern"
    EXPECT_TRUE(r.ASpeichern->isEnabled());
    // The second argument is more than a window title: with "HTML-Text" both save actions are
    // switched off.
    r.TextOeffnen(QString(), QStringLiteral("HTML-Text"));
    EXPECT_FALSE(r.ASpeichern->isEnabled());
    EXPECT_FALSE(r.ASpeichernUnter->isEnabled());
}

TEST(Richtext, TabelleUndBild)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    TRichtext r;
    r.TextOeffnen(QString(), QStringLiteral("Vorlage"));
    // Rows come first, then columns. The caret must end up inside the new table, since
    // currentTable() returns null anywhere else.
    r.TabelleEinfuegen(3, 2);
    QTextTable *t = r.Editor->textCursor().currentTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 2);

    // Leaves the table cell, so that the picture goes behind the table and not into it.
    r.Editor->moveCursor(QTextCursor::End);
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString bild = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(img.save(bild));
    EXPECT_TRUE(r.BildEinfuegen(bild));
    EXPECT_TRUE(r.Editor->toHtml().contains(QStringLiteral("logo.png")));
    EXPECT_FALSE(r.BildEinfuegen(dir.filePath(QStringLiteral("fehlt.png"))));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Bild kann nicht gelesen werden !"));
}

// The ruler follows the page set-up (millimetres / 10) and sets the indents of the paragraph at
// the caret when a marker is dragged; the other paragraphs keep theirs.
TEST(Richtext, LinealRaenderUndEinzuege)
{
    ScriptedDialogs dialoge;
    TRichtext r;
    r.TextOeffnen(QString(), QStringLiteral("Vorlage"));
    // Answers the page set-up in place of the user. The margins are left, top, right, bottom in
    // millimetres, so 30 and 15 must reach the ruler as 3.0 and 1.5. Other dialogs are rejected.
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *s = qobject_cast<QPageSetupDialog *>(d);
        if (!s)
            return int(QDialog::Rejected);
        s->printer()->setPageMargins(QMarginsF(30, 10, 15, 10), QPageLayout::Millimeter);
        return int(QDialog::Accepted);
    });
    for (QAction *a : r.findChildren<QAction *>())
        if (a->text() == QStringLiteral("Seite einrichten..."))
            a->trigger();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_DOUBLE_EQ(r.Lineal->RandLinks(), 3.0);
    EXPECT_DOUBLE_EQ(r.Lineal->RandRechts(), 1.5);

    struct TFall {
        TLineal::TMarke marke;
        int weg;   // pixels to the right
        double links, einzug, rechts;
    };
    // One pixel of movement is one unit of margin. Dragging the left marker by 40 gives margin 40
    // and first-line indent -40, and 40 - 40 = 0 keeps the first line in place. The right marker
    // moves left by 50, which makes a right margin of 50.
    const TFall faelle[] = {
        {TLineal::TMarke::Links, 40, 40, -40, 0},      // the first line stays where it was
        {TLineal::TMarke::Erstzeile, 30, 0, 30, 0},
        {TLineal::TMarke::Rechts, -50, 0, 0, 50},
    };
    for (const TFall &f : faelle) {
        r.Editor->setPlainText(QStringLiteral("Absatz eins\nAbsatz zwei"));
        r.Editor->moveCursor(QTextCursor::Start);
        const int x = r.Lineal->MarkeX(f.marke);
        // The first-line marker is gripped at the upper edge of the ruler, the other two near the
        // lower one. MarkeBei confirms the grip before the drag starts.
        const int y = f.marke == TLineal::TMarke::Erstzeile ? 1 : r.Lineal->height() - 2;
        ASSERT_EQ(r.Lineal->MarkeBei(QPoint(x, y)), f.marke);
        // No move event is sent between press and release, so the position of the release alone
        // has to carry the new indent.
        QTest::mousePress(r.Lineal, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(r.Lineal, Qt::LeftButton, {}, QPoint(x + f.weg, y));
        const QTextBlockFormat erste = r.Editor->document()->firstBlock().blockFormat();
        const QTextBlockFormat zweite = r.Editor->document()->lastBlock().blockFormat();
        EXPECT_DOUBLE_EQ(erste.leftMargin(), f.links) << int(f.marke);
        EXPECT_DOUBLE_EQ(erste.textIndent(), f.einzug) << int(f.marke);
        EXPECT_DOUBLE_EQ(erste.rightMargin(), f.rechts) << int(f.marke);
        EXPECT_DOUBLE_EQ(zweite.leftMargin() + zweite.textIndent() + zweite.rightMargin(), 0.0) << int(f.marke);
        EXPECT_EQ(r.Lineal->MarkeX(f.marke), x + f.weg) << int(f.marke);
    }
}
