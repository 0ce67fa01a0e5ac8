/*
 * Loads the German catalogues of three Qt modules and installs each one found as a translator
 * owned by the application.
 */
#include "foundation/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtUebersetzungLaden()
{
    // -1 means not tried yet; a call without an application leaves it so, and a later call can
    // still load.
    static int ergebnis = -1;
    QCoreApplication *app = QCoreApplication::instance();
    if (ergebnis >= 0 || !app)
        return ergebnis == 1;
    ergebnis = 0;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase holds the texts of the widgets and the file and print dialogs
    for (const char *modul : {"qtbase", "qtmultimedia", "qtserialport"}) {
        auto *t = new QTranslator(app);
        if (!t->load(deutsch, QString::fromLatin1(modul), QStringLiteral("_"), ordner)) {
            delete t;
            continue;
        }
        QCoreApplication::installTranslator(t);
        // Only qtbase decides the result; the other two may be missing.
        if (qstrcmp(modul, "qtbase") == 0)
            ergebnis = 1;
    }
    return ergebnis == 1;
}
