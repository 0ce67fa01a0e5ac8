/*
 * Gives the general list window TAuswahlliste its table VEREIN, its titles and colour, the check
 * of an entry and the hand-over of a chosen club to another window. The one shared instance is
 * made by VereineAnlegen.
 */
#include "club/vereine.h"

#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace {

TListenTabelle vereinTabelle()
{
    return TListenTabelle(QStringLiteral("VEREIN"), QStringLiteral("NAME"),
                           {{QStringLiteral("Verein"), QStringLiteral("NAME"), 30},
                            {QStringLiteral("Vereinsnr."), QStringLiteral("NUMMER"), 30}});
}

TAuswahllistenArt vereinArt()
{
    TAuswahllistenArt a;
    a.Titel = QStringLiteral("Vereine");
    a.Loeschwort = QStringLiteral("Verein");
    a.FarbSchluessel = QStringLiteral("ColorMannschaften");
    a.Farbe = &ColorMannschaften;
    return a;
}

// Indexes into both Felder and a chosen row, so they must match the column order in vereinTabelle.
enum { TagName = 0, TagNummer = 1 };

} // namespace

TVereine *Vereine = nullptr;

TVereine::TVereine(QWidget *parent) : TAuswahlliste(vereinArt(), vereinTabelle(), parent)
{
    EVerein = Felder[TagName];
    EVereinsnr = Felder[TagNummer];
    // without a stored layout the columns grow with the dialog zoom
    if (DialogSize > 100)
        for (int c = 0; c < Modell->columnCount(); ++c)
            Liste->setColumnWidth(c, Liste->columnWidth(c) * DialogSize / 100);
}

// Returns the index of the field to correct, or -1 when the entry is fine. Only a new club is
// tested for a duplicate name; a failed read also counts as an error.
int TVereine::PanelPruefen(bool neu)
{
    if (EVerein->text().isEmpty())
        return TagName;
    bool doppelt = false;
    if (neu && !Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."), [&](TDatenbank &db) {
            doppelt = Tabelle().Vorhanden(db, QStringLiteral("NAME"), EVerein->text());
        }))
        return TagName;
    return doppelt ? TagName : -1;
}

void TVereine::Uebernehmen(const QStringList &zeile)
{
    if (Zielliste)
        SpalteInListe(Zielliste, TagName, zeile.value(TagName));
    if (NummerEdit)
        NummerEdit->setText(zeile.value(TagNummer));
    if (Zielfeld)
        Zielfeld->setText(zeile.value(TagName));
}

void VereineAnlegen(QWidget *eltern)
{
    if (Vereine)
        return;
    Vereine = new TVereine(eltern);
    // Resets the global when the window is destroyed, so VereineAnlegen can build a new one.
    QObject::connect(Vereine, &QObject::destroyed, [] { Vereine = nullptr; });
}
