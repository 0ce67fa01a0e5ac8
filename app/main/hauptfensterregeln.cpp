/*
 * Works out which menu entries and tool buttons of the main window are enabled or shown, with
 * which captions, and which of them exist in this build. HauptfensterRegeln fills a fresh map from
 * the login, database, slot, child-window and display state, then lets the set in e.Verfuegbar
 * have the last word on what is enabled. VerfuegbareBefehle builds such a set from the installed
 * commands, the menu bar, EigeneBefehle and the menu catalogue. A field that no rule sets stays an
 * empty optional, which differs from false.
 */
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/fensterdispatch.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/menuekatalog.h"

#include <QStringList>

// Upper and lower case do not matter, but blanks around the name do. The navigation uses the same
// test for the club data.
bool IstAdministrator(const QString &benutzer)
{
    return benutzer.toUpper() == QLatin1String("ADMINISTRATOR");
}

namespace {

// The map's operator[] creates a missing entry, and each helper sets one field only, so state and
// caption can be set in any order without disturbing each other.
void aktiv(THauptfensterStand &s, const char *name, bool an) { s[QString::fromLatin1(name)].Aktiv = an; }
void sichtbar(THauptfensterStand &s, const char *name, bool an) { s[QString::fromLatin1(name)].Sichtbar = an; }
void text(THauptfensterStand &s, const char *name, const QString &t) { s[QString::fromLatin1(name)].Text = t; }

// Carries an enabled state over from the previous refresh. If there is none, nothing is created
// here and the entry stays without a rule; the availability pass at the end then decides, if it
// runs.
void behalten(THauptfensterStand &s, const THauptfensterStand &vorher, const char *name)
{
    const auto it = vorher.find(QString::fromLatin1(name));
    if (it != vorher.end() && it->second.Aktiv)
        s[QString::fromLatin1(name)].Aktiv = *it->second.Aktiv;
}

} // namespace

THauptfensterStand HauptfensterRegeln(const THauptfensterEingabe &e, const THauptfensterStand &vorher)
{
    THauptfensterStand s;
    const bool L = e.Angemeldet;
    // Includes the login, so rules that use D need not test L again.
    const bool D = L && e.DbVerbunden;
    const bool A = IstAdministrator(e.Benutzer);
    const int N = e.OffeneSlots;
    // Holds a single kind bit or 0, which is why the rules below compare it with == and do not
    // mask it.
    const quint16 K = e.AktivesFenster;
    const bool S = e.SlotAktuell;

    aktiv(s, "MSchliessen", K != 0);
    aktiv(s, "MMaximieren", K != 0);
    aktiv(s, "MBtnBearbeiten", K != 0 && K != faBahnen);
    aktiv(s, "MBtnAktuell", K != 0 && K != faBahnen);
    for (const char *n : {"MBtnWettkampf", "MBtnAnzeige", "MBtnBahnen", "MBtnAdressen", "MBtnAnsicht"})
        aktiv(s, n, D);
    aktiv(s, "MBtnErgebnisse", D && N > 0);
    aktiv(s, "MBtnExtras", L);
    aktiv(s, "MBtnDatenliste", e.ListeHatTabelle);

    // There are six slots: with five open one more fits, with six these entries go off.
    for (const char *n : {"MSpielNeu", "MWettkNeu", "MLaden", "MUebernehmen", "MWettkImport", "MMainSpielNeu",
                          "MMainWettkNeu", "MMainLaden", "MMainUebernehmen", "MMainWettkImport"})
        aktiv(s, n, D && N < 6);
    sichtbar(s, "MLinieEintrag", N > 0);
    aktiv(s, "MAnzeigeWettk", N > 0);
    aktiv(s, "MAnzeigeErgebnistafel", N > 0);
    aktiv(s, "MBahnenAnzeigen", e.BahnAktiv);
    aktiv(s, "MKorrektur", e.BahnAktiv);
    aktiv(s, "BtnBahnen", e.BahnAktiv);

    aktiv(s, "MMannschanz", e.MannschAnzeige);
    aktiv(s, "MNamenanz", e.NamenAnzeige);
    aktiv(s, "MGrossanz", e.GrossAnzeige);
    aktiv(s, "MMonitoranz", e.MonitorAnzeige);
    aktiv(s, "MInfoanz", e.InfoAnzeige);

    // display switch entries
    const TAnzeigeStand &a = e.Anzeige;
    const QString &ein = e.TextEinschalten;
    const QString &aus = e.TextAusschalten;
    // With a current slot the caption names what a click will do, so a display that is on offers
    // switching off. Each display's update entry is enabled only while that display is on.
    if (S) {
        aktiv(s, "MMannschanzEinschalten", true);
        text(s, "MMannschanzEinschalten", a.Mannschanz ? aus : ein);
        aktiv(s, "MMannschanzUpdate", a.Mannschanz);
        aktiv(s, "MNamenanzEinschalten", true);
        text(s, "MNamenanzEinschalten", a.Namenanz ? aus : ein);
        aktiv(s, "MNamenanzUpdate", a.Namenanz);
        // Without assigned screens the large display cannot be switched at all. While it is on it
        // can always be switched off; while it is off it needs a free screen. With screens
        // assigned, Grossanz false and GrossanzFrei false, the entry reads "Einschalten" by
        // default and is disabled.
        if (a.GrossanzSchirme) {
            if (a.Grossanz) {
                text(s, "MGrossanzEinschalten", aus);
                aktiv(s, "MGrossanzEinschalten", true);
            } else {
                text(s, "MGrossanzEinschalten", ein);
                aktiv(s, "MGrossanzEinschalten", a.GrossanzFrei);
            }
            aktiv(s, "MGrossanzUpdate", a.Grossanz);
        } else {
            text(s, "MGrossanzEinschalten", ein);
            aktiv(s, "MGrossanzEinschalten", false);
            aktiv(s, "MGrossanzUpdate", false);
        }
        aktiv(s, "MMonitorEinschalten", !a.VarlinkStartLaeuft);
        text(s, "MMonitorEinschalten", a.Monitor ? aus : ein);
        aktiv(s, "MMonitorUpdate", a.Monitor);
        aktiv(s, "MInfoEinschalten", !a.VarlinkStartLaeuft);
        text(s, "MInfoEinschalten", a.Info ? aus : ein);
        // the entry switches the current competition: the hint says which and how it stands
        s[QStringLiteral("MInfoEinschalten")].Hinweis = QStringLiteral("Infoanzeige für \u201E%1\u201C ist %2")
                                                            .arg(e.SlotName, a.Info ? QStringLiteral("ein") : QStringLiteral("aus"));
        aktiv(s, "MInfoUpdate", a.Info);
        aktiv(s, "MInternetUpdate", true);
    } else {
        // These three displays belong to a slot. The caption is reset too, so none is left from
        // the slot that was current before.
        for (const char *n : {"MMannschanzEinschalten", "MNamenanzEinschalten", "MGrossanzEinschalten"}) {
            aktiv(s, n, false);
            text(s, n, ein);
        }
        for (const char *n : {"MMannschanzUpdate", "MNamenanzUpdate", "MGrossanzUpdate", "MMonitorUpdate",
                              "MInfoUpdate", "MInternetUpdate"})
            aktiv(s, n, false);
        // Monitors and info displays can also run without a slot, so their captions come from the
        // separate marks for that case.
        aktiv(s, "MMonitorEinschalten", !a.VarlinkStartLaeuft);
        text(s, "MMonitorEinschalten", a.MonitorOhneSlot ? aus : ein);
        aktiv(s, "MInfoEinschalten", true);
        text(s, "MInfoEinschalten", a.InfoOhneSlot ? aus : ein);
        s[QStringLiteral("MInfoEinschalten")].Hinweis =
            a.InfoOhneSlot ? QStringLiteral("Infoanzeige ist ein; ein Wettkampf mit Displays unter \u201ESteuerung...\u201C kommt bei seinem Start dazu")
                           : QStringLiteral("Infoanzeige ist aus");
    }
    aktiv(s, "MMonitorService", a.VarlinkFenster);
    aktiv(s, "MInfoService", a.VarlinkFenster);

    aktiv(s, "MLigaweb", true);
    for (const char *n : {"MOptionen", "MExtrasDatenbank", "MSetupDatenbank", "MMainDatenbank"})
        aktiv(s, n, L && A);
    for (const char *n : {"MAnpassen", "MStammdaten", "MAnmeldedaten", "MInternational"})
        aktiv(s, n, D && A);
    aktiv(s, "MService", L);
    aktiv(s, "MSpaltenBearbeiten", A);
    // Login entries are usable only while no child window is active.
    for (const char *n : {"MAnmelden", "MSetupAnmelden", "MMainAnmelden", "BtnLogin"})
        aktiv(s, n, K == 0);
    // The two height limits overlap: at a height of 300, with a child active and a user logged in,
    // both entries are enabled.
    aktiv(s, "MFormularOeffnen", e.Fensterhoehe < 600 && K != 0);
    aktiv(s, "MFormularSchliessen", L && e.Fensterhoehe > 20);

    if (e.ListeHatTabelle) {
        aktiv(s, "MListeSuchen", e.ListeHatZeilen);
        // A filter can hide every row. The entry must stay usable then, or the filter could not be
        // lifted again.
        aktiv(s, "MListeFiltern", e.ListeHatZeilen || e.FilterMarkiert);
    }
    text(s, "MListeFiltern", e.FilterMarkiert ? e.TextFilterAufheben : e.TextFiltern);
    s[QStringLiteral("MListeFiltern")].Bild = e.FilterMarkiert ? 1 : 0;

    bool programm = false;
    for (int i = 0; i < 3; ++i) {
        // Entry names count from 1, the array from 0: index 0 fills "MProgramm1". An empty name
        // hides the entry, and the separator NProgramme shows as soon as one name is set.
        const QString name = QStringLiteral("MProgramm%1").arg(i + 1);
        const bool da = !e.ProgrammNamen[static_cast<size_t>(i)].isEmpty();
        s[name].Sichtbar = da;
        s[name].Text = e.ProgrammNamen[static_cast<size_t>(i)];
        programm = programm || da;
    }
    sichtbar(s, "NProgramme", programm);

    for (const char *n : {"MMainAdressen", "MMainMitglieder", "MMainAnpassen"})
        aktiv(s, n, D);
    aktiv(s, "MClublogo", L);
    text(s, "Kontextmenue", L ? QStringLiteral("PopupMain") : QStringLiteral("PopupSetup"));

    // tool buttons
    for (const char *n : {"BtnAdressen", "BtnTermine", "BtnTraining"})
        aktiv(s, n, D);
    aktiv(s, "BtnWettkampfNeu", D && N < 6);
    // Stricter than the menu entries MAnzeigeWettk and MAnzeigeErgebnistafel, which need only an
    // open slot: the buttons act on the current one.
    const bool slotKnoepfe = D && N > 0 && S;
    aktiv(s, "BtnWettkampf", slotKnoepfe);
    aktiv(s, "BtnErgebnisse", slotKnoepfe);
    // Every kind but the single competition passes the first test. A single competition gets the
    // button only when it is scored by teams or pairs.
    aktiv(s, "BtnSpielbericht",
          slotKnoepfe && (e.SlotArt != TWettkArt::Einzelwettbewerb || e.SlotWertung == TWertungsart::Mannschaft ||
                          e.SlotWertung == TWertungsart::Paarkegeln));
    aktiv(s, "BtnSpielerkarte", L && e.KartenleserBereit);

    static const char *const wettk[] = {"BtnWettkStart", "BtnWettkStop", "BtnWettkAbbrechen", "BtnZeitStart",
                                        "BtnZeitStop"};
    static const char *const ausgabe[] = {"BtnDrucker", "BtnVorschau", "BtnFormular", "BtnExport"};
    // Sets all five buttons of wettk from the status. Neu enables start alone; Gestartet enables
    // stop and both time buttons; Gestoppt enables start and abort; Angehalten enables start
    // again.
    const auto nachStatus = [&](TWettkStatus st) {
        aktiv(s, "BtnWettkStart", st == TWettkStatus::Neu || st == TWettkStatus::Gestoppt || st == TWettkStatus::Angehalten);
        aktiv(s, "BtnWettkStop", st == TWettkStatus::Gestartet);
        aktiv(s, "BtnWettkAbbrechen", st == TWettkStatus::Gestoppt);
        aktiv(s, "BtnZeitStart", st == TWettkStatus::Gestartet);
        aktiv(s, "BtnZeitStop", st == TWettkStatus::Gestartet);
    };
    // While one of these windows is active without a current slot, all nine buttons keep their
    // previous state.
    if (K == faSpieldaten || K == faWettkampfdaten) {
        if (S) {
            nachStatus(e.SlotStatus);
            for (const char *n : ausgabe)
                aktiv(s, n, D);
        } else {
            for (const char *n : wettk)
                behalten(s, vorher, n);
            for (const char *n : ausgabe)
                behalten(s, vorher, n);
        }
    } else if (K == faBahnen || K == faTraining) {
        // the operator watches the lanes, or the training window, while he starts, stops and
        // ends the current slot
        if (S)
            nachStatus(e.SlotStatus);
        else
            for (const char *n : wettk)
                aktiv(s, n, false);
        for (const char *n : ausgabe)
            aktiv(s, n, false);
    } else if (K == faSpielbericht) {
        for (const char *n : wettk)
            aktiv(s, n, false);
        for (const char *n : ausgabe)
            aktiv(s, n, D);
    } else if (K == faMannschaftsbericht) {
        // This window leaves the competition buttons as they were; only the output buttons follow
        // the database state.
        for (const char *n : wettk)
            behalten(s, vorher, n);
        for (const char *n : ausgabe)
            aktiv(s, n, D);
    } else {
        // Any other child window, or none, switches all nine buttons off.
        for (const char *n : wettk)
            aktiv(s, n, false);
        for (const char *n : ausgabe)
            aktiv(s, n, false);
    }
    aktiv(s, "BtnNeu", K != 0);
    aktiv(s, "BtnSchliessen", K != 0);
    aktiv(s, "BtnNotizblock", L);

    // Must run after all rules, because it overrides them for entries that are not in the set.
    // Without a set it is skipped and entries without a rule stay unset.
    if (e.Verfuegbar) {
        const QSet<QString> &da = *e.Verfuegbar;
        auto pruefen = [&](const QString &name) {
            if (name.startsWith(QLatin1Char('N')) || name.startsWith(QLatin1String("MBtnSplitter")))
                return;   // separators
            // Creates the entry if no rule did. The test below asks whether the optional holds a
            // value, not whether it is true, so a false set by a rule stays false for an available
            // command.
            TEintragStand &st = s[name];
            if (!da.contains(name))
                st.Aktiv = false;
            else if (!st.Aktiv)
                st.Aktiv = true;   // not governed by a rule: usable while its command is there
        };
        // Slot entries are left out, since they are not commands and a set without them would
        // disable them all.
        for (const TMenueDef &m : Menues())
            for (const TMenueEintragDef &d : m.Eintraege)
                if (!QByteArray(d.Name).startsWith("MEintrag"))
                    pruefen(QString::fromLatin1(d.Name));
        for (const TMenueEintragDef &d : Werkzeugschalter())
            pruefen(QString::fromLatin1(d.Name));
        for (const TMenueleisteDef &d : Menueleiste())
            if (*d.Popup)
                pruefen(QString::fromLatin1(d.Name));
    }
    return s;
}

// Each step only adds names, and the last one looks up what the earlier ones put in, so it has to
// stay last.
QSet<QString> VerfuegbareBefehle(const QStringList &installiert, quint16 kindarten)
{
    QSet<QString> da(installiert.begin(), installiert.end());
    for (const TMenueleisteDef &d : Menueleiste())
        if (*d.Popup)
            da.insert(QString::fromLatin1(d.Name));
    // One common bit is enough. If kindarten holds only faSpieldaten, MAnzeigeWettk gets in
    // through this loop but MWettkNeu does not, as it needs faWettkampfdaten.
    for (const TEigenerBefehl &b : EigeneBefehle())
        if (b.Kindarten == 0 || (b.Kindarten & kindarten) != 0)
            da.insert(QString::fromLatin1(b.Name));
    // entries that open a submenu, and copies whose original is there
    for (const TMenueDef &m : Menues())
        for (const TMenueEintragDef &e : m.Eintraege) {
            const QString name = QString::fromLatin1(e.Name);
            // The set grows during the walk, so a copy whose original gets in only through this
            // loop must come after it in the menu tables.
            if (Untermenue(name) || (e.Befehl && da.contains(BefehlVon(e))))
                da.insert(name);
        }
    return da;
}
