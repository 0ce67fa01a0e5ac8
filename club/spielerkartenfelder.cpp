/*
 * Fills a chip-card form that exists only for one modal showing. Nothing is copied back, so what
 * is changed there does not reach the caller's fields.
 */
#include "club/spielerkartenfelder.h"

#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/cards/spielerkarte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

void SpielerkarteMitFeldern(QWidget *eltern, const TKartenfelder &f)
{
    TSpielerkarte karte(eltern);
    karte.FormCreate();
    karte.CAnrede->setEditText(f.Anrede);
    karte.CGruppe->setEditText(f.Gruppe);
    // The club field takes the name of the logged-in club, not a value of `f`.
    const std::pair<QLineEdit *, QString> felder[] = {
        {karte.ETitel, f.Titel},   {karte.EVorname, f.Vorname}, {karte.EName, f.Name},     {karte.EStrasse, f.Strasse},
        {karte.EPlz, f.Plz},       {karte.EOrt, f.Ort},         {karte.ELand, f.Land},     {karte.EPassnr, f.Passnr},
        {karte.EVerein, f.Verein}, {karte.EKlasse, f.Klasse},   {karte.EClub, AktClub.Name1}};
    for (const auto &[e, wert] : felder)
        e->setText(wert);
    // addresses hold "dd.mm.yyyy", identity cards "ddmmyyyy"
    QDate geboren = QDate::fromString(f.Gebdatum, QStringLiteral("dd.MM.yyyy"));
    // The second format is tried only when the first fails: "03051980" gives 3 May 1980. If both
    // fail, the date edit keeps its earlier value.
    if (!geboren.isValid())
        geboren = QDate::fromString(f.Gebdatum, QStringLiteral("ddMMyyyy"));
    if (geboren.isValid())
        karte.EGebdatum->setDate(geboren);
    BildschirmMitte(&karte);
    ModalZeigen(&karte);
}
