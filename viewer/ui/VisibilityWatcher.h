#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

// Tells when a tool window is shown or hidden, also by its own close button, so that the items
// that toggle it can follow.
class TVisibilityWatcher final : public QObject {
public:
    TVisibilityWatcher(QObject* parent, std::function<void()> onChange)
        : QObject(parent), m_onChange(std::move(onChange))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
            m_onChange();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onChange;
};
