#pragma once
// The main window as a child window sees it, for tests: the child-window area is a plain widget
// and every other call is taken and ignored; a test overrides what it wants to record.
#include "foundation/ui/kindfenster.h"

#include <QWidget>

class TTestRahmen : public IKindRahmen {
public:
    QWidget Bereich;
    QWidget *Kindbereich() override { return &Bereich; }
    void KindbereichFarbe(const QString &) override {}
    void FensterhoeheSetzen(int, bool) override {}
    int Vollhoehe() const override { return 600; }
    void HauptfensterAnordnen() override {}
    void HauptfensterAktualisieren() override {}
    void KategorieMarkieren(const QString &, const QString &) override {}
    void StatusTextSetzen(const QString &) override {}
    void MenuesEinhaengen(QMenu *, QMenu *, QMenu *, QMenu *, QMenu *) override {}
    void MenuesZuruecknehmen() override {}
    void StartseiteBilder(bool) override {}
    void InternationalSperren(bool) override {}
    void DatenlisteSchliessen() override {}
};
