#pragma once

#include "common/Services.h"

#include <QString>
#include <utility>

class QUrl;
class QWidget;

// Every message box shown once the main window exists goes through these. Texts are passed in
// already translated; the service adds the title, the footer link and the icon.
void ShowMessageDlg(const QString& text, QWidget* owner = nullptr);
int MessageDlgEx(const QString& text, int icon, int buttons, QWidget* owner = nullptr);
void ShowHelp(QWidget* owner = nullptr);
// True when nothing stands at `path`, or when the user answers Yes to "<path> already exists.  Do
// you want to replace it?". Asked about the name that is written: after a default extension has
// been added, never before.
bool ConfirmReplace(const QString& path, QWidget* owner = nullptr);

// The title of a message: the translated product name and its year.
QString MessageTitle();

// A message text as a wrapping label shows it: a path (a word that starts as one: "/", "~/",
// "./", "C:\\") may break after a separator and nowhere else, so that "site-one.vld" never ends
// up on two lines while a long path still fits the dialog. Only invisible characters are added.
QString KeepPathsWhole(const QString& text);
// The footer of every message: the maker, or in distributor mode the distributor, and its site.
struct MessageFooter {
    QString caption;
    QString link;
};
MessageFooter CurrentMessageFooter();

// A link clicked in a message footer (or any other link the program offers): opened with the
// desktop's handler when it is a web address or a plain mail address, else the browser message.
void TaskDialogHyperlinkClick(const QString& link);
// Opens a URL with the desktop's handler (or the context's replacement); false when that failed.
bool OpenWithDesktop(const QUrl& url);

void ReportFormCreateError();
void ReportFormShowError();

// Creates a window of type Form owned by `owner`; when that fails, says so and leaves `form`
// empty.
template <typename Form, typename... Args>
bool CreateFormSafe(Form*& form, QWidget* owner, Args&&... args)
{
    form = nullptr;
    try {
        form = new Form(owner, std::forward<Args>(args)...);
        return true;
    } catch (...) {
        ReportFormCreateError();
        return false;
    }
}

// Creates a window of type Form with no owner and runs it modally; gives its result, or 0 when
// it could not be made or shown. The caller deletes `form`.
template <typename Form, typename... Args>
int ShowModalSafe(Form*& form, Args&&... args)
{
    form = nullptr;
    try {
        form = new Form(nullptr, std::forward<Args>(args)...);
    } catch (...) {
        ReportFormCreateError();
        return 0;
    }
    try {
        return form->exec();
    } catch (...) {
        ReportFormShowError();
        return 0;
    }
}
