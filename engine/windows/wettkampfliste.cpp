/*
 * Lists the automatically saved games of one kind and restores or deletes them. TWettkListe reads
 * names and lanes from the table of its kind and passes the focused name to
 * AutosicherungWiederherstellen. That function opens a slot, lets the installed reader fill it,
 * adds the info block and then rebuilds the derived state: lane occupation, replayed throws and
 * points. The order matters, since each of these steps works on what the earlier ones left in the
 * slot. The window closes only when a restore reports success.
 */
#include "engine/windows/wettkampfliste.h"

#include "foundation/ui/listeneditor.h"

#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/durchgangsplan.h"
#include "engine/scoring/wurf.h"
#include "engine/slots/mannschaften.h"
#include "engine/slots/vorgaben.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/infoblock.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
const QString Hinweis = QStringLiteral("Hinweis");

// Kind word under which InfoblockLaden is asked for the info lines, together with the short name.
QString art(bool einzel) { return einzel ? QStringLiteral("Wettk") : QStringLiteral("Spiel"); }

// The player on a lane: the planned one, or whoever replaced him (followed at most twice).
TSpielerDef *spielerAufBahn(TWettkDef &w, int index)
{
    if (index < 1 || index > MaxStarter)
        return nullptr;
    // Example: if 3 is replaced by 7 and 7 by 9, the index goes 3, 7, 9 and stops there, even if 9
    // names a replacement too. The limit also ends a chain that leads back to itself. A
    // replacement number outside 1..MaxStarter is not followed.
    for (int n = 0; n < 2 && w.Spieler[index].Ersatz > 0 && w.Spieler[index].Ersatz <= MaxStarter; ++n)
        index = w.Spieler[index].Ersatz;
    return &w.Spieler[index];
}

// Replays the logged throws of a lane into the player now on it; an index without a player is
// skipped.
void nachholen(TWettkDef &w, int bahn, int index)
{
    if (TSpielerDef *s = spielerAufBahn(w, index))
        WurflisteWiederherstellen(w, bahn, *s);
}
} // namespace

bool AutosicherungWiederherstellen(TDatenbank &db, bool einzel, const QString &kurzname)
{
    const auto &leser = einzel ? WettkampfSicherungsleser : SpielSicherungsleser;
    // Checked before a slot is opened, so that this refusal leaves no empty slot behind.
    if (!leser.Installiert()) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Die Sicherung kann nicht gelesen werden !")));
        return false;
    }
    if (!(einzel ? EinzelwettbewerbNeu() : MannschaftsspielNeu()))
        return false;
    WettkampfVorgaben();
    // Relies on the slot opened above being the current one.
    TWettkDef &w = *AktWettk();
    if (einzel) {
        // Gives each team its own number as list entry. This stands before the read, so that a
        // saved list can take its place.
        for (int j = 1; j <= MaxMannschaften; ++j)
            w.Mannschaftsliste[j] = j;
    }
    if (!leser->Lesen(db, kurzname, w)) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Die Sicherung kann nicht gelesen werden !")), kurzname);
        return true;   // the slot stays open with what was read
    }
    // Emptied first, so that lines the info block does not supply stay blank.
    for (int i = 1; i <= 14; ++i)
        w.Infozeilen[i].clear();
    InfoblockLaden(db, art(einzel), kurzname, w.Infozeilen);
    // Set after the read, so these two values hold whatever the reader put into the slot.
    w.Geaendert = 0;
    w.Gestoppt = 1;
    // Cuts from the first "_Temp" to the end: "Pokal_Temp" becomes "Pokal". The info block above
    // is still looked up under the full saved name.
    const qsizetype temp = w.Kurzname.indexOf(QStringLiteral("_Temp"));
    if (temp >= 0)
        w.Kurzname.truncate(temp);
    if (einzel) {
        MannschaftssummenBerechnen(w);
        DurchgangsbelegungBerechnen(w, w.StarterVon, w.StarterAnzahl);
        // A first lane of 0 ends the loop at once, and MaxBahnen keeps a larger planned range
        // inside the arrays.
        for (int bahn = w.ErsteBahnPlan; bahn >= 1 && bahn <= w.LetzteBahnPlan && bahn <= MaxBahnen; ++bahn) {
            // Keeps the index inside the plan: a Durchgang of 0 is read as 1.
            const int d = std::clamp<int>(w.Durchgang, 1, MaxDurchgaenge);
            // The plan gives a position in Spielerliste, not a player number; the list then leads
            // to the entry in Spieler.
            const int pos = w.Bahnbelegung[bahn][d];
            w.BahnStarter[bahn] = pos;
            if (pos > 0 && pos <= MaxStarter)
                nachholen(w, bahn, w.Spielerliste[pos]);
        }
    } else {
        // The plan has to be chosen before the loop asks it for the player of each lane.
        BahnwechselPlanWaehlen(w);
        for (int bahn = w.ErsteBahnPlan; bahn >= 1 && bahn <= w.LetzteBahnPlan && bahn <= MaxBahnen; ++bahn) {
            const int k = BahnwechselPlanSpieler(w, bahn, w.Durchgang);
            w.Lanebits[bahn] = static_cast<quint8>(k);
            if (k > 0)
                nachholen(w, bahn, w.Spielerliste[k]);
        }
        if (w.Satzpunkte) {
            SatzpunkteBerechnen(w);
            MannschaftspunkteBerechnen(w);
            TabellenpunkteBerechnen(w);
        }
        // A Sudden Victory under way comes back from its logged throws.
        if (WurflisteSuddenVictoryWiederherstellen(w))
            SuddenVictoryPunkteBerechnen(w);
    }
    // Shown only now, when the slot data is complete.
    EnginePorts().ansicht->FensterZeigen(einzel ? TWettkArt::Einzelwettbewerb : TWettkArt::Mannschaftsspiel);
    EnginePorts().ansicht->StatusAnzeigen(AktWettkNr);
    return true;
}

TWettkListe::TWettkListe(TDatenbank &db, bool einzel, QWidget *parent) : QDialog(parent), m_db(db), m_einzel(einzel)
{
    setWindowTitle(Uebersetzt(Allgemein, QStringLiteral("Wettkampfliste")));
    Modell = new TListenModell({Uebersetzt(QStringLiteral("Tabelle"), QStringLiteral("Wettkampf")),
                                Uebersetzt(QStringLiteral("Tabelle"), QStringLiteral("Bahnen"))},
                               this);
    GridDBView = new QTableView(this);
    GridDBView->setModel(Modell);
    GridDBView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridDBView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be marked for deletion, while restoring goes by the one focused row.
    GridDBView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridDBView->setSortingEnabled(false);
    GridDBView->verticalHeader()->setFixedWidth(20);
    GridDBView->verticalHeader()->setSectionsClickable(false);
    GridDBView->setColumnWidth(0, 263);
    GridDBView->setColumnWidth(1, 136);
    BtnWiederherstellen = new QPushButton(Uebersetzt(Allgemein, QStringLiteral("Wiederherstellen")), this);
    BtnWiederherstellen->setToolTip(QStringLiteral("Wettkampf erneut starten"));
    BtnLoeschen = new QPushButton(Uebersetzt(Allgemein, QStringLiteral("Löschen")), this);
    BtnLoeschen->setToolTip(QStringLiteral("markierte Einträge löschen"));
    BtnSchliessen = new QPushButton(Uebersetzt(Allgemein, QStringLiteral("Schließen")), this);
    BtnSchliessen->setToolTip(QStringLiteral("Formular schließen"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnWiederherstellen);
    knoepfe->addWidget(BtnLoeschen);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnSchliessen);
    auto *l = new QVBoxLayout(this);
    l->addWidget(GridDBView);
    l->addLayout(knoepfe);
    connect(BtnWiederherstellen, &QPushButton::clicked, this, [this] { Wiederherstellen(); });
    connect(GridDBView, &QTableView::doubleClicked, this, [this] { Wiederherstellen(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    Aktualisieren();
}

void TWettkListe::Aktualisieren()
{
    // Emptied before anything can fail, so a missing table or a failed query leaves an empty list
    // and no outdated rows.
    Modell->Setzen({});
    const QString tabelle = m_einzel ? QStringLiteral("TEMPWETTK") : QStringLiteral("TEMPSPIEL");
    if (!m_db.TabelleVorhanden(tabelle))
        return;
    // The table name is one of the two fixed names above.
    QSqlQuery q(m_db.DBClubdaten.Db());
    if (!q.exec(QStringLiteral("SELECT KURZNAME, BAHNEN FROM %1 ORDER BY KURZNAME").arg(tabelle))) {
        HinweisZeigen(QStringLiteral("Die Wettkampfliste kann nicht gelesen werden:"), q.lastError().text());
        return;
    }
    QList<QStringList> zeilen;
    while (q.next())
        zeilen << QStringList{q.value(0).toString(), q.value(1).toString().left(50)};
    Modell->Setzen(zeilen);
}

bool TWettkListe::Wiederherstellen()
{
    // Uses the focused row, not the selection; the row is -1 when there is none.
    const int r = GridDBView->currentIndex().row();
    if (r < 0)
        return false;
    const bool ok = AutosicherungWiederherstellen(m_db, m_einzel, Modell->Zeile(r).value(0));
    if (ok)
        accept();
    return ok;
}

// Asks for each selected row and reloads the list once at the end, so the collected row numbers
// stay valid during the loop.
void TWettkListe::Loeschen()
{
    QList<int> zeilen;
    for (const QModelIndex &i : GridDBView->selectionModel()->selectedRows())
        zeilen << i.row();
    // The selection has no guaranteed order. Sorted and taken from the end, rows 2, 5 and 3 are
    // asked as 5, 3, 2.
    std::sort(zeilen.begin(), zeilen.end());
    bool geloescht = false;
    while (!zeilen.isEmpty()) {
        const int r = zeilen.takeLast();
        const QString name = Modell->Zeile(r).value(0);
        const int antwort = FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + name
                                        + QLatin1Char(' ') + Uebersetzt(Hinweis, QStringLiteral("wirklich löschen ?")));
        // The answer 2 ends the whole run; rows deleted before it stay deleted.
        if (antwort == 2)
            break;
        // An answered row loses its mark whether or not it is deleted.
        GridDBView->selectionModel()->select(GridDBView->model()->index(r, 0),
                                             QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        if (antwort != 6)
            continue;
        // The saved starters and the info block go with the row.
        try {
            if (m_einzel)
                m_db.TempWettkLoeschen(name);
            else
                m_db.TempSpielLoeschen(name);
        } catch (const std::exception &e) {
            HinweisZeigen(QStringLiteral("Der Eintrag %1 konnte nicht gelöscht werden:").arg(name), QString::fromUtf8(e.what()));
        }
        // Also set after a failed deletion, so the list is read again and shows what the table
        // really holds.
        geloescht = true;
    }
    if (geloescht)
        Aktualisieren();
}

void AutosicherungenZeigen(bool einzel)
{
    // Without an open database the command does nothing.
    if (!Datenbank)
        return;
    TWettkListe liste(*Datenbank, einzel);
    ModalZeigen(&liste);
}
