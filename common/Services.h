#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

// The services that logic code reaches through AppContext. Each has its real implementation in
// quorvane_gui (or here, for the clock) and a scripted one in tests/support, so that logic runs and
// is tested without windows, dialogs or real waiting.

// Icons and buttons of the task-style message dialog.
namespace MsgIcon {
constexpr int Blank = 0, Warning = 1, Question = 2, Error = 3, Information = 4, None = 5, Shield = 6;
}
namespace MsgButtons {
constexpr int OK = 1, Yes = 2, No = 4, Cancel = 8, Retry = 16, Close = 32;
constexpr int YesNo = Yes | No, YesNoCancel = Yes | No | Cancel;
}
namespace MsgResult {
constexpr int OK = 1, Cancel = 2, Yes = 6, No = 7;
}

class IMessageService {
public:
    virtual ~IMessageService() = default;
    // Shows a finished (already translated) text and returns the pressed button's identifier.
    virtual int show(const QString& text, int icon, int buttons, QWidget* owner) = 0;
};

class IFileDialogService {
public:
    virtual ~IFileDialogService() = default;
    // Each returns an empty text when the user cancels.
    virtual QString getOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // Several files at once, in the order the dialog gives them; empty when the user cancels.
    virtual QStringList getOpenFileNames(QWidget* owner, const QString& caption, const QString& dir,
                                         const QString& filter) = 0;
    // With confirmOverwrite off the dialog does not ask about an existing file, for callers that
    // ask their own question (after adding a default extension, say). `selectedFilter`, when given,
    // names the filter entry the dialog opens with and receives the one the user chose.
    virtual QString getSaveFileName(QWidget* owner, const QString& caption, const QString& path,
                                    const QString& filter, bool confirmOverwrite = true,
                                    QString* selectedFilter = nullptr) = 0;
    virtual QString getExistingDirectory(QWidget* owner, const QString& caption, const QString& dir) = 0;
};

// The operations of the one progress window of all logger operations.
class IProgressService {
public:
    virtual ~IProgressService() = default;
    virtual void showStatus(const QString& text) = 0;
    virtual void stepProgress(int from, int to) = 0;
    virtual void setStage(int stageCount, int stage) = 0;
    virtual void setStageTotal(int total) = 0;
    virtual void updateStageProgress(int done) = 0;
    virtual void closeStatus() = 0;
};

// Milliseconds and wall-clock time, and the message pump that waits run.
class IClock {
public:
    virtual ~IClock() = default;
    // A 32-bit millisecond tick count that wraps around like the system's.
    virtual std::uint32_t tickCount() = 0;
    // Lets pending events run once (window messages, serial data, timers). A virtual clock also
    // moves its time on here, so that a wait loop makes progress.
    virtual void processEvents() = 0;
    // Local wall-clock time as a day count from 30 December 1899.
    virtual double now() = 0;
};
