// The screen of the laptop-screen test entry is the one its file gives, however the tree's folders
// are named: the offscreen platform was handed the file and found it (without it, the window tests of
// that entry would run on the platform's default screen and prove nothing of a laptop).
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(OnALaptopScreenPlatform, TheScreenIsTheLaptopsOfTheConfigFile)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(screen->name(), QStringLiteral("Laptop"));
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 1366, 768));
    EXPECT_EQ(screen->logicalDotsPerInch(), 96.0);
}
