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

} // namespace Livedateien
