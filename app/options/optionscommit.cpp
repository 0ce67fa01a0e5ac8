/*
 * Carries out OK for the options dialog: Ausfuehren checks the number fields, takes the pages'
 * values into the program-wide settings and lets the services in m_d act on them. Order matters,
 * because later steps read those settings: a step that applies something follows the page that
 * stores it. An open competition restricts the lane, printer and adapter steps. The settings file
 * and the per-club keys are written near the end, so that they record what was taken over.
 */
#include "app/options/optionscommit.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/db/clubeinstellungen.h"
#include "data/anmeldung.h"
#include "data/settings/ableitungen.h"
#include "data/settings/canraten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"

#include "app/options/seiten/allgemein.h"
#include "app/options/seiten/ansicht.h"
#include "app/options/seiten/bahnsteuerung.h"
#include "app/options/seiten/bahnverbindung.h"
#include "app/options/seiten/email.h"
#include "app/options/seiten/anzeige.h"
#include "app/options/seiten/ergebnisdrucker.h"
#include "app/options/seiten/international.h"
#include "app/options/seiten/formulare.h"
#include "app/options/seiten/internet.h"
#include "app/options/seiten/programme.h"
#include "app/options/seiten/server.h"
#include "app/options/seiten/system.h"
#include "app/options/seiten/telefon.h"
#include "app/options/seiten/vorwahl.h"
#include "app/options/seiten/zeit.h"

#include <QDir>

namespace {

// Blanks around the number are tolerated, but an empty or non-numeric text fails. Both bounds are
// allowed: with 0 to 65535, "65535" passes and "65536" sets *ok to false, although the number is
// still returned.
int zahlImBereich(const QString &text, int von, int bis, bool *ok)
{
    bool gut = false;
    const int n = text.trimmed().toInt(&gut);
    *ok = gut && n >= von && n <= bis;
    return n;
}

void ordnerAnlegen(const QString &ordner)
{
    if (!ordner.isEmpty() && !QDir(ordner).exists())
        QDir().mkdir(ordner);   // one level; a failure is ignored
}

}  // namespace

// Only the conversion decides, without a range check: " 12 " gives 12, "-5" gives -5 and "0" stays
// 0, while an empty text or "12a" gives the fallback.
int ZahlOder(const QString &text, int vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vorgabe;
}

bool OptionsCommit::WettkampfOffen()
{
    return AnzahlSpiele + AnzahlWettkaempfe + AnzahlTrainings > 0;
}

// Collects the failures in page order and stores nothing, so it can run before the settings are
// touched. An empty field is an error too, so each of the four must hold a number even when its
// feature is switched off.
QList<TZahlFehler> OptionsCommit::Pruefen(const TOptionenWerte &w)
{
    QList<TZahlFehler> f;
    bool ok = false;
    zahlImBereich(w.FtpPort, 0, 65535, &ok);
    if (!ok)
        f.append({11, QStringLiteral("Der Port des FTP-Servers muss eine Zahl von 0 bis 65535 sein !")});
    zahlImBereich(w.TimePort, 0, 65535, &ok);
    if (!ok)
        f.append({12, QStringLiteral("Der Port des Timeservers muss eine Zahl von 0 bis 65535 sein !")});
    zahlImBereich(w.ZeitUpdateInterv, 0, ZeitUpdateIntervMax, &ok);
    if (!ok)
        f.append({12, QStringLiteral("Die Stunden der Zeitaktualisierung müssen eine Zahl von 0 bis %1 sein !")
                          .arg(ZeitUpdateIntervMax)});
    zahlImBereich(w.EmailPort, 0, 65535, &ok);
    if (!ok)
        f.append({13, QStringLiteral("Der Port des Mailservers muss eine Zahl von 0 bis 65535 sein !")});
    return f;
}

void OptionsCommit::allgemeinUebernehmen(const TOptionenWerte &w)
{
    // The four folders in the loop below are the program-wide settings, not members of w, so the
    // page must be taken over before they can be created.
    SeiteUebernehmen<TSeiteAllgemein>(w);
    for (const QString &o : {DatenDir, ExportDir, TempDir, FormularDir})
        ordnerAnlegen(o);
    SeiteUebernehmen<TSeiteAnsicht>(w);
    m_d.HauptfensterAnwenden();
}

void OptionsCommit::vorwahlUebernehmen(const TOptionenWerte &w)
{
    SeiteUebernehmen<TSeiteVorwahl>(w);
}

void OptionsCommit::bahnsteuerungUebernehmen(const TOptionenWerte &w, bool offen)
{
    SeiteUebernehmen<TSeiteBahnsteuerung>(w, offen);
    // With AutomBahnw on, a timeout of 0 becomes 10, while 5 stays 5. An open competition leaves
    // the value untouched here.
    if (!offen && TimeoutBahnw == 0 && AutomBahnw)
        TimeoutBahnw = 10;
}

void OptionsCommit::druckerUebernehmen(const TOptionenWerte &w, bool offen)
{
    // the switches as the page shows them, also greyed under their master switch
    SeiteUebernehmen<TSeiteErgebnisdrucker>(w, offen);
    // The lane printers are not set up anew during a competition; the page has already stored
    // whatever it takes over in that case.
    if (offen)
        return;
    // one printer per lane unless PC-controlled printing serves two or more lanes
    DrSingle = !(w.DrWurfblatt && (DrZweiBahnen || DrZentral));
    // DrSingle has to be settled first because it goes into this call: with DrWurfblatt and
    // DrZentral on it is false, and with DrWurfblatt off it is true whatever the other two say.
    const Array1<bool, 16> markiert =
        DruckerbereicheVervollstaendigen(DruckerDaten, BahnenAnzahl, DrSingle, WinDrucker);
    m_d.BahndruckerNeu(BahnenAnzahl, markiert);
}

void OptionsCommit::anzeigeUebernehmen(const TOptionenWerte &w)
{
    // as the boxes show them: un-ticking a switch on the page clears the ones that follow it;
    // stored on under a switch stored off they stay on (shown ticked and greyed)
    SeiteUebernehmen<TSeiteAnzeige>(w);
    m_d.AnzeigeSchalten(EAnzeigeArt::Mannschaft, MannschAnzeige);
    m_d.AnzeigeSchalten(EAnzeigeArt::Namen, NamenAnzeige);
    m_d.AnzeigeSchalten(EAnzeigeArt::Gross, GrossAnzeige);
    m_d.AnzeigeSchalten(EAnzeigeArt::Monitor, MonitorAnzeige);
    m_d.AnzeigeSchalten(EAnzeigeArt::Info, InfoAnzeige);
}

void OptionsCommit::adapterUebernehmen(const TOptionenWerte &w)
{
    // Lane operation is halted before the connection settings change under it; BahnbetriebStarten
    // at the end runs once the adapter is settled.
    if (m_d.BahnbetriebLaeuft())
        m_d.BahnbetriebStoppen();
    SeiteUebernehmen<TSeiteBahnverbindung>(w);
    CanZustand.BTR0 = w.Btr0;
    CanZustand.BTR1 = w.Btr1;
    m_d.BahnEinstellungenGeaendert();
    if (w.CanBusKarte == 0) {
        m_d.CanTreiberSchliessen();
    } else {
        CanZustand.AdapterInBetrieb = w.CanBusKarte;
        m_d.CanAdapterStarten();
    }
    // The answer of CanAdapterStarten is not used; CanGestartet is asked afterwards instead, which
    // also covers the branch that closed the driver.
    m_d.CanAktivSetzen(m_d.CanGestartet());
    m_d.BahnbetriebStarten();
}

void OptionsCommit::systemUebernehmen(const TOptionenWerte &w)
{
    SeiteUebernehmen<TSeiteSystem>(w);
    bool abfrage = m_d.ChipkarteNeuStarten(Chipkarte, ChipkartePort);
    // Without a card reader the status text and the ready flag are reset and polling is dropped.
    // The iButton check comes afterwards and can turn it on again: Chipkarte 0 with iButton 1 ends
    // with abfrage true.
    if (Chipkarte < 1) {
        Chipkartenstatus = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Chipkarte nicht vorhanden !"));
        KartenleserBereit = false;
        abfrage = false;
    }
    if (iButton > 0)
        abfrage = true;
    m_d.KartenabfrageSetzen(abfrage);
    SeiteUebernehmen<TSeiteProgramme>(w);
    SeiteUebernehmen<TSeiteFormulare>(w);
}

void OptionsCommit::kommunikationUebernehmen(const TOptionenWerte &w)
{
    SeiteUebernehmen<TSeiteInternet>(w);
    m_d.InfoPruefen();

    SeiteUebernehmen<TSeiteZeit>(w);
    if (ZeitUpdate)
        m_d.ZeitTimerSetzen(true, static_cast<quint32>(ZeitUpdateIntervallMs(ZeitUpdateInterv)));
    else
        m_d.ZeitTimerSetzen(false, 0);

    SeiteUebernehmen<TSeiteEmail>(w);
    SeiteUebernehmen<TSeiteTelefon>(w);
    SeiteUebernehmen<TSeiteBluetooth>(w);

    SeiteUebernehmen<TSeiteInternational>(w);
    SeiteUebernehmen<TSeiteServer>(w);
}

bool OptionsCommit::Ausfuehren(const TOptionenWerte &w, const TOptionenWerte &geladen)
{
    // Nothing has been stored yet, so returning here leaves the settings unchanged. Only the first
    // message is shown, even if several fields are wrong.
    const QList<TZahlFehler> fehler = Pruefen(w);
    if (!fehler.isEmpty()) {
        HinweisZeigen(fehler.first().Text);
        return false;
    }
    const bool offen = WettkampfOffen();
    if (offen && BahnseitenGeaendert(w, geladen))
        HinweisZeigen(QStringLiteral("Während ein Wettkampf geöffnet ist, werden die Einstellungen"),
                      QStringLiteral("der Bahnsteuerung, Bahnverbindung und Ergebnisdrucker nicht übernommen !"));

    allgemeinUebernehmen(w);
    vorwahlUebernehmen(w);
    // the lane pages only while no competition is open, but for their rows marked so
    bahnsteuerungUebernehmen(w, offen);
    druckerUebernehmen(w, offen);
    anzeigeUebernehmen(w);
    if (!offen)
        adapterUebernehmen(w);
    else
        m_d.BahnEinstellungenGeaendert();   // the sections still change
    systemUebernehmen(w);
    kommunikationUebernehmen(w);

    // Runs after kommunikationUebernehmen so that the server page is already taken over when the
    // connection is made. A club without a number connects as "001".
    if (m_d.GlobaleDatenbankVorhanden()) {
        const QString nr = AktClub.Nummer.isEmpty() ? QStringLiteral("001") : AktClub.Nummer;
        m_d.DatenbankVerbinden(nr);
    }
    const bool geschrieben = DateiSchreiben(w.InfLoeschen);
    // Runs even when the settings file could not be saved; the return value reports the file
    // alone.
    KonfigSchreiben();
    m_d.HauptfensterAktualisieren();
    return geschrieben;
}

QList<EinstellungsAuswahl> OptionsCommit::DateiAuswahl()
{
    auto s = [](const char *sektion, QStringList keys = {}) {
        return EinstellungsAuswahl{QString::fromLatin1(sektion), keys};
    };
    // The entries are written in this order. CanBus appears twice with Lan between, so its keys go
    // out in two groups.
    return {
        s("Allgemein"), s("Ansicht"), s("Bahnsteuerung"), s("Anzeige"), s("Monitor"),
        s("CanBus", {"CanBusKarte", "CanBusEinheit", "CanBusTakt", "CanBusTakt0", "CanBusTakt1"}),
        s("Lan"),
        s("CanBus", {"CanSendetimer", "CanEmpfangstimer", "CanSendeart", "CanTestmodus"}),
        s("System"), s("System", {"SoundKalender"}), s("Programme"), s("Internet"), s("email"), s("Time"),
        s("Telefon"), s("Bluetooth"), s("International"), s("Server"), s("Sicherheit", {"AdminPasswort"}),
    };
}

QStringList OptionsCommit::LoeschSektionen()
{
    return {QStringLiteral("Allgemein"), QStringLiteral("Ansicht"), QStringLiteral("Vorwahl"),
            QStringLiteral("Bahnsteuerung"), QStringLiteral("Anzeige"), QStringLiteral("CanBus"),
            QStringLiteral("System"), QStringLiteral("Programme"), QStringLiteral("Internet"),
            QStringLiteral("email"), QStringLiteral("Time"), QStringLiteral("Telefon"),
            QStringLiteral("Formulare"), QStringLiteral("Server")};
}

bool OptionsCommit::DateiSchreiben(bool loeschen)
{
    IniFile ini(Einstellungsdatei);
    const QList<EinstellungsAuswahl> auswahl = DateiAuswahl();
    // the file anew: these sections hold only what is written right after
    if (loeschen)
        for (const QString &sektion : LoeschSektionen())
            ini.eraseSection(sektion);
    for (const EinstellungsAuswahl &a : auswahl)
        AuswahlSchreiben(ini, a);
    QString fehler;
    if (!ini.save(&fehler)) {
        HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gespeichert werden:"), fehler);
        return false;
    }
    return true;
}

void OptionsCommit::KonfigSchreiben()
{
    TFeldtabelle t(ERichtung::Verein);
    // The table hands over each club key and the lambda forwards it to the service. No dialog
    // values are passed, since this direction works from the settings in effect.
    t.VereinSchreiben = [this](const QString &art, const QString &name, const QString &wert) {
        m_d.KonfigSchreiben(art, name, wert);
    };
    AlleSeitenAbgleichen(t);
}
