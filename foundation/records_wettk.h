#pragma once
// The competition slot record and its member records (starter, team, official).
// Records link to each other by 1-based indexes (0 = none), never by pointers, so a copy
// of a slot or a starter never points into another record.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include "foundation/array1.h"
#include "foundation/records_anzeige.h"

enum class TWettkArt : quint8 {
    Keine = 0,
    Mannschaftsspiel = 1,
    Einzelwettbewerb = 2,
    Training = 4,
};

// Run state; a slot may be closed only in Neu or Fertig.
enum class TWettkStatus : quint16 {
    Neu = 0,
    Starten = 1,
    Gestartet = 2,
    Gestoppt = 3,
    Angehalten = 4,
    Fortsetzen = 5,
    Beenden = 6,
    Fertig = 7,
};

// Phase of a slot (one value at a time).
using TWettkPhase = quint16;
namespace WettkPhase {
enum : quint16 {
    Vorbereitung = 1,
    BahnenBereit = 2,
    Probe = 4,
    Stop = 8,
    Start = 16,
    Satzende = 32,
    Bahnwechsel = 64,
    Fertig = 128,
};
}

enum class TWertungsart : quint8 {
    Keine = 0,
    Einzel = 1,
    Mannschaft = 2,
    DirekterVergleich = 4,
    Paarkegeln = 8,
};

// A score is held twice: as a short text (XText, what lists and displays show) and as a
// 16-bit number (X, what the engines compute with).

// One Sudden Victory record: of a lane position in a team game (TWettkDef::Bahntafeln),
// of a set, and of a result block (TSpielerDef::Anzeige1/Anzeige2).
struct TSuddenVictoryDef {
    quint8 Spieler = 0;              // player index (team game: 1-10 home, 11-20 guest)
    FixText<5> TotalText;
    quint16 Total = 0;
    FixText<4> FehlerText;
    quint16 Fehler = 0;
    FixText<4> WurfText;
    quint16 Wurf = 0;
    float SaP = 0;
    Array1<quint16, 50> Wurfbild;
    Array1<quint16, 50> Wurfstatus;
    bool operator==(const TSuddenVictoryDef &) const = default;
};

// The throws of one set, by throw position 1..100.
struct TWuerfeDef {
    Array1<quint16, 100> Wurfbild;   // pin word
    Array1<quint16, 100> Wurfstatus; // flag word
    Array1<quint8, 100> Holz;        // pins of the throw
    Array1<quint8, 100> Ausgewertet;
    Array1<quint8, 100> Ereignis;    // event bits
    Array1<quint8, 100> Fehlwurf;
    Array1<quint8, 100> Ungueltig;
    Array1<quint8, 6> Statistikzaehler;
    qint32 Wurfzeit = 0;             // tenths of a minute
    TSuddenVictoryDef SuddenVictory;
    bool operator==(const TWuerfeDef &) const = default;
};

// The pin counts shared by a set and a result block.
struct TErgebniswerte {
    FixText<4> VolleText;
    quint16 Volle = 0;
    FixText<4> AbrText;
    quint16 Abr = 0;
    FixText<4> FehlerText;
    quint16 Fehler = 0;
    FixText<5> TotalText;
    quint16 Total = 0;
    FixText<4> WurfText;
    quint16 Wurf = 0;                // throws made (in a set also the last position)
    bool operator==(const TErgebniswerte &) const = default;
};

// One set of a starter.
struct TSatzDef : TErgebniswerte {
    quint8 Bahn = 0;                 // lane of the set; 0 = not played
    qint32 Holz = 0;                 // pin lead won against the partner lane (duel)
    float SaP = 0;                   // set points
    TWuerfeDef Wuerfe;
    bool operator==(const TSatzDef &) const = default;
};

// A starter's result block (first start or final start).
struct TErgebnisDef : TErgebniswerte {
    FixText<3> BonusText;
    quint16 Bonus = 0;
    float SaP = 0;                   // sum of the set points
    float MaP = 0;                   // duel or place points
    qint32 Platz = 0;
    Array1<TSatzDef, 4> Satz;
    bool operator==(const TErgebnisDef &) const = default;
};

// One player or starter of a slot.
struct TSpielerDef {
    qint32 Mannschaft = 0;           // index into TWettkDef::Mannschaften; 0 = none
    QString Text1;
    QString Kurzname;
    QString Text2;
    QString Text3;
    qint32 Nummer = 0;
    QString Anrede;
    QString Titel;
    FixText<51> Spielername;         // the name shown on displays and sheets
    QString Vorname;
    QString Name;
    QString Strasse;
    QString Plz;
    QString Ort;
    QString Land;
    QString Text4;
    QString Passnr;
    QString Gebdatum;
    QString Tel;
    QString Mobil;
    QString Fax;
    QString Email;
    QString Nation;
    QString Gruppe;
    QString Klasse;
    QString MannschaftName;
    QString Verein;
    QString Vereinsnr;
    QString Verband;
    QString LetztesSpiel;
    qint32 LetzterPlatz = 0;
    QString Info;
    QByteArray Foto;                 // JPEG bytes; empty = no photo
    qint32 Platz = 0;                // overall place
    qint32 PlatzSpiel = 0;           // place within the game
    double Startzeit = 0;
    quint8 StartzeitGeaendert = 0;   // start time entered by hand
    quint8 Startbereit = 0;
    quint16 Startnr = 0;
    Array1<quint8, 4> Startfolge;    // lane of each set; 0 = none
    quint8 Startgebuehr = 0;
    quint8 Qualifiziert = 0;
    quint16 Mannschaftsplatz = 0;
    TErgebnisDef Ergebnis1;          // first start
    qint32 AktSatz1 = 0;             // current set 1..4 of Ergebnis1; 0 = none
    TSuddenVictoryDef Anzeige1;      // Sudden Victory on the total of Ergebnis1
    TErgebnisDef Ergebnis2;          // final start
    qint32 AktSatz2 = 0;
    TSuddenVictoryDef Anzeige2;
    qint32 AktErgebnis = 0;          // 1 = Ergebnis1, 2 = Ergebnis2
    FixText<3> Startfolgetext;       // warning mark: empty, "V" or "VV"
    quint8 StartfolgeNr = 0;         // number of warnings 0..2
    quint8 AktSatzNr = 0;            // set being played 1..4
    qint32 Zustand = 0;              // remaining throw time, tenths of a minute
    // play state
    quint8 Bahn = 0;
    quint8 Heimspieler = 0;
    quint8 Eingewechselt = 0;
    quint8 Durchgespielt = 0;
    quint8 Fertig = 0;
    quint8 Wertung = 0;
    quint8 SuddenVictorySatz = 0;
    quint8 SuddenVictoryTotal = 0;
    FixText<3> SVVerwarnung;
    quint8 SVVerwarnungen = 0;
    qint32 Ersatz = 0;               // index of the substitute who replaced this one; 0 = none
    qint32 Ersetzt = 0;              // index of the starter this one replaced; 0 = none
    qint32 Stammspieler = 0;         // index of the line-up position this one plays for
    qint32 Ergebniszeile = 0;        // row in the result grid
    qint32 Ranglistenzeile = 0;      // row in the ranking grid
    Array1<quint16, 2> Reserve;
    TTrainingSpielerDef Training;

    // The block in play: Ergebnis2 when AktErgebnis is 2, else Ergebnis1.
    TErgebnisDef &AktiverBlock() { return AktErgebnis == 2 ? Ergebnis2 : Ergebnis1; }
    const TErgebnisDef &AktiverBlock() const { return AktErgebnis == 2 ? Ergebnis2 : Ergebnis1; }
    // The current set of the block in play; nullptr when none is current.
    TSatzDef *AktiverSatz();
    const TSatzDef *AktiverSatz() const;
    // The Sudden Victory record of the block in play.
    TSuddenVictoryDef &AktiveSuddenVictory() { return AktErgebnis == 2 ? Anzeige2 : Anzeige1; }

    bool operator==(const TSpielerDef &) const = default;
};

// One team of a slot.
struct TMannschaftDef {
    QString Text0;                   // short name
    QString Name;
    QString Text2;                   // name as listed (pairs share it)
    QString Gruppe;
    QString Nation;
    quint8 Flag0 = 0;                // the record is a pair
    quint8 Fest = 0;                 // taken over in the team list or its pair sums computed: pair building leaves it
    quint16 Platz = 0;
    Array1<qint32, 10> Mitglieder;   // indexes into TWettkDef::Spieler; 0 = empty place
    FixText<5> WurfText;
    quint16 Wurf = 0;
    FixText<5> TotalText;
    quint16 Total = 0;
    FixText<5> Wert3Text;            // bonus
    quint16 Wert3 = 0;
    FixText<5> Wert4Text;            // lead over the other team
    quint16 Wert4 = 0;
    FixText<5> VolleText;
    quint16 Volle = 0;
    FixText<5> AbrText;
    quint16 Abr = 0;
    FixText<5> FehlerText;
    quint16 Fehler = 0;
    float SaP = 0;
    float MaP = 0;
    float ErgebnisMaP = 0;
    float TotalMaP = 0;
    float TaP = 0;
    QStringList Texte;               // four report lines
    qint32 Ersatz1 = 0;
    qint32 Ersatz2 = 0;
    qint32 Spieler = 0;              // number of players
    quint8 Flags1 = 0;               // warnings given to the team's players
    quint8 Flags2 = 0;
    quint8 BahnenOk = 0;
    quint8 PaesseOk = 0;
    quint8 Verletzungen = 0;
    quint8 Verwarnungen = 0;
    quint8 Protest = 0;
    quint8 Sonstiges = 0;
    quint8 Anlagen = 0;
    quint8 Flags3 = 0;
    quint8 Flags4 = 0;
    quint8 SchiedsrichterOk = 0;
    quint8 Flags5 = 0;               // a starter of the team has been bound to a lane
    qint32 Listenzeile = 0;          // row in the team grid
    FixText<5> VorTotal;
    float VorSaP = 0;
    float VorMaP = 0;
    float VorTaP = 0;
    QString Mannschaftsfuehrer;
    QString Verein;
    QString Vereinsnr;
    bool operator==(const TMannschaftDef &) const = default;
};

// A referee or game director.
struct TSpielleiterDef {
    QString Kurzname;
    QString Anrede;
    QString Vorname;
    QString Name;
    QString VornameName;
    QString Nummer;
    QString Landesverband;
    QString Anschrift;
    QString Plz;
    QString Ort;
    QString Tel;
    QString Fax;
    QString Email;
    bool operator==(const TSpielleiterDef &) const = default;
};

constexpr int MaxStarter = 300;
constexpr int MaxMannschaften = 64;
constexpr int MaxBahnen = 16;
constexpr int MaxDurchgaenge = 1216;
constexpr int MaxSlotBahnen = 6;

// Sets before a lane change from the preset's number of sets: above 2 becomes 4.
constexpr int SaetzeProWechselAusSaetze(int saetze) { return saetze > 2 ? 4 : saetze; }

// One competition slot. About 3.7 MB: keep it on the heap (WettkDaten), never on the stack.
struct TWettkDef {
    // identity and window binding
    QString Kurzname;
    TWettkArt Art = TWettkArt::Keine;
    qint32 Schaltflaeche = 0;        // id of the control-centre item; 0 = none
    qint32 Menuepunkt = 0;           // id of the main-window menu entry; 0 = none
    qint32 Panel = 0;                // id of the control-centre panel; 0 = none
    quint8 Spielkennung = 0;         // slot number in bits 0-3, PC unit in bits 4-7
    quint8 Geaendert = 0;
    quint8 Gespeichert = 0;
    qint32 Bahnwechselplan = 0;      // number of the lane-rotation table in use; 0 = none
    // lane x round plan: index into Spielerliste; 0 nobody; -1 more than one starter on
    // that lane in that round (the allocation views show no starter there)
    Array1<Array1<qint32, MaxDurchgaenge>, MaxBahnen> Bahnbelegung;
    Array1<quint8, MaxBahnen> BahnAktiv;
    Array1<qint32, MaxBahnen> BahnStarter;            // starter on lane n in this round
    Array1<Array1<quint8, 25>, MaxSlotBahnen> Startfolgen; // [lane position][round]
    quint8 BahnwechselLaeuft = 0;    // a lane-change countdown runs
    // run state
    TWettkStatus Status = TWettkStatus::Neu;
    TWettkPhase Phase = 0;
    // header
    QString Bezeichnung;
    QString Verband;
    QString Land;
    QString Bezirk;
    QString Club;
    QString Klasse;
    QString Gruppe;
    double Datum = 0;
    double Spielbeginn = 0;
    double Spielende = 0;
    QString Spieltag;
    QString Spielnummer;
    FixText<21> Spielart;
    TWertungsart Wertungsart = TWertungsart::Keine;
    FixText<81> Text1;
    FixText<81> Text2;
    // officials
    TSpielleiterDef Schiedsrichter;
    TSpielleiterDef Spielleiter;
    // start and throw preset
    qint32 Startart = 0;
    QString Wurfvorwahl;
    qint32 Wurfwahl1 = 0;
    qint32 Wurfwahl2 = 0;
    qint32 Wurf1 = 0;
    qint32 Wurf2 = 0;
    qint32 WurfAbr1 = 0;
    qint32 WurfAbr2 = 0;
    qint32 Wurfzeit = 0;
    qint32 SaetzeProWechsel = 0;     // 1, 2 or 4 (SaetzeProWechselAusSaetze)
    qint32 Saetze = 0;               // the preset's value SAETZE
    qint32 Wechselpause = 0;
    qint32 SpielerJeMannschaft = 0;
    quint8 SpieleranzahlWaehlbar = 0; // the players-per-team choice may be changed
    QString Bahnen;                  // lane range text
    quint8 ErsteBahnPlan = 0;
    quint8 LetzteBahnPlan = 0;
    qint32 Bahnwahl = 0;             // lane-coordination choice
    QString Probe;
    quint8 ProbeWert1 = 0;           // trial throws
    quint8 ProbeWert2 = 0;           // trial minutes
    quint8 MitWurfzeit = 0;
    quint8 Uebertragung = 0;         // foul-line check
    quint8 Durchlauf = 0;            // run-through check
    double Startzeit = 0;
    // starters
    Array1<TSpielerDef, MaxStarter> Spieler;
    Array1<qint32, MaxStarter> Spielerliste;      // index into Spieler; 0 = none
    Array1<qint32, MaxStarter> Rangliste;         // index into Spieler; 0 = none
    qint32 StarterVon = 0;
    qint32 StarterErsterSichtbar = 0;
    qint32 StarterAnzahl = 0;
    qint32 StarterZaehler = 0;
    // teams
    Array1<TMannschaftDef, MaxMannschaften> Mannschaften;
    Array1<qint32, MaxMannschaften> Mannschaftsliste;     // index into Mannschaften; 0 = none
    Array1<qint32, MaxMannschaften> Mannschaftsrangliste; // index into Mannschaften; 0 = none
    qint32 Reserve3 = 0;
    qint32 MannschaftAnzahl = 0;
    qint32 MannschaftSpieler = 0;
    qint32 MannschaftSort = 0;
    qint32 MarkierteMannschaft = 0;
    // info lines
    Array1<QString, 14> Infozeilen;
    // team-game scoring and Sudden Victory
    quint8 Satzpunkte = 0;           // points play
    quint8 SatzpunkteOption2 = 0;    // dropped results: 8 players a side ("6-lane mode")
    quint8 SatzpunkteOption3 = 0;    // a Sudden Victory is being played
    float SVictoryWert1 = 0;         // home sum of the current Sudden Victory
    float SVictoryWert2 = 0;         // guest sum
    quint8 SVictory1Spiel = 0;
    quint8 SVictory2Spiele = 0;
    qint32 Zusatzwert1 = 0;          // throws per lane of a Sudden Victory
    quint8 Zusatzflag1 = 0;          // Sudden Victory on the total offered
    qint32 Zusatzwert2 = 0;          // its throws per lane
    quint8 SVictoryErgebnis = 0;
    quint8 Zusatzflag2 = 0;          // lanes swapped for a repeated Sudden Victory
    quint8 Zusatzflag3 = 0;          // Sudden Victory for a set offered
    qint32 Zusatzwert3 = 0;          // its throws per lane
    quint8 TafelIndex = 0;           // Sudden Victories started; current entry 1..10
    // [lane - ErsteBahn + 1][Sudden Victory number]
    Array1<Array1<TSuddenVictoryDef, 10>, MaxSlotBahnen> Bahntafeln;
    // display and report switches
    quint8 Punkteanzeige = 0;
    quint8 Satzergebnis = 0;
    quint8 VornameVorNachname = 0;
    quint8 KennungGesendet = 0;      // the game code went to the block's first lane
    quint8 SpielLaeuft = 0;          // the game runs on the lanes
    quint8 Endstart2 = 0;            // play on the lanes has ended; a final start begun clears it
    quint8 Fortsetzbar = 0;          // a loaded game continues: its stored list said "not finished"
    quint8 InDatenbank = 0;
    quint8 Neu = 0;
    quint8 Ausgespielt = 0;          // team game: no lane has a player in the next round
    quint8 Gestoppt = 0;             // play is stopped
    quint8 SpielzeitGestoppt = 0;    // the game time of the slot's lanes is stopped
    Array1<quint8, MaxBahnen> Lanebits; // player index 1-20 on lane n this round; 0 = idle
    quint8 ErsteBahn = 0;
    quint8 LetzteBahn = 0;
    quint8 Bahnfolge = 0;
    quint8 Durchgang = 0;            // current round; 0 = not started
    quint8 BahnenOk = 0;
    quint8 PaesseOk = 0;
    quint8 Verletzungen = 0;
    quint8 Sonstiges = 0;
    quint8 Anlagen = 0;
    quint8 Reserve8 = 0;
    quint8 Reserve9 = 0;
    quint8 DrOn = 0;
    quint8 DrWurfblatt = 0;
    quint8 DrZweiBahnen = 0;
    quint8 DrZentral = 0;
    quint8 DrSparmodus = 0;
    quint8 DrAktiv = 0;              // one sheet per lane: neither two lanes per printer nor central
    quint8 DrKopf = 0;
    quint8 DrFuss = 0;
    quint8 DrGedruckt = 0;           // central printing has claimed its printers (cleared at set-up)
    QString Formulargruppe;
    QString Formularauswahl;
    // score displays
    quint8 MannschanzAktualisieren = 0;
    quint8 MannschZusch = 0;
    quint8 MaPMannsch = 0;
    quint8 MaPErg = 0;
    quint8 MaPErgWechsel = 0;
    quint8 DifferenzErg = 0;
    TAnzeigeDef Namenanzeige;
    quint8 NamenanzAktualisieren = 0;
    quint8 NamenOn = 0;
    quint8 NamenOption = 0;
    quint8 NaProbeOn = 0;
    quint8 NaSaPOn = 0;
    quint8 NaMaNameOn = 0;
    quint8 NaMaErgOn = 0;
    quint8 NaVorWechsel = 0;
    quint8 NaSaPWechsel = 0;
    quint8 NaMaNameWechsel = 0;
    quint8 NaMaErgWechsel = 0;
    quint8 MaNameErgWechsel = 0;
    TAnzeigeDef Grossanzeige;
    quint8 GrossanzAktiv = 0;
    quint8 GrossanzOption = 0;
    TAnzeigeDef Monitoranzeige;
    quint8 MonitorAktiv = 0;
    quint8 MonitorOption = 0;
    TAnzeigeDef Infoanzeige;
    quint8 InfoanzAktiv = 0;
    quint8 InfoanzOption = 0;
    quint16 InfoanzWert = 0;         // end of play pending
    // lane change and output settings
    quint8 AutomBahnw = 0;
    qint32 TimeoutBahnw = 0;
    quint8 WurffehlerBahnw = 0;
    quint8 Autotext = 0;
    qint32 VornameName = 0;          // name format 0, 1 or 2
    QString FaxAn;
    QString EmailVon;
    QString EmailAbsender;
    QString EmailAn;
    QString EmailListeName;          // the mailing list's name
    QString EmailListeAdresse;       // and address
    QString EmailListe;
    QString EmailAdresse;            // the address book's address of EmailAn (derived, not stored)
    QString EmailBetreff;            // its subject template, else the default subject
    QString FtpHost;
    qint32 FtpPort = 0;
    QString FtpBenutzer;
    QString FtpPasswort;
    QString MySQLHost;
    QString MySQLDatenbank;
    QString MySQLBenutzer;
    QString MySQLPasswort;
    QString WebUpdatePfad;
    qint32 WebUpdate = 0;
    QString WebUpdateAdresse;
    qint32 WebUpdateArt = 0;
    QString WebberichtPfad;
    qint32 WebberichtArt = 0;
    QString WebberichtDatei;
    qint32 WebergebnisArt = 0;
    QString WebergebnisAdresse;
    QString WebergebnisListe;
    QString WebergebnisSeite;
    qint32 WebspielArt = 0;
    QString WebspielAdresse;         // slot copies of the program-wide web game page values
    QString WebspielListe;
    QString Webtext1;
    QString Webtext2;
    QString ClubKopie;
    QString LivetickerPasswort;
    qint32 LivetickerUpdate = 0;
    qint32 LigawebUpdateMode = 0;
    qint32 LigawebZaehler = 0;
    quint8 ListenOption = 0;         // places typed by hand
    qint32 StartDurchgang = 0;
    qint32 Durchgaenge = 0;
    qint32 Reserve13 = 0;
    QString Anzeigeauswahl;          // group shown: "alle Spieler", "alle Gruppen" or a group
    QString Anzeigestand;            // result shown: "aktuell", "Vorstart", "Endstart", "Summe"
    quint8 Listenflag = 0;           // with first and final start
    qint32 QualiSpieler = 0;
    qint32 QualiErgebnis = 0;
    quint8 EndstartAktiv = 0;
    QStringList ListeGruppe;
    QStringList ListeVerein;
    QStringList ListeVerband;
    QStringList ListeNation;
    // training presets
    Array1<TTrainingVorwDef, 4> Trainingsvorwahlen;

    // Resolving the index links; nullptr for 0. An index outside the table throws
    // std::out_of_range, like the tables themselves.
    TSpielerDef *ListenSpieler(int n);            // Spielerliste[n]
    TSpielerDef *RanglistenSpieler(int n);        // Rangliste[n]
    TMannschaftDef *ListenMannschaft(int n);      // Mannschaftsliste[n]
    TMannschaftDef *RanglistenMannschaft(int n);  // Mannschaftsrangliste[n]
    TMannschaftDef *MannschaftVon(const TSpielerDef &s); // the starter's team
    TMannschaftDef *Heim() { return ListenMannschaft(1); }
    TMannschaftDef *Gast() { return ListenMannschaft(2); }

    bool operator==(const TWettkDef &) const = default;
};
