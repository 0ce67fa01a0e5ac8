/*
 * Builds the menu shared by the report windows and keeps its entries enabled to match the
 * selection. Each entry asks the window's callbacks for the current slot and player at the moment
 * it is triggered, not when the menu is built. The window calls the update function again whenever
 * its selection changes, since nothing here watches for that.
 */
#include "competitions/teamgame/berichtmenue.h"

#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/settings/einstellungen.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/results/einzelergebnis.h"

namespace {

// A referee or game director list, centred and modal, with "Übernehmen" and no bound fields.
template <typename Dialog>
void listeZeigen(QWidget *fenster, TDatenbank *db)
{
    Dialog d(fenster);
    d.DatenbankSetzen(db);
    d.AuswahlmodusSetzen(true);
    BildschirmMitte(&d);
    ModalZeigen(&d);
}

} // namespace

TBerichtmenue BerichtmenueBauen(QWidget *fenster, QMenu *menue, TDatenbank *db, const TBerichtmenueZiel &z)
{
    TBerichtmenue m;
    auto eintrag = [&](const char *text, std::function<void()> f) {
        QAction *a = menue->addAction(QString::fromUtf8(text));
        // Both callbacks are captured by value, so the caller's target struct may be gone by then.
        // With `fenster` as context the connection ends when the window is destroyed.
        QObject::connect(a, &QAction::triggered, fenster, [z, f] {
            if (z.SlotDa())
                f();
        });
        return a;
    };
    m.MSpeichern = eintrag("Speichern...", [] { WettkampfSpeichern(false); });
    m.MExportieren = eintrag("Exportieren...", [] { WettkampfExport->Exportieren(); });
    m.MSpielerkarte = eintrag("Spielerkarte...", [] { SpielerkarteDialogZeigen(); });
    m.MSpielerdaten = eintrag("Spielerdaten...", [z] {
        // The window is refreshed only if a player is selected and the form returns true.
        if (z.Spieler() > 0 && SpielerdatenFormular->Zeigen(z.Spieler()))
            z.Aktualisieren();
    });
    m.MWurfliste = eintrag("Wurfliste...", [fenster, z] {
        if (z.SpielerIndex() < 1)
            return;
        // This dialog takes the index into the slot's starters, not the row number the player data
        // form uses.
        TEinzelergebnis d(AktWettkNr, z.SpielerIndex(), fenster);
        BildschirmMitte(&d);
        ModalZeigen(&d);
    });
    m.MSpielleiter = eintrag("Spielleiter...", [fenster, db] { listeZeigen<TSpielleiter>(fenster, db); });
    m.MSchiedsrichter = eintrag("Schiedsrichter...", [fenster, db] { listeZeigen<TSchiedsrichter>(fenster, db); });
    m.MWettkoptionen = eintrag("Wettkampfoptionen...", [z] {
        if (!BefehlAusfuehren(Befehl::TWettkoptionen))
            NichtVerfuegbar(QStringLiteral("Die Wettkampfoptionen"));
        z.Aktualisieren();
    });
    return m;
}

void BerichtmenueAktualisieren(const TBerichtmenue &m, bool spielerGewaehlt)
{
    // The chip card entry depends on the reader setting alone, so it stays available without a
    // selected player.
    m.MSpielerkarte->setEnabled(Chipkarte > 0);
    m.MSpielerdaten->setEnabled(spielerGewaehlt);
    m.MWurfliste->setEnabled(spielerGewaehlt);
}
