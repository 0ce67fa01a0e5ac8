// A team game played on the lane simulator with an info line longer than its column: the engine's
// automatic copy at every set is written (cut to the column), and isql-fb reads the last copy.
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/settings/einstellungen.h"
#include "engine/datenbankports.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "live/livespiel.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The team game's automatic copy as the start-up wiring installs it, with a record of each copy.
struct TKopien : ISpielsicherung {
    std::vector<int> durchgaenge;   // heat of the copy as read back, per copy
    void Sichern(TDatenbank &db, int slot) override
    {
        SpieldatenSpeichern(db, slot, true);
        QSqlQuery q(db.DBClubdaten.Db());
        q.exec(QStringLiteral("SELECT ALLGEMEIN FROM TEMPSPIEL"));
        durchgaenge.push_back(q.next() ? zeilenliste::Teilen(q.value(0).toString()).value(117).toInt() : -1);
    }
};

} // namespace

TEST(KopieLauf, JedeSatzkopieWirdMitZuLangerInfozeileGeschrieben)
{
    TTempDatenbanken dbs;
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    w.Kurzname = QStringLiteral("Liga1");
    w.Infozeilen[1] = QString(40, QLatin1Char('x'));
    w.WebUpdate = -1;
    s.Umgebung.Dialoge.Antworten = {mrNein, mrNein};
    WurfSichern = true;   // "throw saving" of the settings: the engine saves the running game
    TKopien kopien;
    TPortErsatz ersatz(Spielsicherung, static_cast<ISpielsicherung *>(&kopien));
    TDatenbankAutoSicherung sicherung(&dbs.Db());
    TEnginePorts ports = EnginePorts();
    ports.autoSicherung = &sicherung;
    const TEnginePorts vorher = EnginePortsSetzen(ports);

    MannschaftsspielStarten(1);
    s.Takt();
    ASSERT_EQ(w.Status, TWettkStatus::Gestartet);
    for (int runde = 1; runde <= 4; ++runde) {
        s.Wurf(1, 0x01FF);
        s.Wurf(2, 0x000F);
        s.Satzende(1);
        s.Satzende(2);
        if (runde < 4) {
            s.Verwerfen();
            s.Weiter();
        }
    }
    EnginePortsSetzen(vorher);
    WurfSichern = false;
    // A copy at every set begin, each one written: no notice of a failed copy.
    ASSERT_GE(kopien.durchgaenge.size(), 4u);
    for (int d = 1; d <= 4; ++d)
        EXPECT_NE(std::find(kopien.durchgaenge.begin(), kopien.durchgaenge.end(), d), kopien.durchgaenge.end()) << d;
    EXPECT_EQ(std::count(kopien.durchgaenge.begin(), kopien.durchgaenge.end(), -1), 0);
    for (const auto &f : s.Umgebung.Dialoge.Fragen)
        EXPECT_FALSE(f.zeile1.contains(QStringLiteral("Sicherung"))) << f.zeile1.toStdString();

    if (TFirebirdServer::IsqlProgramm().isEmpty())
        GTEST_SKIP() << "isql-fb fehlt";
    const QString datei = dbs.Db().DBClubdaten.Name();
    dbs.Db().DBClubdaten.Trennen();
    const QString aus = TFirebirdServer::IsqlDatei(
        datei, QStringLiteral("SELECT TRIM(T.KURZNAME) || '|' || CHAR_LENGTH(I.WERT) AS X FROM TEMPSPIEL T "
                              "JOIN INFOBLOCK I ON I.WETTKNAME = T.KURZNAME AND I.ZEILE = 1"));
    EXPECT_TRUE(aus.endsWith(QStringLiteral("Liga1_Temp|30"))) << aus.toStdString();
    std::cout << "automatic copies written: " << kopien.durchgaenge.size() << "; isql-fb reads the copy: "
              << aus.toStdString() << std::endl;
}
