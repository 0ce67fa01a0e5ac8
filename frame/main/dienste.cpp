/*
 * Keeps the main window's services and its named commands in one shared object, created on first
 * use. Commands are stored, found and run by entry name.
 */
#include "frame/main/dienste.h"

THauptfensterDienste &HauptfensterDienste()
{
    static THauptfensterDienste d;
    return d;
}

void BefehlRegistrieren(const QString &eintrag, std::function<void()> befehl)
{
    // An empty function takes the entry out, so BefehlVorhanden then answers false and
    // BefehlAusfuehren runs nothing.
    if (befehl)
        HauptfensterDienste().Befehle[eintrag] = std::move(befehl);
    else
        HauptfensterDienste().Befehle.erase(eintrag);
}

bool BefehlVorhanden(const QString &eintrag)
{
    return HauptfensterDienste().Befehle.count(eintrag) != 0;
}

bool BefehlAusfuehren(const QString &eintrag)
{
    auto &b = HauptfensterDienste().Befehle;
    const auto it = b.find(eintrag);
    if (it == b.end())
        return false;
    const std::function<void()> f = it->second;   // the command may change the table
    f();
    return true;
}

QStringList InstallierteBefehle()
{
    QStringList l;
    for (const auto &[name, f] : HauptfensterDienste().Befehle)
        l << name;
    return l;
}
