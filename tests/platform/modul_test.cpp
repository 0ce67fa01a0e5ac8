// The modules beside the program: a sound and a CAN adapter through them, and a missing module.
#include "platform/can/qtcanadapter.h"
#include "platform/medien/medien.h"
#include "foundation/modul.h"
#include "support/testdateien.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Points the modules to another folder while it lives.
struct TModulordnerUmgelenkt {
    explicit TModulordnerUmgelenkt(const QString &ordner) { ModulordnerSetzen(ordner); }
    ~TModulordnerUmgelenkt() { ModulordnerSetzen(QString()); }
};

TEST(Modul, EinKlangSpieltUeberDasMedienmodul)
{
    QString fehler;
    IMedienModul *modul = MedienModul(&fehler);
    ASSERT_NE(modul, nullptr) << fehler.toStdString();
    EXPECT_EQ(MedienModul(), modul);   // loaded once

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Click.wav"));
    ASSERT_TRUE(DateiSchreiben(datei, StilleWelle()));

    QObject eltern;
    IKlangSpieler *klang = modul->KlangErzeugen(&eltern);
    klang->Abspielen(datei);
    // the player belongs to its parent; it has taken the file and read it (no sound device needed)
    QObject *effekt = eltern.findChild<QObject *>();
    ASSERT_NE(effekt, nullptr);
    EXPECT_TRUE(effekt->inherits("QSoundEffect"));
    EXPECT_EQ(effekt->property("source").toUrl(), QUrl::fromLocalFile(datei));
    constexpr int laedt = 1, bereit = 2;
    EXPECT_TRUE(QTest::qWaitFor([&] { return effekt->property("status").toInt() != laedt; }, 5000));
    EXPECT_EQ(effekt->property("status").toInt(), bereit);
    klang->Anhalten();
}

TEST(Modul, EinFehlendesModulNenntDenGrundUndNichtsStuerztAb)
{
    QTemporaryDir leer;
    {
        TModulordnerUmgelenkt umgelenkt(leer.path());
        QString fehler;
        EXPECT_EQ(MedienModul(&fehler), nullptr);
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Bibliothek libvarnix_medien lässt sich nicht laden: ")))
            << fehler.toStdString();

        EXPECT_FALSE(TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")));
        TQtCanAdapter can(QStringLiteral("virtualcan"), QStringLiteral("can0"));
        EXPECT_FALSE(can.Oeffnen({}));
        EXPECT_EQ(can.LetzterFehlschlag(), TQtCanAdapter::Fehlschlag::KeinPlugin);
        EXPECT_TRUE(can.Fehlertext().startsWith(QStringLiteral("Die Bibliothek libvarnix_canbus lässt sich nicht laden: ")))
            << can.Fehlertext().toStdString();
        TBahnNachricht r;
        EXPECT_FALSE(can.Schreiben(r));
        EXPECT_FALSE(can.Lesen(r));
        EXPECT_FALSE(can.Offen());
        EXPECT_EQ(can.Lage(), TCanBusLage::Geschlossen);
        can.Schliessen();
    }
    // the program's own folder again: the modules are there
    EXPECT_NE(MedienModul(), nullptr);
    EXPECT_TRUE(TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")));
}

} // namespace
