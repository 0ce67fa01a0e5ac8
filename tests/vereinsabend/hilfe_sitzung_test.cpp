// "Hilfe für diese Seite" in the running program: with the team game window on its team page the
// desktop opens the shipped "Mannschaft.pdf" of the program folder's help.
#include "support/xsitzung/xsitzung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

XSITZUNG_TEST(Vereinsabend, HilfeFuerDieMannschaftsseiteOeffnetMannschaftPdf)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    // a stand-in for the desktop's opener, found first on the path
    const QString geoeffnet = lauf.arbeit.filePath(QStringLiteral("geoeffnet.txt"));
    const QString oeffner = lauf.arbeit.filePath(QStringLiteral("xdg-open"));
    {
        QFile f(oeffner);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(geoeffnet).toUtf8());
    }
    QFile::setPermissions(oeffner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", (lauf.arbeit.path() + QLatin1Char(':')).toLocal8Bit() + qgetenv("PATH"));
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.mannschaftsspielNeu());

    // the team page through its navigation entry, as a user switches pages
    const auto mannschaftsseite = [](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.text == QStringLiteral("Mannschaftsführer:"); };
    ASSERT_TRUE(XWarten([&] {
        if (s.finden(mannschaftsseite))
            return true;
        if (const auto e = s.warteAuf([](const TWidget &x) {
                return x.fenster == QLatin1String("Navigation") && x.art == QLatin1String("eintrag") && x.text == QLatin1String("Mannschaftsdaten");
            }, 2000))
            TSitzung::klicken(*e);
        return s.warteAuf(mannschaftsseite, 3000).has_value();
    }, 20000)) << "keine Mannschaftsseite\n" << s.text().toStdString();
    const auto hilfe = s.hauptknopf(QStringLiteral("BtnHilfe"));
    WIDGET_DA(hilfe, "kein Knopf \"Hilfe für diese Seite\"");
    ASSERT_TRUE(TSitzung::klicken(*hilfe));

    const QString pdf = QDir(QFileInfo(QStringLiteral(VARNIX_PROGRAMM)).absolutePath()).filePath(QStringLiteral("Hilfe/Mannschaft.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QString zeilen;
    ASSERT_TRUE(XWarten([&] {
        QFile f(geoeffnet);
        zeilen = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
        return !zeilen.isEmpty();
    }, 20000)) << "nichts geöffnet\n" << s.text().toStdString();
    EXPECT_TRUE(zeilen == pdf || zeilen == QUrl::fromLocalFile(pdf).toString()) << zeilen.toStdString();

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}
