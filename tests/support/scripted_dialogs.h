#pragma once
// Scripted answers for the modal questions of a test. Installs itself on construction and
// restores the previous backend on destruction. Every request is recorded; each question
// takes the next queued answer, and a question without one fails the test and gets the
// default answer. Notices take no answer (they are recorded and confirmed with 1).
// Answers left over at destruction fail the test: a question the test expected never came.
#include "foundation/dialoghook.h"

#include <QString>
#include <deque>
#include <vector>

class ScriptedDialogs : public DialogBackend {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Queues the next answer; `text` is what a prompt hands back.
    ScriptedDialogs &antworten(int ergebnis, const QString &text = QString());
    // Queues the file the next "save the export as" question gets ("" cancels).
    ScriptedDialogs &dateiAntworten(const QString &datei);
    // The names those questions proposed, in order.
    const std::vector<QString> &dateiVorschlaege() const { return m_dateiVorschlaege; }
    // While set, the notice box counts as shown (a further notice is dropped).
    void hinweisSichtbarSetzen(bool sichtbar);

    const std::vector<DialogAnfrage> &anfragen() const { return m_anfragen; }
    int anzahl(DialogAnfrage::Art art) const;
    const DialogAnfrage &letzte() const;   // fails the test when nothing was asked
    int offeneAntworten() const { return static_cast<int>(m_antworten.size()); }
    void leeren();                          // forgets requests and queued answers

    int zeigen(const DialogAnfrage &anfrage, QString &text) override;
    bool hinweisSichtbar() const override { return m_hinweisSichtbar; }
    bool speicherdatei(const QString &vorschlag, QString &datei) override;

private:
    struct Antwort {
        int ergebnis;
        QString text;
    };
    DialogBackend *m_vorher = nullptr;
    std::deque<Antwort> m_antworten;
    std::vector<DialogAnfrage> m_anfragen;
    std::deque<QString> m_dateien;
    std::vector<QString> m_dateiVorschlaege;
    bool m_hinweisSichtbar = false;
};
