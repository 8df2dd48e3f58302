// In every language the toolbars of the main window and of every kind of recording window keep
// all their commands in reach on a 1366 x 768 screen, each with its picture, and the menu bar
// shows its titles as words.
#include "app/MainWindow.h"
#include "common/Translation.h"
#include "tools/samplegen/SampleRecordings.h"

#include "tests/app/LanguageStart.h"
#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Handling one layout request can post another, for instance from a child to its parent, so a
// single pass may leave stale geometry. Three rounds let nested layouts come to rest before
// anything is measured.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// What is wrong with the toolbars now on screen in `window`: commands behind the overflow button
// or without a picture.
QStringList toolbarFaults(QWidget* window, const QString& where)
{
    QStringList faults;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        // Toolbars on a tab page that is not current count as invisible here, so the caller must
        // bring a page to the front before its bars are checked.
        if (!bar->isVisible())
            continue;
        // Qt gives its overflow button this internal object name and shows it only when the
        // actions do not fit the bar.
        const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (overflow && overflow->isVisible())
            faults << where + QStringLiteral(": toolbar ") + bar->objectName() + QStringLiteral(" overflows, ")
                          + QString::number(bar->width()) + QStringLiteral(" px for ")
                          + QString::number(bar->sizeHint().width());
        for (QAction* action : bar->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // An action that carries its own widget, such as a combo box, gives no QToolButton
            // here, and the null result skips its picture check.
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (button && button->icon().isNull())
                faults << where + QStringLiteral(": no picture for ") + bar->objectName() + QLatin1Char('/') + button->objectName() + QStringLiteral(" \"")
                              + action->text() + QLatin1Char('"');
        }
    }
    return faults;
}

} // namespace

// Starts the program once per language, checks the main window, then opens the samples and walks
// their tabs. Faults pile up in one list that is checked at the end of each language, so a run
// names them together rather than stopping at the first.
TEST(ToolbarsInEveryLanguage, EveryCommandInReachWithItsPictureAt1366PixelsWide)
{
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext t;
        QStringList samples;
        auto window = StartInLanguage(t, language, samples);
        ASSERT_FALSE(samples.isEmpty());
        settle();
        ASSERT_EQ(window->Settings.LanguageCode, language);
        const QString code = Languages::localeName(language);
        QStringList faults = toolbarFaults(window.get(), code + QStringLiteral(" main window"));
        // The main toolbar has room for its captions.
        for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible() && bar->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
                faults << code + QStringLiteral(": main toolbar ") + bar->objectName() + QStringLiteral(" without captions");
        for (QAction* title : window->menuBar()->actions()) {
            if (!title->icon().isNull() || title->text().isEmpty())
                faults << code + QStringLiteral(": menu title \"") + title->text() + QStringLiteral("\" shows a picture");
        }
        for (const QString& path : samples) {
            // The answer is queued before the command runs, because Open1Click asks for the file
            // while it executes.
            t.fileDialogs.answer(path);
            window->Open1Click();
            settle();
            QMdiSubWindow* sub = window->MdiArea->activeSubWindow();
            if (!sub || !sub->widget())
                continue;
            QWidget* child = sub->widget();
            const QString where = code + QLatin1Char(' ') + QFileInfo(path).fileName();
            faults << toolbarFaults(window.get(), where + QStringLiteral(" (main)"));
            for (QTabWidget* tabs : child->findChildren<QTabWidget*>()) {
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    settle();
                    faults << toolbarFaults(child, where + QLatin1Char('/') + tabs->tabText(i));
                }
            }
            // Closed before the next sample opens, so that activeSubWindow does not return this
            // one again.
            sub->close();
            settle();
        }
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // The window goes while the TestContext it was started with still exists. Flushing the
        // deferred deletions then destroys widgets queued with deleteLater before the next
        // language starts.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetDictionaryLanguage(Languages::English);
}
