#pragma once

#include <QPointer>
#include <QScrollArea>

namespace report {

class ReportPrinter;

// The preview control: one page of a printer object at a zoom, centred in a scrolling area.
class ReportPreviewWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportPreviewWidget(QWidget* parent = nullptr);

    void setPrinter(ReportPrinter* printer);
    ReportPrinter* printer() const { return m_printer; }

    int pageNumber() const { return m_page; }
    // Numbers outside 1..page count are ignored; a change scrolls to the top left.
    void setPageNumber(int page);

    int zoom() const { return m_zoom; }  // percent
    void setZoom(int percent);
    void zoomToFit();
    void zoomToWidth();
    // Applies the current percentage again (after a resize), which re-centres the page.
    void reapplyZoom() { setZoom(m_zoom); }

signals:
    void pageAvailable(int pageNumber);
    void progressUpdate(int percent);

private:
    class PageView;
    double pixelsPerPoint() const;
    QSizeF currentPageSize() const;
    void refresh();

    QPointer<ReportPrinter> m_printer;
    PageView* m_view;
    int m_page = 1;
    int m_zoom = 100;
};

}  // namespace report
