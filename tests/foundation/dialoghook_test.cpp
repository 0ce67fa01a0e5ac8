/*
 * Checks the dialog functions that pass notices and questions to a backend. ScriptedDialogs takes
 * the backend's place for as long as it lives: answers are queued with antworten before the calls,
 * the requests that reach it are recorded, and the tests read those records afterwards. With no
 * backend set, the functions return fixed defaults at once.
 */
#include "foundation/dialoghook.h"

#include "support/scripted_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Puts the group in front of the text, so a record shows both that a text was translated and under
// which group, as in "Laufzeit:Frage".
QString markiert(const QString &text, const QString &gruppe)
{
    return gruppe + u':' + text;
}

// Clears the translator in the destructor, so it is also removed when an ASSERT leaves the test
// early and later tests see plain texts again.
struct UebersetzerAn {
    UebersetzerAn() { DialogUebersetzerSetzen(&markiert); }
    ~UebersetzerAn() { DialogUebersetzerSetzen(nullptr); }
};

} // namespace

TEST(DialogHook, DefaultsWithoutBackend)
{
    // The defaults hold only while no backend is set, so the test stops here if one is left over.
    ASSERT_EQ(DialogBackendAktuell(), nullptr);
    HinweisZeigen("Hinweis");   // nothing to show, nothing to wait for
    EXPECT_EQ(FrageJaNein("Löschen ?"), mrNein);
    EXPECT_EQ(MeldungZeigen("speichern ?"), mrAbbruch);
    EXPECT_EQ(FrageOkAbbrechen("Weiter ?"), mrAbbrechen);
    QString text = "alt";
    EXPECT_EQ(KennwortEingeben("Kennwort:", true, text), mrAbbrechen);
    EXPECT_TRUE(text.isEmpty());
}

TEST(DialogHook, TextsReachTheBackendTranslated)
{
    UebersetzerAn uebersetzer;
    ScriptedDialogs dialoge;
    // Answers are taken in the order they were queued. HinweisZeigen needs none, so four answers
    // serve five requests.
    dialoge.antworten(mrJa).antworten(mrAbbruch).antworten(mrOk).antworten(mrOk, "geheim");

    HinweisZeigen("Zeile 1", "Zeile 2");
    EXPECT_EQ(FrageJaNein("Frage", ""), mrJa);
    EXPECT_EQ(MeldungZeigen("speichern ?"), mrAbbruch);
    EXPECT_EQ(FrageOkAbbrechen("Ok ?"), mrOk);
    QString text;
    EXPECT_EQ(KennwortEingeben("Kennwort eingeben", true, text), mrOk);
    EXPECT_EQ(text, "geheim");

    const auto &a = dialoge.anfragen();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].art, DialogAnfrage::Hinweis);
    EXPECT_EQ(a[0].zeile1, "Laufzeit:Zeile 1");
    EXPECT_EQ(a[0].zeile2, "Laufzeit:Zeile 2");
    EXPECT_EQ(a[1].art, DialogAnfrage::FrageJaNein);
    EXPECT_EQ(a[1].zeile1, "Laufzeit:Frage");
    // An empty second line stays empty; run through markiert it would read "Laufzeit:".
    EXPECT_EQ(a[1].zeile2, "");
    EXPECT_EQ(a[2].art, DialogAnfrage::Meldung);
    EXPECT_EQ(a[2].zeile1, "Laufzeit:speichern ?");
    EXPECT_EQ(a[3].art, DialogAnfrage::OkAbbrechen);
    EXPECT_EQ(a[3].zeile1, "Laufzeit:Ok ?");
    EXPECT_EQ(a[4].art, DialogAnfrage::Kennwort);
    EXPECT_EQ(a[4].zeile1, "Kennwort eingeben");   // the prompt is not translated
    EXPECT_TRUE(a[4].maskiert);
}

TEST(DialogHook, NoticeDroppedWhileOneIsShownQuestionsNever)
{
    ScriptedDialogs dialoge;
    // Pretends that a notice is already on screen. The next notice must vanish without a record,
    // while a question still gets its answer.
    dialoge.hinweisSichtbarSetzen(true);
    HinweisZeigen("zweiter Hinweis");
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    dialoge.antworten(mrNein);
    EXPECT_EQ(FrageJaNein("Frage"), mrNein);
    dialoge.hinweisSichtbarSetzen(false);
    HinweisZeigen("Hinweis");
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, "Hinweis");
}

TEST(DialogHook, ScriptedDialogsNestAndFailOnMissingAnswers)
{
    {
        ScriptedDialogs aussen;
        {
            ScriptedDialogs innen;
            EXPECT_EQ(DialogBackendAktuell(), &innen);
            // The unexpected question makes ScriptedDialogs report a test failure, which the macro
            // catches and expects. The call still returns mrNein.
            EXPECT_NONFATAL_FAILURE(EXPECT_EQ(FrageJaNein("unerwartet"), mrNein), "ohne vorbereitete Antwort");
        }
        EXPECT_EQ(DialogBackendAktuell(), &aussen);
        EXPECT_TRUE(aussen.anfragen().empty());
    }
    EXPECT_EQ(DialogBackendAktuell(), nullptr);
    // The failure comes when d is destroyed with its answer unused, so d has to live and die
    // inside the macro's block.
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogs d; d.antworten(mrJa); }, "nicht abgefragt");
}
