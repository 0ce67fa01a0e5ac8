#pragma once
// The template placeholders ("<Adresse.Name>") and the ways they are replaced: every
// occurrence in a text template, the first occurrence in file names and subjects, and the
// letter fields in a rich-text document.
#include <QList>
#include <QString>

class QTextDocument;

struct TPlatzhalterWert {
    QString Platzhalter;
    QString Wert;
};

// Every occurrence, case-sensitive; an empty value removes the placeholder.
QString PlatzhalterAlleErsetzen(const QString &text, const QString &platzhalter, const QString &wert);

// What a file-name value may not hold ("/", "\", ":", "*", "?", the double quote, "<", ">",
// "|", control characters) becomes "_".
QString DateinameWert(const QString &wert);

// For each placeholder in the list's order only its first occurrence. Values going into a
// file name are made safe with DateinameWert; subjects take them as they are.
enum class TErsetzungsziel { Dateiname, Betreff };
QString PlatzhalterErsteErsetzen(const QString &text, const QList<TPlatzhalterWert> &werte, TErsetzungsziel ziel);

// The letter fields of BriefAdresse and AktClub in the order they are filled. The word
// processor's set gives "<Absender.Mobil>" the club's phone; the built-in editor's set leaves
// it, the tax and the bank fields as they stand.
QList<TPlatzhalterWert> BriefFelder(bool wordSatz);
// The same for the given address.
struct TAdresseDef;
QList<TPlatzhalterWert> BriefFelder(const TAdresseDef &adresse, bool wordSatz);

// The first occurrence from the document's start, case-sensitive; an empty value deletes it.
// False when the placeholder is not in the document.
bool DokumentPlatzhalterErsetzen(QTextDocument &dokument, const QString &platzhalter, const QString &wert);
void DokumentBriefFelderErsetzen(QTextDocument &dokument, bool wordSatz);
// Every occurrence of every letter field of the address (the built-in editor's set); a value
// that holds a placeholder is not searched again.
void DokumentAlleBriefFelderErsetzen(QTextDocument &dokument, const TAdresseDef &adresse);
