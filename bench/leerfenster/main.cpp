// The floor for the start-up: a bare Qt Widgets program that shows a main window with a menu
// bar and a table and ends at the window's first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace {
class TErstesBild : public QObject {
public:
    explicit TErstesBild(QWidget *fenster) : m_fenster(fenster) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() == QEvent::Paint && !m_fertig && w && w->window() == m_fenster) {
            m_fertig = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget *m_fenster;
    bool m_fertig = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    for (const char *titel : {"Datei", "Bearbeiten", "Ansicht", "Hilfe"})
        fenster.menuBar()->addMenu(QString::fromLatin1(titel))->addAction(QStringLiteral("Eintrag"));
    QStandardItemModel modell(20, 8);
    auto *tabelle = new QTableView;
    tabelle->setModel(&modell);
    fenster.setCentralWidget(tabelle);
    TErstesBild erstesBild(&fenster);
    app.installEventFilter(&erstesBild);
    fenster.showMaximized();
    return app.exec();
}
