/*
 * Shows the address groups in a selection window, lets them be entered and changed, and passes the
 * chosen one on to the fields of another window. Rows have two forms: the window works with four
 * cells (number, name and two flags), the table with three, the flags merged into one text. Lesen
 * splits the stored text into flags, and Speicherzeile joins them again through AdressartText.
 * Artfilter steers both which groups are read and how the boxes stand for a new one. The global
 * pointer is null until AdressgruppeAnlegen has run and again once the window is destroyed.
 */
#include "club/adressgruppe.h"

#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString clubmitglied = QStringLiteral("Clubmitglied");
const QString spieler = QStringLiteral("Spieler");
const QString ja = QStringLiteral("ja");

TListenTabelle speicherTabelle()
{
    // The column order matters: Lesen takes the kind from position 2, and Speicherzeile builds its
    // three values in the same order.
    return TListenTabelle(QStringLiteral("ADRESSGRUPPE"), QStringLiteral("NUMMER"),
                           {{QStringLiteral("Gruppennr."), QStringLiteral("NUMMER"), 10},
                            {QStringLiteral("Bezeichnung"), QStringLiteral("BEZEICHNUNG"), 30},
                            {QStringLiteral("Art"), QStringLiteral("ADRESSART"), 30}});
}

// The list shows the kind as two columns; both stand for ADRESSART.
TListenTabelle listenTabelle()
{
    return TListenTabelle(QStringLiteral("ADRESSGRUPPE"), QStringLiteral("NUMMER"),
                           {{QStringLiteral("Gruppennr."), QStringLiteral("NUMMER"), 10},
                            {QStringLiteral("Bezeichnung"), QStringLiteral("BEZEICHNUNG"), 30},
                            {clubmitglied, QStringLiteral("ADRESSART"), 30},
                            {spieler, QStringLiteral("ADRESSART"), 30}});
}

TAuswahllistenArt gruppenArt()
{
    TAuswahllistenArt a;
    a.Titel = QStringLiteral("Adressgruppen");
    a.Loeschwort = QStringLiteral("Datensatz");
    a.Layout = 19;
    a.LayoutPrefix = QStringLiteral("AdressgruppeSp");
    a.FarbSchluessel = QStringLiteral("ColorAdressgruppe");
    // A pointer to the global colour, not a copy of its value.
    a.Farbe = &ColorAdressgruppe;
    a.Importieren = true;
    return a;
}

// The values are positions: they index Felder and the cells of a four-part row, so they must
// follow the column order of listenTabelle.
enum { TagNummer = 0, TagName = 1, TagClub = 2, TagSpieler = 3 };

// A flag cell of the list or of an import: "ja", "x", "1", "true" or "wahr" count as set.
bool gesetzt(const QString &zelle)
{
    // Blanks at the ends and case do not matter, so " JA " counts as set; an empty cell does not.
    const QString z = zelle.trimmed().toLower();
    return z == ja || z == QLatin1String("x") || z == QLatin1String("1") || z == QLatin1String("true")
           || z == QLatin1String("wahr");
}

} // namespace

TAdressgruppe *Adressgruppe = nullptr;

QString AdressartText(bool c, bool s)
{
    if (c && s)
        return clubmitglied + QStringLiteral(", ") + spieler;
    // With neither flag the result is one blank, not an empty string. Uebernehmen tests the flags
    // itself so that its label ends up empty in that case.
    return c ? clubmitglied : s ? spieler : QStringLiteral(" ");
}

QString AdressgruppeFeldLesen(TDatenbank &db, const QString &nummer, const QString &spalte)
{
    // Builds its own table description, so a lookup works without the window having been created.
    return speicherTabelle().FeldLesen(db, nummer, spalte);
}

TAdressgruppe::TAdressgruppe(QWidget *parent)
    : TAuswahlliste(gruppenArt(), listenTabelle(), parent), m_speicher(speicherTabelle())
{
    EGruppennr = Felder[TagNummer];
    EBezeichnung = Felder[TagName];
    CBClubmitglied = new QCheckBox(TextUebersetzen(QStringLiteral("Allgemein"), clubmitglied));
    CBSpieler = new QCheckBox(TextUebersetzen(QStringLiteral("Allgemein"), spieler));
    // The two flags need no text entry: the edit field in each of these rows is hidden and a check
    // box takes its place.
    for (auto [tag, cb] : {std::pair{int(TagClub), CBClubmitglied}, std::pair{int(TagSpieler), CBSpieler}}) {
        Felder[static_cast<std::size_t>(tag)]->hide();
        FeldReihe(tag)->addWidget(cb);
        FeldReihe(tag)->addStretch();
    }
    BtnSuchen = FeldKnopf(TagNummer, QStringLiteral("..."), QStringLiteral("Datensatz suchen"));
    connect(BtnSuchen, &QToolButton::clicked, this, &TAdressgruppe::SuchenClick);
}

QString TAdressgruppe::FeldLesen(const QString &nummer, const QString &spalte) const
{
    // Stays empty when the read fails, so a caller cannot tell a failure from an empty column.
    QString wert;
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
              [&](TDatenbank &db) { wert = AdressgruppeFeldLesen(db, nummer, spalte); });
    return wert;
}

QList<QStringList> TAdressgruppe::Lesen()
{
    QList<QStringList> zeilen;
    for (const TListenEintrag &e : m_speicher.Laden(*Db())) {
        // One stored text yields two cells: "Clubmitglied, Spieler" gives "ja" twice, "Spieler" an
        // empty cell and then "ja". The filter is a substring test, so a group of both kinds
        // passes for either one.
        const QString art = e.value(2);
        if (!Artfilter.isEmpty() && !art.contains(Artfilter))
            continue;
        zeilen << QStringList{e.value(0), e.value(1), art.contains(clubmitglied) ? ja : QString(),
                              art.contains(spieler) ? ja : QString()};
    }
    return zeilen;
}

TListenEintrag TAdressgruppe::Speicherzeile(const QStringList &zeile) const
{
    // The way back from Lesen: the cells "7", "Jugend", "x", "" become "7", "Jugend",
    // "Clubmitglied".
    return {zeile.value(TagNummer), zeile.value(TagName),
            AdressartText(gesetzt(zeile.value(TagClub)), gesetzt(zeile.value(TagSpieler)))};
}

void TAdressgruppe::NeuVorbereiten()
{
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."), [&](TDatenbank &db) {
        // Without a positive StellenNummer the value 3 is passed.
        EGruppennr->setText(db.NaechsteNummer(QStringLiteral("ADRESSGRUPPE"), StellenNummer > 0 ? StellenNummer : 3));
    });
    CBClubmitglied->setChecked(Artfilter.contains(clubmitglied));
    CBSpieler->setChecked(Artfilter.contains(spieler));
    // A filter of exactly one kind locks that kind's box in its ticked state, so the new group is
    // sure to match the filtered list.
    CBClubmitglied->setEnabled(Artfilter != clubmitglied);
    CBSpieler->setEnabled(Artfilter != spieler);
}

void TAdressgruppe::PanelFuellen(const QStringList &zeile)
{
    TAuswahlliste::PanelFuellen(zeile);
    CBClubmitglied->setChecked(gesetzt(zeile.value(TagClub)));
    CBSpieler->setChecked(gesetzt(zeile.value(TagSpieler)));
    // NeuVorbereiten may have locked a box, so both are released for an existing group.
    CBClubmitglied->setEnabled(true);
    CBSpieler->setEnabled(true);
}

QStringList TAdressgruppe::PanelLesen() const
{
    return {EGruppennr->text(), EBezeichnung->text(), CBClubmitglied->isChecked() ? ja : QString(),
            CBSpieler->isChecked() ? ja : QString()};
}

int TAdressgruppe::PanelPruefen(bool neu)
{
    if (EGruppennr->text().isEmpty() || EBezeichnung->text().isEmpty())
        return TagNummer;
    // The duplicate tests are for new groups; an existing one would find its own number and name
    // in the table.
    if (!neu)
        return -1;
    // The result is the tag of the field to correct, or -1 to accept. When the database cannot be
    // asked, the entry is refused with TagNummer instead of passing unchecked.
    int fehler = -1;
    if (!Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."), [&](TDatenbank &db) {
            if (m_speicher.Vorhanden(db, QStringLiteral("BEZEICHNUNG"), EBezeichnung->text()))
                fehler = TagName;
            else if (m_speicher.SchluesselVorhanden(db, EGruppennr->text()))
                fehler = TagNummer;
        }))
        return TagNummer;
    return fehler;
}

void TAdressgruppe::SuchenClick()
{
    bool da = false;
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
              [&](TDatenbank &db) { da = m_speicher.SchluesselVorhanden(db, EGruppennr->text()); });
    if (da)
        EGruppennr->clear();
}

void TAdressgruppe::Uebernehmen(const QStringList &zeile)
{
    // Each target is optional, and a QPointer turns null when its widget is destroyed, so a closed
    // window is skipped. The number is set last: whatever reacts to the change of Zielfeld finds
    // the labels already filled.
    if (Zielliste)
        SpalteInListe(Zielliste, TagName, zeile.value(TagName));
    if (ArtLabel) {
        const bool c = gesetzt(zeile.value(TagClub)), s = gesetzt(zeile.value(TagSpieler));
        ArtLabel->setText(c || s ? AdressartText(c, s) : QString());
    }
    if (NameLabel)
        NameLabel->setText(zeile.value(TagName));
    if (Zielfeld)
        Zielfeld->setText(zeile.value(TagNummer));
}

void AdressgruppeAnlegen(QWidget *eltern)
{
    if (Adressgruppe)
        return;
    Adressgruppe = new TAdressgruppe(eltern);
    // Resets the global when the window goes, for instance along with its parent, so that a later
    // call can create it again.
    QObject::connect(Adressgruppe, &QObject::destroyed, [] { Adressgruppe = nullptr; });
}
