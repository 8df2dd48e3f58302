#pragma once

#include "database/DocketSettings.h"
#include "platform/report/Report.h"

#include <QImage>
#include <array>

class TVarilog;

// The dispatch docket: the one-page sheet that goes out with a logger. Its elements are laid out
// in docket units, 96 to the inch on a page of 794 x 1123 (A4), and drawn into the report's page
// model, which the preview shows and the printer or a PDF writer renders.
class TqrptPrintDocket : public report::Report {
public:
    static constexpr double UnitsToPoints = 72.0 / 96.0;

    TqrptPrintDocket();

    // Fills every element from the settings, the logger and the main window's settings: `now` is
    // the dispatch time; the logo is the user's logo file when `useLogo` is on and it loads.
    void Fill(const TDocketSettings& settings, const TVarilog& logger, double now, int paperSize,
              bool useLogo, const QString& logoFile);

    QString lblDocketTitle;
    QString lblDocketDateTime;
    QString lblDocketRefNo;
    QString lblSetupSummaryTitle;
    QString lblSetupSummary;
    QImage imgCompanyLogo;
    QSizeF CompanyLogoSize;  // docket units; empty without a logo
    std::array<QImage, TDocketSettings::InstructionCount> imgInstructions;
    std::array<QString, TDocketSettings::InstructionCount> lblInstructions;
    QString lblCustomerHeading;
    QString lblCustomerName;
    std::array<QString, 5> lblCustomerAddress;
    QString lblDeliveryInstructionsHeading;
    QString lblDeliveryInstructions;
    QString lblFromHeader;
    std::array<QString, 3> lblCustomerReturn;
    QString lblReturnHeading;
    std::array<QString, 5> lblReturn;
    // Tops of the fold marks, docket units from the top of the sheet.
    double FoldTop = 358;
    double FoldBottom = 742;

    // The size of the logo box for a bitmap: half the bitmap's size, at most 110 x 75.
    static QSizeF LogoBox(QSize bitmap);
    // A name or address line as the docket prints it.
    static QString CustomerLine(const QString& text) { return text.left(30); }

private:
    void draw(report::BandCanvas& canvas) const;
};

// The one docket form of the program (made on first use; it takes the paper size of every report).
TqrptPrintDocket& qrptPrintDocket();

// Fills the docket from the settings file `iniName` in `folder` and the logger (which the caller
// owns), then previews it in the program's preview window or prints one copy on the current
// printer. True when a copy was printed (or saved instead); a preview gives false.
bool PrintDocket(const QString& folder, const QString& iniName, const TVarilog& logger, bool preview);
