// The player data popup on a team window's player: the address page only.
#include "club/feldbau.h"
#include "club/spielerdaten.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <array>
#include <utility>

namespace {

// The address fields the team window's record shares with the dialog (salutation aside).
template <class S, class D>
auto adressfelder(S &s, D &d)
{
    return std::array<std::pair<decltype(&s.Name), QLineEdit *>, 12>{{
        {&s.Kurzname, d.EKurzname}, {&s.Titel, d.ETitel}, {&s.Vorname, d.EVorname}, {&s.Name, d.EName},
        {&s.Strasse, d.EStrasse},   {&s.Land, d.ELand},   {&s.Plz, d.EPlz},         {&s.Ort, d.EOrt},
        {&s.Tel, d.ETel},           {&s.Mobil, d.EMobil}, {&s.Fax, d.EFax},         {&s.Email, d.EEmail}}};
}

} // namespace

void TSpielerdaten::seitenFreigeben(bool alle)
{
    // "Spieler", "Start", "Ergebnisse"
    for (int i = 1; i <= 3; ++i)
        Seiten->setTabEnabled(i, alle);
}

void TSpielerdaten::MannschaftsspielerActivate(TSpielerDef &s)
{
    m_satz = &s;
    m_slot = m_spieler = 0;
    m_fuellen = true;
    kopfZeigen(s);
    for (const auto &[feld, e] : adressfelder(s, *this))
        e->setText(*feld);
    feldbau::Setzen(CAnrede, s.Anrede);
    seitenFreigeben(false);
    m_fuellen = false;
}

void TSpielerdaten::mannschaftsspielerSpeichern()
{
    TSpielerDef &s = *m_satz;
    for (const auto &[feld, e] : adressfelder(s, *this))
        *feld = e->text();
    s.Anrede = CAnrede->currentText();
    done(mrOk);
}
