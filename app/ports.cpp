/*
 * Answers requests to subsystems that are not available by showing a notice through
 * NichtVerfuegbar, which gets the German name of the feature. Arguments are ignored and no state
 * is changed, so a caller may carry on afterwards. The remaining methods of these classes are
 * defined inline in the header and stay silent.
 */
#include "app/ports.h"

void TBahnschaltungFehlt::RelaisSenden(int, const QString &) { NichtVerfuegbar(QStringLiteral("Die Bahnschaltung")); }
void TBahnschaltungFehlt::Zeigen() { NichtVerfuegbar(QStringLiteral("Die Bahnschaltung")); }

void TTermineFehlt::TermineBereinigen(const QString &, bool, bool)
{
    // Nothing is deleted, whichever flags are set.
    NichtVerfuegbar(QStringLiteral("Die Terminverwaltung"));
}

void TStammlistenFehlt::AdressgruppenZeigen() { NichtVerfuegbar(QStringLiteral("Die Adressgruppen")); }
void TStammlistenFehlt::VereineZeigen() { NichtVerfuegbar(QStringLiteral("Die Vereinsliste")); }

// The only method of this class that speaks up; clearing the fields and filtering happen without a
// notice.
void TAdressbuchFehlt::AdresseNeu() { NichtVerfuegbar(QStringLiteral("Das Adressbuch")); }

void TWettkampfoptionenFehlt::Zeigen() { NichtVerfuegbar(QStringLiteral("Die Wettkampfoptionen")); }

void TAnzeigekonfigurationFehlt::Zeigen(TAnzeigeArt, int)
{
    NichtVerfuegbar(QStringLiteral("Die Anzeigenkonfiguration"));
}
// The target is not looked at, so monitors and info displays give the same notice.
void TAnzeigekonfigurationFehlt::ServiceZeigen(int) { NichtVerfuegbar(QStringLiteral("Der Anzeigenservice")); }

// The slot may be nullptr by the port's contract; it is not dereferenced here.
void TGrossanzeigeFehlt::Schalten(TWettkDef *, bool) { NichtVerfuegbar(QStringLiteral("Die Großanzeige")); }
void TGrossanzeigeFehlt::Aktualisieren(TWettkDef &) { NichtVerfuegbar(QStringLiteral("Die Großanzeige")); }

void TFormulareFehlt::FormulareZeigen(const QString &) { NichtVerfuegbar(QStringLiteral("Die Formularverwaltung")); }
void TFormulareFehlt::Vorschau(const QString &, const QString &, const QString &)
{
    // Names the preview, not the form management, so the notice fits what was asked for.
    NichtVerfuegbar(QStringLiteral("Die Druckvorschau"));
}

void TWettkampfausgabeFehlt::Ausgabe(const QString &, TWettkDef &) { NichtVerfuegbar(QStringLiteral("Die Wettkampfausgabe")); }
void TWettkampfausgabeFehlt::Formular(TWettkDef &, const QString &) { NichtVerfuegbar(QStringLiteral("Die Formularausgabe")); }
void TWettkampfausgabeFehlt::ImportfelderZeigen(const QString &) { NichtVerfuegbar(QStringLiteral("Die Importfelder")); }

void TBriefeFehlt::VorlageOeffnen(const QString &, const QString &) { NichtVerfuegbar(QStringLiteral("Briefe schreiben")); }
bool TBriefeFehlt::InfotextBearbeiten(const QString &, QByteArray &)
{
    NichtVerfuegbar(QStringLiteral("Die Mitgliederinfo"));
    // Counts as not confirmed with OK; the caller's text stays untouched.
    return false;
}
void TBriefeFehlt::VariablenauswahlUmschalten() { NichtVerfuegbar(QStringLiteral("Die Variablenauswahl")); }

void TMailFehlt::AdressenZeigen() { NichtVerfuegbar(QStringLiteral("Die Mailadressen")); }
void TMailFehlt::ListenZeigen() { NichtVerfuegbar(QStringLiteral("Die Mailinglisten")); }
// Shares its wording with ProgrammSenden, since both are ways to send a mail.
void TMailFehlt::FormularZeigen() { NichtVerfuegbar(QStringLiteral("Der Mailversand")); }
void TMailFehlt::ProgrammSenden(QWidget *) { NichtVerfuegbar(QStringLiteral("Der Mailversand")); }

void TWeboptionenFehlt::Zeigen() { NichtVerfuegbar(QStringLiteral("Die Weboptionen")); }
void TWeboptionenFehlt::Senden(const QString &, TWettkDef &) { NichtVerfuegbar(QStringLiteral("Die Website-Aktualisierung")); }
void TWeboptionenFehlt::WebsiteLive() { NichtVerfuegbar(QStringLiteral("Die Website live")); }
void TWeboptionenFehlt::FtpBrowser(const QString &, int, const QString &, const QString &, const QString &)
{
    // Only the feature's name goes into the notice; host, user and password are dropped.
    NichtVerfuegbar(QStringLiteral("Der FTP-Browser"));
}

void TLivewebFehlt::Liveticker() { NichtVerfuegbar(QStringLiteral("Der Varnix Liveticker")); }
void TLivewebFehlt::SpielberichtImWeb() { NichtVerfuegbar(QStringLiteral("Der Spielbericht im Web")); }
void TLivewebFehlt::Ergebnisdienst() { NichtVerfuegbar(QStringLiteral("Der Ergebnisdienst")); }
void TLivewebFehlt::WebberichtSenden(TWettkDef &) { NichtVerfuegbar(QStringLiteral("Der Webbericht")); }

void TLigawebFehlt::Zeigen() { NichtVerfuegbar(QStringLiteral("Die Anbindung an den Ligaergebnisdienst")); }

void TServiceFehlt::Zeigen() { NichtVerfuegbar(QStringLiteral("Der Service")); }

// Offering an update is the one request here that gives a notice; the silent check beside it
// reports the server as not reached.
void TAktualisierungFehlt::UpdateAnbieten() { NichtVerfuegbar(QStringLiteral("Das Programmupdate")); }

void TTelefonFehlt::Waehlen(const QString &) { NichtVerfuegbar(QStringLiteral("Die Telefonanbindung")); }
