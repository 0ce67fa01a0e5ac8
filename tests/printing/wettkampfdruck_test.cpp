#include "data/db/datenbank.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdruck.h"
#include "printing/auswahlformular.h"
#include "printing/wettkampfdruck.h"
#include "report/pdfhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// An individual competition in slot 5 with four starters of two groups and two teams, and the
// shipped list forms in the catalogue of group "Einzel".
class Wettkampfdruck : public DatenbankTest {
protected:
    int altSlot = 0;
    TDatenbank *altDb = nullptr;
    QTemporaryDir dir;
    QString pdf;
    QStringList gezeigt;

    void SetUp() override
    {
        DatenbankTest::SetUp();
        for (const char *z : {"'E Start', 'Einzel', 'Starterliste', 'Drucker', 'Starterliste.lst'",
                              "'E Start Fax', 'Einzel', 'Starterliste', 'Fax', 'Starterliste.lst'",
                              "'E fehlt', 'Einzel', 'Bahnbelegung', 'Drucker', 'fehlt.lst'"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                                   " AUSGABEART, DATEI) VALUES (%1)").arg(QString::fromUtf8(z)));
        altDb = Datenbank;
        Datenbank = &db();
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        altSlot = AktWettkNr;
        AktWettkNr = 5;
        TWettkDef &w = WettkDaten(5);
        Zuruecksetzen(w);
        w.Art = TWettkArt::Einzelwettbewerb;
        w.Formulargruppe = QStringLiteral("Einzel");
        w.Formularauswahl = QStringLiteral("Starterliste");
        w.ListeGruppe = QStringList{QStringLiteral("Herren"), QStringLiteral("Damen")};
        struct TStarter {
            const char *Name, *Gruppe;
            int Startnr, Total;
        };
        const TStarter starter[] = {{"Zeller", "Herren", 3, 800}, {"Albers", "Damen", 1, 900},
                                    {"Maurer", "Herren", 4, 700}, {"Huber", "Damen", 2, 850}};
        w.StarterAnzahl = 4;
        for (int i = 1; i <= 4; ++i) {
            TSpielerDef &s = w.Spieler[i];
            s.Name = QString::fromLatin1(starter[i - 1].Name);
            s.Gruppe = QString::fromLatin1(starter[i - 1].Gruppe);
            s.Startnr = starter[i - 1].Startnr;
            s.Platz = 5 - i;   // Summe: Huber, Maurer, Albers, Zeller
            w.Spielerliste[i] = i;
        }
        w.MannschaftAnzahl = 2;
        w.Mannschaften[1].Name = QStringLiteral("SV Ost");
        w.Mannschaften[2].Name = QStringLiteral("KC Nord");
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        pdf = dir.filePath(QStringLiteral("druck.pdf"));
        BerichtAusgabeSetzen([this](QPrinter &p, bool) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
    }
    void TearDown() override
    {
        BerichtAusgabeSetzen(nullptr);
        ModalAusfuehrenSetzen(nullptr);
        Zuruecksetzen(WettkDaten(5));
        AktWettkNr = altSlot;
        FormularDir.clear();
        Datenbank = altDb;
        DatenbankTest::TearDown();
    }
    // The form dialog answered by `waehlen`, then OK (a null `waehlen`: cancelled).
    void dialogBeantworten(std::function<void(TAuswahlFormular &)> waehlen)
    {
        ModalAusfuehrenSetzen([this, waehlen](QDialog *d) {
            gezeigt << QString::fromLatin1(d->metaObject()->className());
            auto *a = qobject_cast<TAuswahlFormular *>(d);
            if (!a || !waehlen)
                return static_cast<int>(mrAbbrechen);
            waehlen(*a);
            a->BtnOkClick();
            return a->result();
        });
    }
    QStringList rangnamen(int n)
    {
        QStringList r;
        for (int p = 1; p <= n; ++p)
            r << WettkDaten(5).Spieler[WettkDaten(5).Rangliste[p]].Name;
        return r;
    }
};

} // namespace

TEST_F(Wettkampfdruck, ZeilenDerListenartenNachGruppeUndSortierung)
{
    TWettkDef &w = WettkDaten(5);
    w.Wurf1 = 60;
    w.Wurf2 = 70;   // both blocks end at 100 throws
    w.Durchgaenge = 7;
    struct TFall {
        const char *Art, *Sortierung, *Gruppe;
        int Zeilen;
        QStringList Reihe;
    };
    const TFall faelle[] = {
        {"Wurfliste", "", "", 100, {}},
        {"Bahnbelegung", "Name", "", 7, {}},
        {"Starterliste", "Name", "alle Spieler", 4, {"Albers", "Huber", "Maurer", "Zeller"}},
        {"Starterliste", "Startnummer", "", 4, {"Albers", "Huber", "Zeller", "Maurer"}},   // no group chosen: all
        {"Starterliste", "Name", "Damen", 2, {"Albers", "Huber"}},
        {"Ergebnisliste Summe", "Ergebnis", "alle Spieler", 4, {"Huber", "Maurer", "Albers", "Zeller"}},
        {"Ergebnisliste Summe", "Name", "Herren", 2, {"Maurer", "Zeller"}},
        {"Ergebnisliste Summe", "Name", "Jugend", 0, {}},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.Art + std::string(" / ") + f.Sortierung + " / " + f.Gruppe);
        w.Anzeigeauswahl = QString::fromLatin1(f.Gruppe);
        EXPECT_EQ(AusgabeZeilen(w, QString::fromLatin1(f.Art), QString::fromLatin1(f.Sortierung)), f.Zeilen);
        if (!f.Reihe.isEmpty()) {
            EXPECT_EQ(rangnamen(static_cast<int>(f.Reihe.size())), f.Reihe);
        }
    }
    // teams: no group chosen means all groups
    w.Anzeigeauswahl.clear();
    EXPECT_EQ(AusgabeZeilen(w, QStringLiteral("Mannschaftsliste"), QStringLiteral("Name")), 2);
    EXPECT_EQ(w.Mannschaften[w.Mannschaftsrangliste[1]].Name, QStringLiteral("KC Nord"));
}

TEST_F(Wettkampfdruck, DreiKopienDerStarterlisteInEinemAuftrag)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    ScriptedDialogs dialoge;
    dialogBeantworten([](TAuswahlFormular &a) {
        EXPECT_EQ(a.CFormularart->currentText(), QStringLiteral("Starterliste"));
        EXPECT_EQ(a.EFormular->currentText(), QStringLiteral("Starterliste.lst"));
        EXPECT_TRUE(a.EKopien->isEnabled());
        a.CSortierung->setCurrentText(QStringLiteral("Name"));
        a.EKopien->setValue(3);
    });
    ASSERT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_EQ(PdfSeiten(pdf), 3);   // one page per copy, one job
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(QStringLiteral("Starterliste")), 3);
    const qsizetype a = text.indexOf(QStringLiteral("Albers")), h = text.indexOf(QStringLiteral("Huber")),
                    m = text.indexOf(QStringLiteral("Maurer")), z = text.indexOf(QStringLiteral("Zeller"));
    EXPECT_TRUE(a >= 0 && a < h && h < m && m < z) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Zeller")), 3);
}

TEST_F(Wettkampfdruck, FaxEinmalNurDieGewaehlteGruppe)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    dialogBeantworten([](TAuswahlFormular &a) {
        EXPECT_FALSE(a.EKopien->isEnabled());
        EXPECT_EQ(a.EFormular->currentText(), QStringLiteral("Starterliste.lst"));   // the fax row of the kind
        a.CGruppe->setCurrentText(QStringLiteral("Damen"));
        a.GruppeGeaendert();
        a.EKopien->setValue(4);   // not used by a fax
    });
    ASSERT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Fax"), nullptr));
    EXPECT_EQ(PdfSeiten(pdf), 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Albers")) && text.contains(QStringLiteral("Huber"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Zeller")) || text.contains(QStringLiteral("Maurer"))) << text.toStdString();
}

TEST_F(Wettkampfdruck, AbbruchUndFehlendesFormularDruckenNichts)
{
    ScriptedDialogs dialoge;
    dialogBeantworten(nullptr);
    EXPECT_FALSE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
    EXPECT_TRUE(dialoge.anfragen().empty());   // cancel: no message

    // a catalogue row whose file is missing, and a kind without a row
    const std::pair<const char *, const char *> faelle[] = {{"Bahnbelegung", "Das Formular ist nicht vorhanden !"},
                                                            {"Wurfliste", "Kein Formular gefunden !"}};
    for (const auto &[art, meldung] : faelle) {
        SCOPED_TRACE(art);
        dialoge.leeren();
        dialogBeantworten([art](TAuswahlFormular &a) {
            a.CFormularart->setCurrentText(QString::fromLatin1(art));
            a.AuswahlGeaendert();
        });
        EXPECT_FALSE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(meldung));
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
