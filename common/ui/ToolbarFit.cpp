/*
 * Switches a toolbar between captioned buttons and pictures alone as its width changes. watch()
 * sets the captioned style and attaches one filter object, which the toolbar owns. On later events
 * fit() compares the present width with the one last measured with captions, while m_fitting keeps
 * a style change from starting another fit.
 */
#include "common/ui/ToolbarFit.h"

#include <QAction>
#include <QEvent>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>

namespace {

void setStyle(QToolBar* toolbar, Qt::ToolButtonStyle style)
{
    toolbar->setToolButtonStyle(style);
    // Buttons put on a toolbar as widgets (a drop-down button) do not follow its style.
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        button->setToolButtonStyle(style);
        // A tooltip already set is kept; otherwise "&Open" gives "Open".
        if (button->toolTip().isEmpty() && !button->text().isEmpty())
            button->setToolTip(QString(button->text()).remove(QLatin1Char('&')));
    }
}

} // namespace

ToolbarFit::ToolbarFit(QToolBar* toolbar) : QObject(toolbar), m_toolbar(toolbar)
{
    setObjectName(QStringLiteral("qvToolbarFit"));
    toolbar->installEventFilter(this);
}

void ToolbarFit::watch(QToolBar* toolbar)
{
    if (!toolbar || toolbar->findChild<ToolbarFit*>(QStringLiteral("qvToolbarFit"), Qt::FindDirectChildrenOnly))
        return;
    setStyle(toolbar, Qt::ToolButtonTextUnderIcon);
    new ToolbarFit(toolbar);
}

bool ToolbarFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_toolbar) {
        switch (event->type()) {
        case QEvent::LanguageChange:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
            // Captions of another length: measure them again.
            if (!m_fitting && m_toolbar->toolButtonStyle() == Qt::ToolButtonIconOnly) {
                QScopedValueRollback guard(m_fitting, true);
                setStyle(m_toolbar, Qt::ToolButtonTextUnderIcon);
            }
            // Zero means not measured: fit() does not bring captions back on it.
            m_widthWithCaptions = 0;
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            fit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolbarFit::fit()
{
    if (m_fitting || m_toolbar->orientation() != Qt::Horizontal || !m_toolbar->isVisible())
        return;
    QScopedValueRollback guard(m_fitting, true);
    const Qt::ToolButtonStyle style = m_toolbar->toolButtonStyle();
    // Measured only while captions show, as the hint without them is that of the pictures. With a
    // hint of 600, a toolbar 500 wide drops its captions and regains them at 600.
    if (style == Qt::ToolButtonTextUnderIcon)
        m_widthWithCaptions = m_toolbar->sizeHint().width();
    if (style == Qt::ToolButtonTextUnderIcon && m_toolbar->width() < m_widthWithCaptions)
        setStyle(m_toolbar, Qt::ToolButtonIconOnly);
    else if (style == Qt::ToolButtonIconOnly && m_widthWithCaptions > 0 && m_toolbar->width() >= m_widthWithCaptions)
        setStyle(m_toolbar, Qt::ToolButtonTextUnderIcon);
}
