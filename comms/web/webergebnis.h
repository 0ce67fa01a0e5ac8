#pragma once
// The result service: a team game's report as name=value lines, the names taken from the field
// map of a group, posted as an URL-encoded form or saved to a file.
#include "printing/feldzuordnung.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TWettkDef;

// The line of one identifier by the field map: "SENDENAME=value", the row's default for an empty
// value, an empty line for an identifier without a row in the group.
class ISendefelder {
public:
    virtual ~ISendefelder() = default;
    virtual QString SendefeldBilden(const QString &gruppe, const QString &bezeichner, const QString &wert) = 0;
};

// The field map of the club database (FORMULARFELD), read once per group.
class TSendefelderDb : public ISendefelder {
public:
    QString SendefeldBilden(const QString &gruppe, const QString &bezeichner, const QString &wert) override;

private:
    QString m_gruppe;
    QHash<QString, TFormularfeld::TSendefeld> m_felder;
    bool m_geladen = false;
};

namespace Webergebnis {

using TWerte = QList<QPair<QString, QString>>;

// The program's identifiers and values of the slot's game, in the service's order.
TWerte Vokabular(const TWettkDef &w);
// The lines of the identifiers by the map group, empty lines dropped.
QStringList Zeilen(const TWerte &werte, ISendefelder &karte, const QString &gruppe);
// The URL-encoded form body of the lines: each split at its first "=", the value encoded.
QByteArray Formular(const QStringList &zeilen);

} // namespace Webergebnis

// The result service's working values, set by the buttons and the command before a send.
struct TWebergebnisWerte {
    QString Adresse, Gruppe, Seite;
    QString HolAdresse, HolGruppe;
};
TWebergebnisWerte &WebergebnisWerte();

class TSitePost;
// Builds the current slot's lines by the result group (the fetch group when `holen`) and saves
// them to `datei` with CR LF, or without a file posts them to the result (fetch) address with
// the notices "Keine Adresse vorhanden !" and "Daten korrekt übertragen !". Nothing without a
// current slot; throws TWebFehler when the post or the file fails.
void WebergebnisSenden(TSitePost &post, ISendefelder &karte, bool holen, const QString &datei = QString());
// The result page in the default browser ("http://" in front unless it has "http://" or
// "https://"); nothing when empty.
void ErgebnisseiteOeffnen();
