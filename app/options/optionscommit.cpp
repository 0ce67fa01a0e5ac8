#include "app/options/optionscommit.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/db/clubeinstellungen.h"
#include "data/anmeldung.h"
#include "data/settings/ableitungen.h"
#include "data/settings/canraten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"

#include <QDir>

namespace {

int zahlImBereich(const QString &text, int von, int bis, bool *ok)
{
    bool gut = false;
    const int n = text.trimmed().toInt(&gut);
    *ok = gut && n >= von && n <= bis;
    return n;
}

u8 stellen(const QString &text)
{
    return static_cast<u8>(qMin<int>(NurZiffernNachZahl(text), 30));
}

void ordnerAnlegen(const QString &ordner)
{
    if (!ordner.isEmpty() && !QDir(ordner).exists())
        QDir().mkdir(ordner);   // one level; a failure is ignored
}

QString ohneSchraegstrich(QString pfad)
{
    if (pfad.size() > 1 && (pfad.endsWith(QLatin1Char('\\')) || pfad.endsWith(QLatin1Char('/'))))
        pfad.chop(1);
    return pfad;
}

// Concrete key names of a selection, as the registry writes them.
QStringList auswahlSchluessel(const EinstellungsAuswahl &a)
{
    QStringList namen;
    for (const EinstellungsEintrag &e : EinstellungsRegister()) {
        if (e.Sektion.compare(a.Sektion, Qt::CaseInsensitive) != 0)
            continue;
        if (a.Schluessel.isEmpty()) {
            if (e.BeimStartLesen)
                namen += e.alleSchluessel();
            continue;
        }
        for (const QString &s : a.Schluessel) {
            if (e.Schluessel.compare(s, Qt::CaseInsensitive) == 0)
                namen += e.alleSchluessel();
            else if (e.istMuster() && e.indexVon(s) >= 0)
                namen += s;
        }
    }
    return namen;
}

}  // namespace

int ZahlOder(const QString &text, int vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vorgabe;
}

bool OptionsCommit::WettkampfOffen()
{
    return AnzahlSpiele + AnzahlWettkaempfe + AnzahlTrainings > 0;
}

QList<TZahlFehler> OptionsCommit::Pruefen(const TOptionenWerte &w)
{
    QList<TZahlFehler> f;
    bool ok = false;
    zahlImBereich(w.FtpPort, 0, 65535, &ok);
    if (!ok)
        f.append({11, QStringLiteral("Der Port des FTP-Servers muss eine Zahl von 0 bis 65535 sein !")});
    zahlImBereich(w.TimePort, 0, 65535, &ok);
    if (!ok)
        f.append({12, QStringLiteral("Der Port des Timeservers muss eine Zahl von 0 bis 65535 sein !")});
    zahlImBereich(w.ZeitUpdateInterv, 0, ZeitUpdateIntervMax, &ok);
    if (!ok)
        f.append({12, QStringLiteral("Die Stunden der Zeitaktualisierung müssen eine Zahl von 0 bis %1 sein !")
                          .arg(ZeitUpdateIntervMax)});
    zahlImBereich(w.EmailPort, 0, 65535, &ok);
    if (!ok)
        f.append({13, QStringLiteral("Der Port des Mailservers muss eine Zahl von 0 bis 65535 sein !")});
    return f;
}

void OptionsCommit::allgemeinUebernehmen(const TOptionenWerte &w)
{
    DatenDir = w.DatenDir;
    ExportDir = w.ExportDir;
    TempDir = w.TempDir;
    FormularDir = w.FormularDir;
    for (const QString &o : {DatenDir, ExportDir, TempDir, FormularDir})
        ordnerAnlegen(o);

    ReturnTaste = w.ReturnTaste;
    International = w.International;
    VorgabeLand = w.VorgabeLand;
    VorgabeBezirk = w.VorgabeBezirk.left(50);
    VorgabeClub = w.VorgabeClub;
    StellenNummer = ZahlOder(w.Stellen, 3);
    Verschiebbar = w.Verschiebbar;
    Hinweise = w.Hinweise;
    Statusleiste = w.Statusleiste;
    Schalter = w.Schalter;
    SchalterUnten = w.SchalterUnten;
    Hintergrund = w.Hintergrund;
    BahnenAnsicht = w.BahnenAnsichtIndex == 1 ? 6 : 4;
    Spielernamen = w.Spielernamen;
    Logo = w.Logo;
    WurfSichern = w.WurfSichern;
    m_d.HauptfensterAnwenden();
}

void OptionsCommit::vorwahlUebernehmen(const TOptionenWerte &w)
{
    VorwWurf = w.VorwWurf;
    VorwGruppe = w.VorwGruppe;
    VorwKlasse = w.VorwKlasse;
    VorwProbe = w.VorwProbe;
    Punktespiel = w.Punktespiel;
    VorwNullwurf = w.Nullwurf;
    SpielerMax = qMin(ZahlOder(w.SpielerMax, 100), 300);
    VorwPause = ZahlOder(w.Pause, 0);
    MannschaftSpieler = ZahlOder(w.MannschSpieler, 6);
    MannschaftSort = w.MannschSort;
    PrinterSpielbericht = w.PrinterSpielbericht;
    PrinterBrief = w.PrinterBrief;
    PrinterFax = w.PrinterFax;
    SchachtSpielbericht = w.SchachtSpielbericht;
    SchachtBrief = w.SchachtBrief;

    // Sections are taken over also while a competition is open.
    Sektion = w.Sektion;
    for (int n = 1; n <= 16; ++n)
        SektionBahn[n] = w.Sektion == QLatin1String("Gemischt") ? w.BahnSektionen[n] : w.Sektion;
}

void OptionsCommit::bahnsteuerungUebernehmen(const TOptionenWerte &w)
{
    if (w.BahnenAnzahlIndex >= 0 && w.BahnenAnzahlIndex < static_cast<int>(BahnenAnzahlWerte.size()))
        BahnenAnzahl = static_cast<u8>(BahnenAnzahlWerte[static_cast<std::size_t>(w.BahnenAnzahlIndex)]);
    Steuerung = static_cast<u8>(w.Steuerung);
    PcVerbund = static_cast<u8>(w.PcVerbund);
    PcEinheit = static_cast<u8>((w.PcVerbund > 0 ? w.PcEinheitIndex : 0) + 1);
    WurfzeitBahn = w.WurfzeitBahn;
    WurfzeitIntervall = static_cast<u8>(ZahlOder(w.Wurfzeit, 0));
    WurfnrBahn = w.WurfnrBahn;
    WurffehlerBahnw = w.WurffehlerBahnw;
    AutomBahnw = w.AutomBahnw;
    TimeoutBahnw = ZahlOder(w.AutomBahnwZeit, 10);
    if (TimeoutBahnw == 0 && AutomBahnw)
        TimeoutBahnw = 10;
    TimeoutSpielende = ZahlOder(w.TimeoutSpielende, 1);
    Autotext = w.Autotext;
}

void OptionsCommit::druckerUebernehmen(const TOptionenWerte &w)
{
    DrBahndrucker = w.DrBahndrucker;
    DrGrafik = w.DrGrafik;
    DrStatus = w.DrStatus;
    DrEinschalten = w.DrEinschalten;
    DrOn = w.DrEinschalten && w.DrOn;
    DrWurfblatt = w.DrWurfblatt;
    DrZweiBahnen = w.DrWurfblatt && w.DrZweiBahnen;
    DrZentral = w.DrWurfblatt && w.DrZentral && !DrZweiBahnen;
    DrSparmodus = DrZentral && w.DrSparmodus;
    DrSingle = !DrZweiBahnen && !DrZentral;
    DrKopf = w.DrWurfblatt && w.DrKopf;
    DrFuss = w.DrWurfblatt && w.DrFuss;
    const Array1<bool, 16> markiert =
        DruckerbereicheVervollstaendigen(DruckerDaten, BahnenAnzahl, DrSingle, WinDrucker);
    m_d.BahndruckerNeu(BahnenAnzahl, markiert);
    Kopien = static_cast<u8>(ZahlOder(w.Kopien, 1));
}

void OptionsCommit::anzeigeUebernehmen(const TOptionenWerte &w)
{
    MannschAnzeige = w.MannschAnzeige;
    m_d.AnzeigeSchalten(EAnzeigeArt::Mannschaft, MannschAnzeige);
    MannschAnzeigeDig = stellen(w.MannschStellen);
    MannschAnzeigeAnz = static_cast<u8>(qMin<int>(NurZiffernNachZahl(w.MannschAnzahl), 8));
    NamenAnzeige = w.NamenAnzeige;
    m_d.AnzeigeSchalten(EAnzeigeArt::Namen, NamenAnzeige);
    NamenAnzeigeDig = stellen(w.NamenStellen);
    Punkteanzeige = w.Punkteanzeige;
    SaPAnzeige = Punkteanzeige && w.SaPAnzeige;
    SaPAnzeigeDig = stellen(w.SaPStellen);
    SaPEigene = SaPAnzeige && w.SaPEigene;
    SaPWand = SaPAnzeige && w.SaPWand && !SaPEigene;
    MaPMannsch = Punkteanzeige && w.MaPMannsch;
    Satzanzeige = w.Satzanzeige;
    GrossAnzeige = w.GrossAnzeige;
    m_d.AnzeigeSchalten(EAnzeigeArt::Gross, GrossAnzeige);
    MonitorAnzeige = w.MonitorAnzeige;
    m_d.AnzeigeSchalten(EAnzeigeArt::Monitor, MonitorAnzeige);
    InfoAnzeige = w.InfoAnzeige;
    m_d.AnzeigeSchalten(EAnzeigeArt::Info, InfoAnzeige);
}

void OptionsCommit::adapterUebernehmen(const TOptionenWerte &w)
{
    if (m_d.BahnbetriebLaeuft())
        m_d.BahnbetriebStoppen();
    CanSendetimer = NurZiffernNachZahl(w.Sendetimer);
    if (CanSendetimer == 0)
        CanSendetimer = 10;
    CanEmpfangstimer = NurZiffernNachZahl(w.Empfangstimer);
    if (CanEmpfangstimer == 0)
        CanEmpfangstimer = 50;
    CanSendeart = static_cast<u8>(w.Sendeart);
    CanTestmodus = w.Testmodus;
    CanZustand.CanBusTakt = static_cast<quint8>(w.CanBusTakt);
    CanZustand.CanBusTakt0 = w.Btr0;
    CanZustand.CanBusTakt1 = w.Btr1;
    CanZustand.BTR0 = w.Btr0;
    CanZustand.BTR1 = w.Btr1;
    CanZustand.CanBusKarte = w.CanBusKarte;
    CanBusEinheit = ZahlOder(w.CanBusEinheit, 1);
    m_d.BahnEinstellungenGeaendert();
    if (w.CanBusKarte == 0) {
        m_d.CanTreiberSchliessen();
    } else {
        CanZustand.AdapterInBetrieb = w.CanBusKarte;
        m_d.CanAdapterStarten();
    }
    m_d.CanAktivSetzen(m_d.CanGestartet());
    m_d.BahnbetriebStarten();
    TcpBahnOn = w.TcpVerwenden;
    TcpBahnen = w.TcpBahnen;
}

void OptionsCommit::systemUebernehmen(const TOptionenWerte &w)
{
    Chipkarte = w.Chipkarte;
    ChipkartePort = w.ChipkartePort;
    bool abfrage = m_d.ChipkarteNeuStarten(Chipkarte, ChipkartePort);
    if (Chipkarte < 1) {
        ChipkarteStatus = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Chipkarte nicht vorhanden !"));
        KartenleserBereit = false;
        abfrage = false;
    }
    iButton = static_cast<u8>(w.IButton);
    iButtonPort = w.IButtonPort;
    if (iButton > 0)
        abfrage = true;
    m_d.KartenabfrageSetzen(abfrage);

    SoundAktiv = w.SoundAktiv;
    ClickSoundAktiv = w.ClickSoundAktiv;
    TastSoundAktiv = w.TastSoundAktiv;
    SoundFensterOpen = w.Sounddateien[0];
    SoundFensterClose = w.Sounddateien[1];
    SoundHinweis = w.Sounddateien[2];
    SoundFrage = w.Sounddateien[3];
    SoundDatenbank = w.Sounddateien[4];
    SoundDBHinweis = w.Sounddateien[5];
    SoundKalender = w.Sounddateien[6];
    TouchAktiv = w.Touch;
    TouchDoppelclick = w.Doppelclick;
    DoppelclickSpeed = static_cast<u16>(qBound(300, w.DoppelclickSpeed, 3000));
    Programm = w.Programm;
    ProgrammName = w.ProgrammName;

    Wordapp = w.Wordapp;
    Briefvorlage = w.Briefvorlage;
    Faxvorlage = w.Faxvorlage;
    FaxAn = w.FaxAn;
    FormulargruppeMannsch = w.FormulargruppeMannsch;
    FormularartMannsch = w.FormularartMannsch;
    FormulargruppeEinzel = w.FormulargruppeEinzel;
    FormularartEinzel = w.FormularartEinzel;
    Drucktext1 = w.Drucktext1;
    Drucktext2 = w.Drucktext2;
    ExportDatei = w.Exportdatei.isEmpty() ? QStringLiteral("Spielbericht") : w.Exportdatei;
}

void OptionsCommit::kommunikationUebernehmen(const TOptionenWerte &w)
{
    InternetVorhanden = w.InternetVorhanden;
    FtpHost = w.FtpHost;
    FtpPort = w.FtpPort.trimmed().toInt();
    FtpBenutzer = w.FtpBenutzer;
    FtpPasswort = w.FtpPasswort;
    FtpPfad = w.FtpPfad;
    MySQLHost = w.MySQLHost;
    MySQLDatenbank = w.MySQLDatenbank;
    MySQLBenutzer = w.MySQLBenutzer;
    MySQLPasswort = w.MySQLPasswort;
    m_d.InfoPruefen();

    TimeHost = w.TimeHost.left(30);
    TimePort = w.TimePort.trimmed().toInt();
    ZeitUpdateStart = w.AktStart;
    ZeitUpdate = w.ZeitUpdate;
    ZeitUpdateInterv = w.ZeitUpdateInterv.trimmed().toInt();
    if (ZeitUpdate)
        m_d.ZeitTimerSetzen(true, static_cast<quint32>(ZeitUpdateIntervallMs(ZeitUpdateInterv)));
    else
        m_d.ZeitTimerSetzen(false, 0);

    if (w.EmailStandard >= 0 && w.EmailStandard <= 2)
        EmailStandard = w.EmailStandard;
    EmailSave = w.EmailSave;
    EmailHost = w.EmailHost;
    EmailPort = w.EmailPort.trimmed().toInt();
    EmailAuthent = w.EmailAuthent;
    EmailSSLVerschl = w.EmailSSL;
    EmailKontoname = w.EmailKontoname;
    EmailKennung = w.EmailKennung;
    VorwEmailVon = w.EmailVon;
    VorwEmailAbsender = w.EmailAbsender;
    VorwEmailAn = w.EmailAn;
    VorwEmailBetreff = w.EmailBetreff;

    TapiVerwenden = w.TapiVerwenden;
    TapiPort = w.TapiPort;
    AnrufMelden = w.AnrufMelden;
    PCTel = w.PCTel;
    Telefonart = w.Telefonart;
    Telefonstatus = w.Telefonstatus;
    PhoneVolume = w.PhoneVolume;
    PhoneGain = w.PhoneGain;
    TelLand = w.TelLand;
    TelOrt = w.TelOrt;
    TelAmt = w.TelAmt;
    CallByCall = w.CallByCall;
    BtVerwenden = w.BtVerwenden;

    ZeichenHeim = ZeichenOderVorgabe(w.ZeichenHeim, QStringLiteral("H"));
    ZeichenGast = ZeichenOderVorgabe(w.ZeichenGast, QStringLiteral("G"));
    ZeichenProbe = w.ZeichenProbe.isEmpty() ? QStringLiteral("PROBE") : w.ZeichenProbe;

    Protokoll = w.Protokoll;
    Server = w.Server;
    Datenbankpfad = ohneSchraegstrich(w.Datenbankpfad);
    DBKonsole = w.DBKonsole;
}

bool OptionsCommit::Ausfuehren(const TOptionenWerte &w, const TOptionenWerte &geladen)
{
    const QList<TZahlFehler> fehler = Pruefen(w);
    if (!fehler.isEmpty()) {
        HinweisZeigen(fehler.first().Text);
        return false;
    }
    const bool offen = WettkampfOffen();
    if (offen && BahnseitenGeaendert(w, geladen))
        HinweisZeigen(QStringLiteral("Während ein Wettkampf geöffnet ist, werden die Einstellungen"),
                      QStringLiteral("der Bahnsteuerung, Bahnverbindung und Ergebnisdrucker nicht übernommen !"));

    allgemeinUebernehmen(w);
    vorwahlUebernehmen(w);
    if (!offen) {
        bahnsteuerungUebernehmen(w);
        druckerUebernehmen(w);
    }
    anzeigeUebernehmen(w);
    if (!offen)
        adapterUebernehmen(w);
    else
        m_d.BahnEinstellungenGeaendert();   // the sections still change
    systemUebernehmen(w);
    kommunikationUebernehmen(w);

    if (m_d.GlobaleDatenbankVorhanden()) {
        const QString nr = AktClub.Nummer.isEmpty() ? QStringLiteral("001") : AktClub.Nummer;
        m_d.DatenbankVerbinden(nr);
    }
    const bool geschrieben = DateiSchreiben(w.InfLoeschen);
    KonfigSchreiben();
    m_d.HauptfensterAktualisieren();
    return geschrieben;
}

QList<EinstellungsAuswahl> OptionsCommit::DateiAuswahl()
{
    auto s = [](const char *sektion, QStringList keys = {}) {
        return EinstellungsAuswahl{QString::fromLatin1(sektion), keys};
    };
    return {
        s("Allgemein"), s("Ansicht"), s("Bahnsteuerung"), s("Anzeige"), s("Monitor"),
        s("CanBus", {"CanBusKarte", "CanBusEinheit", "CanBusTakt", "CanBusTakt0", "CanBusTakt1"}),
        s("Lan"),
        s("CanBus", {"CanSendetimer", "CanEmpfangstimer", "CanSendeart", "CanTestmodus"}),
        s("System"), s("System", {"SoundKalender"}), s("Programme"), s("Internet"), s("email"), s("Time"),
        s("Telefon"), s("Bluetooth"), s("International"), s("Server"), s("Sicherheit", {"AdminPasswort"}),
    };
}

QStringList OptionsCommit::LoeschSektionen()
{
    return {QStringLiteral("Allgemein"), QStringLiteral("Ansicht"), QStringLiteral("Vorwahl"),
            QStringLiteral("Bahnsteuerung"), QStringLiteral("Anzeige"), QStringLiteral("CanBus"),
            QStringLiteral("System"), QStringLiteral("Programme"), QStringLiteral("Internet"),
            QStringLiteral("email"), QStringLiteral("Time"), QStringLiteral("Telefon"),
            QStringLiteral("Formulare"), QStringLiteral("Server")};
}

bool OptionsCommit::DateiSchreiben(bool loeschen)
{
    IniFile ini(Einstellungsdatei);
    const QList<EinstellungsAuswahl> auswahl = DateiAuswahl();
    if (loeschen) {
        // Only keys that are written again right after: keys of other dialogs stay.
        const QStringList sektionen = LoeschSektionen();
        for (const EinstellungsAuswahl &a : auswahl) {
            if (!sektionen.contains(a.Sektion, Qt::CaseInsensitive))
                continue;
            for (const QString &k : auswahlSchluessel(a))
                ini.deleteKey(a.Sektion, k);
        }
    }
    for (const EinstellungsAuswahl &a : auswahl)
        AuswahlSchreiben(ini, a);
    if (!ini.save()) {
        HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gespeichert werden:"), Einstellungsdatei);
        return false;
    }
    return true;
}

void OptionsCommit::KonfigSchreiben()
{
    auto k = [this](const char *art, const char *name, const QString &wert) {
        m_d.KonfigSchreiben(QString::fromLatin1(art), QString::fromLatin1(name), wert);
    };
    auto z = [](long long v) { return QString::number(v); };
    k("Allgemein", "DatenDir", DatenDir);
    k("Allgemein", "ExportDir", ExportDir);
    k("Allgemein", "TempDir", TempDir);
    k("Allgemein", "FormularDir", FormularDir);
    k("Allgemein", "VorgabeClub", VorgabeClub);
    k("Allgemein", "ExportDatei", ExportDatei);

    k("Vorwahl", "VorwWurf", VorwWurf);
    k("Vorwahl", "VorwGruppe", VorwGruppe);
    k("Vorwahl", "VorwKlasse", VorwKlasse);
    k("Vorwahl", "VorwProbe", VorwProbe);
    k("Vorwahl", "Punktespiel", KonfigText(Punktespiel));
    k("Vorwahl", "VorwNullwurf", KonfigText(VorwNullwurf));
    k("Vorwahl", "SpielerMax", z(SpielerMax));
    k("Vorwahl", "VorwPause", z(VorwPause));
    k("Vorwahl", "MannschaftSpieler", z(MannschaftSpieler));
    k("Vorwahl", "MannschaftSort", z(MannschaftSort));
    k("Vorwahl", "PrinterSpielbericht", PrinterSpielbericht);
    k("Vorwahl", "SchachtSpielbericht", z(SchachtSpielbericht));
    k("Vorwahl", "PrinterBrief", PrinterBrief);
    k("Vorwahl", "SchachtBrief", z(SchachtBrief));
    k("Vorwahl", "PrinterFax", PrinterFax);

    k("Formulare", "Wordapp", KonfigText(Wordapp));
    k("Formulare", "Briefvorlage", Briefvorlage);
    k("Formulare", "Faxvorlage", Faxvorlage);
    k("Formulare", "FaxAn", FaxAn);
    k("Formulare", "FormulargruppeMannsch", FormulargruppeMannsch);
    k("Formulare", "FormularartMannsch", FormularartMannsch);
    k("Formulare", "FormulargruppeEinzel", FormulargruppeEinzel);
    k("Formulare", "FormularartEinzel", FormularartEinzel);
    k("Formulare", "Drucktext1", Drucktext1);
    k("Formulare", "Drucktext2", Drucktext2);

    k("Internet", "FtpHost", FtpHost);
    k("Internet", "FtpPort", z(FtpPort));
    k("Internet", "FtpBenutzer", FtpBenutzer);
    k("Internet", "FtpPasswort", KennwortVerschleiern(FtpPasswort));
    k("Internet", "FtpPfad", FtpPfad);
    k("Internet", "MySQLHost", MySQLHost);
    k("Internet", "MySQLDatenbank", MySQLDatenbank);
    k("Internet", "MySQLBenutzer", MySQLBenutzer);
    k("Internet", "MySQLPasswort", KennwortVerschleiern(MySQLPasswort));

    k("email", "VorwEmailVon", VorwEmailVon);
    k("email", "VorwEmailAbsender", VorwEmailAbsender);
    k("email", "VorwEmailAn", VorwEmailAn);
    k("email", "VorwEmailBetreff", VorwEmailBetreff);
}
