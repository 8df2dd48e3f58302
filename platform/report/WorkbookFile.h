#pragma once

#include <QString>
#include <functional>
#include <xlsxwriter.h>

// A spreadsheet file written as every other export is: the library writes into a temporary file
// beside the target, which replaces the target only once the workbook is complete, and the file
// gets the mode a new file of the user gets (0666 less the umask; a replaced file keeps its own).
namespace report {

// Makes a workbook, lets `fill` write it (its first failure ends the writing) and puts it in
// place. False with the reason in `error` when any step fails; the target is then untouched.
bool saveWorkbook(const QString& path, const std::function<lxw_error(lxw_workbook*)>& fill, QString& error);

// The mode a newly created file gets here: 0666 less the process's umask.
int newFileMode();

}  // namespace report
