// A new installation and its backup in the running program: the set-up wizard opens after the
// login; "Druckerport" confirmed and the wizard cancelled leave no settings file, so the next
// start opens the wizard again. A backup into a folder that runs full keeps the old backup.
#include "support/xsitzung/xsitzung.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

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
    if (const QString f = s.anmeldefensterAusfuellen(QStringLiteral("Administrator"), XKennwort); !f.isEmpty())
        return f;
    if (!knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Weiter"), 30000))
        return QStringLiteral("kein Assistent nach der Anmeldung\n") + s.text();
    s.fensterStehtStill(QStringLiteral("TAssistent"));
    return QString();
}

// The texts of the wizard's page shown.
QString seitentexte(const TSitzung &s)
{
    QString t;
    for (const TWidget &x : s.stand())
        if (x.fenster == QLatin1String("TAssistent") && (x.art == QLatin1String("text") || x.art == QLatin1String("knopf")))
            t += x.text + QLatin1Char('\n');
    return t;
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
        const auto f = s.feldNeben(QStringLiteral("TAssistent"), QString::fromUtf8(beschriftung));
        WIDGET_DA(f, beschriftung);
        ASSERT_TRUE(s.eintragen(*f, XKennwort)) << s.text().toStdString();
    }

    // "Weiter" up to the printer page, "Druckerport", its OK
    std::optional<TWidget> port;
    ASSERT_TRUE(XWarten([&] {
        port = s.finden([](const TWidget &x) {
            return x.fenster == QLatin1String("TAssistent") && x.art == QLatin1String("knopf") && x.text == QLatin1String("Druckerport") && x.aktiv;
        });
        if (port)
            return true;
        // the next page once its texts differ from this one's
        const QString vorher = seitentexte(s);
        if (const auto weiter = knopf(s, QStringLiteral("TAssistent"), QStringLiteral("Weiter"), 2000))
            TSitzung::klicken(*weiter);
        XWarten([&] { return seitentexte(s) != vorher; }, 3000);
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

// "Extras" > "Datenbank" > "Sichern..." of "Clubdaten" into a folder whose disk runs full: the
// program says that the backup failed and the backup of the day before stays whole. The disk is
// a small tmpfs in a mount namespace of this thread, which the program started from it shares.
XSITZUNG_TEST(Vereinsabend, SicherungAufVollenDatentraegerBehaeltDieAlteSicherung)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "braucht das Recht, ein Dateisystem einzuhängen";
    TXLauf lauf;
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    const QString ziel = lauf.arbeit.filePath(QStringLiteral("sicherung"));
    ASSERT_TRUE(QDir().mkpath(ziel));
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0);
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    const QByteArray zielPfad = QFile::encodeName(ziel);
    ASSERT_EQ(::mount("tmpfs", zielPfad.constData(), "tmpfs", 0, "size=64k"), 0);
    // unmounted on every way out, before the session's folder goes
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray *)> aushaengen(
        &zielPfad, [](const QByteArray *p) { ::umount2(p->constData(), MNT_DETACH); });
    const QByteArray alt = "die Sicherung von gestern";
    {
        QFile f(ziel + QStringLiteral("/Club.fbk"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(alt), alt.size());
        f.close();
        QFile fuell(ziel + QStringLiteral("/fuellung"));
        ASSERT_TRUE(fuell.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (fuell.write(block) == block.size()) {
        }
        while (fuell.write("f", 1) == 1) {
        }
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnExtras"), QStringLiteral("MExtrasDatenbank"), QStringLiteral("MDBSichern")}));
    const auto knoten = s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("TBackup") && x.art == QLatin1String("eintrag") && x.text == QLatin1String("Clubdaten");
    });
    WIDGET_DA(knoten, "kein Backup-Fenster");
    s.fensterStehtStill(QStringLiteral("TBackup"));
    ASSERT_TRUE(TSitzung::klicken(*knoten));
    const auto feld = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("TBackup") && x.art == QLatin1String("feld"); });
    WIDGET_DA(feld, "kein Zielverzeichnis");
    ASSERT_TRUE(TSitzung::eingeben(*feld, ziel));
    ASSERT_TRUE(XWarten([&] {
        return s.finden([&](const TWidget &x) { return x.fenster == QLatin1String("TBackup") && x.art == QLatin1String("feld") && x.text == ziel; }).has_value();
    }, 20000)) << s.text().toStdString();
    const auto ok = s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("TBackup") && x.art == QLatin1String("knopf") && x.text == QLatin1String("Ok") && x.aktiv;
    });
    WIDGET_DA(ok, "kein Ok");
    ASSERT_TRUE(TSitzung::klicken(*ok));
    const auto meldung = s.dialogknopf(QStringLiteral("Die Sicherung ist fehlgeschlagen !"), QStringLiteral("Ok"), 60000);
    WIDGET_DA(meldung, "keine Meldung des Fehlschlags");
    EXPECT_FALSE(s.finden([](const TWidget &x) { return x.text.contains(QStringLiteral("Sicherung beendet")); }));
    {
        QFile f(ziel + QStringLiteral("/Club.fbk"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), alt);
    }
    EXPECT_EQ(QDir(ziel).entryList(QDir::Files), (QStringList{QStringLiteral("Club.fbk"), QStringLiteral("fuellung")}));
    OHNE_FEHLER(s.antworten(QStringLiteral("Die Sicherung ist fehlgeschlagen !"), QStringLiteral("Ok")));
    ASSERT_TRUE(XWarten([&] { return !s.finden([](const TWidget &x) { return x.fenster == QLatin1String("TBackup"); }); }, 20000))
        << s.text().toStdString();
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}
