// Every shipped competition form printed for a played slot: the rows and player lines carry the
// players' names and results.
#include "data/db/datenbank.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdruck.h"
#include "printing/auswahlformular.h"
#include "printing/druckformular.h"
#include "printing/lldrucken.h"
#include "printing/wettkampfdruck.h"
#include "report/pdfhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Nr is the index into the slot's player array. Total is text with leading zeros, as the slot
// keeps it, and is also converted to a number.
struct TSpielerVorgabe {
    int Nr;
    const char *Vorname, *Name, *Total;
};

// A team game with four players a side, an individual competition with three starters of two
// teams and a training of two, each with results; slot 5 holds the one a case prints.
class Listenformulare : public DatenbankTest {
protected:
    QTemporaryDir dir;
    QString pdf;
    // This and the next field keep the global slot number and database pointer, which TearDown
    // puts back.
    int altSlot = 0;
    TDatenbank *altDb = nullptr;

    void SetUp() override
    {
        DatenbankTest::SetUp();
        TDruckformular::FormulareErgaenzen(db().DBClubdaten.Db(), QStringLiteral("Test"));
        // A second group with a single form, so that the kind "Spielbericht" can also be printed
        // from a file that is not named after the kind.
        TDruckformular::FormularSpeichern(db().DBClubdaten.Db(), {QStringLiteral("Punktespiel Drucker"), QStringLiteral("Punktespiel"),
                                                                  QStringLiteral("Spielbericht"), QStringLiteral("Drucker"),
                                                                  QStringLiteral("DKBC_Punkteformular.crd")});
        altDb = Datenbank;
        // The printing code works on the global pointer, so it is turned to the test database
        // here.
        Datenbank = &db();
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        altSlot = AktWettkNr;
        AktWettkNr = 5;
        pdf = dir.filePath(QStringLiteral("liste.pdf"));
        BerichtAusgabeSetzen([this](QPrinter &p, bool) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        // Supplies the lane schedule: row 0 gets 0.75, row 1 gets 0.8 and so on, but true is
        // returned for row 0 alone.
        LLDrucken().Belegungsraster = [](int zeile, double &startzeit) {
            startzeit = 0.75 + zeile * 0.05;
            return zeile == 0;
        };
    }
    void TearDown() override
    {
        // The hooks go first: the print hook refers to this fixture and must not outlive it.
        LLDrucken().Belegungsraster = nullptr;
        BerichtAusgabeSetzen(nullptr);
        ModalAusfuehrenSetzen(nullptr);
        // The slots are global, so slot 5 is emptied and marked free again for the tests that
        // follow.
        Zuruecksetzen(WettkDaten(5));
        WettkBelegt[5] = false;
        AktMannschaftSlot = 0;
        AktMannschaftIndex = 0;
        AktSpielerIndex = 0;
        AktWettkNr = altSlot;
        FormularDir.clear();
        // The old pointer is put back before the base class tears down the test database, so it
        // never points to a database that is gone.
        Datenbank = altDb;
        DatenbankTest::TearDown();
    }
    static void spielerSetzen(TWettkDef &w, const TSpielerVorgabe &v, int team)
    {
        TSpielerDef &s = w.Spieler[v.Nr];
        s.Vorname = QString::fromLatin1(v.Vorname);
        s.Name = QString::fromLatin1(v.Name);
        s.Spielername.setText(s.Vorname + QLatin1Char(' ') + s.Name);
        s.Mannschaft = team;
        s.Nummer = v.Nr;
        // The result is stored twice, as text "0412" and as the number 412. toInt reads base 10,
        // so the leading zero does not make it octal.
        s.Ergebnis1.TotalText.setText(QString::fromLatin1(v.Total));
        s.Ergebnis1.Total = static_cast<quint16>(QString::fromLatin1(v.Total).toInt());
        s.Ergebnis1.VolleText.setText(QStringLiteral("0300"));
        // One evaluated throw of 7 pins in set 1 gives the throw list something to print. Sets and
        // throws are indexed from 1.
        s.Ergebnis1.Satz[1].Bahn = 1;
        s.Ergebnis1.Satz[1].Wuerfe.Holz[1] = 7;
        s.Ergebnis1.Satz[1].Wuerfe.Ausgewertet[1] = 1;
    }
    static const std::vector<TSpielerVorgabe> &mannschaftsspieler()
    {
        // Built once and handed out by reference. Numbers 1 to 4 play for team 1 and 11 to 14 for
        // team 2, matching the member numbers set in mannschaftsspielAnlegen.
        static const std::vector<TSpielerVorgabe> v = {
            {1, "Anna", "Berg", "0412"},  {2, "Bernd", "Dorn", "0398"}, {3, "Carla", "Eck", "0377"},
            {4, "Dieter", "Falk", "0401"}, {11, "Erika", "Gross", "0388"}, {12, "Fritz", "Hahn", "0420"},
            {13, "Gabi", "Iser", "0366"}, {14, "Hans", "Jung", "0390"}};
        return v;
    }
    static const std::vector<TSpielerVorgabe> &einzelstarter()
    {
        static const std::vector<TSpielerVorgabe> v = {
            {1, "Karl", "Lenz", "0812"}, {2, "Lisa", "Moor", "0799"}, {3, "Max", "Nagel", "0805"}};
        return v;
    }
    static const std::vector<TSpielerVorgabe> &trainierende()
    {
        static const std::vector<TSpielerVorgabe> v = {{1, "Olga", "Pohl", "0211"}, {2, "Peter", "Quast", "0198"}};
        return v;
    }
    static void mannschaftsspielAnlegen(TWettkDef &w)
    {
        w.Art = TWettkArt::Mannschaftsspiel;
        w.SpielerJeMannschaft = 4;
        w.MannschaftAnzahl = 2;
        w.Wurf1 = 2;
        for (int j = 1; j <= 2; ++j) {
            w.Mannschaftsliste[j] = j;
            // Team 1 gets the members 1 to 10 and team 2 the members 11 to 20, for example (2 - 1)
            // * 10 + 3 = 13.
            for (int i = 1; i <= 10; ++i)
                w.Mannschaften[j].Mitglieder[i] = (j - 1) * 10 + i;
        }
        w.Mannschaften[1].Name = QStringLiteral("KSC Heim");
        w.Mannschaften[2].Name = QStringLiteral("SV Gast");
        // The team totals are the sums of the players' totals: 412 + 398 + 377 + 401 = 1588 and
        // 388 + 420 + 366 + 390 = 1564. They are fixed texts, so a changed player total needs a
        // new one here.
        w.Mannschaften[1].TotalText.setText(QStringLiteral("01588"));
        w.Mannschaften[2].TotalText.setText(QStringLiteral("01564"));
        // All 20 places get a side, although four in each team are given a name and a result
        // afterwards.
        for (int k = 1; k <= 20; ++k) {
            w.Spielerliste[k] = k;
            w.Spieler[k].Heimspieler = k <= 10 ? 1 : 0;
            w.Spieler[k].Mannschaft = k <= 10 ? 1 : 2;
        }
        for (const TSpielerVorgabe &v : mannschaftsspieler())
            spielerSetzen(w, v, v.Nr <= 10 ? 1 : 2);
    }
    // Serves both kinds without team games. A training has no teams, so its players get team 0 and
    // an empty team name, though the team entries are filled in either way.
    static void einzelAnlegen(TWettkDef &w, bool training)
    {
        w.Art = training ? TWettkArt::Training : TWettkArt::Einzelwettbewerb;
        w.Bezeichnung = training ? QStringLiteral("Training 1") : QStringLiteral("Stadtmeisterschaft");
        w.Wurf1 = 2;
        w.ErsteBahn = 1;
        w.LetzteBahn = 4;
        w.Durchgaenge = 1;
        const auto &starter = training ? trainierende() : einzelstarter();
        w.StarterAnzahl = static_cast<int>(starter.size());
        w.MannschaftAnzahl = training ? 0 : 2;
        w.Mannschaften[1].Name = QStringLiteral("SV Ost");
        w.Mannschaften[2].Name = QStringLiteral("KC Nord");
        // Again sums: starters 1 and 2 make 812 + 799 = 1611, and starter 3 alone makes 805.
        w.Mannschaften[1].TotalText.setText(QStringLiteral("01611"));
        w.Mannschaften[2].TotalText.setText(QStringLiteral("00805"));
        for (int j = 1; j <= 2; ++j)
            w.Mannschaftsliste[j] = j;
        w.Mannschaften[1].Mitglieder[1] = 1;
        w.Mannschaften[1].Mitglieder[2] = 2;
        w.Mannschaften[2].Mitglieder[1] = 3;
        for (const TSpielerVorgabe &v : starter) {
            w.Spielerliste[v.Nr] = v.Nr;
            spielerSetzen(w, v, training ? 0 : (v.Nr <= 2 ? 1 : 2));
            w.Spieler[v.Nr].MannschaftName = training ? QString() : w.Mannschaften[v.Nr <= 2 ? 1 : 2].Name;
            // The place simply follows the number and not the total: starter 2 with 799 is placed
            // before starter 3 with 805.
            w.Spieler[v.Nr].Platz = v.Nr;
            w.Bahnbelegung[v.Nr][1] = v.Nr;
        }
    }
    // Prints kind `art` of the form group to the PDF through the form dialog, which offers
    // `datei`; the PDF's text.
    QString drucken(const QString &art, const QString &gruppe, const QString &datei)
    {
        // Written into the slot just before printing, so they have to come after the slot's reset
        // in the test loop.
        WettkDaten(5).Formulargruppe = gruppe;
        WettkDaten(5).Formularauswahl = art;
        // Runs in place of the modal dialog. Any dialog other than the form choice is cancelled;
        // for the form choice the offered file is checked, OK is pressed and the dialog's own
        // result is returned.
        ModalAusfuehrenSetzen([datei](QDialog *d) {
            auto *a = qobject_cast<TAuswahlFormular *>(d);
            if (!a)
                return static_cast<int>(mrAbbrechen);
            EXPECT_EQ(a->EFormular->currentText(), datei);
            a->BtnOkClick();
            return a->result();
        });
        // Without this a failed print would leave the PDF of the case before, and its text could
        // pass the checks.
        QFile::remove(pdf);
        EXPECT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr)) << art.toStdString();
        return PdfText(pdf);
    }
};

} // namespace

TEST_F(Listenformulare, JedesFormularDruecktSeineSpielerMitErgebnis)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    enum Slot { Spiel, Einzel, Training };
    struct TFall {
        Slot slot;
        const char *art;
        bool mitTotal;          // the form shows each player's total
        std::vector<int> nur;   // only these players (empty: all of the slot)
        const char *datei = nullptr;   // the shipped form of group "Punktespiel" (none: the kind's own)
    };
    // A list of players narrows a case to what its form covers: a throw list belongs to one
    // player, and the team report shows team 1 with starters 1 and 2.
    const TFall faelle[] = {
        {Spiel, "Spielerliste Mannschaft", true, {}},
        {Spiel, "Ergebnisliste Mannschaft", true, {}},
        {Spiel, "Spielbericht", true, {}},
        {Spiel, "Spielbericht", true, {}, "DKBC_Punkteformular.crd"},
        {Spiel, "Setzliste", false, {}},
        {Spiel, "Wurfliste", true, {2}},
        {Einzel, "Starterliste", false, {}},
        {Einzel, "Bahnbelegung", false, {}},
        {Einzel, "Ergebnisliste Vorstart", true, {}},
        {Einzel, "Ergebnisliste Endstart", true, {}},
        {Einzel, "Ergebnisliste Summe", true, {}},
        {Einzel, "Mannschaftsbericht", true, {1, 2}},
        {Einzel, "Wurfliste", true, {3}},
        {Training, "Spielerliste Mannschaft", true, {}},
        {Training, "Ergebnisliste Mannschaft", true, {}},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.slot) + " " + f.art + " " + (f.datei ? f.datei : ""));
        TWettkDef &w = WettkDaten(5);
        // Each case starts from an empty slot, otherwise players 11 to 14 of the team game would
        // remain in the individual competition.
        Zuruecksetzen(w);
        if (f.slot == Spiel)
            mannschaftsspielAnlegen(w);
        else
            einzelAnlegen(w, f.slot == Training);
        // A case with exactly one player selects that player by index. For the others 0 stands for
        // no particular player.
        AktSpielerIndex = f.nur.size() == 1 ? f.nur.front() : 0;
        WettkBelegt[5] = true;   // the team report's team is team 1 of this slot
        AktMannschaftSlot = 5;
        AktMannschaftIndex = 1;
        const QString art = QString::fromLatin1(f.art);
        // These three kinds are card projects and end in .crd, the others in .lst: "Setzliste.crd"
        // but "Starterliste.lst".
        const bool karte = art == QLatin1String("Spielbericht") || art == QLatin1String("Setzliste")
                           || art == QLatin1String("Mannschaftsbericht");
        const QString text = f.datei ? drucken(art, QStringLiteral("Punktespiel"), QString::fromLatin1(f.datei))
                                     : drucken(art, QStringLiteral("Test"), art + (karte ? ".crd" : ".lst"));
        const auto &spieler = f.slot == Spiel ? mannschaftsspieler() : f.slot == Einzel ? einzelstarter() : trainierende();
        for (const TSpielerVorgabe &v : spieler) {
            // Players outside the list are skipped, not checked for absence, so a form that prints
            // more than expected still passes.
            const bool erwartet = f.nur.empty() || std::find(f.nur.begin(), f.nur.end(), v.Nr) != f.nur.end();
            if (!erwartet)
                continue;
            EXPECT_TRUE(text.contains(QString::fromLatin1(v.Name))) << v.Name << "\n" << text.toStdString();
            // Leading zeros are cut from the expected text: "0412" is searched as "412", which
            // matches whether the form prints the zero or not.
            if (f.mitTotal)
                EXPECT_TRUE(text.contains(QString::fromLatin1(v.Total).remove(QRegularExpression("^0+"))))
                    << v.Name << " " << v.Total << "\n" << text.toStdString();
        }
    }
}
