#pragma once
// Shared state handling of the main-program tests: every test starts from no slots, no login,
// no child window, and may build a main window. A command called by name without a
// registration fails the test.
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/fensterstand.h"
#include "data/anmeldung.h"
#include "app/ports.h"
#include "foundation/ui/befehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfenster.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

inline void ProgrammzustandZuruecksetzen()
{
    for (int n = 1; n <= AnzahlSlots; ++n) {
        WettkBelegt[n] = 0;
        Zuruecksetzen(WettkDaten(n));
    }
    AktWettkNr = 0;
    LaufWettkNr = 0;
    AnzahlSpiele = AnzahlWettkaempfe = AnzahlTrainings = 0;
    AngemeldeterBenutzer = {};
    FensterZustandZuruecksetzen();
    Funktionstastentabelle = {};
    for (int n = 1; n <= BahnenMax; ++n)
        Bahnen[n].Zustand = 0;
    EinschaltenMaske = StartMaske = SatzbeginnMaske = 0;
    ::Steuerung = 0;
    ReturnTaste = false;
}

// Opens slot n of a kind in the program-wide state (as the engine does), without windows.
inline TWettkDef &SlotBelegen(int n, TWettkArt art, TWettkStatus status = TWettkStatus::Neu)
{
    WettkBelegt[n] = 1;
    TWettkDef &w = WettkDaten(n);
    w.Art = art;
    w.Status = status;
    if (art == TWettkArt::Mannschaftsspiel)
        ++AnzahlSpiele;
    else if (art == TWettkArt::Einzelwettbewerb)
        ++AnzahlWettkaempfe;
    else
        ++AnzahlTrainings;
    return w;
}

// The captions of a menu's entries, without its separators.
inline QStringList MenueEintraege(const QMenu *m)
{
    QStringList l;
    for (QAction *a : m->actions())
        if (!a->isSeparator())
            l << a->text();
    return l;
}

// The entries of a menu triggered by caption, one after the other; a caption the menu lacks
// does nothing.
inline void MenueAusfuehren(const QMenu *m, const QStringList &schritte)
{
    for (const QString &s : schritte)
        for (QAction *a : m->actions())
            if (a->text() == s) {
                a->trigger();
                break;
            }
}

// A drag of data in `format` entered and dropped on `ziel`; true when both were accepted.
inline bool Fallenlassen(QWidget *ziel, const char *format)
{
    QMimeData daten;
    daten.setData(QString::fromLatin1(format), QByteArray("0"));
    QDragEnterEvent rein(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &rein);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &drop);
    return rein.isAccepted() && drop.isAccepted();
}

// The lane bus link counts as open while this lives, so lane messages queue up to be read back.
class TBahnbusOffen {
public:
    TBahnbusOffen()
    {
        BahnbusZuruecksetzen();
        CanVerbunden = true;
    }
    ~TBahnbusOffen()
    {
        CanVerbunden = false;
        BahnbusZuruecksetzen();
    }
    TBahnbusOffen(const TBahnbusOffen &) = delete;
    TBahnbusOffen &operator=(const TBahnbusOffen &) = delete;
    // The messages queued for a lane, oldest first, each as its bytes.
    static std::vector<std::vector<int>> Nachrichten(int bahn)
    {
        std::vector<std::vector<int>> n;
        for (int i = Bahnbus.BahnLeseIndex[bahn]; i < Bahnbus.BahnSchreibIndex[bahn]; ++i) {
            const TBahnNachricht &e = Bahnbus.Bahnwarteschlange[bahn][static_cast<std::size_t>(i)];
            n.emplace_back(e.Daten.begin(), e.Daten.begin() + e.Laenge);
        }
        return n;
    }
};

// The program-end dialog, keeping the modes it was shown with.
class TProgrammendeDialog : public IProgrammende {
public:
    QList<int> Modi;
    bool Zeigen(int modus) override
    {
        Modi << modus;
        return true;
    }
};

class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FehlendeBefehle().clear();
        ProgrammzustandZuruecksetzen();
        m_main = std::make_unique<TMain>();
        Main = m_main.get();
        Main->ProgrammCreate();
    }
    void TearDown() override
    {
        // windows closed during the test go now, while their frame and databases are there
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // the list's data set belongs to this test's database
        DatenlisteLoesen();
        m_main.reset();
        ProgrammzustandZuruecksetzen();
        EXPECT_TRUE(FehlendeBefehle().isEmpty()) << "ohne Registrierung: " << FehlendeBefehle().join(QStringLiteral(", ")).toStdString();
        FehlendeBefehle().clear();
    }
    std::unique_ptr<TMain> m_main;

private:
    // made before a derived test's members, put back after them
    TPortStand m_ports;
    TFensterFabrikStand m_fabriken;
    TBefehlsStand m_befehle;
    // the program changes into the form folder, which may be a test's temporary folder
    struct TArbeitsordner {
        QString Pfad = QDir::currentPath();
        ~TArbeitsordner() { QDir::setCurrent(Pfad); }
    } m_arbeitsordner;
};
