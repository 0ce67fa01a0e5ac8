/*
 * Connects the competition options dialog to the main program through two ports, and registers the
 * window kinds for results and reports. One adapter opens the options and refreshes the result and
 * report windows when another slot becomes current. The other answers the dialog's requests for
 * mail addresses, forms, fax numbers and the FTP state. Both are function-local statics because
 * the ports are given bare pointers to them.
 */
#include "app/main/ergebnisfenster.h"

#include "app/ports.h"
#include "club/faxadresse.h"
#include "comms/mail/emailadressen.h"
#include "comms/mail/emailliste.h"
#include "comms/web/webupload.h"
#include "platform/report/berichtprojekt.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/lldrucken.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "competitions/options/wettkoptionen.h"
#include "foundation/state.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include "foundation/ui/fensterdispatch.h"
#include "competitions/teamgame/ergebnisse.h"
#include "competitions/teamgame/mannschaftsbericht.h"
#include "competitions/teamgame/spielbericht.h"

namespace {

class TWettkampfoptionenDialog : public IWettkampfoptionen {
public:
    void Zeigen() override { WettkoptionenZeigen(); }
    // The report windows and the results follow the slot made current.
    void WettkampfGewechselt(int) override
    {
        // The cast yields null both for a missing window and for one of another type, so such a
        // window is simply skipped.
        if (auto *b = dynamic_cast<TSpielbericht *>(KindFenster(faSpielbericht)))
            b->BerichtFuellen();
        if (auto *m = dynamic_cast<TMannschaftsbericht *>(KindFenster(faMannschaftsbericht)))
            m->MannschaftAnzeigen(0);
        // There may be no current competition. The results header is redrawn for a team game
        // alone; in other cases the window keeps what it shows.
        const TWettkDef *w = AktWettk();
        if (auto *e = dynamic_cast<TErgebnisse *>(KindFenster(faErgebnisse)); e && w && w->Art == TWettkArt::Mannschaftsspiel)
            e->SpielergebnisKopfAnzeigen();
    }
};

class TWettkoptionenDiensteHauptprogramm : public IWettkoptionenDienste {
public:
    QString MailadresseLesen(const QString &name) override { return Mail->AdresseLesen(name); }
    QString FormularBezeichnung(const QString &gruppe, const QString &art) override
    {
        return TDruckformular::BezeichnungSuchen(gruppe, art, QStringLiteral("Drucker"));
    }
    void FaxAuswahl(QLineEdit *ziel) override { FaxAdresseAufklappen(ziel); }
    void FormularAuswahl(const QString &gruppe, QLineEdit *ziel) override
    {
        // the catalogue hands back the file; the field shows the form's description
        QLineEdit datei;
        // A null target is tolerated: the window then has no parent, and the choice is dropped
        // once it closes.
        TDruckformularFenster f(ziel ? ziel->window() : nullptr);
        f.Gruppenfilter = gruppe;
        // The field is declared before the window and so destroyed after it, which keeps this
        // pointer valid for the window's whole life.
        f.Zielfeld = &datei;
        f.UebernehmenZeigen(true);
        f.FormActivate();
        ModalZeigen(&f);
        if (datei.text().isEmpty() || !ziel)
            return;
        // Translates the file back into its description. The first row with exactly this file
        // wins; without a match the target keeps its old text.
        for (const TFormularZeile &z : TDruckformular::FormulareLaden(TDruckformular::ClubDb(), gruppe, QStringLiteral("%")))
            if (z.Datei == datei.text()) {
                ziel->setText(z.Bezeichnung);
                return;
            }
    }
    void FormularGestalten(const QString &gruppe, const QString &bezeichnung) override
    {
        for (const TFormularZeile &z : TDruckformular::FormulareLaden(TDruckformular::ClubDb(), gruppe, QStringLiteral("%"))) {
            // Descriptions are compared exactly, and the first match opens the designer and
            // returns. The hint after the loop is therefore reached when no row matches.
            if (z.Bezeichnung != bezeichnung)
                continue;
            // A relative entry such as "a.lst" is looked up below FormularDir, while an absolute
            // path is used as it stands.
            const QString pfad = QFileInfo(z.Datei).isAbsolute() ? z.Datei : QDir(FormularDir).filePath(z.Datei);
            TLLDrucken &ll = LLDrucken();
            ll.Formularart = z.Formularart;
            ll.Bezeichnung = z.Bezeichnung;
            ll.Gestalten(pfad, ProjektartAusDatei(z.Datei), z.Formularart, nullptr);
            return;
        }
        HinweisZeigen(QStringLiteral("Das Formular \"%1\" ist nicht vorhanden !").arg(bezeichnung));
    }
    void AdressbuchAuswahl(QLineEdit *ziel) override { AdressbuchNameWaehlen(ziel); }
    void ListenAuswahl(QLineEdit *ziel) override { MaillisteWaehlen(ziel); }
    bool FtpVerbunden() override { return WebUpload().Ftp.Verbunden(); }
};

} // namespace

void WettkampfoptionenInstallieren()
{
    static TWettkampfoptionenDialog optionen;
    Wettkampfoptionen.Setzen(&optionen);
    static TWettkoptionenDiensteHauptprogramm dienste;
    WettkoptionenDienste.Setzen(&dienste);
}

void ErgebnisfensterRegistrieren(TDatenbank *db)
{
    ErgebnisseRegistrieren();
    SpielberichtRegistrieren(db);
    MannschaftsberichtRegistrieren(db);
}
