/*
 * Drives the modal message boxes, the password and value dialogs and the stepping arithmetic
 * behind the value dialog. Fixture tests create the real boxes first and free them afterwards; a
 * dialog call blocks in its own event loop, so the answer is queued as a zero timer beforehand and
 * runs inside the open box. The width rules and the stepper are checked directly, without a
 * running box, and one test uses scripted answers instead of real boxes. The size percentage and
 * the sound files are process-wide settings: tests that change them put them back, since later
 * tests read the same object.
 */
#include "foundation/ui/hinweise.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/ports.h"
#include "foundation/ui/uiumgebung.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Real boxes installed as the dialog backend for one test.
class HinweiseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The percentage is global, so it is pinned here before the boxes exist; the tests then
        // start from 100 whatever ran before them.
        UiUmgebung().HinweisSize = 100;
        HinweiseAnlegen();
    }
    void TearDown() override { HinweiseFreigeben(); }

    // Clicks the button with this caption in the modal box once it is open.
    static void spaeterKlicken(const QString &knopf)
    {
        // The timer cannot fire until an event loop runs, which is the one inside the modal box.
        // The helper must therefore be called before the dialog function. The caption is captured
        // by value because the argument is gone by the time the lambda runs.
        QTimer::singleShot(0, [knopf] {
            QWidget *m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            for (QPushButton *b : m->findChildren<QPushButton *>())
                if (b->text() == knopf) {
                    // Leaves the loop at once; falling through would reach the failure line that
                    // reports a missing button.
                    b->click();
                    return;
                }
            ADD_FAILURE() << "kein Knopf " << knopf.toStdString();
        });
    }
    // Stands in for the title bar: QDialog turns a user's close into reject(), so calling it
    // directly takes the same way out. The cast relies on the modal widget being a QDialog.
    static void spaeterSchliessen()
    {
        QTimer::singleShot(0, [] {
            QWidget *m = QApplication::activeModalWidget();
            ASSERT_NE(m, nullptr);
            static_cast<QDialog *>(m)->reject();
        });
    }
};

} // namespace

// The text width w is compared with a limit that scales with the percentage p. Up to the limit the
// box gets its default width, above it w plus a scaled margin. Every product is an integer
// division: at 133 percent the limit is 133 * 360 / 100 = 478 and the margin 133 * 60 / 100 = 79,
// so 480 gives 559. The boxes differ in their numbers: the multi box adds 40 (450 gives 490), the
// password box starts from 380 instead of 420.
TEST(HinweisBreiten, RegelnJeBox)
{
    struct Fall {
        int (*f)(int, int);
        int p, w, breite;
    } faelle[] = {
        {HinweisBreite, 100, 200, 420},        // short: default width
        {HinweisBreite, 100, 360, 420},        // 360 < 360 fails: still default
        {HinweisBreite, 100, 361, 421},        // wider than 360: w + 60
        {HinweisBreite, 150, 500, 630},        // 540 >= 500: 150 * 420 / 100
        {HinweisBreite, 150, 541, 631},        // 541 + 90
        {HinweisJaBreite, 100, 320, 380},
        {HinweisJaBreite, 100, 330, 390},
        {HinweisMultiBreite, 100, 450, 490},
        {HinweisMultiBreite, 100, 100, 420},
        {HinweisOkBreite, 133, 100, 558},      // truncating division: 133 * 420 / 100
        {HinweisOkBreite, 133, 480, 559},      // 478 < 480: 480 + 79
        {HinweisKennwortBreite, 100, 100, 380},
        {HinweisKennwortBreite, 100, 400, 460},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(f.f(f.p, f.w), f.breite) << "p=" << f.p << " w=" << f.w;
}

// Pins the numbers callers compare against. The yes/no and multi boxes answer 6, 7 or 2, the other
// two 1 or 3, so cancel has two codes depending on the box. Closing by the title bar gives 2 for
// the first pair and 3 for the ok box, the same as their cancel.
TEST_F(HinweiseTest, ErgebnisseDerFragenUeberDieDialogfunktionen)
{
    struct Fall {
        const char *art;
        const char *knopf;   // nullptr: title bar
        int ergebnis;
    } faelle[] = {
        {"janein", "Ja", 6},         {"janein", "Nein", 7},         {"janein", nullptr, 2},
        {"multi", "Ja", 6},          {"multi", "Nein", 7},          {"multi", "Abbrechen", 2},
        {"multi", nullptr, 2},       {"ok", "Ok", 1},               {"ok", "Abbrechen", 3},
        {"ok", nullptr, 3},          {"kennwort", "Ok", 1},         {"kennwort", "Abbrechen", 3},
    };
    for (const Fall &f : faelle) {
        // Queued before the question is asked, because the call below does not return until its
        // box has closed.
        if (f.knopf)
            spaeterKlicken(QString::fromUtf8(f.knopf));
        else
            spaeterSchliessen();
        const QString art = QString::fromLatin1(f.art);
        QString text;
        // Any kind other than the three named ones ends in the password box, so a table row of a
        // new kind also needs a branch here.
        const int r = art == u"janein" ? FrageJaNein(QStringLiteral("Frage"), QStringLiteral("zwei"))
                      : art == u"multi" ? MeldungZeigen(QStringLiteral("speichern ?"))
                      : art == u"ok"    ? FrageOkAbbrechen(QStringLiteral("Weiter ?"))
                                        : KennwortEingeben(QStringLiteral("Kennwort eingeben"), true, text);
        EXPECT_EQ(r, f.ergebnis) << f.art << " " << (f.knopf ? f.knopf : "Titelleiste");
    }
}

// Each box plays its sound once through the sound port when the settings name one.
TEST_F(HinweiseTest, HinweisUndFrageSpielenIhrenKlangEinmal)
{
    // Records the files it is asked to play. Comparing the whole list, not just its last entry,
    // also catches a sound that is played twice.
    struct TKlaenge : IKlang {
        QStringList gespielt;
        void Abspielen(const QString &datei) override { gespielt << datei; }
        void Klick() override {}
    } klaenge;
    // Declared after the recorder and so destroyed before it; the port replacement does not
    // outlive the object it points to.
    TPortErsatz<decltype(Klang), IKlang> ersatz(Klang, &klaenge);
    struct Fall {
        bool frage;
        const char *hinweisKlang, *frageKlang;
        QStringList erwartet;
    } faelle[] = {
        {false, "/k/hinweis.wav", "/k/frage.wav", {"/k/hinweis.wav"}},
        {true, "/k/hinweis.wav", "/k/frage.wav", {"/k/frage.wav"}},
        {false, "", "/k/frage.wav", {}},   // no file named: silent
        {true, "/k/hinweis.wav", "", {}},
    };
    TUiUmgebung &u = UiUmgebung();
    for (const Fall &f : faelle) {
        // The recorder is shared by all rows and must be emptied, or a row would also see the
        // sounds of the rows before it.
        klaenge.gespielt.clear();
        u.SoundHinweis = QString::fromLatin1(f.hinweisKlang);
        u.SoundFrage = QString::fromLatin1(f.frageKlang);
        spaeterKlicken(f.frage ? QStringLiteral("Ja") : QStringLiteral("Ok"));
        if (f.frage)
            FrageJaNein(QStringLiteral("Weiter ?"));
        else
            HinweisZeigen(QStringLiteral("Gespeichert"));
        EXPECT_EQ(klaenge.gespielt, f.erwartet) << f.frage << " " << f.hinweisKlang;
    }
    // TearDown frees the boxes but leaves the settings alone, so the file names are removed by
    // hand.
    u.SoundHinweis.clear();
    u.SoundFrage.clear();
}

TEST_F(HinweiseTest, KennwortGibtDenTextZurueckUndBehaeltIhnNicht)
{
    QTimer::singleShot(0, [] {
        HinweisKennwort->EKennwort->setText(QStringLiteral("geheim"));
        HinweisKennwort->BtnOk->click();
    });
    // Starts with a text of its own to show that the result replaces it. The box object lives on
    // until TearDown, which is why its field must be empty after the call: the password may remain
    // with the caller but not in the box.
    QString text = QStringLiteral("alt");
    EXPECT_EQ(KennwortEingeben(QStringLiteral("Kennwort:"), true, text), 1);
    EXPECT_EQ(text, QStringLiteral("geheim"));
    EXPECT_TRUE(HinweisKennwort->EKennwort->text().isEmpty());
    EXPECT_EQ(HinweisKennwort->EKennwort->echoMode(), QLineEdit::Password);
}

// Return goes to the box itself, with no button chosen first. The answer must be 7, so a key
// pressed out of habit does not confirm the question.
TEST_F(HinweiseTest, EnterNachDemOeffnenIstNein)
{
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    EXPECT_EQ(FrageJaNein(QStringLiteral("Wirklich ?")), 7);
}

TEST_F(HinweiseTest, ZweiterHinweisWaehrendEinerSichtbarIstEntfaellt)
{
    // Shown without a modal loop, which leaves the box visible while the test goes on and calls
    // the dialog function itself.
    Hinweis->Vorbereiten(QStringLiteral("erster"), QString());
    Hinweis->show();
    bool haengt = false;
    QTimer wache;
    wache.setSingleShot(true);
    // Safety net: if the second notice did open, its call would block for good. After two seconds
    // the timer closes the box and records that it had to. When the call returns at once, no loop
    // has run and the flag stays false.
    QObject::connect(&wache, &QTimer::timeout, [&] {
        haengt = true;
        Hinweis->done(1);
    });
    wache.start(2000);
    HinweisZeigen(QStringLiteral("zweiter"), QStringLiteral("Hinweis"));
    EXPECT_FALSE(haengt);
    EXPECT_EQ(Hinweis->LText1->text(), QStringLiteral("erster"));
    Hinweis->hide();

    // with the box hidden the notice is shown
    spaeterKlicken(QStringLiteral("Ok"));
    HinweisZeigen(QStringLiteral("dritter"), QStringLiteral("Hinweis"));
    EXPECT_EQ(Hinweis->LText1->text(), QStringLiteral("dritter"));
}

// A notice under the caller's caption carries it while it is open; the next one is "Achtung" again.
TEST_F(HinweiseTest, HinweisMitTitelNurFuerDiesenHinweis)
{
    QStringList titel;
    for (const char *t : {"Assistent", ""}) {
        // The caption is read while the box is open, since it belongs to that one notice. done(1)
        // then ends the modal loop and lets the outer call return.
        QTimer::singleShot(0, [&titel] {
            titel << Hinweis->windowTitle();
            Hinweis->done(1);
        });
        HinweisZeigenMitTitel(QString::fromLatin1(t), QStringLiteral("fertig"));
    }
    EXPECT_EQ(titel, (QStringList{"Assistent", "Achtung"}));
}

TEST_F(HinweiseTest, LangerTextVerbreitertKurzerNicht)
{
    // The same boxes are prepared again at both percentages, so the short text at 150 must also
    // shrink a box that the long text had widened before: back to 150 * 420 / 100 = 630.
    for (int p : {100, 150}) {
        UiUmgebung().HinweisSize = p;
        HinweisOk->Vorbereiten(QStringLiteral("kurz"));
        EXPECT_EQ(HinweisOk->width(), p * 420 / 100);
        const QString lang(200, u'W');
        HinweisOk->Vorbereiten(lang);
        // The pixel width depends on the installed font, so it is measured with the label's own
        // metrics. The assertion after it makes sure the text really exceeds the limit (360, or
        // 540 at 150 percent); otherwise the default width would be tested instead.
        const int w = HinweisOk->LText->fontMetrics().horizontalAdvance(lang);
        ASSERT_GT(w, p * 360 / 100);
        EXPECT_EQ(HinweisOk->width(), w + p * 60 / 100);
        EXPECT_EQ(HinweisOk->LText->x(), (HinweisOk->width() - w) / 2);   // centred

        // The second line is far shorter than the first, yet both must start at the same x and not
        // be centred one by one.
        HinweisJa->Vorbereiten(lang, QStringLiteral("x"));
        EXPECT_EQ(HinweisJa->width(), w + p * 60 / 100);
        EXPECT_EQ(HinweisJa->LText2->x(), HinweisJa->LText1->x());
    }
    UiUmgebung().HinweisSize = 100;
    // the yes/no/cancel box always fits its three buttons
    HinweisMulti->Vorbereiten(QStringLiteral("?"));
    EXPECT_GE(HinweisMulti->width(), HinweisMulti->BtnAbbrechen->geometry().right());
}

// Values are held as whole units of the format, not as floating point. In mode 2 a step goes to
// the next half, so 1.4 and 1.5 rise to 1,5 and 2,0; from 3.0 upwards the set step of 0.1 applies
// and gives 3,1. Stepping down stops at zero. A typed value off the half grid drops to the whole
// number: 1.7 becomes 1,0, while 1.5 stays.
TEST(Eingabeschritt, HalbeSchritteOhneDrift)
{
    TEingabeSchritt s;
    s.FormatSetzen(QStringLiteral("0.0"));
    s.SchrittSetzen(0.1f);
    s.ModusSetzen(2);
    struct Fall {
        double von;
        bool hoch;
        const char *text;
    } faelle[] = {
        {1.5, true, "2,0"}, {2.0, false, "1,5"}, {1.4, true, "1,5"}, {0.0, false, "0,0"},
        {0.05, false, "0,0"}, {3.0, true, "3,1"},
    };
    for (const Fall &f : faelle) {
        const qint64 v = s.Einheiten(f.von);
        EXPECT_EQ(s.Text(f.hoch ? s.Hoch(v) : s.Runter(v)), QString::fromLatin1(f.text)) << f.von;
    }
    EXPECT_EQ(s.Text(s.Eingetippt(s.Einheiten(1.7))), QStringLiteral("1,0"));
    EXPECT_EQ(s.Text(s.Eingetippt(s.Einheiten(1.5))), QStringLiteral("1,5"));

    // plain mode: a hundred steps of 0.1 are exactly 10
    s.ModusSetzen(0);
    qint64 v = 0;
    // 0.1 has no exact binary form, so adding it up as a floating-point number would gather an
    // error; v stays an integer through all the steps.
    for (int i = 0; i < 100; ++i)
        v = s.Hoch(v);
    EXPECT_EQ(s.Text(v), QStringLiteral("10,0"));
    EXPECT_DOUBLE_EQ(s.Wert(v), 10.0);
}

// Calls the handlers directly, without opening the window. A typed decimal point is accepted
// although the display uses a comma, and 2.8 falls to 2,0 by the rule for typed values.
TEST(Eingabeschritt, FensterUndZeit)
{
    TEingabefenster f;
    f.Konfigurieren(QStringLiteral("Probe"), false, QStringLiteral("0.0"), 0.1f, 2);
    f.WertSetzen(1.5);
    f.BtnHochClick();
    EXPECT_EQ(f.EWert->text(), QStringLiteral("2,0"));
    f.BtnRunterClick();
    EXPECT_EQ(f.EWert->text(), QStringLiteral("1,5"));
    f.EWert->setText(QStringLiteral("2.8"));
    f.EWertFertig();
    EXPECT_EQ(f.EWert->text(), QStringLiteral("2,0"));
    f.EWert->setText(QStringLiteral("abc"));   // unreadable: the last value stays
    f.EWertFertig();
    EXPECT_EQ(f.EWert->text(), QStringLiteral("2,0"));

    // As a time the value counts minutes and moves in quarters of an hour, whatever step was
    // passed: 600 goes to 615 although the step is 1.0. From 10 one step down ends at 0, not at
    // -5.
    f.Konfigurieren(QStringLiteral("Zeit"), true, QStringLiteral("0"), 1.0f, 0);
    f.ZeitSetzen(10);
    f.BtnRunterClick();
    EXPECT_EQ(f.Zeit(), 0);
    f.ZeitSetzen(600);
    f.BtnHochClick();
    EXPECT_EQ(f.Zeit(), 615);
}

TEST(HinweisGroesse, ProzentUeberHundertSkaliertSchriftUndFesteBoxen)
{
    UiUmgebung().HinweisSize = 150;
    THinweisKarte karte;
    // Size, button and font are noted first because Einrichten scales the box in place.
    const QSize vorher = karte.size();
    const QRect knopf = karte.BtnOk->geometry();
    const qreal schrift = karte.font().pointSizeF();
    karte.Einrichten();
    EXPECT_EQ(karte.size(), vorher * 150 / 100);
    EXPECT_DOUBLE_EQ(karte.font().pointSizeF(), schrift * 1.5);
    EXPECT_EQ(karte.BtnOk->geometry(), QRect(knopf.x() * 150 / 100, knopf.y() * 150 / 100, knopf.width() * 150 / 100,
                                             knopf.height() * 150 / 100));   // children move with the box
    THinweisOk ok;
    ok.Einrichten();
    ok.Vorbereiten(QStringLiteral("kurz"));
    EXPECT_EQ(ok.width(), 150 * 420 / 100);   // the sizing boxes keep their width rule
    // A plain TEST has no TearDown to reset the global percentage for the tests after it.
    UiUmgebung().HinweisSize = 100;
}

TEST(HinweisGroesse, MehrzeiligeZweiteZeileVergroessertDieBox)
{
    THinweis h;
    h.Vorbereiten(QStringLiteral("Folgende Dateien:"), QStringLiteral("a.dat"));
    // The one-line box is the yardstick, which keeps the test independent of the font: three lines
    // make the label three times as high and the box two line heights taller.
    const int zeile = h.LText2->height();
    const int hoehe = h.height();
    const QString lang = QStringLiteral("Daten/ein/langer/Name.dat");
    h.Vorbereiten(QStringLiteral("Folgende Dateien:"), QStringLiteral("a.dat\n") + lang + QStringLiteral("\nb.dat"));
    EXPECT_EQ(h.LText2->height(), 3 * zeile);
    EXPECT_EQ(h.height(), hoehe + 2 * zeile);
    EXPECT_EQ(h.LText2->width(), h.LText2->fontMetrics().horizontalAdvance(lang));   // the widest line
    EXPECT_GT(h.BtnOk->y(), h.LText2->geometry().bottom());
}

TEST(HinweisGroesse, EingabeOhneFeldbeschriftungZentriertDasFeld)
{
    THinweisKennwort k;
    // Clearing the label before preparing is what selects the centred layout.
    k.LKennwort->clear();
    k.Vorbereiten(QStringLiteral("Bitte geben Sie den Programmpfad an:"), false);
    EXPECT_EQ(k.EKennwort->x(), (k.width() - k.EKennwort->width()) / 2);
}

TEST(Eingabeschritt, WertEingebenUeberDenDialogweg)
{
    ScriptedDialogs d;
    // Answers are used up in order. The second one carries a text as well as the cancel, to show
    // that the text of a cancelled dialog is dropped.
    d.antworten(mrOk, QStringLiteral("2,5")).antworten(mrAbbrechen, QStringLiteral("9"));
    QString w = QStringLiteral("1,0");
    EXPECT_EQ(WertEingeben(QStringLiteral("Probe"), false, QStringLiteral("0.0"), 0.1f, 2, w), 1);
    EXPECT_EQ(w, QStringLiteral("2,5"));
    EXPECT_EQ(d.letzte().art, DialogAnfrage::Eingabe);
    // The second line of the request hands the current value to the dialog as its starting value.
    EXPECT_EQ(d.letzte().zeile2, QStringLiteral("1,0"));
    EXPECT_EQ(WertEingeben(QStringLiteral("Probe"), false, QStringLiteral("0.0"), 0.1f, 2, w), 3);
    EXPECT_EQ(w, QStringLiteral("2,5"));   // cancelled: unchanged
}

TEST_F(HinweiseTest, EingabefensterLiefertDenGestuftenWert)
{
    // Each queued lambda serves one modal call, so the second is queued after the first call has
    // returned. The value travels as text in both directions: 1,5 steps to 2,0, and 10:00 goes
    // down a quarter to 09:45.
    QTimer::singleShot(0, [] {
        Eingabefenster->BtnHochClick();
        Eingabefenster->BtnOk->click();
    });
    QString w = QStringLiteral("1,5");
    EXPECT_EQ(WertEingeben(QStringLiteral("Probe"), false, QStringLiteral("0.0"), 0.1f, 2, w), 1);
    EXPECT_EQ(w, QStringLiteral("2,0"));

    QTimer::singleShot(0, [] {
        Eingabefenster->BtnRunterClick();
        Eingabefenster->BtnOk->click();
    });
    w = QStringLiteral("10:00");
    EXPECT_EQ(WertEingeben(QStringLiteral("Zeit"), true, QStringLiteral("0"), 1.0f, 0, w), 1);
    EXPECT_EQ(w, QStringLiteral("09:45"));
}
