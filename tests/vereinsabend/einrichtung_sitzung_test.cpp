// The first start of a new installation in the running program: the set-up wizard opens after
// the login; "Druckerport" confirmed and the wizard cancelled leave no settings file, so the
// next start opens the wizard again.
#include "support/xsitzung/xsitzung.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A button of the wizard (or of a window `fenster`) by its caption, once enabled.
std::optional<TWidget> knopf(const TSitzung &s, const QString &fenster, const QString &text, int ms = 20000)
{
    return s.warteAuf([&](const TWidget &x) {
        return x.fenster == fenster && x.art == QLatin1String("knopf") && x.text == text && x.aktiv;
    }, ms);
}

// Login, then the wizard in front and placed.
QString assistentNachDerAnmeldung(const TSitzung &s)
{
    const auto n = s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Login") && x.art == QLatin1String("feld") && x.name == QLatin1String("CAnmeldename");
    }, 30000);
    if (!n || !TSitzung::klicken(*n) || !TSitzung::tippen(QStringLiteral("Administrator")))
        return QStringLiteral("kein Anmeldefenster\n") + s.text();
    const auto k = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Login") && x.name == QLatin1String("EPasswort"); });
    if (!k || !TSitzung::klicken(*k) || !TSitzung::tippen(XKennwort))
        return QStringLiteral("kein Kennwortfeld\n") + s.text();
    const auto login = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Login") && x.name == QLatin1String("BtnLogin"); });
    if (!login || !TSitzung::klicken(*login))
        return QStringLiteral("kein Login-Knopf\n") + s.text();
    if (!knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Weiter"), 30000))
        return QStringLiteral("kein Assistent nach der Anmeldung\n") + s.text();
    s.fensterStehtStill(QStringLiteral("TAssistent"));
    return QString();
}

// The field right of a caption of the wizard's page shown.
std::optional<TWidget> feldBei(const TSitzung &s, const QString &beschriftung)
{
    const auto l = s.warteAuf([&](const TWidget &x) {
        return x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("text") && x.text == beschriftung;
    });
    if (!l)
        return std::nullopt;
    return s.warteAuf([&](const TWidget &x) {
        return x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("feld") && x.r.x() > l->r.x()
               && qAbs(x.r.center().y() - l->r.center().y()) < 12;
    });
}

} // namespace

XSITZUNG_TEST(Vereinsabend, AssistentAbgebrochenNachDruckerportSchreibtNichtsUndKommtWieder)
{
    TXLauf lauf;
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    ASSERT_TRUE(QFile::remove(w.inf()));   // a new installation: no settings file yet
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(assistentNachDerAnmeldung(s));

    // the database page wants the administrator password twice
    const auto erstesWeiter = knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Weiter"));
    WIDGET_DA(erstesWeiter, "kein Weiter");
    ASSERT_TRUE(TSitzung::klicken(*erstesWeiter));
    for (const char *beschriftung : {"Administratorkennwort:", "wiederholen:"}) {
        const auto f = feldBei(s, QString::fromUtf8(beschriftung));
        WIDGET_DA(f, beschriftung);
        ASSERT_TRUE(TSitzung::eingeben(*f, XKennwort));
    }

    // "Weiter" up to the printer page, "Druckerport", its OK
    std::optional<TWidget> port;
    ASSERT_TRUE(XWarten([&] {
        port = s.finden([](const TWidget &x) {
            return x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("knopf") && x.text == QLatin1String("Druckerport") && x.aktiv;
        });
        if (port)
            return true;
        if (const auto weiter = knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Weiter"), 2000))
            TSitzung::klicken(*weiter);
        QThread::msleep(500);
        return false;
    }, 60000)) << "keine Druckerseite\n" << s.text().toStdString();
    ASSERT_TRUE(TSitzung::klicken(*port));
    const auto ok = s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("TDruckereinrichtung") && x.name == QLatin1String("BtnOk") && x.aktiv;
    });
    WIDGET_DA(ok, "keine Druckereinrichtung");
    s.fensterStehtStill(QStringLiteral("TDruckereinrichtung"));
    ASSERT_TRUE(TSitzung::klicken(*ok));
    ASSERT_TRUE(XWarten([&] { return !s.finden([](const TWidget &x) { return x.fenster == QLatin1String("TDruckereinrichtung"); }); }, 20000))
        << s.text().toStdString();
    EXPECT_FALSE(QFile::exists(w.inf())) << "die Druckereinrichtung hat die Einstellungsdatei geschrieben";

    const auto abbrechen = knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Abbrechen"));
    WIDGET_DA(abbrechen, "kein Abbrechen");
    ASSERT_TRUE(TSitzung::klicken(*abbrechen));
    ASSERT_TRUE(XWarten([&] { return !s.finden([](const TWidget &x) { return x.fenster == QLatin1String("TAssistent"); }); }, 20000))
        << s.text().toStdString();
    EXPECT_FALSE(QFile::exists(w.inf()));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();

    // the next start: the wizard again
    QFile::remove(lauf.standDatei);
    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    OHNE_FEHLER(assistentNachDerAnmeldung(s));
    const auto nochmal = knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Abbrechen"));
    WIDGET_DA(nochmal, "kein Abbrechen");
    ASSERT_TRUE(TSitzung::klicken(*nochmal));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}
