// Every name a kind prints, with its type and value in order, through the "XML" export of a
// list (one row per name), compared with the kind's file in tests/printing/golden. A change of
// a vocabulary shows here as a changed file: VARNIX_GOLDEN_SCHREIBEN=1 writes the files anew
// (review the difference before committing them).
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "platform/report/berichtdruck.h"
#include "printing/berichtexport.h"
#include "printing/berichtvokabeln.h"
#include "printing/lldrucken.h"
#include "support/competitions/datenliste_ersatz.h"

#include <QDir>
#include <QFile>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

QString typ(quint32 t)
{
    // The default letter also takes in a type not listed here, so a variable of a further type
    // shows up as "T" until it gets its own case.
    switch (t) {
    case TypZahl: return QStringLiteral("N");
    case TypBool: return QStringLiteral("B");
    case TypDatum: return QStringLiteral("D");
    case TypBild: return QStringLiteral("P");
    default: return QStringLiteral("T");
    }
}

// The printed names of the kind as an XML list: Name, Typ, Wert.
QByteArray xmlListe(const TLLDrucken &ll, const QString &ordner, QString &fehler)
{
    // The report is a list project with three fields side by side in the data band, at 0, 60 and
    // 120. The content of each field is a column name and must match a key of the row maps filled
    // below, or the column has nothing to show.
    TBerichtProjekt p = TBerichtProjekt::Leer(ProjektListe);
    int x = 0;
    for (const char *spalte : {"Name", "Typ", "Wert"}) {
        TBerichtObjekt f;
        f.Art = TBerichtObjektArt::Feld;
        f.Inhalt = QString::fromLatin1(spalte);
        f.Lage = QRectF(x, 0, 60, 6);
        x += 60;
        p.Band(TBandArt::Daten).Objekte.append(f);
    }
    TBerichtWerte w;
    // Namen() gives the order of the rows and Variablen() the type and content for each name, so a
    // name that moves within the vocabulary changes the XML even if its value stays the same.
    for (const auto &[name, muster] : ll.Namen()) {
        (void)muster;
        const TBerichtVariable v = ll.Variablen().value(name);
        w.Zeilen.append({{QStringLiteral("Name"), name}, {QStringLiteral("Typ"), typ(v.Typ)}, {QStringLiteral("Wert"), v.Inhalt}});
    }
    // The path is the same on each call, so the bytes have to be read before the next kind is
    // exported.
    const QString datei = QDir(ordner).filePath(QStringLiteral("liste.xml"));
    const TBerichtExport e = BerichtExportieren(p, w, QStringLiteral("XML"), datei);
    fehler = e.Fehler;
    QFile f(datei);
    // A file that cannot be opened yields an empty array. The caller takes that as the failure and
    // prints the text in fehler.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A team game: home team 1 with players 1-6 (player 7 came in for 3 after 25 throws), guest
// team 2 with players 11-16.
struct TSpiel {
    // Members are initialised in the order of their declaration, so speicher has to stand before
    // the reference w that is bound to its object.
    std::unique_ptr<TWettkDef> speicher = std::make_unique<TWettkDef>();
    TWettkDef &w = *speicher;
    TSpiel()
    {
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Bezeichnung = QStringLiteral("Kreisliga");
        // The whole part is the day and the fraction the time of day: .75 of 24 hours is 18:00.
        w.Datum = 46000;
        w.Spielbeginn = 46000.75;
        w.Spieltag = QStringLiteral("5. Spieltag");
        w.Infozeilen[1] = QStringLiteral("Info 1");
        w.SpielerJeMannschaft = 6;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("KV Heim");
        w.Mannschaften[2].Name = QStringLiteral("KV Gast");
        w.Mannschaften[1].Ersatz1 = 7;
        w.Mannschaften[2].Verwarnungen = 1;
        // Position 7 lies beyond SpielerJeMannschaft = 6 and holds the substitute of the home
        // team, player 7. The guests get player 17 there.
        for (int p = 1; p <= 7; ++p) {
            w.Mannschaften[1].Mitglieder[p] = static_cast<quint16>(p);
            w.Mannschaften[2].Mitglieder[p] = static_cast<quint16>(p + 10);
        }
        // The results are derived from n, so a value taken from the wrong player shows in the
        // file. For n = 7: Volle 307, Abr 157, Total 464 (their sum), Fehler 3, SaP 0.5, with the
        // texts "307" and "0464".
        for (int n = 1; n <= 20; ++n) {
            TSpielerDef &s = w.Spieler[n];
            s.Name = QStringLiteral("Name%1").arg(n);
            s.Vorname = QStringLiteral("Vorname%1").arg(n);
            s.Startnr = static_cast<quint16>(n);
            s.Ergebnis1.Wurf = 100;
            s.Ergebnis1.Volle = static_cast<quint16>(300 + n);
            s.Ergebnis1.Abr = static_cast<quint16>(150 + n);
            s.Ergebnis1.Total = static_cast<quint16>(450 + 2 * n);
            s.Ergebnis1.Fehler = static_cast<quint16>(n % 4);
            s.Ergebnis1.VolleText.setText(QStringLiteral("%1").arg(300 + n, 3, 10, QLatin1Char('0')));
            s.Ergebnis1.TotalText.setText(QStringLiteral("%1").arg(450 + 2 * n, 4, 10, QLatin1Char('0')));
            s.Ergebnis1.SaP = n % 2 ? 0.5f : 1.0f;
        }
        // This has to follow the loop, which gives each player 100 throws.
        w.Spieler[3].Ergebnis1.Wurf = 25;
        w.Spieler[7].Ersetzt = 3;
        w.Spieler[7].Stammspieler = 3;
        // Gives the lanes 1, 3, 5, 7 for k = 1 to 4.
        for (int k = 1; k <= 4; ++k)
            w.Spieler[1].Startfolge[k] = static_cast<quint8>(2 * k - 1);
    }
};

// One file may serve several kinds, which then have to print exactly the same bytes. vorbereiten
// connects the data source that these kinds read.
struct TFall {
    const char *datei;
    QStringList arten;   // kinds that print this vocabulary
    std::function<void(TLLDrucken &, TSpiel &)> vorbereiten;
};

QHash<QString, QString> adresse()
{
    return {{"KURZNAME", "BERG"}, {"NUMMER", "17"}, {"ANREDE", "Herr"}, {"NAME", "Berger"}, {"VORNAME", "Hans"},
            {"STRASSE", "Hauptstr. 5"}, {"PLZ", "71634"}, {"ORT", "Ludwigsburg"}, {"TEL", "07141 1234"},
            {"EMAIL", "hans@berger.example"}, {"PASSNR", "4711"}, {"VEREINSNR", "77"}, {"GEBDATUM", "01.02.1970"}};
}

} // namespace

TEST(Berichtgolden, JedeArtMitTypUndWertInIhrerReihenfolge)
{
    QTemporaryDir dir;
    // The test overwrites these globals and puts the copies back after the last case.
    const TClubDef club = AktClub;
    const QString bilder = Bildordner;
    const quint16 fenster = AktivesFenster;
    const int seite = AktiveSeite;
    // Starting from an empty club keeps fields set elsewhere out of the golden files.
    AktClub = TClubDef();
    AktClub.Nummer = QStringLiteral("0815");
    AktClub.Kurzname = QStringLiteral("KSV");
    AktClub.Name1 = QStringLiteral("KSV Musterstadt");
    AktClub.Ort = QStringLiteral("Musterstadt");
    Bildordner = dir.filePath(QStringLiteral("Bitmaps"));
    // The address label names are defined only while the address window is active, so this is set
    // before the cases run.
    AktivesFenster = faAdressen;
    AktiveSeite = 1;

    // Lambdas below hold satz by reference, so it has to outlive the data list and the cases.
    const QHash<QString, QString> satz = adresse();
    TDatenlisteErsatz datenliste;
    datenliste.gewaehlt = [&satz] { return TextDatensatz(satz); };
    // Declared out here because datenliste.sicht keeps a pointer to it after the preparation has
    // returned.
    QStandardItemModel zeilen;
    TClubfensterDaten clubfenster;
    clubfenster.Club = AktClub;
    clubfenster.Club.VorstName = QStringLiteral("Vorsitz");
    clubfenster.Logo = QByteArray("BMlogo");
    TMannschaftsfensterDaten mannschaft;
    mannschaft.Mannschaft = QStringLiteral("Erste");
    mannschaft.Punktespiel = true;
    // Index 0 is position 1 and index 9 is position 10. The positions between them stay empty.
    mannschaft.Spielerliste[0].Name = QStringLiteral("Kapitän");
    mannschaft.Spielerliste[9].Strasse = QStringLiteral("Weg 1");

    const TFall faelle[] = {
        {"Adresse", {"Adresse"}, [&](TLLDrucken &ll, TSpiel &) { ll.Adressfenster = [&](const QString &s) { return satz.value(s); }; }},
        {"AlleAdressen", {"AlleAdressen"}, [](TLLDrucken &, TSpiel &) {}},
        {"Adresslabel", {"Adresslabel"}, [&](TLLDrucken &ll, TSpiel &) { ll.Adressfenster = [&](const QString &s) { return satz.value(s); }; }},
        // the label walk takes the first ticked row of the data list (the second here)
        {"Adresslabel", {"AlleAdresslabel"}, [&](TLLDrucken &, TSpiel &) {
             // Two rows are built, the first without and the second with a tick. The model owns
             // the appended items.
             zeilen.setRowCount(0);
             for (const bool haken : {false, true}) {
                 auto *z = new QStandardItem(QStringLiteral("Berger"));
                 z->setCheckable(true);
                 z->setCheckState(haken ? Qt::Checked : Qt::Unchecked);
                 zeilen.appendRow(z);
             }
             datenliste.sicht = &zeilen;
         }},
        {"Club", {"Club"}, [&](TLLDrucken &ll, TSpiel &) { ll.Clubfenster = &clubfenster; }},
        {"Spielbericht", {"Spielbericht", "Setzliste", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft"},
         [](TLLDrucken &ll, TSpiel &s) { ll.Wettk = &s.w; }},
        {"Wurfliste", {"Wurfliste"}, [](TLLDrucken &ll, TSpiel &s) {
             ll.Wettk = &s.w;
             ll.Spieler = &s.w.Spieler[7];
         }},
        {"Starterliste", {"Starterliste", "Ergebnisliste Vorstart", "Ergebnisliste Endstart", "Ergebnisliste Summe", "Mannschaftsliste", "Bahnbelegung"},
         [](TLLDrucken &ll, TSpiel &s) { ll.Wettk = &s.w; }},
        {"Mannschaftsbericht", {"Mannschaftsbericht"}, [](TLLDrucken &ll, TSpiel &s) {
             ll.Wettk = &s.w;
             ll.Mannschaft = &s.w.Mannschaften[1];
         }},
        {"Startbeleg", {"Startbeleg"}, [](TLLDrucken &ll, TSpiel &s) { ll.Spieler = &s.w.Spieler[1]; }},
        {"Mannschaft", {"Mannschaft"}, [&](TLLDrucken &ll, TSpiel &) { ll.Mannschaftsfenster = &mannschaft; }},
    };
    // Only the presence of the variable counts; setting it to 0 writes the files too.
    const bool schreiben = qEnvironmentVariableIsSet("VARNIX_GOLDEN_SCHREIBEN");
    const QDir golden(QStringLiteral(VARNIX_GOLDEN));
    for (const TFall &f : faelle) {
        const QString datei = golden.filePath(QString::fromLatin1(f.datei) + QStringLiteral(".xml"));
        // Filled by the first kind of a case and kept for the others. When writing, only that
        // first kind writes the file, so the remaining kinds are still compared with it.
        QByteArray erwartet;
        for (const QString &art : f.arten) {
            // A new game and a new printer for each kind, so that no name or pointer carries over
            // from the kind before.
            TSpiel spiel;
            TLLDrucken ll;
            ll.Formularart = art;
            // The sources must be connected before VariablenDefinieren, which reads them; false
            // asks for the real values instead of the design samples.
            f.vorbereiten(ll, spiel);
            int prozent = 0;
            ll.VariablenDefinieren(false, prozent);
            QString fehler;
            QByteArray xml = xmlListe(ll, dir.path(), fehler);
            ASSERT_FALSE(xml.isEmpty()) << art.toStdString() << ": " << fehler.toStdString();
            // the logo's folder is the test's own
            xml.replace(Bildordner.toUtf8(), QByteArray("BILDORDNER"));
            if (erwartet.isEmpty()) {
                if (schreiben) {
                    // The inner block closes this file, which flushes it, before it is opened
                    // again for reading below.
                    QFile g(datei);
                    ASSERT_TRUE(g.open(QIODevice::WriteOnly)) << datei.toStdString();
                    g.write(xml);
                }
                QFile g(datei);
                ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << datei.toStdString();
                erwartet = g.readAll();
            }
            // Comparing inside EXPECT_TRUE keeps both whole documents out of the failure message,
            // which names the kind and the file instead.
            EXPECT_TRUE(xml == erwartet) << art.toStdString() << " differs from " << datei.toStdString();
        }
    }
    AktClub = club;
    Bildordner = bilder;
    AktivesFenster = fenster;
    AktiveSeite = seite;
}
