// The match schedule print ("Spielplan"): one row per match of the ToDo window's list, the club
// and the team shown as variables.
#include "data/db/termine.h"
#include "foundation/clock.h"
#include "foundation/germanformat.h"
#include "printing/lldrucken.h"

namespace {
// TypBool fields are handed over as the texts "T" and "F".
QString tf(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }
} // namespace

// Defines the same six field names as SpielplanFelder, with sample values; a field added to one
// belongs in the other too.
void TLLDrucken::SpielplanFelderBeispiel()
{
    FelderVergessen();
    const QDateTime jetzt = Uhr::jetzt();
    FeldDefinieren(QStringLiteral("Spielplan.Datum"), germanformat::formatDate(jetzt.date()), TypDatum);
    FeldDefinieren(QStringLiteral("Spielplan.Zeit"), germanformat::formatTime(jetzt.time()));
    FeldDefinieren(QStringLiteral("Spielplan.Mannschaft"), QStringLiteral("Mannschaft"));
    FeldDefinieren(QStringLiteral("Spielplan.Gegner"), QStringLiteral("Gegner"));
    FeldDefinieren(QStringLiteral("Spielplan.Heimspiel"), QStringLiteral("T"), TypBool);
    FeldDefinieren(QStringLiteral("Spielplan.Vorrunde"), QStringLiteral("T"), TypBool);
}

void TLLDrucken::SpielplanFelder()
{
    FelderVergessen();
    // DruckZeile counts from 1: row 1 reads index 0, while 0 gives -1 and is turned away by the
    // check below.
    const int n = DruckZeile - 1;
    // The old fields are already forgotten here, so without a list or beyond its end no field is
    // defined, rather than the previous row's values staying.
    if (!Spielplan || n < 0 || n >= Spielplan->size())
        return;
    const TSpielZeile &z = (*Spielplan)[n];
    FeldDefinieren(QStringLiteral("Spielplan.Datum"), germanformat::formatDate(z.Datum), TypDatum);
    FeldDefinieren(QStringLiteral("Spielplan.Zeit"), germanformat::formatTimeShort(z.Zeit));
    FeldDefinieren(QStringLiteral("Spielplan.Mannschaft"), z.Mannschaft);
    FeldDefinieren(QStringLiteral("Spielplan.Gegner"), z.Gast);
    FeldDefinieren(QStringLiteral("Spielplan.Heimspiel"), tf(z.Heimspiel), TypBool);
    FeldDefinieren(QStringLiteral("Spielplan.Vorrunde"), tf(z.Vorrunde), TypBool);
}

void SpielplanRoutinenEintragen(QHash<QString, std::function<void(TLLDrucken &)>> &routinen)
{
    // Insertion under an existing name replaces that routine, so the names must be unique within
    // `routinen`.
    routinen.insert(QStringLiteral("SpielplanBeispiel"),
                    [](TLLDrucken &ll) { ll.VariableDefinieren(QStringLiteral("Mannschaft"), QStringLiteral("Mannschaft")); });
    // The team name is read from `ll` when the routine runs, not when it is registered.
    routinen.insert(QStringLiteral("SpielplanWerte"),
                    [](TLLDrucken &ll) { ll.VariableDefinieren(QStringLiteral("Mannschaft"), ll.SpielplanMannschaft); });
}
