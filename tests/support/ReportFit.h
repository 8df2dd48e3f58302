#pragma once

// Checks that every text of a generated report fits the box it is drawn in: a value cut at the box
// edge ("16 Dec 202") or running under the next column fails.
#include "platform/report/ReportPage.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <variant>

// The texts (with their widths and boxes) that do not fit; empty when all do.
inline QStringList textsThatDoNotFit(const report::Document& doc)
{
    QImage device(1, 1, QImage::Format_RGB32);  // 72 dpi: one unit is one point
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    QStringList misfits;
    for (const report::Page& page : doc.pages)
        for (const report::Item& item : page.items)
            if (const auto* text = std::get_if<report::TextItem>(&item)) {
                const double width = QFontMetricsF(text->font, &device).horizontalAdvance(text->text);
                if (!(text->flags & Qt::TextWordWrap) && width > text->rect.width() + 0.01)
                    misfits << QStringLiteral("%1 (%2 in %3)").arg(text->text).arg(width).arg(text->rect.width());
            }
    return misfits;
}
