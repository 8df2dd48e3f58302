#pragma once

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "database/DatabaseState.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/VirtualClock.h"

#include <QTemporaryDir>
#include <QUrl>
#include <vector>

// Records the progress-window calls of an operation.
class RecordingProgress final : public IProgressService {
public:
    struct Call {
        QString op;
        QString text;
        int a = 0;
        int b = 0;
    };
    void showStatus(const QString& text) override { calls.push_back({"showStatus", text, 0, 0}); }
    void stepProgress(int from, int to) override { calls.push_back({"stepProgress", {}, from, to}); }
    void setStage(int count, int stage) override { calls.push_back({"setStage", {}, count, stage}); }
    void setStageTotal(int total) override { calls.push_back({"setStageTotal", {}, total, 0}); }
    void updateStageProgress(int done) override { calls.push_back({"updateStageProgress", {}, done, 0}); }
    void closeStatus() override { calls.push_back({"closeStatus", {}, 0, 0}); }
    // The texts of the status line, in the order shown.
    QStringList statusTexts() const
    {
        QStringList texts;
        for (const Call& call : calls)
            if (call.op == QLatin1String("showStatus"))
                texts << call.text;
        return texts;
    }
    std::vector<Call> calls;
};

// An AppContext with scripted services and fresh temporary folders, in force while it lives.
class TestContext {
public:
    TestContext();
    ~TestContext();
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    AppContext context;
    ScriptedMessages messages;
    ScriptedFileDialogs fileDialogs;
    RecordingProgress progress;
    VirtualClock clock;
    TSystemSettings settings;
    QTemporaryDir root;
    // The equipment database in memory (empty, no host): context.database.
    DatabaseState database;

    // Links and files handed to the desktop (never really opened in a test), and whether the
    // desktop reports success.
    std::vector<QUrl> openedUrls;
    bool openUrlSucceeds = true;

    // A path inside the temporary root.
    QString path(const QString& relative) const { return root.filePath(relative); }
};
