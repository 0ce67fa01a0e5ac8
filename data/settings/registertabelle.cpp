// The keys of "Varnix.inf" in the order of the start-up read.
#include "data/settings/ableitungen.h"
#include "data/settings/druckerschluessel.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"

#include "foundation/colors.h"
#include "foundation/records.h"
#include "foundation/state.h"

namespace {

using Ziele = std::vector<EinstZiel>;

// Builds the registry entry by entry: sektion() sets the current section, and each later key call
// appends entries for that section to the caller's vector. The entries keep pointers to the
// variables passed in, so these must live as long as the registry, as program-wide variables do.
// The method called fixes the kind and with it the default field that counts; the variable's type
// fixes the width.
class Aufbau {
public:
    explicit Aufbau(std::vector<EinstellungsEintrag> &r) : m_r(r) {}

    // The name stays in force until the next call. A section may be opened again later, which only
    // places more entries for it further down in the read order.
    Aufbau &sektion(const char *s)
    {
        m_sektion = QString::fromLatin1(s);
        return *this;
    }

    // Plain keys.
    void text(const QByteArray &k, QString &v, const char *vorgabe = "") { plain(k, EinstArt::Text, &v, 0, vorgabe); }
    void zeichen(const QByteArray &k, QString &v, const char *vorgabe) { plain(k, EinstArt::Zeichen, &v, 0, vorgabe); }
    void geheim(const QByteArray &k, QString &v, const char *vorgabe = "") { plain(k, EinstArt::Verschleiert, &v, 0, vorgabe); }
    void kennwort(const QByteArray &k, QString &v) { plain(k, EinstArt::Kennwort, &v, 0); }
    // T has to be one of the pointer targets of EinstZiel; a variable of another integer type
    // doesn't compile. The default is held in 64 bits and cut to T's width when zahlSetzen stores
    // it.
    template <typename T>
    void zahl(const QByteArray &k, T &v, std::int64_t vorgabe) { plain(k, EinstArt::Zahl, &v, vorgabe); }
    // The target needn't be a bool. An integer variable gets 0 or 1 as the default but the raw
    // number from the file, so "2" arrives as 2 and is written back as "1".
    template <typename T>
    void flag(const QByteArray &k, T &v, bool vorgabe) { plain(k, EinstArt::Bool, &v, vorgabe ? 1 : 0); }
    // Colours run blue, green, red from the high byte down: 0xFF0000 is pure blue, and 0x2802DB is
    // a strong red (blue 28, green 02, red DB). Values with FF in the top byte are negative in an
    // i32, so 0xFF00000F stands in the file as -16777201.
    void farbe(const QByteArray &k, i32 &v, i32 vorgabe) { plain(k, EinstArt::Farbe, &v, vorgabe); }
    // 2147483647 is 0x7FFFFFFF, so bits 0 to 30 are set: without a key in the file, items 1 to 31
    // are on.
    void maske(const QByteArray &k, i32 &v) { plain(k, EinstArt::Maske, &v, 2147483647); }
    void liste(const QByteArray &k, TGridAnzeigeDef &v, const char *vorgabe) { plain(k, EinstArt::Liste, &v, 0, vorgabe); }
    // HexByte belongs to the number kinds, so a missing key takes Vorgabe.Zahl, the 0 given here.
    // The u8 target matches the low byte that reading keeps.
    void hexbyte(const QByteArray &k, u8 &v) { plain(k, EinstArt::HexByte, &v, 0, "$0000"); }
    void zeit(const QByteArray &k, double &v, double vorgabe, bool jetzt = false)
    {
        // Built by hand because plain() fills the number and text defaults, not Vorgabe.Zeit. With
        // `jetzt` set, `vorgabe` isn't looked at: vorgabeSetzen takes the clock each time the
        // default is needed.
        EinstellungsEintrag e = eintrag(k, EinstArt::Zeit);
        e.Vorgabe.Zeit = vorgabe;
        e.VorgabeJetzt = jetzt;
        EinstZiel z = &v;
        e.Ziel = [z](int) { return Ziele{z}; };
        m_r.push_back(std::move(e));
    }
    // Face and size of a font (and its colour when a colour key is given).
    void schrift(const QByteArray &name, const QByteArray &size, TFontDef &f, const char *face, int groesse)
    {
        text(name, f.Name, face);
        zahl(size, f.Groesse, groesse);
    }

    // A key that fills several variables; the first is written.
    void mehrfach(const QByteArray &k, EinstArt art, Ziele ziele, std::int64_t zahl, const char *text = "")
    {
        // `ziele` is copied into the closure, so the braced list at the call may vanish. A file
        // value or the default goes into all the fields, which brings fields that had drifted
        // apart back in line at the next read, while EintragSchreiben takes its value from the
        // first pointer alone.
        EinstellungsEintrag e = eintrag(k, art);
        e.Vorgabe.Zahl = zahl;
        e.Vorgabe.Text = QString::fromUtf8(text);
        e.Ziel = [ziele](int) { return ziele; };
        m_r.push_back(std::move(e));
    }

    // A key pattern with "%1" for n = von..bis.
    void muster(const QByteArray &k, int von, int bis, EinstArt art, std::int64_t zahl,
                std::function<EinstZiel(int)> ziel, const char *text = "")
    {
        // `ziel` runs at each read or write, not now, so the element of index n is looked up
        // fresh. It gets von to bis inclusive, and the array behind it must cover that range. With
        // bis below von, istMuster() would be false and the entry would count as a plain key.
        EinstellungsEintrag e = eintrag(k, art);
        e.Von = von;
        e.Bis = bis;
        e.Vorgabe.Zahl = zahl;
        e.Vorgabe.Text = QString::fromUtf8(text);
        e.Ziel = [ziel](int n) { return Ziele{ziel(n)}; };
        m_r.push_back(std::move(e));
    }

    // Marks the last key as written by its dialog only.
    void nurSchreiben() { m_r.back().BeimStartLesen = false; }

private:
    EinstellungsEintrag eintrag(const QByteArray &k, EinstArt art) const
    {
        EinstellungsEintrag e;
        e.Sektion = m_sektion;
        e.Schluessel = QString::fromLatin1(k);
        e.Art = art;
        return e;
    }
    // Fills the number and the text default together; vorgabeSetzen picks one of them by Art, so
    // the other has no effect.
    void plain(const QByteArray &k, EinstArt art, EinstZiel z, std::int64_t zahl, const char *text = "")
    {
        EinstellungsEintrag e = eintrag(k, art);
        e.Vorgabe.Zahl = zahl;
        e.Vorgabe.Text = QString::fromUtf8(text);
        e.Ziel = [z](int) { return Ziele{z}; };
        m_r.push_back(std::move(e));
    }

    std::vector<EinstellungsEintrag> &m_r;
    QString m_sektion;
};

constexpr i32 clBtnFace = colors::clBtnFace;

// Large display (Grossanz) and info display (Infoanz) share their layout keys.
void anzeigeLayout(Aufbau &a, const char *p, TAnzeigeDef &d, bool info)
{
    // Joins prefix and key: "Grossanz" and "Werbung" become "GrossanzWerbung". This keeps the two
    // displays apart although the keys of both lie in section "Anzeige".
    auto k = [p](const char *rest) { return QByteArray(p) + rest; };
    // The names cross over here: key "WerbungOn" fills the flag d.Werbung, and key "Werbung" fills
    // the text d.Werbetext.
    a.flag(k("WerbungOn"), d.Werbung, false);
    a.text(k("Werbung"), d.Werbetext);
    // Screen index 0 is the primary screen: the large display starts on the second one.
    a.zahl(k("Display"), d.Art, info ? 1 : 2);
    a.flag(k("Wechsel"), d.Wechsel, false);
    a.zahl(k("Intervall"), d.WechselZeit, 30000);
    // The info display gets no entries for these two fields, so neither a read nor a default from
    // the registry touches them in Infoanzeigevorgabe.
    if (!info) {
        a.flag(k("TafelWechsel"), d.TafelWechsel, false);
        a.zahl(k("TafelIntervall"), d.TafelWechselZeit, 30000);
    }
    a.flag(k("ListeWechsel"), d.ListeWechsel, false);
    a.zahl(k("ListeIntervall"), d.ListeWechselZeit, 30000);
    a.zahl(k("Sortierung"), d.Sortierung, 0);
    a.flag(k("Spielbahnen"), d.Spielbahnen, true);
    a.schrift(k("HeaderFontName"), k("HeaderFontSize"), d.Kopf, "Arial", info ? 24 : 12);
    if (info)
        a.schrift(k("SpalteFontName"), k("SpalteFontSize"), d.Spalte, "Arial", 12);
    a.schrift(k("SpielerFontName"), k("SpielerFontSize"), d.Spieler, "Arial", 14);
    a.schrift(k("ErgebnisFontName"), k("ErgebnisFontSize"), d.Ergebnis, "Arial", 18);
    a.schrift(k("TotalFontName"), k("TotalFontSize"), d.Total, "Arial", 28);
    // One key pair fills the header and the cell font of the three list grids.
    a.mehrfach(k("TabFontHeaderName"), EinstArt::Text,
               {&d.Startertafel.KopfSchrift.Name, &d.Spielertafel.KopfSchrift.Name, &d.Mannschaftstafel.KopfSchrift.Name},
               0, "Arial");
    a.mehrfach(k("TabFontHeaderSize"), EinstArt::Zahl,
               {&d.Startertafel.KopfSchrift.Groesse, &d.Spielertafel.KopfSchrift.Groesse,
                &d.Mannschaftstafel.KopfSchrift.Groesse},
               10);
    // Startertafel is listed first, so its fonts are the ones saved. A font changed only in
    // Spielertafel or Mannschaftstafel is replaced by the Startertafel font after the next write
    // and read.
    a.mehrfach(k("TabFontName"), EinstArt::Text,
               {&d.Startertafel.ZellSchrift.Name, &d.Spielertafel.ZellSchrift.Name, &d.Mannschaftstafel.ZellSchrift.Name},
               0, "Arial");
    a.mehrfach(k("TabFontSize"), EinstArt::Zahl,
               {&d.Startertafel.ZellSchrift.Groesse, &d.Spielertafel.ZellSchrift.Groesse,
                &d.Mannschaftstafel.ZellSchrift.Groesse},
               10);
    a.flag(k("Manuell"), d.Manuell, false);
    // One width per column, in order: six for this grid, then nine, fifteen, fifteen and nine for
    // the following ones. vorgabeSetzen converts the text just as a file value is converted, so a
    // default has to follow the file's list form.
    a.liste(k("TabErgtafel"), d.Ergebnistafel, "294,64,68,68,68,70");
    a.liste(k("TabSatztafel"), d.Satztafel, "210,50,55,55,55,55,70,50,50");
    a.liste(k("TabStarter"), d.Startertafel, "70,220,130,180,180,80,70,70,70,70,70,70,70,70,60");
    a.liste(k("TabSpieler"), d.Spielertafel, "70,220,130,180,180,80,70,70,70,70,70,70,70,70,60");
    a.liste(k("TabMannschaft"), d.Mannschaftstafel, "70,220,160,200,86,86,86,86,90");
}

// The order of the calls is the order RegisterLesen works in, so a key that must be read before
// another one has to stand higher up. Section names may repeat, but a key name has to be unique
// within its section, since EinstellungSuchen returns the first match.
std::vector<EinstellungsEintrag> registerAufbauen()
{
    std::vector<EinstellungsEintrag> r;
    Aufbau a(r);

    a.sektion("Allgemein");
    a.zahl("Distributor", Distributor, 0);
    a.flag("ReturnTaste", ReturnTaste, false);
    a.text("VorgabeLand", VorgabeLand);
    a.text("VorgabeBezirk", VorgabeBezirk);
    a.flag("International", International, false);
    a.text("Sprache", Sprache, "Standard");
    a.flag("WurfSichern", WurfSichern, false);
    a.zahl("StellenNummer", StellenNummer, 3);

    a.sektion("Ansicht");
    a.flag("Verschiebbar", Verschiebbar, true);
    a.flag("Hinweise", Hinweise, true);
    a.flag("Statusleiste", Statusleiste, true);
    // "Schalter" is a flag here, a mask in "Anpassen" and also the name of a section; lookups take
    // section and key together, which keeps them apart.
    a.flag("Schalter", Schalter, true);
    a.flag("SchalterUnten", SchalterUnten, false);
    a.zahl("BahnenAnsicht", BahnenAnsicht, 4);
    a.zahl("Spielernamen", Spielernamen, 0);
    a.text("Logo", Logo);
    a.flag("Hintergrund", Hintergrund, true);

    a.sektion("Bahnsteuerung");
    a.text("Sektion", Sektion, "Classic");
    // All 16 lanes get a key regardless of BahnenAnzahl, which is read after this entry. With 4
    // lanes set, SektionBahn[5] to SektionBahn[16] are still filled, with "Classic" where the file
    // has nothing.
    a.muster("SektionBahn%1", 1, 16, EinstArt::Text, 0, [](int n) { return EinstZiel(&SektionBahn[n]); }, "Classic");
    a.zahl("BahnenAnzahl", BahnenAnzahl, 4);
    a.zahl("PcVerbund", PcVerbund, 0);
    a.zahl("PcEinheit", PcEinheit, 1);
    a.flag("AutomBahnw", AutomBahnw, true);
    a.flag("WurfzeitBahn", WurfzeitBahn, true);
    a.flag("WurfnrBahn", WurfnrBahn, false);
    a.zahl("TimeoutBahnw", TimeoutBahnw, 10);
    a.zahl("TimeoutSpielende", TimeoutSpielende, 1);
    a.zahl("Steuerung", Steuerung, 0);
    a.flag("WurffehlerBahnw", WurffehlerBahnw, true);
    a.zahl("WurfzeitIntervall", WurfzeitIntervall, 6);
    a.flag("Autotext", Autotext, true);
    a.flag("DrBahndrucker", DrBahndrucker, false);
    a.flag("DrGrafik", DrGrafik, false);
    a.zahl("Kopien", Kopien, 1);
    a.flag("DrStatus", DrStatus, false);
    a.flag("DrEinschalten", DrEinschalten, true);
    a.flag("DrOn", DrOn, true);
    a.flag("DrWurfblatt", DrWurfblatt, false);
    a.flag("DrSingle", DrSingle, false);
    a.flag("DrZentral", DrZentral, false);
    a.flag("DrZweiBahnen", DrZweiBahnen, false);
    a.flag("DrSparmodus", DrSparmodus, false);
    a.flag("DrKopf", DrKopf, false);
    a.flag("DrFuss", DrFuss, false);

    a.sektion("Formulare");
    a.text("Serienbrief", Serienbrief);

    a.sektion("Drucker");
    a.flag("WinDrucker", WinDrucker, false);
    // Two tables feed the same loop, the rows of DruckerSchluessel() first and those of
    // SchnittstellenSchluessel() after them. Each row gives one pattern for the numbers 1 to 4, so
    // its four keys stand together in the read order, and a new row in either table needs no
    // change here.
    for (const auto *liste : {&DruckerSchluessel(), &SchnittstellenSchluessel()})
        for (const TDruckerSchluessel &k : *liste)
            a.muster(k.Muster, 1, 4, DruckerSchluesselArt(k.Art), k.Vorgabe, k.Ziel);

    a.sektion("Anzeige");   // team, name and large display
    a.flag("MannschAnzeige", MannschAnzeige, false);
    a.zahl("MannschAnzeigeDig", MannschAnzeigeDig, 11);
    a.zahl("MannschAnzeigeAnz", MannschAnzeigeAnz, 2);
    a.flag("MaPMannsch", MaPMannsch, false);
    a.zahl("AnzeigeHelligkeit", AnzeigeHelligkeit, 60);
    a.flag("MannschZusch", MannschZusch, false);
    a.flag("MaPErg", MaPErg, false);
    a.flag("MaPErgWechsel", MaPErgWechsel, false);
    a.flag("DifferenzErg", DifferenzErg, false);
    a.zahl("MaWechselIntervall", MaWechselIntervall, 30000);
    a.flag("NamenAnzeige", NamenAnzeige, false);
    a.zahl("NamenAnzeigeDig", NamenAnzeigeDig, 11);
    a.flag("NamenanzWerbungOn", NamenanzWerbungOn, false);
    a.text("NamenanzWerbung", NamenanzWerbung);
    a.flag("NamenOn", NamenOn, false);
    a.zahl("Spielername", Spielername, 0);
    a.flag("NaProbeOn", NaProbeOn, false);
    a.flag("NaSaPOn", NaSaPOn, false);
    a.flag("NaMaNameOn", NaMaNameOn, false);
    a.flag("NaMaErgOn", NaMaErgOn, false);
    a.flag("NaVorWechsel", NaVorWechsel, false);
    a.flag("NaSaPWechsel", NaSaPWechsel, false);
    a.flag("NaMaNameWechsel", NaMaNameWechsel, false);
    a.flag("NaMaErgWechsel", NaMaErgWechsel, false);
    a.flag("MaNameErgWechsel", MaNameErgWechsel, false);
    a.zahl("NaWechselIntervall", NaWechselIntervall, 30000);
    a.flag("GrossAnzeige", GrossAnzeige, false);
    // Appends the layout keys at this point of the read order. The info display gets its own call
    // in the second "Anzeige" block, after "Monitor"; writing "Anzeige" as a whole covers both
    // displays.
    anzeigeLayout(a, "Grossanz", Grossanzeigevorgabe, false);

    a.sektion("Monitor");
    a.flag("MonitorStatus", MonitorStatus, false);
    a.flag("MonitorAnzeige", MonitorAnzeige, false);
    a.text("Version", MonitorVersion);
    a.flag("WerbungOn", MonitorWerbungOn, false);
    a.text("Werbung", Werbung);
    a.flag("VideoMax", MonitorVideoMax, false);
    a.flag("ErgebnisOn", MonitorErgebnisOn, true);
    a.flag("Ergebnistafel", MonitorErgebnistafel, true);
    a.flag("Wurftafel", MonitorWurftafel, false);
    a.flag("Wechsel", MonitorWechsel, false);
    a.zahl("Wechselzeit1", MonitorWechselzeit1, 30);
    a.zahl("Wechselzeit2", MonitorWechselzeit2, 30);
    a.flag("Spielerinfo", MonitorSpielerinfo, false);
    {
        struct M {
            const char *name, *size, *color;
            TFontDef *f;
            int groesse;
            i32 farbe;
        };
        // `f` points to program-wide fonts, so the entries stay valid when this local table is
        // gone, and the key names are copied into the entries. A null colour name stands for a
        // font without a colour key: FontErgebnis gets its face and size from this section, but no
        // colour.
        const M m[] = {
            {"FontMannschaftName", "FontMannschaftSize", "FontMannschaftColor", &FontMannschaft, 68, 0xEAFDA8},
            {"FontSpielerName", "FontSpielerSize", "FontSpielerColor", &FontSpieler, 68, 0xBCD702},
            {"FontBahnName", "FontBahnSize", "FontBahnColor", &FontBahn, 68, 0xFFC891},
            {"FontStatusName", "FontStatusSize", "FontStatusColor", &FontStatus, 68, 0x4080FF},
            {"FontBezeichnungName", "FontBezeichnungSize", "FontBezeichnungColor", &FontBezeichnung, 60, 0xFFFFFF},
            {"FontErgebnisName", "FontErgebnisSize", nullptr, &FontErgebnis, 80, 0},
        };
        for (const M &x : m) {
            a.schrift(x.name, x.size, *x.f, "Arial", x.groesse);
            if (x.color)
                a.farbe(x.color, x.f->Farbe, x.farbe);
        }
    }

    a.sektion("Anzeige");   // info display, points and set display
    a.flag("InfoAnzeige", InfoAnzeige, false);
    a.text("Version", AnzeigeVersion);
    a.flag("InfoanzStatus", InfoanzStatus, false);
    anzeigeLayout(a, "Infoanz", Infoanzeigevorgabe, true);
    a.flag("SaPAnzeige", SaPAnzeige, false);
    a.zahl("SaPAnzeigeDig", SaPAnzeigeDig, 3);
    a.flag("SaPEigene", SaPEigene, false);
    a.flag("SaPWand", SaPWand, false);
    a.flag("Punkteanzeige", Punkteanzeige, false);
    a.flag("Satzanzeige", Satzanzeige, false);

    a.sektion("CanBus");
    a.zahl("CanBusKarte", CanZustand.CanBusKarte, 0);
    a.zahl("CanBusEinheit", CanBusEinheit, 1);
    a.zahl("CanBusTakt", CanZustand.CanBusTakt, 0);
    a.hexbyte("CanBusTakt0", CanZustand.CanBusTakt0);
    a.hexbyte("CanBusTakt1", CanZustand.CanBusTakt1);
    a.zahl("CanSendetimer", CanSendetimer, 10);
    a.zahl("CanEmpfangstimer", CanEmpfangstimer, 50);
    a.zahl("CanSendeart", CanSendeart, 0);
    a.flag("CanTestmodus", CanTestmodus, false);
    a.text("CanInterface", CanZustand.CanInterface, "can0");

    a.sektion("Lan");
    a.flag("TcpBahnOn", TcpBahnOn, false);
    // The address of the element is formed inside the lambda at each call, for n from 1 to 16.
    // Address and port of a lane share the index but are two separate patterns, so all addresses
    // come before all ports in the read order.
    a.muster("TcpBahnAdresse%1", 1, 16, EinstArt::Text, 0, [](int n) { return EinstZiel(&TcpBahnen[n].Adresse); });
    a.muster("TcpBahnPort%1", 1, 16, EinstArt::Zahl, 0, [](int n) { return EinstZiel(&TcpBahnen[n].Port); });

    a.sektion("System");
    a.zahl("Chipkarte", Chipkarte, 0);
    a.zahl("ChipkartePort", ChipkartePort, 0);
    a.text("ChipkarteLeser", ChipkarteLeser);
    a.zahl("iButton", iButton, 0);
    a.zahl("iButtonPort", iButtonPort, 0);
    a.flag("SoundAktiv", SoundAktiv, false);
    a.flag("ClickSoundAktiv", ClickSoundAktiv, false);
    a.flag("TastSoundAktiv", TastSoundAktiv, false);
    a.text("SoundFensterOpen", SoundFensterOpen);
    a.text("SoundFensterClose", SoundFensterClose);
    a.text("SoundHinweis", SoundHinweis);
    a.text("SoundFrage", SoundFrage);
    a.text("SoundDatenbank", SoundDatenbank);
    a.text("SoundDBHinweis", SoundDBHinweis);
    a.text("SoundKalender", SoundKalender);
    // Acts on the entry added last, SoundKalender. Another entry put between the two lines would
    // take over the mark, and SoundKalender would then be read at start and written with the whole
    // section.
    a.nurSchreiben();
    a.flag("TouchAktiv", TouchAktiv, false);
    a.flag("TouchDoppelclick", TouchDoppelclick, false);
    a.zahl("DoppelclickSpeed", DoppelclickSpeed, 0);

    a.sektion("Programme");
    a.muster("Programm%1", 1, 4, EinstArt::Text, 0, [](int n) { return EinstZiel(&Programm[n]); });
    a.muster("ProgrammName%1", 1, 4, EinstArt::Text, 0, [](int n) { return EinstZiel(&ProgrammName[n]); });

    a.sektion("Internet");
    a.flag("InternetVorhanden", InternetVorhanden, true);
    a.text("Updateserver", Updateserver);
    a.text("Aufstellungsserver", Aufstellungsserver);
    a.text("Kundennr", Kundennummer);
    a.zahl("FtpTimeout", FtpEinstellungen.Timeout, 0);
    a.flag("FtpPassiv", FtpEinstellungen.Passiv, false);
    a.flag("FtpOhneTLS", FtpEinstellungen.OhneTls, false);
    a.flag("FtpProxy", FtpEinstellungen.Proxy, false);
    a.zahl("FtpProxyTyp", FtpEinstellungen.ProxyTyp, 0);
    a.text("FtpProxyHost", FtpEinstellungen.ProxyHost);
    a.zahl("FtpProxyPort", FtpEinstellungen.ProxyPort, 0);
    a.text("FtpProxyUser", FtpEinstellungen.ProxyBenutzer);
    // This kind sends reads and writes through KennwortLesen and KennwortSchreibtext, so the text
    // in the file may be a reference instead of the password itself.
    a.kennwort("FtpProxyPasswort", FtpEinstellungen.ProxyPasswort);

    a.sektion("email");
    a.zahl("EmailStandard", EmailStandard, 0);
    a.text("EmailHost", EmailHost);
    a.zahl("EmailPort", EmailPort, 25);
    a.flag("EmailAuthent", EmailAuthent, false);
    a.flag("EmailSSLVerschl", EmailSSLVerschl, false);
    a.text("EmailKontoname", EmailKontoname);
    a.kennwort("EmailKennung", EmailKennung);
    a.flag("EmailSave", EmailSave, false);

    a.sektion("Time");
    a.text("TimeHost", TimeHost);
    a.zahl("TimePort", TimePort, 37);
    a.flag("ZeitUpdateStart", ZeitUpdateStart, false);
    a.flag("ZeitUpdate", ZeitUpdate, false);
    a.zahl("ZeitUpdateInterv", ZeitUpdateInterv, ZeitUpdateIntervMax);
    // Without a stored value the moment of the read counts, as a day count; the 0.0 has no effect
    // because VorgabeJetzt is checked first in vorgabeSetzen. A later save of the section then
    // stores that moment as the value.
    a.zeit("ZeitUpdateValue", ZeitUpdateValue, 0.0, true);

    a.sektion("Telefon");
    a.flag("TapiVerwenden", TapiVerwenden, false);
    a.zahl("TapiPort", TapiPort, 0);
    a.flag("AnrufMelden", AnrufMelden, false);
    a.flag("PCTel", PCTel, false);
    a.zahl("Telefonart", Telefonart, 0);
    a.zahl("Telefonstatus", Telefonstatus, 0);
    a.zahl("PhoneVolume", PhoneVolume, 0);
    a.zahl("PhoneGain", PhoneGain, 0);
    a.text("Modem", TelefonModem);
    a.text("TelLand", TelLand);
    a.text("TelOrt", TelOrt);
    a.text("TelAmt", TelAmt);
    a.text("CallByCall", CallByCall);

    a.sektion("Bluetooth");
    a.flag("BtVerwenden", BtVerwenden, false);

    a.sektion("International");
    // The file may hold a longer word, such as "Heim", of which only "H" is kept; ZeichenProbe
    // below is plain text and keeps its full length.
    a.zeichen("ZeichenHeim", ZeichenHeim, "H");
    a.zeichen("ZeichenGast", ZeichenGast, "G");
    a.text("ZeichenProbe", ZeichenProbe, "PROBE");
    // The pattern has no "%1": its name serves to select the whole group, for example in
    // AuswahlSchreiben, while the key names come from MonitorWortSchluessel. That table's size
    // sets the range, so a word added there gets its key here by itself, provided MonitorWoerter
    // reaches the new highest index.
    a.muster("Monitorwoerter", 1, static_cast<int>(MonitorWortSchluessel.size()), EinstArt::Text, 0,
             [](int n) { return EinstZiel(&MonitorWoerter[n]); });
    // Has to follow the muster() call directly, since r.back() means the entry just added. n
    // starts at 1 and the table at 0, hence n - 1: index 1 gives the first word.
    r.back().NameVon = [](int n) { return QString::fromLatin1(MonitorWortSchluessel[static_cast<std::size_t>(n - 1)]); };

    a.sektion("Server");
    a.text("Server", Server);
    a.text("Protokoll", Protokoll, "Local");
    a.text("Datenbankpfad", Datenbankpfad);
    a.text("DBKonsole", DBKonsole);
    a.text("Bandgeraet", Bandgeraet, "/dev/nst0");

    a.sektion("Sicherheit");
    a.kennwort("AdminPasswort", AdminPasswort);
    a.text("Frage", Frage);
    // Keeps Frage out of the start-up read. Until a dialog reads it through EinstellungenNeuLesen
    // or AuswahlLesen the variable doesn't reflect the file, which is why a whole-section write
    // leaves it out too. The answer below gets the same mark.
    a.nurSchreiben();
    a.geheim("Antwort", SicherheitAntwort);
    a.nurSchreiben();
    // The database server's default administrator password, as delivered.
    a.geheim("ServerPasswort", ServerStandardPasswort, "plumbcrow");

    a.sektion("Fernwartung");
    a.text("FernwartungAdresse", FernwartungAdresse);
    a.kennwort("FernwartungSchluessel", FernwartungSchluessel);

    a.sektion("Adressen");
    a.zahl("StellenAdressnr", StellenAdressnr, 3);
    a.flag("AutoKurzname", AutoKurzname, false);
    a.flag("DruckHistorie", DruckHistorie, false);
    a.flag("BriefHistorie", BriefHistorie, false);
    a.flag("FaxHistorie", FaxHistorie, false);
    a.flag("EmailHistorie", EmailHistorie, false);
    a.flag("TelHistorie", TelHistorie, false);
    a.flag("DruckInhaltHistorie", DruckInhaltHistorie, false);
    a.flag("BriefInhaltHistorie", BriefInhaltHistorie, false);
    a.flag("FaxInhaltHistorie", FaxInhaltHistorie, false);
    a.flag("EmailInhaltHistorie", EmailInhaltHistorie, false);

    a.sektion("Bahnbelegung");
    a.zahl("StellenBelegungsnr", StellenBelegungsnr, 3);
    a.flag("AutoBelegungsname", AutoBelegungsname, false);
    // Time values are fractions of a day: 1.0 / 24.0 is one hour, and half an hour would be 1.0 /
    // 48.0.
    a.zeit("ZeitspanneBelegung", ZeitspanneBelegung, 1.0 / 24.0);
    a.flag("AutoSchalten", AutoSchalten, false);

    a.sektion("Kalender");
    a.zahl("TerminLoeschen", TerminLoeschen, 7);
    a.flag("AufgabeVerstrichen", AufgabeVerstrichen, false);
    a.flag("TerminFolgend", TerminFolgend, true);
    a.text("TerminSound", TerminSound);
    a.zahl("TerminVor", TerminVor, 30);
    a.zahl("TerminNach", TerminNach, 0);
    a.flag("TerminProgrammstart", TerminProgrammstart, true);

    a.sektion("Schalter");
    {
        using A = EinstArt;
        // Two index ranges stand side by side: ComPort%1 and Relais%1 run to 16, the five serial
        // settings below only to 4. An index of the first group must not be carried over to the
        // second, since SchalterComBaud and its neighbours are filled from the file for 1 to 4
        // alone.
        a.muster("ComPort%1", 1, 16, A::Zahl, 0, [](int n) { return EinstZiel(&SchalterComPort[n]); });
        a.muster("Relais%1", 1, 16, A::Zahl, 0, [](int n) { return EinstZiel(&SchalterRelais[n]); });
        a.muster("ComBaud%1", 1, 4, A::Zahl, 9600, [](int n) { return EinstZiel(&SchalterComBaud[n]); });
        a.muster("ComDatenbit%1", 1, 4, A::Zahl, 8, [](int n) { return EinstZiel(&SchalterComDatenbit[n]); });
        a.muster("ComStopbit%1", 1, 4, A::Zahl, 1, [](int n) { return EinstZiel(&SchalterComStopbit[n]); });
        a.muster("ComParity%1", 1, 4, A::Zahl, 0, [](int n) { return EinstZiel(&SchalterComParity[n]); });
        a.muster("ComMode%1", 1, 4, A::Zahl, 0, [](int n) { return EinstZiel(&SchalterComMode[n]); });
    }

    a.sektion("Color");
    // game-window scheme
    a.farbe("ColorHeim", ColorHeim, colors::cl3DLight);
    a.farbe("ColorGast", ColorGast, colors::cl3DLight);
    a.farbe("ColorHeaderHeim", ColorHeaderHeim, 0x5B423C);
    a.farbe("ColorHeaderGast", ColorHeaderGast, 0x5B423C);
    a.farbe("ColorTotalHeim", ColorTotalHeim, 0);
    a.farbe("ColorTotalGast", ColorTotalGast, 0);
    a.farbe("ColorWurfHeim", ColorWurfHeim, 0);
    a.farbe("ColorWurfGast", ColorWurfGast, 0);
    a.farbe("ColorPlusHeim", ColorPlusHeim, 0);
    a.farbe("ColorPlusGast", ColorPlusGast, 0);
    a.farbe("ColorPunkteHeim", ColorPunkteHeim, 0);
    a.farbe("ColorPunkteGast", ColorPunkteGast, 0);
    a.farbe("ColorSpieler", ColorSpieler, 0);
    a.farbe("ColorGestartet", ColorGestartet, 0xEDE0DC);
    a.farbe("ColorFertig", ColorFertig, 0xBC8E7E);
    a.farbe("ColorSpielerErg", ColorSpielerErg, 0);
    a.farbe("ColorSpielerSatz", ColorSpielerSatz, 0);
    a.farbe("ColorSpielerGew", ColorSpielerGew, 0);
    // board scheme
    a.farbe("ColorTHeim", ColorTHeim, 0xFFFFFF);
    a.farbe("ColorTGast", ColorTGast, 0xFFFFFF);
    a.farbe("ColorTHeaderHeim", ColorTHeaderHeim, 0x643D31);
    a.farbe("ColorTHeaderGast", ColorTHeaderGast, 0x643D31);
    a.farbe("ColorTWettkampf", ColorTWettkampf, 0x643D31);
    a.farbe("ColorTErgebnisse", ColorTErgebnisse, 0xFFFFFF);
    a.farbe("ColorTTotalHeim", ColorTTotalHeim, 0);
    a.farbe("ColorTTotalGast", ColorTTotalGast, 0);
    a.farbe("ColorTWurfHeim", ColorTWurfHeim, 0);
    a.farbe("ColorTWurfGast", ColorTWurfGast, 0);
    a.farbe("ColorTPlusHeim", ColorTPlusHeim, 0);
    a.farbe("ColorTPlusGast", ColorTPlusGast, 0);
    a.farbe("ColorTPunkteHeim", ColorTPunkteHeim, 0);
    a.farbe("ColorTPunkteGast", ColorTPunkteGast, 0);
    a.farbe("ColorTSpieler", ColorTSpieler, 0);
    a.farbe("ColorTGestartet", ColorTGestartet, 0x5B423C);
    a.farbe("ColorTFertig", ColorTFertig, 0xFF0000);
    a.farbe("ColorTSpielerErg", ColorTSpielerErg, 0);
    a.farbe("ColorTSpielerSatz", ColorTSpielerSatz, 0);
    a.farbe("ColorTSpielerGew", ColorTSpielerGew, 0);
    a.farbe("ColorTafel", ColorTafel, 0x9F7A64);
    a.farbe("ColorTLaufschrift", ColorTLaufschrift, 0x9F7A64);
    // window backgrounds
    a.farbe("ColorMain", ColorMain, 0xCEB4A6);
    // Only the first element spells out std::pair; its type, a name and an i32 pointer, is deduced
    // for the whole list, and the other braces convert to it. A variable of another type therefore
    // doesn't fit into such a loop and needs its own call.
    for (auto [k, v] : {std::pair{"ColorClubdaten", &ColorClubdaten}, {"ColorSpieldaten", &ColorSpieldaten},
                        {"ColorWettkdaten", &ColorWettkdaten}, {"ColorTraining", &ColorTraining},
                        {"ColorSpielbericht", &ColorSpielbericht}, {"ColorMannschaftsbericht", &ColorMannschaftsbericht},
                        {"ColorBahnen", &ColorBahnen}, {"ColorErgebnisse", &ColorErgebnisse},
                        {"ColorMannschaft", &ColorMannschaft}})
        a.farbe(k, *v, 0xDBC0B7);
    a.farbe("ColorAufgaben", ColorAufgaben, 0xE9E3DC);
    a.farbe("ColorAdressen", ColorAdressen, 0xA26551);
    for (auto [k, v] : {std::pair{"ColorOptionen", &ColorOptionen}, {"ColorAnzeige", &ColorAnzeige},
                        {"ColorDrucken", &ColorDrucken}, {"ColorHinweis", &ColorHinweis},
                        {"ColorExport", &ColorExport}, {"ColorImport", &ColorImport}, {"ColorServer", &ColorServer},
                        {"ColorWeboptionen", &ColorWeboptionen}, {"ColorEmail", &ColorEmail},
                        {"ColorFaxSenden", &ColorFaxSenden}, {"ColorDruckformular", &ColorDruckformular},
                        {"ColorAdressgruppe", &ColorAdressgruppe}, {"ColorFestwerte", &ColorFestwerte},
                        {"ColorBackup", &ColorBackup}, {"ColorSpielerkarte", &ColorSpielerkarte},
                        {"ColorMannschaften", &ColorMannschaften}, {"ColorWurfvorwahl", &ColorWurfvorwahl},
                        {"ColorGruppe", &ColorGruppe}, {"ColorSchreiben", &ColorSchreiben},
                        {"ColorInfoblock", &ColorInfoblock}, {"ColorSpielerdaten", &ColorSpielerdaten},
                        {"ColorSpielleiter", &ColorSpielleiter}, {"ColorStartfolge", &ColorStartfolge}})
        a.farbe(k, *v, clBtnFace);

    a.sektion("Monitor");   // colours
    // "ColorTafel" exists in three sections: "Color" fills ColorTafel, "Monitor" fills
    // MonitorColorTafel and "Infoanz" fills InfoanzColorTafel. A writer that names the key has to
    // give the right section with it.
    a.farbe("ColorTafel", MonitorColorTafel, 0x774633);
    a.farbe("ColorTafel1", MonitorColorTafel1, 0x774633);
    a.farbe("ColorTafel2", MonitorColorTafel2, 0x774633);
    a.farbe("ColorWert1", MonitorColorWert1, 0xAEE9FF);
    a.farbe("ColorWert2", MonitorColorWert2, 0x24E2FD);
    a.farbe("ColorWert3", MonitorColorWert3, 0x2802DB);

    // The info display's colours have a section to themselves, whereas its layout keys lie in
    // "Anzeige" under the prefix "Infoanz". Saving both colours and layout thus needs both
    // sections in the selection.
    a.sektion("Infoanz");
    a.farbe("ColorTafel", InfoanzColorTafel, 0x9F7A64);
    a.farbe("ColorHeim", InfoanzColorHeim, 0x643D31);
    a.farbe("ColorGast", InfoanzColorGast, 0x643D31);
    a.farbe("ColorHeaderHeim", InfoanzColorHeaderHeim, 0x8E2BCA);
    a.farbe("ColorHeaderGast", InfoanzColorHeaderGast, 0x8E2BCA);
    a.farbe("ColorWettkampf", InfoanzColorWettkampf, 0xFFFFFF);
    a.farbe("ColorErgebnisse", InfoanzColorErgebnisse, 0xA66C60);
    for (auto [k, v] : {std::pair{"ColorTotalHeim", &InfoanzColorTotalHeim}, {"ColorTotalGast", &InfoanzColorTotalGast},
                        {"ColorWurfHeim", &InfoanzColorWurfHeim}, {"ColorWurfGast", &InfoanzColorWurfGast},
                        {"ColorPlusHeim", &InfoanzColorPlusHeim}, {"ColorPlusGast", &InfoanzColorPlusGast},
                        {"ColorPunkteHeim", &InfoanzColorPunkteHeim}, {"ColorPunkteGast", &InfoanzColorPunkteGast}})
        a.farbe(k, *v, 0x000000);
    for (auto [k, v] : {std::pair{"ColorSpieler", &InfoanzColorSpieler}, {"ColorGestartet", &InfoanzColorGestartet},
                        {"ColorFertig", &InfoanzColorFertig}, {"ColorSpielerErg", &InfoanzColorSpielerErg},
                        {"ColorSpielerSatz", &InfoanzColorSpielerSatz}, {"ColorSpielerGew", &InfoanzColorSpielerGew}})
        a.farbe(k, *v, 0xFFFFFF);
    a.farbe("ColorLaufschrift", InfoanzColorLaufschrift, 0x9F7A64);

    a.sektion("Service");
    a.flag("CANAufzeichnen", CANAufzeichnen, false);
    a.flag("CANProtokoll", CANProtokoll, false);
    a.nurSchreiben();
    a.flag("CANDatei", CANDatei, false);
    a.muster("CANUnit%1", 1, 16, EinstArt::Bool, 0, [](int n) { return EinstZiel(&CANUnit[n]); });
    a.flag("CANIn", CANIn, false);
    a.flag("CANOut", CANOut, false);
    a.flag("CANWuerfe", CANWuerfe, false);
    a.flag("CANBahnsteuerung", CANBahnsteuerung, false);
    a.flag("CANMannschaftanz", CANMannschaftanz, false);
    a.flag("CANNamenanz", CANNamenanz, false);

    a.sektion("Ligaweb");
    a.flag("Verwenden", LigawebVerwenden, false);
    a.flag("Aktivieren", LigawebAktivieren, false);
    a.text("Verzeichnis", LigawebVerzeichnis);
    a.zahl("UpdateMode", LigawebUpdateMode, 0);
    a.kennwort("Client", LigawebClient);

    // Height and columns of one list meet in the same layout: SplitterClub fills the height of
    // layout 0, and ClubSp0 to ClubSp13 fill its values. The height pointer is taken while the
    // registry is built, so SpaltenLayouts must keep handing out the same storage afterwards.
    a.sektion("Anpassen");
    // List heights, kept in the layouts of their lists.
    for (auto [k, idx] : {std::pair{"SplitterClub", 0}, {"SplitterBank", 1}, {"SplitterAdresse", 2},
                          {"SplitterSpieler", 4}, {"SplitterSpiel", 5}, {"SplitterWettk", 6},
                          {"SplitterTraining", 7}, {"SplitterMannschaft", 8}, {"SplitterBahnbelegung", 10},
                          {"SplitterSpielplan", 12}})
        a.zahl(k, SpaltenLayouts(idx).Hoehe, ListenhoeheVorgabe);
    a.zahl("SplitterVert", SplitterVert, 145);
    {
        // Column layouts: prefix + column number from 0 into Wert 1.., in the order read.
        struct L {
            const char *prefix;
            int index, keys, vorgabe;
        };
        // `keys` is the number of keys, not the highest key number: ClubSp has 14, so its pattern
        // runs from ClubSp0 to ClubSp13. The rows follow the read order, in which layout 6 comes
        // before layout 5, and index 9 has no row.
        const L l[] = {
            {"ClubSp", 0, 14, 0},           {"BankSp", 1, 14, 0},         {"AdresseSp", 2, 29, 0},
            {"MitgliedSp", 3, 29, 0},       {"SpielerSp", 4, 29, 0},      {"WettkampfSp", 6, 7, 0},
            {"SpielSp", 5, 9, 0},           {"TrainingSp", 7, 5, 0},      {"MannschaftSp", 8, 7, 0},
            {"BahnbelegungSp", 10, 19, 0},  {"BelegungsplanSp", 11, 17, -1}, {"SpielplanSp", 12, 6, -1},
            {"TerminSp", 13, 9, -1},        {"StarterSp", 14, 17, -1},    {"ErgebnisSp", 15, 17, -1},
            {"MannschaftsergSp", 16, 8, -1}, {"SchiedsrichterSp", 17, 13, -1}, {"SpielleiterSp", 18, 11, -1},
            {"AdressgruppeSp", 19, 4, -1},  {"AnmeldedatenSp", 20, 4, -1}, {"DruckformularSp", 21, 5, -1},
            {"EmailAdressenSp", 22, 4, -1}, {"EmailListeSp", 23, 5, -1},  {"EmailSendenSp", 24, 7, -1},
            {"FaxAdresseSp", 25, 4, -1},    {"MannschaftenSp", 26, 5, -1}, {"WurfvorwahlSp", 27, 18, -1},
            {"WerbelisteSp", 28, 10, -1},
        };
        for (const L &x : l) {
            // Copied out because the lambda outlives both the loop and the table `l`; a captured
            // reference to x would dangle when a later read or write calls it.
            const int idx = x.index;
            // Keys count from 0 and Wert from 1: AdresseSp0 goes into Wert[1] of layout 2 and
            // AdresseSp28 into Wert[29]. A larger `keys` therefore needs a Wert array that reaches
            // index `keys`.
            a.muster(QByteArray(x.prefix) + "%1", 0, x.keys - 1, EinstArt::Zahl, x.vorgabe,
                     [idx](int n) { return EinstZiel(&SpaltenLayouts(idx).Wert[n + 1]); });
        }
    }
    {
        // Has to be a reference: the entries keep the addresses of these fields, and with a local
        // copy they would point to memory that is gone once the registry is built.
        TBenutzerrechte &b = Benutzerrechte;
        for (auto [k, v] : {std::pair{"Schalter", &b.Schalter}, {"Hauptmenue", &b.Hauptmenue},
                            {"MWettkampf", &b.MWettkampf}, {"MAnzeige", &b.MAnzeige}, {"MBahnen", &b.MBahnen},
                            {"MErgebnisse", &b.MErgebnisse}, {"MAdressen", &b.MAdressen}, {"MAnsicht", &b.MAnsicht},
                            {"MDatenliste", &b.MDatenliste}, {"MProgramm", &b.MProgramm}, {"MExtras", &b.MExtras},
                            {"MFenster", &b.MFenster}, {"MHilfe", &b.MHilfe}, {"Kategorie", &b.Kategorie},
                            {"KatVerwalten", &b.KatVerwalten}, {"KatToDo", &b.KatToDo},
                            {"KatAdressen", &b.KatAdressen}, {"KatMannschkegeln", &b.KatMannschkegeln},
                            {"KatEinzelkegeln", &b.KatEinzelkegeln}, {"KatTraining", &b.KatTraining},
                            {"KatBahnbelegung", &b.KatBahnbelegung}, {"KatBahnanlage", &b.KatBahnanlage},
                            {"KatWeb", &b.KatWeb}})
            a.maske(k, *v);
    }
    a.schrift("TabelleFontName", "TabelleFontSize", TabelleFont, "Tahoma", 8);
    a.schrift("DialogTabFontName", "DialogTabFontSize", DialogTabFont, "Tahoma", 8);
    a.schrift("DialogFontName", "DialogFontSize", DialogFont, "Arial", 9);
    a.schrift("RegieFontName", "RegieFontSize", RegieFont, "Arial", 9);
    a.schrift("FormFontName", "FormFontSize", FormFont, "Tahoma", 8);
    a.schrift("MenuFontName", "MenuFontSize", MenuFont, "Tahoma", 10);
    a.schrift("StatusFontName", "StatusFontSize", StatusFont, "Arial", 9);
    a.zahl("SchalterSize", SchalterSize, 100);
    a.zahl("DialogSize", DialogSize, 100);
    a.zahl("HinweisSize", HinweisSize, 100);
    a.zahl("BahnenSize", BahnenSize, 100);
    a.zahl("FormSize", FormSize, 100);
    a.zahl("StatusSize", StatusSize, 100);

    a.sektion("Funktionstasten");
    a.muster("Funktionstaste%1", 1, 13, EinstArt::Text, 0,
             [](int n) { return EinstZiel(&Funktionstastentabelle[n].Text); });

    a.sektion("Club");
    a.text("Club", Club);
    a.text("ClubAdressnr", ClubAdressnr);
    // The entries hold their pointers and closures by value, so handing the vector to the caller
    // leaves them valid. The builder still refers to r and must not be used past this point.
    return r;
}

} // namespace

const std::vector<EinstellungsEintrag> &EinstellungsRegister()
{
    // Built at the first call and constant from then on, so the entry pointers that
    // EinstellungSuchen hands out don't move when more lookups follow. If several threads arrive
    // at once, C++ lets one of them build the table while the others wait.
    static const std::vector<EinstellungsEintrag> r = registerAufbauen();
    return r;
}
