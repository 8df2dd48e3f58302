#pragma once

#include "platform/report/Report.h"

#include <functional>

class QPrinter;
class QWidget;

// Printing of report pages on a real printer (or the print-to-file choice of the print dialog).
namespace report {

// Prints pages first..last (0 and 0: every page), copies times; false when printing could not start.
bool printDocument(const Document& doc, QPrinter& printer, int firstPage, int lastPage, int copies);

// What the print dialog offers; the runner shows the system dialog (tests put a script in its place).
struct PrintDialogRequest {
    int minPage = 0;
    int maxPage = 9999;
    int fromPage = 0;
    int toPage = 0;
    bool pageRangeEnabled = true;
};
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* owner, const PrintDialogRequest& request)>;
PrintDialogRunner& printDialogRunner();

// Whether the system has any printer; tests may pin the answer.
std::function<bool()>& printersInstalled();

// What printing does when the system has no printer at all; without one, the print dialog (where
// a file is a choice). The program puts its own answer here.
std::function<bool(ReportPrinter&)>& noPrinterHandler();

// Installs the print handler of the report engine: the report's printer settings on a QPrinter,
// through the no-printer handler or the print dialog first when the system has no printer at all.
void installPrinterSink();

}  // namespace report
