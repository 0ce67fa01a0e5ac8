/*
 * Saves a training as one row of TRAINING plus one row per starter, and loads both back. Simple
 * fields have columns of their own, while further parameters and the starters' results travel as
 * line lists in one column each. Loading goes in steps: TrainingZeile fetches the row,
 * TrainingLaden fills the slot from it, TrainingStarterLaden adds the starters. The last two
 * belong in this order, since TrainingLaden overwrites the StarterAnzahl that the starter rows may
 * raise. Programmes are looked up by name in TRAININGSPROG, and new starters can be filled from
 * ADRESSEN.
 */
#include "training/trainingspeicher.h"

#include "competitions/common/bahnauswahl.h"
#include "competitions/common/speicherhilfe.h"
#include "competitions/teamgame/spielspeicher.h"
#include "competitions/common/zeilenliste.h"
#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "data/db/wartecursor.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/wurfcodierung.h"
#include "training/trainingslisten.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Stored in WETTKART of each starter row; together with the short name it selects the rows of one
// training.
const QString kTraining = QString::fromLatin1(TrainingWettkart);

const QString kFehler = QStringLiteral("Das Training konnte nicht gespeichert werden");

void ausfuehren(QSqlQuery &q) { SqlAusfuehren(q, kFehler); }

QString t(const QSqlRecord &r, const char *spalte) { return speicherhilfe::Text(r, spalte); }

bool flag(const QSqlRecord &r, const char *spalte, bool leer) { return speicherhilfe::Flag(r, spalte, leer); }

void kopfSchreiben(TDatenbank &db, const TWettkDef &w)
{
    // A date of 0 or one that does not convert is bound below as a typed null, so the column stays
    // empty instead of holding an invented day.
    const QDate datum = delphitime::toDate(w.Datum);
    const QList<std::pair<QString, QVariant>> werte = {
        {"KURZNAME", w.Kurzname.left(30)},
        {"TRAININGSNAME", w.Bezeichnung.left(50)},
        {"DATUM", w.Datum != 0 && datum.isValid() ? QVariant(datum) : QVariant(QMetaType(QMetaType::QDate))},
        {"STARTZEIT", QVariant(delphitime::toTime(w.Startzeit))},
        {"GRUPPE", w.Gruppe.left(20)},
        {"TRAININGSLEITER", w.Spielleiter.VornameName.left(50)},
        {"WURFVORW", w.Wurfvorwahl.left(30)},
        {"STARTART", w.Startart},
        {"PROBE", w.Probe.left(20)},
        {"BAHNEN", w.Bahnen.left(20)},
        {"WURFZEIT", w.MitWurfzeit != 0},
        {"UEBERTR", w.Uebertragung != 0},
        {"DURCHL", w.Durchlauf != 0},
        {"ALLGEMEIN", zeilenliste::Verbinden(TrainingAllgemeinSchreiben(w))},
    };
    speicherhilfe::ZeileSchreiben(db, QStringLiteral("TRAINING"), werte, kFehler);
}

void starterSchreiben(TDatenbank &db, const TWettkDef &w, int slotNr)
{
    QSqlQuery q = speicherhilfe::SpielerEinfuegenVorbereiten(db, speicherhilfe::StarterzeilenSpalten());
    // The const is cast away to get the non-const starter reference used for binding. The results
    // are written from a copy inside TrainingErgebnisseSchreiben.
    TWettkDef &m = const_cast<TWettkDef &>(w);
    const int anzahl = std::clamp(w.StarterAnzahl, 0, MaxStarter);
    for (int i = 1; i <= anzahl; ++i) {
        // i is the position in the list, index the place in Spieler. With Spielerliste[2] = 7,
        // Spieler[7] is stored under NUMMER 2, and loading finds him again through position 2.
        const int index = w.Spielerliste[i];
        if (index < 1 || index > MaxStarter)
            continue;
        TSpielerDef &s = m.Spieler[index];
        q.bindValue(":WETTKART", kTraining);
        q.bindValue(":WETTKNAME", w.Kurzname);
        q.bindValue(":NUMMER", i);
        speicherhilfe::StarterTexteBinden(q, s);
        q.bindValue(":STARTFOLGE", StartfolgeVon(s));
        q.bindValue(":INFO", s.Info.left(500));
        q.bindValue(":ERGEBNISSE", zeilenliste::Verbinden(TrainingErgebnisseSchreiben(w, slotNr, index)));
        // The prepared statement is reused for each starter and keeps its bound values, so a
        // starter without a photo needs an explicit null; otherwise the photo of the one before
        // him would be written.
        q.bindValue(":PHOTO", s.Foto.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(s.Foto));
        ausfuehren(q);
    }
}

// Opens no transaction itself, so TrainingSpeichern can call it inside its own;
// TrainingStarterLoeschen is the variant that brings one along.
void starterLoeschen(TDatenbank &db, const QString &kurzname)
{
    speicherhilfe::SpielerzeilenLoeschen(db, kTraining, kurzname, kFehler);
}

} // namespace

// A name of blanks only counts as empty. The short name is checked only after the name has passed,
// so the user gets one message at a time from here.
bool TrainingEingabenPruefen(const QString &name, const QString &kurzname)
{
    if (name.trimmed().isEmpty()) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Trainingsbezeichnung fehlt !")));
        return false;
    }
    return SpieldatenPruefen(kurzname);
}

void TrainingSpeichern(TDatenbank &db, int slotNr)
{
    const TWettkDef &w = WettkDaten(slotNr);
    // The row, the deletion and the rewrite of the starters commit together.
    InTransaktion(db, [&] {
        kopfSchreiben(db, w);
        // Deleting before rewriting keeps rows from doubling and removes starters who are no
        // longer in a shortened list.
        starterLoeschen(db, w.Kurzname);
        starterSchreiben(db, w, slotNr);
    });
}

void TrainingStarterLoeschen(TDatenbank &db, const QString &kurzname)
{
    InTransaktion(db, [&] { starterLoeschen(db, kurzname); });
}

bool TrainingVorhanden(TDatenbank &db, const QString &kurzname)
{
    return speicherhilfe::KurznameVorhanden(db, QStringLiteral("TRAINING"), kurzname, kFehler);
}

int TrainingNummerSuchen(TDatenbank &db, const QString &kurzname)
{
    TWarteCursor cursor;
    return speicherhilfe::KurznamePosition(db, QStringLiteral("TRAINING"), kurzname, kFehler);
}

QString TrainingKurznameVorschlagen(TDatenbank &db, const QString &name)
{
    QString kandidat = name.left(30);
    // Appends 1, 2, 3 and so on until the name is free, shortening the text so that the result
    // stays within 30 characters. "Abend" becomes "Abend1", then "Abend2"; a 30-character name
    // keeps 29 characters before "1" and 28 before "10". The suggestion is not reserved in the
    // database.
    for (int n = 1; TrainingVorhanden(db, kandidat); ++n)
        kandidat = name.left(30 - QString::number(n).size()) + QString::number(n);
    return kandidat;
}

void TrainingStarterZuruecksetzen(TWettkDef &w)
{
    // Without a positive SpielerMax the count is 100; either way it ends up between 1 and
    // MaxStarter.
    w.StarterZaehler = std::clamp(SpielerMax > 0 ? SpielerMax : 100, 1, MaxStarter);
    // Runs over all places, not just those in use, so no starter of a former training remains. The
    // list order returns to identity, and the start number is set after the clearing.
    for (int i = 1; i <= MaxStarter; ++i) {
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        SpielerLoeschen(s);
        TrainingsprogrammeZuruecksetzen(s);
        s.Startnr = static_cast<quint16>(i);
    }
    w.StarterAnzahl = 0;
    w.StarterErsterSichtbar = 1;
    w.SpielLaeuft = 0;
    w.Endstart2 = 0;
}

// Returns an empty record if no training has this short name; test for that before passing it to
// TrainingLaden.
QSqlRecord TrainingZeile(TDatenbank &db, const QString &kurzname)
{
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM TRAINING WHERE KURZNAME = :k"));
    q.bindValue(":k", kurzname);
    ausfuehren(q);
    return q.next() ? q.record() : QSqlRecord();
}

void TrainingLaden(TDatenbank &db, const QSqlRecord &r, TWettkDef &w, bool mitErgebnissen)
{
    TWarteCursor cursor;
    w.Kurzname = t(r, "KURZNAME");
    w.Bezeichnung = t(r, "TRAININGSNAME");
    const QDate datum = r.value(QStringLiteral("DATUM")).toDate();
    w.Datum = datum.isValid() ? delphitime::fromDate(datum) : 0;
    w.Startzeit = delphitime::fromTime(r.value(QStringLiteral("STARTZEIT")).toTime());
    w.Gruppe = t(r, "GRUPPE");
    w.Spielleiter.VornameName = t(r, "TRAININGSLEITER");
    w.Wurfvorwahl = t(r, "WURFVORW");
    // Limits a stored value to 0 to 5, so 9 becomes 5 and a null column gives 0.
    w.Startart = std::clamp(r.value(QStringLiteral("STARTART")).toInt(), 0, 5);
    w.Probe = t(r, "PROBE");
    w.Bahnen = t(r, "BAHNEN");
    // Derives the lane plan from the Bahnen text, so it must follow the line above.
    BahnplanAusBereich(w);
    w.MitWurfzeit = flag(r, "WURFZEIT", true);
    w.Uebertragung = flag(r, "UEBERTR", true);
    w.Durchlauf = flag(r, "DURCHL", false);
    TrainingAllgemeinLesen(w, zeilenliste::Teilen(t(r, "ALLGEMEIN")), mitErgebnissen);
    // The list just read supplies only the names of the four presets; their throws come from
    // TRAININGSPROG. A programme changed there since the saving thus shows up in the loaded
    // training, whereas the starters' own programmes come from their line lists.
    for (int i = 1; i <= 4; ++i)
        TrainingsprogrammLesen(db, w.Trainingsvorwahlen[i]);
}

void TrainingStarterLaden(TDatenbank &db, const QString &kurzname, TWettkDef &w, bool mitErgebnissen)
{
    TWarteCursor cursor;
    QSqlQuery q = speicherhilfe::SpielerzeilenLesen(db, kTraining, kurzname, kFehler);
    while (q.next()) {
        const QSqlRecord r = q.record();
        const int nr = r.value(QStringLiteral("NUMMER")).toInt();
        if (nr < 1 || nr > MaxStarter)
            continue;   // addresses no starter
        TSpielerDef *s = w.ListenSpieler(nr);
        if (!s)
            continue;
        speicherhilfe::StarterTexteLesen(r, *s);
        StartfolgeSetzen(*s, t(r, "STARTFOLGE"));
        s->Info = t(r, "INFO");
        const QByteArray foto = r.value(QStringLiteral("PHOTO")).toByteArray();
        // An empty column does not clear a photo the starter already has.
        if (!foto.isEmpty())
            s->Foto = foto;
        SpielernameBilden(w, *s);
        // Comes after the text columns. With results it also recomputes StartfolgeNr from the
        // stored Startfolgetext.
        TrainingErgebnisseLesen(*s, zeilenliste::Teilen(t(r, "ERGEBNISSE")), mitErgebnissen);
        // Numbers may have gaps, so the highest one counts, not the number of rows: rows 1, 2 and
        // 5 give at least 5. A larger count from the training's parameters stays.
        w.StarterAnzahl = std::max(w.StarterAnzahl, nr);
    }
}

// Fills p from the rows stored under p.Name. With an empty name, no table or no matching row, p
// stays as it is; throws without a row also keep their former content.
void TrainingsprogrammLesen(TDatenbank &db, TTrainingVorwDef &p)
{
    if (p.Name.isEmpty() || !db.TabelleVorhanden(QStringLiteral("TRAININGSPROG")))
        return;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT WURF, WURFZEIT, WURFART, WURFZAHL, KEGELBILD FROM TRAININGSPROG"
                                                    " WHERE BEZEICHNUNG = :b ORDER BY WURF"));
    q.bindValue(":b", p.Name);
    ausfuehren(q);
    while (q.next()) {
        const int wurf = q.value(0).toInt();
        if (wurf < 1 || wurf > 50)
            continue;   // no place in the programme
        // The rows arrive in ascending order, so the last valid one leaves the highest throw
        // number here: rows 1 to 20 give 20. Without the ORDER BY this would be whichever row came
        // last. Wurfzeit is likewise taken from the last row.
        p.Wuerfe = wurf;
        p.Wurfzeit = q.value(1).toInt();
        // Clamped before the cast, because a negative number would wrap in quint16: -1 would
        // become 65535.
        p.Wurfart[wurf] = static_cast<quint16>(std::clamp(q.value(2).toInt(), 0, 2));
        p.Wurfzahl[wurf] = static_cast<quint16>(std::clamp(q.value(3).toInt(), 0, 50));
        p.Kegelbild[wurf] = KegellisteMaske(q.value(4).toString());
    }
}

void TrainingsprogrammeAusVorwahl(TDatenbank &db, const QStringList &zeilen, TSpielerDef &s)
{
    if (zeilen.size() <= 3)
        return;
    for (int n = 1; n <= 4; ++n) {
        TTrainingVorwDef &p = s.Training.Programme[n].Programm;
        p.Name = zeilen.value(n - 1).left(30);
        if (!p.Name.isEmpty())
            TrainingsprogrammLesen(db, p);
    }
    for (int n = 1; n <= 8 && 3 + n < zeilen.size(); ++n)
        s.Training.Programmtexte[n] = zeilen[3 + n];
}

void TrainingStarterAusAdresse(TDatenbank &db, const QSqlRecord &adresse, TSpielerDef &s)
{
    AdresseNachSpieler(adresse, s);
    TrainingsprogrammeAusVorwahl(db, zeilenliste::Teilen(t(adresse, "TRAININGVORW")), s);
}

// The pass number takes precedence: if one is given, the name is ignored, even when the number
// finds nobody. Of several matches the one with the lowest NUMMER is used, and s is untouched when
// the result is false.
bool TrainingAdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, TSpielerDef &s)
{
    if (!db.TabelleVorhanden(QStringLiteral("ADRESSEN")) || (passnr.isEmpty() && name.isEmpty()))
        return false;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, passnr.isEmpty() ? QStringLiteral("SELECT * FROM ADRESSEN WHERE NAME = :w ORDER BY NUMMER")
                                                      : QStringLiteral("SELECT * FROM ADRESSEN WHERE PASSNR = :w ORDER BY NUMMER"));
    q.bindValue(":w", passnr.isEmpty() ? name : passnr);
    ausfuehren(q);
    if (!q.next())
        return false;
    TrainingStarterAusAdresse(db, q.record(), s);
    return true;
}

QStringList TrainingVorwahlnamen(TDatenbank &db, const QString &passnr)
{
    if (passnr.isEmpty() || !db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return {};
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT TRAININGVORW FROM ADRESSEN WHERE PASSNR = :p ORDER BY NUMMER"));
    q.bindValue(":p", passnr);
    ausfuehren(q);
    if (!q.next())
        return {};
    const QStringList zeilen = zeilenliste::Teilen(q.value(0).toString());
    // Same threshold as in TrainingsprogrammeAusVorwahl, so the caller gets either exactly four
    // names, some perhaps empty, or an empty list.
    return zeilen.size() > 3 ? zeilen.mid(0, 4) : QStringList();
}

TDatenlistenInhalt TrainingListe()
{
    TDatenlistenInhalt i;
    i.Tabelle = QStringLiteral("TRAINING");
    i.Stamm = QStringLiteral("Training");
    i.Layout = QStringLiteral("Training");
    // Titel and Felder pair by position; a column added to one needs its counterpart in the other.
    i.Titel = QStringList{"Kurzname", "Trainingsname", "Datum", "Startzeit", "Trainingsleiter"};
    i.Felder = QStringList{"KURZNAME", "TRAININGSNAME", "DATUM", "STARTZEIT", "TRAININGSLEITER"};
    return i;
}

void TrainingslisteOeffnen(const QString &kurzname)
{
    // DatenlisteZeigen is called in every case. Only if it returns false and a short name was
    // given is the list positioned separately.
    if (!DatenlisteZeigen(TrainingListe(), QStringLiteral("KURZNAME"), kurzname) && !kurzname.isEmpty())
        DatenlistePositionieren(QStringLiteral("KURZNAME"), kurzname);
}

void TrainingslisteSuchen(const QString &kurzname) { DatenlistePositionieren(QStringLiteral("KURZNAME"), kurzname); }

void TrainingSpielerlisteOeffnen() { SpielerListeAnzeigen(); }
