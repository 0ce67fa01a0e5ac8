/*
 * Shows the current training slot in three views, lets the user edit it there and moves it to and
 * from the database. The slot is not held but looked up by slot() when needed, and it may be null.
 * AnsichtZeigen is the way into a view: it settles the scroll position, opens the matching data
 * list and fills the controls while m_anzeigen keeps geaendert() quiet. ChildBefehl takes commands
 * by number and hands them to saving, loading or clearing. Lane changes come in separately,
 * through a view object that the constructor registers and the destructor withdraws.
 */
#include "training/trainingfenster.h"

#include "competitions/common/datenlistebindung.h"
#include "competitions/common/laufmenue.h"
#include "competitions/common/speicherfragen.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "engine/live/bahnfenstermotor.h"
#include "engine/scoring/datensaetze.h"
#include "engine/ports.h"
#include "engine/scoring/durchgangsplan.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/bahnzustand.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"
#include "lanes/results/einzelergebnis.h"
#include "training/starterliste.h"
#include "training/trainingspeicher.h"
#include "training/trainingspieler.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QToolButton>

namespace {

const QString Hinweisgruppe = QStringLiteral("Hinweis");

} // namespace

// The window follows the lanes of its running training.
class TTrainingBahnAnsicht : public IBahnAnsicht {
public:
    explicit TTrainingBahnAnsicht(TTraining &f) : m_f(f) {}
    void BahnAktualisieren(int bahn) override { m_f.BahnAnzeigen(bahn); }

private:
    // The window owns this object and signs it off in its destructor, so the reference holds for
    // as long as lanes can report.
    TTraining &m_f;
};

void TTraining::BahnAnzeigen(int bahn)
{
    // The range test has to stand first, because Bahnen is indexed right after it: lane 0 ends the
    // test before the access. A lane of another competition slot, or a window that is not the
    // active one, causes no redraw.
    if (bahn < 1 || bahn > BahnenMax || Bahnen[bahn].Wettk != AktWettkNr || !slot()
        || AktuellesFenster != static_cast<TKindFenster *>(this))
        return;
    if (Seite() == 2)
        StarterlisteAnzeigen();
    else if (Seite() == 3)
        BahnbelegungAnzeigen();
}

TTraining::TTraining(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faTraining, parent), m_db(db)
{
    ScrollTraining = SeiteHinzufuegen(QStringLiteral("Training - Trainingsdaten"), QStringLiteral("Training"),
                                      QStringLiteral("Trainingsdaten"), 4);
    ScrollStarterliste = SeiteHinzufuegen(QStringLiteral("Training - Starterliste"), QStringLiteral("Training"),
                                          QStringLiteral("Starterliste"), 8);
    ScrollBahnbelegung = SeiteHinzufuegen(QStringLiteral("Training - Bahnbelegung"), QStringLiteral("Training"),
                                          QStringLiteral("Bahnbelegung"), 16);
    ScrollTraining->setObjectName(QStringLiteral("ScrollTraining"));
    ScrollStarterliste->setObjectName(QStringLiteral("ScrollStarterliste"));
    ScrollBahnbelegung->setObjectName(QStringLiteral("ScrollBahnbelegung"));
    TrainingSpieler = new TTrainingSpieler(m_db, this);
    menuesBauen();
    datenseiteBauen();
    starterseiteBauen();
    bahnseiteBauen();
    datenfelderVerbinden();
    TimerMoveStarter.setInterval(100);
    connect(&TimerMoveStarter, &QTimer::timeout, this, [this] { TimerMoveStarterTimer(); });
    if (TWettkDef *w = slot())
        w->Geaendert = 0;
    FensterAnpassen();
    // The engine fills the header and the rows through the control names below PScroll.
    m_kopfAnsicht = std::make_unique<TWidgetKopfAnsicht>(PScroll());
    KopfAnsichten().training = m_kopfAnsicht.get();
    KindFensterAnmelden(faTraining, this);
    m_bahnAnsicht = std::make_unique<TTrainingBahnAnsicht>(*this);
    // Comes last, since a reported lane goes straight to drawing the starter list or the lane
    // plan, whose controls must exist by then.
    BahnAnsichtAnmelden(m_bahnAnsicht.get());
}

// Withdraws what the constructor registered while the members are still alive; the unique_ptr
// members are destroyed only after this body has run.
TTraining::~TTraining()
{
    BahnAnsichtAbmelden(m_bahnAnsicht.get());
    // Another window may have put its own header view there in the meantime, and that one must
    // stay.
    if (KopfAnsichten().training == m_kopfAnsicht.get())
        KopfAnsichten().training = nullptr;
    FensterAbmelden();
}

TWettkDef *TTraining::slot() const { return AktWettk(TWettkArt::Training); }

// Marks the slot after an edit and has its panel redrawn. While m_anzeigen is set the fields are
// being filled from the slot, so a call that comes from this filling must not count as an edit.
void TTraining::geaendert()
{
    if (m_anzeigen)
        return;
    if (TWettkDef *w = slot()) {
        w->Geaendert = 1;
        EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
    }
}

void TTraining::menuesBauen()
{
    PopupAktuell = new QMenu(this);
    MSpeichern = PopupAktuell->addAction(QStringLiteral("Training speichern..."));
    MStart = PopupAktuell->addAction(QStringLiteral("Training Start      "));
    MAbbrechen = PopupAktuell->addAction(QStringLiteral("Training abbrechen"));
    MAbbrechen->setToolTip(QStringLiteral("gestopptes Spiel abbrechen"));
    MSchliessen = PopupAktuell->addAction(QStringLiteral("Training schließen"));
    MSchliessen->setToolTip(QStringLiteral("Spieldatenfenster schließen"));
    PopupAktuell->addSeparator();
    MSpielerkarte = PopupAktuell->addAction(QStringLiteral("Spielerkarte..."));
    MSpielerkarte->setToolTip(QStringLiteral("Chipkarte bearbeiten"));
    MSpielerdaten = PopupAktuell->addAction(QStringLiteral("Spielerdaten..."));
    MSpielerdaten->setToolTip(QStringLiteral("zusätzliche Spielerdaten"));
    MWurfliste = PopupAktuell->addAction(QStringLiteral("Wurfliste..."));
    MWurfliste->setToolTip(QStringLiteral("Würfe des markierten Spielers"));
    MSpielerinfo = PopupAktuell->addAction(QStringLiteral("Spielerinfo..."));
    MSpielerinfo->setToolTip(QStringLiteral("Spielerinfo auf Drucker"));
    PopupAktuell->addSeparator();
    MTrainingsdaten = PopupAktuell->addAction(QStringLiteral("Trainingsdaten"));
    MTrainingsdaten->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    MStartliste = PopupAktuell->addAction(QStringLiteral("Startliste"));
    MStartliste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MBahnbelegung = PopupAktuell->addAction(QStringLiteral("Bahnbelegung"));
    MBahnbelegung->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(MSpeichern, &QAction::triggered, this, [this] {
        if (slot())
            WettkampfSpeichern(true);
    });
    connect(MStart, &QAction::triggered, this, [this] {
        if (slot())
            WettkampfStartStop(true);
    });
    connect(MAbbrechen, &QAction::triggered, this, [this] { TrainingAbbrechenClick(); });
    connect(MSchliessen, &QAction::triggered, this, [this] {
        if (slot())
            WettkampfSchliessen();
    });
    connect(MSpielerkarte, &QAction::triggered, this, [] { SpielerkarteDialogZeigen(); });
    connect(MSpielerdaten, &QAction::triggered, this, [this] { SpielerdatenClick(); });
    connect(MWurfliste, &QAction::triggered, this, [this] { WurflisteClick(); });
    connect(MSpielerinfo, &QAction::triggered, this, [this] { SpielerinfoClick(); });
    connect(MTrainingsdaten, &QAction::triggered, this, [] { TrainingFensterZeigen(1); });
    connect(MStartliste, &QAction::triggered, this, [] { TrainingFensterZeigen(2); });
    connect(MBahnbelegung, &QAction::triggered, this, [] { TrainingFensterZeigen(3); });

    // The edit commands of the focused field.
    PopupBearbeiten = BearbeitenMenueBauen();
}

// Brings the commands, the status labels and the main frame in line with the slot and the selected
// starter. It copes with a missing slot and a missing frame; with no starter selected, the entries
// that need one are disabled.
void TTraining::StatusAktualisieren()
{
    TWettkDef *w = slot();
    const int p = AktSpielerNr;
    const bool gewaehlt = p > 0;
    // A row behind the last starter can be selected too: with StarterAnzahl 5 and position 6, p >
    // 0 holds but inListe does not.
    const bool inListe = w && p >= 1 && p <= w->StarterAnzahl;
    MRueckgaengig->setEnabled(Rueckgaengigcode > 0);
    MSpielerkarte->setEnabled(Chipkarte > 0);
    for (QAction *a : {MAusschneiden, MEinfuegen, MKopieren, MLoeschen, MDatenEinfuegen, MDatenLoeschen, MSpielerdaten,
                       MWurfliste, MWurfliste2, MSpielerinfo, MSpielerdatenBelegung})
        a->setEnabled(gewaehlt);
    // Narrows what the loop above has just switched on, so it must follow it. For position 6 after
    // 5 starters, MEinfuegen stays enabled while MAusschneiden, MKopieren and MLoeschen go off.
    if (gewaehlt) {
        MDatenEinfuegen->setEnabled(Rueckgaengigcode != 0);
        for (QAction *a : {MAusschneiden, MKopieren, MLoeschen})
            a->setEnabled(inListe);
    }
    const QString text = LaufeintraegeSetzen({MStart, MAbbrechen, MSchliessen}, w, QStringLiteral("Training"));
    for (QLabel *l : {LTrainingStatus1, LTrainingStatus2, LTrainingStatus3})
        l->setText(text);
    if (IKindRahmen *r = KindRahmen()) {
        r->ZustandstextSetzen(text);
        if (w)
            r->StatusTextSetzen(w->Bezeichnung.left(50));
        r->HauptfensterAktualisieren();
    }
}

void TrainingStatusAnzeigen()
{
    if (auto *f = dynamic_cast<TTraining *>(KindFenster(faTraining)))
        f->StatusAktualisieren();
}

// Switches to the view and fills it from the slot; without a slot it returns before anything is
// touched. Filling must not count as an edit, so the changed mark is taken at the start and put
// back at the end.
void TTraining::AnsichtZeigen(int seite)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const quint8 geaendertVorher = w->Geaendert;
    // Row 1 shows position StarterErsterSichtbar: an empty list starts at position 1.
    if (w->StarterAnzahl == 0)
        w->StarterErsterSichtbar = 1;
    // Keeps the twelve rows filled as far as possible: with StarterZaehler 30 the highest first
    // position is 19, which shows 19 to 30; with 12 or fewer it is 1.
    w->StarterErsterSichtbar = std::clamp(w->StarterErsterSichtbar, 1, std::max(w->StarterZaehler - 11, 1));
    TKindFensterBasis::AnsichtZeigen(seite);
    ArbeitsseiteFokussiert = false;
    starterliste::Waehlen(*w, AktWettkNr, 0);
    IKindRahmen *r = KindRahmen();
    if (r)
        r->FensterhoeheSetzen(Seite() == 3 ? r->Vollhoehe() : Formhoehe(), Seite() == 3);
    // The data list belongs to the view: trainings beside the training data, players beside the
    // other two. DatensatzLaden later tells them apart by the table name.
    if (Seite() == 1)
        TrainingslisteOeffnen(w->Kurzname);
    else
        TrainingSpielerlisteOeffnen();
    m_anzeigen = true;
    if (Seite() == 1) {
        datenAnzeigen();
    } else if (Seite() == 2) {
        StarterlisteAnzeigen();
    } else {
        DurchgangsbelegungBerechnen(*w, std::max(w->StarterVon, 1), w->StarterAnzahl);
        BahnbelegungAnzeigen();
    }
    m_anzeigen = false;
    w->Geaendert = geaendertVorher;
    if (AktSpaltenLayout && AktSpaltenLayout->Hoehe > 0 && r && Seite() != 3)
        r->FensterhoeheSetzen(Bereichshoehe(AktSpaltenLayout->Hoehe), false);
    if (r)
        r->HauptfensterAnordnen();
    StatusAktualisieren();
}

bool TTraining::DatensatzSpeichern()
{
    TWettkDef *w = slot();
    if (!w || !m_db)
        return false;
    if (Seite() == 1)
        BtnTeilnehmer->setFocus();   // the field being edited hands its value over
    if (!TrainingEingabenPruefen(w->Bezeichnung, w->Kurzname))
        return false;
    try {
        // The question depends on whether the short name is already in the database, so the lookup
        // comes before it. Both stand inside the try because the lookup can fail as well as the
        // write.
        const int antwort = SpeichernFragen(TrainingVorhanden(*m_db, w->Kurzname), QStringLiteral("Training"), w->Kurzname,
                                            QStringLiteral("Training in die Datenbank speichern !"));
        if (antwort != mrJa)
            return false;
        TrainingSpeichern(*m_db, AktWettkNr);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Training konnte nicht gespeichert werden."), e.Text());
        return false;
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Training konnte nicht gespeichert werden."), QString::fromUtf8(e.what()));
        return false;
    }
    Datenliste->Aktualisieren();
    w->Geaendert = 0;
    EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
    return true;
}

// The table behind the data list decides what is taken over: a row of ADRESSEN goes to the
// selected starter, and only in view 2; a row of TRAINING replaces the slot's data, and only in
// view 1 while the status is Neu. Any other table is ignored.
void TTraining::DatensatzLaden()
{
    TWettkDef *w = slot();
    if (!w || !m_db)
        return;
    const QString tabelle = Datenliste->Tabelle();
    if (tabelle == QLatin1String("ADRESSEN")) {
        if (Seite() == 2)
            spielerUebernehmen();
        return;
    }
    if (tabelle != QLatin1String("TRAINING") || Seite() != 1 || w->Status != TWettkStatus::Neu)
        return;
    THinweisLaden frage(this);
    frage.ModusSetzen(THinweisLaden::Einzelwettbewerb);
    if (!LadenBestaetigt(frage))
        return;
    const bool mit = frage.MitErgebnissen();
    try {
        // the whole row, not only the list's columns
        const QSqlRecord zeile = TrainingZeile(*m_db, Datenliste->Gewaehlt().value(QStringLiteral("KURZNAME")).toString());
        // Stands before the reset, so a training that is no longer in the table leaves the slot as
        // it was.
        if (zeile.isEmpty())
            return;
        // Old starters go first; otherwise those beyond the end of a shorter loaded list could
        // remain.
        TrainingStarterZuruecksetzen(*w);
        TrainingLaden(*m_db, zeile, *w, mit);
        // Looks the starters up by the short name in the slot, so the training row must have been
        // loaded into it before.
        TrainingStarterLaden(*m_db, w->Kurzname, *w, mit);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Training konnte nicht geladen werden."), e.Text());
        return;
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Training konnte nicht geladen werden."), QString::fromUtf8(e.what()));
        return;
    }
    // Filling the fields must not run through geaendert(), and the slot now holds what was loaded,
    // so the mark is cleared afterwards.
    m_anzeigen = true;
    datenAnzeigen();
    m_anzeigen = false;
    w->Geaendert = 0;
    namenSetzen();
    StatusAktualisieren();
}

// Copies the address chosen in the data list into the selected starter position. Nothing happens
// without a valid position or once that starter has begun, and a failed copy returns before the
// slot is marked.
void TTraining::spielerUebernehmen()
{
    TWettkDef *w = slot();
    const int p = AktSpielerNr;
    TSpielerDef *s = w ? starterliste::Starter(*w, p) : nullptr;
    if (!s || !m_db || starterliste::Gestartet(*w, p))
        return;
    try {
        TrainingStarterAusAdresse(*m_db, Datenliste->Gewaehlt(), *s);
    } catch (const std::exception &) {
        return;
    }
    SpielernameBilden(*w, *s);
    s->MannschaftName.clear();
    // Choosing a position behind the end extends the list: with 4 starters, position 7 makes
    // StarterAnzahl 7, while position 2 leaves it at 4.
    w->StarterAnzahl = std::max(w->StarterAnzahl, p);
    w->Geaendert = 1;
    StarterlisteAnzeigen();
}

void TTraining::NeuerDatensatz()
{
    TWettkDef *w = slot();
    if (!w || w->SpielLaeuft || w->Endstart2 || w->Status != TWettkStatus::Neu)
        return;   // running or finished
    if (w->Geaendert) {
        const int a = VorNeuSpeichernFragen(QStringLiteral("Training"), w->Bezeichnung);
        if (a != mrJa && a != mrNein)
            return;
        if (a == mrJa)
            DatensatzSpeichern();
    }
    felderLeeren();
    w->Geaendert = 0;
}

// Commands not handled here go on to the base class. cbNeuAnordnen has a case of its own that does
// nothing, so it does not reach the base.
void TTraining::ChildBefehl(int code, int parameter)
{
    TWettkDef *w = slot();
    switch (code) {
    case cbNeuAnordnen:
        break;
    case cbStatusAktualisieren:
        if (w)
            WettkampfStatusSetzen(w);
        StatusAktualisieren();
        break;
    case cbDatensatzLaden:
        DatensatzLaden();
        break;
    // The parameter is the row in the data list. Its short name is read there to delete the
    // starters stored under it, which would otherwise be left without their training; an empty
    // name ends the command before the deletion.
    case cbDatensatzEntfernt: {
        if (!m_db || Datenliste->Tabelle() != QLatin1String("TRAINING"))
            return;
        const QString name = Datenliste->Zeile(parameter).value(QStringLiteral("KURZNAME")).toString();
        if (name.isEmpty())
            return;
        try {
            TrainingStarterLoeschen(*m_db, name);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(QStringLiteral("Die Starter des Trainings konnten nicht gelöscht werden."), e.Text());
        }
        break;
    }
    case cbDatensatzSpeichern: {
        const QString tabelle = Datenliste->Tabelle();
        if (tabelle.isEmpty() || tabelle == QLatin1String("TRAINING"))
            DatensatzSpeichern();
        break;
    }
    case cbNeuerDatensatz:
        NeuerDatensatz();
        break;
    // Closes only after a completed write, so a refused question or a failed check keeps the
    // training open.
    case cbSpeichernSchliessen:
        if (w && DatensatzSpeichern())
            WettkampfSchliessen();
        break;
    case cbZiehenBeendet:
        TimerMoveStarter.stop();
        break;
    default:
        TKindFensterBasis::ChildBefehl(code, parameter);
    }
}

void TTraining::TrainingAbbrechenClick() { LaufAbbrechen(slot(), QStringLiteral("Training beenden ?")); }

// Chains the filled fields with UND and skips empty ones: a short name alone gives one condition,
// both fields give two, and two empty fields give an empty filter.
QString TTraining::FilterAusFeldern() const
{
    QString filter;
    const std::pair<const char *, QString> felder[] = {{"KURZNAME", EKurzname->text()}, {"TRAININGSNAME", ETraining->text()}};
    for (const auto &[feld, wert] : felder)
        if (!wert.isEmpty())   // code 6: LIKE
            filter = FilterBedingungAnhaengen(filter, QString::fromLatin1(feld), 6, QStringLiteral("UND"), wert);
    return filter;
}

// Works as a switch on m_filterAn. Each branch has to change the list, the text in EFilter, the
// layout's flag and m_filterAn together, because the button text at the end follows the new state.
void TTraining::FilterKlick()
{
    if (!m_filterAn) {
        EFilter->setToolTip(TextUebersetzen(Hinweisgruppe, QStringLiteral("Filter aufheben")));
        const QString filter = FilterAusFeldern();
        EFilter->setText(filter);
        Datenliste->FilterSetzen(filter, true);
        if (AktSpaltenLayout)
            AktSpaltenLayout->FilterAktiv = 1;
        if (TWettkDef *w = slot())
            w->Geaendert = 0;
        m_filterAn = true;
    } else {
        EFilter->setToolTip(TextUebersetzen(Hinweisgruppe, QStringLiteral("Filter anwenden")));
        EFilter->clear();
        Datenliste->FilterSetzen(QString(), false);
        if (AktSpaltenLayout)
            AktSpaltenLayout->FilterAktiv = 0;
        m_filterAn = false;
    }
    BtnFilter->setText(m_filterAn ? QStringLiteral("Filter löschen") : QStringLiteral("Filter anwenden"));
}

void TTraining::KurznameVorschlagen()
{
    if (!m_db || !slot())
        return;
    try {
        EKurzname->setText(TrainingKurznameVorschlagen(*m_db, ETraining->text()));
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Trainings konnten nicht gelesen werden."), e.Text());
        return;
    }
    // setText is no user edit: the slot takes the proposal as typed
    if (TWettkDef *w = slot()) {
        w->Kurzname = EKurzname->text();
        geaendert();
    }
}

void TTraining::SpielerdatenClick(QWidget *namensfeld)
{
    TWettkDef *w = slot();
    if (!w || AktSpielerNr < 1)
        return;
    SpielerdatenFenster->Aufklappen(AktWettkNr, w->Spielerliste[AktSpielerNr], namensfeld);
    StarterlisteAnzeigen();
}

void TTraining::WurflisteClick()
{
    TWettkDef *w = slot();
    if (!w || AktSpielerNr < 1)
        return;
    // The dialog lives on the stack, so ModalZeigen must not return before it is closed.
    TEinzelergebnis d(AktWettkNr, w->Spielerliste[AktSpielerNr], this);
    ModalZeigen(&d);
}

void TrainingRegistrieren(TDatenbank *db)
{
    // The factory keeps only the pointer, so the database has to outlive each window built through
    // it.
    KindFabrikRegistrieren(faTraining, [db] { return static_cast<TKindFenster *>(new TTraining(db)); });
    GebauteKindarten() |= faTraining;
}
