#pragma once

#include "platform/report/Report.h"

#include <QString>

class QImage;

// The report settings that the main window applies to every report form: the paper size and the
// company logo of the report headers.

// Letter for setting 1, A4 for any other value (-1, never chosen, included).
report::PaperSize PaperFromSetting(int paperSizeSetting);

// Gives every report form that exists the page size of the paper-size setting.
void ApplyPaperSize(int paperSizeSetting);
// The same, from the settings model in force.
void ApplyPaperSize();

// Fills `bitmap`, the logo picture of a report header: the user's logo file when the logo switch
// is on and the file exists, else "PellmorLogo.bmp" from the program's folder, else white at the
// bitmap's own size. Returns true only when the user's own logo was loaded: report forms stretch
// the picture into the logo frame exactly then, so the maker's logo keeps its own size.
bool LoadCompanyLogo(QImage& bitmap, bool useLogo, const QString& logoFile, const QString& programDir);
// The same, from the settings model and the program folder in force.
bool LoadCompanyLogo(QImage& bitmap);
