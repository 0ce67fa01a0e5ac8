// Texts at their columns' limits and terms kept over a restart, walked as a user in the real
// program: an info line and a team name typed longer than their columns, a club team whose name
// is longer than the players' team column saved with the game, a team game started from the
// menus on simulated lanes whose automatic copy is written, and the monitor terms of the
// display window read from the settings file after the program started again.
#include "support/db/firebirdserver.h"
#include "support/xsitzung/xsitzung.h"
#include "foundation/inifile.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <csignal>

namespace {

// A club team saved earlier: its row and six players, as statements.
QStringList mannschaft(const QString &kurzname, const QString &name, const QStringList &spieler)
{
    QStringList sql{QStringLiteral("INSERT INTO MANNSCHAFT (KURZNAME, NAME, GRUPPE, KLASSE) VALUES ('%1', '%2', "
                                   "'Herren', 'Bundesliga')").arg(kurzname, name)};
    for (int n = 1; n <= 10; ++n)
        sql << QStringLiteral("INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, VORNAME, NAME) VALUES ('%1', %2, '%3', '%4')")
                   .arg(kurzname)
                   .arg(n)
                   .arg(n <= spieler.size() ? QStringLiteral("Vor%1").arg(n) : QString(), spieler.value(n - 1));
    return sql;
}

class TGang {
public:
    explicit TGang(const TSitzung &s) : m_s(s) {}

    // Clicks what `passt` finds once it is there; empty when done.
    QString klicke(const std::function<bool(const TWidget &)> &passt, const QString &was, int doppelt = 1) const
    {
        const auto w = m_s.warteAuf(passt);
        if (!w)
            return was + QLatin1Char('\n') + m_s.text();
        // the part in sight: a child page taller than the child area is cut at its bottom
        QRect r = w->r;
        if (w->fenster == QLatin1String("Kind"))
            if (const auto bereich = m_s.finden([](const TWidget &x) { return x.name == QLatin1String("Kindbereich"); }))
                r = r.intersected(bereich->r);
        const bool ok = TSitzung::klickenBei(r.center(), {QStringLiteral("--repeat"), QString::number(doppelt), QStringLiteral("1")});
        return ok ? QString() : was + QLatin1Char('\n') + m_s.text();
    }
    QString hauptknopf(const QString &name) const
    {
        return klicke([&](const TWidget &x) { return x.fenster == QLatin1String("Main") && x.art == QLatin1String("knopf") &&
                                                     x.name == name && x.aktiv; },
                      QStringLiteral("kein Knopf ") + name);
    }
    QString seite(const QString &text) const
    {
        return klicke([&](const TWidget &x) { return x.fenster == QLatin1String("Navigation") && x.art == QLatin1String("eintrag") &&
                                                     x.text == text; },
                      QStringLiteral("keine Seite ") + text);
    }
    QString menuepunkt(const QString &text) const
    {
        return klicke([&](const TWidget &x) { return x.fenster == QLatin1String("Menue") && x.text == text && x.aktiv; },
                      QStringLiteral("kein Eintrag ") + text);
    }
    QString knopf(const QString &fenster, const QString &text) const
    {
        return klicke([&](const TWidget &x) { return x.fenster == fenster && x.art == QLatin1String("knopf") &&
                                                     QString(x.text).remove(QLatin1Char('&')) == text && x.aktiv; },
                      QStringLiteral("kein Knopf ") + text + QStringLiteral(" in ") + fenster);
    }
    // Clicks a button of `fenster` until the window `ziel` is there; empty when it is.
    QString oeffnen(const QString &fenster, const QString &text, const QString &ziel) const
    {
        for (int i = 0; i < 4; ++i) {
            if (const QString f = knopf(fenster, text); !f.isEmpty())
                return f;
            if (m_s.warteAuf([&](const TWidget &x) { return x.fenster == ziel && x.art == QLatin1String("fenster"); }, 4000))
                return QString();
        }
        return QStringLiteral("kein Fenster ") + ziel + QLatin1Char('\n') + m_s.text();
    }
    // Types into a field of the active child window (replacing what it held) until it shows
    // `erwartet` (the text itself when null).
    QString feld(const QString &name, const QString &text, const QString &erwartet = QString()) const
    {
        const auto f = m_s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), name);
        if (!f)
            return QStringLiteral("kein Feld ") + name + QLatin1Char('\n') + m_s.text();
        return m_s.eintragen(*f, text, erwartet) ? QString() : QStringLiteral("das Feld ") + name + QStringLiteral(" nimmt den Text nicht\n") + m_s.text();
    }
    QString feldtext(const QString &name) const
    {
        const auto f = m_s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), name);
        return f ? f->text : QString();
    }
    // "Aktuell" > "Wettkampf in Datenbank" on the game page, "speichern ?" answered "Ja".
    QString speichern() const
    {
        for (const QString &f : {seite(QStringLiteral("Spieldaten")), hauptknopf(QStringLiteral("MBtnAktuell")),
                                 menuepunkt(QStringLiteral("Wettkampf in Datenbank")),
                                 m_s.antworten(QStringLiteral("speichern"), QStringLiteral("Ja"))})
            if (!f.isEmpty())
                return f;
        return QString();
    }
    // "Anzeige" > "Monitoranzeige" > "Steuerung...", its page "International".
    QString monitorbegriffe() const
    {
        for (const QString &f : {hauptknopf(QStringLiteral("MBtnAnzeige")),
                                 klicke([](const TWidget &x) { return x.art == QLatin1String("eintrag") && x.name == QLatin1String("MMonitoranz") && x.aktiv; },
                                        QStringLiteral("kein Eintrag Monitoranzeige")),
                                 klicke([](const TWidget &x) { return x.art == QLatin1String("eintrag") && x.name == QLatin1String("MMonitorKonfig") && x.aktiv; },
                                        QStringLiteral("kein Eintrag Steuerung...")),
                                 klicke([](const TWidget &x) { return x.fenster == QLatin1String("Monitoranzeige") && x.art == QLatin1String("eintrag") &&
                                                                      x.text == QLatin1String("International"); },
                                        QStringLiteral("keine Seite International"))})
            if (!f.isEmpty())
                return f;
        return QString();
    }
    // The row of a table in `fenster` whose first cell is `anfang`, or with an empty `anfang`
    // the first row.
    std::optional<TWidget> zeile(const QString &fenster, const QString &anfang, int ms = 20000) const
    {
        return m_s.warteAuf([&](const TWidget &x) {
            return x.fenster == fenster && x.art == QLatin1String("zeile") &&
                   (anfang.isEmpty() ? x.name == QLatin1String("1") : x.text.startsWith(anfang + QStringLiteral(" |")));
        }, ms);
    }
    // Double-clicks the last column of a table row (at 70 % of its width), types the text and
    // Return; what the cell editor held before Return.
    QString zelleEingeben(const TWidget &z, const QString &fenster, const QString &text) const
    {
        const int x = z.r.x() + z.r.width() * 7 / 10;
        if (!TSitzung::klickenBei(QPoint(x, z.r.center().y()), {QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")}))
            return QStringLiteral("?");
        // the open editor is the one field of the window; keys go to it once it has the focus
        const auto editor = [&] { return m_s.warteAuf([&](const TWidget &w) { return w.fenster == fenster && w.art == QLatin1String("feld"); }, 0); };
        if (!XWarten([&] { return editor() && m_s.finden([&](const TWidget &w) { return w.art == QLatin1String("fokus") && w.fenster == fenster && w.aktiv; }); }, 10000))
            return QStringLiteral("kein Zelleneditor");
        TSitzung::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        TSitzung::tippen(text);
        // what it holds once it shows the text, or once its text has stood for five states
        std::optional<TWidget> e;
        QString zuletzt;
        qint64 seit = m_s.standNummer();
        XWarten([&] {
            if (!(e = editor()))
                return false;
            if (e->text == text)
                return true;
            if (e->text != zuletzt) {
                zuletzt = e->text;
                seit = m_s.standNummer();
            }
            return m_s.standNummer() > seit + 5;
        }, 15000);
        TSitzung::taste(QStringLiteral("Return"));
        return e ? e->text : QStringLiteral("kein Zelleneditor");
    }

private:
    const TSitzung &m_s;
};

QString isql(const QString &datei, const QString &sql) { return TFirebirdServer::IsqlDatei(datei, sql); }

// The relay programs whose parent is `eltern`.
QList<qint64> relaisVon(qint64 eltern)
{
    QList<qint64> l;
    for (const QString &d : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(d));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> f = stat.readAll().split(' ');
        if (f.size() > 3 && f[1] == "(Varlink)" && f[3].toLongLong() == eltern)
            l << d.toLongLong();
    }
    return l;
}

} // namespace

XSITZUNG_TEST(Textgrenzen, InfozeileKopieZuLangerNameUndMonitorbegriffe)
{
    if (TFirebirdServer::IsqlProgramm().isEmpty())
        GTEST_SKIP() << "isql-fb fehlt";
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    const QString clubdaten = w.dbs.Db().DBClubdaten.Name();
    // a club team whose name fills its own column (50) but not the players' team column (30)
    const QString langerName = QStringLiteral("KSC Heim und die Freunde des Kegelsports e.V.");
    ASSERT_GT(langerName.size(), 30);
    const QString teams = isql(clubdaten, (mannschaft(QStringLiteral("KSC1"), QStringLiteral("KSC Heim"),
                                                      {"Berg", "Dorn", "Eck", "Falk", "Graf", "Horn"}) +
                                           mannschaft(QStringLiteral("SVG1"), QStringLiteral("SV Gast"),
                                                      {"Iser", "Jung", "Kern", "Lutz", "Mohr", "Nowak"}) +
                                           mannschaft(QStringLiteral("LANG1"), langerName,
                                                      {"Ahle", "Bock", "Cron", "Dahl", "Esch", "Funk"})
                                           << QStringLiteral("COMMIT"))
                                              .join(QStringLiteral(";\n")));
    ASSERT_TRUE(teams.isEmpty()) << teams.toStdString();
    {
        // the running game is saved as it goes; the monitor display is on; one monitor term
        // stands in the settings file as a user left it there
        IniFile inf(w.inf());
        inf.writeBool(QStringLiteral("Allgemein"), QStringLiteral("WurfSichern"), true);
        inf.writeBool(QStringLiteral("Monitor"), QStringLiteral("MonitorAnzeige"), true);
        inf.writeString(QStringLiteral("International"), QStringLiteral("Probe"), QStringLiteral("Practice"));
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS)));
    TSitzung s(lauf.standDatei);
    TGang g(s);
    OHNE_FEHLER(s.anmelden());

    // a new team game with its short name and both teams taken from the team list
    OHNE_FEHLER(s.mannschaftsspielNeu());
    OHNE_FEHLER(g.seite(QStringLiteral("Spieldaten")));
    OHNE_FEHLER(g.feld(QStringLiteral("EKurzname"), QStringLiteral("Kante1")));
    // both teams taken from the team list with their players
    OHNE_FEHLER(g.seite(QStringLiteral("Mannschaftsdaten")));
    OHNE_FEHLER(s.mannschaftenLaden(QStringLiteral("KSC1"), QStringLiteral("Berg"), QStringLiteral("SVG1"), QStringLiteral("Iser")));

    // the info block: a 40-character line typed into the first line; its cell keeps what its
    // column holds (30 characters)
    const QString vierzig = QStringLiteral("Kreismeisterschaft der Senioren 2026 A-Z");
    ASSERT_EQ(vierzig.size(), 40);
    OHNE_FEHLER(g.seite(QStringLiteral("Spieldaten")));
    OHNE_FEHLER(g.oeffnen(QStringLiteral("Kind"), QStringLiteral("Infoblock"), QStringLiteral("Infoblock")));
    const auto erste = g.zeile(QStringLiteral("Infoblock"), QString());
    WIDGET_DA(erste, "kein Infoblock");
    EXPECT_EQ(g.zelleEingeben(*erste, QStringLiteral("Infoblock"), vierzig), vierzig.left(30));
    ASSERT_TRUE(g.zeile(QStringLiteral("Infoblock"), QString()).has_value());
    const auto gefuellt = s.warteAuf([&](const TWidget &x) {
        return x.fenster == QLatin1String("Infoblock") && x.art == QLatin1String("zeile") && x.text.endsWith(vierzig.left(30));
    }, 5000);
    WIDGET_DA(gefuellt, "die Infozeile fehlt");
    OHNE_FEHLER(g.knopf(QStringLiteral("Infoblock"), QStringLiteral("Ok")));

    // saved: the game and its info line
    OHNE_FEHLER(g.speichern());
    ASSERT_TRUE(s.fensterAktiv(QStringLiteral("Main"))) << s.text().toStdString();

    // the team field takes what the players' team column holds: of the long name typed it
    // keeps 30 characters
    OHNE_FEHLER(g.seite(QStringLiteral("Mannschaftsdaten")));
    OHNE_FEHLER(g.feld(QStringLiteral("EHeimMannschBez"), langerName, langerName.left(30)));
    EXPECT_EQ(g.feldtext(QStringLiteral("EHeimMannschBez")), langerName.left(30));
    // the club team of that long name taken from the list, the game saved again
    OHNE_FEHLER(s.mannschaftLaden(QStringLiteral("EHeimMannschBez"), QStringLiteral("LANG1"),
                                  QStringLiteral("Mannschaft mit Spieleinstellungen laden ?"), QStringLiteral("EHeimName1"),
                                  QStringLiteral("Ahle")));
    OHNE_FEHLER(g.seite(QStringLiteral("Spieldaten")));
    OHNE_FEHLER(g.hauptknopf(QStringLiteral("MBtnAktuell")));
    OHNE_FEHLER(g.menuepunkt(QStringLiteral("Wettkampf in Datenbank")));
    OHNE_FEHLER(s.antworten(QStringLiteral("schon vorhanden"), QStringLiteral("Ja")));
    // no message of a text too long and no failure of the engine: the full name goes into the
    // game's team column (50); a message would stand in a state written after the answer
    ASSERT_TRUE(s.fensterAktiv(QStringLiteral("Main"))) << s.text().toStdString();
    ASSERT_TRUE(s.neuerStand(s.standNummer() + 2)) << s.text().toStdString();
    EXPECT_FALSE(s.finden([](const TWidget &x) {
        return x.art == QLatin1String("text") && (x.text.contains(QStringLiteral("zu lang")) || x.text.contains(QStringLiteral("truncation")) ||
                                                  x.text.contains(QStringLiteral("nicht gespeichert")));
    }).has_value()) << s.text().toStdString();
    OHNE_FEHLER(g.seite(QStringLiteral("Mannschaftsdaten")));
    EXPECT_EQ(g.feldtext(QStringLiteral("EHeimName1")), QStringLiteral("Ahle"));

    // the game starts from the menus on the simulated lanes; the automatic copy of the running
    // game is written with the long name in it
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.bahnenfensterZeigen());
    const auto name = s.warteAuf([](const TWidget &x) { return x.fenster == QLatin1String("Kind") && x.text.contains(QStringLiteral("Ahle")); });
    WIDGET_DA(name, "das Bahnenfenster zeigt die Spieler nicht");
    // a game row of `tabelle` ("SPIEL" or its copies "TEMPSPIEL") as "<home|guest|info line 1|players>",
    // its players counted among those of the two teams that played
    const auto spielzeile = [&](const char *tabelle, const QString &name, const QString &datei) {
        return isql(datei, QStringLiteral("SELECT '<' || S.HEIM || '|' || S.GAST || '|' || I.WERT || '|' || (SELECT COUNT(*) "
                                              "FROM SPIELER WHERE WETTKART = 'Spiel' AND WETTKNAME = S.KURZNAME AND NAME IN "
                                              "('Ahle', 'Iser', 'Berg')) || '>' AS X FROM %1 S JOIN INFOBLOCK I ON "
                                              "I.WETTKNAME = S.KURZNAME AND I.ZEILE = 1 WHERE S.KURZNAME = '%2'")
                                   .arg(QLatin1String(tabelle), name));
    };
    const QString erwartet = QStringLiteral("<") + langerName + QStringLiteral("|SV Gast|") + vierzig.left(30) + QStringLiteral("|2>");
    // the copy is written as the game goes: seen in a copy of the database file (the running
    // program holds the file itself)
    const QString blick = lauf.arbeit.filePath(QStringLiteral("blick.gdb"));
    EXPECT_TRUE(XWarten([&] {
        QFile::remove(blick);
        return QFile::copy(clubdaten, blick) && spielzeile("TEMPSPIEL", QStringLiteral("Kante1_Temp"), blick).contains(erwartet);
    }, 30000));
    // the program ends only without a running game: the copy is read after it was killed, as
    // a power cut would leave it
    const QList<qint64> relais = relaisVon(lauf.varnix.processId());
    lauf.varnix.kill();
    ASSERT_TRUE(lauf.varnix.waitForFinished(10000));
    for (const qint64 pid : relais)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    // the copy of the running game, and the game as saved: the long name whole in the game's
    // row, the info line, the two players who started
    const QString kopie = spielzeile("TEMPSPIEL", QStringLiteral("Kante1_Temp"), clubdaten);
    EXPECT_TRUE(kopie.contains(erwartet)) << kopie.toStdString();
    const QString gespeichert = spielzeile("SPIEL", QStringLiteral("Kante1"), clubdaten);
    EXPECT_TRUE(gespeichert.contains(erwartet)) << gespeichert.toStdString();

    // the program again: the monitor terms on the display window's page "International" are
    // those of the settings file; one typed there goes back to the file with OK
    QFile::remove(lauf.standDatei);
    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    OHNE_FEHLER(s.anmelden());
    // a question about the copy of the game left running goes unanswered here
    for (int i = 0; i < 3; ++i)
        if (const auto nein = s.dialogknopf(QString(), QStringLiteral("Nein"), 1500))
            TSitzung::klicken(*nein);
    OHNE_FEHLER(g.monitorbegriffe());
    const auto probe = g.zeile(QStringLiteral("Monitoranzeige"), QStringLiteral("Probe"));
    WIDGET_DA(probe, "kein Begriff Probe");
    EXPECT_EQ(probe->text, QStringLiteral("Probe | Practice"));
    const auto wurf = g.zeile(QStringLiteral("Monitoranzeige"), QStringLiteral("Wurf"));
    WIDGET_DA(wurf, "kein Begriff Wurf");
    g.zelleEingeben(*wurf, QStringLiteral("Monitoranzeige"), QStringLiteral("Throw"));
    ASSERT_TRUE(s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Monitoranzeige") && x.art == QLatin1String("zeile") && x.text == QLatin1String("Wurf | Throw");
    }, 5000).has_value()) << s.text().toStdString();
    OHNE_FEHLER(g.knopf(QStringLiteral("Monitoranzeige"), QStringLiteral("Ok")));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();

    // started once more: both terms are read from the file
    IniFile inf(w.inf());
    EXPECT_EQ(inf.readString(QStringLiteral("International"), QStringLiteral("Wurf"), QString()), QStringLiteral("Throw"));
    EXPECT_EQ(inf.readString(QStringLiteral("International"), QStringLiteral("Probe"), QString()), QStringLiteral("Practice"));
    QFile::remove(lauf.standDatei);
    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    OHNE_FEHLER(s.anmelden());
    for (int i = 0; i < 3; ++i)
        if (const auto nein = s.dialogknopf(QString(), QStringLiteral("Nein"), 1500))
            TSitzung::klicken(*nein);
    OHNE_FEHLER(g.monitorbegriffe());
    for (const QString &z : {QStringLiteral("Wurf | Throw"), QStringLiteral("Probe | Practice")})
        EXPECT_TRUE(s.warteAuf([&](const TWidget &x) {
            return x.fenster == QLatin1String("Monitoranzeige") && x.art == QLatin1String("zeile") && x.text == z;
        }, 5000).has_value()) << z.toStdString() << "\n" << s.text().toStdString();
    OHNE_FEHLER(g.knopf(QStringLiteral("Monitoranzeige"), QStringLiteral("Abbrechen")));
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}
