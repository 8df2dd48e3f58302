#pragma once

#include "platform/report/ReportPage.h"

#include <functional>
#include <vector>

// Writers of a generated report into files, and the export filters that the preview's Save As
// offers. Each writer returns false with a reason when the file cannot be written.
namespace report {

bool writePdf(const Document& doc, const QString& path, QString* error = nullptr);
bool writeHtml(const Document& doc, const QString& path, QString* error = nullptr);
bool writeCsv(const Document& doc, const QString& path, QString* error = nullptr, QChar separator = ',');
bool writeText(const Document& doc, const QString& path, QString* error = nullptr);
bool writeXlsx(const Document& doc, const QString& path, QString* error = nullptr);
bool writeRtf(const Document& doc, const QString& path, QString* error = nullptr);

// The texts of the tabular writers, for callers that want them in memory.
QString csvText(const Document& doc, QChar separator = ',');
QString plainText(const Document& doc);
QByteArray htmlText(const Document& doc);
QByteArray rtfText(const Document& doc);

struct ExportFilter {
    QString description;
    QString extension;  // without the dot, as registered
    std::function<bool(const Document&, const QString& path, QString* error)> write;
};

// The filters in registration order.
const std::vector<ExportFilter>& exportFilters();
void registerExportFilter(ExportFilter filter);
void clearExportFilters();
// The six filters of the program (PDF, HTML, CSV, plain text, spreadsheet, RTF), in that order;
// a second call adds nothing.
void registerStandardExportFilters();

}  // namespace report
