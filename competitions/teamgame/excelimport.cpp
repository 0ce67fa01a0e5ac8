/*
 * Copies a match from a spreadsheet into a competition: team names, match number, match day and
 * the players of both teams. ExcelImportBezeichner fixes the order of the identifiers,
 * ExcelSpielUebernehmen looks up the cell of each one, and ablegen turns its position back into a
 * target field. The list and ablegen must therefore change together.
 */
#include "competitions/teamgame/excelimport.h"

#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "data/db/sqlausfuehren.h"
#include "foundation/records.h"

#include <QSqlQuery>

namespace {

// Same order as the field array in ablegen, because one number indexes both.
const char *const Spielerfelder[] = {".Name", ".Vorname", ".Passnr", ".Gebdatum"};

QString spielerBezeichner(bool heim, int n, int feld)
{
    return QStringLiteral("%1.Spieler%2%3").arg(heim ? QStringLiteral("Heimmannschaft") : QStringLiteral("Gastmannschaft"))
        .arg(n)
        .arg(QLatin1String(Spielerfelder[feld]));
}

// Stores the text at the target of identifier `index` of ExcelImportBezeichner().
void ablegen(TWettkDef &w, int index, const QString &text)
{
    switch (index) {
    case 0: SpielMannschaft(w, 1).Name = text; return;
    case 1: SpielMannschaft(w, 2).Name = text; return;
    case 2: w.Spielnummer = text; return;
    case 3: w.Spieltag = text; return;
    default: break;
    }
    // Index 17 gives i = 13, so n = 2, feld = 1 and 13 % 8 = 5, a guest: Vorname goes to row 12.
    // Home players take rows 1 to 10, guests 11 to 20.
    const int i = index - 4;   // 8 identifiers a row number: home fields, then guest fields
    const int n = i / 8 + 1, feld = i % 4;
    const int zeile = (i % 8) < 4 ? n : n + 10;
    // An unused list row first gets the player of the same number, so that the field has somewhere
    // to go.
    if (!w.ListenSpieler(zeile))
        w.Spielerliste[zeile] = zeile;
    const TSpielerFeld felder[] = {TSpielerFeld::Name, TSpielerFeld::Vorname, TSpielerFeld::Passnr, TSpielerFeld::Gebdatum};
    SpielerFeldSetzen(w, zeile, felder[feld], text);
}

} // namespace

// Reports that the import is unavailable and returns null, so a caller must check the result.
std::unique_ptr<ISpielmappe> TSpielmappeQuelleFehlt::VorlageOeffnen(const QString &)
{
    NichtVerfuegbar(QStringLiteral("Der Import aus Excel"));
    return nullptr;
}

TImportZelle ImportfeldZelleSuchen(TDatenbank &db, const QString &gruppe, const QString &bezeichner)
{
    TImportZelle z;
    // A missing table gives the same result as an identifier without a record.
    if (!db.TabelleVorhanden(QStringLiteral("IMPORTFELD")))
        return z;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT TABELLE, ZELLE FROM IMPORTFELD WHERE GRUPPE = :g AND BEZEICHNER = :b"));
    q.bindValue(QStringLiteral(":g"), gruppe);
    q.bindValue(QStringLiteral(":b"), bezeichner);
    SqlAusfuehren(q, QStringLiteral("Die Importfelder konnten nicht gelesen werden"));
    if (q.next()) {
        z.Gefunden = true;
        z.Tabelle = q.value(0).toString().trimmed();
        z.Zelle = q.value(1).toString().trimmed();
    }
    return z;
}

QStringList ExcelImportBezeichner()
{
    QStringList l{QStringLiteral("Heimmannschaft.Name"), QStringLiteral("Gastmannschaft.Name"), QStringLiteral("Spielnr"),
                  QStringLiteral("Spieltag")};
    for (int n = 1; n <= 10; ++n)
        for (const bool heim : {true, false})
            for (int feld = 0; feld < 4; ++feld)
                l << spielerBezeichner(heim, n, feld);
    return l;
}

void ExcelSpielUebernehmen(ISpielmappe &mappe, TWettkDef &w, const std::function<TImportZelle(const QString &)> &suchen)
{
    const QStringList bezeichner = ExcelImportBezeichner();
    for (int i = 0; i < bezeichner.size(); ++i) {
        const TImportZelle z = suchen(bezeichner[i]);
        // An identifier without a cell leaves its field in the competition unchanged.
        if (!z.Gefunden)
            continue;
        // Without a sheet name the cell is read from the sheet selected at that moment.
        if (!z.Tabelle.isEmpty())
            mappe.ArbeitsblattWaehlen(z.Tabelle);
        ablegen(w, i, mappe.Zelle(z.Zelle));
    }
}
