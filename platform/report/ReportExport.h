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

// A spreadsheet reads a cell that begins with "=", "+", "-" or "@" as a formula: such a text gets a
// "'" in front, so that it is read as the text it is.
bool looksLikeFormula(const QString& text);
QString formulaSafe(const QString& text);

// The text cells of a page in the columns that the tabular writers (CSV, spreadsheet) use: each
// row's texts left to right; a row whose texts all stand at the left edges of texts of the row
// below it (a group caption over its columns) has each text over the one it stands over, with
// empty cells (null) before and between them.
std::vector<std::vector<const TextItem*>> tableRows(const Page& page);

// The texts of the tabular writers, for callers that want them in memory. In CSV a text that a
// spreadsheet would take for a formula is made safe; numbers stay as they are.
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
