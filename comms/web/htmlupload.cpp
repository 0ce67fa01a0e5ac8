// The live website's HTML mode: the current slot's web form exported as a page and stored by FTP.
#include "comms/web/webupload.h"

#include "engine/scoring/rang.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "platform/report/berichtprojekt.h"
#include "printing/berichtexport.h"
#include "printing/druckformular.h"
#include "printing/lldrucken.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The page name follows the kind of slot: an individual competition has one fixed name, and only
// for the other kinds does Satzpunkte choose between the two team reports. The same name is used
// locally and on the server, so a new export replaces the page stored before.
QString seitenname(const TWettkDef &w)
{
    if (w.Art == TWettkArt::Einzelwettbewerb)
        return QStringLiteral("wettkampf.html");
    return w.Satzpunkte ? QStringLiteral("punktespielbericht.html") : QStringLiteral("spielbericht.html");
}

// Returns the path of the exported page. An empty string means there is no form to export: the
// search threw, found nothing, or named a file that doesn't exist. A form that is there but can't
// be loaded or exported throws TWebFehler instead.
QString exportieren(TWettkDef &aktuell, bool wettk, const QString &ordner)
{
    const QString art = wettk ? QStringLiteral("Ergebnisliste Summe") : QStringLiteral("Spielbericht");
    QString datei;
    try {
        datei = TDruckformular::DateiSuchen(aktuell.Formulargruppe, art, QStringLiteral("Website"));
    } catch (...) {
        return QString();
    }
    if (datei.isEmpty())
        return QString();
    // A relative name counts from the forms folder; without this the check below would look in the
    // working directory.
    if (QFileInfo(datei).isRelative())
        datei = QDir(FormularDir).filePath(datei);
    if (!QFileInfo::exists(datei))
        return QString();
    TBerichtProjekt projekt;
    QString fehler;
    if (!BerichtLaden(datei, projekt, fehler))
        throw TWebFehler{fehler};
    // Ranks have to be computed before WerteSammeln reads the slot. The player count passed is at
    // least 1, even for an empty competition.
    if (aktuell.Endstart2) {
        if (wettk)
            WettkampfRangBerechnen(aktuell, 1, std::max<int>(aktuell.StarterAnzahl, 1), aktuell.Anzeigeauswahl.isEmpty()
                                                                                          ? AlleSpieler
                                                                                          : aktuell.Anzeigeauswahl);
        else
            MannschaftsspielRangBerechnen(aktuell);
    }
    TLLDrucken d;
    d.Formularart = QStringLiteral("Spielbericht");
    d.Wettk = &aktuell;
    const TBerichtWerte werte = d.WerteSammeln(1, wettk ? aktuell.StarterAnzahl : 0);
    const QString ziel = QDir(ordner).filePath(seitenname(aktuell));
    const TBerichtExport e = BerichtExportieren(projekt, werte, QStringLiteral("HTML"), ziel);
    if (e.Dateien.isEmpty())
        throw TWebFehler{e.Fehler};
    return ziel;
}

} // namespace

// Returns false when FTP is busy or the connection fails, in which case no page is exported. Once
// connected, errors arrive as exceptions.
bool TWebUpload::htmlSenden(const TWettkDef &w, bool slotKonto, bool wettk)
{
    if (FtpBeschaeftigt)
        return false;
    TWebAuftrag &a = WebAuftrag();
    if (slotKonto)
        KontoVomSlot(a, w);
    Ftp.Einstellen(FtpEinstellungen);
    Ftp.Status = WebstatusMelden;
    if (!Ftp.FtpVerbinden(a))
        return false;
    try {
        // the report engine prints the current slot, whichever slot the account came from
        if (TWettkDef *aktuell = AktWettk()) {
            const QString seite = exportieren(*aktuell, wettk, Tempordner());
            if (!seite.isEmpty())
                Ftp.Speichern(a.Pfad, {{seite, QFileInfo(seite).fileName()}});
        }
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), wettk ? QStringLiteral("Wettkampf korrekt übertragen !")
                                                                  : QStringLiteral("Spiel korrekt übertragen !")));
    } catch (...) {
        // The connection is closed before the error travels on, because the normal disconnection
        // below is skipped by the throw.
        Ftp.FtpTrennen();
        throw;
    }
    Ftp.FtpTrennen();
    return true;
}

bool TWebUpload::SpielHtmlSenden(const TWettkDef &w, bool slotKonto) { return htmlSenden(w, slotKonto, false); }

bool TWebUpload::WettkHtmlSenden(const TWettkDef &w, bool slotKonto) { return htmlSenden(w, slotKonto, true); }
