/*
 * Draws the head block shared by report forms and settles how a form gets its paper and is run.
 * The title block takes its picture from LoadCompanyLogo and derives each font from the canvas's
 * current one. Paper size and logo choice both come from the settings in the current AppContext.
 */
#include "reports/ReportBlocks.h"

#include "common/AppContext.h"
#include "common/ProductInfo.h"
#include "common/SystemSettings.h"
#include "reports/ReportSettings.h"

#include <QCoreApplication>
#include <QImage>

QString ReportVersionText()
{
    return QStringLiteral("2009 v%1 %2").arg(QString::fromLatin1(ProductInfo::Version), QString::fromLatin1(ProductInfo::Build));
}

QFont ReportFont(const QFont& base, int points, bool bold)
{
    QFont font = base;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

double DrawReportTitleBlock(report::BandCanvas& c, const QString& title)
{
    QImage logo(120, 50, QImage::Format_RGB32);
    // True only for a custom logo, which is then stretched to the 120 x 50 box; with no logo file
    // at all, the image made above is filled white.
    const bool stretch = LoadCompanyLogo(logo);
    c.image(QRectF(c.width() - 120, 0, 120, 50), logo, stretch);
    c.setFont(ReportFont(c.font(), 14, true));
    c.text(QRectF(0, 0, c.width() - 130, 22), title);
    c.setFont(ReportFont(c.font(), 8));
    c.text(QRectF(0, 24, c.width() - 130, 12), QString::fromLatin1(ProductInfo::Name));
    c.text(QRectF(0, 36, c.width() - 130, 12), QString::fromLatin1(ProductInfo::MakerWeb));
    c.text(QRectF(0, 48, c.width() - 130, 12), ReportVersionText());
    c.line(QPointF(0, 64), QPointF(c.width(), 64));
    return 68;
}

bool RunReport(report::Report& form, bool preview)
{
    if (preview) {
        form.previewModal();
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        return false;
    }
    return form.print();
}

void ApplyPaperSetting(report::Report& form)
{
    // Without settings the form keeps the paper it already has.
    if (const TSystemSettings* settings = AppContext::current().settings)
        form.Paper = PaperFromSetting(settings->PaperSize);
}
