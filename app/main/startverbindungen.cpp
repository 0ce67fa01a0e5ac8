#include "app/main/startverbindungen.h"

#include "foundation/ui/befehlsnamen.h"
#include "club/faxadresse.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielspeicher.h"
#include "displays/anzeigeverteiler.h"
#include "displays/bahnanzeigen.h"
#include "displays/monitorport.h"
#include "displays/varlink.h"
#include "engine/datenbankports.h"
#include "engine/live/bahnfenstermotor.h"
#include "engine/live/live.h"
#include "engine/windows/wettkampfliste.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/international.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "app/main/anzeigebefehle.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "foundation/ui/befehle.h"
#include "app/main/hauptfenster.h"
#include "foundation/ui/kindfenster.h"
#include "app/main/programmstart.h"
#include "app/main/zeitgeber.h"
#include "app/options/optionen.h"
#include "app/options/optionenaktionen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "app/setup/setup.h"
#include "lanes/cards/chipkarte.h"
#include "lanes/cards/spielerkarte.h"
#include "lanes/log/protokoll.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "lanes/windows/hinweisstart.h"
#include "printing/druckanbindung.h"
#include "printing/richtext.h"

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>

namespace {

class TBahnSound : public IBahnSound {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
};

class TEngineTon : public TTonPort {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
};

QPointer<THinweisStart> starthinweis;

} // namespace

namespace {

// The team game window's view of the data list: the bound table, its rows and its filter.
void spieldatenListeVerbinden()
{
    auto satz = [](const TDatenmengeListe &t, int zeile) {
        QSqlRecord r;
        for (const QString &spalte : t.Daten().Spalten()) {
            QSqlField f(spalte);
            f.setValue(zeile < 0 ? t.Daten().Feld(spalte) : t.Wert(zeile, spalte));
            r.append(f);
        }
        return r;
    };
    TSpieldatenListe &l = SpieldatenListe();
    l.Tabelle = [] {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t ? t->Name() : QString();
    };
    l.Gewaehlt = [satz] {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t && !t->Daten().Eof() ? satz(*t, -1) : QSqlRecord();
    };
    l.Zeile = [satz](int zeile) {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t && zeile >= 0 && zeile < t->Anzahl() ? satz(*t, zeile) : QSqlRecord();
    };
    l.Aktualisieren = [] { DatenlisteNeuLaden(); };
    l.FilterSetzen = [](const QString &filter, bool an) {
        TDatenmengeListe *t = GebundeneDatenliste();
        QString fehler;
        if (t && !t->FilterSetzen(filter, an, fehler))
            HinweisZeigen(QStringLiteral("Der Filter kann nicht angewendet werden."), fehler);
        DatenlisteNeuLaden();
    };
    l.FilterAktiv = [] {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t && t->Gefiltert();
    };
}

// The list layout of a list name: the layout that carries the name, else the layout the
// settings file keeps that list's columns in, which then takes the name.
TGridDef *listenLayout(const QString &name)
{
    for (int n = 0; n < AnzahlSpaltenLayouts; ++n)
        if (SpaltenLayouts(n).Name == name)
            return &SpaltenLayouts(n);
    static const std::pair<const char *, int> fest[] = {
        {"Clubdaten", 0}, {"Adressen", 2}, {"Spielerdaten", 4}, {"Spieldaten", 5}, {"Wettkampfdaten", 6},
        {"Training", 7}, {"Mannschaften", 8}, {"Bahnbelegung", 10}, {"Spielplan", 12},
    };
    for (const auto &[liste, index] : fest)
        if (name == QLatin1String(liste)) {
            TGridDef &g = SpaltenLayouts(index);
            g.Name = name;
            return &g;
        }
    return nullptr;
}

// The competition windows' hold on the data list: which table it shows, under which layout,
// filtered how, and on which row.
void datenlisteSteuerungVerbinden()
{
    TDatenlisteSteuerung &s = DatenlisteSteuerung();
    s.Tabelle = [] {
        const TDatenmengeListe *t = GebundeneDatenliste();
        return t ? t->Name() : QString();
    };
    s.Zeigen = [](const TDatenlistenInhalt &i) {
        TGridDef *layout = listenLayout(i.Layout);
        if (!Main || !Datenbank || !layout)
            return;
        AktSpaltenLayout = layout;
        DatenlisteLoesen();
        TDatenmenge &daten = Datenbank->DataSet(i.Stamm);
        if (!daten.Offen())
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
                t->FilterSetzen(QStringLiteral("(%1) UND (%2)").arg(t->Filter(), i.Filter), true, fehler);
                DatenlisteNeuLaden();
            }
        }
    };
    s.Positionieren = [](const QString &feld, const QString &wert) {
        const TDatenmengeListe *t = GebundeneDatenliste();
        if (!Main || !t || !t->FeldVorhanden(feld))
            return false;
        for (int z = 0; z < t->Anzahl(); ++z)
            if (t->Wert(z, feld).toString() == wert) {
                Main->Grid->setCurrentIndex(Main->GridSicht->mapFromSource(Main->GridModell->index(z, 1)));
                return true;
            }
        return false;
    };
}

// The lane runs, the competition files, the team game window, the sheet printers and the
// chip cards: their services, commands and hooks.
void wettkampfUndBahnenVerbinden()
{
    LiveSpieleRegistrieren();
    TLiveBahnfensterMotor &motor = LiveBahnfensterMotor();
    motor.KindBefehl = [](int befehl) { KindBefehlSenden(befehl); };
    BahnfensterMotorSetzen(&motor);
    WurfblattdruckerAnmelden();
    SpieldatenRegistrieren();
    SpieldatenDatenbankSetzen(Datenbank);
    SpielleiterSucheRegistrieren(Datenbank);
    spieldatenListeVerbinden();
    datenlisteSteuerungVerbinden();

    // an auto-saved team game is the TEMPSPIEL row "<short name>_Temp" with its players
    Sicherungsleser().SpielLesen = [](TDatenbank &db, const QString &zeile, TWettkDef &w) {
        const QString kurzname = zeile.endsWith(QStringLiteral("_Temp")) ? zeile.chopped(5) : zeile;
        if (!SpieldatenLesen(db, kurzname, true, w, true))
            return false;
        SpielSpielerLesen(db, SpielGespeicherterName(kurzname, true), w, true);
        return true;
    };
    BefehlRegistrieren(Befehl::MSpielRestore, [] { AutosicherungenZeigen(false); });
    BefehlRegistrieren(Befehl::MWettkRestore, [] { AutosicherungenZeigen(true); });
    for (const char *name : {Befehl::MSpielerkarte, Befehl::BtnSpielerkarte})
        BefehlRegistrieren(QString::fromLatin1(name), [] { SpielerkarteOeffnen(Main); });

    EinstellungsHooks().ChipkarteInitialisieren = [](int art, int port) {
        const bool ok = ChipkarteInitialisieren(art, port);
        ChipkarteStatus = Chipkartenstatus;
        return ok;
    };
}

} // namespace

void THauptfensterBahnAnsicht::Uhrzeit(const QString &text)
{
    if (Main)
        Main->LDatum->setText(text);
}

bool THauptfensterBahnAnsicht::RelaisLaeuft() const { return VarlinkVorhanden(); }

QString SounddateiPfad(const QString &datei)
{
    if (datei.isEmpty() || QFileInfo(datei).isAbsolute())
        return datei;
    return QDir(Programmordner).filePath(datei);
}

void HauptfensterSoundSpielen(const QString &datei)
{
    if (Main)
        Main->SoundSpielen(SounddateiPfad(datei));
}

void DatenbankfehlerAnzeigen(TDatenbank &db, TMain &fenster)
{
    auto gezeigt = std::make_shared<QString>();
    QPointer<TMain> ziel(&fenster);
    QObject::connect(&db, &TDatenbank::LetzterFehlerGeaendert, &fenster, [ziel, gezeigt](const QString &text) {
        if (!ziel)
            return;
        if (!text.isEmpty())
            ziel->StatusTextSetzen(text);
        else if (!gezeigt->isEmpty() && ziel->LStatus1->text() == *gezeigt)
            ziel->StatusTextSetzen(QString());
        *gezeigt = text;
    });
}

namespace {
// The club pick lists: the fax address list created in the start order, its cover sheets
// edited in the built-in editor, and the options' fax drop-down.
void auswahllistenVerbinden()
{
    StartobjektRegistrieren(QStringLiteral("TFaxAdresse"), [] { FaxAdresseAnlegen(Main); });
    AuswahllistenDienste().DokumentBearbeiten = [](QLineEdit *feld, bool word, const QString &titel) {
        if (!feld)
            return;
        if (word) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Word ist nicht installiert !")));
            return;
        }
        const QFileInfo datei(feld->text());
        const bool rvf = !feld->text().isEmpty() && datei.isFile() && datei.suffix().toUpper() == QLatin1String("RVF");
        TRichtext &r = Richtext();
        r.TextOeffnen(rvf ? datei.filePath() : QString(), titel);
        r.Schliessen = TRichtext::TSchliessen::Vorlage;
        r.Ziel = feld;
    };
    FaxAdresseAnmelden();
}
} // namespace

void UntersystemeVerbinden()
{
    static const bool texte = (FoundationTexteRegistrieren(), true);
    (void)texte;
    OptionenDialogeRegistrieren();
    DruckdiensteAnmelden();
    auswahllistenVerbinden();
    SetupRegistrieren();

    static THauptfensterBahnAnsicht ansicht;
    BahnAnsichtAnmelden(&ansicht);
    static TBahnSound bahnSound;
    BahnSoundSetzen(&bahnSound);
    static TEngineTon ton;
    // the engine's one display port: the lane-bus displays, then monitors and info displays
    TAnzeigeVerteiler &anzeigen = AnzeigeVerteiler();
    anzeigen.Hinzufuegen(&Bahnanzeigeport());
    anzeigen.Hinzufuegen(&MonitorInfoPort());
    BahnanzeigenAnmelden();
    MonitoreAnmelden();
    AnzeigeBefehleRegistrieren();
    // the engine's automatic saves of a running team game go to its "_Temp" copy
    static TDatenbankAutoSicherung autoSicherung;
    autoSicherung.SpielSichern = [](TDatenbank &db, int slot) { SpieldatenSpeichern(db, slot, true); };
    TEnginePorts p = EnginePorts();
    p.ton = &ton;
    p.anzeige = &anzeigen;
    p.autoSicherung = &autoSicherung;
    EnginePortsSetzen(p);
    wettkampfUndBahnenVerbinden();
}

void StarthinweisAnlegen()
{
    if (starthinweis)
        return;
    starthinweis = new THinweisStart(Main);
    BahnAnsichtAnmelden(starthinweis);
    // the lane tools live in the main window's child area; the log follows the settings read
    BahnwerkzeugeAnlegen(Main, Main->Kindbereich());
    ProtokollAnmelden();
}

void StarthinweisFreigeben()
{
    ProtokollAbmelden();
    BahnwerkzeugeFreigeben();
    delete starthinweis;   // unregisters itself
    starthinweis = nullptr;
}
