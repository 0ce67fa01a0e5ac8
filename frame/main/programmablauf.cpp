/*
 * Starts the program, runs it and takes it down again, and ties the main window to engine, lanes
 * and database. VarnixAusfuehren registers the start objects, has them created, shows Main and
 * enters the event loop. Creating TMain first calls hooksVerbinden, which fills the service table,
 * the command registry, the engine's view port and the settings hooks. These callbacks read
 * globals such as Main, TimerModul and Datenbank when called, not when installed, because they are
 * put in place before Main exists.
 */
#include "frame/main/programmablauf.h"

#include "engine/ports.h"
#include "engine/slots/wettkampf.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uebersetzung.h"
#include "frame/db/datenbank.h"
#include "frame/main/dienste.h"
#include "frame/main/funktionstasten.h"
#include "frame/main/hauptfenster.h"
#include "frame/main/loginfenster.h"
#include "frame/main/programmstart.h"
#include "frame/settings/einstellungen.h"
#include "frame/settings/laden.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/timermodul.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>

namespace {

// The engine's view of the main window.
class THauptfensterAnsicht : public TAnsichtPort {
public:
    void HauptfensterAktualisieren() override
    {
        // The port is handed to the engine before Main is assigned, so each call has to allow for
        // a null window.
        if (Main)
            Main->HauptfensterAktualisieren();
    }
    void EintragZeigen(int slot, const QString &bezeichnung, int) override
    {
        if (Main)
            Main->SlotEintragZeigen(slot, bezeichnung);
    }
    void EintragEntfernen(int slot, int) override
    {
        if (Main)
            Main->SlotEintragEntfernen(slot);
    }
    void EintragMarkieren(int slot) override
    {
        if (Main)
            Main->WettkEintragMarkieren(slot);
    }
    void PanelAktualisieren(int slot) override
    {
        if (Main)
            Main->WettkPanelAktualisieren(slot);
    }
    void SpeichernUndSchliessen() override { KindBefehlSenden(cbSpeichernSchliessen); }
    void StatusLeeren() override
    {
        if (Main) {
            Main->LStatus1->clear();
            Main->LStatus2->clear();
        }
    }
};

// Quits after the main window's first paint (start-up measurement).
class TErstesBild : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_fertig) {
            m_fertig = true;
            // The zero timer defers the exit until control is back in the event loop, so this
            // first paint is still carried out; m_fertig keeps later paints from queuing another
            // exit.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_fertig = false;
};

void hooksVerbinden()
{
    THauptfensterDienste &d = HauptfensterDienste();
    d.BahnbetriebStarten = [] {
        // TTimerModul is registered after TMain, so the pointer may still be null when this hook
        // is installed.
        if (TimerModul)
            TimerModul->BahnbetriebStarten();
    };
    d.BahnbetriebStoppen = [] {
        if (TimerModul)
            TimerModul->BahnbetriebStoppen();
    };
    d.CanAdapterStarten = [](int) { CanAdapterStarten(); };
    d.CanGestartet = [] { return CanGestartet; };
    d.CanAktiv = [] { return CanAktiv; };
    d.CanAktivSetzen = [](bool an) { CanAktiv = an; };
    d.BahnabfrageEinschalten = [] {
        WurfabfrageEin = true;
        CanEmpfangEin = true;
    };
    d.CanTreiberSchliessen = [] { CanTreiberSchliessen(); };
    d.BahnNachrichtSenden2 = [](int bahn, int b1, int b2) {
        // Each value is cut to one byte: 255 passes unchanged, 256 arrives as 0.
        BahnNachrichtSenden2(bahn, static_cast<std::uint8_t>(b1), static_cast<std::uint8_t>(b2));
    };
    d.SpielEndeTimerStarten = [] {
        if (TimerModul)
            TimerModul->TimerWettkEnde.start();
    };
    d.MannschaftsspielNeu = [] { return MannschaftsspielNeu(); };
    d.EinzelwettbewerbNeu = [] { return EinzelwettbewerbNeu(); };
    d.TrainingNeu = [] { return TrainingNeu(); };
    d.WettkampfVorgaben = [] { WettkampfVorgaben(); };
    d.WettkampfSchliessen = [] { return WettkampfSchliessen(); };
    d.WettkampfStartStop = [](bool fragen) { WettkampfStartStop(fragen); };

    BefehlRegistrieren(QStringLiteral("MSpielNeu"), [] {
        // The defaults and the data window follow only when a new game was really set up; on false
        // nothing else happens.
        if (MannschaftsspielNeu()) {
            WettkampfVorgaben();
            SpieldatenFensterZeigen(1);
        }
    });
    BefehlRegistrieren(QStringLiteral("MWettkNeu"), [] {
        if (EinzelwettbewerbNeu()) {
            WettkampfVorgaben();
            WettkampfdatenFensterZeigen(1);
        }
    });
    // Aliases go through the registry by name, so replacing the command MSpielNeu also changes
    // what this entry does.
    BefehlRegistrieren(QStringLiteral("MMainSpielNeu"), [] { BefehlAusfuehren(QStringLiteral("MSpielNeu")); });
    BefehlRegistrieren(QStringLiteral("MMainWettkNeu"), [] { BefehlAusfuehren(QStringLiteral("MWettkNeu")); });
    BefehlRegistrieren(QStringLiteral("BtnWettkampfNeu"), [] { BefehlAusfuehren(QStringLiteral("MWettkNeu")); });
    BefehlRegistrieren(QStringLiteral("BtnTraining"), [] {
        if (Main)
            Main->BtnTrainingClick();
    });
    // Start and stop share one call; WettkampfStartStop is not told which of the two buttons was
    // used.
    BefehlRegistrieren(QStringLiteral("BtnWettkStart"), [] { WettkampfStartStop(true); });
    BefehlRegistrieren(QStringLiteral("BtnWettkStop"), [] { WettkampfStartStop(true); });

    // Static, because the engine keeps a pointer to it beyond the end of this function.
    static THauptfensterAnsicht ansicht;
    // Copies the ports in effect, replaces one and sets them all again, so ports installed
    // elsewhere survive.
    TEnginePorts p = EnginePorts();
    p.ansicht = &ansicht;
    EnginePortsSetzen(p);

    SlotAuswahlRegistrieren(
        [](int slot) {
            TSlotAuswahl a;
            // The range test must come first, as it guards the array access. Slot 0, slot 7 or a
            // free slot returns the default TSlotAuswahl.
            if (slot >= 1 && slot <= 6 && WettkBelegt[slot]) {
                a.Knopf = true;
                a.Ausgewaehlt = slot == AktWettkNr;
                a.Art = static_cast<int>(WettkDaten(slot).Art);
            }
            return a;
        },
        [](int slot) {
            if (Main)
                Main->WettkampfAuswaehlen(slot);
        });

    TEinstellungsHooks &h = EinstellungsHooks();
    h.DatenbankVerbinden = [] {
        if (!Datenbank)
            return;
        // The settings may have changed since the start, so they are handed over before
        // connecting.
        ServerEinstellungenUebernehmen();
        Datenbank->DatenbankVerbinden(QString());
    };
    h.FensterZustandZuruecksetzen = [] { FensterZustandZuruecksetzen(); };
    h.AnmeldungZuruecksetzen = [] { AngemeldeterBenutzer = {}; };
    h.FunktionstastenAnwenden = [] {
        if (Main)
            Main->FunktionstastenAnwenden();
    };
}

} // namespace

void ServerEinstellungenUebernehmen()
{
    if (!Datenbank)
        return;
    TServerEinstellungen e;
    e.Server = Server;
    // An empty protocol keeps the default that TServerEinstellungen brings along.
    if (!Protokoll.isEmpty())
        e.Protokoll = Protokoll;
    e.Datenbankpfad = Datenbankpfad;
    // An empty user name becomes SYSDBA, the Firebird administrator account.
    e.Benutzer = DatenbankBenutzer.isEmpty() ? QStringLiteral("SYSDBA") : DatenbankBenutzer;
    e.Kennwort = DatenbankPasswort;
    Datenbank->EinstellungenSetzen(e);
}

void StandardStartobjekteRegistrieren()
{
    StartobjektRegistrieren(QStringLiteral("TDatenbank"), [] { Datenbank = new TDatenbank(qApp); });
    StartobjektRegistrieren(QStringLiteral("TMain"), [] {
        // The order matters: hooks before the window that may use them, settings before
        // ProgrammCreate, which builds on the values read. The server settings need both Datenbank
        // and the loaded values.
        hooksVerbinden();
        Main = new TMain;
        // Closing must not delete the window; VarnixAusfuehren still uses Main after the event
        // loop and deletes it itself.
        Main->setAttribute(Qt::WA_DeleteOnClose, false);
        EinstellungenLaden();
        ServerEinstellungenUebernehmen();
        Main->ProgrammCreate();
    });
    StartobjektRegistrieren(QStringLiteral("TTimerModul"), [] { TimerModul = new TTimerModul(qApp); });
    // Receives Main as its argument, so TMain has to be created earlier.
    StartobjektRegistrieren(QStringLiteral("TLogin"), [] { Login = new TLogin(Main); });
}

int VarnixAusfuehren(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Varnix"));

    TEinzelinstanz instanz;
    // A second start ends here with code 0, before any start object is created.
    if (instanz.AndereInstanzLaeuft())
        return 0;
    instanz.Uebernehmen();
    Programmversion = VarnixVersion;

    StandardStartobjekteRegistrieren();
    StartobjekteErzeugen({});
    if (!Main)
        return 1;
    QObject::connect(&instanz, &TEinzelinstanz::NachVorneGewuenscht, Main, [] {
        Main->showNormal();
        Main->raise();
        Main->activateWindow();
    });
    TErstesBild erstesBild;
    // It is enough that the variable exists; its value is not looked at.
    if (qEnvironmentVariableIsSet("VARNIX_BEENDEN_NACH_ZEICHNEN"))
        Main->installEventFilter(&erstesBild);
    Main->show();
    // no start-up window shows: the login timer runs at once
    Main->TimerAnmelden.start();
    const int ergebnis = app.exec();
    // The window is deleted explicitly while app still lives, since widgets must not outlast the
    // QApplication. ProgrammDestroy runs before that, on the intact window.
    Main->ProgrammDestroy();
    instanz.Freigeben();
    delete Main;
    return ergebnis;
}
