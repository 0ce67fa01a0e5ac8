/*
 * Shows the launcher's window and repeats the address check until TStarter reports that it is
 * done. FormCreate loads the settings and has to run before the window is shown; showing it starts
 * the timer, and each timeout runs one check. After a successful check the notices are shown and
 * fertig is emitted last.
 */
#include "launcher/hauptfenster.h"
#include "foundation/prozessstart.h"

#include "foundation/dialoghook.h"

#include <QFont>
#include <QProcess>
#include <QVBoxLayout>

TMain::TMain(TStarter &starter, QWidget *parent) : QWidget(parent), m_starter(starter)
{
    setWindowTitle(QStringLiteral("Varsight"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(682, 460);
    auto *l = new QVBoxLayout(this);
    LBild.setText(QStringLiteral("Varsight"));
    LBild.setAlignment(Qt::AlignCenter);
    QFont f = LBild.font();
    f.setPointSize(28);
    f.setBold(true);
    LBild.setFont(f);
    // The layout makes the window the parent of these member labels. They are destroyed before the
    // QWidget base, so it does not delete them again.
    l->addWidget(&LBild, 1);
    LHinweis.setAlignment(Qt::AlignCenter);
    l->addWidget(&LHinweis);
    LVersion.setAlignment(Qt::AlignRight);
    l->addWidget(&LVersion);
    TimerStart.setInterval(5000);
    connect(&TimerStart, &QTimer::timeout, this, &TMain::TimerStartGo);
    adressen = [] { return StartAdressen(); };
    starten = [](const QString &datei, const QString &ordner) {
        return ProgrammLosgeloestStarten(datei, {}, ordner);
    };
}

void TMain::FormCreate()
{
    m_starter.FormCreate();
    LVersion.setText(QString::fromLatin1(Version));
    LHinweis.setText(QStringLiteral("Warte auf Netzwerkadresse im Netz %1 ...").arg(m_starter.werte().IPMaske));
}

void TMain::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormActivate();
}

void TMain::FormActivate()
{
    repaint();
    TimerStart.start();
}

void TMain::TimerStartGo()
{
    // Stopped first so that no second timeout can start the programs again; only a failed check
    // restarts it.
    TimerStart.stop();
    if (!m_starter.TimerStartGo(adressen ? adressen() : QStringList(), starten)) {
        TimerStart.start();
        return;
    }
    for (const QString &m : m_starter.meldungen()) {
        LHinweis.setText(m);
        HinweisZeigen(m);
    }
    emit fertig();
}
