#pragma once
// The values of the options dialog's pages, window-free: what the controls show and hand
// back. Number fields keep their typed text; the commit converts them. Loaded from the
// program-wide settings at activation.
#include "foundation/array1.h"
#include "foundation/records_programm.h"

#include <QString>
#include <array>
#include <cstdint>

struct TOptionenWerte {
    // Page 1 "Allgemein"
    QString DatenDir, ExportDir, TempDir, FormularDir;
    bool InfLoeschen = false;
    bool ReturnTaste = false, International = false;
    QString VorgabeLand, VorgabeBezirk, VorgabeClub;

    // Page 2 "Ansicht"
    bool Verschiebbar = false, Hinweise = false, Statusleiste = false, Schalter = false;
    bool SchalterUnten = false, Hintergrund = false;
    int BahnenAnsichtIndex = 0;     // 0: 4 lanes, 1: 6 lanes
    int Spielernamen = 0;
    QString Stellen;
    QString Logo;

    // Page 3 "Vorwahl"
    QString VorwWurf, VorwGruppe, VorwKlasse, VorwProbe;
    bool Punktespiel = false, Nullwurf = false;
    QString SpielerMax, Pause, MannschSpieler;
    int MannschSort = 0;
    QString PrinterSpielbericht, PrinterBrief, PrinterFax;
    int SchachtSpielbericht = 0, SchachtBrief = 0;

    // Page 4 "Anzeige"
    bool MannschAnzeige = false;
    QString MannschAnzahl, MannschStellen;
    bool NamenAnzeige = false;
    QString NamenStellen;
    bool Punkteanzeige = false, SaPAnzeige = false, SaPEigene = false;
    QString SaPStellen;
    bool SaPWand = false, MaPMannsch = false, GrossAnzeige = false, MonitorAnzeige = false;
    bool InfoAnzeige = false, Satzanzeige = false;

    // Page 5 "Bahnsteuerung"
    int BahnenAnzahlIndex = -1;     // items stand for 2, 4, 6, 8, 10, 12, 16 lanes
    int Steuerung = 0;
    int PcVerbund = 0;              // number of PCs - 1
    int PcEinheitIndex = 0;
    QString Sektion;
    Array1<QString, 16> BahnSektionen;
    bool WurfzeitBahn = false;
    QString Wurfzeit;
    bool WurfnrBahn = false, WurffehlerBahnw = false, AutomBahnw = false;
    QString AutomBahnwZeit, TimeoutSpielende;
    bool Autotext = false, WurfSichern = false;

    // Page 6 "Bahnverbindung"
    int CanBusKarte = 0;
    QString CanBusEinheit;
    int CanBusTakt = 0;
    std::uint8_t Btr0 = 0, Btr1 = 0;   // the timing pair in use
    QString Sendetimer, Empfangstimer;
    int Sendeart = 0;
    bool Testmodus = false;
    bool TcpVerwenden = false;
    Array1<TTcp, 16> TcpBahnen;

    // Page 7 "Ergebnisdrucker"
    bool DrStatus = false, DrEinschalten = false, DrOn = false, DrWurfblatt = false;
    bool DrZweiBahnen = false, DrZentral = false, DrSparmodus = false, DrKopf = false, DrFuss = false;
    bool DrBahndrucker = false, DrGrafik = false;
    QString Kopien;
    QString Drucktext1, Drucktext2;

    // Page 8 "System"
    int Chipkarte = 0, ChipkartePort = 0, IButton = 0, IButtonPort = 0;
    QString ChipkarteLeser;
    bool SoundAktiv = false, ClickSoundAktiv = false, TastSoundAktiv = false;
    std::array<QString, 7> Sounddateien;
    bool Touch = false, Doppelclick = false;
    int DoppelclickSpeed = 300;

    // Page 9 "Programme"
    Array1<QString, 4> Programm, ProgrammName;

    // Page 10 "Formulare"
    bool Wordapp = false;
    QString Briefvorlage, Faxvorlage, FaxAn;
    QString FormulargruppeMannsch, FormularartMannsch, FormulargruppeEinzel, FormularartEinzel;
    QString Exportdatei;

    // Page 11 "Internet"
    bool InternetVorhanden = false;
    QString FtpHost, FtpPort, FtpBenutzer, FtpPasswort, FtpPfad;
    QString MySQLHost, MySQLDatenbank, MySQLBenutzer, MySQLPasswort;

    // Page 12 "Time"
    QString TimeHost, TimePort;
    bool AktStart = false, ZeitUpdate = false;
    QString ZeitUpdateInterv;

    // Page 13 "eMail"
    int EmailStandard = -1;         // the ticked mailer, -1 none
    bool EmailSave = false;
    QString EmailHost, EmailPort;
    bool EmailAuthent = false, EmailSSL = false;
    QString EmailKontoname, EmailKennung;
    QString EmailVon, EmailAbsender, EmailAn, EmailBetreff;

    // Page 14 telephone
    bool TapiVerwenden = false;
    int TapiPort = 0;
    bool AnrufMelden = false, PCTel = false;
    int Telefonart = 0, Telefonstatus = 0, PhoneVolume = 0, PhoneGain = 0;
    QString TelLand, TelOrt, TelAmt, CallByCall;

    // Page 15 Bluetooth
    bool BtVerwenden = false;

    // Page 16 "International"
    QString ZeichenHeim, ZeichenGast, ZeichenProbe;

    // Page 20 "Server"
    QString Protokoll, Server, Datenbankpfad, DBKonsole;
};

// The lane counts of the "Anzahl der Bahnen" items.
inline constexpr std::array<int, 7> BahnenAnzahlWerte{2, 4, 6, 8, 10, 12, 16};

// Every value from the program-wide settings.
TOptionenWerte OptionenWerteLaden();

// True when a value of the lane pages that OK takes over only while no competition is open
// (lane control, lane printers, lane-bus adapter, lane TCP link) differs between a and b.
bool BahnseitenGeaendert(const TOptionenWerte &a, const TOptionenWerte &b);

// The first character of a display-letter field, or the default when it is empty.
QString ZeichenOderVorgabe(const QString &text, const QString &vorgabe);
