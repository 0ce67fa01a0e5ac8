/*
 * Checks how TLLDrucken turns competition data, list selections and registered routines into
 * report values, and how those values become pages and export files. The binding tests set
 * Formularart, call VariablenDefinieren or FelderDefinieren and read back the fields or the
 * recorded calls; the output tests pass collected TBerichtWerte with a project to BerichtPdf or
 * BerichtExportieren, or run the whole way through Einzeldruck. DruckZeile, DruckZeilen,
 * FormularDir, the routines set by BerichtRoutineSetzen and the output hook are shared state
 * outside the objects under test. Tests therefore set what they depend on before each call and
 * withdraw their routines and hook at the end, since these refer to local variables. Checks of PDF
 * text run only where the PDF tools are installed.
 */
#include "support/competitions/datenliste_ersatz.h"
#include "foundation/records.h"
#include "foundation/delphitime.h"
#include "platform/report/berichtprojekt.h"
#include "printing/berichtexport.h"
#include "printing/lldrucken.h"
#include "foundation/state.h"
#include "report/pdfhilfe.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTime>
#include <memory>

#include <gtest/gtest.h>

namespace {

// An unknown name gives an empty text, just like a field with empty contents. Where the difference
// matters, the tests ask Felder().contains() instead.
QString feld(const TLLDrucken &ll, const char *name) { return ll.Felder().value(QString::fromUtf8(name)).Inhalt; }

// Every vocabulary routine records its call; restored afterwards.
struct Routinenprotokoll {
    QStringList aufrufe;
    // Only routines named here are recorded. A routine added to the vocabulary but not to this
    // list would be called without showing up in aufrufe.
    const QStringList namen = {"ClubBeispiel", "ClubWerte", "AdresseBeispiel", "AdresseWerte", "AlleAdressenWerte",
                               "AdresslabelBeispiel", "AdresslabelWerte", "AlleAdresslabelWerte", "ClubdatenBeispiel",
                               "ClubdatenWerte", "SpielberichtBeispiel", "SpielberichtWerte", "StarterlisteBeispiel",
                               "StarterlisteWerte", "MannschaftsberichtBeispiel", "MannschaftsberichtWerte",
                               "StartbelegBeispiel", "StartbelegWerte", "MannschaftBeispiel", "MannschaftWerte"};
    // The registered lambdas capture this, so the object must stay where it is while they are set.
    // Copying it would be wrong too: the copy's destructor would withdraw the routines of the
    // original.
    Routinenprotokoll()
    {
        for (const QString &n : namen)
            BerichtRoutineSetzen(n, [this, n](TLLDrucken &) { aufrufe << n; });
    }
    // Setting nullptr takes the lambdas out before the object they point to is gone.
    ~Routinenprotokoll()
    {
        for (const QString &n : namen)
            BerichtRoutineSetzen(n, nullptr);
    }
};

} // namespace

TEST(Berichtbindung, VariablenUndFelderJeDruckart)
{
    Routinenprotokoll p;
    TLLDrucken ll;
    // Each row gives a kind, the calls expected in design mode, those expected in print mode and
    // the name of its field routine. The calls are joined with blanks, so their order counts as
    // well. AlleAdresslabel shows only ClubWerte in print mode, because AlleAdresslabelWerte
    // belongs to a ticked list row and no list is set up here.
    const struct {
        const char *art, *entwurf, *druck, *felder;
    } faelle[] = {
        {"Adresse", "ClubBeispiel AdresseBeispiel", "ClubWerte AdresseWerte", ""},
        {"AlleAdressen", "ClubBeispiel AdresseBeispiel", "ClubWerte AlleAdressenWerte", ""},
        {"Adresslabel", "ClubBeispiel AdresslabelBeispiel", "ClubWerte AdresslabelWerte", ""},
        {"AlleAdresslabel", "ClubBeispiel AdresslabelBeispiel", "ClubWerte", ""},
        {"Club", "ClubdatenBeispiel", "ClubdatenWerte", ""},
        {"Setzliste", "ClubBeispiel SpielberichtBeispiel", "ClubWerte SpielberichtWerte", ""},
        {"Spielerliste Mannschaft", "ClubBeispiel SpielberichtBeispiel", "ClubWerte SpielberichtWerte", "SpielerFelder"},
        {"Wurfliste", "ClubBeispiel", "ClubWerte", "WurfFelder"},
        {"Ergebnisliste Summe", "ClubBeispiel StarterlisteBeispiel", "ClubWerte StarterlisteWerte", "SpielerFelder"},
        {"Mannschaftsliste", "ClubBeispiel StarterlisteBeispiel", "ClubWerte StarterlisteWerte", "MannschaftFelder"},
        {"Mannschaftsbericht", "ClubBeispiel StarterlisteBeispiel MannschaftsberichtBeispiel",
         "ClubWerte StarterlisteWerte MannschaftsberichtWerte", ""},
        {"Startbeleg", "ClubBeispiel StartbelegBeispiel", "ClubWerte StartbelegWerte", ""},
        {"Bahnbelegung", "ClubBeispiel StarterlisteBeispiel", "ClubWerte StarterlisteWerte", "BelegungFelder"},
        {"Mannschaft", "ClubBeispiel MannschaftBeispiel", "ClubWerte MannschaftWerte", ""},
        {"wurfliste", "", "", ""},   // the kind is compared exactly
        {"Unbekannt", "", "", ""},
    };
    for (const auto &f : faelle) {
        ll.Formularart = QString::fromUtf8(f.art);
        // Starts at -1, so the 0 checked below must have been written by the calls and is not just
        // the initial value.
        int prozent = -1;
        // The same recorder and the same ll serve all kinds, so the calls of the previous step
        // have to be dropped before each one.
        p.aufrufe.clear();
        ll.VariableDefinieren(QStringLiteral("alt"), QStringLiteral("1"));
        ll.VariablenDefinieren(true, prozent);
        EXPECT_EQ(p.aufrufe.join(QLatin1Char(' ')), QString::fromUtf8(f.entwurf)) << f.art;
        EXPECT_FALSE(ll.Variablen().contains(QStringLiteral("alt"))) << f.art;   // design forgets all first
        p.aufrufe.clear();
        ll.VariablenDefinieren(false, prozent);
        EXPECT_EQ(p.aufrufe.join(QLatin1Char(' ')), QString::fromUtf8(f.druck)) << f.art;
        EXPECT_EQ(prozent, 0) << f.art;
        EXPECT_EQ(FeldRoutine(ll.Formularart), QString::fromUtf8(f.felder)) << f.art;
    }
}

TEST(Berichtbindung, SpielerzeilenWieImEntwurfUndGrenzen)
{
    auto w = std::make_unique<TWettkDef>();
    // Index 7 is deliberately not the row number: the row printed below is 1, and only the ranking
    // leads from there to this player.
    TSpielerDef &s = w->Spieler[7];
    s.Name = QStringLiteral("Huber");
    s.Vorname = QStringLiteral("Eva");
    s.Wertung = 1;
    // The two starting positions are printed as two-digit numbers joined by a hyphen: 5 and 3 give
    // 05-03.
    s.Startfolge[1] = 5;
    s.Startfolge[2] = 3;
    s.Startzeit = delphitime::fromDateTime(QDateTime(QDate(2026, 5, 1), QTime(9, 30, 0)));
    s.Ergebnis1.Satz[2].Bahn = 3;
    // 1.5 and the 12.5 further down are exact in a float, so the texts 1,5 and 12,5 test the
    // decimal comma without rounding noise.
    s.Ergebnis1.Satz[2].SaP = 1.5f;
    // Print row 1 looks up Rangliste[1] = 7 and so prints Spieler[7].
    w->Rangliste[1] = 7;
    w->Mannschaften[2].Name = QStringLiteral("KC Nord");
    w->Mannschaften[2].Texte = {QStringLiteral("eins"), QStringLiteral("zwei")};
    w->Mannschaften[2].VorSaP = 12.5f;
    // Row 64 is the last one of the team ranking; it leads to Mannschaften[2].
    w->Mannschaftsrangliste[64] = 2;
    TLLDrucken ll;
    ll.Wettk = w.get();
    ll.Formularart = QStringLiteral("Starterliste");
    int prozent = 0;
    bool letzte = false;
    ll.FelderDefinieren(true, prozent, letzte);
    // The field names known in design mode are kept for comparison, because a form refers to its
    // fields by name and must find them when printing.
    QStringList entwurf;
    for (auto it = ll.Felder().cbegin(); it != ll.Felder().cend(); ++it)
        entwurf << it.key();
    EXPECT_EQ(feld(ll, "Spieler.Wertung"), QStringLiteral("True"));

    DruckZeile = 1;
    // Progress is the row's share of all rows: row 1 of 2 gives the 50 checked below.
    DruckZeilen = 2;
    ll.FelderDefinieren(false, prozent, letzte);
    EXPECT_EQ(ll.Felder().keys(), entwurf);   // the same names as in design mode
    EXPECT_EQ(feld(ll, "Spieler.Name"), QStringLiteral("Huber"));
    EXPECT_EQ(feld(ll, "Spieler.Wertung"), QStringLiteral("True"));
    EXPECT_EQ(feld(ll, "Spieler.Startfolge"), QStringLiteral("05-03"));
    EXPECT_EQ(feld(ll, "Spieler.Startzeit"), QStringLiteral("09:30:00"));
    EXPECT_EQ(feld(ll, "Spieler.Durchgang2.Bahn"), QStringLiteral("3"));
    EXPECT_EQ(feld(ll, "Spieler.Durchgang2.SaP"), QStringLiteral("1,5"));
    EXPECT_EQ(prozent, 50);

    // an empty entry and rows past the lists read nothing: the previous row stays
    for (int zeile : {2, 301, 0}) {
        DruckZeile = zeile;
        // Larger than every row tried, so row 301 is stopped by the bounds of the list and not by
        // the number of rows to print.
        DruckZeilen = 400;
        ll.FelderDefinieren(false, prozent, letzte);
        EXPECT_EQ(feld(ll, "Spieler.Name"), QStringLiteral("Huber")) << zeile;
    }
    ll.Formularart = QStringLiteral("Mannschaftsliste");
    // Row 64 loads the team through the ranking; row 65 is past its end and must leave those
    // values standing.
    for (int zeile : {64, 65}) {
        DruckZeile = zeile;
        ll.FelderDefinieren(false, prozent, letzte);
        EXPECT_EQ(feld(ll, "Mannschaft.Name"), QStringLiteral("KC Nord")) << zeile;
    }
    EXPECT_EQ(feld(ll, "Mannschaft.Text2"), QStringLiteral("zwei"));
    // The team has only two texts, so the third comes back empty instead of reading beyond the
    // list.
    EXPECT_EQ(feld(ll, "Mannschaft.Text3"), QString());
    EXPECT_EQ(feld(ll, "Mannschaft.VorSaP"), QStringLiteral("12,5"));
    ll.Formularart = QStringLiteral("Wurfliste");
    TSpielerDef spieler;
    // The throw list takes its rows from this single player, not from the ranking of the
    // competition.
    ll.Spieler = &spieler;
    DruckZeile = 101;
    ll.FelderDefinieren(false, prozent, letzte);
    // Row 101 must not appear as a throw. The check holds both when the field is absent and when
    // it carries another value.
    EXPECT_FALSE(ll.Felder().contains(QStringLiteral("Spieler.Wurfliste.Wurf")) &&
                 feld(ll, "Spieler.Wurfliste.Wurf") == QStringLiteral("101"));
}

TEST(Berichtbindung, BahnbelegungNurMitAktivemFensterUndFreieBahnLeer)
{
    auto w = std::make_unique<TWettkDef>();
    // Lane fields exist only from ErsteBahn to LetzteBahn, here 3 to 6; the last checks of this
    // test look at 2 and 7 on either side.
    w->ErsteBahn = 3;
    w->LetzteBahn = 6;
    w->Spieler[4].Name = QStringLiteral("Lang");
    w->Spieler[4].Startzeit = delphitime::fromDateTime(QDateTime(QDate(2026, 5, 1), QTime(10, 15, 0)));
    w->Spielerliste[9] = 4;
    // The indices are lane and round. Lane 5 in round 2 holds 9, Spielerliste[9] holds 4, and
    // Spieler[4] is Lang.
    w->Bahnbelegung[5][2] = 9;
    // A lane without a player: its name must come out empty, and -1 must not be used as an index.
    w->Bahnbelegung[6][2] = -1;
    TLLDrucken ll;
    ll.Wettk = w.get();
    ll.Formularart = QStringLiteral("Bahnbelegung");
    int prozent = 0;
    bool letzte = false;
    DruckZeile = 2;
    DruckZeilen = 3;
    ll.FelderDefinieren(false, prozent, letzte);
    EXPECT_TRUE(ll.Felder().isEmpty());   // the competition window is not the active child
    int gefragt = -1;
    // Takes the place of the competition window's grid: it receives the row and hands back the
    // start time of the round, returning true when it has one.
    ll.Belegungsraster = [&](int zeile, double &start) {
        gefragt = zeile;
        start = delphitime::fromDateTime(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
        return true;
    };
    ll.FelderDefinieren(false, prozent, letzte);
    // Print rows count from 1, grid rows from 0, so DruckZeile 2 asks for grid row 1.
    EXPECT_EQ(gefragt, 1);
    // Two different times: the round starts at 10:00 according to the grid, while the player's own
    // start in lane 5 is 10:15 from his record.
    EXPECT_EQ(feld(ll, "Bahnbelegung.Startzeit"), QStringLiteral("10:00:00"));
    EXPECT_EQ(feld(ll, "Bahnbelegung.Durchgang"), QStringLiteral("2"));
    EXPECT_EQ(feld(ll, "Bahnbelegung.Spielerstart5"), QStringLiteral("10:15:00"));
    EXPECT_EQ(feld(ll, "Bahnbelegung.Name5"), QStringLiteral("Lang"));
    EXPECT_EQ(feld(ll, "Bahnbelegung.Name6"), QString());
    EXPECT_TRUE(ll.Felder().contains(QStringLiteral("Bahnbelegung.Bahn3")));
    EXPECT_FALSE(ll.Felder().contains(QStringLiteral("Bahnbelegung.Bahn2")));
    EXPECT_FALSE(ll.Felder().contains(QStringLiteral("Bahnbelegung.Bahn7")));
}

TEST(Berichtbindung, AdresslabelGangUeberAngehakteZeilenEinEtikettJe)
{
    QStandardItemModel liste(0, 2);
    // Name i sits in model row i - 1, so the ticked names 2, 4, 5, 7 and 8 are the rows 1, 3, 4, 6
    // and 7.
    for (int i = 1; i <= 8; ++i) {
        auto *haken = new QStandardItem;
        haken->setCheckable(true);
        haken->setCheckState(i == 2 || i == 4 || i == 5 || i == 7 || i == 8 ? Qt::Checked : Qt::Unchecked);
        liste.appendRow({haken, new QStandardItem(QStringLiteral("Name %1").arg(i))});
    }
    // The row the data list has selected. The walk moves it through waehlen, and the routine below
    // reads the name from it, so the selection has to happen before the routine is called.
    int fokus = -1;
    BerichtRoutineSetzen(QStringLiteral("AlleAdresslabelWerte"), [&](TLLDrucken &ll) {
        ll.VariableDefinieren(QStringLiteral("Adressdaten.Name"), liste.item(fokus, 1)->text());
    });
    TLLDrucken ll;
    ll.Formularart = QStringLiteral("AlleAdresslabel");
    TDatenlisteErsatz datenliste;
    datenliste.sicht = &liste;
    datenliste.waehlen = [&](int r) { fokus = r; };
    int prozent = 0;
    // The walk resumes at row 2, which is Name 3 and not ticked. It goes on to row 3, Name 4,
    // selects it and leaves LabelZeile at 4, the row to look at next. With 4 of 8 rows passed,
    // progress is 50.
    ll.LabelZeile = 2;
    ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(fokus, 3);
    EXPECT_EQ(ll.LabelZeile, 4);
    EXPECT_EQ(prozent, 50);

    // Collects from the top of the list although LabelZeile stood at 4, as the first record is
    // Name 2.
    const TBerichtWerte werte = ll.DatensatzWerte();
    ASSERT_EQ(werte.Datensaetze.size(), 5);
    EXPECT_EQ(werte.Datensaetze[0].Variablen.value(QStringLiteral("Adressdaten.Name")), QStringLiteral("Name 2"));
    EXPECT_EQ(werte.Datensaetze[4].Variablen.value(QStringLiteral("Adressdaten.Name")), QStringLiteral("Name 8"));
    // after the last ticked row the walk defines nothing and reports 0 %
    fokus = -1;
    ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(fokus, -1);
    EXPECT_EQ(prozent, 0);

    TBerichtProjekt p = TBerichtProjekt::Leer(ProjektLabel);
    p.Breite = 210;
    p.Hoehe = 297;
    p.Bogen = {2, 3, 90, 80, 5, 5};
    TBerichtObjekt o;
    o.Lage = QRectF(2, 2, 80, 8);
    // The name in brackets is replaced by the value of each record, so the one object prints a
    // different text on each label.
    o.Inhalt = QStringLiteral("[Adressdaten.Name]");
    p.Band(TBandArt::Kopf).Objekte.append(o);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
    QString fehler;
    // All five labels share one sheet, so the result is one page and not one per record.
    EXPECT_EQ(BerichtPdf(p, werte, pdf, QString(), fehler), 1);
    if (PdfWerkzeugeDa()) {
        const QString text = PdfText(pdf);
        // Exactly one hit for each name: a label printed twice would be noticed as well as one
        // left out.
        for (int i : {2, 4, 5, 7, 8})
            EXPECT_EQ(text.count(QStringLiteral("Name %1").arg(i)), 1) << i;
    }
    // serial cards: one card per ticked row
    BerichtRoutineSetzen(QStringLiteral("AlleAdressenWerte"), [&](TLLDrucken &l) {
        l.VariableDefinieren(QStringLiteral("Adressdaten.Name"), liste.item(fokus, 1)->text());
    });
    ll.Formularart = QStringLiteral("AlleAdressen");
    const TBerichtWerte karten = ll.SerienWerte();
    ASSERT_EQ(karten.Datensaetze.size(), 5);
    // The third ticked row is Name 5, after 2 and 4; the unticked rows take no place in the
    // series.
    EXPECT_EQ(karten.Datensaetze[2].Variablen.value(QStringLiteral("Adressdaten.Name")), QStringLiteral("Name 5"));
    // Even an empty card project yields a page for each record, so the page count follows the
    // records and not their contents.
    EXPECT_EQ(BerichtSeitenzahl(TBerichtProjekt::Leer(ProjektKarte), karten), 5);
    // a single record: once per copy, copies counted down
    ll.Formularart = QStringLiteral("Adresse");
    EXPECT_EQ(ll.DatensatzWerte(3).Datensaetze.size(), 3);
    EXPECT_EQ(ll.Kopien, 0);
    // Both lambdas refer to liste and fokus, which end with this test.
    BerichtRoutineSetzen(QStringLiteral("AlleAdresslabelWerte"), nullptr);
    BerichtRoutineSetzen(QStringLiteral("AlleAdressenWerte"), nullptr);
}

TEST(Berichtbindung, KopienWiederholenDieListe)
{
    TSpielerDef s;
    TLLDrucken ll;
    auto w = std::make_unique<TWettkDef>();
    ll.Wettk = w.get();
    ll.Spieler = &s;
    ll.Formularart = QStringLiteral("Wurfliste");
    // Rows 1 to 5 in two copies: each copy becomes a record of its own with the same five rows and
    // begins on a new page, which gives two pages below. Kopien has been counted down to 0 by
    // then.
    const TBerichtWerte werte = ll.WerteSammeln(1, 5, 2);
    ASSERT_EQ(werte.Datensaetze.size(), 2);
    EXPECT_EQ(werte.Datensaetze[1].Zeilen.size(), 5);
    EXPECT_EQ(ll.Kopien, 0);
    EXPECT_EQ(BerichtSeitenzahl(TBerichtProjekt::Leer(ProjektListe), werte), 2);
}

namespace {

// Runs a script with its arguments in sys.argv[1] and following. On success aus holds the trimmed
// standard output, after an error exit the error output for the test message. If python does not
// start or takes longer than 30 seconds, the result is false and aus keeps its old value.
bool python(const QString &skript, const QStringList &argumente, QString &aus)
{
    // the system's python, where scripts/setup installs openpyxl
    QProcess p;
    const QString py = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                              : QStringLiteral("python3");
    p.start(py, QStringList{QStringLiteral("-c"), skript} + argumente);
    if (!p.waitForFinished(30000))
        return false;
    aus = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (p.exitCode() != 0)
        aus = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode() == 0;
}

// A list project with 100 rows and the values for it. It mixes the two ways of naming a value: a
// field object holds the bare name, a text object holds names in brackets between fixed words.
struct Exportliste {
    TBerichtProjekt p = TBerichtProjekt::Leer(ProjektListe);
    TBerichtWerte w;
    Exportliste()
    {
        TBerichtObjekt f;
        f.Art = TBerichtObjektArt::Feld;
        f.Inhalt = QStringLiteral("Spieler.Name");
        f.Lage = QRectF(0, 0, 50, 6);
        p.Band(TBandArt::Daten).Objekte.append(f);
        TBerichtObjekt t = f;
        t.Art = TBerichtObjektArt::Text;
        t.Inhalt = QStringLiteral("[Spieler.Total] Holz [Club.Name1]");
        t.Lage = QRectF(60, 0, 50, 6);
        p.Band(TBandArt::Daten).Objekte.append(t);
        // The footer's page placeholders are filled per page and are not data; BerichtSpalten must
        // not offer them as columns.
        TBerichtObjekt s = t;
        s.Inhalt = QStringLiteral("Seite [Seite] von [Seiten]");
        p.Band(TBandArt::Fuss).Objekte.append(s);
        // Set once for the whole report and not per row; the table export still repeats it in each
        // row.
        w.Variablen.insert(QStringLiteral("Club.Name1"), QStringLiteral("KSV"));
        // The ampersand and the angle brackets must be escaped in markup formats. The totals run
        // from 801 to 900, so row and total can be checked against each other.
        for (int i = 1; i <= 100; ++i)
            w.Zeilen.append({{QStringLiteral("Spieler.Name"), QStringLiteral("Spieler %1 & <Söhne>").arg(i)},
                             {QStringLiteral("Spieler.Total"), QString::number(800 + i)}});
    }
};

} // namespace

TEST(Berichtexport, BilderPdfUndTabellen)
{
    Exportliste e;
    QTemporaryDir dir;
    ASSERT_EQ(BerichtSeitenzahl(e.p, e.w), 3);
    // The pattern in the file name receives the page number with two digits, counted from 1.
    const TBerichtExport jpg = BerichtExportieren(e.p, e.w, QStringLiteral("PICTURE_JPEG"), dir.filePath(QStringLiteral("Starterliste%02d.jpg")));
    EXPECT_EQ(jpg.Seiten, 3);
    for (const char *n : {"Starterliste01.jpg", "Starterliste02.jpg", "Starterliste03.jpg"})
        EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromUtf8(n))).size() > 0) << n;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Starterliste04.jpg"))));
    // Without a pattern the number goes before the extension: Liste.bmp becomes Liste01.bmp to
    // Liste03.bmp.
    const TBerichtExport bmp = BerichtExportieren(e.p, e.w, QStringLiteral("PICTURE_BMP"), dir.filePath(QStringLiteral("Liste.bmp")));
    EXPECT_EQ(bmp.Dateien, QStringList({dir.filePath(QStringLiteral("Liste01.bmp")), dir.filePath(QStringLiteral("Liste02.bmp")),
                                        dir.filePath(QStringLiteral("Liste03.bmp"))}));

    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    EXPECT_EQ(BerichtExportieren(e.p, e.w, QStringLiteral("PDF"), pdf).Seiten, 3);
    if (PdfWerkzeugeDa()) {
        EXPECT_EQ(PdfSeiten(pdf), 3);
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Seite 3 von 3")));
    }

    // the workbook is written as .xlsx, one row per list row under the caption row
    const TBerichtExport xls = BerichtExportieren(e.p, e.w, QStringLiteral("XLS"), dir.filePath(QStringLiteral("liste.xls")));
    ASSERT_EQ(xls.Dateien, QStringList{dir.filePath(QStringLiteral("liste.xlsx"))}) << xls.Fehler.toStdString();
    // Names inside bracketed text become columns like field objects do, in the order of the
    // objects; the fixed word Holz is dropped.
    EXPECT_EQ(BerichtSpalten(e.p), QStringList({QStringLiteral("Spieler.Name"), QStringLiteral("Spieler.Total"), QStringLiteral("Club.Name1")}));
    QString aus;
    // The caption is sheet row 1, so list row i stands in sheet row i + 1: cell(2,1) is the first
    // player and cell(101,2) the total of the hundredth, 800 + 100 = 900. Column 3 repeats the
    // club name.
    if (python(QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                              "print(ws.max_row, ws.cell(2,1).value, ws.cell(101,2).value, ws.cell(3,3).value)"),
               {xls.Dateien.first()}, aus))
        EXPECT_EQ(aus, QStringLiteral("101 Spieler 1 & <Söhne> 900 KSV"));
    else
        ADD_FAILURE() << aus.toStdString();

    const TBerichtExport xml = BerichtExportieren(e.p, e.w, QStringLiteral("XML"), dir.filePath(QStringLiteral("liste.xml")));
    // For the table formats Seiten counts the data rows, here 100, and not the three printed
    // pages.
    ASSERT_EQ(xml.Seiten, 100);
    // The parser rejects the file if the ampersand or the angle brackets were written raw. Of all
    // names only that of the last row contains the text Spieler 100, hence a single hit.
    ASSERT_TRUE(python(QStringLiteral("import xml.etree.ElementTree as E,sys\nr=E.parse(sys.argv[1]).getroot()\n"
                                      "t=[e.text for e in r.iter() if e.text and 'Spieler 100' in e.text]\nprint(len(t))"),
                       {xml.Dateien.first()}, aus));
    EXPECT_EQ(aus, QStringLiteral("1"));
    for (const char *f : {"TXT", "HTML"})
        EXPECT_EQ(BerichtExportieren(e.p, e.w, QString::fromUtf8(f), dir.filePath(QStringLiteral("liste.") + QString::fromUtf8(f))).Seiten,
                  100) << f;

    // refused: an unknown format and a folder that cannot be written
    EXPECT_FALSE(BerichtExportieren(e.p, e.w, QStringLiteral("DOC"), dir.filePath(QStringLiteral("x"))).Fehler.isEmpty());
    const TBerichtExport fehlt = BerichtExportieren(e.p, e.w, QStringLiteral("PDF"), QStringLiteral("/nicht/da/x.pdf"));
    // A failed export names no file, so a caller cannot take the requested path for a written one.
    EXPECT_TRUE(fehlt.Dateien.isEmpty());
    EXPECT_TRUE(fehlt.Fehler.startsWith(QStringLiteral("Die Datei"))) << fehlt.Fehler.toStdString();
}

TEST(Berichtbindung, MitgelieferteFormulareLaden)
{
    const QDir d(QStringLiteral(VARNIX_FORMULARE));
    const QStringList dateien = d.entryList(QDir::Files);
    // Forms that must be among the supplied ones by exactly these names; further files in the
    // folder are allowed.
    for (const char *n : {"Adresse.crd", "AdresseFax.crd", "Adresslabel.lbl", "Serienbrief.crd", "Serienfax.crd", "Club.crd",
                          "Clublabel.lbl", "Mannschaft.crd", "Startbeleg.crd", "Spieler.lst", "DKBC_Punkteformular.crd"})
        EXPECT_TRUE(dateien.contains(QString::fromUtf8(n))) << n;
    // every report project; the spreadsheet templates are no projects
    for (const QString &n : d.entryList({QStringLiteral("*.lst"), QStringLiteral("*.crd"), QStringLiteral("*.lbl")}, QDir::Files)) {
        TBerichtProjekt p;
        QString fehler;
        EXPECT_TRUE(BerichtLaden(d.filePath(n), p, fehler)) << n.toStdString() << fehler.toStdString();
        // The kind stored in the project must agree with the one derived from the file name.
        EXPECT_EQ(p.Projektart, ProjektartAusDatei(n)) << n.toStdString();
    }
}

TEST(Berichtbindung, EinzeldruckKarteEtikettenUndSerieMitDenMitgeliefertenFormularen)
{
    // Receives the notices that Einzeldruck shows, so the refusals at the end can be read through
    // letzte().
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    // Einzeldruck is given bare file names and looks for them in this folder.
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    const QString pdf = dir.filePath(QStringLiteral("aus.pdf"));
    // Turns each print job into a PDF file; returning true lets the job go on.
    BerichtAusgabeSetzen([&](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    QStandardItemModel liste(0, 2);
    for (const char *n : {"Gerda Meier", "Olaf Kern", "Ina Roth", "Udo Frei"}) {
        auto *haken = new QStandardItem;
        haken->setCheckable(true);
        haken->setCheckState(QByteArray(n).startsWith("Udo") ? Qt::Unchecked : Qt::Checked);
        liste.appendRow({haken, new QStandardItem(QString::fromUtf8(n))});
    }
    // Row 0, Gerda Meier, is what the single address prints. That case comes first in the table
    // because the walks of the other two move the selection.
    int fokus = 0;
    // Splits the list text at the blank into first name and surname; value() gives an empty text
    // if a part is absent.
    const auto adresse = [&](TLLDrucken &ll) {
        const QStringList teile = liste.item(fokus, 1)->text().split(QLatin1Char(' '));
        ll.VariableDefinieren(QStringLiteral("Adressdaten.Vorname"), teile.value(0));
        ll.VariableDefinieren(QStringLiteral("Adressdaten.Name"), teile.value(1));
    };
    for (const char *r : {"AdresseWerte", "AlleAdressenWerte", "AlleAdresslabelWerte"})
        BerichtRoutineSetzen(QString::fromLatin1(r), adresse);
    TLLDrucken ll;
    TDatenlisteErsatz datenliste;
    datenliste.sicht = &liste;
    datenliste.waehlen = [&](int r) { fokus = r; };
    // The expected pages follow the kind: one address in two copies gives 2, three labels share 1
    // sheet, and the serial letter takes 1 page for each of the three ticked rows.
    const struct {
        const char *art, *datei;
        bool serie;
        int kopien, seiten;
        QStringList namen;
    } faelle[] = {
        {"Adresse", "Adresse.crd", false, 2, 2, {"Gerda Meier"}},
        {"AlleAdresslabel", "Adresslabel.lbl", false, 1, 1, {"Gerda Meier", "Olaf Kern", "Ina Roth"}},
        {"AlleAdressen", "Serienbrief.crd", true, 1, 3, {"Gerda Meier", "Olaf Kern", "Ina Roth"}},
    };
    for (const auto &f : faelle) {
        // Without this, a case that printed nothing would be checked against the PDF of the case
        // before it.
        QFile::remove(pdf);
        ll.Formularart = QString::fromLatin1(f.art);
        ASSERT_TRUE(ll.Einzeldruck(QString::fromLatin1(f.datei), TDruckziel::Drucker, f.kopien, QString(), nullptr, f.serie))
            << f.art;
        if (!PdfWerkzeugeDa())
            continue;
        EXPECT_EQ(PdfSeiten(pdf), f.seiten) << f.art;
        const QString text = PdfText(pdf);
        // The single address is printed in two copies, so its name is found twice in the document.
        for (const QString &n : f.namen)
            EXPECT_EQ(text.count(n), f.art == QLatin1String("Adresse") ? 2 : 1) << f.art << n.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Udo"))) << f.art;
    }
    // nothing ticked: a notice and no print
    for (int r = 0; r < liste.rowCount(); ++r)
        liste.item(r, 0)->setCheckState(Qt::Unchecked);
    ll.Formularart = QStringLiteral("AlleAdresslabel");
    EXPECT_FALSE(ll.Einzeldruck(QStringLiteral("Adresslabel.lbl"), TDruckziel::Drucker, 1, QString(), nullptr));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Datensätze ausgewählt !"));
    // Still nothing is ticked, yet the last notice speaks of the form and not of the selection.
    EXPECT_FALSE(ll.Einzeldruck(QStringLiteral("Fehlt.crd"), TDruckziel::Drucker, 1, QString(), nullptr));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Formular ist nicht vorhanden !"));
    for (const char *r : {"AdresseWerte", "AlleAdressenWerte", "AlleAdresslabelWerte"})
        BerichtRoutineSetzen(QString::fromLatin1(r), nullptr);
    // The hook refers to the local pdf path and must not outlive it.
    BerichtAusgabeSetzen(nullptr);
    FormularDir.clear();
}
