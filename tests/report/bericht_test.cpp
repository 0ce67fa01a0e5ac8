/*
 * Exercises the report module from project file to finished page: XML save and load, filling of
 * bracket references, page breaks, label sheets, groups with sums, image output and the designer
 * window. Most tests start from the small list project and the numbered rows built by two helpers
 * here, then change one band or value and check the page count or a round trip. Printed PDFs are
 * also read back as text, but just where the external PDF tools are installed; otherwise such a
 * test skips after its page count checks. Files live in a temporary directory per test, and
 * designer tests that expect a dialog keep a scripted dialog object alive to answer or record it.
 */
#include "platform/report/berichtdesigner.h"
#include "platform/report/berichtdruck.h"
#include "platform/report/berichtprojekt.h"
#include "report/pdfhilfe.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only place and content are set; the kind, font and alignment stay at the defaults of
// TBerichtObjekt, which print as text.
TBerichtObjekt text(const QRectF &lage, const QString &inhalt)
{
    TBerichtObjekt o;
    o.Lage = lage;
    o.Inhalt = inhalt;
    return o;
}

// Builds a list with a head, a data and a foot band. Positions are in millimetres relative to the
// band, so several objects can start at y 0. Other tests replace the text through Objekte[0] of
// the head and foot bands, so the text must stay the first object appended there.
TBerichtProjekt liste()
{
    TBerichtProjekt p = TBerichtProjekt::Leer(ProjektListe);
    TBerichtObjekt t;
    t.Inhalt = QStringLiteral("Liste [Liste]");
    t.Lage = QRectF(0, 0, 150, 10);
    t.Fett = true;
    p.Band(TBandArt::Kopf).Objekte.append(t);
    TBerichtObjekt f;
    f.Art = TBerichtObjektArt::Feld;
    f.Inhalt = QStringLiteral("Name");
    f.Lage = QRectF(0, 0, 80, 6);
    p.Band(TBandArt::Daten).Objekte.append(f);
    TBerichtObjekt s;
    s.Inhalt = QStringLiteral("Seite [Seite]");
    s.Ausrichtung = 2;
    s.Lage = QRectF(100, 2, 90, 6);
    p.Band(TBandArt::Fuss).Objekte.append(s);
    TBerichtObjekt l;
    l.Art = TBerichtObjektArt::Linie;
    // A horizontal line: 190 mm wide and zero high, which fills A4 less two margins of 10 mm.
    l.Lage = QRectF(0, 11, 190, 0);
    p.Band(TBandArt::Kopf).Objekte.append(l);
    return p;
}

// Supplies the [Liste] variable for the head and n rows numbered from 1. With n = 0 the variable
// is still there but no row, which the empty list and the group test use.
TBerichtWerte zeilen(int n)
{
    TBerichtWerte w;
    w.Variablen.insert(QStringLiteral("Liste"), QStringLiteral("Adressen"));
    for (int i = 1; i <= n; ++i)
        w.Zeilen.append({{QStringLiteral("Name"), QStringLiteral("Zeile %1").arg(i)}});
    return w;
}

} // namespace

TEST(Berichtprojekt, SpeichernUndLadenGebenDasselbeProjekt)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Adressen.lst"));
    TBerichtProjekt p = liste();
    // Umlauts, ampersand, angle brackets and quotes must be escaped in the XML and come back
    // unchanged.
    p.Band(TBandArt::Kopf).Objekte[0].Inhalt = QStringLiteral("Ümlaute & <Zeichen> \"x\"");
    QString fehler;
    ASSERT_TRUE(BerichtSpeichern(datei, p, fehler)) << fehler.toStdString();
    TBerichtProjekt q;
    ASSERT_TRUE(BerichtLaden(datei, q, fehler)) << fehler.toStdString();
    EXPECT_EQ(q, p);
    // The upper-case extension shows that the project kind is found regardless of case.
    EXPECT_EQ(ProjektartAusDatei(QStringLiteral("a.CRD")), ProjektKarte);
    EXPECT_EQ(ProjektartAusDatei(QStringLiteral("a.lst")), ProjektListe);
    EXPECT_EQ(ProjektartAusDatei(QStringLiteral("a.lbl")), ProjektLabel);
}

// Each case breaks at another stage of reading: no XML, wrong root, a width that is no number, an
// unknown band, an object outside a band, an unknown object kind. A failed load must report an
// error and leave the caller's project as it was.
TEST(Berichtprojekt, FehlerhafteDateiWirdAbgewiesenUndAendertNichts)
{
    QTemporaryDir dir;
    const struct {
        const char *inhalt;
    } faelle[] = {
        {"kein xml"},
        {"<Anderes/>"},
        {"<Varnixbericht breite=\"abc\"/>"},
        {"<Varnixbericht><Band art=\"Mitte\" hoehe=\"5\"/></Varnixbericht>"},
        {"<Varnixbericht><Objekt art=\"Text\"/></Varnixbericht>"},
        {"<Varnixbericht><Band art=\"Kopf\" hoehe=\"5\"><Objekt art=\"Kreis\"/></Band></Varnixbericht>"},
    };
    const TBerichtProjekt vorher = liste();
    for (const auto &f : faelle) {
        const QString datei = dir.filePath(QStringLiteral("x.lst"));
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(f.inhalt);
        // Closing writes out the buffered bytes; without it the loader could see an empty file and
        // fail for the wrong reason.
        d.close();
        // The target starts filled, so a loader that applied part of the file before failing would
        // show up in the comparison.
        TBerichtProjekt p = vorher;
        QString fehler;
        EXPECT_FALSE(BerichtLaden(datei, p, fehler)) << f.inhalt;
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Das Formular"))) << fehler.toStdString();
        EXPECT_EQ(p, vorher) << f.inhalt;
    }
    TBerichtProjekt p;
    QString fehler;
    // A missing file is an error too, not an empty project.
    EXPECT_FALSE(BerichtLaden(dir.filePath(QStringLiteral("fehlt.lst")), p, fehler));
}

// Unknown references stay in the text with their brackets, so a typing error is visible on paper.
// In "[[Name]]" the inner pair is the reference and the outer brackets remain. [Seite] comes from
// the last argument, here 3.
TEST(Berichtdruck, VerweiseWerdenGefuellt)
{
    const QMap<QString, QString> felder{{QStringLiteral("Name"), QStringLiteral("Feld")}};
    const QMap<QString, QString> variablen{{QStringLiteral("Name"), QStringLiteral("Variable")},
                                          {QStringLiteral("Club.Name"), QStringLiteral("KC")}};
    const struct {
        const char *text, *erwartet;
    } faelle[] = {
        {"[Name]", "Feld"},                   // a row's field before a variable
        {"[Club.Name] / [Seite]", "KC / 3"},
        {"[Unbekannt] bleibt", "[Unbekannt] bleibt"},
        {"ohne Verweis", "ohne Verweis"},
        {"[[Name]]", "[Feld]"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(BerichtTextFuellen(QString::fromUtf8(f.text), felder, variablen, 3), QString::fromUtf8(f.erwartet))
            << f.text;
}

TEST(Berichtdruck, ListeLaeuftUeberSeitenInsPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    {
        // The writer lives in its own block, so the PDF is finished and closed before the tools
        // below open it. 81 rows are two full pages of 40 and one row on the third.
        QPdfWriter w(pdf);
        // A4 less 2 x 10 mm margin, 25 mm head, 10 mm foot: 242 mm for rows of 6 mm = 40 per page
        EXPECT_EQ(BerichtZeichnen(liste(), zeilen(81), w), 3);
    }
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    EXPECT_EQ(PdfSeiten(pdf), 3);
    const QString text = PdfText(pdf);
    // Rows 40 and 41 lie on either side of the first page break, so neither may be lost there.
    for (const char *t : {"Liste Adressen", "Zeile 1", "Zeile 40", "Zeile 41", "Zeile 81", "Seite 1", "Seite 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(text.contains(QStringLiteral("Zeile 82")));
}

// Two edges of the page-break logic: no rows must still give one page, and a row that fits on no
// page must be placed anyway instead of asking for a new page forever.
TEST(Berichtdruck, LeereListeUndZuHohesBandEnden)
{
    QTemporaryDir dir;
    {
        QPdfWriter w(dir.filePath(QStringLiteral("leer.pdf")));
        EXPECT_EQ(BerichtZeichnen(liste(), zeilen(0), w), 1);   // head and foot on one page
    }
    TBerichtProjekt p = liste();
    p.Band(TBandArt::Daten).Hoehe = 400;   // taller than the page: one row per page
    QPdfWriter w(dir.filePath(QStringLiteral("hoch.pdf")));
    EXPECT_EQ(BerichtZeichnen(p, zeilen(3), w), 3);
}

TEST(Berichtdesigner, FeldAusDerListePlatzierenUndSpeichern)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Neu.lst"));
    // Pairs of variable name and sample value; row 1 of the designer's list is then Spieler.Total.
    TBerichtDesigner d({{QStringLiteral("Spieler.Name"), QStringLiteral("Name")},
                        {QStringLiteral("Spieler.Total"), QStringLiteral("1000")}});
    // The file does not exist yet, so opening starts an empty list project with three bands.
    ASSERT_TRUE(d.Oeffnen(datei, ProjektListe, QStringLiteral("Spielerdaten")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Spielerdaten"));
    EXPECT_EQ(d.Projekt().Baender.size(), 3);
    // Index 1 is the data band, where the inserted field is looked for after saving.
    d.BandWaehlen(1);
    d.LVariablen->setCurrentRow(1);
    d.VariableEinfuegen();
    // Acts on the object just inserted, which is the selected one.
    d.LageSetzen(QRectF(20, 1, 30, 5));
    // The new text becomes the selection, so the delete that follows removes it and leaves the
    // field alone.
    d.ObjektEinfuegen(TBerichtObjektArt::Text, QStringLiteral("Summe"));
    d.ObjektLoeschen();
    EXPECT_TRUE(d.Geaendert());
    // closing with changes asks; yes saves
    dialoge.antworten(mrJa);
    d.reject();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Änderungen speichern ?"));
    TBerichtProjekt p;
    QString fehler;
    ASSERT_TRUE(BerichtLaden(datei, p, fehler));
    EXPECT_EQ(p, d.Projekt());
    const auto &obj = p.Band(TBandArt::Daten).Objekte;
    ASSERT_EQ(obj.size(), 1);
    EXPECT_EQ(obj[0].Art, TBerichtObjektArt::Feld);
    EXPECT_EQ(obj[0].Inhalt, QStringLiteral("Spieler.Total"));
    EXPECT_EQ(obj[0].Lage, QRectF(20, 1, 30, 5));

    // reopened, the designer shows the saved project unchanged
    TBerichtDesigner e({});
    ASSERT_TRUE(e.Oeffnen(datei, ProjektListe, QStringLiteral("x")));
    EXPECT_EQ(e.Projekt(), p);
    EXPECT_FALSE(e.Geaendert());
}

TEST(Berichtprojekt, AlteDateiMitEinemRandLaedtUndNeueFelderBleibenErhalten)
{
    QTemporaryDir dir;
    const QString alt = dir.filePath(QStringLiteral("alt.lst"));
    QFile d(alt);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // An older file has a single margin for all four sides, written with a decimal comma, and
    // names no font. The loader must spread 12,5 over the four margins and fall back to the
    // default font.
    d.write("<Varnixbericht version=\"1\" projektart=\"2\" breite=\"210\" hoehe=\"297\" rand=\"12,5\">"
            "<Band art=\"Kopf\" hoehe=\"20\"><Objekt art=\"Text\" x=\"0\" y=\"0\" b=\"50\" h=\"6\">Titel</Objekt></Band>"
            "</Varnixbericht>");
    d.close();
    TBerichtProjekt p;
    QString fehler;
    ASSERT_TRUE(BerichtLaden(alt, p, fehler)) << fehler.toStdString();
    for (double r : {p.RandLinks, p.RandOben, p.RandRechts, p.RandUnten})
        EXPECT_DOUBLE_EQ(r, 12.5);
    EXPECT_EQ(p.Schriftart, QStringLiteral("Sans Serif"));

    // four margins, landscape, a font, a label sheet and a group band survive a save
    TBerichtProjekt q = TBerichtProjekt::Leer(ProjektLabel);
    q.Breite = 210;
    q.Hoehe = 297;
    // Turning swaps the sides, so 210 x 297 becomes 297 wide and 210 high, as the check on Breite
    // after loading expects.
    q.QuerformatSetzen(true);
    q.RandLinks = 5;
    q.RandOben = 7;
    q.RandRechts = 9;
    q.RandUnten = 11;
    q.Schriftart = QStringLiteral("Serif");
    // Columns, rows, label width and height, then the horizontal and vertical gap.
    q.Bogen = {3, 4, 70, 37, 2, 1.5};
    q.Band(TBandArt::Kopf).Objekte.append({TBerichtObjektArt::Text, QRectF(1, 1, 60, 6), QStringLiteral("[Name]"), 9, false, 0,
                                           QStringLiteral("Monospace")});
    const QString neu = dir.filePath(QStringLiteral("neu.lbl"));
    ASSERT_TRUE(BerichtSpeichern(neu, q, fehler));
    TBerichtProjekt r;
    ASSERT_TRUE(BerichtLaden(neu, r, fehler)) << fehler.toStdString();
    EXPECT_EQ(r, q);
    EXPECT_TRUE(r.Querformat());
    EXPECT_DOUBLE_EQ(r.Breite, 297);

    TBerichtProjekt g = liste();
    g.Band(TBandArt::Gruppenkopf) = {TBandArt::Gruppenkopf, 6, QStringLiteral("Verein"), {}};
    ASSERT_TRUE(BerichtSpeichern(alt, g, fehler));
    // r still holds the label project, so equality also proves that loading replaces old content
    // such as the sheet and the margins.
    ASSERT_TRUE(BerichtLaden(alt, r, fehler));
    EXPECT_EQ(r, g);

    // margins that leave no room are refused
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 60 + 50 = 110 mm of side margins on a page 100 mm wide.
    d.write("<Varnixbericht breite=\"100\" hoehe=\"100\" links=\"60\" rechts=\"50\"/>");
    d.close();
    EXPECT_FALSE(BerichtLaden(alt, r, fehler));
}

TEST(Berichtdruck, EtikettenbogenFuelltZellenUndKarteJeDatensatz)
{
    TBerichtProjekt p = TBerichtProjekt::Leer(ProjektLabel);
    p.Breite = 210;
    p.Hoehe = 297;
    p.RandLinks = p.RandOben = 10;
    p.Bogen = {2, 3, 90, 50, 5, 4};
    p.Band(TBandArt::Kopf).Hoehe = 50;
    p.Band(TBandArt::Kopf).Objekte.append(text(QRectF(2, 2, 80, 8), QStringLiteral("Etikett [Name]")));
    TBerichtWerte w;
    // One record per label, with its fields first and its second part left empty.
    for (int i = 1; i <= 7; ++i)
        w.Datensaetze.append({{{QStringLiteral("Name"), QStringLiteral("Nr%1").arg(i)}}, {}});
    EXPECT_EQ(BerichtSeitenzahl(p, w), 2);   // 6 per sheet
    // Cells are counted from 0 along the row. With 2 columns, cell 3 is column 1, row 1: x = 10 +
    // 90 + 5 = 105 and y = 10 + 50 + 4 = 64.
    EXPECT_EQ(p.EtikettLage(3), QPointF(105, 64));   // second column, second row
    EXPECT_EQ(p.EtikettLage(6), QPointF(10, 10));    // the next sheet starts at the top left

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("etiketten.pdf"));
    QString fehler;
    // Five records leave the sixth cell empty, so Nr6 must not appear in the text.
    w.Datensaetze.resize(5);
    EXPECT_EQ(BerichtPdf(p, w, pdf, QStringLiteral("Etiketten"), fehler), 1);
    TBerichtProjekt karte = TBerichtProjekt::Leer(ProjektKarte);
    karte.Band(TBandArt::Kopf).Objekte.append(text(QRectF(0, 0, 80, 8), QStringLiteral("Karte [Name]")));
    // The same five records as cards take a page each instead of sharing a sheet.
    EXPECT_EQ(BerichtSeitenzahl(karte, w), 5);
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Etikett Nr%1").arg(i))) << i;
    EXPECT_FALSE(text.contains(QStringLiteral("Nr6")));
}

// A group ends where the value of the head band's field changes from one row to the next. The foot
// prints after the last row of its group and must still show that group's name and sums.
TEST(Berichtdruck, GruppenbandMitSummenUndSeitenzahlGesamt)
{
    TBerichtProjekt p = liste();
    p.Band(TBandArt::Gruppenkopf) = {TBandArt::Gruppenkopf, 6, QStringLiteral("Verein"),
                                     {text(QRectF(0, 0, 100, 6), QStringLiteral("Verein [Verein]"))}};
    p.Band(TBandArt::Gruppenfuss) = {TBandArt::Gruppenfuss, 6, QString(),
                                     {text(QRectF(0, 0, 150, 6), QStringLiteral("Summe [Verein]: [Summe:Holz] / [Summe:Name]"))}};
    p.Band(TBandArt::Fuss).Objekte[0].Inhalt = QStringLiteral("Seite [Seite] von [Seiten]");
    TBerichtWerte w = zeilen(0);
    // Numbers with a decimal comma are summed as well: 100 + 50,5 prints as 150.5.
    const std::pair<const char *, const char *> reihen[] = {{"KC A", "100"}, {"KC A", "50,5"}, {"KC B", "7"}};
    for (const auto &[v, h] : reihen)
        w.Zeilen.append({{QStringLiteral("Verein"), QString::fromUtf8(v)}, {QStringLiteral("Holz"), QString::fromUtf8(h)},
                         {QStringLiteral("Name"), QStringLiteral("x")}});
    // 83 rows, 3 group heads and 3 group feet are 89 strips of 6 mm; at 40 per page that takes
    // three pages.
    for (int i = 0; i < 80; ++i)
        w.Zeilen.append({{QStringLiteral("Verein"), QStringLiteral("KC C")}, {QStringLiteral("Holz"), QStringLiteral("1")}});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gruppen.pdf"));
    QString fehler;
    const int seiten = BerichtPdf(p, w, pdf, QString(), fehler);
    // [Seiten] is printed from page 1 on, so the total must be known before drawing and agree with
    // the pages produced.
    EXPECT_EQ(seiten, BerichtSeitenzahl(p, w));
    EXPECT_EQ(seiten, 3);
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    const QString text = PdfText(pdf);
    for (const char *t : {"Verein KC A", "Summe KC A: 150.5", "Summe KC B: 7", "Summe KC C: 80", "Seite 1 von 3", "Seite 3 von 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(text.contains(QStringLiteral("[Summe:Name]")));   // a text column has no sum
}

TEST(Berichtdruck, BilderJeSeite)
{
    const QList<QImage> bilder = BerichtBilder(liste(), zeilen(81), 50);
    ASSERT_EQ(bilder.size(), 3);
    // 210 mm at 50 dpi: 210 * 50 / 25.4 = 413.4, rounded to 413 pixels.
    EXPECT_EQ(bilder[0].width(), qRound(210 * 50 / 25.4));
    const auto dunkel = [](const QImage &b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += qGray(b.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(dunkel(bilder[0]), 0);   // the page is drawn, on white
    // The corner lies in the margin, where nothing is drawn, so it shows the background; an
    // unfilled image would not be white there.
    EXPECT_EQ(qGray(bilder[2].pixel(0, 0)), 255);
}

TEST(Berichtdesigner, SeiteRaenderBogenUndGruppenband)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    TBerichtDesigner d({{QStringLiteral("Verein"), QStringLiteral("KC")}});
    ASSERT_TRUE(d.Oeffnen(dir.filePath(QStringLiteral("x.lst")), ProjektListe, QStringLiteral("x")));
    EXPECT_EQ(d.CSeitengroesse->currentText(), QStringLiteral("A4"));
    d.SeitenformatWaehlen(1);   // A5
    d.SeiteSetzen(148, 210, 5, 6, 7, 8);
    d.QuerformatSetzen(true);
    // A5 is still recognised after turning, though width and height are swapped.
    EXPECT_EQ(d.CSeitengroesse->currentText(), QStringLiteral("A5"));
    EXPECT_DOUBLE_EQ(d.Projekt().Breite, 210);
    EXPECT_DOUBLE_EQ(d.Projekt().Hoehe, 148);
    // The left margin after the turn is the second of the four margins passed to SeiteSetzen.
    EXPECT_DOUBLE_EQ(d.ERandLinks->value(), 6);
    d.GruppenbaenderEinfuegen(QStringLiteral("Verein"));
    ASSERT_NE(d.Projekt().Band(TBandArt::Gruppenfuss), nullptr);
    EXPECT_EQ(d.Projekt().Band(TBandArt::Gruppenkopf)->Feld, QStringLiteral("Verein"));
    // The three basic bands plus group head and group foot.
    EXPECT_EQ(d.CBand->count(), 5);
    // margins wider than the page are refused with a notice, the page stays
    d.SeiteSetzen(100, 100, 60, 0, 50, 0);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Ränder passen nicht auf die Seite !"));
    EXPECT_DOUBLE_EQ(d.Projekt().Breite, 210);
    ASSERT_TRUE(d.Speichern());

    // a file not in our format: message, no designer, file unchanged
    const QString fremd = dir.filePath(QStringLiteral("fremd.lst"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The blank after \x02 matters: a hex escape takes in every hex digit that follows, so an f
    // directly behind it would become part of the byte.
    f.write("\x01\x02 fremdes Format");
    f.close();
    TBerichtDesigner e({});
    EXPECT_FALSE(e.Oeffnen(fremd, ProjektListe, QStringLiteral("x")));
    EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QStringLiteral("Das Formular")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x01\x02 fremdes Format"));
}
