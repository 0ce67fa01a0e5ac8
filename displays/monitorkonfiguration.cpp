/*
 * Moves the monitor settings between the program-wide variables, the settings file and the monitor
 * PCs. A TMonitorWerte carries them as typed; texts become numbers only when they are taken over
 * or written to Monitor.inf. For a monitor the file is first written locally, then copied to its
 * folder, and only then is the reload command sent. MonitorOkVerteilen runs the whole path after
 * "Ok": store, ask what to load, then serve lane by lane. Text and picture pages take a shorter
 * path through seiteAnzeigen.
 */
#include "displays/monitorkonfiguration.h"
#include "foundation/dateischreiben.h"

#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorbefehle.h"
#include "displays/varlink.h"
#include "displays/werbelisten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahneinstellungen.h"
#include "platform/rtf/rtfschreiber.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Maps the font index to its program-wide variable. The index is not checked and must be 0 to 5;
// the key stems and default tables below use the same order.
TFontDef *schriftVariable(int i)
{
    static TFontDef *const v[] = {&FontMannschaft, &FontSpieler, &FontBahn, &FontStatus, &FontBezeichnung, &FontErgebnis};
    return v[i];
}

// Key stems of the settings file and of Monitor.inf.
const char *const einstellungsStamm[] = {"FontMannschaft", "FontSpieler", "FontBahn", "FontStatus", "FontBezeichnung", "FontErgebnis"};
// Differs from the settings file in the fifth stem, "FontBez", so the two tables cannot be merged.
const char *const infStamm[] = {"FontMannschaft", "FontSpieler", "FontBahn", "FontStatus", "FontBez", "FontErgebnis"};

constexpr int standardGroesse[] = {68, 68, 68, 68, 60, 80};
constexpr qint32 standardFarbe[] = {15400360, 12375810, 16763025, 4227327, 16777215, 0};

// The static lives in a function so that it exists on first use; the returned reference lets
// LadeauswahlFrageSetzen replace it.
LadeauswahlFrage &frage()
{
    static LadeauswahlFrage f;
    return f;
}

void senden(int n, const QString &text) { VarlinkAuftragSenden(nullptr, static_cast<quint32>(n), text); }

// The range test must come first, as it guards the array access for lanes outside 1 to 16.
bool inBetrieb(int n) { return n >= 1 && n <= 16 && MonitorBereitJeBahn[n]; }

} // namespace

TMonitorWerte MonitorWerteLesen()
{
    TMonitorWerte w;
    w.MonitorStatus = MonitorStatus;
    w.VideoMax = MonitorVideoMax;
    w.ErgebnisOn = MonitorErgebnisOn;
    w.Ergebnistafel = MonitorErgebnistafel;
    w.Wurftafel = MonitorWurftafel;
    w.Wechsel = MonitorWechsel;
    w.Spielerinfo = MonitorSpielerinfo;
    w.Wechselzeit1 = QString::number(MonitorWechselzeit1);
    w.Wechselzeit2 = QString::number(MonitorWechselzeit2);
    w.WerbungOn = MonitorWerbungOn;
    w.Werbung = ::Werbung;
    for (int i = 0; i < 6; ++i) {
        const TFontDef &f = *schriftVariable(i);
        w.Schriften[static_cast<std::size_t>(i)] = {f.Name, QString::number(f.Groesse), f.Farbe};
    }
    // The words are stored from 1 to 21 in the program-wide array but from 0 to 20 in the record.
    for (int i = 0; i < 21; ++i)
        w.Woerter[static_cast<std::size_t>(i)] = MonitorWoerter[i + 1];
    return w;
}

// Changes only the fonts of the given record; nothing is stored until the record is taken over.
void MonitorSchriftenStandard(TMonitorWerte &w)
{
    for (int i = 0; i < 6; ++i)
        w.Schriften[static_cast<std::size_t>(i)] = {QStringLiteral("Arial"), QString::number(standardGroesse[i]),
                                                    standardFarbe[i]};
}

int MonitorWechselzeit(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Zero is accepted, while "abc", "-1" or "70000" give 30. The upper limit lets callers cast
    // the result to 16 bits without loss.
    return ok && n >= 0 && n <= 65535 ? n : 30;
}

// Takes any positive whole number without an upper limit. Empty text, zero, negative numbers and
// non-numbers give the fallback, which depends on the font.
int MonitorSchriftgroesse(int schrift, const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && n > 0)
        return n;
    return schrift <= SchriftStatus ? 68 : 80;
}

// With mitWerbung false the program-wide advert list and switch stay as they are, because the
// edited ones belong to a competition or a team.
void MonitorWerteUebernehmen(const TMonitorWerte &w, bool mitWerbung)
{
    MonitorStatus = w.MonitorStatus;
    MonitorVideoMax = w.VideoMax;
    MonitorErgebnisOn = w.ErgebnisOn;
    MonitorErgebnistafel = w.Ergebnistafel;
    MonitorWurftafel = w.Wurftafel;
    MonitorWechsel = w.Wechsel;
    MonitorSpielerinfo = w.Spielerinfo;
    MonitorWechselzeit1 = static_cast<u16>(MonitorWechselzeit(w.Wechselzeit1));
    MonitorWechselzeit2 = static_cast<u16>(MonitorWechselzeit(w.Wechselzeit2));
    for (int i = 0; i < 6; ++i) {
        const TMonitorSchriftWert &s = w.Schriften[static_cast<std::size_t>(i)];
        TFontDef &f = *schriftVariable(i);
        f.Name = s.Name;
        f.Groesse = MonitorSchriftgroesse(i, s.Groesse);
        // The result font has no colour of its own in the settings, so its variable keeps the
        // present value. Saving and Monitor.inf leave the colour out in the same way.
        if (i != SchriftErgebnis)
            f.Farbe = s.Farbe;
    }
    for (int i = 0; i < 21; ++i)
        MonitorWoerter[i + 1] = w.Woerter[static_cast<std::size_t>(i)];
    if (mitWerbung) {
        ::Werbung = w.Werbung;
        MonitorWerbungOn = w.WerbungOn;
    }
}

// Hands over only section and key names, no values, so MonitorWerteUebernehmen has to run first.
bool MonitorEinstellungenSpeichern()
{
    QStringList schluessel{QStringLiteral("MonitorStatus"), QStringLiteral("WerbungOn"), QStringLiteral("Werbung"),
                           QStringLiteral("VideoMax"), QStringLiteral("ErgebnisOn"), QStringLiteral("Ergebnistafel"),
                           QStringLiteral("Wurftafel"), QStringLiteral("Wechsel"), QStringLiteral("Wechselzeit1"),
                           QStringLiteral("Wechselzeit2"), QStringLiteral("Spielerinfo")};
    for (int i = 0; i < 6; ++i) {
        const QString s = QString::fromLatin1(einstellungsStamm[i]);
        schluessel << s + QStringLiteral("Name") << s + QStringLiteral("Size");
        if (i != SchriftErgebnis)
            schluessel << s + QStringLiteral("Color");
    }
    return EinstellungenSchreiben({{QStringLiteral("Monitor"), schluessel},
                                   {QStringLiteral("International"), {QStringLiteral("Monitorwoerter")}}});
}

bool MonitorInfSchreiben(const QString &pfad, const TMonitorWerte &w, QString *fehler)
{
    IniFile ini(pfad);
    const QString m = QStringLiteral("Monitor");
    ini.writeBool(m, QStringLiteral("VideoMax"), false);   // the monitor PC plays videos in its frame
    ini.writeBool(m, QStringLiteral("WerbungOn"), w.WerbungOn);
    ini.writeBool(m, QStringLiteral("ErgebnisOn"), w.ErgebnisOn);
    ini.writeBool(m, QStringLiteral("Ergebnistafel"), w.Ergebnistafel);
    ini.writeBool(m, QStringLiteral("Wurftafel"), w.Wurftafel);
    ini.writeBool(m, QStringLiteral("Wechsel"), w.Wechsel);
    ini.writeInt(m, QStringLiteral("Wechselzeit1"), MonitorWechselzeit(w.Wechselzeit1));
    ini.writeInt(m, QStringLiteral("Wechselzeit2"), MonitorWechselzeit(w.Wechselzeit2));
    ini.writeBool(m, QStringLiteral("Spielerinfo"), w.Spielerinfo);
    for (int i = 0; i < 6; ++i) {
        const TMonitorSchriftWert &s = w.Schriften[static_cast<std::size_t>(i)];
        const QString stamm = QString::fromLatin1(infStamm[i]);
        ini.writeString(m, stamm + QStringLiteral("Name"), s.Name);
        ini.writeInt(m, stamm + QStringLiteral("Size"), MonitorSchriftgroesse(i, s.Groesse));
        if (i != SchriftErgebnis)
            ini.writeInt(m, stamm + QStringLiteral("Color"), s.Farbe);
    }
    // These four colours are not part of the record; they come from the program-wide variables
    // even when `w` holds unsaved edits.
    ini.writeInt(m, QStringLiteral("ColorTafel"), MonitorColorTafel);
    ini.writeInt(m, QStringLiteral("ColorWert1"), MonitorColorWert1);
    ini.writeInt(m, QStringLiteral("ColorWert2"), MonitorColorWert2);
    ini.writeInt(m, QStringLiteral("ColorWert3"), MonitorColorWert3);
    for (int i = 0; i < 21; ++i)
        ini.writeString(QStringLiteral("International"), QString::fromLatin1(MonitorWortSchluessel[static_cast<std::size_t>(i)]),
                        w.Woerter[static_cast<std::size_t>(i)]);
    // `fehler` may be nullptr; the caller then learns of the failure only from the result.
    if (!ini.saveAs(pfad)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden !").arg(QDir::toNativeSeparators(pfad));
        return false;
    }
    return true;
}

// One fixed path serves all monitors, so each call of MonitorKonfigurationSenden writes the same
// local file again.
QString MonitorInfLokal()
{
    const QString ordner = !TempDir.isEmpty() ? TempDir : QDir(Datenordner).filePath(QStringLiteral("Temp"));
    return QDir(ordner).filePath(QStringLiteral("Monitor.inf"));
}

// The result tells the caller whether to go on with further lanes. It is false only when the local
// file cannot be written; a monitor that is not ready or a failed copy still gives true.
bool MonitorKonfigurationSenden(int n, const TMonitorWerte &w, int wartenMs, TKopierbericht *bericht)
{
    if (!inBetrieb(n))
        return true;
    const QString lokal = MonitorInfLokal();
    QString fehler;
    if (!MonitorInfSchreiben(lokal, w, &fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    const QString ordner = Monitoradressen().FeldLesen(AnzeigeartMonitor, n, QStringLiteral("VERZEICHNIS"));
    if (!DateiInOrdnerKopieren(lokal, ordner)) {
        // the display PC keeps its file and is not asked to reload it
        TKopierbericht eigener;
        (bericht ? *bericht : eigener).Fehlschlag(QFileInfo(lokal).fileName(), QStringLiteral("Monitor %1").arg(n), ordner);
        return true;
    }
    // The wait lies between copy and reload command; 0 leaves it out. The value is cast to 16 bits
    // and so must not exceed 65535.
    if (wartenMs > 0)
        WartenAktiv(static_cast<quint16>(wartenMs));
    senden(n, Monitorbefehl::Neuladen());
    return true;
}

// With a current competition the range is that of its lanes, else all lanes from 1 to the
// configured number.
void MonitorBahnbereich(int &erste, int &letzte)
{
    if (const TWettkDef *w = AktWettk()) {
        SlotBahnbereich(*w, erste, letzte);
        return;
    }
    erste = 1;
    letzte = BahnEinst.bahnenAnzahl();
}

void MonitorKonfigurationVerteilen(const TMonitorWerte &w, int wartenMs)
{
    int erste = 0, letzte = 0;
    MonitorBahnbereich(erste, letzte);
    // One report collects the failed copies of the whole pass. A failed local write ends the pass,
    // since the next lane would need the same file.
    TKopierbericht bericht;
    for (int n = erste; n <= letzte; ++n)
        if (!MonitorKonfigurationSenden(n, w, wartenMs, &bericht))
            return;
}

bool MonitorWerbedateienKopieren(int n, const QString &liste, bool mitMedien, TKopierbericht *bericht)
{
    // A monitor without a folder is left before the advert list is loaded.
    const QString ordner = Monitoradressen().FeldLesen(AnzeigeartMonitor, n, QStringLiteral("VERZEICHNIS"));
    if (ordner.trimmed().isEmpty())
        return false;
    return WerbedateienKopieren(ordner, Werbelisten().Laden(WerbeartMonitor, liste), WerbepfadMonitor, mitMedien, bericht,
                                QStringLiteral("Monitor %1").arg(n));
}

namespace {

// Reads the bit mask MonitorAktiv, in which lane n has bit n - 1: lane 3 is tested with the value
// 4. inBetrieb asks a different variable, so the two checks need not agree.
bool bereit(int n) { return n >= 1 && n <= 16 && ((MonitorAktiv >> (n - 1)) & 1u); }

QString monitorDaten(int n)
{
    return DatenordnerAnlegen(Monitoradressen().FeldLesen(AnzeigeartMonitor, n, QStringLiteral("VERZEICHNIS")));
}

// Only blank input is replaced: "" gives "20" and " 15 " gives "15", while other text goes out
// trimmed but unchecked.
QString sekundenText(const QString &s) { return s.trimmed().isEmpty() ? QStringLiteral("20") : s.trimmed(); }

} // namespace

namespace {

// The ready monitors of MonitorBahnbereich: `schreiben` puts the page into the monitor's
// "Daten" folder, then `befehl` goes out. The first failure ends the pass.
QList<int> seiteAnzeigen(const std::function<bool(const QString &daten)> &schreiben, const QString &befehl)
{
    // Collects the lanes served, also when the pass ends early. With lanes 1 to 4, lane 2 not
    // ready and writing failing at lane 3, the result holds only lane 1.
    QList<int> bedient;
    int erste = 0, letzte = 0;
    MonitorBahnbereich(erste, letzte);
    for (int n = erste; n <= letzte; ++n) {
        if (!bereit(n))
            continue;
        const QString daten = monitorDaten(n);
        if (daten.isEmpty() || !schreiben(daten))
            break;
        // Must follow the writing, as the command makes the monitor show the file just placed in
        // its folder.
        senden(n, befehl);
        bedient << n;
    }
    return bedient;
}

} // namespace

QList<int> MonitorTextAnzeigen(const QTextDocument &text, const QString &sekunden)
{
    // The lambda may capture by reference because seiteAnzeigen calls it only before returning.
    return seiteAnzeigen(
        [&](const QString &daten) {
            return RtfDateiSchreiben(text, QDir(daten).filePath(QStringLiteral("Werbung_Text.rtf")));
        },
        Monitorbefehl::Textwerbung(sekundenText(sekunden)));
}

QList<int> MonitorBildAnzeigen(const QImage &bild, const QString &sekunden)
{
    return seiteAnzeigen(
        [&](const QString &daten) {
            const QString ziel = QDir(daten).filePath(QStringLiteral("Werbung_Bild.jpg"));
            if (BildSchreiben(bild, ziel, "JPG"))
                return true;
            // The message appears once at most, since the false returned here ends the pass.
            HinweisZeigen(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden !").arg(QDir::toNativeSeparators(ziel)));
            return false;
        },
        Monitorbefehl::Bildwerbung(sekundenText(sekunden)));
}

bool LadeauswahlFragen(TLadeauswahl &auswahl)
{
    // A question that has been set replaces the dialog completely and gets the same record to read
    // and change.
    if (frage())
        return frage()(auswahl);
    // A missing dialog counts as "cancel", so callers distribute nothing.
    if (!HinweisWerbung)
        return false;
    HinweisWerbung->CBWerbung->setChecked(auswahl.Werbedateien);
    HinweisWerbung->CBKonfiguration->setChecked(auswahl.Konfiguration);
    HinweisWerbung->CBKonfiguration->setEnabled(auswahl.KonfigurationAenderbar);
    const bool ok = ModalZeigen(HinweisWerbung) == mrOk;
    // The ticks are written back even after "cancel"; callers must look at the result before using
    // them.
    auswahl.Werbedateien = HinweisWerbung->CBWerbung->isChecked();
    auswahl.Konfiguration = HinweisWerbung->CBKonfiguration->isChecked();
    // The dialog object is kept and used again, so a box locked for this question is released
    // afterwards.
    HinweisWerbung->CBKonfiguration->setEnabled(true);
    return ok;
}

// Returns the previous question so that the caller can put it back; setting an empty function
// brings the dialog back.
LadeauswahlFrage LadeauswahlFrageSetzen(LadeauswahlFrage f)
{
    LadeauswahlFrage alt = frage();
    frage() = std::move(f);
    return alt;
}

// Stores first and distributes afterwards, so cancelling the question leaves the new settings in
// force and only keeps them from the monitors.
void MonitorOkVerteilen(const TMonitorWerte &w, int wartenMs, TAnzeigeDef *team)
{
    TWettkDef *slot = AktWettk();
    // The program-wide advert values change only when neither a competition nor a team is being
    // edited.
    MonitorWerteUebernehmen(w, slot == nullptr && !team);
    if (team) {
        // the team's list and switch in place of the competition's or the program's
        team->Werbetext = w.Werbung;
        team->Werbung = w.WerbungOn ? 1 : 0;
    }
    if (slot) {
        // With an empty list name the competition keeps its list, its advert switch and its result
        // switch.
        if (!team && !w.Werbung.isEmpty()) {
            slot->Monitoranzeige.Werbetext = w.Werbung;
            slot->Monitoranzeige.Werbung = w.WerbungOn ? 1 : 0;
            slot->Monitoranzeige.ErgebnisOn = w.ErgebnisOn ? 1 : 0;
        }
    } else {
        // Only without a current competition is the settings file written; with one, the new
        // values stay in the program-wide variables.
        MonitorEinstellungenSpeichern();
    }
    TMonitoradressen &buch = Monitoradressen();
    if (slot && slot->MonitorAktiv) {
        TLadeauswahl auswahl;
        if (!LadeauswahlFragen(auswahl))
            return;
        int erste = 0, letzte = 0;
        SlotBahnbereich(*slot, erste, letzte);
        TKopierbericht bericht;
        for (int i = erste; i <= letzte; ++i) {
            // Leaves out lanes that another competition holds in a state above 1, and lanes
            // without an address entry. A lane of another competition in state 0 or 1 is still
            // served.
            if ((Bahnen[i].Wettk != AktWettkNr && Bahnen[i].Zustand > 1) || !buch.EintragVorhanden(AnzeigeartMonitor, i))
                continue;
            if (auswahl.Werbedateien)
                MonitorWerbedateienKopieren(i, slot->Monitoranzeige.Werbetext, true, &bericht);
            // The advert switch goes out whatever was ticked in the question, and after the files
            // have been copied.
            senden(i, Monitorbefehl::Werbung(slot->Monitoranzeige.Werbung != 0));
            if (auswahl.Konfiguration && !MonitorKonfigurationSenden(i, w, wartenMs, &bericht))
                return;
        }
    } else if (!slot && MonitorAktiv != 0) {
        TLadeauswahl auswahl;
        if (!LadeauswahlFragen(auswahl))
            return;
        TKopierbericht bericht;
        // Without a competition all configured lanes with an address entry are served, using the
        // program-wide advert list; no advert switch is sent here.
        for (int i = 1; i <= BahnEinst.bahnenAnzahl(); ++i) {
            if (!buch.EintragVorhanden(AnzeigeartMonitor, i))
                continue;
            if (auswahl.Werbedateien)
                MonitorWerbedateienKopieren(i, ::Werbung, true, &bericht);
            // False means that the local Monitor.inf could not be written, so the remaining lanes
            // get neither adverts nor configuration.
            if (auswahl.Konfiguration && !MonitorKonfigurationSenden(i, w, wartenMs, &bericht))
                return;
        }
    }
}
