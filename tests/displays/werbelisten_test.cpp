// The advert lists in the club database, their editing, and "Werbung.dat" with the media on a
// display PC's folder.
#include "displays/anzeigefeld.h"
#include "displays/werbelisten.h"
#include "displays/werbelistenlogik.h"
#include "foundation/cp1252.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QDirIterator>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exercises the advert lists from the editor's logic down to the club database and on to the text
// file and media in a display PC's folder. The fixture publishes its temporary database through
// the global Datenbank, which has to be set after the base class has built the database and
// cleared before that is torn down. Tests save through Werbelisten() or TWerbelistenLogik and read
// back by SQL, by loading or from the written file. ScriptedDialogs supplies the answers to
// questions and records the messages, so the order in which answers are queued matters.
class WerbelistenTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        Datenbank = &db();
    }
    void TearDown() override
    {
        Datenbank = nullptr;
        DatenbankTest::TearDown();
    }
    static TWerbezeile zeile(const QString &pfad, const QString &zeit, const QString &pause, int mode)
    {
        return TWerbezeile{pfad, zeit, pause, mode};
    }
};

// Returns the lines of a CP1252 text file without their line ends. A file that cannot be opened
// and an empty one both give an empty list. Splitting "a\r\nb\r\n" gives "a", "b" and an empty
// rest, which removeLast drops; the check on the ending makes sure that what is dropped is this
// rest and not an unfinished line.
QStringList dateiZeilen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.isEmpty() || b.endsWith("\r\n"));
    QStringList l = cp1252::decode(b).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

} // namespace

TEST_F(WerbelistenTest, DreiZeilenGespeichertGeladenUndAlsWerbungDat)
{
    // "während der Probe" (4) and "bei Spielerwechsel" (64)
    const QList<TWerbezeile> zeilen{zeile(QStringLiteral("/medien/Fest.jpg"), QStringLiteral("20"), QStringLiteral("30"), 4 | 64),
                                    zeile(QStringLiteral("/medien/Clip.avi"), QString(), QStringLiteral("5"), 16),
                                    zeile(QStringLiteral("/medien/Verein.bmp"), QStringLiteral("abc"), QString(), 0)};
    TWerbelisten &l = Werbelisten();
    ASSERT_TRUE(l.Speichern(WerbeartMonitor, QStringLiteral("Saison"), zeilen));
    // a second save replaces the rows
    ASSERT_TRUE(l.Speichern(WerbeartMonitor, QStringLiteral("Saison"), zeilen));

    // Reads the table by SQL, past the list class, to pin the stored form: kind 3 for
    // WerbeartMonitor, rows numbered from 0 without gaps, and 4 | 64 as 68. Had the second save
    // added its rows instead of replacing them, six row numbers would come back.
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ANZEIGEART, ZEILE, MODE, WERBEZEIT FROM WERBUNG ORDER BY ZEILE")));
    QList<int> zeilennummern;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toInt(), 3);
        zeilennummern << q.value(1).toInt();
        if (q.value(1).toInt() == 0)
            EXPECT_EQ(q.value(2).toInt(), 68);
        if (q.value(1).toInt() == 2)
            EXPECT_TRUE(q.value(3).isNull());   // no number: stored empty
    }
    EXPECT_EQ(zeilennummern, (QList<int>{0, 1, 2}));
    // with VARNIX_WERBUNG_DB set the club database of this state is kept as that file
    if (const QString ziel = qEnvironmentVariable("VARNIX_WERBUNG_DB"); !ziel.isEmpty()) {
        QDirIterator it(dbs().Ordner(), {QStringLiteral("Clubdaten.gdb")}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(it.hasNext());
        // QFile::copy does not overwrite, so an earlier file of that name has to go first.
        QFile::remove(ziel);
        EXPECT_TRUE(QFile::copy(it.next(), ziel));
    }

    // The first row must come back equal in all that its comparison covers, while the "abc" of the
    // third was stored as NULL and loads as an empty text. A list is found by kind and name
    // together, so the same name under WerbeartInfo is empty.
    const QList<TWerbezeile> geladen = l.Laden(WerbeartMonitor, QStringLiteral("Saison"));
    ASSERT_EQ(geladen.size(), 3);
    EXPECT_EQ(geladen[0], zeilen[0]);
    EXPECT_EQ(geladen[1].Datei(), QStringLiteral("Clip.avi"));
    EXPECT_EQ(geladen[2].Werbezeit, QString());
    EXPECT_TRUE(l.Laden(WerbeartInfo, QStringLiteral("Saison")).isEmpty());

    QTemporaryDir pc;
    ASSERT_TRUE(WerbedateienKopieren(pc.path(), geladen, WerbepfadMonitor, false));
    // Each line is path, show time, pause and mode with bars between them. The source folder is
    // replaced by that of the display PC and only the file name is kept. Empty times leave their
    // place empty, so the second row has "||5|16" and the third "|||0".
    EXPECT_EQ(dateiZeilen(pc.filePath(QStringLiteral("Daten/Werbung.dat"))),
              (QStringList{QStringLiteral("C:\\Monitor\\Daten\\Fest.jpg|20|30|68"),
                           QStringLiteral("C:\\Monitor\\Daten\\Clip.avi||5|16"),
                           QStringLiteral("C:\\Monitor\\Daten\\Verein.bmp|||0")}));
}

TEST_F(WerbelistenTest, NurDieListeGenauDiesesNamens)
{
    // In an SQL LIKE pattern "_" stands for one character and "%" for any number of them. Matched
    // as patterns, "A_1" would also find the row of "AB1", and "A%" would find all three lists.
    // Each name must therefore load exactly one row, and not that of "AB1".
    TWerbelisten &l = Werbelisten();
    ASSERT_TRUE(l.Speichern(WerbeartInfo, QStringLiteral("AB1"), {zeile(QStringLiteral("/m/ab.jpg"), "1", "1", 1)}));
    ASSERT_TRUE(l.Speichern(WerbeartInfo, QStringLiteral("A_1"), {zeile(QStringLiteral("/m/a.jpg"), "1", "1", 1)}));
    ASSERT_TRUE(l.Speichern(WerbeartInfo, QStringLiteral("A%"), {zeile(QStringLiteral("/m/p.jpg"), "1", "1", 1)}));
    for (const char *name : {"A_1", "A%"}) {
        const QList<TWerbezeile> z = l.Laden(WerbeartInfo, QString::fromLatin1(name));
        ASSERT_EQ(z.size(), 1) << name;
        EXPECT_NE(z[0].Datei(), QStringLiteral("ab.jpg")) << name;
    }
    // saving and deleting "A_1" leaves "AB1" alone
    ASSERT_TRUE(l.Speichern(WerbeartInfo, QStringLiteral("A_1"), {}));
    // Saving "A_1" with no rows has emptied that list and this call removes "A%", so the one name
    // left is "AB1". A delete by pattern would have taken "AB1" along.
    ASSERT_TRUE(l.Loeschen(WerbeartInfo, QStringLiteral("A%")));
    EXPECT_EQ(l.Laden(WerbeartInfo, QStringLiteral("AB1")).size(), 1);
    EXPECT_EQ(l.NamenLaden(WerbeartInfo), QStringList{QStringLiteral("AB1")});

    QTemporaryDir pc;
    // Copying an empty list counts as a success and leaves no advert lines for the display PC.
    ASSERT_TRUE(WerbedateienKopieren(pc.path(), l.Laden(WerbeartInfo, QStringLiteral("A_1")), WerbepfadAnzeige, false));
    EXPECT_TRUE(dateiZeilen(pc.filePath(QStringLiteral("Daten/Werbung.dat"))).isEmpty());
}

TEST_F(WerbelistenTest, MedienKopierenOhneOrdnerUndMitFehlenderDatei)
{
    QTemporaryDir quelle, pc;
    QFile bild(quelle.filePath(QStringLiteral("Fest.jpg")));
    // Only Fest.jpg is created; fehlt.avi stays a mere path, so that one row can be copied and the
    // other cannot.
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.write("JPEG");
    bild.close();
    const QList<TWerbezeile> z{zeile(bild.fileName(), "10", "10", 1),
                               zeile(quelle.filePath(QStringLiteral("fehlt.avi")), "10", "10", 1)};
    // Without a target folder the copy is refused.
    EXPECT_FALSE(WerbedateienKopieren(QString(), z, WerbepfadMonitor, true));

    ScriptedDialogs dialoge;
    ASSERT_TRUE(WerbedateienKopieren(pc.path(), z, WerbepfadMonitor, true));
    EXPECT_TRUE(QFile::exists(pc.filePath(QStringLiteral("Daten/Fest.jpg"))));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);   // the missing file, then on
    // The row whose medium was not found is still written, so the text file has two lines although
    // one picture was copied.
    EXPECT_EQ(dateiZeilen(pc.filePath(QStringLiteral("Daten/Werbung.dat"))).size(), 2);
}

// A file on a display PC is replaced only by a complete copy: a copy that cannot be made (no
// source, a full disk) keeps the old file and leaves no temporary file behind.
TEST(DateiInOrdnerKopieren, NurEineVollstaendigeKopieErsetztDieAlteDatei)
{
    QTemporaryDir quelle, pc;
    // The ASSERT macros leave the function with a plain return, so this lambda must not return a
    // value. A failed assertion ends the lambda only, not the test around it.
    auto schreiben = [](const QString &pfad, const QByteArray &inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    };
    // The marker for a file that cannot be read equals neither the old nor the new content, so the
    // report below calls a lost target "kaputt".
    auto lesen = [](const QString &pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    };
    const QByteArray neuerInhalt(4096, 'n');   // more than the size limit that may stand in for the full disk
    const QString neu = quelle.filePath(QStringLiteral("Werbung.jpg"));
    schreiben(neu, neuerInhalt);
    // One case: the source to copy, whether the copy runs on a full disk, and whether it is
    // expected to succeed.
    struct Fall {
        const char *name;
        QString quelle;
        bool voll;
        bool ok;
    };
    const Fall faelle[] = {{"complete", neu, false, true},
                           {"source missing", quelle.filePath(QStringLiteral("fehlt.jpg")), false, false},
                           {"full disk", neu, true, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString ordner = pc.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString ziel = QDir(ordner).filePath(QStringLiteral("Werbung.jpg"));
        // Puts the outcome into one text, the form in which AufVollemDatentraeger hands its result
        // back too: the return value, the content of the target, and the files found in the
        // folder. "fuellung" is taken out of that list; a leftover temporary file that is listed
        // would follow after a comma.
        auto kopieren = [&] {
            const bool ok = DateiInOrdnerKopieren(f.quelle, ordner);
            QStringList rest = QDir(ordner).entryList(QDir::Files);
            rest.removeAll(QStringLiteral("fuellung"));
            return QStringLiteral("%1|%2|%3").arg(ok ? "kopiert" : "abgelehnt",
                                                  lesen(ziel) == neuerInhalt ? "neu" : lesen(ziel) == "alt" ? "alt" : "kaputt",
                                                  rest.join(u','));
        };
        // The old file has to exist before the copy is tried. In the plain case the comma operator
        // sees to this order and passes on the report; for the full disk, writing and copying are
        // handed over as two separate steps.
        const QString bericht = f.voll ? AufVollemDatentraeger(ordner, [&] { schreiben(ziel, "alt"); }, kopieren).Text
                                       : (schreiben(ziel, "alt"), kopieren());
        // The complete copy reports "kopiert|neu|Werbung.jpg", both failures
        // "abgelehnt|alt|Werbung.jpg".
        EXPECT_EQ(bericht, QStringLiteral("%1|%2|Werbung.jpg").arg(f.ok ? "kopiert" : "abgelehnt", f.ok ? "neu" : "alt"));
    }
}

TEST_F(WerbelistenTest, BearbeitungNeuAbbrechenLoeschenVerschieben)
{
    ScriptedDialogs dialoge;
    TWerbelistenLogik l(WerbeartMonitor);
    // Without a list name no row is added, the result is -1 and a message asks for the name.
    EXPECT_EQ(l.Neu(QString(), -1), -1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
    EXPECT_TRUE(l.Zeilen.isEmpty());

    for (const char *d : {"/m/a.jpg", "/m/b.jpg", "/m/c.jpg", "/m/d.jpg"}) {
        // Neu puts the row into the list at once, with -1 at the end, and opens the editor on it.
        // A refused EditorOk leaves the editor on the same row, so the second call can still fill
        // it. After the loop the list is a, b, c, d.
        const int i = l.Neu(QStringLiteral("Liste"), -1);
        EXPECT_FALSE(l.EditorOk(TWerbezeile{}));   // no file: the editor stays open
        EXPECT_EQ(l.EditorZeile(), i);
        ASSERT_TRUE(l.EditorOk(zeile(QString::fromLatin1(d), "20", "30", 1)));
    }
    EXPECT_TRUE(l.Geaendert);
    // a new row closed otherwise disappears; an edited row keeps its values when cancelled
    EXPECT_EQ(l.Neu(QStringLiteral("Liste"), 1), 1);
    // The new row counts while its editor is still open, hence five; closing without an accepted
    // entry takes it out again.
    EXPECT_EQ(l.Zeilen.size(), 5);
    l.EditorSchliessen();
    EXPECT_EQ(l.Zeilen.size(), 4);
    ASSERT_TRUE(l.Aendern(1));
    l.EditorSchliessen();
    EXPECT_EQ(l.Zeilen[1].Datei(), QStringLiteral("b.jpg"));

    // Verschieben returns the index where the row ends up, so a move past either end gives back
    // the old index.
    EXPECT_EQ(l.Verschieben(3, 4), 3);   // "nach unten" on the last row
    EXPECT_EQ(l.Verschieben(0, -1), 0);  // "nach oben" on the first row
    EXPECT_EQ(l.Verschieben(0, 1), 1);
    EXPECT_EQ(l.Zeilen[0].Datei(), QStringLiteral("b.jpg"));
    // Undoes the swap: the deletion below counts on the order a, b, c, d.
    l.Verschieben(1, 0);

    // three selected rows, answers yes, no, cancel: only the last-selected row goes
    dialoge.antworten(mrJa).antworten(mrNein).antworten(mrAbbruch);
    // The questions run from the last selected row to the first: yes removes d, no keeps c, and
    // cancel at a ends the round. Going backwards keeps the remaining indices valid after a
    // removal. The last message therefore names a.jpg, and a, b, c remain.
    l.Loeschen({0, 2, 3});
    ASSERT_EQ(l.Zeilen.size(), 3);
    EXPECT_EQ(l.Zeilen[2].Datei(), QStringLiteral("c.jpg"));
    EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QStringLiteral("Datei a.jpg")));

    // Cutting takes a.jpg out and leaves b and c, so pasting with -1 puts it at the end as index
    // 2.
    l.Ausschneiden(0);
    EXPECT_TRUE(l.AblageVoll());
    EXPECT_EQ(l.Ablage().Datei(), QStringLiteral("a.jpg"));
    EXPECT_EQ(l.Einfuegen(QStringLiteral("Liste"), -1), 2);
}

// A path longer than the list's column is refused in the editor with a message and by the
// save, never stored cut (the cycle would not find the cut file).
TEST_F(WerbelistenTest, ZuLangerPfadWirdAbgelehntNichtGekuerzt)
{
    // 15 characters of folder, 200 of name and 4 of extension make 219, over the limit of 200.
    const QString lang = QStringLiteral("/media/werbung/") + QString(200, QLatin1Char('x')) + QStringLiteral(".jpg");
    ScriptedDialogs dialoge;
    TWerbelistenLogik l(WerbeartMonitor);
    l.Neu(QStringLiteral("Liste"), -1);
    EXPECT_FALSE(l.EditorOk(zeile(lang, "20", "30", 1)));
    EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral("höchstens 200"))) << dialoge.letzte().zeile1.toStdString();
    // The refusal has kept the editor open, so a shorter path is accepted without another Neu.
    EXPECT_TRUE(l.EditorOk(zeile(QStringLiteral("/media/werbung/a.jpg"), "20", "30", 1)));

    // The save checks the length itself, as rows can reach it without the editor; it throws and
    // nothing is stored under the name.
    EXPECT_THROW(Werbelisten().Speichern(WerbeartMonitor, QStringLiteral("Lang"), {zeile(lang, "20", "30", 1)}), TDatenbankFehler);
    EXPECT_TRUE(Werbelisten().Laden(WerbeartMonitor, QStringLiteral("Lang")).isEmpty());
}

TEST_F(WerbelistenTest, ListeSpeichernUeberschreibenUndLoeschen)
{
    ScriptedDialogs dialoge;
    TWerbelistenLogik l(WerbeartMonitor);
    EXPECT_FALSE(l.Speichern(QStringLiteral("Leer")));   // no rows: nothing saved
    // The rows are set directly and not through the editor, so the change mark is set by hand
    // here; a successful save clears it.
    l.Zeilen = {zeile(QStringLiteral("/m/a.jpg"), "1", "2", 4)};
    l.Geaendert = true;
    ASSERT_TRUE(l.Speichern(QStringLiteral("Eins")));
    EXPECT_FALSE(l.Geaendert);
    ASSERT_TRUE(l.Speichern(QStringLiteral("Zwei")));
    dialoge.antworten(mrNein);
    l.Zeilen << zeile(QStringLiteral("/m/b.jpg"), "1", "2", 4);
    // The name exists already, so the save asks first. After "no" the stored list still has its
    // one row while two are being edited.
    EXPECT_FALSE(l.Speichern(QStringLiteral("Eins")));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorhandene Konfiguration überschreiben !"));
    EXPECT_EQ(Werbelisten().Laden(WerbeartMonitor, QStringLiteral("Eins")).size(), 1);

    dialoge.antworten(mrNein);
    // ListeLoeschen returns the name to be chosen next: after "no" the same one, after "yes" the
    // remaining "Zwei", whose single row replaces the two edited ones. Once the last list is gone,
    // the name and the rows are empty.
    EXPECT_EQ(l.ListeLoeschen(QStringLiteral("Eins")), QStringLiteral("Eins"));
    EXPECT_EQ(l.Namen().size(), 2);
    dialoge.antworten(mrJa);
    EXPECT_EQ(l.ListeLoeschen(QStringLiteral("Eins")), QStringLiteral("Zwei"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Konfiguration für Eins löschen ?"));
    EXPECT_EQ(l.Zeilen.size(), 1);
    dialoge.antworten(mrJa);
    EXPECT_EQ(l.ListeLoeschen(QStringLiteral("Zwei")), QString());
    EXPECT_TRUE(l.Zeilen.isEmpty());
}

TEST_F(WerbelistenTest, SeitenTextBildUndLaufschrift)
{
    // A page is found by kind and name together. The second save under the same kind replaces text
    // and time, so 25 is read and not 15, and the name is listed once. The info page "Fest" has a
    // kind of its own and outlives the deletion.
    TWerbelisten &l = Werbelisten();
    ASSERT_TRUE(l.SeiteSpeichern(SeitenartMonitorText, QStringLiteral("Fest"), {QStringLiteral("{\\rtf1 x}"), 15}));
    ASSERT_TRUE(l.SeiteSpeichern(SeitenartMonitorText, QStringLiteral("Fest"), {QStringLiteral("{\\rtf1 y}"), 25}));
    ASSERT_TRUE(l.SeiteSpeichern(SeitenartInfoText, QStringLiteral("Fest"), {QStringLiteral("{\\rtf1 z}"), 5}));
    TWerbeseite s;
    ASSERT_TRUE(l.SeiteLaden(SeitenartMonitorText, QStringLiteral("Fest"), s));
    EXPECT_EQ(s.Text, QStringLiteral("{\\rtf1 y}"));
    EXPECT_EQ(s.Werbezeit, 25);
    EXPECT_EQ(l.SeitenNamenLaden(SeitenartMonitorText), QStringList{QStringLiteral("Fest")});
    ASSERT_TRUE(l.SeiteLoeschen(SeitenartMonitorText, QStringLiteral("Fest")));
    EXPECT_FALSE(l.SeiteLaden(SeitenartMonitorText, QStringLiteral("Fest"), s));
    EXPECT_TRUE(l.SeiteLaden(SeitenartInfoText, QStringLiteral("Fest"), s));
}

TEST_F(WerbelistenTest, AnzeigefelderJeBildschirm)
{
    TAnzeigefelder f(&db());
    ScriptedDialogs dialoge;
    f.FelderAnlegen(QStringLiteral("Monitor 3"));
    f.FelderAnlegen(QStringLiteral("Monitor 3"));   // a second "Neu" changes nothing
    // An empty screen name is passed as well; the rows checked next are those of "Monitor 3"
    // alone.
    f.FelderAnlegen(QString());
    const QList<TAnzeigefeldZeile> z = f.Felder(QStringLiteral("Monitor 3"));
    ASSERT_EQ(z.size(), 15);
    EXPECT_EQ(z.first().Feldname, QStringLiteral("SatzSpieler.Width"));
    EXPECT_EQ(z.last().Feldname, QStringLiteral("Total.Width"));
    EXPECT_TRUE(z.first().Wert.isNull());
    EXPECT_TRUE(f.WertSetzen(QStringLiteral("Monitor 3"), QStringLiteral("Bahn.Width"), QStringLiteral("40")));
    // A value that is no number is refused, and the 40 stored before stays. Bahn.Width is the
    // field at index 10.
    EXPECT_FALSE(f.WertSetzen(QStringLiteral("Monitor 3"), QStringLiteral("Bahn.Width"), QStringLiteral("viel")));
    EXPECT_EQ(f.Felder(QStringLiteral("Monitor 3"))[10].Wert.toInt(), 40);

    // the window: "Löschen" answered no keeps the rows; the chooser lists each screen once
    TAnzeigefeld fenster;
    fenster.Modus = 2;
    ASSERT_TRUE(fenster.FormActivate());
    ASSERT_TRUE(fenster.FormActivate());
    // Activating twice must not fill the chooser twice: 16 entries, not 32.
    EXPECT_EQ(fenster.CAnzeige->count(), 16);
    // Screens are numbered from 1 and entries from 0, so index 2 is "Monitor 3", as the question
    // below confirms.
    fenster.CAnzeige->setCurrentIndex(2);
    EXPECT_EQ(fenster.Modell->rowCount(), 15);
    dialoge.antworten(mrNein);
    fenster.BtnLoeschenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Monitor 3 wirklich löschen ?"));
    EXPECT_EQ(fenster.Modell->rowCount(), 15);
    dialoge.antworten(mrJa);
    fenster.BtnLoeschenClick();
    EXPECT_EQ(fenster.Modell->rowCount(), 0);

    // modes 1 and 3 preselect the screen of the lowest bit of the competition's mask
    const struct {
        quint16 maske;
        // The index is the position of the lowest set bit: mask 4 gives 2, and binary 1010 gives
        // 1, since bit 3 is ignored. Mask 0 has no bit set and falls back to 0.
        int index;
    } faelle[] = {{4, 2}, {0, 0}, {0b1010, 1}, {1, 0}};
    // AktWettkNr is global and selects the competition whose mask is read, so it has to match the
    // WettkDaten(1) changed in the loop.
    AktWettkNr = 1;
    for (const auto &fall : faelle) {
        WettkDaten(1).Infoanzeige.Art = fall.maske;
        EXPECT_EQ(AnzeigefeldVorauswahl(3), fall.index) << fall.maske;
    }
    EXPECT_EQ(AnzeigefeldVorauswahl(2), 0);
    AktWettkNr = 0;
    EXPECT_EQ(AnzeigefeldVorauswahl(3), 0);
    fenster.Modus = 3;
    ASSERT_TRUE(fenster.FormActivate());
    EXPECT_EQ(fenster.CAnzeige->itemText(3), QStringLiteral("Display 4"));
    // In mode 3 the same window offers four displays; the 16 entries of mode 2 must be gone.
    EXPECT_EQ(fenster.CAnzeige->count(), 4);
}
