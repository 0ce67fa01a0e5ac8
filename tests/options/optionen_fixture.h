#pragma once
// A fresh program state, a settings file in a temporary folder and recording services for the
// options tests.
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/anmeldung.h"
#include "app/options/optionen.h"
#include "app/options/optionscommit.h"
#include "data/settings/laden.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "support/db/tempdatenbank.h"   // also the readable QString of failures
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>


// Records calls instead of touching hardware. The flags feed back into the commit: laeuft follows
// stop and start, while gestartet is preset by the test and decides whether an adapter start
// succeeds.
class TFakeDienste : public TOptionenDiensteFehlt {
public:
    bool laeuft = true;
    bool gestartet = false;
    int stopps = 0, starts = 0, adapterStarts = 0, schliessen = 0;
    bool canAktiv = false;
    std::vector<std::pair<EAnzeigeArt, bool>> anzeigen;
    bool kartenabfrage = false;
    std::map<QString, QString> konfig;   // "Art/Name" -> value
    int druckerNeu = 0;
    Array1<bool, 16> markiert{};
    quint32 zeitMs = 0;
    bool zeitAn = false;

    bool BahnbetriebLaeuft() override { return laeuft; }
    void BahnbetriebStoppen() override { ++stopps; laeuft = false; }
    void BahnbetriebStarten() override { ++starts; laeuft = true; }
    bool CanAdapterStarten() override { ++adapterStarts; return gestartet; }
    void CanTreiberSchliessen() override { ++schliessen; }
    bool CanGestartet() override { return gestartet; }
    void CanAktivSetzen(bool an) override { canAktiv = an; }
    void BahndruckerNeu(int, const Array1<bool, 16> &m) override { ++druckerNeu; markiert = m; }
    void AnzeigeSchalten(EAnzeigeArt art, bool an) override { anzeigen.emplace_back(art, an); }
    void KartenabfrageSetzen(bool an) override { kartenabfrage = an; }
    void ZeitTimerSetzen(bool an, quint32 ms) override { zeitAn = an; zeitMs = ms; }
    void KonfigSchreiben(const QString &art, const QString &name, const QString &wert) override
    {
        // A second write under the same key replaces the first, so the map holds the last value
        // written.
        konfig[art + QLatin1Char('/') + name] = wert;
    }
};

class OptionenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // The settings are globals that outlive a test, so they are reset before the register
        // defaults go in.
        ZustandZuruecksetzen();
        RegisterVorgabenSetzen();
        // Only the path is set here; the file does not exist until something saves it.
        Einstellungsdatei = m_ordner.filePath(QStringLiteral("Varnix.inf"));
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    }
    void TearDown() override
    {
        AngemeldeterBenutzer = {};
        ZustandZuruecksetzen();
    }
    QString wert(const char *sektion, const char *schluessel) const
    {
        // The file is read again on every call, so the answer is what was really saved. "<fehlt>"
        // tells a missing key from one stored empty.
        const IniFile ini(Einstellungsdatei);
        return ini.readString(QString::fromLatin1(sektion), QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    }
    // OK with the values as loaded after `aendern` changed some.
    template <typename F>
    bool ok(F aendern)
    {
        // The loaded values stay unedited because the commit compares against them to see what
        // changed.
        const TOptionenWerte geladen = OptionenWerteLaden();
        TOptionenWerte w = geladen;
        aendern(w);
        return OptionsCommit(dienste).Ausfuehren(w, geladen);
    }

    // The start-up read of a settings file that `schreiben` filled, from a data root here;
    // false when the file could not be written.
    bool startLesen(const std::function<void(IniFile &)> &schreiben)
    {
        // A null result means the variable was not set, in which case it is removed again below
        // instead of being set to an empty value.
        const QByteArray vorher = qgetenv("VARNIX_DATA_ROOT");
        const QString wurzel = m_ordner.filePath(QStringLiteral("wurzel"));
        qputenv("VARNIX_DATA_ROOT", wurzel.toLocal8Bit());
        QDir().mkpath(wurzel + QStringLiteral("/Varnix"));
        IniFile ini(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
        schreiben(ini);
        const bool gespeichert = ini.save();
        if (gespeichert)
            EinstellungenLadenAus(m_ordner.path());
        if (vorher.isNull())
            qunsetenv("VARNIX_DATA_ROOT");
        else
            qputenv("VARNIX_DATA_ROOT", vorher);
        // SetUp pointed Einstellungsdatei elsewhere, so this holds only if the load really
        // switched to the file under wurzel. The path stays there afterwards, and later wert()
        // calls read that file.
        return gespeichert && Einstellungsdatei == wurzel + QStringLiteral("/Varnix/Varnix.inf");
    }
    // The options dialog opened and closed with OK, nothing changed.
    void dialogOk()
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(1);
        o.FormActivate();
        o.BtnOkClick();
        EXPECT_EQ(o.result(), static_cast<int>(mrOk));
    }

    // Removed with its contents when the fixture object is destroyed, which is after TearDown.
    QTemporaryDir m_ordner;
    TFakeDienste dienste;
    ScriptedDialogs dialoge;
};
