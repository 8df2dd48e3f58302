// Every dialog's Help button opens the same manual page as Help > Contents.

#include "database/ui/DatabaseDetailsDialog.h"
#include "database/ui/DocketSetupDialog.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "viewer/ui/CommentDialog.h"
#include "viewer/ui/GoToDateTimeDialog.h"

#include "tests/support/TestContext.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows six dialogs in turn and checks that asking each for help sends exactly one URL, that of
// the local manual page, to the test context. The control is found by its English caption, first
// among the visible buttons and then among the actions. The dialog must be shown before that
// search, and the recorded URLs are emptied before each dialog.
bool isHelp(QString text)
{
    // The shortcut mark is dropped from the by-value copy, so "&Help" matches but "&Help Contents"
    // does not.
    return text.remove(QLatin1Char('&')) == QLatin1String("Help");
}

// Presses the dialog's Help button or triggers its Help tool button; false when it has neither.
bool pressHelp(QWidget& dialog)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (isHelp(button->text()) && button->isVisible()) {
            button->click();
            return true;
        }
    // Reached only when no visible button matched; an action's own visibility is not checked.
    for (QAction* action : dialog.findChildren<QAction*>())
        if (isHelp(action->text())) {
            action->trigger();
            return true;
        }
    return false;
}

TEST(HelpButtons, EveryDialogOpensTheManual)
{
    TestContext t;
    const QString page = t.context.ProgramDir + "help/Quorvane.html";
    // Opening a file for writing does not create its folder, so this comes first.
    ASSERT_TRUE(QDir().mkpath(t.context.ProgramDir + "help"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        const char* name;
        // A factory, so each dialog exists only during its own pass.
        std::function<std::unique_ptr<QWidget>()> make;
    } dialogs[] = {
        {"Cannot connect to Logger", [] { return std::make_unique<TfrmCommsError>(); }},
        {"Go to Date/Time", [] { return std::make_unique<TfrmGraphGoToDateTime>(nullptr); }},
        {"Comment", [] { return std::make_unique<TDlgComment>(); }},
        {"Print selection", [] { return std::make_unique<TDialogPrintouts>(); }},
        {"Docket setup", [] { return std::make_unique<TFormPrintSetup>(); }},
        {"Database details", [] { return std::make_unique<TFormDBDetails>(); }},
    };
    for (const auto& d : dialogs) {
        // Without this the second dialog would find two URLs.
        t.openedUrls.clear();
        std::unique_ptr<QWidget> dialog = d.make();
        dialog->show();
        ASSERT_TRUE(pressHelp(*dialog)) << d.name;
        // Stops the test before element 0 of an empty list is read.
        ASSERT_EQ(t.openedUrls.size(), 1u) << d.name;
        EXPECT_EQ(t.openedUrls[0], QUrl::fromLocalFile(page)) << d.name;
    }
}

} // namespace
