#pragma once
// The texts of the printing windows through the translation table: run-time texts (group
// "Laufzeit") and back, notices ("Hinweis") and captions ("Allgemein").
#include "foundation/ui/uebersetzung.h"

namespace drucktexte {
inline QString laufzeit(const QString &text) { return TextUebersetzen(QStringLiteral("Laufzeit"), text); }
inline QString zurueck(const QString &text) { return TextZurueckUebersetzen(QStringLiteral("Laufzeit"), text); }
inline QString hinweis(const QString &text) { return TextUebersetzen(QStringLiteral("Hinweis"), text); }
inline QString allgemein(const QString &text) { return TextUebersetzen(QStringLiteral("Allgemein"), text); }
} // namespace drucktexte
