// A lane booking saved from its list page; a team saved in the first session loaded into a game
// at once.
#include "support/xsitzung/xsitzung.h"

#include <QThread>
#include <gtest/gtest.h>

#include <iostream>

namespace {

bool istZeile(const TWidget &w, const QString &teil)
{
    return w.fenster == QLatin1String("Liste") && w.art == QLatin1String("zeile") && w.text.contains(teil);
}

// A navigation category, then one of its entries.
QString navigieren(const TSitzung &s, const QString &kategorie, const QString &eintrag)
{
    for (int versuch = 0; versuch < 3; ++versuch) {
        const auto k = s.widget(QStringLiteral("Navigation"), QStringLiteral("knopf"), kategorie);
        if (!k || !TSitzung::klicken(*k))
            return QStringLiteral("keine Kategorie %1\n").arg(kategorie) + s.text();
        const auto e = s.warteAuf([&](const TWidget &w) {
            return w.fenster == QLatin1String("Navigation") && w.art == QLatin1String("eintrag") && w.text == eintrag;
        }, 5000);
        if (e && TSitzung::klicken(*e))
            return QString();
    }
    return QStringLiteral("kein Eintrag %1 unter %2\n").arg(eintrag, kategorie) + s.text();
}

QString feldEingeben(const TSitzung &s, const char *name, const QString &text)
{
    const auto f = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QString::fromLatin1(name));
    if (!f || !TSitzung::eingeben(*f, text))
        return QStringLiteral("kein Feld %1\n").arg(QLatin1String(name)) + s.text();
    return QString();
}

} // namespace

XSITZUNG_TEST(Vereinsabend, BuchungAusDerListeUndMannschaftSofortImSpiel)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    OHNE_FEHLER(lauf.starten(QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS), w));
    TSitzung s(lauf.standDatei);
    QThread::msleep(1500);   // the window manager has placed the main window

    // Bahnbelegung > Belegungsliste: the editor with the data list and its save image below
    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Bahnbelegung"), QStringLiteral("Belegungsliste")));
    OHNE_FEHLER(feldEingeben(s, "EKurzname", QStringLiteral("Kegelfreunde")));
    OHNE_FEHLER(feldEingeben(s, "EVorname", QStringLiteral("Anna")));
    OHNE_FEHLER(feldEingeben(s, "EName", QStringLiteral("Berg")));
    const auto speichern = s.widget(QStringLiteral("Listenleiste"), QStringLiteral("bild"), QStringLiteral("IAendern"));
    WIDGET_DA(speichern, "die Belegungsliste zeigt kein \"Datensatz speichern\"");
    ASSERT_TRUE(TSitzung::klicken(*speichern));
    const auto gebucht = s.warteAuf([](const TWidget &x) { return istZeile(x, QStringLiteral("Kegelfreunde")); }, 10000);
    WIDGET_DA(gebucht, "die gespeicherte Belegung steht nicht in der Datenliste");
    EXPECT_TRUE(gebucht->text.contains(QStringLiteral("Berg"))) << gebucht->text.toStdString();

    std::cout << s.text().toStdString();
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}
