/*
 * Serves the team window's printing and its mail choices. For printing, the fields are copied as
 * they stand in the window, saved or not, and lent to the shared report object for the length of
 * one call. The form designer and the print or preview path use the same project file name.
 */
#include "app/main/mannschaftdienste.h"

#include "app/main/hauptfenster.h"
#include "club/mannschaftsfenster.h"
#include "comms/mail/emailadressen.h"
#include "comms/mail/emailliste.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/state.h"
#include "platform/report/berichtprojekt.h"
#include "printing/berichtvokabeln.h"
#include "printing/lldrucken.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QCheckBox>

namespace {

// The window's fields as they stand, in the vocabulary of the print kind "Mannschaft".
TMannschaftsfensterDaten fensterDaten(const TMannschaft &f)
{
    TMannschaftsfensterDaten d;
    d.Mannschaft = f.EMannschaft->text();
    d.Klasse = f.CKlasse->currentText();
    d.Gruppe = f.CGruppe->currentText();
    d.Mannschaftsfuehrer = f.EMannschaftsf->text();
    d.Wurf = f.CWurf->currentText();
    d.Spieler = f.CSpieler->currentText();
    d.Probe = f.CProbe->currentText();
    d.Bahnen = f.CBahnen->currentText();
    d.Spielleiter = f.ESpielleiter->text();
    d.Formulargruppe = f.CFormulargruppe->currentText();
    d.Punktespiel = f.CBPunktespiel->isChecked();
    d.Wurffehler = f.CBWurffehler->isChecked();
    for (int p = 1; p <= TMannschaftPositionen::Anzahl; ++p) {
        const TSpielerDef &s = f.Spieler.Spieler(p);
        // Positions count from 1 and the list from 0, so position 1 goes to index 0. The values
        // are assigned by place, so their order must follow the fields of
        // TMannschaftsspielerDaten. The full name is trimmed: a player with only the surname
        // "Muster" gets "Muster", without a leading space.
        TMannschaftsspielerDaten &z = d.Spielerliste[p - 1];
        z = {s.Anrede, s.Titel, s.Name, s.Vorname, s.Strasse, s.Plz, s.Ort, s.Land, s.Tel, s.Mobil, s.Fax, s.Email,
             (s.Vorname + QLatin1Char(' ') + s.Name).trimmed(), s.Passnr, s.Gebdatum};
    }
    return d;
}

class TMannschaftsdruckBericht : public IMannschaftsdruck {
public:
    void Ausgeben(TMannschaftAusgabe wie) override
    {
        const TMannschaft *f = Mannschaftsfenster();
        // Without an open team window there is nothing to print, and the call ends silently.
        if (!f)
            return;
        const TMannschaftsfensterDaten daten = fensterDaten(*f);
        const QString projekt = QStringLiteral("Mannschaft.crd");
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = QStringLiteral("Mannschaft");
        ll.Bezeichnung.clear();
        // Points to the local copy above, so it has to be valid until the output is done and is
        // set back to null before this method returns.
        ll.Mannschaftsfenster = &daten;
        if (wie == TMannschaftAusgabe::Formular) {
            ll.Titel = QStringLiteral("Formular Mannschaft");
            // The folder is created if needed, parents included, so that the designer's project
            // file has a place.
            if (!FormularDir.isEmpty())
                QDir().mkpath(FormularDir);
            ll.Gestalten(QDir(FormularDir).filePath(projekt), ProjektartAusDatei(projekt), ll.Titel, Main);
        } else {
            const bool vorschau = wie == TMannschaftAusgabe::Vorschau;
            ll.Titel = vorschau ? QStringLiteral("Vorschau für Mannschaft...") : QStringLiteral("drucke Mannschaft");
            ll.Einzeldruck(projekt, vorschau ? TDruckziel::Vorschau : TDruckziel::Drucker, 1, QString(), Main);
        }
        ll.Mannschaftsfenster = nullptr;
    }
};

// The mail field takes the entry's name; the list field the list's name.
class TMannschaftMailKomm : public IMannschaftMail {
public:
    bool AdresseWaehlen(QLineEdit *ziel) override { return AdressbuchNameWaehlen(ziel); }
    QString ListeWaehlen(QLineEdit *ziel) override { return MaillisteWaehlen(ziel); }
};

} // namespace

void MannschaftdiensteInstallieren()
{
    // Static, because the port keeps the address after this function has returned.
    static TMannschaftsdruckBericht druck;
    Mannschaftsdruck.Setzen(&druck);
    static TMannschaftMailKomm mail;
    MannschaftMail.Setzen(&mail);
}
