// Qt's own dialogs speak German once the program loaded Qt's translations.
#include "foundation/qtuebersetzung.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(QtUebersetzung, DialogeDerQtBibliothekenSprechenDeutsch)
{
    ASSERT_TRUE(QtUebersetzungLaden()) << "Qt's translations (qt6-translations-l10n) are not installed";
    EXPECT_TRUE(QtUebersetzungLaden());   // a second call keeps the first result
    struct Fall {
        const char *kontext, *englisch, *deutsch;
    };
    const Fall faelle[] = {
        {"QPlatformTheme", "Cancel", "Abbrechen"},
        {"QFileDialog", "File &name:", "Datei&name:"},
        {"QPrintDialog", "Print", "Drucken"},
        {"QPageSetupWidget", "Portrait", "Hochformat"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(QCoreApplication::translate(f.kontext, f.englisch), QString::fromUtf8(f.deutsch)) << f.kontext << " " << f.englisch;
}
