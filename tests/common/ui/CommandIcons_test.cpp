// The pictures of the commands and the graphs' cursors come from the program's own resources.
#include "common/ui/CommandIcons.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

TEST(CommandIcons, EveryNamedIconIsBuiltIn)
{
    for (const QString& name : CommandIconNames())
        EXPECT_FALSE(CommandIcon(name).isNull()) << name.toStdString();
    EXPECT_TRUE(CommandIcon(QStringLiteral("no-such-icon")).isNull());
    EXPECT_FALSE(ProgramIcon().isNull());
}

TEST(CommandIcons, ObjectNamesWinOverCaptionsAndCaptionsNeedTheirWholeWords)
{
    const struct {
        const char* objectName;
        const char* caption;
        const char* icon;
    } cases[] = {
        {"tbiZoomIn", "Zoom In", "zoom-in"},
        {"tbiOpen", "Exit", "document-open"},  // the name decides
        {"btnExit", "E&xit", "application-exit"},
        {"btnPreview", "Print Preview...", "document-print-preview"},
        {"btnErase", "Erase Record", "edit-delete"},
        {"lblPort", "Printer Port", ""},  // not the word "Print" alone
        {"lblAnything", "Logger Type", ""},
        {"tbiEnergyChannel3", "Channel 3", "labplot-xy-curve"},  // by the shape of its name
        {"sbtnHideStatsZeros", "Hide zeroes at graph-end", "view-hidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandIconName(QLatin1String(c.objectName), QLatin1String(c.caption)), QLatin1String(c.icon))
            << c.objectName << " / " << c.caption;
}

TEST(CommandIcons, ApplyingGivesPicturesKeepsOwnOnesAndPutsTextUnderThem)
{
    QWidget window;
    auto* toolbar = new QToolBar(&window);
    QAction* zoom = toolbar->addAction(QStringLiteral("Zoom In"));
    zoom->setObjectName(QStringLiteral("tbiZoomIn"));
    QAction* own = toolbar->addAction(QStringLiteral("Exit"));
    const QIcon ownIcon = CommandIcon(QStringLiteral("globe"));
    own->setIcon(ownIcon);
    QAction* unknown = toolbar->addAction(QStringLiteral("Logger Type"));
    auto* exit = new QPushButton(QStringLiteral("Exit"), &window);
    ApplyCommandIcons(&window);
    EXPECT_FALSE(zoom->icon().isNull());
    EXPECT_EQ(own->icon().cacheKey(), ownIcon.cacheKey());
    EXPECT_TRUE(unknown->icon().isNull());
    EXPECT_FALSE(exit->icon().isNull());
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST(CommandIcons, TheThreeCursorsLoadWithTheirHotSpots)
{
    ASSERT_TRUE(LoadScreenCursors());
    for (const int id : {ScreenCursors::ZoomIn, ScreenCursors::ZoomOut, ScreenCursors::Hand}) {
        const QCursor cursor = ScreenCursor(id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << id;
        EXPECT_FALSE(cursor.pixmap().isNull()) << id;
    }
    EXPECT_EQ(ScreenCursor(ScreenCursors::ZoomIn).hotSpot(), QPoint(12, 12));
    EXPECT_EQ(ScreenCursor(ScreenCursors::Hand).hotSpot(), QPoint(16, 16));
}
