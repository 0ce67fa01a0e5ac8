#pragma once
// Small pieces shared by the display configuration windows: buttons that play the click
// sound, the seconds boxes, the row of a display time, and a storage step whose database
// failure reaches the user as its message.
#include "foundation/ui/uiumgebung.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

QPushButton *AnzeigeKnopf(QWidget *parent, const QString &text, const QString &hinweis = QString());
QToolButton *AnzeigeWerkzeug(QWidget *parent, const QString &text, const QString &hinweis);
// A box for up to `stellen` digits.
QLineEdit *ZiffernFeld(QWidget *parent, int stellen = 4);
// "Anzeigezeit:", the time box (a double click sets 20) and "Sek." appended to `zeile`.
QLineEdit *AnzeigezeitZeile(QWidget *parent, QBoxLayout *zeile);
// An empty time box becomes "20"; returns its text.
QString AnzeigezeitSekunden(QLineEdit *zeit);
void AnzeigeFehlerZeigen(const std::exception &e);

template <class F>
void AnzeigeSicher(F &&f)
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception &e) {
        AnzeigeFehlerZeigen(e);
    }
}

// A configuration dialog of the displays: function keys go to the main window.
class TAnzeigeDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

class QPushButton;
class QStackedWidget;
class QTreeWidget;

// A configuration window of pages chosen in a tree on the left, with "Ok" and "Abbrechen"
// below; a tree node carries its page number from 1. The subclass adds the pages to Seiten in
// the order of the nodes.
class TAnzeigeSeitenDialog : public TAnzeigeDialog {
public:
    TAnzeigeSeitenDialog(QWidget *parent, const QString &titel, const QStringList &seiten);
    QTreeWidget *Baum;
    QStackedWidget *Seiten;
    QPushButton *BtnOk, *BtnAbbrechen;
    int Seite() const;
};

// A row of buttons, left-aligned.
QBoxLayout *Knopfzeile(const QList<QPushButton *> &knoepfe);

struct TAnzeigeDef;

// Beyond the frame's translation: tree nodes in group "Anzeige", menu entries in "Menue".
void AnzeigeGruppenUebersetzen(QWidget *fenster);

// The one window of a kind; created on first use, scaled and translated in group "Anzeige"
// (hints in "Hinweis", grid heads in "Tabelle", menu entries in "Menue").
template <class F>
QPointer<F> &AnzeigeFenster()
{
    static QPointer<F> f;
    return f;
}

template <class F>
F *AnzeigeFensterErstellen(QWidget *parent)
{
    QPointer<F> &f = AnzeigeFenster<F>();
    if (!f) {
        f = new F(parent);
        FensterSkalieren(f, UiUmgebung().DialogSize);
        if constexpr (requires(F *x) { x->ZoomAnpassen(0); })
            f->ZoomAnpassen(UiUmgebung().DialogSize);
        FensterUebersetzen(f, QStringLiteral("Anzeige"));
        AnzeigeGruppenUebersetzen(f);
    }
    return f;
}

// The window of a kind created when missing, prepared on the team window's settings `team` and
// shown modally at a page (`ersatz` when that page is closed); true after "Ok".
template <class F>
bool AnzeigeFensterMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite, int ersatz)
{
    F *f = AnzeigeFensterErstellen<F>(parent);
    f->Mannschaft = &team;
    f->Vorbereiten();
    bool offen = true;
    if constexpr (requires(F *x) { x->SeiteOffen(0); })
        offen = f->SeiteOffen(seite);
    f->SeiteZeigen(offen ? seite : ersatz);
    f->setResult(0);
    ModalZeigen(f);
    if (!AnzeigeFenster<F>())
        return false;
    f->Mannschaft = nullptr;
    return f->result() == QDialog::Accepted;
}
