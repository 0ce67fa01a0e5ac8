/*
 * Puts the fax address list on top of the shared selection list: one table description supplies
 * columns and captions, and the overrides check an entry and pass on a chosen row. The targets for
 * that row are plain members, so whoever opens the list sets them first, as FaxAdresseAufklappen
 * does for a single field. One global window serves the program and is created, shown and freed
 * through the free functions at the end.
 */
#include "club/faxadresse.h"

#include "club/kindausgabe.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

TListenTabelle faxTabelle()
{
    return TListenTabelle(QStringLiteral("FAXADRESSE"), QStringLiteral("ADRESSE"),
                           {{QStringLiteral("Adresse"), QStringLiteral("ADRESSE"), 50},
                            {QStringLiteral("Faxnr."), QStringLiteral("FAXNR"), 30},
                            {QStringLiteral("Absender"), QStringLiteral("ABSENDER"), 50},
                            {QStringLiteral("Deckblatt"), QStringLiteral("DECKBLATT"), 50}});
}

// These numbers are the column positions in faxTabelle() and index both Felder and a chosen row,
// so reordering the columns there means changing them here as well.
enum { TagAdresse = 0, TagFaxnr = 1, TagAbsender = 2, TagDeckblatt = 3 };

} // namespace

TFaxAdresse *FaxAdresse = nullptr;

QString FaxDeckblattSuchen(TDatenbank &db, const QString &adresse)
{
    return faxTabelle().FeldLesen(db, adresse, QStringLiteral("DECKBLATT"));
}

TFaxAdresse::TFaxAdresse(QWidget *parent)
    : TAuswahlliste(AdresslistenArt(QStringLiteral("Faxadressen"), 25, QStringLiteral("FaxAdresseSp"), 280, 310),
                    faxTabelle(), parent)
{
    EAdresse = Felder[TagAdresse];
    EFaxnr = Felder[TagFaxnr];
    EAbsender = Felder[TagAbsender];
    EDeckblatt = Felder[TagDeckblatt];
    BtnDeckblattWaehlen = FeldKnopf(TagDeckblatt, QStringLiteral("..."), QStringLiteral("Deckblatt auswählen"));
    BtnDeckblattBearbeiten = FeldKnopf(TagDeckblatt, QStringLiteral("Bearbeiten"), QStringLiteral("Deckblatt bearbeiten"));
    connect(BtnDeckblattWaehlen, &QToolButton::clicked, this, &TFaxAdresse::DeckblattWaehlenClick);
    connect(BtnDeckblattBearbeiten, &QToolButton::clicked, this, &TFaxAdresse::DeckblattBearbeitenClick);
}

QString TFaxAdresse::DeckblattSuchen(const QString &adresse) const
{
    QString datei;
    // The result of Versuchen is not needed: when the read fails, `datei` is still empty, which
    // reads the same as an address that is not stored.
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."),
              [&](TDatenbank &db) { datei = FaxDeckblattSuchen(db, adresse); });
    return datei;
}

// Returns -1 when the entry may be stored, otherwise TagAdresse. The duplicate check runs for new
// entries alone, because an edited one would find its own stored row.
int TFaxAdresse::PanelPruefen(bool neu)
{
    if (EAdresse->text().isEmpty() || EFaxnr->text().isEmpty())
        return TagAdresse;
    bool doppelt = false;
    // A failed lookup rejects the entry, so nothing is stored while the duplicate check is still
    // open.
    if (neu && !Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."), [&](TDatenbank &db) {
            doppelt = Tabelle().Vorhanden(db, QStringLiteral("ADRESSE"), EAdresse->text());
        }))
        return TagAdresse;
    return doppelt ? TagAdresse : -1;
}

// Fills whichever targets are set. They are QPointers and turn null when their widget is
// destroyed, so a target that is gone is skipped.
void TFaxAdresse::Uebernehmen(const QStringList &zeile)
{
    if (Zielliste)
        SpalteInListe(Zielliste, TagFaxnr, zeile.value(TagFaxnr));
    if (AdressEdit)
        AdressEdit->setText(zeile.value(TagAdresse));
    if (Zielfeld)
        Zielfeld->setText(zeile.value(TagAdresse));
    // the chosen address's cover sheet is the one "Deckblatt..." edits from now on
    Deckblattdatei = zeile.value(TagDeckblatt);
}

void TFaxAdresse::DeckblattWaehlenClick()
{
    const QString filter = Wordapp ? QStringLiteral("Word Dokument (*.doc);;Word Vorlage (*.dot)")
                                   : QStringLiteral("Rvf-Text (*.rvf)");
    DateiFuerFeldWaehlen(EDeckblatt, QStringLiteral("Deckblatt"), filter);
}

void TFaxAdresse::DeckblattBearbeitenClick()
{
    DokumentBearbeitung->Bearbeiten(EDeckblatt, Wordapp, QStringLiteral("Deckblatt"));
}

void FaxAdresseAnlegen(QWidget *eltern)
{
    if (FaxAdresse)
        return;
    FaxAdresse = new TFaxAdresse(eltern);
    // The parent may delete the window first; the pointer is then cleared, and FaxAdresseFreigeben
    // deletes null instead of freeing the window twice.
    QObject::connect(FaxAdresse, &QObject::destroyed, [] { FaxAdresse = nullptr; });
}

void FaxAdresseFreigeben()
{
    delete FaxAdresse;
    FaxAdresse = nullptr;
}

void FaxAdresseAufklappen(QLineEdit *ziel)
{
    if (!FaxAdresse || !ziel)
        return;
    TFaxAdresse &f = *FaxAdresse;
    f.Zielfeld = ziel;
    // The window is shared, so targets left from an earlier use are cleared or they would be
    // written to as well.
    f.AdressEdit = nullptr;
    f.Zielliste = nullptr;
    f.UebernehmenZeigen(true);
    f.FormActivate();
    f.move(ziel->mapToGlobal(QPoint(0, ziel->height())));
    ModalZeigen(&f);
}

void FaxAdresseAnmelden()
{
    // The static initialiser runs once, so repeated calls register the text source a single time.
    static const bool texte = [] {
        TexteQuelleRegistrieren([](TTextSammler &s) {
            TFaxAdresse f;
            s.FormTexteSammeln(&f, QStringLiteral("Allgemein"));
            for (const char *t : {"Adresse", "Die Liste konnte nicht gelesen werden.",
                                  "Der Eintrag konnte nicht gespeichert werden.", "Der Eintrag konnte nicht gelöscht werden.",
                                  "Der Import ist fehlgeschlagen, die Liste ist unverändert.",
                                  "Das Bearbeiten des Deckblatts ist auf diesem System nicht verfügbar.",
                                  "ausgewählte Datensätze wirklich löschen ?"})
                s.Text(QStringLiteral("Hinweis"), QString::fromUtf8(t));
        });
        return true;
    }();
    (void)texte;
}
