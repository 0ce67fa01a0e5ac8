#pragma once
// The set-up of a new installation, window-free: the choices of the wizard's pages, the page
// order, the fixed presets and the run of "Ausführen" (databases, first club, presets, program
// settings, settings file, first per-club settings).
#include "foundation/array1.h"
#include "data/settings/laden.h"
#include "app/options/druckereinrichtung.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TDatenbank;

// Everything the pages collect; indexes are list positions, -1 when nothing is chosen.
struct TAssistentEingaben {
    int Distributor = -1;

    // database page
    bool DatenbankInstallieren = false;
    bool LokaleDatenbank = false;
    bool ServerDatenbank = false;
    QString Server;
    QString Protokoll;                 // text of the protocol list, empty when none
    QString Datenbankpfad;
    bool TabellenErzeugen = false;
    // the administrator password chosen in the wizard (empty: the one in use stays)
    QString AdminKennwort;

    // club page
    QString Name, Bahnanlage, Anschrift, Plz, Ort, Land, Email;

    // folder page
    QString DatenDir, ExportDir, TempDir, FormularDir;

    // lane control page
    int BahnenAnzahlIndex = 1;         // "4 Bahnen"
    int PcVerbundIndex = 0;
    int PcEinheitIndex = 0;            // -1: none chosen, stored as unit 1
    int SteuerungIndex = 1;
    QString Sektion = QStringLiteral("Classic");

    // link page
    bool CanBus = false;
    bool Lan = false;
    int CanBusKarte = -1;
    int CanBusTakt = -1;
    quint8 CanBusTakt0 = 0;
    quint8 CanBusTakt1 = 0;
    QString CanBusEinheit;
    struct TTcpEintrag {
        QString Adresse;
        int Port = 0;
    };
    Array1<TTcpEintrag, 16> Tcp{};

    // printer pages
    bool DrWurfblatt = false, DrZweiBahnen = false, DrZentral = false, DrSparmodus = false;
    bool DrKopf = false, DrFuss = false, DrStatus = false, DrEinschalten = false;
    QString Printer;
    int Schacht = 0;
    int AnzahlDruckerIndex = -1;       // "1" .. "4"
    struct TDruckerWahl {
        int BahnVon = 0;
        int BahnBis = 0;
        int Schnittstelle = 0;         // 0 none, 1-4 LPT, 5-8 COM
        int Emulation = 0;
    };
    Array1<TDruckerWahl, 4> Drucker{};
    // section [Drucker] as "Druckerport" left it; empty when it was not confirmed
    std::optional<TDruckerWerte> Druckerport;

    // display pages
    bool MannschAnzeige = false;
    QString MannschAnzahl, MannschStellen;
    bool NamenAnzeige = false;
    QString NamenStellen;
    bool MonitorAnzeige = false, InfoAnzeige = false, GrossAnzeige = false;
    bool Punkteanzeige = false, SaPAnzeige = false, SaPEigene = false, SaPWand = false, MaPMannsch = false;
    QString SaPStellen;

    // preset page
    bool Wurfvorwahl = false, Gruppen = false, Klassen = false, Spielarten = false, Probe = false,
         Formulare = false;

    // e-mail page
    bool Mapi = false;
    QString EmailHost, EmailPort, EmailKontoname, EmailKennung, EmailVon, EmailAbsender;
    bool EmailSSL = false, EmailAuthent = false;
};

// ---- pages and their order -------------------------------------------------------------------
enum class TAssistentSeite {
    Installation, Datenbank, Clubdaten, Verzeichnis, Bahnsteuerung, Bahnverbindung, Canbus, Tcp,
    Drucker, Wurfblatt, Anzeige, Punkteanzeige, Vorwahl, Email, Cantakt
};

// The page "Weiter" leads to; nullopt where it is disabled or stays (database page with
// "Datenbank installieren" and no folder).
std::optional<TAssistentSeite> AssistentWeiter(TAssistentSeite s, const TAssistentEingaben &e);
std::optional<TAssistentSeite> AssistentZurueck(TAssistentSeite s, const TAssistentEingaben &e);

// The check of the administrator password typed in the wizard: empty text when it may be
// taken, else the German notice.
QString NeuesKennwortPruefen(const QString &kennwort, const QString &wiederholung);

// ---- fixed presets ---------------------------------------------------------------------------
struct TWurfvorwahlVorgabe {
    const char *Bezeichnung;
    int Wurf1, Wurf2, Wurfzeit;
    const char *Saetze;
};
inline constexpr TWurfvorwahlVorgabe WurfvorwahlVorgaben[] = {
    {"100 Wurf", 25, 25, 20, "2"},
    {"200 Wurf", 25, 25, 20, "3"},
    {"120 Wurf", 15, 15, 12, "3"},
};
QStringList WerteVorgabe(const QString &art);   // "Gruppe", "Klasse", "Spielart", "Probe", "Formulargruppe"

// The short name of the first club: the "Name:" of the club page, "Mein Club" when it is empty.
QString ClubKurzname(const TAssistentEingaben &e);

// ---- the run ---------------------------------------------------------------------------------
// The writers of the fixed tables. Each writes only into an existing table; a table (or kind of
// values) that already holds rows is replaced only after the question is answered yes. Each
// commits on the connection's transaction; a database error rolls back and raises.
void ClubAnlegen(TDatenbank &db, const TAssistentEingaben *e = nullptr);
void WerteAnlegen(TDatenbank &db, const QString &art, const QStringList &werte);
void WurfvorwahlenAnlegen(TDatenbank &db);
void BahnvorwahlenAnlegen(TDatenbank &db);
void FormulareAnlegen(TDatenbank &db);
QString ClubfeldLesen(TDatenbank &db, const QString &spalte);
// The SETUP row "Update" with the third part of the program version.
void SetupVersionSchreiben(TDatenbank &db, const QString &programmversion);

// "Ausführen"; the lane bus adapter is then started (or closed) and the display windows follow
// the display choices. Returns false when the databases could not be created (the error was
// shown, no settings file was written); true otherwise.
bool AssistentAusfuehren(TDatenbank &db, const TAssistentEingaben &e);
// The column layouts of the data lists the wizard stores: keys of section "Anpassen" and values.
QList<std::pair<QString, int>> LayoutVorgabeEintraege();
