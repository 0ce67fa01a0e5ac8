/*
 * Turns each name and value pair into one form-data part, in list order; a repeated name gives a
 * further part.
 */
#include "platform/net/formfelder.h"

#include <QHttpMultiPart>
#include <QNetworkRequest>

void FormfelderAnhaengen(QHttpMultiPart &form, const TFormfelder &felder)
{
    for (const auto &[name, wert] : felder) {
        QHttpPart teil;
        teil.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
        teil.setBody(wert.toUtf8());
        form.append(teil);
    }
}
