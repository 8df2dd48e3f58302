/*
 * Shows three dialogs, one of fixed size, one wide and one message box, and checks that each is at
 * least as wide as its title needs once shown. Widening must leave an already wide dialog's width
 * and a fixed dialog's height alone.
 */
#include "common/ui/DialogTitleFit.h"

#include "common/ui/TaskMessageDialog.h"
#include "tests/support/TestContext.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(DialogTitleFit, EveryDialogIsShownWideEnoughForItsTitle)
{
    TestContext t;
    QDialog fixed(nullptr, Qt::Tool);
    fixed.setWindowTitle("Enter your Company Name");
    fixed.setFixedSize(120, 80);  // a small tool window, as the company-name prompt is
    QDialog roomy;
    roomy.setWindowTitle("Options");
    roomy.resize(700, 300);
    TaskMessageDialog message("x", MsgIcon::None, MsgButtons::OK, nullptr);
    message.setWindowTitle("A title far longer than the few words of a short message would ever need");
    for (QDialog* dialog : std::initializer_list<QDialog*>{&fixed, &roomy, &message}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        // The width is read only after show, which is when it must fit.
        dialog->show();
        EXPECT_GE(dialog->width(), DialogTitleFit::widthFor(*dialog));
        // Strictly greater, because the title's text alone is not enough width.
        EXPECT_GT(DialogTitleFit::widthFor(*dialog),
                  dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()));
        dialog->hide();
    }
    EXPECT_EQ(roomy.width(), 700);  // a wide dialog keeps its width
    EXPECT_EQ(fixed.height(), 80);
}
