// Turns the help pages (Markdown) into the PDF files the programs open from their "Hilfe" folder,
// or with --rtf into the rich-text files the help window shows.
// hilfepdf [--rtf] <ziel-ordner> <seite.md>...
#include "platform/rtf/rtfschreiber.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

// Writes one page and returns whether the target exists in its new form. The RTF branch leaves
// file handling to RtfDateiSchreiben; the PDF goes to a side file first, so a failed print does
// not touch an older target.
static bool seiteSchreiben(const QString &quelle, const QString &ziel, bool rtf)
{
    QFile f(quelle);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "hilfepdf: %s lässt sich nicht lesen\n", qPrintable(quelle));
        return false;
    }
    const QString text = QString::fromUtf8(f.readAll());
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setDocumentMargin(0);
    doc.setMarkdown(text);
    // the first heading names the document
    const QString titel = text.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('#')).trimmed();
    if (rtf) {
        QString fehler;
        if (!RtfDateiSchreiben(doc, ziel, &fehler)) {
            std::fprintf(stderr, "hilfepdf: %s\n", qPrintable(fehler));
            return false;
        }
        return true;
    }
    const QString temp = ziel + QStringLiteral(".neu");
    {
        // The inner block destroys the writer, which completes the file before its size is
        // checked.
        QPdfWriter w(temp);
        w.setTitle(titel);
        w.setCreator(QStringLiteral("Varnix"));
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        doc.print(&w);
    }
    // A file that is missing also has size 0, so this covers both failures.
    if (QFileInfo(temp).size() == 0) {
        std::fprintf(stderr, "hilfepdf: %s wurde nicht geschrieben\n", qPrintable(ziel));
        return false;
    }
    // QFile::rename does not replace an existing file, so the old one must go first.
    QFile::remove(ziel);
    return QFile::rename(temp, ziel);
}

int main(int argc, char **argv)
{
    // Has to be set before the application object, which loads the platform plugin; with it the
    // program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList a = app.arguments();
    const bool rtf = a.size() > 1 && a[1] == QLatin1String("--rtf");
    if (rtf)
        a.removeAt(1);
    if (a.size() < 3) {
        std::fprintf(stderr, "Aufruf: hilfepdf [--rtf] <Zielordner> <Seite.md>...\n");
        return 2;
    }
    int fehler = 0;
    for (int i = 2; i < a.size(); ++i) {
        const QString ziel = a[1] + QLatin1Char('/') + QFileInfo(a[i]).completeBaseName() +
                             (rtf ? QStringLiteral(".rtf") : QStringLiteral(".pdf"));
        // A failed page is counted and the next one still written; the exit code then is 1, and 2
        // for a wrong call.
        if (!seiteSchreiben(a[i], ziel, rtf))
            ++fehler;
    }
    return fehler ? 1 : 0;
}
