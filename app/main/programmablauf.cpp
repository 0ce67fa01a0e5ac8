#include "app/main/programmablauf.h"
#include "app/main/installationsdaten.h"
#include "foundation/qtuebersetzung.h"
#include "app/main/portverdrahtung.h"

#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "training/trainingfenster.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/wurfvorwahlfenster.h"
#include "lanes/cards/chipkarte.h"

#include "engine/ports.h"
#include "engine/slots/wettkampf.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"
#include "data/db/datenbank.h"
#include "app/main/anpassen.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/ausschalten.h"
#include "app/main/funktionstasten.h"
#include "app/main/hauptfenster.h"
#include "app/main/loginfenster.h"
#include "app/main/programmbefehle.h"
#include "app/main/programmstart.h"
#include "app/main/schalterbilder.h"
#include "app/main/schriftenvorab.h"
#include "app/main/signalende.h"
#include "app/main/widgetstand.h"
#include "app/main/anzeigebefehle.h"
#include "app/main/wettkampfbefehle.h"
#include "app/main/startverbindungen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "data/settings/ordner.h"
#include "platform/firebird/firebird.h"
#include "app/main/zeitgeber.h"
#include "foundation/clock.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/filterdialog.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/info.h"
#include "foundation/ui/international.h"
#include "foundation/ui/webinfo.h"
#include "printing/variablenauswahl.h"
#include "foundation/ui/werte.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/bus/timermodul.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <memory>
#include <vector>

namespace {

// The engine's view of the main window.
class THauptfensterAnsicht : public TAnsichtPort {
public:
    void HauptfensterAktualisieren() override
    {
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
    // The window of the slot asked about saves and closes it, whichever window stands in front.
    void SpeichernUndSchliessen() override
    {
        if (const TWettkDef *w = AktWettk()) {
            if (w->Art == TWettkArt::Mannschaftsspiel)
                SpieldatenFensterZeigen(0);
            else if (w->Art == TWettkArt::Einzelwettbewerb)
                WettkampfdatenFensterZeigen(0);
            else
                TrainingFensterZeigen(0);
        }
        KindBefehlSenden(cbSpeichernSchliessen);
    }
    void StatusAnzeigen(int slot) override
    {
        if (slot >= 1 && slot <= 6 && WettkDaten(slot).Art == TWettkArt::Mannschaftsspiel)
            SpieldatenStatusAnzeigen();
        else if (slot >= 1 && slot <= 6 && WettkDaten(slot).Art == TWettkArt::Training)
            TrainingStatusAnzeigen();
        else if (slot >= 1 && slot <= 6 && WettkDaten(slot).Art == TWettkArt::Einzelwettbewerb)
            WettkampfdatenStatusAnzeigen();
    }
    void StatusLeeren() override
    {
        if (Main) {
            Main->LStatus1->clear();
            Main->LStatus2->clear();
        }
    }
    // The results and report windows of the kind, and its own window when its last slot closed.
    void FensterSchliessen(TWettkArt art, bool letzter) override
    {
        std::vector<TFensterArt> arten;
        switch (art) {
        case TWettkArt::Training:
            arten = {faErgebnisse, faTraining};
            break;
        case TWettkArt::Einzelwettbewerb:
            arten = {faMannschaftsbericht, faErgebnisse, faWettkampfdaten};
            break;
        default:
            arten = {faErgebnisse, faSpielbericht, faSpieldaten};
            break;
        }
        if (!letzter)
            arten.pop_back();
        for (TFensterArt a : arten)
            fensterSchliessen(a);
    }
    void FensterZeigen(TWettkArt art) override
    {
        switch (art) {
        case TWettkArt::Mannschaftsspiel: SpieldatenFensterZeigen(0); break;
        case TWettkArt::Einzelwettbewerb: WettkampfdatenFensterZeigen(0); break;
        default: TrainingFensterZeigen(0); break;
        }
    }
    void BahnenfensterSchliessen() override { fensterSchliessen(faBahnen); }
    bool FrageOffen() override { return FrageJaNeinSichtbar(); }

private:
    // The slot was saved or given up before: the window closes without its own question.
    static void fensterSchliessen(TFensterArt art)
    {
        if (auto *k = dynamic_cast<TKindFensterBasis *>(KindFenster(art))) {
            k->Geaendert = false;
            k->Schliessen();
        }
    }
};

} // namespace

TAnsichtPort &HauptfensterAnsicht()
{
    static THauptfensterAnsicht ansicht;
    return ansicht;
}

namespace {

// Runs an action once, right after the main window's first paint.
class TErstesBild : public QObject {
public:
    explicit TErstesBild(std::function<void()> danach) : m_danach(std::move(danach)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() == QEvent::Paint && !m_fertig && w && w->window() == Main) {
            m_fertig = true;
            QTimer::singleShot(0, qApp, [this] {
                qApp->removeEventFilter(this);
                m_danach();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_danach;
    bool m_fertig = false;
};

void hooksVerbinden()
{
    BefehleRegistrieren();
    UntersystemeVerbinden();
}

// The windows created here, freed in reverse order at exit.
std::vector<QObject *> &startfenster()
{
    static std::vector<QObject *> f;
    return f;
}

template <class T> T *anlegen(T *&instanz, T *neu)
{
    instanz = neu;
    startfenster().push_back(neu);
    return neu;
}

} // namespace

void BefehleRegistrieren()
{
    DatenlisteBefehleRegistrieren();
    AnpassenRegistrieren();
    ProgrammBefehleRegistrieren();
    WettkampfBefehleRegistrieren();
    AnzeigeBefehleRegistrieren();
}

void ServerEinstellungenUebernehmen()
{
    if (!Datenbank)
        return;
    TServerEinstellungen e;
    e.Server = Server;
    if (!Protokoll.isEmpty())
        e.Protokoll = Protokoll;
    e.Datenbankpfad = Datenbankpfad;
    e.Benutzer = DatenbankBenutzer.isEmpty() ? QStringLiteral("SYSDBA") : DatenbankBenutzer;
    e.Kennwort = DatenbankPasswort;
    Datenbank->EinstellungenSetzen(e);
}

void WertelistenBinden()
{
    if (!Werte || !Datenbank)
        return;
    static std::unique_ptr<TWerteSql> quelle;
    quelle = std::make_unique<TWerteSql>(Datenbank->Verbindung(TDbArt::Club).Db().connectionName());
    Werte->Quelle = quelle.get();
}

void StandardStartobjekteRegistrieren()
{
    StartobjektRegistrieren(QStringLiteral("TDatenbank"), [] {
        Datenbank = new TDatenbank(qApp);
        // captions are translated through the data module's connection to the global database
        static TUebersetzungSql uebersetzung(Datenbank->DBClub.Db().connectionName());
        Uebersetzung().QuelleSetzen(&uebersetzung);
    });
    StartobjektRegistrieren(QStringLiteral("TMain"), [] {
        SchriftenVorabAbwarten();   // the main window's first text needs the font database
        hooksVerbinden();
        Main = new TMain;
        Main->setAttribute(Qt::WA_DeleteOnClose, false);
        if (Datenbank)
            DatenbankfehlerAnzeigen(*Datenbank, *Main);
        EinstellungenLaden();
        FbVorwaermenAbwarten();
        ServerEinstellungenUebernehmen();
        Main->ProgrammCreate();
        StarthinweisAnlegen();
    });
    StartobjektRegistrieren(QStringLiteral("TTimerModul"), [] {
        TimerModul = new TTimerModul(qApp);
        // a card put into the reader goes to the focused starter row
        ChipkartenAbfrageAnmelden();
    });
    StartobjektRegistrieren(QStringLiteral("TWurfvorwahl"), [] { Wurfvorwahl(Main); });
    // the language window is built at its first use (InternationalFensterHolen)
    StartobjektRegistrieren(QStringLiteral("TInfo"), [] {
        TInfo *i = anlegen(Info, new TInfo);
        InfoDatenSetzen(*i);
        i->Einrichten();
    });
    StartobjektRegistrieren(QStringLiteral("TLogin"), [] { Login = new TLogin(Main); });
    // the common boxes are created together, at the first of them
    StartobjektRegistrieren(QStringLiteral("THinweisKennwort"), [] { HinweiseAnlegen(); });
    StartobjektRegistrieren(QStringLiteral("TFilterDialog"), [] { anlegen(FilterDialog, new TFilterDialog); });
    StartobjektRegistrieren(QStringLiteral("TFarbe"), [] { anlegen(Farbe, new TFarbe); });
    StartobjektRegistrieren(QStringLiteral("TWerte"), [] {
        anlegen(Werte, new TWerte);
        WertelistenBinden();
    });
    StartobjektRegistrieren(QStringLiteral("TDatenExport"), [] { anlegen(DatenExport, new TDatenExport); });
    StartobjektRegistrieren(QStringLiteral("TWebinfo"), [] { anlegen(Webinfo, new TWebinfo); });
    // the picker reads its tree once, at start
    StartobjektRegistrieren(QStringLiteral("TVariablenauswahl"), [] { Variablenauswahl(); });
}

int VarnixAusfuehren(int argc, char **argv)
{
    // fontconfig and the embedded engine load beside the start, from its first line up to the
    // main window's first text and the settings' read (the engine's libraries, character sets
    // and ICU, and the global database)
    FbVorwaermenStarten(GlobaleDatenbankVorab(ProgrammordnerErmitteln()));
    SchriftenVorabLaden();
    // the browser module, loaded later, shares its drawing contexts with the program
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    TEinzelinstanz instanz;
    if (instanz.AndereInstanzLaeuft())
        return 0;
    instanz.Uebernehmen();
    BildformateVorabLaden();
    Programmversion = VarnixVersion;
    QApplication::setApplicationName(QStringLiteral("Varnix"));
    QtUebersetzungLaden();
    SymbolthemaEinrichten();

    StandardStartobjekteRegistrieren();
    const auto fortschritt = [](int prozent) {
        if (!Info)
            return;
        if (!Info->isVisible()) {
            BildschirmMitte(Info);
            Info->show();
        }
        Info->NextStep(prozent);
    };
    StartobjekteErzeugen(fortschritt, TStartabschnitt::VorDemErstenBild);
    if (!Main)
        return 1;
    QObject::connect(&instanz, &TEinzelinstanz::NachVorneGewuenscht, Main, [] {
        Main->showNormal();
        Main->showMaximized();
        Main->raise();
        Main->activateWindow();
    });
    // SIGTERM and SIGINT: the games in play are saved and the databases closed before the end
    TSignalEnde signalEnde;
    QObject::connect(&signalEnde, &TSignalEnde::Empfangen, qApp, [](int signal) { ProgrammNachSignalBeenden(signal); });
    std::unique_ptr<TWidgetStand> widgetstand;
    if (const QString datei = qEnvironmentVariable("VARNIX_WIDGETSTAND"); !datei.isEmpty())
        widgetstand = std::make_unique<TWidgetStand>(datei);
    // start-up measurement: the program ends at the main window's first paint
    const bool nachErstemBildEnden = qEnvironmentVariableIsSet("VARNIX_BEENDEN_NACH_ZEICHNEN");
    TErstesBild erstesBild([nachErstemBildEnden, fortschritt] {
        if (nachErstemBildEnden) {
            // the start-up wiring's check: which ports this start installed
            if (const QString datei = qEnvironmentVariable("VARNIX_PORTSTAND"); !datei.isEmpty())
                PortStandSchreiben(datei);
            QCoreApplication::exit(0);
            return;
        }
        // before the login, which checks the administrator's password
        if (GeheimnisseNachDemStart())
            ServerEinstellungenUebernehmen();
        StartobjekteErzeugen(fortschritt, TStartabschnitt::NachDemErstenBild);
        if (!Info || !Info->isVisible())
            Main->TimerAnmelden.start();   // no start-up window: the login comes at once
    });
    qApp->installEventFilter(&erstesBild);
    BildformateVorabAbwarten();
    Main->showMaximized();
    if (Info && Info->isVisible())
        Info->raise();
    const int ergebnis = app.exec();
    Main->ProgrammDestroy();
    instanz.Freigeben();
    for (auto it = startfenster().rbegin(); it != startfenster().rend(); ++it)
        delete *it;
    startfenster().clear();
    InternationalFensterFreigeben();
    HinweiseFreigeben();
    StarthinweisFreigeben();
    delete Login;
    delete Main;
    if (AusschaltenNachEnde && !SystemAusschaltenAnfordern())
        qWarning("Varnix: das System hat das Ausschalten abgelehnt.");
    return ergebnis;
}
