#pragma once

#include <QCursor>
#include <QGuiApplication>

// The hourglass while set, reset on every way out; nothing without a GUI application.
class WaitCursor {
public:
    WaitCursor() { set(); }
    ~WaitCursor() { reset(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void set()
    {
        if (!m_set && qGuiApp) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_set = true;
        }
    }
    void reset()
    {
        if (m_set) {
            QGuiApplication::restoreOverrideCursor();
            m_set = false;
        }
    }

private:
    bool m_set = false;
};
