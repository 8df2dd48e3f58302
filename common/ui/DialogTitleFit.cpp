#include "common/ui/DialogTitleFit.h"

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
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(object);
            if (dialog && dialog->isWindow())
                fit(*dialog);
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
