#pragma once
// Program-wide state of the main program: the six competition slots, the current slot, the
// player clipboard, addressee and sender, fonts, display defaults, lane printers, CAN adapter,
// lane TCP addresses, FTP and web texts, list layouts and the text settings.
// Only the user-interface thread touches these globals.
// The non-text settings (flags, numbers, colours) are declared with the settings reader.
#include <QString>
#include <QVariant>
#include "foundation/array1.h"
#include "foundation/records.h"

// --- folders and program texts
extern QString Programmordner;       // folder of the main program file
extern QString Datenordner;          // folder of the settings file and the working folders
extern QString Einstellungsdatei;    // full path of "Varnix.inf"
extern QString DatenDir;             // data files
extern QString FormularDir;          // report projects
extern QString ExportDir;
extern QString ExportDatei;          // default name of export files
extern QString TempDir;
extern QString Bildordner;           // "Bitmaps" below the program folder
extern QString Hilfeordner;          // "Hilfe" below the program folder
extern QString Monitorordner;        // "Monitor" below the program folder
extern QString StartSound;
extern QString ClickSound;
extern QString TastSound;
extern QString WettkampfdateiOrdner; // folder of the last opened competition file
extern QString AktDatenordner;       // the main window's current data folder
extern QString AktBildordner;        // the main window's picture folder
extern QString Sprache;
extern QString Club;                 // club chosen at the last login
extern QString ClubAdressnr;
extern QString Frage;                // security question
extern QString Programmversion;

extern TAdresseDef BriefAdresse;

// --- competition slots
constexpr int AnzahlSlots = 6;
// Slot n = 1..6; any other n throws std::out_of_range. The six slots are allocated once on
// the heap and live for the whole run.
TWettkDef &WettkDaten(int n);
extern Array1<quint8, AnzahlSlots> WettkBelegt; // slot n is taken
extern quint8 AktWettkNr;                       // 1..6; 0 = no current slot
// The current slot; nullptr when AktWettkNr is 0 or not a slot number.
TWettkDef *AktWettk();
// The current slot when it holds a game of that kind, else nullptr.
TWettkDef *AktWettk(TWettkArt art);
extern quint8 LaufWettkNr;                      // slot the lane function keys act on; 0 = none
TWettkDef *LaufWettk();
extern qint32 AnzahlSpiele;                     // open team games
extern qint32 AnzahlWettkaempfe;                // open individual competitions
extern qint32 AnzahlTrainings;                  // open trainings

// The selected starter and team: slot and index into its records (0 = none), never a pointer,
// so a slot closed or copied leaves nothing dangling.
extern qint32 AktSpielerNr;                     // row in the current slot's starter list; 0 = none
extern quint8 AktSpielerSlot;
extern qint32 AktSpielerIndex;                  // index into TWettkDef::Spieler
extern quint8 AktMannschaftSlot;
extern qint32 AktMannschaftIndex;               // index into TWettkDef::Mannschaften
// The selected starter or team; nullptr when none or its slot is not taken.
TSpielerDef *AktSpieler();
TMannschaftDef *AktMannschaft();
// The member places 1-10 of a competition team in display order (the team ranking fills it).
extern Array1<qint32, 10> Mannschaftsreihenfolge;

// Player clipboard of the game, competition and training windows.
extern Array1<TSpielerDef, 2> SpielerAblage;
extern qint32 AblagePosition;                   // position last cut or copied from; <= 0 = never
extern qint32 Rueckgaengigcode;                 // position + 1000 * kind of the inverse command

// --- view and default texts
extern QString Logo;
extern QString VorgabeLand;
extern QString VorgabeBezirk;

// --- user-interface fonts (section Anpassen)
extern TFontDef TabelleFont;
extern TFontDef DialogTabFont;
extern TFontDef DialogFont;
extern TFontDef RegieFont;
extern TFontDef FormFont;
extern TFontDef MenuFont;
extern TFontDef StatusFont;

// --- preset texts
extern QString VorwWurf;
extern QString VorwGruppe;
extern QString VorwKlasse;
extern QString VorwProbe;
extern QString PrinterSpielbericht;
extern QString PrinterBrief;
extern QString PrinterFax;

// --- lane-control sections
extern QString Sektion;
extern Array1<QString, 16> SektionBahn;         // SektionBahn1 .. SektionBahn16

// --- sound and program texts
extern QString SoundFensterOpen;
extern QString SoundFensterClose;
extern QString SoundHinweis;
extern QString SoundFrage;
extern QString SoundDatenbank;
extern QString SoundDBHinweis;
extern QString SoundKalender;
extern Array1<QString, 4> Programm;             // Programm1 .. Programm4
extern Array1<QString, 4> ProgrammName;         // ProgrammName1 .. ProgrammName4

extern QString NamenanzWerbung;
extern TAnzeigeDef Grossanzeigevorgabe;

// --- lane monitors (section Monitor)
extern QString Werbung;
extern TFontDef FontMannschaft;
extern TFontDef FontSpieler;
extern TFontDef FontBahn;
extern TFontDef FontStatus;
extern TFontDef FontBezeichnung;
extern TFontDef FontErgebnis;
extern QString MonitorVersion;                  // Version of section Monitor

extern TAnzeigeDef Infoanzeigevorgabe;
extern QString AnzeigeVersion;                  // Version of section Anzeige

extern Array1<TDruckerDef, 4> DruckerDaten;
// The lane states and the lane send queues are declared by the lanes subsystem.

extern QString Drucktext1;
extern QString Drucktext2;

extern TCanState CanZustand;
extern Array1<TTcp, 16> TcpBahnen;

// --- telephone, fax and character texts
extern QString TelLand;
extern QString TelOrt;
extern QString TelAmt;
extern QString CallByCall;
extern QString FaxAn;
extern QString ZeichenHeim;
extern QString ZeichenGast;
extern QString ZeichenProbe;

// --- FTP and web texts
extern QString FtpHost;
extern QString FtpBenutzer;
extern QString FtpPasswort;                     // in clear in memory only
extern QString FtpPfad;
extern TFtpDef FtpEinstellungen;
extern QString MySQLHost;
extern QString MySQLDatenbank;
extern QString MySQLBenutzer;
extern QString MySQLPasswort;
extern QString WebUpdatePfad;
extern QString WebUpdateAdresse;
extern QString WebberichtPfad;
extern QString WebberichtDatei;
extern QString WebergebnisAdresse;
extern QString WebergebnisListe;
extern QString WebergebnisSeite;
extern QString WebspielAdresse;
extern QString WebspielListe;
extern QString LivetickerPasswort;

// --- remote support and e-mail texts
extern QString FernwartungAdresse;
extern QString EmailHost;
extern QString EmailKontoname;
extern QString EmailKennung;                    // in clear in memory only
extern QString VorwEmailVon;
extern QString VorwEmailAbsender;
extern QString VorwEmailAn;
extern QString VorwEmailBetreff;
extern QString TimeHost;
extern QVariant Mailwert;                       // scratch value of the mail subsystem

// --- form texts
extern QString Faxvorlage;
extern QString Briefvorlage;
extern QString Serienbrief;
extern QString FormulargruppeMannsch;
extern QString FormulargruppeEinzel;
extern QString FormularartMannsch;
extern QString FormularartEinzel;

// --- server texts
extern QString Server;
extern QString Protokoll;
extern QString Datenbankpfad;
extern QString DBKonsole;
extern QString AdminPasswort;                   // in clear in memory only
extern QString TerminSound;
extern QString LigawebVerzeichnis;              // Verzeichnis of section Ligaweb

// --- list layouts
constexpr int AnzahlSpaltenLayouts = 29;
// Layout n = 0..28; any other n throws std::out_of_range.
TGridDef &SpaltenLayouts(int n);

extern Array1<QString, 20> Hilfstexte;          // scratch list of the main window
extern TClubDef AktClub;                        // the logged-in club, also the sender
extern Array1<TMitgliedDef, 3> Mitgliederdaten;
extern TFormatvorgaben Formatvorgaben;

// Returns every global above to its zero state: empty texts, zero numbers, no current or
// running slot, all six slots empty. The slots stay where they are.
void ZustandZuruecksetzen();
