#include "data/settings/laden.h"

#include "foundation/bahnzustand.h"
#include "foundation/dateischreiben.h"
#include "foundation/datenwurzel.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/geheimnisse.h"
#include "data/settings/ordner.h"
#include "data/settings/register.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <thread>

namespace {

int bildschirme()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return static_cast<int>(QGuiApplication::screens().size());
    return 1;
}

const char *const KeinKartenleser = "Chipkarte nicht vorhanden !";
const char *const ZeitStopText = "Spielzeit stoppen mit";
const char *const ZeitStartText = "Spielzeit starten mit";

QString uebersetzt(const char *text)
{
    return TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(text));
}

} // namespace

void OrdnerVariablenSetzen(const QString &programmordner)
{
    const TOrdnerRegel r = OrdnerErmitteln(programmordner, VarnixDatenwurzel(), VarnixEinstellungswurzel());
    Programmordner = r.Programmordner;
    Datenordner = r.Datenordner;
    Einstellungsdatei = PfadVerbinden(r.Einstellungsordner, QStringLiteral("Varnix.inf"));
    GeheimeDateiEintragen(Einstellungsdatei);   // it keeps the scrambled passwords
    DatenDir = PfadVerbinden(Datenordner, QStringLiteral("Daten"));
    ExportDir = PfadVerbinden(Datenordner, QStringLiteral("Export"));
    TempDir = PfadVerbinden(Datenordner, QStringLiteral("Temp"));
    FormularDir = PfadVerbinden(Programmordner, QStringLiteral("Formulare"));
    Bildordner = PfadVerbinden(Programmordner, QStringLiteral("Bitmaps"));
    Hilfeordner = PfadVerbinden(Programmordner, QStringLiteral("Hilfe"));
    Monitorordner = PfadVerbinden(Programmordner, QStringLiteral("Monitor"));
    StartSound = PfadVerbinden(Programmordner, QStringLiteral("Varnix.wav"));
    ClickSound = PfadVerbinden(Programmordner, QStringLiteral("Click.wav"));
    TastSound = PfadVerbinden(Programmordner, QStringLiteral("Tast.wav"));
    WettkampfdateiOrdner = DatenDir;
    AktDatenordner = DatenDir;
    AktBildordner = Bildordner;
}

void TUiUmgebungAusEinstellungen::Fuellen(TUiUmgebung &u)
{
    u.International = International;
    u.Sprache = Sprache.isEmpty() ? QStringLiteral("Standard") : Sprache;
    u.FormSize = FormSize;
    u.DialogSize = DialogSize;
    u.HinweisSize = HinweisSize;
    u.ColorHinweis = ColorHinweis;
    u.ColorExport = ColorExport;
    u.ColorFestwerte = ColorFestwerte;
    u.SoundHinweis = SoundHinweis;
    u.SoundFrage = SoundFrage;
    u.ClickSoundAktiv = ClickSoundAktiv;
    u.SoundAktiv = SoundAktiv;
}

void UiUmgebungFuellen()
{
    TUiUmgebungAusEinstellungen().Fuellen(UiUmgebung());
}

void EinstellungenLaden()
{
    EinstellungenLadenAus(ProgrammordnerErmitteln());
}

void DatenordnerSchuetzen()
{
    // With the embedded engine only this user's programs open the databases; a database server
    // of another user must reach a database folder below the data folder, so it stays as it is.
    if (!Protokoll.isEmpty() && Protokoll != QLatin1String("Local"))
        return;
    PrivatenOrdnerEintragen(Datenordner);
    // what an older installation or another program left open is closed beside the start
    std::thread([ordner = Datenordner] { PrivatenOrdnerDurchgehen(ordner); }).detach();
}

void EinstellungenLadenAus(const QString &programmordner)
{
    // 1. folders
    OrdnerVariablenSetzen(programmordner);

    // 2. Dates and numbers of the program use fixed German forms, whatever the machine locale;
    // the moment of reading is the default of the last clock update (ZeitUpdateValue).
    Formatvorgaben.Dezimaltrenner = QLatin1Char(',');
    Formatvorgaben.Tausendertrenner = QLatin1Char('.');
    Formatvorgaben.Datumstrenner = QLatin1Char('.');
    Formatvorgaben.Zeittrenner = QLatin1Char(':');
    Formatvorgaben.KurzesDatum = QStringLiteral("dd.MM.yy");
    Formatvorgaben.LangesDatum = QStringLiteral("dddd, d. MMMM yyyy");
    Formatvorgaben.Zeitformat = QStringLiteral("HH:mm:ss");

    // 3. login state, administrator password, card reader, lanes, lane printers
    AngemeldeterBenutzer = {};
    AdminPasswort.clear();
    KartenleserBereit = false;
    for (int n = 1; n <= BahnenMax; ++n)
        Bahnen[n].Bahn = static_cast<quint8>(n);
    Bahnzustand->Zuruecksetzen();
    for (TDruckerDef &d : DruckerDaten) {
        d.VorspannLesen = d.VorspannSchreiben = 0;
        d.PufferLesen = d.PufferSchreiben = 0;
        d.BahnVon = 1;
        d.BahnBis = 4;
    }

    // 4. every section in the order of the registry; passwords kept in the desktop's secret
    // store are fetched after the first paint (GeheimnisseNachDemStart)
    GeheimnisseZuruecksetzen();
    {
        const IniFile ini(Einstellungsdatei);
        RegisterLesen(ini);
    }
    DatenordnerSchuetzen();
    // the window library's copy first: the translated texts of the steps below need it
    UiUmgebungFuellen();
    FunktionstastentabelleAufbauen();
    ProgrammEinstellungen->FunktionstastenAnwenden();

    // 5. system version
    Systemversion = QSysInfo::prettyProductName();

    // 6., 7. lane printers
    BahndruckerLaufzeit->Zuruecksetzen(static_cast<int>(BahnenAnzahl));
    const Array1<bool, 16> markiert = DruckerbereicheVervollstaendigen(DruckerDaten, BahnenAnzahl, DrSingle, WinDrucker);
    BahndruckerLaufzeit->Markieren(markiert);

    // 8. database login; a database server needs the password now
    if (!Protokoll.isEmpty() && Protokoll != QLatin1String("Local") && GeheimnisseOffen())
        GeheimnisseNachladen();
    DatenbankAnmeldungSetzen();

    // 9. global database
    if (!Datenbankpfad.isEmpty() && QFileInfo(PfadVerbinden(Datenbankpfad, QStringLiteral("Club.gdb"))).isFile())
        ProgrammEinstellungen->DatenbankVerbinden();

    // 10. switching schedule; a failure does not stop the start
    if (AutoSchalten) {
        try {
            ProgrammEinstellungen->SchaltzeitenStarten();
        } catch (...) {
        }
    }

    // 11. child-window state of the main window
    FensterZustandZuruecksetzen();

    // 12. display windows; the large display needs a second screen
    if (GrossAnzeige && bildschirme() <= 1)
        GrossAnzeige = false;
    if (MannschAnzeige)
        AnzeigenStart->Erstellen(EAnzeigeArt::Mannschaft);
    if (NamenAnzeige)
        AnzeigenStart->Erstellen(EAnzeigeArt::Namen);
    if (GrossAnzeige)
        AnzeigenStart->Erstellen(EAnzeigeArt::Gross);
    if (MonitorAnzeige)
        AnzeigenStart->Erstellen(EAnzeigeArt::Monitor);
    if (InfoAnzeige)
        AnzeigenStart->Erstellen(EAnzeigeArt::Info);
    AnzeigenStart->Zuruecksetzen();

    // 13. chip-card reader
    if (Chipkarte < 1) {
        Chipkartenstatus = uebersetzt(KeinKartenleser);
        KartenleserBereit = false;
    } else {
        KartenleserBereit = KartenleserStart->ChipkarteInitialisieren(Chipkarte, ChipkartePort);
    }

    // 14. iButton adapter
    if (iButton != 0 && !KartenleserBereit)
        KartenleserBereit = KartenleserStart->IButtonPruefen();
}

void DatenbankAnmeldungSetzen()
{
    DatenbankBenutzer = QStringLiteral("SYSDBA");
    DatenbankPasswort = AdminPasswort.isEmpty() ? ServerStandardPasswort : AdminPasswort;
}

bool GeheimnisseNachDemStart()
{
    if (!GeheimnisseNachladen())
        return false;
    DatenbankAnmeldungSetzen();
    return true;
}

QString GlobaleDatenbankVorab(const QString &programmordner)
{
    const TOrdnerRegel r = OrdnerErmitteln(programmordner, VarnixDatenwurzel(), VarnixEinstellungswurzel());
    const IniFile ini(PfadVerbinden(r.Einstellungsordner, QStringLiteral("Varnix.inf")));
    const QString protokoll = ini.readString(QStringLiteral("Server"), QStringLiteral("Protokoll"), QStringLiteral("Local"));
    const QString pfad = ini.readString(QStringLiteral("Server"), QStringLiteral("Datenbankpfad"));
    if ((!protokoll.isEmpty() && protokoll != QLatin1String("Local")) || pfad.isEmpty())
        return QString();
    const QString datei = PfadVerbinden(pfad, QStringLiteral("Club.gdb"));
    return QFileInfo(datei).isFile() ? datei : QString();
}

namespace {
// "… mit" and the key, or the plain hint when no key is set
QString spielzeitHinweis(const char *mitTaste, const char *ohneTaste, const QString &taste)
{
    if (taste.trimmed().isEmpty())
        return uebersetzt(ohneTaste);
    return uebersetzt(mitTaste) + QLatin1Char(' ') + taste;
}
} // namespace

QString SpielzeitStopHinweis()
{
    return spielzeitHinweis(ZeitStopText, "Spielzeit stoppen", Funktionstastentabelle[8].Text);
}

QString SpielzeitStartHinweis()
{
    return spielzeitHinweis(ZeitStartText, "Spielzeit starten", Funktionstastentabelle[9].Text);
}
