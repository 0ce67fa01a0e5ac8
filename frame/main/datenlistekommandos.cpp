/*
 * Runs the commands that act on the data list as a whole: marking rows, deleting the marked
 * records, keeping the list height, switching save-and-continue, and exporting. The check marks
 * live in Main->Markierung.Marken, indexed by row of GridModell; what the user sees goes through
 * the proxy GridSicht, so handlers translate view rows to model rows before touching a mark. After
 * changing the marks a handler calls markenZeigen, which brings the check boxes into line.
 * DatenlisteBefehleRegistrieren puts the handlers into the command registry, and they return
 * without effect while Main is missing.
 */
#include "frame/main/datenlistekommandos.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/spaltenlayout.h"
#include "frame/main/anmeldung.h"
#include "frame/main/hauptfensterregeln.h"
#include "frame/settings/register.h"
#include "frame/main/datenlistebefehle.h"
#include "frame/main/dienste.h"
#include "frame/main/hauptfenster.h"
#include "frame/main/kindfenster.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <exception>

IDatenlisteTabelle *DatenlisteTabelle = nullptr;
bool SpeichernWeiter = false;

namespace {

QString hinweis(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }

// The check column of every model row as the marks say.
void markenZeigen()
{
    QStandardItemModel *m = Main->GridModell;
    // Fits the marks to the model first: new rows start as false, surplus entries drop off, so the
    // loop can index every row.
    Main->Markierung.Marken.resize(m->rowCount());
    for (int r = 0; r < m->rowCount(); ++r)
        if (QStandardItem *it = m->item(r, 0))
            it->setCheckState(Main->Markierung.Marken[r] ? Qt::Checked : Qt::Unchecked);
}

} // namespace

void MListeLoeschenClick()
{
    if (!Main || !DatenlisteTabelle)
        return;
    // Works on a copy, so declining the question or a failed delete leaves the stored marks as
    // they were.
    QList<bool> marken = Main->Markierung.Marken;
    marken.resize(Main->GridModell->rowCount());
    if (!marken.contains(true) || DatenlisteTabelle->Anzahl() == 0)
        return;
    if (FrageJaNein(hinweis("markierte Datensätze löschen ?")) != mrJa)
        return;
    // Paints at once, because the delete below keeps this handler from returning to the event
    // loop.
    Main->repaint();
    THinweisFortschritt fortschritt(Main);
    fortschritt.BtnAbbrechen->hide();
    fortschritt.Setzen(0, DatenlisteTabelle->Anzahl());
    BildschirmMitte(&fortschritt);
    fortschritt.show();

    // The delete receives marken and may change it; the rows to take out of the model are
    // therefore remembered separately.
    const QList<bool> vorher = marken;
    TDatenlisteSchritte s;
    s.DatensatzEntfernt = [](int zeile) {
        const QModelIndex i = Main->GridSicht->mapFromSource(Main->GridModell->index(zeile, 0));
        // NoUpdate moves the current row along without altering the user's selection.
        Main->Grid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        KindBefehlSenden(cbDatensatzEntfernt, zeile);
    };
    s.Fortschritt = [&fortschritt](int erledigt, int gesamt) {
        // repaint() draws immediately, where update() would only queue a paint event. The callback
        // returns true each time, matching the hidden cancel button.
        fortschritt.Setzen(erledigt, gesamt);
        fortschritt.repaint();
        return true;
    };
    try {
        MarkierteZeilenLoeschen(*DatenlisteTabelle, marken, s);
    } catch (const std::exception &e) {
        fortschritt.close();
        HinweisZeigen(hinweis("Die Datensätze konnten nicht gelöscht werden !"), QString::fromUtf8(e.what()));
        return;
    }
    // Goes from the bottom up so that a removal does not shift rows still to come: with 2 and 5
    // marked, 5 goes first and 2 keeps its number.
    for (int r = vorher.size() - 1; r >= 0; --r)
        if (vorher[r])
            Main->GridModell->removeRow(r);
    Main->Markierung.Marken = marken;
    // Row numbers have moved, so a remembered row could now be a different record.
    Main->Markierung.LetzteZeile = -1;
    markenZeigen();
    fortschritt.close();
    Main->HauptfensterAktualisieren();
}

void MMarkierenClick()
{
    if (!Main)
        return;
    // Holds back painting while many check states change; each path below has to switch it on
    // again.
    Main->Grid->setUpdatesEnabled(false);
    Main->Markierung.Marken.resize(Main->GridModell->rowCount());
    const QModelIndexList gewaehlt = Main->Grid->selectionModel()->selectedRows();
    // Marks are only added here. With 10 rows of which the filter shows 3 and none selected, those
    // 3 become marked, and marks on the 7 hidden rows stay as they are.
    if (gewaehlt.isEmpty()) {
        // every row the list shows after its own filtering
        for (int r = 0; r < Main->GridSicht->rowCount(); ++r)
            Main->Markierung.Marken[Main->GridSicht->mapToSource(Main->GridSicht->index(r, 0)).row()] = true;
    } else {
        for (const QModelIndex &i : gewaehlt)
            Main->Markierung.Marken[Main->GridSicht->mapToSource(i).row()] = true;
    }
    markenZeigen();
    Main->Grid->setUpdatesEnabled(true);
}

void MMarkierungLoeschenClick()
{
    if (!Main)
        return;
    Main->Grid->setUpdatesEnabled(false);
    Main->Markierung.AlleLoeschen();
    markenZeigen();
    Main->Grid->setUpdatesEnabled(true);
}

void MSpeichernWeiterClick()
{
    if (!Main)
        return;
    const bool an = !SpeichernWeiter;
    SpeichernWeiter = an;
    // Both menu entries stand for the same flag, so both get its new value, whichever was chosen.
    // An entry not in the map is skipped.
    for (const char *name : {"MSpeichernWeiter", "MSpeichernWeiter1"})
        if (auto a = Main->Aktionen.find(QString::fromLatin1(name)); a != Main->Aktionen.end() && a->second) {
            a->second->setCheckable(true);
            a->second->setChecked(an);
        }
}

void IFestlegenClick()
{
    if (!Main || !AktSpaltenLayout)
        return;
    // The layout takes the height for every user, before the write, since EinstellungSchreiben is
    // given only group and key and no value. An empty key prevents the write.
    AktSpaltenLayout->Hoehe = Main->Fensterhoehe;
    const QString schluessel = ListenhoeheSchluessel(AktSpaltenLayout->Name);
    if (IstAdministrator(AngemeldeterBenutzer.Name) && !schluessel.isEmpty())
        EinstellungSchreiben(QStringLiteral("Anpassen"), schluessel);
}

std::function<QString(const QString &)> ExportDateiWaehlen = [](const QString &vorschlag) {
    // Only the file name comes back, not the chosen filter, so the extension alone decides the
    // format later. Cancelling gives an empty string.
    return QFileDialog::getSaveFileName(Main, QString(), vorschlag,
                                        QStringLiteral("Excel (*.xlsx);;Webseite (*.html)"));
};

bool DatenlisteExportieren(const QAbstractItemModel &sicht, const QString &datei, QString &fehler)
{
    TExportTabelle t;
    // Without a main window there is no header to ask, and every column counts as visible.
    const QHeaderView *kopf = Main ? Main->Grid->horizontalHeader() : nullptr;
    for (int s = 1; s < sicht.columnCount(); ++s) {
        TExportSpalte sp;
        sp.Titel = sicht.headerData(s, Qt::Horizontal).toString();
        // Hidden columns are flagged, not left out, so titles and row values keep the same
        // positions: view column 1 is entry 0 in both.
        sp.Sichtbar = !kopf || !kopf->isSectionHidden(s);
        t.Spalten << sp;
    }
    QList<int> reihenfolge;
    for (int r = 0; r < sicht.rowCount(); ++r) {
        QVariantList zeile;
        for (int s = 1; s < sicht.columnCount(); ++s)
            zeile << sicht.data(sicht.index(r, s));
        t.Zeilen << zeile;
        // The rows were read in view order already, so the order is simply 0, 1, 2 and so on.
        reihenfolge << r;
    }
    if (QFileInfo(datei).suffix().toUpper() != QLatin1String("HTML"))
        return XlsxExport(t, reihenfolge, datei, fehler);
    QFile f(datei);
    // A failed open skips the write; either failure leaves its reason in f.errorString().
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(HtmlExport(t, reihenfolge)) < 0) {
        fehler = f.errorString();
        return false;
    }
    return true;
}

void MListeExportierenClick()
{
    if (!Main)
        return;
    const QString name = DatenlisteTabelle ? DatenlisteTabelle->Name() : QStringLiteral("Datenliste");
    const QString datei = ExportDateiWaehlen(QDir(ExportDir).filePath(name + QStringLiteral(".xlsx")));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!DatenlisteExportieren(*Main->GridSicht, datei, fehler))
        HinweisZeigen(hinweis("Die Datei konnte nicht geschrieben werden !"), fehler);
}

void DatenlisteBefehleRegistrieren()
{
    BefehlRegistrieren(QStringLiteral("MListeExportieren"), MListeExportierenClick);
    BefehlRegistrieren(QStringLiteral("MSpeichernWeiter"), MSpeichernWeiterClick);
    BefehlRegistrieren(QStringLiteral("MSpeichernWeiter1"), MSpeichernWeiterClick);
    BefehlRegistrieren(QStringLiteral("IFestlegen"), IFestlegenClick);
    BefehlRegistrieren(QStringLiteral("MListeLoeschen"), MListeLoeschenClick);
    BefehlRegistrieren(QStringLiteral("MMarkieren"), MMarkierenClick);
    BefehlRegistrieren(QStringLiteral("MMarkierungLoeschen"), MMarkierungLoeschenClick);
}
