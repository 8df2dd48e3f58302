#include "app/uMessageDialog.h"

#include "app/AppContext.h"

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
}
