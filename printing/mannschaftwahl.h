#pragma once
// The team a team report ("Mannschaftsbericht") of an individual competition prints.
#include <QDialog>

class QComboBox;
class QWidget;
struct TMannschaftDef;
struct TWettkDef;

// "Mannschaft wählen": the competition's teams in team order.
class TMannschaftWahl : public QDialog {
public:
    explicit TMannschaftWahl(const QStringList &namen, QWidget *parent = nullptr);
    QComboBox *CMannschaft;
};

// The team the team report shows when it is one of `w`'s teams; else the team the user picks in
// TMannschaftWahl, which then counts as the one shown. nullptr when the competition has no team
// (a notice says so) or the choice is cancelled: then nothing is printed.
const TMannschaftDef *BerichtMannschaftWaehlen(TWettkDef &w, QWidget *eltern = nullptr);
// The team a report of the (untranslated) kind `art` binds: a team report the team of
// BerichtMannschaftWaehlen, every other kind none. False when a team report has no team: then
// nothing is shown or printed.
bool BerichtMannschaftBinden(TWettkDef &w, const QString &art, const TMannschaftDef *&team, QWidget *eltern = nullptr);
