// In every language each menu bar and each menu (submenus, context menus and the drop-downs of
// toolbar buttons too) gives every item an access letter of its own, so that a keyboard user
// reaches every command with Alt and letters, and a letter never stops at the first of two.
#include "app/MainWindow.h"
#include "common/Translation.h"
#include "reports/ui/ReportPreviewWindow.h"

#include "tests/app/LanguageStart.h"
#include "tests/support/TestContext.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The access letter of a menu text ("&Datei" gives "d"), case-folded; empty when it has none.
QString accessLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;  // "&&" is an ampersand shown as such
            continue;
        }
        return QString(text.at(i + 1)).toCaseFolded();
    }
    return {};
}

// The items of one menu bar or menu that have no access letter or share one.
QStringList clashes(const QString& where, const QList<QAction*>& items)
{
    QHash<QString, QStringList> byLetter;
    QStringList found;
    for (QAction* item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString letter = accessLetter(item->text());
        if (letter.isEmpty())
            found << where + QStringLiteral(": no letter in \"") + item->text() + QLatin1Char('"');
        else
            byLetter[letter] << item->text();
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it->size() > 1)
            found << where + QStringLiteral(": \"") + it->join(QStringLiteral("\", \"")) + QLatin1Char('"');
    return found;
}

} // namespace

TEST(MenuMnemonics, EveryItemHasALetterOfItsOwnInEveryMenuInEveryLanguage)
{
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext t;
        QStringList samples;
        auto window = StartInLanguage(t, language, samples);
        settle();
        // Every kind of recording window, the database window, the Calibration Manager and Compare
        // Graphs, open together, as their menus are then built.
        for (const QString& path : samples) {
            t.fileDialogs.answer(path);
            window->Open1Click();
            settle();
        }
        t.fileDialogs.answer(QStringList{});  // Compare Graphs asks for its files first: Cancel
        for (QAction* command : {window->VarilogDatabase1, window->tbiMenuCalibrationManager, window->tbiMenuCompareGraphs}) {
            command->setEnabled(true);
            command->trigger();
            settle();
        }
        const QString code = language == Languages::English ? QStringLiteral("en") : Languages::localeName(language);
        QStringList windows;
        for (QMdiSubWindow* sub : window->MdiArea->subWindowList())
            if (sub->widget())
                windows << sub->widget()->objectName();
        EXPECT_GE(windows.size(), samples.size() + 3) << windows.join(QLatin1Char(' ')).toStdString();

        QStringList found = clashes(code + QStringLiteral(" menu bar"), window->menuBar()->actions());
        int menus = 0;
        // The system menu of each window inside the main window holds Qt's own texts, which the
        // program's catalogues give here.
        int systemMenus = 0;
        for (QMdiSubWindow* sub : window->MdiArea->subWindowList())
            systemMenus += sub->systemMenu() ? 1 : 0;
        EXPECT_EQ(systemMenus, windows.size());
        // The main window's menus as each window, made active, leaves them (the previews of the
        // Reports drop-down follow the active window).
        for (QMdiSubWindow* active : window->MdiArea->subWindowList()) {
            window->MdiArea->setActiveSubWindow(active);
            settle();
            menus = 0;
            for (QMenu* menu : window->findChildren<QMenu*>()) {
                // The time graph's Graphs drop-down lists up to eighteen traces named by channel and
                // kind ("L1max" ... "A3min"): their names hold fewer different characters than the
                // menu has items, so no set of letters from them could be unique.
                if (menu->objectName() == QLatin1String("GraphsMenu"))
                    continue;
                // The overflow of a toolbar too narrow for its buttons shows Qt the buttons as they
                // are, named as on the toolbar.
                if (menu->parentWidget() && menu->parentWidget()->objectName() == QLatin1String("qt_toolbar_ext_button"))
                    continue;
                // A menu's own items as its window shows them (the Window menu lists the open windows).
                emit menu->aboutToShow();
                found << clashes(code + QStringLiteral(" menu ")
                                     + (menu->title().isEmpty() ? menu->objectName() : menu->title()),
                                 menu->actions());
                ++menus;
            }
        }
        EXPECT_GE(menus, 10);
        // The menu a right click on the toolbar or the task pane opens, made at each click.
        {
            std::unique_ptr<QMenu> bars(window->createPopupMenu());
            ASSERT_TRUE(bars);
            const QList<QAction*> switches{window->tbMain->toggleViewAction(), window->QVNavBar->toggleViewAction()};
            for (QAction* item : switches)
                EXPECT_TRUE(bars->actions().contains(item)) << item->text().toStdString();
            found << clashes(code + QStringLiteral(" toolbar context menu"), bars->actions());
        }
        // The report preview's zoom menu, in the preview as a recording window's command opens it.
        window->MdiArea->setActiveSubWindow(window->MdiArea->subWindowList().value(0));
        settle();
        bool previewed = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            previewed = true;
            for (QMenu* menu : preview->findChildren<QMenu*>())
                found << clashes(code + QStringLiteral(" preview menu ") + menu->objectName(), menu->actions());
            preview->tbiClose->trigger();
        });
        window->tbiPreviewDataListClick();
        EXPECT_TRUE(previewed);
        found.removeDuplicates();
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetDictionaryLanguage(Languages::English);
}
