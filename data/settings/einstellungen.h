#pragma once
// The non-text machine settings of "Varnix.inf" and the per-club settings: one program-wide
// variable per key, of the key's width. The texts live with the program state
// (foundation/state.h). All are zero until the start-up read fills them.
#include "foundation/array1.h"

#include <QString>
#include <array>
#include <cstdint>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using i32 = std::int32_t;

// [Allgemein]
inline i32 Distributor = 0;
inline bool ReturnTaste = false;
inline bool International = false;
inline bool WurfSichern = false;
inline i32 StellenNummer = 0;

// [Ansicht]
inline bool Verschiebbar = false;
inline bool Hinweise = false;
inline bool Statusleiste = false;
inline bool Schalter = false;          // tool bar visible
inline bool SchalterUnten = false;
inline i32 BahnenAnsicht = 0;
inline i32 Spielernamen = 0;
inline bool Hintergrund = false;

// [Sicherheit]: the server's default administrator password (a setting of the installation)
// and the password in use after the read; the security question and answer are read on demand.
inline QString ServerStandardPasswort;
inline QString DatenbankBenutzer;
inline QString DatenbankPasswort;
inline QString SicherheitAntwort;      // the question is Frage of the program state
inline QString FernwartungSchluessel;  // secret sent with every post of the remote lane relay

// [System]
inline i32 Chipkarte = 0;
inline i32 ChipkartePort = 0;
// The PC/SC reader of the card reader types; empty: the first one found; "Simulation": a card in
// memory (for trying the program without a reader).
inline QString ChipkarteLeser;
inline u8 iButton = 0;
inline i32 iButtonPort = 0;
inline bool SoundAktiv = false;
inline bool ClickSoundAktiv = false;
inline bool TastSoundAktiv = false;
inline bool TouchAktiv = false;
inline bool TouchDoppelclick = false;
inline u16 DoppelclickSpeed = 0;

// [Adressen]
inline i32 StellenAdressnr = 0;
inline bool AutoKurzname = false;
inline bool DruckHistorie = false, BriefHistorie = false, FaxHistorie = false, EmailHistorie = false,
            TelHistorie = false;
inline bool DruckInhaltHistorie = false, BriefInhaltHistorie = false, FaxInhaltHistorie = false,
            EmailInhaltHistorie = false;

// [Bahnsteuerung]
inline u8 BahnenAnzahl = 0;
inline u8 PcVerbund = 0;
inline u8 PcEinheit = 0;
inline bool AutomBahnw = false;
inline bool WurfzeitBahn = false;
inline bool WurfnrBahn = false;
inline i32 TimeoutBahnw = 0;
inline i32 TimeoutSpielende = 0;
inline u8 Steuerung = 0;
inline bool WurffehlerBahnw = false;
inline u8 WurfzeitIntervall = 0;
inline bool Autotext = false;
inline bool DrBahndrucker = false, DrGrafik = false;
inline u8 Kopien = 0;
inline bool DrStatus = false, DrEinschalten = false, DrOn = false, DrWurfblatt = false;
inline bool DrSingle = false, DrZentral = false, DrZweiBahnen = false, DrSparmodus = false;
inline bool DrKopf = false, DrFuss = false;

// [Drucker] (the printer records themselves are DruckerDaten)
inline bool WinDrucker = false;
// devices of the ports LPT1-4 and COM1-4; empty = /dev/parportN-1, /dev/ttySN-1
inline Array1<QString, 4> LptGeraet, ComGeraet;

// [CanBus] (adapter kind, rate and timing bytes are fields of CanZustand)
inline i32 CanBusEinheit = 0;
inline u16 CanSendetimer = 0;
inline u16 CanEmpfangstimer = 0;
inline u8 CanSendeart = 0;
inline bool CanTestmodus = false;

// [Lan] (addresses and ports are TcpBahnen)
inline bool TcpBahnOn = false;

// [Schalter]: relay board port and relay per lane, serial settings per port
inline Array1<i32, 16> SchalterComPort{};
inline Array1<u8, 16> SchalterRelais{};
inline Array1<u16, 4> SchalterComBaud{};
inline Array1<u8, 4> SchalterComDatenbit{};
inline Array1<u8, 4> SchalterComStopbit{};
inline Array1<u8, 4> SchalterComParity{};
inline Array1<u8, 4> SchalterComMode{};

// [Bahnbelegung]
inline i32 StellenBelegungsnr = 0;
inline bool AutoBelegungsname = false;
inline double ZeitspanneBelegung = 0.0;   // day fraction
inline bool AutoSchalten = false;

// [Kalender]
inline u16 TerminLoeschen = 0;
inline bool AufgabeVerstrichen = false;
inline bool TerminFolgend = false;
inline i32 TerminVor = 0;
inline i32 TerminNach = 0;
inline bool TerminProgrammstart = false;

// [Service]
inline bool CANAufzeichnen = false;
inline bool CANProtokoll = false;        // always off after start
inline bool CANDatei = false;
inline Array1<bool, 16> CANUnit{};
inline bool CANIn = false, CANOut = false;
inline bool CANWuerfe = false, CANBahnsteuerung = false, CANMannschaftanz = false, CANNamenanz = false;

// [Anzeige], lane-bus displays
inline bool MannschAnzeige = false;
inline u8 MannschAnzeigeDig = 0;
inline u8 MannschAnzeigeAnz = 0;
inline bool MaPMannsch = false;
inline u8 AnzeigeHelligkeit = 0;
inline bool MannschZusch = false, MaPErg = false, MaPErgWechsel = false, DifferenzErg = false;
inline i32 MaWechselIntervall = 0;
inline bool NamenAnzeige = false;
inline u8 NamenAnzeigeDig = 0;
inline bool SaPAnzeige = false;
inline u8 SaPAnzeigeDig = 0;
inline bool SaPEigene = false, SaPWand = false;
inline bool NamenanzWerbungOn = false;
inline bool NamenOn = false;
inline u8 Spielername = 0;
inline bool NaProbeOn = false, NaSaPOn = false, NaMaNameOn = false, NaMaErgOn = false;
inline bool NaVorWechsel = false, NaSaPWechsel = false, NaMaNameWechsel = false, NaMaErgWechsel = false;
inline bool MaNameErgWechsel = false;
inline i32 NaWechselIntervall = 0;
inline bool Punkteanzeige = false, Satzanzeige = false;

// [Anzeige], large and info display switches (their layouts are Grossanzeigevorgabe and
// Infoanzeigevorgabe)
inline bool GrossAnzeige = false;
inline bool InfoAnzeige = false;
inline bool InfoanzStatus = false;

// [Monitor]
inline bool MonitorStatus = false;
inline bool MonitorAnzeige = false;
inline bool MonitorWerbungOn = false;
inline bool MonitorVideoMax = false;
inline bool MonitorErgebnisOn = false;
inline bool MonitorErgebnistafel = false;
inline bool MonitorWurftafel = false;
inline bool MonitorWechsel = false;
inline u16 MonitorWechselzeit1 = 0;
inline u16 MonitorWechselzeit2 = 0;
inline bool MonitorSpielerinfo = false;
inline i32 MonitorColorTafel = 0, MonitorColorTafel1 = 0, MonitorColorTafel2 = 0;
inline i32 MonitorColorWert1 = 0, MonitorColorWert2 = 0, MonitorColorWert3 = 0;

// [Infoanz], colour scheme of the info displays
inline i32 InfoanzColorTafel = 0, InfoanzColorHeim = 0, InfoanzColorGast = 0;
inline i32 InfoanzColorHeaderHeim = 0, InfoanzColorHeaderGast = 0, InfoanzColorWettkampf = 0;
inline i32 InfoanzColorErgebnisse = 0;
inline i32 InfoanzColorTotalHeim = 0, InfoanzColorTotalGast = 0, InfoanzColorWurfHeim = 0,
           InfoanzColorWurfGast = 0, InfoanzColorPlusHeim = 0, InfoanzColorPlusGast = 0,
           InfoanzColorPunkteHeim = 0, InfoanzColorPunkteGast = 0;
inline i32 InfoanzColorSpieler = 0, InfoanzColorGestartet = 0, InfoanzColorFertig = 0,
           InfoanzColorSpielerErg = 0, InfoanzColorSpielerSatz = 0, InfoanzColorSpielerGew = 0;
inline i32 InfoanzColorLaufschrift = 0;

// [Color], game-window scheme and board scheme
inline i32 ColorHeim = 0, ColorGast = 0, ColorHeaderHeim = 0, ColorHeaderGast = 0;
inline i32 ColorTotalHeim = 0, ColorTotalGast = 0, ColorWurfHeim = 0, ColorWurfGast = 0, ColorPlusHeim = 0,
           ColorPlusGast = 0, ColorPunkteHeim = 0, ColorPunkteGast = 0, ColorSpieler = 0;
inline i32 ColorGestartet = 0, ColorFertig = 0, ColorSpielerErg = 0, ColorSpielerSatz = 0, ColorSpielerGew = 0;
inline i32 ColorTHeim = 0, ColorTGast = 0, ColorTHeaderHeim = 0, ColorTHeaderGast = 0, ColorTWettkampf = 0,
           ColorTErgebnisse = 0;
inline i32 ColorTTotalHeim = 0, ColorTTotalGast = 0, ColorTWurfHeim = 0, ColorTWurfGast = 0, ColorTPlusHeim = 0,
           ColorTPlusGast = 0, ColorTPunkteHeim = 0, ColorTPunkteGast = 0, ColorTSpieler = 0;
inline i32 ColorTGestartet = 0, ColorTFertig = 0, ColorTSpielerErg = 0, ColorTSpielerSatz = 0,
           ColorTSpielerGew = 0;
inline i32 ColorTafel = 0, ColorTLaufschrift = 0;

// [Color], window backgrounds
inline i32 ColorMain = 0;
inline i32 ColorClubdaten = 0, ColorSpieldaten = 0, ColorWettkdaten = 0, ColorTraining = 0, ColorSpielbericht = 0,
           ColorMannschaftsbericht = 0, ColorBahnen = 0, ColorErgebnisse = 0, ColorMannschaft = 0;
inline i32 ColorAufgaben = 0, ColorAdressen = 0;
inline i32 ColorOptionen = 0, ColorAnzeige = 0, ColorDrucken = 0, ColorHinweis = 0, ColorExport = 0,
           ColorImport = 0;
inline i32 ColorServer = 0, ColorWeboptionen = 0, ColorEmail = 0, ColorFaxSenden = 0;
inline i32 ColorDruckformular = 0, ColorAdressgruppe = 0, ColorFestwerte = 0, ColorBackup = 0,
           ColorSpielerkarte = 0, ColorMannschaften = 0, ColorWurfvorwahl = 0, ColorGruppe = 0,
           ColorSchreiben = 0, ColorInfoblock = 0, ColorSpielerdaten = 0, ColorSpielleiter = 0,
           ColorStartfolge = 0;

// [International]: the words the lane monitors show; key = the German word, value = the word
// shown in its place. Read and written by the lane-monitor window, not at start.
inline constexpr std::array<const char *, 21> MonitorWortSchluessel{
    "Wurf", "Volle", "Abr", "Fw", "Total", "Plus", "SaP", "MaP", "Bahn", "Probe", "Stop", "Zeitstop",
    "Punktespiel", "Ergebnisspiel", "Einzelkegeln", "Paarkegeln", "direkter Vergleich", "Mannschaftskegeln",
    "Bahnwechsel", "Spielerwechsel", "Spielende"};
inline Array1<QString, 21> MonitorWoerter{};

// [Internet]
inline bool InternetVorhanden = false;
inline QString Updateserver;   // scheme and host of the version check
// Host of the web service's team line-up store (always reached over HTTPS) and the customer
// number the installation is known by there (up to 6 characters).
inline QString Aufstellungsserver;
inline QString Kundennummer;

// [email]
inline i32 EmailStandard = 0;
inline i32 EmailPort = 0;
inline bool EmailAuthent = false;
inline bool EmailSSLVerschl = false;
inline bool EmailSave = false;

// [Time]
inline i32 TimePort = 0;
inline bool ZeitUpdateStart = false;
inline bool ZeitUpdate = false;
inline i32 ZeitUpdateInterv = 0;        // hours
inline double ZeitUpdateValue = 0.0;   // day count of the last clock update

// [Telefon]
inline bool TapiVerwenden = false;
inline i32 TapiPort = 0;
inline bool AnrufMelden = false;
inline bool PCTel = false;
inline i32 Telefonart = 0, Telefonstatus = 0;
inline i32 PhoneVolume = 0, PhoneGain = 0;
inline QString Bandgeraet = QStringLiteral("/dev/nst0");   // [Server] Bandgeraet: the tape of the tape backup
inline QString TelefonModem;   // device of the modem line, listed before the system's serial ports

// [Bluetooth]
inline bool BtVerwenden = false;

// [Ligaweb]
inline bool LigawebVerwenden = false;
inline bool LigawebAktivieren = false;
inline i32 LigawebUpdateMode = 0;
inline QString LigawebClient;   // the client key given to the league library, stored scrambled

// [Anpassen]
// (the list heights SplitterClub … SplitterSpielplan live in Hoehe of their list layouts)
inline i32 SplitterVert = 0;
inline i32 SchalterSize = 0, DialogSize = 0, HinweisSize = 0, BahnenSize = 0, FormSize = 0, StatusSize = 0;

// Visibility masks of tool bar, menus and control-centre categories: bit i = entry i+1.
struct TBenutzerrechte {
    i32 Schalter = 0, Hauptmenue = 0, MWettkampf = 0, MAnzeige = 0, MBahnen = 0, MErgebnisse = 0,
        MAdressen = 0, MAnsicht = 0, MDatenliste = 0, MProgramm = 0, MExtras = 0, MFenster = 0, MHilfe = 0,
        Kategorie = 0, KatVerwalten = 0, KatToDo = 0, KatAdressen = 0, KatMannschkegeln = 0,
        KatEinzelkegeln = 0, KatTraining = 0, KatBahnbelegung = 0, KatBahnanlage = 0, KatWeb = 0;
};
inline TBenutzerrechte Benutzerrechte;

// [Funktionstasten]
struct TFunktionstaste {
    QString Text;
    u16 Taste = 0;     // virtual key code, 0 = no key
    u8 Shift = 0;      // 4 Ctrl, 2 Alt
    bool operator==(const TFunktionstaste &) const = default;
};
inline Array1<TFunktionstaste, 13> Funktionstastentabelle{};

// Per-club settings (KONFIG), non-text
inline bool Punktespiel = false;
inline bool VorwNullwurf = false;
inline i32 VorwPause = 0;
inline i32 SpielerMax = 0;
inline i32 MannschaftSpieler = 0;
inline i32 MannschaftSort = 0;
inline i32 SchachtSpielbericht = 0, SchachtBrief = 0;
inline bool Wordapp = false;
inline i32 FtpPort = 0;
inline i32 WebUpdate = 0;
inline i32 WebUpdateArt = 0, WebberichtArt = 0, WebergebnisArt = 0, WebspielArt = 0;
inline i32 LivetickerUpdate = 0;
