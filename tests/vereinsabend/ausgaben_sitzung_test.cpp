// Outputs walked through the real program's menus: the export dialog's form list holds the
// shipped forms, a mail's "<Spielort>" carries the installation's town (to Debian's aiosmtpd),
// and "Site erstellen" from the team window stores the team game's site (on pyftpdlib).
#include "foundation/inifile.h"
#include "support/db/firebirdserver.h"
#include "support/comms/ftptestserver.h"
#include "support/comms/smtpserver.h"
#include "support/xsitzung/xsitzung.h"

#include <QDir>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// A main window menu, then one of its entries; empty when the window `ziel` is there.
QString menue(const TSitzung &s, const char *knopf, const char *eintrag, const char *ziel)
{
    for (int versuch = 0; versuch < 3; ++versuch) {
        const auto k = s.hauptknopf(QString::fromLatin1(knopf));
        if (!k || !TSitzung::klicken(*k))
            return QStringLiteral("kein Menü %1\n").arg(QLatin1String(knopf)) + s.text();
        if (const auto e = s.eintrag(QString::fromLatin1(eintrag), 5000))
            TSitzung::klicken(*e);
        if (s.warteAuf([&](const TWidget &w) { return w.fenster == QLatin1String(ziel) && w.art == QLatin1String("fenster"); }, 5000))
            return QString();
        TSitzung::taste(QStringLiteral("Escape"));
    }
    return QStringLiteral("kein Fenster %1 aus %2\n").arg(QLatin1String(ziel), QLatin1String(eintrag)) + s.text();
}

// A field of a window by name: the text typed into it until it shows it; empty when done.
QString eingeben(const TSitzung &s, const char *fenster, const char *name, const QString &text)
{
    const auto f = s.widget(QString::fromLatin1(fenster), QStringLiteral("feld"), QString::fromLatin1(name));
    if (!f)
        return QStringLiteral("kein Feld %1\n").arg(QLatin1String(name)) + s.text();
    return s.eintragen(*f, text) ? QString() : QStringLiteral("das Feld %1 zeigt \"%2\" nicht\n").arg(QLatin1String(name), text) + s.text();
}

// The entries of the drop-down list open now (a popup of its own, no window name).
QStringList aufgeklappt(const TSitzung &s)
{
    QStringList l;
    for (const TWidget &w : s.stand())
        if (w.fenster.isEmpty() && w.art == QLatin1String("eintrag"))
            l << w.text;
    return l;
}

// Opens a drop-down by its arrow at the right end; its entries once it shows some.
QStringList aufklappen(const TSitzung &s, const TWidget &feld)
{
    QStringList l;
    for (int versuch = 0; versuch < 3 && l.isEmpty(); ++versuch) {
        // where the field is now: its window may have moved since it was read
        const TWidget f = feld.name.isEmpty() ? feld : s.widget(feld.fenster, feld.art, feld.name, 1000).value_or(feld);
        TSitzung::klickenBei(QPoint(f.r.right() - 6, f.r.center().y()), {QStringLiteral("1")});
        XWarten([&] { return !(l = aufgeklappt(s)).isEmpty(); }, 3000);
    }
    return l;
}

// Statements on a database of the data root; empty when done, else isql's errors.
QString sql(const TVerbindung &db, QStringList befehle)
{
    return TFirebirdServer::IsqlDatei(db.Name(), (befehle << QStringLiteral("COMMIT")).join(QStringLiteral(";\n")));
}

} // namespace

// "Wettkampf exportieren" of a team game: the format "Excel Export" lists the shipped workbook
// of the game report in the form field's drop-down and in the catalogue behind its "...".
XSITZUNG_TEST(Ausgaben, ExportListetDieMitgeliefertenFormulare)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    // the catalogue rows of the team forms the set-up wizard writes, the group preset for team games
    OHNE_FEHLER(sql(w.dbs.Db().DBClubdaten,
                    {QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI) VALUES "
                                    "('Punktespiel Drucker', 'Punktespiel', 'Spielbericht', 'Drucker', 'DKBC_Punkteformular.crd')"),
                     QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI) VALUES "
                                    "('Punktespiel Export', 'Punktespiel', 'Spielbericht', 'Excel Export', 'Spielbericht120Wurf.xlsx')"),
                     QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Formulargruppe', 0, 'Punktespiel')"),
                     QStringLiteral("INSERT INTO KONFIG (ART, NAME, WERT) VALUES ('Formulare', 'FormulargruppeMannsch', 'Punktespiel')")}));
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.mannschaftsspielNeu());

    const QString dialog = QStringLiteral("Wettkampf exportieren");
    ASSERT_TRUE(XWarten([&] {
        if (const auto k = s.hauptknopf(QStringLiteral("BtnExport"), 3000))
            TSitzung::klicken(*k);
        return s.warteAuf([&](const TWidget &x) { return x.fenster == dialog && x.art == QLatin1String("fenster"); }, 3000).has_value();
    }, 20000)) << "kein Exportfenster\n" << s.text().toStdString();
    s.fensterStehtStill(dialog);
    ASSERT_TRUE(s.warteAuf([&](const TWidget &x) { return x.fenster == dialog && x.name == QLatin1String("CFormulargruppe") &&
                                                          x.text == QLatin1String("Punktespiel"); }, 5000))
        << s.text().toStdString();
    const auto format = s.widget(dialog, QStringLiteral("feld"), QStringLiteral("CExportart"));
    WIDGET_DA(format, "kein Feld Format");
    const QStringList formate = aufklappen(s, *format);
    ASSERT_EQ(formate.size(), 7) << s.text().toStdString();
    const auto excel = s.warteAuf([](const TWidget &x) { return x.fenster.isEmpty() && x.art == QLatin1String("eintrag") &&
                                                                x.text == QLatin1String("Excel Export (*.xls)"); });
    WIDGET_DA(excel, "kein Format Excel Export");
    ASSERT_TRUE(TSitzung::klicken(*excel));
    ASSERT_TRUE(s.warteAuf([&](const TWidget &x) { return x.fenster == dialog && x.name == QLatin1String("CExportart") &&
                                                          x.text == QLatin1String("Excel Export (*.xls)"); }, 5000))
        << s.text().toStdString();

    const auto formular = s.widget(dialog, QStringLiteral("feld"), QStringLiteral("EFormular"));
    WIDGET_DA(formular, "kein Feld Formular");
    EXPECT_EQ(aufklappen(s, *formular), QStringList{QStringLiteral("Spielbericht120Wurf.xlsx")}) << s.text().toStdString();
    TSitzung::taste(QStringLiteral("Escape"));
    ASSERT_TRUE(XWarten([&] { return aufgeklappt(s).isEmpty(); }, 5000)) << s.text().toStdString();

    // the catalogue behind the form field's "...": the rows of the format's channel
    const auto katalog = s.warteAuf([&](const TWidget &x) { return x.fenster == dialog && x.art == QLatin1String("knopf") &&
                                                                    x.text == QLatin1String("...") && x.r.left() > formular->r.right() - 4 &&
                                                                    formular->r.contains(formular->r.left() + 1, x.r.center().y()); });
    WIDGET_DA(katalog, "kein Knopf zum Katalog");
    ASSERT_TRUE(TSitzung::klicken(*katalog));
    const auto zeile = s.warteAuf([&](const TWidget &x) { return x.fenster != dialog && x.art == QLatin1String("zeile") &&
                                                                 x.text.contains(QLatin1String("Spielbericht120Wurf.xlsx")); });
    WIDGET_DA(zeile, "der Katalog zeigt das Formular nicht");
    for (const TWidget &x : s.stand())
        if (x.fenster == zeile->fenster && x.art == QLatin1String("zeile"))
            EXPECT_TRUE(x.text.contains(QLatin1String("Excel Export"))) << x.text.toStdString();
    TSitzung::taste(QStringLiteral("Escape"));
    ASSERT_TRUE(XWarten([&] { return !s.finden([&](const TWidget &x) { return x.fenster == zeile->fenster && x.art == QLatin1String("fenster"); }); }, 5000))
        << s.text().toStdString();
    const auto abbrechen = s.warteAuf([&](const TWidget &x) { return x.fenster == dialog && x.art == QLatin1String("knopf") &&
                                                                     x.text == QLatin1String("Abbrechen"); });
    WIDGET_DA(abbrechen, "kein Knopf Abbrechen");
    ASSERT_TRUE(TSitzung::klicken(*abbrechen));

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}

// "Extras" > "eMail..." with a team game current: the mail body's "<Spielort>" and
// "<Bahnanlage>" arrive at the SMTP server as the installation's town and name.
XSITZUNG_TEST(Ausgaben, MailMitSpielortTraegtDenOrtDerAnlage)
{
    TSmtpServer smtp(false);
    ASSERT_TRUE(smtp.Laeuft()) << "python3-aiosmtpd";
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    // the installation: the club row's town and name
    OHNE_FEHLER(sql(w.dbs.Db().DBClub, {QStringLiteral("UPDATE CLUB SET ORT = 'Hausen', NAME1 = 'Kegelzentrum Hausen', "
                                                        "EMAIL = 'kc@example.org'")}));
    {
        IniFile inf(w.inf());
        inf.writeString(QStringLiteral("email"), QStringLiteral("EmailHost"), QStringLiteral("127.0.0.1"));
        inf.writeInt(QStringLiteral("email"), QStringLiteral("EmailPort"), smtp.Port());
        inf.writeInt(QStringLiteral("email"), QStringLiteral("EmailStandard"), 0);
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    // the club of the installation chosen at the login
    const auto club = s.widget(QStringLiteral("Login"), QStringLiteral("feld"), QStringLiteral("CClubname"), 30000);
    WIDGET_DA(club, "kein Feld Club");
    // clicks land where the state says once the window manager has placed the login window
    ASSERT_TRUE(s.fensterAktiv(QStringLiteral("Login"), 30000)) << s.text().toStdString();
    s.fensterStehtStill(QStringLiteral("Login"));
    ASSERT_EQ(aufklappen(s, *club), QStringList{QStringLiteral("Mein Club")}) << s.text().toStdString();
    const auto meiner = s.warteAuf([](const TWidget &x) { return x.fenster.isEmpty() && x.art == QLatin1String("eintrag") &&
                                                                 x.text == QLatin1String("Mein Club"); });
    WIDGET_DA(meiner, "kein Club zur Wahl");
    ASSERT_TRUE(TSitzung::klicken(*meiner));
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.mannschaftsspielNeu());

    OHNE_FEHLER(menue(s, "MBtnExtras", "MEmailSenden", "eMail"));
    OHNE_FEHLER(eingeben(s, "eMail", "EEmailAbsender", QStringLiteral("kc@example.org")));
    OHNE_FEHLER(eingeben(s, "eMail", "EEmailAdresse", QStringLiteral("vorstand@example.org")));
    OHNE_FEHLER(eingeben(s, "eMail", "EEmailBetreff", QStringLiteral("Spiel")));
    OHNE_FEHLER(eingeben(s, "eMail", "RichViewEdit", QStringLiteral("Spiel in <Spielort> auf der <Bahnanlage>.")));
    const auto senden = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("eMail") && x.art == QLatin1String("knopf") &&
                                                                 x.text == QLatin1String("Senden") && x.aktiv; });
    WIDGET_DA(senden, "kein Knopf Senden");
    ASSERT_TRUE(TSitzung::klicken(*senden));
    QString daten;
    ASSERT_TRUE(XWarten([&] {
        const QJsonArray m = smtp.Protokoll()[QStringLiteral("mails")].toArray();
        daten = m.isEmpty() ? QString() : m[0].toObject()[QStringLiteral("daten")].toString();
        return !daten.isEmpty();
    }, 20000)) << "keine Mail angekommen\n" << s.text().toStdString();
    // the HTML body in base64 after the header
    ASSERT_TRUE(daten.contains(QStringLiteral("Content-Transfer-Encoding: base64"))) << daten.toStdString();
    const QString text = QString::fromUtf8(QByteArray::fromBase64(daten.mid(daten.indexOf(QStringLiteral("\r\n\r\n"))).toLatin1()));
    EXPECT_TRUE(text.contains(QStringLiteral("Spiel in Hausen auf der Kegelzentrum Hausen."))) << text.toStdString();
    OHNE_FEHLER(s.antworten(QStringLiteral("korrekt"), QStringLiteral("Ok")));

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}

// "Verwalten" > "Mannschaften", then "Extras" > "Weboptionen...": "Site erstellen" with the
// JavaScript update stores the team game's pages on the FTP server, not a competition's.
XSITZUNG_TEST(Ausgaben, SiteAusDemMannschaftsfensterHatDieSpielseiten)
{
    TFtpTestServer ftp;
    ASSERT_TRUE(ftp.Laeuft()) << "python3-pyftpdlib";
    ASSERT_TRUE(QDir(ftp.Wurzel()).mkpath(QStringLiteral("web/live")));
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    {
        IniFile inf(w.inf());
        inf.writeBool(QStringLiteral("Internet"), QStringLiteral("FtpOhneTLS"), true);   // the test server has no TLS
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // the team window
    bool mannschaft = false;
    for (int versuch = 0; versuch < 3 && !mannschaft; ++versuch) {
        if (const auto k = s.widget(QStringLiteral("Navigation"), QStringLiteral("knopf"), QStringLiteral("Kat_Verwalten")))
            TSitzung::klicken(*k);
        if (const auto e = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Navigation") && x.art == QLatin1String("eintrag") &&
                                                                     x.text == QLatin1String("Mannschaften"); }, 5000))
            TSitzung::klicken(*e);
        mannschaft = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.name == QLatin1String("EKurzname"); }, 5000)
                         .has_value();
    }
    ASSERT_TRUE(mannschaft) << "kein Mannschaftsfenster\n" << s.text().toStdString();

    OHNE_FEHLER(menue(s, "MBtnExtras", "MWeboptionen", "Weboptionen"));
    const auto seite = [&](const char *text) {
        const auto e = s.warteAuf([&](const TWidget &x) { return x.fenster == QLatin1String("Weboptionen") && x.art == QLatin1String("eintrag") &&
                                                                 x.text == QLatin1String(text); });
        return e && TSitzung::klicken(*e) ? QString() : QStringLiteral("keine Seite %1\n").arg(QLatin1String(text)) + s.text();
    };
    const auto knopf = [&](const char *name) {
        const auto k = s.widget(QStringLiteral("Weboptionen"), QStringLiteral("knopf"), QString::fromLatin1(name));
        return k && TSitzung::klicken(*k) ? QString() : QStringLiteral("kein Knopf %1\n").arg(QLatin1String(name)) + s.text();
    };
    OHNE_FEHLER(seite("Webserver"));
    OHNE_FEHLER(eingeben(s, "Weboptionen", "EFtpHost", QStringLiteral("127.0.0.1")));
    OHNE_FEHLER(eingeben(s, "Weboptionen", "EFtpPort", QString::number(ftp.Port())));
    OHNE_FEHLER(eingeben(s, "Weboptionen", "EFtpKennung", TFtpTestServer::Benutzer()));
    OHNE_FEHLER(eingeben(s, "Weboptionen", "EFtpPasswort", TFtpTestServer::Kennwort()));
    OHNE_FEHLER(seite("Website live"));
    // a check box takes a click on its box or text, at its left end
    const auto ankreuzen = [&](const char *name) {
        const auto k = s.widget(QStringLiteral("Weboptionen"), QStringLiteral("knopf"), QString::fromLatin1(name));
        const bool ok = k && TSitzung::klickenBei(QPoint(k->r.left() + 8, k->r.center().y()), {QStringLiteral("1")});
        return ok ? QString() : QStringLiteral("kein Kästchen %1\n").arg(QLatin1String(name)) + s.text();
    };
    OHNE_FEHLER(ankreuzen("CBWebUpdate"));
    OHNE_FEHLER(ankreuzen("CBWebUpdateJava"));
    OHNE_FEHLER(eingeben(s, "Weboptionen", "EWebUpdatePfad", QStringLiteral("web/live")));
    OHNE_FEHLER(knopf("BtnSiteErstellen"));

    const QDir ziel(ftp.Wurzel() + QStringLiteral("/web/live"));
    QStringList gespeichert;
    ASSERT_TRUE(XWarten([&] {
        gespeichert = ziel.entryList(QDir::Files);
        return gespeichert.contains(QStringLiteral("UpdateSpiel.js"));
    }, 30000)) << gespeichert.join(QLatin1Char(' ')).toStdString() << "\n" << s.text().toStdString();
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("ergebnisspiel.php"))) << gespeichert.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("wettkampf.php")));
    OHNE_FEHLER(knopf("BtnAbbrechen"));

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}
