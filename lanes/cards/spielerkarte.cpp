/*
 * Lets the user view, edit and write back the player data of a chip card in a dialog with three
 * pages. Showing the window stops the card poll, reads the card into Daten and fills the controls;
 * closing it restores the poll. Writing goes the other way: the controls are copied into Daten,
 * each text cut to its card field, and KarteSchreiben puts Daten on the card. Geaendert records
 * edits since the last read or write and decides whether leaving asks to save. The factory
 * registered at the end builds the window and must set its poll switch before the window is shown.
 */
#include "lanes/cards/spielerkarte.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/timermodul.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString hinweis(const QString &t) { return TextNachGruppe(QStringLiteral("Hinweis"), t); }

const QString datumsformat = QStringLiteral("dd.MM.yy");

QLineEdit *feld(int laenge)
{
    auto *e = new QLineEdit;
    e->setMaxLength(laenge);
    return e;
}

QComboBox *auswahl(int laenge)
{
    auto *c = new QComboBox;
    c->setEditable(true);
    c->lineEdit()->setMaxLength(laenge);
    return c;
}

QDateEdit *datum()
{
    // The minimum date stands for "no date": the edit shows a blank there, datumText turns it into
    // an empty text and datumSetzen returns to it for texts that are not a date.
    auto *d = new QDateEdit;
    d->setDisplayFormat(datumsformat);
    d->setCalendarPopup(true);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setMinimumDate(QDate(1900, 1, 1));
    d->setDate(d->minimumDate());
    return d;
}

QString datumText(const QDateEdit *d) { return d->date() == d->minimumDate() ? QString() : d->date().toString(datumsformat); }

void datumSetzen(QDateEdit *d, const QString &t)
{
    // Two-digit years are parsed into the 1900s. Years before 1930 are moved on by a century:
    // "15.03.12" becomes 1912 and then 2012, while "15.03.45" stays 1945.
    QDate x = QDate::fromString(t, datumsformat);
    if (x.isValid() && x.year() < 1930)
        x = x.addYears(100);
    d->setDate(x.isValid() ? x : d->minimumDate());
}

// Adapter that lets the value list window write its choice into a combo box. It borrows the combo
// box and has no drop-down of its own to close.
class TKartenPopupEdit final : public TPopupEdit {
public:
    explicit TKartenPopupEdit(QComboBox *c) : m_c(c) {}
    void TextSetzen(const QString &text) override { m_c->setCurrentText(text); }
    void DropDownSchliessen() override {}

private:
    QComboBox *m_c;
};

} // namespace

TSpielerkarte::TSpielerkarte(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Spielerkarte"));
    BtnZurueck = new QPushButton(QStringLiteral("Zurück"));
    BtnZurueck->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnLesen = new QPushButton(QStringLiteral("Karte lesen"));
    BtnSpeichern = new QPushButton(QStringLiteral("Karte schreiben"));

    TreeView = new QTreeWidget;
    TreeView->setHeaderHidden(true);
    for (const char *k : {"Adressdaten", "Spielerdaten", "Ersatzspiele"})
        TreeView->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(k)}));
    TreeView->setMaximumWidth(160);

    PanelAdressdaten = new QGroupBox(QStringLiteral("Adressdaten"));
    auto *fa = new QFormLayout(PanelAdressdaten);
    fa->addRow(QStringLiteral("Anrede:"), CAnrede = auswahl(20));
    fa->addRow(QStringLiteral("Titel:"), ETitel = feld(20));
    fa->addRow(QStringLiteral("Vorname:"), EVorname = feld(20));
    fa->addRow(QStringLiteral("Name:"), EName = feld(30));
    fa->addRow(QStringLiteral("Straße:"), EStrasse = feld(50));
    auto *plzOrt = new QHBoxLayout;
    plzOrt->addWidget(EPlz = feld(15), 1);
    plzOrt->addWidget(EOrt = feld(30), 3);
    fa->addRow(QStringLiteral("Plz und Ort:"), plzOrt);
    fa->addRow(QStringLiteral("Land:"), ELand = feld(20));

    PanelSpielerdaten = new QGroupBox(QStringLiteral("Spielerdaten"));
    auto *fs = new QFormLayout(PanelSpielerdaten);
    fs->addRow(QStringLiteral("Verein:"), EVerein = feld(50));
    fs->addRow(QStringLiteral("Geburtsdatum:"), EGebdatum = datum());
    fs->addRow(QStringLiteral("Club:"), EClub = feld(50));
    fs->addRow(QStringLiteral("Klasse:"), EKlasse = feld(30));
    fs->addRow(QStringLiteral("Passnr.:"), EPassnr = feld(10));
    auto *gruppe = new QHBoxLayout;
    gruppe->addWidget(CGruppe = auswahl(20), 1);
    gruppe->addWidget(EGruppe = new QPushButton(QStringLiteral("...")));
    EGruppe->setToolTip(QStringLiteral("Spielergruppen festlegen"));
    EGruppe->setFixedWidth(28);
    fs->addRow(QStringLiteral("Gruppe:"), gruppe);
    fs->addRow(QStringLiteral("Sparte:"), CSparte = auswahl(20));
    fs->addRow(QStringLiteral("Beitrag für:"), EBeitrag = feld(5));
    // Optional two digits beginning with 1 to 3, an optional space, then up to two digits: "1205"
    // can be typed, "4205" cannot.
    EBeitrag->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([123][0-9])? ?[0-9]{0,2}")), EBeitrag));

    PanelErsatzspiele = new QGroupBox(QStringLiteral("Ersatzspiele"));
    auto *fe = new QFormLayout(PanelErsatzspiele);
    for (int i = 0; i < 4; ++i) {
        fe->addRow(QStringLiteral("Ersatzspiel:"), EErsatzspiel[static_cast<std::size_t>(i)] = feld(30));
        fe->addRow(QStringLiteral("Datum:"), EDatum[static_cast<std::size_t>(i)] = datum());
    }

    auto *seiten = new QVBoxLayout;
    // The three pages share one column and start hidden; SeiteZeigen brings up one at a time. The
    // stretch below keeps the visible one at the top.
    for (QGroupBox *g : {PanelAdressdaten, PanelSpielerdaten, PanelErsatzspiele}) {
        seiten->addWidget(g);
        g->hide();
    }
    seiten->addStretch();
    auto *mitte = new QHBoxLayout;
    mitte->addWidget(TreeView);
    mitte->addLayout(seiten, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnLesen);
    knoepfe->addWidget(BtnSpeichern);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnZurueck);
    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(mitte, 1);
    haupt->addLayout(knoepfe);

    // the controls' names, as the window's own
    setObjectName(QStringLiteral("Spielerkarte"));
    const std::pair<QWidget *, const char *> namen[] = {
        {BtnZurueck, "BtnZurueck"}, {BtnLesen, "BtnLesen"}, {BtnSpeichern, "BtnSpeichern"}, {TreeView, "TreeView"},
        {CAnrede, "CAnrede"}, {ETitel, "ETitel"}, {EVorname, "EVorname"}, {EName, "EName"}, {EStrasse, "EStrasse"},
        {EPlz, "EPlz"}, {EOrt, "EOrt"}, {ELand, "ELand"}, {EVerein, "EVerein"}, {EGebdatum, "EGebdatum"},
        {EClub, "EClub"}, {EKlasse, "EKlasse"}, {EPassnr, "EPassnr"}, {CGruppe, "CGruppe"}, {EGruppe, "EGruppe"},
        {CSparte, "CSparte"}, {EBeitrag, "EBeitrag"}};
    for (const auto &[w, name] : namen)
        w->setObjectName(QString::fromLatin1(name));
    // The arrays count from 0, but the object names count from 1, like the field names on the
    // card.
    for (int i = 0; i < 4; ++i) {
        EErsatzspiel[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("EErsatzspiel%1").arg(i + 1));
        EDatum[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("EDatum%1").arg(i + 1));
    }

    Popup = new QMenu(this);
    Popup->addAction(QStringLiteral("Hintergrundfarbe..."), this, &TSpielerkarte::PopupColorGroundClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { Popup->popup(mapToGlobal(p)); });

    connect(BtnZurueck, &QPushButton::clicked, this, &TSpielerkarte::BtnZurueckClick);
    connect(BtnLesen, &QPushButton::clicked, this, &TSpielerkarte::BtnLesenClick);
    connect(BtnSpeichern, &QPushButton::clicked, this, &TSpielerkarte::BtnSpeichernClick);
    connect(EGruppe, &QPushButton::clicked, this, &TSpielerkarte::EGruppeInitPopup);
    // The index of a top-level node plus 1 is the page number. An item that is not top-level gives
    // -1 + 1 = 0, which SeiteZeigen ignores.
    connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        SeiteZeigen(TreeView->indexOfTopLevelItem(it) + 1);
    });
    // Every edit of a card field marks the card as changed.
    for (QLineEdit *e : {ETitel, EVorname, EName, EStrasse, EPlz, EOrt, ELand, EVerein, EClub, EKlasse, EPassnr, EBeitrag})
        connect(e, &QLineEdit::textEdited, this, &TSpielerkarte::EChange);
    for (QLineEdit *e : EErsatzspiel)
        connect(e, &QLineEdit::textEdited, this, &TSpielerkarte::EChange);
    // Unlike textEdited above, these signals also fire when the program sets a value. The
    // visibility test keeps filling a hidden window from counting as an edit; in a visible one,
    // the filling code clears Geaendert afterwards.
    for (QComboBox *c : {CAnrede, CGruppe, CSparte})
        connect(c, &QComboBox::editTextChanged, this, [this] { if (isVisible()) EChange(); });
    for (QDateEdit *d : {EGebdatum, EDatum[0], EDatum[1], EDatum[2], EDatum[3]})
        connect(d, &QDateEdit::userDateChanged, this, [this] { if (isVisible()) EChange(); });
}

void TSpielerkarte::FormCreate()
{
    // Runs once after the constructor, since scaling and translation work on the finished
    // controls.
    HintergrundSetzen(this, ColorSpielerkarte);
    const int zoom = UiUmgebung().DialogSize;
    if (zoom > 100) {
        // The small "..." button has a fixed width, which is noted before the scaling and set
        // again after it so that the button does not grow with the zoom.
        const int breite = EGruppe->width();
        FensterSkalieren(this, zoom);
        EGruppe->setFixedWidth(breite);
    }
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TSpielerkarte::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TSpielerkarte::FormActivate()
{
    BtnZurueck->setFocus();
    // The poll is stopped before the card is read: both use the same reader and the same
    // Kartenpuffer, and a poll between would replace the card image.
    if (KartenabfrageSetzen)
        KartenabfrageSetzen(false);
    // Opening the window without a readable card is no error: the controls keep their content and
    // no prompt to insert one appears.
    if (KarteLesen(Daten) == EKartenergebnis::Ok)
        KartendatenAnzeigen();
    // Has to follow the filling, because setting combo boxes and dates in the visible window marks
    // the card as changed.
    Geaendert = false;
    SeiteZeigen(1);
}

void TSpielerkarte::closeEvent(QCloseEvent *e)
{
    FormClose();
    QDialog::closeEvent(e);
}

void TSpielerkarte::FormClose()
{
    // Passes KartenleserAktiv rather than true, so a poll that is not meant to run is not started
    // by closing this window.
    if (KartenabfrageSetzen)
        KartenabfrageSetzen(KartenleserAktiv);
}

void TSpielerkarte::mousePressEvent(QMouseEvent *e)
{
    KlickSpielen();
    QDialog::mousePressEvent(e);
}

void TSpielerkarte::SeiteZeigen(int seite)
{
    if (seite < 1 || seite > 3)
        return;
    QGroupBox *panels[] = {PanelAdressdaten, PanelSpielerdaten, PanelErsatzspiele};
    static const char *const knoten[] = {"Adressdaten", "Spielerdaten", "Ersatzspiele"};
    // The old page is hidden before the new one is shown. In this order, choosing the current page
    // again leaves it visible.
    if (Seite >= 1)
        panels[Seite - 1]->hide();
    panels[seite - 1]->show();
    Seite = seite;
    // The node is found by its displayed text, so the name is looked up in the group "Allgemein",
    // the one FormCreate gives to the translation. Setting the current item does not raise
    // itemClicked, so this does not call back into SeiteZeigen.
    KnotenWaehlen(TextNachGruppe(QStringLiteral("Allgemein"), QString::fromUtf8(knoten[seite - 1])));
}

void TSpielerkarte::KnotenWaehlen(const QString &text)
{
    for (int i = 0; i < TreeView->topLevelItemCount(); ++i)
        if (TreeView->topLevelItem(i)->text(0) == text)
            TreeView->setCurrentItem(TreeView->topLevelItem(i));
}

bool TSpielerkarte::KarteLesenUndZeigen()
{
    // Results other than Ok count as "not read" here, so after the notice about a wrong kind of
    // card the caller goes on to ask for another one. The edits on screen stay until a read
    // succeeds.
    if (KarteLesen(Daten) != EKartenergebnis::Ok)
        return false;
    KartendatenAnzeigen();
    Geaendert = false;
    return true;
}

// Without a reader no card can come: say so once instead of asking for one.
bool TSpielerkarte::LeserFehlt()
{
    if (KartenleserObjekt())
        return false;
    // The status text is still empty when opening a reader was never tried; the fixed text stands
    // in then.
    HinweisZeigen(Chipkartenstatus.isEmpty() ? QStringLiteral("Chipkarte nicht gefunden !") : Chipkartenstatus);
    return true;
}

void TSpielerkarte::BtnLesenClick()
{
    if (LeserFehlt())
        return;
    // Both buttons are locked while the questions are open, so that a second read or write cannot
    // start inside this one.
    BtnLesen->setEnabled(false);
    BtnSpeichern->setEnabled(false);
    // Repeats until a read succeeds or the question is answered with something other than 1, the
    // OK answer.
    while (!KarteLesenUndZeigen())
        if (FrageOkAbbrechen(hinweis(QStringLiteral("Bitte Karte einschieben !"))) != 1)
            break;
    BtnLesen->setEnabled(true);
    BtnSpeichern->setEnabled(true);
}

void TSpielerkarte::BtnSpeichernClick()
{
    if (LeserFehlt())
        return;
    BtnLesen->setEnabled(false);
    BtnSpeichern->setEnabled(false);
    // Done once before the loop: each further attempt writes the same Daten, and inserting another
    // card does not change them.
    KartendatenUebernehmen();
    for (;;) {
        // Without a card, and after a failed write, control falls through to the question below
        // and the user can try again. Just a successful write clears Geaendert here.
        if (ChipkarteVorhanden()) {
            const EKartenergebnis r = KarteSchreiben(Daten);
            if (r == EKartenergebnis::Ok) {
                Geaendert = false;
                break;
            }
            if (r == EKartenergebnis::Abgebrochen)   // nothing written: the edits stay unsaved
                break;
        }
        if (FrageOkAbbrechen(hinweis(QStringLiteral("Bitte Karte einschieben !"))) != 1)
            break;
    }
    BtnLesen->setEnabled(true);
    BtnSpeichern->setEnabled(true);
}

void TSpielerkarte::BtnZurueckClick()
{
    // The question comes up only with edits pending, and 6 means yes. Geaendert is cleared before
    // the window closes, so the next opening starts without a pending change.
    if (Geaendert && FrageJaNein(hinweis(QStringLiteral("Auf Karte speichern ?"))) == 6)
        BtnSpeichernClick();
    Geaendert = false;
    close();
}

void TSpielerkarte::EGruppeInitPopup()
{
    if (!Werte)
        return;
    // The adapter has to live as long as the modal window uses it. It is kept in a static and
    // freed at the next call; deleting nullptr the first time does nothing.
    static TKartenPopupEdit *ziel = nullptr;
    delete ziel;
    ziel = new TKartenPopupEdit(CGruppe);
    Werte->Art = QStringLiteral("Gruppe");
    // Just one target is set: ZielCombo is cleared so that a combo box left from an earlier use is
    // not the target as well.
    Werte->ZielEdit = ziel;
    Werte->ZielCombo = nullptr;
    Werte->BtnUebernehmen->setVisible(true);
    ModalZeigen(Werte);
    // Taken back after the modal call, so Werte holds no pointer to an adapter that the next call
    // deletes.
    Werte->ZielEdit = nullptr;
}

void TSpielerkarte::EChange() { Geaendert = true; }

void TSpielerkarte::PopupColorGroundClick()
{
    HintergrundfarbeWaehlen(this, ColorSpielerkarte, QStringLiteral("ColorSpielerkarte"));
}

void TSpielerkarte::KartendatenAnzeigen()
{
    const TKartendaten &d = Daten;
    CAnrede->setCurrentText(d.feld("Anrede"));
    ETitel->setText(d.feld("Titel"));
    EVorname->setText(d.feld("Vorname"));
    EName->setText(d.feld("Name"));
    EStrasse->setText(d.feld("Strasse"));
    EPlz->setText(d.feld("Plz"));
    EOrt->setText(d.feld("Ort"));
    ELand->setText(d.feld("Land"));
    datumSetzen(EGebdatum, d.feld("Gebdatum"));
    EPassnr->setText(d.feld("Passnr"));
    EVerein->setText(d.feld("Verein"));
    EClub->setText(d.feld("Club"));
    EKlasse->setText(d.feld("Klasse"));
    CGruppe->setCurrentText(d.feld("Gruppe"));
    CSparte->setCurrentText(d.feld("Sparte"));
    EBeitrag->setText(d.feld("Beitrag"));
    for (int i = 0; i < 4; ++i) {
        // The joined name lives until the end of the full statement, long enough for the lookup.
        // It must match a name in Kartenfelder, i = 0 giving "Ersatzspiel1", or feld throws.
        EErsatzspiel[static_cast<std::size_t>(i)]->setText(d.feld(("Ersatzspiel" + std::to_string(i + 1)).c_str()));
        datumSetzen(EDatum[static_cast<std::size_t>(i)], d.feld(("Datum" + std::to_string(i + 1)).c_str()));
    }
}

void TSpielerkarte::KartendatenUebernehmen()
{
    TKartendaten &d = Daten;
    // Each text is cut to its field on the card.
    auto setzen = [&](const char *name, const QString &t) {
        // The card width decides, not the length the control allows: the Ort edit takes 30
        // characters, but its field is 20 wide, so the last 10 are dropped. A name missing from
        // the table is passed over without an error.
        for (const TKartenfeld &f : Kartenfelder)
            if (std::strcmp(f.Name, name) == 0)
                d.feld(name) = t.left(f.Breite);
    };
    setzen("Anrede", CAnrede->currentText());
    setzen("Titel", ETitel->text());
    setzen("Vorname", EVorname->text());
    setzen("Name", EName->text());
    setzen("Strasse", EStrasse->text());
    setzen("Plz", EPlz->text());
    setzen("Ort", EOrt->text());
    setzen("Land", ELand->text());
    // An unset date arrives as an empty text and leaves its field on the card empty.
    setzen("Gebdatum", datumText(EGebdatum));
    setzen("Passnr", EPassnr->text());
    setzen("Verein", EVerein->text());
    setzen("Club", EClub->text());
    setzen("Klasse", EKlasse->text());
    setzen("Gruppe", CGruppe->currentText());
    setzen("Sparte", CSparte->currentText());
    setzen("Beitrag", EBeitrag->text());
    for (int i = 0; i < 4; ++i) {
        setzen(("Ersatzspiel" + std::to_string(i + 1)).c_str(), EErsatzspiel[static_cast<std::size_t>(i)]->text());
        setzen(("Datum" + std::to_string(i + 1)).c_str(), datumText(EDatum[static_cast<std::size_t>(i)]));
    }
}

void SpielerkarteRegistrieren()
{
    // Registers only the recipe; a new window is built each time the factory is called. The active
    // window becomes its parent, or none if no window is active.
    DialogFabrikRegistrieren(TDialogArt::Spielerkarte, [] {
        auto *fenster = new TSpielerkarte(QApplication::activeWindow());
        fenster->FormCreate();
        // Set before the window is returned, because showing it already uses the switch.
        // TimerModul is looked up at each call, so the window also works while there is no timer
        // module; the poll is then left alone.
        fenster->KartenabfrageSetzen = [](bool ein) {
            if (!TimerModul)
                return;
            if (ein)
                TimerModul->Timer7.start();
            else
                TimerModul->Timer7.stop();
        };
        return fenster;
    });
}
