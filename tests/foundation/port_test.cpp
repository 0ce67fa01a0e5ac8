// A port counts as served only by an implementation of its own: nothing installed, its inert
// class or a class derived from that leaves it listed as missing.
#include "foundation/port.h"

#include <gtest/gtest.h>

namespace {

class IBeispiel {
public:
    virtual ~IBeispiel() = default;
    virtual int Antwort() = 0;
};
class TBeispielFehlt : public IBeispiel {
public:
    int Antwort() override { return 0; }
};
class TBeispielHalb : public TBeispielFehlt {};
class TBeispielEcht : public IBeispiel {
public:
    int Antwort() override { return 42; }
};

TPort<IBeispiel, TBeispielFehlt> Beispiel{"Beispiel"};

TEST(Port, NurEineEigeneImplementierungGiltAlsInstalliert)
{
    EXPECT_TRUE(Beispiel.Inert());
    EXPECT_EQ(Beispiel->Antwort(), 0);
    EXPECT_EQ(PortNachName(QStringLiteral("Beispiel")), &Beispiel);

    TBeispielHalb halb;
    {
        TPortErsatz e(Beispiel, &halb);
        EXPECT_TRUE(Beispiel.Installiert());
        EXPECT_TRUE(Beispiel.Inert());
    }
    TBeispielEcht echt;
    {
        TPortErsatz e(Beispiel, &echt);
        EXPECT_FALSE(Beispiel.Inert());
        EXPECT_EQ(Beispiel->Antwort(), 42);
    }
    EXPECT_FALSE(Beispiel.Installiert());
    EXPECT_TRUE(Beispiel.Inert());
}

} // namespace
