#include "common/ui/OwnControls.h"

#include <QDockWidget>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// Kept on the window while its controls are off: the controls this turned off.
class OwnControlsState final : public QObject {
public:
    explicit OwnControlsState(QWidget* window) : QObject(window) { setObjectName(name()); }
    static QString name() { return QStringLiteral("qt_ownControlsState"); }
    std::vector<QPointer<QWidget>> disabled;
};

OwnControlsState* stateOf(const QWidget* window)
{
    return window->findChild<OwnControlsState*>(OwnControlsState::name(), Qt::FindDirectChildrenOnly);
}

// A window's own controls: its direct children that are not windows of their own. A pane that
// floats is a window, yet still one of the window's controls.
bool isOwnControl(const QWidget* child)
{
    return !child->isWindow() || qobject_cast<const QDockWidget*>(child);
}

} // namespace

void SetOwnControlsEnabled(QWidget* window, bool enabled)
{
    if (!window)
        return;
    OwnControlsState* state = stateOf(window);
    if (!enabled) {
        if (state)
            return;
        state = new OwnControlsState(window);
        for (QObject* object : window->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && isOwnControl(child) && !child->testAttribute(Qt::WA_Disabled)) {
                child->setEnabled(false);
                state->disabled.emplace_back(child);
            }
        }
        return;
    }
    if (!state)
        return;
    for (const QPointer<QWidget>& child : state->disabled)
        if (child)
            child->setEnabled(true);
    delete state;
}

bool OwnControlsEnabled(const QWidget* window)
{
    return window && window->isEnabled() && !stateOf(window);
}

