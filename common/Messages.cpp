#include "common/Messages.h"

#include "common/AppContext.h"
#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/Links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <memory>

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

// That the manual could not be opened, and where it is, so that the user can open it by hand.
QString helpNotOpened(const QString& path)
{
    return Translate("Error opening help file.  Please ensure that a web browser is set up.") +
           QStringLiteral("\n\n") +
           Translate("You can also open the manual in a web browser by hand: %1")
               .arg(QDir::toNativeSeparators(QDir::cleanPath(path)));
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

bool ConfirmReplace(const QString& path, QWidget* owner)
{
    return !QFileInfo::exists(path)
           || MessageDlgEx(path + Translate(" already exists.  Do you want to replace it?"), MsgIcon::Question,
                           MsgButtons::YesNo, owner)
                  == MsgResult::Yes;
}

void ShowHelp(QWidget* owner)
{
    // The manual is a folder of HTML pages beside the program; its first page stands for it.
    const QString helpFile = QLatin1String(ProductInfo::HelpFile);
    const QString path = programFolder() + QStringLiteral("help/") + helpFile;
    if (!QFileInfo(path).isFile()) {
        ShowMessageDlg(Translate("Cannot find Quorvane Help File") +
                           QStringLiteral(" - ") + helpFile,
                       owner);
        return;
    }
    // Told at once to the window whose Help button was pressed when there is no browser, and to
    // the main window when the browser fails a moment later: that window may be gone by then.
    const auto later = std::make_shared<bool>(false);
    const auto failed = [path, owner, later] { ShowMessageDlg(helpNotOpened(path), *later ? nullptr : owner); };
    if (AppContext::current().openUrl) {
        if (!OpenWithDesktop(QUrl::fromLocalFile(path)))
            ShowMessageDlg(helpNotOpened(path), owner);
        return;
    }
    // Only a graphical web browser is given the manual (an editor or a console browser would show
    // its HTML source); whether it took the manual is known from how it ends, a moment later.
    DesktopOpen::openInBrowser(path, failed);
    *later = true;
}

QString MessageTitle()
{
    return Translate(QLatin1String(ProductInfo::Name)) + QLatin1Char(' ') +
           QLatin1String(ProductInfo::Year);
}

namespace {

bool isSeparator(QChar ch)
{
    return ch == QLatin1Char('/') || ch == QLatin1Char('\\');
}

// A word that starts like an absolute or relative path, after any opening quote or bracket.
bool looksLikePath(QStringView word)
{
    while (!word.isEmpty() && QStringLiteral("\"'([").contains(word.front()))
        word = word.mid(1);
    if (word.isEmpty())
        return false;
    if (isSeparator(word.front()))
        return true;
    for (QLatin1String start : {QLatin1String("~/"), QLatin1String("./"), QLatin1String("../")})
        if (word.startsWith(start))
            return true;
    return word.size() > 2 && word.at(0).isLetter() && word.at(1) == QLatin1Char(':') && isSeparator(word.at(2));
}

} // namespace

QString KeepPathsWhole(const QString& text)
{
    constexpr QChar kWordJoiner(0x2060);
    constexpr QChar kBreakHere(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QStringView word = QStringView(text).mid(start, end - start);
        if (looksLikePath(word)) {
            for (qsizetype i = 0; i < word.size(); ++i) {
                const QChar ch = word.at(i);
                out += ch;
                if (i + 1 == word.size())
                    break;
                if (isSeparator(ch))
                    out += kBreakHere;
                else if (!ch.isLetterOrNumber() && !ch.isHighSurrogate())
                    out += kWordJoiner;  // "-", ")", "?" and the like let a line break after them
            }
        } else {
            out += word;
        }
        while (end < text.size() && text.at(end).isSpace())
            out += text.at(end++);
        start = end;
    }
    return out;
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
        MessageDlgEx(Translate(
                         "Unable to start web browser. Please ensure it is correctly setup."),
                     MsgIcon::Warning, MsgButtons::OK);
}

bool OpenWithDesktop(const QUrl& url)
{
    const auto& open = AppContext::current().openUrl;
    return open ? open(url) : QDesktopServices::openUrl(url);
}

void ReportFormCreateError()
{
    ShowMessageDlg(Translate("An error occurred while creating the Form."));
}

void ReportFormShowError()
{
    ShowMessageDlg(Translate("An error occurred while displaying the Form."));
}
