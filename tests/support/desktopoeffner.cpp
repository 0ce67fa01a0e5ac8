/*
 * Registers its slots as handlers and records the URLs, files as local paths and web addresses as
 * text. The destructor removes the same three schemes, so that QDesktopServices keeps no pointer
 * to a destroyed object.
 */
#include "support/desktopoeffner.h"

#include <QDesktopServices>

TDesktopOeffner::TDesktopOeffner()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffnen");
    for (const QString &s : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(s, this, "adresseOeffnen");
}

TDesktopOeffner::~TDesktopOeffner()
{
    for (const QString &s : {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::unsetUrlHandler(s);
}

void TDesktopOeffner::oeffnen(const QUrl &u) { Dateien << u.toLocalFile(); }

void TDesktopOeffner::adresseOeffnen(const QUrl &u) { Adressen << u.toString(); }
