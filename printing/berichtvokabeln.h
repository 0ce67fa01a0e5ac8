#pragma once
// The report vocabularies: one table per group of variables (name, type, design sample, value).
// The design routine defines every sample of a table, the print routine every value of the
// same table, so both always carry the same names in the same order.
#include "foundation/records_programm.h"

#include <QHash>
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class TLLDrucken;
struct TWettkDef;
struct TSpielerDef;
struct TMannschaftDef;

struct TVokabel {
    QString Name;
    quint32 Typ;
    QString Muster;
    std::function<QString()> Wert;
    bool NurDruck = false;   // defined by print only, not offered in the designer
};
using TVokabeln = QList<TVokabel>;

// Defines the samples (design) or the values (print) of a table in its order.
void VokabelnDefinieren(TLLDrucken &ll, const TVokabeln &v, bool design);

// What the club window hands over while it is open: its fields as they stand and its logo.
struct TClubfensterDaten {
    TClubDef Club;
    QByteArray Logo;   // the picture file's bytes; empty: no logo
};

// One team player of the teams window.
struct TMannschaftsspielerDaten {
    QString Anrede, Titel, Name, Vorname, Strasse, Plz, Ort, Land, Tel, Mobil, Fax, Email, Spielername, Passnr,
        Gebdatum;
};

// What the teams window hands over while it is open: its fields as they stand.
struct TMannschaftsfensterDaten {
    QString Mannschaft, Klasse, Gruppe, Mannschaftsfuehrer, Wurf, Spieler, Probe, Bahnen, Spielleiter,
        Formulargruppe;
    bool Punktespiel = false, Wurffehler = false;
    std::array<TMannschaftsspielerDaten, 10> Spielerliste;
};

// The address fields by column name of table ADRESSEN ("KURZNAME", "NUMMER", …), as the address
// window or the data list's current record hold them.
using TAdressfelder = std::function<QString(const QString &spalte)>;

// The tables of the groups; a null source gives a table whose values are empty.
TVokabeln ClubVokabeln(const TClubDef *club);
TVokabeln ClubdatenVokabeln(const TClubfensterDaten *fenster);
TVokabeln AdresseVokabeln(const TAdressfelder &felder);
TVokabeln AdresslabelVokabeln(const TAdressfelder &felder);
TVokabeln SpielberichtVokabeln(const TWettkDef *w);
TVokabeln WurflisteVokabeln(const TWettkDef *w, const TSpielerDef *spieler);
TVokabeln WettkampfkopfVokabeln(const TWettkDef *w);
TVokabeln MannschaftsberichtVokabeln(const TWettkDef *w, const TMannschaftDef *m);
TVokabeln StartbelegVokabeln(const TSpielerDef *spieler);
TVokabeln MannschaftVokabeln(const TMannschaftsfensterDaten *fenster);

// The file the club logo is saved to for a print ("Temp.bmp" in the picture folder).
QString ClublogoDatei();

// The vocabulary routines by name ("ClubBeispiel", "SpielberichtWerte", …) for the binding.
void VokabelRoutinenEintragen(QHash<QString, std::function<void(TLLDrucken &)>> &routinen);
// "SpielplanBeispiel" and "SpielplanWerte": the team of the match schedule.
void SpielplanRoutinenEintragen(QHash<QString, std::function<void(TLLDrucken &)>> &routinen);
