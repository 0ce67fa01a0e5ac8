#pragma once
// A fresh program state and a settings file in a temporary folder for each test.
#include "foundation/cp1252.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "data/settings/register.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class EinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        ZustandZuruecksetzen();
        RegisterVorgabenSetzen();
        Einstellungsdatei = m_ordner.filePath(QStringLiteral("Varnix.inf"));
    }
    void TearDown() override
    {
        ZustandZuruecksetzen();
    }

    // Writes the settings file as the given text (Windows-1252 is a superset of the ASCII used).
    void dateiSchreiben(const QByteArray &inhalt) const
    {
        QFile f(Einstellungsdatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    QByteArray dateiLesen() const
    {
        QFile f(Einstellungsdatei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The start-up read of the sections alone, with the function-key table.
    void registerLesen() const
    {
        const IniFile ini(Einstellungsdatei);
        RegisterLesen(ini);
        FunktionstastentabelleAufbauen();
    }
    QString pfad(const QString &name) const { return m_ordner.filePath(name); }

    QTemporaryDir m_ordner;
};
