/*
 * Fallback output service for the port Spielausgabe: each call passes the German name of the
 * requested function to NichtVerfuegbar and ignores its arguments, so the game slot stays
 * unchanged.
 */
#include "competitions/teamgame/spielausgabe.h"

// The names carry their article and a capital letter; a new method should follow that form.
void TSpielausgabeFehlt::Ausgabe(TWettkDef &, const QString &, QWidget *) { NichtVerfuegbar(QStringLiteral("Die Spielausgabe")); }
void TSpielausgabeFehlt::Vorschau(TWettkDef &, const QString &) { NichtVerfuegbar(QStringLiteral("Die Vorschau")); }
void TSpielausgabeFehlt::Formular(TWettkDef &, const QString &) { NichtVerfuegbar(QStringLiteral("Das Druckformular")); }
void TSpielausgabeFehlt::Webbericht(TWettkDef &) { NichtVerfuegbar(QStringLiteral("Der Webbericht")); }
void TSpielausgabeFehlt::DeckblattBearbeiten(TWettkDef &) { NichtVerfuegbar(QStringLiteral("Das Deckblatt")); }
void TSpielausgabeFehlt::MailtextBearbeiten(TWettkDef &, bool) { NichtVerfuegbar(QStringLiteral("Der Mailtext")); }
