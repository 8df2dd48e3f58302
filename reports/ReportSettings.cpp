/*
 * Turns the paper and logo settings into a paper size for the registered forms and an image for
 * the report head. The logo is sought in order: the custom file if enabled and present, the
 * maker's bitmap, then plain white. A file that exists but cannot be decoded brings up a message
 * and ends the search.
 */
#include "reports/ReportSettings.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "platform/files/SharedFile.h"

#include <QFileInfo>
#include <QImage>

namespace {

const QString kMakerLogo = QStringLiteral("PellmorLogo.bmp");

// Both logo files are Windows bitmaps, whatever their name ends with.
bool loadBitmap(const QString& path, QImage& into)
{
    // Decoded into a local image first, so a failed read leaves the caller's picture as it was.
    QImage temporary;
    // Read as bytes first: only a regular file is opened, never a fifo or a device at the name.
    if (!temporary.loadFromData(SharedFile::readBytes(path), "BMP") || temporary.isNull())
        return false;
    into = temporary;
    return true;
}

void reportLogoError()
{
    ShowMessageDlg(Translate("An error occurred while accessing the Company Logo.") +
                   QStringLiteral("\n\n") + Translate("Please contact Pellmor Ltd for support."));
}

}  // namespace

report::PaperSize PaperFromSetting(int paperSizeSetting)
{
    // Only 1 gives Letter; any other number, such as the -1 passed when there are no settings,
    // gives A4.
    return paperSizeSetting == 1 ? report::PaperSize::Letter : report::PaperSize::A4;
}

void ApplyPaperSize(int paperSizeSetting)
{
    for (report::Report* form : report::Report::allReports())
        form->Paper = PaperFromSetting(paperSizeSetting);
}

void ApplyPaperSize()
{
    const TSystemSettings* settings = AppContext::current().settings;
    ApplyPaperSize(settings ? settings->PaperSize : -1);
}

bool LoadCompanyLogo(QImage& bitmap, bool useLogo, const QString& logoFile, const QString& programDir)
{
    // Joined without a separator, so programDir must already end with one.
    const QString makerLogo = programDir + kMakerLogo;
    if (useLogo && !logoFile.isEmpty() && QFileInfo(logoFile).isFile()) {
        if (loadBitmap(logoFile, bitmap))
            return true;
        reportLogoError();
        return false;
    }
    if (QFileInfo(makerLogo).isFile()) {
        if (!loadBitmap(makerLogo, bitmap))
            reportLogoError();
        // False even when the maker's bitmap loaded: true is kept for the custom logo, and the
        // title block uses it as its stretch flag.
        return false;
    }
    bitmap.fill(Qt::white);
    return false;
}

bool LoadCompanyLogo(QImage& bitmap)
{
    const AppContext& context = AppContext::current();
    const TSystemSettings* settings = context.settings;
    return LoadCompanyLogo(bitmap, settings && settings->LogoUse, settings ? settings->LogoFilename : QString(),
                           context.ProgramDir);
}
