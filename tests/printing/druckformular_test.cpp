/*
 * Checks how print forms are found, chosen, edited and supplied, against a temporary club database
 * whose FORMULAR table gets six rows before each test. A form is looked up by group, kind and
 * channel, and the choice dialog and the catalogue window build on that lookup. Both need their
 * connection and filters set before FormActivate reads the rows. Questions are answered from a
 * queue filled beforehand, and file, printer and modal dialogs are replaced by functions. Tests
 * that change global settings such as FormularDir or AktWettkNr reset them at their end.
 */
#include "data/settings/einstellungen.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "printing/auswahlformular.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/lldrucken.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/desktopoeffner.h"
#include "support/scripted_dialogs.h"
#include "support/vollesdateisystem.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Five rows belong to "Liga" and one to "Pokal". The counts in the tests rest on these rows, so a
// row added here changes several expected values.
class Druckformular : public DatenbankTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the rows below need its open database.
        DatenbankTest::SetUp();
        // The order is deliberate: "Bericht 2" goes in before "Bericht 1", so a lookup that took
        // the first stored row would give the wrong file. "spielbericht" in lower case checks that
        // the kind is compared exactly.
        const char *zeilen[][5] = {{"Bericht 2", "Liga", "Spielbericht", "Drucker", "b.crd"},
                                   {"Bericht 1", "Liga", "Spielbericht", "Drucker", "a.crd"},
                                   {"Wurf", "Liga", "Wurfliste", "Drucker", "Spieler.lst"},
                                   {"Klein", "Liga", "spielbericht", "Drucker", "klein.crd"},
                                   {"Pdf", "Liga", "Spielbericht", "Pdf", "p.crd"},
                                   {"Andere", "Pokal", "Spielbericht", "Drucker", "c.crd"}};
        // The values are put straight into the SQL text, which works because none of them holds a
        // quotation mark.
        for (const auto &z : zeilen)
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                                   " AUSGABEART, DATEI) VALUES ('%1', '%2', '%3', '%4', '%5')")
                                        .arg(QString::fromUtf8(z[0]), QString::fromUtf8(z[1]), QString::fromUtf8(z[2]),
                                             QString::fromUtf8(z[3]), QString::fromUtf8(z[4])));
    }
    QSqlDatabase club() { return db().DBClubdaten.Db(); }
    // The form choice for group "Liga", channel "Drucker" and the kind, activated.
    void zeigen(TAuswahlFormular &d, const char *art)
    {
        // Connection, group, kind and channel must be set before FormActivate, which fills the
        // lists from them.
        d.Db = club();
        d.Gruppe = QStringLiteral("Liga");
        d.Art = QString::fromUtf8(art);
        d.Ausgabeart = QStringLiteral("Drucker");
        d.FormActivate();
    }
};

} // namespace

// Two rows fit Liga, Spielbericht and Drucker. "a.crd" wins because its description "Bericht 1"
// sorts before "Bericht 2".
TEST_F(Druckformular, DateiSuchenNimmtDieErsteNachBezeichnung)
{
    // The last three cases find nothing and give empty texts: an unknown kind, an empty group and
    // an empty channel. Empty is therefore not a wildcard.
    const struct {
        const char *gruppe, *art, *ausgabe, *datei, *bezeichnung;
    } faelle[] = {
        {"Liga", "Spielbericht", "Drucker", "a.crd", "Bericht 1"},
        {"Liga", "spielbericht", "Drucker", "klein.crd", "Klein"},   // kind compared exactly
        {"Liga", "Spielbericht", "Pdf", "p.crd", "Pdf"},
        {"Pokal", "Spielbericht", "Drucker", "c.crd", "Andere"},
        {"Liga", "Setzliste", "Drucker", "", ""},
        {"", "Spielbericht", "Drucker", "", ""},
        {"Liga", "Spielbericht", "", "", ""},
    };
    for (const auto &f : faelle) {
        const QString g = QString::fromUtf8(f.gruppe), a = QString::fromUtf8(f.art), o = QString::fromUtf8(f.ausgabe);
        EXPECT_EQ(TDruckformular::DateiSuchen(club(), g, a, o), QString::fromUtf8(f.datei)) << f.gruppe << f.art << f.ausgabe;
        EXPECT_EQ(TDruckformular::BezeichnungSuchen(club(), g, a, o), QString::fromUtf8(f.bezeichnung));
    }
    // The row is found by its description alone, and the result tells whether one was found.
    EXPECT_TRUE(TDruckformular::DateiAendern(club(), QStringLiteral("Bericht 1"), QStringLiteral("neu.crd")));
    EXPECT_EQ(TDruckformular::DateiSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spielbericht"), QStringLiteral("Drucker")),
              QStringLiteral("neu.crd"));
    // "Bericht" is only the beginning of two descriptions. A partial match does not count, so
    // nothing is changed.
    EXPECT_FALSE(TDruckformular::DateiAendern(club(), QStringLiteral("Bericht"), QStringLiteral("x.crd")));
}

TEST_F(Druckformular, AuswahlZeigtDasFormularDerGruppeUndArt)
{
    TAuswahlFormular d;
    zeigen(d, "Wurfliste");
    EXPECT_EQ(d.EFormular->currentText(), QStringLiteral("Spieler.lst"));
    // Choosing another kind reloads the list of forms and preselects the first by description.
    d.CFormularart->setCurrentText(QStringLiteral("Spielbericht"));
    EXPECT_EQ(d.EFormular->currentText(), QStringLiteral("a.crd"));
    // "klein.crd" is missing because its kind is written differently, "p.crd" because its channel
    // is Pdf.
    EXPECT_EQ(d.EFormular->count(), 2);   // a.crd, b.crd of the kind
    d.BtnOkClick();
    EXPECT_EQ(d.result(), 1);
    // The results are taken over by the OK button, and the description belongs to the file chosen,
    // not to the one first shown.
    EXPECT_EQ(d.Formular, QStringLiteral("a.crd"));
    EXPECT_EQ(d.Bezeichnung, QStringLiteral("Bericht 1"));
    EXPECT_EQ(d.Kopien(), 1);
}

namespace {

int zeilen(TDruckformularFenster &f) { return f.Modell->rowCount(); }
// Reads the table itself, with "%" as a wildcard in both filters, so the tests can compare what is
// stored with what the grid shows.
QStringList bezeichnungen(const QSqlDatabase &db)
{
    QStringList b;
    for (const TFormularZeile &z : TDruckformular::FormulareLaden(db, QStringLiteral("%"), QStringLiteral("%")))
        b << z.Bezeichnung;
    return b;
}

} // namespace

// Deleting several selected rows asks for each one. Yes deletes the row, No keeps it and takes it
// out of the selection, and Cancel ends the whole run.
TEST_F(Druckformular, KatalogLoeschenJaNeinAbbrechen)
{
    ScriptedDialogs dialoge;
    TDruckformularFenster f;
    f.Db = club();
    f.Gruppenfilter = QStringLiteral("Liga");
    f.FormActivate();
    ASSERT_EQ(zeilen(f), 5);   // the channel filter is empty, the group filter holds
    // A filter that is set fixes the value for the window, so its box is locked; the kind has no
    // filter and stays free.
    EXPECT_FALSE(f.CFormulargruppe->isEnabled());
    EXPECT_TRUE(f.CFormularart->isEnabled());
    // Sorted by description, rows 0 to 2 are "Bericht 1", "Bericht 2" and "Klein".
    for (int r = 0; r < 3; ++r)
        f.Liste->selectionModel()->select(f.Modell->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The questions come from the last selected row upwards: Yes for "Klein", No for "Bericht 2",
    // Cancel for "Bericht 1". Going upwards keeps the numbers of the rows still to be asked valid
    // after a deletion.
    dialoge.antworten(mrJa).antworten(mrNein).antworten(mrAbbrechen);
    f.LoeschenClick();
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Formular Klein wirklich löschen ?"));
    EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Formular Bericht 2 wirklich löschen ?"));
    const QStringList da = bezeichnungen(club());
    EXPECT_FALSE(da.contains(QStringLiteral("Klein")));
    EXPECT_TRUE(da.contains(QStringLiteral("Bericht 2")));
    EXPECT_TRUE(da.contains(QStringLiteral("Bericht 1")));
    // Five rows less the one deleted.
    EXPECT_EQ(zeilen(f), 4);
    const auto markiert = f.Liste->selectionModel()->selectedRows();
    ASSERT_EQ(markiert.size(), 1);   // the middle row deselected, the first still selected
    // The values of a row come in the order group, description, kind, channel, file, so 1 is the
    // description. Other tests use 0 for the group and 4 for the file.
    EXPECT_EQ(f.Zeile(markiert[0].row()).value(1), QStringLiteral("Bericht 1"));
}

// Follows a new row through its stages: cancelled, refused because its place is taken, saved with
// a proposed file name, and then changed and handed on.
TEST_F(Druckformular, NeueZeileVorschlagKollisionUndAbbrechen)
{
    ScriptedDialogs dialoge;
    TDruckformularFenster f;
    f.Db = club();
    f.Artfilter = QStringLiteral("Spielerliste");   // not a kind of the list
    f.FormActivate();
    // The groups are added by hand after FormActivate so that the new row has entries to choose
    // from.
    f.CFormulargruppe->addItems({QStringLiteral("Liga"), QStringLiteral("Pokal")});
    const QStringList vorher = bezeichnungen(club());
    f.NeuClick();
    // Six stored rows and the new one, which is not yet in the database.
    EXPECT_EQ(zeilen(f), 7);   // the new row has its grid row at once
    // The filter value is not in the list of kinds, so the box can show nothing, and being
    // filtered it is locked as well.
    EXPECT_TRUE(f.CFormularart->currentText().isEmpty());
    EXPECT_FALSE(f.CFormularart->isEnabled());
    f.AbbrechenClick();
    // Cancelling removes the grid row again, so no empty line is left behind.
    EXPECT_EQ(zeilen(f), 6);

    // a new row whose group, kind and channel already have a file is not saved, without a message
    f.Artfilter.clear();
    f.FormActivate();
    f.CFormulargruppe->addItems({QStringLiteral("Liga"), QStringLiteral("Pokal")});
    f.NeuClick();
    f.CFormulargruppe->setCurrentText(QStringLiteral("Liga"));
    f.CFormulargruppe->setCurrentIndex(0);
    // The index comes from the list of kinds, not from a fixed number, so the test still holds
    // when a kind is added. The box must keep the same order as that list.
    f.CFormularart->setCurrentIndex(TDruckformular::Formulararten().indexOf(QStringLiteral("Spielbericht")));
    f.CAusgabeart->setCurrentIndex(0);
    f.EBezeichnung->setText(QStringLiteral("Neu"));
    f.EFormular->setText(QStringLiteral("n.crd"));
    f.OkClick();
    // The panel stays open with the entries, so the user can choose another kind or channel
    // without typing everything again.
    EXPECT_TRUE(f.PanelOffen());
    EXPECT_EQ(bezeichnungen(club()), vorher);
    EXPECT_TRUE(dialoge.anfragen().empty());

    // another kind: the file name is proposed from the description, then saved
    f.CFormularart->setCurrentIndex(TDruckformular::Formulararten().indexOf(QStringLiteral("Starterliste")));
    // Emptied first, so that the text checked can come only from the proposal.
    f.EFormular->clear();
    f.DateiVorschlagen();
    EXPECT_EQ(f.EFormular->text(), QStringLiteral("Neu.lst"));
    // The channel goes before the kind when the suffix is chosen: the same list form gets ".lst"
    // for the printer but ".csv" as a text export.
    f.CAusgabeart->setCurrentIndex(TDruckformular::Ausgabearten().indexOf(QStringLiteral("Textexport")));
    f.EFormular->clear();
    f.DateiVorschlagen();
    EXPECT_EQ(f.EFormular->text(), QStringLiteral("Neu.csv"));
    f.OkClick();
    EXPECT_FALSE(f.PanelOffen());
    EXPECT_EQ(TDruckformular::DateiSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Starterliste"), QStringLiteral("Textexport")),
              QStringLiteral("Neu.csv"));

    // a file outside the forms folder is kept with its path; "Übernehmen" hands it on
    QTemporaryDir dir;
    // The forms folder lies one level below the temporary one, so paths inside and outside it can
    // be told apart.
    FormularDir = dir.filePath(QStringLiteral("Formulare"));
    QDir().mkpath(FormularDir);
    f.AendernClick();
    // Stands in for the file dialog. The filter it is given must fit the channel of the row, which
    // is a text export here.
    f.DateiDialog = [](const QString &, const QString &filter) {
        EXPECT_EQ(filter, QStringLiteral("Textdatei (*.csv *.txt)"));
        // The file need not exist, since only its path is compared with the forms folder.
        return QStringLiteral("/tmp/anders/x.csv");
    };
    f.DateiWaehlenClick();
    EXPECT_EQ(f.EFormular->text(), QStringLiteral("/tmp/anders/x.csv"));
    // A file inside the forms folder is kept by its name alone, so the entry stays valid when the
    // folder moves.
    f.DateiDialog = [&](const QString &, const QString &) { return QDir(FormularDir).filePath(QStringLiteral("y.csv")); };
    f.DateiWaehlenClick();
    EXPECT_EQ(f.EFormular->text(), QStringLiteral("y.csv"));
    // Drops both chosen names; the saved row keeps "Neu.csv".
    f.AbbrechenClick();
    QLineEdit ziel;
    f.Zielfeld = &ziel;
    f.UebernehmenZeigen(true);
    f.Liste->setCurrentIndex(f.Modell->index(0, 0));
    f.UebernehmenClick();
    EXPECT_EQ(ziel.text(), f.Zeile(0).value(4));
    // Taking over a row also makes its group the filter of the window.
    EXPECT_EQ(f.Gruppenfilter, f.Zeile(0).value(0));
    // The temporary folder goes at the end of the test, so the global path must not keep pointing
    // to it.
    FormularDir.clear();
}

// The kind of competition decides which form kinds, groups and sort orders the dialog offers. The
// same competition is used for both halves and only its kind is changed.
TEST_F(Druckformular, AuswahlFuerMannschaftsspielUndEinzelwettbewerb)
{
    const int alt = AktWettkNr;
    AktWettkNr = 4;
    // A reference to the stored competition: the changes below reach the dialog, and what the
    // dialog writes can be read here.
    TWettkDef &w = WettkDaten(4);
    Zuruecksetzen(w);
    w.Art = TWettkArt::Mannschaftsspiel;
    TAuswahlFormular d;
    zeigen(d, "Spielbericht");
    EXPECT_EQ(d.CFormularart->count(), 5);
    // A team match has no choice of group or order, so both boxes are locked and empty.
    EXPECT_FALSE(d.CGruppe->isEnabled());
    EXPECT_FALSE(d.CSortierung->isEnabled());
    EXPECT_TRUE(d.CGruppe->currentText().isEmpty());
    EXPECT_TRUE(d.CSortierung->currentText().isEmpty());
    d.EKopien->setValue(0);
    // A count of zero still gives one copy, so the print is not silently left out.
    EXPECT_EQ(d.Kopien(), 1);

    // an individual competition: group and sort choices; a list form needs both
    w.Art = TWettkArt::Einzelwettbewerb;
    w.ListeGruppe = {QStringLiteral("Herren")};
    TAuswahlFormular e;
    zeigen(e, "Starterliste");
    // One group is defined, and the box adds two fixed entries to it; "alle Gruppen" is one of
    // them.
    EXPECT_EQ(e.CGruppe->count(), 3);
    EXPECT_EQ(e.CSortierung->count(), 4);
    e.CFormularart->setCurrentText(QStringLiteral("Mannschaftsliste"));
    // The sort orders depend on the kind: four for the starter list, two for the team list,
    // beginning with the name.
    EXPECT_EQ(e.CSortierung->count(), 2);
    EXPECT_EQ(e.CSortierung->itemText(0), QStringLiteral("Name"));
    EXPECT_EQ(e.CGruppe->currentText(), QStringLiteral("alle Gruppen"));
    // The dialog writes the chosen group back into the competition, so the choice is known outside
    // the dialog too.
    EXPECT_EQ(w.Anzeigeauswahl, QStringLiteral("alle Gruppen"));
    e.CFormularart->setCurrentText(QStringLiteral("Wurfliste"));
    EXPECT_FALSE(e.CGruppe->isEnabled());
    e.CFormularart->setCurrentText(QStringLiteral("Starterliste"));
    e.EFormular->setCurrentText(QStringLiteral("liste.lst"));
    // Index -1 means that nothing is chosen. A list form needs an order, so OK must refuse and
    // leave the results unset.
    e.CSortierung->setCurrentIndex(-1);
    e.BtnOkClick();
    EXPECT_TRUE(e.Formular.isEmpty());   // stays open
    e.CSortierung->setCurrentIndex(0);

    // paper bin: the preset unless the set-up dialog was used
    const int schacht = SchachtSpielbericht;
    SchachtSpielbericht = 2;
    // The name is added by hand, so the test does not depend on the printers installed on the
    // machine.
    e.CDrucker->addItem(QStringLiteral("Testdrucker"));
    e.CDrucker->setCurrentText(QStringLiteral("Testdrucker"));
    e.BtnOkClick();
    EXPECT_EQ(e.Formular, QStringLiteral("liste.lst"));
    EXPECT_TRUE(e.Druckereinstellungen);
    EXPECT_EQ(e.Einrichtung.Papierschacht, 2);
    // Stands in for the printer set-up dialog: it picks the envelope bin and returns true, as if
    // confirmed.
    e.EinrichtenDialog = [](QPrinter &p) {
        p.setPaperSource(QPrinter::Envelope);
        return true;
    };
    e.EDruckerClick();
    e.BtnOkClick();
    // The bin chosen in the set-up dialog now goes before the preset 2.
    EXPECT_EQ(e.Einrichtung.Papierschacht, static_cast<int>(QPrinter::Envelope));
    SchachtSpielbericht = schacht;
    AktWettkNr = alt;
}

TEST_F(Druckformular, GestaltenKnopfOeffnetDenDesignerOderDieVorlage)
{
    ScriptedDialogs dialoge;
    QTemporaryDir dir;
    FormularDir = dir.path();
    QStringList gezeigt;
    // Instead of showing a dialog, its class and title are noted. This proves which window would
    // have opened without anyone having to close it.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') + d->windowTitle();
        return 0;
    });
    TAuswahlFormular d;
    zeigen(d, "Wurfliste");
    d.EBtnFormularClick();   // Spieler.lst, created by the designer
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TBerichtDesigner Wurfliste")});
    // The shared print object has received kind and description along with the file, so the
    // designer works on the row that was chosen.
    EXPECT_EQ(LLDrucken().Formularart, QStringLiteral("Wurfliste"));
    EXPECT_EQ(LLDrucken().Bezeichnung, QStringLiteral("Wurf"));
    // a spreadsheet template opens on the desktop (no office program here)
    QFile vorlage(dir.filePath(QStringLiteral("vorlage.xlsx")));
    // An empty file is enough, because it is only handed to the desktop and not read here.
    ASSERT_TRUE(vorlage.open(QIODevice::WriteOnly));
    vorlage.close();
    // Catches the files that would go to the desktop, so no program is started during the test.
    TDesktopOeffner oeffner;
    d.EFormular->setCurrentText(QStringLiteral("vorlage.xlsx"));
    d.EBtnFormularClick();
    EXPECT_EQ(gezeigt.size(), 1);
    // The desktop gets the full path, although the box holds only the name; the forms folder is
    // put in front.
    EXPECT_EQ(oeffner.Dateien, QStringList{vorlage.fileName()});
    d.EFormular->setCurrentText(QStringLiteral("text.doc"));
    d.EBtnFormularClick();   // other files: nothing
    EXPECT_EQ(gezeigt.size(), 1);
    // The function captures the local list by reference, so it has to be taken out before the test
    // ends.
    ModalAusfuehrenSetzen(nullptr);
    FormularDir.clear();
}

// A description longer than its 50 stored characters finds the row it was stored as: saved again
// it changes that row instead of adding a second one.
TEST_F(Druckformular, LangeBezeichnungFindetIhreZeile)
{
    // 50 letters and 4 more characters make 54, of which the first 50 are stored. Looking for the
    // full text would not find the row saved first.
    const QString lang = QString(50, QLatin1Char('B')) + QStringLiteral(" Pdf");
    TDruckformular::FormularSpeichern(club(), {lang, QStringLiteral("Liga"), QStringLiteral("Setzliste"), QStringLiteral("Drucker"), QStringLiteral("1.crd")});
    TDruckformular::FormularSpeichern(club(), {lang, QStringLiteral("Liga"), QStringLiteral("Setzliste"), QStringLiteral("Drucker"), QStringLiteral("2.crd")});
    QSqlQuery q(club());
    // No row of the fixture has the kind "Setzliste", so the query sees only what the two calls
    // stored.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT BEZEICHNUNG, DATEI FROM FORMULAR WHERE FORMULARART = 'Setzliste'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), lang.left(50));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2.crd"));
    EXPECT_FALSE(q.next()) << "a second row";
}

TEST_F(Druckformular, ErgaenzenUndMitgelieferteFormulareKopieren)
{
    // "Liga" has Spielbericht and Wurfliste on the printer and Spielbericht as PDF already
    EXPECT_EQ(TDruckformular::FormulareErgaenzen(club(), QStringLiteral("Liga")), 23);
    // The second call finds every combination of kind and channel filled, so it can be repeated
    // without making duplicates.
    EXPECT_EQ(TDruckformular::FormulareErgaenzen(club(), QStringLiteral("Liga")), 0);
    // The first case was there before and keeps "a.crd". The others are new and named after their
    // kind, with ".lst" for lists and ".crd" for the start slip.
    const struct {
        const char *art, *kanal, *datei;
    } faelle[] = {{"Spielbericht", "Drucker", "a.crd"},
                  {"Wurfliste", "Pdf", "Wurfliste.lst"},
                  {"Startbeleg", "Drucker", "Startbeleg.crd"},
                  {"Ergebnisliste Summe", "Pdf", "Ergebnisliste Summe.lst"}};
    for (const auto &f : faelle)
        EXPECT_EQ(TDruckformular::DateiSuchen(club(), QStringLiteral("Liga"), QString::fromUtf8(f.art), QString::fromUtf8(f.kanal)),
                  QString::fromUtf8(f.datei)) << f.art;
    // The description of an added row is put together from group, kind and channel.
    EXPECT_EQ(TDruckformular::BezeichnungSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Wurfliste"), QStringLiteral("Pdf")),
              QStringLiteral("Liga Wurfliste Pdf"));

    // the shipped forms go into the forms folder; a form there already is kept
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Formulare"));
    QDir().mkpath(ziel);
    // Carries the name of a shipped form but other content, so an overwritten file would show at
    // once.
    QFile eigen(QDir(ziel).filePath(QStringLiteral("Wurfliste.lst")));
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    eigen.write("eigenes");
    eigen.close();
    // A form that is kept does not count as a failure: the result is still true.
    ASSERT_TRUE(TDruckformular::MitgelieferteFormulareKopieren(QStringLiteral(VARNIX_FORMULARE), ziel));
    EXPECT_TRUE(QFileInfo::exists(QDir(ziel).filePath(QStringLiteral("Spielerliste Mannschaft.lst"))));
    ASSERT_TRUE(eigen.open(QIODevice::ReadOnly));
    EXPECT_EQ(eigen.readAll(), QByteArray("eigenes"));
    eigen.close();

    // a full forms folder: each form that could not be copied is named with the reason
    const QString voll = dir.filePath(QStringLiteral("Voll"));
    ASSERT_TRUE(QDir().mkpath(voll));
    // The run on the full disk gives back a single text, so the outcome is packed into lines:
    // first whether the copying succeeded, then the messages.
    const TVollBericht bericht = AufVollemDatentraeger(voll, [] {}, [&] {
        QString fehler;
        const bool ok = TDruckformular::MitgelieferteFormulareKopieren(QStringLiteral(VARNIX_FORMULARE), voll, &fehler);
        return (ok ? QStringLiteral("kopiert\n") : QStringLiteral("abgelehnt\n")) + fehler;
    });
    const QStringList zeilen = bericht.Text.split(u'\n');
    // Fatal on purpose, because the checks below read the second line.
    ASSERT_GE(zeilen.size(), 2) << bericht.Text.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("abgelehnt"));
    // The message must name the target and end with the system's own reason, so the user can tell
    // a full disk from a missing folder.
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("Voll")) && zeilen[1].endsWith(bericht.Grund())) << zeilen[1].toStdString();
}
