// Editing templates: a text template (.csv, .txt) in the program's editor with the placeholder
// picker typing into it and kept as Windows-1252 text; a spreadsheet template on the desktop
// with the placeholders on the clipboard; an RTF mail text shown and kept as RTF.
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "printing/druckanbindung.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"
#include "printing/vorlagenfuellen.h"
#include "support/desktopoeffner.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString &datei, const QByteArray &inhalt)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

TEST(Textvorlagen, ImEigenenEditorMitDerPlatzhalterauswahl)
{
    for (const bool word : {false, true}) {
        SCOPED_TRACE(word ? "Wordapp" : "Editor");
        ScriptedDialogs dialoge;
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("liste.csv"));
        schreiben(datei, "Name;Gr\xfc\xdf" "e\r\n<Datum>;\r\n");
        const QString altFormulare = FormularDir;
        FormularDir = dir.path();
        Wordapp = word;
        TDesktopOeffner oeffner;
        VorlageBearbeiten(datei);
        Wordapp = false;
        TRichtext *r = RichtextOffen();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(oeffner.Dateien.isEmpty());   // not handed to the desktop
        EXPECT_EQ(r->Editor->toPlainText(), QStringLiteral("Name;Grüße\n<Datum>;\n"));
        EXPECT_EQ(r->Schliessen, TRichtext::TSchliessen::Exportvorlage);
        // the word-processor setting says first that there is none
        EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), word ? 1 : 0);

        // the picker types into the template
        TVariablenauswahl *v = VariablenauswahlOffen();
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->ZielZwischenablage);
        QString fehler;
        ASSERT_TRUE(v->BaumLaden({QStringLiteral("Allgemein"), QStringLiteral(" Wettkampf")}, fehler));
        v->TreeVariablen->setCurrentItem(v->TreeVariablen->topLevelItem(0)->child(0));
        r->Editor->moveCursor(QTextCursor::End);
        v->BtnUebernehmenClick();
        delete v;   // the next use reads the program's tree again

        // kept as text under the chosen name, lines ended by CR LF
        QString vorschlag;
        const QString ziel = dir.filePath(QStringLiteral("neu.csv"));
        RichtextSpeicherdialogSetzen([&](const QString &, const QString &v, const QString &) {
            vorschlag = v;
            return ziel;
        });
        dialoge.antworten(mrJa);
        r->close();
        RichtextSpeicherdialogSetzen(nullptr);
        FormularDir = altFormulare;
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
        EXPECT_EQ(vorschlag, datei);   // the template's own name in the forms folder
        EXPECT_EQ(lesen(ziel), QByteArray("Name;Gr\xfc\xdf" "e\r\n<Datum>;\r\n<Wettkampf>"));
        EXPECT_EQ(lesen(datei), QByteArray("Name;Gr\xfc\xdf" "e\r\n<Datum>;\r\n"));
    }
}

TEST(Textvorlagen, TabellenvorlageAufDemDesktop)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("bericht.xlsx"));
    schreiben(datei, "PK");
    TDesktopOeffner oeffner;
    VorlageBearbeiten(datei);
    EXPECT_EQ(oeffner.Dateien, QStringList{datei});
    TVariablenauswahl *v = VariablenauswahlOffen();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->ZielZwischenablage);
    v->close();
}

// The mail text of an address-book entry: an RTF file is shown and, kept, written as RTF again
// (not as the editor's own document under the RTF name).
TEST(Textvorlagen, MailtextAlsRtfBleibtRtf)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("gruss.rtf"));
    schreiben(datei, "{\\rtf1\\ansi Hallo Verein}");
    QLineEdit feld(datei);
    TDokumentBearbeitungRichtext bearbeitung;
    bearbeitung.Bearbeiten(&feld, false, QStringLiteral("Mailtext"));
    TRichtext &r = Richtext();
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Hallo Verein"));
    r.Editor->moveCursor(QTextCursor::End);
    r.Editor->insertPlainText(QStringLiteral(" und Gäste"));
    RichtextSpeicherdialogSetzen([&](const QString &, const QString &, const QString &) { return datei; });
    dialoge.antworten(mrJa);
    r.close();
    RichtextSpeicherdialogSetzen(nullptr);
    EXPECT_TRUE(lesen(datei).startsWith("{\\rtf"));
    EXPECT_EQ(feld.text(), datei);
    TRichtext wieder;
    wieder.TextOeffnen(QString(), QStringLiteral("Mailtext"));
    ASSERT_TRUE(wieder.DokumentLaden(datei));
    EXPECT_EQ(wieder.Editor->toPlainText(), QStringLiteral("Hallo Verein und Gäste"));
}
