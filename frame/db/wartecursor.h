#pragma once
// Shows the database-wait cursor for the lifetime of the object and restores the previous one,
// also when the work in between raises. Does nothing without a window system.
#include <QCursor>
#include <QGuiApplication>

class TWarteCursor {
public:
    TWarteCursor()
        : m_aktiv(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_aktiv)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TWarteCursor()
    {
        if (m_aktiv)
            QGuiApplication::restoreOverrideCursor();
    }
    TWarteCursor(const TWarteCursor &) = delete;
    TWarteCursor &operator=(const TWarteCursor &) = delete;

private:
    bool m_aktiv;
};
