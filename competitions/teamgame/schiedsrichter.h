#pragma once
// The club's lists of referees (SCHIEDSR) and game directors (SPIELLEITER).
#include "competitions/common/listendialog.h"

class QLineEdit;
struct TSpielleiterDef;

TListenTabelle SchiedsrichterTabelle();
TListenTabelle SpielleiterTabelle();
// An entry of the lists into a competition's official record.
void SchiedsrichterUebernehmen(const TListenEintrag &e, TSpielleiterDef &s);
void SpielleiterUebernehmen(const TListenEintrag &e, TSpielleiterDef &s);

class TSchiedsrichter : public TListenDialog {
    Q_OBJECT
public:
    explicit TSchiedsrichter(QWidget *parent = nullptr);
    // The caller's fields "Übernehmen" fills; nullptr for none.
    QLineEdit *ZielName = nullptr, *ZielLandesverband = nullptr, *ZielNummer = nullptr;

protected:
    void Uebernehmen(const TListenEintrag &e) override;
};

class TSpielleiter : public TListenDialog {
    Q_OBJECT
public:
    explicit TSpielleiter(QWidget *parent = nullptr);
    QLineEdit *ZielName = nullptr;

protected:
    void Uebernehmen(const TListenEintrag &e) override;
};
