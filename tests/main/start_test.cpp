// Start-up: the creation order with its progress steps, and the single instance across processes.
#include "app/main/programmstart.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>

TEST(Programmstart, NeunzehnFortschritteVonZehnBisHundert)
{
    std::vector<int> erwartet;
    for (int p = 10; p <= 100; p += 5)
        erwartet.push_back(p);
    EXPECT_EQ(StartFortschritte(), erwartet);
    ASSERT_EQ(Startfolge().size(), 88u);
    EXPECT_STREQ(Startfolge()[0].Klasse, "TDatenbank");
    EXPECT_STREQ(Startfolge()[1].Klasse, "TMain");
    EXPECT_STREQ(Startfolge()[87].Klasse, "TBahnSchalten");
}

TEST(Programmstart, RegistrierteObjekteInDerReihenfolgeMitFortschritt)
{
    StartobjekteLeeren();
    QStringList protokoll;
    for (const char *k : {"TInfo", "TMain", "TLogin", "TDatenbank", "TBahnSchalten", "TVereine"})
        StartobjektRegistrieren(QString::fromLatin1(k), [&protokoll, k] { protokoll << QString::fromLatin1(k); });
    const QStringList erzeugt = StartobjekteErzeugen([&protokoll](int p) { protokoll << QString::number(p); });
    StartobjekteLeeren();
    EXPECT_EQ(erzeugt, (QStringList{"TDatenbank", "TMain", "TInfo", "TLogin", "TVereine", "TBahnSchalten"}));
    // the splash exists before the first step; rows without a creator are skipped
    const QStringList anfang = protokoll.mid(0, 7);
    EXPECT_EQ(anfang, (QStringList{"TDatenbank", "TMain", "TInfo", "TLogin", "10", "TVereine", "15"}));
    EXPECT_EQ(protokoll.last(), QStringLiteral("100"));
    EXPECT_EQ(protokoll.at(protokoll.size() - 2), QStringLiteral("TBahnSchalten"));
    EXPECT_EQ(protokoll.size(), 6 + 19);
}

// Before the first paint: the data module up to the login; the rest right after it. Together the
// two parts are the whole order with every progress step once.
TEST(Programmstart, ZweiTeileErgebenDieGanzeFolge)
{
    StartobjekteLeeren();
    QStringList protokoll;
    for (const char *k : {"TInfo", "TMain", "TLogin", "TDatenbank", "TBahnSchalten", "TVereine", "THinweisKennwort"})
        StartobjektRegistrieren(QString::fromLatin1(k), [&protokoll, k] { protokoll << QString::fromLatin1(k); });
    const auto schritt = [&protokoll](int p) { protokoll << QString::number(p); };
    const QStringList vorher = StartobjekteErzeugen(schritt, TStartabschnitt::VorDemErstenBild);
    const int schritteVorher = static_cast<int>(protokoll.size()) - static_cast<int>(vorher.size());
    const QStringList nachher = StartobjekteErzeugen(schritt, TStartabschnitt::NachDemErstenBild);
    StartobjekteLeeren();
    EXPECT_EQ(vorher, (QStringList{"TDatenbank", "TMain", "TInfo", "TLogin"}));
    EXPECT_EQ(schritteVorher, 1);   // the splash shows its first step before the main window
    EXPECT_EQ(nachher, (QStringList{"THinweisKennwort", "TVereine", "TBahnSchalten"}));
    EXPECT_EQ(protokoll.filter(QRegularExpression(QStringLiteral("^\\d+$"))).size(), 19);
    EXPECT_EQ(protokoll.last(), QStringLiteral("100"));
}

namespace {

// Starts the helper holding `name`; returns it once it printed "bereit".
std::unique_ptr<QProcess> halter(const QString &name)
{
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(EINZELINSTANZ_PROZESS), {name});
    EXPECT_TRUE(p->waitForStarted(5000));
    while (!p->canReadLine() && p->waitForReadyRead(5000)) {
    }
    EXPECT_EQ(p->readLine().trimmed(), QByteArray("bereit"));
    return p;
}

int zweiterStart(const QString &name)
{
    QProcess p;
    p.start(QStringLiteral(EINZELINSTANZ_PROZESS), {name});
    EXPECT_TRUE(p.waitForFinished(10000));
    return p.exitCode();
}

} // namespace

TEST(Einzelinstanz, ZweiterStartHoltDenErstenNachVorneUndEndet)
{
    const QString name = QStringLiteral("VarnixTest-") + QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<QProcess> erster = halter(name);
    EXPECT_EQ(zweiterStart(name), 3);
    ASSERT_TRUE(erster->canReadLine() || erster->waitForReadyRead(5000));
    EXPECT_EQ(erster->readLine().trimmed(), QByteArray("vorne"));
    EXPECT_EQ(erster->state(), QProcess::Running);

    // the first one dies without cleaning up; its leftover does not block the next start
    erster->kill();
    erster->waitForFinished(5000);
    std::unique_ptr<QProcess> neuer = halter(name);
    EXPECT_EQ(neuer->state(), QProcess::Running);
    EXPECT_EQ(zweiterStart(name), 3);
    neuer->kill();
    neuer->waitForFinished(5000);
}
