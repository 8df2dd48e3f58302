/*
 * Shows one page of a printer object as a child widget whose pixel size is the page size times the
 * zoom. Changes of printer, page or zoom update the stored values and then go through one refresh,
 * which resizes the child and asks for a repaint. The child keeps no copy of the page: when
 * painting it asks its owner for the printer, page number and scale. The printer is held by a
 * guarded pointer, so once it is destroyed the view falls back to a blank sheet.
 */
#include "platform/report/ReportPreviewWidget.h"

#include "platform/report/Report.h"
#include "platform/Rounding.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace report {

// The sheet inside the scroll area. It must be sized by the owner with the same scale it paints
// with, or the page would be cut off or leave a blank strip.
class ReportPreviewWidget::PageView : public QWidget {
public:
    explicit PageView(ReportPreviewWidget* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        ReportPrinter* printer = m_owner->printer();
        const Page* page = printer ? printer->page(m_owner->pageNumber()) : nullptr;
        // With 96 pixels per inch and a zoom of 150 percent, one point is 96 / 72 * 1.5 = 2
        // pixels.
        if (page)
            renderPage(painter, *page, m_owner->pixelsPerPoint() * m_owner->zoom() / 100.0);
    }

private:
    ReportPreviewWidget* m_owner;
};

ReportPreviewWidget::ReportPreviewWidget(QWidget* parent) : QScrollArea(parent), m_view(new PageView(this))
{
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_view);
    refresh();
}

void ReportPreviewWidget::setPrinter(ReportPrinter* printer)
{
    // Without this the old printer would go on refreshing the view, and setting the same printer
    // twice would deliver its signals twice.
    if (m_printer)
        disconnect(m_printer, nullptr, this, nullptr);
    m_printer = printer;
    // Set directly, because setPageNumber ignores a page that the new printer does not have yet.
    m_page = 1;
    if (printer) {
        connect(printer, &ReportPrinter::pageAvailable, this, [this](int n) {
            // The view is resized before the signal goes on, so a listener that measures or zooms
            // finds it up to date.
            refresh();
            emit pageAvailable(n);
        });
        connect(printer, &ReportPrinter::progressUpdate, this, &ReportPreviewWidget::progressUpdate);
    }
    refresh();
}

void ReportPreviewWidget::setPageNumber(int page)
{
    if (!m_printer || page < 1 || page > m_printer->pageCount() || page == m_page)
        return;
    m_page = page;
    refresh();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

double ReportPreviewWidget::pixelsPerPoint() const { return logicalDpiX() / 72.0; }

QSizeF ReportPreviewWidget::currentPageSize() const
{
    const Page* page = m_printer ? m_printer->page(m_page) : nullptr;
    // Before a page exists this size stands in, so that the zoom calculations never divide by zero
    // for want of a page.
    return page ? page->size : QSizeF(595.28, 841.89);
}

void ReportPreviewWidget::setZoom(int percent)
{
    m_zoom = std::clamp(percent, 5, 800);
    refresh();
}

void ReportPreviewWidget::zoomToFit()
{
    const QSizeF page = currentPageSize() * pixelsPerPoint();
    // This is the room without scroll bars, less 8 pixels. With 800 x 600 left and a page of 794 x
    // 1123 pixels at full size, the height decides: 600 / 1123 gives 53 percent. In a tiny window
    // the room can turn negative, hence the lower bound of 5 percent.
    const QSize room = maximumViewportSize() - QSize(8, 8);
    const double fit = std::min(room.width() / page.width(), room.height() / page.height());
    setZoom(int(RoundHalfEven(std::max(0.05, fit) * 100)));
}

void ReportPreviewWidget::zoomToWidth()
{
    const double page = currentPageSize().width() * pixelsPerPoint();
    // The width of the vertical scroll bar is set aside beforehand, since a page fitted to the
    // width is often taller than the window and the bar would otherwise cover part of it.
    const int room = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() - 8;
    setZoom(int(RoundHalfEven(std::max(0.05, room / page) * 100)));
}

void ReportPreviewWidget::refresh()
{
    const QSizeF size = currentPageSize() * pixelsPerPoint() * (m_zoom / 100.0);
    m_view->resize(std::max(1, int(size.width())), std::max(1, int(size.height())));
    // Resizing to the same size does not repaint, so turning to another page of equal size needs
    // this request.
    m_view->update();
}

}  // namespace report
