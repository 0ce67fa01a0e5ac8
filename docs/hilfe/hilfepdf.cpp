// Turns the help pages (Markdown) into the PDF files the programs open from their "Hilfe" folder.
// hilfepdf <ziel-ordner> <seite.md>...
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

static bool seiteSchreiben(const QString &quelle, const QString &ziel)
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
    const QString temp = ziel + QStringLiteral(".neu");
    {
        QPdfWriter w(temp);
        w.setTitle(titel);
        w.setCreator(QStringLiteral("Varnix"));
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        doc.print(&w);
    }
    if (QFileInfo(temp).size() == 0) {
        std::fprintf(stderr, "hilfepdf: %s wurde nicht geschrieben\n", qPrintable(ziel));
        return false;
    }
    QFile::remove(ziel);
    return QFile::rename(temp, ziel);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "Aufruf: hilfepdf <Zielordner> <Seite.md>...\n");
        return 2;
    }
    int fehler = 0;
    for (int i = 2; i < a.size(); ++i) {
        const QString ziel = a[1] + QLatin1Char('/') + QFileInfo(a[i]).completeBaseName() + QStringLiteral(".pdf");
        if (!seiteSchreiben(a[i], ziel))
            ++fehler;
    }
    return fehler ? 1 : 0;
}
