// The services of the running program behind the options dialog's OK.
#include "app/options/optionscommit.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "app/main/hauptfenster.h"
#include "app/ports.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"

namespace {

template <typename F, typename... A>
void rufen(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}

// Passes each service on to the program's global objects. Main, TimerModul and Datenbank may be
// null, in which case the call does nothing or returns false; the other objects are used directly
// and must be in place before.
class TStandardDienste : public IOptionenDienste {
public:
    void HauptfensterAnwenden() override
    {
        // The window library's copy of the settings is refreshed before the main window is
        // redrawn, and also when there is no main window.
        UiUmgebungFuellen();
        if (Main) {
            Main->AnsichtAnwenden();
            Main->HauptfensterAnordnen();
        }
    }
    bool BahnbetriebLaeuft() override { return ::BahnbetriebLaeuft; }
    void BahnbetriebStoppen() override
    {
        if (TimerModul)
            TimerModul->BahnbetriebStoppen();
    }
    void BahnbetriebStarten() override
    {
        if (TimerModul)
            TimerModul->BahnbetriebStarten();
    }
    // The leading :: is essential here and in the neighbouring methods: without it the name would
    // mean the method itself, which would call itself without end.
    bool CanAdapterStarten() override { return ::CanAdapterStarten(); }
    void CanTreiberSchliessen() override { ::CanTreiberSchliessen(); }
    bool CanGestartet() override { return ::CanGestartet; }
    void CanAktivSetzen(bool an) override { CanAktiv = an; }
    void BahnEinstellungenGeaendert() override { BahnEinstellungenUebernehmen(); }
    void BahndruckerNeu(int bahnenAnzahl, const Array1<bool, 16> &markiert) override
    {
        BahndruckerLaufzeit->Zuruecksetzen(bahnenAnzahl);
        BahndruckerLaufzeit->Markieren(markiert);
    }
    void AnzeigeSchalten(EAnzeigeArt art, bool an) override
    {
        if (an)
            AnzeigenStart->Erstellen(art);
        else
            Anzeigekonfiguration->Freigeben(art);
    }
    bool ChipkarteNeuStarten(int art, int port) override
    {
        // The old reader is closed in any case before the kind is looked at, so a kind below 1
        // just switches the reader off.
        ChipkarteSchliessen();
        if (art < 1)
            return false;
        KartenleserBereit = KartenleserStart->ChipkarteInitialisieren(art, port);
        return KartenleserBereit;
    }
    void KartenabfrageSetzen(bool an) override
    {
        if (TimerModul)
            an ? TimerModul->Timer7.start() : TimerModul->Timer7.stop();
    }
    void InfoPruefen() override { Aktualisierung->InfoPruefen(); }
    void ZeitTimerSetzen(bool an, quint32 ms) override { Zeitabgleich->TimerSetzen(an, ms); }
    bool GlobaleDatenbankVorhanden() override
    {
        if (!Datenbank)
            return false;
        // Must come before the check, so that it asks for the database at the server and path now
        // set rather than at the former ones.
        serverUebernehmen();
        return Datenbank->DatenbankVorhanden();
    }
    void DatenbankVerbinden(const QString &nr) override
    {
        if (Datenbank)
            Datenbank->DatenbankVerbinden(nr);
    }
    void KonfigSchreiben(const QString &art, const QString &name, const QString &wert) override
    {
        // After a first failure the remaining values of the same OK are skipped silently, until
        // HauptfensterAktualisieren clears the flag.
        if (!Datenbank || !Datenbank->DBClubdaten.Verbunden() || m_konfigFehler)
            return;
        try {
            Datenbank->KonfigSchreiben(art, name, wert);
        } catch (const TDatenbankFehler &f) {
            m_konfigFehler = true;   // one notice per OK
            HinweisZeigen(QStringLiteral("Die Clubeinstellungen konnten nicht gespeichert werden:"), f.Text());
        }
    }
    void HauptfensterAktualisieren() override
    {
        // Ends the round of one OK: the next one may write and report again. This call therefore
        // has to follow the KonfigSchreiben calls.
        m_konfigFehler = false;
        // the sounds and the rest of the window library's copy were taken over after step 3
        UiUmgebungFuellen();
        if (Main)
            Main->HauptfensterAktualisieren();
    }

private:
    bool m_konfigFehler = false;
    static void serverUebernehmen()
    {
        // Starts from the current settings, so user and password are kept and only server,
        // protocol and path change. The caller has to make sure that Datenbank is set.
        TServerEinstellungen e = Datenbank->Einstellungen();
        e.Server = Server;
        e.Protokoll = Protokoll;
        e.Datenbankpfad = Datenbankpfad;
        Datenbank->EinstellungenSetzen(e);
    }
};

}  // namespace

// One instance serves the whole program, so its error flag lasts from call to call.
IOptionenDienste &StandardOptionenDienste()
{
    static TStandardDienste d;
    return d;
}
