/*
 * Routes notices, questions and prompts to one installed backend and runs their texts through one
 * installed translator. The public functions translate what they show, except the password prompt,
 * and hand it to fragen, which fills a DialogAnfrage and returns the backend's modal result, or a
 * fixed default without a backend. Backend, translator and the count of open yes/no questions are
 * plain globals without locking.
 */
#include "foundation/dialoghook.h"

namespace {

DialogBackend *g_backend = nullptr;
UebersetzerFunktion g_uebersetzer = nullptr;

QString laufzeit(const QString &text)
{
    // Empty text, such as an omitted second line, never reaches the translator.
    if (!g_uebersetzer || text.isEmpty())
        return text;
    return g_uebersetzer(text, QStringLiteral("Laufzeit"));
}

int fragen(DialogAnfrage::Art art, const QString &zeile1, const QString &zeile2, QString &text,
           bool maskiert = false, const QString &knopf = QString(), const QString &titel = QString())
{
    if (!g_backend)
        return DialogStandardErgebnis(art);
    DialogAnfrage a;
    a.art = art;
    a.zeile1 = zeile1;
    a.zeile2 = zeile2;
    a.maskiert = maskiert;
    a.knopf = knopf;
    a.titel = titel;
    return g_backend->zeigen(a, text);
}

} // namespace

DialogBackend *DialogBackendSetzen(DialogBackend *backend)
{
    // The previous backend is returned so that a caller can put it back later.
    DialogBackend *alt = g_backend;
    g_backend = backend;
    return alt;
}

DialogBackend *DialogBackendAktuell()
{
    return g_backend;
}

bool SpeicherdateiVomBackend(const QString &vorschlag, QString &datei)
{
    return g_backend && g_backend->speicherdatei(vorschlag, datei);
}

void DialogUebersetzerSetzen(UebersetzerFunktion f)
{
    g_uebersetzer = f;
}

QString TextNachGruppe(const QString &gruppe, const QString &text)
{
    if (!g_uebersetzer || text.isEmpty())
        return text;
    return g_uebersetzer(text, gruppe);
}

int DialogStandardErgebnis(DialogAnfrage::Art art)
{
    switch (art) {
    case DialogAnfrage::Hinweis: return mrOk;
    case DialogAnfrage::FrageJaNein: return mrNein;
    case DialogAnfrage::Meldung: return mrAbbruch;
    case DialogAnfrage::OkAbbrechen:
    case DialogAnfrage::Kennwort:
    case DialogAnfrage::Eingabe: return mrAbbrechen;
    }
    return mrAbbrechen;
}

void HinweisZeigen(const QString &zeile1, const QString &zeile2)
{
    HinweisZeigenMitTitel(QString(), zeile1, zeile2);
}

void HinweisZeigenMitTitel(const QString &titel, const QString &zeile1, const QString &zeile2)
{
    if (!g_backend || g_backend->hinweisSichtbar())
        return;   // a second notice while one is shown is dropped
    QString unbenutzt;
    fragen(DialogAnfrage::Hinweis, laufzeit(zeile1), laufzeit(zeile2), unbenutzt, false, QString(), laufzeit(titel));
}

namespace {
// A count rather than a flag, so that the end of a nested question does not hide the outer one
// that is still open.
int g_offeneFragen = 0;
}

int FrageJaNein(const QString &zeile1, const QString &zeile2)
{
    QString unbenutzt;
    // The destructor runs after the return expression is evaluated, so the count covers the whole
    // time the backend is asking and also drops if it throws.
    struct TOffen {
        TOffen() { ++g_offeneFragen; }
        ~TOffen() { --g_offeneFragen; }
    } offen;
    return fragen(DialogAnfrage::FrageJaNein, laufzeit(zeile1), laufzeit(zeile2), unbenutzt);
}

bool FrageJaNeinSichtbar() { return g_offeneFragen > 0; }

int MeldungZeigen(const QString &text)
{
    QString unbenutzt;
    return fragen(DialogAnfrage::Meldung, laufzeit(text), QString(), unbenutzt);
}

int FrageOkAbbrechen(const QString &text, const QString &knopf)
{
    QString unbenutzt;
    return fragen(DialogAnfrage::OkAbbrechen, laufzeit(text), QString(), unbenutzt, false, laufzeit(knopf));
}

int KennwortEingeben(const QString &prompt, bool maskiert, QString &text)
{
    // Cleared first, so without a backend the caller gets mrAbbrechen and an empty text instead of
    // its old content.
    text.clear();
    return fragen(DialogAnfrage::Kennwort, prompt, QString(), text, maskiert);
}
