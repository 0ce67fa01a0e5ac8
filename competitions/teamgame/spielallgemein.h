#pragma once
// The parameter list of a team game (column ALLGEMEIN of SPIEL and TEMPSPIEL) and the settings
// list a club team brings along (column ALLGEMEIN of MANNSCHAFT), which shares its web lines.
#include "competitions/common/zeilenliste.h"
#include "foundation/records.h"

#include <QStringList>
#include <functional>

// Home (1) or guest (2) team of a team game; team record n when the list link is not set yet.
TMannschaftDef &SpielMannschaft(TWettkDef &w, int n);

constexpr int SpielAllgemeinZeilen = 120;
constexpr int SpielAllgemeinVorlageEnde = 78;   // a read without results stops before this line
constexpr int MannschaftAllgemeinZeilen = 55;

// What a read found beside the slot's fields.
struct TSpielAllgemeinLesung {
    bool Fortsetzbar = false;   // the loaded game continues (its list said "not finished")
    int GeleseneZeilen = 0;
};

QStringList SpielAllgemeinSchreiben(const TWettkDef &w);
// Raises KonvertierungsFehler on a number line that does not convert.
TSpielAllgemeinLesung SpielAllgemeinLesen(TWettkDef &w, const QStringList &zeilen, bool mitErgebnissen);

QStringList MannschaftAllgemeinSchreiben(const TWettkDef &w);
// Returns the director's list number of line 54 (empty when the list is shorter).
QString MannschaftAllgemeinLesen(TWettkDef &w, const QStringList &zeilen);

// A recipient entry is looked up in the mail address book of the engine's upload port: its
// address and subject. Without one (or for an unknown entry) the address is empty and the
// subject is the default subject.
QString MailStandardbetreff();

// Lines both parameter lists share: the mark of a spare line that says the live-ticker
// password is stored scrambled (lists without it hold the password in clear); a display
// switch written from "shown now" and read into "switch on at start".
QString KennwortMarkeText();
zeilenliste::Zeile<TWettkDef> KennwortMarkeZeile();
zeilenliste::Zeile<TWettkDef> AnzeigeZeile(quint8 TWettkDef::*jetzt, quint8 TWettkDef::*beimStart);
// The recipient entry's address and subject from the address book, as read with the list.
void MailAbleiten(TWettkDef &w);

// Groups of lines the parameter lists of games, competitions and trainings hold in the same
// order: the throw blocks with lines 0-6, the automatic lane change, the fax and mail lines,
// the FTP, database, live-site and web-report lines, the name displays (with the team lines
// before the player ones), the large display, the lane monitors, the info displays, and the
// sheet printing (the six sheet flags, then the score and form lines).
void ListenzeilenAnfang(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenBahnwechsel(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenMail(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenFtpWeb(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenNamenanzeige(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenSpielernamenanzeige(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenGrossanzeige(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenMonitor(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenInfoanzeige(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenDruck(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
void ListenzeilenBlattdruck(std::vector<zeilenliste::Zeile<TWettkDef>> &l);
