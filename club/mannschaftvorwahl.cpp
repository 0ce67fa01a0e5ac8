// The team window's groups "Vorwahl", "Anzeige" and "Ergebnisformulare": the game presets of the
// settings list, their defaults for a new team and the lane choice for five players.
#include "club/faxadresse.h"
#include "club/feldbau.h"
#include "club/mannschaftsfenster.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/settings/einstellungen.h"
#include "displays/grossanzfenster.h"
#include "displays/infoanzfenster.h"
#include "displays/monitoranzfenster.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/wurfvorwahlfenster.h"
#include "foundation/dialoghook.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/werte.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Text group from which the player word and the four lane choices take their wording.
const QString kLaufzeit = QStringLiteral("Laufzeit");

QComboBox *liste(const char *name, const char *hinweis)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(QString::fromUtf8(hinweis));
    return c;
}

QLineEdit *zeile(const char *name, int laenge, const char *hinweis)
{
    // Without a hint the field gets no tooltip, as for EFax.
    QLineEdit *e = feldbau::Zeile(name, laenge);
    if (hinweis)
        e->setToolTip(QString::fromUtf8(hinweis));
    return e;
}

// Selects the entry of that text, compared without regard to case; none when it is missing.
void eintragWaehlen(QComboBox *c, const QString &text)
{
    // An empty text selects nothing without a search; findText also gives -1 for a missing entry,
    // so both cases end with no selection.
    c->setCurrentIndex(text.isEmpty() ? -1 : c->findText(text, Qt::MatchFixedString));
}

void haken(QCheckBox *c, quint8 an) { c->setChecked(an != 0); }

} // namespace

// Builds the three groups, adds them to the column and fills the lists at the end. The signals are
// connected in vorwahlVerbinden. EMannschaftsf and EVerband are placed here but not created here,
// so they must exist before the call.
void TMannschaft::vorwahlBauen(QVBoxLayout *spalte)
{
    auto *vorwahl = new QGroupBox(QStringLiteral("Vorwahl"));
    vorwahl->setObjectName(QStringLiteral("GBVorwahl"));
    auto *g = new QGridLayout(vorwahl);
    CWurf = liste("CWurf", "Wurfvorwahl");
    EWurf = feldbau::Knopf("EWurf", "Wurfarten bearbeiten");
    CSpieler = liste("CSpieler", "Anzahl der Spieler");
    const QString spieler = TextNachGruppe(kLaufzeit, QStringLiteral("Spieler"));
    // The order matters: the index plus 4 is the number of players, which vorwahlZeigen and
    // vorwahlSchreiben rely on.
    for (const char *n : {"4 ", "5 ", "6 "})
        CSpieler->addItem(QString::fromLatin1(n) + spieler);
    CBahnen = liste("CBahnen", "Bahnvorwahl");
    CProbe = feldbau::Auswahl("CProbe", 20);
    CProbe->setToolTip(QStringLiteral("Probewurf oder Probezeit"));
    EProbe = feldbau::Knopf("EProbe", "Probevorgaben bearbeiten");
    CBahnwahl = liste("CBahnwahl", "Bahnkoordination bei 5 Spielern");
    CBWurfzeit = feldbau::Haken("CBWurfzeit", "Wurfzeit einschalten");
    CBWurfzeit->setToolTip(QStringLiteral("Wurfzeit im Spiel ein- oder ausschalten"));
    CBUebertritt = feldbau::Haken("CBUebertritt", "Übertritt einschalten");
    CBUebertritt->setToolTip(QStringLiteral("Übertritt im Spiel ein- oder ausschalten"));
    CBDurchl = feldbau::Haken("CBDurchl", "Durchläufer einschalten");
    CBDurchl->setToolTip(QStringLiteral("Durchläufer im Spiel ein- oder ausschalten"));
    CBWurffehler = feldbau::Haken("CBWurffehler", "Bahnwechsel mit Wurffehler");
    CBWurffehler->setToolTip(QStringLiteral("Fehler werden bei Bahnwechsel übertragen"));
    CBAutomBahnw = feldbau::Haken("CBAutomBahnw", "automatischer Bahnwechsel");
    EAutomBahnw = zeile("EAutomBahnw", 2, "Warten bei Bahnwechsel");
    // Allows up to two digits or an empty field, so the number read back lies between 0 and 99.
    EAutomBahnw->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]{0,2}$")), EAutomBahnw));
    // Starts disabled to match the unchecked box; the toggle of CBAutomBahnw switches it from then
    // on.
    EAutomBahnw->setEnabled(false);
    CBPunktespiel = feldbau::Haken("CBPunktespiel", "Spiel mit Punktestand");
    CBPunktespiel->setToolTip(QStringLiteral("NBC Punktewertung wird angewendet"));
    MemoText = new QPlainTextEdit;
    MemoText->setObjectName(QStringLiteral("MemoText"));
    MemoText->setMaximumHeight(48);
    ESpielleiter = zeile("ESpielleiter", 50, "Schiedsrichtername");
    BtnSpielleiter = feldbau::Knopf("BtnSpielleiter", "Schiedsrichtername");
    feldbau::Reihe(g, "Wurfvorwahl:", {CWurf, EWurf});
    feldbau::Reihe(g, "Spieler:", {CSpieler});
    feldbau::Reihe(g, "Bahnen:", {CBahnen});
    feldbau::Reihe(g, "Probe:", {CProbe, EProbe});
    feldbau::Reihe(g, "Bahnwahl:", {CBahnwahl});
    feldbau::Reihe(g, "", {CBWurfzeit, CBUebertritt, CBDurchl});
    feldbau::Reihe(g, "", {CBWurffehler, CBPunktespiel});
    feldbau::Reihe(g, "", {CBAutomBahnw, new QLabel(QStringLiteral("nach")), EAutomBahnw,
                           new QLabel(QStringLiteral("Sekunden"))});
    feldbau::Reihe(g, "Drucktext:", {MemoText});
    feldbau::Reihe(g, "Spielleiter:", {ESpielleiter, BtnSpielleiter});
    feldbau::Reihe(g, "Mannschaftsf.:", {EMannschaftsf});
    feldbau::Reihe(g, "Verband:", {EVerband});
    spalte->addWidget(vorwahl);

    auto *anzeige = new QGroupBox(QStringLiteral("Anzeige"));
    anzeige->setObjectName(QStringLiteral("GBAnzeige"));
    auto *a = new QGridLayout(anzeige);
    CBSatzanzeige = feldbau::Haken("CBSatzanzeige", "Spielanzeige mit Satzergebnis");
    CBSatzanzeige->setToolTip(QStringLiteral("Ergebnistafel mit Satzergebnissen anzeigen"));
    CBPunkteanzeige = feldbau::Haken("CBPunkteanzeige", "Punktestand aktivieren");
    CBPunkteanzeige->setToolTip(QStringLiteral("Punkteauswertung nach NBC Vorgabe aktivieren"));
    const auto knopf = [](const char *name, const char *text, const char *hinweis) {
        auto *b = new QPushButton(QString::fromUtf8(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(hinweis));
        return b;
    };
    BtnWebsite = knopf("BtnWebsite", "Website", "zusätzliche Wettkampfinformationen");
    BtnAnzeigen = knopf("BtnAnzeigen", "Anzeige", "Konfiguration der Anzeigen");
    BtnLigaweb = knopf("BtnLigaweb", "Ligaweb", "Liveticker über Ligaweb");
    feldbau::Reihe(a, "", {CBSatzanzeige});
    feldbau::Reihe(a, "", {CBPunkteanzeige});
    feldbau::Reihe(a, "", {BtnWebsite, BtnAnzeigen, BtnLigaweb});
    spalte->addWidget(anzeige);

    auto *formulare = new QGroupBox(QStringLiteral("Ergebnisformulare"));
    formulare->setObjectName(QStringLiteral("GBErgebnisformular"));
    auto *e = new QGridLayout(formulare);
    CFormulargruppe = feldbau::Auswahl("CFormulargruppe", 0);
    CFormulargruppe->setToolTip(QStringLiteral("Formulargruppe auswählen"));
    EFormulargruppe = feldbau::Knopf("EFormulargruppe", "Formulargruppen festlegen");
    EFax = zeile("EFax", 0, nullptr);
    BtnFax = feldbau::Knopf("BtnFax", "Faxadresse auswählen");
    EEmail = zeile("EEmail", 0, "Adresse auswählen");
    BtnEmail = feldbau::Knopf("BtnEmail", "Adresse auswählen");
    EEmailListe = zeile("EEmailListe", 0, "Mailingliste aufrufen");
    BtnEmailListe = feldbau::Knopf("BtnEmailListe", "Mailingliste aufrufen");
    feldbau::Reihe(e, "Formulargruppe:", {CFormulargruppe, EFormulargruppe});
    feldbau::Reihe(e, "Fax:", {EFax, BtnFax});
    feldbau::Reihe(e, "eMail:", {EEmail, BtnEmail, EEmailListe, BtnEmailListe});
    spalte->addWidget(formulare);

    // Filling the empty list selects its first entry, and wurfGewaehlt at the end needs that
    // selection to load the matching lanes.
    CWurf->addItems(WurfvorwahlNamen());
    // Without the pick lists, the warm-up and form group boxes stay empty.
    if (Werte) {
        Werte->ComboBoxFuellen(QStringLiteral("Probe"), CProbe);
        Werte->ComboBoxFuellen(QStringLiteral("Formulargruppe"), CFormulargruppe);
    }
    wurfGewaehlt();
}

void TMannschaft::vorwahlVerbinden()
{
    // Signals also fire when the program sets a box, so the handlers go through geaendert, which
    // ignores them while m_fuellen is set.
    for (QCheckBox *c : {CBWurfzeit, CBUebertritt, CBDurchl, CBWurffehler, CBAutomBahnw, CBPunktespiel, CBSatzanzeige,
                         CBPunkteanzeige})
        connect(c, &QCheckBox::toggled, this, [this] { geaendert(); });
    // Connected without the m_fuellen check: the seconds field has to follow the box when a team
    // is loaded as well.
    connect(CBAutomBahnw, &QCheckBox::toggled, EAutomBahnw, &QWidget::setEnabled);
    // Listens to the text rather than the index, so that typing into an editable list also counts
    // as a change.
    for (QComboBox *c : {CProbe, CBahnwahl, CFormulargruppe})
        connect(c, &QComboBox::currentTextChanged, this, [this] { geaendert(); });
    for (QLineEdit *e : {EAutomBahnw, EFax, EEmail, EEmailListe})
        connect(e, &QLineEdit::textChanged, this, [this] { geaendert(); });
    connect(ESpielleiter, &QLineEdit::textChanged, this, [this] {
        LMannschaftBez->setText(EMannschaft->text());
        geaendert();
    });
    // a mail address replaces the mailing list
    connect(EEmail, &QLineEdit::editingFinished, EEmailListe, &QLineEdit::clear);
    connect(CWurf, &QComboBox::currentTextChanged, this, [this] {
        // While a team is being filled in, the filling method calls wurfGewaehlt itself at the
        // right moment; a second run from here would reset the lanes.
        if (m_fuellen)
            return;
        wurfGewaehlt();
        geaendert();
    });
    for (QComboBox *c : {CSpieler, CBahnen})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // wurfGewaehlt empties and refills the lanes, which would fire this several times. It
            // sets m_fuellen meanwhile and updates the lane choice once itself.
            if (m_fuellen)
                return;
            BahnwahlAktualisieren();
            geaendert();
        });
    connect(MemoText, &QPlainTextEdit::textChanged, this, [this] { memoGeaendert(); });

    connect(EWurf, &QToolButton::clicked, this, [this] {
        TWurfvorwahl d(this);
        // The dialog works on the CWurf list; its result reaches this window through the list's
        // own change signal.
        d.Binden(CWurf, nullptr);
        ModalZeigen(&d);
    });
    connect(EProbe, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Probe"), CProbe); });
    connect(EFormulargruppe, &QToolButton::clicked, this,
            [this] { auswahllisteZeigen(QStringLiteral("Formulargruppe"), CFormulargruppe); });
    connect(BtnFax, &QToolButton::clicked, this, [this] {
        FaxAdresseAnlegen(window());
        // The fax window is used through a shared pointer, so the two other targets are set to
        // null; otherwise one left from an earlier use could receive the address. All of this
        // precedes FormActivate.
        FaxAdresse->Zielfeld = EFax;
        FaxAdresse->AdressEdit = nullptr;
        FaxAdresse->Zielliste = nullptr;
        FaxAdresse->UebernehmenZeigen(true);
        FaxAdresse->FormActivate();
        ModalZeigen(FaxAdresse);
    });
    connect(BtnSpielleiter, &QToolButton::clicked, this, [this] {
        TSpielleiter d(this);
        d.AlsDropDownZeigen(ESpielleiter);
    });
    // "Anzeige": the three display kinds, each only while it is switched on
    auto *anzeigen = new QMenu(BtnAnzeigen);
    MGrossanzeige = anzeigen->addAction(QStringLiteral("Großanzeige"));
    MMonitoranzeige = anzeigen->addAction(QStringLiteral("Monitoranzeige"));
    MInfoanzeige = anzeigen->addAction(QStringLiteral("Infoanzeige"));
    BtnAnzeigen->setMenu(anzeigen);
    // Read afresh at each opening, because the displays can be switched on or off while the window
    // is open.
    connect(anzeigen, &QMenu::aboutToShow, this, [this] {
        MGrossanzeige->setEnabled(GrossAnzeige);
        MMonitoranzeige->setEnabled(MonitorAnzeige);
        MInfoanzeige->setEnabled(InfoAnzeige);
    });
    connect(MGrossanzeige, &QAction::triggered, this, [this] { AnzeigeKonfigurieren(TAnzeigewahl::Gross); });
    connect(MMonitoranzeige, &QAction::triggered, this, [this] { AnzeigeKonfigurieren(TAnzeigewahl::Monitor); });
    connect(MInfoanzeige, &QAction::triggered, this, [this] { AnzeigeKonfigurieren(TAnzeigewahl::Info); });
    // the league link edits this team's upload line while the window is open
    connect(BtnLigaweb, &QPushButton::clicked, this, [] {
        // False means that the command could not be carried out, and the user then gets the
        // notice.
        if (!BefehlAusfuehren(QString::fromLatin1(Befehl::MLigaweb)))
            NichtVerfuegbar(QStringLiteral("Die Ligaweb-Anbindung"));
    });
    // an address taken over replaces the list; a list taken over is the recipient
    connect(BtnEmail, &QToolButton::clicked, this, [this] {
        // The list is cleared only when an address was really taken over; after a cancel both
        // fields stay.
        if (MannschaftMail->AdresseWaehlen(EEmail))
            EEmailListe->clear();
    });
    connect(BtnEmailListe, &QToolButton::clicked, this, [this] {
        const QString liste = MannschaftMail->ListeWaehlen(EEmailListe);
        // An empty result leaves the recipient alone. Setting the text from code does not emit
        // editingFinished, so the connection that clears the mailing list after typing does not
        // fire here.
        if (!liste.isEmpty())
            EEmail->setText(liste);
    });
    // the web options edit this team's web lines while the window is active
    connect(BtnWebsite, &QPushButton::clicked, this, [] {
        if (!BefehlAusfuehren(QString::fromLatin1(Befehl::MWeboptionen)))
            NichtVerfuegbar(QStringLiteral("Die Website-Einstellung"));
    });
    // entering these binds the data list to the teams
    for (QWidget *w : std::initializer_list<QWidget *>{CWurf, EWurf, CSpieler, CBahnen, CProbe, EProbe, CBahnwahl,
                                                       CBWurfzeit, CBUebertritt, CBDurchl, CBWurffehler, CBAutomBahnw,
                                                       CBPunktespiel, CBSatzanzeige, CFormulargruppe, EFormulargruppe,
                                                       EFax, EEmail, EEmailListe, ESpielleiter})
        w->installEventFilter(this);
}

void TMannschaft::AnzeigeKonfigurieren(TAnzeigewahl art, int seite)
{
    // The display dialogs work directly on the settings held in m_einstellungen, since these have
    // no fields in this window; vorwahlSchreiben does not touch them. The page number is handed
    // through unchanged.
    TWettkDef &w = *m_einstellungen;
    bool ok = false;
    if (art == TAnzeigewahl::Gross)
        ok = GrossanzeigeMannschaftZeigen(window(), w.Grossanzeige, seite);
    else if (art == TAnzeigewahl::Monitor)
        ok = MonitoranzeigeMannschaftZeigen(window(), w.Monitoranzeige, seite);
    else
        ok = InfoanzeigeMannschaftZeigen(window(), w.Infoanzeige, seite);
    // Only a confirmed dialog marks the team as changed.
    if (ok)
        Geaendert = true;
}

void TMannschaft::auswahllisteZeigen(const QString &art, QComboBox *ziel)
{
    WerteAuswahlZeigen(art, ziel);   // says itself when the pick lists are missing
}

void TMannschaft::geaendert()
{
    // Signals caused by filling the fields are not edits by the user; without this check, merely
    // showing a team would mark it as changed.
    if (!m_fuellen)
        Geaendert = true;
}

void TMannschaft::wurfGewaehlt()
{
    // The old value is restored instead of setting false, because vorwahlZeigen calls this in the
    // middle of its own filling; a plain false would let its remaining steps count as edits.
    const bool vorher = m_fuellen;
    m_fuellen = true;
    QStringList bahnen;
    // The lanes on offer depend on the throw preset, so the list is rebuilt and any lane selected
    // before is lost. Callers that want a certain lane select it afterwards.
    BahnlisteLaden(CWurf->currentText(), bahnen);
    CBahnen->clear();
    CBahnen->addItems(bahnen);
    eintragWaehlen(CBahnen, BahnwahlLesen(CWurf->currentText()));
    // When the preset names no lane, or one that is not in the list, the first entry is taken. An
    // empty list stays without a selection.
    if (CBahnen->currentIndex() < 0 && CBahnen->count() > 0)
        CBahnen->setCurrentIndex(0);
    // Called directly because the lane signal is ignored while m_fuellen is set.
    BahnwahlAktualisieren();
    m_fuellen = vorher;
}

void TMannschaft::BahnwahlAktualisieren()
{
    const bool vorher = m_fuellen;
    m_fuellen = true;
    // The former choice goes in every case, so a caller restoring a stored one must do that after
    // this call.
    CBahnwahl->clear();
    CBahnwahl->setEnabled(false);
    int von = 0, bis = 0;
    // Index 1 stands for five players, and the range has to span exactly four lanes: 1 to 4 gives
    // 4 - 1 + 1 = 4 and offers the choice, 1 to 6 gives 6 and leaves the list empty and disabled.
    // An unreadable range does the same.
    if (CSpieler->currentIndex() == 1 && BahnbereichLesen(CBahnen->currentText(), von, bis) && bis - von + 1 == 4) {
        // The order of these texts is part of the stored data, because Bahnwahl holds the index 0
        // to 3.
        for (const char *t : {"2 Bahnen links bei Spielbeginn", "2 Bahnen rechts bei Spielbeginn",
                              "2 Bahnen links bei Spielende", "2 Bahnen rechts bei Spielende"})
            CBahnwahl->addItem(TextNachGruppe(kLaufzeit, QString::fromUtf8(t)));
        CBahnwahl->setEnabled(true);
    }
    m_fuellen = vorher;
}

void TMannschaft::memoGeaendert()
{
    if (MemoText->document()->blockCount() > 2) {
        // the third line goes; a paste of more lines shortens again with the next change
        QStringList zeilen = MemoText->toPlainText().split(QLatin1Char('\n'));
        // Index 2 is the third line. Four lines a, b, c, d become a, b, d and then a, b, so the
        // first two survive.
        zeilen.removeAt(2);
        // Setting the text fires textChanged and so enters this method again, until two lines are
        // left. That inner call reports the change, which is why this one returns without doing
        // so.
        MemoText->setPlainText(zeilen.join(QLatin1Char('\n')));
        return;
    }
    geaendert();
}

// Does not set m_fuellen, so with the signals connected a caller must set it if the clearing is
// not to count as an edit.
void TMannschaft::vorwahlLeeren()
{
    for (QLineEdit *e : {EAutomBahnw, ESpielleiter, EFax, EEmail, EEmailListe})
        e->clear();
    MemoText->clear();
    for (QComboBox *c : {CWurf, CSpieler, CBahnen, CProbe, CBahnwahl, CFormulargruppe}) {
        c->setCurrentIndex(-1);
        // In an editable list, typed text may belong to no entry, so it is emptied separately.
        if (c->isEditable())
            c->setEditText(QString());
    }
    for (QCheckBox *c : {CBWurfzeit, CBUebertritt, CBDurchl, CBWurffehler, CBAutomBahnw, CBPunktespiel, CBPunkteanzeige,
                         CBSatzanzeige})
        c->setChecked(false);
}

// Fills the fields for a new team from the global presets, and writes the web and display
// defaults, which have no fields here, straight into m_einstellungen. Like vorwahlLeeren it leaves
// m_fuellen to the caller.
void TMannschaft::vorwahlVorgaben()
{
    TWettkDef &w = *m_einstellungen;
    eintragWaehlen(CWurf, VorwWurf);
    // The signal of CWurf does not do this while m_fuellen is set, nor when the preset was already
    // selected, so the lanes are loaded explicitly.
    wurfGewaehlt();
    // Index 2 is six players, which leaves the lane choice empty after the update.
    CSpieler->setCurrentIndex(2);
    BahnwahlAktualisieren();
    feldbau::Setzen(CProbe, VorwProbe);
    for (QCheckBox *c : {CBWurfzeit, CBUebertritt, CBDurchl})
        c->setChecked(true);
    // Two texts, two lines: the memo keeps no more than that.
    MemoText->setPlainText(Drucktext1 + QLatin1Char('\n') + Drucktext2);
    CBPunktespiel->setChecked(Punktespiel);
    CBWurffehler->setChecked(WurffehlerBahnw);
    CBAutomBahnw->setChecked(AutomBahnw);
    EAutomBahnw->setText(QString::number(TimeoutBahnw));
    CBPunkteanzeige->setChecked(Punkteanzeige);
    CBSatzanzeige->setChecked(Satzanzeige);
    EFax->setText(::FaxAn);
    EEmail->setText(VorwEmailAn);
    EEmailListe->clear();

    // web lines 21-39 and 43-45; the game page lines 40-42 keep what the team before held
    WebVorgabenSetzen(w);
    // display lines 46-53
    w.Grossanzeige.Werbetext = Grossanzeigevorgabe.Werbetext;
    w.Grossanzeige.Werbung = Grossanzeigevorgabe.Werbung;
    w.Grossanzeige.Art = Grossanzeigevorgabe.Art;
    // The monitor's text and switch come from their own globals instead of a preset record, and
    // the switch is turned into 1 or 0.
    w.Monitoranzeige.Werbetext = ::Werbung;
    w.Monitoranzeige.Werbung = MonitorWerbungOn ? 1 : 0;
    w.Infoanzeige.Werbetext = Infoanzeigevorgabe.Werbetext;
    w.Infoanzeige.Werbung = Infoanzeigevorgabe.Werbung;
    w.Infoanzeige.Art = Infoanzeigevorgabe.Art;
    // The record holds the referee's key and the field shows the name, so both have to be cleared.
    SpielleiterLoeschen(w.Spielleiter);
    ESpielleiter->clear();
}

// Shows stored settings in the fields. The order is binding: the throw preset determines the
// lanes, and players and lanes together determine the lane choice, so each is set before what
// depends on it.
void TMannschaft::vorwahlZeigen(const TWettkDef &w)
{
    const bool vorher = m_fuellen;
    m_fuellen = true;
    MemoText->setPlainText(w.Text1.text() + QLatin1Char('\n') + w.Text2.text());
    eintragWaehlen(CWurf, w.Wurfvorwahl);
    wurfGewaehlt();
    // Player counts outside 4 to 6 are shown as six: 5 gives index 1, while 0 becomes 6 and gives
    // index 2.
    const int spieler = w.SpielerJeMannschaft >= 4 && w.SpielerJeMannschaft <= 6 ? w.SpielerJeMannschaft : 6;
    CSpieler->setCurrentIndex(spieler - 4);
    feldbau::Setzen(CProbe, w.Probe);
    // Replaces the lane that wurfGewaehlt preselected. A stored lane that the preset does not
    // offer leaves the list without a selection.
    eintragWaehlen(CBahnen, w.Bahnen);
    BahnwahlAktualisieren();
    // The stored index counts only if the list just built has it. With an empty list even 0
    // becomes -1.
    CBahnwahl->setCurrentIndex(w.Bahnwahl >= 0 && w.Bahnwahl < CBahnwahl->count() ? w.Bahnwahl : -1);
    haken(CBWurfzeit, w.MitWurfzeit);
    haken(CBUebertritt, w.Uebertragung);
    haken(CBDurchl, w.Durchlauf);
    haken(CBPunktespiel, w.Satzpunkte);
    haken(CBWurffehler, w.WurffehlerBahnw);
    haken(CBAutomBahnw, w.AutomBahnw);
    EAutomBahnw->setText(QString::number(w.TimeoutBahnw));
    haken(CBPunkteanzeige, w.Punkteanzeige);
    haken(CBSatzanzeige, w.Satzergebnis);
    eintragWaehlen(CFormulargruppe, w.Formulargruppe);
    EFax->setText(w.FaxAn);
    EEmail->setText(w.EmailAn);
    EEmailListe->setText(w.EmailListe);
    // The settings hold only the referee's key, so the name is read from the database; without a
    // database or a key the field stays empty.
    ESpielleiter->setText(m_db && !w.Spielleiter.Kurzname.isEmpty()
                              ? SpielleiterLesen(*m_db, w.Spielleiter.Kurzname, nullptr)
                              : QString());
    m_fuellen = vorher;
}

// Counterpart of vorwahlZeigen: collects the fields into the given settings without changing the
// window. The referee is not written here, because the field shows only a name; SpielleiterSetzen
// stores the key.
void TMannschaft::vorwahlSchreiben(TWettkDef &w) const
{
    const QStringList memo = MemoText->toPlainText().split(QLatin1Char('\n'));
    // value gives an empty string for a line that is not there, so a memo of one line clears the
    // second text.
    w.Text1.setText(memo.value(0));
    w.Text2.setText(memo.value(1));
    w.Wurfvorwahl = CWurf->currentIndex() >= 0 ? CWurf->currentText() : QString();
    // The reverse of the index in vorwahlZeigen: index 1 gives 5. No selection is stored as 6, the
    // same fallback as there.
    w.SpielerJeMannschaft = CSpieler->currentIndex() >= 0 ? CSpieler->currentIndex() + 4 : 6;
    w.Probe = CProbe->currentText();
    w.Bahnen = CBahnen->currentIndex() >= 0 ? CBahnen->currentText() : QString();
    // No choice is stored as 0, the same as the first entry; when shown again it becomes no
    // selection as long as the list is empty.
    w.Bahnwahl = std::max(CBahnwahl->currentIndex(), 0);
    w.MitWurfzeit = CBWurfzeit->isChecked();
    w.Uebertragung = CBUebertritt->isChecked();
    w.Durchlauf = CBDurchl->isChecked();
    w.Satzpunkte = CBPunktespiel->isChecked();
    w.WurffehlerBahnw = CBWurffehler->isChecked();
    w.AutomBahnw = CBAutomBahnw->isChecked();
    // An empty field gives 0.
    w.TimeoutBahnw = EAutomBahnw->text().toInt();
    w.Punkteanzeige = CBPunkteanzeige->isChecked();
    w.Satzergebnis = CBSatzanzeige->isChecked();
    w.Formulargruppe = CFormulargruppe->currentText();
    w.FaxAn = EFax->text();
    w.EmailAn = EEmail->text();
    w.EmailListe = EEmailListe->text();
}

bool TMannschaftMailFehlt::AdresseWaehlen(QLineEdit *)
{
    NichtVerfuegbar(QStringLiteral("Das Mailadressbuch"));
    // False makes the caller keep the mailing list as it was.
    return false;
}

QString TMannschaftMailFehlt::ListeWaehlen(QLineEdit *)
{
    NichtVerfuegbar(QStringLiteral("Die Mailingliste"));
    // The empty string makes the caller leave the recipient unchanged.
    return QString();
}
