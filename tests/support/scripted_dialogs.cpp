/*
 * Takes the place of the dialog backend and serves requests from two separate queues, one for
 * answers and one for file names, which the test fills beforehand. Answers go out in the order
 * they were queued, whatever the kind of question, so the test has to queue them in the order the
 * program asks.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

const char *artName(DialogAnfrage::Art art)
{
    switch (art) {
    case DialogAnfrage::Hinweis: return "Hinweis";
    case DialogAnfrage::FrageJaNein: return "FrageJaNein";
    case DialogAnfrage::Meldung: return "Meldung";
    case DialogAnfrage::OkAbbrechen: return "OkAbbrechen";
    case DialogAnfrage::Kennwort: return "Kennwort";
    case DialogAnfrage::Eingabe: return "Eingabe";
    }
    return "?";
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    // The earlier backend is put back by the destructor, so nested instances must end in reverse
    // order.
    m_vorher = DialogBackendSetzen(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    DialogBackendSetzen(m_vorher);
    if (!m_antworten.empty())
        ADD_FAILURE() << m_antworten.size() << " vorbereitete Antwort(en) nicht abgefragt";
    if (!m_dateien.empty())
        ADD_FAILURE() << m_dateien.size() << " vorbereitete Datei(en) nicht abgefragt";
}

ScriptedDialogs &ScriptedDialogs::dateiAntworten(const QString &datei)
{
    // Returning the object lets calls be chained.
    m_dateien.push_back(datei);
    return *this;
}

bool ScriptedDialogs::speicherdatei(const QString &vorschlag, QString &datei)
{
    m_dateiVorschlaege.push_back(vorschlag);
    if (m_dateien.empty()) {
        ADD_FAILURE() << "Dateiauswahl ohne vorbereitete Datei: " << vorschlag.toStdString();
        // Without a prepared file the request ends like a cancelled one. The result is true either
        // way, so a cancel shows only in the empty datei.
        datei.clear();
    } else {
        datei = m_dateien.front();
        m_dateien.pop_front();
    }
    return true;
}

ScriptedDialogs &ScriptedDialogs::antworten(int ergebnis, const QString &text)
{
    m_antworten.push_back({ergebnis, text});
    return *this;
}

void ScriptedDialogs::hinweisSichtbarSetzen(bool sichtbar)
{
    m_hinweisSichtbar = sichtbar;
}

int ScriptedDialogs::anzahl(DialogAnfrage::Art art) const
{
    int n = 0;
    for (const DialogAnfrage &a : m_anfragen)
        if (a.art == art)
            ++n;
    return n;
}

const DialogAnfrage &ScriptedDialogs::letzte() const
{
    // Static, so the returned reference stays valid when nothing was asked. Otherwise it points
    // into m_anfragen, and the next zeigen or leeren can invalidate it.
    static const DialogAnfrage leer;
    if (m_anfragen.empty()) {
        ADD_FAILURE() << "keine Dialoganfrage";
        return leer;
    }
    return m_anfragen.back();
}

// Dropped answers no longer count as left over in the destructor. The flag for a visible notice
// stays as it is.
void ScriptedDialogs::leeren()
{
    m_anfragen.clear();
    m_antworten.clear();
    m_dateien.clear();
    m_dateiVorschlaege.clear();
}

int ScriptedDialogs::zeigen(const DialogAnfrage &anfrage, QString &text)
{
    // Recorded before anything else, so notices and unanswered questions appear in anfragen too;
    // for both, text is left untouched.
    m_anfragen.push_back(anfrage);
    if (anfrage.art == DialogAnfrage::Hinweis)
        return mrOk;
    if (m_antworten.empty()) {
        ADD_FAILURE() << "Dialog ohne vorbereitete Antwort: " << artName(anfrage.art) << " \""
                      << anfrage.zeile1.toStdString() << "\" \"" << anfrage.zeile2.toStdString() << "\"";
        return DialogStandardErgebnis(anfrage.art);
    }
    // A copy, because pop_front destroys the queue's own element.
    const Antwort a = m_antworten.front();
    m_antworten.pop_front();
    text = a.text;
    return a.ergebnis;
}
