#include "app/options/optionenwerte.h"

#include "foundation/state.h"
#include "data/anmeldung.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"

#include <algorithm>
#include <tuple>

namespace {

int bahnenIndex(int anzahl)
{
    for (std::size_t i = 0; i < BahnenAnzahlWerte.size(); ++i)
        if (BahnenAnzahlWerte[i] == anzahl)
            return static_cast<int>(i);
    return -1;
}

QString zahlText(long long v) { return QString::number(v); }

}  // namespace

QString ZeichenOderVorgabe(const QString &text, const QString &vorgabe)
{
    return text.isEmpty() ? vorgabe : text.left(1);
}

TOptionenWerte OptionenWerteLaden()
{
    TOptionenWerte w;
    w.DatenDir = DatenDir;
    w.ExportDir = ExportDir;
    w.TempDir = TempDir;
    w.FormularDir = FormularDir;
    w.ReturnTaste = ReturnTaste;
    w.International = International;
    w.VorgabeLand = VorgabeLand;
    w.VorgabeBezirk = VorgabeBezirk;
    w.VorgabeClub = VorgabeClub;

    w.Verschiebbar = Verschiebbar;
    w.Hinweise = Hinweise;
    w.Statusleiste = Statusleiste;
    w.Schalter = Schalter;
    w.SchalterUnten = SchalterUnten;
    w.Hintergrund = Hintergrund;
    w.BahnenAnsichtIndex = BahnenAnsicht == 6 ? 1 : 0;
    w.Spielernamen = Spielernamen;
    w.Stellen = zahlText(StellenNummer);
    w.Logo = Logo;

    w.VorwWurf = VorwWurf;
    w.VorwGruppe = VorwGruppe;
    w.VorwKlasse = VorwKlasse;
    w.VorwProbe = VorwProbe;
    w.Punktespiel = Punktespiel;
    w.Nullwurf = VorwNullwurf;
    w.SpielerMax = zahlText(SpielerMax);
    w.Pause = zahlText(VorwPause);
    w.MannschSpieler = zahlText(MannschaftSpieler);
    w.MannschSort = MannschaftSort;
    w.PrinterSpielbericht = PrinterSpielbericht;
    w.PrinterBrief = PrinterBrief;
    w.PrinterFax = PrinterFax;
    w.SchachtSpielbericht = SchachtSpielbericht;
    w.SchachtBrief = SchachtBrief;

    w.MannschAnzeige = MannschAnzeige;
    w.MannschAnzahl = zahlText(MannschAnzeigeAnz);
    w.MannschStellen = zahlText(MannschAnzeigeDig);
    w.NamenAnzeige = NamenAnzeige;
    w.NamenStellen = zahlText(NamenAnzeigeDig);
    w.Punkteanzeige = Punkteanzeige;
    w.SaPAnzeige = SaPAnzeige;
    w.SaPEigene = SaPEigene;
    w.SaPStellen = zahlText(SaPAnzeigeDig);
    w.SaPWand = SaPWand;
    w.MaPMannsch = MaPMannsch;
    w.GrossAnzeige = GrossAnzeige;
    w.MonitorAnzeige = MonitorAnzeige;
    w.InfoAnzeige = InfoAnzeige;
    w.Satzanzeige = Satzanzeige;

    w.BahnenAnzahlIndex = bahnenIndex(BahnenAnzahl);
    w.Steuerung = Steuerung;
    w.PcVerbund = PcVerbund;
    w.PcEinheitIndex = PcVerbund == 0 ? 0 : qBound(0, PcEinheit - 1, 3);
    w.Sektion = Sektion;
    w.BahnSektionen = SektionBahn;
    w.WurfzeitBahn = WurfzeitBahn;
    w.Wurfzeit = zahlText(WurfzeitIntervall);
    w.WurfnrBahn = WurfnrBahn;
    w.WurffehlerBahnw = WurffehlerBahnw;
    w.AutomBahnw = AutomBahnw;
    w.AutomBahnwZeit = zahlText(TimeoutBahnw);
    w.TimeoutSpielende = zahlText(TimeoutSpielende);
    w.Autotext = Autotext;
    w.WurfSichern = WurfSichern;

    w.CanBusKarte = CanZustand.CanBusKarte;
    w.CanBusEinheit = zahlText(CanBusEinheit);
    w.CanBusTakt = CanZustand.CanBusTakt;
    // A fine-tuned pair stored earlier wins over the rate table.
    w.Btr0 = CanZustand.CanBusTakt0;
    w.Btr1 = CanZustand.CanBusTakt1;
    w.Sendetimer = zahlText(CanSendetimer);
    w.Empfangstimer = zahlText(CanEmpfangstimer);
    w.Sendeart = CanSendeart;
    w.Testmodus = CanTestmodus;
    w.TcpVerwenden = TcpBahnOn;
    w.TcpBahnen = TcpBahnen;

    w.DrStatus = DrStatus;
    w.DrEinschalten = DrEinschalten;
    w.DrOn = DrOn;
    w.DrWurfblatt = DrWurfblatt;
    w.DrZweiBahnen = DrZweiBahnen;
    w.DrZentral = DrZentral;
    w.DrSparmodus = DrSparmodus;
    w.DrKopf = DrKopf;
    w.DrFuss = DrFuss;
    w.DrBahndrucker = DrBahndrucker;
    w.DrGrafik = DrGrafik;
    w.Kopien = zahlText(Kopien);
    w.Drucktext1 = Drucktext1;
    w.Drucktext2 = Drucktext2;

    w.Chipkarte = Chipkarte;
    w.ChipkartePort = ChipkartePort;
    w.IButton = iButton;
    w.IButtonPort = iButtonPort;
    w.SoundAktiv = SoundAktiv;
    w.ClickSoundAktiv = ClickSoundAktiv;
    w.TastSoundAktiv = TastSoundAktiv;
    w.Sounddateien = {SoundFensterOpen, SoundFensterClose, SoundHinweis, SoundFrage,
                      SoundDatenbank, SoundDBHinweis, SoundKalender};
    w.Touch = TouchAktiv;
    w.Doppelclick = TouchDoppelclick;
    w.DoppelclickSpeed = qBound(300, static_cast<int>(DoppelclickSpeed), 3000);

    w.Programm = Programm;
    w.ProgrammName = ProgrammName;

    w.Wordapp = Wordapp;
    w.Briefvorlage = Briefvorlage;
    w.Faxvorlage = Faxvorlage;
    w.FaxAn = FaxAn;
    w.FormulargruppeMannsch = FormulargruppeMannsch;
    w.FormularartMannsch = FormularartMannsch;
    w.FormulargruppeEinzel = FormulargruppeEinzel;
    w.FormularartEinzel = FormularartEinzel;
    w.Exportdatei = ExportDatei;

    w.InternetVorhanden = InternetVorhanden;
    w.FtpHost = FtpHost;
    w.FtpPort = zahlText(FtpPort);
    w.FtpBenutzer = FtpBenutzer;
    w.FtpPasswort = FtpPasswort;
    w.FtpPfad = FtpPfad;
    w.MySQLHost = MySQLHost;
    w.MySQLDatenbank = MySQLDatenbank;
    w.MySQLBenutzer = MySQLBenutzer;
    w.MySQLPasswort = MySQLPasswort;

    w.TimeHost = TimeHost;
    w.TimePort = zahlText(TimePort);
    w.AktStart = ZeitUpdateStart;
    w.ZeitUpdate = ZeitUpdate;
    // A value an older version stored beyond what can be set is shown bounded.
    w.ZeitUpdateInterv = zahlText(std::clamp<i32>(ZeitUpdateInterv, 0, ZeitUpdateIntervMax));

    w.EmailStandard = EmailStandard >= 0 && EmailStandard <= 2 ? EmailStandard : -1;
    w.EmailSave = EmailSave;
    w.EmailHost = EmailHost;
    w.EmailPort = zahlText(EmailPort);
    w.EmailAuthent = EmailAuthent;
    w.EmailSSL = EmailSSLVerschl;
    w.EmailKontoname = EmailKontoname;
    w.EmailKennung = EmailKennung;
    w.EmailVon = VorwEmailVon;
    w.EmailAbsender = VorwEmailAbsender;
    w.EmailAn = VorwEmailAn;
    w.EmailBetreff = VorwEmailBetreff;

    w.TapiVerwenden = TapiVerwenden;
    w.TapiPort = TapiPort;
    w.AnrufMelden = AnrufMelden;
    w.PCTel = PCTel;
    w.Telefonart = Telefonart;
    w.Telefonstatus = Telefonstatus;
    w.PhoneVolume = PhoneVolume;
    w.PhoneGain = PhoneGain;
    w.TelLand = TelLand;
    w.TelOrt = TelOrt;
    w.TelAmt = TelAmt;
    w.CallByCall = CallByCall;

    w.BtVerwenden = BtVerwenden;

    w.ZeichenHeim = ZeichenHeim;
    w.ZeichenGast = ZeichenGast;
    w.ZeichenProbe = ZeichenProbe;

    w.Protokoll = Protokoll;
    w.Server = Server;
    w.Datenbankpfad = Datenbankpfad;
    w.DBKonsole = DBKonsole;
    return w;
}

bool BahnseitenGeaendert(const TOptionenWerte &a, const TOptionenWerte &b)
{
    auto bahn = [](const TOptionenWerte &w) {
        return std::tie(w.BahnenAnzahlIndex, w.Steuerung, w.PcVerbund, w.PcEinheitIndex, w.WurfzeitBahn,
                        w.Wurfzeit, w.WurfnrBahn, w.WurffehlerBahnw, w.AutomBahnw, w.AutomBahnwZeit,
                        w.TimeoutSpielende, w.Autotext);
    };
    auto can = [](const TOptionenWerte &w) {
        return std::tie(w.CanBusKarte, w.CanBusEinheit, w.CanBusTakt, w.Btr0, w.Btr1, w.Sendetimer,
                        w.Empfangstimer, w.Sendeart, w.Testmodus, w.TcpVerwenden, w.TcpBahnen);
    };
    auto drucker = [](const TOptionenWerte &w) {
        return std::tie(w.DrStatus, w.DrEinschalten, w.DrOn, w.DrWurfblatt, w.DrZweiBahnen, w.DrZentral,
                        w.DrSparmodus, w.DrKopf, w.DrFuss, w.DrBahndrucker, w.DrGrafik, w.Kopien);
    };
    return bahn(a) != bahn(b) || can(a) != can(b) || drucker(a) != drucker(b);
}
