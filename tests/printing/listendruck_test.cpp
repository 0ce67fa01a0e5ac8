/*
 * Prints, previews and designs a small address list through ListeAusgeben and checks the PDF, the
 * stored project file and the messages. A ListenUmgebung object redirects the printer to a PDF in
 * a temporary folder and answers dialogs without showing them, so it has to exist before the first
 * call. Its destructor takes these global hooks out again.
 */
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "report/pdfhilfe.h"
#include "platform/report/berichtdesigner.h"
#include "platform/report/berichtdruck.h"
#include "printing/listendruck.h"
#include "support/scripted_dialogs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The print hook keeps a pointer to this object, so the object must stay in place for as long as
// the hook is set.
struct ListenUmgebung {
    QTemporaryDir dir;
    QString pdf;
    QStandardItemModel modell{0, 3};
    bool vorschau = false;

    ListenUmgebung()
    {
        FormularDir = dir.filePath(QStringLiteral("Formulare"));
        pdf = dir.filePath(QStringLiteral("aus.pdf"));
        // The first column has neither heading nor text. Name is column 1 and Ort column 2.
        modell.setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Ort")});
        for (const auto &[n, o] : {std::pair{"Müller", "Köln"}, {"Schmidt", "Bonn"}})
            modell.appendRow({new QStandardItem, new QStandardItem(QString::fromUtf8(n)), new QStandardItem(QString::fromUtf8(o))});
        // Notes whether a preview was asked for, and returns true so that printing goes on.
        BerichtAusgabeSetzen([this](QPrinter &p, bool v) {
            vorschau = v;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        // Each modal dialog ends at once with 0, so the designer call returns without anybody
        // closing a window.
        ModalAusfuehrenSetzen([](QDialog *) { return 0; });
    }
    ~ListenUmgebung()
    {
        BerichtAusgabeSetzen(nullptr);
        ModalAusfuehrenSetzen(nullptr);
        FormularDir.clear();
    }
};

} // namespace

TEST(Listendruck, OhneFormularDruckenDieSpaltenDannGestalten)
{
    ScriptedDialogs dialoge;
    ListenUmgebung u;
    // The path is built from FormularDir, which the constructor of u has just set, so this line
    // cannot move above it.
    const QString lst = QDir(FormularDir).filePath(QStringLiteral("Adressen.lst"));
    // no project yet: the list prints its columns and writes no file
    ASSERT_TRUE(ListeAusgeben(QStringLiteral("Adressen"), &u.modell, TListenAusgabe::Drucker, nullptr));
    EXPECT_FALSE(u.vorschau);
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_FALSE(QFileInfo::exists(lst));
    // The text check needs external PDF tools. Without them it is left out and the rest of the
    // test still runs.
    if (PdfWerkzeugeDa()) {
        const QString text = PdfText(u.pdf);
        for (const char *t : {"Adressen", "Name", "Ort", "Müller", "Köln", "Schmidt", "Bonn", "Seite 1 von 1"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << text.toStdString();
        EXPECT_EQ(PdfSeiten(u.pdf), 1);
    }
    // the designer stores that layout as the list's project
    EXPECT_TRUE(ListeAusgeben(QStringLiteral("Adressen"), &u.modell, TListenAusgabe::Formular, nullptr));
    ASSERT_TRUE(QFileInfo::exists(lst));
    // The project file exists by now, so this call covers output with a stored project, where the
    // first one had none.
    EXPECT_TRUE(ListeAusgeben(QStringLiteral("Adressen"), &u.modell, TListenAusgabe::Vorschau, nullptr));
    EXPECT_TRUE(u.vorschau);
}

TEST(Listendruck, VerborgeneSpalteFehltImErstenLayout)
{
    ListenUmgebung u;
    QTableView ansicht;
    ansicht.setModel(&u.modell);
    // Column 2 is Ort, so its heading and "Bonn" must both be missing, while "Schmidt" proves that
    // the rows were printed at all.
    ansicht.setColumnHidden(2, true);
    ASSERT_TRUE(ListeAusgeben(QStringLiteral("Adressen"), &u.modell, TListenAusgabe::Drucker, nullptr, &ansicht));
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString text = PdfText(u.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Schmidt")));
    EXPECT_FALSE(text.contains(QStringLiteral("Bonn")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ort")));
}

TEST(Listendruck, UngueltigeListeGibtHinweis)
{
    ScriptedDialogs dialoge;
    ListenUmgebung u;
    const struct {
        const char *liste;
        bool mitModell;
        const char *hinweis;
    } faelle[] = {
        {"", true, "Keine Liste gewählt !"},
        {"Adressen", false, "Keine Liste gewählt !"},
        {"../Adressen", true, "Ungültiger Listenname !"},
        {"a/b", true, "Ungültiger Listenname !"},
    };
    for (const auto &f : faelle) {
        // A missing model gets the same message as an empty list name. Names with a path separator
        // are turned down before anything is written.
        EXPECT_FALSE(ListeAusgeben(QString::fromUtf8(f.liste), f.mitModell ? &u.modell : nullptr,
                                   TListenAusgabe::Formular, nullptr));
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(f.hinweis)) << f.liste;
    }
    // Seen from FormularDir, "../Adressen" would end up as Adressen.lst in the temporary folder
    // itself, so that is the place to look.
    EXPECT_FALSE(QFileInfo::exists(u.dir.filePath(QStringLiteral("Adressen.lst"))));
}
