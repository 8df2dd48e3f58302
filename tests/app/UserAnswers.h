#pragma once

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/StartupWindows.h"
#include "common/ui/ProgressWindow.h"
#include "app/AboutBox.h"
#include "common/ui/TaskMessageDialog.h"
#include "database/ui/PrintDispatchDialog.h"
#include "operations/ui/SetupLoggerDialog.h"

#include "tests/support/TestContext.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Driving the program as a user does: real modal dialogs and real message windows, answered by
// clicking their buttons. A button that a user could not click (hidden, disabled, behind another
// modal window) fails the test and its window is dismissed, so that a wrong state never hangs.

namespace user {

inline QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (auto* message = qobject_cast<const TaskMessageDialog*>(w))
        text += QStringLiteral(" \"") + message->contentLabel()->text() + QLatin1Char('"');
    return text;
}

// Closes a window that the test cannot answer, so the modal loop it runs ends.
inline void dismiss(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else if (window)
        window->close();
}

// Whether input can reach `w` now: no modal window, or `w` lies in the active modal one (or in a
// window it owns).
inline bool takesInput(const QWidget* w)
{
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* window = w->window();
    return !modal || window == modal || modal->isAncestorOf(window);
}

// Clicks `button` with the mouse; false (and a failure) when a user could not.
inline bool click(QAbstractButton* button)
{
    if (!button) {
        ADD_FAILURE() << "no such button";
        return false;
    }
    if (!button->isVisible() || !button->isEnabled() || !takesInput(button)) {
        ADD_FAILURE() << "button \"" << button->text().toStdString() << "\" of "
                      << describe(button->window()).toStdString() << " cannot be clicked (visible "
                      << button->isVisible() << ", enabled " << button->isEnabled() << ", modal "
                      << describe(QApplication::activeModalWidget()).toStdString() << ")";
        dismiss(button->window());
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Whether a command's shortcut or control can reach it: as Qt decides for shortcuts, the action is
// enabled and one of the controls it sits on (a menu through its own menu item) is shown and
// enabled.
inline bool reachable(const QAction* action)
{
    if (!action->isEnabled())
        return false;
    for (QObject* object : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            if (reachable(menu->menuAction()))
                return true;
        } else if (auto* widget = qobject_cast<QWidget*>(object)) {
            if (widget->isVisible() && widget->isEnabled() && takesInput(widget))
                return true;
        }
    }
    return false;
}

// Uses a command as a user does: its toolbar button when it has one, else its menu item.
inline bool use(QAction* action)
{
    for (QObject* object : action->associatedObjects())
        if (auto* bar = qobject_cast<QToolBar*>(object))
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)); button && button->isVisible())
                return click(button);
    if (!reachable(action)) {
        ADD_FAILURE() << "command \"" << action->text().toStdString() << "\" cannot be used";
        return false;
    }
    action->trigger();
    return true;
}

// Answers the modal windows of a flow in order, each step when the active modal window is of its
// kind and ready. A modal window of another kind, or one that waits too long, fails the test and
// is dismissed.
class Answers {
public:
    Answers() { addPoll(); }
    ~Answers()
    {
        for (const Step& s : m_steps)
            ADD_FAILURE() << "never answered: " << s.what.toStdString();
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    // When the active modal window is a T and `ready` holds, runs `act` on it.
    template <typename T>
    Answers& on(std::function<void(T&)> act, std::function<bool(T&)> ready = {})
    {
        Step step;
        step.what = QString::fromLatin1(T::staticMetaObject.className());
        step.kind = [](QWidget& w) { return qobject_cast<T*>(&w) != nullptr; };
        step.ready = [ready](QWidget& w) { return !ready || ready(static_cast<T&>(w)); };
        step.act = [act](QWidget& w) { act(static_cast<T&>(w)); };
        m_steps.push_back(std::move(step));
        return *this;
    }
    // Clicks `msgButton` of the message window whose text holds `textPart`.
    Answers& message(const QString& textPart, int msgButton = MsgButtons::OK)
    {
        return on<TaskMessageDialog>(
            [textPart, msgButton](TaskMessageDialog& d) {
                const QString text = d.contentLabel()->text();
                if (!text.contains(textPart)) {
                    ADD_FAILURE() << "message \"" << text.toStdString() << "\" where \""
                                  << textPart.toStdString() << "\" was expected";
                    dismiss(&d);
                    return;
                }
                click(d.button(msgButton));
            });
    }

    // Runs on every modal window when it first becomes the active one (stacking checks).
    std::function<void(QWidget&)> onEveryWindow;

    bool allAnswered() const { return m_steps.empty(); }
    // Every modal window met, in order.
    QStringList seen;

private:
    struct Step {
        QString what;
        std::function<bool(QWidget&)> kind;
        std::function<bool(QWidget&)> ready;
        std::function<void(QWidget&)> act;
    };
    static constexpr int kPatienceMs = 5000;

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_busy.contains(modal) || !modal->isVisible())
            return;
        if (modal != m_current) {
            m_current = modal;
            m_since.start();
            seen << describe(modal);
            if (onEveryWindow)
                onEveryWindow(*modal);
        }
        if (m_steps.empty() || !m_steps.front().kind(*modal)) {
            ADD_FAILURE() << "unexpected window " << describe(modal).toStdString() << " (next answer: "
                          << (m_steps.empty() ? std::string("none") : m_steps.front().what.toStdString()) << ")";
            dismiss(modal);
            return;
        }
        if (!m_steps.front().ready(*modal)) {
            if (m_since.elapsed() > kPatienceMs) {
                ADD_FAILURE() << describe(modal).toStdString() << " never became ready for its answer";
                m_steps.pop_front();
                dismiss(modal);
            }
            return;
        }
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // A timer does not fire again while its own handler runs: the windows that the answer
        // opens are watched by a new one.
        m_busy.append(modal);
        addPoll();
        step.act(*modal);
        m_polls.pop_back();
        m_busy.removeAll(modal);
        m_current = nullptr;  // the same window may come back for its next answer
        m_since.start();
    }

    void addPoll()
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(5);
        QObject::connect(timer.get(), &QTimer::timeout, [this] { poll(); });
        timer->start();
        m_polls.push_back(std::move(timer));
    }

    std::vector<std::unique_ptr<QTimer>> m_polls;
    std::deque<Step> m_steps;
    QList<QWidget*> m_busy;
    QPointer<QWidget> m_current;
    QElapsedTimer m_since;
};

} // namespace user

// The main window as the program builds it at start: real message windows, the main window, the
// long-lived windows (the real progress window among them), shown maximised on the screen.
class ProgramWindows {
public:
    explicit ProgramWindows(TestContext& t) : m_t(t)
    {
        m_t.context.messages = &m_messages;
        TfrmQVMain::ModalRunner = {};
        window = std::make_unique<TfrmQVMain>();
        CreateStartupWindows(window.get());
        QObject::connect(StatusForm, &TStatusForm::visibilityChanged, window.get(), [this](bool visible) {
            if (visible)
                progressShown();
        });
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    }
    ~ProgramWindows()
    {
        DestroyStartupWindows();
        window.reset();
        m_t.context.progress = &m_t.progress;
        m_t.context.messages = &m_t.messages;
    }
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TfrmQVMain& main() { return *window; }

    // What held while the progress window showed, each time it was shown.
    struct ProgressShowing {
        QString starter;               // the class of the window it was shown above
        bool aboveStarter = false;     // a transient of that window
        bool commandsOff = false;      // no logger command of the main window can be used
        bool dialogsOff = false;       // Setup Logger, About and the calibration wizard disabled
        bool ownedDialogsOwnState = false;  // "Setup Complete!" keeps its own state
    };
    std::vector<ProgressShowing> progress;

    // The logger commands and the commands any flow needs afterwards.
    QList<QAction*> loggerCommands()
    {
        TfrmQVMain& w = *window;
        return {w.New1, w.LoadfromVarilog1, w.ReadLogger9600, w.tbiSetupVarilog, w.tbiReadData,
                w.tbiCheckBattery, w.Calibration1, w.About1};
    }
    // After a flow: the main window takes input and its commands respond again.
    void expectCommandsRespond()
    {
        TfrmQVMain& w = *window;
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.CommandsEnabled());
        EXPECT_FALSE(StatusForm->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (QAction* action : loggerCommands())
            EXPECT_TRUE(user::reachable(action)) << action->text().toStdString();
        EXPECT_TRUE(w.MdiArea->isEnabled());
        EXPECT_TRUE(FormSetup->isEnabled());
        EXPECT_TRUE(AboutBox->isEnabled());
        EXPECT_FALSE(w.LoggerOperationActive());
    }

private:
    void progressShown()
    {
        ProgressShowing p;
        QWidget* starter = StatusForm->Starter();
        p.starter = starter ? QString::fromLatin1(starter->metaObject()->className()) : QString();
        p.aboveStarter = starter && StatusForm->windowHandle()
                         && StatusForm->windowHandle()->transientParent() == starter->windowHandle();
        p.commandsOff = !window->CommandsEnabled();
        for (QAction* action : loggerCommands())
            p.commandsOff = p.commandsOff && !user::reachable(action);
        // No shortcut of the main window (Ctrl+A, Ctrl+E, ...) reaches its command meanwhile.
        for (QAction* action : window->findChildren<QAction*>())
            if (!action->shortcut().isEmpty())
                p.commandsOff = p.commandsOff && !user::reachable(action);
        p.dialogsOff = !FormSetup->isEnabled() && !AboutBox->isEnabled();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String("TfrmCalibrate") && w->isVisible())
                p.dialogsOff = p.dialogsOff && !w->isEnabled();
        p.ownedDialogsOwnState = fmPrintDispatch->isEnabled();
        progress.push_back(p);
    }

    TestContext& m_t;
    TaskMessageService m_messages;
    std::unique_ptr<TfrmQVMain> window;
};
