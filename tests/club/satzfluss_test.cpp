// The record flow of the club's list windows: the question before a record is loaded, the
// chosen row's key, read errors, and where the list goes after a save.
#include "club/adressbuch.h"
#include "club/satzfluss.h"
#include "foundation/datenbankfehler.h"
#include "support/competitions/datenliste_ersatz.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(Satzfluss, FrageVorDemLadenUndSchluesselDerGewaehltenZeile)
{
    TDatenlisteErsatz liste;
    liste.gewaehlt = [] { return TextDatensatz({{QStringLiteral("NUMMER"), QStringLiteral("0042")}}); };
    struct TFall {
        bool Geaendert;
        int Antwort;   // to "geänderte Daten speichern ?", 0: not asked
        bool Gespeichert;
    };
    // Answering no still loads the record; it just leaves out the save. The answer therefore
    // decides about the old data, not about the move to the new row.
    for (const TFall &fall : {TFall{false, 0, false}, TFall{true, mrJa, true}, TFall{true, mrNein, false}}) {
        SCOPED_TRACE(testing::Message() << fall.Geaendert << " " << fall.Antwort);
        ScriptedDialogs dialoge;
        // The answer has to be queued before the call, because the question comes up inside it.
        if (fall.Antwort)
            dialoge.antworten(fall.Antwort);
        QStringList log;
        // The key travels as text, so "0042" must reach the load callback and the result with its
        // leading zeros.
        const auto nummer = GewaehltenSatzLaden(
            fall.Geaendert, [&log] { log << QStringLiteral("speichern"); }, QStringLiteral("NUMMER"),
            [&log](const QString &n) {
                log << QStringLiteral("laden ") + n;
                return true;
            },
            QStringLiteral("Fehler"));
        EXPECT_EQ(nummer, std::optional<QString>(QStringLiteral("0042")));
        EXPECT_EQ(dialoge.anfragen().size(), fall.Antwort ? 1u : 0u);
        if (fall.Antwort) {
            EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("geänderte Daten speichern ?"));
        }
        // the save comes before the load
        EXPECT_EQ(log, fall.Gespeichert ? QStringList({"speichern", "laden 0042"}) : QStringList{"laden 0042"});
    }
}

TEST(Satzfluss, NichtGefundenOderLesefehlerLaedtNichts)
{
    TDatenlisteErsatz liste;
    ScriptedDialogs dialoge;
    // A load callback that returns false means "not found": the result is empty and no dialog
    // appears.
    const auto nichts = [](const QString &) { return false; };
    EXPECT_FALSE(GewaehltenSatzLaden(false, [] {}, QStringLiteral("NUMMER"), nichts, QStringLiteral("Fehler")));
    EXPECT_TRUE(dialoge.anfragen().empty());

    // The explicit return type is needed: a lambda that only throws would otherwise be deduced as
    // returning void.
    const auto fehler = [](const QString &) -> bool { throw TDatenbankFehler(QStringLiteral("Tabelle gesperrt")); };
    EXPECT_FALSE(GewaehltenSatzLaden(false, [] {}, QStringLiteral("NUMMER"), fehler,
                                     QStringLiteral("Die Adresse konnte nicht gelesen werden.")));
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Adresse konnte nicht gelesen werden."));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Tabelle gesperrt"));
}

TEST(Satzfluss, NachDemSpeichernWeiterZurMarkierungOderAufDenSatz)
{
    struct TRahmen : IAdressbuchRahmen {
        bool weiter = false;
        int naechste = 0, markierungen = 0;
        bool SpeichernWeiter() override { return weiter; }
        void SpeichernWeiterSetzen(bool an) override { weiter = an; }
        // Counts calls and succeeds while marks remain. With one mark the first call gives 1 <= 1,
        // true, and the second 2 <= 1, false.
        bool NaechsteMarkierung() override { return ++naechste <= markierungen; }
    } rahmen;
    // Declared after rahmen, so it is destroyed first and the frame outlives its use as the port.
    TPortErsatz ersatz(AdressbuchRahmen, static_cast<IAdressbuchRahmen *>(&rahmen));
    TDatenlisteErsatz liste;
    QStringList log;
    liste.aktualisieren = [&log] { log << QStringLiteral("aktualisiert"); };
    liste.positionieren = [&log](const QString &feld, const QString &wert) {
        log << feld + QLatin1Char('=') + wert;
        return true;
    };
    // With the mode off, the list is refreshed first and then positioned on the saved key; the log
    // fixes that order.
    NachDemSpeichern(QStringLiteral("NUMMER"), QStringLiteral("007"));
    EXPECT_EQ(log, (QStringList{"aktualisiert", "NUMMER=007"}));

    // "Speichern und weiter": on to the next mark; after the last one the mode ends
    log.clear();
    rahmen.weiter = true;
    // One mark is left: the first save moves on to it and keeps the mode, the second finds none
    // and switches the mode off. Neither touches the list, hence the empty log.
    rahmen.markierungen = 1;
    NachDemSpeichern(QStringLiteral("NUMMER"), QStringLiteral("007"));
    EXPECT_TRUE(rahmen.weiter);
    NachDemSpeichern(QStringLiteral("NUMMER"), QStringLiteral("008"));
    EXPECT_FALSE(rahmen.weiter);
    EXPECT_EQ(rahmen.naechste, 2);
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
