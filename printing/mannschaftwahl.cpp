/*
 * Settles which team a team report prints. BerichtMannschaftBinden lets other report kinds through
 * without a team and hands team reports to BerichtMannschaftWaehlen, which tries the current team
 * first and opens the dialog only when that team is not in the competition's slot. A pick is
 * written back to AktMannschaftSlot and AktMannschaftIndex, so a later report of the same slot can
 * go without the dialog.
 */
#include "printing/mannschaftwahl.h"

#include "competitions/individual/wettkmannschaften.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TMannschaftWahl::TMannschaftWahl(const QStringList &namen, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(TextNachGruppe(QStringLiteral("Allgemein"), QStringLiteral("Mannschaft wählen")));
    CMannschaft = new QComboBox(this);
    CMannschaft->addItems(namen);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(TextNachGruppe(QStringLiteral("Allgemein"), QStringLiteral("Mannschaftsbericht für:")), this));
    l->addWidget(CMannschaft);
    l->addWidget(knoepfe);
}

const TMannschaftDef *BerichtMannschaftWaehlen(TWettkDef &w, QWidget *eltern)
{
    const int slot = SlotNummer(&w);
    if (slot != 0 && AktMannschaftSlot == slot)
        if (const TMannschaftDef *m = AktMannschaft())
            return m;
    if (w.MannschaftAnzahl < 1) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Wettkampf hat keine Mannschaft !")));
        return nullptr;
    }
    TMannschaftWahl d(Mannschaftsnamen(w), eltern);
    if (ModalZeigen(&d) != QDialog::Accepted)
        return nullptr;
    // The box counts from 0 and teams from 1: the first entry gives k = 1, and no selection (-1)
    // gives 0, which the range check refuses.
    const int k = d.CMannschaft->currentIndex() + 1;
    if (k < 1 || k > w.MannschaftAnzahl)
        return nullptr;
    if (slot != 0) {
        AktMannschaftSlot = static_cast<quint8>(slot);
        // An entry of 0 in Mannschaftsliste means no mapping, so position k itself serves as the
        // index.
        AktMannschaftIndex = w.Mannschaftsliste[k] > 0 ? w.Mannschaftsliste[k] : k;
    }
    return &WettkMannschaft(w, k);
}

bool BerichtMannschaftBinden(TWettkDef &w, const QString &art, const TMannschaftDef *&team, QWidget *eltern)
{
    // Cleared first, so a cancelled choice cannot leave the caller with an earlier team.
    team = nullptr;
    if (art != QLatin1String("Mannschaftsbericht"))
        return true;
    team = BerichtMannschaftWaehlen(w, eltern);
    return team != nullptr;
}
