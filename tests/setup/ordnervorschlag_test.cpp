// The wizard proposes its folders below the data root, never in the program folder, and names
// the first club as asked.
#include "setup_fixture.h"

#include "foundation/datenwurzel.h"
#include "app/setup/assistent.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

// The environment variable and Einstellungsdatei outlive the form, so both are put back at the
// end.
TEST_F(SetupTest, AssistentSchlaegtDieOrdnerUnterDerDatenwurzelVor)
{
    const QByteArray vorher = qgetenv("VARNIX_DATA_ROOT");
    const QString wurzel = m_daten.filePath(QStringLiteral("wurzel"));
    // Must be set before OrdnerVariablenSetzen, which derives the settings path checked below from
    // it.
    qputenv("VARNIX_DATA_ROOT", wurzel.toLocal8Bit());
    const QString programm = m_daten.filePath(QStringLiteral("programm"));   // may be read-only
    OrdnerVariablenSetzen(programm);
    const QString daten = wurzel + QStringLiteral("/Varnix");
    EXPECT_EQ(Einstellungsdatei, daten + QStringLiteral("/Varnix.inf"));

    TAssistent a;
    // Called directly because the form is never shown; it fills in the proposed folders.
    a.FormActivate();
    EXPECT_TRUE(a.CBUserverz->isChecked());
    EXPECT_FALSE(a.CBProgrammverz->isChecked());
    EXPECT_EQ(a.EDatenbankpfad->text(), daten + QStringLiteral("/Datenbank"));
    EXPECT_EQ(a.EDatenDir->text(), daten + QStringLiteral("/Daten"));
    EXPECT_EQ(a.EExportDir->text(), daten + QStringLiteral("/Export"));
    EXPECT_EQ(a.ETempDir->text(), daten + QStringLiteral("/Temp"));
    EXPECT_EQ(a.CBProgrammverz->text(), QStringLiteral("Daten im Programmverzeichnis"));
    // the program folder only when chosen, and back
    a.CBProgrammverz->click();
    EXPECT_EQ(a.EDatenDir->text(), programm + QStringLiteral("/Daten"));
    // click() acts like the user and emits clicked(), which setChecked() would not do.
    a.CBUserverz->click();
    EXPECT_EQ(a.EDatenDir->text(), daten + QStringLiteral("/Daten"));

    // A null value means the variable was not set before, which differs from being set to an empty
    // text.
    if (vorher.isNull())
        qunsetenv("VARNIX_DATA_ROOT");
    else
        qputenv("VARNIX_DATA_ROOT", vorher);
    Einstellungsdatei = m_daten.filePath(QStringLiteral("Varnix.inf"));
}

TEST(ClubKurzname, DerNameDerClubseiteSonstMeinClub)
{
    struct Fall {
        const char *name, *kurzname;
    };
    // Outer blanks go and inner runs shrink to one, so "  KSC   Nord " gives "KSC Nord"; nothing
    // left gives the default. The last name is cut to 30 characters: 16 + 1 + 11 + 1 + 1, ending
    // after the first digit of 1921.
    const Fall faelle[] = {{"Kegelfreunde", "Kegelfreunde"},
                           {"  KSC   Nord ", "KSC Nord"},
                           {"", "Mein Club"},
                           {"   ", "Mein Club"},
                           {"Kegelsportverein Musterstadt 1921 e.V.", "Kegelsportverein Musterstadt 1"}};
    for (const Fall &f : faelle) {
        TAssistentEingaben e;
        e.Name = QString::fromUtf8(f.name);
        EXPECT_EQ(ClubKurzname(e), QString::fromUtf8(f.kurzname)) << f.name;
    }
}
