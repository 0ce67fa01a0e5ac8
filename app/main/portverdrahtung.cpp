#include "app/main/portverdrahtung.h"
#include "foundation/dateischreiben.h"
#include "app/main/adressdienste.h"
#include "app/main/aufgabendienste.h"
#include "app/main/bahnschaltungdienst.h"

#include "app/main/anzeigebefehle.h"
#include "app/main/briefdienste.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/ergebnisfenster.h"
#include "app/main/endeverdrahtung.h"
#include "app/main/serviceverdrahtung.h"
#include "app/main/ligawebverdrahtung.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/funktionstasten.h"
#include "app/main/grossanzeigeports.h"
#include "app/main/hauptfenster.h"
#include "app/main/mailverdrahtung.h"
#include "app/main/mannschaftdienste.h"
#include "app/main/schriftenvorab.h"
#include "app/main/webverdrahtung.h"
#include "app/main/programmablauf.h"
#include "app/main/spielausgabedienst.h"
#include "app/main/wettkampfausgabedienst.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "printing/druckformular.h"
#include "printing/vorlagenfuellen.h"
#include "printing/wettkampfausgabe.h"
#include "app/main/startverbindungen.h"
#include "app/main/telefonverdrahtung.h"
#include "app/main/updateverdrahtung.h"
#include "app/main/clubdienste.h"
#include "app/main/zeitgeber.h"
#include "app/ports.h"
#include "app/setup/ibutton.h"
#include "club/auswahlliste.h"
#include "club/mannschaftsfenster.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/individual/wettkspeicher.h"
#include "competitions/teamgame/ligawebimport.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/db/datenbank.h"
#include "data/settings/laden.h"
#include "data/settings/ports.h"
#include "platform/geheim/geheimspeicher.h"
#include "displays/infoanzeige.h"
#include "displays/grossanzfenster.h"
#include "displays/konfigurationstexte.h"
#include "displays/medienvorschau.h"
#include "displays/infoanzfenster.h"
#include "displays/monitoranzfenster.h"
#include "displays/anzeigeprogramme.h"
#include "displays/mannschaftanz.h"
#include "displays/monitorservice.h"
#include "displays/namenanz.h"
#include "engine/datenbankports.h"
#include "engine/files/wettkampfdatei.h"
#include "engine/live/bahnfenstermotor.h"
#include "engine/live/live.h"
#include "engine/ports.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/wettkampfliste.h"
#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/info.h"
#include "foundation/ui/ports.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "comms/web/webupload.h"
#include "data/anmeldung.h"
#include "foundation/ui/spaltenlayout.h"
#include "lanes/bus/bahneinrichtung.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/cards/chipkarte.h"
#include "lanes/panels/fenstermotor.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "lanes/results/einzelergebnis.h"
#include "printing/briefe.h"
#include "printing/datenimport.h"
#include "printing/druckanbindung.h"
#include "platform/firebird/firebird.h"
#include "printing/druckformularfenster.h"
#include "printing/feldzuordnung.h"
#include "printing/druckvorschau.h"
#include "printing/lldrucken.h"
#include "printing/spielmappe.h"
#include "printing/wettkampfdruck.h"
#include "training/trainingspeicher.h"
#include "app/ports.h"

#include <QFile>
#include <QTime>
#include <QKeyEvent>
#include <QSqlField>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// A result group left the pick list "Ergebnisgruppe": its field map goes with it.
class TErgebnisgruppeGeloescht : public IWertGeloescht {
public:
    void Geloescht(const QString &art, const QString &wert) override
    {
        if (art == QLatin1String("Ergebnisgruppe"))
            TFormularfeld::GruppeLoeschen(wert);
    }
};

} // namespace

namespace {

// --- foundation

class TKlangHauptfenster : public IKlang {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
    void Klick() override
    {
        if (Main)
            Main->ClickSoundSpielen();
    }
};

// Keys pressed in the dialogs reach the function keys 7 to 13; the key goes on.
class TFunktionstastenHauptfenster : public IFunktionstasten {
public:
    bool Taste(QKeyEvent *e) override
    {
        if (Main) {
            const TTastendruck t = TastendruckAus(e->key(), e->modifiers());
            Main->FunktionstasteAusfuehren(t.Taste, t.Shift);
        }
        return false;
    }
};

// The login timer of the main window once the start-up window closes.
class TInfoAnmeldungHauptfenster : public IInfoAnmeldung {
public:
    bool Angemeldet() override { return AngemeldeterBenutzer.Angemeldet; }
    void Starten() override
    {
        if (Main)
            Main->TimerAnmelden.start();
    }
};

// --- data: the settings read

class TProgrammEinstellungenHauptfenster : public IProgrammEinstellungen {
public:
    void FunktionstastenAnwenden() override
    {
        if (Main)
            Main->FunktionstastenAnwenden();
    }
    void DatenbankVerbinden() override
    {
        if (!Datenbank)
            return;
        ServerEinstellungenUebernehmen();
        // while the attachment would wait for the engine's warm-up, the main window's fonts of the
        // settings just read and its tool buttons' pictures are loaded
        if (FbVorwaermenLaeuft()) {
            SchriftenDerEinstellungenLaden();
            if (Main)
                Main->SchalterBilderVorladen();
        }
        Datenbank->DatenbankVerbinden(QString());
    }
    void SchaltzeitenStarten() override
    {
        SchaltplanTagBerechnen(Uhr::heute());
        if (Main)
            Main->TimerAutoSchalten.start();
    }
};

class TKartenleserStart : public IKartenleserStart {
public:
    bool ChipkarteInitialisieren(int art, int port) override
    {
        return ::ChipkarteInitialisieren(art, port);
    }
    bool IButtonPruefen() override { return iButtonAdapterPruefen(); }
};

// --- lanes

class TSpielerkartenUebernahme : public ISpielerkartenUebernahme {
public:
    // the team window while it is the active one, else the team game window
    bool Uebernehmen() override
    {
        if (TMannschaft *m = Mannschaftsfenster(); m && AktivesFenster == faMannschaft)
            return m->KarteUebernehmen();
        return SpielerkarteUebernehmen();
    }
};

// --- engine

// An auto-saved team game is the TEMPSPIEL row "<short name>_Temp" with its players.
class TSpielSicherungsleser : public ISicherungsleser {
public:
    bool Lesen(TDatenbank &db, const QString &zeile, TWettkDef &w) override
    {
        const QString kurzname = zeile.endsWith(QStringLiteral("_Temp")) ? zeile.chopped(5) : zeile;
        if (!SpieldatenLesen(db, kurzname, true, w, true))
            return false;
        SpielSpielerLesen(db, SpielGespeicherterName(kurzname, true), w, true);
        return true;
    }
};

// The engine's automatic saves of a running team game go to its "_Temp" copy; a training is
// saved as it stands.
class TSpielsicherung : public ISpielsicherung {
public:
    void Sichern(TDatenbank &db, int slot) override
    {
        if (WettkDaten(slot).Art == TWettkArt::Training)
            TrainingSpeichern(db, slot);
        else
            SpieldatenSpeichern(db, slot, true);
    }
};

// An auto-saved individual competition is the TEMPWETTK row "<short name>_Temp" with its
// starters; its lists and teams are those stored under the short name.
class TWettkampfSicherungsleser : public ISicherungsleser {
public:
    bool Lesen(TDatenbank &db, const QString &zeile, TWettkDef &w) override { return WettkampfSicherungLesen(db, zeile, w); }
};

// The engine's automatic saves of a running competition go to its "_Temp" copy.
class TWettkampfsicherung : public ISpielsicherung {
public:
    void Sichern(TDatenbank &db, int slot) override { WettkampfdatenSpeichern(db, slot, true); }
};

// --- competitions: the main window's data list

QSqlRecord satz(const TDatenmengeListe &t, int zeile)
{
    QSqlRecord r;
    for (const QString &spalte : t.Daten().Spalten()) {
        QSqlField f(spalte);
        f.setValue(zeile < 0 ? t.Daten().Feld(spalte) : t.Wert(zeile, spalte));
        r.append(f);
    }
    return r;
}

// The lists of the main data list with the layout the settings file keeps their columns in.
constexpr std::pair<const char *, int> ListenLayouts[] = {
    {"Clubdaten", 0}, {"Adressen", 2}, {"Spielerdaten", 4}, {"Spieldaten", 5}, {"Wettkampfdaten", 6},
    {"Training", 7}, {"Mannschaften", 8}, {"Bahnbelegung", 10}, {"Spielplan", 12},
};

// The list layout of a list name: the layout that carries the name, else the layout the
// settings file keeps that list's columns in, which then takes the name.
TGridDef *listenLayout(const QString &name)
{
    for (int n = 0; n < AnzahlSpaltenLayouts; ++n)
        if (SpaltenLayouts(n).Name == name)
            return &SpaltenLayouts(n);
    for (const auto &[liste, index] : ListenLayouts)
        if (name == QLatin1String(liste)) {
            TGridDef &g = SpaltenLayouts(index);
            g.Name = name;
            return &g;
        }
    return nullptr;
}

class TWebstatusHauptfenster : public IWebstatus {
public:
    void Melden(const QString &text) override
    {
        if (Main)
            Main->StatusTextSetzen(text);
    }
};

class THauptfensterDatenliste : public IDatenliste {
public:
    QString Tabelle() override
    {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t ? t->Name() : QString();
    }
    void Zeigen(const TDatenlistenInhalt &i) override
    {
        TGridDef *layout = listenLayout(i.Layout);
        if (!Main || !Datenbank || !layout)
            return;
        AktSpaltenLayout = layout;
        DatenlisteLoesen();
        // read now: rows saved since the data set was last read (another window, the set-up
        // wizard) show
        TDatenmenge &daten = Datenbank->DataSet(i.Stamm);
        daten.Oeffnen();
        DatenlisteBinden(*Datenbank, daten, i.Titel, i.Felder);
        TDatenmengeListe *t = GebundeneDatenliste();
        if (!t)
            return;
        QString fehler;
        if (!i.Filter.isEmpty()) {
            t->FilterSetzen(i.Filter, true, fehler);
            DatenlisteNeuLaden();
        }
        if (i.Filtersatz && layout->FilterAktiv) {
            // The saved set replaces the list's filter; the list's own condition joins it.
            MFilterClick(QString());
            if (!i.Filter.isEmpty() && t->Gefiltert() && t->Filter() != i.Filter) {
                if (!t->FilterSetzen(FilterVerbinden(t->Filter(), i.Filter), true, fehler))
                    HinweisZeigen(QStringLiteral("Der Filter kann nicht angewendet werden."), fehler);
                DatenlisteNeuLaden();
            }
        }
    }
    bool Positionieren(const QString &feld, const QString &wert) override
    {
        const TDatenmengeListe *t = GebundeneDatenliste();
        if (!Main || !t || !t->FeldVorhanden(feld))
            return false;
        for (int z = 0; z < t->Anzahl(); ++z)
            if (t->Wert(z, feld).toString() == wert) {
                Main->Grid->setCurrentIndex(Main->GridSicht->mapFromSource(Main->GridModell->index(z, 1)));
                return true;
            }
        return false;
    }
    QSqlRecord Gewaehlt() override
    {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t && !t->Daten().Eof() ? satz(*t, -1) : QSqlRecord();
    }
    QSqlRecord Zeile(int zeile) override
    {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t && zeile >= 0 && zeile < t->Anzahl() ? satz(*t, zeile) : QSqlRecord();
    }
    // A save went to the database: the list's data set is read again, then the list.
    void Aktualisieren() override
    {
        if (TDatenmengeListe *t = GebundeneDatenliste()) {
            try {
                t->Daten().Oeffnen();
            } catch (const TDatenbankFehler &e) {
                HinweisZeigen(QStringLiteral("Die Datenliste konnte nicht neu gelesen werden !"), e.Text());
            }
        }
        DatenlisteNeuLaden();
    }
    QAbstractItemModel *Sicht() override { return Main ? Main->GridSicht : nullptr; }
    void Waehlen(int zeile) override
    {
        if (Main)
            Main->Grid->setCurrentIndex(Main->GridSicht->index(zeile, 0));
    }
    void FilterSetzen(const QString &filter, bool an) override
    {
        TDatenmengeListe *t = GebundeneDatenliste();
        QString fehler;
        if (t && !t->FilterSetzen(filter, an, fehler))
            HinweisZeigen(QStringLiteral("Der Filter kann nicht angewendet werden."), fehler);
        DatenlisteNeuLaden();
    }
};

// The engine's texts through the translation table, its pick lists from table WERTE.
class TEngineUebersetzung : public TUebersetzungPort {
public:
    QString Text(const QString &gruppe, const QString &text) override { return TextUebersetzen(gruppe, text); }
    QString Zurueck(const QString &gruppe, const QString &text) override { return TextZurueckUebersetzen(gruppe, text); }
};

class TEngineWertelisten : public TWertelistenPort {
public:
    QStringList Liste(const QString &art) override
    {
        QStringList l;
        if (Werte)
            Werte->ListeFuellen(art, l);
        return l;
    }
};

// The control centre's slot buttons and the main window's slot choice.
class TSlotAuswahlHauptfenster : public ISlotAuswahl {
public:
    TSlotAuswahl Abfrage(int slot) override
    {
        TSlotAuswahl a;
        if (slot >= 1 && slot <= 6 && WettkBelegt[slot]) {
            a.Knopf = true;
            a.Ausgewaehlt = slot == AktWettkNr;
            a.Art = static_cast<int>(WettkDaten(slot).Art);
        }
        return a;
    }
    void WettkampfAuswaehlen(int slot) override
    {
        if (Main)
            Main->WettkampfAuswaehlen(slot);
    }
};

// --- printing
class TFormulareDrucken : public IFormulare {
public:
    void FormulareZeigen(const QString &formulargruppe) override { ::FormulareZeigen(formulargruppe, Main); }
    void Vorschau(const QString &gruppe, const QString &druckart, const QString &kanal) override
    {
        // the current slot's preview asks once for a form when its group or kind is empty,
        // then shows the report or fills a spreadsheet form on the desktop
        if (TWettkDef *w = AktWettk())
            WettkampfVorschau(*w, kanal, Main);
        else
            WettkampfVorschauZeigen(gruppe, druckart, kanal, Main);
    }
};

} // namespace

IFormulare &Formulardienst()
{
    static TFormulareDrucken formulare;
    return formulare;
}


namespace {

// --- displays: the monitor, info, name, team and large display windows

class TAnzeigekonfigurationFenster : public IAnzeigekonfiguration {
public:
    void Zeigen(TAnzeigeArt art, int seite) override
    {
        // with the team window active the windows edit that team's display settings
        TMannschaft *team = AktivesFenster & faMannschaft ? Mannschaftsfenster() : nullptr;
        if (team && (art == TAnzeigeArt::Monitor || art == TAnzeigeArt::Info || art == TAnzeigeArt::Gross))
            team->AnzeigeKonfigurieren(art == TAnzeigeArt::Monitor ? TMannschaft::TAnzeigewahl::Monitor
                                       : art == TAnzeigeArt::Info  ? TMannschaft::TAnzeigewahl::Info
                                                                   : TMannschaft::TAnzeigewahl::Gross,
                                       seite);
        else if (art == TAnzeigeArt::Monitor)
            MonitoranzeigeZeigen(Main, seite);
        else if (art == TAnzeigeArt::Info)
            InfoanzeigeZeigen(Main, seite);
        else if (art == TAnzeigeArt::Gross)
            GrossanzeigeZeigen(Main, seite);
        else if (art == TAnzeigeArt::Namen)
            NamenanzZeigen(Main, seite);
        else if (art == TAnzeigeArt::Mannschaft)
            MannschaftanzZeigen(Main);
    }
    void Freigeben(EAnzeigeArt art) override
    {
        if (art == EAnzeigeArt::Monitor)
            MonitoranzeigeFreigeben();
        else if (art == EAnzeigeArt::Info)
            InfoanzeigeFensterFreigeben();
        else if (art == EAnzeigeArt::Gross)
            GrossanzeigeFreigeben();
        else if (art == EAnzeigeArt::Namen)
            NamenanzFreigeben();
        else if (art == EAnzeigeArt::Mannschaft)
            MannschaftanzFreigeben();
    }
    void ServiceZeigen(int ziel) override { MonitorserviceZeigen(Main, ziel == 1); }
    void AnzeigeprogrammeLaden() override { AnzeigeprogrammeLadenStarten(); }
};

class TAnzeigenStartFenster : public IAnzeigenStart {
public:
    void Erstellen(EAnzeigeArt art) override
    {
        if (art == EAnzeigeArt::Monitor)
            MonitoranzeigeErstellen(Main);
        else if (art == EAnzeigeArt::Info)
            InfoanzeigeFensterErstellen(Main);
        else if (art == EAnzeigeArt::Gross)
            GrossanzeigeErstellen(Main);
    }
    void Zuruecksetzen() override { InfoanzeigeZustandZuruecksetzen(); }
};

} // namespace

void AnzeigenPortsInstallieren()
{
    static TAnzeigekonfigurationFenster konfiguration;
    Anzeigekonfiguration.Setzen(&konfiguration);
    static TAnzeigenStartFenster start;
    AnzeigenStart.Setzen(&start);
    AnzeigekonfigurationTexteAnmelden();
    MedienvorschauAnmelden();
    GrossanzeigePortsInstallieren();
    // the display menu's entries were registered before the ports were there
    AnzeigeBefehleRegistrieren();
}

void PortsInstallieren()
{
    // foundation
    static TKlangHauptfenster klang;
    Klang.Setzen(&klang);
    static TFunktionstastenHauptfenster tasten;
    Funktionstasten.Setzen(&tasten);
    static TDatenImportFenster datenImport;
    DatenImport.Setzen(&datenImport);
    static TInfoAnmeldungHauptfenster infoAnmeldung;
    InfoAnmeldung.Setzen(&infoAnmeldung);
    static TListenfilterDatenliste listenfilter;
    Listenfilter.Setzen(&listenfilter);
    static TSlotAuswahlHauptfenster slotAuswahl;
    SlotAuswahl.Setzen(&slotAuswahl);

    // data: the settings read
    static TUiUmgebungAusEinstellungen uiUmgebung;
    UiUmgebungQuelle.Setzen(&uiUmgebung);
    static TProgrammEinstellungenHauptfenster programm;
    ProgrammEinstellungen.Setzen(&programm);
    static TBahnbusZustand bahnzustand;
    Bahnzustand.Setzen(&bahnzustand);
    static TBahndruckerLaufzeitBahnen bahndrucker;
    BahndruckerLaufzeit.Setzen(&bahndrucker);
    static TKartenleserStart kartenleser;
    KartenleserStart.Setzen(&kartenleser);
    // the switching times and relay ports behind the lane switching
    BahnschaltungInstallieren();
    // the passwords the program sends, in the desktop's secret store where one runs
    static TSchluesselbund schluesselbund;
    Geheimspeicher.Setzen(&schluesselbund);

    // lanes
    BahnWettkaempfe.Setzen(&LiveWettkaempfe());
    MannschaftsspielBahn.Setzen(&LiveMannschaftsspiel());
    EinzelwettbewerbBahn.Setzen(&LiveEinzelwettbewerb());
    TrainingBahn.Setzen(&LiveTraining());
    BahnfensterMotor.Setzen(&LiveBahnfensterMotor());
    static TSpielerkartenUebernahme karte;
    SpielerkartenUebernahme.Setzen(&karte);
    static TWurflistenformularDruck wurflistenformular;
    Wurflistenformular.Setzen(&wurflistenformular);

    // engine
    static TEngineUebersetzung uebersetzung;
    static TEngineWertelisten wertelisten;
    TEnginePorts ep = EnginePorts();
    ep.uebersetzung = &uebersetzung;
    ep.wertelisten = &wertelisten;
    // comms: the live website's uploads report to the main window's status bar
    static TWebstatusHauptfenster webstatus;
    Webstatus.Setzen(&webstatus);
    ep.upload = &WebUpload();
    EnginePortsSetzen(ep);
    static TSpielSicherungsleser spielLeser;
    SpielSicherungsleser.Setzen(&spielLeser);
    static TSpielsicherung spielsicherung;
    Spielsicherung.Setzen(&spielsicherung);
    static TWettkampfSicherungsleser wettkampfLeser;
    WettkampfSicherungsleser.Setzen(&wettkampfLeser);
    static TWettkampfsicherung wettkampfsicherung;
    Wettkampfsicherung.Setzen(&wettkampfsicherung);
    static TSpielleiterSucheDb spielleiter(nullptr);
    spielleiter = TSpielleiterSucheDb(Datenbank);   // the data module of this start
    wkf::SpielleiterSuche.Setzen(&spielleiter);

    // competitions
    static THauptfensterDatenliste datenliste;
    Datenliste.Setzen(&datenliste);
    static TBriefschreibenVorlage briefschreiben;
    Briefschreiben.Setzen(&briefschreiben);
    static TSpielausgabeDienst spielausgabe;
    Spielausgabe.Setzen(&spielausgabe);
    static TLigawebImportDienst ligawebImport;
    LigawebImport.Setzen(&ligawebImport);
    static TSpielmappeDienst spielmappe;
    Spielmappe.Setzen(&spielmappe);
    WettkampfoptionenInstallieren();

    // club
    static TDokumentBearbeitungRichtext dokument;
    DokumentBearbeitung.Setzen(&dokument);
    ClubdiensteInstallieren();
    AdressdiensteInstallieren();
    AufgabendiensteInstallieren();
    MannschaftSpielleiter.Setzen(&MannschaftSpielleiterDienst());
    MannschaftdiensteInstallieren();

    // printing: the catalogue and the preview, all throw lists of a team game, the data list
    // the label walk and the serial cards run over
    Formulare.Setzen(&Formulardienst());
    static TAlleWurflistenDruck alleWurflisten;
    AlleWurflisten.Setzen(&alleWurflisten);
    Wettkampfausgabe.Setzen(&Wettkampfausgabedienst());
    WettkampfExport.Setzen(&WettkampfExportdienst());
    // a result group leaves the pick list: its field map goes with it
    static TErgebnisgruppeGeloescht ergebnisgruppe;
    WertGeloescht.Setzen(&ergebnisgruppe);

    // app: letters, the info text and the placeholder picker
    static TBriefeDienst briefe;
    Briefe.Setzen(&briefe);

    // displays
    AnzeigenPortsInstallieren();

    // comms: mail and the clock update, web, program end, service page, league link, update check,
    // telephony
    MailPortsInstallieren();
    WebPortsInstallieren();
    EndePortsInstallieren();
    ServicePortsInstallieren();
    LigawebPortsInstallieren();
    UpdatePortsInstallieren();
    TelefonPortsInstallieren();
}

QStringList ListenLayoutNamen()
{
    QStringList namen;
    for (const auto &[liste, index] : ListenLayouts)
        namen << QString::fromLatin1(liste);
    return namen;
}

QStringList PortStand()
{
    QStringList zeilen;
    const auto zeile = [&zeilen](const QString &name, bool da) {
        zeilen << name + QLatin1Char('\t') + (da ? QStringLiteral("ja") : QStringLiteral("nein"));
    };
    for (const TPortBasis *p : AllePorts())
        zeile(QString::fromLatin1(p->Name()), !p->Inert());
    for (const auto &[name, da] : EnginePortsStand())
        zeile(QString::fromLatin1(name), da);
    return zeilen;
}

bool PortStandSchreiben(const QString &datei)
{
    return DateiSchreiben(datei, PortStand().join(QLatin1Char('\n')).toUtf8() + '\n');
}
