// Schema upgrade of the club database and with it the global database to level 302.
#include "data/db/datenbank.h"
#include "data/db/transaktion.h"
#include "data/db/wartecursor.h"

#include <QSqlQuery>
#include <algorithm>
#include <utility>
#include <vector>

TAktualisierungErgebnis TDatenbank::DatenbankAktualisieren(TAktualisierungEinstellungen &einst)
{
    if (!DBClubdaten.Verbunden())
        return TAktualisierungErgebnis::NichtVerbunden;
    TWarteCursor cursor;
    const QString setup = QStringLiteral("SETUP");

    int stufe = 0;
    const bool setupDa = TabelleVorhanden(setup);
    if (setupDa) {
        TAbfrage &q = QuerySetup();
        TSchliessen schliessen{q};
        try {
            q.Oeffnen();
        } catch (const TDatenbankFehler &) {
            return TAktualisierungErgebnis::StufeUngueltig;
        }
        if (q.Suchen(QStringLiteral("NAME"), QStringLiteral("Update"))) {
            const QVariant w = q.Feld(QStringLiteral("WERT"));
            if (!w.isNull()) {
                bool ok = false;
                stufe = w.toString().trimmed().toInt(&ok);
                if (!ok)
                    return TAktualisierungErgebnis::StufeUngueltig;
            }
        }
    }
    if (stufe == 0 && !setupDa)
        TabelleAnlegen(setup);

    // A part of a step: raises to end the step.
    auto verbunden = [this](TDbArt art) {
        if (!Verbindung(art).Verbunden())
            throw TDatenbankFehler(QStringLiteral("Die Datenbank ist nicht verbunden."));
    };
    auto tabelle = [&](const char *name) {
        const TTabellenSchema &t = *SchemaTabelle(QString::fromLatin1(name));
        verbunden(t.Datenbank);
        if (!TabelleAnlegen(QString::fromLatin1(name)))
            throw TDatenbankFehler(QStringLiteral("Die Tabelle %1 konnte nicht angelegt werden.")
                                       .arg(QString::fromLatin1(name)));
    };
    // Adds a column when its table exists and lacks it; `nach` places it after that column,
    // `vor` before that one (positions taken before the column is added).
    auto spalte = [&](const char *tab, const char *name, const char *typ, const char *nach, const char *vor) {
        const QString t = QString::fromLatin1(tab);
        const TTabellenSchema &s = *SchemaTabelle(t);
        verbunden(s.Datenbank);
        if (!TabelleVorhanden(t))
            return;
        const QStringList spalten = Spaltenliste(t);
        if (spalten.contains(QString::fromLatin1(name)))
            return;
        int position = 0;
        if (nach) {
            const int i = static_cast<int>(spalten.indexOf(QString::fromLatin1(nach)));
            if (i >= 0)
                position = i + 2;
        } else if (vor) {
            const int i = static_cast<int>(spalten.indexOf(QString::fromLatin1(vor)));
            if (i >= 0)
                position = i + 1;
        }
        TAnweisung &a = s.Datenbank == TDbArt::Global ? DoSQLClub : DoSQL;
        a.Ausfuehren(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(t, QString::fromLatin1(name), QString::fromLatin1(typ)));
        if (position > 0)
            a.Ausfuehren(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3")
                             .arg(t, QString::fromLatin1(name)).arg(position));
    };
    // Reads the catalogue itself, not the cache of TabelleVorhanden.
    auto relationVorhanden = [](TVerbindung &v, const QString &name) {
        QSqlQuery q(v.Db());
        q.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"));
        q.addBindValue(name);
        if (!q.exec())
            throw TDatenbankFehler(QStringLiteral("Der Katalog der Datenbank ist nicht lesbar."));
        return q.next();
    };
    auto globalVorhanden = [&](const QString &name) { return relationVorhanden(DBClub, name); };

    const int ausgang = stufe;
    int erreicht = stufe;    // the level every step up to the first failure reaches
    bool fehler = false;
    auto schritt = [&](bool laeuft, int fertigStufe, const auto &arbeit) {
        if (!laeuft)
            return;
        try {
            arbeit();
            if (!fehler)
                erreicht = std::max(erreicht, fertigStufe);
        } catch (const TDatenbankFehler &) {
            fehler = true;
        }
    };

    schritt(ausgang < 250, 250, [&] {
        tabelle("MONITORADRESSE");
        tabelle("ANZEIGE");
        tabelle("KONFIG");
        spalte("ADRESSEN", "INFO", "VARCHAR(500)", nullptr, nullptr);
        spalte("ADRESSEN", "PHOTO", "BLOB SUB_TYPE 0 SEGMENT SIZE 80", nullptr, nullptr);
        spalte("SPIELER", "INFO", "VARCHAR(500)", "LETZTPLATZ", nullptr);
        spalte("SPIELER", "PHOTO", "BLOB SUB_TYPE 0 SEGMENT SIZE 80", nullptr, nullptr);
    });
    schritt(ausgang < 285, 285, [&] {
        spalte("CLUB", "VERBAND", "VARCHAR(20)", "BUNDESLAND", nullptr);
        spalte("ADRESSEN", "TRAININGVORW", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80", nullptr, "PHOTO");
    });
    schritt(ausgang < 290, 290, [&] { spalte("INTERNATIONAL", "AKTIV", "BOOLEAN", nullptr, nullptr); });
    if (ausgang <= 300) {
        // The lane-control kind is converted once per installation, not once per club database.
        if (!einst.SteuerungUmgestellt()) {
            const int neu = einst.Steuerung() == 1 ? 0 : 1;
            if (!einst.SteuerungSchreiben(neu))
                return TAktualisierungErgebnis::EinstellungFehler;
        }
        if (!fehler)
            erreicht = std::max(erreicht, 301);
    }
    schritt(ausgang < 302, 302, [&] {
        spalte("WURFVORW", "WURFABR1", "SMALLINT", "WURF1", nullptr);
        spalte("WURFVORW", "WURFABR2", "SMALLINT", "WURF2", nullptr);
        verbunden(TDbArt::Global);
        if (globalVorhanden(setup))
            DoSQLClub.Ausfuehren(QStringLiteral("DROP TABLE SETUP"));
    });

    // The throw log names the game and set of each row; added whenever it is missing.
    schritt(true, erreicht, [&] {
        spalte("WURFLISTE", "KURZNAME", "VARCHAR(30)", nullptr, nullptr);
        spalte("WURFLISTE", "SATZ", "SMALLINT", nullptr, nullptr);
    });

    // The mail archive keeps attachments and bodies as bytes: older text blobs are converted.
    auto binaerblob = [&](const char *tab, const char *name) {
        const QString t = QString::fromLatin1(tab), s = QString::fromLatin1(name);
        verbunden(SchemaTabelle(t)->Datenbank);
        if (!TabelleVorhanden(t))
            return;
        QSqlQuery q(DBClubdaten.Db());
        q.prepare(QStringLiteral("SELECT F.RDB$FIELD_SUB_TYPE FROM RDB$RELATION_FIELDS RF "
                                 "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                 "WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ? AND F.RDB$FIELD_TYPE = 261"));
        q.addBindValue(t);
        q.addBindValue(s);
        if (!q.exec())
            throw TDatenbankFehler(QStringLiteral("Der Katalog der Clubdatenbank ist nicht lesbar."));
        if (!q.next() || q.value(0).toInt() != 1)
            return;
        q.clear();
        const int position = static_cast<int>(Spaltenliste(t).indexOf(s)) + 1;
        const QString neu = s + QStringLiteral("_B");
        DoSQL.Ausfuehren(QStringLiteral("ALTER TABLE %1 ADD %2 BLOB SUB_TYPE 0").arg(t, neu));
        DoSQL.Ausfuehren(QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, neu, s));
        DoSQL.Ausfuehren(QStringLiteral("ALTER TABLE %1 DROP %2").arg(t, s));
        DoSQL.Ausfuehren(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(t, neu, s));
        if (position > 0)
            DoSQL.Ausfuehren(QStringLiteral("ALTER TABLE %1 ALTER %2 POSITION %3").arg(t, s).arg(position));
    };
    schritt(true, erreicht, [&] {
        binaerblob("MAIL", "ANHANG");
        binaerblob("MAIL", "TEXT");
        // marks a mail handed to the desktop's mail program, which the archive does not call sent
        spalte("MAIL", "UEBERGEBEN", "BOOLEAN", nullptr, nullptr);
    });

    // Appointments are addressed by a generated number, since group and description can repeat.
    // An older table is copied aside, created anew and refilled in date order, so its rows are
    // numbered from 1 and the generator goes on after them; a copy left by a broken run is
    // put back first.
    schritt(true, erreicht, [&] {
        verbunden(TDbArt::Club);
        const QString alt = QStringLiteral("TERMIN_ALT");
        auto vorhanden = [&](const QString &name) { return relationVorhanden(DBClubdaten, name); };
        const QString spalten = QStringLiteral(
            "GRUPPE, DATUM, ZEIT, BESCHREIBUNG, TEXT, AUFGABE, ERINNERUNG, ERINNERT, SOUND, ERLEDIGT");
        const bool termin = TabelleVorhanden(QStringLiteral("TERMIN"));
        if (termin && !vorhanden(alt) && Spaltenliste(QStringLiteral("TERMIN")).contains(QStringLiteral("ID")))
            return;
        if (termin && !vorhanden(alt)) {
            DoSQL.Ausfuehren(QStringLiteral("CREATE TABLE TERMIN_ALT (GRUPPE VARCHAR(20), DATUM DATE, ZEIT TIME, "
                                            "BESCHREIBUNG VARCHAR(50), TEXT VARCHAR(1000), AUFGABE BOOLEAN, "
                                            "ERINNERUNG BOOLEAN, ERINNERT BOOLEAN, SOUND BOOLEAN, ERLEDIGT BOOLEAN)"));
            DoSQL.Ausfuehren(QStringLiteral("INSERT INTO TERMIN_ALT (%1) SELECT %1 FROM TERMIN").arg(spalten));
        }
        if (!vorhanden(alt))
            return;
        if (TabelleVorhanden(QStringLiteral("TERMIN")))
            DoSQL.Ausfuehren(QStringLiteral("DROP TABLE TERMIN"));
        KatalogVergessen(TDbArt::Club);
        tabelle("TERMIN");
        DoSQL.Ausfuehren(QStringLiteral("INSERT INTO TERMIN (%1) SELECT %1 FROM TERMIN_ALT ORDER BY DATUM, ZEIT")
                             .arg(spalten));
        DoSQL.Ausfuehren(QStringLiteral("DROP TABLE TERMIN_ALT"));
        KatalogVergessen(TDbArt::Club);
    });

    // Team positions name their team by its short name; older rows hold the team's name. A
    // value that is the name of exactly one team, no team's short name, and whose team has no
    // rows under its short name yet is rewritten; anything ambiguous stays as it is.
    schritt(true, erreicht, [&] {
        verbunden(TDbArt::Club);
        if (!TabelleVorhanden(QStringLiteral("MANNSCHAFT")) || !TabelleVorhanden(QStringLiteral("MANNSCHSPIELER")))
            return;
        QSqlQuery q(DBClubdaten.Db());
        const auto ausfuehren = [&q](const QString &sql) {
            if (!q.exec(sql))
                throw TDatenbankFehler(QStringLiteral("Die Mannschaftsspieler konnten nicht umgestellt werden."));
        };
        ausfuehren(QStringLiteral(
            "SELECT P.MANNSCHAFT, MIN(M.KURZNAME) FROM (SELECT DISTINCT MANNSCHAFT FROM MANNSCHSPIELER) P "
            "JOIN MANNSCHAFT M ON M.NAME = P.MANNSCHAFT "
            "WHERE NOT EXISTS (SELECT 1 FROM MANNSCHAFT K WHERE K.KURZNAME = P.MANNSCHAFT) "
            "GROUP BY P.MANNSCHAFT HAVING COUNT(*) = 1"));
        std::vector<std::pair<QString, QString>> umstellen;
        while (q.next())
            umstellen.emplace_back(q.value(0).toString(), q.value(1).toString());
        q.finish();
        if (umstellen.empty())
            return;
        InTransaktion(DBClubdaten, [&] {
            for (const auto &[name, kurzname] : umstellen) {
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = ?"));
                q.addBindValue(kurzname);
                if (!q.exec() || !q.next())
                    throw TDatenbankFehler(QStringLiteral("Die Mannschaftsspieler konnten nicht umgestellt werden."));
                if (q.value(0).toInt() > 0)
                    continue;
                q.prepare(QStringLiteral("UPDATE MANNSCHSPIELER SET MANNSCHAFT = ? WHERE MANNSCHAFT = ?"));
                q.addBindValue(kurzname);
                q.addBindValue(name);
                if (!q.exec())
                    throw TDatenbankFehler(QStringLiteral("Die Mannschaftsspieler konnten nicht umgestellt werden."));
            }
            q.finish();
        });
    });

    // A text column the schema has made wider than an older database holds it is widened (login
    // passwords stored as hashes, display PC addresses); tried again at the next login.
    for (const TDbArt art : {TDbArt::Global, TDbArt::Club}) {
        TVerbindung &v = Verbindung(art);
        if (!v.Verbunden())
            continue;
        try {
            QSqlQuery q(v.Db());
            QStringList aenderungen;
            if (q.exec(QStringLiteral(
                    "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH "
                    "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                    "WHERE F.RDB$FIELD_TYPE = 37 AND COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0")))
                while (q.next()) {
                    const QString tabelle = q.value(0).toString(), spalte = q.value(1).toString();
                    const TTabellenSchema *t = SchemaTabelle(tabelle);
                    const int breite = Spaltenbreite(tabelle, spalte);
                    if (t && t->Datenbank == art && breite > q.value(2).toInt())
                        aenderungen << QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE VARCHAR(%3)").arg(tabelle, spalte).arg(breite);
                }
            q.clear();
            for (const QString &sql : aenderungen)
                (art == TDbArt::Global ? DoSQLClub : DoSQL).Ausfuehren(sql);
        } catch (const TDatenbankFehler &) {
        }
    }

    const int neueStufe = fehler ? erreicht : 302;
    if (TabelleVorhanden(setup)) {
        try {
            TDatenmenge &d = DataSetSetup();
            TSchliessen schliessen{d};
            d.Oeffnen();
            if (d.Suchen(QStringLiteral("NAME"), QStringLiteral("Update")))
                d.Bearbeiten();
            else
                d.Anfuegen();
            d.FeldSetzen(QStringLiteral("NAME"), QStringLiteral("Update"));
            d.FeldSetzen(QStringLiteral("WERT"), QString::number(neueStufe));
            d.Speichern();
            TransClubdaten.Commit();
        } catch (const TDatenbankFehler &) {
            return TAktualisierungErgebnis::Fehlgeschlagen;
        }
    }
    return fehler ? TAktualisierungErgebnis::Fehlgeschlagen : TAktualisierungErgebnis::Fertig;
}
