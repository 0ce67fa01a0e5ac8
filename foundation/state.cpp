/*
 * Holds the program-wide variables and two heap blocks, one for the competition slots and one for
 * the list layouts. The blocks can be reached only through WettkDaten and SpaltenLayouts, which
 * check the number, while the variables are open to every includer. The current slot, the running
 * slot, the selected starter and the selected team are kept as numbers; the accessors turn them
 * into pointers on each call and answer nullptr when the numbers lead nowhere.
 * ZustandZuruecksetzen puts variables and blocks back to their zero state without moving them.
 */
#include "foundation/state.h"

#include <memory>
#include <stdexcept>
#include <string>

// No variable here has an initialiser. Static storage starts plain numbers at zero, so the program
// begins without a current slot, a running slot or a selection.
QString Programmordner;
QString Datenordner;
QString Einstellungsdatei;
QString DatenDir;
QString FormularDir;
QString ExportDir;
QString ExportDatei;
QString TempDir;
QString Bildordner;
QString Hilfeordner;
QString Monitorordner;
QString StartSound;
QString ClickSound;
QString TastSound;
QString WettkampfdateiOrdner;
QString AktDatenordner;
QString AktBildordner;
QString Sprache;
QString Club;
QString ClubAdressnr;
QString Frage;
QString Programmversion;
TAdresseDef BriefAdresse;
// Indexed directly with the slot number 1 to 6, unlike the heap block behind WettkDaten, which
// counts from 0.
Array1<quint8, AnzahlSlots> WettkBelegt;
// Current and running slot are independent of each other; changing one does not move the other.
quint8 AktWettkNr;
quint8 LaufWettkNr;
qint32 AnzahlSpiele;
qint32 AnzahlWettkaempfe;
qint32 AnzahlTrainings;
qint32 AktSpielerNr;
// Slot and index belong together and have to be set as a pair. AktSpieler looks in this slot and
// not in AktWettkNr, so the selected starter may sit in a slot other than the current one.
quint8 AktSpielerSlot;
qint32 AktSpielerIndex;
quint8 AktMannschaftSlot;
qint32 AktMannschaftIndex;
Array1<qint32, 10> Mannschaftsreihenfolge;
Array1<TSpielerDef, 2> SpielerAblage;
qint32 AblagePosition;
qint32 Rueckgaengigcode;
QString Logo;
QString VorgabeLand;
QString VorgabeBezirk;
TFontDef TabelleFont;
TFontDef DialogTabFont;
TFontDef DialogFont;
TFontDef RegieFont;
TFontDef FormFont;
TFontDef MenuFont;
TFontDef StatusFont;
QString VorwWurf;
QString VorwGruppe;
QString VorwKlasse;
QString VorwProbe;
QString PrinterSpielbericht;
QString PrinterBrief;
QString PrinterFax;
QString Sektion;
Array1<QString, 16> SektionBahn;
QString SoundFensterOpen;
QString SoundFensterClose;
QString SoundHinweis;
QString SoundFrage;
QString SoundDatenbank;
QString SoundDBHinweis;
QString SoundKalender;
Array1<QString, 4> Programm;
Array1<QString, 4> ProgrammName;
QString NamenanzWerbung;
TAnzeigeDef Grossanzeigevorgabe;
QString Werbung;
TFontDef FontMannschaft;
TFontDef FontSpieler;
TFontDef FontBahn;
TFontDef FontStatus;
TFontDef FontBezeichnung;
TFontDef FontErgebnis;
QString MonitorVersion;
TAnzeigeDef Infoanzeigevorgabe;
QString AnzeigeVersion;
Array1<TDruckerDef, 4> DruckerDaten;
QString Drucktext1;
QString Drucktext2;
TCanState CanZustand;
Array1<TTcp, 16> TcpBahnen;
QString TelLand;
QString TelOrt;
QString TelAmt;
QString CallByCall;
QString FaxAn;
QString ZeichenHeim;
QString ZeichenGast;
QString ZeichenProbe;
QString FtpHost;
QString FtpBenutzer;
QString FtpPasswort;
QString FtpPfad;
TFtpDef FtpEinstellungen;
QString MySQLHost;
QString MySQLDatenbank;
QString MySQLBenutzer;
QString MySQLPasswort;
QString WebUpdatePfad;
QString WebUpdateAdresse;
QString WebberichtPfad;
QString WebberichtDatei;
QString WebergebnisAdresse;
QString WebergebnisListe;
QString WebergebnisSeite;
QString WebspielAdresse;
QString WebspielListe;
QString LivetickerPasswort;
QString FernwartungAdresse;
QString EmailHost;
QString EmailKontoname;
QString EmailKennung;
QString VorwEmailVon;
QString VorwEmailAbsender;
QString VorwEmailAn;
QString VorwEmailBetreff;
QString TimeHost;
QVariant Mailwert;
QString Faxvorlage;
QString Briefvorlage;
QString Serienbrief;
QString FormulargruppeMannsch;
QString FormulargruppeEinzel;
QString FormularartMannsch;
QString FormularartEinzel;
QString Server;
QString Protokoll;
QString Datenbankpfad;
QString DBKonsole;
QString AdminPasswort;
QString TerminSound;
QString LigawebVerzeichnis;
Array1<QString, 20> Hilfstexte;
TClubDef AktClub;
Array1<TMitgliedDef, 3> Mitgliederdaten;
TFormatvorgaben Formatvorgaben;

namespace {

// The six slots: one heap block for the whole run, released at exit.
std::unique_ptr<TWettkDef[]> &slotBlock()
{
    // Built on the first call, so it is ready even when another global's constructor asks for a
    // slot before main starts. The empty parentheses value-initialise the records; without them
    // plain fields lacking an initialiser could start with arbitrary content.
    static std::unique_ptr<TWettkDef[]> block(new TWettkDef[AnzahlSlots]());
    return block;
}

std::unique_ptr<TGridDef[]> &layoutBlock()
{
    // Allocated on first use like the slots, and independently of them.
    static std::unique_ptr<TGridDef[]> block(new TGridDef[AnzahlSpaltenLayouts]());
    return block;
}

} // namespace

// Slot numbers start at 1 and the block at 0, so slot 6 is element 5. The block is not reallocated
// during the run, so a returned reference keeps pointing at the same slot, though its content may
// later belong to another game.
TWettkDef &WettkDaten(int n)
{
    if (n < 1 || n > AnzahlSlots)
        throw std::out_of_range("Wettkampf " + std::to_string(n) + " outside 1.." + std::to_string(AnzahlSlots));
    return slotBlock()[static_cast<std::size_t>(n - 1)];
}

TWettkDef *AktWettk()
{
    // The range test comes first, so a number of 0 gives nullptr instead of the exception
    // WettkDaten would throw. WettkBelegt is not consulted here, unlike in AktSpieler.
    return AktWettkNr >= 1 && AktWettkNr <= AnzahlSlots ? &WettkDaten(AktWettkNr) : nullptr;
}

TWettkDef *AktWettk(TWettkArt art)
{
    TWettkDef *w = AktWettk();
    // Lets callers that handle one kind of game test kind and existence in a single step.
    return w && w->Art == art ? w : nullptr;
}

TWettkDef *LaufWettk()
{
    // Follows the same rule as AktWettk, but for the slot the lane keys act on.
    return LaufWettkNr >= 1 && LaufWettkNr <= AnzahlSlots ? &WettkDaten(LaufWettkNr) : nullptr;
}

TSpielerDef *AktSpieler()
{
    // The order matters: the slot number is checked before it indexes WettkBelegt, and the short
    // circuit keeps 0 or 7 from reaching the array. A slot that has been given up yields nullptr
    // even while the old index is still set.
    if (AktSpielerSlot < 1 || AktSpielerSlot > AnzahlSlots || !WettkBelegt[AktSpielerSlot]
        || AktSpielerIndex < 1 || AktSpielerIndex > MaxStarter)
        return nullptr;
    // Fetch this pointer anew when it is needed rather than keeping it, because the slot's records
    // can be emptied or refilled in place.
    return &WettkDaten(AktSpielerSlot).Spieler[AktSpielerIndex];
}

TMannschaftDef *AktMannschaft()
{
    // Same checks as for the starter, with the team's own slot and the limit MaxMannschaften.
    if (AktMannschaftSlot < 1 || AktMannschaftSlot > AnzahlSlots || !WettkBelegt[AktMannschaftSlot]
        || AktMannschaftIndex < 1 || AktMannschaftIndex > MaxMannschaften)
        return nullptr;
    return &WettkDaten(AktMannschaftSlot).Mannschaften[AktMannschaftIndex];
}

TGridDef &SpaltenLayouts(int n)
{
    // Layouts count from 0, so n is used without a shift and 28 is the last valid number.
    if (n < 0 || n >= AnzahlSpaltenLayouts)
        throw std::out_of_range("Spaltenlayout " + std::to_string(n) + " outside 0.."
                                + std::to_string(AnzahlSpaltenLayouts - 1));
    return layoutBlock()[static_cast<std::size_t>(n)];
}

// Works through the variables by name, in the order of their definitions. A variable added above
// needs its own line here, otherwise its old value survives the reset.
void ZustandZuruecksetzen()
{
    Zuruecksetzen(Programmordner);
    Zuruecksetzen(Datenordner);
    Zuruecksetzen(Einstellungsdatei);
    Zuruecksetzen(DatenDir);
    Zuruecksetzen(FormularDir);
    Zuruecksetzen(ExportDir);
    Zuruecksetzen(ExportDatei);
    Zuruecksetzen(TempDir);
    Zuruecksetzen(Bildordner);
    Zuruecksetzen(Hilfeordner);
    Zuruecksetzen(Monitorordner);
    Zuruecksetzen(StartSound);
    Zuruecksetzen(ClickSound);
    Zuruecksetzen(TastSound);
    Zuruecksetzen(WettkampfdateiOrdner);
    Zuruecksetzen(AktDatenordner);
    Zuruecksetzen(AktBildordner);
    Zuruecksetzen(Sprache);
    Zuruecksetzen(Club);
    Zuruecksetzen(ClubAdressnr);
    Zuruecksetzen(Frage);
    Zuruecksetzen(Programmversion);
    Zuruecksetzen(BriefAdresse);
    // Once the taken marks and the two slot numbers are zero, the accessors for current slot,
    // running slot, starter and team answer nullptr, well before the records themselves are
    // emptied at the end.
    Zuruecksetzen(WettkBelegt);
    Zuruecksetzen(AktWettkNr);
    Zuruecksetzen(LaufWettkNr);
    Zuruecksetzen(AnzahlSpiele);
    Zuruecksetzen(AnzahlWettkaempfe);
    Zuruecksetzen(AnzahlTrainings);
    Zuruecksetzen(AktSpielerNr);
    Zuruecksetzen(AktSpielerSlot);
    Zuruecksetzen(AktSpielerIndex);
    Zuruecksetzen(AktMannschaftSlot);
    Zuruecksetzen(AktMannschaftIndex);
    Zuruecksetzen(Mannschaftsreihenfolge);
    Zuruecksetzen(SpielerAblage);
    Zuruecksetzen(AblagePosition);
    Zuruecksetzen(Rueckgaengigcode);
    Zuruecksetzen(Logo);
    Zuruecksetzen(VorgabeLand);
    Zuruecksetzen(VorgabeBezirk);
    Zuruecksetzen(TabelleFont);
    Zuruecksetzen(DialogTabFont);
    Zuruecksetzen(DialogFont);
    Zuruecksetzen(RegieFont);
    Zuruecksetzen(FormFont);
    Zuruecksetzen(MenuFont);
    Zuruecksetzen(StatusFont);
    Zuruecksetzen(VorwWurf);
    Zuruecksetzen(VorwGruppe);
    Zuruecksetzen(VorwKlasse);
    Zuruecksetzen(VorwProbe);
    Zuruecksetzen(PrinterSpielbericht);
    Zuruecksetzen(PrinterBrief);
    Zuruecksetzen(PrinterFax);
    Zuruecksetzen(Sektion);
    Zuruecksetzen(SektionBahn);
    Zuruecksetzen(SoundFensterOpen);
    Zuruecksetzen(SoundFensterClose);
    Zuruecksetzen(SoundHinweis);
    Zuruecksetzen(SoundFrage);
    Zuruecksetzen(SoundDatenbank);
    Zuruecksetzen(SoundDBHinweis);
    Zuruecksetzen(SoundKalender);
    Zuruecksetzen(Programm);
    Zuruecksetzen(ProgrammName);
    Zuruecksetzen(NamenanzWerbung);
    Zuruecksetzen(Grossanzeigevorgabe);
    Zuruecksetzen(Werbung);
    Zuruecksetzen(FontMannschaft);
    Zuruecksetzen(FontSpieler);
    Zuruecksetzen(FontBahn);
    Zuruecksetzen(FontStatus);
    Zuruecksetzen(FontBezeichnung);
    Zuruecksetzen(FontErgebnis);
    Zuruecksetzen(MonitorVersion);
    Zuruecksetzen(Infoanzeigevorgabe);
    Zuruecksetzen(AnzeigeVersion);
    Zuruecksetzen(DruckerDaten);
    Zuruecksetzen(Drucktext1);
    Zuruecksetzen(Drucktext2);
    Zuruecksetzen(CanZustand);
    Zuruecksetzen(TcpBahnen);
    Zuruecksetzen(TelLand);
    Zuruecksetzen(TelOrt);
    Zuruecksetzen(TelAmt);
    Zuruecksetzen(CallByCall);
    Zuruecksetzen(FaxAn);
    Zuruecksetzen(ZeichenHeim);
    Zuruecksetzen(ZeichenGast);
    Zuruecksetzen(ZeichenProbe);
    Zuruecksetzen(FtpHost);
    Zuruecksetzen(FtpBenutzer);
    Zuruecksetzen(FtpPasswort);
    Zuruecksetzen(FtpPfad);
    Zuruecksetzen(FtpEinstellungen);
    Zuruecksetzen(MySQLHost);
    Zuruecksetzen(MySQLDatenbank);
    Zuruecksetzen(MySQLBenutzer);
    Zuruecksetzen(MySQLPasswort);
    Zuruecksetzen(WebUpdatePfad);
    Zuruecksetzen(WebUpdateAdresse);
    Zuruecksetzen(WebberichtPfad);
    Zuruecksetzen(WebberichtDatei);
    Zuruecksetzen(WebergebnisAdresse);
    Zuruecksetzen(WebergebnisListe);
    Zuruecksetzen(WebergebnisSeite);
    Zuruecksetzen(WebspielAdresse);
    Zuruecksetzen(WebspielListe);
    Zuruecksetzen(LivetickerPasswort);
    Zuruecksetzen(FernwartungAdresse);
    Zuruecksetzen(EmailHost);
    Zuruecksetzen(EmailKontoname);
    Zuruecksetzen(EmailKennung);
    Zuruecksetzen(VorwEmailVon);
    Zuruecksetzen(VorwEmailAbsender);
    Zuruecksetzen(VorwEmailAn);
    Zuruecksetzen(VorwEmailBetreff);
    Zuruecksetzen(TimeHost);
    Zuruecksetzen(Mailwert);
    Zuruecksetzen(Faxvorlage);
    Zuruecksetzen(Briefvorlage);
    Zuruecksetzen(Serienbrief);
    Zuruecksetzen(FormulargruppeMannsch);
    Zuruecksetzen(FormulargruppeEinzel);
    Zuruecksetzen(FormularartMannsch);
    Zuruecksetzen(FormularartEinzel);
    Zuruecksetzen(Server);
    Zuruecksetzen(Protokoll);
    Zuruecksetzen(Datenbankpfad);
    Zuruecksetzen(DBKonsole);
    Zuruecksetzen(AdminPasswort);
    Zuruecksetzen(TerminSound);
    Zuruecksetzen(LigawebVerzeichnis);
    Zuruecksetzen(Hilfstexte);
    Zuruecksetzen(AktClub);
    Zuruecksetzen(Mitgliederdaten);
    Zuruecksetzen(Formatvorgaben);
    // The records are cleared in place through the references, so the addresses of the slots stay
    // the same. The bounds follow the accessors, 1 to 6 here and 0 to 28 below; one step further
    // would throw. If nothing has used the blocks yet, these loops allocate them.
    for (int n = 1; n <= AnzahlSlots; ++n)
        Zuruecksetzen(WettkDaten(n));
    for (int n = 0; n < AnzahlSpaltenLayouts; ++n)
        Zuruecksetzen(SpaltenLayouts(n));
}
