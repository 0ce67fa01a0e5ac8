/*
 * Pairs the letter-field placeholders with values from an address, the club record AktClub and
 * today's date, and puts values in place of placeholders in strings and rich-text documents.
 * BriefFelder supplies the list, and the document functions at the end walk it in order, searching
 * the document anew for each field. The string functions work on whatever pairs the caller passes.
 * Nothing is cached: BriefFelder reads the records again on each call.
 */
#include "printing/platzhalter.h"

#include "foundation/helpers.h"
#include "foundation/state.h"

#include <QDate>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

QString PlatzhalterAlleErsetzen(const QString &text, const QString &platzhalter, const QString &wert)
{
    // QString::replace with an empty search text would put the value around every character: "ab"
    // with "x" would give "xaxbx".
    if (platzhalter.isEmpty())
        return text;
    QString t = text;
    return t.replace(platzhalter, wert, Qt::CaseSensitive);
}

QString DateinameWert(const QString &wert)
{
    QString t = wert;
    // One character for one, so the length stays: "A/B: C" becomes "A_B_ C". Blanks and dots pass
    // through.
    for (QChar &c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return t;
}

QString PlatzhalterErsteErsetzen(const QString &text, const QList<TPlatzhalterWert> &werte, TErsetzungsziel ziel)
{
    QString t = text;
    // Only the value is cleaned, not the template, so separators written in the template itself
    // survive.
    for (const TPlatzhalterWert &w : werte)
        t = TextErsetzen(t, w.Platzhalter, ziel == TErsetzungsziel::Dateiname ? DateinameWert(w.Wert) : w.Wert);
    return t;
}

QList<TPlatzhalterWert> BriefFelder(bool wordSatz) { return BriefFelder(BriefAdresse, wordSatz); }

QList<TPlatzhalterWert> BriefFelder(const TAdresseDef &a, bool wordSatz)
{
    const TClubDef &c = AktClub;
    QList<TPlatzhalterWert> l = {
        {QStringLiteral("<Datum>"), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)},
        {QStringLiteral("<Adresse.Adressnr>"), a.Adressnr},
        {QStringLiteral("<Adresse.Anrede>"), a.Anrede},
        {QStringLiteral("<Adresse.Titel>"), a.Titel},
        {QStringLiteral("<Adresse.Vorname>"), a.Vorname},
        {QStringLiteral("<Adresse.Name>"), a.Name},
        {QStringLiteral("<Adresse.Strasse>"), a.Strasse},
        {QStringLiteral("<Adresse.Plz>"), a.Plz},
        {QStringLiteral("<Adresse.Ort>"), a.Ort},
        {QStringLiteral("<Adresse.Postfach>"), a.Postfach},
        {QStringLiteral("<Adresse.Land>"), a.Land},
        {QStringLiteral("<Adresse.Tel>"), a.Tel},
        {QStringLiteral("<Adresse.Mobil>"), a.Mobil},
        {QStringLiteral("<Adresse.Fax>"), a.Fax},
        {QStringLiteral("<Adresse.eMail>"), a.Email},
        {QStringLiteral("<Absender.Name1>"), c.Name1},
        {QStringLiteral("<Absender.Name2>"), c.Name2},
        {QStringLiteral("<Absender.Strasse>"), c.Strasse},
        {QStringLiteral("<Absender.Plz>"), c.Plz},
        {QStringLiteral("<Absender.Ort>"), c.Ort},
        {QStringLiteral("<Absender.Postfach>"), c.Postfach},
        {QStringLiteral("<Absender.Land>"), c.Land},
        {QStringLiteral("<Absender.Tel>"), c.Tel},
    };
    // the club record has no mobile number
    if (wordSatz)
        l.append({QStringLiteral("<Absender.Mobil>"), c.Tel});
    // Appended after the optional entry so that Tel, Mobil and Fax keep their order: 26 fields, or
    // 27 with the mobile one.
    l.append({{QStringLiteral("<Absender.Fax>"), c.Fax},
              {QStringLiteral("<Absender.eMail>"), c.Email},
              {QStringLiteral("<Absender.Web>"), c.Web}});
    return l;
}

bool DokumentPlatzhalterErsetzen(QTextDocument &dokument, const QString &platzhalter, const QString &wert)
{
    if (platzhalter.isEmpty() || dokument.isEmpty())
        return false;
    // The search goes paragraph by paragraph, so a placeholder broken by a paragraph end is not
    // found.
    QTextCursor c = dokument.find(platzhalter, 0, QTextDocument::FindCaseSensitively);
    if (c.isNull())
        return false;
    if (wert.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(wert);   // keeps the placeholder's character format
    return true;
}

void DokumentBriefFelderErsetzen(QTextDocument &dokument, bool wordSatz)
{
    // One call per field: a second "<Adresse.Name>" in the document is left standing.
    for (const TPlatzhalterWert &w : BriefFelder(wordSatz))
        DokumentPlatzhalterErsetzen(dokument, w.Platzhalter, w.Wert);
}

void DokumentAlleBriefFelderErsetzen(QTextDocument &dokument, const TAdresseDef &adresse)
{
    for (const TPlatzhalterWert &w : BriefFelder(adresse, false)) {
        QTextCursor c = dokument.find(w.Platzhalter, 0, QTextDocument::FindCaseSensitively);
        while (!c.isNull()) {
            if (w.Wert.isEmpty())
                c.removeSelectedText();
            else
                c.insertText(w.Wert);
            // After either edit the cursor stands behind the value and the search goes on from
            // there. Starting at 0 again would never end for a value that contains its own
            // placeholder.
            c = dokument.find(w.Platzhalter, c.position(), QTextDocument::FindCaseSensitively);
        }
    }
}
