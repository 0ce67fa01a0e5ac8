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

#include "app/options/seiten/allgemein.h"
#include "app/options/seiten/ansicht.h"
#include "app/options/seiten/bahnsteuerung.h"
#include "app/options/seiten/bahnverbindung.h"
#include "app/options/seiten/email.h"
#include "app/options/seiten/ergebnisdrucker.h"
#include "app/options/seiten/formulare.h"
#include "app/options/seiten/internet.h"
#include "app/options/seiten/programme.h"
#include "app/options/seiten/server.h"
#include "app/options/seiten/system.h"
#include "app/options/seiten/telefon.h"
#include "app/options/seiten/vorwahl.h"
#include "app/options/seiten/zeit.h"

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
    SeiteUebernehmen<TSeiteAllgemein>(w);
    for (const QString &o : {DatenDir, ExportDir, TempDir, FormularDir})
        ordnerAnlegen(o);
    VorgabeBezirk = w.VorgabeBezirk.left(50);
    SeiteUebernehmen<TSeiteAnsicht>(w);
    BahnenAnsicht = w.BahnenAnsichtIndex == 1 ? 6 : 4;
    WurfSichern = w.WurfSichern;
    m_d.HauptfensterAnwenden();
}

void OptionsCommit::vorwahlUebernehmen(const TOptionenWerte &w)
{
    SeiteUebernehmen<TSeiteVorwahl>(w);
    SpielerMax = qMin(ZahlOder(w.SpielerMax, 100), 300);

    // Sections are taken over also while a competition is open.
    Sektion = w.Sektion;
    for (int n = 1; n <= 16; ++n)
        SektionBahn[n] = w.Sektion == QLatin1String("Gemischt") ? w.BahnSektionen[n] : w.Sektion;
}

void OptionsCommit::bahnsteuerungUebernehmen(const TOptionenWerte &w)
{
    if (w.BahnenAnzahlIndex >= 0 && w.BahnenAnzahlIndex < static_cast<int>(BahnenAnzahlWerte.size()))
        BahnenAnzahl = static_cast<u8>(BahnenAnzahlWerte[static_cast<std::size_t>(w.BahnenAnzahlIndex)]);
    SeiteUebernehmen<TSeiteBahnsteuerung>(w);
    PcEinheit = static_cast<u8>((w.PcVerbund > 0 ? w.PcEinheitIndex : 0) + 1);
    if (TimeoutBahnw == 0 && AutomBahnw)
        TimeoutBahnw = 10;
}

void OptionsCommit::druckerUebernehmen(const TOptionenWerte &w)
{
    SeiteUebernehmen<TSeiteErgebnisdrucker>(w);
    // as the page shows it: switching "PC kann Drucker einschalten" off clears it there; stored
    // on while that is off it stays on
    DrOn = w.DrOn;
    // the throw-sheet group as its boxes show it, also greyed under "PC steuert Wurfblattdruck"
    DrZweiBahnen = w.DrZweiBahnen;
    DrZentral = w.DrZentral && !DrZweiBahnen;
    DrSparmodus = w.DrSparmodus;
    // one printer per lane unless PC-controlled printing serves two or more lanes
    DrSingle = !(w.DrWurfblatt && (DrZweiBahnen || DrZentral));
    DrKopf = w.DrKopf;
    DrFuss = w.DrFuss;
    const Array1<bool, 16> markiert =
        DruckerbereicheVervollstaendigen(DruckerDaten, BahnenAnzahl, DrSingle, WinDrucker);
    m_d.BahndruckerNeu(BahnenAnzahl, markiert);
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
    // as the boxes show them: un-ticking a switch on the page clears the ones that follow it;
    // stored on under a switch stored off they stay on (shown ticked and greyed)
    SaPAnzeige = w.SaPAnzeige;
    SaPAnzeigeDig = stellen(w.SaPStellen);
    SaPEigene = w.SaPEigene;
    SaPWand = w.SaPWand;
    MaPMannsch = w.MaPMannsch;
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
    SeiteUebernehmen<TSeiteBahnverbindung>(w);
    CanSendetimer = NurZiffernNachZahl(w.Sendetimer);
    if (CanSendetimer == 0)
        CanSendetimer = 10;
    CanEmpfangstimer = NurZiffernNachZahl(w.Empfangstimer);
    if (CanEmpfangstimer == 0)
        CanEmpfangstimer = 50;
    CanZustand.BTR0 = w.Btr0;
    CanZustand.BTR1 = w.Btr1;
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
    SeiteUebernehmen<TSeiteSystem>(w);
    bool abfrage = m_d.ChipkarteNeuStarten(Chipkarte, ChipkartePort);
    if (Chipkarte < 1) {
        Chipkartenstatus = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Chipkarte nicht vorhanden !"));
        KartenleserBereit = false;
        abfrage = false;
    }
    if (iButton > 0)
        abfrage = true;
    m_d.KartenabfrageSetzen(abfrage);

    SoundFensterOpen = w.Sounddateien[0];
    SoundFensterClose = w.Sounddateien[1];
    SoundHinweis = w.Sounddateien[2];
    SoundFrage = w.Sounddateien[3];
    SoundDatenbank = w.Sounddateien[4];
    SoundDBHinweis = w.Sounddateien[5];
    SoundKalender = w.Sounddateien[6];
    DoppelclickSpeed = static_cast<u16>(qBound(300, w.DoppelclickSpeed, 3000));
    SeiteUebernehmen<TSeiteProgramme>(w);
    SeiteUebernehmen<TSeiteFormulare>(w);
    Drucktext1 = w.Drucktext1;
    Drucktext2 = w.Drucktext2;
    ExportDatei = w.Exportdatei.isEmpty() ? QStringLiteral("Spielbericht") : w.Exportdatei;
}

void OptionsCommit::kommunikationUebernehmen(const TOptionenWerte &w)
{
    SeiteUebernehmen<TSeiteInternet>(w);
    m_d.InfoPruefen();

    SeiteUebernehmen<TSeiteZeit>(w);
    TimeHost = w.TimeHost.left(30);
    ZeitUpdateInterv = w.ZeitUpdateInterv.trimmed().toInt();
    if (ZeitUpdate)
        m_d.ZeitTimerSetzen(true, static_cast<quint32>(ZeitUpdateIntervallMs(ZeitUpdateInterv)));
    else
        m_d.ZeitTimerSetzen(false, 0);

    if (w.EmailStandard >= 0 && w.EmailStandard <= 2)
        EmailStandard = w.EmailStandard;
    SeiteUebernehmen<TSeiteEmail>(w);
    SeiteUebernehmen<TSeiteTelefon>(w);
    SeiteUebernehmen<TSeiteBluetooth>(w);

    ZeichenHeim = ZeichenOderVorgabe(w.ZeichenHeim, QStringLiteral("H"));
    ZeichenGast = ZeichenOderVorgabe(w.ZeichenGast, QStringLiteral("G"));
    ZeichenProbe = w.ZeichenProbe.isEmpty() ? QStringLiteral("PROBE") : w.ZeichenProbe;

    SeiteUebernehmen<TSeiteServer>(w);
    Datenbankpfad = ohneSchraegstrich(w.Datenbankpfad);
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
    // the file anew: these sections hold only what is written right after
    if (loeschen)
        for (const QString &sektion : LoeschSektionen())
            ini.eraseSection(sektion);
    for (const EinstellungsAuswahl &a : auswahl)
        AuswahlSchreiben(ini, a);
    QString fehler;
    if (!ini.save(&fehler)) {
        HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gespeichert werden:"), fehler);
        return false;
    }
    return true;
}

void OptionsCommit::KonfigSchreiben()
{
    TFeldtabelle t(ERichtung::Verein);
    t.VereinSchreiben = [this](const QString &art, const QString &name, const QString &wert) {
        m_d.KonfigSchreiben(art, name, wert);
    };
    AlleSeitenAbgleichen(t);
}
