#include "support/desktopoeffner.h"

#include <QDesktopServices>

TDesktopOeffner::TDesktopOeffner() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffnen"); }

TDesktopOeffner::~TDesktopOeffner() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void TDesktopOeffner::oeffnen(const QUrl &u) { Dateien << u.toLocalFile(); }
