#pragma once
// The modal questions of the whole system pass through one backend: the real dialog windows
// install theirs at start-up, tests install a scripted answerer. Without a backend every
// question gets its safe default (notice: 1, yes/no: 7, yes/no/cancel: 2, prompts: 3).
#include <QString>

// Modal results the callers compare.
enum TModalErgebnis : int {
    mrOk = 1, mrAbbruch = 2, mrAbbrechen = 3, mrJa = 6, mrNein = 7
};

// What was asked, as the backend sees it (texts already translated where the function translates).
struct DialogAnfrage {
    enum Art { Hinweis, FrageJaNein, Meldung, OkAbbrechen, Kennwort, Eingabe };
    Art art = Hinweis;
    QString zeile1;
    QString zeile2;
    bool maskiert = false;     // prompt shows a substitute for each character
    QString knopf;             // OK/cancel: the caption of the OK button, empty for "Ok"
    QString titel;             // caption of the box, empty for the box's own
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Returns the modal result; for prompts the entered text goes to `text`.
    virtual int zeigen(const DialogAnfrage &anfrage, QString &text) = 0;
    // True while the notice box is on the screen (a second notice is then dropped).
    virtual bool hinweisSichtbar() const { return false; }
    // The file an export is saved to, for the proposed name; false leaves the question to the
    // system's file dialog (empty `datei`: cancelled).
    virtual bool speicherdatei(const QString &vorschlag, QString &datei) { return false; }
};

// Installs a backend (not owned); nullptr restores the default answers. Returns the previous one.
DialogBackend *DialogBackendSetzen(DialogBackend *backend);
DialogBackend *DialogBackendAktuell();
// The installed backend's answer to "save the export as" (see `DialogBackend::speicherdatei`).
bool SpeicherdateiVomBackend(const QString &vorschlag, QString &datei);

// Text translation used by the dialog functions (group "Laufzeit"); identity until the translation
// table is installed.
using UebersetzerFunktion = QString (*)(const QString &text, const QString &gruppe);
void DialogUebersetzerSetzen(UebersetzerFunktion f);   // nullptr: identity again
// A text through the installed translation (the text itself without one); for window-free callers.
QString TextNachGruppe(const QString &gruppe, const QString &text);

// The answer a question gets when no backend is installed.
int DialogStandardErgebnis(DialogAnfrage::Art art);

void HinweisZeigen(const QString &zeile1, const QString &zeile2 = QString());
// The same notice under a caption of the caller (translated like the lines).
void HinweisZeigenMitTitel(const QString &titel, const QString &zeile1, const QString &zeile2 = QString());
int FrageJaNein(const QString &zeile1, const QString &zeile2 = QString());   // 6, 7 or 2
// True while a yes/no question is on the screen (asked and not yet answered).
bool FrageJaNeinSichtbar();
int MeldungZeigen(const QString &text);                                     // 6, 7 or 2
int FrageOkAbbrechen(const QString &text, const QString &knopf = QString());  // 1 or 3
int KennwortEingeben(const QString &prompt, bool maskiert, QString &text);   // 1 or 3
