/*
 * Keeps a table from entry names to functions, a bit set of window kinds and a list of names that
 * were run without a function. Each is a function-local static, created on first use, so static
 * initialisers elsewhere can already fill them. A snapshot object copies the table and the bit set
 * when it is built and writes them back when it ends.
 */
#include "foundation/ui/befehle.h"
#include "foundation/ui/fensterstand.h"

#include <map>

namespace {
std::map<QString, std::function<void()>> &befehle()
{
    static std::map<QString, std::function<void()>> b;
    return b;
}
} // namespace

struct TBefehlsStand::TStand {
    std::map<QString, std::function<void()>> befehle;
    quint16 arten = 0;
};

TBefehlsStand::TBefehlsStand() : m_stand(std::make_unique<TStand>(TStand{befehle(), GebauteKindarten()})) {}

// The list of missed names is not part of the snapshot and keeps its entries.
TBefehlsStand::~TBefehlsStand()
{
    befehle() = m_stand->befehle;
    GebauteKindarten() = m_stand->arten;
}

void BefehlRegistrieren(const QString &eintrag, std::function<void()> befehl)
{
    if (befehl)
        befehle()[eintrag] = std::move(befehl);
    else
        befehle().erase(eintrag);
}

bool BefehlVorhanden(const QString &eintrag)
{
    return befehle().count(eintrag) != 0;
}

bool BefehlAusfuehren(const QString &eintrag)
{
    auto &b = befehle();
    const auto it = b.find(eintrag);
    if (it == b.end()) {
        qWarning("Befehl ohne Registrierung: %s", qPrintable(eintrag));
        FehlendeBefehle() << eintrag;
        return false;
    }
    const std::function<void()> f = it->second;   // the command may change the table
    f();
    return true;
}

QStringList &FehlendeBefehle()
{
    static QStringList f;
    return f;
}

QStringList InstallierteBefehle()
{
    QStringList l;
    for (const auto &[name, f] : befehle())
        l << name;
    return l;
}

quint16 &GebauteKindarten()
{
    static quint16 arten = 0;
    return arten;
}
