/*
 * Keeps a slot's lane-range text, the planned lanes derived from it and the choice box of ranges
 * together. The box takes its entries from the list stored for the throw preset. The editor works
 * on the box itself, whose entries are then read back, saved and the shown one taken into the
 * slot.
 */
#include "competitions/common/bahnauswahl.h"

#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/bahnvorwahl.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QComboBox>

void BahnbereichUebernehmen(TWettkDef &w, const QString &text)
{
    w.Bahnen = text.left(20);
    BahnplanAusBereich(w);
}

void BahnplanAusBereich(TWettkDef &w)
{
    int von = 0, bis = 0;
    // Text that does not read leaves the previous lanes in place, so text and lanes can then
    // differ.
    if (BahnbereichLesen(w.Bahnen, von, bis)) {
        w.ErsteBahnPlan = static_cast<quint8>(von);
        w.LetzteBahnPlan = static_cast<quint8>(bis);
    }
}

void BahnvorwahlenFuellen(QComboBox &c, const TWettkDef &w)
{
    QStringList bahnen;
    BahnlisteLaden(w.Wurfvorwahl, bahnen);
    c.clear();
    c.addItems(bahnen);
    const int i = c.findText(w.Bahnen);
    // An empty list selects nothing; w.Bahnen stays unchanged even when the first entry is shown
    // in its place.
    c.setCurrentIndex(i >= 0 ? i : (bahnen.isEmpty() ? -1 : 0));
}

bool WurfvorwahlUebernehmen(TWettkDef &w, const QString &name)
{
    w.Wurfvorwahl = name.left(30);
    // No choice (a cleared form) is no missing preset.
    if (w.Wurfvorwahl.isEmpty())
        return false;
    if (WurfvorwahlLaden(w, w.Wurfvorwahl))
        return true;
    HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Keine Wurfvorwahl vorhanden !")));
    return false;
}

void BahnvorwahlBearbeiten(QWidget *eltern, QComboBox &bahnen, const QString &wurfvorwahl, TWettkDef &w)
{
    TBahnVorwahl d(eltern);
    d.Binden(&bahnen);
    d.Aktivieren();
    ModalZeigen(&d);
    bahnen.setFocus();
    QStringList eintraege;
    for (int i = 0; i < bahnen.count(); ++i)
        eintraege << bahnen.itemText(i);
    // A failed save does not stop the shown range from going into the slot below.
    if (!wurfvorwahl.isEmpty() && !BahnlisteSpeichern(wurfvorwahl, eintraege))
        HinweisZeigen(QStringLiteral("Die Bahnvorwahl konnte nicht gespeichert werden."));
    if (bahnen.currentIndex() >= 0)
        BahnbereichUebernehmen(w, bahnen.currentText());
}
