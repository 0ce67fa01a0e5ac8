#pragma once
// The layout of the info displays as their window shows it, the display program's settings
// file "Anzeige.inf" written from it, and the passes that hand files and commands to the
// display PCs: the advert list, the text and picture pages and the ticker.
#include "displays/werbelisten.h"
#include "foundation/records_anzeige.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

class QTextDocument;

// The five board fonts of the team layout page and the two grid fonts of the single table page.
enum EInfoSchrift { InfoHeader, InfoSpalte, InfoSpieler, InfoErgebnis, InfoTotal };

struct TInfoSchriftWert {
    QString Name = QStringLiteral("Arial");
    QString Groesse;       // as typed
};

// The five grids in the order of the settings keys: result board, set board, starters,
// player ranking, team ranking.
inline constexpr std::array<int, 5> InfoTafelSpalten{6, 9, 16, 15, 9};

struct TInfoWerte {
    bool Displaystatus = false;
    bool Wechsel = false;
    int WechselPosition = 80000;    // track bar 10000..100000; the interval is 110000 - position
    bool ListeWechsel = false;
    int ListePosition = 80000;
    int Sortierung = 0;
    bool Spielbahnen = true;
    bool Manuell = false;
    std::array<TInfoSchriftWert, 5> Schriften;
    TInfoSchriftWert TabHeader, Tab;
    std::array<TGridAnzeigeDef, 5> Tafeln;
    QString Werbung;
    bool WerbungOn = false;
    std::array<bool, 4> Ausgewaehlt{};   // display n selected (and shown)
};

int InfoIntervall(int position);
int InfoPosition(int intervall);
// A font size: the text as a number, else `vorgabe`.
int InfoSchriftgroesse(const QString &text, int vorgabe);
// A board font of the team window's settings for a font box, the default's when the team holds
// no font name.
TInfoSchriftWert MannschaftSchrift(const TFontDef &team, const TFontDef &vorgabe);
// The team window's four board fonts header, player names, results and totals: their sizes for
// a size box that holds no number, and where they stand among the info display's five fonts.
inline constexpr std::array<int, 4> MannschaftSchriftStandard{12, 14, 18, 28};
inline constexpr std::array<int, 4> InfoMannschaftSchriftIndex{InfoHeader, InfoSpieler, InfoErgebnis, InfoTotal};
// The four board fonts of the team window's settings, each the default's when the team holds
// no font name.
std::array<TInfoSchriftWert, 4> MannschaftSchriften(const TAnzeigeDef &team, const TAnzeigeDef &vorgabe);
// The four board fonts into the team window's settings.
void MannschaftSchriftenSpeichern(const std::array<TInfoSchriftWert, 4> &schriften, TAnzeigeDef &team);
// The info display's five board fonts into a layout; a size that is no number is the standard's.
void InfoSchriftenUebernehmen(const std::array<TInfoSchriftWert, 5> &schriften, TAnzeigeDef &d);
// The default column widths of grid t (0 to 4, in the order of InfoTafelSpalten).
void TafelStandard(int t, TGridAnzeigeDef &g);
// The visibility and widths of the layout's grids von..bis (1 to 5, as TAnzeigeDef::Tabelle)
// from the window's five grids.
void TafelnUebernehmen(const std::array<TGridAnzeigeDef, 5> &tafeln, TAnzeigeDef &d, int von, int bis);
// The header and cell fonts of the three single tables; a size that is no number is 10.
void EinzeltabellenSchriftenUebernehmen(const TInfoSchriftWert &kopf, const TInfoSchriftWert &zelle, TAnzeigeDef &d);
// "Standard" of the single table page: Arial 10 and the default widths of the three single tables.
void EinzeltabellenStandard(TInfoSchriftWert &kopf, TInfoSchriftWert &zelle, std::array<TGridAnzeigeDef, 5> &tafeln);
// The display mask of the selection marks (bits 1, 2, 4, 8).
quint16 InfoMaske(const std::array<bool, 4> &ausgewaehlt);

// The window's values of a layout (defaults or a competition's); the display marks come from
// its mask.
TInfoWerte InfoWerteAusLayout(const TAnzeigeDef &d);
// "Standard" of the team layout page and of the single table page.
void InfoStandardMannschaft(TInfoWerte &w);
void InfoStandardEinzel(TInfoWerte &w);
// Takes the values into the defaults and writes every "Infoanz" key into the settings file.
bool InfoVorgabenSpeichern(const TInfoWerte &w);

// Writes [Color] and [Anzeige] of "Anzeige.inf" at `pfad`, keeping other keys.
bool AnzeigeInfSchreiben(const QString &pfad, const TInfoWerte &w, QString *fehler = nullptr);
QString AnzeigeInfLokal();
// Writes, copies and reloads the settings of display n when it is in use; a failed copy goes
// into `bericht` (without one: its own notice), keeps the display's file and sends no reload.
// False (message shown, nothing sent) when the local file cannot be written.
bool AnzeigeEinstellungenSchreiben(int n, const TInfoWerte &w, int wartenMs = 1000, TKopierbericht *bericht = nullptr);

// Writes "Daten/Werbung.dat" (and with media the files) of a list into display n's folder.
bool InfoWerbedateienSchreiben(int n, const QString &liste, bool mitMedien, TKopierbericht *bericht = nullptr);

// The displays the page buttons serve: in use and, with a current competition, bound to it.
QList<int> InfoDisplaysDerSeiten();

// The ticker configuration of table WERBETEXT kind 43: five header lines and the text.
struct TLaufschrift {
    QString Schrift = QStringLiteral("Arial");
    int Groesse = 16;
    qint32 Farbe = 0;
    quint8 Stil = 0;
    qint32 Hintergrund = 16777215;
    QStringList Zeilen;
};
QString LaufschriftNachText(const TLaufschrift &l);
TLaufschrift TextNachLaufschrift(const QString &text);

// The page buttons; `sekunden` empty counts as "20". Each returns the displays served.
QList<int> InfoTextAnzeigen(const QTextDocument &text, const QString &sekunden, int wartenMs = 1000);
QList<int> InfoBildAnzeigen(const QImage &bild, const QString &sekunden, int wartenMs = 1000);
QList<int> InfoLaufschriftAnzeigen(const TLaufschrift &l, int wartenMs = 1000);
QList<int> InfoLaufschriftBeenden();

// "Ok" of the info display window after its questions: the values go into the current
// competition's info display layout (`einzel`: an individual competition) or, without one,
// into the defaults and the settings file; then the choice box "Konfiguration auf Monitore
// laden ?" and the distribution to the displays.
// With `team` (the team window's settings) the list name, adverts flag, display mask and the
// fonts header, player names, results and totals go there instead of the competition or the
// defaults; the control values still go into the defaults.
void InfoOkVerteilen(const TInfoWerte &w, int wartenMs = 1000, TAnzeigeDef *team = nullptr);
