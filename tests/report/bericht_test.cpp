#include "platform/report/berichtdesigner.h"
#include "platform/report/berichtdruck.h"
#include "platform/report/berichtprojekt.h"
#include "report/pdfhilfe.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QListWidget>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    l.Lage = QRectF(0, 11, 190, 0);
    p.Band(TBandArt::Kopf).Objekte.append(l);
    return p;
}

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
    p.Band(TBandArt::Kopf).Objekte[0].Inhalt = QStringLiteral("Ümlaute & <Zeichen> \"x\"");
    QString fehler;
    ASSERT_TRUE(BerichtSpeichern(datei, p, fehler)) << fehler.toStdString();
    TBerichtProjekt q;
    ASSERT_TRUE(BerichtLaden(datei, q, fehler)) << fehler.toStdString();
    EXPECT_EQ(q, p);
    EXPECT_EQ(ProjektartAusDatei(QStringLiteral("a.CRD")), ProjektKarte);
    EXPECT_EQ(ProjektartAusDatei(QStringLiteral("a.lst")), ProjektListe);
    EXPECT_EQ(ProjektartAusDatei(QStringLiteral("a.lbl")), ProjektLabel);
}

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
        d.close();
        TBerichtProjekt p = vorher;
        QString fehler;
        EXPECT_FALSE(BerichtLaden(datei, p, fehler)) << f.inhalt;
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Das Formular"))) << fehler.toStdString();
        EXPECT_EQ(p, vorher) << f.inhalt;
    }
    TBerichtProjekt p;
    QString fehler;
    EXPECT_FALSE(BerichtLaden(dir.filePath(QStringLiteral("fehlt.lst")), p, fehler));
}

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
        QPdfWriter w(pdf);
        // A4 less 2 x 10 mm margin, 25 mm head, 10 mm foot: 242 mm for rows of 6 mm = 40 per page
        EXPECT_EQ(BerichtZeichnen(liste(), zeilen(81), w), 3);
    }
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    EXPECT_EQ(PdfSeiten(pdf), 3);
    const QString text = PdfText(pdf);
    for (const char *t : {"Liste Adressen", "Zeile 1", "Zeile 40", "Zeile 41", "Zeile 81", "Seite 1", "Seite 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(text.contains(QStringLiteral("Zeile 82")));
}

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
    TBerichtDesigner d({{QStringLiteral("Spieler.Name"), QStringLiteral("Name")},
                        {QStringLiteral("Spieler.Total"), QStringLiteral("1000")}});
    ASSERT_TRUE(d.Oeffnen(datei, ProjektListe, QStringLiteral("Spielerdaten")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Spielerdaten"));
    EXPECT_EQ(d.Projekt().Baender.size(), 3);
    d.BandWaehlen(1);
    d.LVariablen->setCurrentRow(1);
    d.VariableEinfuegen();
    d.LageSetzen(QRectF(20, 1, 30, 5));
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
