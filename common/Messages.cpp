#include "common/Messages.h"

#include "common/AppContext.h"
#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "platform/shell/Links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// What a message gives when no one can answer it: what closing the dialog gives.
int unanswered(int buttons)
{
    return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
}

QWidget* ownerOrMain(QWidget* owner)
{
    return owner ? owner : AppContext::current().mainWindow;
}

QString programFolder()
{
    const QString folder = AppContext::current().ProgramDir;
    if (!folder.isEmpty() || !QCoreApplication::instance())
        return folder;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

void ShowMessageDlg(const QString& text, QWidget* owner)
{
    if (IMessageService* messages = AppContext::current().messages)
        messages->show(text, MsgIcon::None, MsgButtons::OK, ownerOrMain(owner));
}

int MessageDlgEx(const QString& text, int icon, int buttons, QWidget* owner)
{
    IMessageService* messages = AppContext::current().messages;
    return messages ? messages->show(text, icon, buttons, ownerOrMain(owner)) : unanswered(buttons);
}

void ShowHelp(QWidget* owner)
{
    const QString helpFile = QLatin1String(ProductInfo::HelpFile);
    const QString path = programFolder() + helpFile;
    if (!QFileInfo(path).isFile()) {
        ShowMessageDlg(Translate(QStringLiteral("Cannot find Quorvane Help File")) +
                           QStringLiteral(" - ") + helpFile,
                       owner);
        return;
    }
    if (!OpenWithDesktop(QUrl::fromLocalFile(path)))
        ShowMessageDlg(Translate(QStringLiteral("Error opening help file.  Please ensure that you "
                                                "have the HTML Help library installed.")),
                       owner);
}

QString MessageTitle()
{
    return Translate(QLatin1String(ProductInfo::Name)) + QLatin1Char(' ') +
           QLatin1String(ProductInfo::Year);
}

MessageFooter CurrentMessageFooter()
{
    const AppContext& context = AppContext::current();
    if (context.ShowDistributorInfo)
        return {context.DistributorCompany, context.DistributorWeb};
    return {QLatin1String(ProductInfo::MakerCompany), QLatin1String(ProductInfo::MakerWeb)};
}

void TaskDialogHyperlinkClick(const QString& link)
{
    const QUrl url = Links::toUrl(link);
    if (url.isEmpty() || !OpenWithDesktop(url))
        MessageDlgEx(Translate(QStringLiteral(
                         "Unable to start web browser. Please ensure it is correctly setup.")),
                     MsgIcon::Warning, MsgButtons::OK);
}

bool OpenWithDesktop(const QUrl& url)
{
    const auto& open = AppContext::current().openUrl;
    return open ? open(url) : QDesktopServices::openUrl(url);
}

void ReportFormCreateError()
{
    ShowMessageDlg(Translate(QStringLiteral("An error occurred while creating the Form.")));
}

void ReportFormShowError()
{
    ShowMessageDlg(Translate(QStringLiteral("An error occurred while displaying the Form.")));
}
