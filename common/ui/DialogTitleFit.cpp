#include "common/ui/DialogTitleFit.h"

#include "common/ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

namespace DialogTitleFit {
namespace {

class ShowFilter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && object->isWidgetType()) {
            auto* window = static_cast<QWidget*>(object);
            if (!window->isWindow())
                return false;
            if (qobject_cast<QDialog*>(window))
                fit(*window);
            // Laid out, as wide as its title needs: now it is bounded to its screen and placed.
            ScreenFit::fit(*window);
        }
        return false;
    }
};

} // namespace

int widthFor(const QWidget& window)
{
    // Title bars commonly use a bold face somewhat larger than the dialog's own.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    const int text = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    const int icon = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // The window icon on the left, close, maximise and minimise on the right, and the margins.
    return text + 4 * icon + 48;
}

void fit(QWidget& window)
{
    if (window.windowTitle().isEmpty())
        return;
    const int needed = widthFor(window);
    if (window.width() >= needed)
        return;
    if (window.maximumWidth() < needed)
        window.setMaximumWidth(needed);
    window.setMinimumWidth(needed);
    window.resize(needed, window.height());
}

void install(QApplication& app)
{
    app.installEventFilter(new ShowFilter(&app));
}

} // namespace DialogTitleFit
