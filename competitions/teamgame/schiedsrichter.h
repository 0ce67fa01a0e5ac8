#pragma once
// The club's lists of referees (SCHIEDSR) and game directors (SPIELLEITER).
#include "competitions/common/listendialog.h"
#include "engine/files/wettkampfdatei.h"

class QLineEdit;
class TDatenbank;
struct TSpielleiterDef;

TListenTabelle SchiedsrichterTabelle();
TListenTabelle SpielleiterTabelle();
// An entry of the lists into a competition's official record.
void SchiedsrichterUebernehmen(const TListenEintrag &e, TSpielleiterDef &s);
void SpielleiterUebernehmen(const TListenEintrag &e, TSpielleiterDef &s);

// The game director lookup of the competition files: SpielleiterLesen on `db`.
class TSpielleiterSucheDb : public wkf::ISpielleiterSuche {
public:
    explicit TSpielleiterSucheDb(TDatenbank *db) : m_db(db) {}
    QString Suchen(const QString &nummer, TWettkDef &w) override;

private:
    TDatenbank *m_db;
};

// The club team window's game director number (club administration). "Übernehmen" of the
// director list sets it while the club team window is the active child window.
class IMannschaftSpielleiter {
public:
    virtual ~IMannschaftSpielleiter() = default;
    virtual void Setzen(const QString &nummer) = 0;
};
class TMannschaftSpielleiterFehlt : public IMannschaftSpielleiter {
public:
    void Setzen(const QString &) override {}
};
inline TPort<IMannschaftSpielleiter, TMannschaftSpielleiterFehlt> MannschaftSpielleiter{"MannschaftSpielleiter"};

class TSchiedsrichter : public TListenDialog {
    Q_OBJECT
public:
    explicit TSchiedsrichter(QWidget *parent = nullptr);
    // Beside ZielName, the caller's fields for "Landesverb." and "Schiedsrnr."; none when not
    // given.
    QPointer<QLineEdit> ZielLandesverband, ZielNummer;
    // The drop-down of a window's referee name field with its association and number fields
    // as the further targets.
    int AlsDropDownZeigen(QLineEdit *name, QLineEdit *landesverband = nullptr, QLineEdit *nummer = nullptr);

protected:
    void Uebernehmen(const TListenEintrag &e) override;
    QString Land() const override;
};

class TSpielleiter : public TListenDialog {
    Q_OBJECT
public:
    explicit TSpielleiter(QWidget *parent = nullptr);

protected:
    void Uebernehmen(const TListenEintrag &e) override;
};
