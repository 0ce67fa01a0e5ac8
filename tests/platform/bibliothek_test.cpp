// Libraries loaded at their first use, and the print queue that uses one of them.
#include "foundation/bibliothek.h"
#include "platform/printer/rohdrucker.h"

#include <gtest/gtest.h>

namespace {

TEST(Bibliothek, LaedtAllesOderNichtsUndNenntDenGrund)
{
    int (*abs)(int) = nullptr;
    long (*labs)(long) = nullptr;
    QString fehler;
    void *bib = BibliothekLaden("libc.so.6", "libc", {{"abs", abs}, {"labs", labs}}, &fehler);
    ASSERT_NE(bib, nullptr) << fehler.toStdString();
    EXPECT_EQ(abs(-4), 4);
    EXPECT_EQ(labs(-5L), 5L);
    BibliothekSchliessen(bib);

    // one function missing: no pointer is written
    int (*fehlt)(int) = nullptr;
    abs = nullptr;
    EXPECT_EQ(BibliothekLaden("libc.so.6", "libc", {{"abs", abs}, {"gibt_es_nicht_7", fehlt}}, &fehler), nullptr);
    EXPECT_EQ(fehler, QStringLiteral("Der Bibliothek libc fehlt die Funktion gibt_es_nicht_7 !"));
    EXPECT_EQ(abs, nullptr);

    EXPECT_EQ(BibliothekLaden("libgibtesnicht.so.9", "libgibtesnicht", {{"abs", abs}}, &fehler), nullptr);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Bibliothek libgibtesnicht lässt sich nicht laden: "))) << fehler.toStdString();
}

TEST(Bibliothek, DruckwarteschlangeOhneDruckdienstMeldetDenDrucker)
{
    // no print service answers on this address: the job is refused with the printer's name
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    auto drucker = WarteschlangenDrucker(QStringLiteral("Bahn1"), QStringLiteral("Wurfdruck"));
    ASSERT_TRUE(drucker->Oeffnen());
    EXPECT_EQ(drucker->Schreiben("Wurf 1\r\n"), 0);
    EXPECT_TRUE(drucker->Fehlertext().startsWith(QStringLiteral("Der Drucker Bahn1 nimmt keinen Auftrag an: ")))
        << drucker->Fehlertext().toStdString();
    qunsetenv("CUPS_SERVER");
}

} // namespace
