/*
 * Holds the fixed tables behind the main window's menus, menu bar, tool buttons and control-centre
 * categories, with the lookups that link them. Each table is a function-local static, built on the
 * first call and then handed out by const reference, so pointers into it stay valid while the
 * program runs. The links are by name: a menu-bar row names its popup, an entry opens the table
 * that bears its own name, and a copied entry names the command it stands for. Position matters as
 * well, since the rights keys count along several of these lists.
 */
#include "app/main/menuekatalog.h"

#include "foundation/ui/befehlsnamen.h"

using namespace Befehl;

// Popups and submenus lie side by side in one flat list; nesting arises only through equal names.
// PopupExtras holds an entry MStammdaten, and a later table is named by the same constant, so
// Untermenue finds it from the entry. Renaming one side alone turns the entry into a plain one
// without any error at build time.
const std::vector<TMenueDef> &Menues()
{
    // Each row gives name, rights key and entries. Keep the order of the entries when editing, as
    // the user-rights bits follow it. An empty rights key marks a menu that is not governed, such
    // as PopupMain or the submenus; an empty entry list, as in PopupAktuell, is valid, so code
    // that walks a menu must cope with no entries. Some entries that are not separators have an
    // empty caption too, for example MEintrag1, so test with IstTrenner and not by the text.
    static const std::vector<TMenueDef> m{
        {"PopupWettkampf", "MWettkampf",
         {{MSpielNeu, "neues Mannschaftsspiel"}, {MWettkNeu, "neuer Einzelwettbewerb"},
          {MLaden, "Wettkampf laden..."}, {MUebernehmen, "Wettkampf übernehmen"},
          {MWettkImport, "Wettkampf importieren..."}, {"N9", ""},
          {MSpielRestore, "Mannschaftsspiel reparieren..."},
          {MWettkRestore, "Einzelwettbewerb reparieren..."}, {"MLinieEintrag", ""},
          {MEintrag1, ""}, {MEintrag2, ""}, {MEintrag3, ""}, {MEintrag4, ""},
          {MEintrag5, ""}, {MEintrag6, ""}}},
        {"PopupAktuell", "", {}},
        {"PopupAnzeige", "MAnzeige",
         {{MAnzeigeWettk, "Wettkampf anzeigen"}, {MAnzeigeErgebnistafel, "Ergebnistafel anzeigen"},
          {"N13", ""}, {MMannschanz, "Mannschaftsanzeige"}, {MNamenanz, "Namenanzeige"},
          {MGrossanz, "Großanzeige"}, {MMonitoranz, "Monitore"}, {MInfoanz, "Infoanzeige"},
          {MInternetanz, "Internet"}}},
        {"PopupBahnen", "MBahnen",
         {{MBahnAktualisieren, "Aktualisieren"}, {MBahnsteuerung, "Bahnsteuerung..."},
          {MBahnenAnzeigen, "Bahnen anzeigen"}, {MBahnenSchalten, "Bahnen schalten..."},
          {"N26", ""}, {MKorrektur, "Korrektur..."}, {MBahnprotokoll, "Bahnprotokoll..."}}},
        {"PopupErgebnisse", "MErgebnisse",
         {{MBearbeiten, "Bearbeiten..."}, {MVorschau, "Vorschau"}, {"N1", ""},
          {MDrucken, "Drucken..."}, {MFax, "Fax..."}, {MEmail, "eMail mit Jpg..."},
          {MEmailPdf, "eMail mit Pdf..."}, {MEmailXls, "eMail mit xls..."},
          {MWebbericht, "Webbericht..."}, {MFormular, "Formular"}, {"N14", ""},
          {MDeckblatt, "Deckblatt..."}, {MMailtext, "Mailtext..."}}},
        {"PopupAdressen", "MAdressen",
         {{MAdressenAllgemein, "allgemeine Adressen"}, {"N24", ""},
          {MAdressenMitglieder, "Mitglieder"}, {MAdressenSpieler, "Spieler"}}},
        {"PopupBearbeiten", "", {}},
        {"PopupAnsicht", "MAnsicht",
         {{MFormularOeffnen, "Formular öffnen"}, {MFormularSchliessen, "Formular schließen"},
          {"N5", ""}, {MRegiezentrum, "Regiezentrum"}, {MBanner, "Banner"}}},
        {"PopupDatenliste", "MDatenliste",
         {{MListeFiltern, "Filtern"}, {MListeSuchen, "Suchen"},
          {MSpeichernWeiter1, "Speichern und Weiter"}, {"N33", ""},
          {MListeLoeschen, "Datensatz löschen"}, {"N35", ""}, {MListeDrucken, "Drucken..."},
          {MListeDruckvorschau, "Druckvorschau..."}, {MListeFormular, "Formular..."}, {"N36", ""},
          {MListeImportieren, "Importieren..."}, {MListeExportieren, "Exportieren..."},
          {"N12", ""}, {MMarkieren, "Datensätze markieren"},
          {MMarkierungLoeschen, "Markierung aufheben"}, {MSpaltenBearbeiten, "Spalten bearbeiten"}}},
        {"PopupProgramm", "MProgramm",
         {{MAnmelden, "Anmelden..."}, {"N7", ""}, {MProgramm1, ""}, {MProgramm2, ""},
          {MProgramm3, ""}, {"NProgramme", ""}, {MWindowsBeenden, "System herunterfahren"},
          {MProgrammEnde, "Programm beenden"}}},
        {"PopupExtras", "MExtras",
         {{MOptionen, "Programmoptionen..."}, {MWeboptionen, "Weboptionen..."},
          {MAnpassen, "Anpassen..."}, {MAnmeldedaten, "Anmeldedaten..."},
          {MInternational, "International..."}, {MLigaweb, "Ligaweb..."}, {"N6", ""},
          {MStammdaten, "Stammdaten"}, {MExtrasDatenbank, "Datenbank"}, {"N32", ""},
          {MBrief, "Brief..."}, {MFaxSenden, "Fax..."}, {MTelefon, "Telefon..."},
          {MEmailSenden, "eMail..."}, {"N34", ""}, {MSpielerkarte, "Spielerkarte..."},
          {MMitgliederinfo, "Mitgliederinfo..."}, {MVariablenauswahl, "Variablenauswahl..."},
          {MClublogo, "Clublogo..."}}},
        {"PopupFenster", "MFenster", {{MSchliessen, "Schließen"}, {MMaximieren, "Maximieren"}}},
        {"PopupHilfe", "MHilfe",
         {{MHilfe, "Hilfe Online..."}, {MTipps, "Newsletter und Tipps..."},
          {MLayoutOnline, "Layout Online..."}, {MServer, "Mannschaften am Server..."},
          {MTeamViewer, "TeamViewer"}, {"N8", ""}, {MService, "Service..."}, {"MFrei7", ""},
          {"N18", ""}, {MInfo, "Info..."}}},
        {"PopupMain", "",
         {{MMainAnmelden, "Anmelden..."}, {"NMain1", ""}, {MMainSpielNeu, "neues Mannschaftsspiel"},
          {MMainWettkNeu, "neuer Einzelwettbewerb"}, {MMainLaden, "Wettkampf laden..."},
          {MMainUebernehmen, "Wettkampf übernehmen"}, {MMainWettkImport, "Importieren..."},
          {"NMain2", ""}, {MMainAdressen, "Adressen..."}, {MMainMitglieder, "Mitglieder..."},
          {"NMain3", ""}, {MMainAnpassen, "Anpassen..."}, {MMainDatenbank, "Datenbank"},
          {MMainKennwort, "Kennwort vergessen..."}}},
        {"PopupSetup", "",
         {{MSetupAnmelden, "Anmelden..."}, {MSetupService, "Service..."}, {MSetupInfo, "Info..."},
          {MSetupDatenbank, "Datenbank"}}},
        // the menu of the list bar's image "Datensatz speichern"
        {"PopupSpeichern", "", {{MSpeichernWeiter, "Speichern und weiter"}}},
        // submenus of the display menu
        {MMannschanz, "",
         {{MMannschanzEinschalten, "Einschalten"}, {MMannschanzUpdate, "Aktualisieren"},
          {MMannschanzKonfig, "Steuerung..."}}},
        {MNamenanz, "",
         {{MNamenanzEinschalten, "Einschalten"}, {MNamenanzUpdate, "Aktualisieren"},
          {MNamenanzKonfig, "Steuerung..."}, {MNamenanzWerbung, "Werbung..."}}},
        {MGrossanz, "",
         {{MGrossanzEinschalten, "Einschalten"}, {MGrossanzUpdate, "Aktualisieren"},
          {MGrossanzKonfig, "Steuerung..."}, {MGrossanzWerbung, "Werbung..."},
          {MGrossanzLaufschrift, "Laufschrift..."}, {MGrossanzLayout, "Layout..."}}},
        {MMonitoranz, "",
         {{MMonitorEinschalten, "Einschalten"}, {MMonitorUpdate, "Aktualisieren"},
          {MMonitorKonfig, "Steuerung..."}, {MMonitorWerbung, "Werbung..."},
          {MMonitorLayout, "Layout..."}, {"NMonitor1", ""}, {MMonitorService, "Service..."}}},
        {MInfoanz, "",
         {{MInfoEinschalten, "Einschalten"}, {MInfoUpdate, "Aktualisieren"},
          {MInfoKonfig, "Steuerung..."}, {MInfoWerbung, "Werbung..."},
          {MInfoLaufschrift, "Laufschrift..."}, {MInfoLayout, "Layout..."}, {"NInfo1", ""},
          {MInfoService, "Service..."}}},
        {MInternetanz, "",
         {{MInternetUpdate, "Aktualisieren"}, {MInternetKonfig, "Konfiguration..."}}},
        // the form output of the result menu
        {MFormular, "",
         {{MFormularDrucken, "Drucken..."}, {MFormularFax, "Fax..."}, {MFormularEmail, "eMail..."},
          {MFormularEmailPdf, "eMail mit Pdf..."}, {MFormularWebbericht, "Webbericht..."}}},
        // master data and database of the extras, the database copies of the two popups
        {MStammdaten, "",
         {{MAnreden, "Anreden..."}, {MGruppen, "Gruppen..."}, {MMannschaften, "Mannschaften..."},
          {MKlassen, "Klassen..."}, {MProbe, "Probe..."}, {MFormulargruppe, "Formulargruppen..."},
          {"NStamm1", ""}, {MAdressgruppen, "Adressgruppen..."}, {MSchiedsrichter, "Schiedsrichter..."},
          {MSpielleiter, "Spielleiter..."}, {MVereine, "Vereine..."}, {"NStamm2", ""},
          {MWurfvorwahl, "Wurfvorwahl..."}, {MTrainingsprogramme, "Trainingsprogramme..."},
          {"NStamm3", ""}, {MFormulare, "Formulare..."}, {MImportfelder, "Importfelder..."},
          {MMailadressen, "Mailadressen..."}, {MMailinglisten, "Mailinglisten..."}}},
        {MExtrasDatenbank, "",
         {{MDBHerunterfahren, "Herunterfahren"}, {MDBStarten, "Starten"}, {"NDB1", ""},
          {MDBSichern, "Sichern..."}, {MDBWiederherstellen, "Wiederherstellen..."}, {"NDB2", ""},
          {MDBEigenschaften, "Eigenschaften..."}, {MDBKonsole, "Konsole..."}}},
        {MMainDatenbank, "",
         {{MMainDBHerunterfahren, "Herunterfahren"}, {MMainDBStarten, "Starten"}, {"NMainDB1", ""},
          {MMainDBSichern, "Sichern...", MDBSichern},
          {MMainDBWiederherstellen, "Wiederherstellen...", MDBWiederherstellen}, {"NMainDB2", ""},
          {MMainDBEigenschaften, "Eigenschaften...", MDBEigenschaften},
          {MMaiDBKonsole, "Konsole...", MDBKonsole}}},
        {MSetupDatenbank, "",
         {{MSetupDBHerunterfahren, "Herunterfahren"}, {MSetupDBStarten, "Starten"}, {"NSetupDB1", ""},
          {MSetupDBSichern, "Sichern...", MDBSichern},
          {MSetupDBWiederherstellen, "Wiederherstellen...", MDBWiederherstellen}, {"NSetupDB2", ""},
          {MSetupDBEigenschaften, "Eigenschaften...", MDBEigenschaften},
          {MSetupDBKonsole, "Konsole...", MDBKonsole}}},
    };
    // The reference stays good for the whole run because the vector is const and never grows;
    // MenueSuchen relies on this when it returns the address of an element.
    return m;
}

// Separates submenus from top-level popups, which share one table list. "PopupExtras" is found by
// MenueSuchen yet yields nullptr here, while the name of the Stammdaten entry yields its table. A
// nullptr therefore means that the entry opens nothing further.
const TMenueDef *Untermenue(const QString &eintrag)
{
    // The lookup comes first and covers both kinds of table; the prefix test below then sorts out
    // the popups.
    const TMenueDef *m = MenueSuchen(eintrag);
    // The prefix "Popup" is the only mark of a top-level menu, so a new submenu must not be given
    // a name that starts with it. The null test covers entries that have no table of their own.
    return m && !eintrag.startsWith(QLatin1String("Popup")) ? m : nullptr;
}

// Lets several entries share one command. The row {MMainDBSichern, "Sichern...", MDBSichern} gives
// the name in MDBSichern, whereas MMainDBStarten has no third value and gives its own name, so it
// needs a command registered under that name.
QString BefehlVon(const TMenueEintragDef &e)
{
    // Befehl is a null pointer when the row leaves it out, and that selects the name. fromLatin1
    // suits plain ASCII names; captions such as "Großanzeige" contain other characters and need a
    // different conversion.
    return QString::fromLatin1(e.Befehl ? e.Befehl : e.Name);
}

// The name must match exactly, including upper and lower case. The caller gets a pointer into the
// static table, must not delete it and must check it for nullptr.
const TMenueDef *MenueSuchen(const QString &name)
{
    // Walks the tables from the front and stops at the first match, so a second table with the
    // same name would never be reached. The loop variable has to be a reference: the address of a
    // copy would dangle after the return.
    for (const TMenueDef &m : Menues())
        if (name == QLatin1String(m.Name))
            return &m;
    // An unknown name is an ordinary result here, because Untermenue asks for every kind of entry,
    // including those that open nothing.
    return nullptr;
}

// The third column must repeat a table name from Menues() letter for letter, since it is a plain
// string that the compiler does not check against that list.
const std::vector<TMenueleisteDef> &Menueleiste()
{
    // The splitters take up positions of their own, which the rights key "Hauptmenue" counts.
    // Counting from 0, Adressen is at 5, MBtnSplitter1 at 6 and Bearbeiten at 7; dropping a
    // splitter would move every later button to another right. IstTrenner recognises them by the
    // start of their name, not by the "|" caption.
    static const std::vector<TMenueleisteDef> m{
        {MBtnWettkampf, "Wettkampf", "PopupWettkampf"}, {MBtnAktuell, "Aktuell", "PopupAktuell"},
        {MBtnAnzeige, "Anzeige", "PopupAnzeige"},       {MBtnBahnen, "Bahnen", "PopupBahnen"},
        {MBtnErgebnisse, "Ergebnisse", "PopupErgebnisse"}, {MBtnAdressen, "Adressen", "PopupAdressen"},
        {"MBtnSplitter1", "|", ""},                         {MBtnBearbeiten, "Bearbeiten", "PopupBearbeiten"},
        {MBtnAnsicht, "Ansicht", "PopupAnsicht"},         {MBtnDatenliste, "Datenliste", "PopupDatenliste"},
        {"MBtnSplitter2", "|", ""},                         {MBtnProgramm, "Programm", "PopupProgramm"},
        {MBtnExtras, "Extras", "PopupExtras"},            {MBtnFenster, "Fenster", "PopupFenster"},
        {MBtnHilfe, "Hilfe", "PopupHilfe"},
    };
    return m;
}

// Reuses the menu entry type, with Text serving as the hint. No row sets Befehl, so BefehlVon
// returns the button's own name for each of them.
const std::vector<TMenueEintragDef> &Werkzeugschalter()
{
    // The position is the place in the rights key "Schalter": counting from 0, BtnLogin is 0 and
    // BtnHilfe 26. Inserting or reordering a row would shift the stored rights of the buttons
    // behind it.
    static const std::vector<TMenueEintragDef> s{
        {BtnLogin, "als Benutzer anmelden"},
        {BtnRegie, "Regie oder Wettkämpfe anzeigen"},
        {BtnWettkampfNeu, "neuer Wettkampf"},
        {BtnTraining, "Trainingsprogramm"},
        {BtnAdressen, "Adresse oder Spieler"},
        {BtnTermine, "Termine und Aufgaben"},
        {BtnWettkampf, "Wettkampfvorbereitung"},
        {BtnBahnen, "Bahnansicht"},
        {BtnSpielbericht, "Spielbericht"},
        {BtnErgebnisse, "Ergebnistafel anzeigen"},
        {BtnSpielerkarte, "Spielerkarte bearbeiten"},
        {BtnWettkStart, "Wettkampf starten"},
        {BtnWettkStop, "Wettkampf stop"},
        {BtnWettkAbbrechen, "Wettkampf abbrechen"},
        {BtnZeitStart, "Spielzeit starten"},
        {BtnZeitStop, "Spielzeit stoppen"},
        {BtnSchliessen, "Formularfenster schließen"},
        {BtnNeu, "Formular löschen"},
        {BtnDrucker, "Drucken"},
        {BtnVorschau, "Vorschau"},
        {BtnFormular, "Druckformular"},
        {BtnExport, "Wettkampf exportieren"},
        {BtnBrief, "Brief schreiben"},
        {BtnNotizblock, "Notizblock und Kalender"},
        {BtnProgrammEnde, "Programm beenden"},
        {BtnBanner, "Banner verkleinern oder vergrößern"},
        {BtnHilfe, "Hilfe für diese Seite"},
    };
    return s;
}

// Serves both as the list for the normal start and as the source for AdministratorKategorien, so
// an entry added here reaches the administrator as well unless it is removed there.
const std::vector<TKategorieDef> &StandardKategorien()
{
    // Category names are also keys: RechteKategorien and KategorieMaskenschluessel repeat them as
    // separate literals, so a renamed or added category has to be carried over to those lists.
    // Entry texts may recur, as "Weboptionen" does in three categories, and identify an entry only
    // together with its category.
    static const std::vector<TKategorieDef> k{
        {QStringLiteral("Verwalten"), {"mein Club", "Mannschaften", "Liga und Klasse"}},
        {QStringLiteral("ToDo"), {"Termine", "Spielplan", "Kalenderoptionen"}},
        {QStringLiteral("Adressen"), {"Anschrift", "Spielerdaten", "Adressoptionen"}},
        {QStringLiteral("Mannschaftskegeln"),
         {"Spieldaten", "Mannschaftsdaten", "Spielbericht", "Spielergebnis", "Wettkampfoptionen", "Weboptionen"}},
        {QStringLiteral("Einzelkegeln"),
         {"Wettkampfdaten", "Starterliste", "Bahnbelegung", "Mannschaften", "Mannschaftsliste",
          "Ergebnistafel", "Wettkampfoptionen", "Weboptionen"}},
        {QStringLiteral("Training"),
         {"Trainingsdaten", "Starterliste", "Bahnbelegung", "Ergebnisse", "Trainingsoptionen", "Trainingsprogramme"}},
        {QStringLiteral("Bahnbelegung"), {"Belegungsplan", "Belegungsliste", "Kalenderoptionen"}},
        {QStringLiteral("Bahnanlage"), {"Bahndaten"}},
        {QStringLiteral("Web"),
         {"Website live", "Varnix Liveticker", "Spielbericht im Web", "Ergebnisdienst", "Weboptionen"}},
    };
    return k;
}

// Derived from the standard list instead of being written out twice, so the two differ only by the
// removals made below.
const std::vector<TKategorieDef> &AdministratorKategorien()
{
    // The lambda runs once, on the first call, which lets the finished list be const although it
    // is built by editing.
    static const std::vector<TKategorieDef> k = [] {
        // A real copy is needed: the standard list is const and shared, and the removals must not
        // show up in it.
        std::vector<TKategorieDef> a = StandardKategorien();
        // Taken by non-const reference so that removeAll changes the element in the vector and not
        // a temporary copy.
        for (TKategorieDef &d : a) {
            // Leaves five of the six training entries. removeAll does nothing when the text is not
            // found, so a changed spelling in StandardKategorien would silently keep the entry in
            // the administrator's list.
            if (d.Name == QLatin1String("Training"))
                d.Eintraege.removeAll(QStringLiteral("Trainingsoptionen"));
            // Only the ticker entry goes; the other four web entries, "Weboptionen" among them,
            // stay in their order.
            if (d.Name == QLatin1String("Web"))
                d.Eintraege.removeAll(QStringLiteral("Varnix Liveticker"));
        }
        return a;
    }();
    return k;
}

// Bahnbelegung is a category but has no bit here, so its lookup in this list gives -1; a caller
// must handle that before using the index as a bit number.
const QStringList &RechteKategorien()
{
    // The index is the bit number and must stay fixed. Because Bahnbelegung is left out,
    // Bahnanlage is at 6 and Web at 7, one lower than in StandardKategorien, so indexes of the two
    // lists cannot be interchanged.
    static const QStringList k{"Verwalten", "ToDo", "Adressen", "Mannschaftskegeln",
                               "Einzelkegeln", "Training", "Bahnanlage", "Web"};
    return k;
}

// Translates through two parallel lists, as the keys cannot be formed by putting "Kat" before the
// name: "Mannschaftskegeln" is at index 3 and gives "KatMannschkegeln".
QString KategorieMaskenschluessel(const QString &kategorie)
{
    // Unlike RechteKategorien, this list includes Bahnbelegung, so its index is no rights bit.
    static const QStringList namen{"Verwalten", "ToDo", "Adressen", "Mannschaftskegeln", "Einzelkegeln",
                                   "Training", "Bahnbelegung", "Bahnanlage", "Web"};
    // Must have the same length and order as the names above. A missing key would pair later
    // categories with the wrong mask and make the last one read past the end.
    static const QStringList schluessel{"KatVerwalten", "KatToDo", "KatAdressen", "KatMannschkegeln",
                                        "KatEinzelkegeln", "KatTraining", "KatBahnbelegung",
                                        "KatBahnanlage", "KatWeb"};
    // indexOf compares case-sensitively and gives -1 for a name it does not find.
    const int i = namen.indexOf(kategorie);
    // The test for a negative index has to come before the access, since -1 is no valid list
    // position; an unknown category thus ends in an empty string.
    return i < 0 ? QString() : schluessel[i];
}
