// The team window: construction, loading and saving, the player positions.
#include "club/mannschaftsfenster.h"

#include "club/feldbau.h"
#include "club/vereine.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/kopffelder.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielallgemein.h"
#include "data/db/datenbank.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/werte.h"
#include "lanes/cards/chipkarte.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kHinweis = QStringLiteral("Hinweis");
// Marks a drag that carries a player position as decimal text. The event filter accepts this
// format on player fields and leaves other drags to the base class.
const QString kPositionMime = QStringLiteral("application/x-varnix-mannschaftsposition");

QString hinweis(const QString &text) { return TextNachGruppe(kHinweis, text); }

// The order is the column number 0 to 3 used by seiteBauen and feldGeaendert. The position is
// appended to form the object name, so column 1 of player 3 is "EVorname3".
const char *const kPositionsfelder[] = {"EName", "EVorname", "EPassnr", "EGebdatum"};

} // namespace

// Builds the page first, since the list of row targets further down takes the edits created there.
// `db` may be null: DatensatzLaden and DatensatzSpeichern then return at once, while the fields
// can still be filled in.
TMannschaft::TMannschaft(TDatenbank *db, QWidget *parent)
    : TKindFensterBasis(faMannschaft, parent), m_db(db), m_einstellungen(std::make_unique<TWettkDef>())
{
    setObjectName(QStringLiteral("Mannschaft"));
    setWindowTitle(QStringLiteral("Mannschaft"));
    KindFensterAnmelden(faMannschaft, this);
    ScrollMannschaft = SeiteHinzufuegen(QStringLiteral("Mannschaften - Mannschaftsdaten"), QStringLiteral("Verwalten"),
                                        QStringLiteral("Mannschaften"), 2);
    ScrollMannschaft->setObjectName(QStringLiteral("ScrollMannschaft"));
    seiteBauen();

    PopupAktuell = new QMenu(this);
    MNeu = PopupAktuell->addAction(QStringLiteral("neue Mannschaft"), this, &TMannschaft::MannschaftNeu);
    // saves the shown team whatever the data list shows (a player taken from it leaves the players there)
    MInDatenbank = PopupAktuell->addAction(QStringLiteral("Mannschaft in Datenbank"), this, [this] { DatensatzSpeichern(); });
    PopupAktuell->addAction(QStringLiteral("Exportieren..."));
    MSpielerkarte = PopupAktuell->addAction(QStringLiteral("Spielerkarte..."), this, &TMannschaft::SpielerkarteZeigen);
    MSpielerkarte->setStatusTip(QStringLiteral("Chipkarte bearbeiten"));
    // The player actions start disabled; statusAktualisieren enables them while a player field has
    // the focus.
    MSpielerkarte->setEnabled(false);
    MSpielerdaten = PopupAktuell->addAction(QStringLiteral("Spielerdaten..."), this, [this] { SpielerdatenZeigen(); });
    MSpielerdaten->setStatusTip(QStringLiteral("zusätzliche Spielerdaten"));
    MSpielerdaten->setEnabled(false);
    MSpielerInDatenbank = PopupAktuell->addAction(QStringLiteral("Spieler in Datenbank"), this, &TMannschaft::SpielerInDatenbank);
    MSpielerInDatenbank->setStatusTip(QStringLiteral("alle Spieler speichern"));
    PopupAktuell->addAction(QStringLiteral("Spielleiter..."));
    MSpielerInDatenbank->setEnabled(false);
    druckmenuesBauen();
    // the player fields' menu: the text commands on the field, then the player's own
    PopupSpieler = new QMenu(this);
    BearbeitenEintraegeAnhaengen(PopupSpieler);
    PopupSpieler->addSeparator();
    const auto eintrag = [this](const char *text, const char *tipp, void (TMannschaft::*f)()) {
        QAction *a = PopupSpieler->addAction(QString::fromUtf8(text), this, f);
        a->setStatusTip(QString::fromUtf8(tipp));
        return a;
    };
    MSpAusschneiden = eintrag("Spieler ausschneiden", "gesamten Spielerdatensatz ausschneiden", &TMannschaft::SpielerAusschneiden);
    MSpKopieren = eintrag("Spieler kopieren", "gesamten Spielerdatensatz kopieren", &TMannschaft::SpielerKopieren);
    MSpEinfuegen = eintrag("Spieler einfügen", "Spielerdatensatz aus der Zwischenablage einfügen", &TMannschaft::SpielerEinfuegen);
    MSpLoeschen = eintrag("Spieler löschen", "Spielerdatensatz löschen", &TMannschaft::SpielerLoeschen);
    MInhaltEinfuegen = eintrag("Spielerdaten einfügen", "Spielerdatensatz überschreiben", &TMannschaft::InhaltEinfuegen);
    MInhaltLoeschen = eintrag("Spielerdaten löschen", "Datensatzinhalt löschen", &TMannschaft::InhaltLoeschen);
    PopupBearbeiten = BearbeitenMenueBauen();

    std::vector<QWidget *> ziele{EKurzname, EMannschaft, EVerband, EMannschaftsf};
    // Positions count from 1 and 0 means none, so the loops over the edit arrays leave slot 0
    // alone.
    for (int p = 1; p <= TMannschaftPositionen::Anzahl; ++p)
        for (QLineEdit *e : {EName[p], EVorname[p], EPassnr[p], EGebdatum[p]})
            ziele.push_back(e);
    ZeilenzielSetzen(ziele);
    FensterAnpassen();

    // m_fuellen keeps the field signals from marking a change, but MannschaftVorgabenSetzen raises
    // Geaendert itself. The flag is therefore cleared afterwards, so that a new window with
    // nothing but defaults does not ask to be saved.
    m_fuellen = true;
    MannschaftVorgabenSetzen();
    m_fuellen = false;
    Geaendert = false;
}

TMannschaft::~TMannschaft()
{
    FensterAbmelden();
}

void TMannschaft::seiteBauen()
{
    auto *inhalt = new QWidget;
    auto *spalte = new QVBoxLayout(inhalt);
    auto *kopf = new QLabel(QStringLiteral("meine Mannschaft"));
    LMannschaftBez = new QLabel;
    LMannschaftBez->setObjectName(QStringLiteral("LMannschaftBez"));
    spalte->addWidget(kopf);
    spalte->addWidget(LMannschaftBez);

    auto *gruppe = new QGroupBox(QStringLiteral("Mannschaft"));
    gruppe->setObjectName(QStringLiteral("GBMannschaft"));
    auto *g = new QGridLayout(gruppe);
    EKurzname = feldbau::Zeile("EKurzname", 30);
    EKurzname->setToolTip(QStringLiteral("eindeutiger Speichername"));
    EMannschaft = feldbau::Zeile("EMannschaft", 50);
    CKlasse = feldbau::Auswahl("CKlasse", 50);
    CKlasse->setToolTip(QStringLiteral("Spielklasse auswählen"));
    CGruppe = feldbau::Auswahl("CGruppe", 20);
    CGruppe->setToolTip(QStringLiteral("Spielergruppe auswählen"));
    EVerein = feldbau::Zeile("EVerein", 30);
    EVerein->setToolTip(QStringLiteral("Vereinsname"));
    EVereinsnr = feldbau::Zeile("EVereinsnr", 10);
    EVereinsnr->setToolTip(QStringLiteral("Vereinsnummer"));
    EMannschaftsf = feldbau::Zeile("EMannschaftsf", 50);
    EMannschaftsf->setToolTip(QStringLiteral("Spielführer eintragen"));
    EVerband = feldbau::Zeile("EVerband", 20);
    EKlasse = feldbau::Knopf("EKlasse", "Klassen bearbeiten");
    EGruppe = feldbau::Knopf("EGruppe", "Gruppen bearbeiten");
    BtnVerein = feldbau::Knopf("BtnVerein", "Vereinsname");
    feldbau::Reihe(g, "Kurzname:", {EKurzname});
    feldbau::Reihe(g, "Mannschaft:", {EMannschaft});
    feldbau::Reihe(g, "Klasse:", {CKlasse, EKlasse});
    feldbau::Reihe(g, "Gruppe:", {CGruppe, EGruppe});
    feldbau::Reihe(g, "Verein:", {EVerein, BtnVerein, EVereinsnr});
    feldbau::Reihe(g, "", {new QLabel(QStringLiteral("Name:")), new QLabel(QStringLiteral("Vorname:")),
                           new QLabel(QStringLiteral("Passnr.:")), new QLabel(QStringLiteral("Gebdatum:"))});
    for (int p = 1; p <= TMannschaftPositionen::Anzahl; ++p) {
        // Position 7 is the first substitute, so the heading row goes in just before it.
        if (p == 7)
            feldbau::Reihe(g, "Ersatz:", {});
        const auto feld = [p](int spalte, int laenge) {
            QLineEdit *e = feldbau::Zeile("", laenge);
            e->setObjectName(QLatin1String(kPositionsfelder[spalte]) + QString::number(p));
            // position() reads this property to tell which player an event belongs to; a field
            // without it would be treated as a team field.
            e->setProperty("position", p);
            return e;
        };
        EName[p] = feld(0, 30);
        EName[p]->setToolTip(QStringLiteral("Spielerdaten"));
        // the name field's drop-down: the player data popup on this position
        Spielerdaten[p] = EName[p]->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        Spielerdaten[p]->setToolTip(QStringLiteral("Spielerdaten"));
        connect(Spielerdaten[p], &QAction::triggered, this, [this, p] {
            PositionWaehlen(p);
            SpielerdatenZeigen(EName[p]);
        });
        EVorname[p] = feld(1, 30);
        EPassnr[p] = feld(2, 10);
        PassnrSuche[p] = EPassnr[p]->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                               QLineEdit::TrailingPosition);
        PassnrSuche[p]->setToolTip(QStringLiteral("Spieler in Datenbank suchen"));
        connect(PassnrSuche[p], &QAction::triggered, this, [this, p] { PassnrSuchen(p); });
        // Dots and leading zeros are optional in the pattern below, so 3.5.98, 03.05.1998 and
        // 030598 all fit. An empty field fits too.
        EGebdatum[p] = feld(3, 10);
        // day 1-31, month 1-12, a year of two or four digits
        EGebdatum[p]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^(0?[1-9]|[12][0-9]|3[01])?\\.?(0?[1-9]|1[0-2])?\\.?([0-9]{2}|[0-9]{4})?$")),
            EGebdatum[p]));
        feldbau::Reihe(g, QByteArray::number(p).constData(), {EName[p], EVorname[p], EPassnr[p], EGebdatum[p]});
        // The order must agree with the table in feldGeaendert, because the index `s` is all that
        // the text signal passes on to say which value has changed.
        const std::array<QLineEdit *, 4> felder{EName[p], EVorname[p], EPassnr[p], EGebdatum[p]};
        for (int s = 0; s < 4; ++s) {
            QLineEdit *e = felder[s];
            // Keys, drags, drops and focus changes of the player fields are handled in
            // eventFilter, not in the edits.
            e->installEventFilter(this);
            e->setAcceptDrops(true);
            e->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(e, &QWidget::customContextMenuRequested, this, [this, p, e](const QPoint &pos) {
                PositionWaehlen(p);
                statusAktualisieren();
                PopupSpieler->popup(e->mapToGlobal(pos));
            });
            connect(e, &QLineEdit::textChanged, this, [this, p, s](const QString &t) { feldGeaendert(p, s, t); });
        }
    }
    spalte->addWidget(gruppe);
    vorwahlBauen(spalte);
    spalte->addStretch();
    ScrollMannschaft->setWidget(inhalt);
    ScrollMannschaft->setWidgetResizable(true);

    for (QLineEdit *e : {EKurzname, EMannschaft, EVerband, EMannschaftsf})
        connect(e, &QLineEdit::textChanged, this, [this] {
            // The caption at the top follows the name even while a record is being filled in;
            // m_fuellen holds back the change mark alone.
            LMannschaftBez->setText(EMannschaft->text());
            if (!m_fuellen)
                Geaendert = true;
        });
    for (QLineEdit *e : {EVerein, EVereinsnr})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!m_fuellen)
                Geaendert = true;
        });
    for (QComboBox *c : {CKlasse, CGruppe}) {
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (!m_fuellen)
                Geaendert = true;
        });
        c->installEventFilter(this);
    }
    for (QLineEdit *e : {EKurzname, EMannschaft, EVerein, EVerband, EMannschaftsf})
        e->installEventFilter(this);
    // The boxes are already connected, so filling them may raise Geaendert; the constructor clears
    // it at its end.
    if (Werte) {
        Werte->ComboBoxFuellen(QStringLiteral("Klasse"), CKlasse);
        Werte->ComboBoxFuellen(QStringLiteral("Gruppe"), CGruppe);
    }
    connect(EKlasse, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Klasse"), CKlasse); });
    connect(EGruppe, &QToolButton::clicked, this, [this] { auswahllisteZeigen(QStringLiteral("Gruppe"), CGruppe); });
    connect(BtnVerein, &QToolButton::clicked, this, [this] {
        // The club list is one shared window. It has to exist before the next lines use it, and
        // its targets are set anew on each click, with Zielliste emptied so that a list from
        // another use is not filled.
        VereineAnlegen(window());
        Vereine->DatenbankSetzen(m_db);
        Vereine->Zielfeld = EVerein;
        Vereine->NummerEdit = EVereinsnr;
        Vereine->Zielliste = nullptr;
        Vereine->UebernehmenZeigen(true);
        Vereine->FormActivate();
        ModalZeigen(Vereine);
    });
    vorwahlVerbinden();
}

void TMannschaft::AnsichtZeigen(int seite)
{
    TKindFensterBasis::AnsichtZeigen(seite);
    DatenlisteZeigen(MannschaftListe());
}

void TMannschaft::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbDatensatzLaden: DatensatzLaden(); break;
    case cbDatensatzEntfernt:
        // The players of a removed team are deleted by its short name. A database error is
        // reported and does not stop the rest: if the team was the one on screen, the form starts
        // anew, which may first ask about unsaved changes.
        if (m_db && Datenliste->Tabelle() == QLatin1String("MANNSCHAFT")) {
            const QString kurz = Datenliste->Gewaehlt().value(QStringLiteral("KURZNAME")).toString();
            try {
                clubmannschaft::MannschSpielerLoeschen(*m_db, kurz);
            } catch (const TDatenbankFehler &e) {
                HinweisZeigen(e.Text());
            }
            if (kurz == GeladenerKurzname)
                MannschaftNeu();
        }
        break;
    // What gets saved depends on the table in the data list: with the teams it is the whole team,
    // with the addresses the players, and with another table nothing happens.
    case cbDatensatzSpeichern:
        if (Datenliste->Tabelle() == QLatin1String("MANNSCHAFT"))
            DatensatzSpeichern();
        else if (Datenliste->Tabelle() == QLatin1String("ADRESSEN"))
            SpielerInAdressenSpeichern();
        break;
    case cbNeuerDatensatz:
        MannschaftNeu();
        Geaendert = false;
        break;
    default: TKindFensterBasis::ChildBefehl(code, parameter); break;
    }
}

// Clearing the fields fires their change signals, so MannschaftNeu calls this with m_fuellen set.
void TMannschaft::MannschaftsfelderLeeren()
{
    for (QLineEdit *e : {EKurzname, EMannschaft, EVerein, EVereinsnr, EMannschaftsf, EVerband})
        e->clear();
    for (QComboBox *c : {CKlasse, CGruppe}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    vorwahlLeeren();
}

bool TMannschaft::MannschaftPruefen()
{
    const QString fehlt = clubmannschaft::PruefHinweis(zeileAusFeldern());
    if (fehlt.isEmpty())
        return true;
    HinweisZeigen(hinweis(fehlt));
    return false;
}

void TMannschaft::MannschaftVorgabenSetzen()
{
    EVerband->setText(AktClub.Verband);
    feldbau::Setzen(CKlasse, VorwKlasse);
    feldbau::Setzen(CGruppe, VorwGruppe);
    vorwahlVorgaben();
    Geaendert = true;
}

void TMannschaft::MannschaftNeu()
{
    if (Geaendert) {
        const int a = MeldungZeigen(hinweis(QStringLiteral("Änderungen speichern ?")));
        // An answer other than yes or no leaves the team on screen as it is.
        if (a != mrJa && a != mrNein)
            return;
        if (a == mrJa)
            DatensatzSpeichern();
        Geaendert = false;
    }
    // While this is set, emptied fields neither write into Spieler nor mark a change. It spans all
    // the steps up to the defaults, which works because SpielerZeigen restores the flag instead of
    // clearing it.
    m_fuellen = true;
    MannschaftsfelderLeeren();
    Spieler.AlleLoeschen();
    alleSpielerZeigen();
    MannschaftVorgabenSetzen();
    m_fuellen = false;
    // The form no longer stands for a stored team, so removing the team shown before does not
    // reset it again.
    GeladenerKurzname.clear();
    Geaendert = true;
}

TMannschaftZeile TMannschaft::zeileAusFeldern() const
{
    TMannschaftZeile m;
    m.Kurzname = EKurzname->text();
    m.Name = EMannschaft->text();
    m.Mfuehrer = EMannschaftsf->text();
    m.Verband = EVerband->text();
    m.Gruppe = CGruppe->currentText();
    m.Klasse = CKlasse->currentText();
    m.Verein = EVerein->text();
    m.Vereinsnr = EVereinsnr->text();
    m.Allgemein = zeilenliste::Verbinden(AllgemeinListe());
    return m;
}

// Starts from a copy of the settings loaded with the team and overwrites what the page's
// preselection covers. Settings the page does not show thus survive loading and saving, and
// m_einstellungen itself is not altered.
QStringList TMannschaft::AllgemeinListe() const
{
    auto w = std::make_unique<TWettkDef>(*m_einstellungen);
    vorwahlSchreiben(*w);
    return MannschaftAllgemeinSchreiben(*w);
}

// Clears m_fuellen at the end instead of restoring it, so it must not be called from within
// another filling section.
void TMannschaft::felderSetzen(const TMannschaftZeile &m)
{
    m_fuellen = true;
    EKurzname->setText(m.Kurzname);
    EMannschaft->setText(m.Name);
    EMannschaftsf->setText(m.Mfuehrer);
    EVerband->setText(m.Verband);
    CGruppe->setEditText(m.Gruppe);
    CKlasse->setEditText(m.Klasse);
    feldbau::Setzen(CGruppe, m.Gruppe);
    feldbau::Setzen(CKlasse, m.Klasse);
    EVerein->setText(m.Verein);
    EVereinsnr->setText(m.Vereinsnr);
    m_fuellen = false;
}

// Returns true only when the team and its players were handed to the database without an error.
// With no database, a failed check, a refused overwrite or a database error it returns false, and
// Geaendert and GeladenerKurzname keep their values.
bool TMannschaft::DatensatzSpeichern()
{
    if (!m_db || !MannschaftPruefen())
        return false;
    const TMannschaftZeile m = zeileAusFeldern();
    try {
        // Asked for every short name that is already stored, also when the team on screen was
        // loaded under it. Any answer but yes ends the save.
        if (clubmannschaft::MannschaftVorhanden(*m_db, m.Kurzname)
            && FrageJaNein(m.Kurzname + QLatin1Char(' ') + hinweis(QStringLiteral("ist schon vorhanden !")),
                           hinweis(QStringLiteral("Überschreiben ?"))) != mrJa)
            return false;
        if (Werte)
            Werte->WertHinzufuegen(QStringLiteral("Mannschaft"), m.Name);
        clubmannschaft::MannschaftSpeichern(*m_db, m, Spieler);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis(QStringLiteral("Die Mannschaft konnte nicht gespeichert werden.")), e.Text());
        return false;
    }
    Datenliste->Aktualisieren();
    GeladenerKurzname = m.Kurzname;
    Geaendert = false;
    return true;
}

void TMannschaft::DatensatzLaden()
{
    if (!m_db)
        return;
    const QString tabelle = Datenliste->Tabelle();
    // The row is copied before the question about unsaved changes. Saving refreshes the data list,
    // after which another row may be selected, and the team the user picked has to be the one
    // loaded.
    const QSqlRecord r = Datenliste->Gewaehlt();
    if (tabelle == QLatin1String("MANNSCHAFT")) {
        if (Geaendert && FrageJaNein(hinweis(QStringLiteral("geänderte Daten speichern ?"))) == mrJa)
            DatensatzSpeichern();
        const TMannschaftZeile m = clubmannschaft::ZeileLesen(r);
        auto einstellungen = std::make_unique<TWettkDef>();
        QStringList zeilen = zeilenliste::Teilen(m.Allgemein);
        // The fourth line is the player count. "7", an empty line or "abc" becomes "6", while " 5
        // " passes because blanks are trimmed for the check. A list of three lines or fewer goes
        // on unchanged.
        if (zeilen.size() > 3) {
            bool zahl = false;
            const int spieler = zeilen[3].trimmed().toInt(&zahl);
            if (!zahl || spieler < 4 || spieler > 6)
                zeilen[3] = QStringLiteral("6");   // no player count of 4-6: six players
        }
        // The settings are read into a fresh object before any field is touched. If a line cannot
        // be understood, the form, its players and m_einstellungen all stay as they were.
        try {
            MannschaftAllgemeinLesen(*einstellungen, zeilen);
        } catch (const std::exception &) {
            HinweisZeigen(hinweis(QStringLiteral("Die Einstellungen der Mannschaft sind fehlerhaft.")));
            return;
        }
        felderSetzen(m);
        m_einstellungen = std::move(einstellungen);
        vorwahlZeigen(*m_einstellungen);
        GeladenerKurzname = m.Kurzname;
        try {
            clubmannschaft::MannschSpielerLaden(*m_db, m.Kurzname, Spieler);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(e.Text());
        }
        // Runs after a failed read as well, so that the fields show what Spieler really holds.
        alleSpielerZeigen();
        // Cleared last, because the steps above may have raised it through the field signals.
        Geaendert = false;
    } else if (tabelle == QLatin1String("ADRESSEN") && TMannschaftPositionen::Gueltig(AktSpielerPos)) {
        // An address row goes straight into the record of the chosen position. SpielerZeigen then
        // fills the fields with the signals held back, so the change has to be marked by hand.
        // Without a chosen position the row is ignored.
        clubmannschaft::SpielerAusAdresseLesen(r, Spieler.Spieler(AktSpielerPos));
        SpielerZeigen(AktSpielerPos);
        Geaendert = true;
    }
}

void TMannschaft::SpielerZeigen(int p)
{
    if (!TMannschaftPositionen::Gueltig(p))
        return;
    // The old value is restored because MannschaftNeu calls this inside its own filling section.
    // Setting false here would let the defaults that follow count as typed input.
    const bool vorher = m_fuellen;
    m_fuellen = true;
    const TSpielerDef &s = Spieler.Spieler(p);
    EName[p]->setText(s.Name);
    EVorname[p]->setText(s.Vorname);
    EPassnr[p]->setText(s.Passnr);
    EGebdatum[p]->setText(s.Gebdatum);
    m_fuellen = vorher;
}

void TMannschaft::alleSpielerZeigen()
{
    for (int p = 1; p <= TMannschaftPositionen::Anzahl; ++p)
        SpielerZeigen(p);
}

// Typed text goes into Spieler at once, so saving does not have to collect the player fields.
// Column 2 of position 4, for example, sets the Passnr of player 4. Both indexes come from the
// connections in seiteBauen and are not checked here.
void TMannschaft::feldGeaendert(int p, int spalte, const QString &text)
{
    if (m_fuellen)
        return;
    TSpielerDef &s = Spieler.Spieler(p);
    QString *ziel[] = {&s.Name, &s.Vorname, &s.Passnr, &s.Gebdatum};
    *ziel[spalte] = text;
    Geaendert = true;
}

void TMannschaft::statusAktualisieren()
{
    for (QAction *a : {MSpielerInDatenbank, MSpielerdaten})
        if (a)
            a->setEnabled(m_spielerFokus);
    // The card action needs ChipkarteOk in addition to the focus in a player field.
    if (MSpielerkarte)
        MSpielerkarte->setEnabled(m_spielerFokus && ChipkarteOk);
    if (IKindRahmen *r = KindRahmen())
        r->HauptfensterAktualisieren();
}

void TMannschaft::PositionWaehlen(int p)
{
    // A position out of range becomes 0, meaning none, and an address row loaded after that is not
    // taken over.
    AktSpielerPos = TMannschaftPositionen::Gueltig(p) ? p : 0;
}

// --- events

int TMannschaft::position(QObject *o) const
{
    // Objects without the property give 0, so `p > 0` in the event code means a player field.
    const QVariant p = o ? o->property("position") : QVariant();
    return p.isValid() ? p.toInt() : 0;
}

void TMannschaft::ZeileFallengelassen(QWidget *ziel)
{
    if (ziel == EMannschaftsf) {
        // the captain from a player address; rows of other tables have no names to take
        if (Datenliste->Tabelle() == QLatin1String("ADRESSEN")) {
            const QSqlRecord r = Datenliste->Gewaehlt();
            EMannschaftsf->setText(r.value(QStringLiteral("VORNAME")).toString() + QLatin1Char(' ')
                                   + r.value(QStringLiteral("NAME")).toString());
        }
        return;
    }
    // The position under the drop is chosen before loading, since DatensatzLaden puts an address
    // row into AktSpielerPos. On a team field the earlier position stays in force; a team row
    // loads the whole team wherever it is dropped.
    if (const int p = position(ziel); p > 0)
        PositionWaehlen(p);
    DatensatzLaden();
}

void TMannschaft::zieheStarten(int p)
{
    auto *drag = new QDrag(this);
    auto *daten = new QMimeData;
    daten->setData(kPositionMime, QByteArray::number(p));
    drag->setMimeData(daten);
    m_ziehQuelle = p;
    // exec returns when the drag is over, so a drop on another player field is handled inside this
    // call. m_ziehQuelle therefore names the source during the drag and is 0 at any other time.
    drag->exec(Qt::MoveAction);
    m_ziehQuelle = 0;
}

// Serves the player fields, the team fields and the two boxes. Returning true ends the event here;
// the cases that leave the switch go on to the base class, so a mouse press still places the
// cursor in the edit.
bool TMannschaft::eventFilter(QObject *o, QEvent *e)
{
    const int p = position(o);
    switch (e->type()) {
    case QEvent::KeyPress:
        // the team and player fields: a key marks a change; Return moves on, with Shift back
        if (p > 0 || o == EKurzname || o == EMannschaft || o == EVerband || o == EMannschaftsf || o == ESpielleiter) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter on the number pad carries the keypad modifier, which is masked out so that
                // it acts like Return. Shift alone moves back; Ctrl+Shift is a different
                // combination and moves forward.
                const bool vorwaerts = (k->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier;
                if (IKindRahmen *r = KindRahmen())
                    r->FeldWechseln(vorwaerts);
                else
                    focusNextPrevChild(vorwaerts);
                return true;
            }
            // Arrow keys and bare modifier keys carry no text and do not count as a change.
            if (!k->text().isEmpty())
                Geaendert = true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (p > 0) {
            PositionWaehlen(p);
            // Kept as the starting point from which MouseMove measures the distance of a drag.
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
            if (o == EName[static_cast<size_t>(p)])
                KarteAbfragen(p);
        } else if (o == EKurzname || o == EMannschaft || o == EVerband) {
            // leaving the field with the left button down drags the team onto the data list
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
            m_feldZiehen = static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
        }
        break;
    case QEvent::MouseButtonRelease:
        m_feldZiehen = false;
        break;
    case QEvent::MouseMove:
        if ((o == EKurzname || o == EMannschaft || o == EVerband)
            && KurznameZiehen(static_cast<QLineEdit *>(o), m_druckPunkt, static_cast<QMouseEvent *>(e), m_feldZiehen))
            return true;
        // A player drag starts once the left button is held, the pointer has left the field and
        // the distance is at least 10. From (5, 8) to (2, -3) it is 3 + 11 = 14, and the drag
        // begins. Moves inside the field go on to the edit, so text can still be selected with the
        // mouse.
        if (p > 0 && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)
            && !static_cast<QWidget *>(o)->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())
            && (static_cast<QMouseEvent *>(e)->position().toPoint() - m_druckPunkt).manhattanLength() >= 10) {
            zieheStarten(p);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // The enter and move events both derive from QDropEvent, so one cast serves them. Without
        // accepting them here, the drop of a player would not be delivered to the field.
        if (p > 0 && static_cast<QDropEvent *>(e)->mimeData()->hasFormat(kPositionMime)) {
            static_cast<QDropEvent *>(e)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (p > 0 && static_cast<QDropEvent *>(e)->mimeData()->hasFormat(kPositionMime)) {
            const int von = static_cast<QDropEvent *>(e)->mimeData()->data(kPositionMime).toInt();
            static_cast<QDropEvent *>(e)->acceptProposedAction();
            SpielerFallengelassen(von, p);
            return true;
        }
        break;
    case QEvent::FocusIn:
        // player fields and the captain work on the player addresses, the others on the teams
        if (p > 0 || o == EMannschaftsf)
            DatenlisteZeigen(SpielerListe());
        else if (o != ESpielleiter)
            DatenlisteZeigen(MannschaftListe(), QStringLiteral("KURZNAME"), EKurzname->text());
        // The captain's field shares the address list with the players but not their actions,
        // hence m_spielerFokus is set for p > 0 alone.
        if (p > 0 || o == EMannschaftsf) {
            m_spielerFokus = p > 0;
            statusAktualisieren();
        }
        break;
    case QEvent::FocusOut:
        // a menu opened over the field keeps the mark
        if ((p > 0 || o == EMannschaftsf) && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
            m_spielerFokus = false;
            statusAktualisieren();
        }
        break;
    default: break;
    }
    return TKindFensterBasis::eventFilter(o, e);
}

namespace {

// Looks the team window up on each call instead of keeping a pointer, so the number is simply
// dropped when no such window is open.
class TFensterSpielleiter : public IMannschaftSpielleiter {
public:
    void Setzen(const QString &nummer) override
    {
        if (auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft)))
            f->SpielleiterSetzen(nummer);
    }
};

} // namespace

// Null when no team window is open; callers have to test the result.
TMannschaft *Mannschaftsfenster()
{
    return dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
}

IMannschaftSpielleiter &MannschaftSpielleiterDienst()
{
    // One object, built on the first call and kept until the program ends, so the returned
    // reference may be stored.
    static TFensterSpielleiter dienst;
    return dienst;
}

void MannschaftRegistrieren(TDatenbank *db)
{
    // The factory keeps the bare pointer and hands it to each window it creates, so the database
    // object has to outlive them.
    KindFabrikRegistrieren(faMannschaft, [db] { return static_cast<TKindFenster *>(new TMannschaft(db)); });
    GebauteKindarten() |= faMannschaft;
}
