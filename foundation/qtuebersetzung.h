#pragma once
// Qt's own texts (file, print and message dialogs, context menus of text fields) in German:
// the translations of the Qt libraries from the system's Qt translation folder.

// Installs Qt's German translations into the running application; the first call with an
// application does the work, later calls give its result. False when the translation files
// are not installed (Debian: qt6-translations-l10n); Qt's texts then stay English.
bool QtUebersetzungLaden();
