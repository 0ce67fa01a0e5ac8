#pragma once
// TLogin, the login window "Anmelden": user, password, club and language; login and logout.
#include "data/anmeldung.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

class TLogin : public QDialog {
    Q_OBJECT
public:
    explicit TLogin(QWidget *parent = nullptr);
    ~TLogin() override;

    QComboBox *CAnmeldename;
    QLineEdit *EPasswort;
    QComboBox *CClubname;
    QComboBox *CSprache;
    QPushButton *BtnLogin;
    QPushButton *BtnLogout;

    // The data source (the data module's by default; tests may set their own, not owned).
    void QuelleSetzen(TAnmeldeQuelle *q) { m_fremdeQuelle = q; }
    TAnmeldeQuelle *Quelle();

    void FormActivate();
    void ClubsLaden();
    void BenutzerLaden();
    // True when the login went through (the window then closes).
    bool BtnLoginClick();
    void BtnLogoutClick();
    // TLogin.Abmelden: false when a slot could not be closed (the user stays logged in).
    bool Abmelden();

protected:
    void showEvent(QShowEvent *e) override;

private:
    TAnmeldeQuelle *m_fremdeQuelle = nullptr;
    std::unique_ptr<TAnmeldeQuelle> m_quelle;
};

extern TLogin *Login;

// The notice of a refused login.
inline constexpr const char *AnmeldungFehlgeschlagenText = "Anmeldung fehlgeschlagen !";
inline constexpr const char *AnmeldungPruefenText = "Bitte Benutzer, Passwort und Club prüfen.";

// Shows the login window centred and modally (through the dialog runner).
void LoginZeigen();
