/*
 * Ties input fields to the current slot and opens the dialogs that go with them. Each binding
 * connects a field's change signal to a lambda that asks Slot() anew at every signal, writes the
 * value and then calls Geaendert; without a slot it does nothing. The connections hold copies of
 * the binding, so the TFeldbindung itself may be short-lived. The other functions stand alone:
 * drag and drop with the main list, and modal dialogs that live on the stack for one call.
 */
#include "competitions/teamgame/kopffelder.h"

#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/windows/bahnvorwahl.h"
#include "engine/windows/kleinedialoge.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/panels/bahnenlogik.h"

#include <QCheckBox>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

namespace {
template <typename Memo>
void drucktext(const TFeldbindung &b, Memo *memo, std::function<void(bool)> fuellen)
{
    QObject::connect(memo, &Memo::textChanged, b.Kontext, [b, memo, fuellen] {
        TWettkDef *w = b.Slot();
        if (!w)
            return;
        QStringList z = memo->toPlainText().split(QLatin1Char('\n'));
        // Lines "a", "b", "c" become "a", "b". setPlainText fires textChanged again inside this
        // handler; fuellen(true) lets the window answer that inner call with no slot, and the
        // outer call then stores the shortened lines.
        if (z.size() > 2) {   // the print text has two lines
            z = z.mid(0, 2);
            fuellen(true);
            memo->setPlainText(z.join(QLatin1Char('\n')));
            // setPlainText leaves the cursor at the start, so further typing would land before the
            // first line.
            memo->moveCursor(QTextCursor::End);
            fuellen(false);
        }
        // With a single line value(1) is empty and clears Text2. The cut to 80 affects the slot
        // alone; the memo keeps showing the longer line.
        w->Text1.setText(z.value(0).left(80));
        w->Text2.setText(z.value(1).left(80));
        b.Geaendert();
    });
}
} // namespace

void TFeldbindung::Text(QLineEdit *e, std::function<void(TWettkDef &, const QString &)> setzen) const
{
    QObject::connect(e, &QLineEdit::textChanged, Kontext, [b = *this, setzen](const QString &t) {
        if (TWettkDef *w = b.Slot()) {
            setzen(*w, t);
            b.Geaendert();
        }
    });
}

void TFeldbindung::Kombi(QComboBox *c, std::function<void(TWettkDef &, const QString &, int)> setzen) const
{
    QObject::connect(c, &QComboBox::currentTextChanged, Kontext, [b = *this, c, setzen](const QString &t) {
        if (TWettkDef *w = b.Slot()) {
            setzen(*w, t, c->currentIndex());
            b.Geaendert();
        }
    });
}

void TFeldbindung::Haken(QCheckBox *c, std::function<void(TWettkDef &, bool)> setzen) const
{
    QObject::connect(c, &QCheckBox::toggled, Kontext, [b = *this, setzen](bool an) {
        if (TWettkDef *w = b.Slot()) {
            setzen(*w, an);
            b.Geaendert();
        }
    });
}

void TFeldbindung::Datum(QDateEdit *e) const
{
    QObject::connect(e, &QDateEdit::dateChanged, Kontext, [b = *this](const QDate &d) {
        if (TWettkDef *w = b.Slot()) {
            w->Datum = delphitime::fromDate(d);
            b.Geaendert();
        }
    });
}

void TFeldbindung::Drucktext(QPlainTextEdit *memo, std::function<void(bool)> fuellen) const
{
    drucktext(*this, memo, std::move(fuellen));
}

void TFeldbindung::Drucktext(QTextEdit *memo, std::function<void(bool)> fuellen) const
{
    drucktext(*this, memo, std::move(fuellen));
}

bool KurznameZiehen(QLineEdit *feld, const QPoint &druck, QMouseEvent *e, bool &bereit)
{
    if (!bereit || !(e->buttons() & Qt::LeftButton))
        return false;
    const QPoint p = e->position().toPoint();
    // Inside the field the mouse still selects text. Pressed at (5,3) and moved to (5,-4) the
    // distance is 7 and no drag starts; at (5,-8) it is 11 and one does.
    if (feld->rect().contains(p) || (p - druck).manhattanLength() < 10)
        return false;
    // Cleared before exec, which runs its own event loop: a further move event could otherwise
    // start a second drag.
    bereit = false;
    // The drag takes over the data object, and Qt deletes the drag itself once it has run.
    auto *drag = new QDrag(feld);
    auto *daten = new QMimeData;
    daten->setData(QString::fromLatin1(KurznameMime), feld->text().toUtf8());
    drag->setMimeData(daten);
    drag->exec(Qt::CopyAction);
    return true;
}

void ListenzeileAnnehmen(QDragMoveEvent *e)
{
    if (e->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void SchiedsrichterWaehlen(QWidget *eltern, TDatenbank *db, QLineEdit *name, QLineEdit *landesverband, QLineEdit *nummer)
{
    TSchiedsrichter d(eltern);
    d.DatenbankSetzen(db);
    d.ZielName = name;
    d.ZielLandesverband = landesverband;
    d.ZielNummer = nummer;
    d.AuswahlmodusSetzen(true);
    d.EAktuell->setText(name->text());
    BildschirmMitte(&d);
    ModalZeigen(&d);
}

void SpielleiterWaehlen(QWidget *eltern, TDatenbank *db, TWettkDef &w, QLabel *anzeige)
{
    TSpielleiter d(eltern);
    d.DatenbankSetzen(db);
    d.AuswahlmodusSetzen(true);
    d.EAktuell->setText(w.Spielleiter.Name);
    BildschirmMitte(&d);
    ModalZeigen(&d);
    // Read back from the slot after the dialog, however it was closed.
    anzeige->setText(TSpieldaten::SpielleiterText(w.Spielleiter));
}

void SpielerinfoBearbeiten(QWidget *eltern, const QString &titel, const TSpielerDef &s, bool spielt)
{
    TInfotext d(eltern);
    d.setWindowTitle(titel + s.Vorname + QLatin1Char(' ') + s.Name);
    d.REInfotext->setPlainText(SpielerinfoLaden().join(QLatin1Char('\n')));
    if (ModalZeigen(&d) != QDialog::Accepted)
        return;
    const QStringList zeilen = d.REInfotext->toPlainText().split(QLatin1Char('\n'));
    // A failed save only brings the notice; the lane below still gets the edited text.
    if (!SpielerinfoSpeichern(zeilen))
        HinweisZeigen(QStringLiteral("Die Datei Spielerinfo.dat konnte nicht gespeichert werden."));
    // A Bahn of 0 means no lane. Each piece goes out as a message of its own, led by the byte 6.
    if (spielt && s.Bahn > 0)
        for (const QByteArray &stueck : SpielerinfoStuecke(zeilen))
            EnginePorts().bahnbus->BahnSenden(s.Bahn, char(6) + stueck);
}
