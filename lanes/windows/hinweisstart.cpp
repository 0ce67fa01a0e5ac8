/*
 * Builds a small notice of three centred lines and shows or hides it on request. The caller works
 * through IBahnAnsicht::StartHinweis; a click hides the notice until the next request, and the
 * destructor signs the view off so that no call reaches a deleted window.
 */
#include "lanes/windows/hinweisstart.h"

#include "foundation/colors.h"
#include "foundation/dialoghook.h"
#include "data/settings/einstellungen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QString allgemein(const char *text)
{
    return TextNachGruppe(QStringLiteral("Allgemein"), QString::fromUtf8(text));
}
} // namespace

THinweisStart::THinweisStart(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(allgemein("Starte Bahnen !"));
    LHinweis1 = new QLabel(allgemein("Bitte warten !"), this);
    LHinweis2 = new QLabel(allgemein("Bahnen werden überprüft"), this);
    LHinweis3 = new QLabel(allgemein("und eingeschaltet !"), this);
    auto *spalte = new QVBoxLayout(this);
    for (QLabel *l : {LHinweis1, LHinweis2, LHinweis3}) {
        l->setAlignment(Qt::AlignHCenter);
        spalte->addWidget(l);
    }
    if (ColorHinweis != 0) {
        QPalette p = palette();
        p.setColor(QPalette::Window, colors::toQColor(ColorHinweis));
        setPalette(p);
        setAutoFillBackground(true);
    }
    // A percentage that only enlarges: 150 turns a hint of 200 x 80 into 300 x 120.
    if (HinweisSize > 100)
        resize(sizeHint() * HinweisSize / 100);
}

THinweisStart::~THinweisStart()
{
    BahnAnsichtAbmelden(this);
}

void THinweisStart::StartHinweis(bool sichtbar)
{
    if (!sichtbar) {
        hide();
        return;
    }
    // Repeated requests leave a visible notice where the user moved it.
    if (isVisible())
        return;
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
}

void THinweisStart::mousePressEvent(QMouseEvent *)
{
    hide();
}
