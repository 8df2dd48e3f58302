#include "common/ui/ScreenFit.h"

#include "tests/support/TestContext.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog of a tall page of labels and a button row below it.
struct TallDialog {
    explicit TallDialog(int lines, QWidget* owner = nullptr) : dialog(owner)
    {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        for (int i = 0; i < lines; ++i)
            pageLayout->addWidget(last = new QLabel(QStringLiteral("Setting %1").arg(i)));
        auto* layout = new QVBoxLayout(&dialog);
        scroll = ScreenFit::scrollWhenShort(page, &dialog);
        layout->addWidget(scroll);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        layout->addWidget(buttons);
        dialog.setWindowTitle(QStringLiteral("Options"));
    }
    QRect inside() const { return dialog.geometry(); }
    QRect okButton() const
    {
        const QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        return {ok->mapToGlobal(QPoint(0, 0)), ok->size()};
    }
    QDialog dialog;
    QScrollArea* scroll;
    QDialogButtonBox* buttons;
    QLabel* last;
};

TEST(ScreenFit, ADialogTallerThanTheScreenScrollsItsPageAndKeepsItsButtonsInSight)
{
    TestContext t;
    const QRect free(0, 30, 1366, 400);
    TallDialog tall(60);
    tall.dialog.show();
    ScreenFit::fitInto(tall.dialog, free);
    QCoreApplication::processEvents();
    EXPECT_TRUE(free.contains(tall.inside())) << tall.inside().height();
    EXPECT_TRUE(free.contains(tall.okButton()));
    EXPECT_TRUE(tall.scroll->verticalScrollBar()->isVisible());
    // The last setting is reached by scrolling, and then shown whole.
    EXPECT_TRUE(tall.last->visibleRegion().isEmpty());
    tall.scroll->ensureWidgetVisible(tall.last);
    EXPECT_EQ(tall.last->visibleRegion().boundingRect(), tall.last->rect());

    // Where the screen has room, the page shows whole and nothing scrolls.
    TallDialog small(5);
    small.dialog.show();
    ScreenFit::fitInto(small.dialog, free);
    QCoreApplication::processEvents();
    EXPECT_FALSE(small.scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(small.last->visibleRegion().boundingRect(), small.last->rect());
}

TEST(ScreenFit, EveryDialogShowsInsideTheScreenWithRoomForItsTitleBar)
{
    TestContext t;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // An owner that is not shown yet, as the main window is while it asks for the language at a
    // first start: the dialog is centred on the screen, not on the owner's corner.
    QWidget owner;
    owner.setGeometry(0, 0, 200, 100);
    TallDialog prompt(3, &owner);
    prompt.dialog.show();
    QCoreApplication::processEvents();
    EXPECT_LE(std::abs(prompt.inside().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(prompt.inside().center().y() - ScreenFit::room(prompt.dialog).center().y()), 2);

    // A dialog taller than the screen is bounded to it, below a title bar's room.
    TallDialog tall(200);
    tall.dialog.show();
    QCoreApplication::processEvents();
    EXPECT_GE(tall.inside().top(), screen.top() + ScreenFit::TitleBar);
    EXPECT_LE(tall.inside().bottom(), screen.bottom());
    EXPECT_TRUE(screen.contains(tall.okButton()));

    // A dialog the program placed itself keeps its place where it fits, and is moved inside where not.
    TallDialog placed(3);
    placed.dialog.move(40, 200);
    placed.dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(placed.dialog.pos(), QPoint(40, 200));
    placed.dialog.hide();
    placed.dialog.move(screen.right() - 10, screen.bottom() - 10);
    placed.dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ScreenFit::room(placed.dialog).contains(placed.inside()));
}

} // namespace
