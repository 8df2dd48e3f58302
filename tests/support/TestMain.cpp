// The main of every test suite: the program's application object on the offscreen platform with a
// pinned locale and time zone, so that number and date texts and window behaviour are the same on
// every machine.
#include "common/ui/DialogTitleFit.h"

#include "common/ui/Application.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TZ", "Europe/London", 1);
    ::tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The program's own application object, so that its exception handling is what is tested.
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorvaneTests"));
    DialogTitleFit::install(app);  // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
