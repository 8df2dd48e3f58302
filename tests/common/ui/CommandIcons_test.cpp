// The pictures of the commands and the graphs' cursors come from the program's own resources.
#include "common/ui/CommandIcons.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

// Walks the whole list of names, so a name whose picture can't be loaded fails with that name in
// the message.
TEST(CommandIcons, EveryNamedIconIsBuiltIn)
{
    for (const QString& name : CommandIconNames())
        EXPECT_FALSE(CommandIcon(name).isNull()) << name.toStdString();
    EXPECT_TRUE(CommandIcon(QStringLiteral("no-such-icon")).isNull());
    EXPECT_FALSE(ProgramIcon().isNull());
}

// The lookup is handed the object name and the window name but no caption, so a translated caption
// can't change the picture. The window name matters where an object name is ambiguous: Button1
// gives dialog-ok in frmCopyright and an empty name in DlgSystemSetup.
TEST(CommandIcons, ObjectNamesAloneChooseThePicture)
{
    const struct {
        const char* objectName;
        const char* windowName;
        const char* icon;
    } cases[] = {
        {"tbiZoomIn", "", "zoom-in"},
        {"tbiOpen", "", "document-open"},
        {"btnExit", "", "application-exit"},
        {"btnClose", "", "document-close"},
        {"btnOK", "AnyDialog", "dialog-ok"},
        {"btnPreview", "", "document-print-preview"},
        {"btnErase", "", "edit-delete"},
        {"lblPort", "", ""},
        {"", "", ""},  // an unnamed control has none, whatever its caption says
        {"tbiEnergyChannel3", "", "labplot-xy-curve"},  // by the shape of its name
        {"sbtnHideStatsZeros", "", "view-hidden"},
        {"Button1", "frmCopyright", "dialog-ok"},  // one window's name for its OK button
        {"Button1", "DlgSystemSetup", ""},          // and another's for something else
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandIconName(QLatin1String(c.objectName), QLatin1String(c.windowName)), QLatin1String(c.icon))
            << c.objectName << " in " << c.windowName;
}

TEST(CommandIcons, ApplyingGivesPicturesKeepsOwnOnesAndPutsTextUnderThem)
{
    QWidget window;
    auto* toolbar = new QToolBar(&window);
    QAction* zoom = toolbar->addAction(QStringLiteral("Zoom In"));
    zoom->setObjectName(QStringLiteral("tbiZoomIn"));
    QAction* own = toolbar->addAction(QStringLiteral("Exit"));
    // Copies of a QIcon share one cacheKey, so comparing the keys afterwards shows whether this
    // very icon is still on the action.
    const QIcon ownIcon = CommandIcon(QStringLiteral("globe"));
    own->setIcon(ownIcon);
    QAction* unknown = toolbar->addAction(QStringLiteral("Logger Type"));
    // The caption is German, so only the object name btnExit can lead to the picture; the next
    // button is the reverse, captioned Exit but unnamed, and must stay bare.
    auto* exit = new QPushButton(QStringLiteral("Beenden"), &window);
    exit->setObjectName(QStringLiteral("btnExit"));
    auto* unnamed = new QPushButton(QStringLiteral("Exit"), &window);
    // These two buttons get no object names here, yet both must end up with pictures.
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, &window);
    auto* bar = new QMenuBar(&window);
    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("btnHelp"));
    help->addAction(QStringLiteral("About"));
    ApplyCommandIcons(&window);
    EXPECT_TRUE(unnamed->icon().isNull());
    EXPECT_FALSE(box->button(QDialogButtonBox::Ok)->icon().isNull());
    EXPECT_FALSE(box->button(QDialogButtonBox::Help)->icon().isNull());
    EXPECT_TRUE(help->menuAction()->icon().isNull());  // the menu bar shows the title's words
    EXPECT_FALSE(zoom->icon().isNull());
    EXPECT_EQ(own->icon().cacheKey(), ownIcon.cacheKey());
    EXPECT_TRUE(unknown->icon().isNull());
    EXPECT_FALSE(exit->icon().isNull());
    // A QToolBar starts with Qt::ToolButtonIconOnly, so this style can only come from the call
    // above.
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST(CommandIcons, TheThreeCursorsLoadWithTheirHotSpots)
{
    ASSERT_TRUE(LoadScreenCursors());
    for (const int id : {ScreenCursors::ZoomIn, ScreenCursors::ZoomOut, ScreenCursors::Hand}) {
        const QCursor cursor = ScreenCursor(id);
        // A default QCursor has the arrow shape; the bitmap shape shows that a picture was really
        // loaded.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << id;
        EXPECT_FALSE(cursor.pixmap().isNull()) << id;
    }
    EXPECT_EQ(ScreenCursor(ScreenCursors::ZoomIn).hotSpot(), QPoint(12, 12));
    EXPECT_EQ(ScreenCursor(ScreenCursors::Hand).hotSpot(), QPoint(16, 16));
}
