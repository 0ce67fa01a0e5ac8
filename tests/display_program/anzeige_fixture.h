/*
 * Runs the main window inside the test process: starten writes Start.inf into a temporary folder,
 * builds the window on that folder and calls its form events by hand. Shutdown requests go to a
 * fake that records them and gives a preset answer. Through alle a test hands command lines
 * straight to the window, without a socket.
 */
#pragma once
// A display program in a temporary program folder, its server on a free port of 127.0.0.1.
#include "display_program/hauptfenster.h"
#include "display_program/systemsteuerung.h"
#include "support/warten.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline void DateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    // A failed ASSERT leaves only this helper; the caller carries on with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

class FakeSystem : public TSystemsteuerung {
public:
    bool antwort = false;
    int anfragen = 0;
    bool letzterNeustart = false;
    bool ausschalten(bool neustart) override
    {
        ++anfragen;
        letzterNeustart = neustart;
        return antwort;
    }
};

class AnzeigeFixture : public ::testing::Test {
protected:
    // Start.inf before the window is created; port 0 lets the server pick a free one.
    void starten(const QByteArray &startInf = "[Programm]\r\nTimer=1\r\n[Tcp]\r\nPort=0\r\n",
                 bool aktivieren = true)
    {
        ASSERT_TRUE(ordner.isValid());
        DateiSchreiben(ordner.filePath(QStringLiteral("Start.inf")), startInf);
        fenster = std::make_unique<TMain>(ordner.path());
        fenster->systemsteuerungSetzen(&system);
        fenster->FormCreate();
        fenster->resize(1365, 768);
        fenster->show();
        if (aktivieren)
            fenster->FormActivate();
    }
    // Destroys the window while system, whose address it was given, and the folder still exist.
    void TearDown() override { fenster.reset(); }

    QString daten(const QString &name) const { return ordner.filePath(QStringLiteral("Daten/") + name); }
    void alle(const QStringList &zeilen)
    {
        for (const QString &z : zeilen)
            fenster->BefehlAusfuehren(z);
    }

    QTemporaryDir ordner;
    FakeSystem system;
    std::unique_ptr<TMain> fenster;
};
