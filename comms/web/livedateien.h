#pragma once
// The script files of the live website: a slot's state as JavaScript that the site's pages
// include. Lines end with CR LF; values are written as the contents of JavaScript strings.
#include <QByteArray>
#include <QString>

struct TWettkDef;

namespace Livedateien {

// A value as the contents of a double-quoted JavaScript string.
QString JsText(const QString &wert);

// "UpdateSpiel.js" of a team game: always 10 players per side.
QByteArray UpdateSpiel(const TWettkDef &w);

// An individual competition: "UpdateStarter.js" (one block per lane of the slot), and for the
// whole competition "WriteDocument.js" and "UpdateTabelle.js" (one block per finished player).
QByteArray UpdateStarter(const TWettkDef &w);
QByteArray UpdateTabelle(const TWettkDef &w);
QByteArray WriteDocument(const TWettkDef &w);

// The blank files "Site erstellen" stores: every value empty, the team names "Heimmannschaft" and
// "Gastmannschaft"; the starters for the slot's lanes, the table rows for its finished players.
QByteArray UpdateSpielLeer();
// A slot with nothing in it (made once; a slot is too large for the stack).
const TWettkDef &LeererSlot();
QByteArray UpdateStarterLeer(const TWettkDef &w);
QByteArray UpdateTabelleLeer(const TWettkDef &w);

} // namespace Livedateien
