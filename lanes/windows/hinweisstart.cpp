#include "lanes/windows/hinweisstart.h"

#include "foundation/colors.h"
#include "frame/settings/einstellungen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

THinweisStart::THinweisStart(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Starte Bahnen !"));
    LHinweis1 = new QLabel(QStringLiteral("Bitte warten !"), this);
    LHinweis2 = new QLabel(QStringLiteral("Bahnen werden überprüft"), this);
    LHinweis3 = new QLabel(QStringLiteral("und eingeschaltet !"), this);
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
