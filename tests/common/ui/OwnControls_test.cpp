/*
 * Builds a main window with a menu bar, toolbars, a floating pane, a central editor and a status
 * bar, plus a dialog it owns, then switches the window's controls off and on again. The window and
 * the dialog must stay enabled throughout, and a control that was already off must not be switched
 * on.
 */
#include "common/ui/OwnControls.h"

#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

TEST(OwnControls, TurnOffTheWindowsControlsButNotTheWindowsItOwns)
{
    QMainWindow window;
    QMenuBar* menu = window.menuBar();
    QToolBar* bar = window.addToolBar(QStringLiteral("bar"));
    QToolBar* offBefore = window.addToolBar(QStringLiteral("off"));
    offBefore->setEnabled(false);
    auto* pane = new QDockWidget(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, pane);
    pane->setFloating(true);  // a floating pane is a window, yet still one of the controls
    auto* central = new QTextEdit(&window);
    window.setCentralWidget(central);
    QStatusBar* status = window.statusBar();
    QDialog owned(&window);
    window.show();
    owned.show();

    SetOwnControlsEnabled(&window, false);
    // If this second call took the controls it finds off as having been off before, the later
    // switch to true would leave them off.
    SetOwnControlsEnabled(&window, false);  // twice is once
    EXPECT_FALSE(OwnControlsEnabled(&window));
    for (QWidget* control : {static_cast<QWidget*>(menu), static_cast<QWidget*>(bar), static_cast<QWidget*>(pane),
                             static_cast<QWidget*>(central), static_cast<QWidget*>(status)})
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_TRUE(window.isEnabled());
    // The dialog is a child of the window just as the floating pane is, but only the pane counts
    // as a control.
    EXPECT_TRUE(owned.isEnabled()) << "a dialog keeps its own state";

    SetOwnControlsEnabled(&window, true);
    EXPECT_TRUE(OwnControlsEnabled(&window));
    for (QWidget* control : {static_cast<QWidget*>(menu), static_cast<QWidget*>(bar), static_cast<QWidget*>(pane),
                             static_cast<QWidget*>(central), static_cast<QWidget*>(status)})
        EXPECT_TRUE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_FALSE(offBefore->isEnabled()) << "what was off before stays off";
}
