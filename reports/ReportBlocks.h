#pragma once

#include "platform/report/Report.h"

#include <QFont>
#include <QString>

// Pieces that several report forms share: the head block with logo, title, program, web line and
// version, the version text itself, and the way a form is made once and then previewed or printed.

// The version line of every report head.
QString ReportVersionText();

// `base` at `points`, bold or not.
QFont ReportFont(const QFont& base, int points, bool bold = false);

// Logo (right), title, program line, web line and version, with a rule below; returns the height
// it took (68 points).
double DrawReportTitleBlock(report::BandCanvas& canvas, const QString& title);

// Previews the form modally (and lets pending events run afterwards) or prints it at once; true
// when it was printed (or saved instead of printed), false for a preview or a print that failed or
// was cancelled.
bool RunReport(report::Report& form, bool preview);

// Gives the form, made on first use with the paper size of the settings in force.
void ApplyPaperSetting(report::Report& form);
template <typename Form>
Form& MadeOnce(Form*& form)
{
    if (!form) {
        form = new Form;
        ApplyPaperSetting(*form);
    }
    return *form;
}
