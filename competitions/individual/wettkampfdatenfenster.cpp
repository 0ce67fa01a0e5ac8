/*
 * Runs the window of an individual competition: it builds three pages, shows the current slot on
 * them, enables menus by run state and selection, and carries out the commands that reach it
 * through ChildBefehl, such as load, save, new and remove. The slot holds the data; the widgets
 * are a view of it, and m_anzeigen, raised while fields are filled, keeps their handlers from
 * writing back. Two changed flags, the window's and the slot's, are set together by geaendert()
 * and cleared together after saving, loading or emptying. Loading, saving and deleting go through
 * datenbankSchritt, which turns exceptions into messages.
 */
#include "competitions/individual/wettkampfdatenfenster.h"

#include "competitions/common/datenlistebindung.h"
#include "competitions/common/laufmenue.h"
#include "competitions/common/speicherfragen.h"
#include "competitions/individual/starterliste.h"
#include "competitions/individual/wettkmannschaften.h"
#include "competitions/individual/wettkspeicher.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/datensaetze.h"
#include "engine/ports.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/infoblock.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/timermodul.h"
#include "lanes/results/einzelergebnis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QScrollArea>
#include <QTime>

namespace {

const QString Laufzeit = QStringLiteral("Laufzeit");
const QString Hinweis = QStringLiteral("Hinweis");

// Nothing is returned, so a caller that must know the outcome lets the step set a captured
// variable, as ok in WettkampfInDatenbankSpeichern. The database error is caught first to show its
// own Text().
template <typename F>
void datenbankSchritt(const QString &fehlertext, F &&schritt)
{
    try {
        schritt();
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(fehlertext, e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(fehlertext, QString::fromUtf8(e.what()));
    }
}

} // namespace

// The engine fills the fields through their names; while it does, the fields' change handlers
// keep out of the slot.
class TWettkampfAnsicht : public TWidgetKopfAnsicht {
public:
    TWettkampfAnsicht(TWettkampfdaten *f) : TWidgetKopfAnsicht(f->PScroll()), m_f(f) {}
    void TextSetzen(const QString &feld, const QString &text) override { geschuetzt([&] { TWidgetKopfAnsicht::TextSetzen(feld, text); }); }
    void HakenSetzen(const QString &feld, bool an) override { geschuetzt([&] { TWidgetKopfAnsicht::HakenSetzen(feld, an); }); }
    void EintraegeSetzen(const QString &feld, const QStringList &e) override
    {
        geschuetzt([&] { TWidgetKopfAnsicht::EintraegeSetzen(feld, e); });
    }
    void IndexSetzen(const QString &feld, int index) override { geschuetzt([&] { TWidgetKopfAnsicht::IndexSetzen(feld, index); }); }
    void BereichSetzen(const QString &feld, int maximum, int position) override
    {
        geschuetzt([&] { TWidgetKopfAnsicht::BereichSetzen(feld, maximum, position); });
    }

private:
    // A counter rather than a switch, because calls nest: Anzeigen raises it to 1, a TextSetzen
    // from the engine to 2 and back to 1, and the handlers stay muted until Anzeigen lowers it to
    // 0.
    template <typename F>
    void geschuetzt(F &&f)
    {
        ++m_f->m_anzeigen;
        f();
        --m_f->m_anzeigen;
    }
    TWettkampfdaten *m_f;
};

// The pages come first, since menuesBauen and kopfVerbinden connect to buttons and fields that the
// page builders create.
TWettkampfdaten::TWettkampfdaten(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faWettkampfdaten, parent), m_db(db)
{
    seiteWettkampfBauen();
    seiteStarterBauen();
    seiteBelegungBauen();
    menuesBauen();
    kopfVerbinden();
    zeilenVerbinden();
    for (QScrollArea *seite : {ScrollWettkampf, ScrollStarterliste, ScrollBahnbelegung})
        seite->viewport()->installEventFilter(this);
    TimerMoveStarter.setInterval(100);
    connect(&TimerMoveStarter, &QTimer::timeout, this, &TWettkampfdaten::TimerMoveStarterTimer);
    if (TWettkDef *w = slot()) {
        w->Geaendert = 0;
        bahnenFuellen(*w);
        LSpielartWert->setText(TextUebersetzen(Laufzeit, w->Spielart.text()));
    }
    // the filter and pick fields keep their width under the zoom
    FensterAnpassen(EFilter, {EFilter, CGruppe, CProbe, CBahnen});
    // Published once the fields exist, because from then on the engine can reach them by name
    // through KopfAnsichten().
    m_ansicht = std::make_unique<TWettkampfAnsicht>(this);
    KopfAnsichten().wettkampf = m_ansicht.get();
    KindFensterAnmelden(faWettkampfdaten, this);
}

TWettkampfdaten::~TWettkampfdaten()
{
    TimerMoveStarter.stop();
    // Cleared only while it still points to this window's view: another window may have entered
    // its own, and a pointer left standing would outlive m_ansicht.
    if (KopfAnsichten().wettkampf == m_ansicht.get())
        KopfAnsichten().wettkampf = nullptr;
    FensterAbmelden();
}

TWettkDef *TWettkampfdaten::slot() const { return AktWettk(TWettkArt::Einzelwettbewerb); }

// Marks an edit in the window and in the slot and lets the engine refresh the slot's panel; the
// field handlers bound in kopfVerbinden end here.
void TWettkampfdaten::geaendert()
{
    Geaendert = true;
    if (TWettkDef *w = slot())
        w->Geaendert = 1;
    EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
}

void TWettkampfdaten::Anzeigen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ++m_anzeigen;
    bahnenFuellen(*w);
    WettkampfdatenKopfAnzeigen();
    LWettkBez->setText(w->Bezeichnung);
    LStarterlisteBez->setText(w->Bezeichnung);
    LBahnbelegungBez->setText(w->Bezeichnung);
    --m_anzeigen;
    ListeAnzeigen();
}

void TWettkampfdaten::AnsichtZeigen(int seite)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // Showing a page is no edit, yet filling its fields may raise the flags, so both are kept here
    // and put back below.
    const quint8 vorher = w->Geaendert;
    const bool vorherFenster = Geaendert;
    TKindFensterBasis::AnsichtZeigen(seite);
    AktSpielerNr = 0;
    AktSpielerIndex = 0;
    switch (Seite()) {
    case 1:
        DatenlisteZeigen(WettkampfListe(), QStringLiteral("KURZNAME"), w->Kurzname);
        DatenlistePositionieren(QStringLiteral("KURZNAME"), w->Kurzname);
        Anzeigen();
        break;
    case 2:
        SpielerListeAnzeigen();
        ++m_anzeigen;
        StarterlisteAnzeigen();
        --m_anzeigen;
        break;
    case 3:
        BahnbelegungAnzeigen();
        break;
    default:
        break;
    }
    w->Geaendert = vorher;
    Geaendert = vorherFenster;
    // The first status field keeps the page's text; a run-state refresh shows the name there.
    m_seitenwechsel = true;
    StatusAktualisieren();
    m_seitenwechsel = false;
}

// The selection is kept globally and may belong to another slot: with AktSpielerSlot 2,
// AktSpielerNr 5 and AktWettkNr 3 the result is 0. The value is a row of the starter table, not a
// player number.
int TWettkampfdaten::AktSpielerZeile() const
{
    const TWettkDef *w = slot();
    return w && AktSpielerSlot == AktWettkNr ? AktSpielerNr : 0;
}

void TWettkampfdaten::StatusAktualisieren()
{
    TWettkDef *w = slot();
    MRueckg->setEnabled(Rueckgaengigcode != 0);
    MSpielerkarte->setEnabled(Chipkarte > 0);
    const int n = AktSpielerZeile();
    const bool gewaehlt = n > 0;
    for (QAction *a : {MAusschneiden, MEinfuegen, MKopieren, MLoeschen, MDatenEinfuegen, MDatenLoeschen, MSpielerdaten,
                       MWurfliste, MWurfliste2, MSpielerinfo, MSpielerDatenbank})
        a->setEnabled(gewaehlt);
    MMannschaftLoeschen->setEnabled(!gewaehlt);
    if (gewaehlt) {
        MDatenEinfuegen->setEnabled(Rueckgaengigcode != 0);
        // Rows behind the last starter hold nobody: with StarterAnzahl 8, row 9 can be filled by
        // inserting but offers no cut, copy or delete.
        if (w && n > w->StarterAnzahl)
            for (QAction *a : {MAusschneiden, MKopieren, MLoeschen})
                a->setEnabled(false);
    }
    const QString text = LaufeintraegeSetzen({MWettkStart, MWettkAbbrechen, MWettkSchliessen}, w, QStringLiteral("Wettkampf"));
    // Without a slot the export is disabled as well, which is why this stands before the return.
    MWettkExport->setEnabled(w && (w->Status == TWettkStatus::Angehalten || w->Status == TWettkStatus::Fertig));
    if (!w)
        return;
    for (QLabel *l : {LWettkStatus1, LWettkStatus2, LWettkStatus3})
        l->setText(text);
    if (IKindRahmen *r = KindRahmen()) {
        if (!m_seitenwechsel)
            r->StatusTextSetzen(w->Bezeichnung.left(50));
        r->ZustandstextSetzen(text);
        r->HauptfensterAktualisieren();
    }
}

void WettkampfdatenStatusAnzeigen()
{
    if (auto *f = dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten)))
        f->StatusAktualisieren();
}

bool TWettkampfdaten::WettkampfInDatenbankSpeichern()
{
    TWettkDef *w = slot();
    if (!w || !m_db)
        return false;
    if (Seite() == 1)
        BtnWettkInfoblock->setFocus();   // the field being edited hands its value over
    bool ok = false;
    // The leading :: picks the free function; without it the name would mean this method. If the
    // step throws, ok stays false and the changed flags are left standing.
    datenbankSchritt(QStringLiteral("Der Wettkampf konnte nicht gespeichert werden."),
                     [&] { ok = ::WettkampfInDatenbankSpeichern(*m_db, AktWettkNr); });
    if (!ok)
        return false;
    // The list's rows are read when its data set opens: read them again.
    datenbankSchritt(QStringLiteral("Die Wettkampfliste konnte nicht gelesen werden."), [&] {
        // An error here is reported but does not undo the save, so the flags are still cleared
        // afterwards.
        TDatenmenge &d = m_db->DataSet(QStringLiteral("Wettk"));
        if (d.Offen()) {
            d.Schliessen();
            d.Oeffnen();
        }
    });
    Datenliste->Aktualisieren();
    Geaendert = false;
    w->Geaendert = 0;
    return true;
}

bool TWettkampfdaten::Speichern() { return WettkampfInDatenbankSpeichern(); }

void TWettkampfdaten::ListeneintragUebernehmen()
{
    TWettkDef *w = slot();
    if (!w || !m_db)
        return;
    IDatenliste &l = *Datenliste;
    const QString tabelle = l.Tabelle();
    if (tabelle == QLatin1String("WETTKAMPF")) {
        // Loading overwrites the slot, so it is refused once the competition has left the state
        // Neu.
        if (Seite() != 1 || w->Status != TWettkStatus::Neu)
            return;
        THinweisLaden frage(this);
        frage.ModusSetzen(THinweisLaden::Einzelwettbewerb);
        if (!LadenBestaetigt(frage))
            return;
        datenbankSchritt(QStringLiteral("Der Wettkampf konnte nicht geladen werden."),
                         [&] { WettkampfLaden(*m_db, l.Gewaehlt(), *w, frage.MitErgebnissen(), frage.Endstart()); });
        Anzeigen();
        w->Geaendert = 0;
        Geaendert = false;
        StatusAktualisieren();
    } else if (tabelle == QLatin1String("ADRESSEN")) {
        const int n = AktSpielerZeile();
        if (Seite() != 2 || n < 1)
            return;
        AdresseInZeile(*w, n, l.Gewaehlt());
        geaendert();
        ZeileAnzeigen(n);
    }
}

void TWettkampfdaten::WettkampfdatenLoeschen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    ++m_anzeigen;
    for (int n = 1; n <= Listenlaenge(*w); ++n) {
        // Back to the identity order: row 7 leads to player 7 with start number 7. The numbers are
        // written after SpielerLoeschen, so that clearing cannot take them away.
        w->Spielerliste[n] = n;
        TSpielerDef &s = w->Spieler[n];
        SpielerLoeschen(s);
        s.AktErgebnis = 1;
        s.Nummer = n;
        s.Startnr = static_cast<quint16>(n);
    }
    w->StarterAnzahl = 0;
    w->MannschaftAnzahl = 0;
    for (int j = 1; j <= MaxMannschaften; ++j) {
        w->Mannschaften[j].Texte.clear();
        w->Mannschaftsliste[j] = j;
        MannschaftLoeschen(w->Mannschaften[j]);
    }
    // The handlers are muted here, so clearing a widget does not reach the slot; the slot's header
    // fields are emptied separately below.
    for (QLineEdit *e : PScroll()->findChildren<QLineEdit *>())
        e->clear();
    for (QTextEdit *e : PScroll()->findChildren<QTextEdit *>())
        e->clear();
    for (QComboBox *c : PScroll()->findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    for (QCheckBox *c : ScrollWettkampf->findChildren<QCheckBox *>())
        c->setChecked(false);
    --m_anzeigen;
    // The header keeps what the fields now show.
    w->Kurzname.clear();
    w->Spielnummer.clear();
    w->Bezeichnung.clear();
    w->Club.clear();
    w->Gruppe.clear();
    w->Schiedsrichter = {};
    w->Text1.setText(QString());
    w->Text2.setText(QString());
    // Throw preset, trial, lanes and start kind stay for the new competition, shown again.
    Anzeigen();
}

void TWettkampfdaten::ChildBefehl(int code, int parameter)
{
    TWettkDef *w = slot();
    switch (code) {
    case cbNeuAnordnen:
        break;
    case cbStatusAktualisieren:
        WettkampfStatusSetzen(w);
        StatusAktualisieren();
        break;
    case cbDatensatzLaden:
        ListeneintragUebernehmen();
        break;
    case cbDatensatzEntfernt: {
        IDatenliste &l = *Datenliste;
        if (!m_db || l.Tabelle() != QLatin1String("WETTKAMPF"))
            return;
        // The stored starters and the info block hang on the short name, so the row of the removed
        // record must still be readable. Without a name nothing is deleted.
        const QString name = l.Zeile(parameter).value(QStringLiteral("KURZNAME")).toString();
        if (!name.isEmpty())
            datenbankSchritt(QStringLiteral("Die Starter des Wettkampfs konnten nicht gelöscht werden."), [&] {
                WettkampfSpielerLoeschen(*m_db, name);
                InfoblockLoeschen(*m_db, QStringLiteral("Wettk"), name);
            });
        break;
    }
    case cbDatensatzSpeichern: {
        const QString tabelle = Datenliste->Tabelle();
        // An empty table name counts as the competition list, so saving also works while no table
        // is shown.
        if (tabelle.isEmpty() || tabelle == QLatin1String("WETTKAMPF"))
            WettkampfInDatenbankSpeichern();
        else if (tabelle == QLatin1String("ADRESSEN"))
            SpielerInDatenbank();
        break;
    }
    case cbNeuerDatensatz: {
        if (!w || w->SpielLaeuft || w->Endstart2)
            return;
        if (w->Geaendert) {
            const int a = VorNeuSpeichernFragen(QStringLiteral("Wettkampf"), w->Bezeichnung);
            // An answer other than mrJa and mrNein ends the command and leaves the slot untouched.
            if (a != mrJa && a != mrNein)
                return;
            if (a == mrJa)
                WettkampfInDatenbankSpeichern();
        }
        WettkampfdatenLoeschen();
        Geaendert = false;
        w->Geaendert = 0;
        break;
    }
    case cbSpeichernSchliessen:
        if (w && WettkampfInDatenbankSpeichern())
            WettkampfSchliessen();
        break;
    case cbZiehenBeendet:
        TimerMoveStarter.stop();
        break;
    default:
        TKindFensterBasis::ChildBefehl(code, parameter);
    }
}

// Gives the time as a fraction of a day: "18:00" is 64800000 of 86400000 ms, so 0.75. A row whose
// text is no hh:mm time gives 0 and still true; false means no such window or row, and startzeit
// is then untouched.
bool BelegungStartzeit(int zeile, double &startzeit)
{
    const auto *f = dynamic_cast<const TWettkampfdaten *>(AktuellesFenster);
    if (!f || zeile < 0 || zeile >= f->Belegung.Zeilen.size())
        return false;
    const QTime t = QTime::fromString(f->Belegung.Zeilen[zeile].Startzeit, QStringLiteral("hh:mm"));
    startzeit = t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0;
    return true;
}

void WettkampfdatenRegistrieren(TDatenbank *db)
{
    // The lambda keeps the pointer, so db must outlive the windows made by it.
    KindFabrikRegistrieren(faWettkampfdaten, [db] { return static_cast<TKindFenster *>(new TWettkampfdaten(db)); });
    GebauteKindarten() |= faWettkampfdaten;
}
