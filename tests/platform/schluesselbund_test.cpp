// The desktop's secret store through the module, against a keyring on a private session bus.
#include "platform/geheim/geheimspeicher.h"
#include "support/schluesselbunddienst.h"
#include "support/umgebung.h"

#include <gtest/gtest.h>

namespace {

const TGeheimOrt Ort{QStringLiteral("/tmp/a/Varnix.inf"), QStringLiteral("email"), QStringLiteral("EmailKennung")};

TEST(Schluesselbund, SpeichertLiestUeberschreibtUndLoescht)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    TSchluesselbund s;
    ASSERT_TRUE(s.Verfuegbar());
    QString fehler, wert;
    ASSERT_EQ(s.Speichern(Ort, QStringLiteral("gehéim ;=\"x"), &fehler), TGeheimErgebnis::Ok) << fehler.toStdString();
    ASSERT_EQ(s.Lesen(Ort, &wert, &fehler), TGeheimErgebnis::Ok) << fehler.toStdString();
    EXPECT_EQ(wert, QStringLiteral("gehéim ;=\"x"));
    // the same key of another settings file is another secret
    TGeheimOrt anderes = Ort;
    anderes.Datei = QStringLiteral("/tmp/b/Varnix.inf");
    EXPECT_EQ(s.Lesen(anderes, &wert, &fehler), TGeheimErgebnis::Fehlt);

    ASSERT_EQ(s.Speichern(Ort, QStringLiteral("neu"), &fehler), TGeheimErgebnis::Ok);
    ASSERT_EQ(s.Lesen(Ort, &wert, &fehler), TGeheimErgebnis::Ok);
    EXPECT_EQ(wert, QStringLiteral("neu"));
    EXPECT_EQ(s.Loeschen(Ort, &fehler), TGeheimErgebnis::Ok);
    EXPECT_EQ(s.Lesen(Ort, &wert, &fehler), TGeheimErgebnis::Fehlt);
    EXPECT_EQ(s.Loeschen(Ort, &fehler), TGeheimErgebnis::Ok);   // nothing left to delete
}

TEST(Schluesselbund, GesperrterSchluesselbundWirdNichtEntsperrt)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    TSchluesselbund s;
    QString fehler, wert;
    ASSERT_EQ(s.Speichern(Ort, QStringLiteral("alt"), &fehler), TGeheimErgebnis::Ok) << fehler.toStdString();
    ASSERT_TRUE(dienst.Sperren());
    // no prompt is asked for: both answer at once
    EXPECT_EQ(s.Speichern(Ort, QStringLiteral("neu"), &fehler), TGeheimErgebnis::Gesperrt);
    EXPECT_EQ(s.Lesen(Ort, &wert, &fehler), TGeheimErgebnis::Gesperrt);
}

TEST(Schluesselbund, OhneDienstWirdKeinerGestartet)
{
    {
        TSchluesselbundDienst bus(false);
        ASSERT_TRUE(bus.Fehler().isEmpty()) << bus.Fehler().toStdString();
        TSchluesselbund s;
        QString wert;
        EXPECT_FALSE(s.Verfuegbar());
        EXPECT_EQ(s.Speichern(Ort, QStringLiteral("x"), nullptr), TGeheimErgebnis::KeinSpeicher);
        EXPECT_EQ(s.Lesen(Ort, &wert, nullptr), TGeheimErgebnis::KeinSpeicher);
        // the bus could start the keyring from the system's service files; nobody asked it to
        EXPECT_FALSE(bus.DienstDa());
    }
    // no session bus at all: nothing is tried
    const Umgebung ohneBus("DBUS_SESSION_BUS_ADDRESS", QString());
    const Umgebung ohneLaufzeit("XDG_RUNTIME_DIR", QString());
    TSchluesselbund s;
    QString fehler;
    EXPECT_FALSE(s.Verfuegbar());
    EXPECT_EQ(s.Speichern(Ort, QStringLiteral("x"), &fehler), TGeheimErgebnis::KeinSpeicher);
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace
