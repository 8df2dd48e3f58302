#pragma once

#include <QString>
#include <functional>
#include <xlsxwriter.h>

// A spreadsheet file written as every other export is: the library makes the workbook in a folder
// of this user's own (mode 0700, made for it and removed afterwards), and the finished bytes are
// then saved at the chosen name by the shared-folder writer, under its rules (see SharedFile).
namespace report {

// Makes a workbook, lets `fill` write it (its first failure ends the writing) and puts it in
// place. False with the reason in `error` when any step fails; the target is then untouched.
bool saveWorkbook(const QString& path, const std::function<lxw_error(lxw_workbook*)>& fill, QString& error);

}  // namespace report
