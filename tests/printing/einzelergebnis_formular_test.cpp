/*
 * Prints a player's throw list from the single result window, and the lists of a whole game in one
 * go, into a PDF whose text is then checked. FormularUmgebung supplies a temporary form folder, a
 * filled slot 3, a printer redirected to a file and a handler that answers dialogs and records
 * their class names. A click runs through the print service to the form choice and from there to
 * the PDF. The form file Spieler.lst must be in place before the click; without it a notice
 * appears instead. Text checks are skipped when the PDF tools are absent.
 */
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/results/einzelergebnis.h"
#include "platform/report/berichtdesigner.h"
#include "platform/report/berichtdruck.h"
#include "printing/auswahlformular.h"
#include "printing/druckanbindung.h"
#include "report/pdfhilfe.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct FormularUmgebung {
    QTemporaryDir dir;
    QString pdf;
    QStringList gezeigt;
    TWurflistenformularDruck druck;
    // Declared after druck because it takes its address: members are built in this order and
    // destroyed in reverse.
    TPortErsatz<decltype(Wurflistenformular), IWurflistenformular> ersatz{Wurflistenformular, &druck};

    FormularUmgebung()
    {
        // The form folder is set first, since spielerListeAnlegen and the tests build their paths
        // from it.
        FormularDir = dir.path();
        pdf = dir.filePath(QStringLiteral("wurfliste.pdf"));
        DruckdiensteAnmelden();
        // Takes the place of the printer choice: output goes to a PDF at a fixed path, and true
        // lets the print go ahead.
        BerichtAusgabeSetzen([this](QPrinter &p, bool) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        // Confirms the form choice through its own OK handler and passes on the result. Every
        // other dialog, such as the designer, is only recorded and answered with 0, the value of
        // QDialog::Rejected.
        ModalAusfuehrenSetzen([this](QDialog *d) {
            gezeigt << QString::fromLatin1(d->metaObject()->className());
            if (auto *a = qobject_cast<TAuswahlFormular *>(d)) {
                a->BtnOkClick();
                return a->result();
            }
            return 0;
        });
        TWettkDef &w = WettkDaten(3);
        Zuruecksetzen(w);
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Wurf1 = 3;
        w.Wurf2 = 2;
        w.Spielerliste[1] = 1;
        TSpielerDef &s = w.Spieler[1];
        s.Name = QStringLiteral("Müller");
        s.Vorname = QStringLiteral("Jörg");
        auto &wu = s.Ergebnis1.Satz[1].Wuerfe;
        // The 3 + 2 throws score 3, 4, 5, 6 and 7 pins, so the running total starts at 3 and ends
        // at 25. Each throw is also marked as evaluated.
        for (int t = 1; t <= 5; ++t) {
            wu.Ausgewertet[t] = 1;
            wu.Holz[t] = static_cast<quint8>(t + 2);
        }
    }
    ~FormularUmgebung()
    {
        // Both handlers capture this, so they are withdrawn before the object is gone.
        BerichtAusgabeSetzen(nullptr);
        ModalAusfuehrenSetzen(nullptr);
        Zuruecksetzen(WettkDaten(3));
        FormularDir.clear();
    }

    // Must be void because ASSERT_TRUE returns from the function on failure.
    void spielerListeAnlegen()
    {
        TBerichtProjekt p = TBerichtProjekt::Leer(ProjektListe);
        TBerichtObjekt kopf;
        kopf.Inhalt = QStringLiteral("Wurfliste [Spieler.Vorname] [Spieler.Name]");
        kopf.Lage = QRectF(0, 0, 180, 8);
        p.Band(TBandArt::Kopf).Objekte.append(kopf);
        TBerichtObjekt zeile;
        zeile.Inhalt = QStringLiteral("Wurf [Spieler.Wurfliste.Wurf]: [Spieler.Wurfliste.Startbahn1.Holz] "
                                      "Summe [Spieler.Wurfliste.Startbahn1.Gesamt]");
        zeile.Lage = QRectF(0, 0, 180, 6);
        // The data band is printed once per throw, the head band holds the player's name. For
        // throw 5 the line reads "Wurf 5: 7 Summe 25".
        p.Band(TBandArt::Daten).Objekte.append(zeile);
        QString fehler;
        ASSERT_TRUE(BerichtSpeichern(QDir(FormularDir).filePath(QStringLiteral("Spieler.lst")), p, fehler));
    }
};

} // namespace

TEST(EinzelergebnisFormular, FormulardruckDrucktDieWurflisteDesSpielers)
{
    ScriptedDialogs dialoge;
    FormularUmgebung u;
    u.spielerListeAnlegen();
    TEinzelergebnis f(3, 1);
    f.MFormulardruckClick();
    // Exactly one dialog: the form choice, and nothing after it.
    EXPECT_EQ(u.gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    ASSERT_TRUE(QFileInfo::exists(u.pdf));
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString text = PdfText(u.pdf);
    for (const char *t : {"Wurfliste Jörg Müller", "Wurf 1: 3 Summe 3", "Wurf 5: 7 Summe 25"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << text.toStdString();
    // The list ends with the fifth throw and is not filled up with empty lines.
    EXPECT_FALSE(text.contains(QStringLiteral("Wurf 6")));
}

TEST(EinzelergebnisFormular, OhneFormularHinweisUndEditorNurOhneLaufendesSpiel)
{
    ScriptedDialogs dialoge;
    FormularUmgebung u;
    TEinzelergebnis f(3, 1);
    // Nothing has been put into the temporary folder here, so the print ends with the notice and
    // leaves no PDF.
    f.MFormulardruckClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Formular ist nicht vorhanden !"));
    EXPECT_FALSE(QFileInfo::exists(u.pdf));

    // Cleared so that only dialogs from the editor calls below are counted.
    u.gezeigt.clear();
    WettkDaten(3).SpielLaeuft = 1;
    f.MFormularClick();
    EXPECT_TRUE(u.gezeigt.isEmpty());
    WettkDaten(3).SpielLaeuft = 0;
    f.MFormularClick();
    EXPECT_EQ(u.gezeigt, QStringList{QStringLiteral("TBerichtDesigner")});
}

TEST(EinzelergebnisFormular, AlleWurflistenEinesSpielsInEinemDruck)
{
    ScriptedDialogs dialoge;
    FormularUmgebung u;
    u.spielerListeAnlegen();
    TWettkDef &w = WettkDaten(3);
    // Place 2 refers to player 5, so the print has to follow the list and not the player numbers.
    w.Spielerliste[2] = 5;
    w.Spieler[5].Name = QStringLiteral("Brandt");
    w.Spieler[5].Vorname = QStringLiteral("Ute");
    w.Spieler[5].Ergebnis1.Satz[1].Wuerfe.Ausgewertet[1] = 1;
    w.Spieler[5].Ergebnis1.Satz[1].Wuerfe.Holz[1] = 9;
    TAlleWurflistenDruck alle;
    TPortErsatz<decltype(AlleWurflisten), IAlleWurflisten> ersatz(AlleWurflisten, &alle);
    AlleWurflisten->Drucken(3);
    EXPECT_EQ(u.gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});   // asked once for all
    ASSERT_TRUE(QFileInfo::exists(u.pdf));
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    // Every print job writes to the same path, so a job per player would overwrite the first list;
    // two pages prove a single job.
    EXPECT_EQ(PdfSeiten(u.pdf), 2);   // each player's list on a page of its own
    const QString text = PdfText(u.pdf);
    for (const char *t : {"Wurfliste Jörg Müller", "Wurfliste Ute Brandt", "Wurf 1: 9 Summe 9"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // a slot without players: a notice, no form choice
    Zuruecksetzen(w);
    u.gezeigt.clear();
    AlleWurflisten->Drucken(3);
    EXPECT_TRUE(u.gezeigt.isEmpty());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Spieler vorhanden !"));
}

TEST(EinzelergebnisFormular, MitgelieferteWurflisteNenntDenErsetztenSpieler)
{
    ScriptedDialogs dialoge;
    FormularUmgebung u;
    // QFile::copy does not overwrite, so the shipped form can only be placed here because
    // spielerListeAnlegen was not called.
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(VARNIX_FORMULARE)).filePath(QStringLiteral("Spieler.lst")),
                            QDir(FormularDir).filePath(QStringLiteral("Spieler.lst"))));
    TWettkDef &w = WettkDaten(3);
    w.Spielerliste[2] = 2;
    w.Spielerliste[3] = 7;
    w.Spieler[2].Name = QStringLiteral("Brandt");
    w.Spieler[2].Vorname = QStringLiteral("Ute");
    w.Spieler[7].Name = QStringLiteral("Ersatz");
    // Ersetzt holds a player number: 2 leads to Ute Brandt, whose name the form prints as the
    // replaced player.
    w.Spieler[7].Ersetzt = 2;
    TEinzelergebnis f(3, 7);   // player 7, row 3 of the list
    f.MFormulardruckClick();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    ASSERT_TRUE(QFileInfo::exists(u.pdf));
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString text = PdfText(u.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ersetzt Ute Brandt"))) << text.toStdString();
}
