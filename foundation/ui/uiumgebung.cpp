/*
 * Holds the one shared copy of the interface settings and the helpers that windows use to scale,
 * translate, colour and show themselves. Sounds, function keys and the refill of the settings go
 * out through ports, so nothing here knows the main window. The helpers read the settings at the
 * moment of the call, so a window already translated does not follow a later change by itself.
 */
#include "foundation/ui/uiumgebung.h"
#include "foundation/colors.h"
#include "foundation/ui/uebersetzung.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

TUiUmgebung &UiUmgebung()
{
    static TUiUmgebung u;
    return u;
}

void UiUmgebungAuffrischen()
{
    UiUmgebungQuelle->Fuellen(UiUmgebung());
}

void KlickSpielen()
{
    if (UiUmgebung().ClickSoundAktiv)
        Klang->Klick();
}

void KlangSpielen(const QString &datei)
{
    if (!datei.isEmpty())
        Klang->Abspielen(datei);
}

bool FunktionstasteWeitergeben(QKeyEvent *e)
{
    return Funktionstasten->Taste(e);
}

void FensterSkalieren(QWidget *fenster, int prozent)
{
    if (!fenster || prozent <= 100)
        return;
    auto skalieren = [prozent](QWidget *w) {
        QFont f = w->font();
        // Qt reports -1 for whichever of point size and pixel size is not set, so just the one in
        // use is scaled. At 150 percent a 9 point font becomes 13.5 points, while pixel values are
        // cut to whole numbers: 25 becomes 37.
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * prozent / 100.0);
        else if (f.pixelSize() > 0)
            f.setPixelSize(f.pixelSize() * prozent / 100);
        w->setFont(f);
        if (w->minimumWidth() > 0 || w->minimumHeight() > 0)
            w->setMinimumSize(w->minimumWidth() * prozent / 100, w->minimumHeight() * prozent / 100);
    };
    skalieren(fenster);
    fenster->resize(fenster->width() * prozent / 100, fenster->height() * prozent / 100);
}

void FensterUebersetzen(QWidget *fenster, const QString &gruppe)
{
    // Stored before the International test, so FensterGruppe finds the group even while
    // translation is off.
    if (fenster)
        fenster->setProperty("Uebersetzungsgruppe", gruppe);
    if (!fenster || !UiUmgebung().International)
        return;
    fenster->setWindowTitle(TextUebersetzen(gruppe, fenster->windowTitle()));
    for (QLabel *l : fenster->findChildren<QLabel *>())
        l->setText(TextUebersetzen(gruppe, l->text()));
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>()) {
        b->setText(TextUebersetzen(gruppe, b->text()));
        if (!b->toolTip().isEmpty())
            b->setToolTip(TextUebersetzen(QStringLiteral("Hinweis"), b->toolTip()));
    }
    for (QGroupBox *g : fenster->findChildren<QGroupBox *>())
        g->setTitle(TextUebersetzen(gruppe, g->title()));
    for (QTabWidget *t : fenster->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            t->setTabText(i, TextUebersetzen(gruppe, t->tabText(i)));
}

QString FensterGruppe(const QWidget *fenster)
{
    const QVariant g = fenster ? fenster->property("Uebersetzungsgruppe") : QVariant();
    return g.isValid() && !g.toString().isEmpty() ? g.toString() : QStringLiteral("Allgemein");
}

void HintergrundSetzen(QWidget *fenster, qint32 farbe)
{
    if (!fenster)
        return;
    QPalette p = fenster->palette();
    p.setColor(QPalette::Window, colors::toQColor(farbe));
    fenster->setPalette(p);
    fenster->setAutoFillBackground(true);
}

namespace {
std::function<int(QDialog *)> &modalHook()
{
    // ModalZeigen and ModalAusfuehrenSetzen share this one object through the returned reference;
    // it starts empty, which means QDialog::exec.
    static std::function<int(QDialog *)> f;
    return f;
}
} // namespace

int ModalZeigen(QDialog *d)
{
    if (modalHook())
        return modalHook()(d);
    return d->exec();
}

void ModalAusfuehrenSetzen(std::function<int(QDialog *)> f)
{
    modalHook() = std::move(f);
}

int TitelleistenBreite(const QWidget *fenster)
{
    QFont f = fenster->font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(fenster->windowTitle()) + 120;
}
