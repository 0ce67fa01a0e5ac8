// A lane booking saved from its list page; a team saved in the first session loaded into a game
// at once; the edit menu and the data list of the window shown.
#include "support/db/firebirdserver.h"
#include "support/xsitzung/xsitzung.h"

#include <QSqlQuery>
#include <gtest/gtest.h>


namespace {

// Matches on a part of the row's text, so a hit in any column counts: "KF1" would also match a row
// holding "KF10". Search words must therefore be distinct within the test's data.
bool istZeile(const TWidget &w, const QString &teil)
{
    return w.fenster == QLatin1String("Liste") && w.art == QLatin1String("zeile") && w.text.contains(teil);
}

// A navigation category, then one of its entries.
QString navigieren(const TSitzung &s, const QString &kategorie, const QString &eintrag)
{
    // Each round clicks the category again and gives the entry 5 seconds. A missing category ends
    // the search at once, while a missing entry or a failed click on it is tried up to three times
    // before the error text is returned.
    for (int versuch = 0; versuch < 3; ++versuch) {
        const auto k = s.widget(QStringLiteral("Navigation"), QStringLiteral("knopf"), kategorie);
        if (!k || !TSitzung::klicken(*k))
            return QStringLiteral("keine Kategorie %1\n").arg(kategorie) + s.text();
        const auto e = s.warteAuf([&](const TWidget &w) {
            return w.fenster == QLatin1String("Navigation") && w.art == QLatin1String("eintrag") && w.text == eintrag;
        }, 5000);
        // An empty result says that the entry was clicked, not that its page is up. Callers go on
        // by waiting for a field, row or list of that page.
        if (e && TSitzung::klicken(*e))
            return QString();
    }
    return QStringLiteral("kein Eintrag %1 unter %2\n").arg(eintrag, kategorie) + s.text();
}

// Name and whole text must both match, so this waits for a value and not just for the field. An
// empty `text` waits until the field is cleared; after `ms` without a match the result is empty.
std::optional<TWidget> kindfeld(const TSitzung &s, const char *name, const QString &text, int ms = 10000)
{
    return s.warteAuf([&](const TWidget &w) {
        return w.fenster == QLatin1String("Kind") && w.art == QLatin1String("feld") && w.name == QLatin1String(name) && w.text == text;
    }, ms);
}

// The caption `LTabelle` tells which table the data list shows. It is checked before saving or
// picking a row, because the same list bar serves whichever table is in view.
bool listeZeigt(const TSitzung &s, const char *tabelle, int ms = 5000)
{
    return s.warteAuf([&](const TWidget &w) { return w.name == QLatin1String("LTabelle") && w.text == QLatin1String(tabelle); }, ms)
        .has_value();
}

// Gives the first column of the first row. A failing statement or an empty result yields -1, so a
// broken query cannot pass for a count of 0.
int zaehlen(TVerbindung &v, const QString &sql)
{
    QSqlQuery q(v.Db());
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// Returns an empty string when the text was entered, otherwise a message with the window state
// appended, so a failed run shows what was on the screen.
QString feldEingeben(const TSitzung &s, const char *name, const QString &text)
{
    const auto f = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QString::fromLatin1(name));
    if (!f)
        return QStringLiteral("kein Feld %1\n").arg(QLatin1String(name)) + s.text();
    if (!s.eintragen(*f, text))
        return QStringLiteral("das Feld %1 zeigt \"%2\" nicht\n").arg(QLatin1String(name), text) + s.text();
    return QString();
}

} // namespace

// The steps build on each other: the team KF1 saved from its list page is the one the game loads,
// and the answers given on leaving put that game into SPIEL. The tables are counted only after the
// program has ended.
XSITZUNG_TEST(Vereinsabend, BuchungAusDerListeUndMannschaftSofortImSpiel)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // Bahnbelegung > Belegungsliste: the editor with the data list and its save image below
    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Bahnbelegung"), QStringLiteral("Belegungsliste")));
    OHNE_FEHLER(feldEingeben(s, "EKurzname", QStringLiteral("Kegelfreunde")));
    OHNE_FEHLER(feldEingeben(s, "EVorname", QStringLiteral("Anna")));
    OHNE_FEHLER(feldEingeben(s, "EName", QStringLiteral("Berg")));
    // The save image sits in the list bar, not in the child window with the fields. The team page
    // below uses the same `IAendern`, so the page in view decides what is saved.
    const auto speichern = s.widget(QStringLiteral("Listenleiste"), QStringLiteral("bild"), QStringLiteral("IAendern"));
    WIDGET_DA(speichern, "die Belegungsliste zeigt kein \"Datensatz speichern\"");
    ASSERT_TRUE(TSitzung::klicken(*speichern));
    // The new row in the data list is the sign that the save went through. The surname is then
    // looked for in that same row, which shows that the fields were stored together.
    const auto gebucht = s.warteAuf([](const TWidget &x) { return istZeile(x, QStringLiteral("Kegelfreunde")); }, 10000);
    WIDGET_DA(gebucht, "die gespeicherte Belegung steht nicht in der Datenliste");
    EXPECT_TRUE(gebucht->text.contains(QStringLiteral("Berg"))) << gebucht->text.toStdString();


    // Verwalten > Mannschaften: a team of one player, saved from the team list
    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Verwalten"), QStringLiteral("Mannschaften")));
    // The player is typed before the team's own fields, because a player field switches the data
    // list to the players, and saving the team below needs the team list in view.
    OHNE_FEHLER(feldEingeben(s, "EName1", QStringLiteral("Berg")));
    OHNE_FEHLER(feldEingeben(s, "EVorname1", QStringLiteral("Anna")));
    OHNE_FEHLER(feldEingeben(s, "EKurzname", QStringLiteral("KF1")));
    OHNE_FEHLER(feldEingeben(s, "EMannschaft", QStringLiteral("Kegelfreunde")));
    if (!listeZeigt(s, "Mannschaften")) {   // the player fields show the player list
        OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Verwalten"), QStringLiteral("Mannschaften")));
    }
    ASSERT_TRUE(listeZeigt(s, "Mannschaften")) << s.text().toStdString();
    // The page may just have been opened a second time to get the team list back. This makes sure
    // the typed team is still in the fields before it is saved.
    ASSERT_TRUE(kindfeld(s, "EMannschaft", QStringLiteral("Kegelfreunde"))) << s.text().toStdString();
    const auto teamSpeichern = s.widget(QStringLiteral("Listenleiste"), QStringLiteral("bild"), QStringLiteral("IAendern"));
    WIDGET_DA(teamSpeichern, "die Mannschaftsliste zeigt kein \"Datensatz speichern\"");
    ASSERT_TRUE(TSitzung::klicken(*teamSpeichern));
    const auto team = s.warteAuf([](const TWidget &x) { return istZeile(x, QStringLiteral("KF1")); }, 10000);
    WIDGET_DA(team, "die gespeicherte Mannschaft steht nicht in der Datenliste");

    // Mannschaftskegeln > Mannschaftsdaten of a new game: the saved team is there to be loaded
    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Mannschaftskegeln"), QStringLiteral("Mannschaftsdaten")));
    const auto heim = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("EHeimMannschBez"));
    WIDGET_DA(heim, "keine Mannschaftsdaten des Spiels");
    // The click into the home team field is what the team list is expected to follow. Without that
    // list in view there would be no KF1 row to choose.
    ASSERT_TRUE(TSitzung::klicken(*heim));
    ASSERT_TRUE(listeZeigt(s, "Mannschaften")) << s.text().toStdString();
    const auto zeile = s.warteAuf([](const TWidget &x) { return istZeile(x, QStringLiteral("KF1")); }, 10000);
    WIDGET_DA(zeile, "die Mannschaft fehlt in der Liste des Spiels");
    // The row has to be chosen first; `IAuswaehlen` then loads the chosen record into the game.
    ASSERT_TRUE(TSitzung::klicken(*zeile));
    const auto laden = s.widget(QStringLiteral("Listenleiste"), QStringLiteral("bild"), QStringLiteral("IAuswaehlen"));
    WIDGET_DA(laden, "kein \"Datensatz auswählen\"");
    ASSERT_TRUE(TSitzung::klicken(*laden));
    OHNE_FEHLER(s.antworten(QStringLiteral("Mannschaft mit Spieleinstellungen laden ?"), QStringLiteral("Ja")));
    // The fields fill after the question is answered, so each one is waited for. The team's name
    // and both names of its player are checked, since a team loaded without its players would
    // still show the right name.
    EXPECT_TRUE(kindfeld(s, "EHeimMannschBez", QStringLiteral("Kegelfreunde"))) << s.text().toStdString();
    EXPECT_TRUE(kindfeld(s, "EHeimName1", QStringLiteral("Berg"))) << s.text().toStdString();
    EXPECT_TRUE(kindfeld(s, "EHeimVorname1", QStringLiteral("Anna"))) << s.text().toStdString();

    // "Programm beenden" with the game open: asked, saved, and the program ends
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnProgrammEnde"), QStringLiteral("Programm wirklich beenden ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.antworten(QStringLiteral(" speichern ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.antworten(QStringLiteral("Wettkampf in die Datenbank speichern"), QStringLiteral("Ja")));
    // The exit status means something only once the process has ended, hence the hard stop here.
    // `NormalExit` rules out a crash, and the exit code is valid only together with it.
    ASSERT_TRUE(lauf.varnix.waitForFinished(30000)) << "das Programm endete nach dem Speichern nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.varnix.exitCode(), 0);

    // what was saved is in the club database
    TDatenbank &db = w.dbs.Db();
    // The test's own connections are opened after the program has ended, so the counts below show
    // what it left in the database and not what its windows displayed.
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    ASSERT_TRUE(db.DBClub.Verbunden() && db.DBClubdaten.Verbunden());
    EXPECT_EQ(zaehlen(db.DBClub, QStringLiteral("select count(*) from BAHNBELEGUNG where KURZNAME = 'Kegelfreunde'")), 1);
    EXPECT_EQ(zaehlen(db.DBClubdaten, QStringLiteral("select count(*) from MANNSCHAFT where KURZNAME = 'KF1'")), 1);
    // Counts the whole table without a condition, so the game saved on leaving must be its only
    // row.
    EXPECT_EQ(zaehlen(db.DBClubdaten, QStringLiteral("select count(*) from SPIEL")), 1);
}

namespace {

// The entries of the open menu, empty while none is open.
QStringList offenesMenue(const TSitzung &s)
{
    // Reads the present state once without waiting, and takes disabled entries too. Callers that
    // need a menu to open or close poll this through `XWarten`.
    QStringList texte;
    for (const TWidget &w : s.stand())
        if (w.fenster == QLatin1String("Menue") && w.art == QLatin1String("eintrag"))
            texte << w.text;
    return texte;
}

bool menueZu(const TSitzung &s)
{
    return XWarten([&] { return offenesMenue(s).isEmpty(); }, 5000);
}

// "Bearbeiten" opened from the main window's menu bar: the texts of its open menu, or empty when
// none opened.
QStringList bearbeitenMenue(const TSitzung &s)
{
    const auto knopf = s.hauptknopf(QStringLiteral("MBtnBearbeiten"), 10000);
    if (!knopf || !TSitzung::klicken(*knopf))
        return {};
    QStringList texte;
    // The condition stores what it reads, so `texte` holds the entries of the very state that
    // ended the wait. If no menu opens within 10 seconds it stays empty.
    XWarten([&] { return !(texte = offenesMenue(s)).isEmpty(); }, 10000);
    // The menu was opened just to be read. It is closed again so that it does not stand in the way
    // of the next click.
    TSitzung::taste(QStringLiteral("Escape"));
    menueZu(s);
    return texte;
}

// "Bearbeiten", then its entry of that caption; empty when done.
QString bearbeitenKlicken(const TSitzung &s, const QString &eintrag)
{
    const auto knopf = s.hauptknopf(QStringLiteral("MBtnBearbeiten"), 10000);
    if (!knopf || !TSitzung::klicken(*knopf))
        return QStringLiteral("kein Knopf Bearbeiten\n") + s.text();
    // Only an enabled entry counts; a greyed one is waited for like a missing one and ends in the
    // same error.
    const auto e = s.warteAuf([&](const TWidget &w) {
        return w.fenster == QLatin1String("Menue") && w.art == QLatin1String("eintrag") && w.text == eintrag && w.aktiv;
    }, 10000);
    // Waiting for the menu to close keeps a following call from mistaking this menu for its own. A
    // missing entry, a failed click and a menu left open share one message.
    if (!e || !TSitzung::klicken(*e) || !menueZu(s))
        return QStringLiteral("kein Eintrag %1 unter Bearbeiten\n").arg(eintrag) + s.text();
    return QString();
}

// The counterpart of `istZeile` for tables inside the child window, such as the appointments; rows
// of the data list do not match here.
bool istKindzeile(const TWidget &w, const QString &teil)
{
    return w.fenster == QLatin1String("Kind") && w.art == QLatin1String("zeile") && w.text.contains(teil);
}

} // namespace

// An appointment chosen in "ToDo", then the booking list shown: "Bearbeiten" holds the booking
// window's edit commands, never the appointments' "Löschen" and "Alles löschen", and they edit
// the booking's field; back in "ToDo" the appointment is there with its menu again. The new
// competition's window brings no edit menu: the button is disabled.
XSITZUNG_TEST(Vereinsabend, BearbeitenGehoertDemGezeigtenFenster)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    // The appointment is put in before the program starts, and the COMMIT makes it visible to the
    // program's own connection. Any output of isql is taken as a failure.
    const QString fehler = TFirebirdServer::IsqlDatei(
        w.dbs.Db().DBClubdaten.Name(),
        QStringLiteral("INSERT INTO TERMIN (GRUPPE, DATUM, ZEIT, BESCHREIBUNG) VALUES ('Allgemein', CURRENT_DATE, '19:00', "
                       "'Vorstandssitzung');\nCOMMIT"));
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    // No lane simulator is passed here, as this test plays no game.
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_ToDo"), QStringLiteral("Termine")));
    const auto termin = s.warteAuf([](const TWidget &x) { return istKindzeile(x, QStringLiteral("Vorstandssitzung")); }, 10000);
    WIDGET_DA(termin, "der Termin steht nicht in der Liste");
    ASSERT_TRUE(TSitzung::klicken(*termin));
    // "Alles löschen" marks the appointments' menu: the booking window's list further down does
    // not contain it, so its presence tells whose commands the button holds.
    EXPECT_TRUE(bearbeitenMenue(s).contains(QStringLiteral("Alles löschen"))) << s.text().toStdString();

    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Bahnbelegung"), QStringLiteral("Belegungsliste")));
    // Leaves the focus in a field that holds text, which gives the edit commands below something
    // to mark and delete.
    OHNE_FEHLER(feldEingeben(s, "EKurzname", QStringLiteral("Kegelfreunde")));
    // The whole list is compared, order included, so a single entry left over from the
    // appointments fails the check.
    EXPECT_EQ(bearbeitenMenue(s), (QStringList{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
                                               "Alles markieren"}))
        << s.text().toStdString();
    // the commands act on the booking's field that has the focus
    OHNE_FEHLER(bearbeitenKlicken(s, QStringLiteral("Alles markieren")));
    // Deletes the marked text, so "Alles markieren" has to come first: "Kegelfreunde" is marked as
    // a whole and the field ends up empty.
    OHNE_FEHLER(bearbeitenKlicken(s, QStringLiteral("Löschen")));
    EXPECT_TRUE(kindfeld(s, "EKurzname", QString())) << s.text().toStdString();
    // A question "löschen ?" would mean that the command had gone to a record instead of the
    // field. The look is taken after the wait for the emptied field, when such a question would
    // have had time to appear.
    EXPECT_FALSE(s.finden([](const TWidget &x) { return x.art == QLatin1String("text") && x.text.contains(QStringLiteral("löschen ?")); }))
        << s.text().toStdString();

    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_ToDo"), QStringLiteral("Termine")));
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) { return istKindzeile(x, QStringLiteral("Vorstandssitzung")); }, 10000))
        << s.text().toStdString();
    EXPECT_TRUE(bearbeitenMenue(s).contains(QStringLiteral("Alles löschen"))) << s.text().toStdString();

    // a window without an edit menu: the button holds none and is disabled
    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnWettkampf"), QStringLiteral("MWettkNeu")}));
    // The new competition's field has to be there before the button is judged, otherwise the state
    // belonging to the previous window could be read.
    ASSERT_TRUE(s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("EWettknr"))) << s.text().toStdString();
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Main") && x.name == QLatin1String("MBtnBearbeiten") && !x.aktiv;
    }, 5000)) << s.text().toStdString();
    EXPECT_TRUE(lauf.beenden(s)) << s.text().toStdString();

    TDatenbank &db = w.dbs.Db();
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    // The appointment must also have survived in the database, not just in the list on the screen.
    EXPECT_EQ(zaehlen(db.DBClubdaten, QStringLiteral("select count(*) from TERMIN")), 1);
}

namespace {

// Takes the wanted state as a parameter, so one test serves to wait for the button being enabled
// and being disabled. A missing button matches neither.
bool datenlisteAktiv(const TWidget &w, bool aktiv)
{
    return w.fenster == QLatin1String("Main") && w.name == QLatin1String("MBtnDatenliste") && w.aktiv == aktiv;
}

} // namespace

// The data list follows the window shown: after the addresses, "ToDo" shows no list, so its
// "Datensätze markieren" and "Datensatz löschen" cannot reach the addresses.
XSITZUNG_TEST(Vereinsabend, NachDenAdressenLoeschtToDoKeineAdresse)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    const QString fehler = TFirebirdServer::IsqlDatei(
        w.dbs.Db().DBClubdaten.Name(),
        QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) VALUES ('1', 'Berg', 'Berg', 'Spieler');\n"
                       "INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) VALUES ('2', 'Hahn', 'Hahn', 'Mitglied');\n"
                       "COMMIT"));
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const QString vorher = TFirebirdServer::IsqlDatei(w.dbs.Db().DBClubdaten.Name(),
                                                      QStringLiteral("SELECT COUNT(*) AS X FROM ADRESSEN"));
    // isql prints a heading, a rule and the value. With white space collapsed this reads like "X
    // ===== 2", and the last word is the number. Text that is no number gives 0 and fails the next
    // check.
    const int adressen = vorher.simplified().section(QLatin1Char(' '), -1).toInt();
    // The count is taken from the table instead of being assumed to be 2, so addresses already
    // there do not disturb the comparison at the end.
    ASSERT_GE(adressen, 2) << vorher.toStdString();
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Adressen"), QStringLiteral("Anschrift")));
    ASSERT_TRUE(s.warteAuf([](const TWidget &x) { return istZeile(x, QStringLiteral("Hahn")); }, 10000)) << s.text().toStdString();
    ASSERT_TRUE(s.warteAuf([](const TWidget &x) { return datenlisteAktiv(x, true); }, 5000)) << s.text().toStdString();

    // ToDo: no list, "Datenliste" disabled; a click on it opens no menu to mark and delete with
    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_ToDo"), QStringLiteral("Termine")));
    const auto knopf = s.warteAuf([](const TWidget &x) { return datenlisteAktiv(x, false); }, 10000);
    WIDGET_DA(knopf, "\"Datenliste\" bleibt nach ToDo eingeschaltet");
    EXPECT_FALSE(s.finden([](const TWidget &x) { return istZeile(x, QStringLiteral("Hahn")); })) << s.text().toStdString();
    ASSERT_TRUE(TSitzung::klicken(*knopf));
    // That no menu opens can only be shown by letting time pass, so a good run spends the full 2
    // seconds here.
    const auto markieren = s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Menue") && x.art == QLatin1String("eintrag") && x.text == QLatin1String("Datensätze markieren") &&
               x.aktiv;
    }, 2000);
    // Entered only when the menu did offer the entry. The deletion is then carried through, so
    // that the count at the end shows whether addresses were lost, and the test is marked as
    // failed in any case.
    if (markieren) {   // what deleted every address: marked, deleted, "Ja"
        ASSERT_TRUE(TSitzung::klicken(*markieren));
        OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnDatenliste"), QStringLiteral("MListeLoeschen")}));
        OHNE_FEHLER(s.antworten(QStringLiteral("markierte Datensätze löschen ?"), QStringLiteral("Ja")));
        ADD_FAILURE() << "ToDo bot \"Datensätze markieren\" an";
    }

    // the addresses are still there
    OHNE_FEHLER(navigieren(s, QStringLiteral("Kat_Adressen"), QStringLiteral("Anschrift")));
    EXPECT_TRUE(s.warteAuf([](const TWidget &x) { return istZeile(x, QStringLiteral("Hahn")); }, 10000)) << s.text().toStdString();
    EXPECT_TRUE(lauf.beenden(s)) << s.text().toStdString();

    TDatenbank &db = w.dbs.Db();
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    // Compared with the count from before the start: a lost address shows here even if the list on
    // the screen still displays "Hahn".
    EXPECT_EQ(zaehlen(db.DBClubdaten, QStringLiteral("select count(*) from ADRESSEN")), adressen);
}
