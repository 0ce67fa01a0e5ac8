// Placeholders of mail bodies and subjects: first occurrence only, order, slot-only names.
#include "comms/mail/mailplatzhalter.h"
#include "foundation/records_wettk.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills placeholders in mail texts and subjects from a TMailQuelle and compares the results. This
// function supplies the common data with a fixed date and no match; tests that need match values
// set Wettk to a record they own, which has to live as long as the source is used. Bodies are
// changed in place inside a QTextDocument, subjects are returned as a new string. Without a match
// its placeholders stay in the text; with one, an empty value removes them.
TMailQuelle quelle()
{
    TMailQuelle q;
    q.Heute = QDate(2026, 3, 7);
    q.Mailname = QStringLiteral("Vorstand");
    q.Adresse.Name = QStringLiteral("Huber");
    q.Adresse.Email = QStringLiteral("huber@example.org");
    q.Absender.Name1 = QStringLiteral("KC Alle Neun");
    q.Absender.Email = QStringLiteral("kc@example.org");
    return q;
}

// setPlainText keeps the angle brackets as text, where setHtml would read them as tags.
QString gefuellt(const QString &text, const TMailQuelle &q)
{
    QTextDocument d;
    d.setPlainText(text);
    NachrichtPlatzhalterErsetzen(d, q);
    return d.toPlainText();
}

}  // namespace

TEST(MailPlatzhalter, Textersetzung)
{
    const TMailQuelle q = quelle();
    // The number of replacements depends on the name: the date is filled once, so its second
    // mention stays, while the mail name is filled twice and stays at the third.
    struct Fall {
        const char *text, *erwartet;
    } faelle[] = {
        {"<Datum> und <Datum>", "07.03.2026 und <Datum>"},
        {"<Adresse.Mailname>/<Adresse.Mailname>/<Adresse.Mailname>", "Vorstand/Vorstand/<Adresse.Mailname>"},
        {"<Tag>.<Monat>.<Jahr>", "07.03.2026"},
        {"<datum> <Unbekannt>", "<datum> <Unbekannt>"},   // other case and unknown names stay
        {"Lieber <Adresse.Name>, <Absender.Name1>", "Lieber Huber, KC Alle Neun"},
        {"[<Adresse.Titel>]", "[]"},                     // an empty value removes it
        {"Spiel <Spielnr> <Heimmannschaft.Name>", "Spiel <Spielnr> <Heimmannschaft.Name>"},   // no slot
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(gefuellt(QString::fromUtf8(f.text), q), QString::fromUtf8(f.erwartet)) << f.text;
}

TEST(MailPlatzhalter, FormatAmPlatzBleibt)
{
    QTextDocument d;
    // The brackets are escaped so that the placeholder arrives as bold text and not as an unknown
    // tag.
    d.setHtml(QStringLiteral("<p>Hallo <b>&lt;Adresse.Name&gt;</b> !</p>"));
    NachrichtPlatzhalterErsetzen(d, quelle());
    EXPECT_EQ(d.toPlainText(), QStringLiteral("Hallo Huber !"));
    QTextCursor c = d.find(QStringLiteral("Huber"));
    ASSERT_FALSE(c.isNull());
    // charFormat() describes the character before the cursor, here the last letter of the inserted
    // name.
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
}

TEST(MailPlatzhalter, MitSpielUndBetreff)
{
    auto w = std::make_unique<TWettkDef>();
    w->Spielnummer = QStringLiteral("17");
    w->Spieltag = QStringLiteral("5");
    w->Mannschaften[3].Name = QStringLiteral("SV Gast");
    w->Mannschaften[3].SaP = 2.5f;
    // The guest team is found through entry 2 of this list, which leads to team 3. The name is not
    // taken from Mannschaften[2].
    w->Mannschaftsliste[2] = 3;
    w->Spieler[12].Name = QStringLiteral("Maier");   // guest player 2
    w->Spieler[12].Ergebnis1.Satz[2].VolleText.setText(QStringLiteral("98"));
    TMailQuelle q = quelle();
    // Still without a match: the date is filled, the match day stays.
    EXPECT_EQ(BetreffPlatzhalterErsetzen(QStringLiteral("Spieltag <Spieltag> am <Datum>"), q),
              QStringLiteral("Spieltag <Spieltag> am 07.03.2026"));
    q.Wettk = w.get();
    EXPECT_EQ(BetreffPlatzhalterErsetzen(QStringLiteral("Spieltag <Spieltag>, <Gastmannschaft.Name>"), q),
              QStringLiteral("Spieltag 5, SV Gast"));
    EXPECT_EQ(BetreffPlatzhalterErsetzen(QString(), q), QString());
    // The number is written with a decimal comma. No home team was entered, so its placeholder
    // gives an empty text after the last bar.
    EXPECT_EQ(gefuellt(QStringLiteral("<Spielnr>|<Gastmannschaft.SaP>|<Gastmannschaft.Spieler2.Name>|"
                                      "<Gastmannschaft.Spieler2.Satz2.Volle>|<Heimmannschaft.Name>"),
                       q),
              QStringLiteral("17|2,5|Maier|98|"));
}

TEST(MailPlatzhalter, VerwarnungUndProtestAusDenMannschaften)
{
    // the marks are kept per team; either team's mark fills the placeholder
    auto w = std::make_unique<TWettkDef>();
    w->Mannschaftsliste[1] = 1;
    w->Mannschaftsliste[2] = 2;
    TMailQuelle q = quelle();
    q.Wettk = w.get();
    const QString text = QStringLiteral("<Verwarnungen>|<Protest>");
    EXPECT_EQ(gefuellt(text, q), QStringLiteral("0|0"));
    // The warning is set on the guest team and the protest on the home team, so both sides have to
    // be looked at.
    w->Mannschaften[2].Verwarnungen = 1;
    w->Mannschaften[1].Protest = 1;
    EXPECT_EQ(gefuellt(text, q), QStringLiteral("1|1"));
}
