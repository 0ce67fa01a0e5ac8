/*
 * Default behaviour of the Kindtexte port: each request ends in NichtVerfuegbar, which is given a
 * German noun phrase with its article to name the feature.
 */
#include "club/kindausgabe.h"

#include "foundation/port.h"

void TKindtexteFehlt::DeckblattBearbeiten() { NichtVerfuegbar(QStringLiteral("Das Bearbeiten des Deckblatts")); }

void TKindtexteFehlt::MailtextBearbeiten() { NichtVerfuegbar(QStringLiteral("Das Bearbeiten des Mailtexts")); }

void TKindtexteFehlt::ClubMail() { NichtVerfuegbar(QStringLiteral("Der Mailversand")); }

void TKindtexteFehlt::SerienbriefDialog() { NichtVerfuegbar(QStringLiteral("Der Seriendruck")); }

void TKindtexteFehlt::SerienbriefVorlage() { NichtVerfuegbar(QStringLiteral("Das Bearbeiten des Serienbriefs")); }
